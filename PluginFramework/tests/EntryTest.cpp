// The library's entry behaviour, in process: object lifetime and the table's defaults.

#include "FakePlugin.h"
#include "PluginFramework/testsupport/StartedPlugin.h"

#include "Platform/Window.h"

#include <gtest/gtest.h>

namespace {

// The fake counts its constructions, destructions and starts in static members, which outlive a
// single test. The fixture therefore zeroes them before each test and removes the object
// afterwards.
class EntryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The previous TearDown has already run, so its deletion can't leak into this test's
        // counts.
        CFakePlugin::constructed = CFakePlugin::destroyed = CFakePlugin::starts = 0;
        CFakePlugin::startResult = 0;
    }
    void TearDown() override { ZoltpEntry::Finish(); }

    // A member, so it outlives the started object: TearDown runs before the fixture is destroyed.
    const ZoltpHostInfo host{nullptr, ZOLTP_LANG_JAPANESE, "/root", "/root/cfg"};
};

} // namespace

TEST_F(EntryTest, GetApiRefillsTheSameTable) {
    CZoltpPluginFunctions* table = ZoltpEntry::GetApi();
    const CZoltpPluginFunctions before = *table;
    // Damages one entry of the shared table, to show that the next GetApi call fills it in again
    // at the same address.
    table->Validate = nullptr;
    EXPECT_EQ(ZoltpEntry::GetApi(), table);
    EXPECT_EQ(table->Validate, before.Validate);
    // Views the table as an array of pointers, so an entry left unset is reported by index. This
    // relies on the table holding nothing but function pointers.
    const void* const* entries = reinterpret_cast<const void* const*>(table);
    for (int i = 0; i < ZOLTP_PLUGIN_FUNCTION_COUNT; ++i)
        EXPECT_NE(entries[i], nullptr) << "entry " << i;
}

TEST_F(EntryTest, NoObjectBeforeStartAndAfterFinish) {
    EXPECT_EQ(testsupport::StartedPluginApp(), nullptr);
    ASSERT_NE(StartFake(&host), nullptr);
    ASSERT_NE(testsupport::StartedPluginApp(), nullptr);
    EXPECT_EQ(testsupport::StartedPluginApp()->GetConfigFolder(), "/root/cfg");
    ZoltpEntry::Finish();
    EXPECT_EQ(testsupport::StartedPluginApp(), nullptr);
    // The table stays callable without an object and gives its default, 0, where the fake gives
    // 110.
    EXPECT_EQ(ZoltpEntry::GetApi()->GetApiLevel(), 0);
}

// Two starts give one construction but two start calls, so the object must cope with being started
// again.
TEST_F(EntryTest, SecondStartReusesTheObjectAndStartsItAgain) {
    CFakePlugin* first = StartFake(&host);
    CFakePlugin* second = StartFake(&host);
    EXPECT_EQ(first, second);
    EXPECT_EQ(CFakePlugin::constructed, 1);
    EXPECT_EQ(CFakePlugin::starts, 2);
}

TEST_F(EntryTest, FinishTwiceDeletesOnceAndAStartAfterFinishMakesANewObject) {
    StartFake(&host);
    ZoltpEntry::Finish();
    // With no object left, this call must do nothing; a second deletion would raise the count to
    // 2.
    ZoltpEntry::Finish();
    EXPECT_EQ(CFakePlugin::destroyed, 1);
    ASSERT_NE(StartFake(&host), nullptr);
    EXPECT_EQ(CFakePlugin::constructed, 2);
    // 110 comes from the new object, so the table reaches the current object and not the deleted
    // one.
    EXPECT_EQ(ZoltpEntry::GetApi()->GetApiLevel(), 110);
    ZoltpEntry::Finish();
    EXPECT_EQ(CFakePlugin::destroyed, 2);
}

TEST_F(EntryTest, StartAnswersWhatTheObjectAnswersAndMinusOneWithoutAnObject) {
    CFakePlugin::startResult = 7;
    const ZoltpChipInfo chip{"", "", "", {0, 0, 0, 0}};
    EXPECT_EQ(ZoltpEntry::Start(&ZoltpEntry::Create<CFakePlugin>, &host, &chip, nullptr), 7);
    // Needed before the next start: an existing object would be reused and the null factory never
    // asked.
    ZoltpEntry::Finish();
    // The return type is spelled out because a bare nullptr would deduce std::nullptr_t, and the
    // lambda could not convert to the factory's pointer type.
    EXPECT_EQ(ZoltpEntry::Start([]() -> CZoltpPluginBase* { return nullptr; }, &host, &chip, nullptr), -1);
    EXPECT_EQ(ZoltpEntry::Instance(), nullptr);
}

TEST_F(EntryTest, NoExceptionLeavesTheTable) {
    CFakePlugin* plugin = StartFake(&host);
    CZoltpPluginFunctions* table = ZoltpEntry::GetApi();
    EXPECT_EQ(table->HandleRequest(REQ_GET_PAGE_COUNT, 0, 0), 0);
    // Makes the fake throw inside Validate; the table has to turn that into false.
    plugin->Document()->throwOnValidate = true;
    EXPECT_FALSE(table->Validate());
    EXPECT_EQ(table->GetApiLevel(), 110) << "the object is still there";
}

TEST_F(EntryTest, SaveProjectWithoutAnObjectIsAFailedSave) {
    // Nothing has been started here, so the answer is the table's own default, which must not look
    // like a successful save.
    EXPECT_FALSE(ZoltpEntry::GetApi()->SaveProject("KuvoProject.tvc"));
}

TEST_F(EntryTest, KindOfEachKindClass) {
    CFakePlugin* plugin = StartFake(&host);
    EXPECT_EQ(ZoltpPluginKindOf(plugin), ZOLTP_KIND_MIDDLE);
    EXPECT_EQ(plugin->ToKernelPlugin(), nullptr);
    EXPECT_EQ(plugin->ToDevicePlugin(), nullptr);
    EXPECT_EQ(plugin->ToIOPlugin(), nullptr);
    EXPECT_EQ(plugin->ToIDEPlugin(), nullptr);
    // Only the conversion for the plug-in's own kind returns the object; the other four give null.
    // A null plug-in has kind 0.
    EXPECT_EQ(plugin->ToMiddlePlugin(), plugin);
    EXPECT_EQ(ZoltpPluginKindOf(nullptr), 0);
}

TEST_F(EntryTest, LogOutputSendsToTheHostFrameAndStandardOutput) {
    // Declared before the window because its handler holds a reference to it.
    std::vector<std::string> lines;
    Platform::CMessageWindow frame([&](UINT message, WPARAM wParam, LPARAM lParam) {
        EXPECT_EQ(message, UM_OUTPUT_TEXT);
        EXPECT_EQ(wParam, 0u);
        // Copies the text while the message is being handled, so nothing depends on the sender's
        // buffer later.
        lines.push_back(reinterpret_cast<const ZoltpLogMessage*>(lParam)->text);
        return LRESULT(1);
    });
    const ZoltpHostInfo withFrame{frame.GetSafeHwnd(), ZOLTP_LANG_JAPANESE, "", ""};
    StartFake(&withFrame);
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(ZoltpEntry::GetApi()->GenerateSource("out", "gcc"), 0);
    // The newline belongs to standard output only; the frame gets the bare text.
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "generated\n");
    EXPECT_EQ(lines, std::vector<std::string>{"generated"});
}

TEST_F(EntryTest, TheConsoleLogWritesTheLineWithoutAPlugin) {
    ::testing::internal::CaptureStdout();
    LogLine(&WriteConsoleLog, "alone");
    // A null message must write nothing, so the captured output holds just the first line.
    WriteConsoleLog(nullptr);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "alone\n");
}

// What went wrong leaves the progress lines on standard output: a file's
// result line stays there, its reason goes to standard error as a failure line.
TEST_F(EntryTest, ErrorLinesGoToStandardErrorAsFailureLines) {
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    // A failure splits in two: the ":failed" result stays on standard output, and the reason goes
    // to standard error behind "Error: ".
    LogFileResult(&WriteConsoleLog, "/o/kernel_cfg.c", false, "ok", "failed",
                  "Cannot replace file \"/o/kernel_cfg.c\": Is a directory");
    // A success with an empty reason adds nothing to standard error.
    LogFileResult(&WriteConsoleLog, "/o/kernel_id.h", true, "ok", "failed", "");
    // The error level alone sends a plain line to standard error with the same prefix.
    LogLine(&WriteConsoleLog, "[Kernel] Task ID_A: CFG_TASK = \"\": empty", ZOLTP_LOG_ERROR);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "Error: Cannot replace file \"/o/kernel_cfg.c\": Is a directory\n"
              "Error: [Kernel] Task ID_A: CFG_TASK = \"\": empty\n");
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "/o/kernel_cfg.c :failed\n/o/kernel_id.h :ok\n");
}
