// The overrun-handler page (the "use" box governs the rest; the list's first
// handler shown and replaced) and the Misc page (trace and agent as the
// texts of their boxes).

#include "SysViewFixture.h"

#include <regex>

namespace {

using Kernel::Standard::CZoltOverrunHandler;

// The use box itself is left out. Results are compared as ordered vectors, so an expected list
// must keep this order.
const std::vector<int> kGoverned = {IDC_OVR_TA_FPU, IDC_OVR_TA_HLNG, IDC_OVR_TA_ASM, IDC_OVRHDR};

// The class [\s\S] also matches line breaks, which a plain dot does not, and the lazy *? ends the
// match at the first closing tag. The blank after the tag name keeps longer element names from
// matching.
void WithoutOverrunHandler(std::string& text) {
    Replace(text, "\\s*<OverrunHandler [\\s\\S]*?</OverrunHandler>", "");
}

// The match consumes the closing tag, so the replacement begins by writing it back. In the loaded
// handler the name attribute becomes userinf (empty here) and objname becomes name(), hence
// "{ovr_second 64 '' 'watch'}".
void WithSecondOverrunHandler(std::string& text) {
    Replace(text, "</OverrunHandler>",
            "</OverrunHandler>\n    <OverrunHandler name=\"\" externaluse=\"false\" objname=\"watch\">\n"
            "      <CFG_OVRHDR>ovr_second</CFG_OVRHDR>\n      <CFG_OVRATR>64</CFG_OVRATR>\n    "
            "</OverrunHandler>");
}

// One brace group per handler in list order: function, attribute in decimal, userinf, name. An
// empty list gives an empty string, so a single comparison also checks the number and order of the
// handlers.
std::string Handlers(const CKernelStdConfigs& c) {
    std::string text;
    for (const CZoltOverrunHandler& h : c.overrunHandlers)
        text += "{" + h.ovrhdr() + " " + std::to_string(h.ovratr()) + " '" + Utf8(h.userinf()) + "' '" +
                h.name() + "'}";
    return text;
}

class OverrunPage : public SysViewTest {
protected:
    // The project and description edits have to be passed in here because they apply before the
    // document is opened. Showing the tab can already change the configuration: an empty handler
    // list gets its first entry then.
    void Show(std::function<void(std::string&)> editProject = nullptr,
              const std::string& description = kInstalledDescription) {
        Open(std::move(editProject), description);
        page = Tab(kOverrunTab);
        ASSERT_NE(page, nullptr);
    }
    HWND page = nullptr;
};

} // namespace

TEST_F(OverrunPage, UseGovernsTheAttributeAndTheFunctionName) {
    Show();
    ASSERT_TRUE(General().enable_ovr());
    EXPECT_TRUE(Checked(page, IDC_OVR_USE));
    EXPECT_EQ(EnabledOf(page, kGoverned), kGoverned);
    T::Click(Item(page, IDC_OVR_USE));
    EXPECT_EQ(EnabledOf(page, kGoverned), std::vector<int>{}) << "at once";
    EXPECT_TRUE(Enabled(page, IDC_OVR_USE));
    T::Click(Item(page, IDC_OVR_USE));
    EXPECT_EQ(EnabledOf(page, kGoverned), kGoverned);
    // The third click leaves the box unchecked, so that leaving the tab has a changed value to
    // save.
    T::Click(Item(page, IDC_OVR_USE));
    Tab(kMiscTab);
    EXPECT_FALSE(General().enable_ovr());
    // Shown again from the configuration.
    General().set_enable_ovr(true);
    // The flag was set while Misc was shown. Set with this page in front, it would be overwritten
    // by the box when the page is left.
    Tab(kOverrunTab);
    EXPECT_TRUE(Checked(page, IDC_OVR_USE));
    EXPECT_EQ(EnabledOf(page, kGoverned), kGoverned);
}

// The description's "use" element: missing, or disabled.
struct EnableCase {
    const char* what;
    // A regular expression; an empty replacement removes what it matches.
    const char* pattern; // changed in the installed description
    const char* with;
    bool use;                 // the project's enable_ovr
    std::vector<int> enabled; // of 1106 and the controls it governs
    // Where this is false, the test expects the click to uncheck the box and leave it as the only
    // enabled control, so such a case needs use to be true.
    bool clickKeeps;          // a click on 1106 leaves the states as they are
};

class OverrunEnableStates : public OverrunPage, public ::testing::WithParamInterface<EnableCase> {};

TEST_P(OverrunEnableStates, FollowTheDescription) {
    const EnableCase& c = GetParam();
    const bool use = c.use;
    Show(
        [use](std::string& text) {
            // The sample project stores true, so only the unchecked case has to edit it.
            if (!use)
                Replace(text, "<CFG_OVR_ENA>true</CFG_OVR_ENA>", "<CFG_OVR_ENA>false</CFG_OVR_ENA>");
        },
        Description(c.pattern, c.with));
    const std::vector<int> all = {IDC_OVR_USE, IDC_OVR_TA_FPU, IDC_OVR_TA_HLNG, IDC_OVR_TA_ASM, IDC_OVRHDR};
    // The box shows the project's stored flag even when the description has no use element or
    // disables it.
    EXPECT_EQ(Checked(page, IDC_OVR_USE), c.use);
    EXPECT_EQ(EnabledOf(page, all), c.enabled);
    T::Click(Item(page, IDC_OVR_USE));
    if (c.clickKeeps)
        EXPECT_EQ(EnabledOf(page, all), c.enabled);
    else
        EXPECT_EQ(EnabledOf(page, all), std::vector<int>{IDC_OVR_USE}) << "unchecked: all governed disabled";
}

// The dot stops at a line break, so the pattern relies on the whole element standing on one line
// of the description. The symbol here is CFG_ENA_OVR, while the project file's key is CFG_OVR_ENA.
const char* const kUseParameter = "<Parameter symbol=\"CFG_ENA_OVR\">.*</Parameter>";

// Without a use element the box stays enabled but the four governed controls are disabled, checked
// or not. A disabled use element disables all five, although the box is checked. A disabled
// function name affects only its own edit, and the other three still follow the box. Tests are
// named by index, so reordering the cases renames them.
INSTANTIATE_TEST_SUITE_P(
    Cases, OverrunEnableStates,
    ::testing::Values(EnableCase{"no use element, checked", kUseParameter, "", true, {IDC_OVR_USE}, true},
                      EnableCase{"no use element, unchecked", kUseParameter, "", false, {IDC_OVR_USE}, true},
                      EnableCase{"use element disabled",
                                 "name=\"IDC_CHK_USE\"",
                                 "name=\"IDC_CHK_USE\" enable=\"false\"",
                                 true,
                                 {},
                                 true},
                      EnableCase{"the function name element disabled",
                                 "name=\"IDC_ED_OVRHDR\"",
                                 "name=\"IDC_ED_OVRHDR\" enable=\"false\"",
                                 true,
                                 {IDC_OVR_USE, IDC_OVR_TA_FPU, IDC_OVR_TA_HLNG, IDC_OVR_TA_ASM},
                                 false}),
    [](const ::testing::TestParamInfo<EnableCase>& info) { return "Case" + std::to_string(info.index); });

TEST_F(OverrunPage, FirstShowingOfAnEmptyListAddsTheDescriptionsHandler) {
    Show(WithoutOverrunHandler);
    // The handler is in the configuration as soon as the page is shown, before anything is saved.
    // Its attribute 0 shows as the HLNG box checked and the other two clear.
    EXPECT_EQ(Handlers(Configs()), "{ovr_func 0 '' ''}");
    EXPECT_EQ(Text(page, IDC_OVRHDR), "ovr_func");
    EXPECT_TRUE(Checked(page, IDC_OVR_TA_HLNG));
    EXPECT_FALSE(Checked(page, IDC_OVR_TA_ASM));
    EXPECT_FALSE(Checked(page, IDC_OVR_TA_FPU));
}

// A list emptied after the page was first shown (a reset, a project read
// again): the page shows the class defaults and changes nothing until it
// saves.
TEST_F(OverrunPage, EmptiedListShowsTheClassDefaults) {
    Show();
    // Both clicks move the page away from the defaults, so boxes merely left over from before
    // would fail the checks below. The saved attribute goes from 0 to 65, which is 1 + 64, one bit
    // for each box clicked.
    T::Click(Item(page, IDC_OVR_TA_ASM));
    T::Click(Item(page, IDC_OVR_TA_FPU));
    Tab(kMiscTab);
    ASSERT_EQ(Handlers(Configs()), "{overrun_handler 65 'オーバーラン検出' 'ovr'}");
    // Cleared while Misc is shown, because leaving the overrun page would save a handler again.
    Configs().overrunHandlers.clear();
    Tab(kOverrunTab);
    // Only the first showing fills an empty list; this later one must not.
    EXPECT_TRUE(Configs().overrunHandlers.empty());
    EXPECT_EQ(Text(page, IDC_OVRHDR), "ovr_func");
    EXPECT_TRUE(Checked(page, IDC_OVR_TA_HLNG));
    EXPECT_FALSE(Checked(page, IDC_OVR_TA_ASM));
    EXPECT_FALSE(Checked(page, IDC_OVR_TA_FPU));
    // Saving writes what is shown.
    Tab(kMiscTab);
    // The new handler has empty names: nothing of the cleared one's userinf or name comes back.
    EXPECT_EQ(Handlers(Configs()), "{ovr_func 0 '' ''}");
}

struct ReplaceCase {
    const char* what;
    // Null opens the sample project unchanged.
    std::function<void(std::string&)> project;
    std::function<void(HWND)> act;
    const char* handlers; // the list after the tab is left
};

class OverrunReplacement : public OverrunPage, public ::testing::WithParamInterface<ReplaceCase> {};

// The page has no fields for userinf and name, so they must come through the save from the handler
// already in the list. Leaving the tab is what saves.
TEST_P(OverrunReplacement, SavedHandlerTakesThePagesFieldsAndKeepsTheOthers) {
    const ReplaceCase& c = GetParam();
    Show(c.project);
    c.act(page);
    Tab(kMiscTab);
    EXPECT_EQ(Handlers(Configs()), c.handlers);
}

// In the third case the typed name already belongs to the second handler. That one stays with its
// own attribute 64 and name 'watch', the first is removed, and the list never holds two handlers
// of one function name.
INSTANTIATE_TEST_SUITE_P(
    Cases, OverrunReplacement,
    ::testing::Values(ReplaceCase{"untouched: the same values, its names kept", nullptr, [](HWND) {},
                                  "{overrun_handler 0 'オーバーラン検出' 'ovr'}"},
                      ReplaceCase{"attributes and function name", nullptr,
                                  [](HWND p) {
                                      T::Click(GetDlgItem(p, IDC_OVR_TA_ASM));
                                      T::Click(GetDlgItem(p, IDC_OVR_TA_FPU));
                                      Enter(p, IDC_OVRHDR, "ovr_watch");
                                  },
                                  "{ovr_watch 65 'オーバーラン検出' 'ovr'}"},
                      ReplaceCase{"the name of a second handler: the first goes, the second stays",
                                  WithSecondOverrunHandler,
                                  [](HWND p) { Enter(p, IDC_OVRHDR, "ovr_second"); },
                                  "{ovr_second 64 '' 'watch'}"},
                      ReplaceCase{"a name with blanks around it", nullptr,
                                  [](HWND p) {
                                      T::Focus(GetDlgItem(p, IDC_OVRHDR));
                                      // Set as a whole text instead of typed; the blanks are
                                      // trimmed when the page saves.
                                      SetWindowText(GetDlgItem(p, IDC_OVRHDR), " ovr_trim ");
                                  },
                                  "{ovr_trim 0 'オーバーラン検出' 'ovr'}"}),
    [](const ::testing::TestParamInfo<ReplaceCase>& info) { return "Case" + std::to_string(info.index); });

// ---- Misc

namespace {

class MiscPage : public SysViewTest {
protected:
    void Show(std::function<void(std::string&)> editProject = nullptr,
              const std::string& description = kInstalledDescription) {
        Open(std::move(editProject), description);
        page = Tab(kMiscTab);
        ASSERT_NE(page, nullptr);
    }
    // Index of the selected item counted from 0, or -1 when none is selected.
    int Selection(int id) const {
        return dynamic_cast<CComboBox*>(CWnd::FromHandle(Item(page, id)))->GetCurSel();
    }

    HWND page = nullptr;
};

} // namespace

TEST_F(MiscPage, ShowsTheStoredWordsAndWritesThemBackUnchanged) {
    // One word that is no item of its box and one that is, to cover both ways of showing a stored
    // word.
    Show([](std::string& text) {
        Replace(text, "<CFG_TRACE>TRACE_DISABLE</CFG_TRACE>", "<CFG_TRACE>TRACE_RING_BUFFER</CFG_TRACE>");
        Replace(text, "<CFG_AGENT>AGENT_DISABLE</CFG_AGENT>", "<CFG_AGENT>AGENT_ENABLE</CFG_AGENT>");
    });
    // A word of no item shows in the edit field; an item's word selects it.
    EXPECT_EQ(Text(page, IDC_TRACE), "TRACE_RING_BUFFER");
    EXPECT_EQ(Text(page, IDC_AGENT), "AGENT_ENABLE");
    EXPECT_EQ(Selection(IDC_AGENT), 1);
    // Leaving saves the page, so a word outside the list has to survive the save without being
    // replaced by an item.
    Tab(kGeneralTab);
    EXPECT_EQ(General().trace(), "TRACE_RING_BUFFER");
    EXPECT_EQ(General().agent(), "AGENT_ENABLE");
}

TEST_F(MiscPage, LeavingWritesBothChoicesAndShowingAgainReloads) {
    Show();
    T::ChooseComboItem(Item(page, IDC_TRACE), 1);
    // A typed word that is no item is accepted too, and saved without the blanks around it.
    Enter(page, IDC_AGENT, " AGENT_ON_UART ");
    Tab(kOverrunTab);
    EXPECT_EQ(General().trace(), "TRACE_ENABLE");
    EXPECT_EQ(General().agent(), "AGENT_ON_UART");
    // Only trace changes behind the page's back. On return it must show the new word with item 0
    // selected, while agent still shows the word saved before.
    General().set_trace("TRACE_DISABLE");
    Tab(kMiscTab);
    EXPECT_EQ(Text(page, IDC_TRACE), "TRACE_DISABLE");
    EXPECT_EQ(Selection(IDC_TRACE), 0);
    EXPECT_EQ(Text(page, IDC_AGENT), "AGENT_ON_UART");
}

TEST_F(MiscPage, BoxesFollowTheirElementsEnableFlags) {
    Show(nullptr, Description("name=\"IDC_CB_AGENT\"", "name=\"IDC_CB_AGENT\" enable=\"false\""));
    EXPECT_TRUE(Enabled(page, IDC_TRACE));
    EXPECT_FALSE(Enabled(page, IDC_AGENT));
    // Leaving and returning runs the showing of the page a second time, which has to apply the
    // description's flags again.
    Tab(kGeneralTab);
    Tab(kMiscTab);
    EXPECT_FALSE(Enabled(page, IDC_AGENT)) << "after the page enabled all its controls again";
}
