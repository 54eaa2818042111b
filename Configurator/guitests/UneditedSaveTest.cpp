// A shipped sample opened in the window with the installed plug-ins, every
// page of every product shown as a user clicks through the panes, and saved
// without an edit: the project file keeps its bytes. The pages make their
// derived objects when they are made; none of that may reach the file.

#include "WindowFixture.h"

namespace {

namespace fs = std::filesystem;

class UneditedSave : public InstalledPluginsFixture {
protected:
    // Every item of a pane's tree, depth first.
    static void Items(CTreeCtrl& tree, HTREEITEM item, std::vector<HTREEITEM>& items) {
        for (; item; item = tree.GetNextSiblingItem(item)) {
            items.push_back(item);
            Items(tree, tree.GetChildItem(item), items);
        }
    }
};

TEST_F(UneditedSave, EverySampleKeepsItsBytesAfterEveryPageIsShown) {
    for (const char* name : {"RZA2M", "RZA2M-Net"}) {
        SCOPED_TRACE(name);
        const std::string folderOfSample = work + "/unedited/" + name;
        fs::create_directories(folderOfSample);
        fs::copy(std::string(KUVO_SOURCE_DIR) + "/samples/" + name, folderOfSample,
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        const std::string path = folderOfSample + "/KuvoProject.tvc";
        const std::string before = HostTest::ReadFile(path);
        Start({path});
        ASSERT_NE(Project(), nullptr);
        frame->MoveWindow(0, 0, 1280, 800);
        size_t shown = 0;
        for (CNavigationWnd* pane : frame->NavigationPanes()) {
            std::vector<HTREEITEM> items;
            Items(pane->Tree(), pane->Tree().GetRootItem(), items);
            for (HTREEITEM item : items) {
                ShowTreeItem(*pane, item);
                ++shown;
            }
        }
        EXPECT_GT(shown, 20u);
        ASSERT_TRUE(app->SaveProjectAs(path));
        const std::string after = HostTest::ReadFile(path);
        if (after != before) {
            HostTest::WriteFile(path + ".before", before);
            ADD_FAILURE() << "the saved project differs: diff " << path << ".before " << path;
        }
        frame->DestroyWindow();
        app->ExitInstance();
        app.reset();
    }
}

} // namespace
