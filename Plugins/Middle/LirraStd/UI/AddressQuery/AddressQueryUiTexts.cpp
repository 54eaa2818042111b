/*
 * Holds the texts of the IP address query view in one table and adds them to a resource table
 * through ZoltpAddTexts. Each entry pairs a string id with its Japanese and its English text; the
 * view loads them by id and ArpFillText fills the placeholders.
 */
#include "Plugins/Middle/LirraStd/UI/AddressQuery/AddressQueryIds.h"

#include "PluginFramework/Gui/ZoltpPageResources.h"

void AddressQueryAddUiTexts(Platform::ResourceTable& table) {
    // Built on the first call and kept for later ones. Both languages of an entry need the same
    // placeholders in the same order, because ArpFillText hands out values by position:
    // IDS_ARP_TARGET takes a name, six MAC bytes, the MTU and the speed, nine values in all.
    static const std::vector<ZoltpTextPair> kTexts = {
        {IDS_LIRRA_PAGE_ADDRESS_QUERY, "IPアドレス取得", "IP address query"},
        {IDS_ARP_NOTICE,
         "ターゲットと通信します。\r\nターゲットとPCがLANケーブルで正しく接続しているか、ターゲット側のプログ"
         "ラムが"
         "実装されているか確認してください。",
         "The PC now talks to the target.\r\nMake sure that the target and the PC are connected by a LAN "
         "cable and "
         "that the target runs the program that answers."},
        {IDS_ARP_ASKING, "%s のIPアドレスを取得...", "Asking for the IP address of %s..."},
        {IDS_ARP_FAILED, "IPアドレスの取得に失敗しました。", "No IP address was obtained."},
        {IDS_ARP_FOUND, "IPアドレスは %s", "The IP address is %s"},
        {IDS_ARP_TABLE_SIZE,
         "IPアドレステーブル情報取得に必要なサイズ計算に失敗しました。 (エラーコード：0x%08X)",
         "The size of the IP address table could not be found. (error code: 0x%08X)"},
        {IDS_ARP_TABLE_MEMORY,
         "IPアドレステーブル情報取得に必要な領域確保に失敗しました。 (エラーコード：0x%08X)",
         "No memory for the IP address table. (error code: 0x%08X)"},
        {IDS_ARP_TABLE_READ, "IPアドレステーブル情報取得に失敗しました。 (エラーコード：0x%08X)",
         "The IP address table could not be read. (error code: 0x%08X)"},
        {IDS_ARP_TARGET, "TargetIF:%s MAC:%02X-%02X-%02X-%02X-%02X-%02X MTU:%d IF/SPEED:%d bps",
         "TargetIF:%s MAC:%02X-%02X-%02X-%02X-%02X-%02X MTU:%d IF/SPEED:%d bps"},
        {IDS_ARP_INTRO,
         "DHCPが指定されたインタフェースのIPアドレスが確認できます。\nIDをチェックしてアドレス取得ボタンをク"
         "リックして"
         "ください。",
         "The IP address of an interface that takes it by DHCP can be asked for.\nCheck its ID, then click "
         "\"Get address\"."},
        {IDS_ARP_COL_ID, "ID", "ID"},
        {IDS_ARP_COL_DEVICE, "デバイスタイプ", "Device type"},
        {IDS_ARP_COL_MAC, "MACアドレス", "MAC address"},
        {IDS_ARP_COL_ADDRESS, "IPv4アドレス", "IPv4 address"},
        {IDS_ARP_QUERY, "アドレス取得", "Get address"},
    };
    // Both languages are handed over; this function does not choose between them.
    ZoltpAddTexts(table, kTexts);
}
