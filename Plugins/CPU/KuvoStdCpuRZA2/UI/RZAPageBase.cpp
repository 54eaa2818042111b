/*
 * Turns setting entries into dialog rows and gives the views and property pages their common load,
 * save and enable steps. Each row builder takes the control and parameter names from the entry,
 * then passes the row through one helper that adds what is common to every kind of row. A sheet
 * view builds its pages once and afterwards forwards loading and saving to the sheet, while a page
 * also loads when it is entered and saves when it is left.
 */
#include "Plugins/CPU/KuvoStdCpuRZA2/UI/RZAPageBase.h"

#include "Plugins/CPU/KuvoStdCpuRZA2/Document/RZADocument.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/UI/RZAPageIds.h"

#include "PluginFramework/Gui/ZoltpText.h"
#include "PluginFramework/ZoltpModuleResource.h"

#include "Platform/Gui/Controls.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// What every row of a setting takes from its entry.
GUI::ZoltpBinding FromEntry(GUI::ZoltpBinding row, const RZAKeys::Setting& setting) {
    if (setting.label)
        row.Text(setting.label);
    // A setting with an enabler joins the group that CRZADriverView::UpdateControlStates switches
    // with the use box; without one the row stays out of that group.
    if (setting.enabler)
        row.Groups(CRZADriverView::kUseRows);
    if (setting.type == RZAKeys::Type::kWide)
        row.Wide();
    return row;
}

// A parameter is looked up only with its control.
const char* Parameter(const RZAKeys::Setting& setting) {
    // An entry with a parameter but no control yields null here, so the row carries neither name.
    return setting.control ? setting.parameter : nullptr;
}

} // namespace

namespace RZARow {

GUI::ZoltpBinding Number(int id, int spinId, const RZAKeys::Setting& setting, GUI::ZoltpField field,
                         UINT flags) {
    return FromEntry(GUI::NumberRow(id, spinId, setting.control, Parameter(setting), std::move(field), flags),
                     setting);
}

GUI::ZoltpBinding Combo(int id, const RZAKeys::Setting& setting, GUI::ZoltpField field) {
    return FromEntry(GUI::ComboRow(id, setting.control, Parameter(setting), std::move(field),
                                   GUI::ZoltpComboRule::DataText),
                     setting);
}

GUI::ZoltpBinding Check(int id, const RZAKeys::Setting& setting, GUI::ZoltpField field) {
    return FromEntry(GUI::CheckRow(id, setting.control, Parameter(setting), std::move(field)), setting);
}

GUI::ZoltpBinding Radio(int id, const RZAKeys::Setting& setting, int64_t choice, GUI::ZoltpField field) {
    // The choice picks the button's name; if the entry has none for it, the parameter is dropped
    // as well, the same rule Parameter() applies to the other rows.
    const char* button = setting.Button(choice);
    return FromEntry(GUI::RadioRow(id, button, button ? setting.parameter : nullptr, std::move(field),
                                   GUI::ZoltpChoice::DataEquals),
                     setting);
}

GUI::ZoltpBinding Text(int id, const RZAKeys::Setting& setting, GUI::ZoltpField field) {
    return FromEntry(GUI::TextRow(id, setting.control, Parameter(setting), std::move(field)), setting);
}

void detail::NoFieldOf(const RZAKeys::Setting& setting) {
    // The key is printed if it is neither null nor empty, else the parameter, else "?", so the
    // format never receives a null string.
    std::fprintf(stderr, "no model table holds the field of %s\n",
                 setting.key && *setting.key ? setting.key
                 : setting.parameter         ? setting.parameter
                                             : "?");
    std::abort();
}

} // namespace RZARow

std::string RZAChannelName(UINT nameId, int channel) {
    return ZoltpLoadString(nameId) + std::to_string(channel);
}

void CRZAFormView::SetDocument(const void* context) {
    GUI::CZoltpFormView::SetDocument(context);
    // The cast from void is unchecked, so the context must point to an RZAPageContext. Without a
    // context the index falls back to 0.
    m_index = context ? static_cast<const RZAPageContext*>(context)->index : 0;
}

void CRZAFormView::MarkLoaded() {
    m_loaded = true;
    // The corrections of the table act from now on too, while the model is loaded.
    if (GUI::CZoltpPageEngine* engine = Engine())
        engine->SetReady(true);
}

void CRZAFormView::ShowChannelName(UINT nameId) {
    // Declared before the name is loaded and kept to the end of the function, because
    // RZAChannelName needs the module's resources to be current.
    CZoltpStaticModuleResource resources;
    if (CWnd* group = GetDlgItem(IDC_CHANNEL_GROUP))
        group->SetWindowText(RZAChannelName(nameId, m_index));
}

CRZADocument* CRZAFormView::Document() const {
    // A document of another class gives null, which Configs() and Settings() pass on, so callers
    // must test the result.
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

void CRZADriverView::UpdateControlStates() {
    if (GUI::CZoltpPageEngine* engine = Engine(); engine && GetSafeHwnd())
        engine->ApplyUseBox(IDC_USE, kUseRows);
}

std::optional<uint32_t> CRZADriverView::ReadIplText() const {
    GUI::CZoltpPageEngine* engine = Engine();
    const std::optional<int64_t> level = engine ? engine->NumberOf(IDC_IPL) : std::nullopt;
    // The test is on the optional and not on the number, so a level of 0 is returned as 0 and not
    // as none.
    return level ? std::optional<uint32_t>(uint32_t(*level)) : std::nullopt;
}

std::optional<uint32_t> CRZADriverView::TypedIpl() const {
    GUI::CZoltpPageEngine* engine = Engine();
    return engine ? engine->TypedInRange(IDC_IPL) : std::nullopt;
}

BOOL CRZAPropertyPage::OnSetActive() {
    // The model is read before the base class handles the activation.
    LoadData();
    return GUI::CZoltpPropertyPage::OnSetActive();
}

BOOL CRZAPropertyPage::OnKillActive() {
    // Saving comes first and happens whatever the base class then answers.
    SaveData();
    return GUI::CZoltpPropertyPage::OnKillActive();
}

CRZASheetView::CRZASheetView(UINT templateId, int frameId) : CRZAFormView(templateId), m_frameId(frameId) {}

CRZASheetView::~CRZASheetView() = default;

void CRZASheetView::OnInitialUpdate() {
    if (!GetSafeHwnd())
        return;
    // A repeated initial update skips the building and only applies the description and loads
    // again.
    if (!m_sheet.IsCreated()) {
        // Ownership of each page moves to the sheet host; the vector left behind holds only empty
        // pointers.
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
