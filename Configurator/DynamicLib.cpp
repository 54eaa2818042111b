#include "Configurator/DynamicLib.h"

#include "Common/PathUtils.h"
#include "Platform/MessageBox.h"
#include "Platform/Module.h"
#include "Platform/WindowSystemHooks.h"

std::string PluginLibraryToLoad(const std::string& path) {
    // With the window system in the process the full library costs nothing
    // more; without it, its twin without windows keeps the toolkit out.
    if (Platform::IsWindowSystemLoaded())
        return path;
    // The library the plug-in file names must be there all the same: an
    // installation without it is damaged, and the run says so.
    const std::string stem = RemoveFileExtension(path);
    const std::string twin = stem + ZOLTP_NO_WINDOWS_SUFFIX + path.substr(stem.size());
    return FileExists(path) && FileExists(twin) ? twin : path;
}

CDynamicLibBase::CDynamicLibBase() : m_binding(std::make_unique<Binding>()) {}

CDynamicLibBase::~CDynamicLibBase() {
    Release();
}

void CDynamicLibBase::Release() {
    if (m_binding && m_binding->handle) {
        CallFinish();
        FreeLibrary(m_binding->handle);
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
    b.handle = LoadLibrary(PluginLibraryToLoad(path));
    if (!b.handle) {
        const std::string reason = Platform::GetLastModuleError();
        b.loadError = "\"" + b.dllPath + "\": " + (reason.empty() ? std::string("cannot be loaded") : reason);
        if (!reason.empty())
            MessageBox(nullptr, b.loadError.c_str(), nullptr, MB_ICONERROR);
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
    MessageBox(nullptr, b.loadError.c_str(), nullptr, MB_ICONERROR);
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
