#pragma once

// The dialog templates of the fifteen object list pages: a label with a line
// behind it, the list, and the add, up, down and delete buttons on its right.
// Data only, made in either language from one layout.

#include "PluginFramework/Gui/ZoltpPageResources.h"

#include <vector>

// The pages' templates, in page order.
enum KernelStdListPageId : UINT {
    IDD_LIST_TASK = 109,
    IDD_LIST_SEMAPHORE = 1052,
    IDD_LIST_EVENTFLAG = 1054,
    IDD_LIST_DATAQUEUE = 1056,
    IDD_LIST_MAILBOX = 1058,
    IDD_LIST_MUTEX = 1060,
    IDD_LIST_MESSAGEBUFFER = 1062,
    IDD_LIST_RENDEZVOUS = 1064,
    IDD_LIST_FIXEDMEMPOOL = 1066,
    IDD_LIST_VARIABLEMEMPOOL = 1068,
    IDD_LIST_CYCLICHANDLER = 1070,
    IDD_LIST_ALARMHANDLER = 1072,
    IDD_LIST_INTHANDLER = 1074,
    IDD_LIST_ISR = 1076,
    IDD_LIST_DEV = 1080,
};

enum KernelStdListControlId : int {
    IDC_LIST_OBJECTS = 1023,
    IDC_LIST_ADD = 1024,
    IDC_LIST_UP = 1025,
    IDC_LIST_DOWN = 1026,
    IDC_LIST_DELETE = 1027,
    IDC_LIST_SEPARATOR = 1039,
};

constexpr int kKernelStdListPageCount = 15;

// The fifteen templates in page order, in one language: 1041 (the plug-in's
// own) or 1033. The layout is the same in both.
const ZoltpPageResources& KernelStdListPageResourcesFor(LANGID language);
