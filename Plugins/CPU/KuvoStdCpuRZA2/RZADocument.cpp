#include "Plugins/CPU/KuvoStdCpuRZA2/RZADocument.h"

#include "Common/NativePath.h"
#include "Common/PathUtils.h"

#include <filesystem>
#include <vector>

void CRZADocument::Initialize() {
    if (m_description)
        return;
    auto description = std::make_unique<CRZASettings>();
    m_configs = std::make_unique<CRZAConfigs>(description.get());
    m_description = std::move(description);
}

int CRZADocument::Generate(const char* outputDir, const char* compilerName, LogCallback cb) {
    const CRZASettings* settings = GetRZASettings();
    if (!settings)
        return kGenerateFailed;
    const std::string outDir = outputDir ? outputDir : "";
    bool allDone = true;
    auto run = [&](const CCortexARSettings::SourceList& list, const std::string& folder) {
        const bool scripts = RunScripts(compilerName, cb, folder.c_str(), list.scriptFiles);
        const bool copies = CopyFiles(compilerName, cb, folder.c_str(), list.copyFiles);
        allDone = allDone && scripts && copies;
    };

    run(settings->GetCommonSources(), outDir);

    const CCortexARSettings::SourceList& extra = settings->GetExtraSources();
    std::string extraFolder = outDir;
    if (!extra.dir.empty()) {
        std::vector<std::string> parts;
        SplitPath(extra.dir, parts);
        for (const std::string& part : parts)
            extraFolder = JoinPath(extraFolder, part);
        // A folder that cannot be made shows as the failure lines of its files.
        std::error_code ignored;
        std::filesystem::create_directories(ToNativePath(extraFolder), ignored);
    }
    run(extra, extraFolder);

    return allDone ? 0 : kGenerateFailed;
}

int CRZADocument::OutputResource(const char*, LogCallback) {
    return 0; // the CPU plug-in writes no resource files
}

bool CRZADocument::Check(int, LogCallback) {
    return true;
}

bool CRZADocument::Validate(LogCallback) {
    return true; // nothing of the chip's settings is checked yet
}

int CRZADocument::GetParam(const char*, int, int, int, void*, CZoltpApp*) {
    return 0; // no configuration value of its own yet
}

int CRZADocument::HandleRequest(ZoltpControlRequest*) {
    return 0;
}
