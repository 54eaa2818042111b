/*
 * Drives a kernel document's Validate with a recording callback and compares its return value and
 * the reported lines with what each configuration should give. The table test edits the
 * configuration in memory, whereas the last two tests open a project file so that faults found
 * while reading it are reported too. The callback appends to lists shared by the tests here, so a
 * test clears the texts before a validation whose lines it compares. Expected lines are written in
 * UTF-8 and converted to CP932 before they are compared.
 */
#include "PluginFramework/testsupport/TestFiles.h"
#include "Plugins/Kernel/KuvoStdKnlCortexA/Document/KernelStdDocument.h"

#include "Encoding/Babel.h"
#include "PluginFramework/testsupport/DocumentSteps.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Kernel::Standard;

namespace {

std::vector<ZoltpLogMessage> g_lines;
// Owned copies of the line texts. A copied message still holds only a pointer to its text, so
// comparisons after Validate use this list, and g_lines serves just for the message type.
std::vector<std::string> g_texts;

// The callback receives nothing but the message, so its results have to go to file-level lists.
// The text is taken by its length, not by looking for a terminator.
void Record(const ZoltpLogMessage* message) {
    g_lines.push_back(*message);
    g_texts.emplace_back(message->text, size_t(message->length));
}

// A description with roomy ID ranges, except tasks: at most 5 task IDs.
std::string Description(const std::string& dir) {
    // Builds the XML by hand and returns the path of the file it was written to. The file name is
    // fixed, so a second call with the same folder replaces the first file.
    std::string text = "<?xml version=\"1.0\"?>\n<Settings><Configurations><Category name=\"Kernel\">\n";
    for (const char* kind :
         {"SEM", "FLG", "DTQ", "MBX", "MTX", "MBF", "POR", "MPF", "MPL", "CYC", "ALM", "ISR", "DEV"})
        text += std::string("<Range name=\"CFG_") + kind + "ID_RANGE\" lower=\"1\" upper=\"100\"/>\n";
    // The low limit lets a handful of tasks reach the boundary: the cases below need six IDs, not
    // 101, to exceed it.
    text += "<Range name=\"CFG_TSKID_RANGE\" lower=\"1\" upper=\"5\"/>\n";
    text += "</Category></Configurations><SourceGeneration/></Settings>\n";
    const std::string path = dir + "/ranges.dexml";
    testsupport::WriteFile(path, text);
    return path;
}

// Converts an expected line to the encoding in which Validate reports, so that strings can be
// compared byte for byte.
std::string Text(const char* utf8) {
    return babel::utf8_to_sjis_cp932(utf8);
}

// One row of the table: setup changes a freshly initialised configuration, and lines holds the
// complete expected report in order. Empty lines also mean that Validate has to return true.
struct ValidateCase {
    const char* name;
    std::function<void(CKernelStdConfigs&)> setup;
    std::vector<std::string> lines; // UTF-8
};

// Sets just the values the task checks here look at; the others keep their defaults. Priority 1
// stays within the maximum, so a case that is not about priorities gets no extra line.
CZoltTask Task(const std::string& id, const std::string& function, uint32_t priority = 1) {
    CZoltTask task;
    task.set_tskid(id);
    task.set_task(function);
    task.set_itskpri(priority);
    return task;
}

// Each failed check is one line naming the object, the keys and their values
// before the check's text (changed from the bare texts of before).
TEST(KernelValidate, ChecksInOrderOneLinePerFailedCheck) {
    const std::string dir = testsupport::TestWorkFolder();
    const ValidateCase cases[] = {
        {"nothing configured", [](CKernelStdConfigs&) {}, {}},
        {"two tasks without ID report once",
         [](CKernelStdConfigs& c) {
             // Both tasks break the same rule but one line is expected: a check reports its first
             // offender, not each of them.
             c.tasks = {Task("", "a"), Task("", "b")};
         },
         {"[Kernel] Task: CFG_TSKID = \"\": タスクのIDが空白です。"}},
        {"a task without ID and function reports the ID",
         [](CKernelStdConfigs& c) { c.tasks = {Task("", "")}; },
         {"[Kernel] Task: CFG_TSKID = \"\": タスクのIDが空白です。"}},
        {"a later task without function",
         [](CKernelStdConfigs& c) {
             // The first task is valid, so the check must go on to later tasks, and the line must
             // name ID_B, not the first entry.
             c.tasks = {Task("ID_A", "a"), Task("ID_B", "")};
         },
         {"[Kernel] Task ID_B: CFG_TASK = \"\": タスクの関数名が空白です。"}},
        {"a direct pool needs no expression",
         [](CKernelStdConfigs& c) {
             c.fixedMemPools.resize(1);
             c.fixedMemPools[0].set_expression("");
         },
         {}},
        {"a pool by expression needs one",
         [](CKernelStdConfigs& c) {
             // The expression is left at its default, which the expected line shows to be empty;
             // switching direct off is what makes that an error.
             c.fixedMemPools.resize(1);
             c.fixedMemPools[0].set_direct(false);
         },
         {"[Kernel] FixedMemPool ID_MPF: CFG_MPFEXP = \"\": 固定長メモリプールの式が空白です。"}},
        {"overrun handlers unused: an empty handler passes",
         [](CKernelStdConfigs& c) {
             c.overrunHandlers.resize(1);
             c.overrunHandlers[0].set_ovrhdr("");
         },
         {}},
        {"overrun handlers used: an empty handler",
         [](CKernelStdConfigs& c) {
             c.general.set_enable_ovr(true);
             c.overrunHandlers.resize(1);
             c.overrunHandlers[0].set_ovrhdr("");
         },
         {"[Kernel] OverrunHandler: CFG_OVRHDR = \"\": オーバーランハンドラの関数名が空白です。"}},
        // No handler to look at: reported, never read past the list.
        {"overrun handlers used and none listed",
         [](CKernelStdConfigs& c) { c.general.set_enable_ovr(true); },
         {"[Kernel] OverrunHandler: CFG_OVRHDR = \"\": オーバーランハンドラの関数名が空白です。"}},
        // An empty ISR ID has no check of its own: its role names it, after the checks.
        {"an ISR is checked by its routine, and its ID by its role",
         [](CKernelStdConfigs& c) {
             // The two faults sit in different entries, and the report does not follow the list:
             // the routine missing from the second entry comes first, the ID missing from the
             // first entry after it.
             c.isrs.resize(2);
             c.isrs[0].set_isrid("");
             c.isrs[1].set_isr("");
         },
         {"[Kernel] Isr ID_ISR: CFG_ISR = \"\": 割込みサービスルーチンの関数名が空白です。",
          "[Kernel] Isr: CFG_ISRID = \"\": 空です。"}},
        {"initial count over the maximum",
         [](CKernelStdConfigs& c) {
             // The pair tests the boundary: a count of 2 with a maximum of 2 passes, while 3 with
             // a maximum of 2 is reported.
             c.semaphores.resize(2);
             c.semaphores[0].set_semid("ID_SEM0");
             c.semaphores[0].set_isemcnt(2);
             c.semaphores[0].set_maxsem(2);
             c.semaphores[1].set_semid("ID_SEM1");
             c.semaphores[1].set_isemcnt(3);
             c.semaphores[1].set_maxsem(2);
         },
         {"[Kernel] Semaphore ID_SEM1: CFG_ISEMCNT = \"3\", CFG_MAXSEM = \"2\": "
          "資源数の初期値が最大資源数を超えています。"}},
        {"cycle time below the tick",
         [](CKernelStdConfigs& c) {
             // A cycle time equal to the tick, 10 and 10, is accepted; 9 is the first value below
             // it and is reported.
             c.general.set_tick(10);
             c.cyclicHandlers.resize(2);
             c.cyclicHandlers[0].set_cycid("ID_EQUAL");
             c.cyclicHandlers[0].set_cyctim(10);
             c.cyclicHandlers[1].set_cycid("ID_BELOW");
             c.cyclicHandlers[1].set_cyctim(9);
         },
         {"[Kernel] CyclicHandler ID_BELOW: CFG_CYCTIM = \"9\", CFG_TICK = \"10\": "
          "起動周期がカーネルのチック時間未満になっています。"}},
        {"three tasks and two reserved fit five IDs",
         [](CKernelStdConfigs& c) {
             // Listed tasks and reserved IDs are added before the comparison: 3 + 2 = 5, which
             // equals the upper limit of 5 and passes.
             c.general.set_tskid_max_usr(2);
             c.tasks = {Task("A", "a"), Task("B", "b"), Task("C", "c")};
         },
         {}},
        {"four tasks and two reserved do not",
         [](CKernelStdConfigs& c) {
             // 4 + 2 = 6 exceeds 5. The line quotes the reserved number, 2, as the value of the
             // key, and not the sum.
             c.general.set_tskid_max_usr(2);
             c.tasks = {Task("A", "a"), Task("B", "b"), Task("C", "c"), Task("D", "d")};
         },
         {"[Kernel] IDMAX: CFG_TSKID_MAX = \"2\": タスクID数が上限値[5]を超えています。"}},
        {"several checks, in check order",
         [](CKernelStdConfigs& c) {
             // The faults are set in a different order from the expected lines, so the case shows
             // that the order comes from the checks and not from the setup. Priority 5 exceeds the
             // maximum of 4, and one task plus 5 reserved IDs makes 6, over the limit of 5.
             c.general.set_tskpri_max(4);
             c.general.set_tskid_max_usr(5);
             c.tasks = {Task("ID_HIGH", "high", 5)};
             c.alarmHandlers.resize(1);
             c.alarmHandlers[0].set_almhdr("");
             c.semaphores.resize(1);
             c.semaphores[0].set_semid("");
             c.devs.resize(1);
             // One device plus 100 reserved IDs makes 101, one over the range's upper limit of
             // 100.
             c.general.set_devid_max_usr(100);
         },
         {"[Kernel] Semaphore: CFG_SEMID = \"\": セマフォのIDが空白です。",
          "[Kernel] AlarmHandler ID_ALM: CFG_ALMHDR = \"\": アラームハンドラの関数名が空白です。",
          "[Kernel] Task ID_HIGH: CFG_ITSKPRI = \"5\", CFG_MAXTSKPRI = \"4\": "
          "優先度の初期値がカーネルの優先度数を超えています。",
          "[Kernel] IDMAX: CFG_TSKID_MAX = \"5\": タスクID数が上限値[5]を超えています。",
          "[Kernel] IDMAX: CFG_DEVID_MAX = \"100\": デバイスドライバID数が上限値[100]を超えています。"}},
    };
    for (const auto& c : cases) {
        // A new document for each case keeps one case's settings out of the next. Setup runs after
        // the description is loaded and edits the document's own configuration.
        CKernelStdDocument document;
        document.Initialize();
        ASSERT_TRUE(testsupport::DescriptionLoaded(document, Description(dir)));
        c.setup(*document.GetConfigs());
        // The lists outlive a case, so lines of the previous one would otherwise be counted here.
        g_lines.clear();
        g_texts.clear();
        EXPECT_EQ(document.Validate(&Record), c.lines.empty()) << c.name;
        std::vector<std::string> expected;
        for (const std::string& line : c.lines)
            expected.push_back(Text(line.c_str()));
        // Comparing whole lists checks number, order and wording together: an unexpected extra
        // line fails as surely as a missing one.
        EXPECT_EQ(g_texts, expected) << c.name;
        for (const ZoltpLogMessage& line : g_lines)
            EXPECT_EQ(line.type, ZOLTP_LOG_ERROR) << c.name;
    }
}

TEST(KernelValidate, RangesMissingFromTheDescriptionAllowNoObject) {
    // A description without ID ranges answers {0, 0}: any object is too many.
    CKernelStdDocument document;
    // No description is loaded between Initialize and the validation, which leaves the task limit
    // at 0. The single default task already exceeds it, while kinds without objects add no line.
    document.Initialize();
    document.GetConfigs()->tasks.resize(1);
    g_texts.clear();
    EXPECT_FALSE(document.Validate(&Record));
    EXPECT_EQ(g_texts, std::vector<std::string>{Text(
                           "[Kernel] IDMAX: CFG_TSKID_MAX = \"0\": タスクID数が上限値[0]を超えています。")});
    // Validation changes nothing and can be repeated.
    g_texts.clear();
    EXPECT_FALSE(document.Validate(&Record));
    EXPECT_EQ(g_texts.size(), 1u);
}

} // namespace

namespace {

// A value of the file no setting takes is reported until the project file
// holds the model's values: saving it (through the hidden file the host
// writes beside it) ends the report; the host's comparison copy elsewhere and
// the export do not.
TEST(KernelValidate, AValueReadIsReportedUntilTheProjectFileIsSaved) {
    const std::string dir = testsupport::TestWorkFolder();
    const std::string host =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<KuvoProject fileversion=\"300\">\n";
    const std::string file = dir + "/KuvoProject.tvc";
    // The text abc cannot become a number, so the report has to quote it as it stood in the file;
    // the model has no such value to show.
    testsupport::WriteFile(file, host +
                                     "<Kernel fileversion=\"301\"><General><CFG_TICK>abc</CFG_TICK></General>"
                                     "</Kernel></KuvoProject>\n");
    CKernelStdDocument document;
    document.Initialize();
    ASSERT_TRUE(testsupport::DescriptionLoaded(document, Description(dir)));
    ASSERT_TRUE(testsupport::Opened(document, file));
    // True only if validation fails and the report is exactly this one line. Clearing first makes
    // it repeatable, so it can be asked again after each kind of save.
    const auto refused = [&] {
        g_texts.clear();
        const bool valid = document.Validate(&Record);
        return !valid && g_texts == std::vector<std::string>{"[Kernel] General: CFG_TICK = \"abc\": " +
                                                             Text("0～65535 の整数ではありません。")};
    };
    // Lays down a project file without a Kernel element before the document is saved to that path,
    // replacing whatever the file held.
    const auto saveAs = [&](const std::string& path) {
        testsupport::WriteFile(path, host + "</KuvoProject>\n");
        return testsupport::Saved(document, path);
    };
    EXPECT_TRUE(refused());
    EXPECT_TRUE(refused()) << "validation reports it every time";
    // Saves that must leave the report standing come before the one that ends it; after that one
    // there would be nothing left to observe.
    ASSERT_TRUE(saveAs(testsupport::TestWorkFolder("elsewhere") + "/qzt0a1b2c.tvc"));
    EXPECT_TRUE(refused()) << "the comparison copy";
    {
        // The export fails here (no style sheet beside the test's plug-in);
        // only what it does to the report counts.
        testsupport::WriteFile(dir + "/KuvoProject.xml", host + "</KuvoProject>\n");
        ZoltErrors errors;
        document.SaveAs((dir + "/KuvoProject.xml").c_str(), errors);
    }
    EXPECT_TRUE(refused()) << "the export";
    // This path counts as saving the project: it lies in the opened file's folder, and its name is
    // a dot, the project file's full name and a suffix.
    ASSERT_TRUE(saveAs(dir + "/.KuvoProject.tvc.4711-0.tvc"));
    g_texts.clear();
    // The streamed operand is evaluated only when the expectation fails, so front() is not called
    // on the empty list of a successful run.
    EXPECT_TRUE(document.Validate(&Record)) << g_texts.front();
}

} // namespace

namespace {

// Each object the reading left out is one line naming it with the object
// kept; saving the project file, which then holds the objects the model
// holds, ends the report.
TEST(KernelValidate, ObjectsLeftOutByTheReadingAreReportedUntilTheProjectIsSaved) {
    const std::string dir = testsupport::TestWorkFolder();
    const std::string host =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<KuvoProject fileversion=\"300\">\n";
    const std::string file = dir + "/KuvoProject.tvc";
    // Three pairs of duplicates cover two wordings. The tasks differ in CFG_TASK, so the line can
    // quote main_task and shell_task; the pools and the interrupt handlers have nothing that tells
    // them apart, so their lines give the elements' positions, 1 and 2. Interrupt handlers are
    // matched by their number, 36, instead of an ID.
    testsupport::WriteFile(
        file, host + "<Kernel fileversion=\"301\">"
                     "<Task CFG_TSKID=\"ID_MAIN_TASK\"><CFG_TASK>main_task</CFG_TASK></Task>"
                     "<Task CFG_TSKID=\"ID_MAIN_TASK\"><CFG_TASK>shell_task</CFG_TASK></Task>"
                     "<FixedMemPool CFG_MPFID=\"ID_MPF\"/><FixedMemPool CFG_MPFID=\"ID_MPF\"/>"
                     "<IntHandler><CFG_INHNO>36</CFG_INHNO><CFG_INTHDR>irq0</CFG_INTHDR></IntHandler>"
                     "<IntHandler><CFG_INHNO>36</CFG_INHNO><CFG_INTHDR>irq0</CFG_INTHDR></IntHandler>"
                     "</Kernel></KuvoProject>\n");
    CKernelStdDocument document;
    document.Initialize();
    ASSERT_TRUE(testsupport::DescriptionLoaded(document, Description(dir)));
    ASSERT_TRUE(testsupport::Opened(document, file));
    g_texts.clear();
    EXPECT_FALSE(document.Validate(&Record));
    // The extra parentheses around the vector are needed because the preprocessor would take the
    // commas between its braces for separators of macro arguments.
    EXPECT_EQ(
        g_texts,
        (std::vector<std::string>{
            Text(
                "[Kernel] Task ID_MAIN_TASK: CFG_TSKID = \"ID_MAIN_TASK\": この値の Task 要素が 2 つあります "
                "(CFG_TASK = \"main_task\" と \"shell_task\")。2 つ目は読み込まれていません。"),
            Text("[Kernel] FixedMemPool ID_MPF: CFG_MPFID = \"ID_MPF\": この値の FixedMemPool 要素が 2 "
                 "つあります (FixedMemPool 要素の 1 番目と 2 番目)。2 つ目は読み込まれていません。"),
            Text("[Kernel] IntHandler 36: CFG_INHNO = \"36\": この値の IntHandler 要素が 2 つあります "
                 "(IntHandler 要素の 1 番目と 2 番目)。2 つ目は読み込まれていません。")}));
    testsupport::WriteFile(dir + "/.KuvoProject.tvc.1-0.tvc", host + "</KuvoProject>\n");
    ASSERT_TRUE(testsupport::Saved(document, dir + "/.KuvoProject.tvc.1-0.tvc"));
    g_texts.clear();
    EXPECT_TRUE(document.Validate(&Record)) << g_texts.front();
}

} // namespace
