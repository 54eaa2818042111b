// The document's project files: saving by extension, the version record,
// opening with the top-up of older projects, the export with its style sheet.

#include "LirraDocTestSupport.h"
#include "PluginFramework/testsupport/DocumentSteps.h"

using namespace lirradoc;
using Lirra::Standard::CZoltSocket;

namespace {

// A well-formed project with no stack section. Saves in these tests go into a file that already
// exists, so the exact text also serves as the reference that shows whether a save touched it.
const char* const kEmptyProject = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<KuvoProject/>\n";

// A project whose stack section says what the arguments say (no libversion when negative).
std::string ProjectWithSection(bool use, int libversion) {
    // With (true, 299) the section opens as <Middle-Lirra name="Lirra" libversion="299">. It lists
    // no interfaces or sockets, so objects the host is given on opening come from the top-up and
    // not from the project.
    return std::string(
               "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<KuvoProject>\n  <Middle-Lirra name=\"Lirra\"") +
           (libversion < 0 ? "" : " libversion=\"" + std::to_string(libversion) + "\"") +
           ">\n    <General>\n      <CFG_LIRRA_USE>" + (use ? "true" : "false") +
           "</CFG_LIRRA_USE>\n      <CFG_LIRRA_COREID>2</CFG_LIRRA_COREID>\n    </General>\n"
           "    <NetApplication/>\n  </Middle-Lirra>\n</KuvoProject>\n";
}

// The version 310 with two semaphores.
Description Version310() {
    // The version counts as available through core.c, which the test installation has. Both
    // semaphores belong to the version element, and their CFG_SEMID texts are the names the host
    // is expected to see.
    Description d;
    d.versions = R"(<Category name="Versions"><Category name="310">
      <Install><file>$(KUVO_CFG)/core.c</file></Install>
      <Semaphore name="a" CFG_SEMID="ID_STS_SEM1"><CFG_ISEMCNT>1</CFG_ISEMCNT></Semaphore>
      <Semaphore name="b" CFG_SEMID="ID_STS_SEM2"><CFG_ISEMCNT>1</CFG_ISEMCNT></Semaphore>
    </Category></Category>)";
    return d;
}

} // namespace

TEST(Document, SavesByTheExactExtension) {
    CLirraPlugin lirra;
    lirra.New();
    const std::string folder = testsupport::TestWorkFolder("files");
    // Wrong case, an unknown extension, a name without a dot and a dot with nothing after it. Each
    // must fail and leave the file byte for byte as it was.
    for (const char* name : {"p.TVC", "p.Xml", "p.txt", "tvc", "p."}) {
        const std::string path = folder + "/" + name;
        testsupport::WriteFile(path, kEmptyProject);
        EXPECT_TRUE(testsupport::SaveFails(*lirra.Document(), path)) << name;
        EXPECT_EQ(testsupport::ReadFile(path), kEmptyProject) << name;
    }
    EXPECT_TRUE(testsupport::SaveFails(*lirra.Document(), nullptr));
    const std::string project = folder + "/p.tvc";
    testsupport::WriteFile(project, kEmptyProject);
    // Set first, so that the cleared flag below is the work of the save and not the state a new
    // document starts in.
    lirra.Document()->SetModified();
    EXPECT_TRUE(testsupport::Saved(*lirra.Document(), project));
    EXPECT_FALSE(lirra.Document()->IsModified());
    EXPECT_EQ(lirra.Document()->GetProjectPath(), project);
    EXPECT_NE(
        testsupport::ReadFile(project).find(
            "<Middle-Lirra name=\"Lirra\" fileversion=\"300\" pluginversion=\"133\" libversion=\"310\">"),
        std::string::npos);
}

TEST(Document, TheSavedLibraryVersionIs200WithoutAVersion) {
    Description d;
    d.versions = R"(<Category name="Versions"><Category name="310">
      <Install><file>$(KUVO_CFG)/missing.c</file></Install>
      <Parameter symbol="CFG_LIRRA_VERHDR">$(KUVO_CFG)/ver.h</Parameter>
      <Parameter symbol="CFG_LIRRA_VERSTR">V (\w+)</Parameter></Category></Category>)";
    CLirraPlugin lirra(d);
    // Read by the pattern, this header would give 0x03020000, which is 320. With missing.c absent
    // no version is available, so the header has no say and the save records 200.
    testsupport::WriteFile(lirra.folder + "/ver.h", "V 03020000\n");
    lirra.New();
    const std::string project = testsupport::TestWorkFolder("files") + "/p.tvc";
    testsupport::WriteFile(project, kEmptyProject);
    ASSERT_TRUE(testsupport::Saved(*lirra.Document(), project));
    EXPECT_NE(testsupport::ReadFile(project).find("libversion=\"200\""), std::string::npos);
}

TEST(Document, OpeningAProjectOfAnOlderStackAddsTheVersionsSemaphores) {
    // The limit is 300, not the installed 310: a project without a libversion or with 299 gets
    // both semaphores, one with 300 gets none. A project that does not use the stack gets none
    // even without a libversion.
    struct Case {
        bool use;
        int libversion;
        std::vector<std::string> objects;
    } cases[] = {
        {true, -1, {"add 0x20001 SEM ID_STS_SEM1 ext=1", "add 0x20001 SEM ID_STS_SEM2 ext=1"}},
        {true, 299, {"add 0x20001 SEM ID_STS_SEM1 ext=1", "add 0x20001 SEM ID_STS_SEM2 ext=1"}},
        {true, 300, {}},
        {false, -1, {}},
    };
    for (const Case& c : cases) {
        // A fresh plug-in and host for each case, since the host's object list is compared whole,
        // order included.
        CLirraPlugin lirra(Version310());
        lirra.New();
        const std::string project = testsupport::TestWorkFolder("files") + "/p.tvc";
        testsupport::WriteFile(project, ProjectWithSection(c.use, c.libversion));
        EXPECT_TRUE(testsupport::Opened(*lirra.Document(), project));
        EXPECT_EQ(lirra.host.Objects(), c.objects) << c.use << " " << c.libversion;
        EXPECT_EQ(lirra.Document()->GetProjectPath(), project);
    }
}

TEST(Document, AFailedOpenChangesNothing) {
    CLirraPlugin lirra;
    lirra.New();
    // Neither value is what the failed open could leave by resetting the document: a reader that
    // cleared the configs or the modified flag before it knew the section was good would be caught
    // below.
    lirra.Configs().use = true;
    lirra.Document()->SetModified();
    const std::string folder = testsupport::TestWorkFolder("files");
    // Three ways to fail: no stack section, a section with nothing in it, and XML that breaks off
    // inside a tag.
    for (const std::string& text :
         {std::string(kEmptyProject), std::string("<KuvoProject><Middle-Lirra/></KuvoProject>"),
          std::string("<KuvoProject><Middle")}) {
        testsupport::WriteFile(folder + "/p.tvc", text);
        EXPECT_TRUE(testsupport::OpenFails(*lirra.Document(), folder + "/p.tvc")) << text;
        EXPECT_TRUE(lirra.Document()->IsModified());
        EXPECT_EQ(lirra.Document()->GetProjectPath(), "");
        EXPECT_TRUE(lirra.Configs().use);
    }
}

TEST(Document, SavedAndOpenedAgainTheSameBytes) {
    CLirraPlugin lirra;
    lirra.New();
    lirra.Document()->Allocation().SetStackUse(true, 0);
    CZoltSocket socket = lirra.Document()->MakeDefaultSocket();
    socket.set_port(8080);
    lirra.Document()->AddSocket(socket);
    const std::string folder = testsupport::TestWorkFolder("files");
    testsupport::WriteFile(folder + "/a.tvc", kEmptyProject);
    ASSERT_TRUE(lirra.Plugin()->SaveProject((folder + "/a.tvc").c_str()));
    ASSERT_EQ(lirra.Plugin()->OpenProject((folder + "/a.tvc").c_str()), 0);
    // The second save starts from the same empty project as the first, so a difference between the
    // files can come only from what opening lost, added or reordered.
    testsupport::WriteFile(folder + "/b.tvc", kEmptyProject);
    ASSERT_TRUE(lirra.Plugin()->SaveProject((folder + "/b.tvc").c_str()));
    EXPECT_EQ(testsupport::ReadFile(folder + "/a.tvc"), testsupport::ReadFile(folder + "/b.tvc"));
    // Equal files alone would not show a socket that the first save had already dropped; the count
    // does, and it also shows that opening replaces the list instead of adding to it.
    EXPECT_EQ(lirra.Configs().sockets.size(), 1u);
}

TEST(Document, TheExportTakesTheStyleSheetOfTheLanguage) {
    // 1041 is Japanese and 1033 is US English. The sheet of either language arrives under the
    // plain name LirraStd.xsl, so the 1033 file must not appear under its own name.
    for (LANGID lang : {LANGID(1041), LANGID(1033)}) {
        CLirraPlugin lirra(Description(), lang);
        lirra.New();
        const std::string folder = testsupport::TestWorkFolder("export");
        const std::string path = folder + "/p.xml";
        testsupport::WriteFile(path, kEmptyProject);
        EXPECT_TRUE(testsupport::Saved(*lirra.Document(), path)) << lang;
        EXPECT_EQ(testsupport::ReadFile(folder + "/LirraStd.xsl"),
                  lang == 1041 ? "<sheet/>\n" : "<sheet lang=\"1033\"/>\n");
        EXPECT_FALSE(fs::exists(folder + "/LirraStd.1033.xsl"));
        EXPECT_NE(testsupport::ReadFile(path).find("<Middle-Lirra"), std::string::npos);
    }
}

TEST(Document, AnExportBesideTheStyleSheetLeavesItAlone) {
    CLirraPlugin lirra;
    lirra.New();
    // The export goes into the folder the sheet is taken from, so source and target are one file.
    // The save must still succeed and must not empty or replace it.
    const std::string path = lirra.folder + "/p.xml";
    testsupport::WriteFile(path, kEmptyProject);
    EXPECT_TRUE(testsupport::Saved(*lirra.Document(), path));
    EXPECT_EQ(testsupport::ReadFile(lirra.folder + "/LirraStd.xsl"), "<sheet/>\n");
}

TEST(Document, AnExportWithoutItsStyleSheetFails) {
    CLirraPlugin lirra(Description(), 1033);
    // Removed before the export asks for it. The save then fails as a whole; no sheet of another
    // language stands in.
    fs::remove(lirra.folder + "/LirraStd.1033.xsl");
    lirra.New();
    const std::string path = testsupport::TestWorkFolder("export") + "/p.xml";
    testsupport::WriteFile(path, kEmptyProject);
    EXPECT_TRUE(testsupport::SaveFails(*lirra.Document(), path));
}

TEST(Document, CheckAndResourceFilesAnswerAlike) {
    CLirraPlugin lirra;
    lirra.New();
    // The answer does not depend on the argument, and the document takes a null message callback
    // here.
    for (int arg : {0, 1, -1}) {
        EXPECT_TRUE(lirra.Document()->Check(arg, nullptr));
        EXPECT_TRUE(lirra.Plugin()->Reserved15(arg));
    }
    EXPECT_EQ(lirra.Document()->OutputResource("x", nullptr), 0);
    EXPECT_EQ(lirra.Plugin()->OutputResource("x"), 0);
    ZoltpControlRequest request{"CFG_ANY", 0, 0, 0, nullptr, nullptr, "ether"};
    EXPECT_EQ(lirra.Document()->HandleRequest(&request), 0);
}
