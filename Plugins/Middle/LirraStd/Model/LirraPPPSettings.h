#pragma once

#include "ZoltDexmlNetKinds.h"

#include "PluginFramework/ZoltDeviceDriver.h"
#include "PluginFramework/ZoltDexmlElement.h"

#include <string>
#include <vector>

// The PPP extension description: the PPP versions, the one in force (the
// highest of an unbroken run of installed "PPP_v<n>", else "PPP"), its driver
// definition with the driver's target boards, and per-device copies of the
// driver and kernel objects with "{n}" replaced by the device number.
class CLirraPPPSettings : public DEXML::CZoltDexmlSettings, public DEXML::CPathExpanding {
public:
    CLirraPPPSettings() = default;
    ~CLirraPPPSettings() override;

    void Read(const DEXML::DexmlNode& node, DEXML::CZoltDexmlElement* owner) override;

    CPU::CZoltDeviceDriver GetDeviceDriver(int device) const;
    DEXML::PppTargetRecord GetTarget(const std::string& name) const;
    std::vector<Kernel::Standard::CZoltTask> GetTasks(int device) const;
    std::vector<Kernel::Standard::CZoltSemaphore> GetSemaphores(int device) const;
    std::vector<Kernel::Standard::CZoltEventFlag> GetEventFlags(int device) const;
    std::vector<Kernel::Standard::CZoltMailbox> GetMailboxes(int device) const;

    // The category in force, or null.
    DEXML::CZoltDexmlPPP* GetSelected() const;
    const std::string& GetSelectedName() const { return m_selectedName; }
    // Another category in force (the document removes the objects of older versions with it).
    void SetSelectedName(const std::string& name) { m_selectedName = name; }
    int GetVersion() const { return m_version; }
    bool IsAvailable() const { return m_available; }
    void SetAvailable(bool available) { m_available = available; }

    // Why the driver definition of the last reading could not be read (the
    // reader's message); "" when it was, or when there was none to read.
    const std::string& GetDefinitionError() const { return m_definitionError; }

    // The folder the driver definition is named from; the plug-in library's folder unless set.
    void SetPluginFolder(const std::string& folder) { m_pluginFolder = folder; }

private:
    void ReadConfigurations(const DEXML::DexmlNode& node, bool& hasDriverCategory);
    void ChooseVersion();
    void ReadDriverDefinition();

    bool m_available = false;
    std::string m_selectedName;
    int m_version = 0;
    std::string m_pluginFolder;
    std::string m_definitionError;
    // Set while the driver definition is read: it is read once per load,
    // whatever it holds.
    bool m_readingDefinition = false;
};

// The number of a device name "PPP<n>"; -1 when there is none.
int ParsePppDeviceNumber(const std::string& deviceName);
// text with the first occurrence of pattern, if any, replaced.
std::string ReplaceFirst(const std::string& pattern, const std::string& text, const std::string& replacement);
