#pragma once

#include "Configurator/HostEnvironment.h"
#include "Configurator/Project.h"
#include "Configurator/ProjectSetup.h"

#include "Platform/FileCache.h"

#include <boost/property_tree/ptree.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class COSProfileManager;
class CPluginManager;
class IMainFrame;

// Owns the one open project: creates, opens, migrates and closes it, and
// has the plug-in manager load, start and unload the plug-ins it needs.
class CProjectManager {
public:
    enum class OpenResult {
        Opened,
        OpenedWithPluginFailures, // a plug-in could not read its part (reported)
        NotOpened,
    };
    using Wizard = std::function<bool(ProjectSetup&)>;
    // Whether the open project may go: false when the user kept it.
    using CloseCheck = std::function<bool()>;

    // The plug-ins and profiles are those discovered in the installation the
    // host names; both outlive the manager.
    CProjectManager(const HostEnvironment& host, CPluginManager& plugins, COSProfileManager& profiles);
    virtual ~CProjectManager();
    CProjectManager(const CProjectManager&) = delete;
    CProjectManager& operator=(const CProjectManager&) = delete;

    // Any project file; the current project is closed once the file is known to be one.
    OpenResult OpenProject(const std::string& projectFile);
    // The new-project flow (wizard, close, create); false when no project was made.
    bool OnFileNew();
    void CloseProject();

    int ReadFileVersion(const std::string& projectFile) const;
    // The root's attributes and plug-in list of the file; the host's other
    // part (its run properties) is read in the same pass and kept for the
    // project OpenProjectFile makes of the same file.
    bool ReadProjectHeader(const std::string& projectFile, ProjectSetup& setup);
    CProject* CreateNewProject(const ProjectSetup& setup);
    CProject* OpenProjectFile(const ProjectSetup& setup, const std::string& projectFile);
    CProject* MigrateProjectFile(const std::string& projectFile, const ProjectSetup& setup);
    bool RunNewProjectWizard(ProjectSetup& setup);
    CPluginBase* FindCpuPlugin(int profile, const std::string& vendor, const std::string& chipName);

    CProject* GetCurrentProject() const { return m_project.get(); }
    // Why the last OpenProject opened nothing, or the first plug-in that
    // could not read its part; one line, empty after a good open.
    const std::string& GetOpenFailure() const { return m_openFailure; }
    // Whether the last OpenProject found the installation at fault rather
    // than the project: a plug-in the project names whose file, library or
    // description cannot be used, or that is not installed (each reported in
    // a message naming the file and the cause). What is generated then
    // lacks that plug-in's files.
    bool InstallationDamaged() const { return m_installationDamaged; }

    // The frame whose panes show the open project; none without a window.
    void SetMainFrame(IMainFrame* frame) { m_frame = frame; }
    // The window system gives the wizard; without one every wizard is cancelled.
    void SetWizard(Wizard wizard) { m_wizard = std::move(wizard); }
    // The window system's unsaved-change question; without one a project
    // goes without a question.
    void SetCloseCheck(CloseCheck check) { m_closeCheck = std::move(check); }
    // True when no project is open, no check is set or the check lets it go.
    bool ConfirmClose();
    // Without a user to ask, the migration question of a 2.x file is answered No.
    void SetInteractive(bool interactive) { m_interactive = interactive; }
    // From now until the next open ends, what is read (plug-in files,
    // catalogues, descriptions, the project) is read from disk once: for a
    // run that discovers the plug-ins and opens one project straight away.
    void ShareReadsUntilOpen();
    // Where the manager, its projects and the close check report and ask:
    // the sink of the host it was made for unless one is handed in here.
    Platform::MessageSink& Messages() const { return m_host.Messages(); }
    void SetMessageSink(Platform::MessageSink& messages) { m_host.messages = &messages; }

private:
    bool LoadProjectPlugins(CPluginBase* cpu, const ProjectSetup& setup);
    void ReportUnknownGuids();
    // The project could not be opened: the message, with the file and the
    // cause (m_openFailure) when a window shows it.
    void ReportBrokenProject(const std::string& projectFile) const;
    // An installation fault: its message, and the open is no fault of the project.
    void ReportInstallationFault(const std::string& text);
    // The plug-in files discovery could not use in the profile's folder of
    // the kind ("CPU", "Middle"), when the project names a plug-in that is
    // not there: one of them may have been it.
    void ReportUnusablePluginFiles(int profile, const char* kind);
    // After a plug-in could not read its part: its description, when that
    // cannot be read, is the cause.
    void CheckPluginDescription(CPluginBase* record);

    // The open project refers to it: it is only ever changed in place.
    HostEnvironment m_host;
    CPluginManager& m_plugins;
    COSProfileManager& m_profiles;
    IMainFrame* m_frame = nullptr;
    std::unique_ptr<CProject> m_project;
    Wizard m_wizard;
    CloseCheck m_closeCheck;
    bool m_interactive = true;
    bool m_pluginOpenFailed = false;
    bool m_installationDamaged = false;
    int m_profile = -1; // of the last header read
    std::string m_openFailure;
    std::vector<std::string> m_unmatchedGuids; // of the last header read
    // The host's part of the file the last header was read from: its root
    // element with its attributes, "Plugins" and "Propertys".
    std::string m_headerFile;
    boost::property_tree::ptree m_header;
    std::unique_ptr<Platform::FileCacheScope> m_readsUntilOpen;
};
