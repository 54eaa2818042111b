/*
 * Notes and recorders meet in one process-wide handler and one shared nesting count. The outermost
 * note sends Begin and End; a note made inside it drops its caption and adds only Text and Pulse
 * events to the same run. With no handler installed, events go nowhere.
 */
#include "Platform/Progress.h"

namespace Platform {

namespace {

ProgressHandler& progressHandler() {
    static ProgressHandler handler;
    return handler;
}

struct ProgressState {
    int depth = 0;
    std::string text;
};

ProgressState& state() {
    static ProgressState s;
    return s;
}

void Send(ProgressEvent::Kind kind, const std::string& text) {
    // A copy: the handler may replace itself.
    const ProgressHandler handler = progressHandler();
    if (handler)
        handler(ProgressEvent{kind, text});
}

constexpr std::chrono::milliseconds kPulseInterval(100);

} // namespace

ProgressHandler SetProgressHandler(ProgressHandler handler) {
    ProgressHandler previous = std::move(progressHandler());
    progressHandler() = std::move(handler);
    return previous;
}

CProgressNote::CProgressNote(const std::string& caption) : m_lastPulse(std::chrono::steady_clock::now()) {
    if (state().depth++ == 0) {
        state().text.clear();
        Send(ProgressEvent::Begin, caption);
    }
}

CProgressNote::~CProgressNote() {
    if (--state().depth == 0) {
        state().text.clear();
        Send(ProgressEvent::End, std::string());
    }
}

void CProgressNote::SetText(const std::string& text) {
    // The text compared is shared by nested notes: one an inner note has just shown, or an empty
    // one right after Begin, sends nothing.
    if (text == state().text)
        return;
    state().text = text;
    m_lastPulse = std::chrono::steady_clock::now();
    Send(ProgressEvent::Text, text);
}

void CProgressNote::Pulse() {
    const auto now = std::chrono::steady_clock::now();
    if (now - m_lastPulse < kPulseInterval)
        return;
    m_lastPulse = now;
    Send(ProgressEvent::Pulse, std::string());
}

CProgressRecorder::CProgressRecorder() {
    // The handler captures this, so nested recorders must end in reverse order of their making.
    m_previous = SetProgressHandler([this](const ProgressEvent& event) { events.push_back(event); });
}

CProgressRecorder::~CProgressRecorder() {
    SetProgressHandler(std::move(m_previous));
}

} // namespace Platform
