// The data steps the page, dialog and view bases share: their guard and the
// page's hooks, and the row features that spare a page its hand code (item
// sources, named groups, rows with a load and save rule of their own).

#include "PluginFramework/Gui/ZoltpDialog.h"
#include "PluginFramework/Gui/ZoltpPropertyPage.h"

#include "Platform/Gui/Services.h"
#include "Platform/testsupport/GuiTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Platform::Ctl;
using Platform::Test::CGuiTest;
using namespace GUI;

namespace {

constexpr int IDC_TEXT = 1300;
constexpr int IDC_COMBO = 1301;
constexpr int IDC_NUMBER = 1302;
constexpr int IDC_NUMBER_SPIN = 1303;
constexpr int IDC_NUMBER_LABEL = 1304;
constexpr int IDC_OTHER = 1305;
constexpr int IDC_OWN = 1306;

// The defaults tell the loads apart: "stored", 7 and "abc" can only show up in a control if a row
// read them from here, while iface and other start empty.
struct Model {
    std::string text = "stored";
    std::string iface;
    int number = 7;
    std::string other;
    std::string own = "abc";
};

// WS_CHILD because the page is never a window of its own here: the property sheet makes it inside
// the host dialog.
const Platform::DialogTemplate kPage = {
    840,      "ページ",       150, 60,
    WS_CHILD, "MS UI Gothic", 9,   {{IDC_TEXT, Ctl::Edit, "", 7, 7, 100, 14, WS_TABSTOP}}};

const Platform::DialogTemplate kHost = {
    841, "ホスト", 200, 100, DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, "MS UI Gothic", 9, {}};

// The combo box is a CBS_DROPDOWNLIST, so its text can't be typed: what a save finds there is one
// of the listed items or nothing.
const Platform::DialogTemplate kDialog = {
    842,
    "行",
    200,
    120,
    DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU,
    "MS UI Gothic",
    9,
    {
        {IDC_COMBO, Ctl::ComboBox, "", 7, 7, 100, 60, CBS_DROPDOWNLIST | WS_TABSTOP},
        {IDC_NUMBER_LABEL, Ctl::Static, "数", 7, 27, 30, 8, 0},
        {IDC_NUMBER, Ctl::Edit, "", 40, 25, 50, 14, WS_TABSTOP},
        {IDC_NUMBER_SPIN, Ctl::UpDown, "", 90, 25, 10, 14, 0},
        {IDC_OTHER, Ctl::Edit, "", 7, 45, 100, 14, WS_TABSTOP},
        {IDC_OWN, Ctl::Edit, "", 7, 65, 100, 14, WS_TABSTOP},
        {IDOK, Ctl::DefPushButton, "OK", 90, 100, 50, 14, WS_TABSTOP},
        {IDCANCEL, Ctl::PushButton, "キャンセル", 143, 100, 50, 14, WS_TABSTOP},
    }};

// Dereferences the control unchecked, so the window must exist and its template must hold the id.
std::string TextOf(CWnd& window, int id) {
    return window.GetDlgItem(id)->GetWindowText();
}

// A page that logs its hooks; what it holds is its model while it has one.
class CHookedPage : public CZoltpPropertyPage {
public:
    // Keeps a reference, so the model must outlive the page. Bind runs before there is a window
    // and takes a callback rather than a pointer, which lets the answer change with hasModel
    // during the page's life.
    explicit CHookedPage(Model& model) : CZoltpPropertyPage(&kPage), m_model(model) {
        Bind(
            {TextRow(IDC_TEXT, nullptr, nullptr, Member(&Model::text))},
            [this]() -> void* { return hasModel ? &m_model : nullptr; }, ZoltpElementLookup());
    }
    // Drives both HasData and the pointer the binding returns, so that clearing it takes the model
    // away from the hooks and the rows at once.
    bool hasModel = true;
    std::vector<std::string> log;

protected:
    void InitialSetup() override { log.push_back("setup"); }
    bool HasData() const override { return hasModel; }
    void OnLoaded() override { log.push_back("loaded " + TextOf(*this, IDC_TEXT)); }
    // This and OnSaved log the same member; the two differ in the log only because the rows are
    // stored between them.
    void OnSaving() override { log.push_back("saving " + m_model.text); }
    void OnSaved() override { log.push_back("saved " + m_model.text); }
    void OnStates() override { log.push_back("states"); }

private:
    Model& m_model;
};

class DataSteps : public CGuiTest {};

} // namespace

TEST_F(DataSteps, APageRunsItsHooksOnlyOnceItsWindowIsMade) {
    Model model;
    CHookedPage page(model);
    // OnLoaded reads the edit through TextOf, which needs a window, so these three calls must stop
    // before they reach a hook.
    page.LoadData();
    page.SaveData();
    page.UpdateControlStates();
    EXPECT_TRUE(page.log.empty()) << "no window yet";

    CDialog host(&kHost);
    ASSERT_TRUE(host.CreateIndirect(&kHost, nullptr));
    CZoltpPropertySheet sheet;
    sheet.AddPage(&page);
    ASSERT_TRUE(sheet.Create(&host));
    // Made: set up, then the rows loaded before the page's own part, then the
    // states; shown: the states once more.
    EXPECT_EQ(page.log, (std::vector<std::string>{"setup", "loaded stored", "states", "states"}));
    EXPECT_TRUE(page.IsInitialised());

    // Cleared so that the next comparison covers the save alone and not what creation logged.
    page.log.clear();
    page.GetDlgItem(IDC_TEXT)->SetWindowText("typed");
    page.SaveData();
    // The page's part before the rows are saved sees the model as it was.
    EXPECT_EQ(page.log, (std::vector<std::string>{"saving stored", "saved typed"}));
    EXPECT_EQ(model.text, "typed");

    page.log.clear();
    // The edit now says "lost" and the model "typed". A save would change the model and a load
    // would log a hook, so an empty log with "typed" kept shows that neither step ran.
    page.hasModel = false;
    page.GetDlgItem(IDC_TEXT)->SetWindowText("lost");
    page.SaveData();
    page.LoadData();
    EXPECT_TRUE(page.log.empty()) << "nothing to load or save into";
    EXPECT_EQ(model.text, "typed");
    // The sheet goes before the host that is its parent. The page is declared ahead of the sheet
    // and so is still alive while the sheet is taken down.
    sheet.DestroyWindow();
    host.DestroyWindow();
}

namespace {

// A dialog of the rows below, with the project's interfaces as an item source.
class CRowsDialog : public CZoltpDialog {
public:
    CRowsDialog(Model& model, std::vector<std::string>& interfaces) : CZoltpDialog(&kDialog) {
        // The item source captures the list by reference and returns a copy, so a test can change
        // the list later and have the change seen. The number row joins two groups and the other
        // row just "both", which makes the groups overlap in one row. Model and list must both
        // outlive the dialog.
        Bind(
            {
                ComboRow(IDC_COMBO, nullptr, nullptr, Member(&Model::iface), ZoltpComboRule::TextElseFirst, 0)
                    .Items([&interfaces] { return interfaces; }),
                NumberRow(IDC_NUMBER, IDC_NUMBER_SPIN, nullptr, nullptr, Member(&Model::number), 0)
                    .LabelId(IDC_NUMBER_LABEL)
                    .Joins("both")
                    .Joins("number"),
                TextRow(IDC_OTHER, nullptr, nullptr, Member(&Model::other)).Joins("both"),
                TextRow(IDC_OWN, nullptr, nullptr, Member(&Model::own))
                    .Own(
                        [](CZoltpPageEngine& engine, const void* m) {
                            // Load and save each add a prefix of their own, so the result tells
                            // which rule ran: "abc" is shown as "own:abc" and comes back as "saved
                            // own:abc". A plain field row would have shown "abc".
                            engine.Page()->GetDlgItem(IDC_OWN)->SetWindowText(
                                "own:" + static_cast<const Model*>(m)->own);
                        },
                        [](CZoltpPageEngine& engine, void* m) {
                            static_cast<Model*>(m)->own =
                                "saved " + engine.Page()->GetDlgItem(IDC_OWN)->GetWindowText();
                        }),
            },
            [&model]() -> void* { return &model; }, ZoltpElementLookup());
    }
    int setups = 0;

protected:
    void InitialSetup() override { ++setups; }
};

CComboBox& Combo(CWnd& window) {
    return *dynamic_cast<CComboBox*>(window.GetDlgItem(IDC_COMBO));
}

} // namespace

TEST_F(DataSteps, ADialogMadeAgainIsSetUpAgain) {
    Model model;
    std::vector<std::string> interfaces{"eth0"};
    CRowsDialog dialog(model, interfaces);
    for (int run = 0; run < 2; ++run) {
        Platform::CModalDialogDriver driver;
        // DoModal doesn't return until the dialog is closed, so the click that cancels it has to
        // be queued beforehand. The driver is made anew for both runs, while the dialog object
        // stays the same.
        driver.handlers.push_back([](HWND d) { Platform::Test::Click(GetDlgItem(d, IDCANCEL)); });
        dialog.DoModal();
    }
    EXPECT_EQ(dialog.setups, 2) << "each window's controls are set up";
}

TEST_F(DataSteps, AnItemSourceFillsTheBoxAndTheStoredTextElseTheFirstIsShown) {
    Model model;
    // The empty first item takes index 0, so eth0 is 1 and eth1 is 2 in the table below.
    std::vector<std::string> interfaces{"", "eth0", "eth1"};
    CRowsDialog dialog(model, interfaces);
    ASSERT_TRUE(dialog.CreateIndirect(&kDialog, nullptr));
    CComboBox& box = Combo(dialog);
    ASSERT_EQ(box.GetCount(), 3);
    struct Case {
        std::string stored;
        int shown;
    };
    // "gone" matches no item and falls to index 0. "ETH0" finds eth0 at 1, so the match ignores
    // case.
    for (const Case& c : {Case{"eth1", 2}, Case{"gone", 0}, Case{"", 0}, Case{"ETH0", 1}}) {
        model.iface = c.stored;
        // Moves the selection off 0 and 2, so those results must come from the load and not from
        // the case before.
        box.SetCurSel(1);
        dialog.LoadData();
        EXPECT_EQ(box.GetCurSel(), c.shown) << c.stored;
    }
    // The model still holds "ETH0" from the last case; the save replaces it with the item's own
    // spelling.
    box.SetCurSel(1);
    dialog.SaveData();
    EXPECT_EQ(model.iface, "eth0");

    // Asked anew: a project without interfaces leaves the box empty, saved as no text.
    interfaces.clear();
    dialog.ApplyDescription();
    dialog.LoadData();
    EXPECT_EQ(box.GetCount(), 0);
    dialog.SaveData();
    EXPECT_EQ(model.iface, "");
    dialog.DestroyWindow();
}

TEST_F(DataSteps, ANamedGroupIsEnabledAndShownAsOne) {
    Model model;
    std::vector<std::string> interfaces{"eth0"};
    CRowsDialog dialog(model, interfaces);
    ASSERT_TRUE(dialog.CreateIndirect(&kDialog, nullptr));
    CZoltpPageEngine& engine = *dialog.Engine();
    auto enabled = [&](int id) { return bool(dialog.GetDlgItem(id)->IsWindowEnabled()); };
    // Reads the style bit because IsWindowVisible also asks the parents, and this dialog is
    // created without being shown.
    auto shown = [&](int id) { return (dialog.GetDlgItem(id)->GetStyle() & WS_VISIBLE) != 0; };

    engine.EnableGroup("number", false);
    EXPECT_FALSE(enabled(IDC_NUMBER));
    EXPECT_FALSE(enabled(IDC_NUMBER_SPIN)) << "with its spin";
    EXPECT_TRUE(enabled(IDC_OTHER)) << "not of the group";
    EXPECT_TRUE(enabled(IDC_COMBO));

    // The number row is still disabled through "number" here. Enabling "both" turns it on again,
    // so groups don't stack: the last call that reaches a row decides.
    engine.EnableGroup("both", false);
    EXPECT_FALSE(enabled(IDC_OTHER));
    engine.EnableGroup("both", true);
    EXPECT_TRUE(enabled(IDC_NUMBER));
    EXPECT_TRUE(enabled(IDC_NUMBER_SPIN));
    EXPECT_TRUE(enabled(IDC_OTHER));
    engine.EnableGroup("none", false);
    EXPECT_TRUE(enabled(IDC_OTHER)) << "a group no row joins changes nothing";
    // The rule is asked about the row, not about its controls: it says no for the number row, and
    // the spin goes along with the edit.
    engine.EnableGroupBy("both", [](const ZoltpBinding& row) { return row.id == IDC_OTHER; });
    EXPECT_FALSE(enabled(IDC_NUMBER));
    EXPECT_FALSE(enabled(IDC_NUMBER_SPIN));
    EXPECT_TRUE(enabled(IDC_OTHER)) << "each row by the rule";

    engine.ShowGroup("number", false);
    EXPECT_FALSE(shown(IDC_NUMBER));
    EXPECT_FALSE(shown(IDC_NUMBER_SPIN));
    EXPECT_FALSE(shown(IDC_NUMBER_LABEL)) << "with its label";
    EXPECT_TRUE(shown(IDC_OTHER));
    dialog.DestroyWindow();
}

TEST_F(DataSteps, ARowWithItsOwnRuleIsLoadedAndSavedByIt) {
    Model model;
    std::vector<std::string> interfaces;
    CRowsDialog dialog(model, interfaces);
    ASSERT_TRUE(dialog.CreateIndirect(&kDialog, nullptr));
    // No LoadData was called: making the window already loads the rows.
    EXPECT_EQ(TextOf(dialog, IDC_OWN), "own:abc");
    EXPECT_EQ(TextOf(dialog, IDC_NUMBER), "7") << "the other rows through their fields";
    dialog.SaveData();
    EXPECT_EQ(model.own, "saved own:abc") << "never through the field";
    dialog.DestroyWindow();
}
