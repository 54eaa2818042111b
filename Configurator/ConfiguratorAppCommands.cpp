// The window mode of the application: its start-up up to the shown frame and
// the application's menu commands.

#include "Configurator/ConfiguratorApp.h"

#include "Common/Gui/TalSplashScreen.h"
#include "Common/NativePath.h"
#include "Common/PathUtils.h"
#include "Common/TalCommandLineInfo.h"
#include "Configurator/AboutDlg.h"
#include "Configurator/BatchCommand.h"
#include "Configurator/CloseCheck.h"
#include "Configurator/Configuration.h"
#include "Configurator/FrameResources.h"
#include "Configurator/GenerationDriver.h"
#include "Configurator/HostResources.h"
#include "Configurator/HostStrings.h"
#include "Configurator/MainFrame.h"
#include "Configurator/PluginManager.h"
#include "Configurator/ProjectFileDialog.h"
#include "Configurator/ProjectManager.h"
#include "Configurator/ProjectProperty.h"
#include "Configurator/ProjectWizard.h"
#include "Configurator/ToolsOptions.h"
#include "Platform/Gui/Application.h"
#include "Platform/Gui/Desktop.h"
#include "Platform/Gui/Resources.h"
#include "Platform/Gui/Services.h"
#include "Platform/MessageBox.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {

constexpr const char* kProjectExtension = "tvc";

} // namespace

HostDialogs DefaultHostDialogs(CConfiguratorApp& app) {
    HostDialogs dialogs;
    dialogs.newProjectWizard = [&app](ProjectSetup& setup) {
        return RunNewProjectWizard(app.Profiles(), setup);
    };
    dialogs.projectProperties = [&app](CWnd* parent) {
        if (CProject* project = app.Projects().GetCurrentProject())
            RunProjectProperties(*project, parent);
    };
    dialogs.toolsOptions = [&app](CWnd* parent) {
        return RunOptionsDialog(app.GetOptions(), app.GetSettingsFilePath(), parent);
    };
    dialogs.about = [&app](CWnd* parent) { RunAboutBox(app.Profiles(), parent); };
    return dialogs;
}

CProject* CConfiguratorApp::CurrentProject() const {
    return m_projects->GetCurrentProject();
}

void CConfiguratorApp::MapCommands() {
    m_dialogs = DefaultHostDialogs(*this);
    MapCommand(ID_FILE_NEW_PROJECT, [this] { OnNewProject(); });
    MapCommand(ID_FILE_OPEN_PROJECT, [this] { OnOpenProject(); });
    MapCommand(ID_FILE_CLOSE_PROJECT, [this] { OnCloseProject(); });
    MapCommand(ID_FILE_SAVE_PROJECT, [this] { OnSaveProject(); });
    MapCommand(ID_GENERATE_SOURCE, [this] { OnGenerateSource(); });
    MapCommand(ID_PROJECT_PROPERTIES, [this] { OnProjectProperties(); });
    MapCommand(ID_TOOLS_OPTIONS, [this] { OnToolsOptions(); });
    MapCommand(ID_HELP_VIEW, [this] { OnHelp(); });
    MapCommand(ID_APP_ABOUT, [this] { OnAppAbout(); });
    MapCommand(ID_APP_EXIT, [this] {
        // Closing the frame runs its unsaved-change check.
        if (m_pMainWnd && m_pMainWnd->GetSafeHwnd())
            m_pMainWnd->SendMessage(WM_CLOSE);
    });
    for (UINT id : {ID_FILE_CLOSE_PROJECT, ID_FILE_SAVE_PROJECT, ID_GENERATE_SOURCE, ID_PROJECT_PROPERTIES})
        MapUpdateUI(id, [this](CCmdUI* ui) { ui->Enable(CurrentProject() != nullptr); });
    for (UINT id : {ID_FILE_NEW_PROJECT, ID_FILE_OPEN_PROJECT, ID_TOOLS_OPTIONS, ID_HELP_VIEW, ID_APP_ABOUT,
                    ID_APP_EXIT})
        MapUpdateUI(id, [](CCmdUI* ui) { ui->Enable(TRUE); });
}

bool CConfiguratorApp::CreateMainFrame() {
    m_mainFrame = {new CMainFrame(*this), {[](CMainFrame* frame) {
                       CWinApp* app = AfxGetApp();
                       if (app && app->m_pMainWnd == frame)
                           app->m_pMainWnd = nullptr;
                       delete frame;
                   }}};
    if (!m_mainFrame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN)) {
        m_mainFrame.reset();
        return false;
    }
    m_pMainWnd = m_mainFrame.get();
    m_mainFrame->DragAcceptFiles();
    CProjectManager* projects = m_projects.get();
    projects->SetInteractive(true);
    projects->SetWizard([this](ProjectSetup& setup) {
        return m_dialogs.newProjectWizard ? m_dialogs.newProjectWizard(setup) : false;
    });
    // Closing, a new project and opening another ask about unsaved changes
    // as closing the window does.
    projects->SetCloseCheck([projects] { return RunCloseCheck(*projects, ShowProjectSaveDialog); });
    return true;
}

BOOL CConfiguratorApp::InitWindowInstance() {
    Platform::SetApplicationTitle(LoadHostString(IDS_APP_TITLE));
    CTalCommandLineInfo commandLine;
    commandLine.ParseCommandLine(m_argc, m_argv);
    if (!CheckProgramPath()) {
        m_exitStatus = kExitStartFailed;
        return FALSE;
    }
    // Before any project is opened; the message box ends the program.
    if (!CheckInstallationFiles(false))
        return FALSE;
    if (!LoadCompilerDefinitions())
        return FALSE;
    if (!GetOptions())
        LoadOptions();
    const LANGID language = ChooseLanguage();
    const HINSTANCE resources = RegisterHostResources();
    if (!m_languageLibrary)
        AfxSetResourceHandle(resources);
    if (!CheckCommandLine(commandLine)) {
        m_exitStatus = kExitStartFailed;
        return FALSE;
    }
    // The start-up picture, unless a project is named with -f; -nologo keeps it hidden.
    std::string value;
    if (!commandLine.Lookup("f", value)) {
        m_splash = {new CTalSplashScreen, {[](CTalSplashScreen* splash) { delete splash; }}};
        m_splash->InitInstance();
    }
    if (!CreateMainFrame())
        return FALSE;
    // The project named on the command line: -f, else the first plain
    // argument that is not the value of -o (which alone does nothing here).
    std::string named;
    if (commandLine.Lookup("f", value))
        named = value;
    else if (!(commandLine.Lookup("o", value) && value == commandLine.m_strFileName))
        named = commandLine.m_strFileName;
    // Discovery and the open just after it read the same plug-in files and
    // descriptions: each once. Without a project to open nothing is kept.
    if (!named.empty())
        m_projects->ShareReadsUntilOpen();

    // Without the start-up picture, the window first, then the project:
    // finding the plug-ins loads their libraries, and opening one reads
    // their descriptions and builds their pages, which the user waits for in
    // front of the window (with its progress) rather than before it. The
    // empty frame shows nothing discovery gives. The picture stays until the
    // frame replaces it.
    const auto showFrame = [this] {
        m_mainFrame->CenterWindow();
        m_mainFrame->ShowWindow(SW_SHOW);
        m_mainFrame->UpdateWindow();
    };
    SetMainFrame(m_mainFrame.get());
    if (!m_splash) {
        showFrame();
        // Painted now, before discovery, not at the open's first progress.
        Platform::ProcessPendingEvents();
    }
    DiscoverPlugins(m_mainFrame.get(), language);
    if (!named.empty()) {
        m_projects->OpenProject(named);
        // A name relative to the current folder still remembers a real
        // folder; one code page 932 cannot hold is not remembered at all.
        std::error_code error;
        const std::string native = fs::absolute(ToNativePath(named), error).lexically_normal().string();
        std::string absolute;
        if (error)
            SaveOutputFolderOption(GetDirectoryName(named));
        else if (FromNativePathExact(native, absolute))
            SaveOutputFolderOption(GetDirectoryName(absolute));
    }

    if (m_splash)
        showFrame();
    else
        m_mainFrame->UpdateWindow();
    return TRUE;
}

void CConfiguratorApp::OpenProjectFrom(const std::string& path) {
    CWaitCursor wait;
    if (m_projects->OpenProject(path) != CProjectManager::OpenResult::NotOpened && CurrentProject())
        SaveOutputFolderOption(GetDirectoryName(path));
}

void CConfiguratorApp::OnNewProject() {
    CWaitCursor wait;
    m_projects->OnFileNew();
}

void CConfiguratorApp::OnOpenProject() {
    std::string path;
    if (!ShowProjectFileDialog(AFX_IDS_OPENFILE, kProjectExtension, std::string(),
                               OFN_FILEMUSTEXIST | OFN_HIDEREADONLY, true, path))
        return;
    OpenProjectFrom(path);
}

void CConfiguratorApp::OnCloseProject() {
    if (CurrentProject() && m_projects->ConfirmClose())
        m_projects->CloseProject();
}

void CConfiguratorApp::OnSaveProject() {
    CProject* project = CurrentProject();
    if (!project)
        return;
    // The dialog shows on every save, pre-filled with the project's file.
    std::string path =
        project->projectFile.empty() ? std::string(CProject::kDefaultFileName) : project->projectFile;
    if (!ShowProjectSaveDialog(path))
        return;
    CWaitCursor wait;
    SaveProjectAs(path);
}

void CConfiguratorApp::OnGenerateSource() {
    if (m_mainFrame)
        m_mainFrame->ClearOutput();
    CProject* project = CurrentProject();
    if (!project)
        return;
    if (!ValidateAllPlugins(*m_plugins)) {
        OutputLine("\n");
        OutputLine(LoadHostString(IDS_GENERATION_ABORTED));
        return;
    }
    std::string folder;
    CConfigurationElement* saved =
        CConfigurationManager::FindProperty(m_options, "SourceGen.General.OutputFolder");
    if (saved)
        folder = saved->value;
    // Nothing remembered: beside the project, else (a new project's name
    // has no folder) the user's documents folder, their home without one;
    // never the process's own folder.
    if (folder.empty())
        folder = GetDirectoryName(project->projectFile);
    if (folder.empty())
        folder = GetMyDocumentsPath();
    CFolderPickerDialog browser(folder.c_str(), 0x51, m_pMainWnd);
    browser.m_request.title = "Generate source to the folder:";
    if (browser.DoModal() != IDOK) {
        ReportUnusableChoice(browser);
        return;
    }
    folder = browser.GetFolderPath();

    const CMProjectPropGeneral properties = project->properties;
    OutputLine(LoadHostString(IDS_GENERATION_START));
    OutputLine("\n");
    CWaitCursor wait;
    GenerateAllSources(*m_plugins, m_options, folder, GetCompilerName(), Messages());
    if (properties.outputResource)
        OutputAllResources(*m_plugins, folder);
    OutputLine("\n");
    OutputLine(LoadHostString(IDS_GENERATION_END));

    if (CConfigurationManager::FindProperty(m_options, "SourceGen.General")) {
        if (CConfigurationManager::FindProperty(m_options, "SourceGen.General.SaveOutputFolder"))
            SaveOutputFolderOption(folder);
        CConfigurationElement* open =
            CConfigurationManager::FindProperty(m_options, "SourceGen.General.OpenOutputFolder");
        if (open && ParseBoolOption(open))
            Platform::OpenFolder(folder);
    }
    if (properties.runModule)
        RunPostGenerationBatch(folder, properties, project->setup.profile, {m_options, *m_plugins},
                               [this](const std::string& line) { OutputLine(line); });
}

void CConfiguratorApp::OnProjectProperties() {
    if (CurrentProject() && m_dialogs.projectProperties)
        m_dialogs.projectProperties(m_pMainWnd);
}

void CConfiguratorApp::OnToolsOptions() {
    if (m_dialogs.toolsOptions)
        m_dialogs.toolsOptions(m_pMainWnd);
}

void CConfiguratorApp::OnHelp() {
    // The viewer is a launcher of its own: in the root's Document folder in
    // the build tree, in the library folder's when installed. It ends with
    // its answer; the window goes on meanwhile.
    const Platform::InstallFolders& folders = FolderMacros().Folders();
    const std::weak_ptr<char> running = m_running;
    Platform::StartProgram(folders.document + "/" + kHelpViewerName, folders.document,
                           [this, running, guide = folders.guide](const std::string& why) {
                               if (running.expired())
                                   return;
                               Platform::MessageBoxRequest request;
                               request.owner = m_pMainWnd ? m_pMainWnd->GetSafeHwnd() : nullptr;
                               request.text = "Error : cannot open help";
                               request.detail = FormatHostString(IDS_HELP_NOT_OPENED, {why, guide});
                               request.type = MB_ICONWARNING;
                               request.defaultCaption = true;
                               Platform::ShowMessage(std::move(request));
                           });
}

void CConfiguratorApp::OnAppAbout() {
    if (m_dialogs.about)
        m_dialogs.about(m_pMainWnd);
}

namespace {

// The window part joins the application as soon as it is loaded (or, linked
// into a program, before main).
const ConfiguratorWindowPart kWindowPart = {
    [](CConfiguratorApp& app) { app.MapCommands(); },
    [](CConfiguratorApp& app) { return app.InitWindowInstance(); },
    [](CConfiguratorApp& app, int& argc, char** argv) {
        return Platform::RunApplication(app, argc, argv, Platform::WindowMode::Window);
    },
};

const bool kWindowPartRegistered = (SetConfiguratorWindowPart(&kWindowPart), true);

} // namespace
