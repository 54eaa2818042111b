// The stack description with its preset and net-device files, the parameter
// files, and the PPP and SSL extension descriptions.

#include "LirraTestSupport.h"

#include "LirraPPPSettings.h"
#include "LirraSSL.h"
#include "LirraSettings.h"
#include "StackOptions.h"

#include <gtest/gtest.h>

using namespace DEXML;
using testsupport::WriteFile;

namespace {

// Loads small XML descriptions from a work folder and checks what the settings classes make of
// them. For the stack, Description() wraps a fragment in the outer document, LoadDescription()
// writes it beside the files from PluginFolder() and loads it, and the test then asks the getters.
// PppFolder does the same for the PPP extension, while the parameter-file and SSL tests write
// their own files. The fixtures are shared text, so the expected counts and values in the tests
// depend on the items, names and paths in these constants and in PluginFolder().
const char kPresetSmall[] = "<LirraParams><Basic><CFG_LIRRA_NETBUF_CNT>6</CFG_LIRRA_NETBUF_CNT></Basic>"
                            "<TCP><CFG_LIRRA_TCP_KPA_TMO>30</CFG_LIRRA_TCP_KPA_TMO></TCP></LirraParams>";

// The first argument goes inside Configurations, the second after it as a sibling. Source
// generation lists belong in the second, categories in the first. The fileversion 310 set here is
// what GetName() is expected to return.
std::string Description(const std::string& configurations, const std::string& rest = "") {
    return "<Settings><Identity fileversion=\"310\"/><Configurations>" + configurations +
           "</Configurations>" + rest + "</Settings>";
}

// Three details here carry tests. The first item's path uses a backslash and must still be found.
// The TCP and IP check boxes share one control name with opposite states, so a lookup by control
// name alone would mix them up. CFG_LIRRA_TCP_KPA_CNT has a check box on purpose, as a control of
// the wrong kind.
const char kGeneral[] =
    "<Category name=\"General\">"
    "<Parameter symbol=\"CFG_LIRRA_PARAM_MODE\"><ComboBox name=\"IDC_CMB_EASYMODE\" selectedindex=\"1\">"
    "<Item text=\"small\" data=\"Params\\small.xml\"/><Item text=\"broken\" data=\"Params/broken.xml\"/>"
    "<Item text=\"large\" data=\"Params/large.xml\"/></ComboBox></Parameter>"
    "<Category name=\"Basic\"><Parameter symbol=\"CFG_LIRRA_NETBUF_CNT\">"
    "<SpinBox name=\"IDC_ED_NETBUF_CNT\" pos=\"16\"/></Parameter></Category>"
    "<Category name=\"TCP\"><Parameter symbol=\"CFG_LIRRA_TCP_IGNORE_CHECKSUM\">"
    "<CheckBox name=\"IDC_CHK_IGNORE_CHECKSUM\" checked=\"true\"/></Parameter>"
    "<Parameter symbol=\"CFG_LIRRA_TCP_KPA_CNT\"><CheckBox name=\"IDC_ED_TCP_KPA_CNT\" checked=\"true\"/>"
    "</Parameter></Category>"
    "<Category name=\"IP\"><Parameter symbol=\"CFG_LIRRA_IP4_IGNORE_CHECKSUM\">"
    "<CheckBox name=\"IDC_CHK_IGNORE_CHECKSUM\" checked=\"false\"/></Parameter></Category>"
    "</Category>";

// Four items that must end as two devices: the second file repeats the name Ethernet0, and
// PluginFolder() never writes NetDevice/none.xml. The Loopback path has a backslash, so losing
// that device would point to the separator handling.
const char kInterface[] =
    "<Category name=\"Interface\"><Parameter symbol=\"CFG_LIRRA_IFDEV\"><ComboBox name=\"IDC_CMB_IFDEV\">"
    "<Item text=\"Ethernet0\" data=\"NetDevice/Ether0.xml\"/><Item text=\"again\" "
    "data=\"NetDevice/Ether0b.xml\"/>"
    "<Item text=\"Loopback\" data=\"NetDevice\\Loopback.xml\"/><Item text=\"gone\" "
    "data=\"NetDevice/none.xml\"/>"
    "</ComboBox></Parameter></Category>";

// A plug-in folder with the description's preset and net-device files.
std::string PluginFolder() {
    const std::string folder = testsupport::TestWorkFolder("plugin");
    WriteFile(folder + "/Params/small.xml", kPresetSmall);
    // Both elements stay open, so the XML parser fails on this file although it exists.
    WriteFile(folder + "/Params/broken.xml", "<LirraParams><Basic>");
    WriteFile(folder + "/Params/large.xml",
              "<LirraParams><Basic><CFG_LIRRA_NETBUF_CNT>64</CFG_LIRRA_NETBUF_CNT></Basic></LirraParams>");
    // Of the three Task elements one may survive: the second repeats ID_ETH0_RCV with another
    // function, and the third has no ID or content. The differing function names show which of the
    // repeated ones was kept.
    WriteFile(
        folder + "/NetDevice/Ether0.xml",
        "<NetDevice name=\"Ethernet0\"><Driver><init>ether0_ini</init><operation>ether0_open</operation>"
        "</Driver><Task CFG_TSKID=\"ID_ETH0_RCV\"><CFG_TASK>eth0_rcv</CFG_TASK></Task>"
        "<Task CFG_TSKID=\"ID_ETH0_RCV\"><CFG_TASK>second</CFG_TASK></Task><Task/>"
        "<EventFlag CFG_FLGID=\"ID_ETH0_FLG\"><CFG_FLGATR>2</CFG_FLGATR></EventFlag></NetDevice>");
    // The same device name as in Ether0.xml but without a driver. If this file won over the
    // earlier one, the init name expected by the device test would be missing.
    WriteFile(folder + "/NetDevice/Ether0b.xml", "<NetDevice name=\"Ethernet0\"/>");
    WriteFile(folder + "/NetDevice/Loopback.xml", "<NetDevice name=\"Loopback\"><Driver><init>lo_ini</init>"
                                                  "</Driver></NetDevice>");
    return folder;
}

// The members are built in order and destroyed in reverse, so boxes is there before settings is
// constructed and outlives it.
struct LoadedDescription {
    lirratest::MessageBoxes boxes;
    CLirraSettings settings;
};

// It returns void because ASSERT_TRUE can be used only in such functions. A failed load ends this
// helper, not the test that called it, so the checks after the call still run.
void LoadDescription(LoadedDescription& d, const std::string& text) {
    const std::string folder = PluginFolder();
    WriteFile(folder + "/Lirra.dexml", text);
    // Item paths such as Params/large.xml are relative to this folder, so it is set before the
    // description is loaded.
    d.settings.SetPluginFolder(folder);
    ASSERT_TRUE(d.settings.Load((folder + "/Lirra.dexml").c_str()));
}

// The two Forwarding categories differ in their content: the first is empty, the second has an
// Install list. An empty GetInstall() therefore proves which one was kept, which a mere null check
// could not.
TEST(StackDescription, CategoriesByNameAndTheFirstOfANameKept) {
    LoadedDescription d;
    LoadDescription(
        d, Description("<Category name=\"IPv4\"/><Category name=\"IPv6\"/><Category name=\"General\"/>"
                       "<Category name=\"NetApplication\"/><Category name=\"Versions\"/>"
                       "<Category name=\"ExSocket\"/><Category name=\"Forwarding\"/>"
                       "<Category name=\"IGMPv3\"/><Category name=\"Interface\"/>"
                       "<Category name=\"Forwarding\"><Install><file>x</file></Install></Category>"));
    const CLirraSettings& s = d.settings;
    EXPECT_EQ(s.GetName(), "310");
    // The argument chooses the protocol: false asks for the IPv4 category, true for the IPv6 one.
    EXPECT_NE(s.GetIPVer(false), nullptr);
    EXPECT_NE(s.GetIPVer(true), nullptr);
    EXPECT_NE(dynamic_cast<CZoltDexmlNetGeneral*>(s.FindChild("General")), nullptr);
    EXPECT_NE(s.GetNetAppList(), nullptr);
    EXPECT_NE(s.GetVersionList(), nullptr);
    EXPECT_NE(s.GetExSocketList(), nullptr);
    auto* forwarding = dynamic_cast<CZoltDexmlForwarding*>(s.FindChild("Forwarding"));
    ASSERT_NE(forwarding, nullptr);
    EXPECT_TRUE(forwarding->GetInstall().empty()) << "the first Forwarding is kept";
    EXPECT_NE(dynamic_cast<CZoltDexmlIGMPv3*>(s.FindChild("IGMPv3")), nullptr);
    CZoltDexmlElement* plain = s.FindChild("Interface");
    ASSERT_NE(plain, nullptr);
    // Interface has no net category class of its own. The cast must fail while ToCategory() still
    // answers, so code that needs the general category must not rely on CZoltDexmlNetCategory.
    EXPECT_EQ(dynamic_cast<CZoltDexmlNetCategory*>(plain), nullptr);
    EXPECT_NE(plain->ToCategory(), nullptr);
}

TEST(StackDescription, OnlyIpv4GivesNoIpv6) {
    LoadedDescription d;
    LoadDescription(d, Description("<Category name=\"IPv4\"/>"));
    EXPECT_NE(d.settings.GetIPVer(false), nullptr);
    EXPECT_EQ(d.settings.GetIPVer(true), nullptr);
}

TEST(StackDescription, PresetsKeepTheItemPositionsWhenAFileIsUnreadable) {
    LoadedDescription d;
    LoadDescription(d, Description(kGeneral));
    const auto& presets = d.settings.GetParameterPresets();
    // One entry per combo box item, the unreadable one included. Dropping it would move the large
    // preset from index 2 to 1, and an item's index would no longer find its own preset.
    ASSERT_EQ(presets.size(), 3u);
    EXPECT_EQ(presets[0].CFG_LIRRA_NETBUF_CNT, 6);
    EXPECT_EQ(presets[0].CFG_LIRRA_TCP_KPA_TMO, 30);
    EXPECT_EQ(presets[1], StackOptions()) << "the unreadable file's place holds the built-in defaults";
    EXPECT_EQ(presets[2].CFG_LIRRA_NETBUF_CNT, 64);
    // With three presets, 3 is the first index past the end. An index outside the range gives null
    // on either side.
    EXPECT_EQ(d.settings.GetParameterPreset(3), nullptr);
    EXPECT_EQ(d.settings.GetParameterPreset(-1), nullptr);
    // Kept for the document, which names the file when the project needs it.
    EXPECT_TRUE(d.boxes.texts.empty());
    EXPECT_EQ(d.settings.GetPresetProblem(0), nullptr);
    ASSERT_NE(d.settings.GetPresetProblem(1), nullptr);
    // Searches for the name within the text, so the test does not depend on how much of the path
    // is stored before it.
    EXPECT_NE(d.settings.GetPresetProblem(1)->file.find("broken.xml"), std::string::npos);
    EXPECT_FALSE(d.settings.GetPresetProblem(1)->cause.empty());
}

TEST(StackDescription, DefaultParametersFromTheGeneralControls) {
    LoadedDescription d;
    LoadDescription(d, Description(kGeneral));
    // kGeneral selects item 1, whose file cannot be read, yet the buffer count is expected to be
    // 16. That value is the spin box's pos, so the defaults come from the controls and not from
    // the selected preset.
    const StackOptions options = d.settings.GetDefaultParameters();
    // Starts from the built-in values and changes just the two fields the controls supply.
    // Comparing the whole sets then also catches a field that was changed by mistake.
    StackOptions expected;
    expected.CFG_LIRRA_NETBUF_CNT = 16;
    expected.CFG_LIRRA_TCP_IGNORE_CHECKSUM = true;
    // A check box where a spin box belongs gives nothing; the IP check box of the same name stays off.
    EXPECT_EQ(options, expected);
    // Without the UDP sub-category (or any other) the built-in values stay.
    EXPECT_EQ(options.CFG_LIRRA_PKT_RCV_QUE, 1);
    EXPECT_FALSE(options.CFG_LIRRA_UDP_IGNORE_CHECKSUM);
}

TEST(StackDescription, NetDevicesUniqueByNameFromReadableFiles) {
    LoadedDescription d;
    LoadDescription(d, Description(kInterface));
    const auto& devices = d.settings.GetNetDevices();
    ASSERT_EQ(devices.size(), 2u);
    EXPECT_EQ(devices[0].GetName(), "Ethernet0");
    // Taken from Ether0.xml, the first file with this name; Ether0b.xml names no init function.
    EXPECT_EQ(devices[0].GetDriver().GetInitName(), "ether0_ini");
    const auto& tasks = devices[0].GetTemplates().Get<CZoltTask>();
    ASSERT_EQ(tasks.size(), 1u) << "a repeated ID and an empty element give no template";
    EXPECT_EQ(tasks[0].task(), "eth0_rcv");
    EXPECT_EQ(devices[0].GetTemplates().Get<CZoltEventFlag>().size(), 1u);
    EXPECT_EQ(devices[1].GetName(), "Loopback");
}

TEST(StackDescription, SourceGenerationListsAndTheirAbsence) {
    LoadedDescription with;
    LoadDescription(with,
                    Description(kInterface,
                                "<SourceGeneration><ScriptFiles><file>a.lua</file><Compiler name=\"GCC\">"
                                "<file>g.lua</file></Compiler></ScriptFiles><CopyFiles><file>c.h</file>"
                                "</CopyFiles></SourceGeneration><SourceGenerationList>"
                                "<SourceGeneration name=\"Generic\" core=\"CA9\"/></SourceGenerationList>"));
    // One file stands directly under ScriptFiles and one inside the Compiler element, and both are
    // counted.
    EXPECT_EQ(with.settings.GetScriptFiles().size(), 2u);
    EXPECT_EQ(with.settings.GetCopyFiles().size(), 1u);
    // An entry is found by its name and core joined without a separator: "Generic" and "CA9" give
    // "GenericCA9".
    EXPECT_NE(with.settings.GetSourceGenList().FindEntry("GenericCA9"), nullptr);

    LoadedDescription without;
    LoadDescription(without, Description(kInterface));
    EXPECT_EQ(without.settings.GetNetDevices().size(), 2u);
    EXPECT_TRUE(without.settings.GetScriptFiles().empty());
    EXPECT_TRUE(without.settings.GetSourceGenList().GetEntries().empty());
}

// A getter takes its object from the templates of the application's category. If there is none, it
// gives a default-constructed object, so callers get a usable object and need no null check. The
// expected IDs are therefore read from fresh kernel objects.
TEST(StackDescription, HttpTemplatesOrNewObjects) {
    LoadedDescription d;
    LoadDescription(
        d, Description("<Category name=\"NetApplication\"><Category name=\"HTTPd\">"
                       "<Socket CFG_LIRRA_SOCID=\"ID_SOC_HTTPD\"><CFG_LIRRA_SOCPORT>80</CFG_LIRRA_SOCPORT>"
                       "</Socket></Category><Category name=\"HTTPc\"/></Category>"));
    EXPECT_EQ(d.settings.GetHttpdSocket().socid(), "ID_SOC_HTTPD");
    EXPECT_EQ(d.settings.GetHttpdSocket().port(), 80);
    // Empty template lists give new objects.
    EXPECT_EQ(d.settings.GetHttpdTask().tskid(), Kernel::Standard::CZoltTask().tskid());
    EXPECT_EQ(d.settings.GetHttpcMemPool().mpfid(), Kernel::Standard::CZoltFixedMemPool().mpfid());

    LoadedDescription none;
    LoadDescription(none, Description(""));
    // Here even the NetApplication category is absent, and the socket still comes back with its
    // default ID.
    EXPECT_EQ(none.settings.GetHttpdSocket().socid(), "ID_SOC");
}

TEST(StackParameters, FilesAndTheirDefaults) {
    lirratest::MessageBoxes boxes;
    const std::string folder = testsupport::TestWorkFolder();
    struct Case {
        const char* name;
        const char* text;
        bool result;
        int netbuf;
        int kpaTmo;
        bool udpIgnore;
    };
    // A key missing under the right root gives the file defaults 8 and 7200, not the 99 set
    // beforehand. "12ab" counts as missing too: it is not cut to 12, and the load still succeeds.
    // A wrong root or broken XML fails and leaves the 99s as they were.
    const Case cases[] = {
        {"empty root", "<LirraParams/>", true, 8, 7200, false},
        {"values",
         "<LirraParams><TCP><CFG_LIRRA_TCP_KPA_TMO>30</CFG_LIRRA_TCP_KPA_TMO></TCP>"
         "<UDP><CFG_LIRRA_UDP_IGNORE_CHECKSUM>1</CFG_LIRRA_UDP_IGNORE_CHECKSUM></UDP></LirraParams>",
         true, 8, 30, true},
        {"digits and letters",
         "<LirraParams><Basic><CFG_LIRRA_NETBUF_CNT>12ab</CFG_LIRRA_NETBUF_CNT></Basic>"
         "</LirraParams>",
         true, 8, 7200, false},
        {"other root", "<Params><Basic><CFG_LIRRA_NETBUF_CNT>12</CFG_LIRRA_NETBUF_CNT></Basic></Params>",
         false, 99, 99, false},
        {"not XML", "<LirraParams>", false, 99, 99, false},
    };
    for (const Case& c : cases) {
        const std::string path = folder + "/params.xml";
        WriteFile(path, c.text);
        StackOptions options;
        // 99 is neither a default nor a value in the files, so it shows whether the load wrote to
        // the field.
        options.CFG_LIRRA_NETBUF_CNT = 99;
        options.CFG_LIRRA_TCP_KPA_TMO = 99;
        std::string cause;
        EXPECT_EQ(LoadStackParamFile(options, path, &cause), c.result) << c.name;
        // The cause is filled exactly when the load fails: for success both sides are true, for
        // failure both are false.
        EXPECT_EQ(cause.empty(), c.result) << c.name << ": " << cause;
        EXPECT_EQ(options.CFG_LIRRA_NETBUF_CNT, c.netbuf) << c.name;
        EXPECT_EQ(options.CFG_LIRRA_TCP_KPA_TMO, c.kpaTmo) << c.name;
        EXPECT_EQ(options.CFG_LIRRA_UDP_IGNORE_CHECKSUM, c.udpIgnore) << c.name;
    }
    EXPECT_TRUE(boxes.texts.empty()) << "the document tells of a file the project needs";
}

// The writer must write values equal to the built-in ones as well. Were the buffer count of 4 left
// out, reading would put the file default of 8 in its place and the comparison would fail.
TEST(StackParameters, WrittenSetsReadBack) {
    StackOptions options;
    options.CFG_LIRRA_NETBUF_CNT = 4; // the built-in value, which a missing key would not give
    options.CFG_LIRRA_PKT_UNREACH = true;
    options.CFG_LIRRA_PMTU_CACHE = 9;
    boost::property_tree::ptree node;
    WriteStackParams(node, options);
    std::vector<std::string> groups;
    for (const auto& child : node)
        groups.push_back(child.first);
    // The groups are direct children of the node, without a LirraParams root, and their order is
    // part of the check.
    EXPECT_EQ(groups, (std::vector<std::string>{"Basic", "IP", "ARP", "TCP", "UDP", "IPv6"}));
    StackOptions read;
    ReadStackParams(node, read);
    EXPECT_EQ(read, options);
}

// --- PPP extension

struct PppFolder {
    lirratest::MessageBoxes boxes;
    std::string folder = testsupport::TestWorkFolder("ppp");
    CLirraPPPSettings ppp;

    // The description lies in the ppp subfolder, but the plug-in folder is its parent. Paths
    // inside the description, such as ppp/self.dexml, therefore start with ppp.
    bool Load(const std::string& text) {
        WriteFile(folder + "/ppp/LirraPpp.dexml", text);
        ppp.SetPluginFolder(folder);
        return ppp.Load((folder + "/ppp/LirraPpp.dexml").c_str());
    }
    // A version counts as installed when its listed file exists, so this creates the file before
    // returning the fragment that names it.
    std::string Installed() {
        WriteFile(folder + "/ppp/ppp.c", "");
        return "<Install><file>" + folder + "/ppp/ppp.c</file></Install>";
    }
    // none.c is never created, which makes a version with this fragment count as not installed.
    std::string Missing() { return "<Install><file>" + folder + "/ppp/none.c</file></Install>"; }
};

// The run starts at PPP_v1 and stops at the first version that is absent or not installed. With 1
// and 3 installed but no 2, the result is version 1. If the run is empty, a plain PPP category
// stands in as version 1, and without that the name is empty and the version 0.
TEST(PppDescription, TheHighestUnbrokenRunOfInstalledVersions) {
    struct Case {
        const char* name;
        std::vector<std::string> categories; // "1+" installed, "1-" not
        std::string selected;
        int version;
    };
    const Case cases[] = {
        {"two of three", {"1+", "2+", "3-"}, "PPP_v2", 2},
        {"first missing", {"2+", "PPP"}, "PPP", 1},
        {"first not installed", {"1-", "2+", "PPP"}, "PPP", 1},
        {"neither", {"2+"}, "", 0},
        {"gap", {"1+", "3+"}, "PPP_v1", 1},
    };
    for (const Case& c : cases) {
        PppFolder f;
        std::string categories;
        for (const std::string& category : c.categories) {
            if (category == "PPP")
                categories += "<Category name=\"PPP\"/>";
            else
                categories += "<Category name=\"PPP_v" + category.substr(0, 1) + "\">" +
                              (category[1] == '+' ? f.Installed() : f.Missing()) + "</Category>";
        }
        ASSERT_TRUE(f.Load(Description(categories))) << c.name;
        EXPECT_EQ(f.ppp.GetSelectedName(), c.selected) << c.name;
        EXPECT_EQ(f.ppp.GetVersion(), c.version) << c.name;
    }
}

TEST(PppDescription, DriverDefinitionTargetsAndNumberedCopies) {
    PppFolder f;
    // The target named "-" answers for a name without an entry of its own, which is how
    // GetTarget("ANY") finds p.tvc.
    WriteFile(f.folder + "/ppp/driver.dexml",
              Description("<Category name=\"PPP_DRIVER\"><Driver><target name=\"-\"><init-project>p.tvc"
                          "</init-project></target></Driver></Category>"));
    ASSERT_TRUE(
        f.Load(Description("<Category name=\"PPP_v1\">" + f.Installed() +
                           "<Parameter symbol=\"CFG_LIRRA_PPP_DRIVER_DEF\">ppp\\driver.dexml</Parameter>"
                           "<Driver><init>ppp_ini</init><operation>ppp{n}_open{n}</operation></Driver>"
                           "<Task CFG_TSKID=\"ID_PPP{n}_{n}_TSK\"><CFG_TASK>ppp{n}_task</CFG_TASK></Task>"
                           "<Semaphore CFG_SEMID=\"ID_PPP{n}_SEM\"/><EventFlag CFG_FLGID=\"ID_PPP{n}_FLG\"/>"
                           "<Mailbox CFG_MBXID=\"ID_PPP{n}_MBX\"/></Category>")));
    EXPECT_EQ(f.ppp.GetTarget("ANY").initProject, "p.tvc");
    // Just the first {n} of a text is replaced: "ppp{n}_open{n}" for device 0 becomes
    // "ppp0_open{n}". A text without the marker, such as ppp_ini, is returned unchanged.
    EXPECT_EQ(f.ppp.GetDeviceDriver(0).GetOperations(), (std::vector<std::string>{"ppp0_open{n}"}));
    EXPECT_EQ(f.ppp.GetDeviceDriver(0).GetInitName(), "ppp_ini");
    const auto tasks = f.ppp.GetTasks(0);
    ASSERT_EQ(tasks.size(), 1u);
    EXPECT_EQ(tasks[0].tskid(), "ID_PPP0_{n}_TSK");
    EXPECT_EQ(tasks[0].task(), "ppp0_task");
    EXPECT_EQ(f.ppp.GetSemaphores(12)[0].semid(), "ID_PPP12_SEM");
    // The number is inserted as text without a range check, so -1 gives "ID_PPP-1_FLG".
    EXPECT_EQ(f.ppp.GetEventFlags(-1)[0].flgid(), "ID_PPP-1_FLG");
    EXPECT_EQ(f.ppp.GetMailboxes(3)[0].mbxid(), "ID_PPP3_MBX");
}

TEST(PppDescription, ADefinitionWithoutTheDriverCategoryIsReadOnce) {
    PppFolder f;
    // The definition names itself: read once, no further version choice.
    WriteFile(
        f.folder + "/ppp/self.dexml",
        Description("<Category name=\"PPP_v1\"><Parameter symbol=\"CFG_LIRRA_PPP_DRIVER_DEF\">ppp/self.dexml"
                    "</Parameter></Category><Category name=\"Extra\"/>"));
    ASSERT_TRUE(f.Load(Description("<Category name=\"PPP_v1\">" + f.Installed() +
                                   "<Parameter symbol=\"CFG_LIRRA_PPP_DRIVER_DEF\">ppp/self.dexml</Parameter>"
                                   "</Category>")));
    EXPECT_EQ(f.ppp.GetSelectedName(), "PPP_v1");
    // Extra stands only in self.dexml, so finding it proves that the definition was read and that
    // its categories joined these settings.
    EXPECT_NE(f.ppp.FindChild("Extra"), nullptr);
    // Neither file has a PPP_DRIVER category, so the target comes back with an empty project name.
    EXPECT_EQ(f.ppp.GetTarget("X").initProject, "");
}

TEST(PppDescription, NoCategoryMeansNoDriverDefinitionAndEmptyCopies) {
    PppFolder f;
    ASSERT_TRUE(f.Load(Description("<Category name=\"Other\"/>")));
    // With no version chosen the selection is null, but the numbered getters must still return
    // empty results.
    EXPECT_EQ(f.ppp.GetSelected(), nullptr);
    EXPECT_TRUE(f.ppp.GetTasks(0).empty());
    EXPECT_TRUE(f.ppp.GetDeviceDriver(0).GetOperations().empty());
    // A missing Configurations still loads.
    EXPECT_TRUE(f.Load("<Settings/>"));
}

TEST(PppDescription, DeviceNumbers) {
    // -1 means no device number. The prefix is case-sensitive, and text after the digits is
    // ignored, so "PPP3a" gives 3. 2147483647 is the largest 32-bit int; one more must give -1 and
    // not wrap round.
    const std::pair<const char*, int> cases[] = {
        {"PPP12", 12},
        {"PPP0", 0},
        {"PPPx", -1},
        {"PPP", -1},
        {"Ethernet0", -1},
        {"ppp1", -1},
        {"PPP3a", 3},
        // As "PPP%d" reads: blanks and a sign before the digits; a number no int holds is none.
        {"PPP 5", 5},
        {"PPP+4", 4},
        {"PPP-", -1},
        {"PPP2147483647", 2147483647},
        {"PPP2147483648", -1},
        {"PPP99999999999999999999", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParsePppDeviceNumber(c.first), c.second) << c.first;
    // The arguments are the text to find, the text to search and the replacement, in that order.
    // All are strings, so swapping them would still compile.
    EXPECT_EQ(ReplaceFirst("{n}", "a{n}b{n}", "7"), "a7b{n}");
    EXPECT_EQ(ReplaceFirst("{n}", "ab", "7"), "ab");
}

// --- SSL extension

TEST(SslDescription, TheSslCategoryAndTheLoadedFlag) {
    lirratest::MessageBoxes boxes;
    const std::string folder = testsupport::TestWorkFolder();
    // The pool is listed twice with one ID, and a single template is expected from it.
    const std::string ssl = "<Category name=\"SSL\"><Install><file>x</file></Install>"
                            "<FixedMemPool CFG_MPFID=\"ID_SSL_MPF\"/><FixedMemPool CFG_MPFID=\"ID_SSL_MPF\"/>"
                            "</Category>";
    // The two files differ only in the SourceGenerationList element. It is empty, yet its presence
    // decides IsLoaded(); Load() itself returns true for both files, so its result cannot replace
    // the flag.
    WriteFile(folder + "/with.dexml", Description(ssl, "<SourceGenerationList/>"));
    WriteFile(folder + "/without.dexml", Description(ssl));
    CLirraSSLSettings with;
    ASSERT_TRUE(with.Load((folder + "/with.dexml").c_str()));
    EXPECT_TRUE(with.IsLoaded());
    ASSERT_NE(with.GetSSL(), nullptr);
    EXPECT_EQ(with.GetSSL()->GetTemplates().Get<CZoltFixedMemPool>().size(), 1u);
    with.Clear();
    EXPECT_EQ(with.GetSSL(), nullptr);
    EXPECT_TRUE(with.IsLoaded()) << "Clear keeps the flag";

    CLirraSSLSettings without;
    ASSERT_TRUE(without.Load((folder + "/without.dexml").c_str()));
    EXPECT_NE(without.GetSSL(), nullptr);
    EXPECT_FALSE(without.IsLoaded());
}

} // namespace
