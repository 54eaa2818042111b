// The applications' answers to value queries: the model's values, the
// templates of their elements, the answers without a model, the DHCP
// server's packed indices, the HTTP server's resource paths and the SNMP
// agent's texts.

#include "AppTestSupport.h"

using namespace lirraapp;

namespace {

// One row of a query table. The expected value is text even for integer queries, so a number and a
// marker such as "(none)" can stand side by side in one table.
struct Case {
    const char* key;
    // How the index is read depends on the key. For most keys it is a plain position, but the DHCP
    // server's option and reserved-MAC keys pack several positions into it.
    int index;
    std::string expected;
};

// Uses EXPECT rather than ASSERT, so one wrong row does not hide the rows after it. The key and
// index are streamed because a failure reports the line in this loop, not the row of the caller's
// table.
void ExpectTexts(CLirraStdDocument* document, const std::vector<Case>& cases) {
    for (const Case& c : cases)
        EXPECT_EQ(Text(document, c.key, c.index), c.expected) << c.key << " " << c.index;
}

// The same loop for keys queried as integers. Int's result is compared as text, so "10", "-1" and
// "(none)" are three distinct outcomes.
void ExpectInts(CLirraStdDocument* document, const std::vector<Case>& cases) {
    for (const Case& c : cases)
        EXPECT_EQ(Int(document, c.key, c.index), c.expected) << c.key << " " << c.index;
}

} // namespace

// A project whose description offers no application: each key its
// no-model answer, and the keys that need the model are not answered.
TEST(AppParams, WithoutModelsOnlyTheStatedAnswers) {
    // Built without a description, unlike the fixtures below that pass AppsDescription(), so the
    // document holds no application models.
    CLirraPlugin lirra;
    lirra.New();
    CLirraStdDocument* document = lirra.Document();
    // The no-model answer is set per key and is not always 0: the DHCP client's retry count gives
    // 10, while the TFTP client's gives "(none)". CHDR_REQUEST is asked at index 3 on purpose:
    // with no header list to check against, it still answers 0, whereas with a model an index past
    // the list gives "(none)".
    ExpectInts(document, {
                             {"CFG_LIRRA_DHCPCLI_EXT_USE", 0, "0"},
                             {"CFG_LIRRA_DHCPCLI_RETRY_CNT", 0, "10"},
                             {"CFG_LIRRA_DHCPC_SAMPLE_OUT", 0, "0"},
                             {"CFG_LIRRA_FTPC_SSL", 0, "0"},
                             {"CFG_LIRRA_TFTPC_RETRY_CNT", 0, "(none)"},
                             {"CFG_LIRRA_BSDWRP_TSKS_NUM", 0, "0"},
                             {"CFG_LIRRA_HTTPC_CHDR_REQUEST", 3, "0"},
                             {"CFG_LIRRA_HTTPC_AUTH_BASIC", 0, "(none)"},
                             {"CFG_LIRRA_PING_ICMP_ECHO_USE", 0, "0"},
                             {"CFG_LIRRA_FFSYS_SEL", 0, "(none)"},
                             {"CFG_LIRRA_POP3_AUTH_PBS", 0, "0"},
                             {"CFG_LIRRA_MQTTC_CLI_COUNT", 0, "(none)"},
                             {"CFG_LIRRA_HTTPD_KPA_MAX", 0, "0"},
                             {"CFG_LIRRA_HTTPD_CONTENT_EXT", 0, "0"},
                             {"CFG_LIRRA_HTTPD_SESSION", 0, "(none)"},
                             {"CFG_LIRRA_DHCPD_COUNT", 0, "(none)"},
                             {"CFG_LIRRA_SNMP_USE", 0, "0"},
                             {"CFG_LIRRA_SNMP_COM_COUNT", 0, "(none)"},
                             {"CFG_LIRRA_TELNETD_MAINOUT", 0, "0"},
                             {"CFG_LIRRA_SH_USE_AUTHCBK", 0, "0"},
                         });
    // Three outcomes must stay apart here: an empty text, "(none)" and "(kept)". Replacing one by
    // another changes what the asking side sees, even though none of them carries a value.
    ExpectTexts(document, {
                              {"CFG_LIRRA_DHCPC_ST_USRCBK", 0, ""},
                              {"CFG_LIRRA_DHCPC_SAMPLE_TASK", 0, "(none)"},
                              {"CFG_LIRRA_BOOTPC_FUNC", 0, ""},
                              {"CFG_LIRRA_BSDWRP_BUF_ID", 0, ""},
                              {"CFG_LIRRA_HTTPC_CHDR_NAME", 0, "(kept)"},
                              {"CFG_LIRRA_HTTPC_MPFID", 0, "(none)"},
                              {"CFG_LIRRA_POP3C_SOCID", 0, ""},
                              {"CFG_LIRRA_SNTPC_SOCID", 0, "(none)"},
                              {"CFG_LIRRA_MQTTC_CLI_ID", 0, "(kept)"},
                              {"CFG_LIRRA_MQTTC_RX_CALLBACK", 0, "(kept)"},
                              {"CFG_LIRRA_MQTTC_SOCID", 0, "(none)"},
                              {"CFG_LIRRA_HTTPD_EXT_CBK", 0, ""},
                              {"CFG_LIRRA_HTTPD_CONTENT_RES", 0, "(none)"},
                              {"CFG_LIRRA_TFTPD_TSKID", 0, "(none)"},
                              {"CFG_LIRRA_SNMP_COM_NANE", 0, "(none)"},
                          });
    // Without a model nothing is asked of the other plug-ins.
    EXPECT_TRUE(lirra.host.Recorded("ask").empty());
}

// Every entry a model's table answers with 0 (or an empty text) without
// the model: the answer a project without the application gets.
template <class M> size_t ExpectAnsweredZeroWithoutModel(CLirraStdDocument* document) {
    // Counts the entries checked, not those that passed, so the caller can tell whether the loop
    // tested anything at all.
    size_t count = 0;
    // Keys() is called on the type, so the table can be walked although the document has no model
    // of type M.
    for (const NetAppKey<M>& entry : M::Keys()) {
        // Compares against the whole mask instead of testing for non-zero, so an entry that
        // carries only some bits of a multi-bit mask is skipped.
        if ((entry.flags & kKeyAnsweredZero) != kKeyAnsweredZero)
            continue;
        ++count;
        // The entry's field is a variant of member pointers, and the alternative it holds tells
        // the value's type. A std::string member is asked as text and must give an empty text;
        // every other alternative is asked as an integer and must give "0".
        if (std::holds_alternative<std::string M::*>(entry.field))
            EXPECT_EQ(Text(document, entry.key), "") << entry.key;
        else
            EXPECT_EQ(Int(document, entry.key), "0") << entry.key;
    }
    return count;
}

// The fold adds up the counts of all listed models. An empty list does not compile, because a fold
// over + has no value for an empty pack.
template <class... M> void ExpectAnsweredZeroWithoutModels(CLirraStdDocument* document) {
    const size_t count = (ExpectAnsweredZeroWithoutModel<M>(document) + ...);
    // Guards against a pass that checks nothing: if the tables lost their flags, the loops would
    // skip every entry and report no failure. It is a lower bound, so new flagged entries need no
    // change here, but removing entries until fewer than 24 remain does.
    EXPECT_GE(count, 24u) << "entries answered as 0 without their model";
}

TEST(AppParams, EveryEntryAnsweredAsZeroWithoutItsModel) {
    CLirraPlugin lirra;
    lirra.New();
    // The list is kept by hand. A new model's flagged entries are covered only once its type is
    // added here.
    ExpectAnsweredZeroWithoutModels<
        CLirraBootpc, CLirraBSDwrp, CLirraDnsc, CLirraPing, CLirraDhcpCli, CLirraFfsys, CLirraFtpc,
        CLirraHttpc, CLirraMqttc, CLirraPop3c, CLirraRSTP, CLirraSmtpua, CLirraSntpc, CLirraTftpc,
        CLirraDhcpd, CLirraFtpd, CLirraHttpd, CLirraSnmp, CLirraSntpd, CLirraTelnetd, CLirraTftpd>(
        lirra.Document());
}

TEST(AppParams, ClientApplications) {
    CLirraPlugin lirra(AppsDescription());
    NewWithApps(lirra);
    CLirraStdDocument* document = lirra.Document();
    // Bound by reference, because the values must be set in the plug-in's own model. The reference
    // is used again after the tables, when the client is enabled.
    auto& dhcp = Model<CLirraDhcpCli>(lirra, "DHCPClient");
    dhcp.retryCount = 4;
    // Set while the client is still disabled, so the first table expects 0 for it and the check
    // after set_enable expects 1.
    dhcp.sampleOutput = true;
    dhcp.resultCallback = "dhcp_done";
    auto& bsd = Model<CLirraBSDwrp>(lirra, "BSDwrp");
    bsd.set_enable(true);
    bsd.tcpSockets = 6;
    // One buffer makes index 0 valid and index 1 the first past the list: the size is 512 at 0 and
    // "(none)" at 1.
    bsd.buffers = {{"BUF_A", 512}};
    auto& httpc = Model<CLirraHttpc>(lirra, "HTTPc");
    // The two flags are request and response, in that order: the table expects 1 for CHDR_REQUEST
    // and 0 for CHDR_RESPONSE at index 0.
    httpc.headers = {{"X-Name", "value", true, false}};
    httpc.useCustomHeaders = true;
    auto& ffsys = Model<CLirraFfsys>(lirra, "FFSYS");
    ffsys.includeFile = "my_fs.h";
    auto& pop3 = Model<CLirraPop3c>(lirra, "POP3c");
    // Like the DHCP sample output, this flag is held by a disabled client and is answered as 0
    // until set_enable(true) further down.
    pop3.popBeforeSmtp = true;
    auto& mqtt = Model<CLirraMqttc>(lirra, "MQTTc");
    mqtt.clientId = "board-1";
    mqtt.clientCount = 3;
    lirra.host.kernel.ints = {{"CFG_TSKID_MAX", {{0, 16}}}};

    // Mixes values set above with ones the model already holds after NewWithApps, such as the MQTT
    // message size of 256. A change to the fixture's description can therefore change rows that
    // nothing in this test sets.
    ExpectInts(document, {
                             {"CFG_LIRRA_DHCPCLI_RETRY_CNT", 0, "4"},
                             // The sample task's output is answered only while the client is enabled.
                             {"CFG_LIRRA_DHCPC_SAMPLE_OUT", 0, "0"},
                             {"CFG_LIRRA_BSDWRP_USE", 0, "1"},
                             {"CFG_LIRRA_BSDWRP_TCPS_NUM", 0, "6"},
                             {"CFG_LIRRA_BSDWRP_TSKS_NUM", 0, "16"},
                             {"CFG_LIRRA_BSDWRP_BUFS_NUM", 0, "1"},
                             {"CFG_LIRRA_BSDWRP_BUF_SIZE", 0, "512"},
                             {"CFG_LIRRA_BSDWRP_BUF_SIZE", 1, "(none)"},
                             {"CFG_LIRRA_HTTPC_CHDR", 0, "1"},
                             {"CFG_LIRRA_HTTPC_CHDR_REQUEST", 0, "1"},
                             {"CFG_LIRRA_HTTPC_CHDR_RESPONSE", 0, "0"},
                             {"CFG_LIRRA_HTTPC_CHDR_REQUEST", 1, "(none)"},
                             // Spelt without the C of POP3C; the model's own key is no query key.
                             {"CFG_LIRRA_POP3_AUTH_PBS", 0, "0"},
                             {"CFG_LIRRA_POP3C_AUTH_PBS", 0, "(none)"},
                             {"CFG_LIRRA_MQTTC_CLI_COUNT", 0, "3"},
                             {"CFG_LIRRA_MQTTC_MSG_SIZE", 0, "256"},
                         });
    // The DHCP result callback is answered although the client is disabled, so the enable gate
    // applies to single keys and not to the whole application. Most of the task and object names
    // are not set above; they come from the templates of the elements.
    ExpectTexts(document, {
                              {"CFG_LIRRA_DHCPC_ST_USRCBK", 0, "dhcp_done"},
                              {"CFG_LIRRA_DHCPC_SAMPLE_TASK", 0, "dhcpc_sample"},
                              {"CFG_LIRRA_DHCPC_SAMPLE_TSKID", 0, "ID_DHCPC_SMPL_TSK"},
                              {"CFG_LIRRA_DHCPC_SAMPLE_TSKID", 1, "(none)"},
                              {"CFG_LIRRA_DHCPC_SAMPLE_FLG", 0, "ID_DHCPC_SMPL_FLG"},
                              // The interfaces' DHCP socket, not one of the application's.
                              {"CFG_LIRRA_DHCPC_SOCID", 0, "ID_SOC_DHCP"},
                              {"CFG_LIRRA_BSDWRP_BUF_ID", 0, "BUF_A"},
                              {"CFG_LIRRA_HTTPC_CHDR_NAME", 0, "X-Name"},
                              {"CFG_LIRRA_HTTPC_CHDR_VALUE", 0, "value"},
                              {"CFG_LIRRA_HTTPC_CHDR_NAME", 1, "(none)"},
                              {"CFG_LIRRA_HTTPC_MPFID", 0, "ID_HTTPC_MPF"},
                              {"CFG_LIRRA_FFSYS_OTHER_INC", 0, "my_fs.h"},
                              {"CFG_LIRRA_FFSYS_DRV", 0, "C"},
                              {"CFG_LIRRA_TFTPC_SOCID", 0, "ID_SOC_TFTPC"},
                              {"CFG_LIRRA_POP3C_SOCID", 0, "ID_SOC_POP3C"},
                              {"CFG_LIRRA_SNTPC_SAMPLE_TASK", 0, "sntpc_sample"},
                              {"CFG_LIRRA_SNTPC_SOCID", 0, "ID_SOC_SNTPC"},
                              {"CFG_LIRRA_RSTP_TASK", 0, "rstp"},
                              {"CFG_LIRRA_RSTP_MBXID", 0, "ID_RSTP_MBX"},
                              {"CFG_LIRRA_RSTP_SEMID", 1, "(none)"},
                              {"CFG_LIRRA_MQTTC_CLI_ID", 0, "board-1"},
                              // One ID per client: the template's name and the client's number.
                              {"CFG_LIRRA_MQTTC_SND_TSKID", 2, "ID_MQTTC_SND_TSK2"},
                              {"CFG_LIRRA_MQTTC_SOCID", 0, "ID_MQTTC_SOC0"},
                              {"CFG_LIRRA_MQTTC_SND_MPFID", 1, "ID_MQTTC_SND_MPF1"},
                              {"CFG_LIRRA_MQTTC_SEMID", 1, "ID_MQTTC_LOC_SEM1"},
                              // The fixture's client has no application-receive task.
                              {"CFG_LIRRA_MQTTC_APPRCV_TSKID", 0, "(kept)"},
                          });

    // Only the enable flags change between the tables and the next two checks, so a move from 0 to
    // 1 can have no other cause.
    dhcp.set_enable(true);
    pop3.set_enable(true);
    EXPECT_EQ(Int(document, "CFG_LIRRA_DHCPC_SAMPLE_OUT"), "1");
    EXPECT_EQ(Int(document, "CFG_LIRRA_POP3_AUTH_PBS"), "1");
    // Without the kernel's answer the task count is -1.
    lirra.host.kernel.ints.clear();
    EXPECT_EQ(Int(document, "CFG_LIRRA_BSDWRP_TSKS_NUM"), "-1");
}

// The SSL flags of the FTP, HTTP, SMTP and POP3 clients count only where the
// SSL extension is installed; the MQTT client's is answered as held.
TEST(AppParams, SslFlagsOfTheClients) {
    // Each turn builds its own plug-in, so the turn with the extension starts from a new project
    // and not from the state of the turn without it.
    for (bool installed : {false, true}) {
        SCOPED_TRACE(installed);
        CLirraPlugin lirra(AppsDescription());
        // The file is written after construction, which provides the folder, and before
        // NewWithApps, so that it is in place when the project is set up.
        if (installed)
            testsupport::WriteFile(
                lirra.folder + "/ssl/LirraSsl.dexml",
                "<Settings><Configurations><Category name=\"SSL\"/></Configurations></Settings>");
        NewWithApps(lirra);
        // An ASSERT, because the expected values below are derived from this state. If it is
        // wrong, the flag checks would only report follow-on failures.
        ASSERT_EQ(lirra.Document()->IsSSLAvailable(), installed);
        // All five flags are true in both turns, so a difference between the answers can only come
        // from the extension.
        Model<CLirraFtpc>(lirra, "FTPc").ssl = true;
        Model<CLirraHttpc>(lirra, "HTTPc").ssl = true;
        Model<CLirraSmtpua>(lirra, "SMTPua").ssl = true;
        Model<CLirraPop3c>(lirra, "POP3c").ssl = true;
        Model<CLirraMqttc>(lirra, "MQTTc").ssl = true;
        const std::string gated = installed ? "1" : "0";
        for (const char* key :
             {"CFG_LIRRA_FTPC_SSL", "CFG_LIRRA_HTTPC_SSL", "CFG_LIRRA_SMTPUA_SSL", "CFG_LIRRA_POP3C_SSL"})
            EXPECT_EQ(Int(lirra.Document(), key), gated) << key;
        EXPECT_EQ(Int(lirra.Document(), "CFG_LIRRA_MQTTC_SSL"), "1");
    }
}

TEST(AppParams, DhcpServerIndicesPackServerOptionAndData) {
    CLirraPlugin lirra(AppsDescription());
    NewWithApps(lirra);
    auto& dhcpd = Model<CLirraDhcpd>(lirra, "DHCPd");
    // Four servers make 3 the last valid server and 4 the first past the list; both ends are
    // queried below.
    dhcpd.servers.resize(4);
    dhcpd.servers[0].reservedMacs = {"00-11-22-33-44-55", "12-34-56-78-9A-BC"};
    dhcpd.servers[3].leaseCount = 7;
    // The address is held as dotted text and answered as a hexadecimal number, one byte per part:
    // 192 is C0, 168 is A8, 1 is 01 and 10 is 0A, giving 0xC0A8010A.
    dhcpd.servers[3].ipaddr = "192.168.1.10";
    DhcpdOption option;
    option.code = 66;
    option.length = 9;
    // resize copies the prepared option into all three places, so code and length must be set
    // before this line. Option 1 therefore answers code 66 although it is never touched on its
    // own.
    dhcpd.servers[3].options.resize(3, option);
    // Only option 2 gets data and an endian value, so a query that unpacked the wrong option would
    // not find "first" or "second".
    dhcpd.servers[3].options[2].data = {"first", "second"};
    dhcpd.servers[3].options[2].endian = 1;
    CLirraStdDocument* document = lirra.Document();

    // For OPT_DATA the top byte is the data position, the next byte the option and the lower half
    // the server: 0x01020003 splits into 1, 2 and 3. With two texts, position 2 is already past
    // the end. Byte 0 of MAC 0 is a real "0x00" and must not be confused with "(none)", which MAC
    // 2 gives.
    ExpectTexts(document, {
                              // Server 3, option 2, data text 1.
                              {"CFG_LIRRA_DHCPD_OPT_DATA", 0x01020003, "second"},
                              {"CFG_LIRRA_DHCPD_OPT_DATA", 0x00020003, "first"},
                              // A data position at the option's count, an option or server past the list.
                              {"CFG_LIRRA_DHCPD_OPT_DATA", 0x02020003, "(none)"},
                              {"CFG_LIRRA_DHCPD_OPT_DATA", 0x00030003, "(none)"},
                              {"CFG_LIRRA_DHCPD_OPT_DATA", 0x00000004, "(none)"},
                              // Reserved MAC 1 of server 0, whole and byte 5.
                              {"CFG_LIRRA_DHCPD_RESERV_MAC", 0x00010000, "12-34-56-78-9A-BC"},
                              {"CFG_LIRRA_DHCPD_RESERV_MAC_5", 0x00010000, "0xBC"},
                              {"CFG_LIRRA_DHCPD_RESERV_MAC_0", 0x00000000, "0x00"},
                              {"CFG_LIRRA_DHCPD_RESERV_MAC_0", 0x00020000, "(none)"},
                              // Addresses as the numbers the C holds.
                              {"CFG_LIRRA_DHCPD_IPADDR", 3, "0xC0A8010A"},
                              {"CFG_LIRRA_DHCPD_SVR_TASK", 0, "dhcps_tsk"},
                              {"CFG_LIRRA_DHCPD_RCV_TSKID", 0, "ID_DHCPS_RCV_TSK"},
                              {"CFG_LIRRA_DHCPD_SVR_MBXID", 0, "ID_DHCPS_MBX"},
                              {"CFG_LIRRA_DHCPD_SOCID", 0, "ID_SOC_DHCPD"},
                          });
    // The last row shows the difference in packing: 0x01020003 means option 2 for OPT_DATA, but
    // OPTLEN reads the upper half 0x0102 as option 258, which is past the three options. The count
    // and lease keys take the plain server number.
    ExpectInts(document, {
                             {"CFG_LIRRA_DHCPD_COUNT", 0, "4"},
                             {"CFG_LIRRA_DHCPD_LEASE_NUM", 3, "7"},
                             {"CFG_LIRRA_DHCPD_LEASE_PERIOD", 3, "86400"},
                             {"CFG_LIRRA_DHCPD_RESERV_MAC_COUNT", 0, "2"},
                             {"CFG_LIRRA_DHCPD_OPT_COUNT", 3, "3"},
                             // The other option keys take the whole upper half as the option.
                             {"CFG_LIRRA_DHCPD_OPT_OPTVALUE", 0x00010003, "66"},
                             {"CFG_LIRRA_DHCPD_OPT_ENDIAN", 0x00020003, "1"},
                             {"CFG_LIRRA_DHCPD_OPT_OPTLEN", 0x01020003, "(none)"},
                         });
}

TEST(AppParams, HttpServerResourcesAndTheSwitchesOfADisabledServer) {
    CLirraPlugin lirra(AppsDescription());
    NewWithApps(lirra);
    auto& httpd = Model<CLirraHttpd>(lirra, "HTTPd");
    // Set before the server is enabled, so the first checks show that a held 50 is still answered
    // as 0.
    httpd.keepAliveMax = 50;
    httpd.useExtension = true;
    // The rows cover the kinds of resource: a relative file, a CGI entry, an absolute path, a path
    // with dot segments and a Windows drive path. The last number is the extension value, 3 in row
    // 0 so that it differs from the disabled answer 0.
    httpd.contents = {{"/index.html", "index.html", "text/html", 3},
                      {"/cgi/run", "run_cgi", "cgi", 0},
                      {"/abs", "/srv/www/a.html", "text/html", 0},
                      {"/up", "../pages/./b.html", "text/html", 0},
                      {"/win", "C:\\www\\c.html", "text/html", 0}};
    CLirraStdDocument* document = lirra.Document();

    // Disabled: the switches answer 0 whatever the model holds.
    EXPECT_EQ(Int(document, "CFG_LIRRA_HTTPD_KPA_MAX"), "0");
    EXPECT_EQ(Int(document, "CFG_LIRRA_HTTPD_CONTENT_EXT", 0), "0");
    // From here the same queries give the held values. The range check shows too: with five
    // contents, index 5 gives "(none)".
    httpd.set_enable(true);
    EXPECT_EQ(Int(document, "CFG_LIRRA_HTTPD_KPA_MAX"), "50");
    EXPECT_EQ(Int(document, "CFG_LIRRA_HTTPD_CONTENT_EXT", 0), "3");
    EXPECT_EQ(Int(document, "CFG_LIRRA_HTTPD_CONTENT_EXT", 5), "(none)");
    // Only the second row has the type "cgi", so the count is 1 out of five contents.
    EXPECT_EQ(Int(document, "CFG_LIRRA_HTTPD_CONTENT_CGI_COUNT"), "1");

    // Relative paths join the configuration folder while the project has no file.
    const std::string cfg = lirra.folder;
    // Needed for row 3: the folder joined with "../pages/./b.html" loses its last part to ".." and
    // the "." drops out. This relies on the folder having no trailing slash, since parent_path
    // would then only remove the slash.
    const std::string parent = fs::path(cfg).parent_path().string();
    // Row 1 is a CGI entry, so "run_cgi" comes back as it stands with no folder in front. The
    // drive path keeps its backslashes.
    ExpectTexts(document, {
                              {"CFG_LIRRA_HTTPD_CONTENT_RES", 0, cfg + "/index.html"},
                              {"CFG_LIRRA_HTTPD_CONTENT_RES", 1, "run_cgi"},
                              {"CFG_LIRRA_HTTPD_CONTENT_RES", 2, "/srv/www/a.html"},
                              {"CFG_LIRRA_HTTPD_CONTENT_RES", 3, parent + "/pages/b.html"},
                              {"CFG_LIRRA_HTTPD_CONTENT_RES", 4, "C:\\www\\c.html"},
                              {"CFG_LIRRA_HTTPD_CONTENT_RES", 5, "(none)"},
                              {"CFG_LIRRA_HTTPD_TSKID", 0, "ID_HTTPD_TSK"},
                              {"CFG_LIRRA_HTTPD_SOCID", 0, "ID_SOC_HTTPD"},
                          });
    // Then the folder of the project file.
    const std::string project = testsupport::TestWorkFolder("project") + "/sub/KuvoProject.tvc";
    document->SetProjectPath(project);
    // The model's row is unchanged since the table above, so the base folder must be chosen when
    // the query is answered and not stored with the content.
    EXPECT_EQ(Text(document, "CFG_LIRRA_HTTPD_CONTENT_RES", 0),
              fs::path(project).parent_path().string() + "/index.html");
}

TEST(AppParams, ResourcePathsResolve) {
    // Surplus ".." parts vanish at the root, so "/p" with "../../../x" gives "/x", but in a
    // relative folder they remain: "rel" cancels one of two and leaves "../x". Backslashes become
    // slashes in a relative resource, while drive and "\\server" paths count as absolute and are
    // returned unchanged. An empty resource gives the folder itself.
    const struct {
        const char* folder;
        const char* resource;
        const char* expected;
    } cases[] = {
        {"/p/q", "index.html", "/p/q/index.html"},
        {"/p/q/", "./a/../b.html", "/p/q/b.html"},
        {"/p", "../../../x", "/x"},
        {"/p", "a\\b.html", "/p/a/b.html"},
        {"rel", "../../x", "../x"},
        {"/p", "/abs/x", "/abs/x"},
        {"/p", "\\\\server\\share\\x", "\\\\server\\share\\x"},
        {"/p", "d:/x", "d:/x"},
        {"/p", "", "/p"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ResolveResourcePath(c.folder, c.resource), c.expected) << c.folder << " + " << c.resource;
}

TEST(AppParams, ServersTemplatesByNameAndByTheCore) {
    CLirraPlugin lirra(AppsDescription());
    NewWithApps(lirra);
    CLirraStdDocument* document = lirra.Document();
    // Keys differ in how they treat the index. TFTPD_TSKID answers its single element even at
    // index 5, while FTPD_SOCID picks by index and gives "(none)" at 2. SNTPD_TSKID has a second
    // element at index 1 only as long as no core is named.
    ExpectTexts(document, {
                              {"CFG_LIRRA_TFTPD_TSKID", 5, "ID_TFTPD_TSK"},
                              {"CFG_LIRRA_TFTPD_TASK", 0, "tftpd_tsk"},
                              {"CFG_LIRRA_FTPD_SOCID", 1, "ID_SOC_FTPD_DATA"},
                              {"CFG_LIRRA_FTPD_SOCID", 2, "(none)"},
                              {"CFG_LIRRA_TELNETD_MPFID", 0, "ID_TELNETD_MPF"},
                              // The CPU names no core: the SNTP server's own element.
                              {"CFG_LIRRA_SNTPD_TSKID", 1, "ID_SNTP_MC_TSK"},
                              {"CFG_LIRRA_SNTPD_ISR", 0, "sntpd_isr"},
                          });
    // Set after the first table on the same document, so the next answers show that the core is
    // looked up for each query and not remembered from the project's creation.
    lirra.host.cpu.texts = {{"CFG_CPU_CORE", {{0, "CortexA9"}}}};
    ExpectTexts(document, {
                              {"CFG_LIRRA_SNTPD_TSKID", 0, "ID_SNTPD_A9_TSK"},
                              {"CFG_LIRRA_SNTPD_TSKID", 1, "(none)"},
                              {"CFG_LIRRA_SNTPD_ISRID", 0, "ID_SNTPD_A9_ISR"},
                              {"CFG_LIRRA_SNTPD_SOCID", 0, "ID_SOC_SNTPD_A9"},
                          });
    // The core is asked as this plug-in, so that the query does not come back to it.
    EXPECT_FALSE(lirra.host.askedAsPlugin.empty());
    // Looks only at the latest recorded question, so the SNTP queries above must stay the last
    // ones that ask as this plug-in.
    EXPECT_EQ(lirra.host.askedAsPlugin.back(), "CFG_CPU_CORE");
}

TEST(AppParams, SnmpAgent) {
    CLirraPlugin lirra(AppsDescription());
    NewWithApps(lirra);
    auto& snmp = Model<CLirraSnmp>(lirra, "SNMP");
    snmp.bindIf = "ID_NETIF_DEV1";
    // The number is the access mode. The description's items give texts for 2 and 6 but none for
    // 9, so the third community tests the empty text for an unlisted mode.
    snmp.communities = {{"public", 2}, {"private", 6}, {"odd", 9}};
    snmp.managers = {{161, 0, "ID_NETIF_DEV1", "192.168.0.0"}};
    // The address is left empty on purpose: it is answered as 0x00000000, not as an empty text or
    // "(none)". The 162 is the port and the final 1 the version, as the integer table expects.
    snmp.traps = {{"public", 162, 0, "ID_NETIF_DEV1", "", 1}};
    snmp.maxTraps = 20;
    CLirraStdDocument* document = lirra.Document();
    // NET_DEV_NUM answers the interface's ID name as bindIf holds it, not a number. The location
    // text is not set in this test, so it depends on what the model holds after NewWithApps.
    ExpectTexts(document, {
                              // The names' keys are spelt NANE; the model's own key is no query key.
                              {"CFG_LIRRA_SNMP_COM_NANE", 1, "private"},
                              {"CFG_LIRRA_SNMP_COM_NAME", 1, "(none)"},
                              {"CFG_LIRRA_SNMP_TRAP_NANE", 0, "public"},
                              // The access mode's text from the description's items (data read as a number).
                              {"CFG_LIRRA_SNMP_COM_STS_STR", 0, "read-only"},
                              {"CFG_LIRRA_SNMP_COM_STS_STR", 1, "read-write"},
                              {"CFG_LIRRA_SNMP_COM_STS_STR", 2, ""},
                              // The fixture has no trap-version control.
                              {"CFG_LIRRA_SNMP_TRAP_VER_STR", 0, ""},
                              {"CFG_LIRRA_SNMP_NET_DEV_NUM", 0, "ID_NETIF_DEV1"},
                              {"CFG_LIRRA_SNMP_MNGR_IPADDR", 0, "0xC0A80000"},
                              {"CFG_LIRRA_SNMP_TRAP_IPADDR", 0, "0x00000000"},
                              {"CFG_LIRRA_SNMP_MIB_SYS_LOCATION", 0, "First floor"},
                              {"CFG_LIRRA_SNMP_TSKID", 1, "ID_SNMP_TSK_TRP"},
                              {"CFG_LIRRA_SNMP_SOCID", 0, "ID_SOC_SNMP"},
                          });
    // The raw numbers stay available where a text does not: TRAP_VER gives 1 although TRAP_VER_STR
    // is empty. MNGR_PORT is asked at 1, the first index past the single manager.
    ExpectInts(document, {
                             {"CFG_LIRRA_SNMP_COM_COUNT", 0, "3"},
                             {"CFG_LIRRA_SNMP_COM_STS", 1, "6"},
                             {"CFG_LIRRA_SNMP_TRAP_PORT", 0, "162"},
                             {"CFG_LIRRA_SNMP_TRAP_VER", 0, "1"},
                             {"CFG_LIRRA_SNMP_MNGR_PORT", 1, "(none)"},
                             {"CFG_LIRRA_SNMP_MAX_TRP_CNT", 0, "20"},
                             {"CFG_LIRRA_SNMP_MIB2_IF_ENA", 0, "1"},
                         });
}

TEST(AppParams, TelnetServerAndShell) {
    CLirraPlugin lirra(AppsDescription());
    NewWithApps(lirra);
    auto& telnet = Model<CLirraTelnetd>(lirra, "Telnetd");
    // One user makes index 1 the first past the list. Name and password are answered exactly as
    // held.
    telnet.users = {{"admin", "s3cret"}};
    CLirraStdDocument* document = lirra.Document();
    ExpectTexts(document, {
                              {"CFG_LIRRA_TELNETD_USER_NAME", 0, "admin"},
                              {"CFG_LIRRA_TELNETD_USER_PASS", 0, "s3cret"},
                              {"CFG_LIRRA_TELNETD_USER_NAME", 1, "(none)"},
                              {"CFG_LIRRA_SH_MSG_CMD_PRMPT", 0, "Shell> "},
                              {"CFG_LIRRA_TELNETD_TASK", 0, "telnetd_tsk"},
                              {"CFG_LIRRA_TELNETD_FLGID", 0, "ID_TELNETD_FLG"},
                          });
    // Only the user count follows from this test's own data. The session count and the login
    // switch are what the model holds after NewWithApps.
    ExpectInts(document, {
                             {"CFG_LIRRA_TELNETD_USER_COUNT", 0, "1"},
                             {"CFG_LIRRA_TELNETD_SESSION", 0, "1"},
                             {"CFG_LIRRA_SH_ENA_LOGIN", 0, "1"},
                         });
}
