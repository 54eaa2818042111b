// The OS timer and UART pages: what they show and save, which controls the
// use box governs, and the kernel objects of their drivers following the
// user's choices at once.

#include "CpuPagesFixture.h"

namespace {

constexpr int kTimerPage = 2;
constexpr int kScif0Page = 4; // SCIF1 to SCIF4 follow

// The messages of the six objects of a UART channel: its device, event flag
// and four routines with a level.
std::vector<std::string> UartObjects(const std::string& message, int channel, int level) {
    const std::string n = std::to_string(channel);
    const std::string ext = " ext=1";
    const std::string imask = ext + " imask=" + std::to_string(level);
    return {message + " 18 DEV DID_UART" + n + ext,
            message + " 2 FLG ID_FLG_SCIF" + n + ext,
            message + " 14 ISR ID_ISR_SCIF" + n + "_ERI" + imask,
            message + " 14 ISR ID_ISR_SCIF" + n + "_RXI" + imask,
            message + " 14 ISR ID_ISR_SCIF" + n + "_TXI" + imask,
            message + " 14 ISR ID_ISR_SCIF" + n + "_TEI" + imask};
}

const std::vector<int> kUartControls = {
    IDC_USE,        IDC_UART_DEVID,      IDC_IPL,        IDC_IPL_SPIN,
    IDC_UART_TXBUF, IDC_UART_TXBUF_SPIN, IDC_UART_RXBUF, IDC_UART_RXBUF_SPIN,
    IDC_UART_XOFF,  IDC_UART_XOFF_SPIN,  IDC_UART_XON,   IDC_UART_XON_SPIN,
    IDC_UART_RTRG,  IDC_UART_TTRG,       IDC_UART_RSTRG};
const std::vector<int> kTimerControls = {IDC_USE,      IDC_TIM_CHANNEL, IDC_IPL,
                                         IDC_IPL_SPIN, IDC_TIM_CLKIN,   IDC_TIM_CLKIN_SPIN};

// ---- UART

TEST_F(CpuPages, AUartChannelSwitchedOnRelevelledAndOffSendsItsObjectsAtOnce) {
    Start();
    Open();
    CUartView& page = Show<CUartView>(kScif0Page);
    EXPECT_EQ(frame.sent, UartObjects("remove", 0, 160)) << "a channel not in use is taken out when shown";
    frame.sent.clear();

    T::Click(Item(page, IDC_USE));
    EXPECT_EQ(frame.sent, UartObjects("add", 0, 160));
    // The model's use flag waits for the save; a level typed is taken at once.
    EXPECT_FALSE(Configs().uarts[0].enable);
    frame.sent.clear();

    Enter(page, IDC_IPL, "64"); // "", "6": outside 8 to 248, not sent
    EXPECT_EQ(frame.sent, UartObjects("update", 0, 64));
    EXPECT_EQ(Configs().uarts[0].ipl, 64);
    frame.sent.clear();

    // The click leaves the level edit first; its level is the one sent.
    T::Click(Item(page, IDC_USE));
    EXPECT_EQ(frame.sent, UartObjects("remove", 0, 64));
    EXPECT_EQ(EnabledOf(page, kUartControls), std::vector<int>{IDC_USE});
}

TEST_F(CpuPages, AUartPageInUseShowsItsChannelAndAddsItsObjectsWithoutAnUpdate) {
    Start();
    Open();
    CUartView& page = Show<CUartView>(kScif0Page + 2);
    EXPECT_EQ(frame.sent, UartObjects("add", 2, 160));
    EXPECT_EQ(Text(page, IDC_CHANNEL_GROUP), "SCIF2");
    EXPECT_TRUE(Checked(page, IDC_USE));
    EXPECT_EQ(Text(page, IDC_UART_DEVID), "DID_UART2");
    EXPECT_EQ(Text(page, IDC_IPL), "160");
    EXPECT_EQ(Text(page, IDC_UART_TXBUF), "2048");
    EXPECT_EQ(Text(page, IDC_UART_RXBUF), "2048");
    EXPECT_EQ(Text(page, IDC_UART_XOFF), "1536");
    EXPECT_EQ(Text(page, IDC_UART_XON), "256");
    EXPECT_EQ(Text(page, IDC_UART_RTRG), "1");
    EXPECT_EQ(Text(page, IDC_UART_TTRG), "8");
    EXPECT_EQ(Text(page, IDC_UART_RSTRG), "15");
    EXPECT_EQ(EnabledOf(page, kUartControls), kUartControls);
}

// What the page shows is saved; a number as the number its text begins
// with, held to its range.
TEST_F(CpuPages, AUartPageSavesWhatItShows) {
    Start();
    Open();
    CUartView& page = Show<CUartView>(kScif0Page + 1);
    Enter(page, IDC_UART_DEVID, "DID_CONSOLE-1");
    // Buffers and flow levels are not corrected when left; saved, they are
    // held to their ranges (16 to 65536).
    Enter(page, IDC_UART_RXBUF, "70000");
    Leave(page, IDC_UART_RXBUF);
    EXPECT_EQ(Text(page, IDC_UART_RXBUF), "70000");
    pagetest::Paste(page.GetSafeHwnd(), IDC_UART_TXBUF, "2048a");
    Leave(page, IDC_UART_TXBUF);
    // The level is.
    Enter(page, IDC_IPL, "100");
    Leave(page, IDC_IPL);
    EXPECT_EQ(Text(page, IDC_IPL), "104");
    T::ChooseComboItem(Item(page, IDC_UART_RTRG), 3);
    T::ChooseComboItem(Item(page, IDC_UART_RSTRG), 1);
    T::Click(Item(page, IDC_USE));
    ASSERT_TRUE(Save());
    const CUart& uart = Configs().uarts[1];
    EXPECT_FALSE(uart.enable);
    EXPECT_EQ(uart.devid, "DID_CONSOLE-1");
    EXPECT_EQ(uart.rxbufsz, 65536);
    EXPECT_EQ(uart.txbufsz, 2048);
    EXPECT_EQ(uart.ipl, 104);
    EXPECT_EQ(uart.rtrg, 14);
    EXPECT_EQ(uart.ttrg, 8);
    EXPECT_EQ(uart.rstrg, 1);
}

// The RTS trigger's items are "15", "1", "4" ...: a stored 1 is the item of
// data 1, not the first whose text begins with "1".
TEST_F(CpuPages, AStoredTriggerShowsTheItemOfItsValue) {
    Start();
    Open([](std::string& text) { Replace(text, "<CFG_UART_RSTRG>15<", "<CFG_UART_RSTRG>1<"); });
    CUartView& page = Show<CUartView>(kScif0Page);
    EXPECT_EQ(Combo(page, IDC_UART_RSTRG).GetCurSel(), 1);
    ASSERT_TRUE(Save());
    EXPECT_EQ(Configs().uarts[0].rstrg, 1);
}

TEST_F(CpuPages, TheDeviceIdRefusesCharactersOutsideItsSet) {
    Start();
    Open();
    CUartView& page = Show<CUartView>(kScif0Page + 1);
    Platform::CBeepRecorder beeps;
    Enter(page, IDC_UART_DEVID, "A B.C\xE3\x81\x82-_9");
    EXPECT_EQ(Text(page, IDC_UART_DEVID), "ABC-_9");
    EXPECT_EQ(beeps.beeps.size(), 3u);
}

TEST_F(CpuPages, AUartPageWithoutAUseBoxKeepsItsFieldsDisabled) {
    Start(1041, "RZ/A2M", ChangedDescriptions("RZA2M.dexml", [](std::string& text) {
              Replace(
                  text,
                  "<Parameter symbol=\"CFG_UART_USE\">\\s*<CheckBox name=\"IDC_CHK_USE\" text=\"SCIF1[^/]*/>",
                  "<Parameter symbol=\"CFG_UART_USE\">");
          }));
    Open();
    CUartView& page = Show<CUartView>(kScif0Page + 1);
    // The box keeps the template's state; what it governs is off.
    EXPECT_EQ(EnabledOf(page, kUartControls), std::vector<int>{IDC_USE});
    EXPECT_TRUE(Checked(page, IDC_USE));
}

// The project holds three channels of the chip's five: the pages of the
// other two show a reset channel, disabled, write nothing and send nothing.
TEST_F(CpuPages, AUartChannelTheProjectLacksIsShownResetAndDisabled) {
    Start();
    Open([](std::string& text) {
        Replace(text, "    <UART name=\"UART3\"[\\s\\S]*?</UART>\n", "");
        Replace(text, "    <UART name=\"UART4\"[\\s\\S]*?</UART>\n", "");
    });
    ASSERT_EQ(Configs().uarts.size(), 3u);
    CUartView& page = Show<CUartView>(kScif0Page + 4);
    EXPECT_TRUE(frame.sent.empty()) << testing::PrintToString(frame.sent);
    EXPECT_EQ(EnabledOf(page, kUartControls), std::vector<int>{});
    EXPECT_FALSE(Checked(page, IDC_USE));
    EXPECT_EQ(Text(page, IDC_UART_TXBUF), "1024");
    ASSERT_TRUE(Save());
    EXPECT_EQ(Configs().uarts.size(), 3u);
    const std::string saved = testsupport::ReadFile(project);
    EXPECT_EQ(saved.find("UART3"), std::string::npos);
}

// ---- OS timer

TEST_F(CpuPages, ChangingTheTimerChannelMovesItsRoutine) {
    Start();
    Open();
    CTimerView& page = Show<CTimerView>(kTimerPage);
    EXPECT_EQ(frame.sent, std::vector<std::string>{"add 14 ISR ID_ISR_TIM0 ext=1 imask=120"});
    frame.sent.clear();

    T::ChooseComboItem(Item(page, IDC_TIM_CHANNEL), 0);
    EXPECT_TRUE(frame.sent.empty()) << "the stored channel chosen again";

    Enter(page, IDC_IPL, "200");
    frame.sent.clear();
    T::ChooseComboItem(Item(page, IDC_TIM_CHANNEL), 1);
    EXPECT_EQ(frame.sent, (std::vector<std::string>{"remove 14 ISR ID_ISR_TIM0 ext=1 imask=200",
                                                    "add 14 ISR ID_ISR_TIM1 ext=1 imask=200"}));
    EXPECT_EQ(Configs().timer.channel, 1);
    EXPECT_EQ(Configs().timer.ipl, 200);
}

// A level pasted with other characters is the level its text begins with:
// taken at once within its range (8 to 248), else the level held stays; the
// channel's change moves the routine with the level read, held to the range.
TEST_F(CpuPages, ATimerChannelChangedMovesTheRoutineWithTheLevelTheTextBeginsWith) {
    Start();
    Open();
    CTimerView& page = Show<CTimerView>(kTimerPage);
    const struct {
        const char* pasted;
        int held; // the old channel's routine leaves with it
        int level;
    } cases[] = {{"200x", 200, 200}, {"x", 120, 8},   {"2 00", 120, 8},
                 {" 200 ", 200, 200}, {"12a", 12, 12}, {"300a", 120, 248}};
    int channel = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pasted);
        Enter(page, IDC_IPL, "120");
        pagetest::Paste(page.GetSafeHwnd(), IDC_IPL, c.pasted);
        frame.sent.clear();
        T::ChooseComboItem(Item(page, IDC_TIM_CHANNEL), 1 - channel);
        const std::string level = std::to_string(c.level);
        EXPECT_EQ(frame.sent,
                  (std::vector<std::string>{
                      "remove 14 ISR ID_ISR_TIM" + std::to_string(channel) +
                          " ext=1 imask=" + std::to_string(c.held),
                      "add 14 ISR ID_ISR_TIM" + std::to_string(1 - channel) + " ext=1 imask=" + level}));
        EXPECT_EQ(Configs().timer.ipl, c.level);
        channel = 1 - channel;
    }
}

TEST_F(CpuPages, ATimerLevelIsSentOnlyWithinItsRange) {
    Start();
    Open();
    CTimerView& page = Show<CTimerView>(kTimerPage);
    frame.sent.clear();
    // "", "3" and "300" are outside 8 to 248: the level from before the
    // edit, sent again after the "30" passed on the way.
    Enter(page, IDC_IPL, "300");
    EXPECT_EQ(frame.sent, (std::vector<std::string>{"update 14 ISR ID_ISR_TIM0 ext=1 imask=30",
                                                    "update 14 ISR ID_ISR_TIM0 ext=1 imask=120"}));
    EXPECT_EQ(Configs().timer.ipl, 120);
    // Corrected when left, and the corrected level is sent.
    frame.sent.clear();
    Leave(page, IDC_IPL);
    EXPECT_EQ(Text(page, IDC_IPL), "248");
    EXPECT_EQ(frame.sent, (std::vector<std::string>{"update 14 ISR ID_ISR_TIM0 ext=1 imask=248"}));
    EXPECT_EQ(Configs().timer.ipl, 248);
}

TEST_F(CpuPages, TheTimerUseBoxSavesAndSwitchesTheRoutineAtOnce) {
    Start();
    Open();
    CTimerView& page = Show<CTimerView>(kTimerPage);
    EXPECT_TRUE(Checked(page, IDC_USE));
    EXPECT_EQ(Text(page, IDC_TIM_CHANNEL), "OSTM0");
    EXPECT_EQ(Text(page, IDC_IPL), "120");
    EXPECT_FALSE(Visible(page, IDC_TIM_CLKIN));
    // The clock source is hidden and disabled by the description; the
    // project file does not keep it.
    EXPECT_EQ(Text(page, IDC_TIM_CLKIN), "0");
    EXPECT_EQ(EnabledOf(page, kTimerControls),
              (std::vector<int>{IDC_USE, IDC_TIM_CHANNEL, IDC_IPL, IDC_IPL_SPIN}));
    frame.sent.clear();

    T::Click(Item(page, IDC_USE));
    EXPECT_FALSE(Configs().timer.enable);
    EXPECT_EQ(frame.sent, std::vector<std::string>{"remove 14 ISR ID_ISR_TIM0 ext=1 imask=120"});
    EXPECT_EQ(EnabledOf(page, kTimerControls), std::vector<int>{IDC_USE});
}

// The use box's element decides which controls the box governs; each
// governed control follows its own element's flag.
struct TimerStatesCase {
    const char* name;
    const char* pattern; // in the timer's part of the description
    const char* with;
    bool used;
    std::vector<int> enabled;
};

void PrintTo(const TimerStatesCase& c, std::ostream* os) {
    *os << c.name;
}

class TimerStates : public CpuPages, public ::testing::WithParamInterface<TimerStatesCase> {};

TEST_P(TimerStates, FollowTheUseBoxAndTheDescription) {
    const TimerStatesCase& c = GetParam();
    Start(1041, "RZ/A2M",
          ChangedDescriptions("RZA2M.dexml", [&c](std::string& text) { Replace(text, c.pattern, c.with); }));
    Open([&c](std::string& text) {
        if (!c.used)
            Replace(text, "<Timer enable=\"true\">", "<Timer enable=\"false\">");
    });
    CTimerView& page = Show<CTimerView>(kTimerPage);
    EXPECT_EQ(EnabledOf(page, kTimerControls), c.enabled);
}

INSTANTIATE_TEST_SUITE_P(
    Timer, TimerStates,
    ::testing::Values(
        TimerStatesCase{"ChannelListDisabled",
                        "<ComboBox name=\"IDC_CB_CH\"",
                        "<ComboBox name=\"IDC_CB_CH\" enable=\"false\"",
                        true,
                        {IDC_USE, IDC_IPL, IDC_IPL_SPIN}},
        TimerStatesCase{"ClockSourceEnabled",
                        "base=\"10\" enable=\"false\"/>",
                        "base=\"10\"/>",
                        true,
                        {IDC_USE, IDC_TIM_CHANNEL, IDC_IPL, IDC_IPL_SPIN, IDC_TIM_CLKIN, IDC_TIM_CLKIN_SPIN}},
        TimerStatesCase{"UseBoxDisabled",
                        "text=\"OSタイマを使用する\"",
                        "text=\"OSタイマを使用する\" enable=\"false\"",
                        true,
                        {}},
        TimerStatesCase{"NotUsed", "<Isr name=\"OSTM2\"", "<Isr name=\"OSTM2\"", false, {IDC_USE}},
        TimerStatesCase{"NoUseBox",
                        "<CheckBox name=\"IDC_CHK_USE\" text=\"OSタイマを使用する\" checked=\"true\"/>",
                        "",
                        true,
                        {IDC_USE}}),
    [](const ::testing::TestParamInfo<TimerStatesCase>& info) { return std::string(info.param.name); });

} // namespace

// Every number of every page of the tree (a page with a sheet: of each of
// its pages) given a number beyond its range, one with a letter and one
// partly deleted, then committed as the host commits before a save: the
// field keeps the value from before or takes its limit, the project the
// same, also while it is typed (the levels sent to the kernel as typed).
TEST_F(CpuPages, EveryNumberOfEveryPageKeepsItsValueOrTakesItsLimit) {
    Start();
    Open();
    int count = 0;
    Request(REQ_GET_PAGE_COUNT, 0, reinterpret_cast<LPARAM>(&count));
    size_t walked = 0;
    for (int index = 0; index < count; ++index) {
        auto& view = Show<GUI::CZoltpFormView>(index);
        const auto commit = [&] { Request(REQ_COMMIT_PAGE); };
        const std::string where = "page " + std::to_string(index);
        if (auto* sheet = dynamic_cast<CRZASheetView*>(&view)) {
            for (int tab = 0; tab < sheet->Sheet().GetPageCount(); ++tab) {
                T::ClickTab(sheet->Sheet().GetTabControl()->GetSafeHwnd(), tab);
                T::Pump();
                auto* page = dynamic_cast<GUI::CZoltpPropertyPage*>(sheet->Sheet().GetPage(tab));
                if (page && page->Engine())
                    walked += pagetest::ExpectEntriesKeepTheirValues(
                        page->GetSafeHwnd(), *page->Engine(), commit, where + " tab " + std::to_string(tab));
            }
        } else if (view.Engine()) {
            walked +=
                pagetest::ExpectEntriesKeepTheirValues(view.GetSafeHwnd(), *view.Engine(), commit, where);
        }
    }
    EXPECT_GE(walked, 4u) << "the timer's and the first UART's levels, the clock's inputs";
    EXPECT_TRUE(Save());
}
