// The application base, its node tables, the list and the factory.

#include "LirraTestSupport.h"

#include "LirraNetAppKeys.h"

#include "Encoding/Babel.h"

#include <gtest/gtest.h>

using lirratest::Node;
using lirratest::ptree;

namespace {

// A model written the way the application models are: fields and a table.
class CTestServer : public CLirraNetAppModel<CTestServer> {
public:
    // Reset() is what gives session, port and mode their first values, as these fields have no
    // initialisers of their own. Called from this constructor, it runs the version of this class.
    CTestServer() : CLirraNetAppModel("TestServer") { Reset(); }

    // The table is built once, on the first call, and then shared. The order of its rows is the
    // order of the saved nodes. Two rows point at m_enable: the attribute is read and written,
    // CFG_TEST_USE is only written. Two rows point at mode: the second has a null key, so it adds
    // another radio button but no second node.
    static const std::vector<NetAppKey<CTestServer>>& Keys() {
        static const std::vector<NetAppKey<CTestServer>> keys = {
            {"<xmlattr>.enable", &CTestServer::m_enable, false, {"CFG_TEST_USE", "IDC_CHK_USE"}},
            {"CFG_TEST_USE", &CTestServer::m_enable, false, {}, kKeyWriteOnly},
            {"CFG_TEST_SESSION", &CTestServer::session, 1, {"CFG_TEST_SESSION", "IDC_ED_SESSION"}},
            {"CFG_TEST_PORT", &CTestServer::port, 21u, {"CFG_TEST_PORT", "IDC_CMB_PORT"}, kKeyComboData},
            {"CFG_TEST_BANNER",
             &CTestServer::banner,
             "Ready",
             {"CFG_TEST_BANNER", "IDC_ED_BANNER"},
             kKeyQuoted},
            {NetAppKey<CTestServer>(&CTestServer::LoadUsers, &CTestServer::SaveUsers)},
            {"CFG_TEST_PASSWORD", &CTestServer::password, "", {}, kKeySecret},
            {"CFG_TEST_ROOT", &CTestServer::root, "", {}, kKeyUtf8},
            {"CFG_TEST_MODE", &CTestServer::mode, 0, {"CFG_TEST_MODE", "IDC_RD_A"}, kKeyRadioData},
            {nullptr, &CTestServer::mode, 0, {"CFG_TEST_MODE", "IDC_RD_B"}, kKeyRadioData},
        };
        return keys;
    }

    // The values here repeat the defaults in Keys() and must be kept equal to them, since a
    // missing or unreadable key falls back to the table's value. The users have no default in the
    // table, so they are emptied here.
    void Reset() override {
        CLirraNetApp::Reset();
        session = 1;
        port = 21;
        banner = "Ready";
        password.clear();
        root.clear();
        mode = 0;
        users.clear();
    }
    // Adds an error only when all three conditions hold: version 300 or later, the application
    // enabled, and no interface ID_NETIF_ETH0 in the list.
    void Validate(unsigned version, std::vector<std::string>& errors,
                  const CLirraNetAppList& list) const override {
        if (version >= 300 && m_enable && !list.HasInterface("ID_NETIF_ETH0"))
            errors.push_back("no interface");
    }

    // Clears first, so that loading again replaces the users and does not append to them. Children
    // with another name are skipped, because the node also holds the keys of the other rows.
    void LoadUsers(const ptree& node) {
        users.clear();
        for (const auto& child : node)
            if (child.first == "User")
                users.push_back(child.second.data());
    }
    void SaveUsers(ptree& node, bool) const {
        // add() makes a new User node for each entry; put() would write each one over the last.
        for (const std::string& user : users)
            node.add("User", user);
    }

    int32_t session;
    uint32_t port;
    std::string banner;
    std::string password;
    std::string root;
    int32_t mode;
    std::vector<std::string> users;
};

CLirraNetApp* MakeTestApps(const std::string& name) {
    // Both names make a CTestServer, whose own name is TestServer. The object comes from a plain
    // new and no pointer is kept here, so the caller has to own it. Other names give null.
    if (name == "TestServer" || name == "Twice")
        return new CTestServer;
    return nullptr;
}

std::string Compact(const ptree& node) {
    return testxml::Compact(node, "NetApplication");
}

TEST(NetAppTable, LoadAndSaveFollowTheTable) {
    CTestServer app;
    // The input mixes good and bad keys: the port is no number, CFG_TEST_USE contradicts the
    // attribute, and the banner has blanks inside its quotes.
    app.Load(Node("<TestServer enable=\"true\"><CFG_TEST_SESSION>4</CFG_TEST_SESSION>"
                  "<CFG_TEST_BANNER>\" Hello \"</CFG_TEST_BANNER><User>a</User><User>b</User>"
                  "<CFG_TEST_PASSWORD>pw</CFG_TEST_PASSWORD><CFG_TEST_PORT>x</CFG_TEST_PORT>"
                  "<CFG_TEST_USE>false</CFG_TEST_USE></TestServer>")
                 .second);
    EXPECT_TRUE(app.enable()) << "a written-only key is not read";
    EXPECT_EQ(app.session, 4);
    EXPECT_EQ(app.port, 21u) << "a key that does not convert gives its default";
    // Only the quotes are taken off; the blanks inside them belong to the value. Saving puts the
    // quotes back, as the expected text below shows.
    EXPECT_EQ(app.banner, " Hello ");
    EXPECT_EQ(app.users, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(app.password, "pw");

    ptree saved;
    // With true as the last argument the keys go into a TestServer node of their own. With false,
    // as in the export below, they go straight into the given node.
    app.Save(saved, false, true);
    // Fields at their defaults are written too: the port that could not be read appears as 21, the
    // mode as 0 and the root as an empty node.
    EXPECT_EQ(Compact(saved),
              "<NetApplication><TestServer enable=\"true\"><CFG_TEST_USE>true</CFG_TEST_USE>"
              "<CFG_TEST_SESSION>4</CFG_TEST_SESSION><CFG_TEST_PORT>21</CFG_TEST_PORT>"
              "<CFG_TEST_BANNER>&quot; Hello &quot;</CFG_TEST_BANNER><User>a</User><User>b</User>"
              "<CFG_TEST_PASSWORD>pw</CFG_TEST_PASSWORD><CFG_TEST_ROOT/>"
              "<CFG_TEST_MODE>0</CFG_TEST_MODE></TestServer></NetApplication>");
    ptree exported;
    app.Save(exported, true, false);
    // get() without a default throws when the key is missing, so the export still writes the key,
    // with an empty value.
    EXPECT_EQ(exported.get<std::string>("CFG_TEST_PASSWORD"), "") << "secrets stay out of the export";
    EXPECT_EQ(exported.get<std::string>("CFG_TEST_SESSION"), "4");
}

TEST(NetAppTable, Utf8TextsRoundTripInCodePage932) {
    CTestServer app;
    // The field holds code page 932 while the node holds UTF-8; the kKeyUtf8 row converts in both
    // directions.
    app.root = babel::utf8_to_sjis_cp932("/ルート/公開");
    ptree saved;
    app.Save(saved, false, false);
    EXPECT_EQ(saved.get<std::string>("CFG_TEST_ROOT"), "/ルート/公開");
    CTestServer loaded;
    loaded.Load(saved);
    EXPECT_EQ(loaded.root, app.root);
}

TEST(NetAppTable, DescriptionDefaultsTakeOnlyControlsOfTheRightKind) {
    auto element = std::make_unique<DEXML::CZoltDexmlNetApp>();
    element->Read(
        lirratest::Element(
            "<Category name=\"TestServer\">"
            "<Parameter symbol=\"CFG_TEST_USE\"><CheckBox name=\"IDC_CHK_USE\" checked=\"true\"/></Parameter>"
            "<Parameter symbol=\"CFG_TEST_SESSION\"><CheckBox name=\"IDC_ED_SESSION\" "
            "checked=\"true\"/></Parameter>"
            "<Parameter symbol=\"CFG_TEST_PORT\"><ComboBox name=\"IDC_CMB_PORT\" selectedindex=\"5\">"
            "<Item data=\"0x15\"/></ComboBox></Parameter>"
            "<Parameter symbol=\"CFG_TEST_BANNER\"><TextBox name=\"IDC_ED_BANNER\" "
            "text=\"Welcome\"/></Parameter>"
            "<Parameter symbol=\"CFG_TEST_MODE\"><RadioButton name=\"IDC_RD_A\" checked=\"true\" "
            "data=\"0x2\"/>"
            "<RadioButton name=\"IDC_RD_B\" data=\"3\"/></Parameter></Category>"),
        nullptr);
    CTestServer app;
    // 7 differs from the table's default of 1, so the check below can tell an untouched field from
    // one that was reset.
    app.session = 7;
    app.ApplyDescription(element.get());
    EXPECT_TRUE(app.enable());
    EXPECT_EQ(app.session, 7) << "a check box gives a number field nothing";
    EXPECT_EQ(app.port, 21u) << "a selected index past the items leaves the field";
    EXPECT_EQ(app.banner, "Welcome");
    // 0x2 is read as hexadecimal. The second button's 3 is not taken because that button is not
    // checked.
    EXPECT_EQ(app.mode, 2) << "the checked radio button's data";
    // A null description is accepted and changes nothing.
    app.ApplyDescription(nullptr);
    EXPECT_EQ(app.banner, "Welcome");
}

// A NetApplication category in a folder where some applications are installed.
struct AppDescription {
    std::unique_ptr<DEXML::CZoltDexmlNetAppList> list = std::make_unique<DEXML::CZoltDexmlNetAppList>();

    AppDescription() {
        const std::string folder = testsupport::TestWorkFolder();
        // The file has to exist before the description is read, because the Install elements below
        // name it as the sign of an installed application.
        testsupport::WriteFile(folder + "/server.c", "");
        const std::string installed = "<Install><file>" + folder + "/server.c</file></Install>";
        // Four categories, of which one gives a model: Unknown is installed but the factory does
        // not know it, Twice is known but its Install names no file, and the last TestServer has
        // no Install at all.
        list->Read(lirratest::Element("<Category name=\"NetApplication\">"
                        "<Category name=\"Unknown\">" +
                        installed +
                        "</Category>"
                        "<Category name=\"TestServer\">" +
                        installed +
                        "<Parameter symbol=\"CFG_TEST_SESSION\"><SpinBox name=\"IDC_ED_SESSION\" pos=\"3\"/>"
                        "</Parameter></Category>"
                        "<Category name=\"Twice\"><Install/></Category>"
                        "<Category name=\"TestServer\"/></Category>"),
                   nullptr);
    }
};

TEST(NetAppList, BuildsKnownInstalledApplicationsWithTheirDefaults) {
    AppDescription d;
    CLirraNetAppList apps;
    // The factory must be set before Build, which asks it for the models.
    apps.SetFactory(&MakeTestApps);
    apps.Build(*d.list);
    ASSERT_EQ(apps.GetApps().size(), 1u) << "unknown and not installed applications have no model";
    EXPECT_EQ(apps.GetApps()[0]->name(), "TestServer");
    // The spin box's pos of 3 replaces the model's own 1. The cast holds because MakeTestApps
    // makes no other type.
    EXPECT_EQ(static_cast<CTestServer*>(apps.Find("TestServer"))->session, 3);
    // Names are compared with their case.
    EXPECT_EQ(apps.Find("testserver"), nullptr);
    EXPECT_EQ(FindNetAppByName(apps.GetApps().begin(), apps.GetApps().end(), "Twice"), apps.GetApps().end());
}

TEST(NetAppList, LoadsNodesOfItsModelsAndSavesThemAlike) {
    AppDescription d;
    CLirraNetAppList apps;
    apps.SetFactory(&MakeTestApps);
    apps.Build(*d.list);
    apps.Load(Node("<NetApplication><TestServer><CFG_TEST_SESSION>5</CFG_TEST_SESSION></TestServer>"
                   "<Other enable=\"true\"/><TestServer><CFG_TEST_PORT>80</CFG_TEST_PORT></TestServer>"
                   "<testserver><CFG_TEST_SESSION>9</CFG_TEST_SESSION></testserver></NetApplication>")
                  .second);
    const auto* app = static_cast<const CTestServer*>(apps.Find("TestServer"));
    EXPECT_EQ(app->port, 80u) << "a second node of the name loads into the same model";
    // The first node sets 5, then the second, which lacks the key, sets the table's 1. The
    // description's 3 does not come back.
    EXPECT_EQ(app->session, 1) << "the second node's missing key gives its default";
    ptree saved;
    apps.Save(saved, false);
    ptree exported;
    apps.Save(exported, true);
    EXPECT_EQ(saved.size(), 1u);
    // The two agree because no password was set, so the export has no secret to blank.
    EXPECT_EQ(Compact(exported), Compact(saved));
}

TEST(NetAppList, ValidatesEveryModelAgainstTheInterfaces) {
    AppDescription d;
    CLirraNetAppList apps;
    apps.SetFactory(&MakeTestApps);
    apps.Build(*d.list);
    // A disabled application passes CTestServer's check whatever the interfaces are.
    apps.Find("TestServer")->set_enable(true);
    std::vector<Lirra::Standard::CZoltNetIf> interfaces(1);
    // The list keeps the pointer: the id changed below is seen without another call. The vector
    // must therefore live as long as the list uses it.
    apps.SetInterfaces(&interfaces);
    std::vector<std::string> errors;
    apps.Validate(300, errors);
    EXPECT_EQ(errors, std::vector<std::string>{"no interface"});
    interfaces[0].set_id("ID_NETIF_ETH0");
    // CTestServer::Validate only appends, so the earlier error has to go before the next check.
    errors.clear();
    apps.Validate(300, errors);
    EXPECT_TRUE(errors.empty());
}

TEST(NetAppFactory, KnowsTheTwentyOneNamesAndMakesEachModel) {
    const std::vector<std::string> expected = {"DHCPClient", "HTTPd", "HTTPc", "FTPd",    "FTPc", "TFTPd",
                                               "TFTPc",      "Ping",  "FFSYS", "DHCPd",   "DNSc", "SMTPua",
                                               "POP3c",      "SNTPd", "SNTPc", "Telnetd", "SNMP", "BOOTPc",
                                               "BSDwrp",     "MQTTc", "RSTP"};
    // Comparing vectors checks the order as well as the names.
    EXPECT_EQ(NetAppNames(), expected);
    for (const std::string& name : expected) {
        // The created model belongs to the caller, and the unique_ptr frees it at the end of each
        // round.
        std::unique_ptr<CLirraNetApp> app(CreateNetApp(name));
        ASSERT_NE(app, nullptr) << name;
        EXPECT_EQ(app->name(), name);
        EXPECT_FALSE(app->enable()) << name;
    }
    EXPECT_EQ(CreateNetApp("httpd"), nullptr);
}

} // namespace
