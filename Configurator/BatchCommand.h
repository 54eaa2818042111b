#pragma once

#include "Platform/Types.h"

#include <functional>
#include <string>
#include <vector>

class CConfiguration;
class CMProjectPropGeneral;
class CPluginManager;

// What a batch command's macros are answered from: the options (none: the
// defaults) and the loaded plug-ins.
struct BatchMacroSources {
    CConfiguration* options;
    CPluginManager& plugins;
};

// Cuts a text into its blank-separated words.
class ZoltCStringSplit {
public:
    virtual ~ZoltCStringSplit() = default;
    const std::vector<std::string>& Split(const std::string& text);

    std::vector<std::string> words;
};

// "$OutputDir" and "$CurrentDir"; any other word unchanged.
std::string ExpandDirectoryMacro(const std::string& word, CConfiguration* options);
// "$<kind>.count" and "$<kind>[<id>].<field>", answered by the loaded
// plug-ins for a project of the given profile; unchanged when not such a
// macro or when its value cannot be found.
std::string ExpandObjectMacro(const std::string& word, int profile, CPluginManager& plugins);
// Every blank-separated word that is a macro is replaced by its value, in one
// pass: a value is never expanded again, and only whole words are macros.
std::string ExpandBatchMacros(const std::string& command, int profile, const BatchMacroSources& sources);

// "/bin/sh -c <command>" in the folder; its exit code, -1 when it could not start.
int RunBatchCommand(const std::string& folder, const std::string& command, DWORD creationFlags);

// The post-generation batch with its log lines; gives the exit code.
int RunPostGenerationBatch(const std::string& outputFolder, const CMProjectPropGeneral& properties,
                           int profile, const BatchMacroSources& sources,
                           const std::function<void(const std::string&)>& outputLine);
