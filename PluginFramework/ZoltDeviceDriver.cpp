/*
 * Turns the children of a driver element into an init name, operations and two file lists,
 * matching tags exactly and skipping others; a later init replaces an earlier one, while
 * operations add up in document order.
 */
#include "PluginFramework/ZoltDeviceDriver.h"

namespace CPU {

void CZoltDeviceDriver::Reset() {
    m_initName.clear();
    m_scriptFiles.clear();
    m_copyFiles.clear();
    m_operations.clear();
}

void CZoltDeviceDriver::Read(const TalXml::Node& element) {
    Reset();
    for (const TalXml::Node child : element.Children()) {
        if (child.Name() == "init")
            m_initName = child.Text();
        else if (child.Name() == "operation")
            m_operations.emplace_back(child.Text());
        else if (child.Name() == "ScriptFiles")
            DEXML::ReadFileList(m_scriptFiles, child);
        else if (child.Name() == "CopyFiles")
            DEXML::ReadFileList(m_copyFiles, child);
    }
}

// The copy constructor calls this too, and there a derived class's override does not run.
void CZoltDeviceDriver::Copy(const CZoltDeviceDriver& other) {
    if (&other == this)
        return;
    m_initName = other.m_initName;
    m_scriptFiles = other.m_scriptFiles;
    m_copyFiles = other.m_copyFiles;
    m_operations = other.m_operations;
}

} // namespace CPU
