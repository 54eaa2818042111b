// Loading the descriptions: the stack version from the version elements and
// the stack's version header, the PPP and SSL extensions, what counts as installed.

#include "LirraDocTestSupport.h"
#include "PluginFramework/testsupport/DocumentSteps.h"

#include <filesystem>

using namespace lirradoc;

namespace {

// Version elements 300 and 310, both installed when their files exist, the
// header named by each with the installation's pattern.
Description WithVersions(const std::string& elements) {
    Description d;
    d.versions = "<Category name=\"Versions\">" + elements + "</Category>";
    return d;
}

std::string VersionElement(const std::string& name, const std::string& install) {
    return "<Category name=\"" + name + "\">" +
           (install.empty() ? "" : "<Install><file>" + install + "</file></Install>") +
           "<Parameter symbol=\"CFG_LIRRA_VERHDR\">$(KUVO_CFG)/lirra_ver.h</Parameter>"
           "<Parameter "
           "symbol=\"CFG_LIRRA_VERSTR\">#define\\s+LIRRA_VERSION\\s+0x([0-9A-Fa-f]{8})\\s*</Parameter>"
           "<Semaphore name=\"v\" CFG_SEMID=\"ID_SEM_" +
           name + "\"/></Category>";
}

} // namespace

TEST(StackVersion, FromTheLatestVersionAndTheHeader) {
    struct Case {
        const char* header; // null: no header file
        unsigned version;
    } cases[] = {
        {"#define LIRRA_VERSION 0x03020000\n", 320},
        {"#define LIRRA_VERSION 0x03010200\r\n", 312},
        {nullptr, 310},
        // Older than the element: the element's number stands.
        {"#define LIRRA_VERSION 0x02000000\n", 310},
        // The whole line must match: a comment after the number is another line.
        {"#define LIRRA_VERSION 0x03020000 /* 3.2.0 */\n", 310},
        {"/* #define LIRRA_VERSION 0x03090000 */\n#define LIRRA_VERSION 0x03030000\n", 330},
    };
    for (const Case& c : cases) {
        CLirraPlugin lirra(WithVersions(VersionElement("300", "$(KUVO_CFG)/core.c") +
                                        VersionElement("310", "$(KUVO_CFG)/core.c")));
        if (c.header)
            testsupport::WriteFile(lirra.folder + "/lirra_ver.h", c.header);
        lirra.New();
        EXPECT_EQ(lirra.Document()->GetStackVersion(), c.version) << (c.header ? c.header : "no header");
        EXPECT_EQ(IntParam(lirra.Document(), "CFG_LIRRA_VERSION"), int(c.version));
    }
}

TEST(StackVersion, WithoutAnAvailableVersionIs200AndTheHeaderIsNotRead) {
    for (const std::string& elements :
         {std::string(), VersionElement("310", ""), VersionElement("310", "$(KUVO_CFG)/missing.c")}) {
        CLirraPlugin lirra(WithVersions(elements));
        testsupport::WriteFile(lirra.folder + "/lirra_ver.h", "#define LIRRA_VERSION 0x03020000\n");
        lirra.New();
        EXPECT_EQ(lirra.Document()->GetLatestVersion(), nullptr) << elements;
        EXPECT_EQ(lirra.Document()->GetStackVersion(), 200u);
        EXPECT_EQ(lirra.Configs().headerVersion, 0u);
    }
}

TEST(StackVersion, TheLaterOfTwoEqualNumbersIsTheLatest) {
    // "0x136" is 310 too; it comes later in the list.
    CLirraPlugin lirra(WithVersions(VersionElement("310", "$(KUVO_CFG)/core.c") +
                                    VersionElement("0x136", "$(KUVO_CFG)/core.c")));
    lirra.New();
    ASSERT_NE(lirra.Document()->GetLatestVersion(), nullptr);
    EXPECT_EQ(lirra.Document()->GetLatestVersion()->GetName(), "0x136");
    EXPECT_EQ(TextParam(lirra.Document(), "CFG_LIRRA_KNL_SEMID_STS"), "ID_SEM_0x136");
}

TEST(StackVersion, HeaderTexts) {
    const struct {
        const char* text;
        uint32_t version;
    } cases[] = {
        {"03020000", 320u}, {"030102FF", 312u}, {"0x03020000", 320u}, {" 03020000", 320u},
        // The number ends where the hexadecimal digits do.
        {"03020000UL", 320u}, {"0302 0000", 3u}, {"0x", 0u},
        // No number, or one a version cannot be: 0.
        {"zz", 0u}, {"", 0u}, {"-03020000", 0u}, {"103020000", 0u},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HeaderVersionOf(c.text), c.version) << c.text;
}

TEST(StackVersion, RegexGroupOfTheFirstWholeLine) {
    const std::string file = testsupport::TestWorkFolder() + "/h.h";
    testsupport::WriteFile(file, "x = 1\nvalue = 22\r\nvalue = 33\n");
    std::string out = "old";
    EXPECT_EQ(ExtractFirstRegexGroupFromFile("value = (\\d+)", out, file), "22");
    EXPECT_EQ(out, "22");
    // Part of a line is not enough; no group 1 gives nothing; a bad pattern matches nothing.
    EXPECT_EQ(ExtractFirstRegexGroupFromFile("value", out, file), "");
    EXPECT_EQ(ExtractFirstRegexGroupFromFile("value = \\d+", out, file), "");
    EXPECT_EQ(ExtractFirstRegexGroupFromFile("value = (\\d+", out, file), "");
    EXPECT_EQ(ExtractFirstRegexGroupFromFile("value = (\\d+)", out, file + ".missing"), "");
}

TEST(StackVersion, PerlPatternsAgainstWholeLines) {
    const struct {
        const char* pattern;
        const char* text;
        const char* group;
    } cases[] = {
        // The stack's own pattern.
        {"#define\\s+LIRRA_VERSION\\s+0x([0-9A-Fa-f]{8})\\s*",
         "/* v */\n#define\tLIRRA_VERSION  0x03020000 \n", "03020000"},
        {"\\s*v(\\d+)\\s*", "v\n  v42 \n", "42"},
        // Non-greedy: the least that still lets the whole line match.
        {"(.*?)0*", "12300\n", "123"},
        {"(.*)0*", "12300\n", "12300"},
        // Alternation: a later branch when the first leaves the line unfinished.
        {"(a|ab)c", "abc\n", "ab"},
        {"(?:ver|VER)=(\\w+)", "VER=x1\n", "x1"},
        {"(\\w+)(?=;);", "name;\n", "name"},
        {"(\\w+)(?!;).", "name;\nname!\n", "name"},
        {"(?i)version (\\d)", "VERSION 3\n", "3"},
        // Group 1 unset in the first matching line: nothing, and no later line.
        {"(x)?y|z(\\d)", "y\nz5\n", ""},
        // Syntax of no perl engine: no line matches.
        {"(\\d+", "12\n", ""},
        {"a{2,1}(b)", "aab\n", ""},
    };
    const std::string file = testsupport::TestWorkFolder() + "/patterns.h";
    for (const auto& c : cases) {
        testsupport::WriteFile(file, c.text);
        std::string out = "old";
        EXPECT_EQ(ExtractFirstRegexGroupFromFile(c.pattern, out, file), c.group) << c.pattern;
        EXPECT_EQ(out, c.group) << c.pattern;
    }
}

TEST(StackVersion, ALineTooComplexForThePatternDoesNotMatch) {
    // Nested repeats over a long run whose end the first branch does not
    // fit: the engine gives up on that line at its match limit (a perl engine
    // with no limit would go on to the second branch), and the next line is
    // tried.
    const char* pattern = "(?:(?:a|a)+)+c|(a+)cd";
    const std::string file = testsupport::TestWorkFolder() + "/complex.h";
    std::string out;
    testsupport::WriteFile(file, std::string(40, 'a') + "cd\naacd\n");
    EXPECT_EQ(ExtractFirstRegexGroupFromFile(pattern, out, file), "aa");
    // A short run of the same kind is within the limit.
    testsupport::WriteFile(file, "aaacd\naacd\n");
    EXPECT_EQ(ExtractFirstRegexGroupFromFile(pattern, out, file), "aaa");
}

// No box in a run without windows: the description is named, with the
// cause, by the one line of a generation that needs it.
TEST(Description, AFailedLoadLeavesTheDefaults) {
    CLirraPlugin lirra;
    const std::string description = lirra.folder + "/LirraStd.dexml";
    testsupport::WriteFile(description, "<Settings><Configurations>");
    lirra.New();
    EXPECT_TRUE(lirra.boxes.texts.empty());
    EXPECT_TRUE(testsupport::DescriptionFails(*lirra.Document(), description));
    EXPECT_EQ(lirra.Document()->GetStackVersion(), 200u);
    EXPECT_EQ(lirra.Configs().interfaces.size(), 0u);
    std::string file;
    std::string cause;
    ASSERT_TRUE(lirra.Document()->FindInstallationProblem(file, cause));
    EXPECT_EQ(file, description);
    EXPECT_EQ(cause, "line 1: unexpected end of data");

    lirra.Configs().use = true;
    EXPECT_TRUE(lirra.Document()->Validate(nullptr)) << "the project is not at fault";
    const std::string out = testsupport::TestWorkFolder("out");
    EXPECT_EQ(lirra.Plugin()->GenerateSource(out.c_str(), "GCC"), -1);
    ASSERT_EQ(lirra.host.lines.size(), 1u);
    EXPECT_EQ(lirra.host.lines[0].second, Cp932("エラー: TCP/IPのインストールのファイル \"") + description +
                                              Cp932("\" を使えません。(") + cause + ")");
    EXPECT_TRUE(fs::is_empty(out));
}

// The installation's problem is for someone at a window: the document
// reports it into its sink when that is attended, and never opens a box.
TEST(Description, TheInstallationProblemGoesToAnAttendedSinkOnly) {
    for (const bool attended : {true, false}) {
        CLirraPlugin lirra;
        Platform::CMessageRecorder sink;
        sink.attended = attended;
        lirra.Plugin()->SetMessageSink(sink);
        const std::string description = lirra.folder + "/LirraStd.dexml";
        testsupport::WriteFile(description, "<Settings><Configurations>");
        lirra.New();
        EXPECT_TRUE(lirra.boxes.texts.empty()) << attended;
        EXPECT_TRUE(lirra.host.lines.empty()) << attended;
        ASSERT_EQ(sink.requests.size(), attended ? 1u : 0u);
        if (attended) {
            EXPECT_EQ(sink.requests[0].text, Cp932("エラー: TCP/IPのインストールのファイル \"") +
                                                 description +
                                                 Cp932("\" を使えません。(line 1: unexpected end of data)"));
            EXPECT_EQ(sink.requests[0].type, MB_ICONERROR);
        }
        lirra.Plugin()->SetMessageSink(Platform::ProcessMessageSink());
    }
}

TEST(Description, ThePppExtensionBesideTheLibraryTheSslBesideTheDescription) {
    Description d;
    d.interface = R"(<Category name="Interface">
      <Parameter symbol="CFG_EXTENSION_PPP">ppp/ppp.dexml</Parameter></Category>)";
    const char* ppp = "<Settings><Configurations><Category name=\"PPP_v1\"/><Category name=\"PPP_v2\"/>"
                      "</Configurations></Settings>";
    const char* ssl =
        "<Settings><Configurations><Category name=\"SSL\">"
        "<Install><file>$(KUVO_CFG)/ssl.c</file></Install></Category></Configurations></Settings>";
    {
        // Both where they belong: the PPP version of the description, SSL when installed.
        CLirraPlugin lirra(d);
        testsupport::WriteFile(lirra.folder + "/lib/ppp/ppp.dexml", ppp);
        testsupport::WriteFile(lirra.folder + "/ssl/LirraSsl.dexml", ssl);
        lirra.Document()->SetPluginFolder(lirra.folder + "/lib");
        lirra.New();
        EXPECT_TRUE(lirra.Document()->GetPPPSettings().IsAvailable());
        EXPECT_EQ(IntParam(lirra.Document(), "CFG_LIRRA_PPP_VER"), 2);
        EXPECT_FALSE(lirra.Document()->IsSSLAvailable());
        lirra.InstallFile("ssl.c");
        EXPECT_TRUE(lirra.Document()->IsSSLAvailable());
    }
    {
        // Each looked for where the other belongs: neither found.
        CLirraPlugin lirra(d);
        testsupport::WriteFile(lirra.folder + "/lib/ssl/LirraSsl.dexml", ssl);
        testsupport::WriteFile(lirra.folder + "/ppp/ppp.dexml", ppp);
        lirra.InstallFile("ssl.c");
        lirra.Document()->SetPluginFolder(lirra.folder + "/lib");
        lirra.New();
        EXPECT_FALSE(lirra.Document()->GetPPPSettings().IsAvailable());
        EXPECT_EQ(IntParam(lirra.Document(), "CFG_LIRRA_PPP_VER"), 0);
        EXPECT_FALSE(lirra.Document()->IsSSLAvailable());
    }
}

TEST(Description, InstalledFeatures) {
    Description d;
    d.ipv6 = "<Category name=\"IPv6\"/>";
    d.others = R"(
      <Category name="ExSocket">
        <Category name="RAW"><Install><file>$(KUVO_CFG)/raw.c</file></Install></Category>
        <Category name="EMPTY"/>
      </Category>
      <Category name="Forwarding"><Install><file>$(KUVO_CFG)/fwd.c</file></Install></Category>
      <Category name="IGMPv3"/>)";
    CLirraPlugin lirra(d);
    lirra.New();
    CLirraStdDocument* document = lirra.Document();
    // An empty Install list: IPv6 and IGMPv3 count as installed, a socket kind does not.
    EXPECT_TRUE(document->IsIPv6Available());
    EXPECT_TRUE(document->IsIGMPv3Available());
    EXPECT_FALSE(document->IsSocketProtocolAvailable("EMPTY"));
    EXPECT_FALSE(document->IsSocketProtocolAvailable("RAW"));
    EXPECT_FALSE(document->IsForwardingAvailable());
    // A protocol the description does not list is not held back.
    EXPECT_TRUE(document->IsSocketProtocolAvailable("SCTP"));
    lirra.InstallFile("raw.c");
    lirra.InstallFile("fwd.c");
    EXPECT_TRUE(document->IsSocketProtocolAvailable("RAW"));
    EXPECT_TRUE(document->IsForwardingAvailable());
    EXPECT_EQ(IntParam(document, "CFG_LIRRA_RAW_USE"), 1);
    EXPECT_EQ(IntParam(document, "CFG_LIRRA_IPV6_USE"), 1);
    EXPECT_EQ(IntParam(document, "CFG_LIRRA_IGMPV3_USE"), 1);
}

// A generation or validation finds each answer once; outside one, every
// question looks at the installation again.
TEST(Description, InstalledFeaturesKeptWhileHeld) {
    Description d;
    d.others = R"(<Category name="Forwarding"><Install><file>$(KUVO_CFG)/fwd.c</file></Install></Category>)";
    CLirraPlugin lirra(d);
    lirra.New();
    const CLirraStdDocument* document = lirra.Document();
    {
        const auto held = document->HoldAvailability();
        EXPECT_FALSE(document->IsForwardingAvailable());
        lirra.InstallFile("fwd.c");
        EXPECT_FALSE(document->IsForwardingAvailable()) << "the first answer is kept";
        {
            const auto inner = document->HoldAvailability();
            EXPECT_FALSE(document->IsForwardingAvailable()) << "a hold inside keeps the outer one's answers";
        }
        EXPECT_FALSE(document->IsForwardingAvailable());
    }
    EXPECT_TRUE(document->IsForwardingAvailable()) << "found again once released";
    {
        const auto held = document->HoldAvailability();
        EXPECT_TRUE(document->IsForwardingAvailable()) << "a new hold finds the answer again";
        std::filesystem::remove(lirra.folder + "/fwd.c");
        EXPECT_TRUE(document->IsForwardingAvailable());
    }
    EXPECT_FALSE(document->IsForwardingAvailable());
}

// While held, a file that several lists name is looked at once: the second
// list to name it takes the first one's answer, whichever way it is asked.
TEST(Description, SharedInstalledFileLookedAtOnceWhileHeld) {
    Description d;
    d.others = R"(
      <Category name="ExSocket">
        <Category name="RAW"><Install><file>$(KUVO_CFG)/shared.c</file></Install></Category>
      </Category>
      <Category name="Forwarding"><Install><file>$(KUVO_CFG)/shared.c</file></Install></Category>
      <Category name="IGMPv3"><Install><file>$(KUVO_CFG)/shared.c</file></Install></Category>)";
    CLirraPlugin lirra(d);
    lirra.New();
    const CLirraStdDocument* document = lirra.Document();
    {
        const auto held = document->HoldAvailability();
        EXPECT_FALSE(document->IsSocketProtocolAvailable("RAW"));
        lirra.InstallFile("shared.c");
        EXPECT_FALSE(document->IsForwardingAvailable()) << "the socket kind's answer of the file";
        EXPECT_FALSE(document->IsIGMPv3Available());
    }
    EXPECT_TRUE(document->IsSocketProtocolAvailable("RAW"));
    EXPECT_TRUE(document->IsForwardingAvailable());
    {
        const auto held = document->HoldAvailability();
        EXPECT_TRUE(document->IsForwardingAvailable());
        std::filesystem::remove(lirra.folder + "/shared.c");
        EXPECT_TRUE(document->IsSocketProtocolAvailable("RAW")) << "the feature's answer of the file";
    }
    EXPECT_FALSE(document->IsSocketProtocolAvailable("RAW"));
    EXPECT_FALSE(document->IsIGMPv3Available());
}

// Which version is installed is found once while held, as the features are.
TEST(Description, InstalledVersionsKeptWhileHeld) {
    CLirraPlugin lirra(
        WithVersions(VersionElement("300", "$(KUVO_CFG)/core.c") + VersionElement("310", "$(KUVO_CFG)/v310.c")));
    lirra.New();
    const CLirraStdDocument* document = lirra.Document();
    const auto latest = [document] {
        const DEXML::CZoltDexmlVersion* version = document->GetLatestVersion();
        return version ? version->GetName() : std::string("none");
    };
    EXPECT_EQ(latest(), "300");
    {
        const auto held = document->HoldAvailability();
        EXPECT_EQ(latest(), "300");
        lirra.InstallFile("v310.c");
        EXPECT_EQ(latest(), "300") << "the first answer is kept";
    }
    EXPECT_EQ(latest(), "310") << "found again once released";
    {
        const auto held = document->HoldAvailability();
        EXPECT_EQ(latest(), "310");
        std::filesystem::remove(lirra.folder + "/v310.c");
        EXPECT_EQ(latest(), "310");
    }
    EXPECT_EQ(latest(), "300");
}

TEST(Description, MissingCategoriesAnswerNotInstalled) {
    Description d;
    d.general.clear();
    d.versions.clear();
    CLirraPlugin lirra(d);
    lirra.New();
    CLirraStdDocument* document = lirra.Document();
    EXPECT_FALSE(document->IsIPv6Available());
    EXPECT_FALSE(document->IsForwardingAvailable());
    EXPECT_FALSE(document->IsIGMPv3Available());
    EXPECT_FALSE(document->IsSSLAvailable());
    EXPECT_TRUE(document->IsSocketProtocolAvailable("RAW"));
    EXPECT_EQ(lirra.Configs().headerVersion, 0u);
}

TEST(Description, TheFirstCoreIdOfTheCpuIsTheStacksCore) {
    CLirraPlugin lirra;
    lirra.host.cpu.ints = {{"CFG_CPU_CORE_COUNT", {{0, 2}}}, {"CFG_CPU_COREID", {{0, 7}, {1, 8}}}};
    lirra.New();
    EXPECT_EQ(lirra.Configs().coreId, 7);
}

TEST(Description, DexmlIntegerItems) {
    CLirraPlugin lirra;
    testsupport::WriteFile(
        lirra.folder + "/LirraStd.dexml",
        "<Settings><Configurations><Category name=\"C\">"
        "<Parameter symbol=\"HEX\">0x100</Parameter><Parameter symbol=\"DEC\">42</Parameter>"
        "<Parameter symbol=\"BAD\">x</Parameter>"
        "<Parameter symbol=\"TREE\"><SpinBox name=\"S\" pos=\"3\"/></Parameter>"
        "</Category></Configurations></Settings>");
    lirra.New();
    const DEXML::CZoltDexmlElement* category = lirra.Document()->GetLirraSettings().FindChild("C");
    ASSERT_NE(category, nullptr);
    int out = -1;
    EXPECT_TRUE(GetDexmlIntegerItem("HEX", *category, out));
    EXPECT_EQ(out, 256);
    EXPECT_TRUE(GetDexmlIntegerItem("DEC", *category, out));
    EXPECT_EQ(out, 42);
    EXPECT_TRUE(GetDexmlIntegerItem("BAD", *category, out));
    EXPECT_EQ(out, 0);
    out = -1;
    EXPECT_FALSE(GetDexmlIntegerItem("TREE", *category, out));
    EXPECT_FALSE(GetDexmlIntegerItem("NONE", *category, out));
    EXPECT_EQ(out, -1);
}
