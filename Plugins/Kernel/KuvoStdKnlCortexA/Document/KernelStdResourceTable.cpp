#include "Plugins/Kernel/KuvoStdKnlCortexA/Model/KernelStdResourceTable.h"

#include "PluginFramework/ZoltpModuleResource.h"
#include "PluginFramework/ZoltpResourceTable.h"

namespace {

// The texts and templates in Japanese, with the pictures compiled into the library.
const Platform::ResourceTable kTable = [] {
    Platform::ResourceTable table = KernelStdTableIn(1041);
    table.images = Platform::KuvoEmbeddedBitmaps();
    table.icons = Platform::KuvoEmbeddedIcons();
    return table;
}();

} // namespace

const Platform::ResourceTable& KernelStdResourceTable() {
    return kTable;
}

HMODULE KernelStdRegisterResources() {
    return ZoltpRegisterModuleResources(&kTable, "KuvoStdKnlCortexA");
}
