// The RZ/A2 plug-in's pages in the frame, with the plug-ins the build
// installed and the shipped sample project, as the user works with them.

#include "WindowFixture.h"

#include "Platform/Gui/Frame.h"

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

class CpuPagesInFrame : public WindowFixture {
protected:
    // The build's installation (its compilers and plug-ins) in the test's
    // program folder, and a copy of the sample project.
    void SetUp() override {
        WindowFixture::SetUp();
        for (const char* part : {"Compiler", "Standard"}) {
            fs::remove_all(folder.Path(part));
            fs::create_directory_symlink(std::string(KUVO_BIN_DIR) + "/" + part, folder.Path(part));
        }
        sample = work + "/sample/KuvoProject.tvc";
        fs::create_directories(work + "/sample");
        fs::copy_file(std::string(KUVO_SOURCE_DIR) + "/samples/RZA2M/KuvoProject.tvc", sample);
    }

    CNavigationWnd& CpuPane() {
        for (CNavigationWnd* pane : frame->NavigationPanes())
            if (pane->GetPlugin()->ToCpuPlugin())
                return *pane;
        ADD_FAILURE() << "no CPU pane";
        return *frame->NavigationPanes().front();
    }

    // Clicks the tree item of a CPU page (all are at the top level) and
    // answers the page shown.
    CWnd& ShowPage(int page) {
        // The CPU pane's tab in front, as the user brings it.
        CpuPane().ActivateTab();
        CTreeCtrl& tree = CpuPane().Tree();
        HTREEITEM item = tree.GetRootItem();
        for (int i = 0; i < page && item; ++i)
            item = tree.GetNextSiblingItem(item);
        EXPECT_NE(item, nullptr) << page;
        Platform::Test::ClickTreeItem(tree.GetSafeHwnd(), item);
        Platform::Test::Pump();
        CWnd* view = frame->GetDlgItem(int(AFX_IDW_PANE_FIRST));
        if (!view)
            throw std::runtime_error("no page shown");
        return *view;
    }

    // The sheet of a view holding one (the core and GPIO pages), its tab chosen.
    static HWND ChooseTab(CWnd& view, int tab) {
        CPropertySheet* sheet = nullptr;
        for (CWnd* child = view.GetWindow(GW_CHILD); child && !sheet;
             child = child->GetNextWindow(GW_HWNDNEXT))
            sheet = dynamic_cast<CPropertySheet*>(child);
        if (!sheet)
            throw std::runtime_error("no sheet");
        Platform::Test::ClickTab(sheet->GetTabControl()->GetSafeHwnd(), tab);
        Platform::Test::Pump();
        return sheet->GetPage(tab)->GetSafeHwnd();
    }

    // The program's English library, and English as the options' language.
    void UseEnglish() {
        fs::copy_file(KUVO_BIN_DIR "/Configurator.1033.so", folder.Path("ConfiguratorGuiTests.1033.so"));
        setenv("LC_ALL", "C", 1);
    }

    void Render(const std::string& name, HWND window) {
        Platform::Test::Pump();
        const std::string picture = std::string(KUVO_TEST_WORK_DIR) + "/Screenshots/" + name + ".png";
        const Platform::Test::RenderReport report = Platform::Test::RenderToPng(window, picture);
        EXPECT_TRUE(report.written) << picture;
        EXPECT_GT(report.colours, 1) << picture << " is blank";
        EXPECT_TRUE(report.missingGlyphs.empty()) << name << testing::PrintToString(report.missingGlyphs);
    }

    // The frame with each CPU page of the sample shown.
    void PictureEveryPage(bool english) {
        if (english)
            UseEnglish();
        Start({sample});
        ASSERT_NE(Project(), nullptr);
        frame->MoveWindow(0, 0, 1280, 800);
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

    std::string sample;
};

// The clock from EXTAL1 at 10 MHz, pin P6_2 an output driven high, SCIF0
// switched on and the SVC handler named, through the pages: the saved CPU
// section differs from the sample's exactly there, and a headless
// generation of the saved project shows the clock, the pin and the channel.
TEST_F(CpuPagesInFrame, EditingTheChipThroughItsPagesSavesExactlyThoseChanges) {
    const std::string original = HostTest::ReadFile(sample);
    Start({sample});
    ASSERT_NE(Project(), nullptr);
    frame->MoveWindow(0, 0, 1280, 800);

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
    const std::string command = std::string(KUVO_BIN_DIR) + "/Configurator -f '" + sample + "' -o '" + out +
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
}

TEST_F(CpuPagesInFrame, PicturesInJapanese) {
    PictureEveryPage(false);
}

TEST_F(CpuPagesInFrame, PicturesInEnglish) {
    PictureEveryPage(true);
}

} // namespace
