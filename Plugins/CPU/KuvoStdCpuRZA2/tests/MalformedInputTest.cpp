// The shipped descriptions and the sample's CPU section with any one element
// taken out, and with any one attribute or text made unreadable: everything
// loads, answers and saves without a crash, as the readers' silent rules say.

#include "CpuTestSupport.h"
#include "Platform/testsupport/Shards.h"
#include "PluginFramework/testsupport/DocumentSteps.h"

#include <boost/property_tree/xml_parser.hpp>

#include <functional>
#include <sstream>

namespace pt = boost::property_tree;

namespace {

pt::ptree ReadXml(const std::string& text) {
    std::istringstream in(text);
    pt::ptree tree;
    pt::read_xml(in, tree);
    return tree;
}

std::string WriteXml(const pt::ptree& tree) {
    std::ostringstream out;
    pt::write_xml(out, tree);
    return out.str();
}

// Every node of the tree as the path of child positions that leads to it.
void CollectNodes(const pt::ptree& tree, std::vector<size_t>& path, std::vector<std::vector<size_t>>& nodes) {
    size_t i = 0;
    for (const auto& child : tree) {
        if (child.first == "<xmlcomment>") {
            ++i;
            continue;
        }
        path.push_back(i++);
        nodes.push_back(path);
        CollectNodes(child.second, path, nodes);
        path.pop_back();
    }
}

pt::ptree::iterator At(pt::ptree& tree, const std::vector<size_t>& path, pt::ptree*& parent) {
    parent = &tree;
    auto it = tree.begin();
    for (size_t depth = 0; depth < path.size(); ++depth) {
        it = std::next(parent->begin(), long(path[depth]));
        if (depth + 1 < path.size())
            parent = &it->second;
    }
    return it;
}

// Each variant of the text the shard takes: every node removed in turn, then
// every node's own text (an attribute's value, an element's text) replaced by
// one that reads as no number. place counts the variants over the calls.
void ForEachVariant(const std::string& text, const testsupport::Shard& shard, size_t& place,
                    const std::function<void(const std::string&)>& use) {
    const pt::ptree original = ReadXml(text);
    std::vector<size_t> path;
    std::vector<std::vector<size_t>> nodes;
    CollectNodes(original, path, nodes);
    for (const auto& node : nodes) {
        if (!shard.Takes(place++))
            continue;
        pt::ptree copy = original;
        pt::ptree* parent = nullptr;
        const auto it = At(copy, node, parent);
        parent->erase(it);
        use(WriteXml(copy));
    }
    for (const char* bad : {"x"}) {
        for (const auto& node : nodes) {
            pt::ptree copy = original;
            pt::ptree* parent = nullptr;
            auto it = At(copy, node, parent);
            if (!it->second.empty() && it->first != "<xmlattr>")
                continue; // elements with children keep their structure here
            if (!shard.Takes(place++))
                continue;
            it->second.data() = bad;
            use(WriteXml(copy));
        }
    }
}

// What the rest of the plug-in asks of a description and its models.
void Exercise(CRZADocument& document, CFakeHostFrame& frame) {
    for (const char* key :
         {"CFG_CPU_COREID", "CFG_CPU_CORE", "CFG_INTNOMAX", "CFG_UART_IPL", "CFG_UART_REG",
          "CFG_PERIPH_ETHER_OPS_FUNC", "CFG_ETHER_INTLVL", "CFG_RZ_PORT_PSEL", "CFG_TIM_INIT"}) {
        for (int index : {0, 2, 1 << 16}) {
            char value[ZOLTP_PARAM_TEXT_SIZE] = {};
            document.GetParam(key, ZOLTP_VALUE_TEXT, index, 0, value, nullptr);
        }
    }
    CRZAConfigs& configs = *document.GetRZAConfigs();
    for (int channel = 0; channel < 3; ++channel) {
        document.SyncTimerIsr(channel, 8, true);
        document.SyncUartObjects(channel, 8, true);
        document.SyncEtherObjects(channel, true);
    }
    for (int core = 0; core < 2; ++core) {
        document.SyncExceptionObjects(core);
        document.ReadKernelExceptions(core);
    }
    document.Validate([](const ZoltpLogMessage*) {});
    configs.clock.Compute();
    frame.messages.clear();
    frame.others.clear();
}

// A description cut to its first channels, ports or cores: the others only
// repeat them. From the element named by from up to the one named by to.
std::string Cut(std::string text, const std::string& from, const std::string& to) {
    const size_t begin = text.find(from);
    const size_t end = text.find(to);
    if (begin != std::string::npos && end != std::string::npos && end > begin)
        text.erase(begin, end - begin);
    return text;
}

// Thousands of variants, each a load under the sanitizers: spread over shards
// that ctest runs side by side.
class MalformedInput : public ::testing::TestWithParam<testsupport::Shard> {};

} // namespace

TEST_P(MalformedInput, ShippedDescriptionsWithAnythingMissingOrUnreadable) {
    Platform::CMessageBoxRecorder boxes;
    CShippedProject project;
    CRZADocument& document = *project.Document();
    const fs::path chip = project.folder / "chip.dexml";
    const std::string chipText =
        Cut(ShippedFile("RZA2M.dexml"), "<Category name=\"UART2\">", "    </Category>\n  </Configurations>");
    const std::string etherText =
        Cut(ShippedFile("Ethernet.dexml"), "<Category name=\"Ethernet1\">", "  </Configurations>");
    const std::string gpioText =
        Cut(ShippedFile("RZA2M_GPIO.dexml"), "<Category name=\"PORT1\">", "<Category name=\"PortDir\">");
    testsupport::WriteFile(project.folder / "Ethernet.dexml", etherText);
    testsupport::WriteFile(project.folder / "RZA2M_GPIO.dexml", gpioText);
    int loaded = 0;
    const auto load = [&](const std::string& file, const std::string& text) {
        testsupport::WriteFile(project.folder / file, text);
        // Any variant may be refused.
        ZoltErrors errors;
        if (document.LoadDescription(chip.string().c_str(), errors))
            ++loaded;
        Exercise(document, project.Frame());
    };
    const testsupport::Shard& shard = GetParam();
    size_t place = 0;
    ForEachVariant(chipText, shard, place, [&](const std::string& text) { load("chip.dexml", text); });
    testsupport::WriteFile(chip, chipText);
    ForEachVariant(etherText, shard, place, [&](const std::string& text) { load("Ethernet.dexml", text); });
    testsupport::WriteFile(project.folder / "Ethernet.dexml", etherText);
    ForEachVariant(gpioText, shard, place, [&](const std::string& text) { load("RZA2M_GPIO.dexml", text); });
    // Of all the shards' variants, most load.
    EXPECT_GT(loaded * shard.count, 500);
}

TEST_P(MalformedInput, TheSamplesCpuSectionWithAnythingMissingOrUnreadable) {
    Platform::CMessageBoxRecorder boxes;
    CShippedProject project;
    CRZADocument& document = *project.Document();
    // The sample's section with its first ports and channels.
    std::string sample =
        testsupport::ReadFile(std::string(KUVO_SOURCE_DIR) + "/samples/RZA2M/KuvoProject.tvc");
    const size_t cpu = sample.find("  <CPU ");
    std::string section = sample.substr(cpu, sample.find("</KuvoProject>") - cpu);
    section = Cut(section, "<PORT n=\"1\">", "</GPIO>");
    section = Cut(section, "<UART name=\"UART2\"", "<Ethernet name=\"Ethernet0\"");
    const std::string head =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<KuvoProject fileversion=\"300\">\n";
    const fs::path file = project.folder / "KuvoProject.tvc";
    int opened = 0;
    size_t place = 0;
    ForEachVariant(head + section + "</KuvoProject>\n", GetParam(), place, [&](const std::string& text) {
        testsupport::WriteFile(file, text);
        // Any variant may be refused; the messages matter only on a failure below.
        ZoltErrors errors;
        if (document.Open(file.string().c_str(), errors))
            ++opened;
        Exercise(document, project.Frame());
        // What was read saves the same way twice.
        testsupport::WriteFile(file, head + "</KuvoProject>\n");
        errors.clear();
        if (!document.SaveAs(file.string().c_str(), errors))
            return;
        const std::string first = testsupport::ReadFile(file);
        ASSERT_TRUE(testsupport::Opened(document, file)) << text;
        testsupport::WriteFile(file, head + "</KuvoProject>\n");
        ASSERT_TRUE(testsupport::Saved(document, file.string()));
        EXPECT_EQ(testsupport::ReadFile(file), first);
    });
    EXPECT_GT(opened * GetParam().count, 300);
}

INSTANTIATE_TEST_SUITE_P(Shards, MalformedInput, testsupport::ShardsOf(16), testsupport::ShardName);
