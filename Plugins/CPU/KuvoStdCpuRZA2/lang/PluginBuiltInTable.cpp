// The RZ/A2 plug-in's built-in table (Japanese), with the pictures compiled into the library.

#include "Plugins/CPU/KuvoStdCpuRZA2/Model/PluginResourceTable.h"

#include "PluginFramework/ZoltpModuleResource.h"
#include "PluginFramework/ZoltpResourceTable.h"

namespace {

// The texts and templates in Japanese, with the pictures compiled into the library.
const Platform::ResourceTable kTable = [] {
    Platform::ResourceTable table = PluginTableIn(1041);
    table.images = Platform::KuvoEmbeddedBitmaps();
    table.icons = Platform::KuvoEmbeddedIcons();
    return table;
}();

} // namespace

const Platform::ResourceTable& PluginResourceTable() {
    return kTable;
}

HMODULE RegisterPluginResources() {
    return ZoltpRegisterModuleResources(&kTable, "KuvoStdCpuRZA2");
}
