// The interface view: its row texts, the add and delete rules, and adding,
// editing and deleting through the interface dialog with what the document
// does after each; and the refusals of the dialog's OK.

#include "InterfaceFixture.h"

namespace {

using namespace netui;
using namespace Lirra::Standard;

// Makes an interface that belongs to no document yet. The name has to be set before
// RecreateDevice, because the kind of device follows from it: with "PPP0" the cases below go on to
// use ppp(), with "Ethernet0" or "Ethernet1" they use ether().
CZoltNetIf Ethernet(const std::string& id, const std::string& device) {
    CZoltNetIf netIf;
    netIf.set_id(id);
    netIf.set_devname(device);
    netIf.RecreateDevice();
    return netIf;
}

// The columns are ID, device, MTU, MAC, IPv4 and IPv6, in that order. Cases that set no MTU expect
// 1500.
TEST(InterfaceRows, TextsOfEachDeviceKind) {
    struct Case {
        const char* what;
        // A function rather than a finished interface, so each case builds its own when the loop
        // reaches it.
        std::function<CZoltNetIf()> make;
        std::vector<std::string> row;
    };
    const Case cases[] = {
        {"PPP with its address obtained",
         [] {
             CZoltNetIf n = Ethernet("ID_PPP", "PPP0");
             PppNetworkingRecord r;
             r.autoIp = 0;
             r.ipLocal = "10.0.0.1";
             n.ppp()->SetNetworking(r);
             return n;
         },
         {"ID_PPP", "PPP0", "1500", "", "IPCP", ""}},
        {"PPP with a fixed address",
         [] {
             CZoltNetIf n = Ethernet("ID_PPP", "PPP0");
             PppNetworkingRecord r;
             r.autoIp = 1;
             r.ipLocal = "10.0.0.1";
             n.ppp()->SetNetworking(r);
             return n;
         },
         {"ID_PPP", "PPP0", "1500", "", "10.0.0.1", ""}},
        {"Ethernet with DHCP and an IPv6 address not in use",
         [] {
             CZoltNetIf n = Ethernet("ID_E", "Ethernet0");
             n.ether()->set_mac("12-34-56-78-9A-BC");
             n.ether()->ipv4().set_dhcp(true);
             n.ether()->ipv4().set_ipaddr("192.168.0.5");
             // Without the static flag the IPv6 column stays blank, although an address is stored.
             n.ether()->ipv6().set_ip6static(false);
             n.ether()->ipv6().set_ip6addr("2001:db8::1");
             return n;
         },
         {"ID_E", "Ethernet0", "1500", "12-34-56-78-9A-BC", "DHCP", ""}},
        {"Ethernet with fixed addresses",
         [] {
             CZoltNetIf n = Ethernet("ID_E", "Ethernet1");
             n.set_mtu(1400);
             n.ether()->set_mac("02-00-00-00-00-01");
             n.ether()->ipv4().set_dhcp(false);
             n.ether()->ipv4().set_ipaddr("192.168.0.5");
             n.ether()->ipv6().set_ip6static(true);
             n.ether()->ipv6().set_ip6addr("2001:db8::1");
             return n;
         },
         {"ID_E", "Ethernet1", "1400", "02-00-00-00-00-01", "192.168.0.5", "2001:db8::1"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(InterfaceRowTexts(c.make()), c.row) << c.what;
}

class InterfaceView : public NetWindows {};

// Add is enabled only while the number of interfaces is below a maximum that can be read as a
// number. A missing or unreadable maximum disables it instead of lifting the limit.
TEST_F(InterfaceView, AddFollowsTheDescribedMaximum) {
    struct Case {
        const char* what;
        const char* element; // replaces the shipped maximum
        // The count the project must hold before Add is checked. A new project has one interface
        // and the loop adds another just for 2, so any other value would fail the assertion below.
        size_t interfaces;
        bool add;
    };
    const Case cases[] = {
        {"no maximum", "", 1, false},
        {"a maximum with children", "<Parameter symbol=\"CFG_LIRRA_IFMAX\"><TextBox name=\"X\"/></Parameter>",
         1, false},
        {"a maximum that is no number", "<Parameter symbol=\"CFG_LIRRA_IFMAX\">many</Parameter>", 1, false},
        {"below a maximum of 2", "<Parameter symbol=\"CFG_LIRRA_IFMAX\">2</Parameter>", 1, true},
        {"at a maximum of 0x2", "<Parameter symbol=\"CFG_LIRRA_IFMAX\">0x2</Parameter>", 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string description = Description([&](std::string& text) {
            Replace(text, "<Parameter symbol=\"CFG_LIRRA_IFMAX\">4</Parameter>", c.element);
        });
        StartOn(description);
        // Added straight to the document before the view is fetched, so the buttons are judged
        // with both interfaces present.
        if (c.interfaces == 2)
            Document()->AddInterface(Ethernet("ID_NETIF_DEV2", "Ethernet1"));
        ASSERT_EQ(Configs().interfaces.size(), c.interfaces);
        CInterfaceView& view = Interfaces();
        EXPECT_EQ(Enabled(view.GetSafeHwnd(), IDC_NETLIST_ADD), c.add);
        // 0x2 is read as hexadecimal, so two interfaces reach the limit. Deleting the second row
        // leaves 1, which is below 2, and Add must come back without the view being reopened.
        if (c.interfaces == 2) {
            // One deleted: room again.
            T::ClickListItem(view.List().GetSafeHwnd(), 1);
            ClickOn(view.GetSafeHwnd(), IDC_NETLIST_DELETE);
            EXPECT_TRUE(Enabled(view.GetSafeHwnd(), IDC_NETLIST_ADD));
        }
        // Each case starts the plug-in again on its own description, so the running one has to end
        // first.
        ZoltpEntry::Finish();
        // Keeps TearDown from finishing the plug-in a second time.
        started = false;
    }
}

TEST_F(InterfaceView, StackOffAndExternalInterfacesLockTheButtons) {
    StartOn();
    CZoltNetIf other = Ethernet("ID_OTHER", "Ethernet1");
    other.set_externaluse(true);
    Document()->AddInterface(other);
    CInterfaceView& view = Interfaces();
    const HWND v = view.GetSafeHwnd();
    // EnabledOf gives back those of the listed controls that are enabled, so the full list means
    // nothing is locked and an empty one means everything is.
    EXPECT_EQ(EnabledOf(v, {IDC_NETLIST_LIST, IDC_NETLIST_ADD, IDC_NETLIST_DELETE}),
              (std::vector<int>{IDC_NETLIST_LIST, IDC_NETLIST_ADD, IDC_NETLIST_DELETE}));
    T::ClickListItem(view.List().GetSafeHwnd(), 1);
    EXPECT_FALSE(Enabled(v, IDC_NETLIST_DELETE));
    // A click on the disabled button must change nothing: both interfaces remain.
    ClickOn(v, IDC_NETLIST_DELETE);
    EXPECT_EQ(Configs().interfaces.size(), 2u);
    // The lock follows the selected row, so choosing the project's own interface frees Delete
    // again.
    T::ClickListItem(view.List().GetSafeHwnd(), 0);
    EXPECT_TRUE(Enabled(v, IDC_NETLIST_DELETE));

    Document()->Allocation().SetStackUse(false, 0);
    Interfaces();
    EXPECT_EQ(EnabledOf(v, {IDC_NETLIST_LIST, IDC_NETLIST_ADD, IDC_NETLIST_DELETE}), std::vector<int>{});
}

// The steps build on each other: the interface added here is row 1 in the edit and in the deletion
// that follow.
TEST_F(InterfaceView, AddedEditedAndDeletedThroughTheDocument) {
    StartOn();
    CInterfaceView& view = Interfaces();
    const HWND v = view.GetSafeHwnd();
    ASSERT_EQ(Rows(view.List()).size(), 1u);

    // Cancelled: nothing left behind.
    WithDialog([&] { ClickOn(v, IDC_NETLIST_ADD); }, [&](HWND d) { ClickOn(d, IDCANCEL); });
    EXPECT_EQ(Configs().interfaces.size(), 1u);
    EXPECT_TRUE(host.Objects().empty());

    // Ethernet1 with a fixed address.
    WithDialog([&] { ClickOn(v, IDC_NETLIST_ADD); },
               [&](HWND d) {
                   EXPECT_EQ(Text(d, IDC_NETIF_ID), "ID_NETIF_DEV2");
                   Enter(d, IDC_NETIF_ID, "ID_NETIF_LAN2");
                   ChooseDevice(d, "Ethernet1");
                   // Typed as twelve digits without separators; the model and the row hold it as
                   // 02-00-00-00-00-AA.
                   Enter(d, IDC_NETIF_MAC, "0200000000AA");
                   HWND ipv4 = SheetPage(d, 0, 0);
                   ClickOn(ipv4, IDC_ADDR_FIXED);
                   Put(ipv4, IDC_ADDR_IPADDR, "192.168.2.10");
                   Put(ipv4, IDC_ADDR_SUBNET, "255.255.255.0");
                   ClickOn(d, IDOK);
               });
    ASSERT_EQ(Configs().interfaces.size(), 2u);
    // Refers into the project's own list, so it is used only before the edit and the deletion
    // change that list.
    const CZoltNetIf& added = Configs().interfaces[1];
    EXPECT_EQ(added.id(), "ID_NETIF_LAN2");
    EXPECT_EQ(added.devname(), "Ethernet1");
    // Stops the test here if there is no Ethernet device, since the next lines go through this
    // pointer.
    ASSERT_TRUE(added.ether());
    EXPECT_EQ(added.ether()->mac(), "02-00-00-00-00-AA");
    EXPECT_FALSE(added.ether()->ipv4().dhcp());
    EXPECT_EQ(added.ether()->ipv4().ipaddr(), "192.168.2.10");
    EXPECT_EQ(Rows(view.List())[1], (std::vector<std::string>{"ID_NETIF_LAN2", "Ethernet1", "1500",
                                                              "02-00-00-00-00-AA", "192.168.2.10", ""}));
    // The CPU's second Ethernet device is the stack's now.
    EXPECT_FALSE(host.Recorded("set 2 CFG_PERIPH_ETHER_SET_USE").empty());

    // Edited: the MTU; the row stays selected.
    T::ClickListItem(view.List().GetSafeHwnd(), 1);
    WithDialog([&] { T::DoubleClickListItem(view.List().GetSafeHwnd(), 1); },
               [&](HWND d) {
                   EXPECT_EQ(Text(d, IDC_NETIF_ID), "ID_NETIF_LAN2");
                   Enter(d, IDC_NETIF_MTU, "1280");
                   ClickOn(d, IDOK);
               });
    EXPECT_EQ(Configs().interfaces[1].mtu(), 1280u);
    EXPECT_EQ(view.Records().SelectedRecord(), 1);

    // Deleted without a question; a socket bound to it is unbound.
    CZoltSocket socket = Document()->MakeDefaultSocket();
    // A socket is bound by device name, not by interface ID: "Ethernet1", not "ID_NETIF_LAN2".
    socket.set_bindif("Ethernet1");
    Document()->AddSocket(socket);
    T::ClickListItem(view.List().GetSafeHwnd(), 1);
    ClickOn(v, IDC_NETLIST_DELETE);
    EXPECT_EQ(Configs().interfaces.size(), 1u);
    EXPECT_EQ(Configs().sockets.back().bindif(), "");
    EXPECT_TRUE(boxes.requests.empty());
}

TEST_F(InterfaceView, OkRefusesAUsedDeviceAndAnIdInUseInBothLanguages) {
    // 1041 is Japanese and 1033 English. Each language gets a fresh start and project, so the
    // default interface and its ID are the same in both rounds.
    for (LANGID language : {LANGID(1041), LANGID(1033)}) {
        SCOPED_TRACE(language);
        StartOn(kInstalledDescription, language);
        CInterfaceView& view = Interfaces();
        const bool en = language == 1033;
        // A second interface on Ethernet0.
        WithDialog([&] { ClickOn(view.GetSafeHwnd(), IDC_NETLIST_ADD); },
                   [&](HWND d) {
                       // The new project's interface already uses Ethernet0, so this OK is refused
                       // for the device.
                       ChooseDevice(d, "Ethernet0");
                       ClickOn(d, IDOK);
                       EXPECT_TRUE(IsWindowVisible(d)) << "the dialog stays open";
                       // An ID another interface has, on a free device.
                       ChooseDevice(d, "Ethernet1");
                       Enter(d, IDC_NETIF_ID, Configs().interfaces[0].id());
                       ClickOn(d, IDOK);
                       EXPECT_TRUE(IsWindowVisible(d));
                       // Neither OK closed the dialog, so Cancel ends it, and the project must
                       // still hold one interface.
                       ClickOn(d, IDCANCEL);
                   });
        // The whole list is compared, so each refused OK must have shown exactly one box, the
        // device's first and the ID's second.
        EXPECT_EQ(MessageTexts(),
                  (std::vector<std::string>{
                      en ? "An interface with the same device type cannot be added."
                         : "同じデバイスタイプをもつインタフェースは登録できません。",
                      en ? "The ID \"ID_NETIF_DEV1\" is already in use. Choose another ID."
                         : "ID「ID_NETIF_DEV1」は既に登録されています。別のIDを指定してください。"}));
        for (const Platform::MessageBoxRequest& box : boxes.requests)
            EXPECT_EQ(box.type, UINT(MB_OK | MB_ICONWARNING));
        EXPECT_EQ(Configs().interfaces.size(), 1u);
        // Emptied so that the check after the edit sees only boxes the edit itself raised.
        boxes.requests.clear();
        // Editing an interface without changing its device or ID is no refusal.
        WithDialog([&] { T::DoubleClickListItem(view.List().GetSafeHwnd(), 0); },
                   [&](HWND d) { ClickOn(d, IDOK); });
        EXPECT_TRUE(boxes.requests.empty());
        ZoltpEntry::Finish();
        started = false;
        // Released only after the plug-in has finished, the same order TearDown keeps.
        english.Release();
    }
}

} // namespace
