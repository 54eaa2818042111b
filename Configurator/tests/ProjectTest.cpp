/*
 * Exercises the life of a project file through the host: create, save, export, close and open
 * again, with tiny plug-ins standing behind it. Most cases bring the app up with Start, make or
 * write a project, and then compare the bytes on disk, the current project, the message boxes and
 * the plug-ins' call log. The boxes pile up in one list for the whole test, so loops clear it
 * before looking at the next case. A recurring rule is that a failed save changes neither the old
 * file nor the path the project remembers.
 */
#include "Common/TalXmlFile.h"
#include "Configurator/Configuration.h"
#include "Configurator/HostStrings.h"
#include "Encoding/Babel.h"
#include "HostFixture.h"
#include "Platform/FileCache.h"
#include "SaveFaults.h"

#include <sys/stat.h>

#include <cstring>
#include <fstream>

using namespace HostTest;

namespace {

// Builds the plug-in sections that ProjectText puts into a project. Leaving one out while its guid
// is still listed gives a file in which that plug-in finds nothing to read.
std::string Sections(bool kernel = true, bool cpu = true, bool middle = true,
                     const std::string& kernelAttributes = "") {
    std::string text;
    if (kernel)
        text += "  <TinyKernel validate=\"true\" " + kernelAttributes + "/>\n";
    if (cpu)
        text += "  <TinyCpu validate=\"true\"/>\n";
    if (middle)
        text += "  <TinyMiddle validate=\"true\"/>\n";
    return text;
}

// The host holds its strings in CP932 while the literals here are UTF-8, so Japanese text is
// converted before it is compared.
std::string Utf8(const std::string& cp932) {
    return babel::sjis_cp932_to_utf8(cp932);
}

// The test macros take the suite's name from the word they are given, so through the alias the
// cases are reported under ProjectFile.
class Projects_ : public HostFixture {};
using ProjectFile = Projects_;

// The path is create, save to first, close, open, save to second, and save over first. Both later
// saves must repeat the first one byte for byte, so nothing may be lost, reordered or reformatted
// by a read and a write.
TEST_F(ProjectFile, CreatedSavedOpenedAndSavedAgainGiveTheSameBytes) {
    Start("", "", "", "<Param key=\"CFG_TASK\" text=\"main_task\"/><Param key=\"CFG_PRI\" int=\"3\"/>");
    CProject* project = CreateProject();
    ASSERT_NE(project, nullptr);
    // Until it is saved a new project carries a bare default name; a good save replaces it with
    // the path used.
    EXPECT_EQ(project->projectFile, "KuvoProject.tvc");
    project->properties.runModule = true;
    // The Japanese word makes the value pass through both encodings: CP932 in memory, UTF-8 in the
    // file, and CP932 again after the open.
    project->properties.runCommand = babel::utf8_to_sjis_cp932("post.sh $OutputDir 日本");
    const std::string first = Work("first/KuvoProject.tvc");
    const std::string second = Work("second/KuvoProject.tvc");
    FreshFolder(Work("first"));
    FreshFolder(Work("second"));
    ASSERT_TRUE(project->Save(first));
    EXPECT_EQ(project->projectFile, first);
    const std::string saved = ReadFile(first);
    // A prefix check over the whole head fixes the order of the attributes and of the guids:
    // kernel, CPU, middleware. The plug-ins' own sections come further down and are just searched
    // for.
    EXPECT_EQ(saved.rfind(
                  "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<KuvoProject fileversion=\"300\" "
                  "appversion=\"300\" profile=\"Standard\" compiler=\"GCC\">\n  <Plugins>\n    <guid>" +
                      std::string(kKernelGuid) + "</guid>\n    <guid>" + kCpuGuid + "</guid>\n    <guid>" +
                      kMiddleGuid + "</guid>\n  </Plugins>\n  <Propertys>\n    <RunModule>true</RunModule>\n",
                  0),
              0u)
        << saved;
    for (const char* section : {"<TinyKernel", "<TinyCpu", "<TinyMiddle", "main_task"})
        EXPECT_NE(saved.find(section), std::string::npos) << section;

    // Closing drops the project in memory, so the values checked next can only have come from the
    // file.
    Projects().CloseProject();
    ASSERT_EQ(Projects().OpenProject(first), CProjectManager::OpenResult::Opened);
    project = Projects().GetCurrentProject();
    EXPECT_EQ(project->projectFile, first);
    EXPECT_TRUE(project->properties.runModule);
    EXPECT_EQ(Utf8(project->properties.runCommand), "post.sh $OutputDir 日本");
    ASSERT_TRUE(project->Save(second));
    EXPECT_EQ(ReadFile(second), saved);
    ASSERT_TRUE(project->Save(first));
    EXPECT_EQ(ReadFile(first), saved);
    // Nothing is left beside the project.
    EXPECT_EQ(std::distance(fs::directory_iterator(Work("first")), fs::directory_iterator()), 1);
    EXPECT_TRUE(boxes.requests.empty());
}

TEST_F(ProjectFile, AFailedPluginSaveKeepsTheOldFile) {
    Start();
    ASSERT_NE(CreateProject(), nullptr);
    // A library whose table has no plug-in object behind it refuses every save.
    CMiddlePlugin refusing;
    refusing.guid = "{REFUSING}";
    refusing.dllFile = TinyLibrary("TinyApiOnly");
    // The library does export the table, so the load succeeds and the refusal shows up no earlier
    // than the save.
    ASSERT_TRUE(Plugins().LoadPlugin(&refusing));
    const std::string path = Work("KuvoProject.tvc");
    WriteFile(path, "old content");
    EXPECT_FALSE(Projects().GetCurrentProject()->Save(path));
    EXPECT_EQ(ReadFile(path), "old content");
    // The project must not take over the path of a save that failed, or the next plain save would
    // go there.
    EXPECT_EQ(Projects().GetCurrentProject()->projectFile, "KuvoProject.tvc");
    ASSERT_EQ(boxes.requests.size(), 1u);
    EXPECT_NE(Utf8(boxes.requests[0].text).find("プロジェクトを保存できませんでした"), std::string::npos);
    // The guid in the message tells the user which plug-in refused.
    EXPECT_NE(boxes.requests[0].text.find("{REFUSING}"), std::string::npos);
    // Three entries in the work folder mean that no half-written copy was left beside the project.
    EXPECT_EQ(std::distance(fs::directory_iterator(Work("")), fs::directory_iterator()),
              3); // prog, log, file
    // The export is written only after a good save.
    EXPECT_FALSE(app->SaveProjectAs(path));
    EXPECT_FALSE(fs::exists(Work("KuvoProject.xml")));
    // The manager holds a pointer to a record on this stack, so it must let go before the test
    // returns.
    Plugins().UnloadAll();
}

TEST_F(ProjectFile, AnUnwritableFolderIsReported) {
    Start();
    ASSERT_NE(CreateProject(), nullptr);
    // What a new project is made as was saved once, for the close check.
    const int savesBefore = CountLog("SaveProject");
    const std::string path = Work("missing/KuvoProject.tvc");
    const std::string exportPath = Work("missing/KuvoProject.xml");
    // The folder named missing is not created, so neither file can be opened for writing.
    EXPECT_FALSE(Projects().GetCurrentProject()->Save(path));
    EXPECT_FALSE(Projects().GetCurrentProject()->Export(exportPath));
    // The writer's message, naming the file asked for; no plug-in was asked to save.
    ASSERT_EQ(boxes.requests.size(), 2u);
    // Request 0 belongs to the save and request 1 to the export; each must name its own path.
    for (std::size_t i = 0; i < 2; ++i) {
        const std::string prefix =
            "XMLException Error at file \"" + (i == 0 ? path : exportPath) + "\", line ";
        EXPECT_EQ(boxes.requests[i].text.rfind(prefix, 0), 0u) << boxes.requests[i].text;
        EXPECT_NE(boxes.requests[i].text.find("\n  Message: "), std::string::npos);
        EXPECT_EQ(boxes.requests[i].type & MB_ICONMASK, MB_ICONERROR);
    }
    // An unchanged count shows that the target is tried before the plug-ins are asked for their
    // parts.
    EXPECT_EQ(CountLog("SaveProject"), savesBefore);
}

// A project opened through a link is saved into the file the link leads to,
// the link and the file's mode as they were.
TEST_F(ProjectFile, ASaveThroughALinkKeepsTheLinkAndTheMode) {
    Start("", "", "", "<Param key=\"CFG_PRI\" int=\"3\"/>");
    ASSERT_NE(CreateProject(), nullptr);
    FreshFolder(Work("data"));
    ASSERT_TRUE(Projects().GetCurrentProject()->Save(Work("data/real.tvc")));
    // This mode is narrower than what a new file usually gets, so a save that put a fresh file in
    // place without copying the mode would be noticed.
    chmod(Work("data/real.tvc").c_str(), 0600);
    // Creating a symlink fails when the name is taken, so one left by an earlier run is removed
    // first.
    fs::remove(Work("link.tvc"));
    // The link's target is relative and is resolved from the folder of the link, not from the
    // current directory of the process.
    fs::create_symlink("data/real.tvc", Work("link.tvc"));
    ASSERT_EQ(Projects().OpenProject(Work("link.tvc")), CProjectManager::OpenResult::Opened);
    // The value goes from 3 to 9 so that the bytes of this save can be told from those of the
    // first one.
    ASSERT_TRUE(SetParam(1, "CFG_PRI", 9));
    ASSERT_TRUE(app->SaveProjectAs(Work("link.tvc")));
    EXPECT_TRUE(fs::is_symlink(Work("link.tvc")));
    EXPECT_NE(ReadFile(Work("data/real.tvc")).find("int=\"9\""), std::string::npos);
    EXPECT_EQ(fs::status(Work("data/real.tvc")).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    // The project goes on under the name the user opened, not under the one the link resolves to.
    EXPECT_EQ(Projects().GetCurrentProject()->projectFile, Work("link.tvc"));
    // No copy is left beside the file; the export goes beside the name chosen.
    EXPECT_EQ(std::distance(fs::directory_iterator(Work("data")), fs::directory_iterator()), 1);
    EXPECT_TRUE(fs::is_regular_file(Work("link.xml")));
    EXPECT_TRUE(boxes.requests.empty());
}

// A file the user marked read-only is a failed save with the writer's
// message, before any plug-in is asked; the file stays as it was.
TEST_F(ProjectFile, AReadOnlyFileIsAFailedSave) {
    Start();
    ASSERT_NE(CreateProject(), nullptr);
    const std::string path = Work("KuvoProject.tvc");
    // A file left read-only by an earlier run could not be opened for the write below; removing it
    // depends on the folder's mode instead.
    fs::remove(path);
    WriteFile(path, "old content");
    chmod(path.c_str(), 0444);
    // Making the project has already logged a save. With the log cleared, a count of 0 speaks for
    // the save below alone.
    folder.ClearLog();
    EXPECT_FALSE(Projects().GetCurrentProject()->Save(path));
    EXPECT_EQ(ReadFile(path), "old content");
    ASSERT_EQ(boxes.requests.size(), 1u);
    EXPECT_EQ(boxes.requests[0].text,
              "XMLException Error at file \"" + path + "\", line 0\n  Message: Permission denied");
    EXPECT_EQ(boxes.requests[0].type & MB_ICONMASK, MB_ICONERROR);
    EXPECT_EQ(CountLog("SaveProject"), 0);
    EXPECT_EQ(Projects().GetCurrentProject()->projectFile, "KuvoProject.tvc");
}

// The host's part is written beside the file: a write that fails part way
// (a full disk) leaves the old project whole.
TEST_F(ProjectFile, AWriteThatFailsPartWayKeepsTheOldFile) {
    // One parameter of 3000 characters makes the project far larger than the limit of 1000 set
    // below, so the write gets under way before it fails.
    Start("", "", "", "<Param key=\"CFG_TASK\" text=\"" + std::string(3000, 't') + "\"/>");
    ASSERT_NE(CreateProject(), nullptr);
    const std::string path = Work("KuvoProject.tvc");
    const std::string old = "<KuvoProject fileversion=\"300\"/>\n";
    WriteFile(path, old);
    {
        // The limit holds within this block, after the old file was written. It is gone before the
        // checks, which may need to write files themselves.
        SaveFaults::FileSizeLimit full(1000);
        EXPECT_FALSE(Projects().GetCurrentProject()->Save(path));
    }
    EXPECT_EQ(ReadFile(path), old);
    EXPECT_EQ(std::distance(fs::directory_iterator(Work("")), fs::directory_iterator()),
              3); // prog, log, file
    ASSERT_FALSE(boxes.requests.empty());
}

TEST_F(ProjectFile, ExportCarriesTheStyleSheetLinks) {
    Start();
    ASSERT_NE(CreateProject(), nullptr);
    // The language option is kept as text. It decides which stylesheet template the export uses,
    // so it is set before the save.
    CConfigurationManager::FindProperty(app->GetOptions(), "Environment.Internationalization.Language")
        ->value = "1041";
    FreshFolder(Work("out"));
    // One call gives three files: the project, the export beside it under the same stem, and the
    // stylesheet that the export links to.
    ASSERT_TRUE(app->SaveProjectAs(Work("out/Demo.tvc")));
    const auto lines = ReadLines(Work("out/Demo.xml"));
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[0], "<?xml version=\"1.0\" encoding=\"utf-8\"?>");
    EXPECT_EQ(lines[1], "<?xml-stylesheet type=\"text/xsl\" href=\"file:KuvoProject.xsl\"?>");
    EXPECT_EQ(lines[2], "");
    // The export differs from the saved project on purpose: appversion is 301 and not 300,
    // plug-ins are listed by file path instead of guid, and the host's Propertys are left out.
    EXPECT_EQ(lines[3],
              "<KuvoProject fileversion=\"300\" appversion=\"301\" profile=\"Standard\" compiler=\"GCC\">");
    EXPECT_EQ(lines[5],
              "    <plugin>" + folder.Path("Standard/Kernel/TinyKernel/TinyKernel.plugin") + "</plugin>");
    const std::string exported = ReadFile(Work("out/Demo.xml"));
    EXPECT_EQ(exported.find("Propertys"), std::string::npos);
    EXPECT_NE(exported.find("<TinyMiddle"), std::string::npos);
    // The includes stand directly after the opening stylesheet tag, in the order of the plug-ins,
    // each with the bare file name of its sheet.
    EXPECT_EQ(ReadLines(Work("out/KuvoProject.xsl")),
              (std::vector<std::string>{"<?xml version=\"1.0\"?>", "<xsl:stylesheet version=\"1.0\">",
                                        "<xsl:include href=\"file:TinyKernel.xsl\"/>",
                                        "<xsl:include href=\"file:TinyCpu.xsl\"/>",
                                        "<xsl:include href=\"file:TinyMiddle.xsl\"/>",
                                        "<xsl:template match=\"/\"/>", "</xsl:stylesheet>"}));
    // Another UI language takes its own template.
    WriteFile(folder.Path("KuvoProject.1033.xsl"),
              "<?xml version=\"1.0\"?>\n<xsl:stylesheet lang=\"1033\">\n</x>\n");
    // The number may also be written in hexadecimal: 0x409 is 4 * 256 + 9 = 1033, which picks the
    // template written just above.
    CConfigurationManager::FindProperty(app->GetOptions(), "Environment.Internationalization.Language")
        ->value = "0x409";
    // Export alone, without a save, writes the stylesheet anew as well.
    ASSERT_TRUE(Projects().GetCurrentProject()->Export(Work("out/Demo.xml")));
    EXPECT_EQ(ReadLines(Work("out/KuvoProject.xsl"))[1], "<xsl:stylesheet lang=\"1033\">");
}

TEST_F(ProjectFile, ALoadedRecordWhoseBindFailedIsStillListed) {
    Start();
    ASSERT_NE(CreateProject(), nullptr);
    CConfigurationManager::FindProperty(app->GetOptions(), "Environment.Internationalization.Language")
        ->value = "1041";
    CMiddlePlugin broken;
    // The record goes before the managers do, also when an assertion fails.
    struct Unload {
        // The guard is declared after the record, so it is destroyed first and the list is emptied
        // while the record still exists.
        ~Unload() { plugins.UnloadAll(); }
        CPluginManager& plugins;
    } unload{Plugins()};
    broken.guid = "{BROKEN}";
    broken.dllFile = "/no/such.so";
    broken.pluginFile = "/no/Broken.plugin";
    broken.styleSheet = "/no/Broken.xsl";
    // The bind fails, yet the record stays on the manager's list. Save and export walk that list,
    // so a project keeps naming a plug-in that could not be started.
    EXPECT_FALSE(Plugins().LoadPlugin(&broken));
    FreshFolder(Work("out"));
    ASSERT_TRUE(app->SaveProjectAs(Work("out/KuvoProject.tvc")));
    const std::string saved = ReadFile(Work("out/KuvoProject.tvc"));
    // The broken record was loaded last and so is listed last. Its failed bind does not make the
    // save fail, unlike a bound plug-in that refuses.
    EXPECT_NE(saved.find("    <guid>" + std::string(kMiddleGuid) +
                         "</guid>\n    <guid>{BROKEN}</guid>\n  </Plugins>"),
              std::string::npos)
        << saved;
    const std::string exported = ReadFile(Work("out/KuvoProject.xml"));
    EXPECT_NE(exported.find("    <plugin>/no/Broken.plugin</plugin>\n  </Plugins>"), std::string::npos)
        << exported;
    const auto sheet = ReadLines(Work("out/KuvoProject.xsl"));
    ASSERT_EQ(sheet.size(), 8u);
    EXPECT_EQ(sheet[5], "<xsl:include href=\"file:Broken.xsl\"/>");
}

TEST_F(ProjectFile, HostPartWithoutPlugins) {
    Start();
    // Profile 0 is written as Compact and 1 as Standard. For 2 the attribute is left out
    // altogether, not written empty.
    const struct {
        int profile;
        const char* attribute;
    } cases[] = {{0, " profile=\"Compact\""}, {1, " profile=\"Standard\""}, {2, ""}};
    for (const auto& c : cases) {
        ProjectSetup setup;
        setup.profile = c.profile;
        // The project is built directly and not through the project manager, so no plug-in is
        // loaded and the file holds the host's part alone.
        CProject project(app->Environment(), Plugins(), setup);
        const std::string path = Work("host.tvc");
        ASSERT_TRUE(project.Save(path));
        const std::string text = ReadFile(path);
        EXPECT_NE(text.find(std::string("appversion=\"300\"") + c.attribute + " compiler=\"GCC\">"),
                  std::string::npos)
            << text;
        // With nothing loaded the Plugins element is missing, not empty, while Propertys is still
        // written.
        EXPECT_EQ(text.find("<Plugins"), std::string::npos);
        EXPECT_NE(text.find("<Propertys>"), std::string::npos);
    }
}

// A flag is set by exactly "true" or "1". Other words, "TRUE" among them, read as false without
// failing the load, and the three flags follow the same rule.
TEST_F(ProjectFile, RunPropertiesReadAsFlags) {
    Start();
    const struct {
        const char* value;
        bool flag;
    } cases[] = {{"true", true}, {"1", true}, {"yes", false}, {"0", false}, {"TRUE", false}};
    for (const auto& c : cases) {
        WriteFile(Work("p.tvc"), std::string("<KuvoProject><Propertys><RunModule>") + c.value +
                                     "</RunModule><ConsoleMode>" + c.value +
                                     "</ConsoleMode><RunCommand>a b</RunCommand>"
                                     "<OutputResource>" +
                                     c.value + "</OutputResource></Propertys></KuvoProject>");
        CProject project(app->Environment(), Plugins(), ProjectSetup{}, Work("p.tvc"));
        EXPECT_TRUE(project.Load(Work("p.tvc")));
        EXPECT_EQ(project.properties.runModule, c.flag) << c.value;
        EXPECT_EQ(project.properties.consoleMode, c.flag) << c.value;
        EXPECT_EQ(project.properties.outputResource, c.flag) << c.value;
        EXPECT_EQ(project.properties.runCommand, "a b");
    }
}

TEST_F(ProjectFile, VersionProbe) {
    Start();
    // The version attribute wins over fileversion, and a value counts up to the first character
    // that is not part of a number: "2.1.0" gives 2, "301x" gives 301 and "abc" gives 0. No
    // attribute, an empty file, an unfinished start tag or a repeated attribute gives -1, the same
    // as a written -1.
    const struct {
        const char* text;
        int version;
    } cases[] = {
        {"<P version=\"2.1.0\"/>", 2},
        {"<P version=\"abc\"/>", 0},
        {"<P fileversion=\"300\"/>", 300},
        {"<P fileversion=\"-1\"/>", -1},
        {"<P version=\"2.1.0\" fileversion=\"300\"/>", 2},
        {"<?xml version=\"1.0\"?><!-- c --><P fileversion=\"301x\"/>", 301},
        {"<P/>", -1},
        // Only the start tag is read: what follows it is the readers' to check.
        {"<P fileversion=\"300\">", 300},
        {"<P fileversion=\"300\"", -1},
        {"<P fileversion=\"300\" fileversion=\"301\"/>", -1},
        {"", -1},
    };
    for (const auto& c : cases) {
        WriteFile(Work("v.tvc"), c.text);
        EXPECT_EQ(Projects().ReadFileVersion(Work("v.tvc")), c.version) << c.text;
        // The same from the bytes an open holds already.
        Platform::FileCacheScope reads;
        std::string bytes;
        std::string message;
        // Reading the file inside the scope puts its bytes into the cache, so the second probe
        // runs on held bytes. Both ways must agree on damaged text too.
        ASSERT_TRUE(ReadRegularFile(Work("v.tvc"), bytes, message));
        ASSERT_NE(Platform::FindCachedFile(Work("v.tvc")), nullptr);
        EXPECT_EQ(Projects().ReadFileVersion(Work("v.tvc")), c.version) << "held: " << c.text;
    }
    // A missing file gives -1 like one without a version, so callers cannot tell the two apart by
    // this value.
    EXPECT_EQ(Projects().ReadFileVersion(Work("none.tvc")), -1);
}

TEST_F(ProjectFile, AnOpenReadsTheFileOnceAndKeepsNothing) {
    Start();
    CProject* project = CreateProject();
    ASSERT_NE(project, nullptr);
    // A marker of four characters, so that the edit further down can replace it without changing
    // the size of the file.
    project->properties.runCommand = "aaaa";
    const std::string path = Work("once.tvc");
    ASSERT_TRUE(project->Save(path));
    Projects().CloseProject();

    // The counter keeps running across opens, so it is compared with its value from just before
    // this one.
    const auto before = Platform::GetFileCacheCounts().hits;
    ASSERT_EQ(Projects().OpenProject(path), CProjectManager::OpenResult::Opened);
    // The header and the host's properties come from one read of the file.
    EXPECT_GT(Platform::GetFileCacheCounts().hits, before);
    // Nothing may stay cached after the open; what was kept would hide a later edit of the file.
    EXPECT_EQ(Platform::GetFileCacheCounts().entries, 0u);
    EXPECT_EQ(Projects().GetCurrentProject()->properties.runCommand, "aaaa");

    // Edited at once, to the same size: the next open reads the edit.
    std::string text = ReadFile(path);
    const auto at = text.find("aaaa");
    ASSERT_NE(at, std::string::npos);
    text.replace(at, 4, "bbbb");
    {
        // Opening for both reading and writing does not truncate, so the edit goes into the same
        // file at the same size, perhaps within the same time stamp. A cache that compared just
        // those would miss it.
        std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(0);
        file << text;
    }
    Projects().CloseProject();
    ASSERT_EQ(Projects().OpenProject(path), CProjectManager::OpenResult::Opened);
    // The new marker shows that the second open went back to the disk.
    EXPECT_EQ(Projects().GetCurrentProject()->properties.runCommand, "bbbb");
}

TEST_F(ProjectFile, DiscoveryAndTheFirstOpenShareTheirReads) {
    {
        Start();
        CProject* project = CreateProject();
        ASSERT_NE(project, nullptr);
        ASSERT_TRUE(project->Save(Work("shared.tvc")));
        // The first app was needed just to produce a project file. It is shut down here so that
        // discovery below starts afresh in a second app.
        app->ExitInstance();
        app.reset();
        frame.reset();
    }
    // A fatal assertion inside a helper ends the helper alone; this wrapper ends the test as well,
    // before it would use an app that was not made.
    ASSERT_NO_FATAL_FAILURE(MakeApp());
    // Sharing has to be switched on before discovery, otherwise its reads would not be kept for
    // the open.
    Projects().ShareReadsUntilOpen();
    const auto before = Platform::GetFileCacheCounts().hits;
    app->DiscoverPlugins(frame.get(), 1041);
    // The plug-in files the host read, each plug-in reads again at its start.
    EXPECT_GT(Platform::GetFileCacheCounts().hits, before);
    // Entries are still held between discovery and the open. The open is what ends the sharing, so
    // afterwards the count is 0.
    EXPECT_GT(Platform::GetFileCacheCounts().entries, 0u);
    ASSERT_EQ(Projects().OpenProject(Work("shared.tvc")), CProjectManager::OpenResult::Opened);
    EXPECT_EQ(Platform::GetFileCacheCounts().entries, 0u);
}

TEST_F(ProjectFile, OpenFailures) {
    Start();
    // The closesCurrent flag marks how far an open gets. A file that does not parse, has a
    // negative version or is an old one declined leaves the current project alone. One that parses
    // but lacks a CPU, writes its profile in the wrong case, lists a middleware twice, or has
    // another root or no plug-in list fails after the current project was closed.
    const struct {
        const char* name;
        std::string text;
        bool closesCurrent;
        // The default message serves most rows. The old project's row names its own, as the last
        // box there is the question and not an error.
        int message = IDS_PROJECT_BROKEN;
    } cases[] = {
        {"broken", "<KuvoProject fileversion=\"300\">", false},
        {"negative", "<KuvoProject fileversion=\"-1\"/>", false},
        {"old", "<Project version=\"2.1.0\"/>", false,
         IDS_OLD_PROJECT_QUESTION}, // answered No without a user
        {"noCpu", ProjectText({kKernelGuid, kMiddleGuid}, "Standard", Sections()), true},
        {"lowerProfile", ProjectText({kKernelGuid, kCpuGuid}, "standard", Sections()), true},
        {"twice", ProjectText({kKernelGuid, kCpuGuid, kMiddleGuid, kMiddleGuid}, "Standard", Sections()),
         true},
        {"otherRoot", "<Other fileversion=\"300\"><Plugins/></Other>", true},
        {"noPlugins", "<KuvoProject fileversion=\"300\" profile=\"Standard\"/>", true},
    };
    for (const auto& c : cases) {
        // Each round begins with a new project, since the round before closed its own; without
        // one, keeping and closing could not be told apart.
        ASSERT_NE(CreateProject(), nullptr);
        CProject* before = Projects().GetCurrentProject();
        boxes.requests.clear();
        WriteFile(Work(std::string(c.name) + ".tvc"), c.text);
        EXPECT_EQ(Projects().OpenProject(Work(std::string(c.name) + ".tvc")),
                  CProjectManager::OpenResult::NotOpened)
            << c.name;
        // Comparing pointers shows that the very same project is still current, not one that was
        // opened again.
        EXPECT_EQ(Projects().GetCurrentProject(), c.closesCurrent ? nullptr : before) << c.name;
        ASSERT_FALSE(boxes.requests.empty()) << c.name;
        // The last box is compared because others, such as the reader's own message, may come
        // before it.
        EXPECT_EQ(boxes.requests.back().text, LoadHostString(c.message)) << c.name;
        Projects().CloseProject();
        // Nothing stays loaded after a failed open.
        EXPECT_TRUE(Plugins().loadedPlugins.empty()) << c.name;
    }
}

// With a window, the message names the file and the cause below it, in the
// UI language; headless prints them on a line of its own instead.
TEST_F(ProjectFile, TheWindowsOpenFailureNamesTheFileAndTheCause) {
    Start();
    Projects().SetInteractive(true);
    // A directory in the place of the file exists but cannot be read as one, which gives a
    // different cause than a missing file.
    fs::create_directories(Work("folder.tvc"));
    WriteFile(Work("malformed.tvc"), "<KuvoProject fileversion=\"300\"><Plugins>");
    WriteFile(Work("noVersion.tvc"), "<KuvoProject/>");
    const struct {
        const char* name;
        std::string cause;
    } cases[] = {
        {"missing.tvc", LoadHostString(IDS_CAUSE_NOT_FOUND)},
        {"folder.tvc", FormatHostString(IDS_CAUSE_NOT_READABLE, {std::strerror(EISDIR)})},
        {"noVersion.tvc", LoadHostString(IDS_CAUSE_NO_VERSION)},
        {"malformed.tvc", ""}, // the reader's own words
    };
    for (const auto& c : cases) {
        boxes.requests.clear();
        EXPECT_EQ(Projects().OpenProject(Work(c.name)), CProjectManager::OpenResult::NotOpened) << c.name;
        ASSERT_FALSE(boxes.requests.empty()) << c.name;
        const std::string& text = boxes.requests.back().text;
        // The expected text is the general message, a blank line, the path, a colon and then the
        // cause. The prefix is compared first so that the cause can be cut off by its length.
        const std::string head = LoadHostString(IDS_PROJECT_BROKEN) + "\n\n" + Work(c.name) + ": ";
        EXPECT_EQ(text.substr(0, head.size()), head) << text;
        EXPECT_GT(text.size(), head.size()) << c.name << ": a cause";
        // The malformed file's cause is the parser's wording and is not fixed here; it just must
        // not be empty.
        if (!c.cause.empty()) {
            EXPECT_EQ(text.substr(head.size()), c.cause) << c.name;
        }
        // The cause shown in the box is also kept for callers, who get it without the message and
        // the path.
        EXPECT_EQ(text.substr(head.size()), Projects().GetOpenFailure()) << c.name;
    }
    Projects().SetInteractive(false);
    boxes.requests.clear();
    EXPECT_EQ(Projects().OpenProject(Work("missing.tvc")), CProjectManager::OpenResult::NotOpened);
    ASSERT_EQ(boxes.requests.size(), 1u);
    EXPECT_EQ(boxes.requests[0].text, LoadHostString(IDS_PROJECT_BROKEN)) << "headless: the message alone";
}

TEST_F(ProjectFile, OldProjectsAreNotMigratedWithoutAUser) {
    Start();
    WriteFile(Work("old.tvc"), "<Project version=\"2.1.0\"/>");
    EXPECT_EQ(Projects().OpenProject(Work("old.tvc")), CProjectManager::OpenResult::NotOpened);
    ASSERT_EQ(boxes.requests.size(), 1u);
    // The whole type is compared, so the question must be a warning with Yes and No and nothing
    // else.
    EXPECT_EQ(boxes.requests[0].type, MB_ICONWARNING | MB_YESNO);
    EXPECT_EQ(CountLog("MigrateProject"), 0);
    // With a user who answers Yes, the wizard's choice migrates it.
    Projects().SetInteractive(true);
    // The wizard fills in the setup it is handed and returns true to accept it. The open then goes
    // on with that setup, as an old file does not supply one.
    Projects().SetWizard([this](ProjectSetup& setup) {
        setup = StandardSetup(false);
        return true;
    });
    boxes.answers = {IDYES};
    EXPECT_EQ(Projects().OpenProject(Work("old.tvc")), CProjectManager::OpenResult::Opened);
    EXPECT_EQ(CountLog("MigrateProject"), 2);
    // The migrated project keeps the path of the old file.
    EXPECT_EQ(Projects().GetCurrentProject()->projectFile, Work("old.tvc"));
    // A cancelled wizard leaves no project.
    Projects().SetWizard(nullptr);
    boxes.answers = {IDYES};
    EXPECT_EQ(Projects().OpenProject(Work("old.tvc")), CProjectManager::OpenResult::NotOpened);
    // The project migrated above was still current before this open and is gone now. Answering Yes
    // therefore gives up the current project even when no new one follows, whereas answering No
    // keeps it.
    EXPECT_EQ(Projects().GetCurrentProject(), nullptr);
}

TEST_F(ProjectFile, UnknownMiddlewareAndUnreadableSectionsAreReported) {
    Start();
    const std::string path = Work("p.tvc");
    // Two separate faults in one file: a guid that belongs to no installed plug-in, and the known
    // middleware listed without its section.
    WriteFile(path, ProjectText({kKernelGuid, kCpuGuid, "{DEAD-BEEF}", kMiddleGuid}, "Standard",
                                Sections(true, true, false)));
    // Trouble with middleware does not stop the open, while a missing CPU in the failure cases
    // above does. The result tells the caller that something was lost.
    EXPECT_EQ(Projects().OpenProject(path), CProjectManager::OpenResult::OpenedWithPluginFailures);
    ASSERT_NE(Projects().GetCurrentProject(), nullptr);
    std::vector<std::string> texts;
    for (const auto& box : boxes.requests)
        texts.push_back(Utf8(box.text));
    ASSERT_EQ(texts.size(), 2u);
    // The plug-in that could not read its section is reported first, although the unknown guid
    // stands before it in the file.
    EXPECT_EQ(texts[0], "プラグイン TCP/IP がプロジェクトファイル " + path + " を読み込めませんでした。");
    EXPECT_EQ(texts[1], "プロジェクトのミドルウェア {DEAD-BEEF} はインストールされていません。"
                        "このプラグインの設定は次の保存で失われます。");
    boxes.requests.clear();
    // The same path with a whole file opens without a message, so nothing of the earlier failures
    // is carried over.
    WriteFile(path, ProjectText({kKernelGuid, kCpuGuid, kMiddleGuid}, "Standard", Sections()));
    EXPECT_EQ(Projects().OpenProject(path), CProjectManager::OpenResult::Opened);
    EXPECT_TRUE(boxes.requests.empty());
}

// The compiler a project names when it is enabled, else the default; a save
// writes the one in use, never the name of some disabled compiler.
TEST_F(ProjectFile, HeaderSelectsTheCompiler) {
    // The list is written before Start so that the app finds it when it comes up. GCC is the
    // default, IAR is a second enabled choice, and A and Off are disabled.
    folder.WriteCompilers("<compilers><compiler name=\"A\" enable=\"false\"/>"
                          "<compiler name=\"GCC\" enable=\"true\" default=\"true\"/>"
                          "<compiler name=\"IAR\" enable=\"true\"/>"
                          "<compiler name=\"Off\" enable=\"false\"/></compilers>");
    Start();
    // The order of the rows matters: Unknown and Off each follow IAR, so GCC as the result shows a
    // return to the default and not the compiler left over from the open before.
    const struct {
        const char* compiler;
        const char* selected;
    } cases[] = {{"IAR", "IAR"}, {"Unknown", "GCC"}, {"IAR", "IAR"}, {"Off", "GCC"}, {"GCC", "GCC"}};
    for (const auto& c : cases) {
        std::string text = ProjectText({kKernelGuid, kCpuGuid}, "Standard", Sections());
        // The 14 characters replaced are the whole of compiler="GCC": nine up to the equals sign,
        // two quotes and three letters.
        text.replace(text.find("compiler=\"GCC\""), 14, std::string("compiler=\"") + c.compiler + "\"");
        WriteFile(Work("c.tvc"), text);
        EXPECT_EQ(Projects().OpenProject(Work("c.tvc")), CProjectManager::OpenResult::Opened);
        EXPECT_EQ(app->GetCompilerName(), c.selected) << c.compiler;
        // The save goes over the file just opened, so a header that named Off or Unknown comes out
        // naming GCC.
        ASSERT_TRUE(app->SaveProjectAs(Work("c.tvc")));
        EXPECT_NE(ReadFile(Work("c.tvc")).find(std::string("compiler=\"") + c.selected + "\""),
                  std::string::npos)
            << c.compiler;
    }
}

} // namespace
