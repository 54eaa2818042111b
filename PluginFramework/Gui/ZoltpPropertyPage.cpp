/*
 * Runs property pages and the sheet that holds them. A page takes its dialog template from the
 * plug-in's resources, from its caller or from a form built out of binding rows, and is filled
 * once its window is initialised. The sheet passes save, load and enable calls on to its pages in
 * index order, while each page keeps its own enable flag and applies it again on activation.
 */
#include "PluginFramework/Gui/ZoltpPropertyPage.h"

#include "PluginFramework/ZoltpModuleResource.h"

namespace GUI {

namespace {

const Platform::DialogTemplate* PluginTemplate(UINT templateId) {
    CZoltpStaticModuleResource guard;
    return ZoltpFindDialogTemplate(templateId);
}

} // namespace

CZoltpPropertyPage::CZoltpPropertyPage(UINT templateId)
    : CPropertyPage(PluginTemplate(templateId)), CZoltpDataSteps(this, true) {
    m_nIDTemplate = templateId;
}

CZoltpPropertyPage::CZoltpPropertyPage(const Platform::DialogTemplate* dialogTemplate)
    : CPropertyPage(dialogTemplate), CZoltpDataSteps(this, true) {}

CZoltpPropertyPage::CZoltpPropertyPage(const ZoltpFormSpec& spec, ZoltpBindingTable rows,
                                       std::function<void*()> model, ZoltpElementLookup lookup)
    : CPropertyPage(static_cast<const Platform::DialogTemplate*>(nullptr)), CZoltpDataSteps(this, true),
      m_form(std::make_unique<CZoltpForm>(spec, rows)) {
    // The base is constructed before m_form, so it starts with a null template and gets the form's
    // here. The form was given rows without a move because Bind still needs them.
    m_lpDialogTemplate = m_form->Template();
    m_nIDTemplate = spec.id;
    Bind(std::move(rows), std::move(model), std::move(lookup));
}

CZoltpPropertyPage::~CZoltpPropertyPage() = default;

BOOL CZoltpPropertyPage::Create(UINT templateId, CWnd* parent) {
    m_nIDTemplate = templateId;
    return CreateIndirect(PluginTemplate(templateId), parent);
}

BOOL CZoltpPropertyPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    WindowMade();
    Fill();
    return TRUE;
}

BOOL CZoltpPropertyPage::OnSetActive() {
    EnableChildControls(m_bEnabled);
    if (m_bEnabled)
        UpdateControlStates();
    return CPropertyPage::OnSetActive();
}

BOOL CZoltpPropertyPage::OnCommand(WPARAM wParam, LPARAM lParam) {
    Notify(wParam, lParam);
    // The lambda refers to this call's parameters, so it must not be kept beyond the call.
    return HandleCommand([&] { return CPropertyPage::OnCommand(wParam, lParam); });
}

void CZoltpPropertyPage::SetEnable(BOOL enable) {
    m_bEnabled = enable;
    // Enabling every child also wakes controls that the page's own state keeps grey, so
    // UpdateControlStates must come second. Without a window only the flag changes, and
    // OnSetActive applies it later.
    EnableChildControls(enable);
    if (enable)
        UpdateControlStates();
}

void CZoltpPropertyPage::EnableChildControls(BOOL enable) {
    if (!GetSafeHwnd())
        return;
    for (CWnd* child = GetWindow(GW_CHILD); child; child = child->GetNextWindow(GW_HWNDNEXT))
        child->EnableWindow(enable);
}

// ---- sheet

CZoltpPropertySheet::~CZoltpPropertySheet() = default;

BOOL CZoltpPropertySheet::Create(CWnd* parent, DWORD style, DWORD exStyle) {
    if (!CPropertySheet::Create(parent, style, exStyle))
        return FALSE;
    PreSubclassWindow();
    return TRUE;
}

void CZoltpPropertySheet::PreSubclassWindow() {
    // The embedded sheet is one stop of its view's tab order.
    if (GetSafeHwnd()) {
        // Both calls only add style bits, so running this again from Create changes nothing
        // further.
        ModifyStyleEx(0, WS_EX_CONTROLPARENT);
        ModifyStyle(0, WS_TABSTOP);
    }
    CPropertySheet::PreSubclassWindow();
}

CZoltpPropertyPage* CZoltpPropertySheet::GetZoltpPage(int index) const {
    // Null for a page of another kind, which is why the loops below test the result.
    return dynamic_cast<CZoltpPropertyPage*>(GetPage(index));
}

void CZoltpPropertySheet::SaveData() {
    for (int i = 0; i < GetPageCount(); ++i)
        if (CZoltpPropertyPage* page = GetZoltpPage(i))
            page->SaveData();
}

void CZoltpPropertySheet::LoadData() {
    for (int i = 0; i < GetPageCount(); ++i)
        if (CZoltpPropertyPage* page = GetZoltpPage(i))
            page->LoadData();
}

void CZoltpPropertySheet::SetEnable(BOOL enable) {
    for (int i = 0; i < GetPageCount(); ++i)
        if (CZoltpPropertyPage* page = GetZoltpPage(i))
            page->SetEnable(enable);
}

} // namespace GUI
