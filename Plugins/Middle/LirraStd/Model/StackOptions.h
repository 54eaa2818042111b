#pragma once

#include "PluginFramework/ZoltCRole.h"
#include "PluginFramework/ZoltSettingReading.h"

#include <boost/property_tree/ptree.hpp>

#include <cstdint>
#include <string>

// The stack's basic tuning values, each declared once here: its type, the
// group of a set it is kept in (a parameter file's root `LirraParams`, or the
// project's `General`), its key (the value's path is "<group>.<key>"), the
// field's built-in default, the reader's default when the value is missing,
// the control of the description's `General` sub-category of that group that
// gives its initial value and range, and the label its row shows
// ({Japanese, English}).
#define LIRRA_STACK_OPTIONS(F)                                                                               \
    F(INT, Basic, CFG_LIRRA_NETBUF_CNT, 4, 8, "IDC_ED_NETBUF_CNT",                                           \
      ("ネットワークバッファ数", "Network buffers"))                                                         \
    F(INT, Basic, CFG_LIRRA_ARPMAX, 8, 8, "IDC_ED_ARPMAX", ("ARPキャッシュ", "ARP cache entries"))           \
    F(INT, Basic, CFG_LIRRA_IPRMAX, 2, 2, "IDC_ED_IPRMAX",                                                   \
      ("受信フラグメントパケット", "Received fragment packets"))                                             \
    F(INT, Basic, CFG_LIRRA_MGRMAX, 8, 8, "IDC_ED_MGRMAX",                                                   \
      ("マルチキャスト参加グループ", "Multicast groups to join"))                                            \
    F(INT, Basic, CFG_LIRRA_STS_UPD_RES, 2000, 2000, "IDC_ED_STS_UPD_RES",                                   \
      ("ネットワーク情報の更新間隔(ミリ秒)", "Network information update interval (ms)"))                    \
    F(INT, IP, CFG_LIRRA_IP4_TTL, 64, 64, "IDC_ED_IP4_TTL", ("TTL", "TTL"))                                  \
    F(INT, IP, CFG_LIRRA_IP4_TOS, 0, 0, "IDC_ED_IP4_TOS", ("TOS", "TOS"))                                    \
    F(INT, IP, CFG_LIRRA_IP4_IPR_TMO, 10, 10, "IDC_ED_IP4_IPR_TMO",                                          \
      ("IPフラグメントパケット待ち時間(秒)", "Wait for IP fragments (s)"))                                   \
    F(BOOL, IP, CFG_LIRRA_IP4_IGNORE_CHECKSUM, false, false, "IDC_CHK_IGNORE_CHECKSUM",                      \
      LIRRA_IGNORE_CHECKSUM_LABEL)                                                                           \
    F(BOOL, IP, CFG_LIRRA_IP4_AUTORESET_TCP, false, false, "IDC_CHK_AUTORESET_TCP",                          \
      ("IPアドレスが変更された場合にTCPを自動的にリセットする", "Reset TCP when the IP address changes"))    \
    F(INT, ARP, CFG_LIRRA_ARP_RET_CNT, 3, 3, "IDC_ED_ARP_RET_CNT", ("リトライ回数", "Retries"))              \
    F(INT, ARP, CFG_LIRRA_ARP_RET_TMO, 1, 1, "IDC_ED_ARP_RET_TMO",                                           \
      ("リトライタイムアウト(秒)", "Retry time-out (s)"))                                                    \
    F(INT, ARP, CFG_LIRRA_ARP_CLR_TMO, 20, 20, "IDC_ED_ARP_CLR_TMO",                                         \
      ("キャッシュ有効期間(分)", "Cache entry lifetime (min)"))                                              \
    F(INT, TCP, CFG_LIRRA_TCP_CON_TMO, 75, 75, "IDC_ED_TCP_CON_TMO",                                         \
      ("SYNタイムアウト(秒)", "SYN time-out (s)"))                                                           \
    F(INT, TCP, CFG_LIRRA_TCP_SND_TMO, 64, 64, "IDC_ED_TCP_SND_TMO",                                         \
      ("再送タイムアウト(秒)", "Retransmission time-out (s)"))                                               \
    F(INT, TCP, CFG_LIRRA_TCP_CLS_TMO, 75, 75, "IDC_ED_TCP_CLS_TMO",                                         \
      ("切断タイムアウト(秒)", "Disconnection time-out (s)"))                                                \
    F(BOOL, TCP, CFG_LIRRA_TCP_IGNORE_CHECKSUM, false, false, "IDC_CHK_IGNORE_CHECKSUM",                     \
      LIRRA_IGNORE_CHECKSUM_LABEL)                                                                           \
    F(INT, TCP, CFG_LIRRA_TCP_KPA_CNT, 0, 0, "IDC_ED_TCP_KPA_CNT", ("通知回数", "Probes"))                   \
    F(INT, TCP, CFG_LIRRA_TCP_KPA_TMO, 7200, 7200, "IDC_ED_TCP_KPA_TMO",                                     \
      ("起動時間(秒)", "Idle time before probing (s)"))                                                      \
    F(INT, TCP, CFG_LIRRA_TCP_KPA_INT, 1, 1, "IDC_ED_TCP_KPA_INT", ("通知間隔(秒)", "Probe interval (s)"))   \
    F(INT, TCP, CFG_LIRRA_TCP_ROSQ_MAX, 6, 6, "IDC_ED_TCP_ROSQ_MAX",                                         \
      ("シーケンス保障キュー数", "Reorder queue entries"))                                                   \
    F(INT, UDP, CFG_LIRRA_PKT_RCV_QUE, 1, 1, "IDC_ED_PKT_RCV_QUE",                                           \
      ("受信キューサイズ", "Receive queue size"))                                                            \
    F(BOOL, UDP, CFG_LIRRA_UDP_IGNORE_CHECKSUM, false, false, "IDC_CHK_IGNORE_CHECKSUM",                     \
      LIRRA_IGNORE_CHECKSUM_LABEL)                                                                           \
    F(BOOL, UDP, CFG_LIRRA_PKT_UNREACH, false, false, "IDC_CHK_PKT_UNREACH",                                 \
      ("未使用ポート宛てのパケット受信時にICMP(Port unreachable)を送信する",                                 \
       "Send ICMP (port unreachable) for packets to unused ports"))                                          \
    F(INT, IPv6, CFG_LIRRA_DST_CACHE, 5, 5, "IDC_ED_DST_CACHE", ("終端キャッシュ", "Destination cache"))     \
    F(INT, IPv6, CFG_LIRRA_NEIGH_CACHE, 5, 5, "IDC_ED_NEIGH_CACHE", ("近隣キャッシュ", "Neighbour cache"))   \
    F(INT, IPv6, CFG_LIRRA_PRFX_LST, 5, 5, "IDC_ED_PRFX_LST", ("プレフィックスリスト", "Prefix list"))       \
    F(INT, IPv6, CFG_LIRRA_RTR_LST, 2, 2, "IDC_ED_RTR_LST",                                                  \
      ("デフォルトルータリスト", "Default router list"))                                                     \
    F(INT, IPv6, CFG_LIRRA_PMTU_CACHE, 5, 5, "IDC_ED_PMTU_CACHE", ("パスMTUキャッシュ", "Path MTU cache"))

// The one label of the IP, TCP and UDP groups' checksum boxes.
#define LIRRA_IGNORE_CHECKSUM_LABEL                                                                          \
    ("受信パケットのチェックサムを無視する", "Ignore the checksum of received packets")

#define LIRRA_STACK_OPTION_TYPE_INT int32_t
#define LIRRA_STACK_OPTION_TYPE_BOOL bool
#define LIRRA_STACK_OPTION_MEMBER(type, group, key, builtIn, whenMissing, control, label)                    \
    LIRRA_STACK_OPTION_TYPE_##type key = builtIn;

// Fields named by their keys, with the built-in defaults. A plain value.
struct StackOptions {
    LIRRA_STACK_OPTIONS(LIRRA_STACK_OPTION_MEMBER)

    bool operator==(const StackOptions& other) const;
    bool operator!=(const StackOptions& other) const { return !(*this == other); }
};

// A label in the plug-in's own Japanese and in English (UTF-8).
struct StackOptionLabel {
    const char* japanese;
    const char* english;
};

// One option as the table above declares it: a number (number set) or a
// flag (flag set), never both.
struct StackOptionEntry {
    const char* group;
    const char* key;
    const char* control;
    int32_t StackOptions::*number;
    bool StackOptions::*flag;
    int32_t whenMissing;
    StackOptionLabel label;

    // What the typed reading allows: the field's type.
    ZoltSettingLimits Limits() const {
        return number ? ZoltSettingLimits::Of<int32_t>() : ZoltSettingLimits::Of<bool>();
    }
    // What it becomes in lirra_cfg.h: a signed number, or a flag of 0 or 1.
    ZoltCRole Role() const { return number ? ZoltCRole::Integer(ZoltCType::kInt32) : ZoltCRole::Choice(); }
};

#define LIRRA_STACK_OPTION_UNPAREN(...) __VA_ARGS__
#define LIRRA_STACK_OPTION_FIELD_INT(key) &StackOptions::key, nullptr
#define LIRRA_STACK_OPTION_FIELD_BOOL(key) nullptr, &StackOptions::key
#define LIRRA_STACK_OPTION_ENTRY(type, group, key, builtIn, whenMissing, control, label)                     \
    StackOptionEntry{#group,                                                                                 \
                     #key,                                                                                   \
                     control,                                                                                \
                     LIRRA_STACK_OPTION_FIELD_##type(key),                                                   \
                     int32_t(whenMissing),                                                                   \
                     StackOptionLabel{LIRRA_STACK_OPTION_UNPAREN label}},

// Every option in record order. Header only, so that the language library
// takes the labels from here without linking the model.
inline constexpr StackOptionEntry kStackOptionEntries[] = {LIRRA_STACK_OPTIONS(LIRRA_STACK_OPTION_ENTRY)};
inline constexpr size_t kStackOptionCount = sizeof kStackOptionEntries / sizeof kStackOptionEntries[0];

// The entry of a field; null for a field of no entry.
const StackOptionEntry* FindStackOption(int32_t StackOptions::*field);
const StackOptionEntry* FindStackOption(bool StackOptions::*field);

// Every field from the set's node, by the typed reading of its entry; a
// missing or malformed value gives the entry's default when missing (the
// network buffers read as 8, not the built-in 4).
void ReadStackParams(const boost::property_tree::ptree& node, StackOptions& options);
// Appends the six groups with their keys in record order.
void WriteStackParams(boost::property_tree::ptree& node, const StackOptions& options);
// Reads a parameter file; false, with the set unchanged and the cause when
// asked, when it cannot be read or has no `LirraParams` root. No message box:
// the document tells of the file when the project needs it.
bool LoadStackParamFile(StackOptions& options, const std::string& path, std::string* cause = nullptr);
