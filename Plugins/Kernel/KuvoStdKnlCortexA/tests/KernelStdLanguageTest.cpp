// The kernel plug-in's texts by UI language: its English language library
// beside it, its built-in Japanese table otherwise.

#include "PluginFramework/testsupport/TestFiles.h"
#include "Plugins/Kernel/KuvoStdKnlCortexA/Model/KernelStdResourceTable.h"

#include "Encoding/Babel.h"
#include "Platform/Gui/Images.h"
#include "Platform/Window.h"
#include "PluginFramework/ZoltKernelObjects.h"
#include "PluginFramework/ZoltpRequests.h"
#include "PluginFramework/testsupport/LanguageTest.h"
#include "PluginFramework/testsupport/PluginBinding.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

const std::string kPluginDir = KUVO_KERNEL_PLUGIN_DIR;
// 1033 is the Windows language identifier of US English.
const std::string kEnglishLibrary = kPluginDir + "/KuvoStdKnlCortexA.1033.so";

} // namespace

TEST(KernelLanguageLibrary, TranslatesEveryTextKeepingItsPlaces) {
    testsupport::ExpectCompleteTranslation(KernelStdResourceTable(), kEnglishLibrary, 1033);
}

// Each parameter gives the interface language, the libraries to place beside the plug-in and
// whether the English texts are to be expected.
class KernelLanguage : public ::testing::TestWithParam<testsupport::LanguageCase> {};

// The plug-in library loaded from a folder of its own as the host loads it:
// its validation message and its memory-usage names.
TEST_P(KernelLanguage, TextsOfThePluginLibrary) {
    const testsupport::LanguageCase& c = GetParam();
    const std::string library = testsupport::LinkPluginFolder(
        kPluginDir, "KuvoStdKnlCortexA", testsupport::TestWorkPath("plugin"), kEnglishLibrary, c.libraries);
    std::vector<std::string> lines;
    // Plays the host's window: the plug-in sends its output here as a message whose lParam points
    // to the log entry. The text is copied at once. The window is declared before the plug-in
    // binding, so it is destroyed after it.
    Platform::CMessageWindow frame([&](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
        if (message == UM_OUTPUT_TEXT)
            lines.push_back(reinterpret_cast<const ZoltpLogMessage*>(lParam)->text);
        return 1;
    });
    CPluginBinding plugin(library);
    ASSERT_TRUE(plugin.table) << plugin.error;

    const std::string cfgDir = KUVO_BIN_DIR;
    const std::string rootDir = std::filesystem::path(cfgDir).parent_path().string();
    const std::string pluginFile = kPluginDir + "/KuvoStdKnlCortexA.plugin";
    // Holds bare pointers into the strings above, which is why those are named variables and not
    // temporaries.
    const ZoltpHostInfo host{frame.GetSafeHwnd(), c.language, rootDir.c_str(), cfgDir.c_str()};
    const ZoltpChipInfo chip{"", "", "", {0, 0, 0, 0}};
    // The plug-in has to be started before its table is used, and finish comes after the last call
    // through the table.
    ASSERT_EQ(plugin.start(&host, &chip, pluginFile.c_str()), 0);
    ASSERT_EQ(plugin.table->NewProject(nullptr), 0);
    Kernel::Standard::CZoltTask task;
    task.set_tskid("");
    task.set_task("main_task");
    task.set_itskpri(0); // below the description's 1
    // The task is accepted in spite of its empty ID and its priority of 0; both are reported only
    // by Validate.
    ASSERT_EQ(plugin.table->HandleRequest(REQ_ADD_KERNEL_OBJECT, WPARAM(Kernel::kKindTask),
                                          reinterpret_cast<LPARAM>(&task)),
              1);
    EXPECT_FALSE(plugin.table->Validate());
    int count = 0;
    plugin.table->HandleRequest(REQ_GET_MEM_USAGE_COUNT, 0, reinterpret_cast<LPARAM>(&count));
    ZoltpMemUsageInfo item{};
    ASSERT_EQ(plugin.table->HandleRequest(REQ_GET_MEM_USAGE_ITEM, 0, reinterpret_cast<LPARAM>(&item)), 1);
    // Copied into a string before finish, since the name belongs to the plug-in; a null name
    // becomes an empty text.
    const std::string memoryName = item.name ? item.name : "";
    // The pictures are the library's own, whatever the language.
    EXPECT_NE(plugin.table->GetIcon(), nullptr);
    const HBITMAP bitmap = plugin.table->GetBitmap();
    BITMAP info{};
    ASSERT_EQ(GetObject(bitmap, sizeof info, &info), int(sizeof info));
    // 272 is 17 images of 16 pixels side by side.
    EXPECT_EQ(info.bmWidth, 272) << "a strip of 16-pixel images";
    EXPECT_EQ(info.bmHeight, 16);
    EXPECT_EQ(info.bmBitsPixel, 24);
    // The bitmap is the caller's to delete once its size has been read.
    DeleteObject(bitmap);
    plugin.finish();

    // The framework's problem texts and the plug-in's own speak the same language.
    const std::vector<std::string> expected =
        c.fromLibrary
            ? std::vector<std::string>{"[Kernel] Task: CFG_ITSKPRI = \"0\": outside 1 to 255.",
                                       "[Kernel] Task: CFG_TSKID = \"\": A task has an empty ID name."}
            : std::vector<std::string>{
                  babel::utf8_to_sjis_cp932("[Kernel] Task: CFG_ITSKPRI = \"0\": 範囲 1～255 の外です。"),
                  babel::utf8_to_sjis_cp932("[Kernel] Task: CFG_TSKID = \"\": タスクのIDが空白です。")};
    // The whole list is compared, so the order counts, the priority before the ID, and any further
    // line sent during start or NewProject would fail the test.
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(memoryName, c.fromLibrary ? "System" : babel::utf8_to_sjis_cp932("システム"));
}

INSTANTIATE_TEST_SUITE_P(Cases, KernelLanguage, ::testing::ValuesIn(testsupport::EnglishLanguageCases()));
