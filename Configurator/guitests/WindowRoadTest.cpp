#include "WindowFixture.h"

#include "Common/Gui/TalSplashScreen.h"
#include "Common/PathUtils.h"

namespace {

// These texts are UTF-8, while the program's log and message boxes hold code page 932. Log text is
// therefore converted to UTF-8 by LogLines before comparing, and expected box texts go the other
// way through Cp932.
const std::string kStart = "------ ソース生成開始 ------";
const std::string kEnd = "------ ソース生成終了 ------";
const std::string kAbort = "コンフィグレーション内容にエラーがあるためソース生成を中断します";
const std::string kSaveQuestion = "設定変更があります。保存しますか？";

// Adds to the fixture what the window tests share: setting options, reading the log as lines, and
// telling whether the main window is gone after the frame object can no longer be asked.
class WindowRoad : public WindowFixture {
protected:
    // Writes straight into the option element of the running application, so a test must have
    // started the program first. An unknown path fails the test, but the assertion only leaves
    // this helper; the calling test goes on.
    void SetOption(const std::string& path, const std::string& value) {
        CConfigurationElement* option = CConfigurationManager::FindProperty(app->GetOptions(), path);
        ASSERT_NE(option, nullptr) << path;
        option->value = value;
    }

    // Splits the log at CR LF and converts each line to UTF-8. The separators are not kept, so
    // "a\r\n\r\nb" gives "a", "" and "b". An empty log gives one empty line, not an empty list,
    // and a log ending in CR LF gives an empty last line.
    std::vector<std::string> LogLines() const {
        std::vector<std::string> lines;
        const std::string log = Log();
        std::size_t begin = 0;
        // The comparison includes the end position, so that the empty piece after a final CR LF is
        // still added. At that point find returns npos and the loop ends.
        while (begin <= log.size()) {
            const std::size_t end = log.find("\r\n", begin);
            // On the last line end is npos, and end - begin is then a huge count, which substr
            // cuts down to the rest of the text.
            lines.push_back(babel::sjis_cp932_to_utf8(log.substr(begin, end - begin)));
            if (end == std::string::npos)
                break;
            // Steps over both characters of the separator.
            begin = end + 2;
        }
        return lines;
    }

    // Asks Windows about the saved handle instead of using the frame, which may already be
    // destroyed. With no handle saved yet this is true as well, so frameWindow has to be set after
    // the start and before the close.
    bool Closed() const { return !IsWindow(frameWindow); }

    // Writes a project file, starts the program with it on the command line and saves the window
    // handle for Closed. If the project does not open, the assertion returns before the handle is
    // stored and frameWindow stays null.
    void StartWithProject(const std::string& sections = DefaultSections()) {
        Start({WriteProject("project/KuvoProject.tvc", sections)});
        ASSERT_NE(Project(), nullptr);
        frameWindow = frame->GetSafeHwnd();
    }

    // Kept apart from the frame so that it can still be tested with IsWindow after the window has
    // been destroyed.
    HWND frameWindow = nullptr;
};

// Gives the answers a user would make in the new project wizard, with all middle plug-ins of
// profile 1 as add-ons. Profile 1 must exist, because the search result is used unchecked. The
// add-ons are pointers to the manager's own records, so the setup must not outlive them.
ProjectSetup StandardSetup(COSProfileManager& profiles) {
    ProjectSetup setup;
    setup.profile = 1;
    setup.vendor = "Morvane";
    setup.chipName = "RZA2M";
    setup.target = "-";
    for (CPluginBase* record : profiles.FindProfile(1)->second.middlePlugins)
        setup.addOns.push_back(record);
    return setup;
}

// Follows one project through its whole life in a single run. The request lists are not cleared on
// the way, so their sizes and indexes count from the start of the test: save is file dialog 0,
// open is 1 and the folder browser is 2.
TEST_F(WindowRoad, NewSaveCloseOpenGenerateWithTheBatchAndCloseCheck) {
    // The 3 and ID_MAIN given here come back in the batch output further down, where the command's
    // macros ask for the task count and a task's id.
    Start({}, "pages=\"2\"", "", "",
          "<Param key=\"CFG_TSK_COUNT\" int=\"3\"/><Param key=\"CFG_TSKID\" text=\"ID_MAIN\"/>"
          "<Param key=\"CFG_A\" int=\"1\"/>");
    frameWindow = frame->GetSafeHwnd();
    HostDialogs dialogs;
    // Replaces the wizard dialog by a function that fills in the setup and returns true, as if the
    // user had finished it.
    dialogs.newProjectWizard = [this](ProjectSetup& setup) {
        setup = StandardSetup(app->Profiles());
        return true;
    };
    app->SetHostDialogs(dialogs);

    // New project.
    Command(ID_FILE_NEW_PROJECT);
    ASSERT_NE(Project(), nullptr);
    EXPECT_EQ(frame->NavigationPanes().size(), 3u);
    EXPECT_TRUE(frame->OutputWnd().HasWindow());

    // Save: the dialog offers the default name.
    const std::string path = work + "/project/KuvoProject.tvc";
    fs::create_directories(work + "/project");
    fileDialogs.results.push_back(Chosen(path));
    Command(ID_FILE_SAVE_PROJECT);
    ASSERT_EQ(fileDialogs.requests.size(), 1u);
    EXPECT_EQ(fileDialogs.requests[0].fileName, "KuvoProject.tvc");
    EXPECT_TRUE(fs::exists(path));
    EXPECT_TRUE(fs::exists(work + "/project/KuvoProject.xml"));
    EXPECT_EQ(Project()->projectFile, path);
    // Kept to compare with the file after the save on exit.
    const std::string saved = HostTest::ReadFile(path);

    // Close, then open from the menu: its folder is remembered.
    Command(ID_FILE_CLOSE_PROJECT);
    EXPECT_EQ(Project(), nullptr);
    fileDialogs.results.push_back(Chosen(path));
    Command(ID_FILE_OPEN_PROJECT);
    ASSERT_NE(Project(), nullptr);
    EXPECT_EQ(Project()->projectFile, path);
    EXPECT_EQ(Option("SourceGen.General.OutputFolder"), work + "/project");

    // F7 with the batch: the folder browser starts at the remembered folder.
    Project()->properties.runModule = true;
    // The relative file name shows where the command runs: batch.txt is expected in the chosen
    // output folder.
    Project()->properties.runCommand = "echo $OutputDir $tsk.count $tsk[ID_MAIN].taskid > batch.txt";
    const std::string out = HostTest::FreshFolder(work + "/out");
    fileDialogs.results.push_back(Chosen(out));
    Platform::Test::ShowAndActivate(frame->GetSafeHwnd());
    // Generation is started by the key here and by its menu command in the other tests, so the key
    // binding is covered too.
    Platform::Test::PressKey(frame->GetSafeHwnd(), VK_F7);
    ASSERT_EQ(fileDialogs.requests.size(), 3u);
    const Platform::FileDialogRequest& browser = fileDialogs.requests[2];
    EXPECT_TRUE(browser.folder);
    EXPECT_EQ(browser.fileName, work + "/project");
    EXPECT_EQ(browser.title, "Generate source to the folder:");
    for (const char* file : {"TinyKernel.txt", "TinyCpu.txt", "TinyMiddle.txt"})
        EXPECT_TRUE(fs::exists(out + "/" + file)) << file;
    EXPECT_EQ(HostTest::ReadFile(out + "/batch.txt"), out + " 3 ID_MAIN\n");
    // The log shows the command with its macros already replaced. $OutputDir gives the folder just
    // chosen because that folder has by then become the remembered one.
    const std::string command = "echo " + out + " 3 ID_MAIN > batch.txt";
    EXPECT_EQ(LogLines(),
              (std::vector<std::string>{
                  "TinyKernel: valid", "TinyCpu: valid", "TCP/IP: valid", kStart, "",
                  "Generated " + out + "/TinyKernel.txt", "Generated " + out + "/TinyCpu.txt",
                  "Generated " + out + "/TinyMiddle.txt", "", kEnd, "", "------ バッチ処理開始 ------", "",
                  command + " : 処理結果=0", "", "------ バッチ処理終了 ------"}));
    EXPECT_EQ(Option("SourceGen.General.OutputFolder"), out);
    EXPECT_TRUE(desktop.requests.empty()) << "the folder is opened only when the options say so";

    // A changed project, closed with Exit: saved on Yes into the chosen file.
    ASSERT_TRUE(SetPluginParam(1, "CFG_A", 2));
    boxes.answers.push_back(IDYES);
    fileDialogs.results.push_back(Chosen(path));
    Command(ID_APP_EXIT);
    // One box in the whole run: closing the project right after saving it, further up, asked
    // nothing.
    ASSERT_EQ(boxes.requests.size(), 1u);
    EXPECT_EQ(boxes.requests[0].text, Cp932(kSaveQuestion));
    EXPECT_TRUE(Closed());
    // The file must differ from the first save, and the search pins the change to the parameter:
    // CFG_A was 1 and is now stored as 2.
    const std::string after = HostTest::ReadFile(path);
    EXPECT_NE(after, saved);
    EXPECT_NE(after.find("key=\"CFG_A\" int=\"2\""), std::string::npos) << after;
}

// Each case starts a fresh program, makes one kind of change and sends WM_CLOSE. The number of
// queued answers is also the number of questions expected, so an empty list means that the window
// must close without asking.
TEST_F(WindowRoad, TheCloseCheckAsksOnlyWhenTheProjectChanged) {
    enum Change { None, Setting, NewProject };
    struct Case {
        const char* name;
        Change change;
        std::vector<int> answers;
        bool chooseFile;
        bool staysOpen;
        bool fileSaved;
    };
    // IDYES appears twice and differs only in the file dialog. With a file chosen the project is
    // saved and the window closes; with the dialog cancelled nothing is written and the window
    // stays. A new project that was never saved is dropped without a question.
    const Case cases[] = {
        {"unchanged", None, {}, false, false, false},
        {"cancelled", Setting, {IDCANCEL}, false, true, false},
        {"not saved", Setting, {IDNO}, false, false, false},
        {"saved", Setting, {IDYES}, true, false, true},
        {"save dialog cancelled: the changes stay", Setting, {IDYES}, false, true, false},
        {"never saved", NewProject, {}, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes what an earlier round left there, so that each case starts from the same state.
        fs::remove_all(folder.Path("Standard"));
        Start({WriteProject("project/KuvoProject.tvc",
                            "  <TinyKernel><Param key=\"CFG_A\" int=\"1\"/></TinyKernel>\n  <TinyCpu/>\n"
                            "  <TinyMiddle/>\n")});
        frameWindow = frame->GetSafeHwnd();
        const std::string path = Project()->projectFile;
        // The file as the program writes it.
        ASSERT_TRUE(app->SaveProjectAs(path));
        // Read after the rewrite, so that a later difference can only come from the save on close.
        const std::string before = HostTest::ReadFile(path);
        // Only questions from here on are counted. In the new project case this includes the one
        // that replacing the open project could bring up, and none is expected there.
        boxes.requests.clear();
        if (c.change == Setting) {
            ASSERT_TRUE(SetPluginParam(1, "CFG_A", 5));
        }
        if (c.change == NewProject) {
            HostDialogs dialogs;
            dialogs.newProjectWizard = [this](ProjectSetup& setup) {
                setup = StandardSetup(app->Profiles());
                return true;
            };
            app->SetHostDialogs(dialogs);
            Command(ID_FILE_NEW_PROJECT);
        }
        boxes.answers.assign(c.answers.begin(), c.answers.end());
        if (c.chooseFile)
            fileDialogs.results.push_back(Chosen(path));
        // Goes through the same check as a user closing the window. SendMessage returns when the
        // message has been handled, so the results can be read at once.
        frame->SendMessage(WM_CLOSE);
        EXPECT_EQ(boxes.requests.size(), c.answers.size());
        EXPECT_EQ(Closed(), !c.staysOpen);
        if (c.staysOpen) {
            ASSERT_NE(Project(), nullptr);
            EXPECT_EQ(Project()->projectFile, path);
        }
        // Compares contents, so a save that wrote the same bytes would not count as one.
        EXPECT_EQ(HostTest::ReadFile(path) != before, c.fileSaved);
        // No temporary file is left behind.
        for (const auto& entry : fs::directory_iterator(work + "/tmp"))
            ADD_FAILURE() << entry.path();
        // A case that stays open still holds its changes. Destroying the window directly skips the
        // question that another WM_CLOSE would ask.
        if (!Closed())
            frame->DestroyWindow();
        app->ExitInstance();
        app.reset();
        // A chosen file that was not used would otherwise answer a dialog of the next case.
        fileDialogs.results.clear();
    }
}

// Validation runs plug-in by plug-in and ends at the first failure: TinyKernel passes, TinyCpu
// fails and TinyMiddle is not reported at all. The earlier line is missing from the expected log,
// so the log must be emptied when generation starts.
TEST_F(WindowRoad, GenerationStopsAtAFailedValidation) {
    StartWithProject("  <TinyKernel validate=\"true\"/>\n  <TinyCpu validate=\"false\"/>\n  <TinyMiddle/>\n");
    app->OutputLine("old line");
    Command(ID_GENERATE_SOURCE);
    EXPECT_TRUE(fileDialogs.requests.empty()) << "no folder is asked for";
    EXPECT_EQ(LogLines(),
              (std::vector<std::string>{"TinyKernel: valid", "TinyCpu: invalid settings", "", kAbort}));
}

// Validation comes before the folder browser, so its three lines are in the log even though the
// user cancels. The list is compared in full, so any line from generation or from the batch would
// fail the test.
TEST_F(WindowRoad, ACancelledFolderBrowserGeneratesNothing) {
    StartWithProject();
    Project()->properties.runModule = true;
    Project()->properties.runCommand = "touch ran";
    Command(ID_GENERATE_SOURCE);
    ASSERT_EQ(fileDialogs.requests.size(), 1u);
    EXPECT_EQ(LogLines(), (std::vector<std::string>{"TinyKernel: valid", "TinyCpu: valid", "TCP/IP: valid"}));
    EXPECT_TRUE(Calls("GenerateSource").empty());
}

// The folder browser starts at the remembered folder; with none, beside the
// project, and for a project without a file yet in the user's documents
// folder, never in the program's own folder.
TEST_F(WindowRoad, TheFolderBrowserStartsAtTheRememberedFolderElseBesideTheProject) {
    StartWithProject();
    HostDialogs dialogs;
    dialogs.newProjectWizard = [this](ProjectSetup& setup) {
        setup = StandardSetup(app->Profiles());
        return true;
    };
    app->SetHostDialogs(dialogs);
    const struct {
        const char* remembered;
        bool newProject;
        std::string start;
    } cases[] = {
        {"/earlier", false, work + "/earlier"},
        {"", false, work + "/project"},
        {"", true, GetMyDocumentsPath()},
        {"/earlier", true, work + "/earlier"},
    };
    for (const auto& c : cases) {
        if (c.newProject) {
            boxes.answers.push_back(IDNO); // the written file is not as the program writes it
            Command(ID_FILE_NEW_PROJECT);
            // The question comes only for the first new project, which replaces the hand-written
            // file. The second replaces a project that was never saved and asks nothing, so its
            // unused answer is dropped here.
            boxes.answers.clear();
            ASSERT_NE(Project(), nullptr);
            ASSERT_EQ(GetDirectoryName(Project()->projectFile), "") << "a new project: only a name";
        }
        // Opening the project has already remembered its folder, so the empty value must be set
        // explicitly to reach the fallback.
        SetOption("SourceGen.General.OutputFolder", *c.remembered ? work + c.remembered : "");
        fileDialogs.requests.clear();
        Command(ID_GENERATE_SOURCE); // cancelled
        ASSERT_EQ(fileDialogs.requests.size(), 1u) << c.start;
        EXPECT_TRUE(fileDialogs.requests[0].folder);
        EXPECT_EQ(fileDialogs.requests[0].fileName, c.start);
    }
    EXPECT_FALSE(GetMyDocumentsPath().empty());
}

// The remembered and the chosen folder are different on purpose, so that each check shows which of
// the two was used.
TEST_F(WindowRoad, TheOptionsDecideWhetherTheFolderIsRememberedAndOpened) {
    StartWithProject("  <TinyKernel/>\n  <TinyCpu/>\n  <TinyMiddle/>\n");
    // Options can be set only now, since they belong to the application that the start has
    // created.
    SetOption("SourceGen.General.SaveOutputFolder", "false");
    SetOption("SourceGen.General.OpenOutputFolder", "true");
    SetOption("SourceGen.General.OutputFolder", work + "/earlier");
    Project()->properties.outputResource = true;
    Project()->properties.runModule = true;
    Project()->properties.runCommand = "echo $OutputDir > dir.txt";
    const std::string out = HostTest::FreshFolder(work + "/out");
    fileDialogs.results.push_back(Chosen(out));
    Command(ID_GENERATE_SOURCE);
    EXPECT_EQ(Option("SourceGen.General.OutputFolder"), work + "/earlier");
    // The macro gives the remembered folder, not the one just chosen.
    EXPECT_EQ(HostTest::ReadFile(out + "/dir.txt"), work + "/earlier\n");
    ASSERT_EQ(desktop.requests.size(), 1u);
    EXPECT_EQ(desktop.requests[0].kind, Platform::DesktopRequest::OpenFolder);
    EXPECT_EQ(desktop.requests[0].path, out);
    // One call for each of the three plug-ins in the project.
    EXPECT_EQ(Calls("OutputResource").size(), 3u);
}

// A project opens whether it is named alone, after -f, after -nologo or by a relative path, and
// the remembered folder comes out as the same absolute path each time. An output folder given with
// -o alone opens nothing.
TEST_F(WindowRoad, TheCommandLineNamesTheProjectToOpen) {
    const std::string project = WriteProject("named/KuvoProject.tvc");
    const std::string out = HostTest::FreshFolder(work + "/out");
    struct Case {
        std::vector<std::string> arguments;
        bool opened;
        std::string remembered;
    };
    const Case cases[] = {
        {{project}, true, work + "/named"},
        {{"-f", project}, true, work + "/named"},
        {{"-nologo", project}, true, work + "/named"},
        {{fs::relative(project).string()}, true, work + "/named"},
        {{"-o", out}, false, ""},
        {{}, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.arguments));
        // The remembered folder would carry over from the previous case through this file, and the
        // cases that expect an empty one would fail. Removing a file that does not exist is no
        // error.
        fs::remove(folder.Path("KuvoConfigurator.settings"));
        Start(c.arguments);
        EXPECT_EQ(Project() != nullptr, c.opened);
        EXPECT_TRUE(frame->IsWindowVisible());
        EXPECT_EQ(Option("SourceGen.General.OutputFolder"), c.remembered);
        EXPECT_TRUE(boxes.requests.empty());
        EXPECT_TRUE(Calls("GenerateSource").empty()) << "only -f with -o generates, without a window";
        frame->DestroyWindow();
        app->ExitInstance();
        app.reset();
    }
    // A file that cannot be opened: its message, and the window without a project.
    HostTest::WriteFile(work + "/broken.tvc", "<KuvoProject/>");
    Start({"-f", work + "/broken.tvc"});
    EXPECT_EQ(Project(), nullptr);
    EXPECT_TRUE(frame->IsWindowVisible());
    ASSERT_EQ(boxes.requests.size(), 1u);
    EXPECT_EQ(boxes.requests[0].text,
              Cp932("このプロジェクトファイルは壊れているため開くことはできません。\n\n") + work +
                  "/broken.tvc: " + Cp932("最初の要素に版数 (fileversion) がありません"));
}

// Uses the program's own dialogs, as no host dialogs are set here. The driver hands each dialog
// that opens to the next handler, so the handlers must stand in the order of the commands below.
TEST_F(WindowRoad, TheCommandsShowTheHostsDialogs) {
    StartWithProject();
    Platform::CModalDialogDriver driver;
    bool confirmed = false;
    // The properties are confirmed; every other dialog is cancelled.
    driver.handlers.push_back([](HWND) {});
    driver.handlers.push_back([](HWND) {});
    // This handler is the third because the properties are the third command. It presses OK in the
    // sheet and records that it ran.
    driver.handlers.push_back([&confirmed](HWND sheet) {
        confirmed = true;
        ::SendMessage(sheet, WM_COMMAND, IDOK, 0);
    });
    driver.handlers.push_back([](HWND) {});
    Command(ID_APP_ABOUT);
    Command(ID_TOOLS_OPTIONS);
    Command(ID_PROJECT_PROPERTIES);
    Command(ID_FILE_NEW_PROJECT);
    std::vector<std::string> captions;
    for (const Platform::ModalDialogInfo& info : driver.opened)
        captions.push_back(babel::sjis_cp932_to_utf8(info.caption));
    EXPECT_EQ(captions, (std::vector<std::string>{"KuvoConfiguratorのバージョン情報", "オプション",
                                                  "プロジェクトのプロパティページ", "新規プロジェクト"}));
    EXPECT_TRUE(confirmed);
    ASSERT_NE(Project(), nullptr) << "a cancelled wizard keeps the project";
    EXPECT_EQ(Project()->projectFile, work + "/project/KuvoProject.tvc");
}

// Opens the same old file twice. With No the wizard is not started and no project is opened; with
// Yes it runs once, the project keeps the old file's path and each of the three plug-ins migrates
// its part.
TEST_F(WindowRoad, AnOldProjectIsMigratedThroughTheWizardWhenTheUserAgrees) {
    Start();
    HostDialogs dialogs;
    int wizards = 0;
    dialogs.newProjectWizard = [this, &wizards](ProjectSetup& setup) {
        ++wizards;
        setup = StandardSetup(app->Profiles());
        return true;
    };
    app->SetHostDialogs(dialogs);
    const std::string old = work + "/old/KuvoProject.tvc";
    HostTest::WriteFile(old, "<?xml version=\"1.0\"?>\n<KuvoProject version=\"2.1.0\"/>\n");

    boxes.answers = {IDNO};
    app->OpenProjectFrom(old);
    EXPECT_EQ(Project(), nullptr);
    EXPECT_EQ(wizards, 0);
    ASSERT_EQ(boxes.requests.size(), 1u);
    // The type also carries bits for the icon and other settings; the mask leaves only the set of
    // buttons.
    EXPECT_EQ(boxes.requests[0].type & MB_TYPEMASK, MB_YESNO);

    // Assigning replaces the list, so nothing is left over from the first attempt. IDOK is there
    // for a box that follows the question.
    boxes.answers = {IDYES, IDOK};
    app->OpenProjectFrom(old);
    ASSERT_NE(Project(), nullptr);
    EXPECT_EQ(wizards, 1);
    EXPECT_EQ(Project()->projectFile, old);
    EXPECT_EQ(Calls("MigrateProject").size(), 3u);
    EXPECT_EQ(frame->NavigationPanes().size(), 3u);
    EXPECT_EQ(Option("SourceGen.General.OutputFolder"), work + "/old");
}

// Distinguishes a picture that was never created from one that was created but not shown. Only -f
// leaves it out completely; a project named without the switch still shows it, and -nologo creates
// it without showing it.
TEST_F(WindowRoad, TheStartUpPictureShowsUnlessAProjectIsNamedOrNoLogoAsked) {
    const std::string project = WriteProject("named/KuvoProject.tvc");
    struct Case {
        std::vector<std::string> arguments;
        bool made;
        bool shown;
    };
    const Case cases[] = {
        {{}, true, true},
        {{project}, true, true},
        {{"-nologo"}, true, false},
        {{"-f", project}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.arguments));
        Start(c.arguments);
        EXPECT_EQ(app->GetSplash() != nullptr, c.made);
        // The first half guards the -f case, where there is no splash object to ask.
        EXPECT_EQ(app->GetSplash() && app->GetSplash()->IsShown(), c.shown);
        if (c.shown) {
            CTalSplashWnd* splash = app->GetSplash()->GetSplashWnd();
            EXPECT_EQ(splash->GetPictureSize().cx, 600);
            EXPECT_EQ(splash->GetPictureSize().cy, 360);
            // Its time over, the frame being there: it closes.
            splash->SendMessage(WM_TIMER, 1, 0);
            EXPECT_FALSE(app->GetSplash()->IsShown());
        }
        frame->DestroyWindow();
        app->ExitInstance();
        app.reset();
    }
}

// A path the user picks in a dialog that code page 932 cannot hold is
// refused with one line naming it: nothing is opened, saved or generated in
// a '?' folder.
TEST_F(WindowRoad, AChosenPathCodePage932CannotHoldIsRefused) {
    StartWithProject();
    // The two bytes are the UTF-8 form of U+00E9, which the expected message writes as <U+00E9>
    // because code page 932 has no such character.
    const std::string unusable = work + "/out\xC3\xA9"; // "outé"
    const std::string line =
        Cp932("パス " + work + "/out<U+00E9> にはコードページ 932 で表せない文字があるため使えません。");
    Platform::FileDialogResult refused;
    refused.unusablePath = unusable;
    const std::string before = HostTest::ReadFile(Project()->projectFile);
    for (UINT command : {ID_FILE_SAVE_PROJECT, ID_GENERATE_SOURCE, ID_FILE_OPEN_PROJECT}) {
        boxes.requests.clear();
        // Calls reads what was logged since this point, so plug-in calls made by the start or by
        // an earlier command are not counted.
        folder.ClearLog();
        fileDialogs.results.push_back(refused);
        Command(command);
        ASSERT_EQ(boxes.requests.size(), 1u) << command;
        EXPECT_EQ(boxes.requests[0].text, line) << command;
        EXPECT_EQ(boxes.requests[0].type & MB_ICONMASK, MB_ICONERROR);
        EXPECT_TRUE(Calls("SaveProject").empty()) << command;
        EXPECT_TRUE(Calls("GenerateSource").empty()) << command;
        ASSERT_NE(Project(), nullptr) << "the open project stays";
    }
    EXPECT_EQ(HostTest::ReadFile(Project()->projectFile), before);
    // A '?' is what a lossy conversion would put in place of the character, so such a folder would
    // show that the path had been converted and used after all.
    EXPECT_FALSE(fs::exists(work + "/out?"));
    EXPECT_EQ(Option("SourceGen.General.OutputFolder"), work + "/project");
}

// The command line's faults end the program before a window is made: one
// line naming the switch or the path, status 4.
TEST_F(WindowRoad, ACommandLineThatCannotBeUsedMakesNoWindow) {
    folder.WriteStandardProfile();
    const struct {
        std::vector<std::string> arguments;
        std::string line;
    } cases[] = {
        {{"-o"}, "スイッチ -o に値がありません。"},
        {{"-f"}, "スイッチ -f に値がありません。"},
        {{"-f", "-nologo"}, "スイッチ -f に値がありません。"},
        {{work + "/p\xC3\xA9.tvc"},
         "パス " + work + "/p<U+00E9>.tvc にはコードページ 932 で表せない文字があるため使えません。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.arguments));
        boxes.requests.clear();
        EXPECT_FALSE(InitWith(c.arguments));
        EXPECT_EQ(app->GetWindowFrame(), nullptr);
        ASSERT_EQ(boxes.requests.size(), 1u);
        EXPECT_EQ(boxes.requests[0].text, Cp932(c.line));
        EXPECT_EQ(app->ExitInstance(), int(kExitStartFailed));
        app.reset();
    }
}

// The manifest is written after the compiler folder has been removed, so the installation matches
// it and the start gets as far as reading the compiler definitions. Their absence is then a failed
// start, not a damaged installation.
TEST_F(WindowRoad, WithoutCompilerDefinitionsNoWindowIsMade) {
    fs::remove_all(folder.Path("Compiler"));
    folder.WriteStandardProfile();
    std::string error;
    ASSERT_TRUE(WriteInstallationManifest(folder.root, error)) << error;
    app = std::make_unique<CConfiguratorApp>(folder.root);
    args = {"Configurator"};
    // Holds pointers into the strings of args, so args must be filled first and left alone while
    // the application uses them. The closing null follows the usual form of argv and is not
    // counted in m_argc.
    argv = {args[0].data(), nullptr};
    app->m_argc = 1;
    app->m_argv = argv.data();
    EXPECT_FALSE(app->InitInstance());
    EXPECT_EQ(app->GetWindowFrame(), nullptr);
    ASSERT_EQ(boxes.requests.size(), 1u);
    EXPECT_EQ(boxes.requests[0].text, Cp932("コンパイラ定義情報の取得に失敗しました。"));
    EXPECT_EQ(app->ExitInstance(), int(kExitStartFailed));
    app.reset();
}

// A damaged installation in window mode: a message box names the file, and
// the program ends before any window or project, as a failed installation.
TEST_F(WindowRoad, ADamagedInstallationIsNamedInAMessageBoxAndNoWindowIsMade) {
    folder.WriteStandardProfile();
    std::string error;
    ASSERT_TRUE(WriteInstallationManifest(folder.root, error)) << error;
    const std::string compilers = folder.Path("Compiler/gcc.compiler");
    // Removed after the manifest was written, so the manifest still lists a file that is no longer
    // there.
    fs::remove(compilers);
    const std::string project = WriteProject("KuvoProject.tvc");
    app = std::make_unique<CConfiguratorApp>(folder.root);
    args = {"Configurator", project};
    argv = {args[0].data(), args[1].data(), nullptr};
    app->m_argc = 2;
    app->m_argv = argv.data();
    EXPECT_FALSE(app->InitInstance());
    EXPECT_EQ(app->GetWindowFrame(), nullptr);
    EXPECT_EQ(Project(), nullptr);
    ASSERT_EQ(boxes.requests.size(), 1u);
    EXPECT_EQ(boxes.requests[0].text, Cp932("インストールしたファイル " + compilers +
                                            " がありません。インストールし直してください。"));
    // This is the plug-ins' call log in the test folder, not the program's output that this
    // class's own LogLines reads.
    EXPECT_TRUE(folder.LogLines().empty()) << "no plug-in was started";
    // The status differs from the other failed starts above, which end with kExitStartFailed.
    EXPECT_EQ(app->ExitInstance(), int(kExitGenerationFailed));
    app.reset();
}

} // namespace
