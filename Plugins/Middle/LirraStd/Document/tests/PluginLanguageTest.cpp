// The plug-in library's texts by UI language: its English language library
// beside it, its built-in Japanese table otherwise.

#include "LirraDocTestSupport.h"

#include "PluginFramework/testsupport/LanguageTest.h"
#include "PluginFramework/testsupport/PluginBinding.h"

using namespace lirradoc;

namespace {

const std::string kPluginDir = KUVO_LIRRA_PLUGIN_DIR;

class LirraLanguage : public ::testing::TestWithParam<testsupport::LanguageCase> {};

} // namespace

// The library loaded from a folder of its own as the host loads it, on the
// network sample, without a kernel plug-in: the stack's header is made, its
// tables are not (the stack's objects are the kernel's), and the run fails.
TEST_P(LirraLanguage, ResultLinesOfThePluginLibrary) {
    const testsupport::LanguageCase& c = GetParam();
    const fs::path folder = testsupport::TestWorkFolder();
    const std::string library = testsupport::LinkPluginFolder(
        kPluginDir, "LirraStd", (folder / "plugin").string(), kPluginDir + "/LirraStd.1033.so", c.libraries);
    CRecordingHost host;
    // The CPU's UART channel the sample's PPP link runs over.
    host.cpu.ints["CFG_PERIPH_UART"][-1] = 5;
    host.cpu.ints["CFG_PERIPH_UART_USE"][2] = 1;
    host.cpu.texts["CFG_PERIPH_UARTID"][2] = "DID_UART2";
    CFakeNetwork network;
    CPluginBinding plugin(library);
    ASSERT_TRUE(plugin.table) << plugin.error;
    const std::string cfgDir = KUVO_BIN_DIR;
    const std::string rootDir = fs::path(cfgDir).parent_path().string();
    const std::string pluginFile = kPluginDir + "/LirraStd.plugin";
    const ZoltpHostInfo info{host.Handle(), c.language, rootDir.c_str(), cfgDir.c_str()};
    const ZoltpChipInfo chip{"Kuvo", "RZ/A2M", "RZ/A2M Evaluation Board", {0, 0, 0, 0}};
    ASSERT_EQ(plugin.start(&info, &chip, pluginFile.c_str()), 0);
    const std::string sample = std::string(KUVO_SOURCE_DIR) + "/samples/RZA2M-Net/KuvoProject.tvc";
    ASSERT_EQ(plugin.table->OpenProject(sample.c_str()), 0);
    ASSERT_TRUE(plugin.table->Validate());
    const fs::path out = folder / "out";
    fs::create_directories(out);
    EXPECT_EQ(plugin.table->GenerateSource(out.string().c_str(), "GCC"), -1);
    plugin.finish();

    const std::string success = c.fromLibrary ? "Success" : Cp932("成功");
    const std::string failure = c.fromLibrary ? "Failure" : Cp932("失敗");
    ASSERT_GE(host.lines.size(), 3u);
    EXPECT_EQ(host.lines[0].second, (out / "lirra_cfg.h").string() + " :" + success);
    EXPECT_EQ(host.lines[1].second, (out / "lirra_cfg.c").string() + " :" + failure);
    EXPECT_EQ(host.lines[2].second,
              "\tthe kernel has no task \"ID_LIRRA_TMR_TSK\" of the TCP/IP stack (CFG_LIRRA_KNL_TSKID)");
    // A copied file succeeds whatever the kernel holds.
    const std::string copied = (out / "lirra_ver.h").string() + " :" + success;
    EXPECT_TRUE(std::any_of(host.lines.begin(), host.lines.end(), [&](const auto& line) {
        return line.second == copied;
    })) << copied;
}

// Validation's lines in the plug-in's UI language, in the one format of every
// plug-in: a value the reading could not take, as the project holds it, with
// its setting's limits; a message of the stack's own behind its keys.
TEST_P(LirraLanguage, ValidationLinesOfThePluginLibrary) {
    const testsupport::LanguageCase& c = GetParam();
    const fs::path folder = testsupport::TestWorkFolder();
    const std::string library = testsupport::LinkPluginFolder(
        kPluginDir, "LirraStd", (folder / "plugin").string(), kPluginDir + "/LirraStd.1033.so", c.libraries);
    const std::string source = std::string(KUVO_SOURCE_DIR) + "/samples/RZA2M-Net";
    std::string text = testsupport::ReadFile(source + "/KuvoProject.tvc");
    for (const auto& edit :
         {std::pair<std::string, std::string>{"<CFG_LIRRA_SOCPORT>80<", "<CFG_LIRRA_SOCPORT>80abc<"},
          {"<CFG_LIRRA_SSL_VERSION>3<", "<CFG_LIRRA_SSL_VERSION>1<"}}) {
        ASSERT_NE(text.find(edit.first), std::string::npos) << edit.first;
        text.replace(text.find(edit.first), edit.first.size(), edit.second);
    }
    const fs::path project = folder / "project";
    fs::create_directories(project);
    fs::copy(source, project, fs::copy_options::recursive);
    testsupport::WriteFile(project / "KuvoProject.tvc", text);
    CRecordingHost host;
    host.cpu.ints["CFG_PERIPH_UART"][-1] = 5;
    host.cpu.ints["CFG_PERIPH_UART_USE"][2] = 1;
    host.cpu.texts["CFG_PERIPH_UARTID"][2] = "DID_UART2";
    CFakeNetwork network;
    CPluginBinding plugin(library);
    ASSERT_TRUE(plugin.table) << plugin.error;
    const std::string cfgDir = KUVO_BIN_DIR;
    const std::string rootDir = fs::path(cfgDir).parent_path().string();
    const std::string pluginFile = kPluginDir + "/LirraStd.plugin";
    const ZoltpHostInfo info{host.Handle(), c.language, rootDir.c_str(), cfgDir.c_str()};
    const ZoltpChipInfo chip{"Kuvo", "RZ/A2M", "RZ/A2M Evaluation Board", {0, 0, 0, 0}};
    ASSERT_EQ(plugin.start(&info, &chip, pluginFile.c_str()), 0);
    ASSERT_EQ(plugin.table->OpenProject((project / "KuvoProject.tvc").string().c_str()), 0);
    EXPECT_FALSE(plugin.table->Validate());
    plugin.finish();

    std::vector<std::string> lines;
    for (const auto& line : host.lines)
        lines.push_back(line.second);
    // A line is in one language: English with the plug-in's language
    // library, its built-in Japanese without it, the framework's problem
    // texts as the stack's own.
    const std::vector<std::string> expected = {
        !c.fromLibrary ? Cp932("[Middle-Lirra] Socket ID_SOC1: CFG_LIRRA_SOCPORT = \"80abc\": "
                                   "0～65535 の整数ではありません。")
                           : "[Middle-Lirra] Socket ID_SOC1: CFG_LIRRA_SOCPORT = \"80abc\": not an "
                             "integer from 0 to 65535.",
        c.fromLibrary
            ? "[Middle-Lirra] SSL: CFG_LIRRA_SSL_VERSION = \"1\", CFG_LIRRA_SSL_VERSION_MIN = \"2\": "
              "The SSL version in use is below the lowest SSL version accepted."
            : Cp932("[Middle-Lirra] SSL: CFG_LIRRA_SSL_VERSION = \"1\", "
                    "CFG_LIRRA_SSL_VERSION_MIN = \"2\": "
                    "使用するSSLバージョンと切断対象とするSSLバージョンの範囲が不正です。")};
    EXPECT_EQ(lines, expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, LirraLanguage, ::testing::ValuesIn(testsupport::EnglishLanguageCases()));
