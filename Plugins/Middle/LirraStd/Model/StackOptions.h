#pragma once

#include <boost/property_tree/ptree.hpp>

#include <cstdint>
#include <string>

// The stack's basic tuning values. A set is kept in a parameter file (root
// `LirraParams`) or below the project's `General`, each value at the path
// "<group>.<key>" of its field.
#define LIRRA_STACK_OPTIONS(F)                                                                               \
    F(INT, Basic, CFG_LIRRA_NETBUF_CNT, 4, 8)                                                                \
    F(INT, Basic, CFG_LIRRA_ARPMAX, 8, 8)                                                                    \
    F(INT, Basic, CFG_LIRRA_IPRMAX, 2, 2)                                                                    \
    F(INT, Basic, CFG_LIRRA_MGRMAX, 8, 8)                                                                    \
    F(INT, Basic, CFG_LIRRA_STS_UPD_RES, 2000, 2000)                                                         \
    F(INT, IP, CFG_LIRRA_IP4_TTL, 64, 64)                                                                    \
    F(INT, IP, CFG_LIRRA_IP4_TOS, 0, 0)                                                                      \
    F(INT, IP, CFG_LIRRA_IP4_IPR_TMO, 10, 10)                                                                \
    F(BOOL, IP, CFG_LIRRA_IP4_IGNORE_CHECKSUM, false, false)                                                 \
    F(BOOL, IP, CFG_LIRRA_IP4_AUTORESET_TCP, false, false)                                                   \
    F(INT, ARP, CFG_LIRRA_ARP_RET_CNT, 3, 3)                                                                 \
    F(INT, ARP, CFG_LIRRA_ARP_RET_TMO, 1, 1)                                                                 \
    F(INT, ARP, CFG_LIRRA_ARP_CLR_TMO, 20, 20)                                                               \
    F(INT, TCP, CFG_LIRRA_TCP_CON_TMO, 75, 75)                                                               \
    F(INT, TCP, CFG_LIRRA_TCP_SND_TMO, 64, 64)                                                               \
    F(INT, TCP, CFG_LIRRA_TCP_CLS_TMO, 75, 75)                                                               \
    F(BOOL, TCP, CFG_LIRRA_TCP_IGNORE_CHECKSUM, false, false)                                                \
    F(INT, TCP, CFG_LIRRA_TCP_KPA_CNT, 0, 0)                                                                 \
    F(INT, TCP, CFG_LIRRA_TCP_KPA_TMO, 7200, 7200)                                                           \
    F(INT, TCP, CFG_LIRRA_TCP_KPA_INT, 1, 1)                                                                 \
    F(INT, TCP, CFG_LIRRA_TCP_ROSQ_MAX, 6, 6)                                                                \
    F(INT, UDP, CFG_LIRRA_PKT_RCV_QUE, 1, 1)                                                                 \
    F(BOOL, UDP, CFG_LIRRA_UDP_IGNORE_CHECKSUM, false, false)                                                \
    F(BOOL, UDP, CFG_LIRRA_PKT_UNREACH, false, false)                                                        \
    F(INT, IPv6, CFG_LIRRA_DST_CACHE, 5, 5)                                                                  \
    F(INT, IPv6, CFG_LIRRA_NEIGH_CACHE, 5, 5)                                                                \
    F(INT, IPv6, CFG_LIRRA_PRFX_LST, 5, 5)                                                                   \
    F(INT, IPv6, CFG_LIRRA_RTR_LST, 2, 2)                                                                    \
    F(INT, IPv6, CFG_LIRRA_PMTU_CACHE, 5, 5)

#define LIRRA_STACK_OPTION_TYPE_INT int32_t
#define LIRRA_STACK_OPTION_TYPE_BOOL bool
#define LIRRA_STACK_OPTION_MEMBER(type, group, key, builtIn, whenMissing)                                    \
    LIRRA_STACK_OPTION_TYPE_##type key = builtIn;

// Fields named by their keys, with the built-in defaults. A plain value.
struct StackOptions {
    LIRRA_STACK_OPTIONS(LIRRA_STACK_OPTION_MEMBER)

    bool operator==(const StackOptions& other) const;
    bool operator!=(const StackOptions& other) const { return !(*this == other); }
};

// Every field from the set's node; a missing or malformed value gives the
// reader's default (the network buffers read as 8, not the built-in 4).
void ReadStackParams(const boost::property_tree::ptree& node, StackOptions& options);
// Appends the six groups with their keys in record order.
void WriteStackParams(boost::property_tree::ptree& node, const StackOptions& options);
// Reads a parameter file; false, with the set unchanged and the cause when
// asked, when it cannot be read or has no `LirraParams` root. No message box:
// the document tells of the file when the project needs it.
bool LoadStackParamFile(StackOptions& options, const std::string& path, std::string* cause = nullptr);
