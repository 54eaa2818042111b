// Runs the built program headless (-f, -o) with the real kernel and CPU
// plug-ins, in a program folder of the test's own, and compares the
// generated files and the console lines with the expected files byte for
// byte. With KUVO_UPDATE_EXPECTED set, the expected files are rewritten from
// what the run gave instead (tests/update-expected.sh).

#include "GenerationSupport.h"

#include "Encoding/Babel.h"

#include <chrono>
#include <cstdlib>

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
// share, fail that file with one line naming them; the project passes
// validation, the other files are still written, and no old kernel_id.h is
// left to be compiled with them.
TEST_F(Generation, IdNamesThatDoNotCompileFailKernelIdH) {
    QuietCpu();
    WriteFile(out + "/kernel_id.h", "#define ID_OLD 1\n");
    EXPECT_EQ(Run(Project("idnames.tvc"), out), 3) << console << errors;
    ExpectMatches(console, "idnames/console.txt");
    ExpectMatches(errors, "idnames/errors.txt");
    EXPECT_EQ(FileNames(out), (std::vector<std::string>{"kernel_cfg.c", "kernel_cfg.h", "kernel_types.h"}));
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
    EXPECT_EQ(errors, "Error: Cannot replace file \"$WORK/out/kernel_cfg.c\": Is a directory\n"
                      "Error: 書き込んだファイル 15、失敗したファイル 1、終了ステータス 3\n");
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

// ---------------------------------------------------------------------------
// The CPU plug-in's generation: its sources of the sample, what the driver
// lists add, what its validation reports, a chip it does not know.

const std::string kCpuFolder = "Standard/CPU/RZA2";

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
