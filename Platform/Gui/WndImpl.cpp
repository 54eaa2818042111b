/*
 * Gives Qt widgets a window-message interface: each WndImpl sits behind a handle and turns the
 * key, mouse and focus events of its widgets into WM_ messages. Init registers the handle and
 * hooks the widget, so it has to follow construction before events arrive. Messages then come in
 * through OnMessage, which passes them to the attached CWnd, or to DefProc when there is none.
 * Destroy sends WM_DESTROY down the tree, and Finish cuts the ties to handle, map, parent and
 * object. The windows share a widget map, the focused window, the last routed key and press, and
 * the current key modifiers. Helpers convert CP932 text and dialog units and choose the dialog
 * font.
 */
#include "Platform/Gui/WndImpl.h"

#include "Platform/Gui/Application.h"
#include "Platform/Gui/ImageImpl.h"

#include "Encoding/Babel.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHash>
#include <QIcon>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>

namespace Platform {
namespace Gui {

QString FromCp932(const char* value) {
    if (!value || !*value)
        return QString();
    const std::u16string wide = babel::sjis_cp932_to_unicode(value);
    return QString::fromUtf16(wide.data(), qsizetype(wide.size()));
}

// Goes through c_str(), so the result stops at the first NUL inside the string.
QString FromCp932(const std::string& value) {
    return FromCp932(value.c_str());
}

std::string ToCp932(const QString& value) {
    if (value.isEmpty())
        return std::string();
    return babel::unicode_to_sjis_cp932(
        std::u16string(reinterpret_cast<const char16_t*>(value.utf16()), size_t(value.size())));
}

QString FromUtf8(const char* value) {
    return value ? QString::fromUtf8(value) : QString();
}

// Drops single ampersands and folds each pair into one: "A&&B &C" becomes "A&B C". A lone "&" at
// the very end disappears too.
QString StripMnemonic(const QString& value) {
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] == u'&') {
            if (i + 1 < value.size() && value[i + 1] == u'&') {
                out += u'&';
                ++i;
            }
            continue;
        }
        out += value[i];
    }
    return out;
}

namespace {

// Several widgets may lead to the same window, since Watch adds helpers beside the main widget.
// Finish therefore removes entries by value, not by key.
QHash<const QObject*, WndImpl*>& widgetMap() {
    // Never destroyed: windows of statics go at the process's exit.
    static auto& map = *new QHash<const QObject*, WndImpl*>;
    return map;
}

// The window that holds the keyboard focus, as the design sees it (a control
// made of several widgets keeps it while the focus moves inside).
WndImpl*& focusedWindow() {
    static WndImpl* focused = nullptr;
    return focused;
}

// A key event goes up the parents of the widget that got it; each window
// routes it once, where it was delivered first.
struct RoutedKey {
    // Compared by address only and not dereferenced, as the event may be long gone.
    const QKeyEvent* event = nullptr;
    QPointer<QObject> receiver;
};

RoutedKey& lastRoutedKey() {
    static RoutedKey last;
    return last;
}

// Counts as a repeat only when watched is an ancestor of the first receiver. The same address at
// the same widget is taken as a new key, because a later event can occupy the same memory. A
// receiver deleted meanwhile reads as null and also makes the event new.
bool AlreadyRouted(const QKeyEvent* e, QObject* watched) {
    RoutedKey& last = lastRoutedKey();
    if (last.event == e && last.receiver) {
        for (QObject* o = last.receiver->parent(); o; o = o->parent())
            if (o == watched)
                return true;
    }
    last.event = e;
    last.receiver = watched;
    return false;
}

// A button press nobody took goes to the parents as a copy of the event (same
// time, same place); it too is routed once, where it was delivered first.
struct RoutedPress {
    ulong timestamp = 0;
    QPointF at;
    Qt::MouseButton button = Qt::NoButton;
    QPointer<QObject> receiver;
};

bool AlreadyRouted(const QMouseEvent* e, QObject* watched) {
    static RoutedPress last;
    // A copy has another address, so time, global position and button together stand for the
    // identity of the press.
    if (last.receiver && last.timestamp == e->timestamp() && last.at == e->globalPosition() &&
        last.button == e->button()) {
        for (QObject* o = last.receiver->parent(); o; o = o->parent())
            if (o == watched)
                return true;
    }
    last = RoutedPress{e->timestamp(), e->globalPosition(), e->button(), watched};
    return false;
}

// Returns 0 for a key without an entry here; RouteKey then sends no WM_KEYDOWN and goes straight
// on to the typed text. Ranges are mapped by offset: Qt::Key_F5 is 4 past Key_F1 and gives VK_F1 +
// 4.
UINT VirtualKey(const QKeyEvent* e) {
    const int key = e->key();
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return UINT('A' + (key - Qt::Key_A));
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return UINT('0' + (key - Qt::Key_0));
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
        return VK_F1 + UINT(key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return VK_RETURN;
    case Qt::Key_Escape:
        return VK_ESCAPE;
    case Qt::Key_Delete:
        return VK_DELETE;
    case Qt::Key_Backspace:
        return VK_BACK;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return VK_TAB;
    case Qt::Key_Space:
        return VK_SPACE;
    case Qt::Key_Left:
        return VK_LEFT;
    case Qt::Key_Right:
        return VK_RIGHT;
    case Qt::Key_Up:
        return VK_UP;
    case Qt::Key_Down:
        return VK_DOWN;
    case Qt::Key_Home:
        return VK_HOME;
    case Qt::Key_End:
        return VK_END;
    case Qt::Key_PageUp:
        return VK_PRIOR;
    case Qt::Key_PageDown:
        return VK_NEXT;
    case Qt::Key_Insert:
        return VK_INSERT;
    case Qt::Key_Shift:
        return VK_SHIFT;
    case Qt::Key_Control:
        return VK_CONTROL;
    case Qt::Key_Alt:
        return VK_MENU;
    default:
        return 0;
    }
}

// The main window gone ends the message loop.
void ForgetMainWindow(CWnd* window) {
    if (CWinApp* app = AfxGetApp(); app && window && app->m_pMainWnd == window) {
        // Cleared before the quit is posted, so a second call for the same window finds no match.
        app->m_pMainWnd = nullptr;
        if (Platform::IsMessageLoopRunning())
            PostQuitMessage(0);
    }
}

} // namespace

WndImpl::WndImpl(Kind k, WndImpl* p, int i, DWORD s, DWORD ex)
    : kind(k), id(i), style(s), exStyle(ex), parent(p) {}

// Covers a widget deleted without Destroy, as this object is its child. After a Destroy, Finish
// has already run and returns at once.
WndImpl::~WndImpl() {
    Finish();
}

WndImpl* WndImpl::FromHandle(HWND window) {
    return dynamic_cast<WndImpl*>(Platform::WindowTarget(window));
}

WndImpl* WndImpl::FromWidget(const QObject* w) {
    const auto& map = widgetMap();
    for (const QObject* o = w; o; o = o->parent()) {
        const auto it = map.find(o);
        if (it != map.end())
            return it.value();
    }
    return nullptr;
}

WndImpl* WndImpl::Focused() {
    return FromWidget(QApplication::focusWidget());
}

void WndImpl::Init(QWidget* w, QWidget* c) {
    widget = w;
    client = c ? c : w;
    setParent(w); // deleted with its widget
    hwnd = Platform::RegisterWindow(this);
    Watch(w);
    // The list only refers to the children; each one takes itself out again in Finish.
    if (parent)
        parent->children.push_back(this);
}

void WndImpl::Watch(QObject* inner) {
    widgetMap().insert(inner, this);
    inner->installEventFilter(this);
}

void WndImpl::Attach(CWnd* user) {
    if (object == user)
        return;
    // Only an outside object loses its handle here. The default object keeps its own, as Detach
    // may put it back in charge.
    if (object && object != defaultObject.get())
        object->m_hWnd = nullptr;
    object = user;
    if (user) {
        user->m_hWnd = hwnd;
        // The object's chance to adjust the window it now stands for.
        user->PreSubclassWindow();
    }
}

void WndImpl::Detach(CWnd* user) {
    if (object != user)
        return;
    user->m_hWnd = nullptr;
    // Messages go to the default object again, or straight to DefProc if there is none.
    object = defaultObject.get();
}

// The window owns this object. It becomes the target only when no other object is attached yet.
void WndImpl::SetDefaultObject(std::unique_ptr<CWnd> d) {
    defaultObject = std::move(d);
    if (defaultObject)
        defaultObject->m_hWnd = hwnd;
    if (!object)
        object = defaultObject.get();
}

LRESULT WndImpl::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (destroyed)
        return 0;
    // Keep this window alive across handlers that destroy it.
    QPointer<QObject> guard(this);
    CWnd* target = object;
    if (!target)
        return DefProc(message, wParam, lParam);
    return target->WindowProc(message, wParam, lParam);
}

LRESULT WndImpl::DefProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_SETTEXT:
        SetText(FromCp932(reinterpret_cast<const char*>(lParam)));
        return TRUE;
    case WM_GETTEXT: {
        const std::string t = ToCp932(Text());
        char* buffer = reinterpret_cast<char*>(lParam);
        if (!buffer || wParam == 0)
            return 0;
        // wParam counts the terminator: with wParam 5 and ten bytes of text, four bytes are
        // copied, the NUL goes to index 4 and 4 is returned.
        const size_t n = std::min(t.size(), size_t(wParam - 1));
        std::copy(t.begin(), t.begin() + n, buffer);
        buffer[n] = 0;
        return LRESULT(n);
    }
    case WM_GETTEXTLENGTH:
        // The length is in CP932 bytes, not characters: two kanji count as 4.
        return LRESULT(ToCp932(Text()).size());
    case WM_KEYDOWN:
    case WM_CHAR:
    case WM_CONTEXTMENU:
    case WM_RBUTTONUP:
        // Tells RouteKey and eventFilter that no handler took the message; the return value is 0
        // either way and could not show it.
        defaultCalled = true;
        return 0;
    case WM_SETFOCUS:
        FocusGained();
        if (UINT code = SetFocusCode())
            Command(code);
        return 0;
    case WM_KILLFOCUS:
        FocusLost();
        if (UINT code = KillFocusCode())
            Command(code);
        return 0;
    case WM_CLOSE:
        if (IsTopLevel())
            Destroy();
        return 0;
    case WM_SETICON: {
        // wParam is used as an index into the two icon slots, so other values must stop here.
        if (wParam != ICON_SMALL && wParam != ICON_BIG)
            return 0;
        HICON& slot = icons[wParam];
        const HICON previous = slot;
        slot = reinterpret_cast<HICON>(lParam);
        // Rebuilt from both slots, so that setting one size keeps the other.
        QIcon shown;
        for (HICON icon : icons)
            if (const QImage image = ImageOfHandle(icon); !image.isNull())
                shown.addPixmap(QPixmap::fromImage(image));
        if (widget)
            widget->setWindowIcon(shown);
        return reinterpret_cast<LRESULT>(previous);
    }
    case WM_GETICON:
        return wParam == ICON_SMALL || wParam == ICON_BIG ? reinterpret_cast<LRESULT>(icons[wParam]) : 0;
    default:
        return 0;
    }
}

// A top-level window answers with its title, from which SetText has stripped the mnemonics:
// "&Open" reads back as "Open". A child gives back the text exactly as it was set.
QString WndImpl::Text() const {
    if (IsTopLevel() && widget)
        return widget->windowTitle();
    return text;
}

void WndImpl::SetText(const QString& value) {
    text = value;
    if (IsTopLevel() && widget)
        widget->setWindowTitle(StripMnemonic(value));
}

QSize WndImpl::ClientSize() const {
    return client ? client->size() : QSize();
}

bool WndImpl::IsVisibleSelf() const {
    // Asks for the widget's own hidden state. QWidget::isVisible would also be false when merely
    // an ancestor is hidden, which IsVisible checks by itself.
    return widget && !widget->isHidden();
}

bool WndImpl::IsVisible() const {
    for (const WndImpl* w = this; w; w = w->parent) {
        if (!w->IsVisibleSelf())
            return false;
        // The nearest top-level window is the last one asked; whether its owner is visible does
        // not matter.
        if (w->IsTopLevel())
            break;
    }
    return true;
}

// The stored visible and disabled bits are dropped and worked out afresh. ownEnabled is used
// because Qt reports a child of a disabled parent as disabled too. A scroll bar whose minimum
// equals its maximum clears its bit, while a missing bar leaves the stored bit alone.
DWORD WndImpl::CurrentStyle() const {
    DWORD s = style & ~(WS_VISIBLE | WS_DISABLED);
    if (IsVisibleSelf())
        s |= WS_VISIBLE;
    if (!ownEnabled)
        s |= WS_DISABLED;
    // Scroll bars shown as needed: the bits say whether they are.
    for (const auto& bar : {std::make_pair(SB_HORZ, WS_HSCROLL), std::make_pair(SB_VERT, WS_VSCROLL)})
        if (QScrollBar* b = ScrollBar(bar.first))
            s = b->maximum() > b->minimum() ? s | bar.second : s & ~bar.second;
    return s;
}

void WndImpl::SetEnabled(bool enable) {
    ownEnabled = enable;
    if (widget)
        widget->setEnabled(enable);
}

void WndImpl::Show(bool show) {
    if (widget)
        widget->setVisible(show);
}

// Silent while this window or its parent has quiet above 0. The id goes in the low word and the
// code in the high word: id 100 with code 2 gives 0x00020064, and only the low 16 bits of an id
// survive.
void WndImpl::Command(UINT code) {
    if (quiet > 0 || destroyed || !parent || parent->quiet > 0)
        return;
    ::SendMessage(parent->hwnd, WM_COMMAND, MAKEWPARAM(WORD(id), WORD(code)), reinterpret_cast<LPARAM>(hwnd));
}

LRESULT WndImpl::Notify(UINT code, NMHDR* header) {
    if (quiet > 0 || destroyed || !parent || parent->quiet > 0)
        return 0;
    // The three common fields are filled in here, so callers set only what is specific to their
    // notification.
    header->hwndFrom = hwnd;
    header->idFrom = UINT_PTR(id);
    header->code = code;
    return ::SendMessage(parent->hwnd, WM_NOTIFY, WPARAM(id), reinterpret_cast<LPARAM>(header));
}

// Looks at direct children only; with duplicate ids the one created first wins.
WndImpl* WndImpl::DialogItem(int itemId) const {
    for (WndImpl* c : children)
        if (!c->destroyed && c->id == itemId)
            return c;
    return nullptr;
}

// Stops at the first window without WS_CHILD, or at the last ancestor if the chain ends before
// one.
WndImpl* WndImpl::TopLevel() {
    WndImpl* w = this;
    while (w->parent && !w->IsTopLevel())
        w = w->parent;
    return w;
}

int WndImpl::IndexInParent() const {
    if (!parent)
        return -1;
    const auto& c = parent->children;
    for (size_t i = 0; i < c.size(); ++i)
        if (c[i] == this)
            return int(i);
    return -1;
}

void WndImpl::MarkGoing() {
    going = true;
    // Descendants are marked too, so their own Destroy skips the focus step and their event
    // filters stay silent.
    for (WndImpl* child : children)
        child->MarkGoing();
}

void WndImpl::Destroy() {
    // A WM_DESTROY handler may call Destroy again; the second call must not restart the teardown.
    if (destroyed || destroying)
        return;
    destroying = true;
    if (!going) {
        MarkGoing();
        // Hiding a focused widget would hand the focus to a neighbour (or a
        // field of the parent); the focus simply leaves the subtree.
        for (WndImpl* f = Focused(); f; f = f->parent)
            if (f == this) {
                // focusWidget() cannot be null here, because Focused() found a window by starting
                // from it.
                QApplication::focusWidget()->clearFocus();
                break;
            }
    }
    // Handlers run below may delete the widget; the pointer then turns null and the last step is
    // skipped.
    QPointer<QWidget> w = widget;
    ::SendMessage(hwnd, WM_DESTROY, 0, 0);
    // Works on a copy, since each child erases itself from children in its Finish.
    const std::vector<WndImpl*> kids = children;
    for (WndImpl* child : kids)
        child->Destroy();
    Finish();
    if (w) {
        w->hide();
        // Deferred because the call may come from inside one of the widget's own events. This
        // object is deleted along with the widget.
        w->deleteLater();
    }
}

void WndImpl::DestroyForGoneObject(CWnd* gone) {
    if (!gone || object != gone)
        return;
    // Has to happen while the object is still known: Finish will see only the default object and
    // could not recognise the main window.
    ForgetMainWindow(gone);
    object = defaultObject.get();
    gone->m_hWnd = nullptr;
    Destroy();
}

// Runs once, guarded by destroyed, whether reached from Destroy or from the destructor. Unlinking
// works both ways: the parent forgets this window, and children still left lose their parent
// pointer so that they do not reach into a dead one.
void WndImpl::Finish() {
    if (destroyed)
        return;
    destroyed = true;
    if (focusedWindow() == this)
        focusedWindow() = nullptr;
    for (auto& t : timers)
        delete t.second;
    timers.clear();
    auto& map = widgetMap();
    for (auto it = map.begin(); it != map.end();) {
        if (it.value() == this)
            it = map.erase(it);
        else
            ++it;
    }
    Platform::UnregisterWindow(hwnd);
    if (parent) {
        auto& c = parent->children;
        c.erase(std::remove(c.begin(), c.end(), this), c.end());
    }
    for (WndImpl* child : children)
        child->parent = nullptr;
    ForgetMainWindow(object);
    // Only an outside object gets PostNcDestroy; the default one belongs to this window.
    CWnd* user = object != defaultObject.get() ? object : nullptr;
    object = nullptr;
    if (defaultObject)
        defaultObject->m_hWnd = nullptr;
    if (user) {
        user->m_hWnd = nullptr;
        // Comes last, with both links already cut, because the object may delete itself in this
        // call.
        user->PostNcDestroy();
    }
}

UINT_PTR WndImpl::SetTimer(UINT_PTR timerId, UINT ms) {
    // An id has at most one timer, so setting it again replaces the interval rather than adding a
    // second timer.
    KillTimer(timerId);
    auto* t = new QTimer(this);
    t->setInterval(int(ms));
    // The timeout captures the handle, not the window pointer, and sends its message through it.
    // The timer repeats until KillTimer or Finish deletes it.
    const HWND self = hwnd;
    QObject::connect(t, &QTimer::timeout, [self, timerId] { ::SendMessage(self, WM_TIMER, timerId, 0); });
    timers[timerId] = t;
    t->start();
    return timerId;
}

bool WndImpl::KillTimer(UINT_PTR timerId) {
    const auto it = timers.find(timerId);
    if (it == timers.end())
        return false;
    delete it->second;
    timers.erase(it);
    return true;
}

Qt::KeyboardModifiers& currentModifiers() {
    static Qt::KeyboardModifiers modifiers;
    return modifiers;
}

// Outside a key message this is empty, since RouteKey puts back the earlier value when it returns.
Qt::KeyboardModifiers KeyModifiersNow() {
    return currentModifiers();
}

// Offers the key to PreTranslateMessage from this window up to its top level, then sends
// WM_KEYDOWN, then one WM_CHAR for each typed UTF-16 unit. True keeps the event from the toolkit.
// Any of these calls may delete the window, so the guard is checked before members are touched
// again.
bool WndImpl::RouteKey(QKeyEvent* e) {
    // Restores the modifiers of an outer key message on the way out.
    struct ModifierScope {
        Qt::KeyboardModifiers saved = currentModifiers();
        ~ModifierScope() { currentModifiers() = saved; }
    } scope;
    currentModifiers() = e->modifiers();
    const UINT vk = VirtualKey(e);
    QPointer<QObject> guard(this);
    const HWND self = hwnd;

    if (vk) {
        MSG msg{self, WM_KEYDOWN, vk, 0};
        for (WndImpl* w = this; w; w = w->parent) {
            CWnd* o = w->object;
            if (o && o->PreTranslateMessage(&msg))
                return true;
            if (!guard || w->IsTopLevel())
                break;
        }
        if (!guard || destroyed)
            return true;
        // Reset before each send, as DefProc only ever sets it. If it is still false afterwards, a
        // handler kept the message to itself.
        defaultCalled = false;
        inKeyEvent = true;
        ::SendMessage(self, WM_KEYDOWN, vk, 0);
        if (!guard)
            return true;
        inKeyEvent = false;
        // A key taken by a handler produces no WM_CHAR and does not reach the widget.
        if (!defaultCalled)
            return true;
    }
    const QString typed = e->text();
    if (typed.isEmpty() || destroyed)
        return false;
    // One character taken or replaced eats the whole event, as the toolkit cannot be given just
    // the rest.
    bool eat = false;
    for (QChar c : typed) {
        const UINT ch = c.unicode();
        // Enter, Escape and Tab leave eat false, so the widget still gets to act on them when
        // WM_KEYDOWN went to the default.
        if (ch == 0x0D || ch == 0x1B || ch == 0x09)
            continue; // already seen as keys
        defaultCalled = false;
        inKeyEvent = true;
        ::SendMessage(self, WM_CHAR, ch, 0);
        if (!guard)
            return true;
        inKeyEvent = false;
        if (!defaultCalled)
            eat = true;
        else if (ReplaceTypedChar(ch))
            eat = true;
    }
    return eat;
}

// Only walks PreTranslateMessage; the press itself is not sent as a message. Unless a window on
// the way takes it, the event goes on to the widget.
bool WndImpl::RouteMouse(QMouseEvent* e, QObject* watched) {
    UINT message = 0;
    switch (e->button()) {
    case Qt::LeftButton:
        message = WM_LBUTTONDOWN;
        break;
    case Qt::RightButton:
        message = WM_RBUTTONDOWN;
        break;
    case Qt::MiddleButton:
        message = WM_MBUTTONDOWN;
        break;
    default:
        return false;
    }
    if (AlreadyRouted(e, watched))
        return false;
    // Presses may land on an inner widget, so the point is taken from global to client
    // coordinates.
    const QPoint at = client->mapFromGlobal(e->globalPosition().toPoint());
    MSG msg{hwnd, message, 0, MAKELPARAM(WORD(at.x()), WORD(at.y()))};
    QPointer<QObject> guard(this);
    for (WndImpl* w = this; w; w = w->parent) {
        CWnd* o = w->object;
        if (o && o->PreTranslateMessage(&msg))
            return true;
        if (!guard || w->IsTopLevel())
            break;
    }
    // If the window went away during the walk, the event is eaten so that the toolkit does not
    // carry on with it.
    return !guard;
}

bool WndImpl::eventFilter(QObject* watched, QEvent* event) {
    // During a teardown events pass through unrouted, so no handler hears of widgets losing the
    // focus or being hidden.
    if (destroyed || going)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* e = static_cast<QKeyEvent*>(event);
        if (AlreadyRouted(e, watched))
            return false;
        // The control's own filter comes before PreTranslateMessage and WM_KEYDOWN, and can keep a
        // key from both.
        if (ExtraKeyFilter(watched, e))
            return true;
        return RouteKey(e);
    }
    case QEvent::FocusIn: {
        auto* e = static_cast<QFocusEvent*>(event);
        // A popup borrows the focus only for a while; the window counts as focused throughout, so
        // neither message is sent.
        if (e->reason() == Qt::PopupFocusReason)
            return false;
        WndImpl*& focused = focusedWindow();
        // The focus moved between widgets of the same window, which is no change to the outside.
        if (focused == this)
            return false;
        WndImpl* old = focused;
        // Updated before the send, so that a handler moving the focus again starts from the new
        // state.
        focused = this;
        ::SendMessage(hwnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(old ? old->hwnd : nullptr), 0);
        return false;
    }
    case QEvent::MouseButtonPress:
        return RouteMouse(static_cast<QMouseEvent*>(event), watched);
    case QEvent::ContextMenu: {
        // The window's own menu (WM_CONTEXTMENU) replaces the toolkit's
        // unless its handler lets the default run.
        auto* e = static_cast<QContextMenuEvent*>(event);
        QPointer<QObject> guard(this);
        defaultCalled = false;
        // WM_CONTEXTMENU carries screen coordinates, unlike WM_RBUTTONUP below, which carries
        // client ones.
        const QPoint at = e->globalPos();
        ::SendMessage(hwnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hwnd),
                      MAKELPARAM(WORD(at.x()), WORD(at.y())));
        return !guard || !defaultCalled;
    }
    case QEvent::MouseButtonRelease: {
        auto* e = static_cast<QMouseEvent*>(event);
        // Only the right button's release becomes a message; the others go straight to the widget.
        if (e->button() != Qt::RightButton)
            return false;
        QPointer<QObject> guard(this);
        defaultCalled = false;
        const QPoint at = client->mapFromGlobal(e->globalPosition().toPoint());
        ::SendMessage(hwnd, WM_RBUTTONUP, 0, MAKELPARAM(WORD(at.x()), WORD(at.y())));
        return !guard || !defaultCalled;
    }
    case QEvent::FocusOut: {
        auto* e = static_cast<QFocusEvent*>(event);
        if (e->reason() == Qt::PopupFocusReason)
            return false;
        WndImpl* next = Focused();
        WndImpl*& focused = focusedWindow();
        // Nothing is sent when the focus stays inside this window, or when another window has
        // already been recorded as focused.
        if (next == this || focused != this)
            return false;
        focused = nullptr;
        ::SendMessage(hwnd, WM_KILLFOCUS, reinterpret_cast<WPARAM>(next ? next->hwnd : nullptr), 0);
        return false;
    }
    default:
        return false;
    }
}

// Horizontal units are quarters of the base width, vertical ones eighths of the base height, with
// halves rounded away from zero. The size is the difference of the converted edges, so that
// neighbours meet without gaps: at base width 6, x 7 and width 7 give edges 11 and 21, hence 10
// pixels, though 7 units alone would give 11.
QRect DialogUnitsToPixels(const QRect& u, QSize base) {
    auto mx = [&](int v) { return int((qint64(v) * base.width() + (v >= 0 ? 2 : -2)) / 4); };
    auto my = [&](int v) { return int((qint64(v) * base.height() + (v >= 0 ? 4 : -4)) / 8); };
    const int left = mx(u.x());
    const int top = my(u.y());
    return QRect(left, top, mx(u.x() + u.width()) - left, my(u.y() + u.height()) - top);
}

QSize FontBaseUnits(const QFont& font) {
    // As the system computes dialog base units: the average width of the
    // Latin letters, and the font's height.
    const QFontMetrics fm(font);
    const int width =
        fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // Averages 52 letters with rounding: a total advance of 338 gives 13 after the first division,
    // then (13 + 1) / 2 = 7 for a true 6.5.
    return QSize((width / 26 + 1) / 2, fm.height());
}

namespace {

QString& ChosenFamily() {
    static QString family;
    return family;
}

QString CjkFamily() {
    // The chosen family is checked on each call, ahead of the cached search, so it can be set and
    // cleared at any time.
    if (!ChosenFamily().isEmpty())
        return ChosenFamily();
    // The installed fonts are searched once, at the first call that gets here; an empty result is
    // kept as well, and DialogFont then leaves Qt's default family in place.
    static const QString family = [] {
        const QStringList installed = QFontDatabase::families();
        for (const QString& candidate : CjkFamilies())
            if (installed.contains(candidate))
                return candidate;
        return QString();
    }();
    return family;
}

} // namespace

QStringList CjkFamilies() {
    return {QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic"), QStringLiteral("Noto Sans CJK JP"),
            QStringLiteral("Noto Sans JP")};
}

void UseDialogFontFamily(const QString& family) {
    // Stored first, because DefaultGuiFont below reads it back through CjkFamily.
    ChosenFamily() = family;
    // Windows that take no dialog font of their own (the frame, the
    // toolkit's dialogs) follow the application's.
    if (QCoreApplication::instance())
        QApplication::setFont(DefaultGuiFont());
}

// Sizes are turned into whole pixels at 96 per inch, rounding down: 9 points give 12 pixels and 10
// give 13. Zero or a negative size counts as 9 points.
QFont DialogFont(const char*, int pointSize) {
    QFont font;
    const QString family = CjkFamily();
    if (!family.isEmpty())
        font.setFamily(family);
    // Points at the designed 96 pixels per inch, whatever the screen says.
    font.setPixelSize(std::max(1, (pointSize > 0 ? pointSize : 9) * 96 / 72));
    return font;
}

QFont DefaultGuiFont() {
    return DialogFont(nullptr, 9);
}

} // namespace Gui
} // namespace Platform
