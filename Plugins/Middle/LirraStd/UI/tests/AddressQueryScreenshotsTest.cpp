// Pictures of the IP address query view in both languages, at the default
// size and in the view area of a frame of 800 x 560.

#include "LirraUiFixture.h"

#include "Plugins/Middle/LirraStd/UI/AddressQuery/ArpView.h"

using namespace lirraui;

namespace {

class AddressQueryScreenshots : public LirraWindows, public ::testing::WithParamInterface<LANGID> {};

TEST_P(AddressQueryScreenshots, TheView) {
    const LANGID language = GetParam();
    Start(kInstalledDescription, language);
    ClickOn(Select().GetSafeHwnd(), IDC_LIRRA_USE);
    ASSERT_FALSE(Configs().interfaces.empty());
    // Set before the copy below is taken, so that both interfaces use DHCP and the list has two
    // rows.
    Configs().interfaces[0].ether()->ipv4().set_dhcp(true);
    Lirra::Standard::CZoltNetIf second = Configs().interfaces[0];
    second.set_id("ID_NETIF_DEV2");
    second.set_devname("Ethernet1");
    Configs().interfaces.push_back(second);
    // 1033 is the LANGID of US English and 1041 that of Japanese; the suffix keeps the pictures of
    // the two runs apart.
    const std::string suffix = language == 1033 ? ".en" : ".ja";
    for (const ViewSize& size : kViewSizes) {
        ResizeViewArea(size.width, size.height);
        CArpView& view = ShowPage<CArpView>("IPアドレス取得", "IP address query");
        ASSERT_GT(view.List().GetItemCount(), 0);
        // The tick and the address are put straight into the list, so the picture shows a finished
        // query although none is run. This is repeated for each size, after ShowPage has brought
        // the view up again.
        view.List().SetCheck(0, TRUE);
        view.List().SetItemText(0, 3, "192.168.1.10");
        Picture(view.GetSafeHwnd(), std::string("AddressQueryView.") + size.name + suffix, size.fit);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, AddressQueryScreenshots, ::testing::Values(LANGID(1041), LANGID(1033)),
                         [](const ::testing::TestParamInfo<LANGID>& info) {
                             return info.param == 1033 ? std::string("English") : std::string("Japanese");
                         });

} // namespace
