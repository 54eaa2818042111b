// Tab control, up-down control and IP-address control, and the typed access
// of the simple control classes.

#include "Platform/Gui/ControlImpls.h"
#include "Platform/Gui/Controls.h"
#include "Platform/Gui/ImageImpl.h"
#include "Platform/NumberReader.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QRegularExpressionValidator>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <cstdio>

namespace Platform {
namespace Gui {

// ---- tab control

TabImpl::TabImpl(WndImpl* p, int i, DWORD s) : WndImpl(Kind::TabControl, p, i, s, 0) {}

namespace {

// Plain container for the bar and the panel. It has no layout of its own, so each resize is handed
// to the TabImpl, which places both by hand.
class TabWidget : public QWidget {
public:
    TabWidget(QWidget* parent, TabImpl* owner) : QWidget(parent), m_owner(owner) {}

protected:
    void resizeEvent(QResizeEvent*) override { m_owner->Resized(); }

private:
    TabImpl* m_owner;
};

} // namespace

// Builds the frame first and the bar after it, both as children of one TabWidget. Watch(bar) sends
// the bar's events through eventFilter, where clicks and arrow keys are intercepted, and the focus
// proxy passes focus given to the container on to the bar.
void TabImpl::Build(QWidget* parentWidget) {
    auto* w = new TabWidget(parentWidget, this);
    panel = new QFrame(w);
    static_cast<QFrame*>(panel)->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    bar = new QTabBar(w);
    bar->setDrawBase(false);
    bar->setExpanding(false);
    bar->setShape(style & TCS_BOTTOM ? QTabBar::RoundedSouth : QTabBar::RoundedNorth);
    Init(w);
    Watch(bar);
    w->setFocusProxy(bar);
    // Qt emits currentChanged for changes made by code as well, including those caused by
    // inserting or removing tabs. Code that alters the bar itself raises programmatic around the
    // change, so the parent gets TCN_SELCHANGE only when the counter is zero.
    QObject::connect(bar, &QTabBar::currentChanged, this, [this](int) {
        if (programmatic == 0) {
            NMHDR nm;
            Notify(TCN_SELCHANGE, &nm);
        }
    });
}

// Places the bar along one edge and gives the panel the rest plus one pixel of overlap. With a
// height of 200, a bar of 24 and tabs on top, the panel starts at 23 and is 177 high, ending
// exactly at 200.
void TabImpl::Resized() {
    const QSize size = widget->size();
    const int barHeight = bar->sizeHint().height();
    if (style & TCS_BOTTOM) {
        bar->setGeometry(0, size.height() - barHeight, size.width(), barHeight);
        panel->setGeometry(0, 0, size.width(), size.height() - barHeight + 1);
    } else {
        bar->setGeometry(0, 0, size.width(), barHeight);
        panel->setGeometry(0, barHeight - 1, size.width(), size.height() - barHeight + 1);
    }
    // Bar and panel share one pixel row, so the bar has to be on top for its tabs to cover the
    // panel's border there.
    bar->raise();
}

// The area for page content, in the control's coordinates: what the bar leaves over, less 4 pixels
// on each side. A control of 300 by 200 with a bar of 24 on top gives x 4, y 28, width 292, height
// 168. AdjustRect derives its margins from this.
QRect TabImpl::DisplayRect() const {
    const int barHeight = bar->sizeHint().height();
    const QSize size = widget->size();
    if (style & TCS_BOTTOM)
        return QRect(4, 4, size.width() - 8, size.height() - barHeight - 8);
    return QRect(4, barHeight + 4, size.width() - 8, size.height() - barHeight - 8);
}

// Common path for clicks and arrow keys. The parent is asked first with TCN_SELCHANGING, and a
// nonzero answer leaves the tab as it is. Otherwise setCurrentIndex runs with programmatic
// untouched, so the currentChanged handler then sends TCN_SELCHANGE. A bad index or the tab
// already current returns false without notifying.
bool TabImpl::ChangeByUser(int index) {
    if (index < 0 || index >= bar->count() || index == bar->currentIndex())
        return false;
    NMHDR nm;
    if (Notify(TCN_SELCHANGING, &nm))
        return false; // refused
    bar->setCurrentIndex(index);
    return true;
}

// The tab's data holds its image index, and missing data counts as -1, no image. Call this after
// the data or the image list changes, since the icon is a drawn copy that does not follow them by
// itself.
void TabImpl::ApplyImage(int index) {
    const int image = bar->tabData(index).isValid() ? bar->tabData(index).toInt() : -1;
    const QPixmap pixmap = images && image >= 0 ? ImageListPixmap(images, image) : QPixmap();
    bar->setTabIcon(index, pixmap.isNull() ? QIcon() : QIcon(pixmap));
    // The icon size belongs to the whole bar, not to one tab, so the last image applied sets it
    // for all.
    if (!pixmap.isNull())
        bar->setIconSize(pixmap.size());
}

bool TabImpl::eventFilter(QObject* watched, QEvent* event) {
    if (!destroyed && watched == bar) {
        if (event->type() == QEvent::MouseButtonPress) {
            auto* e = static_cast<QMouseEvent*>(event);
            const int index = bar->tabAt(e->position().toPoint());
            if (index >= 0 && index != bar->currentIndex()) {
                // The press is consumed whether or not the change went through. If it reached
                // QTabBar, the bar would switch by itself and the parent's refusal would have no
                // effect.
                ChangeByUser(index);
                return true;
            }
        } else if (event->type() == QEvent::KeyPress) {
            auto* e = static_cast<QKeyEvent*>(event);
            if (e->key() == Qt::Key_Left || e->key() == Qt::Key_Right) {
                // The base filter gets the key first. Only if it does not consume it does the
                // arrow change the tab.
                if (WndImpl::eventFilter(watched, event))
                    return true;
                // At the first or last tab the index becomes -1 or count(), which ChangeByUser
                // rejects. The key is consumed all the same, so the selection neither wraps nor
                // reaches QTabBar's own key handling.
                ChangeByUser(bar->currentIndex() + (e->key() == Qt::Key_Left ? -1 : 1));
                return true;
            }
        }
    }
    return WndImpl::eventFilter(watched, event);
}

LRESULT TabImpl::DefProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_KEYDOWN: {
        NMHDR nm;
        Notify(TCN_KEYDOWN, &nm);
        return WndImpl::DefProc(message, wParam, lParam);
    }
    case TCM_GETITEMCOUNT:
        return bar->count();
    case TCM_GETCURSEL:
        return bar->currentIndex();
    // Returns the previous index, or -1 with nothing changed when the index is out of range. The
    // counter keeps TCN_SELCHANGE from being sent, and TCN_SELCHANGING is not asked either, so a
    // caller must update its page itself.
    case TCM_SETCURSEL: {
        const int old = bar->currentIndex();
        if (int(wParam) < 0 || int(wParam) >= bar->count())
            return -1;
        ++programmatic;
        bar->setCurrentIndex(int(wParam));
        --programmatic;
        return old;
    }
    default:
        return WndImpl::DefProc(message, wParam, lParam);
    }
}

// ---- up-down

UpDownImpl::UpDownImpl(WndImpl* p, int i, DWORD s) : WndImpl(Kind::UpDown, p, i, s, 0) {}

// Makes two arrow buttons that fill the control. Their clicked signals end in Step with +1 or -1,
// and the direction is corrected for a reversed range there, not here.
void UpDownImpl::Build(QWidget* parentWidget) {
    auto* w = new QWidget(parentWidget);
    up = new QToolButton(w);
    down = new QToolButton(w);
    const bool horizontal = style & UDS_HORZ;
    up->setArrowType(horizontal ? Qt::RightArrow : Qt::UpArrow);
    down->setArrowType(horizontal ? Qt::LeftArrow : Qt::DownArrow);
    QBoxLayout* layout = horizontal ? static_cast<QBoxLayout*>(new QHBoxLayout(w)) : new QVBoxLayout(w);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Lying flat, the down button comes first so that the left arrow lowers and the right arrow
    // raises the value. Standing, the up button is on top.
    if (horizontal) {
        layout->addWidget(down);
        layout->addWidget(up);
    } else {
        layout->addWidget(up);
        layout->addWidget(down);
    }
    // With auto-repeat on, clicked is emitted repeatedly while the button is down, first after 400
    // ms and then every 100 ms, and each one is a step. NoFocus leaves the caret in the buddy, and
    // the Ignored policy lets the buttons shrink below their natural size to fit a low edit field.
    for (QToolButton* b : {up, down}) {
        b->setAutoRepeat(true);
        b->setAutoRepeatDelay(400);
        b->setAutoRepeatInterval(100);
        b->setFocusPolicy(Qt::NoFocus);
        b->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        b->setIconSize(QSize(6, 6));
    }
    Init(w);
    Watch(up);
    Watch(down);
    // The increment grows with the time the arrow is held.
    QObject::connect(up, &QToolButton::pressed, this, [this] { held.start(); });
    QObject::connect(down, &QToolButton::pressed, this, [this] { held.start(); });
    QObject::connect(up, &QToolButton::clicked, this,
                     [this] { Step(+1, held.isValid() ? held.elapsed() / 1000.0 : 0.0); });
    QObject::connect(down, &QToolButton::clicked, this,
                     [this] { Step(-1, held.isValid() ? held.elapsed() / 1000.0 : 0.0); });
}

// With UDS_AUTOBUDDY the buddy is the sibling just before this control among the parent's
// children, so the order of creation matters. A first child has no such sibling and stays without
// a buddy.
void UpDownImpl::AfterCreate() {
    widget->setFocusPolicy(Qt::NoFocus);
    if ((style & UDS_AUTOBUDDY) && parent) {
        const int index = IndexInParent();
        if (index > 0)
            SetBuddy(parent->children[size_t(index - 1)]);
    }
}

// Moves the control to another buddy, or detaches it on null. The key filter comes off the old
// buddy's widget before the pointer is replaced, otherwise its arrow keys would go on stepping
// this control.
void UpDownImpl::SetBuddy(WndImpl* b) {
    if (buddyWidget)
        buddyWidget->removeEventFilter(this);
    buddy = b ? b->hwnd : nullptr;
    buddyWidget = b ? b->FocusWidget() : nullptr;
    UpdateAccessibleName(this);
    if (!b)
        return;
    if (style & UDS_ARROWKEYS)
        buddyWidget->installEventFilter(this);
    Align();
    // A buddy that already shows a readable number keeps it, and Step or UDM_GETPOS picks it up
    // later. Only blank or unreadable text is replaced by the current position.
    if (style & UDS_SETBUDDYINT) {
        qint64 value = 0;
        if (!ReadBuddy(value) || b->Text().trimmed().isEmpty())
            WriteBuddy();
    }
}

// Does nothing without a buddy or an alignment style, and right wins if both are set. Example: a
// buddy at x 10, 80 wide, and an up-down 16 wide give a buddy of 64 with the up-down at x 74;
// aligned left, the up-down sits at 10 and the buddy at 26.
void UpDownImpl::Align() {
    WndImpl* b = WndImpl::FromHandle(buddy);
    if (!b || !(style & (UDS_ALIGNRIGHT | UDS_ALIGNLEFT)))
        return;
    // The up-down takes the buddy's side; the buddy gives up that width.
    const QRect g = b->widget->geometry();
    const int width = widget->width();
    if (style & UDS_ALIGNRIGHT) {
        b->widget->setGeometry(g.x(), g.y(), g.width() - width, g.height());
        widget->setGeometry(g.x() + g.width() - width, g.y(), width, g.height());
    } else {
        b->widget->setGeometry(g.x() + width, g.y(), g.width() - width, g.height());
        widget->setGeometry(g.x(), g.y(), width, g.height());
    }
}

// Makes the text that ReadBuddy must be able to read back, so the two have to change together. In
// base 16, 255 becomes "0xFF": the whole string is upper-cased and the prefix then put back to a
// small x.
QString UpDownImpl::Format(qint64 value) const {
    if (base == 16)
        return QStringLiteral("0x%1")
            .arg(quint32(value), 0, 16)
            .toUpper()
            .replace(QStringLiteral("0X"), QStringLiteral("0x"));
    // The sign stays out of the digits while the separators go in; counted as a digit, it would
    // turn -123 into "-,123". For 1234567 the loop inserts at 4 and then at 1, giving "1,234,567".
    QString digits = QString::number(value < 0 ? -value : value);
    if (!(style & UDS_NOTHOUSANDS))
        for (int i = int(digits.size()) - 3; i > 0; i -= 3)
            digits.insert(i, u',');
    return value < 0 ? QStringLiteral("-") + digits : digits;
}

// Parses the buddy's text in the current base. It returns false and leaves value untouched when
// there is no buddy or the text is no number, so callers can preset a fallback. The result is not
// clamped to the range; callers do that.
bool UpDownImpl::ReadBuddy(qint64& value) const {
    WndImpl* b = WndImpl::FromHandle(buddy);
    if (!b)
        return false;
    // The whole text as it is shown: hexadecimal with "0x", or decimal with
    // thousands separators.
    QString t = b->Text();
    if (base != 16)
        t.remove(u',');
    int64_t read = 0;
    const bool hex = base == 16;
    if (!Platform::ParseInteger(t.toStdString(), hex ? 0 : INT64_MIN, hex ? UINT32_MAX : INT64_MAX, read,
                                hex ? Platform::NumberSyntax::kHex : Platform::NumberSyntax::kDecimal))
        return false;
    value = read;
    return true;
}

// Shows pos in the buddy, but only under UDS_SETBUDDYINT. The converted string is a temporary that
// lives to the end of the statement, which is long enough because SendMessage returns only after
// the text was handled.
void UpDownImpl::WriteBuddy() {
    if (!(style & UDS_SETBUDDYINT))
        return;
    if (WndImpl* b = WndImpl::FromHandle(buddy))
        ::SendMessage(b->hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(ToCp932(Format(pos)).c_str()));
}

// The range may be reversed, with lower above upper, while std::clamp requires its bounds in
// order. A range from 100 to 0 is therefore clamped as 0 to 100.
qint64 UpDownImpl::Clamp(qint64 value) const {
    const qint64 lo = std::min(lower, upper);
    const qint64 hi = std::max(lower, upper);
    return std::clamp(value, lo, hi);
}

// The last entry whose time has been reached wins, so the table must be in ascending order of
// nSec. With entries of 0 s by 1, 2 s by 5 and 5 s by 20, three seconds give 5. An empty table
// gives 1, and before the first time is reached the first entry applies.
UINT UpDownImpl::IncrementFor(double seconds) const {
    UINT inc = accel.empty() ? 1 : accel.front().nInc;
    for (const UDACCEL& a : accel)
        if (seconds >= double(a.nSec))
            inc = a.nInc;
    return inc;
}

// One step by arrow button, arrow key or UpDownStep. It takes over typed text, asks the parent,
// moves pos, writes the buddy and only then reports the scroll, so a parent that queries the
// control from its handler already sees the new value. A disabled control ignores the step.
void UpDownImpl::Step(int direction, double heldSeconds) {
    if (!ownEnabled)
        return;
    // The user may have typed since the last step, so the step counts from the text. Unreadable
    // text is ignored and the last known position is used.
    if (style & UDS_SETBUDDYINT) {
        qint64 typed = 0;
        if (ReadBuddy(typed))
            pos = Clamp(typed);
    }
    // A reversed range counts the other way.
    qint64 delta = qint64(IncrementFor(heldSeconds)) * direction * (upper < lower ? -1 : 1);
    NMUPDOWN nm;
    nm.iPos = int(pos);
    nm.iDelta = int(delta);
    if (Notify(UDN_DELTAPOS, &nm.hdr))
        return; // the parent refused the change
    const qint64 lo = std::min(lower, upper);
    const qint64 hi = std::max(lower, upper);
    // Past an end the value either stops there or, with UDS_WRAP, jumps to the other end: in 0 to
    // 10, a step of +1 from 10 gives 11 and wraps to 0. The jump lands on the end itself, whatever
    // the size of the overshoot.
    qint64 next = pos + delta;
    if (next > hi)
        next = style & UDS_WRAP ? lo : hi;
    else if (next < lo)
        next = style & UDS_WRAP ? hi : lo;
    // A step held at the end of the range changes nothing, so the parent gets no scroll message
    // for it.
    if (next == pos)
        return;
    pos = next;
    WriteBuddy();
    // The message carries only the low 16 bits of the position. For larger ranges the parent has
    // to ask the control, whose handle is in lParam. A nonzero quiet suppresses the message but
    // not the change.
    if (parent && quiet == 0)
        ::SendMessage(parent->hwnd, style & UDS_HORZ ? WM_HSCROLL : WM_VSCROLL,
                      MAKEWPARAM(WORD(SB_THUMBPOSITION), WORD(pos)), reinterpret_cast<LPARAM>(hwnd));
}

// Installed on the buddy under UDS_ARROWKEYS, so Up and Down step the value while the focus stays
// in the edit field. Both keys are consumed; the buddy handles all its other keys as usual.
bool UpDownImpl::eventFilter(QObject* watched, QEvent* event) {
    if (!destroyed && watched == buddyWidget && event->type() == QEvent::KeyPress) {
        auto* e = static_cast<QKeyEvent*>(event);
        if (e->key() == Qt::Key_Up || e->key() == Qt::Key_Down) {
            // Only the first press starts the clock. Repeats of a held key leave it running, so
            // the elapsed time covers the whole hold and IncrementFor can reach later entries of
            // the table.
            if (!e->isAutoRepeat())
                held.start();
            Step(e->key() == Qt::Key_Up ? +1 : -1, held.isValid() ? held.elapsed() / 1000.0 : 0.0);
            return true;
        }
        return false;
    }
    // The buddy belongs to another control, so its events must not be treated by the base filter
    // as events of this one.
    if (watched == buddyWidget)
        return false;
    return WndImpl::eventFilter(watched, event);
}

LRESULT UpDownImpl::DefProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    // Both bounds come packed as signed 16-bit words, the upper one in the low word: 0xFFF60064
    // means -10 to 100. UDM_SETRANGE32 takes them the other way round, lower first. In both, pos
    // is pulled into the new range but the buddy's text is not rewritten.
    case UDM_SETRANGE:
        upper = int16_t(LOWORD(uintptr_t(lParam)));
        lower = int16_t(HIWORD(uintptr_t(lParam)));
        pos = Clamp(pos);
        return 0;
    case UDM_GETRANGE:
        return MAKELPARAM(WORD(upper), WORD(lower));
    case UDM_SETRANGE32:
        lower = int(wParam);
        upper = int(lParam);
        pos = Clamp(pos);
        return 0;
    case UDM_GETRANGE32:
        if (wParam)
            *reinterpret_cast<int*>(wParam) = int(lower);
        if (lParam)
            *reinterpret_cast<int*>(lParam) = int(upper);
        return 0;
    case UDM_SETPOS:
    case UDM_SETPOS32: {
        const qint64 old = pos;
        // UDM_SETPOS carries a signed 16-bit value in the low word, UDM_SETPOS32 a full int. The
        // answer is the stored position before the call, not what may have been typed into the
        // buddy since.
        pos = Clamp(message == UDM_SETPOS ? qint64(int16_t(LOWORD(uintptr_t(lParam)))) : qint64(int(lParam)));
        WriteBuddy();
        return LRESULT(int(old));
    }
    // Under UDS_SETBUDDYINT the buddy's text is the truth and pos is refreshed from it, clamped.
    // If the text cannot be read, the stored position is returned unchanged, and only UDM_GETPOS32
    // can tell the caller, through the flag lParam points to.
    case UDM_GETPOS:
    case UDM_GETPOS32: {
        qint64 value = pos;
        bool ok = true;
        if (style & UDS_SETBUDDYINT)
            ok = ReadBuddy(value);
        if (message == UDM_GETPOS32 && lParam)
            *reinterpret_cast<BOOL*>(lParam) = ok ? FALSE : TRUE;
        if (ok)
            pos = Clamp(value);
        return LRESULT(int(pos));
    }
    case UDM_SETBUDDY: {
        const HWND old = buddy;
        SetBuddy(WndImpl::FromHandle(reinterpret_cast<HWND>(wParam)));
        return reinterpret_cast<LRESULT>(old);
    }
    case UDM_GETBUDDY:
        return reinterpret_cast<LRESULT>(buddy);
    // The entries are copied, so the caller's table need not outlive the call. A null table or a
    // count of zero returns FALSE and keeps the present entries.
    case UDM_SETACCEL: {
        const auto* table = reinterpret_cast<const UDACCEL*>(lParam);
        if (!table || wParam == 0)
            return FALSE;
        accel.assign(table, table + wParam);
        return TRUE;
    }
    // Copies at most wParam entries but returns how many there are, so a null table can be passed
    // to learn the size. Zero means none were set, in which case steps are 1.
    case UDM_GETACCEL: {
        auto* table = reinterpret_cast<UDACCEL*>(lParam);
        const size_t n = std::min(size_t(wParam), accel.size());
        for (size_t i = 0; table && i < n; ++i)
            table[i] = accel[i];
        return LRESULT(accel.size());
    }
    // Bases other than 10 and 16 are refused with 0. After a change the buddy is rewritten from
    // the stored position, since its old text was in the former base; text typed but not yet read
    // is lost.
    case UDM_SETBASE: {
        const int old = base;
        if (wParam != 10 && wParam != 16)
            return 0;
        base = int(wParam);
        WriteBuddy();
        return old;
    }
    case UDM_GETBASE:
        return base;
    default:
        return WndImpl::DefProc(message, wParam, lParam);
    }
}

// Lets code that holds only a WndImpl make a step, with the hold time given instead of measured.
// Controls of another kind are ignored.
void UpDownStep(WndImpl* upDown, int direction, double heldSeconds) {
    if (auto* u = dynamic_cast<UpDownImpl*>(upDown))
        u->Step(direction, heldSeconds);
}

// ---- IP address

IPAddressImpl::IPAddressImpl(WndImpl* p, int i, DWORD s) : WndImpl(Kind::IPAddress, p, i, s, 0) {}

namespace {

// One part of an address as it is typed: up to three digits. A whole dotted
// address is let in too, as a paste brings it; the control spreads it over
// its parts.
class AddressPartValidator : public QValidator {
public:
    using QValidator::QValidator;
    // Answers only Acceptable or Invalid, so the line edit refuses a bad change at once. The range
    // is not checked here: 999 passes and is corrected by FieldLeft. An unfinished "192." matches
    // neither pattern; a typed dot is dealt with in ExtraKeyFilter before it becomes text.
    State validate(QString& input, int&) const override {
        static const QRegularExpression part(QStringLiteral("^[0-9]{0,3}$"));
        static const QRegularExpression dotted(QStringLiteral("^\\s*[0-9]{1,3}(\\.[0-9]{1,3}){1,3}\\s*$"));
        return part.match(input).hasMatch() || dotted.match(input).hasMatch() ? Acceptable : Invalid;
    }
};

} // namespace

// Four line edits with dots between them in one frame that looks like a single edit field. Init
// and Watch come after the fields exist, because FieldOf and the event filter identify a part by
// its entry in fields.
void IPAddressImpl::Build(QWidget* parentWidget) {
    auto* frame = new QFrame(parentWidget);
    frame->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    frame->setAutoFillBackground(true);
    frame->setBackgroundRole(QPalette::Base);
    auto* layout = new QHBoxLayout(frame);
    layout->setContentsMargins(2, 0, 2, 0);
    layout->setSpacing(0);
    for (int f = 0; f < 4; ++f) {
        if (f > 0) {
            auto* dot = new QLabel(QStringLiteral("."), frame);
            dot->setAlignment(Qt::AlignCenter);
            layout->addWidget(dot);
        }
        auto* field = new QLineEdit(frame);
        field->setFrame(false);
        // Room for a pasted "255.255.255.255"; the validator keeps a typed
        // part to three digits.
        field->setMaxLength(15);
        field->setAlignment(Qt::AlignCenter);
        field->setValidator(new AddressPartValidator(field));
        field->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        // Tab leaves the control as a whole; the parts are reached by typing,
        // the arrows and the mouse.
        if (f > 0)
            field->setFocusPolicy(Qt::ClickFocus);
        fields[f] = field;
        layout->addWidget(field, 1);
    }
    Init(frame);
    frame->setFocusProxy(fields[0]);
    for (int f = 0; f < 4; ++f) {
        Watch(fields[f]);
        QLineEdit* field = fields[f];
        // textEdited is emitted for the user's edits but not for setText, so filling parts from
        // code neither moves the focus nor starts Spread again.
        QObject::connect(field, &QLineEdit::textEdited, this, [this, f](const QString& typed) {
            if (typed.contains(u'.')) {
                Spread(f, typed);
                return;
            }
            // Three digits move on to the next part; a "." typed right after
            // stays there.
            if (typed.size() == 3 && f < 3) {
                MoveTo(f + 1);
                // Someone typing "192." has already been moved on by the 2. The mark lets
                // ExtraKeyFilter swallow the dot that follows instead of skipping a part.
                movedOnTo = f + 1;
            }
        });
        // textChanged also fires for setText, so the parent hears EN_CHANGE for changes made by
        // code too, once for each part whose text changes. Setting a whole address can send up to
        // four.
        QObject::connect(field, &QLineEdit::textChanged, this, [this] { Command(EN_CHANGE); });
    }
}

// Selecting the text lets the next digit replace the part instead of being added to it.
void IPAddressImpl::MoveTo(int f) {
    fields[f]->setFocus(Qt::TabFocusReason);
    fields[f]->selectAll();
}

void IPAddressImpl::Spread(int f, const QString& dotted) {
    const QStringList parts = dotted.trimmed().split(u'.');
    // A whole address fills the control; a shorter run fills from this part on.
    const int first = parts.size() == 4 ? 0 : f;
    int last = first;
    for (int i = 0; i < int(parts.size()) && first + i < 4; ++i) {
        last = first + i;
        fields[last]->setText(parts[i]);
    }
    // This must come before MoveTo. The focus-in would record the new text as the part's starting
    // value, and the comparison in FieldLeft would then find no change to report.
    FieldLeft(last);
    MoveTo(last);
    fields[last]->setCursorPosition(int(fields[last]->text().size()));
    // The earlier parts were filled without a focus change of their own, so they are bounded and
    // reported here. A part already handled by a focus-out on the way is not reported twice, since
    // fieldBefore then equals its text.
    for (int i = first; i < last; ++i)
        FieldLeft(i);
}

QWidget* IPAddressImpl::FocusWidget() const {
    return fields[0];
}

int IPAddressImpl::FieldOf(QObject* watched) const {
    for (int f = 0; f < 4; ++f)
        if (fields[f] == watched)
            return f;
    return -1;
}

int IPAddressImpl::PartValue(int f) const {
    // A part set as text may hold more than digits: its leading number
    // counts, held to the part's range; no number reads as the lowest.
    int64_t value = lowerBound[f];
    Platform::ParseLeadingInteger(fields[f]->text().toStdString(), lowerBound[f], upperBound[f], value);
    return int(value);
}

// Finishes a part when the focus leaves it or Spread has filled it. Text that is no number within
// the bounds is replaced by PartValue, so 300 becomes 255 in a range of 0 to 255. IPN_FIELDCHANGED
// goes out only if the text differs from fieldBefore. An empty part stays blank and returns early.
void IPAddressImpl::FieldLeft(int f) {
    QLineEdit* field = fields[f];
    if (field->text().isEmpty())
        return;
    const int bounded = PartValue(f);
    int64_t whole = 0;
    if (!Platform::ParseInteger(field->text().toStdString(), lowerBound[f], upperBound[f], whole))
        field->setText(QString::number(bounded));
    if (fieldBefore[f] != field->text()) {
        NMIPADDRESS nm;
        nm.iField = f;
        nm.iValue = bounded;
        Notify(IPN_FIELDCHANGED, &nm.hdr);
    }
    fieldBefore[f] = field->text();
}

// Makes the four edits behave as one field. Returning true consumes the key; false leaves it to
// the part's own line edit.
bool IPAddressImpl::ExtraKeyFilter(QObject* watched, QKeyEvent* e) {
    const int f = FieldOf(watched);
    if (f < 0)
        return false;
    QLineEdit* field = fields[f];
    const bool dot = e->text() == QStringLiteral(".") || e->key() == Qt::Key_Space;
    const bool justMovedHere = movedOnTo == f;
    // Cleared on any key, so the mark affects only the first key after an automatic move. A dot
    // typed later moves on as usual.
    movedOnTo = -1;
    if (dot && f < 3) {
        // A dot or space in an empty part stays there, so repeated dots cannot skip parts. The key
        // is consumed in any case.
        if (!justMovedHere && !field->text().isEmpty())
            MoveTo(f + 1);
        return true;
    }
    if (dot)
        return true;
    // A part showing 0 holds no digit the user typed: the first digit takes
    // its place, as it would take a selected part's.
    if (e->text().size() == 1 && e->text()[0].isDigit() && field->text() == QStringLiteral("0") &&
        !field->hasSelectedText())
        field->selectAll();
    // Left and Right cross a dot only from the very edge of the text, and the caret lands on the
    // near side of the neighbouring part. Nothing is selected there, unlike in MoveTo.
    if (e->key() == Qt::Key_Right && f < 3 && field->cursorPosition() == field->text().size()) {
        fields[f + 1]->setFocus(Qt::TabFocusReason);
        fields[f + 1]->setCursorPosition(0);
        return true;
    }
    if (e->key() == Qt::Key_Left && f > 0 && field->cursorPosition() == 0 && !field->hasSelectedText()) {
        fields[f - 1]->setFocus(Qt::TabFocusReason);
        fields[f - 1]->setCursorPosition(int(fields[f - 1]->text().size()));
        return true;
    }
    // Backspace at the start of a part goes on erasing in the part before.
    if (e->key() == Qt::Key_Backspace && f > 0 && field->cursorPosition() == 0 && !field->hasSelectedText()) {
        QLineEdit* before = fields[f - 1];
        before->setFocus(Qt::TabFocusReason);
        before->setCursorPosition(int(before->text().size()));
        // backspace() counts as a user edit and emits textEdited. A part of three digits is down
        // to two by then, so the handler does not jump forward again.
        before->backspace();
        return true;
    }
    return false;
}

// Focus-in stores the text a part starts with, and focus-out compares against it in FieldLeft. The
// base filter still receives both events.
bool IPAddressImpl::eventFilter(QObject* watched, QEvent* event) {
    const int f = FieldOf(watched);
    if (!destroyed && f >= 0) {
        if (event->type() == QEvent::FocusOut)
            FieldLeft(f);
        else if (event->type() == QEvent::FocusIn)
            fieldBefore[f] = fields[f]->text();
    }
    return WndImpl::eventFilter(watched, event);
}

// The three dots are always there, so a blank control reads as "..." and not as an empty string.
// Use IPM_ISBLANK to test for blank.
QString IPAddressImpl::Text() const {
    QStringList parts;
    for (QLineEdit* field : fields)
        parts.append(field->text());
    return parts.join(u'.');
}

// Missing parts become blank and surplus ones are ignored: "10.1" gives 10, 1 and two blanks.
// setText does not run the validator, so other text can get in; PartValue copes with it when the
// part is read.
void IPAddressImpl::SetText(const QString& value) {
    const QStringList parts = value.split(u'.');
    for (int f = 0; f < 4; ++f)
        fields[f]->setText(f < parts.size() ? parts[f].trimmed() : QString());
}

LRESULT IPAddressImpl::DefProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case IPM_CLEARADDRESS:
        for (QLineEdit* field : fields)
            field->clear();
        return 0;
    // The first part is the highest byte, so 0xC0A80001 shows as 192.168.0.1. The values are not
    // held to the ranges set by IPM_SETRANGE at this point.
    case IPM_SETADDRESS: {
        const DWORD address = DWORD(lParam);
        const BYTE parts[4] = {FIRST_IPADDRESS(address), SECOND_IPADDRESS(address), THIRD_IPADDRESS(address),
                               FOURTH_IPADDRESS(address)};
        for (int f = 0; f < 4; ++f)
            fields[f]->setText(QString::number(parts[f]));
        return TRUE;
    }
    // Builds the address from the highest byte down, with a blank part counting as 0. Only the
    // returned number of filled parts tells a blank from a typed 0: "10..." gives 0x0A000000 and
    // returns 1. Values are bounded by PartValue, while the text shown stays as it is.
    case IPM_GETADDRESS: {
        DWORD address = 0;
        int filled = 0;
        for (int f = 0; f < 4; ++f) {
            const QString t = fields[f]->text();
            const int value = t.isEmpty() ? 0 : PartValue(f);
            if (!t.isEmpty())
                ++filled;
            address = (address << 8) | DWORD(value);
        }
        if (lParam)
            *reinterpret_cast<DWORD*>(lParam) = address;
        return filled;
    }
    // The low byte is the lowest value and the next byte the highest, so 0xC80A allows 10 to 200.
    // Text already in the part is not corrected until the part is left.
    case IPM_SETRANGE:
        if (wParam > 3)
            return FALSE;
        lowerBound[wParam] = BYTE(lParam & 0xFF);
        upperBound[wParam] = BYTE((lParam >> 8) & 0xFF);
        return TRUE;
    case IPM_SETFOCUS:
        if (wParam <= 3) {
            fields[wParam]->setFocus(Qt::OtherFocusReason);
            fields[wParam]->selectAll();
        }
        return 0;
    case IPM_ISBLANK:
        for (QLineEdit* field : fields)
            if (!field->text().isEmpty())
                return FALSE;
        return TRUE;
    default:
        return WndImpl::DefProc(message, wParam, lParam);
    }
}

} // namespace Gui
} // namespace Platform

// ---- typed access

using namespace Platform::Gui;

// Shared by the Create methods below. It fails if the parent has no window or this object already
// has one, so a second Create cannot replace a live control. RECT's right and bottom are
// exclusive, which makes the plain differences the width and height.
BOOL Platform::Gui::CreateAs(CWnd* self, Ctl kind, const char* text, DWORD style, const RECT& rect,
                             CWnd* parent, UINT id) {
    WndImpl* parentImpl = parent ? WndImpl::FromHandle(parent->GetSafeHwnd()) : nullptr;
    if (!parentImpl || self->GetSafeHwnd())
        return FALSE;
    const QRect r(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    return CreateControl(kind, FromCp932(text), style, 0, r, parentImpl, int(id), self) != nullptr;
}

namespace {

LRESULT Send(const CWnd* w, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    return ::SendMessage(w->GetSafeHwnd(), message, wParam, lParam);
}

// A null text is sent as an empty string, so the controls are not handed a null pointer by these
// wrappers.
LPARAM TextArg(const char* text) {
    return reinterpret_cast<LPARAM>(text ? text : "");
}

// Asks for the length first and makes room for the terminating null the control writes, then trims
// it off. A negative length, the error answer for a bad index, yields an empty string, so callers
// cannot tell it from an item without text.
std::string ItemText(const CWnd* w, UINT lenMessage, UINT textMessage, int index) {
    const LRESULT length = Send(w, lenMessage, WPARAM(index));
    if (length < 0)
        return std::string();
    std::string text(size_t(length) + 1, '\0');
    Send(w, textMessage, WPARAM(index), reinterpret_cast<LPARAM>(text.data()));
    text.resize(size_t(length));
    return text;
}

// The type is a number in the low style bits, not a set of flags, hence the mask before comparing.
// Types not listed become a plain push button.
Platform::Ctl ButtonKind(DWORD style) {
    switch (style & BS_TYPEMASK) {
    case BS_DEFPUSHBUTTON:
        return Platform::Ctl::DefPushButton;
    case BS_CHECKBOX:
        return Platform::Ctl::CheckBox;
    case BS_AUTOCHECKBOX:
        return Platform::Ctl::AutoCheckBox;
    case BS_3STATE:
    case BS_AUTO3STATE:
        return Platform::Ctl::Auto3State;
    case BS_RADIOBUTTON:
        return Platform::Ctl::RadioButton;
    case BS_AUTORADIOBUTTON:
        return Platform::Ctl::AutoRadioButton;
    case BS_GROUPBOX:
        return Platform::Ctl::GroupBox;
    default:
        return Platform::Ctl::PushButton;
    }
}

} // namespace

BOOL CStatic::Create(const char* text, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    if (!CreateAs(this, Platform::Ctl::Static, text, style, rect, parent, id))
        return FALSE;
    // Set only after the window exists, so a failed Create leaves the flag alone. The other Create
    // methods follow the same order.
    m_ownsWindow = true;
    return TRUE;
}

// Returns the control's answer to STM_SETIMAGE, which in Win32 is the bitmap shown before. Nothing
// is freed here.
HBITMAP CStatic::SetBitmap(HBITMAP bitmap) {
    return reinterpret_cast<HBITMAP>(
        Send(this, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap)));
}

HBITMAP CStatic::GetBitmap() const {
    return reinterpret_cast<HBITMAP>(Send(this, STM_GETIMAGE, IMAGE_BITMAP));
}

HICON CStatic::SetIcon(HICON icon) {
    return reinterpret_cast<HICON>(Send(this, STM_SETICON, reinterpret_cast<WPARAM>(icon)));
}

HICON CStatic::GetIcon() const {
    return reinterpret_cast<HICON>(Send(this, STM_GETICON));
}

BOOL CButton::Create(const char* text, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    if (!CreateAs(this, ButtonKind(style), text, style, rect, parent, id))
        return FALSE;
    m_ownsWindow = true;
    return TRUE;
}

int CButton::GetCheck() const {
    return int(Send(this, BM_GETCHECK));
}

void CButton::SetCheck(int check) {
    Send(this, BM_SETCHECK, WPARAM(check));
}

UINT CButton::GetButtonStyle() const {
    return GetStyle() & BS_TYPEMASK;
}

void CButton::Click() {
    Send(this, BM_CLICK);
}

BOOL CEdit::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    if (!CreateAs(this, Platform::Ctl::Edit, "", style, rect, parent, id))
        return FALSE;
    m_ownsWindow = true;
    return TRUE;
}

void CEdit::SetLimitText(UINT max) {
    Send(this, EM_LIMITTEXT, max);
}

UINT CEdit::GetLimitText() const {
    return UINT(Send(this, EM_GETLIMITTEXT));
}

void CEdit::SetSel(int start, int end, BOOL) {
    Send(this, EM_SETSEL, WPARAM(start), LPARAM(end));
}

// EM_GETSEL writes through pointers to DWORD, so locals of that type receive the values before
// they are converted to int.
void CEdit::GetSel(int& start, int& end) const {
    DWORD s = 0, e = 0;
    Send(this, EM_GETSEL, reinterpret_cast<WPARAM>(&s), reinterpret_cast<LPARAM>(&e));
    start = int(s), end = int(e);
}

void CEdit::ReplaceSel(const char* text, BOOL) {
    Send(this, EM_REPLACESEL, 0, TextArg(text));
}

void CEdit::SetReadOnly(BOOL readOnly) {
    Send(this, EM_SETREADONLY, WPARAM(readOnly));
}

int CEdit::GetLineCount() const {
    return int(Send(this, EM_GETLINECOUNT));
}

namespace {

// The toolkit's mask character for a masked edit's: every place optional,
// so that a partly filled text is kept as it is.
QChar MaskPlace(char kind) {
    // In a Qt input mask 0 stands for a digit, a for a letter, n for either and x for any
    // character, each in the form that may stay empty.
    switch (kind) {
    case 'D':
    case 'd':
        return u'0';
    case 'C':
    case 'c':
        return u'a';
    case 'A':
    case 'a':
        return u'n';
    default:
        return u'x';
    }
}

} // namespace

// Walks the template: each "_" is a place to type in, its kind read from mask at the same
// position, and other characters are fixed text. Mask "dd dd" with template "__/__" and blank "_"
// becomes "00/00;_". Places beyond the end of mask accept any character. A null mask or template
// removes the mask.
void CEdit::EnableMask(const char* mask, const char* inputTemplate, char blank) {
    auto* edit = dynamic_cast<EditImpl*>(Impl());
    if (!edit)
        return;
    if (!mask || !inputTemplate) {
        edit->SetInputMask(QString());
        return;
    }
    const std::string kinds = mask;
    const std::string shown = inputTemplate;
    // Characters with a meaning of their own in a Qt mask. As fixed text they need a backslash: in
    // "No: __" the N would otherwise become an input place.
    static const QString meta = QStringLiteral("AaNnXx90Dd#HhBb><!\\[]{}");
    QString qtMask;
    for (size_t i = 0; i < shown.size(); ++i) {
        if (shown[i] == '_') {
            qtMask += MaskPlace(i < kinds.size() ? kinds[i] : '*');
            continue;
        }
        const QChar literal = QChar::fromLatin1(shown[i]);
        if (meta.contains(literal) || literal == u';')
            qtMask += u'\\';
        qtMask += literal;
    }
    // Qt takes the character after the semicolon as the one shown in unfilled places.
    qtMask += u';';
    qtMask += QChar::fromLatin1(blank);
    edit->SetInputMask(qtMask);
}

void CEdit::Clear() {
    Send(this, 0x0303);
}

void CEdit::Copy() {
    Send(this, 0x0301);
}

void CEdit::Cut() {
    Send(this, 0x0300);
}

void CEdit::Paste() {
    Send(this, 0x0302);
}

BOOL CComboBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    if (!CreateAs(this, Platform::Ctl::ComboBox, "", style, rect, parent, id))
        return FALSE;
    m_ownsWindow = true;
    return TRUE;
}

int CComboBox::AddString(const char* text) {
    return int(Send(this, CB_ADDSTRING, 0, TextArg(text)));
}

int CComboBox::InsertString(int index, const char* text) {
    return int(Send(this, CB_INSERTSTRING, WPARAM(index), TextArg(text)));
}

int CComboBox::DeleteString(UINT index) {
    return int(Send(this, CB_DELETESTRING, index));
}

void CComboBox::ResetContent() {
    Send(this, CB_RESETCONTENT);
}

int CComboBox::GetCount() const {
    return int(Send(this, CB_GETCOUNT));
}

int CComboBox::GetCurSel() const {
    return int(Send(this, CB_GETCURSEL));
}

int CComboBox::SetCurSel(int index) {
    return int(Send(this, CB_SETCURSEL, WPARAM(index)));
}

uintptr_t CComboBox::GetItemData(int index) const {
    return uintptr_t(Send(this, CB_GETITEMDATA, WPARAM(index)));
}

int CComboBox::SetItemData(int index, uintptr_t data) {
    return int(Send(this, CB_SETITEMDATA, WPARAM(index), LPARAM(data)));
}

int CComboBox::GetLBText(int index, std::string& text) const {
    text = ItemText(this, CB_GETLBTEXTLEN, CB_GETLBTEXT, index);
    return int(text.size());
}

std::string CComboBox::GetLBText(int index) const {
    return ItemText(this, CB_GETLBTEXTLEN, CB_GETLBTEXT, index);
}

int CComboBox::FindString(int startAfter, const char* text) const {
    return int(Send(this, CB_FINDSTRING, WPARAM(startAfter), TextArg(text)));
}

int CComboBox::FindStringExact(int startAfter, const char* text) const {
    return int(Send(this, CB_FINDSTRINGEXACT, WPARAM(startAfter), TextArg(text)));
}

int CComboBox::SelectString(int startAfter, const char* text) {
    return int(Send(this, CB_SELECTSTRING, WPARAM(startAfter), TextArg(text)));
}

void CComboBox::LimitText(int max) {
    Send(this, CB_LIMITTEXT, WPARAM(max));
}

BOOL CComboBox::GetDroppedState() const {
    return BOOL(Send(this, CB_GETDROPPEDSTATE));
}

int CComboBox::GetDroppedWidth() const {
    return int(Send(this, CB_GETDROPPEDWIDTH));
}

void CComboBox::ShowDropDown(BOOL show) {
    Send(this, CB_SHOWDROPDOWN, WPARAM(show));
}

BOOL CListBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    if (!CreateAs(this, Platform::Ctl::ListBox, "", style, rect, parent, id))
        return FALSE;
    m_ownsWindow = true;
    return TRUE;
}

int CListBox::AddString(const char* text) {
    return int(Send(this, LB_ADDSTRING, 0, TextArg(text)));
}

int CListBox::InsertString(int index, const char* text) {
    return int(Send(this, LB_INSERTSTRING, WPARAM(index), TextArg(text)));
}

int CListBox::DeleteString(UINT index) {
    return int(Send(this, LB_DELETESTRING, index));
}

void CListBox::ResetContent() {
    Send(this, LB_RESETCONTENT);
}

int CListBox::GetCount() const {
    return int(Send(this, LB_GETCOUNT));
}

int CListBox::GetCurSel() const {
    return int(Send(this, LB_GETCURSEL));
}

int CListBox::SetCurSel(int index) {
    return int(Send(this, LB_SETCURSEL, WPARAM(index)));
}

int CListBox::GetSel(int index) const {
    return int(Send(this, LB_GETSEL, WPARAM(index)));
}

int CListBox::SetSel(int index, BOOL select) {
    // LB_SETSEL takes the flag in wParam and the index in lParam, the reverse of what the
    // parameter order here suggests.
    return int(Send(this, LB_SETSEL, WPARAM(select), LPARAM(index)));
}

uintptr_t CListBox::GetItemData(int index) const {
    return uintptr_t(Send(this, LB_GETITEMDATA, WPARAM(index)));
}

int CListBox::SetItemData(int index, uintptr_t data) {
    return int(Send(this, LB_SETITEMDATA, WPARAM(index), LPARAM(data)));
}

int CListBox::GetText(int index, std::string& text) const {
    text = ItemText(this, LB_GETTEXTLEN, LB_GETTEXT, index);
    return int(text.size());
}

std::string CListBox::GetText(int index) const {
    return ItemText(this, LB_GETTEXTLEN, LB_GETTEXT, index);
}

int CListBox::FindString(int startAfter, const char* text) const {
    return int(Send(this, LB_FINDSTRING, WPARAM(startAfter), TextArg(text)));
}

int CListBox::FindStringExact(int startAfter, const char* text) const {
    return int(Send(this, LB_FINDSTRINGEXACT, WPARAM(startAfter), TextArg(text)));
}

BOOL CSpinButtonCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    if (!CreateAs(this, Platform::Ctl::UpDown, "", style, rect, parent, id))
        return FALSE;
    m_ownsWindow = true;
    return TRUE;
}

void CSpinButtonCtrl::SetRange32(int lower, int upper) {
    Send(this, UDM_SETRANGE32, WPARAM(lower), LPARAM(upper));
}

void CSpinButtonCtrl::GetRange32(int& lower, int& upper) const {
    Send(this, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&lower), reinterpret_cast<LPARAM>(&upper));
}

// Writes the fields directly because UDM_SETRANGE32 carries signed ints, and a bound such as
// 4000000000 would turn negative. The qint64 fields hold it as it is. As with the messages, the
// buddy is not rewritten.
void CSpinButtonCtrl::SetRangeUnsigned(UINT lower, UINT upper) {
    if (auto* u = dynamic_cast<UpDownImpl*>(Impl())) {
        u->lower = qint64(lower);
        u->upper = qint64(upper);
        u->pos = u->Clamp(u->pos);
    }
}

int CSpinButtonCtrl::SetPos32(int pos) {
    return int(Send(this, UDM_SETPOS32, 0, LPARAM(pos)));
}

int CSpinButtonCtrl::GetPos32(BOOL* error) const {
    return int(Send(this, UDM_GETPOS32, 0, reinterpret_cast<LPARAM>(error)));
}

// The unsigned counterpart of UDM_SETPOS32, going past the message so that positions above INT_MAX
// survive. It returns the previous stored position, or 0 if there is no up-down behind this
// object.
UINT CSpinButtonCtrl::SetPosUnsigned(UINT pos) {
    auto* u = dynamic_cast<UpDownImpl*>(Impl());
    if (!u)
        return 0;
    const UINT old = UINT(u->pos);
    u->pos = u->Clamp(qint64(pos));
    u->WriteBuddy();
    return old;
}

// Follows the same rules as UDM_GETPOS32 without narrowing to int. Though const, it updates the
// control's stored position from the buddy's text when that can be read.
UINT CSpinButtonCtrl::GetPosUnsigned(BOOL* error) const {
    auto* u = dynamic_cast<UpDownImpl*>(Impl());
    if (!u)
        return 0;
    qint64 value = u->pos;
    const bool ok = !(u->style & UDS_SETBUDDYINT) || u->ReadBuddy(value);
    if (error)
        *error = ok ? FALSE : TRUE;
    if (ok)
        u->pos = u->Clamp(value);
    return UINT(u->pos);
}

BOOL CSpinButtonCtrl::SetAccel(int count, const UDACCEL* accel) {
    return BOOL(Send(this, UDM_SETACCEL, WPARAM(count), reinterpret_cast<LPARAM>(accel)));
}

UINT CSpinButtonCtrl::GetAccel(int count, UDACCEL* accel) const {
    return UINT(Send(this, UDM_GETACCEL, WPARAM(count), reinterpret_cast<LPARAM>(accel)));
}

int CSpinButtonCtrl::SetBase(int base) {
    return int(Send(this, UDM_SETBASE, WPARAM(base)));
}

UINT CSpinButtonCtrl::GetBase() const {
    return UINT(Send(this, UDM_GETBASE));
}

CWnd* CSpinButtonCtrl::SetBuddy(CWnd* buddy) {
    // The answer is the former buddy's handle, turned back into a CWnd for the caller. A null
    // buddy detaches the present one.
    const LRESULT old =
        Send(this, UDM_SETBUDDY, reinterpret_cast<WPARAM>(buddy ? buddy->GetSafeHwnd() : nullptr));
    return CWnd::FromHandle(reinterpret_cast<HWND>(old));
}

CWnd* CSpinButtonCtrl::GetBuddy() const {
    return CWnd::FromHandle(reinterpret_cast<HWND>(Send(this, UDM_GETBUDDY)));
}

BOOL CIPAddressCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    if (!CreateAs(this, Platform::Ctl::IPAddress, "", style, rect, parent, id))
        return FALSE;
    m_ownsWindow = true;
    return TRUE;
}

int CIPAddressCtrl::GetAddress(BYTE& f0, BYTE& f1, BYTE& f2, BYTE& f3) const {
    DWORD address = 0;
    const int filled = GetAddress(address);
    f0 = FIRST_IPADDRESS(address), f1 = SECOND_IPADDRESS(address), f2 = THIRD_IPADDRESS(address),
    f3 = FOURTH_IPADDRESS(address);
    return filled;
}

int CIPAddressCtrl::GetAddress(DWORD& address) const {
    return int(Send(this, IPM_GETADDRESS, 0, reinterpret_cast<LPARAM>(&address)));
}

void CIPAddressCtrl::SetAddress(BYTE f0, BYTE f1, BYTE f2, BYTE f3) {
    SetAddress(MAKEIPADDRESS(f0, f1, f2, f3));
}

void CIPAddressCtrl::SetAddress(DWORD address) {
    Send(this, IPM_SETADDRESS, 0, LPARAM(address));
}

void CIPAddressCtrl::ClearAddress() {
    Send(this, IPM_CLEARADDRESS);
}

BOOL CIPAddressCtrl::IsBlank() const {
    return BOOL(Send(this, IPM_ISBLANK));
}

BOOL CTabCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    if (!CreateAs(this, Platform::Ctl::TabControl, "", style, rect, parent, id))
        return FALSE;
    m_ownsWindow = true;
    return TRUE;
}

int CTabCtrl::InsertItem(int index, const char* text) {
    return InsertItem(index, text, -1);
}

// The first tab inserted becomes current and makes Qt emit currentChanged, so the counter keeps
// the parent from taking it for a user's choice. The image is stored under the index insertTab
// returns, because Qt appends when the requested index is out of range.
int CTabCtrl::InsertItem(int index, const char* text, int image) {
    auto* t = dynamic_cast<TabImpl*>(Impl());
    if (!t)
        return -1;
    ++t->programmatic;
    const int at = t->bar->insertTab(index, StripMnemonic(FromCp932(text)));
    t->bar->setTabData(at, image);
    t->ApplyImage(at);
    --t->programmatic;
    return at;
}

// Keeps the pointer and the list's handle, not a copy, so the caller must keep the list alive
// while the tabs use it. Tab icons are drawn again at once. A null list removes them but leaves
// the stored image indexes, which take effect again with the next list.
CImageList* CTabCtrl::SetImageList(CImageList* list) {
    auto* t = dynamic_cast<TabImpl*>(Impl());
    if (!t)
        return nullptr;
    CImageList* previous = m_imageList;
    m_imageList = list;
    t->images = list ? list->GetSafeHandle() : nullptr;
    for (int i = 0; i < t->bar->count(); ++i)
        t->ApplyImage(i);
    return previous;
}

int CTabCtrl::GetItemImage(int index) const {
    auto* t = dynamic_cast<TabImpl*>(Impl());
    if (!t || index < 0 || index >= t->bar->count() || !t->bar->tabData(index).isValid())
        return -1;
    return t->bar->tabData(index).toInt();
}

BOOL CTabCtrl::SetItemImage(int index, int image) {
    auto* t = dynamic_cast<TabImpl*>(Impl());
    if (!t || index < 0 || index >= t->bar->count())
        return FALSE;
    t->bar->setTabData(index, image);
    t->ApplyImage(index);
    return TRUE;
}

BOOL CTabCtrl::DeleteItem(int index) {
    auto* t = dynamic_cast<TabImpl*>(Impl());
    if (!t || index < 0 || index >= t->bar->count())
        return FALSE;
    // Removing the current tab makes Qt select another. That change is not reported to the parent,
    // so the caller should ask GetCurSel which page to show.
    ++t->programmatic;
    t->bar->removeTab(index);
    --t->programmatic;
    return TRUE;
}

BOOL CTabCtrl::DeleteAllItems() {
    auto* t = dynamic_cast<TabImpl*>(Impl());
    if (!t)
        return FALSE;
    // One raised counter covers the whole loop, in which the current tab may change with each
    // removal.
    ++t->programmatic;
    while (t->bar->count())
        t->bar->removeTab(0);
    --t->programmatic;
    return TRUE;
}

int CTabCtrl::GetItemCount() const {
    return int(Send(this, TCM_GETITEMCOUNT));
}

int CTabCtrl::GetCurSel() const {
    return int(Send(this, TCM_GETCURSEL));
}

int CTabCtrl::SetCurSel(int index) {
    return int(Send(this, TCM_SETCURSEL, WPARAM(index)));
}

std::string CTabCtrl::GetItemText(int index) const {
    auto* t = dynamic_cast<TabImpl*>(Impl());
    return t ? ToCp932(t->bar->tabText(index)) : std::string();
}

BOOL CTabCtrl::GetItemRect(int index, RECT* rect) const {
    auto* t = dynamic_cast<TabImpl*>(Impl());
    if (!t || !rect || index < 0 || index >= t->bar->count())
        return FALSE;
    // tabRect is relative to the bar, which with TCS_BOTTOM does not start at the control's top,
    // so it is shifted by the bar's position. QRect::right() is one less than left plus width,
    // hence the sums for RECT's exclusive edges.
    const QRect r = t->bar->tabRect(index).translated(t->bar->pos());
    *rect = CRect(r.left(), r.top(), r.left() + r.width(), r.top() + r.height());
    return TRUE;
}

// Converts between the control's rectangle and its page area using the margins of DisplayRect. For
// 300 by 200 with a bar of 24 on top the margins are 4, 28, 4 and 4, so (0, 0, 300, 200) becomes
// (4, 28, 296, 196). With larger set the same margins are added back.
void CTabCtrl::AdjustRect(BOOL larger, RECT* rect) const {
    auto* t = dynamic_cast<TabImpl*>(Impl());
    if (!t || !rect)
        return;
    const QRect inner = t->DisplayRect();
    const QSize outer = t->widget->size();
    const int dl = inner.left(), dt = inner.top();
    const int dr = outer.width() - (inner.left() + inner.width());
    const int db = outer.height() - (inner.top() + inner.height());
    if (larger) {
        rect->left -= dl, rect->top -= dt, rect->right += dr, rect->bottom += db;
    } else {
        rect->left += dl, rect->top += dt, rect->right -= dr, rect->bottom -= db;
    }
}

CMenuButton::CMenuButton() = default;
CMenuButton::~CMenuButton() = default;
