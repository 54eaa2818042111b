#pragma once

#include "ZoltDexmlNetKinds.h"
#include "ZoltNetObjBase.h"

#include "PluginFramework/ZoltDeviceDriver.h"

#include <string>

namespace Lirra {
namespace Standard {

// A net-device description (root `NetDevice`): the driver of the device an
// interface selects by name, and the kernel objects it needs.
class CZoltNetDevice : public CZoltNetObjBase {
public:
    using Templates = DEXML::CZoltTemplateLists<DEXML::CZoltTask, DEXML::CZoltMailbox, DEXML::CZoltEventFlag>;

    CZoltNetDevice() = default;
    CZoltNetDevice(const CZoltNetDevice& other) : CZoltNetObjBase() { Copy(other); }
    CZoltNetDevice& operator=(const CZoltNetDevice& other) {
        Copy(other);
        return *this;
    }

    void Reset() override;
    virtual void Copy(const CZoltNetDevice& other);
    // Reads the file over what the object holds; false, with the cause when
    // asked, when it cannot be read or its root is not `NetDevice`. No message
    // box: the document tells of the file when the project needs it.
    bool LoadFile(const std::string& path, std::string* cause = nullptr);

    const std::string& GetName() const { return m_name; }
    const CPU::CZoltDeviceDriver& GetDriver() const { return m_driver; }
    const Templates& GetTemplates() const { return m_templates; }

private:
    std::string m_name;
    CPU::CZoltDeviceDriver m_driver;
    Templates m_templates;
};

} // namespace Standard
} // namespace Lirra
