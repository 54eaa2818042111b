// The CPU document: saving by extension, the export's style sheet, and the
// script and copy lists of generation.

#include "CpuTestSupport.h"
#include "FakeScriptRunner.h"

#include "PluginFramework/ZoltpApp.h"
#include "PluginFramework/testsupport/DocumentSteps.h"

#include <chrono>

namespace {

// Drives a started CPU plug-in through saving, opening, exporting and generating, then compares
// the files, log lines and message boxes it leaves with exact expectations. A test calls Start()
// before it touches the document, because Start() builds the plug-in, makes the project and
// fetches the document pointer. Scripts go to a fake runner that records its runs in the fixture's
// log, while file copies really happen in the work folder. Most checks compare whole texts, so a
// change of wording, order or layout in the document's output shows up here.
const char kHostPart[] = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                         "<KuvoProject fileversion=\"300\" appversion=\"300\">\n"
                         "  <Propertys>\n    <RunModule>false</RunModule>\n  </Propertys>\n"
                         "</KuvoProject>\n";

// A started plug-in on the fixture catalogue, its project made for CHIP-A.
class CpuDocument : public ::testing::Test {
protected:
    // The plug-in file has to be on disk before CStartedCpuPlugin is constructed with its path.
    // The document is fetched only after NewProject has answered 0. The language matters to the
    // export tests, which pass other values to choose another style sheet.
    void Start(const std::string& target = "BoardX", LANGID lang = 1041) {
        folder = testsupport::TestWorkFolder();
        const std::string pluginFile = (folder / "KuvoStdCpuRZA2.plugin").string();
        testsupport::WriteFile(pluginFile, CpuPluginFileText("chips.xml"));
        started = std::make_unique<CStartedCpuPlugin>(KUVO_TEST_DATA_DIR, pluginFile, "TestVendor", "CHIP-A",
                                                      target, lang);
        ASSERT_EQ(ZoltpEntry::GetApi()->NewProject(nullptr), 0);
        document = started->Document();
        // The factory works on the fixture's own log, not on a copy: tests replace scripts or set
        // its failAll after Start() and the runner follows.
        document->SetScriptRunnerFactory(FakeScriptRunnerFactory(scripts));
    }

    // Lines the document logged, as "<type> <text>".
    std::vector<std::string> Logged() const {
        // The type comes first, so a test can tell the line for a file (1) from the detail of an
        // error (3), as in "3 \tCannot open file ...".
        std::vector<std::string> lines;
        for (const LoggedLine& line : started->frame.lines)
            lines.push_back(std::to_string(line.type) + " " + line.text);
        return lines;
    }

    fs::path folder;
    std::unique_ptr<CStartedCpuPlugin> started;
    // Borrowed from the plug-in that started holds. Each Start() fetches it anew, and it must not
    // be used after started is reset.
    CRZADocument* document = nullptr;
    FakeScriptLog scripts;
    // The words that end a file's log line, converted to code page 932 because the log is compared
    // byte for byte.
    const std::string success = Cp932("成功");
    const std::string failure = Cp932("失敗");
};

void SetFileTime(const fs::path& path, fs::file_time_type time) {
    fs::last_write_time(path, time);
}

} // namespace

TEST_F(CpuDocument, SavesByExactExtension) {
    Start();
    // The near misses are a different case, a longer extension, no extension, and a dot that
    // belongs to the folder. "v1.tvc/KuvoProject" would be saved if the extension were searched in
    // the whole path instead of the file name.
    const struct {
        const char* name;
        bool saved;
    } cases[] = {
        {"KuvoProject.tvc", true},     {"KuvoProject.xml", true},   {"KuvoProject.TVC", false},
        {"KuvoProject.Xml", false},    {"KuvoProject.tvcx", false}, {"KuvoProject", false},
        {"v1.tvc/KuvoProject", false},
    };
    for (const auto& c : cases) {
        const fs::path file = folder / c.name;
        // Written afresh for each case. Names that differ only in case can be one file on some
        // file systems, and a section left by an earlier case would then be found.
        testsupport::WriteFile(file, kHostPart);
        EXPECT_EQ(ZoltpEntry::GetApi()->SaveProject(file.string().c_str()), c.saved) << c.name;
        const std::string text = testsupport::ReadFile(file);
        EXPECT_EQ(text.find("<CPU") != std::string::npos, c.saved) << c.name;
        if (!c.saved) {
            // A refused save must leave the bytes alone; a missing section would not prove that,
            // since the file could have been laid out anew.
            EXPECT_EQ(text, kHostPart) << c.name;
        }
    }
}

TEST_F(CpuDocument, ProjectSectionCarriesVersionsAndChipAndIsStable) {
    Start();
    const fs::path file = folder / "KuvoProject.tvc";
    testsupport::WriteFile(file, kHostPart);
    // Set first, so that the cleared mark below is the work of the save and not the state the
    // project began in.
    document->SetModified();
    ASSERT_TRUE(testsupport::Saved(*document, file.string()));
    EXPECT_FALSE(document->IsModified());
    const std::string first = testsupport::ReadFile(file);
    // The host's part as it was (no blank lines from its layout), the section after it: a
    // description without cores or peripherals gives the models' defaults.
    EXPECT_EQ(first, "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                     "<KuvoProject fileversion=\"300\" appversion=\"300\">\n"
                     "  <Propertys>\n    <RunModule>false</RunModule>\n  </Propertys>\n"
                     "  <CPU fileversion=\"300\" pluginversion=\"100\">\n"
                     "    <chip vendor=\"TestVendor\" name=\"CHIP-A\" target=\"BoardX\"/>\n"
                     "    <MPCore/>\n"
                     "    <Clock>\n"
                     "      <CFG_RZ_EXTAL1>10000000</CFG_RZ_EXTAL1>\n"
                     "      <CFG_RZ_EXTAL2>20000000</CFG_RZ_EXTAL2>\n"
                     "      <CFG_RZ_MD_CLK>0</CFG_RZ_MD_CLK>\n"
                     "      <CFG_RZ_CLK_RATIO0>4</CFG_RZ_CLK_RATIO0>\n"
                     "      <CFG_RZ_CLK_RATIO1>4</CFG_RZ_CLK_RATIO1>\n"
                     "    </Clock>\n"
                     "    <Timer enable=\"true\">\n"
                     "      <CFG_TIM_CH>0</CFG_TIM_CH>\n"
                     "      <CFG_TIM_IPL>248</CFG_TIM_IPL>\n"
                     "    </Timer>\n"
                     "    <GPIO/>\n"
                     "  </CPU>\n</KuvoProject>\n");

    // Saved again into the file just written: the section is replaced, the bytes are the same.
    ASSERT_TRUE(testsupport::Saved(*document, file.string()));
    EXPECT_EQ(testsupport::ReadFile(file), first);

    // Opened again: the section is read back.
    document->SetModified();
    EXPECT_TRUE(testsupport::Opened(*document, file.string()));
    EXPECT_FALSE(document->IsModified());
    // Neither saving to a path nor opening from one records it as the project path; that remains
    // empty until SetProjectPath is called.
    EXPECT_EQ(document->GetProjectPath(), "");
}

// The chip is the one of the plug-in object that holds the document: a
// document no plug-in object holds names none, even while one is started.
TEST_F(CpuDocument, TheChipIsThatOfThePluginObjectHoldingTheDocument) {
    Start();
    EXPECT_EQ(document->GetRZASettings()->GetSelectedChipName(), "CHIP-A");
    CRZADocument loose;
    loose.Initialize();
    EXPECT_EQ(loose.GetRZASettings()->GetSelectedChipName(), "");
    boost::property_tree::ptree cpu;
    // Called without a plug-in object behind it, WriteChip must still write all three attributes,
    // but empty. The default "?" in the loop tells an attribute that is missing from one that is
    // there with no value.
    loose.GetRZAConfigs()->WriteChip(cpu, "tvc");
    for (const char* attribute : {"vendor", "name", "target"})
        EXPECT_EQ(cpu.get<std::string>(std::string("chip.<xmlattr>.") + attribute, "?"), "") << attribute;
}

TEST_F(CpuDocument, SaveOfAFileWithoutProjectFails) {
    // The recorder is made before the plug-in starts, so that a box shown at any point of the test
    // is caught.
    Platform::CMessageBoxRecorder boxes;
    Start();
    const fs::path noRoot = folder / "other.tvc";
    testsupport::WriteFile(noRoot, "<?xml version=\"1.0\"?>\n<Other/>\n");
    EXPECT_TRUE(testsupport::SaveFails(*document, noRoot.string()));
    EXPECT_EQ(testsupport::ReadFile(noRoot), "<?xml version=\"1.0\"?>\n<Other/>\n");

    // The reader's message is handed back; the plug-in's save shows it.
    const fs::path missing = folder / "missing.tvc";
    ZoltErrors errors;
    EXPECT_FALSE(document->SaveAs(missing.string().c_str(), errors));
    // A failed save must not create the file it could not read.
    EXPECT_FALSE(fs::exists(missing));
    EXPECT_TRUE(boxes.requests.empty());
    // Fatal on purpose: errors[0] is read further down and needs the one message to exist.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_FALSE(ZoltpEntry::GetApi()->SaveProject(missing.string().c_str()));
    EXPECT_FALSE(fs::exists(missing));
    ASSERT_EQ(boxes.requests.size(), 1u);
    EXPECT_EQ(boxes.requests[0].text, errors[0]);
    // The type also carries the button bits, so the mask leaves only the icon to compare.
    EXPECT_EQ(boxes.requests[0].type & MB_ICONMASK, MB_ICONERROR);
}

TEST_F(CpuDocument, OpenNeedsTheCpuSection) {
    Platform::CMessageBoxRecorder boxes;
    Start();
    const fs::path file = folder / "KuvoProject.tvc";
    testsupport::WriteFile(file, kHostPart);
    document->SetModified();
    EXPECT_TRUE(testsupport::OpenFails(*document, file.string()));
    // The mark is cleared only by an open that succeeds; a refused one leaves the user's unsaved
    // state standing. The file here has a proper root and lacks just the section.
    EXPECT_TRUE(document->IsModified());
    EXPECT_TRUE(boxes.requests.empty());
}

TEST_F(CpuDocument, ResetEmptiesTheDescriptionAndForgetsThePath) {
    Start();
    document->SetModified();
    document->SetProjectPath("somewhere.tvc");
    document->Reset();
    EXPECT_FALSE(document->IsModified());
    EXPECT_EQ(document->GetProjectPath(), "");
    // The fixture's description fills these lists, as the generation test shows, so empty ones
    // here mean that Reset dropped what Start() had loaded.
    EXPECT_TRUE(document->GetRZASettings()->GetCommonSources().scriptFiles.empty());
    EXPECT_EQ(document->GetRZASettings()->GetExtraSources().dir, "");
}

TEST_F(CpuDocument, ExportCopiesTheStyleSheetOfTheLanguage) {
    const struct {
        LANGID lang;
        const char* source;
    } cases[] = {{1041, "sheet.xsl"}, {1033, "sheet.1033.xsl"}};
    for (const auto& c : cases) {
        Start("BoardX", c.lang);
        const fs::path exportFile = folder / "KuvoProject.xml";
        testsupport::WriteFile(exportFile, kHostPart);
        document->SetModified();
        ASSERT_TRUE(ZoltpEntry::GetApi()->SaveProject(exportFile.string().c_str())) << c.lang;
        EXPECT_TRUE(document->IsModified()) << "an export is no save";
        EXPECT_NE(testsupport::ReadFile(exportFile).find("<chip vendor=\"TestVendor\""), std::string::npos);
        // The copy has the same name for both languages, so the sheet chosen for 1033 arrives as
        // sheet.xsl and its own name never appears in the folder.
        const fs::path copied = folder / "sheet.xsl";
        EXPECT_EQ(testsupport::ReadFile(copied), testsupport::ReadFile(testsupport::TestDataFile(c.source)))
            << c.lang;
        // The copy takes over its source's write time as well as its bytes.
        EXPECT_EQ(fs::last_write_time(copied), fs::last_write_time(testsupport::TestDataFile(c.source)));
        EXPECT_FALSE(fs::exists(folder / "sheet.1033.xsl"));
        // Ends this plug-in before the next one is built. Assigning in Start() alone would
        // construct the new one while the old one is still alive.
        started.reset();
    }
}

TEST_F(CpuDocument, ExportWithoutItsStyleSheetFailsAfterWritingTheSection) {
    Start("BoardX", 1036); // no sheet.1036.xsl
    const fs::path exportFile = folder / "KuvoProject.xml";
    testsupport::WriteFile(exportFile, kHostPart);
    EXPECT_TRUE(testsupport::SaveFails(*document, exportFile.string()));
    // The section is written before the sheet is copied, so a failed export does not mean an
    // untouched file, unlike a save refused for its extension.
    EXPECT_NE(testsupport::ReadFile(exportFile).find("<CPU "), std::string::npos);
    EXPECT_FALSE(fs::exists(folder / "sheet.xsl"));
}

TEST_F(CpuDocument, ScriptOutputsLoseOnlyTheExtensionOfTheFileName) {
    Start();
    // A dot in the output folder's name must not cut the path of a script without extension.
    const fs::path out = folder / "out.d";
    fs::create_directories(out);
    // Each entry is a compiler name and a path, with an empty name for every compiler. Only the
    // last extension goes, so kernel_cfg.c.lua gives kernel_cfg.c. The third entry puts a dot in
    // the script's folder and uses a backslash, which is expected to come out as a slash.
    const DEXML::ZoltFileList list{
        {"", "Scripts/kernel_cfg.c.lua"}, {"", "Scripts/noext"}, {"", "Scripts.v2\\a.lua"}};
    ASSERT_TRUE(document->RunScripts("", document->GetLog(), out.string().c_str(), list));
    const std::string plug = GetPluginFolder();
    EXPECT_EQ(scripts.runs, (std::vector<std::pair<std::string, std::string>>{
                                {plug + "/Scripts/kernel_cfg.c.lua", (out / "kernel_cfg.c").string()},
                                {plug + "/Scripts/noext", (out / "noext").string()},
                                {plug + "/Scripts.v2/a.lua", (out / "a").string()},
                            }));
}

TEST_F(CpuDocument, RunScriptsTakesTheCompilersEntriesInListOrder) {
    Start();
    const CRZASettings* settings = document->GetRZASettings();
    const std::string plug = GetPluginFolder();
    const fs::path out = folder / "out.d";
    fs::create_directories(out);
    // Entries without a compiler run for all four cases, and tagged ones need an exact match:
    // "GCC" adds gcc_only.h.lua, while "gcc" matches no tag and gets the same two scripts as the
    // empty name.
    const struct {
        const char* compiler;
        std::vector<std::string> scripts;
    } cases[] = {
        {"", {"first.c.lua", "second.h.lua"}},
        {"GCC", {"first.c.lua", "second.h.lua", "gcc_only.h.lua"}},
        {"IAR", {"first.c.lua", "second.h.lua", "iar_only.h.lua"}},
        {"gcc", {"first.c.lua", "second.h.lua"}},
    };
    for (const auto& c : cases) {
        // Both records are emptied for each compiler, since the counts and lines below are those
        // of one call.
        scripts = FakeScriptLog();
        started->frame.lines.clear();
        EXPECT_TRUE(document->RunScripts(c.compiler, document->GetLog(), out.string().c_str(),
                                         settings->GetCommonSources().scriptFiles))
            << c.compiler;
        EXPECT_EQ(scripts.enginesMade, 1) << c.compiler;
        std::vector<std::string> ran, outputs, expectedOutputs, lines;
        for (const auto& run : scripts.runs) {
            ran.push_back(run.first);
            outputs.push_back(run.second);
        }
        std::vector<std::string> expected;
        for (const std::string& name : c.scripts) {
            expected.push_back(plug + "/Scripts/" + name);
            // stem() drops one extension, so first.c.lua is expected as first.c in the output
            // folder.
            const std::string output = (out / fs::path(name).stem()).string();
            expectedOutputs.push_back(output);
            lines.push_back("1 " + output + " :" + success);
            EXPECT_EQ(testsupport::ReadFile(output), "made by " + name + "\n");
        }
        EXPECT_EQ(ran, expected) << c.compiler;
        EXPECT_EQ(outputs, expectedOutputs) << c.compiler;
        EXPECT_EQ(Logged(), lines) << c.compiler;
    }
}

TEST_F(CpuDocument, AFailingScriptIsReportedAndTheListGoesOn) {
    Start();
    const DEXML::ZoltFileList list{
        {"", "Scripts/ok1.c.lua"}, {"", "Scripts/fail.c.lua"}, {"", "Scripts/ok2.h.lua"}};
    const std::string out = folder.string();
    // One failure makes the whole answer false, even though the script after it succeeds.
    EXPECT_FALSE(document->RunScripts("GCC", document->GetLog(), out.c_str(), list));
    const std::string failed = GetPluginFolder() + "/Scripts/fail.c.lua";
    EXPECT_EQ(Logged(), (std::vector<std::string>{
                            "1 " + out + "/ok1.c :" + success,
                            "1 " + out + "/fail.c :" + failure,
                            "3 \t" + failed + ":3: attempt to call a nil value",
                            "1 " + out + "/ok2.h :" + success,
                        }));
    // The interpreter that met the error is also used for the next script; a failure does not
    // bring a new one.
    EXPECT_EQ(scripts.enginesMade, 1);
}

TEST_F(CpuDocument, EmptyListsReportNothing) {
    Start();
    const DEXML::ZoltFileList empty;
    // One entry is for another compiler and the other has an empty path; both are passed over
    // without a log line and without counting as failures.
    const DEXML::ZoltFileList otherCompiler{{"IAR", "Scripts/x.lua"}, {"", ""}};
    const std::string out = folder.string();
    EXPECT_TRUE(document->RunScripts("GCC", document->GetLog(), out.c_str(), empty));
    EXPECT_TRUE(document->CopyFiles("GCC", document->GetLog(), out.c_str(), empty));
    EXPECT_TRUE(document->RunScripts("GCC", document->GetLog(), out.c_str(), otherCompiler));
    EXPECT_TRUE(document->CopyFiles("GCC", document->GetLog(), out.c_str(), otherCompiler));
    EXPECT_TRUE(started->frame.lines.empty());
    // An interpreter is made only once there is a script to run, so lists with nothing for this
    // compiler cost none.
    EXPECT_EQ(scripts.enginesMade, 0);
}

// A target holding the source's bytes is left as it is; any other is copied
// again, whatever its time.
TEST_F(CpuDocument, CopyFilesCopiesOnlyWhatIsNotUpToDate) {
    Start();
    const fs::path sources = folder / "templates";
    testsupport::WriteFile(sources / "a.h", "a v1\n");
    const DEXML::ZoltFileList list{{"", (sources / "a.h").string()}};
    const fs::path out = folder / "out";
    fs::create_directories(out);
    const fs::path target = out / "a.h";
    const std::string line = "1 " + target.string() + " :" + success;

    ASSERT_TRUE(document->CopyFiles("", document->GetLog(), out.string().c_str(), list));
    EXPECT_EQ(testsupport::ReadFile(target), "a v1\n");
    EXPECT_EQ(fs::last_write_time(target), fs::last_write_time(sources / "a.h"));

    // The target holds the source's bytes: not copied, still a success.
    SetFileTime(target, fs::last_write_time(sources / "a.h") + std::chrono::seconds(5));
    ASSERT_TRUE(document->CopyFiles("", document->GetLog(), out.string().c_str(), list));
    EXPECT_EQ(fs::last_write_time(target), fs::last_write_time(sources / "a.h") + std::chrono::seconds(5));

    // An edited target as new as its source is no copy of it: copied again.
    testsupport::WriteFile(target, "edited\n");
    // With equal times only the contents differ, so a check by time alone would keep the edited
    // file.
    SetFileTime(target, fs::last_write_time(sources / "a.h"));
    ASSERT_TRUE(document->CopyFiles("", document->GetLog(), out.string().c_str(), list));
    EXPECT_EQ(testsupport::ReadFile(target), "a v1\n");

    // The source is newer: copied again.
    testsupport::WriteFile(sources / "a.h", "a v2\n");
    // Set explicitly, because two writes in quick succession could end up with the same time.
    SetFileTime(sources / "a.h", fs::last_write_time(target) + std::chrono::seconds(5));
    ASSERT_TRUE(document->CopyFiles("", document->GetLog(), out.string().c_str(), list));
    EXPECT_EQ(testsupport::ReadFile(target), "a v2\n");
    // Four calls give four equal lines: a target that was already up to date is logged as a
    // success just like a copied one.
    EXPECT_EQ(Logged(), (std::vector<std::string>{line, line, line, line}));
}

TEST_F(CpuDocument, AMissingSourceIsReportedWithItsPath) {
    Start();
    // $(KUVO_CFG) stands for the test data folder here, and either kind of slash may follow it.
    // The missing file comes first, to show that the next one is still copied.
    const DEXML::ZoltFileList list{{"", "$(KUVO_CFG)/Templates/none.h"},
                                   {"", "$(KUVO_CFG)\\Templates\\common.h"}};
    const std::string out = folder.string();
    EXPECT_FALSE(document->CopyFiles("", document->GetLog(), out.c_str(), list));
    const std::string missing = std::string(KUVO_TEST_DATA_DIR) + "/Templates/none.h";
    EXPECT_EQ(Logged(), (std::vector<std::string>{
                            "1 " + out + "/none.h :" + failure,
                            "3 \tCannot open file \"" + missing + "\" for reading: No such file or directory",
                            "1 " + out + "/common.h :" + success,
                        }));
    EXPECT_EQ(testsupport::ReadFile(folder / "common.h"), "/* common.h */\n");
}

TEST_F(CpuDocument, GenerateRunsTheCommonThenTheExtraListIntoItsFolder) {
    Start();
    const fs::path out = folder / "gen";
    fs::create_directories(out);
    EXPECT_EQ(document->Generate(out.string().c_str(), "GCC", document->GetLog()), 0);
    // The test creates only gen, so the extra list's folder extra/sub has to be made by the
    // generation itself.
    const std::string extra = (out / "extra" / "sub").string();
    // The order is part of the expectation: common scripts, common copies, extra scripts, extra
    // copies. Entries tagged GCC keep their place within their list.
    EXPECT_EQ(Logged(), (std::vector<std::string>{
                            "1 " + (out / "first.c").string() + " :" + success,
                            "1 " + (out / "second.h").string() + " :" + success,
                            "1 " + (out / "gcc_only.h").string() + " :" + success,
                            "1 " + (out / "common.h").string() + " :" + success,
                            "1 " + (out / "gcc.ld").string() + " :" + success,
                            "1 " + extra + "/extra.c :" + success,
                            "1 " + extra + "/extra.txt :" + success,
                        }));
    EXPECT_EQ(testsupport::ReadFile(out / "gcc.ld"), "/* gcc.ld */\n");
    EXPECT_EQ(testsupport::ReadFile(extra + "/extra.txt"), "extra\n");
    // One interpreter for the lists of a generation.
    EXPECT_EQ(scripts.enginesMade, 1);

    // A second generation copies nothing anew and still answers success.
    const auto kept = fs::last_write_time(out / "common.h") + std::chrono::seconds(5);
    // Moves the target's time away from its source's, so that a needless second copy would be seen
    // by the time it sets back.
    fs::last_write_time(out / "common.h", kept);
    EXPECT_EQ(document->Generate(out.string().c_str(), "GCC", document->GetLog()), 0);
    EXPECT_EQ(fs::last_write_time(out / "common.h"), kept);
    // Nothing a generation's scripts left reaches the next: it has an interpreter of its own.
    EXPECT_EQ(scripts.enginesMade, 2);
}

TEST_F(CpuDocument, GenerateAnswersAFailureWhenAnyFileFailed) {
    Start();
    // Works after Start() because the runner reads this same log when it runs a script.
    scripts.failAll = true;
    const fs::path out = folder / "gen";
    fs::create_directories(out);
    EXPECT_EQ(document->Generate(out.string().c_str(), "", document->GetLog()),
              CRZADocument::kGenerateFailed);
    // Every list still ran: the copies were made.
    EXPECT_EQ(testsupport::ReadFile(out / "common.h"), "/* common.h */\n");
    // The extra list comes after the failed common scripts, so its copy shows that a failure stops
    // neither the rest of its own list nor the next one.
    EXPECT_EQ(testsupport::ReadFile(out / "extra" / "sub" / "extra.txt"), "extra\n");
}
