// Expressions as the target's compilers take them: each case's verdict is
// held against what gcc and clang make of a row of kernel_cfg.c that holds
// it, so that a refused value really fails to compile and a taken one
// compiles.

#include "KernelStdNames.h"
#include "KernelStdRoleChecks.h"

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
                                  "#define APP_SIZE(n) ((n) * 8)\n";

struct Case {
    Use use;
    const char* text;
    bool added; // with the added header
    bool taken;
};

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
    {Use::kBlockSize, "APP_SIZE(2)", true, true},
};

// Block sizes the compilers take, whose storage wraps SIZE: fewer bytes
// than the blocks the kernel is told of.
bool CompilesButWraps(const Case& c) {
    return c.use == Use::kBlockSize && std::string(c.text) == "0x80000000U + 8";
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
        EXPECT_EQ(problem.empty(), c.taken) << c.text << ": " << problem;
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
            const std::string log = work + "/" + unit + ".log";
            if (!TargetCompile::CompileUnit(work, unit, compiler, log)) {
                all = false;
                said += testsupport::ReadFile(log);
            }
        }
        EXPECT_EQ(all, c.taken || CompilesButWraps(c)) << c.text << "\n" << said;
    }
}

// Without the header at hand, a name it may declare is taken.
TEST_F(Expressions, AnAddedHeaderOutOfReachMayDeclareAnyName) {
    const KernelStdProjectNames project;
    EXPECT_NE(KernelStdExpressionProblem("abc", Use::kInformation, kernel, project), "");
    EXPECT_EQ(KernelStdExpressionProblem("abc", Use::kInformation, kernel, project, 1, true), "");
    EXPECT_NE(KernelStdExpressionProblem("1/abc/0", Use::kInformation, kernel, project, 1, true), "");
}

} // namespace
