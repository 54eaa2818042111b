/*
 * Fills the map of profiles in stages, each folder name leading to its plug-ins, chips and add-on
 * texts. Scan makes the entries and must come first, since BuildChipCatalogue and ScanMiddleware
 * only walk the map it leaves. The records belong to the plug-in manager and the profiles hold
 * bare pointers, so the map must not be used for them after the manager's DeleteAll.
 */
#include "Configurator/OSProfileManager.h"

#include "Common/NativePath.h"
#include "Common/PathUtils.h"
#include "Configurator/PluginManager.h"

#include <algorithm>


namespace {

std::string Text(const char* text) {
    return text ? text : "";
}

} // namespace

COSProfileManager::COSProfileManager(const CFolderMacros& macros, CPluginManager& plugins)
    : m_macros(macros), m_plugins(plugins) {}

void COSProfileManager::ScanProfiles(std::vector<std::string>& names) const {
    const std::string native = ToNativePath(m_macros.Expand("$(KUVO_CFG)"));
    for (const FolderEntry& entry : ListFolder(native)) {
        std::string held;
        if (entry.name[0] != '.' && entry.folder &&
            FromNativePathExact(entry.name, held)) // else it could not be reached again
            names.push_back(held);
    }
}

// ScanFolder leaves out a record whose GUID the manager already knows. A second Scan therefore
// finds the same plug-ins again only after the manager's DeleteAll.
void COSProfileManager::Scan() {
    std::vector<std::string> names;
    ScanProfiles(names);
    const std::string cfg = m_macros.Expand("$(KUVO_CFG)");
    profiles.clear();
    for (const std::string& name : names) {
        OSProfile profile;
        // False when the folder is missing or gives no new record; such a folder is no profile.
        if (!m_plugins.ScanFolder(cfg + "/" + name + "/CPU", profile.cpuPlugins))
            continue;
        profile.id = name == "Compact" ? 0 : name == "Standard" ? 1 : -1;
        profiles[name] = profile;
    }
}

void COSProfileManager::BuildChipCatalogue() {
    for (auto& entry : profiles) {
        OSProfile& profile = entry.second;
        profile.chipCatalogue.clear();
        for (CPluginBase* record : profile.cpuPlugins) {
            CCpuPlugin* cpu = record->ToCpuPlugin();
            if (!cpu)
                continue;
            if (cpu->chipFile.chips.empty())
                cpu->LoadChipFile(m_macros);
            // CPU plug-ins of one vendor share a list: two catalogues with 3 and 4 chips give 7
            // entries, duplicates included.
            auto& chips = profile.chipCatalogue[cpu->chipFile.vendor];
            chips.insert(chips.end(), cpu->chipFile.chips.begin(), cpu->chipFile.chips.end());
        }
        for (auto& vendor : profile.chipCatalogue) {
            // Stable, so chips of equal name stay in the order of their plug-ins.
            std::stable_sort(vendor.second.begin(), vendor.second.end(),
                             [](const CChipData& a, const CChipData& b) { return a.name < b.name; });
        }
    }
}

void COSProfileManager::ScanMiddleware(bool withAddOns) {
    const std::string cfg = m_macros.Expand("$(KUVO_CFG)");
    for (auto& entry : profiles) {
        OSProfile& profile = entry.second;
        profile.middlePlugins.clear();
        // The scan stands before the flag in the condition, so middlePlugins is filled even when
        // no add-on list is wanted.
        if (!m_plugins.ScanFolder(cfg + "/" + entry.first + "/Middle", profile.middlePlugins) || !withAddOns)
            continue;
        profile.addOns.entries.clear();
        for (CPluginBase* record : profile.middlePlugins) {
            if (!record->ToMiddlePlugin() || profile.addOns.entries.count(record))
                continue;
            if (!m_plugins.LoadPlugin(record)) {
                // Nothing of a record that could not be bound may stay loaded.
                auto& loaded = m_plugins.loadedPlugins;
                loaded.erase(std::remove(loaded.begin(), loaded.end(), record), loaded.end());
                continue;
            }
            const ZoltpChipInfo chip{"", "", "", {0, 0, 0, 0}};
            // The plug-in is started, with a chip of empty names, before it is asked for its
            // texts.
            record->Start(&m_plugins.hostInfo, &chip);
            ZoltpPluginInfo info{};
            if (record->GetTable() && record->GetTable()->GetPluginInfo)
                record->GetTable()->GetPluginInfo(&info);
            // Texts a plug-in leaves null are kept as empty ones.
            CAddOnData data;
            // Copied into strings while the library is still bound; the pointers in info need not
            // outlast UnloadPlugin.
            data.displayName = Text(info.displayName);
            data.productName = Text(info.productName);
            data.fileVersion = Text(info.fileVersion);
            data.fileDescription = Text(info.fileDescription);
            data.legalCopyright = Text(info.legalCopyright);
            data.guid = Text(info.guid);
            profile.addOns.entries[record] = data;
            m_plugins.UnloadPlugin(record);
        }
    }
}

// Mirrors the ids Scan gives out. A profile with id -1 is reached only by its name in the map.
COSProfileManager::ProfileMap::iterator COSProfileManager::FindProfile(int id) {
    if (id == 0)
        return profiles.find("Compact");
    if (id == 1)
        return profiles.find("Standard");
    return profiles.end();
}
