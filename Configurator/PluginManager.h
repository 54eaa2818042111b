#pragma once

#include "Configurator/PluginBase.h"
#include "PluginFramework/ZoltMemUsageList.h"

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

// Reads a *.plugin file into a new, unbound record with its GUID, binding the
// library once to ask for it; null when the file is skipped, with the cause
// (one line) in why when given. Its paths start with the installation's
// folder macros. The record reports to messages (a library that cannot be
// bound, now or later). The caller owns it.
CPluginBase* ReadPluginFile(const CFolderMacros& macros, const ZoltpHostInfo* host, const std::string& path,
                            Platform::MessageSink& messages, std::string* why = nullptr);
// The same without binding: the paths only, an empty GUID.
CPluginBase* ReadPluginFileInfo(const CFolderMacros& macros, const std::string& path);

// The owner of plug-in records: every record discovered since start-up and
// the records loaded for the current project, in load order.
class CPluginManager {
public:
    // The plug-in files it reads name their paths by the installation's
    // macros; its records report to messages.
    CPluginManager(const CFolderMacros& macros, Platform::MessageSink& messages);
    virtual ~CPluginManager();
    CPluginManager(const CPluginManager&) = delete;
    CPluginManager& operator=(const CPluginManager&) = delete;

    // Depth first, entries in byte-wise name order; hidden entries (a leading
    // ".") are passed over and a linked folder is entered once. Appends the
    // records of new GUIDs to found and to the discovered list; true when
    // found is non-empty at the end.
    bool ScanFolder(const std::string& folder, std::vector<CPluginBase*>& found);
    // The kernel record named by a CPU record's KernelPlugin entry; null when
    // the record is no CPU record or the file is skipped.
    CPluginBase* FindKernelPluginOf(CPluginBase* cpu);

    bool LoadPlugin(CPluginBase* record);
    void UnloadPlugin(CPluginBase* record);
    void UnloadAll();
    void StartAll(const ZoltpChipInfo* chip);
    void NewProjectAll(const char* initialProjectFile);
    void BroadcastRequest(unsigned code, WPARAM wParam, LPARAM lParam);
    int BackupSourceAll(const char* outputDir, const char* backupExtension);
    void DeleteAll();

    // Merged by name; the first plug-in to report a name wins.
    std::unique_ptr<std::vector<CZoltMemUsageList::Item>> GetMemoryUsage();

    // The bound records of loadedPlugins, in load order.
    std::vector<CPluginBase*> BoundPlugins() const;
    // The same records, taken as BoundPlugins takes them, without a heap
    // block for the usual few: the plug-ins' queries relayed to each other
    // take them hundreds of times a run. A record loaded or let go while
    // they are walked changes nothing in them, as with BoundPlugins.
    class BoundSnapshot {
    public:
        explicit BoundSnapshot(const CPluginManager& plugins);
        BoundSnapshot(const BoundSnapshot&) = delete;
        BoundSnapshot& operator=(const BoundSnapshot&) = delete;
        CPluginBase* const* begin() const { return m_records; }
        CPluginBase* const* end() const { return m_records + m_count; }

    private:
        static constexpr std::size_t kInPlace = 8;
        CPluginBase* m_inPlace[kInPlace];
        std::vector<CPluginBase*> m_more; // when there are more than kInPlace
        CPluginBase* const* m_records = m_inPlace;
        std::size_t m_count = 0;
    };
    // A discovered record with this GUID, or null.
    CPluginBase* FindDiscovered(const std::string& guid) const;

    const CFolderMacros& FolderMacros() const { return m_macros; }
    Platform::MessageSink& Messages() const { return *m_messages; }
    // Of the manager and of every record it made.
    void SetMessageSink(Platform::MessageSink& messages);

    // A *.plugin file that gave no record: a project needing a plug-in that
    // is not there is told which files of the installation could not be used.
    struct UnusablePluginFile {
        std::string file;
        std::string cause;
    };

    ZoltpHostInfo hostInfo{};
    std::vector<CPluginBase*> discoveredPlugins; // owning
    std::vector<CPluginBase*> loadedPlugins;     // not owning
    std::vector<UnusablePluginFile> unusablePluginFiles;

private:
    // A folder is known by its device and inode: one reached again through
    // a link is not entered twice.
    using FolderIds = std::set<std::pair<std::uint64_t, std::uint64_t>>;
    void ScanFolder(const std::string& folder, std::vector<CPluginBase*>& found, FolderIds& visited);

    const CFolderMacros m_macros;
    Platform::MessageSink* m_messages;
};
