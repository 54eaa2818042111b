// Pictures of the application view with each of its pages, with each use
// box checked, in both languages, at the default size and in the view area
// of a frame of 800 x 560: Screenshots/ in the test program's work folder.

#include "AppUiFixture.h"

#include "Platform/Gui/Services.h"

using namespace appui;

namespace {

class AppScreenshots : public AppWindows, public ::testing::WithParamInterface<LANGID> {
protected:
};

TEST_P(AppScreenshots, EveryPage) {
    const LANGID language = GetParam();
    StartApps(kInstalledDescription, language);
    const std::string suffix = language == 1033 ? ".en" : ".ja";
    const std::vector<std::string> names = PageNames();
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        HWND page = AppTab(name);
        const int use = AppPage(name).Spec().useId;
        if (!Checked(page, use))
            ClickOn(page, use);
    }
    for (const ViewSize& size : kViewSizes) {
        Resize(size);
        SelectApps();
        for (const std::string& name : names) {
            AppTab(name);
            Picture(Apps().GetSafeHwnd(), "AppView." + name + "." + size.name + suffix, size.fit);
        }
    }
}

// The DHCP server dialog with an option shown, and the interface dialog.
TEST_P(AppScreenshots, Dialogs) {
    const LANGID language = GetParam();
    StartApps(kInstalledDescription, language);
    const std::string suffix = language == 1033 ? ".en" : ".ja";
    Platform::CModalDialogDriver driver;
    driver.handlers.push_back([&](HWND d) {
        Picture(d, "DhcpdDialog.new" + suffix);
        ClickOn(d, IDC_DHCPD_DLG_OPT_USE);
        ClickOn(d, IDC_DHCPD_DLG_ADDRESS);
        auto& dialog = *dynamic_cast<CDHCPdEdit*>(CWnd::FromHandle(d));
        dialog.Items().AddItem("192.168.0.1");
        ClickOn(d, IDC_DHCPD_DLG_OPT_SET);
        dialog.Macs().AddItem("12-34-56-78-9A-BC");
        Picture(d, "DhcpdDialog.options" + suffix);
        // The buttons of the editable lists show a sign only: each says what
        // it does in a tool tip and to assistive tools, in the UI language.
        for (GUI::CZoltpEditableListBox* box : {&dialog.Macs(), &dialog.Items()})
            for (const auto& [id, says] :
                 {std::pair{int(GUI::CZoltpEditableListBox::kNewId), language == 1033 ? "New" : "新規"},
                  std::pair{int(GUI::CZoltpEditableListBox::kDeleteId),
                            language == 1033 ? "Delete" : "削除"}}) {
                CWnd* button = box->GetDlgItem(id);
                ASSERT_NE(button, nullptr) << id;
                EXPECT_EQ(Utf8(button->GetToolTipText()), says) << id;
                EXPECT_EQ(Utf8(button->GetAccessibleName()), says) << id;
            }
        ClickOn(d, IDCANCEL);
    });
    DhcpdServer server;
    CPageAppDHCPd::EditServer(*Document(), &frame, server);
    for (const auto& [spec, name] : {std::pair{&kSntpServerDialog, "SntpdServerDialog"},
                                     std::pair{&kTftpServerDialog, "TftpdServerDialog"}}) {
        driver.handlers.push_back([&, name = std::string(name)](HWND d) {
            Picture(d, name + suffix);
            ClickOn(d, IDCANCEL);
        });
        CServerInterfaceDialog dialog(*Document(), *spec, &frame);
        dialog.DoModal();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, AppScreenshots, ::testing::Values(LANGID(1041), LANGID(1033)),
                         [](const ::testing::TestParamInfo<LANGID>& info) {
                             return info.param == 1033 ? std::string("English") : std::string("Japanese");
                         });

} // namespace
