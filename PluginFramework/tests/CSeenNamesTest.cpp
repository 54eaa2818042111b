// What a C file sees of the headers it includes: each name with what it is
// (a macro, an ordinary name, a word) and the file it first appears in; the
// groups a C compiler skips are skipped; headers are found beside the one
// that includes them, then in the folders given.

#include "PluginFramework/ZoltCSeenNames.h"
#include "PluginFramework/ZoltKeptReading.h"

#include "PluginFramework/testsupport/TestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <iterator>
#include <random>

namespace {

using Kind = CZoltCSeenNames::Kind;

const char kOuter[] = R"(/* outer.h: a comment's words are no names */
#ifndef OUTER_H
#define OUTER_H
#include <stdint.h>
#include "inner.h"
#include "elsewhere.h"
#ifdef __cplusplus
extern "C" { int skipped_in_c;
#endif
#define OUT_COUNT 4U
#define OUT_EMPTY
#define OUT_SIZE(count, each) ((count) * sizeof(INNER_T) + each)
#define OUT_TEXT "quoted words"
#if defined(OUT_FEATURE) && OUT_LEVEL > 1
#define OUT_FEATURE_ON 1
#else
#define OUT_FEATURE_OFF 1
#endif
typedef struct out_tag {
    INNER_T member;
    void (*handler)(uint8_t code, const char *text);
    UB pad[0x3U];
} OUT_T, *OUT_P;
typedef ER (*OUT_FUNC)(ID objid, VP arg);
typedef struct { int items; } OUT_ANON;
typedef INNER_T OUT_ALIAS;
extern const OUT_T out_table[OUT_COUNT], out_other;
ER out_start(const OUT_T *cfg);
struct out_alone { int field; };
enum out_mode { OUT_MODE_A = 1, OUT_MODE_B };
#endif /* OUTER_H */
)";

const char kInner[] = R"(#ifndef INNER_H
#define INNER_H
typedef unsigned int INNER_T;
#endif
)";

const char kElsewhere[] = "typedef int ER, ID;\ntypedef void *VP;\n";

class SeenNames : public ::testing::Test {
protected:
    void SetUp() override {
        work = testsupport::TestWorkFolder();
        testsupport::WriteFile(work + "/headers/outer.h", kOuter);
        testsupport::WriteFile(work + "/headers/inner.h", kInner);
        testsupport::WriteFile(work + "/other/elsewhere.h", kElsewhere);
        ASSERT_TRUE(names.ReadFile(work + "/headers/outer.h", {work + "/other"}));
    }

    std::string work;
    CZoltCSeenNames names;
};

TEST_F(SeenNames, EachNameWithWhatItIsAndItsFile) {
    const struct {
        const char* name;
        Kind kind;
        const char* origin;
    } cases[] = {
        {"OUTER_H", Kind::kEmpty, "outer.h"},
        {"OUT_COUNT", Kind::kConstant, "outer.h"},
        {"OUT_EMPTY", Kind::kEmpty, "outer.h"},
        {"OUT_SIZE", Kind::kFunctionMacro, "outer.h"},
        {"OUT_FEATURE_ON", Kind::kConstant, "outer.h"},
        {"OUT_T", Kind::kType, "outer.h"},
        {"OUT_P", Kind::kType, "outer.h"},
        {"OUT_FUNC", Kind::kType, "outer.h"},
        {"OUT_ANON", Kind::kType, "outer.h"},
        {"OUT_ALIAS", Kind::kType, "outer.h"},
        {"out_table", Kind::kDeclared, "outer.h"},
        {"out_other", Kind::kDeclared, "outer.h"},
        {"out_start", Kind::kDeclared, "outer.h"},
        {"OUT_MODE_A", Kind::kConstant, "outer.h"},
        {"OUT_MODE_B", Kind::kConstant, "outer.h"},
        // Words: tags, members, parameters, names a condition or a macro uses.
        {"out_tag", Kind::kWord, "outer.h"},
        {"out_alone", Kind::kWord, "outer.h"},
        {"out_mode", Kind::kWord, "outer.h"},
        {"member", Kind::kWord, "outer.h"},
        {"field", Kind::kWord, "outer.h"},
        {"handler", Kind::kWord, "outer.h"},
        {"code", Kind::kWord, "outer.h"},
        {"objid", Kind::kWord, "outer.h"},
        {"cfg", Kind::kWord, "outer.h"},
        {"__cplusplus", Kind::kWord, "outer.h"},
        {"OUT_FEATURE", Kind::kWord, "outer.h"},
        {"OUT_LEVEL", Kind::kWord, "outer.h"},
        // The headers it includes, where they were found.
        {"INNER_H", Kind::kEmpty, "inner.h"},
        {"INNER_T", Kind::kType, "inner.h"},
        {"ER", Kind::kType, "elsewhere.h"},
        {"VP", Kind::kType, "elsewhere.h"},
        {"uint8_t", Kind::kType, "stdint.h"},
        {"INT8_C", Kind::kFunctionMacro, "stdint.h"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CZoltCSeenNames::Name* found = names.Find(c.name);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(int(found->kind), int(c.kind));
        EXPECT_EQ(found->origin, c.origin);
        EXPECT_EQ(found->IsOrdinary(), c.kind != Kind::kWord);
    }
    EXPECT_EQ(names.Find("OUT_SIZE")->parameters, 2);
}

// What a typedef name stands for, as far as an expression's sizeof goes:
// none for a function or an array; a struct by its tag, or its body in place.
TEST_F(SeenNames, ATypedefNameKeepsTheTypeItStandsFor) {
    const std::pair<const char*, const char*> cases[] = {
        {"INNER_T", "unsigned int"}, {"VP", "void *"},  {"ER", "int"},   {"OUT_ALIAS", "INNER_T"},
        {"OUT_T", "struct out_tag"}, {"OUT_ANON", "struct { int items ; }"}, {"OUT_FUNC", "ER ( * ) ( ID objid , VP arg )"},
    };
    for (const auto& [name, type] : cases) {
        const CZoltCSeenNames::Name* found = names.Find(name);
        ASSERT_NE(found, nullptr) << name;
        EXPECT_EQ(found->type, type) << name;
    }
    // The members of a struct by its tag, numbers as written: what its size is worked out from.
    ASSERT_NE(names.Body("struct out_tag"), nullptr);
    EXPECT_EQ(*names.Body("struct out_tag"),
              "INNER_T member ; void ( * handler ) ( uint8_t code , const char * text ) ; UB pad [ 0x3U ] ;");
    ASSERT_NE(names.Body("struct out_alone"), nullptr);
    EXPECT_EQ(*names.Body("struct out_alone"), "int field ;");
    EXPECT_EQ(names.Body("struct out_ANON"), nullptr);
    EXPECT_EQ(names.Body("union out_tag"), nullptr);
}

// A tag is defined by a body wherever the files give one, in a group the
// compiler may skip too; a declaration alone leaves it incomplete.
TEST_F(SeenNames, ATagIsDefinedWhereverAFileGivesItABody) {
    names.ReadText("struct out_fwd;\ntypedef union out_u OUT_U;\n"
                   "struct out_nest { struct out_inner { int v; } in; union { int a; } u; };\n"
                   "#ifdef OUT_BOARD\nunion out_maybe { int b; };\n#endif\n",
                   "tags.h");
    for (const char* tag : {"struct out_tag", "struct out_alone", "enum out_mode", "struct out_nest",
                            "struct out_inner", "union out_maybe"})
        EXPECT_TRUE(names.Defined(tag)) << tag;
    for (const char* tag : {"struct out_fwd", "union out_u", "union out_tag", "struct OUT_T", "struct out_mode"})
        EXPECT_FALSE(names.Defined(tag)) << tag;
}

// Every file an #include names is read, or is a standard header the
// implementation's table describes: else the names seen are not all.
TEST_F(SeenNames, IncludesAreReadOnlyWhenEveryIncludedFileWas) {
    EXPECT_TRUE(names.IncludesRead());
    const std::pair<const char*, bool> cases[] = {
        {"#include <stddef.h>\n#include \"inner.h\"\n", true},
        {"#include <stdio.h>\n", false},
        {"#include \"missing.h\"\n", false},
        {"#include BOARD_H\n", false},
        {"#ifdef BOARD\n#include \"missing.h\"\n#endif\n", true},
    };
    for (const auto& [text, read] : cases) {
        CZoltCSeenNames seen;
        seen.ReadText(text, "unit.c", {work + "/headers"});
        EXPECT_EQ(seen.IncludesRead(), read) << text;
    }
    // A file the build makes, whose names the caller knows, counts as read.
    CZoltCSeenNames made;
    made.Provide("made.h");
    made.ReadText("#include \"made.h\"\n#include <made.h>\n", "unit.c");
    EXPECT_TRUE(made.IncludesRead());
}

TEST_F(SeenNames, NoCommentLiteralSkippedGroupKeywordOrMacroParameterIsAName) {
    for (const char* name : {"comment", "quoted", "words", "skipped_in_c", "OUT_FEATURE_OFF", "count", "each",
                             "struct", "typedef", "unsigned", "defined", "U"})
        EXPECT_EQ(names.Find(name), nullptr) << name;
}

TEST_F(SeenNames, AFileIsReadOnceAndAMissingOneIsNone) {
    EXPECT_FALSE(names.ReadFile(work + "/headers/missing.h"));
    // A folder is no header, though it opens: nothing of it is read.
    EXPECT_FALSE(names.ReadFile(work + "/headers"));
    // A definition stands over a word, the first definition over a later one.
    names.ReadText("#define member 1\n#define OUT_COUNT\n", "later.h");
    EXPECT_EQ(names.Find("member")->origin, "later.h");
    EXPECT_EQ(int(names.Find("OUT_COUNT")->kind), int(Kind::kConstant));
    // Text in memory finds its includes in the folders only.
    CZoltCSeenNames text;
    text.ReadText("#include \"inner.h\"\n#include \"elsewhere.h\"\n", "unit.c", {work + "/other"});
    EXPECT_EQ(text.Find("INNER_T"), nullptr);
    EXPECT_EQ(text.Find("VP")->origin, "elsewhere.h");
}

// A header's text as editors leave it: CRLF line ends, a macro continued on
// the next line, comments of both kinds (one across lines, one left open at
// the end of the file), a lone slash in code. Its names are those a compiler
// sees: the comments gone, the continued lines joined, the lines after a
// comment still read as lines.
TEST(SeenNamesText, CommentsLineEndsAndContinuationsAreTakenAsACompilerTakesThem) {
    const struct {
        const char* text;
        std::vector<std::pair<std::string, Kind>> names;
        std::vector<std::string> absent;
    } cases[] = {
        {"#define CRLF_ONE 1\r\n#define CRLF_EMPTY\r\nint crlf_object;\r\n",
         {{"CRLF_ONE", Kind::kConstant}, {"CRLF_EMPTY", Kind::kEmpty}, {"crlf_object", Kind::kDeclared}},
         {}},
        {"#define JOINED \\\n  (JOINED_PART + 1)\nint after_join;\n",
         {{"JOINED", Kind::kConstant}, {"JOINED_PART", Kind::kWord}, {"after_join", Kind::kDeclared}},
         {}},
        {"/* a comment\n   across lines: hidden_word */\n#define AFTER_BLOCK 3\n",
         {{"AFTER_BLOCK", Kind::kConstant}},
         {"hidden_word", "comment", "lines"}},
        {"int before_line; // line_comment_word\n#define AFTER_LINE 4\n",
         {{"before_line", Kind::kDeclared}, {"AFTER_LINE", Kind::kConstant}},
         {"line_comment_word"}},
        {"#define HALF (8 / 2)\nint at_end; /* end_word",
         {{"HALF", Kind::kConstant}, {"at_end", Kind::kDeclared}},
         {"end_word"}},
        {"#define SLASHED (a / b)\r\n// trailing_word",
         {{"SLASHED", Kind::kConstant}, {"a", Kind::kWord}, {"b", Kind::kWord}},
         {"trailing_word"}},
    };
    for (const auto& c : cases) {
        CZoltCSeenNames names;
        names.ReadText(c.text, "edited.h");
        for (const auto& [name, kind] : c.names) {
            const CZoltCSeenNames::Name* found = names.Find(name);
            ASSERT_NE(found, nullptr) << c.text << ": " << name;
            EXPECT_EQ(int(found->kind), int(kind)) << c.text << ": " << name;
        }
        for (const std::string& name : c.absent)
            EXPECT_EQ(names.Find(name), nullptr) << c.text << ": " << name;
    }
}

TEST(SeenNamesText, PrototypeParametersAreTheNamesTheirTypesPrecede) {
    const struct {
        const char* prototype;
        std::vector<std::string> parameters;
    } cases[] = {
        {"void %s(VP_INT exinf)", {"exinf"}},
        {"ER %s(ID devid, VP ctrblk)", {"devid", "ctrblk"}},
        {"void %s(void)", {}},
        {"KUVO_DEVCTL %s", {}},
        {"INT %s(INT argc, char *argv[])", {"argc", "argv"}},
        {"ER %s(LIRRA_SOC socket, const char *query, VP reply)", {"socket", "query", "reply"}},
        {"void %s(UINT, const UB *, T)", {}},
        {"void %s(void (*done)(int code), unsigned count)", {"done", "count"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ZoltCPrototypeParameters(c.prototype), c.parameters) << c.prototype;
}

// The mathematical functions come in float and long double forms too; no
// other function does, and no suffix is taken twice.
TEST(SeenNamesText, LibraryFunctionsAndTheSuffixedFormsOfTheMathematicalOnes) {
    const struct {
        const char* name;
        bool library;
    } cases[] = {
        {"sqrt", true},    {"sqrtf", true},     {"sqrtl", true},     {"cabsl", true},  {"fmal", true},
        {"printf", true},  {"iswxdigit", true}, {"sqrtff", false},   {"sqrtlf", false}, {"printfl", false},
        {"strlenf", false}, {"f", false},       {"l", false},        {"", false},      {"sqr", false},
        {"task_sqrt", false},
        // The first and last of each list, and words either side of them.
        {"_Exit", true},   {"wscanf", true},    {"acos", true},      {"truncl", true}, {"_Exi", false},
        {"_Exitf", false}, {"Exit", false},     {"wscanfs", false},  {"zzz", false},   {"a", false},
        {"acosh", true},   {"acoshl", true},    {"abort", true},     {"aborts", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ZoltIsCLibraryFunction(c.name), c.library) << c.name;
}

// The words a validation looks a name up in before it reads the headers:
// every name a reading takes in must be among them, wherever it comes from
// (a group the reading skips, a file it includes, a line continued, a
// standard header), or a name the headers hold would be missed.
TEST(SeenNamesWords, EveryNameAReadingTakesInIsAmongTheHeadersWords) {
    const std::string work = testsupport::TestWorkFolder();
    testsupport::WriteFile(work + "/headers/joined.h",
                           "#ifndef JOINED_H\r\n#define JOINED_H\r\n#include <stdint.h>\r\n#include \"nested.h\"\r\n"
                           "#define SPLIT_\\\nNAME 1\r\n/* hidden */ typedef uint8_t JOINED_T;\r\n#endif\r\n");
    testsupport::WriteFile(work + "/other/nested.h", "#ifdef NEVER\n#include \"deeper.h\"\n#endif\nint nested_object;\n");
    testsupport::WriteFile(work + "/other/deeper.h", "int deeper_object;\n");
    const std::string source = KUVO_SOURCE_DIR;
    const std::string kernel = source + "/Plugins/Kernel/KuvoStdKnlCortexA/data/Templates";
    const std::vector<std::pair<std::string, std::vector<std::string>>> readings = {
        {work + "/headers/joined.h", {work + "/other"}},
        {kernel + "/kernel_types.h", {}},
        {source + "/Plugins/Middle/LirraStd/data/Templates/lirra_apps_types.h", {kernel}},
        {source + "/Plugins/Middle/LirraStd/data/Templates/lirra_ssl_types.h", {kernel}},
        {source + "/Plugins/Middle/LirraStd/data/Templates/lirra_ppp_types.h", {kernel}},
        {source + "/Plugins/CPU/KuvoStdCpuRZA2/data/Templates/rza2m_cpu.h", {kernel}},
    };
    for (const auto& [path, folders] : readings) {
        CZoltCSeenNames names;
        ASSERT_TRUE(names.ReadFile(path, folders)) << path;
        CZoltCWords words;
        ASSERT_TRUE(ZoltCHeaderWords(path, folders, words)) << path;
        EXPECT_GT(names.All().size(), 5u) << path;
        for (const auto& [name, entry] : names.All())
            EXPECT_TRUE(words.Has(name)) << path << ": " << name << " (" << entry.origin << ")";
    }
    CZoltCWords words;
    ASSERT_TRUE(ZoltCHeaderWords(work + "/headers/joined.h", {work + "/other"}, words));
    for (const char* name : {"SPLIT_NAME", "JOINED_T", "uint8_t", "INT8_C", "nested_object", "deeper_object"})
        EXPECT_TRUE(words.Has(name)) << name;
    for (const char* name : {"hidden", "SPLIT_", "NAME", "size_t", "my_task"})
        EXPECT_FALSE(words.Has(name)) << name;
    EXPECT_FALSE(ZoltCHeaderWords(work + "/headers/none.h", {}, words));
    EXPECT_FALSE(ZoltCHeaderWords(work + "/headers", {}, words));
}

// A set of words answers for every word in it and no other, however many
// came, whether one by one, lasting or from texts, and gives them back
// joined in byte order, which taken in again makes the same set.
TEST(SeenNamesWords, ASetHoldsItsWordsAndNoOthers) {
    std::vector<std::string> many;
    for (int i = 0; i < 3000; ++i)
        many.push_back("w" + std::to_string(i * 7919 % 10007));
    const std::string text = "int a_1; /* b */ a_1 = c2(d, d); 0x1F\n_e;";
    const struct {
        std::vector<std::string> added;   // one by one
        std::string text;                 // AddWordsOf
        std::vector<std::string> in, out; // beside those added
    } cases[] = {
        {{}, "", {}, {"", "a"}},
        {{""}, "", {""}, {"a"}},
        {{"a", "a", "b"}, "", {"a", "b"}, {"ab", "", "A"}},
        {{}, text, {"int", "a_1", "b", "c2", "d", "0x1F", "_e"}, {"a", "c", "1F", "x1F", "e", "n_e"}},
        {many, text, {"int", "a_1", "b", "c2", "d", "0x1F", "_e", "w0", "w7919"}, {"w10007", "w", "a_"}},
    };
    for (const auto& c : cases) {
        CZoltCWords words;
        for (const std::string& word : c.added)
            words.Add(word);
        words.AddWordsOf(c.text);
        std::vector<std::string> expected = c.added;
        expected.insert(expected.end(), c.in.begin(), c.in.end());
        for (const std::string& word : expected)
            EXPECT_TRUE(words.Has(word)) << word;
        for (const std::string& word : c.out)
            EXPECT_FALSE(words.Has(word)) << word;
        std::sort(expected.begin(), expected.end());
        expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
        std::string joined;
        for (const std::string& word : expected)
            joined += word + " ";
        EXPECT_EQ(words.Joined(), joined);
        CZoltCWords again;
        again.AddWordsOf(words.Joined());
        for (const std::string& word : expected)
            EXPECT_TRUE(word.empty() || again.Has(word)) << word;
        words.Clear();
        EXPECT_EQ(words.Joined(), "");
        for (const std::string& word : expected)
            EXPECT_FALSE(words.Has(word)) << word;
        words.AddLasting("lasting");
        EXPECT_TRUE(words.Has("lasting"));
        EXPECT_EQ(words.Joined(), "lasting ");
    }
}

// What the installed headers give, kept and taken back: the same names
// with the same entries, bodies and tags; a text cut short is refused and
// leaves nothing.
TEST(SeenNamesKept, TakenBackWholeOrNotAtAll) {
    const std::string source = KUVO_SOURCE_DIR;
    const std::string kernel = source + "/Plugins/Kernel/KuvoStdKnlCortexA/data/Templates";
    CZoltCSeenNames read;
    ASSERT_TRUE(read.ReadFile(kernel + "/kernel_types.h"));
    ASSERT_TRUE(read.ReadFile(source + "/Plugins/Middle/LirraStd/data/Templates/lirra_cfg_types.h", {kernel}));
    read.Provide("kernel_id.h");
    const std::string kept = read.Kept();
    CZoltCSeenNames taken;
    taken.ReadText("#define STALE 1\n", "stale.h");
    ASSERT_TRUE(taken.Restore(kept));
    EXPECT_EQ(taken.Kept(), kept);
    EXPECT_EQ(taken.Find("STALE"), nullptr);
    ASSERT_EQ(taken.All().size(), read.All().size());
    for (const auto& [name, entry] : read.All()) {
        const CZoltCSeenNames::Name* found = taken.Find(name);
        ASSERT_NE(found, nullptr) << name;
        EXPECT_EQ(int(found->kind), int(entry.kind)) << name;
        EXPECT_EQ(found->parameters, entry.parameters) << name;
        EXPECT_EQ(found->origin, entry.origin) << name;
        EXPECT_EQ(found->type, entry.type) << name;
    }
    EXPECT_EQ(taken.IncludesRead(), read.IncludesRead());
    for (const std::string tagged : {"struct t_msg", "struct t_ctsk", "struct none"}) {
        EXPECT_EQ(taken.Defined(tagged), read.Defined(tagged)) << tagged;
        EXPECT_EQ(taken.Body(tagged) == nullptr, read.Body(tagged) == nullptr) << tagged;
    }
    // Read again, a file taken before is not read twice.
    const size_t before = taken.All().size();
    EXPECT_TRUE(taken.ReadFile(kernel + "/kernel_types.h"));
    EXPECT_EQ(taken.All().size(), before);
    for (const size_t cut : {size_t(0), size_t(1), kept.size() / 2, kept.size() - 1}) {
        CZoltCSeenNames damaged;
        EXPECT_FALSE(damaged.Restore(std::string_view(kept).substr(0, cut))) << cut;
        EXPECT_TRUE(damaged.All().empty()) << cut;
    }
    EXPECT_FALSE(CZoltCSeenNames().Restore(kept + "x"));
}

// A kept text damaged anywhere in its names is refused whole: cut short at
// any byte, a kind past the last, a size past the end, a count of more
// names than it holds, or bytes left over among them.
TEST(SeenNamesKept, ADamagedTextIsRefusedWhole) {
    CZoltCSeenNames read;
    read.ReadText("#define MACRO(a, b) a\ntypedef unsigned long long_name_of_a_type_t;\nint object;\n"
                  "struct tagged { int member; };\n#include <stdint.h>\n",
                  "small.h");
    const std::string kept = read.Kept();
    CZoltCSeenNames taken;
    ASSERT_TRUE(taken.Restore(kept));
    EXPECT_EQ(taken.Kept(), kept);
    for (size_t cut = 0; cut < kept.size(); ++cut) {
        CZoltCSeenNames damaged;
        ASSERT_FALSE(damaged.Restore(std::string_view(kept).substr(0, cut))) << cut;
        ASSERT_TRUE(damaged.All().empty()) << cut;
        ASSERT_EQ(damaged.Find("MACRO"), nullptr) << cut;
    }
    // The names' count and their packed text, then the rest as it was.
    CZoltKeptReader in(kept);
    std::uint64_t count = 0;
    std::string_view packed;
    ASSERT_TRUE(in.Number(count) && in.Text(packed));
    const std::string rest = kept.substr(16 + packed.size());
    const auto made = [&](std::uint64_t names, const std::string& text) {
        CZoltKeptWriter out;
        out.Number(names);
        out.Text(text);
        return out.Bytes() + rest;
    };
    ASSERT_EQ(made(count, std::string(packed)), kept);
    // The first name is the table's first of <stdint.h>, a macro of one parameter.
    ASSERT_EQ(packed.substr(0, 10), std::string_view("\x07INT16_C\x04\x01", 10));
    const auto edited = [&](size_t at, size_t length, const std::string& with) {
        return made(count, std::string(packed).replace(at, length, with));
    };
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"a kind past the last", edited(8, 1, std::string(1, char(int(CZoltCSeenNames::Kind::kWord) + 1)))},
        {"parameters past 32 bits", edited(9, 1, "\x80\x80\x80\x80\x10")},
        {"a size past the end", edited(0, 1, "\xFF\xFF\xFF\x7F")},
        {"a size that never ends", edited(0, 1, std::string(12, '\x80'))},
        {"one name more", made(count + 1, std::string(packed))},
        {"one name less", made(count - 1, std::string(packed))},
        {"a byte left over", made(count, std::string(packed) + '\0')},
    };
    for (const auto& c : cases) {
        CZoltCSeenNames damaged;
        EXPECT_FALSE(damaged.Restore(c.text)) << c.what;
        EXPECT_TRUE(damaged.All().empty()) << c.what;
    }
}

// The same on texts made at random of the pieces that decide what a reading
// takes in: comments and their ends, line continuations and CRLF, quotes,
// directives and groups, includes of a file beside it and of a standard
// header, numbers that swallow letters, tags and braces.
TEST(SeenNamesWords, RandomHeadersTakeInNoNameOutsideTheirWords) {
    static const char* const pieces[] = {
        "A", "b_1", "x", "SPLIT_", "NAME", "#", "define ", "include ", "if ", "ifdef ", "ifndef ", "else",
        "endif", "undef ", " ", "\t", "\n", "\r\n", "\r", "\\\n", "\\", "/*", "*/", "//", "/", "\"",
        "'", "<stdint.h>", "\"other.h\"", "(", ")", "{", "}", ";", ",", "typedef ", "struct ", "enum ",
        "int ", "*", "=", "1", "0x1F", ".", "e+", "L", "__cplusplus", "defined",
        // Whole lines, so that directives come often.
        "\n#include \"other.h\"\n", "\n#include <stdint.h>\n", "\n#define ", "\n#ifdef A\n", "\n#ifndef b_1\n",
        "\n#if 0\n", "\n#else\n", "\n#endif\n", "\ntypedef int ", "\nstruct x {", "\nenum { ",
    };
    std::mt19937 random(20261217);
    std::uniform_int_distribution<size_t> piece(0, std::size(pieces) - 1);
    std::uniform_int_distribution<int> length(1, 80);
    const auto text = [&] {
        std::string made;
        for (int n = length(random); n > 0; --n)
            made += pieces[piece(random)];
        return made;
    };
    const std::string work = testsupport::TestWorkFolder();
    for (int round = 0; round < 2000; ++round) {
        const std::string header = text();
        const std::string other = text();
        testsupport::WriteFile(work + "/h/random.h", header);
        testsupport::WriteFile(work + "/h/other.h", other);
        CZoltCSeenNames names;
        ASSERT_TRUE(names.ReadFile(work + "/h/random.h"));
        CZoltCWords words;
        ASSERT_TRUE(ZoltCHeaderWords(work + "/h/random.h", {}, words));
        for (const auto& [name, entry] : names.All())
            ASSERT_TRUE(words.Has(name)) << name << " of\n" << header << "\n--- other.h:\n" << other;
    }
}

} // namespace
