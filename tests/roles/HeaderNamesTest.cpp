// Names against every header a generated file includes: the network sample
// with one name changed ends 1 with a line naming the key, the value and the
// header (or generated file) that holds the name, writing nothing; or it ends
// 0 and its sources compile for the host and the Cortex-A9. Then a sweep of
// every name key with the names the generated files see.

#include "ProjectEdits.h"
#include "RoleSupport.h"

#include <cstring>
#include <regex>
#include <set>

namespace {

struct NameCase {
    const char* label;
    const char* from; // the sample's text...
    std::string to;   // ...and what it becomes
    int status;
    // For status 1, the key = "value" the line names and the file it names.
    std::string keyValue;
    const char* file;
    bool applications = false; // the project of every application, not the sample
};

// The sample's places of the names: a task's ID, a socket's ID, the
// applications' functions, an SSL array.
const char kTaskId[] = "CFG_TSKID=\"ID_LED_TASK\"";
const char kSocketId[] = "CFG_LIRRA_SOCID=\"ID_SOC1\"";
const char kSslArray[] = "<CFG_LIRRA_SSL_VARIABLE_NAME>sample_root_ca<";
const char kCommand[] = "<CFG_LIRRA_TELNETD_CMD_FUNC>shell_cmd_ip<";
const char kMqttCallback[] = "<CFG_LIRRA_MQTTC_RX_CALLBACK>mqtt_rcv_callback<";
const char kDhcpcCallback[] = "<CFG_LIRRA_DHCPC_ST_USRCBK>dhcpc_sample_result<";
const char kSntpcCallback[] = "<CFG_LIRRA_SNTPC_ST_USRCBK>sntpc_sample_result<";
const char kSnmpCallback[] = "<CFG_LIRRA_SNMP_CBK/>";
// Those of the project of every application.
const char kBootpcCallback[] = "<CFG_LIRRA_BOOTPC_FUNC/>";
const char kDhcpdCallback[] = "<CFG_LIRRA_DHCPD_ALT_CALLBACK/>";

// The sample's place with another value.
std::string Attribute(const char* key, const std::string& value) {
    return std::string(key) + "=\"" + value + "\"";
}
std::string Element(const char* key, const std::string& value, bool empty = false) {
    return "<" + std::string(key) + ">" + value + (empty ? "</" + std::string(key) + ">" : "<");
}

std::vector<NameCase> Cases() {
    std::vector<NameCase> cases;
    const auto refused = [&](const char* label, const char* from, const std::string& to, const char* key,
                             const std::string& value, const char* file) {
        cases.push_back({label, from, to, 1, std::string(key) + " = \"" + value + "\": ", file});
    };
    const auto taken = [&](const char* label, const char* from, const std::string& to) {
        cases.push_back({label, from, to, 0, "", ""});
    };
    // A kernel ID is a macro over every file of the stack.
    for (const auto& [name, file] : std::vector<std::pair<const char*, const char*>>{
             {"mtu", "lirra_cfg_types.h"},
             {"LIRRA_NETBUF_CNT", "lirra_cfg.h"},
             {"lirra_stack_cfg", "lirra_cfg"},
             {"LIRRA_CFG_H", "lirra_cfg.h"},
             {"netif", "lirra_"},
             {"ether_cls", "lirra_cfg.c"}, // an operation of the Ethernet driver
         })
        refused("task ID", kTaskId, Attribute("CFG_TSKID", name), "CFG_TSKID", name, file);
    // A socket ID is a macro after kernel_id.h, kernel_types.h and the standard headers.
    for (const auto& [name, file] : std::vector<std::pair<const char*, const char*>>{
             {"KERNEL_ID_H", "kernel_id.h"},
             {"VP_INT", "kernel_types.h"},
             {"int8_t", "stdint.h"},
             {"mtu", "lirra_cfg_types.h"},
             {"lirra_netif_table", "lirra_cfg.c"},
             {"socket", "lirra_"},
         })
        refused("socket ID", kSocketId, Attribute("CFG_LIRRA_SOCID", name), "CFG_LIRRA_SOCID", name, file);
    // The applications' functions are declared beside the headers' names.
    const struct {
        const char* from;
        const char* key;
        bool empty;
    } functions[] = {
        {kCommand, "CFG_LIRRA_TELNETD_CMD_FUNC", false},
        {kMqttCallback, "CFG_LIRRA_MQTTC_RX_CALLBACK", false},
        {kDhcpcCallback, "CFG_LIRRA_DHCPC_ST_USRCBK", false},
        {kSntpcCallback, "CFG_LIRRA_SNTPC_ST_USRCBK", false},
        {kSnmpCallback, "CFG_LIRRA_SNMP_CBK", true},
    };
    for (const auto& f : functions)
        for (const auto& [name, file] : std::vector<std::pair<const char*, const char*>>{
                 {"NULL", "stddef.h"},
                 {"offsetof", "stddef.h"},
                 {"INT8_C", "stdint.h"},
                 {"int8_t", "stdint.h"},
                 {"VP_INT", "kernel_types.h"},
                 {"printf", "C"},
                 {"abs", "C"},
                 {"main", "main"},
                 {"lirra_socket_table", "lirra_cfg.c"},
             })
            refused("function", f.from, Element(f.key, name, f.empty), f.key, name, file);
    for (const auto& [from, key] : {std::pair{kBootpcCallback, "CFG_LIRRA_BOOTPC_FUNC"},
                                    std::pair{kDhcpdCallback, "CFG_LIRRA_DHCPD_ALT_CALLBACK"}})
        for (const auto& [name, file] : std::vector<std::pair<const char*, const char*>>{
                 {"NULL", "stddef.h"}, {"VP_INT", "kernel_types.h"}, {"printf", "C"}, {"main", "main"}}) {
            refused("function", from, Element(key, name, true), key, name, file);
            cases.back().applications = true;
        }
    for (const auto& [name, file] : std::vector<std::pair<const char*, const char*>>{
             {"UB", "kernel_types.h"},
             {"LIRRA_NETIF_CFG", "lirra_cfg_types.h"},
             {"LIRRA_NETBUF_CNT", "lirra_cfg.h"},
             {"lirra_ssl_cfg", "lirra_ssl_types.h"},
             {"free", "C"},
         })
        refused("SSL array", kSslArray, Element("CFG_LIRRA_SSL_VARIABLE_NAME", name),
                "CFG_LIRRA_SSL_VARIABLE_NAME", name, file);
    // What only a member, tag or parameter has, or C merely reserves, stays a name.
    taken("function named as a member", kMqttCallback, Element("CFG_LIRRA_MQTTC_RX_CALLBACK", "mtu"));
    taken("function named as a parameter", kCommand, Element("CFG_LIRRA_TELNETD_CMD_FUNC", "argc"));
    taken("function of a reserved name", kSnmpCallback, Element("CFG_LIRRA_SNMP_CBK", "_Snmp_cb", true));
    taken("SSL array named as a member", kSslArray, Element("CFG_LIRRA_SSL_VARIABLE_NAME", "mtu"));
    taken("SSL array of the stack's prefix", kSslArray,
          Element("CFG_LIRRA_SSL_VARIABLE_NAME", "lirra_my_ca"));
    taken("socket ID of the stack's prefix", kSocketId, Attribute("CFG_LIRRA_SOCID", "LIRRA_SOC_MINE"));
    taken("task ID of the stack's prefix", kTaskId, Attribute("CFG_TSKID", "lirra_led_task"));
    return cases;
}

void PrintTo(const NameCase& c, std::ostream* out) {
    *out << c.label << ": " << c.to;
}

class HeaderNames : public ProgramFolderTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(HeaderNames, RefusedNamingKeyAndHeaderOrCompiled) {
    const NameCase& c = GetParam();
    const std::string path =
        c.applications ? CopyApplications(work + "/project") : CopySample("RZA2M-Net", work + "/project");
    std::string text = ReadFile(path);
    const size_t at = text.find(c.from);
    ASSERT_NE(at, std::string::npos) << c.from;
    text.replace(at, std::strlen(c.from), c.to);
    WriteFile(path, text);
    ASSERT_EQ(Run(path, out), c.status) << errors;
    if (c.status == 0) {
        ExpectSourcesCompileEverywhere(work, out);
        return;
    }
    // Run() has seen the output folder left as it was.
    bool found = false;
    for (size_t line = 0; line < errors.size() && !found;) {
        const size_t end = std::min(errors.find('\n', line), errors.size());
        const std::string text = errors.substr(line, end - line);
        found = text.find(c.keyValue) != std::string::npos && text.find(c.file) != std::string::npos;
        line = end + 1;
    }
    EXPECT_TRUE(found) << "no line names " << c.keyValue << " and " << c.file << ":\n" << errors;
}

INSTANTIATE_TEST_SUITE_P(Projects, HeaderNames, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<NameCase>& info) {
                             return "Case" + std::to_string(info.index);
                         });

// The sweep: every key whose role is a name or an ID name, in the samples
// and the project of every application, given names the generated files
// see (the words of every header and source of the unchanged project's run,
// and what the C library and the compiler define). Each run gives every
// such key another name; a shard takes its turn of the names, so that the
// shards together give each key several and use names from the whole list.
constexpr size_t kShards = 8;
const char* const kSweepProjects[] = {"KernelSample", "NetworkSample", "EveryApplication"};

struct SweepCase {
    size_t project;
    size_t shard;
};

void PrintTo(const SweepCase& c, std::ostream* out) {
    *out << kSweepProjects[c.project] << ", shard " << c.shard;
}

// The identifiers of C text, comments and literals left out.
std::set<std::string> Words(const std::string& text) {
    std::string code =
        std::regex_replace(text, std::regex(R"(/\*[\s\S]*?\*/|//[^\n]*|"(\\.|[^"\\\n])*")"), " ");
    std::set<std::string> words;
    const std::regex word(R"([A-Za-z_][A-Za-z0-9_]*)");
    for (std::sregex_iterator it(code.begin(), code.end(), word), end; it != end; ++it)
        words.insert(it->str());
    return words;
}

class HeaderNameSweep : public KeySweepTest, public ::testing::WithParamInterface<SweepCase> {};

TEST_P(HeaderNameSweep, RefusedNamingTheKeyOrCompiled) {
    const RoleProject project = RoleProjects()[GetParam().project];
    ASSERT_NO_FATAL_FAILURE(RecordKeys(project));
    std::vector<std::string> keys;
    for (const auto& [key, role] : roles)
        if (role == "name" || role == "optional name" || role == "id")
            keys.push_back(key);
    ASSERT_FALSE(keys.empty());
    std::set<std::string> pool = {"NULL", "offsetof", "INT8_C", "int8_t", "printf", "main", "abs", "free"};
    for (const std::string& file : FileNames(baseOut))
        if (file.size() > 2 &&
            (file.substr(file.size() - 2) == ".h" || file.substr(file.size() - 2) == ".c")) {
            const std::set<std::string> words = Words(ReadFile(baseOut + "/" + file));
            pool.insert(words.begin(), words.end());
        }
    const std::vector<std::string> names(pool.begin(), pool.end());
    // The names of the shards lie spread over the list, each key's apart from the others'.
    const size_t turns = keys.size() * kShards;
    const size_t stride = std::max<size_t>(1, names.size() / turns);
    std::map<std::string, std::string> values;
    for (size_t k = 0; k < keys.size(); ++k)
        values[keys[k]] =
            names[((GetParam().shard * keys.size() + k) * stride + GetParam().shard) % names.size()];
    // An ID renamed leaves the records that name it naming none.
    ExpectRefusedOrCompiled(project, values, true);
}

std::vector<SweepCase> SweepCases() {
    std::vector<SweepCase> cases;
    for (size_t project = 0; project < 3; ++project)
        for (size_t shard = 0; shard < kShards; ++shard)
            cases.push_back({project, shard});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Projects, HeaderNameSweep, ::testing::ValuesIn(SweepCases()),
                         [](const ::testing::TestParamInfo<SweepCase>& info) {
                             return std::string(kSweepProjects[info.param.project]) + "_Shard" +
                                    std::to_string(info.param.shard);
                         });

} // namespace
