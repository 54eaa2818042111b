/*
 * Drives property sheets with simulated clicks and keys and checks which page callbacks run, in
 * what order, and how the sheet ends. A modal test first queues a handler on the driver and then
 * calls DoModal, since that call holds the test until the sheet closes; the handler works the open
 * sheet, and the result and the pages' shared log are compared afterwards. Embedded sheets are
 * created inside a holder dialog, worked inline and destroyed by the test itself. Logs are
 * compared whole, so an extra, missing or reordered callback fails the test.
 */
#include "Platform/Gui/Application.h"
#include "Platform/Gui/Dialog.h"
#include "Platform/Gui/Services.h"
#include "Platform/testsupport/GuiTest.h"

#include "Encoding/Babel.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

using Platform::Ctl;
using Platform::Test::CGuiTest;

namespace {

// Edit 3001 is the target for the key tests, and the embedded test counts exactly two child
// controls here, so adding a control changes that count.
const Platform::DialogTemplate kPageOne = {301,
                                           "一般",
                                           200,
                                           80,
                                           WS_CHILD,
                                           "MS UI Gothic",
                                           9,
                                           {
                                               {IDC_STATIC, Ctl::Static, "名前"},
                                               {3001, Ctl::Edit, ""},
                                           }};
const Platform::DialogTemplate kPageTwo = {302,
                                           "詳細",
                                           200,
                                           120,
                                           WS_CHILD,
                                           "MS UI Gothic",
                                           9,
                                           {
                                               {3002, Ctl::AutoCheckBox, "使用する"},
                                           }};
// Edit 3003 takes the Escape key in the refusal test. The first test never shows this page and
// expects it to have no window.
const Platform::DialogTemplate kPageThree = {303,
                                             "その他",
                                             180,
                                             60,
                                             WS_CHILD,
                                             "MS UI Gothic",
                                             9,
                                             {
                                                 {3003, Ctl::Edit, ""},
                                             }};

// Records every step in one log shared by the pages.
class CLoggingPage : public CPropertyPage {
public:
    // The log is held by reference, so the vector must outlive the page. The name is taken by
    // value and moved in.
    CLoggingPage(const Platform::DialogTemplate* t, std::string name, std::vector<std::string>& log)
        : CPropertyPage(t), m_name(std::move(name)), m_log(log) {}
    // The callbacks log before they call the base class, so an entry stands even when the base
    // call sets off further callbacks, and the log keeps the order of the calls.
    BOOL OnInitDialog() override {
        m_log.push_back(m_name + ".init");
        return CPropertyPage::OnInitDialog();
    }
    BOOL OnSetActive() override {
        m_log.push_back(m_name + ".set");
        return CPropertyPage::OnSetActive();
    }
    // The attempt is logged before the answer is chosen, so refused attempts count too. FALSE
    // tells the sheet to stay on this page.
    BOOL OnKillActive() override {
        m_log.push_back(m_name + ".kill");
        return keep ? FALSE : CPropertyPage::OnKillActive();
    }
    void OnOK() override {
        m_log.push_back(m_name + ".ok");
        CPropertyPage::OnOK();
    }
    void OnCancel() override {
        m_log.push_back(m_name + ".cancel");
        CPropertyPage::OnCancel();
    }
    // While true, OnKillActive refuses without asking the base class. Tests flip it while the
    // sheet is open.
    bool keep = false;

private:
    std::string m_name;
    std::vector<std::string>& m_log;
};

// GoogleTest builds a new fixture for each test, so log and pages start fresh there. Inside a test
// that loops over cases the same pages go from sheet to sheet and the log keeps growing; such
// tests don't compare it.
class Sheets : public CGuiTest {
protected:
    // Must stay above the pages: members are built in declaration order and destroyed in reverse,
    // so the vector exists for as long as the pages refer to it.
    std::vector<std::string> log;
    CLoggingPage one{&kPageOne, "one", log};
    CLoggingPage two{&kPageTwo, "two", log};
    CLoggingPage three{&kPageThree, "three", log};
};

} // namespace

TEST_F(Sheets, PagesAreCreatedWhenFirstShownAndOnlyShownPagesAreApplied) {
    Platform::CModalDialogDriver driver;
    // The handler captures by reference, which holds because DoModal below returns before these
    // locals go out of scope.
    driver.handlers.push_back([&](HWND sheetWindow) {
        auto* sheet = static_cast<CPropertySheet*>(CWnd::FromHandle(sheetWindow));
        EXPECT_EQ(two.GetSafeHwnd(), nullptr) << "not shown yet, not created";
        // Tab indexes start at 0, so 1 is page two. Its window must exist as soon as the click
        // returns.
        Platform::Test::ClickTab(sheet->GetTabControl()->GetSafeHwnd(), 1);
        EXPECT_NE(two.GetSafeHwnd(), nullptr);
        Platform::Test::Click(GetDlgItem(sheetWindow, IDOK));
    });
    CPropertySheet sheet("設定");
    sheet.AddPage(&one);
    sheet.AddPage(&two);
    sheet.AddPage(&three);
    EXPECT_EQ(sheet.DoModal(), IDOK);
    // Opening gives one.init and one.set. The tab click asks page one to let go before page two is
    // created, hence one.kill ahead of two.init. OK asks just the active page, two.kill, and then
    // calls OnOK on the created pages in the order they were added.
    const std::vector<std::string> expected = {
        "one.init", "one.set", "one.kill", "two.init", "two.set", "two.kill", "one.ok", "two.ok",
    };
    EXPECT_EQ(log, expected);
    EXPECT_EQ(three.GetSafeHwnd(), nullptr) << "page three never loaded";
}

TEST_F(Sheets, AKillActiveRefusalKeepsThePage) {
    Platform::CModalDialogDriver driver;
    driver.handlers.push_back([&](HWND sheetWindow) {
        auto* sheet = static_cast<CPropertySheet*>(CWnd::FromHandle(sheetWindow));
        // Set after the sheet has opened, so page one is already active and the refusal meets the
        // tab click and the OK button, not the opening.
        one.keep = true;
        Platform::Test::ClickTab(sheet->GetTabControl()->GetSafeHwnd(), 2);
        // The index is still 0: the refusal must undo the tab's own change of selection as well as
        // keep the page.
        EXPECT_EQ(sheet->GetActiveIndex(), 0);
        Platform::Test::Click(GetDlgItem(sheetWindow, IDOK));
        EXPECT_TRUE(IsWindowVisible(sheetWindow)) << "OK refused as well";
        one.keep = false;
        // Jumps from page 0 straight to page 2. Page two is passed over without being created, so
        // no entry of it appears in the log.
        EXPECT_TRUE(sheet->SetActivePage(2));
        // The key goes to a control inside the page, not to the sheet, so the sheet has to act on
        // Escape for its pages' children too.
        Platform::Test::PressKey(GetDlgItem(three.GetSafeHwnd(), 3003), VK_ESCAPE);
    });
    CPropertySheet sheet("設定");
    sheet.AddPage(&one);
    sheet.AddPage(&two);
    sheet.AddPage(&three);
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    // The three one.kill entries are the tab click, the OK click and the accepted
    // SetActivePage(2). Cancel asks no page for leave, so three.kill is absent; it goes to the two
    // created pages in order.
    const std::vector<std::string> expected = {
        "one.init",   "one.set",   "one.kill",   "one.kill",     "one.kill",
        "three.init", "three.set", "one.cancel", "three.cancel",
    };
    EXPECT_EQ(log, expected);
}

TEST_F(Sheets, ApplyFollowsTheModifiedPages) {
    Platform::CModalDialogDriver driver;
    driver.handlers.push_back([&](HWND sheetWindow) {
        const HWND apply = GetDlgItem(sheetWindow, ID_APPLY_NOW);
        ASSERT_NE(apply, nullptr);
        // Apply starts disabled, is enabled by a page's SetModified and goes back to disabled once
        // it has been carried out.
        EXPECT_FALSE(IsWindowEnabled(apply));
        one.SetModified();
        EXPECT_TRUE(IsWindowEnabled(apply));
        Platform::Test::Click(apply);
        EXPECT_FALSE(IsWindowEnabled(apply));
        EXPECT_TRUE(IsWindowVisible(sheetWindow)) << "Apply keeps the sheet open";
        // Return in a page's edit is the sheet's OK.
        Platform::Test::PressKey(GetDlgItem(one.GetSafeHwnd(), 3001), VK_RETURN);
    });
    CPropertySheet sheet("設定");
    sheet.AddPage(&one);
    sheet.AddPage(&two);
    EXPECT_EQ(sheet.DoModal(), IDOK);
    // Apply and OK both ask the active page and then call its OnOK, so the pair one.kill, one.ok
    // appears twice: first for the Apply click, then for Return. There is no second one.set, as
    // the page stays active.
    const std::vector<std::string> expected = {"one.init", "one.set",  "one.kill",
                                               "one.ok",   "one.kill", "one.ok"};
    EXPECT_EQ(log, expected);
}

TEST_F(Sheets, EmbeddedSheetSwitchesPagesAndPagesAreChildren) {
    const Platform::DialogTemplate host = {310,
                                           "",
                                           260,
                                           200,
                                           WS_CHILD | WS_VISIBLE,
                                           "MS UI Gothic",
                                           9,
                                           {{3100, Ctl::Custom, "", 5, 5, 240, 180}}};
    CDialog holder;
    // Creation must fail without a parent because the template is WS_CHILD. The same object is
    // created again below with a parent, so the failed try must leave it reusable.
    ASSERT_TRUE(holder.CreateIndirect(&host, nullptr) == FALSE) << "a child dialog needs a parent";
    const Platform::DialogTemplate top = {311, "top", 270, 210, WS_POPUP | WS_CAPTION, "MS UI Gothic", 9, {}};
    CDialog frame;
    ASSERT_TRUE(frame.CreateIndirect(&top, nullptr));
    ASSERT_TRUE(holder.CreateIndirect(&host, &frame));
    CPropertySheet sheet;
    sheet.AddPage(&one);
    sheet.AddPage(&two);
    // Create shows the first page at once: one.init and one.set are logged here, with no modal
    // loop involved.
    ASSERT_TRUE(sheet.Create(&holder, WS_CHILD | WS_VISIBLE));
    // The style passed to Create holds just WS_CHILD and WS_VISIBLE, so the sheet must add the tab
    // stop itself. WS_EX_CONTROLPARENT, checked next, lets the dialog manager step into the
    // sheet's children when Tab is pressed.
    EXPECT_TRUE(sheet.GetStyle() & WS_TABSTOP) << "the sheet takes part in its holder's tab order";
    EXPECT_TRUE(sheet.GetExStyle() & WS_EX_CONTROLPARENT);
    EXPECT_EQ(one.GetParent(), &sheet);
    EXPECT_TRUE(one.GetStyle() & WS_CHILD);
    EXPECT_EQ(sheet.GetActivePage(), &one);
    EXPECT_EQ(two.GetSafeHwnd(), nullptr);
    // Child controls of a page, first child then each next sibling.
    int children = 0;
    // GetWindow gives the first child and GetNextWindow its following sibling, until null ends the
    // loop. For page one that is the label and edit 3001, so 2.
    for (CWnd* c = one.GetWindow(GW_CHILD); c; c = c->GetNextWindow())
        ++children;
    EXPECT_EQ(children, 2);
    // The page left behind is hidden, not destroyed: its style can still be read and merely lacks
    // WS_VISIBLE.
    EXPECT_TRUE(sheet.SetActivePage(1));
    EXPECT_FALSE(one.GetStyle() & WS_VISIBLE);
    EXPECT_TRUE(two.GetStyle() & WS_VISIBLE);
    // Compared before the windows are destroyed, so the list covers the opening and one switch of
    // pages.
    const std::vector<std::string> expected = {"one.init", "one.set", "one.kill", "two.init", "two.set"};
    EXPECT_EQ(log, expected);
    // Destroying the sheet takes the page's window with it, while the C++ page object lives on in
    // the fixture with a null handle. The sheet goes before the frame that holds it.
    sheet.DestroyWindow();
    EXPECT_EQ(one.GetSafeHwnd(), nullptr);
    frame.DestroyWindow();
}

TEST_F(Sheets, ClicksReachTheControlsOfAnEmbeddedSheetsPage) {
    // A pop-up holding a form that holds the sheet, as the plug-ins' views do.
    // The boxes are much wider than their texts: a click in the middle of the
    // control's rectangle is a click on the button.
    const Platform::DialogTemplate top = {320, "top", 300, 220, WS_POPUP | WS_CAPTION, "MS UI Gothic", 9, {}};
    const Platform::DialogTemplate form = {321, "", 290, 210, WS_CHILD | WS_VISIBLE, "MS UI Gothic", 9, {}};
    // WS_GROUP on 3201 starts the radio group that 3202 belongs to. 3203 is a CheckBox, not an
    // AutoCheckBox, so a click doesn't change its mark.
    const Platform::DialogTemplate boxes = {322,
                                            "boxes",
                                            250,
                                            100,
                                            WS_CHILD,
                                            "MS UI Gothic",
                                            9,
                                            {
                                                {3200, Ctl::AutoCheckBox, "使用する", 7, 7, 200, 10},
                                                {3201, Ctl::AutoRadioButton, "A", 7, 22, 200, 10, WS_GROUP},
                                                {3202, Ctl::AutoRadioButton, "B", 7, 37, 200, 10},
                                                {3203, Ctl::CheckBox, "手動", 7, 52, 200, 10},
                                            }};
    CDialog frame;
    ASSERT_TRUE(frame.CreateIndirect(&top, nullptr));
    Platform::Test::ShowAndActivate(frame.GetSafeHwnd());
    CDialog holder;
    ASSERT_TRUE(holder.CreateIndirect(&form, &frame));
    CPropertyPage page(&boxes);
    std::vector<UINT> clicked;
    // Maps the click notification of ids 3200 to 3203, both ends included, to one handler. Set up
    // before the page has a window, so no click can be missed.
    page.MapControlRange(BN_CLICKED, 3200, 3203, [&](UINT id) { clicked.push_back(id); });
    CPropertySheet sheet;
    sheet.AddPage(&page);
    ASSERT_TRUE(sheet.Create(&holder, WS_CHILD | WS_VISIBLE));

    struct Case {
        int id;
        UINT checkAfter;
    };
    // The cases run in this order on the same controls and build on each other: 3200 is ticked and
    // then cleared, and B is chosen before A so that A has something to take over.
    const Case cases[] = {
        {3200, BST_CHECKED}, {3200, BST_UNCHECKED}, {3202, BST_CHECKED},
        {3201, BST_CHECKED}, {3203, BST_UNCHECKED}, // a plain check box changes only by code, but still
                                                    // notifies
    };
    for (const Case& c : cases) {
        // Emptied for each case, so the comparison with a one-element list shows that a click
        // notifies exactly once, and that a radio button losing its mark sends nothing.
        clicked.clear();
        Platform::Test::Click(page.GetDlgItem(c.id)->GetSafeHwnd());
        EXPECT_EQ(page.IsDlgButtonChecked(c.id), c.checkAfter) << c.id;
        EXPECT_EQ(clicked, std::vector<UINT>{UINT(c.id)}) << c.id;
    }
    EXPECT_EQ(page.IsDlgButtonChecked(3202), BST_UNCHECKED) << "A took B's place in the group";
    sheet.DestroyWindow();
    frame.DestroyWindow();
}

TEST_F(Sheets, WizardButtonsFollowTheActivePage) {
    Platform::CModalDialogDriver driver;
    driver.handlers.push_back([&](HWND sheetWindow) {
        auto* sheet = static_cast<CPropertySheet*>(CWnd::FromHandle(sheetWindow));
        // The flags name the enabled buttons. With PSWIZB_NEXT alone Back is disabled, as suits
        // the first page.
        sheet->SetWizardButtons(PSWIZB_NEXT);
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(sheetWindow, ID_WIZBACK)));
        Platform::Test::Click(GetDlgItem(sheetWindow, ID_WIZNEXT));
        EXPECT_EQ(sheet->GetActiveIndex(), 1);
        ::SendMessage(sheetWindow, PSM_SETWIZBUTTONS, 0, PSWIZB_BACK | PSWIZB_FINISH);
        // The buttons were now set by message instead of by the member function, and both ways
        // must act alike. PSWIZB_FINISH puts Finish in the place of Next, so one is shown and the
        // other hidden.
        EXPECT_TRUE(IsWindowVisible(GetDlgItem(sheetWindow, ID_WIZFINISH)));
        EXPECT_FALSE(IsWindowVisible(GetDlgItem(sheetWindow, ID_WIZNEXT)));
        Platform::Test::Click(GetDlgItem(sheetWindow, ID_WIZFINISH));
    });
    CPropertySheet sheet("ウィザード");
    sheet.AddPage(&one);
    sheet.AddPage(&two);
    sheet.SetWizardMode();
    // A finished wizard returns the id of its Finish button, not IDOK, and callers have to compare
    // with that.
    EXPECT_EQ(sheet.DoModal(), ID_WIZFINISH);
}

TEST_F(Sheets, ReturnAndEscapeFollowTheDialogManagersRules) {
    // One row is one key press in a new sheet. An expected result of -7 means that the key left
    // the sheet open: the handler then ends it with that number, which none of the button ids used
    // here share.
    struct Case {
        const char* name;
        bool wizard;
        DWORD wizardButtons;
        UINT key;
        int control; // on the sheet (IDCANCEL) or, when 0, the first page's edit
        int expected;
        int activeAfter;
        size_t beeps;
    };
    const Case cases[] = {
        {"Return in a page's edit: OK", false, 0, VK_RETURN, 0, IDOK, 0, 0},
        {"Escape: Cancel", false, 0, VK_ESCAPE, 0, IDCANCEL, 0, 0},
        {"Return on the Cancel button presses it", false, 0, VK_RETURN, IDCANCEL, IDCANCEL, 0, 0},
        {"wizard: Return is Next", true, PSWIZB_NEXT, VK_RETURN, 0, -7, 1, 0},
        {"wizard: Return with Next disabled beeps", true, 0, VK_RETURN, 0, -7, 0, 1},
        {"wizard: Return is Finish once shown", true, PSWIZB_FINISH, VK_RETURN, 0, ID_WIZFINISH, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each case, so the beeps of an earlier case don't count in this one.
        Platform::CBeepRecorder beeps;
        // No page has index -1, so a handler that never ran shows up as a failed comparison.
        int activeAfter = -1;
        Platform::CModalDialogDriver driver;
        driver.handlers.push_back([&](HWND sheetWindow) {
            auto* sheet = static_cast<CPropertySheet*>(CWnd::FromHandle(sheetWindow));
            if (c.wizard)
                sheet->SetWizardButtons(c.wizardButtons);
            const HWND target =
                c.control ? GetDlgItem(sheetWindow, c.control) : GetDlgItem(one.GetSafeHwnd(), 3001);
            Platform::Test::PressKey(target, c.key);
            // The key may already have ended the sheet. The index is read from the sheet object,
            // which lives until the end of the loop body.
            activeAfter = sheet->GetActiveIndex();
            if (IsWindowVisible(sheetWindow))
                sheet->EndDialog(-7);
        });
        CPropertySheet sheet("設定");
        sheet.AddPage(&one);
        sheet.AddPage(&two);
        if (c.wizard)
            sheet.SetWizardMode();
        // Example, "wizard: Return is Next": the key moves from page 0 to page 1, the sheet is
        // still visible, the handler ends it with -7, and activeAfter is 1. With Next disabled the
        // page stays 0 and one beep is recorded.
        EXPECT_EQ(sheet.DoModal(), c.expected);
        EXPECT_EQ(activeAfter, c.activeAfter);
        EXPECT_EQ(beeps.beeps.size(), c.beeps);
    }
}

// The sheets' own buttons speak the UI language, with their mnemonics.
TEST_F(Sheets, TheSheetsButtonsFollowTheUiLanguage) {
    // The buttons are listed in the order in which the handler reads them, since the two lists are
    // compared element by element.
    struct Case {
        LANGID language;
        bool wizard;
        std::vector<std::pair<UINT, std::string>> buttons;
    };
    // 1041 is the language id of Japanese, 1033 that of US English. The ampersands mark the
    // mnemonics and are part of the text compared.
    const Case cases[] = {
        {1041, false, {{IDOK, "OK"}, {IDCANCEL, "キャンセル"}, {ID_APPLY_NOW, "適用(&A)"}}},
        {1033, false, {{IDOK, "OK"}, {IDCANCEL, "Cancel"}, {ID_APPLY_NOW, "&Apply"}}},
        {1041,
         true,
         {{ID_WIZBACK, "< 戻る(&B)"},
          {ID_WIZNEXT, "次へ(&N) >"},
          {ID_WIZFINISH, "完了"},
          {IDCANCEL, "キャンセル"}}},
        {1033,
         true,
         {{ID_WIZBACK, "< &Back"}, {ID_WIZNEXT, "&Next >"}, {ID_WIZFINISH, "&Finish"}, {IDCANCEL, "Cancel"}}},
    };
    for (const Case& c : cases) {
        // Set before the sheet is created, so that its buttons get their captions in this
        // language.
        Platform::SetUiLanguage(c.language);
        std::vector<std::pair<UINT, std::string>> shown;
        Platform::CModalDialogDriver driver;
        driver.handlers.push_back([&](HWND sheetWindow) {
            for (const auto& b : c.buttons) {
                CWnd* button = CWnd::FromHandle(GetDlgItem(sheetWindow, int(b.first)));
                // Window texts come back in code page 932, while the expected strings are UTF-8,
                // so they are converted before the comparison.
                shown.emplace_back(b.first, babel::sjis_cp932_to_utf8(button->GetWindowText()));
            }
        });
        CPropertySheet sheet("設定");
        sheet.AddPage(&one);
        if (c.wizard)
            sheet.SetWizardMode();
        sheet.DoModal();
        EXPECT_EQ(shown, c.buttons) << c.language << (c.wizard ? " wizard" : " sheet");
    }
    // The last case leaves English set. The setting isn't tied to a sheet, so it is put back to
    // Japanese for whatever runs next.
    Platform::SetUiLanguage(1041);
}

namespace {

// Sizes itself in OnInitDialog without placing itself, as the host's tree
// sheets do; or places itself where it wants.
class CSizingDialog : public CDialog {
public:
    CSizingDialog(const Platform::DialogTemplate* t, CWnd* parent, bool place)
        : CDialog(t, parent), m_place(place) {}
    // SWP_NOMOVE makes SetWindowPos ignore the two zeros, so this branch changes the size alone.
    // MoveWindow in the other branch sets the position too, which is what must switch the centring
    // off.
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        if (m_place)
            MoveWindow(20, 30, 300, 200);
        else
            SetWindowPos(nullptr, 0, 0, 300, 200, SWP_NOMOVE | SWP_NOZORDER);
        return TRUE;
    }

private:
    bool m_place;
};

// Works in screen coordinates. A window at 150,100 of 500 x 360 spans 150 to 650 and 100 to 460,
// so its centre is 400,280. Odd sums lose half a pixel.
CPoint Centre(HWND window) {
    CRect r;
    CWnd::FromHandle(window)->GetWindowRect(&r);
    return CPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

} // namespace

// Dialogs and sheets open centred on their owner's window, not at the
// screen's corner; one that placed itself keeps its place.
TEST_F(Sheets, ModalDialogsAndSheetsOpenCentredOnTheirOwner) {
    CWnd owner;
    ASSERT_TRUE(owner.CreateEx(0, "owner", WS_OVERLAPPEDWINDOW, CRect(0, 0, 500, 360), nullptr, 0));
    // Moved away from the screen's corner so that a dialog left there can't pass: 300 x 200 at 0,0
    // has its centre at 150,100, far from the owner's.
    owner.MoveWindow(150, 100, 500, 360);
    Platform::Test::ShowAndActivate(owner.GetSafeHwnd());
    const CPoint expected = Centre(owner.GetSafeHwnd());
    const Platform::DialogTemplate kDialog = {
        60, "ダイアログ", 120, 60, DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, "MS UI Gothic", 9, {}};
    // Allows two pixels on each axis, since halving odd sizes rounds.
    const auto near = [](CPoint a, CPoint b) { return std::abs(a.x - b.x) <= 2 && std::abs(a.y - b.y) <= 2; };

    Platform::CModalDialogDriver driver;
    CPoint seen;
    CRect placed;
    // The driver serves three dialogs in this test, with one handler queued just before each
    // DoModal.
    driver.handlers.push_back([&](HWND w) { seen = Centre(w); });
    // Grows to 300 x 200 during OnInitDialog, so centring has to use the final size. Centred at
    // the template's size and then enlarged from its top left corner, it would be off.
    CSizingDialog sized(&kDialog, &owner, false);
    sized.DoModal();
    EXPECT_TRUE(near(seen, expected)) << seen.x << "," << seen.y << " vs " << expected.x << "," << expected.y;

    driver.handlers.push_back([&](HWND w) { seen = Centre(w); });
    CPropertySheet sheet("設定", &owner);
    sheet.AddPage(&one);
    sheet.DoModal();
    EXPECT_TRUE(near(seen, expected)) << seen.x << "," << seen.y << " vs " << expected.x << "," << expected.y;

    driver.handlers.push_back([&](HWND w) { CWnd::FromHandle(w)->GetWindowRect(&placed); });
    CSizingDialog self(&kDialog, &owner, true);
    self.DoModal();
    EXPECT_EQ(placed.TopLeft(), CPoint(20, 30)) << "its own place";
    owner.DestroyWindow();
}
