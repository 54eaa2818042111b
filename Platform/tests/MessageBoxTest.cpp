#include "Platform/MessageBox.h"

#include <gtest/gtest.h>

TEST(MessageBox, DefaultAnswerFollowsTheDefaultButton) {
    struct Case {
        UINT type;
        int answer;
    };
    const Case cases[] = {
        {MB_OK, IDOK},
        {MB_OK | MB_ICONERROR, IDOK},
        {MB_OKCANCEL, IDOK},
        {MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL},
        {MB_YESNO, IDYES},
        {MB_YESNO | MB_DEFBUTTON2 | MB_ICONQUESTION, IDNO},
        {MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
        {MB_RETRYCANCEL, IDRETRY},
        {MB_ABORTRETRYIGNORE | MB_DEFBUTTON3, IDIGNORE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Platform::DefaultMessageBoxAnswer(c.type), c.answer) << std::hex << c.type;
}

namespace {

Platform::MessageBoxRequest Request(const std::string& text, UINT type, const char* caption = nullptr) {
    Platform::MessageBoxRequest request;
    request.text = text;
    request.type = type;
    request.caption = caption ? caption : "";
    request.defaultCaption = caption == nullptr;
    return request;
}

} // namespace

TEST(MessageBox, HeadlessWritesOneLineToStandardErrorAndAnswersTheDefault) {
    testing::internal::CaptureStderr();
    const int answer = Platform::ShowMessage(Request("line one\r\nline two", MB_YESNO | MB_DEFBUTTON2, "Caption"));
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(answer, IDNO);
    // A caption names only the program: every headless box is a failure line.
    EXPECT_EQ(err, "Error: line one line two\n");
}

TEST(MessageBox, RecorderRecordsAndAnswersFromItsQueueThenRestores) {
    Platform::SetApplicationTitle("KuvoConfigurator");
    {
        Platform::CMessageBoxRecorder recorder;
        recorder.answers = {IDNO};
        EXPECT_EQ(Platform::ShowMessage(Request("first", MB_YESNO, "Own caption")), IDNO);
        EXPECT_EQ(Platform::ShowMessage("second", MB_OKCANCEL | MB_DEFBUTTON2), IDCANCEL);
        ASSERT_EQ(recorder.requests.size(), 2u);
        EXPECT_EQ(recorder.requests[0].text, "first");
        EXPECT_EQ(recorder.requests[0].caption, "Own caption");
        EXPECT_EQ(recorder.requests[0].type, MB_YESNO);
        EXPECT_FALSE(recorder.requests[0].defaultCaption);
        // A box given no caption carries the program's name.
        EXPECT_EQ(recorder.requests[1].caption, "KuvoConfigurator");
        EXPECT_TRUE(recorder.requests[1].defaultCaption);
    }
    testing::internal::CaptureStderr();
    Platform::ShowMessage(Request("after", MB_OK, ""));
    Platform::ShowMessage("untitled", MB_OK);
    Platform::ShowMessage("Error: File x\nMessage: y", MB_ICONERROR);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Error: after\nError: untitled\nError: File x Message: y\n");
    Platform::SetApplicationTitle("");
}

// Before the program has a title, a box without a caption says "Error".
TEST(MessageBox, ABoxBeforeTheTitleIsKnownIsCaptionedError) {
    Platform::SetApplicationTitle("");
    Platform::CMessageBoxRecorder recorder;
    Platform::ShowMessage("early", MB_ICONERROR);
    ASSERT_EQ(recorder.requests.size(), 1u);
    EXPECT_EQ(recorder.requests[0].caption, "Error");
}

// The forms of asking the user give the box the same request: the call with
// a text, a request of its own and the process's sink.
TEST(MessageBox, EveryFormOfAskingGivesTheSameRequest) {
    Platform::SetApplicationTitle("KuvoConfigurator");
    const UINT types[] = {MB_OK, MB_ICONERROR | MB_TOPMOST, MB_ICONWARNING | MB_YESNO,
                          MB_ICONINFORMATION | MB_YESNOCANCEL | MB_DEFBUTTON3};
    for (const UINT type : types) {
        Platform::CMessageBoxRecorder recorder;
        const std::string text = "Cannot read a.tvc\nline 2";
        EXPECT_EQ(Platform::ShowMessage(Request(text, type)), Platform::DefaultMessageBoxAnswer(type));
        EXPECT_EQ(Platform::ShowMessage(text, type), Platform::DefaultMessageBoxAnswer(type));
        EXPECT_EQ(Platform::ProcessMessageSink().Ask(text, type), Platform::DefaultMessageBoxAnswer(type));
        Platform::ProcessMessageSink().Report(text, type);
        ASSERT_EQ(recorder.requests.size(), 4u) << std::hex << type;
        for (const Platform::MessageBoxRequest& request : recorder.requests) {
            EXPECT_EQ(request.text, text);
            EXPECT_EQ(request.detail, "");
            EXPECT_EQ(request.caption, "KuvoConfigurator");
            EXPECT_EQ(request.owner, nullptr);
            EXPECT_EQ(request.type, type);
            EXPECT_TRUE(request.defaultCaption);
        }
    }
    Platform::SetApplicationTitle("");
}

// A sink handed to a reporter is the only thing that hears it: a recorder
// records and answers, and no box of the process opens.
TEST(MessageSink, ARecorderHearsItAllAndNoBoxOpens) {
    Platform::CMessageBoxRecorder boxes;
    Platform::CMessageRecorder sink;
    Platform::MessageSink& reporter = sink;
    EXPECT_TRUE(reporter.Attended());
    reporter.Report("Cannot use the file", "a.pem: no certificate", MB_ICONERROR | MB_TOPMOST);
    sink.answers = {IDNO};
    EXPECT_EQ(reporter.Ask("Turn it off?", MB_YESNO | MB_ICONQUESTION), IDNO);
    EXPECT_EQ(reporter.Ask("Again?", MB_YESNO | MB_DEFBUTTON2), IDNO)
        << "the default once the queue is empty";
    EXPECT_TRUE(boxes.requests.empty());
    ASSERT_EQ(sink.requests.size(), 3u);
    EXPECT_EQ(sink.requests[0].text, "Cannot use the file");
    EXPECT_EQ(sink.requests[0].detail, "a.pem: no certificate");
    EXPECT_EQ(sink.requests[0].type, MB_ICONERROR | MB_TOPMOST);
    EXPECT_TRUE(sink.requests[0].defaultCaption);
    EXPECT_EQ(sink.requests[1].type, MB_YESNO | MB_ICONQUESTION);
    sink.attended = false;
    EXPECT_FALSE(reporter.Attended());
}

// Without a window the process's sink is not attended, and what is reported
// to it still becomes the one failure line of the headless service.
TEST(MessageSink, TheProcessSinkWithoutAWindowPrintsTheLine) {
    EXPECT_FALSE(Platform::ProcessMessageSink().Attended());
    testing::internal::CaptureStderr();
    Platform::ProcessMessageSink().Report("Cannot open a.tvc", "no such file", MB_ICONERROR);
    Platform::ProcessMessageSink().Report("second\nline", MB_ICONWARNING);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Error: Cannot open a.tvc: no such file\nError: second line\n");
}
