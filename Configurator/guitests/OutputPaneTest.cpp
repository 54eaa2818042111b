/*
 * Drives the output pane and compares its log text after each step. Lines arrive by two routes
 * that must end in the same log: OutputLine, called on the app as the host does, and SendLine,
 * which sends the frame the message the plug-ins use. The pane lives only as long as a project is
 * open, so each test opens one before it expects text. SendLine returns 1 for a line that was
 * taken and 0 when there is no pane.
 */
#include "WindowFixture.h"

namespace {

class OutputPane : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        Start();
    }

    LRESULT SendLine(const std::string& text, int type = ZOLTP_LOG_NORMAL) {
        // The message only points at the caller's text. That works because SendMessage returns
        // after the line was handled; a posted message would outlive the buffer.
        ZoltpLogMessage message{type, 0, static_cast<int>(text.size()), text.c_str()};
        return ::SendMessage(frame->GetSafeHwnd(), UM_OUTPUT_TEXT, 0, reinterpret_cast<LPARAM>(&message));
    }
};

TEST_F(OutputPane, ExistsOnlyWhileAProjectIsOpen) {
    EXPECT_FALSE(frame->OutputWnd().HasWindow());
    EXPECT_EQ(SendLine("dropped"), 0);
    app->OpenProjectFrom(WriteProject("KuvoProject.tvc"));
    ASSERT_TRUE(frame->OutputWnd().HasWindow());
    EXPECT_EQ(frame->OutputWnd().GetDlgCtrlID(), int(ID_OUTPUT_PANE));
    EXPECT_EQ(frame->OutputWnd().GetWindowText(), Cp932("出力"));
    EXPECT_EQ(frame->OutputWnd().Tabs().GetItemCount(), 1);
    EXPECT_EQ(frame->OutputWnd().Tabs().GetItemText(0), Cp932("ソース生成"));
    EXPECT_EQ(Log(), "");
    EXPECT_EQ(SendLine("kept"), 1);
    CloseProjectDiscardingChanges();
    EXPECT_FALSE(frame->OutputWnd().HasWindow());
    EXPECT_EQ(SendLine("dropped"), 0);
    // Another project starts an empty log.
    app->OpenProjectFrom(work + "/KuvoProject.tvc");
    EXPECT_EQ(Log(), "");
}

TEST_F(OutputPane, TakesLinesFromTheHostAndThePlugins) {
    app->OpenProjectFrom(WriteProject("KuvoProject.tvc"));
    struct Case {
        std::vector<std::string> lines;
        std::string log;
    };
    // Lines are joined by \r\n, placed before a new line and not after it. For x, y, z the log is
    // "x", then "xy", and only then long enough for a break: "xy\r\nz".
    const Case cases[] = {
        {{"first"}, "first"},
        {{"first", "second", "third"}, "first\r\nsecond\r\nthird"},
        // A line end of the host's empty line is no second line.
        {{"start", "\n", "Generated"}, "start\r\n\r\nGenerated"},
        {{Cp932("開始"), "a\r\nb"}, Cp932("開始") + "\r\na\r\nb"},
        // A log of one character takes the next text directly.
        {{"x", "y", "z"}, "xy\r\nz"},
    };
    for (const Case& c : cases) {
        frame->ClearOutput();
        for (std::size_t i = 0; i < c.lines.size(); ++i) {
            // Even lines come from the host and odd ones from the plug-ins, so a case with several
            // lines mixes both routes.
            if (i % 2 == 0)
                app->OutputLine(c.lines[i]);
            else
                EXPECT_EQ(SendLine(c.lines[i]), 1);
        }
        EXPECT_EQ(Log(), c.log);
    }
}

TEST_F(OutputPane, IsClearedByThePluginsAndByItsPopupMenu) {
    app->OpenProjectFrom(WriteProject("KuvoProject.tvc"));
    SendLine("one");
    SendLine("two");
    EXPECT_EQ(::SendMessage(frame->GetSafeHwnd(), UM_OUTPUT_CLEAR, 0, 0), 0);
    EXPECT_EQ(Log(), "");

    SendLine("one");
    SendLine("two");
    COutputList& list = frame->OutputWnd().List();
    // Selects two characters of the log, to tell clearing the whole log from deleting a selection.
    // The menu choice must be queued before the right click that opens the menu.
    list.SetSel(0, 2);
    Platform::CPopupMenuRecorder popups;
    popups.choices.push_back(ID_EDIT_CLEAR);
    Platform::Test::RightClick(list.GetSafeHwnd());
    ASSERT_EQ(popups.shown.size(), 1u);
    ASSERT_EQ(popups.shown[0].size(), 2u);
    EXPECT_EQ(popups.shown[0][0].id, UINT(ID_EDIT_COPY));
    EXPECT_EQ(popups.shown[0][1].text, Cp932("クリア(&D)\tDel"));
    EXPECT_EQ(Log(), "") << "the whole log, not only the selection";
    // The context-menu key opens nothing; the log takes the focus.
    Platform::Test::ShowAndActivate(frame->GetSafeHwnd());
    list.SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(list.GetSafeHwnd()), MAKELPARAM(10, 10));
    EXPECT_EQ(popups.shown.size(), 1u);
    EXPECT_EQ(CWnd::GetFocus(), &list);
}

} // namespace
