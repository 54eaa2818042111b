// The stack beside the real kernel and RZ/A2 CPU plug-in libraries of the
// build, with a host frame that relays between them as the program's frame
// does: the stack's objects in the kernel configuration, the CPU's Ethernet
// channel, the project file, and the second sample, which is made here by
// the document's own editing operations.

#include "RealPlugins.h"

#include "Plugins/Middle/LirraStd/Model/LirraClientApps.h"
#include "Plugins/Middle/LirraStd/Model/LirraServerApps.h"

#include <cstdlib>
#include <functional>
#include <set>

using namespace lirradoc;
using namespace Lirra::Standard;

namespace {

// The host's part of the RZ/A2M sample (root, plug-ins, properties), with
// the stack's plug-in among the plug-ins when asked.
std::string HostPart(bool withStack) {
    const std::string sample = ReadSample("RZA2M");
    std::string part = sample.substr(0, sample.find("  <Kernel "));
    if (withStack)
        part.insert(part.find("  </Plugins>"), "    <guid>" + kLirraGuid + "</guid>\n");
    return part + "</KuvoProject>\n";
}

// Saves the project with the stack as the host saves it (into folder) and
// compares it byte for byte with KuvoProject.tvc of the repository's folder
// given; KUVO_UPDATE_EXPECTED writes it there first.
void ExpectSavedAs(CRealPlugins& plugins, const std::string& folder, const std::string& expectedFolder) {
    const std::string made = folder + "/KuvoProject.tvc";
    plugins.Save(made, HostPart(true));
    const std::string expected = std::string(KUVO_SOURCE_DIR) + "/" + expectedFolder + "/KuvoProject.tvc";
    const char* update = std::getenv("KUVO_UPDATE_EXPECTED");
    if (update && *update)
        testsupport::WriteFile(expected, testsupport::ReadFile(made));
    EXPECT_EQ(testsupport::ReadFile(made), testsupport::ReadFile(expected))
        << expectedFolder << " differs from what the editing makes: run tests/update-expected.sh";
}

bool Contains(const std::vector<std::string>& list, const std::string& text) {
    return std::find(list.begin(), list.end(), text) != list.end();
}

// An application's model, as its page finds it.
template <class M> M& AppModel(CLirraStdDocument& document, const char* name) {
    M* model = dynamic_cast<M*>(document.GetLirraConfigs().apps.Find(name));
    if (!model)
        throw std::runtime_error(std::string("no model ") + name);
    return *model;
}

// The stack's objects as the shipped description and net device name them.
const char* const kStackTasks[] = {"ID_LIRRA_TMR_TSK", "ID_LIRRA_ETH0_RCV_TSK"};

} // namespace

TEST(RealPlugins, SwitchingTheStackOnAndOffKeepsTheKernelAndCpuInStep) {
    CRealPlugins plugins;
    ASSERT_TRUE(plugins.Started());
    // The sample with its Ethernet channels switched off in the CPU plug-in
    // (which takes their drivers' objects out of the kernel): the stack switches one on.
    const std::string folder = testsupport::TestWorkFolder();
    plugins.OpenSampleWithoutStack(folder);
    ASSERT_EQ(plugins.SwitchEthernetOff(), 1);
    const std::vector<std::string> tasksBefore = plugins.KernelIds("CFG_TSK_COUNT", "CFG_TSKID");
    ASSERT_EQ(plugins.EthernetInUse(0), 0);
    ASSERT_FALSE(Contains(tasksBefore, "ID_ETH_CTL_TSK1"));

    CLirraStdDocument* document = plugins.Document();
    document->Allocation().SetStackUse(true, 0);
    ASSERT_EQ(document->GetLirraConfigs().interfaces.size(), 1u);
    EXPECT_EQ(document->GetLirraConfigs().interfaces[0].devname(), "Ethernet0");
    EXPECT_EQ(plugins.EthernetInUse(0), 1);
    const std::vector<std::string> tasks = plugins.KernelIds("CFG_TSK_COUNT", "CFG_TSKID");
    for (const char* task : kStackTasks)
        EXPECT_TRUE(Contains(tasks, task)) << task;
    // The CPU's driver came with its channel.
    EXPECT_TRUE(Contains(tasks, "ID_ETH_CTL_TSK1"));
    EXPECT_TRUE(Contains(plugins.KernelIds("CFG_SEM_COUNT", "CFG_SEMID"), "ID_LIRRA_SEM"));
    EXPECT_TRUE(Contains(plugins.KernelIds("CFG_MPF_COUNT", "CFG_MPFID"), "ID_LIRRA_NETBUF_MPF"));
    EXPECT_TRUE(Contains(plugins.KernelIds("CFG_MBX_COUNT", "CFG_MBXID"), "ID_LIRRA_ETH0_SND_MBX"));
    EXPECT_TRUE(Contains(plugins.KernelIds("CFG_FLG_COUNT", "CFG_FLGID"), "ID_LIRRA_ETH0_FLG"));
    // The network buffers as the stack sized them: the CPU's receive buffers counted in.
    EXPECT_EQ(IntParam(document, "CFG_LIRRA_NETBUF_SIZE"), 1576);

    document->Allocation().SetStackUse(false, 0);
    EXPECT_EQ(plugins.EthernetInUse(0), 0);
    EXPECT_EQ(plugins.KernelIds("CFG_TSK_COUNT", "CFG_TSKID"), tasksBefore);
    EXPECT_FALSE(Contains(plugins.KernelIds("CFG_SEM_COUNT", "CFG_SEMID"), "ID_LIRRA_SEM"));
    EXPECT_FALSE(Contains(plugins.KernelIds("CFG_MPF_COUNT", "CFG_MPFID"), "ID_LIRRA_NETBUF_MPF"));
    EXPECT_FALSE(Contains(plugins.KernelIds("CFG_MBX_COUNT", "CFG_MBXID"), "ID_LIRRA_ETH0_SND_MBX"));
    EXPECT_TRUE(plugins.boxes.texts.empty());
}

namespace {

// What an application's page does when its enable box is ticked (with a
// server added where the application keeps servers, and its sample task
// where it has one) and when it is cleared.
struct AppPage {
    const char* name;
    std::function<void(CLirraStdDocument&)> enable;
    std::function<void(CLirraStdDocument&)> disable;
};

// A page whose enable box only switches the application's sockets or resources.
template <class M> AppPage SwitchPage(const char* name, void (CLirraAllocation::*sockets)(bool)) {
    return {name,
            [=](CLirraStdDocument& d) {
                AppModel<M>(d, name).set_enable(true);
                (d.Allocation().*sockets)(true);
            },
            [=](CLirraStdDocument& d) {
                AppModel<M>(d, name).set_enable(false);
                (d.Allocation().*sockets)(false);
            }};
}

// A page of a server with sessions: enabling registers the model's sessions.
template <class M>
AppPage SessionsPage(const char* name, void (CLirraAllocation::*add)(int),
                     void (CLirraAllocation::*remove)(int)) {
    return {name,
            [=](CLirraStdDocument& d) {
                auto& m = AppModel<M>(d, name);
                m.set_enable(true);
                (d.Allocation().*add)(m.sessions);
            },
            [=](CLirraStdDocument& d) {
                auto& m = AppModel<M>(d, name);
                m.set_enable(false);
                (d.Allocation().*remove)(m.sessions);
            }};
}

// A page of servers numbered by position (TFTP, SNTP): enabling adds a server
// on the first interface, or registers the servers the model keeps.
template <class M, class R>
AppPage PositionServersPage(const char* name, void (CLirraAllocation::*addOne)(const R&),
                            void (CLirraAllocation::*addAll)(), void (CLirraAllocation::*remove)(unsigned)) {
    return {name,
            [=](CLirraStdDocument& d) {
                auto& m = AppModel<M>(d, name);
                m.set_enable(true);
                if (!m.servers.empty())
                    return (d.Allocation().*addAll)();
                const CZoltNetIf& netIf = d.GetLirraConfigs().interfaces.at(0);
                const R server{netIf.id(), netIf.devname()};
                (d.Allocation().*addOne)(server);
                m.servers.push_back(server);
            },
            [=](CLirraStdDocument& d) {
                auto& m = AppModel<M>(d, name);
                m.set_enable(false);
                (d.Allocation().*remove)(unsigned(m.servers.size()));
            }};
}

std::vector<AppPage> AppPages() {
    using D = CLirraStdDocument;
    using A = CLirraAllocation;
    return {
        {"DHCPClient",
         [](D& d) {
             auto& m = AppModel<CLirraDhcpCli>(d, "DHCPClient");
             m.set_enable(true);
             m.sampleOutput = true;
             d.Allocation().AddNetAppKernelObjects("DHCPClient");
             d.Allocation().SetDHCPClientSockets(true);
         },
         [](D& d) {
             AppModel<CLirraDhcpCli>(d, "DHCPClient").set_enable(false);
             d.Allocation().RemoveNetAppKernelObjects("DHCPClient");
             if (d.CountDhcpInterfaces() == 0)
                 d.Allocation().SetDHCPClientSockets(false);
         }},
        SessionsPage<CLirraHttpd>("HTTPd", &A::AddHTTPdSessions, &A::RemoveHTTPdSessions),
        {"HTTPc",
         [](D& d) {
             auto& m = AppModel<CLirraHttpc>(d, "HTTPc");
             m.set_enable(true);
             m.useCustomHeaders = true;
             m.staticCount = 2;
             d.Allocation().SetHTTPcResources(true);
         },
         [](D& d) {
             AppModel<CLirraHttpc>(d, "HTTPc").set_enable(false);
             d.Allocation().SetHTTPcResources(false);
         }},
        SessionsPage<CLirraFtpd>("FTPd", &A::AddFTPdSessions, &A::RemoveFTPdSessions),
        SwitchPage<CLirraFtpc>("FTPc", &A::SetFTPcSockets),
        PositionServersPage<CLirraTftpd, TftpdServer>("TFTPd", &A::AddTFTPdServer, &A::AddTFTPdServers,
                                                      &A::RemoveTFTPdServers),
        SwitchPage<CLirraTftpc>("TFTPc", &A::SetTFTPcSockets),
        SwitchPage<CLirraPing>("Ping", &A::SetPingSockets),
        {"DHCPd",
         [](D& d) {
             auto& m = AppModel<CLirraDhcpd>(d, "DHCPd");
             m.set_enable(true);
             if (!m.servers.empty())
                 return d.Allocation().AddDHCPdServers();
             DhcpdServer server;
             server.bindIf = d.GetLirraConfigs().interfaces.at(0).id();
             server.ifDev = d.GetLirraConfigs().interfaces.at(0).devname();
             d.Allocation().AddDHCPdServer(server);
             m.servers.push_back(server);
         },
         [](D& d) {
             auto& m = AppModel<CLirraDhcpd>(d, "DHCPd");
             m.set_enable(false);
             for (const DhcpdServer& server : m.servers)
                 d.Allocation().RemoveDHCPdServer(server);
         }},
        SwitchPage<CLirraDnsc>("DNSc", &A::SetDNScSockets),
        SwitchPage<CLirraSmtpua>("SMTPua", &A::SetSMTPuaSockets),
        SwitchPage<CLirraPop3c>("POP3c", &A::SetPOP3cSockets),
        PositionServersPage<CLirraSntpd, SntpdServer>("SNTPd", &A::AddSNTPdServer, &A::AddSNTPdServers,
                                                      &A::RemoveSNTPdServers),
        {"SNTPc",
         [](D& d) {
             auto& m = AppModel<CLirraSntpc>(d, "SNTPc");
             m.set_enable(true);
             m.sampleOutput = true;
             d.Allocation().SetSNTPcSockets(true);
             d.Allocation().AddNetAppKernelObjects("SNTPc");
         },
         [](D& d) {
             AppModel<CLirraSntpc>(d, "SNTPc").set_enable(false);
             d.Allocation().SetSNTPcSockets(false);
             d.Allocation().RemoveNetAppKernelObjects("SNTPc");
         }},
        SessionsPage<CLirraTelnetd>("Telnetd", &A::AddTelnetdSessions, &A::RemoveTelnetdSessions),
        SwitchPage<CLirraSnmp>("SNMP", &A::SetSNMPResources),
        SwitchPage<CLirraBootpc>("BOOTPc", &A::SetBOOTPcSockets),
        SwitchPage<CLirraBSDwrp>("BSDwrp", &A::SetBSDwrpSockets),
        {"MQTTc",
         [](D& d) {
             auto& m = AppModel<CLirraMqttc>(d, "MQTTc");
             m.set_enable(true);
             d.Allocation().SetMQTTcClients(true, int(m.clientCount));
         },
         [](D& d) {
             auto& m = AppModel<CLirraMqttc>(d, "MQTTc");
             m.set_enable(false);
             d.Allocation().SetMQTTcClients(false, int(m.clientCount));
         }},
        SwitchPage<CLirraRSTP>("RSTP", &A::SetRSTPResources),
    };
}

// The page of an application.
const AppPage& Page(const std::string& name) {
    static const std::vector<AppPage> pages = AppPages();
    for (const AppPage& page : pages)
        if (page.name == name)
            return page;
    throw std::runtime_error("no page " + name);
}

// The kernel's section as the kernel plug-in saves it.
std::string KernelSection(CRealPlugins& plugins, const std::string& file) {
    testsupport::WriteFile(file, HostPart(true));
    EXPECT_TRUE(plugins.kernelLibrary.table->SaveProject(file.c_str()));
    return testsupport::ReadFile(file);
}

// Every object ID of the kernel of the kinds the stack sends, by kind, sorted.
std::vector<std::string> KernelObjects(const CRealPlugins& plugins) {
    std::vector<std::string> all;
    for (const auto& kind :
         {std::make_pair("CFG_TSK_COUNT", "CFG_TSKID"), std::make_pair("CFG_SEM_COUNT", "CFG_SEMID"),
          std::make_pair("CFG_FLG_COUNT", "CFG_FLGID"), std::make_pair("CFG_MBX_COUNT", "CFG_MBXID"),
          std::make_pair("CFG_MPF_COUNT", "CFG_MPFID"), std::make_pair("CFG_ISR_COUNT", "CFG_ISRID")})
        for (const std::string& id : plugins.KernelIds(kind.first, kind.second))
            all.push_back(std::string(kind.second) + " " + id);
    std::sort(all.begin(), all.end());
    return all;
}

std::vector<std::string> StackSockets(CLirraStdDocument& document) {
    std::vector<std::string> ids;
    for (const CZoltSocket& socket : document.GetLirraConfigs().sockets)
        ids.push_back(socket.socid());
    std::sort(ids.begin(), ids.end());
    return ids;
}

} // namespace

// The second sample: the RZ/A2M sample with the stack switched on, its
// Ethernet interface given a fixed address and two sockets added, saved as
// the host saves. KUVO_UPDATE_EXPECTED writes it into samples/RZA2M-Net.
TEST(RealPlugins, TheNetworkSampleIsWhatTheEditingMakes) {
    CRealPlugins plugins;
    ASSERT_TRUE(plugins.Started());
    const std::string folder = testsupport::TestWorkFolder();
    plugins.OpenSampleWithoutStack(folder);
    CLirraStdDocument* document = plugins.Document();
    document->Allocation().SetStackUse(true, 0);

    // The interface dialog: a fixed address on the evaluation board's network.
    CZoltNetIf netIf = document->GetLirraConfigs().interfaces.at(0);
    CZoltNetDeviceEther* ether = netIf.ether();
    ether->set_mac("74-90-50-00-79-02");
    ether->ipv4().set_dhcp(false);
    ether->ipv4().set_ipaddr("192.168.1.100");
    ether->ipv4().set_subnet("255.255.255.0");
    ether->ipv4().set_gateway("192.168.1.1");
    document->ReplaceInterface(netIf, 0);

    // The socket dialog, twice: a TCP server socket and a UDP socket.
    CZoltSocket tcp = document->MakeDefaultSocket();
    tcp.set_bindif(netIf.devname());
    tcp.set_port(80);
    tcp.set_sndbuf(2048);
    tcp.set_rcvbuf(2048);
    document->AddSocket(tcp);
    CZoltSocket udp = document->MakeDefaultSocket();
    udp.set_bindif(netIf.devname());
    udp.set_proto(17);
    udp.set_port(5000);
    udp.set_sndtmo(1000);
    udp.set_rcvtmo(1000);
    document->AddSocket(udp);
    ASSERT_EQ(document->GetLirraConfigs().sockets.size(), 2u);

    // The interface dialog again: a PPP link over a modem on SCIF2 (the
    // channel of DID_UART2), with CHAP towards the provider.
    CZoltNetIf link;
    document->MakeDefaultInterface(&link);
    link.set_devname("PPP0");
    link.RecreateDevice();
    ASSERT_NE(document->MakeDefaultPPPDevice(link.ppp()), nullptr);
    link.ppp()->set_modem_devid("DID_UART2");
    link.ppp()->set_modem_baud(115200);
    link.ppp()->set_modem_flow(1);
    link.ppp()->connection() = {"evb", "evb-ppp", "ATD*99#"};
    ASSERT_TRUE(document->AddInterface(link));

    // The SSL page: the library on, with the sample's root certificate (its
    // fields as the certificate page reads them from the file).
    CLirraSSL& ssl = document->GetLirraConfigs().ssl;
    ssl.enable = true;
    document->Allocation().SetSSLKernelObjects(true);
    document->Allocation().UpdateSSLMemPool(ssl.netBufMpfSize, ssl.netBufMpfBlocks);
    ssl.rootCertificates = {{"sample_root_ca", "certs/root-ca.pem", "sha256RSA", "2048",
                             "C=JP, O=Kuvo Sample, CN=RZA2M-EVB Sample Root CA"}};

    // The applications' pages, with what the user entered before ticking
    // their boxes: the DHCP and SNTP clients' sample tasks, the HTTP
    // server's two sessions with the board's page and a CGI function, the
    // Telnet shell's login user, the MQTT client's ID, and SNMP.
    AppModel<CLirraDhcpCli>(*document, "DHCPClient").resultCallback = "dhcpc_sample_result";
    auto& httpd = AppModel<CLirraHttpd>(*document, "HTTPd");
    httpd.sessions = 2;
    httpd.contents = {{"/index.html", "index.html", "text/html", 0},
                      {"/status", "httpd_status_cgi", "cgi", 0}};
    auto& sntpc = AppModel<CLirraSntpc>(*document, "SNTPc");
    sntpc.serverAddress = "ntp.example.com";
    sntpc.resultCallback = "sntpc_sample_result";
    AppModel<CLirraTelnetd>(*document, "Telnetd").users = {{"admin", "evb-shell"}};
    AppModel<CLirraMqttc>(*document, "MQTTc").clientId = "rza2m-evb";
    for (const char* name : {"DHCPClient", "HTTPd", "SNTPc", "Telnetd", "MQTTc", "SNMP"})
        Page(name).enable(*document);
    // The forwarding view, shown once: its global interface is the first.
    document->GetLirraConfigs().forwarding.globalDevice = netIf.id();

    ExpectSavedAs(plugins, folder, "samples/RZA2M-Net");
    EXPECT_TRUE(plugins.boxes.texts.empty());
}

// The network sample with every other application switched on as well, for
// the generation tests (tests/generation/data/apps). KUVO_UPDATE_EXPECTED
// writes it there.
TEST(RealPlugins, TheNetworkSampleWithEveryApplicationIsWhatTheEditingMakes) {
    CRealPlugins plugins;
    ASSERT_TRUE(plugins.Started());
    const std::string sample = std::string(KUVO_SOURCE_DIR) + "/samples/RZA2M-Net/KuvoProject.tvc";
    plugins.Open(sample, true);
    CLirraStdDocument* document = plugins.Document();
    const CZoltNetIf& netIf = document->GetLirraConfigs().interfaces.at(0);

    // The file system the FTP, TFTP, SMTP and POP3 applications work on.
    AppModel<CLirraFfsys>(*document, "FFSYS").set_enable(true);
    // What the user entered before ticking the boxes: the FTP server's
    // sessions, user and SYST answer, the HTTP client's header; the page
    // shows the HTTP server's file from the sample beside.
    auto& ftpd = AppModel<CLirraFtpd>(*document, "FTPd");
    ftpd.sessions = 2;
    ftpd.users = {{"ftp", "evb-ftp"}};
    ftpd.useSystCommand = true;
    ftpd.systReply = "UNIX Type: L8";
    AppModel<CLirraHttpc>(*document, "HTTPc").headers = {{"X-Board", "RZ/A2M", true, false}};
    AppModel<CLirraHttpd>(*document, "HTTPd").contents[0].resource =
        "../../../../samples/RZA2M-Net/index.html";
    document->GetLirraConfigs().ssl.rootCertificates.at(0).path =
        "../../../../samples/RZA2M-Net/certs/root-ca.pem";
    // A DHCP server handing out addresses from .200, one reserved MAC, the DNS server option.
    auto& dhcpd = AppModel<CLirraDhcpd>(*document, "DHCPd");
    dhcpd.set_enable(true);
    DhcpdServer dhcpServer;
    dhcpServer.bindIf = netIf.id();
    dhcpServer.ifDev = netIf.devname();
    dhcpServer.ipaddr = "192.168.1.200";
    dhcpServer.subnet = "255.255.255.0";
    dhcpServer.gateway = "192.168.1.1";
    dhcpServer.reservedMacs = {"74-90-50-00-79-10"};
    dhcpServer.optionsUsed = true;
    // As the option editor makes them: addresses and texts have no byte order.
    DhcpdOption dns;
    dns.code = 6;
    dns.format = 1;
    dns.octet = 0;
    dns.endian = -1;
    dns.length = 4;
    dns.data = {"192.168.1.1"};
    DhcpdOption domain;
    domain.code = 15;
    domain.format = 2;
    domain.endian = -1;
    domain.length = 9;
    domain.data = {"evb.local"};
    dhcpServer.options = {dns, domain};
    document->Allocation().AddDHCPdServer(dhcpServer);
    dhcpd.servers.push_back(dhcpServer);
    for (const AppPage& page : AppPages())
        if (!document->GetLirraConfigs().apps.Find(page.name)->enable())
            page.enable(*document);
    // Every application on.
    for (const CLirraNetApp* app : document->GetLirraConfigs().apps.GetApps())
        EXPECT_TRUE(app->enable()) << app->name();

    ExpectSavedAs(plugins, testsupport::TestWorkFolder(), "tests/generation/data/apps");
    EXPECT_TRUE(plugins.boxes.texts.empty());
}

// With every application on, each of their keys (and the stack's, SSL's
// and forwarding's) is answered as trying every provider in turn answers it.
TEST(RealPlugins, TheNetworkSampleWithEveryApplicationAnswersAsTryingEveryProvider) {
    CRealPlugins plugins;
    ASSERT_TRUE(plugins.Started());
    plugins.Open(std::string(KUVO_SOURCE_DIR) + "/samples/RZA2M-Net/KuvoProject.tvc", true);
    CLirraStdDocument* document = plugins.Document();
    AppModel<CLirraFfsys>(*document, "FFSYS").set_enable(true);
    for (const AppPage& page : AppPages())
        if (!document->GetLirraConfigs().apps.Find(page.name)->enable())
            page.enable(*document);
    document->GetLirraConfigs().forwarding.enable = true;
    ExpectAnsweredAsTryingEveryProvider(*document);
}

TEST(RealPlugins, ASavedProjectOpensAndSavesAgainTheSameBytes) {
    CRealPlugins plugins;
    ASSERT_TRUE(plugins.Started());
    const std::string folder = testsupport::TestWorkFolder();
    const std::string sample = std::string(KUVO_SOURCE_DIR) + "/samples/RZA2M-Net/KuvoProject.tvc";
    plugins.Open(sample, true);
    EXPECT_TRUE(plugins.Document()->GetLirraConfigs().use);
    // Opening sends nothing that changes the kernel: its section already holds the stack's objects.
    plugins.Save(folder + "/again.tvc", HostPart(true));
    EXPECT_EQ(testsupport::ReadFile(folder + "/again.tvc"), ReadSample("RZA2M-Net"));
}

// With the real kernel: enabling an application registers its objects, and
// disabling it again leaves the kernel's section as it was, byte for byte.
TEST(RealPlugins, EachApplicationOnAndOffLeavesTheKernelAsItWas) {
    CRealPlugins plugins;
    ASSERT_TRUE(plugins.Started());
    const std::string folder = testsupport::TestWorkFolder();
    plugins.OpenSampleWithoutStack(folder);
    CLirraStdDocument& document = *plugins.Document();
    document.Allocation().SetStackUse(true, 0);
    const std::string before = KernelSection(plugins, folder + "/before.tvc");
    const std::vector<std::string> sockets = StackSockets(document);
    // Applications without kernel objects of their own.
    const std::set<std::string> socketsOnly = {"FTPc", "TFTPc", "Ping", "DNSc", "SMTPua", "POP3c", "BOOTPc"};
    for (const AppPage& page : AppPages()) {
        SCOPED_TRACE(page.name);
        ASSERT_NE(document.GetLirraConfigs().apps.Find(page.name), nullptr);
        const size_t objects = KernelObjects(plugins).size();
        page.enable(document);
        if (!socketsOnly.count(page.name))
            EXPECT_GT(KernelObjects(plugins).size(), objects);
        else
            EXPECT_GT(StackSockets(document).size(), sockets.size());
        page.disable(document);
        EXPECT_EQ(KernelSection(plugins, folder + "/after.tvc"), before);
        EXPECT_EQ(StackSockets(document), sockets);
    }
    EXPECT_TRUE(plugins.boxes.texts.empty());
}

// With every application on, switching one off and on again takes nothing
// from the others: the kernel holds the same objects, the stack the same sockets.
TEST(RealPlugins, NoApplicationTakesAnothersObjects) {
    CRealPlugins plugins;
    ASSERT_TRUE(plugins.Started());
    const std::string folder = testsupport::TestWorkFolder();
    plugins.OpenSampleWithoutStack(folder);
    // The sample's Ethernet channels off, so that the stack's switching them is all there is.
    plugins.SwitchEthernetOff();
    const std::vector<std::string> withoutStack = KernelObjects(plugins);
    CLirraStdDocument& document = *plugins.Document();
    document.Allocation().SetStackUse(true, 0);
    const std::vector<AppPage> pages = AppPages();
    for (const AppPage& page : pages)
        page.enable(document);
    const std::vector<std::string> objects = KernelObjects(plugins);
    const std::vector<std::string> sockets = StackSockets(document);
    for (const AppPage& page : pages) {
        SCOPED_TRACE(page.name);
        page.disable(document);
        page.enable(document);
        EXPECT_EQ(KernelObjects(plugins), objects);
        EXPECT_EQ(StackSockets(document), sockets);
    }
    // And switching the stack off takes every one of them out of the kernel.
    document.Allocation().SetStackUse(false, 0);
    EXPECT_EQ(KernelObjects(plugins), withoutStack);
}
