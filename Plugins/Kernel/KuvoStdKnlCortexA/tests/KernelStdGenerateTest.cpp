/*
 * Runs a kernel document's source generation on descriptions built by each test and checks the
 * answer, the logged lines and the written files. The fixture's Prepare writes and loads a small
 * description; the test then puts its scripts in the same folder and calls Generate, which reports
 * through Record into g_lines. That list is shared by the whole file, so Prepare has to run before
 * each Generate whose lines are counted.
 */
#include "PluginFramework/testsupport/TestFiles.h"
#include "Plugins/Kernel/KuvoStdKnlCortexA/Document/KernelStdDocument.h"

#include "Encoding/Babel.h"
#include "PluginFramework/testsupport/DocumentSteps.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// An owned copy of one log message, used both for what was recorded and for what a case expects.
struct Line {
    int type;
    std::string text;
};
// Global because Record is handed over as a plain function whose only argument is the message,
// leaving no place for a target list.
std::vector<Line> g_lines;

// Copies the text by the message's own length, so the line neither needs a terminator nor points
// into the message after the call.
void Record(const ZoltpLogMessage* message) {
    g_lines.push_back({message->type, std::string(message->text, size_t(message->length))});
}

// A document whose description lists the given groups, its scripts in the
// test's folder.
class KernelGenerate : public ::testing::Test {
protected:
    // Returns void because ASSERT_TRUE leaves the function with a plain return. It can be called
    // repeatedly in one test: create_directories accepts a folder that already exists, and the
    // description is written over.
    void Prepare(const std::string& groups) {
        dir = testsupport::TestWorkFolder();
        out = dir + "/out";
        std::filesystem::create_directories(out);
        testsupport::WriteFile(
            dir + "/kernel.dexml",
            "<?xml version=\"1.0\"?>\n<Settings><Configurations><Category name=\"Kernel\"/></Configurations>"
            "<SourceGeneration>" +
                groups + "</SourceGeneration></Settings>\n");
        document.Initialize();
        ASSERT_TRUE(testsupport::DescriptionLoaded(document, (dir + "/kernel.dexml")));
        // Script names in the description are resolved against this folder, so a test writes
        // ok.txt.lua to dir and lists it by its bare name.
        document.SetScriptFolder(dir);
        // Lines of an earlier case or test would otherwise shift the indexes checked after
        // Generate.
        g_lines.clear();
    }

    std::string dir;
    std::string out;
    CKernelStdDocument document;
};

// The log carries CP932 bytes while this source is UTF-8, so the words are converted once and then
// compared byte by byte.
const std::string kSuccess = babel::utf8_to_sjis_cp932("成功");
const std::string kFailure = babel::utf8_to_sjis_cp932("失敗");

TEST_F(KernelGenerate, AllDoneAnswersZero) {
    Prepare("<ScriptFiles><file>ok.txt.lua</file></ScriptFiles>"
            "<CopyFiles><file>" +
            std::string(KUVO_TEST_DATA_DIR) + "/kernel.dexml</file></CopyFiles>");
    // The output name is the script's name without .lua, here out/ok.txt. The script opens and
    // writes that path itself.
    testsupport::WriteFile(dir + "/ok.txt.lua",
                           "local f = assert(io.open(ZoltGetOutputFile(), 'w')) f:write('ok') f:close()");
    EXPECT_EQ(document.Generate(out.c_str(), "GCC", &Record), 0);
    // Stops the test on a wrong count, since the next lines index the list. The script's line
    // comes before the copy's.
    ASSERT_EQ(g_lines.size(), 2u);
    EXPECT_EQ(g_lines[0].text, out + "/ok.txt :" + kSuccess);
    EXPECT_EQ(g_lines[1].text, out + "/kernel.dexml :" + kSuccess);
    EXPECT_EQ(g_lines[0].type, ZOLTP_LOG_NORMAL);
    EXPECT_EQ(testsupport::ReadFile(out + "/ok.txt"), "ok");
}

// Any failed script or copy is the host's to know: the headless run must
// not end as a success.
TEST_F(KernelGenerate, AFailedScriptOrCopyAnswersAFailure) {
    // $OUT and $DIR stand for folders that are known only once Prepare has run; the loop below
    // fills them in.
    const struct {
        const char* name;
        std::string groups;
        std::vector<Line> lines;
    } cases[] = {
        {"missing script",
         "<ScriptFiles><file>missing.txt.lua</file></ScriptFiles>",
         {{ZOLTP_LOG_NORMAL, "$OUT/missing.txt :" + kFailure},
          {ZOLTP_LOG_ERROR, "\tcannot open $DIR/missing.txt.lua: No such file or directory"}}},
        {"script error",
         "<ScriptFiles><file>error.txt.lua</file></ScriptFiles>",
         {{ZOLTP_LOG_NORMAL, "$OUT/error.txt :" + kFailure},
          {ZOLTP_LOG_ERROR, "error.txt.lua:1: stopped here"}}},
        {"missing copy source",
         "<CopyFiles><file>/no/such/file.h</file></CopyFiles>",
         {{ZOLTP_LOG_NORMAL, "$OUT/file.h :" + kFailure},
          {ZOLTP_LOG_ERROR,
           "\tCannot open file \"/no/such/file.h\" for reading: No such file or directory"}}},
        {"a device as copy source",
         "<CopyFiles><file>/dev/zero</file></CopyFiles>",
         {{ZOLTP_LOG_NORMAL, "$OUT/zero :" + kFailure},
          {ZOLTP_LOG_ERROR, "\tCannot open file \"/dev/zero\" for reading: not a regular file"}}},
    };
    for (const auto& c : cases) {
        // One document serves all cases, so the line count below also shows that nothing of the
        // previous case's groups is run again.
        Prepare(c.groups);
        // Written for every case but run only by the one that lists it.
        testsupport::WriteFile(dir + "/error.txt.lua", "error('stopped here')");
        EXPECT_EQ(document.Generate(out.c_str(), "", &Record), CKernelStdDocument::kGenerateFailed) << c.name;
        ASSERT_EQ(g_lines.size(), c.lines.size()) << c.name;
        for (size_t i = 0; i < c.lines.size(); ++i) {
            std::string expected = c.lines[i].text;
            // Replaces the first occurrence of each placeholder: "$OUT/file.h :" becomes out
            // followed by "/file.h :".
            for (const auto& [from, to] : {std::pair<std::string, std::string>{"$OUT", out}, {"$DIR", dir}})
                if (expected.find(from) != std::string::npos)
                    expected.replace(expected.find(from), from.size(), to);
            EXPECT_EQ(g_lines[i].type, c.lines[i].type) << c.name;
            // The interpreter shortens a long script path from the front.
            const std::string& text = g_lines[i].text;
            // Looks at the text after replacement, where an output line begins with the folder's
            // slash and is compared whole. "error.txt.lua:1: stopped here" begins with none of the
            // three characters, so only the end of the logged line must match, after a leading
            // tab.
            if (expected[0] == '\t' || expected[0] == '$' || expected[0] == '/')
                EXPECT_EQ(text, expected) << c.name;
            else
                EXPECT_TRUE(text[0] == '\t' && text.size() >= expected.size() &&
                            text.compare(text.size() - expected.size(), expected.size(), expected) == 0)
                    << c.name << ": " << text;
        }
    }
}

// The writer the kernel's scripts share keeps no line as one Lua string; what
// it writes must still be what string.format writes, line by line, past the
// thousands of pieces it joins at a time.
TEST_F(KernelGenerate, TheScriptsWriterWritesWhatStringFormatWrites) {
    Prepare("<ScriptFiles><file>lines.txt.lua</file><file>bad.txt.lua</file></ScriptFiles>");
    // The scripts load KernelGen.lua from the folder of their own source path, so it has to lie
    // beside them.
    std::filesystem::copy_file(std::string(KUVO_SOURCE_DIR) +
                                   "/Plugins/Kernel/KuvoStdKnlCortexA/data/Scripts/KernelGen.lua",
                               dir + "/KernelGen.lua");
    // Each call of line gives the same arguments to the writer and to string.format. A round
    // writes the 24 cases and one #define, so 600 rounds make 15,000 lines, saved next to a
    // .expected file to compare with.
    testsupport::WriteFile(dir + "/lines.txt.lua", R"lua(
local gen = dofile(debug.getinfo(1, "S").source:match("^@(.*/)") .. "KernelGen.lua")
local cases = {
  { "" }, { "100%%" }, { "plain text" }, { "%s", "" }, { "%s", "ID_A" }, { "%s", 12 }, { "%s", 2.5 },
  { "%d", 0 }, { "%d", -7 }, { "%d", 3.9 }, { "%d", "42" }, { "%.0fU", 4294967295 }, { "%.0fU", 0.5 },
  { "0x%XU", 255 }, { "%x", 4096 }, { "%5d|%-5d|%05d", 1, 2, 3 }, { "%3s|%-4s|", "a", "b" },
  { "%.2f", 1 / 3 }, { "%.0f", 0 / 0 }, { "%g", 1 / 0 },
  { "    [%s - 1] = { %s, %.0fU, %d },", "ID_SEM1", "TA_TPRI", 4, 1 },
  { "%s%s%s", "a", "b", "c" }, { "%%d %s %%", "x" }, { "\t%s\\%d", "tab", 9 },
}
local w = gen.writer()
local expected = {}
local function line(...)
  w.line(...)
  expected[#expected + 1] = string.format(...) .. "\n"
end
for round = 1, 600 do
  for _, c in ipairs(cases) do
    line(unpack(c))
  end
  line("#define ID_TASK%d %d", round * 1000, round)
end
w.save(ZoltGetOutputFile())
local f = assert(io.open(ZoltGetOutputFile() .. ".expected", "wb"))
f:write(table.concat(expected))
f:close()
)lua");
    // A value missing is the script's error, as with string.format.
    testsupport::WriteFile(dir + "/bad.txt.lua", R"lua(
local gen = dofile(debug.getinfo(1, "S").source:match("^@(.*/)") .. "KernelGen.lua")
gen.writer().line("%s = %d", "ID_A")
)lua");
    // One failing script decides the answer for the whole run, while the output of lines.txt.lua
    // still stands and is read next.
    EXPECT_EQ(document.Generate(out.c_str(), "", &Record), CKernelStdDocument::kGenerateFailed);
    const std::string written = testsupport::ReadFile(out + "/lines.txt");
    // Two empty files would compare equal too, so the size is checked first.
    EXPECT_GT(written.size(), 40000u);
    EXPECT_TRUE(written == testsupport::ReadFile(out + "/lines.txt.expected"));
    ASSERT_EQ(g_lines.size(), 3u);
    EXPECT_EQ(g_lines[0].text, out + "/lines.txt :" + kSuccess);
    EXPECT_EQ(g_lines[1].text, out + "/bad.txt :" + kFailure);
    EXPECT_NE(g_lines[2].text.find("bad argument"), std::string::npos) << g_lines[2].text;
}

} // namespace
