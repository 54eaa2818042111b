// The utility widgets driven as a person drives them: typing into the masked
// edit, double clicks on the tree, the wizard's buttons from page to page.

#include "Common/Gui/TalMaskedEdit.h"
#include "Common/Gui/TalTreeCtrl.h"
#include "Common/Gui/TalWizardPage.h"
#include "Encoding/Babel.h"

#include "Platform/Gui/Services.h"
#include "Platform/testsupport/GuiTest.h"

#include <gtest/gtest.h>

#include <memory>

using Platform::Ctl;
using Platform::Test::CGuiTest;

namespace {

// Runs the masked edit, the tree and the wizard page through simulated input and compares what
// they show afterwards. The fixture builds a dialog holding two edits and a tree; the tests type
// or double-click through the window handles, then read back text, recorded beeps, tool tips,
// expansion or the host's click counter. The button rule is checked twice, first as a plain
// function of page count and position, then in a modal sheet that a queued handler steps through.
constexpr int IDC_FIELD = 1001;
constexpr int IDC_UPPER = 1002;
constexpr int IDC_TREE = 1003;

const Platform::DialogTemplate kFields = {
    700,
    "入力",
    200,
    120,
    DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU,
    "MS UI Gothic",
    9,
    {
        {IDC_STATIC, Ctl::Static, "フォルダ名", 7, 10, 60, 8},
        {IDC_FIELD, Ctl::MaskedEdit, "", 70, 7, 120, 14, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP},
        {IDC_UPPER, Ctl::MaskedEdit, "", 70, 27, 120, 14, ES_AUTOHSCROLL | ES_UPPERCASE | WS_TABSTOP},
        {IDC_TREE, Ctl::TreeView, "", 7, 45, 180, 60, TVS_HASBUTTONS | TVS_HASLINES | WS_TABSTOP},
    }};

// Records the double clicks that reach it.
class CHostDialog : public CDialog {
public:
    CTalMaskedEdit field;
    CTalMaskedEdit upper;
    CTalTreeCtrl tree;
    // Goes up when the tree's notification arrives here, so an unchanged count shows that the tree
    // kept the double click to itself.
    int treeDoubleClicks = 0;

    CHostDialog() : CDialog(&kFields) {
        MapNotify(NM_DBLCLK, IDC_TREE, [this](NMHDR*, LRESULT*) { ++treeDoubleClicks; });
    }

    void DoDataExchange(CDataExchange* dx) override {
        // The ids must match those in kFields, since the tests reach the controls through these
        // members.
        DDX_Control(dx, IDC_FIELD, field);
        DDX_Control(dx, IDC_UPPER, upper);
        DDX_Control(dx, IDC_TREE, tree);
    }
};

class UtilityWidgets : public CGuiTest {
protected:
    void SetUp() override {
        CGuiTest::SetUp();
        // A fatal failure here makes gtest skip the test body, so no test works on controls that
        // were not created.
        ASSERT_TRUE(dialog.CreateIndirect(&kFields, nullptr));
        Platform::Test::ShowAndActivate(dialog.GetSafeHwnd());
    }
    void TearDown() override {
        dialog.DestroyWindow();
        CGuiTest::TearDown();
    }
    CHostDialog dialog;
};

} // namespace

TEST_F(UtilityWidgets, MaskedEditTakesOnlyItsCharactersAndBeepsForTheRest) {
    const std::string hostSet = "abcdefghijklmnopqrstuvwxyz1234567890-_ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    struct Case {
        const char* name;
        std::string set;
        int control;
        const char* typed;
        const char* shown;
        // Counted by refused character, not by byte: the two-byte Japanese letter gives 1.
        size_t beeps;
    };
    // In "a.b c-1" the full stop and the space are outside hostSet, which leaves "abc-1" and 2
    // beeps. In the upper-case field "abd" becomes A, B, D before the test against "ABC", so D is
    // refused. The Japanese literal is split before "b" because b is a hexadecimal digit and would
    // be read as part of the \xA0 escape.
    const Case cases[] = {
        {"letter of the set", hostSet, IDC_FIELD, "A", "A", 0},
        {"full stop refused", hostSet, IDC_FIELD, ".", "", 1},
        {"mixed: refused ones dropped", hostSet, IDC_FIELD, "a.b c-1", "abc-1", 2},
        {"empty set takes every printable character", "", IDC_FIELD, "a. ?", "a. ?", 0},
        {"a Japanese letter outside the set refused", hostSet, IDC_FIELD,
         "a\x82\xA0"
         "b",
         "ab", 1},
        {"a Japanese letter of the set taken", hostSet + "\x82\xA0", IDC_FIELD, "\x82\xA0", "\x82\xA0", 0},
        {"upper-case field tests the upper-case letter", "ABC", IDC_UPPER, "abd", "AB", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CTalMaskedEdit& edit = c.control == IDC_FIELD ? dialog.field : dialog.upper;
        // The cases share the two edits, so text left by the case before would spoil the
        // comparison.
        edit.SetWindowText("");
        edit.SetValidChars(c.set);
        // Made anew for each case, after the field is prepared, so the count starts at zero and
        // covers the typing.
        Platform::CBeepRecorder beeps;
        Platform::Test::Type(edit.GetSafeHwnd(), c.typed);
        EXPECT_EQ(edit.GetWindowText(), c.shown);
        EXPECT_EQ(beeps.beeps.size(), c.beeps);
        for (UINT b : beeps.beeps)
            EXPECT_EQ(b, MB_SIMPLEBEEP);
    }
}

TEST_F(UtilityWidgets, MaskedEditLeavesControlKeysAndPastedTextAlone) {
    dialog.field.SetValidChars("abc");
    dialog.field.SetWindowText("ab");
    Platform::CBeepRecorder beeps;
    // End puts the caret behind "ab", so that Backspace has the b to delete.
    Platform::Test::PressKey(dialog.field.GetSafeHwnd(), VK_END);
    Platform::Test::PressKey(dialog.field.GetSafeHwnd(), VK_BACK);
    EXPECT_EQ(dialog.field.GetWindowText(), "a");
    // Text put in by code (as a paste does) is not filtered either.
    dialog.field.ReplaceSel("x.y");
    // The caret stood behind the remaining a; x, the full stop and y all stay although the set is
    // "abc".
    EXPECT_EQ(dialog.field.GetWindowText(), "ax.y");
    EXPECT_TRUE(beeps.beeps.empty());
}

TEST_F(UtilityWidgets, MaskedEditToolTipIsSetReplacedAndTakenAway) {
    EXPECT_EQ(dialog.field.GetToolTipText(), "");
    const std::string first = babel::utf8_to_sjis_cp932("スタック領域です。");
    dialog.field.SetToolTip(first.c_str());
    EXPECT_EQ(dialog.field.GetToolTipText(), first);
    dialog.field.SetToolTip("stack area");
    EXPECT_EQ(dialog.field.GetToolTipText(), "stack area");
    // Null takes the tip away, and it then reads as empty, just as before one was set.
    dialog.field.SetToolTip(nullptr);
    EXPECT_EQ(dialog.field.GetToolTipText(), "");
    EXPECT_EQ(dialog.upper.GetToolTipText(), "") << "each edit has a tip of its own";
}

TEST_F(UtilityWidgets, TreeDoubleClickExpandsOnlyWhileAllowed) {
    const HTREEITEM parent = dialog.tree.InsertItem("カーネル");
    // The parent needs a child, as a tree item without children has nothing to expand.
    dialog.tree.InsertItem("タスク", parent);
    const HWND tree = dialog.tree.GetSafeHwnd();
    auto expanded = [&] { return (dialog.tree.GetItemState(parent, TVIS_EXPANDED) & TVIS_EXPANDED) != 0; };

    // A double click toggles the item, so the expectations below hold only from a collapsed start.
    ASSERT_FALSE(expanded());
    Platform::Test::DoubleClickTreeItem(tree, parent);
    EXPECT_TRUE(expanded());
    EXPECT_EQ(dialog.treeDoubleClicks, 1);

    dialog.tree.SetDoubleClick(false);
    Platform::Test::DoubleClickTreeItem(tree, parent);
    // Still expanded from the first double click; had this one worked, it would have collapsed the
    // item.
    EXPECT_TRUE(expanded()) << "the double click is consumed";
    EXPECT_EQ(dialog.treeDoubleClicks, 1) << "nothing reaches the parent";

    dialog.tree.SetDoubleClick(true);
    Platform::Test::DoubleClickTreeItem(tree, parent);
    // Allowed again, the same double click now collapses the item, and the host counts its second.
    EXPECT_FALSE(expanded());
    EXPECT_EQ(dialog.treeDoubleClicks, 2);
}

TEST(WizardButtons, FollowThePagePosition) {
    struct Case {
        int pages;
        int active;
        DWORD buttons;
    };
    // The active page counts from zero: {5, 3} is the fourth of five, so it still has Next. A
    // single page is first and last at once and gets Finish alone, as does a sheet without pages.
    const Case cases[] = {
        {0, 0, PSWIZB_FINISH},
        {1, 0, PSWIZB_FINISH},
        {2, 0, PSWIZB_NEXT},
        {2, 1, PSWIZB_BACK | PSWIZB_FINISH},
        {3, 0, PSWIZB_NEXT},
        {3, 1, PSWIZB_BACK | PSWIZB_NEXT},
        {3, 2, PSWIZB_BACK | PSWIZB_FINISH},
        {5, 3, PSWIZB_BACK | PSWIZB_NEXT},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CTalWizardPage::WizardButtonsFor(c.pages, c.active), c.buttons)
            << c.pages << " pages, active " << c.active;
}

namespace {

const Platform::DialogTemplate kWizardPage = {
    710, "ページ", 150, 60, WS_CHILD, "MS UI Gothic", 9, {{IDC_STATIC, Ctl::Static, "説明", 7, 7, 100, 8}}};

} // namespace

TEST_F(UtilityWidgets, WizardSheetShowsTheButtonsOfEachPage) {
    // One page is first and last together; three give a first, a middle and a last page.
    for (int count : {1, 3}) {
        SCOPED_TRACE(count);
        // Declared before the sheet, so the pages are destroyed after it; the sheet is handed raw
        // pointers, which stay good when the vector grows.
        std::vector<std::unique_ptr<CTalWizardPage>> pages;
        CPropertySheet sheet("新規プロジェクト");
        sheet.SetWizardMode();
        for (int i = 0; i < count; ++i) {
            pages.push_back(std::make_unique<CTalWizardPage>(&kWizardPage));
            sheet.AddPage(pages.back().get());
        }
        std::vector<DWORD> seen;
        Platform::CModalDialogDriver driver;
        // Queued before DoModal because that call does not return until the sheet closes; the
        // locals captured by reference outlive it.
        driver.handlers.push_back([&](HWND) {
            for (int i = 0; i < count; ++i) {
                // Lets pending messages run before the buttons of the page now active are read.
                Platform::Test::Pump();
                seen.push_back(sheet.GetWizardButtons());
                if (i + 1 < count)
                    sheet.PressButton(PSBTN_NEXT);
            }
            // Ends the modal loop from the last page, which is what lets DoModal return
            // ID_WIZFINISH.
            sheet.PressButton(PSBTN_FINISH);
        });
        EXPECT_EQ(sheet.DoModal(), ID_WIZFINISH);
        const std::vector<DWORD> expected =
            count == 1
                ? std::vector<DWORD>{PSWIZB_FINISH}
                : std::vector<DWORD>{PSWIZB_NEXT, PSWIZB_BACK | PSWIZB_NEXT, PSWIZB_BACK | PSWIZB_FINISH};
        EXPECT_EQ(seen, expected);
    }
}
