// The CPU plug-in object: what it answers the host through the function table.

#include "CpuTestSupport.h"
#include "FakeScriptRunner.h"

#include "PluginFramework/ZoltpApp.h"

#include <cstring>

namespace {

// Returned by value and kept by the test for its whole run, since later steps put further project
// files and output folders beside the plug-in file.
struct PluginStart {
    fs::path folder;
    std::string pluginFile;
};

// A plug-in file in the test's folder naming the fixture catalogue.
PluginStart WriteFixturePluginFile(const std::string& chipFile = "chips.xml") {
    // The path is filled in afterwards because it is built from the folder, which is asked for
    // just once per call.
    PluginStart start{testsupport::TestWorkFolder(), {}};
    start.pluginFile = (start.folder / "KuvoStdCpuRZA2.plugin").string();
    // The chip file name goes into the text as given, so a caller can pass "Templates" or another
    // name to point the plug-in at something that is not a catalogue.
    testsupport::WriteFile(start.pluginFile, CpuPluginFileText(chipFile));
    return start;
}

// Calls the plug-in object directly instead of going through the function table. The payload
// pointer travels as an LPARAM, so the caller must pass the type that the request code expects, as
// nothing checks it here.
int Request(CKuvoStdCpuRZA* plugin, unsigned code, WPARAM wParam, void* lParam) {
    return plugin->HandleRequest(code, wParam, reinterpret_cast<LPARAM>(lParam));
}

} // namespace

// Besides constants this fixes identity: of the six conversion methods asked, just the CPU one
// returns the object, and it returns the same pointer.
TEST(CpuPluginObject, AnswersTheFixedQueries) {
    const PluginStart start = WriteFixturePluginFile();
    CStartedCpuPlugin started(KUVO_TEST_DATA_DIR, start.pluginFile, "TestVendor", "CHIP-A", "-");
    // An ASSERT, because every later query presumes a plug-in that has started.
    ASSERT_EQ(started.startResult, 0);
    CZoltpPluginFunctions* table = ZoltpEntry::GetApi();

    EXPECT_EQ(table->GetApiLevel(), 110);
    EXPECT_EQ(table->GetIconResourceId(), 1000);
    EXPECT_EQ(table->GetBitmapResourceId(), 1001);
    EXPECT_EQ(table->BackupSource("/tmp", "bak"), 0);
    EXPECT_TRUE(table->Reserved15(0));
    EXPECT_TRUE(table->Validate());
    EXPECT_EQ(table->OutputResource(start.folder.string().c_str()), 0);

    CKuvoStdCpuRZA* plugin = started.Plugin();
    EXPECT_EQ(plugin->ToCpuPlugin(), plugin);
    EXPECT_EQ(plugin->ToKernelPlugin(), nullptr);
    EXPECT_EQ(plugin->ToMiddlePlugin(), nullptr);
    EXPECT_EQ(plugin->ToDevicePlugin(), nullptr);
    EXPECT_EQ(plugin->ToIOPlugin(), nullptr);
    EXPECT_EQ(plugin->ToIDEPlugin(), nullptr);
    EXPECT_EQ(ZoltpPluginKindOf(plugin), ZOLTP_KIND_CPU);

    ZoltpPluginInfo info{};
    // The call hands back the pointer it was given, so a null argument comes back as null instead
    // of being written through.
    ASSERT_EQ(table->GetPluginInfo(&info), &info);
    EXPECT_STREQ(info.guid, "{FFADF68A-AD71-4F83-8F45-82C97B8FB624}");
    EXPECT_EQ(table->GetPluginInfo(nullptr), nullptr);
}

// Only a target of exactly "-" drops the brackets. An empty target still gets them, giving
// "CHIP-A()", and "--" counts as an ordinary board name, giving "CHIP-A(--)".
TEST(CpuPluginObject, DisplayNameShowsTheBoardUnlessItIsADash) {
    const struct {
        const char* target;
        const char* displayName;
    } cases[] = {
        {"-", "CHIP-A"},      {"", "CHIP-A()"}, {"BoardX", "CHIP-A(BoardX)"}, {"Board-1", "CHIP-A(Board-1)"},
        {"--", "CHIP-A(--)"},
    };
    const PluginStart start = WriteFixturePluginFile();
    for (const auto& c : cases) {
        // A fresh plug-in per row, destroyed at the end of the iteration, so no name is carried
        // from one target to the next. The plug-in file itself is shared by the rows.
        CStartedCpuPlugin started(KUVO_TEST_DATA_DIR, start.pluginFile, "TestVendor", "CHIP-A", c.target);
        ZoltpPluginInfo info{};
        started.Plugin()->GetPluginInfo(&info);
        EXPECT_STREQ(info.displayName, c.displayName) << "target \"" << c.target << "\"";
        // The name has two ways out, the info structure and this getter, and both must give the
        // same text.
        EXPECT_STREQ(started.Plugin()->GetPluginName(), c.displayName);
    }
}

TEST(CpuPluginObject, ReadsItsPluginFileAndChipCatalogue) {
    const PluginStart start = WriteFixturePluginFile();
    CStartedCpuPlugin started(KUVO_TEST_DATA_DIR, start.pluginFile, "TestVendor", "CHIP-A", "-");
    CKuvoStdCpuRZA* plugin = started.Plugin();

    const CZoltpPluginFileCpu* file = plugin->GetCpuPluginFile();
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->GetClass(), "cfgCpuPlugin");
    // The plug-in file lies in the work folder but names its catalogue as plain "chips.xml". The
    // expected path shows that such names are resolved against the folder handed to the start, not
    // against the place of the plug-in file.
    EXPECT_EQ(file->GetChipFile(), std::string(KUVO_TEST_DATA_DIR) + "/chips.xml");
    EXPECT_EQ(file->GetStyleSheet(), std::string(KUVO_TEST_DATA_DIR) + "/sheet.xsl");

    const CChipFile& catalogue = plugin->GetChipCatalogue();
    EXPECT_EQ(catalogue.vendor, "TestVendor");
    ASSERT_EQ(catalogue.chips.size(), 2u);
    // The core is looked up through the catalogue by the started chip; a chip that is not listed
    // yields an empty text, as the next test shows.
    EXPECT_EQ(plugin->GetCoreName(), "Cortex-A9");
}

// An unlisted chip does not stop the plug-in from starting. The lookup gives an empty core name
// and loading the description returns false, so callers have to check that result.
TEST(CpuPluginObject, ChipOutsideTheCatalogueHasNoCoreNorDescription) {
    const PluginStart start = WriteFixturePluginFile();
    CStartedCpuPlugin started(KUVO_TEST_DATA_DIR, start.pluginFile, "TestVendor", "CHIP-Z", "-");
    EXPECT_EQ(started.Plugin()->GetCoreName(), "");
    EXPECT_FALSE(started.Plugin()->LoadChipDescription());
}

TEST(CpuPluginObject, UnreadablePluginFileWarnsAndStartsEmpty) {
    // Must exist before the plug-in is started, because the warning is raised during the start
    // itself.
    Platform::CMessageBoxRecorder boxes;
    const fs::path folder = testsupport::TestWorkFolder();
    const std::string pluginFile = (folder / "broken.plugin").string();
    // ChipFile is never closed, so the text is not well-formed XML and the parser gives up before
    // any value can be used.
    testsupport::WriteFile(pluginFile, "<KuvoPlugin class=\"cfgCpuPlugin\"><ChipFile>x</KuvoPlugin>");

    CStartedCpuPlugin started(KUVO_TEST_DATA_DIR, pluginFile, "TestVendor", "CHIP-A", "-");
    // The start reports success even so; the message box is the sign that the file was rejected.
    EXPECT_EQ(started.startResult, 0);
    ASSERT_EQ(boxes.requests.size(), 1u);
    const Platform::MessageBoxRequest& box = boxes.requests[0];
    // The mask isolates the icon bits, so the check does not depend on which buttons the box has.
    EXPECT_EQ(box.type & MB_ICONMASK, MB_ICONWARNING);
    // rfind with position 0 can match just at the beginning, so a result of 0 means "starts with".
    // The line number and the parser's own wording after it are left open.
    EXPECT_EQ(box.text.rfind("Error: File " + pluginFile + "\nMessage: XMLException Error at file \"" +
                                 pluginFile + "\", line ",
                             0),
              0u)
        << box.text;
    EXPECT_TRUE(started.Plugin()->GetChipCatalogue().chips.empty());
    // The plug-in file object exists even after a failed read and answers with empty texts, so it
    // can be used without a null check.
    EXPECT_EQ(started.Plugin()->GetCpuPluginFile()->GetChipFile(), "");
}

// Inputs that name a folder instead of a file are unreadable like broken ones, not a crash.
TEST(CpuPluginObject, FoldersInPlaceOfItsFilesStartItEmpty) {
    // One recorder covers both blocks. The first must leave it empty, otherwise the count of one
    // in the second block would not belong to the second start alone.
    Platform::CMessageBoxRecorder boxes;
    const fs::path folder = testsupport::TestWorkFolder();
    const std::string pluginFile = (folder / "folder.plugin").string();
    testsupport::WriteFile(pluginFile, CpuPluginFileText("Templates"));
    {
        // Here the plug-in file reads well and the catalogue it names is the folder. The inner
        // scope ends this plug-in before the next one starts.
        CStartedCpuPlugin started(KUVO_TEST_DATA_DIR, pluginFile, "TestVendor", "CHIP-A", "-");
        EXPECT_EQ(started.startResult, 0);
        EXPECT_TRUE(started.Plugin()->GetChipCatalogue().chips.empty());
        EXPECT_TRUE(boxes.requests.empty()) << "an unreadable catalogue is not reported";
    }
    {
        // Now the work folder itself is passed as the plug-in file, and this failure is reported
        // with a box, unlike the catalogue's.
        CStartedCpuPlugin started(KUVO_TEST_DATA_DIR, folder.string(), "TestVendor", "CHIP-A", "-");
        EXPECT_EQ(started.startResult, 0);
        ASSERT_EQ(boxes.requests.size(), 1u);
        EXPECT_EQ(boxes.requests[0].text.rfind("Error: File " + folder.string() + "\nMessage: ", 0), 0u)
            << boxes.requests[0].text;
        EXPECT_EQ(started.Plugin()->GetCpuPluginFile()->GetChipFile(), "");
    }
}

// The buffer size comes in wParam and the buffer in lParam. The result tells whether the chip and
// board have an initial project, not whether the path fitted: a cut path still returns 1, while a
// board without one returns 0 and leaves the buffer alone.
TEST(CpuPluginObject, InitialProjectRequest) {
    const std::string folder = GetPluginFolder();
    // 9 + 300 + 4 = 313 characters even before the folder is put in front, so the path cannot fit
    // into 256 and has to be cut.
    const std::string longName = "Projects/" + std::string(300, 'L') + ".tvc";
    const std::string untouched = "untouched";
    // At most size - 2 characters are delivered, followed by the terminator: 256 keeps 254, 10
    // keeps 8, and 2 keeps none, which gives an empty string. With 1 or 0 that count would drop
    // below zero, so nothing is written although the result stays 1.
    const struct {
        const char* chip;
        const char* target;
        WPARAM size;
        int result;
        std::string buffer;
    } cases[] = {
        {"CHIP-A", "BoardX", 256, 1, folder + "/Projects/boardx.tvc"},
        {"CHIP-A", "BoardZ", 256, 1, folder + "/Projects/deep/z.tvc"},
        {"CHIP-A", "BoardLong", 256, 1, (folder + "/" + longName).substr(0, 254)},
        {"CHIP-A", "BoardX", 10, 1, (folder + "/Projects/boardx.tvc").substr(0, 8)},
        {"CHIP-A", "BoardX", 2, 1, ""},
        // Too small for anything: left alone rather than written with a negative size.
        {"CHIP-A", "BoardX", 1, 1, untouched},
        {"CHIP-A", "BoardX", 0, 1, untouched},
        {"CHIP-A", "BoardY", 256, 0, untouched},
        {"CHIP-A", "-", 256, 0, untouched},
        {"CHIP-A", "NoSuchBoard", 256, 0, untouched},
        {"CHIP-Z", "BoardX", 256, 0, untouched},
    };
    const PluginStart start = WriteFixturePluginFile();
    for (const auto& c : cases) {
        CStartedCpuPlugin started(KUVO_TEST_DATA_DIR, start.pluginFile, "TestVendor", c.chip, c.target);
        char buffer[512];
        // The fill leaves a known byte at the end, and the text copied over the start shows
        // whether the request wrote anything at all.
        std::memset(buffer, 'x', sizeof buffer);
        std::strcpy(buffer, untouched.c_str());
        const int result = Request(started.Plugin(), REQ_GET_INIT_PROJECT, c.size, buffer);
        EXPECT_EQ(result, c.result) << c.chip << " " << c.target << " " << c.size;
        EXPECT_EQ(std::string(buffer), c.buffer) << c.chip << " " << c.target << " " << c.size;
        // Nothing is written beyond the size given.
        if (c.size < sizeof buffer - 1) {
            // The largest size in the table is 256 and the last index is 511, so this check runs
            // for every row.
            EXPECT_EQ(buffer[sizeof buffer - 1], 'x');
        }
    }
}

TEST(CpuPluginObject, MemoryUsageRequestsReportAnEmptyList) {
    const PluginStart start = WriteFixturePluginFile();
    CStartedCpuPlugin started(KUVO_TEST_DATA_DIR, start.pluginFile, "TestVendor", "CHIP-A", "-");
    CKuvoStdCpuRZA* plugin = started.Plugin();

    // Starts at a value other than the expected one, so that the 0 below proves the request wrote
    // it.
    int count = 7;
    EXPECT_EQ(Request(plugin, REQ_GET_MEM_USAGE_COUNT, 0, &count), 1);
    EXPECT_EQ(count, 0);
    // Without a place for the count the request is refused with 0 instead of writing through null.
    EXPECT_EQ(Request(plugin, REQ_GET_MEM_USAGE_COUNT, 0, nullptr), 0);

    const char* name = "kept";
    ZoltpMemUsageInfo item{name, 42};
    // The item request returns 1 yet leaves the structure as it was. A caller has to go by the
    // count of 0, not by this result, to know that there is no item.
    EXPECT_EQ(Request(plugin, REQ_GET_MEM_USAGE_ITEM, 0, &item), 1);
    EXPECT_EQ(item.name, name);
    EXPECT_EQ(item.size, 42);
}

TEST(CpuPluginObject, RelayedRequestsOfOtherKindsAreNotAnswered) {
    const PluginStart start = WriteFixturePluginFile();
    CStartedCpuPlugin started(KUVO_TEST_DATA_DIR, start.pluginFile, "TestVendor", "CHIP-A", "-");
    // For these kinds a result of 0 is not enough: the caller's value must also stay at 5, since
    // both requests carry a pointer to it and could have overwritten it.
    for (WPARAM kind : {WPARAM(1), WPARAM(3), WPARAM(4)}) {
        int value = 5;
        ZoltpParamRequest param{"CFG_INTNOMIN", ZOLTP_VALUE_INT, 0, 0, &value, nullptr};
        EXPECT_EQ(Request(started.Plugin(), REQ_GET_PARAM, kind, &param), 0);
        ZoltpControlRequest control{"CFG_PERIPH", ZOLTP_VALUE_INT, 0, 0, &value, nullptr, "ether"};
        EXPECT_EQ(Request(started.Plugin(), REQ_CONTROL, kind, &control), 0);
        EXPECT_EQ(value, 5);
    }
    EXPECT_EQ(Request(started.Plugin(), REQ_ADD_KERNEL_OBJECT, 0, nullptr), 0);
    // A code the plug-in does not handle ends in the same 0 as a request it declines, so the
    // caller cannot tell the two apart.
    EXPECT_EQ(Request(started.Plugin(), 0x7777u, 0, nullptr), 0);
}

TEST(CpuPluginObject, PageRequestsWithoutPages) {
    const PluginStart start = WriteFixturePluginFile();
    CStartedCpuPlugin started(KUVO_TEST_DATA_DIR, start.pluginFile, "TestVendor", "CHIP-A", "-");
    // Preset to 3 so that the reported 0 must come from the request.
    int count = 3;
    EXPECT_EQ(Request(started.Plugin(), REQ_GET_PAGE_COUNT, 0, &count), 1);
    EXPECT_EQ(count, 0);
    // With no pages a commit answers 0 while a select answers 1, and both are called here with a
    // null payload.
    EXPECT_EQ(Request(started.Plugin(), REQ_COMMIT_PAGE, 0, nullptr), 0);
    EXPECT_EQ(Request(started.Plugin(), REQ_SELECT_PAGE, 0, nullptr), 1);
}

TEST(CpuPluginObject, NewProjectLoadsTheChipDescription) {
    const PluginStart start = WriteFixturePluginFile();
    CStartedCpuPlugin started(KUVO_TEST_DATA_DIR, start.pluginFile, "TestVendor", "CHIP-A", "BoardX");
    // Null means there is no project file to read; the settings then come entirely from the
    // description of the chip given at the start.
    EXPECT_EQ(ZoltpEntry::GetApi()->NewProject(nullptr), 0);
    const CRZASettings* settings = started.Document()->GetRZASettings();
    EXPECT_EQ(settings->GetName(), "100");
    EXPECT_EQ(settings->GetCommonSources().scriptFiles.size(), 5u);
    EXPECT_EQ(settings->GetExtraSources().dir, "extra/sub");
}

TEST(CpuPluginObject, NewProjectForAChipWithoutDescriptionStaysEmpty) {
    // Takes up any message boxes without counting them. The test settles the result of 0 and the
    // empty script list, and leaves open whether the user is told.
    Platform::CMessageBoxRecorder boxes;
    const PluginStart start = WriteFixturePluginFile();
    CStartedCpuPlugin started(KUVO_TEST_DATA_DIR, start.pluginFile, "TestVendor", "CHIP-B", "-");
    EXPECT_EQ(ZoltpEntry::GetApi()->NewProject(nullptr), 0);
    EXPECT_TRUE(started.Document()->GetRZASettings()->GetCommonSources().scriptFiles.empty());
}

// A new or migrated project is for the chip the plug-in was started with;
// only a new project reads the file it is given (its CPU section, not its chip).
TEST(CpuPluginObject, NewAndMigratedProjectsKeepTheStartedChip) {
    const PluginStart start = WriteFixturePluginFile();
    const fs::path otherChip = start.folder / "other.tvc";
    testsupport::WriteFile(otherChip,
                           "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<KuvoProject fileversion=\"300\">\n"
                           "  <CPU fileversion=\"300\" pluginversion=\"100\">\n"
                           "    <chip vendor=\"Other\" name=\"CHIP-B\" target=\"-\"/>\n"
                           "  </CPU>\n</KuvoProject>\n");
    const fs::path broken = start.folder / "broken.tvc";
    testsupport::WriteFile(broken, "<KuvoProject><CPU>");
    const std::string other = otherChip.string();
    const std::string unreadable = broken.string();
    // The box count tells the two calls apart: the same broken file raises one parse error through
    // NewProject and none through MigrateProject, which therefore does not parse it. The readable
    // file names CHIP-B, so keeping CHIP-A is a real check there.
    const struct {
        const char* call;
        const char* file;
        size_t boxes; // the reader's parse error shows that the file was read
    } cases[] = {
        {"NewProject", nullptr, 0},
        {"NewProject", other.c_str(), 0},
        {"NewProject", unreadable.c_str(), 1},
        {"MigrateProject", unreadable.c_str(), 0},
    };
    for (const auto& c : cases) {
        // Made anew for each row and ahead of the plug-in, so the count covers this start and this
        // call alone.
        Platform::CMessageBoxRecorder boxes;
        CStartedCpuPlugin started(KUVO_TEST_DATA_DIR, start.pluginFile, "TestVendor", "CHIP-A", "BoardX");
        // Marked as changed first; otherwise the unmodified state checked below could simply be
        // left over from the start.
        started.Document()->SetModified();
        CZoltpPluginFunctions* table = ZoltpEntry::GetApi();
        const int result =
            std::string(c.call) == "NewProject" ? table->NewProject(c.file) : table->MigrateProject(c.file);
        const std::string label = std::string(c.call) + " " + (c.file ? c.file : "null");
        EXPECT_EQ(result, 0) << label;
        EXPECT_EQ(boxes.requests.size(), c.boxes) << label;
        EXPECT_FALSE(started.Document()->IsModified()) << label;
        EXPECT_EQ(started.Plugin()->GetChipName(), "CHIP-A") << label;
        EXPECT_EQ(started.Plugin()->GetTarget(), "BoardX") << label;
        EXPECT_EQ(started.Plugin()->GetDisplayName(), "CHIP-A(BoardX)") << label;
        // The same 5 scripts as for a null file: the description of the started chip is loaded
        // whichever file is passed, even a broken one.
        EXPECT_EQ(started.Document()->GetRZASettings()->GetCommonSources().scriptFiles.size(), 5u) << label;
    }
}

TEST(CpuPluginObject, OpenProjectTakesTheChipOfTheFile) {
    const PluginStart start = WriteFixturePluginFile();
    // Started with empty vendor, chip and target, so whatever is reported after opening must have
    // come from the project file.
    CStartedCpuPlugin started(KUVO_TEST_DATA_DIR, start.pluginFile, "", "", "");
    const fs::path project = start.folder / "KuvoProject.tvc";
    // The three empty UART elements serve as a countable mark: the configuration must end up with
    // exactly three entries.
    testsupport::WriteFile(project,
                           "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<KuvoProject fileversion=\"300\">\n"
                           "  <CPU fileversion=\"300\" pluginversion=\"100\">\n"
                           "    <chip vendor=\"TestVendor\" name=\"CHIP-A\" target=\"BoardX\"/>\n"
                           "    <UART/><UART/><UART/>\n"
                           "  </CPU>\n</KuvoProject>\n");

    EXPECT_EQ(ZoltpEntry::GetApi()->OpenProject(project.string().c_str()), 0);
    // The section is read from the same reading of the file, after the chip's description.
    EXPECT_EQ(started.Document()->GetRZAConfigs()->uarts.size(), 3u);
    CKuvoStdCpuRZA* plugin = started.Plugin();
    EXPECT_EQ(plugin->GetVendor(), "TestVendor");
    EXPECT_EQ(plugin->GetChipName(), "CHIP-A");
    EXPECT_EQ(plugin->GetTarget(), "BoardX");
    ZoltpPluginInfo info{};
    plugin->GetPluginInfo(&info);
    EXPECT_STREQ(info.displayName, "CHIP-A(BoardX)");
    // The copy files come from the chip's description, not from the project text, so this shows
    // that opening also loaded the description for the chip just read.
    EXPECT_EQ(started.Document()->GetRZASettings()->GetCommonSources().copyFiles.size(), 2u);
}

// A section the plug-in cannot interpret (a chip the catalogue does not
// list, a chip whose description cannot be read) is saved and exported as
// it was read, never from empty models; a chip it knows is written anew.
TEST(CpuPluginObject, ASectionOfAChipWithoutDescriptionIsSavedAsItWasRead) {
    const PluginStart start = WriteFixturePluginFile();
    // Held as std::string because the name is joined into the project text and compared with ==
    // below, neither of which works on the bare character pointers of the list.
    for (const std::string chip : {"CHIP-Z", "CHIP-B", "CHIP-A"}) {
        Platform::CMessageBoxRecorder boxes;
        CStartedCpuPlugin started(KUVO_TEST_DATA_DIR, start.pluginFile, "", "", "");
        // The extra attribute and the Unknown element are there to be lost by any rewriting from
        // the models. They can come through only if the section is kept as it was read.
        const std::string text =
            "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<KuvoProject fileversion=\"300\">\n"
            "  <CPU fileversion=\"300\" pluginversion=\"100\" extra=\"kept\">\n"
            "    <chip vendor=\"TestVendor\" name=\"" +
            chip +
            "\" target=\"-\"/>\n"
            "    <Clock>\n      <CFG_RZ_EXTAL1>13000000</CFG_RZ_EXTAL1>\n    </Clock>\n"
            "    <GPIO>\n      <Pin port=\"6\" pin=\"2\" function=\"3\"/>\n    </GPIO>\n"
            "    <Unknown>with its text</Unknown>\n"
            "  </CPU>\n</KuvoProject>\n";
        const fs::path project = start.folder / "KuvoProject.tvc";
        testsupport::WriteFile(project, text);
        ASSERT_EQ(ZoltpEntry::GetApi()->OpenProject(project.string().c_str()), 0) << chip;
        const bool known = chip == "CHIP-A";
        for (const char* name : {"saved.tvc", "saved.xml"}) {
            const fs::path saved = start.folder / name;
            // The target already holds the whole project before the save, so the comparison covers
            // the full text, with its declaration and indentation, and not just the CPU section.
            testsupport::WriteFile(saved, text);
            // Success is 1 here, whereas OpenProject, NewProject and GenerateSource report it as
            // 0.
            ASSERT_EQ(ZoltpEntry::GetApi()->SaveProject(saved.string().c_str()), 1) << chip << " " << name;
            // Equality is expected exactly when the chip is not known. CHIP-Z and CHIP-B must give
            // back the same text, and CHIP-A must give a different one, which proves that its
            // section was really written anew.
            EXPECT_EQ(testsupport::ReadFile(saved) == text, !known) << chip << " " << name;
        }
    }
}

TEST(CpuPluginObject, OpenProjectOfAnUnreadableFileKeepsTheStartedChip) {
    Platform::CMessageBoxRecorder boxes;
    const PluginStart start = WriteFixturePluginFile();
    CStartedCpuPlugin started(KUVO_TEST_DATA_DIR, start.pluginFile, "TestVendor", "CHIP-A", "BoardY");
    const fs::path project = start.folder / "broken.tvc";
    testsupport::WriteFile(project, "<KuvoProject><CPU>");

    // Opening returns 0 even for a broken file, so the host learns of the failure from the message
    // box and not from the result.
    EXPECT_EQ(ZoltpEntry::GetApi()->OpenProject(project.string().c_str()), 0);
    EXPECT_EQ(started.Plugin()->GetChipName(), "CHIP-A");
    EXPECT_EQ(started.Plugin()->GetTarget(), "BoardY");
    EXPECT_EQ(started.Plugin()->GetDisplayName(), "CHIP-A(BoardY)");
    // The reader's parse error, once: the file is read once for the chip and the section.
    EXPECT_EQ(boxes.requests.size(), 1u);
}

// A project file without a chip gives empty texts; one that cannot be read (a
// folder here) keeps the started chip.
TEST(CpuPluginObject, OpenProjectReadsTheChipOnlyFromAReadableFile) {
    const PluginStart start = WriteFixturePluginFile();
    const fs::path noChip = start.folder / "nochip.tvc";
    testsupport::WriteFile(
        noChip, "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<KuvoProject fileversion=\"300\"/>\n");
    const fs::path folder = start.folder / "folder.tvc";
    fs::create_directories(folder);
    // The two rows separate "read, but no chip in it" from "could not be read". The first replaces
    // the started chip with empty texts and raises no box; the second leaves CHIP-A and BoardY in
    // place and raises one.
    const struct {
        fs::path file;
        const char* chip;
        const char* displayName;
        size_t boxes;
    } cases[] = {
        {noChip, "", "()", 0},
        {folder, "CHIP-A", "CHIP-A(BoardY)", 1},
    };
    for (const auto& c : cases) {
        Platform::CMessageBoxRecorder boxes;
        CStartedCpuPlugin started(KUVO_TEST_DATA_DIR, start.pluginFile, "TestVendor", "CHIP-A", "BoardY");
        EXPECT_EQ(ZoltpEntry::GetApi()->OpenProject(c.file.string().c_str()), 0) << c.file;
        EXPECT_EQ(started.Plugin()->GetChipName(), c.chip) << c.file;
        ZoltpPluginInfo info{};
        started.Plugin()->GetPluginInfo(&info);
        // An empty chip with an empty target gives "()", because the brackets are dropped for "-"
        // alone.
        EXPECT_STREQ(info.displayName, c.displayName) << c.file;
        EXPECT_EQ(boxes.requests.size(), c.boxes) << c.file;
    }
}

TEST(CpuPluginObject, GenerateSourceReportsAFailedFile) {
    const PluginStart start = WriteFixturePluginFile();
    CStartedCpuPlugin started(KUVO_TEST_DATA_DIR, start.pluginFile, "TestVendor", "CHIP-A", "-");
    // Must come before generating: it loads the chip's description, which lists the scripts to
    // run.
    ASSERT_EQ(ZoltpEntry::GetApi()->NewProject(nullptr), 0);
    const fs::path out = start.folder / "out";
    fs::create_directories(out);

    // The factory and its runners hold this log by reference, so it has to be alive whenever
    // sources are generated.
    FakeScriptLog scripts;
    started.Document()->SetScriptRunnerFactory(FakeScriptRunnerFactory(scripts));
    EXPECT_EQ(ZoltpEntry::GetApi()->GenerateSource(out.string().c_str(), "GCC"), 0);
    // The document's lines reach the host's output pane.
    ASSERT_FALSE(started.frame.lines.empty());
    // Each line joins the output path, " :" and the outcome. The outcome is in code page 932, so
    // the expected text has to be converted from the source's encoding before comparing.
    EXPECT_EQ(started.frame.lines[0].text, (out / "first.c").string() + " :" + Cp932("成功"));

    FakeScriptLog failing;
    // Makes every run return false with an error text of the form "script:3: ...", whatever the
    // script is called.
    failing.failAll = true;
    // Replaces the earlier factory, so the second generation uses the failing runners on the same
    // document and output folder, and the result turns from 0 to -1.
    started.Document()->SetScriptRunnerFactory(FakeScriptRunnerFactory(failing));
    EXPECT_EQ(ZoltpEntry::GetApi()->GenerateSource(out.string().c_str(), "GCC"), -1);
}
