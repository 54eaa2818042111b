// What the application models do beyond their node tables: their checks,
// the records of their lists, the file lists generation takes, the shell's
// built-in commands, the SNMP agent's traps and communities, and the texts
// that keep their encoding or their blanks.

#include "LirraTestSupport.h"

#include "LirraClientApps.h"
#include "LirraNetAppChecks.h"
#include "LirraSSL.h"
#include "LirraServerApps.h"

#include "Encoding/Babel.h"

#include <gtest/gtest.h>

#include <memory>

using lirratest::Node;
using lirratest::ptree;

namespace {

// The literals in this file are UTF-8, while the models hold and report their texts in code page
// 932. Expected texts pass through here first, so that the tests can compare them byte for byte.
std::string Cp932(const std::string& utf8) {
    return babel::utf8_to_sjis_cp932(utf8);
}

// A description offering the named applications, all installed, and the
// list built from it with the real models.
struct Apps {
    // Filled and then handed to Build in the constructor. It is declared before the list, so it is
    // constructed first and destroyed after it.
    std::unique_ptr<DEXML::CZoltDexmlNetAppList> description =
        std::make_unique<DEXML::CZoltDexmlNetAppList>();
    // It receives the addresses of the interfaces and ssl members below, so a test may change
    // those two after construction and the next Validate works with the new state.
    CLirraNetAppList list;
    std::vector<Lirra::Standard::CZoltNetIf> interfaces;
    CLirraSSL ssl;
    // Read through the lambda given to the list, at the time the list asks. A test can therefore
    // set it at any point before Validate.
    bool sslInstalled = false;

    // The order is fixed: the description must be read before Build can make the list from it.
    // Afterwards the list holds addresses of members and a lambda that captures this, so an Apps
    // has to stay where it was constructed and must not be moved or returned by value.
    explicit Apps(const std::vector<std::string>& names, const std::string& extra = "") {
        description->Read(lirratest::Element("<Category name=\"NetApplication\">" +
                                             lirratest::InstalledApps(names, extra) + "</Category>"),
                          nullptr);
        list.Build(*description);
        list.SetInterfaces(&interfaces);
        list.SetSsl(&ssl);
        // The lambda captures this and not the flag's value. A captured copy would stay false, and
        // the cases with SSL installed would then lose their expected lines.
        list.SetSslInstalled([this] { return sslInstalled; });
    }
    // Only the id is set, since that is what a server's bind key names. The vector may move its
    // elements while it grows; this does no harm to the list, which was given the address of the
    // vector and not of an element.
    void AddInterface(const std::string& id) {
        interfaces.emplace_back();
        interfaces.back().set_id(id);
    }
    // The result of Find and of the cast is dereferenced unchecked. The name must therefore be one
    // given to the constructor, and M must be the model class of that application, as in
    // Get<CLirraFtpd>("FTPd").
    template <class M> M& Get(const std::string& name) { return *dynamic_cast<M*>(list.Find(name)); }
    // A fresh vector for each call keeps the lines of one stack version from mixing with those of
    // the next, as one test validates the same list three times.
    std::vector<std::string> Validate(unsigned version) {
        std::vector<std::string> errors;
        list.Validate(version, errors);
        return errors;
    }
};

// Whether the SSL extension is installed, and whether the project has it on.
enum class Ssl { NotInstalled, InstalledOff, On, OnNotInstalled };

// One check: the applications offered, their project node, the interfaces
// and SSL, and the lines (UTF-8) stack version 300 gives.
struct CheckCase {
    const char* what;
    // What the description offers, which is separate from what the project enables. The FTP client
    // gets the same file system line whether FFSYS is not offered at all or is offered and
    // disabled in the node.
    std::vector<std::string> apps;
    std::string node; // children of NetApplication
    // Ids that exist in the project. A server bound to an id outside this list gives a line, so
    // cases with valid servers must name their interface here.
    std::vector<std::string> interfaces;
    // The line about SSL is expected when an application asks for SSL while the extension is
    // installed and off. With the extension not installed, the FTP client with the same key gives
    // no line.
    Ssl ssl;
    // Compared as a whole vector, so the order and the number of lines count as well as their
    // texts. An empty vector states that the node passes its checks.
    std::vector<std::string> lines;
};

// The keys are inserted as ready XML, so they can be plain keys made by K, whole records such as
// those of DhcpServer, or several of either joined together.
std::string On(const std::string& app, const std::string& keys = "") {
    return "<" + app + " enable=\"true\">" + keys + "</" + app + ">";
}
// The value goes in unescaped. Quotes are fine in element content, but a value with an ampersand
// or an opening angle bracket would break the document.
std::string K(const std::string& key, const std::string& value) {
    return "<" + key + ">" + value + "</" + key + ">";
}
// Enabled and with the selection at 2. This satisfies the applications that need a file system;
// the same node in the file list test takes no files, while FFSYS enabled without this key does.
const std::string kFileSystem = On("FFSYS", K("CFG_LIRRA_FFSYS_SEL", "2"));
const std::string kFileSystemOff = "<FFSYS enable=\"false\"/>";

// A reserved address is a repeated key directly under Server, not a record of its own. Three
// addresses therefore give three sibling CFG_LIRRA_DHCPD_RESERV_MAC elements after the bind key.
std::string DhcpServer(const std::string& bindIf, const std::vector<std::string>& macs = {}) {
    std::string xml = "<Server>" + K("CFG_LIRRA_DHCPD_BINDIF", bindIf);
    for (const std::string& mac : macs)
        xml += K("CFG_LIRRA_DHCPD_RESERV_MAC", mac);
    return xml + "</Server>";
}
std::string TftpServer(const std::string& bindIf) {
    return "<Server>" + K("CFG_LIRRA_TFTPD_BINDIF", bindIf) + "</Server>";
}

// The DHCP client's extension with its sample task and the callback given.
std::string DhcpSample(const std::string& callbackKey) {
    // Unlike the nodes made by On, this one has no enable attribute. The cases still expect its
    // sample task to be checked, and its files to be taken at stack version 300.
    return "<DHCPClient>" + K("CFG_LIRRA_DHCPCLI_EXT_USE", "true") + K("CFG_LIRRA_DHCPC_SAMPLE_OUT", "true") +
           callbackKey + "</DHCPClient>";
}
// The SNTP client with its sample task, asking the server given.
std::string SntpSample(const std::string& server, const std::string& callback = "sntp_done") {
    // An empty callback leaves the key out instead of writing it empty. The expected line then
    // still shows CFG_LIRRA_SNTPC_ST_USRCBK = "", because a missing key loads as an empty text.
    return On("SNTPc", K("CFG_LIRRA_SNTPC_SAMPLE_OUT", "true") + K("CFG_LIRRA_SNTPC_ST_SVRIPA", server) +
                           (callback.empty() ? "" : K("CFG_LIRRA_SNTPC_ST_USRCBK", callback)));
}

// Starts with the closing bracket, because the cases put the application's name in front: "[FTPc"
// and this text make "[FTPc]…". As it is a character array, one side of that addition has to be a
// std::string.
const char kSslLine[] = "]SSL対応プロトコルを使用する場合、SSLを有効にしてください。";

// A line of the stack's section (UTF-8): "[Middle-Lirra] <object>: <key> = "<value>", …: <problem>".
std::string Line(const std::string& object, const std::vector<std::pair<std::string, std::string>>& keys,
                 const std::string& problem) {
    // With the keys A = 1 and B = 2 the result is [Middle-Lirra] object: A = "1", B = "2":
    // problem. Without keys it is [Middle-Lirra] object: problem.
    std::string line = "[Middle-Lirra] " + object + ":";
    // The first key follows the object's colon after a blank, the later ones follow a comma.
    for (size_t i = 0; i < keys.size(); ++i)
        line += (i ? ", " : " ") + keys[i].first + " = \"" + keys[i].second + "\"";
    // The colon before the problem closes the list of keys. Without keys the object's own colon
    // already stands there, so a blank is enough and no second colon appears.
    return line + (keys.empty() ? " " : ": ") + problem;
}
// One text serves two faults for SNTP, a bad server address and a missing callback. There the key
// in front of the text tells which of them was found.
const std::string kDhcpSample = "[DHCPc] サンプルタスクの設定が正しくありません。";
const std::string kSntpSample = "[SNTPc] サンプルタスクの設定が正しくありません。";
// The cases append the offending address in parentheses, so the address appears twice in a line:
// as the key's value and at the end of the text.
const std::string kMacFormat = "[DHCPd] MACアドレスが\"XX-XX-XX-XX-XX-XX\"形式になっていません。";
// Like the SSL text it begins with the closing bracket and is completed by "[FTPd" or "[Telnetd".
const std::string kAuth = "] ユーザ認証コールバックの関数名が不正です。";

// Limits are tested from both sides: a MIME boundary of 70 bytes passes and one of 71 fails, a
// sysDescr of 64 passes and one of 65 fails. The 64 in that line is the default data size, as the
// node does not set it; with 200 set, a text of 201 fails. The long SNTP server name has 3 × 60
// letters, 3 dots and 73 letters, which makes 256 bytes.
const std::vector<CheckCase>& CheckCases() {
    // Some checks hang on a switch. The FTP server's callback "1 bad" passes while its use is off.
    // The Telnet server's login prompt is on by default and needs users, but no such line comes
    // once an authentication callback is used. Servers are counted from 1 in the object's name,
    // and for SNMP the lines on empty texts come before those on lengths.
    static const std::vector<CheckCase> cases = {
        {"DHCP client: sample task without callback",
         {"DHCPClient"},
         DhcpSample(""),
         {},
         Ssl::NotInstalled,
         {Line("NetApplication DHCPClient", {{"CFG_LIRRA_DHCPC_ST_USRCBK", ""}}, kDhcpSample)}},
        {"DHCP client: callback beginning with a digit",
         {"DHCPClient"},
         DhcpSample(K("CFG_LIRRA_DHCPC_ST_USRCBK", "9result")),
         {},
         Ssl::NotInstalled,
         {Line("NetApplication DHCPClient", {{"CFG_LIRRA_DHCPC_ST_USRCBK", "9result"}}, kDhcpSample)}},
        {"DHCP client: callback with a blank",
         {"DHCPClient"},
         DhcpSample(K("CFG_LIRRA_DHCPC_ST_USRCBK", "dhcp result")),
         {},
         Ssl::NotInstalled,
         {Line("NetApplication DHCPClient", {{"CFG_LIRRA_DHCPC_ST_USRCBK", "dhcp result"}}, kDhcpSample)}},
        {"DHCP client: a C identifier",
         {"DHCPClient"},
         DhcpSample(K("CFG_LIRRA_DHCPC_ST_USRCBK", "_dhcp_result2")),
         {},
         Ssl::NotInstalled,
         {}},
        {"DHCP client: no sample task, no check",
         {"DHCPClient"},
         "<DHCPClient>" + K("CFG_LIRRA_DHCPCLI_EXT_USE", "true") + "</DHCPClient>",
         {},
         Ssl::NotInstalled,
         {}},
        {"DHCP server: none",
         {"DHCPd"},
         On("DHCPd"),
         {},
         Ssl::NotInstalled,
         {Line("NetApplication DHCPd", {}, "[DHCPd] 1つ以上のサーバーが必要です。")}},
        {"DHCP server: reserved MAC addresses",
         {"DHCPd"},
         On("DHCPd", DhcpServer("ID_NETIF_ETH0", {"0a-1B-2c-3D-4e-5F", "00:11:22:33:44:55", "001122334455",
                                                  "00-11-22-33-44-55-"})),
         {"ID_NETIF_ETH0"},
         Ssl::NotInstalled,
         {Line("NetApplication DHCPd Server 1", {{"CFG_LIRRA_DHCPD_RESERV_MAC", "00:11:22:33:44:55"}},
               kMacFormat + "(00:11:22:33:44:55)"),
          Line("NetApplication DHCPd Server 1", {{"CFG_LIRRA_DHCPD_RESERV_MAC", "001122334455"}},
               kMacFormat + "(001122334455)"),
          Line("NetApplication DHCPd Server 1", {{"CFG_LIRRA_DHCPD_RESERV_MAC", "00-11-22-33-44-55-"}},
               kMacFormat + "(00-11-22-33-44-55-)")}},
        {"DHCP server: an interface that is gone",
         {"DHCPd"},
         On("DHCPd", DhcpServer("ID_NETIF_ETH0") + DhcpServer("ID_NETIF_OLD")),
         {"ID_NETIF_ETH0"},
         Ssl::NotInstalled,
         {Line("NetApplication DHCPd Server 2", {{"CFG_LIRRA_DHCPD_BINDIF", "ID_NETIF_OLD"}},
               "[DHCPd]登録されたネットワークインタフェースが存在しない。(ID_NETIF_OLD)")}},
        {"FTP client: no file system",
         {"FTPc"},
         On("FTPc"),
         {},
         Ssl::NotInstalled,
         {Line("NetApplication FTPc", {},
               "[FTPc] FTPクライアントを使用するにはファイルシステムを有効にしてください。")}},
        {"FTP client: file system off",
         {"FTPc", "FFSYS"},
         On("FTPc") + kFileSystemOff,
         {},
         Ssl::NotInstalled,
         {Line("NetApplication FTPc", {},
               "[FTPc] FTPクライアントを使用するにはファイルシステムを有効にしてください。")}},
        {"FTP client: SSL installed and off",
         {"FTPc", "FFSYS"},
         On("FTPc", K("CFG_LIRRA_FTPC_SSL", "true")) + kFileSystem,
         {},
         Ssl::InstalledOff,
         {Line("NetApplication FTPc", {{"CFG_LIRRA_FTPC_SSL", "true"}}, std::string("[FTPc") + kSslLine)}},
        {"FTP client: SSL not installed",
         {"FTPc", "FFSYS"},
         On("FTPc", K("CFG_LIRRA_FTPC_SSL", "true")) + kFileSystem,
         {},
         Ssl::NotInstalled,
         {}},
        {"FTP client: SSL on",
         {"FTPc", "FFSYS"},
         On("FTPc", K("CFG_LIRRA_FTPC_SSL", "true")) + kFileSystem,
         {},
         Ssl::On,
         {}},
        {"FTP server: callback switched on without a name",
         {"FTPd"},
         On("FTPd", K("CFG_LIRRA_FTPD_USE_AUTHCBK", "true")),
         {},
         Ssl::NotInstalled,
         {Line("NetApplication FTPd", {},
               "[FTPd] FTPサーバーを使用するにはファイルシステムを有効にしてください。"),
          Line("NetApplication FTPd", {{"CFG_LIRRA_FTPD_AUTHCBK", ""}}, "[FTPd" + kAuth)}},
        {"FTP server: callback switched off",
         {"FTPd", "FFSYS"},
         On("FTPd", K("CFG_LIRRA_FTPD_AUTHCBK", "1 bad")) + kFileSystem,
         {},
         Ssl::NotInstalled,
         {}},
        {"HTTP client: SSL installed and off",
         {"HTTPc"},
         On("HTTPc", K("CFG_LIRRA_HTTPC_SSL", "true")),
         {},
         Ssl::InstalledOff,
         {Line("NetApplication HTTPc", {{"CFG_LIRRA_HTTPC_SSL", "true"}}, std::string("[HTTPc") + kSslLine)}},
        {"POP3 client: file system off, SSL installed and off",
         {"POP3c", "FFSYS"},
         On("POP3c", K("CFG_LIRRA_POP3C_SSL", "true")) + kFileSystemOff,
         {},
         Ssl::InstalledOff,
         {Line("NetApplication POP3c", {},
               "[POP3c] POP3クライアントを使用するにはファイルシステムを有効にしてください。"),
          Line("NetApplication POP3c", {{"CFG_LIRRA_POP3C_SSL", "true"}}, std::string("[POP3c") + kSslLine)}},
        {"POP3 client: no SSL asked",
         {"POP3c", "FFSYS"},
         On("POP3c") + kFileSystem,
         {},
         Ssl::InstalledOff,
         {}},
        {"SMTP user agent: boundary of 70 bytes",
         {"SMTPua", "FFSYS"},
         On("SMTPua", K("CFG_LIRRA_SMTPUA_MIME_BND_HEAD", std::string(70, '-'))) + kFileSystem,
         {},
         Ssl::NotInstalled,
         {}},
        {"SMTP user agent: boundary of 71 bytes",
         {"SMTPua", "FFSYS"},
         On("SMTPua", K("CFG_LIRRA_SMTPUA_MIME_BND_HEAD", std::string(71, '-'))) + kFileSystem,
         {},
         Ssl::NotInstalled,
         {Line("NetApplication SMTPua", {{"CFG_LIRRA_SMTPUA_MIME_BND_HEAD", std::string(71, '-')}},
               "[SMTPua] 「MIME boundary」は1文字以上～70文字以内で設定してください。")}},
        {"SMTP user agent: empty boundary, no file system, SSL",
         {"SMTPua"},
         On("SMTPua", K("CFG_LIRRA_SMTPUA_MIME_BND_HEAD", "") + K("CFG_LIRRA_SMTPUA_SSL", "true")),
         {},
         Ssl::InstalledOff,
         {Line("NetApplication SMTPua", {},
               "[SMTPua] SMTP User Agentを使用するにはファイルシステムを有効にしてください。"),
          Line("NetApplication SMTPua", {{"CFG_LIRRA_SMTPUA_MIME_BND_HEAD", ""}},
               "[SMTPua] 「MIME boundary」は1文字以上～70文字以内で設定してください。"),
          Line("NetApplication SMTPua", {{"CFG_LIRRA_SMTPUA_SSL", "true"}},
               std::string("[SMTPua") + kSslLine)}},
        {"SNMP: sysDescr of 64 bytes",
         {"SNMP"},
         On("SNMP", K("CFG_LIRRA_SNMP_MIB_SYS_DESCR", std::string(64, 'd'))),
         {},
         Ssl::NotInstalled,
         {}},
        {"SNMP: sysDescr of 65 bytes, sysName empty",
         {"SNMP"},
         On("SNMP",
            K("CFG_LIRRA_SNMP_MIB_SYS_DESCR", std::string(65, 'd')) + K("CFG_LIRRA_SNMP_MIB_SYS_NAME", "")),
         {},
         Ssl::NotInstalled,
         {Line("NetApplication SNMP", {{"CFG_LIRRA_SNMP_MIB_SYS_NAME", ""}},
               "[SNMP] MIBシステム設定のsysNameが空白です。"),
          Line("NetApplication SNMP",
               {{"CFG_LIRRA_SNMP_MIB_SYS_DESCR", std::string(65, 'd')}, {"CFG_LIRRA_SNMP_MIB_DAT_LEN", "64"}},
               "[SNMP] "
               "MIBシステム設定のsysDescr文字列長はMIBオブジェクトのデータサイズ以下にしてください。")}},
        {"SNMP: every text empty, a larger data size",
         {"SNMP"},
         On("SNMP", K("CFG_LIRRA_SNMP_MIB_DAT_LEN", "200") + K("CFG_LIRRA_SNMP_MIB_SYS_DESCR", "") +
                        K("CFG_LIRRA_SNMP_MIB_SYS_OBJECTID", "") + K("CFG_LIRRA_SNMP_MIB_SYS_CONTACT", "") +
                        K("CFG_LIRRA_SNMP_MIB_SYS_NAME", "") +
                        K("CFG_LIRRA_SNMP_MIB_SYS_LOCATION", std::string(201, 'l'))),
         {},
         Ssl::NotInstalled,
         {Line("NetApplication SNMP", {{"CFG_LIRRA_SNMP_MIB_SYS_DESCR", ""}},
               "[SNMP] MIBシステム設定のsysDescrが空白です。"),
          Line("NetApplication SNMP", {{"CFG_LIRRA_SNMP_MIB_SYS_OBJECTID", ""}},
               "[SNMP] MIBシステム設定のsysObjectIDが空白です。"),
          Line("NetApplication SNMP", {{"CFG_LIRRA_SNMP_MIB_SYS_CONTACT", ""}},
               "[SNMP] MIBシステム設定のsysContactが空白です。"),
          Line("NetApplication SNMP", {{"CFG_LIRRA_SNMP_MIB_SYS_NAME", ""}},
               "[SNMP] MIBシステム設定のsysNameが空白です。"),
          Line("NetApplication SNMP",
               {{"CFG_LIRRA_SNMP_MIB_SYS_LOCATION", std::string(201, 'l')},
                {"CFG_LIRRA_SNMP_MIB_DAT_LEN", "200"}},
               "[SNMP] "
               "MIBシステム設定のsysLocation文字列長はMIBオブジェクトのデータサイズ以下にしてください。")}},
        {"SNTP client: dotted address", {"SNTPc"}, SntpSample("192.168.1.10"), {}, Ssl::NotInstalled, {}},
        {"SNTP client: a word of three letters", {"SNTPc"}, SntpSample("abc"), {}, Ssl::NotInstalled, {}},
        {"SNTP client: two letters",
         {"SNTPc"},
         SntpSample("ab"),
         {},
         Ssl::NotInstalled,
         {Line("NetApplication SNTPc", {{"CFG_LIRRA_SNTPC_ST_SVRIPA", "ab"}}, kSntpSample)}},
        {"SNTP client: two dots in a row",
         {"SNTPc"},
         SntpSample("a..b"),
         {},
         Ssl::NotInstalled,
         {Line("NetApplication SNTPc", {{"CFG_LIRRA_SNTPC_ST_SVRIPA", "a..b"}}, kSntpSample)}},
        {"SNTP client: 256 bytes",
         {"SNTPc"},
         SntpSample(std::string(60, 'a') + "." + std::string(60, 'b') + "." + std::string(60, 'c') + "." +
                    std::string(73, 'd')),
         {},
         Ssl::NotInstalled,
         {Line("NetApplication SNTPc",
               {{"CFG_LIRRA_SNTPC_ST_SVRIPA", std::string(60, 'a') + "." + std::string(60, 'b') + "." +
                                                  std::string(60, 'c') + "." + std::string(73, 'd')}},
               kSntpSample)}},
        {"SNTP client: no callback",
         {"SNTPc"},
         SntpSample("ntp.example.com", ""),
         {},
         Ssl::NotInstalled,
         {Line("NetApplication SNTPc", {{"CFG_LIRRA_SNTPC_ST_USRCBK", ""}}, kSntpSample)}},
        {"SNTP client: no sample task, no check",
         {"SNTPc"},
         On("SNTPc", K("CFG_LIRRA_SNTPC_ST_SVRIPA", "a")),
         {},
         Ssl::NotInstalled,
         {}},
        {"SNTP server: none",
         {"SNTPd"},
         On("SNTPd"),
         {},
         Ssl::NotInstalled,
         {Line("NetApplication SNTPd", {}, "[SNTPd] １つ以上のサーバーが必要です。")}},
        {"Telnet server: login prompt without users",
         {"Telnetd"},
         On("Telnetd"),
         {},
         Ssl::NotInstalled,
         {Line("NetApplication Telnetd", {{"CFG_LIRRA_SH_ENA_LOGIN", "true"}},
               "[Telnetd] Loginプロンプトが有効ですが，ログインユーザが見つかりません。")}},
        {"Telnet server: callback name",
         {"Telnetd"},
         On("Telnetd", K("CFG_LIRRA_SH_USE_AUTHCBK", "true") + K("CFG_LIRRA_SH_AUTHCBK", "_auth2")),
         {},
         Ssl::NotInstalled,
         {}},
        {"Telnet server: callback beginning with a digit",
         {"Telnetd"},
         On("Telnetd", K("CFG_LIRRA_SH_USE_AUTHCBK", "true") + K("CFG_LIRRA_SH_AUTHCBK", "2auth")),
         {},
         Ssl::NotInstalled,
         {Line("NetApplication Telnetd", {{"CFG_LIRRA_SH_AUTHCBK", "2auth"}}, "[Telnetd" + kAuth)}},
        {"Telnet server: callback without a name",
         {"Telnetd"},
         On("Telnetd", K("CFG_LIRRA_SH_USE_AUTHCBK", "true")),
         {},
         Ssl::NotInstalled,
         {Line("NetApplication Telnetd", {{"CFG_LIRRA_SH_AUTHCBK", ""}}, "[Telnetd" + kAuth)}},
        {"TFTP client: file system on",
         {"TFTPc", "FFSYS"},
         On("TFTPc") + kFileSystem,
         {},
         Ssl::NotInstalled,
         {}},
        {"TFTP client: file system off",
         {"TFTPc", "FFSYS"},
         On("TFTPc") + kFileSystemOff,
         {},
         Ssl::NotInstalled,
         {Line("NetApplication TFTPc", {},
               "[TFTPc] TFTPクライアントを使用するにはファイルシステムを有効にしてください。")}},
        {"TFTP server: no servers, no file system",
         {"TFTPd"},
         On("TFTPd"),
         {},
         Ssl::NotInstalled,
         {Line("NetApplication TFTPd", {}, "[TFTPd] １つ以上のサーバーが必要です。"),
          Line("NetApplication TFTPd", {},
               "[TFTPd] TFTPサーバーを使用するにはファイルシステムを有効にしてください。")}},
        {"TFTP server: the second server's interface is gone",
         {"TFTPd", "FFSYS"},
         On("TFTPd", TftpServer("ID_NETIF_ETH0") + TftpServer("ID_NETIF_ETH1")) + kFileSystem,
         {"ID_NETIF_ETH0"},
         Ssl::NotInstalled,
         {Line("NetApplication TFTPd Server 2", {{"CFG_LIRRA_TFTPD_BINDIF", "ID_NETIF_ETH1"}},
               "[TFTPd]登録されたネットワークインタフェースが存在しない。(ID_NETIF_ETH1)")}},
        {"Applications without checks",
         {"BOOTPc", "BSDwrp", "DNSc", "Ping", "RSTP", "MQTTc", "HTTPd", "FFSYS"},
         On("BOOTPc") + On("BSDwrp") + On("DNSc") + On("Ping", K("CFG_LIRRA_PING_ICMP_ECHO_USE", "true")) +
             On("RSTP") + On("MQTTc", K("CFG_LIRRA_MQTTC_SSL", "true")) + On("HTTPd") + On("FFSYS"),
         {},
         Ssl::InstalledOff,
         {}},
    };
    return cases;
}

// Each case runs on three states of one list: loaded at version 300, the same at 299, and with its
// applications disabled. The last step changes the list, so it has to come at the end.
TEST(NetAppChecks, TheLinesOfStackVersion300AndNoneBefore) {
    for (const CheckCase& c : CheckCases()) {
        // The cases share one loop, so the trace is what names the failing one.
        SCOPED_TRACE(c.what);
        // A new list for each case, so that nothing loaded, enabled or bound in one case reaches
        // the next.
        Apps apps(c.apps);
        for (const std::string& id : c.interfaces)
            apps.AddInterface(id);
        // The four values of Ssl are split into two independent flags. InstalledOff gives
        // installed without enabled, On gives both, and NotInstalled gives neither.
        apps.sslInstalled = c.ssl == Ssl::InstalledOff || c.ssl == Ssl::On;
        apps.ssl.enable = c.ssl == Ssl::On || c.ssl == Ssl::OnNotInstalled;
        // The second part of the parsed pair is the content of NetApplication, whose children are
        // the application nodes. This is the level the list loads from.
        apps.list.Load(Node("<NetApplication>" + c.node + "</NetApplication>").second);
        // The table stays readable in UTF-8 and is converted here, as the list reports its lines
        // in code page 932.
        std::vector<std::string> expected;
        for (const std::string& line : c.lines)
            expected.push_back(Cp932(line));
        EXPECT_EQ(apps.Validate(300), expected);
        // Nothing was changed since the call with 300, so an empty result can only come from the
        // stack version.
        EXPECT_TRUE(apps.Validate(299).empty());
        // Switches off what the loaded node had on. The list itself keeps its applications and
        // their faulty settings.
        for (CLirraNetApp* app : apps.list.GetApps())
            app->set_enable(false);
        // Version 310 lies above the 300 at which the checks begin. The missing lines are
        // therefore due to the disabled applications and not to the version.
        EXPECT_TRUE(apps.Validate(310).empty()) << "disabled applications are not checked";
    }
}

TEST(NetAppChecks, LongAddressesAndOthersThanLettersDigitsAndHyphens) {
    // Cut into runs in more ways than a backtracking matcher could try.
    EXPECT_FALSE(IsServerAddressPattern(std::string(250, 'a') + "!!"));
    // A single run of 250 letters passes, so the pattern sets no limit of 63 to the part between
    // dots. The limit on the total length shows in the check of the SNTP client, which refuses 256
    // bytes.
    EXPECT_TRUE(IsServerAddressPattern(std::string(250, 'a')));
    EXPECT_TRUE(IsServerAddressPattern(std::string(63, 'a') + "." + std::string(63, 'b')));
    // The run of 64 letters is not what fails here, as a run of 250 passes above. It is the two
    // dots in a row, as with "a..b" in the checks.
    EXPECT_FALSE(IsServerAddressPattern(std::string(64, 'a') + ".." + std::string(63, 'b')));
    EXPECT_FALSE(IsServerAddressPattern(""));
    // Converted first, because that is the form in which a model holds the text. The bytes of the
    // two Japanese characters are neither letters nor digits in the sense of the pattern.
    EXPECT_FALSE(IsServerAddressPattern(Cp932("時刻.example")));
}

// The records of the lists: which are the same, what a record without its keys loads.
struct RecordCase {
    const char* what;
    // The name given to CreateNetApp, which decides the model class and with it the record
    // elements that are understood in the node.
    const char* app;
    std::string node;     // the children of the application's node
    // The records under a root named r, in the order and with all the keys that Save writes, and
    // so including the defaults of keys the node did not have.
    std::string expected; // the records as saved
};

// Saves the model and keeps the records alone, so that a case need not list the application's
// plain settings. Two passes are needed because Save writes both kinds as children of one node.
std::string Saved(const CLirraNetApp& app) {
    ptree node;
    app.Save(node, false, false);
    ptree records;
    // In a property tree empty() means without children, whatever text the node has. A plain key
    // such as <X>1</X> is therefore dropped and a record such as <Server><X/></Server> stays. The
    // attributes are held in a child with children of its own, so they have to be excluded by
    // name.
    for (const auto& child : node)
        if (child.first != "<xmlattr>" && !child.second.empty())
            records.push_back(child);
    return testxml::Compact(records, "r");
}

// What makes two records the same differs by list. Servers go by their interface, users, headers,
// commands and communities by name, contents by URL and options by code. SNMP managers and traps
// must agree in full, so one address on two interfaces stays twice. Case matters: "admin" and
// "Admin" are two users. An empty identity counts too, so two empty SNTP servers become one.
const std::vector<RecordCase>& RecordCases() {
    // The DHCP options also show how values are corrected. A string option with the length 99 and
    // the data "abc" and "de" is saved with 3 + 2 = 5. The code 256 loads as 0 while the option's
    // length and data remain. The count of 2 is that of the options kept. Equal data items stay
    // twice, but an equal reserved address is dropped. Texts that do not fit, such as "yes" for a
    // flag or "x" for a number, load as false and 0.
    static const std::vector<RecordCase> cases = {
        {"DHCP servers: the first of one interface; an empty server", "DHCPd",
         DhcpServer("ID_NETIF_ETH0") + "<Server>" + K("CFG_LIRRA_DHCPD_BINDIF", "ID_NETIF_ETH0") +
             K("CFG_LIRRA_DHCPD_IPADDR", "10.0.0.1") + "</Server><Server/>",
         "<r><Server><CFG_LIRRA_DHCPD_LEASE_NUM>1</CFG_LIRRA_DHCPD_LEASE_NUM>"
         "<CFG_LIRRA_DHCPD_BINDIF>ID_NETIF_ETH0</CFG_LIRRA_DHCPD_BINDIF><CFG_LIRRA_DHCPD_IFDEV/>"
         "<CFG_LIRRA_DHCPD_IPADDR/><CFG_LIRRA_DHCPD_SUBNET/><CFG_LIRRA_DHCPD_GATEWAY/>"
         "<CFG_LIRRA_DHCPD_ALT_CALLBACK/><CFG_LIRRA_DHCPD_SOCK_ID/><CFG_LIRRA_DHCPD_TASK_ID/>"
         "<CFG_LIRRA_DHCPD_TASK_NAME/><CFG_LIRRA_DHCPD_RCVTASK_ID/><CFG_LIRRA_DHCPD_RCVTASK_NAME/>"
         "<CFG_LIRRA_DHCPD_MBX_ID/><CFG_LIRRA_DHCPD_MEMPOOL_ID/>"
         "<CFG_LIRRA_DHCPD_LEASE_PERIOD>86400</CFG_LIRRA_DHCPD_LEASE_PERIOD>"
         "<CFG_LIRRA_DHCPD_OPT_USE>false</CFG_LIRRA_DHCPD_OPT_USE><CFG_LIRRA_DHCPD_OPT_COUNT>0</"
         "CFG_LIRRA_DHCPD_OPT_COUNT>"
         "</Server><Server><CFG_LIRRA_DHCPD_LEASE_NUM>1</CFG_LIRRA_DHCPD_LEASE_NUM><CFG_LIRRA_DHCPD_BINDIF/>"
         "<CFG_LIRRA_DHCPD_IFDEV/><CFG_LIRRA_DHCPD_IPADDR/><CFG_LIRRA_DHCPD_SUBNET/><CFG_LIRRA_DHCPD_GATEWAY/"
         ">"
         "<CFG_LIRRA_DHCPD_ALT_CALLBACK/><CFG_LIRRA_DHCPD_SOCK_ID/><CFG_LIRRA_DHCPD_TASK_ID/>"
         "<CFG_LIRRA_DHCPD_TASK_NAME/><CFG_LIRRA_DHCPD_RCVTASK_ID/><CFG_LIRRA_DHCPD_RCVTASK_NAME/>"
         "<CFG_LIRRA_DHCPD_MBX_ID/><CFG_LIRRA_DHCPD_MEMPOOL_ID/>"
         "<CFG_LIRRA_DHCPD_LEASE_PERIOD>86400</CFG_LIRRA_DHCPD_LEASE_PERIOD>"
         "<CFG_LIRRA_DHCPD_OPT_USE>false</CFG_LIRRA_DHCPD_OPT_USE><CFG_LIRRA_DHCPD_OPT_COUNT>0</"
         "CFG_LIRRA_DHCPD_OPT_COUNT>"
         "</Server></r>"},
        {"DHCP options: one per code, the length of a string its texts', a code past 255 none", "DHCPd",
         "<Server>" + K("CFG_LIRRA_DHCPD_BINDIF", "ID_NETIF_ETH0") +
             K("CFG_LIRRA_DHCPD_RESERV_MAC", "12-34-56-78-9A-BC") +
             K("CFG_LIRRA_DHCPD_RESERV_MAC", "12-34-56-78-9A-BC") + "<DhcpdOptions>" +
             K("CFG_LIRRA_DHCPD_OPT_FORMAT", "2") + K("CFG_LIRRA_DHCPD_OPT_OPTVALUE", "15") +
             K("CFG_LIRRA_DHCPD_OPT_OPTLEN", "99") + K("CFG_LIRRA_DHCPD_OPT_DATA", "abc") +
             K("CFG_LIRRA_DHCPD_OPT_DATA", "de") + "</DhcpdOptions><DhcpdOptions>" +
             K("CFG_LIRRA_DHCPD_OPT_OPTVALUE", "15") + K("CFG_LIRRA_DHCPD_OPT_OPTLEN", "4") +
             "</DhcpdOptions><DhcpdOptions>" + K("CFG_LIRRA_DHCPD_OPT_OPTVALUE", "256") +
             K("CFG_LIRRA_DHCPD_OPT_OPTLEN", "4") + K("CFG_LIRRA_DHCPD_OPT_DATA", "1") +
             K("CFG_LIRRA_DHCPD_OPT_DATA", "1") + "</DhcpdOptions></Server>",
         "<r><Server><CFG_LIRRA_DHCPD_LEASE_NUM>1</CFG_LIRRA_DHCPD_LEASE_NUM>"
         "<CFG_LIRRA_DHCPD_BINDIF>ID_NETIF_ETH0</CFG_LIRRA_DHCPD_BINDIF><CFG_LIRRA_DHCPD_IFDEV/>"
         "<CFG_LIRRA_DHCPD_IPADDR/><CFG_LIRRA_DHCPD_SUBNET/><CFG_LIRRA_DHCPD_GATEWAY/>"
         "<CFG_LIRRA_DHCPD_ALT_CALLBACK/><CFG_LIRRA_DHCPD_SOCK_ID/><CFG_LIRRA_DHCPD_TASK_ID/>"
         "<CFG_LIRRA_DHCPD_TASK_NAME/><CFG_LIRRA_DHCPD_RCVTASK_ID/><CFG_LIRRA_DHCPD_RCVTASK_NAME/>"
         "<CFG_LIRRA_DHCPD_MBX_ID/><CFG_LIRRA_DHCPD_MEMPOOL_ID/>"
         "<CFG_LIRRA_DHCPD_RESERV_MAC>12-34-56-78-9A-BC</CFG_LIRRA_DHCPD_RESERV_MAC>"
         "<CFG_LIRRA_DHCPD_LEASE_PERIOD>86400</CFG_LIRRA_DHCPD_LEASE_PERIOD>"
         "<CFG_LIRRA_DHCPD_OPT_USE>false</CFG_LIRRA_DHCPD_OPT_USE><CFG_LIRRA_DHCPD_OPT_COUNT>2</"
         "CFG_LIRRA_DHCPD_OPT_COUNT>"
         "<DhcpdOptions><CFG_LIRRA_DHCPD_OPT_FORMAT>2</CFG_LIRRA_DHCPD_OPT_FORMAT>"
         "<CFG_LIRRA_DHCPD_OPT_OCTET>0</CFG_LIRRA_DHCPD_OPT_OCTET><CFG_LIRRA_DHCPD_OPT_OPTVALUE>15</"
         "CFG_LIRRA_DHCPD_OPT_OPTVALUE>"
         "<CFG_LIRRA_DHCPD_OPT_OPTLEN>5</CFG_LIRRA_DHCPD_OPT_OPTLEN><CFG_LIRRA_DHCPD_OPT_ENDIAN>0</"
         "CFG_LIRRA_DHCPD_OPT_ENDIAN>"
         "<CFG_LIRRA_DHCPD_OPT_DATA>abc</CFG_LIRRA_DHCPD_OPT_DATA><CFG_LIRRA_DHCPD_OPT_DATA>de</"
         "CFG_LIRRA_DHCPD_OPT_DATA>"
         "</DhcpdOptions><DhcpdOptions><CFG_LIRRA_DHCPD_OPT_FORMAT>0</CFG_LIRRA_DHCPD_OPT_FORMAT>"
         "<CFG_LIRRA_DHCPD_OPT_OCTET>0</CFG_LIRRA_DHCPD_OPT_OCTET><CFG_LIRRA_DHCPD_OPT_OPTVALUE>0</"
         "CFG_LIRRA_DHCPD_OPT_OPTVALUE>"
         "<CFG_LIRRA_DHCPD_OPT_OPTLEN>4</CFG_LIRRA_DHCPD_OPT_OPTLEN><CFG_LIRRA_DHCPD_OPT_ENDIAN>0</"
         "CFG_LIRRA_DHCPD_OPT_ENDIAN>"
         "<CFG_LIRRA_DHCPD_OPT_DATA>1</CFG_LIRRA_DHCPD_OPT_DATA><CFG_LIRRA_DHCPD_OPT_DATA>1</"
         "CFG_LIRRA_DHCPD_OPT_DATA>"
         "</DhcpdOptions></Server></r>"},
        {"FTP users: the first of one name, names of another case are others", "FTPd",
         "<LoginUser>" + K("CFG_LIRRA_LOGINUSER_USER_NAME", "admin") +
             K("CFG_LIRRA_LOGINUSER_USER_PASS", "one") + "</LoginUser><LoginUser>" +
             K("CFG_LIRRA_LOGINUSER_USER_NAME", "admin") + K("CFG_LIRRA_LOGINUSER_USER_PASS", "two") +
             "</LoginUser><LoginUser>" + K("CFG_LIRRA_LOGINUSER_USER_NAME", "Admin") + "</LoginUser>",
         "<r><LoginUser><CFG_LIRRA_LOGINUSER_USER_NAME>admin</CFG_LIRRA_LOGINUSER_USER_NAME>"
         "<CFG_LIRRA_LOGINUSER_USER_PASS>one</CFG_LIRRA_LOGINUSER_USER_PASS></LoginUser>"
         "<LoginUser><CFG_LIRRA_LOGINUSER_USER_NAME>Admin</CFG_LIRRA_LOGINUSER_USER_NAME>"
         "<CFG_LIRRA_LOGINUSER_USER_PASS/></LoginUser></r>"},
        {"HTTP client headers: the first of one name", "HTTPc",
         "<CustomHeader>" + K("CFG_LIRRA_HTTPC_HEADER_NAME", "X-A") + K("CFG_LIRRA_HTTPC_VALUE", "1") +
             "</CustomHeader><CustomHeader>" + K("CFG_LIRRA_HTTPC_HEADER_NAME", "X-A") +
             K("CFG_LIRRA_HTTPC_VALUE", "2") + "</CustomHeader><CustomHeader>" +
             K("CFG_LIRRA_HTTPC_HEADER_NAME", "x-a") + K("CFG_LIRRA_HTTPC_REQUEST", "yes") +
             "</CustomHeader>",
         "<r><CustomHeader><CFG_LIRRA_HTTPC_HEADER_NAME>X-A</CFG_LIRRA_HTTPC_HEADER_NAME>"
         "<CFG_LIRRA_HTTPC_VALUE>1</CFG_LIRRA_HTTPC_VALUE><CFG_LIRRA_HTTPC_REQUEST>false</"
         "CFG_LIRRA_HTTPC_REQUEST>"
         "<CFG_LIRRA_HTTPC_RESPONSE>false</CFG_LIRRA_HTTPC_RESPONSE></CustomHeader>"
         "<CustomHeader><CFG_LIRRA_HTTPC_HEADER_NAME>x-a</CFG_LIRRA_HTTPC_HEADER_NAME><CFG_LIRRA_HTTPC_VALUE/"
         ">"
         "<CFG_LIRRA_HTTPC_REQUEST>false</CFG_LIRRA_HTTPC_REQUEST>"
         "<CFG_LIRRA_HTTPC_RESPONSE>false</CFG_LIRRA_HTTPC_RESPONSE></CustomHeader></r>"},
        {"HTTP contents: the first of one URL", "HTTPd",
         "<Content>" + K("CFG_LIRRA_HTTPD_CONTENT_URL", "/a") + K("CFG_LIRRA_HTTPD_CONTENT_EXT", "x") +
             "</Content><Content>" + K("CFG_LIRRA_HTTPD_CONTENT_URL", "/a") + "</Content><Content>" +
             K("CFG_LIRRA_HTTPD_CONTENT_URL", "/A") + "</Content>",
         "<r><Content><CFG_LIRRA_HTTPD_CONTENT_URL>/a</"
         "CFG_LIRRA_HTTPD_CONTENT_URL><CFG_LIRRA_HTTPD_CONTENT_TYPE/>"
         "<CFG_LIRRA_HTTPD_CONTENT_RES/><CFG_LIRRA_HTTPD_CONTENT_EXT>0</CFG_LIRRA_HTTPD_CONTENT_EXT></"
         "Content>"
         "<Content><CFG_LIRRA_HTTPD_CONTENT_URL>/A</"
         "CFG_LIRRA_HTTPD_CONTENT_URL><CFG_LIRRA_HTTPD_CONTENT_TYPE/>"
         "<CFG_LIRRA_HTTPD_CONTENT_RES/><CFG_LIRRA_HTTPD_CONTENT_EXT>0</CFG_LIRRA_HTTPD_CONTENT_EXT></"
         "Content></r>"},
        {"SNMP: equal managers and traps once, communities by name", "SNMP",
         "<Node>" + K("CFG_LIRRA_SNMP_MNGR_PORT", "161") + "</Node><Node>" +
             K("CFG_LIRRA_SNMP_MNGR_PORT", "161") + "</Node><Node>" + K("CFG_LIRRA_SNMP_MNGR_PORT", "162") +
             "</Node><Community>" + K("CFG_LIRRA_SNMP_COM_NAME", "ops") + "</Community><Community>" +
             K("CFG_LIRRA_SNMP_COM_NAME", "ops") + K("CFG_LIRRA_SNMP_COM_STS", "6") + "</Community><Trap>" +
             K("CFG_LIRRA_SNMP_TRAP_VER", "1") + "</Trap><Trap>" + K("CFG_LIRRA_SNMP_TRAP_VER", "1") +
             "</Trap>",
         "<r><Node><CFG_LIRRA_SNMP_MNGR_PORT>161</CFG_LIRRA_SNMP_MNGR_PORT><CFG_LIRRA_SNMP_MNGR_IPVER>0</"
         "CFG_LIRRA_SNMP_MNGR_IPVER>"
         "<CFG_LIRRA_SNMP_MNGR_NET_DEV_NUM/><CFG_LIRRA_SNMP_MNGR_IPADDR/></Node>"
         "<Node><CFG_LIRRA_SNMP_MNGR_PORT>162</CFG_LIRRA_SNMP_MNGR_PORT><CFG_LIRRA_SNMP_MNGR_IPVER>0</"
         "CFG_LIRRA_SNMP_MNGR_IPVER>"
         "<CFG_LIRRA_SNMP_MNGR_NET_DEV_NUM/><CFG_LIRRA_SNMP_MNGR_IPADDR/></Node>"
         "<Community><CFG_LIRRA_SNMP_COM_NAME>ops</CFG_LIRRA_SNMP_COM_NAME><CFG_LIRRA_SNMP_COM_STS>2</"
         "CFG_LIRRA_SNMP_COM_STS></Community>"
         "<Trap><CFG_LIRRA_SNMP_COM_NAME/><CFG_LIRRA_SNMP_MNGR_PORT>0</CFG_LIRRA_SNMP_MNGR_PORT>"
         "<CFG_LIRRA_SNMP_MNGR_IPVER>0</CFG_LIRRA_SNMP_MNGR_IPVER><CFG_LIRRA_SNMP_MNGR_NET_DEV_NUM/>"
         "<CFG_LIRRA_SNMP_MNGR_IPADDR/><CFG_LIRRA_SNMP_TRAP_VER>1</CFG_LIRRA_SNMP_TRAP_VER></Trap></r>"},
        {"Telnet commands: the first of one name", "Telnetd",
         "<Command>" + K("CFG_LIRRA_TELNETD_CMD_NAME", "help") + K("CFG_LIRRA_TELNETD_CMD_FUNC", "first") +
             "</Command><Command>" + K("CFG_LIRRA_TELNETD_CMD_NAME", "help") +
             K("CFG_LIRRA_TELNETD_CMD_FUNC", "second") + "</Command>",
         "<r><Command><CFG_LIRRA_TELNETD_CMD_NAME>help</CFG_LIRRA_TELNETD_CMD_NAME>"
         "<CFG_LIRRA_TELNETD_CMD_FUNC>first</CFG_LIRRA_TELNETD_CMD_FUNC><CFG_LIRRA_TELNETD_CMD_DESCR/>"
         "<CFG_LIRRA_TELNETD_CMD_USAGE/><CFG_LIRRA_TELNETD_CMD_ARGNUM>0</CFG_LIRRA_TELNETD_CMD_ARGNUM></"
         "Command></r>"},
        {"Telnet commands: a name met again after others is dropped, wherever it comes", "Telnetd",
         "<Command>" + K("CFG_LIRRA_TELNETD_CMD_NAME", "help") + "</Command><Command>" +
             K("CFG_LIRRA_TELNETD_CMD_NAME", "ip") + "</Command><Command>" +
             K("CFG_LIRRA_TELNETD_CMD_NAME", "help") + K("CFG_LIRRA_TELNETD_CMD_FUNC", "late") + "</Command>",
         "<r><Command><CFG_LIRRA_TELNETD_CMD_NAME>help</CFG_LIRRA_TELNETD_CMD_NAME>"
         "<CFG_LIRRA_TELNETD_CMD_FUNC/><CFG_LIRRA_TELNETD_CMD_DESCR/>"
         "<CFG_LIRRA_TELNETD_CMD_USAGE/><CFG_LIRRA_TELNETD_CMD_ARGNUM>0</CFG_LIRRA_TELNETD_CMD_ARGNUM></"
         "Command><Command><CFG_LIRRA_TELNETD_CMD_NAME>ip</CFG_LIRRA_TELNETD_CMD_NAME>"
         "<CFG_LIRRA_TELNETD_CMD_FUNC/><CFG_LIRRA_TELNETD_CMD_DESCR/>"
         "<CFG_LIRRA_TELNETD_CMD_USAGE/><CFG_LIRRA_TELNETD_CMD_ARGNUM>0</CFG_LIRRA_TELNETD_CMD_ARGNUM></"
         "Command></r>"},
        {"SNMP managers: one port and address on two interfaces are two managers", "SNMP",
         "<Node>" + K("CFG_LIRRA_SNMP_MNGR_PORT", "161") +
             K("CFG_LIRRA_SNMP_MNGR_NET_DEV_NUM", "ID_NETIF_ETH0") +
             K("CFG_LIRRA_SNMP_MNGR_IPADDR", "10.0.0.1") + "</Node><Node>" +
             K("CFG_LIRRA_SNMP_MNGR_PORT", "161") + K("CFG_LIRRA_SNMP_MNGR_NET_DEV_NUM", "ID_NETIF_ETH1") +
             K("CFG_LIRRA_SNMP_MNGR_IPADDR", "10.0.0.1") + "</Node><Node>" +
             K("CFG_LIRRA_SNMP_MNGR_PORT", "161") + K("CFG_LIRRA_SNMP_MNGR_NET_DEV_NUM", "ID_NETIF_ETH0") +
             K("CFG_LIRRA_SNMP_MNGR_IPADDR", "10.0.0.1") + "</Node>",
         "<r><Node><CFG_LIRRA_SNMP_MNGR_PORT>161</CFG_LIRRA_SNMP_MNGR_PORT><CFG_LIRRA_SNMP_MNGR_IPVER>0</"
         "CFG_LIRRA_SNMP_MNGR_IPVER><CFG_LIRRA_SNMP_MNGR_NET_DEV_NUM>ID_NETIF_ETH0</"
         "CFG_LIRRA_SNMP_MNGR_NET_DEV_NUM><CFG_LIRRA_SNMP_MNGR_IPADDR>10.0.0.1</CFG_LIRRA_SNMP_MNGR_IPADDR></"
         "Node>"
         "<Node><CFG_LIRRA_SNMP_MNGR_PORT>161</CFG_LIRRA_SNMP_MNGR_PORT><CFG_LIRRA_SNMP_MNGR_IPVER>0</"
         "CFG_LIRRA_SNMP_MNGR_IPVER><CFG_LIRRA_SNMP_MNGR_NET_DEV_NUM>ID_NETIF_ETH1</"
         "CFG_LIRRA_SNMP_MNGR_NET_DEV_NUM><CFG_LIRRA_SNMP_MNGR_IPADDR>10.0.0.1</CFG_LIRRA_SNMP_MNGR_IPADDR></"
         "Node>"
         "</r>"},
        {"TFTP servers: the first of one interface", "TFTPd",
         "<Server>" + K("CFG_LIRRA_TFTPD_BINDIF", "ID_NETIF_ETH0") + K("CFG_LIRRA_TFTPD_IFDEV", "Ethernet0") +
             "</Server><Server>" + K("CFG_LIRRA_TFTPD_BINDIF", "ID_NETIF_ETH0") +
             K("CFG_LIRRA_TFTPD_IFDEV", "Ethernet1") + "</Server>",
         "<r><Server><CFG_LIRRA_TFTPD_BINDIF>ID_NETIF_ETH0</CFG_LIRRA_TFTPD_BINDIF>"
         "<CFG_LIRRA_TFTPD_IFDEV>Ethernet0</CFG_LIRRA_TFTPD_IFDEV></Server></r>"},
        {"SNTP servers: the first of one interface", "SNTPd",
         "<Server>" + K("CFG_LIRRA_SNTPD_BINDIF", "ID_NETIF_ETH0") + K("CFG_LIRRA_SNTPD_IFDEV", "Ethernet0") +
             "</Server><Server>" + K("CFG_LIRRA_SNTPD_BINDIF", "ID_NETIF_ETH0") +
             K("CFG_LIRRA_SNTPD_IFDEV", "Ethernet1") + "</Server><Server/><Server/>",
         "<r><Server><CFG_LIRRA_SNTPD_BINDIF>ID_NETIF_ETH0</CFG_LIRRA_SNTPD_BINDIF>"
         "<CFG_LIRRA_SNTPD_IFDEV>Ethernet0</CFG_LIRRA_SNTPD_IFDEV></Server>"
         "<Server><CFG_LIRRA_SNTPD_BINDIF/><CFG_LIRRA_SNTPD_IFDEV/></Server></r>"},
    };
    return cases;
}

// A DHCP server option's data items by the rules of the server window:
// the number of the leading digits against the unit first, then the
// characters, then an address; and the length the items make.
TEST(DhcpdOptionRules, ItemsAndLengthsOfEachFormat) {
    using F = DhcpdItemFault;
    const struct {
        int32_t format;
        int32_t unit;
        const char* item;
        F fault;
    } cases[] = {
        {kDhcpdBinary, 1, "255", F::kNone},
        {kDhcpdBinary, 1, "256", F::kAboveUnit},
        {kDhcpdBinary, 1, "300x", F::kAboveUnit},
        {kDhcpdBinary, 2, "65535", F::kNone},
        {kDhcpdBinary, 4, "4294967296", F::kAboveUnit},
        {kDhcpdBinary, 4, "99999999999999999999999", F::kAboveUnit},
        {kDhcpdBinary, 8, "99999999999999999999999", F::kNone},
        {kDhcpdBinary, 1, "+1", F::kCharacters},
        {kDhcpdBinary, 1, "１", F::kCharacters},
        {kDhcpdBinary, 0, "0AFF", F::kNone},
        {kDhcpdBinary, 0, "0aff", F::kCharacters},
        {kDhcpdAddress, 0, "10.0.0.254", F::kNone},
        {kDhcpdAddress, 0, "999.1.1.1", F::kAddress},
        {kDhcpdAddress, 0, "01.2.3.4", F::kAddress},
        {kDhcpdAddress, 0, "1.2.3", F::kAddress},
        {kDhcpdAddress, 0, "not-an-address", F::kCharacters},
        {kDhcpdString, 0, "any \"text\" at all", F::kNone},
    };
    // There is no trace in this loop, so the message carries the three inputs that identify the
    // row.
    for (const auto& c : cases)
        EXPECT_EQ(DhcpdItemFaultOf(c.format, c.unit, c.item), c.fault)
            << c.format << " " << c.unit << " " << c.item;
    // Unit 0 counts two digits to a byte. "0A0B" gives 2 and "FFF" gives 1, its odd digit adding
    // nothing, which makes 3.
    EXPECT_EQ(DhcpdDataLength(kDhcpdBinary, 0, {"0A0B", "FFF"}), 3u);
    // With a unit the digits do not matter: three items of 2 bytes make 6.
    EXPECT_EQ(DhcpdDataLength(kDhcpdBinary, 2, {"1", "2", "3"}), 6u);
    // An address takes 4 bytes whatever its spelling, so two of them make 8.
    EXPECT_EQ(DhcpdDataLength(kDhcpdAddress, 0, {"1.2.3.4", "5.6.7.8"}), 8u);
    // The lengths of the texts are added, 3 + 2, without a terminator for either. This is the rule
    // behind the saved length of 5 in the record cases.
    EXPECT_EQ(DhcpdDataLength(kDhcpdString, 0, {"abc", "de"}), 5u);
}

// Loads each case's records and saves them again. Dropped duplicates and filled defaults both show
// in the one comparison of the saved text.
TEST(NetAppRecords, TheFirstOfTheSameIsKeptAndMissingKeysLoadDefaults) {
    for (const RecordCase& c : RecordCases()) {
        SCOPED_TRACE(c.what);
        // Made directly and not through a list, so no description is applied and the defaults that
        // appear are the model's own.
        std::unique_ptr<CLirraNetApp> app(CreateNetApp(c.app));
        // The wrapper's name is of no importance, as Load is given the content of the element and
        // not its name.
        app->Load(Node("<n>" + c.node + "</n>").second);
        EXPECT_EQ(Saved(*app), c.expected);
    }
}

// Within one node duplicates are dropped; this is about a second node of the same application. The
// FTP server appends the second node's records, whereas the Telnet server begins anew with them.
TEST(NetAppRecords, ListsThatAreReplacedAndListsThatGrow) {
    // Two nodes of one application load into one model, in document order.
    Apps apps({"FTPd", "Telnetd", "SNMP"});
    const std::string user = "<LoginUser>" + K("CFG_LIRRA_LOGINUSER_USER_NAME", "a") + "</LoginUser>";
    const std::string other = "<LoginUser>" + K("CFG_LIRRA_LOGINUSER_USER_NAME", "b") + "</LoginUser>";
    // The nodes of the two applications alternate, so FTPd meets user a and then b, and so does
    // Telnetd. Two different names are needed, as a repeated one would be dropped as a duplicate
    // and hide whether lists grow.
    apps.list.Load(Node("<NetApplication><FTPd>" + user + "</FTPd><Telnetd>" + user + "</Telnetd><FTPd>" +
                        other + "</FTPd><Telnetd>" + other + "</Telnetd><SNMP/></NetApplication>")
                       .second);
    EXPECT_EQ(apps.Get<CLirraFtpd>("FTPd").users.size(), 2u) << "the FTP server's users add up";
    // An assertion and not an expectation, because the next check reads element 0.
    ASSERT_EQ(apps.Get<CLirraTelnetd>("Telnetd").users.size(), 1u)
        << "the Telnet server's users are replaced";
    EXPECT_EQ(apps.Get<CLirraTelnetd>("Telnetd").users[0].name, "b");
    // Applying a description gives this model its built-in commands. Loading a project replaces
    // the list even when the node has no Command, so a project that removed them does not get them
    // back on loading.
    EXPECT_TRUE(apps.Get<CLirraTelnetd>("Telnetd").commands.empty()) << "a node without commands has none";
    EXPECT_TRUE(apps.Get<CLirraSnmp>("SNMP").communities.empty())
        << "the project's communities replace the defaults";
}

// In memory the resource is in code page 932, in the file it is UTF-8. Save converts one way and
// Load the other, and both directions have to match or the name would change with each round.
TEST(NetAppRecords, AHttpResourceKeepsItsCharactersThroughTheFile) {
    CLirraHttpd app;
    // The parts are the URL, the resource, the content type and the number saved as
    // CFG_LIRRA_HTTPD_CONTENT_EXT.
    app.contents.push_back({"/logo", Cp932("画像/ロゴ.png"), "image/png", 0});
    ptree saved;
    app.Save(saved, false, false);
    EXPECT_EQ(saved.get<std::string>("Content.CFG_LIRRA_HTTPD_CONTENT_RES"), "画像/ロゴ.png")
        << "UTF-8 in the file";
    CLirraHttpd loaded;
    loaded.Load(saved);
    ASSERT_EQ(loaded.contents.size(), 1u);
    EXPECT_EQ(loaded.contents[0].resource, Cp932("画像/ロゴ.png"));
    // Saving the loaded model shows a conversion that is missing or done twice, which a single
    // save could not.
    ptree again;
    loaded.Save(again, false, false);
    EXPECT_EQ(testxml::Compact(again, "a"), testxml::Compact(saved, "a")) << "saved twice alike";

    // A resource written in code page 932 by hand is not UTF-8: it stays as it was read.
    CLirraHttpd handWritten;
    // These bytes are not valid UTF-8, so converting them from UTF-8 would damage the name. The
    // model has to detect this and keep them, since they are already in the encoding it uses in
    // memory.
    handWritten.Load(Node("<HTTPd><Content>" + K("CFG_LIRRA_HTTPD_CONTENT_URL", "/x") +
                          K("CFG_LIRRA_HTTPD_CONTENT_RES", Cp932("表示.html")) + "</Content></HTTPd>")
                         .second);
    ASSERT_EQ(handWritten.contents.size(), 1u);
    EXPECT_EQ(handWritten.contents[0].resource, Cp932("表示.html"));
}

// The part before the slash, or the whole type without one, must be exactly "cgi". So "cgi" and
// "cgi/bin" count, while "text/cgi" has it in the wrong place, "CGI" differs in case and "cgix"
// merely begins with it.
TEST(NetAppRecords, CgiContentsAreThoseOfTheTopLevelTypeCgi) {
    CLirraHttpd app;
    // The contents are pushed straight into the model without Load, so the types reach GetCgiCount
    // just as written here.
    for (const char* type : {"cgi", "cgi/bin", "text/cgi", "CGI", "cgix", "text/html", ""})
        app.contents.push_back({std::string("/") + type, "r", type, 0});
    EXPECT_EQ(app.GetCgiCount(), 2);
}

// The index must be that of an existing command. One equal to the size is ignored and does not
// append, so callers cannot add a command this way.
TEST(NetAppRecords, ReplaceCommandOverwritesAnExistingCommandOnly) {
    CLirraTelnetd app;
    app.commands.push_back({"led", "shell_cmd_led", "LED", "", 0});
    app.ReplaceCommand(0, {"lamp", "shell_cmd_lamp", "Lamp", "lamp on", 1});
    // With one command, 1 is the first index past the end and so the nearest one that must have no
    // effect.
    app.ReplaceCommand(1, {"x", "y", "z", "", 0});
    ASSERT_EQ(app.commands.size(), 1u);
    EXPECT_EQ(app.commands[0].name, "lamp");
    EXPECT_EQ(app.commands[0].argumentCount, 1u);
}

// The Telnet server's texts: the messages keep their blanks, the reply to Are You There is written plain.
TEST(NetAppTelnet, MessagesAreQuotedAndLoseTheirQuotesOnLoading) {
    CLirraTelnetd app;
    ptree saved;
    app.Save(saved, false, false);
    EXPECT_EQ(saved.get<std::string>("CFG_LIRRA_SH_MSG_USR_PRMPT"), "\"Login: \"");
    EXPECT_EQ(saved.get<std::string>("CFG_LIRRA_SH_MSG_CMD_LONG"), "\" Too long\"");
    // This text is saved without quotes, unlike the messages above, so code that treats all the
    // texts alike would change the file.
    EXPECT_EQ(saved.get<std::string>("CFG_LIRRA_TELNETD_MSG_TC_AYT"), "[Kuvo Telnet server: yes]");
    CLirraTelnetd loaded;
    loaded.Load(saved);
    EXPECT_EQ(loaded.userPrompt, "Login: ");
    EXPECT_EQ(loaded.tooLongMessage, " Too long");

    CLirraTelnetd byHand;
    // Loading also takes quotes off the reply that Save writes plain, and it treats the two ends
    // separately. The prompt made of a single quote is the edge case: the one character is both
    // first and last, may be removed once only, and leaves an empty text.
    byHand.Load(Node("<Telnetd>" + K("CFG_LIRRA_TELNETD_MSG_TC_AYT", "\"[yes]\"") +
                     K("CFG_LIRRA_SH_MSG_WELCOME", "Hi\"") + K("CFG_LIRRA_SH_MSG_CMD_PRMPT", "\"") +
                     "</Telnetd>")
                    .second);
    EXPECT_EQ(byHand.aytReply, "[yes]");
    EXPECT_EQ(byHand.welcomeMessage, "Hi") << "a trailing quote alone goes too";
    EXPECT_EQ(byHand.commandPrompt, "");
}

// Parses one application's category from a description. The caller owns the result. Where a test
// passes Element(...).get() directly, the element lives until the end of that statement, which
// covers the call of ApplyDescription but nothing after it.
std::unique_ptr<DEXML::CZoltDexmlNetApp> Element(const std::string& name, const std::string& controls) {
    return testxml::ReadElement<DEXML::CZoltDexmlNetApp>("<Category name=\"" + name + "\">" + controls +
                                                         "</Category>");
}

// The data stays a text, so that a test can give it in decimal or as hexadecimal with 0x. The
// box's value counts when it is checked.
std::string Check(const std::string& parameter, const std::string& name, bool checked,
                  const std::string& data = "1") {
    return "<Parameter symbol=\"" + parameter + "\"><CheckBox name=\"" + name + "\" checked=\"" +
           (checked ? "true" : "false") + "\" data=\"" + data + "\"/></Parameter>";
}

// Built-in commands are added by name, and a name already present wins. The project's "help" keeps
// my_help and its first place, while "ip", "quit" and "?" follow it.
TEST(NetAppTelnet, TheDescriptionAddsTheBuiltInCommandsOnce) {
    CLirraTelnetd app;
    app.commands.push_back({"help", "my_help", "Mine", "", 0});
    auto element = Element("Telnetd", "");
    app.ApplyDescription(element.get());
    // The second call must find the names added by the first and leave the list at four commands.
    app.ApplyDescription(element.get());
    std::vector<std::string> names, functions;
    // Names and functions are collected in list order, so the comparisons below fix the order as
    // well. "?" is a command of its own that calls shell_cmd_help, even though the project has
    // replaced "help".
    for (const ShellCommand& command : app.commands) {
        names.push_back(command.name);
        functions.push_back(command.function);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"help", "ip", "quit", "?"}));
    EXPECT_EQ(functions,
              (std::vector<std::string>{"my_help", "shell_cmd_ip", "shell_cmd_quit", "shell_cmd_help"}));
    // Without an element even the built-in commands are not added, so an application missing from
    // the description stays as it was constructed.
    CLirraTelnetd none;
    none.ApplyDescription(nullptr);
    EXPECT_TRUE(none.commands.empty());
}

// The parameter of the Telnet server decides whenever it is present, checked or not. The one named
// for the TFTP server is consulted when the first is missing.
TEST(NetAppTelnet, TheMainStartBoxIsTheServersOwnBeforeTheTftpServers) {
    // The third row is the telling one: the server's own box is unchecked and the other is
    // checked, and the result is false. Joining the two with an or would give true.
    const struct {
        std::string controls;
        bool mainOut;
    } cases[] = {
        {Check("CFG_LIRRA_TELNETD_MAINOUT", "IDC_CHK_MAINOUT", true), true},
        {Check("CFG_LIRRA_TFTPD_MAINOUT", "IDC_CHK_MAINOUT", true), true},
        {Check("CFG_LIRRA_TELNETD_MAINOUT", "IDC_CHK_MAINOUT", false) +
             Check("CFG_LIRRA_TFTPD_MAINOUT", "IDC_CHK_MAINOUT", true),
         false},
        {Check("CFG_LIRRA_TELNETD_MAINOUT", "IDC_CHK_MAINOUT", true) +
             Check("CFG_LIRRA_TFTPD_MAINOUT", "IDC_CHK_MAINOUT", false),
         true},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.controls);
        CLirraTelnetd app;
        app.ApplyDescription(Element("Telnetd", c.controls).get());
        EXPECT_EQ(app.mainOut, c.mainOut);
    }
}

// The data of the checked boxes are joined bit by bit, 0x1 | 32 = 33, and unchecked ones add
// nothing. The order of the boxes has no influence.
TEST(NetAppSnmp, TheTrapMaskIsTheOrOfTheCheckedTraps) {
    const struct {
        std::string controls;
        uint32_t mask;
    } cases[] = {
        {Check("CFG_LIRRA_SNMP_GEN_TRP_COLD_STA", "IDC_CHK_TRP_COLD_STA", true, "0x1") +
             Check("CFG_LIRRA_SNMP_GEN_TRP_EPG_LOSS", "IDC_CHK_TRP_EPG_LOSS", true, "32"),
         33},
        {Check("CFG_LIRRA_SNMP_GEN_TRP_COLD_STA", "IDC_CHK_TRP_COLD_STA", false, "1") +
             Check("CFG_LIRRA_SNMP_GEN_TRP_WARM_STA", "IDC_CHK_TRP_WARM_STA", false, "2"),
         0},
        {"", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.controls);
        CLirraSnmp app;
        // The model starts with the six lowest bits set. Checking this first shows that a mask of
        // 0 below comes from the description, which replaces the default even when it has no trap
        // boxes.
        EXPECT_EQ(app.trapMask, 63u);
        app.ApplyDescription(Element("SNMP", c.controls).get());
        EXPECT_EQ(app.trapMask, c.mask);
    }
}

// Given an empty text, this still writes the parameter and its combo box, just without items. That
// is a different input from a description that lacks the parameter.
std::string DefaultCommunities(const std::string& items) {
    return "<Parameter symbol=\"CFG_LIRRA_SNMP_COM_DEFAULT\"><ComboBox name=\"IDC_CB_COM_DEFAULT\">" + items +
           "</ComboBox></Parameter>";
}

// Each item gives a community, with its text as the name and its data as the access mode. They are
// added to those present, compared by name.
TEST(NetAppSnmp, TheCommunitiesANewProjectStartsWithAreTheDescriptions) {
    auto element = Element("SNMP", DefaultCommunities("<Item text=\"public-ro\" data=\"2\"/>"
                                                      "<Item text=\"private-rw\" data=\"0x6\"/>"));
    CLirraSnmp app;
    EXPECT_TRUE(app.communities.empty()) << "none built into the program";
    // Has the name of the second item but another mode, 2 against 0x6. If the description
    // overwrote existing communities, the mode checked below would become 6.
    app.communities.push_back({"private-rw", 2});
    app.ApplyDescription(element.get());
    // Applying it again must add nothing, as both names are present by then. The size of 2 below
    // depends on this.
    app.ApplyDescription(element.get());
    ASSERT_EQ(app.communities.size(), 2u);
    EXPECT_EQ(app.communities[0].name, "private-rw");
    EXPECT_EQ(app.communities[0].accessMode, 2u) << "a community of the name is kept";
    EXPECT_EQ(app.communities[1].name, "public-ro");
    EXPECT_EQ(app.communities[1].accessMode, 2u);

    // Two ways of having no defaults: no parameter at all, and a combo box without items. In the
    // second, reading a selected item that does not exist could leave a community with an empty
    // name.
    for (const std::string& controls : {std::string(), DefaultCommunities("")}) {
        CLirraSnmp none;
        none.ApplyDescription(Element("SNMP", controls).get());
        EXPECT_TRUE(none.communities.empty()) << "an empty list gives no nameless community";
    }
}

// What generation takes of each application's element.
struct FileRulesCase {
    const char* app;
    // The cases lie on both sides of 300, where the rules change for most of these applications.
    unsigned version;
    std::string node;
    // The description names a sample file in either case. This decides whether it names the one
    // that exists on disk or one that does not.
    bool withSamples;
    // Whether the copy files, the script files and the sample files are taken, in the order of the
    // three calls in the test.
    bool copy, scripts, samples;
};

// Below 300 the FTP server's copy files are taken even when it is disabled, and its scripts are
// not; at 300 both follow the enable attribute. The built-in file system gives files from 300 on,
// unless its selection is 2. Samples need version 300, the sample task switched on and a sample
// file that exists.
TEST(NetAppFiles, WhichListsGenerationTakes) {
    const FileRulesCase cases[] = {
        {"DNSc", 200, "<DNSc enable=\"true\"/>", true, true, true, false},
        {"DNSc", 310, "<DNSc/>", true, false, false, false},
        {"FFSYS", 300, "<FFSYS enable=\"true\"/>", false, true, true, false},
        {"FFSYS", 300, On("FFSYS", K("CFG_LIRRA_FFSYS_SEL", "2")), false, false, false, false},
        {"FFSYS", 299, "<FFSYS enable=\"true\"/>", false, false, false, false},
        {"FTPd", 200, "<FTPd/>", false, true, false, false},
        {"FTPd", 200, "<FTPd enable=\"true\"/>", false, true, false, false},
        {"FTPd", 300, "<FTPd/>", false, false, false, false},
        {"FTPd", 300, "<FTPd enable=\"true\"/>", false, true, true, false},
        {"SNTPc", 299, "<SNTPc/>", true, true, false, false},
        {"SNTPc", 300, On("SNTPc", K("CFG_LIRRA_SNTPC_SAMPLE_OUT", "true")), true, true, true, true},
        {"SNTPc", 300, On("SNTPc", K("CFG_LIRRA_SNTPC_SAMPLE_OUT", "true")), false, true, true, false},
        {"SNTPc", 300, On("SNTPc"), true, true, true, false},
        {"DHCPClient", 300, DhcpSample(""), true, true, true, true},
        {"DHCPClient", 300, DhcpSample(""), false, true, true, false},
        {"DHCPClient", 299, DhcpSample(""), true, true, true, false},
    };
    const std::string folder = testsupport::TestWorkFolder();
    // Only sample.c is written. The name none.c used below stays without a file, so a description
    // that merely lists a sample is not enough.
    testsupport::WriteFile(folder + "/sample.c", "int sample;\n");
    for (const FileRulesCase& c : cases) {
        SCOPED_TRACE(std::string(c.app) + " " + std::to_string(c.version) + " " + c.node);
        auto element =
            Element(c.app, c.withSamples ? "<SampleFiles><file>" + folder + "/sample.c</file></SampleFiles>"
                                         : "<SampleFiles><file>" + folder + "/none.c</file></SampleFiles>");
        std::unique_ptr<CLirraNetApp> app(CreateNetApp(c.app));
        // Here the node is the application's whole element, so the enable attribute is part of
        // what Load receives. The rules that depend on it could not be tested with the children
        // alone.
        app->Load(Node(c.node).second);
        EXPECT_EQ(app->NeedsCopyFiles(c.version, element.get()), c.copy);
        EXPECT_EQ(app->NeedsScriptFiles(c.version, element.get()), c.scripts);
        EXPECT_EQ(app->NeedsSampleFiles(c.version, element.get()), c.samples);
        // Without an element there is no list of samples to take from, so the answer is no even
        // for the rows that expect samples.
        EXPECT_FALSE(app->NeedsSampleFiles(c.version, nullptr));
    }
}

// A control is used when it is of the kind the field expects. Otherwise the field keeps its
// default, which is different from being set to zero.
TEST(NetAppDescription, ControlsOfAnotherKindAndRadioDataLeaveOrSetTheField) {
    // A text box where a spin box belongs, a spin box where a check box belongs.
    CLirraBootpc bootp;
    bootp.ApplyDescription(Element("BOOTPc", "<Parameter symbol=\"CFG_LIRRA_BOOTPC_DNS_NUM\"><TextBox "
                                             "name=\"IDC_ED_DNS_NUM\" text=\"9\"/></Parameter>")
                               .get());
    // The default of 2 remains although the text box holds a readable 9, so it is the kind of
    // control that is refused and not its value.
    EXPECT_EQ(bootp.dnsCount, 2u);
    // A checked button sets the field to its data, in decimal or as hexadecimal, so "0x10" gives
    // 16 and the unreadable "0xzz" gives 0. With both buttons checked the result is that of
    // IDC_RD_FFSYS_SIMPLE, 1. With neither checked, the data of 2 and 0 are ignored and the
    // default 1 stays.
    const struct {
        std::string radios;
        int32_t selection;
    } cases[] = {
        {"<RadioButton name=\"IDC_RD_FFSYS_OTHER\" checked=\"true\" data=\"0x10\"/>", 16},
        {"<RadioButton name=\"IDC_RD_FFSYS_OTHER\" checked=\"true\" data=\"2\"/>", 2},
        {"<RadioButton name=\"IDC_RD_FFSYS_OTHER\" checked=\"true\" data=\"0xzz\"/>", 0},
        {"<RadioButton name=\"IDC_RD_FFSYS_OTHER\" checked=\"true\" data=\"2\"/>"
         "<RadioButton name=\"IDC_RD_FFSYS_SIMPLE\" checked=\"true\" data=\"1\"/>",
         1},
        {"<RadioButton name=\"IDC_RD_FFSYS_OTHER\" checked=\"false\" data=\"2\"/>"
         "<RadioButton name=\"IDC_RD_FFSYS_SIMPLE\" checked=\"false\" data=\"0\"/>",
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.radios);
        // A new model for each row, as the last row relies on the default that an earlier row
        // would have overwritten.
        CLirraFfsys app;
        app.ApplyDescription(
            Element("FFSYS", "<Parameter symbol=\"CFG_LIRRA_FFSYS_SEL\">" + c.radios + "</Parameter>").get());
        EXPECT_EQ(app.selection, c.selection);
    }
}

} // namespace
