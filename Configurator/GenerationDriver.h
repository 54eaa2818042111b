#pragma once

#include <string>

// Drives the loaded plug-ins through validation and generation, in load
// order; each step first has every plug-in commit its current page.

bool ValidateAllPlugins();
// Backs up main.c, then every plug-in generates. Gives the number of
// plug-ins that answered with a failure.
int GenerateAllSources(const std::string& outputDir, const std::string& compilerName);
// False (reported in a message box) when an existing main.c could not be copied.
bool BackupMainSource(const std::string& outputDir);
// Gives the number of plug-ins that answered with a failure.
int OutputAllResources(const std::string& outputDir);
