/*
 * Drives a frame window built wholly from an in-memory resource table, and checks its menus,
 * accelerators, tool and status bars, docked panes, form views, file drops and image lists. The
 * fixture registers the table, makes it current and loads the frame from it before a test body
 * runs, then undoes this in reverse. Tests send messages or simulated input, and the mapped
 * handlers append short strings to a log, so a whole log compared at the end proves both who
 * handled a command and in which order. Flags on the host frame steer its update handlers, whose
 * effect shows once a menu opens, an accelerator is pressed or an idle update runs.
 */
#include "Platform/Gui/Frame.h"
#include "Platform/Gui/Application.h"
#include "Platform/Gui/Services.h"
#include "Platform/Gui/VisualStyle.h"
#include "Platform/testsupport/GuiTest.h"

#include "Encoding/Babel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using Platform::Ctl;
using Platform::Test::CGuiTest;

namespace {

// ID_DUMMY marks the placeholder item that the frame swaps for real entries when the menu opens.
// ID_RAM serves both as a string id and as the id of the status bar pane.
enum : UINT {
    ID_NEW = 32775,
    ID_SAVE = 32780,
    ID_GENERATE = 32782,
    ID_EXIT = 57665,
    ID_DUMMY = 32801,
    ID_RAM = 107,
};

// Two 16 x 16 images side by side, light grey around them.
const unsigned char kStrip[] = {
    0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52, 0x00,
    0x00, 0x00, 0x20, 0x00, 0x00, 0x00, 0x10, 0x08, 0x02, 0x00, 0x00, 0x00, 0xF8, 0x62, 0xEA, 0x0E, 0x00,
    0x00, 0x00, 0x29, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9C, 0x63, 0x38, 0x40, 0x63, 0xC0, 0x30, 0x6A, 0x01,
    0x49, 0x16, 0xFC, 0x67, 0x60, 0xC0, 0x8A, 0x70, 0x6A, 0xC6, 0xAE, 0xFC, 0xFF, 0xA8, 0x05, 0xA3, 0x16,
    0x0C, 0x65, 0x0B, 0x68, 0x01, 0x46, 0x2D, 0x20, 0x08, 0x00, 0x32, 0x32, 0xDF, 0xAE, 0xF4, 0xE3, 0x5F,
    0x02, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};

// The order of the controls matters: UDS_AUTOBUDDY makes the up-down 9018 take the control just
// before it, the edit 9017, as its buddy, and UDS_SETBUDDYINT writes the position there. That is
// why the edit reads "0" although its template text is empty.
const Platform::DialogTemplate kPage = {
    9003,
    "",
    418,
    270,
    WS_CHILD,
    "MS UI Gothic",
    9,
    {
        {IDC_STATIC, Ctl::Static, "EXTAL（モード０）", 65, 7, 61, 8},
        {9017, Ctl::Edit, "", 65, 18, 74, 14, ES_NUMBER},
        {9018, Ctl::UpDown, "", 126, 28, 10, 14, UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY},
        {9021, Ctl::AutoRadioButton, "", 98, 50, 16, 10, WS_GROUP},
        {IDC_STATIC, Ctl::Static, "内部クロック比(I : B : P1 : P0)", 12, 105, 83, 8},
        {9023, Ctl::ComboBox, "", 103, 102, 105, 90, CBS_DROPDOWNLIST},
        {IDC_STATIC, Ctl::Frame, "", 147, 90, 114, 1},
    }};

// The title, menu, accelerators, tool bar and image share the id 128, so a single LoadFrame(128)
// and LoadToolBar(128) find them. In a command string the part after the line break is the tip,
// here "Save". ID_NEW has no string on purpose: one test expects its button to be reported as
// unnamed. MF_END closes a level of the menu, so it stands on the last item of each popup and on
// the last top-level popup.
const Platform::ResourceTable kHost = {
    1041,
    {{128, "KuvoConfigurator"}, {ID_SAVE, "Save the project\nSave"}, {ID_RAM, "RAM"}},
    {&kPage},
    {{128,
      {
          {0, "ファイル(&F)", MF_POPUP},
          {ID_NEW, "プロジェクト(&P)...\tCtrl+Shift+N", 0},
          {ID_SAVE, "プロジェクトを保存する(&S)\tCtrl+S", 0},
          {0, "", MF_SEPARATOR},
          {ID_EXIT, "終了(&X)\tAlt+F4", MF_END},
          {0, "コンパイラ(&C)", MF_POPUP | MF_END},
          {ID_DUMMY, "DUMMY", MF_END},
      }}},
    {{128,
      {
          {FVIRTKEY | FCONTROL, 'S', WORD(ID_SAVE)},
          {FVIRTKEY | FCONTROL | FSHIFT, 'N', WORD(ID_NEW)},
          {FVIRTKEY, VK_F7, WORD(ID_GENERATE)},
      }}},
    {{128, 16, 15, {ID_NEW, ID_SEPARATOR, ID_SAVE}}},
    {{128, kStrip, sizeof kStrip}},
};

class CApp : public CWinApp {
public:
    CApp() {
        // Neither the frame nor the view maps ID_GENERATE, so a logged entry here proves that the
        // command was passed on as far as the application.
        MapCommand(ID_GENERATE, [this] { log.push_back("app.generate"); });
    }
    std::vector<std::string> log;
};

// A view that maps the same ID_SAVE as the frame, to show which of the two gets the command. It
// writes into the log it is given by reference, so entries of view and frame stand in one
// sequence; that log must outlive the view.
class CView1 : public CView {
public:
    explicit CView1(std::vector<std::string>& log) : m_log(log) {
        MapCommand(ID_SAVE, [this] { m_log.push_back("view.save"); });
    }

private:
    std::vector<std::string>& m_log;
};

// The frame under test. It maps commands, update handlers and tab messages in its constructor,
// before a window exists, and keeps its results in public fields that the tests read and set
// directly.
class CHostFrame : public CFrameWnd {
public:
    CHostFrame() {
        MapCommand(ID_SAVE, [this] { log.push_back("frame.save"); });
        MapCommand(ID_NEW, [this] { log.push_back("frame.new"); });
        MapUpdateUI(ID_SAVE, [this](CCmdUI* ui) { ui->Enable(canSave); });
        // One handler serves the whole range: each item compares its own id with the selected one,
        // so just one of them gets the radio mark. The command range below stores the chosen id,
        // and the mark follows when the items are next updated.
        MapUpdateUIRange(10000, 10020, [this](CCmdUI* ui) { ui->SetRadio(ui->m_nID == selected); });
        MapUpdateUI(ID_RAM, [this](CCmdUI* ui) {
            ui->Enable(projectOpen);
            ui->SetText(projectOpen ? "(RAM) total :1024 byte" : "");
        });
        MapCommandRange(10000, 10020, [this](UINT id) { selected = id; });
        // The parameter is the index of the tab being left, while the message mapped next carries
        // the index of the tab entered.
        MapMessage(AFX_WM_CHANGING_ACTIVE_TAB, [this](WPARAM w, LPARAM) {
            log.push_back("changing " + std::to_string(w));
            return LRESULT(0);
        });
        MapMessage(AFX_WM_CHANGE_ACTIVE_TAB, [this](WPARAM w, LPARAM) {
            log.push_back("changed " + std::to_string(w));
            return LRESULT(0);
        });
    }
    // Returning -1 makes the creation of the window fail, which the fixture sees as a failed
    // LoadFrame. The tool bar is read from the resources here, so the table must already be
    // current when the frame is loaded.
    int OnCreate() override {
        if (!toolBar.Create(this) || !toolBar.LoadToolBar(128))
            return -1;
        if (!statusBar.Create(this))
            return -1;
        const UINT indicators[] = {ID_RAM};
        statusBar.SetIndicators(indicators, 1);
        return 0;
    }
    // The compiler menu: the placeholder makes room for the compilers.
    void OnInitMenuPopup(CMenu* popup, UINT, BOOL) override {
        // The count is taken before anything is inserted. With the placeholder alone, count is 1:
        // at i = 0 it is removed, 10000 goes in at position 0 and 10001 at position 1, and the
        // loop ends. Once replaced, the placeholder is not found again, so reopening the menu does
        // not double the entries. Popups without it are left as they are but still counted in
        // menusOpened.
        const int count = int(popup->GetMenuItemCount());
        for (int i = 0; i < count; ++i) {
            if (popup->GetMenuItemID(i) != ID_DUMMY)
                continue;
            popup->RemoveMenu(UINT(i), MF_BYPOSITION);
            popup->InsertMenu(UINT(i), MF_BYPOSITION | MF_STRING, 10000, "gcc");
            popup->InsertMenu(UINT(i + 1), MF_BYPOSITION | MF_STRING, 10001, "clang");
        }
        ++menusOpened;
    }
    // A drop replaces the earlier list, whereas unusable paths pile up in theirs. A test that
    // expects no delivery must therefore clear the first list beforehand.
    void OnDropFiles(const std::vector<std::string>& paths) override { dropped = paths; }
    void OnDropUnusablePath(const std::string& nativePath) override { unusable.push_back(nativePath); }

    CToolBar toolBar;
    CStatusBar statusBar;
    std::vector<std::string> log;
    std::vector<std::string> dropped;
    std::vector<std::string> unusable;
    bool canSave = true;
    bool projectOpen = false;
    // Starts on the second of the two inserted entries, so a mark on the first would show that the
    // comparison went wrong.
    UINT selected = 10001;
    int menusOpened = 0;
};

// The application and the frame are members and so exist before SetUp, but the frame has no window
// until LoadFrame. Each test gets a fresh fixture, hence empty logs and default flags.
class Frames : public CGuiTest {
protected:
    // The module must be registered before the scope can name it, and the scope must be in place
    // before LoadFrame looks up id 128. The main window is set last, once the frame is known to
    // have loaded.
    void SetUp() override {
        CGuiTest::SetUp();
        module = Platform::RegisterResourceModule(&kHost, "host");
        scope = std::make_unique<Platform::CResourceScope>(module);
        ASSERT_TRUE(frame.LoadFrame(128));
        app.m_pMainWnd = &frame;
    }
    // Runs in the reverse order of SetUp: the window goes while its resources are still
    // registered, then the scope, then the module. GoogleTest calls this also when the assertion
    // in SetUp failed.
    void TearDown() override {
        frame.DestroyWindow();
        scope.reset();
        Platform::UnregisterResourceModule(module);
        CGuiTest::TearDown();
    }
    HINSTANCE module = nullptr;
    std::unique_ptr<Platform::CResourceScope> scope;
    CApp app;
    CHostFrame frame;
};

} // namespace

TEST_F(Frames, FrameTakesTitleMenuToolbarAndStatusBarFromItsResources) {
    EXPECT_EQ(frame.GetWindowText(), "KuvoConfigurator");
    ASSERT_NE(frame.GetMenu(), nullptr);
    // Counts the top-level popups only. The tool bar count of 3 in turn includes the separator,
    // which sits at index 1 between the two buttons.
    EXPECT_EQ(frame.GetMenu()->GetMenuItemCount(), 2u);
    EXPECT_EQ(frame.toolBar.GetCount(), 3);
    EXPECT_EQ(frame.toolBar.GetItemID(1), ID_SEPARATOR);
    EXPECT_EQ(frame.statusBar.CommandToIndex(ID_RAM), 0);
    EXPECT_EQ(AfxGetMainWnd(), &frame);
}

// A screen reader reads a tool bar button by its tip, and each menu by its
// text; a button whose command has no prompt string goes unnamed, and the
// check says so.
TEST_F(Frames, ToolBarButtonsAreNamedByTheirTipsAndMenusByTheirTexts) {
    Platform::Test::ShowAndActivate(frame.GetSafeHwnd());
    std::vector<Platform::Test::AccessibleLook> seen;
    const std::vector<std::string> faults = Platform::Test::AccessibilityFaults(frame.GetSafeHwnd(), &seen);
    const auto has = [&](const char* role, const char* name) {
        return std::any_of(seen.begin(), seen.end(),
                           [&](const auto& look) { return look.role == role && look.name == name; });
    };
    EXPECT_TRUE(has("PushButton", "Save"));
    EXPECT_TRUE(has("MenuItem", "ファイル(F)"));
    // A search backwards from position 0 is a test for a prefix. The item's name may go on after
    // its text, as the template adds a shortcut behind a tab.
    EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [](const auto& look) {
        return look.role == "MenuItem" && look.name.rfind("終了(X)", 0) == 0;
    })) << "an item of a closed menu";
    // The sum is 2 popups, 3 commands in the first (its separator is not counted) and the
    // placeholder in the second. No popup has been opened, so the placeholder is still there; its
    // two replacements would make the count 7.
    EXPECT_EQ(
        std::count_if(seen.begin(), seen.end(), [](const auto& look) { return look.role == "MenuItem"; }), 6)
        << "two menus of three items and one";
    // The one fault is the button of ID_NEW, which has no string in the table.
    ASSERT_EQ(faults.size(), 1u) << testing::PrintToString(faults);
    EXPECT_EQ(faults[0].rfind("PushButton without a name", 0), 0u) << faults[0];
}

TEST_F(Frames, MenuBarPopupRunsInitAndUpdateHandlers) {
    // Index 1 is the second popup, the one with the placeholder. Its init handler must have run
    // before the update handlers, or the new items could not carry the radio mark.
    std::vector<Platform::MenuItemInfo> items = Platform::Test::OpenMenuBarPopup(frame.GetSafeHwnd(), 1);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].id, 10000u);
    EXPECT_FALSE(items[0].flags & MF_CHECKED);
    EXPECT_TRUE(items[1].flags & MF_CHECKED) << "radio mark on the selected compiler";
    EXPECT_EQ(frame.menusOpened, 1);

    // Items of the first popup by position: 0 is ID_NEW, 1 is ID_SAVE, 2 the separator and 3
    // ID_EXIT. Of these only ID_SAVE has an update handler; the state of the others depends on
    // whether a command handler is found for them.
    frame.canSave = false;
    items = Platform::Test::OpenMenuBarPopup(frame.GetSafeHwnd(), 0);
    ASSERT_EQ(items.size(), 4u);
    EXPECT_FALSE(items[0].flags & MF_GRAYED) << "has a command handler";
    EXPECT_TRUE(items[1].flags & MF_GRAYED) << "its update handler disables it";
    EXPECT_TRUE(items[3].flags & MF_GRAYED) << "nobody handles Exit here";
}

TEST_F(Frames, CommandsGoToTheActiveViewThenTheFrameThenTheApplication) {
    // With no active view the command lands in the frame. The same command sent again below, with
    // a view active, is taken by the view and does not reach the frame as well, so the log has two
    // entries and not three.
    frame.SendMessage(WM_COMMAND, ID_SAVE, 0);
    frame.SendMessage(WM_COMMAND, ID_GENERATE, 0);
    CView1 view(frame.log);
    ASSERT_TRUE(view.Create(&frame));
    frame.SetActiveView(&view);
    frame.SendMessage(WM_COMMAND, ID_SAVE, 0);
    EXPECT_EQ(frame.log, (std::vector<std::string>{"frame.save", "view.save"}));
    EXPECT_EQ(app.log, (std::vector<std::string>{"app.generate"}));
    // The view is a local and is destroyed at the end of the test, before the frame, so the frame
    // must let go of it first.
    frame.SetActiveView(nullptr);
}

TEST_F(Frames, AcceleratorsSendTheirCommandUnlessDisabled) {
    Platform::Test::ShowAndActivate(frame.GetSafeHwnd());
    // The two flags are Shift and Control in that order: false, true matches the Ctrl+S entry of
    // the table, and true, true the Ctrl+Shift+N entry.
    Platform::Test::PressKey(frame.GetSafeHwnd(), 'S', false, true);
    Platform::Test::PressKey(frame.GetSafeHwnd(), 'N', true, true);
    Platform::Test::PressKey(frame.GetSafeHwnd(), 'N', false, true); // no such accelerator
    // The second Ctrl+S finds its accelerator, but the update handler now disables the command, so
    // no second "frame.save" appears. F7 has no update handler and still reaches the application.
    frame.canSave = false;
    Platform::Test::PressKey(frame.GetSafeHwnd(), 'S', false, true);
    Platform::Test::PressKey(frame.GetSafeHwnd(), VK_F7);
    EXPECT_EQ(frame.log, (std::vector<std::string>{"frame.save", "frame.new"}));
    EXPECT_EQ(app.log, (std::vector<std::string>{"app.generate"}));
}

TEST_F(Frames, IdleUpdatesSetToolbarButtonsAndStatusPanes) {
    frame.canSave = false;
    // Changing a flag does not touch the bars by itself; the update handlers run on this call, so
    // it is repeated after each change.
    frame.OnIdleUpdateCmdUI();
    EXPECT_TRUE(frame.toolBar.IsButtonEnabled(ID_NEW));
    EXPECT_FALSE(frame.toolBar.IsButtonEnabled(ID_SAVE));
    EXPECT_FALSE(frame.statusBar.IsPaneEnabled(0));
    frame.canSave = true;
    frame.projectOpen = true;
    frame.OnIdleUpdateCmdUI();
    EXPECT_TRUE(frame.toolBar.IsButtonEnabled(ID_SAVE));
    EXPECT_TRUE(frame.statusBar.IsPaneEnabled(0));
    EXPECT_EQ(frame.statusBar.GetPaneText(0), "(RAM) total :1024 byte");
    // A pressed button sends its command along the same route as a menu item, so the frame's
    // handler logs it.
    frame.toolBar.PressButton(ID_SAVE);
    EXPECT_EQ(frame.log, (std::vector<std::string>{"frame.save"}));
}

TEST_F(Frames, TabbedPanesTellTheFrameWhichTabIsLeftAndEntered) {
    CDockPane panes[3];
    for (int i = 0; i < 3; ++i) {
        const std::string caption = "pane" + std::to_string(i);
        ASSERT_TRUE(panes[i].Create(caption.c_str(), &frame, CRect(0, 0, 200, 200), 59433 + UINT(i),
                                    CBRS_ALIGN_LEFT));
    }
    // Tabs are numbered in the order of attaching: pane 0 is the tab group's first, then 1 and 2.
    // Attaching leaves pane 0 in front and sends neither message, since the log checked below
    // begins with "changing 0".
    panes[1].AttachToTabWnd(&panes[0]);
    panes[2].AttachToTabWnd(&panes[0]);
    EXPECT_EQ(panes[2].GetTabIndex(), 2);
    EXPECT_EQ(panes[0].GetTabbedPanes().size(), 3u);
    EXPECT_EQ(frame.GetDlgItem(59434), &panes[1]);
    // From tab 0 to tab 2 gives "changing 0" and "changed 2"; the repeated call adds nothing;
    // going back gives "changing 2" and "changed 0".
    panes[2].ActivateTab();
    panes[2].ActivateTab(); // already in front: nothing to tell
    panes[0].ActivateTab();
    EXPECT_EQ(frame.log, (std::vector<std::string>{"changing 0", "changed 2", "changing 2", "changed 0"}));
    EXPECT_TRUE(panes[0].IsActiveTab());

    // A pane holds child windows like any window.
    CTreeCtrl tree;
    // The tree is declared after the panes and so is destroyed before its parent.
    ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE, CRect(1, 1, 100, 100), &panes[0], 4));
    EXPECT_EQ(panes[0].GetDlgItem(4), &tree);
}

// Tabs share the width of their panes: each shows its whole caption where
// the width allows; where it does not, the short captions stay whole and the
// long one is cut, in either look of the application.
TEST_F(Frames, TabbedPanesShowWholeCaptionsWhereTheWidthAllows) {
    frame.MoveWindow(0, 0, 1000, 700);
    Platform::Test::ShowAndActivate(frame.GetSafeHwnd());
    const std::string captions[] = {"K", "Kernel", "RZ/A2M(RZ/A2M Evaluation Board)"};
    const std::string cut = "\x81\x63"; // "…" in code page 932
    // The wider case has room for all three captions, the narrower one has not, and then only the
    // longest may lose text.
    const struct {
        int width;
        bool longOneWhole;
    } cases[] = {{600, true}, {220, false}};
    for (const Platform::VisualStyle look : {Platform::VisualStyle::Modern, Platform::VisualStyle::Classic}) {
        Platform::SetVisualStyle(look);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::to_string(c.width) +
                         (look == Platform::VisualStyle::Classic ? " classic" : ""));
            // The panes live inside the loop body, so each combination of look and width starts
            // with new windows and can use the same ids again.
            CDockPane panes[3];
            for (int i = 0; i < 3; ++i)
                ASSERT_TRUE(panes[i].Create(captions[i].c_str(), &frame, CRect(0, 0, c.width, 200),
                                            59433 + UINT(i), CBRS_ALIGN_LEFT));
            panes[1].AttachToTabWnd(&panes[0]);
            panes[2].AttachToTabWnd(&panes[0]);
            // Lets pending messages be handled, so that the tabs are laid out before their texts
            // are read.
            Platform::Test::Pump();
            EXPECT_EQ(Platform::Test::PaneTabText(panes[0].GetSafeHwnd()), captions[0]);
            EXPECT_EQ(Platform::Test::PaneTabText(panes[1].GetSafeHwnd()), captions[1]);
            const std::string last = Platform::Test::PaneTabText(panes[2].GetSafeHwnd());
            if (c.longOneWhole) {
                EXPECT_EQ(last, captions[2]);
            } else {
                // The mark takes two bytes, so a length above 5 means that at least four bytes of
                // the caption are left in front of it.
                EXPECT_GT(last.size(), cut.size() + 3) << last;
                EXPECT_EQ(last.compare(last.size() - cut.size(), cut.size(), cut), 0) << last;
                // Compares what stands before the mark with the start of the full caption. For a
                // text of 8 bytes, the first 6 must agree.
                EXPECT_EQ(captions[2].compare(0, last.size() - cut.size(), last, 0, last.size() - cut.size()),
                          0)
                    << last;
            }
        }
    }
    // The look belongs to the application and not to this fixture, so it is set back for the tests
    // that follow.
    Platform::SetVisualStyle(Platform::VisualStyle::Modern);
}

// A pane's shorter tab caption: the tab shows it, the tool tip and the
// pane's text keep the whole caption.
TEST_F(Frames, APaneTabShowsItsShorterCaptionAndTellsTheWholeOne) {
    frame.MoveWindow(0, 0, 1000, 700);
    Platform::Test::ShowAndActivate(frame.GetSafeHwnd());
    const std::string whole = "RZ/A2M(RZ/A2M Evaluation Board)";
    CDockPane panes[2];
    ASSERT_TRUE(panes[0].Create("Kernel", &frame, CRect(0, 0, 200, 200), 59433, CBRS_ALIGN_LEFT));
    ASSERT_TRUE(panes[1].Create(whole.c_str(), &frame, CRect(0, 0, 200, 200), 59434, CBRS_ALIGN_LEFT));
    // The short caption is given before the pane joins the tab group, and only this pane has one;
    // the other shows its own text on the tab.
    panes[1].SetTabCaption("RZ/A2M");
    panes[1].AttachToTabWnd(&panes[0]);
    Platform::Test::Pump();
    EXPECT_EQ(Platform::Test::PaneTabText(panes[1].GetSafeHwnd()), "RZ/A2M");
    EXPECT_EQ(Platform::Test::PaneTabToolTip(panes[1].GetSafeHwnd()), whole);
    EXPECT_EQ(panes[1].GetWindowText(), whole);
    EXPECT_EQ(Platform::Test::PaneTabText(panes[0].GetSafeHwnd()), "Kernel");
}

TEST_F(Frames, FormViewsAreParkedAndShownAndFillTheViewArea) {
    // One form is found by its id in the registered table, the other is handed its template
    // directly; both ways must give a working view.
    CFormView first(9003u);
    CFormView second(&kPage);
    ASSERT_TRUE(first.Create(&frame, AFX_IDW_PANE_FIRST));
    // The style given here lacks WS_VISIBLE, so the second form is created hidden and waits under
    // an id that the layout does not fill.
    ASSERT_TRUE(second.Create(&frame, AFX_IDW_PANE_FIRST + 2, WS_CHILD | WS_BORDER));
    EXPECT_EQ(first.GetParentFrame(), &frame);
    EXPECT_NE(first.GetDlgItem(9017), nullptr);
    EXPECT_EQ(second.GetDlgCtrlID(), int(AFX_IDW_PANE_FIRST + 2));
    EXPECT_FALSE(second.GetStyle() & WS_VISIBLE);
    frame.RecalcLayout();
    CRect view;
    first.GetWindowRect(&view);
    // Park the first, show the second in its place.
    first.ShowWindow(SW_HIDE);
    // The frame's layout gives the view area to the child with the id AFX_IDW_PANE_FIRST. The
    // first form gives up that id before the second takes it, so two children never hold it at
    // once, and RecalcLayout then places the second where the first was.
    first.SetDlgCtrlID(AFX_IDW_PANE_FIRST + 1);
    second.SetDlgCtrlID(AFX_IDW_PANE_FIRST);
    second.ShowWindow(SW_SHOW);
    frame.SetActiveView(&second);
    frame.RecalcLayout();
    CRect secondRect;
    second.GetWindowRect(&secondRect);
    EXPECT_EQ(secondRect.Width(), view.Width());
    EXPECT_EQ(secondRect.Height(), view.Height());
    EXPECT_NE(first.GetSafeHwnd(), nullptr) << "parked, not destroyed";
    EXPECT_EQ(first.GetDlgItemText(9017), "0") << "the up-down wrote its buddy";
    // Both forms are locals that go before the frame, so the active view is cleared while it still
    // exists.
    frame.SetActiveView(nullptr);

    // The host with a page, as a person would see it.
    frame.ShowWindow(SW_SHOW);
    const Platform::Test::RenderReport report =
        Platform::Test::RenderToPng(frame.GetSafeHwnd(), KUVO_TEST_WORK_DIR "/Frame.png");
    EXPECT_TRUE(report.written);
    EXPECT_TRUE(report.missingGlyphs.empty()) << testing::PrintToString(report.missingGlyphs);
}

namespace {

// A form taller and wider than the windows below give it: a field at the top,
// a button at the bottom right.
const Platform::DialogTemplate kTallForm = {9004,
                                            "",
                                            150,
                                            300,
                                            WS_CHILD,
                                            "MS UI Gothic",
                                            9,
                                            {
                                                {9031, Ctl::Edit, "", 7, 7, 100, 14, WS_TABSTOP},
                                                {9032, Ctl::PushButton, "最後", 93, 279, 50, 14, WS_TABSTOP},
                                            }};

// A form whose group box reaches its right edge (as a form laid out from
// rows makes it), a narrow field inside, and a tall button below.
const Platform::DialogTemplate kWideForm = {
    9005,
    "",
    300,
    300,
    WS_CHILD,
    "MS UI Gothic",
    9,
    {
        {IDC_STATIC, Ctl::GroupBox, "グループ", 7, 7, 286, 40, 0, 0, Platform::CTF_STRETCH},
        {9041, Ctl::Edit, "", 14, 20, 80, 14, WS_TABSTOP},
        {9042, Ctl::PushButton, "最後", 14, 279, 50, 14, WS_TABSTOP},
    }};

// A form view that counts what it hears of its size.
class SizeRecordingView : public CFormView {
public:
    explicit SizeRecordingView(const Platform::DialogTemplate* t) : CFormView(t) {}
    // The base class handles the size first and the entry is added afterwards. One move can bring
    // several entries, for instance when a scroll bar appears.
    void OnSize(UINT type, int cx, int cy) override {
        CFormView::OnSize(type, cx, cy);
        sizes.push_back(CSize(cx, cy));
    }
    std::vector<CSize> sizes;
};

// Whether the whole of a child shows inside its window's rectangle.
bool Shows(const CWnd& window, const CWnd& child) {
    // Both rectangles are in screen coordinates, so they compare without conversion. A child that
    // just touches an edge counts as shown.
    CRect outer, inner;
    window.GetWindowRect(&outer);
    child.GetWindowRect(&inner);
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

} // namespace

// A vertical scroll bar takes its room from the blank right of a form's
// controls before the form scrolls sideways; a group box that reaches the
// form's right edge follows the visible width (keeping its blank to the
// edge, never wider than the template nor narrower than what it holds), and
// the form hears of its new client size, also when only a scroll bar came.
TEST_F(Frames, FormViewsGiveTheirBlankToAVerticalScrollBar) {
    frame.MoveWindow(0, 0, 900, 900);
    Platform::Test::ShowAndActivate(frame.GetSafeHwnd());
    SizeRecordingView view(&kWideForm);
    ASSERT_TRUE(view.Create(&frame, AFX_IDW_PANE_FIRST + 1));
    CRect form(0, 0, kWideForm.cx, kWideForm.cy);
    // Turns dialog units into pixels by the form's own font, which is why the view must have been
    // created first. The group and field rectangles repeat the numbers of the template, so a
    // change there must be made here too.
    view.MapDialogRect(&form);
    CRect group(7, 7, 7 + 286, 47), field(14, 20, 14 + 80, 34);
    view.MapDialogRect(&group);
    view.MapDialogRect(&field);
    const int w = form.Width() + 2, h = form.Height() + 2; // with the border
    const int inset = form.Width() - group.right;
    // What the group box holds, with the blank on its left on its right too.
    const int least = field.right + (field.left - group.left);
    CWnd* box = view.GetDlgItem(IDC_STATIC);
    ASSERT_NE(box, nullptr);
    const int bar = 20; // more than any style's scroll bar is wide

    // In the fourth case the client is only 3 pixels wider than the least right edge. Keeping the
    // usual blank would put the group's edge left of that limit, so it stays at the limit. In the
    // last case the window is narrower than the field itself, which forces sideways scrolling.
    const struct {
        const char* name;
        int width, height;
        bool horizontal, vertical;
        int groupRight; // 0: the visible width less the group's blank
    } cases[] = {
        {"whole", w + 40, h + 40, false, false, int(group.right)},
        {"taller than the view", w, h / 2, false, true, 0},
        {"narrower, whole height", w - 60, h + 40, false, false, 0},
        {"just wider than the group's contents", least + 3 + 2, h + 40, false, false, least},
        // Scrolling sideways anyway: the form keeps the template's width.
        {"narrower than the field", int(field.right) - 20, h / 2, true, true, int(group.right)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied before each move, so that a size found at the end was heard because of this move
        // and not an earlier one.
        view.sizes.clear();
        view.MoveWindow(0, 0, c.width, c.height);
        Platform::Test::Pump();
        EXPECT_EQ(bool(view.GetStyle() & WS_HSCROLL), c.horizontal);
        EXPECT_EQ(bool(view.GetStyle() & WS_VSCROLL), c.vertical);
        CRect client;
        view.GetClientRect(&client);
        // The width of a scroll bar depends on the style, so a range is checked: the window less 2
        // for the border, and less 1 to 20 more if there is a vertical bar. When the form scrolls
        // sideways its client is not limited by the window, so the check is left out.
        if (!c.horizontal) {
            EXPECT_LE(client.Width(), c.width - 2 - (c.vertical ? 1 : 0));
            EXPECT_GE(client.Width(), c.width - 2 - (c.vertical ? bar : 0));
        }
        CRect placed;
        box->GetWindowRect(&placed);
        view.ScreenToClient(&placed);
        EXPECT_EQ(placed.right, c.groupRight ? c.groupRight : client.right - inset);
        EXPECT_EQ(placed.left, group.left);
        // The form heard of its client's new size.
        EXPECT_TRUE(std::any_of(view.sizes.begin(), view.sizes.end(), [&](const CSize& heard) {
            return heard.cx == client.Width() && heard.cy == client.Height();
        }));
    }
}

// A form's window smaller than its template shows scroll bars where it is
// smaller, and what lies beyond scrolls into view; one as large has none and
// its client grows with it.
TEST_F(Frames, FormViewsScrollWhereTheirWindowIsSmallerThanTheTemplate) {
    frame.MoveWindow(0, 0, 900, 900);
    Platform::Test::ShowAndActivate(frame.GetSafeHwnd());
    CFormView view(&kTallForm);
    // Not the main pane: the frame's layout leaves its size alone.
    ASSERT_TRUE(view.Create(&frame, AFX_IDW_PANE_FIRST + 1));
    CRect form(0, 0, kTallForm.cx, kTallForm.cy);
    view.MapDialogRect(&form);
    const int w = form.Width() + 2, h = form.Height() + 2; // with the border
    CWnd* bottom = view.GetDlgItem(9032);
    ASSERT_NE(bottom, nullptr);

    // The extra 40 pixels leave room for the other direction's scroll bar. Without them, a bar
    // needed for one direction could bring up the second one.
    const struct {
        int width, height;
        bool horizontal, vertical;
    } cases[] = {
        {w + 40, h + 40, false, false},
        {w + 40, h / 2, false, true},
        {w / 2, h + 40, true, false},
        {w / 2, h / 2, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        view.MoveWindow(0, 0, c.width, c.height);
        Platform::Test::Pump();
        EXPECT_EQ(bool(view.GetStyle() & WS_HSCROLL), c.horizontal);
        EXPECT_EQ(bool(view.GetStyle() & WS_VSCROLL), c.vertical);
        // Starting from -1 shows that the call really fills in both values. A direction without a
        // bar reports the range 0 to 0.
        int low = -1, high = -1;
        view.GetScrollRange(SB_VERT, &low, &high);
        EXPECT_EQ(low, 0);
        EXPECT_EQ(high > 0, c.vertical);
        CRect client;
        view.GetClientRect(&client);
        // Holds also while the window is smaller: the client keeps at least the template's size
        // and the window shows a part of it.
        EXPECT_GE(client.Width(), form.Width());
        EXPECT_GE(client.Height(), form.Height());
        if (!c.horizontal && !c.vertical) {
            EXPECT_EQ(client.Width(), c.width - 2) << "the client grows with the window";
            EXPECT_TRUE(Shows(view, *bottom));
            continue;
        }
        if (!c.vertical)
            continue;
        EXPECT_FALSE(Shows(view, *bottom));
        // Far more notches than the form needs, so the position must stop at the end of the range.
        Platform::Test::TurnWheel(view.GetSafeHwnd(), 50);
        EXPECT_EQ(view.GetScrollPos(SB_VERT), high);
        if (!c.horizontal) {
            EXPECT_TRUE(Shows(view, *bottom)) << "scrolled into view";
        }
        // A position beyond the range is cut to its end, which brings the right side into view. In
        // the case without a horizontal bar it changes nothing.
        view.SetScrollPos(SB_HORZ, 1 << 20);
        EXPECT_TRUE(Shows(view, *bottom));
        view.SetScrollPos(SB_HORZ, 0);
        view.SetScrollPos(SB_VERT, 0);
        EXPECT_FALSE(Shows(view, *bottom));
        // A control the program gives the focus comes into view.
        view.GetDlgItem(9031)->SetFocus();
        bottom->SetFocus();
        Platform::Test::Pump();
        ASSERT_EQ(CWnd::GetFocus(), bottom);
        EXPECT_TRUE(Shows(view, *bottom)) << "the focused control scrolled into view";
        view.SetScrollPos(SB_HORZ, 0);
        view.SetScrollPos(SB_VERT, 0);
    }

    // The position stays while the form is shown and resized; initialised
    // again, it starts at the top-left corner.
    view.MoveWindow(0, 0, w / 2, h / 2);
    Platform::Test::Pump();
    Platform::Test::TurnWheel(view.GetSafeHwnd(), 2);
    const int position = view.GetScrollPos(SB_VERT);
    EXPECT_GT(position, 0);
    // Ten pixels more still leave the form scrolling, so the old position stays valid and can be
    // kept.
    view.MoveWindow(0, 0, w / 2, h / 2 + 10);
    view.ShowWindow(SW_HIDE);
    view.ShowWindow(SW_SHOW);
    Platform::Test::Pump();
    EXPECT_EQ(view.GetScrollPos(SB_VERT), position);
    // Moves the second direction off zero as well, so the reset below is proved for both.
    view.SetScrollPos(SB_HORZ, 10);
    view.OnInitialUpdate();
    EXPECT_EQ(view.GetScrollPos(SB_VERT), 0);
    EXPECT_EQ(view.GetScrollPos(SB_HORZ), 0);
    // Other windows have no scroll bars of their own.
    EXPECT_EQ(frame.GetScrollPos(SB_VERT), 0);
    // The return value is the previous position. It is 0 for a window without scroll bars.
    EXPECT_EQ(frame.SetScrollPos(SB_VERT, 5), 0);
    EXPECT_FALSE(bottom->GetStyle() & (WS_HSCROLL | WS_VSCROLL));
}

TEST_F(Frames, DroppedFilesReachTheFrameWhenItAcceptsThem) {
    // The frame has not yet asked for drops, so this one must leave no trace.
    Platform::Test::DropFiles(frame.GetSafeHwnd(), {"/tmp/a.tvc"});
    EXPECT_TRUE(frame.dropped.empty());
    frame.DragAcceptFiles();
    Platform::Test::DropFiles(frame.GetSafeHwnd(), {"/tmp/a.tvc", "/tmp/b.tvc"});
    EXPECT_EQ(frame.dropped, (std::vector<std::string>{"/tmp/a.tvc", "/tmp/b.tvc"}));
    EXPECT_TRUE(frame.unusable.empty());

    // Japanese names arrive in code page 932; a path it cannot hold stops
    // the whole drop and is named as the system gives it, never with '?'.
    const std::string japanese = "/tmp/\xE6\x97\xA5\xE6\x9C\xAC/a.tvc"; // 日本
    const std::string accented = "/tmp/proj\xC3\xA9/a.tvc";             // é
    frame.dropped.clear();
    Platform::Test::DropFilesUtf8(frame.GetSafeHwnd(), {japanese});
    // The drop is given in UTF-8, while the handler receives code page 932, so the expected path
    // goes through the same conversion.
    EXPECT_EQ(frame.dropped, std::vector<std::string>{babel::utf8_to_sjis_cp932(japanese)});
    EXPECT_TRUE(frame.unusable.empty());
    frame.dropped.clear();
    // The first path could be converted, yet it is not delivered either, because the second cannot
    // be. The unusable path is reported in its UTF-8 form.
    Platform::Test::DropFilesUtf8(frame.GetSafeHwnd(), {japanese, accented});
    EXPECT_TRUE(frame.dropped.empty());
    EXPECT_EQ(frame.unusable, std::vector<std::string>{accented});
}

TEST_F(Frames, ImageListsCutTheirStrip) {
    CImageList images;
    // The number of images comes from cutting the strip at every 16 pixels: 32 pixels of width
    // give 2. An id that is not in the table makes Create fail, as checked below.
    ASSERT_TRUE(images.Create(128, 16, 0, RGB(192, 192, 192)));
    EXPECT_EQ(images.GetImageCount(), 2);
    CImageList missing;
    EXPECT_FALSE(missing.Create(4242, 16, 0, RGB(255, 0, 255)));
}
