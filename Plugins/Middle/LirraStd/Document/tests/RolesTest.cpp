// The C roles the stack declares for the keys its generators read: each
// kind of answer with the role of what the script makes of it, and every key
// a shipped script asks by name has one.

#include "LirraDocTestSupport.h"

#include "PluginFramework/ZoltCRole.h"

#include <filesystem>
#include <regex>

using namespace lirradoc;

namespace {

std::string RoleText(const CLirraStdDocument& document, const char* key) {
    const ZoltCRole* role = document.RoleOf(key);
    return role ? role->Describe() : "(none)";
}

} // namespace

TEST(Roles, EachKindOfAnswerWithTheRoleOfItsC) {
    CLirraPlugin lirra;
    lirra.New();
    const struct {
        const char* key;
        const char* role;
    } cases[] = {
        // Macros and names of lirra_cfg.h and lirra_cfg.c.
        {"CFG_LIRRA_IFID", "id"},
        {"CFG_LIRRA_SOCID", "id"},
        {"CFG_LIRRA_SOC_BINDIF", "optional id"},
        {"CFG_LIRRA_KNL_TSKID", "id"},
        {"CFG_LIRRA_PPP_SND_MBXID", "id"},
        {"CFG_LIRRA_IFDEV", "string"},
        // Numbers of the C types their fields are.
        {"CFG_LIRRA_IFMTU", "integer UH"},
        {"CFG_LIRRA_IF_IP6_PREFIXLEN", "integer UB"},
        {"CFG_LIRRA_SOC_SNDTMO", "integer W"},
        {"CFG_LIRRA_SOC_SNDBUF", "integer UW"},
        {"CFG_LIRRA_NETBUF_CNT", "integer W"},
        {"CFG_LIRRA_SOC_COUNT", "integer UW"},
        {"CFG_LIRRA_DHCPD_OPT_ENDIAN", "integer B"},
        {"CFG_LIRRA_DHCPD_OPT_OPTLEN", "integer UW"},
        {"CFG_LIRRA_FORWARDING_FLT_DSTPORT", "integer UH"},
        // Flags and the data of boxes.
        {"CFG_LIRRA_TCP_IGNORE_CHECKSUM", "choice"},
        {"CFG_LIRRA_HTTPD_USE", "choice"},
        {"CFG_LIRRA_PPP_AUTH_PROTO", "choice"},
        {"CFG_LIRRA_SSL_VERSION", "choice"},
        // Numbers written as hexadecimal constants.
        {"CFG_LIRRA_IF_IPADDR", "address"},
        {"CFG_LIRRA_IFMAC_3", "address"},
        {"CFG_LIRRA_IF_IP6_ROUTER_2", "address"},
        {"CFG_LIRRA_DHCPD_GATEWAY", "address"},
        {"CFG_LIRRA_DHCPD_RESERV_MAC_5", "address"},
        {"CFG_LIRRA_PPP_DNS_PRIMARY", "address"},
        {"CFG_LIRRA_SNMP_TRAP_IPADDR", "address"},
        // Texts written as string literals.
        {"CFG_LIRRA_DHCPD_OPT_DATA", "string"},
        {"CFG_LIRRA_TELNETD_USER_PASS", "string"},
        {"CFG_LIRRA_SNMP_COM_NANE", "string"},
        {"CFG_LIRRA_SH_MSG_WELCOME", "string"},
        {"CFG_LIRRA_HTTPC_CHDR_VALUE", "string"},
        // Names: functions (none when empty), a typed combo value, arrays.
        {"CFG_LIRRA_DHCPD_ALT_CALLBACK", "optional name"},
        {"CFG_LIRRA_SH_AUTHCBK", "optional name"},
        {"CFG_LIRRA_TELNETD_TASK", "name"},
        {"CFG_LIRRA_FTPD_DRV", "name"},
        {"CFG_SSL_RCERT_INFO_VARIABLE_NAME", "name"},
        // Files whose bytes are written.
        {"CFG_SSL_PKEY_INFO_PATH", "file"},
        {"CFG_LIRRA_HTTPD_CONTENT_RES", "optional file"},
        // Keys no generator of the stack reads, or not the stack's.
        {"CFG_LIRRA_DHCPD_RESERV_MAC", "(none)"},
        {"CFG_LIRRA_NO_SUCH_KEY", "(none)"},
        {"CFG_TSKID", "(none)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RoleText(*lirra.Document(), c.key), c.role) << c.key;
    EXPECT_EQ(lirra.Document()->RoleOf(nullptr), nullptr);
}

// Every key a shipped script reads by its name (the first argument of a
// query or of the helpers that make one) has a role.
TEST(Roles, EveryKeyTheScriptsNameHasOne) {
    CLirraPlugin lirra;
    lirra.New();
    const std::regex asked(
        R"((?:int|text|count|flag|ZoltGetParamString|ZoltGetParamInteger|kernel_object|objects|choice)\(\s*"(CFG_[A-Z0-9_]+)\"\s*[,)])");
    size_t keys = 0;
    const std::filesystem::path scripts =
        std::string(KUVO_SOURCE_DIR) + "/Plugins/Middle/LirraStd/data/Scripts";
    for (const auto& entry : std::filesystem::directory_iterator(scripts)) {
        const std::string text = testsupport::ReadFile(entry.path().string());
        for (std::sregex_iterator it(text.begin(), text.end(), asked), end; it != end; ++it) {
            ++keys;
            EXPECT_NE(lirra.Document()->RoleOf((*it)[1].str().c_str()), nullptr)
                << (*it)[1].str() << " in " << entry.path().filename().string();
        }
    }
    EXPECT_GT(keys, 200u);
}
