// The General page on the sample project with the installed description
// (priority maximum 1 to 255, SSB count 0 to 65535, tick 1 to 65535, memory
// sizes 0 to 16777216, all in steps of 1).

#include "SysViewFixture.h"

#include <cstdint>
#include <functional>

namespace {

class GeneralPage : public SysViewTest {
protected:
    void SetUp() override {
        SysViewTest::SetUp();
        Open();
        page = Page(kGeneralTab);
        ASSERT_NE(page, nullptr);
    }
    std::string Needed() const { return std::to_string(document->CalcSystemMemSize()); }
    // The configuration changed while another tab is shown, then the page
    // shown again (leaving it saves what it shows).
    void Reload(const std::function<void()>& change) {
        Tab(kMiscTab);
        change();
        Tab(kGeneralTab);
    }

    HWND page = nullptr;
};

} // namespace

TEST_F(GeneralPage, ShowsTheGeneralSettingsAndTheSystemMemoryTheObjectsNeed) {
    const std::vector<std::pair<int, std::string>> shown = {
        {IDC_TSKPRI_MAX, "16"},
        {IDC_TICK, "1"},
        {IDC_SSB_NUM, "10"},
        {IDC_SYSMEM_SIZE, "2048"},
        {IDC_SYSMEM_NEEDED, Needed()},
        {IDC_STKMEM_SIZE, "4096"},
        {IDC_MPLMEM_SIZE, "1024"},
        {IDC_IDLEFUNC, "idle_hook"},
        {IDC_INISTK, "STACK_ZERO_INIT"},
        {IDC_ADD_HEADER, ""},
    };
    for (const auto& [id, text] : shown)
        EXPECT_EQ(Text(page, id), text) << id;
    EXPECT_NE(Needed(), "0");
    // The stack initialisation offers the description's words.
    auto* inistk = dynamic_cast<CComboBox*>(CWnd::FromHandle(Item(page, IDC_INISTK)));
    ASSERT_EQ(inistk->GetCount(), 2);
    EXPECT_EQ(inistk->GetLBText(1), "STACK_NO_INIT");
    // The memory sizes explain themselves.
    const std::vector<std::pair<int, std::string>> tips = {
        {IDC_SYSMEM_SIZE, "コンフィグレータ以外でオブジェクトを生成する時に必要とされるメモリ領域です。"},
        {IDC_STKMEM_SIZE, "コンフィグレータ以外で生成されるタスク用のスタック領域です。"},
        {IDC_MPLMEM_SIZE, "コンフィグレータ以外で生成されるオブジェクト用のメモリプール領域です。"},
    };
    for (const auto& [id, tip] : tips)
        EXPECT_EQ(Utf8(CWnd::FromHandle(Item(page, id))->GetToolTipText()), tip) << id;
}

// The priority maximum and the SSB count reach the configuration while the
// user types, only inside the description's range; leaving the edit
// corrects the text, and the corrected value is taken too.
TEST_F(GeneralPage, PriorityMaximumAndSsbCountFollowTheTypingWhileInRange) {
    struct Case {
        const char* what;
        int id;
        const char* typed;
        bool leave;
        const char* text;    // shown afterwards
        uint16_t tskpri_max; // then in the configuration
        uint16_t ssb_num;
    };
    const Case cases[] = {
        {"a priority in range", IDC_TSKPRI_MAX, "12", false, "12", 12, 10},
        {"priority 0 is below the range", IDC_TSKPRI_MAX, "0", false, "0", 16, 10},
        {"priority 0 left becomes the lower bound", IDC_TSKPRI_MAX, "0", true, "1", 1, 10},
        {"typing 300 keeps 16, the value before the edit (never the 30 on the way)", IDC_TSKPRI_MAX, "300",
         false, "300", 16, 10},
        {"priority 300 left becomes the upper bound", IDC_TSKPRI_MAX, "300", true, "255", 255, 10},
        {"an SSB count in range", IDC_SSB_NUM, "25", false, "25", 16, 25},
        {"an SSB count of 0 is in range", IDC_SSB_NUM, "0", false, "0", 16, 0},
        {"the tick has no live update", IDC_TICK, "30", false, "30", 16, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reload([this] {
            General().set_tskpri_max(16);
            General().set_ssb_num(10);
        });
        Enter(page, c.id, c.typed);
        if (c.leave)
            T::Tab();
        EXPECT_EQ(Text(page, c.id), c.text);
        EXPECT_EQ(General().tskpri_max(), c.tskpri_max);
        EXPECT_EQ(General().ssb_num(), c.ssb_num);
        EXPECT_EQ(Text(page, IDC_SYSMEM_NEEDED), Needed()) << "the shown memory follows the configuration";
    }
}

// What is in the edits when the page saves, never corrected by a focus
// change: the number each text begins with, held to its field's range (no
// number reads 0).
TEST_F(GeneralPage, SavesTheNumbersTheTextsBeginWithHeldToTheirRanges) {
    using G = Kernel::Standard::CZoltKernelStdGeneral;
    struct Case {
        int id;
        const char* text;
        std::function<uint64_t(const G&)> field;
        uint64_t saved;
    };
    const auto tick = [](const G& g) { return uint64_t(g.tick()); };
    const auto sysmem = [](const G& g) { return uint64_t(g.sysmem_size_usr()); };
    const auto stkmem = [](const G& g) { return uint64_t(g.stkmem_size_usr()); };
    const Case cases[] = {
        {IDC_TICK, "65535", tick, 65535},
        {IDC_TICK, "65536", tick, 65535},
        {IDC_TICK, " 12 ", tick, 12},
        {IDC_TICK, "", tick, 1},
        {IDC_TICK, "abc", tick, 1},
        {IDC_TICK, "12a", tick, 12},
        {IDC_TICK, "7 00", tick, 7},
        {IDC_SYSMEM_SIZE, "16777216", sysmem, 16777216},
        {IDC_SYSMEM_SIZE, "4294967296", sysmem, 16777216},
        {IDC_STKMEM_SIZE, "99999999999999999999999", stkmem, 16777216},
        {IDC_STKMEM_SIZE, "0020000000", stkmem, 16777216},
        {IDC_STKMEM_SIZE, "0002000000x", stkmem, 2000000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " \"" + c.text + "\"");
        Reload([this] {
            General().set_tick(7);
            General().set_sysmem_size_usr(7);
            General().set_stkmem_size_usr(7);
        });
        Put(page, c.id, c.text);
        ASSERT_EQ(Request(REQ_COMMIT_PAGE, 0, 0), 1);
        EXPECT_EQ(c.field(General()), c.saved);
    }
}

TEST_F(GeneralPage, LeavingANumberCorrectsItsText) {
    Enter(page, IDC_TICK, "0010");
    T::Tab();
    EXPECT_EQ(Text(page, IDC_TICK), "10");
    Enter(page, IDC_SYSMEM_SIZE, "");
    T::Tab();
    EXPECT_EQ(Text(page, IDC_SYSMEM_SIZE), "0");
    Enter(page, IDC_MPLMEM_SIZE, "99999999");
    T::Tab();
    EXPECT_EQ(Text(page, IDC_MPLMEM_SIZE), "16777216");
    EXPECT_EQ(General().mplmem_size_usr(), 1024u) << "leaving the edit writes nothing";
}

TEST_F(GeneralPage, NameEditsTakeOnlyTheirCharacters) {
    struct Case {
        int id;
        const char* typed;
        const char* shown;
        size_t beeps;
    };
    const Case cases[] = {
        {IDC_IDLEFUNC, "my-idle.c", "myidlec", 2},
        {IDC_IDLEFUNC, "Idle_2", "Idle_2", 0},
        {IDC_ADD_HEADER, "app-cfg.h", "appcfg.h", 1},
        {IDC_ADD_HEADER, "inc\\app.h", "incapp.h", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Platform::CBeepRecorder beeps;
        Enter(page, c.id, c.typed);
        EXPECT_EQ(Text(page, c.id), c.shown);
        EXPECT_EQ(beeps.beeps.size(), c.beeps);
    }
    ASSERT_EQ(Request(REQ_COMMIT_PAGE, 0, 0), 1);
    EXPECT_EQ(General().sysidl(), "Idle_2");
    EXPECT_EQ(General().addheader(), "incapp.h");
}

TEST_F(GeneralPage, StackInitialisationIsSavedAsShownTrimmed) {
    T::ChooseComboItem(Item(page, IDC_INISTK), 1);
    ASSERT_EQ(Request(REQ_COMMIT_PAGE, 0, 0), 1);
    EXPECT_EQ(General().inistk(), "STACK_NO_INIT");
    Enter(page, IDC_INISTK, "  board_stack_init ");
    ASSERT_EQ(Request(REQ_COMMIT_PAGE, 0, 0), 1);
    EXPECT_EQ(General().inistk(), "board_stack_init");
    // A word of no item is shown as it is.
    Tab(kMiscTab);
    Tab(kGeneralTab);
    EXPECT_EQ(Text(page, IDC_INISTK), "board_stack_init");
}

namespace {

class GeneralPagePictures : public SysViewTest, public ::testing::WithParamInterface<LANGID> {};

// The longest value of each field.
const std::pair<int, const char*> kLongestValues[] = {
    {IDC_TSKPRI_MAX, "65535"},
    {IDC_TICK, "65535"},
    {IDC_SSB_NUM, "65535"},
    {IDC_SYSMEM_SIZE, "4294967295"},
    {IDC_SYSMEM_NEEDED, "4294967295"},
    {IDC_STKMEM_SIZE, "4294967295"},
    {IDC_MPLMEM_SIZE, "4294967295"},
    {IDC_INISTK, "STACK_ZERO_INIT"},
};

} // namespace

// In both languages, at the default size and at 800 x 560: every field is in
// sight beside its label (never only where a sideways scroll would show it),
// and each shows its longest value whole.
TEST_P(GeneralPagePictures, EveryFieldShowsItsLongestValueInSight) {
    const LANGID language = GetParam();
    Open(nullptr, kInstalledDescription, language);
    const HWND page = Page(kGeneralTab);
    ASSERT_NE(page, nullptr);
    for (const auto& [id, text] : kLongestValues)
        SetWindowText(Item(page, id), text);
    const std::string folder = std::string(KUVO_TEST_WORK_DIR) + "/Screenshots";
    std::filesystem::create_directories(folder);
    for (const T::ViewSize& size : T::kViewSizes) {
        T::ResizeViewArea(frame.GetSafeHwnd(), size);
        const std::string path =
            folder + "/GeneralPage." + size.name + (language == 1033 ? ".en" : ".ja") + ".png";
        ASSERT_TRUE(T::RenderToPng(View().GetSafeHwnd(), path).written) << path;
        T::ExpectLayout(View().GetSafeHwnd(), size.fit, path);
        EXPECT_EQ(T::CutValues(page), std::vector<std::string>{}) << path;
        ExpectNothingBeyondTheRight(View().GetSafeHwnd(), path);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, GeneralPagePictures, ::testing::Values(LANGID(1041), LANGID(1033)),
                         [](const ::testing::TestParamInfo<LANGID>& info) {
                             return info.param == 1033 ? std::string("English") : std::string("Japanese");
                         });
