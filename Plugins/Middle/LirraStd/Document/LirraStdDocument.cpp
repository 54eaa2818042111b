/*
 * Takes a stack project from file to model and back. Reset empties the document, a description
 * load fills the model with defaults, and reading a project then applies the file over them. The
 * read is split in two: ReadProject parses into a reader, and OpenRead later applies that same
 * reader to the model. Loading, opening and saving a project each clear m_modified on success, and
 * the path an open or save leaves behind decides where relative resource paths start.
 */
#include "LirraStdDocument.h"

#include "LirraAppSupport.h"
#include "LirraHost.h"

#include "Common/PathUtils.h"
#include "Common/TalXmlReader.h"
#include "Platform/MessageBox.h"
#include "Platform/WinApp.h"
#include "PluginFramework/ZoltpApp.h"
#include "PluginFramework/ZoltpPluginFile.h"

#include "Plugins/Middle/LirraStd/Model/LirraStdResourceTable.h"

using Kernel::Standard::CZoltSemaphore;

CLirraStdDocument::CLirraStdDocument() : m_configs(&m_settings) {
    // The applications that can run over SSL ask whether it is installed.
    m_configs.apps.SetSslInstalled([this] { return IsSSLAvailable(); });
    // What the reading has to say goes where the plug-in object holding the document logs.
    m_configs.SetLogCallback([this](const ZoltpLogMessage* message) { GetLog()(message); });
    // The descriptions name their files with the macros of this document's plug-in.
    const auto expand = [this](const std::string& path) { return this->ExpandPathMacros(path); };
    m_settings.SetPathExpander(expand);
    m_ppp.SetPathExpander(expand);
}

CLirraStdDocument::~CLirraStdDocument() = default;

void CLirraStdDocument::SetPluginFolder(const std::string& folder) {
    m_pluginFolder = folder;
    m_settings.SetPluginFolder(folder);
    m_ppp.SetPluginFolder(folder);
}

// A folder set through SetPluginFolder wins; while that is empty, the inherited GetPluginFolder
// answers.
std::string CLirraStdDocument::GetPluginFolderPath() const {
    return m_pluginFolder.empty() ? GetPluginFolder() : m_pluginFolder;
}

// The cast yields null when the child found is of another type, so callers must check the result.
DEXML::CZoltDexmlNetGeneral* CLirraStdDocument::GetGeneral() const {
    return dynamic_cast<DEXML::CZoltDexmlNetGeneral*>(m_settings.FindChild("General"));
}

// The libversion written here is what OpenRead compares with 300 when the file is opened again.
ConfigsVersionInfo CLirraStdDocument::VersionRecord() const {
    ConfigsVersionInfo version;
    version.fileversion = CLirraConfigs::kFileVersion;
    version.pluginversion = CLirraConfigs::kPluginVersion;
    version.libversion = int(GetStackVersion());
    return version;
}

void CLirraStdDocument::Reset() {
    m_cores.clear();
    // Whichever loader runs, the first core it leaves in m_cores becomes the default coreId in
    // LoadStackDescription.
    if (GetCpuId() == 6)
        LoadCpuCoresSkipFirst();
    else
        LoadCpuCores();
    m_description.Clear();
    m_derFiles.Clear();
    m_configs.Reset();
    m_modified = false;
    m_projectPath.clear();
}

// A null path fails without adding an error. A failed read stops before OpenRead, so nothing is
// applied to the model.
bool CLirraStdDocument::Open(const char* projectFile, ZoltErrors& errors) {
    if (!projectFile)
        return false;
    CTalXmlReader reader(projectFile);
    return ReadProject(reader, {}, errors) && OpenRead(reader, errors);
}

// Needs no document, so a caller can parse the file before the description is loaded and hand the
// reader to OpenRead afterwards.
bool CLirraStdDocument::ReadProject(CTalXmlReader& reader, const std::vector<std::string>& others,
                                    ZoltErrors& errors, const std::vector<std::string>& othersLeftOut) {
    return CLirraConfigs::ReadFile(reader, others, errors, othersLeftOut);
}

bool CLirraStdDocument::OpenRead(CTalXmlReader& reader, ZoltErrors& errors) {
    ConfigsVersionInfo version;
    // A failed apply returns before m_modified and m_projectPath change, so the document does not
    // take on the path of a file it could not open.
    if (!m_configs.Apply(reader, &version, errors))
        return false;
    m_modified = false;
    m_projectPath = reader.GetFileName();

    // A project saved with a stack before 3.0 lacks the semaphores the newer stack needs.
    const DEXML::CZoltDexmlVersion* latest = GetLatestVersion();
    // For example, a file with libversion 290 opened under stack 300 has the semaphores sent,
    // while one with 300 does not. Saving records the present stack version, so the next open of
    // that file skips this step.
    if (latest && GetStackVersion() >= 300 && version.libversion < 300 && m_configs.use) {
        const WPARAM kind = KernelKindWord(m_configs.coreId, CZoltSemaphore::kKind);
        for (const CZoltSemaphore& semaphore : latest->GetSemaphores()) {
            // The flag is set on a copy, which leaves the description's own list as it was loaded.
            CZoltSemaphore marked(semaphore);
            marked.set_externaluse(true);
            m_host.SendKernelObject(UM_ADD_KERNEL_OBJECT, kind, marked);
        }
    }
    if (m_configs.use)
        m_allocation.UpdatePPPVersion();
    // The project may need a file the description names and the installation lacks.
    if (m_description.IsLoaded())
        TellInstallationProblem();
    return true;
}

bool CLirraStdDocument::LoadDescription(const char* descriptionFile, ZoltErrors& errors) {
    return LoadStackDescription(descriptionFile, errors, true);
}

// Differs from LoadDescription in how the applications are applied: a caller using this one
// follows it with BuildPendingApps once the project has been read, as OpenProject does.
bool CLirraStdDocument::LoadDescriptionBeforeRead(const char* descriptionFile, ZoltErrors& errors) {
    return LoadStackDescription(descriptionFile, errors, false);
}

bool CLirraStdDocument::LoadStackDescription(const char* descriptionFile, ZoltErrors& errors, bool buildApps) {
    // Runs before the load is tried, so a description that fails to load still leaves the earlier
    // settings gone.
    m_configs.Reset();
    if (!m_description.LoadStack(descriptionFile)) {
        TellInstallationProblem();
        return false;
    }
    if (buildApps)
        m_configs.ApplyDescription(&m_settings);
    else
        m_configs.ApplyDescriptionBeforeRead(&m_settings);
    m_modified = false;
    if (!m_cores.empty())
        m_configs.coreId = m_cores.front().coreId;
    m_configs.headerVersion = m_description.ReadHeaderVersion();
    // Must come before the PPP version and SSL settings are taken below, since both depend on the
    // extensions. A PPP extension that is not available counts as version 0.
    m_description.LoadExtensions(GetPluginFolderPath(), errors);
    m_configs.pppVersion = m_ppp.IsAvailable() ? m_ppp.GetVersion() : 0;
    m_configs.ssl.ApplyDescription(m_ssl.GetSSL());
    return true;
}

void CLirraStdDocument::TellInstallationProblem() const {
    // A window shows it when the project opens; a headless run has the line
    // of the generation alone.
    if (!m_messages || !m_messages->Attended())
        return;
    std::string file;
    std::string cause;
    if (FindInstallationProblem(file, cause))
        m_messages->Report(InstallationProblemText(file, cause), MB_ICONERROR);
}

std::string CLirraStdDocument::InstallationProblemText(const std::string& file, const std::string& cause) {
    return LirraText(IDS_LIRRA_INSTALLATION_UNUSABLE, {file, cause});
}

bool CLirraStdDocument::SaveAs(const char* path, ZoltErrors& errors) {
    return SaveByKind(
        path, [&] { return SaveProjectFile(path, errors); }, [&] { return ExportFile(path, errors); });
}

// State changes only after the write succeeds, so a failed save leaves the document modified and
// tied to its former path.
bool CLirraStdDocument::SaveProjectFile(const char* path, ZoltErrors& errors) {
    const ConfigsVersionInfo version = VersionRecord();
    if (!path || !m_configs.Save(path, &version, errors))
        return false;
    m_modified = false;
    // From here on, relative paths resolve against the folder of the newly saved file.
    m_projectPath = path;
    // The document's file now holds the values the model holds.
    m_configs.GetReadLog().Clear();
    return true;
}

bool CLirraStdDocument::ExportFile(const char* path, ZoltErrors& errors) {
    const ConfigsVersionInfo version = VersionRecord();
    // The style sheet is copied only after the export is written, so false can also mean that the
    // exported file exists without it. Neither m_modified nor m_projectPath changes.
    return path && m_configs.Export(path, &version, errors) && CopyPluginStyleSheetBeside(path);
}

// The project's own folder comes first. Before a project has a path, the application's
// configuration folder is used, and with no application the folder is empty.
std::string CLirraStdDocument::ResolveProjectPath(const std::string& path) const {
    const std::string folder = !m_projectPath.empty() ? GetDirectoryName(m_projectPath)
                               : m_app                ? m_app->GetConfigFolder()
                                                      : std::string();
    return ResolveResourcePath(folder, path);
}
