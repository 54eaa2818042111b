#pragma once

// The kernel plug-in's resources: a table of its own (Japanese) built into the
// library, replaced by a language library "KuvoStdKnlCortexA.<LANGID>.so"
// beside it. Texts are loaded by id inside a module-resource guard.

#include "Platform/Types.h"

namespace Platform {
struct ResourceTable;
} // namespace Platform

// The plug-in's icon and the page tree's images (17 of 16 x 16 pixels) are
// CKuvoStdKnlBase::kIconResourceId and kBitmapResourceId.

// String ids of the kernel plug-in's own texts.
enum KernelStdStringId : unsigned {
    IDS_KERNEL_PLUGIN_NAME = 1004,
    IDS_PAGE_KERNEL = 1005,
    IDS_PAGE_TASK = 1006,
    IDS_PAGE_SEMAPHORE = 1007,
    IDS_PAGE_EVENTFLAG = 1008,
    IDS_PAGE_DATAQUEUE = 1009,
    IDS_PAGE_MAILBOX = 1010,
    IDS_PAGE_MUTEX = 1011,
    IDS_PAGE_MESSAGEBUFFER = 1012,
    IDS_PAGE_RENDEZVOUS = 1013,
    IDS_PAGE_FIXEDMEMPOOL = 1014,
    IDS_PAGE_VARIABLEMEMPOOL = 1015,
    IDS_PAGE_CYCLICHANDLER = 1016,
    IDS_PAGE_ALARMHANDLER = 1017,
    IDS_PAGE_INTHANDLER = 1019,
    IDS_PAGE_ISR = 1020,
    IDS_PLUGIN_FILE_ERROR = 1021,
    // The interrupt-number checks of the interrupt handler and ISR dialogs.
    IDS_INTNO_USED_BY_INH = 1023,
    IDS_INTNO_USED_BY_ISR = 1025,
    IDS_GENERATE_SUCCESS = 1027,
    IDS_GENERATE_FAILURE = 1028,
    IDS_CHECK_CYCTIM_BELOW_TICK = 1047,
    IDS_INTNO_USED = 1126,
    IDS_PAGE_DEV = 1132,
    IDS_MEM_SYSTEM = 1136,
    IDS_MEM_STACK = 1137,
    IDS_MEM_MEMPOOL = 1138,
    // Validation messages, in the order of their ids.
    IDS_CHECK_TSKID_EMPTY = 1139,
    IDS_CHECK_TASK_EMPTY = 1140,
    IDS_CHECK_SEMID_EMPTY = 1141,
    IDS_CHECK_FLGID_EMPTY = 1142,
    IDS_CHECK_DTQID_EMPTY = 1143,
    IDS_CHECK_MBXID_EMPTY = 1144,
    IDS_CHECK_MTXID_EMPTY = 1145,
    IDS_CHECK_MBFID_EMPTY = 1146,
    IDS_CHECK_PORID_EMPTY = 1147,
    IDS_CHECK_MPFID_EMPTY = 1148,
    IDS_CHECK_MPFEXP_EMPTY = 1149,
    IDS_CHECK_MPLID_EMPTY = 1150,
    IDS_CHECK_CYCID_EMPTY = 1151,
    IDS_CHECK_CYCHDR_EMPTY = 1152,
    IDS_CHECK_ALMID_EMPTY = 1153,
    IDS_CHECK_ALMHDR_EMPTY = 1154,
    IDS_CHECK_OVRHDR_EMPTY = 1155,
    IDS_CHECK_INTHDR_EMPTY = 1156,
    IDS_CHECK_ISR_EMPTY = 1157,
    IDS_CHECK_ISEMCNT_OVER_MAXSEM = 1158,
    IDS_CHECK_ITSKPRI_OVER_MAX = 1159,
    IDS_CHECK_TSKID_COUNT = 1160,
    IDS_CHECK_SEMID_COUNT = 1161,
    IDS_CHECK_FLGID_COUNT = 1162,
    IDS_CHECK_DTQID_COUNT = 1163,
    IDS_CHECK_MBXID_COUNT = 1164,
    IDS_CHECK_MTXID_COUNT = 1165,
    IDS_CHECK_MBFID_COUNT = 1166,
    IDS_CHECK_PORID_COUNT = 1167,
    IDS_CHECK_MPFID_COUNT = 1168,
    IDS_CHECK_MPLID_COUNT = 1169,
    IDS_CHECK_CYCID_COUNT = 1170,
    IDS_CHECK_ALMID_COUNT = 1171,
    IDS_CHECK_ISRID_COUNT = 1172,
    IDS_CHECK_DEVID_COUNT = 1173,
};

// The built-in table.
const Platform::ResourceTable& KernelStdResourceTable();
// Makes it the library's module resources (once): the first step of a start.
HMODULE KernelStdRegisterResources();
