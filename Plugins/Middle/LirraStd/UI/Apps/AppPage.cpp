/*
 * Gives the application pages their shared behaviour: finding the model and the description
 * element by application name, the use box, and access to controls by id. A click on the use box
 * goes through OnUseClicked, which refreshes the enable states, writes the model and then calls
 * the document; OnStates applies the box's state to the rows, then the record lists, then the
 * page's own rules.
 */
#include "Plugins/Middle/LirraStd/UI/Apps/AppPage.h"

#include "Plugins/Middle/LirraStd/Document/LirraStdDocument.h"
#include "Plugins/Middle/LirraStd/UI/LirraUiSupport.h"

#include "PluginFramework/Gui/ZoltpRecordList.h"

#include "Platform/Gui/Controls.h"

using namespace GUI;

CLirraNetApp* FindAppModel(const CLirraStdDocument& document, const char* application) {
    return application ? document.GetLirraConfigs().apps.Find(application) : nullptr;
}

// The lookup lambda keeps this and reads members that are set only after the base class, so it
// must not run during the base constructor.
CAppPage::CAppPage(CLirraStdDocument& document, CAppDocumentCalls& calls, const AppPageSpec& spec,
                   ZoltpBindingTable rows, std::function<void*()> model)
    : CZoltpPropertyPage({spec.templateId, spec.caption, ZoltpFormKind::Page, spec.cx, spec.cy},
                         std::move(rows), std::move(model),
                         LookupUnder([this]() -> const DEXML::CZoltDexmlElement* { return Element(); })),
      m_document(document), m_calls(calls), m_spec(spec) {
    MapCommand(UINT(spec.useId), [this] { OnUseClicked(); });
}

const DEXML::CZoltDexmlNetApp* CAppPage::Element() const {
    const DEXML::CZoltDexmlNetAppList* list = m_document.GetLirraSettings().GetNetAppList();
    return list && m_spec.application ? list->FindNetApp("", m_spec.application) : nullptr;
}

CLirraNetApp* CAppPage::App() const {
    return FindAppModel(m_document, m_spec.application);
}

void CAppPage::OnStates() {
    const bool on = Engine()->ApplyUseBox(m_spec.useId, ZG_DEFAULT);
    for (CZoltpRecordListBase* list : m_lists)
        list->Enable(on);
    // Comes last, so a page's rules can override what was just set for its lists.
    ApplyRules(on);
}

void CAppPage::ApplyRules(bool) {}

void SetupPageList(CZoltpRecordListBase& list) {
    ZoltpRecordListLayout fixed;
    fixed.follow = false;
    list.SetLayout(fixed);
    list.SetListStyle(LVS_SINGLESEL);
    list.Setup();
}

void CAppPage::OnUseClicked() {
    // Runs even when the application has no model; only the steps below need one.
    UpdateControlStates();
    CLirraNetApp* app = App();
    if (!app)
        return;
    const bool use = IsChecked(m_spec.useId);
    // Set before onUse, which thus gets a model that already holds the new state.
    app->set_enable(use);
    if (m_spec.onUse)
        m_spec.onUse(m_calls, *app, use);
}

bool CAppPage::IsChecked(int id) const {
    // No window, no such control or a control that is not a button all read as unchecked.
    auto* button = GetSafeHwnd() ? dynamic_cast<CButton*>(GetDlgItem(id)) : nullptr;
    return button && button->GetCheck() == BST_CHECKED;
}

void CAppPage::SetChecked(int id, bool checked) {
    if (auto* button = GetSafeHwnd() ? dynamic_cast<CButton*>(GetDlgItem(id)) : nullptr)
        button->SetCheck(checked ? BST_CHECKED : BST_UNCHECKED);
}

void CAppPage::EnableControl(int id, bool enable) {
    if (CWnd* control = GetSafeHwnd() ? GetDlgItem(id) : nullptr)
        control->EnableWindow(enable);
}

void CAppPage::ShowControl(int id, bool show) {
    if (CWnd* control = GetSafeHwnd() ? GetDlgItem(id) : nullptr)
        control->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

DEXML::CZoltDexmlElement* CAppPage::RowElement(int id) const {
    CZoltpPageEngine* engine = Engine();
    const ZoltpBinding* row = engine ? engine->Row(id) : nullptr;
    return row ? engine->Element(*row) : nullptr;
}
