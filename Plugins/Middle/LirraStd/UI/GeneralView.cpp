/*
 * Runs the page that switches the stack on, ties it to a core and a start task, and sets its
 * options. The table from Rows carries values between the controls and the document's
 * CLirraConfigs, while the option pages load and save through the sheet in OnLoaded and OnSaved.
 * Switching the stack, changing the core or changing the options in force goes straight to the
 * document's Allocation(). UpdateControlStates derives what is enabled from the use and customize
 * boxes. OptionsChanged relies on that result, so handlers that change both call it last.
 */
#include "Plugins/Middle/LirraStd/UI/GeneralView.h"

#include "Plugins/Middle/LirraStd/Document/LirraStdDocument.h"
#include "Plugins/Middle/LirraStd/UI/Apps/AppPage.h"
#include "Plugins/Middle/LirraStd/UI/LirraUiIds.h"
#include "Plugins/Middle/LirraStd/UI/LirraUiSupport.h"

#include "PluginFramework/Gui/ZoltpMessageBox.h"

#include "Platform/Gui/Controls.h"

using namespace GUI;

namespace {

// The element of General that enables the core combo (its items are the CPU's cores).
bool CoreEnabled(const CLirraStdDocument* document) {
    // The core choice stays open unless the description holds a combo that is disabled: a missing
    // category, parameter or combo counts as enabled.
    const DEXML::CZoltDexmlElement* general = LirraGeneralCategory(document);
    DEXML::CZoltDexmlElement* element =
        general ? general->FindParameterControl("CFG_LIRRA_CORE", "IDC_CMB_CORE") : nullptr;
    DEXML::CZoltDexmlComboBox* combo = element ? element->ToComboBox() : nullptr;
    return !combo || combo->IsEnabled();
}

} // namespace

// The base class gets callables instead of values, so rows, model and description are looked up at
// the time of each call. The model is null as long as there is no document.
CGeneralView::CGeneralView()
    : CZoltpFormView(
          {IDD_LIRRA_GENERAL, 0, ZoltpFormKind::View}, [this] { return Rows(); },
          [this]() -> void* {
              CLirraStdDocument* document = Lirra();
              return document ? &document->GetLirraConfigs() : nullptr;
          },
          LookupUnder([this] { return LirraGeneralCategory(Lirra()); })) {
    MapCommand(IDC_LIRRA_USE, [this] { OnUseClicked(); });
    MapCommand(IDC_LIRRA_CUSTOMIZE, [this] { OnCustomizeClicked(); });
    MapCommand(IDC_LIRRA_RESET, [this] { OnResetClicked(); });
    MapControl(CBN_SELCHANGE, IDC_LIRRA_EASY_MODE, [this] { OnEasyModeChanged(); });
    MapControl(CBN_SELCHANGE, IDC_LIRRA_CORE, [this] { OnCoreChanged(); });
}

CGeneralView::~CGeneralView() = default;

void CGeneralView::MakeOptionPages() {
    // The pages take the document by reference, so none can be made before there is one. Once
    // m_pages is filled, later calls do nothing, which keeps a page from being added to the sheet
    // twice.
    CLirraStdDocument* document = Lirra();
    if (!m_pages.empty() || !document)
        return;
    m_pages.push_back(std::make_unique<CPageOptionBasic>(*document));
    m_pages.push_back(std::make_unique<CPageOptionIp>(*document));
    m_pages.push_back(std::make_unique<CPageOptionArp>(*document));
    m_pages.push_back(std::make_unique<CPageOptionTcp>(*document));
    m_pages.push_back(std::make_unique<CPageOptionUdp>(*document));
    m_pages.push_back(std::make_unique<CPageOptionIPv6>(*document));
    // The sheet gets bare pointers while m_pages keeps ownership. m_pages is declared before
    // m_sheet and is therefore destroyed after it; keep that order.
    for (const std::unique_ptr<CZoltpPropertyPage>& page : m_pages)
        m_sheet.AddPage(page.get());
}

ZoltpBindingTable CGeneralView::Rows() {
    // Has to come first: the frame below is measured from the templates of the pages this adds to
    // the sheet.
    MakeOptionPages();
    const SIZE frame = ZoltpSheetFrameSize(m_sheet.PageTemplates());
    return {
        AppRow(IDC_LIRRA_USE, &CLirraConfigs::use)
            .Flags(ZB_UNCHECK_IF_MISSING | ZB_NO_ENABLE)
            .Text(IDS_LIRRA_USE),
        // The CPU's cores: item data the core id.
        CustomRow(
            IDC_LIRRA_CORE,
            [this](CZoltpPageEngine&, const void* model) {
                CComboBox* box = Combo(IDC_LIRRA_CORE);
                // Matches by the core id in the item data, not by position. An id that no item has
                // leaves the selection as it was.
                for (int i = 0; model && box && i < box->GetCount(); ++i)
                    if (int(box->GetItemData(i)) == static_cast<const CLirraConfigs*>(model)->coreId) {
                        box->SetCurSel(i);
                        break;
                    }
            },
            [this](CZoltpPageEngine&, void* model) {
                CComboBox* box = Combo(IDC_LIRRA_CORE);
                // With an empty list the stored core id is kept; SelectedCore would give 0 and
                // overwrite it.
                if (model && box && box->GetCount() > 0)
                    static_cast<CLirraConfigs*>(model)->coreId = SelectedCore();
            })
            .As(Platform::Ctl::ComboBox)
            .Text(IDS_LIRRA_CORE)
            .LabelId(IDC_LIRRA_CORE_LABEL)
            .Width(150)
            .Hidden(),
        // The kernel's tasks of the project's core.
        CustomRow(
            IDC_LIRRA_INIT_TASK,
            [this](CZoltpPageEngine&, const void* model) {
                const auto* configs = static_cast<const CLirraConfigs*>(model);
                if (!configs)
                    return;
                // Fill first, then select: filling empties the box and ends on the blank item. An
                // empty initTask simply stays on that item.
                FillTaskCombo(configs->coreId);
                if (CComboBox* box = Combo(IDC_LIRRA_INIT_TASK); box && !configs->initTask.empty())
                    ZoltpSelectString(*box, configs->initTask);
            },
            [this](CZoltpPageEngine&, void* model) {
                CComboBox* box = Combo(IDC_LIRRA_INIT_TASK);
                // The blank first item and no selection at all both store an empty task name.
                if (model && box)
                    static_cast<CLirraConfigs*>(model)->initTask =
                        box->GetCurSel() >= 0 ? box->GetLBText(box->GetCurSel()) : std::string();
            })
            .As(Platform::Ctl::ComboBox)
            .Text(IDS_LIRRA_INIT_TASK)
            .Width(150),
        AppRow(IDC_LIRRA_EASY_MODE, &CLirraConfigs::paramMode)
            .Flags(ZB_NO_ENABLE)
            .Text(IDS_LIRRA_EASY_MODE)
            .Width(150),
        AppRow(IDC_LIRRA_CUSTOMIZE, &CLirraConfigs::customize)
            .Flags(ZB_UNCHECK_IF_MISSING | ZB_NO_ENABLE)
            .Text(IDS_LIRRA_CUSTOMIZE)
            .Tip(IDS_LIRRA_CUSTOMIZE_TIP),
        ButtonRow(IDC_LIRRA_RESET, IDS_LIRRA_RESET).Beside().Flags(ZB_NO_ENABLE),
        FrameRow(IDC_LIRRA_SHEET_FRAME, short(frame.cx), short(frame.cy)),
    };
}

CComboBox* CGeneralView::Combo(int id) const {
    return dynamic_cast<CComboBox*>(GetDlgItem(id));
}

int CGeneralView::SelectedCore() const {
    CComboBox* box = Combo(IDC_LIRRA_CORE);
    // 0 is also the answer when nothing is selected, so it does not prove that core 0 was chosen.
    // The core row's save and OnCoreChanged check the item count before they ask.
    if (!box || box->GetCount() == 0 || box->GetCurSel() < 0)
        return 0;
    return int(box->GetItemData(box->GetCurSel()));
}

void CGeneralView::InitialSetup() {
    const CLirraStdDocument* document = Lirra();
    // The core row is created hidden and appears only when the document lists CPU cores.
    const bool cores = document && !document->GetCpuCores().empty();
    if (CZoltpPageEngine* engine = Engine())
        engine->ShowRow(IDC_LIRRA_CORE, cores);
    if (CComboBox* core = Combo(IDC_LIRRA_CORE); core && cores)
        core->EnableWindow(CoreEnabled(document));
    m_sheet.Create(this, IDC_LIRRA_SHEET_FRAME, true);
}

void CGeneralView::ApplyDescription() {
    CZoltpFormView::ApplyDescription();
    CComboBox* core = Combo(IDC_LIRRA_CORE);
    const CLirraStdDocument* document = Lirra();
    if (!core || !document)
        return;
    core->ResetContent();
    for (const CpuCoreInfo& info : document->GetCpuCores()) {
        const int entry = core->AddString(info.coreName);
        // The id goes to the index AddString returned, so it stays with its name wherever the box
        // puts the entry.
        core->SetItemData(entry, uintptr_t(info.coreId));
    }
    // Selects the first core and lists its tasks until the load puts the project's core in place.
    // Without cores the tasks of core 0 are listed.
    if (core->GetCount() > 0) {
        core->SetCurSel(0);
        FillTaskCombo(int(core->GetItemData(0)));
    } else {
        FillTaskCombo(0);
    }
}

void CGeneralView::FillTaskCombo(int coreId) {
    CComboBox* box = Combo(IDC_LIRRA_INIT_TASK);
    if (!box)
        return;
    std::vector<std::string> ids;
    // Without a document the list consists of the blank item alone, so selecting item 0 below
    // still works.
    if (const CLirraStdDocument* document = Lirra())
        document->GetKernelTaskIds(ids, coreId);
    box->ResetContent();
    box->AddString("");
    for (const std::string& id : ids)
        box->AddString(id);
    box->SetCurSel(0);
}

bool CGeneralView::HasData() const {
    return Lirra() != nullptr;
}

void CGeneralView::OnLoaded() {
    m_sheet.LoadData();
}

void CGeneralView::OnSaved() {
    m_sheet.SaveData();
}

void CGeneralView::UpdateControlStates() {
    auto* use = dynamic_cast<CButton*>(GetDlgItem(IDC_LIRRA_USE));
    auto* customize = dynamic_cast<CButton*>(GetDlgItem(IDC_LIRRA_CUSTOMIZE));
    if (!use || !customize)
        return;
    const bool on = use->GetCheck() == BST_CHECKED;
    // First pass, by the use box alone. The steps further down narrow it for the customize box and
    // the core combo, so they have to follow this loop.
    for (int id : {IDC_LIRRA_INIT_TASK, IDC_LIRRA_EASY_MODE, IDC_LIRRA_CUSTOMIZE, IDC_LIRRA_CORE})
        if (CWnd* control = GetDlgItem(id))
            control->EnableWindow(on);
    bool custom = false;
    if (!on) {
        // A stack that is off cannot be customized: the check mark is removed, not just greyed.
        customize->SetCheck(BST_UNCHECKED);
    } else {
        const DEXML::CZoltDexmlElement* general = LirraGeneralCategory(Lirra());
        const NetAppControl control = NetAppControlOf(&CLirraConfigs::customize);
        DEXML::CZoltDexmlElement* element =
            general ? general->FindParameterControl(control.parameter, control.control) : nullptr;
        DEXML::CZoltDexmlCheckBox* check = element ? element->ToCheckBox() : nullptr;
        if (check && !check->IsEnabled())
            customize->EnableWindow(FALSE);
        // The loop above enabled the combo without asking the description, so its verdict is
        // applied again here.
        if (CWnd* core = GetDlgItem(IDC_LIRRA_CORE))
            core->EnableWindow(CoreEnabled(Lirra()));
        custom = customize->GetCheck() == BST_CHECKED;
    }
    // A check mark on a disabled box does not count. With the stack on and the box checked but
    // disabled by the description, custom becomes false, and the reset button and the option pages
    // are disabled.
    if (!customize->IsWindowEnabled())
        custom = false;
    if (CWnd* reset = GetDlgItem(IDC_LIRRA_RESET))
        reset->EnableWindow(custom);
    m_sheet.SetEnable(custom);
}

void CGeneralView::OnUseClicked() {
    auto* use = dynamic_cast<CButton*>(GetDlgItem(IDC_LIRRA_USE));
    CLirraStdDocument* document = Lirra();
    if (!use || !document)
        return;
    // The box already shows the new state when the click arrives. Answering anything but Yes to
    // the question about switching off puts the check mark back and leaves the document untouched.
    const bool on = use->GetCheck() == BST_CHECKED;
    if (!on && ShowMessage(IDS_LIRRA_STACK_OFF_QUESTION, MB_ICONQUESTION | MB_YESNO) != IDYES) {
        use->SetCheck(BST_CHECKED);
        return;
    }
    document->Allocation().SetStackUse(on, SelectedCore());
    UpdateControlStates();
}

void CGeneralView::OnCustomizeClicked() {
    auto* customize = dynamic_cast<CButton*>(GetDlgItem(IDC_LIRRA_CUSTOMIZE));
    if (customize && customize->GetCheck() == BST_CHECKED)
        ShowMessage(IDS_LIRRA_CUSTOMIZE_NOTICE, MB_ICONINFORMATION | MB_OK);
    // Before OptionsChanged, which reads whether the customize box is enabled as well as checked.
    UpdateControlStates();
    OptionsChanged();
}

void CGeneralView::OptionsChanged() {
    CLirraStdDocument* document = Lirra();
    CLirraConfigs* configs = document ? &document->GetLirraConfigs() : nullptr;
    auto* customize = dynamic_cast<CButton*>(GetDlgItem(IDC_LIRRA_CUSTOMIZE));
    // Tests the stored use flag, not the check box: while the project has the stack off, no pool
    // is updated.
    if (!configs || !document || !customize || !configs->use)
        return;
    // The set in force sizes the network-buffer pool: the kernel takes the
    // new size now, not when some other page sends it.
    configs->customize = customize->IsWindowEnabled() && customize->GetCheck() == BST_CHECKED;
    // Follows the assignment above because that flag decides which option set is in force.
    document->Allocation().UpdateNetBufferPool();
}

void CGeneralView::OnEasyModeChanged() {
    CComboBox* box = Combo(IDC_LIRRA_EASY_MODE);
    CLirraStdDocument* document = Lirra();
    if (!box || !document)
        return;
    CLirraConfigs* configs = &document->GetLirraConfigs();
    const CLirraSettings* settings = &document->GetLirraSettings();
    // Only a mode with a preset of its own replaces the set; an index past
    // the presets changes nothing.
    if (const StackOptions* preset = settings->GetParameterPreset(box->GetCurSel()))
        configs->presetOptions = *preset;
    OptionsChanged();
}

void CGeneralView::OnResetClicked() {
    if (CLirraStdDocument* document = Lirra()) {
        // Only the custom set returns to its defaults; the preset options stay. The pages are
        // reloaded at once, as otherwise the next save would write their old values back over the
        // defaults.
        document->GetLirraConfigs().customOptions = StackOptions();
        m_sheet.LoadData();
        OptionsChanged();
    }
}

void CGeneralView::OnCoreChanged() {
    auto* use = dynamic_cast<CButton*>(GetDlgItem(IDC_LIRRA_USE));
    CComboBox* core = Combo(IDC_LIRRA_CORE);
    CLirraStdDocument* document = Lirra();
    if (!use || use->GetCheck() != BST_CHECKED || !core || core->GetCount() == 0 || !document ||
        document->GetCpuCores().empty())
        return;
    const int newCore = SelectedCore();
    // The combo has already moved on, so the previous core comes from the project data. Choosing
    // the stored core again ends here without moving anything.
    const int oldCore = document->GetLirraConfigs().coreId;
    if (newCore == oldCore)
        return;
    document->Allocation().ChangeCore(oldCore, newCore);
    // The old list belonged to the other core. Refilling also drops the selected start task back
    // to the blank item.
    FillTaskCombo(newCore);
}
