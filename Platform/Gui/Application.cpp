#include "Platform/Gui/Application.h"

#include "Platform/Gui/WndImpl.h"
#include "Platform/MessageBox.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QStyleFactory>
#include <QTimer>
#include <QTranslator>

#include <dlfcn.h>

#include <cstdlib>
#include <cstring>
#include <memory>

#include "Platform/Gui/Services.h"

namespace Platform {

namespace {

struct WindowSystem {
    // Left to the process's end when nobody stopped it: the toolkit's own
    // statics may be gone by the time ours are destroyed.
    ~WindowSystem() {
        (void)translator.release();
        (void)app.release();
    }
    std::unique_ptr<QApplication> app;
    std::unique_ptr<QTranslator> translator; // the toolkit's own texts in the UI language
    LANGID language = 1041;
    bool windowMode = false;
    int argc = 1;
    char* argv[2] = {const_cast<char*>("Kuvo"), nullptr};
};

WindowSystem& windowSystem() {
    static WindowSystem w;
    return w;
}

bool& loopRunning() {
    static bool running = false;
    return running;
}

CWinApp*& currentApp() {
    static CWinApp* app = nullptr;
    return app;
}

// Replaces the toolkit's translation by the one of the UI language, when the
// toolkit runs and its translations are installed.
void InstallTranslations() {
    WindowSystem& ws = windowSystem();
    if (!QCoreApplication::instance())
        return;
    if (ws.translator) {
        QCoreApplication::removeTranslator(ws.translator.get());
        ws.translator.reset();
    }
    const std::string locale = LanguageLocaleName(ws.language);
    if (locale.empty())
        return;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QLocale(QString::fromLatin1(locale.c_str())), QStringLiteral("qtbase"),
                          QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return;
    QCoreApplication::installTranslator(translator.get());
    ws.translator = std::move(translator);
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
    windowSystem().language = language;
    InstallTranslations();
}

LANGID UiLanguage() {
    return windowSystem().language;
}

void StartWindowSystem(int& argc, char** argv, WindowMode mode) {
    WindowSystem& ws = windowSystem();
    ws.windowMode = mode == WindowMode::Window;
    if (ws.windowMode)
        SetMessageBoxHandler(WindowMessageBox);
    if (ws.app || QCoreApplication::instance())
        return;
    // Headless runs never show anything: the offscreen platform, unless the
    // environment chose one.
    if (mode == WindowMode::Headless && !std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (argc > 0 && argv) {
        ws.app = std::make_unique<QApplication>(argc, argv);
    } else {
        ws.app = std::make_unique<QApplication>(ws.argc, ws.argv);
    }
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(fusion);
    QApplication::setFont(Gui::DefaultGuiFont());
    QApplication::setQuitOnLastWindowClosed(false);
    InstallTranslations();
}

bool IsWindowSystemStarted() {
    return QCoreApplication::instance() != nullptr;
}

bool IsWindowMode() {
    return windowSystem().windowMode;
}

void StopWindowSystem() {
    WindowSystem& ws = windowSystem();
    if (ws.windowMode)
        SetMessageBoxHandler(nullptr);
    ws.windowMode = false;
    if (ws.translator)
        QCoreApplication::removeTranslator(ws.translator.get());
    ws.translator.reset();
    ws.app.reset();
}

int RunApplication(CWinApp& app, int& argc, char** argv, WindowMode mode) {
    StartWindowSystem(argc, argv, mode);
    app.m_argc = argc;
    app.m_argv = argv;
    int code = 0;
    if (app.InitInstance())
        code = app.Run();
    const int exitCode = app.ExitInstance();
    return code != 0 ? code : exitCode;
}

bool IsMessageLoopRunning() {
    return loopRunning();
}

void ProcessPendingEvents() {
    if (!QCoreApplication::instance())
        return;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

} // namespace Platform

CWinApp::CWinApp() {
    Platform::currentApp() = this;
}

CWinApp::~CWinApp() {
    if (Platform::currentApp() == this)
        Platform::currentApp() = nullptr;
}

BOOL CWinApp::InitInstance() {
    return TRUE;
}

int CWinApp::ExitInstance() {
    return 0;
}

HICON CWinApp::LoadIcon(UINT id) const {
    return ::LoadIcon(nullptr, id);
}

int CWinApp::Run() {
    // Without a main window there is nothing to wait for.
    if (!QCoreApplication::instance() || !m_pMainWnd || !::IsWindow(m_pMainWnd->GetSafeHwnd()))
        return 0;
    Platform::loopRunning() = true;
    const int code = QCoreApplication::exec();
    Platform::loopRunning() = false;
    return code;
}

CWinApp* AfxGetApp() {
    return Platform::currentApp();
}

CWnd* AfxGetMainWnd() {
    CWinApp* app = AfxGetApp();
    return app ? app->m_pMainWnd : nullptr;
}

void PostQuitMessage(int exitCode) {
    QTimer::singleShot(0, [exitCode] { QCoreApplication::exit(exitCode); });
}
