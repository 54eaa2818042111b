/*
 * Fills a resource table with the texts of the stack's windows in that table's language.
 * LirraAddUiTexts adds the fixed pairs, then one label for each stack option, and then passes the
 * same table on to the functions of the interface, SSL, address query, forwarding and application
 * windows. The option labels get their ids from LirraOptionLabel, which OptionRow uses too, so a
 * row and its text meet at the same number.
 */
#include "Plugins/Middle/LirraStd/UI/LirraUiTexts.h"

#include "Plugins/Middle/LirraStd/UI/AddressQuery/AddressQueryIds.h"
#include "Plugins/Middle/LirraStd/UI/Apps/ServerAppsUiTexts.h"
#include "Plugins/Middle/LirraStd/UI/Forwarding/ForwardingIds.h"
#include "Plugins/Middle/LirraStd/UI/Interface/InterfaceUiIds.h"
#include "Plugins/Middle/LirraStd/UI/LirraUiIds.h"
#include "Plugins/Middle/LirraStd/UI/Ssl/SslIds.h"

#include "PluginFramework/Gui/ZoltpPageResources.h"

// Declared by hand, so it must be kept equal to the definition; a different parameter list would
// show only when linking.
void LirraAddAppsUiTexts(Platform::ResourceTable& table); // UI/Apps/AppsUiTexts.cpp

void LirraAddUiTexts(Platform::ResourceTable& table) {
    // Built at the first call and kept for later ones, as tables of both languages read the same
    // pairs: id, Japanese, English.
    static const std::vector<ZoltpTextPair> kTexts = {
        {IDS_LIRRA_PAGE_GENERAL, "Lirra全般", "Lirra General"},
        {IDS_LIRRA_STACK_OFF_QUESTION, "ネットワークに関する設定は全てクリアされますが、よろしいですか？",
         "All network settings will be cleared. Do you want to continue?"},
        {IDS_LIRRA_CUSTOMIZE_NOTICE,
         "このパラメータの変更はネットワークのパフォーマンスとメモリ使用量に影響を与えます。\r\n"
         "設定を変更される場合はマニュアルを参照し、慎重に行ってください。",
         "Changing these parameters affects the network's performance and memory usage.\r\n"
         "Read the manual before you change them, and change them with care."},
        {IDS_LIRRA_CUSTOMIZE_TIP,
         "簡単設定を使用せず直接パラメータをカスタマイズする場合は\r\n"
         "このチェックボックスをONにして設定してください。",
         "To set the parameters yourself instead of taking an easy setting,\r\n"
         "check this box."},
        {IDS_LIRRA_USE, "Lirraを使用する", "Use Lirra"},
        {IDS_LIRRA_CORE, "Lirraを実行するコア", "Core that runs Lirra"},
        {IDS_LIRRA_INIT_TASK, "Lirraを起動するタスク", "Task that starts Lirra"},
        {IDS_LIRRA_EASY_MODE, "おまかせ簡単設定", "Easy setting"},
        {IDS_LIRRA_CUSTOMIZE, "詳細設定する", "Customize"},
        {IDS_LIRRA_RESET, "初期設定に戻す", "Restore defaults"},
        {IDS_LIRRA_OPT_BASIC, "基本設定", "Basic"},
        {IDS_LIRRA_OPT_IP, "IP設定", "IP"},
        {IDS_LIRRA_OPT_ARP, "ARP設定", "ARP"},
        {IDS_LIRRA_OPT_TCP, "TCP設定", "TCP"},
        {IDS_LIRRA_OPT_UDP, "UDP設定", "UDP"},
        {IDS_LIRRA_OPT_IPV6, "IPv6設定", "IPv6"},
        {IDS_LIRRA_ROUTING, "ルーティング設定...", "Routing..."},
        {IDS_LIRRA_STATIC_MAC, "静的MACアドレス設定...", "Static MAC addresses..."},
        {IDS_LIRRA_KEEP_ALIVE, "Keep Aliveの送信", "Keep-alive probes"},
        {IDS_LIRRA_KEEP_ALIVE_NOTE, "(通知回数が0の場合は送信しません)", "(with 0 probes none is sent)"},
    };
    ZoltpAddTexts(table, kTexts);
    // The id follows from the entry's place in the table: the first label is 8060, the third 8062,
    // so moving an entry renumbers the labels after it. Only language 1033 takes the English
    // label; any other value gets the Japanese one.
    for (const StackOptionEntry& entry : kStackOptionEntries)
        table.strings.push_back(
            {LirraOptionLabel(entry), table.language == 1033 ? entry.label.english : entry.label.japanese});
    InterfaceAddUiTexts(table);
    SslAddUiTexts(table);
    AddressQueryAddUiTexts(table);
    ForwardingAddUiTexts(table);
    LirraAddAppsUiTexts(table);
    ServerAppsAddUiTexts(table);
}
