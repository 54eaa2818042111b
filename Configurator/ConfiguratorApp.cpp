#include "Configurator/ConfiguratorApp.h"

#include "Common/NativePath.h"
#include "Common/PathUtils.h"
#include "Common/StringUtils.h"
#include "Common/TalCommandLineInfo.h"
#include "Configurator/CommandLineRequests.h"
#include "Configurator/Compiler.h"
#include "Configurator/Configuration.h"
#include "Configurator/GenerationDriver.h"
#include "Configurator/HeadlessFrame.h"
#include "Configurator/HostStrings.h"
#include "Configurator/OSProfileManager.h"
#include "Configurator/PluginManager.h"
#include "Configurator/ProjectManager.h"
#include "Configurator/UserProfile.h"
#include "Encoding/Babel.h"
#include "Platform/Console.h"
#include "Platform/FileCache.h"
#include "Platform/MessageBox.h"
#include "Platform/Module.h"
#include "Platform/ModulePath.h"
#include "Platform/Resources.h"
#include "Platform/TerminationCleanup.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <strings.h>
#include <unistd.h>
#include <vector>


namespace {

const ConfiguratorWindowPart* g_windowPart = nullptr;

} // namespace

void SetConfiguratorWindowPart(const ConfiguratorWindowPart* part) {
    g_windowPart = part;
}

namespace {

LANGID OptionsLanguage(CConfiguration* options) {
    if (CConfigurationElement* option =
            CConfigurationManager::FindProperty(options, "Environment.Internationalization.Language"))
        return ParseLanguageId(option);
    return ZOLTP_LANG_JAPANESE;
}

} // namespace

CConfiguratorApp::CConfiguratorApp(const std::string& programFolder)
    : m_programFolder(programFolder.empty() ? GetModuleDirectory() : programFolder),
      m_ownProgramFolder(programFolder.empty()), m_macros(m_programFolder),
      m_messages(&Platform::ProcessMessageSink()), m_optionsFile(*m_messages) {
    m_environment.macros = m_macros;
    m_environment.messages = m_messages;
    m_environment.compilers = &m_compilers;
    // Read when asked: the options dialog may change it while a project is open.
    m_environment.uiLanguage = [this] { return OptionsLanguage(m_options); };
    MakeHostObjects();
    // Linked in: its commands from the start. Otherwise they come with the
    // module, when a window is to be shown.
    if (g_windowPart) {
        g_windowPart->mapCommands(*this);
        m_commandsMapped = true;
    }
}

void CConfiguratorApp::SetMessageSink(Platform::MessageSink& messages) {
    m_messages = &messages;
    m_environment.messages = &messages;
    m_optionsFile.SetMessageSink(messages);
    m_plugins->SetMessageSink(messages);
    m_projects->SetMessageSink(messages);
}

void CConfiguratorApp::MakeHostObjects() {
    m_plugins = std::make_unique<CPluginManager>(m_macros, *m_messages);
    m_profiles = std::make_unique<COSProfileManager>(m_macros, *m_plugins);
    m_projects = std::make_unique<CProjectManager>(m_environment, *m_plugins, *m_profiles);
}

void CConfiguratorApp::SetMainFrame(IMainFrame* frame) {
    m_frame = frame;
    m_projects->SetMainFrame(frame);
}

BOOL CConfiguratorApp::InitInstance() {
    return g_windowPart ? g_windowPart->initInstance(*this) : FALSE;
}

const ConfiguratorWindowPart* CConfiguratorApp::LoadWindowPart() {
    if (!g_windowPart) {
        // In the running program's library folder; loading it registers it.
        const std::string path = Platform::ProgramInstallFolders().library + "/" + kConfiguratorWindowModule;
        if (!LoadLibrary(path)) {
            const std::string reason = Platform::GetLastModuleError();
            Platform::ConsoleWriteFailureLine(path + ": " + (reason.empty() ? "cannot be loaded" : reason));
            return nullptr;
        }
        if (!g_windowPart) {
            Platform::ConsoleWriteFailureLine(path + ": no window program");
            return nullptr;
        }
    }
    if (!m_commandsMapped) {
        g_windowPart->mapCommands(*this);
        m_commandsMapped = true;
    }
    return g_windowPart;
}

CConfiguratorApp::~CConfiguratorApp() {
    ExitInstance();
}

std::string CConfiguratorApp::InstalledSettingsFilePath() const {
    return m_macros.Folders().data + "/" + LoadHostString(IDS_APP_TITLE) + ".settings";
}

std::string CConfiguratorApp::GetSettingsFilePath() const {
    if (m_settingsFile.empty())
        m_settingsFile = UserFileFor(InstalledSettingsFilePath(), m_macros.Folders().installed,
                                     GetSpecialFolderPath(CSIDL_APPDATA));
    return m_settingsFile;
}

std::string CConfiguratorApp::GetProfilePath() const {
    const std::string settings = GetSettingsFilePath();
    const std::string folder = GetDirectoryName(settings);
    return (folder.empty() ? std::string() : folder + "/") + LoadHostString(IDS_APP_TITLE) + ".profile.ini";
}

std::string CConfiguratorApp::ReadDefaultOutputFolder() const {
    // A small INI file as written on this system: UTF-8, section and key
    // names without regard to case. The user's where there is one (as the
    // options), else the one beside the data.
    const std::string title = LoadHostString(IDS_APP_TITLE);
    const std::string installed = m_macros.Folders().data + "/" + title + ".ini";
    const std::string own =
        UserFileFor(installed, m_macros.Folders().installed, GetSpecialFolderPath(CSIDL_APPDATA));
    Platform::SharedFileBytes bytes;
    if (Platform::ReadWholeFile(ToNativePath(own), bytes) != Platform::FileReadResult::Read && own != installed)
        Platform::ReadWholeFile(ToNativePath(installed), bytes);
    const std::string_view text = bytes ? bytes->view() : std::string_view();
    std::string line;
    bool inSection = false;
    // Its lines as a line reader takes them: the last needs no line end.
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        line = Trim(std::string(text.substr(start, end - start)));
        start = end + 1;
        if (line.empty() || line[0] == ';' || line[0] == '#')
            continue;
        if (line[0] == '[') {
            const std::size_t close = line.find(']');
            inSection = close != std::string::npos &&
                        strcasecmp(line.substr(1, close - 1).c_str(), title.c_str()) == 0;
            continue;
        }
        const std::size_t equals = line.find('=');
        if (!inSection || equals == std::string::npos)
            continue;
        if (strcasecmp(Trim(line.substr(0, equals)).c_str(), "SRC_DIR") != 0)
            continue;
        std::string value = babel::utf8_to_sjis_cp932(Trim(line.substr(equals + 1)));
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        return value.substr(0, 1023);
    }
    return std::string();
}

std::string CConfiguratorApp::FindCompilerDefinitionFile() const {
    const std::string folder = ToNativePath(m_macros.Folders().data + "/Compiler");
    // "The first" is the same on every machine: byte-wise name order. A name
    // code page 932 cannot hold could not be opened again: passed over.
    for (const FolderEntry& entry : ListFolder(folder)) {
        const std::string& name = entry.name;
        std::string held;
        if (!entry.folder && name.size() > 9 && name.compare(name.size() - 9, 9, ".compiler") == 0 &&
            FromNativePathExact(name, held))
            return held;
    }
    return std::string();
}

bool CConfiguratorApp::ProgramPathHeld() const {
    std::string held;
    return !m_ownProgramFolder || FromNativePathExact(Platform::NativeProgramPath(), held);
}

bool CConfiguratorApp::CheckProgramPath() const {
    if (ProgramPathHeld())
        return true;
    const std::string native = Platform::NativeProgramPath();
    // Nothing of the program's can be read yet: the built-in language.
    const std::string text = FormatHostString(IDS_UNUSABLE_PROGRAM_PATH, {DescribeNativePath(native)});
    Messages().Report(text, MB_ICONERROR);
    return false;
}

bool CConfiguratorApp::CheckCommandLine(const CTalCommandLineInfo& commandLine) const {
    std::string text;
    if (!commandLine.m_unusableArguments.empty()) {
        text = FormatHostString(IDS_UNUSABLE_PATH,
                                {DescribeNativePath(commandLine.m_unusableArguments.front())});
    } else if (const std::string name = SwitchWithoutValue(commandLine); !name.empty()) {
        text = FormatHostString(IDS_SWITCH_WITHOUT_VALUE, {name});
    }
    if (text.empty())
        return true;
    Messages().Report(text, MB_ICONERROR);
    return false;
}

bool CConfiguratorApp::LoadCompilerDefinitions() {
    const std::string file = FindCompilerDefinitionFile();
    if (file.empty()) {
        Messages().Report(LoadHostString(IDS_NO_COMPILER_DEFINITION), MB_OK);
        m_exitStatus = kExitStartFailed;
        return false;
    }
    const std::string path = m_macros.Folders().data + "/Compiler/" + file;
    std::string errorText;
    m_compilers.Assign(m_compilerDefinitions.Load(path, &errorText));
    if (!errorText.empty()) {
        // The installation's fault: a run must not generate for no compiler.
        Messages().Report(FormatHostString(IDS_UNUSABLE_COMPILER_FILE, {path, OneLine(errorText)}),
                          MB_ICONERROR);
        m_exitStatus = kExitGenerationFailed;
        return false;
    }
    return true;
}

void CConfiguratorApp::LoadOptions() {
    const std::string settings = GetSettingsFilePath();
    const std::string installed = InstalledSettingsFilePath();
    // A user's first run: the options start from the installation's, in the
    // user's language unless the installation's names a chosen one.
    const bool seeded = SeedUserOptions(installed, settings);
    m_options = m_optionsFile.Load(settings, &m_optionsNotices);
    if (seeded && TakeLocaleLanguage(m_options))
        m_options->SaveFile(settings);
    CConfigurationElement* folder =
        CConfigurationManager::FindProperty(m_options, "SourceGen.General.OutputFolder");
    if (folder && folder->value.empty()) {
        const std::string defaultFolder = ReadDefaultOutputFolder();
        if (!defaultFolder.empty()) {
            folder->value = defaultFolder;
            m_options->SaveFile(settings);
        }
    }
}

std::string CConfiguratorApp::LanguageLibraryFile(LANGID language) const {
    const std::string program = GetModulePath();
    const std::string stem =
        program.empty() ? std::string("Configurator") : RemoveFileExtension(GetFileName(program));
    return m_macros.Folders().library + "/" + stem + "." + std::to_string(language) + ".so";
}

void CConfiguratorApp::ReportOptionsNotices() {
    // As every other line of the start-up: standard error without a window.
    // Options kept nowhere are no failure: said as they are, not as an error.
    for (const OptionsNotice& notice : m_optionsNotices) {
        if (!notice.unwritten)
            Messages().Report(notice.Text(), MB_ICONWARNING);
        else if (Messages().Attended())
            Messages().Report(notice.Text(), MB_ICONINFORMATION);
        else
            Platform::ConsoleWriteErrorLine(notice.Text());
    }
    m_optionsNotices.clear();
}

HINSTANCE CConfiguratorApp::LoadLanguageLibrary(LANGID language) const {
    // A library that is not there fails to load as it would fail to be
    // found: the loader's own look for the file is the only one. Its cause is
    // taken, so that no later question to the loader is answered with it.
    std::string cause;
    return Platform::LoadResourceLibrary(LanguageLibraryFile(language), &cause);
}

namespace {

bool EndsWith(std::string_view text, std::string_view tail) {
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

// The window system's library, which only the window program links.
constexpr const char* kWindowSystemLibrary = "libKuvoPlatformGui.so";

// What a run digests: what it may load or read. Of the libraries only the
// other mode loads it needs no more than that they are there, whole in
// size: a headless run loads a plug-in's twin without windows, though the
// library the plug-in file names must be there all the same.
bool RunDigests(const std::string& relative, const InstallationListing& listed, bool headless) {
    static const std::string twin = std::string(ZOLTP_NO_WINDOWS_SUFFIX) + ".so";
    if (!headless)
        return !EndsWith(relative, twin);
    const std::string_view name = std::string_view(relative).substr(relative.find_last_of('/') + 1);
    if (name == kConfiguratorWindowModule || name == kWindowSystemLibrary)
        return false;
    if (EndsWith(relative, ".so") && !EndsWith(relative, twin))
        return !listed.Lists(relative.substr(0, relative.size() - 3) + twin);
    return true;
}

} // namespace

InstallationLayout CConfiguratorApp::ManifestLayout() const {
    return InstallationLayoutOf(ToNativePath(m_programFolder));
}

const InstallationProblem& CConfiguratorApp::InstallationCheck(bool headless) {
    if (!m_installationChecked) {
        const InstallationLayout layout = ManifestLayout();
        CheckInstallation(
            layout, m_installationProblem,
            [headless](const std::string& relative, const InstallationListing& listed) {
                return RunDigests(relative, listed, headless);
            },
            InstallationCheckNote{InstallationCheckedFileFor(layout.manifest)});
        m_installationChecked = true;
    }
    return m_installationProblem;
}

std::string CConfiguratorApp::InstallationProblemText(const InstallationProblem& problem) const {
    const std::string file = DescribeNativePath(problem.file);
    const std::string cause = FromNativePath(problem.cause);
    switch (problem.kind) {
    case InstallationProblem::kNone:
        break;
    case InstallationProblem::kNoManifest:
        return FormatHostString(IDS_INSTALLATION_NO_MANIFEST, {file, cause});
    case InstallationProblem::kBadManifest:
        return FormatHostString(IDS_INSTALLATION_BAD_MANIFEST, {file, std::to_string(problem.line)});
    case InstallationProblem::kMissing:
        return FormatHostString(IDS_INSTALLATION_FILE_MISSING, {file});
    case InstallationProblem::kUnreadable:
        return FormatHostString(IDS_INSTALLATION_FILE_UNREADABLE, {file, cause});
    case InstallationProblem::kEmpty:
        return FormatHostString(IDS_INSTALLATION_FILE_EMPTY, {file});
    case InstallationProblem::kChanged:
        return FormatHostString(IDS_INSTALLATION_FILE_CHANGED,
                                {file, DescribeNativePath(ManifestLayout().manifest)});
    }
    return std::string();
}

bool CConfiguratorApp::CheckInstallationFiles(bool headless) {
    const InstallationProblem& problem = InstallationCheck(headless);
    if (problem.kind == InstallationProblem::kNone)
        return true;
    // In the user's language, unless the language library is what is damaged:
    // nothing damaged is loaded to say so.
    if (!m_options)
        LoadOptions();
    const LANGID language = OptionsLanguage(m_options);
    if (language == ZOLTP_LANG_JAPANESE || ToNativePath(LanguageLibraryFile(language)) != problem.file)
        ChooseLanguage();
    Messages().Report(InstallationProblemText(problem), MB_ICONERROR);
    m_exitStatus = kExitGenerationFailed;
    return false;
}

LANGID CConfiguratorApp::ChooseLanguage() {
    return ChooseLanguage(OptionsLanguage(m_options));
}

LANGID CConfiguratorApp::ChooseLanguage(LANGID language) {
    // Message-box buttons and the toolkit's own dialogs follow it.
    Platform::SetUiLanguage(language);
    if (language != ZOLTP_LANG_JAPANESE && !m_languageLibrary) {
        // The host's dialogs, menus and strings come from it from now on.
        m_languageLibrary = LoadLanguageLibrary(language);
        if (m_languageLibrary) {
            m_savedResourceHandle = AfxGetResourceHandle();
            AfxSetResourceHandle(m_languageLibrary);
            SetHostStringModule(m_languageLibrary);
        }
    }
    ReportOptionsNotices();
    return language;
}

void CConfiguratorApp::DiscoverPlugins(IMainFrame* frame, LANGID language, bool withLists) {
    SetMainFrame(frame);
    m_hostInfo.mainFrame = frame ? frame->GetSafeHwnd() : nullptr;
    m_hostInfo.langId = language;
    m_hostInfo.rootDir = m_macros.GetText("$(KUVO_ROOT)");
    m_hostInfo.cfgDir = m_macros.GetText("$(KUVO_CFG)");
    m_plugins->hostInfo = m_hostInfo;
    m_profiles->Scan();
    if (withLists)
        m_profiles->BuildChipCatalogue();
    m_profiles->ScanMiddleware(withLists);
}

void CConfiguratorApp::OutputLine(const std::string& text) {
    if (m_frame) {
        IOutputPane* pane = m_frame->GetOutputPane();
        if (pane && pane->HasWindow())
            pane->AppendLine(text);
    }
    Platform::ConsoleWriteLine(text);
}

void CConfiguratorApp::SaveOutputFolderOption(const std::string& folder) {
    CConfigurationElement* save =
        CConfigurationManager::FindProperty(m_options, "SourceGen.General.SaveOutputFolder");
    CConfigurationElement* output =
        CConfigurationManager::FindProperty(m_options, "SourceGen.General.OutputFolder");
    if (!save || !output || !ParseBoolOption(save))
        return;
    output->value = folder;
    m_options->SaveFile(GetSettingsFilePath());
}

bool CConfiguratorApp::SaveProjectAs(const std::string& path) {
    CProject* project = m_projects->GetCurrentProject();
    if (!project || !project->Save(path))
        return false;
    project->unsaved = false;
    return project->Export(RemoveFileExtension(path) + ".xml");
}

int CConfiguratorApp::RunHeadless(const std::string& projectFile, const std::string& outputFolder) {
    CProjectManager* projects = m_projects.get();
    const CProjectManager::OpenResult opened = projects->OpenProject(projectFile);
    CProject* project = projects->GetCurrentProject();
    // A project a plug-in could not read would be generated without its part.
    if (opened != CProjectManager::OpenResult::Opened || !project) {
        // The installation's fault, not the project's: the lines named the files.
        if (projects->InstallationDamaged())
            return kExitGenerationFailed;
        // After the message of the failed open, which file and why.
        const std::string& cause = projects->GetOpenFailure();
        if (!cause.empty())
            Messages().Report(projectFile + ": " + cause, MB_ICONERROR);
        return kExitProjectNotOpened;
    }
    // What the validation reads (the generator scripts, the headers they
    // name) is read once for the generation too, unless it changed. Kept to
    // the end of the run (EndHeadlessRun), after which nothing is read: a
    // run that ends the process with it lets go of none of it one by one.
    m_runReads = std::make_unique<Platform::FileCacheScope>();
    // Without a window the failures' lines go to standard error.
    if (!ValidateAllPlugins(*m_plugins)) {
        Platform::ConsoleWriteFailureLine(LoadHostString(IDS_GENERATION_ABORTED));
        return kExitValidationFailed;
    }
    // A command-line run names a folder that need not exist yet.
    std::string folderError;
    if (!MakeSureDirectoryPathExists(outputFolder, folderError)) {
        Platform::ConsoleWriteFailureLine(FormatHostString(IDS_OUTPUT_FOLDER_FAILED, {folderError}));
        return kExitGenerationFailed;
    }
    const CMProjectPropGeneral properties = project->properties;
    OutputLine(LoadHostString(IDS_GENERATION_START));
    OutputLine("\n");
    if (m_headlessFrame)
        m_headlessFrame->Handler().ResetErrorLineCount();
    int failures = GenerateAllSources(*m_plugins, m_options, outputFolder, GetCompilerName(), Messages());
    if (properties.outputResource)
        failures += OutputAllResources(*m_plugins, outputFolder);
    OutputLine("\n");
    OutputLine(LoadHostString(IDS_GENERATION_END));
    if (m_headlessFrame)
        failures += m_headlessFrame->Handler().ErrorLineCount();
    // A plug-in the project names is not there: its files are not either.
    if (projects->InstallationDamaged())
        ++failures;
    return failures ? kExitGenerationFailed : kExitDone;
}

int CConfiguratorApp::RunProgram(int argc, char** argv) {
    // An interrupted generation leaves no temporary file and no decoded key behind.
    Platform::InstallTerminationCleanup();
    Platform::SetApplicationTitle(LoadHostString(IDS_APP_TITLE));
    CTalCommandLineInfo commandLine;
    commandLine.ParseCommandLine(argc, argv);
    // --help, --version and an unknown switch before anything else is done.
    const CommandLineRequest request = ReadCommandLineRequest(commandLine);
    if (request.kind != CommandLineRequest::Run)
        return AnswerCommandLineRequest(request);
    std::string projectFile;
    std::string outputFolder;
    const bool headless = commandLine.Lookup("f", projectFile) && commandLine.Lookup("o", outputFolder);
    // A switch without its value was typed at a shell: the console says so,
    // as for a headless run, and no window comes up.
    const bool switchWithoutValue = !SwitchWithoutValue(commandLine).empty();
    if (!headless && !switchWithoutValue) {
        // The toolkit would end the process itself without a display.
        if (!Platform::CanOpenDisplay())
            return ReportNoDisplay();
        // A damaged window module or window library is not loaded to say
        // so: the line goes to the console. Any other file, the window's
        // start-up names in a message box (as a program path code page 932
        // cannot hold, which names no folder to check).
        const std::string damaged = ProgramPathHeld() ? InstallationCheck(false).file : std::string();
        const std::string native = ToNativePath(m_macros.Folders().library);
        if (damaged == native + "/" + kConfiguratorWindowModule ||
            damaged == native + "/" + kWindowSystemLibrary) {
            CheckInstallationFiles(false);
            return ExitInstance();
        }
        const ConfiguratorWindowPart* window = LoadWindowPart();
        return window ? window->run(*this, argc, argv) : kExitStartFailed;
    }
    // A reader of the console lines that stops early (| head) must not stop
    // the generation: a line that cannot be written is only lost.
    std::signal(SIGPIPE, SIG_IGN);
    // No window is ever made without a screen: the frame is a message window.
    if (!CheckProgramPath()) {
        ExitInstance();
        return kExitStartFailed;
    }
    // The check reads the files discovery and the open read again
    // (descriptions, plug-in files): each is read from disk once.
    m_projects->ShareReadsUntilOpen();
    // Before any project is opened: a project is never blamed for what a
    // damaged installation would make of it.
    if (!CheckInstallationFiles(true))
        return EndHeadlessRun(m_exitStatus);
    if (!LoadCompilerDefinitions())
        return EndHeadlessRun(m_exitStatus);
    if (!m_options)
        LoadOptions();
    const LANGID language = ChooseLanguage();
    if (!CheckCommandLine(commandLine)) {
        ExitInstance();
        return kExitStartFailed;
    }
    m_headlessFrame = std::make_unique<CHeadlessFrame>(*m_plugins);
    m_projects->SetInteractive(false);
    DiscoverPlugins(m_headlessFrame.get(), language, false);
    return EndHeadlessRun(RunHeadless(projectFile, outputFolder));
}

int CConfiguratorApp::AnswerCommandLineRequest(const CommandLineRequest& request) {
    // The answer in the user's language, which the options name; nothing
    // else is read (no installation check, no plug-in, no project), and
    // nothing is written.
    if (ProgramPathHeld())
        ChooseLanguage(ReadStartLanguage(GetSettingsFilePath(), InstalledSettingsFilePath()));
    // A reader that stops early (| head) only loses lines.
    std::signal(SIGPIPE, SIG_IGN);
    int status = kExitDone;
    switch (request.kind) {
    case CommandLineRequest::Run:
        break;
    case CommandLineRequest::Help:
        for (const std::string& line : UsageLines())
            Platform::ConsoleWriteLine(line);
        break;
    case CommandLineRequest::Version:
        Platform::ConsoleWriteLine(VersionLine(GetModulePath()));
        break;
    case CommandLineRequest::UnknownSwitch:
        Platform::ConsoleWriteFailureLine(FormatHostString(IDS_UNKNOWN_SWITCH, {request.unknownSwitch}));
        status = kExitStartFailed;
        break;
    }
    ExitInstance();
    return status;
}

int CConfiguratorApp::EndHeadlessRun(int status) {
    // A failed run ends with what it made, where a reader (or a script) finds
    // it: the last line. Only a generation writes files.
    if (status >= kExitValidationFailed && status <= kExitGenerationFailed) {
        const bool generated = status == kExitGenerationFailed && m_headlessFrame;
        Platform::ConsoleWriteFailureLine(RunSummaryLine(generated ? m_headlessFrame->FilesWritten() : 0,
                                                         generated ? m_headlessFrame->FilesFailed() : 0,
                                                         status));
    }
    if (m_endProcess) {
        Platform::RunCleanup();
        std::fflush(nullptr);
        std::_Exit(status);
    }
    ExitInstance();
    return status;
}

int CConfiguratorApp::ReportNoDisplay() {
    // The line in the user's language: the options say which.
    if (CheckProgramPath()) {
        LoadOptions();
        ChooseLanguage();
        Messages().Report(LoadHostString(IDS_NO_DISPLAY), MB_ICONERROR);
    }
    ExitInstance();
    return kExitStartFailed;
}

int CConfiguratorApp::ExitInstance() {
    // The project unloads its plug-ins; the profiles point at the plug-ins' records.
    m_projects.reset();
    m_profiles.reset();
    m_plugins.reset();
    MakeHostObjects();
    m_optionsFile = CConfigurationManager(*m_messages);
    m_options = nullptr;
    m_compilerDefinitions = CCompilerManager();
    m_compilers = CCompilerSelection();
    m_frame = nullptr;
    m_headlessFrame.reset();
    m_runReads.reset();
    m_splash.reset();
    // The frame's deleter lets go of it as the main window first.
    m_mainFrame.reset();
    Platform::SetUiLanguage(ZOLTP_LANG_JAPANESE);
    if (m_languageLibrary) {
        SetHostStringModule(nullptr);
        AfxSetResourceHandle(m_savedResourceHandle);
        Platform::FreeResourceLibrary(m_languageLibrary);
        m_languageLibrary = nullptr;
        m_savedResourceHandle = nullptr;
    }
    const int status = m_exitStatus;
    m_exitStatus = kExitDone;
    return status;
}
