// The application view: which pages it makes and in what order, that it
// passes loading, saving and the stack's use flag on to every page, and the
// common rules of every page (the use box, the document at once, the rest
// on commit).

#include "AppUiFixture.h"

using namespace appui;

namespace {

// The pages of the installed description: every application it lists that
// has a page class, in the description's order.
TEST_F(AppWindows, TheViewMakesAPagePerInstalledApplicationInDescriptionOrder) {
    StartApps();
    const std::vector<std::string> names = PageNames();
    std::vector<std::string> listed;
    for (const DEXML::CZoltDexmlNetApp* element : Document()->GetLirraSettings().GetNetAppList()->GetItems())
        if (CNetAppView::CreatePage(element->GetName(), *Document(), calls))
            listed.push_back(element->GetName());
    EXPECT_EQ(names, listed);
    for (const char* name : {"Ping", "BOOTPc", "DNSc", "FFSYS"})
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
}

// The view is the stack's page "ネットアプリケーション" of the tree.
TEST_F(AppWindows, TheTreeHasTheApplicationPage) {
    StartApps();
    int count = 0;
    Request(REQ_GET_PAGE_COUNT, 0, reinterpret_cast<LPARAM>(&count));
    std::vector<std::string> captions;
    for (int i = 0; i < count; ++i) {
        char caption[ZOLTP_PAGE_CAPTION_SIZE] = {};
        ZoltpPageInfo info{nullptr, caption, -9, -9, -9};
        Request(REQ_GET_PAGE_INFO, WPARAM(i), reinterpret_cast<LPARAM>(&info));
        captions.push_back(Utf8(caption));
        if (captions.back() == "ネットアプリケーション") {
            EXPECT_EQ(info.image, 3);
            EXPECT_EQ(info.parentIndex, -1);
        }
    }
    EXPECT_NE(std::find(captions.begin(), captions.end(), "ネットアプリケーション"), captions.end())
        << testing::PrintToString(captions);
}

// What decides the pages: the description's order, its version and what is installed.
TEST_F(AppWindows, TheDescriptionDecidesThePages) {
    struct Case {
        const char* what;
        std::function<void(std::string&)> edit;
        std::function<void(const std::vector<std::string>&)> expect;
    };
    auto position = [](const std::vector<std::string>& names, const std::string& name) {
        return std::find(names.begin(), names.end(), name) - names.begin();
    };
    auto has = [&](const std::vector<std::string>& names, const std::string& name) {
        return size_t(position(names, name)) < names.size();
    };
    const Case cases[] = {
        {"FFSYS moved before DHCPClient",
         [](std::string& text) {
             const std::string from = "      <!-- ファイルシステムの選択 -->";
             const size_t start = text.find(from);
             const size_t end = text.find("      <!-- DHCPv4サーバー", start);
             ASSERT_NE(start, std::string::npos);
             const std::string ffsys = text.substr(start, end - start);
             text.erase(start, end - start);
             text.insert(text.find("      <!-- DHCPクライアントの拡張機能"), ffsys);
         },
         [&](const std::vector<std::string>& names) {
             EXPECT_LT(position(names, "FFSYS"), position(names, "DHCPClient"));
         }},
        {"DNS client not installed",
         [](std::string& text) { Replace(text, "Source/apps/dnsc.c", "Source/apps/missing.c"); },
         [&](const std::vector<std::string>& names) {
             EXPECT_FALSE(has(names, "DNSc"));
             EXPECT_TRUE(has(names, "Ping"));
         }},
        {"a name in another case",
         [](std::string& text) { Replace(text, "<Category name=\"DHCPd\">", "<Category name=\"DHCPD\">"); },
         [&](const std::vector<std::string>& names) { EXPECT_FALSE(has(names, "DHCPd")); }},
        {"a version 2 description",
         [](std::string& text) {
             Replace(text, "<Category name=\"Versions\">[\\s\\S]*?\\n    </Category>",
                     "<Category name=\"Versions\"><Category name=\"290\"><Install><file>$(KUVO_CFG_STD)/"
                     "Middle/LirraStd/Source/lirra_core.c</file></Install></Category></Category>");
         },
         [&](const std::vector<std::string>& names) {
             std::vector<std::string> six;
             for (const char* name : {"DHCPClient", "DNSc", "HTTPd", "SNTPc", "Ping", "BOOTPc"})
                 if (CNetAppView::CreatePage(name, *Document(), calls))
                     six.push_back(name);
             EXPECT_EQ(names, six) << "the six of old only, in their order";
             EXPECT_FALSE(has(names, "FFSYS"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string description = Description(c.edit);
        if (started) {
            ZoltpEntry::Finish();
            started = false;
        }
        StartApps(description);
        c.expect(PageNames());
    }
}

// The stack switched off: the next activation disables every control of
// every page, whatever the page's use box says; on again: each page's rules.
TEST_F(AppWindows, TheStackUseFlagGovernsEveryPage) {
    StartApps();
    HWND bootp = AppTab("BOOTPc");
    ClickOn(bootp, IDC_BOOTPC_USE);
    ASSERT_TRUE(Enabled(bootp, IDC_BOOTPC_DNS_NUM));
    Document()->Allocation().SetStackUse(false, 0);
    SelectApps();
    for (int id : {IDC_BOOTPC_USE, IDC_BOOTPC_DNS_NUM, IDC_BOOTPC_GW_NUM, IDC_BOOTPC_INI, IDC_BOOTPC_FUNC})
        EXPECT_FALSE(Enabled(bootp, id)) << id;
    EXPECT_FALSE(Apps().Sheet().Sheet().IsWindowEnabled());
    Configs().use = true;
    Model<CLirraBootpc>("BOOTPc").set_enable(true);
    SelectApps();
    EXPECT_TRUE(Enabled(bootp, IDC_BOOTPC_USE));
    EXPECT_TRUE(Enabled(bootp, IDC_BOOTPC_DNS_NUM));
    EXPECT_TRUE(Enabled(bootp, IDC_BOOTPC_FUNC)) << "the use box and the INI box checked";
}

// The use box of every simple page: the model's flag and the document at
// once, each click; the same box twice leaves what was there.
TEST_F(AppWindows, TheUseBoxCallsTheDocumentAtOnce) {
    struct Case {
        const char* application;
        int useId;
        std::vector<std::string> on;
        std::vector<std::string> off;
    };
    const Case cases[] = {
        {"DNSc", IDC_DNSC_USE, {"SetDNScSockets(1)"}, {"SetDNScSockets(0)"}},
        {"Ping", IDC_PING_USE, {"SetPingSockets(1)"}, {"SetPingSockets(0)"}},
        {"BOOTPc", IDC_BOOTPC_USE, {"SetBOOTPcSockets(1)"}, {"SetBOOTPcSockets(0)"}},
        {"FFSYS", IDC_FFSYS_USE, {}, {}},
        {"FTPc", IDC_FTPC_USE, {"SetFTPcSockets(1)"}, {"SetFTPcSockets(0)"}},
        {"POP3c", IDC_POP3C_USE, {"SetPOP3cSockets(1)"}, {"SetPOP3cSockets(0)"}},
        {"SMTPua", IDC_SMTPUA_USE, {"SetSMTPuaSockets(1)"}, {"SetSMTPuaSockets(0)"}},
        {"TFTPc", IDC_TFTPC_USE, {"SetTFTPcSockets(1)"}, {"SetTFTPcSockets(0)"}},
        {"RSTP", IDC_RSTP_USE, {"SetRSTPResources(1)"}, {"SetRSTPResources(0)"}},
        {"BSDwrp", IDC_BSDWRP_USE, {"SetBSDwrpSockets(1)"}, {"SetBSDwrpSockets(0)"}},
        {"SNTPc",
         IDC_SNTPC_USE,
         {"SetSNTPcSockets(1)", "RemoveNetAppKernelObjects(SNTPc)"},
         {"SetSNTPcSockets(0)", "RemoveNetAppKernelObjects(SNTPc)"}},
    };
    StartApps();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.application);
        HWND page = AppTab(c.application);
        calls.calls.clear();
        ClickOn(page, c.useId);
        EXPECT_EQ(calls.calls, c.on);
        EXPECT_TRUE(Configs().apps.Find(c.application)->enable()) << "at once, before a commit";
        calls.calls.clear();
        ClickOn(page, c.useId);
        EXPECT_EQ(calls.calls, c.off);
        EXPECT_FALSE(Configs().apps.Find(c.application)->enable());
    }
}

// The same clicks with the real document: the sockets and kernel objects.
TEST_F(AppWindows, TheUseBoxRegistersTheApplicationsSocketsAndObjects) {
    struct Case {
        const char* application;
        int useId;
        std::vector<std::string> sockets;
        std::vector<std::string> objects; // the kernel-object messages of the click on
    };
    const Case cases[] = {
        {"DNSc", IDC_DNSC_USE, {"ID_SOC_DNSC"}, {}},
        {"Ping", IDC_PING_USE, {"ID_SOC_PING", "ID_SOC_PING6"}, {}},
        {"BOOTPc", IDC_BOOTPC_USE, {"ID_SOC_BOOTPC"}, {}},
        {"FFSYS", IDC_FFSYS_USE, {}, {}},
        {"FTPc", IDC_FTPC_USE, {"ID_SOC_FTPC", "ID_SOC_FTPC_DATA"}, {}},
        {"TFTPc", IDC_TFTPC_USE, {"ID_SOC_TFTPC"}, {}},
        {"RSTP",
         IDC_RSTP_USE,
         {},
         {"add ID_RSTP_TSK", "add ID_RSTP_SEM", "add ID_RSTP_FLG", "add ID_RSTP_MBX"}},
        {"BSDwrp", IDC_BSDWRP_USE, {}, {"add ID_BSDWRP_TSK", "add ID_BSDWRP_MBX", "add ID_BSDWRP_MPF"}},
    };
    calls.forward = true;
    StartApps();
    ASSERT_TRUE(Document()->IsIPv6Available());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.application);
        HWND page = AppTab(c.application);
        const std::vector<std::string> before = Sockets();
        host.Clear();
        ClickOn(page, c.useId);
        std::vector<std::string> added = Sockets();
        added.erase(added.begin(), added.begin() + long(before.size()));
        EXPECT_EQ(added, c.sockets);
        EXPECT_EQ(ObjectIds(), c.objects);
        host.Clear();
        ClickOn(page, c.useId);
        EXPECT_EQ(Sockets(), before);
        std::vector<std::string> removed;
        for (std::string object : c.objects)
            removed.push_back(object.replace(0, 3, "remove"));
        EXPECT_EQ(ObjectIds(), removed);
    }
}

// The Ping page puts the sockets in line with the stored flag whenever it loads.
TEST_F(AppWindows, ThePingPageFollowsTheStoredFlagWhenItLoads) {
    calls.forward = true;
    StartApps();
    Model<CLirraPing>("Ping").set_enable(true);
    AppTab("Ping");
    EXPECT_TRUE(HasSocket("ID_SOC_PING"));
    EXPECT_EQ(calls.calls, (std::vector<std::string>{"SetPingSockets(1)"}));
    Model<CLirraPing>("Ping").set_enable(false);
    SelectApps();
    EXPECT_FALSE(HasSocket("ID_SOC_PING"));
}

// A page never shown keeps its model as it is on a commit; a page shown
// stores what it shows.
TEST_F(AppWindows, OnlyShownPagesSave) {
    StartApps();
    SelectApps();
    CLirraBootpc& bootp = Model<CLirraBootpc>("BOOTPc");
    CLirraFfsys& ffsys = Model<CLirraFfsys>("FFSYS");
    bootp.dnsCount = 3;
    ffsys.fileCount = 9;
    HWND page = AppTab("FFSYS");
    EXPECT_EQ(Text(page, IDC_FFSYS_FILE_CNT), "9");
    ClickOn(page, IDC_FFSYS_USE);
    bootp.dnsCount = 1;
    Enter(page, IDC_FFSYS_FILE_CNT, " 12 ");
    Commit();
    EXPECT_EQ(ffsys.fileCount, 12u) << "trimmed, stored on commit";
    EXPECT_EQ(bootp.dnsCount, 1u) << "never shown: untouched";
}

// Two documents side by side in one process: a page is made for one of them
// and reads that one's description and project data alone, whichever
// document the plug-in holds.
TEST_F(AppWindows, APageReadsOnlyTheDocumentItWasMadeFor) {
    Start();
    // The second document's description offers no DNS client.
    const std::string description = Description([](std::string& text) {
        Replace(text, "<Category name=\"DNSc\">", "<Category name=\"DNSx\">");
    });
    CLirraStdDocument other;
    other.SetPluginFolder(kPluginDir);
    ZoltErrors errors;
    ASSERT_TRUE(other.LoadDescription(description.c_str(), errors));
    ASSERT_NE(&other, Document());

    CAppDocumentCalls ownCalls(Document()), otherCalls(&other);
    const std::unique_ptr<GUI::CZoltpPropertyPage> mine =
        CNetAppView::CreatePage("DNSc", *Document(), ownCalls);
    const std::unique_ptr<GUI::CZoltpPropertyPage> theirs =
        CNetAppView::CreatePage("DNSc", other, otherCalls);
    auto& ownPage = dynamic_cast<CAppPage&>(*mine);
    auto& otherPage = dynamic_cast<CAppPage&>(*theirs);
    ASSERT_NE(ownPage.Element(), nullptr);
    EXPECT_EQ(otherPage.Element(), nullptr);
    ASSERT_NE(ownPage.App(), nullptr);
    EXPECT_EQ(ownPage.App(), Configs().apps.Find("DNSc"));
    EXPECT_EQ(otherPage.App(), other.GetLirraConfigs().apps.Find("DNSc"));
    EXPECT_NE(otherPage.App(), ownPage.App());

    // The option pages edit their own document's custom set.
    CPageOptionBasic ownOptions(*Document()), otherOptions(other);
    EXPECT_EQ(ownOptions.Engine()->Model(), &Configs().customOptions);
    EXPECT_EQ(otherOptions.Engine()->Model(), &other.GetLirraConfigs().customOptions);
}

// Two documents side by side, the plug-in's with its page tree over the
// frame: what a page of that tree asks goes to the plug-in's document alone.
TEST_F(AppWindows, APageReachesOnlyTheDocumentOfItsTree) {
    Start();
    CLirraStdDocument other;
    other.SetPluginFolder(kPluginDir);
    ZoltErrors errors;
    ASSERT_TRUE(other.LoadDescription(kInstalledDescription.c_str(), errors));
    GUI::CZoltpFormManager* forms = Plugin()->NewFormManager();
    ASSERT_NE(forms, nullptr);
    ASSERT_TRUE(LirraCreatePages(*forms, Document()));

    CAppPage* dns = nullptr;
    for (const GUI::CZoltpFormManager::PageEntry& entry : forms->Pages())
        if (auto* view = dynamic_cast<CNetAppView*>(entry.view))
            for (int i = 0; i < view->Sheet().GetPageCount(); ++i)
                if (auto* page = dynamic_cast<CAppPage*>(view->Sheet().GetPage(i));
                    page && page->Spec().application == std::string("DNSc"))
                    dns = page;
    ASSERT_NE(dns, nullptr);
    const size_t ownBefore = Configs().sockets.size();
    const size_t otherBefore = other.GetLirraConfigs().sockets.size();
    dns->Calls().SetDNScSockets(true);
    EXPECT_GT(Configs().sockets.size(), ownBefore);
    EXPECT_EQ(other.GetLirraConfigs().sockets.size(), otherBefore);
}

} // namespace
