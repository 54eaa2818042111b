// The kernel plug-in's pages in the frame, with the plug-ins the build
// installed and the shipped sample project: the list pages as the user works
// with them, and their pictures in both languages.

#include "WindowFixture.h"

#include "Platform/Gui/Frame.h"

namespace {

class KernelPages : public WindowFixture {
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

    // The program's English library, and English as the options' language.
    void UseEnglish() {
        fs::copy_file(KUVO_BIN_DIR "/Configurator.1033.so", folder.Path("ConfiguratorGuiTests.1033.so"));
        setenv("LC_ALL", "C", 1);
    }

    CNavigationWnd& KernelPane() {
        for (CNavigationWnd* pane : frame->NavigationPanes())
            if (pane->GetPlugin()->ToKernelPlugin())
                return *pane;
        ADD_FAILURE() << "no kernel pane";
        return *frame->NavigationPanes().front();
    }

    // Clicks the tree item of a page (0: the system view; 1 to 15 the list
    // pages in tree order) and answers the page shown.
    HWND ShowPage(int page) {
        CTreeCtrl& tree = KernelPane().Tree();
        HTREEITEM item = tree.GetRootItem();
        if (page > 0) {
            item = tree.GetChildItem(item);
            for (int i = 1; i < page && item; ++i)
                item = tree.GetNextSiblingItem(item);
        }
        EXPECT_NE(item, nullptr) << page;
        Platform::Test::ClickTreeItem(tree.GetSafeHwnd(), item);
        Platform::Test::Pump();
        CWnd* view = frame->GetDlgItem(int(AFX_IDW_PANE_FIRST));
        return view ? view->GetSafeHwnd() : nullptr;
    }

    static CListCtrl& List(HWND page) {
        return *dynamic_cast<CListCtrl*>(CWnd::FromHandle(GetDlgItem(page, 1023)));
    }

    std::string Picture(const std::string& name) const {
        return std::string(KUVO_TEST_WORK_DIR) + "/Screenshots/" + name + ".png";
    }

    void Render(const std::string& name, HWND window) {
        Platform::Test::Pump();
        const Platform::Test::RenderReport report = Platform::Test::RenderToPng(window, Picture(name));
        EXPECT_TRUE(report.written) << Picture(name);
        EXPECT_GT(report.colours, 1) << name;
        EXPECT_TRUE(report.missingGlyphs.empty()) << name << testing::PrintToString(report.missingGlyphs);
    }

    void PictureEveryListPage(bool english);

    std::string sample;
};

// The frame with each list page of the sample shown.
void KernelPages::PictureEveryListPage(bool english) {
    if (english)
        UseEnglish();
    Start({sample});
    ASSERT_NE(Project(), nullptr);
    frame->MoveWindow(0, 0, 1280, 800);
    const std::string language = english ? "English" : "Japanese";
    for (int page = 1; page <= 15; ++page) {
        const HWND view = ShowPage(page);
        ASSERT_NE(view, nullptr) << page;
        CListCtrl& list = List(view);
        EXPECT_GT(list.GetItemCount(), 0) << page;
        const char* first = page != 13 ? "ID" : english ? "Interrupt number" : "割込み番号";
        EXPECT_EQ(list.GetColumnText(0), Cp932(first)) << page;
        Render("KernelPage" + std::to_string(page) + language, frame->GetSafeHwnd());
    }
}

TEST_F(KernelPages, PicturesInJapanese) {
    PictureEveryListPage(false);
}

TEST_F(KernelPages, PicturesInEnglish) {
    PictureEveryListPage(true);
}

} // namespace
