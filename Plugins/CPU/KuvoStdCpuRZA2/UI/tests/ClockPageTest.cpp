// The clock page: the clocks shown follow the controls at once; the inputs,
// mode and ratios reach the model when the page is saved.

#include "CpuPagesFixture.h"

namespace {

constexpr int kClockPage = 1;

// The six clocks shown, CKIO first.
std::vector<std::string> Shown(CWnd& page) {
    std::vector<std::string> shown;
    for (int id : {IDC_CLK_CKIO, IDC_CLK_ICLK, IDC_CLK_GCLK, IDC_CLK_BCLK, IDC_CLK_P1CLK, IDC_CLK_P0CLK})
        shown.push_back(Text(page, id));
    return shown;
}

class ClockPage : public CpuPages {
protected:
    CClockView& Page() {
        Start();
        Open();
        return Show<CClockView>(kClockPage);
    }
    CClock& Clock() { return Configs().clock; }
};

struct ClockCase {
    const char* name;
    int radio;
    const char* extal;
    int ratio;
    std::vector<std::string> clocks;
    const char* factor;
    const char* saved = nullptr; // the input saved, when not as typed
};

void PrintTo(const ClockCase& c, std::ostream* os) {
    *os << c.name;
}

const std::vector<std::string> k10MHzRow0 = {"10000000",  "440000000", "220000000",
                                             "110000000", "55000000",  "27500000"};

class ClockCases : public ClockPage, public ::testing::WithParamInterface<ClockCase> {};

// The sample starts in mode EXTAL2 at 24 MHz: each case chooses its mode,
// types its input and chooses its ratio row as the user does.
TEST_P(ClockCases, TheClocksFollowTheControls) {
    const ClockCase& c = GetParam();
    CClockView& page = Page();
    T::Click(Item(page, c.radio));
    const int edit = c.radio == IDC_CLK_RD_EXTAL1 ? IDC_CLK_EXTAL1 : IDC_CLK_EXTAL2;
    const int list = c.radio == IDC_CLK_RD_EXTAL1 ? IDC_CLK_RATIO0 : IDC_CLK_RATIO1;
    Enter(page, edit, c.extal);
    T::ChooseComboItem(Item(page, list), c.ratio);
    EXPECT_EQ(Shown(page), c.clocks);
    EXPECT_EQ(Text(page, IDC_CLK_FACTOR), c.factor);
    EXPECT_TRUE(Visible(page, list));
    EXPECT_FALSE(Visible(page, list == IDC_CLK_RATIO0 ? IDC_CLK_RATIO1 : IDC_CLK_RATIO0));
    // The derived clocks are the model's at once; the input only once saved.
    EXPECT_EQ(std::to_string(Clock().ckio), c.clocks[0]);
    EXPECT_EQ(std::to_string(Clock().p0clk), c.clocks[5]);
    EXPECT_EQ(Clock().mode, 1);
    ASSERT_TRUE(Save());
    EXPECT_EQ(Clock().mode, c.radio == IDC_CLK_RD_EXTAL1 ? 0 : 1);
    EXPECT_EQ(std::to_string(c.radio == IDC_CLK_RD_EXTAL1 ? Clock().extal1 : Clock().extal2),
              c.saved ? c.saved : c.extal);
    EXPECT_EQ(c.radio == IDC_CLK_RD_EXTAL1 ? Clock().ratio0 : Clock().ratio1, c.ratio);
}

INSTANTIATE_TEST_SUITE_P(
    Clock, ClockCases,
    ::testing::Values(ClockCase{"Extal1At10MHz", IDC_CLK_RD_EXTAL1, "10000000", 0, k10MHzRow0, "x 1"},
                      ClockCase{"Extal2At20MHzGivesTheSame", IDC_CLK_RD_EXTAL2, "20000000", 0, k10MHzRow0,
                                "x 1/2"},
                      // CKIO is half the input itself, rounded down; the others come from
                      // the input as a 32-bit float (20000004).
                      ClockCase{"Extal2OddHalvesDown",
                                IDC_CLK_RD_EXTAL2,
                                "20000003",
                                0,
                                {"10000001", "440000088", "220000044", "110000022", "55000011", "27500005"},
                                "x 1/2"},
                      // Above the input's range (10 to 12 MHz): computed and saved as
                      // its upper limit.
                      ClockCase{"Extal1AboveItsRange",
                                IDC_CLK_RD_EXTAL1,
                                "16777217",
                                0,
                                {"12000000", "528000000", "264000000", "132000000", "66000000", "33000000"},
                                "x 1",
                                "12000000"},
                      // Below the input's range (20 to 24 MHz): its lower limit.
                      ClockCase{"Extal2BelowItsRange",
                                IDC_CLK_RD_EXTAL2,
                                "12",
                                0,
                                k10MHzRow0,
                                "x 1/2",
                                "20000000"},
                      ClockCase{"Extal1LastRow",
                                IDC_CLK_RD_EXTAL1,
                                "12000000",
                                4,
                                {"12000000", "66000000", "66000000", "33000000", "33000000", "33000000"},
                                "x 1"}),
    [](const ::testing::TestParamInfo<ClockCase>& info) { return std::string(info.param.name); });

TEST_F(ClockPage, TheSampleIsShownAsStored) {
    CClockView& page = Page();
    EXPECT_EQ(Text(page, IDC_CLK_EXTAL1), "12000000");
    EXPECT_EQ(Text(page, IDC_CLK_EXTAL2), "24000000");
    EXPECT_FALSE(Checked(page, IDC_CLK_RD_EXTAL1));
    EXPECT_TRUE(Checked(page, IDC_CLK_RD_EXTAL2));
    EXPECT_FALSE(Visible(page, IDC_CLK_RATIO0));
    EXPECT_TRUE(Visible(page, IDC_CLK_RATIO1));
    EXPECT_EQ(Combo(page, IDC_CLK_RATIO1).GetCurSel(), 0);
    EXPECT_EQ(Shown(page), (std::vector<std::string>{"12000000", "528000000", "264000000", "132000000",
                                                     "66000000", "33000000"}));
    EXPECT_EQ(Text(page, IDC_CLK_FACTOR), "x 1/2");
}

TEST_F(ClockPage, AnInputOfTheOtherModeChangesNothingShownButIsSaved) {
    CClockView& page = Page();
    const std::vector<std::string> before = Shown(page);
    Enter(page, IDC_CLK_EXTAL1, "11000000");
    EXPECT_EQ(Shown(page), before);
    EXPECT_EQ(Clock().extal1, 12000000u);
    ASSERT_TRUE(Save());
    EXPECT_EQ(Clock().extal1, 11000000u);
    EXPECT_EQ(Clock().mode, 1);
}

TEST_F(ClockPage, AnEmptiedInputIsNotComputedAndTakesTheLowerBoundWhenLeft) {
    CClockView& page = Page();
    const std::vector<std::string> before = Shown(page);
    Enter(page, IDC_CLK_EXTAL2, "");
    EXPECT_EQ(Shown(page), before);
    Leave(page, IDC_CLK_EXTAL2);
    EXPECT_EQ(Text(page, IDC_CLK_EXTAL2), "20000000");
    EXPECT_EQ(Shown(page)[0], "10000000");
    // Above the range, and not a multiple: the upper bound.
    Enter(page, IDC_CLK_EXTAL2, "30000001");
    Leave(page, IDC_CLK_EXTAL2);
    EXPECT_EQ(Text(page, IDC_CLK_EXTAL2), "24000000");
}

// Typed or pasted and left with Tab, an input is the number its text begins
// with, held to its range (10 to 12 MHz); what is saved into the project is
// what the field shows.
TEST_F(ClockPage, AnInputIsTheNumberItBeginsWithHeldToItsRange) {
    CClockView& page = Page();
    const HWND p = page.GetSafeHwnd();
    const struct {
        const char* name;
        std::function<void()> input;
        const char* left;
    } cases[] = {
        {"pasted 12a", [&] { pagetest::Paste(p, IDC_CLK_EXTAL1, "12a"); }, "10000000"},
        {"pasted 10500000x", [&] { pagetest::Paste(p, IDC_CLK_EXTAL1, "10500000x"); }, "10500000"},
        {"pasted 11000000 00", [&] { pagetest::Paste(p, IDC_CLK_EXTAL1, "11000000 00"); }, "11000000"},
        {"pasted with a letter, the letter deleted",
         [&] {
             pagetest::Paste(p, IDC_CLK_EXTAL1, "10700000a");
             T::PressKey(Item(p, IDC_CLK_EXTAL1), VK_BACK);
         },
         "10700000"},
        {"pasted abc", [&] { pagetest::Paste(p, IDC_CLK_EXTAL1, "abc"); }, "10000000"},
        // A typed letter never goes in.
        {"typed 11500000a", [&] { Enter(p, IDC_CLK_EXTAL1, "11500000a"); }, "11500000"},
        {"pasted 99999999", [&] { pagetest::Paste(p, IDC_CLK_EXTAL1, "99999999"); }, "12000000"},
        {"pasted 011000000 from the menu",
         [&] { pagetest::Paste(p, IDC_CLK_EXTAL1, "011000000", pagetest::PasteBy::Menu); }, "11000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.input();
        Leave();
        EXPECT_EQ(Text(page, IDC_CLK_EXTAL1), c.left);
        ASSERT_TRUE(Save());
        EXPECT_EQ(std::to_string(Clock().extal1), c.left);
        EXPECT_NE(testsupport::ReadFile(project).find(std::string("<CFG_RZ_EXTAL1>") + c.left + "<"),
                  std::string::npos);
    }
}

// While the input of the mode in use is typed into, the clocks and the
// ratio's items follow the number its text begins with, held to its range
// (20 to 24 MHz): 20 MHz gives a CKIO of 10 MHz. An emptied input computes
// nothing.
TEST_F(ClockPage, TheClocksFollowTheNumberTheInputBeginsWith) {
    CClockView& page = Page();
    const HWND p = page.GetSafeHwnd();
    const std::vector<std::string> before = Shown(page);
    const std::string item = Combo(page, IDC_CLK_RATIO1).GetLBText(0);
    for (const char* text : {"20000000x", "x20000000", "12a", "20000000 0", " 20000000 ", "20000000"}) {
        SCOPED_TRACE(text);
        Enter(p, IDC_CLK_EXTAL2, "24000000");
        ASSERT_EQ(Shown(page), before);
        pagetest::Paste(p, IDC_CLK_EXTAL2, text);
        EXPECT_EQ(Shown(page), k10MHzRow0);
        EXPECT_EQ(Clock().ckio, 10000000u);
        EXPECT_NE(Combo(page, IDC_CLK_RATIO1).GetLBText(0), item);
    }
    Enter(p, IDC_CLK_EXTAL2, "24000000");
    Enter(p, IDC_CLK_EXTAL2, "");
    EXPECT_EQ(Shown(page), before);
}

TEST_F(ClockPage, AStoredModeNoButtonCarriesChecksNeitherAndSavesMode0) {
    Start();
    Open([](std::string& text) { Replace(text, "<CFG_RZ_MD_CLK>1<", "<CFG_RZ_MD_CLK>7<"); });
    Clock().iclk = 123;
    CClockView& page = Show<CClockView>(kClockPage);
    EXPECT_FALSE(Checked(page, IDC_CLK_RD_EXTAL1));
    EXPECT_FALSE(Checked(page, IDC_CLK_RD_EXTAL2));
    // The lists keep what the description made them: the first shown.
    EXPECT_TRUE(Visible(page, IDC_CLK_RATIO0));
    EXPECT_EQ(Text(page, IDC_CLK_ICLK), "123");
    EXPECT_EQ(Text(page, IDC_CLK_FACTOR), "x5");
    ASSERT_TRUE(Save());
    EXPECT_EQ(Clock().mode, 0);
    EXPECT_EQ(Clock().iclk, 123u);
}

TEST_F(ClockPage, ARatioListWithoutSelectionLeavesTheRatioAndTheClocks) {
    CClockView& page = Page();
    Clock().ratio1 = 3;
    const uint64_t iclk = Clock().iclk;
    Combo(page, IDC_CLK_RATIO1).SetCurSel(-1);
    Enter(page, IDC_CLK_EXTAL2, "22000000");
    EXPECT_EQ(Clock().iclk, iclk);
    ASSERT_TRUE(Save());
    EXPECT_EQ(Clock().ratio1, 3);
    EXPECT_EQ(Clock().extal2, 22000000u);
}

} // namespace

// ---- what the page computes, as the generated sources compute it

TEST(ClockRatioItems, NameTheCpuClockOfTheInput) {
    const struct {
        const char* text;
        uint64_t cpuClock;
        const char* shown;
    } cases[] = {
        {"528 MHz (I:G:B:P1:P0 = 44:22:11:5.5:2.75)", 440000000, "440 MHz (I:G:B:P1:P0 = 44:22:11:5.5:2.75)"},
        {"66 MHz (I:G:B:P1:P0 = 5.5:11:5.5:5.5:2.75)", 71500000,
         "71.5 MHz (I:G:B:P1:P0 = 5.5:11:5.5:5.5:2.75)"},
        {"66 MHz", 33000001, "33.000001 MHz"},
        {"1.5 MHz (x)", 0, "0 MHz (x)"},
        {"OSTM0", 440000000, "OSTM0"},
        {"MHz 528", 440000000, "MHz 528"},
        {"528MHz", 440000000, "528MHz"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RZARatioItemText(c.text, c.cpuClock), c.shown) << c.text;
}

// The lists' items name the CPU clock each row gives at the input shown, as
// it is typed; the choice and the rows stay.
TEST_F(ClockPage, TheRatioItemsFollowTheInputShown) {
    CClockView& page = Page();
    CComboBox& extal2 = Combo(page, IDC_CLK_RATIO1);
    EXPECT_EQ(extal2.GetLBText(0), "528 MHz (I:G:B:P1:P0 = 22:11:5.5:2.75:1.375)") << "24 MHz";
    Enter(page, IDC_CLK_EXTAL2, "20000000");
    EXPECT_EQ(extal2.GetLBText(0), "440 MHz (I:G:B:P1:P0 = 22:11:5.5:2.75:1.375)");
    EXPECT_EQ(extal2.GetLBText(4), "55 MHz (I:G:B:P1:P0 = 2.75:2.75:1.375:1.375:1.375)");
    EXPECT_EQ(extal2.GetCount(), 5);
    EXPECT_EQ(extal2.GetCurSel(), 0);
    Enter(page, IDC_CLK_EXTAL1, "11000000");
    EXPECT_EQ(Combo(page, IDC_CLK_RATIO0).GetLBText(3), "60.5 MHz (I:G:B:P1:P0 = 5.5:11:5.5:5.5:2.75)");
    // Above its range (10 to 12 MHz) the input is its upper limit.
    Enter(page, IDC_CLK_EXTAL1, "13000000");
    EXPECT_EQ(Combo(page, IDC_CLK_RATIO0).GetLBText(3), "66 MHz (I:G:B:P1:P0 = 5.5:11:5.5:5.5:2.75)");
    for (int row = 0; row < 5; ++row)
        EXPECT_EQ(int(extal2.GetItemData(row)), row);
    // Shown again, the stored ratio is found by its row, whatever the texts.
    T::ChooseComboItem(Item(page, IDC_CLK_RATIO1), 2);
    ASSERT_TRUE(Save());
    CClockView& again = Show<CClockView>(kClockPage);
    EXPECT_EQ(Combo(again, IDC_CLK_RATIO1).GetCurSel(), 2);
    EXPECT_EQ(Combo(again, IDC_CLK_RATIO1).GetLBText(2), "110 MHz (I:G:B:P1:P0 = 5.5:11:5.5:2.75:1.375)");
}

// An input single precision cannot hold: the page shows the CKIO (and every
// clock) the model computes for the generated header.
TEST_F(ClockPage, ThePageShowsTheClocksTheGenerationComputes) {
    CClockView& page = Page();
    Enter(page, IDC_CLK_EXTAL2, "20000003");
    const std::vector<std::string> shown = Shown(page);
    ASSERT_TRUE(Save());
    CClock generated = Clock();
    generated.Compute();
    EXPECT_EQ(shown,
              (std::vector<std::string>{std::to_string(generated.ckio), std::to_string(generated.iclk),
                                        std::to_string(generated.gclk), std::to_string(generated.bclk),
                                        std::to_string(generated.p1clk), std::to_string(generated.p0clk)}));
    EXPECT_EQ(shown[0], "10000001");
}

// The diagram's lines run through the radio buttons' circles: a click where
// a line crosses a button reaches the button.
TEST_F(ClockPage, AClickOnARadioButtonUnderALineChoosesItsMode) {
    CClockView& page = Page();
    for (int radio : {IDC_CLK_RD_EXTAL1, IDC_CLK_RD_EXTAL2}) {
        CRect button;
        CWnd::FromHandle(Item(page, radio))->GetWindowRect(&button);
        // The line drawn across the button.
        CPoint crossing(-1, -1);
        for (CWnd* child = page.GetWindow(GW_CHILD); child; child = child->GetNextWindow(GW_HWNDNEXT)) {
            CRect line;
            child->GetWindowRect(&line);
            const bool crosses = line.left >= button.left && line.left < button.right &&
                                 line.top < button.bottom && line.bottom > button.top;
            if (child->GetDlgCtrlID() != radio && line.Width() <= 2 && crosses)
                crossing = CPoint(line.left, button.CenterPoint().y);
        }
        ASSERT_NE(crossing.x, -1) << radio;
        page.ScreenToClient(&crossing);
        T::ClickAt(page.GetSafeHwnd(), crossing);
        EXPECT_TRUE(Checked(page, radio)) << radio;
        EXPECT_EQ(Text(page, IDC_CLK_FACTOR), radio == IDC_CLK_RD_EXTAL1 ? "x 1" : "x 1/2");
    }
}

// The clock page in a real window in either language: EXTAL1 pasted with a
// letter is the number it begins with held to its range, pasted beyond its
// range takes the limit; the page and the saved project show the same.
// Pictures of the page after each.
class ClockWindow : public CpuPages, public ::testing::WithParamInterface<LANGID> {};

TEST_P(ClockWindow, RefusesAndCorrectsInTheLanguageOfTheWindow) {
    const std::string suffix = GetParam() == 1033 ? ".en" : ".ja";
    Start(GetParam());
    Open();
    CClockView& page = Show<CClockView>(kClockPage);
    const HWND p = page.GetSafeHwnd();
    Enter(p, IDC_CLK_EXTAL1, "11000000");
    Leave();
    pagetest::Paste(p, IDC_CLK_EXTAL1, "12a");
    Leave();
    EXPECT_EQ(Text(p, IDC_CLK_EXTAL1), "10000000");
    Render("ClockRefusal.letter" + suffix, p);
    pagetest::Paste(p, IDC_CLK_EXTAL1, "99999999", pagetest::PasteBy::Menu);
    Leave();
    EXPECT_EQ(Text(p, IDC_CLK_EXTAL1), "12000000");
    Render("ClockRefusal.above" + suffix, p);
    ASSERT_TRUE(Save());
    EXPECT_NE(testsupport::ReadFile(project).find("<CFG_RZ_EXTAL1>12000000<"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Languages, ClockWindow, ::testing::Values(LANGID(1041), LANGID(1033)),
                         [](const ::testing::TestParamInfo<LANGID>& info) {
                             return info.param == 1033 ? std::string("English") : std::string("Japanese");
                         });
