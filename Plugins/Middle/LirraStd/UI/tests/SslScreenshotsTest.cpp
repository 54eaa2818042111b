// Pictures of the SSL view with each tab, and of the certificate viewer, in
// both languages, at the default size and in the view area of a frame of
// 800 x 560: Screenshots/ in the test program's work folder.

#include "LirraUiFixture.h"

#include "Plugins/Middle/LirraStd/UI/Ssl/SslIds.h"
#include "Plugins/Middle/LirraStd/UI/Ssl/SslView.h"

#include "Platform/testsupport/TestCertificates.h"

using namespace lirraui;

namespace {

// Fills the SSL settings with one root certificate, one client certificate and one key, then walks
// the general, root and client tabs at each size of kViewSizes and saves a picture of the view.
// The certificate viewer is opened last and pictured from inside its modal dialog. The test runs
// once per language id, and the pictures are for the eye: the checks cover just the viewer opening
// once and one English tab caption.
class SslScreenshots : public LirraWindows, public ::testing::WithParamInterface<LANGID> {};

TEST_P(SslScreenshots, EveryTabAndTheViewer) {
    const LANGID language = GetParam();
    Start(kInstalledDescription, language);
    ClickOn(Select().GetSafeHwnd(), IDC_LIRRA_USE);
    const Platform::Test::CTestKey key(1024);
    const auto certificate =
        Platform::Test::MakeTestCertificate(key, {{"C", "JP"}, {"O", "Kuvo"}, {"CN", "Kuvo Root CA"}});
    const std::string path = dir + "/root.crt";
    testsupport::WriteFile(path, certificate.pem);
    CLirraSSL& ssl = Configs().ssl;
    ssl.enable = true;
    ssl.rootCertificates = {
        {"root_ssl_cer0", Cp932(path), "sha256RSA", "1024 bits", "JP, Kuvo, Kuvo Root CA"}};
    // Unlike root.crt, client.crt and client.key are never written to dir; the paths and decoded
    // columns are shown as given here.
    ssl.clientCertificates = {
        {"cl_ssl_cer0", Cp932(dir + "/client.crt"), "sha256RSA", "2048 bits", "JP, device"}};
    ssl.clientPrivateKeys = {{"prv_ssl_key0", Cp932(dir + "/client.key"), "2048 bits", "65537"}};
    // The suffix keeps the two language runs from overwriting each other's pictures, as in
    // "SslView.root.", the size name, then ".en".
    const std::string suffix = language == 1033 ? ".en" : ".ja";
    const char* const tabs[] = {"general", "root", "client"};
    for (const ViewSize& size : kViewSizes) {
        ResizeViewArea(size.width, size.height);
        for (int tab = 0; tab < 3; ++tab) {
            CSslView& view = ShowPage<CSslView>("SSL");
            T::ClickTab(view.Sheet().Sheet().GetTabControl()->GetSafeHwnd(), tab);
            T::Pump();
            if (tab == 1)
                T::ClickListItem(view.Root().RecordList(0).List().GetSafeHwnd(), 0);
            if (tab == 2)
                T::ClickListItem(view.Client().RecordList(0).List().GetSafeHwnd(), 0);
            Picture(view.GetSafeHwnd(), std::string("SslView.") + tabs[tab] + "." + size.name + suffix,
                    size.fit);
        }
    }
    CSslView& view = ShowPage<CSslView>("SSL");
    Platform::CModalDialogDriver driver;
    // The handler must be queued before View(0) is called, because it takes the picture while the
    // dialog is open and then closes it with OK.
    driver.handlers.push_back([&](HWND dialog) {
        Picture(dialog, "SslCertificateViewer" + suffix);
        ClickOn(dialog, IDOK);
    });
    view.Root().RecordList(0).View(0);
    EXPECT_EQ(driver.opened.size(), 1u);
    if (language == 1033) {
        EXPECT_EQ(view.Sheet().Sheet().GetTabControl()->GetItemText(2), "Client certificates");
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, SslScreenshots, ::testing::Values(LANGID(1041), LANGID(1033)),
                         [](const ::testing::TestParamInfo<LANGID>& info) {
                             return info.param == 1033 ? std::string("English") : std::string("Japanese");
                         });

} // namespace
