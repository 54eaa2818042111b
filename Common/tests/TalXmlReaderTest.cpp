#include "Common/TalXmlReader.h"

#include "Common/NativePath.h"
#include "Common/TalXmlDocument.h"
#include "Common/TalXmlFile.h"
#include "Common/TinyXmlFile.h"
#include "Common/testsupport/HostileXml.h"
#include "Encoding/Babel.h"
#include "Platform/FileCache.h"
#include "Platform/MessageBox.h"
#include "TestFiles.h"

#include <boost/property_tree/xml_parser.hpp>
#include <gtest/gtest.h>

#include <climits>

#include <fcntl.h>
#include <sys/stat.h>
#include <xxhash.h>

#include <cstring>
#include <deque>
#include <functional>
#include <optional>
#include <sstream>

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
    ASSERT_TRUE(reader.Read(error));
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

// Every way of reading gives the same positioned text for a file it cannot
// use, and shows nothing: whoever called the reader decides about a message.
TEST(TalXmlReader, ErrorTextsAreReturnedAndNothingIsShown) {
    const auto dir = FreshTestFolder("xml-bad");
    WriteBytes(dir / "unquoted.xml", "<root>\n\n  <a v=1/>\n</root>\n");
    WriteBytes(dir / "truncated.xml", "<root>\r\n  <a>x</a>\r\n");
    WriteBytes(dir / "text.xml", "text");
    WriteBytes(dir / "mismatch.xml", "<root>\n  <s><a></b></s>\n</root>\n");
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
        {base + "mismatch.xml", "XMLException Error at file \"" + base +
                                    "mismatch.xml\", line 2\n  Message: invalid closing tag name"},
        // A folder is no file to open (and reading it must not throw).
        {base, "XMLException Error at file \"" + base + "\", line 0\n  Message: cannot open file"},
    };
    using Way = std::function<bool(CTalXmlReader&, std::string&)>;
    const std::pair<const char*, Way> ways[] = {
        {"Read", [](CTalXmlReader& r, std::string& e) { return r.Read(e); }},
        {"Check", [](CTalXmlReader& r, std::string& e) { return r.Check(e); }},
        {"ReadSections", [](CTalXmlReader& r, std::string& e) { return r.ReadSections({"s"}, e); }},
        {"ReadSections, deferred",
         [](CTalXmlReader& r, std::string& e) { return r.ReadSections({"s"}, e, {"a"}); }},
    };
    for (const Case& c : cases) {
        for (const auto& way : ways) {
            SCOPED_TRACE(std::string(way.first) + " " + c.file);
            CTalXmlReader reader(c.file);
            std::string error;
            Platform::CMessageBoxRecorder boxes;
            testing::internal::CaptureStderr();
            EXPECT_FALSE(way.second(reader, error));
            EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
            EXPECT_EQ(error, c.expected);
            EXPECT_TRUE(boxes.requests.empty());
        }
    }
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
    ASSERT_TRUE(reader.Read(error)) << error;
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
        std::string error;
        EXPECT_FALSE(LoadTinyXmlFile(doc, c.file, error));
        EXPECT_EQ(error, c.expected) << "the same text through the loader";
    }
}

// A fault of form is TinyXML's to word where its parse is safe to run; else,
// and where TinyXML would take it, the check's words stand.
TEST(TinyXmlFile, FaultsTheCheckFinds) {
    const auto dir = FreshTestFolder("tinyxml-checked");
    const std::string base = dir.string() + "/";
    std::string large = "<r>\n";
    for (int i = 0; i < 300; ++i)
        large += "<e/>\n";
    WriteBytes(dir / "large.xml", large + "<a></b></r>");
    WriteBytes(dir / "unquoted.xml", "<plugin class=cfgCpuPlugin/>");
    WriteBytes(dir / "crlf.xml", "<r>\r\n<a>\r\n</r>");
    const struct {
        std::string file;
        std::string expected;
    } cases[] = {
        {"large.xml", "line 302, column 6\n   Message: invalid closing tag name"},
        {"unquoted.xml", "line 1, column 15\n   Message: expected ' or \""},
        // Lines counted as TinyXML counts them, over CR LF too.
        {"crlf.xml", "line 3, column 1\n   Message: Error reading end tag."},
    };
    for (const auto& c : cases) {
        TiXmlDocument doc;
        std::string error;
        EXPECT_FALSE(LoadTinyXmlFile(doc, base + c.file, error)) << c.file;
        EXPECT_EQ(error, "XMLException Error at file \"" + base + c.file + "\", " + c.expected);
        EXPECT_TRUE(doc.Error()) << c.file;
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

namespace {

// Documents with what the property-tree reader keeps: attributes, comments,
// text with and around elements, references, sections of data.
const char* const kLikeTheLibrary[] = {
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!-- top -->\n<KuvoProject fileversion=\"300\" "
    "a='&lt;&#x41;'>\n"
    "  <Plugins>\n    <guid>{1}</guid>\n    <guid>{2}</guid>\n  </Plugins>\n"
    "  <Propertys><RunModule>true</RunModule><RunCommand> a &amp; b </RunCommand></Propertys>\n"
    "  text <!-- inside --> more <![CDATA[<raw>]]>\n"
    "  <Kernel fileversion=\"301\"><General><CFG_TICK>1</CFG_TICK></General>\n"
    "    <Task objname=\"t\"><CFG_TASK>task1</CFG_TASK></Task><!-- c --><Task objname=\"u\"/>\n"
    "  </Kernel>\n  <CPU><chip name=\"RZ/A2M\"/></CPU>\n</KuvoProject>\n",
    "\xEF\xBB\xBF<a><b/>x<c>y</c>z</a><second/>",
    "<empty/>",
};

boost::property_tree::ptree LibraryTree(const std::string& text) {
    std::istringstream in(text);
    boost::property_tree::ptree tree;
    boost::property_tree::read_xml(in, tree);
    return tree;
}

} // namespace

TEST(TalXmlReader, BuildsTheTreeTheLibraryBuilds) {
    const auto dir = FreshTestFolder("xml-same");
    for (const char* text : kLikeTheLibrary) {
        WriteBytes(dir / "a.xml", text);
        CTalXmlReader reader(dir.string() + "/a.xml");
        std::string error;
        ASSERT_TRUE(reader.Read(error)) << error;
        EXPECT_TRUE(reader.m_tree == LibraryTree(text)) << text;
    }
}

TEST(TalXmlReader, ReadsOnlyTheSectionsAskedFor) {
    const auto dir = FreshTestFolder("xml-sections");
    const std::string text = kLikeTheLibrary[0];
    WriteBytes(dir / "p.tvc", text);
    const auto whole = LibraryTree(text).get_child("KuvoProject");

    CTalXmlReader reader(dir.string() + "/p.tvc");
    std::string error;
    ASSERT_TRUE(reader.ReadSections({"Propertys", "CPU"}, error)) << error;
    const auto& root = reader.m_tree.get_child("KuvoProject");
    std::vector<std::string> order;
    for (const auto& child : root)
        order.push_back(child.first);
    // Every child element in its place; text and comments of the root are not kept.
    EXPECT_EQ(order, (std::vector<std::string>{"<xmlattr>", "Plugins", "Propertys", "Kernel", "CPU"}));
    EXPECT_TRUE(root.get_child("<xmlattr>") == whole.get_child("<xmlattr>"));
    EXPECT_TRUE(root.get_child("Propertys") == whole.get_child("Propertys"));
    EXPECT_TRUE(root.get_child("CPU") == whole.get_child("CPU"));
    EXPECT_TRUE(root.get_child("Plugins").empty()) << "a section not asked for is there by name only";
    EXPECT_TRUE(root.get_child("Kernel").empty());
}

TEST(TalXmlReader, HandsDeferredChildrenOverOneAtATime) {
    const auto dir = FreshTestFolder("xml-deferred");
    const std::string text = kLikeTheLibrary[0];
    WriteBytes(dir / "p.tvc", text);
    const auto whole = LibraryTree(text).get_child("KuvoProject.Kernel");

    CTalXmlReader reader(dir.string() + "/p.tvc");
    std::string error;
    ASSERT_TRUE(reader.ReadSections({"Kernel"}, error, {"Task"})) << error;
    const auto& kernel = reader.m_tree.get_child("KuvoProject.Kernel");
    EXPECT_TRUE(kernel.get_child("<xmlattr>") == whole.get_child("<xmlattr>"));
    EXPECT_TRUE(kernel.get_child("General") == whole.get_child("General"));
    EXPECT_EQ(kernel.count("Task"), 0u);
    EXPECT_TRUE(reader.HasDeferred(kernel));
    EXPECT_FALSE(reader.HasDeferred(reader.m_tree.get_child("KuvoProject.CPU")));

    std::vector<boost::property_tree::ptree> tasks;
    ASSERT_TRUE(reader.ForEachDeferred(
        kernel,
        [&](const boost::property_tree::ptree::value_type& child) {
            EXPECT_EQ(child.first, "Task");
            tasks.push_back(child.second);
        },
        error));
    ASSERT_EQ(tasks.size(), 2u);
    auto expected = whole.equal_range("Task");
    EXPECT_TRUE(tasks[0] == expected.first->second);
    EXPECT_TRUE(tasks[1] == (++expected.first)->second);
}

// Elements deeper down are left out by their path below the section: the
// elements on the way keep their attributes and other children (not their
// text or comments), and hand the ones left out over by name.
TEST(TalXmlReader, LeavesOutElementsByTheirPathBelowTheSection) {
    const auto dir = FreshTestFolder("xml-deferred-paths");
    const std::string text = "<KuvoProject>\n"
                             "  <Other><Apps><HTTPd><Content/></HTTPd></Apps></Other>\n"
                             "  <Net a=\"1\">text<!-- c -->\n"
                             "    <Socket id=\"1\"/>\n"
                             "    <Apps>\n"
                             "      <!-- the applications -->\n"
                             "      <HTTPd enable=\"true\">\n"
                             "        <A>1</A>\n"
                             "        <Content><u>/a</u></Content>\n"
                             "        <Contents>z</Contents>\n"
                             "        <Content\n><u>/b</u></Content>\n"
                             "      </HTTPd>\n"
                             "      <Telnetd/><FTPd></FTPd>\n"
                             "      <Telnetd><User><n>root</n></User><Command><n>ip</n></Command>"
                             "<User><n>guest</n></User></Telnetd>\n"
                             "      <DHCPClient><Content>kept</Content></DHCPClient>\n"
                             "    </Apps>\n"
                             "    <Socket id=\"2\"/>\n"
                             "  </Net>\n"
                             "</KuvoProject>\n";
    WriteBytes(dir / "p.tvc", text);
    const auto whole = LibraryTree(text).get_child("KuvoProject.Net");

    CTalXmlReader reader(dir.string() + "/p.tvc");
    std::string error;
    ASSERT_TRUE(reader.ReadSections(
        {"Net"}, error, {"Socket", "Apps/HTTPd/Content", "Apps/Telnetd/User", "Apps/Telnetd/Command"}))
        << error;
    const auto names = [](const boost::property_tree::ptree& node) {
        std::vector<std::string> list;
        for (const auto& child : node)
            list.push_back(child.first);
        return list;
    };
    using Names = std::vector<std::string>;
    EXPECT_TRUE(reader.m_tree.get_child("KuvoProject.Other").empty());
    const auto& net = reader.m_tree.get_child("KuvoProject.Net");
    EXPECT_EQ(names(net), (Names{"<xmlattr>", "Apps"}));
    EXPECT_EQ(net.data(), "");
    const auto& apps = net.get_child("Apps");
    EXPECT_EQ(names(apps), (Names{"HTTPd", "Telnetd", "FTPd", "Telnetd", "DHCPClient"}));
    const auto& httpd = apps.get_child("HTTPd");
    EXPECT_EQ(names(httpd), (Names{"<xmlattr>", "A", "Contents"}));
    EXPECT_TRUE(httpd.get_child("<xmlattr>") == whole.get_child("Apps.HTTPd.<xmlattr>"));
    EXPECT_EQ(httpd.get<std::string>("Contents"), "z");
    EXPECT_TRUE(apps.get_child("DHCPClient") == whole.get_child("Apps.DHCPClient")) << "not on a path: whole";
    EXPECT_TRUE(apps.get_child("FTPd").empty());

    auto telnet = apps.equal_range("Telnetd");
    const auto& emptyTelnet = telnet.first->second;
    const auto& telnetd = (++telnet.first)->second;
    EXPECT_TRUE(names(telnetd).empty());
    EXPECT_TRUE(reader.HasDeferred(net, "Socket"));
    EXPECT_FALSE(reader.HasDeferred(net, "Apps"));
    EXPECT_TRUE(reader.HasDeferred(httpd));
    EXPECT_TRUE(reader.HasDeferred(httpd, "Content"));
    EXPECT_FALSE(reader.HasDeferred(httpd, "Conten"));
    EXPECT_FALSE(reader.HasDeferred(apps));
    EXPECT_FALSE(reader.HasDeferred(emptyTelnet));
    EXPECT_FALSE(reader.HasDeferred(apps.get_child("DHCPClient")));

    // By name, or all of an element in document order.
    const auto flat = [&](const boost::property_tree::ptree& node, std::string_view name) {
        Names seen;
        EXPECT_TRUE(reader.ForEachDeferredFlat(
            node, name,
            [&](const TalXmlFlatElement& e) {
                std::string_view value;
                seen.push_back(std::string(e.name) + ":" +
                               (e.Child("u", value) || e.Child("n", value)
                                    ? std::string(value)
                                    : std::string(e.attributes.at(0).second)));
            },
            error));
        return seen;
    };
    EXPECT_EQ(flat(httpd, "Content"), (Names{"Content:/a", "Content:/b"}));
    EXPECT_EQ(flat(telnetd, "User"), (Names{"User:root", "User:guest"}));
    EXPECT_EQ(flat(telnetd, "Command"), (Names{"Command:ip"}));
    EXPECT_EQ(flat(telnetd, ""), (Names{"User:root", "Command:ip", "User:guest"}));
    EXPECT_EQ(flat(net, "Socket"), (Names{"Socket:1", "Socket:2"}));
    EXPECT_TRUE(flat(emptyTelnet, "User").empty());
    std::vector<boost::property_tree::ptree> contents;
    ASSERT_TRUE(reader.ForEachDeferred(
        httpd, "Content",
        [&](const boost::property_tree::ptree::value_type& c) { contents.push_back(c.second); }, error));
    auto expected = whole.get_child("Apps.HTTPd").equal_range("Content");
    ASSERT_EQ(contents.size(), 2u);
    EXPECT_TRUE(contents[0] == expected.first->second);
    EXPECT_TRUE(contents[1] == (++expected.first)->second);
}

// A child handed over flat holds what the library's tree holds: attribute
// values with their references replaced, a child's text joined from text and
// CDATA around comments and elements, the first of two children of a name.
TEST(TalXmlReader, HandsDeferredChildrenOverFlatAsTheTreeHasThem) {
    const auto dir = FreshTestFolder("xml-flat");
    const std::string text = "<KuvoProject>\n"
                             "  <Kernel>\n"
                             "    <Task CFG_TSKID=\"ID_&amp;A\" name=\"&#x41;\">\n"
                             "      <CFG_TASK>a<!-- c -->b<![CDATA[<c>]]><x>inner</x>d</CFG_TASK>\n"
                             "      <CFG_STKSZ>1</CFG_STKSZ><CFG_STKSZ>2</CFG_STKSZ>\n"
                             "      <CFG_EMPTY/><CFG_SPACE> </CFG_SPACE>\n"
                             "    </Task>\n"
                             "    <Task/>\n"
                             "  </Kernel>\n"
                             "</KuvoProject>\n";
    WriteBytes(dir / "p.tvc", text);
    const auto whole = LibraryTree(text).get_child("KuvoProject.Kernel");

    CTalXmlReader reader(dir.string() + "/p.tvc");
    std::string error;
    ASSERT_TRUE(reader.ReadSections({"Kernel"}, error, {"Task"})) << error;
    using Entries = std::vector<TalXmlFlatElement::Entry>;
    std::vector<std::pair<Entries, Entries>> seen;
    std::vector<std::string> found;
    std::deque<std::string> kept; // views live for the call only
    const auto keep = [&](std::string_view v) { return std::string_view(kept.emplace_back(v)); };
    ASSERT_TRUE(reader.ForEachDeferredFlat(
        reader.m_tree.get_child("KuvoProject.Kernel"),
        [&](const TalXmlFlatElement& task) {
            EXPECT_EQ(task.name, "Task");
            Entries attributes, children;
            for (const auto& a : task.attributes)
                attributes.emplace_back(keep(a.first), keep(a.second));
            for (const auto& c : task.children)
                children.emplace_back(keep(c.first), keep(c.second));
            seen.emplace_back(attributes, children);
            std::string_view value;
            for (const char* name : {"CFG_TASK", "CFG_STKSZ", "CFG_EMPTY", "CFG_NONE"})
                found.push_back(task.Child(name, value) ? std::string(value) : "(none)");
            found.push_back(task.Attribute("CFG_TSKID", value) ? std::string(value) : "(none)");
        },
        error));
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].first, (Entries{{"CFG_TSKID", "ID_&A"}, {"name", "A"}}));
    EXPECT_EQ(seen[0].second, (Entries{{"CFG_TASK", "ab<c>d"},
                                       {"CFG_STKSZ", "1"},
                                       {"CFG_STKSZ", "2"},
                                       {"CFG_EMPTY", ""},
                                       {"CFG_SPACE", " "}}));
    EXPECT_TRUE(seen[1].first.empty());
    EXPECT_TRUE(seen[1].second.empty());
    EXPECT_EQ(found, (std::vector<std::string>{"ab<c>d", "1", "", "(none)", "ID_&A", "(none)", "(none)",
                                               "(none)", "(none)", "(none)"}));
    // The same values the library's tree has at those paths.
    const auto& task = whole.get_child("Task");
    EXPECT_EQ(task.get<std::string>("CFG_TASK"), "ab<c>d");
    EXPECT_EQ(task.get<std::string>("CFG_STKSZ"), "1");
    EXPECT_EQ(task.get<std::string>("<xmlattr>.CFG_TSKID"), "ID_&A");
    EXPECT_EQ(task.get<std::string>("<xmlattr>.name"), "A");
}

// A read that keeps the elements left out flat from its one scan builds the
// tree ReadSections builds and hands over, by name or all in document
// order, the flat elements ReadSections hands over; never a tree.
// Files with sections to read and elements of them to leave out.
struct SectionCase {
    const char* text;
    std::vector<std::string> sections;
    std::vector<std::string> deferred;
};

const std::vector<SectionCase>& SectionCases() {
    static const std::vector<SectionCase> cases = {
        {"<?xml version=\"1.0\"?>\n<!-- top -->\n<KuvoProject v=\"&lt;1\">text\n"
         "  <Other a=\"1\"><Task/></Other>\n"
         "  <Kernel fileversion=\"301\">kernel text<!-- c -->\n"
         "    <General><CFG_TICK>1</CFG_TICK><!-- kept --><x a=\"&amp;\">y<![CDATA[<z>]]></x></General>\n"
         "    <Task CFG_TSKID=\"ID_&amp;A\" name=\"&#x41;\"><!-- one --><!-- two -->\n"
         "      <CFG_TASK>a<!-- c -->b<![CDATA[<c>]]><x>inner</x>d</CFG_TASK>\n"
         "      <CFG_STKSZ>1</CFG_STKSZ><CFG_STKSZ>2</CFG_STKSZ><CFG_EMPTY/><CFG_NUL></CFG_NUL>"
         "<CFG_CDATA><![CDATA[]]></CFG_CDATA><CFG_AMP>&amp;&#65;</CFG_AMP>\n"
         "    </Task>\n"
         "    <Semaphore CFG_SEMID=\"ID_SEM\"/><Task></Task>\n"
         "  </Kernel>\n"
         "  <Kernel processor=\"2\"/>\n"
         "  <Kernel processor=\"3\"></Kernel>\n"
         "</KuvoProject>\n<Second><Kernel><Task/></Kernel></Second>\n",
         {"Kernel"},
         {"Task", "Semaphore"}},
        {"<KuvoProject>\n"
         "  <Other><Apps><HTTPd><Content/></HTTPd></Apps></Other>\n"
         "  <Net a=\"1\">text<!-- c -->\n"
         "    <Socket id=\"1\"/>\n"
         "    <Apps>\n"
         "      <!-- the applications -->\n"
         "      <HTTPd enable=\"true\">t<A>1</A><Content><u>/a</u></Content><Contents>z</Contents>"
         "<Content\n><u>/b</u></Content></HTTPd>\n"
         "      <Telnetd/><FTPd></FTPd>\n"
         "      "
         "<Telnetd><User><n>root</n></User><Command><n>ip</n></Command><User><n>guest</n></User></Telnetd>\n"
         "      <DHCPClient><Content>kept</Content></DHCPClient>\n"
         "    </Apps>\n"
         "    <Socket id=\"2\"/>\n"
         "  </Net>\n"
         "  <Propertys><p>1</p></Propertys>\n"
         "</KuvoProject>\n",
         {"Net", "Propertys"},
         {"Socket", "Apps/HTTPd/Content", "Apps/Telnetd/User", "Apps/Telnetd/Command"}},
        // Markup-like bytes inside the elements left out and those not kept.
        {"<KuvoProject>\n"
         "  <Other v=\"</Other>\"><!-- </Other> --><![CDATA[</Other>]]><Other/></Other>\n"
         "  <Net>\n"
         "    <Socket id=\"a>b\" v='/'><n>1<!-- </Socket> --></n><?pi </Socket ?>"
         "<Socket><![CDATA[</Socket>]]></Socket><!DOCTYPE x [y]></Socket>\n"
         "    <Socket/><Other><Socket id='in'/></Other>\n"
         "  </Net>\n"
         "</KuvoProject>\n",
         {"Net"},
         {"Socket"}},
        // Text, comments, CDATA and instructions between the children of a
        // section opened, elements left out next to ones kept, nested in
        // their own kind, empty, and sections of one name more than once.
        {"<KuvoProject a=\"1\">\n"
         "  <Net>before<!-- c --><![CDATA[<Socket/>]]><?pi <Socket ?>\n"
         "    <Socket/><Socket id=\"x>y\" p='/'><Socket><Socket/></Socket>t</Socket>\n"
         "    <General><a>1</a><!-- kept --></General>\n"
         "    <Apps><Telnetd><User/></Telnetd>between<Telnetd/></Apps>\n"
         "    after\n"
         "  </Net>\n"
         "  <Net/>\n"
         "  <Other><Socket/></Other>\n"
         "  <Net b=\"2\"><Socket>\n</Socket></Net>\n"
         "</KuvoProject>\n",
         {"Net"},
         {"Socket", "Apps/Telnetd/User"}},
    };
    return cases;
}

TEST(TalXmlReader, ASectionReadFlatGivesWhatTheReadOfPiecesGives) {
    const auto dir = FreshTestFolder("xml-flat-once");
    const std::vector<SectionCase>& cases = SectionCases();
    using Tree = boost::property_tree::ptree;
    // Every element of the tree, each flat element of each by name as text.
    const auto handed = [](CTalXmlReader& reader, const std::string& name) {
        std::vector<std::string> seen;
        std::function<void(const Tree&)> walk = [&](const Tree& node) {
            std::string error;
            EXPECT_EQ(reader.HasDeferred(node, name), reader.CountDeferred(node, name) > 0);
            seen.push_back("count " + std::to_string(reader.CountDeferred(node, name)));
            EXPECT_TRUE(reader.ForEachDeferredFlat(
                node, name,
                [&](const TalXmlFlatElement& e) {
                    std::string text = std::string(e.name) + " " + std::to_string(e.comments) + ":";
                    for (const auto* entries : {&e.attributes, &e.children})
                        for (const auto& entry : *entries)
                            text += " " + std::string(entry.first) + "=" +
                                    (entry.second.data() ? "[" + std::string(entry.second) + "]" : "none");
                    seen.push_back(text);
                },
                error))
                << error;
            for (const auto& child : node)
                walk(child.second);
        };
        walk(reader.m_tree);
        return seen;
    };
    // Alone, the file is checked by the scan that reads it; after a check
    // whose note the kept bytes carry, sections that make a small part of
    // the file (here, with a long comment after it) are scanned alone.
    for (const SectionCase& c : cases) {
        for (const bool noted : {false, true}) {
            SCOPED_TRACE(std::string(noted ? "noted: " : "alone: ") + c.text);
            WriteBytes(dir / "p.tvc",
                       std::string(c.text) + (noted ? "<!-- " + std::string(4096, 'x') + " -->\n" : ""));
            std::optional<Platform::FileCacheScope> kept;
            if (noted)
                kept.emplace();
            CTalXmlReader pieces(dir.string() + "/p.tvc");
            CTalXmlReader flat(dir.string() + "/p.tvc");
            std::string error;
            ASSERT_TRUE(pieces.ReadSections(c.sections, error, c.deferred)) << error;
            if (noted) {
                ASSERT_TRUE(CTalXmlReader(dir.string() + "/p.tvc").Check(error)) << error;
            }
            ASSERT_TRUE(flat.ReadSectionsFlat(c.sections, c.deferred, error)) << error;
            EXPECT_TRUE(flat.m_tree == pieces.m_tree);
            std::vector<std::string> names = {""};
            for (const std::string& path : c.deferred)
                names.push_back(path.substr(path.rfind('/') + 1));
            for (const std::string& name : names)
                EXPECT_EQ(handed(flat, name), handed(pieces, name)) << "name " << name;
            bool any = false;
            for (const auto& top : flat.m_tree)
                for (const auto& child : top.second)
                    if (flat.HasDeferred(child.second)) {
                        any = true;
                        EXPECT_FALSE(flat.ForEachDeferred(
                            child.second,
                            [](const Tree::value_type&) { ADD_FAILURE() << "a tree handed over"; }, error));
                    }
            EXPECT_TRUE(any);
        }
    }
    // Without elements to leave out it is the plain section read.
    CTalXmlReader plain(dir.string() + "/p.tvc");
    std::string error;
    ASSERT_TRUE(plain.ReadSectionsFlat({"Net"}, {}, error)) << error;
    CTalXmlReader expected(dir.string() + "/p.tvc");
    ASSERT_TRUE(expected.ReadSections({"Net"}, error)) << error;
    EXPECT_TRUE(plain.m_tree == expected.m_tree);
}

// A section read with elements left out, after another reader found the file
// well-formed, scans only the sections kept when they are the smaller part
// of the file: the tree, the elements left out and what each holds are what
// the read of the whole file gives.
TEST(TalXmlReader, ASectionReadOfANotedFileGivesWhatTheWholeScanGives) {
    const auto dir = FreshTestFolder("xml-sections-noted");
    using Tree = boost::property_tree::ptree;
    // Each element of the tree with what ForEachDeferred hands over of it, by name.
    const auto handed = [](CTalXmlReader& reader, const std::string& name) {
        std::vector<Tree> seen;
        std::function<void(const Tree&)> walk = [&](const Tree& node) {
            std::string error;
            seen.emplace_back().put_value(reader.CountDeferred(node, name));
            EXPECT_TRUE(reader.ForEachDeferred(
                node, name, [&](const Tree::value_type& child) { seen.emplace_back().push_back(child); },
                error))
                << error;
            for (const auto& child : node)
                walk(child.second);
        };
        walk(reader.m_tree);
        return seen;
    };
    for (const SectionCase& c : SectionCases()) {
        // A long comment after the document: the kept sections are the smaller part.
        for (const std::size_t padding : {std::size_t(0), std::size_t(4096)}) {
            SCOPED_TRACE(std::to_string(padding) + " bytes after: " + c.text);
            const std::string path = dir.string() + "/p.tvc";
            WriteBytes(path,
                       std::string(c.text) + (padding ? "<!-- " + std::string(padding, 'x') + " -->\n" : ""));
            CTalXmlReader whole(path);
            std::string error;
            ASSERT_TRUE(whole.ReadSections(c.sections, error, c.deferred)) << error;
            Platform::FileCacheScope kept;
            ASSERT_TRUE(CTalXmlReader(path).Check(error)) << error;
            CTalXmlReader noted(path);
            ASSERT_TRUE(noted.ReadSections(c.sections, error, c.deferred)) << error;
            EXPECT_TRUE(noted.m_tree == whole.m_tree);
            std::vector<std::string> names = {""};
            for (const std::string& p : c.deferred)
                names.push_back(p.substr(p.rfind('/') + 1));
            for (const std::string& name : names)
                EXPECT_TRUE(handed(noted, name) == handed(whole, name)) << "name " << name;
            // What it noted in turn serves a third reader alike.
            CTalXmlReader third(path);
            ASSERT_TRUE(third.ReadSectionsFlat(c.sections, c.deferred, error)) << error;
            EXPECT_TRUE(third.m_tree == whole.m_tree);
        }
    }
}

TEST(TalXmlReader, ASectionReadFailsOnAFaultAnywhereInTheFile) {
    const auto dir = FreshTestFolder("xml-sections-bad");
    WriteBytes(dir / "p.tvc", "<KuvoProject>\n  <Propertys/>\n  <Kernel><Task></Kernel>\n</KuvoProject>\n");
    CTalXmlReader reader(dir.string() + "/p.tvc");
    std::string error;
    Platform::CMessageBoxRecorder boxes;
    EXPECT_FALSE(reader.ReadSections({"Propertys"}, error));
    EXPECT_EQ(error, "XMLException Error at file \"" + dir.string() +
                         "/p.tvc\", line 3\n  Message: invalid closing tag name");
    EXPECT_TRUE(boxes.requests.empty());
    EXPECT_FALSE(reader.Check(error));
}

// A fault inside an element left out is found by the read of sections as
// the read of the whole file finds it, whether the element is left out where
// it lies or read flat, and no reader after it takes the file for checked.
TEST(TalXmlReader, AFaultInsideAnElementLeftOutIsTheFaultTheWholeReadFinds) {
    const auto dir = FreshTestFolder("xml-sections-fault-left-out");
    const std::string path = dir.string() + "/p.tvc";
    const char* const texts[] = {
        "<P>\n<Net>\n<Socket><a></b></Socket>\n</Net>\n</P>\n",
        "<P><Net><Socket a='1' a='2'/></Net></P>",
        "<P><Net>\n<Socket>&#0;</Socket></Net></P>",
        "<P><Net>\n<Socket><!-- not closed </Socket></Net></P>\n",
        "<P><Net><Socket><![CDATA[ x </Socket></Net></P>",
        "<P><Net><Socket>\n<?pi > ?></Socket></Net></P>",
        "<P><Net><Socket x='>'>\n<y/></Socket ></Net>\n<Net><Socket>\n<z a=1/></Socket></Net></P>",
        "<P>\n<Net>\n<Socket>\n<a>\n</a\n></Socket>\n<Socket><b></c></Socket></Net></P>",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        WriteBytes(path, text);
        std::string expected;
        ASSERT_FALSE(CTalXmlReader(path).Read(expected));
        Platform::FileCacheScope kept;
        for (int round = 0; round < 2; ++round) {
            std::string error;
            EXPECT_FALSE(CTalXmlReader(path).ReadSections({"Net"}, error, {"Socket"}));
            EXPECT_EQ(error, expected);
            EXPECT_FALSE(CTalXmlReader(path).ReadSectionsFlat({"Net"}, {"Socket"}, error));
            EXPECT_EQ(error, expected);
        }
    }
}

// While the store keeps files, the readers of one file share its bytes and
// its check: each reader, in any order after any other, builds what it
// builds alone, and a file edited in between is read and checked afresh.
TEST(TalXmlReader, ReadersOfAKeptFileReadWhatEachReadsAlone) {
    const auto dir = FreshTestFolder("xml-shared");
    const std::string path = dir.string() + "/p.tvc";
    const std::string text = kLikeTheLibrary[0];
    WriteBytes(path, text);
    using Tree = boost::property_tree::ptree;
    // Each way of reading, with what it leaves in m_tree.
    const std::vector<std::pair<const char*, std::function<bool(CTalXmlReader&, std::string&)>>> ways = {
        {"Read", [](CTalXmlReader& r, std::string& e) { return r.Read(e); }},
        {"Check", [](CTalXmlReader& r, std::string& e) { return r.Check(e); }},
        {"Plugins", [](CTalXmlReader& r, std::string& e) { return r.ReadSections({"Plugins"}, e); }},
        {"Propertys and CPU",
         [](CTalXmlReader& r, std::string& e) {
             return r.ReadSections({"Propertys", "CPU"}, e);
         }},
        {"Kernel, tasks deferred",
         [](CTalXmlReader& r, std::string& e) { return r.ReadSections({"Kernel"}, e, {"Task"}); }},
        {"Kernel, tasks deferred flat",
         [](CTalXmlReader& r, std::string& e) { return r.ReadSectionsFlat({"Kernel"}, {"Task"}, e); }},
    };
    std::vector<Tree> alone;
    for (const auto& way : ways) {
        CTalXmlReader reader(path);
        std::string error;
        ASSERT_TRUE(way.second(reader, error)) << way.first << ": " << error;
        alone.push_back(reader.m_tree);
    }
    for (size_t first = 0; first < ways.size(); ++first) {
        Platform::FileCacheScope scope;
        for (size_t i = 0; i < ways.size(); ++i) {
            const size_t next = (first + i) % ways.size();
            SCOPED_TRACE(std::string(ways[first].first) + " first, then " + ways[next].first);
            CTalXmlReader reader(path);
            std::string error;
            ASSERT_TRUE(ways[next].second(reader, error)) << error;
            EXPECT_TRUE(reader.m_tree == alone[next]);
        }
    }

    Platform::FileCacheScope scope;
    for (const auto& way : ways) {
        CTalXmlReader reader(path);
        std::string error;
        ASSERT_TRUE(way.second(reader, error)) << way.first << ": " << error;
    }
    // Broken on its seventh line: the same size, another time.
    std::string broken = text;
    const size_t at = broken.find("</Plugins>");
    ASSERT_NE(at, std::string::npos);
    broken.replace(at, 10, "</Plugin_>");
    WriteBytes(path, broken);
    struct timespec times[2] = {{0, UTIME_OMIT}, {1, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    const std::string expected =
        "XMLException Error at file \"" + path + "\", line 7\n  Message: invalid closing tag name";
    for (int round = 0; round < 2; ++round) {
        for (const auto& way : ways) {
            SCOPED_TRACE(std::string(way.first) + " of the edited file, round " + std::to_string(round));
            CTalXmlReader reader(path);
            std::string error;
            EXPECT_FALSE(way.second(reader, error));
            EXPECT_EQ(error, expected);
        }
    }
}

// Each way of reading, on the inputs that used to crash or hang a reader.
TEST(TalXmlReader, RefusesDeepWideAndEndlessInputsQuickly) {
    const auto dir = FreshTestFolder("xml-hostile");
    const std::string base = dir.string() + "/";
    WriteBytes(dir / "deep.xml", HostileXml::Deep("<r>\n", "</r>"));
    WriteBytes(dir / "wide.xml", "<?xml version=\"1.0\"?>\n" + HostileXml::Wide("r", "/>"));
    ASSERT_TRUE(HostileXml::MakePipe(base + "pipe.xml"));
    const struct {
        std::string file;
        std::string expected;
    } cases[] = {
        {base + "deep.xml", "line 2\n  Message: elements nested more than 256 levels deep"},
        {base + "wide.xml", "line 2\n  Message: more than 256 attributes in one element"},
        {HostileXml::kEndlessDevice, "line 0\n  Message: not a regular file"},
        {base + "pipe.xml", "line 0\n  Message: not a regular file"},
    };
    using Way = std::function<bool(CTalXmlReader&, std::string&)>;
    const std::pair<const char*, Way> ways[] = {
        {"Read", [](CTalXmlReader& r, std::string& e) { return r.Read(e); }},
        {"ReadSections", [](CTalXmlReader& r, std::string& e) { return r.ReadSections({"s"}, e); }},
        {"Check", [](CTalXmlReader& r, std::string& e) { return r.Check(e); }},
    };
    for (const auto& c : cases) {
        for (const auto& way : ways) {
            CTalXmlReader reader(c.file);
            std::string error;
            EXPECT_FALSE(way.second(reader, error)) << way.first << " " << c.file;
            EXPECT_EQ(error, "XMLException Error at file \"" + c.file + "\", " + c.expected)
                << way.first << " " << c.file;
        }
        EXPECT_EQ(ReadXmlFileVersion(c.file), -1) << c.file;
        TiXmlDocument doc;
        std::string error;
        EXPECT_FALSE(LoadTinyXmlFile(doc, c.file, error)) << c.file;
        EXPECT_NE(error.find(c.expected.substr(c.expected.find("Message:"))), std::string::npos) << error;
        EXPECT_TRUE(doc.Error());
    }
}

TEST(TalXmlFile, VersionFromTheStartTagAlone) {
    const auto dir = FreshTestFolder("xml-version");
    const std::string path = dir.string() + "/v.tvc";
    // The tag lies across the parts the probe reads; the rest of the file is
    // never looked at, malformed or deep as it may be.
    const std::string longValue(10000, 'x');
    const struct {
        std::string text;
        int version;
    } cases[] = {
        {"<?xml version=\"1.0\"?>\n<!--" + longValue + "-->\n<P note='" + longValue + "' fileversion='301'>",
         301},
        {HostileXml::Deep("<P version=\"2.1.0\">", "</P>"), 2},
        {"<P fileversion=' 42x'/><garbage", 42},
        {"<P fileversion=\"-7\"/>", -7},
        {"<P fileversion=\"99999999999\"/>", 2147483647},
        {"<P/>", -1},
        {"<P fileversion='300'", -1},
        {std::string("<!-- \0 --><P fileversion='300'/>", 33), -1},
    };
    for (const auto& c : cases) {
        WriteBytes(path, c.text);
        EXPECT_EQ(ReadXmlFileVersion(path), c.version) << c.text.substr(0, 60);
    }
    EXPECT_EQ(ReadXmlFileVersion(dir.string()), -1);
    EXPECT_EQ(ReadXmlFileVersion(dir.string() + "/none.tvc"), -1);
}

// A version is read from the front of its text by the one number reader:
// the texts its own reading used to take apart.
TEST(TalXmlFile, AVersionIsTheNumberItsTextBeginsWith) {
    const auto dir = FreshTestFolder("xml-version-texts");
    const std::string path = dir.string() + "/v.tvc";
    const struct {
        const char* attribute;
        int version;
    } cases[] = {
        {"fileversion=' 300'", 300},
        {"fileversion='0x12c'", 0},
        {"fileversion='300abc'", 300},
        {"fileversion='4294967596'", INT_MAX},           // 2^32 + 300: the limit, never 300
        {"fileversion='18446744073709551916'", INT_MAX}, // 2^64 + 300
        {"fileversion='-99999999999'", INT_MIN},
        {"fileversion='+300'", 300},
        {"fileversion='-1'", -1},
        {"fileversion='\xEF\xBC\x93\xEF\xBC\x90\xEF\xBC\x90'", 0}, // full-width 300
        {"version=' 2.1'", 2},
        {"version='+21'", 21},
        {"version='2100'", 210}, // its first three characters
    };
    for (const auto& c : cases) {
        WriteBytes(path, std::string("<P ") + c.attribute + "/>");
        EXPECT_EQ(ReadXmlFileVersion(path), c.version) << c.attribute;
        // While the bytes are kept, the first probe leaves its answer for
        // the next (the kernel plug-in's after the host's): the same number.
        Platform::FileCacheScope reads;
        EXPECT_EQ(ReadXmlFileVersion(path), c.version) << "first, kept: " << c.attribute;
        EXPECT_EQ(ReadXmlFileVersion(path), c.version) << "noted: " << c.attribute;
    }
}

TEST(TalXmlFile, ANotedVersionGoesWithTheBytesItWasReadFrom) {
    const auto dir = FreshTestFolder("xml-version-noted");
    const std::string path = dir.string() + "/v.tvc";
    Platform::FileCacheScope reads;
    WriteBytes(path, "<P fileversion='300'/>");
    ASSERT_EQ(ReadXmlFileVersion(path), 300);
    // Edited while the store keeps files: the edit is read, not the note.
    WriteBytes(path, "<P fileversion='2101'/><!-- longer -->");
    EXPECT_EQ(ReadXmlFileVersion(path), 2101);
    WriteBytes(path, "<P");
    EXPECT_EQ(ReadXmlFileVersion(path), -1);
    EXPECT_EQ(ReadXmlFileVersion(path), -1);
}

namespace {

// Whether an element of the compact form holds what the tree reader's tree
// of it holds: its attributes in order, its text, its child elements in order
// (comments aside), and its flat form the same attributes and the same
// children's names and texts. Failures name the path.
void ExpectSameElement(const TalXml::Node& node, const boost::property_tree::ptree& tree,
                       const std::string& path) {
    EXPECT_EQ(std::string(node.Text()), tree.data()) << path;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<std::pair<std::string, const boost::property_tree::ptree*>> children;
    for (const auto& child : tree) {
        if (child.first == "<xmlattr>") {
            for (const auto& a : child.second) {
                attributes.emplace_back(a.first, a.second.data());
                std::string_view value;
                EXPECT_TRUE(node.Attribute(a.first, value)) << path << " @" << a.first;
                EXPECT_EQ(std::string(value), a.second.data()) << path << " @" << a.first;
            }
        } else if (child.first != "<xmlcomment>") {
            children.emplace_back(child.first, &child.second);
        }
    }
    EXPECT_EQ(node.HasAttributes(), !attributes.empty()) << path;
    const TalXmlFlatElement flat = TalXml::FlatOf(node);
    EXPECT_EQ(flat.name, node.Name()) << path;
    ASSERT_EQ(flat.attributes.size(), attributes.size()) << path;
    for (std::size_t a = 0; a < attributes.size(); ++a) {
        EXPECT_EQ(flat.attributes[a].first, attributes[a].first) << path;
        EXPECT_EQ(flat.attributes[a].second, attributes[a].second) << path << " @" << attributes[a].first;
    }
    ASSERT_EQ(flat.children.size(), children.size()) << path;
    for (std::size_t c = 0; c < children.size(); ++c) {
        EXPECT_EQ(flat.children[c].first, children[c].first) << path;
        EXPECT_EQ(flat.children[c].second, children[c].second->data()) << path << "/" << children[c].first;
    }
    std::size_t i = 0;
    for (TalXml::Node child : node.Children()) {
        if (i == children.size()) {
            ADD_FAILURE() << path << ": more children than the tree's";
            return;
        }
        EXPECT_EQ(std::string(child.Name()), children[i].first) << path;
        ExpectSameElement(child, *children[i].second, path + "/" + children[i].first);
        ++i;
    }
    EXPECT_EQ(i, children.size()) << path;
}

void ExpectSameDocument(const CTalXmlDocument& document, const boost::property_tree::ptree& tree) {
    TalXml::Node top = document.Root();
    for (const auto& child : tree) {
        if (child.first == "<xmlcomment>")
            continue;
        ASSERT_TRUE(top) << document.GetFileName() << ": fewer top-level elements";
        EXPECT_EQ(std::string(top.Name()), child.first);
        ExpectSameElement(top, child.second, child.first);
        top = top.NextSibling();
    }
    EXPECT_FALSE(top) << document.GetFileName() << ": more top-level elements";
}

// A read of the file, checked against the tree reader's tree of it.
void ExpectReadAsTheTree(const std::string& file) {
    CTalXmlReader reader(FromNativePath(file));
    CTalXmlDocument document(FromNativePath(file));
    std::string treeError, error;
    ASSERT_TRUE(reader.Read(treeError)) << treeError;
    ASSERT_TRUE(document.Read(error)) << error;
    ExpectSameDocument(document, reader.m_tree);
}

} // namespace

// The compact form holds what the tree holds, for texts that exercise the
// reader and for every XML file the installation ships.
TEST(TalXmlDocument, HoldsWhatTheTreeReaderHolds) {
    const auto dir = FreshTestFolder("xml-document");
    std::vector<std::string> files;
    int n = 0;
    for (const char* text : kLikeTheLibrary) {
        files.push_back(dir.string() + "/t" + std::to_string(n++) + ".xml");
        WriteBytes(files.back(), text);
    }
    files.push_back(dir.string() + "/pieces.xml");
    WriteBytes(files.back(), "<r a=\"&amp;&#x41;\" b=''>\n  <t>a<!-- c -->b<![CDATA[<&amp;>]]><x>in</x>&lt;d&gt;</t>"
                             "\r\n  <s> </s><e/><e>2</e><cdata><![CDATA[]]></cdata>\n</r>\n");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(KUVO_SOURCE_DIR "/Plugins")) {
        const std::string ext = entry.path().extension().string();
        if (entry.path().string().find("/data/") != std::string::npos &&
            (ext == ".dexml" || ext == ".xml" || ext == ".plugin"))
            files.push_back(entry.path().string());
    }
    ASSERT_GT(files.size(), 10u);
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        ExpectReadAsTheTree(file);
    }
}

TEST(TalXmlDocument, FindsChildrenPathsAndAttributes) {
    CTalXmlDocument document("text");
    std::string error;
    ASSERT_TRUE(document.ReadText("<?xml version=\"1.0\"?>\n<!-- c --><Settings><Identity fileversion=\"7\"/>"
                                  "<Identity fileversion=\"8\"/><A><B>x</B><B>y</B></A></Settings><Other/>",
                                  error))
        << error;
    EXPECT_EQ(document.Root().Name(), "Settings");
    EXPECT_EQ(document.Top("Other").Name(), "Other");
    EXPECT_FALSE(document.Top("None"));
    EXPECT_EQ(document.Root().Path("Identity").AttributeOr("fileversion", "-"), "7");
    EXPECT_EQ(document.Root().Path("A.B").Text(), "x");
    EXPECT_FALSE(document.Root().Path("A.C"));
    EXPECT_FALSE(document.Root().Path("A.B.C"));
    EXPECT_EQ(document.Root().Path("A").AttributeOr("none", "fallback"), "fallback");
    // Attributes of one length, differing in their first or only their last byte.
    ASSERT_TRUE(document.ReadText("<E name='1' text='2' namE='3' data='4' n='5'/>", error)) << error;
    const struct {
        const char* name;
        const char* value; // null: none
    } attributes[] = {{"name", "1"}, {"text", "2"}, {"namE", "3"}, {"data", "4"}, {"n", "5"},
                      {"nam", nullptr}, {"namf", nullptr}, {"Name", nullptr}, {"", nullptr}};
    for (const auto& a : attributes) {
        std::string_view value;
        EXPECT_EQ(document.Root().Attribute(a.name, value), a.value != nullptr) << a.name;
        if (a.value) {
            EXPECT_EQ(value, a.value) << a.name;
        }
    }
    TalXml::Node none;
    EXPECT_FALSE(none.Child("A"));
    EXPECT_EQ(none.Text(), "");
    EXPECT_FALSE(none.HasChildren());
}

// Faults are the tree reader's, worded and placed alike, and leave nothing read.
TEST(TalXmlDocument, RefusesWhatTheTreeReaderRefuses) {
    const auto dir = FreshTestFolder("xml-document-bad");
    const std::string base = dir.string() + "/";
    WriteBytes(dir / "unquoted.xml", "<root>\n\n  <a v=1/>\n</root>\n");
    WriteBytes(dir / "truncated.xml", "<root>\r\n  <a>x</a>\r\n");
    WriteBytes(dir / "reference.xml", "<root>\n<a>&#0;</a></root>");
    WriteBytes(dir / "deep.xml", HostileXml::Deep("<r>\n", "</r>"));
    WriteBytes(dir / "wide.xml", "<?xml version=\"1.0\"?>\n" + HostileXml::Wide("r", "/>"));
    ASSERT_TRUE(HostileXml::MakePipe(base + "pipe.xml"));
    for (const std::string& file :
         {base + "missing.xml", base + "unquoted.xml", base + "truncated.xml", base + "reference.xml",
          base + "deep.xml", base + "wide.xml", base + "pipe.xml", std::string(HostileXml::kEndlessDevice), base}) {
        SCOPED_TRACE(file);
        CTalXmlReader reader(file);
        CTalXmlDocument document(file);
        std::string treeError, error;
        EXPECT_FALSE(reader.Read(treeError));
        EXPECT_FALSE(document.Read(error));
        EXPECT_EQ(error, treeError);
        EXPECT_FALSE(document.Root());
    }
}

// ---------------------------------------------------------------------------
// The image a read keeps in the user's cache, and the reads that take it.

namespace {

// A file of the size that is kept, with every kind of view an image holds:
// names, values and texts in the file, values and texts with references
// replaced, CDATA, an empty value, texts of several pieces.
std::string LargeFixture() {
    std::string text = "<?xml version=\"1.0\"?>\n<!-- kept -->\n<Settings a=\"&amp;&#x41;\" b=''>\n";
    for (int i = 0; text.size() < 20000; ++i)
        text += "  <Item n=\"" + std::to_string(i) + "\" v=\"x &lt; y\">t" + std::to_string(i) +
                "<![CDATA[<raw>]]>&gt;<Sub/>tail</Item>\n";
    return text + "  <Empty/><e>&#x3042;</e>\n</Settings>\n<Other k=\"1\"/>\n";
}

std::vector<std::filesystem::path> ImagesIn(const std::filesystem::path& cache) {
    std::vector<std::filesystem::path> images;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(cache / "kuvo-configurator/documents", ec))
        if (entry.path().extension() == ".xdoc")
            images.push_back(entry.path());
    return images;
}

} // namespace

// The first read of a large file keeps its image and the next reads hold
// what the scan built, for the fixture and every description the
// installation ships; a small file keeps none.
TEST(TalXmlDocumentImage, AReadFromTheImageHoldsWhatTheScanBuilt) {
    const auto dir = FreshTestFolder("xml-image");
    const ScopedEnv cache("XDG_CACHE_HOME", (dir / "cache").string());
    std::vector<std::string> files{(dir / "large.xml").string(), (dir / "small.xml").string()};
    WriteBytes(files[0], LargeFixture());
    WriteBytes(files[1], "<r a=\"&amp;\"><x>1</x></r>");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(KUVO_SOURCE_DIR "/Plugins"))
        if (entry.path().string().find("/data/") != std::string::npos && entry.path().extension() == ".dexml" &&
            entry.file_size() >= 8192)
            files.push_back(entry.path().string());
    ASSERT_GT(files.size(), 4u);
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        const std::size_t before = ImagesIn(dir / "cache").size();
        ExpectReadAsTheTree(file);
        const std::vector<std::filesystem::path> images = ImagesIn(dir / "cache");
        EXPECT_EQ(images.size(), before + (file == files[1] ? 0 : 1));
        ExpectReadAsTheTree(file);
        ExpectReadAsTheTree(file);
        EXPECT_EQ(ImagesIn(dir / "cache").size(), images.size());
    }
}

// An image that is not whole, or not of these bytes, is set aside: the read
// holds what the scan builds, and leaves the right image in its place. That
// covers every cut of it, bytes changed throughout, and records edited with
// the image's digest made again to match (a link that points back, past the
// end or to itself, a view outside the file or its texts, counts that do not
// add up), and what is no image to read at all.
TEST(TalXmlDocumentImage, AnImageNotWholeIsSetAsideAndMadeAgain) {
    const auto dir = FreshTestFolder("xml-image-bad");
    const ScopedEnv cache("XDG_CACHE_HOME", (dir / "cache").string());
    const std::string file = (dir / "large.xml").string();
    WriteBytes(file, LargeFixture());
    ExpectReadAsTheTree(file);
    const std::vector<std::filesystem::path> images = ImagesIn(dir / "cache");
    ASSERT_EQ(images.size(), 1u);
    const std::string good = ReadBytes(images[0]);
    ASSERT_GT(good.size(), 64u);

    struct Counts {
        std::uint32_t elements, attributes, pieces, texts;
    };
    Counts counts;
    std::memcpy(&counts, good.data() + 32, sizeof counts);
    ASSERT_GT(counts.texts, 0u);
    const std::size_t elements = 64, attributes = elements + 32 * std::size_t(counts.elements),
                      pieces = attributes + 16 * std::size_t(counts.attributes),
                      lengths = pieces + 12 * std::size_t(counts.pieces);
    // The image with one word set (or two in a row), its digest made again.
    const auto edited = [&](std::size_t at, std::uint32_t word, std::uint32_t next = 0, bool both = false) {
        std::string image = good;
        std::memcpy(image.data() + at, &word, sizeof word);
        if (both)
            std::memcpy(image.data() + at + 4, &next, sizeof next);
        const std::uint64_t digest = XXH64(image.data() + 64, image.size() - 64, 0);
        std::memcpy(image.data() + 56, &digest, sizeof digest);
        return image;
    };
    std::vector<std::pair<std::string, std::string>> variants{
        {"empty", ""},
        {"header only", good.substr(0, 64)},
        {"a child link back to the top", edited(elements + 32 * 1 + 16, 0)},
        {"a sibling link past the end", edited(elements + 20, counts.elements)},
        {"a piece linked to itself", edited(pieces + 8, 0)},
        {"a name past the file's end", edited(elements, std::uint32_t(LargeFixture().size()))},
        {"a name in the held texts", edited(elements, 0x80000000u)},
        {"a value in a held text that is not there", edited(attributes + 8, 0x80000000u | counts.texts)},
        {"held texts of another length", edited(lengths, 0)},
        {"a held value of another length", edited(attributes + 12, 1)},
        {"attributes past the list", edited(elements + 12, counts.attributes + 1)},
        {"one element more than it holds", edited(32, counts.elements + 1)},
        {"another file's size", edited(16, std::uint32_t(LargeFixture().size() + 1))},
        {"another version", edited(8, 2)},
    };
    for (std::size_t cut = 1; cut < good.size(); cut += good.size() / 40)
        variants.emplace_back("cut at " + std::to_string(cut), good.substr(0, cut));
    for (std::size_t at = 0; at < good.size(); at += good.size() / 60 + 1) {
        std::string image = good;
        image[at] = char(image[at] ^ 0x5A);
        variants.emplace_back("byte " + std::to_string(at) + " changed", image);
    }
    for (const auto& [what, image] : variants) {
        SCOPED_TRACE(what);
        WriteBytes(images[0], image);
        ExpectReadAsTheTree(file);
        EXPECT_EQ(ReadBytes(images[0]), good);
    }
    // Not a file to read whole: a pipe no one writes (the read must not
    // wait), and a file of a terabyte (nothing holds it).
    for (const bool pipe : {true, false}) {
        SCOPED_TRACE(pipe ? "a pipe" : "a terabyte");
        std::filesystem::remove(images[0]);
        if (pipe) {
            ASSERT_EQ(::mkfifo(images[0].c_str(), 0600), 0);
        } else {
            WriteBytes(images[0], good);
            std::filesystem::resize_file(images[0], std::uintmax_t(1) << 40);
        }
        ExpectReadAsTheTree(file);
        EXPECT_EQ(ReadBytes(images[0]), good);
    }

    // A whole image is what the read takes, without the scan: the top's
    // first attribute edited to the value of its second is read so.
    std::uint32_t second[2];
    std::memcpy(second, good.data() + attributes + 16 + 8, sizeof second);
    const std::string image = edited(attributes + 8, second[0], second[1], true);
    WriteBytes(images[0], image);
    CTalXmlDocument document(file);
    std::string error;
    ASSERT_TRUE(document.Read(error)) << error;
    EXPECT_EQ(document.Root().AttributeOr("a", "-"), "");
    EXPECT_EQ(ReadBytes(images[0]), image);
}

// The image goes with the bytes: a file changed in place (same size) is read
// as it is now. Without a cache home nothing is kept, and the file is read.
TEST(TalXmlDocumentImage, GoesWithTheBytesAndNeedsACacheHome) {
    const auto dir = FreshTestFolder("xml-image-bytes");
    const std::string file = (dir / "large.xml").string();
    std::string text = LargeFixture();
    WriteBytes(file, text);
    {
        const ScopedEnv cache("XDG_CACHE_HOME", (dir / "cache").string());
        ExpectReadAsTheTree(file);
        text.replace(text.find("Other"), 5, "Later");
        WriteBytes(file, text);
        ExpectReadAsTheTree(file);
        CTalXmlDocument document(file);
        std::string error;
        ASSERT_TRUE(document.Read(error)) << error;
        EXPECT_TRUE(document.Top("Later"));
        EXPECT_FALSE(document.Top("Other"));
        EXPECT_EQ(ImagesIn(dir / "cache").size(), 2u);
    }
    const ScopedEnv relative("XDG_CACHE_HOME", std::string("cache"));
    const ScopedEnv home("HOME", std::nullopt);
    const std::string before = ReadBytes(file);
    ExpectReadAsTheTree(file);
    EXPECT_FALSE(std::filesystem::exists("cache"));
    EXPECT_EQ(ReadBytes(file), before);
}
