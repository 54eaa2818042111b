#include "KernelStdDocument.h"
#include "KernelStdResourceTable.h"

#include "Common/PathUtils.h"
#include "PluginFramework/ZoltScriptEngine.h"
#include "PluginFramework/ZoltpApp.h"
#include "PluginFramework/ZoltpModuleResource.h"
#include "PluginFramework/ZoltpPluginFile.h"

namespace {

// The entries a generation uses, in order: those for every compiler (the
// empty name sorts first), then the compiler's own, each in description order.
template <class F> void ForEachUsed(const DEXML::ZoltFileList& list, const std::string& compiler, F f) {
    for (const auto& entry : list)
        if (entry.first.empty() || entry.first == compiler)
            f(entry.second);
}

void LoadResultTexts(std::string& success, std::string& failure) {
    CZoltpModuleResource resources;
    success = ZoltpLoadString(IDS_GENERATE_SUCCESS);
    failure = ZoltpLoadString(IDS_GENERATE_FAILURE);
}

} // namespace

std::string CKernelStdDocument::GetScriptFolder() const {
    return m_scriptFolder.empty() ? GetPluginFolder() : m_scriptFolder;
}

int CKernelStdDocument::Generate(const char* outputDir, const char* compilerName, LogCallback cb) {
    if (!m_settings)
        return kGenerateFailed;
    const std::string dir = outputDir ? outputDir : "";
    const std::string compiler = compilerName ? compilerName : "";
    // The scripts run before the copies, and every entry is tried.
    const bool scripts = RunScriptFiles(compiler, m_settings->GetScriptFiles(), dir, cb);
    const bool copies = CopyFiles(compiler, cb, dir, m_settings->GetCopyFiles());
    return scripts && copies ? 0 : kGenerateFailed;
}

bool CKernelStdDocument::RunScriptFiles(const std::string& compilerName, const DEXML::ZoltFileList& scripts,
                                        const std::string& outputDir, LogCallback cb) {
    std::string success;
    std::string failure;
    LoadResultTexts(success, failure);
    // One state for all scripts: what a script leaves in its globals is
    // seen by the scripts after it.
    CZoltScriptEngine engine(this);
    engine.Initialize(&m_luaBinder);
    const std::string folder = GetScriptFolder();
    int failed = 0;
    ForEachUsed(scripts, compilerName, [&](const std::string& file) {
        const std::string script = JoinPath(folder, file);
        // Cut within the file name only: a folder may have a '.' in its name.
        const std::string output = ZoltScriptOutputFile(outputDir, script);
        std::string errorText;
        const bool done = engine.RunScript(script.c_str(), output.c_str(), errorText);
        LogFileResult(cb, output, done, success, failure, errorText);
        failed += done ? 0 : 1;
    });
    return failed == 0;
}

bool CKernelStdDocument::CopyFiles(const std::string& compilerName, LogCallback cb,
                                   const std::string& outputDir, const DEXML::ZoltFileList& files) {
    std::string success;
    std::string failure;
    LoadResultTexts(success, failure);
    int failed = 0;
    ForEachUsed(files, compilerName, [&](const std::string& file) {
        const std::string source = ExpandPathMacros(file);
        const std::string target = JoinPath(outputDir, GetFileName(source));
        std::string errorText;
        const bool done = CopyFileIfNewer(source.c_str(), target.c_str(), errorText, false);
        LogFileResult(cb, target, done, success, failure, errorText);
        failed += done ? 0 : 1;
    });
    return failed == 0;
}
