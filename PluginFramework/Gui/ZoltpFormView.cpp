/*
 * Hosts a dialog template as a child window of the host frame and ties its life to the form
 * manager's page list. A view built from rows has no template until MakeForm asks for the rows,
 * lays them out and binds them; CreateView then makes the window from a private copy of the
 * template. The manager calls SetDocument before CreateView, because the rows may depend on the
 * document, and OnInitialUpdate after it. Destroying the window takes the view out of the manager
 * and deletes the object.
 */
#include "PluginFramework/Gui/ZoltpFormView.h"

#include "PluginFramework/Gui/ZoltpFormManager.h"
#include "PluginFramework/ZoltpModuleResource.h"

namespace GUI {

CZoltpFormView::CZoltpFormView(UINT templateId)
    : CDialog(templateId, nullptr), CZoltpDataSteps(this, false) {}

CZoltpFormView::CZoltpFormView(const Platform::DialogTemplate* dialogTemplate)
    : CDialog(dialogTemplate, nullptr), CZoltpDataSteps(this, false) {}

// The callables are only stored here; MakeForm runs the rows, so they may read what SetDocument
// sets later.
CZoltpFormView::CZoltpFormView(const ZoltpFormSpec& spec, std::function<ZoltpBindingTable()> rows,
                               std::function<void*()> model, ZoltpElementLookup lookup)
    : CDialog(spec.id, nullptr), CZoltpDataSteps(this, false), m_spec(spec), m_rows(std::move(rows)),
      m_model(std::move(model)), m_lookup(std::move(lookup)) {}

CZoltpFormView::~CZoltpFormView() = default;

// Does nothing for a view without rows, on a second call or once the window exists, so
// FormTemplate and CreateView may call it in either order.
void CZoltpFormView::MakeForm() {
    if (m_rows && !m_form && !GetSafeHwnd()) {
        // The rows may depend on what the view holds (the pages of its sheet):
        // they are asked for now.
        ZoltpBindingTable rows = m_rows();
        // The layout reads the rows before Bind takes them by move.
        m_form = std::make_unique<CZoltpForm>(m_spec, rows);
        m_lpDialogTemplate = m_form->Template();
        Bind(std::move(rows), m_model, m_lookup);
    }
}

const Platform::DialogTemplate* CZoltpFormView::FormTemplate() {
    MakeForm();
    return m_form ? m_form->Template() : nullptr;
}

BOOL CZoltpFormView::CreateView(CWnd* parent, DWORD style, UINT id) {
    MakeForm();
    const Platform::DialogTemplate* found = m_lpDialogTemplate;
    if (!found) {
        CZoltpStaticModuleResource guard;
        found = ZoltpFindDialogTemplate(m_nIDTemplate);
    }
    if (!found || !parent || GetSafeHwnd())
        return FALSE;
    // The copy takes the caller's style, leaving the shared template untouched.
    m_template = *found;
    m_template.style = style | WS_CHILD;
    if (!CreateFormIndirect(&m_template, parent))
        return FALSE;
    SetDlgCtrlID(int(id));
    // A child dialog drops its frame bits; a view keeps the border it asked for.
    if (style & WS_BORDER)
        ModifyStyle(0, WS_BORDER);
    // Set only after creation succeeds: until then the caller's unique_ptr owns the view and
    // deletes it when CreateView returns FALSE.
    m_autoDelete = true;
    return TRUE;
}

BOOL CZoltpFormView::OnInitDialog() {
    UpdateData(FALSE);
    WindowMade();
    return FALSE;
}

BOOL CZoltpFormView::OnCommand(WPARAM wParam, LPARAM lParam) {
    Notify(wParam, lParam);
    return HandleCommand([&] { return CDialog::OnCommand(wParam, lParam); });
}

BOOL CZoltpFormView::PreTranslateMessage(MSG*) {
    return FALSE;
}

void CZoltpFormView::PostNcDestroy() {
    // The manager finds the entry by this pointer, so it goes before the delete; DestroyAllForms
    // watches the list shrink here.
    if (m_pManager)
        m_pManager->RemoveForm(this);
    if (m_autoDelete)
        delete this;
}

void CZoltpFormView::OnInitialUpdate() {
    // Shown afresh: from the top-left corner of the form.
    SetScrollPos(SB_HORZ, 0);
    SetScrollPos(SB_VERT, 0);
    Fill();
}

void CZoltpFormView::SetDocument(const void* context) {
    // Only the first pointer is read, so the context itself need not outlive the call.
    m_pDocument = context ? *static_cast<CZoltpDocument* const*>(context) : nullptr;
}

} // namespace GUI
