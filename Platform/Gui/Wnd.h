#pragma once

// Windows as the rest of the code sees them: a handle, a numeric id, text in
// code page 932, messages dispatched synchronously to virtual handlers.
// The toolkit behind them never shows through this header.

#include "Platform/CmdTarget.h"
#include "Platform/Gui/WinDefs.h"
#include "Platform/PlatformApi.h"
#include "Platform/Window.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CWnd;
class CMenu;

// A font as the design names it: face and size in tenths of a point. Faces of
// the system designed for map to the installed Japanese family.
class PLATFORM_API CFont {
public:
    std::string m_face = "MS UI Gothic";
    int m_pointSizeTenths = 90;
    bool m_bold = false;
};

class PLATFORM_API CPoint : public POINT {
public:
    CPoint() = default;
    CPoint(LONG px, LONG py) { x = px, y = py; }
    bool operator==(const CPoint& o) const { return x == o.x && y == o.y; }
};

class PLATFORM_API CSize : public SIZE {
public:
    CSize() = default;
    CSize(LONG w, LONG h) { cx = w, cy = h; }
};

class PLATFORM_API CRect : public RECT {
public:
    CRect() = default;
    CRect(LONG l, LONG t, LONG r, LONG b) { left = l, top = t, right = r, bottom = b; }
    CRect(const RECT& r) : RECT(r) {}
    LONG Width() const { return right - left; }
    LONG Height() const { return bottom - top; }
    CPoint TopLeft() const { return CPoint(left, top); }
    CPoint CenterPoint() const { return CPoint((left + right) / 2, (top + bottom) / 2); }
    bool IsRectEmpty() const { return right <= left || bottom <= top; }
    void DeflateRect(LONG dx, LONG dy) { left += dx, right -= dx, top += dy, bottom -= dy; }
    bool operator==(const CRect& o) const {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
};

class CDataExchange {
public:
    CDataExchange(CWnd* dlg, BOOL save) : m_pDlgWnd(dlg), m_bSaveAndValidate(save) {}
    CWnd* m_pDlgWnd;
    BOOL m_bSaveAndValidate;
};

namespace Platform {
namespace Gui {
class WndImpl;
}
} // namespace Platform

class PLATFORM_API CWnd : public CCmdTarget {
public:
    CWnd();
    ~CWnd() override;

    HWND m_hWnd = nullptr;
    HWND GetSafeHwnd() const { return m_hWnd; }
    operator HWND() const { return GetSafeHwnd(); }

    // The object that receives a window's messages; null for a handle that
    // is not a window of this layer.
    static CWnd* FromHandle(HWND window);
    static CWnd* GetFocus();

    // A plain child window (a pane, a view, a placeholder); rect in pixels of
    // the parent's client area.
    BOOL CreateChild(const char* text, DWORD style, const RECT& rect, CWnd* parent, UINT id);
    // A child window (WS_CHILD) or a top-level one: WS_POPUP without
    // WS_CAPTION has no frame; WS_EX_TOPMOST stays above the others.
    BOOL CreateEx(DWORD exStyle, const char* text, DWORD style, const RECT& rect, CWnd* parent, UINT id);
    // Takes over a window created from a template (DDX_Control).
    BOOL SubclassWindow(HWND window);
    BOOL SubclassDlgItem(UINT id, CWnd* parent);
    HWND UnsubclassWindow();
    virtual BOOL DestroyWindow();

    // -- identity and relatives
    int GetDlgCtrlID() const;
    int SetDlgCtrlID(int id);
    CWnd* GetParent() const;
    CWnd* GetOwner() const { return GetParent(); }
    CWnd* GetDlgItem(int id) const;
    CWnd* GetWindow(UINT cmd) const;
    CWnd* GetNextWindow(UINT cmd = GW_HWNDNEXT) const { return GetWindow(cmd); }
    BOOL IsChild(const CWnd* window) const;
    DWORD GetStyle() const;
    DWORD GetExStyle() const;
    BOOL ModifyStyle(DWORD remove, DWORD add, UINT flags = 0);
    BOOL ModifyStyleEx(DWORD remove, DWORD add, UINT flags = 0);

    // -- text (code page 932)
    void SetWindowText(const char* text);
    void SetWindowText(const std::string& text) { SetWindowText(text.c_str()); }
    int GetWindowText(char* buffer, int maxCount) const;
    void GetWindowText(std::string& text) const;
    std::string GetWindowText() const;
    int GetWindowTextLength() const;

    void SetDlgItemText(int id, const char* text);
    void SetDlgItemText(int id, const std::string& text) { SetDlgItemText(id, text.c_str()); }
    int GetDlgItemText(int id, std::string& text) const;
    std::string GetDlgItemText(int id) const;
    void SetDlgItemInt(int id, UINT value, BOOL isSigned = TRUE);
    UINT GetDlgItemInt(int id, BOOL* translated = nullptr, BOOL isSigned = TRUE) const;
    void CheckDlgButton(int id, UINT check);
    UINT IsDlgButtonChecked(int id) const;
    void CheckRadioButton(int firstId, int lastId, int checkId);
    int GetCheckedRadioButton(int firstId, int lastId) const;
    LRESULT SendDlgItemMessage(int id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;

    // -- state
    // Returns non-zero when the window was disabled before. A window keeps its
    // own flag; a disabled parent does not change it.
    BOOL EnableWindow(BOOL enable = TRUE);
    BOOL IsWindowEnabled() const;
    // Returns non-zero when the window was visible before.
    BOOL ShowWindow(int cmdShow);
    // Visible only when the window and all its parents are.
    BOOL IsWindowVisible() const;
    CWnd* SetFocus();
    void Invalidate(BOOL erase = TRUE);
    void UpdateWindow();
    void RedrawWindow();
    void CenterWindow(CWnd* alternateOwner = nullptr);
    void BringWindowToTop();
    void SetForegroundWindow() { BringWindowToTop(); }
    // IME on or off for an edit (input-method hint of the toolkit).
    void EnableInputMethod(BOOL enable);
    // The tip shown while the mouse rests on the window (code page 932);
    // an empty text shows none.
    void SetToolTipText(const std::string& text);
    // The name assistive technology reads for a control whose own text is a sign.
    void SetAccessibleName(const std::string& text);
    std::string GetAccessibleName() const;
    std::string GetToolTipText() const;
    void SetFont(CFont* font, BOOL redraw = TRUE);
    // The window's font (owned by the window).
    CFont* GetFont() const;

    // -- geometry (pixels)
    void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
    void MoveWindow(const RECT& rect, BOOL repaint = TRUE);
    BOOL SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags);
    void GetWindowRect(RECT* rect) const; // screen coordinates
    void GetClientRect(RECT* rect) const;
    void ScreenToClient(POINT* point) const;
    void ScreenToClient(RECT* rect) const;
    void ClientToScreen(POINT* point) const;
    void ClientToScreen(RECT* rect) const;

    // -- the window's own scroll bars (SB_HORZ, SB_VERT): a form's window
    // scrolls its contents with them; GetStyle shows WS_HSCROLL and
    // WS_VSCROLL while they are shown. A window without them answers 0.
    int GetScrollPos(int bar) const;
    // The contents follow; the position is kept within the range.
    int SetScrollPos(int bar, int position, BOOL redraw = TRUE);
    void GetScrollRange(int bar, int* minPosition, int* maxPosition) const;

    // -- messages
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    // Delivered later from the event loop, on this thread.
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    UINT_PTR SetTimer(UINT_PTR id, UINT elapseMs);
    BOOL KillTimer(UINT_PTR id);

    // -- data exchange (control binding)
    BOOL UpdateData(BOOL saveAndValidate = TRUE);
    virtual void DoDataExchange(CDataExchange* pDX);

    // -- menus of top-level windows
    CMenu* GetMenu() const;

    // -- the window's icons (title bar, task list, a pane's tab); the caller
    // keeps the handle. Returns the icon set before (WM_SETICON).
    HICON SetIcon(HICON icon, BOOL bigIcon);
    HICON GetIcon(BOOL bigIcon) const;

    // -- message handling. WindowProc receives every message; its default
    // dispatches to the handlers below and then to DefWindowProc, the
    // control's own behaviour. A handler that does not call Default() keeps
    // the control's own behaviour from running (as with a typed character).
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Default();
    // Called for keyboard messages before they are dispatched, from the
    // focused window up to its top-level window; TRUE eats the message.
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    // A control's chance to handle its own notification before its parent
    // (reflection). TRUE: handled, the parent sees nothing.
    virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    // Called once this object stands for its window (created or subclassed).
    virtual void PreSubclassWindow();
    virtual void PostNcDestroy();

    virtual void OnTimer(UINT_PTR id);
    virtual void OnSetFocus(CWnd* oldWnd);
    virtual void OnKillFocus(CWnd* newWnd);
    virtual void OnKeyDown(UINT vk, UINT repeat, UINT flags);
    virtual void OnChar(UINT ch, UINT repeat, UINT flags);
    virtual void OnSize(UINT type, int cx, int cy);
    virtual void OnClose();
    virtual void OnDestroy();
    virtual void OnContextMenu(CWnd* wnd, CPoint point);
    virtual void OnRButtonUp(UINT flags, CPoint point);
    virtual void OnShowWindow(BOOL show, UINT status);

    // ON_NOTIFY(code, id, handler): the handler sets *pResult.
    void MapNotify(UINT code, UINT id, std::function<void(NMHDR*, LRESULT*)> handler);
    // ON_NOTIFY_REFLECT_EX: a handler returning TRUE keeps the notification
    // from the parent.
    void MapNotifyReflect(UINT code, std::function<BOOL(NMHDR*, LRESULT*)> handler);
    // ON_CONTROL_REFLECT_EX for WM_COMMAND notifications.
    void MapControlReflect(UINT code, std::function<BOOL()> handler);
    // ON_MESSAGE
    void MapMessage(UINT message, std::function<LRESULT(WPARAM, LPARAM)> handler);

protected:
    // The implementation behind a handle (null when there is none).
    Platform::Gui::WndImpl* Impl() const;
    friend class Platform::Gui::WndImpl;

    // For destructors: the window this object stands for goes, and no
    // message reaches the object on the way (its derived part is gone).
    void DestroyOwnWindow();

    // This object destroys its window when it is destroyed.
    bool m_ownsWindow = false;
    // This object deletes itself once its window is gone (PostNcDestroy).
    bool m_autoDelete = false;

private:
    struct NotifyEntry {
        UINT code;
        UINT first;
        UINT last;
        std::function<void(UINT, NMHDR*, LRESULT*)> handler;
    };
    struct ReflectEntry {
        UINT message;
        UINT code;
        std::function<BOOL(NMHDR*, LRESULT*)> notify;
        std::function<BOOL()> command;
    };
    std::vector<NotifyEntry> m_notifies;
    std::vector<ReflectEntry> m_reflects;
    std::vector<std::pair<UINT, std::function<LRESULT(WPARAM, LPARAM)>>> m_messages;
    MSG m_current{};
    // Expires with the object: a handler may delete its own window object
    // (PostNcDestroy), and WindowProc must not touch it afterwards.
    std::shared_ptr<char> m_life = std::make_shared<char>();
};

PLATFORM_API void DDX_Control(CDataExchange* pDX, int id, CWnd& control);

// The state of a key while a key message is handled (high bit: down), for
// VK_SHIFT, VK_CONTROL and VK_MENU.
PLATFORM_API short GetKeyState(int virtualKey);

// Handle-level calls, for code and tests that hold only a handle.
PLATFORM_API HWND GetDlgItem(HWND dialog, int id);
PLATFORM_API int GetDlgCtrlID(HWND window);
PLATFORM_API HWND GetParent(HWND window);
PLATFORM_API HWND GetFocus();
PLATFORM_API HWND SetFocus(HWND window);
PLATFORM_API BOOL EnableWindow(HWND window, BOOL enable);
PLATFORM_API BOOL IsWindowEnabled(HWND window);
PLATFORM_API BOOL ShowWindow(HWND window, int cmdShow);
PLATFORM_API BOOL IsWindowVisible(HWND window);
PLATFORM_API BOOL SetWindowText(HWND window, const char* text);
PLATFORM_API std::string GetWindowTextString(HWND window);
PLATFORM_API BOOL DestroyWindow(HWND window);
PLATFORM_API HWND GetWindow(HWND window, UINT cmd);
PLATFORM_API LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam);
