#include "PluginFramework/Gui/ZoltpDialog.h"

#include "PluginFramework/ZoltpModuleResource.h"

namespace GUI {

CZoltpDialog::CZoltpDialog(UINT templateId, CWnd* parent) : CDialog(templateId, parent) {}

CZoltpDialog::CZoltpDialog(const Platform::DialogTemplate* dialogTemplate, CWnd* parent)
    : CDialog(dialogTemplate, parent) {}

CZoltpDialog::CZoltpDialog(const ZoltpFormSpec& spec, ZoltpBindingTable rows, std::function<void*()> model,
                           ZoltpElementLookup lookup, CWnd* parent)
    : CDialog(static_cast<const Platform::DialogTemplate*>(nullptr), parent) {
    MakeTemplate(spec, rows);
    Bind(std::move(rows), std::move(model), std::move(lookup));
}

void CZoltpDialog::MakeTemplate(const ZoltpFormSpec& spec, const ZoltpBindingTable& rows) {
    ZoltpFormSpec dialog = spec;
    dialog.kind = ZoltpFormKind::Dialog;
    m_form = std::make_unique<CZoltpForm>(dialog, rows);
    m_lpDialogTemplate = m_form->Template();
    m_nIDTemplate = spec.id;
}

CZoltpDialog::~CZoltpDialog() = default;

// The template comes from the plug-in's own resources, never from another
// module further along the chain that uses the same id.
BOOL CZoltpDialog::Create(UINT templateId, CWnd* parent) {
    CZoltpStaticModuleResource guard;
    m_nIDTemplate = templateId;
    return CreateIndirect(ZoltpFindDialogTemplate(templateId), parent);
}

INT_PTR CZoltpDialog::DoModal() {
    CZoltpStaticModuleResource guard;
    if (!m_lpDialogTemplate)
        m_lpDialogTemplate = ZoltpFindDialogTemplate(m_nIDTemplate);
    return m_lpDialogTemplate ? CDialog::DoModal() : -1;
}

BOOL CZoltpDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    if (CZoltpPageEngine* engine = Engine()) {
        engine->Setup();
        InitialSetup();
        ApplyDescription();
        LoadData();
        engine->SetReady(true);
    }
    return TRUE;
}

void CZoltpDialog::OnOK() {
    if (!EntriesAccepted())
        return;
    SaveData();
    CDialog::OnOK();
}

BOOL CZoltpDialog::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message == WM_KEYDOWN && (pMsg->wParam == VK_RETURN || pMsg->wParam == VK_ESCAPE))
        return FALSE;
    return CDialog::PreTranslateMessage(pMsg);
}

BOOL CZoltpDialog::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (lParam)
        if (CZoltpPageEngine* engine = Engine())
            engine->OnControlNotify(LOWORD(wParam), HIWORD(wParam));
    return CDialog::OnCommand(wParam, lParam);
}

bool CZoltpDialog::EntriesAccepted() {
    CZoltpPageEngine* engine = Engine();
    if (!engine || !GetSafeHwnd())
        return true;
    const std::optional<CZoltpPageEngine::Refusal> refusal = engine->FirstRefusedEntry();
    if (!refusal)
        return true;
    engine->ShowRefusal(*refusal);
    return false;
}

void CZoltpDialog::SaveData() {
    if (CZoltpPageEngine* engine = Engine(); engine && GetSafeHwnd())
        engine->SaveData();
}

void CZoltpDialog::LoadData() {
    if (CZoltpPageEngine* engine = Engine(); engine && GetSafeHwnd()) {
        engine->LoadData();
        UpdateControlStates();
    }
}

void CZoltpDialog::ApplyDescription() {
    if (CZoltpPageEngine* engine = Engine(); engine && GetSafeHwnd())
        engine->ApplyDescription();
}

void CZoltpDialog::UpdateControlStates() {
    if (CZoltpPageEngine* engine = Engine(); engine && GetSafeHwnd())
        engine->ApplyEnableStates();
}

void CZoltpDialog::InitialSetup() {}

void CZoltpDialog::Bind(ZoltpBindingTable rows, std::function<void*()> model, ZoltpElementLookup lookup) {
    m_binder.Bind(this, std::move(rows), std::move(model), std::move(lookup));
}

} // namespace GUI
