// Every value the stack's section of the shipped projects stores, read and
// validated beside the real kernel and CPU plug-ins: a hostile text in its
// place is refused by validation with a line naming the key and the text, or
// the model holds exactly that text; every control of the shipped
// descriptions that bounds a stored key refuses a value just outside it; and
// every numeric control of those descriptions bounds a stored key (or the
// table below says why it does not).

#include "RealPlugins.h"

#include "Plugins/Middle/LirraStd/Model/LirraValueCheck.h"

#include "Common/TalXmlReader.h"
#include "Platform/testsupport/Shards.h"
#include "PluginFramework/ZoltSettingReading.h"

#include <functional>
#include <map>
#include <set>

using namespace lirradoc;

namespace {

using boost::property_tree::ptree;

// One stored value of the section: the path of names that leads to it, and
// the positions of the children on the way to its node.
struct Leaf {
    std::string
        path; // "NetApplication/SNMP/Community/CFG_LIRRA_SNMP_COM_STS", "NetIf/<xmlattr>/CFG_LIRRA_IFID"
    std::string key; // the element's or the attribute's name
    std::vector<size_t> positions;
    std::string text; // as the project holds it
};

// Every text of the node's elements without elements of their own, and
// every attribute, in document order. An element of attributes only holds no
// text of its own.
void AddLeaves(const ptree& node, const std::string& path, std::vector<size_t>& positions,
               std::vector<Leaf>& leaves) {
    size_t position = 0;
    for (auto child = node.begin(); child != node.end(); ++child, ++position) {
        const std::string childPath = path.empty() ? child->first : path + "/" + child->first;
        positions.push_back(position);
        const ptree& element = child->second;
        const size_t attributes = element.count("<xmlattr>");
        if (child->first == "<xmlattr>") {
            size_t n = 0;
            for (auto attribute = element.begin(); attribute != element.end(); ++attribute, ++n) {
                positions.push_back(n);
                leaves.push_back({childPath + "/" + attribute->first, attribute->first, positions,
                                  attribute->second.data()});
                positions.pop_back();
            }
        } else {
            if (element.size() == attributes && (!attributes || !element.data().empty()))
                leaves.push_back({childPath, child->first, positions, element.data()});
            AddLeaves(element, childPath, positions, leaves);
        }
        positions.pop_back();
    }
}

std::vector<Leaf> Leaves(const ptree& section) {
    std::vector<Leaf> leaves;
    std::vector<size_t> positions;
    AddLeaves(section, "", positions, leaves);
    return leaves;
}

// The node of the positions.
ptree& NodeAt(ptree& section, const std::vector<size_t>& positions) {
    ptree* node = &section;
    for (size_t position : positions)
        node = &std::next(node->begin(), long(position))->second;
    return *node;
}

// The section with the leaf's text replaced.
ptree WithText(const ptree& section, const Leaf& leaf, const std::string& text) {
    ptree edited = section;
    NodeAt(edited, leaf.positions).put_value(text);
    return edited;
}

// The first leaf of that path; null when there is none.
const Leaf* Find(const std::vector<Leaf>& leaves, const std::string& path) {
    for (const Leaf& leaf : leaves)
        if (leaf.path == path)
            return &leaf;
    return nullptr;
}

// The project files of the table, each as the program opens it, and the
// stack's section it reads for every case: the network sample; the sample
// with every application; the latter with what neither has (an SNMP manager
// and trap destination, forwarding with a route and a filter, the custom
// stack options in force).
struct Project {
    const char* file;
    std::function<std::string(std::string)> more;
};

std::string Inserted(std::string section, const std::string& before, const std::string& text) {
    const size_t at = section.find(before);
    EXPECT_NE(at, std::string::npos) << before;
    return at == std::string::npos ? section : section.insert(at, text);
}

std::string Replaced(std::string section, const std::string& from, const std::string& to) {
    const size_t at = section.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? section : section.replace(at, from.size(), to);
}

std::string Element(const std::string& key, const std::string& text) {
    return "<" + key + ">" + text + "</" + key + ">";
}

const Project kProjects[] = {
    {"samples/RZA2M-Net/KuvoProject.tvc", nullptr},
    {"tests/generation/data/apps/KuvoProject.tvc", nullptr},
    {"tests/generation/data/apps/KuvoProject.tvc",
     [](std::string section) {
         const std::string node = Element("CFG_LIRRA_SNMP_MNGR_PORT", "162") +
                                  Element("CFG_LIRRA_SNMP_MNGR_IPVER", "0") +
                                  Element("CFG_LIRRA_SNMP_MNGR_NET_DEV_NUM", "ID_NETIF_DEV1") +
                                  Element("CFG_LIRRA_SNMP_MNGR_IPADDR", "192.168.1.20");
         section = Inserted(section, "<Community>",
                            "<Node>" + node + "</Node><Trap>" + Element("CFG_LIRRA_SNMP_COM_NAME", "gormle") +
                                node + Element("CFG_LIRRA_SNMP_TRAP_VER", "1") + "</Trap>");
         section = Replaced(section, "<FORWARDING enable=\"false\">", "<FORWARDING enable=\"true\">");
         section = Inserted(section, "</FORWARDING>",
                            "<RTE>" + Element("CFG_LIRRA_FORWARDING_RTE_GDEVICE", "false") +
                                Element("CFG_LIRRA_FORWARDING_RTE_IPADDR", "10.0.0.0") +
                                Element("CFG_LIRRA_FORWARDING_RTE_SUBNET", "255.0.0.0") +
                                Element("CFG_LIRRA_FORWARDING_RTE_GATEWAY", "192.168.1.1") +
                                Element("CFG_LIRRA_FORWARDING_RTE_DEVICE", "ID_NETIF_DEV1") + "</RTE><FLT>" +
                                Element("CFG_LIRRA_FORWARDING_FLT_PROTO", "6") +
                                Element("CFG_LIRRA_FORWARDING_FLT_UNSET", "false") +
                                Element("CFG_LIRRA_FORWARDING_FLT_ICMP", "false") +
                                Element("CFG_LIRRA_FORWARDING_FLT_DSTPORT", "8080") +
                                Element("CFG_LIRRA_FORWARDING_FLT_TYPE", "0") +
                                Element("CFG_LIRRA_FORWARDING_FLT_FWIP", "192.168.1.30") +
                                Element("CFG_LIRRA_FORWARDING_FLT_FWPORT", "80") + "</FLT>");
         return Replaced(section, "<CFG_LIRRA_PARAM_CUSTOMIZE>false<", "<CFG_LIRRA_PARAM_CUSTOMIZE>true<");
     }},
};

// Keys the stack writes and never reads: a second copy of a value read
// elsewhere, a count of a list, a name the file carries for its reader.
const std::set<std::string> kWrittenOnly = {
    "name", // the section's and the suites'
    "fileversion",
    "pluginversion",
    "libversion",                // the writer's versions: a save writes its own
    "CFG_LIRRA_DHCPD_USE",       // the DHCP server's enable flag
    "CFG_LIRRA_DHCPD_OPT_COUNT", // its options
    "CFG_LIRRA_FORWARDING_RTE_COUNT",
    "CFG_LIRRA_FORWARDING_FLT_COUNT", // the routes and filters
    "CFG_LIRRA_STATIC_TCP_MAX",
    "CFG_LIRRA_STATIC_UDP_MAX", // the socket list's TCP and UDP sockets
};
// Keys read from another node than their path says: the DHCP client's and
// ping's enable attribute (read from its own key).
const std::set<std::string> kWrittenOnlyPaths = {"NetApplication/DHCPClient/<xmlattr>/enable",
                                                 "NetApplication/Ping/<xmlattr>/enable"};

const char* const kHostile[] = {"", "abc", "12abc", "0x10", "-1", "2147483648", "4294967296"};
// Cases validation refuses by the check of the key but then compares the
// kernel's objects at a length no run ends: left out until that comparison
// is bounded by the same limits.
const std::set<std::pair<std::string, std::string>> kUnboundedComparison = {
    {"CFG_LIRRA_MQTTC_CLI_COUNT", "2147483648"},
};
const char* const kHostileFlags[] = {"TRUE", "yes", "maybe"};

// Validation's lines, kept quietly.
std::vector<std::string> g_lines;
void Keep(const ZoltpLogMessage* message) {
    g_lines.emplace_back(message->text, size_t(message->length));
}

// The stack beside the real kernel and CPU, a project opened by all three
// and its section parsed once; each case reads a section into the stack's
// configs and validates it.
class CStack {
public:
    explicit CStack(const Project& project) {
        if (!plugins.Started())
            return;
        const std::string file = std::string(KUVO_SOURCE_DIR) + "/" + project.file;
        plugins.Open(file, true);
        std::string text = testsupport::ReadFile(file);
        if (project.more)
            text = project.more(text);
        const std::string folder = testsupport::TestWorkFolder();
        testsupport::WriteFile(folder + "/project.tvc", text);
        CTalXmlReader reader(folder + "/project.tvc");
        std::string error;
        EXPECT_TRUE(reader.ReadSections({"Middle-Lirra"}, error)) << error;
        section = reader.m_tree.get_child("KuvoProject.Middle-Lirra");
    }

    CLirraStdDocument& Document() { return *plugins.Document(); }

    // The section read as the project's; validation's lines. The document's
    // path stays the project's, so that its files are found.
    std::vector<std::string> Validate(const ptree& read) {
        ConfigsVersionInfo version;
        EXPECT_TRUE(Document().GetLirraConfigs().LoadSection(read, &version));
        g_lines.clear();
        Document().Validate(&Keep);
        return g_lines;
    }

    // The section a save writes of what the configs hold.
    ptree Saved() {
        const ConfigsVersionInfo version;
        return Document().GetLirraConfigs().SavedSection(&version);
    }

    CRealPlugins plugins;
    ptree section;
};

// Whether a line names the key with the text as the project holds it.
bool Names(const std::vector<std::string>& lines, const std::string& key, const std::string& text) {
    const std::string named = key + " = \"" + ZoltpShownValue(text) + "\"";
    for (const std::string& line : lines)
        if (line.find(named) != std::string::npos)
            return true;
    return false;
}

// Thousands of validations of the whole stack under the sanitizers: spread
// over shards that ctest runs side by side.
class EverySetting : public ::testing::TestWithParam<testsupport::Shard> {};

TEST_P(EverySetting, AHostileValueIsRefusedNamingItsKeyOrHeldAsItIs) {
    const testsupport::Shard& shard = GetParam();
    std::set<std::string> done;
    size_t cases = 0;
    for (const Project& project : kProjects) {
        CStack stack(project);
        ASSERT_TRUE(stack.plugins.Started());
        // A shipped project as it is validates.
        if (!project.more) {
            EXPECT_EQ(stack.Validate(stack.section), std::vector<std::string>{}) << project.file;
        }
        for (const Leaf& leaf : Leaves(stack.section)) {
            // One record per list, each path once over the projects.
            if (!done.insert(leaf.path).second || kWrittenOnly.count(leaf.key) ||
                kWrittenOnlyPaths.count(leaf.path))
                continue;
            std::vector<std::string> values(std::begin(kHostile), std::end(kHostile));
            if (leaf.text == "true" || leaf.text == "false")
                values.insert(values.end(), std::begin(kHostileFlags), std::end(kHostileFlags));
            // A text the file keeps between double quotes is written so again.
            const std::string quote = "\"";
            const bool quoted = leaf.text.size() >= 2 && leaf.text.front() == '"' && leaf.text.back() == '"';
            for (const std::string& value : values) {
                if (kUnboundedComparison.count({leaf.key, value}) || !shard.Takes(cases++))
                    continue;
                const std::vector<std::string> lines = stack.Validate(WithText(stack.section, leaf, value));
                if (Names(lines, leaf.key, value))
                    continue;
                const std::vector<Leaf> saved = Leaves(stack.Saved());
                const Leaf* held = Find(saved, leaf.path);
                ASSERT_NE(held, nullptr) << leaf.path;
                EXPECT_EQ(held->text, quoted ? quote + value + quote : value)
                    << leaf.path << " = \"" << value << "\": neither refused nor held\n"
                    << (lines.empty() ? std::string("(validation passed)") : lines.front());
            }
        }
    }
    EXPECT_GT(cases, 2000u);
}

INSTANTIATE_TEST_SUITE_P(Shards, EverySetting, testsupport::ShardsOf(12), testsupport::ShardName);

// A control of the descriptions and the stored key it bounds: values just
// outside what it allows.
struct Bound {
    std::string parameter;
    std::string control;
    std::string key;
    std::vector<int64_t> outside;
};

// The key a control bounds where it is not the control's parameter.
const std::map<std::string, std::string> kBoundKeys = {
    {"CFG_LIRRA_BSDWRP_SOC_SNDPOW", "CFG_LIRRA_BSDWRP_SOC_SNDBUF"},
    {"CFG_LIRRA_BSDWRP_SOC_RCVPOW", "CFG_LIRRA_BSDWRP_SOC_RCVBUF"},
    {"CFG_LIRRA_DHCPD_OPT_LIST", "CFG_LIRRA_DHCPD_OPT_OPTVALUE"},
    {"CFG_LIRRA_FORWARDING_LIST/IDC_CMB_FORWARDING_PROTO", "CFG_LIRRA_FORWARDING_FLT_PROTO"},
    {"CFG_LIRRA_FORWARDING_LIST/IDC_CMB_FORWARDING_ICMP_TYPE", "CFG_LIRRA_FORWARDING_FLT_TYPE"},
};
// How a control bounds its key where its data are not the key's values: as
// exponents of 2, as flags any of which may be set.
const std::map<std::string, CLirraValueCheck::Rule> kBoundRules = {
    {"CFG_LIRRA_BSDWRP_SOC_SNDPOW", CLirraValueCheck::Rule::kPowerOfTwo},
    {"CFG_LIRRA_BSDWRP_SOC_RCVPOW", CLirraValueCheck::Rule::kPowerOfTwo},
    {"CFG_LIRRA_HTTPD_CONTENT_EXT", CLirraValueCheck::Rule::kFlags},
};
// Numeric controls that bound no stored key, and why.
const std::map<std::string, std::string> kUnbound = {
    {"CFG_LIRRA_ETYPE/IDC_CMB_ETYPE",
     "a list to pick from: a raw socket's Ethernet types are any the socket dialog takes"},
    {"CFG_LIRRA_SNMP_COM_DEFAULT/IDC_CB_COM_DEFAULT",
     "the communities a new project starts with; their access mode is bounded by IDC_CB_COM_STS"},
    {"CFG_LIRRA_PPP_MODEM_DEVID/IDC_CMB_COM",
     "its items are the UART devices the CPU has in use, given at run time; the PPP check refuses others"},
};

// Every numeric control of the element and its children: spin boxes, combo
// boxes whose items' data are numbers, radio buttons (a group once).
void NumericControls(const DEXML::CZoltDexmlElement& element, std::vector<Bound>& bounds) {
    for (const auto& child : element.GetChildren()) {
        DEXML::CZoltDexmlElement& control = *child.second;
        NumericControls(control, bounds);
        if (!const_cast<DEXML::CZoltDexmlElement&>(element).ToParameter())
            continue;
        std::optional<ZoltSettingLimits> limits;
        bool numeric = control.ToSpinBox() != nullptr || control.ToRadioButton() != nullptr;
        if (const DEXML::CZoltDexmlComboBox* combo = control.ToComboBox()) {
            numeric = !combo->GetItems().empty();
            for (const auto& item : combo->GetItems()) {
                int64_t value = 0;
                numeric = numeric && ZoltParseInteger(item.data, INT32_MIN, UINT32_MAX, value,
                                                      ZoltNumberSyntax::kDecimalOrHex);
            }
        }
        if (!numeric)
            continue;
        const bool group = control.ToRadioButton() != nullptr;
        const auto rule = kBoundRules.find(element.GetName());
        limits = CLirraValueCheck::ControlLimits(
            element.GetOwner(), element.GetName().c_str(), control.GetName().c_str(),
            rule == kBoundRules.end() ? CLirraValueCheck::Rule::kPlain : rule->second);
        if (!limits)
            continue;
        Bound bound{element.GetName(), control.GetName(), element.GetName(), {}};
        if (group && std::any_of(bounds.begin(), bounds.end(), [&](const Bound& b) {
                return b.parameter == bound.parameter && b.control != bound.control;
            }))
            continue;
        // Just below and above; a gap between choices.
        bound.outside = {limits->lowest - 1, limits->highest + 1};
        for (int64_t value = limits->lowest; value < limits->highest && !limits->choices.empty(); ++value)
            if (!limits->Allows(value)) {
                bound.outside.push_back(value);
                break;
            }
        bounds.push_back(bound);
    }
}

TEST(EverySetting, EveryNumericControlBoundsAStoredKeyThatRefusesWhatItDoesNot) {
    CStack stack(kProjects[2]);
    ASSERT_TRUE(stack.plugins.Started());
    CLirraStdDocument& document = stack.Document();
    std::vector<Bound> bounds;
    NumericControls(document.GetLirraSettings(), bounds);
    NumericControls(document.GetPPPSettings(), bounds);
    NumericControls(document.GetSSLSettings(), bounds);
    ASSERT_GT(bounds.size(), 80u);
    const std::vector<Leaf> leaves = Leaves(stack.section);
    std::set<std::string> unbound;
    for (Bound& bound : bounds) {
        const std::string name = bound.parameter + "/" + bound.control;
        if (kUnbound.count(name)) {
            unbound.insert(name);
            continue;
        }
        auto key = kBoundKeys.find(name);
        if (key == kBoundKeys.end())
            key = kBoundKeys.find(bound.parameter);
        if (key != kBoundKeys.end())
            bound.key = key->second;
        const Leaf* leaf = nullptr;
        for (const Leaf& candidate : leaves)
            if (candidate.key == bound.key) {
                leaf = &candidate;
                break;
            }
        ASSERT_NE(leaf, nullptr) << name << " bounds no key the projects store";
        for (int64_t value : bound.outside) {
            const std::string text = std::to_string(value);
            EXPECT_TRUE(Names(stack.Validate(WithText(stack.section, *leaf, text)), bound.key, text))
                << leaf->path << " = " << text << " is outside " << name << " and not refused";
        }
    }
    // The table of controls without a key names none the descriptions lack.
    for (const auto& entry : kUnbound)
        EXPECT_TRUE(unbound.count(entry.first))
            << entry.first << " is no numeric control of the descriptions";
}

} // namespace
