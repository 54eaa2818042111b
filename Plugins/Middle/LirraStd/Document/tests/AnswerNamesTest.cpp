// The answers and the kernel objects' reasons take their keys from the
// model's entries: every key so named is still answered under its name,
// from its own field (each field holds a value no other one does), and each
// reason names the settings it always named.

#include "AppTestSupport.h"

#include "Plugins/Middle/LirraStd/Document/LirraKernelCheck.h"

using namespace lirraapp;

namespace {

// Every application with a value in each field an answer forwards, the SSL
// and forwarding extensions installed.
struct FilledProject {
    // The description must carry the Forwarding category before the plug-in is built, so it comes
    // from Described() in the initializer. The body then fills one record of each kind, so the
    // answers can be read at index 0.
    FilledProject() : lirra(Described()) {
        // The SSL settings file goes into the plug-in's own folder before NewWithApps sets up the
        // applications, so it is already there by the time anything looks for the extension.
        testsupport::WriteFile(
            lirra.folder + "/ssl/LirraSsl.dexml",
            "<Settings><Configurations><Category name=\"SSL\"/></Configurations></Settings>");
        NewWithApps(lirra);
        // The use keys are expected to answer 1, so each application is switched on here. Find's
        // result is used directly, so every name AppElements() gives must belong to a registered
        // application.
        for (const auto& app : AppElements())
            lirra.Configs().apps.Find(app.first.c_str())->set_enable(true);

        // Model is bound by reference here and below; with a plain auto the values would land in a
        // copy and the answers would not see them.
        auto& dhcpd = Model<CLirraDhcpd>(lirra, "DHCPd");
        DhcpdServer server;
        server.leasePeriod = 111;
        server.leaseCount = 7;
        server.bindIf = "ID_NETIF_DEV1";
        server.ipaddr = "10.0.0.1";
        server.subnet = "255.0.0.0";
        server.gateway = "10.0.0.254";
        server.callback = "dhcp_cb";
        server.socketId = "ID_SOCK";
        server.taskId = "ID_TASK";
        server.taskName = "task_name";
        server.receiveTaskId = "ID_RCV_TASK";
        server.receiveTaskName = "rcv_name";
        server.mailboxId = "ID_MBX";
        server.memPoolId = "ID_MPF";
        server.reservedMacs = {"00-11-22-33-44-55"};
        // The flag and the list are answered separately: OPT_USE comes from this flag, while
        // OPT_COUNT is 1 because the list below holds one option.
        server.optionsUsed = true;
        // In the order of the braces these are answered as format 3, octet 4, option value 66,
        // length 9, endian 1 and the data text. Changing the order of the option's members would
        // shift the values to other keys.
        server.options = {{3, 4, 66, 9, 1, {"data0"}}};
        // The list takes a copy, so every field of the server has to be set before this line.
        // Being the only entry, it is the server 0 that the answers describe.
        dhcpd.servers = {server};

        // Only the first value, the interface's ID, is looked for in the answers; the device name
        // beside it stays empty.
        Model<CLirraTftpd>(lirra, "TFTPd").servers = {{"ID_NETIF_DEV2", ""}};
        Model<CLirraSntpd>(lirra, "SNTPd").servers = {{"ID_NETIF_DEV3", ""}};

        auto& httpd = Model<CLirraHttpd>(lirra, "HTTPd");
        httpd.keepAlive = true;
        httpd.keepAliveMax = 77;
        httpd.useExtension = true;
        // The resource path stands second and the content type third, so CONTENT_RES expects
        // /abs/index.html and CONTENT_TYPE expects text/html. The closing 4 is answered under
        // CONTENT_EXT.
        httpd.contents = {{"/index.html", "/abs/index.html", "text/html", 4}};

        // Name, function, description, usage and argument count, in that order; the last is
        // answered as a number, the others as text.
        Model<CLirraTelnetd>(lirra, "Telnetd").commands = {{"ls", "shell_ls", "List", "ls [dir]", 2}};

        auto& snmp = Model<CLirraSnmp>(lirra, "SNMP");
        SnmpManager manager;
        manager.port = 161;
        manager.ipVersion = 1;
        manager.bindIf = "ID_NETIF_DEV4";
        manager.ipaddr = "192.168.0.1";
        snmp.managers = {manager};
        SnmpCommunity community;
        // This value is answered under CFG_LIRRA_SNMP_COM_STS, a key that does not share the
        // field's name.
        community.accessMode = 3;
        snmp.communities = {community};
        SnmpTrap trap;
        trap.version = 5;
        snmp.traps = {trap};

        auto& client = Model<CLirraDhcpCli>(lirra, "DHCPClient");
        client.retryCount = 6;
        // The reasons test relies on this flag and on the SNTP client's below: its DHCPClient and
        // SNTPc rows expect the sample output setting to be "true".
        client.sampleOutput = true;
        Model<CLirraSntpc>(lirra, "SNTPc").sampleOutput = true;
        Model<CLirraFfsys>(lirra, "FFSYS").includeFile = "other_fs.h";
        Model<CLirraFtpc>(lirra, "FTPc").ssl = true;
        Model<CLirraHttpc>(lirra, "HTTPc").ssl = true;
        Model<CLirraSmtpua>(lirra, "SMTPua").ssl = true;
        Model<CLirraPop3c>(lirra, "POP3c").ssl = true;
        // Answered under CFG_LIRRA_POP3_AUTH_PBS, whose prefix is POP3 and not the POP3C of the
        // application's other keys.
        Model<CLirraPop3c>(lirra, "POP3c").popBeforeSmtp = true;
        auto& mqtt = Model<CLirraMqttc>(lirra, "MQTTc");
        mqtt.clientId = "client_id";
        mqtt.receiveCallback = "rx_cb";

        CLirraForwarding& forwarding = lirra.Configs().forwarding;
        // Forwarding is held by the configuration itself and not in the applications' list, so the
        // loop above does not reach it and it needs its own switch.
        forwarding.enable = true;
        forwarding.natConvert = true;
        forwarding.sessionWatch = true;
        forwarding.globalDevice = "ID_NETIF_DEV5";
        // The two table sizes and three lifetimes run from 21 to 25, so a key wired to a
        // neighbouring field gives a visibly different number.
        forwarding.natTableSize = 21;
        forwarding.filterTableSize = 22;
        forwarding.lifeTimeTcp = 23;
        forwarding.lifeTimeUdp = 24;
        forwarding.lifeTimeIcmp = 25;
        forwarding.routes = {{false, "192.168.0.0", "255.255.255.0", "192.168.0.254", "ID_NETIF_DEV6"}};
        forwarding.filters = {{"TCP", true, true, "80", "8", "10.0.0.9", "8080"}};
    }

    // Static because it runs in the constructor's initializer, before the member lirra exists. It
    // starts from the shared description of the applications and adds only the Forwarding
    // category.
    static Description Described() {
        Description d = AppsDescription();
        d.others = "<Category name=\"Forwarding\"/>";
        return d;
    }

    CLirraPlugin lirra;
};

// One key and its answer. The flag text chooses whether the key is asked for through Text or Int;
// expected is written as a string in both cases, so a number such as 111 is compared as "111".
struct Answered {
    const char* key;
    bool text;
    const char* expected;
};

} // namespace

TEST(AnswerNames, EveryKeyNamedByTheModelIsAnsweredFromItsField) {
    FilledProject project;
    CLirraStdDocument* document = project.lirra.Document();
    // Both extensions are asserted first, so a failed installation ends the test here and does not
    // show up as a series of wrong SSL and forwarding answers.
    ASSERT_TRUE(document->IsSSLAvailable());
    ASSERT_TRUE(document->IsForwardingAvailable());
    // Switches are expected as "1" in these answers, whereas the kernel objects' reasons in the
    // next test spell them "true" and "false". A new answered key needs a value in FilledProject
    // and a row here.
    const Answered cases[] = {
        // The use boxes.
        {"CFG_LIRRA_DHCPD_USE", false, "1"},
        {"CFG_LIRRA_FTPD_USE", false, "1"},
        {"CFG_LIRRA_TFTPD_USE", false, "1"},
        {"CFG_LIRRA_HTTPD_USE", false, "1"},
        {"CFG_LIRRA_SNTPD_USE", false, "1"},
        {"CFG_LIRRA_TELNETD_USE", false, "1"},
        {"CFG_LIRRA_SNMP_USE", false, "1"},
        {"CFG_LIRRA_FTPC_USE", false, "1"},
        {"CFG_LIRRA_TFTPC_USE", false, "1"},
        {"CFG_LIRRA_BOOTPC_USE", false, "1"},
        {"CFG_LIRRA_BSDWRP_USE", false, "1"},
        {"CFG_LIRRA_HTTPC_USE", false, "1"},
        {"CFG_LIRRA_PING_ICMP_ECHO_USE", false, "1"},
        {"CFG_LIRRA_FFSYS_USE", false, "1"},
        {"CFG_LIRRA_SMTPUA_USE", false, "1"},
        {"CFG_LIRRA_POP3C_USE", false, "1"},
        {"CFG_LIRRA_SNTPC_USE", false, "1"},
        {"CFG_LIRRA_RSTP_USE", false, "1"},
        {"CFG_LIRRA_MQTTC_USE", false, "1"},
        {"CFG_LIRRA_FORWARDING_USE", false, "1"},
        // The DHCP server's server 0 and its option 0.
        {"CFG_LIRRA_DHCPD_LEASE_PERIOD", false, "111"},
        {"CFG_LIRRA_DHCPD_LEASE_NUM", false, "7"},
        {"CFG_LIRRA_DHCPD_BINDIF", true, "ID_NETIF_DEV1"},
        {"CFG_LIRRA_DHCPD_IPADDR", true, "0x0A000001"},
        {"CFG_LIRRA_DHCPD_SUBNET", true, "0xFF000000"},
        {"CFG_LIRRA_DHCPD_GATEWAY", true, "0x0A0000FE"},
        {"CFG_LIRRA_DHCPD_ALT_CALLBACK", true, "dhcp_cb"},
        {"CFG_LIRRA_DHCPD_SOCK_ID", true, "ID_SOCK"},
        {"CFG_LIRRA_DHCPD_TASK_ID", true, "ID_TASK"},
        {"CFG_LIRRA_DHCPD_TASK_NAME", true, "task_name"},
        {"CFG_LIRRA_DHCPD_RCVTASK_ID", true, "ID_RCV_TASK"},
        {"CFG_LIRRA_DHCPD_RCVTASK_NAME", true, "rcv_name"},
        {"CFG_LIRRA_DHCPD_MBX_ID", true, "ID_MBX"},
        {"CFG_LIRRA_DHCPD_MEMPOOL_ID", true, "ID_MPF"},
        {"CFG_LIRRA_DHCPD_RESERV_MAC", true, "00-11-22-33-44-55"},
        {"CFG_LIRRA_DHCPD_OPT_USE", false, "1"},
        {"CFG_LIRRA_DHCPD_OPT_COUNT", false, "1"},
        {"CFG_LIRRA_DHCPD_OPT_FORMAT", false, "3"},
        {"CFG_LIRRA_DHCPD_OPT_OCTET", false, "4"},
        {"CFG_LIRRA_DHCPD_OPT_OPTVALUE", false, "66"},
        {"CFG_LIRRA_DHCPD_OPT_OPTLEN", false, "9"},
        {"CFG_LIRRA_DHCPD_OPT_ENDIAN", false, "1"},
        {"CFG_LIRRA_DHCPD_OPT_DATA", true, "data0"},
        // Records of the other servers.
        {"CFG_LIRRA_TFTPD_BINDIF", true, "ID_NETIF_DEV2"},
        {"CFG_LIRRA_SNTPD_BINDIF", true, "ID_NETIF_DEV3"},
        {"CFG_LIRRA_HTTPD_KPA_USE", false, "1"},
        {"CFG_LIRRA_HTTPD_KPA_MAX", false, "77"},
        {"CFG_LIRRA_HTTPD_EXT_USE", false, "1"},
        {"CFG_LIRRA_HTTPD_CONTENT_URL", true, "/index.html"},
        {"CFG_LIRRA_HTTPD_CONTENT_TYPE", true, "text/html"},
        {"CFG_LIRRA_HTTPD_CONTENT_RES", true, "/abs/index.html"},
        {"CFG_LIRRA_HTTPD_CONTENT_EXT", false, "4"},
        {"CFG_LIRRA_TELNETD_CMD_NAME", true, "ls"},
        {"CFG_LIRRA_TELNETD_CMD_FUNC", true, "shell_ls"},
        {"CFG_LIRRA_TELNETD_CMD_DESCR", true, "List"},
        {"CFG_LIRRA_TELNETD_CMD_USAGE", true, "ls [dir]"},
        {"CFG_LIRRA_TELNETD_CMD_ARGNUM", false, "2"},
        {"CFG_LIRRA_SNMP_MNGR_PORT", false, "161"},
        {"CFG_LIRRA_SNMP_MNGR_IPVER", false, "1"},
        {"CFG_LIRRA_SNMP_MNGR_NET_DEV_NUM", true, "ID_NETIF_DEV4"},
        {"CFG_LIRRA_SNMP_MNGR_IPADDR", true, "0xC0A80001"},
        {"CFG_LIRRA_SNMP_COM_STS", false, "3"},
        {"CFG_LIRRA_SNMP_TRAP_VER", false, "5"},
        // The clients.
        {"CFG_LIRRA_DHCPCLI_RETRY_CNT", false, "6"},
        {"CFG_LIRRA_DHCPC_SAMPLE_OUT", false, "1"},
        {"CFG_LIRRA_SNTPC_SAMPLE_OUT", false, "1"},
        {"CFG_LIRRA_FFSYS_OTHER_INC", true, "other_fs.h"},
        {"CFG_LIRRA_FTPC_SSL", false, "1"},
        {"CFG_LIRRA_HTTPC_SSL", false, "1"},
        {"CFG_LIRRA_SMTPUA_SSL", false, "1"},
        {"CFG_LIRRA_POP3C_SSL", false, "1"},
        {"CFG_LIRRA_POP3_AUTH_PBS", false, "1"},
        {"CFG_LIRRA_MQTTC_CLI_ID", true, "client_id"},
        {"CFG_LIRRA_MQTTC_RX_CALLBACK", true, "rx_cb"},
        // Forwarding, its route 0 and its filter 0.
        {"CFG_LIRRA_FORWARDING_NAT_CONVERT", false, "1"},
        {"CFG_LIRRA_FORWARDING_SESSION_WATCH", false, "1"},
        {"CFG_LIRRA_FORWARDING_GLOBAL_DEVICE", true, "ID_NETIF_DEV5"},
        {"CFG_LIRRA_FORWARDING_NATTBL_SIZE", false, "21"},
        {"CFG_LIRRA_FORWARDING_FLTTBL_SIZE", false, "22"},
        {"CFG_LIRRA_FORWARDING_LTIME_TCP", false, "23"},
        {"CFG_LIRRA_FORWARDING_LTIME_UDP", false, "24"},
        {"CFG_LIRRA_FORWARDING_LTIME_ICMP", false, "25"},
        {"CFG_LIRRA_FORWARDING_RTE_COUNT", false, "1"},
        {"CFG_LIRRA_FORWARDING_RTE_IPADDR", true, "0xC0A80000"},
        {"CFG_LIRRA_FORWARDING_RTE_SUBNET", true, "0xFFFFFF00"},
        {"CFG_LIRRA_FORWARDING_RTE_GATEWAY", true, "0xC0A800FE"},
        {"CFG_LIRRA_FORWARDING_RTE_DEVICE", true, "ID_NETIF_DEV6"},
        {"CFG_LIRRA_FORWARDING_FLT_COUNT", false, "1"},
        {"CFG_LIRRA_FORWARDING_FLT_PROTO", true, "TCP"},
        {"CFG_LIRRA_FORWARDING_FLT_UNSET", false, "1"},
        {"CFG_LIRRA_FORWARDING_FLT_ICMP", false, "1"},
        {"CFG_LIRRA_FORWARDING_FLT_DSTPORT", true, "80"},
        {"CFG_LIRRA_FORWARDING_FLT_TYPE", true, "8"},
        {"CFG_LIRRA_FORWARDING_FLT_FWIP", true, "0x0A000009"},
        {"CFG_LIRRA_FORWARDING_FLT_FWPORT", true, "8080"},
    };
    // EXPECT carries on after a mismatch, so a single run reports each wrong key by name.
    for (const Answered& c : cases)
        EXPECT_EQ(c.text ? Text(document, c.key) : Int(document, c.key), c.expected) << c.key;
}

namespace {

using Keys = std::vector<std::pair<std::string, std::string>>;

// Turns a reason's keys into plain pairs that can be compared with ==. The order is kept, so a
// reason passes only with the same settings, the same values and the same sequence.
Keys KeysOf(const LirraCheck::Reason& reason) {
    Keys keys;
    for (const ZoltKeyValue& key : reason.keys)
        keys.emplace_back(key.key, key.value);
    return keys;
}

} // namespace

// Each application's use box when it is off (the object a socket), and
// the settings that call for an enabled application's objects.
TEST(AnswerNames, KernelObjectReasonsNameTheSettingsOfTheModel) {
    FilledProject project;
    CLirraStdDocument* document = project.lirra.Document();
    // The keys are spelled out because they cannot be derived from the application's name:
    // DHCPClient uses CFG_LIRRA_DHCPCLI_EXT_USE and Ping uses CFG_LIRRA_PING_ICMP_ECHO_USE.
    const std::pair<const char*, const char*> uses[] = {
        {"DHCPClient", "CFG_LIRRA_DHCPCLI_EXT_USE"},
        {"HTTPd", "CFG_LIRRA_HTTPD_USE"},
        {"HTTPc", "CFG_LIRRA_HTTPC_USE"},
        {"FTPd", "CFG_LIRRA_FTPD_USE"},
        {"FTPc", "CFG_LIRRA_FTPC_USE"},
        {"TFTPd", "CFG_LIRRA_TFTPD_USE"},
        {"TFTPc", "CFG_LIRRA_TFTPC_USE"},
        {"Ping", "CFG_LIRRA_PING_ICMP_ECHO_USE"},
        {"DHCPd", "CFG_LIRRA_DHCPD_USE"},
        {"DNSc", "CFG_LIRRA_DNSC_USE"},
        {"SMTPua", "CFG_LIRRA_SMTPUA_USE"},
        {"POP3c", "CFG_LIRRA_POP3C_USE"},
        {"SNTPd", "CFG_LIRRA_SNTPD_USE"},
        {"SNTPc", "CFG_LIRRA_SNTPC_USE"},
        {"Telnetd", "CFG_LIRRA_TELNETD_USE"},
        {"SNMP", "CFG_LIRRA_SNMP_USE"},
        {"BOOTPc", "CFG_LIRRA_BOOTPC_USE"},
        {"BSDwrp", "CFG_LIRRA_BSDWRP_USE"},
        {"MQTTc", "CFG_LIRRA_MQTTC_USE"},
        {"RSTP", "CFG_LIRRA_RSTP_USE"},
    };
    for (const auto& [app, use] : uses) {
        CLirraNetApp* model = project.lirra.Configs().apps.Find(app);
        // ASSERT stops the test at an unknown name, before the pointer is used.
        ASSERT_TRUE(model) << app;
        model->set_enable(false);
        // The kind -1 marks a socket, unlike the task and pool kinds used further down. The use
        // box must be the only key given.
        EXPECT_EQ(KeysOf(LirraCheck::AppReason(*document, app, "", false, -1)), (Keys{{use, "false"}}))
            << app;
        // Switched on again because the cases below ask for the reasons of enabled applications;
        // left off, they would be answered with the use box.
        model->set_enable(true);
    }

    // From here each count gets its own number, 2 to 11 besides the message size, so a reason that
    // reads the wrong field cannot match by chance.
    auto& mqtt = Model<CLirraMqttc>(project.lirra, "MQTTc");
    mqtt.clientCount = 2;
    mqtt.messageSize = 512;
    mqtt.sendBuffers = 3;
    mqtt.receiveBuffers = 4;
    auto& httpc = Model<CLirraHttpc>(project.lirra, "HTTPc");
    httpc.useCustomHeaders = true;
    httpc.dynamicCount = 5;
    httpc.staticCount = 6;
    Model<CLirraHttpd>(project.lirra, "HTTPd").sessions = 7;
    Model<CLirraFtpd>(project.lirra, "FTPd").sessions = 8;
    Model<CLirraTelnetd>(project.lirra, "Telnetd").sessions = 9;
    auto& snmp = Model<CLirraSnmp>(project.lirra, "SNMP");
    snmp.maxTraps = 10;
    snmp.vendorTraps = 11;
    Model<CLirraSntpd>(project.lirra, "SNTPd").useMulticast = true;
    const int pool = Kernel::Standard::CZoltFixedMemPool::kKind;
    const int task = Kernel::Standard::CZoltTask::kKind;
    // The arguments of AppReason and the keys it should give. An application can have several
    // reasons: for MQTTc the template's ID separates the send pool, which ends with 3 send
    // buffers, from the receive pool, which ends with 4.
    const struct {
        const char* app;
        const char* templateId;
        // True only for the HTTP client's custom header pool, which is picked out by this flag
        // while its template ID stays empty.
        bool headerPool;
        int kind;
        Keys expected;
    } enabled[] = {
        {"HTTPd", "", false, task, {{"CFG_LIRRA_HTTPD_SESSION", "7"}}},
        {"FTPd", "", false, task, {{"CFG_LIRRA_FTPD_SESSION", "8"}}},
        {"Telnetd", "", false, task, {{"CFG_LIRRA_TELNETD_SESSION", "9"}}},
        {"MQTTc",
         "ID_MQTTC_SND_MPF",
         false,
         pool,
         {{"CFG_LIRRA_MQTTC_CLI_COUNT", "2"},
          {"CFG_LIRRA_MQTTC_MSG_SIZE", "512"},
          {"CFG_LIRRA_MQTTC_SND_BUFFER_CNT", "3"}}},
        {"MQTTc",
         "ID_MQTTC_RCV_MPF",
         false,
         pool,
         {{"CFG_LIRRA_MQTTC_CLI_COUNT", "2"},
          {"CFG_LIRRA_MQTTC_MSG_SIZE", "512"},
          {"CFG_LIRRA_MQTTC_RCV_BUFFER_CNT", "4"}}},
        {"SNMP",
         "ID_SNMP_TSK_TRP",
         false,
         task,
         {{"CFG_LIRRA_SNMP_MAX_TRP_CNT", "10"}, {"CFG_LIRRA_SNMP_VEN_TRP_CNT", "11"}}},
        {"SNTPd", "ID_SNTP_MC_TSK", false, task, {{"CFG_LIRRA_SNTPD_USE_MULTICAST", "true"}}},
        {"HTTPc",
         "",
         true,
         pool,
         {{"CFG_LIRRA_HTTPC_CHDR", "true"},
          {"CFG_LIRRA_HTTPC_DRECORD_COUNT", "5"},
          {"CFG_LIRRA_HTTPC_SRECORD_COUNT", "6"}}},
        {"DHCPClient",
         "",
         false,
         task,
         {{"CFG_LIRRA_DHCPCLI_EXT_USE", "true"}, {"CFG_LIRRA_DHCPC_SAMPLE_OUT", "true"}}},
        {"SNTPc", "", false, task, {{"CFG_LIRRA_SNTPC_USE", "true"}, {"CFG_LIRRA_SNTPC_SAMPLE_OUT", "true"}}},
        {"RSTP", "", false, task, {{"CFG_LIRRA_RSTP_USE", "true"}}},
    };
    // The template's ID is printed with the application's name, since MQTTc has two rows.
    for (const auto& c : enabled)
        EXPECT_EQ(KeysOf(LirraCheck::AppReason(*document, c.app, c.templateId, c.headerPool, c.kind)),
                  c.expected)
            << c.app << " " << c.templateId;

    // The stack has to be on for the SSL setting to be named as the reason.
    project.lirra.Configs().use = true;
    LirraCheck::StackName ssl;
    ssl.feature = LirraCheck::StackName::kSsl;
    EXPECT_EQ(KeysOf(LirraCheck::LeftReason(*document, ssl, "")), (Keys{{"CFG_LIRRA_SSL_USE", "false"}}));
    // The same object with the stack off: now the stack's own switch is the only reason given, and
    // the SSL setting is no longer mentioned.
    project.lirra.Configs().use = false;
    EXPECT_EQ(KeysOf(LirraCheck::LeftReason(*document, ssl, "")), (Keys{{"CFG_LIRRA_USE", "false"}}));
}
