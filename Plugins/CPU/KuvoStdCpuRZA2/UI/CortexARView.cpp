/*
 * Shows one core's exception handlers in a list and its low-power setting on a second page, both
 * built by the sheet view for one document and core index. The pages keep that index rather than a
 * core pointer and find the core through RZACore at each use, since a reload can replace it.
 * Handler names travel from the kernel into the core's records, then into the list. An edit or a
 * save takes them back through the records to the kernel.
 */
#include "Plugins/CPU/KuvoStdCpuRZA2/UI/CortexARView.h"

#include "Plugins/CPU/KuvoStdCpuRZA2/Document/RZADocument.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/Model/RZASettingKeys.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/UI/RZAPageIds.h"

#include "PluginFramework/Gui/ZoltpText.h"
#include "PluginFramework/ZoltpModuleResource.h"

// The result points into the configuration's own cores, so look it up again after anything that
// may reload them. A negative index is refused before the cast to size_t would turn it into a huge
// number; with two cores, index 2 gives null as well.
CPU::Standard::CZoltCpuCortexA* RZACore(CRZADocument* document, int index) {
    CRZAConfigs* configs = document ? document->GetRZAConfigs() : nullptr;
    if (!configs || index < 0 || size_t(index) >= configs->cores.size())
        return nullptr;
    return &configs->cores[size_t(index)];
}

// ---- exception handlers

namespace {

// The list fills the page; the page keeps the face it was drawn in.
GUI::ZoltpFormSpec ExceptionsSpec() {
    GUI::ZoltpFormSpec spec{IDD_CORE_EXCEPTIONS, IDS_RZA_EXCEPTIONS, GUI::ZoltpFormKind::Page, 397, 223};
    spec.placedGroups = true;
    spec.fontFace = "MS Shell Dlg";
    return spec;
}

} // namespace

// The list is the records' own: its row only places it, and the page
// enables nothing through it.
CCortexARException::CCortexARException(CRZADocument* document, int core)
    : CRZAPropertyPage(
          ExceptionsSpec(),
          {GUI::ListRow(IDC_EXC_LIST, 210)
               .At(7, 7, 383, 210)
               .Style(LVS_SINGLESEL | LVS_NOSORTHEADER)
               .Groups(0)},
          []() -> void* { return nullptr; }, GUI::ZoltpElementLookup()),
      m_document(document), m_core(core),
      m_records(this, {IDC_EXC_LIST},
                {{IDS_RZA_COLUMN_EXCNO, 100}, {IDS_RZA_COLUMN_EXCTYPE, 200}, {IDS_RZA_COLUMN_EXCHDR, 200}}) {
    using Kernel::Standard::CZoltExc;
    m_records.SetListStyle(LVS_SINGLESEL);
    // A page of a sheet: the template's places stay.
    GUI::ZoltpRecordListLayout fixed;
    fixed.follow = false;
    m_records.SetLayout(fixed);
    m_records.Source([this] { return Handlers(); })
        .Rows([](const CZoltExc& handler) {
            // The column order matters beyond display: SaveData reads the function name back from
            // column 2, the third text here.
            return std::vector<std::string>{std::to_string(handler.excno()), handler.exctype(),
                                            handler.exchdr()};
        })
        // As the list sorts its rows: by the text of the first column.
        .Order([](const CZoltExc& a, const CZoltExc& b) {
            // Comparing texts puts 10 before 2, so a row's position says nothing about the
            // handler's index in the core.
            return std::to_string(a.excno()) < std::to_string(b.excno());
        })
        // The handlers are the core's: none is added or removed here.
        .CanAddIf([] { return false; })
        .CanRemoveIf([](const CZoltExc&) { return false; })
        .EditWith([this](CZoltExc& handler, bool) {
            CCortexARExcEdit dialog(m_document, this);
            return GUI::ZoltpEditRecord(dialog, handler);
        })
        .Replace([this](size_t index, const CZoltExc& handler) {
            // The core may have been reloaded while the dialog ran.
            CPU::Standard::CZoltCpuCortexA* core = RZACore(m_document, m_core);
            // The core is looked up afresh and the index checked against its present size; if
            // either fails, the edit is dropped.
            if (!core || index >= core->exceptions.size())
                return;
            // The record changes first and is then passed to the kernel. AfterChange runs
            // LoadData, which reads the kernel's names again, so without that sync the old name
            // would replace the one just typed.
            core->exceptions[index].Copy(handler);
            if (m_document)
                m_document->SyncExceptionObjects(m_core);
        })
        // Reloaded with the names the kernel holds now.
        .AfterChange([this] { LoadData(); });
}

// Decides which records the list shows: the defaults while ApplyDescription reloads, otherwise the
// core's own. Null means there is no such core.
std::vector<Kernel::Standard::CZoltExc>* CCortexARException::Handlers() {
    if (m_showDefaults)
        return &m_defaults;
    CPU::Standard::CZoltCpuCortexA* core = RZACore(m_document, m_core);
    return core ? &core->exceptions : nullptr;
}

void CCortexARException::InitialSetup() {
    m_records.Setup();
}

void CCortexARException::ApplyDescription() {
    if (!GetSafeHwnd())
        return;
    // A temporary core supplies the default handlers; they are copied into a member because the
    // list's source hands out a pointer to them.
    m_defaults = CPU::Standard::CZoltCpuCortexA().exceptions;
    // The flag is up only during this reload, so later reloads reach the core's handlers again.
    m_showDefaults = true;
    m_records.Reload();
    m_showDefaults = false;
}

void CCortexARException::LoadData() {
    if (!m_bInitialised || !GetSafeHwnd())
        return;
    // Must come before the reload, which builds the rows from the core's records.
    if (m_document)
        m_document->ReadKernelExceptions(m_core);
    m_records.Reload();
    UpdateControlStates();
}

void CCortexARException::SaveData() {
    if (!m_bInitialised || !GetSafeHwnd())
        return;
    CPU::Standard::CZoltCpuCortexA* core = RZACore(m_document, m_core);
    if (!core)
        return;
    CListCtrl& list = m_records.List();
    for (int row = 0; row < list.GetItemCount(); ++row) {
        // The row's item data holds the handler's index, which keeps names with their handlers
        // although the rows are sorted. If the first row carries index 3, its text goes to
        // exceptions[3].
        const size_t handler = list.GetItemData(row);
        // An index beyond the core's present handlers is skipped; the other names are stored
        // without surrounding blanks.
        if (handler < core->exceptions.size())
            core->exceptions[handler].set_exchdr(GUI::Trim(list.GetItemText(row, 2)));
    }
    if (m_document)
        m_document->SyncExceptionObjects(m_core);
}

// ---- low power

namespace {

GUI::ZoltpFormSpec LowpowerSpec() {
    GUI::ZoltpFormSpec spec{IDD_CORE_LOWPOWER, IDS_RZA_LOWPOWER, GUI::ZoltpFormKind::Page, 397, 259};
    spec.placedGroups = true;
    return spec;
}

} // namespace

// Both lambdas read m_document and m_core, which are initialised after the base class, so the base
// constructor must not call them. The value comes from this page's core, whatever core describes
// the check box.
CCortexARLowpower::CCortexARLowpower(CRZADocument* document, int core)
    : CRZAPropertyPage(
          LowpowerSpec(),
          {RZARow::Check<CPU::Standard::CZoltCpuCortexA>(IDC_SLEEP, RZAKeys::kLowPowerSleep)
               .At(7, 7, 97, 10)},
          [this]() -> void* { return RZACore(m_document, m_core); },
          GUI::LookupByName([this]() -> const DEXML::CZoltDexmlUIContainer* {
              // The first core's description gives the check box its state.
              CRZASettings* settings = m_document ? m_document->GetRZASettings() : nullptr;
              DEXML::CZoltDexmlMPCore* cores = settings ? settings->GetMPCore() : nullptr;
              DEXML::CZoltDexmlCortexA* first = cores ? cores->GetCore(0) : nullptr;
              return first ? &first->GetControls() : nullptr;
          })),
      m_document(document), m_core(core) {}

// ---- edit dialog

namespace {

// The handler's number and type are shown only; the function name is typed.
GUI::ZoltpFormSpec ExceptionEditSpec() {
    GUI::ZoltpFormSpec spec{IDD_CORE_EXCEPTION_EDIT, IDS_RZA_EXCEPTION_HANDLER, GUI::ZoltpFormKind::Dialog,
                            249, 107};
    spec.placedGroups = true;
    spec.okX = 139;
    return spec;
}

// Puts a label left of its field: it ends at x 71, nine units before the field at 80. Each caller
// passes a labelY two to four units below y, to bring the label level with the field's text.
GUI::ZoltpBinding ExceptionRow(GUI::ZoltpBinding row, UINT label, short y, short labelY) {
    return row.Text(label).At(80, y, 139, 14).LabelAt(7, labelY, 64);
}

GUI::ZoltpBindingTable ExceptionEditRows() {
    using namespace GUI;
    using Kernel::Standard::CZoltExc;
    // Each row pairs a getter with a setter on the dialog's record. Only the function name is a
    // text field, limited to identifier characters; the other two are labels outside the tab
    // order.
    return {
        ExceptionRow(
            LabelRow(IDC_EXC_NUMBER, Field<CZoltExc>([](const CZoltExc& e) { return e.excno(); },
                                                     [](CZoltExc& e, uint32_t v) { e.set_excno(v); })),
            IDS_RZA_COLUMN_EXCNO, 7, 9)
            .NoTabStop(),
        ExceptionRow(LabelRow(IDC_EXC_TYPE,
                              Field<CZoltExc>([](const CZoltExc& e) { return e.exctype(); },
                                              [](CZoltExc& e, const std::string& v) { e.set_exctype(v); })),
                     IDS_RZA_COLUMN_EXCTYPE, 29, 32)
            .NoTabStop(),
        ExceptionRow(TextRow(IDC_EXC_HANDLER, nullptr, nullptr,
                             Field<CZoltExc>([](const CZoltExc& e) { return e.exchdr(); },
                                             [](CZoltExc& e, const std::string& v) { e.set_exchdr(v); }))
                         .Chars(GUI::kZoltpIdentifierChars),
                     IDS_RZA_FUNCTION_NAME, 53, 57),
    };
}

} // namespace

// The rows work on m_handler, which is constructed after the base class; the lambda therefore only
// hands out its address when asked.
CCortexARExcEdit::CCortexARExcEdit(CRZADocument*, CWnd* parent)
    : GUI::CZoltpDialog(
          ExceptionEditSpec(), ExceptionEditRows(), [this] { return &m_handler; }, nullptr, parent) {}

// ---- view

CCortexARView::CCortexARView() : CRZASheetView(IDD_CORE_VIEW, IDC_CORE_SHEET_FRAME) {}

std::vector<std::unique_ptr<CRZAPropertyPage>> CCortexARView::MakePages() {
    std::vector<std::unique_ptr<CRZAPropertyPage>> pages;
    auto exceptions = std::make_unique<CCortexARException>(Document(), Index());
    auto lowpower = std::make_unique<CCortexARLowpower>(Document(), Index());
    // Taken before the moves empty the local pointers. The returned vector owns the pages, so
    // these members are plain references to them, null until this method has run; ExceptionPage
    // and LowpowerPage must not be called earlier.
    m_exceptions = exceptions.get();
    m_lowpower = lowpower.get();
    pages.push_back(std::move(exceptions));
    pages.push_back(std::move(lowpower));
    return pages;
}
