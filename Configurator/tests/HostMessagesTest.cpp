// The host's own code reports through the sink the application hands it:
// every fault of a project, the project manager, the options, the
// generation, a plug-in library and the close check reaches that sink, and
// none opens a box of the process.

#include "Configurator/CloseCheck.h"
#include "Configurator/Configuration.h"
#include "Configurator/GenerationDriver.h"
#include "Configurator/HostStrings.h"
#include "HostFixture.h"

using namespace HostTest;

namespace {

class HostMessages : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        Start("", "", "", "<Param key=\"CFG_PRI\" int=\"3\"/>");
        app->SetMessageSink(sink);
        ASSERT_NE(CreateProject(), nullptr);
        project = Projects().GetCurrentProject();
    }

    // What the sink heard, one text a line.
    std::string Heard() const {
        std::string all;
        for (const auto& request : sink.requests)
            all += request.text + "\n";
        return all;
    }

    Platform::CMessageRecorder sink;
    CProject* project = nullptr;
};

TEST_F(HostMessages, EveryFaultOfTheHostReachesTheSinkItWasHanded) {
    const std::string missing = Work("no-such-folder");
    const struct {
        const char* name;
        std::function<bool()> fails; // true when the call reported its failure
        std::string said;            // part of the first text heard
        UINT icon;
    } cases[] = {
        {"project saved into a missing folder", [&] { return !project->Save(missing + "/a.tvc"); },
         missing + "/a.tvc", MB_ICONERROR},
        {"export into a missing folder", [&] { return !project->Export(missing + "/a.xml"); },
         missing + "/a.xml", MB_ICONERROR},
        {"run properties of a malformed file",
         [&] {
             WriteFile(Work("bad.tvc"), "<KuvoProject fileversion=\"300\"><Propertys>");
             return !project->Load(Work("bad.tvc"));
         },
         Work("bad.tvc"), MB_ICONERROR},
        {"open of a missing project",
         [&] { return Projects().OpenProject(Work("missing.tvc")) == CProjectManager::OpenResult::NotOpened; },
         LoadHostString(IDS_PROJECT_BROKEN), MB_OK},
        {"open of a project malformed past its root",
         [&] {
             WriteFile(Work("broken.tvc"), "<KuvoProject fileversion=\"300\"><Plugins>");
             return Projects().OpenProject(Work("broken.tvc")) == CProjectManager::OpenResult::NotOpened;
         },
         Work("broken.tvc"), MB_ICONERROR},
        {"open of a 2.x project without a user",
         [&] {
             WriteFile(Work("old.tvc"), "<KuvoProject fileversion=\"200\"/>");
             return Projects().OpenProject(Work("old.tvc")) == CProjectManager::OpenResult::NotOpened;
         },
         LoadHostString(IDS_OLD_PROJECT_QUESTION), MB_ICONWARNING},
        {"options written into a missing folder",
         [&] { return !app->GetOptions()->SaveFile(missing + "/o.settings"); }, missing + "/o.settings",
         MB_ICONERROR},
        {"an unusable options file read without notices",
         [&] {
             WriteFile(Work("bad.settings"), "<ToolsOptions>");
             CConfigurationManager options(app->Messages());
             options.Load(Work("bad.settings"));
             return true;
         },
         Work("bad.settings"), MB_ICONWARNING},
        {"main.c that cannot be backed up",
         [&] {
             const std::string out = FreshFolder(Work("out"));
             WriteFile(out + "/main.c", "main");
             fs::create_directory(out + "/main.bak");
             return !BackupMainSource(Plugins(), app->GetOptions(), out, app->Messages());
         },
         "main.bak", MB_ICONERROR},
        {"a plug-in library that cannot be bound",
         [&] {
             CPluginBase* record = CreatePluginProxy("cfgKernelPlugin");
             Plugins().discoveredPlugins.push_back(record); // the manager owns it
             record->guid = "{not-loaded}";
             record->dllFile = Work("missing.so");
             return !Plugins().LoadPlugin(record);
         },
         Work("missing.so"), MB_ICONERROR},
        {"no compiler definition",
         [&] {
             fs::remove_all(folder.Path("Compiler"));
             return !app->LoadCompilerDefinitions();
         },
         LoadHostString(IDS_NO_COMPILER_DEFINITION), MB_OK},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sink.requests.clear();
        EXPECT_TRUE(c.fails());
        ASSERT_FALSE(sink.requests.empty());
        EXPECT_NE(sink.requests.front().text.find(c.said), std::string::npos) << Heard();
        EXPECT_EQ(sink.requests.front().type & MB_ICONMASK, c.icon);
        EXPECT_TRUE(sink.requests.front().defaultCaption) << "the program's name is the caption";
        EXPECT_TRUE(boxes.requests.empty()) << boxes.requests.front().text;
    }
}

// The question of the close check is the sink's, and so is its answer.
TEST_F(HostMessages, TheCloseCheckAsksTheSink) {
    ASSERT_TRUE(SetParam(1, "CFG_PRI", 9));
    const struct {
        int answer;
        bool closes;
    } cases[] = {{IDCANCEL, false}, {IDNO, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        sink.requests.clear();
        sink.answers = {c.answer};
        EXPECT_EQ(RunCloseCheck(Projects(), [](std::string&) { return false; }), c.closes);
        ASSERT_EQ(sink.requests.size(), 1u);
        EXPECT_EQ(sink.requests[0].text, LoadHostString(IDS_SAVE_CHANGES));
        EXPECT_EQ(sink.requests[0].type & MB_TYPEMASK, MB_YESNOCANCEL);
    }
    EXPECT_TRUE(boxes.requests.empty());
}

// A headless run that cannot open its project: the broken project's message
// and the line naming the file and the cause, both to the sink.
TEST_F(HostMessages, AHeadlessRunThatOpensNothingTellsTheSink) {
    Projects().CloseProject();
    sink.requests.clear();
    EXPECT_EQ(app->RunHeadless(Work("missing.tvc"), Work("out")), kExitProjectNotOpened);
    ASSERT_EQ(sink.requests.size(), 2u) << Heard();
    EXPECT_EQ(sink.requests[0].text, LoadHostString(IDS_PROJECT_BROKEN));
    EXPECT_EQ(sink.requests[1].text.rfind(Work("missing.tvc") + ": ", 0), 0u) << Heard();
    EXPECT_TRUE(boxes.requests.empty());
}

// A sink handed after the managers were made again (at shut-down) is still theirs.
TEST_F(HostMessages, TheSinkOutlivesTheShutDownOfTheManagers) {
    app->ExitInstance();
    sink.requests.clear();
    ASSERT_TRUE(app->LoadCompilerDefinitions());
    app->LoadOptions();
    EXPECT_EQ(app->Projects().OpenProject(Work("missing.tvc")), CProjectManager::OpenResult::NotOpened);
    EXPECT_FALSE(app->GetOptions()->SaveFile(Work("no-such-folder/o.settings")));
    EXPECT_EQ(sink.requests.size(), 2u) << Heard();
    EXPECT_TRUE(boxes.requests.empty());
}

} // namespace
