#include "Configurator/PluginManager.h"

#include "Common/NativePath.h"
#include "Common/PathUtils.h"
#include "Common/StringUtils.h"
#include "Common/TinyXmlFile.h"
#include "Configurator/HostStrings.h"

#include <tinyxml.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string_view>

namespace {

std::string ElementText(const TiXmlElement* element) {
    const TiXmlNode* first = element->FirstChild();
    if (!first || !first->ToText() || !first->Value())
        return std::string();
    return first->Value();
}

void SetCause(std::string* why, const std::string& text) {
    if (why)
        *why = text;
}

// Steps 1 to 3 of reading a plug-in file: the record with its paths and the
// entries its kind reads later; null with the cause in why.
CPluginBase* ReadPluginPaths(const CFolderMacros& macros, const std::string& path, std::string* why) {
    const std::string expanded = macros.Expand(path);
    TiXmlDocument document;
    std::string errorText;
    if (!CheckDataFileSize(expanded, errorText)) {
        SetCause(why, errorText);
        return nullptr;
    }
    if (!LoadTinyXmlFile(document, expanded, errorText)) {
        SetCause(why, OneLine(errorText));
        return nullptr;
    }
    const TiXmlElement* root = document.FirstChildElement();
    const char* classWord = root ? root->Attribute("class") : nullptr;
    if (!classWord) {
        SetCause(why, LoadHostString(IDS_PLUGIN_CAUSE_NO_CLASS));
        return nullptr;
    }
    CPluginBase* record = CreatePluginProxy(classWord);
    if (!record) {
        SetCause(why, FormatHostString(IDS_PLUGIN_CAUSE_UNKNOWN_CLASS, {classWord}));
        return nullptr;
    }
    record->pluginFile = expanded;
    for (const TiXmlElement* e = root->FirstChildElement(); e; e = e->NextSiblingElement()) {
        const std::string name = e->Value();
        if (name == "DllFile")
            record->dllFile = macros.LibraryPath(macros.Expand(ElementText(e)));
        else if (name == "DexmlFile")
            record->dexmlFile = macros.Expand(ElementText(e));
        else if (name == "CompilerDir")
            record->compilerDir = macros.Expand(ElementText(e));
        else if (name == "KernelPlugin")
            record->kernelPluginFile = macros.Expand(ElementText(e));
        else if (name == "StyleSheet")
            record->styleSheet = macros.Expand(ElementText(e));
    }
    // What the record's kind reads of the file later, from this one parse.
    record->TakeEntries(*root);
    return record;
}

// The entries of a folder as ListFolder gives them, when it is a folder not
// visited yet (by device and inode, added to visited): the folder opened
// once tells both, where a status of its path and a listing would each
// look it up.
bool ListNewFolder(const std::string& native, std::set<std::pair<std::uint64_t, std::uint64_t>>& visited,
                   std::vector<FolderEntry>& entries) {
    const int folder = ::open(native.c_str(), O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC);
    if (folder < 0)
        return false;
    struct stat info {};
    if (::fstat(folder, &info) != 0 || !S_ISDIR(info.st_mode) ||
        !visited.insert({std::uint64_t(info.st_dev), std::uint64_t(info.st_ino)}).second) {
        ::close(folder);
        return false;
    }
    entries = ListOpenFolder(folder);
    ::close(folder);
    return true;
}

// What std::filesystem::equivalent compares at all: a file or a folder (a
// device, a pipe or a socket equals nothing there).
bool IsFileOrFolder(const struct stat& info) {
    return S_ISREG(info.st_mode) || S_ISDIR(info.st_mode);
}

} // namespace

CPluginBase* ReadPluginFileInfo(const CFolderMacros& macros, const std::string& path) {
    return ReadPluginPaths(macros, path, nullptr);
}

CPluginBase* ReadPluginFile(const CFolderMacros& macros, const ZoltpHostInfo* host, const std::string& path,
                            Platform::MessageSink& messages, std::string* why) {
    CPluginBase* record = ReadPluginPaths(macros, path, why);
    if (!record)
        return nullptr;
    record->SetMessageSink(messages);
    if (!record->Load(record->dllFile)) {
        SetCause(why, record->dllFile.empty() ? LoadHostString(IDS_PLUGIN_CAUSE_NO_LIBRARY)
                                              : record->GetBinding().loadError);
        delete record;
        return nullptr;
    }
    const ZoltpChipInfo chip{"", "", "", {0, 0, 0, 0}};
    record->Start(host, &chip);
    ZoltpPluginInfo info{};
    CZoltpPluginFunctions* table = record->GetTable();
    if (table && table->GetPluginInfo)
        table->GetPluginInfo(&info);
    // A plug-in without a GUID has no identity: it cannot be told apart from
    // another, so its file is skipped.
    const bool hasGuid = info.guid && *info.guid;
    if (hasGuid)
        record->guid = info.guid;
    record->Unload();
    if (!hasGuid) {
        SetCause(why, LoadHostString(IDS_PLUGIN_CAUSE_NO_GUID));
        delete record;
        return nullptr;
    }
    return record;
}

CPluginManager::CPluginManager(const CFolderMacros& macros, Platform::MessageSink& messages)
    : m_macros(macros), m_messages(&messages) {}

void CPluginManager::SetMessageSink(Platform::MessageSink& messages) {
    m_messages = &messages;
    for (CPluginBase* record : discoveredPlugins)
        record->SetMessageSink(messages);
}

CPluginManager::~CPluginManager() {
    DeleteAll();
}

CPluginBase* CPluginManager::FindDiscovered(const std::string& guid) const {
    for (CPluginBase* record : discoveredPlugins) {
        if (record->guid == guid)
            return record;
    }
    return nullptr;
}

bool CPluginManager::ScanFolder(const std::string& folder, std::vector<CPluginBase*>& found) {
    FolderIds visited;
    ScanFolder(folder, found, visited);
    return !found.empty();
}

void CPluginManager::ScanFolder(const std::string& folder, std::vector<CPluginBase*>& found,
                                FolderIds& visited) {
    std::vector<FolderEntry> entries;
    if (!ListNewFolder(ToNativePath(folder), visited, entries))
        return;
    static constexpr std::string_view kPluginEnding = ".plugin";
    for (const FolderEntry& listed : entries) {
        const std::string& nativeName = listed.name;
        if (nativeName.empty() || nativeName[0] == '.')
            continue;
        // Most entries of a plug-in's folder are its other files: passed over
        // before their names are converted. A name whose extension is
        // "plugin" ends so in its native form too (a '.' is never part of a
        // two-byte character of code page 932).
        const bool maybePlugin =
            listed.file && nativeName.size() > kPluginEnding.size() &&
            std::string_view(nativeName).substr(nativeName.size() - kPluginEnding.size()) == kPluginEnding;
        if (!listed.folder && !maybePlugin)
            continue;
        std::string name;
        // A name code page 932 cannot hold could not be reached again.
        if (!FromNativePathExact(nativeName, name))
            continue;
        const std::string path = folder + "/" + name;
        if (listed.folder) {
            ScanFolder(path, found, visited);
            continue;
        }
        if (GetFileExtension(name) != "plugin")
            continue;
        std::string why;
        CPluginBase* record = ReadPluginFile(m_macros, &hostInfo, path, *m_messages, &why);
        if (!record) {
            unusablePluginFiles.push_back({path, why});
            continue;
        }
        if (FindDiscovered(record->guid)) {
            delete record;
            continue;
        }
        found.push_back(record);
        discoveredPlugins.push_back(record);
    }
}

CPluginBase* CPluginManager::FindKernelPluginOf(CPluginBase* cpu) {
    if (!cpu || !cpu->ToCpuPlugin())
        return nullptr;
    // A file discovery has read already is not loaded and started again to
    // learn what it answered then. Sameness as the file system's own test
    // has it (std::filesystem::equivalent): both there, each a file or a
    // folder, one device and inode; the wanted file's status is taken once
    // for all the records, not once for each.
    struct stat wanted {};
    if (::stat(ToNativePath(cpu->kernelPluginFile).c_str(), &wanted) == 0 && IsFileOrFolder(wanted)) {
        for (CPluginBase* record : discoveredPlugins) {
            struct stat other {};
            if (::stat(ToNativePath(record->pluginFile).c_str(), &other) == 0 && IsFileOrFolder(other) &&
                other.st_dev == wanted.st_dev && other.st_ino == wanted.st_ino)
                return record;
        }
    }
    std::string why;
    CPluginBase* record = ReadPluginFile(m_macros, &hostInfo, cpu->kernelPluginFile, *m_messages, &why);
    if (!record) {
        unusablePluginFiles.push_back({cpu->kernelPluginFile, why});
        return nullptr;
    }
    if (CPluginBase* known = FindDiscovered(record->guid)) {
        delete record;
        return known;
    }
    discoveredPlugins.push_back(record);
    return record;
}

bool CPluginManager::LoadPlugin(CPluginBase* record) {
    if (!record)
        return false;
    for (CPluginBase* loaded : loadedPlugins) {
        if (loaded->guid == record->guid)
            return false;
    }
    loadedPlugins.push_back(record);
    record->SetMessageSink(*m_messages);
    return record->Load(record->dllFile);
}

void CPluginManager::UnloadPlugin(CPluginBase* record) {
    if (!record)
        return;
    for (auto it = loadedPlugins.begin(); it != loadedPlugins.end(); ++it) {
        if ((*it)->guid != record->guid)
            continue;
        if ((*it)->IsBound()) {
            (*it)->Unload();
            loadedPlugins.erase(it);
        }
        return;
    }
}

void CPluginManager::UnloadAll() {
    for (CPluginBase* record : loadedPlugins)
        record->Unload();
    loadedPlugins.clear();
}

std::vector<CPluginBase*> CPluginManager::BoundPlugins() const {
    std::vector<CPluginBase*> bound;
    // Asked at every relayed query: one allocation, not one per doubling.
    bound.reserve(loadedPlugins.size());
    for (CPluginBase* record : loadedPlugins) {
        if (record->IsBound() && record->GetTable())
            bound.push_back(record);
    }
    return bound;
}

CPluginManager::BoundSnapshot::BoundSnapshot(const CPluginManager& plugins) {
    const auto bound = [](const CPluginBase* record) { return record->IsBound() && record->GetTable(); };
    for (CPluginBase* record : plugins.loadedPlugins) {
        if (!bound(record))
            continue;
        if (m_count == kInPlace) {
            m_more = plugins.BoundPlugins();
            m_records = m_more.data();
            m_count = m_more.size();
            return;
        }
        m_inPlace[m_count++] = record;
    }
}

void CPluginManager::StartAll(const ZoltpChipInfo* chip) {
    for (CPluginBase* record : BoundPlugins())
        record->Start(&hostInfo, chip);
}

void CPluginManager::NewProjectAll(const char* initialProjectFile) {
    for (CPluginBase* record : BoundPlugins()) {
        if (record->GetTable()->NewProject)
            record->GetTable()->NewProject(initialProjectFile);
    }
}

void CPluginManager::BroadcastRequest(unsigned code, WPARAM wParam, LPARAM lParam) {
    for (CPluginBase* record : BoundPlugins()) {
        if (record->GetTable()->HandleRequest)
            record->GetTable()->HandleRequest(code, wParam, lParam);
    }
}

int CPluginManager::BackupSourceAll(const char* outputDir, const char* backupExtension) {
    for (CPluginBase* record : BoundPlugins()) {
        CZoltpPluginFunctions* table = record->GetTable();
        if (!table->GetApiLevel || static_cast<unsigned>(table->GetApiLevel()) < 110u)
            continue;
        if (table->BackupSource)
            table->BackupSource(outputDir, backupExtension);
    }
    return 0;
}

void CPluginManager::DeleteAll() {
    // A loaded record is about to go: nothing may point at it afterwards.
    loadedPlugins.clear();
    for (CPluginBase* record : discoveredPlugins)
        delete record;
    discoveredPlugins.clear();
    CDynamicLibBase::FreeResidentLibraries();
}

std::unique_ptr<std::vector<CZoltMemUsageList::Item>> CPluginManager::GetMemoryUsage() {
    auto list = std::make_unique<std::vector<CZoltMemUsageList::Item>>();
    for (CPluginBase* record : BoundPlugins()) {
        CZoltpPluginFunctions* table = record->GetTable();
        if (!table->HandleRequest)
            continue;
        int count = 0;
        // A negative count read as unsigned would ask billions of items on every status-bar update.
        if (table->HandleRequest(REQ_GET_MEM_USAGE_COUNT, 0, reinterpret_cast<LPARAM>(&count)) == 0 ||
            count <= 0)
            continue;
        for (unsigned index = 0; index < static_cast<unsigned>(count); ++index) {
            ZoltpMemUsageInfo info{nullptr, 0};
            if (table->HandleRequest(REQ_GET_MEM_USAGE_ITEM, index, reinterpret_cast<LPARAM>(&info)) == 0)
                continue;
            // An item answered without a name names nothing.
            if (!info.name)
                continue;
            const std::string name = info.name;
            const bool known =
                std::any_of(list->begin(), list->end(),
                            [&name](const CZoltMemUsageList::Item& item) { return item.name == name; });
            if (!known)
                list->emplace_back(name, static_cast<uint32_t>(info.size));
        }
    }
    return list;
}
