// Document/ names each setting's key and description control through the
// model's entries (Model/LirraNetAppKeys.h), so that no key or control name
// is written in both layers: a "CFG_..." or "IDC_..." literal of a non-test
// source of Document/ that a non-test source of Model/ also writes is a
// second place to change, unless the allow-list below names it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kPlugin = fs::path(KUVO_SOURCE_DIR) / "Plugins/Middle/LirraStd";

// What Document/ still writes of the model's names: one line per file and
// name, sorted by file, each group saying why it stays. A line leaves when
// its file names the setting through the model.
// clang-format off
const std::pair<const char*, const char*> kAllowed[] = {
    // The client applications' answers still compare the asked key with names of their own.
    {"Document/LirraClientAppKeys.cpp", "CFG_LIRRA_BOOTPC_USE"},
    {"Document/LirraClientAppKeys.cpp", "CFG_LIRRA_BSDWRP_USE"},
    {"Document/LirraClientAppKeys.cpp", "CFG_LIRRA_DHCPCLI_RETRY_CNT"},
    {"Document/LirraClientAppKeys.cpp", "CFG_LIRRA_DHCPC_SAMPLE_OUT"},
    {"Document/LirraClientAppKeys.cpp", "CFG_LIRRA_FFSYS_INC"},
    {"Document/LirraClientAppKeys.cpp", "CFG_LIRRA_FFSYS_USE"},
    {"Document/LirraClientAppKeys.cpp", "CFG_LIRRA_FTPC_SSL"},
    {"Document/LirraClientAppKeys.cpp", "CFG_LIRRA_FTPC_USE"},
    {"Document/LirraClientAppKeys.cpp", "CFG_LIRRA_HTTPC_SSL"},
    {"Document/LirraClientAppKeys.cpp", "CFG_LIRRA_HTTPC_USE"},
    {"Document/LirraClientAppKeys.cpp", "CFG_LIRRA_MQTTC_CLI_ID"},
    {"Document/LirraClientAppKeys.cpp", "CFG_LIRRA_MQTTC_RX_CALLBACK"},
    {"Document/LirraClientAppKeys.cpp", "CFG_LIRRA_MQTTC_USE"},
    {"Document/LirraClientAppKeys.cpp", "CFG_LIRRA_PING_ICMP_ECHO_USE"},
    {"Document/LirraClientAppKeys.cpp", "CFG_LIRRA_POP3C_AUTH_PBS"},
    {"Document/LirraClientAppKeys.cpp", "CFG_LIRRA_POP3C_SSL"},
    {"Document/LirraClientAppKeys.cpp", "CFG_LIRRA_POP3C_USE"},
    {"Document/LirraClientAppKeys.cpp", "CFG_LIRRA_RSTP_USE"},
    {"Document/LirraClientAppKeys.cpp", "CFG_LIRRA_SMTPUA_SSL"},
    {"Document/LirraClientAppKeys.cpp", "CFG_LIRRA_SMTPUA_USE"},
    {"Document/LirraClientAppKeys.cpp", "CFG_LIRRA_SNTPC_SAMPLE_OUT"},
    {"Document/LirraClientAppKeys.cpp", "CFG_LIRRA_SNTPC_USE"},
    {"Document/LirraClientAppKeys.cpp", "CFG_LIRRA_TFTPC_USE"},

    // The kernel objects' reasons still name the settings that need them by hand.
    {"Document/LirraKernelCheck.cpp", "CFG_LIRRA_BOOTPC_USE"},
    {"Document/LirraKernelCheck.cpp", "CFG_LIRRA_BSDWRP_USE"},
    {"Document/LirraKernelCheck.cpp", "CFG_LIRRA_DHCPCLI_EXT_USE"},
    {"Document/LirraKernelCheck.cpp", "CFG_LIRRA_DHCPC_SAMPLE_OUT"},
    {"Document/LirraKernelCheck.cpp", "CFG_LIRRA_DHCPD_USE"},
    {"Document/LirraKernelCheck.cpp", "CFG_LIRRA_DNSC_USE"},
    {"Document/LirraKernelCheck.cpp", "CFG_LIRRA_FTPC_USE"},
    {"Document/LirraKernelCheck.cpp", "CFG_LIRRA_FTPD_SESSION"},
    {"Document/LirraKernelCheck.cpp", "CFG_LIRRA_FTPD_USE"},
    {"Document/LirraKernelCheck.cpp", "CFG_LIRRA_HTTPC_CHDR"},
    {"Document/LirraKernelCheck.cpp", "CFG_LIRRA_HTTPC_DRECORD_COUNT"},
    {"Document/LirraKernelCheck.cpp", "CFG_LIRRA_HTTPC_SRECORD_COUNT"},
    {"Document/LirraKernelCheck.cpp", "CFG_LIRRA_HTTPC_USE"},
    {"Document/LirraKernelCheck.cpp", "CFG_LIRRA_HTTPD_SESSION"},
    {"Document/LirraKernelCheck.cpp", "CFG_LIRRA_HTTPD_USE"},
    {"Document/LirraKernelCheck.cpp", "CFG_LIRRA_MQTTC_CLI_COUNT"},
    {"Document/LirraKernelCheck.cpp", "CFG_LIRRA_MQTTC_MSG_SIZE"},
    {"Document/LirraKernelCheck.cpp", "CFG_LIRRA_MQTTC_RCV_BUFFER_CNT"},
    {"Document/LirraKernelCheck.cpp", "CFG_LIRRA_MQTTC_SND_BUFFER_CNT"},
    {"Document/LirraKernelCheck.cpp", "CFG_LIRRA_MQTTC_USE"},
    {"Document/LirraKernelCheck.cpp", "CFG_LIRRA_PING_ICMP_ECHO_USE"},
    {"Document/LirraKernelCheck.cpp", "CFG_LIRRA_POP3C_USE"},
    {"Document/LirraKernelCheck.cpp", "CFG_LIRRA_RSTP_USE"},
    {"Document/LirraKernelCheck.cpp", "CFG_LIRRA_SMTPUA_USE"},
    {"Document/LirraKernelCheck.cpp", "CFG_LIRRA_SNMP_MAX_TRP_CNT"},
    {"Document/LirraKernelCheck.cpp", "CFG_LIRRA_SNMP_USE"},
    {"Document/LirraKernelCheck.cpp", "CFG_LIRRA_SNMP_VEN_TRP_CNT"},
    {"Document/LirraKernelCheck.cpp", "CFG_LIRRA_SNTPC_SAMPLE_OUT"},
    {"Document/LirraKernelCheck.cpp", "CFG_LIRRA_SNTPC_USE"},
    {"Document/LirraKernelCheck.cpp", "CFG_LIRRA_SNTPD_USE"},
    {"Document/LirraKernelCheck.cpp", "CFG_LIRRA_SNTPD_USE_MULTICAST"},
    {"Document/LirraKernelCheck.cpp", "CFG_LIRRA_SSL_USE"},
    {"Document/LirraKernelCheck.cpp", "CFG_LIRRA_TELNETD_SESSION"},
    {"Document/LirraKernelCheck.cpp", "CFG_LIRRA_TELNETD_USE"},
    {"Document/LirraKernelCheck.cpp", "CFG_LIRRA_TFTPC_USE"},
    {"Document/LirraKernelCheck.cpp", "CFG_LIRRA_TFTPD_USE"},
    {"Document/LirraKernelCheck.cpp", "CFG_LIRRA_USE"},
    {"Document/LirraKernelCheck.cpp", "IDC_ED_FTPD_SESSIONMAX"},
    {"Document/LirraKernelCheck.cpp", "IDC_ED_MQTTC_CLI_COUNT"},
    {"Document/LirraKernelCheck.cpp", "IDC_ED_SESSIONMAX"},
    {"Document/LirraKernelCheck.cpp", "IDC_ED_TELNETD_SESSIONMAX"},

    // The server applications' answers still compare the asked key with names of their own.
    {"Document/LirraServerAppKeys.cpp", "CFG_LIRRA_DHCPD_ALT_CALLBACK"},
    {"Document/LirraServerAppKeys.cpp", "CFG_LIRRA_DHCPD_BINDIF"},
    {"Document/LirraServerAppKeys.cpp", "CFG_LIRRA_DHCPD_GATEWAY"},
    {"Document/LirraServerAppKeys.cpp", "CFG_LIRRA_DHCPD_IPADDR"},
    {"Document/LirraServerAppKeys.cpp", "CFG_LIRRA_DHCPD_LEASE_NUM"},
    {"Document/LirraServerAppKeys.cpp", "CFG_LIRRA_DHCPD_LEASE_PERIOD"},
    {"Document/LirraServerAppKeys.cpp", "CFG_LIRRA_DHCPD_MBX_ID"},
    {"Document/LirraServerAppKeys.cpp", "CFG_LIRRA_DHCPD_MEMPOOL_ID"},
    {"Document/LirraServerAppKeys.cpp", "CFG_LIRRA_DHCPD_OPT_COUNT"},
    {"Document/LirraServerAppKeys.cpp", "CFG_LIRRA_DHCPD_OPT_DATA"},
    {"Document/LirraServerAppKeys.cpp", "CFG_LIRRA_DHCPD_OPT_ENDIAN"},
    {"Document/LirraServerAppKeys.cpp", "CFG_LIRRA_DHCPD_OPT_FORMAT"},
    {"Document/LirraServerAppKeys.cpp", "CFG_LIRRA_DHCPD_OPT_OCTET"},
    {"Document/LirraServerAppKeys.cpp", "CFG_LIRRA_DHCPD_OPT_OPTLEN"},
    {"Document/LirraServerAppKeys.cpp", "CFG_LIRRA_DHCPD_OPT_OPTVALUE"},
    {"Document/LirraServerAppKeys.cpp", "CFG_LIRRA_DHCPD_OPT_USE"},
    {"Document/LirraServerAppKeys.cpp", "CFG_LIRRA_DHCPD_RCVTASK_ID"},
    {"Document/LirraServerAppKeys.cpp", "CFG_LIRRA_DHCPD_RCVTASK_NAME"},
    {"Document/LirraServerAppKeys.cpp", "CFG_LIRRA_DHCPD_RESERV_MAC"},
    {"Document/LirraServerAppKeys.cpp", "CFG_LIRRA_DHCPD_SOCK_ID"},
    {"Document/LirraServerAppKeys.cpp", "CFG_LIRRA_DHCPD_SUBNET"},
    {"Document/LirraServerAppKeys.cpp", "CFG_LIRRA_DHCPD_TASK_ID"},
    {"Document/LirraServerAppKeys.cpp", "CFG_LIRRA_DHCPD_TASK_NAME"},
    {"Document/LirraServerAppKeys.cpp", "CFG_LIRRA_DHCPD_USE"},
    {"Document/LirraServerAppKeys.cpp", "CFG_LIRRA_FTPD_USE"},
    {"Document/LirraServerAppKeys.cpp", "CFG_LIRRA_HTTPD_CONTENT_EXT"},
    {"Document/LirraServerAppKeys.cpp", "CFG_LIRRA_HTTPD_CONTENT_RES"},
    {"Document/LirraServerAppKeys.cpp", "CFG_LIRRA_HTTPD_CONTENT_TYPE"},
    {"Document/LirraServerAppKeys.cpp", "CFG_LIRRA_HTTPD_CONTENT_URL"},
    {"Document/LirraServerAppKeys.cpp", "CFG_LIRRA_HTTPD_EXT_USE"},
    {"Document/LirraServerAppKeys.cpp", "CFG_LIRRA_HTTPD_KPA_MAX"},
    {"Document/LirraServerAppKeys.cpp", "CFG_LIRRA_HTTPD_KPA_USE"},
    {"Document/LirraServerAppKeys.cpp", "CFG_LIRRA_HTTPD_USE"},
    {"Document/LirraServerAppKeys.cpp", "CFG_LIRRA_SNMP_COM_STS"},
    {"Document/LirraServerAppKeys.cpp", "CFG_LIRRA_SNMP_MNGR_IPADDR"},
    {"Document/LirraServerAppKeys.cpp", "CFG_LIRRA_SNMP_MNGR_IPVER"},
    {"Document/LirraServerAppKeys.cpp", "CFG_LIRRA_SNMP_MNGR_NET_DEV_NUM"},
    {"Document/LirraServerAppKeys.cpp", "CFG_LIRRA_SNMP_MNGR_PORT"},
    {"Document/LirraServerAppKeys.cpp", "CFG_LIRRA_SNMP_TRAP_VER"},
    {"Document/LirraServerAppKeys.cpp", "CFG_LIRRA_SNMP_USE"},
    {"Document/LirraServerAppKeys.cpp", "CFG_LIRRA_SNTPD_BINDIF"},
    {"Document/LirraServerAppKeys.cpp", "CFG_LIRRA_SNTPD_USE"},
    {"Document/LirraServerAppKeys.cpp", "CFG_LIRRA_TELNETD_CMD_ARGNUM"},
    {"Document/LirraServerAppKeys.cpp", "CFG_LIRRA_TELNETD_CMD_DESCR"},
    {"Document/LirraServerAppKeys.cpp", "CFG_LIRRA_TELNETD_CMD_FUNC"},
    {"Document/LirraServerAppKeys.cpp", "CFG_LIRRA_TELNETD_CMD_NAME"},
    {"Document/LirraServerAppKeys.cpp", "CFG_LIRRA_TELNETD_CMD_USAGE"},
    {"Document/LirraServerAppKeys.cpp", "CFG_LIRRA_TELNETD_USE"},
    {"Document/LirraServerAppKeys.cpp", "CFG_LIRRA_TFTPD_BINDIF"},
    {"Document/LirraServerAppKeys.cpp", "CFG_LIRRA_TFTPD_USE"},
    {"Document/LirraServerAppKeys.cpp", "IDC_CB_COM_STS"},
    {"Document/LirraServerAppKeys.cpp", "IDC_CB_TRP_VER"},

    // SSL's answers still compare the asked key with names of their own.
    {"Document/LirraSslKeys.cpp", "CFG_LIRRA_FORWARDING_FLTTBL_SIZE"},
    {"Document/LirraSslKeys.cpp", "CFG_LIRRA_FORWARDING_FLT_COUNT"},
    {"Document/LirraSslKeys.cpp", "CFG_LIRRA_FORWARDING_FLT_DSTPORT"},
    {"Document/LirraSslKeys.cpp", "CFG_LIRRA_FORWARDING_FLT_FWIP"},
    {"Document/LirraSslKeys.cpp", "CFG_LIRRA_FORWARDING_FLT_FWPORT"},
    {"Document/LirraSslKeys.cpp", "CFG_LIRRA_FORWARDING_FLT_ICMP"},
    {"Document/LirraSslKeys.cpp", "CFG_LIRRA_FORWARDING_FLT_PROTO"},
    {"Document/LirraSslKeys.cpp", "CFG_LIRRA_FORWARDING_FLT_TYPE"},
    {"Document/LirraSslKeys.cpp", "CFG_LIRRA_FORWARDING_FLT_UNSET"},
    {"Document/LirraSslKeys.cpp", "CFG_LIRRA_FORWARDING_GLOBAL_DEVICE"},
    {"Document/LirraSslKeys.cpp", "CFG_LIRRA_FORWARDING_LTIME_ICMP"},
    {"Document/LirraSslKeys.cpp", "CFG_LIRRA_FORWARDING_LTIME_TCP"},
    {"Document/LirraSslKeys.cpp", "CFG_LIRRA_FORWARDING_LTIME_UDP"},
    {"Document/LirraSslKeys.cpp", "CFG_LIRRA_FORWARDING_NATTBL_SIZE"},
    {"Document/LirraSslKeys.cpp", "CFG_LIRRA_FORWARDING_NAT_CONVERT"},
    {"Document/LirraSslKeys.cpp", "CFG_LIRRA_FORWARDING_RTE_COUNT"},
    {"Document/LirraSslKeys.cpp", "CFG_LIRRA_FORWARDING_RTE_DEVICE"},
    {"Document/LirraSslKeys.cpp", "CFG_LIRRA_FORWARDING_RTE_GATEWAY"},
    {"Document/LirraSslKeys.cpp", "CFG_LIRRA_FORWARDING_RTE_IPADDR"},
    {"Document/LirraSslKeys.cpp", "CFG_LIRRA_FORWARDING_RTE_SUBNET"},
    {"Document/LirraSslKeys.cpp", "CFG_LIRRA_FORWARDING_SESSION_WATCH"},
    {"Document/LirraSslKeys.cpp", "CFG_LIRRA_FORWARDING_USE"},
};
// clang-format on

// The keys and control names a source text writes as whole literals, and
// the keys of the stack options' table, which it writes as names its macro
// makes literals of: F(INT, Basic, CFG_..., ...).
std::set<std::string> WrittenNames(const std::string& text) {
    static const std::regex literal("\"((CFG|IDC)_[A-Z0-9_]+)\"");
    static const std::regex option("\\bF\\((INT|BOOL), *\\w+, *(CFG_[A-Z0-9_]+) *,");
    std::set<std::string> names;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), literal); it != std::sregex_iterator();
         ++it)
        names.insert((*it)[1].str());
    for (auto it = std::sregex_iterator(text.begin(), text.end(), option); it != std::sregex_iterator(); ++it)
        names.insert((*it)[2].str());
    return names;
}

// The names each non-test source of a layer writes, by its path below the plug-in folder.
std::map<std::string, std::set<std::string>> LayerNames(const char* layer) {
    std::map<std::string, std::set<std::string>> files;
    for (auto it = fs::recursive_directory_iterator(kPlugin / layer);
         it != fs::recursive_directory_iterator(); ++it) {
        if (it->is_directory() && it->path().filename() == "tests") {
            it.disable_recursion_pending();
            continue;
        }
        const std::string extension = it->path().extension().string();
        if (!it->is_regular_file() || (extension != ".cpp" && extension != ".h"))
            continue;
        std::ifstream in(it->path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        files[fs::relative(it->path(), kPlugin).generic_string()] = WrittenNames(text.str());
    }
    return files;
}

} // namespace

TEST(LayerKeys, WrittenNamesAreWholeKeyAndControlLiterals) {
    const struct {
        const char* text;
        std::set<std::string> names;
    } cases[] = {
        {"check.Flag(\"CFG_LIRRA_USE\");", {"CFG_LIRRA_USE"}},
        {"{\"CFG_LIRRA_PPP_AUTO_IP\", \"IDC_IP_AUTO\"}", {"CFG_LIRRA_PPP_AUTO_IP", "IDC_IP_AUTO"}},
        // A prefix written to be completed is written all the same.
        {"\"CFG_LIRRA_ETYPE_NO\" + std::to_string(n)", {"CFG_LIRRA_ETYPE_NO"}},
        {"// a key \"CFG_LIRRA_ETYPE_NO<n>\"", {}},
        {"\"<xmlattr>.CFG_LIRRA_IFID\" \"XCFG_A\" \"CFG_lower\" CFG_BARE IDC_BARE", {}},
        // A stack option's key, written bare in its table's line.
        {"F(INT, Basic, CFG_LIRRA_NETBUF_CNT, 4, 8, \"IDC_ED_NETBUF_CNT\", \\",
         {"CFG_LIRRA_NETBUF_CNT", "IDC_ED_NETBUF_CNT"}},
        {"options.CFG_LIRRA_NETBUF_CNT", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WrittenNames(c.text), c.names) << c.text;
}

TEST(LayerKeys, DocumentWritesNoKeyOrControlNameOfTheModel) {
    // Each name the model writes, with the first file that does.
    std::map<std::string, std::string> model;
    for (const auto& [file, names] : LayerNames("Model"))
        for (const std::string& name : names)
            model.emplace(name, file);
    ASSERT_GT(model.size(), 100u) << "the model's sources are not where the test looks: " << kPlugin;

    std::set<std::pair<std::string, std::string>> allowed;
    for (const auto& [file, name] : kAllowed)
        EXPECT_TRUE(allowed.emplace(file, name).second) << "allowed twice: " << file << " " << name;

    std::set<std::pair<std::string, std::string>> written;
    for (const auto& [file, names] : LayerNames("Document"))
        for (const std::string& name : names)
            if (const auto declared = model.find(name); declared != model.end()) {
                written.emplace(file, name);
                EXPECT_TRUE(allowed.count({file, name}))
                    << file << " writes \"" << name << "\", which " << declared->second
                    << " writes too: name it through the model's entry";
            }
    for (const auto& [file, name] : allowed)
        EXPECT_TRUE(written.count({file, name}))
            << file << " no longer writes \"" << name << "\" of the model: take its line off the allow-list";
}
