#pragma once

#include <string>

namespace Platform {
class MessageSink;
}
class CConfiguration;
class CPluginManager;

// Drives the loaded plug-ins through validation and generation, in load
// order; each step first has every plug-in commit its current page.

bool ValidateAllPlugins(CPluginManager& plugins);
// Backs up main.c as the options say, then every plug-in generates. Gives
// the number of plug-ins that answered with a failure.
int GenerateAllSources(CPluginManager& plugins, CConfiguration* options, const std::string& outputDir,
                       const std::string& compilerName, Platform::MessageSink& messages);
// False (reported to messages) when an existing main.c could not be
// copied. Without options it is backed up with the extension "bak".
bool BackupMainSource(CPluginManager& plugins, CConfiguration* options, const std::string& outputDir,
                      Platform::MessageSink& messages);
// Gives the number of plug-ins that answered with a failure.
int OutputAllResources(CPluginManager& plugins, const std::string& outputDir);
