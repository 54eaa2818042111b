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

struct DesktopRequest {
    enum Kind { StartProgram, OpenFolder };
    Kind kind = StartProgram;
    std::string path;   // the program or the folder, code page 932
    std::string folder; // the program's working folder
    // Asked for by the caller: why a start failed (code page 932).
    std::string* failure = nullptr;
};

// True when the program was started or the folder handed to the file manager.
using DesktopHandler = std::function<bool(const DesktopRequest&)>;
PLATFORM_API DesktopHandler SetDesktopHandler(DesktopHandler handler);

// A program with no arguments, in the folder; false when it cannot be
// started or ends within a few seconds with a failure status.
PLATFORM_API bool StartProgram(const std::string& program, const std::string& folder);
// The same, and why it failed (the system's reason, or the status and what
// the program wrote on standard error).
PLATFORM_API bool StartProgram(const std::string& program, const std::string& folder, std::string& failure);
PLATFORM_API bool OpenFolder(const std::string& folder);

// Records every request and answers from a queue of results, then true.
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
