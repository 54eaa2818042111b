/*
 * Opens, creates, migrates and closes the one project held at a time, and brings its plug-ins up
 * and down with it. Opening probes the file's version, asks before closing the current project,
 * then takes the profile, the CPU plug-in and the add-ons from the file's header. These are loaded
 * with their kernel plug-in and read their own parts of the file before the CProject is made; a
 * file of a version below 300 goes through the wizard and a migration instead. Failing steps leave
 * their cause in m_openFailure, and installation faults set m_installationDamaged, which decides
 * whether the project file is blamed at the end.
 */
#include "Configurator/ProjectManager.h"

#include "Common/NativePath.h"
#include "Common/PathUtils.h"
#include "Common/StringUtils.h"
#include "Common/TalXmlFile.h"
#include "Common/TalXmlReader.h"
#include "Common/TinyXmlFile.h"
#include "Configurator/CloseCheck.h"
#include "Configurator/HostStrings.h"
#include "Configurator/IMainFrame.h"
#include "Configurator/OSProfileManager.h"
#include "Configurator/PluginManager.h"
#include "Platform/FileCache.h"
#include "Platform/MessageBox.h"
#include "Platform/Progress.h"

#include <tinyxml.h>

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// A reader's fault to be acknowledged; a reader that said nothing shows nothing.
void ReportReaderError(Platform::MessageSink& messages, const std::string& errorText) {
    if (!errorText.empty())
        messages.Report(errorText, MB_ICONERROR);
}

// Serves messages and the folder names under $(KUVO_CFG), and must agree with the names
// ReadProjectHeader compares. Profile 0 gives "Compact", 1 gives "Standard", and another number,
// say 7, gives "7", so a message can still show it.
std::string ProfileName(int profile) {
    return profile == 0 ? "Compact" : profile == 1 ? "Standard" : std::to_string(profile);
}

// Why the version probe found no version: the file, its XML or its root.
std::string DescribeUnprobedFile(const std::string& projectFile) {
    // The checks go from the outside in: existence, kind of file, permission to open it, XML
    // syntax. The first to fail names the cause; when all pass, what is left is a root without a
    // usable version.
    const std::string native = ToNativePath(projectFile);
    struct stat st {};
    if (stat(native.c_str(), &st) != 0) {
        // ENOTDIR means that a folder in the path is really a file, so nothing can exist below it:
        // the same answer as for a missing file.
        if (errno == ENOENT || errno == ENOTDIR)
            return LoadHostString(IDS_CAUSE_NOT_FOUND);
        return FormatHostString(IDS_CAUSE_NOT_READABLE, {FromNativePath(std::strerror(errno))});
    }
    // stat succeeded here and left no errno to describe, so the system's text for EISDIR is asked
    // for by hand.
    if (S_ISDIR(st.st_mode))
        return FormatHostString(IDS_CAUSE_NOT_READABLE, {FromNativePath(std::strerror(EISDIR))});
    // A FIFO, a device or a socket: never read, so nothing waits on it.
    if (!S_ISREG(st.st_mode))
        return LoadHostString(IDS_CAUSE_NOT_REGULAR);
    // Opening is tried before parsing, so that a refused permission is told in the system's words
    // and not as an XML error. The handle serves this test alone.
    if (std::FILE* file = std::fopen(native.c_str(), "rb"))
        std::fclose(file);
    else
        return FormatHostString(IDS_CAUSE_NOT_READABLE, {FromNativePath(std::strerror(errno))});
    TiXmlDocument document;
    if (!LoadTinyXmlFile(document, projectFile))
        return FormatHostString(IDS_CAUSE_XML_ERROR,
                                {std::to_string(document.ErrorRow()), document.ErrorDesc()});
    return LoadHostString(IDS_CAUSE_NO_VERSION);
}

} // namespace

// The host environment is copied, so a sink given to SetMessageSink later changes this copy and
// not the caller's. The plug-in and profile managers are only referred to.
CProjectManager::CProjectManager(const HostEnvironment& host, CPluginManager& plugins,
                                 COSProfileManager& profiles)
    : m_host(host), m_plugins(plugins), m_profiles(profiles) {}

// A second call before the open keeps the scope already started. OpenProject takes the scope over
// and ends it when it returns, whatever the outcome.
void CProjectManager::ShareReadsUntilOpen() {
    if (!m_readsUntilOpen)
        m_readsUntilOpen = std::make_unique<Platform::FileCacheScope>();
}

// Plug-ins go before the project, in the order CloseProject uses. Neither ConfirmClose nor the
// frame is involved: whoever wants the unsaved-change question must ask it before destroying the
// manager.
CProjectManager::~CProjectManager() {
    m_plugins.UnloadAll();
    m_project.reset();
}

// A negative result means that no version could be read; one from 0 to 299 sends OpenProject down
// the migration path.
int CProjectManager::ReadFileVersion(const std::string& projectFile) const {
    return ReadXmlFileVersion(projectFile);
}

// The order of the tests matters: the callback is reached only with a project open, and an empty
// std::function, which would throw when called, is passed over.
bool CProjectManager::ConfirmClose() {
    return !m_project || !m_closeCheck || m_closeCheck();
}

// Closes without asking, so callers put ConfirmClose before it. The panes go while the plug-ins
// are still loaded and the project exists; the view is reset last, when GetCurrentProject()
// already returns null.
void CProjectManager::CloseProject() {
    // Plug-ins left loaded by a failed open would refuse the next project.
    if (!m_project) {
        m_plugins.UnloadAll();
        return;
    }
    IMainFrame* frame = m_frame;
    if (frame) {
        frame->DestroyNavigationPanes();
        frame->DestroyOutputPane();
    }
    m_plugins.UnloadAll();
    m_project.reset();
    if (frame)
        frame->ResetActiveView();
}

// CloseProject splits this into two halves. Before it, a bad file or a declined question returns
// NotOpened with the current project untouched. After it the old project is gone, and a failure
// leaves no project open and the plug-ins unloaded.
CProjectManager::OpenResult CProjectManager::OpenProject(const std::string& projectFile) {
    // The host and every plug-in read the project file and the descriptions
    // while it opens: each is read from disk once. Nothing is kept once it
    // is open.
    Platform::FileCacheScope reads;
    // Moved into a local, so the scope begun by ShareReadsUntilOpen ends on every return path and
    // the member is empty again for a later call.
    const std::unique_ptr<Platform::FileCacheScope> startReads = std::move(m_readsUntilOpen);
    // A large project takes seconds: the window says what is being read.
    Platform::CProgressNote progress(LoadHostString(IDS_PROGRESS_OPEN_CAPTION));
    progress.SetText(FormatHostString(IDS_PROGRESS_READING_FILE, {projectFile}));
    // Both describe the last open only, so they are reset before the first step that can set them.
    m_openFailure.clear();
    m_installationDamaged = false;
    const int version = ReadFileVersion(projectFile);
    if (version < 0) {
        m_openFailure = DescribeUnprobedFile(projectFile);
        ReportBrokenProject(projectFile);
        return OpenResult::NotOpened;
    }
    // The version is read from the root's start tag alone: a file malformed
    // further on must not close the open project either.
    std::string errorText;
    // With no project open there is nothing to protect and this extra check is skipped;
    // ReadProjectHeader reports a parse error itself later on.
    if (m_project && !CTalXmlReader(projectFile).Check(errorText)) {
        ReportReaderError(Messages(), errorText);
        m_openFailure = OneLine(errorText);
        ReportBrokenProject(projectFile);
        return OpenResult::NotOpened;
    }
    // Version 299 is asked about and migrated on Yes; version 300 is read directly. The question
    // reaches the message sink even without a user, but the answer is then ignored and taken as
    // No. Only that case records a cause; a user's own No leaves m_openFailure empty.
    if (version < 300) {
        const int answer = Messages().Ask(LoadHostString(IDS_OLD_PROJECT_QUESTION), MB_ICONWARNING | MB_YESNO);
        if (!m_interactive || answer == IDNO) {
            if (!m_interactive)
                m_openFailure = LoadHostString(IDS_CAUSE_OLD_FORMAT);
            return OpenResult::NotOpened;
        }
    }
    // Asked after the checks above, so nobody has to decide about unsaved changes for a file those
    // checks turn down.
    if (!ConfirmClose())
        return OpenResult::NotOpened;
    CloseProject();
    // The steps below fill these and the end of this method evaluates them, so nothing from an
    // earlier open may remain.
    m_pluginOpenFailed = false;
    m_unmatchedGuids.clear();
    ProjectSetup setup;
    CProject* project = nullptr;
    // The header of an old file is not read: the profile, chip and add-ons come from the wizard,
    // and the plug-ins needed for them then migrate the file.
    if (version < 300) {
        Messages().Report(LoadHostString(IDS_CHOOSE_CPU), MB_OK);
        if (RunNewProjectWizard(setup))
            project = MigrateProjectFile(projectFile, setup);
    } else if (ReadProjectHeader(projectFile, setup)) {
        project = OpenProjectFile(setup, projectFile);
    }
    // LoadProjectPlugins stops at the first failure and leaves the plug-ins loaded before it in
    // place, so they are cleared here.
    if (!project) {
        m_plugins.UnloadAll();
        // The messages of a damaged installation named the files at fault: the project is not.
        if (!m_installationDamaged)
            ReportBrokenProject(projectFile);
        return OpenResult::NotOpened;
    }
    ReportUnknownGuids();
    // The panes are made only when GetCurrentProject() returns the new project and the plug-ins
    // have had their turn at the file.
    if (IMainFrame* frame = m_frame) {
        progress.SetText(LoadHostString(IDS_PROGRESS_SHOWING));
        frame->CreateNavigationPanes();
        frame->CreateOutputPane();
    }
    return m_pluginOpenFailed ? OpenResult::OpenedWithPluginFailures : OpenResult::Opened;
}

void CProjectManager::ReportBrokenProject(const std::string& projectFile) const {
    std::string text = LoadHostString(IDS_PROJECT_BROKEN);
    // The window names the file and the cause below the message; a headless
    // run prints them on a line of their own after it.
    if (m_interactive && !m_openFailure.empty())
        text += "\n\n" + projectFile + ": " + m_openFailure;
    Messages().Report(text, MB_OK);
}

// ReadProjectHeader collects the GUIDs that match neither a CPU nor a middleware plug-in of the
// profile. This runs after loading, so each can be compared with the plug-ins really loaded; the
// ones still unknown get a warning each. With none left over, the installation is not marked as
// damaged.
void CProjectManager::ReportUnknownGuids() {
    // The kernel's GUID is listed too, without being a profile's plug-in.
    const auto& loaded = m_plugins.loadedPlugins;
    bool missing = false;
    for (const std::string& guid : m_unmatchedGuids) {
        bool known = false;
        for (CPluginBase* record : loaded)
            known = known || record->guid == guid;
        if (!known) {
            const std::string text = FormatHostString(IDS_UNKNOWN_MIDDLEWARE, {guid});
            Messages().Report(text, MB_ICONWARNING);
            missing = true;
        }
    }
    m_unmatchedGuids.clear();
    // Its files will be missing from a generation.
    if (missing) {
        m_installationDamaged = true;
        ReportUnusablePluginFiles(m_profile, "Middle");
    }
}

void CProjectManager::ReportInstallationFault(const std::string& text) {
    m_installationDamaged = true;
    Messages().Report(text, MB_ICONERROR);
}

// Selects files by path prefix: profile 1 and kind "CPU" look for the expanded $(KUVO_CFG)
// followed by "/Standard/CPU/". The closing slash keeps a neighbour such as "CPU2" out, and a null
// kind takes in the profile's whole folder. The comparison is by characters, so the recorded paths
// must be written in the same form.
void CProjectManager::ReportUnusablePluginFiles(int profile, const char* kind) {
    std::string folder = m_host.macros.Expand("$(KUVO_CFG)") + "/" + ProfileName(profile) + "/";
    if (kind)
        folder += std::string(kind) + "/";
    for (const auto& unusable : m_plugins.unusablePluginFiles) {
        if (unusable.file.compare(0, folder.size(), folder) == 0)
            ReportInstallationFault(
                FormatHostString(IDS_UNUSABLE_PLUGIN_FILE, {unusable.file, unusable.cause}));
    }
}

// Stays silent when the description reads well, because the plug-in then failed for another
// reason. Otherwise errorText holds either the missing-file text or the reader's error, and the
// installation is marked as damaged.
void CProjectManager::CheckPluginDescription(CPluginBase* record) {
    if (!record || record->dexmlFile.empty())
        return;
    std::string errorText;
    if (!FileExists(record->dexmlFile))
        errorText = LoadHostString(IDS_CAUSE_NOT_FOUND);
    else if (CTalXmlReader(record->dexmlFile).Check(errorText))
        return;
    ReportInstallationFault(FormatHostString(
        IDS_UNUSABLE_DESCRIPTION_FILE, {PluginDisplayName(record), record->dexmlFile, OneLine(errorText)}));
}

// The wizard and the unsaved-change question both come before CloseProject, so cancelling either
// keeps the current project. Past that point a failed creation leaves no project open, and
// plug-ins already loaded for it are unloaded.
bool CProjectManager::OnFileNew() {
    ProjectSetup setup;
    if (!RunNewProjectWizard(setup) || !ConfirmClose())
        return false;
    CloseProject();
    if (!CreateNewProject(setup)) {
        m_plugins.UnloadAll();
        return false;
    }
    if (IMainFrame* frame = m_frame) {
        frame->CreateNavigationPanes();
        frame->CreateOutputPane();
    }
    return true;
}

// Fills the profile and the plug-ins of the setup, but not its vendor, chip name or target. True
// does not mean that a CPU plug-in was found: setup.cpuPlugin may still be null, which
// OpenProjectFile checks. On failure m_headerFile stays empty, so no stale header can be taken for
// another file's.
bool CProjectManager::ReadProjectHeader(const std::string& projectFile, ProjectSetup& setup) {
    m_headerFile.clear();
    m_header.clear();
    CTalXmlReader reader(projectFile);
    std::string errorText;
    // The header is the root's attributes and the plug-in list; the plug-ins
    // read their own sections. The run properties come in the same pass: the
    // file is parsed once for the host.
    if (!reader.ReadSections({"Plugins", "Propertys"}, errorText)) {
        ReportReaderError(Messages(), errorText);
        m_openFailure = OneLine(errorText);
        return false;
    }
    const auto root = reader.m_tree.get_child_optional("KuvoProject");
    if (!root) {
        m_openFailure = LoadHostString(IDS_CAUSE_NOT_A_PROJECT);
        return false;
    }
    // A missing attribute or another name leaves setup.profile as the caller passed it, which is 0
    // for a fresh ProjectSetup.
    const std::string profile = root->get<std::string>("<xmlattr>.profile", "");
    if (profile == "Compact")
        setup.profile = 0;
    else if (profile == "Standard")
        setup.profile = 1;
    // The current compiler is the default for a missing attribute, so a file without one, or one
    // naming the compiler already selected, changes nothing.
    if (CCompilerSelection* compilers = m_host.compilers) {
        const std::string compiler =
            root->get<std::string>("<xmlattr>.compiler", compilers->GetCompilerName());
        if (compiler != compilers->GetCompilerName())
            compilers->SelectProjectCompiler(compiler);
    }
    const auto found = m_profiles.FindProfile(setup.profile);
    if (found == m_profiles.profiles.end()) {
        m_openFailure = FormatHostString(IDS_CAUSE_NO_PROFILE, {ProfileName(setup.profile)});
        // A profile is there when one of its CPU plug-ins is.
        ReportUnusablePluginFiles(setup.profile, "CPU");
        return false;
    }
    // ReportUnknownGuids has no setup at hand and takes the profile from here.
    m_profile = setup.profile;
    const auto plugins = root->get_child_optional("Plugins");
    if (!plugins) {
        m_openFailure = LoadHostString(IDS_CAUSE_NOT_A_PROJECT);
        return false;
    }
    const OSProfile& os = found->second;
    // Each GUID is tried against the CPU plug-ins first and the middleware second, character for
    // character. If several name a CPU plug-in, the last one wins; add-ons keep the order of the
    // file.
    for (const auto& child : *plugins) {
        if (child.first != "guid")
            continue;
        const std::string& guid = child.second.data();
        bool matched = false;
        for (CPluginBase* record : os.cpuPlugins) {
            if (record->ToCpuPlugin() && record->guid == guid) {
                setup.cpuPlugin = record;
                matched = true;
            }
        }
        if (matched)
            continue;
        for (CPluginBase* record : os.middlePlugins) {
            if (record->ToMiddlePlugin() && record->guid == guid) {
                setup.addOns.push_back(record);
                matched = true;
                break;
            }
        }
        if (!matched)
            m_unmatchedGuids.push_back(guid);
    }
    m_headerFile = projectFile;
    // Swapped, not copied: root refers into the local reader, which is about to go. It has to
    // follow the loop, which still walks that tree.
    m_header.swap(*root);
    return true;
}

// Returns the first CPU plug-in of the profile whose chip file has this vendor and lists this
// chip. Chip files are loaded on demand, and an empty chip list is the sign that one is not loaded
// yet, so a file that yields no chips is tried again at the next search.
CPluginBase* CProjectManager::FindCpuPlugin(int profile, const std::string& vendor,
                                            const std::string& chipName) {
    const auto found = m_profiles.FindProfile(profile);
    if (found == m_profiles.profiles.end())
        return nullptr;
    for (CPluginBase* record : found->second.cpuPlugins) {
        CCpuPlugin* cpu = record->ToCpuPlugin();
        if (!cpu)
            continue;
        if (cpu->chipFile.chips.empty())
            cpu->LoadChipFile(m_host.macros);
        if (cpu->chipFile.vendor != vendor)
            continue;
        for (const CChipData& chip : cpu->chipFile.chips) {
            if (chip.name == chipName)
                return record;
        }
    }
    return nullptr;
}

// Loads the kernel first, then the CPU plug-in, then the add-ons in setup order, and starts them
// together once all are in. On failure it unloads nothing: OpenProject and OnFileNew do that when
// they get no project.
bool CProjectManager::LoadProjectPlugins(CPluginBase* cpu, const ProjectSetup& setup) {
    CPluginBase* kernel = m_plugins.FindKernelPluginOf(cpu);
    if (!kernel) {
        m_openFailure =
            FormatHostString(IDS_CAUSE_NO_KERNEL_PLUGIN, {cpu->pluginFile, cpu->kernelPluginFile});
        const auto& unusable = m_plugins.unusablePluginFiles;
        // Only the newest unusable file is looked at, and its cause is shown only if it is the
        // very kernel file the CPU plug-in names; the cause of some other file would mislead.
        if (!unusable.empty() && unusable.back().file == cpu->kernelPluginFile)
            ReportInstallationFault(
                FormatHostString(IDS_UNUSABLE_PLUGIN_FILE, {unusable.back().file, unusable.back().cause}));
        return false;
    }
    std::vector<CPluginBase*> needed{kernel, cpu};
    for (CPluginBase* addOn : setup.addOns) {
        if (addOn && addOn->ToMiddlePlugin())
            needed.push_back(addOn);
    }
    for (CPluginBase* record : needed) {
        if (!m_plugins.LoadPlugin(record)) {
            m_openFailure = FormatHostString(IDS_CAUSE_PLUGIN_NOT_LOADED, {record->pluginFile});
            // Not one it knows already (the same GUID twice): its library.
            if (!record->GetBinding().loadError.empty())
                ReportInstallationFault(FormatHostString(
                    IDS_UNUSABLE_PLUGIN_FILE, {record->pluginFile, record->GetBinding().loadError}));
            return false;
        }
    }
    // The structure borrows the setup's strings, so the setup must stay unchanged while StartAll
    // uses them.
    const ZoltpChipInfo chip{
        setup.vendor.c_str(), setup.chipName.c_str(), setup.target.c_str(), {0, 0, 0, 0}};
    m_plugins.StartAll(&chip);
    return true;
}

CProject* CProjectManager::CreateNewProject(const ProjectSetup& setup) {
    if (m_profiles.FindProfile(setup.profile) == m_profiles.profiles.end())
        return nullptr;
    CPluginBase* cpu = FindCpuPlugin(setup.profile, setup.vendor, setup.chipName);
    if (!cpu || !LoadProjectPlugins(cpu, setup))
        return nullptr;
    char initialProject[256] = {};
    bool haveInitial = false;
    // The CPU plug-in may offer an initial project for the chosen board: it writes into the buffer
    // and answers 1. It is not asked when the target is empty or "-", when it is not bound or when
    // it has no HandleRequest; NewProjectAll then gets null.
    if (!setup.target.empty() && setup.target != "-" && cpu->IsBound() && cpu->GetTable()->HandleRequest)
        haveInitial = cpu->GetTable()->HandleRequest(REQ_GET_INIT_PROJECT, sizeof(initialProject),
                                                     reinterpret_cast<LPARAM>(initialProject)) == 1;
    // Ends the text even if the plug-in filled the buffer: of the 256 bytes at most 255 are
    // characters.
    initialProject[sizeof(initialProject) - 1] = '\0';
    m_plugins.NewProjectAll(haveInitial ? initialProject : nullptr);
    m_project = std::make_unique<CProject>(m_host, m_plugins, setup);
    m_project->owner = this;
    RememberNewProjectState(*m_project);
    return m_project.get();
}

// The plug-ins read their parts first and the CProject is made afterwards. One that fails is
// reported without stopping the others, so the project still opens with what could be read.
CProject* CProjectManager::OpenProjectFile(const ProjectSetup& setup, const std::string& projectFile) {
    if (!setup.cpuPlugin || projectFile.empty() || !setup.cpuPlugin->ToCpuPlugin()) {
        m_openFailure = FormatHostString(IDS_CAUSE_NO_CPU_PLUGIN, {ProfileName(setup.profile)});
        // A GUID the project names that no plug-in answers may be the CPU's.
        if (!m_unmatchedGuids.empty())
            ReportUnusablePluginFiles(setup.profile, "CPU");
        return nullptr;
    }
    if (!LoadProjectPlugins(setup.cpuPlugin, setup))
        return nullptr;
    Platform::CProgressNote progress(std::string{});
    for (CPluginBase* record : m_plugins.BoundPlugins()) {
        progress.SetText(FormatHostString(IDS_PROGRESS_READING_PART, {PluginDisplayName(record)}));
        CZoltpPluginFunctions* table = record->GetTable();
        // Only 0 is success; a plug-in whose table has no OpenProject counts as failed.
        const int result = table->OpenProject ? table->OpenProject(projectFile.c_str()) : -1;
        if (result != 0) {
            // Its part of the project would be lost at the next save.
            m_pluginOpenFailed = true;
            if (m_openFailure.empty())
                m_openFailure = FormatHostString(IDS_CAUSE_PLUGIN_REFUSED, {PluginDisplayName(record)});
            const std::string text =
                FormatHostString(IDS_PLUGIN_OPEN_FAILED, {PluginDisplayName(record), projectFile});
            Messages().Report(text, MB_ICONERROR);
            CheckPluginDescription(record);
        }
    }
    m_project = std::make_unique<CProject>(m_host, m_plugins, setup, projectFile);
    m_project->owner = this;
    // The tree kept by ReadProjectHeader is used only for the file it came from; for another path
    // the project reads the file itself. Both members are then emptied, so a header serves one
    // project.
    if (projectFile == m_headerFile)
        m_project->ReadProperties(m_header);
    else
        m_project->Load(projectFile);
    m_headerFile.clear();
    m_header.clear();
    return m_project.get();
}

// Finds the chip and loads the plug-ins as CreateNewProject does, then hands each bound plug-in
// the old file. MigrateProject is optional in the function table. No header was kept for this
// file, so the project loads its own part.
CProject* CProjectManager::MigrateProjectFile(const std::string& projectFile, const ProjectSetup& setup) {
    if (m_profiles.FindProfile(setup.profile) == m_profiles.profiles.end())
        return nullptr;
    CPluginBase* cpu = FindCpuPlugin(setup.profile, setup.vendor, setup.chipName);
    if (!cpu || !LoadProjectPlugins(cpu, setup))
        return nullptr;
    for (CPluginBase* record : m_plugins.BoundPlugins()) {
        if (record->GetTable()->MigrateProject)
            record->GetTable()->MigrateProject(projectFile.c_str());
    }
    m_project = std::make_unique<CProject>(m_host, m_plugins, setup, projectFile);
    m_project->owner = this;
    m_project->Load(projectFile);
    return m_project.get();
}

bool CProjectManager::RunNewProjectWizard(ProjectSetup& setup) {
    return m_wizard ? m_wizard(setup) : false;
}
