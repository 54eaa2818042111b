#pragma once

#include "Platform/Types.h"

class IOutputPane;

// What the project manager and the application need of the main frame: the
// window that plug-ins send their messages to and the panes of a project.
// The window system's frame implements it, and so does the frame without a
// screen of headless runs.
class IMainFrame {
public:
    virtual ~IMainFrame() = default;

    virtual HWND GetSafeHwnd() const = 0;
    virtual void CreateNavigationPanes() = 0;
    virtual void DestroyNavigationPanes() = 0;
    virtual bool CreateOutputPane() = 0;
    virtual void DestroyOutputPane() = 0;
    // No active view any more; redraw at once.
    virtual void ResetActiveView() = 0;
    virtual IOutputPane* GetOutputPane() = 0;
};
