/*
 * Runs the new-project wizard with test profiles and checks its pages, its buttons and the
 * ProjectSetup it fills in. Tests that need profiles write them, call Start(), queue handlers on
 * the modal driver and then run the wizard, which blocks until a handler presses Finish or Cancel.
 * With one profile the wizard has just the CPU page; with two, an OS page comes first and its
 * choice decides which chips the CPU page offers. The last test reaches the wizard through the
 * project manager, for a new project and for the migration of an old one.
 */
#include "DialogFixture.h"

#include "Configurator/FrameResources.h"
#include "Configurator/HostStrings.h"
#include "Configurator/ProjectWizard.h"

namespace {

using namespace DialogTest;
using Platform::Test::Click;
using Platform::Test::ClickListCheckBox;
using Platform::Test::ClickListItem;
using Platform::Test::ClickTreeItem;
using Platform::Test::Pump;

// Finish has two flags because a selected vendor leaves it visible but disabled, while the OS page
// hides it. For Next, one flag covers both.
struct Buttons {
    bool back;
    bool next;   // shown and enabled
    bool finish; // shown and enabled
    bool finishShown;
};

Buttons ButtonsOf(HWND sheet) {
    // Without this the buttons would still show the state from before the last click.
    Pump(); // the pages post their buttons
    const HWND back = GetDlgItem(sheet, ID_WIZBACK);
    const HWND next = GetDlgItem(sheet, ID_WIZNEXT);
    const HWND finish = GetDlgItem(sheet, ID_WIZFINISH);
    return {IsWindowEnabled(back) != FALSE, IsWindowVisible(next) && IsWindowEnabled(next),
            IsWindowVisible(finish) && IsWindowEnabled(finish), IsWindowVisible(finish) != FALSE};
}

CPropertySheet* SheetOf(HWND window) {
    return static_cast<CPropertySheet*>(CWnd::FromHandle(window));
}

CPropertyCPUPage* CpuPageOf(HWND window) {
    // Gives null when another page is active, so a caller can check that the CPU page is showing.
    return dynamic_cast<CPropertyCPUPage*>(SheetOf(window)->GetActivePage());
}

class Wizard : public DialogFixture {};

TEST_F(Wizard, NoProfilesShowsNothing) {
    fs::create_directories(folder.Path("Standard")); // no CPU folder: no profile
    Start();
    ProjectSetup setup;
    Platform::CModalDialogDriver driver;
    EXPECT_FALSE(RunNewProjectWizard(Profiles(), setup));
    // The wizard returns false without opening a window, which is why no handler is queued.
    EXPECT_TRUE(driver.opened.empty());
}

TEST_F(Wizard, OneProfileShowsTheCpuPageAndItsRules) {
    WriteProfiles(false);
    Start();
    ProjectSetup setup;
    Platform::CModalDialogDriver driver;
    driver.handlers.push_back([&](HWND sheet) {
        ASSERT_EQ(SheetOf(sheet)->GetPageCount(), 1);
        // The program's icon, big and small.
        const HICON program = LoadIcon(nullptr, IDR_MAINFRAME);
        ASSERT_NE(program, nullptr);
        EXPECT_EQ(SheetOf(sheet)->GetIcon(TRUE), program);
        EXPECT_EQ(SheetOf(sheet)->GetIcon(FALSE), program);
        CPropertyCPUPage* page = CpuPageOf(sheet);
        ASSERT_NE(page, nullptr);
        // One vendor item for the chips of both Morvane plug-ins, sorted by name; Zeta has none.
        EXPECT_EQ(
            TreeTexts(page->m_tree),
            (std::vector<std::string>{"Morvane", "Morvane/RZA1H", "Morvane/RZA2L", "Morvane/RZA2M", "Zeta"}));
        // Vendors are bold, chips are not.
        const HTREEITEM vendor = page->m_tree.GetRootItem();
        EXPECT_EQ(page->m_tree.GetItemState(vendor, TVIS_BOLD), TVIS_BOLD);
        EXPECT_EQ(page->m_tree.GetItemState(page->m_tree.GetChildItem(vendor), TVIS_BOLD), 0u);
        // The first chip is chosen: its description, boards (the first selected) and middleware.
        EXPECT_EQ(page->m_tree.GetItemText(page->m_tree.GetSelectedItem()), "RZA1H");
        EXPECT_EQ(Utf8(page->GetDlgItemText(1021)), "RZ/A1H 評価用");
        EXPECT_EQ(Column(page->m_boards), (std::vector<std::string>{"GENMAI", "RZA1H-EVK"}));
        // The first board is preselected, so a chip with boards has a target even if the user does
        // not click one.
        EXPECT_EQ(page->m_boards.GetNextItem(-1, LVNI_SELECTED), 0);
        EXPECT_EQ(Column(page->m_middleware), std::vector<std::string>{"Tiny plug-in"});
        EXPECT_EQ(Column(page->m_middleware, 1), std::vector<std::string>{"TinyMiddle: a plug-in for tests"});
        Buttons buttons = ButtonsOf(sheet);
        EXPECT_TRUE(buttons.finish);
        EXPECT_FALSE(buttons.back) << "no page to go back to";

        // Another chip rebuilds the middleware list, ticks cleared.
        ClickTreeItem(page->m_tree, FindTreeItem(page->m_tree, "RZA2M"));
        EXPECT_EQ(Column(page->m_boards), std::vector<std::string>{"GR-MANGO"});
        ASSERT_EQ(page->m_middleware.GetItemCount(), 2); // TCP/IP and USB, in folder order
        // Row 1 is USB here. After the change to RZA2L, USB is the sole row, and its tick must be
        // gone.
        ClickListCheckBox(page->m_middleware, 1);
        EXPECT_TRUE(page->m_middleware.GetCheck(1));
        ClickTreeItem(page->m_tree, FindTreeItem(page->m_tree, "RZA2L"));
        EXPECT_EQ(page->m_middleware.GetItemCount(), 1) << "only USB supports RZA2L";
        EXPECT_FALSE(page->m_middleware.GetCheck(0));
        EXPECT_EQ(page->m_boards.GetItemCount(), 0) << "a chip without boards";
        EXPECT_EQ(page->GetDlgItemText(1021), "");

        // A vendor: no description, the boards of the chip before stay, Finish shown disabled.
        ClickTreeItem(page->m_tree, FindTreeItem(page->m_tree, "RZA2M"));
        ClickTreeItem(page->m_tree, FindTreeItem(page->m_tree, "Morvane"));
        EXPECT_EQ(page->GetDlgItemText(1021), "");
        EXPECT_EQ(Column(page->m_boards), std::vector<std::string>{"GR-MANGO"});
        EXPECT_EQ(page->m_middleware.GetItemCount(), 0);
        buttons = ButtonsOf(sheet);
        EXPECT_TRUE(buttons.finishShown);
        EXPECT_FALSE(buttons.finish);
        EXPECT_FALSE(buttons.next);
        EXPECT_FALSE(buttons.back);
        ClickTreeItem(page->m_tree, FindTreeItem(page->m_tree, "Zeta"));
        EXPECT_FALSE(ButtonsOf(sheet).finish) << "a vendor without chips is still a vendor";

        // The choice: chip, second board, TCP/IP ticked.
        ClickTreeItem(page->m_tree, FindTreeItem(page->m_tree, "RZA1H"));
        // Choosing a chip after a vendor enables Finish again.
        EXPECT_TRUE(ButtonsOf(sheet).finish);
        ClickListCheckBox(page->m_middleware, 0);
        ExpectShot(sheet, "NewProjectWizard-CPU");
        // Moves the choice off the preselected first board, so the target below must come from
        // this click.
        ClickListItem(page->m_boards, 1);
        Click(GetDlgItem(sheet, ID_WIZFINISH));
    });
    EXPECT_TRUE(RunNewProjectWizard(Profiles(), setup));
    ASSERT_EQ(driver.opened.size(), 1u);
    EXPECT_EQ(Utf8(driver.opened[0].caption), "新規プロジェクト");
    // The value is 1 although only one profile exists, so it is the profile's id and not its
    // position, which would be 0.
    EXPECT_EQ(setup.profile, 1);
    EXPECT_EQ(setup.vendor, "Morvane");
    EXPECT_EQ(setup.chipName, "RZA1H");
    EXPECT_EQ(setup.target, "RZA1H-EVK");
    ASSERT_EQ(setup.addOns.size(), 1u);
    EXPECT_EQ(setup.addOns[0]->guid, kMiddleGuid);
    EXPECT_EQ(setup.cpuPlugin, nullptr) << "the wizard leaves the CPU record alone";
}

TEST_F(Wizard, TwoProfilesStartOnTheOsPageAndBackRefillsTheCpuPage) {
    WriteProfiles(true);
    Start();
    ProjectSetup setup;
    Platform::CModalDialogDriver driver;
    driver.handlers.push_back([&](HWND sheet) {
        ASSERT_EQ(SheetOf(sheet)->GetPageCount(), 2);
        // This pointer is used again after Back, so it depends on the OS page keeping its window
        // while the CPU page is shown.
        auto* profiles = static_cast<CComboBox*>(SheetOf(sheet)->GetActivePage()->GetDlgItem(1011));
        ASSERT_EQ(profiles->GetCount(), 2);
        EXPECT_EQ(profiles->GetLBText(0), "Kuvo/Compact");
        EXPECT_EQ(profiles->GetLBText(1), "Kuvo/Standard");
        EXPECT_EQ(profiles->GetCurSel(), 0);
        Buttons buttons = ButtonsOf(sheet);
        EXPECT_TRUE(buttons.next);
        EXPECT_FALSE(buttons.back);
        // On the OS page Next is available and Finish is hidden; on the CPU page Finish becomes
        // available.
        EXPECT_FALSE(buttons.finishShown);
        ExpectShot(sheet, "NewProjectWizard-OS");

        Platform::Test::ChooseComboItem(*profiles, 1);
        Click(GetDlgItem(sheet, ID_WIZNEXT));
        CPropertyCPUPage* page = CpuPageOf(sheet);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->m_tree.GetItemText(page->m_tree.GetRootItem()), "Morvane");
        // Makes a choice under Standard, so that there is something to lose when the profile
        // changes.
        ClickTreeItem(page->m_tree, FindTreeItem(page->m_tree, "RZA2M"));
        buttons = ButtonsOf(sheet);
        EXPECT_TRUE(buttons.back);
        EXPECT_TRUE(buttons.finish);

        // Back, Compact, Next: the page shows Compact's chips; the earlier choice is gone.
        Click(GetDlgItem(sheet, ID_WIZBACK));
        Pump();
        Platform::Test::ChooseComboItem(*profiles, 0);
        Click(GetDlgItem(sheet, ID_WIZNEXT));
        // Entering the page again rebuilds the tree for the new profile and selects its first
        // chip, K1, without a click.
        EXPECT_EQ(TreeTexts(page->m_tree), (std::vector<std::string>{"Kita", "Kita/K1"}));
        EXPECT_EQ(Utf8(page->GetDlgItemText(1021)), "小さなチップ");
        EXPECT_EQ(page->m_middleware.GetItemCount(), 0) << "Compact has no middleware";
        buttons = ButtonsOf(sheet);
        EXPECT_TRUE(buttons.back);
        EXPECT_TRUE(buttons.finish);
        Click(GetDlgItem(sheet, ID_WIZFINISH));
    });
    EXPECT_TRUE(RunNewProjectWizard(Profiles(), setup));
    EXPECT_EQ(setup.profile, 0);
    EXPECT_EQ(setup.vendor, "Kita");
    EXPECT_EQ(setup.chipName, "K1");
    // Nobody clicked a board; T1 comes from the preselected first row.
    EXPECT_EQ(setup.target, "T1");
    EXPECT_TRUE(setup.addOns.empty());
}

TEST_F(Wizard, CancelLeavesTheChoiceUnmade) {
    WriteProfiles(true);
    Start();
    ProjectSetup setup;
    Platform::CModalDialogDriver driver;
    driver.handlers.push_back([&](HWND sheet) { Click(GetDlgItem(sheet, IDCANCEL)); });
    EXPECT_FALSE(RunNewProjectWizard(Profiles(), setup));
    EXPECT_EQ(setup.profile, 0) << "the first profile's id";
    // The vendor and chip stay empty even though the sheet had been opened.
    EXPECT_TRUE(setup.vendor.empty());
    EXPECT_TRUE(setup.chipName.empty());
}

// The project manager's flows with the wizard as the window system gives it.
TEST_F(Wizard, NewProjectAndMigrationGoThroughTheWizard) {
    WriteProfiles(false);
    Start();
    // The project manager calls this function both for a new project and when it migrates an old
    // one.
    Projects().SetWizard([this](ProjectSetup& setup) { return RunNewProjectWizard(Profiles(), setup); });
    Projects().SetInteractive(true);
    Platform::CModalDialogDriver driver;
    // Only queues a handler, so it must be called before the action that opens the wizard. chip
    // and middleware are copied because the parameters are gone by the time the handler runs.
    const auto choose = [&](const char* chip, std::vector<int> middleware) {
        driver.handlers.push_back([&, chip, middleware](HWND sheet) {
            CPropertyCPUPage* page = CpuPageOf(sheet);
            ClickTreeItem(page->m_tree, FindTreeItem(page->m_tree, chip));
            for (int row : middleware)
                ClickListCheckBox(page->m_middleware, row);
            Click(GetDlgItem(sheet, ID_WIZFINISH));
        });
    };
    // Ticks the rows in reverse, 1 before 0. The load order checked below is still that of the
    // list, so it does not depend on the order of the clicks.
    choose("RZA2M", {1, 0});
    ASSERT_TRUE(Projects().OnFileNew());
    CProject* project = Projects().GetCurrentProject();
    ASSERT_NE(project, nullptr);
    EXPECT_EQ(project->setup.chipName, "RZA2M");
    EXPECT_EQ(project->setup.target, "GR-MANGO");
    std::vector<std::string> loaded;
    for (CPluginBase* record : Plugins().loadedPlugins)
        loaded.push_back(record->guid);
    EXPECT_EQ(loaded, (std::vector<std::string>{kKernelGuid, kCpuGuid, kMiddleGuid, kUsbGuid}))
        << "kernel, CPU, then the add-ons top to bottom";

    // A 2.x project: the question (answered Yes), the note, the wizard, the migration.
    const std::string old = Work("old.tvc");
    // The version attribute alone is enough for the file to be taken as an old project.
    WriteFile(old, "<?xml version=\"1.0\"?>\n<KuvoProject version=\"2.1.0\"/>\n");
    // The answer must be waiting before OpenProject() asks its question.
    boxes.answers.push_back(IDYES);
    choose("RZA2L", {});
    EXPECT_EQ(Projects().OpenProject(old), CProjectManager::OpenResult::Opened);
    // Request 0 is the question and request 1 the note, which comes before the wizard opens.
    ASSERT_EQ(boxes.requests.size(), 2u);
    EXPECT_EQ(boxes.requests[1].text, LoadHostString(IDS_CHOOSE_CPU));
    ASSERT_NE(Projects().GetCurrentProject(), nullptr);
    EXPECT_EQ(Projects().GetCurrentProject()->setup.chipName, "RZA2L");
    EXPECT_EQ(Projects().GetCurrentProject()->projectFile, old);
    // No middleware was ticked for RZA2L, so there is no add-on to migrate.
    EXPECT_EQ(CountLog("MigrateProject"), 2) << "kernel and CPU";

    // Cancelling the migration wizard: message 121, no project.
    boxes.requests.clear();
    boxes.answers.push_back(IDYES);
    driver.handlers.push_back([](HWND sheet) { Click(GetDlgItem(sheet, IDCANCEL)); });
    // The same file asks for migration again, so the successful migration above did not rewrite it
    // on disk.
    EXPECT_EQ(Projects().OpenProject(old), CProjectManager::OpenResult::NotOpened);
    ASSERT_EQ(boxes.requests.size(), 3u);
    EXPECT_EQ(boxes.requests[2].text, LoadHostString(IDS_PROJECT_BROKEN));
    // The project opened by the earlier migration is gone as well; a cancelled wizard does not
    // bring it back.
    EXPECT_EQ(Projects().GetCurrentProject(), nullptr);
}

} // namespace
