// Fuzz target of the host program's readers: every input is read as the
// options file, the compiler definitions, the chip catalogue, a plug-in file
// and a middleware plug-in's list of supported chips. Besides not crashing,
// hanging or leaking: options that were read save the same bytes twice.

#include "FuzzSupport.h"

#include "Common/ChipFile.h"
#include "Configurator/Compiler.h"
#include "Configurator/Configuration.h"
#include "Configurator/PluginManager.h"

#include <cstdio>
#include <memory>

namespace {

std::string g_input;
std::string g_saved;
std::string g_middlePlugin;

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A file that cannot be read is kept beside it and the defaults are written
// in its place: only a file read as it stands is checked.
void ReadOptions(const std::string& input) {
    CConfigurationManager optionsFile;
    CConfiguration* options = optionsFile.Load(g_input);
    const bool kept = std::remove((g_input + ".bad").c_str()) == 0;
    if (options && !kept && ReadAll(g_input) == input) {
        if (options->SaveFile(g_saved)) {
            const std::string first = ReadAll(g_saved);
            options->SaveFile(g_saved);
            fuzz::Expect(ReadAll(g_saved) == first, "options saved twice differ");
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    g_input = fuzz::InputPath("host.xml");
    g_saved = fuzz::InputPath("host-saved.settings");
    g_middlePlugin = fuzz::InputPath("middle.plugin");
    fuzz::Quiet();
    const std::string plugin = "<?xml version=\"1.0\"?>\n<Plugin class=\"cfgMiddlePlugin\"><SupportChip>" +
                               g_input + "</SupportChip></Plugin>\n";
    fuzz::WriteInput(g_middlePlugin, reinterpret_cast<const uint8_t*>(plugin.data()), plugin.size());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    fuzz::WriteInput(g_input, data, size);
    {
        CCompilerManager compilers;
        CCompilerSelection selection;
        selection.Assign(compilers.Load(g_input));
    }
    CChipFile catalogue;
    std::string error;
    catalogue.Load(error, g_input.c_str());
    std::unique_ptr<CPluginBase> record(ReadPluginFileInfo(CFolderMacros(), g_input));
    if (CCpuPlugin* cpu = record ? record->ToCpuPlugin() : nullptr)
        cpu->GetChipFilePath();
    CMiddlePlugin middle;
    middle.pluginFile = g_middlePlugin;
    middle.LoadSupportChips(CFolderMacros());
    ReadOptions(input);
    return 0;
}
