// The cells of the object list pages, computed from the objects alone.

#include "Plugins/Kernel/KuvoStdKnlCortexA/UI/KernelStdListTexts.h"
#include "Plugins/Kernel/KuvoStdKnlCortexA/Model/KernelStdResourceTable.h"

#include "Encoding/Babel.h"
#include "Platform/Gui/Resources.h"
#include "PluginFramework/ZoltpModuleResource.h"

#include <gtest/gtest.h>

#include <functional>
#include <type_traits>

using namespace Kernel;
using namespace Kernel::Standard;

namespace {

// One check of one list cell: how to get an object's row, which text of it to look at, and what
// that text reads. The row is held as a function, so no object is built while the table of cases
// is put together; that happens in the test body.
struct CellCase {
    // Names the case in test output through PrintTo. The pointer is kept, not the text, so pass a
    // string literal or something else that outlives the test run.
    const char* what;
    // The texts of the object's row.
    std::function<std::vector<std::string>()> row;
    // Counts from 0 and may lie past the row's end, where the cell reads as empty: the task's name
    // is text 8, and the case for column 9 expects "". An expected "" therefore does not prove
    // that the column is absent; the row lengths are checked by
    // EveryRowFillsItsPageColumnByColumn.
    size_t column;
    // The rows come in code page 932, so the test converts the cell before comparing. Write the
    // expected text as the reader sees it, including any trailing blank.
    const char* expected; // UTF-8
};

// Wraps a setter into a function that yields the row of a T. T has to be named at the call,
// because it cannot be deduced from a lambda passed as a std::function. The setter is captured by
// copy, so the result stays usable after Make returns.
template <class T> std::function<std::vector<std::string>()> Make(std::function<void(T&)> set) {
    return [set] {
        // A new object for each call, so cases share no state. Fields the setter leaves alone keep
        // their defaults, and some cases lean on that: "pool direct" sets only blksz and expects
        // the pool to show its size.
        T object;
        set(object);
        // T is the concrete kind here, so the row function is picked at compile time, with no base
        // class in between.
        return KernelStdRowTexts(object);
    };
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CellCase. Without it a failing case would be printed as the raw bytes of the struct instead of
// its name.
void PrintTo(const CellCase& c, std::ostream* out) {
    *out << c.what;
}

class CellTexts : public ::testing::TestWithParam<CellCase> {};

TEST_P(CellTexts, ShowTheObjectAsThePageDoes) {
    const CellCase& c = GetParam();
    // Builds the object and its row once, and keeps the row so that the size check and the
    // indexing below look at the same vector.
    const std::vector<std::string> row = c.row();
    // A column the page does not have shows nothing.
    EXPECT_EQ(babel::sjis_cp932_to_utf8(c.column < row.size() ? row[c.column] : ""), c.expected);
}

// Attribute cells are worked out bit by bit. Task 0x72 is 0x02 + 0x10 + 0x20 + 0x40: 0x02 makes
// the state column read ready and adds no word to column 7, while the other three give the joined
// words; 0xF0 adds 0x80, which is TA_VPU. The same 0xC1 reads differently by kind: an alarm shows
// TA_FPU alone, an interrupt handler TA_FPU and TA_VPU. uint32_t(-1) tells signed columns (-1)
// from unsigned ones (4294967295).
INSTANTIATE_TEST_SUITE_P(
    ListPages, CellTexts,
    ::testing::Values(
        // Task: state from TA_ACT, the language from bit 0 only, the joined attribute words.
        CellCase{"task 0x72 state", Make<CZoltTask>([](CZoltTask& o) { o.set_tskatr2(0x72); }), 1,
                 "実行可能状態"},
        CellCase{"task 0x72 attributes", Make<CZoltTask>([](CZoltTask& o) { o.set_tskatr2(0x72); }), 7,
                 "TA_USR | TA_DSP | TA_FPU"},
        CellCase{"task 0x02 attributes", Make<CZoltTask>([](CZoltTask& o) { o.set_tskatr2(0x02); }), 7, ""},
        CellCase{"task 0xF0 attributes", Make<CZoltTask>([](CZoltTask& o) { o.set_tskatr2(0xF0); }), 7,
                 "TA_USR | TA_DSP | TA_FPU | TA_VPU"},
        CellCase{"task 0 state", Make<CZoltTask>([](CZoltTask& o) { o.set_tskatr2(0); }), 1, "休止状態"},
        CellCase{"task tskatr1 1", Make<CZoltTask>([](CZoltTask& o) { o.set_tskatr1(1); }), 5,
                 "アセンブリ言語"},
        CellCase{"task tskatr1 2", Make<CZoltTask>([](CZoltTask& o) { o.set_tskatr1(2); }), 5, "高級言語"},
        CellCase{"task itskpri -1", Make<CZoltTask>([](CZoltTask& o) { o.set_itskpri(uint32_t(-1)); }), 3,
                 "4294967295"},
        CellCase{"task stksz", Make<CZoltTask>([](CZoltTask& o) { o.set_stksz(2048); }), 4, "2048"},
        CellCase{"task id", Make<CZoltTask>([](CZoltTask& o) { o.set_tskid("ID_MAIN"); }), 0, "ID_MAIN"},
        CellCase{"task function", Make<CZoltTask>([](CZoltTask& o) { o.set_task("main_task"); }), 2,
                 "main_task"},
        CellCase{"task exinf", Make<CZoltTask>([](CZoltTask& o) { o.set_exinf("(VP_INT)&ctx"); }), 6,
                 "(VP_INT)&ctx"},
        CellCase{"task name",
                 Make<CZoltTask>([](CZoltTask& o) { o.set_name(babel::utf8_to_sjis_cp932("メイン")); }), 8,
                 "メイン"},
        CellCase{"task beyond its columns", Make<CZoltTask>([](CZoltTask&) {}), 9, ""},
        // Semaphore and data queue numbers are signed.
        CellCase{"semaphore isemcnt -1",
                 Make<CZoltSemaphore>([](CZoltSemaphore& o) { o.set_isemcnt(uint32_t(-1)); }), 1, "-1"},
        CellCase{"semaphore TA_TPRI", Make<CZoltSemaphore>([](CZoltSemaphore& o) { o.set_sematr(1); }), 3,
                 "TA_TPRI"},
        CellCase{"data queue dtqcnt -2",
                 Make<CZoltDataQueue>([](CZoltDataQueue& o) { o.set_dtqcnt(uint32_t(-2)); }), 1, "-2"},
        // Event flag: the trailing blank after the second word when TA_CLR is not set.
        CellCase{"flag 0", Make<CZoltEventFlag>([](CZoltEventFlag& o) { o.set_flgatr(0); }), 2,
                 "TA_TFIFO | TA_WSGL "},
        CellCase{"flag 4", Make<CZoltEventFlag>([](CZoltEventFlag& o) { o.set_flgatr(4); }), 2,
                 "TA_TFIFO | TA_WSGL | TA_CLR"},
        CellCase{"flag 7", Make<CZoltEventFlag>([](CZoltEventFlag& o) { o.set_flgatr(7); }), 2,
                 "TA_TPRI | TA_WMUL | TA_CLR"},
        CellCase{"flag pattern 255", Make<CZoltEventFlag>([](CZoltEventFlag& o) { o.set_iflgptn(255); }), 1,
                 "0xFF"},
        CellCase{"flag pattern 0", Make<CZoltEventFlag>([](CZoltEventFlag& o) { o.set_iflgptn(0); }), 1,
                 "0x0"},
        CellCase{"flag pattern top bit",
                 Make<CZoltEventFlag>([](CZoltEventFlag& o) { o.set_iflgptn(0x8000000A); }), 1, "0x8000000A"},
        // Mailbox: both words always, no trailing blank.
        CellCase{"mailbox 0", Make<CZoltMailbox>([](CZoltMailbox& o) { o.set_mbxatr(0); }), 1,
                 "TA_TFIFO | TA_MFIFO"},
        CellCase{"mailbox 3", Make<CZoltMailbox>([](CZoltMailbox& o) { o.set_mbxatr(3); }), 1,
                 "TA_TPRI | TA_MPRI"},
        CellCase{"mailbox priority", Make<CZoltMailbox>([](CZoltMailbox& o) { o.set_mbxmpri(uint32_t(-1)); }),
                 2, "4294967295"},
        // Mutex: a value, not bits.
        CellCase{"mutex 0", Make<CZoltMutex>([](CZoltMutex& o) { o.set_mtxatr(0); }), 2, "TA_TFIFO"},
        CellCase{"mutex 1", Make<CZoltMutex>([](CZoltMutex& o) { o.set_mtxatr(1); }), 2, "TA_TPRI"},
        CellCase{"mutex 2", Make<CZoltMutex>([](CZoltMutex& o) { o.set_mtxatr(2); }), 2, "TA_INHERIT"},
        CellCase{"mutex 3", Make<CZoltMutex>([](CZoltMutex& o) { o.set_mtxatr(3); }), 2, "TA_CEILING"},
        CellCase{"mutex 4", Make<CZoltMutex>([](CZoltMutex& o) { o.set_mtxatr(4); }), 2, ""},
        CellCase{"message buffer size",
                 Make<CZoltMessageBuffer>([](CZoltMessageBuffer& o) { o.set_mbfsz(512); }), 2, "512"},
        CellCase{"rendezvous reply size",
                 Make<CZoltRendezvous>([](CZoltRendezvous& o) { o.set_maxrmsz(24); }), 2, "24"},
        // Fixed-size pool: the size or the expression.
        CellCase{"pool direct", Make<CZoltFixedMemPool>([](CZoltFixedMemPool& o) { o.set_blksz(64); }), 2,
                 "64"},
        CellCase{"pool expression", Make<CZoltFixedMemPool>([](CZoltFixedMemPool& o) {
                     // With direct off the cell shows the expression text as it was entered,
                     // unevaluated. The next case leaves the expression empty and expects an empty
                     // cell, so there is no falling back to the block size.
                     o.set_direct(false);
                     o.set_expression("sizeof(T_MSG)");
                 }),
                 2, "sizeof(T_MSG)"},
        CellCase{"pool empty expression",
                 Make<CZoltFixedMemPool>([](CZoltFixedMemPool& o) { o.set_direct(false); }), 2, ""},
        CellCase{"variable pool size",
                 Make<CZoltVariableMemPool>([](CZoltVariableMemPool& o) { o.set_mplsz(4096); }), 1, "4096"},
        // Cyclic handler: its attribute words, then the language.
        CellCase{"cyclic 0x86 attributes",
                 Make<CZoltCyclicHandler>([](CZoltCyclicHandler& o) { o.set_cycatr(0x86); }), 5,
                 "TA_STA | TA_PHS | TA_VPU"},
        CellCase{"cyclic 0x86 language",
                 Make<CZoltCyclicHandler>([](CZoltCyclicHandler& o) { o.set_cycatr(0x86); }), 6, "高級言語"},
        CellCase{"cyclic phase", Make<CZoltCyclicHandler>([](CZoltCyclicHandler& o) { o.set_cycphs(5); }), 3,
                 "5"},
        // Alarm handler: TA_FPU only, never TA_VPU.
        CellCase{"alarm 0xC1 attributes",
                 Make<CZoltAlarmHandler>([](CZoltAlarmHandler& o) { o.set_almatr(0xC1); }), 3, "TA_FPU"},
        CellCase{"alarm 0xC1 language",
                 Make<CZoltAlarmHandler>([](CZoltAlarmHandler& o) { o.set_almatr(0xC1); }), 4,
                 "アセンブリ言語"},
        CellCase{"alarm 0x80 attributes",
                 Make<CZoltAlarmHandler>([](CZoltAlarmHandler& o) { o.set_almatr(0x80); }), 3, ""},
        // Interrupt handlers and ISRs: rows start with the number; no name column.
        CellCase{"interrupt handler number",
                 Make<CZoltIntHandler>([](CZoltIntHandler& o) { o.set_inhno(33); }), 0, "33"},
        CellCase{"interrupt handler attributes",
                 Make<CZoltIntHandler>([](CZoltIntHandler& o) { o.set_inhatr(0xC1); }), 3, "TA_FPU | TA_VPU"},
        CellCase{"interrupt handler has no name",
                 Make<CZoltIntHandler>([](CZoltIntHandler& o) { o.set_name("IRQ"); }), 5, ""},
        CellCase{"isr number", Make<CZoltIsr>([](CZoltIsr& o) { o.set_intno(70); }), 1, "70"},
        CellCase{"isr level", Make<CZoltIsr>([](CZoltIsr& o) { o.set_imask(uint32_t(-1)); }), 4,
                 "4294967295"},
        CellCase{"isr language", Make<CZoltIsr>([](CZoltIsr& o) { o.set_isratr(1); }), 6, "アセンブリ言語"},
        CellCase{"isr has no name", Make<CZoltIsr>([](CZoltIsr& o) { o.set_name("ISR"); }), 7, ""},
        // Device: the control block before the function.
        CellCase{"device control block", Make<CZoltDev>([](CZoltDev& o) { o.set_ctrblk("&uart0_ctl"); }), 1,
                 "&uart0_ctl"},
        CellCase{"device function", Make<CZoltDev>([](CZoltDev& o) { o.set_devhdr("uart_drv"); }), 2,
                 "uart_drv"}));

// Every row has exactly one text per column of its page.
TEST(ListColumns, EveryRowFillsItsPageColumnByColumn) {
    // The lambda is generic, so its body is compiled separately for each kind's own type; T is
    // that type without const and reference.
    ForEachKernelObjKind([](const auto& object) {
        using T = std::decay_t<decltype(object)>;
        const size_t columns = KernelStdListColumns(object.GetKind()).size();
        // These two kinds have no list page, hence no columns. The choice is made with if
        // constexpr because a plain if would compile the KernelStdRowTexts call for them as well,
        // and that function need not accept them.
        if constexpr (std::is_same_v<T, CZoltOverrunHandler> || std::is_same_v<T, CZoltExc>)
            EXPECT_EQ(columns, 0u);
        else
            EXPECT_EQ(KernelStdRowTexts(object).size(), columns) << "kind " << object.GetKind();
    });
}

// Flattens a page's columns into "header/width" texts such as "ID/100", so that one vector
// comparison covers the wording, the widths, the order and the number of columns.
std::vector<std::string> Headers(int kind) {
    std::vector<std::string> headers;
    // Not mentioned again, but it has to be a named local declared before the loop: it then lives
    // until the return, across the ZoltpLoadString calls, where an unnamed temporary would be gone
    // at the end of this statement.
    CZoltpStaticModuleResource resources;
    for (const KernelStdColumn& column : KernelStdListColumns(kind))
        headers.push_back(babel::sjis_cp932_to_utf8(ZoltpLoadString(column.header)) + "/" +
                          std::to_string(column.width));
    return headers;
}

// The pages that borrow headers or list them out of id order.
TEST(ListColumns, HeadersAndWidthsOfTheIrregularPages) {
    // The positions match the cell cases above: attributes at 5 and language at 6 for a cyclic
    // handler. The alarm page has no cycle or phase, so there they move to 3 and 4.
    EXPECT_EQ(Headers(kKindCyclicHandler),
              (std::vector<std::string>{"ID/100", "関数名/100", "起動周期/80", "起動位相/80", "拡張情報/100",
                                        "属性/100", "記述言語/80", "名称/100"}));
    EXPECT_EQ(Headers(kKindAlarmHandler), (std::vector<std::string>{"ID/100", "関数名/100", "拡張情報/100",
                                                                    "属性/100", "記述言語/100", "名称/100"}));
    // Five columns, starting with the interrupt number and ending with the language. With no name
    // column, the case that asks for column 5 of a named handler expects nothing.
    EXPECT_EQ(Headers(kKindIntHandler),
              (std::vector<std::string>{"割込み番号/100", "関数名/100", "割込みレベル/100", "属性/100",
                                        "記述言語/100"}));
    EXPECT_EQ(Headers(kKindDev), (std::vector<std::string>{"ID/100", "制御情報パケットのアドレス/150",
                                                           "関数名/150", "名称/100"}));
}

TEST(AttributeTexts, ValuesOutsideTheirTablesGiveNothing) {
    // The argument is looked up as one value, not split into bits: 3 combines two bits and still
    // gives an empty text.
    EXPECT_EQ(GetTaskAttributeText(3), "");
    EXPECT_EQ(GetCoprocessorAttributeText(8), "");
    EXPECT_EQ(GetWaitQueueAttributeText(2), "");
    EXPECT_EQ(GetMessageQueueAttributeText(1), "");
    EXPECT_EQ(GetEventFlagAttributeText(1), "");
    // The mutex row does show TA_TFIFO for 0, so that word does not come from this function alone.
    // Likewise, bit 0 of an event flag shows as TA_TPRI in its row but has no text in the flag's
    // own function.
    EXPECT_EQ(GetMutexAttributeText(0), "");
    EXPECT_EQ(GetCyclicAttributeText(1), "");
    // Two values that do have texts, so the empty results above cannot be passed by functions that
    // return nothing at all. Only the Japanese text needs converting; TA_AUX is plain ASCII.
    EXPECT_EQ(babel::sjis_cp932_to_utf8(GetTaskAttributeText(4)), "制約タスク");
    EXPECT_EQ(GetCoprocessorAttributeText(16), "TA_AUX");
}

// With the English language library in use the words are its own.
TEST(CellTextsInEnglish, ComeFromTheLanguageLibrary) {
    std::string error;
    const HINSTANCE english = Platform::LoadResourceLibrary(
        std::string(KUVO_KERNEL_PLUGIN_DIR) + "/KuvoStdKnlCortexA.1033.so", &error);
    // Has to stop the test here, before the module record is touched: on failure there is then
    // nothing to restore and no null handle is put in use.
    ASSERT_NE(english, nullptr) << error;
    ZoltpModuleRecord& record = ZoltpGetModuleRecord();
    // The record is reached by reference and shared with the rest of the program, so the old state
    // is kept as a full copy; a second reference would change along with it.
    const ZoltpModuleRecord saved = record;
    record.module = record.resource = english;
    CZoltTask task;
    task.set_tskatr1(1);
    CZoltCyclicHandler cyclic;
    cyclic.set_cycatr(0x06);
    // The task's tskatr2 was never set, so "Ready" rests on the default of a new task. The checks
    // are EXPECT, not ASSERT, so that a wrong text still lets the test go on to restore the
    // record.
    EXPECT_EQ(KernelStdRowTexts(task).at(1), "Ready");
    EXPECT_EQ(KernelStdRowTexts(task).at(5), "Assembly");
    // 0x06 is 0x02 for TA_STA plus 0x04 for TA_PHS; these words read the same in both languages.
    EXPECT_EQ(KernelStdRowTexts(cyclic).at(5), "TA_STA | TA_PHS");
    // Restored before the library is freed, or the record would keep handles to an unloaded module
    // and later tests would load their strings through them.
    record = saved;
    Platform::FreeResourceLibrary(english);
}

} // namespace
