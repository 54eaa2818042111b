/*
 * Joins a dialog window to the data steps, with a template from the plug-in's resources, from the
 * caller or made from binding rows. Opening leads to OnInitDialog, which fills the controls; each
 * command goes to the engine first and then to the dialog's handlers. OK checks the entries, saves
 * and only then closes.
 */
#include "PluginFramework/Gui/ZoltpDialog.h"

#include "PluginFramework/ZoltpModuleResource.h"

namespace GUI {

CZoltpDialog::CZoltpDialog(UINT templateId, CWnd* parent)
    : CDialog(templateId, parent), CZoltpDataSteps(this, false) {}

CZoltpDialog::CZoltpDialog(const Platform::DialogTemplate* dialogTemplate, CWnd* parent)
    : CDialog(dialogTemplate, parent), CZoltpDataSteps(this, false) {}

CZoltpDialog::CZoltpDialog(const ZoltpFormSpec& spec, ZoltpBindingTable rows, std::function<void*()> model,
                           ZoltpElementLookup lookup, CWnd* parent)
    : CDialog(static_cast<const Platform::DialogTemplate*>(nullptr), parent), CZoltpDataSteps(this, false) {
    // Must come before Bind, which moves the rows away; the form needs them still filled.
    MakeTemplate(spec, rows);
    Bind(std::move(rows), std::move(model), std::move(lookup));
}

void CZoltpDialog::MakeTemplate(const ZoltpFormSpec& spec, const ZoltpBindingTable& rows) {
    // A copy, so that the kind can be forced to Dialog while the caller's spec stays as it is.
    ZoltpFormSpec dialog = spec;
    dialog.kind = ZoltpFormKind::Dialog;
    m_form = std::make_unique<CZoltpForm>(dialog, rows);
    // The pointer comes from m_form, which therefore has to be kept as long as the dialog uses the
    // template.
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
    // A local object, so it stays in force until the modal loop has ended, not just for the
    // lookup.
    CZoltpStaticModuleResource guard;
    // A template already given or made from rows goes first; the id is looked up only without one.
    if (!m_lpDialogTemplate)
        m_lpDialogTemplate = ZoltpFindDialogTemplate(m_nIDTemplate);
    return m_lpDialogTemplate ? CDialog::DoModal() : -1;
}

BOOL CZoltpDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    WindowMade();
    Fill();
    return TRUE;
}

void CZoltpDialog::OnOK() {
    // A refused entry leaves the dialog open with nothing saved.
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
    Notify(wParam, lParam);
    return HandleCommand([&] { return CDialog::OnCommand(wParam, lParam); });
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

} // namespace GUI
