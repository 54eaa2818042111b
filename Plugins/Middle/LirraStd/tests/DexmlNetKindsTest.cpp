// The network description kinds: what each reads, which duplicates it keeps,
// and when a feature counts as installed.

#include "LirraTestSupport.h"

#include "ZoltDexmlNetKinds.h"

#include <gtest/gtest.h>

using namespace DEXML;

namespace {

// Builds an element of the given kind and reads one XML text into it with a null second argument,
// so the element has no owner. The caller gets the only pointer. A check that calls through the
// temporary, as in ReadKind(...)->IsAvailable(), is good for that one statement; lists and
// pointers taken from an element need the result kept in a variable.
template <class Kind> std::unique_ptr<Kind> ReadKind(const std::string& xml) {
    auto element = std::make_unique<Kind>();
    element->Read(lirratest::Element(xml), nullptr);
    return element;
}

// The same two sockets, sharing one ID but with ports 1 and 2, are read by both kinds. The kind
// that is reading decides about duplicates, not the socket.
TEST(NetKinds, SocketDuplicatesDropInAnIpVersionButNotInAnApplication) {
    const std::string sockets =
        "<Socket CFG_LIRRA_SOCID=\"ID_SOC_A\"><CFG_LIRRA_SOCPORT>1</CFG_LIRRA_SOCPORT></Socket>"
        "<Socket CFG_LIRRA_SOCID=\"ID_SOC_A\"><CFG_LIRRA_SOCPORT>2</CFG_LIRRA_SOCPORT></Socket>";
    auto ipv4 = ReadKind<CZoltDexmlIPVer>("<Category name=\"IPv4\">" + sockets + "</Category>");
    ASSERT_EQ(ipv4->GetSockets().size(), 1u);
    // Port 1 shows that the first of the two was kept and that the second did not overwrite it.
    EXPECT_EQ(ipv4->GetSockets()[0].port(), 1);
    auto app = ReadKind<CZoltDexmlNetApp>("<Category name=\"HTTPd\">" + sockets + "</Category>");
    EXPECT_EQ(app->GetSockets().size(), 2u);
}

// The two semaphores share an ID and differ in their maximum count, so the value left in the SSL
// element tells which one survived. The general category keeps both.
TEST(NetKinds, SemaphoreDuplicatesDropInSslButNotInGeneral) {
    const std::string semaphores = "<Semaphore CFG_SEMID=\"ID_SEM_X\"><CFG_MAXSEM>1</CFG_MAXSEM></Semaphore>"
                                   "<Semaphore CFG_SEMID=\"ID_SEM_X\"><CFG_MAXSEM>2</CFG_MAXSEM></Semaphore>";
    auto ssl = ReadKind<CZoltDexmlSSL>("<Category name=\"SSL\">" + semaphores + "</Category>");
    ASSERT_EQ(ssl->GetTemplates().Get<CZoltSemaphore>().size(), 1u);
    EXPECT_EQ(ssl->GetTemplates().Get<CZoltSemaphore>()[0].maxsem(), 1u);
    auto general = ReadKind<CZoltDexmlNetGeneral>("<Category name=\"General\">" + semaphores + "</Category>");
    EXPECT_EQ(general->GetTemplates().Get<CZoltSemaphore>().size(), 2u);
}

// The descriptions are UTF-8; the templates' names and notes are held in code
// page 932 like every other text, so that the kernel's lists do not mix the two.
TEST(NetKinds, TemplateTextsAreHeldInCodePage932) {
    // The Japanese part is written as byte escapes, so the test text is UTF-8 whatever encoding
    // the compiler assumes for the source.
    const std::string utf8Name = "HTTP\xE3\x82\xB5\xE3\x83\xBC\xE3\x83\x90\xE3\x83\xBC"; // HTTPサーバー
    const std::string cp932Name = babel::utf8_to_sjis_cp932(utf8Name);
    // If the conversion returned its input unchanged, the comparisons below would hold without
    // proving anything, so the test stops here.
    ASSERT_NE(cp932Name, utf8Name);
    // The attribute name is the object's note, objname its name.
    auto app = ReadKind<CZoltDexmlNetApp>("<Category name=\"HTTPd\"><Task name=\"" + utf8Name +
                                          "\" objname=\"" + utf8Name + "\" CFG_TSKID=\"ID_T\"/></Category>");
    ASSERT_EQ(app->GetTemplates().Get<CZoltTask>().size(), 1u);
    EXPECT_EQ(app->GetTemplates().Get<CZoltTask>()[0].userinf(), cp932Name);
    EXPECT_EQ(app->GetTemplates().Get<CZoltTask>()[0].name(), cp932Name);
    // A version keeps its semaphores in a list of its own, not in a template set, so the
    // conversion is checked on that path too.
    auto version = ReadKind<CZoltDexmlVersion>("<Category name=\"310\"><Semaphore name=\"" + utf8Name +
                                               "\" CFG_SEMID=\"ID_S\"/></Category>");
    ASSERT_EQ(version->GetSemaphores().size(), 1u);
    EXPECT_EQ(version->GetSemaphores()[0].userinf(), cp932Name);
}

// GetItems and GetChildren are two views of the same applications and have to agree. HTTPd comes
// twice with different install files, and a parameter stands among the categories to show that it
// reaches neither view.
TEST(NetKinds, ApplicationListKeepsTheFirstOfANameInBothViews) {
    auto list =
        ReadKind<CZoltDexmlNetAppList>("<Category name=\"NetApplication\">"
                                       "<Category name=\"HTTPd\"><Install><file>a</file></Install></Category>"
                                       "<Category name=\"FTPd\"/>"
                                       "<Category name=\"HTTPd\"><Install><file>b</file></Install></Category>"
                                       "<Parameter symbol=\"CFG_X\">1</Parameter>"
                                       "</Category>");
    ASSERT_EQ(list->GetItems().size(), 2u);
    EXPECT_EQ(list->GetItems()[0]->GetName(), "HTTPd");
    EXPECT_EQ(list->GetItems()[1]->GetName(), "FTPd");
    // The file is a and not b: the second HTTPd is dropped whole and its list is not merged into
    // the first.
    EXPECT_EQ(list->GetItems()[0]->GetInstall(), (FileNames{"a"}));
    EXPECT_EQ(list->GetChildren().size(), 2u) << "the parameter is not handed to the factory";
    // The lookup gives the element that the list holds, not a copy, so the pointers compare equal.
    // An unknown application name gives null.
    EXPECT_EQ(list->FindNetApp("", "HTTPd"), list->GetItems()[0]);
    EXPECT_EQ(list->FindNetApp("", "Telnetd"), nullptr);
}

// One application carries each part the kind reads: templates, five file lists, the generation
// list, a parameter and a core. Every file list has its own file names, so a list read into the
// wrong place shows up.
TEST(NetKinds, ApplicationReadsItsListsTemplatesAndCores) {
    auto list = ReadKind<CZoltDexmlNetAppList>(
        "<Category name=\"NetApplication\"><Category name=\"SNTPc\">"
        "<Task CFG_TSKID=\"ID_SNTPC_TSK\"><CFG_TASK>sntpc_task</CFG_TASK></Task>"
        "<Mailbox CFG_MBXID=\"ID_SNTPC_MBX\"/><Dev CFG_DEVID=\"ID_DEV\"/><Exc/>"
        "<Install><file>i1</file><file>i2</file></Install><CopyFiles><file>c</file></CopyFiles>"
        "<ExtCopyFiles><file>e</file></ExtCopyFiles><ScriptFiles><file>s.lua</file></ScriptFiles>"
        "<SampleFiles><file>sample.c</file></SampleFiles>"
        "<SourceGenerationList><SourceGeneration name=\"Generic\" "
        "core=\"CA9\"><ScriptFiles><file>g.lua</file>"
        "</ScriptFiles></SourceGeneration></SourceGenerationList>"
        "<Parameter symbol=\"CFG_LIRRA_SNTPC_USE\"><CheckBox name=\"IDC_CHK_USE\" "
        "checked=\"true\"/></Parameter>"
        "<Core name=\"CA9\"><Task CFG_TSKID=\"ID_SNTPC_TSK_CA9\"/></Core>"
        "</Category></Category>");
    const CZoltDexmlNetApp* app = list->FindNetApp("", "SNTPc");
    ASSERT_NE(app, nullptr);
    ASSERT_EQ(app->GetTemplates().Get<CZoltTask>().size(), 1u);
    EXPECT_EQ(app->GetTemplates().Get<CZoltTask>()[0].task(), "sntpc_task");
    EXPECT_EQ(app->GetTemplates().Get<CZoltMailbox>().size(), 1u);
    EXPECT_EQ(app->GetTemplates().Get<CZoltDev>().size(), 1u);
    EXPECT_EQ(app->GetTemplates().Get<CZoltExc>().size(), 1u);
    EXPECT_EQ(app->GetInstall(), (FileNames{"i1", "i2"}));
    EXPECT_EQ(app->GetCopyFiles(), (FileNames{"c"}));
    EXPECT_EQ(app->GetExtCopyFiles(), (FileNames{"e"}));
    EXPECT_EQ(app->GetScriptFiles(), (FileNames{"s.lua"}));
    EXPECT_EQ(app->GetSampleFiles(), (FileNames{"sample.c"}));
    // An entry is found by its name and its core joined together: name Generic and core CA9 give
    // GenericCA9.
    EXPECT_NE(app->GetSourceGenList().FindEntry("GenericCA9"), nullptr);
    EXPECT_NE(app->FindParameterControl("CFG_LIRRA_SNTPC_USE", "IDC_CHK_USE"), nullptr);
    // The first argument names a core inside the application. CA9 has its own element with its own
    // templates, so the result differs from the application found with an empty first argument.
    const CZoltDexmlNetApp* core = list->FindNetApp("CA9", "SNTPc");
    ASSERT_NE(core, nullptr);
    EXPECT_NE(core, app);
    EXPECT_EQ(core->GetTemplates().Get<CZoltTask>()[0].tskid(), "ID_SNTPC_TSK_CA9");
    // A sub that the application does not have gives the application.
    EXPECT_EQ(list->FindNetApp("CA7", "SNTPc"), app);
}

// The test makes two real files and leaves a third out, then runs one table of file lists through
// four kinds and through the sample files as well. The files have to exist before the first
// element is asked.
TEST(NetKinds, InstalledWhenEveryListedFileExists) {
    const std::string folder = testsupport::TestWorkFolder();
    testsupport::WriteFile(folder + "/a.c", "");
    testsupport::WriteFile(folder + "/b.c", "");
    const std::string a = "<file>" + folder + "/a.c</file>";
    const std::string b = "<file>" + folder + "\\b.c</file>"; // either separator
    const std::string missing = "<file>" + folder + "/missing.c</file>";
    // Column app is the answer expected from the application, version and socket kinds and from
    // the sample files; ppp is the one expected from the PPP kind. They part only on the empty
    // list.
    struct Case {
        const char* files;
        std::string list;
        bool app;
        bool ppp;
    };
    // An empty list means not installed, except for PPP, where it means nothing is required. A
    // file element with an empty path is still an entry, and since it names no existing file it
    // makes both answers false.
    const Case cases[] = {
        {"empty", "", false, true},
        {"all there", a + b, true, true},
        {"one missing", a + missing, false, false},
        {"empty path", "<file></file>", false, false},
    };
    for (const Case& c : cases) {
        const std::string install = "<Install>" + c.list + "</Install>";
        EXPECT_EQ(
            ReadKind<CZoltDexmlNetApp>("<Category name=\"A\">" + install + "</Category>")->IsAvailable(),
            c.app)
            << c.files;
        EXPECT_EQ(
            ReadKind<CZoltDexmlVersion>("<Category name=\"300\">" + install + "</Category>")->IsAvailable(),
            c.app)
            << c.files;
        EXPECT_EQ(
            ReadKind<CZoltDexmlSocket>("<Category name=\"RAW\">" + install + "</Category>")->IsAvailable(),
            c.app)
            << c.files;
        // The PPP kind is checked against its own column, because a version of it without install
        // files counts as available.
        EXPECT_EQ(
            ReadKind<CZoltDexmlPPP>("<Category name=\"PPP_v1\">" + install + "</Category>")->IsAvailable(),
            c.ppp)
            << c.files;
        // The same lists are now given as sample files. HasSampleFiles follows the strict rule: at
        // least one entry, and each of them present.
        const std::string samples = "<SampleFiles>" + c.list + "</SampleFiles>";
        EXPECT_EQ(
            ReadKind<CZoltDexmlNetApp>("<Category name=\"A\">" + samples + "</Category>")->HasSampleFiles(),
            c.app)
            << c.files;
    }
}

// A version's name is a description data number: decimal or hexadecimal, whole.
TEST(NetKinds, VersionNumbers) {
    // 0x12C is 1*256 + 2*16 + 12 = 300, and the prefix may be in either case. Zero stands for a
    // name that is not a whole number: 3.0.0 is not cut down to 3, and 0x without digits gives 0
    // as well.
    const std::pair<const char*, unsigned> cases[] = {
        {"0x12C", 300}, {"300", 300}, {"3.0.0", 0}, {"v3", 0}, {"", 0}, {"0x", 0}, {"0X12C", 300},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadKind<CZoltDexmlVersion>(std::string("<Category name=\"") + c.first + "\"/>")
                      ->GetVersionNumber(),
                  c.second)
            << c.first;
}

// The entry named - serves the targets that have none of their own. The description also holds a
// repeated target and one outside the Driver element, to pin down which are read.
TEST(NetKinds, PppTargetsFallBackToTheCommonEntry) {
    auto targets = ReadKind<CZoltDexmlPPP_Target>(
        "<Category name=\"PPP_DRIVER\"><Driver>"
        "<target name=\"RZA2M_EVK\"><init-project>evk.tvc</init-project>"
        "<CopyFiles><file>all.c</file><Compiler "
        "name=\"GCC\"><file>gcc.c</file></Compiler></CopyFiles></target>"
        "<target name=\"-\"><init-project>any.tvc</init-project></target>"
        "<target name=\"RZA2M_EVK\"><init-project>second.tvc</init-project></target>"
        "</Driver><target name=\"outside\"/></Category>");
    // The three are both RZA2M_EVK entries and the common one. Repeats stay in the list, and
    // FindTarget then answers with the first, hence evk.tvc below.
    ASSERT_EQ(targets->GetTargets().size(), 3u);
    const PppTargetRecord evk = targets->FindTarget("RZA2M_EVK");
    EXPECT_EQ(evk.initProject, "evk.tvc");
    // The copied files are keyed by compiler: all.c, listed outside any Compiler element, makes
    // one entry and GCC makes the other.
    EXPECT_EQ(evk.copyFiles.size(), 2u);
    EXPECT_EQ(evk.copyFiles.count("GCC"), 1u);
    EXPECT_EQ(targets->FindTarget("OTHER").initProject, "any.tvc");
    // The target outside stands beside the Driver element and was not read, so asking for it gives
    // the common entry.
    EXPECT_EQ(targets->FindTarget("outside").initProject, "any.tvc");

    auto noCommon = ReadKind<CZoltDexmlPPP_Target>(
        "<Category name=\"PPP_DRIVER\"><Driver><target name=\"A\"/></Driver></Category>");
    // With neither an own nor a common entry the result is still a record: it carries the name
    // asked for and is otherwise empty. Callers get no null to test for.
    const PppTargetRecord none = noCommon->FindTarget("B");
    EXPECT_EQ(none.name, "B");
    EXPECT_EQ(none.initProject, "");
    EXPECT_TRUE(none.copyFiles.empty());
}

// The {n} in the names is kept as written when the version is read. The second half checks that
// Clear empties the templates and the driver's operations alike.
TEST(NetKinds, PppVersionReadsDriverAndTemplates) {
    auto ppp = ReadKind<CZoltDexmlPPP>(
        "<Category name=\"PPP_v1\"><Driver><init>ppp_ini</init><operation>ppp{n}_open</operation></Driver>"
        "<Task CFG_TSKID=\"ID_PPP{n}_TSK\"/><Semaphore/><EventFlag/><Mailbox/><Install/></Category>");
    EXPECT_EQ(ppp->GetDriver().GetInitName(), "ppp_ini");
    EXPECT_EQ(ppp->GetDriver().GetOperations(), (std::vector<std::string>{"ppp{n}_open"}));
    EXPECT_EQ(ppp->GetTemplates().Get<CZoltTask>().size(), 1u);
    EXPECT_EQ(ppp->GetTemplates().Get<CZoltMailbox>().size(), 1u);
    ppp->Clear();
    EXPECT_TRUE(ppp->GetTemplates().Get<CZoltTask>().empty());
    EXPECT_TRUE(ppp->GetDriver().GetOperations().empty());
}

// The category named NetApplication becomes the application list, while a category of another name
// stays a plain child. The name decides, since both are written with the same tag.
TEST(NetKinds, IpVersionHoldsItsOwnApplicationList) {
    auto ipv6 = ReadKind<CZoltDexmlIPVer>(
        "<Category name=\"IPv6\"><Install><file>x</file></Install>"
        "<Category name=\"NetApplication\"><Category name=\"DHCPClient\"/></Category>"
        "<Category name=\"Other\"/></Category>");
    ASSERT_NE(ipv6->GetNetAppList(), nullptr);
    EXPECT_NE(ipv6->GetNetAppList()->FindNetApp("", "DHCPClient"), nullptr);
    ASSERT_NE(ipv6->FindChild("Other"), nullptr);
    EXPECT_NE(ipv6->FindChild("Other")->ToCategory(), nullptr);
}

} // namespace
