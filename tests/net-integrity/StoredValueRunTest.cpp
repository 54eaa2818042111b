// The network sample (or the project of every application, for settings the
// sample leaves out) run headless with one stored value of the stack that is
// no value of its setting, or that the C cannot hold as it stands: every run
// ends with status 1, its line names the object, the key and the text as the
// project holds it, with what is wrong. No line shows another value for that
// key: nothing is judged from a default the reading put in the text's place.
// The run writes nothing: the output folder already holds an older file of
// every name a generation writes, and each stays as it was. One
// installation serves every case.

#include "OlderFiles.h"

#include <functional>

#include <unistd.h>

namespace {

enum class Fixture { kSample, kApps };

struct Case {
    const char* name;
    Fixture fixture;
    // The edits of the project's text: each first occurrence of from becomes to.
    std::vector<std::pair<std::string, std::string>> edits;
    // What the line names: the object, the key and its value as held, and the problem.
    std::string object;
    std::string key;
    std::string value;
    std::string problem;
    // Keys no line may name: settings judged only from the value at fault.
    std::vector<std::string> notNamed = {};
    // The files the project names, made in its folder.
    std::function<void(const std::string& folder)> prepare = nullptr;
};

// The stored value of key, from (an empty element when "") to value.
std::pair<std::string, std::string> Set(const std::string& key, const std::string& from,
                                        const std::string& value) {
    return {from.empty() ? "<" + key + "/>" : "<" + key + ">" + from + "<",
            "<" + key + ">" + value + (from.empty() ? "</" + key + ">" : "<")};
}

std::string Unreadable(const std::string& lowest, const std::string& highest) {
    return lowest + "～" + highest + " の整数ではありません。";
}

std::string Outside(const std::string& lowest, const std::string& highest) {
    return "範囲 " + lowest + "～" + highest + " の外です。";
}

const std::string kNoIdentifier = "C の識別子ではありません。";
const std::string kNoBoolean = "true か false ではありません。";

std::string Unreadable(const std::string& cause) {
    return "ファイルを読み込めません (" + cause + ")。";
}

const std::string kNotRegular = "not a regular file (a pipe, a socket or a device)";

const std::vector<Case>& Cases() {
    static const std::vector<Case> cases = {
        // Numbers beyond their type, of no number, outside the description's controls.
        {"AnMtuBelowZero",
         Fixture::kSample,
         {Set("CFG_LIRRA_IFMTU", "1500", "-1")},
         "NetIf ID_NETIF_DEV1",
         "CFG_LIRRA_IFMTU",
         "-1",
         Unreadable("576", "1500")},
        {"AnMtuBeyond32Bits",
         Fixture::kSample,
         {Set("CFG_LIRRA_IFMTU", "1500", "4294967296")},
         "NetIf ID_NETIF_DEV1",
         "CFG_LIRRA_IFMTU",
         "4294967296",
         Unreadable("576", "1500")},
        {"AnMtuOfNoNumber",
         Fixture::kSample,
         {Set("CFG_LIRRA_IFMTU", "1500", "abc")},
         "NetIf ID_NETIF_DEV1",
         "CFG_LIRRA_IFMTU",
         "abc",
         Unreadable("576", "1500")},
        {"ADhcpOptionBeyond31Bits",
         Fixture::kApps,
         {Set("CFG_LIRRA_DHCPD_OPT_OPTVALUE", "6", "2147483648")},
         "NetApplication DHCPd Server 1 DhcpdOptions 1",
         "CFG_LIRRA_DHCPD_OPT_OPTVALUE",
         "2147483648",
         "どの選択肢 (3, 6, 15, 42, 44, 66, 67) の数値でもありません。"},
        // Byte orders: -1 is "none", for addresses and texts; binary data needs one.
        {"ADhcpOptionByteOrderOfNoKind",
         Fixture::kApps,
         {Set("CFG_LIRRA_DHCPD_OPT_ENDIAN", "-1", "2")},
         "NetApplication DHCPd Server 1 DhcpdOptions 1",
         "CFG_LIRRA_DHCPD_OPT_ENDIAN",
         "2",
         "どの選択肢 (-1, 0, 1) でもありません。"},
        {"ABinaryDhcpOptionWithoutByteOrder",
         Fixture::kApps,
         {Set("CFG_LIRRA_DHCPD_OPT_FORMAT", "1", "0")},
         "NetApplication DHCPd Server 1",
         "CFG_LIRRA_DHCPD_OPT_ENDIAN",
         "-1",
         "[DHCPd] バイナリ形式のオプション 6 にバイトオーダーがありません。"},
        {"AnArgumentCountBeyond31Bits",
         Fixture::kSample,
         {Set("CFG_LIRRA_TELNETD_CMD_ARGNUM", "0", "2147483648")},
         "NetApplication Telnetd Command 1",
         "CFG_LIRRA_TELNETD_CMD_ARGNUM",
         "2147483648",
         Outside("0", "16")},
        {"ASessionCountOfNoNumber",
         Fixture::kSample,
         {Set("CFG_LIRRA_HTTPD_SESSION", "2", "abc")},
         "NetApplication HTTPd",
         "CFG_LIRRA_HTTPD_SESSION",
         "abc",
         Unreadable("1", "8")},
        // "TCP sockets the program creates".
        {"DynamicTcpSockets99999",
         Fixture::kSample,
         {Set("CFG_LIRRA_DYNAMIC_TCP_MAX", "0", "99999")},
         "SocketBasicInfo",
         "CFG_LIRRA_DYNAMIC_TCP_MAX",
         "99999",
         Outside("0", "32")},
        {"MqttClients8192",
         Fixture::kSample,
         {Set("CFG_LIRRA_MQTTC_CLI_COUNT", "1", "8192")},
         "NetApplication MQTTc",
         "CFG_LIRRA_MQTTC_CLI_COUNT",
         "8192",
         Outside("1", "4")},
        {"MqttClientsBelowZero",
         Fixture::kSample,
         {Set("CFG_LIRRA_MQTTC_CLI_COUNT", "1", "-1")},
         "NetApplication MQTTc",
         "CFG_LIRRA_MQTTC_CLI_COUNT",
         "-1",
         Unreadable("1", "4")},
        {"MqttClientsOfNoNumber",
         Fixture::kSample,
         {Set("CFG_LIRRA_MQTTC_CLI_COUNT", "1", "abc")},
         "NetApplication MQTTc",
         "CFG_LIRRA_MQTTC_CLI_COUNT",
         "abc",
         Unreadable("1", "4")},
        // Sockets: a port that would wrap to 80, none, hexadecimal; buffers; a timeout.
        {"APortThatWrapsTo80",
         Fixture::kSample,
         {Set("CFG_LIRRA_SOCPORT", "80", "4294967376")},
         "Socket ID_SOC1",
         "CFG_LIRRA_SOCPORT",
         "4294967376",
         Unreadable("0", "65535")},
        {"AnEmptyPort",
         Fixture::kSample,
         {Set("CFG_LIRRA_SOCPORT", "80", "")},
         "Socket ID_SOC1",
         "CFG_LIRRA_SOCPORT",
         "",
         Unreadable("0", "65535")},
        {"AHexadecimalPort",
         Fixture::kSample,
         {Set("CFG_LIRRA_SOCPORT", "80", "0x50")},
         "Socket ID_SOC1",
         "CFG_LIRRA_SOCPORT",
         "0x50",
         Unreadable("0", "65535")},
        {"ASendBufferOfNoNumber",
         Fixture::kSample,
         {Set("CFG_LIRRA_SOC_SNDBUF", "2048", "abc")},
         "Socket ID_SOC1",
         "CFG_LIRRA_SOC_SNDBUF",
         "abc",
         Unreadable("64", "65535")},
        {"ASendBufferOf63",
         Fixture::kSample,
         {Set("CFG_LIRRA_SOC_SNDBUF", "2048", "63")},
         "Socket ID_SOC1",
         "CFG_LIRRA_SOC_SNDBUF",
         "63",
         Outside("64", "65535")},
        {"ASendBufferOf65536",
         Fixture::kSample,
         {Set("CFG_LIRRA_SOC_SNDBUF", "2048", "65536")},
         "Socket ID_SOC1",
         "CFG_LIRRA_SOC_SNDBUF",
         "65536",
         Outside("64", "65535")},
        {"ASendTimeoutOfMinus2",
         Fixture::kSample,
         {Set("CFG_LIRRA_SOC_SNDTMO", "-1", "-2")},
         "Socket ID_SOC1",
         "CFG_LIRRA_SOC_SNDTMO",
         "-2",
         Outside("-1", "2147483647")},
        // SSL.
        {"ACryptoTimeoutOfNoNumber",
         Fixture::kSample,
         {Set("CFG_LIRRA_SSL_CRYP_TMO", "100", "abc")},
         "SSL",
         "CFG_LIRRA_SSL_CRYP_TMO",
         "abc",
         Unreadable("1", "10000")},
        {"SslSessionsBeyond64Bits",
         Fixture::kSample,
         {Set("CFG_LIRRA_SSL_MAX_SESSION", "3", "-9223372036854775809")},
         "SSL",
         "CFG_LIRRA_SSL_MAX_SESSION",
         "-9223372036854775809",
         Unreadable("1", "16")},
        {"ACipherFlagOfMaybe",
         Fixture::kSample,
         {{"name=\"RC4 MD5\">true<", "name=\"RC4 MD5\">maybe<"}},
         "SSL",
         "CFG_LIRRA_SSL_CIPHER_SPEC0",
         "maybe",
         kNoBoolean},
        // The stack on or off, unread: no kernel object is judged needed or left.
        {"TheStackOnWrittenAsYes",
         Fixture::kSample,
         {Set("CFG_LIRRA_USE", "true", "yes")},
         "General",
         "CFG_LIRRA_USE",
         "yes",
         kNoBoolean},
        // A community's access mode, of the choices 2 and 6; blanks kept as held.
        {"AnAccessModeOf3",
         Fixture::kSample,
         {Set("CFG_LIRRA_SNMP_COM_STS", "2", "3")},
         "NetApplication SNMP Community 1",
         "CFG_LIRRA_SNMP_COM_STS",
         "3",
         "どの選択肢 (2, 6) でもありません。"},
        {"AnAccessModeOf80WithABlank",
         Fixture::kSample,
         {Set("CFG_LIRRA_SNMP_COM_STS", "2", "80 ")},
         "NetApplication SNMP Community 1",
         "CFG_LIRRA_SNMP_COM_STS",
         "80 ",
         "どの選択肢 (2, 6) でもありません。"},
        // Functions the generated sources would call or declare.
        {"ADhcpdCallbackNoIdentifier",
         Fixture::kApps,
         {Set("CFG_LIRRA_DHCPD_ALT_CALLBACK", "", "1bad-name")},
         "NetApplication DHCPd Server 1",
         "CFG_LIRRA_DHCPD_ALT_CALLBACK",
         "1bad-name",
         kNoIdentifier},
        {"AShellCommandNoIdentifier",
         Fixture::kSample,
         {Set("CFG_LIRRA_TELNETD_CMD_FUNC", "shell_cmd_ip", "1bad-name")},
         "NetApplication Telnetd Command 1",
         "CFG_LIRRA_TELNETD_CMD_FUNC",
         "1bad-name",
         kNoIdentifier},
        {"AnSnmpCallbackNoIdentifier",
         Fixture::kSample,
         {Set("CFG_LIRRA_SNMP_CBK", "", "1bad-name")},
         "NetApplication SNMP",
         "CFG_LIRRA_SNMP_CBK",
         "1bad-name",
         kNoIdentifier},
        {"ABootFunctionNoIdentifier",
         Fixture::kApps,
         {Set("CFG_LIRRA_BOOTPC_FUNC", "", "1bad-name")},
         "NetApplication BOOTPc",
         "CFG_LIRRA_BOOTPC_FUNC",
         "1bad-name",
         kNoIdentifier},
        {"AnMqttCallbackNoIdentifier",
         Fixture::kSample,
         {Set("CFG_LIRRA_MQTTC_RX_CALLBACK", "mqtt_rcv_callback", "1bad-name")},
         "NetApplication MQTTc",
         "CFG_LIRRA_MQTTC_RX_CALLBACK",
         "1bad-name",
         kNoIdentifier},
        {"AnSntpSampleCallbackNoIdentifier",
         Fixture::kSample,
         {Set("CFG_LIRRA_SNTPC_ST_USRCBK", "sntpc_sample_result", "1bad-name")},
         "NetApplication SNTPc",
         "CFG_LIRRA_SNTPC_ST_USRCBK",
         "1bad-name",
         "[SNTPc] サンプルタスクの設定が正しくありません。"},
        // Lines of checks across settings name the setting they rest on.
        {"AnHttpSessionTheKernelHasNoTaskFor",
         Fixture::kSample,
         {Set("CFG_LIRRA_HTTPD_SESSION", "2", "3")},
         "NetApplication HTTPd",
         "CFG_LIRRA_HTTPD_SESSION",
         "3",
         "タスク ID_HTTPD_TSK3 が必要ですが、カーネルにありません。"},
        {"APppLinkOnAnUnknownUart",
         Fixture::kSample,
         {Set("CFG_LIRRA_PPP_MODEM_DEVID", "DID_UART2", "DID_UART9")},
         "NetIf ID_NETIF_DEV2",
         "CFG_LIRRA_PPP_MODEM_DEVID",
         "DID_UART9",
         "PPP0 に割り当てたUARTデバイスIDが無効です。( UARTデバイスID: DID_UART9 )"},
        // Names the C already gives a meaning to: the kernel's IDs, the
        // macros of lirra_cfg.h, the interfaces' and sockets' IDs.
        {"ACertificateNameTheKernelDefines",
         Fixture::kSample,
         {Set("CFG_LIRRA_SSL_VARIABLE_NAME", "sample_root_ca", "ID_LIRRA_SEM")},
         "SSL RootCertificateInfo 1",
         "CFG_LIRRA_SSL_VARIABLE_NAME",
         "ID_LIRRA_SEM",
         "カーネルのセマフォ ID_LIRRA_SEM (CFG_SEMID) と同じ名前です。"},
        {"ACertificateNameOfLirraCfgH",
         Fixture::kSample,
         {Set("CFG_LIRRA_SSL_VARIABLE_NAME", "sample_root_ca", "LIRRA_NETIF_CNT")},
         "SSL RootCertificateInfo 1",
         "CFG_LIRRA_SSL_VARIABLE_NAME",
         "LIRRA_NETIF_CNT",
         "lirra_cfg.h の LIRRA_NETIF_CNT と同じ名前です。"},
        {"ACertificateNameOfItsOwnFile",
         Fixture::kSample,
         {Set("CFG_LIRRA_SSL_VARIABLE_NAME", "sample_root_ca", "lirra_ssl_cfg")},
         "SSL RootCertificateInfo 1",
         "CFG_LIRRA_SSL_VARIABLE_NAME",
         "lirra_ssl_cfg",
         "lirra_ssl_types.h が定義する名前です。"},
        {"AShellFunctionNamedAsAnInterface",
         Fixture::kSample,
         {Set("CFG_LIRRA_TELNETD_CMD_FUNC", "shell_cmd_ip", "ID_NETIF_DEV1")},
         "NetApplication Telnetd Command 1",
         "CFG_LIRRA_TELNETD_CMD_FUNC",
         "ID_NETIF_DEV1",
         "NetIf ID_NETIF_DEV1 と同じ名前です。"},
        // The HTTP server's page: a file the generator reads.
        {"AContentFileMissing",
         Fixture::kSample,
         {Set("CFG_LIRRA_HTTPD_CONTENT_RES", "index.html", "nope.html")},
         "NetApplication HTTPd Content 1",
         "CFG_LIRRA_HTTPD_CONTENT_RES",
         "nope.html",
         Unreadable("no such file")},
        {"AContentFileNotNamed",
         Fixture::kSample,
         {Set("CFG_LIRRA_HTTPD_CONTENT_RES", "index.html", "")},
         "NetApplication HTTPd Content 1",
         "CFG_LIRRA_HTTPD_CONTENT_RES",
         "",
         "ファイルが指定されていません。"},
        {"AContentFileThatIsAFolder",
         Fixture::kSample,
         {Set("CFG_LIRRA_HTTPD_CONTENT_RES", "index.html", "certs")},
         "NetApplication HTTPd Content 1",
         "CFG_LIRRA_HTTPD_CONTENT_RES",
         "certs",
         Unreadable("a folder, not a file")},
        {"AContentFileThatIsAPipe",
         Fixture::kSample,
         {Set("CFG_LIRRA_HTTPD_CONTENT_RES", "index.html", "page.fifo")},
         "NetApplication HTTPd Content 1",
         "CFG_LIRRA_HTTPD_CONTENT_RES",
         "page.fifo",
         Unreadable(kNotRegular),
         {},
         [](const std::string& folder) {
             ASSERT_EQ(Platform::RunShellCommand(folder, "mkfifo page.fifo", 0), 0);
         }},
        {"AContentFileThatIsADevice",
         Fixture::kSample,
         {Set("CFG_LIRRA_HTTPD_CONTENT_RES", "index.html", "/dev/zero")},
         "NetApplication HTTPd Content 1",
         "CFG_LIRRA_HTTPD_CONTENT_RES",
         "/dev/zero",
         Unreadable(kNotRegular)},
        {"AContentFileOver16MiB",
         Fixture::kSample,
         {Set("CFG_LIRRA_HTTPD_CONTENT_RES", "index.html", "big.html")},
         "NetApplication HTTPd Content 1",
         "CFG_LIRRA_HTTPD_CONTENT_RES",
         "big.html",
         Unreadable("larger than 16777216 bytes, more than a target holds"),
         {},
         [](const std::string& folder) {
             WriteFile(folder + "/big.html", "");
             fs::resize_file(folder + "/big.html", (std::uintmax_t(16) << 20) + 1);
         }},
        // The DHCP server's socket and objects, named by its own settings.
        {"AnEmptyDhcpServerSocket",
         Fixture::kApps,
         {Set("CFG_LIRRA_DHCPD_SOCK_ID", "ID_SOC_DHCPD1", "")},
         "NetApplication DHCPd Server 1",
         "CFG_LIRRA_DHCPD_SOCK_ID",
         "",
         kNoIdentifier},
        {"ADhcpServerSocketTheListLacks",
         Fixture::kApps,
         {Set("CFG_LIRRA_DHCPD_SOCK_ID", "ID_SOC_DHCPD1", "ID_NOPE")},
         "NetApplication DHCPd Server 1",
         "CFG_LIRRA_DHCPD_SOCK_ID",
         "ID_NOPE",
         "ソケット ID_NOPE が必要ですが、ソケットの一覧にありません。"},
        {"ADhcpServerTaskTheKernelLacks",
         Fixture::kApps,
         {Set("CFG_LIRRA_DHCPD_TASK_ID", "ID_DHCPS_TSK1", "ID_X")},
         "NetApplication DHCPd Server 1",
         "CFG_LIRRA_DHCPD_TASK_ID",
         "ID_X",
         "タスク ID_X が必要ですが、カーネルにありません。",
         {"CFG_LIRRA_DHCPD_USE"}},
        // A DHCP server option's length and data follow its format.
        {"ADhcpOptionLengthBeyond31Bits",
         Fixture::kApps,
         {Set("CFG_LIRRA_DHCPD_OPT_OPTLEN", "4", "2147483648")},
         "NetApplication DHCPd Server 1 DhcpdOptions 1",
         "CFG_LIRRA_DHCPD_OPT_OPTLEN",
         "2147483648",
         "データの長さ 4 バイトと違います。"},
        {"ADhcpOptionLengthOf200ForOneAddress",
         Fixture::kApps,
         {Set("CFG_LIRRA_DHCPD_OPT_OPTLEN", "4", "200")},
         "NetApplication DHCPd Server 1 DhcpdOptions 1",
         "CFG_LIRRA_DHCPD_OPT_OPTLEN",
         "200",
         "データの長さ 4 バイトと違います。"},
        {"ADhcpAddressOptionOf999",
         Fixture::kApps,
         {Set("CFG_LIRRA_DHCPD_OPT_DATA", "192.168.1.1", "999.1.1.1")},
         "NetApplication DHCPd Server 1 DhcpdOptions 1",
         "CFG_LIRRA_DHCPD_OPT_DATA",
         "999.1.1.1",
         "IPv4アドレスではありません。"},
        {"ADhcpAddressOptionOfNoAddress",
         Fixture::kApps,
         {Set("CFG_LIRRA_DHCPD_OPT_DATA", "192.168.1.1", "not-an-address")},
         "NetApplication DHCPd Server 1 DhcpdOptions 1",
         "CFG_LIRRA_DHCPD_OPT_DATA",
         "not-an-address",
         ".0123456789 以外の文字があります。"},
        // The standard traps' mask: their bits only.
        {"ATrapMaskBeyond31Bits",
         Fixture::kSample,
         {Set("CFG_LIRRA_SNMP_GEN_TRP_ENA", "27", "2147483648")},
         "NetApplication SNMP",
         "CFG_LIRRA_SNMP_GEN_TRP_ENA",
         "2147483648",
         "ビット 0x01 | 0x02 | 0x04 | 0x08 | 0x10 | 0x20 以外のビットがあります。"},
        // An SNTP server bound to no interface, as a socket would be.
        {"AnSntpServerOnNoInterface",
         Fixture::kApps,
         {Set("CFG_LIRRA_SNTPD_BINDIF", "ID_NETIF_DEV1", "ID_NETIF_DEV9")},
         "NetApplication SNTPd Server 1",
         "CFG_LIRRA_SNTPD_BINDIF",
         "ID_NETIF_DEV9",
         "どのインタフェース (ID_NETIF_DEV1, ID_NETIF_DEV2) でもありません。"},
        {"AnSntpServerOnAnEmptyInterface",
         Fixture::kApps,
         {Set("CFG_LIRRA_SNTPD_BINDIF", "ID_NETIF_DEV1", "")},
         "NetApplication SNTPd Server 1",
         "CFG_LIRRA_SNTPD_BINDIF",
         "",
         "どのインタフェース (ID_NETIF_DEV1, ID_NETIF_DEV2) でもありません。"},
        // A DHCP server on no interface: its receive task, told the
        // interface's position, is not judged from it.
        {"ADhcpServerOnNoInterface",
         Fixture::kApps,
         {Set("CFG_LIRRA_DHCPD_BINDIF", "ID_NETIF_DEV1", "ID_NETIF_DEV9")},
         "NetApplication DHCPd Server 1",
         "CFG_LIRRA_DHCPD_BINDIF",
         "ID_NETIF_DEV9",
         "[DHCPd]登録されたネットワークインタフェースが存在しない。(ID_NETIF_DEV9)",
         {"CFG_LIRRA_DHCPD_RCVTASK_ID"}},
        // A flag that is none of its choices says so alone: no address is judged from it.
        {"APppAddressFlagOf2",
         Fixture::kSample,
         {Set("CFG_LIRRA_PPP_AUTO_IP", "0", "2")},
         "NetIf ID_NETIF_DEV2",
         "CFG_LIRRA_PPP_AUTO_IP",
         "2",
         "どの選択肢 (0, 1) でもありません。",
         {"CFG_LIRRA_PPP_IP_LOCAL", "CFG_LIRRA_PPP_IP_REMOTE"}},
    };
    return cases;
}

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

class StoredValueRun : public ::testing::TestWithParam<Case> {
protected:
    static void SetUpTestSuite() { bin = SharedProgramFolder(Root()); }

    static std::string Root() { return std::string(KUVO_TEST_WORK_DIR) + "/StoredValueRun"; }

    static std::string bin;
};

std::string StoredValueRun::bin;

TEST_P(StoredValueRun, StatusOneAndTheValueAsHeld) {
    ASSERT_TRUE(fs::exists(bin + "/Configurator"));
    const Case& c = GetParam();
    const std::string work = Root() + "/" + c.name;
    const std::string out = work + "/out";
    fs::remove_all(work);
    fs::create_directories(out);
    const std::string sample = std::string(KUVO_SOURCE_DIR) + "/samples/RZA2M-Net";
    std::string text;
    if (c.fixture == Fixture::kSample) {
        fs::create_directories(work + "/certs");
        fs::copy_file(sample + "/index.html", work + "/index.html");
        fs::copy_file(sample + "/certs/root-ca.pem", work + "/certs/root-ca.pem");
        text = ReadFile(sample + "/KuvoProject.tvc");
    } else {
        // Its certificate is named from its own folder in the source tree.
        text = ReadFile(std::string(KUVO_SOURCE_DIR) + "/tests/generation/data/apps/KuvoProject.tvc");
        ReplaceAll(text, "../../../../samples/RZA2M-Net/certs/root-ca.pem", sample + "/certs/root-ca.pem");
    }
    for (const auto& edit : c.edits) {
        const size_t at = text.find(edit.first);
        ASSERT_NE(at, std::string::npos) << edit.first;
        text.replace(at, edit.first.size(), edit.second);
    }
    WriteFile(work + "/KuvoProject.tvc", text);
    if (c.prepare)
        c.prepare(work);
    const COlderFiles older(bin, out);

    // A run that does not end is killed (status 124), never waited for.
    const int status = Platform::RunShellCommand(bin,
                                                 "LC_ALL=C timeout 120 ./Configurator -f '" + work +
                                                     "/KuvoProject.tvc' -o '" + out + "' > '" + work +
                                                     "/stdout.txt' 2> '" + work + "/stderr.txt'",
                                                 0);
    // Validation's findings are failure lines: standard error.
    const std::string console = ReadFile(work + "/stderr.txt");
    EXPECT_EQ(status, 1) << ReadFile(work + "/stdout.txt") << console;
    const std::string line =
        "[Middle-Lirra] " + c.object + ": " + c.key + " = \"" + c.value + "\": " + c.problem;
    EXPECT_NE(console.find(line), std::string::npos) << line << "\n---\n" << console;
    // Every line naming the key shows the text the project holds.
    const std::string named = c.key + " = \"";
    for (size_t at = console.find(named); at != std::string::npos; at = console.find(named, at + 1))
        EXPECT_EQ(console.compare(at + named.size(), c.value.size() + 1, c.value + "\""), 0)
            << console.substr(console.rfind('\n', at) + 1, console.find('\n', at) - console.rfind('\n', at));
    for (const std::string& name : c.notNamed)
        EXPECT_EQ(console.find(" " + name + " = \""), std::string::npos) << name << "\n" << console;
    older.ExpectUntouched();
}

INSTANTIATE_TEST_SUITE_P(Table, StoredValueRun, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
