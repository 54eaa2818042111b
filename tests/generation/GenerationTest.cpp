// Runs the built program headless (-f, -o) with the real kernel and CPU
// plug-ins, in a program folder of the test's own, and compares the
// generated files and the console lines with the expected files byte for
// byte. With KUVO_UPDATE_EXPECTED set, the expected files are rewritten from
// what the run gave instead (tests/update-expected.sh).

#include "GenerationSupport.h"

#include "Encoding/Babel.h"

#include <chrono>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>

namespace {

const std::string kKernelFolder = "Standard/Kernel/KuvoStdKnlCortexA";

bool Updating() {
    const char* update = std::getenv("KUVO_UPDATE_EXPECTED");
    return update && *update;
}

// The text compared with an expected file, or written into it when updating.
void ExpectMatches(const std::string& actual, const std::string& expectedFile) {
    const std::string path = std::string(KUVO_EXPECTED_DIR) + "/" + expectedFile;
    if (Updating()) {
        WriteFile(path, actual);
        return;
    }
    ASSERT_TRUE(fs::exists(path)) << path << " is missing: run tests/update-expected.sh";
    EXPECT_EQ(actual, ReadFile(path)) << "differs from " << path;
}

class Generation : public ProgramFolderTest {
protected:
    // The CPU plug-in generates nothing: the fixtures look at the kernel alone.
    void QuietCpu() {
        WriteFile(
            bin + "/Standard/CPU/RZA2/RZA2M.dexml",
            "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Settings>\n  <Identity fileversion=\"100\"/>\n"
            "  <SourceGeneration>\n    <Common/>\n  </SourceGeneration>\n</Settings>\n");
    }

    // A fixture description in place of the kernel's, and fixture scripts beside it.
    void UseKernelFixtures(const std::string& description, const std::vector<std::string>& scripts) {
        QuietCpu();
        WriteFile(bin + "/" + kKernelFolder + "/KuvoStdKnlCortexA.dexml",
                  ReadFile(std::string(KUVO_TEST_DATA_DIR) + "/descriptions/" + description));
        for (const std::string& script : scripts)
            WriteFile(bin + "/" + kKernelFolder + "/Scripts/" + script,
                      ReadFile(std::string(KUVO_TEST_DATA_DIR) + "/scripts/" + script));
    }

    // A fixture project (UTF-8 in the sources) saved in code page 932, as
    // the program writes project files.
    std::string Project(const std::string& fixture, bool outputResource = false) {
        std::string text = ReadFile(std::string(KUVO_TEST_DATA_DIR) + "/projects/" + fixture);
        if (outputResource)
            ReplaceAll(text, "<OutputResource>false", "<OutputResource>true");
        const std::string path = work + "/" + fixture;
        WriteFile(path, babel::utf8_to_sjis_cp932(text));
        return path;
    }

    void ExpectOutputMatches(const std::string& expectedFolder, const std::string& file) {
        ExpectMatches(ReadFile(out + "/" + file), expectedFolder + "/" + file);
    }
};

const std::vector<std::string> kJsonFiles = {
    "tasksinfo.json", "semsinfo.json", "flgsinfo.json", "dtqsinfo.json", "mbxsinfo.json",
    "mtxsinfo.json",  "mbfsinfo.json", "porsinfo.json", "mpfsinfo.json", "mplsinfo.json",
    "cycsinfo.json",  "almsinfo.json", "inhsinfo.json", "isrsinfo.json", "devsinfo.json",
};

// What the CPU plug-in generates for the sample (see the CPU section below).
const std::vector<std::string> kCpuFiles = {
    "rza2m_core.h",      "rza2m_cpu.h",      "rza2m_cpu_cfg.h", "rza2m_drivers.h",
    "rza2m_ether_cfg.c", "rza2m_evb.h",      "rza2m_exc_cfg.c", "rza2m_gcc.ld",
    "rza2m_intc_cfg.c",  "rza2m_ostm_cfg.c", "rza2m_pins.c",    "rza2m_scif_cfg.c",
};

// The bundled sample, as scripts/demo.sh generates it: the kernel's and the
// CPU's files and the fifteen resource files.
TEST_F(Generation, SampleProject) {
    const std::string sample = std::string(KUVO_SOURCE_DIR) + "/samples/RZA2M/KuvoProject.tvc";
    ASSERT_EQ(Run(sample, out), 0) << console << errors;
    EXPECT_EQ(errors, "");
    ExpectMatches(console, "sample/console.txt");
    std::vector<std::string> expected = {"kernel_cfg.c", "kernel_cfg.h", "kernel_id.h", "kernel_types.h"};
    expected.insert(expected.end(), kCpuFiles.begin(), kCpuFiles.end());
    expected.insert(expected.end(), kJsonFiles.begin(), kJsonFiles.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(FileNames(out), expected);
    for (const char* file : {"kernel_id.h", "kernel_cfg.h", "kernel_cfg.c"})
        ExpectOutputMatches("sample", file);
    // Texts of code page 932 come out escaped, one byte at a time.
    for (const std::string& file : kJsonFiles)
        ExpectOutputMatches("sample", file);
    EXPECT_EQ(ReadFile(out + "/kernel_types.h"),
              ReadFile(std::string(KUVO_SOURCE_DIR) +
                       "/Plugins/Kernel/KuvoStdKnlCortexA/data/Templates/kernel_types.h"));
}

TEST_F(Generation, SampleSourcesCompileForTheHostAndTheTarget) {
    ASSERT_EQ(Run(std::string(KUVO_SOURCE_DIR) + "/samples/RZA2M/KuvoProject.tvc", out), 0)
        << console << errors;
    ExpectSourcesCompileEverywhere(work, out);
}

// Without objects there are no tables, and the memory areas keep one unit.
TEST_F(Generation, AProjectWithoutObjectsCompiles) {
    QuietCpu();
    ASSERT_EQ(Run(Project("empty.tvc"), out), 0) << console << errors;
    ExpectSourcesCompileEverywhere(work, out);
    ExpectOutputMatches("empty", "kernel_cfg.c");
}

// The kernel's C where it once went wrong: stacks of odd sizes,
// mailboxes with message priority and pools sized by expressions (memory
// the areas leave out), control blocks as addresses and names, attribute
// bits with words of their own. It compiles for host and target, and the
// application side (data/checks/cases.c) finds every stack, queue header
// and pool where the kernel can use it.
TEST_F(Generation, KernelCasesCompileAndHandOutSoundMemory) {
    QuietCpu();
    ASSERT_EQ(Run(Project("cases.tvc"), out), 0) << console << errors;
    for (const char* file : {"kernel_id.h", "kernel_cfg.h", "kernel_cfg.c"})
        ExpectOutputMatches("cases", file);
    ExpectSourcesCompileEverywhere(work, out);

    const std::string program = work + "/cases";
    const std::string log = work + "/cases.log";
    const std::string build = "gcc -std=c99 -pedantic -Wall -Wextra -Werror -I. -o '" + program + "' '" +
                              KUVO_TEST_DATA_DIR + "/checks/cases.c' > '" + log + "' 2>&1";
    ASSERT_EQ(Platform::RunShellCommand(out, build, 0), 0) << ReadFile(log);
    EXPECT_EQ(Platform::RunShellCommand(out, "'" + program + "' > '" + log + "' 2>&1", 0), 0)
        << ReadFile(log);
}

TEST_F(Generation, AttributeBitsAreWrittenAsWords) {
    QuietCpu();
    ASSERT_EQ(Run(Project("cases.tvc"), out), 0) << console << errors;
    const std::string cfg = ReadFile(out + "/kernel_cfg.c");
    for (const char* row : {
             "[ID_T200 - 1] = { TA_ASM | TA_ACT | TA_DSP,",
             "[ID_T13 - 1] = { TA_HLNG | TA_ACT | TA_USR | TA_DSP | TA_FPU | TA_VPU,",
             "[ID_CYC_VPU - 1] = { TA_HLNG | TA_STA | TA_VPU,",
             "[ID_ALM_VPU - 1] = { TA_HLNG | TA_VPU,",
             "[ID_ISR_VPU - 1] = { { TA_ASM | TA_FPU | TA_VPU,",
             "{ 32, { TA_HLNG | TA_VPU, inh_vpu }, 10 },",
             "_kernel_dovr = { TA_HLNG | TA_VPU, ovr_handler };",
         })
        EXPECT_NE(cfg.find(row), std::string::npos) << row << "\n" << cfg;
}

// ID names that cannot be macro names of kernel_id.h, or that two objects
// share, are found by validation, each with a line naming it (and the other
// object where two are involved); nothing is written, and the files of an
// earlier generation stay as they were.
TEST_F(Generation, IdNamesThatDoNotCompileAreRefusedBeforeAnythingIsWritten) {
    QuietCpu();
    WriteFile(out + "/kernel_id.h", "#define ID_OLD 1\n");
    EXPECT_EQ(Run(Project("idnames.tvc"), out), 1) << console << errors;
    ExpectMatches(console, "idnames/console.txt");
    ExpectMatches(errors, "idnames/errors.txt");
    EXPECT_EQ(FileNames(out), std::vector<std::string>{"kernel_id.h"});
    EXPECT_EQ(ReadFile(out + "/kernel_id.h"), "#define ID_OLD 1\n");
}

// A file that cannot be written keeps its result line among the others; the
// line after it, on standard error, names the file and the cause (not a line
// of the framework's scripts), and the run's last line counts the files.
TEST_F(Generation, AFileThatCannotBeWrittenIsNamedWithItsCause) {
    fs::create_directories(out + "/kernel_cfg.c");
    EXPECT_EQ(Run(std::string(KUVO_SOURCE_DIR) + "/samples/RZA2M/KuvoProject.tvc", out), 3)
        << console << errors;
    EXPECT_NE(console.find("$WORK/out/kernel_id.h :成功\n$WORK/out/kernel_cfg.h :成功\n"
                           "$WORK/out/kernel_cfg.c :失敗\n$WORK/out/kernel_types.h :成功\n"),
              std::string::npos)
        << console;
    EXPECT_EQ(
        errors,
        "Error: Cannot replace file \"$WORK/out/kernel_cfg.c\": Is a directory\n"
        "Error: 書き込んだファイル 30、失敗したファイル 1、終了ステータス 3\n"); // with the 15 *info.json
}

// What the scripts see: bit results, attribute splits, pattern texts, every
// method of every kind, computed keys.
TEST_F(Generation, ScriptsSeeTheProject) {
    UseKernelFixtures("probe.dexml", {"probe_bit.txt.lua", "probe_objects.txt.lua"});
    ASSERT_EQ(Run(Project("objects.tvc"), out), 0) << console << errors;
    EXPECT_EQ(FileNames(out), (std::vector<std::string>{"probe_bit.txt", "probe_objects.txt"}));
    ExpectOutputMatches("objects", "probe_bit.txt");
    ExpectOutputMatches("objects", "probe_objects.txt");
    ExpectMatches(console, "objects/console.txt");
}

// A kernel section without general settings reads the class defaults, not
// the description's; kinds without objects still get their resource files.
TEST_F(Generation, DefaultGeneralSettings) {
    UseKernelFixtures("probe.dexml", {"probe_bit.txt.lua", "probe_objects.txt.lua"});
    ASSERT_EQ(Run(Project("nogeneral.tvc", true), out), 0) << console << errors;
    ExpectOutputMatches("nogeneral", "probe_objects.txt");
    for (const std::string& file : kJsonFiles)
        ExpectOutputMatches("nogeneral", file);
}

TEST_F(Generation, MemorySizes) {
    UseKernelFixtures("probe.dexml", {"probe_bit.txt.lua", "probe_objects.txt.lua"});
    ASSERT_EQ(Run(Project("memory.tvc"), out), 0) << console << errors;
    const std::string probe = ReadFile(out + "/probe_objects.txt");
    // ID tables 12 + 12, queue headers 72, SSBs 400; tasks 240, the mailbox
    // 24 + 72 + 32, the pools 80; less the mailbox's 32 of priority queues.
    EXPECT_NE(probe.find("CFG_SYSMEM_SIZE = 1912\n"), std::string::npos) << probe;
    // Stacks 100 + 200 rounded up once; the direct pool 30 rounded up.
    EXPECT_NE(probe.find("CFG_STKMEM_SIZE = 320\n"), std::string::npos) << probe;
    EXPECT_NE(probe.find("CFG_MPLMEM_SIZE = 40\n"), std::string::npos) << probe;
    ExpectOutputMatches("memory", "probe_objects.txt");
}

// Every failed check is one line, in check order; nothing is generated.
TEST_F(Generation, ValidationLinesInCheckOrder) {
    UseKernelFixtures("probe.dexml", {"probe_bit.txt.lua", "probe_objects.txt.lua"});
    EXPECT_EQ(Run(Project("invalid.tvc"), out), 1) << console << errors;
    ExpectMatches(console, "invalid/console.txt");
    ExpectMatches(errors, "invalid/errors.txt");
    EXPECT_EQ(FileNames(out), std::vector<std::string>{});
}

// Scripts and copies for every compiler first, then the compiler's own, in
// description order; a failing script or copy is reported and the next one
// still runs; the output is named within the file name only, also in a
// folder with a '.' in its name.
TEST_F(Generation, ScriptOrderByCompilerAndResultLines) {
    UseKernelFixtures("compilers.dexml", {"order_a.txt.lua", "order_b.txt.lua", "order_d.txt.lua",
                                          "order_x.txt.lua", "broken.txt.lua", "noext"});
    out = work + "/out.d";
    EXPECT_EQ(Run(Project("plain.tvc"), out), 3) << console << errors;
    ExpectMatches(console, "compilers/console.txt");
    ExpectMatches(errors, "compilers/errors.txt");
    EXPECT_EQ(FileNames(out), (std::vector<std::string>{"kernel_types.h", "noext", "order_a.txt",
                                                        "order_b.txt", "order_d.txt"}));
    EXPECT_EQ(ReadFile(out + "/order_a.txt"), "order_a.txt 1\n");
    EXPECT_EQ(ReadFile(out + "/noext"), "noext 2\n");
    EXPECT_EQ(ReadFile(out + "/order_b.txt"), "order_b.txt 3\n");
    EXPECT_EQ(ReadFile(out + "/order_d.txt"), "order_d.txt 4\n");
    EXPECT_FALSE(fs::exists(work + "/out"));
}

// A copy that holds the template's bytes is this generation's copy: left as
// it is, its time too, so that nothing is built again. A copy of other
// bytes is never taken for it, whatever its time: it is copied again.
TEST_F(Generation, ASecondGenerationCopiesNothing) {
    UseKernelFixtures("compilers.dexml", {"order_a.txt.lua", "order_b.txt.lua", "order_d.txt.lua",
                                          "order_x.txt.lua", "broken.txt.lua", "noext"});
    const std::string project = Project("plain.tvc");
    const std::string copied = out + "/kernel_types.h";
    const std::string source = bin + "/" + kKernelFolder + "/Templates/kernel_types.h";
    ASSERT_EQ(Run(project, out), 3);
    ASSERT_EQ(ReadFile(copied), ReadFile(source));
    const std::string first = console;

    const auto later = fs::last_write_time(source) + std::chrono::hours(1);
    fs::last_write_time(copied, later);
    ASSERT_EQ(Run(project, out), 3);
    EXPECT_EQ(fs::last_write_time(copied), later);
    EXPECT_EQ(console, first);

    for (const auto time : {later, fs::last_write_time(source) - std::chrono::hours(1)}) {
        WriteFile(copied, "edited\n");
        fs::last_write_time(copied, time);
        ASSERT_EQ(Run(project, out), 3);
        EXPECT_EQ(ReadFile(copied), ReadFile(source));
        EXPECT_EQ(fs::last_write_time(copied), fs::last_write_time(source));
        EXPECT_EQ(console, first);
    }
}

// The sample with some texts replaced, saved where the test works.
std::string SampleVariant(const std::string& work, const std::string& name,
                          const std::vector<std::pair<std::string, std::string>>& replacements) {
    std::string text = ReadFile(std::string(KUVO_SOURCE_DIR) + "/samples/RZA2M/KuvoProject.tvc");
    for (const auto& replacement : replacements) {
        EXPECT_NE(text.find(replacement.first), std::string::npos) << replacement.first;
        ReplaceAll(text, replacement.first, replacement.second);
    }
    const std::string path = work + "/" + name;
    WriteFile(path, text);
    return path;
}

// ---------------------------------------------------------------------------
// The kernel's values in their C roles: what validation lets through compiles
// and says what the project says; what it refuses is refused before anything
// is written.

// The fixture values.tvc (UTF-8) with the first element of each key holding a value.
std::string ValuesProject(const std::vector<std::pair<std::string, std::string>>& values) {
    std::string text = ReadFile(std::string(KUVO_TEST_DATA_DIR) + "/projects/values.tvc");
    for (const auto& [key, value] : values) {
        const size_t open = text.find("<" + key + ">");
        const size_t close = text.find("</" + key + ">", open);
        EXPECT_NE(open, std::string::npos) << key;
        if (open == std::string::npos || close == std::string::npos)
            continue;
        const size_t start = open + key.size() + 2;
        text.replace(start, close - start, XmlEscaped(value));
    }
    return text;
}

// Where each key's value shows in the generated files: the file and the text
// it is written as ("" when the value is none).
struct Written {
    const char* file;
    std::string (*text)(const std::string& value);
};

bool Blank(const std::string& value) {
    return value.find_first_not_of(" \t") == std::string::npos;
}

const std::map<std::string, Written>& WrittenAs() {
    static const std::map<std::string, Written> written = {
        {"CFG_IDLEFUNC",
         {"kernel_cfg.c",
          [](const std::string& v) {
              return "const IDLE_FP _kernel_idle = " + (v.empty() ? "NULL" : v) + ";";
          }}},
        {"CFG_INISTK",
         {"kernel_cfg.h", [](const std::string& v) { return "#define KUVO_INISTK " + v + "\n"; }}},
        {"CFG_TRACE",
         {"kernel_cfg.h", [](const std::string& v) { return "#define KUVO_TRACE " + v + "\n"; }}},
        {"CFG_AGENT",
         {"kernel_cfg.h", [](const std::string& v) { return "#define KUVO_AGENT " + v + "\n"; }}},
        {"CFG_TSKEXINF",
         {"kernel_cfg.c",
          [](const std::string& v) {
              return "[ID_T - 1] = { TA_HLNG | TA_ACT, " + (Blank(v) ? "(VP_INT)0" : "(VP_INT)(" + v + ")") +
                     ",";
          }}},
        {"CFG_CYCEXINF",
         {"kernel_cfg.c",
          [](const std::string& v) {
              return "[ID_C - 1] = { TA_HLNG, " + (Blank(v) ? "(VP_INT)0" : "(VP_INT)(" + v + ")") + ",";
          }}},
        {"CFG_ALMEXINF",
         {"kernel_cfg.c",
          [](const std::string& v) {
              return "[ID_A - 1] = { TA_HLNG, " + (Blank(v) ? "(VP_INT)0" : "(VP_INT)(" + v + ")") + ",";
          }}},
        {"CFG_ISREXINF",
         {"kernel_cfg.c",
          [](const std::string& v) {
              return "[ID_I - 1] = { { TA_HLNG, " + (Blank(v) ? "(VP_INT)0" : "(VP_INT)(" + v + ")") + ",";
          }}},
        {"CFG_CTRBLK",
         {"kernel_cfg.c",
          [](const std::string& v) {
              return "[ID_V - 1] = { dev_v, " + (Blank(v) ? "NULL" : "(VP)(" + v + ")");
          }}},
        {"CFG_MPFEXP", {"kernel_cfg.c", [](const std::string& v) { return "(UINT)(" + v + ")"; }}},
        {"CFG_ADDHEADER",
         {"kernel_cfg.c",
          [](const std::string& v) {
              return v.empty() ? "#include \"kernel_id.h\"\n\n"
                               : "#include \"kernel_id.h\"\n#include \"" + v + "\"\n";
          }}},
    };
    return written;
}

// The hostile values that pass validation for some keys (the kernel's tests
// try every key with every one of them), and those keys: the files they give
// compile for the host and the target and hold each value.
TEST_F(Generation, ValuesTheirRolesTakeCompileAndAreWrittenAsTheProjectSaysThem) {
    QuietCpu();
    const std::vector<std::string> exinf = {"CFG_TSKEXINF", "CFG_CYCEXINF", "CFG_ALMEXINF", "CFG_ISREXINF"};
    const std::vector<std::string> words = {"CFG_INISTK", "CFG_TRACE", "CFG_AGENT"};
    const auto with = [](std::vector<std::string> keys, const std::vector<std::string>& more) {
        keys.insert(keys.end(), more.begin(), more.end());
        return keys;
    };
    const struct {
        std::string value; // UTF-8
        std::vector<std::string> keys;
    } cases[] = {
        {"", with(exinf, {"CFG_IDLEFUNC", "CFG_CTRBLK", "CFG_ADDHEADER"})},
        {" ", with(exinf, {"CFG_CTRBLK", "CFG_ADDHEADER"})},
        {"12abc", {"CFG_ADDHEADER"}},
        {"a b", {"CFG_ADDHEADER"}},
        {"０", {"CFG_ADDHEADER"}},
        {"2147483648", with(exinf, {"CFG_CTRBLK", "CFG_ADDHEADER"})},
        {"9223372036854775808", {"CFG_ADDHEADER"}},
        {"int", {"CFG_ADDHEADER"}},
        {"ID_S", with(with(exinf, words), {"CFG_MPFEXP", "CFG_ADDHEADER"})},
        {"inh_i", with(with(exinf, words), {"CFG_ADDHEADER"})},
        {"UB", with(words, {"CFG_ADDHEADER"})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("\"" + c.value + "\"");
        std::vector<std::pair<std::string, std::string>> values;
        for (const std::string& key : c.keys)
            values.emplace_back(key, c.value);
        const std::string path = work + "/values.tvc";
        WriteFile(path, babel::utf8_to_sjis_cp932(ValuesProject(values)));
        fs::remove_all(out);
        ASSERT_EQ(Run(path, out), 0) << console << errors;
        const std::string value = babel::utf8_to_sjis_cp932(c.value);
        for (const std::string& key : c.keys) {
            const Written& written = WrittenAs().at(key);
            EXPECT_NE(ReadFile(out + "/" + written.file).find(written.text(value)), std::string::npos)
                << key << "\n"
                << ReadFile(out + "/" + written.file);
        }
        // The header the project names is the application's: here an empty one.
        if (!value.empty())
            WriteFile(out + "/" + value, "");
        ExpectSourcesCompileEverywhere(work, out);
    }
}

// The sample, edited as a user would: each edit is one line naming what is
// wrong (and the other object, where two are involved), status 1, nothing
// written.
TEST_F(Generation, EditsOfTheSampleThatWouldNotCompileAreRefusedBeforeAnythingIsWritten) {
    const struct {
        const char* name;
        std::vector<std::pair<std::string, std::string>> edits;
        std::string line; // UTF-8
    } cases[] = {
        {"two tasks of one ID",
         {{"CFG_TSKID=\"ID_SHELL_TASK\"", "CFG_TSKID=\"ID_MAIN_TASK\""}},
         "[Kernel] Task ID_MAIN_TASK: CFG_TSKID = \"ID_MAIN_TASK\": この値の Task 要素が 2 つあります "
         "(CFG_TASK = \"main_task\" と \"shell_task\")。2 つ目は読み込まれていません。"},
        {"two semaphores of one ID",
         {{"CFG_SEMID=\"ID_SEM_I2C\"", "CFG_SEMID=\"ID_SEM_UART_TX\""}},
         "[Kernel] Semaphore ID_SEM_UART_TX: CFG_SEMID = \"ID_SEM_UART_TX\": この値の Semaphore 要素が 2 "
         "つあります (Semaphore 要素の 1 番目と 2 番目)。2 つ目は読み込まれていません。"},
        {"two fixed-size pools of one ID",
         {{"CFG_MPFID=\"ID_MPF_LOG\"", "CFG_MPFID=\"ID_MPF_MSG\""}},
         "[Kernel] FixedMemPool ID_MPF_MSG: CFG_MPFID = \"ID_MPF_MSG\": この値の FixedMemPool 要素が 2 "
         "つあります (FixedMemPool 要素の 1 番目と 2 番目)。2 つ目は読み込まれていません。"},
        {"two interrupt handlers of one number",
         {{"<CFG_INHATR>0</CFG_INHATR>\n    </IntHandler>",
           "<CFG_INHATR>0</CFG_INHATR>\n    </IntHandler>\n    <IntHandler name=\"irq1\" "
           "externaluse=\"false\" "
           "objname=\"irq1\">\n      <CFG_INHNO>36</CFG_INHNO>\n      <CFG_INTHDR>irq1_handler</CFG_INTHDR>\n"
           "      <CFG_INHIMASK>10</CFG_INHIMASK>\n      <CFG_INHATR>0</CFG_INHATR>\n    </IntHandler>"}},
         "[Kernel] IntHandler 36: CFG_INHNO = \"36\": この値の IntHandler 要素が 2 つあります "
         "(CFG_INTHDR = \"irq0_handler\" と \"irq1_handler\")。2 つ目は読み込まれていません。"},
        {"a semaphore named as a task",
         {{"CFG_SEMID=\"ID_SEM_I2C\"", "CFG_SEMID=\"ID_MAIN_TASK\""}},
         "[Kernel] Semaphore ID_MAIN_TASK: CFG_SEMID = \"ID_MAIN_TASK\": Task ID_MAIN_TASK (CFG_TSKID) "
         "にも同じ ID 名があります。"},
        {"a task function of two words",
         {{"<CFG_TASK>main_task<", "<CFG_TASK>main task<"}},
         "[Kernel] Task ID_MAIN_TASK: CFG_TASK = \"main task\": C の識別子ではありません。"},
        {"a ceiling above the kernel's priorities",
         {{"<CFG_CEILPRI>3<", "<CFG_CEILPRI>200<"}},
         "[Kernel] Mutex ID_MTX_DISPLAY: CFG_CEILPRI = \"200\", CFG_MAXTSKPRI = \"16\": "
         "上限優先度がカーネルの優先度数を超えています。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(out);
        EXPECT_EQ(Run(SampleVariant(work, "edited.tvc", c.edits), out), 1) << console << errors;
        EXPECT_NE(errors.find("Error: " + c.line + "\n"), std::string::npos) << errors;
        EXPECT_EQ(FileNames(out), std::vector<std::string>{});
    }
}

// With the key record on, every key the kernel's scripts read over the
// fixtures of its cases (the CPU generating nothing) is declared with its
// role, through the queries and through the kernel's own accessors, and no
// value they are handed fails it.
TEST_F(Generation, EveryKeyTheKernelsScriptsReadHasItsRole) {
    QuietCpu();
    const std::string record = work + "/keys.txt";
    setenv("KUVO_RECORD_KEYS", record.c_str(), 1);
    for (const char* fixture : {"cases.tvc", "values.tvc"})
        EXPECT_EQ(Run(Project(fixture), out), 0) << fixture << "\n" << console << errors;
    unsetenv("KUVO_RECORD_KEYS");
    std::vector<std::pair<std::string, bool>> open; // keys read, and whether a role was named
    std::set<std::string> fields;
    std::istringstream lines(ReadFile(record));
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string> parts;
        std::istringstream fieldsOfLine(line);
        for (std::string part; std::getline(fieldsOfLine, part, '\t');)
            parts.push_back(part);
        ASSERT_GE(parts.size(), 2u) << line;
        EXPECT_NE(parts[0], "bad") << line;
        if (parts[0] == "read")
            open.emplace_back(parts[1], false);
        else if (parts[0] == "role" && !open.empty() && open.back().first == parts[1])
            open.back().second = true;
        else if (parts[0] == "done" && !open.empty()) {
            EXPECT_TRUE(open.back().second) << parts[1] << " has no role";
            open.pop_back();
        } else if (parts[0] == "field") {
            ASSERT_EQ(parts.size(), 3u) << line;
            EXPECT_NE(parts[2], "-") << line;
            fields.insert(parts[1]);
        }
    }
    // The tables' fields come through the plug-in's own accessors.
    for (const char* key :
         {"CFG_TSKID", "CFG_TASK", "CFG_TSKEXINF", "CFG_CTRBLK", "CFG_MPFEXP", "CFG_INISTK"})
        EXPECT_TRUE(fields.count(key)) << key;
}

// ---------------------------------------------------------------------------
// The CPU plug-in's generation: its sources of the sample, what the driver
// lists add, what its validation reports, a chip it does not know.

const std::string kCpuFolder = "Standard/CPU/RZA2";

TEST_F(Generation, CpuSourcesOfTheSample) {
    ASSERT_EQ(Run(std::string(KUVO_SOURCE_DIR) + "/samples/RZA2M/KuvoProject.tvc", out), 0)
        << console << errors;
    for (const char* file : {"rza2m_cpu_cfg.h", "rza2m_core.h", "rza2m_exc_cfg.c", "rza2m_pins.c",
                             "rza2m_intc_cfg.c", "rza2m_ostm_cfg.c", "rza2m_scif_cfg.c", "rza2m_ether_cfg.c"})
        ExpectOutputMatches("sample", file);
    for (const char* copied : {"rza2m_cpu.h", "rza2m_drivers.h", "rza2m_evb.h", "rza2m_gcc.ld"})
        EXPECT_EQ(
            ReadFile(out + "/" + copied),
            ReadFile(std::string(KUVO_SOURCE_DIR) + "/Plugins/CPU/KuvoStdCpuRZA2/data/Templates/" + copied))
            << copied;
}

// The drivers' entry points as the kernel's tables declare them and as the
// CPU's header does: one unit holding both compiles.
TEST_F(Generation, KernelTablesAndCpuDriversCompileTogether) {
    ASSERT_EQ(Run(std::string(KUVO_SOURCE_DIR) + "/samples/RZA2M/KuvoProject.tvc", out), 0)
        << console << errors;
    ExpectCompilesTogether(
        work, out,
        "#include \"kernel_cfg.c\"\n#include \"rza2m_drivers.h\"\n#include \"rza2m_cpu.h\"\n"
        "#include \"rza2m_evb.h\"\n#include \"rza2m_core.h\"\n");
}

// Every finding is one line, in check order; nothing is generated.
TEST_F(Generation, CpuValidationLines) {
    const std::string project =
        SampleVariant(work, "cpuinvalid.tvc",
                      {{"<CFG_TIM_IPL>120</CFG_TIM_IPL>", "<CFG_TIM_IPL>4</CFG_TIM_IPL>"},
                       {"<CFG_UARTID>DID_UART2</CFG_UARTID>", "<CFG_UARTID/>"},
                       {"<CFG_UART_XOFF>1536</CFG_UART_XOFF>", "<CFG_UART_XOFF>2048</CFG_UART_XOFF>"}});
    EXPECT_EQ(Run(project, out), 1) << console << errors;
    ExpectMatches(console, "cpu-invalid/console.txt");
    ExpectMatches(errors, "cpu-invalid/errors.txt");
    EXPECT_EQ(FileNames(out), std::vector<std::string>{});
}

// A chip the catalogue does not list (also the right name with a blank after
// it) is named in a line, and the run ends as a failed generation; the
// kernel's files are still made.
TEST_F(Generation, AChipNotInTheCatalogueFailsTheRun) {
    for (const char* chip : {"RZ/A9", "RZ/A2M "}) {
        SCOPED_TRACE(chip);
        const std::string project = SampleVariant(
            work, "nochip.tvc", {{"name=\"RZ/A2M\" target=", std::string("name=\"") + chip + "\" target="}});
        fs::remove_all(out);
        EXPECT_EQ(Run(project, out), 3) << console << errors;
        const std::string line = std::string("チップ \"") + chip + "\" がチップカタログにありません。";
        EXPECT_NE(errors.find(line), std::string::npos) << errors;
        EXPECT_TRUE(fs::exists(out + "/kernel_cfg.c"));
        EXPECT_FALSE(fs::exists(out + "/rza2m_cpu_cfg.h"));
    }
}

// A chip whose description cannot be read: the same, naming the file.
TEST_F(Generation, AnUnreadableChipDescriptionFailsTheRun) {
    WriteFile(bin + "/" + kCpuFolder + "/RZA2M.dexml", "<Settings><chips>");
    EXPECT_EQ(Run(std::string(KUVO_SOURCE_DIR) + "/samples/RZA2M/KuvoProject.tvc", out), 3) << console;
    EXPECT_NE(errors.find("RZA2M.dexml"), std::string::npos) << errors;
    EXPECT_FALSE(fs::exists(out + "/rza2m_cpu_cfg.h"));
}

// ---------------------------------------------------------------------------
// The TCP/IP stack's generation: the second sample (the stack on, one
// Ethernet interface, two sockets) with the kernel's and the CPU's files.

const std::string kNetSample = "/samples/RZA2M-Net/KuvoProject.tvc";
const std::string kLirraFolder = "Standard/Middle/LirraStd";

// What the stack generates for the sample: its two scripts' files, its types,
// the port of the core and the stack's version header; the PPP link's and
// SSL's files with their types, modem and port headers.
const std::vector<std::string> kLirraFiles = {"lirra_cfg.c",
                                              "lirra_cfg.h",
                                              "lirra_cfg_types.h",
                                              "lirra_apps_types.h",
                                              "lirra_port_cortexa9.h",
                                              "lirra_ver.h",
                                              "lirra_ppp_cfg.c",
                                              "lirra_ppp_types.h",
                                              "lirra_ppp_modem.h",
                                              "lirra_ssl_cfg.c",
                                              "lirra_ssl_types.h",
                                              "lirra_ssl_crypto_sw.h",
                                              "lirra_ssl_port_cortexa9.h"};
// The files of the applications the sample does not use, each saying so.
const std::vector<std::string> kUnusedAppFiles = {
    "lirra_bootpc_cfg.c", "lirra_bsdwrp_cfg.c", "lirra_dhcpd_cfg.c", "lirra_ffsys_cfg.c", "lirra_ftpc_cfg.c",
    "lirra_ftpd_cfg.c",   "lirra_httpc_cfg.c",  "lirra_ping_cfg.c",  "lirra_pop3c_cfg.c", "lirra_rstp_cfg.c",
    "lirra_smtpua_cfg.c", "lirra_sntpd_cfg.c",  "lirra_tftpc_cfg.c", "lirra_tftpd_cfg.c"};
// The sample's applications: the DHCP client with its sample task, the HTTP
// server, the SNTP client with its sample task, the Telnet server, SNMP and
// the MQTT client.
const std::vector<std::string> kAppFiles = {"lirra_dhcpc_cfg.c",   "lirra_httpd_cfg.c", "lirra_sntpc_cfg.c",
                                            "lirra_telnetd_cfg.c", "lirra_snmp_cfg.c",  "lirra_mqttc_cfg.c"};
const std::vector<std::string> kSampleTasks = {"dhcpc_sample.c", "sntpc_sample.c"};

TEST_F(Generation, NetworkSampleProject) {
    ASSERT_EQ(Run(std::string(KUVO_SOURCE_DIR) + kNetSample, out), 0) << console << errors;
    EXPECT_EQ(errors, "");
    ExpectMatches(console, "sample-net/console.txt");
    std::vector<std::string> expected = {"kernel_cfg.c", "kernel_cfg.h", "kernel_id.h", "kernel_types.h"};
    expected.insert(expected.end(), kCpuFiles.begin(), kCpuFiles.end());
    expected.insert(expected.end(), kJsonFiles.begin(), kJsonFiles.end());
    expected.insert(expected.end(), kLirraFiles.begin(), kLirraFiles.end());
    expected.insert(expected.end(), kAppFiles.begin(), kAppFiles.end());
    expected.insert(expected.end(), kSampleTasks.begin(), kSampleTasks.end());
    expected.insert(expected.end(), kUnusedAppFiles.begin(), kUnusedAppFiles.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(FileNames(out), expected);
    // The stack's and the applications' tables, and the kernel's with their objects in them.
    for (const char* file : {"lirra_cfg.h", "lirra_cfg.c", "kernel_id.h", "kernel_cfg.c", "lirra_ppp_cfg.c",
                             "lirra_ssl_cfg.c", "lirra_ftpd_cfg.c"})
        ExpectOutputMatches("sample-net", file);
    for (const std::string& file : kAppFiles)
        ExpectOutputMatches("sample-net", file);
    const std::string data = std::string(KUVO_SOURCE_DIR) + "/Plugins/Middle/LirraStd/data/";
    for (const char* copied :
         {"lirra_cfg_types.h", "lirra_apps_types.h", "lirra_port_cortexa9.h", "lirra_ppp_types.h",
          "lirra_ppp_modem.h", "lirra_ssl_types.h", "lirra_ssl_crypto_sw.h", "lirra_ssl_port_cortexa9.h"})
        EXPECT_EQ(ReadFile(out + "/" + copied), ReadFile(data + "Templates/" + copied)) << copied;
    for (const std::string& sample : kSampleTasks)
        EXPECT_EQ(ReadFile(out + "/" + sample), ReadFile(data + "Source/samples/" + sample)) << sample;
    EXPECT_EQ(ReadFile(out + "/lirra_ver.h"), ReadFile(data + "Source/include/lirra_ver.h"));
}

// Every file compiles on its own, and the stack's tables with the kernel's and
// the CPU's headers in one unit, for the host and the Cortex-A9.
TEST_F(Generation, NetworkSampleCompilesWithTheKernelAndTheCpu) {
    ASSERT_EQ(Run(std::string(KUVO_SOURCE_DIR) + kNetSample, out), 0) << console << errors;
    ExpectSourcesCompileEverywhere(work, out);
    std::string unit =
        "#include \"kernel_cfg.c\"\n#include \"lirra_cfg.c\"\n#include \"rza2m_drivers.h\"\n"
        "#include \"rza2m_cpu.h\"\n#include \"lirra_port_cortexa9.h\"\n#include \"lirra_ver.h\"\n"
        "#include \"lirra_ppp_cfg.c\"\n#include \"lirra_ssl_cfg.c\"\n#include \"lirra_ppp_modem.h\"\n"
        "#include \"lirra_ssl_crypto_sw.h\"\n#include \"lirra_ssl_port_cortexa9.h\"\n";
    for (const std::string& file : kAppFiles)
        unit += "#include \"" + file + "\"\n";
    ExpectCompilesTogether(work, out, unit);
}

// The network sample with every application on (made by the stack document's
// editing, tests/generation/data/apps): each application's file, all of them
// compiling alone and in one unit with the stack's and the kernel's tables.
TEST_F(Generation, EveryApplicationGeneratesAndCompiles) {
    const std::string project = std::string(KUVO_TEST_DATA_DIR) + "/apps/KuvoProject.tvc";
    ASSERT_EQ(Run(project, out), 0) << console << errors;
    const std::vector<std::string> others = {"lirra_httpc_cfg.c",  "lirra_ftpd_cfg.c",  "lirra_ftpc_cfg.c",
                                             "lirra_tftpd_cfg.c",  "lirra_tftpc_cfg.c", "lirra_ping_cfg.c",
                                             "lirra_ffsys_cfg.c",  "lirra_dhcpd_cfg.c", "lirra_smtpua_cfg.c",
                                             "lirra_pop3c_cfg.c",  "lirra_sntpd_cfg.c", "lirra_bootpc_cfg.c",
                                             "lirra_bsdwrp_cfg.c", "lirra_rstp_cfg.c"};
    for (const std::string& file : others)
        ExpectOutputMatches("apps", file);
    ExpectSourcesCompileEverywhere(work, out);
    std::string unit = "#include \"kernel_cfg.c\"\n#include \"lirra_cfg.c\"\n";
    for (const std::vector<std::string>* files : {&kAppFiles, &others})
        for (const std::string& file : *files)
            unit += "#include \"" + file + "\"\n";
    ExpectCompilesTogether(work, out, unit);
}

// A stack script that fails (its installation changed on purpose) fails
// its file with the script's line, and the run ends as a failed generation;
// the other plug-ins' files are written.
TEST_F(Generation, AStackFileThatFailsFailsTheRun) {
    WriteFile(bin + "/" + kLirraFolder + "/Scripts/lirra_cfg.h.lua",
              "error(\"lirra_cfg.h is not written by this installation\", 0)\n");
    EXPECT_EQ(Run(std::string(KUVO_SOURCE_DIR) + kNetSample, out), 3) << console << errors;
    // The result line among the others; what went wrong on standard error.
    EXPECT_NE(console.find("lirra_cfg.h :失敗\n"), std::string::npos) << console;
    EXPECT_NE(errors.find("Error: lirra_cfg.h is not written by this installation\n"), std::string::npos)
        << errors;
    EXPECT_TRUE(fs::exists(out + "/kernel_cfg.c"));
}

// With the stack off, its plug-in generates nothing.
// The network sample with the stack switched off, and the stack's kernel
// objects (named ID_LIRRA_… and after its applications) gone with it.
std::string StackOff(const std::string& work) {
    const std::string text = ReadFile(std::string(KUVO_SOURCE_DIR) + kNetSample);
    std::string off;
    for (size_t at = 0; at < text.size();) {
        const size_t end = std::min(text.find('\n', at), text.size() - 1) + 1;
        const std::string line = text.substr(at, end - at);
        size_t next = end;
        for (const char* tag : {"Task", "Semaphore", "EventFlag", "Mailbox", "FixedMemPool"})
            for (const char* prefix :
                 {"ID_LIRRA_", "ID_DHCPC_", "ID_HTTPD_", "ID_SNTPC_", "ID_TELNETD_", "ID_MQTTC_", "ID_SNMP_"})
                if (line.rfind(std::string("    <") + tag + " ", 0) == 0 &&
                    line.find(std::string("ID=\"") + prefix) != std::string::npos)
                    next = text.find(std::string("</") + tag + ">\n", at) + std::string(tag).size() + 4;
        if (next == end)
            off += line;
        at = next;
    }
    const std::string use = "<CFG_LIRRA_USE>true</CFG_LIRRA_USE>";
    EXPECT_NE(off.find(use), std::string::npos);
    off.replace(off.find(use), use.size(), "<CFG_LIRRA_USE>false</CFG_LIRRA_USE>");
    EXPECT_EQ(off.find("ID_LIRRA_SEM"), std::string::npos);
    WriteFile(work + "/off.tvc", off);
    return work + "/off.tvc";
}

TEST_F(Generation, AProjectWithTheStackOffGeneratesNoStackFiles) {
    ASSERT_EQ(Run(StackOff(work), out), 0) << console << errors;
    for (const std::string& file : kLirraFiles)
        EXPECT_FALSE(fs::exists(out + "/" + file)) << file;
}

// Switching the stack off and generating into the same folder: the files
// the stack's scripts made before say the stack is not used, and compile.
TEST_F(Generation, TheStackSwitchedOffLeavesNoFileClaimingIt) {
    ASSERT_EQ(Run(std::string(KUVO_SOURCE_DIR) + kNetSample, out), 0) << console << errors;
    ASSERT_EQ(Run(StackOff(work), out), 0) << console << errors;
    for (const char* file : {"lirra_cfg.h", "lirra_cfg.c", "lirra_ppp_cfg.c", "lirra_ssl_cfg.c",
                             "lirra_dhcpc_cfg.c", "lirra_httpd_cfg.c"}) {
        const std::string text = ReadFile(out + "/" + file);
        EXPECT_NE(text.find("is not used: this file configures nothing"), std::string::npos) << file;
        EXPECT_EQ(text.find("ID_NETIF"), std::string::npos) << file;
        EXPECT_EQ(text.find("ID_SOC"), std::string::npos) << file;
    }
    ExpectSourcesCompileEverywhere(work, out);
}

} // namespace
