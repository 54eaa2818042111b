/*
 * Runs the host's main window: it routes messages and commands, builds the bars and the plug-ins'
 * navigation panes, and moves the focus between the panes. The constructor fills the message and
 * command maps; from then on UM_* messages go to m_handler, which writes its text to m_wndOutput,
 * while commands change the look, the bars, the focus or the compiler selected in the application.
 * m_navigationPanes holds plain pointers to panes that delete themselves with their windows, so it
 * is emptied whenever those windows are about to go. The tab handlers use the tab number as an
 * index into that vector.
 */
#include "Configurator/MainFrame.h"

#include "Common/PathUtils.h"
#include "Configurator/CloseCheck.h"
#include "Configurator/ConfiguratorApp.h"
#include "Configurator/FrameResources.h"
#include "Configurator/NavigationWnd.h"
#include "Configurator/PluginManager.h"
#include "Configurator/ProjectFileDialog.h"
#include "Configurator/ProjectManager.h"
#include "Configurator/UserProfile.h"
#include "Platform/Gui/Application.h"
#include "Platform/Gui/Services.h"
#include "Platform/Gui/VisualStyle.h"

#include <algorithm>

namespace {

constexpr UINT kDefaultLook = ID_VIEW_APPLOOK_VS_2008;
constexpr const char* kLookSection = "Settings";
constexpr const char* kLookKey = "ApplicationLook";

// The page shown in the view area: the active view, else the window the
// plug-ins' form managers put there.
CWnd* ShownPage(CFrameWnd* frame) {
    // A view counts only while it has a window. The fallback must also be visible, so that a
    // hidden form is not offered the focus.
    if (CView* view = frame->GetActiveView(); view && view->GetSafeHwnd())
        return view;
    CWnd* page = frame->GetDlgItem(static_cast<int>(AFX_IDW_PANE_FIRST));
    return page && page->IsWindowVisible() ? page : nullptr;
}

} // namespace

// m_handler keeps the address of m_wndOutput, which is declared earlier in the class and is
// therefore constructed before it and destroyed after it. The saved look is only read here;
// OnCreate applies it.
CMainFrame::CMainFrame(CConfiguratorApp& app)
    : m_app(app), m_handler(app.Plugins(), &m_wndOutput),
      m_applicationLook(
          static_cast<UINT>(CUserProfile(app.GetProfilePath()).GetInt(kLookSection, kLookKey, kDefaultLook))) {
    MapMessages();
}

CMainFrame::~CMainFrame() {
    // The panes' objects go with their windows, before the frame's own.
    DestroyNavigationPanes();
}

void CMainFrame::MapMessages() {
    for (UINT message : {UM_OUTPUT_TEXT, UM_OUTPUT_CLEAR, UM_ADD_KERNEL_OBJECT, UM_REMOVE_KERNEL_OBJECT,
                         UM_UPDATE_KERNEL_OBJECT, UM_GET_PLUGIN_VALUE, UM_PLUGIN_REQUEST}) {
        // The message number is captured by value because the lambda outlives the loop pass. The
        // handled flag can be ignored: OnMessage has a case for each message mapped here.
        MapMessage(message, [this, message](WPARAM wParam, LPARAM lParam) {
            bool handled = false;
            return m_handler.OnMessage(message, wParam, lParam, handled);
        });
    }
    MapMessage(AFX_WM_CHANGING_ACTIVE_TAB, [this](WPARAM tab, LPARAM) {
        OnChangingActiveTab(static_cast<int>(tab));
        return LRESULT(0);
    });
    MapMessage(AFX_WM_CHANGE_ACTIVE_TAB, [this](WPARAM tab, LPARAM) {
        OnChangeActiveTab(static_cast<int>(tab));
        return LRESULT(0);
    });

    MapCommandRange(ID_VIEW_APPLOOK_WIN_2000, ID_VIEW_APPLOOK_WINDOWS_7,
                    [this](UINT id) { OnApplicationLook(id); });
    MapUpdateUIRange(ID_VIEW_APPLOOK_WIN_2000, ID_VIEW_APPLOOK_WINDOWS_7,
                     [this](CCmdUI* ui) { ui->SetRadio(ui->m_nID == m_applicationLook); });
    MapCommand(ID_VIEW_TOOLBAR,
               [this] { ShowControlBar(&m_wndToolBar, !m_wndToolBar.IsWindowVisible(), FALSE); });
    MapUpdateUI(ID_VIEW_TOOLBAR,
                [this](CCmdUI* ui) { ui->SetCheck(m_wndToolBar.IsWindowVisible() ? 1 : 0); });
    MapCommand(ID_VIEW_STATUS_BAR,
               [this] { ShowControlBar(&m_wndStatusBar, !m_wndStatusBar.IsWindowVisible(), FALSE); });
    MapUpdateUI(ID_VIEW_STATUS_BAR,
                [this](CCmdUI* ui) { ui->SetCheck(m_wndStatusBar.IsWindowVisible() ? 1 : 0); });

    // The text is put together again at every update from the plug-in manager's figures. Without a
    // current project the field is blanked as well as disabled, so no figures of a closed project
    // stay behind.
    MapUpdateUI(ID_INDICATOR_RAM, [this](CCmdUI* ui) {
        if (!m_app.Projects().GetCurrentProject()) {
            ui->Enable(FALSE);
            ui->SetText("");
            return;
        }
        ui->SetText(m_handler.MemoryUsageText());
        ui->Enable(TRUE);
    });
    MapUpdateUI(ID_INDICATOR_UNUSED, [](CCmdUI* ui) { ui->Enable(TRUE); });

    MapCommandRange(ID_COMPILER_FIRST, ID_COMPILER_LAST,
                    [this](UINT id) { m_app.Compilers().Select(static_cast<int>(id)); });
    MapUpdateUIRange(ID_COMPILER_FIRST, ID_COMPILER_LAST, [this](CCmdUI* ui) {
        ui->SetRadio(static_cast<int>(ui->m_nID) == m_app.Compilers().selected);
    });

    MapCommand(ID_NEXT_PANE, [this] { OnNextPane(false); });
    MapCommand(ID_PREV_PANE, [this] { OnNextPane(true); });
}

int CMainFrame::OnCreate() {
    if (CFrameWnd::OnCreate() == -1)
        return -1;
    // Applies the look the constructor read, which also writes the same value back to the profile.
    OnApplicationLook(m_applicationLook);
    // The program's icon, shared: the window keeps its own copy.
    SetIcon(LoadIcon(nullptr, IDR_MAINFRAME), TRUE);
    SetIcon(HICON(LoadImage(nullptr, IDR_MAINFRAME, IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                            GetSystemMetrics(SM_CYSMICON), LR_SHARED)),
            FALSE);
    EnableDocking(CBRS_ALIGN_ANY);
    if (!m_wndToolBar.Create(this) || !m_wndToolBar.LoadToolBar(IDR_MAINFRAME, IDB_TOOLBAR))
        return -1;
    std::string title;
    AfxLoadString(IDS_TOOLBAR_STANDARD, title);
    m_wndToolBar.SetWindowText(title);
    if (!m_wndStatusBar.Create(this))
        return -1;
    const UINT indicators[] = {ID_INDICATOR_RAM};
    if (!m_wndStatusBar.SetIndicators(indicators, 1))
        return -1;
    return 0;
}

// Replaces the compiler placeholder, if this popup has one, just before the menu is shown. The
// placeholder is removed in doing so, so a popup that was already filled passes through the loop
// unchanged.
void CMainFrame::OnInitMenuPopup(CMenu* popup, UINT, BOOL) {
    if (!popup)
        return;
    const int count = static_cast<int>(popup->GetMenuItemCount());
    for (int position = 0; position < count; ++position) {
        if (popup->GetMenuItemID(position) != ID_COMPILER_PLACEHOLDER)
            continue;
        // The placeholder makes room for the enabled compilers, each
        // inserted at its place, between two separators.
        const UINT at = static_cast<UINT>(position);
        popup->RemoveMenu(at, MF_BYPOSITION);
        popup->InsertMenu(at, MF_BYPOSITION | MF_SEPARATOR);
        if (CCompiler* root = m_app.Compilers().root) {
            // Every insertion uses the same position and pushes the earlier entries down, so the
            // entries end up in the reverse of the order of children. With enabled compilers A and
            // B the menu grows from "separator" to "A, separator", then "B, A, separator", and the
            // last insertion puts the upper separator in front.
            for (const auto& child : root->children) {
                const auto* compiler = dynamic_cast<const CCompilerCategory*>(child.second.get());
                if (compiler && compiler->enable)
                    popup->InsertMenu(at, MF_BYPOSITION | MF_STRING,
                                      static_cast<UINT_PTR>(compiler->commandId), compiler->name.c_str());
            }
        }
        popup->InsertMenu(at, MF_BYPOSITION | MF_SEPARATOR);
        break;
    }
}

// Takes a command id as the look. The choice between the two styles compares ids, so it depends on
// the numeric order of the ID_VIEW_APPLOOK_* constants: those up to ID_VIEW_APPLOOK_WIN_XP are
// classic.
void CMainFrame::OnApplicationLook(UINT id) {
    CWaitCursor wait;
    m_applicationLook = id;
    // The toolkit has two looks: the classic one for the old looks, the
    // modern one for every later look.
    Platform::SetVisualStyle(id <= ID_VIEW_APPLOOK_WIN_XP ? Platform::VisualStyle::Classic
                                                          : Platform::VisualStyle::Modern);
    RedrawWindow();
    CUserProfile(m_app.GetProfilePath()).WriteInt(kLookSection, kLookKey, static_cast<int>(id));
}

void CMainFrame::CreateNavigationPanes() {
    UINT id = ID_NAVIGATION_PANE_FIRST;
    for (CPluginBase* record : m_app.Plugins().loadedPlugins) {
        // The id advances for unbound plug-ins too, so it follows the position in loadedPlugins:
        // with the second of three unbound, the panes get the first id and the first id plus 2.
        const UINT paneId = id++;
        if (!record->IsBound())
            continue;
        auto* pane = new CNavigationWnd(record);
        // Until Create succeeds the object belongs to this loop and is deleted by hand; afterwards
        // it deletes itself when its window is destroyed.
        if (!pane->Create(this, paneId)) {
            delete pane;
            continue;
        }
        DockPane(pane, CBRS_ALIGN_LEFT);
        m_navigationPanes.push_back(pane);
        pane->Attach(&m_handler);
    }
    // Two or more panes share one tab group, joined in vector order to the first, which is then
    // brought to the front with its page 0. A single pane stays without tabs and gets no page
    // selected here.
    if (m_navigationPanes.size() > 1) {
        CNavigationWnd* first = m_navigationPanes.front();
        for (std::size_t i = 1; i < m_navigationPanes.size(); ++i) {
            m_navigationPanes[i]->AttachToTabWnd(first);
            m_navigationPanes[i]->ShowWindow(SW_SHOW);
        }
        first->ActivateTab();
        first->SelectPage(0);
    }
    RecalcLayout();
}

void CMainFrame::DestroyNavigationPanes() {
    // Destroying a window deletes its pane object, so the loop walks a copy and the member is
    // emptied first: code that runs during the destruction finds no pointer to a deleted pane.
    const std::vector<CNavigationWnd*> panes = m_navigationPanes;
    m_navigationPanes.clear();
    for (CNavigationWnd* pane : panes) {
        if (pane->GetSafeHwnd())
            pane->DestroyWindow();
    }
}

bool CMainFrame::CreateOutputPane() {
    // The output pane is a member and is used again for each project, so a window left from before
    // has to go before a new one is made.
    if (m_wndOutput.GetSafeHwnd())
        m_wndOutput.DestroyWindow();
    return m_wndOutput.Create(this) != FALSE;
}

void CMainFrame::DestroyOutputPane() {
    if (m_wndOutput.GetSafeHwnd())
        m_wndOutput.DestroyWindow();
}

void CMainFrame::ResetActiveView() {
    SetActiveView(nullptr);
    RedrawWindow();
}

void CMainFrame::ClearOutput() {
    m_handler.ClearOutput();
}

// Has the plug-in of the given pane commit its page before the tab changes. Its answer is not
// looked at, so it cannot stop the change; a number outside the vector is ignored.
void CMainFrame::OnChangingActiveTab(int tab) {
    if (tab < 0 || static_cast<std::size_t>(tab) >= m_navigationPanes.size())
        return;
    CNavigationWnd* pane = m_navigationPanes[static_cast<std::size_t>(tab)];
    CPluginBase* plugin = pane->GetSafeHwnd() ? pane->GetPlugin() : nullptr;
    CZoltpPluginFunctions* table = plugin ? plugin->GetTable() : nullptr;
    if (table && table->HandleRequest)
        table->HandleRequest(REQ_COMMIT_PAGE, 0, 0);
}

void CMainFrame::OnChangeActiveTab(int tab) {
    if (tab < 0 || static_cast<std::size_t>(tab) >= m_navigationPanes.size())
        return;
    CNavigationWnd* pane = m_navigationPanes[static_cast<std::size_t>(tab)];
    // The tree's selection does not change with the tab, so no selection notice would come from
    // it. Sending the selected page again makes the plug-in show it; with nothing selected that is
    // page 0.
    if (pane->GetSafeHwnd())
        pane->SelectPage(pane->SelectedPage());
}

void CMainFrame::OnNextPane(bool backwards) {
    // The places the focus goes round: the page, the navigation pane in
    // front, the log.
    std::vector<CWnd*> places;
    if (CWnd* page = ShownPage(this))
        places.push_back(page);
    for (CNavigationWnd* pane : m_navigationPanes) {
        if (pane->GetSafeHwnd() && pane->IsActiveTab() && pane->Tree().GetSafeHwnd())
            places.push_back(&pane->Tree());
    }
    if (m_wndOutput.HasWindow())
        places.push_back(&m_wndOutput.List());
    if (places.empty())
        return;
    CWnd* focus = CWnd::GetFocus();
    // The size of the list stands for "focus in none of the places".
    std::size_t current = places.size();
    for (std::size_t i = 0; i < places.size(); ++i) {
        // The focus often sits in a control inside a page, so a descendant counts as the place
        // itself.
        if (focus && (focus == places[i] || places[i]->IsChild(focus)))
            current = i;
    }
    std::size_t next = 0;
    if (current == places.size())
        next = backwards ? places.size() - 1 : 0;
    else
        next = (current + (backwards ? places.size() - 1 : 1)) % places.size();
    places[next]->SetFocus();
}

void CMainFrame::OnClose() {
    // The window closes only when the check agrees; otherwise the base class is not called and the
    // frame stays open.
    if (RunCloseCheck(m_app.Projects(), ShowProjectSaveDialog))
        CFrameWnd::OnClose();
}

void CMainFrame::OnDestroy() {
    // The panes go with the frame's children.
    m_navigationPanes.clear();
    CFrameWnd::OnDestroy();
}

void CMainFrame::OnSetFocus(CWnd* oldWnd) {
    CFrameWnd::OnSetFocus(oldWnd);
    // The frame passes the focus on, so that keys reach the shown page when the window is
    // activated.
    if (CWnd* page = ShownPage(this))
        page->SetFocus();
}

void CMainFrame::OnDropFiles(const std::vector<std::string>& paths) {
    // Only a single file is opened.
    if (paths.size() != 1)
        return;
    m_app.OpenProjectFrom(paths.front());
}

void CMainFrame::OnDropUnusablePath(const std::string& nativePath) {
    ReportUnusablePath(nativePath);
}
