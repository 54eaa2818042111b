#pragma once

// The CPU plug-in object and the real kernel plug-in library of the build,
// started as the program starts them, with a host frame that relays between
// them as the program's frame does.

#include "CpuTestSupport.h"

#include "PluginFramework/testsupport/PluginBinding.h"

#include <algorithm>
#include <cstring>

// Kernel-object messages go to the kernel library; value and control
// requests to the plug-in of the kind asked, a kind already being asked is
// refused. Output lines are kept.
class CRelayHostFrame {
public:
    CRelayHostFrame()
        : m_window([this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
              return Handle(message, wParam, lParam);
          }) {}

    HWND Handle() const { return m_window.GetSafeHwnd(); }

    CZoltpPluginFunctions* kernel = nullptr;
    std::vector<std::string> lines;

private:
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam) {
        switch (message) {
        case UM_OUTPUT_TEXT: {
            const auto* log = reinterpret_cast<const ZoltpLogMessage*>(lParam);
            lines.emplace_back(log->text, size_t(log->length));
            return 1;
        }
        case UM_ADD_KERNEL_OBJECT:
        case UM_REMOVE_KERNEL_OBJECT:
        case UM_UPDATE_KERNEL_OBJECT: {
            const unsigned request = message == UM_ADD_KERNEL_OBJECT      ? REQ_ADD_KERNEL_OBJECT
                                     : message == UM_REMOVE_KERNEL_OBJECT ? REQ_REMOVE_KERNEL_OBJECT
                                                                          : REQ_UPDATE_KERNEL_OBJECT;
            if (kernel)
                kernel->HandleRequest(request, wParam, lParam);
            return 1;
        }
        case UM_GET_PLUGIN_VALUE:
            return Relay(REQ_GET_PARAM, wParam, lParam, m_valueKinds);
        case UM_PLUGIN_REQUEST:
            return Relay(REQ_CONTROL, wParam, lParam, m_controlKinds);
        default:
            return 0;
        }
    }

    LRESULT Relay(unsigned request, WPARAM kind, LPARAM lParam, std::vector<WPARAM>& busy) {
        if (std::find(busy.begin(), busy.end(), kind) != busy.end()) {
            busy.clear();
            return 0;
        }
        busy.push_back(kind);
        CZoltpPluginFunctions* table = kind == ZOLTP_KIND_KERNEL ? kernel
                                       : kind == ZOLTP_KIND_CPU  ? ZoltpEntry::GetApi()
                                                                 : nullptr;
        const LRESULT answer = table ? table->HandleRequest(request, kind, lParam) : 0;
        busy.clear();
        return answer;
    }

    std::vector<WPARAM> m_valueKinds;
    std::vector<WPARAM> m_controlKinds;
    Platform::CMessageWindow m_window;
};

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
        return dynamic_cast<CRZADocument*>(ZoltpEntry::Instance() ? GetPluginDocument() : nullptr);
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

    CRelayHostFrame frame;
    CPluginBinding kernelLibrary;
    bool kernelStarted = false;
    bool cpuStarted = false;

private:
    std::string m_cfgDir;
    std::string m_rootDir;
    std::string m_kernelFolder;
};
