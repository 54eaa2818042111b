// The road through the SSL and forwarding views with the real plug-ins: the
// network sample opened by the kernel and CPU plug-in libraries of the
// build and by the stack; a root certificate, a client certificate and its
// key made by OpenSSL now and chosen on the certificate tabs; forwarding
// with translation, a route and a filter; the project saved as the host
// saves it and generated headless: the generated files hold the
// certificates' DER bytes and the forwarding tables, and compile for the
// host and the Cortex-A9.

#include "Plugins/Middle/LirraStd/UI/Forwarding/ForwardingIds.h"
#include "Plugins/Middle/LirraStd/UI/Forwarding/ForwardingView.h"
#include "Plugins/Middle/LirraStd/UI/Ssl/SslIds.h"
#include "Plugins/Middle/LirraStd/UI/Ssl/SslView.h"

#include "LirraRoadFixture.h"
#include "PluginFramework/TalIPv4Address.h"

#include "Platform/testsupport/TestCertificates.h"

namespace {

using namespace lirraui;
namespace fs = std::filesystem;

class SslRoad : public Road {
protected:
    std::string File(const std::string& name, const std::string& contents) {
        const std::string path = dir + "/" + name;
        testsupport::WriteFile(path, contents);
        return path;
    }
};

TEST_F(SslRoad, CertificatesAndForwardingReachTheGeneratedFiles) {
    const std::string sample = std::string(KUVO_SOURCE_DIR) + "/samples/RZA2M-Net";
    fs::copy(sample, dir, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    project = dir + "/KuvoProject.tvc";
    ASSERT_TRUE(others->Open(project));
    ASSERT_EQ(Lirra()->OpenProject(project.c_str()), 0);

    const Platform::Test::CTestKey caKey(2048);
    const Platform::Test::CTestKey clientKey(1024);
    const auto ca = Platform::Test::MakeTestCertificate(caKey, {{"C", "JP"}, {"CN", "Road Root CA"}});
    const auto client =
        Platform::Test::MakeTestCertificate(clientKey, {{"C", "JP"}, {"CN", "road-device"}}, "SHA256", &caKey,
                                            {{"C", "JP"}, {"CN", "Road Root CA"}});
    const std::string rootPath = File("road-root.crt", ca.pem);
    const std::string clientPath = File("road-client.cer", std::string(client.der.begin(), client.der.end()));
    const std::string keyPath = File("road-client.key", clientKey.Pkcs1Pem());

    // SSL: used, a root certificate, a client certificate and its key.
    CSslView& ssl = Show<CSslView>();
    auto tab = [&](int index) {
        T::ClickTab(ssl.Sheet().Sheet().GetTabControl()->GetSafeHwnd(), index);
        T::Pump();
        return ssl.Sheet().GetPage(index)->GetSafeHwnd();
    };
    HWND general = tab(0);
    ASSERT_TRUE(Checked(general, IDC_SSL_USE)) << "the sample uses SSL";
    EnterAndLeave(general, IDC_SSL_MAX_SESSION, "4");
    // Room for the second root certificate.
    EnterAndLeave(general, IDC_SSL_CA_CERT_MAX, "2");
    Platform::CFileDialogRecorder files;
    ClickOn(tab(1), IDC_SSL_ROOT_ADD);
    files.results.push_back({IDOK, {rootPath}, ""});
    ssl.Root().RecordList(0).Browse(1);
    HWND clientPage = tab(2);
    ClickOn(clientPage, IDC_SSL_CLIENT_ADD);
    ClickOn(clientPage, IDC_SSL_KEY_ADD);
    files.results.push_back({IDOK, {clientPath}, ""});
    ssl.Client().RecordList(0).Browse(0);
    files.results.push_back({IDOK, {keyPath}, ""});
    ssl.Client().RecordList(1).Browse(0);
    EXPECT_TRUE(boxes.requests.empty()) << testing::PrintToString(boxes.requests.size());
    EXPECT_EQ(ssl.Client().RecordList(1).List().GetItemText(0, 3), "1024 bits");

    // Forwarding: translation on the first interface, a route and a filter.
    HWND forwarding = Show<CForwardingView>().GetSafeHwnd();
    ClickOn(forwarding, IDC_FWD_USE);
    ClickOn(forwarding, IDC_FWD_NAT);
    Platform::CModalDialogDriver driver;
    driver.handlers.push_back([](HWND d) {
        SetIPAddressCtrlText("192.168.10.0", Item(d, IDC_RTE_DESTINATION));
        SetIPAddressCtrlText("255.255.255.0", Item(d, IDC_RTE_MASK));
        SetIPAddressCtrlText("192.168.0.254", Item(d, IDC_RTE_GATEWAY));
        T::ChooseComboItem(Item(d, IDC_RTE_INTERFACE), 0);
        ClickOn(d, IDOK);
    });
    driver.handlers.push_back([](HWND d) {
        T::ChooseComboItem(Item(d, IDC_FLT_PROTOCOL), 2); // TCP
        Enter(d, IDC_FLT_RECEIVE_PORT, "80");
        SetIPAddressCtrlText("192.168.0.10", Item(d, IDC_FLT_FORWARD_ADDRESS));
        Enter(d, IDC_FLT_FORWARD_PORT, "8080");
        ClickOn(d, IDOK);
    });
    ClickOn(forwarding, IDC_FWD_ROUTE_ADD);
    ClickOn(forwarding, IDC_FWD_FILTER_ADD);
    ASSERT_EQ(Configs().forwarding.routes.size(), 2u) << "the global route and the new one";
    ASSERT_EQ(Configs().forwarding.filters.size(), 1u);
    Save();

    const std::string out = dir + "/out";
    std::string console;
    ASSERT_EQ(roadtest::RunHeadless(project, out, console), 0) << roadtest::Problems(console);
    const std::string sslFile = testsupport::ReadFile(out + "/lirra_ssl_cfg.c");
    for (const char* name : {"sample_root_ca", "root_ssl_cer0", "cl_ssl_cer0", "prv_ssl_key0"})
        EXPECT_NE(sslFile.find(name), std::string::npos) << name;
    // The key's DER bytes: its length is what the table says.
    const std::vector<unsigned char> keyDer = clientKey.Pkcs1Der();
    EXPECT_NE(sslFile.find("\"prv_ssl_key0\", prv_ssl_key0, " + std::to_string(keyDer.size()) + "U"),
              std::string::npos)
        << sslFile.substr(sslFile.find("lirra_ssl_client_key"));
    EXPECT_NE(sslFile.find("\"cl_ssl_cer0\", cl_ssl_cer0, " + std::to_string(client.der.size()) + "U"),
              std::string::npos);
    const std::string header = testsupport::ReadFile(out + "/lirra_cfg.h");
    for (const char* line : {"#define LIRRA_FWD_USE 1", "#define LIRRA_FWD_NAT 1",
                             "#define LIRRA_FWD_ROUTE_CNT 2U", "#define LIRRA_FWD_FILTER_CNT 1U"})
        EXPECT_NE(header.find(line), std::string::npos) << line;
    const std::string source = testsupport::ReadFile(out + "/lirra_cfg.c");
    for (const char* line :
         {"{ 0x00000000U, 0x00000000U, 0x00000000U, ", "{ 0xC0A80A00U, 0xFFFFFF00U, 0xC0A800FEU, ",
          "{ 6U, 0U, 80U, 0xC0A8000AU, 8080U },"})
        EXPECT_NE(source.find(line), std::string::npos) << line << "\n" << source;
    roadtest::ExpectGeneratedSourcesCompile(out);
}

} // namespace
