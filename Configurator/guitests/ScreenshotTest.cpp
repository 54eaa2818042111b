// Pictures of the frame as a person sees it, rendered offscreen into
// ConfiguratorGuiTests.work/Screenshots/. Every text shown must be drawable
// with the fonts at hand.

#include "WindowFixture.h"

#include "Configurator/HostStrings.h"
#include "Configurator/ToolsOptions.h"
#include "Platform/Progress.h"

#include <cstdlib>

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

// ---- the windows a person meets first, in both languages

namespace {

constexpr int kClockPage = 1;
constexpr int kExtal2 = 9019;
constexpr int kRatio1 = 9024;
constexpr int kLanguageList = 1016;

class Pictured : public InstalledPluginsFixture, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        InstalledPluginsFixture::SetUp();
        if (GetParam())
            UseEnglish();
        language = GetParam() ? "English" : "Japanese";
    }
    std::string Shot(const std::string& name) const {
        return std::string(KUVO_TEST_WORK_DIR) + "/Screenshots/" + name + language + ".png";
    }
    static void Check(const Platform::Test::RenderReport& report, const std::string& path) {
        EXPECT_TRUE(report.written) << path;
        EXPECT_GT(report.colours, 1) << path << " is blank";
        EXPECT_TRUE(report.missingGlyphs.empty()) << path << testing::PrintToString(report.missingGlyphs);
    }
    std::string language;
};

// The close question as the frame asks it: captioned with the program's
// name, its buttons in the UI language.
TEST_P(Pictured, TheSaveQuestion) {
    ASSERT_NO_FATAL_FAILURE(StartWithSample());
    const Platform::MessageBoxHandler recorder = Platform::SetMessageBoxHandler(Platform::WindowMessageBox);
    const std::string path = Shot("SaveQuestion");
    int answer = 0;
    Check(Platform::Test::RenderToolkitDialogToPng(
              [&] {
                  answer = Platform::ShowMessage(LoadHostString(IDS_SAVE_CHANGES),
                                                 MB_ICONINFORMATION | MB_YESNOCANCEL);
              },
              path),
          path);
    Platform::SetMessageBoxHandler(recorder);
    EXPECT_EQ(answer, IDCANCEL) << "closed as Escape closes it";
}

// The boxes of the first hour that say why and go on: the help that did not
// open (its reason and where the guide lies below it), the options that
// cannot be kept. Whole on the screen, no line cut.
TEST_P(Pictured, TheHelpBoxAndTheOptionsNotice) {
    ASSERT_NO_FATAL_FAILURE(StartWithSample());
    // Over the smallest frame of the pictures (the default one is wider than the screen).
    frame->MoveWindow(0, 0, 800, 560);
    const std::string guide = app->FolderMacros().Folders().guide;
    const std::string reason = "exit status 1: KuvoHelp: xdg-open could not open " + guide +
                               " (status 3: xdg-open: no method available for opening '" + guide + "')";
    const Platform::DesktopHandler recorder =
        Platform::SetDesktopHandler([&](const Platform::DesktopRequest& r) {
            r.onFailure(reason);
            return true;
        });
    const Platform::MessageBoxHandler boxRecorder =
        Platform::SetMessageBoxHandler(Platform::WindowMessageBox);
    OptionsNotice notice;
    notice.path = "/home/user/.config/kuvo-configurator/KuvoConfigurator.settings";
    notice.reason = "Permission denied";
    notice.unwritten = true;
    const struct {
        const char* name;
        std::function<void()> open;
        std::string text;
    } boxes[] = {
        {"HelpNotOpened", [&] { Command(ID_HELP_VIEW); }, "Error : cannot open help"},
        {"OptionsNotKept", [&] { Platform::ShowMessage(notice.Text(), MB_ICONINFORMATION); },
         babel::sjis_cp932_to_utf8(notice.Text())},
    };
    for (const auto& b : boxes) {
        const std::string path = Shot(b.name);
        const Platform::Test::MessageBoxLook box = Platform::Test::RenderMessageBoxToPng(b.open, path);
        ASSERT_TRUE(box.shown) << b.name;
        Check(box.picture, path);
        EXPECT_TRUE(box.onScreen) << b.name;
        EXPECT_LE(box.widestRun, box.textWidth) << b.name << ": a line is cut";
        EXPECT_EQ(box.text, b.text);
    }
    Platform::SetMessageBoxHandler(boxRecorder);
    Platform::SetDesktopHandler(recorder);
}

// The save dialog of the project commands: the toolkit's, in the UI language.
TEST_P(Pictured, TheFileDialog) {
    ASSERT_NO_FATAL_FAILURE(StartWithSample());
    Platform::FileDialogRequest request;
    request.open = false;
    request.title = AfxLoadString(AFX_IDS_SAVEFILE);
    request.defaultExt = "tvc";
    request.fileName = sample;
    request.filter = "KuvoProject Files (*.tvc)|*.tvc||";
    request.flags = OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;
    request.owner = frame->GetSafeHwnd();
    const std::string path = Shot("FileDialog");
    Check(Platform::Test::RenderToolkitDialogToPng([&] { Platform::WindowFileDialog(request); }, path), path);
}

// The options' language page with its list open: both languages offered.
TEST_P(Pictured, TheOptionsLanguageList) {
    ASSERT_NO_FATAL_FAILURE(Start());
    Platform::CModalDialogDriver driver;
    std::vector<std::string> offered;
    driver.handlers.push_back([&](HWND sheet) {
        Render("Options" + language, sheet);
        auto* list = dynamic_cast<CComboBox*>(
            dynamic_cast<CToolsOptions*>(CWnd::FromHandle(sheet))->m_i18n.GetDlgItem(kLanguageList));
        ASSERT_NE(list, nullptr);
        for (int i = 0; i < list->GetCount(); ++i)
            offered.push_back(babel::sjis_cp932_to_utf8(list->GetLBText(i)));
        const std::string path = Shot("OptionsLanguageList");
        Check(Platform::Test::RenderComboListToPng(list->GetSafeHwnd(), path), path);
    });
    RunOptionsDialog(app->GetOptions(), app->GetSettingsFilePath(), frame, KUVO_BIN_DIR "/Configurator");
    // Each in its own language, so that the way back is readable.
    EXPECT_EQ(offered, (std::vector<std::string>{"English", "日本語"}));
}

// The frame's modal windows open centred on it, their buttons in the UI
// language, and fit the smallest frame of the pictures.
TEST_P(Pictured, TheWizardThePropertiesAndTheOptionsOverTheFrame) {
    ASSERT_NO_FATAL_FAILURE(StartWithSample());
    const bool english = GetParam();
    struct Case {
        UINT command;
        const char* name;
        std::vector<std::pair<int, std::string>> buttons;
    };
    const Case cases[] = {
        {ID_FILE_NEW_PROJECT, "NewProjectWizard",
         english ? std::vector<std::pair<int, std::string>>{{ID_WIZBACK, "< &Back"},
                                                            {ID_WIZNEXT, "&Next >"},
                                                            {IDCANCEL, "Cancel"}}
                 : std::vector<std::pair<int, std::string>>{{ID_WIZBACK, "< 戻る(&B)"},
                                                            {ID_WIZNEXT, "次へ(&N) >"},
                                                            {IDCANCEL, "キャンセル"}}},
        {ID_PROJECT_PROPERTIES,
         "ProjectProperties",
         {{IDOK, "OK"}, {IDCANCEL, english ? "Cancel" : "キャンセル"}}},
        {ID_TOOLS_OPTIONS, "Options", {{IDOK, "OK"}, {IDCANCEL, english ? "Cancel" : "キャンセル"}}},
    };
    for (const CRect frameRect : {CRect(0, 0, 1280, 800), CRect(0, 0, 800, 560)}) {
        frame->MoveWindow(frameRect.left, frameRect.top, frameRect.Width(), frameRect.Height());
        CRect outer;
        frame->GetWindowRect(&outer);
        const CPoint centre((outer.left + outer.right) / 2, (outer.top + outer.bottom) / 2);
        const bool small = frameRect.Width() == 800;
        for (const Case& c : cases) {
            Platform::CModalDialogDriver driver;
            driver.handlers.push_back([&](HWND window) {
                CRect r;
                CWnd::FromHandle(window)->GetWindowRect(&r);
                if (small) {
                    EXPECT_LE(std::abs((r.left + r.right) / 2 - centre.x), 2) << c.name;
                    EXPECT_LE(std::abs((r.top + r.bottom) / 2 - centre.y), 2) << c.name;
                }
                // A frame wider than the screen: as near its centre as the screen lets it be
                // (the window's frame is 2 pixels here).
                EXPECT_TRUE(r.left >= 0 && r.right <= GetSystemMetrics(SM_CXSCREEN) + 2)
                    << c.name << " " << r.left << "," << r.right;
                EXPECT_LE(r.Width(), 800) << c.name;
                EXPECT_LE(r.Height(), 560) << c.name;
                for (const auto& [id, text] : c.buttons)
                    EXPECT_EQ(
                        babel::sjis_cp932_to_utf8(CWnd::FromHandle(GetDlgItem(window, id))->GetWindowText()),
                        text)
                        << c.name;
                Render(c.name + language + (small ? "800x560" : ""), window);
            });
            Command(c.command);
            ASSERT_EQ(driver.opened.size(), 1u) << c.name;
        }
    }
}

// Opening what is no project file says which file and why, in the UI
// language, below the message.
TEST_P(Pictured, TheOpenErrorNamesTheFileAndTheCause) {
    ASSERT_NO_FATAL_FAILURE(Start());
    const std::string missing = work + "/gone/KuvoProject.tvc";
    fs::create_directories(work + "/folder.tvc");
    for (const auto& [file, picture] :
         {std::pair(missing, "OpenErrorMissing"), std::pair(work + "/folder.tvc", "OpenErrorFolder")}) {
        boxes.requests.clear();
        app->OpenProjectFrom(file);
        ASSERT_EQ(boxes.requests.size(), 1u);
        const std::string text = babel::sjis_cp932_to_utf8(boxes.requests[0].text);
        const std::string cause = babel::sjis_cp932_to_utf8(app->Projects().GetOpenFailure());
        EXPECT_NE(text.find("\n\n" + file + ": " + cause), std::string::npos) << text;
        EXPECT_EQ(
            cause.find_first_of("ぁあいうえおかがきくけこさしすせそたちつてとなにのはまもらりるれをん") ==
                std::string::npos,
            GetParam())
            << cause;
        const Platform::MessageBoxHandler recorder =
            Platform::SetMessageBoxHandler(Platform::WindowMessageBox);
        const std::string path = Shot(picture);
        const std::string& opened = file; // a lambda takes no structured binding before C++20
        Check(Platform::Test::RenderToolkitDialogToPng([&] { app->OpenProjectFrom(opened); }, path), path);
        Platform::SetMessageBoxHandler(recorder);
    }
}

// The progress window while the sample opens: over the frame, the file,
// then each plug-in's part.
TEST_P(Pictured, TheProgressWindowWhileAProjectOpens) {
    ASSERT_NO_FATAL_FAILURE(Start());
    std::vector<std::string> texts;
    bool pictured = false;
    const Platform::ProgressHandler previous =
        Platform::SetProgressHandler([&](const Platform::ProgressEvent& event) {
            Platform::WindowProgress(event);
            if (event.kind != Platform::ProgressEvent::Text)
                return;
            texts.push_back(babel::sjis_cp932_to_utf8(event.text));
            // The kernel's part: the longest of a large project.
            if (!pictured && texts.size() == 2) {
                pictured = true;
                const std::string path = Shot("OpeningProgress");
                Check(Platform::Test::RenderNamedWindowToPng("KuvoProgress", path), path);
            }
        });
    app->OpenProjectFrom(sample);
    Platform::SetProgressHandler(previous);
    ASSERT_NE(Project(), nullptr);
    EXPECT_TRUE(pictured);
    ASSERT_GE(texts.size(), 4u) << testing::PrintToString(texts);
    EXPECT_NE(texts.front().find(sample), std::string::npos) << texts.front();
    EXPECT_EQ(texts.back(), GetParam() ? "Showing the project" : "プロジェクトを表示しています");
}

// A list page and the semaphore page in the smallest frame of the pictures.
TEST_P(Pictured, ListPagesAt800x560) {
    ASSERT_NO_FATAL_FAILURE(StartWithSample());
    frame->MoveWindow(0, 0, 800, 560);
    for (const auto& [page, name] : {std::pair(1, "TaskPage800x560"), std::pair(2, "SemaphorePage800x560")}) {
        CWnd& view = ShowKernelPage(page);
        CRect client, add;
        view.GetClientRect(&client);
        view.ClientToScreen(&client);
        view.GetDlgItem(1024)->GetWindowRect(&add);
        EXPECT_EQ(add.right, client.right - 13) << name;
        Render(name + language, frame->GetSafeHwnd(), Platform::Test::Fit::Scrolling);
    }
}

// The clock page with a 20 MHz input on EXTAL2: the ratios' items and the
// clocks computed from it.
TEST_P(Pictured, TheClockPageAt20MHz) {
    ASSERT_NO_FATAL_FAILURE(StartWithSample());
    CWnd& page = ShowCpuPage(kClockPage);
    CWnd* extal2 = page.GetDlgItem(kExtal2);
    Platform::Test::Focus(extal2->GetSafeHwnd());
    extal2->SetWindowText("20000000");
    auto* ratios = dynamic_cast<CComboBox*>(page.GetDlgItem(kRatio1));
    ASSERT_NE(ratios, nullptr);
    EXPECT_EQ(ratios->GetLBText(0).rfind("440 MHz (", 0), 0u) << ratios->GetLBText(0);
    Render("ClockPage20MHz" + language, frame->GetSafeHwnd());
    const std::string path = Shot("ClockRatioList20MHz");
    Check(Platform::Test::RenderComboListToPng(ratios->GetSafeHwnd(), path), path);
}

// The navigation panes of the three products at the frame's default size:
// every caption whole, each pane with its own icon.
TEST_P(Pictured, ThreeProductsAtTheDefaultSize) {
    const std::string net = work + "/net/KuvoProject.tvc";
    fs::create_directories(work + "/net");
    fs::copy_file(std::string(KUVO_SOURCE_DIR) + "/samples/RZA2M-Net/KuvoProject.tvc", net);
    fs::copy_file(std::string(KUVO_SOURCE_DIR) + "/samples/RZA2M-Net/index.html", work + "/net/index.html");
    Start({net});
    ASSERT_EQ(frame->NavigationPanes().size(), 3u);
    Platform::Test::Pump();
    for (CNavigationWnd* pane : frame->NavigationPanes()) {
        EXPECT_EQ(Platform::Test::PaneTabText(pane->GetSafeHwnd()),
                  CNavigationWnd::TabCaption(pane->GetWindowText()));
        EXPECT_EQ(Platform::Test::PaneTabToolTip(pane->GetSafeHwnd()), pane->GetWindowText());
    }
    Render("ThreeProducts" + language, frame->GetSafeHwnd());
    // The view area the plug-ins' pictures take their views at.
    for (const Platform::Test::ViewSize& size : Platform::Test::kViewSizes) {
        if (size.fit == Platform::Test::Fit::Scrolling)
            frame->MoveWindow(0, 0, 800, 560);
        Platform::Test::Pump();
        CRect area;
        frame->GetDlgItem(int(AFX_IDW_PANE_FIRST))->GetWindowRect(&area);
        EXPECT_EQ(area.Width(), size.width) << size.name;
        EXPECT_EQ(area.Height(), size.height) << size.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, Pictured, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "English" : "Japanese";
                         });

} // namespace
