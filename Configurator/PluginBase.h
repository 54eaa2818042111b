#pragma once

#include "Common/ChipFile.h"
#include "Configurator/DynamicLib.h"
#include "Configurator/FolderMacros.h"

#include <string>
#include <vector>

class TiXmlElement;
class CKernelPlugin;
class CCpuPlugin;
class CDevicePlugin;
class CMiddlePlugin;
class CIOPlugin;
class CIDEPlugin;

// The host's proxy of one plug-in: the paths of its *.plugin file, the
// binding of its library and its GUID, the plug-in's identity.
class CPluginBase : public CDynamicLib<CZoltpPluginFunctions> {
public:
    ~CPluginBase() override;

    // Kind queries: the object itself for its own kind, else null.
    virtual CKernelPlugin* ToKernelPlugin() { return nullptr; }
    virtual CCpuPlugin* ToCpuPlugin() { return nullptr; }
    virtual CDevicePlugin* ToDevicePlugin() { return nullptr; }
    virtual CMiddlePlugin* ToMiddlePlugin() { return nullptr; }
    virtual CIOPlugin* ToIOPlugin() { return nullptr; }
    virtual CIDEPlugin* ToIDEPlugin() { return nullptr; }

    // The start entry with the host record, the chip record and pluginFile.
    virtual int Start(const ZoltpHostInfo* host, const ZoltpChipInfo* chip);
    virtual unsigned GetHostApiLevel() const { return ZOLTP_API_LEVEL; }
    // The plug-in's GetApiLevel; 0 while unbound.
    virtual unsigned GetPluginApiLevel() const;
    // Takes what its kind reads later of the plug-in file (the catalogue's
    // and the support-chip list's entries) from the file's first element, as
    // the reading that made the record parsed it: the file is parsed once.
    // A record not made so reads them from pluginFile when asked.
    virtual void TakeEntries(const TiXmlElement& root);

    std::string pluginFile;
    std::string dllFile;
    std::string dexmlFile;
    std::string compilerDir;
    std::string kernelPluginFile;
    std::string styleSheet;
    std::string guid;

protected:
    // TakeEntries ran.
    bool m_entriesTaken = false;
};

class CKernelPlugin : public CPluginBase {
public:
    ~CKernelPlugin() override;
    CKernelPlugin* ToKernelPlugin() override { return this; }
};

class CCpuPlugin : public CPluginBase {
public:
    ~CCpuPlugin() override;
    CCpuPlugin* ToCpuPlugin() override { return this; }

    // The text of the first ChipFile in pluginFile; empty when there is none
    // or the file cannot be parsed.
    std::string GetChipFilePath() const;
    void TakeEntries(const TiXmlElement& root) override;
    // Reads the chip catalogue named by ChipFile (folder macros expanded) into chipFile.
    void LoadChipFile(const CFolderMacros& macros);

    CChipFile chipFile;

private:
    std::string m_chipFileEntry;
};

class CDevicePlugin : public CPluginBase {
public:
    ~CDevicePlugin() override;
    CDevicePlugin* ToDevicePlugin() override { return this; }
};

class CMiddlePlugin : public CPluginBase {
public:
    ~CMiddlePlugin() override;
    CMiddlePlugin* ToMiddlePlugin() override { return this; }

    // The text of the first SupportChip in pluginFile; empty as the chip file's.
    std::string GetSupportChipFilePath() const;
    void TakeEntries(const TiXmlElement& root) override;
    // The chip names of the support-chip file (folder macros expanded);
    // unchanged when it cannot be parsed.
    void LoadSupportChips(const CFolderMacros& macros);

    std::vector<std::string> supportChips;

private:
    std::string m_supportChipEntry;
};

class CIOPlugin : public CPluginBase {
public:
    ~CIOPlugin() override;
    CIOPlugin* ToIOPlugin() override { return this; }
};

class CIDEPlugin : public CPluginBase {
public:
    ~CIDEPlugin() override;
    CIDEPlugin* ToIDEPlugin() override { return this; }
};

// A new record of the kind whose class word matches (letter case free); null
// for any other word. The caller owns it.
CPluginBase* CreatePluginProxy(const std::string& classWord);
