#pragma once

// The window system's lifetime and loop; the application object is
// Platform/WinApp.h. Headless runs use the toolkit's offscreen platform
// (unless QT_QPA_PLATFORM says otherwise): nothing is ever shown and message
// boxes go to standard error.

#include "Platform/Gui/Images.h"
#include "Platform/Gui/Wnd.h"
#include "Platform/WinApp.h"

PLATFORM_API void PostQuitMessage(int exitCode);

namespace Platform {

enum class WindowMode { Headless, Window };

// Creates the toolkit's application once per process. In window mode message
// boxes become real ones; headless keeps the standard-error service.
PLATFORM_API void StartWindowSystem(int& argc, char** argv, WindowMode mode);
PLATFORM_API bool IsWindowSystemStarted();

// The whole life of a program: start the window system, InitInstance, Run
// when it returned TRUE, ExitInstance. Returns the exit code.
PLATFORM_API int RunApplication(CWinApp& app, int& argc, char** argv, WindowMode mode);

// Whether CWinApp::Run's loop is running.
PLATFORM_API bool IsMessageLoopRunning();

// Lets the event loop deliver what is pending (timers, posted messages,
// deferred deletions) and returns.
PLATFORM_API void ProcessPendingEvents();

} // namespace Platform
