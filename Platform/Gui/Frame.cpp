/*
 * Carries an MFC-style frame window, with its menus, tool bars, status bar, docking panes and
 * views, on Qt widgets. LoadFrame has to come first: the bars and panes find the FrameImpl through
 * the frame's handle and refuse to be created without it. Menu items, buttons and accelerator keys
 * end as WM_COMMAND to the frame, while CFrameWnd::OnCmdMsg offers a command or an update query to
 * the active view, the frame and the application in turn. Menus refresh their items when they
 * open, and bars when OnIdleUpdateCmdUI runs. Tabbed panes keep their group in its first pane,
 * with the active index in a shared map, and their Qt tab bars are dressed again after layouts and
 * icon changes.
 */
#include "Platform/Gui/Frame.h"

#include "Platform/Gui/Application.h"
#include "Platform/Gui/DialogBuilder.h"
#include "Platform/Gui/ImageImpl.h"
#include "Platform/Gui/MenuImpl.h"
#include "Platform/Gui/WndImpl.h"

#include "Encoding/Babel.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QDropEvent>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPixmap>
#include <QProxyStyle>
#include <QResizeEvent>
#include <QStatusBar>
#include <QStyleFactory>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <QUrl>

#include <algorithm>
#include <limits>
#include <map>

namespace Platform {
namespace Gui {

namespace {

// ---- frame

void DressPaneTabs(WndImpl* frame);

// Turns the Qt events of the top-level window into messages and calls on the frame object. The
// owner's destroyed flag is tested before the owner is used, because Qt may still deliver events
// while the window goes away.
class FrameWidget : public QMainWindow {
public:
    explicit FrameWidget(WndImpl* owner) : m_owner(owner) {}
    bool acceptFiles = false;

protected:
    bool event(QEvent* e) override {
        const bool result = QMainWindow::event(e);
        // The layout (already run) may have made or refilled the tab bars
        // of tabbed panes.
        if (e->type() == QEvent::LayoutRequest && !m_owner->destroyed)
            DressPaneTabs(m_owner);
        return result;
    }
    void closeEvent(QCloseEvent* e) override {
        // Refusing the event keeps Qt from hiding the window on its own; what WM_CLOSE leads to
        // decides whether it goes.
        e->ignore();
        if (!m_owner->destroyed)
            ::SendMessage(m_owner->hwnd, WM_CLOSE, 0, 0);
    }
    void dragEnterEvent(QDragEnterEvent* e) override {
        // Without this acceptance Qt sends no drop event for the drag.
        if (acceptFiles && e->mimeData()->hasUrls())
            e->acceptProposedAction();
    }
    void dropEvent(QDropEvent* e) override {
        if (!acceptFiles || m_owner->destroyed)
            return;
        // All or nothing: with three files of which the second has no CP932 form, the loop stops
        // there, OnDropFiles is not called and OnDropUnusablePath gets the second path.
        std::vector<std::string> paths;
        std::string unusable;
        for (const QUrl& url : e->mimeData()->urls()) {
            // Links that are not local files are passed over, so a drop of nothing but such links
            // reaches OnDropFiles with an empty list.
            if (!url.isLocalFile())
                continue;
            const std::string native = url.toLocalFile().toUtf8().toStdString();
            std::string held;
            // Never a '?' in place of a character: the frame hears of the path.
            if (!babel::utf8_to_sjis_cp932_exact(native, held)) {
                unusable = native;
                break;
            }
            paths.push_back(held);
        }
        if (auto* frame = dynamic_cast<CFrameWnd*>(m_owner->Object())) {
            if (unusable.empty())
                frame->OnDropFiles(paths);
            else
                frame->OnDropUnusablePath(unusable);
        }
        e->acceptProposedAction();
    }

private:
    WndImpl* m_owner;
};

// The central widget of the main window, the space left between bars and panes. Each change of its
// size makes the frame fit its views again.
class ViewArea : public QWidget {
public:
    explicit ViewArea(WndImpl* owner) : m_owner(owner) {}

protected:
    void resizeEvent(QResizeEvent*) override {
        if (!m_owner->destroyed)
            if (auto* frame = dynamic_cast<CFrameWnd*>(m_owner->Object()))
                frame->RecalcLayout();
    }

private:
    WndImpl* m_owner;
};

// A docking pane's window: a new icon shows on its tab.
class PaneDock : public QDockWidget {
public:
    PaneDock(const QString& title, QWidget* parent, WndImpl* frame)
        : QDockWidget(title, parent), m_frame(frame) {}

protected:
    bool event(QEvent* e) override {
        const bool result = QDockWidget::event(e);
        // The tab is drawn by a tab bar of the main window, so the new icon has to be carried over
        // to it.
        if (e->type() == QEvent::WindowIconChange && !m_frame->destroyed)
            DressPaneTabs(m_frame);
        return result;
    }

private:
    WndImpl* m_frame;
};

// The client area of a docking pane: its size changes reach the pane as
// WM_SIZE, so that the pane lays out its children.
class PaneClient : public QWidget {
public:
    explicit PaneClient(WndImpl* owner) : m_owner(owner) {}

protected:
    // The width goes in the low word and the height in the high word: a client area of 600 by 400
    // arrives as MAKELPARAM(600, 400).
    void resizeEvent(QResizeEvent* e) override {
        if (!m_owner->destroyed)
            ::SendMessage(m_owner->hwnd, WM_SIZE, 0,
                          MAKELPARAM(WORD(e->size().width()), WORD(e->size().height())));
    }

private:
    WndImpl* m_owner;
};

// The frame's side of the window table: what LoadFrame builds and the bars, panes and tab code
// share.
class FrameImpl : public WndImpl {
public:
    FrameImpl(DWORD s) : WndImpl(Kind::Frame, nullptr, 0, s, 0) {}
    // Null until LoadFrame sets it, which is why DressPaneTabs tests it.
    FrameWidget* main = nullptr;
    // Made in window mode only; otherwise stays null.
    QTimer* idle = nullptr;
    // From a pane's dock widget to its WndImpl. It also serves as the test whether a pointer found
    // in a tab bar is one of this frame's panes.
    std::map<QDockWidget*, WndImpl*> docks;
};

// Gives null when the handle's WndImpl is not a frame's; callers take that as "no frame window"
// and stop.
FrameImpl* FrameOf(const CWnd* w) {
    return dynamic_cast<FrameImpl*>(WndImpl::FromHandle(w->GetSafeHwnd()));
}

// The tabs of tabbed panes share their bar's width: a tab that needs less
// than an even share shows its whole caption, and the wider ones split what
// is left (cut short where they must), instead of every tab giving up the
// same width until a short caption is cut to its first letter.
class PaneTabStyle : public QProxyStyle {
public:
    // A widget does not own the style set on it, so the bar is made the parent and the style goes
    // with it. The base style is owned by the proxy.
    PaneTabStyle(QStyle* base, QTabBar* bar) : QProxyStyle(base) { setParent(bar); }

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override {
        QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
        auto* bar = qobject_cast<const QTabBar*>(widget);
        // Only horizontal tabs are limited, as the limit is a width. While m_measuring is set the
        // size passes through unchanged, because WidthLimit itself asks the bar for tab sizes and
        // would otherwise come back here without end.
        if (type == CT_TabBarTab && bar && !m_measuring &&
            (bar->shape() == QTabBar::RoundedNorth || bar->shape() == QTabBar::RoundedSouth))
            size.setWidth(std::min(size.width(), WidthLimit(*bar)));
        return size;
    }

private:
    // The bar's own size of a tab (its whole caption and icon).
    using SizeHint = QSize (QTabBar::*)(int) const;
    // QTabBar::tabSizeHint is protected; a derived class may take its address, and the pointer
    // then works on a plain QTabBar. No Measure object is made.
    struct Measure : QTabBar {
        static SizeHint Hint() { return &Measure::tabSizeHint; }
    };

public:
    // The widths the tabs need to show their whole captions.
    std::vector<int> NeededWidths(const QTabBar& bar) const {
        std::vector<int> needed;
        // Tells sizeFromContents to leave the widths alone while the bar computes its hints; it
        // must be reset afterwards or the tabs would no longer be limited.
        m_measuring = true;
        for (int i = 0; i < bar.count(); ++i)
            needed.push_back((bar.*Measure::Hint())(i).width());
        m_measuring = false;
        return needed;
    }

private:
    // The width no tab goes beyond: the widths the tabs need, as far as the
    // bar holds them, the narrowest first.
    int WidthLimit(const QTabBar& bar) const {
        // Example: a bar of 300 with needs of 200, 50 and 120. Sorted, 50 fits its share of 300 /
        // 3 = 100 and leaves 250; 120 fits 250 / 2 = 125 and leaves 130; 200 exceeds 130 / 1, so
        // the limit is 130 and the tabs take 50 + 120 + 130 = 300.
        std::vector<int> needed = NeededWidths(bar);
        std::sort(needed.begin(), needed.end());
        int left = bar.width();
        for (size_t i = 0; i < needed.size(); ++i) {
            const int share = left / int(needed.size() - i);
            if (needed[i] > share)
                return share;
            left -= needed[i];
        }
        // Every tab fits, so there is no limit. An empty bar ends here too.
        return std::numeric_limits<int>::max();
    }

    // Mutable because the const size functions switch it on and off.
    mutable bool m_measuring = false;
};

// The tab bar of tabbed panes takes the sharing style, on the look of the
// application (made again when the look changes).
void ShareTabWidths(QTabBar* bar) {
    QStyle* look = QApplication::style();
    auto* current = dynamic_cast<PaneTabStyle*>(bar->style());
    // The same look is already in place. Setting a style makes the bar lay out again, which comes
    // back here through FrameWidget::event, so it must not be repeated for nothing.
    if (current && current->baseStyle()->name() == look->name())
        return;
    // A fresh instance, since the proxy takes ownership of its base: handed the application's own
    // style, it would delete that along with the bar.
    QStyle* base = QStyleFactory::create(look->name());
    if (!base)
        return;
    bar->setStyle(new PaneTabStyle(base, bar));
    // Released only after the bar has its new style, and later from the event loop, so the bar is
    // not left pointing at a deleted one.
    if (current)
        current->deleteLater();
}

// A group of tabbed panes starts wide enough for every tab's whole caption,
// up to this share of the frame's width; the user may narrow it.
constexpr double kTabbedPaneShare = 0.45;

// Widens the panes of a tab bar once, when the bar first shows tabs cut short.
void FitPaneTabs(FrameImpl* impl, QTabBar* bar, QDockWidget* dock) {
    // The mark lives on the bar as a property. A bar with a single tab is not marked, so it still
    // gets its one fitting when a second pane joins.
    if (bar->property("kuvoTabsFitted").toBool() || bar->count() < 2)
        return;
    auto* style = dynamic_cast<PaneTabStyle*>(bar->style());
    if (!style)
        return;
    // Marked before the resize, so that the layout this sets off does not fit the panes a second
    // time, and a later narrowing by the user stays.
    bar->setProperty("kuvoTabsFitted", true);
    int needed = 0;
    for (int width : style->NeededWidths(*bar))
        needed += width;
    // The bar spans the pane's width less the frame around it.
    const int margin = std::max(0, dock->width() - bar->width());
    // Example: tabs needing 180 and 240 in a dock of 300 whose bar is 296 wide give 420 + 4 + 2 =
    // 426. A frame of 1000 allows 450, so 426 is taken; a frame of 800 allows only 360. The pane
    // is widened to this but not narrowed.
    const int wanted = std::min(needed + margin + 2, int(impl->main->width() * kTabbedPaneShare));
    if (wanted > dock->width())
        impl->main->resizeDocks({dock}, {wanted}, Qt::Horizontal);
}

// Panes tabbed together show their icons on their tabs, which share their
// bar's width, and their whole captions in their tabs' tool tips. The main
// window keeps the tabs' dock widgets in the tab data of its own tab bars.
void DressPaneTabs(WndImpl* frame) {
    auto* impl = dynamic_cast<FrameImpl*>(frame);
    if (!impl || !impl->main)
        return;
    // The search goes through all descendants, so it also finds tab bars inside a pane's own
    // contents; the look-up in docks below sorts those out.
    for (QTabBar* bar : impl->main->findChildren<QTabBar*>()) {
        QDockWidget* tabbed = nullptr;
        for (int i = 0; i < bar->count(); ++i) {
            // The number in the tab data is only compared with the keys of docks at first. It is
            // used as a pointer after that look-up has succeeded, so unrelated tab data does no
            // harm.
            auto* dock = reinterpret_cast<QDockWidget*>(qvariant_cast<quintptr>(bar->tabData(i)));
            if (!impl->docks.count(dock))
                continue;
            tabbed = dock;
            ShareTabWidths(bar);
            // A pane without an icon of its own shows none (not the frame's).
            const QIcon icon = dock->testAttribute(Qt::WA_SetWindowIcon) ? dock->windowIcon() : QIcon();
            // Only a changed icon: a new one lays the bar out again.
            if (bar->tabIcon(i).cacheKey() != icon.cacheKey())
                bar->setTabIcon(i, icon);
            // A tab with a shorter caption, or cut short, still tells whose
            // pane it is in full.
            const QString whole = impl->docks[dock]->text;
            // The whole caption comes from the pane's text, not from the window title, which
            // SetTabCaption may have replaced by a shorter one.
            if (bar->tabToolTip(i) != whole)
                bar->setTabToolTip(i, whole);
        }
        // Before the window shows, the widths are not yet the real ones, and the bar's single
        // fitting would be spent on them.
        if (tabbed && impl->main->isVisible())
            FitPaneTabs(impl, bar, tabbed);
    }
}

// Declared ahead because PrepareMenu and FillMenu call each other: filling prepares the sub menus,
// and opening a menu fills it again.
void FillMenu(QMenu* menu, MenuData* data, CFrameWnd* frame, int index);

// A menu of the menu bar: before it opens, the frame may change it and the
// update handlers decide the items' states.
void PrepareMenu(QMenu* menu, HMENU handle, CFrameWnd* frame, int index) {
    // The handle is captured rather than the MenuData, and looked up at each opening, so a menu
    // destroyed in the meantime is noticed instead of being read.
    QObject::connect(menu, &QMenu::aboutToShow, menu, [menu, handle, frame, index] {
        if (!MenuData::FromHandle(handle) || !frame->GetSafeHwnd())
            return;
        // The order matters: the frame may add or remove items first, the update handlers then set
        // the flags of the items that remain, and the Qt menu is rebuilt from the result last.
        frame->OnInitMenuPopup(CMenu::FromHandle(handle), UINT(index), FALSE);
        UpdateMenuItems(handle, frame, true);
        FillMenu(menu, MenuData::FromHandle(handle), frame, index);
    });
}

void FillMenu(QMenu* menu, MenuData* data, CFrameWnd* frame, int) {
    menu->clear();
    const HWND target = frame->GetSafeHwnd();
    // Counts separators as well, so it equals the item's index in the menu data. With an item, a
    // separator and a sub menu, OnInitMenuPopup gets 2 for the sub menu.
    int position = 0;
    for (const MenuItemInfo& item : data->items) {
        if (item.flags & MF_SEPARATOR) {
            menu->addSeparator();
            ++position;
            continue;
        }
        const QString text = FromCp932(item.text);
        if (MenuData* sub = MenuData::FromHandle(item.subMenu)) {
            QMenu* child = menu->addMenu(text);
            child->setEnabled(!(item.flags & (MF_GRAYED | MF_DISABLED)));
            PrepareMenu(child, item.subMenu, frame, position++);
            FillMenu(child, sub, frame, 0);
            continue;
        }
        QAction* action = menu->addAction(text);
        action->setEnabled(!(item.flags & (MF_GRAYED | MF_DISABLED)));
        // Qt ignores setChecked on an action that is not checkable, so this comes first. An
        // unchecked item is not checkable and shows no box.
        action->setCheckable(item.flags & MF_CHECKED);
        action->setChecked(item.flags & MF_CHECKED);
        // Copied out of the item, because the lambdas run later, when the menu data may have
        // changed.
        const UINT id = item.id;
        // The command arrives once the menu has closed.
        QObject::connect(action, &QAction::triggered, menu, [target, id] {
            QTimer::singleShot(
                0, [target, id] { ::SendMessage(target, WM_COMMAND, MAKEWPARAM(WORD(id), 0), 0); });
        });
        ++position;
    }
}

// The first matching bit wins, in the order left, right, top. A value with none of them, zero
// included, means the bottom.
Qt::DockWidgetArea AreaOf(DWORD side) {
    if (side & CBRS_ALIGN_LEFT)
        return Qt::LeftDockWidgetArea;
    if (side & CBRS_ALIGN_RIGHT)
        return Qt::RightDockWidgetArea;
    if (side & CBRS_ALIGN_TOP)
        return Qt::TopDockWidgetArea;
    return Qt::BottomDockWidgetArea;
}

// Keeps which tab of a group was active, to tell the frame what is left.
std::map<CDockPane*, int>& ActiveTabs() {
    // Keyed by the first pane of a group; the value is an index into that pane's m_group. The map
    // is never freed, since pane destructors erase from it even at exit.
    static auto& tabs = *new std::map<CDockPane*, int>; // panes of statics go at exit
    return tabs;
}

} // namespace
} // namespace Gui
} // namespace Platform

using namespace Platform::Gui;

// Answers from Qt's current modifiers, for Shift, Control and Alt only; another key reads as up.
// 0x8000 makes the short negative, so callers test for a value below zero. The toggle bit is not
// set.
short GetKeyState(int virtualKey) {
    const Qt::KeyboardModifiers m = KeyModifiersNow();
    bool down = false;
    switch (virtualKey) {
    case VK_SHIFT:
        down = m & Qt::ShiftModifier;
        break;
    case VK_CONTROL:
        down = m & Qt::ControlModifier;
        break;
    case VK_MENU:
        down = m & Qt::AltModifier;
        break;
    default:
        break;
    }
    return down ? short(0x8000) : 0;
}

// ---- CFrameWnd

CFrameWnd::CFrameWnd() = default;

// The derived part of the object is gone by now, so messages sent while the window is destroyed no
// longer reach a derived frame's overrides.
CFrameWnd::~CFrameWnd() {
    DestroyOwnWindow();
}

BOOL CFrameWnd::LoadFrame(UINT resourceId, DWORD style, CWnd*) {
    if (m_hWnd)
        return FALSE;
    // A frame is a top-level window, so a WS_CHILD from the caller is dropped.
    auto* impl = new FrameImpl(style & ~WS_CHILD);
    auto* main = new FrameWidget(impl);
    auto* area = new ViewArea(impl);
    main->setCentralWidget(area);
    main->setFont(DefaultGuiFont());
    main->setDockNestingEnabled(true);
    impl->main = main;
    impl->Init(main, area);
    impl->Attach(this);
    impl->SetDefaultObject(nullptr);
    m_ownsWindow = true;
    main->resize(1024, 768);
    std::string title;
    // Title, menu and accelerators share the frame's resource id. Each is optional: one that is
    // not found is left out and the frame still loads.
    if (AfxLoadString(resourceId, title))
        SetWindowText(title.c_str());
    if (Platform::FindMenuTemplate(resourceId) && m_menu.LoadMenu(resourceId))
        SetMenu(&m_menu);
    LoadAccelTable(resourceId);
    // When the user picks a tab, Qt has already switched to it; ActivateTab then brings the
    // group's stored index up to date and tells the frame.
    QObject::connect(main, &QMainWindow::tabifiedDockWidgetActivated, impl, [impl](QDockWidget* dock) {
        const auto it = impl->docks.find(dock);
        if (it == impl->docks.end())
            return;
        if (auto* pane = dynamic_cast<CDockPane*>(it->second->Object()))
            pane->ActivateTab();
    });
    // Comes after the window, menu and accelerators are in place, so that an override can create
    // bars and panes on the frame. Returning -1 gives the window up again, before the idle timer
    // exists.
    if (OnCreate() == -1) {
        impl->Destroy();
        return FALSE;
    }
    if (Platform::IsWindowMode()) {
        // Four refreshes a second stand in for idle processing. Only the bars need them, as menus
        // are updated on opening.
        impl->idle = new QTimer(impl);
        QObject::connect(impl->idle, &QTimer::timeout, impl, [this] { OnIdleUpdateCmdUI(); });
        impl->idle->start(250);
    }
    return TRUE;
}

int CFrameWnd::OnCreate() {
    return 0;
}

BOOL CFrameWnd::SetMenu(CMenu* menu) {
    FrameImpl* impl = FrameOf(this);
    if (!impl)
        return FALSE;
    // Only the handle is kept. A null menu clears it, and DrawMenuBar then hides the bar.
    impl->menu = menu ? menu->GetSafeHmenu() : nullptr;
    DrawMenuBar();
    return TRUE;
}

CMenu* CFrameWnd::GetMenu() const {
    FrameImpl* impl = FrameOf(this);
    return impl && impl->menu ? CMenu::FromHandle(impl->menu) : nullptr;
}

void CFrameWnd::DrawMenuBar() {
    FrameImpl* impl = FrameOf(this);
    if (!impl)
        return;
    QMenuBar* bar = impl->main->menuBar();
    bar->clear();
    MenuData* data = MenuData::FromHandle(impl->menu);
    if (!data) {
        bar->hide();
        return;
    }
    bar->show();
    // Advances for separators and plain items too, so a menu's index is its position in the menu
    // data, as OnInitMenuPopup expects.
    int index = 0;
    for (const Platform::MenuItemInfo& item : data->items) {
        const QString text = FromCp932(item.text);
        if (MenuData* sub = MenuData::FromHandle(item.subMenu)) {
            QMenu* menu = bar->addMenu(text);
            menu->setProperty("kuvoMenu",
                              QVariant::fromValue<qulonglong>(qulonglong(uintptr_t(item.subMenu))));
            PrepareMenu(menu, item.subMenu, this, index);
            FillMenu(menu, sub, this, index);
        } else if (!(item.flags & MF_SEPARATOR)) {
            // An entry without a sub menu is a command on the bar itself. No popup has to close
            // first, so its message is sent at once.
            QAction* action = bar->addAction(text);
            const HWND target = m_hWnd;
            const UINT id = item.id;
            QObject::connect(action, &QAction::triggered, bar,
                             [target, id] { ::SendMessage(target, WM_COMMAND, MAKEWPARAM(WORD(id), 0), 0); });
        }
        ++index;
    }
}

BOOL CFrameWnd::LoadAccelTable(UINT id) {
    const Platform::AcceleratorTable* table = Platform::FindAcceleratorTable(id);
    if (!table)
        return FALSE;
    // Cleared only after the table was found: an unknown id leaves the present accelerators
    // working, a known one replaces them all.
    m_accelerators.clear();
    for (const Platform::AcceleratorEntry& e : table->entries)
        m_accelerators.push_back({e.fVirt, e.key, e.cmd});
    return TRUE;
}

void CFrameWnd::SetActiveView(CView* view, BOOL notify) {
    CView* old = m_activeView;
    if (old == view)
        return;
    // Set before the views are told, so that a command routed from one of their handlers already
    // reaches the new view. The old view hears first, then the new one; a view without a window is
    // not told.
    m_activeView = view;
    if (!notify)
        return;
    if (old && old->GetSafeHwnd())
        old->OnActivateView(FALSE, view, old);
    if (view && view->GetSafeHwnd())
        view->OnActivateView(TRUE, view, old);
}

void CFrameWnd::RecalcLayout(BOOL) {
    FrameImpl* impl = FrameOf(this);
    if (!impl)
        return;
    const QRect area = impl->client->rect();
    // A view's handler may make windows of its own: walk a copy.
    const auto children = impl->children;
    for (WndImpl* child : children) {
        // Tool bars, the status bar and docking panes are children of the frame as well, but the
        // main window places them. Only a view with the first pane id that sits directly in the
        // client area is stretched over it.
        if (child->destroyed || child->id != int(AFX_IDW_PANE_FIRST) ||
            child->widget->parentWidget() != impl->client)
            continue;
        const QSize before = child->widget->size();
        child->widget->setGeometry(area);
        // The view learns its new size, as from any move that resizes it.
        if (child->widget->size() != before)
            ::SendMessage(child->hwnd, WM_SIZE, 0, MAKELPARAM(WORD(area.width()), WORD(area.height())));
    }
}

// There is nothing to switch on: a QMainWindow takes dock widgets as it is.
void CFrameWnd::EnableDocking(DWORD) {}

void CFrameWnd::DockPane(CDockPane* pane, UINT side) {
    FrameImpl* impl = FrameOf(this);
    WndImpl* paneImpl = pane ? WndImpl::FromHandle(pane->GetSafeHwnd()) : nullptr;
    auto* dock = paneImpl ? qobject_cast<QDockWidget*>(paneImpl->widget) : nullptr;
    if (!impl || !dock)
        return;
    // With side 0 the pane stays where it is docked and is only shown.
    if (side)
        impl->main->addDockWidget(AreaOf(side), dock);
    dock->show();
}

void CFrameWnd::ShowControlBar(CWnd* bar, BOOL show, BOOL) {
    if (bar)
        bar->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

// The first to return TRUE ends the route: the active view, then the frame's own handlers, then
// the application. Codes other than commands and update queries stay with the frame, since they
// concern its own controls.
BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, CCmdUI* pCmdUI) {
    const bool command = nCode == CN_COMMAND || nCode == CN_UPDATE_COMMAND_UI;
    if (command && m_activeView && m_activeView->GetSafeHwnd() && m_activeView->OnCmdMsg(nID, nCode, pCmdUI))
        return TRUE;
    if (CWnd::OnCmdMsg(nID, nCode, pCmdUI))
        return TRUE;
    if (command)
        if (CWinApp* app = AfxGetApp())
            return app->OnCmdMsg(nID, nCode, pCmdUI);
    return FALSE;
}

void CFrameWnd::OnInitMenuPopup(CMenu*, UINT, BOOL) {}

void CFrameWnd::OnIdleUpdateCmdUI() {
    for (CToolBar* bar : m_toolBars)
        bar->UpdateButtons(this);
    for (CStatusBar* bar : m_statusBars)
        bar->UpdatePanes(this);
}

BOOL CFrameWnd::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message != WM_KEYDOWN || m_accelerators.empty())
        return FALSE;
    const bool shift = GetKeyState(VK_SHIFT) < 0;
    const bool control = GetKeyState(VK_CONTROL) < 0;
    const bool alt = GetKeyState(VK_MENU) < 0;
    for (const Accelerator& a : m_accelerators) {
        // All three modifiers must match exactly, so an entry for Ctrl+S does not answer to
        // Ctrl+Shift+S. The first matching entry decides.
        if (a.key != pMsg->wParam || bool(a.fVirt & FSHIFT) != shift || bool(a.fVirt & FCONTROL) != control ||
            bool(a.fVirt & FALT) != alt)
            continue;
        // A command whose update handler disables it is not sent.
        CCmdUI ui;
        ui.m_nID = a.cmd;
        // TRUE uses up the key press although nothing is sent. A command with no update handler,
        // or whose handler leaves the state untouched, is sent as usual.
        if (OnCmdMsg(a.cmd, CN_UPDATE_COMMAND_UI, &ui) && ui.m_touched && !ui.m_enabled)
            return TRUE;
        // The 1 in the high word marks the command as coming from an accelerator; menus and
        // buttons send 0.
        SendMessage(WM_COMMAND, MAKEWPARAM(a.cmd, 1), 0);
        return TRUE;
    }
    return FALSE;
}

void CFrameWnd::OnClose() {
    Default();
}

void CFrameWnd::DragAcceptFiles(BOOL accept) {
    if (FrameImpl* impl = FrameOf(this)) {
        // Both are needed: setAcceptDrops makes Qt deliver drag events at all, and acceptFiles
        // lets the handlers take them.
        impl->main->acceptFiles = accept != FALSE;
        impl->main->setAcceptDrops(accept != FALSE);
    }
}

void CFrameWnd::OnDropFiles(const std::vector<std::string>&) {}

// The path arrives in UTF-8, unlike those of OnDropFiles, because it could not be put in CP932.
void CFrameWnd::OnDropUnusablePath(const std::string&) {}

LRESULT CFrameWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    return CWnd::WindowProc(message, wParam, lParam);
}

// ---- CToolBar

CToolBar::CToolBar() = default;

CToolBar::~CToolBar() {
    if (m_frame) {
        // Taken off the frame's list so that OnIdleUpdateCmdUI does not call a bar that is gone.
        auto& bars = m_frame->m_toolBars;
        bars.erase(std::remove(bars.begin(), bars.end(), this), bars.end());
    }
}

BOOL CToolBar::Create(CFrameWnd* frame, DWORD style, UINT id) {
    FrameImpl* frameImpl = frame ? FrameOf(frame) : nullptr;
    if (!frameImpl || m_hWnd)
        return FALSE;
    auto* impl = new WndImpl(Kind::Window, frameImpl, int(id), style | WS_CHILD, 0);
    auto* bar = new QToolBar(frameImpl->main);
    bar->setIconSize(QSize(16, 16));
    bar->setMovable(true);
    frameImpl->main->addToolBar(style & CBRS_ALIGN_BOTTOM ? Qt::BottomToolBarArea : Qt::TopToolBarArea, bar);
    impl->Init(bar);
    impl->SetDefaultObject(nullptr);
    impl->Attach(this);
    m_ownsWindow = true;
    m_frame = frame;
    // Being on this list is what gets the bar its button updates.
    frame->m_toolBars.push_back(this);
    impl->Show(style & WS_VISIBLE);
    return TRUE;
}

BOOL CToolBar::LoadToolBar(UINT id, UINT imageId) {
    WndImpl* impl = Impl();
    const Platform::ToolBarTemplate* t = Platform::FindToolBarTemplate(id);
    if (!impl || !t)
        return FALSE;
    // Without an image id of its own, the strip has the same id as the tool bar.
    const std::vector<QPixmap> images =
        CutStrip(imageId ? imageId : id, t->buttonWidth, RGB(192, 192, 192), nullptr);
    auto* bar = static_cast<QToolBar*>(impl->widget);
    bar->clear();
    m_ids.clear();
    // Runs apart from the button index because separators have no picture: for a button, a
    // separator and a button, the second button takes image 1. Buttons beyond the end of the strip
    // get no icon.
    size_t image = 0;
    for (UINT command : t->buttons) {
        // Separators are recorded too, so GetCount and GetItemID count them.
        m_ids.push_back(command);
        if (command == ID_SEPARATOR) {
            bar->addSeparator();
            continue;
        }
        QAction* action = bar->addAction(image < images.size() ? QIcon(images[image]) : QIcon(), QString());
        ++image;
        // ActionOf and UpdateButtons find the command id again through this.
        action->setData(command);
        // The tool tip is the second line of the command's prompt string; it
        // names the button too (for assistive technology, and in the menu of
        // buttons a short bar has no room for).
        std::string prompt;
        if (AfxLoadString(command, prompt)) {
            // "Open a file\nOpen" gives the tip "Open"; a prompt without a line break is used
            // whole.
            const size_t newline = prompt.find('\n');
            const QString tip = FromCp932(newline == std::string::npos ? prompt : prompt.substr(newline + 1));
            action->setToolTip(tip);
            action->setText(tip);
        }
        const HWND frame = m_frame->GetSafeHwnd();
        QObject::connect(action, &QAction::triggered, bar, [frame, command] {
            ::SendMessage(frame, WM_COMMAND, MAKEWPARAM(WORD(command), 0), 0);
        });
    }
    return TRUE;
}

int CToolBar::GetCount() const {
    return int(m_ids.size());
}

UINT CToolBar::GetItemID(int index) const {
    return index >= 0 && index < GetCount() ? m_ids[size_t(index)] : 0;
}

namespace {

// Null when the bar has no window or no button with this id. Separators carry no command and are
// skipped, so that they do not match an id of 0.
QAction* ActionOf(const CWnd* bar, UINT id) {
    WndImpl* impl = WndImpl::FromHandle(bar->GetSafeHwnd());
    if (!impl)
        return nullptr;
    for (QAction* a : static_cast<QToolBar*>(impl->widget)->actions())
        if (!a->isSeparator() && a->data().toUInt() == id)
            return a;
    return nullptr;
}

} // namespace

BOOL CToolBar::IsButtonEnabled(UINT id) const {
    QAction* a = ActionOf(this, id);
    return a && a->isEnabled();
}

// Goes through the same action as a click, so the frame gets the same WM_COMMAND.
void CToolBar::PressButton(UINT id) {
    if (QAction* a = ActionOf(this, id))
        if (a->isEnabled())
            a->trigger();
}

void CToolBar::UpdateButtons(CFrameWnd* frame) {
    WndImpl* impl = Impl();
    // A hidden bar is not updated; its buttons catch up at the first refresh after it shows.
    if (!impl || !impl->IsVisibleSelf())
        return;
    for (QAction* a : static_cast<QToolBar*>(impl->widget)->actions()) {
        if (a->isSeparator())
            continue;
        const UINT id = a->data().toUInt();
        CCmdUI ui;
        ui.m_nID = id;
        ui.m_pOther = this;
        if (frame->OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &ui)) {
            // A handler that answers without setting anything leaves the button as it was.
            if (ui.m_touched) {
                a->setEnabled(ui.m_enabled);
                // A negative m_check means the handler said nothing about a check mark. Once set,
                // the button stays checkable, and Qt needs that before setChecked works.
                if (ui.m_check >= 0) {
                    a->setCheckable(true);
                    a->setChecked(ui.m_check != 0);
                }
            }
        } else {
            // No update handler answered, so the button is enabled according to whether the
            // command route accepts the command itself.
            CCmdUI probe;
            a->setEnabled(frame->OnCmdMsg(id, CN_COMMAND, &probe) != FALSE);
        }
    }
}

// ---- CStatusBar

CStatusBar::CStatusBar() = default;

CStatusBar::~CStatusBar() {
    // The frame is found through the parent window, so this relies on the bar's own window still
    // being there when the destructor body runs.
    if (CWnd* parent = GetParent())
        if (auto* frame = dynamic_cast<CFrameWnd*>(parent)) {
            auto& bars = frame->m_statusBars;
            bars.erase(std::remove(bars.begin(), bars.end(), this), bars.end());
        }
}

BOOL CStatusBar::Create(CFrameWnd* frame, DWORD style, UINT id) {
    FrameImpl* frameImpl = frame ? FrameOf(frame) : nullptr;
    if (!frameImpl || m_hWnd)
        return FALSE;
    auto* impl = new WndImpl(Kind::Window, frameImpl, int(id), style | WS_CHILD, 0);
    // The main window has a single status bar and makes it on the first call.
    QStatusBar* bar = frameImpl->main->statusBar();
    impl->Init(bar);
    impl->SetDefaultObject(nullptr);
    impl->Attach(this);
    m_ownsWindow = true;
    frame->m_statusBars.push_back(this);
    impl->Show(style & WS_VISIBLE);
    return TRUE;
}

BOOL CStatusBar::SetIndicators(const UINT* ids, int count) {
    WndImpl* impl = Impl();
    if (!impl || !ids)
        return FALSE;
    auto* bar = static_cast<QStatusBar*>(impl->widget);
    // A second call replaces the panes. The old labels must go, or PaneLabel could find one of
    // them under the same object name.
    for (QLabel* old : bar->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        bar->removeWidget(old);
        delete old;
    }
    m_ids.assign(ids, ids + count);
    m_enabled.assign(size_t(count), true);
    for (int i = 0; i < count; ++i) {
        auto* label = new QLabel(bar);
        // PaneLabel finds the pane again by this name, "pane0" being the first.
        label->setObjectName(QStringLiteral("pane%1").arg(i));
        std::string text;
        if (ids[i] != ID_SEPARATOR)
            AfxLoadString(ids[i], text);
        label->setText(FromCp932(text));
        // Holds the pane's real text, while the label itself goes blank when the pane is disabled.
        label->setProperty("paneText", label->text());
        if (i == 0)
            bar->addWidget(label, 1); // the first pane takes the width
        else
            bar->addPermanentWidget(label);
    }
    return TRUE;
}

// Gives -1 for an id without a pane, and the first pane where an id occurs twice.
int CStatusBar::CommandToIndex(UINT id) const {
    for (size_t i = 0; i < m_ids.size(); ++i)
        if (m_ids[i] == id)
            return int(i);
    return -1;
}

UINT CStatusBar::GetItemID(int index) const {
    return index >= 0 && size_t(index) < m_ids.size() ? m_ids[size_t(index)] : 0;
}

namespace {

// Null for an index without a pane. SetPaneText relies on that before it uses the index on
// m_enabled.
QLabel* PaneLabel(const CWnd* bar, int index) {
    WndImpl* impl = WndImpl::FromHandle(bar->GetSafeHwnd());
    return impl ? impl->widget->findChild<QLabel*>(QStringLiteral("pane%1").arg(index)) : nullptr;
}

} // namespace

BOOL CStatusBar::SetPaneText(int index, const char* text, BOOL) {
    QLabel* label = PaneLabel(this, index);
    if (!label)
        return FALSE;
    const QString value = FromCp932(text);
    label->setProperty("paneText", value);
    // A disabled pane shows no text.
    label->setText(m_enabled[size_t(index)] ? value : QString());
    return TRUE;
}

// Returns the stored text, even while a disabled pane shows none.
std::string CStatusBar::GetPaneText(int index) const {
    QLabel* label = PaneLabel(this, index);
    return label ? ToCp932(label->property("paneText").toString()) : std::string();
}

BOOL CStatusBar::IsPaneEnabled(int index) const {
    return index >= 0 && size_t(index) < m_enabled.size() && m_enabled[size_t(index)];
}

void CStatusBar::UpdatePanes(CFrameWnd* frame) {
    for (size_t i = 0; i < m_ids.size(); ++i) {
        if (m_ids[i] == ID_SEPARATOR)
            continue;
        CCmdUI ui;
        ui.m_nID = m_ids[i];
        ui.m_nIndex = UINT(i);
        ui.m_pOther = this;
        if (!frame->OnCmdMsg(m_ids[i], CN_UPDATE_COMMAND_UI, &ui) || !ui.m_touched)
            continue;
        // Must precede SetPaneText, which reads it to decide whether the text shows.
        m_enabled[i] = ui.m_enabled;
        // Without a new text the stored one is set again: a pane that was just disabled goes
        // blank, and one enabled again gets its old text back.
        if (ui.m_hasText)
            SetPaneText(int(i), ui.m_text.c_str());
        else
            SetPaneText(int(i), GetPaneText(int(i)).c_str());
    }
}

// ---- CDockPane

CDockPane::CDockPane() = default;

CDockPane::~CDockPane() {
    ActiveTabs().erase(this);
    // A member that is not the first takes itself off the first pane's list. Only a first pane has
    // a filled m_group; when it goes, the loop below cuts the others loose, and they count as
    // ungrouped from then on.
    if (m_groupFirst && m_groupFirst != this) {
        auto& g = m_groupFirst->m_group;
        g.erase(std::remove(g.begin(), g.end(), this), g.end());
    }
    for (CDockPane* p : m_group)
        if (p != this)
            p->m_groupFirst = nullptr;
}

BOOL CDockPane::Create(const char* caption, CFrameWnd* frame, const RECT& rect, UINT id, DWORD side) {
    FrameImpl* frameImpl = frame ? FrameOf(frame) : nullptr;
    if (!frameImpl || m_hWnd)
        return FALSE;
    auto* impl = new WndImpl(Kind::Pane, frameImpl, int(id), WS_CHILD | WS_VISIBLE, 0);
    auto* dock = new PaneDock(FromCp932(caption), frameImpl->main, frameImpl);
    // The closable feature is left out, so the user can move and float a pane but gets no close
    // button.
    dock->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    auto* client = new PaneClient(impl);
    dock->setWidget(client);
    dock->setObjectName(QStringLiteral("pane%1").arg(id));
    impl->Init(dock, client);
    impl->text = FromCp932(caption);
    impl->SetDefaultObject(nullptr);
    impl->Attach(this);
    // From here on DressPaneTabs and the tab signal in LoadFrame recognise the dock widget as a
    // pane.
    frameImpl->docks[dock] = impl;
    m_ownsWindow = true;
    m_frame = frame;
    frameImpl->main->addDockWidget(AreaOf(side), dock);
    const QRect r(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    // Panes at the left or right take their width from the rectangle, the others their height: a
    // rectangle of 250 by 400 docked left asks for a width of 250. The dock has to be in the main
    // window already, as resizeDocks works on docked widgets.
    const bool vertical = AreaOf(side) == Qt::LeftDockWidgetArea || AreaOf(side) == Qt::RightDockWidgetArea;
    frameImpl->main->resizeDocks({dock}, {vertical ? r.width() : r.height()},
                                 vertical ? Qt::Horizontal : Qt::Vertical);
    client->resize(r.size());
    return TRUE;
}

BOOL CDockPane::AttachToTabWnd(CDockPane* first) {
    FrameImpl* frameImpl = m_frame ? FrameOf(m_frame) : nullptr;
    WndImpl* self = Impl();
    WndImpl* other = first ? WndImpl::FromHandle(first->GetSafeHwnd()) : nullptr;
    if (!frameImpl || !self || !other || first == this)
        return FALSE;
    // Joining any member means joining its group. With B attached to A and then C to B, the head
    // is A both times and its list becomes A, B, C, with tab indices 0, 1, 2.
    CDockPane* head = first->m_groupFirst ? first->m_groupFirst : first;
    // A pane becomes the head of a group with its first partner: it enters its own list at index 0
    // and starts as the active tab.
    if (head->m_group.empty()) {
        head->m_group.push_back(head);
        head->m_groupFirst = head;
        ActiveTabs()[head] = 0;
    }
    head->m_group.push_back(this);
    m_groupFirst = head;
    frameImpl->main->tabifyDockWidget(static_cast<QDockWidget*>(other->widget),
                                      static_cast<QDockWidget*>(self->widget));
    return TRUE;
}

int CDockPane::GetTabIndex() const {
    // -1 stands for a pane that is not in a group; ActivateTab then only raises it.
    if (!m_groupFirst)
        return -1;
    const auto& g = m_groupFirst->m_group;
    const auto it = std::find(g.begin(), g.end(), this);
    return it == g.end() ? -1 : int(it - g.begin());
}

std::vector<CDockPane*> CDockPane::GetTabbedPanes() const {
    // A pane on its own counts as a group of one, so callers need no special case.
    if (!m_groupFirst)
        return {const_cast<CDockPane*>(this)};
    return m_groupFirst->m_group;
}

void CDockPane::ActivateTab() {
    WndImpl* self = Impl();
    if (!self)
        return;
    const int index = GetTabIndex();
    if (index < 0 || !m_frame) {
        self->widget->raise();
        return;
    }
    int& active = ActiveTabs()[m_groupFirst];
    // Sent before the index changes, with the old index and the window being left, so that
    // IsActiveTab still names the old pane while the frame handles it.
    if (active != index) {
        CDockPane* leaving = m_groupFirst->m_group[size_t(active)];
        m_frame->SendMessage(AFX_WM_CHANGING_ACTIVE_TAB, WPARAM(active),
                             reinterpret_cast<LPARAM>(leaving->GetSafeHwnd()));
    }
    const bool changed = active != index;
    // Stored before raise(), which can make Qt report the tab as activated and lead back here;
    // that inner call then finds the index unchanged and sends no second pair of messages.
    active = index;
    self->widget->raise();
    // The window passed is the group's first pane, standing for the whole group, and not the pane
    // that became active; the index tells which one that is.
    if (changed)
        m_frame->SendMessage(AFX_WM_CHANGE_ACTIVE_TAB, WPARAM(index),
                             reinterpret_cast<LPARAM>(m_groupFirst->GetSafeHwnd()));
}

BOOL CDockPane::IsActiveTab() const {
    // A pane outside a group has no tab to lose, so it counts as active.
    if (!m_groupFirst)
        return TRUE;
    const auto it = ActiveTabs().find(m_groupFirst);
    return it != ActiveTabs().end() && it->second == GetTabIndex();
}

void CDockPane::SetTabCaption(const char* caption) {
    if (WndImpl* impl = Impl()) {
        const QString shorter = FromCp932(caption);
        // An empty caption brings the whole one back. The whole caption stays in the pane's text,
        // where the tab's tool tip takes it from.
        impl->widget->setWindowTitle(shorter.isEmpty() ? impl->text : shorter);
    }
}

// ---- CView, CFormView

CView::CView() = default;

CView::~CView() {
    DestroyOwnWindow();
}

BOOL CView::Create(CWnd* parent, UINT id, DWORD style) {
    // Starts with an empty rectangle; RecalcLayout gives a view with the first pane id its real
    // size.
    return CreateChild("", style | WS_CHILD, CRect(0, 0, 0, 0), parent, id);
}

void CView::OnInitialUpdate() {}

void CView::OnActivateView(BOOL, CView*, CView*) {}

CFrameWnd* CView::GetParentFrame() const {
    // Starts at the parent and climbs, so a view nested in other windows still finds its frame;
    // null if there is none above it.
    for (CWnd* w = GetParent(); w; w = w->GetParent())
        if (auto* frame = dynamic_cast<CFrameWnd*>(w))
            return frame;
    return nullptr;
}

CFormView::CFormView(UINT templateId) : m_nIDTemplate(templateId) {}

// Only the pointer is kept, so the template has to outlive its use by the view. Create prefers it
// to a look-up by id.
CFormView::CFormView(const Platform::DialogTemplate* dialogTemplate)
    : m_nIDTemplate(dialogTemplate ? dialogTemplate->id : 0), m_lpDialogTemplate(dialogTemplate) {}

CFormView::~CFormView() = default;

BOOL CFormView::Create(CWnd* parent, UINT id, DWORD style) {
    WndImpl* parentImpl = parent ? WndImpl::FromHandle(parent->GetSafeHwnd()) : nullptr;
    const Platform::DialogTemplate* t =
        m_lpDialogTemplate ? m_lpDialogTemplate : Platform::FindDialogTemplate(m_nIDTemplate);
    if (!parentImpl || !t || m_hWnd)
        return FALSE;
    m_lpDialogTemplate = t;
    WndImpl* impl = BuildDialog(*t, parentImpl, true, this, true);
    // RecalcLayout picks the view by this id, so it has to be the one the caller gave.
    impl->id = int(id);
    // Kept so that StyleChanged can compare the style before and after.
    const DWORD fromTemplate = impl->style;
    // The border comes from the caller alone. WS_VISIBLE is taken out of both styles, which leaves
    // showing the view to the Show call below.
    impl->style = (impl->style & ~(WS_VISIBLE | WS_BORDER)) | (style & ~WS_VISIBLE) | WS_CHILD;
    impl->StyleChanged(fromTemplate); // the view's own border, not the template's
    if (style & WS_EX_CLIENTEDGE)
        impl->exStyle |= WS_EX_CLIENTEDGE;
    impl->Show(style & WS_VISIBLE);
    m_ownsWindow = true;
    return TRUE;
}

void CFormView::OnInitialUpdate() {
    // FALSE moves the data from the members to the controls.
    UpdateData(FALSE);
    // Initialised again: from the top-left corner.
    SetScrollPos(SB_HORZ, 0);
    SetScrollPos(SB_VERT, 0);
}

BOOL CFormView::PreTranslateMessage(MSG*) {
    // Claims no message, so key presses go on to their normal handling.
    return FALSE;
}

void CFormView::MapDialogRect(RECT* rect) const {
    WndImpl* impl = Impl();
    if (!impl || !rect)
        return;
    // A RECT's right and bottom lie just outside it, while QRect::right() is the last unit inside.
    // Hence position and size are converted: 10, 10, 60, 24 goes in as 50 by 14 at 10, 10, and the
    // result is rebuilt as left plus width and top plus height.
    const QRect px = DialogUnitsToPixels(
        QRect(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top), impl->baseUnits);
    *rect = CRect(px.left(), px.top(), px.left() + px.width(), px.top() + px.height());
}
