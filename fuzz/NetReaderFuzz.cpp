// Fuzz target of the TCP/IP plug-in's readers: every input is read as the
// stack description (its thirteen kinds of network element), the PPP and
// SSL descriptions, a parameter file, a net device and the stack's section
// of a project (with the shipped stack description). Besides not crashing,
// hanging or leaking, a section that was read saves the same bytes twice.

#include "FuzzSupport.h"

#include "Plugins/Middle/LirraStd/Model/LirraConfigs.h"
#include "Plugins/Middle/LirraStd/Model/LirraPPPSettings.h"
#include "Plugins/Middle/LirraStd/Model/LirraSSL.h"
#include "Plugins/Middle/LirraStd/Model/LirraSettings.h"
#include "Plugins/Middle/LirraStd/Model/StackOptions.h"
#include "Plugins/Middle/LirraStd/Model/ZoltNetDevice.h"

#include <memory>

namespace {

// The errors of the calls that only their result is asked of.
ZoltErrors ignored;

const std::string kData = std::string(KUVO_SOURCE_DIR) + "/Plugins/Middle/LirraStd/data";

std::string g_input;
std::string g_saved;
std::unique_ptr<CLirraSettings> g_shipped;

const char kEmptyProject[] = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<KuvoProject fileversion=\"300\">\n"
                             "</KuvoProject>\n";

void NoLines(const ZoltpLogMessage*) {}

std::string SaveSection(CLirraConfigs& configs) {
    fuzz::WriteInput(g_saved, reinterpret_cast<const uint8_t*>(kEmptyProject), sizeof kEmptyProject - 1);
    if (!configs.Save(g_saved.c_str(), nullptr, ignored))
        fuzz::Fail("a section that was read could not be saved");
    std::ifstream in(g_saved, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void ReadSection() {
    CLirraConfigs configs(g_shipped.get());
    configs.SetLogCallback(&NoLines);
    configs.ApplyDescription(g_shipped.get());
    if (!configs.Load(g_input.c_str(), nullptr, ignored))
        return;
    configs.GetStackOptions();
    const std::string first = SaveSection(configs);
    CLirraConfigs again(g_shipped.get());
    again.SetLogCallback(&NoLines);
    again.ApplyDescription(g_shipped.get());
    if (!again.Load(g_saved.c_str(), nullptr, ignored))
        fuzz::Fail("a saved section could not be read");
    fuzz::Expect(SaveSection(again) == first, "a section read back saves other bytes");
}

void ReadDescriptions() {
    CLirraSettings stack;
    stack.SetPluginFolder(kData);
    if (stack.Load(g_input.c_str())) {
        stack.GetDefaultParameters();
        stack.GetHttpdSocket();
        stack.GetHttpdTask();
        stack.GetHttpcMemPool();
        CLirraConfigs configs(&stack);
        configs.SetLogCallback(&NoLines);
        configs.ApplyDescription(&stack);
    }
    CLirraPPPSettings ppp;
    ppp.SetPluginFolder(kData);
    if (ppp.Load(g_input.c_str()))
        for (int device = 0; device < 2; ++device) {
            ppp.GetDeviceDriver(device);
            ppp.GetTasks(device);
            ppp.GetMailboxes(device);
        }
    CLirraSSLSettings ssl;
    if (ssl.Load(g_input.c_str())) {
        CLirraSSL model;
        model.ApplyDescription(ssl.GetSSL());
    }
    StackOptions options;
    LoadStackParamFile(options, g_input);
    Lirra::Standard::CZoltNetDevice device;
    device.LoadFile(g_input);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    g_input = fuzz::InputPath("net.xml");
    g_saved = fuzz::InputPath("net-saved.tvc");
    fuzz::Quiet();
    g_shipped = std::make_unique<CLirraSettings>();
    g_shipped->SetPluginFolder(kData);
    if (!g_shipped->Load((kData + "/LirraStd.dexml").c_str()))
        fuzz::Fail("the shipped stack description cannot be read");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::WriteInput(g_input, data, size);
    ReadDescriptions();
    ReadSection();
    return 0;
}
