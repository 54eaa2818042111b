#pragma once

#include "Configurator/IMainFrame.h"
#include "Configurator/MainFrameHandler.h"
#include "Configurator/OutputWnd.h"
#include "Platform/Gui/Frame.h"

#include <string>
#include <vector>

class CConfiguratorApp;
class CNavigationWnd;

// The host's top-level window: menu bar, toolbar, the status bar with the RAM
// usage, one navigation pane per loaded plug-in, the output pane, and the
// parent of the plug-ins' page views. Plug-ins send it their UM_* messages.
class CMainFrame : public CFrameWnd, public IMainFrame {
public:
    // The frame of the application's window mode; the application outlives it.
    explicit CMainFrame(CConfiguratorApp& app);
    ~CMainFrame() override;

    // IMainFrame
    HWND GetSafeHwnd() const override { return CWnd::GetSafeHwnd(); }
    void CreateNavigationPanes() override;
    void DestroyNavigationPanes() override;
    bool CreateOutputPane() override;
    void DestroyOutputPane() override;
    void ResetActiveView() override;
    IOutputPane* GetOutputPane() override { return &m_wndOutput; }

    int OnCreate() override;
    void OnInitMenuPopup(CMenu* popup, UINT index, BOOL sysMenu) override;
    void OnClose() override;
    void OnDestroy() override;
    void OnSetFocus(CWnd* oldWnd) override;
    void OnDropFiles(const std::vector<std::string>& paths) override;
    void OnDropUnusablePath(const std::string& nativePath) override;

    // Empties the log of the output pane when it has a window.
    void ClearOutput();
    void OnApplicationLook(UINT id);
    UINT GetApplicationLook() const { return m_applicationLook; }
    void OnChangingActiveTab(int tab);
    void OnChangeActiveTab(int tab);
    // F6 and Shift+F6: the focus to the next or the previous pane.
    void OnNextPane(bool backwards);

    CMainFrameHandler& Handler() { return m_handler; }
    const std::vector<CNavigationWnd*>& NavigationPanes() const { return m_navigationPanes; }
    COutputWnd& OutputWnd() { return m_wndOutput; }
    CToolBar& ToolBar() { return m_wndToolBar; }
    CStatusBar& StatusBar() { return m_wndStatusBar; }

private:
    void MapMessages();

    CConfiguratorApp& m_app;
    CToolBar m_wndToolBar;
    CStatusBar m_wndStatusBar;
    COutputWnd m_wndOutput;
    std::vector<CNavigationWnd*> m_navigationPanes; // each deletes itself with its window
    CMainFrameHandler m_handler;
    UINT m_applicationLook;
};
