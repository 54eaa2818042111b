#include "LirraStdResourceTable.h"

#include "Platform/Gui/Resources.h"
#include "PluginFramework/ZoltpModuleResource.h"

namespace {

const Platform::ResourceTable kTable = [] {
    Platform::ResourceTable table;
    table.language = 1041;
    table.strings = {
        {IDS_LIRRA_FWD_GLOBAL_IF_MISSING, "ネットワークインタフェース削除によって転送機能で選択しているグロー"
                                          "バルインタフェースのデータが存在しません。（%s）"},
        {IDS_LIRRA_FWD_ROUTE_IF_MISSING, "ネットワークインタフェース削除によって転送機能で登録しているルーテ"
                                         "ィングテーブルのインタフェースのデータが存在しません。（%s）"},
        {IDS_LIRRA_SSL_VERSION_RANGE, "使用するSSLバージョンと切断対象とするSSLバージョンの範囲が不正です。"},
        {IDS_LIRRA_FILE_NODE_MISSING, "エラー: ファイル \"%s\" に %s 要素がありません。"},
    };
    return table;
}();

} // namespace

const Platform::ResourceTable& LirraStdResourceTable() {
    return kTable;
}

HMODULE LirraStdRegisterResources() {
    return ZoltpRegisterModuleResources(&kTable, "LirraStd");
}
