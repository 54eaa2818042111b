// Folder macros and the plug-in side of the *.plugin file.

#include "FakePlugin.h"
#include "PluginFramework/testsupport/StartedPlugin.h"

#include "PluginFramework/ZoltpPluginFile.h"

#include "PluginFramework/testsupport/TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// An empty root or cfg stands for an unknown folder, so a macro that needs it is expected back
// unexpanded.
struct MacroCase {
    const char* path;
    const char* root;
    const char* cfg;
    const char* expected;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the same
// namespace as MacroCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const MacroCase& c, std::ostream* os) {
    *os << '"' << c.path << '"';
}

// Each row is one call. With cfg "/c", "$(KUVO_CFG_STD)\\CPU\\x.plugin" has its first part
// replaced by "/c/Standard" and its backslashes turned, giving "/c/Standard/CPU/x.plugin". The
// rows with cfg "/" or "/c/" check that joining adds no second slash, and "/$(KUVO_CFG)/x" that a
// leading slash does not stop the macro from counting as the first part.
const MacroCase kMacroCases[] = {
    {"$(KUVO_CFG)/a/b.plugin", "/r", "/r/cfg", "/r/cfg/a/b.plugin"},
    {"$(KUVO_CFG)\\a\\b.plugin", "/r", "/r/cfg", "/r/cfg/a/b.plugin"},
    {"$(KUVO_CFG_STD)\\CPU\\x.plugin", "", "/c", "/c/Standard/CPU/x.plugin"},
    {"$(KUVO_CFG_CMP)/x", "", "/c", "/c/Compact/x"},
    {"$(KUVO_ROOT)/Document/Help", "/r", "/c", "/r/Document/Help"},
    {"$(KUVO_CFG)", "", "/c/", "/c"},
    {"$(KUVO_CFG_STD)", "", "/c", "/c/Standard"},
    {"$(KUVO_CFG_STD)/x", "", "/", "/Standard/x"},
    {"$(KUVO_CFG)/x", "", "/", "/x"},
    // Only a whole first part is a macro.
    {"a/$(KUVO_CFG)/b", "", "/c", "a/$(KUVO_CFG)/b"},
    {"$(KUVO_CFG)x/b", "", "/c", "$(KUVO_CFG)x/b"},
    {"x$(KUVO_CFG)/b", "", "/c", "x$(KUVO_CFG)/b"},
    {"$(kuvo_cfg)/b", "", "/c", "$(kuvo_cfg)/b"},
    {"$(KUVO_CFG_STDM)/b", "", "/c", "$(KUVO_CFG_STDM)/b"},
    // A macro whose folder is unknown stays as written.
    {"$(KUVO_CFG)/x", "/r", "", "$(KUVO_CFG)/x"},
    {"$(KUVO_CFG_STD)/x", "/r", "", "$(KUVO_CFG_STD)/x"},
    {"$(KUVO_ROOT)/x", "", "/c", "$(KUVO_ROOT)/x"},
    // Separators: doubled ones come back single, trailing ones go, a leading '/' is the root.
    {"a\\\\b\\", "", "", "a/b"},
    {"/abs//dir/", "", "", "/abs/dir"},
    {"\\\\server\\share\\f", "", "", "/server/share/f"},
    {"/$(KUVO_CFG)/x", "", "/c", "/c/x"},
    {"", "", "/c", ""},
    {"/", "", "", "/"},
    {"\\\\", "", "", "/"},
};

} // namespace

class ExpandPathMacrosTest : public ::testing::TestWithParam<MacroCase> {};

TEST_P(ExpandPathMacrosTest, Expands) {
    const MacroCase& c = GetParam();
    EXPECT_EQ(ExpandPathMacros(c.path, c.root, c.cfg), c.expected) << c.path;
}

// No name generator is passed, so cases are numbered by their place in the table; the paths hold
// characters that GoogleTest does not allow in test names.
INSTANTIATE_TEST_SUITE_P(Cases, ExpandPathMacrosTest, ::testing::ValuesIn(kMacroCases));

// Checks the member function, which takes no folders and has to get them from the host info given
// at start. The suite name differs from the fixture above because GoogleTest does not let TEST and
// TEST_P share a suite.
TEST(ExpandPathMacros, UsesTheFoldersOfTheStartedPlugin) {
    const ZoltpHostInfo host{nullptr, ZOLTP_LANG_JAPANESE, "/root", "/root/cfg"};
    CZoltpApp* app = testsupport::StartedPluginApp();
    // Holds only if no earlier test in this process left a plug-in started.
    EXPECT_EQ(app, nullptr);
    StartFake(&host);
    app = testsupport::StartedPluginApp();
    ASSERT_NE(app, nullptr);
    EXPECT_EQ(app->ExpandPathMacros("$(KUVO_CFG_STD)/x"), "/root/cfg/Standard/x");
    EXPECT_EQ(app->ExpandPathMacros("$(KUVO_ROOT)/y"), "/root/y");
    ZoltpEntry::Finish();
}

namespace {

// An empty expected string means the entry is missing, has no text of its own or is not
// recognised. The name also becomes the file name and the test name, so it must be unique and
// purely alphanumeric.
struct PluginFileCase {
    const char* name;
    const char* content;
    const char* cls;
    const char* dll;
    const char* dexml;
    const char* compiler;
    const char* kernel;
    const char* style;
};

void PrintTo(const PluginFileCase& c, std::ostream* os) {
    *os << c.name;
}

// Macros are expanded in the entries as well: with cfg "/r/cfg", "$(KUVO_CFG_STD)\\d.dexml" is
// read as "/r/cfg/Standard/d.dexml". ChipFile has no expected column, so its value is not
// compared.
const PluginFileCase kPluginFileCases[] = {
    {"AllEntries",
     "<?xml version=\"1.0\"?>\n<Plugin class=\"cfgCpuPlugin\">\n"
     "<DllFile>$(KUVO_CFG)/CPU/a.so</DllFile><DexmlFile>$(KUVO_CFG_STD)\\d.dexml</DexmlFile>"
     "<CompilerDir>$(KUVO_ROOT)/cmp</CompilerDir><KernelPlugin>k.plugin</KernelPlugin>"
     "<StyleSheet>s.xsl</StyleSheet><ChipFile>chips.xml</ChipFile></Plugin>",
     "cfgCpuPlugin", "/r/cfg/CPU/a.so", "/r/cfg/Standard/d.dexml", "/r/cmp", "k.plugin", "s.xsl"},
    {"AnyRootNameNoClass", "<Whatever><DexmlFile>d</DexmlFile></Whatever>", "", "", "d", "", "", ""},
    {"LaterEntryWins", "<P class=\"c\"><DllFile>first</DllFile><DllFile>second</DllFile></P>", "c", "second",
     "", "", "", ""},
    {"NamesAreExact", "<P class=\"c\"><dllfile>x</dllfile><DLLFILE>y</DLLFILE></P>", "c", "", "", "", "", ""},
    {"NestedEntriesAreNotRead", "<P class=\"c\"><Group><DllFile>x</DllFile></Group></P>", "c", "", "", "", "",
     ""},
    {"EntryWithoutText", "<P class=\"c\"><DllFile/><StyleSheet><b/></StyleSheet></P>", "c", "", "", "", "",
     ""},
    {"CrLfLines", "<P class=\"c\">\r\n  <DllFile>a.so</DllFile>\r\n</P>\r\n", "c", "a.so", "", "", "", ""},
};

} // namespace

// The folders are the reader's parameters: no plug-in object is started.
class PluginFileTest : public ::testing::TestWithParam<PluginFileCase> {};

TEST_P(PluginFileTest, Reads) {
    const PluginFileCase& c = GetParam();
    const std::string path = testsupport::TestWorkFolder() + "/" + c.name + ".plugin";
    testsupport::WriteFile(path, c.content);
    CZoltpPluginFile file;
    std::string error;
    // Stops here on failure, since the getters say nothing about this content unless the load
    // succeeded.
    ASSERT_TRUE(file.Load(path.c_str(), "/r", "/r/cfg", error)) << error;
    EXPECT_EQ(file.GetPath(), path);
    EXPECT_EQ(file.GetClass(), c.cls);
    EXPECT_EQ(file.GetDllFile(), c.dll);
    EXPECT_EQ(file.GetDexmlFile(), c.dexml);
    EXPECT_EQ(file.GetCompilerDir(), c.compiler);
    EXPECT_EQ(file.GetKernelPlugin(), c.kernel);
    EXPECT_EQ(file.GetStyleSheet(), c.style);
}

INSTANTIATE_TEST_SUITE_P(Cases, PluginFileTest, ::testing::ValuesIn(kPluginFileCases),
                         [](const ::testing::TestParamInfo<PluginFileCase>& info) {
                             return info.param.name;
                         });

namespace {

struct BrokenCase {
    const char* name;
    const char* content; // null: no file at all
    const char* position;
};

void PrintTo(const BrokenCase& c, std::ostream* os) {
    *os << c.name;
}

const BrokenCase kBrokenCases[] = {
    {"Malformed", "<P class=\"c\">\n<DllFile>x</P>", "line 2, column 11"},
    {"Empty", "", "line 0, column 0"},
    {"NoElement", "<?xml version=\"1.0\"?>\n<!-- nothing -->\n", "line 0, column 0"},
    {"Missing", nullptr, "line 0, column 0"},
};

} // namespace

class BrokenPluginFileTest : public ::testing::TestWithParam<BrokenCase> {};

// Loads a good file and then a bad one into the same object, so that the failed load has earlier
// values it could overwrite.
TEST_P(BrokenPluginFileTest, FailsWithTheXmlErrorTextAndKeepsTheFields) {
    const BrokenCase& c = GetParam();
    const std::string folder = testsupport::TestWorkFolder();
    testsupport::WriteFile(folder + "/good.plugin", "<P class=\"good\"><DllFile>kept.so</DllFile></P>");
    const std::string path = folder + "/bad.plugin";
    // Tests the pointer, not the length: "" still creates an empty file, while null creates none.
    // The Missing case therefore needs a folder with no bad.plugin left in it.
    if (c.content)
        testsupport::WriteFile(path, c.content);
    CZoltpPluginFile file;
    std::string error;
    ASSERT_TRUE(file.Load((folder + "/good.plugin").c_str(), "", "", error));
    EXPECT_FALSE(file.Load(path.c_str(), "", "", error));
    const std::string expectedStart =
        "XMLException Error at file \"" + path + "\", " + c.position + "\n   Message: ";
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test; the parser's own wording after it is not pinned down.
    EXPECT_EQ(error.rfind(expectedStart, 0), 0u) << error;
    EXPECT_GT(error.size(), expectedStart.size()) << "the parser's description follows";
    // All three values must still come from good.plugin, including the path, which would otherwise
    // name a file whose content was never taken over.
    EXPECT_EQ(file.GetDllFile(), "kept.so");
    EXPECT_EQ(file.GetClass(), "good");
    EXPECT_EQ(file.GetPath(), folder + "/good.plugin");
}

INSTANTIATE_TEST_SUITE_P(Cases, BrokenPluginFileTest, ::testing::ValuesIn(kBrokenCases),
                         [](const ::testing::TestParamInfo<BrokenCase>& info) { return info.param.name; });
