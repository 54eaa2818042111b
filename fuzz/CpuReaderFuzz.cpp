// Fuzz target of the CPU plug-in's readers: every input is read as the chip
// description, the GPIO description, the Ethernet description, the chip
// catalogue, the plug-in file and the CPU section of a project (with the
// shipped chip description). Besides not crashing, hanging or leaking, a
// section that was read saves the same bytes twice.

#include "FuzzSupport.h"

#include "Common/ChipFile.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/Model/RZAConfigs.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/Model/RZASettings.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/Model/ZoltpPluginFileCpu.h"

#include <memory>

namespace {

// The errors of the calls that only their result is asked of.
ZoltErrors ignored;

// The chip the project names: read as the plug-in object would have it.
class CChipSettings : public CRZASettings {
public:
    std::string GetSelectedChipName() const override { return "RZ/A2M"; }
};

std::string g_input;
std::string g_saved;
std::unique_ptr<CChipSettings> g_shipped;

const char kEmptyProject[] = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<KuvoProject fileversion=\"300\">\n"
                             "</KuvoProject>\n";

std::string SaveSection(CRZAConfigs& configs) {
    fuzz::WriteInput(g_saved, reinterpret_cast<const uint8_t*>(kEmptyProject), sizeof kEmptyProject - 1);
    if (!configs.Save(g_saved.c_str(), nullptr, ignored))
        fuzz::Fail("a section that was read could not be saved");
    std::ifstream in(g_saved, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void ReadSection() {
    CRZAConfigs configs(g_shipped.get());
    configs.ApplyDescription(g_shipped.get());
    if (!configs.Load(g_input.c_str(), nullptr, ignored))
        return;
    const std::string first = SaveSection(configs);
    CRZAConfigs again(g_shipped.get());
    again.ApplyDescription(g_shipped.get());
    if (!again.Load(g_saved.c_str(), nullptr, ignored))
        fuzz::Fail("a saved section could not be read");
    fuzz::Expect(SaveSection(again) == first, "a section read back saves other bytes");
}

void ReadDescriptions() {
    CChipSettings chip;
    if (chip.Load(g_input.c_str())) {
        // The models take the description's defaults.
        CRZAConfigs configs(&chip);
        configs.ApplyDescription(&chip);
        configs.clock.Compute();
    }
    CGPIOSettings gpio;
    gpio.Load(g_input.c_str());
    CEtherSettings ether;
    if (ether.Load(g_input.c_str()))
        for (int channel = 0; channel < 3; ++channel) {
            ether.GetDriver(channel);
            ether.GetTasks(channel);
        }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    g_input = fuzz::InputPath("cpu.xml");
    g_saved = fuzz::InputPath("cpu-saved.tvc");
    fuzz::Quiet();
    g_shipped = std::make_unique<CChipSettings>();
    const std::string data = std::string(KUVO_SOURCE_DIR) + "/Plugins/CPU/KuvoStdCpuRZA2/data/RZA2M.dexml";
    if (!g_shipped->Load(data.c_str()) || !g_shipped->LoadPeripheralDescriptions(data.c_str()))
        fuzz::Fail("the shipped chip description cannot be read");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::WriteInput(g_input, data, size);
    ReadDescriptions();
    ReadSection();
    CChipFile catalogue;
    std::string error;
    catalogue.Load(error, g_input.c_str());
    CZoltpPluginFileCpu plugin;
    plugin.Load(g_input.c_str(), "", "", error);
    return 0;
}
