/*
 * Runs the main window through its menus, toolbar, status bar, shortcuts and file drops, and
 * checks what the user would see or what would be asked of the desktop. Each test first puts its
 * files, compilers or language library in place, then calls Start, and after that acts on the
 * frame by commands, keys or messages. Dialogs, message boxes and program starts don't appear:
 * they land in the recorders fileDialogs, boxes and desktop, whose requests the tests read and
 * whose results they may queue beforehand. Menu marks are read from a popup opened for the
 * purpose, while the toolbar and the RAM field need a call of OnIdleUpdateCmdUI first.
 */
#include "WindowFixture.h"

#include "Configurator/HostStrings.h"
#include "Configurator/UserProfile.h"
#include "Platform/Gui/VisualStyle.h"

namespace {

using Platform::MenuItemInfo;
using Platform::Test::OpenMenuBarPopup;

class MainFrame : public WindowFixture {};

// Separators become 0, so a comparison of the result checks where they stand as well as the order
// of the commands.
std::vector<UINT> Ids(const std::vector<MenuItemInfo>& items) {
    std::vector<UINT> ids;
    for (const MenuItemInfo& item : items)
        ids.push_back(item.flags & MF_SEPARATOR ? 0u : item.id);
    return ids;
}

// The result points into items, so the vector must outlive it; a call on a temporary is good only
// within the same expression. An id that isn't there gives null, which most callers here would
// dereference.
const MenuItemInfo* Item(const std::vector<MenuItemInfo>& items, UINT id) {
    for (const MenuItemInfo& item : items) {
        if (!(item.flags & MF_SEPARATOR) && item.id == id)
            return &item;
    }
    return nullptr;
}

TEST_F(MainFrame, ComesUpWithTitleMenusToolbarAndTheRamField) {
    Start();
    EXPECT_EQ(frame->GetWindowText(), "KuvoConfigurator");
    EXPECT_TRUE(frame->IsWindowVisible());
    EXPECT_EQ(AfxGetMainWnd(), frame);
    ASSERT_NE(frame->GetMenu(), nullptr);
    std::vector<std::string> menus;
    for (const MenuItemInfo& item : Platform::GetMenuItems(frame->GetMenu()->GetSafeHmenu()))
        menus.push_back(item.text);
    EXPECT_EQ(menus,
              (std::vector<std::string>{Cp932("ファイル(&F)"), Cp932("表示(&V)"), Cp932("プロジェクト(&P)"),
                                        Cp932("コンパイラ(&C)"), Cp932("ツール(&T)"), Cp932("ヘルプ(&H)")}));
    EXPECT_EQ(frame->ToolBar().GetCount(), 9);
    EXPECT_EQ(frame->ToolBar().GetWindowText(), Cp932("標準"));
    EXPECT_EQ(frame->StatusBar().CommandToIndex(ID_INDICATOR_RAM), 0);
    // The frame is the window the plug-ins send their messages to.
    EXPECT_EQ(Plugins().hostInfo.mainFrame, frame->GetSafeHwnd());
    // FromHandle must give back the very frame object, not a temporary wrapper around the same
    // window handle.
    EXPECT_EQ(CWnd::FromHandle(Plugins().hostInfo.mainFrame), frame);
}

TEST_F(MainFrame, AUiLanguageLibraryGivesTheHostsTextsWhereItHasThem) {
    // The library has to lie in the folder before Start, under the test program's own name with
    // the language number 1033.
    fs::copy_file(KUVO_TEST_BIN_DIR "/ConfiguratorGuiTests.1033.so",
                  folder.Path("ConfiguratorGuiTests.1033.so"));
    setenv("LC_ALL", "C", 1); // the options' language: 1033
    Start();
    EXPECT_EQ(Plugins().hostInfo.langId, 1033u);
    EXPECT_EQ(frame->GetWindowText(), "Kuvo Configurator");
    const auto menus = Platform::GetMenuItems(frame->GetMenu()->GetSafeHmenu());
    // The library's menu replaces the program's whole menu bar and isn't merged into it: one menu
    // is left of the six.
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_EQ(menus[0].text, "&File");
    EXPECT_EQ(frame->ToolBar().GetCount(), 9) << "what the library lacks comes from the program";
    EXPECT_EQ(LoadHostString(IDS_GENERATION_START), "------ Generation start ------");
    // Strings fall back one by one: the start line comes from the library, the end line, which it
    // lacks, in Japanese from the program.
    EXPECT_EQ(LoadHostString(IDS_GENERATION_END), Cp932("------ ソース生成終了 ------"));

    // Once the instance has exited, the library must no longer answer: the same string ids give
    // the program's own texts again.
    frame->DestroyWindow();
    app->ExitInstance();
    EXPECT_EQ(LoadHostString(IDS_GENERATION_START), Cp932("------ ソース生成開始 ------"));
    EXPECT_EQ(AfxLoadString(IDR_MAINFRAME), "KuvoConfigurator");
}

TEST_F(MainFrame, TheProgramsEnglishLibraryGivesAnEnglishWindow) {
    fs::copy_file(KUVO_BIN_DIR "/Configurator.1033.so", folder.Path("ConfiguratorGuiTests.1033.so"));
    setenv("LC_ALL", "C", 1);
    Start({WriteProject("KuvoProject.tvc")});
    std::vector<std::string> menus;
    for (const MenuItemInfo& item : Platform::GetMenuItems(frame->GetMenu()->GetSafeHmenu()))
        menus.push_back(item.text);
    EXPECT_EQ(menus,
              (std::vector<std::string>{"&File", "&View", "&Project", "&Compiler", "&Tools", "&Help"}));
    EXPECT_EQ(frame->ToolBar().GetWindowText(), "Standard");
    EXPECT_EQ(frame->ToolBar().GetCount(), 9);
    // The output window is asked for its texts below, so the test stops here if it has no window.
    ASSERT_TRUE(frame->OutputWnd().HasWindow());
    EXPECT_EQ(frame->OutputWnd().GetWindowText(), "Output");
    EXPECT_EQ(frame->OutputWnd().Tabs().GetItemText(0), "Source generation");
}

TEST_F(MainFrame, ThePluginsMessagesReachTheRelay) {
    Start({WriteProject("KuvoProject.tvc")});
    const HWND window = Plugins().hostInfo.mainFrame;
    // The message's WPARAM picks the plug-in by kind. Each one answers CFG_TINY_KIND with its own
    // kind, so a request relayed to the wrong plug-in shows as a wrong number and not just as a
    // missing answer.
    for (int kind : {ZOLTP_KIND_KERNEL, ZOLTP_KIND_CPU, ZOLTP_KIND_MIDDLE}) {
        int answer = 0;
        ZoltpParamRequest request{"CFG_TINY_KIND", ZOLTP_VALUE_INT, 0, 0, &answer, nullptr};
        EXPECT_EQ(
            ::SendMessage(window, UM_GET_PLUGIN_VALUE, WPARAM(kind), reinterpret_cast<LPARAM>(&request)), 1);
        EXPECT_EQ(answer, kind);
    }
    EXPECT_EQ(::SendMessage(window, UM_GET_PLUGIN_VALUE, 3, 0), 0) << "no device plug-in";
    int object = 0;
    EXPECT_EQ(::SendMessage(window, UM_ADD_KERNEL_OBJECT, 0, reinterpret_cast<LPARAM>(&object)), 1);
    // The same message with a null object comes back as 0, where the one before gave 1: the relay
    // hands on the plug-in's answer and doesn't report success by itself.
    EXPECT_EQ(::SendMessage(window, UM_ADD_KERNEL_OBJECT, 0, 0), 0) << "the kernel's refusal goes back";
    EXPECT_EQ(::SendMessage(window, WM_APP + 7, 0, 0), 0);
}

TEST_F(MainFrame, CommandsThatNeedAProjectAreDisabledWithoutOne) {
    Start();
    struct Case {
        // The menu's place in the bar, counted from 0: 0 is File, 2 Project, 4 Tools and 5 Help.
        int menu;
        UINT id;
        bool needsProject;
    };
    const Case cases[] = {
        {0, ID_FILE_OPEN_PROJECT, false}, {0, ID_FILE_CLOSE_PROJECT, true}, {0, ID_FILE_SAVE_PROJECT, true},
        {0, ID_APP_EXIT, false},          {2, ID_GENERATE_SOURCE, true},    {2, ID_PROJECT_PROPERTIES, true},
        {4, ID_TOOLS_OPTIONS, false},     {5, ID_HELP_VIEW, false},         {5, ID_APP_ABOUT, false},
    };
    // The order matters: the project opened in the second round stays open, so the round without
    // one must come first.
    for (bool open : {false, true}) {
        if (open)
            app->OpenProjectFrom(WriteProject("KuvoProject.tvc"));
        for (const Case& c : cases) {
            const auto items = OpenMenuBarPopup(frame->GetSafeHwnd(), c.menu);
            const MenuItemInfo* item = Item(items, c.id);
            ASSERT_NE(item, nullptr) << c.id;
            // An item is grey just when it needs a project and none is open. ID_GENERATE_SOURCE is
            // grey in the first round and not in the second; ID_APP_EXIT is grey in neither.
            EXPECT_EQ((item->flags & MF_GRAYED) != 0, c.needsProject && !open) << c.id << " open " << open;
        }
        // Opening a popup updates the menu items; the toolbar buttons get their state from the
        // idle update, which the test has to call itself.
        frame->OnIdleUpdateCmdUI();
        EXPECT_EQ(frame->ToolBar().IsButtonEnabled(ID_GENERATE_SOURCE) != FALSE, open);
        EXPECT_TRUE(frame->ToolBar().IsButtonEnabled(ID_FILE_OPEN_PROJECT));
    }
}

TEST_F(MainFrame, TheRamFieldShowsTheMemoryUsageOfAnOpenProject) {
    Start();
    frame->OnIdleUpdateCmdUI();
    EXPECT_FALSE(frame->StatusBar().IsPaneEnabled(0));
    EXPECT_EQ(frame->StatusBar().GetPaneText(0), "");

    // Both sections name a memory "stack", with 512 and 64 bytes, to show what becomes of a name
    // that occurs twice.
    app->OpenProjectFrom(
        WriteProject("KuvoProject.tvc",
                     "  <TinyKernel validate=\"true\">\n    <Mem name=\"stack\" size=\"512\"/>\n"
                     "  </TinyKernel>\n  <TinyCpu validate=\"true\">\n    <Mem name=\"heap\" size=\"256\"/>\n"
                     "    <Mem name=\"stack\" size=\"64\"/>\n  </TinyCpu>\n  <TinyMiddle/>\n"));
    frame->OnIdleUpdateCmdUI();
    EXPECT_TRUE(frame->StatusBar().IsPaneEnabled(0));
    // A name is listed once. The 64 bytes of the second "stack" are in neither the list nor the
    // total, which is 512 + 256 = 768 and not 832.
    EXPECT_EQ(frame->StatusBar().GetPaneText(0), Cp932("(RAM使用量) stack :512, heap :256, 合計 :768 byte"));

    // Closing must empty the field again at the next idle update, or the numbers of a closed
    // project would stay in view.
    CloseProjectDiscardingChanges();
    frame->OnIdleUpdateCmdUI();
    EXPECT_FALSE(frame->StatusBar().IsPaneEnabled(0));
    EXPECT_EQ(frame->StatusBar().GetPaneText(0), "");
}

TEST_F(MainFrame, TheCompilerMenuListsTheEnabledCompilersWithARadioMark) {
    // The file names GCC first, but the ids below follow the names in alphabetical order: ARMCC is
    // 10000 and GCC 10001. The disabled compiler gets no item.
    folder.WriteCompilers("<compilers>\n  <compiler name=\"GCC\" enable=\"true\" default=\"true\"/>\n"
                          "  <compiler name=\"ARMCC\" enable=\"true\"/>\n"
                          "  <compiler name=\"Old\" enable=\"false\"/>\n</compilers>\n");
    Start();
    // Each compiler goes in at the placeholder's place: the later name first.
    std::vector<MenuItemInfo> items = OpenMenuBarPopup(frame->GetSafeHwnd(), 3);
    EXPECT_EQ(Ids(items), (std::vector<UINT>{0, 10001, 10000, 0}));
    EXPECT_EQ(Item(items, 10000)->text, "ARMCC");
    EXPECT_EQ(Item(items, 10001)->text, "GCC");
    EXPECT_TRUE(Item(items, 10001)->flags & MF_CHECKED) << "the default is selected";
    EXPECT_FALSE(Item(items, 10000)->flags & MF_CHECKED);

    // Choosing the item changes the compiler by name, and the mark moves with it when the menu is
    // opened again.
    Command(10000);
    EXPECT_EQ(app->GetCompilerName(), "ARMCC");
    items = OpenMenuBarPopup(frame->GetSafeHwnd(), 3);
    // Opening the popup a second time must not insert the compilers again, so the list of ids has
    // to be the same as before.
    EXPECT_EQ(Ids(items), (std::vector<UINT>{0, 10001, 10000, 0})) << "made once";
    EXPECT_TRUE(Item(items, 10000)->flags & MF_CHECKED);
    EXPECT_FALSE(Item(items, 10001)->flags & MF_CHECKED);
}

TEST_F(MainFrame, TheLookIsMarkedAppliedAndRememberedForTheUser) {
    Start();
    std::vector<MenuItemInfo> items = OpenMenuBarPopup(frame->GetSafeHwnd(), 1);
    EXPECT_TRUE(Item(items, ID_VIEW_APPLOOK_VS_2008)->flags & MF_CHECKED) << "the default look";
    // The default look and the Aqua look below both give the Modern style, so the style alone
    // can't tell them apart; the stored command id does.
    EXPECT_EQ(Platform::GetVisualStyle(), Platform::VisualStyle::Modern);

    Command(ID_VIEW_APPLOOK_WIN_2000);
    EXPECT_EQ(Platform::GetVisualStyle(), Platform::VisualStyle::Classic);
    items = OpenMenuBarPopup(frame->GetSafeHwnd(), 1);
    EXPECT_TRUE(Item(items, ID_VIEW_APPLOOK_WIN_2000)->flags & MF_CHECKED);
    EXPECT_FALSE(Item(items, ID_VIEW_APPLOOK_VS_2008)->flags & MF_CHECKED);

    Command(ID_VIEW_APPLOOK_OFF_2007_AQUA);
    EXPECT_EQ(Platform::GetVisualStyle(), Platform::VisualStyle::Modern);
    // Kept beside the options: one folder holds what the program keeps for its user.
    const std::string profile = app->GetProfilePath();
    // The stored value is the command id of the look. The default of 0 passed here would show up
    // as a mismatch if nothing had been written.
    EXPECT_EQ(CUserProfile(profile).GetInt("Settings", "ApplicationLook", 0), int(ID_VIEW_APPLOOK_OFF_2007_AQUA));
    EXPECT_EQ(fs::path(profile).parent_path(), fs::path(app->GetSettingsFilePath()).parent_path());
    EXPECT_EQ(fs::path(profile).filename(), "KuvoConfigurator.profile.ini");
    EXPECT_FALSE(fs::exists(work + "/config/KuvoConfigurator"));

    // The next start comes up with it.
    frame->DestroyWindow();
    // The whole application is taken down, window first, and a new one is made by Start, so the
    // look can come only from the profile on disk.
    app->ExitInstance();
    app.reset();
    Start();
    EXPECT_EQ(frame->GetApplicationLook(), UINT(ID_VIEW_APPLOOK_OFF_2007_AQUA));
}

TEST_F(MainFrame, ToolbarAndStatusBarCanBeHiddenAndShown) {
    Start();
    for (UINT id : {ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR}) {
        // The two bars have different types; the cast of the first to CWnd& gives the conditional
        // expression one common type.
        CWnd& bar = id == ID_VIEW_TOOLBAR ? static_cast<CWnd&>(frame->ToolBar()) : frame->StatusBar();
        // The popup is opened anew for each check, because the items are a copy that doesn't
        // follow later commands. The temporary list lives until the end of the statement, long
        // enough for the pointer Item returns.
        EXPECT_TRUE(Item(OpenMenuBarPopup(frame->GetSafeHwnd(), 1), id)->flags & MF_CHECKED);
        Command(id);
        EXPECT_FALSE(bar.IsWindowVisible());
        EXPECT_FALSE(Item(OpenMenuBarPopup(frame->GetSafeHwnd(), 1), id)->flags & MF_CHECKED);
        Command(id);
        EXPECT_TRUE(bar.IsWindowVisible());
    }
}

TEST_F(MainFrame, AcceleratorsReachTheirCommands) {
    const std::string project = WriteProject("KuvoProject.tvc");
    Start({project});
    ASSERT_NE(Project(), nullptr);
    Platform::Test::ShowAndActivate(frame->GetSafeHwnd());
    // Ctrl+S and Ctrl+Shift+O show their dialogs; both are cancelled.
    Platform::Test::PressKey(frame->GetSafeHwnd(), 'S', false, true);
    // The two flags are Shift and then Ctrl, so this is Ctrl+Shift+O and the key before it Ctrl+S.
    Platform::Test::PressKey(frame->GetSafeHwnd(), 'O', true, true);
    ASSERT_EQ(fileDialogs.requests.size(), 2u);
    EXPECT_FALSE(fileDialogs.requests[0].open);
    EXPECT_EQ(fileDialogs.requests[0].fileName, project) << "pre-filled with the project's file";
    EXPECT_EQ(fileDialogs.requests[0].title, Cp932("名前を付けて保存"));
    EXPECT_EQ(fileDialogs.requests[0].filter, "KuvoProject Files (*.tvc)|*.tvc||");
    EXPECT_EQ(fileDialogs.requests[0].defaultExt, "tvc");
    EXPECT_TRUE(fileDialogs.requests[1].open);
    EXPECT_EQ(fileDialogs.requests[1].title, Cp932("開く"));
    EXPECT_EQ(fileDialogs.requests[1].fileName, "");
    // Ctrl+F1: the help.
    Platform::Test::PressKey(frame->GetSafeHwnd(), VK_F1, false, true);
    EXPECT_EQ(desktop.requests.size(), 1u);
}

TEST_F(MainFrame, F6MovesTheFocusBetweenThePanes) {
    Start({WriteProject("KuvoProject.tvc")});
    Platform::Test::ShowAndActivate(frame->GetSafeHwnd());
    CWnd* tree = &frame->NavigationPanes()[0]->Tree();
    CWnd* log = &frame->OutputWnd().List();
    Platform::Test::Focus(log->GetSafeHwnd());
    std::vector<CWnd*> focused;
    // Only two stops take part, the tree of the pane in front and the log. From the log the keys
    // lead to tree, log, then backwards to tree, log; the panes tabbed behind the first are no
    // stops.
    for (bool backwards : {false, false, true, true}) {
        Platform::Test::PressKey(frame->GetSafeHwnd(), VK_F6, backwards);
        focused.push_back(CWnd::GetFocus());
    }
    EXPECT_EQ(focused, (std::vector<CWnd*>{tree, log, tree, log}));
}

TEST_F(MainFrame, TheHelpViewerStartsInTheRootsDocumentFolder) {
    Start();
    Command(ID_HELP_VIEW);
    ASSERT_EQ(desktop.requests.size(), 1u);
    // The documents lie beside the program's root folder, not in it, hence the parent path.
    const std::string root = fs::path(folder.root).parent_path().string();
    EXPECT_EQ(desktop.requests[0].kind, Platform::DesktopRequest::StartProgram);
    EXPECT_EQ(desktop.requests[0].path, root + "/Document/KuvoHelp");
    EXPECT_EQ(desktop.requests[0].folder, root + "/Document");
    EXPECT_TRUE(boxes.requests.empty());

    // The queued result makes the next program start fail, so the same command now ends in a
    // warning box.
    desktop.results.push_back(false);
    Command(ID_HELP_VIEW);
    ASSERT_EQ(boxes.requests.size(), 1u);
    EXPECT_EQ(boxes.requests[0].text, "Error : cannot open help");
    EXPECT_EQ(boxes.requests[0].type & MB_ICONMASK, MB_ICONWARNING);
    // Where the launcher looks for the guide: beside itself in a folder laid out as the build tree.
    EXPECT_NE(boxes.requests[0].detail.find(root + "/Document/UsersGuide.html"), std::string::npos)
        << boxes.requests[0].detail;
}

TEST_F(MainFrame, AProjectDroppedOnTheFrameIsOpenedAndItsFolderRemembered) {
    Start();
    const std::string project = WriteProject("dropped/KuvoProject.tvc");
    // Both files exist and are projects, so the number of files is the one reason to ignore the
    // drop.
    Platform::Test::DropFiles(frame->GetSafeHwnd(), {project, WriteProject("other.tvc")});
    EXPECT_EQ(Project(), nullptr) << "two files are ignored";
    Platform::Test::DropFiles(frame->GetSafeHwnd(), {project});
    ASSERT_NE(Project(), nullptr);
    EXPECT_EQ(Project()->projectFile, project);
    EXPECT_EQ(Option("SourceGen.General.OutputFolder"), work + "/dropped");
    // A file that is no project leaves the folder as it was.
    HostTest::WriteFile(work + "/broken/x.tvc", "no xml");
    Platform::Test::DropFiles(frame->GetSafeHwnd(), {work + "/broken/x.tvc"});
    // The folder is remembered only after a successful open: work/broken must not replace
    // work/dropped.
    EXPECT_EQ(Option("SourceGen.General.OutputFolder"), work + "/dropped");
    ASSERT_EQ(boxes.requests.size(), 1u);
    // The window names the file and the cause below the message.
    EXPECT_EQ(boxes.requests[0].text,
              Cp932("このプロジェクトファイルは壊れているため開くことはできません。\n\n") + work +
                  "/broken/x.tvc: " + app->Projects().GetOpenFailure());
}

// A project whose path code page 932 cannot hold is refused with the line
// the file dialogs give, and nothing is opened; a Japanese path opens.
TEST_F(MainFrame, ADroppedPathCodePage932CannotHoldIsRefused) {
    Start();
    // The log is emptied after the start, so the later check for NewProject sees just the calls
    // the drop caused.
    folder.ClearLog();
    // The bytes C3 A9 are UTF-8 for U+00E9, and the message below writes the character in that
    // form since code page 932 has none for it.
    const std::string accented = WriteProject("proj\xC3\xA9/KuvoProject.tvc"); // projé
    Platform::Test::DropFilesUtf8(frame->GetSafeHwnd(), {accented});
    ASSERT_EQ(boxes.requests.size(), 1u);
    EXPECT_EQ(
        boxes.requests[0].text,
        Cp932("パス " + work +
              "/proj<U+00E9>/KuvoProject.tvc にはコードページ 932 で表せない文字があるため使えません。"));
    EXPECT_EQ(boxes.requests[0].type & MB_ICONMASK, MB_ICONERROR);
    EXPECT_EQ(Project(), nullptr);
    EXPECT_TRUE(Calls("NewProject").empty());

    const std::string japanese = WriteProject("\xE8\xA8\xAD\xE5\xAE\x9A/KuvoProject.tvc"); // 設定
    // The box of the refused drop is removed first, so an empty list afterwards speaks for the
    // second drop alone.
    boxes.requests.clear();
    Platform::Test::DropFilesUtf8(frame->GetSafeHwnd(), {japanese});
    EXPECT_TRUE(boxes.requests.empty());
    ASSERT_NE(Project(), nullptr);
    // The path is dropped as UTF-8 but kept in code page 932, so the expected value is converted
    // before the comparison.
    EXPECT_EQ(Project()->projectFile, Cp932(japanese));
}

} // namespace
