#include "Plugins/Middle/LirraStd/UI/LirraUiTexts.h"

#include "Plugins/Middle/LirraStd/UI/Apps/ServerAppsUiTexts.h"
#include "Plugins/Middle/LirraStd/UI/AddressQuery/AddressQueryIds.h"
#include "Plugins/Middle/LirraStd/UI/Forwarding/ForwardingIds.h"
#include "Plugins/Middle/LirraStd/UI/Interface/InterfaceUiIds.h"
#include "Plugins/Middle/LirraStd/UI/LirraUiIds.h"
#include "Plugins/Middle/LirraStd/UI/Ssl/SslIds.h"

#include "PluginFramework/Gui/ZoltpPageResources.h"

void LirraAddAppsUiTexts(Platform::ResourceTable& table); // UI/Apps/AppsUiTexts.cpp

void LirraAddUiTexts(Platform::ResourceTable& table) {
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
        {IDS_LIRRA_NETBUF_CNT, "ネットワークバッファ数", "Network buffers"},
        {IDS_LIRRA_ARPMAX, "ARPキャッシュ", "ARP cache entries"},
        {IDS_LIRRA_IPRMAX, "受信フラグメントパケット", "Received fragment packets"},
        {IDS_LIRRA_MGRMAX, "マルチキャスト参加グループ", "Multicast groups to join"},
        {IDS_LIRRA_STS_UPD_RES, "ネットワーク情報の更新間隔(ミリ秒)",
         "Network information update interval (ms)"},
        {IDS_LIRRA_IP4_TTL, "TTL", "TTL"},
        {IDS_LIRRA_IP4_TOS, "TOS", "TOS"},
        {IDS_LIRRA_IP4_IPR_TMO, "IPフラグメントパケット待ち時間(秒)", "Wait for IP fragments (s)"},
        {IDS_LIRRA_IGNORE_CHECKSUM, "受信パケットのチェックサムを無視する",
         "Ignore the checksum of received packets"},
        {IDS_LIRRA_AUTORESET_TCP, "IPアドレスが変更された場合にTCPを自動的にリセットする",
         "Reset TCP when the IP address changes"},
        {IDS_LIRRA_ROUTING, "ルーティング設定...", "Routing..."},
        {IDS_LIRRA_ARP_RET_CNT, "リトライ回数", "Retries"},
        {IDS_LIRRA_ARP_RET_TMO, "リトライタイムアウト(秒)", "Retry time-out (s)"},
        {IDS_LIRRA_ARP_CLR_TMO, "キャッシュ有効期間(分)", "Cache entry lifetime (min)"},
        {IDS_LIRRA_STATIC_MAC, "静的MACアドレス設定...", "Static MAC addresses..."},
        {IDS_LIRRA_TCP_CON_TMO, "SYNタイムアウト(秒)", "SYN time-out (s)"},
        {IDS_LIRRA_TCP_SND_TMO, "再送タイムアウト(秒)", "Retransmission time-out (s)"},
        {IDS_LIRRA_TCP_CLS_TMO, "切断タイムアウト(秒)", "Disconnection time-out (s)"},
        {IDS_LIRRA_KEEP_ALIVE, "Keep Aliveの送信", "Keep-alive probes"},
        {IDS_LIRRA_TCP_KPA_CNT, "通知回数", "Probes"},
        {IDS_LIRRA_KEEP_ALIVE_NOTE, "(通知回数が0の場合は送信しません)", "(with 0 probes none is sent)"},
        {IDS_LIRRA_TCP_KPA_TMO, "起動時間(秒)", "Idle time before probing (s)"},
        {IDS_LIRRA_TCP_KPA_INT, "通知間隔(秒)", "Probe interval (s)"},
        {IDS_LIRRA_TCP_ROSQ_MAX, "シーケンス保障キュー数", "Reorder queue entries"},
        {IDS_LIRRA_PKT_RCV_QUE, "受信キューサイズ", "Receive queue size"},
        {IDS_LIRRA_PKT_UNREACH, "未使用ポート宛てのパケット受信時にICMP(Port unreachable)を送信する",
         "Send ICMP (port unreachable) for packets to unused ports"},
        {IDS_LIRRA_DST_CACHE, "終端キャッシュ", "Destination cache"},
        {IDS_LIRRA_NEIGH_CACHE, "近隣キャッシュ", "Neighbour cache"},
        {IDS_LIRRA_PRFX_LST, "プレフィックスリスト", "Prefix list"},
        {IDS_LIRRA_RTR_LST, "デフォルトルータリスト", "Default router list"},
        {IDS_LIRRA_PMTU_CACHE, "パスMTUキャッシュ", "Path MTU cache"},
    };
    ZoltpAddTexts(table, kTexts);
    InterfaceAddUiTexts(table);
    SslAddUiTexts(table);
    AddressQueryAddUiTexts(table);
    ForwardingAddUiTexts(table);
    LirraAddAppsUiTexts(table);
    ServerAppsAddUiTexts(table);
}
