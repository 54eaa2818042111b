/*
 * Runs the kernel plug-in inside a test host and checks its answers to host requests, the project
 * files it reads and writes, and its memory estimates. The fixture tests start the plug-in first,
 * then create or open a project and read the outcome from the document's configs, the files in the
 * work folder, the recorded host messages or the recorded message boxes. A successful save fills
 * in a file that already holds the host's part, so such a file is written beforehand. The memory
 * estimates are also tested without a plug-in, on bare configs.
 */
#include "KernelTestHost.h"
#include "Plugins/Kernel/KuvoStdKnlCortexA/Model/KernelStdMemSize.h"

#include "Encoding/Babel.h"
#include "Platform/MessageBox.h"
#include "PluginFramework/testsupport/DocumentSteps.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>

using namespace Kernel::Standard;
using namespace testsupport;

namespace {

// Adds nothing to the base fixture, which holds the shared state: plugin, document, dir, host,
// messages, answerValue and styleSheet. It gives the tests below their suite name.
class KernelPlugin : public KernelPluginTest {};

// These answers need no project: nothing is created or opened before they are asked for.
TEST_F(KernelPlugin, FixedAnswers) {
    StartPlugin();
    EXPECT_EQ(plugin->GetApiLevel(), 110);
    EXPECT_EQ(plugin->GetIconResourceId(), 1002);
    EXPECT_EQ(plugin->GetBitmapResourceId(), 1003);
    EXPECT_EQ(plugin->BackupSource(dir.c_str(), "bak"), 0);
    EXPECT_TRUE(plugin->ToKernelPlugin());
    EXPECT_FALSE(plugin->ToCpuPlugin());
    ZoltpPluginInfo info{};
    // The plug-in fills the caller's record and hands the same pointer back, so info stays owned
    // by the caller.
    EXPECT_EQ(plugin->GetPluginInfo(&info), &info);
    EXPECT_STREQ(info.displayName, "Kernel");
    EXPECT_STREQ(info.guid, "{1666791D-4A75-4ECE-B6DB-53F6169B21CE}");
    EXPECT_TRUE(info.productName && info.fileVersion && info.fileDescription && info.legalCopyright);
    EXPECT_EQ(plugin->GetVendor(), "vendor");
    EXPECT_EQ(plugin->GetTarget(), "board");
    EXPECT_FALSE(plugin->Reserved15(0));
    EXPECT_EQ(Request(REQ_CONTROL, ZOLTP_KIND_KERNEL, 0), 0);
    EXPECT_EQ(Request(REQ_GET_INIT_PROJECT, 256, 0), 0);
    EXPECT_EQ(Request(0x800B, 0, 0), 0);
}

TEST_F(KernelPlugin, PagesBeforeAndAfterAProject) {
    StartPlugin();
    // Starts at -1 so that a 0 afterwards proves the request wrote the count. The return value of
    // 1 only says that the request was answered.
    int count = -1;
    EXPECT_EQ(Request(REQ_COMMIT_PAGE, 0, 0), 0);
    EXPECT_EQ(Request(REQ_GET_PAGE_COUNT, 0, reinterpret_cast<LPARAM>(&count)), 1);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(plugin->NewProject(nullptr), 0);
    // Creating a project over an existing one must succeed as well, so the call is made twice.
    EXPECT_EQ(plugin->NewProject(nullptr), 0);
    EXPECT_EQ(Request(REQ_GET_PAGE_COUNT, 0, reinterpret_cast<LPARAM>(&count)), 1);
    EXPECT_EQ(count, 0); // the page views come with the kernel's user interface
    ZoltpPageInfo page{};
    // With a page count of 0 even index 0 is out of range, and the request is refused with 0.
    EXPECT_EQ(Request(REQ_GET_PAGE_INFO, 0, reinterpret_cast<LPARAM>(&page)), 0);
}

TEST_F(KernelPlugin, NewProjectLoadsTheDescriptionWithoutAFile) {
    StartPlugin();
    // Leaves one task in the configs, so the empty list after NewProject shows that old contents
    // are dropped and not merely that none were added.
    document->GetConfigs()->tasks.resize(1);
    EXPECT_EQ(plugin->NewProject(nullptr), 0);
    EXPECT_TRUE(document->GetConfigs()->tasks.empty());
    // The class default is 8, so 16 can only be there if the description was loaded.
    EXPECT_EQ(document->GetConfigs()->general.tskpri_max(), 16); // from the description
    EXPECT_TRUE(document->GetSettings()->FindChild("Task"));
    EXPECT_FALSE(document->IsModified());

    // A target's initial project gives the new project its start.
    EXPECT_EQ(plugin->NewProject(TestDataFile("project.tvc").c_str()), 0);
    EXPECT_EQ(document->GetConfigs()->tasks.size(), 3u);
}

// Opening and migrating the same project must leave equal documents. Both are saved over identical
// copies of the host's file, so any difference in the bytes comes from what was loaded.
TEST_F(KernelPlugin, OpenAndMigrateLeaveTheSameState) {
    StartPlugin();
    ASSERT_EQ(plugin->OpenProject(TestDataFile("project.tvc").c_str()), 0);
    const std::string opened = dir + "/opened.tvc";
    WriteFile(opened, ReadFile(TestDataFile("host.tvc")));
    ASSERT_TRUE(plugin->SaveProject(opened.c_str()));
    ASSERT_EQ(plugin->MigrateProject(TestDataFile("project.tvc").c_str()), 0);
    const std::string migrated = dir + "/migrated.tvc";
    WriteFile(migrated, ReadFile(TestDataFile("host.tvc")));
    ASSERT_TRUE(plugin->SaveProject(migrated.c_str()));
    EXPECT_EQ(ReadFile(opened), ReadFile(migrated));
    // Also holds the result against the fixture itself: opening and saving an unchanged project
    // gives back the same bytes.
    EXPECT_EQ(ReadFile(opened), ReadFile(TestDataFile("project.tvc")));

    // A 2.x project is read through the old layout.
    ASSERT_EQ(plugin->OpenProject(TestDataFile("old.tvc").c_str()), 0);
    EXPECT_EQ(document->GetConfigs()->tasks.size(), 3u);
    // The old layout yields no overrun handlers, while its tasks are still read in full.
    EXPECT_TRUE(document->GetConfigs()->overrunHandlers.empty());
}

TEST_F(KernelPlugin, AProjectThatCannotBeReadIsReported) {
    StartPlugin();
    // Records the message boxes for as long as it lives, so the test can count them and read their
    // text and type.
    Platform::CMessageBoxRecorder boxes;
    const struct {
        std::string file;
        const char* content; // nullptr: no file
        const char* detail;  // a line of the configs, when they say more
        const char* box;     // the reader's message the open shows once; nullptr: none
    } cases[] = {
        {dir + "/missing.tvc", nullptr, nullptr, nullptr},
        {dir + "/noversion.tvc", "<KuvoProject><Kernel><Task/></Kernel></KuvoProject>", nullptr, nullptr},
        {dir + "/nokernel.tvc", R"(<KuvoProject fileversion="300"><Plugins/></KuvoProject>)",
         "no KuvoProject.Kernel element", nullptr},
        {dir + "/noroot.tvc", R"(<Project fileversion="300"><Kernel><Task/></Kernel></Project>)",
         "no KuvoProject element", nullptr},
        {dir + "/broken.tvc", R"(<KuvoProject fileversion="300"><Kernel>)", nullptr, "Message: "},
        {dir + "/oldbroken.tvc", R"(<Project version="2.1.0"><kernel>)", nullptr, "Message: "},
    };
    // Each case goes through the same steps: write the file if it has content, open it, count the
    // boxes, search the output messages, then migrate it.
    for (const auto& c : cases) {
        if (c.content)
            WriteFile(c.file, c.content);
        // Both records are emptied for each case, since the checks below count what this one open
        // produced.
        messages.clear();
        boxes.requests.clear();
        EXPECT_EQ(plugin->OpenProject(c.file.c_str()), -1) << c.file;
        // Must be an ASSERT: the lines below read requests[0], which does not exist if no box was
        // shown.
        ASSERT_EQ(boxes.requests.size(), c.box ? 1u : 0u) << c.file;
        if (c.box) {
            EXPECT_NE(boxes.requests[0].text.find(c.file), std::string::npos) << boxes.requests[0].text;
            EXPECT_NE(boxes.requests[0].text.find(c.box), std::string::npos) << boxes.requests[0].text;
            EXPECT_EQ(boxes.requests[0].type, MB_OK | MB_ICONERROR);
        }
        bool named = false;
        // A case without a detail counts as detailed from the start. This also keeps the null
        // pointer away from find() below, because the || stops before evaluating it.
        bool detailed = !c.detail;
        for (const auto& m : messages) {
            // Only output lines that name this file count; other messages to the host are passed
            // over.
            if (m.message != UM_OUTPUT_TEXT || m.text.find(c.file) == std::string::npos)
                continue;
            // The two findings are gathered over all matching lines, so the general message and
            // the detail may arrive in one line or in separate ones.
            named = named || m.text.find("could not be read") != std::string::npos;
            detailed = detailed || m.text.find(c.detail) != std::string::npos;
        }
        EXPECT_TRUE(named) << c.file;
        EXPECT_TRUE(detailed) << c.file;
        // Migration must fail in the same way. It runs after the box count was checked, so boxes
        // it may show do not disturb that check, and the next case clears them.
        EXPECT_EQ(plugin->MigrateProject(c.file.c_str()), -1) << c.file;
    }
}

// A save into a file the reader refuses: the document hands the message back
// and shows nothing; the plug-in's save shows it once.
TEST_F(KernelPlugin, ASaveIntoAFileTheReaderRefusesIsShownOnce) {
    StartPlugin();
    ASSERT_EQ(plugin->OpenProject(TestDataFile("project.tvc").c_str()), 0);
    const std::string file = dir + "/broken.tvc";
    WriteFile(file, R"(<KuvoProject fileversion="300"><Kernel>)");
    // Created after the project was opened, so it records only what the two saves show.
    Platform::CMessageBoxRecorder boxes;
    ZoltErrors errors;
    // The document's own save returns its message in errors, which leaves the showing to the
    // caller. The plug-in's save below is such a caller and shows the same text.
    EXPECT_FALSE(document->SaveAs(file.c_str(), errors));
    EXPECT_TRUE(boxes.requests.empty());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(file), std::string::npos) << errors[0];
    EXPECT_FALSE(plugin->SaveProject(file.c_str()));
    ASSERT_EQ(boxes.requests.size(), 1u);
    EXPECT_EQ(boxes.requests[0].text, errors[0]);
    // Neither refused save may touch the file: it still holds the broken text written above.
    EXPECT_EQ(ReadFile(file), R"(<KuvoProject fileversion="300"><Kernel>)");
}

// Each of these names is refused: the upper-case extension, a foreign one, one that belongs only
// to the folder, and an empty one after the dot. So the extension is compared by case and taken
// from the file name, not from the whole path.
TEST_F(KernelPlugin, SavingByExtension) {
    StartPlugin();
    ASSERT_EQ(plugin->OpenProject(TestDataFile("project.tvc").c_str()), 0);
    const struct {
        std::string path;
        bool saved;
    } cases[] = {
        {dir + "/p.TVC", false},
        {dir + "/p.dat", false},
        {dir + "/folder.tvc/p", false},
        {dir + "/p.", false},
    };
    for (const auto& c : cases) {
        // Needed for the folder.tvc case, whose folder does not exist yet; for the other paths the
        // call changes nothing.
        std::filesystem::create_directories(std::filesystem::path(c.path).parent_path());
        // The target exists with known content beforehand, so the comparison below shows that a
        // refused save leaves it unchanged.
        WriteFile(c.path, ReadFile(TestDataFile("host.tvc")));
        document->SetModified(true);
        ZoltErrors errors;
        EXPECT_EQ(document->SaveAs(c.path.c_str(), errors), c.saved)
            << c.path << testsupport::ErrorTexts(errors);
        EXPECT_EQ(ReadFile(c.path), ReadFile(TestDataFile("host.tvc"))) << c.path;
        // A name refused for its extension leaves the flag set, unlike the failed project-file
        // save after the loop.
        EXPECT_TRUE(document->IsModified());
    }
    // A failed project-file save still clears the modified flag.
    document->SetModified(true);
    EXPECT_TRUE(testsupport::SaveRefused(*document, dir + "/absent/p.tvc"));
    EXPECT_FALSE(document->IsModified());
}

TEST_F(KernelPlugin, ExportCopiesTheStyleSheetBesideIt) {
    StartPlugin();
    ASSERT_EQ(plugin->OpenProject(TestDataFile("project.tvc").c_str()), 0);
    const std::string project = dir + "/out/KuvoProject.tvc";
    const std::string exported = dir + "/out/KuvoProject.xml";
    std::filesystem::create_directories(dir + "/out");
    WriteFile(project, ReadFile(TestDataFile("host.tvc")));
    WriteFile(exported, ReadFile(TestDataFile("host.xml")));
    // The host saves twice: the project file, then the export beside it.
    ASSERT_TRUE(plugin->SaveProject(project.c_str()));
    // The second save takes the XML path because of its extension, and it also puts the style
    // sheet into the same folder.
    ASSERT_TRUE(plugin->SaveProject(exported.c_str()));
    EXPECT_EQ(ReadFile(project), ReadFile(TestDataFile("project.tvc")));
    EXPECT_EQ(ReadFile(exported), ReadFile(TestDataFile("project.expected.xml")));
    EXPECT_EQ(ReadFile(dir + "/out/KuvoStdKnlCortexA.xsl"), "<xsl:stylesheet/>\n");
    // The copy keeps the sheet's modification time, which a plain rewrite of the content would
    // not.
    EXPECT_EQ(std::filesystem::last_write_time(dir + "/out/KuvoStdKnlCortexA.xsl"),
              std::filesystem::last_write_time(styleSheet));

    // An export named without a folder: the sheet goes beside it, in the
    // current folder.
    std::filesystem::create_directories(dir + "/here");
    WriteFile(dir + "/here/KuvoProject.xml", ReadFile(TestDataFile("host.xml")));
    // The current folder belongs to the whole process, so it is put back before the checks run;
    // the result of the save is kept in a variable until then.
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(dir + "/here");
    const bool saved = plugin->SaveProject("KuvoProject.xml");
    std::filesystem::current_path(previous);
    EXPECT_TRUE(saved);
    EXPECT_EQ(ReadFile(dir + "/here/KuvoStdKnlCortexA.xsl"), "<xsl:stylesheet/>\n");
}

// Here the sheet's source and target are the same file. The save must succeed without emptying or
// removing the sheet by copying it onto itself.
TEST_F(KernelPlugin, ExportIntoTheStyleSheetsFolderKeepsTheSheet) {
    StartPlugin();
    ASSERT_EQ(plugin->OpenProject(TestDataFile("project.tvc").c_str()), 0);
    const std::string exported = dir + "/style/KuvoProject.xml";
    WriteFile(exported, ReadFile(TestDataFile("host.xml")));
    EXPECT_TRUE(plugin->SaveProject(exported.c_str()));
    EXPECT_EQ(ReadFile(styleSheet), "<xsl:stylesheet/>\n");
}

TEST_F(KernelPlugin, ExportInAnotherLanguageTakesTheLocalizedSheet) {
    // The language number becomes part of the sheet's name: with 1033 the plug-in looks for
    // KuvoStdKnlCortexA.1033.xsl in the style folder and does not fall back to the sheet without a
    // number.
    StartPlugin(1033);
    ASSERT_EQ(plugin->OpenProject(TestDataFile("project.tvc").c_str()), 0);
    std::filesystem::create_directories(dir + "/out");
    const std::string exported = dir + "/out/KuvoProject.xml";
    WriteFile(exported, ReadFile(TestDataFile("host.xml")));
    // Without the localized sheet the export is written but the save fails.
    EXPECT_FALSE(plugin->SaveProject(exported.c_str()));
    EXPECT_EQ(ReadFile(exported), ReadFile(TestDataFile("project.expected.xml")));
    EXPECT_FALSE(std::filesystem::exists(dir + "/out/KuvoStdKnlCortexA.xsl"));
    WriteFile(dir + "/style/KuvoStdKnlCortexA.1033.xsl", "<xsl:stylesheet lang=\"1033\"/>\n");
    // The failed save has already written the kernel's part into this file, so it is set back to
    // the host's content before the second attempt.
    WriteFile(exported, ReadFile(TestDataFile("host.xml")));
    EXPECT_TRUE(plugin->SaveProject(exported.c_str()));
    // The localized sheet arrives under the plain name, without the language number.
    EXPECT_EQ(ReadFile(dir + "/out/KuvoStdKnlCortexA.xsl"), "<xsl:stylesheet lang=\"1033\"/>\n");
}

TEST_F(KernelPlugin, KernelObjectRequests) {
    StartPlugin();
    ASSERT_EQ(plugin->NewProject(nullptr), 0);
    CZoltTask task;
    task.set_tskid("ID_NET");
    EXPECT_EQ(Request(REQ_ADD_KERNEL_OBJECT, Kernel::kKindTask, reinterpret_cast<LPARAM>(&task)), 1);
    // The same ID a second time is refused with 0 and adds no second task.
    EXPECT_EQ(Request(REQ_ADD_KERNEL_OBJECT, Kernel::kKindTask, reinterpret_cast<LPARAM>(&task)), 0);
    // A core number in the upper 16 bits makes it no kind of the kernel's.
    task.set_tskid("ID_CORE");
    EXPECT_EQ(Request(REQ_ADD_KERNEL_OBJECT, 0x10000, reinterpret_cast<LPARAM>(&task)), 0);
    EXPECT_EQ(Request(REQ_ADD_KERNEL_OBJECT, 1, reinterpret_cast<LPARAM>(&task)), 0); // not a semaphore
    task.set_tskid("ID_NET");
    task.set_stksz(4096);
    // An update answers 0 even though it takes effect, and so does the removal below. The outcome
    // therefore has to be read from the configs.
    EXPECT_EQ(Request(REQ_UPDATE_KERNEL_OBJECT, Kernel::kKindTask, reinterpret_cast<LPARAM>(&task)), 0);
    // One task in all: the repeated ID_NET and both attempts with ID_CORE left nothing behind.
    ASSERT_EQ(document->GetConfigs()->tasks.size(), 1u);
    EXPECT_EQ(document->GetConfigs()->tasks[0].stksz(), 4096u);
    EXPECT_EQ(Request(REQ_REMOVE_KERNEL_OBJECT, Kernel::kKindTask, reinterpret_cast<LPARAM>(&task)), 0);
    EXPECT_TRUE(document->GetConfigs()->tasks.empty());
}

TEST_F(KernelPlugin, MemoryUsageItems) {
    StartPlugin();
    // A project of class defaults: tskpri_max 8, ssb_num 10, no objects.
    int count = 0;
    EXPECT_EQ(Request(REQ_GET_MEM_USAGE_COUNT, 0, reinterpret_cast<LPARAM>(&count)), 1);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(Request(REQ_GET_MEM_USAGE_COUNT, 0, reinterpret_cast<LPARAM>(&count)), 1);
    EXPECT_EQ(count, 3); // rebuilt, not doubled
    const struct {
        const char* name;
        // 472 is the system estimate for configs without objects, as the "empty" case of the
        // Estimates test has it. With the other two terms the first item comes to 1752.
        int size;
    } items[] = {{"システム", 472 + 1024 + 256}, {"スタック", 0}, {"メモリプール", 0}};
    for (int i = 0; i < 3; ++i) {
        ZoltpMemUsageInfo info{};
        EXPECT_EQ(Request(REQ_GET_MEM_USAGE_ITEM, WPARAM(i), reinterpret_cast<LPARAM>(&info)), 1);
        // The plug-in hands out names in code page 932, while the literals here are UTF-8, so they
        // are converted before comparing.
        EXPECT_EQ(std::string(info.name), babel::utf8_to_sjis_cp932(items[i].name));
        EXPECT_EQ(info.size, items[i].size);
    }
    ZoltpMemUsageInfo none{};
    // Valid indexes run from 0 to 2; 3 is the first one past the end.
    EXPECT_EQ(Request(REQ_GET_MEM_USAGE_ITEM, 3, reinterpret_cast<LPARAM>(&none)), 0);
    document->Reset();
    EXPECT_TRUE(document->GetMemUsageList().items.empty());
}

TEST_F(KernelPlugin, AnUnreadablePluginFileIsShownAndStartGoesOn) {
    Platform::CMessageBoxRecorder boxes;
    dir = TestWorkFolder();
    const std::string broken = dir + "/broken.plugin";
    WriteFile(broken, "<Plugin><DexmlFile>");
    // The host record is filled by hand because this test passes its own plug-in file to Start.
    host = ZoltpHostInfo{frame.GetSafeHwnd(), 1041, dir.c_str(), dir.c_str()};
    ASSERT_EQ(ZoltpEntry::Start(&ZoltpEntry::Create<CKuvoStdKnlCortexA>, &host, nullptr, broken.c_str()), 0);
    plugin = dynamic_cast<CKuvoStdKnlCortexA*>(ZoltpEntry::Instance());
    ASSERT_TRUE(plugin && plugin->IsStarted());
    ASSERT_EQ(boxes.requests.size(), 1u);
    // Masks out the button bits, so only the icon is compared: a warning, since the start goes on,
    // where an unreadable project shows an error.
    EXPECT_EQ(boxes.requests[0].type & MB_ICONMASK, MB_ICONWARNING);
    // rfind with position 0 can match only at the beginning, so this tests for a prefix and leaves
    // the rest of the parser's text open.
    EXPECT_EQ(
        boxes.requests[0].text.rfind("Error: File " + broken + "\nMessage: XMLException Error at file", 0),
        0u);
    // The description path is empty: a new project keeps the class defaults.
    EXPECT_EQ(plugin->NewProject(nullptr), 0);
    EXPECT_EQ(plugin->GetKernelDocument()->GetConfigs()->general.tskpri_max(), 8);
    // A second start keeps the object.
    EXPECT_EQ(ZoltpEntry::Start(&ZoltpEntry::Create<CKuvoStdKnlCortexA>, &host, nullptr, broken.c_str()), 0);
    EXPECT_EQ(ZoltpEntry::Instance(), plugin);
}

// One row of the estimate table: setup changes configs that start from class defaults, and the
// four numbers are the expected results in bytes.
struct MemCase {
    const char* name;
    std::function<void(CKernelStdConfigs&)> setup;
    uint32_t system, mailboxPriority, stack, pools;
};

// The expected sums are written by their parts. Two tasks cost 2 x 120 = 240, and 488 is the base
// of 472 plus 16 for the ID table after rounding. Their default stacks of 1024 bytes each give
// 2048.
TEST(KernelMemory, Estimates) {
    const MemCase cases[] = {
        {"empty", [](CKernelStdConfigs&) {}, 472, 0, 0, 0},
        {"one task", [](CKernelStdConfigs& c) { c.tasks.resize(1); }, 472 + 120, 0, 1024, 0},
        {"two tasks",
         [](CKernelStdConfigs& c) {
             c.tasks.resize(2);
             c.tasks[1].set_tskid("B");
         },
         488 + 240, 0, 2048, 0}, // the ID table's 12 bytes, rounded up with the headers
        {"prioritized mailbox",
         [](CKernelStdConfigs& c) {
             // The 32 bytes for the four priorities are an estimate of their own and also appear
             // as a term of the system sum.
             c.mailboxes.resize(1);
             c.mailboxes[0].set_mbxatr(3);
             c.mailboxes[0].set_mbxmpri(4);
         },
         472 + 24 + 72 + 32, 32, 0, 0},
        {"stacks round up once",
         [](CKernelStdConfigs& c) {
             // 100 + 200 = 300 is rounded up to 304 after adding.
             c.tasks.resize(2);
             c.tasks[0].set_stksz(100);
             c.tasks[1].set_stksz(200);
         },
         488 + 240, 0, 304, 0},
        {"direct pool",
         [](CKernelStdConfigs& c) {
             // Three blocks of 10 bytes make 30, rounded up as a whole to 32. Rounding each block
             // to 12 first would give 36.
             c.fixedMemPools.resize(1);
             c.fixedMemPools[0].set_blkcnt(3);
             c.fixedMemPools[0].set_blksz(10);
         },
         472 + 40, 0, 0, 32},
        {"pool by expression",
         [](CKernelStdConfigs& c) {
             // The block size is not a direct number here, so the pool adds nothing to the pool
             // estimate; its 40 bytes in the system estimate remain.
             c.fixedMemPools.resize(1);
             c.fixedMemPools[0].set_direct(false);
         },
         472 + 40, 0, 0, 0},
        {"queues and buffers",
         [](CKernelStdConfigs& c) {
             c.dataQueues.resize(1); // 10 entries
             c.messageBuffers.resize(1);
             c.messageBuffers[0].set_mbfsz(3);
             c.variableMemPools.resize(1);
         },
         472 + 40 + 48 + 40, 0, 0, 304},
    };
    for (const auto& c : cases) {
        // New configs for each case, so no setup sees the objects of an earlier one.
        CKernelStdConfigs configs(nullptr);
        c.setup(configs);
        EXPECT_EQ(KernelStdCalcSystemMemSize(configs), c.system) << c.name;
        EXPECT_EQ(KernelStdCalcMailboxPriorityMemSize(configs), c.mailboxPriority) << c.name;
        EXPECT_EQ(KernelStdCalcTaskStackSize(configs), c.stack) << c.name;
        EXPECT_EQ(KernelStdCalcMemPoolSize(configs), c.pools) << c.name;
    }
}

} // namespace

namespace {

TEST_F(KernelPlugin, InterruptSpinBoxesTakeTheCpuLimits) {
    StartPlugin();
    const std::map<std::string, int> cpu = {{"CFG_INTNOMIN", 32},  {"CFG_INTNOMAX", 511},
                                            {"CFG_INTNOINC", 1},   {"CFG_IMASK_MIN", 1},
                                            {"CFG_IMASK_MAX", 15}, {"CFG_IMASK_INC", 2}};
    // Plays the CPU plug-in: it writes the value into the requester's int and returns 1, or
    // returns 0 for a key it does not know. It refers to the local map, so it may be called only
    // while this test runs.
    answerValue = [&](ZoltpParamRequest& request) -> LRESULT {
        auto it = cpu.find(request.key);
        if (it == cpu.end())
            return 0;
        *static_cast<int*>(request.value) = it->second;
        return 1;
    };
    // The caller owns the created box, hence the unique_ptr.
    std::unique_ptr<DEXML::CZoltDexmlSpinBox> intno(document->GetSettings()->CreateIntNoSpinBox());
    EXPECT_EQ(intno->GetName(), "IDC_ED_INTNO");
    EXPECT_EQ(intno->GetLower(), 32);
    EXPECT_EQ(intno->GetUpper(), 511);
    // The interrupt number starts at its lower limit, while the mask level below starts at its
    // upper one, 15.
    EXPECT_EQ(intno->GetPos(), 32);
    std::unique_ptr<DEXML::CZoltDexmlSpinBox> imask(document->GetSettings()->CreateImaskSpinBox());
    EXPECT_EQ(imask->GetName(), "IDC_ED_IMASK");
    EXPECT_EQ(imask->GetLower(), 1);
    EXPECT_EQ(imask->GetUpper(), 15);
    EXPECT_EQ(imask->GetPos(), 15);
    ASSERT_EQ(imask->GetAccels().size(), 1u);
    // The step comes from CFG_IMASK_INC, so one acceleration entry carries the 2.
    EXPECT_EQ(imask->GetAccels()[0].inc, 2u);
    EXPECT_EQ(imask->GetAccels()[0].sec, 1000u);
    for (const auto& m : messages) {
        EXPECT_EQ(m.wParam, WPARAM(ZOLTP_KIND_CPU));
        EXPECT_EQ(m.request.requester, nullptr);
    }
    // Three requests for each of the two boxes: lower limit, upper limit and step.
    EXPECT_EQ(messages.size(), 6u);

    // Nobody answers: 0, 0, step 1.
    answerValue = nullptr;
    std::unique_ptr<DEXML::CZoltDexmlSpinBox> none(document->GetSettings()->CreateImaskSpinBox());
    EXPECT_EQ(none->GetLower(), 0);
    EXPECT_EQ(none->GetUpper(), 0);
    EXPECT_EQ(none->GetPos(), 0);
    // Without an answer the step falls back to 1 and not to 0, while both limits become 0.
    EXPECT_EQ(none->GetAccels()[0].inc, 1u);
}

} // namespace
