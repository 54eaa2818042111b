/*
 * Drives the steps of a generation run against the tiny kernel, CPU and middleware plug-ins:
 * validation, backup, source output, resource output and the batch command that follows. What the
 * plug-ins were asked is read from the log they leave in the test folder, and what was produced is
 * read from the output folder. Tests clear that log after creating the project, so that the counts
 * cover just the calls under test. The batch tests feed kernel parameters through Start and check
 * how words of a command are replaced by them.
 */
#include "Configurator/BatchCommand.h"
#include "Configurator/Configuration.h"
#include "Configurator/GenerationDriver.h"
#include "Encoding/Babel.h"
#include "HostFixture.h"

#include <unistd.h>

using namespace HostTest;

namespace {

class Generation : public HostFixture {
protected:
    // The returned element belongs to the options of the running application, so writing its value
    // changes what the next call under test reads. Look it up again after a restart.
    CConfigurationElement* Option(const char* path) {
        return CConfigurationManager::FindProperty(app->GetOptions(), path);
    }
};

TEST_F(Generation, ValidationStopsAtTheFirstFailure) {
    // The second argument configures the CPU plug-in, so the kernel passes and the CPU is the one
    // to refuse.
    Start("", "validate=\"false\"");
    ASSERT_NE(CreateProject(), nullptr);
    folder.ClearLog();
    EXPECT_FALSE(ValidateAllPlugins(Plugins()));
    EXPECT_EQ(CountLog("Validate"), 2); // kernel, CPU; the middleware is not asked
    // All three plug-ins commit their pages before the first is validated, so this count is 3
    // although just two were asked to validate.
    EXPECT_EQ(CountLog("HandleRequest 33031"), 3);
}

TEST_F(Generation, EveryPluginGeneratesAfterTheBackup) {
    Start();
    ASSERT_NE(CreateProject(), nullptr);
    const std::string out = FreshFolder(Work("out"));
    WriteFile(out + "/main.c", "int main(void) { return 0; }\n");
    folder.ClearLog();
    EXPECT_TRUE(ValidateAllPlugins(Plugins()));
    // Source and resource generation return 0 on success, unlike the validation, which returns
    // true.
    EXPECT_EQ(GenerateAllSources(Plugins(), app->GetOptions(), out, "GCC", app->Messages()), 0);
    EXPECT_EQ(OutputAllResources(Plugins(), out), 0);
    EXPECT_EQ(ReadFile(out + "/main.bak"), "int main(void) { return 0; }\n");
    EXPECT_EQ(ReadFile(out + "/TinyKernel.txt"), "compiler GCC\n");
    EXPECT_TRUE(fs::exists(out + "/TinyCpu.txt"));
    EXPECT_TRUE(fs::exists(out + "/TinyMiddle.txt"));
    EXPECT_EQ(CountLog("BackupSource " + out + " bak"), 3);
    EXPECT_EQ(CountLog("OutputResource " + out), 3);
    // Validation, generation and resources each commit the pages first.
    EXPECT_EQ(CountLog("HandleRequest 33031"), 9);
}

// The backup is on for "true", "1" and a missing option, and off for "false" and for "TRUE", since
// case counts. A missing or empty extension falls back to "bak". When the backup is on, the
// plug-ins are asked even if there is no main.c to copy; when it is off, nobody is asked.
TEST_F(Generation, MainSourceBackupFollowsTheOptions) {
    Start();
    ASSERT_NE(CreateProject(), nullptr);
    const struct {
        const char* backup;    // null: the option is missing
        const char* extension; // null: the option is missing
        bool mainC;
        const char* expectedFile;
        int pluginBackups;
    } cases[] = {
        {"false", "bak", true, nullptr, 0},     {"TRUE", "bak", true, nullptr, 0},
        {nullptr, "", true, "main.bak", 3},     {"1", "old", true, "main.old", 3},
        {"true", nullptr, true, "main.bak", 3}, {"true", "bak", false, nullptr, 3},
    };
    for (const auto& c : cases) {
        // Each row gets a newly started application, because a row may erase option elements that
        // the next one dereferences. The shut-down keeps the order of TearDown, and Start finds
        // the profile already on disk.
        app->ExitInstance();
        app.reset();
        frame.reset();
        Start();
        ASSERT_NE(CreateProject(), nullptr);
        CConfigurationElement* general = Option("SourceGen.General");
        if (c.backup)
            Option("SourceGen.General.Backup")->value = c.backup;
        else
            general->children.erase("Backup");
        if (c.extension)
            Option("SourceGen.General.BackupExtension")->value = c.extension;
        else
            general->children.erase("BackupExtension");
        const std::string out = FreshFolder(Work("out"));
        if (c.mainC)
            WriteFile(out + "/main.c", "main");
        folder.ClearLog();
        // The result is true in every row: a backup that is switched off or has no main.c counts
        // as success.
        EXPECT_TRUE(BackupMainSource(Plugins(), app->GetOptions(), out, app->Messages()));
        std::vector<std::string> files;
        // main.c is left out of the list, so just the backup is compared. With at most one file
        // expected, the unspecified order of the directory iterator does not matter.
        for (const auto& entry : fs::directory_iterator(out))
            if (entry.path().filename() != "main.c")
                files.push_back(entry.path().filename().string());
        EXPECT_EQ(files,
                  c.expectedFile ? std::vector<std::string>{c.expectedFile} : std::vector<std::string>{})
            << (c.backup ? c.backup : "(missing)");
        EXPECT_EQ(CountLog("BackupSource"), c.pluginBackups) << (c.backup ? c.backup : "(missing)");
    }
    EXPECT_TRUE(boxes.requests.empty());
}

// After main.c fails, BackupMainSource returns before it asks the plug-ins for their backups,
// hence the count of 0. Generation does not depend on that result and still writes its files.
TEST_F(Generation, AFailedMainSourceBackupIsReportedAndGenerationGoesOn) {
    Start();
    ASSERT_NE(CreateProject(), nullptr);
    const std::string out = FreshFolder(Work("out"));
    WriteFile(out + "/main.c", "main");
    fs::create_directory(out + "/main.bak"); // cannot be written as a file
    folder.ClearLog();
    EXPECT_FALSE(BackupMainSource(Plugins(), app->GetOptions(), out, app->Messages()));
    ASSERT_EQ(boxes.requests.size(), 1u);
    EXPECT_NE(boxes.requests[0].text.find("main.bak"), std::string::npos) << boxes.requests[0].text;
    EXPECT_EQ(boxes.requests[0].type & MB_ICONMASK, MB_ICONERROR);
    EXPECT_EQ(CountLog("BackupSource"), 0);
    EXPECT_EQ(GenerateAllSources(Plugins(), app->GetOptions(), out, "GCC", app->Messages()), 0);
    EXPECT_TRUE(fs::exists(out + "/TinyKernel.txt"));
}

// Runs of blanks separate words, and blanks at either end add no empty word.
TEST(BatchWords, SplitAtBlanks) {
    ZoltCStringSplit split;
    EXPECT_EQ(split.Split("  a  b c "), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(split.Split("single"), (std::vector<std::string>{"single"}));
    EXPECT_TRUE(split.Split("   ").empty());
}

// A count such as $tsk.count reads CFG_TSK_COUNT. An indexed word first finds the object, by
// CFG_TSKID for $tsk[ID_MAIN] or by CFG_INHNO for $inh[5], and then reads the named parameter:
// stksz gives CFG_STKSZ, 512. A word that is unknown, differs in case or names no object stays as
// written, and the blanks between words are kept.
TEST_F(Generation, BatchMacrosAreWholeWordsReplacedOnce) {
    Start("", "", "",
          "<Param key=\"CFG_TSK_COUNT\" int=\"1\"/><Param key=\"CFG_TSKID\" text=\"ID_MAIN\"/>"
          "<Param key=\"CFG_STKSZ\" int=\"512\"/><Param key=\"CFG_TASK\" text=\"$tsk.count\"/>"
          "<Param key=\"CFG_INH_COUNT\" int=\"1\"/><Param key=\"CFG_INHNO\" int=\"5\"/>"
          "<Param key=\"CFG_INTHDR\" text=\"int5_handler\"/>");
    ASSERT_NE(CreateProject(), nullptr);
    Option("SourceGen.General.OutputFolder")->value = "/remembered";
    ASSERT_EQ(chdir(Work("").c_str()), 0);
    // Read back after the change of folder, so that the expected text has the form the system
    // reports, with links resolved.
    const std::string current = fs::current_path().string();
    const struct {
        const char* command;
        std::string expanded;
    } cases[] = {
        {"post.sh $OutputDir $tsk.count", "post.sh /remembered 1"},
        {"$OutputDir", "/remembered"},
        {"a  $CurrentDir  b", "a  " + current + "  b"},
        {"$OutputDirX x$OutputDir", "$OutputDirX x$OutputDir"},
        {"$tsk[ID_MAIN].stksz $tsk[ID_NONE].stksz $tsk[ID_MAIN].count",
         "512 $tsk[ID_NONE].stksz $tsk[ID_MAIN].count"},
        {"$tsk[ID_MAIN].taskid $tsk[ID_MAIN].task", "ID_MAIN $tsk.count"}, // a value is not expanded again
        {"$inh[5].inthdr $inh[6].inthdr $inh.count", "int5_handler $inh[6].inthdr 1"},
        {"$nki.count $mtx.count $TSK.count $tsk.Count", "$nki.count 0 $TSK.count $tsk.Count"},
        {"$tsk.count $tsk.count", "1 1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExpandBatchMacros(c.command, 1, {app->GetOptions(), Plugins()}), c.expanded) << c.command;
    // The profile number decides which object names are known: with 0 $nki is replaced and $mtx
    // stays, with 1 it is the other way round.
    EXPECT_EQ(ExpandBatchMacros("$nki.count $mtx.count", 0, {app->GetOptions(), Plugins()}), "0 $mtx.count");
}

// An object found by its number is named by the whole index text read as an
// int; a text that is no such number names none (the word stays as written).
TEST_F(Generation, ABatchMacroNumberIsItsWholeIndexText) {
    // The handler has number 0 on purpose: a conversion that yields 0 for unreadable text would
    // find it, and the rows expecting no match would fail.
    Start("", "", "",
          "<Param key=\"CFG_INH_COUNT\" int=\"1\"/><Param key=\"CFG_INHNO\" int=\"0\"/>"
          "<Param key=\"CFG_INTHDR\" text=\"int0_handler\"/>");
    ASSERT_NE(CreateProject(), nullptr);
    const struct {
        const char* index;
        bool found;
    } cases[] = {
        {"0", true},
        {"00", true},
        {"+0", true},
        {"-0", true},
        {"0x", false},
        {"0abc", false},                 // was the handler of number 0
        {"abc", false},                  // was the handler of number 0
        {"4294967296", false},           // 2^32: was wrapped to 0
        {"18446744073709551616", false}, // 2^64
        {"\x82\x4F", false},             // full-width 0
    };
    for (const auto& c : cases) {
        const std::string word = std::string("$inh[") + c.index + "].inthdr";
        EXPECT_EQ(ExpandBatchMacros(word, 1, {app->GetOptions(), Plugins()}), c.found ? "int0_handler" : word)
            << c.index;
    }
}

TEST_F(Generation, PostGenerationBatchRunsInTheOutputFolder) {
    Start("", "", "", "<Param key=\"CFG_TSK_COUNT\" int=\"3\"/>");
    ASSERT_NE(CreateProject(), nullptr);
    Option("SourceGen.General.OutputFolder")->value = "/remembered";
    // The non-ASCII name shows that the folder is passed in CP932 while the file system holds it
    // in UTF-8.
    const std::string out = FreshFolder(Work("出力"));
    CMProjectPropGeneral properties;
    properties.runModule = true;
    // The relative batch.txt proves which folder the command runs in, while $OutputDir still gives
    // the remembered option. The exit code 7 must come back as the result and appear in the log
    // line.
    properties.runCommand = "echo $OutputDir $tsk.count > batch.txt; exit 7";
    std::vector<std::string> lines;
    const int code =
        RunPostGenerationBatch(babel::utf8_to_sjis_cp932(out), properties, 1, {app->GetOptions(), Plugins()},
                               [&lines](const std::string& line) { lines.push_back(line); });
    EXPECT_EQ(code, 7);
    EXPECT_EQ(ReadFile(out + "/batch.txt"), "/remembered 3\n");
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], "\n");
    EXPECT_EQ(babel::sjis_cp932_to_utf8(lines[1]), "------ バッチ処理開始 ------");
    EXPECT_EQ(babel::sjis_cp932_to_utf8(lines[3]), "echo /remembered 3 > batch.txt; exit 7 : 処理結果=7");
    EXPECT_EQ(babel::sjis_cp932_to_utf8(lines[5]), "------ バッチ処理終了 ------");
    // A batch that cannot start reports -1.
    EXPECT_EQ(RunPostGenerationBatch(Work("missing"), properties, 1, {app->GetOptions(), Plugins()},
                                     [](const std::string&) {}),
              -1);
}

} // namespace
