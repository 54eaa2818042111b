// Pictures of the general view with each of its option pages, in both
// languages, at the default size and in the view area of a frame of
// 800 x 560: Screenshots/ in the test program's work folder.

#include "LirraUiFixture.h"

using namespace lirraui;

namespace {

class Screenshots : public LirraWindows, public ::testing::WithParamInterface<LANGID> {
protected:
};

TEST_P(Screenshots, GeneralViewAndEveryOptionPage) {
    const LANGID language = GetParam();
    Start(kInstalledDescription, language);
    Customize();
    Commit();
    const char* const tabs[] = {"basic", "ip", "arp", "tcp", "udp", "ipv6"};
    const std::string suffix = language == 1033 ? ".en" : ".ja";
    for (const ViewSize& size : kViewSizes) {
        Resize(size);
        Select();
        for (int tab = kBasic; tab <= kIpv6; ++tab) {
            Tab(OptionTab(tab));
            Picture(View(), std::string("GeneralView.") + tabs[tab] + "." + size.name + suffix, size.fit);
        }
    }
    if (language == 1033) {
        const char* const english[] = {"Basic", "IP", "ARP", "TCP", "UDP", "IPv6"};
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(General().Sheet().Sheet().GetTabControl()->GetItemText(i), english[i]);
        EXPECT_EQ(Text(View(), IDC_LIRRA_USE), "Use Lirra");
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, Screenshots, ::testing::Values(LANGID(1041), LANGID(1033)),
                         [](const ::testing::TestParamInfo<LANGID>& info) {
                             return info.param == 1033 ? std::string("English") : std::string("Japanese");
                         });

} // namespace
