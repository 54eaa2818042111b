#include "Configurator/DynamicLib.h"

#include "Common/NativePath.h"
#include "Common/PathUtils.h"
#include "Platform/FileCache.h"
#include "Platform/MessageBox.h"
#include "Platform/Module.h"
#include "Platform/WindowSystemHooks.h"

#include <map>

namespace {

// The file PluginLibraryToLoad names, with its stamp where the choice took
// it anyway (the status that tells it is there): the binding keeps the
// library file as it was, and needs no second look at it for that.
struct LibraryChoice {
    std::string file;
    bool stamped = false;
    Platform::FileStamp stamp;
};

LibraryChoice ChooseLibrary(const std::string& path) {
    LibraryChoice choice;
    choice.file = path;
    // With the window system in the process the full library costs nothing
    // more; without it, its twin without windows keeps the toolkit out.
    if (Platform::IsWindowSystemLoaded() || path.empty())
        return choice;
    // The library the plug-in file names must be there all the same: an
    // installation without it is damaged, and the run says so.
    const std::string stem = RemoveFileExtension(path);
    const std::string twin = stem + ZOLTP_NO_WINDOWS_SUFFIX + path.substr(stem.size());
    Platform::FileStamp full;
    if (!Platform::GetFileStamp(ToNativePath(path), full))
        return choice;
    Platform::FileStamp other;
    if (!twin.empty() && Platform::GetFileStamp(ToNativePath(twin), other)) {
        choice.file = twin;
        choice.stamp = other;
    } else {
        choice.stamp = full;
    }
    choice.stamped = true;
    return choice;
}

} // namespace

std::string PluginLibraryToLoad(const std::string& path) {
    return ChooseLibrary(path).file;
}

namespace {

// Libraries a record let go of, kept bound until a record of the same path
// binds again: discovery binds every plug-in once and a project binds the
// same ones again, and binding (relocating a large library) is most of a
// plug-in's start. Each is the library file as it was when bound: one
// replaced on disk since is let go and bound anew.
struct Resident {
    HMODULE handle = nullptr;
    Platform::FileStamp stamp;
};

std::map<std::string, Resident>& Residents() {
    static std::map<std::string, Resident> residents;
    return residents;
}

// The kept handle of the library at path when it is still the file on disk
// (its stamp now, when the caller has it, else looked up); the caller owns
// it. Null when none is kept.
HMODULE TakeResident(const std::string& path, const Platform::FileStamp* stampNow) {
    auto& residents = Residents();
    const auto found = residents.find(path);
    if (found == residents.end())
        return nullptr;
    const Resident kept = found->second;
    residents.erase(found);
    Platform::FileStamp now;
    if (stampNow ? *stampNow == kept.stamp
                 : Platform::GetFileStamp(ToNativePath(path), now) && now == kept.stamp)
        return kept.handle;
    FreeLibrary(kept.handle);
    return nullptr;
}

// Kept with the stamp of the file as it was bound, when the binding took it.
void KeepResident(const std::string& path, HMODULE handle, const Platform::FileStamp* stampBound) {
    Resident kept;
    auto& residents = Residents();
    if (stampBound && !path.empty())
        kept.stamp = *stampBound;
    if (path.empty() || (!stampBound && !Platform::GetFileStamp(ToNativePath(path), kept.stamp)) ||
        residents.count(path)) {
        FreeLibrary(handle); // a second binding of a kept library only counts down
        return;
    }
    kept.handle = handle;
    residents[path] = kept;
}

} // namespace

void CDynamicLibBase::FreeResidentLibraries() {
    auto& residents = Residents();
    for (const auto& entry : residents)
        FreeLibrary(entry.second.handle);
    residents.clear();
}

CDynamicLibBase::CDynamicLibBase(const char* apiName)
    : m_apiName(apiName), m_binding(std::make_unique<Binding>()) {}

CDynamicLibBase::~CDynamicLibBase() {
    Release();
}

void CDynamicLibBase::Release() {
    if (m_binding && m_binding->handle) {
        CallFinish();
        KeepResident(m_binding->libraryFile, m_binding->handle,
                     m_binding->libraryStamped ? &m_binding->libraryStamp : nullptr);
        m_binding->handle = nullptr;
    }
}

bool CDynamicLibBase::Load(const std::string& path) {
    if (path.empty())
        return false;
    Binding& b = *m_binding;
    if (b.handle)
        return true;
    b.dllPath = path;
    b.loadError.clear();
    LibraryChoice choice = ChooseLibrary(path);
    b.libraryFile = std::move(choice.file);
    b.libraryStamped = choice.stamped;
    b.libraryStamp = choice.stamp;
    b.handle = TakeResident(b.libraryFile, choice.stamped ? &choice.stamp : nullptr);
    if (!b.handle)
        b.handle = LoadLibrary(b.libraryFile);
    if (!b.handle) {
        const std::string reason = Platform::GetLastModuleError();
        b.loadError = "\"" + b.dllPath + "\": " + (reason.empty() ? std::string("cannot be loaded") : reason);
        if (!reason.empty())
            Messages().Report(b.loadError, MB_ICONERROR);
        return false;
    }
    b.start = reinterpret_cast<ZoltpStartPluginFn>(GetProcAddress(b.handle, ZOLTP_EXPORT_START));
    b.finish = reinterpret_cast<ZoltpFinishPluginFn>(GetProcAddress(b.handle, ZOLTP_EXPORT_FINISH));
    b.tableEntry = reinterpret_cast<ZoltpGetPluginApiFn>(GetProcAddress(b.handle, GetApiName()));
    if (b.tableEntry) {
        b.table = b.tableEntry();
        return true;
    }
    b.loadError = std::string(GetApiName()) + " is not found : " + b.dllPath;
    Messages().Report(b.loadError, MB_ICONERROR);
    FreeLibrary(b.handle);
    b.handle = nullptr;
    b.start = nullptr;
    b.finish = nullptr;
    return false;
}

void CDynamicLibBase::Unload() {
    Release();
}

int CDynamicLibBase::CallStart(const void* first, const void* second, const void* third) {
    if (!m_binding->handle || !m_binding->start)
        return -1;
    return m_binding->start(static_cast<const ZoltpHostInfo*>(first),
                            static_cast<const ZoltpChipInfo*>(second), static_cast<const char*>(third));
}

void CDynamicLibBase::CallFinish() {
    if (m_binding->handle && m_binding->finish)
        m_binding->finish();
}

bool CDynamicLib<CZoltpPluginFunctions>::Load(const std::string& path) {
    if (!CDynamicLibBase::Load(path))
        return false;
    m_table = GetBinding().table;
    return true;
}
