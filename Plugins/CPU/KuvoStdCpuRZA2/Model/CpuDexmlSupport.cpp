#include "Plugins/CPU/KuvoStdCpuRZA2/Model/CpuDexmlSupport.h"

#include "PluginFramework/ZoltKernelObjects.h"

#include "Common/PathUtils.h"
#include "Common/TalXmlReader.h"
#include "Common/XmlErrorText.h"

#include "Encoding/Babel.h"

namespace DEXML {

std::string CpuAttribute(const PtreeNode& node, const char* name, const std::string& defaultValue) {
    const auto attributes = node.second.find("<xmlattr>");
    if (attributes == node.second.not_found())
        return defaultValue;
    const auto value = attributes->second.find(name);
    return value == attributes->second.not_found() ? defaultValue : value->second.data();
}

std::string RequiredCategoryName(const PtreeNode& node) {
    const auto attributes = node.second.find("<xmlattr>");
    if (attributes != node.second.not_found()) {
        const auto value = attributes->second.find("name");
        if (value != attributes->second.not_found())
            return value->second.data();
    }
    throw CategoryWithoutName();
}

CZoltDexmlElement* AddReadElement(CZoltDexmlElement& owner, std::unique_ptr<CZoltDexmlElement> element,
                                  const PtreeNode& node) {
    if (!element)
        return nullptr;
    element->Read(node, &owner);
    CZoltDexmlElement* added = element.get();
    if (!owner.AddChild({element->GetName(), added}))
        return nullptr; // the unique_ptr deletes it
    element.release();
    return added;
}

CZoltDexmlElement* AddFactoryElement(CZoltDexmlElement& owner, const std::string& tag,
                                     const PtreeNode& node) {
    return AddReadElement(owner, std::unique_ptr<CZoltDexmlElement>(CreateElement(tag.c_str())), node);
}

void ReadCategoryList(
    CZoltDexmlElement& owner, const boost::property_tree::ptree& list,
    const std::function<std::unique_ptr<CZoltDexmlElement>(const PtreeNode&)>& makeCategory) {
    try {
        for (const auto& child : list) {
            if (child.first == "Category")
                AddReadElement(owner, makeCategory(child), child);
            else
                AddFactoryElement(owner, child.first, child);
        }
    } catch (...) {
        // The elements read so far stay; the rest of the list is dropped.
    }
}

bool LoadDescriptionFile(CZoltDexmlSettings& description, const std::string& path, DescriptionFault& fault) {
    fault = DescriptionFault();
    std::string error;
    // A file too large for a description is refused with its message.
    if (!CheckDataFileSize(path, error)) {
        fault.message = XmlErrorText(path, 0, error);
        fault.readerError = error;
        return false;
    }
    CTalXmlReader reader(path);
    if (!reader.Read(error)) {
        fault.readerError = ZoltReaderCause(error);
        return false;
    }
    for (const auto& top : reader.m_tree) {
        if (!top.first.empty() && top.first[0] == '<')
            continue; // the declaration and comments
        if (top.first != "Settings")
            return false;
        // The tree just read is the description: the file is not read again.
        description.LoadTree(reader.m_tree);
        return true;
    }
    return false;
}

void CCpuDexmlCategory::Read(const PtreeNode& node, CZoltDexmlElement* owner) {
    m_owner = owner;
    m_name = CpuAttribute(node, "name");
    for (const auto& child : node.second)
        if (!TreatChild(child))
            AddFactoryElement(*this, child.first, child);
}

template <class T> T LoadKernelObject(const PtreeNode& node) {
    T object;
    object.Load(node.second, false);
    object.set_userinf(babel::utf8_to_sjis_cp932(object.userinf()));
    object.set_name(babel::utf8_to_sjis_cp932(object.name()));
    return object;
}

template Kernel::Standard::CZoltTask LoadKernelObject(const PtreeNode&);
template Kernel::Standard::CZoltSemaphore LoadKernelObject(const PtreeNode&);
template Kernel::Standard::CZoltEventFlag LoadKernelObject(const PtreeNode&);
template Kernel::Standard::CZoltMailbox LoadKernelObject(const PtreeNode&);
template Kernel::Standard::CZoltIsr LoadKernelObject(const PtreeNode&);
template Kernel::Standard::CZoltDev LoadKernelObject(const PtreeNode&);

} // namespace DEXML
