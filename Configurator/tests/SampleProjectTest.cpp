// The shipped sample project with the real kernel and CPU plug-ins of the
// build: what the close check relies on, that saving the same project
// gives the same bytes, holds for their sections too.

#include "Configurator/CloseCheck.h"
#include "HostFixture.h"

#if defined(KUVO_TINY_PLUGIN_DIR) && defined(KUVO_REAL_PLUGINS)

#include "Encoding/Babel.h"

#include <cstdio>
#include <cstdlib>

using namespace HostTest;

namespace {

class SampleProject : public ::testing::Test {
protected:
    void SetUp() override {
        work = FreshFolder(TestWorkFolder());
        // The build's program folder, without the options of its own runs.
        fs::copy(KUVO_BIN_DIR, work + "/bin", fs::copy_options::recursive);
        fs::remove(work + "/bin/KuvoConfigurator.settings");
        app = std::make_unique<CConfiguratorApp>(work + "/bin");
        ASSERT_TRUE(app->LoadCompilerDefinitions());
        app->LoadOptions();
        frame = std::make_unique<CHeadlessFrame>(app->Plugins());
        app->Projects().SetInteractive(false);
        app->DiscoverPlugins(frame.get(), 1041);
        setenv("TMPDIR", FreshFolder(work + "/tmp").c_str(), 1);
    }
    void TearDown() override {
        unsetenv("TMPDIR");
        if (app)
            app->ExitInstance();
        app.reset();
        frame.reset();
    }

    CProjectManager& Projects() { return app->Projects(); }

    Platform::CMessageBoxRecorder boxes;
    std::string work;
    std::unique_ptr<CConfiguratorApp> app;
    std::unique_ptr<CHeadlessFrame> frame;
};

TEST_F(SampleProject, SavedTwiceAndAfterReopeningGivesTheSameBytes) {
    const std::string sample = std::string(KUVO_SOURCE_DIR) + "/samples/RZA2M/KuvoProject.tvc";
    ASSERT_EQ(Projects().OpenProject(sample), CProjectManager::OpenResult::Opened);
    for (const char* sub : {"/a", "/b", "/c"})
        fs::create_directories(work + sub);
    ASSERT_TRUE(app->SaveProjectAs(work + "/a/KuvoProject.tvc"));
    ASSERT_TRUE(app->SaveProjectAs(work + "/b/KuvoProject.tvc"));
    const std::string saved = ReadFile(work + "/a/KuvoProject.tvc");
    EXPECT_EQ(ReadFile(work + "/b/KuvoProject.tvc"), saved);
    EXPECT_EQ(ReadFile(work + "/b/KuvoProject.xml"), ReadFile(work + "/a/KuvoProject.xml"));
    // The shipped sample is a file as the program writes it.
    EXPECT_EQ(saved, ReadFile(sample));

    ASSERT_EQ(Projects().OpenProject(work + "/a/KuvoProject.tvc"), CProjectManager::OpenResult::Opened);
    ASSERT_TRUE(app->SaveProjectAs(work + "/c/KuvoProject.tvc"));
    EXPECT_EQ(ReadFile(work + "/c/KuvoProject.tvc"), saved);

    // Nothing changed: the close check asks nothing and leaves nothing behind.
    EXPECT_TRUE(RunCloseCheck(Projects(), [](std::string&) { return false; }));
    EXPECT_TRUE(boxes.requests.empty());
    EXPECT_TRUE(fs::is_empty(work + "/tmp"));
}

// The export is read through its style sheet by browsers and XML tools: it
// holds UTF-8, as it declares, with the samples' Japanese names intact.
TEST_F(SampleProject, ExportIsUtf8ThatAStandardReaderAccepts) {
    for (const char* sample : {"RZA2M", "RZA2M-Net"}) {
        SCOPED_TRACE(sample);
        const std::string project = std::string(KUVO_SOURCE_DIR) + "/samples/" + sample + "/KuvoProject.tvc";
        ASSERT_EQ(Projects().OpenProject(project), CProjectManager::OpenResult::Opened);
        const std::string folder = FreshFolder(work + "/" + sample);
        ASSERT_TRUE(app->SaveProjectAs(folder + "/KuvoProject.tvc"));
        // The project file keeps its bytes.
        EXPECT_EQ(ReadFile(folder + "/KuvoProject.tvc"), ReadFile(project));

        const std::string exported = ReadFile(folder + "/KuvoProject.xml");
        EXPECT_EQ(exported.rfind("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n", 0), 0u);
        EXPECT_EQ(babel::unicode_to_utf8(babel::utf8_to_unicode(exported)), exported) << "not UTF-8";
        EXPECT_NE(exported.find("name=\"メインタスク\""), std::string::npos);
        // Nothing of code page 932 is left: its bytes are never UTF-8.
        EXPECT_EQ(exported.find(babel::utf8_to_sjis_cp932("メインタスク")), std::string::npos);

        const std::string command = "xmllint --noout '" + folder + "/KuvoProject.xml' 2>&1";
        std::string said;
        FILE* pipe = popen(command.c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        char buffer[512];
        for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            said.append(buffer, n);
        EXPECT_EQ(pclose(pipe), 0) << said;
        EXPECT_EQ(said, "");
    }
}

} // namespace

#endif
