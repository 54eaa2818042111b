/*
 * Drives the program's windows as a user would and inspects the result, all through Qt events and
 * off-screen pictures. Test code names a window by its HWND; the helpers turn that into the widget
 * behind it and send key, mouse, wheel, menu or drop events to that widget. Other helpers paint a
 * window to a PNG and report its size, colours and characters its font lacks. The last part walks
 * the tree of controls and measures texts and rectangles for controls off the page, overlaps and
 * cut texts. The window system has to be started before widgets are touched, which the fixture's
 * SetUp does, and posted events take effect once Pump has run.
 */
#include "Platform/testsupport/GuiTest.h"

#include "Platform/Gui/Application.h"
#include "Platform/Gui/ControlImpls.h"

#include "Encoding/Babel.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRawFont>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QTreeWidget>
#include <QUrl>
#include <QWheelEvent>

#include <algorithm>
#include <cstdlib>
#include <tuple>

namespace Platform {
namespace Test {

using Gui::WndImpl;

namespace {

// An unknown handle is recorded as a non-fatal test failure and comes back as null, so callers
// simply return and the test goes on to report what else it finds. Callers that dynamic_cast the
// result add no failure of their own when the window exists but is of another kind.
WndImpl* ImplOf(HWND window) {
    WndImpl* impl = WndImpl::FromHandle(window);
    if (!impl)
        ADD_FAILURE() << "not a window: " << window;
    return impl;
}

// Letters, digits and F1 to F12 run consecutively in both numberings, so an offset carries over:
// 'C' is 'A' + 2 and becomes Qt::Key_A + 2, which is Key_C. The other keys share no order and go
// through the table; a code not in it yields Key_unknown, not a failure.
Qt::Key QtKey(UINT vk) {
    if (vk >= 'A' && vk <= 'Z')
        return Qt::Key(Qt::Key_A + int(vk - 'A'));
    if (vk >= '0' && vk <= '9')
        return Qt::Key(Qt::Key_0 + int(vk - '0'));
    if (vk >= VK_F1 && vk <= VK_F12)
        return Qt::Key(Qt::Key_F1 + int(vk - VK_F1));
    switch (vk) {
    case VK_RETURN:
        return Qt::Key_Return;
    case VK_ESCAPE:
        return Qt::Key_Escape;
    case VK_DELETE:
        return Qt::Key_Delete;
    case VK_BACK:
        return Qt::Key_Backspace;
    case VK_TAB:
        return Qt::Key_Tab;
    case VK_SPACE:
        return Qt::Key_Space;
    case VK_LEFT:
        return Qt::Key_Left;
    case VK_RIGHT:
        return Qt::Key_Right;
    case VK_UP:
        return Qt::Key_Up;
    case VK_DOWN:
        return Qt::Key_Down;
    case VK_HOME:
        return Qt::Key_Home;
    case VK_END:
        return Qt::Key_End;
    case VK_PRIOR:
        return Qt::Key_PageUp;
    case VK_NEXT:
        return Qt::Key_PageDown;
    case VK_INSERT:
        return Qt::Key_Insert;
    default:
        return Qt::Key_unknown;
    }
}

// A control can be made of several widgets, so the one that really holds the focus gets the key
// when it belongs to this control. Otherwise the key goes to the widget the control names as its
// focus widget.
QWidget* KeyTarget(WndImpl* impl) {
    QWidget* focus = QApplication::focusWidget();
    if (focus && WndImpl::FromWidget(focus) == impl)
        return focus;
    return impl->FocusWidget();
}

// The rows of a list the picture shows, top to bottom.
std::vector<int> RowsShown(const QTableView* view) {
    std::vector<int> rows;
    const int count = view->model() ? view->model()->rowCount() : 0;
    // rowAt gives -1 when no row lies at the top edge, as in an empty list, and max turns that
    // into 0. The loop stops at the first row whose top is at or below the viewport's bottom, so a
    // partly shown last row counts: rows of 30 px in a 100 px viewport start at 0, 30, 60 and 90,
    // which makes four.
    for (int row = std::max(0, view->rowAt(0));
         row < count && view->rowViewportPosition(row) < view->viewport()->height(); ++row)
        rows.push_back(row);
    return rows;
}

// The first matching cast decides, so the order of the branches matters: QTreeWidget derives from
// QTreeView and must be tried before it. List and tree widgets give up all their items, while the
// model-based views give just the rows in sight. A window's title is added after the chain,
// whatever kind the window is.
void CollectTexts(QWidget* w, std::vector<QString>& out) {
    if (auto* label = qobject_cast<QLabel*>(w))
        out.push_back(label->text());
    else if (auto* button = qobject_cast<QAbstractButton*>(w))
        out.push_back(Gui::StripMnemonic(button->text()));
    else if (auto* line = qobject_cast<QLineEdit*>(w))
        out.push_back(line->text());
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(w))
        out.push_back(plain->toPlainText());
    else if (auto* group = qobject_cast<QGroupBox*>(w))
        out.push_back(Gui::StripMnemonic(group->title()));
    else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        for (int i = 0; i < combo->count(); ++i)
            out.push_back(combo->itemText(i));
    } else if (auto* tabs = qobject_cast<QTabBar*>(w)) {
        for (int i = 0; i < tabs->count(); ++i)
            out.push_back(tabs->tabText(i));
    } else if (auto* list = qobject_cast<QListWidget*>(w)) {
        for (int i = 0; i < list->count(); ++i)
            out.push_back(list->item(i)->text());
    } else if (auto* tree = qobject_cast<QTreeWidget*>(w)) {
        for (int c = 0; c < tree->columnCount(); ++c)
            out.push_back(tree->headerItem()->text(c));
        // The iterator goes through the whole tree, items under collapsed parents included, and
        // ends at a null item.
        QTreeWidgetItemIterator it(tree);
        for (; *it; ++it)
            for (int c = 0; c < tree->columnCount(); ++c)
                out.push_back((*it)->text(c));
    } else if (auto* view = qobject_cast<QTableView*>(w)) {
        // A list view: its headings and the rows the picture shows.
        const QAbstractItemModel* model = view->model();
        for (int c = 0; model && c < model->columnCount(); ++c)
            out.push_back(model->headerData(c, Qt::Horizontal).toString());
        // Without a model RowsShown returns no rows, so the loop body, which uses the model
        // unchecked, is not entered.
        for (int row : RowsShown(view))
            for (int c = 0; c < model->columnCount(); ++c)
                out.push_back(model->index(row, c).data(Qt::DisplayRole).toString());
    } else if (auto* view = qobject_cast<QTreeView*>(w)) {
        // A toolkit's own tree (a file dialog's): its headings and the rows shown.
        const QAbstractItemModel* model = view->model();
        for (int c = 0; model && c < model->columnCount(); ++c)
            out.push_back(model->headerData(c, Qt::Horizontal).toString());
        // indexAt gives an invalid index for an empty tree and indexBelow gives one after the last
        // row; either ends the loop. indexBelow follows the rows as displayed, so it steps into
        // expanded branches and past collapsed ones.
        for (QModelIndex row = view->indexAt(QPoint(0, 0));
             row.isValid() && view->visualRect(row).top() < view->viewport()->height();
             row = view->indexBelow(row))
            for (int c = 0; c < model->columnCount(); ++c)
                out.push_back(row.siblingAtColumn(c).data(Qt::DisplayRole).toString());
    }
    if (w->isWindow())
        out.push_back(w->windowTitle());
}

// Lists one entry for each character that the widget's own font cannot draw, with the text it
// stands in, so a text lacking two characters appears twice. Hidden descendants are passed over,
// but the root is looked at even when hidden, so a window that was never shown can still be
// checked.
std::vector<std::string> Missing(QWidget* root) {
    std::vector<std::string> missing;
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* w : widgets) {
        if (w->isHidden() && w != root)
            continue;
        std::vector<QString> texts;
        CollectTexts(w, texts);
        // A raw font is one physical face without the fallback fonts Qt mixes in when it paints. A
        // character that would be drawn from a substitute face therefore counts as missing here.
        const QRawFont raw = QRawFont::fromFont(w->font());
        for (const QString& text : texts) {
            // Going by UCS-4 keeps a character outside the basic plane in one piece; as UTF-16 it
            // would be two surrogates, neither of which a font supports.
            for (char32_t c : text.toUcs4()) {
                // Control characters, the space and the full-width space U+3000 leave no ink, so a
                // font without them loses nothing on the picture.
                if (c <= 0x20 || c == 0x3000)
                    continue;
                if (!raw.supportsCharacter(c))
                    missing.push_back(text.toStdString() + ": U+" +
                                      QString::number(uint(c), 16).toUpper().toStdString());
            }
        }
    }
    return missing;
}

} // namespace

// Can be called any number of times: once the window system runs it returns at once, which lets
// every test's SetUp call it.
void EnsureWindowSystem() {
    if (Platform::IsWindowSystemStarted())
        return;
    // Qt picks its platform plugin when the application object is created, so this has to come
    // before StartWindowSystem. A value already in the environment stays, which lets a run choose
    // another plugin.
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Qt requires argc and argv to stay valid as long as the application object lives, so they are
    // static and not locals that end with this call.
    static int argc = 1;
    static char name[] = "GuiTest";
    static char* argv[] = {name, nullptr};
    Platform::StartWindowSystem(argc, argv, Platform::WindowMode::Headless);
}

void CGuiTest::SetUp() {
    EnsureWindowSystem();
}

// Events a test left in the queue are handled while that test is still the current one, not in the
// middle of the next.
void CGuiTest::TearDown() {
    Pump();
}

void Pump() {
    Platform::ProcessPendingEvents();
}

// Activation arrives later as an event, so the call waits for it and records a failure if it
// doesn't come. Any control in a window will do as the argument, since its top-level window is
// what gets shown.
void ShowAndActivate(HWND window) {
    WndImpl* impl = ImplOf(window);
    if (!impl)
        return;
    QWidget* top = impl->widget->window();
    top->show();
    top->activateWindow();
    if (!QTest::qWaitForWindowActive(top))
        ADD_FAILURE() << "window did not become active";
}

// Qt hands the focus to a widget only while its window is the active one; in an inactive window
// setFocus merely notes the widget for later. That is why the window is activated first. The mouse
// reason matters too: a line edit selects its whole text when reached by Tab, but not when reached
// by the mouse.
void Focus(HWND control) {
    WndImpl* impl = ImplOf(control);
    if (!impl)
        return;
    QWidget* top = impl->widget->window();
    if (QApplication::activeWindow() != top)
        ShowAndActivate(control);
    impl->FocusWidget()->setFocus(Qt::MouseFocusReason);
    Pump();
}

// The key goes to whatever widget has the focus, so the application's own tab order decides where
// it lands. Going backwards takes Key_Backtab together with Shift, the pair Qt reports for
// Shift+Tab.
void Tab(bool backwards) {
    QWidget* focus = QApplication::focusWidget();
    if (!focus) {
        ADD_FAILURE() << "nothing has the focus";
        return;
    }
    QTest::keyClick(focus, backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                    backwards ? Qt::ShiftModifier : Qt::NoModifier);
}

// Sends a press and a release for each UTF-16 unit of the text. The character itself travels in
// the event's text; the key code is filled in for letters, digits and a few signs and is
// Key_unknown for the rest, Japanese among them. 'a' and 'A' share Key_A with no modifier and
// differ by their text alone.
void TypeUtf8(HWND control, const std::string& utf8Text) {
    WndImpl* impl = ImplOf(control);
    if (!impl)
        return;
    if (WndImpl::Focused() != impl)
        Focus(control);
    const QString text = QString::fromUtf8(utf8Text.c_str());
    for (QChar c : text) {
        // Looked up afresh for every character, because handling the previous one may have moved
        // the focus to another widget of the control. When there is no target left, the rest of
        // the text is dropped.
        QWidget* target = KeyTarget(impl);
        if (!target)
            return;
        const char16_t u = c.unicode();
        Qt::Key key = Qt::Key_unknown;
        if (u >= 'a' && u <= 'z')
            key = Qt::Key(Qt::Key_A + (u - 'a'));
        else if (u >= 'A' && u <= 'Z')
            key = Qt::Key(Qt::Key_A + (u - 'A'));
        else if (u >= '0' && u <= '9')
            key = Qt::Key(Qt::Key_0 + (u - '0'));
        else if (u == ' ')
            key = Qt::Key_Space;
        else if (u == '.')
            key = Qt::Key_Period;
        else if (u == '-')
            key = Qt::Key_Minus;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &release);
    }
}

// Takes the text in CP932 and converts it, so there is one typing path for both encodings.
void Type(HWND control, const std::string& text) {
    TypeUtf8(control, babel::sjis_cp932_to_utf8(text));
}

void PressKey(HWND control, UINT virtualKey, bool shift, bool ctrl) {
    WndImpl* impl = ImplOf(control);
    if (!impl)
        return;
    // The focus moves only to a control that can take it. For one that can't, the key is still
    // sent to it and the focus stays where it was.
    if (WndImpl::Focused() != impl && impl->FocusWidget() &&
        impl->FocusWidget()->focusPolicy() != Qt::NoFocus)
        Focus(control);
    Qt::KeyboardModifiers modifiers;
    if (shift)
        modifiers |= Qt::ShiftModifier;
    if (ctrl)
        modifiers |= Qt::ControlModifier;
    // Ctrl with a letter types the control character the window system
    // gives with it (Ctrl+V: 0x16), never the letter itself.
    if (ctrl && virtualKey >= 'A' && virtualKey <= 'Z') {
        // 'A' becomes 1 and 'Z' becomes 26; for 'V' that is 0x56 - 0x41 + 1 = 0x16. Sending the
        // event by hand lets this text go with the key, where keyClick would choose a text of its
        // own.
        QTest::sendKeyEvent(QTest::Click, KeyTarget(impl), QtKey(virtualKey),
                            QChar(char16_t(virtualKey - 'A' + 1)), modifiers);
        return;
    }
    QTest::keyClick(KeyTarget(impl), QtKey(virtualKey), modifiers);
}

// The click goes straight to the control's own widget, even where a child covers its centre.
// ClickAt is the one that looks for the child under a point.
void Click(HWND control) {
    WndImpl* impl = ImplOf(control);
    if (!impl)
        return;
    QWidget* w = impl->widget;
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        // A click as the mouse gives it: press, focus, release.
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
        return;
    }
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
}

// The point is counted from the client area's corner, or from the widget's own where it has no
// client area. The child found under it gets the click in its own coordinates: with a child at
// (30, 30), the point (50, 40) becomes (20, 10). Bare ground between children belongs to the area
// itself.
void ClickAt(HWND window, POINT point) {
    WndImpl* impl = ImplOf(window);
    if (!impl)
        return;
    QWidget* w = impl->client ? impl->client : impl->widget;
    const QPoint at(point.x, point.y);
    QWidget* target = w->childAt(at);
    if (!target)
        target = w;
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(w, at));
}

void RightClick(HWND control) {
    WndImpl* impl = ImplOf(control);
    if (!impl)
        return;
    QWidget* w = impl->widget;
    const QPoint at = w->rect().center();
    QTest::mouseClick(w, Qt::RightButton, Qt::NoModifier, at);
    // The window system follows a right click with a context-menu request.
    QContextMenuEvent menu(QContextMenuEvent::Mouse, at, w->mapToGlobal(at));
    QApplication::sendEvent(w, &menu);
}

void ChooseComboItem(HWND combo, int index) {
    auto* impl = dynamic_cast<Gui::ComboImpl*>(ImplOf(combo));
    if (!impl)
        return;
    // What the drop-down list does when the user picks an entry.
    impl->combo->setCurrentIndex(index);
    // setCurrentIndex announces a changed index but does not emit activated, which Qt reserves for
    // a user's pick, so that signal is sent by hand. It comes second so that a handler already
    // reads the new choice, and it is sent even when the item was chosen before.
    emit impl->combo->activated(index);
}

namespace {

void ClickCell(HWND listView, int item, int subItem, bool twice) {
    auto* impl = dynamic_cast<Gui::ListViewImpl*>(ImplOf(listView));
    if (!impl)
        return;
    const QRect cell = impl->CellRect(item, subItem, LVIR_LABEL);
    // Clicks 20 px into the cell, or in its middle if it is narrower than 40 px: a cell 200 px
    // wide is hit at 20, one of 30 px at 15. A wide cell may reach beyond the viewport, where its
    // middle could not be clicked.
    const QPoint at(cell.left() + std::min(cell.width() / 2, 20), cell.center().y());
    QWidget* viewport = impl->view->viewport();
    if (twice) {
        // The first click of a user's two reaches the view as an ordinary one, so selection and
        // single-click handlers run before the double click does.
        QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(viewport, Qt::LeftButton, Qt::NoModifier, at);
    } else {
        QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, at);
    }
}

} // namespace

void ClickListItem(HWND listView, int item, int subItem) {
    ClickCell(listView, item, subItem, false);
}

void DoubleClickListItem(HWND listView, int item, int subItem) {
    ClickCell(listView, item, subItem, true);
}

// Asks for the tip as resting the mouse on the cell would, and returns it in CP932. An empty
// string means no tip came up. The viewport handles the event within sendEvent, so the tip can be
// read directly afterwards.
std::string ListCellToolTip(HWND listView, int item, int subItem) {
    auto* impl = dynamic_cast<Gui::ListViewImpl*>(ImplOf(listView));
    if (!impl)
        return std::string();
    // A tip still shown from before goes first (the toolkit hides it late).
    QToolTip::hideText();
    (void)QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000);
    const QRect cell = impl->CellRect(item, subItem, LVIR_LABEL);
    QWidget* viewport = impl->view->viewport();
    QHelpEvent help(QEvent::ToolTip, cell.center(), viewport->mapToGlobal(cell.center()));
    QApplication::sendEvent(viewport, &help);
    const std::string text = QToolTip::isVisible() ? Gui::ToCp932(QToolTip::text()) : std::string();
    QToolTip::hideText();
    return text;
}

void ClickListCheckBox(HWND listView, int item) {
    auto* impl = dynamic_cast<Gui::ListViewImpl*>(ImplOf(listView));
    if (!impl)
        return;
    const QModelIndex node = impl->view->model()->index(item, 0);
    if (!node.isValid()) {
        ADD_FAILURE() << "no item " << item;
        return;
    }
    // The check indicator sits at the start of the first cell.
    const QRect cell = impl->view->visualRect(node);
    const int size = impl->view->style()->pixelMetric(QStyle::PM_IndicatorWidth);
    // The indicator begins 3 px into the cell, so half its width further on is its middle: with a
    // 16 px indicator in a cell starting at 0, x is 3 + 8 = 11. A click beside it would select the
    // row and leave the check as it was.
    const QPoint at(cell.left() + 3 + size / 2, cell.center().y());
    QWidget* viewport = impl->view->viewport();
    // Toggle as the view does on a click of its indicator.
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, at);
}

// The item has to be in view already, since nothing is scrolled here. An index without an item is
// passed over with no failure recorded.
void ClickListBoxItem(HWND listBox, int item) {
    auto* impl = dynamic_cast<Gui::ListBoxImpl*>(ImplOf(listBox));
    if (!impl || !impl->list->item(item))
        return;
    const QRect r = impl->list->visualItemRect(impl->list->item(item));
    QTest::mouseClick(impl->list->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
}

void ClickTreeItem(HWND tree, HTREEITEM item) {
    auto* impl = dynamic_cast<Gui::TreeImpl*>(ImplOf(tree));
    if (!impl || !item)
        return;
    auto* node = reinterpret_cast<QTreeWidgetItem*>(item);
    // Scrolling comes before the rectangle is asked for, because that rectangle is in viewport
    // coordinates and moves with the contents. scrollToItem also opens collapsed parents; an item
    // under one has no rectangle to click.
    impl->tree->scrollToItem(node);
    const QRect r = impl->tree->visualItemRect(node);
    QTest::mouseClick(impl->tree->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
}

void DoubleClickTreeItem(HWND tree, HTREEITEM item) {
    auto* impl = dynamic_cast<Gui::TreeImpl*>(ImplOf(tree));
    if (!impl || !item)
        return;
    auto* node = reinterpret_cast<QTreeWidgetItem*>(item);
    // Nothing is scrolled here, so the item must be in view when this is called, for instance
    // after a ClickTreeItem on it.
    const QRect r = impl->tree->visualItemRect(node);
    QTest::mouseClick(impl->tree->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    QTest::mouseDClick(impl->tree->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
}

void ClickTab(HWND tabControl, int index) {
    auto* impl = dynamic_cast<Gui::TabImpl*>(ImplOf(tabControl));
    if (!impl || index < 0 || index >= impl->bar->count())
        return;
    QTest::mouseClick(impl->bar, Qt::LeftButton, Qt::NoModifier, impl->bar->tabRect(index).center());
}

// Passes the hold time on as a number instead of holding a button that long. ClickSpinArrow goes
// by way of the real arrow button and gives a short click.
void SpinStep(HWND upDown, int direction, double heldSeconds) {
    Gui::UpDownStep(ImplOf(upDown), direction, heldSeconds);
}

void ClickSpinArrow(HWND upDown, bool up) {
    auto* impl = dynamic_cast<Gui::UpDownImpl*>(ImplOf(upDown));
    if (!impl)
        return;
    QToolButton* arrow = up ? impl->up : impl->down;
    QTest::mouseClick(arrow, Qt::LeftButton, Qt::NoModifier, arrow->rect().center());
}

void TurnWheel(HWND window, int notches) {
    WndImpl* impl = ImplOf(window);
    if (!impl)
        return;
    // A scroll area takes its wheel events on the viewport, not on the frame around it, so that is
    // the target where there is one.
    QWidget* target = impl->widget;
    if (auto* area = qobject_cast<QAbstractScrollArea*>(target))
        target = area->viewport();
    const QPointF at = target->rect().center();
    // One event a notch, as a wheel sends them.
    for (int i = 0; i < std::abs(notches); ++i) {
        // Qt counts 120 for one notch, positive when the wheel turns away from the user. Positive
        // notches here mean scrolling down, hence the reversed sign: 3 sends three events of -120,
        // -2 sends two of 120, and 0 sends none.
        QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), QPoint(0, notches > 0 ? -120 : 120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &wheel);
    }
}

std::vector<MenuItemInfo> OpenMenuBarPopup(HWND frame, int index) {
    WndImpl* impl = ImplOf(frame);
    auto* main = impl ? qobject_cast<QMainWindow*>(impl->widget) : nullptr;
    if (!main) {
        ADD_FAILURE() << "not a frame";
        return {};
    }
    const QList<QAction*> actions = main->menuBar()->actions();
    if (index < 0 || index >= actions.size() || !actions[index]->menu()) {
        ADD_FAILURE() << "no menu " << index;
        return {};
    }
    QMenu* menu = actions[index]->menu();
    // Handlers that fill the menu or grey its entries run on this signal, so it has to come before
    // the items are read. The menu itself is not opened, which avoids a popup that would have to
    // be closed again.
    emit menu->aboutToShow();
    // The QMenu carries its menu handle as a number in a dynamic property. A menu without that
    // property gives 0 and thus a null handle.
    const HMENU handle = reinterpret_cast<HMENU>(uintptr_t(menu->property("kuvoMenu").toULongLong()));
    return GetMenuItems(handle);
}

void DropFiles(HWND window, const std::vector<std::string>& paths) {
    std::vector<std::string> native;
    for (const std::string& path : paths)
        native.push_back(babel::sjis_cp932_to_utf8(path));
    DropFilesUtf8(window, native);
}

// The drop goes to the top-level window around the given one, at its centre. The mime data lives
// on this stack frame, which is enough because sendEvent returns only after the event has been
// handled; a handler must not keep the pointer.
void DropFilesUtf8(HWND window, const std::vector<std::string>& utf8Paths) {
    WndImpl* impl = ImplOf(window);
    if (!impl)
        return;
    QMimeData data;
    QList<QUrl> urls;
    for (const std::string& path : utf8Paths)
        urls.append(QUrl::fromLocalFile(QString::fromUtf8(path.c_str())));
    data.setUrls(urls);
    QWidget* target = impl->widget->window();
    const QPointF at = target->rect().center();
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
}

namespace {

RenderReport RenderWidget(QWidget* w, const std::string& path) {
    RenderReport report;
    // Applies the style and its font now, so that a widget that was never shown is painted and
    // measured as it would appear.
    w->ensurePolished();
    const QPixmap picture = w->grab();
    report.width = picture.width();
    report.height = picture.height();
    const QString file = QString::fromUtf8(path.c_str());
    // Saving does not create folders, so the picture's folder is made first. Whether the file was
    // written is left to the caller to check in the report.
    QDir().mkpath(QFileInfo(file).absolutePath());
    report.written = picture.save(file, "PNG");
    report.missingGlyphs = Missing(w);
    const QImage image = picture.toImage();
    // Counts distinct colours to tell a real picture from a blank one, which has just 1. Counting
    // stops at 4096, so that number means at least so many; both loops test it, as leaving the
    // inner one alone would not end the search.
    QSet<QRgb> colours;
    for (int y = 0; y < image.height() && colours.size() < 4096; ++y)
        for (int x = 0; x < image.width() && colours.size() < 4096; ++x)
            colours.insert(image.pixel(x, y));
    report.colours = int(colours.size());
    return report;
}

} // namespace

RenderReport RenderToPng(HWND window, const std::string& path) {
    WndImpl* impl = ImplOf(window);
    return impl ? RenderWidget(impl->widget, path) : RenderReport();
}

// open is expected to block while its modal dialog is up, so the poll is queued first and runs
// from the dialog's own event loop. It looks for a visible modal widget, paints it and closes it,
// which lets open return.
RenderReport RenderToolkitDialogToPng(const std::function<void()>& open, const std::string& path) {
    RenderReport report;
    int tries = 0;
    std::function<void()> poll = [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) {
            // 500 tries 10 ms apart come to roughly five seconds of waiting for the dialog.
            if (++tries < 500)
                QTimer::singleShot(10, poll);
            return;
        }
        // A file dialog fills its lists while it shows: a moment for that.
        QTest::qWait(300);
        report = RenderWidget(modal, path);
        // Rejecting ends the dialog as Cancel does, so the caller sees nothing chosen. The report
        // is already filled by then, because the dialog may be gone once its loop ends.
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    };
    QTimer::singleShot(0, poll);
    open();
    return report;
}

// Works like RenderToolkitDialogToPng, but accepts nothing except a message box and also records
// its texts and measurements. If no box appears, look comes back with its initial values.
MessageBoxLook RenderMessageBoxToPng(const std::function<void()>& open, const std::string& path) {
    MessageBoxLook look;
    int tries = 0;
    QObject polling; // no poll left behind when no box came up
    std::function<void()> poll = [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) {
            if (++tries < 500)
                QTimer::singleShot(10, &polling, poll);
            return;
        }
        QTest::qWait(100);
        look.shown = true;
        look.text = box->text().toStdString();
        look.details = box->detailedText().toStdString();
        look.width = box->width();
        // Qt gives the label with the box's main text this object name. If it isn't found, the
        // three text measurements keep their initial values.
        if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
            look.textWidth = label->width();
            look.textRight = label->geometry().right();
            // A wrapping label's least width is its widest unbreakable part.
            look.widestRun = label->minimumSizeHint().width();
        }
        const QRect screen = box->screen()->availableGeometry();
        // Uses the frame geometry, which includes the title bar, and wants it whole inside the
        // part of the screen that panels leave free.
        look.onScreen = screen.contains(box->frameGeometry());
        look.screenWidth = screen.width();
        look.picture = RenderWidget(box, path);
        box->reject();
    };
    QTimer::singleShot(0, &polling, poll);
    open();
    return look;
}

// Opens the edit's context menu by a right click and runs its paste entry, so the menu's own route
// is tested and not just the shortcut. RightClick has to return with the menu still open for the
// search below to find it.
void PasteFromContextMenu(HWND edit) {
    WndImpl* impl = ImplOf(edit);
    if (!impl)
        return;
    Focus(edit);
    const QWidgetList shown = QApplication::topLevelWidgets();
    // Remembers which top-level widgets there were before the click, so a menu that was already
    // open is not taken for the new one.
    const QSet<QWidget*> before(shown.begin(), shown.end());
    RightClick(edit);
    Pump();
    // A menu entry shows its shortcut after a tab, so the entry is found by an ending such as a
    // tab and "Ctrl+V". This holds whatever language the label is in.
    const QString keys = QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* menu = qobject_cast<QMenu*>(w);
        if (!menu || !menu->isVisible() || before.contains(w))
            continue;
        for (QAction* action : menu->actions())
            if (action->isEnabled() && action->text().endsWith(u'\t' + keys)) {
                // Closes the menu first, as happens when a user picks an entry. A widget that
                // deletes itself on closing does so later through the event loop, so the action
                // still exists for trigger.
                menu->close();
                action->trigger();
                break;
            }
    }
    Pump();
}

RenderReport RenderNamedWindowToPng(const std::string& objectName, const std::string& path) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == QString::fromStdString(objectName))
            return RenderWidget(w, path);
    return RenderReport();
}

RenderReport RenderComboListToPng(HWND combo, const std::string& path) {
    auto* impl = dynamic_cast<Gui::ComboImpl*>(ImplOf(combo));
    if (!impl)
        return RenderReport();
    impl->combo->showPopup();
    Pump();
    // The drop-down list is a window of its own, not part of the combo box's picture, so the
    // window around the list's view is what gets painted. Pump runs beforehand so that the popup
    // has been laid out.
    QWidget* popup = impl->combo->view()->window();
    const RenderReport report = RenderWidget(popup, path);
    impl->combo->hidePopup();
    Pump();
    return report;
}

// CLR_NONE stands for an unreadable file or a point outside the picture. It can't be confused with
// a pixel, since RGB leaves the top byte 0 and CLR_NONE has it set. Alpha is dropped, and red is
// the lowest byte: pure red gives 0x000000FF.
COLORREF PngPixel(const std::string& path, int x, int y) {
    QImage image;
    if (!image.load(QString::fromUtf8(path.c_str()), "PNG") || !image.valid(x, y))
        return CLR_NONE;
    const QRgb pixel = image.pixel(x, y);
    return RGB(BYTE(qRed(pixel)), BYTE(qGreen(pixel)), BYTE(qBlue(pixel)));
}

std::vector<std::string> MissingGlyphs(HWND window) {
    WndImpl* impl = ImplOf(window);
    return impl ? Missing(impl->widget) : std::vector<std::string>();
}

// QFontInfo names the family Qt really matched, which differs from the one asked for when that is
// not installed.
std::string FontFamily(HWND window) {
    WndImpl* impl = ImplOf(window);
    return impl ? QFontInfo(impl->widget->font()).family().toStdString() : std::string();
}

std::vector<std::string> JapaneseFontFamilies() {
    std::vector<std::string> families;
    for (const QString& family : Gui::CjkFamilies())
        families.push_back(family.toStdString());
    return families;
}

bool IsFontFamilyInstalled(const std::string& family) {
    // Qt's font database needs a running application object, and this may be asked outside the
    // fixture, before any SetUp.
    EnsureWindowSystem();
    return QFontDatabase::families().contains(QString::fromStdString(family));
}

void UseDialogFontFamily(const std::string& family) {
    Gui::UseDialogFontFamily(QString::fromStdString(family));
}

namespace {

// The option a tab bar paints a tab with (its text cut to the tab).
using TabOption = void (QTabBar::*)(QStyleOptionTab*, int) const;
// No object of this type is made. initStyleOption is protected in QTabBar, and naming it through a
// derived class is what makes it reachable. As it is inherited, the pointer has QTabBar's type and
// can be called on any tab bar.
struct TabPainting : QTabBar {
    static TabOption Option() { return &TabPainting::initStyleOption; }
};

} // namespace

namespace {

// The tab bar that shows a pane's tab and the tab's index; null when none does.
QTabBar* PaneTab(HWND pane, int& index) {
    WndImpl* impl = ImplOf(pane);
    if (!impl)
        return nullptr;
    // The frame keeps a tab's pane in the tab's data.
    const auto dock = quintptr(impl->widget);
    // Tabbed panes share tab bars that belong to the frame and not to the pane, so the search
    // covers the whole top-level window. index is written only on a match.
    for (QTabBar* bar : impl->widget->window()->findChildren<QTabBar*>()) {
        for (int i = 0; i < bar->count(); ++i) {
            // A tab without such data converts to 0, which never equals the address of an existing
            // widget.
            if (qvariant_cast<quintptr>(bar->tabData(i)) == dock) {
                index = i;
                return bar;
            }
        }
    }
    return nullptr;
}

} // namespace

// Returns the caption as the bar paints it, possibly shortened to the tab's width, where tabText
// would give it whole. It is empty when the pane has no tab.
std::string PaneTabText(HWND pane) {
    int index = 0;
    QTabBar* bar = PaneTab(pane, index);
    if (!bar)
        return std::string();
    QStyleOptionTab option;
    (bar->*TabPainting::Option())(&option, index);
    return Gui::ToCp932(option.text);
}

std::string PaneTabToolTip(HWND pane) {
    int index = 0;
    QTabBar* bar = PaneTab(pane, index);
    return bar ? Gui::ToCp932(bar->tabToolTip(index)) : std::string();
}

} // namespace Test
} // namespace Platform

// ---- layout

namespace Platform {
namespace Test {

namespace {

QString KindName(const WndImpl* impl) {
    switch (impl->kind) {
    case Gui::Kind::Static:
        return "label";
    case Gui::Kind::GroupBox:
        return "group box";
    case Gui::Kind::Button:
        // One button kind covers three looks. The QCheckBox cast is tried first, then IsRadio;
        // what is neither is named a plain button.
        return qobject_cast<QCheckBox*>(static_cast<const Gui::ButtonImpl*>(impl)->button) ? "check box"
               : static_cast<const Gui::ButtonImpl*>(impl)->IsRadio()                      ? "radio button"
                                                                                           : "button";
    case Gui::Kind::Edit:
        return "edit";
    case Gui::Kind::ComboBox:
        return "combo box";
    case Gui::Kind::ListBox:
        return "list box";
    case Gui::Kind::ListView:
        return "list";
    case Gui::Kind::TreeView:
        return "tree";
    case Gui::Kind::TabControl:
        return "tab control";
    case Gui::Kind::UpDown:
        return "spin";
    case Gui::Kind::IPAddress:
        return "address";
    case Gui::Kind::Dialog:
    case Gui::Kind::Sheet:
        return "page";
    default:
        return "window";
    }
}

// 'button 1025 "Add"' (UTF-8), the text cut to 40 characters.
std::string Describe(const WndImpl* impl) {
    // simplified turns line breaks and runs of blanks into single spaces, which keeps a finding on
    // one line.
    QString text = Gui::StripMnemonic(impl->Text()).simplified();
    // A text of 41 characters becomes its first 39 and the ellipsis, 40 in all; one of exactly 40
    // stays whole.
    if (text.size() > 40)
        text = text.left(39) + u'…';
    QString line = KindName(impl) + " " + QString::number(impl->id);
    if (!text.isEmpty())
        line += " \"" + text + "\"";
    return line.toStdString();
}

// A line, a box or a picture of a drawing: a static that shows no text.
bool IsDrawing(const WndImpl* impl) {
    if (impl->kind != Gui::Kind::Static)
        return false;
    // A static whose widget is no QLabel counts as a drawing straight away. For a label, either a
    // pixmap it holds or its bitmap or icon style decides, so a picture not loaded yet is
    // recognised too.
    auto* label = qobject_cast<QLabel*>(impl->widget);
    return !label || !label->pixmap().isNull() || (impl->style & SS_TYPEMASK) == SS_BITMAP ||
           (impl->style & SS_TYPEMASK) == SS_ICON;
}

// root must be w itself or one of its ancestors, as mapTo requires. Every rectangle the layout
// checks compare is in root's coordinates.
QRect RectIn(QWidget* w, QWidget* root) {
    return QRect(w->mapTo(root, QPoint(0, 0)), w->size());
}

// What of root's area a widget inside it can show: the part of every
// widget it lies in (a scroll area's viewport among them) inside root.
QRect VisibleArea(QWidget* w, QWidget* root) {
    // Starts far larger than any window, so the first parent's rectangle sets the real limits.
    QRect area(-100000, -100000, 200000, 200000);
    // Beyond a view's viewport the contents scroll up and down: from there
    // on only the sides bound them.
    bool scrolls = false;
    for (QWidget* p = w->parentWidget(); p; p = p == root ? nullptr : p->parentWidget()) {
        const QRect part = p == root ? root->rect() : RectIn(p, root);
        auto* scrolled = p->parentWidget() ? qobject_cast<QAbstractScrollArea*>(p->parentWidget()) : nullptr;
        // Once set, this stays set for all outer parents. A control 900 px down a page in a 400 px
        // high scroll area is therefore not off the page, as it can be scrolled to, while one past
        // the viewport's right side is.
        scrolls = scrolls || (scrolled && scrolled->viewport() == p);
        if (scrolls) {
            area.setLeft(std::max(area.left(), part.left()));
            area.setRight(std::min(area.right(), part.right()));
        } else {
            area &= part;
        }
    }
    return area;
}

// The part of a control a person sees as it: a label's text, a check box's
// box and text; the whole window of any other control.
QRect ShownRect(WndImpl* impl, QWidget* root) {
    // A label 200 px wide with 60 px of text on its left counts as 60 px, so a field placed over
    // its blank part is no overlap. A label with a frame counts whole, because the frame is seen
    // as well.
    QRect rect = RectIn(impl->widget, root);

    if (auto* label = qobject_cast<QLabel*>(impl->widget); label && !IsDrawing(impl)) {
        if (label->frameShape() != QFrame::NoFrame)
            return rect;
        const QFontMetrics fm(label->font());
        const int flags = (label->wordWrap() ? Qt::TextWordWrap : 0) | int(label->alignment());
        const QRect text = fm.boundingRect(label->contentsRect(), flags, label->text());
        // The text's rectangle is relative to the label and is moved into root's coordinates, then
        // clipped to the label, which cannot paint outside itself. An empty text gives an empty
        // rectangle, which overlaps nothing.
        return text.isEmpty() ? QRect() : (text.translated(rect.topLeft()) & rect);
    }
    // Check boxes and radio buttons are often wider than their text, so they count no further than
    // their preferred width. Push buttons are left out since they draw their face over the full
    // width.
    if (auto* box = qobject_cast<QAbstractButton*>(impl->widget); box && !qobject_cast<QPushButton*>(box))
        rect.setWidth(std::min(rect.width(), box->sizeHint().width()));
    return rect;
}

QString ShownText(const QString& text) {
    return Gui::StripMnemonic(text);
}

// Pixels a text wants beyond what its control gives it; 0 when it fits.
int TextOverflow(WndImpl* impl) {
    // Each kind of control is measured by its own rule, because the room for text depends on the
    // frame, indicator or icon the style draws. Kinds without a rule here return 0; combo boxes
    // and lists are measured by CutItems, CutHeadings and CutCells.
    QWidget* w = impl->widget;
    const QFontMetrics fm(w->font());
    if (auto* label = qobject_cast<QLabel*>(w)) {
        if (IsDrawing(impl) || label->text().isEmpty())
            return 0;
        const QRect inside = label->contentsRect();
        if (!label->wordWrap()) {
            int widest = 0;
            // Where the ink ends: a glyph's own blank at its right (a
            // full-width "。") may pass the edge unseen.
            for (const QString& line : label->text().split(u'\n'))
                widest =
                    std::max(widest, std::min(fm.horizontalAdvance(line), fm.boundingRect(line).right() + 1));
            return std::max(0, widest - inside.width());
        }
        // Wrapped as the label wraps it: a word wider than the label, or
        // more lines than its height holds.
        const int widest = label->minimumSizeHint().width();
        if (widest > label->width())
            return widest - label->width();
        // heightForWidth includes the label's margins, so they are taken off to leave the text's
        // height, which is rounded to whole lines. With lines of 16 px, a text of 48 px needs (48
        // + 8) / 16 = 3; 32 px inside holds 2, so one line of 16 px is missing. The leading is
        // added to the room because the last line needs none below it.
        const int wrapped = label->heightForWidth(label->width()) - (label->height() - inside.height());
        const int needed = (wrapped + fm.lineSpacing() / 2) / fm.lineSpacing();
        const int held = std::max(1, (inside.height() + fm.leading()) / fm.lineSpacing());
        return needed > held ? (needed - held) * fm.lineSpacing() : 0;
    }
    if (auto* group = qobject_cast<QGroupBox*>(w)) {
        const QString title = ShownText(group->title());
        if (title.isEmpty())
            return 0;
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = title;
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        option.rect = group->rect();
        const QRect label =
            group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
        // The title starts where the style puts it and must end 4 px before the box's right edge.
        // Starting at 9 with 100 px of text in a box 100 px wide, it lacks 109 - 96 = 13 px.
        return std::max(0, label.left() + fm.horizontalAdvance(title) - (group->width() - 4));
    }
    if (auto* push = qobject_cast<QPushButton*>(w)) {
        const QString text = ShownText(push->text());
        if (text.isEmpty())
            return 0;
        QStyleOptionButton option;
        option.initFrom(push);
        option.text = text;
        const QRect inside = push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push);
        int needed = fm.horizontalAdvance(text);
        // An icon takes its own width and a 4 px gap from the room for the text.
        if (!push->icon().isNull())
            needed += push->iconSize().width() + 4;
        return std::max(0, needed - inside.width());
    }
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        if (button->text().isEmpty())
            return 0;
        // For check boxes, radio buttons and the like the preferred width already includes the
        // indicator and its spacing, so a narrower control cuts its text.
        return std::max(0, button->sizeHint().width() - button->width());
    }
    return 0;
}

// The blank a combo box keeps around its text inside its edit field: the
// line edit's 2 px on either side where it takes typing, else the 1 px the
// style keeps on either side of the chosen item.
int ComboTextBlank(const QComboBox* combo) {
    return combo->isEditable() ? 4 : 2;
}

// The items of a combo box wider than the part that shows the chosen one.
std::vector<std::string> CutItems(Gui::ComboImpl* impl) {
    std::vector<std::string> cut;
    QComboBox* combo = impl->combo;
    // The style works out the field's rectangle from this option, so it must know whether the box
    // is editable and that all parts are drawn; the arrow's width comes off the room. In a box
    // that isn't editable, an item of 95 px needs 95 + 2 = 97 and is reported if the field has 90.
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.subControls = QStyle::SC_All;
    const int room = combo->style()
                         ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo)
                         .width();
    const QFontMetrics fm(combo->font());
    for (int i = 0; i < combo->count(); ++i) {
        const int needed = fm.horizontalAdvance(combo->itemText(i)) + ComboTextBlank(combo);
        if (needed > room)
            cut.push_back(Describe(impl) + ": item \"" + combo->itemText(i).toStdString() + "\" wants " +
                          std::to_string(needed) + " px, has " + std::to_string(room));
    }
    return cut;
}

// The column headings of a list narrower than their text.
std::vector<std::string> CutHeadings(Gui::ListViewImpl* impl) {
    std::vector<std::string> cut;
    QTableView* view = impl->view;
    const QAbstractItemModel* model = view->model();
    QHeaderView* header = view->horizontalHeader();
    if (header->isHidden())
        return cut;
    const QFontMetrics fm(header->font());
    // The style keeps this margin on both sides of a heading, so it counts twice toward the width
    // needed.
    const int margin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    for (int c = 0; c < model->columnCount(); ++c) {
        // A column of width 0 is treated like a hidden one, since it shows no text that could be
        // cut.
        if (header->isSectionHidden(c) || header->sectionSize(c) == 0)
            continue;
        const QString text = model->headerData(c, Qt::Horizontal).toString();
        const int needed = fm.horizontalAdvance(text) + margin;
        if (!text.isEmpty() && needed > header->sectionSize(c))
            cut.push_back(Describe(impl) + ": column \"" + text.toStdString() + "\" wants " +
                          std::to_string(needed) + " px, has " + std::to_string(header->sectionSize(c)));
    }
    return cut;
}

// The values of the rows in view that their column cuts short: a list shows
// each value whole and scrolls sideways where its columns are wider than it.
std::vector<std::string> CutCells(Gui::ListViewImpl* impl) {
    std::vector<std::string> cut;
    QTableView* view = impl->view;
    const QAbstractItemModel* model = view->model();
    QHeaderView* header = view->horizontalHeader();
    QStyleOptionViewItem option;
    option.initFrom(view);
    option.font = view->font();
    option.fontMetrics = QFontMetrics(view->font());
    option.widget = view;
    const std::vector<int> rows = RowsShown(view);
    for (int c = 0; c < model->columnCount(); ++c) {
        if (header->isSectionHidden(c) || header->sectionSize(c) == 0)
            continue;
        // Keeps just the widest value of the column, so a column that is too narrow gives one
        // finding and not one per row.
        int widest = 0;
        QString text;
        for (int row : rows) {
            const QModelIndex index = model->index(row, c);
            QAbstractItemDelegate* delegate = view->itemDelegateForIndex(index);
            // The delegate's size hint includes the padding it paints around a value, which the
            // bare text width would leave out.
            const int wants = delegate ? delegate->sizeHint(option, index).width() : 0;
            if (wants > widest && !index.data(Qt::DisplayRole).toString().isEmpty()) {
                widest = wants;
                text = index.data(Qt::DisplayRole).toString();
            }
        }
        if (widest > header->sectionSize(c))
            cut.push_back(Describe(impl) + ": value \"" + text.toStdString() + "\" of column \"" +
                          model->headerData(c, Qt::Horizontal).toString().toStdString() + "\" wants " +
                          std::to_string(widest) + " px, has " + std::to_string(header->sectionSize(c)));
    }
    return cut;
}

// Lying over each other as they are meant to: a group box or a tab control
// around another whole, a spin beside its buddy, a line or picture of a drawing.
bool MeantToOverlap(WndImpl* a, WndImpl* b, const QRect& ra, const QRect& rb) {
    // Overlapping has no direction but these rules do, so the pair is tried both ways round. An
    // enclosing box must contain the other whole; a control that sticks out of its group box is
    // still reported.
    for (auto [outer, inner, ro, ri] : {std::tuple(a, b, ra, rb), std::tuple(b, a, rb, ra)}) {
        if ((outer->kind == Gui::Kind::GroupBox || outer->kind == Gui::Kind::TabControl) && ro.contains(ri))
            return true;
        if (auto* spin = dynamic_cast<Gui::UpDownImpl*>(outer))
            if (spin->buddy == inner->hwnd)
                return true;
        if (IsDrawing(outer))
            return true;
    }
    return false;
}

// Checks the children of one parent against the page and against each other, and calls itself for
// what lies inside each child. Overlaps are thus looked for among siblings, not between a control
// and its parent's neighbours. root stays the same all the way down, so rectangles from every
// level are comparable.
void Walk(WndImpl* parent, QWidget* root, LayoutFindings& findings) {
    std::vector<std::pair<WndImpl*, QRect>> shown;
    for (WndImpl* child : parent->children) {
        // isVisibleTo asks whether the child would show if root did, so the check also works on a
        // window not on screen. Child windows of their own and controls without an area take no
        // place on the page.
        if (child->destroyed || !child->widget || !child->widget->isVisibleTo(root) ||
            child->widget->isWindow() || child->widget->size().isEmpty())
            continue;
        const QRect rect = RectIn(child->widget, root);
        const bool container = child->kind == Gui::Kind::Dialog || child->kind == Gui::Kind::Sheet ||
                               child->kind == Gui::Kind::Window || child->kind == Gui::Kind::Pane;
        // A pane behind another one's tab is put out of sight whole.
        if (child->kind == Gui::Kind::Pane && !rect.intersects(root->rect()))
            continue;
        shown.emplace_back(child, ShownRect(child, root));
        // A list may scroll sideways by design, so a sideways scroll range is a finding for
        // containers alone.
        if (auto* view = qobject_cast<QAbstractScrollArea*>(child->widget);
            view && container && view->horizontalScrollBar()->maximum() > 0)
            findings.offPage.push_back(Describe(child) + ": scrolls sideways by " +
                                       std::to_string(view->horizontalScrollBar()->maximum()) + " px");
        // What lies over a list's cells scrolls with them, as the cells do.
        const bool overCells = parent->kind == Gui::Kind::ListView;
        if (!container) {
            const QRect area = VisibleArea(child->widget, root);
            if (!overCells && !area.contains(rect)) {
                // Each side is how far the control reaches past the visible area, or 0 where it
                // does not. With the control's right at 410 and the area's at 399, the text reads
                // "11 px right"; sides with 0 are left out.
                const int right = std::max(0, rect.right() - area.right());
                const int bottom = std::max(0, rect.bottom() - area.bottom());
                const int left = std::max(0, area.left() - rect.left());
                const int top = std::max(0, area.top() - rect.top());
                std::string by;
                for (auto [amount, side] : {std::pair(right, "right"), std::pair(bottom, "bottom"),
                                            std::pair(left, "left"), std::pair(top, "top")})
                    if (amount > 0)
                        by += (by.empty() ? "" : ", ") + std::to_string(amount) + " px " + side;
                findings.offPage.push_back(Describe(child) + ": beyond the visible edge by " + by);
            }
            if (const int over = TextOverflow(child))
                findings.cutTexts.push_back(Describe(child) + ": text wants " + std::to_string(over) +
                                            " px more");
            if (auto* combo = dynamic_cast<Gui::ComboImpl*>(child))
                for (std::string& cut : CutItems(combo))
                    findings.cutTexts.push_back(std::move(cut));
            if (auto* list = dynamic_cast<Gui::ListViewImpl*>(child))
                for (auto* cuts : {&CutHeadings, &CutCells})
                    for (std::string& cut : (*cuts)(list))
                        findings.cutTexts.push_back(std::move(cut));
        }
        Walk(child, root, findings);
    }
    for (size_t i = 0; i < shown.size(); ++i)
        for (size_t j = i + 1; j < shown.size(); ++j) {
            const auto& [a, ra] = shown[i];
            const auto& [b, rb] = shown[j];
            const QRect both = ra & rb;
            if (both.isEmpty() || MeantToOverlap(a, b, ra, rb))
                continue;
            findings.overlaps.push_back(Describe(a) + " and " + Describe(b) + " overlap by " +
                                        std::to_string(both.width()) + "x" + std::to_string(both.height()) +
                                        " px");
        }
    // A text with too little blank before the control beside it reads as
    // running into it.
    constexpr int kLeastGap = 4;
    for (const auto& [text, rt] : shown) {
        const bool label = qobject_cast<QLabel*>(text->widget) && !IsDrawing(text);
        const bool box =
            qobject_cast<QAbstractButton*>(text->widget) && !qobject_cast<QPushButton*>(text->widget);
        if ((!label && !box) || rt.isEmpty())
            continue;
        for (const auto& [other, ro] : shown) {
            if (other == text || other->kind == Gui::Kind::GroupBox || IsDrawing(other) || ro.isEmpty() ||
                ro.top() > rt.bottom() || rt.top() > ro.bottom() || ro.left() <= rt.left())
                continue;
            // right() is the last pixel inside a rectangle, hence the extra 1: a text ending at 99
            // with a field starting at 102 leaves 2 px, pixels 100 and 101, and is reported. A gap
            // of 4 passes. A negative gap is an overlap, which the loop above deals with.
            const int gap = ro.left() - rt.right() - 1;
            if (gap >= 0 && gap < kLeastGap)
                findings.cutTexts.push_back(Describe(text) + ": text ends " + std::to_string(gap) +
                                            " px before " + Describe(other));
        }
    }
}

} // namespace

LayoutFindings CheckLayout(HWND window) {
    LayoutFindings findings;
    WndImpl* impl = ImplOf(window);
    if (!impl || !impl->widget)
        return findings;
    // Pending resizes and layouts must be carried out before measuring, or the rectangles would be
    // those of an earlier state.
    Pump();
    // Walk looks at children only, so the window's own sideways scrolling is checked here.
    if (auto* view = qobject_cast<QAbstractScrollArea*>(impl->widget);
        view && view->horizontalScrollBar()->maximum() > 0)
        findings.offPage.push_back(Describe(impl) + ": scrolls sideways by " +
                                   std::to_string(view->horizontalScrollBar()->maximum()) + " px");
    Walk(impl, impl->widget, findings);
    return findings;
}

// Turns findings into faults by dropping those that do not count for this window. Being off the
// page counts only when the window is to fit whole; overlaps and cut texts count in either case.
std::vector<std::string> LayoutFaults(const LayoutFindings& findings, Fit fit, const std::string& picture,
                                      const std::vector<LayoutException>& known) {
    std::vector<std::string> faults;
    auto add = [&](const char* what, const std::vector<std::string>& lines) {
        for (const std::string& line : lines) {
            // An exception applies when its picture and finding are both found as parts of the
            // picture's name and the finding's line. The line is compared without the "overlap: "
            // or similar prefix, which is added afterwards.
            const bool excused = std::any_of(known.begin(), known.end(), [&](const LayoutException& e) {
                return picture.find(e.picture) != std::string::npos &&
                       line.find(e.finding) != std::string::npos;
            });
            if (!excused)
                faults.push_back(std::string(what) + ": " + line);
        }
    };
    if (fit == Fit::Whole)
        add("off the page", findings.offPage);
    add("overlap", findings.overlaps);
    add("text cut", findings.cutTexts);
    return faults;
}

// Looks at the values that edits and combo boxes hold at the moment, where CheckLayout measures
// every item a combo box offers. The text a control shows is compared with the room its style
// leaves for it.
std::vector<std::string> CutValues(HWND window) {
    std::vector<std::string> cut;
    WndImpl* impl = ImplOf(window);
    if (!impl || !impl->widget)
        return cut;
    Pump();
    auto check = [&](WndImpl* control, const QString& text, int needed, int room) {
        if (needed > room)
            cut.push_back(Describe(control) + ": \"" + text.toStdString() + "\" wants " +
                          std::to_string(needed) + " px, has " + std::to_string(room));
    };
    // A std::function because a lambda has no name of its own to call itself by; it is captured by
    // reference and so must outlive the walk, which it does here.
    std::function<void(WndImpl*)> walk = [&](WndImpl* parent) {
        for (WndImpl* child : parent->children) {
            if (child->destroyed || !child->widget || !child->widget->isVisibleTo(impl->widget))
                continue;
            // An edit without a line edit has no single-line value to measure, so nothing is
            // checked for it, but its children are still visited.
            if (auto* edit = dynamic_cast<Gui::EditImpl*>(child); edit && edit->line) {
                QLineEdit* line = edit->line;
                QStyleOptionFrame option;
                option.initFrom(line);
                option.lineWidth =
                    line->hasFrame() ? line->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, line)
                                     : 0;
                const QMargins margins = line->textMargins();
                // The contents rectangle already leaves out the frame; the text margins come off
                // as well. With 96 px left, a text of 93 px needs 93 + 4 = 97 and is reported.
                const int room =
                    line->style()->subElementRect(QStyle::SE_LineEditContents, &option, line).width() -
                    margins.left() - margins.right();
                // The line edit's own blank of 2 px on either side of the text.
                check(child, line->text(), QFontMetrics(line->font()).horizontalAdvance(line->text()) + 4,
                      room);
            } else if (auto* box = dynamic_cast<Gui::ComboImpl*>(child)) {
                QComboBox* combo = box->combo;
                QStyleOptionComboBox option;
                option.initFrom(combo);
                option.editable = combo->isEditable();
                option.subControls = QStyle::SC_All;
                const int room =
                    combo->style()
                        ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo)
                        .width();
                const QString text = combo->currentText();
                check(child, text,
                      QFontMetrics(combo->font()).horizontalAdvance(text) + ComboTextBlank(combo), room);
            }
            walk(child);
        }
    };
    walk(impl);
    return cut;
}

void ResizeViewArea(HWND frame, const ViewSize& size) {
    WndImpl* impl = ImplOf(frame);
    if (!impl || !impl->client)
        return;
    Pump();
    const QSize now = impl->client->size();
    // Changes the frame by what the client area lacks, so menu bar and borders keep their size. A
    // frame of 800x600 with a client area of 780x520, asked for 1000x700, becomes 1020x780. Pump
    // comes before, so the present size is up to date, and after, so the new one is laid out.
    impl->widget->resize(impl->widget->size() + QSize(size.width, size.height) - now);
    Pump();
}

// Records a separate non-fatal failure for each fault, so one run lists everything wrong with the
// window and not just the first thing.
void ExpectLayout(HWND window, Fit fit, const std::string& picture,
                  const std::vector<LayoutException>& known) {
    for (const std::string& fault : LayoutFaults(CheckLayout(window), fit, picture, known))
        ADD_FAILURE() << picture << ": " << fault;
}

} // namespace Test
} // namespace Platform
