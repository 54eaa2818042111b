/*
 * Fills a net device from its XML file: the name from the root, the driver from Driver, the kernel
 * objects from other children that have children themselves. Templates from an earlier load stay
 * unless Reset is called first.
 */
#include "ZoltNetDevice.h"

#include "DescriptionFile.h"


namespace Lirra {
namespace Standard {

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
    CTalXmlDocument document(path);
    TalXml::Node root;
    std::string why;
    // The object is untouched up to here, so a failed load keeps its earlier contents.
    if (!ReadInstalledXml(document, "NetDevice", root, why)) {
        if (cause)
            *cause = why;
        return false;
    }
    m_name = root.AttributeOr("name", "");
    for (const TalXml::Node child : root.Children()) {
        if (child.Name() == "Driver")
            DEXML::ReadDeviceDriver(child, m_driver);
        else if (child.HasChildren())
            m_templates.Read(child, true);
    }
    return true;
}

} // namespace Standard
} // namespace Lirra
