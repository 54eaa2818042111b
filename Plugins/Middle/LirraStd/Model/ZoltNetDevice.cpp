#include "ZoltNetDevice.h"

#include "DescriptionFile.h"

#include "PluginFramework/PtreeValue.h"

namespace Lirra {
namespace Standard {

namespace {

bool HasChildElements(const boost::property_tree::ptree& node) {
    for (const auto& child : node)
        if (child.first != "<xmlattr>" && child.first != "<xmlcomment>")
            return true;
    return false;
}

} // namespace

void CZoltNetDevice::Reset() {
    CZoltNetObjBase::Reset();
    m_name.clear();
    m_driver.Reset();
    m_templates.Clear();
}

void CZoltNetDevice::Copy(const CZoltNetDevice& other) {
    if (this == &other)
        return;
    CopyBase(other);
    m_name = other.m_name;
    m_driver.Copy(other.m_driver);
    m_templates = other.m_templates;
}

bool CZoltNetDevice::LoadFile(const std::string& path, std::string* cause) {
    boost::property_tree::ptree tree;
    const boost::property_tree::ptree::value_type* root = nullptr;
    std::string why;
    if (!ReadInstalledXml(path, "NetDevice", tree, root, why)) {
        if (cause)
            *cause = why;
        return false;
    }
    m_name = ReadPtreeText(root->second, "<xmlattr>.name", "");
    for (const auto& child : root->second) {
        if (child.first == "Driver")
            DEXML::ReadDeviceDriver(child, m_driver);
        else if (HasChildElements(child.second))
            m_templates.Read(child, true);
    }
    return true;
}

} // namespace Standard
} // namespace Lirra
