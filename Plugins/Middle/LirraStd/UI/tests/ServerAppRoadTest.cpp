// The road through the FTP, HTTP, Telnet and SNMP pages with the real
// plug-ins: the network sample opened by the kernel and CPU plug-ins of the
// build and by the stack; the servers and the agent switched on in their
// pages, two contents added (one file chosen through the file dialog), a
// login user, a shell command, a manager, a community and a trap
// destination; the project saved as the host saves it and generated
// headless: each application's file is written, the content's bytes are in
// it, everything compiles for the host and the Cortex-A9. The project file
// keeps the passwords; the export shows none.

#include "AppUiFixture.h"

#include "Plugins/Middle/LirraStd/UI/Apps/HttpContentDlg.h"
#include "Plugins/Middle/LirraStd/UI/Apps/LoginUserDlg.h"
#include "Plugins/Middle/LirraStd/UI/Apps/PageHttpd.h"
#include "Plugins/Middle/LirraStd/UI/Apps/PageSnmp.h"
#include "Plugins/Middle/LirraStd/UI/Apps/PageTelnetd.h"
#include "Plugins/Middle/LirraStd/UI/Apps/ServerAppsUiIds.h"
#include "Plugins/Middle/LirraStd/UI/Apps/ShellCommandDlg.h"
#include "Plugins/Middle/LirraStd/UI/Apps/SnmpDialogs.h"

#include "LirraRoadFixture.h"

#include "Platform/Gui/Services.h"
#include "PluginFramework/testsupport/DocumentSteps.h"

namespace {

using namespace appui;
namespace fs = std::filesystem;

class ServerAppRoad : public Road {
protected:
    template <class M> M& Model(const char* name) { return *dynamic_cast<M*>(Configs().apps.Find(name)); }

    CNetAppView& Apps() { return Show<CNetAppView>(); }
    CAppPage& Tab(CNetAppView& view, const std::string& application) {
        return ShowAppPage(view, application);
    }
    HWND Nested(GUI::CZoltpSheetHost& sheet, int tab) {
        T::ClickTab(sheet.Sheet().GetTabControl()->GetSafeHwnd(), tab);
        T::Pump();
        return sheet.GetPage(tab)->GetSafeHwnd();
    }
    HWND On(CNetAppView& view, const std::string& application) {
        CAppPage& page = Tab(view, application);
        if (!Checked(page.GetSafeHwnd(), page.Spec().useId))
            ClickOn(page.GetSafeHwnd(), page.Spec().useId);
        EXPECT_TRUE(Checked(page.GetSafeHwnd(), page.Spec().useId)) << application;
        return page.GetSafeHwnd();
    }
    void AddUser(HWND page, int addId) {
        driver.handlers.push_back([](HWND d) {
            Enter(d, IDC_LOGIN_USER_NAME, "kuvo-user");
            Enter(d, IDC_LOGIN_PASSWORD, "Kuvo-s3cret");
            ClickOn(d, IDOK);
        });
        ClickOn(page, addId);
    }

    Platform::CModalDialogDriver driver;
    Platform::CFileDialogRecorder files;
};

TEST_F(ServerAppRoad, TheServersAndTheAgentGenerateAndCompile) {
    const std::string sample = std::string(KUVO_SOURCE_DIR) + "/samples/RZA2M-Net";
    fs::copy(sample, dir, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    project = dir + "/KuvoProject.tvc";
    ASSERT_TRUE(others->Open(project));
    ASSERT_EQ(Lirra()->OpenProject(project.c_str()), 0);
    const std::string page = "<html><body>Kuvo</body></html>\n";
    testsupport::WriteFile(dir + "/www/index.html", page);

    CNetAppView& view = Apps();
    On(view, "FFSYS"); // the FTP server's files

    // FTP server: a login user.
    HWND ftp = On(view, "FTPd");
    AddUser(ftp, IDC_FTPD_ADD_USER);
    ASSERT_EQ(Model<CLirraFtpd>("FTPd").users.size(), 1u);

    // HTTP server: a page chosen through the file dialog, and a CGI.
    HWND http = On(view, "HTTPd");
    auto& httpd = dynamic_cast<CPageAppHttpServer&>(Tab(view, "HTTPd"));
    HWND contents = Nested(httpd.Sheet(), 0);
    const size_t contentsBefore = Model<CLirraHttpd>("HTTPd").contents.size();
    files.results.push_back({IDOK, {dir + "/www/index.html"}, ""});
    driver.handlers.push_back([](HWND d) {
        Enter(d, IDC_CONTENT_URL, "/kuvo.html");
        ClickOn(d, IDC_CONTENT_BROWSE);
        ClickOn(d, IDOK);
    });
    ClickOn(contents, IDC_HTTPD_ADD);
    driver.handlers.push_back([](HWND d) {
        auto* box = dynamic_cast<CComboBox*>(CWnd::FromHandle(Item(d, IDC_CONTENT_TYPE)));
        T::ChooseComboItem(box->GetSafeHwnd(), box->FindStringExact(-1, "cgi"));
        Enter(d, IDC_CONTENT_URL, "/kuvo_status");
        Enter(d, IDC_CONTENT_RESOURCE, "kuvo_status");
        ClickOn(d, IDOK);
    });
    ClickOn(contents, IDC_HTTPD_ADD);
    ASSERT_EQ(Model<CLirraHttpd>("HTTPd").contents.size(), contentsBefore + 2);
    EXPECT_EQ(Model<CLirraHttpd>("HTTPd").contents[contentsBefore].resource, dir + "/www/index.html");
    EXPECT_NE(http, nullptr);

    // Telnet server: a login user and a command.
    On(view, "Telnetd");
    auto& telnetd = dynamic_cast<CPageAppTelnetd&>(Tab(view, "Telnetd"));
    AddUser(Nested(telnetd.Sheet(), 2), IDC_SH_ADD_USER);
    driver.handlers.push_back([](HWND d) {
        Enter(d, IDC_SHCMD_NAME, "uptime");
        Enter(d, IDC_SHCMD_FUNCTION, "sh_uptime");
        ClickOn(d, IDOK);
    });
    ClickOn(Nested(telnetd.Sheet(), 3), IDC_SH_ADD_COMMAND);
    EXPECT_EQ(Model<CLirraTelnetd>("Telnetd").commands.back().name, "uptime");

    // SNMP agent: a manager, a community and a trap destination.
    On(view, "SNMP");
    auto& snmp = dynamic_cast<CPageAppSnmp&>(Tab(view, "SNMP"));
    Nested(snmp.Sheet(), 0);
    driver.handlers.push_back([](HWND d) {
        PutAndLeave(d, IDC_SNMP_PORT, "162");
        Put(d, IDC_SNMP_IP_ADDRESS, "192.168.0.10");
        ClickOn(d, IDOK);
    });
    ClickOn(Nested(snmp.Sheet(), 3), IDC_SNMP_ADD_MANAGER);
    driver.handlers.push_back([](HWND d) {
        Enter(d, IDC_SNMP_COM_NAME, "kuvo-community");
        ClickOn(d, IDOK);
    });
    ClickOn(Nested(snmp.Sheet(), 4), IDC_SNMP_ADD_COMMUNITY);
    driver.handlers.push_back([](HWND d) {
        Enter(d, IDC_SNMP_COM_NAME, "kuvo-community");
        PutAndLeave(d, IDC_SNMP_PORT, "162");
        Put(d, IDC_SNMP_IP_ADDRESS, "192.168.0.10");
        ClickOn(d, IDOK);
    });
    ClickOn(Nested(snmp.Sheet(), 5), IDC_SNMP_ADD_TRAP_DEST);
    const CLirraSnmp& agent = Model<CLirraSnmp>("SNMP");
    ASSERT_EQ(agent.managers.size(), 1u);
    ASSERT_EQ(agent.traps.size(), 1u);
    EXPECT_EQ(agent.communities.back().name, "kuvo-community");
    EXPECT_TRUE(boxes.requests.empty()) << Utf8(boxes.requests.empty() ? "" : boxes.requests[0].text);

    Save();
    EXPECT_TRUE(Lirra()->Validate());
    const std::string saved = testsupport::ReadFile(project);
    EXPECT_NE(saved.find("Kuvo-s3cret"), std::string::npos) << "the project file keeps the passwords";

    const std::string out = dir + "/out";
    std::string console;
    ASSERT_EQ(roadtest::RunHeadless(project, out, console), 0) << roadtest::Problems(console);
    for (const char* file :
         {"lirra_ftpd_cfg.c", "lirra_httpd_cfg.c", "lirra_telnetd_cfg.c", "lirra_snmp_cfg.c"})
        EXPECT_TRUE(fs::exists(out + "/" + file)) << file;
    const std::string httpSource = testsupport::ReadFile(out + "/lirra_httpd_cfg.c");
    EXPECT_NE(httpSource.find("lirra_httpd_data0"), std::string::npos) << httpSource;
    EXPECT_NE(httpSource.find(std::to_string(page.size()) + "U"), std::string::npos) << httpSource;
    EXPECT_NE(httpSource.find("0x4B, 0x75, 0x76, 0x6F"), std::string::npos) << "the bytes of \"Kuvo\"";
    EXPECT_NE(httpSource.find("kuvo_status"), std::string::npos) << httpSource;
    roadtest::ExpectGeneratedSourcesCompile(out);

    // The export beside the project: no password, no community name.
    const std::string exported = dir + "/KuvoProject.xml";
    fs::copy_file(project, exported, fs::copy_options::overwrite_existing);
    ASSERT_TRUE(testsupport::Saved(*Lirra()->GetLirraDocument(), exported));
    const std::string text = testsupport::ReadFile(exported);
    EXPECT_NE(text.find("kuvo-user"), std::string::npos);
    EXPECT_EQ(text.find("Kuvo-s3cret"), std::string::npos);
    EXPECT_EQ(text.find("kuvo-community"), std::string::npos);
}

} // namespace
