// The stack's project section: round trips, defaults of missing keys,
// sections and descriptions the stack cannot use, and the checks of
// forwarding and SSL.

#include "LirraTestSupport.h"

#include "LirraClientApps.h"
#include "LirraConfigs.h"
#include "LirraServerApps.h"
#include "LirraStdResourceTable.h"

#include "Common/TalXmlReader.h"
#include "Encoding/Babel.h"
#include "PluginFramework/ZoltpModuleResource.h"
#include "PluginFramework/testsupport/LanguageTest.h"

#include <gtest/gtest.h>

using namespace Lirra::Standard;
using testsupport::ReadFile;
using testsupport::WriteFile;

namespace {

// The errors of the calls that only their result is asked of.
ZoltErrors ignored;

// Skeleton that `HostFile` writes before a save. It has the `KuvoProject` root but no stack
// section, because a save needs that root in the target file:
// `SavingIntoAFileWithoutTheRootFailsWithoutWriting` shows it refusing a file with another root.
const char kHostFile[] = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                         "<KuvoProject fileversion=\"300\" appversion=\"300\" profile=\"Standard\">\n"
                         "  <Kernel fileversion=\"301\"/>\n</KuvoProject>\n";

// Lines logged through `RecordLine`. They sit in a global because the callback is a plain function
// that gets nothing but the message. The `Project` constructor clears them, so building a second
// `Project` in a test also drops the lines of the first.
std::vector<std::string> g_lines;
void RecordLine(const ZoltpLogMessage* message) {
    g_lines.push_back(message->text);
}

// A description with easy modes, a use box and an (empty) application list.
struct Project {
    lirratest::MessageBoxes boxes;
    std::string folder = testsupport::TestWorkFolder();
    CLirraSettings description;
    CLirraConfigs configs{&description};
    // File version 300, plugin version 133 and library version 310, in the order the aggregate
    // takes them. `SavesLoadsAndSavesTheSameBytes` expects these same three numbers back from the
    // saved section's attributes.
    ConfigsVersionInfo version{300, 133, nullptr, nullptr, 310};

    // apps: the application elements of the description's NetApplication.
    explicit Project(bool withApps = true, int selected = 1, const std::string& apps = "") {
        // The lines are cleared and the callback set before the description is loaded and applied,
        // so a test that expects no lines also covers what the setup itself might log.
        g_lines.clear();
        configs.SetLogCallback(&RecordLine);
        // The two presets give the same key different counts, 6 and 64, and the description below
        // starts the custom value at 12. A count read back therefore tells which of the three
        // sources it came from.
        WriteFile(folder + "/Params/small.xml",
                  "<LirraParams><Basic><CFG_LIRRA_NETBUF_CNT>6</CFG_LIRRA_NETBUF_CNT></Basic></LirraParams>");
        WriteFile(
            folder + "/Params/large.xml",
            "<LirraParams><Basic><CFG_LIRRA_NETBUF_CNT>64</CFG_LIRRA_NETBUF_CNT></Basic></LirraParams>");
        // `selected` becomes the index into the two easy modes: 0 is the small preset, 1 the large
        // one, and 5 lies past the items. Without `withApps` the `NetApplication` category is
        // missing altogether, which differs from being there and empty.
        WriteFile(folder + "/Lirra.dexml",
                  "<Settings><Configurations><Category name=\"General\">"
                  "<Parameter symbol=\"CFG_LIRRA_USE\"><CheckBox name=\"IDC_CHK_USE\" "
                  "checked=\"true\"/></Parameter>"
                  "<Parameter symbol=\"CFG_LIRRA_PARAM_MODE\"><ComboBox name=\"IDC_CMB_EASYMODE\" "
                  "selectedindex=\"" +
                      std::to_string(selected) +
                      "\"><Item text=\"small\" data=\"Params/small.xml\"/><Item text=\"large\" "
                      "data=\"Params/large.xml\"/></ComboBox></Parameter>"
                      "<Category name=\"Basic\"><Parameter symbol=\"CFG_LIRRA_NETBUF_CNT\">"
                      "<SpinBox name=\"IDC_ED_NETBUF_CNT\" pos=\"12\"/></Parameter></Category></Category>" +
                      (withApps ? "<Category name=\"NetApplication\">" + apps + "</Category>" : "") +
                      "</Configurations></Settings>");
        // The item data are paths relative to the plugin folder, such as `Params/large.xml`, so
        // the folder is set before the description is loaded. `ApplyDescription` comes last, as it
        // copies the loaded defaults into `configs`.
        description.SetPluginFolder(folder);
        description.Load((folder + "/Lirra.dexml").c_str());
        configs.ApplyDescription(&description);
    }

    // Overwrites a file of the same name, so whatever was saved there before is gone.
    std::string HostFile(const std::string& name) {
        const std::string path = folder + "/" + name;
        WriteFile(path, kHostFile);
        return path;
    }
    // Saves or exports into a fresh skeleton and returns the path. As each call starts from the
    // same bytes, two results can be compared as whole files. To test saving over an existing
    // section, call `Save` directly, since this helper would first wipe the file.
    std::string Saved(CLirraConfigs& c, const std::string& name, bool exporting = false) {
        const std::string path = HostFile(name);
        EXPECT_TRUE(exporting ? c.Export(path.c_str(), &version, ignored)
                              : c.Save(path.c_str(), &version, ignored));
        return path;
    }
    // A host file holding the section given.
    std::string WithSection(const std::string& section) {
        // The name is fixed, so a second call within a test replaces the file of the first. Load
        // one section before asking for the next.
        const std::string path = folder + "/given.tvc";
        WriteFile(path, "<KuvoProject><Kernel/>" + section + "</KuvoProject>");
        return path;
    }
};

// Sets values in each part of the configs that the round trip should carry. The lists are appended
// to and not cleared, so filling the same object twice without a reset in between would double the
// interfaces, sockets, routes, filters and certificates. Other tests rely on its five interfaces,
// its one root certificate and the task name.
void Fill(CLirraConfigs& c) {
    c.use = true;
    c.initTask = "ID_NET_INIT";
    c.customize = true;
    c.coreId = 1;
    c.pppVersion = 2;
    c.customOptions.CFG_LIRRA_ARPMAX = 16;
    c.customOptions.CFG_LIRRA_PKT_UNREACH = true;
    const char* devices[] = {"Ethernet0", "Loopback", "PPP0", "WirelessLAN0", "template"};
    for (const char* device : devices) {
        CZoltNetIf netIf;
        netIf.set_id(std::string("ID_NETIF_") + device);
        netIf.set_devname(device);
        // The device name is set first and the device recreated after it. Only then are `ether()`
        // and `ppp()` asked, because which of them gives a device depends on the name.
        netIf.RecreateDevice();
        // A null `ether()` is what marks the PPP device here. The other branch uses `ppp()`
        // without a check, so a name added to the list must give one of the two.
        if (CZoltNetDeviceEther* ether = netIf.ether()) {
            ether->set_mac("12-34-56-78-00-01");
            ether->ipv4().set_ipaddr("192.168.0.10");
            ether->ipv6().set_ip6addr("2001:db8::10");
        } else {
            // The second value is the password. The export test searches for this exact text, so
            // change it in both places.
            netIf.ppp()->connection() = {"dialup", "ppp-secret", "ATD5550100"};
        }
        c.interfaces.push_back(netIf);
    }
    CZoltSocket tcp;
    tcp.set_socid("ID_SOC_TCP");
    tcp.set_bindif("Ethernet0");
    c.sockets.push_back(tcp);
    CZoltSocket raw;
    raw.set_socid("ID_SOC_RAW");
    raw.set_proto(255);
    raw.set_ethertypes({2048, 34525});
    c.sockets.push_back(raw);
    c.socketBasic.dynamic_tcp_max = 4;
    c.socketBasic.static_udp_max = 2;
    c.socketBasic.default_rcvbuf = 8192;
    c.forwarding.enable = true;
    // The global device and the route below name the interface by its id, while the TCP socket
    // above is bound by device name. Forwarding is checked against ids, and sockets hold devices
    // once loaded.
    c.forwarding.globalDevice = "ID_NETIF_Ethernet0";
    c.forwarding.routes.push_back({true, "10.0.0.0", "255.0.0.0", "192.168.0.1", "ID_NETIF_Ethernet0"});
    c.forwarding.filters.push_back({"TCP", false, false, "8080", "", "192.168.0.20", "80"});
    c.ssl.enable = true;
    c.ssl.versionMin = 1;
    c.ssl.cipherSpec[2] = false;
    // In memory the path is held in code page 932, while the project file is UTF-8. A path with
    // Japanese characters makes the round trip cover the conversion in both directions, which an
    // ASCII path would pass even without any conversion.
    c.ssl.rootCertificates.push_back(
        {"root_ca", babel::utf8_to_sjis_cp932("/証明書/ca.pem"), "sha256RSA", "2048", "CN=Test CA"});
    c.ssl.clientPrivateKeys.push_back({"client_key", "/keys/client.pem", "2048", "65537"});
}

// Saves, loads into a second object and saves again, then compares the two files byte for byte. A
// field that is saved but not loaded would show as a difference. A mistake made the same way in
// both saves would not, so the section's attributes and the converted path are also looked for in
// the text itself.
TEST(LirraSection, SavesLoadsAndSavesTheSameBytes) {
    Project p;
    Fill(p.configs);
    const std::string first = p.Saved(p.configs, "first.tvc");
    // This object shares the description but is not given its defaults through `ApplyDescription`,
    // so what it holds after the load comes from the file and from the loading code.
    CLirraConfigs loaded(&p.description);
    ConfigsVersionInfo read;
    ASSERT_TRUE(loaded.Load(first.c_str(), &read, ignored));
    EXPECT_EQ(read.fileversion, 300);
    EXPECT_EQ(read.pluginversion, 133);
    EXPECT_EQ(read.libversion, 310);
    const std::string second = p.Saved(loaded, "second.tvc");
    EXPECT_EQ(ReadFile(second), ReadFile(first));
    EXPECT_NE(ReadFile(first).find("<Middle-Lirra name=\"Lirra\" fileversion=\"300\" pluginversion=\"133\" "
                                   "libversion=\"310\">"),
              std::string::npos);
    EXPECT_NE(ReadFile(first).find("<CFG_LIRRA_SSL_PATH>/証明書/ca.pem</CFG_LIRRA_SSL_PATH>"),
              std::string::npos);
    EXPECT_EQ(loaded.ssl.rootCertificates[0].path, p.configs.ssl.rootCertificates[0].path);
    // Saving into a file that already holds the section replaces it.
    ASSERT_TRUE(loaded.Save(second.c_str(), &p.version, ignored));
    EXPECT_EQ(ReadFile(second), ReadFile(first));
    // `Fill` leaves the mode at the description's choice, index 1, so the file names
    // `Params/large.xml`, whose count is 64. The preset is read again on loading even though
    // `customize` is on.
    EXPECT_EQ(loaded.presetOptions.CFG_LIRRA_NETBUF_CNT, 64) << "the preset of the saved mode";
}

// Builds the expected export from the saved project by emptying the one password element, then
// compares whole texts. That proves both that the password is gone and that nothing else changed.
// The element itself stays, as an empty tag.
TEST(LirraSection, TheExportDiffersOnlyByThePppPassword) {
    Project p;
    Fill(p.configs);
    std::string project = ReadFile(p.Saved(p.configs, "project.tvc"));
    const std::string exported = ReadFile(p.Saved(p.configs, "project.xml", true));
    const std::string secret = "<CFG_LIRRA_PPP_PASSWORD>ppp-secret</CFG_LIRRA_PPP_PASSWORD>";
    // Must stop the test when the text is absent, because `replace` throws on a position of
    // `npos`.
    ASSERT_NE(project.find(secret), std::string::npos);
    project.replace(project.find(secret), secret.size(), "<CFG_LIRRA_PPP_PASSWORD/>");
    EXPECT_EQ(exported, project);
}

// Two sets of defaults exist and they differ on purpose in this check. A key missing from a loaded
// section gives 8 network buffers, one SSL session and a NAT table of 1, while `Reset` gives 4, 3
// and 10. Merging the two sets would change how projects with missing keys load.
TEST(LirraSection, MissingKeysLoadTheirLoadDefaults) {
    Project p;
    const std::string path =
        p.WithSection("<Middle-Lirra><General><Basic><CFG_LIRRA_ARPMAX>3</CFG_LIRRA_ARPMAX></Basic></General>"
                      "<SocketBasicInfo><CFG_LIRRA_DYNAMIC_TCP_MAX>2</CFG_LIRRA_DYNAMIC_TCP_MAX>"
                      "<CFG_LIRRA_STATIC_TCP_MAX>2</CFG_LIRRA_STATIC_TCP_MAX></SocketBasicInfo>"
                      "<NetApplication/><SSL enable=\"true\"/><FORWARDING enable=\"true\"/></Middle-Lirra>");
    ConfigsVersionInfo read;
    ASSERT_TRUE(p.configs.Load(path.c_str(), &read, ignored));
    // The section carries no version attributes, so these three numbers are what the loader fills
    // in for them.
    EXPECT_EQ(read.fileversion, 300);
    EXPECT_EQ(read.pluginversion, 100);
    EXPECT_EQ(read.libversion, 200);
    // The missing buffer count becomes the load default 8, not the 12 that the description had put
    // there before. The neighbouring key, present in the same node, keeps its stored 3.
    EXPECT_EQ(p.configs.customOptions.CFG_LIRRA_NETBUF_CNT, 8);
    EXPECT_EQ(p.configs.customOptions.CFG_LIRRA_ARPMAX, 3);
    // The dynamic maximum is taken from the file as stored. The static one, stored as 2 as well,
    // is not.
    EXPECT_EQ(p.configs.socketBasic.dynamic_tcp_max, 2u);
    // The static maximums are the socket list's counts: no socket here.
    EXPECT_EQ(p.configs.socketBasic.static_tcp_max, 0u);
    EXPECT_EQ(p.configs.socketBasic.default_sndbuf, 1024u);
    EXPECT_EQ(p.configs.ssl.maxSession, 1);
    EXPECT_EQ(p.configs.ssl.maxConnection, 3);
    EXPECT_EQ(p.configs.forwarding.natTableSize, 1u);
    EXPECT_EQ(p.configs.forwarding.lifeTimeTcp, 1u);
    EXPECT_EQ(p.configs.forwarding.filterTableSize, 1u);

    p.configs.Reset();
    // `Reset` goes back to the built-in 4 and does not bring back the description's 12, which
    // needs `ApplyDescription`.
    EXPECT_EQ(p.configs.customOptions.CFG_LIRRA_NETBUF_CNT, 4);
    EXPECT_EQ(p.configs.ssl.maxSession, 3);
    EXPECT_EQ(p.configs.ssl.maxConnection, 1);
    EXPECT_EQ(p.configs.forwarding.natTableSize, 10u);
    // Missing keys are an accepted state and are not logged.
    EXPECT_TRUE(g_lines.empty());
}

// The counterpart of the test above. With no `enable="true"` on the node, the missing keys do not
// take the load defaults: the session count stays 3 instead of 1, and the TCP lifetime stays 600
// instead of 1. The version argument may be null when the caller does not want the numbers.
TEST(LirraSection, WithoutSslOrForwardingTheyKeepTheirResetValues) {
    Project p;
    const std::string path =
        p.WithSection("<Middle-Lirra><General/><NetApplication/><SSL/><FORWARDING/></Middle-Lirra>");
    ASSERT_TRUE(p.configs.Load(path.c_str(), nullptr, ignored));
    EXPECT_EQ(p.configs.ssl.maxSession, 3);
    EXPECT_EQ(p.configs.forwarding.lifeTimeTcp, 600u);
}

// The forwarding's and the SSL's records are left out of the reader's tree
// and read one at a time, by the rules of a read from the tree: the first of
// equal routes or filters, the first of a variable name, references, CDATA
// and comments, a node that holds records only.
TEST(LirraSection, SslAndForwardingRecordsReadOneAtATimeAsFromTheTree) {
    const std::string route = "<RTE><CFG_LIRRA_FORWARDING_RTE_IPADDR>10.0.0.0</CFG_LIRRA_FORWARDING_RTE_IPADDR>"
                              "<CFG_LIRRA_FORWARDING_RTE_DEVICE>ID_A</CFG_LIRRA_FORWARDING_RTE_DEVICE></RTE>";
    const std::string filter = "<FLT><CFG_LIRRA_FORWARDING_FLT_PROTO>UDP</CFG_LIRRA_FORWARDING_FLT_PROTO><!-- c -->"
                               "<CFG_LIRRA_FORWARDING_FLT_FWIP>1.2.<![CDATA[3]]>.4</CFG_LIRRA_FORWARDING_FLT_FWIP>"
                               "</FLT>";
    const std::string root = "<RootCertificateInfo><CFG_LIRRA_SSL_VARIABLE_NAME>ca</CFG_LIRRA_SSL_VARIABLE_NAME>"
                             "<CFG_LIRRA_SSL_PATH>/\xE8\xA8\xBC/a&amp;b.pem</CFG_LIRRA_SSL_PATH></RootCertificateInfo>";
    const std::string client = "<ClientCertificateInfo><CFG_LIRRA_SSL_VARIABLE_NAME>c</CFG_LIRRA_SSL_VARIABLE_NAME>"
                               "<CFG_LIRRA_SSL_SUBJECT>CN=&lt;x&gt;</CFG_LIRRA_SSL_SUBJECT></ClientCertificateInfo>";
    const std::string key = "<ClientPrivateKeyInfo><CFG_LIRRA_SSL_VARIABLE_NAME>k</CFG_LIRRA_SSL_VARIABLE_NAME>"
                            "<CFG_LIRRA_SSL_KEY_LENGTH>2048</CFG_LIRRA_SSL_KEY_LENGTH></ClientPrivateKeyInfo>";
    // Same variable name as `key` but another length. In the second case it follows `key`, so the
    // record with 2048 has to win. The count of 1 cannot show which one was kept; the comparison
    // of the saved sections does.
    const std::string otherKey = "<ClientPrivateKeyInfo><CFG_LIRRA_SSL_VARIABLE_NAME>k</CFG_LIRRA_SSL_VARIABLE_NAME>"
                                 "<CFG_LIRRA_SSL_KEY_LENGTH>1024</CFG_LIRRA_SSL_KEY_LENGTH></ClientPrivateKeyInfo>";
    // Each row gives the two nodes and the number of records that remain after repeats are
    // dropped. In the last row, for example, two equal client certificates leave one, although a
    // setting stands between them. The first row has no `enable` attribute, and its records are
    // still expected.
    const struct {
        const char* name;
        std::string forwarding;
        std::string ssl;
        std::size_t routes, filters, roots, clients, keys;
    } cases[] = {
        {"records only", "<FORWARDING>" + route + filter + "</FORWARDING>", "<SSL>" + root + client + key + "</SSL>",
         1, 1, 1, 1, 1},
        {"repeats dropped",
         "<FORWARDING enable=\"true\">" + route + route + filter + filter + "</FORWARDING>",
         "<SSL>" + key + otherKey + root + root + "</SSL>", 1, 1, 1, 0, 1},
        {"settings between records",
         "<FORWARDING enable=\"true\">" + filter +
             "<CFG_LIRRA_FORWARDING_NATTBL_SIZE>20</CFG_LIRRA_FORWARDING_NATTBL_SIZE>" + route +
             "</FORWARDING>",
         "<SSL enable=\"true\">" + client + "<CFG_LIRRA_SSL_MAX_SESSION>5</CFG_LIRRA_SSL_MAX_SESSION>" + client +
             "</SSL>",
         1, 1, 0, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Project p;
        const std::string section =
            "<Middle-Lirra><General/><NetApplication/>" + c.ssl + c.forwarding + "</Middle-Lirra>";
        const std::string path = p.WithSection(section);
        CLirraConfigs fromFile(&p.description);
        ASSERT_TRUE(fromFile.Load(path.c_str(), nullptr, ignored));
        CLirraConfigs fromTree(&p.description);
        ASSERT_TRUE(fromTree.LoadSection(testxml::Element(section), nullptr));
        EXPECT_EQ(fromFile.forwarding.routes.size(), c.routes);
        EXPECT_EQ(fromFile.forwarding.filters.size(), c.filters);
        EXPECT_EQ(fromFile.ssl.rootCertificates.size(), c.roots);
        EXPECT_EQ(fromFile.ssl.clientCertificates.size(), c.clients);
        EXPECT_EQ(fromFile.ssl.clientPrivateKeys.size(), c.keys);
        // Compares everything the section holds, so settings placed among the records, such as the
        // NAT size 20 and the session count 5, are covered too.
        EXPECT_EQ(testxml::Compact(fromFile.SavedSection(&p.version), "Middle-Lirra"),
                  testxml::Compact(fromTree.SavedSection(&p.version), "Middle-Lirra"));

        // None of the records is held in the reader's tree.
        CTalXmlReader reader(path);
        ZoltErrors errors;
        // Runs just the reading step, without filling any configs, so that the reader's tree can
        // be inspected directly.
        ASSERT_TRUE(CLirraConfigs::ReadFile(reader, {}, errors));
        const auto& read = reader.m_tree.get_child("KuvoProject.Middle-Lirra");
        const auto expectLeftOut = [&](const char* nodeName, const std::vector<const char*>& names) {
            const auto& node = read.get_child(nodeName);
            for (const char* name : names) {
                EXPECT_EQ(node.count(name), 0u) << name;
                // The brackets on both sides matter: `RTE` alone would also be found inside key
                // names such as `CFG_LIRRA_FORWARDING_RTE_DEVICE`. Where a case writes no record
                // of a name, the reader must not report a deferred one either.
                const bool written = section.find(std::string("<") + name + ">") != std::string::npos;
                EXPECT_EQ(reader.HasDeferred(node, name), written) << name;
            }
        };
        expectLeftOut("FORWARDING", {"RTE", "FLT"});
        expectLeftOut("SSL", {"RootCertificateInfo", "ClientCertificateInfo", "ClientPrivateKeyInfo"});
    }
}

// On loading, a binding that names an interface id is turned into that interface's device. Socket
// A changes from `ID_NETIF_LAN` to `Ethernet0`, B already holds a device and stays, C names an
// unknown id and keeps it, and D has no binding and stays empty.
TEST(LirraSection, SocketsAreBoundToTheDeviceOfTheInterfaceTheyName) {
    Project p;
    const std::string path = p.WithSection(
        "<Middle-Lirra><General/>"
        "<NetIf CFG_LIRRA_IFID=\"ID_NETIF_LAN\"><CFG_LIRRA_IFDEV>Ethernet0</CFG_LIRRA_IFDEV></NetIf>"
        "<Socket CFG_LIRRA_SOCID=\"A\"><CFG_LIRRA_SOC_BINDIF>ID_NETIF_LAN</CFG_LIRRA_SOC_BINDIF></Socket>"
        "<Socket CFG_LIRRA_SOCID=\"B\"><CFG_LIRRA_SOC_BINDIF>Ethernet0</CFG_LIRRA_SOC_BINDIF></Socket>"
        "<Socket CFG_LIRRA_SOCID=\"C\"><CFG_LIRRA_SOC_BINDIF>ID_NETIF_GONE</CFG_LIRRA_SOC_BINDIF></Socket>"
        "<Socket CFG_LIRRA_SOCID=\"D\"/><NetApplication/></Middle-Lirra>");
    ASSERT_TRUE(p.configs.Load(path.c_str(), nullptr, ignored));
    ASSERT_EQ(p.configs.sockets.size(), 4u);
    EXPECT_EQ(p.configs.sockets[0].bindif(), "Ethernet0");
    EXPECT_EQ(p.configs.sockets[1].bindif(), "Ethernet0");
    EXPECT_EQ(p.configs.sockets[2].bindif(), "ID_NETIF_GONE") << "kept for validation to name";
    EXPECT_EQ(p.configs.sockets[3].bindif(), "");
    // `FindIfId` takes a device and returns the id, and `FindIfDevice` goes the other way. An
    // unknown device gives an empty string.
    EXPECT_EQ(p.configs.FindIfId("Ethernet0"), "ID_NETIF_LAN");
    EXPECT_EQ(p.configs.FindIfDevice("ID_NETIF_LAN"), "Ethernet0");
    EXPECT_EQ(p.configs.FindIfId("PPP0"), "");
}

// A failed load must leave both the configs and the caller's version numbers untouched, so the
// required nodes have to be checked before anything is reset or assigned. A missing root,
// `General` or `NetApplication` is logged with the file's path. A project without the section, an
// empty root and broken XML fail without a line.
TEST(LirraSection, FilesItCannotUseLeaveTheConfigsAsTheyAre) {
    struct Case {
        const char* name;
        std::string text;
        const char* logged; // the element named in the line, or null for no line
    };
    const Case cases[] = {
        {"no General", "<KuvoProject><Middle-Lirra><NetApplication/></Middle-Lirra></KuvoProject>",
         "Middle-Lirra.General"},
        {"no NetApplication", "<KuvoProject><Middle-Lirra><General/></Middle-Lirra></KuvoProject>",
         "Middle-Lirra.NetApplication"},
        {"no KuvoProject", "<Project><Middle-Lirra/></Project>", "KuvoProject"},
        {"no section", "<KuvoProject><Kernel/></KuvoProject>", nullptr},
        {"empty root", "<KuvoProject/>", nullptr},
        {"not XML", "<KuvoProject><Middle-Lirra>", nullptr},
    };
    for (const Case& c : cases) {
        // A new fixture per case empties the recorded lines, so the count of one below belongs to
        // this case alone.
        Project p;
        Fill(p.configs);
        const std::string path = p.folder + "/bad.tvc";
        WriteFile(path, c.text);
        // Numbers that no file here contains, so a write to the struct would show.
        ConfigsVersionInfo read{1, 2, nullptr, nullptr, 3};
        EXPECT_FALSE(p.configs.Load(path.c_str(), &read, ignored)) << c.name;
        EXPECT_EQ(read.fileversion, 1) << c.name;
        EXPECT_EQ(p.configs.interfaces.size(), 5u) << c.name;
        EXPECT_EQ(p.configs.initTask, "ID_NET_INIT") << c.name;
        if (c.logged) {
            ASSERT_EQ(g_lines.size(), 1u) << c.name;
            EXPECT_NE(g_lines[0].find(path), std::string::npos) << c.name;
            EXPECT_NE(g_lines[0].find(c.logged), std::string::npos) << c.name;
        } else {
            EXPECT_TRUE(g_lines.empty()) << c.name;
        }
    }
}

// The root is checked before the file is written, so its bytes stay the same and one line is
// logged.
TEST(LirraSection, SavingIntoAFileWithoutTheRootFailsWithoutWriting) {
    Project p;
    const std::string path = p.folder + "/other.xml";
    WriteFile(path, "<Other/>");
    EXPECT_FALSE(p.configs.Save(path.c_str(), &p.version, ignored));
    EXPECT_EQ(ReadFile(path), "<Other/>");
    ASSERT_EQ(g_lines.size(), 1u);
}

// There are two levels of reset. `ResetParameters` on the SSL part switches it off and returns its
// settings but keeps the certificate lists. `Reset` on the whole configs empties those lists too,
// and a load has to do the same.
TEST(LirraSection, ResetForgetsTheCertificatesOfTheProjectBefore) {
    Project p;
    Fill(p.configs);
    p.configs.ssl.ResetParameters();
    EXPECT_EQ(p.configs.ssl.rootCertificates.size(), 1u) << "the SSL page's reset keeps them";
    EXPECT_FALSE(p.configs.ssl.enable);
    p.configs.Reset();
    EXPECT_TRUE(p.configs.ssl.rootCertificates.empty());
    EXPECT_TRUE(p.configs.ssl.clientPrivateKeys.empty());
    // So opening a project after another never carries keys over.
    const std::string path =
        p.WithSection("<Middle-Lirra><General/><NetApplication/><SSL enable=\"false\">"
                      "<CFG_LIRRA_SSL_VERSION>1</CFG_LIRRA_SSL_VERSION></SSL></Middle-Lirra>");
    // Puts a root certificate back after the reset, so the load that follows has something to
    // remove. The section holds no certificate and has SSL disabled, and the list must still come
    // out empty.
    Fill(p.configs);
    ASSERT_TRUE(p.configs.Load(path.c_str(), nullptr, ignored));
    EXPECT_TRUE(p.configs.ssl.rootCertificates.empty());
}

TEST(LirraSection, DescriptionDefaultsAndThePresetOfTheLoadedMode) {
    Project p;
    // Nothing has been loaded yet, so these values come from the description: the checked box,
    // item 1 of the easy modes with its preset of 64, and the spin box position 12 as the custom
    // value.
    EXPECT_TRUE(p.configs.use);
    EXPECT_EQ(p.configs.paramMode, "Params/large.xml");
    EXPECT_EQ(p.configs.presetOptions.CFG_LIRRA_NETBUF_CNT, 64);
    EXPECT_EQ(p.configs.customOptions.CFG_LIRRA_NETBUF_CNT, 12);
    EXPECT_EQ(p.configs.GetStackOptions().CFG_LIRRA_NETBUF_CNT, 64) << "customize off: the preset";

    const std::string path =
        p.WithSection("<Middle-Lirra><General><CFG_LIRRA_PARAM_MODE>Params/small.xml"
                      "</CFG_LIRRA_PARAM_MODE></General><NetApplication/></Middle-Lirra>");
    // The description chose the large mode and the file names the small one. The preset has to
    // follow the file, so the count changes from 64 to 6.
    ASSERT_TRUE(p.configs.Load(path.c_str(), nullptr, ignored));
    EXPECT_EQ(p.configs.presetOptions.CFG_LIRRA_NETBUF_CNT, 6)
        << "the loaded mode's preset, not the built-in one";

    // An easy-setting index past the items changes neither mode nor preset.
    Project outside(true, 5);
    EXPECT_EQ(outside.configs.paramMode, "");
    EXPECT_EQ(outside.configs.presetOptions, StackOptions());
}

// The document tells of such a description (FindInstallationProblem), once.
TEST(LirraSection, ADescriptionWithoutApplicationsGivesAnEmptyList) {
    Project p(false);
    EXPECT_TRUE(p.configs.apps.GetApps().empty());
    EXPECT_TRUE(g_lines.empty());
    const std::string path = p.WithSection("<Middle-Lirra><General/><NetApplication><HTTPd enable=\"true\"/>"
                                           "</NetApplication></Middle-Lirra>");
    EXPECT_TRUE(p.configs.Load(path.c_str(), nullptr, ignored));
}

TEST(LirraSection, ApplicationTextsThroughTheProjectFile) {
    Project p(true, 1, lirratest::InstalledApps({"Telnetd", "SMTPua", "FTPd", "SNMP"}));
    // Checked first because the lines below use the results of `Find` directly. `Find` returns the
    // base type, and the cast reaches the fields of the single application.
    ASSERT_EQ(p.configs.apps.GetApps().size(), 4u);
    auto& telnet = *dynamic_cast<CLirraTelnetd*>(p.configs.apps.Find("Telnetd"));
    telnet.users.push_back({"root", "t3lnet"});
    auto& ftp = *dynamic_cast<CLirraFtpd*>(p.configs.apps.Find("FTPd"));
    ftp.users.push_back({"ftp", "ftp-pass"});
    auto& snmp = *dynamic_cast<CLirraSnmp*>(p.configs.apps.Find("SNMP"));
    snmp.communities.push_back({"monitor-ro", 2});
    snmp.traps.push_back({"monitor-trap", 162, 0, "ID_NETIF_ETH0", "192.168.0.2", 1});

    const std::string first = p.Saved(p.configs, "apps.tvc");
    const std::string text = ReadFile(first);
    // Message texts are stored inside quotation marks, escaped in the XML. The quotes keep leading
    // and trailing blanks visible in the file, and they are taken off again on loading.
    EXPECT_NE(text.find("<CFG_LIRRA_SH_MSG_USR_PRMPT>&quot;Login: &quot;</CFG_LIRRA_SH_MSG_USR_PRMPT>"),
              std::string::npos);
    CLirraConfigs loaded(&p.description);
    ASSERT_TRUE(loaded.Load(first.c_str(), nullptr, ignored));
    const auto& telnetLoaded = *dynamic_cast<CLirraTelnetd*>(loaded.apps.Find("Telnetd"));
    EXPECT_EQ(telnetLoaded.userPrompt, "Login: ") << "the trailing blank survives";
    EXPECT_EQ(telnetLoaded.tooLongMessage, " Too long") << "and the leading one";
    const auto& smtpLoaded = *dynamic_cast<CLirraSmtpua*>(loaded.apps.Find("SMTPua"));
    EXPECT_EQ(smtpLoaded.boundaryHead, "---- Kuvo MIME Boundary ");
    EXPECT_EQ(ReadFile(p.Saved(loaded, "again.tvc")), text);

    // The export leaves out every password and community name, and only those.
    std::string exported = ReadFile(p.Saved(p.configs, "apps.xml", true));
    // Starts as the full project text. The secrets are first confirmed to be in it, so that their
    // absence from the export means something, and then their elements are emptied to form the
    // expected export.
    std::string expected = text;
    for (const char* secret : {"t3lnet", "ftp-pass", "monitor-ro", "monitor-trap"}) {
        ASSERT_NE(expected.find(secret), std::string::npos) << secret;
        EXPECT_EQ(exported.find(secret), std::string::npos) << secret;
    }
    for (const std::string& tag :
         {std::string("CFG_LIRRA_LOGINUSER_USER_PASS"), std::string("CFG_LIRRA_SNMP_COM_NAME")})
        for (size_t at = expected.find("<" + tag + ">"); at != std::string::npos;
             at = expected.find("<" + tag + ">", at + 1)) {
            // `end` is where the closing tag starts, and that tag is three characters longer than
            // the name. For `CFG_LIRRA_SNMP_COM_NAME`, 23 characters, holding `monitor-ro`, the
            // cut is 25 + 10 + 26 = 61 characters. The replacement ends in `/>`, so the search for
            // the opening tag does not find it again.
            const size_t end = expected.find("</" + tag + ">", at);
            expected.replace(at, end + tag.size() + 3 - at, "<" + tag + "/>");
        }
    EXPECT_EQ(exported, expected);
}

// The stored route count of 9 is ignored; the size comes from the records read. Of three filters
// the first two are equal and the third differs in its ICMP flag, so two remain.
TEST(LirraForwardingModel, LoadDropsRepeatsAndCountsNothingStored) {
    CLirraForwarding forwarding;
    forwarding.Load(
        lirratest::Node(
            "<FORWARDING enable=\"true\"><CFG_LIRRA_FORWARDING_RTE_COUNT>9</CFG_LIRRA_FORWARDING_RTE_COUNT>"
            "<RTE><CFG_LIRRA_FORWARDING_RTE_GDEVICE>true</CFG_LIRRA_FORWARDING_RTE_GDEVICE>"
            "<CFG_LIRRA_FORWARDING_RTE_DEVICE>A</CFG_LIRRA_FORWARDING_RTE_DEVICE></RTE>"
            "<RTE><CFG_LIRRA_FORWARDING_RTE_DEVICE>A</CFG_LIRRA_FORWARDING_RTE_DEVICE></RTE>"
            "<FLT><CFG_LIRRA_FORWARDING_FLT_PROTO>UDP</CFG_LIRRA_FORWARDING_FLT_PROTO></FLT>"
            "<FLT><CFG_LIRRA_FORWARDING_FLT_PROTO>UDP</CFG_LIRRA_FORWARDING_FLT_PROTO></FLT>"
            "<FLT><CFG_LIRRA_FORWARDING_FLT_PROTO>UDP</CFG_LIRRA_FORWARDING_FLT_PROTO>"
            "<CFG_LIRRA_FORWARDING_FLT_ICMP>true</CFG_LIRRA_FORWARDING_FLT_ICMP></FLT></FORWARDING>")
            .second);
    ASSERT_EQ(forwarding.routes.size(), 1u) << "routes differing only in the flag are one";
    // The first of the two routes is the one kept, and with it its flag.
    EXPECT_TRUE(forwarding.routes[0].globalDevice);
    EXPECT_EQ(forwarding.filters.size(), 2u);
    forwarding.ReplaceRoute(0, {false, "1.0.0.0", "", "", "B"});
    // Index 3 is past the single route, so the call changes nothing and does not extend the list.
    forwarding.ReplaceRoute(3, {false, "2.0.0.0", "", "", "C"});
    ASSERT_EQ(forwarding.routes.size(), 1u);
    EXPECT_EQ(forwarding.routes[0].device, "B");
}

// The interface list is handed over by pointer, and `Validate` looks the ids up in it. Only
// `ID_LAN` exists, so the first and third route are reported and the second is not. The global
// device is a separate field, left empty here, and gets its own line ahead of the routes.
TEST(LirraForwardingModel, ReportsInterfacesThatAreGone) {
    std::vector<CZoltNetIf> interfaces(1);
    interfaces[0].set_id("ID_LAN");
    CLirraForwarding forwarding(&interfaces);
    forwarding.routes = {
        {true, "a", "", "", "ID_WAN"}, {false, "b", "", "", "ID_LAN"}, {false, "c", "", "", "ID_X"}};
    std::vector<std::string> errors;
    forwarding.Validate(300, errors);
    const std::string global =
        babel::utf8_to_sjis_cp932("ネットワークインタフェース削除によって転送機能で選択しているグローバルイン"
                                  "タフェースのデータが存在しません。（）");
    // Ends at the opening bracket, because the missing id is inserted before the closing one. The
    // global message has its empty pair of brackets already. Routes are numbered from 1 in the
    // lines.
    const std::string route =
        babel::utf8_to_sjis_cp932("ネットワークインタフェース削除によって転送機能で登録して"
                                  "いるルーティングテーブルのインタフェースのデータが存在しません。（");
    // Each line names the object and key that hold the interface.
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0], "[Middle-Lirra] Forwarding: CFG_LIRRA_FORWARDING_GLOBAL_DEVICE = \"\": " + global)
        << "no global device chosen";
    EXPECT_EQ(errors[1], "[Middle-Lirra] Forwarding Route 1: CFG_LIRRA_FORWARDING_RTE_DEVICE = \"ID_WAN\": " +
                             route + "ID_WAN" + babel::utf8_to_sjis_cp932("）"));
    EXPECT_EQ(errors[2], "[Middle-Lirra] Forwarding Route 3: CFG_LIRRA_FORWARDING_RTE_DEVICE = \"ID_X\": " +
                             route + "ID_X" + babel::utf8_to_sjis_cp932("）"));
}

// The version in use must not be below the minimum. Equal values pass, as 1 and 1 do, and so does
// 3 with 1, while 0 with 1 and -1 with 0 each give exactly one message.
TEST(LirraSslModel, VersionRangeCheck) {
    const std::pair<int, int> cases[] = {{0, 1}, {1, 1}, {3, 1}, {-1, 0}};
    for (const auto& c : cases) {
        CLirraSSL ssl;
        ssl.version = c.first;
        ssl.versionMin = c.second;
        std::vector<std::string> errors;
        ssl.Validate(300, errors);
        // The message as it is, with the keys and values it speaks of in front.
        if (c.first < c.second)
            EXPECT_EQ(errors,
                      std::vector<std::string>{babel::utf8_to_sjis_cp932(
                          "[Middle-Lirra] SSL: CFG_LIRRA_SSL_VERSION = \"" + std::to_string(c.first) +
                          "\", CFG_LIRRA_SSL_VERSION_MIN = \"" + std::to_string(c.second) +
                          "\": 使用するSSLバージョンと切断対象とするSSLバージョンの範囲が不正です。")});
        else
            EXPECT_TRUE(errors.empty()) << c.first << " " << c.second;
    }
}

// Covers three things in turn: of two certificates with one variable name the first is kept, a
// saved cipher entry carries its name as an attribute beside its value, and a description
// overrides just the fields it names.
TEST(LirraSslModel, NodeLayoutRecordsAndDescriptionDefaults) {
    CLirraSSL ssl;
    ssl.Load(lirratest::Node(
                 "<SSL><RootCertificateInfo><CFG_LIRRA_SSL_VARIABLE_NAME>ca</CFG_LIRRA_SSL_VARIABLE_NAME>"
                 "<CFG_LIRRA_SSL_SUBJECT>first</CFG_LIRRA_SSL_SUBJECT></RootCertificateInfo>"
                 "<RootCertificateInfo><CFG_LIRRA_SSL_VARIABLE_NAME>ca</CFG_LIRRA_SSL_VARIABLE_NAME>"
                 "<CFG_LIRRA_SSL_SUBJECT>second</CFG_LIRRA_SSL_SUBJECT></RootCertificateInfo></SSL>")
                 .second);
    ASSERT_EQ(ssl.rootCertificates.size(), 1u);
    EXPECT_EQ(ssl.rootCertificates[0].subject, "first");
    boost::property_tree::ptree node;
    ssl.Save(node);
    EXPECT_EQ(node.get<std::string>("CFG_LIRRA_SSL_CIPHER_SPEC3.<xmlattr>.name"), "AES-128");
    EXPECT_EQ(node.get<std::string>("CFG_LIRRA_SSL_CIPHER_SPEC3"), "true");

    // Item data may be hexadecimal: index 1 selects `0x3`, which gives version 3. The box for
    // cipher 6 has no `checked` attribute and so switches it off, while cipher 5 is not described
    // and stays on.
    auto element = std::make_unique<DEXML::CZoltDexmlSSL>();
    element->Read(
        lirratest::Element(
            "<Category name=\"SSL\">"
            "<Parameter symbol=\"CFG_LIRRA_SSL_USE\"><CheckBox name=\"IDC_CHK_USE\" checked=\"true\"/>"
            "</Parameter><Parameter symbol=\"CFG_LIRRA_SSL_VERSION\"><ComboBox name=\"IDC_CMB_VERSION\" "
            "selectedindex=\"1\"><Item data=\"0\"/><Item data=\"0x3\"/></ComboBox></Parameter>"
            "<Parameter symbol=\"CFG_LIRRA_SSL_VERSION_MIN\"><ComboBox name=\"IDC_CMB_VERSION_MIN\" "
            "selectedindex=\"4\"><Item data=\"2\"/></ComboBox></Parameter>"
            "<Parameter symbol=\"CFG_LIRRA_SSL_CIPHER_SPEC6\"><CheckBox name=\"IDC_CHK_CIPHER_SPEC6\"/>"
            "</Parameter><Parameter symbol=\"CFG_LIRRA_SSL_MAX_SESSION\">"
            "<SpinBox name=\"IDC_ED_MAX_SESSION\" pos=\"5\"/></Parameter></Category>"),
        nullptr);
    CLirraSSL described;
    // Set beforehand to a value other than the 2 of the only item. Index 4 selects nothing, so the
    // 1 has to survive.
    described.versionMin = 1;
    described.ApplyDescription(element.get());
    EXPECT_TRUE(described.enable);
    EXPECT_EQ(described.version, 3);
    EXPECT_EQ(described.versionMin, 1) << "an index past the items leaves the field";
    EXPECT_FALSE(described.cipherSpec[6]);
    EXPECT_TRUE(described.cipherSpec[5]);
    EXPECT_EQ(described.maxSession, 5);
}

TEST(LirraTexts, BuiltInJapaneseAndTheEnglishLibrary) {
    // The language number stands both in the library's file name and in the argument below, so the
    // two must be changed together.
    const std::string english = std::string(KUVO_LIRRA_PLUGIN_DIR) + "/LirraStd.1033.so";
    testsupport::ExpectCompleteTranslation(LirraStdResourceTable(), english, 1033);
}

} // namespace
