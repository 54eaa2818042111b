/*
 * Builds the plug-in's texts and page resources into one constant table during static
 * initialisation. The string entries go in first, then the pages' block is added to the same
 * object, and nothing changes it afterwards. Callers either read the table by reference or
 * register its address with the framework, so both work on the same object.
 */
#include "Plugins/CPU/KuvoStdCpuRZA2/PluginResourceTable.h"

#include "Plugins/CPU/KuvoStdCpuRZA2/UI/RZAPageResources.h"

#include "PluginFramework/ZoltpModuleResource.h"
#include "PluginFramework/ZoltpResourceTable.h"

namespace {

// A lambda run on the spot lets the table be filled in two steps and still be const. A reworded
// text must keep its placeholders in number and order, since callers pass the values by position:
// IDS_RZA_IPL_RANGE receives minimum, maximum and step.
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
         "チップ \"%s\" の定義ファイル \"%s\" を読み込めません (%s)。チップのファイルは生成されません。"},
        {IDS_RZA_DESCRIPTION_UNREADABLE,
         "定義ファイル \"%s\" を読み込めません (%s)。チップのファイルは生成されません。"},
        {IDS_RZA_NO_SETTINGS_ELEMENT, "Settings 要素がありません"},
        {IDS_RZA_OBJECT_DIFFERS, "%s には %s %s%s が必要ですが、カーネルにあるのは %s%s です。"},
        {IDS_RZA_OBJECT_MISSING, "%s には %s %s%s が必要ですが、カーネルにありません。"},
        {IDS_RZA_OBJECT_LEFT, "%s は使用していませんが、カーネルに %s %s が残っています。"},
        {IDS_RZA_SETTING_TIMER, "タイマチャネル%d"},
        {IDS_RZA_KIND_ISR, "ISR"},
        {IDS_RZA_KIND_TASK, "タスク"},
        {IDS_RZA_KIND_EVENT_FLAG, "イベントフラグ"},
        {IDS_RZA_KIND_MAILBOX, "メールボックス"},
        {IDS_RZA_KIND_DEVICE, "デバイス"},
        {IDS_RZA_FIELD_INTERRUPT, "割込み番号"},
        {IDS_RZA_FIELD_LEVEL, "割込みレベル"},
        {IDS_RZA_FIELD_ROUTINE, "関数"},
        {IDS_RZA_FIELD_EXINF, "拡張情報"},
        {IDS_RZA_FIELD_ATTRIBUTE, "属性"},
        {IDS_RZA_FIELD_PATTERN, "初期パターン"},
        {IDS_RZA_FIELD_MAXMPRI, "最大メッセージ優先度"},
        {IDS_RZA_FIELD_CONTROL_BLOCK, "制御ブロック"},
        {IDS_RZA_TOO_MANY_CHANNELS, "%s 要素が %s 個ありますが、チップのチャネルは %s 個です。"},
        {IDS_RZA_CONTROL_CHARACTER, "制御文字があります。"},
        {IDS_RZA_NO_SUCH_PIN, "チップにこの端子はありません。"},
        {IDS_RZA_DEVICE_OF_KERNEL, "%s のデバイスはカーネルでは %s です。"},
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

// Hands over a pointer, which stays valid because kTable has static storage. The name is the stem
// of the language libraries' file names, so the two must change together.
HMODULE RegisterPluginResources() {
    return ZoltpRegisterModuleResources(&kTable, "KuvoStdCpuRZA2");
}
