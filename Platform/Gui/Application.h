#pragma once

// The application object and the window system's lifetime. Headless runs use
// the toolkit's offscreen platform (unless QT_QPA_PLATFORM says otherwise):
// nothing is ever shown and message boxes go to standard error.

#include "Platform/Gui/Images.h"
#include "Platform/Gui/Wnd.h"

class PLATFORM_API CWinApp : public CCmdTarget {
public:
    CWinApp();
    ~CWinApp() override;

    // FALSE ends the program without a message loop.
    virtual BOOL InitInstance();
    virtual int ExitInstance();
    // The message loop; returns when the main window is gone or on
    // PostQuitMessage.
    virtual int Run();
    // An icon of the current resource module (then the chain) at the
    // system's icon size; shared, never destroyed by the caller.
    HICON LoadIcon(UINT id) const;

    CWnd* m_pMainWnd = nullptr;
    int m_argc = 0;
    char** m_argv = nullptr;
};

PLATFORM_API CWinApp* AfxGetApp();
PLATFORM_API CWnd* AfxGetMainWnd();
PLATFORM_API void PostQuitMessage(int exitCode);

namespace Platform {

enum class WindowMode { Headless, Window };

// Creates the toolkit's application once per process. In window mode message
// boxes become real ones; headless keeps the standard-error service.
PLATFORM_API void StartWindowSystem(int& argc, char** argv, WindowMode mode);
PLATFORM_API bool IsWindowSystemStarted();
PLATFORM_API bool IsWindowMode();
// Ends the toolkit's application (at process end).
PLATFORM_API void StopWindowSystem();

// The whole life of a program: start the window system, InitInstance, Run
// when it returned TRUE, ExitInstance. Returns the exit code.
PLATFORM_API int RunApplication(CWinApp& app, int& argc, char** argv, WindowMode mode);

// Whether a window can be shown at all: false when the window system the
// toolkit would use has no display to connect to (no X server at DISPLAY, no
// Wayland compositor), where the toolkit would end the process. A platform
// chosen in QT_QPA_PLATFORM other than those two is taken as it is.
PLATFORM_API bool CanOpenDisplay();

// The user-interface language (a language id, 1041 until set): the texts of
// the message boxes' buttons and of the toolkit's own dialogs (file dialogs,
// the overwrite prompt) follow it, through the toolkit's translations when
// they are installed.
PLATFORM_API void SetUiLanguage(LANGID language);
PLATFORM_API LANGID UiLanguage();
// The locale name of a language id ("ja_JP" for 1041); empty for one the
// table does not know.
PLATFORM_API std::string LanguageLocaleName(LANGID language);

// Whether CWinApp::Run's loop is running.
PLATFORM_API bool IsMessageLoopRunning();

// Lets the event loop deliver what is pending (timers, posted messages,
// deferred deletions) and returns.
PLATFORM_API void ProcessPendingEvents();

} // namespace Platform
