// The road through the general view with the real plug-ins: the network
// sample opened by the kernel and CPU plug-in libraries of the build and by
// the stack, custom setting chosen, a value changed on every option page,
// the project saved as the host saves it, and the program run headless on
// it: the stack's header holds the new values and every generated file
// compiles for the host and the Cortex-A9. Switching the stack off and on
// again leaves a project that validates and generates.

#include "LirraUiFixture.h"

#include "PluginFramework/testsupport/RelayHost.h"
#include "PluginFramework/testsupport/RoadTest.h"

namespace {

using namespace lirraui;
namespace fs = std::filesystem;

class Road : public T::CGuiTest {
protected:
    void SetUp() override {
        CGuiTest::SetUp();
        dir = testsupport::TestWorkFolder();
        ASSERT_TRUE(frame.LoadFrame(0, WS_OVERLAPPEDWINDOW));
        frame.MoveWindow(0, 0, 1000, 720);
        frame.ShowWindow(SW_SHOW);
        others = std::make_unique<roadtest::CInstalledKernelAndCpu>(frame.GetSafeHwnd());
        ASSERT_TRUE(others->Started());
        relay.kernel = others->kernel.table;
        relay.cpu = others->cpu.table;
        const std::string root = fs::path(KUVO_BIN_DIR).parent_path().string();
        ZoltpHostInfo host{frame.GetSafeHwnd(), 1041, root.c_str(), KUVO_BIN_DIR};
        ZoltpChipInfo chip{"Kuvo", "RZ/A2M", "RZ/A2M Evaluation Board", {0, 0, 0, 0}};
        started = ZoltpEntry::Start(&ZoltpEntry::Create<CLirraStd>, &host, &chip,
                                    (kPluginDir + "/LirraStd.plugin").c_str()) == 0;
        ASSERT_TRUE(started);
        // The presets and net devices of the installed plug-in, not of the test program's folder.
        Lirra()->GetLirraDocument()->SetPluginFolder(kPluginDir);
    }

    void TearDown() override {
        T::Pump();
        if (started)
            ZoltpEntry::Finish();
        others.reset();
        frame.DestroyWindow();
        CGuiTest::TearDown();
    }

    CLirraStd* Lirra() const { return dynamic_cast<CLirraStd*>(ZoltpEntry::Instance()); }
    CLirraConfigs& Configs() const { return Lirra()->GetLirraDocument()->GetLirraConfigs(); }

    // The general view as the host shows it.
    CGeneralView& General() {
        EXPECT_EQ(Lirra()->HandleRequest(REQ_SELECT_PAGE, 0, 0), 1);
        T::ShowAndActivate(frame.GetSafeHwnd());
        T::Pump();
        return *dynamic_cast<CGeneralView*>(frame.GetDlgItem(int(GUI::kZoltpActivePaneId)));
    }
    HWND Tab(CGeneralView& view, OptionTab tab) {
        T::ClickTab(view.Sheet().Sheet().GetTabControl()->GetSafeHwnd(), tab);
        T::Pump();
        return view.Sheet().GetPage(tab)->GetSafeHwnd();
    }

    // Saved as the host saves: the page committed, then every plug-in's section.
    void Save() {
        Lirra()->HandleRequest(REQ_COMMIT_PAGE, 0, 0);
        ASSERT_TRUE(others->Save(project));
        ASSERT_TRUE(Lirra()->SaveProject(project.c_str()));
    }

    Platform::CMessageBoxRecorder boxes;
    CRelayHostFrame relay{ZOLTP_KIND_MIDDLE};
    CForwardingFrame frame{[this] { return relay.Handle(); }};
    std::unique_ptr<roadtest::CInstalledKernelAndCpu> others;
    bool started = false;
    std::string dir;
    std::string project;
};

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
    ASSERT_EQ(roadtest::RunHeadless(project, out, console), 0) << console;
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
    ASSERT_EQ(roadtest::RunHeadless(project, again, console), 0) << console;
    EXPECT_TRUE(fs::exists(again + "/lirra_cfg.h"));
    roadtest::ExpectGeneratedSourcesCompile(again);
}

} // namespace
