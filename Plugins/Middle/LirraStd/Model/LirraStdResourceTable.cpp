#include "LirraStdResourceTable.h"

#include "Platform/Gui/Resources.h"
#include "PluginFramework/ZoltpModuleResource.h"

namespace {

const Platform::ResourceTable kTable = [] {
    Platform::ResourceTable table;
    table.language = 1041;
    table.strings = {
        {IDS_LIRRA_PLUGIN_NAME, "TCP/IP"},
        {IDS_LIRRA_PLUGIN_FILE_ERROR, "Error: File %s\nMessage: %s"},
        {IDS_LIRRA_GENERATE_SUCCESS, "成功"},
        {IDS_LIRRA_GENERATE_FAILURE, "失敗"},
        {IDS_LIRRA_PPP_UART_INVALID, "%s に割り当てたUARTデバイスIDが無効です。( UARTデバイスID: %s )"},
        {IDS_LIRRA_PPP_UART_SHARED,
         "UARTデバイスIDを複数のPPPデバイスに割り当てることはできません。( UARTデバイスID: %s )"},
        {IDS_LIRRA_PPP_USER_EMPTY, "%s : ユーザー名が空白です。"},
        {IDS_LIRRA_PPP_PASSWORD_EMPTY, "%s : パスワードが空白です。"},
        {IDS_LIRRA_PPP_DIAL_EMPTY, "%s : ダイアルが空白です。"},
        {IDS_LIRRA_RAW_NEEDS_INTERFACE,
         "RAWソケットはインタフェース・Ethernetタイプの指定が必須です。( ソケットID: %s )"},
        {IDS_LIRRA_RAW_ONE_PER_DEVICE, "RAWソケットは1デバイス1ソケットで作成してください。( %s )"},
        {IDS_LIRRA_FWD_GLOBAL_IF_MISSING, "ネットワークインタフェース削除によって転送機能で選択しているグロー"
                                          "バルインタフェースのデータが存在しません。（%s）"},
        {IDS_LIRRA_FWD_ROUTE_IF_MISSING, "ネットワークインタフェース削除によって転送機能で登録しているルーテ"
                                         "ィングテーブルのインタフェースのデータが存在しません。（%s）"},
        {IDS_LIRRA_SSL_VERSION_RANGE, "使用するSSLバージョンと切断対象とするSSLバージョンの範囲が不正です。"},
        {IDS_LIRRA_FILE_NODE_MISSING, "エラー: ファイル \"%s\" に %s 要素がありません。"},
        {IDS_LIRRA_PROJECT_UNREADABLE,
         "エラー: プロジェクトファイル \"%s\" のTCP/IPの設定を読み込めません。"},
    };
    table.images = Platform::KuvoEmbeddedBitmaps();
    table.icons = Platform::KuvoEmbeddedIcons();
    return table;
}();

} // namespace

const Platform::ResourceTable& LirraStdResourceTable() {
    return kTable;
}

HMODULE LirraStdRegisterResources() {
    return ZoltpRegisterModuleResources(&kTable, "LirraStd");
}
