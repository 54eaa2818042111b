#include "Plugins/CPU/KuvoStdCpuRZA2/PluginResourceTable.h"

#include "PluginFramework/ZoltpModuleResource.h"

#include "Platform/Gui/Resources.h"

namespace {

const Platform::ResourceTable kTable = [] {
    Platform::ResourceTable table;
    table.language = 1041;
    table.strings = {
        {IDS_RZA_PLUGIN_FILE_ERROR, "Error: File %s\nMessage: %s"},
        {IDS_RZA_SUCCESS, "成功"},
        {IDS_RZA_FAILURE, "失敗"},
    };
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
