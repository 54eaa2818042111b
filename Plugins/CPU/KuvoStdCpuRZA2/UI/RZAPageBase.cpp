#include "Plugins/CPU/KuvoStdCpuRZA2/UI/RZAPageBase.h"

#include "Plugins/CPU/KuvoStdCpuRZA2/RZADocument.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/UI/RZAPageIds.h"

#include "PluginFramework/Gui/ZoltpText.h"
#include "PluginFramework/ZoltpModuleResource.h"

#include "Platform/Gui/Controls.h"

#include <cstdint>

std::string RZAChannelName(UINT nameId, int channel) {
    return ZoltpLoadString(nameId) + std::to_string(channel);
}

void CRZAFormView::SetDocument(const void* context) {
    GUI::CZoltpFormView::SetDocument(context);
    m_index = context ? static_cast<const RZAPageContext*>(context)->index : 0;
}

void CRZAFormView::MarkLoaded() {
    m_loaded = true;
    // The corrections of the table act from now on too, while the model is loaded.
    if (GUI::CZoltpPageEngine* engine = Engine())
        engine->SetReady(true);
}

void CRZAFormView::ShowChannelName(UINT nameId) {
    CZoltpStaticModuleResource resources;
    if (CWnd* group = GetDlgItem(IDC_CHANNEL_GROUP))
        group->SetWindowText(RZAChannelName(nameId, m_index));
}

CRZADocument* CRZAFormView::Document() const {
    return dynamic_cast<CRZADocument*>(GetDocument());
}

CRZAConfigs* CRZAFormView::Configs() const {
    CRZADocument* document = Document();
    return document ? document->GetRZAConfigs() : nullptr;
}

CRZASettings* CRZAFormView::Settings() const {
    CRZADocument* document = Document();
    return document ? document->GetRZASettings() : nullptr;
}

void CRZADriverView::ApplyDescription() {
    m_applying = true;
    CRZAFormView::ApplyDescription();
    m_applying = false;
}

void CRZADriverView::LoadRows() {
    m_applying = true;
    if (GUI::CZoltpPageEngine* engine = Engine())
        engine->LoadData();
    m_applying = false;
}

void CRZADriverView::UpdateControlStates() {
    GUI::CZoltpPageEngine* engine = Engine();
    const GUI::ZoltpBinding* useRow = engine ? engine->Row(IDC_USE) : nullptr;
    if (!useRow || !GetSafeHwnd())
        return;
    DEXML::CZoltDexmlElement* element = engine->Element(*useRow);
    DEXML::CZoltDexmlCheckBox* check = element ? element->ToCheckBox() : nullptr;
    bool on = false;
    if (auto* use = dynamic_cast<CButton*>(GetDlgItem(IDC_USE)); use && check) {
        use->EnableWindow(check->IsEnabled());
        on = check->IsEnabled() && use->GetCheck() == BST_CHECKED;
    }
    engine->ApplyEnableStates(kUseRows, on);
}

unsigned CRZADriverView::ReadIplText() const {
    CWnd* edit = GetDlgItem(IDC_IPL);
    const uint64_t value = edit ? GUI::ReadLeadingUnsigned(GUI::Trim(edit->GetWindowText())) : 0;
    return value > UINT32_MAX ? 0 : unsigned(value);
}

bool CRZADriverView::AcceptsIpl(unsigned level) const {
    GUI::CZoltpPageEngine* engine = Engine();
    const GUI::ZoltpBinding* row = engine ? engine->Row(IDC_IPL) : nullptr;
    DEXML::CZoltDexmlElement* element = row ? engine->Element(*row) : nullptr;
    DEXML::CZoltDexmlSpinBox* spin = element ? element->ToSpinBox() : nullptr;
    return spin && !m_applying && unsigned(spin->GetLower()) <= level && level <= unsigned(spin->GetUpper());
}

BOOL CRZAPropertyPage::OnSetActive() {
    LoadData();
    return GUI::CZoltpPropertyPage::OnSetActive();
}

BOOL CRZAPropertyPage::OnKillActive() {
    SaveData();
    return GUI::CZoltpPropertyPage::OnKillActive();
}

CRZASheetView::CRZASheetView(UINT templateId, int frameId) : CRZAFormView(templateId), m_frameId(frameId) {}

CRZASheetView::~CRZASheetView() = default;

void CRZASheetView::OnInitialUpdate() {
    if (!GetSafeHwnd())
        return;
    if (!m_sheet.IsCreated()) {
        for (std::unique_ptr<CRZAPropertyPage>& page : MakePages())
            m_sheet.AddPage(std::move(page));
        m_sheet.Create(this, m_frameId, true);
        SheetCreated(GetDlgItem(m_frameId));
    }
    ApplyDescription();
    LoadData();
}

void CRZASheetView::SaveData() {
    m_sheet.SaveData();
}

void CRZASheetView::LoadData() {
    m_sheet.LoadData();
    UpdateControlStates();
}

void CRZASheetView::UpdateControlStates() {
    if (m_sheet.IsCreated())
        m_sheet.SetEnable(TRUE);
}
