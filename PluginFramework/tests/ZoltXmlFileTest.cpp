#include "PluginFramework/ZoltXmlFile.h"
#include "PluginFramework/testsupport/TestFiles.h"

#include <gtest/gtest.h>

#include <boost/property_tree/xml_parser.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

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
    std::ofstream(path) << "<?xml version=\"1.0\"?>\n<Root a=\"1\">\n\n   <Leaf> x </Leaf>\n"
                           "  <Empty/>\n  <!-- note -->\n  <Inner>\n    <B/>\n  </Inner>\n</Root>\n";
    std::string error;
    ASSERT_TRUE(ZoltWriteXmlFile(path, ReadTree(path), error));
    const std::string first = testsupport::ReadFile(path);
    EXPECT_EQ(first,
              "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Root a=\"1\">\n  <Leaf> x </Leaf>\n  <Empty/>\n"
              "  <!-- note -->\n  <Inner>\n    <B/>\n  </Inner>\n</Root>\n");
    ASSERT_TRUE(ZoltWriteXmlFile(path, ReadTree(path), error));
    EXPECT_EQ(testsupport::ReadFile(path), first);
}

TEST(ZoltXmlFile, FailedWriteLeavesTheFile) {
    const std::string dir = std::string(KUVO_TEST_WORK_DIR) + "/xmlfail";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir + "/b.xml.saving~");
    const std::string path = dir + "/b.xml";
    std::ofstream(path) << "old";
    std::string error;
    EXPECT_FALSE(ZoltWriteXmlFile(path, boost::property_tree::ptree(), error));
    EXPECT_EQ(error, "XMLException Error at file \"" + path + "\", line 0\n  Message: cannot open file");
    EXPECT_EQ(testsupport::ReadFile(path), "old");
    EXPECT_FALSE(ZoltWriteXmlFile(dir + "/missing/c.xml", boost::property_tree::ptree(), error));
}

} // namespace
