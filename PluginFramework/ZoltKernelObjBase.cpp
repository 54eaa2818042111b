#include "PluginFramework/ZoltKernelObjBase.h"

#include "PluginFramework/PtreeValue.h"
#include "PluginFramework/XmlNodeValue.h"
#include "PluginFramework/ZoltKernelAttributes.h"
#include "PluginFramework/ZoltSettingReading.h"

#include <initializer_list>

namespace Kernel {

namespace {

// Joins words with " | ", the separator of the export's attribute texts.
void AppendWord(std::string& text, const char* word) {
    if (!text.empty())
        text += " | ";
    text += word;
}

// The word of a bit's two that the value holds.
const char* Either(const ZoltKernelAttribute& clear, const ZoltKernelAttribute& set, uint32_t value) {
    return set.HeldBy(value) ? set.word : clear.word;
}

// The words of the bits the value holds, in the order given.
void AppendHeld(std::string& text, uint32_t value, std::initializer_list<const ZoltKernelAttribute*> words) {
    for (const ZoltKernelAttribute* word : words)
        if (word->HeldBy(value))
            AppendWord(text, word->word);
}

} // namespace

std::string ZoltAttrWords(ZoltAttrFamily family, uint32_t value) {
    namespace A = ZoltKernelAttributes;
    std::string text;
    switch (family) {
    case ZoltAttrFamily::kQueueOrder:
        return Either(A::kTfifo, A::kTpri, value);
    case ZoltAttrFamily::kEventFlag:
        // The blanks are part of the stored export texts.
        text =
            std::string(Either(A::kTfifo, A::kTpri, value)) + " | " + Either(A::kWsgl, A::kWmul, value) + " ";
        if (A::kClr.HeldBy(value))
            text += std::string("| ") + A::kClr.word;
        return text;
    case ZoltAttrFamily::kMailbox:
        return std::string(Either(A::kTfifo, A::kTpri, value)) + " | " + Either(A::kMfifo, A::kMpri, value);
    case ZoltAttrFamily::kMutex:
        for (const ZoltKernelAttribute* protocol : A::kMutexProtocols)
            if (protocol->HeldBy(value))
                return protocol->word;
        return "";
    case ZoltAttrFamily::kTask:
        AppendHeld(text, value, {&A::kAct});
        AppendWord(text, Either(A::kHlng, A::kAsm, value));
        AppendHeld(text, value, {&A::kUsr, &A::kDsp, &A::kFpu, &A::kVpu});
        return text;
    case ZoltAttrFamily::kCyclic:
        AppendWord(text, Either(A::kHlng, A::kAsm, value));
        AppendHeld(text, value, {&A::kSta, &A::kPhs, &A::kFpu, &A::kVpu});
        return text;
    case ZoltAttrFamily::kHandler:
        AppendWord(text, Either(A::kHlng, A::kAsm, value));
        AppendHeld(text, value, {&A::kFpu, &A::kVpu});
        return text;
    case ZoltAttrFamily::kNumber:
        break;
    }
    return std::to_string(value);
}

void CZoltKernelObjBase::Reset() {
    ZOLT_KOBJ_BASE_FIELDS(ZOLT_FIELD_RESET)
}

void CZoltKernelObjBase::Save(boost::property_tree::ptree& node, bool) const {
    // The field userinf is stored as "name" and name as "objname".
    node.put("<xmlattr>.name", m_userinf);
    node.put("<xmlattr>.externaluse", FormatPtreeBool(m_externaluse));
    node.put("<xmlattr>.objname", m_name);
}

bool CZoltKernelObjTreeSource::Find(const char* path, std::string_view& value) const {
    const auto child = m_node.get_child_optional(boost::property_tree::ptree::path_type(path, '.'));
    if (!child)
        return false;
    value = child->data();
    return true;
}

bool CZoltKernelObjNodeSource::Find(const char* path, std::string_view& value) const {
    return FindNodeValue(m_node, path, value);
}

bool CZoltKernelObjBase::Load(const boost::property_tree::ptree& node, bool checkOnly) {
    if (!checkOnly)
        CZoltKernelObjBase::LoadFrom(CZoltKernelObjTreeSource(node));
    return true;
}

void CZoltKernelObjBase::LoadFrom(const CZoltKernelObjSource& source) {
    // output and editable live in memory only and keep their values.
    std::string_view value;
    m_userinf = source.Find("<xmlattr>.name", value) ? std::string(value) : std::string();
    bool flag = false;
    m_externaluse = source.Find("<xmlattr>.externaluse", value) &&
                    ZoltReadSetting("<xmlattr>.externaluse", value, flag) && flag;
    m_name = source.Find("<xmlattr>.objname", value) ? std::string(value) : std::string();
}

bool CZoltKernelObjBase::IsUserObject(const boost::property_tree::ptree& node) const {
    for (const char* marker : {"net_use", "devuse", "system_use"})
        if (node.find(marker) != node.not_found())
            return false;
    return true;
}

const std::vector<ZoltKernelField>& CZoltKernelObjBase::BaseFields() {
    // The two texts are any text: a script that writes one into C writes it
    // as a string literal. output and editable live in memory only.
    static const std::vector<ZoltKernelField> fields = {
        {"output", "output", ZoltCRole::Choice()},
        {"editable", "editable", ZoltCRole::Choice()},
        {"externaluse", "externaluse", ZoltCRole::Choice()},
        {"userinf", "name", ZoltCRole::String()},
        {"name", "objname", ZoltCRole::String()},
    };
    return fields;
}

void CZoltKernelObjBase::CopyBase(const CZoltKernelObjBase& other) {
    ZOLT_KOBJ_BASE_FIELDS(ZOLT_FIELD_COPY)
}

} // namespace Kernel
