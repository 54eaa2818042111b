// The applications' sockets and kernel objects as the kernel plug-in gets
// them: numbering of sessions, servers and clients, the order of the
// messages, the marks, the socket list, and each application's part when
// the stack is switched off or changes core.

#include "AppTestSupport.h"

using namespace lirraapp;
using Lirra::Standard::CZoltNetIf;
using Lirra::Standard::CZoltSocket;
using Strings = std::vector<std::string>;

namespace {

struct AppFixture {
    AppFixture() {
        NewWithApps(lirra);
        lirra.Configs().use = true;
        lirra.Configs().interfaces = {MakeInterface("ID_NETIF_DEV1", "Ethernet0"),
                                      MakeInterface("ID_NETIF_DEV2", "Ethernet1")};
        lirra.host.Clear();
    }
    CLirraStdDocument& Doc() { return *lirra.Document(); }
    CLirraPlugin lirra{AppsDescription()};
};

const CZoltSocket* FindSocket(CLirraPlugin& lirra, const std::string& id) {
    for (const CZoltSocket& socket : lirra.Configs().sockets)
        if (socket.socid() == id)
            return &socket;
    return nullptr;
}

} // namespace

// Raising the count adds the new sessions' sockets, then tasks; lowering it
// removes the highest sessions first. The HTTP server uses its first
// templates only.
TEST(AppObjects, HttpServerSessionsFollowTheCount) {
    AppFixture f;
    auto& httpd = Model<CLirraHttpd>(f.lirra, "HTTPd");
    httpd.sessions = 2;
    f.Doc().Allocation().AddHTTPdSessions(2);
    EXPECT_EQ(SocketIds(f.lirra), (Strings{"ID_SOC_HTTPD1", "ID_SOC_HTTPD2"}));
    f.lirra.host.Clear();

    httpd.sessions = 4;
    f.Doc().Allocation().AddHTTPdSessions(2);
    EXPECT_EQ(SocketIds(f.lirra),
              (Strings{"ID_SOC_HTTPD1", "ID_SOC_HTTPD2", "ID_SOC_HTTPD3", "ID_SOC_HTTPD4"}));
    EXPECT_EQ(f.lirra.host.details,
              (Strings{"add ID_HTTPD_TSK3 httpd_tsk3 exinf=", "add ID_HTTPD_TSK4 httpd_tsk4 exinf="}));
    EXPECT_EQ(f.lirra.host.Objects(),
              (Strings{"add 0x0 TSK ID_HTTPD_TSK3 ext=1", "add 0x0 TSK ID_HTTPD_TSK4 ext=1"}));

    f.lirra.host.Clear();
    f.Doc().Allocation().RemoveHTTPdSessions(3);
    httpd.sessions = 1;
    EXPECT_EQ(SocketIds(f.lirra), Strings{"ID_SOC_HTTPD1"});
    EXPECT_EQ(f.lirra.host.Objects(),
              (Strings{"remove 0x0 TSK ID_HTTPD_TSK4 ext=1", "remove 0x0 TSK ID_HTTPD_TSK3 ext=1",
                       "remove 0x0 TSK ID_HTTPD_TSK2 ext=1"}));
    // Nothing below session 1.
    f.lirra.host.Clear();
    f.Doc().Allocation().RemoveHTTPdSessions(5);
    EXPECT_EQ(f.lirra.host.Objects(), Strings{"remove 0x0 TSK ID_HTTPD_TSK1 ext=1"});
}

TEST(AppObjects, FtpAndTelnetServersUseEveryTemplate) {
    AppFixture f;
    Model<CLirraFtpd>(f.lirra, "FTPd").sessions = 2;
    f.Doc().Allocation().AddFTPdSessions(2);
    EXPECT_EQ(SocketIds(f.lirra),
              (Strings{"ID_SOC_FTPD1", "ID_SOC_FTPD2", "ID_SOC_FTPD_DATA1", "ID_SOC_FTPD_DATA2"}));

    f.lirra.host.Clear();
    f.lirra.Configs().sockets.clear();
    Model<CLirraTelnetd>(f.lirra, "Telnetd").sessions = 2;
    f.lirra.Configs().coreId = 1;
    f.Doc().Allocation().AddTelnetdSessions(2);
    EXPECT_EQ(SocketIds(f.lirra), (Strings{"ID_SOC_TELNETD1", "ID_SOC_TELNETD2"}));
    EXPECT_TRUE(FindSocket(f.lirra, "ID_SOC_TELNETD1")->externaluse());
    // Tasks, mailboxes, pools, flags: each numbered, marked, on the stack's core.
    EXPECT_EQ(f.lirra.host.Objects(),
              (Strings{"add 0x10000 TSK ID_TELNETD_TSK1 ext=1", "add 0x10000 TSK ID_TELNETD_TSK2 ext=1",
                       "add 0x10004 MBX ID_TELNETD_MBX1 ext=1", "add 0x10004 MBX ID_TELNETD_MBX2 ext=1",
                       "add 0x10008 MPF ID_TELNETD_MPF1 ext=1 blkcnt=2 blksz=64",
                       "add 0x10008 MPF ID_TELNETD_MPF2 ext=1 blkcnt=2 blksz=64",
                       "add 0x10002 FLG ID_TELNETD_FLG1 ext=1", "add 0x10002 FLG ID_TELNETD_FLG2 ext=1"}));
}

// A new DHCP server takes the lowest number no server's task has; its
// receive task is told the position of its interface.
TEST(AppObjects, DhcpServersKeepTheNamesTheyWereGiven) {
    AppFixture f;
    auto& dhcpd = Model<CLirraDhcpd>(f.lirra, "DHCPd");
    dhcpd.servers.resize(2);
    dhcpd.servers[0].taskName = "dhcps_tsk1";
    dhcpd.servers[1].taskName = "dhcps_tsk3";
    DhcpdServer server;
    server.bindIf = "ID_NETIF_DEV2";
    server.ifDev = "Ethernet1";
    f.Doc().Allocation().AddDHCPdServer(server);
    EXPECT_EQ(f.lirra.host.details,
              (Strings{"add ID_DHCPS_TSK2 dhcps_tsk2 exinf=", "add ID_DHCPS_RCV_TSK2 dhcps_rcv_tsk exinf=2",
                       "add MBX ID_DHCPS_MBX2 ext=1", "add ID_DHCPS_MPF2 expression="}));
    EXPECT_EQ(server.socketId, "ID_SOC_DHCPD2");
    EXPECT_EQ(server.taskId, "ID_DHCPS_TSK2");
    EXPECT_EQ(server.taskName, "dhcps_tsk2");
    EXPECT_EQ(server.receiveTaskId, "ID_DHCPS_RCV_TSK2");
    EXPECT_EQ(server.receiveTaskName, "dhcps_rcv_tsk");
    EXPECT_EQ(server.mailboxId, "ID_DHCPS_MBX2");
    EXPECT_EQ(server.memPoolId, "ID_DHCPS_MPF2");
    ASSERT_NE(FindSocket(f.lirra, "ID_SOC_DHCPD2"), nullptr);
    EXPECT_EQ(FindSocket(f.lirra, "ID_SOC_DHCPD2")->bindif(), "Ethernet1");

    // Bound to an interface no one has: the number after the last interface.
    dhcpd.servers.push_back(server);
    f.lirra.host.Clear();
    server.bindIf = "ID_GONE";
    f.Doc().Allocation().UpdateDHCPdServerTask(server);
    EXPECT_EQ(f.lirra.host.details, Strings{"update ID_DHCPS_RCV_TSK2 dhcps_rcv_tsk exinf=3"});

    f.lirra.host.Clear();
    f.Doc().Allocation().RemoveDHCPdServer(server);
    EXPECT_EQ(FindSocket(f.lirra, "ID_SOC_DHCPD2"), nullptr);
    EXPECT_EQ(f.lirra.host.Objects(),
              (Strings{"remove 0x0 TSK ID_DHCPS_TSK2 ext=1", "remove 0x0 TSK ID_DHCPS_RCV_TSK2 ext=1",
                       "remove 0x4 MBX ID_DHCPS_MBX2 ext=1",
                       "remove 0x8 MPF ID_DHCPS_MPF2 ext=1 blkcnt=2 blksz=64"}));

    // Enabling again registers every server under the names it keeps; a
    // server that was never registered has none and sends nothing.
    f.lirra.host.Clear();
    dhcpd.servers = {server, DhcpdServer()};
    f.Doc().Allocation().AddDHCPdServers();
    EXPECT_EQ(f.lirra.host.details,
              (Strings{"add ID_DHCPS_TSK2 dhcps_tsk2 exinf=", "add ID_DHCPS_RCV_TSK2 dhcps_rcv_tsk exinf=3",
                       "add MBX ID_DHCPS_MBX2 ext=1", "add ID_DHCPS_MPF2 expression="}));
    EXPECT_EQ(SocketIds(f.lirra), Strings{"ID_SOC_DHCPD2"});
}

// TFTP servers are numbered by position. Deleting the first of three
// removes the objects of number 3, and the two left keep 1 and 2 with their
// own interfaces.
TEST(AppObjects, DeletingATftpServerRenumbersTheOthersSockets) {
    AppFixture f;
    auto& tftpd = Model<CLirraTftpd>(f.lirra, "TFTPd");
    tftpd.set_enable(true);
    for (const char* device : {"Ethernet0", "Ethernet1", "Loopback"}) {
        TftpdServer server{std::string("ID_") + device, device};
        f.Doc().Allocation().AddTFTPdServer(server);
        tftpd.servers.push_back(server);
    }
    EXPECT_EQ(FindSocket(f.lirra, "ID_SOC_TFTPD3")->bindif(), "Loopback");
    f.lirra.host.Clear();
    f.Doc().Allocation().RemoveTFTPdServer(0);
    EXPECT_EQ(f.lirra.host.Objects(), Strings{"remove 0x0 TSK ID_TFTPD_TSK3 ext=1"});
    EXPECT_EQ(SocketIds(f.lirra), (Strings{"ID_SOC_TFTPD1", "ID_SOC_TFTPD2"}));
    EXPECT_EQ(FindSocket(f.lirra, "ID_SOC_TFTPD1")->bindif(), "Ethernet1");
    EXPECT_EQ(FindSocket(f.lirra, "ID_SOC_TFTPD2")->bindif(), "Loopback");
    ASSERT_EQ(tftpd.servers.size(), 2u);

    // More than there are, or none: nothing.
    f.lirra.host.Clear();
    f.Doc().Allocation().RemoveTFTPdServers(3);
    f.Doc().Allocation().RemoveTFTPdServers(0);
    EXPECT_TRUE(f.lirra.host.Objects().empty());
    f.Doc().Allocation().RemoveTFTPdServers(2);
    EXPECT_EQ(f.lirra.host.Objects(),
              (Strings{"remove 0x0 TSK ID_TFTPD_TSK2 ext=1", "remove 0x0 TSK ID_TFTPD_TSK1 ext=1"}));
    EXPECT_TRUE(SocketIds(f.lirra).empty());
}

// The SNTP server's multicast task only while it sends by multicast, and its
// time ISR as long as one server is left.
TEST(AppObjects, SntpServersTheirMulticastTasksAndTheSharedIsr) {
    AppFixture f;
    auto& sntpd = Model<CLirraSntpd>(f.lirra, "SNTPd");
    sntpd.set_enable(true);
    sntpd.useMulticast = false;
    f.Doc().Allocation().AddSNTPdServer({"ID_NETIF_DEV1", "Ethernet0"});
    sntpd.servers.push_back({"ID_NETIF_DEV1", "Ethernet0"});
    f.Doc().Allocation().AddSNTPdServer({"ID_NETIF_DEV2", "Ethernet1"});
    sntpd.servers.push_back({"ID_NETIF_DEV2", "Ethernet1"});
    EXPECT_EQ(f.lirra.host.details,
              (Strings{"add ID_SNTPD_TSK1 sntpd_tsk1 exinf=", "add FLG ID_SNTPD_FLG1 ext=1",
                       "add ISR ID_SNTPD_ISR sntpd_isr ext=1", "add ID_SNTPD_TSK2 sntpd_tsk2 exinf=",
                       "add FLG ID_SNTPD_FLG2 ext=1", "add ISR ID_SNTPD_ISR sntpd_isr ext=1"}));

    f.lirra.host.Clear();
    f.Doc().Allocation().SetSNTPdMulticastTasks(true);
    EXPECT_EQ(f.lirra.host.details, (Strings{"add ID_SNTP_MC_TSK1 sntpd_mc_tsk exinf=1",
                                             "add ID_SNTP_MC_TSK2 sntpd_mc_tsk exinf=2"}));

    // One of two servers goes: the ISR stays for the other.
    f.lirra.host.Clear();
    f.Doc().Allocation().RemoveSNTPdServer(0);
    EXPECT_EQ(f.lirra.host.details,
              (Strings{"remove ID_SNTPD_TSK2 sntpd_tsk2 exinf=",
                       "remove ID_SNTP_MC_TSK2 sntpd_mc_tsk2 exinf=", "remove FLG ID_SNTPD_FLG2 ext=1"}));
    EXPECT_EQ(SocketIds(f.lirra), Strings{"ID_SOC_SNTPD1"});
    EXPECT_EQ(FindSocket(f.lirra, "ID_SOC_SNTPD1")->bindif(), "Ethernet1");
    // The last one takes the ISR with it.
    f.lirra.host.Clear();
    f.Doc().Allocation().RemoveSNTPdServers(1);
    EXPECT_EQ(f.lirra.host.details.back(), "remove ISR ID_SNTPD_ISR sntpd_isr ext=1");

    // The core's element when the CPU names the core.
    f.lirra.host.Clear();
    f.lirra.host.cpu.texts = {{"CFG_CPU_CORE", {{0, "CortexA9"}}}};
    sntpd.servers = {{"ID_NETIF_DEV1", "Ethernet0"}};
    f.Doc().Allocation().AddSNTPdServers();
    EXPECT_EQ(f.lirra.host.details, (Strings{"add ID_SNTPD_A9_TSK1 sntpd_a91 exinf=",
                                             "add ISR ID_SNTPD_A9_ISR sntpd_a9_isr ext=1"}));
}

TEST(AppObjects, SnmpAgentAndItsTrapObjects) {
    AppFixture f;
    auto& snmp = Model<CLirraSnmp>(f.lirra, "SNMP");
    snmp.maxTraps = 0;
    snmp.vendorTraps = 0;
    f.Doc().Allocation().SetSNMPResources(true);
    // Without traps the trap objects are removed while the others are added.
    EXPECT_EQ(f.lirra.host.Objects(),
              (Strings{"add 0x0 TSK ID_SNMP_TSK ext=0", "add 0x1 SEM ID_SNMP_SEM ext=0",
                       "add 0x2 FLG ID_SNMP_FLG ext=0", "add 0x4 MBX ID_SNMP_MBX ext=0",
                       "remove 0x0 TSK ID_SNMP_TSK_TRP ext=0", "remove 0x1 SEM ID_SNMP_SEM_TRP ext=0",
                       "remove 0x2 FLG ID_SNMP_FLG_TRP ext=0", "remove 0x4 MBX ID_SNMP_MBX_TRP ext=0"}));
    // The sockets on the first interface while the agent names none.
    EXPECT_EQ(SocketIds(f.lirra), (Strings{"ID_SOC_SNMP", "ID_SOC_SNMP_TRP"}));
    EXPECT_EQ(FindSocket(f.lirra, "ID_SOC_SNMP")->bindif(), "Ethernet0");
    snmp.ifDev = "Ethernet1";
    f.Doc().Allocation().SetSNMPSockets(true);
    EXPECT_EQ(FindSocket(f.lirra, "ID_SOC_SNMP_TRP")->bindif(), "Ethernet1");
    f.lirra.Configs().interfaces.clear();
    snmp.ifDev.clear();
    f.Doc().Allocation().SetSNMPSockets(true);
    EXPECT_EQ(FindSocket(f.lirra, "ID_SOC_SNMP")->bindif(), "");

    f.lirra.host.Clear();
    snmp.vendorTraps = 1;
    f.Doc().Allocation().SetSNMPResources(false);
    EXPECT_EQ(f.lirra.host.Recorded("add").size(), 0u);
    EXPECT_EQ(f.lirra.host.Recorded("remove").size(), 8u);
    EXPECT_TRUE(SocketIds(f.lirra).empty());
}

TEST(AppObjects, ClientSockets) {
    AppFixture f;
    // Enabling twice keeps one socket per template, equal to the template and marked.
    f.Doc().Allocation().SetFTPcSockets(true);
    f.Doc().Allocation().SetFTPcSockets(true);
    EXPECT_EQ(SocketIds(f.lirra), (Strings{"ID_SOC_FTPC", "ID_SOC_FTPC_DATA"}));
    EXPECT_TRUE(FindSocket(f.lirra, "ID_SOC_FTPC")->externaluse());
    EXPECT_EQ(FindSocket(f.lirra, "ID_SOC_FTPC")->port(), 80);
    // A socket the user renamed is the user's: disabling leaves it.
    f.lirra.Configs().sockets[0].set_socid("ID_MY_FTP");
    f.Doc().Allocation().SetFTPcSockets(false);
    EXPECT_EQ(SocketIds(f.lirra), Strings{"ID_MY_FTP"});

    // Ping: IPv6 only where IPv6 is installed; no other IP version.
    f.lirra.Configs().sockets.clear();
    f.Doc().Allocation().SetPingSockets(true);
    EXPECT_EQ(SocketIds(f.lirra), Strings{"ID_SOC_PING"});
    f.Doc().Allocation().SetPingSockets(false);
    EXPECT_TRUE(SocketIds(f.lirra).empty());

    // The BSD wrapper's objects go as the templates hold them.
    f.Doc().Allocation().SetBSDwrpSockets(true);
    EXPECT_EQ(SocketIds(f.lirra), Strings{"ID_SOC_BSDWRP"});
    EXPECT_EQ(f.lirra.host.Objects(),
              (Strings{"add 0x0 TSK ID_BSDWRP_TSK ext=0", "add 0x4 MBX ID_BSDWRP_MBX ext=0",
                       "add 0x8 MPF ID_BSDWRP_MPF ext=0 blkcnt=2 blksz=64"}));
    EXPECT_TRUE(FindSocket(f.lirra, "ID_SOC_BSDWRP")->externaluse());
}

// The custom headers' pool counts the registered headers and exists only
// while there are some.
TEST(AppObjects, HttpClientPools) {
    AppFixture f;
    auto& httpc = Model<CLirraHttpc>(f.lirra, "HTTPc");
    httpc.set_enable(true);
    httpc.useCustomHeaders = true;
    f.Doc().Allocation().SetHTTPcResources(true);
    EXPECT_EQ(f.lirra.host.Objects(), Strings{"add 0x8 MPF ID_HTTPC_MPF ext=1 blkcnt=2 blksz=64"});
    f.lirra.host.Clear();
    f.Doc().Allocation().UpdateHTTPcHeaderPool();
    EXPECT_EQ(f.lirra.host.Objects(), Strings{"remove 0x8 MPF ID_HTTPC_CHDR_MPF ext=0 blkcnt=0 blksz=64"});

    f.lirra.host.Clear();
    httpc.dynamicCount = 3;
    httpc.staticCount = 2;
    f.Doc().Allocation().UpdateHTTPcHeaderPool();
    EXPECT_EQ(f.lirra.host.Objects(), (Strings{"add 0x8 MPF ID_HTTPC_CHDR_MPF ext=0 blkcnt=5 blksz=64",
                                               "update 0x8 MPF ID_HTTPC_CHDR_MPF ext=0 blkcnt=5 blksz=64"}));
    f.lirra.host.Clear();
    httpc.useCustomHeaders = false;
    f.Doc().Allocation().SetHTTPcResources(true);
    EXPECT_EQ(f.lirra.host.Objects(), (Strings{"add 0x8 MPF ID_HTTPC_MPF ext=1 blkcnt=2 blksz=64",
                                               "remove 0x8 MPF ID_HTTPC_CHDR_MPF ext=0 blkcnt=5 blksz=64"}));
}

TEST(AppObjects, MqttClientsFollowTheirCount) {
    AppFixture f;
    auto& mqtt = Model<CLirraMqttc>(f.lirra, "MQTTc");
    mqtt.clientCount = 1;
    mqtt.messageSize = 256;
    mqtt.sendBuffers = 4;
    mqtt.receiveBuffers = 6;
    // A socket the user set up stays as it is, the template's kind kept.
    CZoltSocket held;
    held.set_socid("ID_MQTTC_SOC0");
    held.set_port(1883);
    held.set_proto(17);
    f.lirra.Configs().sockets = {held};
    CZoltSocket client2 = held;
    client2.set_socid("ID_MQTTC_SOC2");
    f.lirra.Configs().sockets.push_back(client2);

    // The count lowered from 3 to 1: clients 2 and 1 go, client 0 is refreshed.
    // Tasks, flags and semaphores keep the templates' marks (the fixture's have none).
    f.Doc().Allocation().SetMQTTcClients(true, 3);
    EXPECT_EQ(f.lirra.host.Objects(), (Strings{"remove 0x0 TSK ID_MQTTC_SND_TSK2 ext=0",
                                               "remove 0x0 TSK ID_MQTTC_RCV_TSK2 ext=0",
                                               "remove 0x8 MPF ID_MQTTC_SND_MPF2 ext=1 blkcnt=4 blksz=64",
                                               "remove 0x8 MPF ID_MQTTC_RCV_MPF2 ext=1 blkcnt=6 blksz=64",
                                               "remove 0x2 FLG ID_MQTTC_FLG2 ext=0",
                                               "remove 0x1 SEM ID_MQTTC_LOC_SEM2 ext=0",
                                               "remove 0x0 TSK ID_MQTTC_SND_TSK1 ext=0",
                                               "remove 0x0 TSK ID_MQTTC_RCV_TSK1 ext=0",
                                               "remove 0x8 MPF ID_MQTTC_SND_MPF1 ext=1 blkcnt=4 blksz=64",
                                               "remove 0x8 MPF ID_MQTTC_RCV_MPF1 ext=1 blkcnt=6 blksz=64",
                                               "remove 0x2 FLG ID_MQTTC_FLG1 ext=0",
                                               "remove 0x1 SEM ID_MQTTC_LOC_SEM1 ext=0",
                                               "add 0x0 TSK ID_MQTTC_SND_TSK0 ext=0",
                                               "add 0x0 TSK ID_MQTTC_RCV_TSK0 ext=0",
                                               "add 0x8 MPF ID_MQTTC_SND_MPF0 ext=1 blkcnt=4 blksz=64",
                                               "update 0x8 MPF ID_MQTTC_SND_MPF0 ext=1 blkcnt=4 blksz=64",
                                               "add 0x8 MPF ID_MQTTC_RCV_MPF0 ext=1 blkcnt=6 blksz=64",
                                               "update 0x8 MPF ID_MQTTC_RCV_MPF0 ext=1 blkcnt=6 blksz=64",
                                               "add 0x2 FLG ID_MQTTC_FLG0 ext=0",
                                               "update 0x2 FLG ID_MQTTC_FLG0 ext=0",
                                               "add 0x1 SEM ID_MQTTC_LOC_SEM0 ext=0",
                                               "update 0x1 SEM ID_MQTTC_LOC_SEM0 ext=0"}));
    // The pools' blocks hold a message more than the template's size.
    EXPECT_EQ(f.lirra.host.Recorded("add 0x8").size(), 2u);
    EXPECT_NE(std::find(f.lirra.host.details.begin(), f.lirra.host.details.end(),
                        "add ID_MQTTC_SND_MPF0 expression=16 + 256"),
              f.lirra.host.details.end());
    EXPECT_EQ(SocketIds(f.lirra), Strings{"ID_MQTTC_SOC0"});
    const CZoltSocket* socket = FindSocket(f.lirra, "ID_MQTTC_SOC0");
    EXPECT_EQ(socket->port(), 1883);
    EXPECT_EQ(socket->proto(), 6);
    EXPECT_TRUE(socket->externaluse());

    // Disabled: the clients of the model's count go, whatever count is passed.
    f.lirra.host.Clear();
    mqtt.clientCount = 2;
    f.Doc().Allocation().SetMQTTcClients(false, 5);
    EXPECT_EQ(f.lirra.host.Recorded("remove 0x0 TSK"),
              (Strings{"remove 0x0 TSK ID_MQTTC_SND_TSK0 ext=0", "remove 0x0 TSK ID_MQTTC_RCV_TSK0 ext=0",
                       "remove 0x0 TSK ID_MQTTC_SND_TSK1 ext=0", "remove 0x0 TSK ID_MQTTC_RCV_TSK1 ext=0"}));
    EXPECT_TRUE(f.lirra.host.Recorded("add").empty());
}

// Switching the stack off disables every application and removes its
// objects; the models keep their counts.
TEST(AppObjects, SwitchingTheStackOffRemovesEveryApplicationsObjects) {
    AppFixture f;
    auto& httpd = Model<CLirraHttpd>(f.lirra, "HTTPd");
    httpd.set_enable(true);
    httpd.sessions = 3;
    auto& mqtt = Model<CLirraMqttc>(f.lirra, "MQTTc");
    mqtt.set_enable(true);
    mqtt.clientCount = 2;
    auto& sntpc = Model<CLirraSntpc>(f.lirra, "SNTPc");
    f.Doc().Allocation().AddHTTPdSessions(3);
    f.Doc().Allocation().SetMQTTcClients(true, 2);
    f.lirra.host.Clear();

    f.Doc().Allocation().SetStackUse(false, 0);
    EXPECT_FALSE(httpd.enable());
    EXPECT_FALSE(mqtt.enable());
    EXPECT_EQ(httpd.sessions, 3);
    EXPECT_EQ(mqtt.clientCount, 2u);
    EXPECT_TRUE(f.lirra.Configs().sockets.empty());
    EXPECT_TRUE(f.lirra.Configs().interfaces.empty());
    // The removed tasks' IDs ("remove 0x0 TSK <id> ext=...").
    Strings removed;
    for (const std::string& message : f.lirra.host.Recorded("remove 0x0 TSK "))
        removed.push_back(message.substr(15, message.find(" ext=") - 15));
    for (const char* task : {"ID_HTTPD_TSK3", "ID_HTTPD_TSK2", "ID_HTTPD_TSK1", "ID_MQTTC_SND_TSK0",
                             "ID_MQTTC_SND_TSK1", "ID_DHCPC_SMPL_TSK", "ID_SNTPC_SMPL_TSK"})
        EXPECT_NE(std::find(removed.begin(), removed.end(), task), removed.end()) << task;
    EXPECT_TRUE(f.lirra.host.Recorded("add").empty());
    EXPECT_FALSE(sntpc.enable());
}

// A core change moves the objects: the sample task of the SNTP client goes
// to the new core while the client is enabled, and is removed on both while
// it is not.
TEST(AppObjects, CoreChangeMovesTheSampleTasks) {
    for (bool enabled : {true, false}) {
        SCOPED_TRACE(enabled);
        AppFixture f;
        auto& sntpc = Model<CLirraSntpc>(f.lirra, "SNTPc");
        sntpc.set_enable(enabled);
        sntpc.sampleOutput = true;
        f.Doc().Allocation().ChangeCore(0, 1);
        const Strings samples = [&] {
            Strings found;
            for (const std::string& message : f.lirra.host.Objects())
                if (message.find("SNTPC_SMPL") != std::string::npos)
                    found.push_back(message);
            return found;
        }();
        if (enabled)
            EXPECT_EQ(samples, (Strings{"remove 0x0 TSK ID_SNTPC_SMPL_TSK ext=0",
                                        "remove 0x2 FLG ID_SNTPC_SMPL_FLG ext=0",
                                        "add 0x10000 TSK ID_SNTPC_SMPL_TSK ext=1",
                                        "add 0x10002 FLG ID_SNTPC_SMPL_FLG ext=1"}));
        else
            EXPECT_EQ(samples, (Strings{"remove 0x0 TSK ID_SNTPC_SMPL_TSK ext=0",
                                        "remove 0x2 FLG ID_SNTPC_SMPL_FLG ext=0",
                                        "remove 0x10000 TSK ID_SNTPC_SMPL_TSK ext=0",
                                        "remove 0x10002 FLG ID_SNTPC_SMPL_FLG ext=0"}));
        EXPECT_EQ(SocketIds(f.lirra), enabled ? Strings{"ID_SOC_SNTPC"} : Strings{});
    }
}
