// The IP address query view: which interfaces it lists, its states, and the
// query of the checked ones on loopback only (a fake target on 127.0.0.2
// and a table of local networks of the test's own).

#include "LirraUiFixture.h"

#include "Plugins/Middle/LirraStd/UI/AddressQuery/AddressQueryIds.h"
#include "Plugins/Middle/LirraStd/UI/AddressQuery/ArpView.h"

#include "Platform/testsupport/LoopbackTarget.h"

using namespace lirraui;

namespace {

using Platform::Test::CFakeTarget;
using Platform::Test::CLoopbackSockets;
using Platform::Test::TargetReply;

// Sets up an exact list of interfaces, shows the query view and turns its rows and the output pane
// into plain strings, so that a test can compare whole lists at once. StartQuery comes first, as
// the other helpers read what it has started.
class AddressQueryWindows : public LirraWindows {
protected:
    // The stack on with interfaces: (ID, device, DHCP).
    void StartQuery(const std::vector<std::tuple<std::string, std::string, bool>>& interfaces) {
        Start();
        ClickOn(Select().GetSafeHwnd(), IDC_LIRRA_USE);
        // A copy, not a reference: the list it comes from is cleared on the next line, and each
        // interface below starts from this one.
        const Lirra::Standard::CZoltNetIf model = Configs().interfaces.at(0);
        Configs().interfaces.clear();
        for (const auto& [id, device, dhcp] : interfaces) {
            Lirra::Standard::CZoltNetIf netIf = model;
            netIf.set_id(id);
            netIf.set_devname(device);
            // Done after the device name is set and before ether() is asked for. Where ether()
            // gives null, the MAC and the DHCP flag are skipped, so the flag in the tuple has no
            // effect for such a device.
            netIf.RecreateDevice();
            if (auto* ether = netIf.ether()) {
                ether->set_mac("12-34-56-78-9A-BC");
                ether->ipv4().set_dhcp(dhcp);
            }
            Configs().interfaces.push_back(netIf);
        }
        // Drops the output of the start-up, so that Lines() holds just what the test itself
        // causes.
        host.Clear();
    }
    // Shows the page again on each call, which also lets the view take up changes made directly in
    // Configs().
    CArpView& Query() { return ShowPage<CArpView>("IPアドレス取得"); }
    std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        CListCtrl& list = Query().List();
        // Joins the ID, device and MAC columns with blanks; the address in column 3 is left out
        // and is checked separately.
        for (int row = 0; row < list.GetItemCount(); ++row)
            rows.push_back(list.GetItemText(row, 0) + " " + list.GetItemText(row, 1) + " " +
                           list.GetItemText(row, 2));
        return rows;
    }
    // Puts the number of the line type before its text, so a failure such as "3 Timed out."
    // differs from an ordinary "1 ..." line even where the words agree.
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (const auto& [type, text] : host.lines)
            lines.push_back(std::to_string(type) + " " + Utf8(text));
        return lines;
    }
};

TEST_F(AddressQueryWindows, OnlyEthernetInterfacesThatUseDhcpAreListed) {
    // Of the five, the static one falls out by its flag, and PPP0 and Loopback fall out although
    // their flag is true. Two rows remain, in the order of the configuration.
    StartQuery({{"ID_NETIF_DEV", "Ethernet0", true},
                {"ID_NETIF_STATIC", "Ethernet0", false},
                {"ID_NETIF_SECOND", "Ethernet1", true},
                {"ID_NETIF_PPP", "PPP0", true},
                {"ID_NETIF_LO", "Loopback", true}});
    EXPECT_EQ(Rows(), (std::vector<std::string>{"ID_NETIF_DEV Ethernet0 12-34-56-78-9A-BC",
                                                "ID_NETIF_SECOND Ethernet1 12-34-56-78-9A-BC"}));
    HWND view = Query().GetSafeHwnd();
    EXPECT_TRUE(Enabled(view, IDC_ARP_LIST));
    EXPECT_TRUE(Enabled(view, IDC_ARP_QUERY));
    std::vector<std::string> headings;
    for (int column = 0; column < 4; ++column)
        headings.push_back(Utf8(Query().List().GetColumnText(column)));
    EXPECT_EQ(headings, (std::vector<std::string>{"ID", "デバイスタイプ", "MACアドレス", "IPv4アドレス"}));
}

TEST_F(AddressQueryWindows, TheStackOffOrNoRowDisablesTheButton) {
    StartQuery({{"ID_NETIF_STATIC", "Ethernet0", false}});
    HWND view = Query().GetSafeHwnd();
    EXPECT_TRUE(Enabled(view, IDC_ARP_LIST));
    EXPECT_FALSE(Enabled(view, IDC_ARP_QUERY)) << "no DHCP interface";
    // Changed in the model behind the view's back, so Query() has to show the page again before
    // the states are read.
    Configs().use = false;
    view = Query().GetSafeHwnd();
    EXPECT_FALSE(Enabled(view, IDC_ARP_LIST));
    EXPECT_FALSE(Enabled(view, IDC_ARP_QUERY));
}

// Each checked interface is asked for in turn; its answer or failure goes to
// the output pane and the row's address column.
TEST_F(AddressQueryWindows, CheckedInterfacesAreAskedForOnEveryNetwork) {
    StartQuery({{"ID_NETIF_DEV", "Ethernet0", true}, {"ID_NETIF_SECOND", "Ethernet1", true}});
    CArpView& view = Query();
    CFakeTarget target;
    // Takes the place of the real network for as long as it lives; it is built on the target and
    // so is declared after it.
    CLoopbackSockets sockets(target);

    ClickOn(view.GetSafeHwnd(), IDC_ARP_QUERY);
    EXPECT_TRUE(boxes.requests.empty()) << "nothing checked: nothing happens";
    EXPECT_TRUE(host.lines.empty());

    view.List().SetCheck(0, TRUE);
    target.replies = {TargetReply(12)};
    ClickOn(view.GetSafeHwnd(), IDC_ARP_QUERY);
    ASSERT_EQ(boxes.requests.size(), 1u);
    EXPECT_EQ(boxes.requests[0].type, UINT(MB_ICONINFORMATION | MB_OK));
    EXPECT_NE(Utf8(boxes.requests[0].text).find("ターゲットと通信します。"), std::string::npos);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"1 ID_NETIF_DEV のIPアドレスを取得...",
                                                 "1 IPアドレスは 192.168.1.10"}));
    EXPECT_EQ(view.List().GetItemText(0, 3), "192.168.1.10");
    ASSERT_EQ(target.requests.size(), 1u);
    // Twelve bytes: two leading ones, the six of the interface's MAC 12-34-56-78-9A-BC, and four
    // zeros.
    EXPECT_EQ(target.requests[0],
              (std::vector<uint8_t>{0x43, 0x21, 0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0, 0, 0, 0}));

    // A second network whose interface row is known, and no answer at all.
    host.Clear();
    // From here no network answers, so each one asked adds a time-out line.
    sockets.silent = true;
    Platform::LocalIPv4Entry known = Platform::Test::Network(Platform::Test::kTarget, 0xFFFFFFFF);
    // With the interface known, its name, MAC, MTU and speed are written before the network is
    // asked. The network already in the table has no such line.
    known.hasInterface = true;
    known.interfaceName = "lo";
    known.mac = {0, 0x11, 0x22, 0x33, 0x44, 0x55};
    known.mtu = 65536;
    known.speed = 1000000000;
    sockets.table.push_back(known);
    view.List().SetCheck(1, TRUE);
    ClickOn(view.GetSafeHwnd(), IDC_ARP_QUERY);
    // The lines of one interface: the first network times out, the second is described and times
    // out, then the failure is reported once. With its heading that makes five lines, and ten for
    // the two checked rows.
    const std::vector<std::string> oneInterface = {
        "3 Timed out.", "1 TargetIF:lo MAC:00-11-22-33-44-55 MTU:65536 IF/SPEED:1000000000 bps",
        "3 Timed out.", "3 IPアドレスの取得に失敗しました。"};
    std::vector<std::string> expected = {"1 ID_NETIF_DEV のIPアドレスを取得..."};
    expected.insert(expected.end(), oneInterface.begin(), oneInterface.end());
    expected.push_back("1 ID_NETIF_SECOND のIPアドレスを取得...");
    expected.insert(expected.end(), oneInterface.begin(), oneInterface.end());
    EXPECT_EQ(Lines(), expected);
    EXPECT_EQ(view.List().GetItemText(0, 3), "") << "emptied by the failure";
}

TEST_F(AddressQueryWindows, OnlyTheLocalHostAsksNobody) {
    StartQuery({{"ID_NETIF_DEV", "Ethernet0", true}});
    CArpView& view = Query();
    CFakeTarget target;
    CLoopbackSockets sockets(target);
    sockets.table = {Platform::Test::Network(0x7F000001, 0xFF000000)};
    view.List().SetCheck(0, TRUE);
    ClickOn(view.GetSafeHwnd(), IDC_ARP_QUERY);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"1 ID_NETIF_DEV のIPアドレスを取得...",
                                                 "3 IPアドレスの取得に失敗しました。"}));
    EXPECT_TRUE(sockets.destinations.empty());
}

TEST_F(AddressQueryWindows, TableAndTargetLinesFillTheirPlaceholders) {
    // 12 is C in hexadecimal, filled with zeros to the eight digits the placeholder asks for.
    EXPECT_EQ(ArpFillText("(エラーコード：0x%08X)", {uint64_t(12)}), "(エラーコード：0x0000000C)");
    // Values are used up from left to right: 10 gives 0A and 255 gives FF. The %s inside "a%sb" is
    // not filled again, a text value may stand for %d, and %% becomes one percent sign without
    // using a value.
    EXPECT_EQ(ArpFillText("MAC:%02X-%02X %s %d%%", {uint64_t(10), uint64_t(255), "a%sb", "7"}),
              "MAC:0A-FF a%sb 7%");
    EXPECT_EQ(ArpFillText("%s and %s", {"one"}), "one and %s") << "a placeholder without a value stays";
}

} // namespace
