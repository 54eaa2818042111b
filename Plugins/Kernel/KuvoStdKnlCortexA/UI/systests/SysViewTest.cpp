// The system view: the profile button, the sheet of four pages, what moving
// between tabs and the host's page commit write, and the saved project.

#include "SysViewFixture.h"

#include "Platform/Gui/Menu.h"
#include "PluginFramework/Gui/ZoltpPropertyPage.h"

#include <vector>

namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(Utf8(line));
    return lines;
}

// The view's profile button, as the user finds it.
CMenuButton& ProfileButton(CWnd& view) {
    return *dynamic_cast<CMenuButton*>(view.GetDlgItem(IDC_PROFILE));
}

} // namespace

TEST_F(SysViewTest, SheetHoldsTheFourPagesInOrderWhereTheFrameIs) {
    Open();
    CTabCtrl* tabs = View().Sheet().GetTabControl();
    ASSERT_EQ(tabs->GetItemCount(), 4);
    const char* const captions[] = {"全般", "各IDの最大値", "オーバランハンドラ", "その他"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Utf8(tabs->GetItemText(i)), captions[i]) << i;
    // The hidden frame 1000 places the sheet, 7 pixels to its left.
    CRect place;
    View().GetDlgItem(IDC_SHEET_FRAME)->GetWindowRect(&place);
    View().ScreenToClient(&place);
    CRect sheet;
    View().Sheet().GetWindowRect(&sheet);
    View().ScreenToClient(&sheet);
    EXPECT_EQ(sheet, CRect(place.left - 7, place.top, place.right - 7, place.bottom));
    EXPECT_FALSE(View().GetDlgItem(IDC_SHEET_FRAME)->IsWindowVisible());
    // Only the first page is made until another tab is chosen.
    EXPECT_NE(Page(kGeneralTab), nullptr);
    EXPECT_EQ(Page(kIdMaxTab), nullptr);
    EXPECT_EQ(Page(kOverrunTab), nullptr);
    EXPECT_EQ(Page(kMiscTab), nullptr);
}

TEST_F(SysViewTest, ProfileButtonOffersTheStandardProfileOnly) {
    Open();
    CMenuButton& button = ProfileButton(View());
    EXPECT_EQ(button.GetWindowText(), "Kuvo/Standard");
    const std::vector<Platform::MenuItemInfo> items = Platform::GetMenuItems(button.m_hMenu);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].id, UINT(ID_PROFILE_STANDARD));
    EXPECT_EQ(items[0].text, "Kuvo/Standard");

    // Chosen from the drop-down: shown, and written as 0 at the commit.
    General().set_CompatibleMode(Kernel::Standard::kCompactCompatible);
    Platform::CPopupMenuRecorder popups;
    popups.choices = {ID_PROFILE_STANDARD};
    button.SetWindowText("Button1");
    T::Click(button.GetSafeHwnd());
    EXPECT_EQ(popups.shown.size(), 1u);
    EXPECT_EQ(button.GetWindowText(), "Kuvo/Standard");
    EXPECT_EQ(General().CompatibleMode(), Kernel::Standard::kCompactCompatible) << "only the commit writes";
    EXPECT_EQ(Request(REQ_COMMIT_PAGE, 0, 0), 1);
    EXPECT_EQ(General().CompatibleMode(), Kernel::Standard::kNormal);
}

TEST_F(SysViewTest, CompactCompatibleProjectShowsTheStandardProfileAndCommitsIt) {
    Open([](std::string& text) {
        Replace(text, "<CFG_PROFILE>0</CFG_PROFILE>", "<CFG_PROFILE>1</CFG_PROFILE>");
    });
    ASSERT_EQ(General().CompatibleMode(), Kernel::Standard::kCompactCompatible);
    EXPECT_EQ(ProfileButton(View()).GetWindowText(), "Kuvo/Standard");
    EXPECT_EQ(Request(REQ_COMMIT_PAGE, 0, 0), 1);
    EXPECT_EQ(General().CompatibleMode(), Kernel::Standard::kNormal);
}

TEST_F(SysViewTest, ShowingTheKernelPageAgainReloadsWithoutAddingPages) {
    Open();
    const HMENU menu = ProfileButton(View()).m_hMenu;
    const HWND general = Page(kGeneralTab);
    General().set_tick(5);
    Select();
    EXPECT_EQ(View().Sheet().GetPageCount(), 4);
    EXPECT_EQ(View().Sheet().GetTabControl()->GetItemCount(), 4);
    EXPECT_EQ(ProfileButton(View()).m_hMenu, menu);
    EXPECT_EQ(Page(kGeneralTab), general);
    EXPECT_EQ(Text(general, IDC_TICK), "5");
}

TEST_F(SysViewTest, LeavingATabCommitsItBeforeTheNextOneLoads) {
    Open();
    HWND general = Page(kGeneralTab);
    const std::string neededBefore = Text(general, IDC_SYSMEM_NEEDED);
    Enter(general, IDC_TICK, "25");
    EXPECT_EQ(General().tick(), 1) << "the tick has no live update";
    HWND idMax = Tab(kIdMaxTab);
    EXPECT_EQ(General().tick(), 25);
    // The system memory follows the ID maxima: the General page, shown
    // again, reloads after the ID maximum page has saved.
    Enter(idMax, IDC_IDMAX_USER, "7");
    EXPECT_EQ(General().tskid_max_usr(), 2) << "the sample's value until the tab is left";
    Tab(kGeneralTab);
    EXPECT_EQ(General().tskid_max_usr(), 7);
    EXPECT_EQ(Text(general, IDC_SYSMEM_NEEDED), std::to_string(document->CalcSystemMemSize()));
    EXPECT_NE(Text(general, IDC_SYSMEM_NEEDED), neededBefore);
    EXPECT_EQ(Text(general, IDC_TICK), "25");
}

TEST_F(SysViewTest, PageCommitSavesTheShownPagesBeforeTheProjectIsWritten) {
    Open();
    HWND general = Page(kGeneralTab);
    Enter(general, IDC_SYSMEM_SIZE, "4096");
    HWND misc = Tab(kMiscTab);
    Enter(misc, IDC_TRACE, "TRACE_ENABLE");
    // No tab left: the host's commit before saving writes both pages.
    EXPECT_EQ(General().trace(), "TRACE_DISABLE");
    ASSERT_TRUE(SaveProject());
    EXPECT_EQ(General().trace(), "TRACE_ENABLE");
    EXPECT_EQ(General().sysmem_size_usr(), 4096u);
    const std::string saved = ReadText(project);
    EXPECT_NE(saved.find("<CFG_TRACE>TRACE_ENABLE</CFG_TRACE>"), std::string::npos);
    EXPECT_NE(saved.find("<CFG_SYSMEM_SIZE>4096</CFG_SYSMEM_SIZE>"), std::string::npos);
}

TEST_F(SysViewTest, PagesNeverShownWriteNothing) {
    Open();
    General().set_trace("TRACE_ENABLE");
    General().set_enable_ovr(false);
    Configs().overrunHandlers.clear();
    EXPECT_EQ(Request(REQ_COMMIT_PAGE, 0, 0), 1);
    EXPECT_EQ(General().trace(), "TRACE_ENABLE");
    EXPECT_FALSE(General().enable_ovr());
    EXPECT_TRUE(Configs().overrunHandlers.empty());
}

// The user changes the tick and the overrun handler through the pages and
// saves: the project file differs from the one opened exactly there (the
// handler keeps its name and object name, which no page shows).
TEST_F(SysViewTest, SavedProjectDiffersExactlyWhereThePagesChangedIt) {
    Open();
    HWND general = Page(kGeneralTab);
    Enter(general, IDC_TICK, "10");
    T::Tab();
    HWND overrun = Tab(kOverrunTab);
    Enter(overrun, IDC_OVRHDR, "ovr_watch");
    T::Click(Item(overrun, IDC_OVR_TA_ASM));
    T::Click(Item(overrun, IDC_OVR_TA_FPU));
    ASSERT_TRUE(SaveProject());

    const std::vector<std::string> before = Lines(original);
    const std::vector<std::string> after = Lines(ReadText(project));
    ASSERT_EQ(after.size(), before.size());
    std::vector<std::string> changed;
    for (size_t i = 0; i < before.size(); ++i)
        if (before[i] != after[i])
            changed.push_back(before[i] + " -> " + after[i]);
    const auto change = [](const std::string& from, const std::string& to) {
        return "    " + from + " -> " + "    " + to;
    };
    EXPECT_EQ(changed, (std::vector<std::string>{
                           change("  <CFG_TICK>1</CFG_TICK>", "  <CFG_TICK>10</CFG_TICK>"),
                           change("  <CFG_OVRHDR>overrun_handler</CFG_OVRHDR>",
                                  "  <CFG_OVRHDR>ovr_watch</CFG_OVRHDR>"),
                           change("  <CFG_OVRATR>0</CFG_OVRATR>", "  <CFG_OVRATR>65</CFG_OVRATR>"),
                       }));
    EXPECT_TRUE(boxes.requests.empty());
}

// Every tab in both languages at both sizes, for the eye: Screenshots/ in
// the test program's work folder.
class SysViewScreenshots : public SysViewTest, public ::testing::WithParamInterface<LANGID> {};

TEST_P(SysViewScreenshots, EveryTab) {
    const LANGID language = GetParam();
    Open(nullptr, kInstalledDescription, language);
    const char* const names[] = {"general", "idmax", "overrun", "misc"};
    const std::string folder = std::string(KUVO_TEST_WORK_DIR) + "/Screenshots";
    std::filesystem::create_directories(folder);
    for (const T::ViewSize& size : T::kViewSizes) {
        T::ResizeViewArea(frame.GetSafeHwnd(), size);
        for (int tab = kGeneralTab; tab <= kMiscTab; ++tab) {
            Tab(SysTab(tab));
            const std::string path = folder + "/SysView." + names[tab] + (language == 1033 ? ".en" : ".ja") +
                                     (size.fit == T::Fit::Whole ? "" : std::string(".") + size.name) + ".png";
            const T::RenderReport report = T::RenderToPng(View().GetSafeHwnd(), path);
            ASSERT_TRUE(report.written) << path;
            EXPECT_GT(report.colours, 2) << path;
            EXPECT_TRUE(report.missingGlyphs.empty()) << path << ": " << report.missingGlyphs.front();
            T::ExpectLayout(View().GetSafeHwnd(), size.fit, path);
            ExpectNothingBeyondTheRight(View().GetSafeHwnd(), path);
        }
    }
    const char* const english[] = {"General", "ID maximums", "Overrun handler", "Misc"};
    if (language == 1033) {
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(View().Sheet().GetTabControl()->GetItemText(i), english[i]);
        EXPECT_EQ(CWnd::FromHandle(Item(Page(kGeneralTab), IDC_SYSMEM_SIZE))->GetToolTipText(),
                  "Memory needed when objects are created outside the configurator.");
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, SysViewScreenshots, ::testing::Values(LANGID(1041), LANGID(1033)),
                         [](const ::testing::TestParamInfo<LANGID>& info) {
                             return info.param == 1033 ? std::string("English") : std::string("Japanese");
                         });

// Every number of the general and ID pages given a number beyond its range,
// one with a letter and one partly deleted, then the page committed as the
// host commits it before a save: the field keeps the value from before or
// takes its limit, the project the same, also while it is typed (the pages
// that store as they are typed included).
TEST_F(SysViewTest, EveryNumberKeepsItsValueOrTakesItsLimit) {
    Open();
    for (SysTab tab : {kGeneralTab, kIdMaxTab}) {
        const HWND page = Tab(tab);
        auto* steps = dynamic_cast<GUI::CZoltpPropertyPage*>(View().Sheet().GetPage(tab));
        ASSERT_NE(steps, nullptr);
        EXPECT_GT(pagetest::ExpectEntriesKeepTheirValues(
                      page, *steps->Engine(), [&] { ASSERT_EQ(Request(REQ_COMMIT_PAGE, 0, 0), 1); },
                      tab == kGeneralTab ? "general" : "ID maximum"),
                  0u);
    }
    EXPECT_TRUE(boxes.requests.empty());
}
