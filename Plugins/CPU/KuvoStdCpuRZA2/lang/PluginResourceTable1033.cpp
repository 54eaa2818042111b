// The RZ/A2 plug-in's English language library: KuvoStdCpuRZA2.1033.so.

#include "Plugins/CPU/KuvoStdCpuRZA2/PluginResourceTable.h"

#include "Platform/Gui/Resources.h"

namespace {

const Platform::ResourceTable kEnglish = [] {
    Platform::ResourceTable table;
    table.language = 1033;
    table.strings = {
        {IDS_RZA_PLUGIN_FILE_ERROR, "Error: File %s\nMessage: %s"},
        {IDS_RZA_SUCCESS, "Success"},
        {IDS_RZA_FAILURE, "Failure"},
    };
    return table;
}();

} // namespace

extern "C" __attribute__((visibility("default"))) const Platform::ResourceTable* KuvoResourceTable() {
    return &kEnglish;
}
