// Statics, buttons, edits, combo boxes and list boxes, and the factory of all
// control kinds.

#include "Platform/Gui/ControlImpls.h"
#include "Platform/Gui/Controls.h"
#include "Platform/Gui/ImageImpl.h"
#include "Platform/Gui/Menu.h"
#include "Platform/Gui/Services.h"
#include "Platform/NumberReader.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QTextBlock>
#include <QValidator>

#include <functional>
#include <limits>

namespace Platform {
namespace Gui {

namespace {

// ---- statics

class StaticImpl : public WndImpl {
public:
    // One class stands behind text labels, pictures, frames and group boxes. CreateControl fills
    // label for texts and pictures, group for a group box, and neither for a frame or drawn line,
    // so each method tests the pointer before it touches the widget.
    StaticImpl(Kind k, WndImpl* p, int i, DWORD s) : WndImpl(k, p, i, s, 0) {}
    // Deletes the picture only while ownsImage is set; a handle that came in by STM_SETIMAGE stays
    // with its sender.
    ~StaticImpl() override { ReleaseOwnImage(); }
    QLabel* label = nullptr;
    QGroupBox* group = nullptr;
    // The picture shown: the handle as given (the caller keeps it), or one
    // this control loaded itself and deletes.
    HANDLE image = nullptr;
    // Tells what image is: ReleaseOwnImage picks the matching delete call by it, and STM_GETIMAGE
    // answers the handle only to a sender asking for this type.
    UINT imageType = IMAGE_BITMAP;
    // SetPicture clears this each time, so a caller that loaded the picture itself has to set it
    // after SetPicture, not before.
    bool ownsImage = false;

    // The static types are numbers in a masked field, not separate flags, so they are compared
    // after masking.
    bool IsPicture() const {
        const DWORD type = style & SS_TYPEMASK;
        return type == SS_BITMAP || type == SS_ICON;
    }
    // Keeps the text even where it is not shown. On a picture static the label must be left alone,
    // because setText on a QLabel throws away its pixmap; the stored text is what LoadNamedPicture
    // reads later.
    void SetText(const QString& value) override {
        text = value;
        if (label && !IsPicture())
            label->setText(StripMnemonic(value));
        // A group box title understands the mnemonic mark, so it gets the text unstripped; a
        // QLabel without a buddy would draw the mark as a plain character.
        if (group)
            group->setTitle(value);
        // The next control in the window may take its accessible name from this text, so it is
        // named anew here.
        LabelTextChanged(this);
    }
    // A picture static made from a template: its text names the resource.
    void AfterCreate() override {
        // CreateControl calls this once the text and the rectangle are set. Both are needed first:
        // the text gives the resource, and the picture's size must win over the template's
        // rectangle.
        if (IsPicture())
            LoadNamedPicture();
    }
    // Turns a text such as "#130" or "130" into resource 130 and shows it as an icon or a bitmap,
    // by the static's type. A text that is no number in the 32-bit range, or a resource that does
    // not load, leaves the control without a picture.
    void LoadNamedPicture() {
        QString name = text.trimmed();
        if (name.startsWith(u'#'))
            name.remove(0, 1);
        int64_t resourceId = 0;
        if (!Platform::ParseInteger(name.toStdString(), 0, UINT32_MAX, resourceId))
            return;
        const bool icon = (style & SS_TYPEMASK) == SS_ICON;
        const HANDLE loaded =
            icon ? HANDLE(::LoadIcon(nullptr, UINT(resourceId))) : HANDLE(::LoadBitmap(nullptr, UINT(resourceId)));
        if (!loaded)
            return;
        // Ownership is set after this call because SetPicture resets it; the other way round the
        // loaded bitmap would not be deleted with the control.
        SetPicture(icon ? IMAGE_ICON : IMAGE_BITMAP, loaded);
        ownsImage = !icon; // icons are shared
    }
    // STM_SETIMAGE: returns the picture shown before, which the caller now keeps.
    HANDLE SetPicture(UINT type, HANDLE handle) {
        // Frames and group boxes have no label to hold a picture, and other image types are not
        // handled; both answer null and change nothing.
        if (!label || (type != IMAGE_BITMAP && type != IMAGE_ICON))
            return nullptr;
        // Taken before the fields are overwritten, since it is the return value. Clearing
        // ownsImage below hands over a picture the control had loaded itself: from here on the
        // caller has to delete it.
        const HANDLE previous = image;
        ownsImage = false;
        image = handle;
        imageType = type;
        const QImage picture = ImageOfHandle(handle);
        // A handle that yields no picture empties the label, yet it stays in image, so
        // STM_GETIMAGE still answers what was set.
        if (picture.isNull()) {
            label->setPixmap(QPixmap());
            return previous;
        }
        label->setWordWrap(false);
        label->setPixmap(QPixmap::fromImage(picture));
        // The order decides when both bits are given: scaling to the control wins over centring.
        // Without either bit the control gives up its own size for the picture's.
        if (style & SS_REALSIZECONTROL) {
            label->setScaledContents(true);
        } else if (style & SS_CENTERIMAGE) {
            label->setAlignment(Qt::AlignCenter);
        } else {
            // The control takes the picture's size, as the window system does.
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            label->resize(picture.size());
        }
        return previous;
    }
    // Also forgets a picture that is not owned, without deleting it. It must run before SetPicture
    // replaces the handle, because afterwards nothing here knows the old one.
    void ReleaseOwnImage() {
        if (ownsImage && image)
            imageType == IMAGE_ICON ? ::DestroyIcon(static_cast<HICON>(image)) : ::DeleteObject(image);
        ownsImage = false;
        image = nullptr;
    }
    LRESULT DefProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        switch (message) {
        case STM_SETIMAGE:
            return reinterpret_cast<LRESULT>(SetPicture(UINT(wParam), reinterpret_cast<HANDLE>(lParam)));
        case STM_GETIMAGE:
            // A sender asking for an icon while a bitmap is shown gets 0, not a handle of the
            // wrong kind.
            return wParam == imageType ? reinterpret_cast<LRESULT>(image) : 0;
        case STM_SETICON:
            return reinterpret_cast<LRESULT>(SetPicture(IMAGE_ICON, reinterpret_cast<HANDLE>(wParam)));
        case STM_GETICON:
            return imageType == IMAGE_ICON ? reinterpret_cast<LRESULT>(image) : 0;
        default:
            return WndImpl::DefProc(message, wParam, lParam);
        }
    }
    // A static has no click signal in the toolkit, so STN_CLICKED is made from the mouse release
    // on its own widget, and only with SS_NOTIFY. The event still goes on to the common filter.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease && (style & SS_NOTIFY) && watched == widget)
            Command(STN_CLICKED);
        return WndImpl::eventFilter(watched, event);
    }
};

// ---- buttons

template <class Base> class ButtonWidget : public Base {
public:
    // Wraps the toolkit's check box and radio button so that their state changes by the button's
    // BS_ type. The owner is kept as a plain pointer and must outlive the clicks this widget gets.
    ButtonWidget(QWidget* parent, ButtonImpl* owner) : Base(parent), m_owner(owner) {}

protected:
    // The toolkit calls this on a click, before it emits clicked. Replacing it keeps the toolkit
    // from toggling on its own, and the new state is already in place when BN_CLICKED goes out.
    void nextCheckState() override { m_owner->NextState(); }
    // The whole control rectangle is the button, as for the window system
    // designed for; the toolkit's own check box takes clicks on its box and
    // text only, and a box wider than its text ignored clicks in its middle.
    bool hitButton(const QPoint& pos) const override { return this->rect().contains(pos); }

private:
    ButtonImpl* m_owner;
};

} // namespace

} // namespace Gui
} // namespace Platform

// Shows a bitmap resource that the control then owns. The bitmap is loaded before the old picture
// is touched, so a missing resource, or a static without a label such as a frame, returns FALSE
// and leaves everything as it was.
BOOL CStatic::SetImage(UINT imageId) {
    auto* impl = dynamic_cast<Platform::Gui::StaticImpl*>(Impl());
    const HBITMAP bitmap = impl && impl->label ? ::LoadBitmap(nullptr, imageId) : nullptr;
    if (!bitmap)
        return FALSE;
    // Three steps in a fixed order: delete the old picture while ownsImage still tells whose it
    // is, show the new one, which clears ownsImage, then claim the new one.
    impl->ReleaseOwnImage();
    impl->SetPicture(IMAGE_BITMAP, bitmap);
    impl->ownsImage = true;
    return TRUE;
}

namespace Platform {
namespace Gui {

namespace {

// The dialog group of a control: from the WS_GROUP control at or before it up
// to the next WS_GROUP control, as [first, last) in its parent's children.
std::pair<int, int> GroupOf(const WndImpl* control) {
    // The control must have a parent and be among its children. With children A, B (WS_GROUP), C,
    // D, E (WS_GROUP), asking for C walks back from 2 to 1 and on from 3 to 4, so the group is [1,
    // 4): B, C and D.
    const auto& siblings = control->parent->children;
    const int index = control->IndexInParent();
    int first = index;
    // Stops at the control itself if it carries WS_GROUP, or at the first child if no mark comes
    // before it.
    while (first > 0 && !(siblings[size_t(first)]->style & WS_GROUP))
        --first;
    // Starts one past the control, so that its own WS_GROUP mark does not end the group at once.
    int last = index + 1;
    while (last < int(siblings.size()) && !(siblings[size_t(last)]->style & WS_GROUP))
        ++last;
    return {first, last};
}

// Tab enters a group of radio buttons at its checked one (the arrow keys move
// on from there); a group with none checked keeps the template's tab stops.
void FollowCheckedRadio(const WndImpl* radio) {
    // A button that is not in its parent's list has no group to look through.
    if (!radio->parent || radio->IndexInParent() < 0)
        return;
    const auto [first, last] = GroupOf(radio);
    const auto& siblings = radio->parent->children;
    std::vector<ButtonImpl*> radios;
    const ButtonImpl* checked = nullptr;
    for (int i = first; i < last; ++i)
        if (auto* b = dynamic_cast<ButtonImpl*>(siblings[size_t(i)]); b && b->IsRadio()) {
            radios.push_back(b);
            // The first checked button counts. Two can be checked for a moment while NextState
            // moves the mark, and the calls that follow settle it.
            if (!checked && b->Check() == BST_CHECKED)
                checked = b;
        }
    for (ButtonImpl* b : radios) {
        // With B checked among A, B and C, only B gets StrongFocus and so takes Tab; A and C keep
        // ClickFocus, which still lets the mouse and MoveInGroup focus them. With none checked
        // each button goes by its own WS_TABSTOP.
        const bool stop = checked ? b == checked : (b->style & WS_TABSTOP) != 0;
        b->button->setFocusPolicy(stop ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

} // namespace

// The style cannot tell a menu button, since KindStyle gives it the same bits as a push button;
// the kind is kept here for the click handler and the accessible role.
ButtonImpl::ButtonImpl(Ctl k, WndImpl* p, int i, DWORD s) : WndImpl(Kind::Button, p, i, s, 0) {
    isMenuButton = k == Ctl::MenuButton;
}

// Picks the widget by the BS_ type in the style. Check boxes and radio buttons are wrapped in
// ButtonWidget so that NextState rules their clicks; whatever is left becomes a plain push button,
// whose check value lives in the check field.
void ButtonImpl::Build(QWidget* parentWidget, const QString& value) {
    const DWORD type = Type();
    if (type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE || type == BS_AUTO3STATE) {
        auto* box = new ButtonWidget<QCheckBox>(parentWidget, this);
        box->setTristate(type == BS_3STATE || type == BS_AUTO3STATE);
        button = box;
    } else if (IsRadio()) {
        auto* radio = new ButtonWidget<QRadioButton>(parentWidget, this);
        // Groups follow the dialog's WS_GROUP marks, and a group may have
        // nothing checked.
        radio->setAutoExclusive(false);
        button = radio;
    } else {
        auto* push = new QPushButton(parentWidget);
        // Return is the dialog's business, never the focused button's.
        push->setAutoDefault(false);
        push->setDefault(false);
        button = push;
    }
    text = value;
    button->setText(value);
    Init(button);
    QObject::connect(button, &QAbstractButton::clicked, this, [this] {
        // The menu below runs its own loop, and what happens meanwhile may destroy this button.
        // The guard turns null then, and BN_CLICKED is not sent from a dead object.
        QPointer<QObject> guard(this);
        if (isMenuButton) {
            if (auto* menuButton = dynamic_cast<CMenuButton*>(object)) {
                // Reset first, so that a button without a menu reports 0 and not the choice of an
                // earlier click. With TPM_RETURNCMD the chosen command comes back as the result,
                // and the BN_CLICKED handler reads it from m_nMenuResult.
                menuButton->m_nMenuResult = 0;
                if (menuButton->m_hMenu) {
                    // The lower left corner of the button in screen coordinates, where the menu
                    // opens.
                    const QPoint below = widget->mapToGlobal(QPoint(0, widget->height()));
                    menuButton->m_nMenuResult = int(Platform::TrackPopupMenu(
                        menuButton->m_hMenu, TPM_RETURNCMD | TPM_NONOTIFY, below.x(), below.y(), hwnd));
                }
            }
        }
        if (guard)
            Command(BN_CLICKED);
    });
}

int ButtonImpl::Check() const {
    if (auto* box = qobject_cast<QCheckBox*>(button)) {
        switch (box->checkState()) {
        case Qt::Checked:
            return BST_CHECKED;
        case Qt::PartiallyChecked:
            return BST_INDETERMINATE;
        default:
            return BST_UNCHECKED;
        }
    }
    if (qobject_cast<QRadioButton*>(button))
        return button->isChecked() ? BST_CHECKED : BST_UNCHECKED;
    // A push button has no checked state in the toolkit; this is the value the last BM_SETCHECK
    // stored.
    return check;
}

void ButtonImpl::SetCheck(int value) {
    if (auto* box = qobject_cast<QCheckBox*>(button)) {
        box->setCheckState(value == BST_CHECKED         ? Qt::Checked
                           : value == BST_INDETERMINATE ? Qt::PartiallyChecked
                                                        : Qt::Unchecked);
    } else if (qobject_cast<QRadioButton*>(button)) {
        // Sets this one radio button and leaves its neighbours as they are, so a sender of
        // BM_SETCHECK has to clear the others itself. The tab stops of the group are worked out
        // again, because the checked button is where Tab enters.
        button->setChecked(value == BST_CHECKED);
        FollowCheckedRadio(this);
    } else {
        check = value;
    }
}

// Runs for each click on a check box or radio button, through ButtonWidget. Types without "AUTO"
// change nothing here: their state moves when the owner answers BN_CLICKED with BM_SETCHECK.
void ButtonImpl::NextState() {
    switch (Type()) {
    case BS_AUTOCHECKBOX:
        SetCheck(Check() == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
        break;
    case BS_AUTO3STATE:
        // The round is unchecked, checked, indeterminate and back to unchecked.
        SetCheck(Check() == BST_UNCHECKED ? BST_CHECKED
                 : Check() == BST_CHECKED ? BST_INDETERMINATE
                                          : BST_UNCHECKED);
        break;
    case BS_AUTORADIOBUTTON:
        // Checks this button first and then clears the rest of its group. Each of these steps
        // renews the tab stops, and after the last one this button alone is checked.
        SetCheck(BST_CHECKED);
        CheckRadioInGroup(this);
        break;
    default:
        break; // the owner decides
    }
}

// Two names can hang on this text: the button's own, which falls back to its tip or label when the
// text has no words, and that of the field after a check box or radio button.
void ButtonImpl::SetText(const QString& value) {
    text = value;
    button->setText(value);
    UpdateAccessibleName(this);
    LabelTextChanged(this);
}

LRESULT ButtonImpl::DefProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_KEYDOWN:
        // The arrow keys move through the button's dialog group (the
        // toolkit's own would go through every button of the window).
        if (wParam == VK_UP || wParam == VK_DOWN || wParam == VK_LEFT || wParam == VK_RIGHT) {
            // The result is not used: an arrow key ends here even when the group has no other
            // control to go to, so the toolkit does not move the focus by its own order.
            MoveInGroup(wParam == VK_UP || wParam == VK_LEFT);
            return 0;
        }
        return WndImpl::DefProc(message, wParam, lParam);
    case BM_GETCHECK:
        return Check();
    case BM_SETCHECK:
        SetCheck(int(wParam));
        return 0;
    case BM_CLICK:
        // As the mouse does: the button takes the focus before it reports its
        // click, so the field being left is corrected first.
        if (button->isEnabled() && button->isVisible() && (button->focusPolicy() & Qt::ClickFocus))
            button->setFocus(Qt::MouseFocusReason);
        // click() does nothing on a disabled button. Otherwise it takes the same way as the mouse,
        // through NextState and the clicked signal, so a click sent by code changes the state and
        // sends BN_CLICKED too.
        button->click();
        return 0;
    case BM_SETSTYLE:
        // Only the type bits are replaced. WS_GROUP and WS_TABSTOP share the same word and are
        // read by GroupOf and FollowCheckedRadio, so they have to survive.
        style = (style & ~BS_TYPEMASK) | (DWORD(wParam) & BS_TYPEMASK);
        return 0;
    default:
        return WndImpl::DefProc(message, wParam, lParam);
    }
}

// Clears every other radio button of the dialog group; check boxes and push buttons among them are
// passed over. Setting the state this way emits no clicked signal, so the owner gets no BN_CLICKED
// for the buttons that were cleared.
void CheckRadioInGroup(WndImpl* radio) {
    if (!radio->parent)
        return;
    const auto [first, last] = GroupOf(radio);
    const auto& siblings = radio->parent->children;
    for (int i = first; i < last; ++i) {
        auto* other = dynamic_cast<ButtonImpl*>(siblings[size_t(i)]);
        if (other && other != radio && other->IsRadio())
            other->SetCheck(BST_UNCHECKED);
    }
}

// Moves the focus to the next control of the group that can take it, whatever its kind, and wraps
// at both ends. Returns false when there is none.
bool ButtonImpl::MoveInGroup(bool backwards) {
    if (!parent)
        return false;
    const auto [first, last] = GroupOf(this);
    const int count = last - first;
    int i = IndexInParent();
    // Runs one step fewer than the group has members, so the search ends before it comes back to
    // this button; a group of one does not loop at all.
    for (int step = 1; step < count; ++step) {
        // In a group [1, 4), going forward from 3 gives 1, since 3 + 1 is the end, and going
        // backwards from 1 gives 3.
        i = backwards ? (i == first ? last - 1 : i - 1) : (i + 1 == last ? first : i + 1);
        WndImpl* next = parent->children[size_t(i)];
        QWidget* focus = next->FocusWidget();
        if (next->destroyed || !next->ownEnabled || !next->IsVisibleSelf() || !focus ||
            focus->focusPolicy() == Qt::NoFocus)
            continue;
        // The focus moves before the click below, so the control being left has lost it by the
        // time the new choice is reported.
        focus->setFocus(Qt::OtherFocusReason);
        // An automatic radio button reached by the arrows is chosen.
        if (auto* b = dynamic_cast<ButtonImpl*>(next);
            b && b->Type() == BS_AUTORADIOBUTTON && b->Check() != BST_CHECKED)
            b->button->click();
        return true;
    }
    return false;
}

// ---- edit

namespace {

// The text limit of a line edit holds for what the user types, pastes or
// drops (and, in an edit, for replacements by code); a text set as a whole,
// or an item a combo box shows, is kept whole. What would pass the limit is
// cut from the end of what was put in.
class LimitValidator : public QValidator {
public:
    // The state belongs to the edit or combo box implementation and is only pointed to, so a new
    // limit holds from the next change on without a new validator.
    LimitValidator(QObject* parent, const LineLimit* state) : QValidator(parent), m_state(state) {}
    // Shortens the text in place and calls it acceptable, where refusing it would make the line
    // edit drop the whole input. Cuts() is asked each time because the same validator also sees
    // texts set by code.
    State validate(QString& input, int& pos) const override {
        const UINT limit = m_state->limit;
        if (!m_state->Cuts() || UINT(input.size()) <= limit)
            return Acceptable;
        // The new text ends at the cursor, so the cut is made just before it. With a limit of 5,
        // "XY" put into "abcde" after "ab" gives "abXYcde" with the cursor at 4: the excess is 2,
        // "XY" goes, and the cursor returns to 2.
        const int excess = int(UINT(input.size()) - limit);
        const int cut = std::min(excess, pos);
        input.remove(pos - cut, cut);
        pos -= cut;
        // Reached when fewer characters stand before the cursor than must go. With a limit of 3,
        // "abcdef" and the cursor at 1, only "a" can be cut there; "bcdef" is then shortened to
        // "bcd".
        if (UINT(input.size()) > limit)
            input.truncate(int(limit));
        return Acceptable;
    }

private:
    const LineLimit* m_state;
};

// A line edit that knows when the user puts text in, and what: the text is
// announced before it goes in (so that EN_MAXTEXT comes before the change).
class LimitedLineEdit : public QLineEdit {
public:
    LimitedLineEdit(QWidget* parent, LineLimit* state, std::function<void(const QString&)> announce)
        : QLineEdit(parent), m_state(state), m_announce(std::move(announce)) {
        // No length of the toolkit's own: the limit is ours.
        setMaxLength(std::numeric_limits<int>::max());
        // The edit owns its validator as its parent. The state both point to is a member of the
        // control's implementation and has to live as long as the widget.
        setValidator(new LimitValidator(this, state));
    }

    // Paste for the ways that pass no key event: WM_PASTE and the context menu. The text is
    // announced before the Input scope opens and the paste changes anything.
    void PasteAsInput() {
        Announce(QGuiApplication::clipboard()->text());
        Input scope(m_state);
        paste();
    }

protected:
    // Only a paste is announced here. Typed characters are measured one by one in the WM_CHAR case
    // of the control's DefProc.
    void keyPressEvent(QKeyEvent* e) override {
        if (e->matches(QKeySequence::Paste))
            Announce(QGuiApplication::clipboard()->text());
        Input scope(m_state);
        QLineEdit::keyPressEvent(e);
    }
    void inputMethodEvent(QInputMethodEvent* e) override {
        // Only the committed text counts; while the user is still composing, the commit string is
        // empty and Announce passes it over.
        Announce(e->commitString());
        Input scope(m_state);
        QLineEdit::inputMethodEvent(e);
    }
    void dropEvent(QDropEvent* e) override {
        if (e->mimeData() && e->mimeData()->hasText())
            Announce(e->mimeData()->text());
        Input scope(m_state);
        QLineEdit::dropEvent(e);
    }
    void contextMenuEvent(QContextMenuEvent* e) override {
        // The toolkit's menu, whose Paste is input like Ctrl+V.
        QMenu* menu = createStandardContextMenu();
        // popup() returns at once while the menu is still open, so the menu has to delete itself
        // when it closes.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        const QString keys = QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
        // Finds Paste by the shortcut shown after the tab in its text, such as "Paste", a tab and
        // "Ctrl+V", which does not depend on the language of the word. Where the platform names no
        // shortcut, the menu stays as the toolkit made it.
        for (QAction* action : menu->actions()) {
            if (keys.isEmpty() || !action->text().endsWith(QLatin1Char('\t') + keys))
                continue;
            // The toolkit's own connection has to go first, or one choice of Paste would put the
            // text in twice.
            disconnect(action, &QAction::triggered, this, nullptr);
            connect(action, &QAction::triggered, this, [this] { PasteAsInput(); });
        }
        menu->popup(e->globalPos());
    }

private:
    // Marks the time in which changes come from the user. It counts instead of setting a flag, so
    // scopes may nest, and the destructor lowers the count on every way out.
    struct Input {
        explicit Input(LineLimit* s) : state(s) { ++state->input; }
        ~Input() { --state->input; }
        LineLimit* state;
    };
    // Nothing is announced for a read-only field, for an empty text, or where no listener was
    // given, as in a combo box.
    void Announce(const QString& value) {
        if (!isReadOnly() && !value.isEmpty() && m_announce)
            m_announce(value);
    }
    LineLimit* m_state;
    std::function<void(const QString&)> m_announce;
};

// A multi-line edit whose pasted and dropped texts keep to the limit.
class MultiLineEdit : public QPlainTextEdit {
public:
    MultiLineEdit(QWidget* parent, EditImpl* owner) : QPlainTextEdit(parent), m_owner(owner) {}

protected:
    // Paste and drop both arrive here in the toolkit's multi-line edit. Data without text is left
    // to the toolkit; text goes in plain and cut to the room left.
    void insertFromMimeData(const QMimeData* source) override {
        if (!source || !source->hasText())
            return QPlainTextEdit::insertFromMimeData(source);
        m_owner->BeforeInsert(source->text());
        // Measured after the announcement, because the EN_MAXTEXT handler may have changed the
        // text or the limit. If nothing fits, nothing is inserted and the selection stays.
        const QString fitting = m_owner->Fit(source->text());
        if (!fitting.isEmpty())
            insertPlainText(fitting);
    }

private:
    EditImpl* m_owner;
};

} // namespace

EditImpl::EditImpl(WndImpl* p, int i, DWORD s) : WndImpl(Kind::Edit, p, i, s, 0) {}

// Returns the longest beginning of the text that the limit still allows, counting the selected
// text as room because the insertion replaces it. Used to cut texts and, with a single character,
// to ask whether there is any room.
QString EditImpl::Fit(const QString& inserted) const {
    // Lines count with their CR LF, as the text is read back.
    const auto length = [this](const QString& value) {
        return qsizetype(value.size()) + (multi ? value.count(QChar(u'\n')) : 0);
    };
    qsizetype selected = 0;
    // The toolkit's text cursor gives line ends in a selection as paragraph separators; they are
    // turned into line feeds so that each counts as two, as it does in Text().
    if (line)
        selected = line->selectedText().size();
    else
        selected =
            length(multi->textCursor().selectedText().replace(QChar::ParagraphSeparator, QChar(u'\n')));
    // With a limit of 10 and the lines "ab" and "cd", Text() has 6 characters; if "cd" is
    // selected, the room is 10 - (6 - 2) = 6. It falls below zero when code has set a text longer
    // than the limit.
    const qsizetype room = qsizetype(limits.limit) - (qsizetype(Text().size()) - selected);
    if (room <= 0)
        return QString();
    if (length(inserted) <= room)
        return inserted;
    QString fitting;
    qsizetype used = 0;
    // With room for 6, "x", "y" and "z" on three lines need 7: x, a line end, y and another line
    // end use 1 + 2 + 1 + 2 = 6, and z is left out. A line end goes in whole or not at all.
    for (QChar c : inserted) {
        const qsizetype size = multi && c == u'\n' ? 2 : 1;
        if (used + size > room)
            break;
        fitting += c;
        used += size;
    }
    return fitting;
}

// Makes either multi or line and leaves the other null; the rest of the class tells the two sorts
// of edit apart by these pointers. In both branches the text goes in before the change signal is
// connected, so the first text sends no EN_CHANGE.
void EditImpl::Build(QWidget* parentWidget, const QString& value) {
    if (style & ES_MULTILINE) {
        multi = new MultiLineEdit(parentWidget, this);
        multi->setLineWrapMode(style & (ES_AUTOHSCROLL | WS_HSCROLL) ? QPlainTextEdit::NoWrap
                                                                     : QPlainTextEdit::WidgetWidth);
        multi->setVerticalScrollBarPolicy(style & WS_VSCROLL ? Qt::ScrollBarAsNeeded
                                                             : Qt::ScrollBarAlwaysOff);
        multi->setHorizontalScrollBarPolicy(style & WS_HSCROLL ? Qt::ScrollBarAsNeeded
                                                               : Qt::ScrollBarAlwaysOff);
        multi->setReadOnly(style & ES_READONLY);
        // The toolkit keeps a bare line feed between lines; Text() puts the CR back when the text
        // is read.
        multi->setPlainText(QString(value).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        multi->setTabChangesFocus(true);
        Init(multi);
        // In a scrolling widget the mouse events go to the viewport, not to the widget itself, so
        // the viewport is watched as well.
        Watch(multi->viewport());
        QObject::connect(multi, &QPlainTextEdit::textChanged, this, [this] { Command(EN_CHANGE); });
    } else {
        line =
            new LimitedLineEdit(parentWidget, &limits, [this](const QString& value) { BeforeInsert(value); });
        line->setFrame(style & WS_BORDER || !(style & ES_READONLY) || true);
        if (style & ES_PASSWORD)
            line->setEchoMode(QLineEdit::Password);
        line->setReadOnly(style & ES_READONLY);
        line->setAlignment(style & ES_RIGHT    ? Qt::AlignRight | Qt::AlignVCenter
                           : style & ES_CENTER ? Qt::AlignHCenter | Qt::AlignVCenter
                                               : Qt::AlignLeft | Qt::AlignVCenter);
        // Tells the validator that code is setting a whole text. SetText and SetInputMask raise
        // the same count, and each has to lower it right after its change, or later typing would
        // be taken for code as well.
        ++limits.settingText;
        line->setText(value);
        --limits.settingText;
        Init(line);
        QObject::connect(line, &QLineEdit::textChanged, this, [this] { Command(EN_CHANGE); });
    }
}

QString EditImpl::Text() const {
    // A masked edit reads as it is shown, with the blanks of its unfilled places.
    if (line)
        return line->inputMask().isEmpty() ? line->text() : line->displayText();
    // The multi-line edit holds its lines with CR LF.
    return multi->toPlainText().replace(QChar(u'\n'), QStringLiteral("\r\n"));
}

void EditImpl::SetText(const QString& value) {
    // A text set by code notifies EN_CHANGE as typing does, also when it
    // equals the old one.
    if (line) {
        // Compared before the text is set. The line edit emits textChanged only for a real change,
        // so for an equal text EN_CHANGE is sent by hand below.
        const bool same = line->text() == value;
        ++limits.settingText;
        line->setText(value);
        --limits.settingText;
        line->setModified(false);
        // A masked edit goes on at its first place not filled.
        if (!line->inputMask().isEmpty()) {
            const QString shown = line->displayText();
            // With "_" as the blank, a field showing "12_.___" gets its cursor at 2. When no blank
            // is left, the cursor goes to the end.
            const qsizetype blank = shown.indexOf(maskBlank);
            line->setCursorPosition(int(blank < 0 ? shown.size() : blank));
        }
        if (same)
            Command(EN_CHANGE);
    } else {
        QString plain = value;
        plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        multi->setPlainText(plain);
    }
}

// Has no effect on a multi-line edit. For "000;_" the last character but one is the semicolon, so
// the blank is "_"; a mask without that ending uses a space. SetText looks for this blank to place
// the cursor.
void EditImpl::SetInputMask(const QString& mask) {
    if (!line)
        return;
    // "<mask>;<blank>"
    maskBlank = mask.size() >= 2 && mask[mask.size() - 2] == u';' ? mask.back() : QChar(u' ');
    ++limits.settingText;
    line->setInputMask(mask);
    --limits.settingText;
}

bool EditImpl::IsReadOnly() const {
    return line ? line->isReadOnly() : multi->isReadOnly();
}

// Sends EN_MAXTEXT when at least one character would be lost, and has to be called before the
// insertion, while Fit still measures the old text and selection.
void EditImpl::BeforeInsert(const QString& value) {
    if (!value.isEmpty() && Fit(value).size() < value.size())
        Command(EN_MAXTEXT);
}

// Puts text in place of the selection on behalf of code: EM_REPLACESEL and sent characters come
// through here. The multi-line edit has no validator, so its text is cut by Fit beforehand.
void EditImpl::Insert(const QString& value) {
    BeforeInsert(value);
    if (line) {
        line->insert(value); // the validator cuts it
        line->setModified(true);
    } else {
        multi->insertPlainText(Fit(value));
    }
}

// Returns true when it has inserted the character itself in the case the style asks for, such as
// "A" for a typed "a" with ES_UPPERCASE. On false nothing was inserted and the character still has
// to go in as it is.
bool EditImpl::ReplaceTypedChar(UINT ch) {
    if (ch < 0x20)
        return false;
    QChar c{char16_t(ch)};
    if (style & ES_UPPERCASE)
        c = c.toUpper();
    else if (style & ES_LOWERCASE)
        c = c.toLower();
    else
        return false;
    Insert(QString(c));
    return true;
}

LRESULT EditImpl::DefProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CHAR: {
        const UINT ch = UINT(wParam);
        // Codes below 0x20 pass this test, so that Backspace and other control characters still
        // work in a digits-only field.
        if (ch >= 0x20 && (style & ES_NUMBER) && !(ch >= '0' && ch <= '9'))
            return 0; // dropped: the field takes digits only
        // A full field still takes a character while something is selected, since Fit counts the
        // selection as room.
        if (ch >= 0x20 && Fit(QString(QChar(char16_t(ch)))).isEmpty()) {
            if (!IsReadOnly())
                Command(EN_MAXTEXT);
            return 0; // no room: the character is dropped
        }
        if (!inKeyEvent) {
            // A character sent by code is inserted here; a typed one by the
            // toolkit once the message returns.
            if (ch >= 0x20 && !ReplaceTypedChar(ch))
                Insert(QString(QChar(char16_t(ch))));
            return 0;
        }
        return WndImpl::DefProc(message, wParam, lParam);
    }
    // A wParam of zero does not forbid all input; it stores 0x7FFFFFFE as the limit.
    case EM_LIMITTEXT:
        // The text already there stays, also when it is longer.
        limits.limit = wParam ? UINT(wParam) : 0x7FFFFFFE;
        return 0;
    case EM_GETLIMITTEXT:
        return LRESULT(limits.limit);
    case EM_SETSEL: {
        const int start = int(wParam);
        const int end = int(lParam);
        const int size = int(Text().size());
        if (line) {
            if (start < 0) {
                line->deselect();
            } else {
                // An end that is negative or past the text means the end of the text. With 5
                // characters, 0 and -1 select all of them, and 2 and 100 select the last three.
                const int e = end < 0 || end > size ? size : end;
                const int s = std::min(start, size);
                line->setSelection(s, e - s);
            }
        } else {
            QTextCursor cursor = multi->textCursor();
            if (start < 0) {
                cursor.clearSelection();
            } else {
                const int plainSize = int(multi->toPlainText().size());
                cursor.setPosition(std::min(start, plainSize));
                // The first call set the anchor; KeepAnchor stretches the selection from there,
                // with the caret at its end.
                cursor.setPosition(end < 0 || end > plainSize ? plainSize : end, QTextCursor::KeepAnchor);
            }
            // textCursor() hands out a copy, so moving it changes nothing on screen until it is
            // set back.
            multi->setTextCursor(cursor);
        }
        return 0;
    }
    case EM_GETSEL: {
        int start = 0;
        int end = 0;
        if (line) {
            // Without a selection selectionStart() answers -1, so the cursor position stands for
            // both ends.
            start = line->hasSelectedText() ? line->selectionStart() : line->cursorPosition();
            end = line->hasSelectedText() ? line->selectionEnd() : start;
        } else {
            const QTextCursor cursor = multi->textCursor();
            start = cursor.selectionStart();
            end = cursor.selectionEnd();
        }
        if (wParam)
            *reinterpret_cast<DWORD*>(wParam) = DWORD(start);
        if (lParam)
            *reinterpret_cast<DWORD*>(lParam) = DWORD(end);
        // The packed result has 16 bits for each end. A caller with longer texts has to pass the
        // pointers, which receive the whole values.
        return MAKELPARAM(WORD(start), WORD(end));
    }
    case EM_REPLACESEL:
        Insert(FromCp932(reinterpret_cast<const char*>(lParam)));
        return 0;
    case EM_SETREADONLY:
        if (line)
            line->setReadOnly(wParam != 0);
        else
            multi->setReadOnly(wParam != 0);
        style = wParam ? style | ES_READONLY : style & ~ES_READONLY;
        return TRUE;
    case EM_GETLINECOUNT:
        return line ? 1 : multi->document()->blockCount();
    case EM_GETMODIFY:
        return line ? line->isModified() : multi->document()->isModified();
    case EM_SETMODIFY:
        if (line)
            line->setModified(wParam != 0);
        else
            multi->document()->setModified(wParam != 0);
        return 0;
    case EM_LINESCROLL:
        if (multi)
            multi->verticalScrollBar()->setValue(multi->verticalScrollBar()->value() + int(lParam));
        return TRUE;
    case EM_LINEINDEX: {
        if (line)
            return 0;
        // A negative line number asks for the line that holds the caret.
        const int lineNo = int(wParam) < 0 ? multi->textCursor().blockNumber() : int(wParam);
        const QTextBlock block = multi->document()->findBlockByNumber(lineNo);
        // Offsets count the CR LF of the lines before.
        return block.isValid() ? block.position() + lineNo : -1;
    }
    case EM_LINELENGTH: {
        if (line)
            return line->text().size();
        // The index counts a CR LF between lines.
        const int index = int(wParam) < 0 ? int(DefProc(EM_LINEINDEX, WPARAM(-1), 0)) : int(wParam);
        int start = 0;
        // A block's length includes its line end, hence the -1. For "ab" and "cd" and index 4, the
        // first line reaches to 2, the next starts at 0 + 2 + 2 = 4, and its length 2 is returned.
        // An index past the text gives the last line's length.
        for (QTextBlock b = multi->document()->begin(); b.isValid(); b = b.next()) {
            const int length = b.length() - 1;
            if (index <= start + length || !b.next().isValid())
                return length;
            start += length + 2;
        }
        return 0;
    }
    case WM_KEYDOWN:
        // Return arrives as a control character, which the WM_CHAR test lets through, so its room
        // is checked here. A line end needs two characters: with a limit of 10 and 9 used it does
        // not fit.
        if (inKeyEvent && multi && wParam == VK_RETURN && !IsReadOnly() &&
            Fit(QStringLiteral("\n")).isEmpty()) {
            Command(EN_MAXTEXT);
            return 0; // no room for a line end
        }
        if (!inKeyEvent && multi) {
            // Keys sent by code move the caret as typed ones do.
            QTextCursor cursor = multi->textCursor();
            switch (wParam) {
            case VK_DOWN:
                cursor.movePosition(QTextCursor::Down);
                break;
            case VK_UP:
                cursor.movePosition(QTextCursor::Up);
                break;
            case VK_LEFT:
                cursor.movePosition(QTextCursor::Left);
                break;
            case VK_RIGHT:
                cursor.movePosition(QTextCursor::Right);
                break;
            case VK_HOME:
                cursor.movePosition(QTextCursor::StartOfLine);
                break;
            case VK_END:
                cursor.movePosition(QTextCursor::EndOfLine);
                break;
            // Other keys sent by code leave the caret where it is, and the message still ends
            // here.
            default:
                break;
            }
            multi->setTextCursor(cursor);
            return 0;
        }
        return WndImpl::DefProc(message, wParam, lParam);
    case EM_SCROLLCARET:
        if (multi)
            multi->ensureCursorVisible();
        return TRUE;
    case 0x0300: // WM_CUT
        line ? line->cut() : multi->cut();
        return 0;
    case 0x0301: // WM_COPY
        line ? line->copy() : multi->copy();
        return 0;
    case 0x0302: // WM_PASTE
        // Both ways keep to the limit: PasteAsInput announces the text and marks it as input, and
        // the multi-line paste comes back through insertFromMimeData. The cast holds because Build
        // makes no other kind of line edit.
        if (line)
            static_cast<LimitedLineEdit*>(line)->PasteAsInput();
        else
            multi->paste();
        return 0;
    case 0x0303: // WM_CLEAR
        if (line)
            line->del();
        else
            multi->textCursor().removeSelectedText();
        return 0;
    default:
        return WndImpl::DefProc(message, wParam, lParam);
    }
}

// ---- combo box

namespace {

class ComboWidget : public QComboBox {
public:
    ComboWidget(QWidget* parent, ComboImpl* owner) : QComboBox(parent), m_owner(owner) {}
    // The owner hears CBN_DROPDOWN before the list is measured and opened, so items it adds in its
    // handler are counted in the width and shown.
    void showPopup() override {
        m_owner->Command(CBN_DROPDOWN);
        view()->setMinimumWidth(DroppedWidth());
        QComboBox::showPopup();
    }
    // The list is at least as wide as the box and as its longest item: a box
    // laid out narrower than its texts still shows every choice whole.
    int DroppedWidth() const {
        QAbstractItemView* list = view();
        const QFontMetrics metrics(list->font());
        int longest = 0;
        for (int i = 0; i < count(); ++i)
            longest = std::max(longest, metrics.horizontalAdvance(itemText(i)));
        // The scroll bar takes width only when there are more items than the list shows at once,
        // which Build sets to 20: 25 items need it, 20 do not.
        const int margins = 2 * list->frameWidth() + 4 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin) +
                            (count() > maxVisibleItems() ? list->verticalScrollBar()->sizeHint().width() : 0);
        return std::max(width(), longest + margins);
    }
    void hidePopup() override {
        QComboBox::hidePopup();
        m_owner->Command(CBN_CLOSEUP);
    }

private:
    ComboImpl* m_owner;
};

int CompareNoCase(const QString& a, const QString& b) {
    return QString::compare(a, b, Qt::CaseInsensitive);
}

} // namespace

ComboImpl::ComboImpl(WndImpl* p, int i, DWORD s) : WndImpl(Kind::ComboBox, p, i, s, 0) {}

// An editable box gets the same limited line edit as an edit control. Its own edit is watched too,
// because it, not the box, receives the keys.
void ComboImpl::Build(QWidget* parentWidget) {
    combo = new ComboWidget(parentWidget, this);
    if (Editable()) {
        combo->setEditable(true);
        // The edit part keeps the limit as an edit does; a cut tells nobody
        // (the box passes no EN_MAXTEXT on).
        combo->setLineEdit(new LimitedLineEdit(combo, &limits, nullptr));
        // Return must not add the typed text to the list, and with no completer the text stays as
        // the user typed it.
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->setCompleter(nullptr);
    }
    combo->setMaxVisibleItems(20);
    Init(combo);
    if (QLineEdit* edit = combo->lineEdit()) {
        Watch(edit);
        // textEdited comes from the user's typing, not from setText. Typed text belongs to no
        // item, so the selection is dropped before the two notifications, and a handler asking
        // CB_GETCURSEL sees -1.
        QObject::connect(edit, &QLineEdit::textEdited, this, [this] {
            curSel = -1;
            Command(CBN_EDITUPDATE);
            Command(CBN_EDITCHANGE);
        });
    }
    // Only the user's choice notifies.
    QObject::connect(combo, QOverload<int>::of(&QComboBox::activated), this, [this](int index) {
        // Stored before the notification, because the handler usually asks for the selection at
        // once.
        curSel = index;
        Command(CBN_SELCHANGE);
    });
}

// Looks through all items once, beginning after startAfter and going round past the end. With 4
// items and startAfter 1 the order is 2, 3, 0, 1; a negative or too large value starts at item 0.
// Case is ignored, for whole texts as for beginnings.
int ComboImpl::Find(int startAfter, const QString& value, bool exact) const {
    const int count = combo->count();
    if (count == 0)
        return CB_ERR;
    const int start = startAfter < 0 || startAfter >= count ? 0 : startAfter + 1;
    for (int n = 0; n < count; ++n) {
        const int i = (start + n) % count;
        const QString item = combo->itemText(i);
        if (exact ? CompareNoCase(item, value) == 0 : item.startsWith(value, Qt::CaseInsensitive))
            return i;
    }
    return CB_ERR;
}

// Brings the widget back to curSel after the list has changed. The caller has to read the typed
// text before its change, because taking the selection away empties the edit part, and it is then
// put back from there.
void ComboImpl::ShowSelection(const QString& typed) {
    // The toolkit selects on its own when items come and go; the selection is
    // ours, and an editable box keeps the text typed into it.
    if (combo->currentIndex() == curSel)
        return;
    combo->setCurrentIndex(curSel);
    if (curSel < 0 && Editable())
        combo->setEditText(typed);
}

// With item 2 selected, inserting at 1 moves the selection to 3, while inserting at 3 leaves it at
// 2. The toolkit picks the first item put into an empty box; ShowSelection undoes that while
// curSel is -1.
void ComboImpl::InsertKeepingSelection(int index, const QString& value) {
    const QString typed = combo->currentText();
    combo->insertItem(index, value);
    if (curSel >= index)
        ++curSel;
    ShowSelection(typed);
}

// The room for typing in the edit part, with selected text counted as free. It is negative when
// code has set a text longer than the limit.
qsizetype ComboImpl::Room() const {
    const QLineEdit* edit = combo->lineEdit();
    if (!edit)
        return 0;
    return qsizetype(limits.limit) - (edit->text().size() - edit->selectedText().size());
}

void ComboImpl::Select(int index) {
    // Any index outside the list means no selection, and the edit part is then emptied as well.
    curSel = index >= 0 && index < combo->count() ? index : -1;
    combo->setCurrentIndex(curSel);
    if (curSel < 0 && combo->lineEdit())
        combo->lineEdit()->clear();
}

QString ComboImpl::Text() const {
    if (Editable())
        return combo->currentText();
    return curSel >= 0 ? combo->itemText(curSel) : QString();
}

void ComboImpl::SetText(const QString& value) {
    if (Editable()) {
        combo->setEditText(value);
        return;
    }
    // A box that takes no typing cannot show a text of its own, so the text picks the item equal
    // to it, ignoring case. If there is none, the selection stays.
    const int i = Find(-1, value, true);
    if (i >= 0)
        Select(i);
}

LRESULT ComboImpl::DefProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Decoded only by the messages that ask for it: for the others lParam is a number or an output
    // buffer, not a string to read.
    const auto textArg = [&] { return FromCp932(reinterpret_cast<const char*>(lParam)); };
    switch (message) {
    case CB_ADDSTRING: {
        const QString value = textArg();
        int index = combo->count();
        // Goes past items that are smaller or equal, so equal texts keep the order in which they
        // were added: "B" added to "a" and "c" gets index 1. CB_INSERTSTRING does not sort, and
        // items it misplaces can shift where later ones land.
        if (style & CBS_SORT) {
            index = 0;
            while (index < combo->count() && CompareNoCase(combo->itemText(index), value) <= 0)
                ++index;
        }
        InsertKeepingSelection(index, value);
        return index;
    }
    case CB_INSERTSTRING: {
        int index = int(wParam);
        if (index < 0 || index > combo->count())
            index = combo->count();
        InsertKeepingSelection(index, textArg());
        return index;
    }
    case CB_DELETESTRING: {
        const int index = int(wParam);
        if (index < 0 || index >= combo->count())
            return CB_ERR;
        const QString typed = combo->currentText();
        combo->removeItem(index);
        // With item 3 selected, deleting item 1 makes it item 2; deleting item 3 itself leaves
        // nothing selected. The answer is the number of items left.
        if (curSel == index)
            curSel = -1;
        else if (curSel > index)
            --curSel;
        ShowSelection(typed);
        return combo->count();
    }
    case CB_RESETCONTENT:
        combo->clear();
        curSel = -1;
        return 0;
    case CB_GETCOUNT:
        return combo->count();
    case CB_GETCURSEL:
        return curSel;
    case CB_SETCURSEL:
        Select(int(wParam));
        return curSel >= 0 ? curSel : CB_ERR;
    case CB_GETITEMDATA: {
        const int index = int(wParam);
        if (index < 0 || index >= combo->count())
            return CB_ERR;
        // An item that was given no data reads as 0.
        return LRESULT(combo->itemData(index).toULongLong());
    }
    case CB_SETITEMDATA: {
        const int index = int(wParam);
        if (index < 0 || index >= combo->count())
            return CB_ERR;
        combo->setItemData(index, QVariant::fromValue<qulonglong>(qulonglong(lParam)));
        return 0;
    }
    case CB_GETLBTEXT: {
        const int index = int(wParam);
        if (index < 0 || index >= combo->count())
            return CB_ERR;
        const std::string t = ToCp932(combo->itemText(index));
        // The buffer must hold the text in code page 932 and a closing zero. The length returned,
        // like that of CB_GETLBTEXTLEN, is in bytes without the zero, so a caller allocates one
        // more.
        if (char* out = reinterpret_cast<char*>(lParam)) {
            std::copy(t.begin(), t.end(), out);
            out[t.size()] = 0;
        }
        return LRESULT(t.size());
    }
    case CB_GETLBTEXTLEN: {
        const int index = int(wParam);
        if (index < 0 || index >= combo->count())
            return CB_ERR;
        return LRESULT(ToCp932(combo->itemText(index)).size());
    }
    case CB_FINDSTRING:
        return Find(int(wParam), textArg(), false);
    case CB_FINDSTRINGEXACT:
        return Find(int(wParam), textArg(), true);
    case CB_SELECTSTRING: {
        // When no item begins with the text, the selection stays as it was and the answer is
        // CB_ERR.
        const int i = Find(int(wParam), textArg(), false);
        if (i >= 0)
            Select(i);
        return i;
    }
    case CB_LIMITTEXT:
        // The text already there stays, also when it is longer.
        if (!Editable())
            return CB_ERR;
        // Capped before it is narrowed, since WPARAM may be wider than UINT and a huge value would
        // otherwise lose its upper bits.
        limits.limit = wParam ? UINT(std::min<WPARAM>(wParam, 0x7FFFFFFE)) : 0x7FFFFFFE;
        return TRUE;
    case WM_CHAR:
        if (Editable() && UINT(wParam) >= 0x20 && Room() < 1)
            return 0; // no room: the character is dropped
        return WndImpl::DefProc(message, wParam, lParam);
    case 0x0302: // WM_PASTE
        // A box that takes no typing has no line edit; the cast then gives null and the paste is
        // ignored.
        if (auto* edit = dynamic_cast<LimitedLineEdit*>(combo->lineEdit()))
            edit->PasteAsInput();
        return 0;
    case CB_GETDROPPEDSTATE:
        return combo->view() && combo->view()->isVisible();
    case CB_GETDROPPEDWIDTH:
        return static_cast<ComboWidget*>(combo)->DroppedWidth();
    case CB_SHOWDROPDOWN:
        if (wParam)
            combo->showPopup();
        else
            combo->hidePopup();
        return TRUE;
    default:
        return WndImpl::DefProc(message, wParam, lParam);
    }
}

// ---- list box

ListBoxImpl::ListBoxImpl(WndImpl* p, int i, DWORD s) : WndImpl(Kind::ListBox, p, i, s, 0) {}

void ListBoxImpl::Build(QWidget* parentWidget) {
    list = new QListWidget(parentWidget);
    // Extended selection is tested first, so it wins when a style carries both bits.
    list->setSelectionMode(style & LBS_EXTENDEDSEL   ? QAbstractItemView::ExtendedSelection
                           : style & LBS_MULTIPLESEL ? QAbstractItemView::MultiSelection
                                                     : QAbstractItemView::SingleSelection);
    Init(list);
    Watch(list->viewport());
    // The toolkit emits this signal for changes made by code too. DefProc keeps programmatic above
    // zero while it works, so that LBN_SELCHANGE is not sent for them.
    QObject::connect(list, &QListWidget::itemSelectionChanged, this, [this] {
        if (programmatic == 0)
            Command(LBN_SELCHANGE);
    });
    QObject::connect(list, &QListWidget::itemDoubleClicked, this, [this] { Command(LBN_DBLCLK); });
}

int ListBoxImpl::Find(int startAfter, const QString& value, bool exact) const {
    const int count = list->count();
    if (count == 0)
        return LB_ERR;
    const int start = startAfter < 0 || startAfter >= count ? 0 : startAfter + 1;
    for (int n = 0; n < count; ++n) {
        const int i = (start + n) % count;
        const QString item = list->item(i)->text();
        if (exact ? CompareNoCase(item, value) == 0 : item.startsWith(value, Qt::CaseInsensitive))
            return i;
    }
    return LB_ERR;
}

LRESULT ListBoxImpl::DefProc(UINT message, WPARAM wParam, LPARAM lParam) {
    const auto textArg = [&] { return FromCp932(reinterpret_cast<const char*>(lParam)); };
    // Read as an item index ahead of the switch for the messages that carry one in wParam.
    // LB_SETSEL has its index in lParam and checks it for itself.
    const int index = int(wParam);
    const bool valid = index >= 0 && index < list->count();
    // Lowered again by the destructor of done, whichever return ends the message. It is a count,
    // so one message handled inside another does not end the silence early.
    ++programmatic;
    struct Done {
        int& n;
        ~Done() { --n; }
    } done{programmatic};
    switch (message) {
    case LB_ADDSTRING: {
        const QString value = textArg();
        int at = list->count();
        if (style & LBS_SORT) {
            at = 0;
            while (at < list->count() && CompareNoCase(list->item(at)->text(), value) <= 0)
                ++at;
        }
        list->insertItem(at, value);
        return at;
    }
    case LB_INSERTSTRING: {
        const int at = index < 0 || index > list->count() ? list->count() : index;
        list->insertItem(at, textArg());
        return at;
    }
    case LB_DELETESTRING:
        if (!valid)
            return LB_ERR;
        // takeItem() takes the item out of the list and hands it over, so it has to be deleted
        // here.
        delete list->takeItem(index);
        return list->count();
    case LB_RESETCONTENT:
        list->clear();
        return 0;
    case LB_GETCOUNT:
        return list->count();
    case LB_GETCURSEL: {
        const int row = list->currentRow();
        // The toolkit's current row can stay on an item that is no longer selected; that counts as
        // no selection.
        return row >= 0 && list->item(row)->isSelected() ? row : LB_ERR;
    }
    case LB_SETCURSEL:
        // Any index outside the list clears the selection. For -1, the way to ask for that, this
        // is success; another wrong index answers LB_ERR.
        if (!valid) {
            list->clearSelection();
            list->setCurrentRow(-1);
            return index == -1 ? 0 : LB_ERR;
        }
        list->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
        return index;
    case LB_GETSEL:
        return valid ? list->item(index)->isSelected() : LB_ERR;
    case LB_SETSEL: {
        const int at = int(lParam);
        // Here wParam is the new state and lParam the item; -1 stands for every item.
        if (at == -1) {
            for (int i = 0; i < list->count(); ++i)
                list->item(i)->setSelected(wParam != 0);
            return 0;
        }
        if (at < 0 || at >= list->count())
            return LB_ERR;
        list->item(at)->setSelected(wParam != 0);
        return 0;
    }
    case LB_GETSELCOUNT:
        return list->selectedItems().size();
    case LB_GETITEMDATA:
        return valid ? LRESULT(list->item(index)->data(Qt::UserRole).toULongLong()) : LB_ERR;
    case LB_SETITEMDATA:
        if (!valid)
            return LB_ERR;
        list->item(index)->setData(Qt::UserRole, QVariant::fromValue<qulonglong>(qulonglong(lParam)));
        return 0;
    case LB_GETTEXT: {
        if (!valid)
            return LB_ERR;
        const std::string t = ToCp932(list->item(index)->text());
        if (char* out = reinterpret_cast<char*>(lParam)) {
            std::copy(t.begin(), t.end(), out);
            out[t.size()] = 0;
        }
        return LRESULT(t.size());
    }
    case LB_GETTEXTLEN:
        return valid ? LRESULT(ToCp932(list->item(index)->text()).size()) : LB_ERR;
    case LB_FINDSTRING:
        return Find(index, textArg(), false);
    case LB_FINDSTRINGEXACT:
        return Find(index, textArg(), true);
    default:
        return WndImpl::DefProc(message, wParam, lParam);
    }
}

// ---- factory

namespace {

class PlainWindowImpl : public WndImpl {
public:
    PlainWindowImpl(WndImpl* p, int i, DWORD s) : WndImpl(Kind::Window, p, i, s, 0) {}
};

} // namespace

// Makes the object a control has when the caller brings none of its own. A group box gets a
// CButton although a StaticImpl stands behind it, so its class does not tell which implementation
// it has.
std::unique_ptr<CWnd> MakeDefaultObject(Ctl kind) {
    switch (kind) {
    case Ctl::Static:
    case Ctl::Frame:
        return std::make_unique<CStatic>();
    case Ctl::GroupBox:
    case Ctl::PushButton:
    case Ctl::DefPushButton:
    case Ctl::CheckBox:
    case Ctl::AutoCheckBox:
    case Ctl::Auto3State:
    case Ctl::RadioButton:
    case Ctl::AutoRadioButton:
        return std::make_unique<CButton>();
    case Ctl::MenuButton:
        return std::make_unique<CMenuButton>();
    case Ctl::Edit:
    case Ctl::MaskedEdit:
        return std::make_unique<CEdit>();
    case Ctl::ComboBox:
        return std::make_unique<CComboBox>();
    case Ctl::ListBox:
        return std::make_unique<CListBox>();
    case Ctl::ListView:
        return std::make_unique<CListCtrl>();
    case Ctl::TreeView:
        return std::make_unique<CTreeCtrl>();
    case Ctl::TabControl:
        return std::make_unique<CTabCtrl>();
    case Ctl::UpDown:
        return std::make_unique<CSpinButtonCtrl>();
    case Ctl::IPAddress:
        return std::make_unique<CIPAddressCtrl>();
    case Ctl::Custom:
    default:
        return std::make_unique<CWnd>();
    }
}

namespace {

// The style bits that follow from the kind itself, so that a template need not write them.
// CreateControl adds them to the given style, and a kind with WS_TABSTOP here can be reached by
// Tab.
DWORD KindStyle(Ctl kind) {
    switch (kind) {
    case Ctl::PushButton:
    case Ctl::MenuButton:
        return BS_PUSHBUTTON | WS_TABSTOP;
    case Ctl::DefPushButton:
        return BS_DEFPUSHBUTTON | WS_TABSTOP;
    case Ctl::CheckBox:
        return BS_CHECKBOX | WS_TABSTOP;
    case Ctl::AutoCheckBox:
        return BS_AUTOCHECKBOX | WS_TABSTOP;
    case Ctl::Auto3State:
        return BS_AUTO3STATE | WS_TABSTOP;
    case Ctl::RadioButton:
        return BS_RADIOBUTTON | WS_TABSTOP;
    case Ctl::AutoRadioButton:
        return BS_AUTORADIOBUTTON | WS_TABSTOP;
    case Ctl::GroupBox:
        return BS_GROUPBOX;
    case Ctl::Frame:
        return SS_BLACKFRAME;
    case Ctl::Edit:
    case Ctl::MaskedEdit:
    case Ctl::ComboBox:
    case Ctl::ListBox:
    case Ctl::ListView:
    case Ctl::TreeView:
    case Ctl::TabControl:
    case Ctl::IPAddress:
        return WS_TABSTOP;
    default:
        return 0;
    }
}

// A one-line label or check box whose text is wider than its place (our
// fonts are not the ones the layouts were made with) grows to the right
// instead of cutting the text; what follows it in the template is drawn
// above it.
void FitText(WndImpl* impl, Ctl kind, const QRect& rect) {
    QWidget* w = impl->widget;
    const DWORD type = impl->style & SS_TYPEMASK;
    // The cast keeps out frames and lines, which are also statics but have no text to widen.
    const bool label =
        kind == Ctl::Static && qobject_cast<QLabel*>(w) && type != SS_BITMAP && type != SS_ICON;
    const bool box = kind == Ctl::CheckBox || kind == Ctl::AutoCheckBox || kind == Ctl::Auto3State ||
                     kind == Ctl::RadioButton || kind == Ctl::AutoRadioButton;
    if ((!label && !box) || impl->text.isEmpty())
        return;
    const QFontMetrics fm(w->font());
    // A place two lines high is meant for wrapped text and stays as laid out. With a line spacing
    // of 16, a height of 32 is left alone and one of 20 is treated as a single line.
    if (rect.height() >= 2 * fm.lineSpacing())
        return;
    if (label)
        static_cast<QLabel*>(w)->setWordWrap(false);
    // Asked after wrapping is off, as a wrapping label would suggest a narrower, taller shape. If
    // 130 pixels are needed in a place of 100, the control becomes 130 wide; it is not made
    // narrower.
    const int needed = w->sizeHint().width();
    if (needed > rect.width())
        w->resize(needed, rect.height());
}

} // namespace

WndImpl* CreateControl(Ctl kind, const QString& value, DWORD style, DWORD exStyle, const QRect& rect,
                       WndImpl* parent, int id, CWnd* user) {
    // A control cannot stand alone: its widget is made inside the parent's client widget.
    if (!parent)
        return nullptr;
    QWidget* pw = parent->client;
    // The kind's own bits, unless the given style already chose a button type.
    DWORD s = style | WS_CHILD;
    const DWORD own = KindStyle(kind);
    // Button types are numbers, not flags, so two of them must not be combined: BS_CHECKBOX (2)
    // with BS_RADIOBUTTON (4) would read as BS_AUTO3STATE (6). The range test relies on the button
    // kinds standing together in the enumeration.
    if (kind >= Ctl::PushButton && kind <= Ctl::AutoRadioButton && (style & BS_TYPEMASK))
        s |= own & ~BS_TYPEMASK;
    else
        s |= own;
    WndImpl* impl = nullptr;
    switch (kind) {
    case Ctl::Static:
    case Ctl::Frame: {
        auto* st = new StaticImpl(Kind::Static, parent, id, s);
        const DWORD type = s & 0x1F;
        if (kind == Ctl::Frame || type == SS_BLACKFRAME || type == SS_ETCHEDHORZ) {
            auto* frame = new QFrame(pw);
            if (type == SS_ETCHEDHORZ) {
                frame->setFrameShape(QFrame::HLine);
                frame->setFrameShadow(QFrame::Sunken);
            } else {
                // A frame one dialog unit thin is a line of a drawing: one
                // pixel, whichever way the unit rounds.
                const bool flat = rect.height() <= 3 && rect.width() > 3;
                // A place of 100 by 2 becomes a horizontal line, 2 by 50 a vertical one, and 3 by
                // 3 or anything larger both ways a box.
                const bool upright = rect.width() <= 3 && rect.height() > 3;
                frame->setFrameShape(flat ? QFrame::HLine : upright ? QFrame::VLine : QFrame::Box);
                frame->setFrameShadow(QFrame::Plain);
                frame->setLineWidth(1);
                QPalette pal = frame->palette();
                pal.setColor(QPalette::WindowText, Qt::black);
                frame->setPalette(pal);
            }
            st->text = value;
            st->Init(frame);
            // A line of a drawing may run through the controls it joins (a
            // radio button on a branch): clicks pass through it to them, as
            // they pass through a static that does not notify.
            if (!(s & SS_NOTIFY))
                frame->setAttribute(Qt::WA_TransparentForMouseEvents);
        } else {
            auto* label = new QLabel(pw);
            label->setAlignment((type == SS_CENTER  ? Qt::AlignHCenter
                                 : type == SS_RIGHT ? Qt::AlignRight
                                                    : Qt::AlignLeft) |
                                Qt::AlignTop);
            label->setWordWrap(type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT);
            if (s & SS_SUNKEN)
                label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            st->label = label;
            st->Init(label);
            st->SetText(value);
        }
        impl = st;
        break;
    }
    case Ctl::GroupBox: {
        auto* st = new StaticImpl(Kind::GroupBox, parent, id, s);
        auto* group = new QGroupBox(pw);
        group->setFocusPolicy(Qt::NoFocus);
        st->group = group;
        st->Init(group);
        st->SetText(value);
        // Controls drawn inside a group box are its siblings; let clicks pass.
        group->setAttribute(Qt::WA_TransparentForMouseEvents);
        impl = st;
        break;
    }
    case Ctl::PushButton:
    case Ctl::DefPushButton:
    case Ctl::MenuButton:
    case Ctl::CheckBox:
    case Ctl::AutoCheckBox:
    case Ctl::Auto3State:
    case Ctl::RadioButton:
    case Ctl::AutoRadioButton: {
        auto* b = new ButtonImpl(kind, parent, id, s);
        b->Build(pw, value);
        impl = b;
        break;
    }
    case Ctl::Edit:
    // A masked edit is an ordinary one at this point; the mask itself comes with SetInputMask.
    case Ctl::MaskedEdit: {
        auto* e = new EditImpl(parent, id, s);
        e->Build(pw, value);
        impl = e;
        break;
    }
    case Ctl::ComboBox: {
        // A style that names no combo type gives a box without typing. It has to be settled before
        // the object is made, because Build asks Editable() to decide on the edit part.
        if (!(s & 0x3))
            s |= CBS_DROPDOWNLIST;
        auto* c = new ComboImpl(parent, id, s);
        c->Build(pw);
        impl = c;
        break;
    }
    case Ctl::ListBox: {
        auto* l = new ListBoxImpl(parent, id, s);
        l->Build(pw);
        impl = l;
        break;
    }
    case Ctl::ListView: {
        auto* l = new ListViewImpl(parent, id, s, exStyle);
        l->Build(pw);
        impl = l;
        break;
    }
    case Ctl::TreeView: {
        auto* t = new TreeImpl(parent, id, s);
        t->Build(pw);
        impl = t;
        break;
    }
    case Ctl::TabControl: {
        auto* t = new TabImpl(parent, id, s);
        t->Build(pw);
        impl = t;
        break;
    }
    case Ctl::UpDown: {
        auto* u = new UpDownImpl(parent, id, s);
        u->Build(pw);
        impl = u;
        break;
    }
    case Ctl::IPAddress: {
        auto* ip = new IPAddressImpl(parent, id, s);
        ip->Build(pw);
        impl = ip;
        break;
    }
    case Ctl::Custom:
    default: {
        auto* w = new PlainWindowImpl(parent, id, s);
        auto* plain = new QWidget(pw);
        w->Init(plain);
        w->text = value;
        impl = w;
        break;
    }
    }
    // The list view took its extended style in its constructor, so it is left out here.
    if (kind != Ctl::ListView && exStyle)
        impl->exStyle = exStyle;
    // Held raised over the whole setup and lowered just before the return; a way out added in
    // between would have to lower it too.
    ++impl->quiet;
    QWidget* w = impl->widget;
    w->setGeometry(rect);
    // A combo box's height includes its list; the box itself is one line.
    if (kind == Ctl::ComboBox)
        w->resize(rect.width(), std::min(rect.height(), w->sizeHint().height()));
    // Comes after the rectangle is set, which would otherwise undo the widening.
    FitText(impl, kind, rect);
    if (s & WS_DISABLED)
        impl->SetEnabled(false);
    // Statics take no focus, controls without WS_TABSTOP take it by mouse only, and the rest by
    // Tab as well, unless their widget refuses focus. FollowCheckedRadio may change this later for
    // radio buttons.
    if (kind == Ctl::Static || kind == Ctl::Frame || kind == Ctl::GroupBox)
        w->setFocusPolicy(Qt::NoFocus);
    else if (!(s & WS_TABSTOP))
        w->setFocusPolicy(Qt::ClickFocus);
    else if (w->focusPolicy() != Qt::NoFocus)
        w->setFocusPolicy(Qt::StrongFocus);
    // The default object goes in first and the caller's own, if there is one, is attached over it,
    // so that AfterCreate already finds an object in place.
    impl->SetDefaultObject(MakeDefaultObject(kind));
    if (user)
        impl->Attach(user);
    impl->AfterCreate();
    // An interface the toolkit made too early is dropped before the control gets its name. The
    // name comes from the control before this one, so controls have to be created in template
    // order, a label ahead of its field and a field ahead of its spin.
    AdoptAccessibleInterface(impl);
    UpdateAccessibleName(impl);
    // Shown last, so that the control appears with its final size, picture and state.
    impl->Show(s & WS_VISIBLE);
    --impl->quiet;
    return impl;
}

} // namespace Gui
} // namespace Platform
