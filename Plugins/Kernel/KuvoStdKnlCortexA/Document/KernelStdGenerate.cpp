/*
 * Produces the kernel's output files in a folder: runs the listed scripts, copies the listed files
 * and then clears away resource files that the run did not write. Generate takes both lists from
 * m_settings and passes the compiler name and the log callback to each step. A step that fails
 * does not keep the later ones from running, but it makes the whole result a failure.
 */
#include "Plugins/Kernel/KuvoStdKnlCortexA/Document/KernelStdDocument.h"
#include "Plugins/Kernel/KuvoStdKnlCortexA/Model/KernelStdResourceTable.h"

#include "Common/PathUtils.h"
#include "PluginFramework/ZoltEmbeddedModules.h"
#include "PluginFramework/ZoltOutputFile.h"
#include "PluginFramework/ZoltScriptEngine.h"
#include "PluginFramework/ZoltpApp.h"
#include "PluginFramework/ZoltpPluginFile.h"

// The scripts of data/Scripts as the build compiled them (CMakeLists.txt).
const ZoltEmbeddedModule* KernelStdBuiltScripts(std::size_t* count);

// A folder set in m_scriptFolder takes precedence; when it is empty, the plug-in's own folder is
// used.
std::string CKernelStdDocument::GetScriptFolder() const {
    return m_scriptFolder.empty() ? GetPluginFolder() : m_scriptFolder;
}

int CKernelStdDocument::Generate(const char* outputDir, const char* compilerName, LogCallback cb) {
    // Both lists come from the settings, so without them nothing is run, copied or removed.
    if (!m_settings)
        return kGenerateFailed;
    // A std::string must not be built from a null pointer, so a missing argument becomes an empty
    // text.
    const std::string dir = outputDir ? outputDir : "";
    const std::string compiler = compilerName ? compilerName : "";
    // Taken before the first step, so that files written by the scripts and the copies count as
    // written in this run.
    const std::uint64_t start = ZoltWrittenCount();
    // The scripts run before the copies, and every entry is tried.
    const bool scripts = RunScriptFiles(compiler, m_settings->GetScriptFiles(), dir, cb);
    // Each result goes into a variable of its own. Joining the calls with && would skip the copies
    // after a failed script.
    const bool copies = CopyFiles(compiler, cb, dir, m_settings->GetCopyFiles());
    // Only these names in the output folder are handed over for removal.
    std::vector<std::string> resources;
    for (const std::string& name : ResourceFileNames())
        resources.push_back(JoinPath(dir, name));
    // Must stay the last step: run earlier, it would treat files still to be written as left over.
    const bool stale = ZoltpRemoveUnwritten(resources, start, cb);
    return scripts && copies && stale ? 0 : kGenerateFailed;
}

bool CKernelStdDocument::RunScriptFiles(const std::string& compilerName, const DEXML::ZoltFileList& scripts,
                                        const std::string& outputDir, LogCallback cb) {
    // One state for all scripts: what a script leaves in its globals is
    // seen by the scripts after it.
    CZoltScriptEngine engine(this);
    engine.SetBuiltScripts(&KernelStdBuiltScripts);
    engine.Initialize(&m_luaBinder);
    const std::string folder = GetScriptFolder();
    // The lambdas refer to the local engine and folder, so they may be used only while this call
    // runs.
    return ZoltpRunListedScripts(
        scripts, compilerName, [&](const std::string& file) { return JoinPath(folder, file); }, outputDir,
        ZoltpLoadResultTexts(IDS_GENERATE_SUCCESS, IDS_GENERATE_FAILURE), cb,
        [&](const std::string& script, const std::string& output, std::string& errorText) {
            return engine.RunScript(script.c_str(), output.c_str(), errorText);
        });
}

bool CKernelStdDocument::CopyFiles(const std::string& compilerName, LogCallback cb,
                                   const std::string& outputDir, const DEXML::ZoltFileList& files) {
    // Uses the same result texts as the scripts, so both steps report alike in the log. The lambda
    // only adapts the strings to the C-style parameters and passes the error text through.
    return CopyListedFiles(files, compilerName, outputDir,
                           ZoltpLoadResultTexts(IDS_GENERATE_SUCCESS, IDS_GENERATE_FAILURE), cb,
                           [](const std::string& source, const std::string& target, std::string& errorText) {
                               return CopyFileIfChanged(source.c_str(), target.c_str(), errorText, false);
                           });
}
