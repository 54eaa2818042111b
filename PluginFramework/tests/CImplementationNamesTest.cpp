// The names the C implementation defines, against the compilers installed:
// every name they define now is refused as a name and as an ID, with the
// line naming the header that defines it or the compiler; a keyword is no
// operand; a name C merely reserves is taken.

#include "PluginFramework/tools/CImplementationNames.h"
#include "PluginFramework/ZoltCImplementationNames.h"
#include "PluginFramework/ZoltCRole.h"

#include "Encoding/Babel.h"

#include <gtest/gtest.h>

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
