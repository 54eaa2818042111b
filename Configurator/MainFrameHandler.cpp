/*
 * Carries the plug-ins' messages to the place that answers them: log text goes to the output pane,
 * kernel object changes to the kernel plug-in, and value and control requests to plug-ins of the
 * kind asked. OnMessage picks the method, and the plug-ins are reached through the HandleRequest
 * entry of their function tables, which may be null and is tested before use. Two lists of kinds
 * under way keep nested requests from running in a circle.
 */
#include "Configurator/MainFrameHandler.h"

#include "Configurator/HostStrings.h"
#include "Configurator/IOutputPane.h"
#include "Configurator/PluginManager.h"

#include <algorithm>

// The pane may be null, so its users here test for that as well as for a missing window.
CMainFrameHandler::CMainFrameHandler(CPluginManager& plugins, IOutputPane* pane)
    : m_plugins(plugins), m_pane(pane) {}

LRESULT CMainFrameHandler::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled) {
    handled = true;
    switch (message) {
    case UM_OUTPUT_TEXT:
        return OnOutputText(reinterpret_cast<const ZoltpLogMessage*>(lParam));
    case UM_OUTPUT_CLEAR:
        return OnOutputClear();
    case UM_ADD_KERNEL_OBJECT:
        return OnAddKernelObject(wParam, lParam);
    case UM_REMOVE_KERNEL_OBJECT:
        return OnRemoveKernelObject(wParam, lParam);
    case UM_UPDATE_KERNEL_OBJECT:
        return OnUpdateKernelObject(wParam, lParam);
    case UM_GET_PLUGIN_VALUE:
        return OnGetPluginValue(wParam, lParam);
    case UM_PLUGIN_REQUEST:
        return OnPluginRequest(wParam, lParam);
    default:
        handled = false;
        return 0;
    }
}

LRESULT CMainFrameHandler::OnOutputText(const ZoltpLogMessage* message) {
    // Errors are counted before the pane is looked at, so the count includes lines that no window
    // shows.
    if (message && message->type == ZOLTP_LOG_ERROR)
        ++m_errorLines;
    // The plug-ins write their lines to the console themselves.
    if (!m_pane || !m_pane->HasWindow() || !message)
        return 0;
    m_pane->AppendLine(message->text ? message->text : "");
    return 1;
}

LRESULT CMainFrameHandler::OnOutputClear() {
    ClearOutput();
    return 0;
}

void CMainFrameHandler::ClearOutput() {
    if (m_pane && m_pane->HasWindow())
        m_pane->Clear();
}

// The first kernel plug-in found ends the search, whatever it answers. One without HandleRequest
// gives 0, unlike the 1 for no kernel plug-in at all.
LRESULT CMainFrameHandler::ForwardToKernel(unsigned code, WPARAM kind, LPARAM object) {
    for (CPluginBase* record : CPluginManager::BoundSnapshot(m_plugins)) {
        if (!record->ToKernelPlugin())
            continue;
        CZoltpPluginFunctions* table = record->GetTable();
        // The kernel's refusal (a duplicate, say) goes back to the sender.
        return table->HandleRequest ? table->HandleRequest(code, kind, object) : 0;
    }
    return 1;
}

LRESULT CMainFrameHandler::OnAddKernelObject(WPARAM kind, LPARAM object) {
    return ForwardToKernel(REQ_ADD_KERNEL_OBJECT, kind, object);
}

LRESULT CMainFrameHandler::OnRemoveKernelObject(WPARAM kind, LPARAM object) {
    return ForwardToKernel(REQ_REMOVE_KERNEL_OBJECT, kind, object);
}

LRESULT CMainFrameHandler::OnUpdateKernelObject(WPARAM kind, LPARAM object) {
    return ForwardToKernel(REQ_UPDATE_KERNEL_OBJECT, kind, object);
}

LRESULT CMainFrameHandler::OnGetPluginValue(WPARAM kind, LPARAM request) {
    return Relay(m_valueRequestKinds, REQ_GET_PARAM, kind, request);
}

LRESULT CMainFrameHandler::OnPluginRequest(WPARAM kind, LPARAM request) {
    return Relay(m_controlRequestKinds, REQ_CONTROL, kind, request);
}

// Asks the plug-ins of one kind in turn; 0 means "not answered" and moves on to the next, any
// other value ends the search. HandleRequest may send a new request before it returns: if the
// kernel asks the CPU plug-in and that asks the kernel again, the kernel's kind is already listed
// and the inner request gets 0. Values and controls have separate lists, so one does not block the
// other.
LRESULT CMainFrameHandler::Relay(std::vector<int>& underWay, unsigned code, WPARAM kind, LPARAM request) {
    const int asked = static_cast<int>(kind);
    // A kind already being asked would ask itself again without end.
    if (std::find(underWay.begin(), underWay.end(), asked) != underWay.end()) {
        underWay.clear();
        return 0;
    }
    underWay.push_back(asked);
    for (CPluginBase* record : CPluginManager::BoundSnapshot(m_plugins)) {
        const bool ofKind = (asked == ZOLTP_KIND_KERNEL && record->ToKernelPlugin()) ||
                            (asked == ZOLTP_KIND_CPU && record->ToCpuPlugin()) ||
                            (asked == ZOLTP_KIND_DEVICE && record->ToDevicePlugin()) ||
                            (asked == ZOLTP_KIND_MIDDLE && record->ToMiddlePlugin());
        if (!ofKind || !record->GetTable()->HandleRequest)
            continue;
        const int answer = record->GetTable()->HandleRequest(code, kind, request);
        if (answer != 0) {
            underWay.clear();
            return answer;
        }
    }
    underWay.clear();
    return 0;
}

void CMainFrameHandler::OnNotify(int code) {
    // The navigation trees send 0 while their selection is changing, so pages are committed before
    // the next one is selected.
    if (code == 0)
        m_plugins.BroadcastRequest(REQ_COMMIT_PAGE, 0, 0);
}

// Items A with 100 and B with 20 give "A :100, B :20, " after the bracketed label, then the total
// label and " :120 byte".
std::string CMainFrameHandler::MemoryUsageText() const {
    const auto items = m_plugins.GetMemoryUsage();
    std::string text = "(" + LoadHostString(IDS_RAM_USAGE) + ") ";
    unsigned long total = 0;
    for (const auto& item : *items) {
        text += item.name + " :" + std::to_string(static_cast<unsigned long>(item.size)) + ", ";
        total += item.size;
    }
    text += LoadHostString(IDS_TOTAL) + " :" + std::to_string(total) + " byte";
    return text;
}
