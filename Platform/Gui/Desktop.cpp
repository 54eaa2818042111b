#include "Platform/Gui/Desktop.h"

#include "Platform/Gui/WndImpl.h"
#include "Platform/Process.h"

#include <QDesktopServices>
#include <QUrl>

namespace Platform {
namespace {

constexpr int kStartCheckMilliseconds = 3000;

DesktopHandler& desktopHandler() {
    static DesktopHandler handler;
    return handler;
}

bool Serve(const DesktopRequest& request) {
    if (desktopHandler())
        return DesktopHandler(desktopHandler())(request);
    if (request.kind == DesktopRequest::OpenFolder)
        return QDesktopServices::openUrl(QUrl::fromLocalFile(Gui::FromCp932(request.path)));
    // A launcher that cannot start what it launches ends at once with a failure.
    return StartProcess(request.folder, request.path, {}, kStartCheckMilliseconds, request.failure);
}

} // namespace

DesktopHandler SetDesktopHandler(DesktopHandler handler) {
    DesktopHandler previous = std::move(desktopHandler());
    desktopHandler() = std::move(handler);
    return previous;
}

bool StartProgram(const std::string& program, const std::string& folder) {
    DesktopRequest request;
    request.kind = DesktopRequest::StartProgram;
    request.path = program;
    request.folder = folder;
    return Serve(request);
}

bool StartProgram(const std::string& program, const std::string& folder, std::string& failure) {
    DesktopRequest request;
    request.kind = DesktopRequest::StartProgram;
    request.path = program;
    request.folder = folder;
    failure.clear();
    request.failure = &failure;
    return Serve(request);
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
        return result;
    });
}

CDesktopRecorder::~CDesktopRecorder() {
    SetDesktopHandler(std::move(m_previous));
}

} // namespace Platform
