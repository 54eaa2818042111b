// Opening a project changes nothing in it: a project opened and closed at
// once asks nothing, and one whose every page (every tab of every sheet on
// it) is shown as a user clicks through the panes saves to the bytes it was
// read from. Shown for the shipped samples and for a project a user makes:
// the wizard with every plug-in, the stack used, every feature a check box
// switches on, an interface with a static address.

#include "WindowFixture.h"

#include "Configurator/ProjectWizard.h"

#include <functional>

namespace {

namespace fs = std::filesystem;

// The stack's "Use Lirra" box, its interface list's Add button and the
// interface dialog's controls (the stack's LirraUiIds.h and
// InterfaceUiIds.h, out of the host's reach).
constexpr int IDC_LIRRA_USE = 7004;
constexpr int IDC_NETLIST_ADD = 7024;
constexpr int IDC_NETIF_DEVICE = 1021;
constexpr int IDC_ADDR_FIXED = 1017;
constexpr int IDC_ADDR_IPADDR = 7029;
constexpr int IDC_ADDR_SUBNET = 7030;

// The window of the id below window (on the pages of its sheets too).
HWND Below(HWND window, int id) {
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (GetDlgCtrlID(child) == id)
            return child;
        if (HWND found = Below(child, id))
            return found;
    }
    return nullptr;
}

// In either language of the window.
class UneditedSave : public InstalledPluginsFixture, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        InstalledPluginsFixture::SetUp();
        if (GetParam())
            UseEnglish();
    }

    // Every item of a pane's tree, depth first.
    static void Items(CTreeCtrl& tree, HTREEITEM item, std::vector<HTREEITEM>& items) {
        for (; item; item = tree.GetNextSiblingItem(item)) {
            items.push_back(item);
            Items(tree, tree.GetChildItem(item), items);
        }
    }

    static std::vector<CWnd*> Children(CWnd& window) {
        std::vector<CWnd*> children;
        for (CWnd* child = window.GetWindow(GW_CHILD); child; child = child->GetNextWindow(GW_HWNDNEXT))
            children.push_back(child);
        return children;
    }

    // The window and what it holds handed to visit, each tab of each sheet
    // in it shown first as a click on the tab shows it (sheets on the pages
    // of a sheet too); the count of tabs shown.
    static size_t ShowTabs(CWnd& window, const std::function<void(CWnd&)>& visit) {
        size_t shown = 0;
        visit(window);
        for (CWnd* child : Children(window)) {
            auto* sheet = dynamic_cast<CPropertySheet*>(child);
            if (!sheet) {
                shown += ShowTabs(*child, visit);
                continue;
            }
            for (int tab = 0; tab < sheet->GetPageCount(); ++tab) {
                Platform::Test::ClickTab(sheet->GetTabControl()->GetSafeHwnd(), tab);
                Platform::Test::Pump();
                ++shown;
                if (CPropertyPage* page = sheet->GetPage(tab); page && page->GetSafeHwnd())
                    shown += ShowTabs(*page, visit);
            }
        }
        return shown;
    }

    // Every page of every pane shown, each handed to visit with its tabs;
    // the count of pages and tabs shown.
    size_t ShowEveryPage(const std::function<void(CWnd&)>& visit = [](CWnd&) {}) {
        size_t shown = 0;
        for (CNavigationWnd* pane : frame->NavigationPanes()) {
            std::vector<HTREEITEM> items;
            Items(pane->Tree(), pane->Tree().GetRootItem(), items);
            for (HTREEITEM item : items) {
                shown += 1 + ShowTabs(ShowTreeItem(*pane, item), visit);
            }
        }
        return shown;
    }

    // The first page (in pane and tree order) that holds a control of the id,
    // shown; a failure of the test when none does.
    CWnd* PageWith(int id) {
        for (CNavigationWnd* pane : frame->NavigationPanes()) {
            std::vector<HTREEITEM> items;
            Items(pane->Tree(), pane->Tree().GetRootItem(), items);
            for (HTREEITEM item : items)
                if (CWnd& page = ShowTreeItem(*pane, item); page.GetDlgItem(id))
                    return &page;
        }
        throw std::runtime_error("no page holds control " + std::to_string(id));
    }

    // Every feature a check box switches on: each enabled box left unticked
    // is ticked as a click ticks it, page after page, until none is left.
    void SwitchEverythingOn() {
        for (int pass = 0; pass < 8; ++pass) {
            size_t ticked = 0;
            ShowEveryPage([&](CWnd& window) {
                for (CWnd* child : Children(window)) {
                    auto* box = dynamic_cast<CButton*>(child);
                    const UINT kind = box ? box->GetButtonStyle() & 0x0F : 0;
                    if (!box || (kind != BS_AUTOCHECKBOX && kind != BS_CHECKBOX) ||
                        !(box->GetStyle() & WS_VISIBLE) || !box->IsWindowEnabled() ||
                        box->GetCheck() != BST_UNCHECKED)
                        continue;
                    Platform::Test::Click(box->GetSafeHwnd());
                    Platform::Test::Pump();
                    ++ticked;
                }
            });
            if (ticked == 0)
                return;
        }
        ADD_FAILURE() << "check boxes are still being ticked after 8 passes";
    }

    // The project closed as the user closes it: true when nothing was asked.
    bool ClosesWithoutAQuestion() {
        boxes.requests.clear();
        Command(ID_FILE_CLOSE_PROJECT);
        const bool asked = !boxes.requests.empty();
        for (const auto& request : boxes.requests)
            ADD_FAILURE() << "asked: " << babel::sjis_cp932_to_utf8(request.text);
        boxes.requests.clear();
        return !asked && Project() == nullptr;
    }

    // Opened, closed at once; opened, every page shown, saved where it lies:
    // no question, the same bytes.
    void ExpectOpeningChangesNothing(const std::string& path, size_t leastShown) {
        const std::string before = HostTest::ReadFile(path);
        app->OpenProjectFrom(path);
        ASSERT_NE(Project(), nullptr);
        EXPECT_TRUE(ClosesWithoutAQuestion()) << path << ": opened and closed at once";

        app->OpenProjectFrom(path);
        ASSERT_NE(Project(), nullptr);
        EXPECT_GT(ShowEveryPage(), leastShown);
        EXPECT_TRUE(ClosesWithoutAQuestion()) << path << ": every page shown";

        app->OpenProjectFrom(path);
        ASSERT_NE(Project(), nullptr);
        ShowEveryPage();
        ASSERT_TRUE(app->SaveProjectAs(path));
        const std::string after = HostTest::ReadFile(path);
        if (after != before) {
            HostTest::WriteFile(path + ".before", before);
            ADD_FAILURE() << "the saved project differs: diff " << path << ".before " << path;
        }
        EXPECT_TRUE(ClosesWithoutAQuestion()) << path << ": saved";
    }
};

TEST_P(UneditedSave, ASampleOpenedAndShownPageByPageIsNotChanged) {
    Start();
    frame->MoveWindow(0, 0, 1280, 800);
    Platform::Test::ShowAndActivate(frame->GetSafeHwnd());
    for (const char* name : {"RZA2M", "RZA2M-Net"}) {
        SCOPED_TRACE(name);
        const std::string folderOfSample = work + "/unedited/" + name;
        fs::create_directories(folderOfSample);
        fs::copy(std::string(KUVO_SOURCE_DIR) + "/samples/" + name, folderOfSample,
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        ExpectOpeningChangesNothing(folderOfSample + "/KuvoProject.tvc", 40);
    }
}

// A project as the wizard makes it (the stack's plug-in ticked, a board
// chosen), the stack used, an interface with a static address added, saved:
// only that, and the same with every feature on.
TEST_P(UneditedSave, AProjectMadeInTheWizardOpensUnchanged) {
    Start();
    frame->MoveWindow(0, 0, 1280, 800);
    Platform::Test::ShowAndActivate(frame->GetSafeHwnd());
    for (const bool everything : {false, true}) {
        SCOPED_TRACE(everything ? "every feature on" : "the stack used");
        Platform::CModalDialogDriver driver;
        driver.handlers.push_back([](HWND sheet) {
            auto* page = dynamic_cast<CPropertyCPUPage*>(
                static_cast<CPropertySheet*>(CWnd::FromHandle(sheet))->GetActivePage());
            ASSERT_NE(page, nullptr);
            ASSERT_EQ(page->m_boards.GetItemCount(), 2);
            EXPECT_EQ(page->m_boards.GetItemText(0, 0), "-");
            Platform::Test::ClickListItem(page->m_boards.GetSafeHwnd(), 1);
            ASSERT_EQ(page->m_middleware.GetItemCount(), 1);
            Platform::Test::ClickListCheckBox(page->m_middleware.GetSafeHwnd(), 0);
            Platform::Test::Click(GetDlgItem(sheet, ID_WIZFINISH));
        });
        Command(ID_FILE_NEW_PROJECT);
        ASSERT_NE(Project(), nullptr);
        ASSERT_EQ(frame->NavigationPanes().size(), 3u);

        if (everything) {
            SwitchEverythingOn();
        } else {
            CWnd* use = PageWith(IDC_LIRRA_USE)->GetDlgItem(IDC_LIRRA_USE);
            Platform::Test::Click(use->GetSafeHwnd());
            Platform::Test::Pump();
        }
        // An interface with a static address, on the second Ethernet channel
        // (the stack made one on the first).
        bool added = false;
        driver.handlers.push_back([&](HWND dialog) {
            const HWND device = GetDlgItem(dialog, IDC_NETIF_DEVICE);
            const int ethernet1 =
                int(SendMessage(device, CB_FINDSTRINGEXACT, WPARAM(-1), LPARAM("Ethernet1")));
            ASSERT_GE(ethernet1, 0);
            Platform::Test::ChooseComboItem(device, ethernet1);
            Platform::Test::Click(Below(dialog, IDC_ADDR_FIXED));
            for (const auto& [id, text] :
                 {std::pair(IDC_ADDR_IPADDR, "192.168.0.10"), std::pair(IDC_ADDR_SUBNET, "255.255.255.0")}) {
                Platform::Test::Focus(Below(dialog, id));
                SetWindowText(Below(dialog, id), text);
            }
            Platform::Test::Click(GetDlgItem(dialog, IDOK));
            added = true;
        });
        Platform::Test::Click(PageWith(IDC_NETLIST_ADD)->GetDlgItem(IDC_NETLIST_ADD)->GetSafeHwnd());
        Platform::Test::Pump();
        EXPECT_TRUE(added);

        const std::string path = work + (everything ? "/everything" : "/used") + "/KuvoProject.tvc";
        fs::create_directories(fs::path(path).parent_path());
        ASSERT_TRUE(app->SaveProjectAs(path));
        const std::string saved = HostTest::ReadFile(path);
        EXPECT_NE(saved.find("<CFG_LIRRA_USE>true</CFG_LIRRA_USE>"), std::string::npos)
            << "the stack is used";
        EXPECT_NE(saved.find("<CFG_LIRRA_IF_IPADDR>192.168.0.10</CFG_LIRRA_IF_IPADDR>"), std::string::npos)
            << "a static address";
        EXPECT_TRUE(ClosesWithoutAQuestion());
        ExpectOpeningChangesNothing(path, 60);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, UneditedSave, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "English" : "Japanese";
                         });

} // namespace
