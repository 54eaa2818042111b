/*
 * Carries a message from the code that raises it to one replaceable handler and brings back the
 * chosen button. Callers use ShowMessage directly or go through a MessageSink, whose Report and
 * Ask build a request and pass it to Show; the process's sink forwards that to ShowMessage.
 * ShowMessage fills in a default caption and calls the installed handler, at first the headless
 * one. The recorders stand in at either level, as a sink or as the handler itself.
 */
#include "Platform/MessageBox.h"

#include "Platform/Console.h"
#include "Platform/WindowSystemHooks.h"

namespace Platform {
namespace {

MessageBoxHandler& currentHandler() {
    static MessageBoxHandler handler = HeadlessMessageBox;
    return handler;
}

std::string& applicationTitle() {
    static std::string title;
    return title;
}

} // namespace

MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler) {
    MessageBoxHandler previous = std::move(currentHandler());
    // An empty handler is replaced by the headless one, so the stored function can be called
    // without a check.
    currentHandler() = handler ? std::move(handler) : MessageBoxHandler(HeadlessMessageBox);
    return previous;
}

int DefaultMessageBoxAnswer(UINT type) {
    // The row is the MB_ type value itself, so the order must follow those constants. Shorter
    // boxes repeat their last button to fill three columns.
    static const int buttons[][3] = {
        {IDOK, IDOK, IDOK},            // MB_OK
        {IDOK, IDCANCEL, IDCANCEL},    // MB_OKCANCEL
        {IDABORT, IDRETRY, IDIGNORE},  // MB_ABORTRETRYIGNORE
        {IDYES, IDNO, IDCANCEL},       // MB_YESNOCANCEL
        {IDYES, IDNO, IDNO},           // MB_YESNO
        {IDRETRY, IDCANCEL, IDCANCEL}, // MB_RETRYCANCEL
    };
    const UINT kind = type & MB_TYPEMASK;
    // MB_YESNO | MB_DEFBUTTON2 gives kind 4 and def 0x0100 >> 8 = 1, hence IDNO.
    const UINT def = (type & MB_DEFMASK) >> 8;
    if (kind >= sizeof(buttons) / sizeof(buttons[0]) || def > 2)
        return IDOK;
    return buttons[kind][def];
}

int HeadlessMessageBox(const MessageBoxRequest& request) {
    std::string line;
    const std::string text = request.detail.empty() ? request.text : request.text + ": " + request.detail;
    // Keeps the report on one line: "a\r\nb" becomes "a b". Comparing single bytes is sound in
    // code page 932, whose trail bytes start at 0x40.
    for (char c : text) {
        if (c == '\r')
            continue;
        line += c == '\n' ? ' ' : c;
    }
    ConsoleWriteFailureLine(line);
    return DefaultMessageBoxAnswer(request.type);
}

void SetApplicationTitle(const std::string& title) {
    applicationTitle() = title;
}

const std::string& ApplicationTitle() {
    return applicationTitle();
}

namespace {

// A box of the program's name (the caption is filled when it is shown).
MessageBoxRequest CaptionedRequest(const std::string& text, UINT type, const std::string& detail = {},
                                   HWND owner = nullptr) {
    MessageBoxRequest request;
    request.owner = owner;
    request.text = text;
    request.detail = detail;
    request.type = type;
    request.defaultCaption = true;
    return request;
}

} // namespace

int ShowMessage(MessageBoxRequest request) {
    // The title is read at this point, so one set after the request was built still counts.
    if (request.defaultCaption)
        request.caption = ApplicationTitle().empty() ? "Error" : ApplicationTitle();
    // Copy the handler: a handler may replace itself while it runs.
    MessageBoxHandler handler = currentHandler();
    return handler(request);
}

int ShowMessage(const std::string& text, UINT type, HWND owner) {
    return ShowMessage(CaptionedRequest(text, type, {}, owner));
}

MessageSink::~MessageSink() = default;

void MessageSink::Report(const std::string& text, const std::string& detail, UINT type) {
    Show(CaptionedRequest(text, type, detail));
}

int MessageSink::Ask(const std::string& text, UINT type) {
    return Show(CaptionedRequest(text, type));
}

namespace {

class CProcessMessageSink : public MessageSink {
public:
    int Show(const MessageBoxRequest& request) override { return ShowMessage(request); }
    bool Attended() const override { return IsWindowMode(); }
};

} // namespace

MessageSink& ProcessMessageSink() {
    static CProcessMessageSink sink;
    return sink;
}

int CMessageRecorder::Show(const MessageBoxRequest& request) {
    // Recorded before answering, so requests the script has no answer for are kept too. Scripted
    // answers are used up in order and not checked against the box's buttons.
    requests.push_back(request);
    if (answers.empty())
        return DefaultMessageBoxAnswer(request.type);
    const int answer = answers.front();
    answers.pop_front();
    return answer;
}

CMessageBoxRecorder::CMessageBoxRecorder() {
    // The handler holds this object's address until the destructor puts the previous one back, so
    // nested recorders must end in reverse order of creation.
    m_previous = SetMessageBoxHandler([this](const MessageBoxRequest& request) { return Show(request); });
}

CMessageBoxRecorder::~CMessageBoxRecorder() {
    SetMessageBoxHandler(std::move(m_previous));
}

} // namespace Platform
