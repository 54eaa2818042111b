#include "Platform/Gui/Application.h"

#include "Platform/Gui/ImageImpl.h"
#include "Platform/Gui/WndImpl.h"
#include "Platform/MessageBox.h"
#include "Platform/WindowSystemHooks.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QStyleFactory>
#include <QTimer>
#include <QTranslator>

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
    const std::string locale = LanguageLocaleName(UiLanguage());
    if (locale.empty())
        return;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QLocale(QString::fromLatin1(locale.c_str())), QStringLiteral("qtbase"),
                          QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return;
    QCoreApplication::installTranslator(translator.get());
    ws.translator = std::move(translator);
}

} // namespace

void StartWindowSystem(int& argc, char** argv, WindowMode mode) {
    WindowSystem& ws = windowSystem();
    ws.windowMode = mode == WindowMode::Window;
    SetWindowModeFlag(ws.windowMode);
    if (ws.windowMode) {
        SetMessageBoxHandler(WindowMessageBox);
        SetProgressHandler(WindowProgress);
    }
    if (ws.app || QCoreApplication::instance()) {
        Gui::InstallAccessibleInterfaces();
        return;
    }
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
    Gui::InstallAccessibleInterfaces();
    if (ws.windowMode)
        Gui::StartWindowProbe();
}

bool IsWindowSystemStarted() {
    return QCoreApplication::instance() != nullptr;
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

int RunMessageLoop(CWinApp& app) {
    // Without a main window there is nothing to wait for.
    if (!QCoreApplication::instance() || !app.m_pMainWnd || !::IsWindow(app.m_pMainWnd->GetSafeHwnd()))
        return 0;
    loopRunning() = true;
    const int code = QCoreApplication::exec();
    loopRunning() = false;
    return code;
}

namespace {

// The window system joins the services of the windowless library as soon as
// this library is loaded.
const bool kHooksInstalled = [] {
    WindowSystemHooks& hooks = GetWindowSystemHooks();
    hooks.runMessageLoop = &RunMessageLoop;
    hooks.uiLanguageChanged = &InstallTranslations;
    hooks.resourceModuleGone = &Gui::ForgetSharedImages;
    hooks.waitCursor = &Gui::ShowWaitCursor;
    hooks.loadImage = &Gui::LoadImageResource;
    hooks.systemMetrics = &Gui::SystemMetrics;
    return true;
}();

} // namespace

} // namespace Platform

HICON CWinApp::LoadIcon(UINT id) const {
    return ::LoadIcon(nullptr, id);
}

void PostQuitMessage(int exitCode) {
    QTimer::singleShot(0, [exitCode] { QCoreApplication::exit(exitCode); });
}
