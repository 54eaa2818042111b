#include "Configurator/GenerationDriver.h"

#include "Common/PathUtils.h"
#include "Configurator/Configuration.h"
#include "Configurator/PluginManager.h"
#include "Platform/MessageBox.h"

namespace {

void CommitPages() {
    CPluginManager::GetInstance()->BroadcastRequest(REQ_COMMIT_PAGE, 0, 0);
}

CConfigurationElement* Option(const char* path) {
    return CConfigurationManager::FindProperty(CConfigurationManager::GetInstance()->GetRoot(), path);
}

} // namespace

bool ValidateAllPlugins() {
    CommitPages();
    for (CPluginBase* record : CPluginManager::GetInstance()->BoundPlugins()) {
        CZoltpPluginFunctions* table = record->GetTable();
        if (table->Validate && !table->Validate())
            return false;
    }
    return true;
}

int GenerateAllSources(const std::string& outputDir, const std::string& compilerName) {
    CommitPages();
    BackupMainSource(outputDir);
    int failures = 0;
    for (CPluginBase* record : CPluginManager::GetInstance()->BoundPlugins()) {
        CZoltpPluginFunctions* table = record->GetTable();
        if (table->GenerateSource && table->GenerateSource(outputDir.c_str(), compilerName.c_str()) != 0)
            ++failures;
    }
    return failures;
}

bool BackupMainSource(const std::string& outputDir) {
    if (CConfigurationElement* backup = Option("SourceGen.General.Backup")) {
        if (!ParseBoolOption(backup))
            return true;
    }
    std::string extension;
    if (CConfigurationElement* option = Option("SourceGen.General.BackupExtension"))
        extension = option->value;
    if (extension.empty())
        extension = "bak";
    const std::string source = outputDir + "/main.c";
    const std::string target = outputDir + "/main." + extension;
    if (FileExists(source)) {
        std::string errorText;
        if (!CopyFileContents(source, target, errorText)) {
            MessageBox(nullptr, errorText.c_str(), nullptr, MB_ICONERROR);
            return false;
        }
    }
    CPluginManager::GetInstance()->BackupSourceAll(outputDir.c_str(), extension.c_str());
    return true;
}

int OutputAllResources(const std::string& outputDir) {
    CommitPages();
    int failures = 0;
    for (CPluginBase* record : CPluginManager::GetInstance()->BoundPlugins()) {
        CZoltpPluginFunctions* table = record->GetTable();
        if (table->OutputResource && table->OutputResource(outputDir.c_str()) != 0)
            ++failures;
    }
    return failures;
}
