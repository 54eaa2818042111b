#include "Common/TalXmlReader.h"

#include "Encoding/Babel.h"
#include "Common/NativePath.h"
#include "Common/TinyXmlFile.h"
#include "Platform/MessageBox.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

namespace {

// "設定" (settings) in code page 932, and the same as UTF-8.
const std::string kSettingsCp932 = "\x90\xDD\x92\xE8";
const std::string kSettingsUtf8 = "\xE8\xA8\xAD\xE5\xAE\x9A";

} // namespace

TEST(TalXmlReader, ReadsElementsAttributesCommentsAndText) {
    const auto dir = FreshTestFolder("xml-good");
    WriteBytes(dir / "a.xml", "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                              "<root version=\"300\" kind=\"k\">\n"
                              "  <!-- note -->\n"
                              "  <name> spaced </name>\n"
                              "  <item>1</item><item>2</item>\n"
                              "</root>\n");
    CTalXmlReader reader(dir.string() + "/a.xml");
    std::string error = "untouched";
    Platform::CMessageBoxRecorder boxes;
    ASSERT_TRUE(reader.Read(error, true));
    EXPECT_EQ(error, "untouched");
    EXPECT_TRUE(boxes.requests.empty());

    const auto& tree = reader.m_tree;
    EXPECT_EQ(tree.get<std::string>("root.<xmlattr>.version"), "300");
    EXPECT_EQ(tree.get<std::string>("root.<xmlattr>.kind"), "k");
    EXPECT_EQ(tree.get<std::string>("root.name"), " spaced ");
    EXPECT_EQ(tree.get<std::string>("root.<xmlcomment>"), " note ");
    std::vector<std::string> order;
    for (const auto& child : tree.get_child("root"))
        order.push_back(child.first);
    EXPECT_EQ(order, (std::vector<std::string>{"<xmlattr>", "<xmlcomment>", "name", "item", "item"}));
}

TEST(TalXmlReader, ErrorTexts) {
    const auto dir = FreshTestFolder("xml-bad");
    WriteBytes(dir / "unquoted.xml", "<root>\n\n  <a v=1/>\n</root>\n");
    WriteBytes(dir / "truncated.xml", "<root>\r\n  <a>x</a>\r\n");
    WriteBytes(dir / "text.xml", "text");
    const std::string base = dir.string() + "/";
    struct Case {
        std::string file;
        std::string expected;
    };
    const Case cases[] = {
        {base + "missing.xml",
         "XMLException Error at file \"" + base + "missing.xml\", line 0\n  Message: cannot open file"},
        {base + "unquoted.xml",
         "XMLException Error at file \"" + base + "unquoted.xml\", line 3\n  Message: expected ' or \""},
        {base + "truncated.xml", "XMLException Error at file \"" + base +
                                     "truncated.xml\", line 3\n  Message: unexpected end of data"},
        {base + "text.xml",
         "XMLException Error at file \"" + base + "text.xml\", line 1\n  Message: expected <"},
        // A folder is no file to open (and reading it must not throw).
        {base, "XMLException Error at file \"" + base + "\", line 0\n  Message: cannot open file"},
    };
    for (const Case& c : cases) {
        CTalXmlReader reader(c.file);
        std::string error;
        Platform::CMessageBoxRecorder boxes;
        EXPECT_FALSE(reader.Read(error, false)) << c.file;
        EXPECT_EQ(error, c.expected);
        EXPECT_TRUE(boxes.requests.empty()) << "no box unless asked";
    }
}

TEST(TalXmlReader, ShowsTheErrorInAnErrorBoxWithoutOwnerOrCaption) {
    const auto dir = FreshTestFolder("xml-box");
    CTalXmlReader reader(dir.string() + "/none.xml");
    std::string error;
    Platform::CMessageBoxRecorder boxes;
    EXPECT_FALSE(reader.Read(error, true));
    ASSERT_EQ(boxes.requests.size(), 1u);
    EXPECT_EQ(boxes.requests[0].text, error);
    EXPECT_EQ(boxes.requests[0].owner, nullptr);
    EXPECT_EQ(boxes.requests[0].type, MB_ICONERROR);
    EXPECT_EQ(boxes.requests[0].caption, "Error"); // the system's default caption
    EXPECT_FALSE(reader.Read(error));              // shown unless asked otherwise
    EXPECT_EQ(boxes.requests.size(), 2u);
}

TEST(TalXmlReader, OpensCodePage932PathsAndKeepsBytes) {
    const auto dir = FreshTestFolder("xml-names");
    // Native name in UTF-8; content in code page 932 under a utf-8 declaration.
    std::filesystem::create_directories(dir / kSettingsUtf8);
    WriteBytes(dir / kSettingsUtf8 / "a.xml",
               "<?xml version=\"1.0\" encoding=\"utf-8\"?><root><t>" + kSettingsCp932 + "</t></root>");
    const std::string cp932Path = FromNativePath(dir.string()) + "/" + kSettingsCp932 + "/a.xml";
    CTalXmlReader reader(cp932Path);
    std::string error;
    ASSERT_TRUE(reader.Read(error, false)) << error;
    EXPECT_EQ(reader.m_tree.get<std::string>("root.t"), kSettingsCp932);
    EXPECT_EQ(reader.GetFileName(), cp932Path);
}

TEST(TinyXmlFile, LoadsCodePage932UnderUtf8Declaration) {
    const auto dir = FreshTestFolder("tinyxml-good");
    std::filesystem::create_directories(dir / kSettingsUtf8);
    // 0x95 0x5C ("表") ends in a backslash byte; it must survive too.
    const std::string text = kSettingsCp932 + "\x95\x5C";
    WriteBytes(dir / kSettingsUtf8 / "p.plugin",
               "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<plugin name=\"" + text + "\"><x>" + text +
                   "</x></plugin>\r\n");
    TiXmlDocument doc;
    const std::string cp932Path = FromNativePath(dir.string()) + "/" + kSettingsCp932 + "/p.plugin";
    ASSERT_TRUE(LoadTinyXmlFile(doc, cp932Path)) << TinyXmlErrorText(doc);
    EXPECT_EQ(std::string(doc.Value()), cp932Path);
    const TiXmlElement* root = doc.RootElement();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(std::string(root->Attribute("name")), text);
    EXPECT_EQ(std::string(root->FirstChildElement("x")->GetText()), text);
}

TEST(TinyXmlFile, ErrorTexts) {
    const auto dir = FreshTestFolder("tinyxml-bad");
    WriteBytes(dir / "bad.xml", "<a>\n  <b>\n</a>\n");
    WriteBytes(dir / "empty.xml", "");
    std::filesystem::create_directories(dir / "folder.plugin");
    const std::string base = dir.string() + "/";
    struct Case {
        std::string file;
        std::string expected;
    };
    const Case cases[] = {
        {base + "bad.xml", "XMLException Error at file \"" + base +
                               "bad.xml\", line 3, column 1\n   Message: Error reading end tag."},
        {base + "missing.xml", "XMLException Error at file \"" + base +
                                   "missing.xml\", line 0, column 0\n   Message: Failed to open file"},
        {base + "empty.xml", "XMLException Error at file \"" + base +
                                 "empty.xml\", line 0, column 0\n   Message: Error document empty."},
        // A folder named like a plug-in file is no file to read (and must not
        // make the loader ask for an impossible buffer).
        {base + "folder.plugin", "XMLException Error at file \"" + base +
                                     "folder.plugin\", line 0, column 0\n   Message: Failed to open file"},
    };
    for (const Case& c : cases) {
        TiXmlDocument doc;
        EXPECT_FALSE(LoadTinyXmlFile(doc, c.file));
        EXPECT_EQ(TinyXmlErrorText(doc), c.expected);
    }
}

TEST(TinyXmlFile, AReusedDocumentTellsOnlyItsLastLoad) {
    const auto dir = FreshTestFolder("tinyxml-reuse");
    WriteBytes(dir / "bad.xml", "<a>\n  <b>\n</a>\n");
    WriteBytes(dir / "good.xml", "<root><x/></root>");
    const std::string base = dir.string() + "/";
    TiXmlDocument doc;
    ASSERT_FALSE(LoadTinyXmlFile(doc, base + "bad.xml"));
    ASSERT_TRUE(LoadTinyXmlFile(doc, base + "good.xml")) << TinyXmlErrorText(doc);
    EXPECT_FALSE(doc.Error());
    EXPECT_FALSE(LoadTinyXmlFile(doc, base + "missing.xml"));
    EXPECT_EQ(TinyXmlErrorText(doc), "XMLException Error at file \"" + base +
                                         "missing.xml\", line 0, column 0\n   Message: Failed to open file");
    EXPECT_EQ(doc.RootElement(), nullptr) << "nothing of the earlier file is left";
}
