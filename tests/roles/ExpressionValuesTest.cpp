// The keys the kernel writes as C expressions, each given the values the
// compilers refuse or take in turn: the run ends with status 1 and a line
// naming the key, writing nothing, or with status 0 and sources that compile
// for the host and the Cortex-A9. No value, however deep, ends a run with a
// signal. One test per value, so that no test runs long.

#include "ProjectEdits.h"

namespace {

const std::string kKeys[] = {"CFG_TSKEXINF", "CFG_CYCEXINF", "CFG_ISREXINF", "CFG_CTRBLK", "CFG_MPFEXP"};

std::string Repeated(const std::string& piece, size_t times) {
    std::string text;
    for (size_t i = 0; i < times; ++i)
        text += piece;
    return text;
}

std::string Nested(size_t depth) {
    return Repeated("(", depth) + "1" + Repeated(")", depth);
}

const struct {
    const char* label;
    std::string text;
} kValues[] = {
    {"DivisionByZero", "1/0"},
    {"ShiftCount", "1<<32"},
    {"Overflow", "2147483647+1"},
    {"LogicalOperand", "1 || 2 && 3"},
    {"ShiftPrecedence", "1 << 2 + 3"},
    {"SignedAgainstUnsigned", "-1 < 1U"},
    {"Equality", "1 == 1"},
    {"EqualityInAChoice", "sizeof(long) == 4 ? 1 : 2"},
    {"Undeclared", "abc"},
    {"UndeclaredAddress", "&ctx"},
    {"ZeroBlocks", "sizeof(T_MSG_PRI) * 0"},
    {"WrappingBlocks", "0x80000000U + 8"},
    {"NegativeCast", "(int)-8"},
    {"UnsignedCast", "(UB)264"},
    {"UnsignedHexAgainstZero", "0x80000000 < 0"},
    {"PlainCharOverflow", "'\\xff' * 0x1000000"},
    {"WrappingStructSize", "sizeof(T_MSG_PRI) * 0x20000000U"},
    {"IncompleteStruct", "sizeof(KUVO_DEVCTL)"},
    {"UndefinedTag", "sizeof(struct app_ctl)"},
    {"VoidSize", "sizeof(void)"},
    {"Nested240", Nested(240)},
    {"Nested3000", Nested(3000)},
    {"Nested100000", Nested(100000)},
    {"Negations100000", Repeated("- ", 100000) + "1"},
    {"Choices100000", Repeated("0 ? 1 : ", 100000) + "8"},
    {"Sums40000", Repeated("1 + ", 40000) + "1"},
    {"CastsAcrossBrackets", Repeated("(int)", 1000) + "(" + Repeated("(int)", 1000) + "1)"},
};

class ExpressionValues : public ProgramFolderTest, public ::testing::WithParamInterface<size_t> {};

TEST_P(ExpressionValues, RefusedNamingTheKeyOrCompiled) {
    const std::string& value = kValues[GetParam()].text;
    const std::string original = ReadFile(std::string(KUVO_SOURCE_DIR) + "/samples/RZA2M/KuvoProject.tvc");
    const std::string older = work + "/older";
    ASSERT_EQ(Run(CopySample("RZA2M", work + "/base"), older), 0) << errors;
    for (const std::string& key : kKeys) {
        SCOPED_TRACE(key);
        Where where;
        ASSERT_TRUE(FindStored(original, key, where));
        const std::string folder = work + "/" + key;
        const std::string project = CopySample("RZA2M", folder);
        WriteFile(project, WithValues(original, {{key, where}}, {{key, value}}));
        // Over the files of the unchanged project: a refusal leaves them (Run checks).
        const std::string out = folder + "/out";
        fs::copy(older, out, fs::copy_options::recursive);
        const int status = Run(project, out);
        ASSERT_TRUE(status == 0 || status == 1) << "status " << status << "\n" << errors;
        if (status == 1) {
            EXPECT_NE(errors.find(" " + key + " = \""), std::string::npos) << errors;
            continue;
        }
        ExpectSourcesCompileEverywhere(folder, out);
    }
}

std::string CaseName(const ::testing::TestParamInfo<size_t>& info) {
    return kValues[info.param].label;
}

INSTANTIATE_TEST_SUITE_P(Kernel, ExpressionValues, ::testing::Range<size_t>(0, std::size(kValues)), CaseName);

// A header the project adds beside itself is read with what it includes: a
// struct it completes is sized; one nothing completes is refused, unless a
// file it includes is out of the reader's reach (on the user's include path),
// which may complete it or declare a name.
class AddedHeader : public ProgramFolderTest {};

TEST_F(AddedHeader, CompletesAStructOrLeavesItToTheFilesItIncludes) {
    const std::string original = ReadFile(std::string(KUVO_SOURCE_DIR) + "/samples/RZA2M/KuvoProject.tvc");
    const char* const kBoard = "struct kuvo_devctl { unsigned reg; };\nextern int board_ctx;\n";
    const struct {
        const char* header;
        const char* value;
        bool refused;
    } cases[] = {
        {"struct kuvo_devctl { unsigned reg; };\n", "sizeof(KUVO_DEVCTL)", false},
        {"#include \"kernel_types.h\"\nstruct kuvo_devctl { UW reg; UB *buf; };\n",
         "sizeof(KUVO_DEVCTL) * 2", false},
        {"extern int app_ctx;\n", "sizeof(KUVO_DEVCTL)", true},
        // The kernel's generated headers, which lie beside kernel_cfg.c, are known.
        {"#include \"kernel_id.h\"\nextern int app_ctx;\n", "sizeof(struct kuvo_devctl)", true},
        {"#include \"board.h\"\n", "sizeof(KUVO_DEVCTL)", false},
        {"#include \"board.h\"\n", "(VP_INT)&board_ctx", false},
        {"#include \"board.h\"\n", "sizeof(void)", true},
    };
    std::map<std::string, Where> places;
    for (const char* key : {"CFG_TSKEXINF", "CFG_ADDHEADER"})
        ASSERT_TRUE(FindStored(original, key, places[key])) << key;
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.header) + c.value);
        const std::string folder = work + "/case" + std::to_string(++n);
        const std::string project = CopySample("RZA2M", folder);
        WriteFile(project, WithValues(original, places, {{"CFG_TSKEXINF", c.value}, {"CFG_ADDHEADER", "app.h"}}));
        WriteFile(folder + "/app.h", c.header);
        const std::string generated = folder + "/out";
        const int status = Run(project, generated);
        ASSERT_EQ(status, c.refused ? 1 : 0) << errors;
        if (c.refused) {
            EXPECT_NE(errors.find(" CFG_TSKEXINF = \""), std::string::npos) << errors;
            EXPECT_FALSE(fs::exists(generated + "/kernel_cfg.c"));
            continue;
        }
        // Where the user's build finds them.
        WriteFile(generated + "/app.h", c.header);
        WriteFile(generated + "/board.h", kBoard);
        ExpectSourcesCompileEverywhere(folder, generated);
    }
}

// A project file of elements nested 3,000 and 100,000 deep in the kernel's
// section and below the root: a line, not a signal.
class NestedProject : public ProgramFolderTest {};

TEST_F(NestedProject, DeeplyNestedElementsEndWithALine) {
    const std::string original = ReadFile(std::string(KUVO_SOURCE_DIR) + "/samples/RZA2M/KuvoProject.tvc");
    for (size_t depth : {3000, 100000}) {
        for (const char* after : {"<Kernel", "?>"}) {
            SCOPED_TRACE(std::to_string(depth) + " after " + after);
            std::string text = original;
            const size_t at = text.find('>', text.find(after)) + 1;
            ASSERT_NE(at, 0u);
            text.insert(at, Repeated("<x>", depth) + Repeated("</x>", depth));
            const std::string project = CopySample("RZA2M", work + "/deep");
            WriteFile(project, text);
            const int status = Run(project, out);
            ASSERT_TRUE(status >= 0 && status <= 3) << "status " << status << "\n" << errors;
            if (status != 0) {
                EXPECT_NE(errors, "");
            }
        }
    }
}

} // namespace
