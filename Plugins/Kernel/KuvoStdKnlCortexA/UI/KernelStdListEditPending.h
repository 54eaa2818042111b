#pragma once

// Stands in for the kernel's edit dialogs until they are part of the
// plug-in: the same call a list page makes to run the kind's dialog on an
// object. Answers false (the user cancelled) and leaves the object as it is.

#include "PluginFramework/ZoltKernelObjects.h"

class CKernelStdDocument;
class CWnd;

#define KERNEL_STD_EDIT_OBJECT(Class)                                                                        \
    bool KernelStdEditObject(CKernelStdDocument* document, CWnd* parent, Kernel::Standard::Class& object,    \
                             bool isNew = false);
KERNEL_STD_EDIT_OBJECT(CZoltTask)
KERNEL_STD_EDIT_OBJECT(CZoltSemaphore)
KERNEL_STD_EDIT_OBJECT(CZoltEventFlag)
KERNEL_STD_EDIT_OBJECT(CZoltDataQueue)
KERNEL_STD_EDIT_OBJECT(CZoltMailbox)
KERNEL_STD_EDIT_OBJECT(CZoltMutex)
KERNEL_STD_EDIT_OBJECT(CZoltMessageBuffer)
KERNEL_STD_EDIT_OBJECT(CZoltRendezvous)
KERNEL_STD_EDIT_OBJECT(CZoltFixedMemPool)
KERNEL_STD_EDIT_OBJECT(CZoltVariableMemPool)
KERNEL_STD_EDIT_OBJECT(CZoltCyclicHandler)
KERNEL_STD_EDIT_OBJECT(CZoltAlarmHandler)
KERNEL_STD_EDIT_OBJECT(CZoltIntHandler)
KERNEL_STD_EDIT_OBJECT(CZoltIsr)
KERNEL_STD_EDIT_OBJECT(CZoltDev)
#undef KERNEL_STD_EDIT_OBJECT
