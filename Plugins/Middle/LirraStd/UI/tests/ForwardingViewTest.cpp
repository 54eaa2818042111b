// The forwarding view and its dialogs: the filter dialog's checks and what
// it stores, the route dialog's, the global route kept with translation,
// the live range rules and the filter table size.

#include "LirraUiFixture.h"

#include "Plugins/Middle/LirraStd/UI/Forwarding/ForwardingDialogs.h"
#include "Plugins/Middle/LirraStd/UI/Forwarding/ForwardingIds.h"
#include "Plugins/Middle/LirraStd/UI/Forwarding/ForwardingView.h"

#include "PluginFramework/TalIPv4Address.h"
#include "PluginFramework/testsupport/DialogCases.h"

using namespace lirraui;

namespace {

// Drives the forwarding view and its filter and route dialogs and checks what they show, refuse
// and store. StartForwarding switches the stack on and lays out the interfaces, so the interface
// lists have known entries. The case tables run a dialog directly by DoModal on a filter or route
// of their own; the other tests work the view's controls and read the result from the document's
// forwarding settings. View() brings the page up again, so a test that writes the settings
// directly calls it afterwards to have them loaded.
class ForwardingWindows : public LirraWindows {
protected:
    // The stack on with interfaces of these IDs (the stack's own first).
    void StartForwarding(const std::vector<std::string>& ids = {"ID_NETIF_DEV", "ID_NETIF_LAN"},
                         LANGID language = 1041) {
        Start(kInstalledDescription, language);
        ClickOn(Select().GetSafeHwnd(), IDC_LIRRA_USE);
        // Cut to one interface, which takes ids[0], so ids must hold at least one ID.
        Configs().interfaces.resize(1);
        Configs().interfaces[0].set_id(ids[0]);
        for (size_t i = 1; i < ids.size(); ++i) {
            // The further interfaces are copies of the first and differ from it in their ID alone.
            // Their order is that of ids, which the tests rely on when they choose an interface by
            // its position.
            Lirra::Standard::CZoltNetIf netIf = Configs().interfaces[0];
            netIf.set_id(ids[i]);
            Configs().interfaces.push_back(netIf);
        }
        // Drops what the host recorded while starting, so that a test sees its own messages.
        host.Clear();
    }
    CForwardingView& View() { return ShowPage<CForwardingView>("転送機能"); }
    CLirraForwarding& Forwarding() { return Configs().forwarding; }
    // The route list as shown, a text per row with the first four columns joined by blanks:
    // destination, mask, gateway, interface. It calls View(), so the page is brought up again
    // before it is read.
    std::vector<std::string> RouteRows() {
        std::vector<std::string> rows;
        CListCtrl& list = View().Routes();
        for (int row = 0; row < list.GetItemCount(); ++row)
            rows.push_back(list.GetItemText(row, 0) + " " + list.GetItemText(row, 1) + " " +
                           list.GetItemText(row, 2) + " " + list.GetItemText(row, 3));
        return rows;
    }
    // Sets the address control by its text in one go. The cases about typing over an old address
    // use TypeAddress instead.
    static void Address(HWND dialog, int id, const char* text) {
        SetIPAddressCtrlText(text, Item(dialog, id));
    }
};

ForwardingFilter Tcp80() {
    ForwardingFilter filter;
    filter.proto = "6";
    filter.dstport = "80";
    filter.fwip = "192.168.0.10";
    filter.fwport = "8080";
    return filter;
}

TEST_F(ForwardingWindows, TheFilterDialogChecksAndStoresItsFilter) {
    StartForwarding();
    CForwardingView& view = View();
    // The filters the dialog compares with are these, not the document's. The single TCP 80 entry
    // is what a new filter can collide with, and it stands at index 0, the index passed for an
    // edited filter.
    CLirraForwarding settings;
    settings.filters = {Tcp80()};
    // Positions in the protocol list, not protocol numbers: TCP is item 2 here but is stored as
    // "6".
    enum { kNotSet, kIcmp, kTcp, kUdp };
    using Case = DialogCase<ForwardingFilter>;
    const std::vector<Case> cases = {
        Case("a new filter: not set, every port and the type off")
            .New()
            .Shows({{IDC_FLT_PROTOCOL, "未設定"}, {IDC_FLT_RECEIVE_PORT, "0"}, {IDC_FLT_FORWARD_PORT, "0"}})
            .Act([](HWND d) {
                // EnabledOf gives back those of the listed controls that are enabled, so an empty
                // result means that all three are off.
                EXPECT_EQ(EnabledOf(d, {IDC_FLT_RECEIVE_PORT, IDC_FLT_ICMP_TYPE, IDC_FLT_FORWARD_PORT}),
                          std::vector<int>{});
                Address(d, IDC_FLT_FORWARD_ADDRESS, "10.0.0.1");
            })
            .Expect([](const ForwardingFilter& f) {
                EXPECT_TRUE(f.unset);
                // No protocol is stored as "0" with the unset flag, and both ports as empty texts,
                // although the dialog shows "0" in them. A TCP filter differs: its empty ports are
                // stored as "0".
                EXPECT_EQ(f.proto, "0");
                EXPECT_EQ(f.dstport, "");
                EXPECT_EQ(f.fwport, "");
            }),
        Case("a TCP filter with empty ports saves 0 and 0")
            .New()
            .Act([](HWND d) {
                T::ChooseComboItem(Item(d, IDC_FLT_PROTOCOL), kTcp);
                EXPECT_EQ(EnabledOf(d, {IDC_FLT_RECEIVE_PORT, IDC_FLT_ICMP_TYPE, IDC_FLT_FORWARD_PORT}),
                          (std::vector<int>{IDC_FLT_RECEIVE_PORT, IDC_FLT_FORWARD_PORT}));
                // The fields are emptied on purpose, since a new filter starts with "0" in both.
                Enter(d, IDC_FLT_RECEIVE_PORT, "");
                Enter(d, IDC_FLT_FORWARD_PORT, "");
                Address(d, IDC_FLT_FORWARD_ADDRESS, "192.168.0.5");
            })
            .Expect([](const ForwardingFilter& f) {
                EXPECT_EQ(f.proto, "6");
                EXPECT_FALSE(f.unset || f.icmp);
                EXPECT_EQ(f.dstport, "0");
                EXPECT_EQ(f.fwport, "0");
                EXPECT_EQ(f.fwip, "192.168.0.5");
            }),
        Case("a receive port that is no number")
            .New()
            .Act([](HWND d) {
                T::ChooseComboItem(Item(d, IDC_FLT_PROTOCOL), kTcp);
                // The second character is the letter o, so the text is no number and the message
                // quotes it as typed. Port errors come as warnings with their own box type; the
                // refusals checked by Refused use the type given to RunDialogCase at the end.
                Enter(d, IDC_FLT_RECEIVE_PORT, "8o");
                Address(d, IDC_FLT_FORWARD_ADDRESS, "192.168.0.5");
            })
            .RefusedAs(MB_OK | MB_ICONWARNING,
                       {"「受信ポート(未設定=0)」の値 \"8o\" は0～65535 の整数ではありません。"}),
        Case("a forward port beyond 65535")
            .New()
            .Act([](HWND d) {
                T::ChooseComboItem(Item(d, IDC_FLT_PROTOCOL), kUdp);
                // 99999 is a number but above 65535, so the message speaks of the range and not of
                // the form.
                Enter(d, IDC_FLT_FORWARD_PORT, "99999");
                Address(d, IDC_FLT_FORWARD_ADDRESS, "192.168.0.5");
            })
            .RefusedAs(MB_OK | MB_ICONWARNING,
                       {"「転送先ポート(未設定=0)」の値 \"99999\" は範囲 0～65535 の外です。"}),
        Case("an ICMP filter keeps its ports empty")
            .New()
            .Act([](HWND d) {
                T::ChooseComboItem(Item(d, IDC_FLT_PROTOCOL), kIcmp);
                EXPECT_EQ(EnabledOf(d, {IDC_FLT_RECEIVE_PORT, IDC_FLT_ICMP_TYPE, IDC_FLT_FORWARD_PORT}),
                          std::vector<int>{IDC_FLT_ICMP_TYPE});
                // Item 3 of the type list is stored as type "8": the list position is not the ICMP
                // type.
                T::ChooseComboItem(Item(d, IDC_FLT_ICMP_TYPE), 3);
                Address(d, IDC_FLT_FORWARD_ADDRESS, "10.0.0.2");
            })
            .Expect([](const ForwardingFilter& f) {
                EXPECT_TRUE(f.icmp);
                EXPECT_EQ(f.type, "8");
                EXPECT_EQ(f.dstport, "");
                EXPECT_EQ(f.fwport, "");
            }),
        Case("the forward address 0.0.0.0 is refused")
            .New()
            .Act([](HWND d) {
                // Protocol and receive port are valid and the address is left as the new dialog
                // has it, so the address alone causes the refusal.
                T::ChooseComboItem(Item(d, IDC_FLT_PROTOCOL), kUdp);
                Enter(d, IDC_FLT_RECEIVE_PORT, "53");
            })
            .Refused({"無効なIPアドレスの指定です。"}),
        Case("a second filter of the same protocol and receive port is refused")
            .New()
            .Act([](HWND d) {
                T::ChooseComboItem(Item(d, IDC_FLT_PROTOCOL), kTcp);
                Enter(d, IDC_FLT_RECEIVE_PORT, "80");
                Address(d, IDC_FLT_FORWARD_ADDRESS, "10.0.0.3");
            })
            .Refused({"プロトコル、受信ポートまたはICMPタイプが重複しているレコードが既に存在しています。"}),
        Case("a forward address typed over another is stored as typed")
            .Given([](ForwardingFilter& f) { f = Tcp80(); })
            .Act([](HWND d) { TypeAddress(d, IDC_FLT_FORWARD_ADDRESS, "192.168.1.5"); })
            .Then({{IDC_FLT_FORWARD_ADDRESS, "192.168.1.5"}})
            .Expect([](const ForwardingFilter& f) { EXPECT_EQ(f.fwip, "192.168.1.5"); }),
        Case("the filter edited unchanged is no duplicate of itself")
            .Given([](ForwardingFilter& f) { f = Tcp80(); })
            .Shows({{IDC_FLT_PROTOCOL, "TCP"},
                    {IDC_FLT_RECEIVE_PORT, "80"},
                    {IDC_FLT_FORWARD_PORT, "8080"},
                    {IDC_FLT_FORWARD_ADDRESS, "192.168.0.10"}})
            .Expect([](const ForwardingFilter& f) { EXPECT_EQ(f, Tcp80()); }),
    };
    for (const Case& c : cases)
        RunDialogCase<ForwardingFilter>(
            c,
            [&](ForwardingFilter& filter, bool isNew) {
                // A fresh dialog per run, so nothing is carried over from the case before. A new
                // filter keeps the dialog's own defaults, which the first case checks.
                CForwardingFltEdit dialog(*Document(), &view);
                if (!isNew)
                    dialog.filter = filter;
                // The index tells the dialog which entry of settings is being edited. With 0 the
                // TCP 80 filter can be confirmed unchanged without counting as its own duplicate;
                // with -1 it is compared with all of them.
                dialog.index = isNew ? -1 : 0;
                dialog.forwarding = &settings;
                if (dialog.DoModal() != IDOK)
                    return false;
                // Copied back on OK alone, so a refused or cancelled dialog leaves the caller's
                // filter as it was.
                filter = dialog.filter;
                return true;
            },
            [](const ForwardingFilter& f) {
                // The text leaves out unset, icmp and type; the cases look at those in Expect.
                return f.proto + "|" + f.dstport + "|" + f.fwip + "|" + f.fwport;
            },
            MB_ICONERROR | MB_TOPMOST);
}

// The protocol is told by its item's data, not its text: in the English UI
// "Not set" turns the ports off and is stored as no protocol, as its
// Japanese text does.
TEST_F(ForwardingWindows, TheFilterProtocolIsReadByItsDataInTheEnglishUi) {
    StartForwarding({"ID_NETIF_DEV"}, 1033);
    CForwardingView& view = ShowPage<CForwardingView>("Forwarding");
    // Each row gives the list position, its English text, the controls it enables and the flags
    // stored on OK.
    const struct {
        int item;
        const char* shown;
        std::vector<int> enabled;
        bool unset, icmp;
    } cases[] = {
        {0, "Not set", {}, true, false},
        {1, "ICMP", {IDC_FLT_ICMP_TYPE}, false, true},
        {2, "TCP", {IDC_FLT_RECEIVE_PORT, IDC_FLT_FORWARD_PORT}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        CForwardingFltEdit dialog(*Document(), &view);
        Platform::CModalDialogDriver driver;
        // The handler has to be in place before DoModal, which returns only when the handler has
        // closed the dialog.
        driver.handlers.push_back([&](HWND d) {
            T::ChooseComboItem(Item(d, IDC_FLT_PROTOCOL), c.item);
            EXPECT_EQ(CWnd::FromHandle(Item(d, IDC_FLT_PROTOCOL))->GetWindowText(), c.shown);
            EXPECT_EQ(EnabledOf(d, {IDC_FLT_RECEIVE_PORT, IDC_FLT_ICMP_TYPE, IDC_FLT_FORWARD_PORT}), c.enabled);
            // Needed in every row, "Not set" included, because OK is refused while the forward
            // address is 0.0.0.0.
            SetIPAddressCtrlText("10.0.0.1", Item(d, IDC_FLT_FORWARD_ADDRESS));
            T::Click(Item(d, IDOK));
        });
        ASSERT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(dialog.filter.unset, c.unset);
        EXPECT_EQ(dialog.filter.icmp, c.icmp);
    }
}

TEST_F(ForwardingWindows, TheRouteDialogNeedsAnInterface) {
    StartForwarding();
    CForwardingView& view = View();
    using Case = DialogCase<ForwardingRoute>;
    // The interface list follows StartForwarding's default IDs, so item 1 is ID_NETIF_LAN. A new
    // route has no interface chosen, and confirming it like that is refused.
    const std::vector<Case> cases = {
        Case("a route with an empty interface is refused")
            .New()
            .Shows({{IDC_RTE_DESTINATION, "0.0.0.0"}, {IDC_RTE_INTERFACE, ""}})
            .Refused({"未入力項目が存在します。"}),
        Case("a route to a network by an interface")
            .New()
            .Act([](HWND d) {
                Address(d, IDC_RTE_DESTINATION, "192.168.10.0");
                Address(d, IDC_RTE_MASK, "255.255.255.0");
                Address(d, IDC_RTE_GATEWAY, "192.168.0.254");
                T::ChooseComboItem(Item(d, IDC_RTE_INTERFACE), 1);
            })
            .Expect([](const ForwardingRoute& r) {
                EXPECT_EQ(r.ipaddr, "192.168.10.0");
                EXPECT_EQ(r.subnet, "255.255.255.0");
                EXPECT_EQ(r.gateway, "192.168.0.254");
                EXPECT_EQ(r.device, "ID_NETIF_LAN");
            }),
        Case("addresses typed over others are stored as typed")
            .Given([](ForwardingRoute& r) {
                r.ipaddr = "192.168.1.100";
                r.subnet = "255.255.255.0";
                r.gateway = "192.168.1.1";
                r.device = "ID_NETIF_LAN";
            })
            .Act([](HWND d) {
                TypeAddress(d, IDC_RTE_DESTINATION, "172.16.100.200");
                TypeAddress(d, IDC_RTE_MASK, "255.255.0.0");
                TypeAddress(d, IDC_RTE_GATEWAY, "192.168.1.5");
            })
            .Then({{IDC_RTE_DESTINATION, "172.16.100.200"},
                   {IDC_RTE_MASK, "255.255.0.0"},
                   {IDC_RTE_GATEWAY, "192.168.1.5"}})
            .Expect([](const ForwardingRoute& r) {
                EXPECT_EQ(r.ipaddr, "172.16.100.200");
                EXPECT_EQ(r.subnet, "255.255.0.0");
                EXPECT_EQ(r.gateway, "192.168.1.5");
            }),
        Case("the global route keeps its interface")
            .Given([](ForwardingRoute& r) {
                // This is the route that belongs to the global interface. Its interface cannot be
                // changed here, and OK has to hand back the same device although the list is
                // disabled.
                r.globalDevice = true;
                r.ipaddr = r.subnet = r.gateway = "0.0.0.0";
                r.device = "ID_NETIF_DEV";
            })
            .Act([](HWND d) { EXPECT_FALSE(Enabled(d, IDC_RTE_INTERFACE)); })
            .Expect([](const ForwardingRoute& r) { EXPECT_EQ(r.device, "ID_NETIF_DEV"); }),
    };
    for (const Case& c : cases)
        RunDialogCase<ForwardingRoute>(
            c,
            [&](ForwardingRoute& route, bool isNew) {
                CForwardingRteEdit dialog(*Document(), &view);
                if (!isNew)
                    dialog.route = route;
                if (dialog.DoModal() != IDOK)
                    return false;
                // As with the filter, the route is handed back on OK alone.
                route = dialog.route;
                return true;
            },
            [](const ForwardingRoute& r) {
                return r.ipaddr + "|" + r.subnet + "|" + r.gateway + "|" + r.device;
            },
            MB_ICONERROR | MB_TOPMOST);
}

// With translation on, the route list ends with the global interface's route, which cannot be deleted.
TEST_F(ForwardingWindows, TranslationKeepsTheGlobalRoute) {
    StartForwarding();
    ForwardingRoute lan;
    lan.ipaddr = "192.168.10.0";
    lan.subnet = "255.255.255.0";
    lan.gateway = "0.0.0.0";
    lan.device = "ID_NETIF_LAN";
    Forwarding().routes = {lan};
    HWND view = View().GetSafeHwnd();
    // Shown, nothing is chosen for the user: no global interface yet.
    EXPECT_EQ(Forwarding().globalDevice, "");
    EXPECT_EQ(SendMessage(Item(view, IDC_FWD_GLOBAL_INTERFACE), CB_GETCURSEL, 0, 0), CB_ERR);
    EXPECT_FALSE(Enabled(view, IDC_FWD_NAT)) << "forwarding off";
    ClickOn(view, IDC_FWD_USE);
    // The click writes the setting at once; no commit has been made.
    EXPECT_TRUE(Forwarding().enable);
    // Translation switched on takes the first interface.
    ClickOn(view, IDC_FWD_NAT);
    EXPECT_EQ(Forwarding().globalDevice, "ID_NETIF_DEV");
    // The global route is added behind the user's own route, all zeros with the global interface
    // as its device, and carries the globalDevice flag checked next.
    EXPECT_EQ(RouteRows(), (std::vector<std::string>{"192.168.10.0 255.255.255.0 0.0.0.0 ID_NETIF_LAN",
                                                     "0.0.0.0 0.0.0.0 0.0.0.0 ID_NETIF_DEV"}));
    ASSERT_TRUE(Forwarding().routes.back().globalDevice);

    // Row 1 is the global route, row 0 the LAN route that could be deleted.
    T::ClickListItem(View().Routes().GetSafeHwnd(), 1);
    ClickOn(view, IDC_FWD_ROUTE_DELETE);
    ASSERT_EQ(boxes.requests.size(), 1u);
    EXPECT_EQ(Utf8(boxes.requests[0].text),
              "対象はグローバルインタフェースと紐付いているため削除できません。");
    EXPECT_EQ(boxes.requests[0].type, UINT(MB_ICONINFORMATION | MB_TOPMOST));
    // Still the LAN route and the global one: the refusal removed nothing.
    EXPECT_EQ(Forwarding().routes.size(), 2u);

    // Another global interface moves the route to it.
    T::ChooseComboItem(Item(view, IDC_FWD_GLOBAL_INTERFACE), 1);
    // Item 1 is ID_NETIF_LAN. The existing global route gets the new device; no second one is
    // added, so the count stays at 2.
    EXPECT_EQ(RouteRows().back(), "0.0.0.0 0.0.0.0 0.0.0.0 ID_NETIF_LAN");
    EXPECT_EQ(Forwarding().routes.size(), 2u);
    // Translation off takes the global route out again and leaves the user's route alone.
    ClickOn(view, IDC_FWD_NAT);
    EXPECT_EQ(RouteRows(), std::vector<std::string>{"192.168.10.0 255.255.255.0 0.0.0.0 ID_NETIF_LAN"});

    // A route whose interface is gone shows it (white on red) and keeps it:
    // showing the page changes nothing.
    Configs().interfaces.pop_back();
    // ID_NETIF_LAN was the last interface and no longer exists. Bringing the page up again makes
    // it load the route with the missing device.
    View();
    EXPECT_EQ(RouteRows(), std::vector<std::string>{"192.168.10.0 255.255.255.0 0.0.0.0 ID_NETIF_LAN"});
    EXPECT_EQ(Forwarding().routes[0].device, "ID_NETIF_LAN");
    // So does a global interface that names none.
    Forwarding().globalDevice = "ID_NETIF_GONE";
    View();
    EXPECT_EQ(Forwarding().globalDevice, "ID_NETIF_GONE");
    // No item is selected, because the stored ID matches none in the list. The setting keeps its
    // value all the same, so a look at the page does not lose it.
    EXPECT_EQ(SendMessage(Item(view, IDC_FWD_GLOBAL_INTERFACE), CB_GETCURSEL, 0, 0), CB_ERR);
}

TEST_F(ForwardingWindows, NumbersAreKeptInTheirRangesAsTheyAreTyped) {
    StartForwarding();
    Forwarding().enable = true;
    Forwarding().natConvert = true;
    // Three filters with receive ports 80, 81 and 82. Their count is the least size the filter
    // table may have, which is where the 3 in the table below comes from.
    Forwarding().filters = {Tcp80(), Tcp80(), Tcp80()};
    Forwarding().filters[1].dstport = "81";
    Forwarding().filters[2].dstport = "82";
    HWND view = View().GetSafeHwnd();
    // The rows run one after the other on the same page, so their order matters: the first one
    // expects 10, the NAT table size from before any edit. The member pointer names the setting
    // that belongs to the field.
    const struct {
        int id;
        const char* typed;
        const char* shown;
        uint32_t CLirraForwarding::*field;
        uint32_t stored;
    } cases[] = {
        // Below the least: kept as typed until the field is left, the value
        // from before the edit stored.
        {IDC_FWD_NAT_TABLE, "0", "0", &CLirraForwarding::natTableSize, 10},
        {IDC_FWD_NAT_TABLE, "5000", "1024", &CLirraForwarding::natTableSize, 1024}, // above the most
        {IDC_FWD_NAT_TABLE, "", "1", &CLirraForwarding::natTableSize, 1},           // empty: the least
        {IDC_FWD_NAT_TABLE, "64", "64", &CLirraForwarding::natTableSize, 64},
        {IDC_FWD_LIFETIME_TCP, "99999", "86400", &CLirraForwarding::lifeTimeTcp, 86400},
        {IDC_FWD_LIFETIME_UDP, "30", "30", &CLirraForwarding::lifeTimeUdp, 30},
        {IDC_FWD_FILTER_TABLE, "", "3", &CLirraForwarding::filterTableSize, 3}, // empty: the filters
        {IDC_FWD_FILTER_TABLE, "300", "256", &CLirraForwarding::filterTableSize, 256},
    };
    for (const auto& c : cases) {
        // Enter does not leave the field. That is why "0" may still stand there while the setting
        // keeps 10, whereas 5000 is cut to 1024 straight away.
        Enter(view, c.id, c.typed);
        EXPECT_EQ(Text(view, c.id), c.shown) << c.id << " " << c.typed;
        EXPECT_EQ(Forwarding().*c.field, c.stored) << c.id << " " << c.typed;
    }
    // Fewer than the filters, or below the least, is put right when the
    // field is left; a number with a letter after it is the number.
    EnterAndLeave(view, IDC_FWD_FILTER_TABLE, "1");
    EXPECT_EQ(Text(view, IDC_FWD_FILTER_TABLE), "3");
    EXPECT_EQ(Forwarding().filterTableSize, 3u);
    EnterAndLeave(view, IDC_FWD_NAT_TABLE, "0");
    // On leaving, the field goes to the least value, 1, and not back to the 64 stored by the rows
    // above.
    EXPECT_EQ(Text(view, IDC_FWD_NAT_TABLE), "1");
    EXPECT_EQ(Forwarding().natTableSize, 1u);
    Paste(view, IDC_FWD_LIFETIME_UDP, "45a");
    // The setting follows the leading digits before the field is left; the text is tidied to "45"
    // on leaving.
    EXPECT_EQ(Forwarding().lifeTimeUdp, 45u);
    Leave(view, IDC_FWD_LIFETIME_UDP);
    EXPECT_EQ(Text(view, IDC_FWD_LIFETIME_UDP), "45");
}

// Adding a filter raises the table to the filters; deleting lowers it by one, never below none.
TEST_F(ForwardingWindows, TheFilterTableFollowsTheFilters) {
    StartForwarding();
    Forwarding().enable = true;
    Forwarding().natConvert = true;
    // One filter with a table size of 0, so that adding shows the rule: the size becomes the
    // number of filters, 2, and not 0 + 1.
    Forwarding().filters = {Tcp80()};
    Forwarding().filterTableSize = 0;
    HWND view = View().GetSafeHwnd();
    Platform::CModalDialogDriver driver;
    // Item 3 is UDP. The forward port is not touched and stays "0", which is the last value of the
    // row text checked below.
    driver.handlers.push_back([](HWND d) {
        T::ChooseComboItem(Item(d, IDC_FLT_PROTOCOL), 3);
        Enter(d, IDC_FLT_RECEIVE_PORT, "53");
        SetIPAddressCtrlText("10.0.0.9", Item(d, IDC_FLT_FORWARD_ADDRESS));
        ClickOn(d, IDOK);
    });
    ClickOn(view, IDC_FWD_FILTER_ADD);
    ASSERT_EQ(Forwarding().filters.size(), 2u);
    EXPECT_EQ(Forwarding().filterTableSize, 2u);
    CListCtrl& filters = View().Filters();
    EXPECT_EQ(filters.GetItemText(1, 0) + " " + filters.GetItemText(1, 1) + " " + filters.GetItemText(1, 3) +
                  " " + filters.GetItemText(1, 4),
              "UDP 53 10.0.0.9 0");
    // Set back to 0 with two filters present, then shown again so that the page has it. The field
    // is an unsigned 32-bit number, and taking one from 0 would wrap round to 4294967295.
    Forwarding().filterTableSize = 0;
    View();
    T::ClickListItem(filters.GetSafeHwnd(), 0);
    ClickOn(view, IDC_FWD_FILTER_DELETE);
    EXPECT_EQ(Forwarding().filters.size(), 1u);
    EXPECT_EQ(Forwarding().filterTableSize, 0u) << "never 4294967295";
}

TEST_F(ForwardingWindows, ACommitStoresTheView) {
    StartForwarding();
    HWND view = View().GetSafeHwnd();
    // Forwarding first: the translation box is disabled as long as forwarding is off, and a click
    // on it would do nothing.
    ClickOn(view, IDC_FWD_USE);
    ClickOn(view, IDC_FWD_NAT);
    ClickOn(view, IDC_FWD_SESSION_WATCH);
    Put(view, IDC_FWD_LIFETIME_ICMP, "120");
    Commit();
    EXPECT_TRUE(Forwarding().enable);
    EXPECT_TRUE(Forwarding().natConvert);
    EXPECT_TRUE(Forwarding().sessionWatch);
    EXPECT_EQ(Forwarding().lifeTimeIcmp, 120u);
    // Not chosen by the test: switching translation on took the first interface.
    EXPECT_EQ(Forwarding().globalDevice, "ID_NETIF_DEV");
}

} // namespace

// With forwarding off, the labels beside the disabled fields are grey too,
// and they follow when it is switched on.
TEST_F(ForwardingWindows, LabelsOfDisabledFieldsAreGrey) {
    StartForwarding();
    HWND view = View().GetSafeHwnd();
    const auto labelEnabled = [&](int field) {
        // The label is found as the sibling just before the field in window order, so the dialog
        // must keep each label directly in front of its field. Without such a window the result is
        // false, which passes the first loop but fails the second.
        HWND label = ::GetWindow(Item(view, field), GW_HWNDPREV);
        return label && ::IsWindowEnabled(label);
    };
    // The fields themselves must be off first, or grey labels would say nothing about following
    // them.
    ASSERT_FALSE(Enabled(view, IDC_FWD_GLOBAL_INTERFACE));
    for (int field : {IDC_FWD_GLOBAL_INTERFACE, IDC_FWD_NAT_TABLE})
        EXPECT_FALSE(labelEnabled(field)) << field;
    Picture(view, "ForwardingView.off.ja", T::Fit::Whole);
    ClickOn(view, IDC_FWD_USE);
    ClickOn(view, IDC_FWD_NAT);
    ASSERT_TRUE(Enabled(view, IDC_FWD_GLOBAL_INTERFACE));
    for (int field : {IDC_FWD_GLOBAL_INTERFACE, IDC_FWD_NAT_TABLE})
        EXPECT_TRUE(labelEnabled(field)) << field;
}
