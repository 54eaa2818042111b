#pragma once

#include "Configurator/ZoltNotify.h"
#include "PluginFramework/ZoltpPluginApi.h"

#include <string>
#include <vector>

class CPluginManager;
class IOutputPane;

// The host end of the plug-in-to-host channel: the UM_* messages a plug-in
// sends to the main frame, independent of the window system. The frame
// window (a message window in headless runs, the frame of the window system
// otherwise) passes its messages to OnMessage.
class CMainFrameHandler : public CZoltNotifyListener {
public:
    explicit CMainFrameHandler(CPluginManager& plugins, IOutputPane* pane = nullptr);

    IOutputPane* GetOutputPane() const { return m_pane; }

    // handled is false for a message that is none of the UM_* messages.
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled);

    LRESULT OnOutputText(const ZoltpLogMessage* message);
    LRESULT OnOutputClear();
    // The first bound kernel plug-in's answer; 1 when there is none.
    LRESULT OnAddKernelObject(WPARAM kind, LPARAM object);
    LRESULT OnRemoveKernelObject(WPARAM kind, LPARAM object);
    LRESULT OnUpdateKernelObject(WPARAM kind, LPARAM object);
    // Relayed to the loaded plug-ins of the kind asked until one answers; 0
    // when nobody answered or the kind is already being asked.
    LRESULT OnGetPluginValue(WPARAM kind, LPARAM request);
    LRESULT OnPluginRequest(WPARAM kind, LPARAM request);

    // Code 0: every loaded plug-in commits its current page.
    void OnNotify(int code) override;
    void ClearOutput();

    // The status bar's RAM usage text of the loaded plug-ins.
    std::string MemoryUsageText() const;

    // Error lines (ZOLTP_LOG_ERROR) received since the last reset.
    int ErrorLineCount() const { return m_errorLines; }
    void ResetErrorLineCount() { m_errorLines = 0; }

    const std::vector<int>& ValueRequestKinds() const { return m_valueRequestKinds; }
    const std::vector<int>& ControlRequestKinds() const { return m_controlRequestKinds; }

private:
    LRESULT ForwardToKernel(unsigned code, WPARAM kind, LPARAM object);
    LRESULT Relay(std::vector<int>& underWay, unsigned code, WPARAM kind, LPARAM request);

    CPluginManager& m_plugins;
    IOutputPane* m_pane;
    std::vector<int> m_valueRequestKinds;
    std::vector<int> m_controlRequestKinds;
    int m_errorLines = 0;
};
