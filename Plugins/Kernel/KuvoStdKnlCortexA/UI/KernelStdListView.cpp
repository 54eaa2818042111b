#include "Plugins/Kernel/KuvoStdKnlCortexA/UI/KernelStdListView.h"

#include "Plugins/Kernel/KuvoStdKnlCortexA/Document/KernelStdDocument.h"
#include "Plugins/Kernel/KuvoStdKnlCortexA/Model/KernelStdResourceTable.h"
#include "Plugins/Kernel/KuvoStdKnlCortexA/UI/KernelStdClipboard.h"
#include "Plugins/Kernel/KuvoStdKnlCortexA/UI/KernelStdEditDialogs.h"
#include "Plugins/Kernel/KuvoStdKnlCortexA/UI/KernelStdListPageTemplates.h"
#include "Plugins/Kernel/KuvoStdKnlCortexA/UI/KernelStdListTexts.h"

#include "PluginFramework/Gui/ZoltpMessageBox.h"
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
    MapNotify(LVN_KEYDOWN, IDC_LIST_OBJECTS, [this](NMHDR* header, LRESULT*) {
        OnListKeyDown(reinterpret_cast<NMLVKEYDOWN*>(header)->wVKey);
    });
}

CKernelStdListView::~CKernelStdListView() = default;

void CKernelStdListView::OnInitialUpdate() {
    GUI::CZoltpFormView::OnInitialUpdate();
    if (!GetSafeHwnd())
        return;
    if (!m_initialised)
        InitListControl();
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
    // The templates without reorder buttons leave those two unbound.
    m_initialised = Records().Setup();
}

void CKernelStdListView::LayoutControls(int cx, int cy) {
    if (cx == 0 || cy == 0)
        return;
    Records().Layout();
}

CKernelStdDocument* CKernelStdListView::KernelDocument() const {
    return dynamic_cast<CKernelStdDocument*>(m_pDocument);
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
template <class T> void SeedNewObject(const CKernelStdSettings&, T&) {}

template <> void SeedNewObject(const CKernelStdSettings& settings, CZoltIntHandler& object) {
    TakeSpinPosition(settings.CreateIntNoSpinBox(), [&](uint32_t v) { object.set_inhno(v); });
    TakeSpinPosition(settings.CreateImaskSpinBox(), [&](uint32_t v) { object.set_imask(v); });
}

template <> void SeedNewObject(const CKernelStdSettings& settings, CZoltIsr& object) {
    TakeSpinPosition(settings.CreateIntNoSpinBox(), [&](uint32_t v) { object.set_intno(v); });
    TakeSpinPosition(settings.CreateImaskSpinBox(), [&](uint32_t v) { object.set_imask(v); });
}

// A message of the plug-in's string table with its values filled.
void ShowMessage(UINT id, const std::vector<std::string>& values, UINT icon) {
    GUI::ShowMessage(id, values, MB_OK | icon);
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

// The kind's columns as the record list takes them.
std::vector<GUI::ZoltpColumn> ListColumns(int kind) {
    std::vector<GUI::ZoltpColumn> columns;
    for (const KernelStdColumn& column : KernelStdListColumns(kind))
        columns.push_back({column.header, column.width, LVCFMT_LEFT});
    return columns;
}

} // namespace

template <class T>
CKernelStdObjectListView<T>::CKernelStdObjectListView()
    : CKernelStdListView(PageKind<T>::kTemplate),
      m_records(this,
                {IDC_LIST_OBJECTS, IDC_LIST_ADD, IDC_LIST_DELETE, IDC_LIST_UP, IDC_LIST_DOWN, 0,
                 IDC_LIST_SEPARATOR},
                ListColumns(T::kKind)) {
    m_records.Source([this] { return Objects(); })
        .Rows([](const T& object) { return KernelStdRowTexts(object); })
        .CanAddIf([this] { return KernelDocument() && Objects(); })
        .MakeNew([this] {
            // The description's defaults, with numbers that make the names free.
            T object = PageKind<T>::MakeNewObject(*KernelDocument());
            if (const CKernelStdSettings* settings = KernelDocument()->GetSettings())
                SeedNewObject(*settings, object);
            return object;
        })
        .EditWith([this](T& object, bool isNew) {
            return KernelStdEditObject(KernelDocument(), this, object, isNew);
        })
        .Insert([this](T& object) {
            // A second object of an identity is never made; the user learns why.
            std::vector<T>* objects = Objects();
            if (objects && !CKernelStdConfigs::InsertIfAbsent(*objects, object))
                ShowIdentityInUse(object);
        })
        .CanRemoveIf([](const T& object) { return !object.externaluse(); })
        .AfterChange([this] { LoadData(); });
    // Only where the kind's order matters; up and down do nothing elsewhere.
    if constexpr (PageKind<T>::kSwap != nullptr) {
        m_records.Swap([this](size_t a, size_t b) {
            if (CKernelStdDocument* document = KernelDocument())
                (document->*PageKind<T>::kSwap)(int(a), int(b));
        });
    }
}

template <class T> std::vector<T>* CKernelStdObjectListView<T>::Objects() const {
    CKernelStdDocument* document = KernelDocument();
    CKernelStdConfigs* configs = document ? document->GetConfigs() : nullptr;
    return configs ? &configs->List<T>() : nullptr;
}

template <class T> void CKernelStdObjectListView<T>::LoadData() {
    m_records.Reload();
}

template <class T> void CKernelStdObjectListView<T>::UpdateControlStates() {
    m_records.UpdateStates();
}

template <class T> void CKernelStdObjectListView<T>::OnListKeyDown(UINT key) {
    // Shift and Alt do not matter.
    if (GetKeyState(VK_CONTROL) >= 0 || !Objects())
        return;
    switch (key) {
    case 'A':
        // Added to every row's state; focus and the rest stay.
        for (int row = 0; row < List().GetItemCount(); ++row)
            List().SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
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
    for (int row : m_records.SelectedRecords()) {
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
