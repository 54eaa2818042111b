// The road through the interface and socket views with the real plug-ins:
// the network sample opened by the kernel and CPU plug-in libraries of the
// build and by the stack; its PPP interface deleted, then Ethernet1 added
// with a fixed address, PPP0 added again and a TCP socket added, each
// through its dialog; the project saved as the host saves it and the program
// run headless on it: the stack's sources hold them, the kernel and CPU
// sections follow, and every generated file compiles for the host and the
// Cortex-A9.

#include "LirraRoadFixture.h"

#include "InterfaceFixture.h"

namespace {

using namespace lirraui;
using namespace netui;

class InterfaceRoad : public Road {
protected:
    void WithDialog(const std::function<void()>& open, const std::function<void(HWND)>& act) {
        Platform::CModalDialogDriver driver;
        bool opened = false;
        driver.handlers.push_back([&](HWND dialog) {
            opened = true;
            act(dialog);
        });
        open();
        ASSERT_TRUE(opened);
    }
    static void Choose(HWND window, int id, const std::string& text) {
        HWND combo = Item(window, id);
        const int index = int(::SendMessage(combo, CB_FINDSTRINGEXACT, WPARAM(-1), LPARAM(text.c_str())));
        ASSERT_GE(index, 0) << text;
        T::ChooseComboItem(combo, index);
        T::Pump();
    }
    static CInterfaceEdit& InterfaceDialog(HWND dialog) {
        return *dynamic_cast<CInterfaceEdit*>(CWnd::FromHandle(dialog));
    }
    static HWND Tab(GUI::CZoltpSheetHost& sheet, int tab) {
        T::ClickTab(sheet.Sheet().GetTabControl()->GetSafeHwnd(), tab);
        T::Pump();
        return sheet.GetPage(tab)->GetSafeHwnd();
    }
};

TEST_F(InterfaceRoad, NewInterfacesAndASocketReachTheGeneratedSources) {
    const std::string sample = std::string(KUVO_SOURCE_DIR) + "/samples/RZA2M-Net";
    fs::copy(sample, dir, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    project = dir + "/KuvoProject.tvc";
    ASSERT_TRUE(others->Open(project));
    ASSERT_EQ(Lirra()->OpenProject(project.c_str()), 0);

    CInterfaceView& interfaces = Show<CInterfaceView>();
    ASSERT_EQ(Configs().interfaces.size(), 2u);
    ASSERT_EQ(Configs().interfaces[1].devname(), "PPP0");
    const std::string uart = Configs().interfaces[1].ppp()->modem_devid();
    T::ClickListItem(interfaces.List().GetSafeHwnd(), 1);
    ClickOn(interfaces.GetSafeHwnd(), IDC_NETLIST_DELETE);
    ASSERT_EQ(Configs().interfaces.size(), 1u);

    WithDialog([&] { ClickOn(interfaces.GetSafeHwnd(), IDC_NETLIST_ADD); },
               [&](HWND d) {
                   Enter(d, IDC_NETIF_ID, "ID_NETIF_LAN2");
                   Choose(d, IDC_NETIF_DEVICE, "Ethernet1");
                   Enter(d, IDC_NETIF_MAC, "0200000000A2");
                   HWND ipv4 = Tab(InterfaceDialog(d).AddressSheet(), 0);
                   ClickOn(ipv4, IDC_ADDR_FIXED);
                   Put(ipv4, IDC_ADDR_IPADDR, "192.168.3.10");
                   Put(ipv4, IDC_ADDR_SUBNET, "255.255.255.0");
                   Put(ipv4, IDC_ADDR_GATEWAY, "192.168.3.1");
                   ClickOn(d, IDOK);
               });
    WithDialog([&] { ClickOn(interfaces.GetSafeHwnd(), IDC_NETLIST_ADD); },
               [&](HWND d) {
                   Enter(d, IDC_NETIF_ID, "ID_NETIF_PPP0");
                   Choose(d, IDC_NETIF_DEVICE, "PPP0");
                   GUI::CZoltpSheetHost& ppp = InterfaceDialog(d).PppSheet();
                   HWND connect = Tab(ppp, 0);
                   Enter(connect, IDC_PPP_USER, "road");
                   Enter(connect, IDC_PPP_PASSWORD, "road-ppp");
                   Enter(connect, IDC_PPP_DIAL, "ATD*99#");
                   Choose(Tab(ppp, 1), IDC_PPP_COM, uart);
                   ClickOn(d, IDOK);
               });
    ASSERT_EQ(Configs().interfaces.size(), 3u) << ::testing::PrintToString(boxes.requests.size());

    CSocketView& sockets = Show<CSocketView>();
    const size_t before = Configs().sockets.size();
    WithDialog([&] { ClickOn(sockets.GetSafeHwnd(), IDC_NETLIST_ADD); },
               [&](HWND d) {
                   Enter(d, IDC_SOCKET_ID, "ID_SOC_ROAD");
                   Choose(d, IDC_SOCKET_BINDIF, "Ethernet1");
                   Choose(d, IDC_SOCKET_PROTOCOL, "TCP");
                   Enter(d, IDC_SOCKET_PORT, "8080");
                   ClickOn(d, IDOK);
               });
    ASSERT_EQ(Configs().sockets.size(), before + 1);
    EXPECT_TRUE(boxes.requests.empty());
    Save();
    EXPECT_TRUE(Lirra()->Validate());

    const std::string out = dir + "/out";
    std::string console;
    ASSERT_EQ(roadtest::RunHeadless(project, out, console), 0) << roadtest::Problems(console);
    const std::string config = testsupport::ReadFile(out + "/lirra_cfg.c");
    for (const char* expected : {"ID_NETIF_LAN2", "ID_NETIF_PPP0", "ID_SOC_ROAD", "8080"})
        EXPECT_NE(config.find(expected), std::string::npos) << expected << "\n" << config;
    // The kernel holds the PPP link's tasks; the CPU gives the stack its second channel.
    EXPECT_NE(testsupport::ReadFile(out + "/kernel_id.h").find("ID_LIRRA_PPP0_TIM_TSK"), std::string::npos);
    EXPECT_NE(testsupport::ReadFile(out + "/rza2m_cpu_cfg.h").find("#define RZA2M_ETHER1_USE 1"),
              std::string::npos);
    EXPECT_NE(testsupport::ReadFile(out + "/lirra_ppp_cfg.c").find("road-ppp"), std::string::npos);
    roadtest::ExpectGeneratedSourcesCompile(out);
}

} // namespace
