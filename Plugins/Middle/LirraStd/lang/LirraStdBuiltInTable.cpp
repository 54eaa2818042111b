// The TCP/IP plug-in's built-in table, in Japanese: the model's texts and
// the windows'. Its English language library is assembled the same way.

#include "Plugins/Middle/LirraStd/Model/LirraStdResourceTable.h"

#include "Plugins/Middle/LirraStd/UI/LirraUiTexts.h"

#include "PluginFramework/ZoltpModuleResource.h"
#include "PluginFramework/ZoltpResourceTable.h"

const Platform::ResourceTable& LirraStdResourceTable() {
    static const Platform::ResourceTable kTable = [] {
        Platform::ResourceTable table = LirraStdModelTexts();
        LirraAddUiTexts(table);
        return table;
    }();
    return kTable;
}

HMODULE LirraStdRegisterResources() {
    return ZoltpRegisterModuleResources(&LirraStdResourceTable(), "LirraStd");
}
