#pragma once

// A plug-in library bound as the host binds it: loaded, its three exports
// resolved, its function table asked for. Unloaded with the binding.

#include "PluginFramework/ZoltpPluginApi.h"

#include "Platform/Module.h"

#include <string>

struct CPluginBinding {
    HMODULE module = nullptr;
    ZoltpGetPluginApiFn getApi = nullptr;
    ZoltpStartPluginFn start = nullptr;
    ZoltpFinishPluginFn finish = nullptr;
    CZoltpPluginFunctions* table = nullptr;
    std::string error;

    CPluginBinding() = default;
    explicit CPluginBinding(const std::string& path) { Bind(path); }
    CPluginBinding(const CPluginBinding&) = delete;
    CPluginBinding& operator=(const CPluginBinding&) = delete;
    ~CPluginBinding() { Unbind(); }

    // False, with the reason in error when the library cannot be loaded, when an export is missing.
    bool Bind(const std::string& path) {
        module = LoadLibrary(path);
        if (!module) {
            error = Platform::GetLastModuleError();
            return false;
        }
        getApi = reinterpret_cast<ZoltpGetPluginApiFn>(GetProcAddress(module, ZOLTP_EXPORT_GET_API));
        start = reinterpret_cast<ZoltpStartPluginFn>(GetProcAddress(module, ZOLTP_EXPORT_START));
        finish = reinterpret_cast<ZoltpFinishPluginFn>(GetProcAddress(module, ZOLTP_EXPORT_FINISH));
        table = getApi ? getApi() : nullptr;
        return getApi && start && finish && table;
    }

    void Unbind() {
        if (module)
            FreeLibrary(module);
        module = nullptr;
        table = nullptr;
    }
};
