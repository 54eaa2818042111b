/*
 * Carries out window calls, made on CWnd objects or on bare handles, with the WndImpl behind the
 * handle and its widget. An object gets its window by creating one or by subclassing an existing
 * one, and m_ownsWindow decides whether the window goes when the object does. Messages take the
 * other way: WindowProc tries the mapped handlers, then the virtual On... methods, whose base
 * versions fall back through Default() to the WndImpl. Commands and notifications from a control
 * are offered to the control's own object before the receiving window deals with them.
 */
#include "Platform/Gui/Wnd.h"

#include "Platform/Gui/Controls.h"
#include "Platform/Gui/Menu.h"
#include "Platform/Gui/WndImpl.h"
#include "Platform/NumberReader.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

using Platform::Gui::FromCp932;
using Platform::Gui::ToCp932;
using Platform::Gui::WndImpl;

// ---- CWnd

CWnd::CWnd() = default;

// Ends the tie between object and window. The window is destroyed when this object is the one
// attached and owns it; otherwise the object just lets go and the window lives on, as a subclassed
// dialog control does.
CWnd::~CWnd() {
    if (!m_hWnd)
        return;
    WndImpl* impl = WndImpl::FromHandle(m_hWnd);
    // The window behind the handle is gone already, so there is nothing left to release.
    if (!impl) {
        m_hWnd = nullptr;
        return;
    }
    if (impl->Object() == this && m_ownsWindow)
        impl->DestroyForGoneObject(this);
    else
        impl->Detach(this);
    m_hWnd = nullptr;
}

// Destroys the window without asking m_ownsWindow, unlike the destructor.
void CWnd::DestroyOwnWindow() {
    if (WndImpl* impl = Impl())
        impl->DestroyForGoneObject(this);
}

WndImpl* CWnd::Impl() const {
    return WndImpl::FromHandle(m_hWnd);
}

CWnd* CWnd::FromHandle(HWND window) {
    WndImpl* impl = WndImpl::FromHandle(window);
    return impl ? impl->Object() : nullptr;
}

CWnd* CWnd::GetFocus() {
    WndImpl* impl = WndImpl::Focused();
    return impl ? impl->Object() : nullptr;
}

BOOL CWnd::CreateChild(const char* text, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    WndImpl* parentImpl = parent ? parent->Impl() : nullptr;
    // An object stands for one window at a time, and a child needs a parent that has a window.
    if (m_hWnd || !parentImpl)
        return FALSE;
    // Right and bottom lie one past the area, so left 10 and right 110 make a width of 100.
    const QRect r(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    WndImpl* impl = Platform::Gui::CreateControl(Platform::Ctl::Custom, FromCp932(text), style | WS_CHILD, 0,
                                                 r, parentImpl, int(id), this);
    if (!impl)
        return FALSE;
    m_ownsWindow = true;
    return TRUE;
}

BOOL CWnd::CreateEx(DWORD exStyle, const char* text, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    if (style & WS_CHILD)
        return CreateChild(text, style, rect, parent, id);
    if (m_hWnd)
        return FALSE;
    WndImpl* owner = parent ? parent->Impl() : nullptr;
    auto* impl = new WndImpl(Platform::Gui::Kind::Window, owner, int(id), style & ~WS_CHILD, exStyle);
    Qt::WindowFlags flags = Qt::Window;
    // WS_CAPTION is made of two bits, one of them the border bit. Testing for non-zero would give
    // a title bar to a window that asks for a border alone, so the whole mask is compared.
    if ((style & WS_CAPTION) != WS_CAPTION)
        flags |= Qt::FramelessWindowHint;
    if (exStyle & WS_EX_TOPMOST)
        flags |= Qt::WindowStaysOnTopHint;
    // The owner's top-level window becomes the toolkit parent, which keeps the new window above it
    // and deletes it along with it.
    auto* w = new QWidget(owner && owner->widget ? owner->widget->window() : nullptr, flags);
    w->setGeometry(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    impl->Init(w);
    impl->SetDefaultObject(nullptr);
    // Attached before the text is set and before the window is shown, so what those steps cause
    // finds this object in place. Showing comes last, once title, geometry and ownership are
    // settled.
    impl->Attach(this);
    impl->SetText(FromCp932(text));
    m_ownsWindow = true;
    impl->Show(style & WS_VISIBLE);
    return TRUE;
}

// Puts this object on a window that exists already. It leaves m_ownsWindow alone and so claims no
// ownership of the window. Fails if the object has a window.
BOOL CWnd::SubclassWindow(HWND window) {
    WndImpl* impl = WndImpl::FromHandle(window);
    if (!impl || m_hWnd)
        return FALSE;
    impl->Attach(this);
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent) {
    WndImpl* parentImpl = parent ? parent->Impl() : nullptr;
    WndImpl* item = parentImpl ? parentImpl->DialogItem(int(id)) : nullptr;
    return item ? SubclassWindow(item->hwnd) : FALSE;
}

HWND CWnd::UnsubclassWindow() {
    // Read before letting go, as the member is cleared below and the caller wants the handle of
    // the window that lives on.
    const HWND h = m_hWnd;
    if (WndImpl* impl = Impl())
        impl->Detach(this);
    m_hWnd = nullptr;
    return h;
}

BOOL CWnd::DestroyWindow() {
    WndImpl* impl = Impl();
    if (!impl)
        return FALSE;
    impl->Destroy();
    return TRUE;
}

int CWnd::GetDlgCtrlID() const {
    WndImpl* impl = Impl();
    return impl ? impl->id : 0;
}

// Gives back the id used before, or 0 without a window.
int CWnd::SetDlgCtrlID(int id) {
    WndImpl* impl = Impl();
    if (!impl)
        return 0;
    const int old = impl->id;
    impl->id = id;
    return old;
}

CWnd* CWnd::GetParent() const {
    WndImpl* impl = Impl();
    return impl && impl->parent ? impl->parent->Object() : nullptr;
}

CWnd* CWnd::GetDlgItem(int id) const {
    WndImpl* impl = Impl();
    WndImpl* item = impl ? impl->DialogItem(id) : nullptr;
    return item ? item->Object() : nullptr;
}

// Finds a relative in the parent's list of children, whose order stands for the window order. The
// result is null if there is no such window or if it has no object attached.
CWnd* CWnd::GetWindow(UINT cmd) const {
    WndImpl* impl = Impl();
    if (!impl)
        return nullptr;
    auto objectOf = [](WndImpl* w) { return w ? w->Object() : nullptr; };
    if (cmd == GW_CHILD)
        return impl->children.empty() ? nullptr : objectOf(impl->children.front());
    // Answers with the same window as GetParent. This and GW_CHILD come first because they need no
    // list of siblings.
    if (cmd == GW_OWNER)
        return impl->parent ? impl->parent->Object() : nullptr;
    if (!impl->parent)
        return nullptr;
    const auto& siblings = impl->parent->children;
    const int index = impl->IndexInParent();
    switch (cmd) {
    case GW_HWNDFIRST:
        return objectOf(siblings.front());
    case GW_HWNDLAST:
        return objectOf(siblings.back());
    case GW_HWNDNEXT:
        // The last of three siblings has index 2; 2 + 1 < 3 fails, so there is no next one.
        return index + 1 < int(siblings.size()) ? objectOf(siblings[size_t(index + 1)]) : nullptr;
    case GW_HWNDPREV:
        return index > 0 ? objectOf(siblings[size_t(index - 1)]) : nullptr;
    default:
        return nullptr;
    }
}

BOOL CWnd::IsChild(const CWnd* window) const {
    WndImpl* self = Impl();
    WndImpl* other = window ? window->Impl() : nullptr;
    if (!self || !other)
        return FALSE;
    // Starts at the parent, so a window isn't its own child. An ancestor is compared before the
    // top-level test stops the walk: a dialog counts the controls in it, while the dialog's owner
    // doesn't.
    for (WndImpl* w = other->parent; w; w = w->parent) {
        if (w == self)
            return TRUE;
        if (w->IsTopLevel())
            break;
    }
    return FALSE;
}

DWORD CWnd::GetStyle() const {
    WndImpl* impl = Impl();
    return impl ? impl->CurrentStyle() : 0;
}

DWORD CWnd::GetExStyle() const {
    WndImpl* impl = Impl();
    return impl ? impl->exStyle : 0;
}

// Changes style bits and carries the change over to the widget. FALSE is also the answer when the
// bits end up as they were.
BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT) {
    WndImpl* impl = Impl();
    if (!impl)
        return FALSE;
    const DWORD before = impl->CurrentStyle();
    // A bit named in both remove and add ends up set.
    const DWORD after = (before & ~remove) | add;
    impl->style = after;
    // The exclusive or leaves the bits that really changed, so a window that is already disabled
    // isn't disabled again.
    if ((before ^ after) & WS_DISABLED)
        impl->SetEnabled(!(after & WS_DISABLED));
    if ((before ^ after) & WS_VISIBLE)
        impl->Show(after & WS_VISIBLE);
    // Called with the new style in place, so the old one has to be handed over for comparison.
    if (before != after)
        impl->StyleChanged(before);
    // A window that holds controls (a dialog, a sheet) is no tab stop itself:
    // the tab order goes through its controls.
    const bool container =
        impl->kind == Platform::Gui::Kind::Dialog || impl->kind == Platform::Gui::Kind::Sheet ||
        impl->kind == Platform::Gui::Kind::Window || impl->kind == Platform::Gui::Kind::Frame ||
        impl->kind == Platform::Gui::Kind::Pane;
    // Without WS_TABSTOP the control is left out of the tab order but still takes the focus when
    // clicked.
    if (impl->widget && !container && ((before ^ after) & WS_TABSTOP))
        impl->FocusWidget()->setFocusPolicy(after & WS_TABSTOP ? Qt::StrongFocus : Qt::ClickFocus);
    return before != after;
}

BOOL CWnd::ModifyStyleEx(DWORD remove, DWORD add, UINT) {
    WndImpl* impl = Impl();
    if (!impl)
        return FALSE;
    const DWORD before = impl->exStyle;
    impl->exStyle = (before & ~remove) | add;
    return before != impl->exStyle;
}

// Goes through a message and not straight to the WndImpl, so a handler mapped for WM_SETTEXT sees
// the change. A null text counts as an empty one.
void CWnd::SetWindowText(const char* text) {
    ::SendMessage(m_hWnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : ""));
}

int CWnd::GetWindowText(char* buffer, int maxCount) const {
    return int(::SendMessage(m_hWnd, WM_GETTEXT, WPARAM(maxCount), reinterpret_cast<LPARAM>(buffer)));
}

void CWnd::GetWindowText(std::string& text) const {
    const int length = GetWindowTextLength();
    // One byte more than the text, for the terminator. "Open" has length 4, so 5 bytes are
    // offered, 4 are reported as copied, and the resize below cuts the terminator off again.
    std::string buffer(size_t(length) + 1, '\0');
    const int copied = GetWindowText(buffer.data(), length + 1);
    // A negative answer must not become a huge size, so it counts as nothing copied.
    buffer.resize(size_t(std::max(0, copied)));
    text = buffer;
}

std::string CWnd::GetWindowText() const {
    std::string text;
    GetWindowText(text);
    return text;
}

int CWnd::GetWindowTextLength() const {
    return int(::SendMessage(m_hWnd, WM_GETTEXTLENGTH, 0, 0));
}

void CWnd::SetDlgItemText(int id, const char* text) {
    if (CWnd* item = GetDlgItem(id))
        item->SetWindowText(text);
}

int CWnd::GetDlgItemText(int id, std::string& text) const {
    // Cleared first, so a missing control gives an empty text and 0, the same as a control without
    // text.
    text.clear();
    if (CWnd* item = GetDlgItem(id))
        item->GetWindowText(text);
    return int(text.size());
}

std::string CWnd::GetDlgItemText(int id) const {
    std::string text;
    GetDlgItemText(id, text);
    return text;
}

// The longest result, -2147483648, fits the buffer with room to spare. The same bits read
// differently by sign: 0xFFFFFFFF is written as -1 when signed and as 4294967295 when not.
void CWnd::SetDlgItemInt(int id, UINT value, BOOL isSigned) {
    char buffer[32];
    if (isSigned)
        std::snprintf(buffer, sizeof buffer, "%d", int(value));
    else
        std::snprintf(buffer, sizeof buffer, "%u", value);
    SetDlgItemText(id, buffer);
}

UINT CWnd::GetDlgItemInt(int id, BOOL* translated, BOOL isSigned) const {
    // The whole text, blanks around it aside, by the one number reader.
    int64_t value = 0;
    // 64 bits hold both ranges, so the limits decide what is accepted: 3000000000 is read as
    // unsigned and rejected as signed.
    const bool read = Platform::ParseInteger(GetDlgItemText(id), isSigned ? INT32_MIN : 0,
                                             isSigned ? INT32_MAX : UINT32_MAX, value);
    if (translated)
        *translated = read ? TRUE : FALSE;
    // A negative number comes back as its unsigned bits, -1 as 4294967295, and the caller casts it
    // to int. Since 0 also stands for failure, translated is what tells the two apart.
    return read ? UINT(value) : 0;
}

void CWnd::CheckDlgButton(int id, UINT check) {
    SendDlgItemMessage(id, BM_SETCHECK, check, 0);
}

UINT CWnd::IsDlgButtonChecked(int id) const {
    return UINT(SendDlgItemMessage(id, BM_GETCHECK, 0, 0));
}

// Checks one button of an inclusive range of ids and unchecks the others. Ids without a control
// are skipped, and a checkId outside the range leaves the whole group unchecked.
void CWnd::CheckRadioButton(int firstId, int lastId, int checkId) {
    for (int id = firstId; id <= lastId; ++id)
        if (GetDlgItem(id))
            CheckDlgButton(id, id == checkId ? BST_CHECKED : BST_UNCHECKED);
}

// The first checked button wins; 0 means that none is checked.
int CWnd::GetCheckedRadioButton(int firstId, int lastId) const {
    for (int id = firstId; id <= lastId; ++id)
        if (IsDlgButtonChecked(id) == BST_CHECKED)
            return id;
    return 0;
}

// A missing control answers 0, which IsDlgButtonChecked passes on as unchecked.
LRESULT CWnd::SendDlgItemMessage(int id, UINT message, WPARAM wParam, LPARAM lParam) const {
    CWnd* item = GetDlgItem(id);
    return item ? ::SendMessage(item->m_hWnd, message, wParam, lParam) : 0;
}

// Returns whether the window was disabled before, not whether the call worked. The window's own
// flag is used here and in IsWindowEnabled, so a control inside a disabled parent still counts as
// enabled if it wasn't disabled itself.
BOOL CWnd::EnableWindow(BOOL enable) {
    WndImpl* impl = Impl();
    if (!impl)
        return FALSE;
    const bool wasDisabled = !impl->ownEnabled;
    impl->SetEnabled(enable != FALSE);
    return wasDisabled;
}

BOOL CWnd::IsWindowEnabled() const {
    WndImpl* impl = Impl();
    return impl && impl->ownEnabled;
}

// Returns whether the window was shown before. That is its own visibility, read ahead of the
// change.
BOOL CWnd::ShowWindow(int cmdShow) {
    WndImpl* impl = Impl();
    if (!impl)
        return FALSE;
    const bool was = impl->IsVisibleSelf();
    impl->Show(cmdShow != SW_HIDE);
    // The toolkit asks to repaint each window it shows in an event of its
    // own, with the area the window had when shown. Handled at once, those
    // join the frame to come; left for later, they come after it and paint
    // a page shown a second time, once it is laid out.
    if (cmdShow != SW_HIDE)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
    return was;
}

BOOL CWnd::IsWindowVisible() const {
    WndImpl* impl = Impl();
    return impl && impl->IsVisible();
}

// Moves the focus to the widget that takes the keys for this window, and returns the object that
// had it, or null.
CWnd* CWnd::SetFocus() {
    CWnd* old = GetFocus();
    WndImpl* impl = Impl();
    if (impl && impl->FocusWidget()) {
        QWidget* top = impl->FocusWidget()->window();
        // A widget in an inactive window gets the keys once that window becomes active, so the
        // window is activated first. A hidden one isn't, as there is nothing to bring forward.
        if (top && top->isVisible() && QApplication::activeWindow() != top)
            top->activateWindow();
        impl->FocusWidget()->setFocus(Qt::OtherFocusReason);
    }
    return old;
}

// Asks for a repaint that the event loop does later, joined with others; UpdateWindow paints
// before it returns.
void CWnd::Invalidate(BOOL) {
    if (WndImpl* impl = Impl())
        impl->widget->update();
}

void CWnd::UpdateWindow() {
    if (WndImpl* impl = Impl())
        impl->widget->repaint();
}

void CWnd::RedrawWindow() {
    UpdateWindow();
}

// Centres on the given owner, else on a top-level window's own owner, else on the free area of the
// primary screen. An owner that isn't visible is passed over in favour of the screen.
void CWnd::CenterWindow(CWnd* alternateOwner) {
    WndImpl* impl = Impl();
    if (!impl)
        return;
    QWidget* w = impl->widget;
    QRect area;
    WndImpl* owner = alternateOwner ? alternateOwner->Impl() : (impl->IsTopLevel() ? impl->parent : nullptr);
    // A top-level window is placed in screen coordinates, so the owner's corner is mapped to them.
    if (owner && owner->widget && owner->widget->isVisible())
        area = QRect(owner->widget->mapToGlobal(QPoint(0, 0)), owner->widget->size());
    else if (QScreen* screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    // A child is placed relative to its parent, so the parent's client area replaces whatever was
    // chosen above.
    if (!impl->IsTopLevel() && impl->parent)
        area = impl->parent->client->rect();
    // In an area of 800 by 600 at the origin the centre is (399, 299), which puts a window of 200
    // by 100 at (299, 249).
    w->move(area.center() - QPoint(w->width() / 2, w->height() / 2));
}

void CWnd::BringWindowToTop() {
    if (WndImpl* impl = Impl()) {
        impl->widget->raise();
        // A child is raised among its siblings; activation is for top-level windows.
        if (impl->IsTopLevel())
            impl->widget->activateWindow();
    }
}

// Set on the widget that takes the focus, since that is the one an input method talks to.
void CWnd::EnableInputMethod(BOOL enable) {
    if (WndImpl* impl = Impl())
        if (QWidget* w = impl->FocusWidget())
            w->setAttribute(Qt::WA_InputMethodEnabled, enable != FALSE);
}

void CWnd::SetToolTipText(const std::string& text) {
    if (WndImpl* impl = Impl()) {
        impl->widget->setToolTip(Platform::Gui::FromCp932(text));
        // Comes second, so the new tip is in place when the accessible name is worked out again.
        Platform::Gui::UpdateAccessibleName(impl);
    }
}

void CWnd::SetAccessibleName(const std::string& text) {
    if (WndImpl* impl = Impl())
        Platform::Gui::FixAccessibleName(impl, Platform::Gui::FromCp932(text));
}

std::string CWnd::GetAccessibleName() const {
    WndImpl* impl = Impl();
    return impl ? Platform::Gui::ToCp932(impl->widget->accessibleName()) : std::string();
}

std::string CWnd::GetToolTipText() const {
    WndImpl* impl = Impl();
    return impl ? Platform::Gui::ToCp932(impl->widget->toolTip()) : std::string();
}

void CWnd::SetFont(CFont* font, BOOL) {
    WndImpl* impl = Impl();
    if (!impl || !font)
        return;
    // Tenths of a point are rounded to whole points: 84 gives 8 and 85 gives 9.
    QFont f = Platform::Gui::DialogFont(font->m_face.c_str(), (font->m_pointSizeTenths + 5) / 10);
    f.setBold(font->m_bold);
    impl->widget->setFont(f);
    // The client area can be a widget of its own and is then given the font as well.
    if (impl->client != impl->widget)
        impl->client->setFont(f);
}

// Describes the widget's present font in a CFont that belongs to the WndImpl. A later call on the
// same window overwrites it, and the pointer must not be used after the window is gone.
CFont* CWnd::GetFont() const {
    WndImpl* impl = Impl();
    if (!impl)
        return nullptr;
    const QFont f = impl->widget->font();
    impl->font.m_face = ToCp932(f.family());
    // A font sized in points reports a pixel size of -1. Pixels are converted at 96 to the inch:
    // 12 pixels are 12 * 720 / 96 = 90 tenths, or 9 points.
    impl->font.m_pointSizeTenths = f.pixelSize() > 0 ? f.pixelSize() * 720 / 96 : int(f.pointSizeF() * 10);
    impl->font.m_bold = f.bold();
    return &impl->font;
}

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL) {
    WndImpl* impl = Impl();
    if (!impl)
        return;
    const QSize before = impl->widget->size();
    impl->widget->setGeometry(x, y, width, height);
    // The widget's sizes are compared, not the arguments, so a move alone, or a size its limits
    // don't allow it to take, sends no WM_SIZE.
    if (before != impl->widget->size())
        ::SendMessage(m_hWnd, WM_SIZE, 0, MAKELPARAM(WORD(width), WORD(height)));
}

void CWnd::MoveWindow(const RECT& rect, BOOL repaint) {
    MoveWindow(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, repaint);
}

// The first argument, a place in the window order, isn't used. With SWP_NOSIZE the present size
// stands in for cx and cy.
BOOL CWnd::SetWindowPos(const CWnd*, int x, int y, int cx, int cy, UINT flags) {
    WndImpl* impl = Impl();
    if (!impl)
        return FALSE;
    QWidget* w = impl->widget;
    const QRect g = w->geometry();
    const int ncx = flags & SWP_NOSIZE ? g.width() : cx;
    const int ncy = flags & SWP_NOSIZE ? g.height() : cy;
    if (flags & SWP_NOMOVE) {
        // A size alone does not place the window: a dialog that only sized
        // itself is still centred on its owner when it shows.
        const QSize before = w->size();
        w->resize(ncx, ncy);
        if (before != w->size())
            ::SendMessage(m_hWnd, WM_SIZE, 0, MAKELPARAM(WORD(ncx), WORD(ncy)));
    } else {
        MoveWindow(x, y, ncx, ncy, TRUE);
    }
    // Shown after it is placed, so it doesn't appear at its old position first. With both flags
    // set the window ends up hidden.
    if (flags & SWP_SHOWWINDOW)
        impl->Show(true);
    if (flags & SWP_HIDEWINDOW)
        impl->Show(false);
    return TRUE;
}

// Screen coordinates of the widget itself; a frame the system draws around a top-level window
// isn't counted. Right and bottom lie one past the area. Without a window the rectangle is left as
// it was.
void CWnd::GetWindowRect(RECT* rect) const {
    WndImpl* impl = Impl();
    if (!impl || !rect)
        return;
    const QPoint p = impl->widget->mapToGlobal(QPoint(0, 0));
    *rect = CRect(p.x(), p.y(), p.x() + impl->widget->width(), p.y() + impl->widget->height());
}

void CWnd::GetClientRect(RECT* rect) const {
    WndImpl* impl = Impl();
    if (!impl || !rect)
        return;
    // The client area starts at 0, 0 in its own coordinates, so right and bottom are its width and
    // height.
    const QSize size = impl->ClientSize();
    *rect = CRect(0, 0, size.width(), size.height());
}

void CWnd::ScreenToClient(POINT* point) const {
    WndImpl* impl = Impl();
    if (!impl || !point)
        return;
    // Measured from the client widget, whose corner can differ from that of the whole window.
    // Without a window the point stays unchanged.
    const QPoint p = impl->client->mapFromGlobal(QPoint(point->x, point->y));
    point->x = p.x(), point->y = p.y();
}

void CWnd::ScreenToClient(RECT* rect) const {
    // The two corners are converted one by one, which keeps the size of the rectangle.
    POINT a{rect->left, rect->top}, b{rect->right, rect->bottom};
    ScreenToClient(&a);
    ScreenToClient(&b);
    *rect = CRect(a.x, a.y, b.x, b.y);
}

void CWnd::ClientToScreen(POINT* point) const {
    WndImpl* impl = Impl();
    if (!impl || !point)
        return;
    const QPoint p = impl->client->mapToGlobal(QPoint(point->x, point->y));
    point->x = p.x(), point->y = p.y();
}

void CWnd::ClientToScreen(RECT* rect) const {
    POINT a{rect->left, rect->top}, b{rect->right, rect->bottom};
    ClientToScreen(&a);
    ClientToScreen(&b);
    *rect = CRect(a.x, a.y, b.x, b.y);
}

namespace {

// Null if there is no window or it has no such scroll bar; the callers then answer 0.
QScrollBar* ScrollBarOf(const CWnd* window, int bar) {
    WndImpl* impl = WndImpl::FromHandle(window->GetSafeHwnd());
    return impl ? impl->ScrollBar(bar) : nullptr;
}

} // namespace

int CWnd::GetScrollPos(int bar) const {
    QScrollBar* b = ScrollBarOf(this, bar);
    return b ? b->value() : 0;
}

int CWnd::SetScrollPos(int bar, int position, BOOL) {
    QScrollBar* b = ScrollBarOf(this, bar);
    if (!b)
        return 0;
    const int before = b->value();
    // The scroll bar limits the value to its range, so the position reached can differ from the
    // one asked for.
    b->setValue(position);
    return before;
}

void CWnd::GetScrollRange(int bar, int* minPosition, int* maxPosition) const {
    QScrollBar* b = ScrollBarOf(this, bar);
    if (minPosition)
        *minPosition = b ? b->minimum() : 0;
    if (maxPosition)
        *maxPosition = b ? b->maximum() : 0;
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return ::SendMessage(m_hWnd, message, wParam, lParam);
}

// Leaves the message to the event loop and returns at once. Whatever lParam points to must still
// exist when the message is delivered.
BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (!Impl())
        return FALSE;
    // The handle is captured and not this object, which may be deleted before the message is
    // delivered.
    const HWND target = m_hWnd;
    QTimer::singleShot(0, qApp, [=] { ::SendMessage(target, message, wParam, lParam); });
    return TRUE;
}

UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT elapseMs) {
    WndImpl* impl = Impl();
    return impl ? impl->SetTimer(id, elapseMs) : 0;
}

BOOL CWnd::KillTimer(UINT_PTR id) {
    WndImpl* impl = Impl();
    return impl && impl->KillTimer(id);
}

// Runs the window's DoDataExchange, which serves both directions; the flag in the exchange object
// tells it whether to read the controls or to fill them.
BOOL CWnd::UpdateData(BOOL saveAndValidate) {
    CDataExchange dx(this, saveAndValidate);
    DoDataExchange(&dx);
    return TRUE;
}

void CWnd::DoDataExchange(CDataExchange*) {}

// Handles one message: a mapped handler if there is one, else the matching virtual method, else
// the default. For most of the virtual methods the result stays 0, whatever the default processing
// behind them returned.
LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // A handler may delete this object, for instance on closing. The weak pointer is a local copy,
    // so it can still be asked afterwards.
    const std::weak_ptr<char> life = m_life;
    // Handlers send messages that come back in here. The outer message is put aside, so that
    // Default() called after a nested one still works on the right message.
    const MSG saved = m_current;
    m_current = MSG{m_hWnd, message, wParam, lParam};
    LRESULT result = 0;
    bool mapped = false;
    for (const auto& m : m_messages) {
        if (m.first == message) {
            result = m.second(wParam, lParam);
            mapped = true;
            // The first mapping for a message wins. Leaving at once also means that the list isn't
            // read again after a handler that deleted this object.
            break;
        }
    }
    if (!mapped) {
        switch (message) {
        case WM_COMMAND:
            if (!OnCommand(wParam, lParam))
                result = DefWindowProc(message, wParam, lParam);
            break;
        case WM_NOTIFY: {
            LRESULT r = 0;
            // Once OnNotify has dealt with it, the handler's own answer becomes the result, such
            // as the non-zero one that refuses a tree selection.
            if (!OnNotify(wParam, lParam, &r))
                r = DefWindowProc(message, wParam, lParam);
            result = r;
            break;
        }
        case WM_TIMER:
            OnTimer(wParam);
            break;
        case WM_SETFOCUS:
            OnSetFocus(FromHandle(reinterpret_cast<HWND>(wParam)));
            break;
        case WM_KILLFOCUS:
            OnKillFocus(FromHandle(reinterpret_cast<HWND>(wParam)));
            break;
        case WM_KEYDOWN:
            // The repeat count is fixed at 1 and the flags at 0, as the message brings nothing but
            // the key.
            OnKeyDown(UINT(wParam), 1, 0);
            break;
        case WM_CHAR:
            OnChar(UINT(wParam), 1, 0);
            break;
        case WM_SIZE:
            OnSize(UINT(wParam), LOWORD(uintptr_t(lParam)), HIWORD(uintptr_t(lParam)));
            break;
        case WM_CLOSE:
            OnClose();
            break;
        case WM_DESTROY:
            OnDestroy();
            break;
        case WM_CONTEXTMENU:
            OnContextMenu(FromHandle(reinterpret_cast<HWND>(wParam)),
                          CPoint(int16_t(LOWORD(uintptr_t(lParam))), int16_t(HIWORD(uintptr_t(lParam)))));
            break;
        case WM_RBUTTONUP:
            OnRButtonUp(UINT(wParam),
                        CPoint(int16_t(LOWORD(uintptr_t(lParam))), int16_t(HIWORD(uintptr_t(lParam)))));
            break;
        case WM_SHOWWINDOW:
            OnShowWindow(BOOL(wParam), UINT(lParam));
            break;
        default:
            result = DefWindowProc(message, wParam, lParam);
            break;
        }
    }
    // If the object was deleted by its handler, its members are gone and must not be written.
    if (!life.expired())
        m_current = saved;
    return result;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    WndImpl* impl = Impl();
    return impl ? impl->DefProc(message, wParam, lParam) : 0;
}

// Runs the default processing for the message now being handled, with its original arguments.
// Values that a handler changed or passed to its base method have no effect here.
LRESULT CWnd::Default() {
    return DefWindowProc(m_current.message, m_current.wParam, m_current.lParam);
}

BOOL CWnd::PreTranslateMessage(MSG*) {
    return FALSE;
}

// Sorts out where a command comes from. A non-zero lParam is the handle of a control, with its
// notification code in the high word of wParam; zero means a menu or an accelerator. For an
// accelerator, wParam 0x00010064 is command 100 with a high word of 1.
BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    const HWND control = reinterpret_cast<HWND>(lParam);
    if (control) {
        if (CWnd* child = FromHandle(control)) {
            LRESULT result = 0;
            // The control's own object comes first, and if it deals with the command this window
            // doesn't see it. The test against this keeps a window from being offered its own
            // command as a child.
            if (child != this && child->OnChildNotify(WM_COMMAND, wParam, lParam, &result))
                return TRUE;
        }
        return OnCmdMsg(id, int(code), nullptr);
    }
    // Menus (0) and accelerators (1) are both commands.
    return OnCmdMsg(id, CN_COMMAND, nullptr);
}

BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* pResult) {
    NMHDR* header = reinterpret_cast<NMHDR*>(lParam);
    if (!header)
        return FALSE;
    // The sender's object is offered the notification first, as in OnCommand.
    if (CWnd* child = FromHandle(header->hwndFrom)) {
        if (child != this && child->OnChildNotify(WM_NOTIFY, WPARAM(header->idFrom), lParam, pResult))
            return TRUE;
    }
    for (const NotifyEntry& e : m_notifies) {
        // An entry covers an inclusive range of ids. The first that fits ends the search, and the
        // notification counts as handled whatever its handler put in pResult.
        if (e.code == header->code && header->idFrom >= e.first && header->idFrom <= e.last) {
            e.handler(UINT(header->idFrom), header, pResult);
            return TRUE;
        }
    }
    return FALSE;
}

// Offers a control the messages it sent to its parent. The first handler that fits decides: TRUE
// keeps the message from the parent, FALSE lets the parent look for a handler of its own.
BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    for (const ReflectEntry& e : m_reflects) {
        if (e.message != message)
            continue;
        // lParam points to a header for WM_NOTIFY alone; for WM_COMMAND it is the control's
        // handle, and the code comes from wParam.
        if (message == WM_NOTIFY) {
            NMHDR* header = reinterpret_cast<NMHDR*>(lParam);
            if (header && header->code == e.code && e.notify)
                return e.notify(header, pResult);
        } else if (message == WM_COMMAND && HIWORD(wParam) == e.code && e.command) {
            return e.command();
        }
    }
    return FALSE;
}

void CWnd::PreSubclassWindow() {}
void CWnd::PostNcDestroy() {}

// The base handlers from here to OnShowWindow ignore their arguments and let Default() process the
// message from m_current. An override that doesn't call its base method leaves the default
// processing out.
void CWnd::OnTimer(UINT_PTR) {
    Default();
}
void CWnd::OnSetFocus(CWnd*) {
    Default();
}
void CWnd::OnKillFocus(CWnd*) {
    Default();
}
void CWnd::OnKeyDown(UINT, UINT, UINT) {
    Default();
}
void CWnd::OnChar(UINT, UINT, UINT) {
    Default();
}
void CWnd::OnSize(UINT, int, int) {
    Default();
}
void CWnd::OnClose() {
    Default();
}
void CWnd::OnDestroy() {
    Default();
}
void CWnd::OnContextMenu(CWnd*, CPoint) {
    Default();
}
void CWnd::OnRButtonUp(UINT, CPoint) {
    Default();
}

void CWnd::OnShowWindow(BOOL, UINT) {
    Default();
}

void CWnd::MapNotify(UINT code, UINT id, std::function<void(NMHDR*, LRESULT*)> handler) {
    // A single id is stored as the range from id to id. The wrapper drops the id argument, which
    // this kind of handler doesn't take. Entries are searched in the order they were added.
    m_notifies.push_back({code, id, id, [h = std::move(handler)](UINT, NMHDR* n, LRESULT* r) { h(n, r); }});
}

void CWnd::MapNotifyReflect(UINT code, std::function<BOOL(NMHDR*, LRESULT*)> handler) {
    m_reflects.push_back({WM_NOTIFY, code, std::move(handler), nullptr});
}

void CWnd::MapControlReflect(UINT code, std::function<BOOL()> handler) {
    // Fills the command handler and leaves the notification one empty; MapNotifyReflect does the
    // reverse. OnChildNotify tests the one it needs before the call.
    m_reflects.push_back({WM_COMMAND, code, nullptr, std::move(handler)});
}

// A mapped handler replaces both the virtual method and the default processing, unless it calls
// Default() itself. A second mapping for the same message is never reached.
void CWnd::MapMessage(UINT message, std::function<LRESULT(WPARAM, LPARAM)> handler) {
    m_messages.emplace_back(message, std::move(handler));
}

CMenu* CWnd::GetMenu() const {
    WndImpl* impl = Impl();
    return impl && impl->menu ? CMenu::FromHandle(impl->menu) : nullptr;
}

HICON CWnd::SetIcon(HICON icon, BOOL bigIcon) {
    return reinterpret_cast<HICON>(
        SendMessage(WM_SETICON, bigIcon ? ICON_BIG : ICON_SMALL, reinterpret_cast<LPARAM>(icon)));
}

HICON CWnd::GetIcon(BOOL bigIcon) const {
    return reinterpret_cast<HICON>(::SendMessage(m_hWnd, WM_GETICON, bigIcon ? ICON_BIG : ICON_SMALL, 0));
}

void DDX_Control(CDataExchange* pDX, int id, CWnd& control) {
    // The exchange can run many times for one dialog, in both directions. A control that has its
    // window is left alone, so the first run attaches it and later ones do nothing.
    if (!pDX || !pDX->m_pDlgWnd || control.GetSafeHwnd())
        return;
    control.SubclassDlgItem(UINT(id), pDX->m_pDlgWnd);
}

// ---- handle-level calls

HWND GetDlgItem(HWND dialog, int id) {
    WndImpl* impl = WndImpl::FromHandle(dialog);
    WndImpl* item = impl ? impl->DialogItem(id) : nullptr;
    return item ? item->hwnd : nullptr;
}

// Works on the WndImpl directly, so the window needs no object attached; GetParent and
// DestroyWindow below do the same.
int GetDlgCtrlID(HWND window) {
    WndImpl* impl = WndImpl::FromHandle(window);
    return impl ? impl->id : 0;
}

HWND GetParent(HWND window) {
    WndImpl* impl = WndImpl::FromHandle(window);
    return impl && impl->parent ? impl->parent->hwnd : nullptr;
}

HWND GetFocus() {
    WndImpl* impl = WndImpl::Focused();
    return impl ? impl->hwnd : nullptr;
}

// Returns the window that had the focus before. A handle without an object changes nothing.
HWND SetFocus(HWND window) {
    const HWND old = GetFocus();
    if (CWnd* w = CWnd::FromHandle(window))
        w->SetFocus();
    return old;
}

BOOL EnableWindow(HWND window, BOOL enable) {
    CWnd* w = CWnd::FromHandle(window);
    return w ? w->EnableWindow(enable) : FALSE;
}

BOOL IsWindowEnabled(HWND window) {
    CWnd* w = CWnd::FromHandle(window);
    return w ? w->IsWindowEnabled() : FALSE;
}

BOOL ShowWindow(HWND window, int cmdShow) {
    CWnd* w = CWnd::FromHandle(window);
    return w ? w->ShowWindow(cmdShow) : FALSE;
}

BOOL IsWindowVisible(HWND window) {
    CWnd* w = CWnd::FromHandle(window);
    return w ? w->IsWindowVisible() : FALSE;
}

BOOL SetWindowText(HWND window, const char* text) {
    return ::SendMessage(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : "")) != 0;
}

// A handle without an object gives an empty text, the same as a window without text.
std::string GetWindowTextString(HWND window) {
    CWnd* w = CWnd::FromHandle(window);
    return w ? w->GetWindowText() : std::string();
}

BOOL DestroyWindow(HWND window) {
    WndImpl* impl = WndImpl::FromHandle(window);
    if (!impl)
        return FALSE;
    impl->Destroy();
    return TRUE;
}

// Goes through the objects on both ends, so a relative that has no object attached is reported as
// null.
HWND GetWindow(HWND window, UINT cmd) {
    CWnd* w = CWnd::FromHandle(window);
    CWnd* r = w ? w->GetWindow(cmd) : nullptr;
    return r ? r->m_hWnd : nullptr;
}

LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam) {
    return ::SendMessage(GetDlgItem(dialog, id), message, wParam, lParam);
}
