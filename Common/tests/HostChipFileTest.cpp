/*
 * Writes small XML files into a fresh folder and loads them through one CChipFile. The object is
 * reused on purpose: each later load starts from the state the one before left, so the order of
 * the steps matters.
 */
#include "Common/ChipFile.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

namespace {

// What the host's wizard relies on: elements after the first chip count as
// chips, whatever their name; the first description; a failed load keeps the list.
TEST(ChipFile, ReadsChipsTargetsAndDescriptions) {
    const std::string folder = FreshTestFolder("ChipFile").string();
    std::string error;
    WriteBytes(
        folder + "/c.xml",
        "<?xml version=\"1.0\"?>\n<cat vendor=\"V\" family=\"F\">\n"
        "  <note/>\n"
        "  <chip name=\"A\" dexml_file=\"a.dexml\">\n"
        "    <description>first</description><description>second</description>\n"
        "    <targets><board/><target name=\"T1\" init-project=\"t1.tvc\"/><target name=\"T2\"/></targets>\n"
        "  </chip>\n"
        "  <!-- a comment -->\n"
        "  <chip name=\"B\"><description><b>x</b></description></chip>\n"
        "  <board name=\"C\"/>\n"
        "</cat>\n");
    CChipFile file;
    // The cat element has no core attribute, so this value shows that a load leaves the field of
    // an absent attribute alone.
    file.core = "kept";
    ASSERT_TRUE(file.Load(error, (folder + "/c.xml").c_str()));
    EXPECT_EQ(file.vendor, "V");
    EXPECT_EQ(file.family, "F");
    EXPECT_EQ(file.core, "kept");
    // A, B and the board C; the note ahead of the first chip and the XML comment add nothing.
    ASSERT_EQ(file.chips.size(), 3u);
    EXPECT_EQ(file.chips[0].name, "A");
    EXPECT_EQ(file.chips[0].dexmlFile, "a.dexml");
    EXPECT_EQ(file.chips[0].description, "first");
    // The board inside targets is passed over, unlike the one among the chips.
    ASSERT_EQ(file.chips[0].targets.size(), 2u);
    EXPECT_EQ(file.chips[0].targets[0].initProject, "t1.tvc");
    EXPECT_EQ(file.chips[0].targets[1].name, "T2");
    EXPECT_EQ(file.chips[0].targets[1].initProject, "");
    // The text of B sits in a nested element, which does not count as description text.
    EXPECT_EQ(file.chips[1].description, "");
    EXPECT_TRUE(file.chips[1].targets.empty());
    EXPECT_EQ(file.chips[2].name, "C");
    ASSERT_TRUE(file.Load(error, (folder + "/c.xml").c_str()));
    EXPECT_EQ(file.chips.size(), 3u); // emptied before reading

    // The chip element is never closed, so parsing fails.
    WriteBytes(folder + "/broken.xml", "<cat><chip></cat>");
    EXPECT_FALSE(file.Load(error, (folder + "/broken.xml").c_str()));
    EXPECT_EQ(file.chips.size(), 3u);
    EXPECT_FALSE(file.Load(error, (folder + "/missing.xml").c_str()));
}

} // namespace
