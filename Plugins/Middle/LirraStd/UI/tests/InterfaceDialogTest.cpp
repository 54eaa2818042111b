// The interface dialog and its pages: the device switching the page sets and
// keeping both value sets, the MAC and its link-local address, the
// description's MAC and VLAN rules, the keys that never close it, the
// address pages' rules and the PPP pages' values.

#include "InterfaceFixture.h"

#include "Platform/Gui/Application.h"

#include <filesystem>

namespace {

using namespace netui;
using namespace Lirra::Standard;

// Drives the interface dialog through its own controls while it runs modally, and checks what
// reaches the project. Most tests start the stack, set up the first interface directly in the
// configuration, then open the dialog and work in a callback that has to end with OK or Cancel, as
// the opening call returns only once the dialog closes. Checks inside the callback cover what the
// pages show; checks after it cover what was stored. The link-local rule is tested first as a
// plain function, without windows.
TEST(InterfaceLinkLocal, FromTheMacText) {
    // The address is built from the six MAC bytes: ff:fe goes into the middle and bit 0x02 of the
    // first byte is flipped. So 12 becomes 10 and gives 1034:56ff:fe78:9abc, 00 becomes 02 and
    // gives 200, and 02 becomes 0. Leading zeros of a group are dropped. A text that is not
    // exactly 17 characters long gives an empty result.
    const std::pair<const char*, const char*> cases[] = {
        {"12-34-56-78-9A-BC", "fe80:0:0:0:1034:56ff:fe78:9abc"},
        {"00-00-00-00-00-00", "fe80:0:0:0:200:ff:fe00:0"},
        {"02-00-00-00-00-01", "fe80:0:0:0:0:ff:fe00:1"},
        {"12-34-56-78-9A-BC-", ""}, // 18 characters
        {"12-34-56-78-9A-B", ""},   // 16 characters
        {"", ""},
        {"zz-34-56-78-9A-BC", "fe80:0:0:0:234:56ff:fe78:9abc"}, // a group of no number reads 0
    };
    for (const auto& [mac, expected] : cases)
        EXPECT_EQ(MakeLinkLocalText(mac), expected) << mac;
}

// Adds the two ways into the dialog: editing an interface the project holds and adding a new one.
// Both pass act to WithDialog, which runs it inside the dialog's modal loop.
class InterfaceDialogs : public NetWindows {
protected:
    // The dialog opened on the project's first interface.
    void EditFirst(const std::function<void(HWND)>& act) {
        // Interfaces() selects the page anew, so the list is in front before it is clicked.
        CInterfaceView& view = Interfaces();
        T::ClickListItem(view.List().GetSafeHwnd(), 0);
        WithDialog([&] { T::DoubleClickListItem(view.List().GetSafeHwnd(), 0); }, act);
    }
    // Opens the dialog on a new interface. After OK it stands behind the existing ones, at index 1
    // when only the default interface was there; after Cancel the project is unchanged.
    void AddOne(const std::function<void(HWND)>& act) {
        WithDialog([&] { ClickOn(Interfaces().GetSafeHwnd(), IDC_NETLIST_ADD); }, act);
    }
};

TEST_F(InterfaceDialogs, TheDeviceSwitchesThePagesAndKeepsBothSets) {
    StartOn();
    Configs().interfaces[0].ether()->ipv4().set_dhcp(false);
    // A recognisable address: finding it again after the detour over PPP0 shows that the Ethernet
    // values were kept and not made anew.
    Configs().interfaces[0].ether()->ipv4().set_ipaddr("10.1.2.3");
    EditFirst([&](HWND d) {
        CInterfaceEdit& edit = InterfaceDialog(d);
        EXPECT_TRUE(edit.AddressSheet().IsShown());
        EXPECT_FALSE(edit.PppSheet().IsShown());
        EXPECT_TRUE(Visible(d, IDC_NETIF_MAC));
        ChooseDevice(d, "PPP0");
        EXPECT_FALSE(edit.AddressSheet().IsShown());
        EXPECT_TRUE(edit.PppSheet().IsShown());
        EXPECT_FALSE(Visible(d, IDC_NETIF_MAC));
        EXPECT_FALSE(Visible(d, IDC_NETIF_MAC_LABEL));
        // The description's PPP defaults.
        HWND options = SheetPage(d, 1, 3);
        EXPECT_EQ(Text(options, IDC_PPP_RETRY_INTERVAL), "2000");
        EXPECT_TRUE(Checked(options, IDC_PPP_CHAP));
        ChooseDevice(d, "Ethernet0");
        EXPECT_TRUE(edit.AddressSheet().IsShown());
        EXPECT_EQ(Text(SheetPage(d, 0, 0), IDC_ADDR_IPADDR), "10.1.2.3");
        // Cancel drops the switching, so the second half starts from an interface it sets up
        // itself.
        ClickOn(d, IDCANCEL);
    });

    // A PPP interface switched to Ethernet takes the document's Ethernet
    // defaults: the host computer's network.
    CZoltNetIf ppp;
    // The name is set before RecreateDevice, so that the device is made for PPP0; the Ethernet
    // device of the default interface would otherwise remain behind a PPP name.
    Document()->MakeDefaultInterface(&ppp);
    ppp.set_devname("PPP0");
    ppp.RecreateDevice();
    Document()->ReplaceInterface(ppp, 0);
    EditFirst([&](HWND d) {
        EXPECT_TRUE(InterfaceDialog(d).PppSheet().IsShown());
        ChooseDevice(d, "Ethernet1");
        HWND ipv4 = SheetPage(d, 0, 0);
        // Mask and gateway are those of the adapter the fixture gives the host computer. This
        // interface held no Ethernet values before, so they can only be presets.
        EXPECT_EQ(Text(ipv4, IDC_ADDR_SUBNET), "255.255.255.0");
        EXPECT_EQ(Text(ipv4, IDC_ADDR_GATEWAY), "192.168.10.1");
        ClickOn(d, IDOK);
    });
    // Fatal on failure, as the next line goes through the pointer that is null for a PPP
    // interface.
    ASSERT_TRUE(Configs().interfaces[0].ether());
    EXPECT_EQ(Configs().interfaces[0].ether()->ipv4().gateway(), "192.168.10.1");
}

TEST_F(InterfaceDialogs, TheLinkLocalAddressFollowsTheTypedMac) {
    StartOn();
    Configs().interfaces[0].ether()->set_mac("12-34-56-78-9A-BC");
    EditFirst([&](HWND d) {
        HWND ipv6 = SheetPage(d, 0, 1);
        EXPECT_EQ(Text(ipv6, IDC_ADDR6_LINKLOCAL), "fe80:0:0:0:1034:56ff:fe78:9abc");
        // Six of the twelve digits: the MAC is incomplete, and the IPv6 page must show no address
        // instead of keeping the one of the former MAC.
        Enter(d, IDC_NETIF_MAC, "020000");
        EXPECT_EQ(Text(ipv6, IDC_ADDR6_LINKLOCAL), "");
        // Type adds to what Enter left in the field, so the last six digits complete the MAC, and
        // the address returns at once, without leaving the field.
        T::Type(Item(d, IDC_NETIF_MAC), "000001");
        EXPECT_EQ(Text(d, IDC_NETIF_MAC), "02-00-00-00-00-01");
        EXPECT_EQ(Text(ipv6, IDC_ADDR6_LINKLOCAL), "fe80:0:0:0:0:ff:fe00:1");
        // Return and Escape leave it open.
        T::PressKey(Item(d, IDC_NETIF_MAC), VK_RETURN);
        T::PressKey(Item(d, IDC_NETIF_MAC), VK_ESCAPE);
        EXPECT_TRUE(IsWindowVisible(d));
        ClickOn(d, IDOK);
    });
    EXPECT_EQ(Configs().interfaces[0].ether()->mac(), "02-00-00-00-00-01");
}

TEST_F(InterfaceDialogs, TheDescriptionFixesTheMacAndTheCpuTheVlan) {
    // The description is changed as text before StartOn gets it; the attribute alone decides
    // whether the MAC can be edited.
    const std::string description = Description([](std::string& text) {
        Replace(text, "<TextBox name=\"IDC_ED_IFMAC\" enable=\"true\"",
                "<TextBox name=\"IDC_ED_IFMAC\" enable=\"false\"");
    });
    // The CPU's answer is changed between dialogs without a new start, so each dialog has to ask
    // for it again when it opens. The three answers tried are 0, none and 1, and only 1 enables
    // the VLAN fields.
    host.cpu.ints["CFG_PERIPH_ETHER_VLAN"][-1] = 0;
    StartOn(description);
    AddOne([&](HWND d) {
        // A locked field still shows the MAC a new interface starts with.
        EXPECT_EQ(Text(d, IDC_NETIF_MAC), "12-34-56-78-9A-BC");
        EXPECT_FALSE(Enabled(d, IDC_NETIF_MAC));
        EXPECT_FALSE(Enabled(d, IDC_NETIF_VLAN));
        EXPECT_FALSE(Enabled(d, IDC_NETIF_VLAN_SPIN));
        ClickOn(d, IDCANCEL);
    });
    // No answer from the CPU: no VLAN either; one VLAN-capable device: enabled.
    host.cpu.ints.erase("CFG_PERIPH_ETHER_VLAN");
    AddOne([&](HWND d) {
        EXPECT_FALSE(Enabled(d, IDC_NETIF_VLAN));
        ClickOn(d, IDCANCEL);
    });
    host.cpu.ints["CFG_PERIPH_ETHER_VLAN"][-1] = 1;
    AddOne([&](HWND d) {
        EXPECT_TRUE(Enabled(d, IDC_NETIF_VLAN));
        ClickOn(d, IDCANCEL);
    });
}

TEST_F(InterfaceDialogs, LoopbackTakesAFixedAddressWithoutDuplicateCheck) {
    StartOn();
    // Both settings start as the opposite of what Loopback demands, so the changes seen below come
    // from choosing the device.
    Configs().interfaces[0].ether()->ipv4().set_dhcp(true);
    Configs().interfaces[0].ether()->ipv4().set_checkdup(true);
    EditFirst([&](HWND d) {
        HWND ipv4 = SheetPage(d, 0, 0);
        EXPECT_TRUE(Checked(ipv4, IDC_ADDR_DHCP));
        EXPECT_FALSE(Enabled(ipv4, IDC_ADDR_IPADDR));
        ChooseDevice(d, "Loopback");
        EXPECT_TRUE(Checked(ipv4, IDC_ADDR_FIXED));
        EXPECT_FALSE(Checked(ipv4, IDC_ADDR_DUPCHK));
        // EnabledOf gives back those of the listed controls that are enabled: only the address
        // stays open, while both radio buttons and the duplicate check are locked.
        EXPECT_EQ(EnabledOf(ipv4, {IDC_ADDR_DHCP, IDC_ADDR_FIXED, IDC_ADDR_DUPCHK, IDC_ADDR_IPADDR}),
                  std::vector<int>{IDC_ADDR_IPADDR});
        ClickOn(d, IDOK);
    });
    const CZoltNetIf& netIf = Configs().interfaces[0];
    EXPECT_EQ(netIf.devname(), "Loopback");
    // The forced choices are stored as well, not just shown.
    EXPECT_FALSE(netIf.ether()->ipv4().dhcp());
    EXPECT_FALSE(netIf.ether()->ipv4().checkdup());
}

TEST_F(InterfaceDialogs, AddressPagesStoreWhatTheyShow) {
    StartOn();
    Configs().interfaces[0].ether()->ipv4().set_checkdup(true);
    // The callback is set only to see it go: with the duplicate check off, an empty name is
    // stored.
    Configs().interfaces[0].ether()->ipv4().set_checkdup_callback("on_dup");
    EditFirst([&](HWND d) {
        HWND ipv4 = SheetPage(d, 0, 0);
        // The fixed choice opens the address field for typing. Going back to DHCP locks it again
        // with the text still in it, and OK stores that text.
        ClickOn(ipv4, IDC_ADDR_FIXED);
        Put(ipv4, IDC_ADDR_IPADDR, "172.16.0.9");
        ClickOn(ipv4, IDC_ADDR_DHCP);
        EXPECT_FALSE(Enabled(ipv4, IDC_ADDR_IPADDR));
        ClickOn(ipv4, IDC_ADDR_DUPCHK);
        HWND ipv6 = SheetPage(d, 0, 1);
        ClickOn(ipv6, IDC_ADDR6_STATIC);
        Enter(ipv6, IDC_ADDR6_IPADDR, "2001:db8::g.1");
        EXPECT_EQ(Text(ipv6, IDC_ADDR6_IPADDR), "2001:db8::1") << "g and . refused";
        Enter(ipv6, IDC_ADDR6_ROUTER, "::1");
        // An emptied prefix length is accepted and stored as 0.
        Enter(ipv6, IDC_ADDR6_PREFIX, "");
        ClickOn(d, IDOK);
    });
    const CZoltNetIf& netIf = Configs().interfaces[0];
    EXPECT_TRUE(netIf.ether()->ipv4().dhcp());
    EXPECT_EQ(netIf.ether()->ipv4().ipaddr(), "172.16.0.9") << "disabled fields are stored too";
    EXPECT_FALSE(netIf.ether()->ipv4().checkdup());
    EXPECT_EQ(netIf.ether()->ipv4().checkdup_callback(), "");
    EXPECT_TRUE(netIf.ether()->ipv6().ip6static());
    EXPECT_EQ(netIf.ether()->ipv6().ip6addr(), "2001:db8::1");
    EXPECT_EQ(netIf.ether()->ipv6().router(), "::1");
    EXPECT_EQ(netIf.ether()->ipv6().prefixlen(), 0);
}

// What generation would refuse is refused at OK, on whichever page it was
// typed: the message names the field, the text and what it must be; the
// dialog stays open on that page and the interface keeps what it held.
TEST_F(InterfaceDialogs, EntriesGenerationRefusesAreRefusedAtOk) {
    StartOn();
    // One refused entry per case. The message holds just the start of the expected text; where the
    // value is incomplete or very long, the loop looks for the rest of the sentence separately.
    struct Case {
        const char* what;
        int sheetPage; // -1: the dialog itself
        int id;
        const char* typed;
        const char* message;
    };
    // 210 characters, with a space, a hyphen and a semicolon, none of which a C identifier may
    // contain. The string has to outlive the cases, which keep a pointer into it.
    const std::string longId = "ID BAD-1;x" + std::string(200, 'x');
    const Case cases[] = {
        {"a half-typed MAC", -1, IDC_NETIF_MAC, "124", "「MACアドレス」の値 \"12-4"},
        {"an ID no C name", -1, IDC_NETIF_ID, longId.c_str(), "「IDの定義名」の値 \"ID BAD-1;x"},
        {"a prefix beyond 128", 1, IDC_ADDR6_PREFIX, "999",
         "「プリフィックスの長さ」の値 \"999\" は範囲 0～128 の外です。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A copy, not a reference, so that it still holds the old values if the refused OK changes
        // the interface.
        const CZoltNetIf before = Configs().interfaces[0];
        // Emptied for each case, so that the count of one below means exactly one message per
        // refused OK.
        boxes.requests.clear();
        EditFirst([&](HWND d) {
            HWND page = c.sheetPage < 0 ? d : SheetPage(d, 0, c.sheetPage);
            if (c.id == IDC_ADDR6_PREFIX)
                ClickOn(page, IDC_ADDR6_STATIC);
            Enter(page, c.id, c.typed);
            // Another tab in front: the refusal brings the page back.
            if (c.sheetPage >= 0)
                SheetPage(d, 0, 0);
            ClickOn(d, IDOK);
            EXPECT_TRUE(IsWindowVisible(d));
            // The focus is on the refused field itself, not merely on its page.
            EXPECT_EQ(GetFocus(), Item(page, c.id));
            // The refused OK left the dialog open; without Cancel the modal loop would not end.
            ClickOn(d, IDCANCEL);
        });
        const std::vector<std::string> texts = MessageTexts();
        ASSERT_EQ(texts.size(), 1u);
        // Searching backwards from position 0 can match only at the start of the text, so this is
        // a test for a prefix.
        EXPECT_EQ(texts[0].rfind(c.message, 0), 0u) << texts[0];
        if (c.id == IDC_NETIF_MAC) {
            EXPECT_NE(texts[0].find("\" はすべての桁が入力されていません。"), std::string::npos) << texts[0];
        }
        if (c.id == IDC_NETIF_ID) {
            EXPECT_NE(texts[0].find("\" はC の識別子ではありません。"), std::string::npos) << texts[0];
        }
        // The comparison covers the fields of all cases, so a refused entry may not let another
        // field through either.
        EXPECT_EQ(Configs().interfaces[0].id(), before.id());
        EXPECT_EQ(Configs().interfaces[0].ether()->mac(), before.ether()->mac());
        EXPECT_EQ(Configs().interfaces[0].ether()->ipv6().prefixlen(), before.ether()->ipv6().prefixlen());
    }
}

// The refusal of a 210-character ID in a real message box, in either
// language: the box keeps within its width (and the screen), the ID shows
// its start and its end around "…" and no line passes the text's right
// edge; the box's details keep the whole message.
TEST_F(InterfaceDialogs, ARefusedLongIdFitsItsMessageBox) {
    const std::string longId = "ID BAD-1;x" + std::string(196, 'x') + "_END";
    // Kept to be put back at the end, because the loop changes the language for the whole process.
    const LANGID ui = Platform::UiLanguage();
    for (LANGID language : {LANGID(1041), LANGID(1033)}) {
        SCOPED_TRACE(language);
        StartOn(kInstalledDescription, language);
        Platform::SetUiLanguage(language);
        boxes.requests.clear();
        EditFirst([&](HWND d) {
            Enter(d, IDC_NETIF_ID, longId);
            ClickOn(d, IDOK);
            ClickOn(d, IDCANCEL);
        });
        ASSERT_EQ(boxes.requests.size(), 1u);
        // So far the message was only recorded by the test's message boxes. The copy is replayed
        // below as a real box, which can then be measured.
        const Platform::MessageBoxRequest refusal = boxes.requests[0];
        const std::string message = Utf8(refusal.text);
        ASSERT_NE(message.find(longId), std::string::npos) << message;

        const std::string path = std::string(KUVO_TEST_WORK_DIR) + "/Screenshots/LongIdRefusal" +
                                 (language == 1033 ? ".en" : ".ja") + ".png";
        // The folder has to exist before the picture is written.
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        const T::MessageBoxLook box =
            T::RenderMessageBoxToPng([&] { Platform::WindowMessageBox(refusal); }, path);
        ASSERT_TRUE(box.shown);
        ASSERT_TRUE(box.picture.written);
        EXPECT_TRUE(box.picture.missingGlyphs.empty()) << ::testing::PrintToString(box.picture.missingGlyphs);
        // At most half the screen and never above 500: a screen 1920 wide allows 500, one 800 wide
        // allows 400.
        EXPECT_LE(box.width, std::min(box.screenWidth / 2, 500)) << "the box grew with the ID";
        EXPECT_TRUE(box.onScreen) << "the box passes the screen's edge";
        EXPECT_LT(box.textRight, box.width);
        EXPECT_LE(box.widestRun, box.textWidth) << "a line is cut at the right edge";
        // The ID's start and its end around the mark; nothing unseen added.
        EXPECT_NE(box.text.find("\"ID BAD-1;x"), std::string::npos) << box.text;
        EXPECT_NE(box.text.find("x_END\""), std::string::npos) << box.text;
        EXPECT_NE(box.text.find("\u2026"), std::string::npos) << box.text;
        EXPECT_EQ(box.text.find("\u200B"), std::string::npos) << box.text;
        // The shown text must lack the whole ID, while the details checked next must have it;
        // together they prove that it was shortened for display only.
        EXPECT_EQ(box.text.find(longId), std::string::npos) << box.text;
        EXPECT_EQ(box.details, message) << "the whole message under the details";
        // The plug-in is ended by hand, since the next pass starts it again in the other language;
        // the fixture's started flag is lowered to match.
        ZoltpEntry::Finish();
        started = false;
        english.Release();
    }
    Platform::SetUiLanguage(ui);
}

// Keys typed into the IPv4 page's address fields over the addresses they
// hold: three digits move on, and the "." typed next stays in that part.
TEST_F(InterfaceDialogs, TypedIPv4AddressesAreStoredAsTyped) {
    StartOn();
    auto& ipv4 = Configs().interfaces[0].ether()->ipv4();
    ipv4.set_dhcp(false);
    ipv4.set_ipaddr("192.168.1.100");
    ipv4.set_subnet("255.255.255.0");
    ipv4.set_gateway("0.0.0.0");
    EditFirst([&](HWND d) {
        HWND page = SheetPage(d, 0, 0);
        // In "172.16" the third digit already moves to the second part. If the "." then moved on
        // again, 16 would land in the third part. After the two digits of 16 it is the "." that
        // moves on.
        TypeAddress(page, IDC_ADDR_IPADDR, "172.16.100.200");
        TypeAddress(page, IDC_ADDR_SUBNET, "255.255.0.0");
        TypeAddress(page, IDC_ADDR_GATEWAY, "192.168.1.5");
        EXPECT_EQ(Text(page, IDC_ADDR_IPADDR), "172.16.100.200");
        ClickOn(d, IDOK);
    });
    // Fetched again after OK, so that the check does not depend on whether the dialog wrote in
    // place or replaced the interface.
    const auto& stored = Configs().interfaces[0].ether()->ipv4();
    EXPECT_EQ(stored.ipaddr(), "172.16.100.200");
    EXPECT_EQ(stored.subnet(), "255.255.0.0");
    EXPECT_EQ(stored.gateway(), "192.168.1.5");
}

// The CPU's Ethernet devices, the description's and the PPP ones are one
// list: each device once.
TEST_F(InterfaceDialogs, TheDeviceListNamesEachDeviceOnce) {
    StartOn();
    AddOne([&](HWND d) {
        std::vector<std::string> devices = ComboItems(d, IDC_NETIF_DEVICE);
        // The comparison also fixes the order, not only that no name comes twice.
        EXPECT_EQ(devices, (std::vector<std::string>{"Ethernet0", "Ethernet1", "Loopback", "PPP0", "PPP1"}));
        ClickOn(d, IDCANCEL);
    });
}

TEST_F(InterfaceDialogs, PppPagesStoreTheirValues) {
    StartOn();
    AddOne([&](HWND d) {
        ChooseDevice(d, "PPP0");
        HWND connect = SheetPage(d, 1, 0);
        // The blanks are deliberate: the user name keeps its trailing one, while the dial text
        // loses those on both sides.
        Enter(connect, IDC_PPP_USER, "user ");
        Enter(connect, IDC_PPP_PASSWORD, "secret");
        EXPECT_TRUE(CWnd::FromHandle(Item(connect, IDC_PPP_PASSWORD))->GetStyle() & ES_PASSWORD);
        Enter(connect, IDC_PPP_DIAL, "  ATD123  ");
        // The fixture reports three UARTs, with 1 as the use of all but index 1, which has 0.
        // ID_UART1 is therefore missing from the list.
        HWND modem = SheetPage(d, 1, 1);
        // The description's COM items (an empty one), then the UARTs in use.
        EXPECT_EQ(ComboItems(modem, IDC_PPP_COM), (std::vector<std::string>{"", "ID_UART0", "ID_UART2"}));
        ChooseText(modem, IDC_PPP_COM, "ID_UART2");
        EXPECT_EQ(Text(modem, IDC_PPP_BAUD), "57600");
        ChooseText(modem, IDC_PPP_BAUD, "115200");
        HWND networking = SheetPage(d, 1, 2);
        EXPECT_FALSE(Enabled(networking, IDC_PPP_IP_LOCAL));
        ClickOn(networking, IDC_PPP_IP_FIXED);
        EXPECT_TRUE(Enabled(networking, IDC_PPP_IP_LOCAL));
        Put(networking, IDC_PPP_IP_LOCAL, "10.0.0.2");
        HWND options = SheetPage(d, 1, 3);
        EXPECT_EQ(Text(options, IDC_PPP_VJ_SLOTS), "3");
        EXPECT_EQ(Text(options, IDC_PPP_RETRY_CNT), "5");
        ClickOn(options, IDC_PPP_AUTH_NONE);
        ClickOn(options, IDC_PPP_VJ_NO);
        // Without compression the slot count is locked, but its 3 is still stored, as the check
        // after OK shows.
        EXPECT_FALSE(Enabled(options, IDC_PPP_VJ_SLOTS));
        ClickOn(d, IDOK);
    });
    ASSERT_EQ(Configs().interfaces.size(), 2u);
    const CZoltNetIf& netIf = Configs().interfaces[1];
    ASSERT_TRUE(netIf.ppp());
    const CZoltNetDevicePPP& ppp = *netIf.ppp();
    EXPECT_EQ(ppp.connection().username, "user ");
    EXPECT_EQ(ppp.connection().password, "secret");
    EXPECT_EQ(ppp.connection().dial, "ATD123");
    EXPECT_EQ(ppp.modem_devid(), "ID_UART2");
    EXPECT_EQ(ppp.modem_baud(), 115200);
    // The stored numbers follow the choices made: 1 is the fixed address despite the field's name,
    // and the untouched DNS choice stays 0. Likewise 2 below is no authentication and 1 is no
    // compression.
    EXPECT_EQ(ppp.networking().autoIp, 1);
    EXPECT_EQ(ppp.networking().autoDns, 0);
    EXPECT_EQ(ppp.networking().ipLocal, "10.0.0.2");
    EXPECT_EQ(ppp.auth_proto(), 2);
    EXPECT_EQ(ppp.vj_compress(), 1);
    EXPECT_EQ(ppp.vj_slots(), 3);
    EXPECT_EQ(InterfaceRowTexts(netIf)[4], "10.0.0.2");

    // Reopened: the choices shown again.
    T::ClickListItem(Interfaces().List().GetSafeHwnd(), 1);
    // EditFirst opens row 0 only, so the added interface in row 1 is opened directly.
    WithDialog([&] { T::DoubleClickListItem(Interfaces().List().GetSafeHwnd(), 1); },
               [&](HWND d) {
                   HWND options = SheetPage(d, 1, 3);
                   EXPECT_TRUE(Checked(options, IDC_PPP_AUTH_NONE));
                   EXPECT_FALSE(Checked(options, IDC_PPP_CHAP));
                   EXPECT_TRUE(Checked(options, IDC_PPP_VJ_NO));
                   EXPECT_EQ(Text(SheetPage(d, 1, 1), IDC_PPP_COM), "ID_UART2");
                   ClickOn(d, IDCANCEL);
               });
}

} // namespace
