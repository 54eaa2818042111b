#pragma once

// The CPU plug-in object and the real kernel plug-in library of the build,
// started as the program starts them, with a host frame that relays between
// them as the program's frame does (the CPU plug-in being this program's).

#include "CpuTestSupport.h"
#include "PluginFramework/testsupport/StartedPlugin.h"

#include "PluginFramework/testsupport/PluginBinding.h"
#include "PluginFramework/testsupport/RelayHost.h"

// Both plug-ins of the build's program folder, started for the RZ/A2M on its
// evaluation board, the kernel first.
class CRealPlugins {
public:
    CRealPlugins()
        : m_cfgDir(KUVO_BIN_DIR), m_rootDir(fs::path(m_cfgDir).parent_path().string()),
          m_kernelFolder(m_cfgDir + "/Standard/Kernel/KuvoStdKnlCortexA") {
        ZoltpHostInfo host{frame.Handle(), 1041, m_rootDir.c_str(), m_cfgDir.c_str()};
        ZoltpChipInfo chip{"Kuvo", "RZ/A2M", "RZ/A2M Evaluation Board", {0, 0, 0, 0}};
        if (!kernelLibrary.Bind(m_kernelFolder + "/KuvoStdKnlCortexA.so"))
            return;
        frame.kernel = kernelLibrary.table;
        const std::string kernelPlugin = m_kernelFolder + "/KuvoStdKnlCortexA.plugin";
        kernelStarted = kernelLibrary.start(&host, &chip, kernelPlugin.c_str()) == 0;
        const std::string cpuPlugin = std::string(KUVO_RZA2_PLUGIN_DIR) + "/KuvoStdCpuRZA2.plugin";
        cpuStarted =
            ZoltpEntry::Start(&ZoltpEntry::Create<CKuvoStdCpuRZA>, &host, &chip, cpuPlugin.c_str()) == 0;
    }
    ~CRealPlugins() {
        if (cpuStarted)
            ZoltpEntry::Finish();
        if (kernelStarted)
            kernelLibrary.finish();
    }

    bool Started() const { return kernelStarted && cpuStarted; }
    CZoltpPluginFunctions* Kernel() const { return kernelLibrary.table; }
    CZoltpPluginFunctions* Cpu() const { return ZoltpEntry::GetApi(); }
    CRZADocument* Document() const {
        return dynamic_cast<CRZADocument*>(ZoltpEntry::Instance() ? testsupport::StartedPluginDocument() : nullptr);
    }

    // An integer or text answer of the kernel plug-in.
    int KernelInt(const char* key, int index = 0) const {
        int value = 0;
        ZoltpParamRequest request{key, ZOLTP_VALUE_INT, index, 0, &value, nullptr};
        return Kernel()->HandleRequest(REQ_GET_PARAM, ZOLTP_KIND_KERNEL, reinterpret_cast<LPARAM>(&request))
                   ? value
                   : -1;
    }
    std::string KernelText(const char* key, int index = 0) const {
        char text[ZOLTP_PARAM_TEXT_SIZE] = {};
        ZoltpParamRequest request{key, ZOLTP_VALUE_TEXT, index, 0, text, nullptr};
        Kernel()->HandleRequest(REQ_GET_PARAM, ZOLTP_KIND_KERNEL, reinterpret_cast<LPARAM>(&request));
        return text;
    }

    CRelayHostFrame frame{ZOLTP_KIND_CPU};
    CPluginBinding kernelLibrary;
    bool kernelStarted = false;
    bool cpuStarted = false;

private:
    std::string m_cfgDir;
    std::string m_rootDir;
    std::string m_kernelFolder;
};
