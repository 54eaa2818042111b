// The application part: host messages, the plug-in's own module and its
// language library's name.

#include "FakePlugin.h"

#include "PluginFramework/ZoltpProductPlugin.h"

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
    EXPECT_EQ(GetPluginApp()->SendHostMessage(UM_OUTPUT_CLEAR, 40, 2), 42);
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
// error box Platform::ShowError asks for, each text once and in order.
TEST(PluginFileAtStart, ReadersErrorsAreShownIntoTheSinkGiven) {
    Platform::CMessageBoxRecorder boxes;
    Platform::ShowError("reference");
    Platform::CMessageRecorder sink;
    ZoltErrors errors = {"first", "", "second"};
    ZoltpShowErrors(errors, sink);
    EXPECT_TRUE(errors.empty());
    ASSERT_EQ(boxes.requests.size(), 1u) << "only the reference box";
    ASSERT_EQ(sink.requests.size(), 2u);
    EXPECT_EQ(sink.requests[0].text, "first");
    EXPECT_EQ(sink.requests[1].text, "second");
    for (const Platform::MessageBoxRequest& request : sink.requests) {
        EXPECT_EQ(request.type, boxes.requests[0].type);
        EXPECT_EQ(request.owner, boxes.requests[0].owner);
        EXPECT_EQ(request.detail, boxes.requests[0].detail);
        EXPECT_TRUE(request.defaultCaption);
    }
}
