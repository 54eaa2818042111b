// The kernel plug-in's texts by UI language: its English language library
// beside it, its built-in Japanese table otherwise.

#include "KernelStdResourceTable.h"
#include "TestFiles.h"

#include "Common/Babel.h"
#include "Platform/Gui/Resources.h"
#include "Platform/Module.h"
#include "Platform/Window.h"
#include "PluginFramework/ZoltKernelObjects.h"
#include "PluginFramework/ZoltpPluginApi.h"
#include "PluginFramework/ZoltpRequests.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>
#include <set>

namespace fs = std::filesystem;

namespace {

const std::string kPluginDir = KUVO_KERNEL_PLUGIN_DIR;
const std::string kEnglishLibrary = kPluginDir + "/KuvoStdKnlCortexA.1033.so";

std::map<UINT, std::string> Strings(const Platform::ResourceTable& table) {
    std::map<UINT, std::string> strings;
    for (const Platform::StringResource& s : table.strings)
        strings[s.id] = s.text;
    return strings;
}

// The printf-style places of a text, in order.
std::vector<std::string> Places(const std::string& text) {
    static const std::regex place("%[a-z]+");
    std::vector<std::string> places;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), place); it != std::sregex_iterator(); ++it)
        places.push_back(it->str());
    return places;
}

} // namespace

TEST(KernelLanguageLibrary, TranslatesEveryTextKeepingItsPlaces) {
    std::string error;
    const HINSTANCE english = Platform::LoadResourceLibrary(kEnglishLibrary, &error);
    ASSERT_NE(english, nullptr) << error;
    const Platform::ResourceTable* table = Platform::GetResourceTable(english);
    EXPECT_EQ(table->language, 1033);
    const std::map<UINT, std::string> japanese = Strings(KernelStdResourceTable());
    const std::map<UINT, std::string> translated = Strings(*table);
    std::set<UINT> japaneseIds;
    std::set<UINT> translatedIds;
    for (const auto& s : japanese)
        japaneseIds.insert(s.first);
    for (const auto& s : translated)
        translatedIds.insert(s.first);
    EXPECT_EQ(translatedIds, japaneseIds);
    for (const auto& s : translated) {
        EXPECT_FALSE(s.second.empty()) << s.first;
        const bool ascii =
            std::all_of(s.second.begin(), s.second.end(), [](unsigned char c) { return c < 0x80; });
        EXPECT_TRUE(ascii) << s.first << " " << s.second;
        if (japanese.count(s.first)) {
            EXPECT_EQ(Places(s.second), Places(japanese.at(s.first))) << s.first;
        }
    }
    Platform::FreeResourceLibrary(english);
}

namespace {

struct LanguageCase {
    const char* name;
    LANGID language;
    std::vector<LANGID> libraries; // the English library under these languages' names
    bool english;
};

void PrintTo(const LanguageCase& c, std::ostream* os) {
    *os << c.name;
}

const LanguageCase kLanguageCases[] = {
    {"Japanese", 1041, {1033}, false},
    {"English", 1033, {1033}, true},
    {"EnglishWithoutItsLibrary", 1033, {}, false},
    {"JapaneseLooksForNoLibrary", 1041, {1041}, false},
};

} // namespace

class KernelLanguage : public ::testing::TestWithParam<LanguageCase> {};

// The plug-in library loaded from a folder of its own as the host loads it:
// its validation message and its memory-usage names.
TEST_P(KernelLanguage, TextsOfThePluginLibrary) {
    const LanguageCase& c = GetParam();
    const std::string folder = testfiles::WorkDir(std::string("Language") + c.name);
    fs::create_symlink(kPluginDir + "/KuvoStdKnlCortexA.so", folder + "/KuvoStdKnlCortexA.so");
    for (LANGID library : c.libraries)
        fs::create_symlink(kEnglishLibrary, folder + "/KuvoStdKnlCortexA." + std::to_string(library) + ".so");

    std::vector<std::string> lines;
    Platform::CMessageWindow frame([&](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
        if (message == UM_OUTPUT_TEXT)
            lines.push_back(reinterpret_cast<const ZoltpLogMessage*>(lParam)->text);
        return 1;
    });
    HMODULE library = LoadLibrary(folder + "/KuvoStdKnlCortexA.so");
    ASSERT_NE(library, nullptr) << Platform::GetLastModuleError();
    auto getApi = reinterpret_cast<ZoltpGetPluginApiFn>(GetProcAddress(library, ZOLTP_EXPORT_GET_API));
    auto start = reinterpret_cast<ZoltpStartPluginFn>(GetProcAddress(library, ZOLTP_EXPORT_START));
    auto finish = reinterpret_cast<ZoltpFinishPluginFn>(GetProcAddress(library, ZOLTP_EXPORT_FINISH));
    ASSERT_TRUE(getApi && start && finish);
    CZoltpPluginFunctions* table = getApi();

    const std::string cfgDir = KUVO_BIN_DIR;
    const std::string rootDir = fs::path(cfgDir).parent_path().string();
    const std::string pluginFile = kPluginDir + "/KuvoStdKnlCortexA.plugin";
    const ZoltpHostInfo host{frame.GetSafeHwnd(), c.language, rootDir.c_str(), cfgDir.c_str()};
    const ZoltpChipInfo chip{"", "", "", {0, 0, 0, 0}};
    ASSERT_EQ(start(&host, &chip, pluginFile.c_str()), 0);
    ASSERT_EQ(table->NewProject(nullptr), 0);
    Kernel::Standard::CZoltTask task;
    task.set_tskid("");
    task.set_task("main_task");
    ASSERT_EQ(table->HandleRequest(REQ_ADD_KERNEL_OBJECT, WPARAM(Kernel::kKindTask),
                                   reinterpret_cast<LPARAM>(&task)),
              1);
    EXPECT_FALSE(table->Validate());
    int count = 0;
    table->HandleRequest(REQ_GET_MEM_USAGE_COUNT, 0, reinterpret_cast<LPARAM>(&count));
    ZoltpMemUsageInfo item{};
    ASSERT_EQ(table->HandleRequest(REQ_GET_MEM_USAGE_ITEM, 0, reinterpret_cast<LPARAM>(&item)), 1);
    const std::string memoryName = item.name ? item.name : "";
    finish();
    FreeLibrary(library);

    const std::string expected =
        c.english ? "A task has an empty ID name." : babel::utf8_to_sjis_cp932("タスクのIDが空白です。");
    EXPECT_EQ(lines, std::vector<std::string>{expected});
    EXPECT_EQ(memoryName, c.english ? "System" : babel::utf8_to_sjis_cp932("システム"));
}

INSTANTIATE_TEST_SUITE_P(Cases, KernelLanguage, ::testing::ValuesIn(kLanguageCases));
