#pragma once

// Private to the platform layer: the toolkit object behind a window handle.

#include "Platform/Gui/Resources.h"
#include "Platform/Gui/Wnd.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <map>
#include <memory>
#include <vector>

class QMessageBox;

class QKeyEvent;
class QMouseEvent;
class QPixmap;
class QScrollBar;
class QTimer;

namespace Platform {
namespace Gui {

PLATFORM_API QString FromCp932(const char* text);
PLATFORM_API QString FromCp932(const std::string& text);
PLATFORM_API std::string ToCp932(const QString& text);
PLATFORM_API QString FromUtf8(const char* text);
// A label's text as shown: "&x" underlines nothing here, "&&" is one "&".
PLATFORM_API QString StripMnemonic(const QString& text);

enum class Kind {
    Window, // plain child or top-level window
    Dialog, // built from a template
    Sheet,  // property sheet
    Frame,  // host frame
    Pane,   // docking pane
    Static,
    GroupBox,
    Button,
    Edit,
    ComboBox,
    ListBox,
    ListView,
    TreeView,
    TabControl,
    UpDown,
    IPAddress,
};

class PLATFORM_API WndImpl : public QObject, public IMessageTarget {
public:
    WndImpl(Kind kind, WndImpl* parent, int id, DWORD style, DWORD exStyle);
    ~WndImpl() override;

    static WndImpl* FromHandle(HWND window);
    // The window a toolkit widget belongs to (walking up its parents).
    static WndImpl* FromWidget(const QObject* widget);
    // The window of the widget that has the keyboard focus.
    static WndImpl* Focused();

    // Second phase of construction: the widget exists (its parent widget is
    // the parent window's client). Registers the handle.
    void Init(QWidget* widget, QWidget* client = nullptr);
    // Makes a helper widget (inner edit, viewport ...) report to this window.
    void Watch(QObject* inner);

    HWND hwnd = nullptr;
    Kind kind;
    int id;
    DWORD style;
    DWORD exStyle;
    WndImpl* parent = nullptr;
    std::vector<WndImpl*> children; // creation order (the z-order of templates)
    QWidget* widget = nullptr;
    QWidget* client = nullptr;
    bool ownEnabled = true;
    bool destroyed = false;
    // The accessible name was given by code; the texts around no longer name it.
    bool fixedAccessibleName = false;
    // Set on the whole subtree before a teardown hides anything: the
    // toolkit's events (the focus leaving hidden widgets) reach no handler.
    bool going = false;
    int quiet = 0;              // > 0: no notifications to the parent
    bool defaultCalled = false; // DefProc ran for the key message under way
    bool inKeyEvent = false;
    QString text; // kept for kinds whose widget shows it changed (mnemonics)
    // Base units of the dialog font (for dialogs and their children).
    QSize baseUnits{6, 12};
    HMENU menu = nullptr; // a frame's menu bar
    HICON icons[2] = {};  // WM_SETICON: ICON_SMALL, ICON_BIG
    CFont font;           // what GetFont answers

    CWnd* Object() const { return object; }
    void Attach(CWnd* user);
    void Detach(CWnd* user);
    void SetDefaultObject(std::unique_ptr<CWnd> defaultObject);

    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    // The control's own behaviour (the window class procedure).
    virtual LRESULT DefProc(UINT message, WPARAM wParam, LPARAM lParam);

    virtual QString Text() const;
    virtual void SetText(const QString& value);
    virtual void AfterCreate() {}
    bool IsTopLevel() const { return !(style & WS_CHILD); }
    bool IsVisibleSelf() const;
    bool IsVisible() const;
    DWORD CurrentStyle() const;
    void SetEnabled(bool enable);
    void Show(bool show);
    // Notification codes sent on focus changes (0: none).
    virtual UINT SetFocusCode() const { return 0; }
    virtual UINT KillFocusCode() const { return 0; }
    virtual void FocusGained() {}
    virtual void FocusLost() {}
    // The widget that takes the focus for this window.
    virtual QWidget* FocusWidget() const { return widget; }
    // The size of the client area (inside a border), also while the window
    // is hidden and the toolkit has not laid it out yet.
    virtual QSize ClientSize() const;
    // After ModifyStyle changed style bits the window shows (a border).
    virtual void StyleChanged(DWORD) {}
    // The window's own scroll bar (SB_HORZ, SB_VERT); null when it has none.
    virtual QScrollBar* ScrollBar(int) const { return nullptr; }

    void Command(UINT code);
    LRESULT Notify(UINT code, NMHDR* header);
    WndImpl* DialogItem(int itemId) const;
    WndImpl* TopLevel();
    int IndexInParent() const;

    // DestroyWindow: WM_DESTROY (parent first), the children, then the handle
    // is gone and the widget is deleted once the event loop is back. Quiet:
    // the focus leaves the subtree without a notification and goes nowhere
    // else inside its window.
    void Destroy();
    // Destroy for the destructor of the object standing for the window: from
    // here on no message reaches that object (its derived part is gone).
    void DestroyForGoneObject(CWnd* gone);

    UINT_PTR SetTimer(UINT_PTR timerId, UINT ms);
    bool KillTimer(UINT_PTR timerId);

    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    // Key presses: the walk of PreTranslateMessage, WM_KEYDOWN and WM_CHAR;
    // true eats the toolkit's event.
    bool RouteKey(QKeyEvent* event);
    // Button presses take the same walk (WM_LBUTTONDOWN ...); true eats them.
    bool RouteMouse(QMouseEvent* event, QObject* watched);
    virtual bool ExtraKeyFilter(QObject*, QKeyEvent*) { return false; }
    // A typed character the control accepts as it is (after WM_CHAR's
    // default); may insert something else instead and return true.
    virtual bool ReplaceTypedChar(UINT) { return false; }
    void Finish();
    void MarkGoing();

    CWnd* object = nullptr;
    bool destroying = false;
    std::unique_ptr<CWnd> defaultObject;
    std::map<UINT_PTR, QTimer*> timers;
};

// The modifier keys of the key message being handled.
PLATFORM_API Qt::KeyboardModifiers KeyModifiersNow();

// Converts between dialog units and pixels with a dialog's base units.
PLATFORM_API QRect DialogUnitsToPixels(const QRect& units, QSize base);
PLATFORM_API QSize FontBaseUnits(const QFont& font);
// The font that shows Japanese: the face of a template mapped to an installed
// CJK family.
PLATFORM_API QFont DialogFont(const char* face, int pointSize);
// The families that show Japanese, in the order the dialog font prefers
// them: it takes the first one installed.
PLATFORM_API QStringList CjkFamilies();
// For tests: the dialog font (and the application's) takes family instead;
// an empty family goes back to the preferred one.
PLATFORM_API void UseDialogFontFamily(const QString& family);
PLATFORM_API QFont DefaultGuiFont();

// Creates a control as a child of parent (pixels of the parent's client).
WndImpl* CreateControl(Ctl kind, const QString& text, DWORD style, DWORD exStyle, const QRect& rect,
                       WndImpl* parent, int id, CWnd* object = nullptr);
// The control of a typed window object (its Create): made as a child of
// parent at rect (pixels), with self as its object; FALSE without a parent
// window or when self has one already.
BOOL CreateAs(CWnd* self, Ctl kind, const char* text, DWORD style, const RECT& rect, CWnd* parent, UINT id);
// The default object of a control kind.
std::unique_ptr<CWnd> MakeDefaultObject(Ctl kind);

// Assistive technology: the interfaces for the roles of our controls
// (installed once the application exists; a control takes its own once it
// is made, whatever the toolkit made while building it); a control's name from its text,
// the label before it or its tool tip, made again when one of them changes;
// a name code gives, which stays.
void InstallAccessibleInterfaces();
void AdoptAccessibleInterface(WndImpl* control);
void UpdateAccessibleName(WndImpl* control);
void LabelTextChanged(WndImpl* label);
void FixAccessibleName(WndImpl* control, const QString& name);

// Automatic radio buttons: checking one unchecks the others of its group
// (from a WS_GROUP control up to the next).
void CheckRadioInGroup(WndImpl* radio);

// The up-down control's step, for tests: one step in direction (+1 up, -1
// down) as if the arrow had been held for heldSeconds.
PLATFORM_API void UpDownStep(WndImpl* upDown, int direction, double heldSeconds);

// The text of a standard button (IDOK, IDCANCEL, ID_APPLY_NOW, ID_WIZBACK,
// ID_WIZNEXT, ID_WIZFINISH) in the UI language, with its mnemonic.
PLATFORM_API QString StandardButtonText(UINT id);

// A top-level window its code did not place shows centred on its owner's
// window (on the screen without one), kept on the screen.
void CentreOnOwner(QWidget* window);

// The window a box or a progress window is given as parent: named (may be
// null) or one that outlives it; never a window that closes on its own.
QWidget* StableOwnerWindow(HWND named);

// Tests of a real start (KUVO_WINDOW_PROBE): the probe comes up with the
// window system, and every box shown is told to it.
void StartWindowProbe();
// text and detail as the caller gave them (the box may show them shortened).
void AnnounceMessageBox(QMessageBox& box, const QString& text, const QString& detail);

// The progress window gives way to a box or a dialog that asks the user
// something while the step runs, and comes back after it.
class CProgressHidden {
public:
    CProgressHidden();
    ~CProgressHidden();
    CProgressHidden(const CProgressHidden&) = delete;
    CProgressHidden& operator=(const CProgressHidden&) = delete;

private:
    QPointer<QWidget> m_window;
};

} // namespace Gui
} // namespace Platform
