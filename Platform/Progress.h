#pragma once

// What a long step is doing, told to the user while it runs (opening a large
// project): with a window, a small window over the main one with a busy bar
// and the text, and the busy cursor; headless, nothing at all.

#include "Platform/PlatformApi.h"

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace Platform {

struct ProgressEvent {
    enum Kind { Begin, Text, Pulse, End };
    Kind kind = Begin;
    std::string text; // code page 932; Begin: the window's caption, Text: what is being done
};

using ProgressHandler = std::function<void(const ProgressEvent&)>;

// Installs the service that shows progress and returns the previous one. The
// initial service shows nothing; the window system installs its window.
PLATFORM_API ProgressHandler SetProgressHandler(ProgressHandler handler);

// One long step, from construction to destruction. A note made while
// another lives adds its texts to the outer one's window.
class PLATFORM_API CProgressNote {
public:
    explicit CProgressNote(const std::string& caption);
    ~CProgressNote();
    CProgressNote(const CProgressNote&) = delete;
    CProgressNote& operator=(const CProgressNote&) = delete;

    // What is being done now: shown at once when it changed.
    void SetText(const std::string& text);
    // Within a part that takes long: keeps the window alive, passed on at
    // most ten times a second, so that calling it often costs nothing.
    void Pulse();

private:
    std::chrono::steady_clock::time_point m_lastPulse;
};

// For tests: records every event while it lives.
class PLATFORM_API CProgressRecorder {
public:
    CProgressRecorder();
    ~CProgressRecorder();
    CProgressRecorder(const CProgressRecorder&) = delete;
    CProgressRecorder& operator=(const CProgressRecorder&) = delete;

    std::vector<ProgressEvent> events;

private:
    ProgressHandler m_previous;
};

} // namespace Platform
