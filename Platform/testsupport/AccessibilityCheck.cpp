// What assistive technology reads of windows, through the toolkit's
// accessibility tree: each control a user reaches has a name, and the
// controls of the layer have the role of their kind.

#include "Platform/testsupport/GuiTest.h"

#include "Platform/Gui/ControlImpls.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QMetaEnum>
#include <QSet>

#include <optional>

namespace Platform {
namespace Test {

namespace {

using Gui::Kind;
using Gui::WndImpl;

std::string RoleName(QAccessible::Role role) {
    // Two names of one value; the enumeration answers the other.
    if (role == QAccessible::PushButton)
        return "PushButton";
    const char* key = QMetaEnum::fromType<QAccessible::Role>().valueToKey(role);
    return key ? key : "Role" + std::to_string(int(role));
}

// The controls a user acts on; each of them is to have a name.
bool IsReachable(QAccessible::Role role) {
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::EditableText:
    case QAccessible::ComboBox:
    case QAccessible::SpinBox:
    case QAccessible::List:
    case QAccessible::Tree:
    case QAccessible::Table:
    case QAccessible::PageTab:
    case QAccessible::MenuItem:
    case QAccessible::Slider:
        return true;
    default:
        return false;
    }
}

// The role a control of the layer is to have, by its kind.
std::optional<QAccessible::Role> RoleOfKind(QObject* object) {
    WndImpl* impl = object ? WndImpl::FromWidget(object) : nullptr;
    if (!impl || impl->widget != object)
        return std::nullopt;
    switch (impl->kind) {
    case Kind::Button: {
        auto* button = static_cast<Gui::ButtonImpl*>(impl);
        switch (button->Type()) {
        case BS_CHECKBOX:
        case BS_AUTOCHECKBOX:
        case BS_3STATE:
        case BS_AUTO3STATE:
            return QAccessible::CheckBox;
        case BS_RADIOBUTTON:
        case BS_AUTORADIOBUTTON:
            return QAccessible::RadioButton;
        default:
            return button->isMenuButton ? QAccessible::ButtonMenu : QAccessible::PushButton;
        }
    }
    case Kind::Edit:
        return QAccessible::EditableText;
    case Kind::ComboBox:
        return QAccessible::ComboBox;
    case Kind::ListBox:
        return QAccessible::List;
    // Rows of columns: a table.
    case Kind::ListView:
        return QAccessible::Table;
    case Kind::TreeView:
        return QAccessible::Tree;
    case Kind::UpDown:
        return QAccessible::SpinBox;
    case Kind::IPAddress:
        return QAccessible::Grouping;
    default:
        return std::nullopt;
    }
}

// Where a control is, for a reader of the faults: its id and the texts round it.
std::string Describe(QAccessibleInterface* iface) {
    std::string out = iface->object() ? iface->object()->metaObject()->className() : "?";
    if (WndImpl* impl = iface->object() ? WndImpl::FromWidget(iface->object()) : nullptr) {
        out += " of control " + std::to_string(impl->id);
        if (!impl->Text().isEmpty())
            out += " \"" + impl->Text().toStdString() + "\"";
    }
    const QString tip = iface->text(QAccessible::Description);
    if (!tip.isEmpty())
        out += " described \"" + tip.toStdString() + "\"";
    return out;
}

AccessibleLook Look(QAccessibleInterface* iface) {
    return {RoleName(iface->role()), iface->text(QAccessible::Name).simplified().toStdString(),
            iface->text(QAccessible::Description).toStdString(), bool(iface->state().checked)};
}

QAccessibleInterface* InterfaceOf(HWND control) {
    WndImpl* impl = WndImpl::FromHandle(control);
    return impl && impl->widget ? QAccessible::queryAccessibleInterface(impl->widget) : nullptr;
}

class Reader {
public:
    explicit Reader(std::vector<AccessibleLook>& seen, std::vector<std::string>& faults)
        : m_seen(seen), m_faults(faults) {}

    void Read(QAccessibleInterface* iface, bool inMenu, int depth) {
        if (!iface || !iface->isValid() || depth > 64)
            return;
        QObject* object = iface->object();
        if (object && m_done.contains(object))
            return;
        if (object)
            m_done.insert(object);
        const QAccessible::Role role = iface->role();
        // A menu's items are there while it is closed; anything else hidden is not.
        const auto* action = qobject_cast<QAction*>(object);
        const bool shown = inMenu ? (!action || action->isVisible()) : !iface->state().invisible;
        if (!shown)
            return;
        if (IsReachable(role)) {
            const QString name = iface->text(QAccessible::Name).simplified();
            m_seen.push_back(Look(iface));
            if (name.isEmpty())
                m_faults.push_back(RoleName(role) + " without a name: " + Describe(iface));
            if (const auto expected = RoleOfKind(object); expected && *expected != role)
                m_faults.push_back(RoleName(role) + " where a " + RoleName(*expected) +
                                   " is: " + Describe(iface));
        } else if (const auto expected = RoleOfKind(object); expected && *expected != role) {
            m_faults.push_back(RoleName(role) + " where a " + RoleName(*expected) +
                               " is: " + Describe(iface));
        }
        // The rows of a list are its values, not controls.
        if (role == QAccessible::List || role == QAccessible::Tree || role == QAccessible::Table)
            return;
        const bool menus = inMenu || role == QAccessible::MenuBar || role == QAccessible::MenuItem ||
                           role == QAccessible::PopupMenu;
        for (int i = 0; i < iface->childCount(); ++i)
            Read(iface->child(i), menus, depth + 1);
    }

private:
    std::vector<AccessibleLook>& m_seen;
    std::vector<std::string>& m_faults;
    QSet<QObject*> m_done;
};

} // namespace

AccessibleLook ReadAccessible(HWND control) {
    QAccessibleInterface* iface = InterfaceOf(control);
    return iface ? Look(iface) : AccessibleLook{};
}

bool PressAccessible(HWND control) {
    QAccessibleInterface* iface = InterfaceOf(control);
    QAccessibleActionInterface* actions = iface ? iface->actionInterface() : nullptr;
    if (!actions || !actions->actionNames().contains(QAccessibleActionInterface::pressAction()))
        return false;
    actions->doAction(QAccessibleActionInterface::pressAction());
    return true;
}

std::vector<std::string> AccessibilityFaults(HWND window, std::vector<AccessibleLook>* seen) {
    std::vector<AccessibleLook> looks;
    std::vector<std::string> faults;
    QAccessibleInterface* iface = InterfaceOf(window);
    if (!iface)
        return {"no window"};
    Reader(looks, faults).Read(iface, false, 0);
    if (seen)
        seen->insert(seen->end(), looks.begin(), looks.end());
    return faults;
}

} // namespace Test
} // namespace Platform
