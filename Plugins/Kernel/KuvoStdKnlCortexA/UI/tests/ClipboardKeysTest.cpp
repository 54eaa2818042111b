// Select all, copy and paste with Ctrl+A, Ctrl+C and Ctrl+V in the object
// lists, pressed as a person presses them.

#include "ListPageFixture.h"

#include "Plugins/Kernel/KuvoStdKnlCortexA/UI/KernelStdClipboard.h"
#include "Plugins/Kernel/KuvoStdKnlCortexA/tests/KernelObjectForms.h"

#include <cerrno>

using namespace Kernel;
using namespace Kernel::Standard;

namespace {

// Runs the list pages against a recorded clipboard: a test fills or reads clipboard.content, shows
// a view, presses keys and compares the result with Configs(). content is what the clipboard holds
// now, while an empty history shows that no copy was made.
class ClipboardKeys : public ListPageTest {
protected:
    void SetUp() override {
        // The base class goes first because Configs() is used right after it. The tasks it left
        // are dropped, so row r holds ID_TASK(r+1) with priority r+1; row 2, for example, is
        // ID_TASK3 with priority 3.
        ListPageTest::SetUp();
        // Five tasks of priorities 1 to 5.
        Configs().tasks.clear();
        for (uint32_t i = 1; i <= 5; ++i) {
            CZoltTask task;
            task.set_tskid("ID_TASK" + std::to_string(i));
            task.set_itskpri(i);
            Configs().tasks.push_back(task);
        }
    }

    // Control is held unless the caller passes false, which gives the plain key for the cases
    // where nothing may happen.
    void Press(CKernelStdListView& view, UINT key, bool control = true) {
        Platform::Test::PressKey(view.List().GetSafeHwnd(), key, false, control);
    }

    // Registering a name a second time returns the same number, so this yields the format the view
    // itself registered for that kind.
    static UINT Format(int kind) { return RegisterClipboardFormat(KernelStdClipFormatName(kind).c_str()); }

    Platform::CClipboardRecorder clipboard;
};

TEST_F(ClipboardKeys, CtrlCCopiesTheSelectedRowsInRowOrder) {
    CKernelStdTaskView& view = Show<CKernelStdTaskView>(1);
    // Selected out of order: the block follows the rows.
    for (int row : {4, 0, 2})
        view.List().SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
    Press(view, 'C');
    ASSERT_EQ(clipboard.content.size(), 1u);
    EXPECT_EQ(clipboard.content[0].format, Format(kKindTask));
    const std::string& block = clipboard.content[0].data;
    // A 4-byte count followed by three records of 1080 bytes: 4 + 3 * 1080 = 3244.
    ASSERT_EQ(block.size(), 3244u);
    // The count is stored low byte first. The explicit length 4 is needed because the literal
    // contains zero bytes and would otherwise end after the first one.
    EXPECT_EQ(block.substr(0, 4), std::string("\x03\x00\x00\x00", 4));
    const uint32_t priorities[] = {1, 3, 5};
    // The priority lies 1028 bytes into its record, so the reads are at 1032, 2112 and 3192. Rows
    // 0, 2 and 4 give 1, 3 and 5, although row 4 was selected first.
    for (size_t k = 0; k < 3; ++k)
        EXPECT_EQ(NumberAt(block, 4 + 1080 * k + 1028), priorities[k]) << k;
    ASSERT_EQ(boxes.requests.size(), 1u);
    EXPECT_EQ(boxes.requests[0].text, Cp932("タスク情報を3件コピーしました。"));
    EXPECT_EQ(boxes.requests[0].type, MB_OK | MB_ICONINFORMATION);
}

TEST_F(ClipboardKeys, CtrlCWithoutASelectionLeavesTheClipboardAlone) {
    clipboard.content = {{CF_TEXT, "kept"}};
    CKernelStdTaskView& view = Show<CKernelStdTaskView>(1);
    Press(view, 'C');
    EXPECT_TRUE(clipboard.history.empty());
    EXPECT_EQ(clipboard.content[0].data, "kept");
    EXPECT_TRUE(boxes.requests.empty());
}

TEST_F(ClipboardKeys, CtrlASelectsEveryRowAndOtherKeysDoNothing) {
    CKernelStdTaskView& view = Show<CKernelStdTaskView>(1);
    // One selected row makes a stray select-all, copy or paste visible in the checks that follow.
    Platform::Test::ClickListItem(view.List().GetSafeHwnd(), 1);
    Press(view, 'A', false);
    Press(view, 'X');
    Press(view, 'V', false);
    EXPECT_EQ(Selected(view.List()), std::vector<int>{1});
    EXPECT_TRUE(clipboard.history.empty());
    Press(view, 'A');
    EXPECT_EQ(Selected(view.List()), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_TRUE(view.List().GetItemState(1, LVIS_FOCUSED)) << "the focus stays where it was";
    EXPECT_EQ(Configs().tasks.size(), 5u);
    EXPECT_TRUE(boxes.requests.empty());
}

TEST_F(ClipboardKeys, CtrlVPastesIntoTheListAndShowsIt) {
    // One object has an identifier already in the list and one is new, so a single paste covers
    // both outcomes: ID_TASK2 is replaced at row 1 and ID_LOG_TASK is appended as row 5, giving
    // six tasks.
    CZoltTask copied;
    copied.set_tskid("ID_TASK2");
    copied.set_itskpri(9);
    CZoltTask added;
    added.set_tskid("ID_LOG_TASK");
    added.set_name("log");
    clipboard.content = {{Format(kKindTask), KernelStdClipEncode<CZoltTask>({copied, added})}};
    CKernelStdTaskView& view = Show<CKernelStdTaskView>(1);
    // The selection on row 3 has no say in where the pasted objects go, and it is gone after the
    // paste.
    Platform::Test::ClickListItem(view.List().GetSafeHwnd(), 3);
    Press(view, 'V');
    ASSERT_EQ(Configs().tasks.size(), 6u);
    EXPECT_EQ(Configs().tasks[1].itskpri(), 9u) << "overwritten in place";
    EXPECT_EQ(Configs().tasks[5].name(), "log");
    EXPECT_EQ(view.List().GetItemCount(), 6);
    EXPECT_EQ(view.List().GetItemText(1, 3), "9");
    EXPECT_EQ(view.List().GetItemText(5, 0), "ID_LOG_TASK");
    EXPECT_TRUE(Selected(view.List()).empty());
    EXPECT_TRUE(boxes.requests.empty()) << "a paste reports nothing";
}

TEST_F(ClipboardKeys, AnotherKindsObjectsAreNeverPasted) {
    CKernelStdTaskView& tasks = Show<CKernelStdTaskView>(1);
    // The clipboard now holds five tasks under the task format, which the semaphore list must not
    // take for its own.
    Press(tasks, 'A');
    Press(tasks, 'C');
    const size_t semaphores = Configs().semaphores.size();
    CKernelStdSemView& view = Show<CKernelStdSemView>(2);
    Press(view, 'V');
    EXPECT_EQ(Configs().semaphores.size(), semaphores);
    EXPECT_EQ(Configs().tasks.size(), 5u);
}

// A clipboard that refuses the data.
class CRefusingClipboard : public Platform::IClipboard {
public:
    // Installs itself and keeps the clipboard it displaced, which it does not own; the destructor
    // puts that one back.
    CRefusingClipboard() : m_previous(Platform::SetClipboard(this)) {}
    ~CRefusingClipboard() override { Platform::SetClipboard(m_previous); }
    bool Set(const std::vector<Platform::ClipboardItem>&) override {
        // The error number has to be set before returning false, since the message shown to the
        // user ends with it.
        errno = EBUSY;
        return false;
    }
    bool Get(UINT, std::string&) override { return false; }
    bool Has(UINT) override { return false; }

private:
    Platform::IClipboard* m_previous;
};

TEST_F(ClipboardKeys, AClipboardThatRefusesTheDataIsReported) {
    // As a local it is destroyed before the fixture's recorder, so the pointer it restores is
    // still valid.
    CRefusingClipboard refusing;
    CKernelStdTaskView& view = Show<CKernelStdTaskView>(1);
    Platform::Test::ClickListItem(view.List().GetSafeHwnd(), 0);
    Press(view, 'C');
    ASSERT_EQ(boxes.requests.size(), 1u);
    EXPECT_EQ(boxes.requests[0].text,
              Cp932("クリップボードへの登録に失敗しました： " + std::to_string(EBUSY)));
    EXPECT_EQ(boxes.requests[0].type, MB_OK | MB_ICONERROR);
}

// The window system's own clipboard: what a copy placed there, a paste in
// the same or another instance reads back.
TEST(SystemClipboard, HoldsTheBlockUnderTheKindsFormat) {
    // This test has no fixture to start the window system for it.
    Platform::Test::EnsureWindowSystem();
    const UINT format = RegisterClipboardFormat("Kuvo Standard Kernel Semaphore");
    CZoltSemaphore semaphore;
    semaphore.set_semid("ID_SEM_SHARED");
    const std::string block = KernelStdClipEncode<CZoltSemaphore>({semaphore});
    ASSERT_TRUE(Platform::SetClipboardData({{format, block}}));
    std::string read;
    ASSERT_TRUE(Platform::GetClipboardData(format, read));
    EXPECT_EQ(read, block);
    // Each kind has its own format, so a semaphore block does not make a task paste available.
    EXPECT_FALSE(Platform::IsClipboardFormatAvailable(RegisterClipboardFormat("Kuvo Standard Kernel Task")));
}

using SystemClipboardKeys = ListPageTest;

// Nothing of the list's own keyboard handling replaces the copied block.
TEST_F(SystemClipboardKeys, CtrlCLeavesTheBlockOnTheClipboard) {
    CKernelStdSemView& view = Show<CKernelStdSemView>(2);
    Platform::Test::ClickListItem(view.List().GetSafeHwnd(), 0);
    Platform::Test::PressKey(view.List().GetSafeHwnd(), 'C', false, true);
    std::string block;
    // The format name is spelled out, so the block is found only if the view copied under exactly
    // this name.
    ASSERT_TRUE(Platform::GetClipboardData(RegisterClipboardFormat("Kuvo Standard Kernel Semaphore"), block));
    const std::vector<CZoltSemaphore> copied = KernelStdClipDecode<CZoltSemaphore>(block);
    ASSERT_EQ(copied.size(), 1u);
    EXPECT_EQ(copied[0].semid(), Configs().semaphores[0].semid());
}

} // namespace
