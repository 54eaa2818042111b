// Property pages on the engine, as the application pages use it: a use box
// governing the other rows, control maps by name, signed and unsigned
// corrections, radio choices by data, and pages never shown that neither load
// nor save.

#include "PluginFramework/Gui/ZoltpPropertyPage.h"

#include "PluginFramework/testsupport/TestXml.h"

#include "Platform/testsupport/GuiTest.h"

#include <gtest/gtest.h>

using Platform::Ctl;
namespace T = Platform::Test;

namespace {

// The model behind one page. Its defaults differ from each other and from empty controls, so a
// loaded value can be recognised on the page.
struct FakeApp {
    bool use = true;
    uint32_t port = 80;
    int32_t offset = -5;
    int mode = 7;
    std::string host = "example";
    // Counts runs of the custom row's load step, which shows whether and how often a page has
    // loaded.
    int customLoads = 0;
    std::string custom;
};

enum : int {
    IDC_USE = 7000,
    IDC_PORT,
    IDC_PORT_SPIN,
    IDC_OFFSET,
    IDC_RD_A,
    IDC_RD_B,
    IDC_HOST,
    IDC_NOTE,
    IDC_OFFSET_SPIN,
};

// UDS_AUTOBUDDY pairs a spin with the control just before it, so each spin must directly follow
// its edit. The port edit has ES_NUMBER; the offset edit must not, since a minus sign has to be
// typed there.
const Platform::DialogTemplate kAppPage = {
    7010,
    "FTP Server",
    200,
    120,
    WS_CHILD,
    "MS UI Gothic",
    9,
    {
        {IDC_USE, Ctl::AutoCheckBox, "使用する", 7, 7, 100, 10, WS_TABSTOP},
        {IDC_STATIC, Ctl::Static, "ポート番号", 7, 22, 60, 8},
        {IDC_PORT, Ctl::Edit, "", 70, 20, 80, 14, WS_TABSTOP | ES_NUMBER},
        {IDC_PORT_SPIN, Ctl::UpDown, "", 150, 20, 10, 14, UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY},
        {IDC_STATIC, Ctl::Static, "補正", 7, 40, 60, 8},
        {IDC_OFFSET, Ctl::Edit, "", 70, 38, 80, 14, WS_TABSTOP},
        // Not bound with its edit's row: the row's field is the edit alone.
        {IDC_OFFSET_SPIN, Ctl::UpDown, "", 150, 38, 10, 14, UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY},
        {IDC_RD_A, Ctl::AutoRadioButton, "方式A", 7, 56, 60, 10, WS_GROUP | WS_TABSTOP},
        {IDC_RD_B, Ctl::AutoRadioButton, "方式B", 70, 56, 60, 10},
        {IDC_HOST, Ctl::Edit, "", 7, 72, 120, 14, WS_TABSTOP},
        {IDC_NOTE, Ctl::Edit, "", 7, 90, 120, 14, WS_TABSTOP},
    }};

// The group bit of the rows that are switched together. The use box is left out of the group, or
// switching it off would disable the box itself.
constexpr UINT kDependent = 0x2;

class CAppPage : public GUI::CZoltpPropertyPage {
public:
    // The page keeps references to the model and the map through the lambdas below, so both must
    // outlive it.
    CAppPage(FakeApp& model, const DEXML::CZoltDexmlUIContainer& map) : CZoltpPropertyPage(&kAppPage) {
        using namespace GUI;
        // Each row ties a control to the name its element is looked up by, a setting name and a
        // member of the model. The offset row passes 0 for its spin, and both radio rows share one
        // member.
        Bind(
            {
                CheckRow(IDC_USE, "IDC_CHK_USE", "CFG_USE", Member(&FakeApp::use))
                    .Flags(ZB_UNCHECK_IF_MISSING),
                NumberRow(IDC_PORT, IDC_PORT_SPIN, "IDC_ED_PORT", "CFG_PORT", Member(&FakeApp::port),
                          ZB_KILLFOCUS | ZB_SELECT_ON_FOCUS | ZB_IME_OFF | ZB_IME_RESTORE)
                    .Groups(kDependent),
                NumberRow(IDC_OFFSET, 0, "IDC_ED_OFFSET", "CFG_OFFSET", Member(&FakeApp::offset))
                    .Signed()
                    .Groups(kDependent),
                RadioRow(IDC_RD_A, "IDC_RD_A", "CFG_MODE", Member(&FakeApp::mode), ZoltpChoice::DataEquals)
                    .Groups(kDependent),
                RadioRow(IDC_RD_B, "IDC_RD_B", "CFG_MODE", Member(&FakeApp::mode), ZoltpChoice::DataEquals)
                    .Groups(kDependent),
                TextRow(IDC_HOST, "IDC_ED_HOST", "CFG_HOST", Member(&FakeApp::host)).Groups(kDependent),
                CustomRow(
                    IDC_NOTE,
                    [](CZoltpPageEngine& e, const void* m) {
                        // Loading gets the model as const, and the cast is only there to count the
                        // load. It relies on the real object not being const.
                        auto* app = const_cast<FakeApp*>(static_cast<const FakeApp*>(m));
                        ++app->customLoads;
                        e.Page()->SetDlgItemText(IDC_NOTE, "loaded " + std::to_string(app->customLoads));
                    },
                    [](CZoltpPageEngine& e, void* m) {
                        static_cast<FakeApp*>(m)->custom = e.Page()->GetDlgItemText(IDC_NOTE);
                    })
                    .Groups(kDependent),
            },
            [&model] { return &model; }, LookupByName([&map] { return &map; }));
    }

    // The use box governs the rest.
    void UpdateControlStates() override {
        // The sheet may run the rule on a page not shown yet, whose controls don't exist.
        if (!IsInitialised())
            return;
        GUI::CZoltpPageEngine* engine = Engine();
        DEXML::CZoltDexmlElement* use = engine->Element(*engine->Row(IDC_USE));
        bool on = false;
        // Without an element, or with one that isn't a check box, on stays false and the whole
        // group is disabled.
        if (DEXML::CZoltDexmlCheckBox* box = use ? use->ToCheckBox() : nullptr) {
            GetDlgItem(IDC_USE)->EnableWindow(box->IsEnabled());
            // A box disabled by its element counts as off even when it is checked.
            on = box->IsEnabled() && IsDlgButtonChecked(IDC_USE) == BST_CHECKED;
        }
        // Switches all rows of the group at once. Rows without an element, such as the host edit,
        // simply follow on.
        engine->ApplyEnableStates(kDependent, on);
    }
};

class CHost : public CDialog {};

const Platform::DialogTemplate kHost = {
    7100, "ホスト", 260, 180, DS_MODALFRAME | WS_POPUP | WS_CAPTION, "MS UI Gothic", 9, {}};

// One sheet with two pages of the same class, each with its own model. The first gets its window
// with the sheet, the second only when a test activates it.
class BoundPages : public T::CGuiTest {
protected:
    void SetUp() override {
        CGuiTest::SetUp();
        // The name must match the one in the page's row, as it is the only link between control
        // and element.
        auto add = [&](const char* name, DEXML::CZoltDexmlElement* e) { map.Add(name, e); };
        add("IDC_CHK_USE",
            testxml::ReadElementInto<DEXML::CZoltDexmlCheckBox>(keep, R"(<CheckBox name="IDC_CHK_USE"/>)"));
        // The limits 1 and 65535 are what a typed port is corrected to.
        add("IDC_ED_PORT", testxml::ReadElementInto<DEXML::CZoltDexmlSpinBox>(
                               keep, R"(<SpinBox name="IDC_ED_PORT" lower="1" upper="65535"/>)"));
        add("IDC_ED_OFFSET", testxml::ReadElementInto<DEXML::CZoltDexmlSpinBox>(
                                 keep, R"(<SpinBox name="IDC_ED_OFFSET" lower="-50" upper="50"/>)"));
        add("IDC_RD_A", testxml::ReadElementInto<DEXML::CZoltDexmlRadioButton>(
                            keep, R"(<RadioButton name="IDC_RD_A" data="5"/>)"));
        // Written in hexadecimal, while the other button uses plain decimal; both are compared
        // with the mode as numbers.
        add("IDC_RD_B", testxml::ReadElementInto<DEXML::CZoltDexmlRadioButton>(
                            keep, R"(<RadioButton name="IDC_RD_B" data="0x7"/>)"));
        // No element for IDC_ED_HOST: the edit keeps its template state.
        ASSERT_TRUE(host.CreateIndirect(&kHost, nullptr));
        T::ShowAndActivate(host.GetSafeHwnd());
        sheet.AddPage(&shown);
        sheet.AddPage(&hidden);
        ASSERT_TRUE(sheet.Create(&host));
    }
    void TearDown() override {
        // The sheet is a child of the host and goes first.
        sheet.DestroyWindow();
        host.DestroyWindow();
        CGuiTest::TearDown();
    }
    HWND Item(int id) { return shown.GetDlgItem(id)->GetSafeHwnd(); }
    // Owns the elements the map points to. It is declared first so that it outlives the map and
    // the pages.
    std::vector<std::unique_ptr<DEXML::CZoltDexmlElement>> keep;
    DEXML::CZoltDexmlUIContainer map;
    FakeApp first;
    FakeApp second;
    CAppPage shown{first, map};
    CAppPage hidden{second, map};
    CHost host;
    GUI::CZoltpPropertySheet sheet;
};

} // namespace

TEST_F(BoundPages, LoadShowsTheModelAndTheUseBoxGovernsTheRest) {
    EXPECT_EQ(shown.GetDlgItemText(IDC_PORT), "80");
    EXPECT_EQ(shown.GetDlgItemText(IDC_OFFSET), "-5");
    EXPECT_EQ(shown.IsDlgButtonChecked(IDC_RD_A), BST_UNCHECKED);
    EXPECT_EQ(shown.IsDlgButtonChecked(IDC_RD_B), BST_CHECKED) << "mode 7 is B's data 0x7";
    EXPECT_EQ(shown.GetDlgItemText(IDC_HOST), "example");
    EXPECT_EQ(shown.GetDlgItemText(IDC_NOTE), "loaded 1");
    EXPECT_TRUE(IsWindowEnabled(Item(IDC_PORT)));
    EXPECT_TRUE(IsWindowEnabled(Item(IDC_NOTE))) << "rows without element are enabled when on";

    EXPECT_EQ(shown.IsDlgButtonChecked(IDC_USE), BST_CHECKED);
    // The click clears the box. The test then runs the rule itself, so the checks below don't
    // depend on the click's notification.
    static_cast<CButton*>(shown.GetDlgItem(IDC_USE))->Click();
    EXPECT_EQ(shown.IsDlgButtonChecked(IDC_USE), BST_UNCHECKED);
    shown.UpdateControlStates();
    // The port spin belongs to its row and is disabled with it. The offset spin is not bound to a
    // row and so isn't listed.
    for (int id : {IDC_PORT, IDC_PORT_SPIN, IDC_OFFSET, IDC_RD_A, IDC_RD_B, IDC_HOST, IDC_NOTE})
        EXPECT_FALSE(IsWindowEnabled(Item(id))) << id;
    EXPECT_TRUE(IsWindowEnabled(Item(IDC_USE)));
}

TEST_F(BoundPages, FieldsAreCorrectedWhenLeftAndSavedOnlyFromPagesShown) {
    // Emptied first, so that the typed digits are the whole text.
    SetWindowText(Item(IDC_PORT), "");
    T::Type(Item(IDC_PORT), "70000");
    T::Tab();
    EXPECT_EQ(shown.GetDlgItemText(IDC_PORT), "65535");
    SetWindowText(Item(IDC_OFFSET), "");
    // Read as -70 despite the leading zeros, then raised to the lower limit -50 when the field is
    // left.
    T::Type(Item(IDC_OFFSET), "-0070");
    T::Focus(Item(IDC_HOST));
    EXPECT_EQ(shown.GetDlgItemText(IDC_OFFSET), "-50");
    static_cast<CButton*>(shown.GetDlgItem(IDC_RD_A))->Click();
    // The spaces around the name are dropped on saving.
    shown.SetDlgItemText(IDC_HOST, " ftp.local ");
    shown.SetDlgItemText(IDC_NOTE, "note");

    // A copy to compare with, since saving the sheet must not write to the model of the page never
    // shown.
    const FakeApp before = second;
    sheet.SaveData();
    EXPECT_EQ(first.port, 65535u);
    EXPECT_EQ(first.offset, -50);
    EXPECT_EQ(first.mode, 5);
    EXPECT_EQ(first.host, "ftp.local");
    EXPECT_EQ(first.custom, "note");
    EXPECT_TRUE(first.use);
    // The page never shown keeps its model and loads nothing.
    sheet.LoadData();
    EXPECT_EQ(second.port, before.port);
    EXPECT_EQ(second.customLoads, 0);
    // Once when the page was made and once by the sheet's LoadData.
    EXPECT_EQ(first.customLoads, 2);

    // Shown now: it loads its own model.
    sheet.SetActivePage(1);
    // Its own model's default, not the 65535 saved into the first model.
    EXPECT_EQ(hidden.GetDlgItemText(IDC_PORT), "80");
    EXPECT_EQ(second.customLoads, 1);
}

TEST_F(BoundPages, ANumberSetByItsSpinIsSavedAsShown) {
    // The template's spin writes its buddy without UDS_NOTHOUSANDS: "1,000"
    // would be read back and saved as 1.
    struct Case {
        uint32_t loaded;
        int direction;
        // The cases cover both ways to a save: straight from the spin's text, and after the field
        // has corrected itself.
        bool leaveField; // the correction on leaving runs too
        const char* shown;
        uint32_t saved;
    };
    // Most cases end at 1000 or above, where a thousands separator would appear. The step from
    // 65534 also lands exactly on the upper limit.
    const Case cases[] = {
        {999, +1, false, "1000", 1000},
        {1001, -1, true, "1000", 1000},
        {65534, +1, true, "65535", 65535},
        {12344, +1, false, "12345", 12345},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        first.port = c.loaded;
        // Puts the starting value into the edit, from which the spin counts on.
        shown.LoadData();
        T::Focus(Item(IDC_PORT));
        T::SpinStep(Item(IDC_PORT_SPIN), c.direction);
        if (c.leaveField)
            T::Focus(Item(IDC_HOST));
        EXPECT_EQ(shown.GetDlgItemText(IDC_PORT), c.shown);
        sheet.SaveData();
        EXPECT_EQ(first.port, c.saved);
    }

    // A spin of the template whose buddy is a bound number writes plain
    // digits too.
    auto* spin = static_cast<CSpinButtonCtrl*>(shown.GetDlgItem(IDC_OFFSET_SPIN));
    ASSERT_EQ(spin->GetBuddy(), shown.GetDlgItem(IDC_OFFSET));
    // Widened so that the step from 999 to 1000 is possible; the limits of the setting itself stay
    // at -50 and 50.
    spin->SetRange32(0, 5000);
    shown.SetDlgItemText(IDC_OFFSET, "999");
    T::SpinStep(spin->GetSafeHwnd(), +1);
    EXPECT_EQ(shown.GetDlgItemText(IDC_OFFSET), "1000");
    sheet.SaveData();
    // Held to the setting's range, -50 to 50 ("1,000" would read 1).
    EXPECT_EQ(first.offset, 50);
}

// Entering and leaving a field normally corrects it. This drives the ready flag by hand to show
// that the correction depends on it.
TEST_F(BoundPages, CorrectionsWaitUntilThePageHasFilledItself) {
    GUI::CZoltpPageEngine* engine = shown.Engine();
    ASSERT_TRUE(engine->IsReady());
    engine->SetReady(false);
    SetWindowText(Item(IDC_PORT), "0");
    // The port field is entered and left. While the engine isn't ready, the 0 stays although the
    // lower limit is 1.
    T::Focus(Item(IDC_PORT));
    T::Focus(Item(IDC_HOST));
    EXPECT_EQ(shown.GetDlgItemText(IDC_PORT), "0");
    engine->SetReady(true);
    // The field is entered and left once more, and now the 0 is raised to 1.
    T::Focus(Item(IDC_PORT));
    T::Focus(Item(IDC_HOST));
    EXPECT_EQ(shown.GetDlgItemText(IDC_PORT), "1");
}
