#pragma once

// A host frame for tests that start real plug-ins: it relays between them as
// the program's frame does. Kernel-object messages go to the kernel plug-in;
// value and control requests to the plug-in of the kind asked, a kind already
// being asked (per message) is refused. Output lines are kept. The plug-in of
// the test program itself (ZoltpEntry) answers for its own kind; the others
// are the tables of the libraries the test binds.

#include "PluginFramework/ZoltpPluginApi.h"
#include "PluginFramework/ZoltpPluginExports.h"

#include "Platform/Window.h"

#include <algorithm>
#include <string>
#include <vector>

class CRelayHostFrame {
public:
    // ownKind: the kind (ZOLTP_KIND_*) of the plug-in the test program runs.
    explicit CRelayHostFrame(WPARAM ownKind)
        : m_ownKind(ownKind), m_window([this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
              return Handle(message, wParam, lParam);
          }) {}

    HWND Handle() const { return m_window.GetSafeHwnd(); }

    CZoltpPluginFunctions* kernel = nullptr;
    CZoltpPluginFunctions* cpu = nullptr;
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
            if (CZoltpPluginFunctions* table = TableOf(ZOLTP_KIND_KERNEL))
                table->HandleRequest(request, wParam, lParam);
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

    CZoltpPluginFunctions* TableOf(WPARAM kind) const {
        if (kind == m_ownKind)
            return ZoltpEntry::GetApi();
        return kind == ZOLTP_KIND_KERNEL ? kernel : kind == ZOLTP_KIND_CPU ? cpu : nullptr;
    }

    LRESULT Relay(unsigned request, WPARAM kind, LPARAM lParam, std::vector<WPARAM>& busy) {
        if (std::find(busy.begin(), busy.end(), kind) != busy.end()) {
            busy.clear();
            return 0;
        }
        busy.push_back(kind);
        CZoltpPluginFunctions* table = TableOf(kind);
        const LRESULT answer = table ? table->HandleRequest(request, kind, lParam) : 0;
        busy.clear();
        return answer;
    }

    WPARAM m_ownKind;
    std::vector<WPARAM> m_valueKinds;
    std::vector<WPARAM> m_controlKinds;
    Platform::CMessageWindow m_window;
};
