#include "PluginFramework/ZoltKernelObjBase.h"

#include "PluginFramework/PtreeValue.h"
#include "PluginFramework/XmlNodeValue.h"
#include "PluginFramework/ZoltSettingReading.h"

namespace Kernel {

namespace {

// Joins words with " | ", the separator of the export's attribute texts.
void AppendWord(std::string& text, const char* word) {
    if (!text.empty())
        text += " | ";
    text += word;
}

} // namespace

std::string ZoltAttrWords(ZoltAttrFamily family, uint32_t value) {
    std::string text;
    switch (family) {
    case ZoltAttrFamily::kQueueOrder:
        return (value & 0x01) ? "TA_TPRI" : "TA_TFIFO";
    case ZoltAttrFamily::kEventFlag:
        // The blanks are part of the stored export texts.
        text = (value & 0x01) ? "TA_TPRI " : "TA_TFIFO ";
        text += (value & 0x02) ? "| TA_WMUL " : "| TA_WSGL ";
        if (value & 0x04)
            text += "| TA_CLR";
        return text;
    case ZoltAttrFamily::kMailbox:
        text = (value & 0x01) ? "TA_TPRI " : "TA_TFIFO ";
        text += (value & 0x02) ? "| TA_MPRI" : "| TA_MFIFO";
        return text;
    case ZoltAttrFamily::kMutex: {
        static const char* const kWords[] = {"TA_TFIFO", "TA_TPRI", "TA_INHERIT", "TA_CEILING"};
        return value < 4 ? kWords[value] : "";
    }
    case ZoltAttrFamily::kTask:
        if (value & 0x02)
            AppendWord(text, "TA_ACT");
        AppendWord(text, (value & 0x01) ? "TA_ASM" : "TA_HLNG");
        if (value & 0x10)
            AppendWord(text, "TA_USR");
        if (value & 0x20)
            AppendWord(text, "TA_DSP");
        if (value & 0x40)
            AppendWord(text, "TA_FPU");
        if (value & 0x80)
            AppendWord(text, "TA_VPU");
        return text;
    case ZoltAttrFamily::kCyclic:
        AppendWord(text, (value & 0x01) ? "TA_ASM" : "TA_HLNG");
        if (value & 0x02)
            AppendWord(text, "TA_STA");
        if (value & 0x04)
            AppendWord(text, "TA_PHS");
        if (value & 0x40)
            AppendWord(text, "TA_FPU");
        if (value & 0x80)
            AppendWord(text, "TA_VPU");
        return text;
    case ZoltAttrFamily::kHandler:
        AppendWord(text, (value & 0x01) ? "TA_ASM" : "TA_HLNG");
        if (value & 0x40)
            AppendWord(text, "TA_FPU");
        if (value & 0x80)
            AppendWord(text, "TA_VPU");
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
