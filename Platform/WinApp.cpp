// The application object, the window-mode flag, the UI language and the
// display check: what a run needs whether or not it ever makes a window. The
// window system's library adds the message loop and the toolkit's texts
// through the hooks.
#include "Platform/WinApp.h"
#include "Platform/WaitCursor.h"
#include "Platform/WindowSystemHooks.h"

#include <dlfcn.h>

#include <cstdlib>
#include <string>

namespace Platform {
namespace {

struct State {
    LANGID language = 1041;
    bool windowMode = false;
    CWinApp* app = nullptr;
    int waitDepth = 0;
};

State& state() {
    static State s;
    return s;
}

// Whether an X server answers at DISPLAY, asked through the library the
// toolkit's X platform uses; without that library, whether DISPLAY names one.
bool XServerReachable() {
    const char* display = std::getenv("DISPLAY");
    void* xcb = dlopen("libxcb.so.1", RTLD_NOW | RTLD_LOCAL);
    if (!xcb)
        return display && *display;
    using Connect = void* (*)(const char*, int*);
    using HasError = int (*)(void*);
    using Disconnect = void (*)(void*);
    auto connect = reinterpret_cast<Connect>(dlsym(xcb, "xcb_connect"));
    auto hasError = reinterpret_cast<HasError>(dlsym(xcb, "xcb_connection_has_error"));
    auto disconnect = reinterpret_cast<Disconnect>(dlsym(xcb, "xcb_disconnect"));
    bool reachable = false;
    if (connect && hasError && disconnect) {
        void* connection = connect(nullptr, nullptr);
        reachable = connection && hasError(connection) == 0;
        if (connection)
            disconnect(connection);
    }
    dlclose(xcb);
    return reachable;
}

} // namespace

WindowSystemHooks& GetWindowSystemHooks() {
    static WindowSystemHooks hooks;
    return hooks;
}

bool IsWindowSystemLoaded() {
    // The window system's library sets them all as it is loaded.
    return GetWindowSystemHooks().runMessageLoop != nullptr;
}

void SetWindowModeFlag(bool windowMode) {
    state().windowMode = windowMode;
}

bool IsWindowMode() {
    return state().windowMode;
}

bool CanOpenDisplay() {
    // The first platform of a list ("xcb;offscreen"), without its options ("xcb:...").
    std::string platform = std::getenv("QT_QPA_PLATFORM") ? std::getenv("QT_QPA_PLATFORM") : "";
    platform = platform.substr(0, platform.find_first_of(";:"));
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const bool waylandNamed = wayland && *wayland;
    if (platform.empty())
        return XServerReachable() || waylandNamed;
    if (platform == "xcb")
        return XServerReachable();
    if (platform == "wayland")
        return waylandNamed;
    return true;
}

std::string LanguageLocaleName(LANGID language) {
    struct Locale {
        LANGID language;
        const char* name;
    };
    static const Locale locales[] = {
        {1028, "zh_TW"}, {1031, "de_DE"}, {1033, "en_US"}, {1036, "fr_FR"}, {1040, "it_IT"},
        {1041, "ja_JP"}, {1042, "ko_KR"}, {1046, "pt_BR"}, {1049, "ru_RU"}, {1054, "th_TH"},
        {1057, "id_ID"}, {1066, "vi_VN"}, {2052, "zh_CN"}, {2057, "en_GB"}, {3082, "es_ES"},
    };
    for (const Locale& locale : locales)
        if (locale.language == language)
            return locale.name;
    return std::string();
}

void SetUiLanguage(LANGID language) {
    state().language = language;
    if (GetWindowSystemHooks().uiLanguageChanged)
        GetWindowSystemHooks().uiLanguageChanged();
}

LANGID UiLanguage() {
    return state().language;
}

int WaitCursorDepth() {
    return state().waitDepth;
}

} // namespace Platform

CWinApp::CWinApp() {
    Platform::state().app = this;
}

CWinApp::~CWinApp() {
    if (Platform::state().app == this)
        Platform::state().app = nullptr;
}

BOOL CWinApp::InitInstance() {
    return TRUE;
}

int CWinApp::ExitInstance() {
    return 0;
}

int CWinApp::Run() {
    // Without the window system there is no loop to run.
    const auto run = Platform::GetWindowSystemHooks().runMessageLoop;
    return run ? run(*this) : 0;
}

CWinApp* AfxGetApp() {
    return Platform::state().app;
}

CWnd* AfxGetMainWnd() {
    CWinApp* app = AfxGetApp();
    return app ? app->m_pMainWnd : nullptr;
}

CWaitCursor::CWaitCursor() {
    ++Platform::state().waitDepth;
    if (Platform::GetWindowSystemHooks().waitCursor)
        Platform::GetWindowSystemHooks().waitCursor(true);
}

CWaitCursor::~CWaitCursor() {
    Restore();
}

void CWaitCursor::Restore() {
    if (!m_active)
        return;
    m_active = false;
    --Platform::state().waitDepth;
    if (Platform::GetWindowSystemHooks().waitCursor)
        Platform::GetWindowSystemHooks().waitCursor(false);
}
