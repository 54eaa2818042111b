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

TEST(MessageBox, HeadlessWritesOneLineToStandardErrorAndAnswersTheDefault) {
    testing::internal::CaptureStderr();
    const int answer = MessageBox(nullptr, "line one\r\nline two", "Caption", MB_YESNO | MB_DEFBUTTON2);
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
        EXPECT_EQ(AfxMessageBox("first", MB_YESNO), IDNO);
        EXPECT_EQ(MessageBox(nullptr, "second", nullptr, MB_OKCANCEL | MB_DEFBUTTON2), IDCANCEL);
        ASSERT_EQ(recorder.requests.size(), 2u);
        EXPECT_EQ(recorder.requests[0].text, "first");
        EXPECT_EQ(recorder.requests[0].caption, "KuvoConfigurator");
        EXPECT_EQ(recorder.requests[0].type, MB_YESNO);
        // A box given no caption carries the program's name.
        EXPECT_EQ(recorder.requests[1].caption, "KuvoConfigurator");
        EXPECT_TRUE(recorder.requests[1].defaultCaption);
        EXPECT_FALSE(recorder.requests[0].defaultCaption);
    }
    testing::internal::CaptureStderr();
    MessageBox(nullptr, "after", "", MB_OK);
    MessageBox(nullptr, "untitled", nullptr, MB_OK);
    AfxMessageBox("Error: File x\nMessage: y", MB_OK);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Error: after\nError: untitled\nError: File x Message: y\n");
    Platform::SetApplicationTitle("");
}

// Every helper ends in the one entry: the recorder, standing behind it, sees
// each request once and as the window box would be given it.
TEST(MessageBox, EveryHelperGoesThroughTheOneEntry) {
    Platform::SetApplicationTitle("KuvoConfigurator");
    {
        Platform::CMessageBoxRecorder recorder;
        Platform::ShowError("broken");
        Platform::ShowError(""); // nothing to say: no box
        MessageBox(nullptr, "plain", nullptr, MB_ICONERROR);
        Platform::MessageBoxRequest request;
        request.text = "asked";
        request.type = MB_YESNO;
        request.defaultCaption = true;
        recorder.answers = {IDNO};
        EXPECT_EQ(Platform::ShowMessage(request), IDNO);
        ASSERT_EQ(recorder.requests.size(), 3u);
        const Platform::MessageBoxRequest& error = recorder.requests[0];
        EXPECT_EQ(error.text, "broken");
        EXPECT_EQ(error.owner, nullptr);
        EXPECT_EQ(error.type, MB_OK | MB_ICONERROR);
        EXPECT_EQ(error.caption, "KuvoConfigurator");
        EXPECT_TRUE(error.defaultCaption);
        // The error helper asks for exactly the box a reader's caller used to.
        EXPECT_EQ(recorder.requests[1].type, error.type);
        EXPECT_EQ(recorder.requests[1].caption, error.caption);
        EXPECT_EQ(recorder.requests[2].caption, "KuvoConfigurator");
    }
    Platform::SetApplicationTitle("");
    testing::internal::CaptureStderr();
    Platform::ShowError("XMLException Error at file \"a.xml\", line 2\n  Message: expected <");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Error: XMLException Error at file \"a.xml\", line 2   Message: expected <\n");
}

// The forms of asking the user give the box the same request: what the
// Win32-shaped call asked for, the new call and the process's sink ask for.
TEST(MessageBox, EveryFormOfAskingGivesTheSameRequest) {
    Platform::SetApplicationTitle("KuvoConfigurator");
    const UINT types[] = {MB_OK, MB_ICONERROR | MB_TOPMOST, MB_ICONWARNING | MB_YESNO,
                          MB_ICONINFORMATION | MB_YESNOCANCEL | MB_DEFBUTTON3};
    for (const UINT type : types) {
        Platform::CMessageBoxRecorder recorder;
        const std::string text = "Cannot read a.tvc\nline 2";
        MessageBox(nullptr, text.c_str(), nullptr, type);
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
