#pragma once

#include "Platform/PlatformApi.h"
#include "Platform/Types.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

// Buttons, icons and answers keep their Win32 values.
constexpr UINT MB_OK = 0x0000;
constexpr UINT MB_OKCANCEL = 0x0001;
constexpr UINT MB_ABORTRETRYIGNORE = 0x0002;
constexpr UINT MB_YESNOCANCEL = 0x0003;
constexpr UINT MB_YESNO = 0x0004;
constexpr UINT MB_RETRYCANCEL = 0x0005;
constexpr UINT MB_TYPEMASK = 0x000F;
constexpr UINT MB_ICONERROR = 0x0010;
constexpr UINT MB_ICONSTOP = MB_ICONERROR;
constexpr UINT MB_ICONHAND = MB_ICONERROR;
constexpr UINT MB_ICONQUESTION = 0x0020;
constexpr UINT MB_ICONWARNING = 0x0030;
constexpr UINT MB_ICONEXCLAMATION = MB_ICONWARNING;
constexpr UINT MB_ICONINFORMATION = 0x0040;
constexpr UINT MB_ICONASTERISK = MB_ICONINFORMATION;
constexpr UINT MB_ICONMASK = 0x00F0;
constexpr UINT MB_DEFBUTTON1 = 0x0000;
constexpr UINT MB_DEFBUTTON2 = 0x0100;
constexpr UINT MB_DEFBUTTON3 = 0x0200;
constexpr UINT MB_DEFMASK = 0x0F00;
// Above every other window: a modal box of the toolkit is so already.
constexpr UINT MB_TOPMOST = 0x00040000;

constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDABORT = 3;
constexpr int IDRETRY = 4;
constexpr int IDIGNORE = 5;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

namespace Platform {

// One message box as asked for: texts in code page 932.
struct MessageBoxRequest {
    HWND owner = nullptr;
    std::string text;
    // Below the text, smaller: why it happened, which file (may be empty).
    std::string detail;
    std::string caption;
    UINT type = MB_OK;
    // The caller gave no caption: the box carries the program's name.
    bool defaultCaption = false;
};

using MessageBoxHandler = std::function<int(const MessageBoxRequest&)>;

// Installs the service that answers message boxes and returns the previous
// one. The initial service is the headless one.
PLATFORM_API MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler);

// The answer of the default button of a box of this type.
PLATFORM_API int DefaultMessageBoxAnswer(UINT type);

// Headless service: the text as one UTF-8 failure line on standard error
// ("Error: <text>", ConsoleWriteFailureLine: a box without a window is
// always a report of something that went wrong, and a caption names only the
// program); answers the default button and never waits.
PLATFORM_API int HeadlessMessageBox(const MessageBoxRequest& request);

// The one way a message reaches the user. Every box, whoever asks for it
// (a page or dialog, a plug-in's string-table box, a reader's error
// shown by its caller), ends here: a request without a caption takes the
// program's name, and the installed service decides the rest (a window box
// with its owner and buttons in the UI language, or one "Error: " line on
// standard error when there is no window). Returns the answer.
PLATFORM_API int ShowMessage(MessageBoxRequest request);

// Caption of boxes that give none (the application's title, code page 932).
PLATFORM_API void SetApplicationTitle(const std::string& title);
PLATFORM_API const std::string& ApplicationTitle();

// The box of text with the buttons and icon of type, captioned with the
// program's name, through ShowMessage; the answer. The one call of code that
// asks the user itself (a page, a dialog, the host's commands); owner is the
// window the box belongs to, none for the active one.
PLATFORM_API int ShowMessage(const std::string& text, UINT type, HWND owner = nullptr);

// Where code that has something to tell the user puts it. Readers, documents
// and checks are handed one and never open a box themselves: the plug-in or
// host that calls them gives the process's sink (a window box, or one
// "Error: " line without a window), a test gives a recorder.
class PLATFORM_API MessageSink {
public:
    MessageSink() = default;
    MessageSink(const MessageSink&) = delete;
    MessageSink& operator=(const MessageSink&) = delete;
    virtual ~MessageSink();

    // One message as a box shows it; the answer.
    virtual int Show(const MessageBoxRequest& request) = 0;
    // Whether a person at a window sees the messages as they come. A run
    // without windows is read from its output lines: what a reporter says
    // there anyway, or what only matters at a window, it does not report.
    virtual bool Attended() const = 0;

    // Something to be acknowledged (type gives the icon): no owner, the
    // program's name as caption, detail below the text (may be empty).
    void Report(const std::string& text, const std::string& detail, UINT type);
    void Report(const std::string& text, UINT type) { Report(text, std::string(), type); }
    // A question with the buttons of type; the answer (IDYES, IDNO ...).
    int Ask(const std::string& text, UINT type);
};

// The process's sink: every message through ShowMessage, so the installed
// service shows it; attended in window mode.
PLATFORM_API MessageSink& ProcessMessageSink();

// The sink's test form: records every message and answers from a queue of
// scripted answers, then with the default button. Shows nothing.
class PLATFORM_API CMessageRecorder : public MessageSink {
public:
    int Show(const MessageBoxRequest& request) override;
    bool Attended() const override { return attended; }

    std::vector<MessageBoxRequest> requests;
    std::deque<int> answers;
    // A recorder standing for a run without windows says so.
    bool attended = true;
};

// For tests: while it lives, the recorder is the process's box service, so
// it records every box shown by anyone (as the window box would be given it).
class PLATFORM_API CMessageBoxRecorder : public CMessageRecorder {
public:
    CMessageBoxRecorder();
    ~CMessageBoxRecorder() override;

private:
    MessageBoxHandler m_previous;
};

} // namespace Platform
