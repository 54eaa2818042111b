// What assistive technology reads of the controls: each one's name and role.
//
// A control says what it is by its own text where it has words; a field (and
// a button whose text is a sign) is named by the text row just before it in
// its window -- a label, the check box or radio button that governs it, or
// the group box it opens -- and by its tool tip where nothing before names
// it; the first field of a pane or dialog by the window's caption. A spin
// takes the name of the field it steps. Names follow the texts
// they come from whenever those change, so every window, in every language,
// is named by construction.
//
// Roles the toolkit's own interfaces get wrong for our controls are given
// here: radio buttons that are not exclusive among all their siblings (a
// dialog group may have none checked) are radio buttons all the same, a
// button that opens a menu is a menu button, a spin's arrows are a spin, and
// a drop-down's name is its label, not its value.

#include "Platform/Gui/ControlImpls.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <algorithm>

namespace Platform {
namespace Gui {

namespace {

// The name the toolkit's own interfaces answer while no name is set: a
// button's text.
bool HasWords(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetterOrNumber(); });
}

QString Shown(const QString& text) {
    return StripMnemonic(text).simplified();
}

// Where a text names a control: on its row to its left, above it, or
// round it (a group box); a unit beside the field before names nothing.
bool IsPlacedAsLabel(const QRect& text, const QRect& control) {
    const bool rowsMeet = text.top() < control.bottom() && control.top() < text.bottom();
    const bool columnsMeet = text.left() < control.right() && control.left() < text.right();
    return (rowsMeet && text.left() < control.left()) || (columnsMeet && text.top() < control.top()) ||
           text.contains(control);
}

bool IsText(const WndImpl* w) {
    const DWORD type = w->style & SS_TYPEMASK;
    return w->kind == Kind::Static && !w->destroyed && w->widget && type != SS_BITMAP && type != SS_ICON &&
           type != SS_BLACKFRAME && type != SS_ETCHEDHORZ && !Shown(w->Text()).isEmpty();
}

// A field of a table, with no label of its own: the text that starts its
// line (to its left) and the heading of its column (the nearest text above
// it that spans its middle, with only the cells of its column between), as
// a person reads the table.
QString TableName(const WndImpl* control) {
    if (!control->parent)
        return QString();
    const auto& siblings = control->parent->children;
    const QRect place = control->widget->geometry();
    // Nothing but cells of the control's column between a heading and it,
    // and no edge of a group box.
    const auto heads = [&](const QRect& text) {
        for (const WndImpl* w : siblings) {
            if (w == control || w->destroyed || !w->widget || w->kind == Kind::Static)
                continue;
            const QRect between = w->widget->geometry();
            if (w->kind == Kind::GroupBox) {
                if (between.contains(place) != between.contains(text))
                    return false;
                continue;
            }
            const bool cell = between.left() == place.left() && between.width() == place.width();
            if (!cell && between.top() >= text.bottom() && between.bottom() <= place.top() &&
                between.left() < place.right() && place.left() < between.right())
                return false;
        }
        return true;
    };
    const WndImpl* line = nullptr;
    const WndImpl* heading = nullptr;
    for (const WndImpl* w : siblings) {
        if (w == control || !IsText(w))
            continue;
        const QRect text = w->widget->geometry();
        if (text.top() < place.bottom() && place.top() < text.bottom() && text.right() <= place.left() &&
            (!line || text.right() > line->widget->geometry().right()))
            line = w;
        if (text.bottom() <= place.top() && text.left() <= place.center().x() &&
            place.center().x() <= text.right() &&
            (!heading || text.bottom() > heading->widget->geometry().bottom()))
            heading = w;
    }
    if (heading && !heads(heading->widget->geometry()))
        heading = nullptr;
    QStringList parts;
    for (const WndImpl* w : {line, heading})
        if (w)
            parts.append(Shown(w->Text()));
    return parts.join(u' ');
}

// The text row just before a control in its window, where it names the
// control: a label, a check box or radio button, a group box.
QString LabelBefore(const WndImpl* control) {
    if (!control->parent)
        return QString();
    int index = control->IndexInParent();
    // A line drawn between a label and its field parts nothing.
    const auto isLine = [](const WndImpl* w) {
        const DWORD type = w->style & SS_TYPEMASK;
        return w->kind == Kind::Static && (type == SS_BLACKFRAME || type == SS_ETCHEDHORZ);
    };
    while (index > 0 && isLine(control->parent->children[size_t(index - 1)]))
        --index;
    if (index <= 0)
        return QString();
    const WndImpl* before = control->parent->children[size_t(index - 1)];
    if (before->destroyed || !before->widget ||
        !IsPlacedAsLabel(before->widget->geometry(), control->widget->geometry()))
        return QString();
    const DWORD type = before->style & SS_TYPEMASK;
    switch (before->kind) {
    case Kind::Static:
        if (type == SS_BITMAP || type == SS_ICON || type == SS_BLACKFRAME || type == SS_ETCHEDHORZ)
            return QString();
        return Shown(before->Text());
    case Kind::GroupBox:
        return Shown(before->Text());
    case Kind::Button:
        if (static_cast<const ButtonImpl*>(before)->button &&
            static_cast<const ButtonImpl*>(before)->button->isCheckable())
            return Shown(before->Text());
        return QString();
    default:
        return QString();
    }
}

// The field a spin steps: its buddy, or (a spin that never steps one, shown
// for its looks) the field just before it on its row.
const WndImpl* FieldOf(const UpDownImpl* spin) {
    if (const WndImpl* buddy = spin->buddy ? WndImpl::FromHandle(spin->buddy) : nullptr)
        return buddy->widget ? buddy : nullptr;
    const int index = spin->IndexInParent();
    if (index <= 0)
        return nullptr;
    const WndImpl* before = spin->parent->children[size_t(index - 1)];
    if (before->destroyed || !before->widget ||
        (before->kind != Kind::Edit && before->kind != Kind::ComboBox))
        return nullptr;
    const QRect field = before->widget->geometry();
    const QRect place = spin->widget->geometry();
    return field.top() < place.bottom() && place.top() < field.bottom() ? before : nullptr;
}

// The name a control is given; empty where the toolkit's own answer holds.
QString NameOf(const WndImpl* control) {
    const QString tip = control->widget->toolTip().simplified();
    switch (control->kind) {
    case Kind::Button: {
        const QString own = Shown(control->Text());
        if (HasWords(own))
            return QString();
        if (!tip.isEmpty())
            return tip;
        const QString label = LabelBefore(control);
        return label.isEmpty() ? own : label;
    }
    case Kind::Edit:
    case Kind::ComboBox:
    case Kind::ListBox:
    case Kind::ListView:
    case Kind::TreeView:
    case Kind::IPAddress: {
        const QString label = LabelBefore(control);
        if (!label.isEmpty())
            return label;
        if (!tip.isEmpty())
            return tip;
        if (const QString cell = TableName(control); !cell.isEmpty())
            return cell;
        // The first control of a pane or a dialog, with nothing before it:
        // the caption of the window round it says what it holds (a pane's tree).
        if (control->IndexInParent() != 0)
            return QString();
        for (const WndImpl* round = control->parent; round; round = round->parent)
            if (const QString caption = Shown(round->Text()); !caption.isEmpty())
                return caption;
        return QString();
    }
    case Kind::UpDown: {
        if (const WndImpl* field = FieldOf(static_cast<const UpDownImpl*>(control)))
            if (const QString name = field->widget->accessibleName(); !name.isEmpty())
                return name;
        const QString label = LabelBefore(control);
        return label.isEmpty() ? tip : label;
    }
    default:
        return QString();
    }
}

void SetName(QWidget* widget, const QString& name) {
    if (widget && widget->accessibleName() != name)
        widget->setAccessibleName(name);
}

// The spin that steps a field.
UpDownImpl* SpinOf(const WndImpl* field) {
    if (!field->parent)
        return nullptr;
    for (WndImpl* sibling : field->parent->children)
        if (sibling->kind == Kind::UpDown && FieldOf(static_cast<UpDownImpl*>(sibling)) == field)
            return static_cast<UpDownImpl*>(sibling);
    return nullptr;
}

// The interfaces made here.
class OwnAccessible : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;
};

// A button of ours whose role the toolkit's interface gets wrong.
class ButtonAccessible : public OwnAccessible {
public:
    ButtonAccessible(QAbstractButton* button, QAccessible::Role role) : OwnAccessible(button, role) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            const QString name = widget()->accessibleName();
            return name.isEmpty() ? Shown(Button()->text()) : name;
        }
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (Button()->isCheckable()) {
            s.checkable = true;
            s.checked = Button()->isChecked();
        }
        s.pressed = Button()->isDown();
        return s;
    }

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (widget()->isEnabled())
            names.prepend(role() == QAccessible::ButtonMenu ? showMenuAction() : pressAction());
        return names;
    }

    // As the mouse does: the layer's click takes the focus first.
    void doAction(const QString& name) override {
        if ((name == pressAction() || name == showMenuAction()) && widget()->isEnabled()) {
            if (WndImpl* impl = WndImpl::FromWidget(widget()))
                impl->OnMessage(BM_CLICK, 0, 0);
            return;
        }
        QAccessibleWidget::doAction(name);
    }

private:
    QAbstractButton* Button() const { return static_cast<QAbstractButton*>(widget()); }
};

// A drop-down named as its label names it: the toolkit's own interface
// answers its value for its name on this platform.
class ComboAccessible : public OwnAccessible {
public:
    explicit ComboAccessible(QComboBox* combo) : OwnAccessible(combo, QAccessible::ComboBox) {}

    // The list it drops down, and the edit of one that takes typing.
    int childCount() const override { return Combo()->lineEdit() ? 2 : 1; }
    QAccessibleInterface* child(int index) const override {
        QObject* part = index == 0   ? static_cast<QObject*>(Combo()->view())
                        : index == 1 ? static_cast<QObject*>(Combo()->lineEdit())
                                     : nullptr;
        return part ? QAccessible::queryAccessibleInterface(part) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child)
            return -1;
        if (child->object() == Combo()->view())
            return 0;
        return Combo()->lineEdit() && child->object() == Combo()->lineEdit() ? 1 : -1;
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return Combo()->lineEdit() ? Combo()->lineEdit()->text() : Combo()->currentText();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = Combo()->view()->isVisible();
        s.editable = Combo()->isEditable();
        return s;
    }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString& name) override {
        if (name != showMenuAction() && name != pressAction())
            return QAccessibleWidget::doAction(name);
        if (Combo()->view()->isVisible())
            Combo()->hidePopup();
        else
            Combo()->showPopup();
    }

private:
    QComboBox* Combo() const { return static_cast<QComboBox*>(widget()); }
};

// The controls whose interface is made here.
bool TakesOwnInterface(const WndImpl* impl) {
    switch (impl->kind) {
    case Kind::Button: {
        const auto* button = static_cast<const ButtonImpl*>(impl);
        return button->IsRadio() || button->isMenuButton;
    }
    case Kind::ComboBox:
    case Kind::UpDown:
    case Kind::IPAddress:
        return true;
    default:
        return false;
    }
}

OwnAccessible* MakeAccessible(WndImpl* impl) {
    switch (impl->kind) {
    case Kind::Button: {
        auto* button = static_cast<ButtonImpl*>(impl);
        return new ButtonAccessible(button->button,
                                    button->IsRadio() ? QAccessible::RadioButton : QAccessible::ButtonMenu);
    }
    case Kind::ComboBox:
        return new ComboAccessible(static_cast<ComboImpl*>(impl)->combo);
    case Kind::UpDown:
        return new OwnAccessible(impl->widget, QAccessible::SpinBox);
    default:
        return new OwnAccessible(impl->widget, QAccessible::Grouping);
    }
}

QAccessibleInterface* AccessibleOf(const QString&, QObject* object) {
    if (!object || !object->isWidgetType())
        return nullptr;
    WndImpl* impl = WndImpl::FromWidget(object);
    if (!impl || impl->widget != object || impl->destroyed || !TakesOwnInterface(impl))
        return nullptr;
    return MakeAccessible(impl);
}

} // namespace

void InstallAccessibleInterfaces() {
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    // Asked before the toolkit's own factory, which the application installed.
    QAccessible::installFactory(&AccessibleOf);
}

void AdoptAccessibleInterface(WndImpl* control) {
    if (!control->widget || !TakesOwnInterface(control))
        return;
    // The toolkit may have made its interface while the control was being
    // built, before it was known as ours; that one would stay.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(control->widget);
    if (made && !dynamic_cast<OwnAccessible*>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void UpdateAccessibleName(WndImpl* control) {
    if (!control || !control->widget || control->destroyed || control->fixedAccessibleName)
        return;
    const QString name = NameOf(control);
    SetName(control->widget, name);
    switch (control->kind) {
    case Kind::ComboBox:
        if (auto* combo = static_cast<ComboImpl*>(control)->combo; combo && combo->lineEdit())
            SetName(combo->lineEdit(), name);
        break;
    case Kind::IPAddress: {
        auto* address = static_cast<IPAddressImpl*>(control);
        for (int part = 0; part < 4; ++part)
            SetName(address->fields[part],
                    name.isEmpty() ? name : QStringLiteral("%1 %2/4").arg(name).arg(part + 1));
        break;
    }
    case Kind::UpDown: {
        auto* spin = static_cast<UpDownImpl*>(control);
        // The toolkit's own words for the two steps, in the UI language.
        SetName(spin->up, QCoreApplication::translate("QAccessibleActionInterface", "Increase"));
        SetName(spin->down, QCoreApplication::translate("QAccessibleActionInterface", "Decrease"));
        for (QToolButton* arrow : {spin->up, spin->down})
            if (arrow)
                arrow->setAccessibleDescription(name);
        break;
    }
    default:
        break;
    }
    if (UpDownImpl* spin = SpinOf(control))
        UpdateAccessibleName(spin);
}

void LabelTextChanged(WndImpl* label) {
    if (!label || !label->parent)
        return;
    const int index = label->IndexInParent();
    const auto& siblings = label->parent->children;
    if (index >= 0 && size_t(index) + 1 < siblings.size())
        UpdateAccessibleName(siblings[size_t(index) + 1]);
}

void FixAccessibleName(WndImpl* control, const QString& name) {
    if (!control || !control->widget)
        return;
    control->fixedAccessibleName = true;
    SetName(control->widget, name);
}

} // namespace Gui
} // namespace Platform
