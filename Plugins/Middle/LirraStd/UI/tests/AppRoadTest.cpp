// The road through the application view with the real plug-ins: the network
// sample opened by the kernel and CPU plug-in libraries of the build and by
// the stack; every application of the view switched on in its page (a
// DHCP, an SNTP and a TFTP server added through their dialogs), the project
// saved as the host saves it and generated headless: each application's
// configuration file is written and everything compiles for the host and
// the Cortex-A9. Switched off again, the applications leave no socket and
// no kernel object behind, and the project validates.

#include "AppUiFixture.h"

#include "LirraRoadFixture.h"

#include "Platform/Gui/Services.h"

#include <map>

namespace {

using namespace appui;
namespace fs = std::filesystem;

class AppRoad : public Road {
protected:
    void SetUp() override {
        // Every kernel object the stack sends, counted by kind and ID.
        frame.onMessage = [this](UINT message, WPARAM w, LPARAM l) {
            if (!counting || (message != UM_ADD_KERNEL_OBJECT && message != UM_REMOVE_KERNEL_OBJECT))
                return;
            const std::string object = lirradoc::DescribeObject(w, l);
            held[object.substr(0, object.find(" ext="))] += message == UM_ADD_KERNEL_OBJECT ? 1 : -1;
        };
        Road::SetUp();
    }

    CNetAppView& Apps() { return Show<CNetAppView>(); }
    CAppPage& Tab(CNetAppView& view, const std::string& application) {
        return ShowAppPage(view, application);
    }

    std::vector<std::string> ExternalSockets() const {
        std::vector<std::string> ids;
        for (const auto& socket : Configs().sockets)
            ids.push_back(socket.socid() + "@" + socket.bindif());
        return ids;
    }

    Platform::CModalDialogDriver driver;
    // While the pages are clicked.
    std::map<std::string, int> held;
    bool counting = false;
};

TEST_F(AppRoad, EveryApplicationOnGeneratesAndOffLeavesNothing) {
    const std::string sample = std::string(KUVO_SOURCE_DIR) + "/samples/RZA2M-Net";
    fs::copy(sample, dir, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    project = dir + "/KuvoProject.tvc";
    ASSERT_TRUE(others->Open(project));
    ASSERT_EQ(Lirra()->OpenProject(project.c_str()), 0);
    const std::vector<std::string> socketsBefore = ExternalSockets();

    // Application, its script's name, and the servers it needs added.
    struct App {
        const char* application;
        const char* file;
    };
    const App apps[] = {
        {"FFSYS", "lirra_ffsys_cfg.c"},   {"DHCPClient", "lirra_dhcpc_cfg.c"}, {"DHCPd", "lirra_dhcpd_cfg.c"},
        {"BOOTPc", "lirra_bootpc_cfg.c"}, {"BSDwrp", "lirra_bsdwrp_cfg.c"},    {"DNSc", nullptr},
        {"FTPc", "lirra_ftpc_cfg.c"},     {"Ping", "lirra_ping_cfg.c"},        {"POP3c", "lirra_pop3c_cfg.c"},
        {"SMTPua", "lirra_smtpua_cfg.c"}, {"RSTP", "lirra_rstp_cfg.c"},        {"SNTPc", "lirra_sntpc_cfg.c"},
        {"SNTPd", "lirra_sntpd_cfg.c"},   {"TFTPc", "lirra_tftpc_cfg.c"},      {"TFTPd", "lirra_tftpd_cfg.c"},
    };
    CNetAppView& view = Apps();
    // The servers' dialogs: the first interface, OK.
    auto firstInterface = [this](int comboId) {
        driver.handlers.push_back([comboId](HWND d) {
            T::ChooseComboItem(Item(d, comboId), 0);
            ClickOn(d, IDOK);
        });
    };
    counting = true;
    for (const App& app : apps) {
        SCOPED_TRACE(app.application);
        CAppPage& page = Tab(view, app.application);
        HWND window = page.GetSafeHwnd();
        if (!Checked(window, page.Spec().useId))
            ClickOn(window, page.Spec().useId);
        ASSERT_TRUE(Checked(window, page.Spec().useId));
        const std::string name = app.application;
        if (name == "DHCPd") {
            firstInterface(IDC_DHCPD_DLG_INTERFACE);
            ClickOn(window, IDC_APP_ADD);
        } else if (name == "SNTPd" || name == "TFTPd") {
            firstInterface(IDC_SERVER_INTERFACE);
            ClickOn(window, IDC_APP_ADD);
        }
    }
    counting = false;
    EXPECT_FALSE(held.empty());
    EXPECT_EQ(dynamic_cast<CLirraDhcpd*>(Configs().apps.Find("DHCPd"))->servers.size(), 1u);
    EXPECT_EQ(dynamic_cast<CLirraSntpd*>(Configs().apps.Find("SNTPd"))->servers.size(), 1u);
    Save();
    for (const App& app : apps)
        EXPECT_TRUE(Configs().apps.Find(app.application)->enable()) << app.application;
    EXPECT_TRUE(Lirra()->Validate());

    const std::string out = dir + "/out";
    std::string console;
    ASSERT_EQ(roadtest::RunHeadless(project, out, console), 0) << roadtest::Problems(console);
    std::map<std::string, std::string> written;
    for (const App& app : apps)
        if (app.file) {
            EXPECT_TRUE(fs::exists(out + "/" + app.file)) << app.file;
            written[app.file] = testsupport::ReadFile(out + "/" + app.file);
        }
    roadtest::ExpectGeneratedSourcesCompile(out);

    // Off again, page by page.
    counting = true;
    for (const App& app : apps) {
        SCOPED_TRACE(app.application);
        CAppPage& page = Tab(view, app.application);
        if (Checked(page.GetSafeHwnd(), page.Spec().useId))
            ClickOn(page.GetSafeHwnd(), page.Spec().useId);
    }
    counting = false;
    Save();
    for (const App& app : apps)
        EXPECT_FALSE(Configs().apps.Find(app.application)->enable()) << app.application;
    // No socket of theirs is left, none moved.
    std::vector<std::string> left = ExternalSockets();
    for (const std::string& socket : left)
        EXPECT_NE(std::find(socketsBefore.begin(), socketsBefore.end(), socket), socketsBefore.end())
            << socket;
    // Every kernel object they registered is removed again (the sample's
    // own that the project held before count below zero).
    for (const auto& [object, count] : held)
        EXPECT_LE(count, 0) << object;
    EXPECT_TRUE(Lirra()->Validate());
    const std::string again = dir + "/again";
    ASSERT_EQ(roadtest::RunHeadless(project, again, console), 0) << roadtest::Problems(console);
    for (const auto& [file, text] : written) {
        if (fs::exists(again + "/" + file)) {
            EXPECT_NE(testsupport::ReadFile(again + "/" + file), text)
                << file << " says the application is used";
        }
    }
    roadtest::ExpectGeneratedSourcesCompile(again);
}

} // namespace
