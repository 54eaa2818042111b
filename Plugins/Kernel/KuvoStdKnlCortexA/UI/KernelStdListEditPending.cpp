/*
 * Gives every kernel object kind a KernelStdEditObject that opens no dialog and reports a
 * cancelled edit.
 */
#include "UI/KernelStdListEditPending.h"

// The parameters have no names because none is read.
#define KERNEL_STD_EDIT_OBJECT(Class)                                                                        \
    bool KernelStdEditObject(CKernelStdDocument*, CWnd*, Kernel::Standard::Class&, bool) {                   \
        return false;                                                                                        \
    }
// These functions have the same signatures as those in KernelStdEditDialogs.cpp, so a program can
// link only one of the two files.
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
