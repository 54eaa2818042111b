// Expressions as the target's compilers take them: each case's verdict is
// held against what gcc and clang make of a row of kernel_cfg.c that holds
// it, so that a refused value really fails to compile and a taken one
// compiles.

#include "Plugins/Kernel/KuvoStdKnlCortexA/Model/KernelStdNames.h"
#include "Plugins/Kernel/KuvoStdKnlCortexA/Model/KernelStdRoleChecks.h"

#include "Platform/testsupport/TargetCompile.h"
#include "PluginFramework/testsupport/TestFiles.h"

#include <gtest/gtest.h>

using Use = KernelStdExpressionUse;

namespace {

const std::string kKernelData = std::string(KUVO_SOURCE_DIR) + "/Plugins/Kernel/KuvoStdKnlCortexA/data";

// The header a project adds to kernel_cfg.c.
const char* const kAddedHeader = "extern int ctx;\n"
                                  "typedef struct { int a[3]; } T_DATA;\n"
                                  "enum app_sizes { APP_UNIT = 16, APP_MAX };\n"
                                  "#define APP_SIZE(n) ((n) * 8)\n"
                                  "typedef struct { char c; long long v; } T_WIDE;\n"
                                  "typedef union { UB b[3]; UH h; } T_UNI;\n"
                                  "struct app_node {\n"
                                  "    struct app_node *next;\n"
                                  "    struct { UB tag; UW value; } item;\n"
                                  "    void (*done)(struct app_node *node);\n"
                                  "};\n"
                                  "typedef struct { unsigned flag : 1; } T_BITS;\n"
                                  "struct kuvo_devctl { UW reg; UB *buf; };\n"
                                  "struct app_buf { UB data[APP_UNIT]; };\n"
                                  "struct app_outer { struct app_inner { UW v; } inner; };\n";

struct Case {
    Use use;
    std::string text;
    bool added; // with the added header
    bool taken;
    // The host's compiler, whose plain char is signed and whose long and
    // size_t are 64 bits, says otherwise: the target's decides.
    bool targetOnly = false;
};

std::string Repeated(const std::string& piece, size_t times) {
    std::string text;
    for (size_t i = 0; i < times; ++i)
        text += piece;
    return text;
}

const Case kCases[] = {
    // What the compilers refuse with -Werror: division by zero, a shift
    // count, an overflow, a constant logical operand, brackets they ask for.
    {Use::kInformation, "1/0", false, false},
    {Use::kInformation, "1 % 0", false, false},
    {Use::kInformation, "0 ? 1 : 1/0", false, false},
    {Use::kInformation, "1<<32", false, false},
    {Use::kInformation, "1 >> 32", false, false},
    {Use::kInformation, "1 << -1", false, false},
    {Use::kInformation, "1L << 40", false, false},
    {Use::kInformation, "1 || 1<<32", false, false},
    {Use::kInformation, "2147483647+1", false, false},
    {Use::kInformation, "0x7fffffff*2", false, false},
    {Use::kInformation, "-(-2147483647-1)", false, false},
    {Use::kInformation, "(-2147483647-1)/-1", false, false},
    {Use::kInformation, "-9223372036854775807LL - 2", false, false},
    {Use::kInformation, "1<<31", false, false},
    {Use::kInformation, "-1 << 1", false, false},
    {Use::kInformation, "0 ? -1 << 1 : 0", false, false},
    {Use::kInformation, "1 || 2 && 3", false, false},
    {Use::kInformation, "1 && 1 || 0", false, false},
    {Use::kInformation, "1 && 2", false, false},
    {Use::kInformation, "0 && 3", false, false},
    {Use::kInformation, "1 && 'a'", false, false},
    {Use::kInformation, "1 << 2 + 3", false, false},
    {Use::kInformation, "1 - 2 >> 1", false, false},
    {Use::kInformation, "1 | 2 & 3", false, false},
    {Use::kInformation, "1 + 2 | 3", false, false},
    {Use::kInformation, "1 ^ 2 & 3", false, false},
    {Use::kInformation, "1 + 2 & 3", false, false},
    {Use::kInformation, "1 & 2 == 2", false, false},
    {Use::kInformation, "1 < 2 < 3", false, false},
    {Use::kInformation, "1 == 2 == 3", false, false},
    {Use::kInformation, "!1 == 0", false, false},
    {Use::kInformation, "-1 < 1U", false, false},
    {Use::kInformation, "1 ? 1U : -1", false, false},
    // gcc's type-limits: an unsigned comparison with 0, always true or
    // false, unless the other side is a constant the signed type holds.
    {Use::kInformation, "0x80000000 < 0", false, false},
    {Use::kInformation, "0xFFFFFFFF >= 0", false, false},
    {Use::kInformation, "0 <= 0xFFFFFFFF", false, false},
    {Use::kInformation, "0 > 0x80000000", false, false},
    {Use::kInformation, "~0U >= 0", false, false},
    {Use::kInformation, "0x80000000 >= 1 - 1", false, false},
    {Use::kInformation, "0xFFFFFFFFFFFFFFFF >= 0", false, false},
    {Use::kInformation, "0 ? 0x80000000 < 0 : 0", false, false},
    {Use::kInformation, "1U >= 0", false, true},
    {Use::kInformation, "1U + 1 < 0", false, true},
    {Use::kInformation, "0x7FFFFFFF >= 0", false, true},
    {Use::kInformation, "0x80000000 > 0", false, true},
    {Use::kInformation, "0xFFFFFFFF <= 0", false, true},
    {Use::kInformation, "0xFFFFFFFFLL >= 0", false, true},
    {Use::kInformation, "2147483648 < 0", false, true},
    {Use::kInformation, "(UB)0xFF >= 0", false, true},
    // A plain char is unsigned on the target: '\xff' is 255 there.
    {Use::kInformation, "'\\xff' == 255", false, true},
    {Use::kInformation, "(char)-1 < 0", false, true},
    {Use::kInformation, "'\\xff' * 0x1000000", false, false, true},
    {Use::kInformation, "(char)200 * 0x1000000", false, false, true},
    {Use::kInformation, "(signed char)200 * 0x1000000", false, true},
    {Use::kBlockSize, "(char)200", false, true, true},
    {Use::kBlockSize, "(char)-8 + 8", false, true, true},
    {Use::kBlockSize, "'\\x80' - 128", false, false},
    // Operators in all: clang runs out of stack on the depth it reads.
    {Use::kInformation, Repeated("1 + ", 10000) + "1", false, true},
    {Use::kInformation, Repeated("1 + ", 40000) + "1", false, false},
    {Use::kInformation, Repeated("(int)", 1000) + "1", false, true},
    {Use::kInformation, Repeated("(int)", 1000) + "(" + Repeated("(int)", 1000) + "1)", false, false},
    {Use::kInformation, Repeated("- ", 999) + "(" + Repeated("- ", 3000) + "1)", false, false},
    // What they take.
    {Use::kInformation, "1 == 1", false, true},
    {Use::kInformation, "sizeof(long) == 4 ? 1 : 2", false, true},
    {Use::kInformation, "1 != 2", false, true},
    {Use::kInformation, "1 <= 2", false, true},
    {Use::kInformation, "(1 || 2) && 1", false, false},
    {Use::kInformation, "(1 || 0) && 1", false, true},
    {Use::kInformation, "0 || 1", false, true},
    {Use::kInformation, "2 || 1", false, true},
    {Use::kInformation, "1 && !2", false, true},
    {Use::kInformation, "(1 << 2) + 3", false, true},
    {Use::kInformation, "1 << 2 << 3", false, true},
    {Use::kInformation, "1 * 2 | 3", false, true},
    {Use::kInformation, "1U<<31", false, true},
    {Use::kInformation, "-2147483647-1", false, true},
    {Use::kInformation, "0xffffffff+1", false, true},
    {Use::kInformation, "-1 >> 1", false, true},
    {Use::kInformation, "1LL << 40", false, true},
    {Use::kInformation, "0 ? 2147483647+1 : 0", false, true},
    {Use::kInformation, "0 && 2147483647+1", false, true},
    {Use::kInformation, "1 ? 2 : 3 ? 4 : 5", false, true},
    {Use::kInformation, "1 == 1U", false, true},
    {Use::kInformation, "(int)4294967295U", false, true},
    {Use::kInformation, "(UB)300 + (H)-1", false, true},
    {Use::kInformation, "~0U << 1", false, true},
    // Names: what no header declares is refused; the added header's are taken.
    {Use::kInformation, "&ctx", false, false},
    {Use::kInformation, "abc", false, false},
    {Use::kInformation, "(VP_INT)&ctx", true, true},
    {Use::kInformation, "sizeof(T_DATA) + APP_UNIT", true, true},
    {Use::kInformation, "APP_SIZE(APP_MAX)", true, true},
    {Use::kInformation, "abc", true, false},
    {Use::kControlBlock, "(VP)&ctx", true, true},
    {Use::kControlBlock, "(VP)&abc", true, false},
    // A pool's block size: sizeof, casts and suffixes are read.
    {Use::kBlockSize, "sizeof(T_MSG_PRI) * 0", false, false},
    {Use::kBlockSize, "0x80000000U + 8", false, false},
    {Use::kBlockSize, "(int)-8", false, false},
    {Use::kBlockSize, "-8", false, false},
    {Use::kBlockSize, "0xFFFFFFFF", false, false},
    {Use::kBlockSize, "sizeof(VP) * 0x20000000U", false, false},
    {Use::kBlockSize, "(UB)256", false, false},
    {Use::kBlockSize, "sizeof(T_MSG_PRI) + 120", false, true},
    {Use::kBlockSize, "sizeof(SIZE) * 4", false, true},
    {Use::kBlockSize, "(UB)264", false, true},
    {Use::kBlockSize, "0x1FFFFFF8", false, true},
    {Use::kBlockSize, "sizeof(T_DATA) * 4", true, true},
    // Structs laid out as the target lays them out: a product of their size
    // that wraps the target's SIZE is seen.
    {Use::kBlockSize, "sizeof(T_MSG_PRI) * 0x20000000U", false, false},
    {Use::kBlockSize, "sizeof(struct t_msg_pri) * 0x10000000U", false, false},
    {Use::kBlockSize, "sizeof(T_CTSK) * 0x20000000U", false, false},
    {Use::kBlockSize, "sizeof(T_MSG_PRI) * 0x1000000U", false, true},
    {Use::kBlockSize, "sizeof(T_MSG_PRI) == 8 ? 8 : 0", false, true, true},
    {Use::kBlockSize, "sizeof(KUVO_INHINIB) == 16 ? 8 : 0", false, true, true},
    {Use::kBlockSize, "sizeof(T_CTSK) == 24 ? 8 : 0", false, true, true},
    {Use::kBlockSize, "sizeof(T_WIDE) == 16 ? 8 : 0", true, true},
    {Use::kBlockSize, "sizeof(T_WIDE) * 0x10000000U", true, false},
    {Use::kBlockSize, "sizeof(T_UNI) == 4 ? 8 : 0", true, true},
    {Use::kBlockSize, "sizeof(struct app_node) == 16 ? 8 : 0", true, true, true},
    {Use::kBlockSize, "sizeof(T_DATA) == 12 ? 8 : 0", true, true},
    // A bit-field's struct is not laid out here: its size is the compilers'.
    {Use::kBlockSize, "sizeof(T_BITS) * 4", true, true},
    {Use::kBlockSize, "APP_SIZE(2)", true, true},
    // sizeof of an incomplete type: a struct, union or enum no header
    // completes (kernel_types.h only declares struct kuvo_devctl), or void,
    // evaluated or not. A pointer to one is complete.
    {Use::kInformation, "sizeof(KUVO_DEVCTL)", false, false},
    {Use::kBlockSize, "sizeof(struct kuvo_devctl) * 4", false, false},
    {Use::kBlockSize, "sizeof(const KUVO_DEVCTL)", false, false},
    {Use::kInformation, "0 ? sizeof(struct app_ctl) : 1", false, false},
    {Use::kInformation, "sizeof(sizeof(KUVO_DEVCTL))", false, false},
    {Use::kInformation, "sizeof(union t_msg)", false, false},
    {Use::kInformation, "sizeof(enum app_sizes)", false, false},
    {Use::kBlockSize, "sizeof(void)", false, false},
    {Use::kBlockSize, "sizeof(struct app_buf)", false, false},
    {Use::kInformation, "sizeof(KUVO_DEVCTL *)", false, true},
    {Use::kBlockSize, "sizeof(struct kuvo_devctl *) * 4", false, true},
    {Use::kBlockSize, "sizeof(void *)", false, true},
    {Use::kControlBlock, "(VP)(KUVO_DEVCTL *)0", false, true},
    // Completed by the added header: laid out, or, where the layout is not
    // worked out here (an array of a macro's length, an enum), the compilers'.
    {Use::kBlockSize, "sizeof(KUVO_DEVCTL) == 8 ? 8 : 0", true, true, true},
    {Use::kBlockSize, "sizeof(KUVO_DEVCTL) * 0x20000000U", true, false},
    {Use::kBlockSize, "sizeof(struct app_buf) * 4", true, true},
    {Use::kBlockSize, "sizeof(struct app_inner) * 4", true, true},
    {Use::kBlockSize, "sizeof(enum app_sizes) * 2", true, true},
};

// Block sizes the compilers take, whose storage wraps SIZE: fewer bytes
// than the blocks the kernel is told of.
bool CompilesButWraps(const Case& c) {
    return c.use == Use::kBlockSize && c.text == "0x80000000U + 8";
}

// A row of kernel_cfg.c holding the expression, as the generator writes it.
std::string Unit(const Case& c) {
    std::string unit = "#include \"kernel_types.h\"\n";
    if (c.added)
        unit += "#include \"app.h\"\n";
    const std::string e = c.text;
    switch (c.use) {
    case Use::kInformation:
        unit += "extern void task_t(VP_INT exinf);\n"
                "const T_CTSK t[1] = { [0] = { 0U, (VP_INT)(" +
                e + "), task_t, 1, 256U, NULL } };\n";
        break;
    case Use::kControlBlock:
        unit += "extern ER dev_t1(ID devid, VP ctrblk);\n"
                "const KUVO_DEVINIB d[1] = { [0] = { dev_t1, (VP)(" +
                e + ") } };\n";
        break;
    case Use::kBlockSize:
        unit += "static KUVO_MEM_T m[KUVO_MEM_COUNT(TSZ_MPF(4U, (" + e +
                ")))];\n"
                "const T_CMPF p[1] = { [0] = { 0U, 4U, (UINT)(" +
                e + "), m } };\n";
        break;
    }
    return unit;
}

class Expressions : public ::testing::Test {
protected:
    void SetUp() override {
        work = testsupport::TestWorkFolder();
        testsupport::WriteFile(work + "/kernel_types.h",
                               testsupport::ReadFile(kKernelData + "/Templates/kernel_types.h"));
        testsupport::WriteFile(work + "/app.h", kAddedHeader);
        ASSERT_TRUE(kernel.ReadHeader(work + "/kernel_types.h"));
        added = kernel;
        ASSERT_TRUE(added.ReadHeader(work + "/app.h"));
    }

    std::string Problem(const Case& c) const {
        const KernelStdProjectNames project = [](std::string_view name) {
            return name == "task_t" ? KernelStdProjectName::kFunction : KernelStdProjectName::kOther;
        };
        return KernelStdExpressionProblem(c.text, c.use, c.added ? added : kernel, project, 4);
    }

    std::string work;
    CKernelStdNames kernel;
    CKernelStdNames added;
};

TEST_F(Expressions, RefusedExactlyWhereTheTargetsCompilersRefuse) {
    for (const Case& c : kCases) {
        const std::string problem = Problem(c);
        EXPECT_EQ(problem.empty(), c.taken) << c.text.substr(0, 80) << ": " << problem;
    }
}

TEST_F(Expressions, EachVerdictIsTheCompilers) {
    const std::vector<std::string> compilers = TargetCompile::Compilers();
    int n = 0;
    for (const Case& c : kCases) {
        const std::string unit = "case" + std::to_string(++n) + ".c";
        testsupport::WriteFile(work + "/" + unit, Unit(c));
        bool all = true;
        std::string said;
        for (const std::string& compiler : compilers) {
            if (c.targetOnly && compiler != compilers.back())
                continue;
            const std::string log = work + "/" + unit + ".log";
            if (!TargetCompile::CompileUnit(work, unit, compiler, log)) {
                all = false;
                said += testsupport::ReadFile(log);
            }
        }
        EXPECT_EQ(all, c.taken || CompilesButWraps(c)) << c.text.substr(0, 80) << "\n" << said.substr(0, 2000);
    }
}

// Without the header at hand, a name it may declare is taken.
TEST_F(Expressions, AnAddedHeaderOutOfReachMayDeclareAnyName) {
    const KernelStdProjectNames project;
    EXPECT_NE(KernelStdExpressionProblem("abc", Use::kInformation, kernel, project), "");
    EXPECT_EQ(KernelStdExpressionProblem("abc", Use::kInformation, kernel, project, 1, true), "");
    EXPECT_NE(KernelStdExpressionProblem("1/abc/0", Use::kInformation, kernel, project, 1, true), "");
    // It may complete a struct too; void it cannot.
    for (const char* sized : {"sizeof(KUVO_DEVCTL)", "sizeof(struct app_ctl)", "sizeof(enum app_sizes)"})
        EXPECT_EQ(KernelStdExpressionProblem(sized, Use::kBlockSize, kernel, project, 1, true), "") << sized;
    EXPECT_NE(KernelStdExpressionProblem("sizeof(void)", Use::kBlockSize, kernel, project, 1, true), "");
}

// A header that includes a file the reader cannot find, or a standard
// header it knows nothing of, may complete any struct through it.
TEST_F(Expressions, AStructIsIncompleteOnlyWhereEveryIncludedFileWasRead) {
    const KernelStdProjectNames project;
    const struct {
        const char* header;
        bool refused;
    } cases[] = {
        {"#include <stdint.h>\n", true},
        {"#include \"kernel_types.h\"\n", true},
        {"#include \"kernel_id.h\"\n#include \"kernel_cfg.h\"\n", true},
        {"#include \"board.h\"\n", false},
        {"#include <stdio.h>\n", false},
        {"#include APP_BOARD\n", false},
        {"#ifdef APP_BOARD\n#include \"board.h\"\n#endif\n", true},
        {"#ifdef APP_BOARD\nstruct kuvo_devctl { UW reg; };\n#endif\n", false},
    };
    for (const auto& c : cases) {
        testsupport::WriteFile(work + "/app2.h", c.header);
        CKernelStdNames names = kernel;
        ASSERT_TRUE(names.ReadHeader(work + "/app2.h"));
        const std::string problem = KernelStdExpressionProblem("sizeof(KUVO_DEVCTL)", Use::kBlockSize, names, project);
        EXPECT_EQ(problem.empty(), !c.refused) << c.header << problem;
        if (c.refused) {
            EXPECT_NE(problem.find("struct kuvo_devctl"), std::string::npos) << problem;
        }
    }
}

} // namespace
