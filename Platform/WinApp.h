#pragma once

// The application object, the window-mode flag, the UI language and the
// display check: what a run needs whether or not it ever makes a window. The
// window system's lifetime and message loop are Platform/Gui/Application.h.

#include "Platform/CmdTarget.h"
#include "Platform/PlatformApi.h"
#include "Platform/WinDefs.h"

#include <string>

class CWnd;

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
    // Made by the window system's library (Platform/Gui/Application.cpp).
    HICON LoadIcon(UINT id) const;

    CWnd* m_pMainWnd = nullptr;
    int m_argc = 0;
    char** m_argv = nullptr;
};

PLATFORM_API CWinApp* AfxGetApp();
PLATFORM_API CWnd* AfxGetMainWnd();

namespace Platform {

PLATFORM_API bool IsWindowMode();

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

} // namespace Platform
