#include "UI/KernelStdListView.h"

#include "KernelStdDocument.h"
#include "KernelStdResourceTable.h"
#include "UI/KernelStdClipboard.h"
#include "UI/KernelStdEditDialogs.h"
#include "UI/KernelStdListPageTemplates.h"
#include "UI/KernelStdListTexts.h"

#include "PluginFramework/ZoltpApp.h"
#include "PluginFramework/ZoltpModuleResource.h"

#include "Platform/Gui/Services.h"

#include <algorithm>
#include <cerrno>
#include <memory>
#include <type_traits>

using namespace Kernel;
using namespace Kernel::Standard;

// ---- the page

CKernelStdListView::CKernelStdListView(UINT templateId) : GUI::CZoltpFormView(templateId) {
    MapCommand(IDC_LIST_ADD, [this] { OnAdd(); });
    MapCommand(IDC_LIST_UP, [this] { OnMoveUp(); });
    MapCommand(IDC_LIST_DOWN, [this] { OnMoveDown(); });
    MapCommand(IDC_LIST_DELETE, [this] { OnDelete(); });
    // Double click is the only way to the edit command.
    MapNotify(NM_DBLCLK, IDC_LIST_OBJECTS, [this](NMHDR*, LRESULT* result) {
        if (m_list.GetSelectedCount() != 1)
            return;
        OnEdit();
        *result = 0;
    });
    MapNotify(LVN_ITEMCHANGED, IDC_LIST_OBJECTS, [this](NMHDR*, LRESULT* result) {
        UpdateControlStates();
        *result = 0;
    });
    MapNotify(LVN_KEYDOWN, IDC_LIST_OBJECTS, [this](NMHDR* header, LRESULT*) {
        OnListKeyDown(reinterpret_cast<NMLVKEYDOWN*>(header)->wVKey);
    });
}

CKernelStdListView::~CKernelStdListView() = default;

void CKernelStdListView::OnInitialUpdate() {
    GUI::CZoltpFormView::OnInitialUpdate();
    if (!GetSafeHwnd())
        return;
    if (!m_initialised) {
        InitListControl();
        KeepLayoutInside();
    }
    LoadData();
    CRect page;
    GetClientRect(&page);
    LayoutControls(page.Width(), page.Height());
}

void CKernelStdListView::OnSize(UINT type, int cx, int cy) {
    GUI::CZoltpFormView::OnSize(type, cx, cy);
    LayoutControls(cx, cy);
}

void CKernelStdListView::InitListControl() {
    m_separator.SubclassDlgItem(IDC_LIST_SEPARATOR, this);
    m_list.SubclassDlgItem(IDC_LIST_OBJECTS, this);
    m_add.SubclassDlgItem(IDC_LIST_ADD, this);
    // The templates without reorder buttons leave these two unbound.
    m_up.SubclassDlgItem(IDC_LIST_UP, this);
    m_down.SubclassDlgItem(IDC_LIST_DOWN, this);
    m_delete.SubclassDlgItem(IDC_LIST_DELETE, this);
}

void CKernelStdListView::LayoutControls(int cx, int cy) {
    if (cx == 0 || cy == 0 || !m_list.GetSafeHwnd())
        return;
    // The client area: the page less its border and any scroll bar, so
    // that the buttons never sit under one.
    CRect page;
    GetClientRect(&page);
    if (page.IsRectEmpty())
        return;
    auto place = [this](CWnd& control, CRect rect) {
        control.SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(),
                             SWP_NOZORDER | SWP_NOACTIVATE);
    };
    auto inPage = [this](CWnd& control) {
        CRect rect;
        control.GetWindowRect(&rect);
        ScreenToClient(&rect);
        return rect;
    };
    CRect add;
    for (CButton* button : {&m_add, &m_up, &m_down, &m_delete}) {
        if (!button->GetSafeHwnd())
            continue;
        CRect rect = inPage(*button);
        const LONG width = rect.Width();
        rect.right = page.right - kMargin;
        rect.left = rect.right - width;
        place(*button, rect);
        if (button == &m_add)
            add = rect;
    }
    CRect list = inPage(m_list);
    if (m_add.GetSafeHwnd())
        list.right = add.left - kListGap;
    list.bottom = page.bottom - kMargin;
    place(m_list, list);
    if (m_separator.GetSafeHwnd()) {
        CRect line = inPage(m_separator);
        line.right = list.right;
        place(m_separator, line);
    }
}

void CKernelStdListView::KeepLayoutInside() {
    // The page scrolls only where its buttons and a narrow list no longer
    // fit: below that it shrinks the list instead.
    CRect list;
    m_list.GetWindowRect(&list);
    ScreenToClient(&list);
    LONG bottom = list.top + kMinimumListHeight;
    LONG buttons = 0;
    for (CButton* button : {&m_add, &m_up, &m_down, &m_delete}) {
        if (!button->GetSafeHwnd() || !button->IsWindowVisible())
            continue;
        CRect rect;
        button->GetWindowRect(&rect);
        ScreenToClient(&rect);
        bottom = std::max(bottom, rect.bottom);
        buttons = std::max(buttons, rect.Width());
    }
    SetScrollSizes(MM_TEXT,
                   CSize(list.left + kMinimumListWidth + kListGap + buttons + kMargin, bottom + kMargin));
}

CKernelStdDocument* CKernelStdListView::KernelDocument() const {
    return dynamic_cast<CKernelStdDocument*>(m_pDocument ? m_pDocument : GetPluginDocument());
}

int CKernelStdListView::FirstSelectedRow() const {
    return m_list.GetSafeHwnd() ? m_list.GetNextItem(-1, LVNI_SELECTED) : -1;
}

std::vector<int> CKernelStdListView::SelectedRows() const {
    std::vector<int> rows;
    for (int row = FirstSelectedRow(); row >= 0; row = m_list.GetNextItem(row, LVNI_SELECTED))
        rows.push_back(row);
    return rows;
}

void CKernelStdListView::SelectRow(int row) {
    m_list.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

// ---- the kinds

namespace {

// What differs from kind to kind: the page's template, the message after a
// copy, how a new object is made and how two objects change places.
template <class T> struct PageKind;

#define KNL_PAGE_KIND(Class, Template, Copied, MakeNew, Swap)                                                \
    template <> struct PageKind<Class> {                                                                     \
        static constexpr UINT kTemplate = Template;                                                          \
        static constexpr UINT kCopied = Copied;                                                              \
        static Class MakeNewObject(CKernelStdDocument& document) { return document.MakeNew(); }              \
        static constexpr bool (CKernelStdDocument::*kSwap)(int, int) = Swap;                                 \
        static constexpr bool kMovable = !std::is_null_pointer_v<decltype(Swap)>;                            \
    };
KNL_PAGE_KIND(CZoltTask, IDD_LIST_TASK, IDS_COPIED_TASKS, MakeNewTask, &CKernelStdDocument::SwapTasks)
KNL_PAGE_KIND(CZoltSemaphore, IDD_LIST_SEMAPHORE, IDS_COPIED_SEMAPHORES, MakeNewSemaphore, nullptr)
KNL_PAGE_KIND(CZoltEventFlag, IDD_LIST_EVENTFLAG, IDS_COPIED_EVENTFLAGS, MakeNewEventFlag, nullptr)
KNL_PAGE_KIND(CZoltDataQueue, IDD_LIST_DATAQUEUE, IDS_COPIED_DATAQUEUES, MakeNewDataQueue, nullptr)
KNL_PAGE_KIND(CZoltMailbox, IDD_LIST_MAILBOX, IDS_COPIED_MAILBOXES, MakeNewMailbox, nullptr)
KNL_PAGE_KIND(CZoltMutex, IDD_LIST_MUTEX, IDS_COPIED_MUTEXES, MakeNewMutex, nullptr)
KNL_PAGE_KIND(CZoltMessageBuffer, IDD_LIST_MESSAGEBUFFER, IDS_COPIED_MESSAGEBUFFERS, MakeNewMessageBuffer,
              nullptr)
KNL_PAGE_KIND(CZoltRendezvous, IDD_LIST_RENDEZVOUS, IDS_COPIED_RENDEZVOUS, MakeNewRendezvous, nullptr)
KNL_PAGE_KIND(CZoltFixedMemPool, IDD_LIST_FIXEDMEMPOOL, IDS_COPIED_FIXEDMEMPOOLS, MakeNewFixedMemPool,
              nullptr)
KNL_PAGE_KIND(CZoltVariableMemPool, IDD_LIST_VARIABLEMEMPOOL, IDS_COPIED_VARIABLEMEMPOOLS,
              MakeNewVariableMemPool, nullptr)
KNL_PAGE_KIND(CZoltCyclicHandler, IDD_LIST_CYCLICHANDLER, IDS_COPIED_CYCLICHANDLERS, MakeNewCyclicHandler,
              &CKernelStdDocument::SwapCyclicHandlers)
KNL_PAGE_KIND(CZoltAlarmHandler, IDD_LIST_ALARMHANDLER, IDS_COPIED_ALARMHANDLERS, MakeNewAlarmHandler,
              &CKernelStdDocument::SwapAlarmHandlers)
KNL_PAGE_KIND(CZoltIntHandler, IDD_LIST_INTHANDLER, IDS_COPIED_INTHANDLERS, MakeNewIntHandler,
              &CKernelStdDocument::SwapIntHandlers)
KNL_PAGE_KIND(CZoltIsr, IDD_LIST_ISR, IDS_COPIED_ISRS, MakeNewIsr, &CKernelStdDocument::SwapIsrs)
KNL_PAGE_KIND(CZoltDev, IDD_LIST_DEV, IDS_COPIED_DEVS, MakeNewDev, nullptr)
#undef KNL_PAGE_KIND

// The position of a spin box the description builds (deleted after use);
// the field keeps its value when there is none.
template <class Set> void TakeSpinPosition(DEXML::CZoltDexmlSpinBox* spin, Set set) {
    const std::unique_ptr<DEXML::CZoltDexmlSpinBox> owned(spin);
    if (owned)
        set(uint32_t(owned->GetPos()));
}

// A new interrupt handler or ISR starts at the lowest interrupt number and
// the highest level the CPU plug-in gives.
template <class T> void SeedNewObject(T&) {}

template <> void SeedNewObject(CZoltIntHandler& object) {
    TakeSpinPosition(CKernelStdSettings::CreateIntNoSpinBox(), [&](uint32_t v) { object.set_inhno(v); });
    TakeSpinPosition(CKernelStdSettings::CreateImaskSpinBox(), [&](uint32_t v) { object.set_imask(v); });
}

template <> void SeedNewObject(CZoltIsr& object) {
    TakeSpinPosition(CKernelStdSettings::CreateIntNoSpinBox(), [&](uint32_t v) { object.set_intno(v); });
    TakeSpinPosition(CKernelStdSettings::CreateImaskSpinBox(), [&](uint32_t v) { object.set_imask(v); });
}

// A message of the plug-in's string table with its values filled.
void ShowMessage(UINT id, const std::vector<std::string>& values, UINT icon) {
    std::string text;
    {
        CZoltpStaticModuleResource resources;
        text = ZoltpLoadString(id);
    }
    AfxMessageBox(ZoltpFormatText(text, values), MB_OK | icon);
}

void ShowMessage(UINT id, long value, UINT icon) {
    ShowMessage(id, {std::to_string(value)}, icon);
}

// What tells an object apart from the others of its kind, as its row's
// first column shows it (an ID, an interrupt handler's number).
template <class T> std::string IdentityText(const T& object) {
    const std::vector<std::string> cells = KernelStdRowTexts(object);
    return cells.empty() ? std::string() : cells.front();
}

// Why an object was not added: its identity is taken.
template <class T> void ShowIdentityInUse(const T& object) {
    ShowMessage(IDS_ID_IN_USE, {IdentityText(object)}, MB_ICONWARNING);
}

template <> void ShowIdentityInUse(const CZoltIntHandler& object) {
    ShowMessage(IDS_INTNO_USED, long(object.inhno()), MB_ICONWARNING);
}

} // namespace

template <class T>
CKernelStdObjectListView<T>::CKernelStdObjectListView() : CKernelStdListView(PageKind<T>::kTemplate) {}

template <class T> std::vector<T>* CKernelStdObjectListView<T>::Objects() const {
    CKernelStdDocument* document = KernelDocument();
    CKernelStdConfigs* configs = document ? document->GetConfigs() : nullptr;
    return configs ? &configs->List<T>() : nullptr;
}

template <class T> void CKernelStdObjectListView<T>::InitListControl() {
    CZoltpStaticModuleResource resources;
    CKernelStdListView::InitListControl();
    // Never doubled, whoever added columns before.
    while (m_list.GetColumnCount() > 0)
        m_list.DeleteColumn(0);
    m_list.ModifyStyle(0, LVS_SHOWSELALWAYS);
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    const std::vector<KernelStdColumn>& columns = KernelStdListColumns(T::kKind);
    // The given widths are the least: a column shows its whole heading in
    // the UI language.
    for (size_t i = 0; i < columns.size(); ++i) {
        const int column = m_list.InsertColumn(int(i), ZoltpLoadString(columns[i].header).c_str(),
                                               LVCFMT_LEFT, columns[i].width);
        m_list.SetColumnWidth(column, std::max(columns[i].width, m_list.GetHeadingWidth(column)));
    }
    m_initialised = true;
}

template <class T> void CKernelStdObjectListView<T>::LoadData() {
    if (!m_list.GetSafeHwnd())
        return;
    m_list.DeleteAllItems();
    if (const std::vector<T>* objects = Objects()) {
        for (size_t i = 0; i < objects->size(); ++i) {
            const std::vector<std::string> cells = KernelStdRowTexts((*objects)[i]);
            const int row = m_list.InsertItem(int(i), cells.empty() ? "" : cells[0].c_str());
            for (size_t column = 1; column < cells.size(); ++column)
                m_list.SetItemText(row, int(column), cells[column].c_str());
        }
    }
    UpdateControlStates();
}

template <class T> void CKernelStdObjectListView<T>::UpdateControlStates() {
    if (!m_delete.GetSafeHwnd())
        return;
    const int row = FirstSelectedRow();
    const std::vector<T>* objects = Objects();
    const bool external =
        row >= 0 && objects && size_t(row) < objects->size() && (*objects)[size_t(row)].externaluse();
    m_delete.EnableWindow(!external);
}

template <class T> void CKernelStdObjectListView<T>::OnAdd() {
    CKernelStdDocument* document = KernelDocument();
    std::vector<T>* objects = Objects();
    if (!document || !objects)
        return;
    CZoltpStaticModuleResource resources;
    T object = PageKind<T>::MakeNewObject(*document);
    SeedNewObject(object);
    if (!KernelStdEditObject(document, this, object, true))
        return;
    // The dialog may have run code that changed the list: look again.
    objects = Objects();
    if (!objects)
        return;
    // A second object of an identity is never made; the user learns why.
    if (!CKernelStdConfigs::InsertIfAbsent(*objects, object))
        ShowIdentityInUse(object);
    LoadData();
}

template <class T> void CKernelStdObjectListView<T>::OnEdit() {
    const int row = FirstSelectedRow();
    std::vector<T>* objects = Objects();
    if (row < 0 || !objects || size_t(row) >= objects->size())
        return;
    CZoltpStaticModuleResource resources;
    T object((*objects)[size_t(row)]);
    if (!KernelStdEditObject(KernelDocument(), this, object, false))
        return;
    // The dialog may have run code that changed the list: look again.
    objects = Objects();
    if (objects && size_t(row) < objects->size())
        (*objects)[size_t(row)].Copy(object);
    LoadData();
}

template <class T> void CKernelStdObjectListView<T>::OnDelete() {
    const int row = FirstSelectedRow();
    std::vector<T>* objects = Objects();
    if (row < 0 || !objects || size_t(row) >= objects->size())
        return;
    objects->erase(objects->begin() + row);
    LoadData();
}

template <class T> void CKernelStdObjectListView<T>::Move(int from, int to) {
    CKernelStdDocument* document = KernelDocument();
    if constexpr (PageKind<T>::kMovable) {
        if (!document)
            return;
        (document->*PageKind<T>::kSwap)(to, from);
        LoadData();
        SelectRow(to);
    }
}

template <class T> void CKernelStdObjectListView<T>::OnMoveUp() {
    const int row = FirstSelectedRow();
    if (row <= 0)
        return;
    Move(row, row - 1);
}

template <class T> void CKernelStdObjectListView<T>::OnMoveDown() {
    const int row = FirstSelectedRow();
    if (row < 0 || row >= m_list.GetItemCount() - 1)
        return;
    Move(row, row + 1);
}

template <class T> void CKernelStdObjectListView<T>::OnListKeyDown(UINT key) {
    // Shift and Alt do not matter.
    if (GetKeyState(VK_CONTROL) >= 0 || !Objects())
        return;
    switch (key) {
    case 'A':
        // Added to every row's state; focus and the rest stay.
        for (int row = 0; row < m_list.GetItemCount(); ++row)
            m_list.SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
        break;
    case 'C':
        CopyToClipboard();
        break;
    case 'V':
        PasteFromClipboard();
        break;
    default:
        break;
    }
}

template <class T> void CKernelStdObjectListView<T>::CopyToClipboard() {
    const std::vector<T>& objects = *Objects();
    std::vector<T> copied;
    for (int row : SelectedRows()) {
        if (size_t(row) >= objects.size())
            continue;
        const T& object = objects[size_t(row)];
        // An identity longer than its field would be cut, and a paste would
        // make a second object of the cut one: such an object stays behind.
        if (IdentityText(object).size() > KernelStdClipIdBytes) {
            ShowMessage(IDS_ID_TOO_LONG_TO_COPY, {IdentityText(object), std::to_string(KernelStdClipIdBytes)},
                        MB_ICONWARNING);
            continue;
        }
        copied.push_back(object);
    }
    // Nothing to copy: the clipboard keeps what it holds.
    if (copied.empty())
        return;
    const UINT format = RegisterClipboardFormat(KernelStdClipFormatName(T::kKind).c_str());
    errno = 0;
    if (!Platform::SetClipboardData({{format, KernelStdClipEncode(copied)}})) {
        ShowMessage(IDS_CLIP_SET_FAILED, errno, MB_ICONERROR);
        return;
    }
    ShowMessage(PageKind<T>::kCopied, long(copied.size()), MB_ICONINFORMATION);
}

template <class T> void CKernelStdObjectListView<T>::PasteFromClipboard() {
    CKernelStdDocument* document = KernelDocument();
    const UINT format = RegisterClipboardFormat(KernelStdClipFormatName(T::kKind).c_str());
    std::string block;
    // Another kind's objects are in a format of their own: never seen here.
    if (!document || !Platform::GetClipboardData(format, block))
        return;
    KernelStdClipPaste(*document, KernelStdClipDecode<T>(block));
    LoadData();
}

#define KNL_PAGE_INSTANTIATE(Class) template class CKernelStdObjectListView<Class>;
KERNEL_STD_LIST_CLASSES(KNL_PAGE_INSTANTIATE)
#undef KNL_PAGE_INSTANTIATE
