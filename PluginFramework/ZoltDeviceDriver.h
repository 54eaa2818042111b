#pragma once

#include "PluginFramework/DexmlFileList.h"

#include <string>
#include <vector>

namespace CPU {

// One driver element of a description: the initialisation function, the
// operations, and the scripts and files that generate and deliver it.
class CZoltDeviceDriver {
public:
    CZoltDeviceDriver() = default;
    CZoltDeviceDriver(const CZoltDeviceDriver& other) { Copy(other); }
    CZoltDeviceDriver& operator=(const CZoltDeviceDriver& other) {
        Copy(other);
        return *this;
    }
    virtual ~CZoltDeviceDriver() = default;

    virtual void Reset();
    // Fills the record from a driver element; resets first.
    virtual void Read(const TalXml::Node& element);
    virtual void Copy(const CZoltDeviceDriver& other);

    const std::string& GetInitName() const { return m_initName; }
    const DEXML::ZoltFileList& GetScriptFiles() const { return m_scriptFiles; }
    const DEXML::ZoltFileList& GetCopyFiles() const { return m_copyFiles; }
    const std::vector<std::string>& GetOperations() const { return m_operations; }
    // Per-device copies of a driver rename its operations.
    void SetOperations(const std::vector<std::string>& operations) { m_operations = operations; }

private:
    std::string m_initName;
    DEXML::ZoltFileList m_scriptFiles;
    DEXML::ZoltFileList m_copyFiles;
    std::vector<std::string> m_operations;
};

} // namespace CPU
