#include "PluginFramework/ZoltDeviceDriver.h"

namespace CPU {

void CZoltDeviceDriver::Reset() {
    m_initName.clear();
    m_scriptFiles.clear();
    m_copyFiles.clear();
    m_operations.clear();
}

void CZoltDeviceDriver::Read(const boost::property_tree::ptree::value_type& element) {
    Reset();
    for (const auto& child : element.second) {
        if (child.first == "init")
            m_initName = child.second.data();
        else if (child.first == "operation")
            m_operations.push_back(child.second.data());
        else if (child.first == "ScriptFiles")
            DEXML::ReadFileList(m_scriptFiles, child.second);
        else if (child.first == "CopyFiles")
            DEXML::ReadFileList(m_copyFiles, child.second);
    }
}

void CZoltDeviceDriver::Copy(const CZoltDeviceDriver& other) {
    if (&other == this)
        return;
    m_initName = other.m_initName;
    m_scriptFiles = other.m_scriptFiles;
    m_copyFiles = other.m_copyFiles;
    m_operations = other.m_operations;
}

} // namespace CPU
