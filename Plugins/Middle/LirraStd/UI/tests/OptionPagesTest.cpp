// The six stack option pages: their rows against the custom option set,
// the corrections of a field when it is left, the network buffers stored as
// they are typed, and the rules of the stack version and of IPv6; and the
// numbers of every window of the plug-in.

#include "LirraUiFixture.h"

#include "PluginFramework/Gui/ZoltpDataSteps.h"
#include "PluginFramework/Gui/ZoltpFormView.h"
#include "PluginFramework/Gui/ZoltpPropertyPage.h"

using namespace lirraui;

namespace {

// The spin box element of a parameter with other limits and a first increment.
void Limits(std::string& text, const std::string& key, int lower, int upper, int increment) {
    Replace(text,
            "(<Parameter symbol=\"" + key + "\">\\s*<SpinBox [^>]*) lower=\"\\d+\" upper=\"\\d+\"([^>]*)/>",
            "$1 lower=\"" + std::to_string(lower) + "\" upper=\"" + std::to_string(upper) +
                "\"$2><Accel sec=\"0\" inc=\"" + std::to_string(increment) + "\"/></SpinBox>");
}

// Leaving a field corrects what was typed to its element's limits and step.
TEST_F(LirraWindows, LeavingAFieldCorrectsItToItsLimitsAndStep) {
    struct Case {
        OptionTab tab;
        int id;
        std::string typed;
        std::string shown;
        bool whole = false; // put in as code puts it, past the field's limit of 10
    };
    const Case cases[] = {
        {kBasic, IDC_OPT_ARPMAX, "13", "15"},   // 0..100, increment 5: up to the next step
        {kBasic, IDC_OPT_IPRMAX, "103", "105"}, // 0..102, increment 5: the step passes the limit
        {kBasic, IDC_OPT_MGRMAX, "007", "7"},   // increment 1
        {kBasic, IDC_OPT_MGRMAX, "12a", "12", true},  // the number the text begins with
        {kBasic, IDC_OPT_MGRMAX, "7 00", "7", true},
        {kBasic, IDC_OPT_MGRMAX, "0300", "64", true}, // held to the upper limit
        {kBasic, IDC_OPT_STS_UPD_RES, "12345678901", "3", true}, // eleven digits read as 0, lower limit 3
        {kBasic, IDC_OPT_STS_UPD_RES, "12345678901", "60000"},   // typed: the tenth digit is the last
        {kBasic, IDC_OPT_STS_UPD_RES, "", "3"},
        {kBasic, IDC_OPT_ARPMAX, "abc", "0"},
        {kIp, IDC_OPT_IP4_TTL, "13", "13"}, // increment 0: no step, no division
        {kIp, IDC_OPT_IP4_TOS, "300", "255"},
        {kTcp, IDC_OPT_TCP_KPA_CNT, "-5", "0"},       // signed: raised to the lower limit
        {kBasic, IDC_OPT_NETBUF_CNT, "9999", "9999"}, // never corrected
    };
    Start(Description([](std::string& text) {
        Limits(text, "CFG_LIRRA_ARPMAX", 0, 100, 5);
        Limits(text, "CFG_LIRRA_IPRMAX", 0, 102, 5);
        Limits(text, "CFG_LIRRA_MGRMAX", 0, 64, 1);
        Limits(text, "CFG_LIRRA_STS_UPD_RES", 3, 60000, 1);
        Limits(text, "CFG_LIRRA_IP4_TTL", 1, 255, 0);
    }));
    Customize();
    for (const Case& c : cases) {
        HWND page = Tab(c.tab);
        if (c.whole)
            PutAndLeave(page, c.id, c.typed);
        else
            EnterAndLeave(page, c.id, c.typed);
        EXPECT_EQ(Text(page, c.id), c.shown) << c.typed;
    }
}

// What the pages show is the custom option set; a commit stores what they
// show, every page that was shown.
TEST_F(LirraWindows, ThePagesEditTheCustomSet) {
    Start();
    Customize();
    Configs().customOptions.CFG_LIRRA_TCP_KPA_TMO = 3600;
    Configs().customOptions.CFG_LIRRA_PKT_UNREACH = true;
    Configs().presetOptions.CFG_LIRRA_ARP_RET_CNT = 9;
    HWND tcp = Tab(kTcp);
    EXPECT_EQ(Text(tcp, IDC_OPT_TCP_KPA_TMO), "3600");
    HWND udp = Tab(kUdp);
    EXPECT_TRUE(Checked(udp, IDC_OPT_PKT_UNREACH));
    HWND arp = Tab(kArp);
    EXPECT_EQ(Text(arp, IDC_OPT_ARP_RET_CNT), "3") << "never the preset";

    EnterAndLeave(tcp, IDC_OPT_TCP_SND_TMO, " 42 ");
    ClickOn(udp, IDC_OPT_PKT_UNREACH);
    ClickOn(udp, IDC_OPT_IGNORE_CHECKSUM);
    EnterAndLeave(arp, IDC_OPT_ARP_CLR_TMO, "30");
    const StackOptions before = Configs().customOptions;
    EXPECT_EQ(before.CFG_LIRRA_TCP_SND_TMO, 64) << "stored on commit only";
    Commit();
    const StackOptions& after = Configs().customOptions;
    EXPECT_EQ(after.CFG_LIRRA_TCP_SND_TMO, 42);
    EXPECT_FALSE(after.CFG_LIRRA_PKT_UNREACH);
    EXPECT_TRUE(after.CFG_LIRRA_UDP_IGNORE_CHECKSUM);
    EXPECT_FALSE(after.CFG_LIRRA_TCP_IGNORE_CHECKSUM) << "each page its own box";
    EXPECT_EQ(after.CFG_LIRRA_ARP_CLR_TMO, 30);
    EXPECT_EQ(Configs().presetOptions.CFG_LIRRA_ARP_RET_CNT, 9);
}

// A page never shown keeps its fields of the set as they are.
TEST_F(LirraWindows, APageNeverShownSavesNothing) {
    Start();
    Customize();
    Tab(kIp);
    Configs().customOptions.CFG_LIRRA_DST_CACHE = 77;
    Configs().customOptions.CFG_LIRRA_TCP_CON_TMO = 99;
    Commit();
    EXPECT_EQ(Configs().customOptions.CFG_LIRRA_DST_CACHE, 77);
    EXPECT_EQ(Configs().customOptions.CFG_LIRRA_TCP_CON_TMO, 99);
    EXPECT_EQ(Page(kIpv6), nullptr);
    EXPECT_NE(Page(kBasic), nullptr) << "the first page is made with the sheet";
}

// With the stack on, each keystroke in the network buffers is stored and the
// buffer pools follow; with it off, nothing happens before a commit.
TEST_F(LirraWindows, TheNetworkBuffersAreStoredAsTheyAreTyped) {
    Start();
    Customize();
    Commit(); // the custom set is the one in force
    HWND basic = Tab(kBasic);
    Enter(basic, IDC_OPT_NETBUF_CNT, "");
    host.Clear();
    T::Type(Item(basic, IDC_OPT_NETBUF_CNT), "1");
    EXPECT_EQ(Configs().customOptions.CFG_LIRRA_NETBUF_CNT, 1);
    T::Type(Item(basic, IDC_OPT_NETBUF_CNT), "2");
    EXPECT_EQ(Configs().customOptions.CFG_LIRRA_NETBUF_CNT, 12);
    const std::vector<std::string> pools = host.Recorded("add 0x8 MPF ID_LIRRA_NETBUF_MPF");
    ASSERT_EQ(pools.size(), 2u) << testing::PrintToString(host.Objects());
    EXPECT_NE(pools[1].find("blkcnt=12"), std::string::npos) << pools[1];

    // A number with a letter after it, pasted or typed on: the number; one
    // past the limits (1 to 256): the count from before the edit, never a
    // number the keys passed on the way.
    const struct {
        std::function<void()> enter;
        int32_t stored;
    } texts[] = {
        {[&] { Paste(basic, IDC_OPT_NETBUF_CNT, "128a"); }, 128},
        {[&] { Paste(basic, IDC_OPT_NETBUF_CNT, "64a", PasteBy::Menu); }, 64},
        {[&] { T::Type(Item(basic, IDC_OPT_NETBUF_CNT), "x"); }, 64},
        {[&] { Paste(basic, IDC_OPT_NETBUF_CNT, "999"); }, 12},
        {[&] { Paste(basic, IDC_OPT_NETBUF_CNT, "abc"); }, 12},
    };
    Leave(basic, IDC_OPT_NETBUF_CNT); // 12 is what the field held before the edit
    for (const auto& text : texts) {
        text.enter();
        EXPECT_EQ(Configs().customOptions.CFG_LIRRA_NETBUF_CNT, text.stored) << Text(basic, IDC_OPT_NETBUF_CNT);
    }
    Enter(basic, IDC_OPT_NETBUF_CNT, "12");

    // Off: typed, not stored.
    boxes.answers.push_back(IDYES);
    ClickOn(View(), IDC_LIRRA_USE);
    Configs().customOptions.CFG_LIRRA_NETBUF_CNT = 5;
    host.Clear();
    T::Type(Item(basic, IDC_OPT_NETBUF_CNT), "3");
    EXPECT_EQ(Configs().customOptions.CFG_LIRRA_NETBUF_CNT, 5);
    EXPECT_TRUE(host.Objects().empty());
}

// The version rules: below 3.0 no status update interval, below 3.2 no
// reorder queue row; the IPv6 page only where IPv6 is installed; the routing
// and static MAC buttons never.
TEST_F(LirraWindows, TheRulesOfVersionAndInstallation) {
    const std::string core = "$(KUVO_CFG_STD)/Middle/LirraStd/Source/lirra_core.c";
    const std::string missing = "$(KUVO_CFG_STD)/Middle/LirraStd/Source/missing.c";
    struct Case {
        std::string what;
        std::string versions; // the elements of the Versions category
        bool ipv6Installed;
        bool statusInterval;
        bool reorderRow;
        bool ipv6;
    };
    auto version = [](const std::string& name, const std::string& file) {
        return "<Category name=\"" + name + "\"><Install><file>" + file + "</file></Install></Category>";
    };
    const Case cases[] = {
        {"installed", "", true, true, false, true},
        {"2.9", version("290", core), true, false, false, true},
        {"3.0", version("300", core), false, true, false, false},
        {"3.2", version("320", core), true, true, true, true},
        {"none available", version("320", missing), true, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string description = Description([&](std::string& text) {
            if (!c.versions.empty())
                Replace(text, "<Category name=\"Versions\">[\\s\\S]*?\\n    </Category>",
                        "<Category name=\"Versions\">" + c.versions + "</Category>");
            if (!c.ipv6Installed)
                Replace(text, "Source/lirra_ipv6.c", "Source/missing_ipv6.c");
        });
        if (started) {
            ZoltpEntry::Finish();
            started = false;
        }
        Start(description);
        Customize();
        HWND basic = Tab(kBasic);
        EXPECT_EQ(Enabled(basic, IDC_OPT_STS_UPD_RES), c.statusInterval);
        EXPECT_EQ(Enabled(basic, IDC_OPT_STS_UPD_RES_SPIN), c.statusInterval);
        EXPECT_TRUE(Enabled(basic, IDC_OPT_MGRMAX));
        HWND tcp = Tab(kTcp);
        for (int id : {IDC_OPT_TCP_ROSQ_MAX, IDC_OPT_TCP_ROSQ_MAX_SPIN, IDC_OPT_TCP_ROSQ_MAX_LABEL})
            EXPECT_EQ(IsShown(tcp, id), c.reorderRow) << id;
        HWND ipv6 = Tab(kIpv6);
        for (int id = IDC_OPT_DST_CACHE; id <= IDC_OPT_PMTU_CACHE_SPIN; ++id)
            EXPECT_EQ(Enabled(ipv6, id), c.ipv6) << id;
        EXPECT_FALSE(Enabled(Tab(kIp), IDC_OPT_ROUTING));
        EXPECT_FALSE(Enabled(Tab(kArp), IDC_OPT_STATIC_MAC));
        // The hidden row is still the set's.
        Configs().customOptions.CFG_LIRRA_TCP_ROSQ_MAX = 11;
        Select();
        EXPECT_EQ(Text(Page(kTcp), IDC_OPT_TCP_ROSQ_MAX), "11");
    }
}

// In easy setting every page is disabled, its own rules aside.
TEST_F(LirraWindows, TheSheetFollowsTheCustomBox) {
    Start();
    HWND view = View();
    ClickOn(view, IDC_LIRRA_USE);
    HWND tcp = Tab(kTcp);
    GUI::CZoltpPropertyPage* page = General().Sheet().GetPage(kTcp);
    EXPECT_EQ(DisabledRows(tcp, *page->Engine()).size(), 15u) << "seven numbers, their spins, the box";
    ClickOn(view, IDC_LIRRA_CUSTOMIZE);
    EXPECT_TRUE(DisabledRows(tcp, *page->Engine()).empty());
    HWND ip = Tab(kIp);
    EXPECT_FALSE(Enabled(ip, IDC_OPT_ROUTING));
    EXPECT_TRUE(Enabled(ip, IDC_OPT_IP4_TTL));
}

} // namespace

// Every number of every window of the plug-in, found as a person finds
// them: each page of the tree, each tab of its sheets down to the pages of
// each application (with every feature turned on, the application too), and
// each dialog their buttons and a double-click on their lists open, with the
// stack on and its custom options in force. Given a number beyond its range,
// one with a letter and one partly deleted, a field keeps the value from
// before or takes its limit, never a number the keys passed on the way: a
// page commits as the host commits before a save, and the project then
// holds what the field shows, also while it is typed (the windows that store
// as they are typed); a dialog judges the field as its OK does, a refused
// text kept for the user to put right.
TEST_F(LirraWindows, EveryNumberOfEveryWindowKeepsItsValueOrTakesItsLimit) {
    Start();
    Document()->Allocation().SetStackUse(true, 0);
    Customize();
    Commit();
    const auto commit = [this] { Commit(); };
    size_t walked = 0;
    CWindowWalk walk([&](HWND window, const std::string& where, bool modal) {
        auto* steps = dynamic_cast<GUI::CZoltpDataSteps*>(CWnd::FromHandle(window));
        GUI::CZoltpPageEngine* engine = steps ? steps->Engine() : nullptr;
        if (!engine)
            return;
        walked += modal ? ExpectDialogEntriesKeepTheirValues(window, *engine, where)
                        : ExpectEntriesKeepTheirValues(window, *engine, commit, where);
    });
    walk.turnOn = &CWindowWalk::TickEveryBox;
    const std::vector<std::string> captions = PageCaptions();
    for (size_t index = 0; index < captions.size(); ++index) {
        ASSERT_EQ(Request(REQ_SELECT_PAGE, WPARAM(index)), 1);
        T::ShowAndActivate(frame.GetSafeHwnd());
        T::Pump();
        CWnd* view = frame.GetDlgItem(int(GUI::kZoltpActivePaneId));
        ASSERT_NE(view, nullptr) << captions[index];
        walk.Walk(view->GetSafeHwnd(), captions[index]);
    }
    // The views, the pages of their sheets and of each application, and the
    // dialogs of interfaces, sockets, servers, SNMP, the shell and forwarding.
    EXPECT_GE(walk.windows, 60);
    EXPECT_GE(walk.dialogs, 15);
    EXPECT_GE(walked, 100u);
}
