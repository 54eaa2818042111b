// The plug-in's texts by UI language: its English language library beside
// it, its built-in Japanese table otherwise.

#include "CpuTestSupport.h"

#include "Plugins/CPU/KuvoStdCpuRZA2/Model/PluginResourceTable.h"

#include "Platform/Gui/Images.h"
#include "PluginFramework/testsupport/LanguageTest.h"
#include "PluginFramework/testsupport/PluginBinding.h"

namespace {

const std::string kPluginDir = KUVO_RZA2_PLUGIN_DIR;
const std::string kEnglishLibrary = kPluginDir + "/KuvoStdCpuRZA2.1033.so";

} // namespace

TEST(CpuLanguageLibrary, TranslatesEveryTextKeepingItsPlaces) {
    testsupport::ExpectCompleteTranslation(PluginResourceTable(), kEnglishLibrary, 1033);
}

class CpuLanguage : public ::testing::TestWithParam<testsupport::LanguageCase> {};

// The plug-in library loaded from a folder of its own as the host loads it:
// the result lines of a generation.
TEST_P(CpuLanguage, ResultLinesOfThePluginLibrary) {
    const testsupport::LanguageCase& c = GetParam();
    const fs::path folder = testsupport::TestWorkFolder();
    const std::string library = testsupport::LinkPluginFolder(
        kPluginDir, "KuvoStdCpuRZA2", (folder / "plugin").string(), kEnglishLibrary, c.libraries);
    CFakeHostFrame frame;
    CPluginBinding plugin(library);
    ASSERT_TRUE(plugin.table) << plugin.error;
    const std::string cfgDir = KUVO_BIN_DIR;
    const std::string rootDir = fs::path(cfgDir).parent_path().string();
    const std::string pluginFile = kPluginDir + "/KuvoStdCpuRZA2.plugin";
    const ZoltpHostInfo host{frame.Handle(), c.language, rootDir.c_str(), cfgDir.c_str()};
    const ZoltpChipInfo chip{"Kuvo", "RZ/A2M", "RZ/A2M Evaluation Board", {0, 0, 0, 0}};
    ASSERT_EQ(plugin.start(&host, &chip, pluginFile.c_str()), 0);
    ASSERT_EQ(plugin.table->NewProject(nullptr), 0);
    const fs::path out = folder / "out";
    fs::create_directories(out);
    EXPECT_EQ(plugin.table->GenerateSource(out.string().c_str(), "GCC"), 0);
    // The pictures are the library's own, whatever the language.
    EXPECT_NE(plugin.table->GetIcon(), nullptr);
    const HBITMAP bitmap = plugin.table->GetBitmap();
    BITMAP info{};
    ASSERT_EQ(GetObject(bitmap, sizeof info, &info), int(sizeof info));
    EXPECT_EQ(info.bmWidth, 288) << "a strip of 16-pixel images";
    EXPECT_EQ(info.bmHeight, 16);
    EXPECT_EQ(info.bmBitsPixel, 24);
    DeleteObject(bitmap);
    plugin.finish();

    const std::string success = c.fromLibrary ? "Success" : Cp932("成功");
    EXPECT_EQ(frame.Texts(), ResultLines(out, success));
}

INSTANTIATE_TEST_SUITE_P(Cases, CpuLanguage, ::testing::ValuesIn(testsupport::EnglishLanguageCases()));
