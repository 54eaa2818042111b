#include "LirraStdDocument.h"

#include "LirraAppSupport.h"
#include "LirraHost.h"

#include "Common/PathUtils.h"
#include "PluginFramework/ZoltpApp.h"
#include "PluginFramework/ZoltpPluginFile.h"

using Kernel::Standard::CZoltSemaphore;

CLirraStdDocument::CLirraStdDocument() : m_configs(&m_settings) {
    // The applications that can run over SSL ask whether it is installed.
    m_configs.apps.SetSslInstalled([this] { return IsSSLAvailable(); });
}

CLirraStdDocument::~CLirraStdDocument() = default;

CLirraStdDocument* GetLirraDocument() {
    return dynamic_cast<CLirraStdDocument*>(GetPluginDocument());
}

void CLirraStdDocument::SetPluginFolder(const std::string& folder) {
    m_pluginFolder = folder;
    m_settings.SetPluginFolder(folder);
    m_ppp.SetPluginFolder(folder);
}

std::string CLirraStdDocument::GetPluginFolderPath() const {
    return m_pluginFolder.empty() ? GetPluginFolder() : m_pluginFolder;
}

ConfigsVersionInfo CLirraStdDocument::VersionRecord() const {
    ConfigsVersionInfo version;
    version.fileversion = CLirraConfigs::kFileVersion;
    version.pluginversion = CLirraConfigs::kPluginVersion;
    version.libversion = int(GetStackVersion());
    return version;
}

void CLirraStdDocument::Reset() {
    m_cores.clear();
    if (GetCpuId() == 6)
        LoadCpuCoresSkipFirst();
    else
        LoadCpuCores();
    m_settings.Clear();
    m_ppp.Clear();
    m_ppp.SetAvailable(false);
    m_ssl.Clear();
    m_sslLoaded = false;
    m_derFiles.Clear();
    m_configs.Reset();
    m_modified = false;
    m_projectPath.clear();
}

bool CLirraStdDocument::Open(const char* projectFile) {
    ConfigsVersionInfo version;
    if (!projectFile || !m_configs.Load(projectFile, &version))
        return false;
    m_modified = false;
    m_projectPath = projectFile;

    // A project saved with a stack before 3.0 lacks the semaphores the newer stack needs.
    const DEXML::CZoltDexmlVersion* latest = GetLatestVersion();
    if (latest && GetStackVersion() >= 300 && version.libversion < 300 && m_configs.use) {
        const WPARAM kind = KernelKindWord(m_configs.coreId, CZoltSemaphore::kKind);
        for (const CZoltSemaphore& semaphore : latest->GetSemaphores()) {
            CZoltSemaphore marked(semaphore);
            marked.set_externaluse(true);
            SendKernelObject(UM_ADD_KERNEL_OBJECT, kind, marked);
        }
    }
    if (m_configs.use)
        UpdatePPPVersion();
    // The project may need a file the description names and the installation lacks.
    if (m_descriptionLoaded)
        TellInstallationProblem();
    return true;
}

int CLirraStdDocument::GetParam(const char* key, int, int index, int mode, void* value,
                                CZoltpApp* requester) {
    CZoltpApp* self = GetPluginApp();
    if (requester && self && IsSelfRequest(requester, self))
        return 0;
    if (!key)
        return 0;
    return m_params.Answer(key, index, mode, value);
}

bool CLirraStdDocument::SaveAs(const char* path) {
    return SaveByKind(
        path, [&] { return SaveProjectFile(path); }, [&] { return ExportFile(path); });
}

bool CLirraStdDocument::SaveProjectFile(const char* path) {
    const ConfigsVersionInfo version = VersionRecord();
    if (!path || !m_configs.Save(path, &version))
        return false;
    m_modified = false;
    m_projectPath = path;
    // The document's file now holds the values the model holds.
    m_configs.GetReadLog().Clear();
    return true;
}

bool CLirraStdDocument::ExportFile(const char* path) {
    const ConfigsVersionInfo version = VersionRecord();
    return path && m_configs.Export(path, &version) && CopyPluginStyleSheetBeside(path);
}

std::string CLirraStdDocument::ResolveProjectPath(const std::string& path) const {
    const std::string folder =
        !m_projectPath.empty() ? GetDirectoryName(m_projectPath) : std::string(GetConfigFolder());
    return ResolveResourcePath(folder, path);
}
