#pragma once

#include "Configurator/testsupport/LoadedPlugins.h"

// The window mode on a test program folder with the tiny test plug-ins: the
// application started as the program starts it (InitInstance), its real
// frame offscreen, message boxes, file dialogs and the desktop recorded.

#include "Common/InstallationManifest.h"
#include "Configurator/Configuration.h"
#include "Configurator/ConfiguratorApp.h"
#include "Configurator/FrameResources.h"
#include "Configurator/MainFrame.h"
#include "Configurator/NavigationWnd.h"
#include "Configurator/OSProfileManager.h"
#include "Configurator/PluginManager.h"
#include "Configurator/ProjectManager.h"
#include "Configurator/tests/HostTestFolder.h"
#include "Encoding/Babel.h"
#include "Platform/Gui/Desktop.h"
#include "Platform/Gui/Dialog.h"
#include "Platform/Gui/Services.h"
#include "Platform/MessageBox.h"
#include "Platform/testsupport/GuiTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;

class WindowFixture : public Platform::Test::CGuiTest {
protected:
    void SetUp() override {
        CGuiTest::SetUp();
        work = HostTest::FreshFolder(HostTest::TestWorkFolder());
        // What the program keeps per user goes into the test's own folder.
        setenv("XDG_CONFIG_HOME", (work + "/config").c_str(), 1);
        setenv("LC_ALL", "ja_JP.UTF-8", 1);
        // The close check's temporary files, to see that none is left.
        fs::create_directories(work + "/tmp");
        setenv("TMPDIR", (work + "/tmp").c_str(), 1);
        folder = HostTest::MakeFolder(work);
        folder.WriteCompilers();
    }

    void TearDown() override {
        if (app) {
            if (CMainFrame* frame = app->GetWindowFrame(); frame && frame->CWnd::GetSafeHwnd())
                frame->DestroyWindow();
            app->ExitInstance();
            app.reset();
        }
        CGuiTest::TearDown();
    }

    // Lays out the Standard profile (unless already written) and starts the
    // window mode with the arguments.
    void Start(const std::vector<std::string>& arguments = {}, const std::string& kernelTiny = "",
               const std::string& cpuTiny = "", const std::string& middleTiny = "",
               const std::string& kernelChildren = "") {
        if (!fs::exists(folder.Path("Standard")))
            folder.WriteStandardProfile(kernelTiny, cpuTiny, middleTiny, kernelChildren);
        ASSERT_TRUE(InitWith(arguments));
        frame = app->GetWindowFrame();
        ASSERT_NE(frame, nullptr);
    }

    // A new application on the program folder, started with the arguments;
    // what InitInstance answers.
    bool InitWith(const std::vector<std::string>& arguments) {
        args = {"Configurator"};
        args.insert(args.end(), arguments.begin(), arguments.end());
        argv.clear();
        for (std::string& arg : args)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        // What the test laid out is the installation the start-up checks.
        std::string error;
        EXPECT_TRUE(WriteInstallationManifest(folder.root, error)) << error;
        app = std::make_unique<CConfiguratorApp>(folder.root);
        app->m_argc = static_cast<int>(args.size());
        app->m_argv = argv.data();
        return app->InitInstance();
    }

    // A project file of the three tiny plug-ins; sections as the plug-ins write them.
    std::string WriteProject(const std::string& name, const std::string& sections = DefaultSections()) {
        const std::string path = work + "/" + name;
        HostTest::WriteFile(
            path, HostTest::ProjectText({HostTest::kKernelGuid, HostTest::kCpuGuid, HostTest::kMiddleGuid},
                                        "Standard", sections));
        return path;
    }

    static std::string DefaultSections() {
        return "  <TinyKernel validate=\"true\"/>\n  <TinyCpu validate=\"true\"/>\n"
               "  <TinyMiddle validate=\"true\"/>\n";
    }

    // Sends a menu command to the frame as a menu click does.
    void Command(UINT id) { frame->SendMessage(WM_COMMAND, id, 0); }

    // The close command, answering No should it ask about changes (a file
    // the test wrote differs from what the program writes).
    void CloseProjectDiscardingChanges() {
        boxes.answers.push_back(IDNO);
        Command(ID_FILE_CLOSE_PROJECT);
        boxes.answers.clear();
    }

    CProject* Project() const { return app->Projects().GetCurrentProject(); }
    CPluginManager& Plugins() const { return app->Plugins(); }

    CPluginBase* Loaded(int kind) const { return LoadedPlugin(Plugins(), kind); }

    bool SetPluginParam(int kind, const char* key, int value) {
        return SetLoadedPluginParam(Plugins(), kind, key, value);
    }

    // The calls the tiny plug-ins logged since the last ClearLog, those that
    // start with prefix.
    std::vector<std::string> Calls(const std::string& prefix) const {
        std::vector<std::string> found;
        for (const std::string& line : folder.LogLines()) {
            if (line.compare(0, prefix.size(), prefix) == 0)
                found.push_back(line);
        }
        return found;
    }

    std::string Log() const {
        std::string text;
        if (frame->OutputWnd().HasWindow())
            frame->OutputWnd().List().GetWindowText(text);
        return text;
    }

    // An option's value; "(missing)" when there is no such option.
    std::string Option(const std::string& path) const {
        CConfigurationElement* option = CConfigurationManager::FindProperty(app->GetOptions(), path);
        return option ? option->value : "(missing)";
    }

    static std::string Cp932(const std::string& utf8) { return babel::utf8_to_sjis_cp932(utf8); }

    // A picture of the window in ConfiguratorGuiTests.work/Screenshots/<name>.png;
    // every text shown must be drawable with the fonts at hand.
    // The picture of a window, and its layout checked at fit.
    void Render(const std::string& name, HWND window, Platform::Test::Fit fit = Platform::Test::Fit::Whole) {
        Platform::Test::Pump();
        const std::string picture = std::string(KUVO_TEST_WORK_DIR) + "/Screenshots/" + name + ".png";
        const Platform::Test::RenderReport report = Platform::Test::RenderToPng(window, picture);
        EXPECT_TRUE(report.written) << picture;
        EXPECT_GT(report.colours, 1) << picture << " is blank";
        EXPECT_TRUE(report.missingGlyphs.empty()) << name << testing::PrintToString(report.missingGlyphs);
        Platform::Test::ExpectLayout(window, fit, name);
    }

    Platform::CMessageBoxRecorder boxes;
    Platform::CFileDialogRecorder fileDialogs;
    Platform::CDesktopRecorder desktop;
    std::string work;
    HostTest::Folder folder;
    std::vector<std::string> args;
    std::vector<char*> argv;
    std::unique_ptr<CConfiguratorApp> app;
    CMainFrame* frame = nullptr;
};

// The installation the build made (its compilers and plug-ins, linked into
// the test's program folder) and a copy of the shipped sample project.
class InstalledPluginsFixture : public WindowFixture {
protected:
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

    // The window mode started on the sample project, the frame at a size
    // that shows every page whole.
    void StartWithSample() {
        Start({sample});
        ASSERT_NE(Project(), nullptr);
        frame->MoveWindow(0, 0, 1280, 800);
    }

    // The window mode started on the sample with the stack: pages of all
    // three products.
    void StartWithNetSample() {
        const std::string net = work + "/net/KuvoProject.tvc";
        fs::create_directories(work + "/net");
        fs::copy_file(std::string(KUVO_SOURCE_DIR) + "/samples/RZA2M-Net/KuvoProject.tvc", net);
        fs::copy_file(std::string(KUVO_SOURCE_DIR) + "/samples/RZA2M-Net/index.html",
                      work + "/net/index.html");
        Start({net});
        ASSERT_NE(Project(), nullptr);
    }

    // Every page a pane's tree offers, each shown as a click on its item
    // shows it and handed to visit with where it is ("<prefix><pane> /
    // <item>"); how many were shown.
    int VisitPages(CNavigationWnd& pane, const std::string& prefix,
                   const std::function<void(CWnd& view, const std::string& where)>& visit) {
        std::vector<HTREEITEM> items;
        TreeItems(pane.Tree(), pane.Tree().GetRootItem(), items);
        int pages = 0;
        for (HTREEITEM item : items) {
            pane.ActivateTab();
            Platform::Test::ClickTreeItem(pane.Tree().GetSafeHwnd(), item);
            Platform::Test::Pump();
            CWnd* view = frame->GetDlgItem(int(AFX_IDW_PANE_FIRST));
            if (!view)
                continue;
            ++pages;
            visit(*view, prefix + babel::sjis_cp932_to_utf8(pane.GetWindowText()) + " / " +
                             babel::sjis_cp932_to_utf8(pane.Tree().GetItemText(item)));
        }
        return pages;
    }

    // The host's own dialogs, each opened by its menu command and handed to
    // visit while it is up ("<prefix><dialog>"), then each later page of a
    // wizard as Next shows it ("... page <n>"); failures for a dialog that
    // did not open.
    void VisitHostDialogs(const std::string& prefix,
                          const std::function<void(HWND, const std::string&)>& visit) {
        for (const auto& [command, name] :
             {std::pair(ID_FILE_NEW_PROJECT, "new project wizard"),
              std::pair(ID_PROJECT_PROPERTIES, "project properties"), std::pair(ID_TOOLS_OPTIONS, "options"),
              std::pair(ID_APP_ABOUT, "about")}) {
            Platform::CModalDialogDriver driver;
            const std::string where = prefix + name;
            driver.handlers.push_back([&](HWND dialog) {
                visit(dialog, where);
                for (int page = 1; page < 8; ++page) {
                    HWND next = ::GetDlgItem(dialog, ID_WIZNEXT);
                    if (!next || !::IsWindowVisible(next) || !::IsWindowEnabled(next))
                        break;
                    Platform::Test::Click(next);
                    Platform::Test::Pump();
                    visit(dialog, where + " page " + std::to_string(page));
                }
            });
            Command(command);
            EXPECT_EQ(driver.opened.size(), 1u) << name;
        }
    }

    // Every item of a tree, depth first.
    static void TreeItems(CTreeCtrl& tree, HTREEITEM item, std::vector<HTREEITEM>& out) {
        for (; item; item = tree.GetNextSiblingItem(item)) {
            out.push_back(item);
            TreeItems(tree, tree.GetChildItem(item), out);
        }
    }

    // The navigation pane of the loaded plug-in that is (isKind) of a kind.
    CNavigationWnd& PaneOf(bool (*isKind)(CPluginBase*)) {
        for (CNavigationWnd* pane : frame->NavigationPanes())
            if (isKind(pane->GetPlugin()))
                return *pane;
        ADD_FAILURE() << "no such pane";
        return *frame->NavigationPanes().front();
    }

    CNavigationWnd& KernelPane() {
        return PaneOf([](CPluginBase* plugin) { return plugin->ToKernelPlugin() != nullptr; });
    }
    CNavigationWnd& CpuPane() {
        return PaneOf([](CPluginBase* plugin) { return plugin->ToCpuPlugin() != nullptr; });
    }

    // Clicks the tree item of a kernel page (0: the system view; 1 to 15 the
    // list pages in tree order) and answers the page shown.
    CWnd& ShowKernelPage(int page) {
        CTreeCtrl& tree = KernelPane().Tree();
        HTREEITEM item = tree.GetRootItem();
        if (page > 0) {
            item = tree.GetChildItem(item);
            for (int i = 1; i < page && item; ++i)
                item = tree.GetNextSiblingItem(item);
        }
        return ShowTreeItem(KernelPane(), item);
    }

    // Clicks the tree item of a CPU page (all are at the top level) and
    // answers the page shown.
    CWnd& ShowCpuPage(int page) {
        CTreeCtrl& tree = CpuPane().Tree();
        HTREEITEM item = tree.GetRootItem();
        for (int i = 0; i < page && item; ++i)
            item = tree.GetNextSiblingItem(item);
        return ShowTreeItem(CpuPane(), item);
    }

    // The sheet of a view holding one (the kernel's system view, the core
    // and GPIO pages), its tab chosen as a click chooses it; the tab's page.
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

    // Clicks a page's item in a pane, its tab brought to the front first as
    // the user brings it, and answers the view the frame shows then; a
    // failure of the test when there is none.
    CWnd& ShowTreeItem(CNavigationWnd& pane, HTREEITEM item) {
        EXPECT_NE(item, nullptr);
        pane.ActivateTab();
        Platform::Test::ClickTreeItem(pane.Tree().GetSafeHwnd(), item);
        Platform::Test::Pump();
        CWnd* view = frame->GetDlgItem(int(AFX_IDW_PANE_FIRST));
        if (!view)
            throw std::runtime_error("no page shown");
        return *view;
    }

    std::string sample;
};

inline Platform::FileDialogResult Chosen(const std::string& path) {
    Platform::FileDialogResult result;
    result.answer = IDOK;
    result.paths = {path};
    return result;
}
