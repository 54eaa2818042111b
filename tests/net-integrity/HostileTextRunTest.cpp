// Every stored text of the stack that a generator writes into C (a name, an
// ID, a string, an address, a file) set to each of a set of hostile texts,
// the network sample or the project of every application run headless: the
// run either ends with status 1, a line naming the key and nothing written,
// or writes sources that hold the text as the project holds it and compile
// for the host and the target. One installation serves every case.

#include "GenerationSupport.h"

#include "Encoding/Babel.h"

#include <regex>

#include <unistd.h>

namespace {

// Picks the project a case starts from. kSample also has the sample's page and certificate copied
// into the work folder, while kApps has its relative paths into the sample made absolute instead,
// so a new fixture needs its own answer to where its files are found.
enum class Fixture { kSample, kApps };

// How a key is stored: the text of an element (as the program writes it,
// between double quotes where it keeps blanks so), or an attribute.
enum class Place { kElement, kQuoted, kAttribute };

// One row of the table: where a text is stored in the project, how to get the generator to use it,
// and which generated file to look in. It is an aggregate filled by position, so the order of the
// fields matters, and the field with a default stands last so that rows can leave it out.
struct Case {
    // Serves as the test's name and as its work folder, so it has to be unique in the table and
    // made of characters that GoogleTest allows in a test name.
    const char* name;
    Fixture fixture;
    // The name of the element or attribute. It is also put unescaped into the regular expression
    // that looks for the error line, so it must hold no characters special to one; letters, digits
    // and underscores are fine.
    const char* key;
    Place place;
    // The element or attribute set is the first after this text ("": the first of all).
    const char* after;
    // The file that holds the text when the run writes one.
    const char* file;
    // Edits that make the generator write the text (a flag set), first occurrence each.
    std::vector<std::pair<std::string, std::string>> edits;
    // A name another setting of the project has.
    const char* elsewhere = "ID_LIRRA_SEM";
};

// One text to try on every case. The label is used in failure messages, and the label "used
// elsewhere" is also compared in the test to swap in the case's own text, so renaming it here
// alone would turn that entry into a second empty text.
struct Hostile {
    const char* label;
    std::string text; // UTF-8 (a project file holds code page 932, as the program holds its texts)
};

const std::vector<Hostile>& HostileTexts() {
    static const std::vector<Hostile> texts = {
        {"empty", ""},
        {"blank", " "},
        {"digits first", "12abc"},
        {"inner blank", "a b"},
        {"trigraph", "?\?/"},
        {"double quote", "\""},
        {"backslash", "\\"},
        {"newline", "a\nb"},
        {"full-width digits", "１２３"},
        {"2^31", "2147483648"},
        {"2^63", "9223372036854775808"},
        {"keyword", "int"},
        {"used elsewhere", ""}, // the case's own
    };
    return texts;
}

// The text as the program holds it after reading (code page 932, as the
// project file holds it), without the blanks around an element's text
// that nothing protects.
std::string Held(const std::string& text, Place place) {
    // For an attribute or a quoted text nothing is trimmed, so a single blank stays a blank there,
    // and the quotes that SetValue adds around a quoted text are not part of the result.
    std::string held = text;
    if (place == Place::kElement) {
        const size_t first = held.find_first_not_of(" \t\r\n");
        // Only the ends are trimmed: " a b " has its first kept character at 1 and its last at 3,
        // giving 3 - 1 + 1 = 3 characters, "a b", with the inner blank kept. A text of nothing but
        // blanks has no first character and becomes empty, which the test then treats as having
        // nothing to look for.
        held = first == std::string::npos ? ""
                                          : held.substr(first, held.find_last_not_of(" \t\r\n") - first + 1);
    }
    return held;
}

// The project text with the case's key set to value.
bool SetValue(std::string& project, const Case& c, const std::string& value) {
    // Starting the search at this text selects among elements of the same name: with ">cgi<" the
    // first CFG_LIRRA_HTTPD_CONTENT_RES after a CGI entry's type is set, not the first one of the
    // project.
    const size_t from = *c.after ? project.find(c.after) : 0;
    if (from == std::string::npos)
        return false;
    const std::string key = c.key;
    if (c.place == Place::kAttribute) {
        const size_t at = project.find(key + "=\"", from);
        if (at == std::string::npos)
            return false;
        // Skips the key, the equals sign and the opening quote. For CFG_LIRRA_IFID, 14 characters
        // long, the value starts 16 characters after the match, and everything up to the next
        // double quote is replaced.
        const size_t start = at + key.size() + 2;
        project.replace(start, project.find('"', start) - start, XmlEscaped(value, true));
        return true;
    }
    // The protecting quotes are added before escaping, because they belong to the element's text
    // and have to come back from the XML reader along with the value.
    const std::string text = XmlEscaped(c.place == Place::kQuoted ? "\"" + value + "\"" : value, false);
    // The tag is searched without its closing bracket so that both <KEY> and the self-closed
    // <KEY/> are found. The match is therefore one of a prefix: no element between the starting
    // point and the wanted one may have a name that begins with the key.
    const size_t open = project.find("<" + key, from);
    if (open == std::string::npos)
        return false;
    const size_t end = project.find('>', open);
    // An empty setting is stored as a self-closed element, which has no text to replace, so the
    // whole tag is exchanged for an opening tag, the text and a closing tag.
    if (project[end - 1] == '/') {
        project.replace(open, end + 1 - open, "<" + key + ">" + text + "</" + key + ">");
        return true;
    }
    const size_t close = project.find("</" + key + ">", end);
    // Replaces what lies between the tags. In <K>ab</K> the opening tag ends at 2 and the closing
    // tag starts at 5, so 5 - 2 - 1 = 2 characters are replaced from position 3 on.
    project.replace(end + 1, close - end - 1, text);
    return true;
}

// The C string literals of a source, their bytes as C reads them.
std::vector<std::string> StringLiterals(const std::string& source) {
    std::vector<std::string> literals;
    for (size_t at = 0; at < source.size(); ++at) {
        // Without this step the double quote in '"' would be taken for the start of a string and
        // every literal after it would be read inside out. The search for the closing quote begins
        // past the character itself, two positions on for 'a' and three for '\'', where the
        // escaped quote must not end the constant.
        if (source[at] == '\'') {
            // A character constant: skip it whole.
            at = source.find('\'', at + (source[at + 1] == '\\' ? 3 : 2));
            continue;
        }
        // Quotes and apostrophes in a comment must not count. The position is left on the final
        // slash, and the loop's own increment then moves past it.
        if (source.compare(at, 2, "/*") == 0) {
            at = source.find("*/", at + 2) + 1;
            continue;
        }
        if (source[at] != '"')
            continue;
        std::string bytes;
        // The inner loop advances the same position as the outer one and stops on the closing
        // quote, so the outer increment continues behind the literal. An escaped quote never ends
        // the literal, because the branch below consumes the character after a backslash.
        for (++at; at < source.size() && source[at] != '"'; ++at) {
            if (source[at] != '\\') {
                bytes += source[at];
                continue;
            }
            const char e = source[++at];
            if (e >= '0' && e <= '7') {
                int value = 0;
                // An octal escape has at most three digits, so "\1012" is the byte 65, from 1 * 64
                // + 0 * 8 + 1, followed by the character 2. The digit loop ends one past the last
                // digit.
                for (int n = 0; n < 3 && source[at] >= '0' && source[at] <= '7'; ++n)
                    value = value * 8 + (source[at++] - '0');
                // Steps back onto the last digit, since the increment of the enclosing loop would
                // otherwise skip the character that follows the escape.
                --at;
                bytes += char(value);
            } else {
                // The two strings are parallel: the letter at a position in the first stands for
                // the byte at the same position in the second, so they have to be extended
                // together. A character not in the first is taken as itself.
                static const std::string from = "ntr\\\"'?", to = "\n\t\r\\\"'?";
                const size_t which = from.find(e);
                bytes += which == std::string::npos ? e : to[which];
            }
        }
        literals.push_back(bytes);
    }
    return literals;
}

// The file compiles for the host and the target, as it is in its folder.
void ExpectFileCompiles(const std::string& folder, const std::string& file) {
    // Checks the file with each compiler of the list separately, so a failure under one does not
    // hide the result of the others. The log is overwritten or reused in the output folder, and
    // its content is added to the failure message.
    for (const std::string& compiler : TargetCompile::Compilers()) {
        // A header is not compiled directly but through a small source that includes it:
        // lirra_cfg.h is checked by include_lirra_cfg.h.c. The length is tested first because the
        // comparison starts two characters before the end.
        const std::string unit =
            file.size() > 2 && file.compare(file.size() - 2, 2, ".h") == 0 ? "include_" + file + ".c" : file;
        // The typedef gives the unit a declaration of its own, as ISO C does not allow an empty
        // one and a header may hold nothing but macros. It also follows the include directly, so a
        // declaration left open at the end of the header shows as an error.
        if (unit != file)
            WriteFile(folder + "/" + unit, "#include \"" + file + "\"\ntypedef int header_compiles;\n");
        EXPECT_TRUE(TargetCompile::CompileUnit(folder, unit, compiler, folder + "/compile.log"))
            << compiler << " " << file << "\n"
            << ReadFile(folder + "/compile.log");
    }
}

// Forwarding switched on, with a route and a filter.
const std::vector<std::pair<std::string, std::string>> kForwarding = {
    {"<FORWARDING enable=\"false\">", "<FORWARDING enable=\"true\">"},
    {"<CFG_LIRRA_FORWARDING_FLTTBL_SIZE>0<", "<CFG_LIRRA_FORWARDING_FLTTBL_SIZE>4<"},
    {"<CFG_LIRRA_FORWARDING_RTE_COUNT>0</CFG_LIRRA_FORWARDING_RTE_COUNT>",
     "<CFG_LIRRA_FORWARDING_RTE_COUNT>1</CFG_LIRRA_FORWARDING_RTE_COUNT><RTE>"
     "<CFG_LIRRA_FORWARDING_RTE_GDEVICE>false</CFG_LIRRA_FORWARDING_RTE_GDEVICE>"
     "<CFG_LIRRA_FORWARDING_RTE_IPADDR>192.168.2.0</CFG_LIRRA_FORWARDING_RTE_IPADDR>"
     "<CFG_LIRRA_FORWARDING_RTE_SUBNET>255.255.255.0</CFG_LIRRA_FORWARDING_RTE_SUBNET>"
     "<CFG_LIRRA_FORWARDING_RTE_GATEWAY>192.168.1.1</CFG_LIRRA_FORWARDING_RTE_GATEWAY>"
     "<CFG_LIRRA_FORWARDING_RTE_DEVICE>ID_NETIF_DEV1</CFG_LIRRA_FORWARDING_RTE_DEVICE></RTE>"},
    {"<CFG_LIRRA_FORWARDING_FLT_COUNT>0</CFG_LIRRA_FORWARDING_FLT_COUNT>",
     "<CFG_LIRRA_FORWARDING_FLT_COUNT>1</CFG_LIRRA_FORWARDING_FLT_COUNT><FLT>"
     "<CFG_LIRRA_FORWARDING_FLT_PROTO>6</CFG_LIRRA_FORWARDING_FLT_PROTO>"
     "<CFG_LIRRA_FORWARDING_FLT_UNSET>false</CFG_LIRRA_FORWARDING_FLT_UNSET>"
     "<CFG_LIRRA_FORWARDING_FLT_ICMP>false</CFG_LIRRA_FORWARDING_FLT_ICMP>"
     "<CFG_LIRRA_FORWARDING_FLT_DSTPORT>80</CFG_LIRRA_FORWARDING_FLT_DSTPORT>"
     "<CFG_LIRRA_FORWARDING_FLT_TYPE>0</CFG_LIRRA_FORWARDING_FLT_TYPE>"
     "<CFG_LIRRA_FORWARDING_FLT_FWIP>192.168.2.10</CFG_LIRRA_FORWARDING_FLT_FWIP>"
     "<CFG_LIRRA_FORWARDING_FLT_FWPORT>8080</CFG_LIRRA_FORWARDING_FLT_FWPORT></FLT>"},
};

// The rows copy kForwarding when this function is first called, so that table has to be
// initialised by then; it stands earlier in this file for that reason. Where the default text for
// "used elsewhere" would be no clash of the same kind, a row gives its own, such as "D" for a
// drive or "DID_UART1" for a device.
const std::vector<Case>& Cases() {
    using E = std::vector<std::pair<std::string, std::string>>;
    const Place el = Place::kElement;
    static const std::vector<Case> cases = {
        // The interfaces' and sockets' IDs, macros of lirra_cfg.h.
        {"InterfaceId", Fixture::kSample, "CFG_LIRRA_IFID", Place::kAttribute, "", "lirra_cfg.h", {}},
        {"SocketId",
         Fixture::kSample,
         "CFG_LIRRA_SOCID",
         Place::kAttribute,
         "",
         "lirra_cfg.h",
         {},
         "ID_NETIF_DEV1"},
        {"SocketInterface", Fixture::kSample, "CFG_LIRRA_SOC_BINDIF", el, "", "lirra_cfg.c", {}},
        {"InterfaceDevice", Fixture::kSample, "CFG_LIRRA_IFDEV", el, "", "lirra_cfg.c", {}, "Ethernet1"},
        {"InterfaceMac", Fixture::kSample, "CFG_LIRRA_IFMAC", el, "", "lirra_cfg.c", {}},
        {"InterfaceAddress", Fixture::kSample, "CFG_LIRRA_IF_IPADDR", el, "", "lirra_cfg.c", {}},
        {"InterfaceSubnet", Fixture::kSample, "CFG_LIRRA_IF_SUBNET", el, "", "lirra_cfg.c", {}},
        {"InterfaceGateway", Fixture::kSample, "CFG_LIRRA_IF_GATEWAY", el, "", "lirra_cfg.c", {}},
        {"InterfaceIPv6Address", Fixture::kSample, "CFG_LIRRA_IF_IP6_ADDR", el, "", "lirra_cfg.c", {}},
        {"InterfaceIPv6Router", Fixture::kSample, "CFG_LIRRA_IF_IP6_ROUTER", el, "", "lirra_cfg.c", {}},
        // IPv4 forwarding with a route and a filter.
        {"ForwardingGlobalInterface", Fixture::kSample, "CFG_LIRRA_FORWARDING_GLOBAL_DEVICE", el, "",
         "lirra_cfg.c", kForwarding},
        {"RouteAddress", Fixture::kSample, "CFG_LIRRA_FORWARDING_RTE_IPADDR", el, "", "lirra_cfg.c",
         kForwarding},
        {"RouteInterface", Fixture::kSample, "CFG_LIRRA_FORWARDING_RTE_DEVICE", el, "", "lirra_cfg.c",
         kForwarding},
        {"FilterProtocol", Fixture::kSample, "CFG_LIRRA_FORWARDING_FLT_PROTO", el, "", "lirra_cfg.c",
         kForwarding},
        {"FilterPort", Fixture::kSample, "CFG_LIRRA_FORWARDING_FLT_DSTPORT", el, "", "lirra_cfg.c",
         kForwarding},
        {"FilterAddress", Fixture::kSample, "CFG_LIRRA_FORWARDING_FLT_FWIP", el, "", "lirra_cfg.c",
         kForwarding},
        // A PPP link.
        {"PppUser", Fixture::kSample, "CFG_LIRRA_PPP_USERNAME", el, "", "lirra_ppp_cfg.c", {}},
        {"PppPassword", Fixture::kSample, "CFG_LIRRA_PPP_PASSWORD", el, "", "lirra_ppp_cfg.c", {}},
        {"PppDial", Fixture::kSample, "CFG_LIRRA_PPP_DIAL", el, "", "lirra_ppp_cfg.c", {}},
        {"PppUart",
         Fixture::kSample,
         "CFG_LIRRA_PPP_MODEM_DEVID",
         el,
         "",
         "lirra_ppp_cfg.c",
         {},
         "DID_UART1"},
        {"PppLocalAddress", Fixture::kSample, "CFG_LIRRA_PPP_IP_LOCAL", el, "", "lirra_ppp_cfg.c",
         E{{"<CFG_LIRRA_PPP_AUTO_IP>0<", "<CFG_LIRRA_PPP_AUTO_IP>1<"}}},
        {"PppDnsServer", Fixture::kSample, "CFG_LIRRA_PPP_DNS_PRIMARY", el, "", "lirra_ppp_cfg.c",
         E{{"<CFG_LIRRA_PPP_AUTO_DNS>0<", "<CFG_LIRRA_PPP_AUTO_DNS>1<"}}},
        {"PppRemoteAddress", Fixture::kSample, "CFG_LIRRA_PPP_IP_REMOTE", el, "", "lirra_ppp_cfg.c",
         E{{"<CFG_LIRRA_PPP_AUTO_IP>0<", "<CFG_LIRRA_PPP_AUTO_IP>1<"},
           {"<CFG_LIRRA_PPP_IP_LOCAL/>", "<CFG_LIRRA_PPP_IP_LOCAL>10.0.0.1</CFG_LIRRA_PPP_IP_LOCAL>"}}},
        {"PppSecondDnsServer", Fixture::kSample, "CFG_LIRRA_PPP_DNS_SECONDARY", el, "", "lirra_ppp_cfg.c",
         E{{"<CFG_LIRRA_PPP_AUTO_DNS>0<", "<CFG_LIRRA_PPP_AUTO_DNS>1<"},
           {"<CFG_LIRRA_PPP_DNS_PRIMARY/>",
            "<CFG_LIRRA_PPP_DNS_PRIMARY>10.0.0.2</CFG_LIRRA_PPP_DNS_PRIMARY>"}}},
        // SSL's certificate: an array of its own name, the bytes of its file.
        {"CertificateName", Fixture::kSample, "CFG_LIRRA_SSL_VARIABLE_NAME", el, "", "lirra_ssl_cfg.c", {}},
        {"CertificateFile", Fixture::kSample, "CFG_LIRRA_SSL_PATH", el, "", "lirra_ssl_cfg.c", {}},
        // The HTTP server: a page, a CGI function, the extension's function.
        {"ContentUrl", Fixture::kSample, "CFG_LIRRA_HTTPD_CONTENT_URL", el, "", "lirra_httpd_cfg.c", {}},
        {"ContentType", Fixture::kSample, "CFG_LIRRA_HTTPD_CONTENT_TYPE", el, "", "lirra_httpd_cfg.c", {}},
        {"ContentFile", Fixture::kSample, "CFG_LIRRA_HTTPD_CONTENT_RES", el, "", "lirra_httpd_cfg.c", {}},
        {"ContentFunction",
         Fixture::kSample,
         "CFG_LIRRA_HTTPD_CONTENT_RES",
         el,
         ">cgi<",
         "lirra_httpd_cfg.c",
         {}},
        {"ExtensionFunction", Fixture::kSample, "CFG_LIRRA_HTTPD_EXT_CBK", el, "", "lirra_httpd_cfg.c",
         E{{"<CFG_LIRRA_HTTPD_EXT_USE>false<", "<CFG_LIRRA_HTTPD_EXT_USE>true<"}}},
        // The Telnet server's shell.
        {"AytReply",
         Fixture::kSample,
         "CFG_LIRRA_TELNETD_MSG_TC_AYT",
         Place::kQuoted,
         "",
         "lirra_telnetd_cfg.c",
         {}},
        {"Welcome",
         Fixture::kSample,
         "CFG_LIRRA_SH_MSG_WELCOME",
         Place::kQuoted,
         "",
         "lirra_telnetd_cfg.c",
         {}},
        {"UserPrompt",
         Fixture::kSample,
         "CFG_LIRRA_SH_MSG_USR_PRMPT",
         Place::kQuoted,
         "",
         "lirra_telnetd_cfg.c",
         {}},
        {"PasswordPrompt",
         Fixture::kSample,
         "CFG_LIRRA_SH_MSG_PWD_PRMPT",
         Place::kQuoted,
         "",
         "lirra_telnetd_cfg.c",
         {}},
        {"LoginOk",
         Fixture::kSample,
         "CFG_LIRRA_SH_MSG_LOGIN_OK",
         Place::kQuoted,
         "",
         "lirra_telnetd_cfg.c",
         {}},
        {"LoginNg",
         Fixture::kSample,
         "CFG_LIRRA_SH_MSG_LOGIN_NG",
         Place::kQuoted,
         "",
         "lirra_telnetd_cfg.c",
         {}},
        {"CommandPrompt",
         Fixture::kSample,
         "CFG_LIRRA_SH_MSG_CMD_PRMPT",
         Place::kQuoted,
         "",
         "lirra_telnetd_cfg.c",
         {}},
        {"TooLong",
         Fixture::kSample,
         "CFG_LIRRA_SH_MSG_CMD_LONG",
         Place::kQuoted,
         "",
         "lirra_telnetd_cfg.c",
         {}},
        {"ShellUser",
         Fixture::kSample,
         "CFG_LIRRA_LOGINUSER_USER_NAME",
         el,
         "<Telnetd",
         "lirra_telnetd_cfg.c",
         {}},
        {"ShellPassword",
         Fixture::kSample,
         "CFG_LIRRA_LOGINUSER_USER_PASS",
         el,
         "<Telnetd",
         "lirra_telnetd_cfg.c",
         {}},
        {"CommandName", Fixture::kSample, "CFG_LIRRA_TELNETD_CMD_NAME", el, "", "lirra_telnetd_cfg.c", {}},
        {"CommandFunction",
         Fixture::kSample,
         "CFG_LIRRA_TELNETD_CMD_FUNC",
         el,
         "",
         "lirra_telnetd_cfg.c",
         {}},
        {"CommandText", Fixture::kSample, "CFG_LIRRA_TELNETD_CMD_DESCR", el, "", "lirra_telnetd_cfg.c", {}},
        {"CommandUsage", Fixture::kSample, "CFG_LIRRA_TELNETD_CMD_USAGE", el, "", "lirra_telnetd_cfg.c", {}},
        {"ShellLoginFunction", Fixture::kSample, "CFG_LIRRA_SH_AUTHCBK", el, "", "lirra_telnetd_cfg.c",
         E{{"<CFG_LIRRA_SH_USE_AUTHCBK>false<", "<CFG_LIRRA_SH_USE_AUTHCBK>true<"}}},
        // The SNMP agent.
        {"SnmpFunction", Fixture::kSample, "CFG_LIRRA_SNMP_CBK", el, "", "lirra_snmp_cfg.c", {}},
        {"SnmpInterface", Fixture::kSample, "CFG_LIRRA_SNMP_NET_DEV_NUM", el, "", "lirra_snmp_cfg.c", {}},
        {"SnmpCommunity", Fixture::kSample, "CFG_LIRRA_SNMP_COM_NAME", el, "", "lirra_snmp_cfg.c", {}},
        {"SysDescr", Fixture::kSample, "CFG_LIRRA_SNMP_MIB_SYS_DESCR", el, "", "lirra_snmp_cfg.c", {}},
        {"SysObjectId", Fixture::kSample, "CFG_LIRRA_SNMP_MIB_SYS_OBJECTID", el, "", "lirra_snmp_cfg.c", {}},
        {"SysContact", Fixture::kSample, "CFG_LIRRA_SNMP_MIB_SYS_CONTACT", el, "", "lirra_snmp_cfg.c", {}},
        {"SysName", Fixture::kSample, "CFG_LIRRA_SNMP_MIB_SYS_NAME", el, "", "lirra_snmp_cfg.c", {}},
        {"SysLocation", Fixture::kSample, "CFG_LIRRA_SNMP_MIB_SYS_LOCATION", el, "", "lirra_snmp_cfg.c", {}},
        // The clients' sample tasks and the MQTT client.
        {"SntpServer", Fixture::kSample, "CFG_LIRRA_SNTPC_ST_SVRIPA", el, "", "lirra_sntpc_cfg.c", {}},
        {"SntpFunction", Fixture::kSample, "CFG_LIRRA_SNTPC_ST_USRCBK", el, "", "lirra_sntpc_cfg.c", {}},
        {"DhcpClientFunction",
         Fixture::kSample,
         "CFG_LIRRA_DHCPC_ST_USRCBK",
         el,
         "",
         "lirra_dhcpc_cfg.c",
         {}},
        {"MqttClientId", Fixture::kSample, "CFG_LIRRA_MQTTC_CLI_ID", el, "", "lirra_mqttc_cfg.c", {}},
        {"MqttFunction", Fixture::kSample, "CFG_LIRRA_MQTTC_RX_CALLBACK", el, "", "lirra_mqttc_cfg.c", {}},
        // The DHCP server: its interface, addresses, function, objects, MAC and options.
        {"DhcpInterface", Fixture::kApps, "CFG_LIRRA_DHCPD_BINDIF", el, "", "lirra_dhcpd_cfg.c", {}},
        {"DhcpAddress", Fixture::kApps, "CFG_LIRRA_DHCPD_IPADDR", el, "", "lirra_dhcpd_cfg.c", {}},
        {"DhcpSubnet", Fixture::kApps, "CFG_LIRRA_DHCPD_SUBNET", el, "", "lirra_dhcpd_cfg.c", {}},
        {"DhcpGateway", Fixture::kApps, "CFG_LIRRA_DHCPD_GATEWAY", el, "", "lirra_dhcpd_cfg.c", {}},
        {"DhcpFunction", Fixture::kApps, "CFG_LIRRA_DHCPD_ALT_CALLBACK", el, "", "lirra_dhcpd_cfg.c", {}},
        {"DhcpSocket", Fixture::kApps, "CFG_LIRRA_DHCPD_SOCK_ID", el, "", "lirra_dhcpd_cfg.c", {}},
        {"DhcpTask", Fixture::kApps, "CFG_LIRRA_DHCPD_TASK_ID", el, "", "lirra_dhcpd_cfg.c", {}},
        {"DhcpReceiveTask", Fixture::kApps, "CFG_LIRRA_DHCPD_RCVTASK_ID", el, "", "lirra_dhcpd_cfg.c", {}},
        {"DhcpMailbox", Fixture::kApps, "CFG_LIRRA_DHCPD_MBX_ID", el, "", "lirra_dhcpd_cfg.c", {}},
        {"DhcpPool", Fixture::kApps, "CFG_LIRRA_DHCPD_MEMPOOL_ID", el, "", "lirra_dhcpd_cfg.c", {}},
        {"DhcpReservedMac", Fixture::kApps, "CFG_LIRRA_DHCPD_RESERV_MAC", el, "", "lirra_dhcpd_cfg.c", {}},
        {"DhcpAddressOption", Fixture::kApps, "CFG_LIRRA_DHCPD_OPT_DATA", el, "", "lirra_dhcpd_cfg.c", {}},
        {"DhcpTextOption",
         Fixture::kApps,
         "CFG_LIRRA_DHCPD_OPT_DATA",
         el,
         "<CFG_LIRRA_DHCPD_OPT_OPTVALUE>15<",
         "lirra_dhcpd_cfg.c",
         // Its length is that of its text, whatever is stored.
         {}},
        // The other servers and clients of the project of every application.
        {"SmtpBoundary", Fixture::kApps, "CFG_LIRRA_SMTPUA_MIME_BND_HEAD", el, "", "lirra_smtpua_cfg.c", {}},
        {"SntpServerInterface", Fixture::kApps, "CFG_LIRRA_SNTPD_BINDIF", el, "", "lirra_sntpd_cfg.c", {}},
        {"TftpServerInterface", Fixture::kApps, "CFG_LIRRA_TFTPD_BINDIF", el, "", "lirra_tftpd_cfg.c", {}},
        {"TftpRootDrive", Fixture::kApps, "CFG_LIRRA_TFTPD_ROOT_DIR", el, "", "lirra_tftpd_cfg.c", {}, "D"},
        {"BootFunction", Fixture::kApps, "CFG_LIRRA_BOOTPC_FUNC", el, "", "lirra_bootpc_cfg.c", {}},
        {"FileSystemDrive", Fixture::kApps, "CFG_LIRRA_FFSYS_DRV", el, "", "lirra_ffsys_cfg.c", {}, "D"},
        {"FtpDrive", Fixture::kApps, "CFG_LIRRA_FTPD_DRV", el, "", "lirra_ftpd_cfg.c", {}, "D"},
        {"FtpSystReply", Fixture::kApps, "CFG_LIRRA_FTPD_SYSTCMD", el, "", "lirra_ftpd_cfg.c", {}},
        {"FtpLoginFunction", Fixture::kApps, "CFG_LIRRA_FTPD_AUTHCBK", el, "", "lirra_ftpd_cfg.c",
         E{{"<CFG_LIRRA_FTPD_USE_AUTHCBK>false<", "<CFG_LIRRA_FTPD_USE_AUTHCBK>true<"}}},
        {"FtpUser", Fixture::kApps, "CFG_LIRRA_LOGINUSER_USER_NAME", el, "<FTPd", "lirra_ftpd_cfg.c", {}},
        {"HttpHeaderName", Fixture::kApps, "CFG_LIRRA_HTTPC_HEADER_NAME", el, "", "lirra_httpc_cfg.c", {}},
        {"HttpHeaderValue", Fixture::kApps, "CFG_LIRRA_HTTPC_VALUE", el, "", "lirra_httpc_cfg.c", {}},
    };
    return cases;
}

// GoogleTest finds this through the namespace of Case, so it must stay in the same one. Failure
// messages and test lists then show the name and not a dump of the struct's bytes.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

class HostileTextRun : public ::testing::TestWithParam<Case> {
protected:
    // Runs once before the first case of the suite, and the cases share the folder it stores. They
    // only run the program from it; what they write goes to a work folder of their own.
    static void SetUpTestSuite() { bin = SharedProgramFolder(Root()); }

    static std::string Root() { return std::string(KUVO_TEST_WORK_DIR) + "/HostileTextRun"; }

    static std::string bin;
};

std::string HostileTextRun::bin;

TEST_P(HostileTextRun, StatusOneNamingTheKeyOrSourcesHoldingTheText) {
    // Checked here because a missing program would otherwise show up as an odd exit status in each
    // run below.
    ASSERT_TRUE(fs::exists(bin + "/Configurator"));
    const Case& c = GetParam();
    const std::string sample = std::string(KUVO_SOURCE_DIR) + "/samples/RZA2M-Net";
    std::string base;
    if (c.fixture == Fixture::kSample) {
        base = ReadFile(sample + "/KuvoProject.tvc");
    } else {
        base = ReadFile(std::string(KUVO_SOURCE_DIR) + "/tests/generation/data/apps/KuvoProject.tvc");
        // The relative path is right only from the folder of the data file, four levels below the
        // source root. The project is run from a copy in the work folder, so the path is made
        // absolute.
        ReplaceAll(base, "../../../../samples/RZA2M-Net/", sample + "/");
    }
    // The edits come before the key is set, as some keys exist only through them: the route and
    // filter elements are inserted by kForwarding. An edit that finds nothing stops the test,
    // because the generator might then never write the text and the runs would prove nothing.
    for (const auto& edit : c.edits) {
        const size_t at = base.find(edit.first);
        ASSERT_NE(at, std::string::npos) << edit.first;
        base.replace(at, edit.first.size(), edit.second);
    }
    for (const Hostile& hostile : HostileTexts()) {
        // The conversion happens once, here, and the bytes it yields are used both for the project
        // and for the later search in the source. Nothing after this point compares UTF-8 text.
        const std::string value = babel::utf8_to_sjis_cp932(
            std::string(hostile.label) == "used elsewhere" ? c.elsewhere : hostile.text);
        // One test covers the whole list of texts, so this is what tells which of them a failure
        // belongs to. For "used elsewhere" the quotes are empty, as that text comes from the case.
        SCOPED_TRACE(std::string(hostile.label) + " \"" + hostile.text + "\"");
        const std::string work = Root() + "/" + c.name;
        const std::string out = work + "/out";
        // Each text starts with an empty folder. Files left by the previous run would make a
        // refused run look as if it had written something, or let an old source be checked in
        // place of a new one.
        fs::remove_all(work);
        fs::create_directories(out);
        if (c.fixture == Fixture::kSample) {
            // The sample's project now lies in the work folder, so the page and the certificate
            // are placed beside it under the same relative paths as in the sample.
            fs::create_directories(work + "/certs");
            fs::copy_file(sample + "/index.html", work + "/index.html");
            fs::copy_file(sample + "/certs/root-ca.pem", work + "/certs/root-ca.pem");
        }
        // A fresh copy for each text, so that only one hostile value is in the project at a time
        // and SetValue finds the element in its original form.
        std::string project = base;
        ASSERT_TRUE(SetValue(project, c, value)) << c.key;
        WriteFile(work + "/KuvoProject.tvc", project);
        // A run that does not end is killed (status 124), never waited for.
        const int status = Platform::RunShellCommand(bin,
                                                     "LC_ALL=C timeout 120 ./Configurator -f '" + work +
                                                         "/KuvoProject.tvc' -o '" + out + "' > '" + work +
                                                         "/stdout.txt' 2> '" + work + "/stderr.txt'",
                                                     0);
        const std::string errors = ReadFile(work + "/stderr.txt");
        if (status == 1) {
            // A line of the stack's section names the key.
            const std::regex named("\\[Middle-Lirra\\] [^\\n]*" + std::string(c.key) + " = \"");
            // The expression does not cross a line break, so the section's tag and the key have to
            // be in the same line, followed by an equals sign and the opening quote of the value.
            EXPECT_TRUE(std::regex_search(errors, named)) << errors;
            // A refusal must come before the first file is written. The program's messages go to
            // the work folder, one level up, so they do not count here.
            EXPECT_TRUE(FileNames(out).empty());
            continue;
        }
        // Catches every other ending, a run killed by the time limit included, and stops the case
        // with both outputs in the message.
        ASSERT_EQ(status, 0) << errors << ReadFile(work + "/stdout.txt");
        // The text as the project holds it is in the file: a string
        // literal of its bytes, or the name itself.
        const std::string held = Held(value, c.place);
        const std::string source = ReadFile(out + "/" + c.file);
        // When nothing is left after trimming, as with a single blank in an unquoted element,
        // there is no text to look for, and only the compile check below applies.
        if (!held.empty()) {
            const std::vector<std::string> literals = StringLiterals(source);
            const bool asString = std::find(literals.begin(), literals.end(), held) != literals.end();
            // Only a text shaped like a C name may pass as a name. It also guards the next line:
            // an identifier has no characters special to a regular expression, and for other
            // texts, such as a lone backslash, the expression is never built.
            const bool identifier = std::regex_match(held, std::regex("[A-Za-z_][A-Za-z0-9_]*"));
            // The word boundaries keep a longer name that merely contains the text from counting.
            // A text such as 2147483648 or 12abc is no identifier and so passes only as a complete
            // string literal.
            const bool asName = identifier && std::regex_search(source, std::regex("\\b" + held + "\\b"));
            EXPECT_TRUE(asString || asName) << held << "\n" << source;
        }
        // Needed besides the search: "int" is shaped like a name and may occur in the source
        // anyway, and it is the compilers that reject it where a name is declared.
        ExpectFileCompiles(out, c.file);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, HostileTextRun, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             // Names each instance after its case instead of its index, so a
                             // single case can be selected with a filter and keeps its name when
                             // rows are added.
                             return std::string(info.param.name);
                         });

} // namespace
