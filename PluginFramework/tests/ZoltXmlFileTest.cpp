/*
 * Checks how XML trees and project files are written back to disk, by comparing whole files byte
 * for byte. Each test puts a small text into a work folder, passes it through ZoltWriteXmlFile or
 * ZoltRewriteProjectFile, and reads the result back. The project tests hand in two callbacks, one
 * that edits the parsed tree and one that reports a file without a project, and record which of
 * them ran. The failure cases also pin the exact error text and that the old content survives.
 */
#include "PluginFramework/ZoltXmlFile.h"
#include "PluginFramework/testsupport/TestFiles.h"

#include "Platform/MessageBox.h"

#include <gtest/gtest.h>

#include <boost/property_tree/xml_parser.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Read without trim_whitespace, so the tree keeps comments, the blanks around a text and the line
// breaks between elements. The writer gets all of these and has to sort out which to drop.
boost::property_tree::ptree ReadTree(const std::string& path) {
    boost::property_tree::ptree tree;
    std::ifstream in(path, std::ios::binary);
    boost::property_tree::read_xml(in, tree);
    return tree;
}

TEST(ZoltXmlFile, RewritingAFileGivesTheSameBytesAndKeepsTexts) {
    const std::string dir = std::string(KUVO_TEST_WORK_DIR) + "/xml";
    std::filesystem::create_directories(dir);
    const std::string path = dir + "/a.xml";
    // The unnamed stream closes at the end of this statement, so the text is on disk before
    // ReadTree opens the file.
    std::ofstream(path) << "<?xml version=\"1.0\"?>\n<Root a=\"1\">\n\n   <Leaf> x </Leaf>\n"
                           "  <Empty/>\n  <!-- note -->\n  <Inner>\n    <B/>\n  </Inner>\n</Root>\n";
    std::string error;
    ASSERT_TRUE(ZoltWriteXmlFile(path, ReadTree(path), error));
    const std::string first = testsupport::ReadFile(path);
    EXPECT_EQ(first,
              "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Root a=\"1\">\n  <Leaf> x </Leaf>\n  <Empty/>\n"
              "  <!-- note -->\n  <Inner>\n    <B/>\n  </Inner>\n</Root>\n");
    // The second round reads the indentation the first one wrote; if that were kept as text, blank
    // lines would pile up with each save.
    ASSERT_TRUE(ZoltWriteXmlFile(path, ReadTree(path), error));
    EXPECT_EQ(testsupport::ReadFile(path), first);
}

TEST(ZoltXmlFile, FailedWriteLeavesTheFile) {
    const std::string dir = std::string(KUVO_TEST_WORK_DIR) + "/xmlfail";
    std::filesystem::remove_all(dir);
    // A directory takes the name b.xml.saving~, so no file can be opened for writing under it, and
    // the write has to fail with b.xml untouched.
    std::filesystem::create_directories(dir + "/b.xml.saving~");
    const std::string path = dir + "/b.xml";
    std::ofstream(path) << "old";
    std::string error;
    EXPECT_FALSE(ZoltWriteXmlFile(path, boost::property_tree::ptree(), error));
    EXPECT_EQ(error, "XMLException Error at file \"" + path + "\", line 0\n  Message: cannot open file");
    EXPECT_EQ(testsupport::ReadFile(path), "old");
    EXPECT_FALSE(ZoltWriteXmlFile(dir + "/missing/c.xml", boost::property_tree::ptree(), error));
}

// A project file rewritten with a section: the one held is replaced in its
// place, or the section comes last; what else the file holds stays.
struct RewriteCase {
    const char* name;
    const char* before;
    const char* processor; // the Kernel section to replace: by its processor attribute; null: the first
    const char* after;
};

TEST(ZoltXmlFile, ProjectSectionIsReplacedInPlaceOrAppended) {
    const char* head = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";
    const RewriteCase cases[] = {
        {"appended", "<KuvoProject><CPU/></KuvoProject>", nullptr,
         "<KuvoProject>\n  <CPU/>\n  <Kernel new=\"1\"/>\n</KuvoProject>\n"},
        {"first replaced in place", "<KuvoProject><Kernel old=\"1\"/><CPU/><Kernel old=\"2\"/></KuvoProject>",
         nullptr, "<KuvoProject>\n  <Kernel new=\"1\"/>\n  <CPU/>\n  <Kernel old=\"2\"/>\n</KuvoProject>\n"},
        {"matching one replaced",
         "<KuvoProject><Kernel processor=\"a\"/><Kernel processor=\"b\"/></KuvoProject>", "b",
         "<KuvoProject>\n  <Kernel processor=\"a\"/>\n  <Kernel new=\"1\"/>\n</KuvoProject>\n"},
        {"none matching: appended", "<KuvoProject><Kernel processor=\"a\"/></KuvoProject>", "c",
         "<KuvoProject>\n  <Kernel processor=\"a\"/>\n  <Kernel new=\"1\"/>\n</KuvoProject>\n"},
    };
    for (const RewriteCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = testsupport::TestWorkFolder() + "/project.tvc";
        testsupport::WriteFile(path, c.before);
        bool missing = false;
        std::string error;
        const bool written = ZoltRewriteProjectFile(
            path,
            [&](boost::property_tree::ptree& project) {
                boost::property_tree::ptree section;
                // The new section has just this attribute, so old="1" missing from the expected
                // text shows that the section is replaced whole, not merged.
                section.put("<xmlattr>.new", "1");
                // Left empty when the case names no processor; the first Kernel is then the one
                // replaced.
                std::function<bool(const boost::property_tree::ptree&)> match;
                if (c.processor)
                    match = [&](const boost::property_tree::ptree& held) {
                        // The default makes a Kernel without the attribute compare as an empty
                        // text instead of throwing.
                        return held.get("<xmlattr>.processor", std::string()) == c.processor;
                    };
                ZoltReplaceChild(project, "Kernel", section, match);
            },
            error, [&] { missing = true; });
        EXPECT_TRUE(written) << error;
        EXPECT_FALSE(missing);
        EXPECT_EQ(testsupport::ReadFile(path), head + std::string(c.after));
    }
}

// A file that is no project is left alone; why it could not be read or
// written comes back as the positioned text, and nothing is shown.
TEST(ZoltXmlFile, ProjectFileWithoutProjectOrUnreadableIsLeftAlone) {
    Platform::CMessageBoxRecorder boxes;
    const std::string folder = testsupport::TestWorkFolder();
    const std::string path = folder + "/project.tvc";
    const struct {
        const char* text;
        bool missing;
        const char* error; // after the file's name
    } cases[] = {
        {"<Other/>", true, ""},
        {"<KuvoProject><CPU>", false, "\", line 1\n  Message: unexpected end of data"},
        {"no xml", false, "\", line 1\n  Message: expected <"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        testsupport::WriteFile(path, c.text);
        bool put = false, missing = false;
        // Starts non-empty so that the <Other/> case proves the call clears an old message.
        std::string error = "stale";
        EXPECT_FALSE(ZoltRewriteProjectFile(
            path, [&](boost::property_tree::ptree&) { put = true; }, error, [&] { missing = true; }));
        EXPECT_FALSE(put);
        EXPECT_EQ(missing, c.missing);
        EXPECT_EQ(error, *c.error ? "XMLException Error at file \"" + path + c.error : std::string());
        EXPECT_EQ(testsupport::ReadFile(path), c.text);
    }
    std::string error;
    // Called without the missing callback, which is optional.
    EXPECT_FALSE(ZoltRewriteProjectFile(
        folder + "/absent.tvc", [](boost::property_tree::ptree&) {}, error));
    EXPECT_EQ(error, "XMLException Error at file \"" + folder +
                         "/absent.tvc\", line 0\n  Message: cannot open file");
    EXPECT_TRUE(boxes.requests.empty());
}

} // namespace
