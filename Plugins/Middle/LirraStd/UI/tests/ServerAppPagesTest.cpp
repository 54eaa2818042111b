// The pages of the FTP, HTTP and Telnet servers and of the SNMP agent in the
// application view: what they ask of the document as the user types and
// clicks (a recorder in the document's place), what they store, their
// enable rules, and their lists edited through the dialogs.

#include "AppUiFixture.h"

#include "Plugins/Middle/LirraStd/UI/Apps/HttpContentDlg.h"
#include "Plugins/Middle/LirraStd/UI/Apps/LoginUserDlg.h"
#include "Plugins/Middle/LirraStd/UI/Apps/PageHttpd.h"
#include "Plugins/Middle/LirraStd/UI/Apps/PageMqttc.h"
#include "Plugins/Middle/LirraStd/UI/Apps/PageSnmp.h"
#include "Plugins/Middle/LirraStd/UI/Apps/PageTelnetd.h"
#include "Plugins/Middle/LirraStd/UI/Apps/ServerAppsUiIds.h"
#include "Plugins/Middle/LirraStd/UI/Apps/ShellCommandDlg.h"
#include "Plugins/Middle/LirraStd/UI/Apps/SnmpDialogs.h"

#include "Platform/Gui/Services.h"

namespace {

using namespace appui;

// The server applications' document calls as texts ("AddFTPdSessions(2)").
class CServerCalls : public CTestCalls {
public:
    std::vector<std::string> calls;

    // clang-format off
    void AddFTPdSessions(int n) override { Note("AddFTPdSessions", n); }
    void RemoveFTPdSessions(int n) override { Note("RemoveFTPdSessions", n); }
    void AddHTTPdSessions(int n) override { Note("AddHTTPdSessions", n); }
    void RemoveHTTPdSessions(int n) override { Note("RemoveHTTPdSessions", n); }
    void AddTelnetdSessions(int n) override { Note("AddTelnetdSessions", n); }
    void RemoveTelnetdSessions(int n) override { Note("RemoveTelnetdSessions", n); }
    void SetSNMPResources(bool u) override { Note("SetSNMPResources", u); }
    void SetSNMPSockets(bool u) override { Note("SetSNMPSockets", u); }
    void SetSNMPTrapObjects(bool u) override { Note("SetSNMPTrapObjects", u); }
    void SetHTTPcResources(bool u) override { Note("SetHTTPcResources", u); }
    void UpdateHTTPcHeaderPool() override { calls.push_back("UpdateHTTPcHeaderPool()"); }
    void SetMQTTcClients(bool u, int previous) override {
        calls.push_back("SetMQTTcClients(" + std::to_string(u) + "," + std::to_string(previous) + ")");
    }
    // clang-format on
    std::vector<std::string> Take() { return std::exchange(calls, {}); }

private:
    void Note(const char* call, int n) { calls.push_back(std::string(call) + "(" + std::to_string(n) + ")"); }
};

using Calls = std::vector<std::string>;

class ServerAppPages : public AppWindows {
protected:
    // The page of the application brought up with the application on.
    template <class M> HWND On(const char* application, const std::function<void(M&)>& given = nullptr) {
        M& model = Model<M>(application);
        model.set_enable(true);
        if (given)
            given(model);
        Select();
        SelectApps();
        HWND page = AppTab(application);
        server.Take();
        return page;
    }
    // A nested page of a page brought up by its tab.
    HWND Nested(GUI::CZoltpSheetHost& sheet, int tab) {
        T::ClickTab(sheet.Sheet().GetTabControl()->GetSafeHwnd(), tab);
        T::Pump();
        return sheet.GetPage(tab)->GetSafeHwnd();
    }
    std::string Cell(HWND window, int listId, int row, int column) {
        auto* list = dynamic_cast<CListCtrl*>(CWnd::FromHandle(Item(window, listId)));
        return list ? Utf8(list->GetItemText(row, column)) : "<no list>";
    }
    int Rows(HWND window, int listId) {
        auto* list = dynamic_cast<CListCtrl*>(CWnd::FromHandle(Item(window, listId)));
        return list ? list->GetItemCount() : -1;
    }
    void Replace(HWND window, int id, const std::string& text) { Put(window, id, text); }
    CTestCalls& PageCalls() override { return server; }

    CServerCalls server;
    Platform::CModalDialogDriver driver;
};

// A session count typed while the server is on registers or unregisters
// the difference at once; a text the range does not hold (emptied, 0, past
// it) takes the count from before the edit, never the keys on the way,
// until leaving corrects it.
TEST_F(ServerAppPages, SessionCountsFollowTheTyping) {
    StartApps();
    struct Step {
        std::string typed; // "<leave>": the focus leaves the edit
        Calls calls;
        int32_t stored;
    };
    struct Case {
        const char* application;
        int sessionsId;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"FTPd",
         IDC_FTPD_SESSIONS,
         {{"4", {"AddFTPdSessions(2)"}, 4},
          {"1", {"RemoveFTPdSessions(3)"}, 1},
          {"", {"AddFTPdSessions(1)"}, 2},
          {"3", {"AddFTPdSessions(1)"}, 3},
          {"3", {}, 3},
          {"40", {"RemoveFTPdSessions(1)"}, 2},
          {"<leave>", {"AddFTPdSessions(2)"}, 4}}},
        {"HTTPd",
         IDC_HTTPD_SESSIONS,
         {{"3", {"AddHTTPdSessions(1)"}, 3}, {"0", {"RemoveHTTPdSessions(1)"}, 2}}}, // 0: below the range
        {"Telnetd",
         IDC_TELNETD_SESSIONS,
         {{"4", {"AddTelnetdSessions(2)"}, 4}, {"3", {"RemoveTelnetdSessions(1)"}, 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.application);
        const int32_t start = std::string(c.application) == "HTTPd" ? 2 : 2;
        auto set = [&](CLirraNetApp& app) {
            if (auto* ftpd = dynamic_cast<CLirraFtpd*>(&app))
                ftpd->sessions = start;
            if (auto* httpd = dynamic_cast<CLirraHttpd*>(&app))
                httpd->sessions = start;
            if (auto* telnetd = dynamic_cast<CLirraTelnetd*>(&app))
                telnetd->sessions = start;
        };
        HWND page = On<CLirraNetApp>(c.application, set);
        EXPECT_EQ(Text(page, c.sessionsId), "2");
        for (const Step& step : c.steps) {
            SCOPED_TRACE(step.typed);
            if (step.typed == "<leave>")
                Leave(page, c.sessionsId);
            else
                Put(page, c.sessionsId, step.typed);
            EXPECT_EQ(server.Take(), step.calls);
            const CLirraNetApp* app = Configs().apps.Find(c.application);
            int32_t stored = -1;
            if (auto* ftpd = dynamic_cast<const CLirraFtpd*>(app))
                stored = ftpd->sessions;
            if (auto* httpd = dynamic_cast<const CLirraHttpd*>(app))
                stored = httpd->sessions;
            if (auto* telnetd = dynamic_cast<const CLirraTelnetd*>(app))
                stored = telnetd->sessions;
            EXPECT_EQ(stored, step.stored);
        }
    }
    // With the server off nothing is registered as it is typed; the use box
    // registers or unregisters every session.
    HWND ftp = AppTab("FTPd");
    ClickOn(ftp, IDC_FTPD_USE);
    EXPECT_EQ(server.Take(), Calls{"RemoveFTPdSessions(4)"});
    EXPECT_FALSE(Enabled(ftp, IDC_FTPD_SESSIONS));
    ClickOn(ftp, IDC_FTPD_USE);
    EXPECT_EQ(server.Take(), Calls{"AddFTPdSessions(4)"});
}

// The FTP server's security rule, and its callback and SYST fields enabled
// by their boxes.
TEST_F(ServerAppPages, FtpServerRules) {
    StartApps();
    HWND page = On<CLirraFtpd>("FTPd");
    ClickOn(page, IDC_FTPD_NOT_WELLKNOWN);
    ASSERT_TRUE(Checked(page, IDC_FTPD_NOT_WELLKNOWN));
    ClickOn(page, IDC_FTPD_DENY_PORT);
    EXPECT_FALSE(Checked(page, IDC_FTPD_NOT_WELLKNOWN));
    EXPECT_FALSE(Enabled(page, IDC_FTPD_NOT_WELLKNOWN));
    ClickOn(page, IDC_FTPD_DENY_PORT);
    EXPECT_TRUE(Enabled(page, IDC_FTPD_NOT_WELLKNOWN));
    EXPECT_FALSE(Enabled(page, IDC_FTPD_AUTHCBK));
    ClickOn(page, IDC_FTPD_USE_AUTHCBK);
    EXPECT_TRUE(Enabled(page, IDC_FTPD_AUTHCBK));
    EXPECT_FALSE(Enabled(page, IDC_FTPD_SYST));
    ClickOn(page, IDC_FTPD_USE_SYST);
    Enter(page, IDC_FTPD_SYST, " UNIX Type: L8 ");
    Commit();
    const CLirraFtpd& ftpd = Model<CLirraFtpd>("FTPd");
    EXPECT_TRUE(ftpd.useAuthCallback);
    EXPECT_TRUE(ftpd.useSystCommand);
    EXPECT_EQ(ftpd.systReply, "UNIX Type: L8");
    EXPECT_FALSE(ftpd.refuseWellKnown);
}

// Login users of the FTP server and of the Telnet shell: added through the
// dialog (a name of the list refused), shown with a masked password, edited
// by a double click, deleted.
TEST_F(ServerAppPages, LoginUsers) {
    StartApps();
    struct Case {
        const char* application;
        std::function<HWND()> page;
        int list, add, remove;
        std::function<std::vector<LoginUser>&()> users;
    };
    const Case cases[] = {
        {"FTPd", [this] { return On<CLirraFtpd>("FTPd"); }, IDC_FTPD_USERS, IDC_FTPD_ADD_USER,
         IDC_FTPD_DELETE_USER,
         [this]() -> std::vector<LoginUser>& { return Model<CLirraFtpd>("FTPd").users; }},
        {"Telnetd",
         [this] {
             On<CLirraTelnetd>("Telnetd");
             auto& page = dynamic_cast<CPageAppTelnetd&>(AppPage("Telnetd"));
             return Nested(page.Sheet(), 2);
         },
         IDC_SH_USERS, IDC_SH_ADD_USER, IDC_SH_DELETE_USER,
         [this]() -> std::vector<LoginUser>& { return Model<CLirraTelnetd>("Telnetd").users; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.application);
        HWND page = c.page();
        auto type = [this](const std::string& name, const std::string& password) {
            driver.handlers.push_back([=](HWND d) {
                Enter(d, IDC_LOGIN_USER_NAME, name);
                Enter(d, IDC_LOGIN_PASSWORD, password);
                ClickOn(d, IDOK);
            });
        };
        type("admin", "s3cret");
        ClickOn(page, c.add);
        ASSERT_EQ(Rows(page, c.list), 1);
        EXPECT_EQ(Cell(page, c.list, 0, 0), "admin");
        EXPECT_EQ(Cell(page, c.list, 0, 1), "********") << "never the password";
        Platform::CMessageBoxRecorder boxes;
        type("admin", "other"); // refused: the dialog stays and is cancelled
        ClickOn(page, c.add);
        ASSERT_EQ(boxes.requests.size(), 1u);
        EXPECT_EQ(Utf8(boxes.requests[0].text), "ユーザ名「admin」は登録済みです。");
        type("guest", "");
        ClickOn(page, c.add);
        EXPECT_EQ(Rows(page, c.list), 2);
        // Edited: the dialog opens on the user, its password echoed as a password.
        driver.handlers.push_back([](HWND d) {
            EXPECT_EQ(Text(d, IDC_LOGIN_USER_NAME), "guest");
            Enter(d, IDC_LOGIN_PASSWORD, "pw2");
            ClickOn(d, IDOK);
        });
        T::DoubleClickListItem(Item(page, c.list), 1);
        EXPECT_EQ(c.users()[1].password, "pw2");
        T::ClickListItem(Item(page, c.list), 0);
        ClickOn(page, c.remove);
        ASSERT_EQ(c.users().size(), 1u);
        EXPECT_EQ(c.users()[0].name, "guest");
        EXPECT_EQ(Rows(page, c.list), 1);
    }
}

// The lists of a server that is off stay off whatever happens to their rows
// (a row selected, the rows loaded again, the nested page shown again) and
// come on with the server: the page's own list and the nested sheets'.
TEST_F(ServerAppPages, ListsStayOffWhileTheServerIs) {
    StartApps();
    struct Case {
        const char* application;
        int useId;
        int tab; // the nested page; -1: the page itself
        int list, add, remove;
    };
    const Case cases[] = {
        {"FTPd", IDC_FTPD_USE, -1, IDC_FTPD_USERS, IDC_FTPD_ADD_USER, IDC_FTPD_DELETE_USER},
        {"Telnetd", IDC_TELNETD_USE, 2, IDC_SH_USERS, IDC_SH_ADD_USER, IDC_SH_DELETE_USER},
        {"Telnetd", IDC_TELNETD_USE, 3, IDC_SH_COMMANDS, IDC_SH_ADD_COMMAND, IDC_SH_DELETE_COMMAND},
        {"HTTPd", IDC_HTTPD_USE, 0, IDC_HTTPD_CONTENTS, IDC_HTTPD_ADD, IDC_HTTPD_DELETE},
        {"SNMP", IDC_SNMP_USE, 3, IDC_SNMP_MANAGERS, IDC_SNMP_ADD_MANAGER, IDC_SNMP_DELETE_MANAGER},
        {"SNMP", IDC_SNMP_USE, 4, IDC_SNMP_COMMUNITIES, IDC_SNMP_ADD_COMMUNITY, IDC_SNMP_DELETE_COMMUNITY},
        {"SNMP", IDC_SNMP_USE, 5, IDC_SNMP_TRAP_DESTS, IDC_SNMP_ADD_TRAP_DEST, IDC_SNMP_DELETE_TRAP_DEST},
    };
    // Two records in every list.
    auto fill = [](CLirraNetApp& app) {
        if (auto* ftpd = dynamic_cast<CLirraFtpd*>(&app))
            ftpd->users = {{"a", "1"}, {"b", "2"}};
        if (auto* telnetd = dynamic_cast<CLirraTelnetd*>(&app)) {
            telnetd->users = {{"a", "1"}, {"b", "2"}};
            telnetd->commands.resize(2);
        }
        if (auto* httpd = dynamic_cast<CLirraHttpd*>(&app))
            httpd->contents = {{"/a", "a", "text/html", 0}, {"/b", "b", "text/html", 0}};
        if (auto* snmp = dynamic_cast<CLirraSnmp*>(&app)) {
            snmp->managers.resize(2);
            snmp->communities = {{"public", 1}, {"private", 2}};
            snmp->traps.resize(2);
        }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.application) + " " + std::to_string(c.list));
        HWND page = On<CLirraNetApp>(c.application, fill);
        CAppPage& outer = AppPage(c.application);
        GUI::CZoltpSheetHost* sheet = nullptr;
        if (auto* telnet = dynamic_cast<CPageAppTelnetd*>(&outer))
            sheet = &telnet->Sheet();
        if (auto* http = dynamic_cast<CPageAppHttpServer*>(&outer))
            sheet = &http->Sheet();
        if (auto* snmp = dynamic_cast<CPageAppSnmp*>(&outer))
            sheet = &snmp->Sheet();
        ASSERT_EQ(sheet == nullptr, c.tab < 0);
        HWND lists = sheet ? Nested(*sheet, c.tab) : page;
        ASSERT_EQ(Rows(lists, c.list), 2);
        const std::vector<int> all = {c.list, c.add, c.remove};
        EXPECT_EQ(EnabledOf(lists, all), all);

        ClickOn(page, c.useId);
        EXPECT_TRUE(EnabledOf(lists, all).empty());
        auto* list = dynamic_cast<CListCtrl*>(CWnd::FromHandle(Item(lists, c.list)));
        ASSERT_NE(list, nullptr);
        list->SetItemState(1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        T::Pump();
        EXPECT_TRUE(EnabledOf(lists, all).empty()) << "a row selected";
        if (sheet) {
            sheet->GetPage(c.tab)->LoadData();
            EXPECT_TRUE(EnabledOf(lists, all).empty()) << "the rows loaded again";
            Nested(*sheet, c.tab == 0 ? 1 : 0);
            Nested(*sheet, c.tab);
        } else {
            outer.LoadData();
        }
        EXPECT_TRUE(EnabledOf(lists, all).empty()) << "shown again";

        ClickOn(page, c.useId);
        EXPECT_EQ(EnabledOf(lists, all), all);
    }
}

// The HTTP server's contents: a content added through the dialog, the flags
// shown in hexadecimal, the nested pages off while the server is off.
TEST_F(ServerAppPages, HttpServerContents) {
    StartApps();
    On<CLirraHttpd>("HTTPd", [](CLirraHttpd& m) { m.contents = {{"/a.png", "a.png", "image/png", 10}}; });
    auto& outer = dynamic_cast<CPageAppHttpServer&>(AppPage("HTTPd"));
    HWND contents = Nested(outer.Sheet(), 0);
    ASSERT_EQ(Rows(contents, IDC_HTTPD_CONTENTS), 1);
    EXPECT_EQ(Cell(contents, IDC_HTTPD_CONTENTS, 0, 3), "a");
    driver.handlers.push_back([](HWND d) {
        EXPECT_EQ(Text(d, IDC_CONTENT_TYPE), "text/html");
        Enter(d, IDC_CONTENT_URL, "/index.html");
        Enter(d, IDC_CONTENT_RESOURCE, "index.html");
        ClickOn(d, IDOK);
    });
    ClickOn(contents, IDC_HTTPD_ADD);
    ASSERT_EQ(Rows(contents, IDC_HTTPD_CONTENTS), 2);
    EXPECT_EQ(Cell(contents, IDC_HTTPD_CONTENTS, 1, 0), "/index.html");
    EXPECT_EQ(Cell(contents, IDC_HTTPD_CONTENTS, 1, 2), "text/html");
    // Deleted, then added again with the same URL.
    T::ClickListItem(Item(contents, IDC_HTTPD_CONTENTS), 1);
    ClickOn(contents, IDC_HTTPD_DELETE);
    driver.handlers.push_back([](HWND d) {
        Enter(d, IDC_CONTENT_URL, "/index.html");
        Enter(d, IDC_CONTENT_RESOURCE, "index.html");
        ClickOn(d, IDOK);
    });
    ClickOn(contents, IDC_HTTPD_ADD);
    EXPECT_EQ(Model<CLirraHttpd>("HTTPd").contents.size(), 2u);

    HWND config = Nested(outer.Sheet(), 1);
    EXPECT_TRUE(Enabled(config, IDC_HTTPD_KPA_MAX));
    ClickOn(config, IDC_HTTPD_EXT_USE);
    Put(config, IDC_HTTPD_EXT_CBK, " 9my-cb 1");
    EXPECT_EQ(Text(config, IDC_HTTPD_EXT_CBK), "mycb1");
    ClickOn(outer.GetSafeHwnd(), IDC_HTTPD_USE);
    EXPECT_FALSE(Enabled(contents, IDC_HTTPD_ADD));
    EXPECT_FALSE(Enabled(config, IDC_HTTPD_KPA_USE));
    EXPECT_FALSE(Enabled(outer.GetSafeHwnd(), IDC_HTTPD_SESSIONS));
}

// The shell's commands through the dialog; the shell pages off with the server.
TEST_F(ServerAppPages, TelnetShell) {
    StartApps();
    On<CLirraTelnetd>("Telnetd");
    auto& outer = dynamic_cast<CPageAppTelnetd&>(AppPage("Telnetd"));
    HWND commands = Nested(outer.Sheet(), 3);
    const size_t before = Model<CLirraTelnetd>("Telnetd").commands.size();
    driver.handlers.push_back([](HWND d) {
        Enter(d, IDC_SHCMD_NAME, "ping");
        Enter(d, IDC_SHCMD_FUNCTION, "sh_ping");
        EnterAndLeave(d, IDC_SHCMD_ARGS, "1");
        ClickOn(d, IDOK);
    });
    ClickOn(commands, IDC_SH_ADD_COMMAND);
    const auto& list = Model<CLirraTelnetd>("Telnetd").commands;
    ASSERT_EQ(list.size(), before + 1);
    EXPECT_EQ(list.back().function, "sh_ping");
    EXPECT_EQ(Cell(commands, IDC_SH_COMMANDS, int(before), 2), "1");
    HWND basic = Nested(outer.Sheet(), 0);
    EXPECT_TRUE(Enabled(basic, IDC_SH_RETRY));
    ClickOn(outer.GetSafeHwnd(), IDC_TELNETD_USE);
    EXPECT_FALSE(Enabled(basic, IDC_SH_RETRY));
    EXPECT_FALSE(Enabled(commands, IDC_SH_ADD_COMMAND));
    EXPECT_EQ(server.Take(), Calls{"RemoveTelnetdSessions(1)"});
}

// The trap objects follow the shown sum of the two trap counts.
TEST_F(ServerAppPages, SnmpTrapCounts) {
    StartApps();
    On<CLirraSnmp>("SNMP", [](CLirraSnmp& m) { m.maxTraps = m.vendorTraps = 0; });
    auto& outer = dynamic_cast<CPageAppSnmp&>(AppPage("SNMP"));
    HWND basic = Nested(outer.Sheet(), 0);
    struct Step {
        int id;
        std::string typed;
        Calls calls;
    };
    const Step steps[] = {
        {IDC_SNMP_MAX_TRP, "3", {"SetSNMPTrapObjects(1)"}},
        {IDC_SNMP_MAX_TRP, "30", {}},
        {IDC_SNMP_MAX_TRP, "", {"SetSNMPTrapObjects(0)"}},
        {IDC_SNMP_MAX_TRP, "30", {"SetSNMPTrapObjects(1)"}},
        {IDC_SNMP_VEN_TRP, "0", {}},
        // The count its text begins with: 0a is 0.
        {IDC_SNMP_MAX_TRP, "0a", {"SetSNMPTrapObjects(0)"}},
        {IDC_SNMP_VEN_TRP, "2", {"SetSNMPTrapObjects(1)"}},
        {IDC_SNMP_MAX_TRP, "0", {}},
        {IDC_SNMP_VEN_TRP, "0", {"SetSNMPTrapObjects(0)"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(std::to_string(step.id) + " " + step.typed);
        Put(basic, step.id, step.typed);
        EXPECT_EQ(server.Take(), step.calls);
    }
    // Stored 12 + 0, then cleared and typed back: removed and added again.
    Model<CLirraSnmp>("SNMP").maxTraps = 12;
    Select();
    SelectApps();
    basic = Nested(outer.Sheet(), 0);
    server.Take();
    Put(basic, IDC_SNMP_MAX_TRP, "");
    Put(basic, IDC_SNMP_MAX_TRP, "12");
    EXPECT_EQ(server.Take(), (Calls{"SetSNMPTrapObjects(0)", "SetSNMPTrapObjects(1)"}));
}

// Another interface re-binds the sockets and goes to every manager and trap
// destination; the lists' adds start on the agent's interface.
TEST_F(ServerAppPages, SnmpInterfaceAndLists) {
    StartApps();
    Configs().interfaces.resize(2);
    Configs().interfaces[0].set_id("ID_NETIF_ETH0");
    Configs().interfaces[0].set_devname("Ethernet0");
    Configs().interfaces[1].set_id("ID_NETIF_ETH1");
    Configs().interfaces[1].set_devname("Ethernet1");
    On<CLirraSnmp>("SNMP", [](CLirraSnmp& m) {
        m.bindIf = "ID_NETIF_ETH0";
        m.managers = {{161, 0, "ID_NETIF_ETH0", "10.0.0.1"}};
        m.traps = {{"public", 162, 1, "ID_NETIF_ETH0", "10.0.0.1", 1}};
    });
    auto& outer = dynamic_cast<CPageAppSnmp&>(AppPage("SNMP"));
    HWND basic = Nested(outer.Sheet(), 0);
    T::ChooseComboItem(Item(basic, IDC_SNMP_NET_IF), 0);
    EXPECT_EQ(server.Take(), Calls{}) << "the same interface";
    T::ChooseComboItem(Item(basic, IDC_SNMP_NET_IF), 1);
    EXPECT_EQ(server.Take(), (Calls{"SetSNMPSockets(0)", "SetSNMPSockets(1)"}));
    const CLirraSnmp& snmp = Model<CLirraSnmp>("SNMP");
    EXPECT_EQ(snmp.bindIf, "ID_NETIF_ETH1");
    EXPECT_EQ(snmp.ifDev, "Ethernet1");
    EXPECT_EQ(snmp.managers[0].bindIf, "ID_NETIF_ETH1");
    EXPECT_EQ(snmp.traps[0].bindIf, "ID_NETIF_ETH1");

    HWND managers = Nested(outer.Sheet(), 3);
    EXPECT_EQ(Cell(managers, IDC_SNMP_MANAGERS, 0, 2), "ID_NETIF_ETH1");
    driver.handlers.push_back([](HWND d) {
        EXPECT_EQ(Text(d, IDC_SNMP_INTERFACE), "ID_NETIF_ETH1");
        ClickOn(d, IDOK);
    });
    ClickOn(managers, IDC_SNMP_ADD_MANAGER);
    EXPECT_EQ(snmp.managers.size(), 2u);

    HWND communities = Nested(outer.Sheet(), 4);
    const size_t had = snmp.communities.size();
    driver.handlers.push_back([](HWND d) {
        Enter(d, IDC_SNMP_COM_NAME, "private");
        ClickOn(d, IDOK);
    });
    ClickOn(communities, IDC_SNMP_ADD_COMMUNITY);
    ASSERT_EQ(snmp.communities.size(), had + 1);
    EXPECT_EQ(snmp.communities.back().accessMode, 2u);
    EXPECT_EQ(Cell(communities, IDC_SNMP_COMMUNITIES, int(had), 1), "読み取り専用");

    HWND traps = Nested(outer.Sheet(), 5);
    EXPECT_EQ(Cell(traps, IDC_SNMP_TRAP_DESTS, 0, 2), "IPv6");
    EXPECT_EQ(Cell(traps, IDC_SNMP_TRAP_DESTS, 0, 5), "SNMPv2c Trap");
    T::ClickListItem(Item(traps, IDC_SNMP_TRAP_DESTS), 0);
    ClickOn(traps, IDC_SNMP_DELETE_TRAP_DEST);
    EXPECT_TRUE(snmp.traps.empty());

    // Off: every control of the nested pages.
    ClickOn(outer.GetSafeHwnd(), IDC_SNMP_USE);
    EXPECT_FALSE(Enabled(basic, IDC_SNMP_MSG_LEN));
    EXPECT_FALSE(Enabled(traps, IDC_SNMP_ADD_TRAP_DEST));
}

// The standard traps' boxes stand for the bits their elements' data give.
TEST_F(ServerAppPages, SnmpStandardTrapMask) {
    StartApps();
    On<CLirraSnmp>("SNMP", [](CLirraSnmp& m) { m.trapMask = 0x41; });
    auto& outer = dynamic_cast<CPageAppSnmp&>(AppPage("SNMP"));
    HWND traps = Nested(outer.Sheet(), 1);
    EXPECT_TRUE(Checked(traps, IDC_SNMP_TRP_FIRST));
    EXPECT_FALSE(Checked(traps, IDC_SNMP_TRP_FIRST + 1));
    ClickOn(traps, IDC_SNMP_TRP_FIRST + 5);
    Commit();
    EXPECT_EQ(Model<CLirraSnmp>("SNMP").trapMask, 0x21u) << "a bit no box owns is lost";
}

// The HTTP client's headers: named "head" and the first free number, the
// static count following the adds and deletes, the cells saved.
TEST_F(ServerAppPages, HttpClientHeaders) {
    StartApps();
    HWND page = On<CLirraHttpc>("HTTPc", [](CLirraHttpc& m) { m.useCustomHeaders = true; });
    for (int i = 0; i < 3; ++i)
        ClickOn(page, IDC_HTTPC_ADD);
    EXPECT_EQ(Text(page, IDC_HTTPC_STATIC), "3");
    T::ClickListItem(Item(page, IDC_HTTPC_HEADERS), 1);
    ClickOn(page, IDC_HTTPC_DELETE);
    EXPECT_EQ(Text(page, IDC_HTTPC_STATIC), "2");
    ClickOn(page, IDC_HTTPC_ADD);
    std::vector<std::string> names;
    for (const CustomHeader& h : Model<CLirraHttpc>("HTTPc").headers)
        names.push_back(h.name);
    EXPECT_EQ(names, (std::vector<std::string>{"head0", "head2", "head1"}));
    T::ClickListCheckBox(Item(page, IDC_HTTPC_HEADERS), 0);
    Commit();
    EXPECT_EQ(Model<CLirraHttpc>("HTTPc").staticCount, 3u);
    EXPECT_EQ(server.Take(), Calls{"UpdateHTTPcHeaderPool()"});
    ClickOn(page, IDC_HTTPC_CHDR);
    EXPECT_EQ(server.Take(), Calls{"SetHTTPcResources(1)"}) << "the client's own flag";
    EXPECT_FALSE(Enabled(page, IDC_HTTPC_HEADERS));
}

// Loaded headers: each row shows its own header, its boxes from the
// header's flags; after a delete the rows below still stand for their own
// headers, boxes and edited texts with them, and store them so.
TEST_F(ServerAppPages, HttpClientRowsKeepTheirHeadersAcrossADelete) {
    StartApps();
    HWND page = On<CLirraHttpc>("HTTPc", [](CLirraHttpc& m) {
        m.useCustomHeaders = true;
        m.headers = {
            {"X-First", "1", true, false}, {"X-Second", "2", false, false}, {"X-Third", "3", false, true}};
    });
    auto* list = dynamic_cast<GUI::CZoltpListCtrl*>(CWnd::FromHandle(Item(page, IDC_HTTPC_HEADERS)));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(Rows(page, IDC_HTTPC_HEADERS), 3);
    EXPECT_EQ(Cell(page, IDC_HTTPC_HEADERS, 2, 0), "X-Third");
    EXPECT_TRUE(list->GetCellCheck(0, 2) && !list->GetCellCheck(0, 3));
    list->SetItemText(2, 1, "three");
    T::ClickListItem(Item(page, IDC_HTTPC_HEADERS), 1);
    ClickOn(page, IDC_HTTPC_DELETE);
    ASSERT_EQ(Rows(page, IDC_HTTPC_HEADERS), 2);
    EXPECT_EQ(Cell(page, IDC_HTTPC_HEADERS, 1, 0), "X-Third");
    EXPECT_EQ(Cell(page, IDC_HTTPC_HEADERS, 1, 1), "three");
    EXPECT_TRUE(!list->GetCellCheck(1, 2) && list->GetCellCheck(1, 3));
    Commit();
    const std::vector<CustomHeader>& headers = Model<CLirraHttpc>("HTTPc").headers;
    ASSERT_EQ(headers.size(), 2u);
    EXPECT_EQ(headers[0].name + headers[0].value + std::to_string(headers[0].request) +
                  std::to_string(headers[0].response),
              "X-First110");
    EXPECT_EQ(headers[1].name + headers[1].value + std::to_string(headers[1].request) +
                  std::to_string(headers[1].response),
              "X-Thirdthree01");
}

// The generated client ID: from the first interface's MAC address, a fixed
// one without an address; the typed one back when the box is cleared.
TEST_F(ServerAppPages, MqttGeneratedClientId) {
    StartApps();
    struct Case {
        std::vector<std::string> macs; // "": a PPP interface
        const char* generated;
    };
    const Case cases[] = {
        {{"00-11-22-33-44-55"}, "MQTTClient001122334455"},
        {{}, "MQTTClient123456789ABC"},
        {{"---", "AA-BB-CC-DD-EE-FF"}, "MQTTClientAABBCCDDEEFF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.generated);
        Configs().interfaces.clear();
        for (const std::string& mac : c.macs) {
            Configs().interfaces.emplace_back();
            if (auto* ether = Configs().interfaces.back().ether())
                ether->set_mac(mac);
        }
        HWND page = On<CLirraMqttc>("MQTTc", [](CLirraMqttc& m) {
            m.autoId = false;
            m.clientId = "typed1";
        });
        Enter(page, IDC_MQTTC_CLI_ID, "my-id.2");
        EXPECT_EQ(Text(page, IDC_MQTTC_CLI_ID), "myid2");
        ClickOn(page, IDC_MQTTC_AUTOID);
        EXPECT_EQ(Text(page, IDC_MQTTC_CLI_ID), c.generated);
        EXPECT_FALSE(Enabled(page, IDC_MQTTC_CLI_ID));
        ClickOn(page, IDC_MQTTC_AUTOID);
        EXPECT_EQ(Text(page, IDC_MQTTC_CLI_ID), "myid2");
        ClickOn(page, IDC_MQTTC_AUTOID);
        Commit();
        EXPECT_EQ(Model<CLirraMqttc>("MQTTc").clientId, c.generated);
    }
}

// Leaving a number registers every client again; fewer clients remove the
// ones above first.
TEST_F(ServerAppPages, MqttNumbersLeft) {
    StartApps();
    HWND page = On<CLirraMqttc>("MQTTc", [](CLirraMqttc& m) { m.clientCount = 3; });
    EXPECT_EQ(Text(page, IDC_MQTTC_COUNT), "3");
    Put(page, IDC_MQTTC_COUNT, "1");
    Leave(page, IDC_MQTTC_COUNT);
    EXPECT_EQ(server.Take(), Calls{"SetMQTTcClients(1,3)"});
    EXPECT_EQ(Model<CLirraMqttc>("MQTTc").clientCount, 1u);
    Put(page, IDC_MQTTC_COUNT, "9");
    EXPECT_EQ(Text(page, IDC_MQTTC_COUNT), "4") << "the upper bound at once";
    Put(page, IDC_MQTTC_MSG_SIZE, "512"); // the count left: 1 -> 4
    Leave(page, IDC_MQTTC_MSG_SIZE);
    EXPECT_EQ(Model<CLirraMqttc>("MQTTc").messageSize, 512u);
    EXPECT_EQ(server.Take(), (Calls{"SetMQTTcClients(1,1)", "SetMQTTcClients(1,4)"}));
}

} // namespace
