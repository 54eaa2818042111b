/*
 * Walks the bound plug-ins and calls the entries of their function tables to validate, generate
 * sources and output resources. These three steps first broadcast a commit request, so that they
 * work on what the pages show now; BackupMainSource does not, and relies on no page. Generation
 * does not validate by itself: a caller that wants to stop on errors has to run ValidateAllPlugins
 * first.
 */
#include "Configurator/GenerationDriver.h"

#include "Common/PathUtils.h"
#include "Configurator/Configuration.h"
#include "Configurator/PluginManager.h"
#include "Platform/MessageBox.h"

namespace {

void CommitPages(CPluginManager& plugins) {
    plugins.BroadcastRequest(REQ_COMMIT_PAGE, 0, 0);
}

CConfigurationElement* Option(CConfiguration* options, const char* path) {
    return CConfigurationManager::FindProperty(options, path);
}

} // namespace

bool ValidateAllPlugins(CPluginManager& plugins) {
    CommitPages(plugins);
    // Stops at the first plug-in that refuses, so those behind it are not asked. A plug-in without
    // a Validate entry counts as valid.
    for (CPluginBase* record : plugins.BoundPlugins()) {
        CZoltpPluginFunctions* table = record->GetTable();
        if (table->Validate && !table->Validate())
            return false;
    }
    return true;
}

int GenerateAllSources(CPluginManager& plugins, CConfiguration* options, const std::string& outputDir,
                       const std::string& compilerName, Platform::MessageSink& messages) {
    CommitPages(plugins);
    // Has to come before the loop, so that the copies hold the sources as they were before this
    // run. Its result does not stop the generation.
    BackupMainSource(plugins, options, outputDir, messages);
    int failures = 0;
    for (CPluginBase* record : plugins.BoundPlugins()) {
        CZoltpPluginFunctions* table = record->GetTable();
        // A failure does not end the loop. Of three plug-ins, one without the entry, one answering
        // 0 and one answering 5, the result is 1.
        if (table->GenerateSource && table->GenerateSource(outputDir.c_str(), compilerName.c_str()) != 0)
            ++failures;
    }
    return failures;
}

bool BackupMainSource(CPluginManager& plugins, CConfiguration* options, const std::string& outputDir,
                      Platform::MessageSink& messages) {
    // Only an option that is there and off skips the backup, the plug-ins' own included; that
    // counts as success.
    if (CConfigurationElement* backup = Option(options, "SourceGen.General.Backup")) {
        if (!ParseBoolOption(backup))
            return true;
    }
    std::string extension;
    if (CConfigurationElement* option = Option(options, "SourceGen.General.BackupExtension"))
        extension = option->value;
    // A missing option and an empty one both end here, so the target is "main.bak" and not
    // "main.".
    if (extension.empty())
        extension = "bak";
    const std::string source = outputDir + "/main.c";
    const std::string target = outputDir + "/main." + extension;
    // No main.c yet, as before a first generation, is no error. A failed copy returns before the
    // plug-ins are asked to back up theirs.
    if (FileExists(source)) {
        std::string errorText;
        if (!CopyFileContents(source, target, errorText)) {
            messages.Report(errorText, MB_ICONERROR);
            return false;
        }
    }
    plugins.BackupSourceAll(outputDir.c_str(), extension.c_str());
    return true;
}

int OutputAllResources(CPluginManager& plugins, const std::string& outputDir) {
    CommitPages(plugins);
    int failures = 0;
    for (CPluginBase* record : plugins.BoundPlugins()) {
        CZoltpPluginFunctions* table = record->GetTable();
        if (table->OutputResource && table->OutputResource(outputDir.c_str()) != 0)
            ++failures;
    }
    return failures;
}
