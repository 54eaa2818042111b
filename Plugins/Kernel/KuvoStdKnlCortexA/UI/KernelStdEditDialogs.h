#pragma once

// The edit dialog of every kernel object kind, and what a list page calls to
// run one: KernelStdEditObject.

#include "Plugins/Kernel/KuvoStdKnlCortexA/UI/KernelStdObjectEdit.h"

#define KERNEL_STD_EDIT_DIALOG(Class, Object)                                                                \
    class Class : public CKernelStdObjectEdit<Kernel::Standard::Object> {                                    \
    public:                                                                                                  \
        explicit Class(CKernelStdDocument* document, CWnd* parent = nullptr);                                \
    };

KERNEL_STD_EDIT_DIALOG(CKernelStdTaskEdit, CZoltTask)
KERNEL_STD_EDIT_DIALOG(CKernelStdSemEdit, CZoltSemaphore)
KERNEL_STD_EDIT_DIALOG(CKernelStdFlgEdit, CZoltEventFlag)
KERNEL_STD_EDIT_DIALOG(CKernelStdDtqEdit, CZoltDataQueue)
// The maximum message priority is there only for TA_MPRI, the ceiling
// priority only for TA_CEILING, and of a fixed-size pool's block size the
// chosen one of its size in bytes and its expression (both are saved): the
// entries of those fields name what enables them.
KERNEL_STD_EDIT_DIALOG(CKernelStdMbxEdit, CZoltMailbox)
KERNEL_STD_EDIT_DIALOG(CKernelStdMtxEdit, CZoltMutex)
KERNEL_STD_EDIT_DIALOG(CKernelStdMpfEdit, CZoltFixedMemPool)
KERNEL_STD_EDIT_DIALOG(CKernelStdMbfEdit, CZoltMessageBuffer)
KERNEL_STD_EDIT_DIALOG(CKernelStdPorEdit, CZoltRendezvous)
KERNEL_STD_EDIT_DIALOG(CKernelStdMplEdit, CZoltVariableMemPool)
KERNEL_STD_EDIT_DIALOG(CKernelStdCycEdit, CZoltCyclicHandler)
KERNEL_STD_EDIT_DIALOG(CKernelStdAlmEdit, CZoltAlarmHandler)
KERNEL_STD_EDIT_DIALOG(CKernelStdDevEdit, CZoltDev)
#undef KERNEL_STD_EDIT_DIALOG

// The interrupt dialogs take the ranges of the number and the level from
// the CPU plug-in, anew at every use, and check the number on OK: the dialog
// stays open, with a warning, while the number is taken.
class CKernelStdInhEdit : public CKernelStdObjectEdit<Kernel::Standard::CZoltIntHandler> {
public:
    // isNew: the dialog adds an object (the number must be free); otherwise
    // it edits the object it was given, which may keep its number.
    CKernelStdInhEdit(CKernelStdDocument* document, bool isNew, CWnd* parent = nullptr);
    // The object as it came in, for the check of an edited number.
    Kernel::Standard::CZoltIntHandler& Initial() { return m_initial; }
    void OnOK() override;

private:
    bool m_isNew;
    Kernel::Standard::CZoltIntHandler m_initial;
};

class CKernelStdIsrEdit : public CKernelStdObjectEdit<Kernel::Standard::CZoltIsr> {
public:
    // New or not, an ISR may share its number with other ISRs.
    CKernelStdIsrEdit(CKernelStdDocument* document, CWnd* parent = nullptr);
    Kernel::Standard::CZoltIsr& Initial() { return m_initial; }
    void OnOK() override;

private:
    Kernel::Standard::CZoltIsr m_initial;
};

// Runs the kind's dialog on a copy of object (isNew: the object is being
// added); true, with object the edited copy, when the user chose OK; false,
// object unchanged, otherwise. The plug-in's resources are switched in for
// the dialog's time.
bool KernelStdEditObject(CKernelStdDocument* document, CWnd* parent, Kernel::Standard::CZoltTask& object,
                         bool isNew = false);
bool KernelStdEditObject(CKernelStdDocument* document, CWnd* parent, Kernel::Standard::CZoltSemaphore& object,
                         bool isNew = false);
bool KernelStdEditObject(CKernelStdDocument* document, CWnd* parent, Kernel::Standard::CZoltEventFlag& object,
                         bool isNew = false);
bool KernelStdEditObject(CKernelStdDocument* document, CWnd* parent, Kernel::Standard::CZoltDataQueue& object,
                         bool isNew = false);
bool KernelStdEditObject(CKernelStdDocument* document, CWnd* parent, Kernel::Standard::CZoltMailbox& object,
                         bool isNew = false);
bool KernelStdEditObject(CKernelStdDocument* document, CWnd* parent, Kernel::Standard::CZoltMutex& object,
                         bool isNew = false);
bool KernelStdEditObject(CKernelStdDocument* document, CWnd* parent,
                         Kernel::Standard::CZoltMessageBuffer& object, bool isNew = false);
bool KernelStdEditObject(CKernelStdDocument* document, CWnd* parent,
                         Kernel::Standard::CZoltRendezvous& object, bool isNew = false);
bool KernelStdEditObject(CKernelStdDocument* document, CWnd* parent,
                         Kernel::Standard::CZoltFixedMemPool& object, bool isNew = false);
bool KernelStdEditObject(CKernelStdDocument* document, CWnd* parent,
                         Kernel::Standard::CZoltVariableMemPool& object, bool isNew = false);
bool KernelStdEditObject(CKernelStdDocument* document, CWnd* parent,
                         Kernel::Standard::CZoltCyclicHandler& object, bool isNew = false);
bool KernelStdEditObject(CKernelStdDocument* document, CWnd* parent,
                         Kernel::Standard::CZoltAlarmHandler& object, bool isNew = false);
bool KernelStdEditObject(CKernelStdDocument* document, CWnd* parent,
                         Kernel::Standard::CZoltIntHandler& object, bool isNew = false);
bool KernelStdEditObject(CKernelStdDocument* document, CWnd* parent, Kernel::Standard::CZoltIsr& object,
                         bool isNew = false);
bool KernelStdEditObject(CKernelStdDocument* document, CWnd* parent, Kernel::Standard::CZoltDev& object,
                         bool isNew = false);
