#pragma once

// The desktop around the program: starting another program without waiting
// for it, and opening a folder in the desktop's file manager. Tests replace
// the service by a recorder, so that nothing is started.

#include "Platform/PlatformApi.h"
#include "Platform/Types.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace Platform {

// Why a started program did not do its job (code page 932).
using StartFailure = std::function<void(const std::string& why)>;

struct DesktopRequest {
    enum Kind { StartProgram, OpenFolder };
    Kind kind = StartProgram;
    std::string path;   // the program or the folder, code page 932
    std::string folder; // the program's working folder
    StartFailure onFailure;
};

// True when the program was started or the folder handed to the file manager.
using DesktopHandler = std::function<bool(const DesktopRequest&)>;
PLATFORM_API DesktopHandler SetDesktopHandler(DesktopHandler handler);

// How long a started program has to end with its answer.
constexpr int kStartWatchSeconds = 15;

// A program with no arguments, in the folder: a launcher that ends with 0
// once it has done its job. The window goes on meanwhile; onFailure is
// called on the UI thread with why (the system's reason, the status and what
// it wrote on standard error, or that it gave no answer) when it cannot be
// started, ends with another status, or is still running after
// kStartWatchSeconds.
PLATFORM_API void StartProgram(const std::string& program, const std::string& folder, StartFailure onFailure);
PLATFORM_API bool OpenFolder(const std::string& folder);

// Records every request and answers from a queue of results, then true; a
// program answered false fails at once, with no reason.
class PLATFORM_API CDesktopRecorder {
public:
    CDesktopRecorder();
    ~CDesktopRecorder();
    CDesktopRecorder(const CDesktopRecorder&) = delete;
    CDesktopRecorder& operator=(const CDesktopRecorder&) = delete;
    std::vector<DesktopRequest> requests;
    std::deque<bool> results;

private:
    DesktopHandler m_previous;
};

} // namespace Platform
