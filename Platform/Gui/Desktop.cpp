/*
 * Carries out two desktop requests: starting a program and opening a folder. Both public calls
 * fill a DesktopRequest and pass it to Serve, which gives it to the installed handler if there is
 * one and otherwise does the work itself. A started program is then polled by a timer on the UI
 * thread until it ends or its time is up, and a failure reaches the caller through onFailure. The
 * handler is one process-wide slot that CDesktopRecorder fills for its lifetime.
 */
#include "Platform/Gui/Desktop.h"

#include "Platform/Gui/WndImpl.h"
#include "Platform/Process.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QTimer>
#include <QUrl>

#include <chrono>
#include <memory>

namespace Platform {
namespace {

constexpr int kWatchIntervalMilliseconds = 50;

DesktopHandler& desktopHandler() {
    static DesktopHandler handler;
    return handler;
}

std::string NoAnswer() {
    return "no answer within " + std::to_string(kStartWatchSeconds) + " seconds";
}

// Asks the program on the UI thread, between the window's own work, until it ends.
void Watch(std::shared_ptr<CStartedProgram> program, StartFailure onFailure) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(kStartWatchSeconds);
    auto* timer = new QTimer(QCoreApplication::instance());
    // The lambda shares ownership of the program, so the program lives as long as the timer. An
    // end with an empty reason counts as success and calls nobody.
    QObject::connect(timer, &QTimer::timeout, timer, [timer, program, onFailure, until] {
        std::string why;
        const bool ended = program->Ended(why);
        if (!ended && std::chrono::steady_clock::now() < until)
            return;
        timer->stop();
        timer->deleteLater();
        if (!ended)
            why = NoAnswer();
        if (!why.empty() && onFailure)
            onFailure(why);
    });
    timer->start(kWatchIntervalMilliseconds);
}

bool Serve(const DesktopRequest& request) {
    // A copy of the handler is called, so a handler that replaces itself through SetDesktopHandler
    // does not destroy the function still running.
    if (desktopHandler())
        return DesktopHandler(desktopHandler())(request);
    if (request.kind == DesktopRequest::OpenFolder)
        return QDesktopServices::openUrl(QUrl::fromLocalFile(Gui::FromCp932(request.path)));
    std::string why;
    std::shared_ptr<CStartedProgram> program = StartWatchedProcess(request.folder, request.path, {}, why);
    if (!program) {
        if (request.onFailure)
            request.onFailure(why);
        return false;
    }
    Watch(std::move(program), request.onFailure);
    return true;
}

} // namespace

DesktopHandler SetDesktopHandler(DesktopHandler handler) {
    DesktopHandler previous = std::move(desktopHandler());
    desktopHandler() = std::move(handler);
    return previous;
}

void StartProgram(const std::string& program, const std::string& folder, StartFailure onFailure) {
    DesktopRequest request;
    request.kind = DesktopRequest::StartProgram;
    request.path = program;
    request.folder = folder;
    request.onFailure = std::move(onFailure);
    Serve(request);
}

bool OpenFolder(const std::string& folder) {
    DesktopRequest request;
    request.kind = DesktopRequest::OpenFolder;
    request.path = folder;
    return Serve(request);
}

CDesktopRecorder::CDesktopRecorder() {
    m_previous = SetDesktopHandler([this](const DesktopRequest& request) {
        requests.push_back(request);
        if (results.empty())
            return true;
        const bool result = results.front();
        results.pop_front();
        if (!result && request.onFailure)
            request.onFailure(std::string());
        return result;
    });
}

// Puts back the handler found at construction, so nested recorders must be destroyed in reverse
// order.
CDesktopRecorder::~CDesktopRecorder() {
    SetDesktopHandler(std::move(m_previous));
}

} // namespace Platform
