#pragma once

// The stack beside the real kernel and RZ/A2 CPU plug-in libraries of the
// build, with a host frame that relays between them as the program's frame
// does.

#include "LirraDocTestSupport.h"

#include "PluginFramework/testsupport/PluginBinding.h"
#include "PluginFramework/testsupport/RelayHost.h"

namespace lirradoc {

inline const std::string kBin = KUVO_BIN_DIR;
inline const std::string kLirraGuid = "{546ABFC9-2584-49A6-855B-84751D89E0E6}";

inline std::string ReadSample(const std::string& name) {
    return testsupport::ReadFile(std::string(KUVO_SOURCE_DIR) + "/samples/" + name + "/KuvoProject.tvc");
}

// The three plug-ins of the program folder, started for the RZ/A2M on its
// evaluation board: kernel, CPU, then the stack.
class CRealPlugins {
public:
    explicit CRealPlugins(LANGID language = 1041) : m_root(fs::path(kBin).parent_path().string()) {
        ZoltpHostInfo host{frame.Handle(), language, m_root.c_str(), kBin.c_str()};
        ZoltpChipInfo chip{"Kuvo", "RZ/A2M", "RZ/A2M Evaluation Board", {0, 0, 0, 0}};
        const std::string kernelDir = kBin + "/Standard/Kernel/KuvoStdKnlCortexA";
        const std::string cpuDir = kBin + "/Standard/CPU/RZA2";
        if (!kernelLibrary.Bind(kernelDir + "/KuvoStdKnlCortexA.so") ||
            !cpuLibrary.Bind(cpuDir + "/KuvoStdCpuRZA2.so"))
            return;
        frame.kernel = kernelLibrary.table;
        frame.cpu = cpuLibrary.table;
        started = kernelLibrary.start(&host, &chip, (kernelDir + "/KuvoStdKnlCortexA.plugin").c_str()) == 0 &&
                  cpuLibrary.start(&host, &chip, (cpuDir + "/KuvoStdCpuRZA2.plugin").c_str()) == 0;
        const std::string lirraFile = std::string(KUVO_LIRRA_PLUGIN_DIR) + "/LirraStd.plugin";
        lirraStarted =
            ZoltpEntry::Start(&ZoltpEntry::Create<CLirraStd>, &host, &chip, lirraFile.c_str()) == 0 &&
            Document();
        if (lirraStarted)
            Document()->SetPluginFolder(KUVO_LIRRA_PLUGIN_DIR);
        // The host computer's network is the test's: none.
    }
    ~CRealPlugins() {
        if (lirraStarted)
            ZoltpEntry::Finish();
        if (started) {
            cpuLibrary.finish();
            kernelLibrary.finish();
        }
    }

    bool Started() const { return started && lirraStarted; }
    CLirraStd* Lirra() const { return dynamic_cast<CLirraStd*>(ZoltpEntry::Instance()); }
    CLirraStdDocument* Document() const { return Lirra() ? Lirra()->GetLirraDocument() : nullptr; }

    // Opens the project in all three, the kernel first.
    void Open(const std::string& project, bool stackSection) {
        ASSERT_EQ(kernelLibrary.table->OpenProject(project.c_str()), 0);
        ASSERT_EQ(cpuLibrary.table->OpenProject(project.c_str()), 0);
        if (stackSection)
            ASSERT_EQ(Lirra()->OpenProject(project.c_str()), 0);
        else
            ASSERT_EQ(Lirra()->NewProject(nullptr), 0);
    }
    // A copy of the RZ/A2M sample in folder, opened by the kernel and CPU; the
    // stack, which has no section in it, starts a new project.
    void OpenSampleWithoutStack(const std::string& folder) {
        testsupport::WriteFile(folder + "/p.tvc", ReadSample("RZA2M"));
        Open(folder + "/p.tvc", false);
    }
    // Switches the CPU's Ethernet channels off (which takes their drivers'
    // objects out of the kernel); the CPU's answer.
    LRESULT SwitchEthernetOff() {
        ZoltpControlRequest off{"CFG_PERIPH", ZOLTP_VALUE_INT, 0, ZOLTP_MODE_SET, nullptr, nullptr, "ether"};
        return cpuLibrary.table->HandleRequest(REQ_CONTROL, ZOLTP_KIND_CPU, reinterpret_cast<LPARAM>(&off));
    }
    // Saves as the host saves: its own part, then every plug-in's section.
    void Save(const std::string& project, const std::string& hostPart) {
        testsupport::WriteFile(project, hostPart);
        ASSERT_TRUE(kernelLibrary.table->SaveProject(project.c_str()));
        ASSERT_TRUE(cpuLibrary.table->SaveProject(project.c_str()));
        ASSERT_TRUE(Lirra()->SaveProject(project.c_str()));
    }

    // The kernel's tasks' ID names, and the CPU's answer for Ethernet channel 0.
    std::vector<std::string> KernelIds(const char* countKey, const char* idKey) const {
        std::vector<std::string> ids;
        int count = 0;
        ZoltpParamRequest request{countKey, ZOLTP_VALUE_INT, 0, 0, &count, nullptr};
        kernelLibrary.table->HandleRequest(REQ_GET_PARAM, ZOLTP_KIND_KERNEL,
                                           reinterpret_cast<LPARAM>(&request));
        for (int i = 0; i < count; ++i) {
            char text[ZOLTP_PARAM_TEXT_SIZE] = {};
            ZoltpParamRequest id{idKey, ZOLTP_VALUE_TEXT, i, 0, text, nullptr};
            kernelLibrary.table->HandleRequest(REQ_GET_PARAM, ZOLTP_KIND_KERNEL,
                                               reinterpret_cast<LPARAM>(&id));
            ids.push_back(text);
        }
        return ids;
    }
    int EthernetInUse(int channel) const {
        int use = -1;
        ZoltpParamRequest request{"CFG_PERIPH_ETHER_USE", ZOLTP_VALUE_INT, channel, 0, &use, nullptr};
        cpuLibrary.table->HandleRequest(REQ_GET_PARAM, ZOLTP_KIND_CPU, reinterpret_cast<LPARAM>(&request));
        return use;
    }

    CFakeNetwork network;
    lirratest::MessageBoxes boxes;
    CRelayHostFrame frame{ZOLTP_KIND_MIDDLE};
    CPluginBinding kernelLibrary;
    CPluginBinding cpuLibrary;
    bool started = false;
    bool lirraStarted = false;

private:
    std::string m_root;
};

} // namespace lirradoc
