// The RZ/A2 plug-in's pages in the frame, with the plug-ins the build
// installed and the shipped sample project, as the user works with them.

#include "WindowFixture.h"

#include "Platform/Gui/Frame.h"
#include "Platform/testsupport/ProgramFolder.h"

#include <regex>

namespace {

// The CPU section of a project file's text.
std::string CpuSection(const std::string& text) {
    const size_t begin = text.find("  <CPU ");
    const size_t end = text.find("  </CPU>");
    return begin == std::string::npos || end == std::string::npos ? "" : text.substr(begin, end - begin);
}

// The first match of pattern in text replaced; "" when there is none.
std::string Changed(const std::string& text, const std::string& pattern, const std::string& with) {
    const std::regex re(pattern);
    if (!std::regex_search(text, re))
        return "";
    return std::regex_replace(text, re, with, std::regex_constants::format_first_only);
}

class CpuPagesInFrame : public InstalledPluginsFixture {
protected:
    CWnd& ShowPage(int page) { return ShowCpuPage(page); }
    CWnd& ShowKernelList(int page) { return ShowKernelPage(page); }

    // The frame with each CPU page of the sample shown.
    void PictureEveryPage(bool english) {
        if (english)
            UseEnglish();
        ASSERT_NO_FATAL_FAILURE(StartWithSample());
        const std::string language = english ? "English" : "Japanese";
        EXPECT_EQ(CpuPane().Tree().GetCount(), 11u);
        for (int page = 0; page < 11; ++page) {
            ShowPage(page);
            Render("CpuPage" + std::to_string(page) + language, frame->GetSafeHwnd());
        }
        const std::string clock =
            CpuPane().Tree().GetItemText(CpuPane().Tree().GetNextSiblingItem(CpuPane().Tree().GetRootItem()));
        EXPECT_EQ(clock, english ? "Clock" : Cp932("クロック"));
    }

    static void Enter(HWND edit, const std::string& text) {
        Platform::Test::Focus(edit);
        SendMessage(edit, EM_SETSEL, 0, -1);
        Platform::Test::PressKey(edit, VK_BACK);
        Platform::Test::Type(edit, text);
    }
};

// The clock from EXTAL1 at 10 MHz, pin P6_2 an output driven high, SCIF0
// switched on and the SVC handler named, through the pages: the saved CPU
// section differs from the sample's exactly there, and a headless
// generation of the saved project shows the clock, the pin and the channel.
TEST_F(CpuPagesInFrame, EditingTheChipThroughItsPagesSavesExactlyThoseChanges) {
    const std::string original = HostTest::ReadFile(sample);
    ASSERT_NO_FATAL_FAILURE(StartWithSample());

    CWnd* page = &ShowPage(1);
    Platform::Test::Click(GetDlgItem(page->GetSafeHwnd(), 9021));
    Enter(GetDlgItem(page->GetSafeHwnd(), 9017), "10000000");
    Platform::Test::ChooseComboItem(GetDlgItem(page->GetSafeHwnd(), 9023), 0);
    EXPECT_EQ(page->GetDlgItemText(9026), "440000000");

    // Port 6's page: pin 2's direction "output" (the third item), its output "High".
    HWND port = ChooseTab(ShowPage(3), 6);
    Platform::Test::ChooseComboItem(GetDlgItem(port, 9059 + 2), 2);
    ASSERT_TRUE(IsWindowEnabled(GetDlgItem(port, 9075 + 2)));
    Platform::Test::ChooseComboItem(GetDlgItem(port, 9075 + 2), 1);

    page = &ShowPage(4);
    Platform::Test::Click(GetDlgItem(page->GetSafeHwnd(), 9001));

    HWND exceptions = ChooseTab(ShowPage(0), 0);
    Platform::CModalDialogDriver driver;
    driver.handlers.push_back([](HWND dialog) {
        Platform::Test::Type(GetDlgItem(dialog, 1006), "svc_handler");
        Platform::Test::Click(GetDlgItem(dialog, IDOK));
    });
    Platform::Test::DoubleClickListItem(GetDlgItem(exceptions, 1002), 1);
    ASSERT_EQ(driver.opened.size(), 1u);

    fileDialogs.results.push_back(Chosen(sample));
    Command(ID_FILE_SAVE_PROJECT);
    EXPECT_TRUE(boxes.requests.empty()) << boxes.requests[0].text;

    std::string expected = CpuSection(original);
    for (const auto& change : std::vector<std::pair<std::string, std::string>>{
             {"<CFG_RZ_EXTAL1>12000000<", "<CFG_RZ_EXTAL1>10000000<"},
             {"<CFG_RZ_MD_CLK>1<", "<CFG_RZ_MD_CLK>0<"},
             {"(<Pin m=\"2\" "
              "name=\"P6_2\">\\s*<CFG_FUNC>0</CFG_FUNC>\\s*<CFG_PDR>)0(</CFG_PDR>\\s*<CFG_PMR>0</"
              "CFG_PMR>\\s*<CFG_PODR>)0<",
              "$013$021<"},
             {"<UART name=\"UART0\" enable=\"false\">", "<UART name=\"UART0\" enable=\"true\">"},
             {"no=\"2\" atr=\"0\" type=\"SVC\" hdr=\"\"",
              "no=\"2\" atr=\"0\" type=\"SVC\" hdr=\"svc_handler\""},
         }) {
        expected = Changed(expected, change.first, change.second);
        ASSERT_FALSE(expected.empty()) << change.first;
    }
    const std::string saved = HostTest::ReadFile(sample);
    EXPECT_EQ(CpuSection(saved), expected);
    // The kernel took the channel's objects and the handler.
    EXPECT_NE(saved.find("CFG_DEVID=\"DID_UART0\""), std::string::npos);

    const std::string out = HostTest::FreshFolder(work + "/out");
    const std::string program = Platform::Test::LinkedProgramFolder(KUVO_BIN_DIR, work + "/headless-program");
    const std::string command = program + "/Configurator -f '" + sample + "' -o '" + out +
                                "' > '" + work + "/headless.log' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << HostTest::ReadFile(work + "/headless.log");
    const std::string settings = HostTest::ReadFile(out + "/rza2m_cpu_cfg.h");
    for (const char* line : {"#define RZA2M_I_CLK_HZ 440000000UL", "#define RZA2M_P0_CLK_HZ 27500000UL",
                             "#define RZA2M_SCIF0_USE 1"})
        EXPECT_NE(settings.find(line), std::string::npos) << line << "\n" << settings;
    EXPECT_NE(HostTest::ReadFile(out + "/rza2m_pins.c").find("{ 6U, 2U, 0U, 0U, 3U, 1U, 0U }, /* P6_2 */"),
              std::string::npos);
    EXPECT_NE(
        HostTest::ReadFile(out + "/rza2m_scif_cfg.c").find("{ 1U, 0xE8007000UL, 305U, 160U, scif0_txbuf"),
        std::string::npos);
    EXPECT_NE(HostTest::ReadFile(out + "/kernel_id.h").find("DID_UART0"), std::string::npos);
    EXPECT_NE(HostTest::ReadFile(out + "/rza2m_exc_cfg.c").find("{ 2U, svc_handler }, /* SVC */"),
              std::string::npos);
}

// The kernel objects of the drivers the CPU pages switch on are listed by the
// kernel's pages, locked: their rows cannot be deleted, while the user's own
// objects can. A channel switched off takes its objects out of the lists.
TEST_F(CpuPagesInFrame, TheKernelListsShowTheDriversObjectsLocked) {
    ASSERT_NO_FATAL_FAILURE(StartWithSample());
    Platform::Test::Click(GetDlgItem(ShowPage(4).GetSafeHwnd(), 9001));

    struct Row {
        int page; // in the kernel's tree
        const char* id;
        bool locked;
    };
    const Row rows[] = {
        {1, "ID_ETH_CTL_TSK1", true},   {1, "ID_MAIN_TASK", false},     {3, "ID_FLG_SCIF0", true},
        {3, "ID_FLG_BUTTONS", false},   {5, "ID_ETH_SND_MBX1", true},   {5, "ID_MBX_LOG", false},
        {14, "ID_ISR_SCIF0_ERI", true}, {14, "ID_ISR_SCIF0_TEI", true}, {14, "ID_ISR_TIM0", true},
        {14, "ID_ISR_SCIF4_RX", false}, {15, "DID_UART0", true},        {15, "ID_DEV_UART", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        CWnd& page = ShowKernelList(row.page);
        auto& list = *dynamic_cast<CListCtrl*>(page.GetDlgItem(1023));
        int found = -1;
        for (int i = 0; i < list.GetItemCount() && found < 0; ++i)
            if (list.GetItemText(i, 0) == row.id)
                found = i;
        ASSERT_GE(found, 0);
        Platform::Test::ClickListItem(list.GetSafeHwnd(), found);
        EXPECT_EQ(IsWindowEnabled(GetDlgItem(page.GetSafeHwnd(), 1027)), !row.locked);
    }

    Platform::Test::Click(GetDlgItem(ShowPage(4).GetSafeHwnd(), 9001));
    auto& isrs = *dynamic_cast<CListCtrl*>(ShowKernelList(14).GetDlgItem(1023));
    for (int i = 0; i < isrs.GetItemCount(); ++i)
        EXPECT_EQ(isrs.GetItemText(i, 0).find("ID_ISR_SCIF0_"), std::string::npos) << isrs.GetItemText(i, 0);
    EXPECT_TRUE(boxes.requests.empty());
}

TEST_F(CpuPagesInFrame, PicturesInJapanese) {
    PictureEveryPage(false);
}

TEST_F(CpuPagesInFrame, PicturesInEnglish) {
    PictureEveryPage(true);
}

} // namespace
