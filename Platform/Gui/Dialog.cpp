// Dialogs from templates, property pages and sheets, and the modal loop.

#include "Platform/Gui/Dialog.h"

#include "Platform/Gui/Application.h"
#include "Platform/Gui/ControlImpls.h"
#include "Platform/Gui/DialogBuilder.h"
#include "Platform/Gui/Services.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTimer>

#include <algorithm>

namespace Platform {
namespace Gui {

namespace {

// A pop-up dialog. Keys reach the dialog manager through the handles'
// PreTranslateMessage walk only; the close box asks the dialog (WM_CLOSE).
class DialogWidget : public QDialog {
public:
    DialogWidget(QWidget* parent, WndImpl* owner) : QDialog(parent), m_owner(owner) {}

protected:
    void keyPressEvent(QKeyEvent* e) override {
        if (m_owner && !m_owner->destroyed &&
            (e->key() == Qt::Key_Escape || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) {
            // The dialog itself had the focus: same rules as for its controls.
            MSG msg{m_owner->hwnd, WM_KEYDOWN, e->key() == Qt::Key_Escape ? VK_ESCAPE : VK_RETURN, 0};
            if (CWnd* o = m_owner->Object())
                o->PreTranslateMessage(&msg);
            return;
        }
        // Goes past QDialog, whose own handler would reject on Escape and click a default button
        // on Return. Once the owner is destroyed, these keys therefore do not close the widget
        // behind its back.
        QWidget::keyPressEvent(e);
    }
    void closeEvent(QCloseEvent* e) override {
        // Qt must not close the widget by itself. The close box becomes WM_CLOSE, which DefProc
        // turns into a Cancel command, so the dialog's own cancel handling decides whether it
        // closes.
        e->ignore();
        if (m_owner && !m_owner->destroyed)
            ::SendMessage(m_owner->hwnd, WM_CLOSE, 0, 0);
    }

private:
    WndImpl* m_owner;
};

// A child dialog (a page, a form): a frame that draws the border when the
// dialog has WS_BORDER and holds the client area inside it.
class ChildDialogWidget : public QFrame {
public:
    ChildDialogWidget(QWidget* parent, std::function<void()> onResize)
        : QFrame(parent), m_onResize(std::move(onResize)) {
        client = new QWidget(this);
    }
    // A new frame style changes contentsRect, so the client has to be placed again. With the
    // 1-pixel box, a frame of 100 x 50 leaves a client of 98 x 48.
    void SetBorder(bool border) {
        setFrameStyle(border ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
        setLineWidth(1);
        PlaceClient();
    }
    QWidget* client;

protected:
    // The client is placed before the callback runs, because the callback reads the new client
    // size to lay out what is inside.
    void resizeEvent(QResizeEvent*) override {
        PlaceClient();
        if (m_onResize)
            m_onResize();
    }

private:
    void PlaceClient() { client->setGeometry(contentsRect()); }
    std::function<void()> m_onResize;
};

// The window behind dialogs, pages, forms and sheets. Its widget is one of three kinds: a
// DialogWidget for a pop-up, a ChildDialogWidget for a plain child, or a QScrollArea for a form.
// The methods tell them apart by casts, and a cast that gives null means the feature does not
// apply to that kind.
class DialogImpl : public WndImpl {
public:
    DialogImpl(Kind k, WndImpl* p, DWORD s) : WndImpl(k, p, 0, s, 0) {}
    LRESULT DefProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_CLOSE) {
            // As the dialog manager does: the close box is Cancel.
            WndImpl* cancel = DialogItem(IDCANCEL);
            ::SendMessage(hwnd, WM_COMMAND, MAKEWPARAM(WORD(IDCANCEL), WORD(BN_CLICKED)),
                          reinterpret_cast<LPARAM>(cancel ? cancel->hwnd : nullptr));
            return 0;
        }
        return WndImpl::DefProc(message, wParam, lParam);
    }
    QSize ClientSize() const override {
        // Hidden widgets are laid out only when shown; the frame knows now.
        if (auto* frame = dynamic_cast<ChildDialogWidget*>(widget))
            return frame->contentsRect().size();
        return WndImpl::ClientSize();
    }
    void StyleChanged(DWORD before) override {
        // The exclusive or leaves just the bits that changed, so the border is redone only when
        // WS_BORDER itself was switched.
        if ((before ^ style) & WS_BORDER)
            ApplyBorder();
    }
    void ApplyBorder() {
        const bool border = style & WS_BORDER;
        if (auto* frame = dynamic_cast<ChildDialogWidget*>(widget)) {
            frame->SetBorder(border);
        } else if (auto* area = dynamic_cast<QScrollArea*>(widget)) {
            area->setFrameStyle(border ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
            area->setLineWidth(1);
        }
    }
    QScrollBar* ScrollBar(int bar) const override {
        auto* area = dynamic_cast<QScrollArea*>(widget);
        if (!area)
            return nullptr;
        return bar == SB_HORZ   ? area->horizontalScrollBar()
               : bar == SB_VERT ? area->verticalScrollBar()
                                : nullptr;
    }
    std::function<void()> onResize;

    // A form that scrolls (a view). Its least size is the template's, or
    // what SetScrollSizes gave; group boxes of the template that reach its
    // right edge follow the visible width.
    struct Stretch {
        WndImpl* control;
        int templateRight; // pixels, as the template placed it
        int inset;         // its blank to the form's right edge
        int leastRight;    // the controls inside it and their blank on the left
    };
    QSize formLeast;
    std::vector<Stretch> stretches;
    QSize lastClient; // the client size the form last heard of (WM_SIZE)
    // Becomes true at the end of BuildDialog. Until then ClientResized sends no WM_SIZE, so the
    // program does not hear of sizes while controls are still being made.
    bool built = false;
    // Guards FitWidth against itself: setting the client's minimum size can make the area lay out
    // again and send another resize.
    bool fitting = false;

    QScrollArea* Area() const { return qobject_cast<QScrollArea*>(widget); }

    // The least width the client may take: the form's own, unless the
    // visible width (less a vertical scroll bar that shows) is smaller and
    // the controls still fit in it: then the blank on their right gives
    // way, and the form does not scroll sideways for blank alone.
    void FitWidth() {
        QScrollArea* area = Area();
        if (!area || fitting)
            return;
        fitting = true;
        // The viewport's size as if no scroll bar showed. Using the current viewport instead would
        // make the answer depend on the bars that this very calculation brings or removes.
        const QSize room = area->maximumViewportSize();
        const bool vertical = formLeast.height() > room.height() &&
                              area->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
        // Example: a form of least size 400 x 300 in a room of 380 x 250 needs a vertical bar; if
        // that is 17 wide, 363 is visible. With controls ending at 350 the least width drops to
        // 363 and nothing scrolls sideways; with controls ending at 370 it stays 400.
        const int visible = room.width() - (vertical ? area->verticalScrollBar()->sizeHint().width() : 0);
        int width = formLeast.width();
        if (width > visible && ContentRight() <= visible)
            width = std::max(0, visible);
        if (client->minimumSize() != QSize(width, formLeast.height()))
            client->setMinimumSize(width, formLeast.height());
        fitting = false;
    }

    // Where the shown controls end on the right, the stretching group boxes
    // at their least.
    int ContentRight() const {
        int right = 0;
        for (WndImpl* c : children) {
            // isHidden asks about the control's own state, so the controls count even while the
            // form is not on screen yet. Widgets with another parent are left out because their
            // geometry is in other coordinates.
            if (c->destroyed || !c->widget || c->widget->isHidden() || c->widget->parentWidget() != client)
                continue;
            const auto s = std::find_if(stretches.begin(), stretches.end(),
                                        [c](const Stretch& e) { return e.control == c; });
            right = std::max(right, s != stretches.end() ? s->leastRight : c->widget->geometry().right() + 1);
        }
        return right;
    }

    // The stretching group boxes to the client's width, then the form hears
    // of its new size (WM_SIZE), so that what it lays out itself follows:
    // also when only a scroll bar came or went.
    void ClientResized() {
        const int width = client->width();
        for (const Stretch& s : stretches) {
            if (s.control->destroyed || !s.control->widget)
                continue;
            QWidget* w = s.control->widget;
            // The right edge keeps its blank to the client's edge, within limits. With inset 10,
            // least 130 and template edge 200, a client 180 wide gives 170, one 100 wide gives 130
            // and one 300 wide gives 200, so a group does not outgrow its template. The clamp
            // needs leastRight to be no more than templateRight, which StretchGroups ensures.
            const int right = std::clamp(width - s.inset, s.leastRight, s.templateRight);
            if (w->geometry().right() + 1 != right)
                w->resize(right - w->x(), w->height());
        }
        if (!built || destroyed || going || client->size() == lastClient)
            return;
        // Stored before the message goes out, so that a resize caused by the WM_SIZE handler which
        // ends at the same size sends no second message.
        lastClient = client->size();
        ::SendMessage(hwnd, WM_SIZE, 0, MAKELPARAM(WORD(lastClient.width()), WORD(lastClient.height())));
    }
};

// Tells a form's window of its scroll area's resizes (before the area lays
// out its scroll bars) and of its client's (after).
class FormWatch : public QObject {
public:
    // The form is the QObject parent, so the watch is deleted together with it and needs no other
    // owner.
    explicit FormWatch(DialogImpl* form) : QObject(form), m_form(form) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize && !m_form->destroyed) {
            if (watched == m_form->widget)
                m_form->FitWidth();
            else if (watched == m_form->client)
                m_form->ClientResized();
        }
        // False lets the event go on to the widget, which still has to do its own layout.
        return false;
    }

private:
    DialogImpl* m_form;
};

// A pop-up is owned by the top-level window around the given one, so a dialog opened from a
// control or a page still belongs to the whole window.
QWidget* OwnerWidget(WndImpl* owner) {
    if (owner && owner->widget)
        return owner->widget->window();
    return nullptr;
}

// Makes the window object first, since the pop-up widget and the resize callback both hold a
// pointer to it, and then the widget for the style. A caller may set onResize later; until then
// the callback does nothing. The scroll argument matters only together with WS_CHILD.
DialogImpl* MakeWindow(Kind kind, WndImpl* parent, DWORD style, const QFont& font, const QString& caption,
                       bool scroll = false) {
    const bool child = style & WS_CHILD;
    auto* impl = new DialogImpl(kind, parent, style);
    QWidget* w = nullptr;
    QWidget* client = nullptr;
    if (child && scroll) {
        // The client is as large as the template (its minimum size) and
        // grows with the window beyond it; scroll bars show where the
        // window is smaller.
        auto* area = new QScrollArea(parent ? parent->client : nullptr);
        area->setWidgetResizable(true);
        client = new QWidget;
        area->setWidget(client);
        // A control that takes the focus (Tab, a mnemonic, the program) is
        // scrolled into view.
        QObject::connect(qApp, &QApplication::focusChanged, area, [area, client](QWidget*, QWidget* now) {
            if (now && client->isAncestorOf(now))
                area->ensureWidgetVisible(now, 4, 4);
        });
        w = area;
    } else if (child) {
        auto* frame = new ChildDialogWidget(parent ? parent->client : nullptr, [impl] {
            if (impl->onResize)
                impl->onResize();
        });
        client = frame->client;
        w = frame;
    } else {
        auto* dialog = new DialogWidget(OwnerWidget(parent), impl);
        // No title bar, no frame (a start-up picture, a pop-up panel).
        if ((style & WS_CAPTION) != WS_CAPTION)
            dialog->setWindowFlags(dialog->windowFlags() | Qt::FramelessWindowHint);
        w = dialog;
    }
    w->setFont(font);
    if (client)
        client->setFont(font);
    impl->baseUnits = FontBaseUnits(font);
    impl->Init(w, client);
    impl->ApplyBorder();
    impl->text = caption;
    // A child shows no title of its own; its caption is just kept as the window's text.
    if (!child)
        w->setWindowTitle(StripMnemonic(caption));
    w->setFocusPolicy(Qt::NoFocus);
    return impl;
}

// First enabled, visible tab stop in creation order.
WndImpl* FirstTabStop(WndImpl* dialog) {
    for (WndImpl* c : dialog->children) {
        if (c->destroyed || !c->ownEnabled || !c->IsVisibleSelf())
            continue;
        if (c->CurrentStyle() & WS_TABSTOP)
            return c;
    }
    return nullptr;
}

} // namespace

void CentreOnOwner(QWidget* dialog) {
    // Qt sets this attribute once a window has been moved explicitly, so a position chosen by the
    // program is left alone.
    if (dialog->testAttribute(Qt::WA_Moved))
        return;
    QWidget* owner = dialog->parentWidget() ? dialog->parentWidget()->window() : nullptr;
    QScreen* screen = owner && owner->isVisible() ? owner->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect();
    const QRect area = owner && owner->isVisible() ? owner->frameGeometry() : available;
    QRect placed(QPoint(0, 0), dialog->frameGeometry().size());
    placed.moveCenter(area.center());
    if (available.isValid()) {
        // Right and bottom are limited first, left and top last, so that a dialog too large for
        // the screen keeps its top left corner in view. On a screen from 0 to 1919, a dialog 2000
        // wide first goes to left -80 and then back to 0.
        placed.moveRight(std::min(placed.right(), available.right()));
        placed.moveBottom(std::min(placed.bottom(), available.bottom()));
        placed.moveLeft(std::max(placed.left(), available.left()));
        placed.moveTop(std::max(placed.top(), available.top()));
    }
    dialog->move(placed.topLeft());
}

namespace {

int& ModalDepth() {
    static int depth = 0;
    return depth;
}

} // namespace

namespace {

// The template's group boxes that follow a form's width (CTF_STRETCH), with
// the least each may take: the right edge of the controls inside it and, on
// their right, the blank they have on their left.
void StretchGroups(DialogImpl* form, const DialogTemplate& t, int formWidth) {
    // Children are matched with the template's controls by position. This must therefore run right
    // after the controls are created, while the children are in template order and have their
    // template geometry.
    std::vector<std::pair<WndImpl*, QRect>> made;
    for (WndImpl* c : form->children)
        if (c->widget)
            made.emplace_back(c, c->widget->geometry());
    for (size_t i = 0; i < t.controls.size() && i < made.size(); ++i) {
        if (!(t.controls[i].flags & CTF_STRETCH) || made[i].first->kind != Kind::GroupBox)
            continue;
        const QRect group = made[i].second;
        int innerLeft = group.right() + 1;
        int innerRight = -1;
        for (size_t j = 0; j < made.size(); ++j) {
            const QRect r = made[j].second;
            // Other stretching groups are left out of the measure, since their right edge moves
            // with the form and would hold this group at its full width.
            if (j == i || !group.contains(r) || (t.controls[j].flags & CTF_STRETCH))
                continue;
            innerLeft = std::min(innerLeft, r.left());
            innerRight = std::max(innerRight, r.right() + 1);
        }
        const int right = group.right() + 1;
        // A group with nothing inside keeps its width.
        const int least = innerRight < 0 ? right : std::min(right, innerRight + (innerLeft - group.left()));
        form->stretches.push_back({made[i].first, right, formWidth - right, least});
    }
}

} // namespace

// Builds the window and its controls for CreateFromTemplate and for a sheet's pages. The object is
// attached before the controls exist, sizes come from the template's dialog units and font, and
// the caller runs OnInitDialog afterwards. With forceChild the template's pop-up style is turned
// into a child's; scroll asks for a form that scrolls.
WndImpl* BuildDialog(const DialogTemplate& t, WndImpl* parent, bool forceChild, CWnd* object, bool scroll) {
    DWORD style = t.style;
    if (forceChild) {
        // The title bar goes; a border alone stays. WS_CAPTION holds the
        // WS_BORDER bit too, so only the whole caption takes it away.
        DWORD strip = WS_POPUP | WS_DLGFRAME | WS_SYSMENU | DS_MODALFRAME;
        if ((style & WS_CAPTION) == WS_CAPTION)
            strip |= WS_BORDER;
        style = (style & ~strip) | WS_CHILD;
    }
    const QFont font = DialogFont(t.fontFace, t.pointSize);
    DialogImpl* d = MakeWindow(Kind::Dialog, parent, style, font, FromUtf8(t.caption), scroll);
    d->Attach(object);
    d->SetDefaultObject(nullptr);
    ++d->quiet;
    const DialogLayout layout = LayOutTemplate(t);
    for (size_t i = 0; i < t.controls.size(); ++i) {
        const ControlTemplate& c = t.controls[i];
        QRect units = layout.controls[i];
        // A drop-down of 60 units becomes 14 high, while one of 12 stays at 12.
        if (c.kind == Ctl::ComboBox)
            units.setHeight(std::min(units.height(), 14)); // the rest is the list's drop height
        const QRect px = DialogUnitsToPixels(units, d->baseUnits);
        DWORD s = c.style | WS_CHILD;
        if (!(c.flags & CTF_HIDDEN))
            s |= WS_VISIBLE;
        WndImpl* control = CreateControl(c.kind, FromUtf8(c.text), s, c.exStyle, px, d, c.id);
        control->baseUnits = d->baseUnits;
    }
    const QRect size =
        DialogUnitsToPixels(QRect(0, 0, layout.size.width(), layout.size.height()), d->baseUnits);
    d->client->resize(size.size());
    // The filters are installed last, because FitWidth and ClientResized read the least size and
    // the stretching groups, which have to be complete by the first resize.
    if (QScrollArea* area = d->Area()) {
        d->formLeast = size.size();
        d->client->setMinimumSize(size.size());
        StretchGroups(d, t, size.width());
        auto* watch = new FormWatch(d);
        area->installEventFilter(watch);
        d->client->installEventFilter(watch);
    }
    // The template gives the client's size, so the frame around it must be larger by the border on
    // both sides: a client of 300 x 200 with a border of 1 needs 302 x 202. A pop-up is not a
    // QFrame and skips this.
    if (auto* frame = qobject_cast<QFrame*>(d->widget); frame && d->client != d->widget) {
        const int border = qobject_cast<QScrollArea*>(frame) ? 1 : frame->frameWidth();
        d->widget->resize(size.size() + QSize(2 * border, 2 * border));
    }
    // Only a child is shown here. A modal pop-up appears when its loop starts, a modeless one
    // after OnInitDialog, so the user does not see it half filled.
    if (style & WS_CHILD)
        d->Show(style & WS_VISIBLE);
    --d->quiet;
    d->built = true;
    // The size reached by now counts as known, so the first WM_SIZE comes with the first real
    // change.
    d->lastClient = d->client->size();
    return d;
}

// Leaves the focus as it is when no control is an enabled, visible tab stop. The tab reason makes
// a line edit select its text, as if the user had tabbed into it.
void FocusFirstControl(WndImpl* dialog) {
    if (WndImpl* first = FirstTabStop(dialog))
        if (QWidget* w = first->FocusWidget())
            w->setFocus(Qt::TabFocusReason);
}

// Runs a modal dialog: the window system's loop, a test's driver, or (headless,
// no driver) nothing at all.
int RunModal(WndImpl* impl, UINT templateId, const bool& ended, const int& result,
             std::function<void(int)> end) {
    // The ended and result arguments are references to the dialog's own fields. What EndDialog
    // writes during the loop is therefore seen here and in the driver's timer without being passed
    // back.
    auto* dialog = dynamic_cast<QDialog*>(impl->widget);
    // OnInitDialog may already have called EndDialog. Then the loop is not entered, as nothing
    // would end it any more, and the stored result is returned.
    if (!dialog || ended)
        return result;
    CModalDialogDriver* driver = CModalDialogDriver::Current();
    if (!driver && !IsWindowMode())
        return IDCANCEL;
    // Copied now, because a handler may destroy the window; the copy can still be tested with
    // IsWindow afterwards.
    const HWND hwnd = impl->hwnd;
    dialog->setWindowModality(Qt::ApplicationModal);
    CentreOnOwner(dialog);
    if (driver) {
        ModalDialogInfo info;
        info.window = hwnd;
        info.templateId = templateId;
        info.caption = ToCp932(impl->Text());
        driver->opened.push_back(info);
        CModalDialogDriver::Handler handler;
        // Taken from the queue before the loop starts, so that a second dialog opened by this
        // handler gets the next one. With an empty queue the dialog is recorded and then
        // cancelled.
        if (!driver->handlers.empty()) {
            handler = std::move(driver->handlers.front());
            driver->handlers.pop_front();
        }
        // The zero timer fires once the loop of exec is running, so the handler meets an open
        // dialog. The dialog is its context, which drops the call if the dialog is deleted first.
        QTimer::singleShot(0, dialog, [dialog, hwnd, handler, &ended, end] {
            if (QApplication::activeWindow() != dialog) {
                dialog->activateWindow();
                QApplication::processEvents();
            }
            if (handler)
                handler(hwnd);
            // A handler that leaves the dialog open would keep exec from returning, so the dialog
            // is cancelled for it.
            if (::IsWindow(hwnd) && !ended)
                end(IDCANCEL);
        });
    }
    const CProgressHidden hidden;
    ++ModalDepth();
    // The value of exec is not used: EndDialog stores the result in the field behind the reference
    // before it makes exec return.
    dialog->exec();
    --ModalDepth();
    return result;
}

} // namespace Gui
} // namespace Platform

using namespace Platform::Gui;

// The dialog manager's keys, for pop-up dialogs and modal sheets alike:
// Escape is Cancel; Return presses the focused push button, else the default
// one; a disabled button beeps instead; a multi-line edit that wants Return
// keeps it.
static BOOL DialogManagerKey(CWnd& dialog, const MSG& msg, UINT defaultId) {
    // Returns TRUE when the key was used up, which includes the beep for a disabled button, and
    // FALSE when it should go on to the control. Callers pass the default button's id, as dialogs,
    // sheets and wizards each choose it differently.
    if (msg.message != WM_KEYDOWN || (msg.wParam != VK_ESCAPE && msg.wParam != VK_RETURN))
        return FALSE;
    // The button pressed, and the window its click goes to: the focused push
    // button tells its own parent (a page of a sheet, say), as a click would.
    WndImpl* button = nullptr;
    UINT id = IDCANCEL;
    HWND target = dialog.GetSafeHwnd();
    if (msg.wParam == VK_RETURN) {
        WndImpl* focus = WndImpl::FromHandle(msg.hwnd);
        if (focus && focus->kind == Kind::Edit && (focus->style & ES_MULTILINE) &&
            (focus->style & ES_WANTRETURN))
            return FALSE;
        auto* focused = dynamic_cast<ButtonImpl*>(focus);
        // Check boxes and radio buttons do not take Return; with one of them focused the default
        // button is pressed. With a focused push button of id 1005 on a page, the page gets
        // command 1005 and the sheet's OK is not pressed.
        if (focused && focused->parent && !focused->IsRadio() &&
            (focused->Type() == BS_PUSHBUTTON || focused->Type() == BS_DEFPUSHBUTTON)) {
            button = focused;
            target = focused->parent->hwnd;
        }
        id = button ? UINT(button->id) : defaultId;
    }
    // The button is looked up to see whether it is enabled. When the dialog has none with this id,
    // the command is still sent with a null handle, so Escape also works in a dialog without a
    // Cancel button.
    if (!button)
        if (CWnd* item = dialog.GetDlgItem(int(id)))
            button = WndImpl::FromHandle(item->GetSafeHwnd());
    if (button && !button->ownEnabled) {
        MessageBeep(0);
        return TRUE;
    }
    ::SendMessage(target, WM_COMMAND, MAKEWPARAM(WORD(id), WORD(BN_CLICKED)),
                  reinterpret_cast<LPARAM>(button ? button->hwnd : nullptr));
    return TRUE;
}

// ---- CDialog

CDialog::CDialog() = default;

CDialog::CDialog(UINT templateId, CWnd* parent) : m_nIDTemplate(templateId), m_pParentWnd(parent) {}

CDialog::CDialog(const Platform::DialogTemplate* dialogTemplate, CWnd* parent)
    : m_nIDTemplate(dialogTemplate ? dialogTemplate->id : 0), m_lpDialogTemplate(dialogTemplate),
      m_pParentWnd(parent) {}

CDialog::~CDialog() {
    DestroyOwnWindow();
}

// The common way for modal, modeless and form windows. It fails without a template, when the
// object already has a window, or when a child has no parent window. Success means that the window
// still exists after OnInitDialog, which may have destroyed it.
BOOL CDialog::CreateFromTemplate(const Platform::DialogTemplate* t, CWnd* parent, bool modal, bool form) {
    if (!t || m_hWnd)
        return FALSE;
    WndImpl* parentImpl = parent ? WndImpl::FromHandle(parent->GetSafeHwnd()) : nullptr;
    const bool child = !modal && (t->style & WS_CHILD);
    if (child && !parentImpl)
        return FALSE;
    m_lpDialogTemplate = t;
    m_nIDTemplate = t->id;
    m_modal = modal;
    // Reset before the window is built, as OnInitDialog may call EndDialog at once and that must
    // not be overwritten. IDCANCEL remains the result if nothing sets another.
    m_ended = false;
    m_result = IDCANCEL;
    WndImpl* impl = BuildDialog(*t, parentImpl, child, this, child && form);
    if (modal)
        impl->style &= ~WS_CHILD;
    // FALSE from OnInitDialog means that the handler has set the focus itself. The handle is
    // tested again because the handler may have destroyed the window, and impl must not be used
    // then.
    if (OnInitDialog() && m_hWnd)
        FocusFirstControl(impl);
    if (m_hWnd && !modal && !child && (t->style & WS_VISIBLE))
        impl->Show(true);
    return m_hWnd != nullptr;
}

BOOL CDialog::Create(UINT templateId, CWnd* parent) {
    m_nIDTemplate = templateId;
    m_pParentWnd = parent;
    return CreateFromTemplate(Platform::FindDialogTemplate(templateId), parent, false);
}

BOOL CDialog::CreateIndirect(const Platform::DialogTemplate* dialogTemplate, CWnd* parent) {
    m_pParentWnd = parent;
    return CreateFromTemplate(dialogTemplate, parent, false);
}

// The form flag counts only for a template with WS_CHILD, which then gets a scroll area. A pop-up
// template is built like any other dialog.
BOOL CDialog::CreateFormIndirect(const Platform::DialogTemplate* dialogTemplate, CWnd* parent) {
    m_pParentWnd = parent;
    return CreateFromTemplate(dialogTemplate, parent, false, true);
}

// Replaces the template's least size with the program's, negative values counting as 0. It acts
// only on a scrolling form and ignores its first argument. FitWidth follows, since the new width
// may have blank that can give way.
void CDialog::SetScrollSizes(int, SIZE total) {
    auto* impl = dynamic_cast<Platform::Gui::DialogImpl*>(Impl());
    if (!impl || !impl->client || !impl->Area())
        return;
    impl->formLeast = QSize(std::max(0, int(total.cx)), std::max(0, int(total.cy)));
    impl->client->setMinimumSize(impl->formLeast);
    impl->FitWidth();
    // The scroll area takes the new size at once, so that the client
    // rectangle is the form's own from now on.
    QApplication::sendPostedEvents(impl->widget, QEvent::LayoutRequest);
}

// Returns -1 when there is no template or the window cannot be made, otherwise the value given to
// EndDialog. The window is destroyed at the end but the object stays, so its members can still be
// read and DoModal called again.
INT_PTR CDialog::DoModal() {
    const Platform::DialogTemplate* t =
        m_lpDialogTemplate ? m_lpDialogTemplate : Platform::FindDialogTemplate(m_nIDTemplate);
    if (!t)
        return -1;
    CWnd* owner = m_pParentWnd ? m_pParentWnd : AfxGetMainWnd();
    if (!CreateFromTemplate(t, owner, true))
        return -1;
    const int result = RunModal(Impl(), t->id, m_ended, m_result, [this](int r) { EndDialog(r); });
    m_result = result;
    if (WndImpl* impl = Impl())
        impl->Destroy();
    m_modal = false;
    return m_result;
}

// Ends a modal run with the result, or hides a modeless window.
static void EndModalWindow(WndImpl* impl, bool modal, int result) {
    if (!impl)
        return;
    if (auto* dialog = dynamic_cast<QDialog*>(impl->widget); dialog && modal)
        dialog->done(result);
    else
        impl->Show(false);
}

void CDialog::EndDialog(int result) {
    // Both fields are set before the window is closed, because RunModal reads them through
    // references. A modeless window is hidden by this call and not destroyed.
    m_result = result;
    m_ended = true;
    EndModalWindow(Impl(), m_modal, result);
}

BOOL CDialog::OnInitDialog() {
    // Fills the controls from the members. An override that does not call this base version has to
    // do it itself.
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK() {
    // When a field cannot be read or is refused, the dialog stays open and the members' transfer
    // has not succeeded.
    if (!UpdateData(TRUE))
        return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

BOOL CDialog::PreTranslateMessage(MSG* pMsg) {
    // A child leaves Return and Escape to the window above it, so that a key is not handled twice.
    if (GetStyle() & WS_CHILD)
        return FALSE;
    return DialogManagerKey(*this, *pMsg, GetDefID());
}

BOOL CDialog::OnCommand(WPARAM wParam, LPARAM lParam) {
    // The base class goes first, so a handler the dialog has for IDOK or IDCANCEL takes the place
    // of OnOK or OnCancel.
    if (CWnd::OnCommand(wParam, lParam))
        return TRUE;
    const UINT code = HIWORD(wParam);
    if (code != BN_CLICKED && code != 1)
        return FALSE;
    switch (LOWORD(wParam)) {
    case IDOK:
        OnOK();
        return TRUE;
    case IDCANCEL:
        OnCancel();
        return TRUE;
    default:
        return FALSE;
    }
}

void CDialog::MapDialogRect(RECT* rect) const {
    WndImpl* impl = Impl();
    if (!impl || !rect)
        return;
    // Converts in place. The far edges are built from position plus size, because QRect::right()
    // and bottom() are one less than the edges a RECT holds.
    const QRect px = DialogUnitsToPixels(
        QRect(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top), impl->baseUnits);
    *rect = CRect(px.left(), px.top(), px.left() + px.width(), px.top() + px.height());
}

CSize CDialog::GetDialogBaseUnits() const {
    WndImpl* impl = Impl();
    const QSize base = impl ? impl->baseUnits : DefaultBaseUnits();
    return CSize(base.width(), base.height());
}

// An id set explicitly wins, then the first child with the default button style, then IDOK. Return
// thus sends IDOK even in a dialog that has no default button.
UINT CDialog::GetDefID() const {
    if (m_defId)
        return m_defId;
    if (WndImpl* impl = Impl())
        for (WndImpl* c : impl->children)
            if (auto* b = dynamic_cast<ButtonImpl*>(c); b && b->Type() == BS_DEFPUSHBUTTON)
                return UINT(b->id);
    return IDOK;
}

// ---- CPropertyPage

CPropertyPage::CPropertyPage(UINT templateId, UINT captionId) : CDialog(templateId, nullptr) {
    // The page belongs to the resource module current when it is made, as its
    // window may be created much later.
    m_lpDialogTemplate = Platform::FindDialogTemplate(templateId);
    // With caption id 0, or when the string cannot be loaded, the tab shows the template's
    // caption.
    if (captionId)
        m_hasTabText = AfxLoadString(captionId, m_tabText) != FALSE;
}

CPropertyPage::CPropertyPage(const Platform::DialogTemplate* dialogTemplate)
    : CDialog(dialogTemplate, nullptr) {}

std::string CPropertyPage::GetTabText() const {
    if (m_hasTabText)
        return m_tabText;
    const Platform::DialogTemplate* t =
        m_lpDialogTemplate ? m_lpDialogTemplate : Platform::FindDialogTemplate(m_nIDTemplate);
    return t ? ToCp932(FromUtf8(t->caption)) : std::string();
}

BOOL CPropertyPage::OnSetActive() {
    return TRUE;
}

// FALSE keeps the user on the page. The switch between pages and ApplyAll both stop on it, so
// invalid input is not left behind on a hidden page.
BOOL CPropertyPage::OnKillActive() {
    return UpdateData(TRUE);
}

// Does not call CDialog::OnOK, because a page must not end a dialog; the sheet does that. The
// fields have been read by OnKillActive before.
void CPropertyPage::OnOK() {
    m_modified = false;
}

void CPropertyPage::OnCancel() {}

BOOL CPropertyPage::OnApply() {
    OnOK();
    return TRUE;
}

void CPropertyPage::OnReset() {
    OnCancel();
}

BOOL CPropertyPage::OnQueryCancel() {
    return TRUE;
}

// The sheet's OnCommand reads the answers of OnWizardBack and OnWizardNext: 0 moves to the
// neighbouring page, -1 stays, and another value names the target page by its template id.
LRESULT CPropertyPage::OnWizardBack() {
    return 0;
}

LRESULT CPropertyPage::OnWizardNext() {
    return 0;
}

BOOL CPropertyPage::OnWizardFinish() {
    return TRUE;
}

// The keys belong to the sheet, whose buttons they press.
BOOL CPropertyPage::PreTranslateMessage(MSG*) {
    return FALSE;
}

void CPropertyPage::SetModified(BOOL changed) {
    // The flag is kept even before the page belongs to a sheet. Once it does, the sheet looks at
    // its pages again to enable or disable Apply.
    m_modified = changed != FALSE;
    if (m_sheet)
        m_sheet->OnPageModified();
}

// ---- CPropertySheet

CPropertySheet::CPropertySheet(const char* caption, CWnd* parent, UINT selectPage)
    : CPageSwitcher(static_cast<const CWnd&>(*this)), m_caption(caption ? caption : ""), m_pParentWnd(parent),
      m_selectPage(selectPage) {}

CPropertySheet::CPropertySheet(UINT captionId, CWnd* parent, UINT selectPage)
    : CPageSwitcher(static_cast<const CWnd&>(*this)), m_pParentWnd(parent), m_selectPage(selectPage) {
    AfxLoadString(captionId, m_caption);
}

CPropertySheet::~CPropertySheet() {
    DestroyOwnWindow();
}

// The sheet stores the pointer and does not delete the page, so the page must live as long as the
// sheet uses it. With the window already there, a tab is added at the end, and the page becomes
// active if none was.
void CPropertySheet::AddPage(CPropertyPage* page) {
    if (!page)
        return;
    m_pages.push_back(page);
    page->m_sheet = this;
    if (WndImpl* impl = Impl()) {
        m_tabs.InsertItem(int(m_pages.size()) - 1, page->GetTabText().c_str());
        if (m_active < 0)
            ActivatePage(0, false);
        (void)impl;
    }
}

CPropertyPage* CPropertySheet::GetPage(int index) const {
    return index >= 0 && index < GetPageCount() ? m_pages[size_t(index)] : nullptr;
}

int CPropertySheet::GetPageIndex(CPropertyPage* page) const {
    for (size_t i = 0; i < m_pages.size(); ++i)
        if (m_pages[i] == page)
            return int(i);
    return -1;
}

CPropertyPage* CPropertySheet::GetActivePage() const {
    return GetPage(m_active);
}

// Before the window exists the index is just remembered for Build, even if its page has yet to be
// added; the return value tells whether it exists now. Later the switch happens at once and the
// current page may refuse it.
BOOL CPropertySheet::SetActivePage(int index) {
    if (!m_hWnd) {
        if (index >= 0)
            m_selectPage = UINT(index);
        return index >= 0 && index < GetPageCount();
    }
    return ActivatePage(index, true);
}

namespace {

constexpr int kTabControlId = 0x3020;
constexpr int kMargin = 7; // dialog units around the tab control

// A page's template laid out, its font's base units and its size in pixels.
struct PageMeasure {
    DialogLayout layout;
    QSize base;
    QRect px;
};

// Measures a page without creating its window. Each page is converted with its own font, so two
// pages with equal dialog units can differ in pixels.
PageMeasure MeasurePage(const Platform::DialogTemplate& t) {
    PageMeasure m{LayOutTemplate(t), FontBaseUnits(DialogFont(t.fontFace, t.pointSize)), QRect()};
    m.px = DialogUnitsToPixels(QRect(0, 0, m.layout.size.width(), m.layout.size.height()), m.base);
    return m;
}

} // namespace

const Platform::DialogTemplate* CPropertySheet::PageTemplate(const CPropertyPage* page) {
    return page->m_lpDialogTemplate ? page->m_lpDialogTemplate : Platform::FindDialogTemplate(page->m_nIDTemplate);
}

// Builds an embedded sheet (child, needs a parent) or a modal one with a row of buttons. The tab
// control is sized for the largest page, then come the buttons, OnInitDialog and the start page.
// Windows of pages are not made here but on their first activation, so the room has to be measured
// from the templates.
BOOL CPropertySheet::Build(CWnd* parent, bool modal, DWORD style) {
    WndImpl* parentImpl = parent ? WndImpl::FromHandle(parent->GetSafeHwnd()) : nullptr;
    const bool child = !modal;
    if (m_hWnd || (child && !parentImpl))
        return FALSE;
    m_modal = modal;
    m_ended = false;
    m_result = IDCANCEL;
    const QFont font = DefaultGuiFont();
    DWORD s = child ? (style | WS_CHILD) : (WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME);
    DialogImpl* impl = MakeWindow(Kind::Sheet, parentImpl, s | WS_TABSTOP, font, FromCp932(m_caption));
    impl->exStyle |= WS_EX_CONTROLPARENT;
    impl->Attach(this);
    ++impl->quiet;

    // Room for the largest page.
    QSize page(0, 0);
    // Width and height are taken separately: pages of 200 x 100 and 150 x 180 ask for 200 x 180. A
    // page whose template is not found asks for nothing.
    for (CPropertyPage* p : m_pages)
        if (const Platform::DialogTemplate* t = PageTemplate(p))
            page = page.expandedTo(MeasurePage(*t).px.size());
    const QSize base = impl->baseUnits;
    const int margin = child ? 0 : DialogUnitsToPixels(QRect(0, 0, kMargin, kMargin), base).width();
    // The extra 8 and 40 pixels are a first estimate for borders and strip, corrected below once
    // the real control can be measured.
    CRect tabRect(margin, margin, margin + page.width() + 8, margin + page.height() + 40);
    m_tabs.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, tabRect, this, kTabControlId);
    auto* tabs = dynamic_cast<TabImpl*>(WndImpl::FromHandle(m_tabs.m_hWnd));
    for (size_t i = 0; i < m_pages.size(); ++i)
        m_tabs.InsertItem(int(i), m_pages[i]->GetTabText().c_str());
    // The tab strip's real height is known now.
    const QRect display = tabs->DisplayRect();
    // Example: for a page 180 high the control starts at 220. If its display area is then 190
    // high, strip and borders take 30, and the control ends up 210 high.
    tabRect.bottom = tabRect.top + page.height() + (tabs->widget->height() - display.height());
    m_tabs.MoveWindow(tabRect);
    // A wizard is moved by its buttons alone. The tab control itself stays, since the pages take
    // their place from its display area.
    if (m_wizard)
        tabs->bar->hide();

    int width = tabRect.right + margin;
    int height = tabRect.bottom + margin;
    if (modal) {
        const QRect button = DialogUnitsToPixels(QRect(0, 0, 50, 14), base);
        const int gap = DialogUnitsToPixels(QRect(0, 0, 4, 4), base).width();
        std::vector<UINT> buttons;
        if (m_wizard)
            buttons = {ID_WIZBACK, ID_WIZNEXT, ID_WIZFINISH, IDCANCEL};
        else {
            buttons = {IDOK, IDCANCEL};
            if (!(m_dwFlags & PSH_NOAPPLYNOW))
                buttons.push_back(ID_APPLY_NOW);
        }
        const int y = height;
        // Puts the row against the right margin. With width 300, margin 10 and three buttons of 75
        // with gaps of 6, x starts at 53 and the last button ends at 290.
        int x = width - margin - int(buttons.size()) * (button.width() + gap) + gap;
        for (UINT id : buttons) {
            const bool isDefault = id == IDOK || id == ID_WIZNEXT;
            CreateControl(isDefault ? Platform::Ctl::DefPushButton : Platform::Ctl::PushButton,
                          StandardButtonText(id), WS_VISIBLE | WS_TABSTOP, 0,
                          QRect(x, y, button.width(), button.height()), impl, int(id));
            x += button.width() + gap;
        }
        height += button.height() + margin;
        if (WndImpl* apply = impl->DialogItem(ID_APPLY_NOW))
            apply->SetEnabled(false);
    }
    impl->widget->resize(width, height);
    // Called by the frame of an embedded sheet. The tab control is moved first, as the pages' area
    // is read from its new size. Hidden pages are moved too, so they already fit when they are
    // shown.
    impl->onResize = [this] {
        CRect client;
        GetClientRect(&client);
        if (!m_modal && m_tabs.m_hWnd) {
            m_tabs.MoveWindow(0, 0, client.Width(), client.Height());
            auto* t = dynamic_cast<TabImpl*>(WndImpl::FromHandle(m_tabs.m_hWnd));
            const QRect area = t->DisplayRect().translated(t->widget->pos());
            for (CPropertyPage* p : m_pages)
                if (p->m_hWnd)
                    p->MoveWindow(area.x(), area.y(), area.width(), area.height());
        }
    };
    if (child)
        impl->Show(style & WS_VISIBLE);
    --impl->quiet;
    OnInitDialog();
    const int count = GetPageCount();
    // A start index past the last page falls back to page 0: index 5 with three pages opens the
    // first. There is no earlier page to ask, hence no check.
    if (count > 0)
        ActivatePage(int(m_selectPage) < count ? int(m_selectPage) : 0, false);
    UpdateButtons();
    return TRUE;
}

BOOL CPropertySheet::OnInitDialog() {
    return TRUE;
}

BOOL CPropertySheet::Create(CWnd* parent, DWORD style, DWORD) {
    m_pParentWnd = parent;
    return Build(parent, false, style);
}

INT_PTR CPropertySheet::DoModal() {
    CWnd* owner = m_pParentWnd ? m_pParentWnd : AfxGetMainWnd();
    if (!Build(owner, true, 0))
        return -1;
    const int result = RunModal(Impl(), 0, m_ended, m_result, [this](int r) { EndDialog(r); });
    m_result = result;
    if (WndImpl* impl = Impl())
        impl->Destroy();
    // Without this the next DoModal would find the start page already active, and ActivatePage
    // would return before making the page's new window.
    m_active = -1;
    m_modal = false;
    return m_result;
}

void CPropertySheet::EndDialog(int result) {
    m_result = result;
    m_ended = true;
    EndModalWindow(Impl(), m_modal, result);
}

CPageSwitcher::~CPageSwitcher() = default;

// Switches pages in an order that keeps the old page on any refusal: the old page is asked if
// checkOld is set, then the new window is made, and only then is the old one hidden. Choosing the
// active page again succeeds without calling OnKillActive or OnSetActive.
bool CPageSwitcher::ActivatePage(int index, bool checkOld) {
    CPropertyPage* page = SwitchablePage(index);
    if (!page || !m_sheetWnd.m_hWnd)
        return false;
    if (index == m_active)
        return true;
    CPropertyPage* old = SwitchablePage(m_active);
    if (old && checkOld && old->m_hWnd && !old->OnKillActive())
        return false;
    if (!page->m_hWnd && !MakePageWindow(*page))
        return false;
    if (old && old->m_hWnd)
        old->ShowWindow(SW_HIDE);
    // Set after MakePageWindow, which uses a negative value to recognise the first page, and
    // before ShowActivePage, which selects the tab by it.
    m_active = index;
    ShowActivePage(*page);
    page->OnSetActive();
    AfterPageActivated();
    return true;
}

namespace {

// Where a tab sheet's pages lie: the tab control's display area, in the sheet.
QRect PageAreaOf(const CTabCtrl& tabControl) {
    auto* tabs = dynamic_cast<TabImpl*>(WndImpl::FromHandle(tabControl.m_hWnd));
    // Pages are children of the sheet, not of the tab control, so the display area is moved by the
    // control's position. A control at 10, 10 with its display at 4, 28 puts the page at 14, 38.
    return tabs->DisplayRect().translated(tabs->widget->pos());
}

} // namespace

// Builds the page's window on first use, as a child even if its template is a pop-up, and keeps it
// hidden until ShowActivePage. Only the first page of a sheet takes the focus, so a later switch
// leaves the focus on the tab strip.
bool CPropertySheet::MakePageWindow(CPropertyPage& page) {
    const Platform::DialogTemplate* t = PageTemplate(&page);
    if (!t)
        return false;
    page.m_sheet = this;
    page.m_lpDialogTemplate = t;
    WndImpl* pageImpl = BuildDialog(*t, Impl(), true, &page);
    pageImpl->widget->setGeometry(PageAreaOf(m_tabs));
    pageImpl->Show(false);
    if (page.OnInitDialog() && page.m_hWnd && m_active < 0)
        FocusFirstControl(pageImpl);
    return true;
}

void CPropertySheet::ShowActivePage(CPropertyPage& page) {
    // After a click the tab is already selected; this is for switches made by the program, by a
    // wizard button or by a failed apply.
    if (m_tabs.GetCurSel() != m_active)
        m_tabs.SetCurSel(m_active);
    if (WndImpl* pageImpl = WndImpl::FromHandle(page.m_hWnd)) {
        // The area may have changed while the page was hidden. The page is raised because it is a
        // sibling of the tab control and could otherwise lie beneath it.
        pageImpl->widget->setGeometry(PageAreaOf(m_tabs));
        pageImpl->widget->raise();
        pageImpl->Show(true);
    }
}

bool CPropertySheet::ApplyAll() {
    CPropertyPage* active = GetActivePage();
    // The active page has not been left yet, so its fields are checked and read here before any
    // page is applied.
    if (active && active->m_hWnd && !active->OnKillActive())
        return false;
    for (int i = 0; i < GetPageCount(); ++i) {
        CPropertyPage* p = m_pages[size_t(i)];
        if (!p->m_hWnd)
            continue; // a page never shown is never applied
        // The page that refuses is brought to the front without asking the current one again.
        // Pages before it have been applied and are not undone.
        if (!p->OnApply()) {
            ActivatePage(i, false);
            return false;
        }
        // Cleared here too, because a page may override OnApply without calling OnOK.
        p->m_modified = false;
    }
    UpdateButtons();
    return true;
}

void CPropertySheet::OnPageModified() {
    UpdateButtons();
}

// Brings the buttons in line with the pages' modified flags and the wizard flags. An embedded
// sheet has no buttons and returns at once. Call it after changing either kind of flag.
void CPropertySheet::UpdateButtons() {
    WndImpl* impl = Impl();
    if (!impl || !m_modal)
        return;
    if (WndImpl* apply = impl->DialogItem(ID_APPLY_NOW)) {
        bool modified = false;
        for (CPropertyPage* p : m_pages)
            modified = modified || p->m_modified;
        apply->SetEnabled(modified);
    }
    if (m_wizard) {
        if (WndImpl* back = impl->DialogItem(ID_WIZBACK))
            back->SetEnabled(m_wizardButtons & PSWIZB_BACK);
        WndImpl* next = impl->DialogItem(ID_WIZNEXT);
        WndImpl* finish = impl->DialogItem(ID_WIZFINISH);
        // Next and Finish exclude each other. PSWIZB_BACK with PSWIZB_FINISH hides Next and
        // enables Finish; PSWIZB_DISABLEDFINISH also shows Finish, but greyed.
        const bool showFinish = m_wizardButtons & (PSWIZB_FINISH | PSWIZB_DISABLEDFINISH);
        if (next) {
            next->Show(!showFinish);
            next->SetEnabled(m_wizardButtons & PSWIZB_NEXT);
        }
        if (finish) {
            finish->Show(showFinish);
            finish->SetEnabled(m_wizardButtons & PSWIZB_FINISH);
        }
    }
}

// The flags are kept when there is no window yet; Build applies them at its end.
void CPropertySheet::SetWizardButtons(DWORD flags) {
    m_wizardButtons = flags;
    UpdateButtons();
}

BOOL CPropertySheet::PressButton(int button) {
    UINT id = 0;
    switch (button) {
    case PSBTN_BACK:
        id = ID_WIZBACK;
        break;
    case PSBTN_NEXT:
        id = ID_WIZNEXT;
        break;
    case PSBTN_FINISH:
        id = ID_WIZFINISH;
        break;
    case PSBTN_OK:
        id = IDOK;
        break;
    case PSBTN_APPLYNOW:
        id = ID_APPLY_NOW;
        break;
    case PSBTN_CANCEL:
        id = IDCANCEL;
        break;
    default:
        return FALSE;
    }
    // Takes the same way as a click, through OnCommand, but with no button handle. TRUE says only
    // that the button number is known, not that the sheet acted on it.
    SendMessage(WM_COMMAND, MAKEWPARAM(WORD(id), WORD(BN_CLICKED)), 0);
    return TRUE;
}

// Tells how many pixels the sheet lacks in each direction for its pages, 0 where they fit or
// before the tab control exists. It works from the templates, so pages without a window count as
// well.
SIZE CPropertySheet::PageRoomShort() const {
    auto* tabs = m_tabs.m_hWnd ? dynamic_cast<TabImpl*>(WndImpl::FromHandle(m_tabs.m_hWnd)) : nullptr;
    if (!tabs)
        return {0, 0};
    // The pages' area of the sheet at its size now: the tab control fills
    // an embedded sheet, less its strip and borders.
    CRect client;
    GetClientRect(&client);
    const QRect display = tabs->DisplayRect();
    const QSize area(client.Width() - (tabs->widget->width() - display.width()),
                     client.Height() - (tabs->widget->height() - display.height()));
    SIZE shortBy{0, 0};
    for (CPropertyPage* p : m_pages) {
        const Platform::DialogTemplate* t = PageTemplate(p);
        if (!t)
            continue;
        const auto [layout, base, px] = MeasurePage(*t);
        // Only a page whose controls pass the area's edge wants more (then
        // its whole size): its own blank margin may go.
        QRect controls;
        for (const QRect& c : layout.controls)
            controls |= DialogUnitsToPixels(c, base);
        // QRect::right() is the last pixel inside, so an area 300 wide ends at 299. For a page 320
        // wide, controls reaching pixel 290 ask for nothing, while controls reaching 310 make the
        // sheet 20 short.
        if (controls.right() >= area.width())
            shortBy.cx = std::max<LONG>(shortBy.cx, px.width() - area.width());
        if (controls.bottom() >= area.height())
            shortBy.cy = std::max<LONG>(shortBy.cy, px.height() - area.height());
    }
    return shortBy;
}

CTabCtrl* CPropertySheet::GetTabControl() const {
    return m_tabs.m_hWnd ? const_cast<CTabCtrl*>(&m_tabs) : nullptr;
}

BOOL CPropertySheet::PreTranslateMessage(MSG* pMsg) {
    if (!m_modal)
        return FALSE;
    UINT id = IDOK;
    // Return presses Finish when that is enabled and Next otherwise. On a disabled Next it beeps.
    if (m_wizard)
        id = m_wizardButtons & PSWIZB_FINISH ? ID_WIZFINISH : ID_WIZNEXT;
    return DialogManagerKey(*this, *pMsg, id);
}

BOOL CPropertySheet::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (CWnd::OnCommand(wParam, lParam))
        return TRUE;
    if (HIWORD(wParam) != BN_CLICKED)
        return FALSE;
    switch (LOWORD(wParam)) {
    case IDOK:
        // The sheet stays open when a page refuses.
        if (ApplyAll())
            EndDialog(IDOK);
        return TRUE;
    case IDCANCEL: {
        CPropertyPage* active = GetActivePage();
        // Only the page in view may stop the cancel. After that each page with a window is reset,
        // including hidden ones the user has visited.
        if (active && active->m_hWnd && !active->OnQueryCancel())
            return TRUE;
        for (CPropertyPage* p : m_pages)
            if (p->m_hWnd)
                p->OnReset();
        EndDialog(IDCANCEL);
        return TRUE;
    }
    case ID_APPLY_NOW:
        ApplyAll();
        return TRUE;
    case ID_WIZBACK:
    case ID_WIZNEXT: {
        CPropertyPage* active = GetActivePage();
        if (!active)
            return TRUE;
        const bool back = LOWORD(wParam) == ID_WIZBACK;
        // The page answers before the switch. From page 1, an answer of 0 to Next leads to page 2,
        // and -1 ends the matter here.
        const LRESULT target = back ? active->OnWizardBack() : active->OnWizardNext();
        if (target == -1)
            return TRUE;
        int index = m_active + (back ? -1 : 1);
        // A value that matches no page's template id leaves the neighbour as the target.
        if (target != 0)
            for (int i = 0; i < GetPageCount(); ++i)
                if (m_pages[size_t(i)]->GetTemplateId() == UINT(target))
                    index = i;
        // Going forward asks the page's OnKillActive; going back does not, so the user can leave a
        // page with unfinished input. Past either end there is no page and nothing changes.
        ActivatePage(index, !back);
        return TRUE;
    }
    case ID_WIZFINISH: {
        CPropertyPage* active = GetActivePage();
        // Only the active page is asked, and ApplyAll is not called, so a wizard's pages have to
        // store their data themselves. The sheet's result is ID_WIZFINISH, not IDOK.
        if (active && !active->OnWizardFinish())
            return TRUE;
        EndDialog(ID_WIZFINISH);
        return TRUE;
    }
    default:
        return FALSE;
    }
}

BOOL CPropertySheet::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    NMHDR* header = reinterpret_cast<NMHDR*>(lParam);
    if (header && header->hwndFrom == m_tabs.m_hWnd) {
        // The tab control asks before it changes its selection, and TRUE in pResult forbids the
        // change. This is where a click on another tab has the old page checked.
        if (header->code == TCN_SELCHANGING) {
            CPropertyPage* active = GetActivePage();
            // The page being left may keep the focus (a field it refuses).
            *pResult = active && active->m_hWnd && !active->OnKillActive() ? TRUE : FALSE;
            return TRUE;
        }
        if (header->code == TCN_SELCHANGE) {
            // The old page agreed in the notification before, so checkOld is false; asking again
            // would run its OnKillActive twice for one click.
            ActivatePage(m_tabs.GetCurSel(), false);
            *pResult = 0;
            return TRUE;
        }
    }
    return CWnd::OnNotify(wParam, lParam, pResult);
}

LRESULT CPropertySheet::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Lets a page set the buttons by message, with the flags in lParam, as an alternative to
    // calling SetWizardButtons.
    if (message == PSM_SETWIZBUTTONS) {
        SetWizardButtons(DWORD(lParam));
        return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}
