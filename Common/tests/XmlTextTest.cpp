#include "Common/XmlText.h"

#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>

#include <gtest/gtest.h>

#include <sstream>

TEST(XmlText, ControlBytesAreDroppedAndMultibyteCharactersKept) {
    const struct {
        std::string text;
        std::string kept;
    } cases[] = {
        {"a\x01"
         "b",
         "ab"},
        {std::string("ID\0X", 4), "IDX"},
        {"tab\there\nline\r\x7F", "tabhereline"},
        {"\x83\x5C\x83\x7E", "\x83\x5C\x83\x7E"}, // code page 932: trail bytes are never controls
        {"\xE8\xA8\xAD\xE5\xAE\x9A", "\xE8\xA8\xAD\xE5\xAE\x9A"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WithoutControlBytes(c.text), c.kept) << c.text;
}

// What the writer makes of a tree can be read back by an XML parser: no
// character XML 1.0 cannot hold, tab and line breaks kept.
TEST(XmlText, TheTreeKeepsOnlyWhatXmlCanHold) {
    boost::property_tree::ptree tree;
    tree.put("Project.Task.<xmlattr>.objname", std::string("a\x01"
                                                           "b\x1F",
                                                           4));
    tree.put("Project.Task.CFG_TASK", std::string("main\x0B_task\x00", 11));
    tree.put("Project.Task.CFG_NOTE", "one\ttwo");
    DropXmlForbiddenCharacters(tree);
    EXPECT_EQ(tree.get<std::string>("Project.Task.<xmlattr>.objname"), "ab");
    EXPECT_EQ(tree.get<std::string>("Project.Task.CFG_TASK"), "main_task");
    EXPECT_EQ(tree.get<std::string>("Project.Task.CFG_NOTE"), "one\ttwo");
    std::ostringstream written;
    boost::property_tree::write_xml(written, tree);
    std::istringstream in(written.str());
    boost::property_tree::ptree read;
    EXPECT_NO_THROW(boost::property_tree::read_xml(in, read));
}
