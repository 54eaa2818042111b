#include "Platform/testsupport/GuiTest.h"

#include "Platform/Gui/Application.h"
#include "Platform/Gui/ControlImpls.h"

#include "Encoding/Babel.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QRawFont>
#include <QSet>
#include <QStyle>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QTreeWidget>
#include <QUrl>
#include <QWheelEvent>

#include <cstdlib>

namespace Platform {
namespace Test {

using Gui::WndImpl;

namespace {

WndImpl* ImplOf(HWND window) {
    WndImpl* impl = WndImpl::FromHandle(window);
    if (!impl)
        ADD_FAILURE() << "not a window: " << window;
    return impl;
}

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

QWidget* KeyTarget(WndImpl* impl) {
    QWidget* focus = QApplication::focusWidget();
    if (focus && WndImpl::FromWidget(focus) == impl)
        return focus;
    return impl->FocusWidget();
}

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
        QTreeWidgetItemIterator it(tree);
        for (; *it; ++it)
            for (int c = 0; c < tree->columnCount(); ++c)
                out.push_back((*it)->text(c));
    }
    if (w->isWindow())
        out.push_back(w->windowTitle());
}

std::vector<std::string> Missing(QWidget* root) {
    std::vector<std::string> missing;
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* w : widgets) {
        if (w->isHidden() && w != root)
            continue;
        std::vector<QString> texts;
        CollectTexts(w, texts);
        const QRawFont raw = QRawFont::fromFont(w->font());
        for (const QString& text : texts) {
            for (char32_t c : text.toUcs4()) {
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

void EnsureWindowSystem() {
    if (Platform::IsWindowSystemStarted())
        return;
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char name[] = "GuiTest";
    static char* argv[] = {name, nullptr};
    Platform::StartWindowSystem(argc, argv, Platform::WindowMode::Headless);
}

void CGuiTest::SetUp() {
    EnsureWindowSystem();
}

void CGuiTest::TearDown() {
    Pump();
}

void Pump() {
    Platform::ProcessPendingEvents();
}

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

void Tab(bool backwards) {
    QWidget* focus = QApplication::focusWidget();
    if (!focus) {
        ADD_FAILURE() << "nothing has the focus";
        return;
    }
    QTest::keyClick(focus, backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                    backwards ? Qt::ShiftModifier : Qt::NoModifier);
}

void TypeUtf8(HWND control, const std::string& utf8Text) {
    WndImpl* impl = ImplOf(control);
    if (!impl)
        return;
    if (WndImpl::Focused() != impl)
        Focus(control);
    const QString text = QString::fromUtf8(utf8Text.c_str());
    for (QChar c : text) {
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

void Type(HWND control, const std::string& text) {
    TypeUtf8(control, babel::sjis_cp932_to_utf8(text));
}

void PressKey(HWND control, UINT virtualKey, bool shift, bool ctrl) {
    WndImpl* impl = ImplOf(control);
    if (!impl)
        return;
    if (WndImpl::Focused() != impl && impl->FocusWidget() &&
        impl->FocusWidget()->focusPolicy() != Qt::NoFocus)
        Focus(control);
    Qt::KeyboardModifiers modifiers;
    if (shift)
        modifiers |= Qt::ShiftModifier;
    if (ctrl)
        modifiers |= Qt::ControlModifier;
    QTest::keyClick(KeyTarget(impl), QtKey(virtualKey), modifiers);
}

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
    emit impl->combo->activated(index);
}

namespace {

void ClickCell(HWND listView, int item, int subItem, bool twice) {
    auto* impl = dynamic_cast<Gui::ListViewImpl*>(ImplOf(listView));
    if (!impl)
        return;
    const QRect cell = impl->CellRect(item, subItem, LVIR_LABEL).translated(-impl->tree->viewport()->pos());
    const QPoint at(cell.left() + std::min(cell.width() / 2, 20), cell.center().y());
    QWidget* viewport = impl->tree->viewport();
    if (twice) {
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

std::string ListCellToolTip(HWND listView, int item, int subItem) {
    auto* impl = dynamic_cast<Gui::ListViewImpl*>(ImplOf(listView));
    if (!impl)
        return std::string();
    // A tip still shown from before goes first (the toolkit hides it late).
    QToolTip::hideText();
    (void)QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000);
    const QRect cell = impl->CellRect(item, subItem, LVIR_LABEL).translated(-impl->tree->viewport()->pos());
    QWidget* viewport = impl->tree->viewport();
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
    QTreeWidgetItem* node = impl->Item(item);
    if (!node) {
        ADD_FAILURE() << "no item " << item;
        return;
    }
    // The check indicator sits at the start of the first cell.
    const QRect cell = impl->tree->visualItemRect(node);
    const int size = impl->tree->style()->pixelMetric(QStyle::PM_IndicatorWidth);
    const QPoint at(cell.left() + 3 + size / 2, cell.center().y());
    QWidget* viewport = impl->tree->viewport();
    // Toggle as the view does on a click of its indicator.
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, at);
}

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
    impl->tree->scrollToItem(node);
    const QRect r = impl->tree->visualItemRect(node);
    QTest::mouseClick(impl->tree->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
}

void DoubleClickTreeItem(HWND tree, HTREEITEM item) {
    auto* impl = dynamic_cast<Gui::TreeImpl*>(ImplOf(tree));
    if (!impl || !item)
        return;
    auto* node = reinterpret_cast<QTreeWidgetItem*>(item);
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
    QWidget* target = impl->widget;
    if (auto* area = qobject_cast<QAbstractScrollArea*>(target))
        target = area->viewport();
    const QPointF at = target->rect().center();
    // One event a notch, as a wheel sends them.
    for (int i = 0; i < std::abs(notches); ++i) {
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
    emit menu->aboutToShow();
    const HMENU handle = reinterpret_cast<HMENU>(uintptr_t(menu->property("kuvoMenu").toULongLong()));
    return GetMenuItems(handle);
}

void DropFiles(HWND window, const std::vector<std::string>& paths) {
    std::vector<std::string> native;
    for (const std::string& path : paths)
        native.push_back(babel::sjis_cp932_to_utf8(path));
    DropFilesUtf8(window, native);
}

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
    w->ensurePolished();
    const QPixmap picture = w->grab();
    report.width = picture.width();
    report.height = picture.height();
    const QString file = QString::fromUtf8(path.c_str());
    QDir().mkpath(QFileInfo(file).absolutePath());
    report.written = picture.save(file, "PNG");
    report.missingGlyphs = Missing(w);
    const QImage image = picture.toImage();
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

RenderReport RenderToolkitDialogToPng(const std::function<void()>& open, const std::string& path) {
    RenderReport report;
    int tries = 0;
    std::function<void()> poll = [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) {
            if (++tries < 500)
                QTimer::singleShot(10, poll);
            return;
        }
        // A file dialog fills its lists while it shows: a moment for that.
        QTest::qWait(300);
        report = RenderWidget(modal, path);
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    };
    QTimer::singleShot(0, poll);
    open();
    return report;
}

RenderReport RenderComboListToPng(HWND combo, const std::string& path) {
    auto* impl = dynamic_cast<Gui::ComboImpl*>(ImplOf(combo));
    if (!impl)
        return RenderReport();
    impl->combo->showPopup();
    Pump();
    QWidget* popup = impl->combo->view()->window();
    const RenderReport report = RenderWidget(popup, path);
    impl->combo->hidePopup();
    Pump();
    return report;
}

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

std::string FontFamily(HWND window) {
    WndImpl* impl = ImplOf(window);
    return impl ? QFontInfo(impl->widget->font()).family().toStdString() : std::string();
}

namespace {

// The option a tab bar paints a tab with (its text cut to the tab).
using TabOption = void (QTabBar::*)(QStyleOptionTab*, int) const;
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
    for (QTabBar* bar : impl->widget->window()->findChildren<QTabBar*>()) {
        for (int i = 0; i < bar->count(); ++i) {
            if (qvariant_cast<quintptr>(bar->tabData(i)) == dock) {
                index = i;
                return bar;
            }
        }
    }
    return nullptr;
}

} // namespace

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
