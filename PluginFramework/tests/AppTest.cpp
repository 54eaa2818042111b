// The application part: host messages, the plug-in's own module and its
// language library's name.

#include "FakePlugin.h"
#include "PluginFramework/testsupport/StartedPlugin.h"

#include "PluginFramework/ZoltpProductPlugin.h"

#include "PluginFramework/testsupport/TestFiles.h"

#include "Platform/Gui/Resources.h"
#include "Platform/MessageBox.h"
#include "Platform/Window.h"

#include <gtest/gtest.h>

namespace {

struct LanguagePathCase {
    const char* module;
    LANGID lang;
    const char* expected;
};

void PrintTo(const LanguagePathCase& c, std::ostream* os) {
    *os << c.module << " " << c.lang;
}

const LanguagePathCase kLanguagePathCases[] = {
    {"/opt/kuvo/Standard/Middle/LirraStd/LirraStd.so", 1033,
     "/opt/kuvo/Standard/Middle/LirraStd/LirraStd.1033.so"},
    {"/a/Plugin", 1033, "/a/Plugin.1033.so"},
    {"/a.b/Plugin", 2052, "/a.b/Plugin.2052.so"},
    {"/a/Plugin.x.so", 1041, "/a/Plugin.x.1041.so"},
};

} // namespace

class LanguageLibraryPathTest : public ::testing::TestWithParam<LanguagePathCase> {};

TEST_P(LanguageLibraryPathTest, BesideThePluginLibrary) {
    EXPECT_EQ(Platform::LanguageLibraryPath(GetParam().module, GetParam().lang), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, LanguageLibraryPathTest, ::testing::ValuesIn(kLanguagePathCases));

TEST(PluginModule, PathAndFolderOfTheModuleHoldingTheFramework) {
    // Here the framework is linked into the test program itself.
    const std::string path = GetPluginModulePath();
    EXPECT_EQ(path.substr(path.rfind('/') + 1), "PluginFrameworkTests");
    EXPECT_EQ(GetPluginFolder(), path.substr(0, path.rfind('/')));
}

TEST(SendHostMessage, ReachesTheHostFrameSynchronously) {
    std::vector<UINT> seen;
    Platform::CMessageWindow frame([&](UINT message, WPARAM wParam, LPARAM lParam) {
        seen.push_back(message);
        return static_cast<LRESULT>(wParam) + lParam;
    });
    const ZoltpHostInfo host{frame.GetSafeHwnd(), 0x04110411u, "", ""};
    CFakePlugin* plugin = StartFake(&host);
    ASSERT_NE(plugin, nullptr);
    EXPECT_EQ(plugin->GetLangId(), 1041) << "the low 16 bits";
    EXPECT_EQ(testsupport::StartedPluginApp()->SendHostMessage(UM_OUTPUT_CLEAR, 40, 2), 42);
    EXPECT_EQ(seen, std::vector<UINT>{UM_OUTPUT_CLEAR});
    ZoltpEntry::Finish();

    CZoltpApp withoutFrame;
    EXPECT_EQ(withoutFrame.SendHostMessage(UM_OUTPUT_CLEAR, 0, 0), 0);
}

TEST(PluginFileAtStart, AMissingFileWarnsWithThePathAndTheReason) {
    Platform::CMessageBoxRecorder boxes;
    const ZoltpHostInfo host{nullptr, ZOLTP_LANG_JAPANESE, "/r", "/r/cfg"};
    CFakePlugin* plugin = StartFake(&host, "$(KUVO_CFG)/Middle/none.plugin");
    ASSERT_NE(plugin, nullptr);
    ASSERT_EQ(boxes.requests.size(), 1u);
    EXPECT_EQ(boxes.requests[0].text,
              "Error: File /r/cfg/Middle/none.plugin\nMessage: XMLException Error at file "
              "\"/r/cfg/Middle/none.plugin\", line 0, column 0\n   Message: Failed to open file");
    EXPECT_EQ(plugin->GetPluginFile()->GetDexmlFile(), "");
    ZoltpEntry::Finish();
}

namespace {

// The reader's step of a plug-in object, open to the test.
struct CReadingApp : CZoltpApp {
    using CZoltpApp::LoadPluginFile;
};

} // namespace

// A reader tells the sink it is handed and opens no box of its own.
TEST(PluginFileAtStart, TheWarningGoesToTheSinkGivenAndNoBoxOpens) {
    Platform::CMessageBoxRecorder boxes;
    Platform::CMessageRecorder given;
    CReadingApp app;
    EXPECT_FALSE(app.LoadPluginFile("/nonexistent/none.plugin", "File %s: %s", given));
    EXPECT_TRUE(boxes.requests.empty());
    ASSERT_EQ(given.requests.size(), 1u);
    EXPECT_EQ(given.requests[0].text.rfind("File /nonexistent/none.plugin: XMLException", 0), 0u)
        << given.requests[0].text;
    EXPECT_EQ(given.requests[0].type, MB_OK | MB_ICONWARNING);
    EXPECT_EQ(given.requests[0].owner, nullptr);
    EXPECT_TRUE(given.requests[0].defaultCaption);
}

// The document of a plug-in object reports where the object does: the
// process's sink at first, the one set later, whichever came first.
TEST(PluginFileAtStart, TheDocumentIsHandedTheObjectsSink) {
    CZoltpApp app;
    EXPECT_EQ(&app.GetMessageSink(), &Platform::ProcessMessageSink());
    app.SetDocument(new CFakeDocument);
    EXPECT_EQ(app.GetDocument()->GetMessageSink(), &Platform::ProcessMessageSink());
    Platform::CMessageRecorder recorder;
    app.SetMessageSink(recorder);
    EXPECT_EQ(app.GetDocument()->GetMessageSink(), &recorder);
    app.SetDocument(new CFakeDocument);
    EXPECT_EQ(app.GetDocument()->GetMessageSink(), &recorder);
    EXPECT_EQ(CFakeDocument().GetMessageSink(), nullptr) << "a document on its own has nobody to tell";
}

// What readers returned reaches the sink of the entry that shows it, as the
// error box (OK, error icon, no owner, the program's name), each text once
// and in order; no box of the process opens.
TEST(PluginFileAtStart, ReadersErrorsAreShownIntoTheSinkGiven) {
    Platform::CMessageBoxRecorder boxes;
    Platform::CMessageRecorder sink;
    ZoltErrors errors = {"first", "", "second"};
    ZoltpShowErrors(errors, sink);
    EXPECT_TRUE(errors.empty());
    EXPECT_TRUE(boxes.requests.empty());
    ASSERT_EQ(sink.requests.size(), 2u);
    EXPECT_EQ(sink.requests[0].text, "first");
    EXPECT_EQ(sink.requests[1].text, "second");
    for (const Platform::MessageBoxRequest& request : sink.requests) {
        EXPECT_EQ(request.type, MB_OK | MB_ICONERROR);
        EXPECT_EQ(request.owner, nullptr);
        EXPECT_EQ(request.detail, "");
        EXPECT_TRUE(request.defaultCaption);
    }
}

namespace {

// A kind of plug-in file that counts the parses it completes.
class CCountingPluginFile : public CZoltpPluginFile {
public:
    static inline int parses = 0;

protected:
    void ReadMore(const TiXmlElement&) override { ++parses; }
};

class CCountingPlugin : public CFakePlugin {
public:
    CCountingPlugin() { SetPluginFile(new CCountingPluginFile); }
};

const char kGoodA[] = "<P><DexmlFile>$(KUVO_CFG)/a.dexml</DexmlFile></P>";
const char kGoodB[] = "<P><DexmlFile>$(KUVO_CFG)/b.dexml</DexmlFile></P>";
const char kBroken[] = "<P><DexmlFile>$(KUVO_CFG)/a.dexml</DexmlFile></Q>";

struct RestartCase {
    const char* name;
    const char* first;  // the file at the first start
    const char* second; // written before the second start; null: left as it is
    const char* cfgDir; // of the second start (the first has "/c")
    int parses;         // over both starts
    size_t warnings;    // over both starts
    const char* dexml;  // as the second start reads it
};

void PrintTo(const RestartCase& c, std::ostream* os) {
    *os << c.name;
}

// The rewritten texts have the size of the first: only the bytes tell them apart.
const RestartCase kRestartCases[] = {
    {"Untouched", kGoodA, nullptr, "/c", 1, 0, "/c/a.dexml"},
    {"SameBytesWrittenAgain", kGoodA, kGoodA, "/c", 1, 0, "/c/a.dexml"},
    {"OtherBytesOfTheSameSize", kGoodA, kGoodB, "/c", 2, 0, "/c/b.dexml"},
    {"OtherFolders", kGoodA, nullptr, "/d", 2, 0, "/d/a.dexml"},
    {"DamagedAfterTheFirstStart", kGoodA, kBroken, "/c", 1, 1, ""},
    {"BrokenFromTheStart", kBroken, nullptr, "/c", 0, 2, ""},
};

CCountingPlugin* StartCounting(const char* cfgDir, const std::string& pluginFile) {
    const ZoltpHostInfo host{nullptr, ZOLTP_LANG_JAPANESE, "/r", cfgDir};
    const ZoltpChipInfo chip{"", "", "", {0, 0, 0, 0}};
    ZoltpEntry::Start(&ZoltpEntry::Create<CCountingPlugin>, &host, &chip, pluginFile.c_str());
    return dynamic_cast<CCountingPlugin*>(ZoltpEntry::Instance());
}

} // namespace

// The host starts a plug-in library again and again, each time with a new
// object: the file is parsed again only when it or the folders changed, and
// a file that cannot be read warns at every start as it always did.
class PluginFileRestartTest : public ::testing::TestWithParam<RestartCase> {};

TEST_P(PluginFileRestartTest, ASecondStartParsesOnlyWhatChanged) {
    const RestartCase& c = GetParam();
    const std::string path = testsupport::TestWorkFolder() + "/" + c.name + ".plugin";
    testsupport::WriteFile(path, c.first);
    CCountingPluginFile::parses = 0;
    Platform::CMessageBoxRecorder boxes;

    ASSERT_NE(StartCounting("/c", path), nullptr);
    ZoltpEntry::Finish();
    if (c.second)
        testsupport::WriteFile(path, c.second);
    CCountingPlugin* plugin = StartCounting(c.cfgDir, path);
    ASSERT_NE(plugin, nullptr);
    EXPECT_EQ(plugin->GetPluginFile()->GetDexmlFile(), c.dexml);
    EXPECT_EQ(CCountingPluginFile::parses, c.parses);
    ASSERT_EQ(boxes.requests.size(), c.warnings);
    if (c.warnings == 2) {
        EXPECT_EQ(boxes.requests[0].text, boxes.requests[1].text);
    }
    ZoltpEntry::Finish();
}

INSTANTIATE_TEST_SUITE_P(Cases, PluginFileRestartTest, ::testing::ValuesIn(kRestartCases),
                         [](const ::testing::TestParamInfo<RestartCase>& info) { return info.param.name; });

// What another kind of plug-in file read is not handed to this kind.
TEST(PluginFileAtStart, AReadOfAnotherKindIsNotTaken) {
    const std::string path = testsupport::TestWorkFolder() + "/kinds.plugin";
    testsupport::WriteFile(path, kGoodA);
    CCountingPluginFile::parses = 0;
    ASSERT_NE(StartCounting("/c", path), nullptr);
    ZoltpEntry::Finish();
    const ZoltpHostInfo host{nullptr, ZOLTP_LANG_JAPANESE, "/r", "/c"};
    CFakePlugin* plain = StartFake(&host, path.c_str());
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->GetPluginFile()->GetDexmlFile(), "/c/a.dexml");
    ZoltpEntry::Finish();
    ASSERT_NE(StartCounting("/c", path), nullptr);
    EXPECT_EQ(CCountingPluginFile::parses, 2);
    ZoltpEntry::Finish();
}
