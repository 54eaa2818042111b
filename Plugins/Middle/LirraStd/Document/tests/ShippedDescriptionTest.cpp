// The shipped description with any of its parts taken out: the stack still
// loads, switches on and off, answers, validates and generates without a crash.

#include "LirraDocTestSupport.h"

using namespace lirradoc;

namespace {

const char* const kKeys[] = {
    "CFG_LIRRA_VERSION",       "CFG_LIRRA_KNL_TSKID",     "CFG_LIRRA_KNL_SEMID_STS", "CFG_LIRRA_NETBUF_SIZE",
    "CFG_LIRRA_IF_COUNT",      "CFG_LIRRA_IFID",          "CFG_LIRRA_IFMAC_5",       "CFG_LIRRA_IF_IPADDR",
    "CFG_LIRRA_IF_DHCP_SOCID", "CFG_LIRRA_IF_IP6_ADDR_3", "CFG_LIRRA_PPP_USERNAME",  "CFG_LIRRA_PPP_SEMID",
    "CFG_LIRRA_SOC_COUNT",     "CFG_LIRRA_SOCID",         "CFG_LIRRA_ETYPE_NO1",     "CFG_LIRRA_TCP_ROSQ_MAX",
};

// The installed folder of the stack copied under a configuration folder of
// the test's own, its description with one part taken out.
std::string InstalledCopy(const std::string& part) {
    const std::string cfg = testsupport::TestWorkFolder("cfg");
    const fs::path folder = fs::path(cfg) / "Standard/Middle/LirraStd";
    fs::create_directories(folder);
    fs::copy(KUVO_LIRRA_PLUGIN_DIR, folder,
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    std::string text = testsupport::ReadFile(folder / "LirraStd.dexml");
    if (!part.empty()) {
        const size_t whole = text.size();
        // A top-level category (four blanks in) or a top-level element (two).
        for (const auto& ends :
             {std::make_pair("\n    <Category name=\"" + part + "\">", std::string("\n    </Category>")),
              std::make_pair("\n  <" + part + ">", "\n  </" + part + ">")}) {
            const size_t begin = text.find(ends.first);
            if (begin == std::string::npos)
                continue;
            const size_t end = text.find(ends.second, begin);
            EXPECT_NE(end, std::string::npos) << part;
            if (end == std::string::npos)
                break;
            text.erase(begin, end + ends.second.size() - begin);
        }
        EXPECT_EQ(text.find("\n    <Category name=\"" + part + "\">"), std::string::npos) << part;
        EXPECT_LT(text.size(), whole) << part;
    }
    testsupport::WriteFile(folder / "LirraStd.dexml", text);
    testsupport::WriteFile(cfg + "/LirraStd.plugin",
                           CLirraPlugin::PluginFileText("$(KUVO_CFG)/Standard/Middle/LirraStd"));
    return cfg;
}

} // namespace

TEST(ShippedDescription, AnyPartTakenOut) {
    for (const char* part : {"", "General", "IPv4", "IPv6", "Interface", "Versions", "ExSocket", "Forwarding",
                             "IGMPv3", "NetApplication", "SourceGeneration", "SourceGenerationList"}) {
        SCOPED_TRACE(part);
        const std::string cfg = InstalledCopy(part);
        CLirraPlugin lirra(Description(), 1041, cfg);
        lirra.Document()->SetPluginFolder(cfg + "/Standard/Middle/LirraStd");
        lirra.host.cpu.ints = {{"CFG_PERIPH_ETHER", {{0, 1}}}, {"CFG_PERIPH_UART", {{0, 2}}}};
        lirra.host.cpu.texts = {{"CFG_PERIPH_ETHER_NAME", {{0, "Ethernet0"}}}};
        lirra.New();
        CLirraStdDocument* document = lirra.Document();
        document->Allocation().SetStackUse(true, 0);
        Lirra::Standard::CZoltNetIf link;
        link.set_devname("PPP0");
        link.set_id("ID_PPP");
        link.RecreateDevice();
        document->AddInterface(link);
        document->AddSocket(document->MakeDefaultSocket());
        for (const char* key : kKeys)
            for (int index : {0, 1, 5})
                TextParam(document, key, index);
        document->Validate(nullptr);
        const std::string out = testsupport::TestWorkFolder("out");
        lirra.Plugin()->GenerateSource(out.c_str(), "GCC");
        document->Allocation().ChangeCore(0, 1);
        document->RemoveInterface(0);
        document->Allocation().SetStackUse(false, 1);
        EXPECT_TRUE(document->GetLirraConfigs().interfaces.empty());
        // The whole description writes the stack's header.
        if (std::string(part).empty()) {
            EXPECT_TRUE(fs::exists(out + "/lirra_cfg.h"));
        }
    }
}
