// The pages of the servers bound to interfaces (SNTP, TFTP, DHCP): their
// lists, the dialogs they open, and the document told at once, by server;
// the servers registered again where a deletion or a new interface would
// leave sockets bound to another server's device.

#include "AppUiFixture.h"

#include "Platform/Gui/Services.h"

using namespace appui;

namespace {

class AppServers : public AppWindows {
protected:
    // The stack on with three interfaces: ID_NETIF_DEV1..3 on Ethernet0..2.
    void StartServers() {
        StartApps();
        Configs().interfaces.clear();
        for (int i = 0; i < 3; ++i) {
            Lirra::Standard::CZoltNetIf netIf;
            Document()->MakeDefaultInterface(&netIf);
            netIf.set_devname("Ethernet" + std::to_string(i));
            Document()->AddInterface(netIf);
        }
        host.Clear();
        calls.calls.clear();
    }

    // The interface dialog answered: the interface at index chosen, then OK
    // (or Cancel).
    void AnswerInterface(int index, bool ok = true) {
        driver.handlers.push_back([index, ok](HWND dialog) {
            T::ChooseComboItem(Item(dialog, IDC_SERVER_INTERFACE), index);
            ClickOn(dialog, ok ? IDOK : IDCANCEL);
        });
    }
    // The row alone selected, as a click selects it.
    void SelectRow(HWND page, int listId, int row) {
        ASSERT_NE(dynamic_cast<CListCtrl*>(CWnd::FromHandle(Item(page, listId))), nullptr);
        T::ClickListItem(Item(page, listId), row);
    }
    // row -1: with no row selected.
    void DoubleClickRow(HWND page, int listId, int row) {
        if (row >= 0)
            SelectRow(page, listId, row);
        else if (auto* list = dynamic_cast<CListCtrl*>(CWnd::FromHandle(Item(page, listId))))
            list->SetItemState(-1, 0, LVIS_SELECTED);
        NMHDR header{Item(page, listId), UINT_PTR(listId), NM_DBLCLK};
        ::SendMessage(page, WM_NOTIFY, WPARAM(listId), LPARAM(&header));
        T::Pump();
    }
    std::vector<std::string> Rows(HWND page, int listId) {
        std::vector<std::string> rows;
        auto* list = dynamic_cast<CListCtrl*>(CWnd::FromHandle(Item(page, listId)));
        for (int i = 0; list && i < list->GetItemCount(); ++i)
            rows.push_back(list->GetItemText(i, 0));
        return rows;
    }
    // The bound device of the project's socket of that ID ("<none>" without one).
    std::string BoundDevice(const std::string& id) {
        for (const auto& socket : Configs().sockets)
            if (socket.socid() == id)
                return socket.bindif();
        return "<none>";
    }

    Platform::CModalDialogDriver driver;
};

// The SNTP and TFTP pages keep their lists with the same steps; the calls
// each step makes, in order.
TEST_F(AppServers, TheServerListsTellTheDocumentByServerNumber) {
    struct Case {
        const char* application;
        int useId;
        int listId;
        const char* word; // SNTPd or TFTPd
    };
    const Case cases[] = {
        {"SNTPd", IDC_SNTPD_USE, IDC_SNTPD_LIST, "SNTPd"},
        {"TFTPd", IDC_TFTPD_USE, IDC_TFTPD_LIST, "TFTPd"},
    };
    StartServers();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.application);
        const std::string w = c.word;
        HWND page = AppTab(c.application);
        calls.calls.clear();
        ClickOn(page, c.useId);
        EXPECT_EQ(calls.calls, (std::vector<std::string>{"Add" + w + "Servers()"})) << "no servers yet";

        for (int i = 0; i < 3; ++i) {
            AnswerInterface(i);
            ClickOn(page, IDC_APP_ADD);
        }
        EXPECT_EQ(Rows(page, c.listId),
                  (std::vector<std::string>{"ID_NETIF_DEV1", "ID_NETIF_DEV2", "ID_NETIF_DEV3"}));
        calls.calls.clear();

        // A second server of an interface: refused by the dialog, nothing told.
        AnswerInterface(1);
        boxes.requests.clear();
        ClickOn(page, IDC_APP_ADD);
        ASSERT_EQ(boxes.requests.size(), 1u);
        EXPECT_EQ(boxes.requests[0].type, UINT(MB_OK | MB_ICONWARNING));
        EXPECT_EQ(Utf8(boxes.requests[0].text),
                  "同じネットワークインタフェースIDを持つサーバーは登録できません。");
        EXPECT_TRUE(calls.calls.empty()) << testing::PrintToString(calls.calls);
        EXPECT_EQ(Rows(page, c.listId).size(), 3u);

        // The last server removed: its number alone.
        SelectRow(page, c.listId, 2);
        ClickOn(page, IDC_APP_DELETE);
        EXPECT_EQ(calls.calls, (std::vector<std::string>{"Remove" + w + "Servers(1)"}));
        // The first of two: every server again, renumbered.
        calls.calls.clear();
        AnswerInterface(2);
        ClickOn(page, IDC_APP_ADD);
        calls.calls.clear();
        SelectRow(page, c.listId, 0);
        ClickOn(page, IDC_APP_DELETE);
        EXPECT_EQ(calls.calls,
                  (std::vector<std::string>{"Remove" + w + "Servers(3)", "Add" + w + "Servers()"}));
        EXPECT_EQ(Rows(page, c.listId), (std::vector<std::string>{"ID_NETIF_DEV2", "ID_NETIF_DEV3"}));

        // An interface changed: every server again; the same interface: nothing.
        calls.calls.clear();
        AnswerInterface(0);
        DoubleClickRow(page, c.listId, 1);
        EXPECT_EQ(calls.calls,
                  (std::vector<std::string>{"Remove" + w + "Servers(2)", "Add" + w + "Servers()"}));
        EXPECT_EQ(Rows(page, c.listId), (std::vector<std::string>{"ID_NETIF_DEV2", "ID_NETIF_DEV1"}));
        calls.calls.clear();
        AnswerInterface(1);
        DoubleClickRow(page, c.listId, 0);
        EXPECT_TRUE(calls.calls.empty());

        // Cancelled: nothing; no row selected: nothing opens.
        AnswerInterface(2, false);
        ClickOn(page, IDC_APP_ADD);
        EXPECT_TRUE(calls.calls.empty());
        EXPECT_EQ(Rows(page, c.listId).size(), 2u);
        const size_t opened = driver.opened.size();
        DoubleClickRow(page, c.listId, -1);
        EXPECT_EQ(driver.opened.size(), opened);

        ClickOn(page, c.useId);
        EXPECT_EQ(calls.calls, (std::vector<std::string>{"Remove" + w + "Servers(2)"}));
        EXPECT_EQ(Rows(page, c.listId).size(), 2u) << "the list stays";
    }
}

// With the real document: after the first of two servers is deleted, or a
// server moved to another interface, each socket is bound to its server's
// own device.
TEST_F(AppServers, EachServersSocketIsBoundToItsOwnDevice) {
    calls.forward = true;
    StartServers();
    for (const auto& [application, useId, listId, socket] :
         {std::tuple{"SNTPd", int(IDC_SNTPD_USE), int(IDC_SNTPD_LIST), "ID_SOC_SNTPD"},
          std::tuple{"TFTPd", int(IDC_TFTPD_USE), int(IDC_TFTPD_LIST), "ID_SOC_TFTPD"}}) {
        SCOPED_TRACE(application);
        const std::string s = socket;
        HWND page = AppTab(application);
        ClickOn(page, useId);
        AnswerInterface(0);
        ClickOn(page, IDC_APP_ADD);
        AnswerInterface(1);
        ClickOn(page, IDC_APP_ADD);
        EXPECT_EQ(BoundDevice(s + "1"), "Ethernet0");
        EXPECT_EQ(BoundDevice(s + "2"), "Ethernet1");
        SelectRow(page, listId, 0);
        ClickOn(page, IDC_APP_DELETE);
        EXPECT_EQ(BoundDevice(s + "1"), "Ethernet1") << "the server left is number 1";
        EXPECT_EQ(BoundDevice(s + "2"), "<none>");
        AnswerInterface(2);
        DoubleClickRow(page, listId, 0);
        EXPECT_EQ(BoundDevice(s + "1"), "Ethernet2");
        ClickOn(page, useId);
        EXPECT_EQ(BoundDevice(s + "1"), "<none>");
    }
    const std::vector<std::string> objects = ObjectIds();
    for (const char* task : {"ID_SNTPD_TSK1", "ID_TFTPD_TSK1", "ID_TFTPD_TSK2"}) {
        const auto adds = std::count(objects.begin(), objects.end(), std::string("add ") + task);
        const auto removes = std::count(objects.begin(), objects.end(), std::string("remove ") + task);
        EXPECT_EQ(adds, removes) << task << " " << testing::PrintToString(objects);
    }
}

// SNTP server: the radio buttons show the stored value by their data; a
// value none carries takes the first for 0, else the second; the buttons of
// the destination follow the multicast box, which tells the document.
TEST_F(AppServers, SntpServerChoices) {
    struct Case {
        int32_t range;
        int32_t destination;
        int rangeShown;
        int destinationShown;
        int32_t rangeSaved;
        int32_t destinationSaved;
    };
    const Case cases[] = {
        {1, 1, IDC_SNTPD_RANGE_OLD, IDC_SNTPD_BROADCAST_TO, 1, 1},
        {2, 2, IDC_SNTPD_RANGE_NEW, IDC_SNTPD_MULTICAST_TO, 2, 2},
        {5, 0, IDC_SNTPD_RANGE_NEW, IDC_SNTPD_BROADCAST_TO, 2, 1},
        {0, 7, IDC_SNTPD_RANGE_OLD, IDC_SNTPD_MULTICAST_TO, 1, 2},
    };
    StartServers();
    CLirraSntpd& model = Model<CLirraSntpd>("SNTPd");
    for (const Case& c : cases) {
        model.dateRange = c.range;
        model.destination = c.destination;
        SelectApps();
        HWND page = AppTab("SNTPd");
        EXPECT_TRUE(Checked(page, c.rangeShown)) << c.range;
        EXPECT_TRUE(Checked(page, c.destinationShown)) << c.destination;
        Commit();
        EXPECT_EQ(model.dateRange, c.rangeSaved);
        EXPECT_EQ(model.destination, c.destinationSaved);
    }
    HWND page = AppTab("SNTPd");
    ClickOn(page, IDC_SNTPD_USE);
    ASSERT_TRUE(Checked(page, IDC_SNTPD_MULTICAST));
    EXPECT_TRUE(Enabled(page, IDC_SNTPD_BROADCAST_TO));
    calls.calls.clear();
    ClickOn(page, IDC_SNTPD_MULTICAST);
    EXPECT_EQ(calls.calls, (std::vector<std::string>{"SetSNTPdMulticastTasks(0)"}));
    EXPECT_FALSE(model.useMulticast) << "at once";
    EXPECT_FALSE(Enabled(page, IDC_SNTPD_BROADCAST_TO));
    EXPECT_FALSE(Enabled(page, IDC_SNTPD_MULTICAST_TO));
    EXPECT_TRUE(Enabled(page, IDC_SNTPD_LIST));
}

// TFTP server: the root directory found by its text, the first item when
// none fits; kept through a commit.
TEST_F(AppServers, TftpServerRootDirectory) {
    StartServers();
    CLirraTftpd& model = Model<CLirraTftpd>("TFTPd");
    for (const auto& [stored, shown] : {std::pair{"E", "E"}, std::pair{"e", "E"}, std::pair{"Z", "C"}}) {
        model.rootDir = stored;
        SelectApps();
        HWND page = AppTab("TFTPd");
        EXPECT_EQ(Text(page, IDC_TFTPD_ROOT), shown) << stored;
        Commit();
        EXPECT_EQ(model.rootDir, shown);
    }
}

// DHCP server page: the use box, a second server of an interface never
// registered, an interface changed moves the server's sockets.
TEST_F(AppServers, DhcpServerPageTellsTheDocument) {
    StartServers();
    CLirraDhcpd& model = Model<CLirraDhcpd>("DHCPd");
    DhcpdServer first;
    first.bindIf = "ID_NETIF_DEV1";
    first.ifDev = "Ethernet0";
    DhcpdServer second = first;
    second.bindIf = "ID_NETIF_DEV2";
    second.ifDev = "Ethernet1";
    model.servers = {first, second};
    HWND page = AppTab("DHCPd");
    EXPECT_EQ(Rows(page, IDC_DHCPD_LIST), (std::vector<std::string>{"ID_NETIF_DEV1", "ID_NETIF_DEV2"}));
    EXPECT_FALSE(Enabled(page, IDC_APP_ADD));
    ClickOn(page, IDC_DHCPD_USE);
    EXPECT_EQ(calls.calls, (std::vector<std::string>{"AddDHCPdServers()"}));
    calls.calls.clear();
    ClickOn(page, IDC_DHCPD_USE);
    EXPECT_EQ(calls.calls, (std::vector<std::string>{"RemoveDHCPdServer(ID_NETIF_DEV1)",
                                                     "RemoveDHCPdServer(ID_NETIF_DEV2)"}));
    ClickOn(page, IDC_DHCPD_USE);
    calls.calls.clear();

    // The dialog's choice of an interface another server has (here set past
    // the dialog's own check): nothing registered, nothing appended.
    const size_t before = model.servers.size();
    driver.handlers.push_back([](HWND dialog) {
        auto* edit = dynamic_cast<CDHCPdEdit*>(CWnd::FromHandle(dialog));
        ASSERT_NE(edit, nullptr);
        T::ChooseComboItem(Item(dialog, IDC_DHCPD_DLG_INTERFACE), 0);
        edit->unedited.bindIf = "ID_NETIF_DEV1"; // as if editing it
        ClickOn(dialog, IDOK);
    });
    ClickOn(page, IDC_APP_ADD);
    EXPECT_TRUE(calls.calls.empty()) << testing::PrintToString(calls.calls);
    EXPECT_EQ(model.servers.size(), before);

    // A new interface: every server again.
    driver.handlers.push_back([](HWND dialog) {
        T::ChooseComboItem(Item(dialog, IDC_DHCPD_DLG_INTERFACE), 2);
        ClickOn(dialog, IDOK);
    });
    DoubleClickRow(page, IDC_DHCPD_LIST, 1);
    EXPECT_EQ(calls.calls,
              (std::vector<std::string>{"RemoveDHCPdServer(ID_NETIF_DEV1)",
                                        "RemoveDHCPdServer(ID_NETIF_DEV2)", "AddDHCPdServers()"}));
    EXPECT_EQ(model.servers[1].bindIf, "ID_NETIF_DEV3");
    EXPECT_EQ(model.servers[1].ifDev, "Ethernet2");
    // The same interface: its receive task only.
    calls.calls.clear();
    driver.handlers.push_back([](HWND dialog) { ClickOn(dialog, IDOK); });
    DoubleClickRow(page, IDC_DHCPD_LIST, 0);
    EXPECT_EQ(calls.calls, (std::vector<std::string>{"UpdateDHCPdServerTask(ID_NETIF_DEV1)"}));
    calls.calls.clear();
    SelectRow(page, IDC_DHCPD_LIST, 0);
    ClickOn(page, IDC_APP_DELETE);
    EXPECT_EQ(calls.calls, (std::vector<std::string>{"RemoveDHCPdServer(ID_NETIF_DEV1)"}));
    EXPECT_EQ(Rows(page, IDC_DHCPD_LIST), (std::vector<std::string>{"ID_NETIF_DEV3"}));
}

// With the real document: servers added through the dialog take numbers 1
// and 2; the second moved to another interface takes its sockets along;
// after the first is deleted a new one takes number 1 again.
TEST_F(AppServers, DhcpServersSocketsAndObjects) {
    calls.forward = true;
    StartServers();
    HWND page = AppTab("DHCPd");
    ClickOn(page, IDC_DHCPD_USE);
    for (int i : {0, 1}) {
        driver.handlers.push_back([i](HWND dialog) {
            T::ChooseComboItem(Item(dialog, IDC_DHCPD_DLG_INTERFACE), i);
            ClickOn(dialog, IDOK);
        });
        ClickOn(page, IDC_APP_ADD);
    }
    CLirraDhcpd& model = Model<CLirraDhcpd>("DHCPd");
    ASSERT_EQ(model.servers.size(), 2u);
    EXPECT_EQ(model.servers[1].socketId, "ID_SOC_DHCPD2");
    EXPECT_EQ(BoundDevice("ID_SOC_DHCPD2"), "Ethernet1");
    driver.handlers.push_back([](HWND dialog) {
        T::ChooseComboItem(Item(dialog, IDC_DHCPD_DLG_INTERFACE), 2);
        ClickOn(dialog, IDOK);
    });
    DoubleClickRow(page, IDC_DHCPD_LIST, 1);
    EXPECT_EQ(BoundDevice("ID_SOC_DHCPD2"), "Ethernet2");
    EXPECT_EQ(BoundDevice("ID_SOC_DHCPD1"), "Ethernet0");
    SelectRow(page, IDC_DHCPD_LIST, 0);
    ClickOn(page, IDC_APP_DELETE);
    EXPECT_EQ(BoundDevice("ID_SOC_DHCPD1"), "<none>");
    driver.handlers.push_back([](HWND dialog) {
        T::ChooseComboItem(Item(dialog, IDC_DHCPD_DLG_INTERFACE), 0);
        ClickOn(dialog, IDOK);
    });
    ClickOn(page, IDC_APP_ADD);
    EXPECT_EQ(model.servers.back().taskId, "ID_DHCPS_TSK1");
    host.Clear();
    ClickOn(page, IDC_DHCPD_USE);
    const std::vector<std::string> objects = ObjectIds();
    for (const char* id :
         {"remove ID_DHCPS_TSK1", "remove ID_DHCPS_TSK2", "remove ID_DHCPS_MBX1", "remove ID_DHCPS_MPF2"})
        EXPECT_NE(std::find(objects.begin(), objects.end(), id), objects.end()) << id;
    EXPECT_FALSE(HasSocket("ID_SOC_DHCPD1"));
    EXPECT_FALSE(HasSocket("ID_SOC_DHCPD2"));
}

} // namespace

// A label is as live as what it names: once the use box is ticked, no label
// stays grey beside a control the user can work.
TEST_F(AppServers, LabelsFollowTheUseBox) {
    StartServers();
    for (const std::string& application : PageNames()) {
        SCOPED_TRACE(application);
        HWND page = AppTab(application);
        CAppPage& appPage = AppPage(application);
        const int use = appPage.Spec().useId;
        if (Checked(page, use))
            ClickOn(page, use);
        ClickOn(page, use);
        ASSERT_TRUE(Checked(page, use));
        T::Pump();
        CWnd* window = CWnd::FromHandle(page);
        for (CWnd* child = window->GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT)) {
            if (!dynamic_cast<CStatic*>(child) || !child->IsWindowVisible() || child->IsWindowEnabled())
                continue;
            CWnd* named = child->GetWindow(GW_HWNDNEXT);
            if (named && named->IsWindowVisible() && named->IsWindowEnabled())
                ADD_FAILURE() << "grey label \"" << Utf8(child->GetWindowText())
                              << "\" beside an enabled control";
        }
    }
}

// With every interface served, a new server is refused with the reason, the
// dialog stays open, and nothing is added.
TEST_F(AppServers, ANewDhcpServerWithoutAFreeInterfaceIsRefused) {
    StartServers();
    HWND page = AppTab("DHCPd");
    ClickOn(page, IDC_DHCPD_USE);
    const size_t interfaces = Configs().interfaces.size();
    ASSERT_GE(interfaces, 1u);
    for (size_t i = 0; i < interfaces; ++i) {
        driver.handlers.push_back([i](HWND dialog) {
            T::ChooseComboItem(Item(dialog, IDC_DHCPD_DLG_INTERFACE), int(i));
            ClickOn(dialog, IDOK);
        });
        ClickOn(page, IDC_APP_ADD);
    }
    CLirraDhcpd& model = Model<CLirraDhcpd>("DHCPd");
    ASSERT_EQ(model.servers.size(), interfaces);
    boxes.requests.clear();
    bool stayed = false;
    driver.handlers.push_back([&](HWND dialog) {
        ClickOn(dialog, IDOK);
        stayed = IsWindowVisible(dialog);
        ClickOn(dialog, IDCANCEL);
    });
    ClickOn(page, IDC_APP_ADD);
    EXPECT_TRUE(stayed) << "OK refused: the dialog stays open";
    ASSERT_EQ(boxes.requests.size(), 1u);
    EXPECT_EQ(Utf8(boxes.requests[0].text),
              "同じネットワークインタフェースIDを持つサーバーは登録できません。");
    EXPECT_EQ(model.servers.size(), interfaces);
}
