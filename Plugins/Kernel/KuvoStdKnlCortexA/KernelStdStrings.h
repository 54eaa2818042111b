#pragma once

#include <string>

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
    IDS_PAGE_DEV = 1132,
    IDS_MEM_SYSTEM = 1136,
    IDS_MEM_STACK = 1137,
    IDS_MEM_MEMPOOL = 1138,
};

// The text of a string id in code page 932; empty for an id the table lacks.
std::string KernelStdLoadString(unsigned id);
