#pragma once

#include "Configurator/Compiler.h"
#include "Configurator/FolderMacros.h"
#include "PluginFramework/ZoltpPluginApi.h"

#include <memory>
#include <string>

class CConfiguration;
class CHeadlessFrame;
class CTalCommandLineInfo;
class IMainFrame;

// Exit statuses of the program.
enum ConfiguratorExitStatus : int {
    kExitDone = 0,
    kExitValidationFailed = 1,
    kExitProjectNotOpened = 2,
    kExitGenerationFailed = 3, // a plug-in reported a file it could not generate
    kExitStartFailed = 4,      // no compiler definitions, or no window system
};

// The application object: folder macros, start-up and shut-down, the host's
// log lines, options and compiler selection.
class CConfiguratorApp {
public:
    // The program folder is the running program's own folder unless given.
    explicit CConfiguratorApp(const std::string& programFolder = std::string());
    virtual ~CConfiguratorApp();
    CConfiguratorApp(const CConfiguratorApp&) = delete;
    CConfiguratorApp& operator=(const CConfiguratorApp&) = delete;

    // The whole run: start-up, the headless road, shut-down; gives the exit status.
    int Run(int argc, const char* const* argv);

    // Start-up pieces, in the order Run calls them.
    bool LoadCompilerDefinitions();
    void LoadOptions();
    LANGID ChooseLanguage();
    // Host record (with the frame given) and discovery of every plug-in.
    void DiscoverPlugins(IMainFrame* frame, LANGID language);
    // Opens, validates and generates without a window; the exit status.
    int RunHeadless(const std::string& projectFile, const std::string& outputFolder);
    void ExitInstance();

    std::string GetFolderMacro(const std::string& macro) const { return m_macros.Get(macro); }
    const CFolderMacros& FolderMacros() const { return m_macros; }
    const std::string& ProgramFolder() const { return m_programFolder; }

    // To the output pane when it has a window, and to standard output.
    void OutputLine(const std::string& text);
    void SetConsole(bool console) { m_console = console; }

    void SaveOutputFolderOption(const std::string& folder);
    std::string GetSettingsFilePath() const;
    std::string ReadDefaultOutputFolder() const;
    std::string FindCompilerDefinitionFile() const;
    std::string GetCompilerName() const { return m_compilers.GetCompilerName(); }
    void SelectCompilerByName(const std::string& name) { m_compilers.SelectCompilerByName(name); }
    CCompilerSelection& Compilers() { return m_compilers; }
    CConfiguration* GetOptions() const { return m_options; }

    // Saves the open project, and only after a good save writes its export.
    bool SaveProjectAs(const std::string& path);

    IMainFrame* GetMainFrame() const { return m_frame; }
    void SetMainFrame(IMainFrame* frame) { m_frame = frame; }
    const ZoltpHostInfo& HostInfo() const { return m_hostInfo; }

private:
    HMODULE LoadLanguageLibrary(LANGID language) const;

    std::string m_programFolder;
    CFolderMacros m_macros;
    bool m_console = true;
    HMODULE m_languageLibrary = nullptr;
    CConfiguration* m_options = nullptr;
    CCompilerSelection m_compilers;
    ZoltpHostInfo m_hostInfo{};
    IMainFrame* m_frame = nullptr;
    std::unique_ptr<CHeadlessFrame> m_headlessFrame;
};

// The application object now running; null before one exists.
CConfiguratorApp* GetConfiguratorApp();
// The folder-macro expansion of the running application.
std::string ExpandFolderMacros(const std::string& path);
