// The general view: its page in the tree, its three states, the use box
// and its question, the custom box and its notice, the easy-setting modes,
// the core and task lists, and what a commit stores.

#include "LirraUiFixture.h"

using namespace lirraui;

namespace {

// Vectors compare element by element, so the expected lists in the tests below name their controls
// in this same order. A test that expects this whole list expects every one of the six to be
// enabled.
const std::vector<int> kGeneralControls = {IDC_LIRRA_USE,       IDC_LIRRA_CORE,      IDC_LIRRA_INIT_TASK,
                                           IDC_LIRRA_EASY_MODE, IDC_LIRRA_CUSTOMIZE, IDC_LIRRA_RESET};

TEST_F(LirraWindows, TheTreeHasTheGeneralPage) {
    Start();
    int count = 0;
    Request(REQ_GET_PAGE_COUNT, 0, reinterpret_cast<LPARAM>(&count));
    const std::pair<const char*, int> pages[] = {
        {"Lirra全般", 0}, {"インタフェース", 1}, {"ソケット", 2}, {"ネットアプリケーション", 3},
        {"SSL", 4},       {"IPアドレス取得", 5}, {"転送機能", 6}};
    // Stops the test when the counts differ, because the loop below runs to the reported count and
    // would otherwise index past the end of the table.
    ASSERT_EQ(count, int(std::size(pages)));
    for (int i = 0; i < count; ++i) {
        char caption[ZOLTP_PAGE_CAPTION_SIZE] = {};
        // The -9 values are answers no page gives, so a field the request leaves unfilled fails
        // its check. Zero would not do, being the first page's real image, nor would -1, the
        // expected parent.
        ZoltpPageInfo info{nullptr, caption, -9, -9, -9};
        Request(REQ_GET_PAGE_INFO, WPARAM(i), reinterpret_cast<LPARAM>(&info));
        EXPECT_EQ(Utf8(caption), pages[i].first);
        EXPECT_EQ(info.image, pages[i].second);
        EXPECT_EQ(info.parentIndex, -1);
    }
}

// The three states the two boxes make, as the user brings them about.
TEST_F(LirraWindows, TheViewHasThreeStates) {
    Start();
    HWND view = View();
    EXPECT_FALSE(Checked(view, IDC_LIRRA_USE));
    // With the use box clear, nothing but that box can be operated, and the option pages' sheet is
    // disabled as a whole.
    EXPECT_EQ(EnabledOf(view, kGeneralControls), std::vector<int>{IDC_LIRRA_USE});
    EXPECT_FALSE(IsWindowEnabled(General().Sheet().Sheet().GetSafeHwnd()));

    ClickOn(view, IDC_LIRRA_USE);
    EXPECT_TRUE(Configs().use) << "switched on at once";
    // The reset button alone is missing from this list, since it acts on the custom set, which is
    // not in force until the custom box is checked.
    EXPECT_EQ(EnabledOf(view, kGeneralControls),
              (std::vector<int>{IDC_LIRRA_USE, IDC_LIRRA_CORE, IDC_LIRRA_INIT_TASK, IDC_LIRRA_EASY_MODE,
                                IDC_LIRRA_CUSTOMIZE}));
    EXPECT_FALSE(Enabled(Page(kBasic), IDC_OPT_ARPMAX));

    ClickOn(view, IDC_LIRRA_CUSTOMIZE);
    EXPECT_EQ(EnabledOf(view, kGeneralControls), kGeneralControls);
    EXPECT_TRUE(IsWindowEnabled(General().Sheet().Sheet().GetSafeHwnd()));
    EXPECT_TRUE(Enabled(Page(kBasic), IDC_OPT_ARPMAX));
}

TEST_F(LirraWindows, TheCoreRowShowsTheCpusCoresAndHidesWithoutThem) {
    Start();
    HWND view = View();
    EXPECT_TRUE(IsShown(view, IDC_LIRRA_CORE));
    EXPECT_TRUE(IsShown(view, IDC_LIRRA_CORE_LABEL));
    EXPECT_EQ(Text(view, IDC_LIRRA_CORE), "CortexA9");
}

TEST_F(LirraWindows, WithoutCoreInformationTheCoreRowIsHidden) {
    // Emptied before the start, so that the view is built without any CPU data and the row and its
    // label both have to go.
    host.cpu.ints.clear();
    host.cpu.texts.clear();
    Start();
    HWND view = View();
    EXPECT_FALSE(IsShown(view, IDC_LIRRA_CORE));
    EXPECT_FALSE(IsShown(view, IDC_LIRRA_CORE_LABEL));
}

// Clearing the use box asks first: No keeps everything, Yes switches the stack off.
TEST_F(LirraWindows, SwitchingTheStackOffAsksFirst) {
    struct Case {
        int answer;
        bool use;
    };
    // The order matters: No leaves the stack on, so the second round carries on with the same
    // window and needs no click to switch it on again.
    for (const Case& c : {Case{IDNO, true}, Case{IDYES, false}}) {
        SCOPED_TRACE(c.answer == IDYES ? "Yes" : "No");
        // One start serves both rounds.
        if (!started)
            Start();
        HWND view = View();
        if (!Checked(view, IDC_LIRRA_USE))
            ClickOn(view, IDC_LIRRA_USE);
        ClickOn(view, IDC_LIRRA_CUSTOMIZE);
        // Forgets what the preparation caused, such as the notice that checking the custom box
        // brings up. What is counted below then comes from the click on the use box alone.
        host.Clear();
        boxes.requests.clear();
        // The answer has to be waiting before the click, because the question is asked and
        // answered while the click is being handled.
        boxes.answers.push_back(c.answer);
        ClickOn(view, IDC_LIRRA_USE);
        ASSERT_EQ(boxes.requests.size(), 1u);
        EXPECT_EQ(Utf8(boxes.requests[0].text),
                  "ネットワークに関する設定は全てクリアされますが、よろしいですか？");
        EXPECT_EQ(boxes.requests[0].type, MB_ICONQUESTION | MB_YESNO);
        // The box and the stored flag are checked separately: after No the box must show its check
        // mark again, not just leave the flag alone.
        EXPECT_EQ(Checked(view, IDC_LIRRA_USE), c.use);
        EXPECT_EQ(Configs().use, c.use);
        if (c.use) {
            EXPECT_TRUE(host.messages.empty()) << "no document operation";
            EXPECT_TRUE(Checked(view, IDC_LIRRA_CUSTOMIZE));
        } else {
            // The stack's own objects go from the kernel.
            EXPECT_FALSE(host.Recorded("remove 0x0 TSK ID_LIRRA_TMR_TSK").empty())
                << testing::PrintToString(host.messages);
            EXPECT_TRUE(Configs().interfaces.empty());
            EXPECT_EQ(EnabledOf(view, kGeneralControls), std::vector<int>{IDC_LIRRA_USE});
            EXPECT_FALSE(Checked(view, IDC_LIRRA_CUSTOMIZE));
        }
    }
}

TEST_F(LirraWindows, CheckingTheCustomBoxTellsOfItsEffectOncePerClick) {
    Start();
    HWND view = View();
    ClickOn(view, IDC_LIRRA_USE);
    // The box starts clear, so the three clicks check, clear and check it. A notice on clearing as
    // well would make three requests instead of two.
    for (int click = 0; click < 3; ++click)
        ClickOn(view, IDC_LIRRA_CUSTOMIZE);
    ASSERT_EQ(boxes.requests.size(), 2u) << "checked twice, cleared once";
    EXPECT_EQ(boxes.requests[0].type, MB_ICONINFORMATION | MB_OK);
    EXPECT_EQ(Utf8(boxes.requests[0].text),
              "このパラメータの変更はネットワークのパフォーマンスとメモリ使用量に影響を与えます。\r\n"
              "設定を変更される場合はマニュアルを参照し、慎重に行ってください。");
    EXPECT_EQ(Utf8(CWnd::FromHandle(Item(view, IDC_LIRRA_CUSTOMIZE))->GetToolTipText()),
              "簡単設定を使用せず直接パラメータをカスタマイズする場合は\r\n"
              "このチェックボックスをONにして設定してください。");
}

// Picking a mode takes its preset at once; the custom set stays.
TEST_F(LirraWindows, PickingAModeTakesItsPreset) {
    Start();
    HWND view = View();
    ClickOn(view, IDC_LIRRA_USE);
    // A copy, not a reference, so that a mode that wrote into the custom set would show up as a
    // difference.
    const StackOptions custom = Configs().customOptions;
    for (int mode = 0; mode < 3; ++mode) {
        T::ChooseComboItem(Item(view, IDC_LIRRA_EASY_MODE), mode);
        EXPECT_EQ(Configs().presetOptions, *Configs().GetDescription()->GetParameterPreset(mode)) << mode;
        EXPECT_EQ(Configs().customOptions, custom);
    }
    // Guards the loop above: if the presets were all alike, a view that ignored the chosen mode
    // would pass it too.
    EXPECT_NE(Configs().GetDescription()->GetParameterPreset(0)->CFG_LIRRA_NETBUF_CNT,
              Configs().GetDescription()->GetParameterPreset(2)->CFG_LIRRA_NETBUF_CNT)
        << "the presets differ";
    // The loop ended on mode 2, so the commit has to store that mode's file.
    Commit();
    EXPECT_EQ(Configs().paramMode, "Params/LirraParamsLarge.xml");
}

// The network-buffer pool follows the options in force as they change:
// every mode, the custom set switched on and off, and its reset. The pool
// keeps its place in the kernel's list (taken by an update, never removed).
TEST_F(LirraWindows, ThePoolFollowsEveryModeAndTheCustomSet) {
    host.cpu.ints["CFG_PERIPH_ETHER_RXBUFFER"][-1] = 4;
    Start();
    HWND view = View();
    ClickOn(view, IDC_LIRRA_USE);
    // Gives the custom set a count of its own, to tell it from the built-in default of 4. With 4
    // receive buffers the pool would have 37 blocks under the custom set and 8 after its reset.
    Configs().customOptions.CFG_LIRRA_NETBUF_CNT = 33;
    // Asked of the document rather than written out, so the sums below use the count that the
    // document itself reports.
    const int received = Document()->GetCpuEtherRxBufferCount();
    // Goes through the objects recorded since the last clear, fails on any removal, and returns
    // the "blkcnt=N" part of the last pool entry, so the final size counts if the pool was updated
    // more than once. With no pool entry the result is empty and the comparison fails.
    auto poolBlocks = [&]() -> std::string {
        std::string last;
        for (const std::string& object : host.Objects()) {
            EXPECT_NE(object.rfind("remove ", 0), 0u) << object;
            if (object.find("ID_LIRRA_NETBUF_MPF") != std::string::npos)
                last = object.substr(object.find("blkcnt="));
        }
        return last.substr(0, last.find(' '));
    };
    // Reads the options in force at the moment of the call, so it must be called after the click
    // whose effect it describes.
    auto expected = [&] {
        return "blkcnt=" + std::to_string(Configs().GetStackOptions().CFG_LIRRA_NETBUF_CNT + received);
    };
    for (int mode = 0; mode < 3; ++mode) {
        SCOPED_TRACE(mode);
        host.Clear();
        T::ChooseComboItem(Item(view, IDC_LIRRA_EASY_MODE), mode);
        EXPECT_FALSE(Configs().customize);
        EXPECT_EQ(poolBlocks(), expected());
        host.Clear();
        ClickOn(view, IDC_LIRRA_CUSTOMIZE);
        EXPECT_TRUE(Configs().customize);
        EXPECT_EQ(poolBlocks(), "blkcnt=" + std::to_string(33 + received));
        host.Clear();
        ClickOn(view, IDC_LIRRA_RESET);
        EXPECT_EQ(poolBlocks(), "blkcnt=" + std::to_string(StackOptions().CFG_LIRRA_NETBUF_CNT + received));
        // The reset has just put the custom count back to its default. Setting 33 again prepares
        // the next round, which expects 33 when the custom box is checked.
        Configs().customOptions.CFG_LIRRA_NETBUF_CNT = 33;
        host.Clear();
        // Leaves the custom set, so the pool must return to the chosen mode's count and the next
        // round starts with the box clear.
        ClickOn(view, IDC_LIRRA_CUSTOMIZE);
        EXPECT_EQ(poolBlocks(), expected());
    }
}

// A mode whose parameter file cannot be read keeps its place: the modes
// after it take their own presets, never a neighbour's.
TEST_F(LirraWindows, AModeWithoutItsFileTakesNoOtherModesPreset) {
    Start(Description(
        [](std::string& text) { Replace(text, "Params/LirraParamsStandard.xml", "Params/Missing.xml"); }));
    HWND view = View();
    ClickOn(view, IDC_LIRRA_USE);
    // Read straight from the file, so the expected values do not depend on how the description
    // lines up its modes.
    StackOptions large;
    ASSERT_TRUE(LoadStackParamFile(large, kPluginDir + "/Params/LirraParamsLarge.xml"));
    // If the unreadable middle mode were dropped from the list, the large preset would move from
    // index 2 to index 1. Both picks would then go wrong: this one would miss its preset and the
    // next would take it.
    T::ChooseComboItem(Item(view, IDC_LIRRA_EASY_MODE), 2);
    EXPECT_EQ(Configs().presetOptions, large);
    T::ChooseComboItem(Item(view, IDC_LIRRA_EASY_MODE), 1);
    EXPECT_EQ(Configs().presetOptions, StackOptions()) << "the built-in defaults";
}

// A stored value selects its own entry, never an earlier one it begins.
TEST_F(LirraWindows, AStoredTaskSelectsItsOwnEntryFirst) {
    struct Case {
        std::string stored;
        std::string shown;
    };
    const Case cases[] = {
        {"ID_MAIN", "ID_MAIN"}, // not ID_MAIN1 before it
        {"id_main", "ID_MAIN"}, // the same text in another case before a prefix
        {"ID_MA", "ID_MAIN1"},  // a prefix only when nothing else fits
        {"ID_NONE", ""},        // nothing fits: the empty first item
        {"", ""},
    };
    // The longer name comes first on purpose: a plain prefix search for ID_MAIN would stop at
    // ID_MAIN1. For the same reason ID_MA, which begins both, shows ID_MAIN1.
    Tasks({"ID_MAIN1", "ID_MAIN"});
    Start();
    for (const Case& c : cases) {
        Configs().initTask = c.stored;
        // The view is selected again each round so that it loads the value just stored, and the
        // handle is taken afresh with it.
        HWND view = Select().GetSafeHwnd();
        EXPECT_EQ(Text(view, IDC_LIRRA_INIT_TASK), c.shown) << c.stored;
    }
}

TEST_F(LirraWindows, ACommitStoresTheViewsChoices) {
    Start();
    HWND view = View();
    ClickOn(view, IDC_LIRRA_USE);
    // Index 0 is the empty item, so index 2 is the second task, ID_LED_TSK.
    T::ChooseComboItem(Item(view, IDC_LIRRA_INIT_TASK), 2);
    T::ChooseComboItem(Item(view, IDC_LIRRA_EASY_MODE), 0);
    ClickOn(view, IDC_LIRRA_CUSTOMIZE);
    // The use flag and the preset change with the click, but the task waits for the commit.
    EXPECT_EQ(Configs().initTask, "") << "stored on commit only";
    Commit();
    EXPECT_TRUE(Configs().use);
    EXPECT_EQ(Configs().initTask, "ID_LED_TSK");
    EXPECT_EQ(Configs().paramMode, "Params/LirraParamsSmall.xml");
    EXPECT_TRUE(Configs().customize);
    EXPECT_EQ(Configs().coreId, 0);
}

TEST_F(LirraWindows, ChoosingAnotherCoreMovesTheStack) {
    // The second core must be described before the start, so that the list has an entry to move
    // to.
    host.cpu.ints["CFG_CPU_CORE_COUNT"][-1] = 2;
    host.cpu.ints["CFG_CPU_COREID"] = {{0, 0}, {1, 1}};
    host.cpu.texts["CFG_CPU_CORE"] = {{0, "CortexA9"}, {1, "CortexA9_1"}};
    Start();
    HWND view = View();
    ClickOn(view, IDC_LIRRA_USE);
    T::ChooseComboItem(Item(view, IDC_LIRRA_INIT_TASK), 1);
    // Stores a task first, so that the move to the other core has something to clear.
    Commit();
    ASSERT_EQ(Configs().initTask, "ID_MAIN_TSK");
    host.Clear();
    T::ChooseComboItem(Item(view, IDC_LIRRA_CORE), 0);
    EXPECT_TRUE(host.Objects().empty()) << "the core it is on already";
    T::ChooseComboItem(Item(view, IDC_LIRRA_CORE), 1);
    EXPECT_EQ(Configs().coreId, 1);
    // No commit comes between the choice and these checks: the core and the emptied task are
    // stored at once, unlike an ordinary choice of task.
    EXPECT_EQ(Configs().initTask, "");
    EXPECT_FALSE(host.Recorded("add 0x10000 TSK ID_LIRRA_TMR_TSK").empty())
        << testing::PrintToString(host.Objects());
    EXPECT_EQ(Text(view, IDC_LIRRA_INIT_TASK), "");
}

// The reset restores the built-in defaults of the custom set only, and the
// shown pages show them at once.
TEST_F(LirraWindows, ResetShowsTheBuiltInDefaults) {
    Start();
    Customize();
    // These three values differ from the defaults before the pages are opened, so the values shown
    // after the reset cannot simply be left over from loading.
    Configs().customOptions.CFG_LIRRA_NETBUF_CNT = 99;
    Configs().customOptions.CFG_LIRRA_IP4_IGNORE_CHECKSUM = true;
    Configs().customOptions.CFG_LIRRA_IP4_AUTORESET_TCP = true;
    // Both pages are opened before the reset, which therefore has to refresh pages already showing
    // 99 and two checked boxes.
    HWND basic = Tab(kBasic);
    HWND ip = Tab(kIp);
    const StackOptions preset = Configs().presetOptions;
    ClickOn(View(), IDC_LIRRA_RESET);
    EXPECT_EQ(Configs().customOptions, StackOptions());
    EXPECT_EQ(Configs().presetOptions, preset);
    std::vector<std::string> shown;
    for (int id : {IDC_OPT_NETBUF_CNT, IDC_OPT_ARPMAX, IDC_OPT_IPRMAX, IDC_OPT_MGRMAX, IDC_OPT_STS_UPD_RES})
        shown.push_back(Text(basic, id));
    EXPECT_EQ(shown, (std::vector<std::string>{"4", "8", "2", "8", "2000"}));
    shown.clear();
    for (int id : {IDC_OPT_IP4_TTL, IDC_OPT_IP4_TOS, IDC_OPT_IP4_IPR_TMO})
        shown.push_back(Text(ip, id));
    EXPECT_EQ(shown, (std::vector<std::string>{"64", "0", "10"}));
    EXPECT_FALSE(Checked(ip, IDC_OPT_IGNORE_CHECKSUM));
    EXPECT_FALSE(Checked(ip, IDC_OPT_AUTORESET_TCP));
}

} // namespace

namespace {

// The modes are stored by their file, never by their text: each UI shows its
// own language, and a mode chosen in either stores the same file and is found
// again when the view loads.
class EasyModeLanguages : public LirraWindows, public ::testing::WithParamInterface<LANGID> {};

TEST_P(EasyModeLanguages, ShowTheUiLanguageAndStoreTheFile) {
    const LANGID language = GetParam();
    Start(kInstalledDescription, language);
    HWND view = View();
    auto* box = dynamic_cast<CComboBox*>(CWnd::FromHandle(Item(view, IDC_LIRRA_EASY_MODE)));
    ASSERT_NE(box, nullptr);
    std::vector<std::string> shown;
    for (int i = 0; i < box->GetCount(); ++i)
        shown.push_back(Utf8(box->GetLBText(i)));
    const std::vector<std::string> expected =
        language == 1033 ? std::vector<std::string>{"Memory saving", "Standard", "High throughput"}
                         : std::vector<std::string>{"省メモリ", "標準", "高スループット"};
    EXPECT_EQ(shown, expected);
    ClickOn(view, IDC_LIRRA_USE);
    T::ChooseComboItem(Item(view, IDC_LIRRA_EASY_MODE), 2);
    Commit();
    EXPECT_EQ(Configs().paramMode, "Params/LirraParamsLarge.xml");
    // Changed behind the view and after the commit, which would otherwise store the box's own
    // choice over it. The box still stands on index 2, so finding index 0 below shows that the
    // view looked the file up again.
    Configs().paramMode = "Params/LirraParamsSmall.xml";
    Select();
    EXPECT_EQ(::SendMessage(Item(View(), IDC_LIRRA_EASY_MODE), CB_GETCURSEL, 0, 0), 0);
}

INSTANTIATE_TEST_SUITE_P(Languages, EasyModeLanguages, ::testing::Values(LANGID(1041), LANGID(1033)),
                         [](const ::testing::TestParamInfo<LANGID>& info) {
                             // Gives each language a readable test name; the names must be unique
                             // within the suite, so another language needs a branch of its own
                             // here.
                             return info.param == 1033 ? std::string("English") : std::string("Japanese");
                         });

} // namespace
