#pragma once

#include "StackOptions.h"
#include "ZoltDexmlNetKinds.h"
#include "ZoltNetDevice.h"

#include "PluginFramework/DexmlFileList.h"
#include "PluginFramework/ZoltDexmlElement.h"

#include <map>
#include <string>
#include <vector>

// The stack description: the element tree with the network kinds, the
// parameter presets of the easy-setting modes, the net devices and the
// source-generation lists.
class CLirraSettings : public DEXML::CZoltDexmlSettings, public DEXML::CPathExpanding {
public:
    CLirraSettings();
    ~CLirraSettings() override;

    // Keeps the path for the messages that name the file. No message box: a
    // file that cannot be read leaves its cause in GetLoadError.
    bool Load(const char* path) override;
    const std::string& GetLoadError() const { return m_loadError; }
    // The source-generation list, then the children; the presets, net devices
    // and file lists are rebuilt by the next Read.
    void Clear() override;
    void Read(const DEXML::DexmlNode& node, DEXML::CZoltDexmlElement* owner) override;

    DEXML::CZoltDexmlNetAppList* GetNetAppList() const;
    DEXML::CZoltDexmlVersionList* GetVersionList() const;
    DEXML::CZoltDexmlIPVer* GetIPVer(bool ipv6) const;
    DEXML::CZoltDexmlSocketList* GetExSocketList() const;

    // The initial values of the `General` controls over the built-in defaults.
    StackOptions GetDefaultParameters() const;
    // The first template of the application, or a new object when there is none.
    Lirra::Standard::CZoltSocket GetHttpdSocket() const;
    Kernel::Standard::CZoltTask GetHttpdTask() const;
    Kernel::Standard::CZoltFixedMemPool GetHttpcMemPool() const;

    // The preset of the easy-setting item at index (its file read the first
    // time it is asked for); an item whose file cannot be read has the
    // built-in defaults. Null past the list.
    const StackOptions* GetParameterPreset(int index) const;
    // Every item's preset, in item order.
    const std::vector<StackOptions>& GetParameterPresets() const;
    const std::vector<Lirra::Standard::CZoltNetDevice>& GetNetDevices() const { return m_netDevices; }
    const DEXML::ZoltFileList& GetScriptFiles() const { return m_scriptFiles; }
    const DEXML::ZoltFileList& GetCopyFiles() const { return m_copyFiles; }
    const DEXML::CZoltDexmlSourceGenList& GetSourceGenList() const { return m_sourceGen; }

    // The folder the preset and net-device files are named from; the plug-in
    // library's folder unless set.
    void SetPluginFolder(const std::string& folder) { m_pluginFolder = folder; }
    std::string GetPluginFolderPath() const;
    const std::string& GetPath() const { return m_path; }

    // A file of the installation that could not be read, and why.
    struct FileProblem {
        std::string file;
        std::string cause;
    };
    // The parameter file of an easy-setting item, or the file of a net
    // device (by the name the device list gives it), that could not be
    // read; null when it was read.
    const FileProblem* GetPresetProblem(int index) const;
    const FileProblem* GetNetDeviceProblem(const std::string& device) const;

private:
    void LoadParameterPresets();
    // Reads the preset's file unless it was; false past the list.
    bool ReadPreset(int index) const;
    void LoadNetDevices();
    // The easy-setting or device combo box of the `General` or `Interface` category.
    const DEXML::CZoltDexmlComboBox* FindCombo(const char* category, const char* parameter,
                                               const char* control) const;
    // "<plug-in folder>/<name>", read with both separators.
    std::string PluginFile(const std::string& name) const;

    mutable std::vector<StackOptions> m_presets; // one per easy-setting item
    mutable std::vector<bool> m_presetsRead;
    std::vector<Lirra::Standard::CZoltNetDevice> m_netDevices;
    DEXML::ZoltFileList m_scriptFiles;
    DEXML::ZoltFileList m_copyFiles;
    DEXML::CZoltDexmlSourceGenList m_sourceGen;
    std::string m_pluginFolder;
    std::string m_path;
    std::string m_loadError;
    mutable std::vector<FileProblem> m_presetProblems;
    std::map<std::string, FileProblem> m_deviceProblems;
};
