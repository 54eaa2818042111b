#include "Plugins/CPU/KuvoStdCpuRZA2/UI/CortexARView.h"

#include "Plugins/CPU/KuvoStdCpuRZA2/RZADocument.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/UI/RZAPageIds.h"

#include "PluginFramework/Gui/ZoltpText.h"
#include "PluginFramework/ZoltpApp.h"
#include "PluginFramework/ZoltpModuleResource.h"

#include <algorithm>
#include <numeric>

namespace {

CRZADocument* PluginDocument() {
    return dynamic_cast<CRZADocument*>(GetPluginDocument());
}

} // namespace

CPU::Standard::CZoltCpuCortexA* RZACore(int index) {
    CRZADocument* document = PluginDocument();
    CRZAConfigs* configs = document ? document->GetRZAConfigs() : nullptr;
    if (!configs || index < 0 || size_t(index) >= configs->cores.size())
        return nullptr;
    return &configs->cores[size_t(index)];
}

// ---- exception handlers

CCortexARException::CCortexARException(int core) : CRZAPropertyPage(IDD_CORE_EXCEPTIONS), m_core(core) {
    MapNotify(NM_DBLCLK, IDC_EXC_LIST, [this](NMHDR*, LRESULT* result) {
        OnEdit();
        *result = 0;
    });
}

void CCortexARException::DoDataExchange(CDataExchange* dx) {
    CRZAPropertyPage::DoDataExchange(dx);
    DDX_Control(dx, IDC_EXC_LIST, m_list);
}

BOOL CCortexARException::OnInitDialog() {
    CRZAPropertyPage::OnInitDialog();
    if (!m_columnsBuilt) {
        while (m_list.GetColumnCount() > 0)
            m_list.DeleteColumn(0);
        m_list.ModifyStyle(0, LVS_SINGLESEL | LVS_SHOWSELALWAYS);
        m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
        CZoltpStaticModuleResource resources;
        m_list.InsertColumn(0, ZoltpLoadString(IDS_RZA_COLUMN_EXCNO).c_str(), LVCFMT_LEFT, 100);
        m_list.InsertColumn(1, ZoltpLoadString(IDS_RZA_COLUMN_EXCTYPE).c_str(), LVCFMT_LEFT, 200);
        m_list.InsertColumn(2, ZoltpLoadString(IDS_RZA_COLUMN_EXCHDR).c_str(), LVCFMT_LEFT, 200);
        m_columnsBuilt = true;
    }
    ApplyDescription();
    LoadData();
    return TRUE;
}

void CCortexARException::ShowHandlers(const std::vector<Kernel::Standard::CZoltExc>& handlers) {
    m_list.DeleteAllItems();
    // Sorted as the list sorts its rows: by the text of the first column.
    std::vector<size_t> order(handlers.size());
    std::iota(order.begin(), order.end(), size_t(0));
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return std::to_string(handlers[a].excno()) < std::to_string(handlers[b].excno());
    });
    for (size_t i : order) {
        const Kernel::Standard::CZoltExc& handler = handlers[i];
        const int row = m_list.InsertItem(m_list.GetItemCount(), std::to_string(handler.excno()).c_str());
        m_list.SetItemText(row, 1, handler.exctype().c_str());
        m_list.SetItemText(row, 2, handler.exchdr().c_str());
        m_list.SetItemData(row, i);
    }
}

void CCortexARException::ApplyDescription() {
    if (!GetSafeHwnd())
        return;
    ShowHandlers(CPU::Standard::CZoltCpuCortexA().exceptions);
}

void CCortexARException::LoadData() {
    if (!m_bInitialised || !GetSafeHwnd())
        return;
    if (CRZADocument* document = PluginDocument())
        document->ReadKernelExceptions(m_core);
    const CPU::Standard::CZoltCpuCortexA* core = RZACore(m_core);
    ShowHandlers(core ? core->exceptions : std::vector<Kernel::Standard::CZoltExc>{});
    UpdateControlStates();
}

void CCortexARException::SaveData() {
    if (!m_bInitialised || !GetSafeHwnd())
        return;
    CPU::Standard::CZoltCpuCortexA* core = RZACore(m_core);
    if (!core)
        return;
    for (int row = 0; row < m_list.GetItemCount(); ++row) {
        const size_t handler = m_list.GetItemData(row);
        if (handler < core->exceptions.size())
            core->exceptions[handler].set_exchdr(GUI::Trim(m_list.GetItemText(row, 2)));
    }
    if (CRZADocument* document = PluginDocument())
        document->SyncExceptionObjects(m_core);
}

void CCortexARException::OnEdit() {
    const int row = m_list.GetNextItem(-1, LVNI_SELECTED);
    CPU::Standard::CZoltCpuCortexA* core = RZACore(m_core);
    if (row < 0 || !core)
        return;
    const size_t handler = m_list.GetItemData(row);
    if (handler >= core->exceptions.size())
        return;
    CRZADocument* document = PluginDocument();
    CCortexARExcEdit dialog(document, this);
    dialog.Handler().Copy(core->exceptions[handler]);
    if (dialog.DoModal() != IDOK)
        return;
    // The core may have been reloaded while the dialog ran; the position is checked again.
    core = RZACore(m_core);
    if (!core || handler >= core->exceptions.size())
        return;
    core->exceptions[handler].Copy(dialog.Handler());
    if (document)
        document->SyncExceptionObjects(m_core);
    LoadData();
}

// ---- low power

CCortexARLowpower::CCortexARLowpower(int core) : CRZAPropertyPage(IDD_CORE_LOWPOWER), m_core(core) {
    using namespace GUI;
    Bind(
        {CheckRow(IDC_SLEEP, "IDC_CHK_SLEEP", "CFG_LOWPOWER_SLEEP",
                  Member(&CPU::Standard::CZoltCpuCortexA::lowPowerSleep))},
        [this]() -> void* { return RZACore(m_core); },
        LookupByName([]() -> const DEXML::CZoltDexmlUIContainer* {
            // The first core's description gives the check box its state.
            CRZADocument* document = PluginDocument();
            CRZASettings* settings = document ? document->GetRZASettings() : nullptr;
            DEXML::CZoltDexmlMPCore* cores = settings ? settings->GetMPCore() : nullptr;
            DEXML::CZoltDexmlCortexA* first = cores ? cores->GetCore(0) : nullptr;
            return first ? &first->GetControls() : nullptr;
        }));
}

// ---- edit dialog

CCortexARExcEdit::CCortexARExcEdit(CRZADocument*, CWnd* parent)
    : GUI::CZoltpDialog(IDD_CORE_EXCEPTION_EDIT, parent) {
    using namespace GUI;
    using Kernel::Standard::CZoltExc;
    Bind(
        {
            LabelRow(IDC_EXC_NUMBER, Field<CZoltExc>([](const CZoltExc& e) { return e.excno(); },
                                                     [](CZoltExc& e, uint32_t v) { e.set_excno(v); })),
            LabelRow(IDC_EXC_TYPE,
                     Field<CZoltExc>([](const CZoltExc& e) { return e.exctype(); },
                                     [](CZoltExc& e, const std::string& v) { e.set_exctype(v); })),
            TextRow(IDC_EXC_HANDLER, nullptr, nullptr,
                    Field<CZoltExc>([](const CZoltExc& e) { return e.exchdr(); },
                                    [](CZoltExc& e, const std::string& v) { e.set_exchdr(v); }))
                .Chars(GUI::kZoltpIdentifierChars),
        },
        [this] { return &m_handler; }, nullptr);
}

// ---- view

CCortexARView::CCortexARView() : CRZASheetView(IDD_CORE_VIEW, IDC_CORE_SHEET_FRAME) {}

std::vector<std::unique_ptr<CRZAPropertyPage>> CCortexARView::MakePages() {
    std::vector<std::unique_ptr<CRZAPropertyPage>> pages;
    auto exceptions = std::make_unique<CCortexARException>(Index());
    auto lowpower = std::make_unique<CCortexARLowpower>(Index());
    m_exceptions = exceptions.get();
    m_lowpower = lowpower.get();
    pages.push_back(std::move(exceptions));
    pages.push_back(std::move(lowpower));
    return pages;
}
