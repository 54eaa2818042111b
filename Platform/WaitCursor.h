#pragma once

// The wait cursor is counted without a window system (a headless run shows
// none); the window system's library shows it through the hooks.

#include "Platform/PlatformApi.h"

// The hourglass while it lives.
class PLATFORM_API CWaitCursor {
public:
    CWaitCursor();
    ~CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
    void Restore();

private:
    bool m_active = true;
};

namespace Platform {

// How many wait cursors are up.
PLATFORM_API int WaitCursorDepth();

} // namespace Platform
