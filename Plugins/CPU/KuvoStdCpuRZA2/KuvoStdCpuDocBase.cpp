/*
 * Runs the document of a CPU plug-in, which pairs a chip description with the project data built
 * on it. Loads, saves and exports go to the object concerned; a successful load or project save
 * clears the modified flag, while a failed one leaves it as it was. RunScripts and CopyFiles walk
 * lists of compiler and file pairs, log a result for each entry they handle and carry on after a
 * failure, so that one run reports all of them.
 */
#include "Plugins/CPU/KuvoStdCpuRZA2/KuvoStdCpuDocBase.h"

#include "Plugins/CPU/KuvoStdCpuRZA2/CpuPaths.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/PluginResourceTable.h"

#include "PluginFramework/ZoltScriptEngine.h"
#include "PluginFramework/ZoltpApp.h"
#include "PluginFramework/ZoltpModuleResource.h"
#include "PluginFramework/ZoltpPluginFile.h"

#include "Common/PathUtils.h"

#include <vector>

namespace {

// An entry without a compiler name applies to every compiler. A null compilerName counts as empty
// and so matches just those entries; letter case matters.
bool isForCompiler(const std::string& entryCompiler, const char* compilerName) {
    return entryCompiler.empty() || entryCompiler == (compilerName ? compilerName : "");
}

struct ResultTexts {
    std::string success;
    std::string failure;
};

ResultTexts loadResultTexts() {
    CZoltpModuleResource resources;
    return {ZoltpLoadString(IDS_RZA_SUCCESS), ZoltpLoadString(IDS_RZA_FAILURE)};
}

} // namespace

CKuvoStdCpuDocBase::CKuvoStdCpuDocBase() : m_scriptRunnerFactory(&CreateCpuScriptRunner) {}

CKuvoStdCpuDocBase::~CKuvoStdCpuDocBase() = default;

void CKuvoStdCpuDocBase::Reset() {
    // Both objects are emptied but stay allocated, so the description pointer held by the configs
    // remains valid.
    if (m_description)
        m_description->Clear();
    if (m_configs)
        m_configs->Reset();
    m_projectPath.clear();
    m_modified = false;
}

bool CKuvoStdCpuDocBase::Open(const char* projectFile) {
    if (!m_configs || !m_configs->Load(projectFile, nullptr))
        return false;
    m_modified = false;
    return true;
}

bool CKuvoStdCpuDocBase::OpenSection(const boost::property_tree::ptree& project) {
    if (!m_configs || !m_configs->LoadSection(project))
        return false;
    m_modified = false;
    return true;
}

bool CKuvoStdCpuDocBase::SaveAs(const char* file) {
    return SaveByKind(
        file, [&] { return SaveProjectFile(file); }, [&] { return ExportFile(file); });
}

bool CKuvoStdCpuDocBase::LoadDescription(const char* descriptionFile) {
    if (!m_description || !m_description->Load(descriptionFile))
        return false;
    // In CCortexARConfigs this rebuilds the cores with defaults, so a project section has to be
    // read after the description, or its values are lost.
    if (m_configs)
        m_configs->ApplyDescription(m_description.get());
    m_modified = false;
    return true;
}

bool CKuvoStdCpuDocBase::SaveProjectFile(const char* file) {
    if (!m_configs || !m_configs->Save(file, nullptr))
        return false;
    m_modified = false;
    return true;
}

bool CKuvoStdCpuDocBase::ExportFile(const char* file) {
    return file && m_configs && m_configs->Export(file, nullptr) && CopyPluginStyleSheetBeside(file);
}

bool CKuvoStdCpuDocBase::RunScripts(const char* compilerName, LogCallback cb, const char* outDir,
                                    const DEXML::ZoltFileList& scripts) {
    const ResultTexts texts = loadResultTexts();
    const std::string folder = outDir ? outDir : "";
    std::unique_ptr<CCpuScriptRunner> runner;
    bool allDone = true;
    for (const auto& entry : scripts) {
        if (!isForCompiler(entry.first, compilerName) || entry.second.empty())
            continue;
        const std::string script = UnderFolder(GetPluginFolder(), entry.second);
        // Only the file name loses its extension: a dot in a folder name is part of the folder.
        const std::string output = ZoltScriptOutputFile(folder, script);
        // The runner is made at the first entry that applies and reused for the later ones; a list
        // with nothing to run starts no engine.
        if (!runner && m_scriptRunnerFactory)
            runner = m_scriptRunnerFactory();
        std::string errorText;
        bool ok = false;
        if (runner)
            ok = runner->RunScript(script, output, errorText);
        else
            errorText = script + ": no script engine";
        LogFileResult(cb, output, ok, texts.success, texts.failure, errorText);
        // The script has already run at this point, so an earlier failure skips nothing: results
        // of true, false, true run all three and return false.
        allDone = allDone && ok;
    }
    return allDone;
}

bool CKuvoStdCpuDocBase::CopyFiles(const char* compilerName, LogCallback cb, const char* outDir,
                                   const DEXML::ZoltFileList& files) {
    const ResultTexts texts = loadResultTexts();
    const std::string folder = outDir ? outDir : "";
    bool allDone = true;
    for (const auto& entry : files) {
        if (!isForCompiler(entry.first, compilerName) || entry.second.empty())
            continue;
        const std::string source = ExpandPathMacros(entry.second);
        // The source's own folder is dropped: an entry ending in "src/a.c" is copied to "a.c"
        // directly in the output folder.
        const std::string target = JoinPath(folder, GetFileName(source));
        std::string errorText;
        const bool ok = CopyFileIfNewer(source.c_str(), target.c_str(), errorText, false);
        LogFileResult(cb, target, ok, texts.success, texts.failure, errorText);
        allDone = allDone && ok;
    }
    return allDone;
}
