#include "Configurator/DynamicLib.h"

#include "Platform/MessageBox.h"
#include "Platform/Module.h"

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
    b.handle = LoadLibrary(path);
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
