// The pages of the client applications: their rows against their models,
// their enable rules and their own handlers.

#include "AppUiFixture.h"

using namespace appui;

namespace {

// BOOTP: the boot function only while the use box and the INI box are
// checked; the counts as their elements allow while the page is on.
TEST_F(AppWindows, BootpEnableRules) {
    struct Case {
        bool use;
        bool ini;
        std::vector<int> enabled;
    };
    const std::vector<int> all = {IDC_BOOTPC_USE,    IDC_BOOTPC_DNS_NUM,     IDC_BOOTPC_DNS_NUM_SPIN,
                                  IDC_BOOTPC_GW_NUM, IDC_BOOTPC_GW_NUM_SPIN, IDC_BOOTPC_INI,
                                  IDC_BOOTPC_FUNC};
    const Case cases[] = {
        {false, true, {IDC_BOOTPC_USE}},
        {false, false, {IDC_BOOTPC_USE}},
        {true,
         false,
         {IDC_BOOTPC_USE, IDC_BOOTPC_DNS_NUM, IDC_BOOTPC_DNS_NUM_SPIN, IDC_BOOTPC_GW_NUM,
          IDC_BOOTPC_GW_NUM_SPIN, IDC_BOOTPC_INI}},
        {true, true, all},
    };
    StartApps();
    HWND page = AppTab("BOOTPc");
    for (const Case& c : cases) {
        if (Checked(page, IDC_BOOTPC_USE) != c.use)
            ClickOn(page, IDC_BOOTPC_USE);
        if (Checked(page, IDC_BOOTPC_INI) != c.ini) {
            // Clicked as the user would; a disabled box is set as a load sets it.
            if (Enabled(page, IDC_BOOTPC_INI))
                ClickOn(page, IDC_BOOTPC_INI);
            else
                SendDlgItemMessage(page, IDC_BOOTPC_INI, BM_SETCHECK, c.ini ? BST_CHECKED : BST_UNCHECKED, 0);
        }
        EXPECT_EQ(EnabledOf(page, all), c.enabled) << c.use << c.ini;
    }
}

// BOOTP: the boot function takes the characters of a C identifier (an
// upper-case W too), at most 128 of them; the counts are corrected when left.
TEST_F(AppWindows, BootpFieldsTakeWhatTheyMay) {
    StartApps();
    HWND page = AppTab("BOOTPc");
    ClickOn(page, IDC_BOOTPC_USE);
    Enter(page, IDC_BOOTPC_FUNC, "Wake_Up-9;W");
    EXPECT_EQ(Text(page, IDC_BOOTPC_FUNC), "Wake_Up9W");
    Enter(page, IDC_BOOTPC_FUNC, std::string(130, 'a'));
    EXPECT_EQ(Text(page, IDC_BOOTPC_FUNC), std::string(128, 'a'));
    EnterAndLeave(page, IDC_BOOTPC_DNS_NUM, "9");
    EXPECT_EQ(Text(page, IDC_BOOTPC_DNS_NUM), "4") << "the element's upper limit";
    Enter(page, IDC_BOOTPC_FUNC, " boot ");
    Commit();
    const CLirraBootpc& model = Model<CLirraBootpc>("BOOTPc");
    EXPECT_EQ(model.dnsCount, 4u);
    EXPECT_EQ(model.bootFunction, "boot");
}

// File system: the selection shown by the two buttons and stored by them;
// the drive found by its text; what is enabled for each selection.
TEST_F(AppWindows, FileSystemSelectionAndDrive) {
    struct Case {
        int32_t selection;
        std::string drive;
        bool other;             // the button of another file system checked
        std::string shownDrive; // selected item
        int32_t saved;
        std::string savedDrive;
    };
    const Case cases[] = {
        {0, "D", true, "D", 0, "D"},  {1, "E", false, "E", 1, "E"},
        {5, "C", false, "C", 1, "C"}, // any other value: the simple file system
        {1, "d", false, "D", 1, "D"}, // another case: the item of that text
        {1, "X", false, "C", 1, "C"}, // none: the first item
    };
    StartApps();
    CLirraFfsys& model = Model<CLirraFfsys>("FFSYS");
    for (const Case& c : cases) {
        model.selection = c.selection;
        model.drive = c.drive;
        SelectApps();
        HWND page = AppTab("FFSYS");
        EXPECT_EQ(Checked(page, IDC_FFSYS_OTHER), c.other) << c.selection;
        EXPECT_EQ(Checked(page, IDC_FFSYS_SIMPLE), !c.other) << c.selection;
        EXPECT_EQ(Text(page, IDC_FFSYS_DRV), c.shownDrive) << c.drive;
        Commit();
        EXPECT_EQ(model.selection, c.saved);
        EXPECT_EQ(model.drive, c.savedDrive);
    }
}

TEST_F(AppWindows, FileSystemEnableRules) {
    const std::vector<int> all = {IDC_FFSYS_USE,           IDC_FFSYS_OTHER,    IDC_FFSYS_SIMPLE,
                                  IDC_FFSYS_INC,           IDC_FFSYS_DRV,      IDC_FFSYS_FILE_CNT,
                                  IDC_FFSYS_FILE_CNT_SPIN, IDC_FFSYS_FILE_LEN, IDC_FFSYS_FILE_LEN_SPIN};
    StartApps();
    HWND page = AppTab("FFSYS");
    EXPECT_EQ(EnabledOf(page, all), std::vector<int>{IDC_FFSYS_USE});
    ClickOn(page, IDC_FFSYS_USE);
    EXPECT_EQ(
        EnabledOf(page, all),
        (std::vector<int>{IDC_FFSYS_USE, IDC_FFSYS_OTHER, IDC_FFSYS_SIMPLE, IDC_FFSYS_DRV, IDC_FFSYS_FILE_CNT,
                          IDC_FFSYS_FILE_CNT_SPIN, IDC_FFSYS_FILE_LEN, IDC_FFSYS_FILE_LEN_SPIN}));
    ClickOn(page, IDC_FFSYS_OTHER);
    EXPECT_EQ(EnabledOf(page, all),
              (std::vector<int>{IDC_FFSYS_USE, IDC_FFSYS_OTHER, IDC_FFSYS_SIMPLE, IDC_FFSYS_INC}));
    Enter(page, IDC_FFSYS_INC, "my fs.h");
    EXPECT_EQ(Text(page, IDC_FFSYS_INC), "myfs.h") << "file-name characters only";
    Commit();
    EXPECT_EQ(Model<CLirraFfsys>("FFSYS").selection, 0);
    EXPECT_EQ(Model<CLirraFfsys>("FFSYS").includeFile, "myfs.h");
}

} // namespace
