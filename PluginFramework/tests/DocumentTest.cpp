// The document base: save by extension, the style sheet beside an export,
// refusing its own relayed queries, and the small text helpers.

#include "FakePlugin.h"
#include "PluginFramework/testsupport/StartedPlugin.h"

#include "PluginFramework/testsupport/TestFiles.h"
#include <boost/property_tree/ptree.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// A started fake plug-in whose plug-in file names a style sheet.
class DocumentTest : public ::testing::Test {
protected:
    // Writes a one-element plug-in file into a fresh work path and starts the fake with it. The
    // sheet path goes into the XML unescaped, so it must hold no markup characters. ASSERT_NE
    // works only in a void function, and its failure leaves Start alone, not the calling test.
    void Start(uint32_t lang, const std::string& styleSheet) {
        folder = testsupport::TestWorkFolder("project");
        const std::string pluginFile = folder + "/fake.plugin";
        testsupport::WriteFile(pluginFile, "<P class=\"cfgMiddlePlugin\"><StyleSheet>" + styleSheet +
                                               "</StyleSheet></P>");
        const ZoltpHostInfo host{nullptr, lang, "", ""};
        plugin = StartFake(&host, pluginFile.c_str());
        ASSERT_NE(plugin, nullptr);
    }
    // Finish deletes the started object. Without it the next test's start would reuse this one.
    void TearDown() override { ZoltpEntry::Finish(); }

    // Empty until Start has run, so a test that needs the path earlier has to ask for it itself.
    std::string folder;
    // Not owned here: ZoltpEntry holds the object, and the pointer is dead after Finish.
    CFakePlugin* plugin = nullptr;
};

struct SaveCase {
    const char* path;
    bool saved;
    const char* call; // what reached the configs, "" for nothing
};

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// SaveCase. It puts the path in failure output instead of raw struct bytes.
void PrintTo(const SaveCase& c, std::ostream* os) {
    *os << '"' << c.path << '"';
}

// The extension is matched with case and taken from the last path component only:
// "p.d/KuvoProject" has its dot in the folder, "p/.tvc" is a name without an extension, and a
// trailing slash leaves no file name. A refused path must not reach the configs at all.
const SaveCase kSaveCases[] = {
    {"p/KuvoProject.tvc", true, "Save p/KuvoProject.tvc 300"},
    {"p/KuvoProject.xml", true, "Export p/KuvoProject.xml 300"},
    {"KuvoProject.tvc", true, "Save KuvoProject.tvc 300"},
    {"p/KuvoProject.TVC", false, ""},
    {"p/KuvoProject.Xml", false, ""},
    {"p.d/KuvoProject", false, ""},
    {"p/.tvc", false, ""},
    {"p/KuvoProject.tvc.bak", false, ""},
    {"p/KuvoProject.", false, ""},
    {"p/KuvoProject.tvc/", false, ""},
    {"", false, ""},
};

} // namespace

class SaveByExtensionTest : public ::testing::TestWithParam<SaveCase> {
protected:
    void TearDown() override { ZoltpEntry::Finish(); }
};

TEST_P(SaveByExtensionTest, Dispatches) {
    const SaveCase& c = GetParam();
    const ZoltpHostInfo host{nullptr, ZOLTP_LANG_JAPANESE, "", ""};
    CFakePlugin* plugin = StartFake(&host);
    // With the style sheet copy off, the .xml row is judged by its configs call alone.
    plugin->Document()->copyStyleSheet = false;
    EXPECT_EQ(ZoltpEntry::GetApi()->SaveProject(c.path), c.saved);
    const std::vector<std::string>& calls = plugin->Document()->configs.calls;
    // An empty string marks a row that expects no call. Otherwise the whole list is compared, so a
    // second call fails the row too.
    if (*c.call)
        EXPECT_EQ(calls, std::vector<std::string>{c.call});
    else
        EXPECT_TRUE(calls.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, SaveByExtensionTest, ::testing::ValuesIn(kSaveCases));

TEST_F(DocumentTest, AFailedSectionWriteFailsTheSave) {
    Start(ZOLTP_LANG_JAPANESE, "");
    // The configs now report failure, and both the .tvc and the .xml route must pass that on.
    plugin->Document()->configs.answer = false;
    EXPECT_FALSE(plugin->SaveProject((folder + "/KuvoProject.tvc").c_str()));
    EXPECT_FALSE(plugin->SaveProject((folder + "/KuvoProject.xml").c_str()));
    EXPECT_FALSE(fs::exists(folder + "/Sheet.xsl"));
}

TEST_F(DocumentTest, ExportCopiesTheStyleSheetOfJapaneseWithItsTimes) {
    const std::string sheets = testsupport::TestWorkFolder("sheets");
    testsupport::WriteFile(sheets + "/Sheet.xsl", "japanese");
    testsupport::WriteFile(sheets + "/Sheet.1033.xsl", "english");
    // Two days back, so a copy stamped with the current time can't be mistaken for one that kept
    // the source's time.
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(48);
    fs::last_write_time(sheets + "/Sheet.xsl", old);
    Start(ZOLTP_LANG_JAPANESE, sheets + "/Sheet.xsl");
    EXPECT_TRUE(plugin->SaveProject((folder + "/KuvoProject.xml").c_str()));
    EXPECT_EQ(testsupport::ReadFile(folder + "/Sheet.xsl"), "japanese");
    EXPECT_EQ(fs::last_write_time(folder + "/Sheet.xsl"), old);
    // No partial file may remain beside the finished copy.
    EXPECT_FALSE(fs::exists(folder + "/Sheet.xsl.part"));
}

// For language 1033 the source is Sheet.1033.xsl, yet the copy is named Sheet.xsl.
TEST_F(DocumentTest, ExportCopiesTheLanguagesStyleSheetUnderThePlainName) {
    const std::string sheets = testsupport::TestWorkFolder("sheets");
    testsupport::WriteFile(sheets + "/Sheet.xsl", "japanese");
    testsupport::WriteFile(sheets + "/Sheet.1033.xsl", "english");
    Start(1033, sheets + "/Sheet.xsl");
    // An existing target must be replaced, not kept. This comes after Start because Start sets the
    // folder.
    testsupport::WriteFile(folder + "/Sheet.xsl", "an older copy");
    EXPECT_TRUE(plugin->SaveProject((folder + "/KuvoProject.xml").c_str()));
    EXPECT_EQ(testsupport::ReadFile(folder + "/Sheet.xsl"), "english");
}

TEST_F(DocumentTest, ExportBesideTheStyleSheetLeavesItIntact) {
    // The same "project" path that Start uses, so source and target of the copy are one file.
    // Opening the target for writing first would empty the sheet.
    const std::string own = testsupport::TestWorkPath("project");
    Start(ZOLTP_LANG_JAPANESE, own + "/Sheet.xsl");
    testsupport::WriteFile(folder + "/Sheet.xsl", "the sheet itself");
    EXPECT_TRUE(plugin->SaveProject((folder + "/KuvoProject.xml").c_str()));
    EXPECT_EQ(testsupport::ReadFile(folder + "/Sheet.xsl"), "the sheet itself");
}

TEST_F(DocumentTest, AMissingStyleSheetDoesNotFailTheExport) {
    // The sheet's folder doesn't exist, so the copy can't succeed. The export still reports true
    // and leaves neither a sheet nor a partial file.
    Start(1033, "/nowhere/Sheet.xsl");
    EXPECT_TRUE(plugin->SaveProject((folder + "/KuvoProject.xml").c_str()));
    EXPECT_FALSE(fs::exists(folder + "/Sheet.xsl"));
    EXPECT_FALSE(fs::exists(folder + "/Sheet.xsl.part"));
}

// 1041 keeps the plain name, while 1033 goes in before the extension. In "/a.b/Sheet" the dot
// belongs to the folder, so the number is appended at the end.
TEST(StyleSheetForLanguage, NamesTheLanguagesFile) {
    EXPECT_EQ(StyleSheetForLanguage("/a/Sheet.xsl", 1041), "/a/Sheet.xsl");
    EXPECT_EQ(StyleSheetForLanguage("/a/Sheet.xsl", 1033), "/a/Sheet.1033.xsl");
    EXPECT_EQ(StyleSheetForLanguage("/a.b/Sheet", 1033), "/a.b/Sheet.1033");
}

TEST_F(DocumentTest, OwnRelayedQueryIsRefusedAndTheSameQueryFromTheHostIsAnswered) {
    Start(ZOLTP_LANG_JAPANESE, "");
    int value = 0;
    // The requester is the started plug-in's own app object, which marks the query as its own.
    ZoltpParamRequest own{"CFG_KNOWN", ZOLTP_VALUE_INT, 0, 0, &value, testsupport::StartedPluginApp()};
    EXPECT_EQ(plugin->GetDocument()->GetParam(own.key, own.valueType, own.index, own.mode, own.value,
                                              own.requester),
              0);
    // A refused query must leave the caller's value untouched as well as return 0.
    EXPECT_EQ(value, 0);
    // The same key with a null requester doesn't count as the plug-in's own, so it is answered
    // with 9.
    EXPECT_EQ(plugin->GetDocument()->GetParam("CFG_KNOWN", 0, 0, 0, &value, nullptr), 1);
    EXPECT_EQ(value, 9);
}

// A plain pointer comparison would call two nulls equal, so the last case pins down that null
// never matches.
TEST(IsSelfRequest, OnlyWhenBothAreSetAndEqual) {
    CZoltpApp a;
    CZoltpApp b;
    EXPECT_TRUE(IsSelfRequest(&a, &a));
    EXPECT_FALSE(IsSelfRequest(&a, &b));
    EXPECT_FALSE(IsSelfRequest(nullptr, &a));
    EXPECT_FALSE(IsSelfRequest(&a, nullptr));
    EXPECT_FALSE(IsSelfRequest(nullptr, nullptr));
}

TEST(GetPtreeString, TextAtADottedPathOrEmpty) {
    boost::property_tree::ptree tree;
    // put creates the nodes in between, and <xmlattr> is the key under which Boost keeps XML
    // attributes.
    tree.put("KuvoProject.CPU.chip.<xmlattr>.vendor", "Acme");
    EXPECT_EQ(GetPtreeString("KuvoProject.CPU.chip.<xmlattr>.vendor", tree), "Acme");
    // A missing last key and a missing first key both give an empty string, not an exception.
    EXPECT_EQ(GetPtreeString("KuvoProject.CPU.chip.<xmlattr>.name", tree), "");
    EXPECT_EQ(GetPtreeString("Other", tree), "");
}

namespace {

struct CopyCase {
    std::string text;
    // Counts the terminator, so at most capacity - 1 bytes of text fit.
    size_t capacity;
    std::string expected;
};

// Prints sizes only, since the texts are long and some hold bytes that aren't valid UTF-8.
void PrintTo(const CopyCase& c, std::ostream* os) {
    *os << c.text.size() << " bytes into " << c.capacity;
}

// Capacity 255 leaves room for 254 bytes. After 253 x's a two-byte character would need 255, so
// both its bytes are dropped; after 252 it ends exactly at 254. With capacity 1 only the
// terminator fits.
const CopyCase kCopyCases[] = {
    {"short", 255, "short"},
    {std::string(300, 'x'), 255, std::string(254, 'x')},
    {std::string(254, 'x'), 255, std::string(254, 'x')},
    // A double-byte character that would be cut in half stays out.
    {std::string(253, 'x') + "\x83\x5e", 255, std::string(253, 'x')},
    {std::string(252, 'x') + "\x83\x5e", 255, std::string(252, 'x') + "\x83\x5e"},
    // Single-byte katakana (0xA1-0xDF) is one byte.
    {std::string(253, 'x') + "\xB1\xB2", 255, std::string(253, 'x') + "\xB1"},
    {"abc", 1, ""},
};

} // namespace

class CopyTextTest : public ::testing::TestWithParam<CopyCase> {};

TEST_P(CopyTextTest, CopiesWithinTheBuffer) {
    const CopyCase& c = GetParam();
    // Eight guard bytes follow the capacity that the function is told about, so an overrun lands
    // in memory the test owns.
    std::vector<char> buffer(c.capacity + 8, '#');
    ZoltpCopyText(buffer.data(), c.capacity, c.text);
    EXPECT_EQ(std::string(buffer.data()), c.expected);
    // Index capacity is the first byte past the buffer, which an off-by-one terminator would
    // overwrite.
    EXPECT_EQ(buffer[c.capacity], '#') << "nothing written past the buffer";
}

INSTANTIATE_TEST_SUITE_P(Cases, CopyTextTest, ::testing::ValuesIn(kCopyCases));
