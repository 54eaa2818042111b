#pragma once

// The numbers of the stack's windows: templates, controls and the texts of
// the string table they show (beside the plug-in's own, LirraStdResourceTable.h).

#include "Platform/Types.h"

// Texts of the windows.
enum LirraUiStringId : UINT {
    // Captions of the navigation tree.
    IDS_LIRRA_PAGE_GENERAL = 7003,
    // Messages.
    IDS_LIRRA_STACK_OFF_QUESTION = 7026,
    IDS_LIRRA_CUSTOMIZE_NOTICE = 7027,
    IDS_LIRRA_CUSTOMIZE_TIP = 7032,
    // The general view.
    IDS_LIRRA_USE = 8000,
    IDS_LIRRA_CORE,
    IDS_LIRRA_INIT_TASK,
    IDS_LIRRA_EASY_MODE,
    IDS_LIRRA_CUSTOMIZE,
    IDS_LIRRA_RESET,
    // The stack option pages: captions, then their rows.
    IDS_LIRRA_OPT_BASIC = 8010,
    IDS_LIRRA_OPT_IP,
    IDS_LIRRA_OPT_ARP,
    IDS_LIRRA_OPT_TCP,
    IDS_LIRRA_OPT_UDP,
    IDS_LIRRA_OPT_IPV6,
    // Rows of the pages beside the options.
    IDS_LIRRA_ROUTING = 8035,
    IDS_LIRRA_STATIC_MAC = 8043,
    IDS_LIRRA_KEEP_ALIVE = 8053,
    IDS_LIRRA_KEEP_ALIVE_NOTE = 8055,
    // The options' labels: this plus the option's position in the option
    // table (LirraOptionLabel), one per option.
    IDS_LIRRA_OPTION_LABEL = 8060,
};

// Templates.
enum LirraUiTemplateId : UINT {
    IDD_LIRRA_GENERAL = 101,
    IDD_LIRRA_OPT_BASIC = 111,
    IDD_LIRRA_OPT_IPV6 = 112,
    IDD_LIRRA_OPT_IP = 113,
    IDD_LIRRA_OPT_ARP = 114,
    IDD_LIRRA_OPT_TCP = 115,
    IDD_LIRRA_OPT_UDP = 116,
};

// Controls of the general view.
enum LirraGeneralControlId : int {
    IDC_LIRRA_USE = 7004,
    IDC_LIRRA_INIT_TASK = 7005,
    IDC_LIRRA_RESET = 7046,
    IDC_LIRRA_EASY_MODE = 7063,
    IDC_LIRRA_CUSTOMIZE = 7064,
    IDC_LIRRA_SHEET_FRAME = 7065,
    IDC_LIRRA_CORE = 7087,
    IDC_LIRRA_CORE_LABEL = 7088,
};

// Controls of the stack option pages (each page its own window).
enum LirraOptionControlId : int {
    // Basic; the IPv6 page's numbers start at 7014 too.
    IDC_OPT_NETBUF_CNT = 7006,
    IDC_OPT_NETBUF_CNT_SPIN,
    IDC_OPT_ARPMAX,
    IDC_OPT_ARPMAX_SPIN,
    IDC_OPT_IPRMAX,
    IDC_OPT_IPRMAX_SPIN,
    IDC_OPT_MGRMAX,
    IDC_OPT_MGRMAX_SPIN,
    IDC_OPT_STS_UPD_RES,
    IDC_OPT_STS_UPD_RES_SPIN,
    // IPv6.
    IDC_OPT_DST_CACHE = 7014,
    IDC_OPT_DST_CACHE_SPIN,
    IDC_OPT_NEIGH_CACHE,
    IDC_OPT_NEIGH_CACHE_SPIN,
    IDC_OPT_PRFX_LST,
    IDC_OPT_PRFX_LST_SPIN,
    IDC_OPT_RTR_LST,
    IDC_OPT_RTR_LST_SPIN,
    IDC_OPT_PMTU_CACHE,
    IDC_OPT_PMTU_CACHE_SPIN,
    // IP.
    IDC_OPT_IP4_TTL = 7039,
    IDC_OPT_IP4_TTL_SPIN,
    IDC_OPT_IP4_TOS,
    IDC_OPT_IP4_TOS_SPIN,
    IDC_OPT_IP4_IPR_TMO,
    IDC_OPT_IP4_IPR_TMO_SPIN,
    IDC_OPT_ROUTING = 7046,
    // ARP.
    IDC_OPT_ARP_RET_CNT = 7047,
    IDC_OPT_ARP_RET_CNT_SPIN,
    IDC_OPT_ARP_RET_TMO,
    IDC_OPT_ARP_RET_TMO_SPIN,
    IDC_OPT_ARP_CLR_TMO,
    IDC_OPT_ARP_CLR_TMO_SPIN,
    IDC_OPT_STATIC_MAC = 7053,
    // TCP.
    IDC_OPT_TCP_CON_TMO = 7054,
    IDC_OPT_TCP_CON_TMO_SPIN,
    IDC_OPT_TCP_SND_TMO,
    IDC_OPT_TCP_SND_TMO_SPIN,
    IDC_OPT_TCP_CLS_TMO,
    IDC_OPT_TCP_CLS_TMO_SPIN,
    IDC_OPT_IGNORE_CHECKSUM = 7060, // IP, TCP and UDP
    IDC_OPT_TCP_KPA_CNT = 7061,     // TCP
    IDC_OPT_AUTORESET_TCP = 7061,   // IP
    IDC_OPT_TCP_KPA_CNT_SPIN = 7062,
    IDC_OPT_TCP_KPA_TMO,
    IDC_OPT_TCP_KPA_TMO_SPIN,
    IDC_OPT_TCP_KPA_INT,
    IDC_OPT_TCP_KPA_INT_SPIN,
    IDC_OPT_TCP_ROSQ_MAX = 7067, // TCP
    IDC_OPT_PKT_RCV_QUE = 7067,  // UDP
    IDC_OPT_TCP_ROSQ_MAX_SPIN = 7068,
    IDC_OPT_PKT_RCV_QUE_SPIN = 7068,
    IDC_OPT_PKT_UNREACH = 7070,
    IDC_OPT_TCP_ROSQ_MAX_LABEL = 7327,
};
