#pragma once

// What the host's test programs share to reach the loaded (tiny) plug-ins.

#include "Configurator/PluginManager.h"
#include "PluginFramework/ZoltpPluginApi.h"

// The first loaded plug-in of a kind (1 kernel, 2 CPU, 4 middleware), or null.
inline CPluginBase* LoadedPlugin(const CPluginManager& plugins, int kind) {
    for (CPluginBase* record : plugins.loadedPlugins) {
        if ((kind == 1 && record->ToKernelPlugin()) || (kind == 2 && record->ToCpuPlugin()) ||
            (kind == 4 && record->ToMiddlePlugin()))
            return record;
    }
    return nullptr;
}

// Sets an integer parameter of a loaded tiny plug-in, as a page would.
inline bool SetLoadedPluginParam(const CPluginManager& plugins, int kind, const char* key, int value) {
    ZoltpParamRequest request{key, ZOLTP_VALUE_INT, 0, ZOLTP_MODE_SET, &value, nullptr};
    CPluginBase* record = LoadedPlugin(plugins, kind);
    return record &&
           record->GetTable()->HandleRequest(REQ_GET_PARAM, kind, reinterpret_cast<LPARAM>(&request));
}
