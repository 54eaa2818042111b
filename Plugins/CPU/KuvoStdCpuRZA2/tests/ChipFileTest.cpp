// The chip catalogue as the CPU plug-in reads it.

#include "CpuTestSupport.h"

#include "Common/ChipFile.h"

namespace {

bool LoadCatalogue(CChipFile& catalogue, const std::string& text, std::string* errorText = nullptr) {
    const fs::path file = fs::path(testsupport::TestWorkFolder()) / "chips.xml";
    testsupport::WriteFile(file, text);
    std::string error;
    const bool loaded = catalogue.Load(error, file.string().c_str());
    if (errorText)
        *errorText = error;
    return loaded;
}

std::vector<std::string> ChipNames(const CChipFile& catalogue) {
    std::vector<std::string> names;
    for (const CChipData& chip : catalogue.chips)
        names.push_back(chip.name);
    return names;
}

} // namespace

TEST(ChipCatalogue, ReadsChipsTargetsAndTheCatalogueAttributes) {
    CChipFile catalogue;
    ASSERT_TRUE(LoadCatalogue(catalogue, "<Chips vendor=\"V\" family=\"F\" core=\"Cortex-A9\">\n"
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
    EXPECT_EQ(ChipNames(catalogue), (std::vector<std::string>{"A", "B", "C"}));

    const CChipData& a = catalogue.chips[0];
    EXPECT_EQ(a.owner, &catalogue);
    EXPECT_EQ(a.dexmlFile, "a.dexml");
    EXPECT_EQ(a.description, "First");
    ASSERT_EQ(a.targets.size(), 2u);
    EXPECT_EQ(a.targets[0].name, "B1");
    EXPECT_EQ(a.targets[0].initProject, "p/b1.tvc");
    EXPECT_EQ(a.targets[1].name, "B2");
    EXPECT_EQ(a.targets[1].initProject, "");

    // A description that starts with an element has no text; a chip without targets has none.
    EXPECT_EQ(catalogue.chips[1].description, "");
    EXPECT_TRUE(catalogue.chips[1].targets.empty());
    EXPECT_EQ(catalogue.chips[2].owner, &catalogue);

    EXPECT_EQ(catalogue.FindChip("B"), &catalogue.chips[1]);
    EXPECT_EQ(catalogue.FindChip("b"), nullptr);
    EXPECT_EQ(a.FindTarget("B1"), &a.targets[0]);
    EXPECT_EQ(a.FindTarget("b1"), nullptr);
}

TEST(ChipCatalogue, ElementsBeforeTheFirstChipAreNoChips) {
    CChipFile catalogue;
    ASSERT_TRUE(LoadCatalogue(catalogue, "<Chips><family name=\"x\"/><chip name=\"A\"/><board/></Chips>"));
    EXPECT_EQ(ChipNames(catalogue), (std::vector<std::string>{"A", ""}));
}

TEST(ChipCatalogue, ReadingAgainReplacesTheChips) {
    CChipFile catalogue;
    const std::string text = "<Chips vendor=\"V\"><chip name=\"A\"/><chip name=\"B\"/></Chips>";
    ASSERT_TRUE(LoadCatalogue(catalogue, text));
    ASSERT_TRUE(LoadCatalogue(catalogue, text));
    EXPECT_EQ(ChipNames(catalogue), (std::vector<std::string>{"A", "B"}));
}

TEST(ChipCatalogue, AFileThatDoesNotParseLeavesTheCatalogueAsItWas) {
    CChipFile catalogue;
    ASSERT_TRUE(LoadCatalogue(catalogue, "<Chips vendor=\"V\"><chip name=\"A\"/></Chips>"));
    std::string errorText;
    EXPECT_FALSE(LoadCatalogue(catalogue, "<Chips vendor=\"W\">\n<chip name=\"B\">\n</Chips>", &errorText));
    EXPECT_EQ(catalogue.vendor, "V");
    EXPECT_EQ(ChipNames(catalogue), (std::vector<std::string>{"A"}));
    const std::string file = (fs::path(testsupport::TestWorkFolder()) / "chips.xml").string();
    EXPECT_EQ(errorText.rfind("XMLException Error at file \"" + file + "\", line ", 0), 0u) << errorText;
    EXPECT_NE(errorText.find(", column "), std::string::npos);
    EXPECT_NE(errorText.find("\n   Message: "), std::string::npos);

    EXPECT_FALSE(catalogue.Load(errorText, nullptr));
    EXPECT_EQ(ChipNames(catalogue), (std::vector<std::string>{"A"}));
}

TEST(ChipCatalogue, MissingAttributesKeepTheCatalogueTexts) {
    CChipFile catalogue;
    ASSERT_TRUE(LoadCatalogue(catalogue, "<Chips vendor=\"V\" core=\"C\"/>"));
    ASSERT_TRUE(LoadCatalogue(catalogue, "<Chips family=\"F\"/>"));
    EXPECT_EQ(catalogue.vendor, "V");
    EXPECT_EQ(catalogue.family, "F");
    EXPECT_EQ(catalogue.core, "C");
    EXPECT_TRUE(catalogue.chips.empty());
}

TEST(ChipCatalogue, AFileWithoutElementsEmptiesTheChipsAndKeepsTheTexts) {
    CChipFile catalogue;
    ASSERT_TRUE(LoadCatalogue(catalogue, "<Chips vendor=\"V\"><chip name=\"A\"/></Chips>"));
    ASSERT_TRUE(LoadCatalogue(catalogue, "<?xml version=\"1.0\"?>\n<!-- no chips yet -->\n"));
    EXPECT_TRUE(catalogue.chips.empty());
    EXPECT_EQ(catalogue.vendor, "V");
}

// Paths that name no readable file: no catalogue, and no crash on a folder.
TEST(ChipCatalogue, AFolderOrAMissingFileIsNoCatalogue) {
    const fs::path folder = testsupport::TestWorkFolder();
    const std::string paths[] = {folder.string(), (folder / "none.xml").string(), ""};
    for (const std::string& path : paths) {
        CChipFile catalogue;
        ASSERT_TRUE(LoadCatalogue(catalogue, "<Chips vendor=\"V\"><chip name=\"A\"/></Chips>"));
        std::string errorText;
        EXPECT_FALSE(catalogue.Load(errorText, path.c_str())) << path;
        EXPECT_EQ(ChipNames(catalogue), (std::vector<std::string>{"A"})) << path;
        EXPECT_EQ(errorText.rfind("XMLException Error at file \"" + path + "\", line ", 0), 0u) << errorText;
    }
}

TEST(CpuPluginFile, ReadsTheFirstChipFileWithItsMacroExpanded) {
    const fs::path file = fs::path(testsupport::TestWorkFolder()) / "cpu.plugin";
    testsupport::WriteFile(file, "<Plugin class=\"cfgCpuPlugin\">\n"
                                 "  <chipfile>lower/case.xml</chipfile>\n"
                                 "  <ChipFile>$(KUVO_CFG_STD)\\CPU\\chips.xml</ChipFile>\n"
                                 "  <ChipFile>second.xml</ChipFile>\n"
                                 "  <StyleSheet>$(KUVO_CFG)/a.xsl</StyleSheet>\n"
                                 "</Plugin>\n");
    CStartedCpuPlugin started("/opt/kuvo/bin", file.string(), "", "", "");
    const CZoltpPluginFileCpu* pluginFile = started.Plugin()->GetCpuPluginFile();
    EXPECT_EQ(pluginFile->GetChipFile(), "/opt/kuvo/bin/Standard/CPU/chips.xml");
    EXPECT_EQ(pluginFile->GetStyleSheet(), "/opt/kuvo/bin/a.xsl");
    EXPECT_EQ(pluginFile->GetPath(), file.string());
}
