#pragma once

#include "Configurator/IMainFrame.h"
#include "Configurator/IOutputPane.h"
#include "Configurator/MainFrameHandler.h"
#include "Platform/Window.h"

class CPluginManager;

// The main frame of a run without a screen: a message window that takes the
// plug-ins' UM_* messages, and an output pane kept in memory.
class CHeadlessFrame : public IMainFrame {
public:
    explicit CHeadlessFrame(CPluginManager& plugins);

    HWND GetSafeHwnd() const override { return m_window.GetSafeHwnd(); }
    void CreateNavigationPanes() override {}
    void DestroyNavigationPanes() override {}
    bool CreateOutputPane() override {
        m_pane.Create();
        return true;
    }
    void DestroyOutputPane() override { m_pane.Destroy(); }
    void ResetActiveView() override {}
    IOutputPane* GetOutputPane() override { return &m_pane; }

    CMainFrameHandler& Handler() { return m_handler; }
    const CLogOutputPane& Pane() const { return m_pane; }
    // The generated files' result lines the plug-ins sent: written, failed.
    int FilesWritten() const { return m_filesWritten; }
    int FilesFailed() const { return m_filesFailed; }

private:
    void CountFile(const ZoltpLogMessage* message);

    int m_filesWritten = 0;
    int m_filesFailed = 0;
    CLogOutputPane m_pane;
    CMainFrameHandler m_handler;
    Platform::CMessageWindow m_window;
};
