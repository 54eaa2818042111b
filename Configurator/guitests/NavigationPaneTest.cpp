/*
 * Checks the navigation panes, one for each bound plug-in of the open project, each with a tree of
 * that plug-in's pages. The tests select pages and switch tabs, then read the plug-ins' call log
 * to see which were told to commit, save or show a page, and in what order. The log also holds the
 * calls made at start and on opening, so a test clears it right before the step it examines.
 * TreeShape turns a tree into lines of text, so that one comparison covers order, parents, page
 * numbers and expansion.
 */
#include "WindowFixture.h"

namespace {

class NavigationPanes : public WindowFixture {
protected:
    // Three plug-ins with 3, 2 and no pages; the project opened.
    void OpenProject(const std::string& kernelTiny = "pages=\"3\"") {
        Start({}, kernelTiny, "pages=\"2\"");
        app->OpenProjectFrom(WriteProject("KuvoProject.tvc"));
        // A failed ASSERT leaves only this helper; the test that called it goes on.
        ASSERT_NE(Project(), nullptr);
    }

    // The tree as "caption<parent caption" lines, with the item data.
    static std::vector<std::string> TreeShape(CTreeCtrl& tree) {
        std::vector<std::string> shape;
        Walk(tree, tree.GetRootItem(), "", shape);
        return shape;
    }

    // Goes depth first: each item is written before its children, and they before its next
    // sibling. A page 1 under page 0 of the CPU plug-in gives "TinyCpu page 1#1<TinyCpu page 0";
    // an expanded item ends in " +". A null item, as an empty tree or a leaf gives, ends the walk.
    static void Walk(CTreeCtrl& tree, HTREEITEM item, const std::string& parent,
                     std::vector<std::string>& out) {
        for (; item; item = tree.GetNextSiblingItem(item)) {
            const std::string text = tree.GetItemText(item);
            out.push_back(text + "#" + std::to_string(tree.GetItemData(item)) +
                          (parent.empty() ? "" : "<" + parent) +
                          (tree.GetItemState(item, TVIS_EXPANDED) & TVIS_EXPANDED ? " +" : ""));
            Walk(tree, tree.GetChildItem(item), text, out);
        }
    }

    // Each stack entry is the first item of a row of siblings, and null for an item without
    // children, which the inner loop passes over. An unknown caption gives null.
    static HTREEITEM Find(CTreeCtrl& tree, const std::string& caption) {
        std::vector<HTREEITEM> stack{tree.GetRootItem()};
        while (!stack.empty()) {
            HTREEITEM item = stack.back();
            stack.pop_back();
            for (; item; item = tree.GetNextSiblingItem(item)) {
                if (tree.GetItemText(item) == caption)
                    return item;
                stack.push_back(tree.GetChildItem(item));
            }
        }
        return nullptr;
    }

    // Builds the text of a request as the plug-ins' log has it; the spacing must match, or Calls
    // finds nothing and a check for no calls would pass by mistake.
    std::string RequestLine(unsigned code, WPARAM wParam) const {
        return "HandleRequest " + std::to_string(code) + " " + std::to_string(wParam);
    }
};

// The tab shows a product's name without the remark in parentheses after it.
TEST(NavigationPaneTabs, ShowTheNameBeforeARemarkInParentheses) {
    const struct {
        const char* caption; // UTF-8
        const char* tab;
    } cases[] = {
        {"RZ/A2M(RZ/A2M Evaluation Board)", "RZ/A2M"},
        {"Kernel (Cortex-A)", "Kernel"},
        {"μITRONカーネル（標準）", "μITRONカーネル"},
        {"TCP/IP", "TCP/IP"},
        {"(only a remark)", "(only a remark)"},
        {"", ""},
        // "メ" is 0x83 0x81: followed by "i" (0x69) it holds no full-width "（" (0x81 0x69).
        {"メi", "メi"},
        {"ソ(x)", "ソ"},
    };
    // TabCaption works on code page 932 bytes, so each caption is converted on the way in and the
    // result on the way out. The blank before the remark goes too: "Kernel (Cortex-A)" gives
    // "Kernel". A caption that is all remark stays whole, as the tab would otherwise be empty.
    for (const auto& c : cases)
        EXPECT_EQ(babel::sjis_cp932_to_utf8(CNavigationWnd::TabCaption(babel::utf8_to_sjis_cp932(c.caption))),
                  c.tab)
            << c.caption;
}

TEST_F(NavigationPanes, OnePanePerLoadedPluginTabbedWithTheFirstPageShown) {
    Start({}, "pages=\"3\"", "pages=\"2\"");
    // The test doesn't use OpenProject, because the log has to be cleared between the start and
    // the opening of the project.
    folder.ClearLog();
    app->OpenProjectFrom(WriteProject("KuvoProject.tvc"));
    const auto& panes = frame->NavigationPanes();
    ASSERT_EQ(panes.size(), 3u);
    for (std::size_t i = 0; i < panes.size(); ++i) {
        EXPECT_EQ(panes[i]->GetDlgCtrlID(), int(ID_NAVIGATION_PANE_FIRST + i));
        EXPECT_EQ(panes[i]->GetPlugin(), Plugins().loadedPlugins[i]);
        EXPECT_EQ(panes[i]->GetTabIndex(), int(i));
        EXPECT_EQ(frame->GetDlgItem(int(ID_NAVIGATION_PANE_FIRST + i)), panes[i]);
    }
    EXPECT_EQ(panes[0]->GetWindowText(), "TinyKernel");
    EXPECT_EQ(panes[2]->GetWindowText(), "TCP/IP");
    EXPECT_TRUE(panes[0]->IsActiveTab());
    // The first plug-in's page 0 is shown at once; nobody else was asked.
    EXPECT_EQ(Calls("ActivateForm"), (std::vector<std::string>{"ActivateForm 0"}));
    EXPECT_EQ(Calls(RequestLine(REQ_SELECT_PAGE, 0)).size(), 1u);
    EXPECT_EQ(TreeShape(panes[1]->Tree()),
              (std::vector<std::string>{"TinyCpu page 0#0 +", "TinyCpu page 1#1<TinyCpu page 0"}));
    // A plug-in without pages still gets its pane, with an empty tree.
    EXPECT_EQ(panes[2]->Tree().GetCount(), 0u);
}

TEST_F(NavigationPanes, ThePagesPicturesComeFromThePluginsBitmap) {
    OpenProject("pages=\"2\" bitmap=\"true\"");
    const auto& panes = frame->NavigationPanes();
    ASSERT_NE(panes[0]->Images(), nullptr);
    EXPECT_EQ(panes[0]->Images()->GetImageCount(), 2) << "16 pixels each";
    EXPECT_EQ(panes[1]->Images(), nullptr) << "no bitmap, no images";
    int image = -1;
    int selected = -1;
    CTreeCtrl& tree = panes[0]->Tree();
    // The root's first child is page 1, and it uses picture 1 of the strip both when selected and
    // when not.
    ASSERT_TRUE(tree.GetItemImage(tree.GetChildItem(tree.GetRootItem()), image, selected));
    EXPECT_EQ(image, 1);
    EXPECT_EQ(selected, 1);
}

TEST_F(NavigationPanes, TheTreeFollowsThePageParents) {
    struct Case {
        const char* parents;
        std::vector<std::string> shape;
    };
    const Case cases[] = {
        // Page 3 under page 1; page 1 expanded, page 2 (no children) not.
        {"-1,-1,-1,1",
         {"TinyKernel page 0#0", "TinyKernel page 1#1 +", "TinyKernel page 3#3<TinyKernel page 1",
          "TinyKernel page 2#2"}},
        // A parent not inserted before goes to the root: page 3 names 7.
        {"-1,0,0,7",
         {"TinyKernel page 0#0 +", "TinyKernel page 1#1<TinyKernel page 0",
          "TinyKernel page 2#2<TinyKernel page 0", "TinyKernel page 3#3"}},
        // A page the plug-in does not answer is left out; its children go to the root.
        {"-1,x,1,0",
         {"TinyKernel page 0#0 +", "TinyKernel page 3#3<TinyKernel page 0", "TinyKernel page 2#2"}},
    };
    for (const Case& c : cases) {
        // The folder of the case before is removed, so its page settings can't reach the next one.
        // The application is also ended and made anew for each case.
        fs::remove_all(folder.Path("Standard"));
        OpenProject(std::string("pages=\"4\" parents=\"") + c.parents + "\"");
        EXPECT_EQ(TreeShape(frame->NavigationPanes()[0]->Tree()), c.shape) << c.parents;
        frame->DestroyWindow();
        app->ExitInstance();
        app.reset();
    }
}

TEST_F(NavigationPanes, SelectingAPageCommitsEveryPluginFirst) {
    OpenProject();
    CNavigationWnd* kernel = frame->NavigationPanes()[0];
    HTREEITEM second = Find(kernel->Tree(), "TinyKernel page 2");
    ASSERT_NE(second, nullptr);
    folder.ClearLog();
    Platform::Test::ClickTreeItem(kernel->Tree().GetSafeHwnd(), second);
    // The requests of all plug-ins stand in one log in the order they came, so the last entry
    // shows that the page was selected after the three commits.
    const std::vector<std::string> requests = Calls("HandleRequest");
    const std::vector<std::string> commits = Calls(RequestLine(REQ_COMMIT_PAGE, 0));
    EXPECT_EQ(commits.size(), 3u) << "every loaded plug-in";
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.back(), RequestLine(REQ_SELECT_PAGE, 2)) << "after the commits";
    EXPECT_EQ(Calls("ActivateForm"), (std::vector<std::string>{"ActivateForm 2"}));
    EXPECT_EQ(kernel->SelectedPage(), 2u);
}

TEST_F(NavigationPanes, SwitchingTabsCommitsThePluginLeftAndShowsThePageOfTheOneEntered) {
    OpenProject();
    const auto& panes = frame->NavigationPanes();
    // Leaves page 1 selected in the CPU plug-in's tree, so that the two switches below have
    // different pages to save and show.
    panes[1]->ActivateTab();
    Platform::Test::ClickTreeItem(panes[1]->Tree().GetSafeHwnd(), Find(panes[1]->Tree(), "TinyCpu page 1"));
    ASSERT_EQ(panes[1]->SelectedPage(), 1u);

    folder.ClearLog();
    panes[0]->ActivateTab();
    // Only the CPU plug-in, whose pane is left, commits; the kernel shows
    // page 0, no item of its tree being selected.
    EXPECT_EQ(Calls(RequestLine(REQ_COMMIT_PAGE, 0)).size(), 1u);
    // The number is the page being left: 1 for the CPU plug-in here, and 0 for the kernel on the
    // way back.
    EXPECT_EQ(Calls("SaveData"), (std::vector<std::string>{"SaveData 1"}));
    EXPECT_EQ(Calls("ActivateForm"), (std::vector<std::string>{"ActivateForm 0"}));

    folder.ClearLog();
    panes[1]->ActivateTab();
    EXPECT_EQ(Calls("SaveData"), (std::vector<std::string>{"SaveData 0"}));
    EXPECT_EQ(Calls("ActivateForm"), (std::vector<std::string>{"ActivateForm 1"})) << "its selected item";
    EXPECT_TRUE(panes[1]->IsActiveTab());
}

TEST_F(NavigationPanes, AnUnboundPluginGetsNoPaneButKeepsItsId) {
    // A second middleware plug-in, discovered but not part of the project.
    folder.WriteStandardProfile("pages=\"3\"", "pages=\"2\"");
    HostTest::WriteFile(
        folder.Path("Standard/Middle/Other/Other.plugin"),
        HostTest::PluginFileText("cfgMiddlePlugin", HostTest::TinyLibrary("TinyMiddle"),
                                 HostTest::TinyElement("guid=\"{7A1D0005-0000-4000-8000-000000000005}\"")));
    OpenProject();
    // The panes are taken down before the list of loaded plug-ins is changed under them, and made
    // again from the new list.
    frame->DestroyNavigationPanes();
    EXPECT_TRUE(frame->NavigationPanes().empty());
    // The full list is kept aside and put back at the end, so that what follows the test finds the
    // plug-ins that were really loaded.
    const std::vector<CPluginBase*> loaded = Plugins().loadedPlugins;
    // A discovered record that is not bound, then the kernel alone.
    CPluginBase* unbound = nullptr;
    for (CPluginBase* record : Plugins().discoveredPlugins) {
        if (!record->IsBound())
            unbound = record;
    }
    ASSERT_NE(unbound, nullptr);
    // The unbound record stands at index 0 and the bound one at index 1. The pane's id comes from
    // the place in this list, so it is the first id + 1 even though just one pane is made.
    Plugins().loadedPlugins = {unbound, Loaded(1)};
    folder.ClearLog();
    frame->CreateNavigationPanes();
    ASSERT_EQ(frame->NavigationPanes().size(), 1u);
    EXPECT_EQ(frame->NavigationPanes()[0]->GetDlgCtrlID(), int(ID_NAVIGATION_PANE_FIRST + 1));
    EXPECT_EQ(frame->NavigationPanes()[0]->GetTabIndex(), -1) << "one pane is not tabbed";
    EXPECT_TRUE(Calls(RequestLine(REQ_SELECT_PAGE, 0)).empty()) << "with one pane no page is shown";
    Plugins().loadedPlugins = loaded;
}

TEST_F(NavigationPanes, ClosingTheProjectRemovesThePanes) {
    OpenProject();
    // The handle is taken while the pane exists, since the pane object can't be asked for it after
    // the project is closed.
    const HWND first = frame->NavigationPanes()[0]->GetSafeHwnd();
    CloseProjectDiscardingChanges();
    EXPECT_EQ(Project(), nullptr);
    EXPECT_TRUE(frame->NavigationPanes().empty());
    EXPECT_FALSE(IsWindow(first));
    EXPECT_TRUE(Plugins().loadedPlugins.empty());
    // Opening again makes them anew.
    app->OpenProjectFrom(work + "/KuvoProject.tvc");
    // The count must be three again, with no pane left over from the first opening.
    EXPECT_EQ(frame->NavigationPanes().size(), 3u);
}

} // namespace
