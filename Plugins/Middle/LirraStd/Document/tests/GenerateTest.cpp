// Generation of the stack's sources: which lists run for the project, their
// order, the result lines, and the answer the host gets.

#include "LirraDocTestSupport.h"

using namespace lirradoc;
using namespace Lirra::Standard;

namespace {

// The %s takes the script's bare name and no newline follows it, so the content of a generated
// file tells which script wrote it: Scripts/gcc.c.lua writes exactly "gcc.c".
const char* const kScript = "local out = io.open(ZoltGetOutputFile(), 'w') out:write('%s') out:close()\n";

// A script that writes its own name, and a file to copy.
void WriteScript(const std::string& folder, const std::string& name) {
    // The filled template stays far below 256 characters for the short names used here. With a
    // much longer name snprintf would cut the text, leaving a script that does not parse.
    char text[256];
    std::snprintf(text, sizeof text, kScript, name.c_str());
    testsupport::WriteFile(folder + "/Scripts/" + name + ".lua", text);
}

// Each list names files of its own, so a result line identifies the list it came from. The
// exception is version.h, which is both a script's output and a copied file, so that the order of
// the two can be checked by content.
Description Generating() {
    Description d;
    d.ipv6 =
        R"(<Category name="IPv6"><CopyFiles><file>$(KUVO_CFG)/Templates/ipv6.h</file></CopyFiles></Category>)";
    // The item's data is the way from a device name to its driver: an interface on Ethernet0 leads
    // to Ethernet0.xml, which WriteFiles creates, and from there to eth.c.
    d.interface = R"(<Category name="Interface">
      <Parameter symbol="CFG_LIRRA_IFDEV"><ComboBox name="IDC_CMB_IFDEV" selectedindex="0">
        <Item text="Loopback" data="Loopback.xml"/><Item text="Ethernet0" data="Ethernet0.xml"/></ComboBox></Parameter>
      </Category>)";
    d.versions = R"(<Category name="Versions"><Category name="310">
        <Install><file>$(KUVO_CFG)/core.c</file></Install>
        <ScriptFiles><file>Scripts/version.h.lua</file></ScriptFiles>
        <CopyFiles><file>$(KUVO_CFG)/Templates/version.h</file></CopyFiles>
      </Category></Category>)";
    // GCC and CC have a script each, and all.c belongs to no compiler although it stands last in
    // the list. The two named entries share the core CortexA9 and differ only by name, so a test
    // can tell from core.c or mcore.c which of them was chosen.
    d.generation = R"(<SourceGeneration>
      <ScriptFiles><Compiler name="GCC"><file>Scripts/gcc.c.lua</file></Compiler>
        <Compiler name="CC"><file>Scripts/cc.c.lua</file></Compiler><file>Scripts/all.c.lua</file></ScriptFiles>
      <CopyFiles><file>$(KUVO_CFG)/Templates/lirra.h</file></CopyFiles>
    </SourceGeneration>
    <SourceGenerationList>
      <SourceGeneration name="Generic" core="CortexA9">
        <ScriptFiles><file>Scripts/core.c.lua</file></ScriptFiles>
        <CopyFiles><file>$(KUVO_CFG)/Templates/core.h</file></CopyFiles>
      </SourceGeneration>
      <SourceGeneration name="GenericCortex-A9_" core="CortexA9">
        <ScriptFiles><file>Scripts/mcore.c.lua</file></ScriptFiles>
      </SourceGeneration>
    </SourceGenerationList>
)";
    return d;
}

// The fixture's scripts and copied files, all of them there.
void WriteFiles(const std::string& folder) {
    // The names are those of the outputs; WriteScript adds ".lua", so "gcc.c" becomes
    // Scripts/gcc.c.lua.
    for (const char* script : {"gcc.c", "cc.c", "all.c", "core.c", "mcore.c", "version.h"})
        WriteScript(folder, script);
    // The comment markers and the newline make a copied file differ from a script's output of the
    // same name.
    for (const char* file : {"lirra.h", "core.h", "version.h", "ipv6.h", "eth.c"})
        testsupport::WriteFile(folder + "/Templates/" + file, std::string("/* ") + file + " */\n");
    testsupport::WriteFile(
        folder + "/Ethernet0.xml",
        "<NetDevice name=\"Ethernet0\"><Driver><CopyFiles><file>$(KUVO_CFG)/Templates/eth.c</file>"
        "</CopyFiles></Driver></NetDevice>");
}

// Flattens the host's recorded lines, in their order, to plain strings. An error line gets the
// prefix "! ", so one string comparison covers both the kind of a line and its text.
std::vector<std::string> Lines(const CRecordingHost& host) {
    std::vector<std::string> lines;
    for (const auto& line : host.lines)
        lines.push_back((line.first == ZOLTP_LOG_ERROR ? "! " : "") + line.second);
    return lines;
}

} // namespace

// Scripts, templates and description are all in place, so the missing output can only come from
// the stack being off, as New leaves it. That counts as success: the answer is 0, not -1.
TEST(Generate, NothingWhileTheStackIsOff) {
    CLirraPlugin lirra(Generating());
    WriteFiles(lirra.folder);
    lirra.New();
    const std::string out = testsupport::TestWorkFolder("out");
    EXPECT_EQ(lirra.Plugin()->GenerateSource(out.c_str(), "GCC"), 0);
    EXPECT_TRUE(lirra.host.lines.empty());
    EXPECT_TRUE(fs::is_empty(out));
}

TEST(Generate, OneCoreInListOrderWithItsResultLines) {
    CLirraPlugin lirra(Generating());
    WriteFiles(lirra.folder);
    lirra.New();
    lirra.Configs().use = true;
    // Without an interface on Ethernet0 its driver's eth.c would not be among the results; the
    // failure test below has no interface and ends with ipv6.h.
    lirra.Configs().interfaces = {MakeInterface("ID_Ethernet0", "Ethernet0")};
    // This text is matched with the core attribute of the named entries. Both entries carry
    // CortexA9, yet with a single core only "Generic" is used, so mcore.c is absent from the lines
    // below.
    lirra.host.cpu.texts["CFG_CPU_CORE"][0] = "CortexA9";
    const std::string out = testsupport::TestWorkFolder("out");
    const std::string ok = " :" + Cp932("成功");
    EXPECT_EQ(lirra.Plugin()->GenerateSource(out.c_str(), "GCC"), 0);
    // The whole list is compared, so an extra, missing or displaced line fails the test.
    EXPECT_EQ(Lines(lirra.host), (std::vector<std::string>{
                                     out + "/all.c" + ok,   // every compiler's first
                                     out + "/gcc.c" + ok,   // then the compiler's own; CC's skipped
                                     out + "/lirra.h" + ok, //
                                     out + "/core.c" + ok,  // the entry of the CPU's core
                                     out + "/core.h" + ok,
                                     out + "/version.h" + ok, // the version's script, then its copy
                                     out + "/version.h" + ok,
                                     out + "/ipv6.h" + ok, // IPv6 (an empty Install list: installed)
                                     out + "/eth.c" + ok,  // the driver of the net device in use
                                 }));
    EXPECT_EQ(testsupport::ReadFile(out + "/gcc.c"), "gcc.c");
    // The script wrote "version.h" and the copy then replaced it. If the two ran the other way
    // round, the bare name would be left here.
    EXPECT_EQ(testsupport::ReadFile(out + "/version.h"), "/* version.h */\n");
    EXPECT_FALSE(fs::exists(out + "/cc.c"));
    // The kernel's objects are held for the duration of a generation only.
    EXPECT_TRUE(lirra.Document()->GetKernelResource().IsEmpty());
}

TEST(Generate, TheListsOfOneGenerationShareOneInterpreterAndOneKernelCopy) {
    CLirraPlugin lirra(Generating());
    WriteFiles(lirra.folder);
    // The first list's script keeps a count and a kernel object in globals;
    // a later list's reads them.
    testsupport::WriteFile(lirra.folder + "/Scripts/all.c.lua",
                           "runs = (runs or 0) + 1 kept = ZoltGetKnlStdTask('ID_TASK')\n"
                           "local out = io.open(ZoltGetOutputFile(), 'w') out:write(runs) out:close()\n");
    // This script reads the count without raising it, and falls back to 'none' if the kernel
    // object did not survive from the earlier list.
    testsupport::WriteFile(lirra.folder + "/Scripts/core.c.lua",
                           "local out = io.open(ZoltGetOutputFile(), 'w')\n"
                           "out:write(tostring(runs), ' ', kept and kept:tskid() or 'none') out:close()\n");
    lirra.New();
    lirra.Configs().use = true;
    lirra.host.cpu.texts["CFG_CPU_CORE"][0] = "CortexA9";
    // One task is announced, so the generation has a kernel object to copy and the count question
    // can be looked for in the record.
    lirra.host.kernel.ints = {{"CFG_TSK_COUNT", {{0, 1}}}};
    const std::string out = testsupport::TestWorkFolder("out");
    // One round could not show that the globals are dropped. If the interpreter lived on, the
    // second round would start with runs at 1 and all.c would hold "2".
    for (int generation = 0; generation < 2; ++generation) {
        // The record is emptied so that the size check below counts one generation's questions;
        // otherwise the second round would find two.
        lirra.host.Clear();
        EXPECT_EQ(lirra.Plugin()->GenerateSource(out.c_str(), "GCC"), 0);
        // Each generation starts with an interpreter of its own.
        EXPECT_EQ(testsupport::ReadFile(out + "/all.c"), "1");
        EXPECT_EQ(testsupport::ReadFile(out + "/core.c"), "1 ID_TASK");
        // The kernel's objects asked once for all its lists, let go at its end.
        EXPECT_EQ(lirra.host.Recorded("ask 1 CFG_TSK_COUNT").size(), 1u);
        EXPECT_TRUE(lirra.Document()->GetKernelResource().IsEmpty());
    }
}

// One failure of each kind is set up, a script that raises an error and a copy whose source is
// gone. The answer becomes -1, but the lists after them are still worked through.
TEST(Generate, AFailedFileIsReportedAndTheRestStillRuns) {
    CLirraPlugin lirra(Generating());
    WriteFiles(lirra.folder);
    testsupport::WriteFile(lirra.folder + "/Scripts/gcc.c.lua", "error('broken on purpose')\n");
    fs::remove(lirra.folder + "/Templates/lirra.h");
    lirra.New();
    lirra.Configs().use = true;
    const std::string out = testsupport::TestWorkFolder("out");
    EXPECT_EQ(lirra.Plugin()->GenerateSource(out.c_str(), "GCC"), -1);
    const std::vector<std::string> lines = Lines(lirra.host);
    const std::string failed = " :" + Cp932("失敗");
    // The checks below index up to lines[3], so the test has to stop here if the list is shorter.
    ASSERT_GE(lines.size(), 5u);
    // Index 0 is all.c. The failed result line carries no "! ", so it is an ordinary line; the
    // error kind is kept for the message that follows it.
    EXPECT_EQ(lines[1], out + "/gcc.c" + failed);
    EXPECT_NE(lines[2].find("broken on purpose"), std::string::npos) << lines[2];
    // The "! " is added by Lines; what the host received is an error line that starts with a tab.
    EXPECT_EQ(lines[2].substr(0, 3), "! \t");
    EXPECT_EQ(lines[3], out + "/lirra.h" + failed);
    // No interface is configured, so no driver file follows and IPv6 comes last.
    EXPECT_EQ(lines.back(), out + "/ipv6.h :" + Cp932("成功"));
}

// With two cores the output moves into a subfolder named by the selected core's CFG_CPU_CORE_DIR,
// and another named entry applies: "Generic", the core name "Cortex-A9" and "_" make up
// "GenericCortex-A9_".
TEST(Generate, CoresWriteIntoTheStacksCoreFolder) {
    CLirraPlugin lirra(Generating());
    WriteFiles(lirra.folder);
    // The inner keys are the indexes the host is asked with. The directory is given for each core,
    // but the core name only at index 0, and the entry is found although core 1 is selected.
    lirra.host.cpu.ints = {{"CFG_CPU_CORE_COUNT", {{0, 2}}}, {"CFG_CPU_COREID", {{0, 0}, {1, 1}}}};
    lirra.host.cpu.texts = {{"CFG_CPU_CORE", {{0, "CortexA9"}, {1, "CortexA9"}}},
                            {"CFG_CPU_CORE_DIR", {{0, "core0"}, {1, "core1"}}},
                            {"CFG_CPU_CORE_NAME", {{0, "Cortex-A9"}}}};
    lirra.New();
    lirra.Configs().use = true;
    lirra.Configs().coreId = 1;
    const std::string out = testsupport::TestWorkFolder("out");
    fs::create_directories(out + "/core1");
    EXPECT_EQ(lirra.Plugin()->GenerateSource(out.c_str(), "GCC"), 0);
    const std::vector<std::string> lines = Lines(lirra.host);
    // Seven lines: all.c, gcc.c, lirra.h, mcore.c, version.h twice and ipv6.h. The chosen entry
    // has no CopyFiles, so it adds a single line.
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], out + "/core1/all.c :" + Cp932("成功"));
    // The entry of the core's name and the selected core; the single-core entry is not used.
    EXPECT_EQ(lines[3], out + "/core1/mcore.c :" + Cp932("成功"));
    EXPECT_TRUE(fs::exists(out + "/core1/version.h"));
}

// The descriptions form a chain: the interface category names ppp.dexml, whose driver parameter
// names driver.dexml. Files from both are expected, those of ppp.dexml first.
TEST(Generate, PppFilesOnceForEveryLink) {
    Description d;
    d.interface =
        R"(<Category name="Interface"><Parameter symbol="CFG_EXTENSION_PPP">ppp.dexml</Parameter></Category>)";
    CLirraPlugin lirra(d);
    testsupport::WriteFile(lirra.folder + "/ppp.dexml", R"(<Settings><Configurations><Category name="PPP_v1">
      <Parameter symbol="CFG_LIRRA_PPP_DRIVER_DEF">driver.dexml</Parameter>
      <Driver><CopyFiles><file>$(KUVO_CFG)/ppp.c</file></CopyFiles></Driver></Category></Configurations></Settings>)");
    testsupport::WriteFile(lirra.folder + "/driver.dexml",
                           R"(<Settings><Configurations><Category name="PPP_DRIVER">
      <Driver><target name="RZ/A2M Evaluation Board"><CopyFiles><file>$(KUVO_CFG)/board.c</file></CopyFiles></target>
      <target name="-"/></Driver></Category></Configurations></Settings>)");
    // Empty files are enough, as only the result lines are compared.
    testsupport::WriteFile(lirra.folder + "/ppp.c", "");
    testsupport::WriteFile(lirra.folder + "/board.c", "");
    lirra.New();
    lirra.Configs().use = true;
    // Two links would give four lines if the files were copied per interface; two are expected.
    lirra.Configs().interfaces = {MakeInterface("ID_PPP0", "PPP0"), MakeInterface("ID_PPP1", "PPP1")};
    const std::string out = testsupport::TestWorkFolder("out");
    EXPECT_EQ(lirra.Plugin()->GenerateSource(out.c_str(), "GCC"), 0);
    EXPECT_EQ(Lines(lirra.host), (std::vector<std::string>{out + "/ppp.c :" + Cp932("成功"),
                                                           out + "/board.c :" + Cp932("成功")}));
}

TEST(Generate, SslEntriesByTheCryptoUnits) {
    // With core CA9 the entry name is built from the family, the unit count when it is 3, and the
    // core: RZA2 gives "RZA2CA9" with 1 and "RZA2_3CA9" with 3. A family without an entry, or none
    // at all, falls back to "DependentCA9" or "Dependent_3CA9". With no count answered, the two
    // generic entries join "Common", which is used in each case.
    struct Case {
        int crypto;         // negative: not answered
        const char* family; // null: not answered
        std::vector<std::string> files;
    } cases[] = {
        {-1, nullptr, {"common.c", "cgeneric.c", "generic.c"}},
        {1, "RZA2", {"common.c", "family.c"}},
        {1, "OTHER", {"common.c", "dependent.c"}},
        {1, nullptr, {"common.c", "dependent.c"}},
        {3, "RZA2", {"common.c", "family3.c"}},
        {3, nullptr, {"common.c", "dependent3.c"}},
    };
    for (const Case& c : cases) {
        // Each case gets a fixture of its own, so neither host answers nor recorded lines carry
        // over from the case before.
        CLirraPlugin lirra;
        std::string entries;
        for (const auto& entry :
             std::vector<std::pair<std::string, std::string>>{{"Common", "common.c"},
                                                              {"Common_Generic", "cgeneric.c"},
                                                              {"GenericCA9", "generic.c"},
                                                              {"RZA2CA9", "family.c"},
                                                              {"RZA2_3CA9", "family3.c"},
                                                              {"DependentCA9", "dependent.c"},
                                                              {"Dependent_3CA9", "dependent3.c"}}) {
            // One file per entry, so the file names in the result lines tell which entries were
            // chosen.
            entries += "<SourceGeneration name=\"" + entry.first + "\"><CopyFiles><file>$(KUVO_CFG)/" +
                       entry.second + "</file></CopyFiles></SourceGeneration>";
            testsupport::WriteFile(lirra.folder + "/" + entry.second, "");
        }
        testsupport::WriteFile(lirra.folder + "/ssl/LirraSsl.dexml",
                               "<Settings><Configurations><Category name=\"SSL\"/></Configurations>"
                               "<SourceGenerationList>" +
                                   entries + "</SourceGenerationList></Settings>");
        lirra.New();
        lirra.Configs().use = true;
        lirra.host.cryptoUnits = c.crypto;
        lirra.host.cpu.texts["CFG_CPU_CORE"][0] = "CA9";
        // A null family leaves the question unanswered, which is not the same as answering with an
        // empty text.
        if (c.family)
            lirra.host.cpu.texts["CFG_CPU_FAMILY"][0] = c.family;
        const std::string out = testsupport::TestWorkFolder("out");
        // The first run has the stack on and SSL off. It yields no line, which proves that the
        // lines of the second run come from the SSL description alone.
        lirra.Configs().ssl.enable = false;
        lirra.Plugin()->GenerateSource(out.c_str(), "GCC");
        EXPECT_TRUE(lirra.host.lines.empty());
        lirra.Configs().ssl.enable = true;
        EXPECT_EQ(lirra.Plugin()->GenerateSource(out.c_str(), "GCC"), 0);
        std::vector<std::string> expected;
        for (const std::string& file : c.files)
            expected.push_back(out + "/" + file + " :" + Cp932("成功"));
        EXPECT_EQ(Lines(lirra.host), expected) << c.crypto << " " << (c.family ? c.family : "-");
    }
}

// A file element may name a folder. The nested file shows that the copy descends into subfolders,
// and the folder keeps its own name below the output.
TEST(Generate, FoldersAreCopiedWithEverythingInThem) {
    Description d;
    d.generation =
        R"(<SourceGeneration><CopyFiles><file>$(KUVO_CFG)/include</file></CopyFiles></SourceGeneration>)";
    CLirraPlugin lirra(d);
    testsupport::WriteFile(lirra.folder + "/include/net/lirra.h", "lirra\n");
    testsupport::WriteFile(lirra.folder + "/include/top.h", "top\n");
    lirra.New();
    lirra.Configs().use = true;
    const std::string out = testsupport::TestWorkFolder("out");
    EXPECT_EQ(lirra.Plugin()->GenerateSource(out.c_str(), "GCC"), 0);
    EXPECT_EQ(testsupport::ReadFile(out + "/include/net/lirra.h"), "lirra\n");
    EXPECT_EQ(testsupport::ReadFile(out + "/include/top.h"), "top\n");
    // The folder is reported with one line, not with one for each file in it.
    EXPECT_EQ(Lines(lirra.host), std::vector<std::string>{out + "/include :" + Cp932("成功")});
}
