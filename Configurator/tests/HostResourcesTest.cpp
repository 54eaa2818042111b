// The host module's resource table and its English language library.

#include "Configurator/HostResources.h"
#include "Configurator/DialogResources.h"
#include "Configurator/FrameResources.h"
#include "Configurator/HostStrings.h"
#include "Encoding/Babel.h"
#include "Platform/Resources.h"
#include "Platform/TextPairs.h"
#include "Platform/testsupport/TextTables.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>

namespace {

// Path of the library in the build's output folder. The 1033 in the name is the Windows language
// id of US English, the same number the options store for English.
const std::string kEnglishLibrary = std::string(KUVO_BIN_DIR) + "/Configurator.1033.so";

// Source literals here are UTF-8, while the host's table holds code page 932 bytes, so Japanese
// expectations go through this before a comparison. ASCII text is the same in both encodings and
// is compared as it stands.
std::string Cp932(const char* utf8) {
    return babel::utf8_to_sjis_cp932(utf8);
}

// The cast matters: where char is signed, a byte such as 0x8F is negative and would pass a plain
// comparison with 0x80. An empty text counts as ASCII.
bool IsAscii(const char* text) {
    for (const char* c = text; *c; ++c) {
        if (static_cast<unsigned char>(*c) >= 0x80)
            return false;
    }
    return true;
}

// The English library, loaded for one test.
class EnglishLibrary : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        module = Platform::LoadResourceLibrary(kEnglishLibrary, &error);
        // A failed assertion here skips the test body, so the tests may use both pointers
        // unchecked. TearDown still runs after such a failure.
        ASSERT_NE(module, nullptr) << error;
        english = Platform::GetResourceTable(module);
        ASSERT_NE(english, nullptr);
    }
    void TearDown() override {
        // Host strings go back to the host's own table before the library is freed; the other
        // order would leave the lookup pointing at a table that has been unloaded.
        SetHostStringModule(nullptr);
        Platform::FreeResourceLibrary(module);
    }

    HINSTANCE module = nullptr;
    // Points into the loaded library, so it is valid only until TearDown frees the module. The
    // program's own table needs no such care.
    const Platform::ResourceTable* english = nullptr;
    const Platform::ResourceTable& program = HostResourceTable();
};

} // namespace

TEST(HostResources, EveryStringIdIsInTheTableOnce) {
    std::set<UINT> seen;
    for (const Platform::StringResource& s : HostResourceTable().strings) {
        // insert() reports false in second when the id is already in the set, which is how a
        // duplicate shows. The same set then answers the membership checks below.
        EXPECT_TRUE(seen.insert(s.id).second) << "string " << s.id << " twice";
        EXPECT_NE(*s.text, '\0') << s.id;
    }
    // Messages, frame and dialog strings alike.
    for (UINT id : {UINT(IDS_GENERATION_START), UINT(IDS_APP_TITLE), UINT(IDS_TOOLBAR_STANDARD),
                    UINT(ID_FILE_NEW_PROJECT), UINT(IDS_WIZARD_CAPTION), UINT(IDS_OPEN_FILE_TITLE)})
        EXPECT_EQ(seen.count(id), 1u) << id;
}

TEST(HostResources, TheCurrentModuleGivesTheHostsStrings) {
    // AfxLoadString and the two template lookups take no module: they search the current one,
    // which this scope sets until the test ends.
    Platform::CResourceScope host(RegisterHostResources());
    EXPECT_EQ(AfxLoadString(IDS_GENERATION_START), Cp932("------ ソース生成開始 ------"));
    EXPECT_EQ(AfxLoadString(IDS_WIZARD_CAPTION), Cp932("新規プロジェクト"));
    EXPECT_EQ(AfxLoadString(IDS_TOOLBAR_STANDARD), Cp932("標準"));
    EXPECT_NE(Platform::FindDialogTemplate(IDD_ABOUTBOX), nullptr);
    EXPECT_NE(Platform::FindMenuTemplate(IDR_MAINFRAME), nullptr);
    // The stored text is a format, and LoadHostString returns it with its directives unfilled.
    // Just the Japanese middle part needs converting.
    EXPECT_EQ(LoadHostString(IDS_BATCH_RESULT), "%s : " + Cp932("処理結果") + "=%d");
}

// A plug-in's module is the current one while the plug-in runs; the host's
// texts still come from the host.
TEST(HostResources, HostStringsComeFromTheHostWhileAPluginsModuleIsCurrent) {
    // Registration takes a pointer to this table, so it has to outlive the module; static storage
    // sees to that. It reuses a host id on purpose, so that the two lookups below compete for the
    // same number.
    static const Platform::ResourceTable plugin = [] {
        Platform::ResourceTable t;
        t.strings = {{IDS_GENERATION_START, "plug-in text"}};
        return t;
    }();
    const HINSTANCE module = Platform::RegisterResourceModule(&plugin, "Plugin");
    {
        Platform::CResourceScope scope(module);
        // The same id gives two answers at the same moment: AfxLoadString follows the current
        // module, LoadHostString does not.
        EXPECT_EQ(AfxLoadString(IDS_GENERATION_START), "plug-in text");
        EXPECT_EQ(LoadHostString(IDS_GENERATION_START), Cp932("------ ソース生成開始 ------"));
    }
    // Unregistered after the inner block, when the scope has stopped using the module as the
    // current one.
    Platform::UnregisterResourceModule(module);
}

TEST_F(EnglishLibrary, HasEveryStringOfTheProgramInEnglish) {
    std::map<UINT, std::string> texts;
    for (const Platform::StringResource& s : english->strings) {
        // The map keeps the first text of an id; a second one makes emplace report false and fails
        // here rather than silently hiding one of the two.
        EXPECT_TRUE(texts.emplace(s.id, s.text).second) << "string " << s.id << " twice";
        EXPECT_TRUE(IsAscii(s.text)) << s.id << ": " << s.text;
    }
    std::set<UINT> programIds;
    for (const Platform::StringResource& s : program.strings) {
        // Gathered for the loop at the end, which looks the other way: an English text whose id
        // the program lacks is an error too.
        programIds.insert(s.id);
        EXPECT_EQ(texts.count(s.id), 1u) << "no English text for " << s.id << " (" << s.text << ")";
        // The same directives in the same order: the texts are formatted alike.
        auto directives = [](const std::string& text) {
            std::string found;
            // Stepping by two passes over the character after the percent sign, so "%%" counts as
            // one directive instead of starting another. "%s : result=%d" gives "%s%d", and a
            // translation that swaps the two gives "%d%s" and fails.
            for (std::size_t at = text.find('%'); at != std::string::npos; at = text.find('%', at + 2))
                found += text.substr(at, 2);
            return found;
        };
        // A missing id has already been reported above. Without this guard, operator[] would add
        // an empty text for it and report a second, misleading difference.
        if (texts.count(s.id)) {
            EXPECT_EQ(directives(texts[s.id]), directives(s.text)) << s.id;
        }
    }
    for (const auto& entry : texts)
        EXPECT_EQ(programIds.count(entry.first), 1u) << "string " << entry.first << " is not the program's";
}

// Every text of the host once, in both languages side by side.
TEST(HostResources, EachTextIdOnceWithBothTexts) {
    // The names label the three lists of pairs. They go in together, so an id used in two of the
    // lists can be found as well as one repeated within a list.
    testsupport::ExpectCompletePairs(
        {{"messages", &HostMessageTexts()}, {"frame", &FrameTexts()}, {"dialogs", &HostDialogTexts()}});
}

// Both tables are made of the same pairs, menus and templates: alike but for
// their texts.
TEST_F(EnglishLibrary, HoldsTheProgramsStringsMenusAndDialogsInEnglish) {
    testsupport::ExpectOneLayoutInTwoLanguages(program, *english);
}

// Every string id the host declares, and so may ask for, has its text in
// both languages: an id added without its pair would load as "".
TEST_F(EnglishLibrary, EveryDeclaredStringIdIsInBothLanguages) {
    // Matches an enumerator with a decimal value and a comma directly after it: "IDS_X = 101,"
    // gives the name IDS_X and the number 101. A hexadecimal value or a last enumerator without a
    // comma is passed over, so new declarations have to keep this form to be covered.
    const std::regex declaration(R"(\b((?:AFX_)?IDS_\w+) = (\d+),)");
    std::map<std::string, UINT> declared;
    for (const char* header : {"HostStrings.h", "DialogResources.h", "FrameResources.h"}) {
        std::ifstream in(std::string(KUVO_SOURCE_DIR) + "/Configurator/" + header);
        ASSERT_TRUE(in) << header;
        // The text needs a name of its own: the regex iterators and their matches point into it,
        // and would dangle over a temporary.
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (auto it = std::sregex_iterator(text.begin(), text.end(), declaration);
             it != std::sregex_iterator(); ++it)
            declared.emplace((*it)[1].str(), static_cast<UINT>(std::stoul((*it)[2].str())));
    }
    // One of each header at least: the reading found the declarations.
    for (const char* name : {"IDS_GENERATION_START", "IDS_WIZARD_CAPTION", "IDS_TOOLBAR_STANDARD"})
        ASSERT_EQ(declared.count(name), 1u) << name;
    // Names are kept beside the numbers so that a failure can say which constant lacks a text, and
    // table->language says where.
    for (const Platform::ResourceTable* table : {&program, english}) {
        std::set<UINT> ids;
        for (const Platform::StringResource& s : table->strings)
            ids.insert(s.id);
        for (const auto& [name, id] : declared)
            EXPECT_EQ(ids.count(id), 1u) << name << " has no text in " << table->language;
    }
}

TEST_F(EnglishLibrary, ReplacesTheHostsTextsWhileLoaded) {
    // From here LoadHostString and FormatHostString read the library, with no resource scope
    // needed. The choice is separate from the current module, which the block below sets for the
    // Afx lookups.
    SetHostStringModule(module);
    EXPECT_EQ(LoadHostString(IDS_GENERATION_START), "------ Source generation start ------");
    // Arguments arrive as texts even for a numeric directive: "make" fills the %s and "2" the %d.
    EXPECT_EQ(FormatHostString(IDS_BATCH_RESULT, {"make", "2"}), "make : result=2");
    {
        Platform::CResourceScope scope(module);
        EXPECT_EQ(AfxLoadString(IDS_WIZARD_CAPTION), "New Project");
        const Platform::DialogTemplate* about = Platform::FindDialogTemplate(IDD_ABOUTBOX);
        ASSERT_NE(about, nullptr);
        EXPECT_STREQ(about->caption, "About KuvoConfigurator");
    }
    // Null selects the host's built-in texts again while the library is still loaded.
    SetHostStringModule(nullptr);
    EXPECT_EQ(LoadHostString(IDS_GENERATION_START), Cp932("------ ソース生成開始 ------"));
}
