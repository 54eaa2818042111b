// The clipboard block of the object list pages, without a clipboard: its
// layout (shared with every other running instance), what a copy writes,
// what a paste reads from a block it cannot trust, and the paste rules.

#include "Plugins/Kernel/KuvoStdKnlCortexA/UI/KernelStdClipboard.h"
#include "KernelObjectForms.h"
#include "Plugins/Kernel/KuvoStdKnlCortexA/Document/KernelStdDocument.h"

#include "Encoding/Babel.h"
#include "PluginFramework/testsupport/DocumentSteps.h"
#include "PluginFramework/testsupport/TestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

using namespace Kernel;
using namespace Kernel::Standard;

namespace {

// The text at a place, up to its terminator.
std::string TextAt(const std::string& block, size_t at) {
    // The string is built from a plain pointer, so it ends at the first zero byte after the place.
    // For a text that fills its field without one, it would run on into the next field, so a wrong
    // cut shows as a longer text.
    return std::string(block.c_str() + at);
}

// The four bytes that open a block, lowest first: Count(3) gives 03 00 00 00. The shift by 8 * i
// and the cast to char pick one byte in each round.
std::string Count(uint32_t count) {
    std::string bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[size_t(i)] = char(count >> (8 * i));
    return bytes;
}

// ---- layout

struct LayoutCase {
    // The kind is handed to the three layout functions as a plain number; the other members are
    // what they must answer for it.
    int kind;
    const char* format;
    // The size of the whole record, with any padding at its end. A task's last field ends at 1076
    // + 1 = 1077 and its record takes 1080 bytes, so that the numbers of the next record keep
    // their alignment relative to the first.
    size_t recordSize;
    // "field@offset/size" of the fields behind the common head.
    const char* fields;
};

// Writes the fields from one index up to but not including another, parted by single blanks, so
// that a whole layout is compared as one text and a failure shows it whole. The default end is cut
// down to the number of fields and so means the rest of them.
std::string Describe(const std::vector<KernelStdClipField>& fields, size_t from, size_t to = SIZE_MAX) {
    std::string text;
    for (size_t i = from; i < std::min(to, fields.size()); ++i) {
        if (!text.empty())
            text += ' ';
        text +=
            fields[i].name + "@" + std::to_string(fields[i].offset) + "/" + std::to_string(fields[i].size);
    }
    return text;
}

// GoogleTest finds this overload through the namespace of its argument and prints the format name
// for a failing case instead of the raw bytes of the struct.
void PrintTo(const LayoutCase& c, std::ostream* out) {
    *out << c.format;
}

class ClipboardLayout : public ::testing::TestWithParam<LayoutCase> {};

// Any change of an offset or size here changes what running instances exchange, so the numbers are
// written out rather than computed from the code under test.
TEST_P(ClipboardLayout, FieldsSitWhereEveryInstanceReadsThem) {
    const LayoutCase& c = GetParam();
    EXPECT_EQ(KernelStdClipFormatName(c.kind), c.format);
    EXPECT_EQ(KernelStdClipRecordSize(c.kind), c.recordSize);
    const std::vector<KernelStdClipField> fields = KernelStdClipLayout(c.kind);
    // Must stop the test when it fails, since fields[5] is read below.
    ASSERT_GT(fields.size(), 5u);
    // The common head, then the kind's ID name (the handler name of an interrupt handler).
    EXPECT_EQ(Describe(fields, 0, 5), "output@0/1 editable@1/1 externaluse@2/1 userinf@3/256 name@259/256");
    // The sixth field's name is left out of the comparison because it differs from kind to kind.
    // Its place does not: 3 flag bytes and two texts of 256 bytes put it at 3 + 256 + 256 = 515,
    // and it ends at 771.
    EXPECT_EQ(fields[5].offset, 515u);
    EXPECT_EQ(fields[5].size, 256u);
    EXPECT_EQ(Describe(fields, 6), c.fields);
}

// Texts and flags start at the next free byte, while numbers start at a multiple of 4. A
// semaphore's first number therefore moves from 771 to 772, and its three numbers end at 784. A
// task's text at 771 ends at 1027, so its priority sits at 1028. The device has no numbers at all
// and ends at the odd size 1027 + 256 = 1283.
INSTANTIATE_TEST_SUITE_P(
    ListKinds, ClipboardLayout,
    ::testing::Values(
        LayoutCase{kKindTask, "Kuvo Standard Kernel Task", 1080,
                   "task@771/256 itskpri@1028/4 exinf@1032/32 tskatr1@1064/4 tskatr2@1068/4 stksz@1072/4 "
                   "usesysmem@1076/1"},
        LayoutCase{kKindSemaphore, "Kuvo Standard Kernel Semaphore", 784,
                   "isemcnt@772/4 maxsem@776/4 sematr@780/4"},
        LayoutCase{kKindEventFlag, "Kuvo Standard Kernel EventFlag", 780, "flgatr@772/4 iflgptn@776/4"},
        LayoutCase{kKindDataQueue, "Kuvo Standard Kernel DataQueue", 780, "dtqatr@772/4 dtqcnt@776/4"},
        LayoutCase{kKindMailbox, "Kuvo Standard Kernel MailBox", 784,
                   "mbxatr@772/4 mbxmpri@776/4 mprihd@780/4"},
        LayoutCase{kKindMutex, "Kuvo Standard Kernel Mutex", 780, "mtxatr@772/4 ceilpri@776/4"},
        LayoutCase{kKindMessageBuffer, "Kuvo Standard Kernel MessageBuffer", 784,
                   "mbfatr@772/4 maxmsz@776/4 mbfsz@780/4"},
        LayoutCase{kKindRendezvous, "Kuvo Standard Kernel Rendezvous", 784,
                   "poratr@772/4 maxcmsz@776/4 maxrmsz@780/4"},
        LayoutCase{kKindFixedMemPool, "Kuvo Standard Kernel FixedMemPool", 1304,
                   "mpfatr@772/4 blkcnt@776/4 blksz@780/4 mpf@784/4 direct@788/1 expression@789/515"},
        LayoutCase{kKindVariableMemPool, "Kuvo Standard Kernel VariableMemPool", 780,
                   "mplatr@772/4 mplsz@776/4"},
        LayoutCase{kKindCyclicHandler, "Kuvo Standard Kernel CyclicHandler", 1072,
                   "cycatr@772/4 exinf@776/32 cychdr@808/256 cyctim@1064/4 cycphs@1068/4"},
        LayoutCase{kKindAlarmHandler, "Kuvo Standard Kernel AlarmHandler", 1064,
                   "almatr@772/4 exinf@776/32 almhdr@808/256"},
        LayoutCase{kKindIntHandler, "Kuvo Standard Kernel IntHandler", 784,
                   "inhatr@772/4 inhno@776/4 imask@780/4"},
        LayoutCase{kKindIsr, "Kuvo Standard Kernel Isr", 1072,
                   "isratr@772/4 exinf@776/32 intno@808/4 isr@812/256 imask@1068/4"},
        LayoutCase{kKindDev, "Kuvo Standard Kernel Device", 1283, "devhdr@771/256 ctrblk@1027/256"}));

// An empty name and a size of 0 are the answer for a kind that cannot be copied, also for plain
// numbers such as 99, so a caller can ask without checking the kind first.
TEST(ClipboardLayout, KindsWithoutAListPageHaveNoFormat) {
    for (int kind : {int(kKindOverrunHandler), int(kKindExc), 15, 99}) {
        EXPECT_EQ(KernelStdClipFormatName(kind), "") << kind;
        EXPECT_EQ(KernelStdClipRecordSize(kind), 0u) << kind;
    }
}

// ---- copy

CZoltTask Task(const std::string& id, uint32_t priority) {
    // Sets the identity and the priority and leaves the other fields at the defaults of a new
    // task; tests that need more set it on the result.
    CZoltTask task;
    task.set_tskid(id);
    task.set_itskpri(priority);
    return task;
}

TEST(ClipboardCopy, ThreeTasksGiveACountAndThreeRecordsInOrder) {
    const std::string block =
        KernelStdClipEncode<CZoltTask>({Task("ID_A", 3), Task("ID_C", 7), Task("ID_E", 9)});
    // 4 bytes of count and 3 * 1080 of records. The test stops here on a wrong size, because the
    // loop below reads at fixed places up to the third record.
    ASSERT_EQ(block.size(), 3244u);
    // The length is given because the text holds zero bytes; without it the literal would end
    // after its first byte.
    EXPECT_EQ(block.substr(0, 4), std::string("\x03\x00\x00\x00", 4));
    const uint32_t priorities[] = {3, 7, 9};
    const char* ids[] = {"ID_A", "ID_C", "ID_E"};
    // Record k starts at 4 + 1080 * k, so the third priority is read at 4 + 2160 + 1028 = 3192.
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(NumberAt(block, 4 + 1080 * k + 1028), priorities[k]) << k;
        EXPECT_EQ(TextAt(block, 4 + 1080 * k + 515), ids[k]) << k;
    }
}

TEST(ClipboardCopy, EveryFieldGoesIntoItsPlace) {
    CZoltTask task;
    // The first flag differs from the two behind it, so exchanging it with either of them is
    // noticed.
    task.set_output(false);
    task.set_editable(true);
    task.set_externaluse(true);
    task.set_userinf("ether");
    task.set_name(babel::utf8_to_sjis_cp932("受信タスク"));
    task.set_tskid("ID_RX");
    task.set_task("rx_task");
    // All bits set: the number must pass through its four bytes without being clipped or taken for
    // a missing value.
    task.set_itskpri(0xFFFFFFFF);
    task.set_exinf("(VP_INT)0");
    task.set_tskatr1(1);
    task.set_tskatr2(0x52);
    // Four different bytes, so that the byte order can be seen in the block: 78 56 34 12.
    task.set_stksz(0x12345678);
    task.set_usesysmem(true);
    const std::string block = KernelStdClipEncode<CZoltTask>({task});
    // The record starts behind the count; the numbers added to r below are the offsets of the
    // task's row in the layout table.
    const size_t r = 4;
    EXPECT_EQ(block[r + 0], 0);
    EXPECT_EQ(block[r + 1], 1);
    EXPECT_EQ(block[r + 2], 1);
    EXPECT_EQ(TextAt(block, r + 3), "ether");
    EXPECT_EQ(TextAt(block, r + 259), task.name());
    EXPECT_EQ(TextAt(block, r + 771), "rx_task");
    EXPECT_EQ(NumberAt(block, r + 1028), 0xFFFFFFFFu);
    EXPECT_EQ(TextAt(block, r + 1032), "(VP_INT)0");
    EXPECT_EQ(NumberAt(block, r + 1064), 1u);
    EXPECT_EQ(NumberAt(block, r + 1068), 0x52u);
    EXPECT_EQ(block.substr(r + 1072, 4), "\x78\x56\x34\x12");
    EXPECT_EQ(block[r + 1076], 1);
}

TEST(ClipboardCopy, TheSecondDeviceRecordStartsRightBehindTheFirst) {
    CZoltDev first;
    first.set_devid("ID_UART0");
    CZoltDev second;
    second.set_devid("ID_UART1");
    second.set_ctrblk("&uart1_ctl");
    const std::string block = KernelStdClipEncode<CZoltDev>({first, second});
    // A device record has an odd size and gets no padding, so the second one starts at 4 + 1283 =
    // 1287. Rounding the record up to 1284 would shift it and every later one by a byte more.
    ASSERT_EQ(block.size(), 4u + 2 * 1283);
    EXPECT_EQ(TextAt(block, 1287 + 515), "ID_UART1");
    EXPECT_EQ(TextAt(block, 1287 + 1027), "&uart1_ctl");
}

// A text longer than its field keeps the record's terminator and never
// leaves half a character behind.
TEST(ClipboardCopy, LongTextsAreCutInsideTheirFields) {
    CZoltTask task;
    // The field has 256 bytes, one of them for the terminator: 255 of the 300 letters remain. The
    // 32 bytes of exinf keep 31 in the same way.
    task.set_tskid(std::string(300, 'T'));
    task.set_exinf(std::string(40, 'x'));
    // 254 letters and a double-byte character: the character does not fit.
    task.set_task(std::string(254, 'f') + babel::utf8_to_sjis_cp932("関"));
    // The counterpart that just fits: 253 letters and the two bytes of the character make 255, so
    // nothing is cut. With 254 letters the character would need a 256th byte, and it is dropped
    // whole.
    task.set_name(std::string(253, 'n') + babel::utf8_to_sjis_cp932("名"));
    const std::string block = KernelStdClipEncode<CZoltTask>({task});
    EXPECT_EQ(TextAt(block, 4 + 515), std::string(255, 'T'));
    EXPECT_EQ(TextAt(block, 4 + 1032), std::string(31, 'x'));
    EXPECT_EQ(TextAt(block, 4 + 771), std::string(254, 'f'));
    EXPECT_EQ(TextAt(block, 4 + 259), task.name());
    // The priority was not set and has its default of 1. It follows the task text directly after
    // one byte of padding, so a text written past its field would change it.
    EXPECT_EQ(NumberAt(block, 4 + 1028), 1u) << "the number behind the cut text is intact";

    CZoltFixedMemPool pool;
    pool.set_direct(false);
    // The expression has a field of its own size, 515 bytes, which leaves room for 514 letters; a
    // limit of 255 shared by all texts would fail here.
    pool.set_expression(std::string(600, 'e'));
    const std::string pools = KernelStdClipEncode<CZoltFixedMemPool>({pool});
    ASSERT_EQ(pools.size(), 4u + 1304);
    EXPECT_EQ(TextAt(pools, 4 + 789), std::string(514, 'e'));
}

TEST(ClipboardCopy, NoObjectsGiveAnEmptyCount) {
    // The block is still four bytes long, a count of 0, and not an empty string.
    EXPECT_EQ(KernelStdClipEncode<CZoltSemaphore>({}), std::string(4, '\0'));
}

// ---- paste: reading

template <class T> void ExpectSameObjects(const std::vector<T>& pasted, const std::vector<T>& copied) {
    // Leaves this helper when the sizes differ, before the loop reads an element that one of the
    // lists does not have.
    ASSERT_EQ(pasted.size(), copied.size());
    for (size_t i = 0; i < copied.size(); ++i) {
        // Objects are compared in two forms, their XML and their encoded record, so a difference
        // that shows in just one of them is found too.
        EXPECT_EQ(Stored(pasted[i]), Stored(copied[i])) << i;
        EXPECT_EQ(KernelStdClipEncode<T>({pasted[i]}), KernelStdClipEncode<T>({copied[i]})) << i;
    }
}

// Each object goes through encoding and decoding with values set in its own fields; the second
// task also shows that the order and the record boundaries survive.
TEST(ClipboardPaste, ObjectsComeBackWithEveryField) {
    CZoltTask task = Task("ID_MAIN", 4);
    task.set_name(babel::utf8_to_sjis_cp932("メイン"));
    task.set_userinf("net");
    task.set_output(false);
    task.set_usesysmem(true);
    task.set_exinf("1");
    task.set_tskatr2(0x70);
    ExpectSameObjects(
        KernelStdClipDecode<CZoltTask>(KernelStdClipEncode<CZoltTask>({task, Task("ID_SUB", 8)})),
        {task, Task("ID_SUB", 8)});

    CZoltFixedMemPool pool;
    pool.set_mpfid("ID_MPF_MSG");
    // The size is given as an expression here, yet the number is set as well: both must come back,
    // whichever of the two the flag selects.
    pool.set_direct(false);
    pool.set_expression("sizeof(T_MSG) * 4");
    pool.set_mpf(0x2000);
    pool.set_blkcnt(16);
    ExpectSameObjects(KernelStdClipDecode<CZoltFixedMemPool>(KernelStdClipEncode<CZoltFixedMemPool>({pool})),
                      {pool});

    CZoltIsr isr;
    isr.set_isrid("ID_ISR_ETH");
    isr.set_isr("eth_isr");
    isr.set_intno(359);
    isr.set_imask(10);
    isr.set_isratr(0x41);
    isr.set_exinf("0");
    ExpectSameObjects(KernelStdClipDecode<CZoltIsr>(KernelStdClipEncode<CZoltIsr>({isr})), {isr});

    CZoltCyclicHandler cyclic;
    cyclic.set_cycid("ID_CYC_LED");
    cyclic.set_cycatr(0x06);
    cyclic.set_cyctim(500);
    cyclic.set_cycphs(100);
    cyclic.set_exinf("2");
    ExpectSameObjects(
        KernelStdClipDecode<CZoltCyclicHandler>(KernelStdClipEncode<CZoltCyclicHandler>({cyclic})), {cyclic});
}

struct HostileCase {
    const char* what;
    std::string block;
    // How many objects the decoder must give: no more than the count says and no more than the
    // whole records behind it.
    size_t objects;
};

void PrintTo(const HostileCase& c, std::ostream* out) {
    *out << c.what;
}

class HostileBlock : public ::testing::TestWithParam<HostileCase> {};

// A block from another program, cut short or made up: only whole records are
// read, and nothing outside the block (the sanitizer build watches).
TEST_P(HostileBlock, GivesOnlyTheWholeRecordsItHolds) {
    const HostileCase& c = GetParam();
    // An exact copy: nothing readable lies behind it.
    const std::vector<char> bytes(c.block.begin(), c.block.end());
    // Semaphores stand for the kinds here; their record has 784 bytes, so the blocks of the cases
    // stay short.
    const std::vector<CZoltSemaphore> objects =
        KernelStdClipDecode<CZoltSemaphore>(std::string(bytes.begin(), bytes.end()));
    EXPECT_EQ(objects.size(), c.objects);
}

// One record without a count: the four bytes at the front are cut off, so that each case can put
// its own count before it.
const std::string kRecord = KernelStdClipEncode<CZoltSemaphore>({CZoltSemaphore{}}).substr(4);

// The count and the length limit each other. The huge count is followed by 784 + 400 bytes, which
// hold one whole record, so one object is read and the rest ignored. 0xFFFFFFFF is -1 as a signed
// number and gives nothing, although a whole record follows.
INSTANTIATE_TEST_SUITE_P(
    Semaphores, HostileBlock,
    ::testing::Values(HostileCase{"empty", "", 0},
                      HostileCase{"three bytes", std::string("\x01\x00\x00", 3), 0},
                      HostileCase{"count 0 with a record", Count(0) + kRecord, 0},
                      HostileCase{"negative count", Count(0xFFFFFFFF) + kRecord, 0},
                      HostileCase{"huge count, one and a half records",
                                  Count(0x7FFFFFFF) + kRecord + kRecord.substr(0, 400), 1},
                      HostileCase{"count 3, two records", Count(3) + kRecord + kRecord, 2},
                      HostileCase{"count 1, two records", Count(1) + kRecord + kRecord, 1},
                      HostileCase{"count 2, exact", Count(2) + kRecord + kRecord, 2}));

TEST(ClipboardPaste, TextsWithoutTerminatorsEndAtTheirFields) {
    // A record of nothing but letters: every text runs to its field's end.
    const std::string block = Count(1) + std::string(1080, 'A');
    // The last byte of a text field is never taken as text, even when it holds a letter: a field
    // of 256 bytes gives 255 letters and one of 32 gives 31.
    const std::vector<CZoltTask> tasks = KernelStdClipDecode<CZoltTask>(block);
    ASSERT_EQ(tasks.size(), 1u);
    EXPECT_EQ(tasks[0].userinf(), std::string(255, 'A'));
    EXPECT_EQ(tasks[0].tskid(), std::string(255, 'A'));
    EXPECT_EQ(tasks[0].task(), std::string(255, 'A'));
    EXPECT_EQ(tasks[0].exinf(), std::string(31, 'A'));
    // Four letters A, each 0x41, read as one number.
    EXPECT_EQ(tasks[0].itskpri(), 0x41414141u);
    // A flag byte counts as set for a value other than 1 as well; here it is 0x41.
    EXPECT_TRUE(tasks[0].output());

    const std::vector<CZoltFixedMemPool> pools =
        KernelStdClipDecode<CZoltFixedMemPool>(Count(1) + std::string(1304, 'B'));
    ASSERT_EQ(pools.size(), 1u);
    EXPECT_EQ(pools[0].expression(), std::string(514, 'B'));
}

// ---- paste: the rules against the configuration

class ClipboardPasteRules : public ::testing::Test {
protected:
    // The description is loaded before tasks are added. All three tasks start with priority 5, so
    // a pasted one is recognized by its different priority.
    void SetUp() override {
        document.Initialize();
        ASSERT_TRUE(testsupport::DescriptionLoaded(document, testsupport::TestDataFile("kernel.dexml")));
        for (const char* id : {"ID_A", "ID_B", "ID_C"})
            ASSERT_TRUE(document.AddTask(Task(id, 5)));
    }

    std::vector<CZoltTask>& Tasks() { return document.GetConfigs()->tasks; }

    // The whole task list as one text, in its order, such as "ID_A:5 ID_B:5 ID_C:5 " with a blank
    // at the end; one comparison then covers additions, places and overwritten values.
    std::string Ids() {
        std::string ids;
        for (const CZoltTask& task : Tasks())
            ids += task.tskid() + ":" + std::to_string(task.itskpri()) + " ";
        return ids;
    }

    // Through the block, as a paste gets them.
    template <class T> void Paste(const std::vector<T>& objects) {
        // Encoding and decoding first makes sure the rules work on what a block can carry, not on
        // the objects the test has built.
        KernelStdClipPaste(document, KernelStdClipDecode<T>(KernelStdClipEncode<T>(objects)));
    }

    // GoogleTest makes a new fixture for each test, so no paste sees the result of another.
    CKernelStdDocument document;
};

TEST_F(ClipboardPasteRules, ANewIdentityIsAppendedWithEveryCopiedField) {
    CZoltTask copied = Task("ID_D", 9);
    copied.set_name("copied");
    copied.set_userinf("info");
    // Flags set against what a new object would get by itself show that the paste takes them from
    // the copy.
    copied.set_output(false);
    copied.set_editable(false);
    Paste<CZoltTask>({copied});
    EXPECT_EQ(Ids(), "ID_A:5 ID_B:5 ID_C:5 ID_D:9 ");
    EXPECT_EQ(Stored(Tasks().back()), Stored(copied));
    EXPECT_FALSE(Tasks().back().editable());
}

TEST_F(ClipboardPasteRules, AKnownIdentityIsOverwrittenInPlace) {
    CZoltTask copied = Task("ID_B", 12);
    copied.set_name("renamed");
    Paste<CZoltTask>({copied});
    // The object stays second in the list; removing and appending it would move it behind ID_C.
    EXPECT_EQ(Ids(), "ID_A:5 ID_B:12 ID_C:5 ");
    EXPECT_EQ(Tasks()[1].name(), "renamed");
}

TEST_F(ClipboardPasteRules, AnExternalObjectIsNeverAddedOnlyUpdated) {
    CZoltTask unknown = Task("ID_ETH", 2);
    unknown.set_externaluse(true);
    CZoltTask known = Task("ID_C", 3);
    known.set_externaluse(true);
    // The unknown object comes first, so the test also shows that leaving it out does not end the
    // paste.
    Paste<CZoltTask>({unknown, known});
    EXPECT_EQ(Ids(), "ID_A:5 ID_B:5 ID_C:3 ");
    EXPECT_TRUE(Tasks()[2].externaluse());
}

TEST_F(ClipboardPasteRules, IdentitiesDifferingInCaseAreDifferentObjects) {
    // ID_A is found and overwritten in its place, while id_a matches nothing and goes to the end,
    // although it comes first in the block.
    Paste<CZoltTask>({Task("id_a", 1), Task("ID_A", 2)});
    EXPECT_EQ(Ids(), "ID_A:2 ID_B:5 ID_C:5 id_a:1 ");
}

// The handler name is no identity: 33 takes over a new name, and 34 is added although it has the
// same name as the object pasted just before it.
TEST_F(ClipboardPasteRules, InterruptHandlersAreMatchedByTheirNumber) {
    CZoltIntHandler held;
    held.set_inhno(33);
    held.set_inthdr("old_handler");
    ASSERT_TRUE(document.AddIntHandler(held));
    CZoltIntHandler copied;
    copied.set_inhno(33);
    copied.set_inthdr("new_handler");
    CZoltIntHandler other;
    other.set_inhno(34);
    other.set_inthdr("new_handler");
    Paste<CZoltIntHandler>({copied, other});
    const std::vector<CZoltIntHandler>& handlers = document.GetConfigs()->intHandlers;
    // Stops here if the second handler was not added, because handlers[1] is read below.
    ASSERT_EQ(handlers.size(), 2u);
    EXPECT_EQ(handlers[0].inthdr(), "new_handler");
    EXPECT_EQ(handlers[1].inhno(), 34u);
}

} // namespace
