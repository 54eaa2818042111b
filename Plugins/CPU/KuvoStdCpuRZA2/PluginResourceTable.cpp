#include "Plugins/CPU/KuvoStdCpuRZA2/PluginResourceTable.h"

#include "Plugins/CPU/KuvoStdCpuRZA2/UI/RZAPageResources.h"

#include "PluginFramework/ZoltpModuleResource.h"
#include "PluginFramework/ZoltpResourceTable.h"

namespace {

const Platform::ResourceTable kTable = [] {
    Platform::ResourceTable table = ZoltpBuiltInTable({
        {IDS_RZA_PLUGIN_FILE_ERROR, "Error: File %s\nMessage: %s"},
        {IDS_RZA_SUCCESS, "成功"},
        {IDS_RZA_FAILURE, "失敗"},
        {IDS_RZA_DEVICE_ID_EMPTY, "デバイスIDが空白です。"},
        {IDS_RZA_FLOW_LEVELS, "受信バッファサイズ > XOFF送信レベル > XON送信レベル になっていません。"},
        {IDS_RZA_IPL_RANGE, "割込みレベルは%d - %dの範囲内でかつ%d刻みで設定してください。"},
        {IDS_RZA_CHIP_NOT_LISTED,
         "チップ \"%s\" がチップカタログにありません。チップのファイルは生成されません。"},
        {IDS_RZA_CHIP_DESCRIPTION_UNREADABLE,
         "チップ \"%s\" の定義ファイル \"%s\" を読み込めません。チップのファイルは生成されません。"},
        {IDS_RZA_SECTION_KEPT,
         "%s\nそのため CPU の設定ページはありません。CPU の設定は、読み込んだまま変えずに保存されます。"},
    });
    // The pages' templates and texts, a block of their own.
    RZAAddPageResources(table);
    return table;
}();

} // namespace

const Platform::ResourceTable& PluginResourceTable() {
    return kTable;
}

HMODULE RegisterPluginResources() {
    return ZoltpRegisterModuleResources(&kTable, "KuvoStdCpuRZA2");
}
