#pragma once

#include "Common/ChipFile.h"
#include "Configurator/FolderMacros.h"
#include "Configurator/PluginBase.h"

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

// What a middleware plug-in tells about itself, for the add-on lists.
class CAddOnData {
public:
    std::string displayName;
    std::string productName;
    std::string fileVersion;
    std::string fileDescription;
    std::string legalCopyright;
    std::string guid;
};

class CAddOnList {
public:
    virtual ~CAddOnList() = default;
    std::map<CPluginBase*, CAddOnData> entries;
};

// One RTOS profile: a folder of the configuration folder with CPU plug-ins.
struct OSProfile {
    int id = -1;
    std::unordered_map<std::string, std::vector<CChipData>> chipCatalogue;
    CAddOnList addOns;
    std::vector<CPluginBase*> cpuPlugins;    // not owning
    std::vector<CPluginBase*> middlePlugins; // not owning
};

class CPluginManager;

// Finds the profiles, their plug-ins, chips and add-ons at start-up: the
// profiles are the folders of the installation's configuration folder, their
// plug-ins the records of the plug-in manager.
class COSProfileManager {
public:
    using ProfileMap = std::map<std::string, OSProfile>;

    COSProfileManager(const CFolderMacros& macros, CPluginManager& plugins);
    virtual ~COSProfileManager() = default;
    COSProfileManager(const COSProfileManager&) = delete;
    COSProfileManager& operator=(const COSProfileManager&) = delete;

    // The folders of the configuration folder, byte-wise name order, hidden
    // ones (a leading ".") passed over.
    void ScanProfiles(std::vector<std::string>& names) const;
    void Scan();
    void BuildChipCatalogue();
    // The middleware plug-ins of each profile; with the add-on list (each
    // one bound and started once more to tell about itself) unless a run
    // without a window asks it, which shows no list.
    void ScanMiddleware(bool withAddOns = true);

    // "Compact" for 0, "Standard" for 1, when that folder is a profile; else end().
    ProfileMap::iterator FindProfile(int id);

    // Of the installation whose profiles these are.
    const CFolderMacros& FolderMacros() const { return m_macros; }

    ProfileMap profiles;

private:
    const CFolderMacros m_macros;
    CPluginManager& m_plugins;
};
