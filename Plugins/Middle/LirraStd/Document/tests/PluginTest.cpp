// The plug-in object: its start, the host's requests, the project road.

#include "AppTestSupport.h"
#include "LirraDocTestSupport.h"

#include "PluginFramework/ZoltpPluginFile.h"
#include "PluginFramework/testsupport/PluginBinding.h"

using namespace lirradoc;

// Drives one plug-in object the way the host does and checks the answers, the message boxes and
// the host's log lines. CLirraPlugin makes and starts the object, and the tests then send it
// requests or make, open, save and migrate projects through it. Project files are written into
// test folders first, so each open or save meets a known text. A result of 0 from the start and
// the project calls means success and -1 a failed open, while HandleRequest answers 1 for a
// request it served. The last test goes through the built library instead: bind, start, use the
// table, finish.
TEST(Plugin, StartsOnceWithItsNameAndGuid) {
    CLirraPlugin lirra;
    EXPECT_EQ(lirra.startResult, 0);
    CLirraStd* plugin = lirra.Plugin();
    ASSERT_NE(plugin, nullptr);
    EXPECT_TRUE(plugin->IsStarted());
    EXPECT_NE(plugin->ToMiddlePlugin(), nullptr);
    EXPECT_EQ(plugin->ToKernelPlugin(), nullptr);
    EXPECT_EQ(plugin->ToCpuPlugin(), nullptr);
    EXPECT_EQ(plugin->GetApiLevel(), 110);
    EXPECT_EQ(plugin->GetIconResourceId(), 7000);
    EXPECT_EQ(plugin->GetBitmapResourceId(), 7001);
    EXPECT_NE(plugin->GetIcon(), nullptr);
    ZoltpPluginInfo info{};
    // The call hands back the very pointer it was given, so the caller's struct is filled in
    // place.
    ASSERT_EQ(plugin->GetPluginInfo(&info), &info);
    EXPECT_STREQ(info.displayName, "TCP/IP");
    EXPECT_STREQ(info.guid, "{546ABFC9-2584-49A6-855B-84751D89E0E6}");

    // A second start with other data changes nothing.
    const std::string other = testsupport::TestWorkFolder("other");
    // Each value differs from the first start's: no frame, language 1033 instead of 1041, other
    // folders, another chip and a plug-in file path in the other folder. If the second start took
    // over any of those checked below, its getter would show it.
    ZoltpHostInfo host{nullptr, 1033, other.c_str(), other.c_str()};
    ZoltpChipInfo chip{"V", "C", "T", {0, 0, 0, 0}};
    EXPECT_EQ(plugin->Start(&host, &chip, (other + "/none.plugin").c_str()), 0);
    EXPECT_EQ(plugin->GetHostFrame(), lirra.host.Handle());
    EXPECT_EQ(plugin->GetLangId(), 1041);
    EXPECT_EQ(plugin->GetConfigFolder(), lirra.folder);
    EXPECT_EQ(plugin->GetChipName(), "RZ/A2M");
    EXPECT_EQ(plugin->GetPluginFile()->GetDexmlFile(), lirra.folder + "/LirraStd.dexml");
    EXPECT_TRUE(lirra.boxes.texts.empty());
}

// Started with 1033 (US English) instead of 1041 (Japanese). The library for that language is not
// found, so GetLanguageLibrary answers null and the display name is the same one the Japanese
// start gives.
TEST(Plugin, AnotherLanguageWithoutItsLibraryKeepsTheJapaneseTexts) {
    CLirraPlugin lirra(Description(), 1033);
    ZoltpPluginInfo info{};
    lirra.Plugin()->GetPluginInfo(&info);
    EXPECT_STREQ(info.displayName, "TCP/IP");
    EXPECT_EQ(lirra.Plugin()->GetLanguageLibrary(), nullptr);
}

TEST(Plugin, APluginFileThatCannotBeReadIsShownAndTheStartGoesOn) {
    const std::string folder = testsupport::TestWorkFolder("cfg");
    // The text breaks off inside DexmlFile, so no element is closed and the XML cannot be parsed.
    // The file must be there before the object is made, because the start inside CLirraPlugin
    // reads it from the folder passed in.
    testsupport::WriteFile(folder + "/LirraStd.plugin", "<KuvoPlugin><DexmlFile>");
    CLirraPlugin lirra(Description(), 1041, folder);
    EXPECT_EQ(lirra.startResult, 0);
    ASSERT_EQ(lirra.boxes.texts.size(), 1u);
    // rfind with position 0 finds a match only at the very start, so this is a test for the
    // prefix. The words after "Message: " are left open.
    EXPECT_EQ(lirra.boxes.texts[0].rfind("Error: File " + folder + "/LirraStd.plugin\nMessage: ", 0), 0u)
        << lirra.boxes.texts[0];
    // Nothing of the half-read file is kept: the path stays empty, not the beginning of one.
    EXPECT_EQ(lirra.Plugin()->GetPluginFile()->GetDexmlFile(), "");
}

// Sends the host's request codes to a fresh project that has no pages. Outputs are preset to
// values such as -1 or "kept", so a request that is turned down can be seen to have left them
// alone.
TEST(Plugin, RequestsOfTheHost) {
    CLirraPlugin lirra;
    lirra.New();
    CLirraStd* plugin = lirra.Plugin();
    int value = -1;
    ZoltpParamRequest request{"CFG_LIRRA_AVAILABLE", ZOLTP_VALUE_INT, 0, 0, &value, nullptr};
    // The third argument is the kind of plug-in the request is meant for. Kinds 1 to 3 are
    // answered with 0 and value stays -1; the same request with kind 4 is answered with 1 and
    // value becomes 1.
    for (WPARAM kind : {WPARAM(1), WPARAM(2), WPARAM(3)})
        EXPECT_EQ(plugin->HandleRequest(REQ_GET_PARAM, kind, reinterpret_cast<LPARAM>(&request)), 0);
    EXPECT_EQ(value, -1);
    EXPECT_EQ(plugin->HandleRequest(REQ_GET_PARAM, 4, reinterpret_cast<LPARAM>(&request)), 1);
    EXPECT_EQ(value, 1);
    // A control request for a CPU peripheral is answered with 0 even though it comes with the
    // stack's own kind 4.
    ZoltpControlRequest control{"CFG_PERIPH", 0, 0, 0, nullptr, nullptr, "ether"};
    EXPECT_EQ(plugin->HandleRequest(REQ_CONTROL, 4, reinterpret_cast<LPARAM>(&control)), 0);

    // No pages yet, and no memory rows: indexes outside the lists answer 0.
    int count = -1;
    EXPECT_EQ(plugin->HandleRequest(REQ_GET_PAGE_COUNT, 0, reinterpret_cast<LPARAM>(&count)), 1);
    EXPECT_EQ(count, 0);
    char caption[ZOLTP_PAGE_CAPTION_SIZE] = "kept";
    ZoltpPageInfo page{nullptr, caption, 5, 5, 5};
    EXPECT_EQ(plugin->HandleRequest(REQ_GET_PAGE_INFO, 0, reinterpret_cast<LPARAM>(&page)), 0);
    EXPECT_STREQ(caption, "kept");
    // Selecting page 3 answers 1 although the page count is 0, while committing page 0 answers 0.
    // The host cannot take the answer to a selection as proof that the page exists.
    EXPECT_EQ(plugin->HandleRequest(REQ_SELECT_PAGE, 3, 0), 1);
    EXPECT_EQ(plugin->HandleRequest(REQ_COMMIT_PAGE, 0, 0), 0);
    EXPECT_EQ(plugin->HandleRequest(REQ_HIDE_ACTIVE_VIEW, 0, 0), 1);
    count = -1;
    EXPECT_EQ(plugin->HandleRequest(REQ_GET_MEM_USAGE_COUNT, 0, reinterpret_cast<LPARAM>(&count)), 1);
    // The stack's row, 0 bytes while the stack is off.
    EXPECT_EQ(count, 1);
    // Both presets must be overwritten: "kept" becomes the row's name and 7 becomes 0.
    ZoltpMemUsageInfo usage{"kept", 7};
    EXPECT_EQ(plugin->HandleRequest(REQ_GET_MEM_USAGE_ITEM, 0, reinterpret_cast<LPARAM>(&usage)), 1);
    EXPECT_STREQ(usage.name, "TCP/IP");
    EXPECT_EQ(usage.size, 0);
    // A request code the plug-in does not know is answered with 0.
    EXPECT_EQ(plugin->HandleRequest(0x9999, 0, 0), 0);
}

// The project is well-formed but has no section of the stack. The open fails with -1 and says so
// in one error line of the host's log, not in a message box.
TEST(Plugin, OpeningAProjectWhoseSectionCannotBeReadIsReported) {
    CLirraPlugin lirra;
    const std::string project = testsupport::TestWorkFolder("files") + "/p.tvc";
    testsupport::WriteFile(project,
                           "<?xml version=\"1.0\"?>\n<KuvoProject><CPU><chip vendor=\"V\" name=\"N\" "
                           "target=\"T\"/></CPU></KuvoProject>\n");
    EXPECT_EQ(lirra.Plugin()->OpenProject(project.c_str()), -1);
    ASSERT_EQ(lirra.host.lines.size(), 1u);
    EXPECT_EQ(lirra.host.lines[0].first, ZOLTP_LOG_ERROR);
    // The expected line is built in code page 932, the encoding of the texts sent to the log. The
    // path is put between the two converted pieces as it is.
    EXPECT_EQ(lirra.host.lines[0].second, Cp932("エラー: プロジェクトファイル \"") + project +
                                              Cp932("\" のTCP/IPの設定を読み込めません。"));
    EXPECT_TRUE(lirra.boxes.texts.empty());
    // The project's chip was read all the same.
    EXPECT_EQ(lirra.Plugin()->GetVendor(), "V");
    EXPECT_EQ(lirra.Plugin()->GetChipName(), "N");
    EXPECT_EQ(lirra.Plugin()->GetTarget(), "T");
}

// The open takes the chip of the CPU section, wherever it lies among the
// peripherals, and the stack's own section whole (its sockets as well).
TEST(Plugin, TheOpenTakesTheChipAmongTheCpusPeripheralsAndTheStacksSection) {
    CLirraPlugin lirra;
    lirra.New();
    // Stack use and a socket with port 8080 are set so that the saved section holds something a
    // new project would not show.
    lirra.Document()->Allocation().SetStackUse(true, 0);
    Lirra::Standard::CZoltSocket socket = lirra.Document()->MakeDefaultSocket();
    socket.set_port(8080);
    lirra.Document()->AddSocket(socket);
    const std::string project = testsupport::TestWorkFolder("files") + "/cpu.tvc";
    // The chip element comes after several peripherals, and the nested Pin has a name attribute of
    // its own. Taking the first child or the first name would give the wrong chip.
    testsupport::WriteFile(project, "<?xml version=\"1.0\"?>\n<KuvoProject><CPU><Clock a=\"1\"/>"
                                    "<GPIO><PORT><Pin name=\"P0\"/></PORT></GPIO><UART/><Ethernet/>"
                                    "<chip vendor=\"V\" name=\"N\" target=\"T\"/><Timer/><MPCore/><Core/>"
                                    "<Exception/></CPU></KuvoProject>\n");
    // The save goes into the file just written and must leave its CPU part in place, since the
    // open below reads the chip from it.
    ASSERT_TRUE(lirra.Plugin()->SaveProject(project.c_str()));
    // Starts over with a new project, so that the use flag and the socket checked below come from
    // the file and not from what was set above.
    lirra.New();
    ASSERT_EQ(lirra.Plugin()->OpenProject(project.c_str()), 0);
    EXPECT_EQ(lirra.Plugin()->GetVendor(), "V");
    EXPECT_EQ(lirra.Plugin()->GetChipName(), "N");
    EXPECT_EQ(lirra.Plugin()->GetTarget(), "T");
    EXPECT_TRUE(lirra.Configs().use);
    ASSERT_EQ(lirra.Configs().sockets.size(), 1u);
    EXPECT_EQ(lirra.Configs().sockets[0].port(), 8080);
    EXPECT_TRUE(lirra.boxes.texts.empty());
}

// A file the reader refuses: the configs and the document hand its message
// back and show nothing; the plug-in's open and save show it once each (the
// open reads the file for the chip and for the section: one fault, one box).
TEST(Plugin, AFileTheReaderRefusesIsShownOnceByTheHostsCall) {
    CLirraPlugin lirra;
    const std::string project = testsupport::TestWorkFolder("files") + "/broken.tvc";
    // CPU and KuvoProject are never closed, so the reader fails on the whole file, unlike a
    // well-formed file that merely lacks the section.
    testsupport::WriteFile(project, "<?xml version=\"1.0\"?>\n<KuvoProject><CPU>\n");
    ZoltErrors chip;
    // The three outputs for vendor, name and target may be null; what counts here is the error
    // list.
    EXPECT_FALSE(ZoltpReadProjectChip(project.c_str(), nullptr, nullptr, nullptr, chip));
    ZoltErrors opened;
    EXPECT_FALSE(lirra.Document()->Open(project.c_str(), opened));
    ZoltErrors saved;
    // Saving fails as well when the file already at the path cannot be read, with one message of
    // its own.
    EXPECT_FALSE(lirra.Document()->SaveAs(project.c_str(), saved));
    EXPECT_TRUE(lirra.boxes.texts.empty());
    // Reading for the chip and reading for the section give equal messages. That is what lets the
    // plug-in's open show them as one.
    EXPECT_EQ(opened, chip);
    ASSERT_EQ(saved.size(), 1u);
    // opened has so far only been compared with chip, and both could be empty; at(0) then throws
    // instead of reading past the end. saved has its size asserted above.
    for (const std::string& text : {opened.at(0), saved[0]}) {
        EXPECT_NE(text.find(project), std::string::npos) << text;
        EXPECT_NE(text.find("Message: "), std::string::npos) << text;
    }

    EXPECT_EQ(lirra.Plugin()->OpenProject(project.c_str()), -1);
    // The boxes equal one read's messages, although the open reads the file twice. Showing both
    // reads would double the list.
    EXPECT_EQ(lirra.boxes.texts, opened);
    lirra.boxes.texts.clear();
    EXPECT_FALSE(lirra.Plugin()->SaveProject(project.c_str()));
    EXPECT_EQ(lirra.boxes.texts, saved);
}

// The open builds the description's applications in the read of the
// stack's section; one that stops before that section (a file without the
// section, or a section without its applications) leaves every installed
// application as the description gives it, as a new project has them.
TEST(Plugin, EveryOpenEndsWithTheInstalledApplicationsOfTheDescription) {
    CLirraPlugin lirra(lirraapp::AppsDescription());
    lirraapp::NewWithApps(lirra);
    std::vector<std::string> installed;
    for (const CLirraNetApp* app : lirra.Configs().apps.GetApps())
        installed.push_back(app->name());
    // Without this check, an empty list before and after each open would compare equal and the
    // test would prove nothing.
    ASSERT_FALSE(installed.empty());
    // Collects the names anew at each call, in list order, so the comparison below also catches a
    // changed order or a duplicate.
    const auto names = [&] {
        std::vector<std::string> held;
        for (const CLirraNetApp* app : lirra.Configs().apps.GetApps())
            held.push_back(app->name());
        return held;
    };
    const std::string folder = testsupport::TestWorkFolder("files");
    const std::string chip = "<CPU><chip vendor=\"V\" name=\"N\" target=\"T\"/></CPU>";
    const std::string saved = folder + "/saved.tvc";
    testsupport::WriteFile(saved, "<?xml version=\"1.0\"?>\n<KuvoProject>" + chip + "</KuvoProject>\n");
    // The file holds just the chip until this save adds the stack's section. Its text then serves
    // as the "saved" case, the one expected to open with 0.
    ASSERT_TRUE(lirra.Plugin()->SaveProject(saved.c_str()));
    const struct {
        const char* name;
        std::string text;
        int result;
    } cases[] = {
        {"saved", testsupport::ReadFile(saved), 0},
        {"no section", "<?xml version=\"1.0\"?>\n<KuvoProject>" + chip + "</KuvoProject>\n", -1},
        {"no applications",
         "<?xml version=\"1.0\"?>\n<KuvoProject>" + chip + "<Middle-Lirra><General/></Middle-Lirra></KuvoProject>\n",
         -1},
    };
    for (const auto& c : cases) {
        const std::string project = folder + "/" + c.name + ".tvc";
        testsupport::WriteFile(project, c.text);
        // Empties the list first, so that the names found afterwards were put there by this open
        // and not left from the case before.
        lirra.Configs().apps.Clear();
        // Two of the three cases fail with -1, yet the list is checked after each of them: a
        // failed open must also leave the applications filled in.
        EXPECT_EQ(lirra.Plugin()->OpenProject(project.c_str()), c.result) << c.name;
        EXPECT_EQ(names(), installed) << c.name;
    }
}

TEST(Plugin, NewAndMigratedProjectsTakeTheDescriptionsDefaults) {
    Description d;
    // The check box is checked in the description, so the default for stack use is on.
    d.general = R"(<Category name="General"><Parameter symbol="CFG_LIRRA_USE">
      <CheckBox name="IDC_CHK_USE" checked="true" data="1"/></Parameter></Category>)";
    CLirraPlugin lirra(d);
    EXPECT_EQ(lirra.Plugin()->NewProject(nullptr), 0);
    EXPECT_TRUE(lirra.Configs().use);
    // Switched off by hand, so that the migration has to bring the default back. It does so and
    // answers 0 even though the project path does not exist.
    lirra.Configs().use = false;
    EXPECT_EQ(lirra.Plugin()->MigrateProject("/no/such/project.tvc"), 0);
    EXPECT_TRUE(lirra.Configs().use);
    // An initial project without a stack section is no failure of a new project.
    const std::string initial = testsupport::TestWorkFolder("files") + "/init.tvc";
    testsupport::WriteFile(initial, "<KuvoProject/>");
    EXPECT_EQ(lirra.Plugin()->NewProject(initial.c_str()), 0);
    // Covers the new and the migrated projects above too: none of them wrote to the host's log,
    // whereas OpenProject logs an error for a missing section.
    EXPECT_TRUE(lirra.host.lines.empty());
}

TEST(Plugin, TheLibraryExportsItsThreeEntries) {
    CPluginBinding library(std::string(KUVO_LIRRA_PLUGIN_DIR) + "/LirraStd.so");
    // The start, table and finish calls below go through what the binding found in the library, so
    // the test stops here if it could not be bound.
    ASSERT_NE(library.table, nullptr) << library.error;
    CRecordingHost host;
    const std::string cfg = testsupport::TestWorkFolder("cfg");
    ZoltpHostInfo info{host.Handle(), 1041, cfg.c_str(), cfg.c_str()};
    ZoltpChipInfo chip{"", "", "", {0, 0, 0, 0}};
    lirratest::MessageBoxes boxes;
    const std::string pluginFile = std::string(KUVO_LIRRA_PLUGIN_DIR) + "/LirraStd.plugin";
    ASSERT_EQ(library.start(&info, &chip, pluginFile.c_str()), 0);
    ZoltpPluginInfo plugin{};
    library.table->GetPluginInfo(&plugin);
    EXPECT_STREQ(plugin.guid, "{546ABFC9-2584-49A6-855B-84751D89E0E6}");
    EXPECT_STREQ(plugin.productName, "Lirra TCP/IP Plugin");
    EXPECT_NE(library.table->GetBitmap(), nullptr);
    // Ends what start began, so it comes after the last call through the table.
    library.finish();
}
