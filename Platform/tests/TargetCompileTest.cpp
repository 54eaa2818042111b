// The compile of generated C that the generation tests share remembers the
// units that compiled: a unit is taken as compiled again only while every
// text it reads of its folder is the same.

#include "Platform/testsupport/TargetCompile.h"
#include "Platform/testsupport/TestFolder.h"

#include <cstdlib>
#include <fstream>

namespace {

void Write(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

TEST(TargetCompile, AUnitIsCompiledAgainWhenAnythingItIncludesChanges) {
    const std::filesystem::path folder = Platform::Test::FreshTestFolder("sources");
    const std::filesystem::path cache = Platform::Test::FreshTestFolder("cache");
    setenv("KUVO_COMPILE_CACHE", cache.c_str(), 1);
    const std::string log = (folder / "log.txt").string();
    const auto compiles = [&] { return TargetCompile::CompileUnit(folder.string(), "unit.c", "gcc", log); };

    Write(folder / "unit.c", "#include \"outer.h\"\nint value = OUTER;\n");
    Write(folder / "outer.h", "#include <inner.h>\n#define OUTER INNER\n");
    Write(folder / "inner.h", "#define INNER 1\n");
    ASSERT_TRUE(compiles());
    ASSERT_FALSE(std::filesystem::is_empty(cache)) << "nothing remembered";
    EXPECT_TRUE(compiles());

    // A change at every depth, each undone before the next.
    const struct {
        const char* file;
        const char* broken;
        const char* whole;
    } kChanges[] = {
        {"unit.c", "#include \"outer.h\"\nint value = OUTER\n", "#include \"outer.h\"\nint value = OUTER;\n"},
        {"outer.h", "#include <inner.h>\n#define OUTER INNER(\n",
         "#include <inner.h>\n#define OUTER INNER\n"},
        {"inner.h", "#define INNER 1 +\n", "#define INNER 1\n"},
    };
    for (const auto& change : kChanges) {
        Write(folder / change.file, change.broken);
        EXPECT_FALSE(compiles()) << change.file << " changed, and the unit was taken as compiled";
        Write(folder / change.file, change.whole);
        EXPECT_TRUE(compiles()) << change.file;
    }

    // Another compiler is another key.
    Write(folder / "unit.c", "int value = __INT_MAX__ + 0;\n");
    EXPECT_TRUE(compiles());
    EXPECT_FALSE(TargetCompile::CompileUnit(folder.string(), "unit.c", "gcc -Dvalue=+", log));
}

TEST(TargetCompile, NothingIsRememberedWhenTheCacheIsOff) {
    const std::filesystem::path folder = Platform::Test::FreshTestFolder("sources");
    setenv("KUVO_COMPILE_CACHE", "off", 1);
    Write(folder / "unit.c", "int value;\n");
    EXPECT_TRUE(TargetCompile::CompileUnit(folder.string(), "unit.c", "gcc", (folder / "log.txt").string()));
    EXPECT_EQ(TargetCompile::Detail::CacheFolder(), "");
}

} // namespace
