/*
 * Builds the host's resource table on first use and registers it once; both live in function-local
 * statics, so the registered address stays valid until exit.
 */
#include "Configurator/HostResources.h"

const Platform::ResourceTable& HostResourceTable() {
    static const Platform::ResourceTable table = [] {
        Platform::ResourceTable t;
        t.language = 1041;
        t.strings = HostMessageStrings();
        AddFrameResources(t);
        AddDialogResources(t);
        return t;
    }();
    return table;
}

HINSTANCE RegisterHostResources() {
    static const HINSTANCE module = Platform::RegisterResourceModule(&HostResourceTable(), "Configurator");
    return module;
}
