/*
 * Runs the system view: a profile menu button above a sheet of four pages that share the view's
 * document. OnInitialUpdate builds the menu and the sheet once, then on every call sets the
 * default profile and loads the configuration over it. Loading and saving handle the profile here
 * and pass the rest to the sheet; without a kernel document both do nothing.
 */
#include "Plugins/Kernel/KuvoStdKnlCortexA/UI/KernelStdSysView.h"

#include "Plugins/Kernel/KuvoStdKnlCortexA/Document/KernelStdDocument.h"

#include "PluginFramework/ZoltpModuleResource.h"

#include <initializer_list>

// Each page gets a function instead of a pointer, so it asks for the view's current document at
// every use and copes with none being attached yet.
CKernelStdSysView::CKernelStdSysView()
    : GUI::CZoltpFormView(IDD_SYS_VIEW), m_general([this] { return KernelDocument(); }),
      m_idMax([this] { return KernelDocument(); }), m_overrun([this] { return KernelDocument(); }),
      m_misc([this] { return KernelDocument(); }) {
    // Also sent after an item was chosen from the button's menu.
    MapCommand(IDC_PROFILE, [this] { OnProfileButton(); });
}

CKernelStdSysView::~CKernelStdSysView() = default;

void CKernelStdSysView::DoDataExchange(CDataExchange* dx) {
    GUI::CZoltpFormView::DoDataExchange(dx);
    DDX_Control(dx, IDC_PROFILE, m_profileButton);
}

CKernelStdDocument* CKernelStdSysView::KernelDocument() const {
    return dynamic_cast<CKernelStdDocument*>(GetDocument());
}

CKernelStdConfigs* CKernelStdSysView::Configs() const {
    CKernelStdDocument* document = KernelDocument();
    return document ? document->GetConfigs() : nullptr;
}

void CKernelStdSysView::OnInitialUpdate() {
    GUI::CZoltpFormView::OnInitialUpdate();
    // Without a window the set-up is skipped and m_initialised stays false, so a later call can
    // still do it.
    if (!GetSafeHwnd())
        return;
    if (!m_initialised)
        InitControls();
    // The default comes first: if the configured mode has no menu item, SelectProfile changes
    // nothing and this choice stands.
    ApplyDescription();
    LoadData();
}

void CKernelStdSysView::InitControls() {
    {
        CZoltpStaticModuleResource resources;
        m_profileMenu.LoadMenu(IDR_PROFILE_MENU);
    }
    // Only the standard profile is offered.
    if (CMenu* popup = m_profileMenu.GetSubMenu(0)) {
        popup->DeleteMenu(ID_PROFILE_COMPACT_COMPATIBLE, MF_BYCOMMAND);
        // The button only borrows this handle; m_profileMenu owns the popup and must stay loaded
        // while the button uses it.
        m_profileButton.m_hMenu = popup->GetSafeHmenu();
    }
    for (GUI::CZoltpPropertyPage* page :
         std::initializer_list<GUI::CZoltpPropertyPage*>{&m_general, &m_idMax, &m_overrun, &m_misc})
        m_sheet.AddPage(page);
    m_sheet.Create(this, IDC_SHEET_FRAME, true);
    m_initialised = true;
}

void CKernelStdSysView::SelectProfile(UINT commandId) {
    CMenu* popup = m_profileButton.m_hMenu ? m_profileMenu.GetSubMenu(0) : nullptr;
    std::string text;
    if (!popup || popup->GetMenuString(commandId, text, MF_BYCOMMAND) <= 0 || text.empty())
        return;
    m_profileButton.m_nMenuResult = int(commandId);
    m_profileButton.SetWindowText(text);
}

void CKernelStdSysView::OnProfileButton() {
    if (m_profileButton.m_nMenuResult > 0)
        SelectProfile(UINT(m_profileButton.m_nMenuResult));
}

void CKernelStdSysView::ApplyDescription() {
    SelectProfile(ID_PROFILE_STANDARD);
}

void CKernelStdSysView::SaveData() {
    CKernelStdConfigs* configs = Configs();
    if (!configs)
        return;
    // The inverse of LoadData: the profile is the command's offset from ID_PROFILE_STANDARD, so
    // the standard item gives 0, as does a button with no choice yet.
    const int chosen = m_profileButton.m_hMenu && m_profileButton.m_nMenuResult > 0
                           ? m_profileButton.m_nMenuResult - int(ID_PROFILE_STANDARD)
                           : 0;
    configs->general.set_CompatibleMode(Kernel::Standard::ZoltKernelStdProfile(chosen));
    m_sheet.SaveData();
}

void CKernelStdSysView::LoadData() {
    CKernelStdConfigs* configs = Configs();
    if (!configs)
        return;
    SelectProfile(ID_PROFILE_STANDARD + UINT(configs->general.CompatibleMode()));
    m_sheet.LoadData();
    UpdateControlStates();
}

void CKernelStdSysView::UpdateControlStates() {
    if (m_sheet.IsCreated())
        m_sheet.SetEnable(TRUE);
}
