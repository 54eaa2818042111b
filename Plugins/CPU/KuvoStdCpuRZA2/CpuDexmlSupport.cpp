/*
 * Helpers for reading description elements: two look up attributes, with a default or with an
 * exception when the name is missing, and two build a child element and hand it to its owner.
 */
#include "Plugins/CPU/KuvoStdCpuRZA2/CpuDexmlSupport.h"

namespace DEXML {

std::string CpuAttribute(const PtreeNode& node, const char* name, const std::string& defaultValue) {
    const auto attributes = node.second.find("<xmlattr>");
    if (attributes == node.second.not_found())
        return defaultValue;
    // An attribute that is present but empty gives the empty text, not the default.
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
    // Read comes before AddChild, so if it throws, the element is deleted here without having been
    // added by this call.
    element->Read(node, &owner);
    CZoltDexmlElement* added = element.get();
    if (!owner.AddChild({element->GetName(), added}))
        return nullptr; // the unique_ptr deletes it
    // The owner has accepted the raw pointer; without the release the element would be deleted
    // twice.
    element.release();
    return added;
}

CZoltDexmlElement* AddFactoryElement(CZoltDexmlElement& owner, const std::string& tag,
                                     const PtreeNode& node) {
    return AddReadElement(owner, std::unique_ptr<CZoltDexmlElement>(CreateElement(tag.c_str())), node);
}

} // namespace DEXML
