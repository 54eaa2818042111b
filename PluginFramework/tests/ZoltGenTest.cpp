// The helpers every plug-in's generator scripts share: require("ZoltGen").

#include "ScriptTestSupport.h"

#include "Platform/testsupport/TargetCompile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

class ZoltGenTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_engine.Initialize(nullptr));
        m_folder = testsupport::TestWorkFolder("scripts");
    }

    // Runs the script text as <folder>/<name> with the output file out.txt;
    // "" when it ran, else the error.
    std::string Run(const std::string& text, const std::string& name = "gen.txt.lua") {
        testsupport::WriteFile(m_folder + "/" + name, text);
        std::string error;
        if (m_engine.RunScript((m_folder + "/" + name).c_str(), Output().c_str(), error))
            return "";
        return error;
    }

    std::string Output() const { return m_folder + "/out.txt"; }

    CZoltScriptEngine m_engine;
    std::string m_folder;
};

// Built into the engine: no file is needed, and a file of the same name
// beside the script or in the working folder does not take its place.
TEST_F(ZoltGenTest, IsServedByTheEngineOncePerState) {
    testsupport::WriteFile(m_folder + "/ZoltGen.lua", "return { fake = true }\n");
    EXPECT_EQ(Run("first = require('ZoltGen')\n"
                  "assert(not first.fake and type(first.writer) == 'function')\n"),
              "");
    EXPECT_EQ(Run("assert(require('ZoltGen') == first, 'made again')\n"), "");

    CZoltScriptEngine other;
    ASSERT_TRUE(other.Initialize(nullptr));
    EXPECT_EQ(scripttest::Run(other, "assert(first == nil and require('ZoltGen').writer)\n"), "");
}

// A header file: the banner naming the settings, the include guard made of
// the file name, and its end; lines are string.format's, "%%" included.
TEST_F(ZoltGenTest, HeaderWritesBannerAndIncludeGuard) {
    EXPECT_EQ(Run("local gen = require('ZoltGen')\n"
                  "local w = gen.header('board-cfg.v2.h', 'board settings')\n"
                  "w.line('')\n"
                  "w.line('#define RATIO %d%%', 50)\n"
                  "w.end_guard()\n"
                  "w.save(ZoltGetOutputFile())\n"),
              "");
    EXPECT_EQ(testsupport::ReadFile(Output()),
              "/* board-cfg.v2.h: made by the configurator from the project's board settings;\n"
              " * changes are lost at the next generation. */\n"
              "#ifndef BOARD_CFG_V2_H\n"
              "#define BOARD_CFG_V2_H\n"
              "\n"
              "#define RATIO 50%\n"
              "#endif /* BOARD_CFG_V2_H */\n");
}

// A plug-in's module names its settings once; a file may name others, and
// the shared module itself is left as it was.
TEST_F(ZoltGenTest, ExtendNamesThePluginsSettings) {
    EXPECT_EQ(Run("local gen = require('ZoltGen')\n"
                  "local own = gen.extend('kernel settings')\n"
                  "local w = own.header('k.h')\n"
                  "own.banner(w, 'k.c')\n"
                  "own.banner(w, 'c.c', 'core settings')\n"
                  "assert(gen.banner ~= own.banner and gen.extend().banner == gen.banner)\n"
                  "w.save(ZoltGetOutputFile())\n"),
              "");
    EXPECT_EQ(testsupport::ReadFile(Output()),
              "/* k.h: made by the configurator from the project's kernel settings;\n"
              " * changes are lost at the next generation. */\n"
              "#ifndef K_H\n"
              "#define K_H\n"
              "/* k.c: made by the configurator from the project's kernel settings;\n"
              " * changes are lost at the next generation. */\n"
              "/* c.c: made by the configurator from the project's core settings;\n"
              " * changes are lost at the next generation. */\n");
}

// Declarations come once each, in the order first met, and "" declares
// nothing; they are written where the writer that saves places them.
TEST_F(ZoltGenTest, PrototypesDeclareEachNameOnce) {
    EXPECT_EQ(Run("local gen = require('ZoltGen')\n"
                  "local p = gen.prototypes()\n"
                  "for _, name in ipairs({ 'b_task', '', 'a_task', 'b_task', 'a_task', '' }) do\n"
                  "  p.add(name, 'extern void %s(void);')\n"
                  "end\n"
                  "p.add('a_task', 'int %s;')\n"
                  "local head, tail = gen.writer(), gen.writer()\n"
                  "head.line('/* head */')\n"
                  "tail.line('/* count %d */', p.count)\n"
                  "head.save(ZoltGetOutputFile(), p, tail)\n"),
              "");
    EXPECT_EQ(testsupport::ReadFile(Output()), "/* head */\n"
                                               "extern void b_task(void);\n"
                                               "extern void a_task(void);\n"
                                               "/* count 2 */\n");
}

// A line is string.format's text of its format and values, whether the
// format is new or has been used often enough to be compiled (the rows of a
// table); a bad format and a missing value fail the same way both times, and
// a text holding a zero byte is written whole both times.
TEST_F(ZoltGenTest, LinesAreFormattedAlikeBeforeAndAfterTheirFormatIsCompiled) {
    EXPECT_EQ(Run("local gen = require('ZoltGen')\n"
                  "local w, expected = gen.writer(), {}\n"
                  "local formats = {\n"
                  "  { '#define ID_%s %dU', function(i) return 'TASK' .. i, i end },\n"
                  "  { '%5.2f|%-4s|%x|%o|%e', function(i) return i / 3, i, i * 255, i, i * 1e6 end },\n"
                  "  { '100%% %s %s', function(i) return i, i % 2 == 0 and 'even' or 'odd' end },\n"
                  "  { '%s%s%%%s', function(i) return '', 'a%d', -i end },\n"
                  "  { 'no conversion', function() end },\n"
                  "  { '%.0fUL', function(i) return i * 65536 * 65536 end },\n"
                  "}\n"
                  "for i = 1, 70 do\n"
                  "  for _, f in ipairs(formats) do\n"
                  "    w.line(f[1], f[2](i))\n"
                  "    expected[#expected + 1] = string.format(f[1], f[2](i)) .. '\\n'\n"
                  "  end\n"
                  "end\n"
                  "local got = {}\n"
                  "w.write({ write = function(_, text) got[#got + 1] = text end })\n"
                  "assert(table.concat(got) == table.concat(expected), table.concat(got))\n"
                  "for i = 1, 70 do\n"
                  "  local ok, message = pcall(w.line, 'width %d%')\n"
                  "  assert(not ok and message:find('bad format: width %d%', 1, true), message)\n"
                  "  ok, message = pcall(w.line, 'size %d of %s', 1)\n"
                  "  assert(not ok and message:find(\"bad argument #2 to 'format'\", 1, true), message)\n"
                  "  ok, message = pcall(w.line, 'size %d', nil)\n"
                  "  assert(not ok and message:find(\"bad argument #2 to 'format'\", 1, true), message)\n"
                  "end\n"
                  // A text with a zero byte is written whole (string.format
                  // itself would cut it there), new format or compiled.
                  "local z, whole = gen.writer(), {}\n"
                  "for i = 1, 70 do\n"
                  "  z.line('%s|%d', 'a\\0b' .. i, i)\n"
                  "  whole[#whole + 1] = 'a\\0b' .. i .. '|' .. i .. '\\n'\n"
                  "end\n"
                  "got = {}\n"
                  "z.write({ write = function(_, text) got[#got + 1] = text end })\n"
                  "assert(table.concat(got) == table.concat(whole), #table.concat(got))\n"),
              "");
}

// The engine writes a line of the state's string.format itself for the
// conversions lines are made of: each text here is string.format's, byte for
// byte, over flags, widths, signs, bases, numbers given as texts and texts
// as numbers, a line longer than the engine makes, and what it leaves to
// string.format (other conversions, values it converts otherwise, bad
// formats, missing values). A function other than the state's string.format
// is called as it is.
TEST_F(ZoltGenTest, ALineMadeByTheEngineIsStringFormats) {
    EXPECT_EQ(Run("local formats = {\n"
                  "  '%d', '%i', '%5d', '%-5d|', '%05d', '%+d', '% d', '%+05d', '%-+6d|', '% 3i', '%-05d|',\n"
                  "  '%u', '%x', '%X', '%o', '%08X', '%-8x|', '0x%02X', '%4o', '%99d', '%.3d', '%#x', '%+u',\n"
                  "  '%s', '%10s', '%-10s|', '%.2s', '%05s', '%+s', '%s%%%s', '100%%', '%', 'end %',\n"
                  "  '%c', '%5.1f', '%e', '%g', '%q', '%123d', '%.123d', '%------d', '%y', '%\\0d', 'a\\0%d',\n"
                  "}\n"
                  "local values = { 0, 7, -7, 42.9, -42.9, 65535, 4294967295, 2^31, -2^31, 2^53, -2^53, 1e14 - 1,\n"
                  "  -(1e14 - 1), 1e14, 1e15, 9e18, -9e18, 1e19, -0.0, 0 / 0, 1 / 0, -1 / 0, 0.5, -0.5,\n"
                  "  '', 'name', '12', ' 12', '0x1F', string.rep('w', 99), string.rep('w', 100), string.rep('w', 3000), true, nil }\n"
                  "local checked = 0\n"
                  "for _, f in ipairs(formats) do\n"
                  "  for i = 1, #values + 1 do\n"
                  "    local v = values[i]\n"
                  "    local ok, expected = pcall(string.format, f, v, v)\n"
                  "    local got = ZoltFormatWhole(string.format, f, v, v)\n"
                  "    if ok then\n"
                  "      assert(got == expected, string.format('%q of %s: %q, not %q', f, tostring(v), tostring(got), expected))\n"
                  "      checked = checked + 1\n"
                  "    else\n"
                  "      assert(got == nil, string.format('%q of %s: %q where string.format fails', f, tostring(v), tostring(got)))\n"
                  "    end\n"
                  "  end\n"
                  "end\n"
                  "assert(checked > 900, checked)\n"
                  "assert(ZoltFormatWhole(function(f, v) return 'mine ' .. f .. v end, '%d', 5) == 'mine %d5')\n"
                  "assert(ZoltFormatWhole(string.format, '%s', 'a\\0b') == nil)\n"),
              "");
}

// A block of lines made in one go keeps its place among the lines around it
// (before and after the writer joins its lines in chunks) and reaches the
// file as the one text it is.
TEST_F(ZoltGenTest, BlocksKeepTheirPlaceAmongTheLines) {
    EXPECT_EQ(Run("local gen = require('ZoltGen')\n"
                  "local w, expected = gen.writer(), {}\n"
                  "local function line(i) w.line('line %d', i) expected[#expected + 1] = 'line ' .. i .. "
                  "'\\n' end\n"
                  "local function block(text) w.block(text) expected[#expected + 1] = text .. '\\n' end\n"
                  "block('first\\nblock')\n"
                  "for i = 1, 5000 do line(i) end\n"
                  "block('second')\n"
                  "block('')\n"
                  "line(0)\n"
                  "local got = {}\n"
                  "w.write({ write = function(_, text) got[#got + 1] = text end })\n"
                  "assert(table.concat(got) == table.concat(expected), table.concat(got))\n"
                  "local whole = false\n"
                  "for _, text in ipairs(got) do whole = whole or text == 'second' end\n"
                  "assert(whole)\n"),
              "");
}

// A writer holding a large text moves it to a file without a name as it
// grows, and the output is the same bytes whether it could or not; nothing is
// left in the output's folder.
TEST_F(ZoltGenTest, ALargeTextReachesItsFileWholeThroughASpillFile) {
    // The engine's own ZoltSpillFile, counted (kept once: the runs share a state).
    const char* const kCounted = "real_spill = real_spill or ZoltSpillFile\n"
                                 "ZoltSpillFile = function() made = made + 1 return real_spill() end\n";
    const struct {
        const char* name;
        const char* spill; // what ZoltSpillFile is made for the run
        int made;          // spill files asked for
        int blockEvery;    // lines between blocks (a block every line: thousands of pieces to a spill)
    } cases[] = {
        {"spilled", kCounted, 1, 997},
        {"spilled, a block every line", kCounted, 1, 1},
        {"no spill file to be had", "ZoltSpillFile = function() made = made + 1 return nil end\n", -1, 997},
        {"no spill file, a block every line", "ZoltSpillFile = function() made = made + 1 return nil end\n",
         -1, 1},
        {"small", "", 0, 997},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int lines = c.made == 0 ? 100 : 40000;
        EXPECT_EQ(
            Run(std::string("made = 0\n") + c.spill +
                "local gen = require('ZoltGen')\n"
                "local w, other, expected = gen.writer(), gen.writer(), {}\n"
                "for i = 1, " +
                std::to_string(lines) +
                " do\n"
                "  w.line('line %05d of the first writer', i)\n"
                "  expected[#expected + 1] = string.format('line %05d of the first writer\\n', i)\n"
                "  if i % " +
                std::to_string(c.blockEvery) +
                " == 0 then w.block('block ' .. i) expected[#expected + 1] = 'block ' .. i .. '\\n' end\n"
                "end\n"
                "other.line('the other writer')\n"
                "w.save(ZoltGetOutputFile(), other)\n"
                "expected = table.concat(expected) .. 'the other writer\\n'\n"
                "local file = assert(io.open(ZoltGetOutputFile(), 'rb'))\n"
                "local got = file:read('*a')\n"
                "file:close()\n"
                "assert(got == expected, #got .. ' bytes, not ' .. #expected)\n"),
            "");
        EXPECT_EQ(Run("assert(made == " + std::to_string(c.made < 0 ? 1 : c.made) + ", made)\n", "check.lua"), "");
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_folder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, (std::vector<std::string>{"check.lua", "gen.txt.lua", "out.txt"}));
        fs::remove(m_folder + "/check.lua");
    }
}

TEST_F(ZoltGenTest, IdentifiersAreCNamesThatAreNoKeywords) {
    const struct {
        const char* name;
        bool identifier;
    } cases[] = {{"ID_TASK1", true}, {"_x", true},    {"Int", true}, {"int", false},  {"_Bool", false},
                 {"2ND", false},     {"ID B", false}, {"", false},   {"ID-A", false}, {"\x82\xa0", false}};
    for (const auto& c : cases) {
        const std::string script =
            "local name = '" + std::string(c.name) + "'\n" +
            "assert(require('ZoltGen').is_identifier(name) == " + (c.identifier ? "true" : "false") + ")\n";
        EXPECT_EQ(Run(script), "") << c.name;
    }
}

// A C string literal keeps every byte of a project's text under C99, whose
// compilers read trigraphs ("??/" is '\'): a program made of the literals
// compiles with every warning an error, for the host and the Cortex-A9,
// and writes back exactly the texts the script gave.
TEST_F(ZoltGenTest, CStringsKeepEveryByteOfTheText) {
    ASSERT_EQ(Run(R"(local gen = require('ZoltGen')
local texts = { 'plain', '"quoted" \\ back', 'line\nbreak\r\t', '\0017 \0127 \1778', 'end?', 'end??',
                '??????', '?', '' }
for c in ('=(/)\'<!>-?'):gmatch('.') do
  texts[#texts + 1] = '??' .. c .. ' ???' .. c .. ' ?\\?' .. c .. ' ?' .. c
end
local all = {}
for byte = 1, 255 do
  all[#all + 1] = string.char(byte)
end
texts[#texts + 1] = table.concat(all)
texts[#texts + 1] = '\130\160\131\101\136\159 ??/ \136\159'
local w = gen.writer()
local expected = io.open(ZoltGetOutputFile() .. '.expected', 'wb')
for i, text in ipairs(texts) do
  w.line('const char text%d[] = %s;', i, gen.c_string(text))
  expected:write(text, '\0')
end
expected:close()
-- A program where the compiler has a library: it writes the texts out.
w.line('#if __STDC_HOSTED__')
w.line('#include <stdio.h>')
w.line('int main(void) {')
for i = 1, #texts do
  w.line('    fwrite(text%d, 1, sizeof text%d, stdout);', i, i)
end
w.line('    return 0;')
w.line('}')
w.line('#endif')
w.save(ZoltGetOutputFile())
)",
                  "texts.c.lua"),
              "");
    const std::string source = testsupport::ReadFile(Output());
    EXPECT_EQ(source.find("??"), std::string::npos) << "no trigraph is left in the source";
    fs::copy_file(Output(), m_folder + "/texts.c", fs::copy_options::overwrite_existing);
    for (const std::string& compiler : TargetCompile::Compilers()) {
        const std::string command =
            compiler + " -fsyntax-only -std=c99 -pedantic -Wall -Wextra -Werror texts.c > compile.log 2>&1";
        EXPECT_EQ(Platform::RunShellCommand(m_folder, command, 0), 0)
            << compiler << "\n"
            << testsupport::ReadFile(m_folder + "/compile.log");
    }
    ASSERT_EQ(Platform::RunShellCommand(m_folder,
                                        "gcc -std=c99 -pedantic -Wall -Wextra -Werror -o texts texts.c > "
                                        "compile.log 2>&1 && ./texts > texts.out",
                                        0),
              0)
        << testsupport::ReadFile(m_folder + "/compile.log");
    EXPECT_TRUE(testsupport::ReadFile(m_folder + "/texts.out") ==
                testsupport::ReadFile(Output() + ".expected"));
}

// A plug-in's helpers beside its scripts are run once per state, found from
// the calling script's folder (a helper loading its own helper included),
// and a helper of the same name in another folder is another module.
TEST_F(ZoltGenTest, BesideLoadsTheHelperOfTheScriptsFolderOnce) {
    testsupport::WriteFile(m_folder + "/Base.lua", "loads = (loads or 0) + 1\nreturn { name = 'base' }\n");
    testsupport::WriteFile(m_folder + "/Own.lua", "local base = require('ZoltGen').beside('Base.lua')\n"
                                                  "local M = require('ZoltGen').extend()\n"
                                                  "M.base = base\n"
                                                  "return M\n");
    testsupport::WriteFile(m_folder + "/other/Base.lua", "return { name = 'other' }\n");
    const std::string script = "local gen = require('ZoltGen').beside('Own.lua')\n"
                               "assert(gen.base.name == 'base' and gen.writer == require('ZoltGen').writer)\n"
                               "assert(require('ZoltGen').extend ~= nil and require('ZoltGen').base == nil)\n"
                               "seen = seen or gen\n"
                               "assert(seen == gen, 'loaded again')\n";
    EXPECT_EQ(Run(script, "one.lua"), "");
    EXPECT_EQ(Run(script, "two.lua"), "");
    EXPECT_EQ(Run("assert(require('ZoltGen').beside('Base.lua').name == 'other')\n", "other/three.lua"), "");
    EXPECT_EQ(scripttest::GlobalNumber(m_engine.GetLuaState(), "loads"), 1);

    const std::string missing = Run("require('ZoltGen').beside('Missing.lua')\n");
    EXPECT_NE(missing.find("Missing.lua"), std::string::npos) << missing;
}

} // namespace
