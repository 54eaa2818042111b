/*
 * Sends the frame the window messages that plug-ins use to reach the host and checks where each
 * one ends up. A message goes through the frame's handler to the plug-in of the kind in wParam, or
 * to the output pane, and the plug-in's answer comes back as the result of the send. Two things
 * are checked besides that answer: the log the tiny plug-ins write, which shows who was asked, and
 * the handler's lists of kinds under way, which must be empty again after a request. Log counts
 * hold only from the last ClearLog.
 */
#include "Encoding/Babel.h"
#include "HostFixture.h"

using namespace HostTest;

namespace {

class Relay : public HostFixture {
protected:
    LRESULT Send(UINT message, WPARAM wParam, LPARAM lParam) {
        return SendMessage(frame->GetSafeHwnd(), message, wParam, lParam);
    }
    // The value starts at -1, whatever the caller had in it, so a query that no plug-in answers
    // can be told from one that wrote 0. The request lives on this stack frame, which is enough
    // because the send returns only after it is answered.
    LRESULT AskInt(int kind, const char* key, int& value) {
        value = -1;
        ZoltpParamRequest request{key, ZOLTP_VALUE_INT, 0, ZOLTP_MODE_QUERY, &value, nullptr};
        return Send(UM_GET_PLUGIN_VALUE, static_cast<WPARAM>(kind), reinterpret_cast<LPARAM>(&request));
    }
    // A kind left in either list would count as still under way, and later requests for it would
    // be refused.
    void ExpectListsEmpty() {
        EXPECT_TRUE(frame->Handler().ValueRequestKinds().empty());
        EXPECT_TRUE(frame->Handler().ControlRequestKinds().empty());
    }
};

TEST_F(Relay, AQueryReachesThePluginOfTheKindAsked) {
    Start();
    ASSERT_NE(CreateProject(), nullptr);
    // Kinds 1, 2 and 4 have a plug-in that writes its own kind number. For 3, 0 and 5 nobody
    // answers: the result is 0 and the -1 from AskInt stays.
    const struct {
        int kind;
        LRESULT answer;
        int value;
    } cases[] = {{1, 1, 1}, {2, 1, 2}, {4, 1, 4}, {3, 0, -1}, {0, 0, -1}, {5, 0, -1}};
    for (const auto& c : cases) {
        int value = 0;
        EXPECT_EQ(AskInt(c.kind, "CFG_TINY_KIND", value), c.answer) << c.kind;
        EXPECT_EQ(value, c.value) << c.kind;
        ExpectListsEmpty();
    }
    // Control requests: the CPU plug-in takes a named peripheral; the kernel takes none.
    ZoltpControlRequest control{"CFG_UART", ZOLTP_VALUE_INT, 0, ZOLTP_MODE_QUERY, nullptr, nullptr, "UART0"};
    EXPECT_EQ(Send(UM_PLUGIN_REQUEST, 2, reinterpret_cast<LPARAM>(&control)), 1);
    EXPECT_EQ(Send(UM_PLUGIN_REQUEST, 1, reinterpret_cast<LPARAM>(&control)), 0);
    EXPECT_EQ(CountLog("Control CFG_UART UART0"), 1);
    ExpectListsEmpty();
}

TEST_F(Relay, ReEntryIntoAKindUnderWayIsRefused) {
    // The CPU plug-in passes keys it does not know to the kernel, which passes them back.
    Start("relay=\"2\"", "relay=\"1\"");
    ASSERT_NE(CreateProject(), nullptr);
    folder.ClearLog();
    int value = 0;
    // The path is CPU (2), kernel (1), then 2 again while 2 is still under way. That third step is
    // refused, so 0 travels back through both plug-ins instead of the two calling each other
    // without end.
    EXPECT_EQ(AskInt(2, "CFG_UNKNOWN", value), 0);
    // Asked once each: the kernel's request back to the CPU kind was refused.
    EXPECT_EQ(CountLog("GetParam CFG_UNKNOWN"), 2);
    ExpectListsEmpty();
    // The kind is served normally afterwards, also through the relay.
    EXPECT_EQ(AskInt(2, "CFG_TINY_KIND", value), 1);
    EXPECT_EQ(value, 2);
    ExpectListsEmpty();
}

TEST_F(Relay, NestedRelayAnswersThroughTheOtherKind) {
    Start("", "relay=\"1\"", "", "<Param key=\"CFG_KERNEL_ONLY\" int=\"42\"/>");
    ASSERT_NE(CreateProject(), nullptr);
    int value = 0;
    // Kind 1 is free while kind 2 is under way, so the nested request is let through. The kernel's
    // 42 reaches the caller of the CPU plug-in.
    EXPECT_EQ(AskInt(2, "CFG_KERNEL_ONLY", value), 1);
    EXPECT_EQ(value, 42);
    ExpectListsEmpty();
}

TEST_F(Relay, KernelObjectsGoToTheKernelPluginOnlyWithItsAnswer) {
    Start();
    // Only the address is used, as an object pointer that is not null.
    int object = 0;
    // No kernel plug-in loaded: dropped and answered 1.
    EXPECT_EQ(Send(UM_ADD_KERNEL_OBJECT, 0, reinterpret_cast<LPARAM>(&object)), 1);
    ASSERT_NE(CreateProject(), nullptr);
    folder.ClearLog();
    const struct {
        UINT message;
        LPARAM object;
        LRESULT answer;
    } cases[] = {
        {UM_ADD_KERNEL_OBJECT, reinterpret_cast<LPARAM>(&object), 1},
        {UM_ADD_KERNEL_OBJECT, 0, 0}, // refused by the kernel: the refusal goes back
        {UM_REMOVE_KERNEL_OBJECT, reinterpret_cast<LPARAM>(&object), 0},
        {UM_UPDATE_KERNEL_OBJECT, reinterpret_cast<LPARAM>(&object), 0},
    };
    // In 0x00010003 the low word 3 is the object kind and the high word 1 the core number; the log
    // shows the 3 alone.
    for (const auto& c : cases)
        EXPECT_EQ(Send(c.message, 0x00010003, c.object), c.answer) << c.message;
    const auto lines = folder.LogLines();
    // All four sends are logged, the refused add with the null object included.
    EXPECT_EQ(CountLog("KernelObject "), 4);
    EXPECT_EQ(CountLog("KernelObject 32776 3"), 2); // REQ_ADD_KERNEL_OBJECT, kind without the core number
    // Only the kernel plug-in was asked.
    EXPECT_EQ(CountLog("HandleRequest 32776"), 2);
}

TEST_F(Relay, OutputLinesNeedAnOpenProject) {
    Start();
    const std::string text = babel::utf8_to_sjis_cp932("生成しました");
    // The length counts bytes, not characters: the six characters take 12 bytes in code page 932.
    ZoltpLogMessage line{ZOLTP_LOG_NORMAL, 0, static_cast<int>(text.size()), text.c_str()};
    EXPECT_EQ(Send(UM_OUTPUT_TEXT, 0, reinterpret_cast<LPARAM>(&line)), 0);
    ASSERT_NE(CreateProject(), nullptr);
    EXPECT_EQ(Send(UM_OUTPUT_TEXT, 0, reinterpret_cast<LPARAM>(&line)), 1);
    app->OutputLine("host line");
    // Exactly two lines: the one sent before the project was open was dropped, not kept for later.
    // The bytes stay in code page 932.
    EXPECT_EQ(frame->Pane().Lines(), (std::vector<std::string>{text, "host line"}));
    // Clearing answers 0 although it works, so the empty pane is what proves it.
    EXPECT_EQ(Send(UM_OUTPUT_CLEAR, 0, 0), 0);
    EXPECT_TRUE(frame->Pane().Lines().empty());
    EXPECT_EQ(Send(WM_APP + 7, 0, 0), 0);
    Projects().CloseProject();
    EXPECT_EQ(Send(UM_OUTPUT_TEXT, 0, reinterpret_cast<LPARAM>(&line)), 0);
}

TEST_F(Relay, CommitNotificationAndMemoryUsage) {
    // The CPU plug-in reports A again, with another size: the first one counts.
    folder.WriteStandardProfile("", "", "", "<Mem name=\"A\" size=\"10\"/><Mem name=\"B\" size=\"5\"/>");
    // Must come after the standard profile is written and before Start, so that this is the CPU
    // plug-in file that gets loaded. The log attribute keeps its requests in the folder's log,
    // which the count at the end needs.
    WriteFile(folder.Path("Standard/CPU/TinyCpu/TinyCpu.plugin"),
              PluginFileText(
                  "cfgCpuPlugin", TinyLibrary("TinyCpu"),
                  "  <KernelPlugin>$(KUVO_CFG)/Standard/Kernel/TinyKernel/TinyKernel.plugin</KernelPlugin>\n"
                  "  <ChipFile>$(KUVO_CFG)/Standard/CPU/TinyCpu/chips.xml</ChipFile>\n" +
                      TinyElement("log=\"" + folder.log + "\"",
                                  "<Mem name=\"A\" size=\"99\"/><Mem name=\"C\" size=\"1\"/>")));
    Start();
    ASSERT_NE(CreateProject(), nullptr);
    const auto items = Plugins().GetMemoryUsage();
    ASSERT_EQ(items->size(), 3u);
    EXPECT_EQ((*items)[0].name, "A");
    EXPECT_EQ((*items)[0].size, 10u);
    EXPECT_EQ((*items)[2].name, "C");
    // The total adds the listed items only: 10 + 5 + 1 = 16, without the 99 of the second A.
    EXPECT_EQ(babel::sjis_cp932_to_utf8(frame->Handler().MemoryUsageText()),
              "(RAM使用量) A :10, B :5, C :1, 合計 :16 byte");
    folder.ClearLog();
    // Three lines for both calls together: one code makes the host send the commit to the three
    // plug-ins, the other sends none. If both did, there would be six.
    frame->Handler().OnNotify(0);
    frame->Handler().OnNotify(1);
    EXPECT_EQ(CountLog("HandleRequest 33031"), 3); // REQ_COMMIT_PAGE, once to each
}

} // namespace
