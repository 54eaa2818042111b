// The road through the general view with the real plug-ins: the network
// sample opened by the kernel and CPU plug-in libraries of the build and by
// the stack, custom setting chosen, a value changed on every option page,
// the project saved as the host saves it, and the program run headless on
// it: the stack's header holds the new values and every generated file
// compiles for the host and the Cortex-A9. Switching the stack off and on
// again leaves a project that validates and generates.

#include "LirraRoadFixture.h"

namespace {

using namespace lirraui;
namespace fs = std::filesystem;

TEST_F(Road, TheOptionPagesReachTheGeneratedHeader) {
    const std::string sample = std::string(KUVO_SOURCE_DIR) + "/samples/RZA2M-Net";
    fs::copy(sample, dir, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    project = dir + "/KuvoProject.tvc";
    ASSERT_TRUE(others->Open(project));
    ASSERT_EQ(Lirra()->OpenProject(project.c_str()), 0);

    CGeneralView& view = General();
    ASSERT_TRUE(Checked(view.GetSafeHwnd(), IDC_LIRRA_USE));
    ClickOn(view.GetSafeHwnd(), IDC_LIRRA_CUSTOMIZE);
    ASSERT_TRUE(Checked(view.GetSafeHwnd(), IDC_LIRRA_CUSTOMIZE));
    struct Change {
        OptionTab tab;
        int id;
        const char* typed;
        const char* line;
    };
    const Change changes[] = {
        {kBasic, IDC_OPT_ARPMAX, "16", "#define LIRRA_ARPMAX 16"},
        {kIp, IDC_OPT_IP4_TTL, "128", "#define LIRRA_IP4_TTL 128"},
        {kArp, IDC_OPT_ARP_RET_CNT, "5", "#define LIRRA_ARP_RET_CNT 5"},
        {kTcp, IDC_OPT_TCP_CON_TMO, "60", "#define LIRRA_TCP_CON_TMO 60"},
        {kUdp, IDC_OPT_PKT_RCV_QUE, "4", "#define LIRRA_PKT_RCV_QUE 4"},
        {kIpv6, IDC_OPT_DST_CACHE, "8", "#define LIRRA_DST_CACHE 8"},
    };
    for (const Change& c : changes)
        EnterAndLeave(Tab(view, c.tab), c.id, c.typed);
    ClickOn(Tab(view, kUdp), IDC_OPT_IGNORE_CHECKSUM);
    Save();

    const std::string out = dir + "/out";
    std::string console;
    ASSERT_EQ(roadtest::RunHeadless(project, out, console), 0) << roadtest::Problems(console);
    const std::string header = testsupport::ReadFile(out + "/lirra_cfg.h");
    for (const Change& c : changes)
        EXPECT_NE(header.find(c.line), std::string::npos) << c.line << "\n" << header;
    EXPECT_NE(header.find("#define LIRRA_UDP_IGNORE_CHECKSUM 1"), std::string::npos);
    roadtest::ExpectGeneratedSourcesCompile(out);

    // Off and on again: the stack's default interface, and a project that validates.
    boxes.answers.push_back(IDYES);
    ClickOn(view.GetSafeHwnd(), IDC_LIRRA_USE);
    EXPECT_FALSE(Configs().use);
    ClickOn(view.GetSafeHwnd(), IDC_LIRRA_USE);
    EXPECT_TRUE(Configs().use);
    ASSERT_EQ(Configs().interfaces.size(), 1u);
    EXPECT_EQ(Configs().interfaces[0].devname(), "Ethernet0");
    Save();
    EXPECT_TRUE(Lirra()->Validate());
    const std::string again = dir + "/again";
    ASSERT_EQ(roadtest::RunHeadless(project, again, console), 0) << roadtest::Problems(console);
    EXPECT_TRUE(fs::exists(again + "/lirra_cfg.h"));
    roadtest::ExpectGeneratedSourcesCompile(again);
}

} // namespace
