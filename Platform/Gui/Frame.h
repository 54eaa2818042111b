#pragma once

// The host frame: menu bar, toolbar, status bar, accelerators, docking panes
// and a view area; and the views shown in it.

#include "Platform/Gui/Dialog.h"
#include "Platform/Gui/Images.h"
#include "Platform/Gui/Menu.h"

#include <string>
#include <vector>

class CView;
class CDockPane;

// Sent to the frame when the user moves between the tabs of tabbed panes:
// wParam the tab index, lParam the pane (HWND). "Changing" comes first with
// the tab being left.
constexpr UINT AFX_WM_CHANGING_ACTIVE_TAB = 0xC100;
constexpr UINT AFX_WM_CHANGE_ACTIVE_TAB = 0xC101;

constexpr DWORD CBRS_ALIGN_LEFT = 0x1000;
constexpr DWORD CBRS_ALIGN_TOP = 0x2000;
constexpr DWORD CBRS_ALIGN_RIGHT = 0x4000;
constexpr DWORD CBRS_ALIGN_BOTTOM = 0x8000;
constexpr DWORD CBRS_ALIGN_ANY = 0xF000;

class PLATFORM_API CFrameWnd : public CWnd {
public:
    CFrameWnd();
    ~CFrameWnd() override;

    // A top-level frame with the menu, accelerators and title (string) of
    // the resource id from the current resource module; each may be missing.
    virtual BOOL LoadFrame(UINT resourceId, DWORD style = WS_OVERLAPPEDWINDOW, CWnd* parent = nullptr);
    // Called once the frame window exists, before it is shown (WM_CREATE);
    // -1 destroys it again.
    virtual int OnCreate();

    BOOL SetMenu(CMenu* menu);
    CMenu* GetMenu() const;
    void DrawMenuBar();
    BOOL LoadAccelTable(UINT id);

    // The views: children of the frame; the one with id AFX_IDW_PANE_FIRST
    // fills the view area on RecalcLayout.
    CView* GetActiveView() const { return m_activeView; }
    void SetActiveView(CView* view, BOOL notify = TRUE);
    virtual void RecalcLayout(BOOL notify = TRUE);

    // Panes.
    void EnableDocking(DWORD align);
    void DockPane(CDockPane* pane, UINT side = 0);
    void ShowControlBar(CWnd* bar, BOOL show, BOOL delay);

    // Command routing: the active view, the frame, then the application.
    BOOL OnCmdMsg(UINT nID, int nCode, CCmdUI* pCmdUI) override;
    // Before a menu of the menu bar or a pop-up opens; then the update
    // handlers of its items run.
    virtual void OnInitMenuPopup(CMenu* popup, UINT index, BOOL sysMenu);
    // Runs the update handlers of the toolbar buttons and the status-bar
    // panes, as the idle time does.
    virtual void OnIdleUpdateCmdUI();
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnClose() override;
    // Files dropped on the frame (code page 932 paths).
    void DragAcceptFiles(BOOL accept = TRUE);
    virtual void OnDropFiles(const std::vector<std::string>& paths);
    // Instead of OnDropFiles when a dropped path cannot be held in code page
    // 932: that path as the system gives it (UTF-8); no file is handed over.
    virtual void OnDropUnusablePath(const std::string& nativePath);

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    friend class CToolBar;
    friend class CStatusBar;
    friend class CDockPane;
    CView* m_activeView = nullptr;
    CMenu m_menu;
    std::vector<class CToolBar*> m_toolBars;
    std::vector<class CStatusBar*> m_statusBars;
    struct Accelerator {
        BYTE fVirt;
        WORD key;
        WORD cmd;
    };
    std::vector<Accelerator> m_accelerators;
};

class PLATFORM_API CToolBar : public CWnd {
public:
    CToolBar();
    ~CToolBar() override;
    BOOL Create(CFrameWnd* frame, DWORD style = WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP,
                UINT id = AFX_IDW_TOOLBAR);
    // Buttons of the toolbar template; images from the image resource of the
    // same id unless imageId names another.
    BOOL LoadToolBar(UINT id, UINT imageId = 0);
    int GetCount() const;
    UINT GetItemID(int index) const;
    // State of a button as last updated (for tests and the frame).
    BOOL IsButtonEnabled(UINT id) const;
    // As the user clicks the button: WM_COMMAND to the frame.
    void PressButton(UINT id);

private:
    friend class CFrameWnd;
    void UpdateButtons(CFrameWnd* frame);
    CFrameWnd* m_frame = nullptr;
    std::vector<UINT> m_ids;
};

class PLATFORM_API CStatusBar : public CWnd {
public:
    CStatusBar();
    ~CStatusBar() override;
    BOOL Create(CFrameWnd* frame, DWORD style = WS_CHILD | WS_VISIBLE | CBRS_ALIGN_BOTTOM,
                UINT id = AFX_IDW_STATUS_BAR);
    BOOL SetIndicators(const UINT* ids, int count);
    int CommandToIndex(UINT id) const;
    UINT GetItemID(int index) const;
    BOOL SetPaneText(int index, const char* text, BOOL update = TRUE);
    std::string GetPaneText(int index) const;
    BOOL IsPaneEnabled(int index) const;

private:
    friend class CFrameWnd;
    void UpdatePanes(CFrameWnd* frame);
    std::vector<UINT> m_ids;
    std::vector<bool> m_enabled;
};

// A docking pane: a caption and a client area for its child windows.
class PLATFORM_API CDockPane : public CWnd {
public:
    CDockPane();
    ~CDockPane() override;
    // side: CBRS_ALIGN_LEFT, _RIGHT, _TOP or _BOTTOM.
    BOOL Create(const char* caption, CFrameWnd* frame, const RECT& rect, UINT id, DWORD side);
    // Makes this pane a tab of the group that holds first.
    BOOL AttachToTabWnd(CDockPane* first);
    // The tab position in its group (-1: not tabbed) and the group's panes in
    // tab order.
    int GetTabIndex() const;
    std::vector<CDockPane*> GetTabbedPanes() const;
    // Brings this pane's tab to the front, as a click on the tab does.
    void ActivateTab();
    BOOL IsActiveTab() const;
    // A shorter caption for the pane's tab and title bar (empty: the
    // caption); the whole caption stays the pane's text and its tab's tool tip.
    void SetTabCaption(const char* caption);

protected:
    friend class CFrameWnd;
    CFrameWnd* m_frame = nullptr;
    CDockPane* m_groupFirst = nullptr;
    std::vector<CDockPane*> m_group; // kept by the first pane of a group
};

class PLATFORM_API CView : public CWnd {
public:
    CView();
    ~CView() override;
    // A plain view window, child of the frame's view area.
    virtual BOOL Create(CWnd* parent, UINT id = AFX_IDW_PANE_FIRST, DWORD style = WS_CHILD | WS_VISIBLE);
    virtual void OnInitialUpdate();
    virtual void OnActivateView(BOOL activate, CView* activateView, CView* deactivateView);
    CFrameWnd* GetParentFrame() const;
};

// A view built from a dialog template (a page of the host); it scrolls when
// the area is smaller than the template.
class PLATFORM_API CFormView : public CView {
public:
    explicit CFormView(UINT templateId);
    explicit CFormView(const Platform::DialogTemplate* dialogTemplate);
    ~CFormView() override;
    BOOL Create(CWnd* parent, UINT id = AFX_IDW_PANE_FIRST,
                DWORD style = WS_CHILD | WS_VISIBLE | WS_BORDER) override;
    void OnInitialUpdate() override;
    // Form views leave Return and Escape to their controls.
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void MapDialogRect(RECT* rect) const;
    UINT GetTemplateId() const { return m_nIDTemplate; }

protected:
    UINT m_nIDTemplate = 0;
    const Platform::DialogTemplate* m_lpDialogTemplate = nullptr;
};
