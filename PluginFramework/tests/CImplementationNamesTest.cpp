// The names the C implementation defines, against the compilers installed:
// every name they define now is refused as a name and as an ID, with the
// line naming the header that defines it or the compiler; a keyword is no
// operand; a name C merely reserves is taken.

#include "PluginFramework/tools/CImplementationNames.h"
#include "PluginFramework/ZoltCImplementationNames.h"
#include "PluginFramework/ZoltCLexis.h"
#include "PluginFramework/ZoltCRole.h"

#include "Encoding/Babel.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

std::string Sjis(const std::string& utf8) {
    return babel::utf8_to_sjis_cp932(utf8);
}

std::string Line(const std::string& origin) {
    return origin.empty() ? Sjis("C コンパイラが定義する名前です。") : Sjis(origin + " が定義する名前です。");
}

TEST(CImplementationNames, TheTableIsSortedAndFindsEachName) {
    const ZoltCImplementationNameList names = ZoltCImplementationNames();
    ASSERT_GT(names.count, 500u);
    for (const ZoltCImplementationName* name = names.begin(); name != names.end(); ++name) {
        if (name != names.begin()) {
            EXPECT_LT(std::string_view(name[-1].name), std::string_view(name->name));
        }
        EXPECT_EQ(ZoltFindCImplementationName(name->name), name);
    }
    EXPECT_EQ(ZoltFindCImplementationName("_Main_task"), nullptr);
    EXPECT_EQ(ZoltFindCImplementationName(""), nullptr);
}

// Which words are keywords: C99's 37 (and which of them make type names),
// the compilers' own, and words that are almost one of them.
TEST(CImplementationNames, KeywordsAreTheWordsOfBothTablesAndNoOthers) {
    for (const ZoltCKeyword& keyword : kZoltC99Keywords) {
        const std::string word(keyword.word);
        EXPECT_TRUE(ZoltIsC99Keyword(word)) << word;
        EXPECT_TRUE(ZoltIsCKeyword(word)) << word;
        EXPECT_EQ(ZoltIsCTypeWord(word), keyword.typeWord) << word;
        // Longer, shorter, another case, another first or last letter.
        for (const std::string& near : {word + "_", word + "1", word.substr(0, word.size() - 1), "_" + word,
                                        std::string(1, char(word[0] ^ 0x20)) + word.substr(1),
                                        std::string(1, char(word[0] + 1)) + word.substr(1),
                                        word.substr(0, word.size() - 1) + char(word.back() + 1)}) {
            const bool other = std::any_of(kZoltC99Keywords.begin(), kZoltC99Keywords.end(),
                                           [&](const ZoltCKeyword& k) { return k.word == near; });
            EXPECT_EQ(ZoltIsC99Keyword(near), other) << near;
            EXPECT_FALSE(!other && ZoltIsCTypeWord(near)) << near;
        }
    }
    size_t compilerKeywords = 0;
    for (const ZoltCImplementationName& name : ZoltCImplementationNames()) {
        const bool keyword = name.kind == ZoltCNameKind::kKeyword;
        compilerKeywords += keyword ? 1 : 0;
        EXPECT_EQ(ZoltIsCKeyword(name.name), keyword || ZoltIsC99Keyword(name.name)) << name.name;
    }
    EXPECT_GT(compilerKeywords, 50u);
    for (const char* word : {"", "i", "ID_TASK", "Int", "INT", "main", "Bool", "_bool", "__asm_", "__asm___",
                             "\x82\xa0", "\xffint", "typeof"})
        EXPECT_FALSE(ZoltIsC99Keyword(word) || ZoltIsCKeyword(word) || ZoltIsCTypeWord(word)) << word;
    for (const char* word : {"__asm__", "_Static_assert", "__attribute__", "_Bool", "restrict"})
        EXPECT_TRUE(ZoltIsCKeyword(word)) << word;
}

// The lines of the role "name" and "id" in the table's cases.
TEST(CImplementationNames, RefusedNamesSayWhoDefinesThem) {
    const struct {
        const char* name;
        const char* origin; // "" the compiler; null: taken
    } cases[] = {
        {"INT8_MAX", "stdint.h"},
        {"uint32_t", "stdint.h"},
        {"size_t", "stddef.h"},
        {"NULL", "stddef.h"},
        {"offsetof", "stddef.h"},
        {"__GNUC__", ""},
        {"__ARM_ARCH", ""},
        {"__LINE__", ""},
        {"_Alignas", ""},
        {"_Static_assert", ""},
        {"__attribute__", ""},
        {"__int128", ""},
        {"__int128_t", ""},
        {"_Exit", ""},
        {"__builtin_not_yet_known", ""},
        {"__sync_fetch_and_add_4", ""},
        {"__atomic_load_n", ""},
        {"_Main_task", nullptr},
        {"__main_task", nullptr},
        {"_Soc2", nullptr},
        {"_Undef", nullptr},
        {"__uart2", nullptr},
        {"_kernel_x", nullptr},
        {"bool", nullptr},
        {"printf", nullptr},
    };
    for (const auto& c : cases)
        for (const ZoltCRole& role : {ZoltCRole::Name(), ZoltCRole::IdName()})
            EXPECT_EQ(ZoltCRoleProblem(role, c.name), c.origin ? Line(c.origin) : "") << c.name;
}

// Every name the compilers on this machine define for C99, with the standard
// headers the shipped templates include: the table must know it (a compiler
// or template changed: scripts/c-implementation-names.sh writes it again).
TEST(CImplementationNames, EveryNameTheInstalledCompilersDefineIsRefused) {
    const std::vector<std::string> compilers = cimpl::InstalledCompilers();
    ASSERT_FALSE(compilers.empty());
    const std::vector<std::string> headers = cimpl::StandardHeaders(KUVO_SOURCE_DIR);
    ASSERT_EQ(headers, (std::vector<std::string>{"stddef.h", "stdint.h"}));
    cimpl::Table derived;
    std::string problem;
    ASSERT_TRUE(cimpl::DeriveAll(compilers, headers, derived, problem)) << problem;
    for (const char* known :
         {"INT8_MAX", "size_t", "NULL", "__GNUC__", "__LINE__", "_Alignas", "__attribute__"})
        ASSERT_TRUE(derived.count(known)) << known;
    for (const auto& [name, entry] : derived) {
        const std::string line = ZoltCRoleProblem(ZoltCRole::Name(), name);
        // A header's name may be the compiler's for another compiler.
        EXPECT_TRUE(line == Line(entry.origin) || line == Line("")) << name << ": \"" << line << "\"";
        EXPECT_FALSE(ZoltCRoleProblem(ZoltCRole::IdName(), name).empty()) << name;
        if (entry.kind == ZoltCNameKind::kKeyword) {
            EXPECT_FALSE(ZoltCExpressionProblem(name).empty()) << name << " as an operand";
        }
    }
}

} // namespace
