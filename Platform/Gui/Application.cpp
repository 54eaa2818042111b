#include "Platform/Gui/Application.h"

#include "Platform/Gui/WndImpl.h"
#include "Platform/MessageBox.h"

#include <QApplication>
#include <QStyleFactory>
#include <QTimer>

#include <cstdlib>
#include <memory>

#include "Platform/Gui/Services.h"

namespace Platform {

namespace {

struct WindowSystem {
    // Left to the process's end when nobody stopped it: the toolkit's own
    // statics may be gone by the time ours are destroyed.
    ~WindowSystem() { (void)app.release(); }
    std::unique_ptr<QApplication> app;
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

} // namespace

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
