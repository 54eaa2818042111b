// Pictures of the frame as a person sees it, rendered offscreen into
// ConfiguratorGuiTests.work/Screenshots/. Every text shown must be drawable
// with the fonts at hand.

#include "WindowFixture.h"

namespace {

using Screenshots = WindowFixture;

TEST_F(Screenshots, FrameWithAProjectOpenAndGenerated) {
    const std::string kernelName = Cp932("μITRONカーネル");
    Start({}, "name=\"" + kernelName + "\" pages=\"4\" parents=\"-1,0,0,-1\" bitmap=\"true\"", "pages=\"2\"",
          "", "<Mem name=\"" + Cp932("タスクスタック") + "\" size=\"2048\"/>");
    const std::string project =
        WriteProject("project/KuvoProject.tvc",
                     "  <TinyKernel validate=\"true\">\n    <Mem name=\"" + Cp932("タスクスタック") +
                         "\" size=\"2048\"/>\n  </TinyKernel>\n  <TinyCpu validate=\"true\">\n"
                         "    <Mem name=\"" +
                         Cp932("割り込みスタック") +
                         "\" size=\"512\"/>\n  </TinyCpu>\n  <TinyMiddle validate=\"true\"/>\n");
    app->OpenProjectFrom(project);
    ASSERT_NE(Project(), nullptr);
    ASSERT_EQ(frame->NavigationPanes().size(), 3u);
    EXPECT_EQ(frame->NavigationPanes()[0]->GetWindowText(), kernelName);

    // A page selected, generated into a folder: the log fills.
    CTreeCtrl& tree = frame->NavigationPanes()[0]->Tree();
    Platform::Test::ClickTreeItem(tree.GetSafeHwnd(), tree.GetChildItem(tree.GetRootItem()));
    const std::string out = HostTest::FreshFolder(work + "/out");
    fileDialogs.results.push_back(Chosen(out));
    Command(ID_GENERATE_SOURCE);
    frame->OnIdleUpdateCmdUI();
    EXPECT_NE(Log().find(Cp932("------ ソース生成終了 ------")), std::string::npos);
    EXPECT_EQ(frame->StatusBar().GetPaneText(0),
              Cp932("(RAM使用量) タスクスタック :2048, 割り込みスタック :512, 合計 :2560 byte"));

    Render("MainFrame", frame->GetSafeHwnd());
    Render("OutputPane", frame->OutputWnd().GetSafeHwnd());
    Render("NavigationPane", frame->NavigationPanes()[0]->GetSafeHwnd());
}

// The installation the build made (its compilers and plug-ins, linked into
// the test's program folder) with the sample project.
TEST_F(Screenshots, TheInstalledPluginsWithTheSampleProject) {
    for (const char* part : {"Compiler", "Standard"}) {
        fs::remove_all(folder.Path(part));
        fs::create_directory_symlink(std::string(KUVO_BIN_DIR) + "/" + part, folder.Path(part));
    }
    const std::string project = work + "/sample/KuvoProject.tvc";
    fs::create_directories(work + "/sample");
    fs::copy_file(std::string(KUVO_SOURCE_DIR) + "/samples/RZA2M/KuvoProject.tvc", project);
    Start({project});
    ASSERT_NE(Project(), nullptr);
    EXPECT_EQ(frame->NavigationPanes().size(), Plugins().loadedPlugins.size());
    const std::string out = HostTest::FreshFolder(work + "/out");
    fileDialogs.results.push_back(Chosen(out));
    Command(ID_GENERATE_SOURCE);
    EXPECT_NE(Log().find(Cp932("------ ソース生成終了 ------")), std::string::npos) << Log();
    EXPECT_EQ(Log().find(Cp932("中断")), std::string::npos) << Log();
    EXPECT_FALSE(fs::is_empty(out));
    frame->OnIdleUpdateCmdUI();
    Render("MainFrameSample", frame->GetSafeHwnd());
}

TEST_F(Screenshots, FrameWithoutAProject) {
    Start();
    Render("MainFrameEmpty", frame->GetSafeHwnd());
}

} // namespace
