// The CPU plug-in's own file: which chip catalogue and style sheet it names.

#include "CpuTestSupport.h"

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
