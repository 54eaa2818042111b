// Pictures of the forwarding view and its two dialogs in both languages, at
// the default size and in the view area of a frame of 800 x 560.

#include "LirraUiFixture.h"

#include "Plugins/Middle/LirraStd/UI/Forwarding/ForwardingIds.h"
#include "Plugins/Middle/LirraStd/UI/Forwarding/ForwardingView.h"

using namespace lirraui;

namespace {

// Fills the forwarding settings with one route and one filter, shows the view at each size of
// kViewSizes and pictures it, then opens the route and the filter dialog by their Add buttons and
// pictures both. It runs once per UI language, and the language suffix keeps the picture names of
// the two runs apart. The settings are written before the page is shown, so the view has a route
// and a filter to load.
class ForwardingScreenshots : public LirraWindows, public ::testing::WithParamInterface<LANGID> {};

TEST_P(ForwardingScreenshots, TheViewAndBothDialogs) {
    const LANGID language = GetParam();
    Start(kInstalledDescription, language);
    ClickOn(Select().GetSafeHwnd(), IDC_LIRRA_USE);
    CLirraForwarding& forwarding = Configs().forwarding;
    forwarding.enable = true;
    forwarding.natConvert = true;
    ForwardingRoute route;
    route.ipaddr = "192.168.10.0";
    route.subnet = "255.255.255.0";
    route.gateway = "192.168.0.254";
    forwarding.routes = {route};
    ForwardingFilter filter;
    filter.proto = "6";
    filter.dstport = "80";
    filter.fwip = "192.168.0.10";
    filter.fwport = "8080";
    forwarding.filters = {filter};
    forwarding.filterTableSize = 4;
    const std::string suffix = language == 1033 ? ".en" : ".ja";
    for (const ViewSize& size : kViewSizes) {
        ResizeViewArea(size.width, size.height);
        Picture(ShowPage<CForwardingView>("転送機能", "Forwarding").GetSafeHwnd(),
                std::string("ForwardingView.") + size.name + suffix, size.fit);
    }
    CForwardingView& view = ShowPage<CForwardingView>("転送機能", "Forwarding");
    Platform::CModalDialogDriver driver;
    // Queued before the clicks, because a click on Add does not return until its modal dialog is
    // closed. The order is that of the clicks: route first, filter second.
    driver.handlers.push_back([&](HWND dialog) {
        Picture(dialog, "ForwardingRouteDialog" + suffix);
        ClickOn(dialog, IDCANCEL);
    });
    driver.handlers.push_back([&](HWND dialog) {
        T::ChooseComboItem(Item(dialog, IDC_FLT_PROTOCOL), 2);
        Picture(dialog, "ForwardingFilterDialog" + suffix);
        ClickOn(dialog, IDCANCEL);
    });
    ClickOn(view.GetSafeHwnd(), IDC_FWD_ROUTE_ADD);
    ClickOn(view.GetSafeHwnd(), IDC_FWD_FILTER_ADD);
    // Fails when a click opened no dialog, which would otherwise just leave a picture out.
    EXPECT_EQ(driver.opened.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Languages, ForwardingScreenshots, ::testing::Values(LANGID(1041), LANGID(1033)),
                         [](const ::testing::TestParamInfo<LANGID>& info) {
                             return info.param == 1033 ? std::string("English") : std::string("Japanese");
                         });

} // namespace
