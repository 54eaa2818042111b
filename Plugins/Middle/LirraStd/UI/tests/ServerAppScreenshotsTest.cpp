// Pictures of the FTP, HTTP, MQTT, Telnet and SNMP windows in both
// languages: every edit dialog filled with a record, in Screenshots/ of the
// test program's work folder (ServerApp.<window>.<language>.png).

#include "AppUiFixture.h"

#include "Plugins/Middle/LirraStd/UI/Apps/HttpContentDlg.h"
#include "Plugins/Middle/LirraStd/UI/Apps/LoginUserDlg.h"
#include "Plugins/Middle/LirraStd/UI/Apps/PageHttpd.h"
#include "Plugins/Middle/LirraStd/UI/Apps/PageSnmp.h"
#include "Plugins/Middle/LirraStd/UI/Apps/PageTelnetd.h"
#include "Plugins/Middle/LirraStd/UI/Apps/ServerAppsUiIds.h"
#include "Plugins/Middle/LirraStd/UI/Apps/ShellCommandDlg.h"
#include "Plugins/Middle/LirraStd/UI/Apps/SnmpDialogs.h"

namespace {

using namespace lirraui;
namespace T = Platform::Test;

// Renders the dialogs and pages of the server applications into pictures, once per language, and
// checks the dialogs' layout on the way. One fixture opens each edit dialog modally on a filled
// record and tests that its controls lie inside it before picturing it. The other fills the
// application models first, then walks the pages and their nested tabs at each view size. In both,
// the language is the test parameter: it is passed to the start call and returns in the picture's
// name through Suffix, which keeps the two runs' pictures apart.
class ServerAppScreenshots : public LirraWindows, public ::testing::WithParamInterface<LANGID> {
protected:
    // LANGID 1033 is US English; any other value gets ".ja", so a third language would overwrite
    // the Japanese pictures.
    std::string Suffix() const { return GetParam() == 1033 ? ".en" : ".ja"; }

    // The dialog pictured once it is up, then cancelled.
    template <class Dialog> void Picture(Dialog& dialog, const std::string& name) {
        // The handler must be queued before DoModal, which returns only once the dialog has
        // closed. Its reference captures stay valid because it runs inside that call.
        Platform::CModalDialogDriver driver;
        driver.handlers.push_back([&](HWND d) {
            // Every control inside the dialog.
            CWnd* window = CWnd::FromHandle(d);
            CRect outer;
            window->GetClientRect(&outer);
            // Visits direct children only; windows nested inside a control, such as a combo box's
            // edit field, are not measured.
            for (CWnd* child = window->GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT)) {
                CRect inner;
                child->GetWindowRect(&inner);
                // GetWindowRect answers in screen coordinates, while the client rectangle starts
                // at 0,0, so the two compare only after this conversion.
                window->ScreenToClient(&inner);
                // Right and bottom edges are exclusive, so equality passes: in a client area 300
                // wide, a control ending at 300 fits and one ending at 301 fails. EXPECT lets the
                // loop report further controls and the picture still be taken.
                EXPECT_TRUE(inner.left >= 0 && inner.top >= 0 && inner.right <= outer.right &&
                            inner.bottom <= outer.bottom)
                    << name << ": control " << child->GetDlgCtrlID() << " outside the dialog";
            }
            pagetest::Picture(d, "ServerApp." + name + Suffix());
        });
        dialog.DoModal();
    }
};

TEST_P(ServerAppScreenshots, EditDialogs) {
    Start(kInstalledDescription, GetParam());
    // Leaves exactly one interface, whose id the manager and trap records below refer to.
    Configs().interfaces.resize(1);
    Configs().interfaces[0].set_id("ID_NETIF_ETH0");

    CLoginUserEdit user(&frame);
    user.m_user = {"admin", "secret"};
    Picture(user, "LoginUser");

    CHttpContentEdit content(*Document(), &frame);
    content.m_content = {"/index.html", "/home/user/www/index.html", "text/html", 0x05};
    content.m_editMode = true;
    Picture(content, "HttpContent");

    CShCommandEdit command(*Document(), &frame);
    command.SetCommand({"ping", "sh_ping", "sends ICMP echo requests", "ping 192.168.0.1", 1});
    Picture(command, "ShellCommand");

    CSnmpComEdit community(*Document(), &frame);
    community.m_record = {"public", 6};
    Picture(community, "SnmpCommunity");

    CSnmpMngrEdit manager(*Document(), &frame);
    // Records are filled by position, so a change in the order of the record's members would shift
    // these values.
    manager.m_record = {161, 0, "ID_NETIF_ETH0", "192.168.0.10"};
    Picture(manager, "SnmpManager");

    CSnmpTrapEdit trap(*Document(), &frame);
    trap.m_record = {"public", 162, 0, "ID_NETIF_ETH0", "192.168.0.10", 1};
    Picture(trap, "SnmpTrapDestination");
}

class ServerAppPagePictures : public appui::AppWindows, public ::testing::WithParamInterface<LANGID> {
protected:
    std::string Suffix() const { return GetParam() == 1033 ? ".en" : ".ja"; }
    void Shot(const std::string& name, const ViewSize& size) {
        pagetest::Picture(Apps().GetSafeHwnd(), "ServerApp." + name + "." + size.name + Suffix(), size.fit);
    }
    void Nested(GUI::CZoltpSheetHost& sheet, const std::string& page, const std::vector<const char*>& tabs,
                const ViewSize& size) {
        // The index is the tab's position, so the names must follow the sheet's tab order; a
        // swapped pair would only mislabel pictures, not fail. The pump handles pending messages
        // before the shot.
        for (size_t i = 0; i < tabs.size(); ++i) {
            T::ClickTab(sheet.Sheet().GetTabControl()->GetSafeHwnd(), int(i));
            T::Pump();
            Shot(page + "." + tabs[i], size);
        }
    }
};

// Every page and nested page, the applications on, with a record in each list.
TEST_P(ServerAppPagePictures, EveryPageAndNestedPage) {
    StartApps(kInstalledDescription, GetParam());
    Configs().interfaces.resize(1);
    Configs().interfaces[0].set_id("ID_NETIF_ETH0");
    auto& ftpd = Model<CLirraFtpd>("FTPd");
    ftpd.set_enable(true);
    ftpd.users = {{"admin", "secret"}};
    auto& httpd = Model<CLirraHttpd>("HTTPd");
    httpd.set_enable(true);
    httpd.contents = {{"/index.html", "/www/index.html", "text/html", 0},
                      {"/status", "http_status", "cgi", 10}};
    auto& telnetd = Model<CLirraTelnetd>("Telnetd");
    telnetd.set_enable(true);
    telnetd.users = {{"admin", "secret"}};
    // Appended, so commands already in the model stay, whereas the lists assigned here are
    // replaced.
    telnetd.commands.push_back({"ping", "sh_ping", "sends an echo", "ping 10.0.0.1", 1});
    auto& httpc = Model<CLirraHttpc>("HTTPc");
    httpc.set_enable(true);
    httpc.useCustomHeaders = true;
    // The two headers have opposite flags, so both states of each appear in the list.
    httpc.headers = {{"User-Agent", "Kuvo", true, false}, {"head0", "1", false, true}};
    Model<CLirraMqttc>("MQTTc").set_enable(true);
    auto& snmp = Model<CLirraSnmp>("SNMP");
    snmp.set_enable(true);
    snmp.managers = {{161, 0, "ID_NETIF_ETH0", "192.168.0.10"}};
    snmp.traps = {{"public", 162, 0, "ID_NETIF_ETH0", "192.168.0.10", 1}};
    // Each size yields 16 pictures per language: 3 plain pages, then 2, 4 and 7 nested tabs.
    for (const ViewSize& size : kViewSizes) {
        Resize(size);
        SelectApps();
        AppTab("FTPd");
        Shot("FTPd", size);
        AppTab("HTTPc");
        Shot("HTTPc", size);
        AppTab("MQTTc");
        Shot("MQTTc", size);
        AppTab("HTTPd");
        // A cast to a reference throws std::bad_cast if the page has another class, which fails
        // the test at once.
        Nested(dynamic_cast<CPageAppHttpServer&>(AppPage("HTTPd")).Sheet(), "HTTPd", {"contents", "config"},
               size);
        AppTab("Telnetd");
        Nested(dynamic_cast<CPageAppTelnetd&>(AppPage("Telnetd")).Sheet(), "Telnetd",
               {"basic", "prompt", "user", "command"}, size);
        AppTab("SNMP");
        Nested(dynamic_cast<CPageAppSnmp&>(AppPage("SNMP")).Sheet(), "SNMP",
               {"basic", "traps", "mib2", "managers", "communities", "trapdests", "system"}, size);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ServerAppPagePictures, ::testing::Values(LANGID(1041), LANGID(1033)),
                         [](const ::testing::TestParamInfo<LANGID>& info) {
                             // These names end the test names, as in
                             // EveryPageAndNestedPage/English, and must differ between parameters.
                             return info.param == 1033 ? std::string("English") : std::string("Japanese");
                         });

INSTANTIATE_TEST_SUITE_P(Languages, ServerAppScreenshots, ::testing::Values(LANGID(1041), LANGID(1033)),
                         [](const ::testing::TestParamInfo<LANGID>& info) {
                             return info.param == 1033 ? std::string("English") : std::string("Japanese");
                         });

} // namespace
