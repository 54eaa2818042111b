// The twenty-one application models: the node of each, key by key in its
// order, with every key, with none and with values that do not convert;
// saving what was loaded; the description's defaults.

#include "LirraTestSupport.h"

#include "LirraClientApps.h"
#include "LirraServerApps.h"

#include "Common/TalXmlReader.h"
#include "Encoding/Babel.h"

#include <gtest/gtest.h>

#include <memory>

using lirratest::ptree;

namespace {

// How a key behaves under bad input. kNumber covers flags as well as numbers, since text that does
// not convert loads the key's default. kText takes any string, so nothing counts as bad for it.
// kWriteOnly is saved but not taken on loading, because the model derives it from another key: the
// enable attribute of Ping follows CFG_LIRRA_PING_ICMP_ECHO_USE.
enum KeyKind { kNumber, kText, kWriteOnly };

// One entry of a model's node, in node order: a key with its value in the
// full node and the value a node without it loads; or, without a key, the
// records of a list as XML.
struct Key {
    // Path below the application's node, split at dots, so "<xmlattr>.enable" is an attribute.
    // Null marks a list entry; it has to be tested before the pointer is made into a string.
    const char* key;
    // In entries with a key this differs from missing throughout the table, so a model that skips
    // a key when loading is caught. Keep that difference in new entries. For a list entry it is
    // the XML of one or more sibling records, without a common root.
    const char* value;
    // What the model saves after loading a node without the key. List entries leave it empty, as a
    // missing list loads no records and saves none.
    const char* missing = "";
    // Left out for flags and numbers; text entries and derived keys have to name their kind, or
    // the bad value test would expect the wrong result from them.
    KeyKind kind = kNumber;
};

// One application with its inputs and expected outputs. The tests build their nodes from keys
// through NodeOf and compare saved XML text, so a new setting of a model needs its entry here at
// the position where Save writes it.
struct ModelCase {
    // Serves both as the argument of CreateNetApp and as the tag of the application's node, so it
    // has to match the model's own name to the letter.
    const char* name;
    // Copy takes the concrete class, while the tests hold CLirraNetApp pointers; this points to
    // the CopyAs instance that restores the type.
    void (*copy)(CLirraNetApp& to, const CLirraNetApp& from);
    // The order counts: the saved node is compared as text, so two swapped entries fail although
    // the same values are there. List entries stand between the keys where the model writes its
    // records, as the two lists of Telnetd do around its authentication keys.
    std::vector<Key> keys;
    // A new model's values where they differ from a node without the keys.
    std::vector<std::pair<const char*, const char*>> fresh;
    // The parameters of a description element and the values they give a new model.
    std::string controls;
    // Given by the saved key, which may differ from the parameter's symbol:
    // CFG_LIRRA_BSDWRP_SOC_SNDPOW sets CFG_LIRRA_BSDWRP_SOC_SNDBUF. A key of the model that is not
    // named here must keep its value of a new model.
    std::vector<std::pair<const char*, const char*>> described;
};

// Both casts are unchecked: to and from must really be of class M. In the table this means that
// the template argument and the name of a case must belong together, as a mismatch is undefined
// behaviour and not a failed test.
template <class M> void CopyAs(CLirraNetApp& to, const CLirraNetApp& from) {
    static_cast<M&>(to).Copy(static_cast<const M&>(from));
}

// The builders below paste their arguments into the XML unescaped, so names, texts and data must
// not hold quotes, ampersands or angle brackets. Several controls of one parameter, such as a
// group of radio buttons, are passed as one joined string.
std::string Param(const std::string& symbol, const std::string& controls) {
    return "<Parameter symbol=\"" + symbol + "\">" + controls + "</Parameter>";
}
// For a plain flag the checked state gives the value and data stays "1". The SNMP trap boxes pass
// their own data, because there each checked box adds its bit to a mask.
std::string Check(const std::string& name, bool checked, const std::string& data = "1") {
    return "<CheckBox name=\"" + name + "\" checked=\"" + (checked ? "true" : "false") + "\" data=\"" + data +
           "\"/>";
}
// The data of the checked button becomes the setting, and it may be written in hexadecimal: "0x10"
// on the checked FFSYS button gives CFG_LIRRA_FFSYS_SEL the value 16.
std::string Radio(const std::string& name, bool checked, const std::string& data) {
    return "<RadioButton name=\"" + name + "\" checked=\"" + (checked ? "true" : "false") + "\" data=\"" +
           data + "\"/>";
}
// The bounds are fixed at 0 to 65535, and the positions used in the table lie within them. How a
// position becomes the setting is up to the model: BSDwrp shifts by it, so 12 gives 4096, and 33
// modulo 32 is 1 and gives 2.
std::string Spin(const std::string& name, int pos) {
    return "<SpinBox name=\"" + name + "\" lower=\"0\" upper=\"65535\" pos=\"" + std::to_string(pos) + "\"/>";
}
// The text goes in bare. For the shell messages of Telnetd the model adds the quotes itself, so
// the text OK is expected back as "OK" with its quotes, while CFG_LIRRA_TELNETD_MSG_TC_AYT stays
// as given.
std::string TextBox(const std::string& name, const std::string& text) {
    return "<TextBox name=\"" + name + "\" text=\"" + text + "\"/>";
}
// The selected index counts from 0: index 1 of C and D gives D. Text and data of an item are the
// same string here, so these cases do not show which of the two a model takes.
std::string Combo(const std::string& name, int selected, const std::vector<std::string>& data) {
    std::string xml = "<ComboBox name=\"" + name + "\" selectedindex=\"" + std::to_string(selected) + "\">";
    for (const std::string& item : data)
        xml += "<Item text=\"" + item + "\" data=\"" + item + "\"/>";
    return xml + "</ComboBox>";
}
// A parameter with one control.
std::string P(const std::string& symbol, const std::string& control) {
    return Param(symbol, control);
}

// Built once, on the first call, and shared by the tests, which must not change it. The described
// values follow from the controls: the checked SNMP trap boxes carry 0x1, 4, 0x8 and 16, which
// gives 29, while the unchecked 0x2 and 32 stay out. MQTTc has a spin box where its SSL parameter
// would have a check box and no described value for it, so that key is expected to stay false.
const std::vector<ModelCase>& Cases() {
    static const std::vector<ModelCase> cases = {
        {"BOOTPc",
         &CopyAs<CLirraBootpc>,
         {{"<xmlattr>.enable", "true", "false"},
          {"CFG_LIRRA_BOOTPC_DNS_NUM", "3", "2"},
          {"CFG_LIRRA_BOOTPC_GW_NUM", "1", "2"},
          {"CFG_LIRRA_BOOTPC_INI", "true", "false"},
          {"CFG_LIRRA_BOOTPC_FUNC", "boot_user", "", kText}},
         {{"CFG_LIRRA_BOOTPC_INI", "true"}},
         P("CFG_LIRRA_BOOTPC_USE", Check("IDC_CHK_BOOTPC_USE", true)) +
             P("CFG_LIRRA_BOOTPC_DNS_NUM", Spin("IDC_ED_DNS_NUM", 4)) +
             P("CFG_LIRRA_BOOTPC_GW_NUM", Spin("IDC_ED_GW_NUM", 3)) +
             P("CFG_LIRRA_BOOTPC_INI", Check("IDC_CHK_INI_BOOTPC", false)) +
             P("CFG_LIRRA_BOOTPC_FUNC", TextBox("IDC_CHK_BOOTP_FUNC", "bootp_user")),
         {{"<xmlattr>.enable", "true"},
          {"CFG_LIRRA_BOOTPC_DNS_NUM", "4"},
          {"CFG_LIRRA_BOOTPC_GW_NUM", "3"},
          {"CFG_LIRRA_BOOTPC_INI", "false"},
          {"CFG_LIRRA_BOOTPC_FUNC", "bootp_user"}}},
        {"BSDwrp",
         &CopyAs<CLirraBSDwrp>,
         {{"<xmlattr>.enable", "true", "false"},
          {"CFG_LIRRA_BSDWRP_TCPS_NUM", "8", "4"},
          {"CFG_LIRRA_BSDWRP_UDPS_NUM", "2", "4"},
          {"CFG_LIRRA_BSDWRP_SOC_SNDBUF", "4096", "1024"},
          {"CFG_LIRRA_BSDWRP_SOC_RCVBUF", "2048", "1024"}},
         {},
         // The buffers are given as exponents, the position taken modulo 32.
         P("CFG_LIRRA_BSDWRP_USE", Check("IDC_CHK_BSDWRP_USE", true)) +
             P("CFG_LIRRA_BSDWRP_TCPS_NUM", Spin("IDC_ED_TCPS_NUM", 6)) +
             P("CFG_LIRRA_BSDWRP_UDPS_NUM", Spin("IDC_ED_UDPS_NUM", 3)) +
             P("CFG_LIRRA_BSDWRP_SOC_SNDPOW", Spin("IDC_ED_SOC_SNDPOW", 12)) +
             P("CFG_LIRRA_BSDWRP_SOC_RCVPOW", Spin("IDC_ED_SOC_RCVPOW", 33)),
         {{"<xmlattr>.enable", "true"},
          {"CFG_LIRRA_BSDWRP_TCPS_NUM", "6"},
          {"CFG_LIRRA_BSDWRP_UDPS_NUM", "3"},
          {"CFG_LIRRA_BSDWRP_SOC_SNDBUF", "4096"},
          {"CFG_LIRRA_BSDWRP_SOC_RCVBUF", "2"}}},
        {"DNSc",
         &CopyAs<CLirraDnsc>,
         {{"<xmlattr>.enable", "true", "false"}},
         {},
         P("CFG_LIRRA_DNSC_USE", Check("IDC_CHK_DNSC_USE", true)),
         {{"<xmlattr>.enable", "true"}}},
        {"Ping",
         &CopyAs<CLirraPing>,
         {{"<xmlattr>.enable", "true", "false", kWriteOnly},
          {"CFG_LIRRA_PING_ICMP_ECHO_USE", "true", "false"}},
         {},
         P("CFG_LIRRA_PING_ICMP_ECHO_USE", Check("IDC_CHK_USE", true)),
         {{"<xmlattr>.enable", "true"}, {"CFG_LIRRA_PING_ICMP_ECHO_USE", "true"}}},
        {"DHCPClient",
         &CopyAs<CLirraDhcpCli>,
         {{"<xmlattr>.enable", "true", "false", kWriteOnly},
          {"CFG_LIRRA_DHCPCLI_EXT_USE", "true", "false"},
          {"CFG_LIRRA_DHCPCLI_RETRY_CNT", "5", "10"},
          {"CFG_LIRRA_DHCPC_SAMPLE_OUT", "true", "false"},
          {"CFG_LIRRA_DHCPC_ST_ADJSEC", "300", "600"},
          {"CFG_LIRRA_DHCPC_ST_USRCBK", "dhcp_result", "", kText}},
         {},
         P("CFG_LIRRA_DHCPCLI_EXT_USE", Check("IDC_CHK_USE", true)) +
             P("CFG_LIRRA_DHCPCLI_RETRY_CNT", Spin("IDC_ED_RETRY_CNT", 7)) +
             P("CFG_LIRRA_DHCPC_SAMPLE_OUT", Check("IDC_CHK_SAMPLE_TSK", true)) +
             P("CFG_LIRRA_DHCPC_ST_ADJSEC", Spin("IDC_ED_ADJ_SEC", 120)),
         {{"<xmlattr>.enable", "true"},
          {"CFG_LIRRA_DHCPCLI_EXT_USE", "true"},
          {"CFG_LIRRA_DHCPCLI_RETRY_CNT", "7"},
          {"CFG_LIRRA_DHCPC_SAMPLE_OUT", "true"},
          {"CFG_LIRRA_DHCPC_ST_ADJSEC", "120"}}},
        {"FFSYS",
         &CopyAs<CLirraFfsys>,
         {{"<xmlattr>.enable", "true", "false"},
          {"CFG_LIRRA_FFSYS_SEL", "2", "1"},
          {"CFG_LIRRA_FFSYS_INC", "user_fs.h", "", kText},
          {"CFG_LIRRA_FFSYS_DRV", "D", "C", kText},
          {"CFG_LIRRA_FFSYS_FILE_CNT", "10", "6"},
          {"CFG_LIRRA_FFSYS_FILE_LEN", "8192", "4096"}},
         {},
         P("CFG_LIRRA_FFSYS_USE", Check("IDC_CHK_FFSYS_USE", true)) +
             Param("CFG_LIRRA_FFSYS_SEL",
                   Radio("IDC_RD_FFSYS_OTHER", true, "0x10") + Radio("IDC_RD_FFSYS_SIMPLE", false, "1")) +
             P("CFG_LIRRA_FFSYS_DRV", Combo("IDC_CMB_FFSYS_DRV", 1, {"C", "D"})) +
             P("CFG_LIRRA_FFSYS_FILE_CNT", Spin("IDC_ED_FFSYS_FILE_CNT", 12)) +
             P("CFG_LIRRA_FFSYS_FILE_LEN", Spin("IDC_ED_FFSYS_FILE_LEN", 2048)),
         {{"<xmlattr>.enable", "true"},
          {"CFG_LIRRA_FFSYS_SEL", "16"},
          {"CFG_LIRRA_FFSYS_DRV", "D"},
          {"CFG_LIRRA_FFSYS_FILE_CNT", "12"},
          {"CFG_LIRRA_FFSYS_FILE_LEN", "2048"}}},
        {"FTPc",
         &CopyAs<CLirraFtpc>,
         {{"<xmlattr>.enable", "true", "false"}, {"CFG_LIRRA_FTPC_SSL", "true", "false"}},
         {},
         P("CFG_LIRRA_FTPC_USE", Check("IDC_CHK_FTPC_USE", true)) +
             P("CFG_LIRRA_FTPC_SSL", Check("IDC_CHK_FTPC_SSL", true)),
         {{"<xmlattr>.enable", "true"}, {"CFG_LIRRA_FTPC_SSL", "true"}}},
        {"FTPd",
         &CopyAs<CLirraFtpd>,
         {{"<xmlattr>.enable", "true", "false"},
          {"CFG_LIRRA_FTPD_MAINOUT", "true", "false"},
          {"CFG_LIRRA_FTPD_SESSION", "3", "1"},
          {"CFG_LIRRA_FTPD_DRV", "D", "C", kText},
          {"CFG_LIRRA_FTPD_CMD_TMO", "1000", "5000"},
          {"CFG_LIRRA_FTPD_DAT_TMO", "2000", "5000"},
          {"CFG_LIRRA_FTPD_IDLE_TMO", "30", "15"},
          {"CFG_LIRRA_FTPD_NOT_WELLKNOWN", "true", "false"},
          {"CFG_LIRRA_FTPD_DENY_PORTCMD", "true", "false"},
          {"CFG_LIRRA_FTPD_USE_AUTHCBK", "true", "false"},
          {"CFG_LIRRA_FTPD_AUTHCBK", "ftp_auth", "", kText},
          {"CFG_LIRRA_FTPD_USE_SYSTCMD", "true", "false"},
          {"CFG_LIRRA_FTPD_SYSTCMD", "UNIX Type: L8", "", kText},
          {nullptr, "<LoginUser><CFG_LIRRA_LOGINUSER_USER_NAME>admin</CFG_LIRRA_LOGINUSER_USER_NAME>"
                    "<CFG_LIRRA_LOGINUSER_USER_PASS>Adm1n!</CFG_LIRRA_LOGINUSER_USER_PASS></LoginUser>"
                    "<LoginUser><CFG_LIRRA_LOGINUSER_USER_NAME>guest</CFG_LIRRA_LOGINUSER_USER_NAME>"
                    "<CFG_LIRRA_LOGINUSER_USER_PASS>gu3st</CFG_LIRRA_LOGINUSER_USER_PASS></LoginUser>"}},
         {},
         P("CFG_LIRRA_FTPD_USE", Check("IDC_CHK_FTPD_USE", true)) +
             P("CFG_LIRRA_FTPD_MAINOUT", Check("IDC_CHK_MAINOUT", true)) +
             P("CFG_LIRRA_FTPD_SESSION", Spin("IDC_ED_FTPD_SESSIONMAX", 2)) +
             P("CFG_LIRRA_FTPD_DRV", Combo("IDC_CMB_FTPD_DRV", 0, {"E", "F"})) +
             P("CFG_LIRRA_FTPD_CMD_TMO", Spin("IDC_ED_FTPD_CMD_TMO", 3000)) +
             P("CFG_LIRRA_FTPD_DAT_TMO", Spin("IDC_ED_FTPD_DAT_TMO", 4000)) +
             P("CFG_LIRRA_FTPD_IDLE_TMO", Spin("IDC_ED_FTPD_IDLE_TMO", 60)) +
             P("CFG_LIRRA_FTPD_NOT_WELLKNOWN", Check("IDC_CHK_FTPD_NOT_WELLKNOWN", true)) +
             P("CFG_LIRRA_FTPD_DENY_PORTCMD", Check("IDC_CHK_FTPD_DENY_PORTCMD", true)),
         {{"<xmlattr>.enable", "true"},
          {"CFG_LIRRA_FTPD_MAINOUT", "true"},
          {"CFG_LIRRA_FTPD_SESSION", "2"},
          {"CFG_LIRRA_FTPD_DRV", "E"},
          {"CFG_LIRRA_FTPD_CMD_TMO", "3000"},
          {"CFG_LIRRA_FTPD_DAT_TMO", "4000"},
          {"CFG_LIRRA_FTPD_IDLE_TMO", "60"},
          {"CFG_LIRRA_FTPD_NOT_WELLKNOWN", "true"},
          {"CFG_LIRRA_FTPD_DENY_PORTCMD", "true"}}},
        {"HTTPc",
         &CopyAs<CLirraHttpc>,
         {{"<xmlattr>.enable", "true", "false"},
          {"CFG_LIRRA_HTTPC_AUTH_BASIC", "false", "true"},
          {"CFG_LIRRA_HTTPC_AUTH_DIGEST", "false", "true"},
          {"CFG_LIRRA_HTTPC_SSL", "true", "false"},
          {"CFG_LIRRA_HTTPC_CHDR", "true", "false"},
          {"CFG_LIRRA_HTTPC_DRECORD_COUNT", "4", "0"},
          {"CFG_LIRRA_HTTPC_SRECORD_COUNT", "2", "0"},
          {nullptr,
           "<CustomHeader><CFG_LIRRA_HTTPC_HEADER_NAME>X-Device</CFG_LIRRA_HTTPC_HEADER_NAME>"
           "<CFG_LIRRA_HTTPC_VALUE>RZA2M</CFG_LIRRA_HTTPC_VALUE><CFG_LIRRA_HTTPC_REQUEST>true"
           "</CFG_LIRRA_HTTPC_REQUEST><CFG_LIRRA_HTTPC_RESPONSE>false</CFG_LIRRA_HTTPC_RESPONSE>"
           "</CustomHeader><CustomHeader><CFG_LIRRA_HTTPC_HEADER_NAME>ETag</CFG_LIRRA_HTTPC_HEADER_NAME>"
           "<CFG_LIRRA_HTTPC_VALUE/><CFG_LIRRA_HTTPC_REQUEST>false</CFG_LIRRA_HTTPC_REQUEST>"
           "<CFG_LIRRA_HTTPC_RESPONSE>true</CFG_LIRRA_HTTPC_RESPONSE></CustomHeader>"}},
         {},
         P("CFG_LIRRA_HTTPC_USE", Check("IDC_CHK_HTTPC_USE", true)) +
             P("CFG_LIRRA_HTTPC_AUTH_BASIC", Check("IDC_CHK_HTTPC_AUTH_BASIC", false)) +
             P("CFG_LIRRA_HTTPC_AUTH_DIGEST", Check("IDC_CHK_HTTPC_AUTH_DIGEST", false)) +
             P("CFG_LIRRA_HTTPC_SSL", Check("IDC_CHK_HTTPC_SSL", true)) +
             P("CFG_LIRRA_HTTPC_CHDR", Check("IDC_CHK_HTTPC_CHDR", true)) +
             P("CFG_LIRRA_HTTPC_DRECORD_COUNT", Spin("IDC_ED_HTTPC_DRECORD_COUNT", 6)),
         {{"<xmlattr>.enable", "true"},
          {"CFG_LIRRA_HTTPC_AUTH_BASIC", "false"},
          {"CFG_LIRRA_HTTPC_AUTH_DIGEST", "false"},
          {"CFG_LIRRA_HTTPC_SSL", "true"},
          {"CFG_LIRRA_HTTPC_CHDR", "true"},
          {"CFG_LIRRA_HTTPC_DRECORD_COUNT", "6"}}},
        {"HTTPd",
         &CopyAs<CLirraHttpd>,
         {{"<xmlattr>.enable", "true", "false"},
          {"CFG_LIRRA_HTTPD_MAINOUT", "true", "false"},
          {"CFG_LIRRA_HTTPD_SESSION", "2", "1"},
          {"CFG_LIRRA_HTTPD_KPA_USE", "false", "true"},
          {"CFG_LIRRA_HTTPD_KPA_MAX", "50", "100"},
          {"CFG_LIRRA_HTTPD_EXT_USE", "true", "false"},
          {"CFG_LIRRA_HTTPD_EXT_CBK", "httpd_ext", "", kText},
          {nullptr, "<Content><CFG_LIRRA_HTTPD_CONTENT_URL>/index.html</CFG_LIRRA_HTTPD_CONTENT_URL>"
                    "<CFG_LIRRA_HTTPD_CONTENT_TYPE>text/html</CFG_LIRRA_HTTPD_CONTENT_TYPE>"
                    "<CFG_LIRRA_HTTPD_CONTENT_RES>www/index.html</CFG_LIRRA_HTTPD_CONTENT_RES>"
                    "<CFG_LIRRA_HTTPD_CONTENT_EXT>0</CFG_LIRRA_HTTPD_CONTENT_EXT></Content>"
                    "<Content><CFG_LIRRA_HTTPD_CONTENT_URL>/status</CFG_LIRRA_HTTPD_CONTENT_URL>"
                    "<CFG_LIRRA_HTTPD_CONTENT_TYPE>cgi</CFG_LIRRA_HTTPD_CONTENT_TYPE>"
                    "<CFG_LIRRA_HTTPD_CONTENT_RES>cgi_status</CFG_LIRRA_HTTPD_CONTENT_RES>"
                    "<CFG_LIRRA_HTTPD_CONTENT_EXT>3</CFG_LIRRA_HTTPD_CONTENT_EXT></Content>"}},
         {},
         P("CFG_LIRRA_HTTPD_USE", Check("IDC_CHK_USE", true)) +
             P("CFG_LIRRA_HTTPD_MAINOUT", Check("IDC_CHK_MAINOUT", true)) +
             P("CFG_LIRRA_HTTPD_SESSION", Spin("IDC_ED_SESSIONMAX", 4)) +
             P("CFG_LIRRA_HTTPD_KPA_USE", Check("IDC_CHK_KPA_USE", false)) +
             P("CFG_LIRRA_HTTPD_KPA_MAX", Spin("IDC_ED_KPA_MAX", 20)) +
             P("CFG_LIRRA_HTTPD_EXT_USE", Check("IDC_CHK_EXT_USE", true)) +
             P("CFG_LIRRA_HTTPD_EXT_CBK", TextBox("IDC_ED_EXT_USE", "my_ext")),
         {{"<xmlattr>.enable", "true"},
          {"CFG_LIRRA_HTTPD_MAINOUT", "true"},
          {"CFG_LIRRA_HTTPD_SESSION", "4"},
          {"CFG_LIRRA_HTTPD_KPA_USE", "false"},
          {"CFG_LIRRA_HTTPD_KPA_MAX", "20"},
          {"CFG_LIRRA_HTTPD_EXT_USE", "true"},
          {"CFG_LIRRA_HTTPD_EXT_CBK", "my_ext"}}},
        {"DHCPd",
         &CopyAs<CLirraDhcpd>,
         {{"<xmlattr>.enable", "true", "false"},
          {"CFG_LIRRA_DHCPD_USE", "true", "false", kWriteOnly},
          {"CFG_LIRRA_DHCPD_MAINOUT", "true", "false"},
          {nullptr,
           "<Server><CFG_LIRRA_DHCPD_LEASE_NUM>20</CFG_LIRRA_DHCPD_LEASE_NUM>"
           "<CFG_LIRRA_DHCPD_BINDIF>ID_NETIF_ETH0</CFG_LIRRA_DHCPD_BINDIF>"
           "<CFG_LIRRA_DHCPD_IFDEV>Ethernet0</CFG_LIRRA_DHCPD_IFDEV>"
           "<CFG_LIRRA_DHCPD_IPADDR>192.168.0.100</CFG_LIRRA_DHCPD_IPADDR>"
           "<CFG_LIRRA_DHCPD_SUBNET>255.255.255.0</CFG_LIRRA_DHCPD_SUBNET>"
           "<CFG_LIRRA_DHCPD_GATEWAY>192.168.0.1</CFG_LIRRA_DHCPD_GATEWAY>"
           "<CFG_LIRRA_DHCPD_ALT_CALLBACK>dhcpd_notify</CFG_LIRRA_DHCPD_ALT_CALLBACK>"
           "<CFG_LIRRA_DHCPD_SOCK_ID>ID_SOC_DHCPD1</CFG_LIRRA_DHCPD_SOCK_ID>"
           "<CFG_LIRRA_DHCPD_TASK_ID>ID_DHCPS_TSK1</CFG_LIRRA_DHCPD_TASK_ID>"
           "<CFG_LIRRA_DHCPD_TASK_NAME>dhcps_tsk1</CFG_LIRRA_DHCPD_TASK_NAME>"
           "<CFG_LIRRA_DHCPD_RCVTASK_ID>ID_DHCPS_RCV_TSK1</CFG_LIRRA_DHCPD_RCVTASK_ID>"
           "<CFG_LIRRA_DHCPD_RCVTASK_NAME>dhcps_rcv_tsk</CFG_LIRRA_DHCPD_RCVTASK_NAME>"
           "<CFG_LIRRA_DHCPD_MBX_ID>ID_DHCPS_MBX1</CFG_LIRRA_DHCPD_MBX_ID>"
           "<CFG_LIRRA_DHCPD_MEMPOOL_ID>ID_DHCPS_MPF1</CFG_LIRRA_DHCPD_MEMPOOL_ID>"
           "<CFG_LIRRA_DHCPD_RESERV_MAC>12-34-56-78-9A-BC</CFG_LIRRA_DHCPD_RESERV_MAC>"
           "<CFG_LIRRA_DHCPD_RESERV_MAC>12-34-56-78-9A-BD</CFG_LIRRA_DHCPD_RESERV_MAC>"
           "<CFG_LIRRA_DHCPD_LEASE_PERIOD>3600</CFG_LIRRA_DHCPD_LEASE_PERIOD>"
           "<CFG_LIRRA_DHCPD_OPT_USE>true</CFG_LIRRA_DHCPD_OPT_USE>"
           "<CFG_LIRRA_DHCPD_OPT_COUNT>2</CFG_LIRRA_DHCPD_OPT_COUNT>"
           "<DhcpdOptions><CFG_LIRRA_DHCPD_OPT_FORMAT>1</CFG_LIRRA_DHCPD_OPT_FORMAT>"
           "<CFG_LIRRA_DHCPD_OPT_OCTET>4</CFG_LIRRA_DHCPD_OPT_OCTET>"
           "<CFG_LIRRA_DHCPD_OPT_OPTVALUE>6</CFG_LIRRA_DHCPD_OPT_OPTVALUE>"
           "<CFG_LIRRA_DHCPD_OPT_OPTLEN>8</CFG_LIRRA_DHCPD_OPT_OPTLEN>"
           "<CFG_LIRRA_DHCPD_OPT_ENDIAN>1</CFG_LIRRA_DHCPD_OPT_ENDIAN>"
           "<CFG_LIRRA_DHCPD_OPT_DATA>192.168.0.1</CFG_LIRRA_DHCPD_OPT_DATA>"
           "<CFG_LIRRA_DHCPD_OPT_DATA>192.168.0.2</CFG_LIRRA_DHCPD_OPT_DATA></DhcpdOptions>"
           "<DhcpdOptions><CFG_LIRRA_DHCPD_OPT_FORMAT>2</CFG_LIRRA_DHCPD_OPT_FORMAT>"
           "<CFG_LIRRA_DHCPD_OPT_OCTET>1</CFG_LIRRA_DHCPD_OPT_OCTET>"
           "<CFG_LIRRA_DHCPD_OPT_OPTVALUE>15</CFG_LIRRA_DHCPD_OPT_OPTVALUE>"
           "<CFG_LIRRA_DHCPD_OPT_OPTLEN>11</CFG_LIRRA_DHCPD_OPT_OPTLEN>"
           "<CFG_LIRRA_DHCPD_OPT_ENDIAN>0</CFG_LIRRA_DHCPD_OPT_ENDIAN>"
           "<CFG_LIRRA_DHCPD_OPT_DATA>example.com</CFG_LIRRA_DHCPD_OPT_DATA></DhcpdOptions></Server>"}},
         {},
         P("CFG_LIRRA_DHCPD_USE", Check("IDC_CHK_DHCPD_USE", true)) +
             P("CFG_LIRRA_DHCPD_MAINOUT", Check("IDC_CHK_MAINOUT", true)),
         {{"<xmlattr>.enable", "true"},
          {"CFG_LIRRA_DHCPD_USE", "true"},
          {"CFG_LIRRA_DHCPD_MAINOUT", "true"}}},
        {"MQTTc",
         &CopyAs<CLirraMqttc>,
         {{"<xmlattr>.enable", "true", "false"},
          {"CFG_LIRRA_MQTTC_AUTOID_USE", "true", "false"},
          {"CFG_LIRRA_MQTTC_SSL", "true", "false"},
          {"CFG_LIRRA_MQTTC_CLI_ID", "kuvo-01", "", kText},
          {"CFG_LIRRA_MQTTC_CLI_COUNT", "2", "0"},
          {"CFG_LIRRA_MQTTC_MSG_SIZE", "512", "0"},
          {"CFG_LIRRA_MQTTC_RX_CALLBACK", "on_message", "", kText},
          {"CFG_LIRRA_MQTTC_RCV_BUFFER_CNT", "4", "8"},
          {"CFG_LIRRA_MQTTC_SND_BUFFER_CNT", "6", "8"}},
         {{"CFG_LIRRA_MQTTC_CLI_COUNT", "1"},
          {"CFG_LIRRA_MQTTC_MSG_SIZE", "256"},
          {"CFG_LIRRA_MQTTC_RX_CALLBACK", "mqtt_rcv_callback"}},
         P("CFG_LIRRA_MQTTC_USE", Check("IDC_CHK_MQTTC_USE", true)) +
             P("CFG_LIRRA_MQTTC_AUTOID_USE", Check("IDC_CHK_MQTTC_AUTOID_USE", true)) +
             P("CFG_LIRRA_MQTTC_SSL", Spin("IDC_CHK_MQTTC_SSL", 1)),
         {{"<xmlattr>.enable", "true"}, {"CFG_LIRRA_MQTTC_AUTOID_USE", "true"}}},
        {"POP3c",
         &CopyAs<CLirraPop3c>,
         {{"<xmlattr>.enable", "true", "false"},
          {"CFG_LIRRA_POP3C_AUTH_PBS", "true", "false"},
          {"CFG_LIRRA_POP3C_SSL", "true", "false"}},
         {},
         P("CFG_LIRRA_POP3C_USE", Check("IDC_CHK_POP3C_USE", true)) +
             P("CFG_LIRRA_POP3C_AUTH_PBS", Check("IDC_CHK_BEF_SMTP_AUTH", true)) +
             P("CFG_LIRRA_POP3C_SSL", Check("IDC_CHK_POP3C_SSL", true)),
         {{"<xmlattr>.enable", "true"},
          {"CFG_LIRRA_POP3C_AUTH_PBS", "true"},
          {"CFG_LIRRA_POP3C_SSL", "true"}}},
        {"RSTP",
         &CopyAs<CLirraRSTP>,
         {{"<xmlattr>.enable", "true", "false"},
          {"CFG_LIRRA_RSTP_HELOTIME", "1", "2"},
          {"CFG_LIRRA_RSTP_MAXAGE", "6", "20"},
          {"CFG_LIRRA_RSTP_BRGPRI", "4096", "32768"},
          {"CFG_LIRRA_RSTP_FWDDLY", "4", "15"}},
         {},
         P("CFG_LIRRA_RSTP_USE", Check("IDC_CHK_RSTP_USE", true)) +
             P("CFG_LIRRA_RSTP_HELOTIME", Spin("IDC_ED_RSTP_HELOTIME", 3)) +
             P("CFG_LIRRA_RSTP_MAXAGE", Spin("IDC_ED_RSTP_MAXAGE", 30)) +
             P("CFG_LIRRA_RSTP_BRGPRI", Spin("IDC_ED_RSTP_BRGPRI", 8192)) +
             P("CFG_LIRRA_RSTP_FWDDLY", Spin("IDC_ED_RSTP_FWDDLY", 10)),
         {{"<xmlattr>.enable", "true"},
          {"CFG_LIRRA_RSTP_HELOTIME", "3"},
          {"CFG_LIRRA_RSTP_MAXAGE", "30"},
          {"CFG_LIRRA_RSTP_BRGPRI", "8192"},
          {"CFG_LIRRA_RSTP_FWDDLY", "10"}}},
        {"SMTPua",
         &CopyAs<CLirraSmtpua>,
         {{"<xmlattr>.enable", "true", "false"},
          {"CFG_LIRRA_SMTPUA_MIME_BND_HEAD", "==Kuvo boundary==", "---- Kuvo MIME Boundary ", kText},
          {"CFG_LIRRA_SMTPUA_TMO_CMD", "1000", "30000"},
          {"CFG_LIRRA_SMTPUA_TMO_INIT", "2000", "30000"},
          {"CFG_LIRRA_SMTPUA_TMO_MAIL", "3000", "30000"},
          {"CFG_LIRRA_SMTPUA_TMO_RCPT", "4000", "30000"},
          {"CFG_LIRRA_SMTPUA_TMO_DATA1", "5000", "12000"},
          {"CFG_LIRRA_SMTPUA_TMO_DATA2", "6000", "18000"},
          {"CFG_LIRRA_SMTPUA_TMO_DATA3", "7000", "60000"},
          {"CFG_LIRRA_SMTPUA_SSL", "true", "false"}},
         {},
         // No command time-out control: that one stays.
         P("CFG_LIRRA_SMTPUA_USE", Check("IDC_CHK_SMTPUA_USE", true)) +
             P("CFG_LIRRA_SMTPUA_MIME_BND_HEAD", TextBox("IDC_ED_MIME_BND_HEAD", "-- RZA2M --")) +
             P("CFG_LIRRA_SMTPUA_TMO_INIT", Spin("IDC_ED_SMTPUA_TMO_INIT", 10000)) +
             P("CFG_LIRRA_SMTPUA_TMO_MAIL", Spin("IDC_ED_SMTPUA_TMO_MAIL", 11000)) +
             P("CFG_LIRRA_SMTPUA_TMO_RCPT", Spin("IDC_ED_SMTPUA_TMO_RCPT", 12000)) +
             P("CFG_LIRRA_SMTPUA_TMO_DATA1", Spin("IDC_ED_SMTPUA_TMO_DATA1", 13000)) +
             P("CFG_LIRRA_SMTPUA_TMO_DATA2", Spin("IDC_ED_SMTPUA_TMO_DATA2", 14000)) +
             P("CFG_LIRRA_SMTPUA_TMO_DATA3", Spin("IDC_ED_SMTPUA_TMO_DATA3", 15000)) +
             P("CFG_LIRRA_SMTPUA_SSL", Check("IDC_CHK_SMTPUA_SSL", true)),
         {{"<xmlattr>.enable", "true"},
          {"CFG_LIRRA_SMTPUA_MIME_BND_HEAD", "-- RZA2M --"},
          {"CFG_LIRRA_SMTPUA_TMO_INIT", "10000"},
          {"CFG_LIRRA_SMTPUA_TMO_MAIL", "11000"},
          {"CFG_LIRRA_SMTPUA_TMO_RCPT", "12000"},
          {"CFG_LIRRA_SMTPUA_TMO_DATA1", "13000"},
          {"CFG_LIRRA_SMTPUA_TMO_DATA2", "14000"},
          {"CFG_LIRRA_SMTPUA_TMO_DATA3", "15000"},
          {"CFG_LIRRA_SMTPUA_SSL", "true"}}},
        {"SNTPc",
         &CopyAs<CLirraSntpc>,
         {{"<xmlattr>.enable", "true", "false"},
          {"CFG_LIRRA_SNTPC_SAMPLE_OUT", "true", "false"},
          {"CFG_LIRRA_SNTPC_ST_SVRIPA", "ntp.example.com", "", kText},
          {"CFG_LIRRA_SNTPC_ST_ADJSEC", "60", "600"},
          {"CFG_LIRRA_SNTPC_ST_USRCBK", "sntp_result", "", kText}},
         {},
         P("CFG_LIRRA_SNTPC_USE", Check("IDC_CHK_SNTPC_USE", true)) +
             P("CFG_LIRRA_SNTPC_SAMPLE_OUT", Check("IDC_CHK_SAMPLE_TSK", true)) +
             P("CFG_LIRRA_SNTPC_ST_ADJSEC", Spin("IDC_ED_ADJ_SEC", 3600)),
         {{"<xmlattr>.enable", "true"},
          {"CFG_LIRRA_SNTPC_SAMPLE_OUT", "true"},
          {"CFG_LIRRA_SNTPC_ST_ADJSEC", "3600"}}},
        {"SNTPd",
         &CopyAs<CLirraSntpd>,
         {{"<xmlattr>.enable", "true", "false"},
          {"CFG_LIRRA_SNTPD_MAINOUT", "true", "false"},
          {"CFG_LIRRA_SNTPD_DATERANGE", "2", "1"},
          {"CFG_LIRRA_SNTPD_USE_MULTICAST", "false", "true"},
          {"CFG_LIRRA_SNTPD_MULTICAST_FUNC", "2", "1"},
          {nullptr, "<Server><CFG_LIRRA_SNTPD_BINDIF>ID_NETIF_ETH0</CFG_LIRRA_SNTPD_BINDIF>"
                    "<CFG_LIRRA_SNTPD_IFDEV>Ethernet0</CFG_LIRRA_SNTPD_IFDEV></Server>"
                    "<Server><CFG_LIRRA_SNTPD_BINDIF>ID_NETIF_ETH1</CFG_LIRRA_SNTPD_BINDIF>"
                    "<CFG_LIRRA_SNTPD_IFDEV>Ethernet1</CFG_LIRRA_SNTPD_IFDEV></Server>"}},
         {},
         // Of two checked radio buttons the second gives its value.
         P("CFG_LIRRA_SNTPD_USE", Check("IDC_CHK_SNTPD_USE", true)) +
             P("CFG_LIRRA_SNTPD_MAINOUT", Check("IDC_CHK_MAINOUT", true)) +
             Param("CFG_LIRRA_SNTPD_DATERANGE",
                   Radio("IDC_RD_DATERANGE_OLD", false, "1") + Radio("IDC_RD_DATERANGE_NEW", true, "2")) +
             P("CFG_LIRRA_SNTPD_USE_MULTICAST", Check("IDC_CHK_SNTPD_USE_MULTICAST", false)) +
             Param("CFG_LIRRA_SNTPD_MULTICAST_FUNC",
                   Radio("IDC_RD_BROCAST", true, "1") + Radio("IDC_RD_MCAST", true, "0x2")),
         {{"<xmlattr>.enable", "true"},
          {"CFG_LIRRA_SNTPD_MAINOUT", "true"},
          {"CFG_LIRRA_SNTPD_DATERANGE", "2"},
          {"CFG_LIRRA_SNTPD_USE_MULTICAST", "false"},
          {"CFG_LIRRA_SNTPD_MULTICAST_FUNC", "2"}}},
        {"Telnetd",
         &CopyAs<CLirraTelnetd>,
         {{"<xmlattr>.enable", "true", "false"},
          {"CFG_LIRRA_TELNETD_MAINOUT", "true", "false"},
          {"CFG_LIRRA_TELNETD_SESSION", "2", "1"},
          {"CFG_LIRRA_TELNETD_MSG_TC_AYT", "[RZA2M: yes]", "[Kuvo Telnet server: yes]", kText},
          {"CFG_LIRRA_TELNETD_SH_SEL", "2", "1"},
          {"CFG_LIRRA_SH_MAX_USR_LEN", "8", "16"},
          {"CFG_LIRRA_SH_MAX_PWD_LEN", "12", "16"},
          {"CFG_LIRRA_SH_LOGIN_RETRY", "5", "3"},
          {"CFG_LIRRA_SH_HISTORY_NUM", "16", "8"},
          {"CFG_LIRRA_SH_LF", "1", "0"},
          {"CFG_LIRRA_SH_ENA_ERCD", "false", "true"},
          {"CFG_LIRRA_SH_ENA_WELCOME", "false", "true"},
          {"CFG_LIRRA_SH_ENA_LOGIN", "false", "true"},
          {"CFG_LIRRA_SH_MSG_WELCOME", "\" Welcome to RZA2M \"", "\"Kuvo Shell 1.0\"", kText},
          {"CFG_LIRRA_SH_MSG_USR_PRMPT", "\"User: \"", "\"Login: \"", kText},
          {"CFG_LIRRA_SH_MSG_PWD_PRMPT", "\"Pass: \"", "\"Password: \"", kText},
          {"CFG_LIRRA_SH_MSG_LOGIN_OK", "\"Hello.\"", "\"Login correct.\"", kText},
          {"CFG_LIRRA_SH_MSG_LOGIN_NG", "\"Denied.\"", "\"Login incorrect.\"", kText},
          {"CFG_LIRRA_SH_MSG_CMD_PRMPT", "\"rza2m$ \"", "\"Shell> \"", kText},
          {"CFG_LIRRA_SH_MSG_CMD_LONG", "\" Line too long\"", "\" Too long\"", kText},
          {nullptr, "<LoginUser><CFG_LIRRA_LOGINUSER_USER_NAME>root</CFG_LIRRA_LOGINUSER_USER_NAME>"
                    "<CFG_LIRRA_LOGINUSER_USER_PASS>r00t</CFG_LIRRA_LOGINUSER_USER_PASS></LoginUser>"},
          {"CFG_LIRRA_SH_USE_AUTHCBK", "true", "false"},
          {"CFG_LIRRA_SH_AUTHCBK", "shell_auth", "", kText},
          {nullptr, "<Command><CFG_LIRRA_TELNETD_CMD_NAME>led</CFG_LIRRA_TELNETD_CMD_NAME>"
                    "<CFG_LIRRA_TELNETD_CMD_FUNC>shell_cmd_led</CFG_LIRRA_TELNETD_CMD_FUNC>"
                    "<CFG_LIRRA_TELNETD_CMD_DESCR>Switch the LED</CFG_LIRRA_TELNETD_CMD_DESCR>"
                    "<CFG_LIRRA_TELNETD_CMD_USAGE>led on|off</CFG_LIRRA_TELNETD_CMD_USAGE>"
                    "<CFG_LIRRA_TELNETD_CMD_ARGNUM>1</CFG_LIRRA_TELNETD_CMD_ARGNUM></Command>"}},
         {},
         P("CFG_LIRRA_TELNETD_USE", Check("IDC_CHK_TELNETD_USE", true)) +
             P("CFG_LIRRA_TELNETD_MAINOUT", Check("IDC_CHK_MAINOUT", true)) +
             P("CFG_LIRRA_TELNETD_SESSION", Spin("IDC_ED_TELNETD_SESSIONMAX", 3)) +
             P("CFG_LIRRA_TELNETD_MSG_TC_AYT", TextBox("IDC_ED_MSG_TC_AYT", "[here]")) +
             Param("CFG_LIRRA_TELNETD_SH_SEL",
                   Radio("IDC_RD_SH_OTHER", true, "2") + Radio("IDC_RD_SH_SIMPLE", false, "1")) +
             P("CFG_LIRRA_SH_MAX_USR_LEN", Spin("IDC_ED_SH_MAX_USR_LEN", 20)) +
             P("CFG_LIRRA_SH_MAX_PWD_LEN", Spin("IDC_ED_SH_MAX_PWD_LEN", 24)) +
             P("CFG_LIRRA_SH_LOGIN_RETRY", Spin("IDC_ED_SH_LOGIN_RETRY", 2)) +
             P("CFG_LIRRA_SH_HISTORY_NUM", Spin("IDC_ED_SH_HISTORY_NUM", 4)) +
             P("CFG_LIRRA_SH_LF", Combo("IDC_CB_SH_LF", 2, {"0", "1", "2"})) +
             P("CFG_LIRRA_SH_ENA_ERCD", Check("IDC_CHK_SH_ENA_ERCD", false)) +
             P("CFG_LIRRA_SH_ENA_WELCOME", Check("IDC_CHK_SH_ENA_WELCOME", false)) +
             P("CFG_LIRRA_SH_ENA_LOGIN", Check("IDC_CHK_SH_ENA_LOGIN", false)) +
             P("CFG_LIRRA_SH_MSG_WELCOME", TextBox("IDC_ED_SH_MSG_WELCOME", "RZA2M Shell")) +
             P("CFG_LIRRA_SH_MSG_USR_PRMPT", TextBox("IDC_ED_SH_MSG_USR_PRMPT", "user: ")) +
             P("CFG_LIRRA_SH_MSG_PWD_PRMPT", TextBox("IDC_ED_SH_MSG_PWD_PRMPT", "pass: ")) +
             P("CFG_LIRRA_SH_MSG_LOGIN_OK", TextBox("IDC_ED_SH_MSG_LOGIN_OK", "OK")) +
             P("CFG_LIRRA_SH_MSG_LOGIN_NG", TextBox("IDC_ED_SH_MSG_LOGIN_NG", "NG")) +
             P("CFG_LIRRA_SH_MSG_CMD_PRMPT", TextBox("IDC_ED_SH_MSG_CMD_PRMPT", "# ")) +
             P("CFG_LIRRA_SH_MSG_CMD_LONG", TextBox("IDC_ED_SH_MSG_CMD_LONG", " !")),
         {{"<xmlattr>.enable", "true"},
          {"CFG_LIRRA_TELNETD_MAINOUT", "true"},
          {"CFG_LIRRA_TELNETD_SESSION", "3"},
          {"CFG_LIRRA_TELNETD_MSG_TC_AYT", "[here]"},
          {"CFG_LIRRA_TELNETD_SH_SEL", "2"},
          {"CFG_LIRRA_SH_MAX_USR_LEN", "20"},
          {"CFG_LIRRA_SH_MAX_PWD_LEN", "24"},
          {"CFG_LIRRA_SH_LOGIN_RETRY", "2"},
          {"CFG_LIRRA_SH_HISTORY_NUM", "4"},
          {"CFG_LIRRA_SH_LF", "2"},
          {"CFG_LIRRA_SH_ENA_ERCD", "false"},
          {"CFG_LIRRA_SH_ENA_WELCOME", "false"},
          {"CFG_LIRRA_SH_ENA_LOGIN", "false"},
          {"CFG_LIRRA_SH_MSG_WELCOME", "\"RZA2M Shell\""},
          {"CFG_LIRRA_SH_MSG_USR_PRMPT", "\"user: \""},
          {"CFG_LIRRA_SH_MSG_PWD_PRMPT", "\"pass: \""},
          {"CFG_LIRRA_SH_MSG_LOGIN_OK", "\"OK\""},
          {"CFG_LIRRA_SH_MSG_LOGIN_NG", "\"NG\""},
          {"CFG_LIRRA_SH_MSG_CMD_PRMPT", "\"# \""},
          {"CFG_LIRRA_SH_MSG_CMD_LONG", "\" !\""}}},
        {"SNMP",
         &CopyAs<CLirraSnmp>,
         {{"<xmlattr>.enable", "true", "false"},
          {"CFG_LIRRA_SNMP_NET_DEV_NUM", "ID_NETIF_ETH0", "", kText},
          {"CFG_LIRRA_SNMP_NET_IFDEV", "Ethernet0", "", kText},
          {"CFG_LIRRA_SNMP_MAX_TRP_CNT", "10", "32"},
          {"CFG_LIRRA_SNMP_VEN_TRP_CNT", "4", "8"},
          {"CFG_LIRRA_SNMP_MSG_VAR_CNT", "16", "32"},
          {"CFG_LIRRA_SNMP_MIB_NOD_CNT", "500", "1000"},
          {"CFG_LIRRA_SNMP_MAX_MIB_DEP", "16", "32"},
          {"CFG_LIRRA_SNMP_MIB_DAT_LEN", "128", "64"},
          {"CFG_LIRRA_SNMP_RCV_MSG_LEN", "1024", "2048"},
          {"CFG_LIRRA_SNMP_GEN_TRP_ENA", "3", "27"},
          {"CFG_LIRRA_SNMP_MIB2_IF_ENA", "false", "true"},
          {"CFG_LIRRA_SNMP_MIB2_AT_ENA", "true", "false"},
          {"CFG_LIRRA_SNMP_MIB2_IP_ENA", "true", "false"},
          {"CFG_LIRRA_SNMP_MIB2_ICMP_ENA", "true", "false"},
          {"CFG_LIRRA_SNMP_MIB2_TCP_ENA", "true", "false"},
          {"CFG_LIRRA_SNMP_MIB2_UDP_ENA", "true", "false"},
          {"CFG_LIRRA_SNMP_MIB2_SNMP_ENA", "true", "false"},
          {nullptr, "<Node><CFG_LIRRA_SNMP_MNGR_PORT>162</CFG_LIRRA_SNMP_MNGR_PORT>"
                    "<CFG_LIRRA_SNMP_MNGR_IPVER>0</CFG_LIRRA_SNMP_MNGR_IPVER>"
                    "<CFG_LIRRA_SNMP_MNGR_NET_DEV_NUM>ID_NETIF_ETH0</CFG_LIRRA_SNMP_MNGR_NET_DEV_NUM>"
                    "<CFG_LIRRA_SNMP_MNGR_IPADDR>192.168.0.2</CFG_LIRRA_SNMP_MNGR_IPADDR></Node>"
                    "<Community><CFG_LIRRA_SNMP_COM_NAME>monitor</CFG_LIRRA_SNMP_COM_NAME>"
                    "<CFG_LIRRA_SNMP_COM_STS>2</CFG_LIRRA_SNMP_COM_STS></Community>"
                    "<Community><CFG_LIRRA_SNMP_COM_NAME>operator</CFG_LIRRA_SNMP_COM_NAME>"
                    "<CFG_LIRRA_SNMP_COM_STS>6</CFG_LIRRA_SNMP_COM_STS></Community>"
                    "<Trap><CFG_LIRRA_SNMP_COM_NAME>monitor</CFG_LIRRA_SNMP_COM_NAME>"
                    "<CFG_LIRRA_SNMP_MNGR_PORT>162</CFG_LIRRA_SNMP_MNGR_PORT>"
                    "<CFG_LIRRA_SNMP_MNGR_IPVER>0</CFG_LIRRA_SNMP_MNGR_IPVER>"
                    "<CFG_LIRRA_SNMP_MNGR_NET_DEV_NUM>ID_NETIF_ETH0</CFG_LIRRA_SNMP_MNGR_NET_DEV_NUM>"
                    "<CFG_LIRRA_SNMP_MNGR_IPADDR>192.168.0.2</CFG_LIRRA_SNMP_MNGR_IPADDR>"
                    "<CFG_LIRRA_SNMP_TRAP_VER>1</CFG_LIRRA_SNMP_TRAP_VER></Trap>"},
          {"CFG_LIRRA_SNMP_CBK", "snmp_callback", "", kText},
          {"CFG_LIRRA_SNMP_MIB_SYS_DESCR", "RZ/A2M evaluation board", "HW:Ver.1.0.0 SW:Ver.1.0.0", kText},
          {"CFG_LIRRA_SNMP_MIB_SYS_OBJECTID", "1.3.6.1.4.1.99", "1.3.6.1.4.1.1234", kText},
          {"CFG_LIRRA_SNMP_MIB_SYS_CONTACT", "admin@example.com", "Email address", kText},
          {"CFG_LIRRA_SNMP_MIB_SYS_NAME", "rza2m-01", "Evalution board", kText},
          {"CFG_LIRRA_SNMP_MIB_SYS_LOCATION", "Lab 2", "First floor", kText},
          {"CFG_LIRRA_SNMP_MIB_SYS_SERVICES", "72", "64"}},
         {{"CFG_LIRRA_SNMP_MAX_TRP_CNT", "12"},
          {"CFG_LIRRA_SNMP_MIB_NOD_CNT", "150"},
          {"CFG_LIRRA_SNMP_GEN_TRP_ENA", "63"}},
         // The trap mask is the OR of the data of the checked trap boxes.
         P("CFG_LIRRA_SNMP_USE", Check("IDC_CHK_SNMP_USE", true)) +
             P("CFG_LIRRA_SNMP_MAX_TRP_CNT", Spin("IDC_ED_MAX_TRP_CNT", 20)) +
             P("CFG_LIRRA_SNMP_VEN_TRP_CNT", Spin("IDC_ED_VEN_TRP_CNT", 2)) +
             P("CFG_LIRRA_SNMP_MSG_VAR_CNT", Spin("IDC_ED_MSG_VAR_CNT", 24)) +
             P("CFG_LIRRA_SNMP_MIB_NOD_CNT", Spin("IDC_ED_MIB_NOD_CNT", 300)) +
             P("CFG_LIRRA_SNMP_MAX_MIB_DEP", Spin("IDC_ED_MAX_MIB_DEP", 20)) +
             P("CFG_LIRRA_SNMP_MIB_DAT_LEN", Spin("IDC_ED_MIB_DAT_LEN", 96)) +
             P("CFG_LIRRA_SNMP_RCV_MSG_LEN", Spin("IDC_ED_RCV_MSG_LEN", 1472)) +
             P("CFG_LIRRA_SNMP_GEN_TRP_COLD_STA", Check("IDC_CHK_TRP_COLD_STA", true, "0x1")) +
             P("CFG_LIRRA_SNMP_GEN_TRP_WARM_STA", Check("IDC_CHK_TRP_WARM_STA", false, "0x2")) +
             P("CFG_LIRRA_SNMP_GEN_TRP_LINK_DOWN", Check("IDC_CHK_TRP_LINK_DOWN", true, "4")) +
             P("CFG_LIRRA_SNMP_GEN_TRP_LINK_UP", Check("IDC_CHK_TRP_LINK_UP", true, "0x8")) +
             P("CFG_LIRRA_SNMP_GEN_TRP_AUTH_FAIL", Check("IDC_CHK_TRP_AUTH_FAIL", true, "16")) +
             P("CFG_LIRRA_SNMP_GEN_TRP_EPG_LOSS", Check("IDC_CHK_TRP_EPG_LOSS", false, "32")) +
             P("CFG_LIRRA_SNMP_MIB2_IF_ENA", Check("IDC_CHK_MIB2_IF_ENA", false)) +
             P("CFG_LIRRA_SNMP_MIB2_AT_ENA", Check("IDC_CHK_MIB2_AT_ENA", true)) +
             P("CFG_LIRRA_SNMP_MIB2_IP_ENA", Check("IDC_CHK_MIB2_IP_ENA", true)) +
             P("CFG_LIRRA_SNMP_MIB2_ICMP_ENA", Check("IDC_CHK_MIB2_ICMP_ENA", true)) +
             P("CFG_LIRRA_SNMP_MIB2_TCP_ENA", Check("IDC_CHK_MIB2_TCP_ENA", true)) +
             P("CFG_LIRRA_SNMP_MIB2_UDP_ENA", Check("IDC_CHK_MIB2_UDP_ENA", true)) +
             P("CFG_LIRRA_SNMP_MIB2_SNMP_ENA", Check("IDC_CHK_MIB2_SNMP_ENA", true)) +
             P("CFG_LIRRA_SNMP_MIB_SYS_DESCR", TextBox("IDC_ED_MIB_SYS_DESCR", "RZ/A2M")) +
             P("CFG_LIRRA_SNMP_MIB_SYS_OBJECTID", TextBox("IDC_ED_MIB_SYS_OBJECTID", "1.3.6.1.4.1.7")) +
             P("CFG_LIRRA_SNMP_MIB_SYS_CONTACT", TextBox("IDC_ED_MIB_SYS_CONTACT", "net@example.com")) +
             P("CFG_LIRRA_SNMP_MIB_SYS_NAME", TextBox("IDC_ED_MIB_SYS_NAME", "board")) +
             P("CFG_LIRRA_SNMP_MIB_SYS_LOCATION", TextBox("IDC_ED_MIB_SYS_LOCATION", "Desk")) +
             P("CFG_LIRRA_SNMP_MIB_SYS_SERVICES", Spin("IDC_ED_MIB_SYS_SERVICES", 78)),
         {{"<xmlattr>.enable", "true"},
          {"CFG_LIRRA_SNMP_MAX_TRP_CNT", "20"},
          {"CFG_LIRRA_SNMP_VEN_TRP_CNT", "2"},
          {"CFG_LIRRA_SNMP_MSG_VAR_CNT", "24"},
          {"CFG_LIRRA_SNMP_MIB_NOD_CNT", "300"},
          {"CFG_LIRRA_SNMP_MAX_MIB_DEP", "20"},
          {"CFG_LIRRA_SNMP_MIB_DAT_LEN", "96"},
          {"CFG_LIRRA_SNMP_RCV_MSG_LEN", "1472"},
          {"CFG_LIRRA_SNMP_GEN_TRP_ENA", "29"},
          {"CFG_LIRRA_SNMP_MIB2_IF_ENA", "false"},
          {"CFG_LIRRA_SNMP_MIB2_AT_ENA", "true"},
          {"CFG_LIRRA_SNMP_MIB2_IP_ENA", "true"},
          {"CFG_LIRRA_SNMP_MIB2_ICMP_ENA", "true"},
          {"CFG_LIRRA_SNMP_MIB2_TCP_ENA", "true"},
          {"CFG_LIRRA_SNMP_MIB2_UDP_ENA", "true"},
          {"CFG_LIRRA_SNMP_MIB2_SNMP_ENA", "true"},
          {"CFG_LIRRA_SNMP_MIB_SYS_DESCR", "RZ/A2M"},
          {"CFG_LIRRA_SNMP_MIB_SYS_OBJECTID", "1.3.6.1.4.1.7"},
          {"CFG_LIRRA_SNMP_MIB_SYS_CONTACT", "net@example.com"},
          {"CFG_LIRRA_SNMP_MIB_SYS_NAME", "board"},
          {"CFG_LIRRA_SNMP_MIB_SYS_LOCATION", "Desk"},
          {"CFG_LIRRA_SNMP_MIB_SYS_SERVICES", "78"}}},
        {"TFTPc",
         &CopyAs<CLirraTftpc>,
         {{"<xmlattr>.enable", "true", "false"}, {"CFG_LIRRA_TFTPC_RETRY_CNT", "5", "3"}},
         {},
         P("CFG_LIRRA_TFTPC_USE", Check("IDC_CHK_TFTPC_USE", true)) +
             P("CFG_LIRRA_TFTPC_RETRY_CNT", Spin("IDC_ED_RETRY_CNT", 6)),
         {{"<xmlattr>.enable", "true"}, {"CFG_LIRRA_TFTPC_RETRY_CNT", "6"}}},
        {"TFTPd",
         &CopyAs<CLirraTftpd>,
         {{"<xmlattr>.enable", "true", "false"},
          {"CFG_LIRRA_TFTPD_MAINOUT", "true", "false"},
          {"CFG_LIRRA_TFTPD_ROOT_DIR", "D", "C", kText},
          {"CFG_LIRRA_TFTPD_FILEPATH_MAX", "128", "64"},
          {"CFG_LIRRA_TFTPD_RETRY_CNT", "5", "3"},
          {nullptr, "<Server><CFG_LIRRA_TFTPD_BINDIF>ID_NETIF_ETH0</CFG_LIRRA_TFTPD_BINDIF>"
                    "<CFG_LIRRA_TFTPD_IFDEV>Ethernet0</CFG_LIRRA_TFTPD_IFDEV></Server>"
                    "<Server><CFG_LIRRA_TFTPD_BINDIF>ID_NETIF_ETH1</CFG_LIRRA_TFTPD_BINDIF>"
                    "<CFG_LIRRA_TFTPD_IFDEV>Ethernet1</CFG_LIRRA_TFTPD_IFDEV></Server>"}},
         {},
         P("CFG_LIRRA_TFTPD_USE", Check("IDC_CHK_TFTPD_USE", true)) +
             P("CFG_LIRRA_TFTPD_MAINOUT", Check("IDC_CHK_MAINOUT", true)) +
             P("CFG_LIRRA_TFTPD_ROOT_DIR", Combo("IDC_CMB_TFTPD_ROOT_DIR", 1, {"C", "D"})) +
             P("CFG_LIRRA_TFTPD_FILEPATH_MAX", Spin("IDC_ED_FILEPATH_MAX", 32)) +
             P("CFG_LIRRA_TFTPD_RETRY_CNT", Spin("IDC_ED_RETRY_CNT", 4)),
         {{"<xmlattr>.enable", "true"},
          {"CFG_LIRRA_TFTPD_MAINOUT", "true"},
          {"CFG_LIRRA_TFTPD_ROOT_DIR", "D"},
          {"CFG_LIRRA_TFTPD_FILEPATH_MAX", "32"},
          {"CFG_LIRRA_TFTPD_RETRY_CNT", "4"}}},
    };
    return cases;
}

// For flags only: any text other than "true" gives "true". The keys marked kWriteOnly are all
// flags, which NodeOf relies on.
std::string Opposite(const std::string& flag) {
    return flag == "true" ? "false" : "true";
}

// Adds a new element at the end even when the key is already there, so the node keeps the order of
// the table. A put would overwrite the earlier one instead.
void Append(ptree& node, const std::string& key, const std::string& value) {
    // The dot makes "<xmlattr>.enable" two steps, the attribute child and the attribute in it;
    // missing parents are created on the way.
    node.add(ptree::path_type(key, '.'), value);
}

// Adds sibling records at the end of the node in their written order. They may have different
// tags, as with the Node, Community and Trap records that SNMP keeps in one entry.
void AppendRecords(ptree& node, const std::string& xml) {
    // An XML document has a single root element, so the records get a wrapper to be parsed
    // together; the wrapper itself does not reach the node.
    const ptree records = testxml::Parse("<records>" + xml + "</records>");
    for (const auto& child : records.get_child("records"))
        node.push_back(child);
}

// The shapes ending in Input are what a model is given, and kFull and kBad are what it must save
// after them. kMissing is the result of loading an empty node, and kFresh that of a model never
// loaded. Input and result differ just where a key is derived or its value does not convert.
enum class Shape { kFullInput, kFull, kMissing, kBadInput, kBad, kFresh };

// The node of the case in one of its shapes.
ptree NodeOf(const ModelCase& c, Shape shape) {
    // Entries are added in table order, so the result can stand for the saved node without
    // sorting.
    ptree node;
    for (const Key& k : c.keys) {
        // A list has neither a default nor a bad value, so its records belong to the two full
        // shapes. In the others the model is expected to write no record element at all.
        if (!k.key) {
            // Input and expected output hold the same records, so a record must come back
            // unchanged, with its own keys in the order written in the table.
            if (shape == Shape::kFullInput || shape == Shape::kFull)
                AppendRecords(node, k.value);
            continue;
        }
        // Three shapes below treat a derived key in a special way: it is given the opposite value
        // on input and its proper value in the expected node.
        const bool writeOnly = k.kind == kWriteOnly;
        switch (shape) {
        // For Ping this gives enable="false" beside CFG_LIRRA_PING_ICMP_ECHO_USE true. A model
        // that read the attribute would save false, while kFull asks for true.
        case Shape::kFullInput:
            // A written-only key says the opposite, which loading must not take.
            Append(node, k.key, writeOnly ? Opposite(k.value) : k.value);
            break;
        // Derived keys have their real value here, since saving must write them from the setting
        // they follow.
        case Shape::kFull:
            Append(node, k.key, k.value);
            break;
        // Not used as input, as the test loads an empty node for it. An entry without a default of
        // its own shows up as an empty element, so the model must still write the key.
        case Shape::kMissing:
            Append(node, k.key, k.missing);
            break;
        // The letter x is neither a number nor a flag. For BOOTPc the DNS count gets x while the
        // callback name stays boot_user, so one node checks that a bad key falls back without
        // disturbing its neighbours.
        case Shape::kBadInput:
            // A derived key gets the opposite of its default, again to show that it is not read:
            // for DHCPd CFG_LIRRA_DHCPD_USE says true while enable is x, and both must be saved as
            // false.
            Append(node, k.key, k.kind == kText ? k.value : writeOnly ? Opposite(k.missing) : "x");
            break;
        // For BOOTPc this expects the DNS count 2, its default, next to the loaded name boot_user.
        case Shape::kBad:
            Append(node, k.key, k.kind == kText ? k.value : k.missing);
            break;
        // Starts from the value of a missing key and replaces it where the case says that a new
        // model differs. For MQTTc the client count is 0 after loading a node without it but 1 in
        // a new model.
        case Shape::kFresh: {
            std::string value = k.missing;
            // Compared as strings, since two equal literals need not share an address. A key of
            // the fresh list that is in no entry would be passed over silently, so check the
            // spelling when adding one.
            for (const auto& fresh : c.fresh)
                if (k.key == std::string(fresh.first))
                    value = fresh.second;
            Append(node, k.key, value);
            break;
        }
        }
    }
    return node;
}

// Takes ownership of the model that CreateNetApp hands out as a plain pointer. The first test
// checks it for null with an assertion.
std::unique_ptr<CLirraNetApp> Make(const ModelCase& c) {
    return std::unique_ptr<CLirraNetApp>(CreateNetApp(c.name));
}

// The text that most tests compare. The last argument of Save is true, which puts the settings
// into a child named after the application, as in a project file; with false they go straight into
// the given node, which the description test uses. NetApplication is just the root tag that
// Expected uses too.
std::string Saved(const CLirraNetApp& app, bool exporting = false) {
    ptree parent;
    app.Save(parent, exporting, true);
    return testxml::Compact(parent, "NetApplication");
}

// Wraps an expected node the way Saved gets it from the model, so that the two texts can be
// compared directly.
std::string Expected(const ModelCase& c, const ptree& node) {
    ptree parent;
    // With the null character as separator the name is one step of the path, whatever characters
    // it holds. With the default dot a name with a dot in it would be split into nested elements.
    parent.add_child(ptree::path_type(c.name, '\0'), node);
    return testxml::Compact(parent, "NetApplication");
}

// Covers loading and saving in one pass: a key that is lost, misplaced or converted wrongly
// changes the text. The second round through XML shows that what Save writes is also what Load
// reads.
TEST(NetAppModels, EveryKeyLoadsAndSavesInItsPlaceTwiceAlike) {
    for (const ModelCase& c : Cases()) {
        // A failure in the loop would otherwise not tell which of the applications it belongs to.
        SCOPED_TRACE(c.name);
        auto app = Make(c);
        // A null pointer ends the whole test here, so the cases after it are not run.
        ASSERT_TRUE(app);
        app->Load(NodeOf(c, Shape::kFullInput));
        const std::string first = Saved(*app);
        // The expected node is kFull and not the node just loaded, because derived keys were given
        // wrong values on input.
        EXPECT_EQ(first, Expected(c, NodeOf(c, Shape::kFull)));
        // A second new model, so that nothing left over from the first load can hide a key that
        // the saved text lacks.
        auto reloaded = Make(c);
        // The parsed tree is a temporary and get_child returns a reference into it. That is fine
        // within this one statement, as the tree lives until Load has returned; do not split it by
        // keeping the reference.
        reloaded->Load(
            testxml::Parse(first).get_child("NetApplication").get_child(ptree::path_type(c.name, '\0')));
        // Loading its own output must change nothing, or a project would alter each time it is
        // opened and saved.
        EXPECT_EQ(Saved(*reloaded), first);
    }
}

// A model has to end up with the same default whether a key is absent or holds text that does not
// convert. The table's missing values are the reference for both.
TEST(NetAppModels, MissingKeysLoadTheirDefaultsAndBadValuesToo) {
    for (const ModelCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        auto missing = Make(c);
        // The empty node lacks the attributes as well, so reading enable has to cope with a
        // missing attribute child.
        missing->Load(ptree());
        EXPECT_EQ(Saved(*missing), Expected(c, NodeOf(c, Shape::kMissing)));
        auto bad = Make(c);
        // Loaded into a model of its own, since values from the first load could pass for
        // defaults.
        bad->Load(NodeOf(c, Shape::kBadInput));
        // Text keys are expected to keep their loaded value here; flags and numbers fall back.
        EXPECT_EQ(Saved(*bad), Expected(c, NodeOf(c, Shape::kBad)));
    }
}

// The state after construction is checked separately from the defaults of loading, because some
// applications differ: a new SNMP model has the trap mask 63, while a node without that key loads
// 27.
TEST(NetAppModels, ANewModelAndItsReset) {
    for (const ModelCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        auto app = Make(c);
        EXPECT_EQ(Saved(*app), Expected(c, NodeOf(c, Shape::kFresh)));
        // Gives the settings and lists values unlike those of a new model, so that Reset has
        // something to undo.
        app->Load(NodeOf(c, Shape::kFullInput));
        app->Reset();
        // The fresh node holds no records, so Reset is expected to empty the lists too. SNTPd
        // keeps its two servers and would save them, which is why the comparison is skipped for
        // it.
        if (std::string(c.name) != "SNTPd") { // its servers stay
            EXPECT_EQ(Saved(*app), Expected(c, NodeOf(c, Shape::kFresh)));
        }
    }
}

// Compares complete saved texts, so a setting or list added to a model but forgotten in its Copy
// makes this fail, provided the table has an entry for it.
TEST(NetAppModels, CopyTakesEverySettingButTheName) {
    for (const ModelCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        auto from = Make(c);
        // The full node is needed here: a setting left at its default would look copied even if
        // Copy passed over it.
        from->Load(NodeOf(c, Shape::kFullInput));
        auto to = Make(c);
        // Goes through the case's pointer to reach the Copy of the concrete class; both objects
        // come from the same case, as CopyAs requires.
        c.copy(*to, *from);
        EXPECT_EQ(Saved(*to), Saved(*from));
        EXPECT_EQ(to->name(), c.name);
    }
}

// The node without its records: what the description gives is values only.
ptree Values(const ptree& node) {
    // Keeps attributes and elements without children. In a property tree, empty() asks for
    // children and not for text, so a key with an empty value stays, while a record with its keys
    // inside is dropped.
    ptree values;
    for (const auto& child : node)
        if (child.first == "<xmlattr>" || child.second.empty())
            values.push_back(child);
    return values;
}

// ApplyDescription has to overwrite just the settings for which the element has a matching
// control. SMTPua shows the other side: it gets no command time-out control, so that one stays at
// 30000 while its other time-outs change.
TEST(NetAppModels, TheDescriptionGivesTheValuesOfItsControls) {
    for (const ModelCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        // Builds the element as a description would hold it, with the application's name on the
        // Category and the case's parameters inside.
        auto element = testxml::ReadElement<DEXML::CZoltDexmlNetApp>(
            "<Category name=\"" + std::string(c.name) + "\">" + c.controls + "</Category>");
        auto app = Make(c);
        // Done on the same model before the real element, so that a change made without an element
        // would also show at this point and not later.
        app->ApplyDescription(nullptr);
        EXPECT_EQ(Saved(*app), Expected(c, NodeOf(c, Shape::kFresh))) << "no element changes nothing";
        app->ApplyDescription(element.get());
        // Starts from a new model's values, so settings without a control are checked for staying
        // as they were.
        ptree expected = NodeOf(c, Shape::kFresh);
        // Here put is right and Append would not be: it replaces the value at its place, so the
        // order of the node stays. A misspelt key would be added at the end and fail the
        // comparison.
        for (const auto& value : c.described)
            expected.put(ptree::path_type(value.first, '.'), value.second);
        ptree saved;
        // With false as the last argument the settings land directly in saved, so its children can
        // be filtered by Values without first stepping into a child named after the application.
        app->Save(saved, false, false);
        // Both sides go through Values, so this comparison says nothing about lists.
        EXPECT_EQ(testxml::Compact(Values(saved), c.name), testxml::Compact(Values(expected), c.name));
    }
}

// The passwords and community names of the cases.
const char* const kSecrets[] = {"Adm1n!", "gu3st", "r00t", "monitor", "operator"};

// Turns an ordinary saved tree into the one an export must give. It goes by the text and not by
// the tag, so a password or community name added to the table must be added to kSecrets too, and
// no harmless setting may have the same text as one of them.
void BlankSecrets(ptree& node) {
    // Records lie one or more levels below the application, so the walk covers the whole tree.
    for (auto& child : node)
        BlankSecrets(child.second);
    // Needs the complete text to match and clears just the text. The element stays, so an export
    // that left the element out would differ from this tree.
    for (const char* secret : kSecrets)
        if (node.data() == secret)
            node.data().clear();
}

// Compares the export with the normal saving of the same model after blanking. Thus it checks both
// directions: the secrets must be gone, and nothing else may be lost or changed. Applications
// without secrets must export exactly what they save.
TEST(NetAppModels, TheExportLeavesPasswordsAndCommunityNamesEmpty) {
    for (const ModelCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        auto app = Make(c);
        // The default shapes have no records and therefore no passwords, so the full node is
        // needed for the test to mean anything.
        app->Load(NodeOf(c, Shape::kFullInput));
        ptree exported;
        app->Save(exported, true, true);
        ptree saved;
        // Kept as a tree and not taken from Saved, because BlankSecrets has to work on it before
        // it becomes text.
        app->Save(saved, false, true);
        // User names such as admin stay. The community name monitor is blanked twice for SNMP, in
        // its Community record and in its Trap record.
        BlankSecrets(saved);
        EXPECT_EQ(testxml::Compact(exported, "NetApplication"), testxml::Compact(saved, "NetApplication"));
    }
}

// A project file whose NetApplication holds the given application nodes,
// read as the stack's section is read: the records of every list left out of
// the tree and read one at a time. The models loaded from each node of the
// name, in document order: through the reader, and from the library's tree
// of the same text.
struct ReadBothWays {
    // Both models stay null when the file could not be read, so a test has to check the pointer
    // before using it.
    std::unique_ptr<CLirraNetApp> throughReader;
    std::unique_ptr<CLirraNetApp> fromTree;
    std::vector<std::string> listsLeftOut; // the record names the reader left out
    std::vector<std::string> listsInTree;  // record names still in its tree
    // Starts as true and is set at the very end of the constructor, so an early return counts as a
    // failure.
    bool failed = true;

    // Does all the work here. The reader and its records end with the constructor while the models
    // live on, so a model must have taken over what it needs during Load. The nodes are pasted in
    // as XML, and several nodes of one name are allowed.
    ReadBothWays(const std::string& name, const std::string& nodes) {
        const std::string text = "<KuvoProject><Middle-Lirra><NetApplication>" + nodes +
                                 "</NetApplication></Middle-Lirra></KuvoProject>";
        const std::string path = testsupport::TestWorkFolder("records") + "/p.tvc";
        // CTalXmlReader is given a path, so the text has to be on disk before the reader is made.
        testsupport::WriteFile(path, text);
        std::vector<std::string> deferred;
        // The paths name an application and a record, as in HTTPd/Content. The reader wants them
        // relative to the section, so NetApplication is put in front. Lists of all applications
        // are deferred, not just those of the one tested.
        for (const std::string& list : NetAppRecordPaths())
            deferred.push_back("NetApplication/" + list);
        CTalXmlReader reader(path);
        std::string error;
        // Leaves before any model is made, which the null pointers and failed then show.
        if (!reader.ReadSections({"Middle-Lirra"}, error, deferred))
            return;
        // Works on the reader, so it is declared after it and destroyed before it.
        CLirraDeferredRecords records(reader);
        throughReader.reset(CreateNetApp(name));
        fromTree.reset(CreateNetApp(name));
        // The sections come below the root element of the file. If one of these steps were absent,
        // get_child would throw and the test would end with that exception.
        const ptree& apps = reader.m_tree.get_child("KuvoProject.Middle-Lirra.NetApplication");
        // Taken by reference, so that Load and HasDeferred get the nodes of the reader's own tree
        // and not copies of them.
        for (const auto& app : apps) {
            if (app.first != name)
                continue;
            // Nodes with the same name are loaded one after another into one model. It must merge
            // them: the second HTTPd node of the odd records adds to the contents of the first.
            throughReader->Load(app.second, &records);
            for (const std::string& list : NetAppRecordPaths()) {
                // The slash is part of the comparison, so a name cannot match another application
                // that merely begins with it.
                if (list.compare(0, name.size() + 1, name + "/") != 0)
                    continue;
                // Cuts off the name and its slash: HTTPd/Content with a name of five letters is
                // cut at 6 and leaves Content.
                const std::string record = list.substr(name.size() + 1);
                // Asked for each node, so a list that two nodes hold is entered twice. The test
                // that compares the names exactly uses a single node for each application.
                if (reader.HasDeferred(app.second, record))
                    listsLeftOut.push_back(record);
                // A record still in the tree would mean that deferring did not work, even if the
                // model came out right.
                if (app.second.count(record))
                    listsInTree.push_back(record);
            }
        }
        // The second way reads the same text with the library's parser and gives Load no deferred
        // records, so it sets the rules that the first way must follow.
        const ptree library = testxml::Parse(text);
        for (const auto& app : library.get_child("KuvoProject.Middle-Lirra.NetApplication"))
            if (app.first == name)
                fromTree->Load(app.second);
        // Asked after the loads, because the deferred records are read while the models load and
        // an error can arise until then.
        failed = records.Failed();
    }
};

// Checks that deferring is invisible in the result, for the regular records of each case, and that
// it really took place.
TEST(NetAppModels, RecordsLeftOutOfTheTreeLoadAsFromTheTree) {
    for (const ModelCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        // The node is written out under the application's tag, as ReadBothWays expects ready XML.
        // Derived keys have their wrong values here too.
        ReadBothWays read(c.name, testxml::Compact(NodeOf(c, Shape::kFullInput), c.name));
        ASSERT_TRUE(read.throughReader);
        EXPECT_FALSE(read.failed);
        EXPECT_EQ(Saved(*read.throughReader), Saved(*read.fromTree));
        // The two ways could agree and both be wrong, so the result is also held against the
        // table.
        EXPECT_EQ(Saved(*read.throughReader), Expected(c, NodeOf(c, Shape::kFull)));
        EXPECT_TRUE(read.listsInTree.empty());
        // Every list of the application has records in the case.
        std::vector<std::string> lists;
        // Collects the record names of this application in the order of NetAppRecordPaths, the
        // same order in which ReadBothWays asks for them. An application without lists gives two
        // empty vectors.
        for (const std::string& list : NetAppRecordPaths())
            if (list.compare(0, std::string(c.name).size() + 1, std::string(c.name) + "/") == 0)
                lists.push_back(list.substr(std::string(c.name).size() + 1));
        // A list without records in the table would be absent on the left, so a new path in
        // NetAppRecordPaths also needs records in its case.
        EXPECT_EQ(read.listsLeftOut, lists);
    }
}

// Records as a hand or another tool may write them: the reading one at a
// time keeps every rule of the tree's (the first of the same records, the
// first of a repeated key, defaults for missing and unconvertible values,
// references and CDATA, UTF-8 texts) and two nodes of one application.
TEST(NetAppModels, OddRecordsLeftOutOfTheTreeLoadAsFromTheTree) {
    // The HTTPd case has to stay first, as the checks after the loop take it by its index. In it a
    // plain setting stands between two Content records, so records need not be adjacent.
    const struct {
        const char* name;
        std::string nodes;
    } cases[] = {
        {"HTTPd",
         "<HTTPd enable=\"true\">"
         "<Content id=\"1\"><CFG_LIRRA_HTTPD_CONTENT_URL>/a&amp;b</CFG_LIRRA_HTTPD_CONTENT_URL><!-- c -->"
         "<CFG_LIRRA_HTTPD_CONTENT_RES>r<![CDATA[<1>]]>s</CFG_LIRRA_HTTPD_CONTENT_RES>"
         "<CFG_LIRRA_HTTPD_CONTENT_EXT> 7 </CFG_LIRRA_HTTPD_CONTENT_EXT></Content>"
         "<CFG_LIRRA_HTTPD_SESSION>3</CFG_LIRRA_HTTPD_SESSION>"
         "<Content><CFG_LIRRA_HTTPD_CONTENT_URL>/a&amp;b</CFG_LIRRA_HTTPD_CONTENT_URL>"
         "<CFG_LIRRA_HTTPD_CONTENT_TYPE>second</CFG_LIRRA_HTTPD_CONTENT_TYPE></Content>"
         "<Content><CFG_LIRRA_HTTPD_CONTENT_URL>/u</CFG_LIRRA_HTTPD_CONTENT_URL>"
         "<CFG_LIRRA_HTTPD_CONTENT_URL>/v</CFG_LIRRA_HTTPD_CONTENT_URL>"
         "<CFG_LIRRA_HTTPD_CONTENT_RES>\u30da\u30fc\u30b8.html</CFG_LIRRA_HTTPD_CONTENT_RES>"
         "<CFG_LIRRA_HTTPD_CONTENT_EXT>x</CFG_LIRRA_HTTPD_CONTENT_EXT></Content>"
         "<Content/></HTTPd>"
         "<HTTPd><Content><CFG_LIRRA_HTTPD_CONTENT_URL>/u</CFG_LIRRA_HTTPD_CONTENT_URL></Content>"
         "<Content><CFG_LIRRA_HTTPD_CONTENT_URL>/w</CFG_LIRRA_HTTPD_CONTENT_URL></Content></HTTPd>"},
        {"Telnetd",
         "<Telnetd><Command><CFG_LIRRA_TELNETD_CMD_NAME>help</CFG_LIRRA_TELNETD_CMD_NAME>"
         "<CFG_LIRRA_TELNETD_CMD_ARGNUM>-1</CFG_LIRRA_TELNETD_CMD_ARGNUM></Command>"
         "<LoginUser><CFG_LIRRA_LOGINUSER_USER_NAME>root</CFG_LIRRA_LOGINUSER_USER_NAME></LoginUser>"
         "<Command><CFG_LIRRA_TELNETD_CMD_NAME>help</CFG_LIRRA_TELNETD_CMD_NAME>"
         "<CFG_LIRRA_TELNETD_CMD_FUNC>second</CFG_LIRRA_TELNETD_CMD_FUNC></Command>"
         "<LoginUser><CFG_LIRRA_LOGINUSER_USER_NAME>root</CFG_LIRRA_LOGINUSER_USER_NAME>"
         "<CFG_LIRRA_LOGINUSER_USER_PASS>second</CFG_LIRRA_LOGINUSER_USER_PASS></LoginUser></Telnetd>"
         "<Telnetd><Command><CFG_LIRRA_TELNETD_CMD_NAME>ip</CFG_LIRRA_TELNETD_CMD_NAME></Command></Telnetd>"},
        {"SNMP", "<SNMP><Community><CFG_LIRRA_SNMP_COM_NAME>public</CFG_LIRRA_SNMP_COM_NAME>"
                 "<CFG_LIRRA_SNMP_COM_STS>true</CFG_LIRRA_SNMP_COM_STS></Community>"
                 "<Community><CFG_LIRRA_SNMP_COM_NAME>public</CFG_LIRRA_SNMP_COM_NAME>"
                 "<CFG_LIRRA_SNMP_COM_STS>6</CFG_LIRRA_SNMP_COM_STS></Community>"
                 "<Trap><CFG_LIRRA_SNMP_MNGR_PORT>162</CFG_LIRRA_SNMP_MNGR_PORT></Trap>"
                 "<Trap><CFG_LIRRA_SNMP_MNGR_PORT>162</CFG_LIRRA_SNMP_MNGR_PORT></Trap>"
                 "<Trap><CFG_LIRRA_SNMP_MNGR_PORT>163</CFG_LIRRA_SNMP_MNGR_PORT></Trap></SNMP>"},
        {"DHCPd", "<DHCPd><Server><CFG_LIRRA_DHCPD_BINDIF>ID_NETIF_ETH0</CFG_LIRRA_DHCPD_BINDIF>"
                  "<CFG_LIRRA_DHCPD_RESERV_MAC>12-34-56-78-9A-BC</CFG_LIRRA_DHCPD_RESERV_MAC>"
                  "<DhcpdOptions><CFG_LIRRA_DHCPD_OPT_FORMAT>2</CFG_LIRRA_DHCPD_OPT_FORMAT>"
                  "<CFG_LIRRA_DHCPD_OPT_DATA>abc</CFG_LIRRA_DHCPD_OPT_DATA></DhcpdOptions></Server>"
                  "<Server><CFG_LIRRA_DHCPD_BINDIF>ID_NETIF_ETH0</CFG_LIRRA_DHCPD_BINDIF></Server></DHCPd>"},
    };
    // In the loop the library's tree is the reference, so for the odd nodes of Telnetd, SNMP and
    // DHCPd no expected text is written down.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReadBothWays read(c.name, c.nodes);
        ASSERT_TRUE(read.throughReader);
        EXPECT_FALSE(read.failed);
        EXPECT_EQ(Saved(*read.throughReader), Saved(*read.fromTree));
        // Without this the comparison would prove nothing if the reader had left the records in
        // its tree.
        EXPECT_FALSE(read.listsLeftOut.empty());
    }
    // Reads the first case again, because the models of the loop are gone. The checks below pin
    // down the actual values, where the loop merely showed that both ways agree.
    ReadBothWays http("HTTPd", cases[0].nodes);
    // The cast to a reference throws if the model is of another class. The result refers into the
    // model, so http has to outlive the checks.
    const auto& contents = dynamic_cast<const CLirraHttpd&>(*http.throughReader).contents;
    // The first node has four records, of which the second repeats the address /a&b and is
    // dropped, leaving three. The second node repeats /u and adds /w, which makes four.
    ASSERT_EQ(contents.size(), 4u);
    // The reference is resolved once. This is the earlier of the two records with that address, so
    // its resource and extension are checked next.
    EXPECT_EQ(contents[0].url, "/a&b");
    // Plain text, a CDATA part and plain text again form one value, in which the angle brackets
    // are ordinary characters.
    EXPECT_EQ(contents[0].resource, "r<1>s");
    // The blanks around the number in the file do not keep it from converting.
    EXPECT_EQ(contents[0].extension, 7);
    // The record has two address keys, /u and then /v, and the first one counts.
    EXPECT_EQ(contents[1].url, "/u");
    // The file is UTF-8 but the model holds its texts in code page 932, so the expected name is
    // converted before it is compared.
    EXPECT_EQ(contents[1].resource, babel::utf8_to_sjis_cp932("\u30da\u30fc\u30b8.html"));
    // The extension was written as x, so the default 0 is loaded and the record itself is kept.
    EXPECT_EQ(contents[1].extension, 0);
    // The empty Content element counts as a record too, with defaults for its keys.
    EXPECT_EQ(contents[2].url, "");
    EXPECT_EQ(contents[3].url, "/w") << "a second node loads into the same model, the first /u kept";
}

} // namespace
