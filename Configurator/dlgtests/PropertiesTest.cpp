/*
 * Runs the project properties dialog on a project held in memory and compares its controls with
 * the project's property record. Each test fills the record, queues handlers that act as the user
 * while the modal sheet is open, and then calls RunProjectProperties(), which blocks until a
 * handler closes the sheet. OK copies the controls into the record and returns true; Cancel
 * returns false and leaves the record as it was. The browse test also replaces the system file
 * dialog with a recorder that supplies the answers.
 */
#include "Configurator/ProjectProperty.h"

#include "DialogFixture.h"

namespace {

using namespace DialogTest;
using Platform::Test::Click;

// Control ids of the general page; they must match its dialog template.
constexpr int kRunModule = 1022;
constexpr int kCommand = 1023;
constexpr int kResource = 1024;
constexpr int kConsole = 1025;
constexpr int kBrowse = 1026;

// The handle must be that of the properties sheet, because the result of the cast is used
// unchecked.
CProjectPropGeneral& GeneralPage(HWND sheet) {
    return dynamic_cast<CProjectProperty*>(CWnd::FromHandle(sheet))->m_general;
}

bool Enabled(CWnd& page, int id) {
    // Turns the BOOL into a real bool, so that it can be compared with the bool fields of the
    // cases.
    return page.GetDlgItem(id)->IsWindowEnabled() != FALSE;
}

class Properties : public DialogFixture {
protected:
    // The dialog edits the record alone: no installation behind it.
    HostEnvironment host;
    // Members are built in the order declared: the plug-in manager needs host, and the project
    // needs both, so this order must stay.
    CPluginManager plugins{host.macros, host.Messages()};
    CProject project{host, plugins, ProjectSetup()};
};

TEST_F(Properties, ControlsFollowTheRecordAndTheRunModuleBox) {
    const struct {
        bool runModule, consoleMode, outputResource;
        const char* command;
    } cases[] = {
        {false, false, false, ""},
        {false, true, true, "post.sh"},
        {true, true, false, "post.sh $OutputDir"},
        {true, false, true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        project.properties.runModule = c.runModule;
        project.properties.consoleMode = c.consoleMode;
        project.properties.outputResource = c.outputResource;
        project.properties.runCommand = c.command;
        Platform::CModalDialogDriver driver;
        driver.handlers.push_back([&](HWND sheet) {
            CProjectPropGeneral& page = GeneralPage(sheet);
            EXPECT_EQ(page.IsDlgButtonChecked(kRunModule) == BST_CHECKED, c.runModule);
            EXPECT_EQ(page.GetDlgItemText(kCommand), c.command);
            EXPECT_EQ(page.IsDlgButtonChecked(kConsole) == BST_CHECKED, c.consoleMode);
            EXPECT_EQ(page.IsDlgButtonChecked(kResource) == BST_CHECKED, c.outputResource);
            // The command, its browse button and the console box follow the run-module box; the
            // resource box stays enabled in each case.
            for (int id : {kCommand, kBrowse, kConsole})
                EXPECT_EQ(Enabled(page, id), c.runModule) << id;
            EXPECT_TRUE(Enabled(page, kResource));
            // The click reverses the starting state, so rows that begin unticked test enabling and
            // the others test disabling.
            Click(::GetDlgItem(page.GetSafeHwnd(), kRunModule));
            for (int id : {kCommand, kBrowse, kConsole})
                EXPECT_EQ(Enabled(page, id), !c.runModule) << "after a click, " << id;
            Click(GetDlgItem(sheet, IDCANCEL));
        });
        EXPECT_FALSE(RunProjectProperties(project));
    }
}

TEST_F(Properties, OkStoresTheRunSettingsAndResourceOutputCancelStoresNothing) {
    project.properties.runCommand = "old.sh";
    Platform::CModalDialogDriver driver;
    // Only queues a handler; the dialog opens later. ok is captured by value because this
    // parameter no longer exists when the handler runs.
    const auto edit = [&](bool ok) {
        driver.handlers.push_back([&, ok](HWND sheet) {
            auto* sheetObject = dynamic_cast<CProjectProperty*>(CWnd::FromHandle(sheet));
            CProjectPropGeneral& page = sheetObject->m_general;
            // One category holding the General page, which is shown.
            CTreeCtrl& tree = sheetObject->GetNavigationTree();
            EXPECT_EQ(Utf8(tree.GetItemText(tree.GetRootItem())), "プロジェクト");
            EXPECT_EQ(Utf8(tree.GetItemText(tree.GetChildItem(tree.GetRootItem()))), "全般");
            EXPECT_TRUE(page.IsWindowVisible());
            // Has to come first: the command and console controls are disabled until this box is
            // ticked.
            Click(::GetDlgItem(page.GetSafeHwnd(), kRunModule));
            // Clears "old.sh", so that the typed text replaces it and does not add to it.
            page.SetDlgItemText(kCommand, "");
            Platform::Test::Type(page.GetDlgItem(kCommand)->GetSafeHwnd(), "post.sh $OutputDir $tsk.count");
            Click(::GetDlgItem(page.GetSafeHwnd(), kConsole));
            EXPECT_EQ(page.IsDlgButtonChecked(kConsole), BST_CHECKED)
                << "enabled " << Enabled(page, kConsole);
            Click(::GetDlgItem(page.GetSafeHwnd(), kResource));
            if (ok)
                ExpectShot(sheet, "ProjectProperties");
            Click(GetDlgItem(sheet, ok ? IDOK : IDCANCEL));
        });
    };
    // Cancel goes first on purpose. The second run repeats the same clicks, and they tick the
    // boxes only if the first run stored nothing; otherwise they would untick them.
    edit(false);
    EXPECT_FALSE(RunProjectProperties(project));
    EXPECT_FALSE(project.properties.runModule);
    EXPECT_EQ(project.properties.runCommand, "old.sh");
    EXPECT_FALSE(project.properties.consoleMode);
    EXPECT_FALSE(project.properties.outputResource);

    edit(true);
    EXPECT_TRUE(RunProjectProperties(project));
    EXPECT_TRUE(project.properties.runModule);
    // The $ names are stored as typed, without being expanded.
    EXPECT_EQ(project.properties.runCommand, "post.sh $OutputDir $tsk.count");
    EXPECT_TRUE(project.properties.consoleMode);
    EXPECT_TRUE(project.properties.outputResource);

    // An empty command with the box ticked is stored as such.
    driver.handlers.push_back([&](HWND sheet) {
        GeneralPage(sheet).SetDlgItemText(kCommand, "");
        // Enter in the edit field acts as the default button, so the dialog closes as with OK.
        Platform::Test::PressKey(GeneralPage(sheet).GetDlgItem(kCommand)->GetSafeHwnd(), VK_RETURN);
    });
    EXPECT_TRUE(RunProjectProperties(project));
    EXPECT_TRUE(project.properties.runModule);
    EXPECT_EQ(project.properties.runCommand, "");
}

TEST_F(Properties, BrowseAsksForAnExistingModuleAndTakesThePath) {
    project.properties.runModule = true;
    project.properties.runCommand = "typed";
    // Takes the place of the file dialog while it exists. Results are used up in order, so the
    // second request, with none left, counts as cancelled.
    Platform::CFileDialogRecorder files;
    Platform::FileDialogResult chosen;
    chosen.answer = IDOK;
    chosen.paths = {Cp932("/opt/ツール/post.bat")};
    files.results.push_back(chosen); // then Cancel
    Platform::CModalDialogDriver driver;
    driver.handlers.push_back([&](HWND sheet) {
        CProjectPropGeneral& page = GeneralPage(sheet);
        Click(::GetDlgItem(page.GetSafeHwnd(), kBrowse));
        EXPECT_EQ(Utf8(page.GetDlgItemText(kCommand)), "/opt/ツール/post.bat");
        Click(::GetDlgItem(page.GetSafeHwnd(), kBrowse));
        EXPECT_EQ(Utf8(page.GetDlgItemText(kCommand)), "/opt/ツール/post.bat") << "cancel keeps the text";
        Click(GetDlgItem(sheet, IDOK));
    });
    EXPECT_TRUE(RunProjectProperties(project));
    // The chosen path replaces "typed" and reaches the record only through OK.
    EXPECT_EQ(Utf8(project.properties.runCommand), "/opt/ツール/post.bat");
    ASSERT_EQ(files.requests.size(), 2u);
    const Platform::FileDialogRequest& request = files.requests[0];
    EXPECT_TRUE(request.open);
    EXPECT_EQ(Utf8(request.title), "開く");
    EXPECT_EQ(request.defaultExt, "bat");
    // Pairs of label and pattern separated by bars, with a double bar at the end, as MFC expects.
    EXPECT_EQ(request.filter, "Module Files (*.exe;*.bat)|*.exe;*.bat|All Files (*.*)|*.*||");
    EXPECT_TRUE(request.flags & OFN_FILEMUSTEXIST);
    EXPECT_TRUE(request.flags & OFN_HIDEREADONLY);
}

} // namespace
