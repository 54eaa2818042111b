#pragma once

#include "Common/InstallationManifest.h"
#include "Configurator/Compiler.h"
#include "Configurator/Configuration.h"
#include "Configurator/FolderMacros.h"
#include "Configurator/HostEnvironment.h"
#include "Configurator/ProjectSetup.h"
#include "Platform/FileCache.h"
#include "Platform/WinApp.h"
#include "PluginFramework/ZoltpPluginApi.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CConfiguration;
class CHeadlessFrame;
class CMainFrame;
class COSProfileManager;
class CProject;
class CPluginManager;
class CProjectManager;
class CTalSplashScreen;
class CTalCommandLineInfo;
struct CommandLineRequest;
class IMainFrame;

// How the core lets go of an object of the window program: its type lives in
// the window module, which made it and gave the means to destroy it.
template <class T> struct WindowObjectDeleter {
    void (*destroy)(T*) = nullptr;
    void operator()(T* object) const {
        if (object && destroy)
            destroy(object);
    }
};

// Exit statuses of the program.
enum ConfiguratorExitStatus : int {
    kExitDone = 0,
    kExitValidationFailed = 1,
    kExitProjectNotOpened = 2,
    // A plug-in reported a file it could not generate, or the installation
    // cannot make the project's files: a file of the program folder is not
    // the one its manifest lists, a plug-in the project names is missing or
    // its plug-in file, library or description cannot be used.
    kExitGenerationFailed = 3,
    // The program cannot start: no compiler definitions, a switch without its
    // value, a path code page 932 cannot hold (argument or program's own).
    kExitStartFailed = 4,
};

// The dialogs the window mode's commands show (tests put their own in); a
// command whose dialog is missing does nothing.
struct HostDialogs {
    // The new-project wizard, also for migrating a 2.x project; false when cancelled.
    std::function<bool(ProjectSetup& setup)> newProjectWizard;
    // The open project's properties, modal on parent.
    std::function<void(CWnd* parent)> projectProperties;
    // The options, modal on parent, saved to the options file on OK; true then.
    std::function<bool(CWnd* parent)> toolsOptions;
    std::function<void(CWnd* parent)> about;
};

class CConfiguratorApp;

// The host's own dialogs, over the application's profiles, project and options.
HostDialogs DefaultHostDialogs(CConfiguratorApp& app);

// The window program's part of the application (ConfiguratorAppCommands.cpp
// and the frame, panes and dialogs): the module ConfiguratorWindow.so beside
// the program, which a run loads only to show a window, or linked into a
// program (the window tests). It registers itself as it is loaded.
struct ConfiguratorWindowPart {
    // The application's commands and its dialogs.
    void (*mapCommands)(CConfiguratorApp& app);
    // Window mode's start-up up to the shown frame.
    BOOL (*initInstance)(CConfiguratorApp& app);
    // The window system, InitInstance, the message loop, ExitInstance.
    int (*run)(CConfiguratorApp& app, int& argc, char** argv);
};
void SetConfiguratorWindowPart(const ConfiguratorWindowPart* part);
// The file name of the module beside the program.
constexpr const char* kConfiguratorWindowModule = "ConfiguratorWindow.so";

// The application object: folder macros, start-up and shut-down, the host's
// log lines, options and compiler selection. It makes the plug-in, profile
// and project managers and hands each what it needs of the installation.
class CConfiguratorApp : public CWinApp {
public:
    // The help viewer's file in the document folder (Platform::InstallFolders).
    static constexpr const char* kHelpViewerName = "KuvoHelp";

    // The program folder is the running program's own folder unless given.
    explicit CConfiguratorApp(const std::string& programFolder = std::string());
    virtual ~CConfiguratorApp();
    CConfiguratorApp(const CConfiguratorApp&) = delete;
    CConfiguratorApp& operator=(const CConfiguratorApp&) = delete;

    // The whole run: start-up, the headless road (-f and -o) or the window
    // and its message loop, shut-down; gives the exit status.
    int RunProgram(int argc, char** argv);
    // A headless run of the program ends the process where it ends: what
    // the run writes is in place by then, the temporaries it registered are
    // removed, and nothing it holds is worth letting go of one by one.
    void EndHeadlessRunsWithTheProcess() { m_endProcess = true; }

    // Window mode: the start-up up to the shown frame (m_argc and m_argv
    // hold the command line). FALSE ends the program without a message loop,
    // and at once without the window part.
    BOOL InitInstance() override;
    // Its work, in the window part.
    BOOL InitWindowInstance();
    // The commands of window mode and the host's dialogs (window part).
    void MapCommands();

    // Start-up pieces, in the order Run calls them.
    // Whether code page 932 holds the running program's path (always, for a
    // program folder given to the constructor); one line saying so otherwise.
    bool CheckProgramPath() const;
    // The program folder against its manifest: one line (a message box in
    // window mode) naming the first file that is missing, empty or changed,
    // in the UI language where that file is not the language library, and
    // false; the exit status is then kExitGenerationFailed. Checked once, the
    // libraries only the other mode loads by their size alone.
    bool CheckInstallationFiles(bool headless);
    bool LoadCompilerDefinitions();
    void LoadOptions();
    LANGID ChooseLanguage();
    // The given language rather than the options'.
    LANGID ChooseLanguage(LANGID language);
    // The command line's own faults, in the UI language: an argument code
    // page 932 cannot hold, or -f or -o without a value. One line naming it,
    // and false.
    bool CheckCommandLine(const CTalCommandLineInfo& commandLine) const;
    // Host record (with the frame given) and discovery of every plug-in.
    // A run without a window shows neither the chip catalogue nor the
    // add-on list (the new-project wizard's): withLists false leaves them
    // out. The same plug-ins are found; a chip file is read where a new
    // project needs it.
    void DiscoverPlugins(IMainFrame* frame, LANGID language, bool withLists = true);
    // Where no window can be shown: one line that says so and how to
    // generate without one; the start-up failure's status.
    int ReportNoDisplay();
    // Opens, validates and generates without a window; the exit status.
    int RunHeadless(const std::string& projectFile, const std::string& outputFolder);
    // --help, --version or an unknown switch, answered in the UI language
    // and shut down; the exit status.
    int AnswerCommandLineRequest(const CommandLineRequest& request);
    // The end of a headless run: a failed one (status 1 to 3) with its
    // summary line; shut down; gives status.
    int EndHeadlessRun(int status);
    // Shut-down: the plug-ins, profiles and project, the options, the
    // frame, the language library; gives the exit status. The managers are
    // made anew, empty.
    int ExitInstance() override;

    // Where the application and the objects it makes (plug-in and project
    // managers, projects, options, the generation) report and ask: the
    // process's sink from the start, which answers through the installed box
    // service (the window box once the window program runs, else one
    // "Error: " line); a test hands a recorder.
    Platform::MessageSink& Messages() const { return *m_messages; }
    void SetMessageSink(Platform::MessageSink& messages);

    // What the project side takes from the application: folders, compiler, language.
    const HostEnvironment& Environment() const { return m_environment; }
    CPluginManager& Plugins() { return *m_plugins; }
    COSProfileManager& Profiles() { return *m_profiles; }
    CProjectManager& Projects() { return *m_projects; }

    const CFolderMacros& FolderMacros() const { return m_macros; }
    const std::string& ProgramFolder() const { return m_programFolder; }

    // To the output pane when it has a window, and to standard output.
    void OutputLine(const std::string& text);

    void SaveOutputFolderOption(const std::string& folder);
    // The options file the run reads and writes: the one in the data folder,
    // or the user's (UserFileFor), chosen once.
    std::string GetSettingsFilePath() const;
    // The options file of the data folder (the installation's).
    std::string InstalledSettingsFilePath() const;
    // What the window keeps between runs (its look), beside the options:
    // everything kept for a user lies in one folder.
    std::string GetProfilePath() const;
    std::string ReadDefaultOutputFolder() const;
    std::string FindCompilerDefinitionFile() const;
    std::string GetCompilerName() const { return m_compilers.GetCompilerName(); }
    void SelectCompilerByName(const std::string& name) { m_compilers.SelectCompilerByName(name); }
    void SelectProjectCompiler(const std::string& name) { m_compilers.SelectProjectCompiler(name); }
    CCompilerSelection& Compilers() { return m_compilers; }
    CConfiguration* GetOptions() const { return m_options; }

    // Saves the open project, and only after a good save writes its export.
    bool SaveProjectAs(const std::string& path);

    // The frame the log lines and the open project's panes go to.
    void SetMainFrame(IMainFrame* frame);
    // The window mode's frame; null before InitInstance made it.
    CMainFrame* GetWindowFrame() const { return m_mainFrame.get(); }
    // The start-up picture's object; null when a project was named with -f.
    CTalSplashScreen* GetSplash() const { return m_splash.get(); }

    void SetHostDialogs(HostDialogs dialogs) { m_dialogs = std::move(dialogs); }

    // The application's commands (window mode).
    void OnNewProject();
    void OnOpenProject();
    void OnCloseProject();
    void OnSaveProject();
    void OnGenerateSource();
    void OnProjectProperties();
    void OnToolsOptions();
    void OnHelp();
    void OnAppAbout();
    // Opens a project file named by the user (open command, a dropped file);
    // after a successful open its folder becomes the remembered output
    // folder when the options say so.
    void OpenProjectFrom(const std::string& path);

private:
    // The plug-in, profile and project managers, empty.
    void MakeHostObjects();
    CProject* CurrentProject() const;
    HINSTANCE LoadLanguageLibrary(LANGID language) const;
    // The host's language library for the language, in the library folder.
    std::string LanguageLibraryFile(LANGID language) const;
    // The layout the manifest describes.
    InstallationLayout ManifestLayout() const;
    // What reading the options had to say, in the language just chosen.
    void ReportOptionsNotices();
    // The window part, loaded when it is not linked in; null (and one line
    // that says why) when it cannot be.
    const ConfiguratorWindowPart* LoadWindowPart();
    // The frame, panes and wizard of the window mode; false when the frame
    // cannot be made.
    bool CreateMainFrame();
    // Whether code page 932 holds the running program's path, silently.
    bool ProgramPathHeld() const;
    // The first file of the program folder that is not as its manifest lists.
    const InstallationProblem& InstallationCheck(bool headless);
    // The line that names it.
    std::string InstallationProblemText(const InstallationProblem& problem) const;

    std::string m_programFolder;
    bool m_ownProgramFolder; // the running program's folder, not one given
    CFolderMacros m_macros;
    bool m_commandsMapped = false;
    HINSTANCE m_languageLibrary = nullptr;
    HINSTANCE m_savedResourceHandle = nullptr;
    int m_exitStatus = kExitDone;
    Platform::MessageSink* m_messages;
    CConfigurationManager m_optionsFile;
    CConfiguration* m_options = nullptr;
    CCompilerManager m_compilerDefinitions;
    CCompilerSelection m_compilers;
    HostEnvironment m_environment;
    // Made with the application, dropped before its frames.
    std::unique_ptr<CPluginManager> m_plugins;
    std::unique_ptr<COSProfileManager> m_profiles;
    std::unique_ptr<CProjectManager> m_projects;
    ZoltpHostInfo m_hostInfo{};
    IMainFrame* m_frame = nullptr;
    std::unique_ptr<CHeadlessFrame> m_headlessFrame;
    // The window program's objects (see WindowObjectDeleter).
    std::unique_ptr<CMainFrame, WindowObjectDeleter<CMainFrame>> m_mainFrame;
    std::unique_ptr<CTalSplashScreen, WindowObjectDeleter<CTalSplashScreen>> m_splash;
    HostDialogs m_dialogs;
    bool m_installationChecked = false;
    bool m_endProcess = false;
    // What a headless run's validation and generation read (see RunHeadless).
    std::unique_ptr<Platform::FileCacheScope> m_runReads;
    InstallationProblem m_installationProblem;
    mutable std::string m_settingsFile;
    std::vector<OptionsNotice> m_optionsNotices;
    // Gone with the application: what answers later (the help viewer's
    // failure) finds it no more.
    std::shared_ptr<char> m_running = std::make_shared<char>();
};
