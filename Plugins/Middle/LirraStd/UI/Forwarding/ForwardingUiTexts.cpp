/*
 * Supplies the wording of the forwarding page and its two dialogs as one table of text IDs, each
 * with a Japanese and an English text. The view and the dialogs name their labels, column heads
 * and messages by these IDs alone, so a new ID used there needs its entry here.
 */
#include "Plugins/Middle/LirraStd/UI/Forwarding/ForwardingIds.h"

#include "PluginFramework/Gui/ZoltpPageResources.h"

void ForwardingAddUiTexts(Platform::ResourceTable& table) {
    // Static, so the list is built on the first call and kept for later ones. The port labels of
    // the filter dialog say that 0 means none, which agrees with the "0" the dialog stores for a
    // port left empty; change both together. The column heads for the same ports have IDs of their
    // own and leave that hint out.
    static const std::vector<ZoltpTextPair> kTexts = {
        {IDS_LIRRA_PAGE_FORWARDING, "転送機能", "Forwarding"},
        {IDS_FWD_EMPTY_FIELD, "未入力項目が存在します。", "A field is empty."},
        {IDS_FWD_BAD_ADDRESS, "無効なIPアドレスの指定です。", "The IP address is not valid."},
        {IDS_FWD_GLOBAL_ROUTE, "対象はグローバルインタフェースと紐付いているため削除できません。",
         "The route belongs to the global interface and cannot be deleted."},
        {IDS_FWD_DUPLICATE_FILTER,
         "プロトコル、受信ポートまたはICMPタイプが重複しているレコードが既に存在しています。",
         "A filter with the same protocol and receive port, or the same ICMP type, exists already."},
        {IDS_FWD_USE, "IPv4パケットの転送を行う", "Forward IPv4 packets"},
        {IDS_FWD_GROUP_ROUTES, "ルーティングテーブルの設定", "Routing table"},
        {IDS_FWD_ADD, "追加", "Add"},
        {IDS_FWD_DELETE, "削除", "Delete"},
        {IDS_FWD_GROUP_NAT, "アドレス変換", "Address translation"},
        {IDS_FWD_NAT, "アドレス変換を行う", "Translate addresses"},
        {IDS_FWD_SESSION_WATCH, "TCPのセッション監視を行う", "Watch TCP sessions"},
        {IDS_FWD_GLOBAL_INTERFACE, "グローバルインタフェースの選択", "Global interface"},
        {IDS_FWD_NAT_TABLE, "アドレス変換テーブル", "Translation table"},
        {IDS_FWD_ENTRIES, "件", "entries"},
        {IDS_FWD_LIFETIME_TCP, "ライフタイム TCP", "Lifetime TCP"},
        {IDS_FWD_LIFETIME_UDP, "UDP", "UDP"},
        {IDS_FWD_LIFETIME_ICMP, "ICMP", "ICMP"},
        {IDS_FWD_SECONDS, "秒", "s"},
        {IDS_FWD_FILTER_TABLE, "最大件数", "Most filters"},
        {IDS_FWD_FILTERS, "グローバルアドレスフィルタ", "Global address filter"},
        {IDS_FWD_COL_DESTINATION, "宛先アドレス", "Destination"},
        {IDS_FWD_COL_MASK, "サブネットマスク", "Subnet mask"},
        {IDS_FWD_COL_GATEWAY, "ゲートウェイ", "Gateway"},
        {IDS_FWD_COL_INTERFACE, "インタフェース", "Interface"},
        {IDS_FWD_COL_PROTOCOL, "プロトコル", "Protocol"},
        {IDS_FWD_COL_RECEIVE_PORT, "受信ポート", "Receive port"},
        {IDS_FWD_COL_ICMP_TYPE, "タイプ（ICMP）", "Type (ICMP)"},
        {IDS_FWD_COL_FORWARD_ADDRESS, "転送先アドレス", "Forward to"},
        {IDS_FWD_COL_FORWARD_PORT, "転送先ポート", "Forward port"},
        {IDS_FWD_ROUTE_CAPTION, "Forwarding RTE", "Forwarding RTE"},
        {IDS_FWD_FILTER_CAPTION, "Forwarding FLT", "Forwarding FLT"},
        {IDS_FWD_GROUP_FILTER, "グローバルアドレスフィルタの設定", "Global address filter"},
        {IDS_FWD_RECEIVE_PORT, "受信ポート(未設定=0)", "Receive port (none = 0)"},
        {IDS_FWD_FORWARD_PORT, "転送先ポート(未設定=0)", "Forward port (none = 0)"},
    };
    // Hands over the whole list on each call; the table itself belongs to the caller.
    ZoltpAddTexts(table, kTexts);
}
