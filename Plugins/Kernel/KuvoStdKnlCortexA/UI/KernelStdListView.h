#pragma once

// The object list pages of the kernel's navigation tree: one page per kernel
// object kind, its objects as rows, with add, edit (double click), delete,
// up and down, and copy and paste through the clipboard. Every command writes
// the kernel configuration at once; a page keeps nothing of its own, and its
// rows are rebuilt each time it is shown.

#include "PluginFramework/Gui/ZoltpFormView.h"
#include "PluginFramework/Gui/ZoltpRecordList.h"
#include "PluginFramework/ZoltKernelObjects.h"

#include "Platform/Gui/Controls.h"

#include <vector>

class CKernelStdDocument;

class CKernelStdListView : public GUI::CZoltpFormView {
public:
    explicit CKernelStdListView(UINT templateId);
    ~CKernelStdListView() override;

    // Columns once, rows every time.
    void OnInitialUpdate() override;
    void OnSize(UINT type, int cx, int cy) override;

    // Binds the controls of the template and builds the kind's columns.
    virtual void InitListControl();
    // Keeps the buttons 13 pixels inside the page's right edge, the list 11
    // pixels left of them and 13 above the page's bottom, and the line above
    // the list as long as the list, all inside the page's client area (never
    // under a scroll bar). Nothing for a size of 0.
    virtual void LayoutControls(int cx, int cy);

    static constexpr int kMinimumListWidth = GUI::ZoltpRecordListLayout().minimumListWidth;

    // A key pressed in the list: Ctrl+A, Ctrl+C, Ctrl+V (Delete is the
    // record list's: its delete button).
    virtual void OnListKeyDown(UINT key) = 0;

    CListCtrl& List() { return Records().List(); }
    bool IsInitialised() const { return m_initialised; }

protected:
    // The list of the kind's objects.
    virtual GUI::CZoltpRecordListBase& Records() = 0;
    // The kernel document: the page's own, else the plug-in's.
    CKernelStdDocument* KernelDocument() const;

    bool m_initialised = false;
};

// The page of one kind (T: one of KERNEL_STD_LIST_CLASSES).
template <class T> class CKernelStdObjectListView : public CKernelStdListView {
public:
    CKernelStdObjectListView();

    // One row per object of the kind's list, in list order.
    void LoadData() override;
    // Delete is disabled while the first selected object is another plug-in's.
    void UpdateControlStates() override;
    void OnListKeyDown(UINT key) override;

protected:
    GUI::CZoltpRecordListBase& Records() override { return m_records; }

private:
    std::vector<T>* Objects() const;
    void CopyToClipboard();
    void PasteFromClipboard();

    GUI::CZoltpRecordList<T> m_records;
};

class CKernelStdTaskView : public CKernelStdObjectListView<Kernel::Standard::CZoltTask> {};
class CKernelStdSemView : public CKernelStdObjectListView<Kernel::Standard::CZoltSemaphore> {};
class CKernelStdFlgView : public CKernelStdObjectListView<Kernel::Standard::CZoltEventFlag> {};
class CKernelStdDtqView : public CKernelStdObjectListView<Kernel::Standard::CZoltDataQueue> {};
class CKernelStdMbxView : public CKernelStdObjectListView<Kernel::Standard::CZoltMailbox> {};
class CKernelStdMtxView : public CKernelStdObjectListView<Kernel::Standard::CZoltMutex> {};
class CKernelStdMbfView : public CKernelStdObjectListView<Kernel::Standard::CZoltMessageBuffer> {};
class CKernelStdPorView : public CKernelStdObjectListView<Kernel::Standard::CZoltRendezvous> {};
class CKernelStdMpfView : public CKernelStdObjectListView<Kernel::Standard::CZoltFixedMemPool> {};
class CKernelStdMplView : public CKernelStdObjectListView<Kernel::Standard::CZoltVariableMemPool> {};
class CKernelStdCycView : public CKernelStdObjectListView<Kernel::Standard::CZoltCyclicHandler> {};
class CKernelStdAlmView : public CKernelStdObjectListView<Kernel::Standard::CZoltAlarmHandler> {};
class CKernelStdInhView : public CKernelStdObjectListView<Kernel::Standard::CZoltIntHandler> {};
class CKernelStdIsrView : public CKernelStdObjectListView<Kernel::Standard::CZoltIsr> {};
class CKernelStdDevView : public CKernelStdObjectListView<Kernel::Standard::CZoltDev> {};
