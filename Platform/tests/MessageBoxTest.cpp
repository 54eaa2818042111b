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
