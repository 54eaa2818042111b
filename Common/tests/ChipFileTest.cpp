// The chip catalogue, as the host's wizard and the CPU plug-in read it.

#include "Common/ChipFile.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Gives each test one catalogue file to write and read back. A test may call Load several times on
// the same catalogue object to see what a second read replaces and what it keeps.
class ChipCatalogue : public ::testing::Test {
protected:
    std::string Path() const { return (folder / "chips.xml").string(); }

    // Overwrites the file with the text, then reads it through the catalogue's own Load, so the
    // tests cover reading from disk too. The error text is handed out only when asked for.
    bool Load(CChipFile& catalogue, const std::string& text, std::string* errorText = nullptr) {
        WriteBytes(Path(), text);
        std::string error;
        const bool loaded = catalogue.Load(error, Path().c_str());
        if (errorText)
            *errorText = error;
        return loaded;
    }

    // The names in catalogue order, so one comparison checks count, order and content together.
    static std::vector<std::string> ChipNames(const CChipFile& catalogue) {
        std::vector<std::string> names;
        for (const CChipData& chip : catalogue.chips)
            names.push_back(chip.name);
        return names;
    }

    const std::filesystem::path folder = FreshTestFolder("ChipCatalogue");
};

TEST_F(ChipCatalogue, ReadsChipsTargetsAndTheCatalogueAttributes) {
    CChipFile catalogue;
    // Two descriptions, comments between elements, a target under another element name and a chip
    // under another name: each has its own expectation below.
    ASSERT_TRUE(Load(catalogue, "<?xml version=\"1.0\"?>\n"
                                "<Chips vendor=\"V\" family=\"F\" core=\"Cortex-A9\">\n"
                                "  <chip name=\"A\" dexml_file=\"a.dexml\">\n"
                                "    <description>First</description>\n"
                                "    <description>Second</description>\n"
                                "    <targets>\n"
                                "      <target name=\"B1\" init-project=\"p/b1.tvc\"/>\n"
                                "      <!-- a comment is no target -->\n"
                                "      <board name=\"B2\"/>\n"
                                "    </targets>\n"
                                "  </chip>\n"
                                "  <!-- a comment between chips -->\n"
                                "  <chip name=\"B\"><description><b>bold</b></description></chip>\n"
                                "  <other name=\"C\"/>\n"
                                "</Chips>\n"));
    EXPECT_EQ(catalogue.vendor, "V");
    EXPECT_EQ(catalogue.family, "F");
    EXPECT_EQ(catalogue.core, "Cortex-A9");
    // Elements after the first chip are chips, whatever their name.
    EXPECT_EQ(ChipNames(catalogue), (std::vector<std::string>{"A", "B", "C"}));

    const CChipData& a = catalogue.chips[0];
    // The chip points back to the very catalogue object that was loaded, not to a copy.
    EXPECT_EQ(a.owner, &catalogue);
    EXPECT_EQ(a.dexmlFile, "a.dexml");
    // Of two descriptions the first one counts.
    EXPECT_EQ(a.description, "First");
    // Asserted, since the lines below index the targets and must not run past a shorter list.
    ASSERT_EQ(a.targets.size(), 2u);
    EXPECT_EQ(a.targets[0].name, "B1");
    EXPECT_EQ(a.targets[0].initProject, "p/b1.tvc");
    EXPECT_EQ(a.targets[1].name, "B2");
    // A missing init-project reads as an empty text and does not drop the target.
    EXPECT_EQ(a.targets[1].initProject, "");

    // A description that starts with an element has no text; a chip without targets has none.
    EXPECT_EQ(catalogue.chips[1].description, "");
    EXPECT_TRUE(catalogue.chips[1].targets.empty());
    EXPECT_EQ(catalogue.chips[2].owner, &catalogue);

    // Addresses are compared: a search returns the stored chip itself. Names match by exact case,
    // so "b" finds nothing.
    EXPECT_EQ(catalogue.FindChip("B"), &catalogue.chips[1]);
    EXPECT_EQ(catalogue.FindChip("b"), nullptr);
    EXPECT_EQ(a.FindTarget("B1"), &a.targets[0]);
    EXPECT_EQ(a.FindTarget("b1"), nullptr);
}

TEST_F(ChipCatalogue, ElementsBeforeTheFirstChipAreNoChips) {
    CChipFile catalogue;
    ASSERT_TRUE(Load(catalogue, "<Chips><family name=\"x\"/><note/><chip name=\"A\"/><board/></Chips>"));
    // The two elements ahead of the chip are skipped, even the one with a name. The board after it
    // counts as a chip, and its missing name reads as an empty text.
    EXPECT_EQ(ChipNames(catalogue), (std::vector<std::string>{"A", ""}));
}

TEST_F(ChipCatalogue, ReadingAgainReplacesTheChips) {
    CChipFile catalogue;
    const std::string text = "<Chips vendor=\"V\"><chip name=\"A\"/><chip name=\"B\"/></Chips>";
    ASSERT_TRUE(Load(catalogue, text));
    // If the second read appended instead of replacing, the names would be A, B, A, B.
    ASSERT_TRUE(Load(catalogue, text));
    EXPECT_EQ(ChipNames(catalogue), (std::vector<std::string>{"A", "B"}));
}

TEST_F(ChipCatalogue, MissingAttributesKeepTheCatalogueTexts) {
    CChipFile catalogue;
    ASSERT_TRUE(Load(catalogue, "<Chips vendor=\"V\" core=\"C\"/>"));
    // The second file gives only the family. Vendor "V" and core "C" must therefore come from the
    // first read, while the family is new.
    ASSERT_TRUE(Load(catalogue, "<Chips family=\"F\"/>"));
    EXPECT_EQ(catalogue.vendor, "V");
    EXPECT_EQ(catalogue.family, "F");
    EXPECT_EQ(catalogue.core, "C");
    EXPECT_TRUE(catalogue.chips.empty());
}

TEST_F(ChipCatalogue, AFileWithoutElementsEmptiesTheChipsAndKeepsTheTexts) {
    CChipFile catalogue;
    ASSERT_TRUE(Load(catalogue, "<Chips vendor=\"V\"><chip name=\"A\"/></Chips>"));
    // A file with only a declaration and a comment still loads with success. It empties the chips
    // but, having no attributes to offer, leaves the vendor alone.
    ASSERT_TRUE(Load(catalogue, "<?xml version=\"1.0\"?>\n<!-- no chips yet -->\n"));
    EXPECT_TRUE(catalogue.chips.empty());
    EXPECT_EQ(catalogue.vendor, "V");
}

// A file that does not parse, or a path that names no readable file: the
// catalogue stays as it was, and the error names the file and where.
TEST_F(ChipCatalogue, AFailedReadLeavesTheCatalogueAsItWas) {
    struct Case {
        const char* what;
        std::string path;
        const char* text; // written to the path first, if any
        bool hasLine;     // a parse error says line, column and message
    };
    // The first text carries vendor "W" and chip "B", so anything taken over from a half-read file
    // would show against the expected "V" and "A". Cases without a text name a path that cannot be
    // read as a file.
    const Case cases[] = {
        {"unclosed element", Path(), "<Chips vendor=\"W\">\n<chip name=\"B\">\n</Chips>", true},
        {"mismatched end", Path(), "<cat><chip></cat>", true},
        {"a folder", folder.string(), nullptr, false},
        {"a missing file", (folder / "none.xml").string(), nullptr, false},
        {"an empty path", "", nullptr, false},
    };
    for (const Case& c : cases) {
        CChipFile catalogue;
        // Each case starts from a new catalogue with known content. This load must come before the
        // bad text is written, because both use the same path.
        ASSERT_TRUE(Load(catalogue, "<Chips vendor=\"V\"><chip name=\"A\"/></Chips>"));
        if (c.text)
            WriteBytes(c.path, c.text);
        std::string errorText;
        EXPECT_FALSE(catalogue.Load(errorText, c.path.c_str())) << c.what;
        EXPECT_EQ(catalogue.vendor, "V") << c.what;
        EXPECT_EQ(ChipNames(catalogue), (std::vector<std::string>{"A"})) << c.what;
        // Searching backwards from position 0 can match only at the very start, so this tests for
        // a prefix. Unreadable paths must give the same opening with a line number as parse errors
        // do.
        EXPECT_EQ(errorText.rfind("XMLException Error at file \"" + c.path + "\", line ", 0), 0u)
            << c.what << ": " << errorText;
        // Only parse errors must also give a column and a message on a line of its own, indented
        // by three spaces.
        if (c.hasLine) {
            EXPECT_NE(errorText.find(", column "), std::string::npos) << c.what;
            EXPECT_NE(errorText.find("\n   Message: "), std::string::npos) << c.what;
        }
    }
    CChipFile catalogue;
    ASSERT_TRUE(Load(catalogue, "<Chips vendor=\"V\"><chip name=\"A\"/></Chips>"));
    std::string errorText;
    // A null path must fail like an unreadable one and leave the chips alone. It stands outside
    // the table because the cases hold their path as a std::string, which cannot be null.
    EXPECT_FALSE(catalogue.Load(errorText, nullptr));
    EXPECT_EQ(ChipNames(catalogue), (std::vector<std::string>{"A"}));
}

} // namespace
