#pragma once

// What the window system's library (KuvoPlatformGui) adds to the services of
// this one. It fills these in when it is loaded; in a process without it
// (a headless run) every hook stays null and the service does only its
// windowless part.

#include "Platform/PlatformApi.h"
#include "Platform/Types.h"

class CWinApp;

namespace Platform {

struct WindowSystemHooks {
    // CWinApp::Run: the message loop; its exit code.
    int (*runMessageLoop)(CWinApp& app) = nullptr;
    // The UI language changed: the toolkit's own texts follow it.
    void (*uiLanguageChanged)() = nullptr;
    // A resource module is going: the shared pictures made from it go too.
    void (*resourceModuleGone)(HINSTANCE module) = nullptr;
    // The wait cursor on (true) or back (false).
    void (*waitCursor)(bool on) = nullptr;
    // LoadImage and GetSystemMetrics: pictures exist only with the window system.
    void* (*loadImage)(HINSTANCE module, UINT id, UINT type, int cx, int cy, UINT flags) = nullptr;
    int (*systemMetrics)(int index) = nullptr;
};

PLATFORM_API WindowSystemHooks& GetWindowSystemHooks();

// Whether the window system's library is in the process.
PLATFORM_API bool IsWindowSystemLoaded();

// Set by the window system when it starts (window or headless mode).
PLATFORM_API void SetWindowModeFlag(bool windowMode);
// The flag: true while the window system runs in window mode (also
// Platform/Gui/Application.h, for code of the window layer).
PLATFORM_API bool IsWindowMode();

} // namespace Platform
