/*
 * Does the work CPU documents share: loading and saving the project's values in m_configs, reading
 * the chip description into m_description, and running the script and copy lists of a generation.
 * A derived document creates both objects; until then loading and saving answer false. A
 * successful load or save of the project clears m_modified, a failed one leaves it alone. The
 * script and copy steps turn null arguments into empty strings and drop entries without a file
 * name first.
 */
#include "Plugins/CPU/KuvoStdCpuRZA2/Document/KuvoStdCpuDocBase.h"

#include "Plugins/CPU/KuvoStdCpuRZA2/Model/CpuPaths.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/Model/PluginResourceTable.h"

#include "PluginFramework/ZoltScriptEngine.h"
#include "PluginFramework/ZoltpApp.h"
#include "PluginFramework/ZoltpPluginFile.h"

#include "Common/PathUtils.h"

#include <vector>

namespace {

ZoltpResultTexts LoadResultTexts() {
    return ZoltpLoadResultTexts(IDS_RZA_SUCCESS, IDS_RZA_FAILURE);
}

// The list without its entries of no file name: the CPU's descriptions may
// leave an entry empty, and nothing is made for it.
DEXML::ZoltFileList NamedEntries(const DEXML::ZoltFileList& list) {
    // Entries are appended one by one, so those kept stay in the order of the list.
    DEXML::ZoltFileList named;
    for (const auto& entry : list)
        if (!entry.second.empty())
            named.insert(named.end(), entry);
    return named;
}

} // namespace

// The default factory holds a pointer to this document and is called only when a script needs an
// interpreter, so it must not outlive the document.
CKuvoStdCpuDocBase::CKuvoStdCpuDocBase()
    : m_scriptRunnerFactory([this] { return CreateCpuScriptRunner(this); }) {}

CKuvoStdCpuDocBase::~CKuvoStdCpuDocBase() = default;

void CKuvoStdCpuDocBase::Reset() {
    // Both objects are emptied, not replaced, so pointers to them, such as the one the project
    // data was given to the description, stay valid.
    if (m_description)
        m_description->Clear();
    if (m_configs)
        m_configs->Reset();
    m_projectPath.clear();
    m_modified = false;
}

bool CKuvoStdCpuDocBase::Open(const char* projectFile, ZoltErrors& errors) {
    if (!m_configs || !m_configs->Load(projectFile, nullptr, errors))
        return false;
    m_modified = false;
    return true;
}

bool CKuvoStdCpuDocBase::OpenSection(const boost::property_tree::ptree& project, CTalXmlReader* reader) {
    if (!m_configs || !m_configs->LoadSection(project, reader))
        return false;
    m_modified = false;
    return true;
}

bool CKuvoStdCpuDocBase::SaveAs(const char* file, ZoltErrors& errors) {
    return SaveByKind(
        file,
        [&] {
            // The read findings go only after a successful save to the project's own path; a
            // failed save or a copy elsewhere keeps them for the next validation.
            const bool saved = SaveProjectFile(file, errors);
            // The project file holds the model's values now, not those it was read with.
            if (saved && m_configs && ZoltIsProjectFileSave(file, m_projectPath))
                m_configs->GetReadLog().Clear();
            return saved;
        },
        [&] { return ExportFile(file, errors); });
}

bool CKuvoStdCpuDocBase::LoadDescription(const char* descriptionFile, ZoltErrors&) {
    if (!m_description || !m_description->Load(descriptionFile))
        return false;
    // Reached only after a successful load, so a description that failed is never applied to the
    // project data.
    if (m_configs)
        m_configs->ApplyDescription(m_description.get());
    m_modified = false;
    return true;
}

bool CKuvoStdCpuDocBase::SaveProjectFile(const char* file, ZoltErrors& errors) {
    if (!m_configs || !m_configs->Save(file, nullptr, errors))
        return false;
    m_modified = false;
    return true;
}

bool CKuvoStdCpuDocBase::ExportFile(const char* file, ZoltErrors& errors) {
    // The order matters: a null name or a failed export stops before the style sheet is copied.
    // m_modified stays, since an export does not save the project.
    return file && m_configs && m_configs->Export(file, nullptr, errors) && CopyPluginStyleSheetBeside(file);
}

bool CKuvoStdCpuDocBase::RunScripts(const char* compilerName, LogCallback cb, const char* outDir,
                                    const DEXML::ZoltFileList& scripts) {
    const std::string folder = outDir ? outDir : "";
    // These two own the interpreter and folder when no generation scope lives. They stand outside
    // the lambdas so that all scripts of this list share them.
    std::unique_ptr<CCpuScriptRunner> ownRunner;
    std::unique_ptr<std::string> ownFolder;
    return ZoltpRunListedScripts(
        NamedEntries(scripts), compilerName ? compilerName : "",
        [&](const std::string& entry) {
            const std::string* pluginFolder = m_generationFolder.Use(
                ownFolder, [] { return std::make_unique<std::string>(GetPluginFolder()); });
            return UnderFolder(*pluginFolder, entry);
        },
        folder,
        LoadResultTexts(), cb,
        [&](const std::string& script, const std::string& output, std::string& errorText) {
            // Without a factory, or when it makes no runner, each script fails with its own error
            // text, and the list still goes on.
            CCpuScriptRunner* runner = m_generationRunner.Use(ownRunner, [this] {
                return m_scriptRunnerFactory ? m_scriptRunnerFactory() : std::unique_ptr<CCpuScriptRunner>();
            });
            if (runner)
                return runner->RunScript(script, output, errorText);
            errorText = script + ": no script engine";
            return false;
        });
}

bool CKuvoStdCpuDocBase::CopyFiles(const char* compilerName, LogCallback cb, const char* outDir,
                                   const DEXML::ZoltFileList& files) {
    return CopyListedFiles(NamedEntries(files), compilerName ? compilerName : "", outDir ? outDir : "",
                           LoadResultTexts(), cb,
                           [](const std::string& source, const std::string& target, std::string& errorText) {
                               return CopyFileIfChanged(source.c_str(), target.c_str(), errorText, false);
                           });
}
