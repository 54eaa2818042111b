#include "PluginFramework/testsupport/TestFiles.h"
#include "Plugins/Kernel/KuvoStdKnlCortexA/Document/KernelStdDocument.h"

#include "PluginFramework/ZoltScriptEngine.h"

#include <gtest/gtest.h>

using namespace Kernel::Standard;

namespace {

// Runs Lua snippets in a script engine bound to a document of its own; a
// snippet reports by writing to its output file.
class KernelLuaBinder : public ::testing::Test {
protected:
    void SetUp() override {
        dir = testsupport::TestWorkFolder();
        document.Initialize();
        CKernelStdConfigs& c = *document.GetConfigs();
        c.general.set_tskpri_max(12);
        c.general.set_CompatibleMode(kCompactCompatible);
        c.general.set_enable_ovr(true);
        c.tasks.resize(2);
        c.tasks[0].set_tskid("ID_MAIN");
        c.tasks[0].set_name("main");
        c.tasks[0].set_tskatr1(1);
        c.tasks[0].set_tskatr2(0x42);
        c.tasks[1].set_tskid("ID_SUB");
        c.eventFlags.resize(2);
        c.eventFlags[0].set_iflgptn(255);
        c.eventFlags[1].set_iflgptn(0);
        ASSERT_TRUE(engine.Initialize(&document.GetLuaBinder())) << engine.GetInitializeError();
    }

    // The snippet's output, or "error: " and the interpreter's message; in
    // the fixture's engine, or in the one given.
    std::string Run(const std::string& body, CZoltScriptEngine* in = nullptr) {
        const std::string script = dir + "/snippet" + std::to_string(++runs) + ".lua";
        const std::string output = dir + "/snippet" + std::to_string(runs) + ".out";
        testsupport::WriteFile(script,
                               "local out = assert(io.open(ZoltGetOutputFile(), 'w'))\n"
                               "local function put(...) for i = 1, select('#', ...) do "
                               "out:write(tostring((select(i, ...))), ' ') end out:write('\\n') end\n" +
                                   body + "\nout:close()\n");
        std::string error;
        if (!(in ? *in : engine).RunScript(script.c_str(), output.c_str(), error))
            return "error: " + error;
        return testsupport::ReadFile(output);
    }

    std::string dir;
    int runs = 0;
    CKernelStdDocument document;
    CZoltScriptEngine engine{&document};
};

TEST_F(KernelLuaBinder, ProfileEnumerationAndGeneralSettings) {
    EXPECT_EQ(
        Run("local g = ZoltGetKernelStdCfg()\n"
            "put(ZoltKernelStdProfile.kNormal, ZoltKernelStdProfile.kCompactCompatible, g:CompatibleMode())\n"
            "put(g:version(), g:tskpri_max(), g:tick(), g:ssb_num(), g:sysmem_size_usr(), g:enable_ovr())\n"
            "put(g:inistk(), g:trace(), g:agent(), '[' .. g:sysidl() .. g:addheader() .. g:ctrtim() .. ']')"),
        "0 1 1 \n180 12 1 10 1024 true \nSTACK_ZERO_INIT TRACE_DISABLE AGENT_DISABLE [] \n");
}

TEST_F(KernelLuaBinder, EventFlagPatternTexts) {
    EXPECT_EQ(Run("local f = ZoltGetKernelStdEventFlage(0)\n"
                  "put(f:iflgptn_by_str(true), f:iflgptn_by_str(false), f:iflgptn())\n"
                  "f = ZoltGetKernelStdEventFlage(1)\n"
                  "put(f:iflgptn_by_str(true), f:iflgptn_by_str(false), f:iflgptn())"),
              "0xff ff 255 \n0x0 0 0 \n");
}

TEST_F(KernelLuaBinder, KindObjectsAnswerTheBaseMethods) {
    EXPECT_EQ(
        Run("local t = ZoltGetKernelStdTask(0)\n"
            "put(t:tskid(), t:name(), t:output(), t:editable(), t:externaluse(), '[' .. t:userinf() .. ']')\n"
            "put(t:tskatr1(), t:tskatr2(), ZoltGetKernelStdTask(1):tskid())"),
        "ID_MAIN main true true false [] \n1 66 ID_SUB \n");
}

TEST_F(KernelLuaBinder, ObjectsAreTheProjectsOwn) {
    ASSERT_EQ(Run("kept = ZoltGetKernelStdTask(1)"), "");
    document.GetConfigs()->tasks[1].set_stksz(4096);
    EXPECT_EQ(Run("put(kept:stksz())"), "4096 \n");
}

// The object classes are made one at a time in a state, each when a script
// first names it or a function handing its objects over (the base with the
// first of them); until then the globals hold neither, and after it both are
// plain globals. What is named later is made then, and works as well.
TEST_F(KernelLuaBinder, ObjectClassesAreMadeWhenFirstNamed) {
    const struct {
        const char* first;
        const char* output;
    } cases[] = {
        {"put(rawget(_G, 'CZoltTask'), rawget(_G, 'ZoltGetKernelStdTask'), getmetatable(_G) ~= nil)",
         "nil nil true \n"},
        {"put(type(CZoltTask), type(rawget(_G, 'CZoltKernelObjBase')), rawget(_G, 'ZoltGetKernelStdTask'), "
         "rawget(_G, 'CZoltIsr'))",
         "table table nil nil \n"},
        {"put(ZoltGetKernelStdEventFlage(0):iflgptn_by_str(true), type(rawget(_G, 'CZoltEventFlag')), "
         "rawget(_G, 'CZoltDev'), rawget(_G, 'ZoltGetKernelStdDev'))",
         "0xff table nil nil \n"},
        {"put(ZoltGetKernelStdColumns('TSK'), rawget(_G, 'CZoltTask'), NotAGlobal, CZoltNotAClass)",
         "2 nil nil nil \n"},
        {"put(type(CZoltKernelObjBase), rawget(_G, 'CZoltTask'))", "table nil \n"},
    };
    for (const auto& c : cases) {
        CZoltScriptEngine fresh{&document};
        ASSERT_TRUE(fresh.Initialize(&document.GetLuaBinder())) << fresh.GetInitializeError();
        EXPECT_EQ(Run(c.first, &fresh), c.output) << c.first;
        // What is named next is made then: classes, functions and the
        // methods an object finds in its class and in the base.
        EXPECT_EQ(Run("put(type(CZoltIsr), ZoltGetKernelStdTask(0):tskid(), rawget(_G, 'CZoltTask') ~= nil, "
                      "ZoltGetKernelStdTask(1):name(), ZoltGetKernelStdEventFlage(1):iflgptn_by_str(false))",
                      &fresh),
                  "table ID_MAIN true  0 \n")
            << c.first;
        EXPECT_EQ(Run("put(type(rawget(_G, 'ZoltGetKernelStdTask')), rawget(_G, 'ZoltGetKernelStdDev'), "
                      "type(ZoltGetKernelStdDev), type(rawget(_G, 'CZoltDev')))",
                      &fresh),
                  "function nil function table \n");
    }
}

// A class is made once in a state: what a script adds to it, or to the base,
// stays when it is named again or its objects are handed over.
TEST_F(KernelLuaBinder, ObjectClassesAreMadeOnce) {
    EXPECT_EQ(Run("function CZoltKernelObjBase.label(o) return 'base ' .. tostring(o:externaluse()) end\n"
                  "function CZoltTask.stksz(o) return 'own ' .. o:tskid() end\n"
                  "local t = ZoltGetKernelStdTask(0)\n"
                  "put(t:label(), t:stksz(), type(CZoltSemaphore), type(CZoltTask))"),
              "base false own ID_MAIN table table \n");
    EXPECT_EQ(Run("put(ZoltGetKernelStdTask(1):stksz(), ZoltGetKernelStdSemaphore ~= nil, "
                  "ZoltGetKernelStdEventFlage(0):label())"),
              "own ID_SUB true base false \n");
}

TEST_F(KernelLuaBinder, MistakesAreLuaErrors) {
    const struct {
        const char* snippet;
        const char* message;
    } cases[] = {
        // The registered name ends in "Flage".
        {"ZoltGetKernelStdEventFlag(0)", "attempt to call global 'ZoltGetKernelStdEventFlag'"},
        {"ZoltGetKernelStdEventFlage(0):iflgptn_by_str()", "bad argument #1 to 'iflgptn_by_str'"},
        {"ZoltGetKernelStdTask(2)", "position 2 is outside the list of 2 tasks"},
        {"ZoltGetKernelStdTask(-1)", "position -1 is outside the list of 2 tasks"},
        {"ZoltGetKernelStdSemaphore(0)", "position 0 is outside the list of 0 semaphores"},
        {"ZoltGetKernelStdTask('x')", "bad argument #1 to 'ZoltGetKernelStdTask'"},
        {"ZoltGetKernelStdTask(0):semid()", "attempt to call method 'semid'"},
    };
    for (const auto& c : cases) {
        const std::string result = Run(c.snippet);
        EXPECT_EQ(result.rfind("error: ", 0), 0u) << c.snippet;
        EXPECT_NE(result.find(c.message), std::string::npos) << c.snippet << ": " << result;
    }
    // The state stays usable.
    EXPECT_EQ(Run("put(ZoltGetKernelStdTask(0):tskid())"), "ID_MAIN \n");
}

// A kind's fields as arrays, one crossing per field: the count first, then
// the arrays in the order asked, the base's fields included.
TEST_F(KernelLuaBinder, ColumnsHandTheFieldsOfAWholeKind) {
    const struct {
        const char* snippet;
        const char* output;
    } cases[] = {
        {"put(ZoltGetKernelStdColumns('TSK'))", "2 \n"},
        {"local n, id, atr2, name, sys = ZoltGetKernelStdColumns('TSK', 'tskid', 'tskatr2', 'name', "
         "'usesysmem')\n"
         "put(n, #id, id[1], id[2], atr2[1], atr2[2], name[1], '[' .. name[2] .. ']', sys[1], sys[2])",
         "2 2 ID_MAIN ID_SUB 66 2 main [] false false \n"},
        // The same field twice, and a kind without objects.
        {"local n, a, b = ZoltGetKernelStdColumns('FLG', 'iflgptn', 'iflgptn')\n"
         "put(n, a[1], b[2], a ~= b, #a)",
         "2 255 0 true 2 \n"},
        {"local n, id = ZoltGetKernelStdColumns('SEM', 'semid')\nput(n, #id, id[1])", "0 0 nil \n"},
        {"local n, hdr = ZoltGetKernelStdColumns('OVR', 'ovrhdr')\nput(n, #hdr)", "0 0 \n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Run(c.snippet), c.output) << c.snippet;
}

// kernel_id.h's lines of a kind, numbered in list order, with their number.
TEST_F(KernelLuaBinder, IdDefinesNumberTheKindsObjectsFromOne) {
    const struct {
        const char* snippet;
        const char* output;
    } cases[] = {
        {"put(ZoltGetKernelStdIdDefines('TSK'))", "#define ID_MAIN 1\n#define ID_SUB 2 2 \n"},
        {"put(ZoltGetKernelStdIdDefines('FLG'))", "#define ID_FLG 1\n#define ID_FLG 2 2 \n"},
        {"local text, n = ZoltGetKernelStdIdDefines('SEM')\nput('[' .. text .. ']', n)", "[] 0 \n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Run(c.snippet), c.output) << c.snippet;
    // Interrupt handlers have no IDs.
    const std::string result = Run("ZoltGetKernelStdIdDefines('INH')");
    EXPECT_NE(result.find("no kind with IDs has the key INH"), std::string::npos) << result;
}

TEST_F(KernelLuaBinder, ColumnsOfNoKindOrNoFieldAreLuaErrors) {
    const struct {
        const char* snippet;
        const char* message;
    } cases[] = {
        {"ZoltGetKernelStdColumns('TASK', 'tskid')", "no kind of kernel object has the key TASK"},
        {"ZoltGetKernelStdColumns('tsk')", "no kind of kernel object has the key tsk"},
        {"ZoltGetKernelStdColumns()", "bad argument #1 to 'ZoltGetKernelStdColumns'"},
        // A field of another kind, a method that is no field, a name that is no string.
        {"ZoltGetKernelStdColumns('TSK', 'tskid', 'semid')", "bad argument #3 to 'ZoltGetKernelStdColumns' "
                                                             "(CZoltTask has no field 'semid')"},
        {"ZoltGetKernelStdColumns('FLG', 'iflgptn_by_str')", "CZoltEventFlag has no field 'iflgptn_by_str'"},
        {"ZoltGetKernelStdColumns('TSK', {})", "bad argument #2 to 'ZoltGetKernelStdColumns'"},
    };
    for (const auto& c : cases) {
        const std::string result = Run(c.snippet);
        EXPECT_EQ(result.rfind("error: ", 0), 0u) << c.snippet;
        EXPECT_NE(result.find(c.message), std::string::npos) << c.snippet << ": " << result;
    }
    EXPECT_EQ(Run("put((ZoltGetKernelStdColumns('TSK', 'tskid')))"), "2 \n");
}

// A kind's rows from the script's format, joined by line breaks, with their
// number: fields by name, or'ed numbers, hexadecimal, conditionals that nest,
// the script's arrays and conversions, and rows left out.
TEST_F(KernelLuaBinder, RowsFollowTheScriptsFormat) {
    CKernelStdConfigs& c = *document.GetConfigs();
    c.tasks[0].set_exinf("&main_info");
    c.tasks[1].set_tskatr1(0);
    c.tasks[1].set_tskatr2(0);
    c.tasks[1].set_usesysmem(true);
    c.tasks[1].set_task("");
    c.tasks.push_back(c.tasks[0]);
    c.tasks[2].set_tskid("ID_THIRD");
    const struct {
        const char* snippet;
        const char* output;
    } cases[] = {
        {"put(ZoltGetKernelStdRows('TSK', '$(#): $(tskid) $(tskatr1|tskatr2) $(usesysmem) [$(exinf)]'))",
         "1: ID_MAIN 67 false [&main_info]\n2: ID_SUB 0 true []\n3: ID_THIRD 67 false [&main_info] 3 \n"},
        // Conditionals with and without their other branch, nested, with
        // parentheses of their own; every '$' starts a placeholder or stands
        // for the character after it.
        {"put(ZoltGetKernelStdRows('TSK', '$(exinf?(VP_INT)($(exinf)):(VP_INT)0), "
         "$(usesysmem?NULL:STK($(tskatr1?$(#):none))) $(tskatr2?set) $$ $: $)'))",
         "(VP_INT)(&main_info), STK(1) set $ : )\n(VP_INT)0, NULL  $ : )\n"
         "(VP_INT)(&main_info), STK(3) set $ : ) 3 \n"},
        {"put(ZoltGetKernelStdRows('FLG', '0x$(iflgptn:x)U'))", "0xffU\n0x0U 2 \n"},
        {"local text, n = ZoltGetKernelStdRows('SEM', '$(semid)')\nput('[' .. text .. ']', n)", "[] 0 \n"},
        // The script's arrays by position, nil for nothing; its conversions
        // asked once per distinct value.
        {"local asked = 0\n"
         "local function words(v) asked = asked + 1 return 'W' .. v end\n"
         "put(ZoltGetKernelStdRows('TSK', '$(tskatr1|tskatr2:words) $(at?KUVO_STK($(at)):NULL) $(name)', "
         "{ convert = { words = words }, columns = { at = { 8, nil, 4096 } } }))\nput(asked)",
         "W67 KUVO_STK(8) main\nW0 NULL \nW67 KUVO_STK(4096) main 3 \n2 \n"},
        // Rows left out: where a field holds nothing, or where a text is
        // empty or met before (in the list or in the table given, which
        // takes every text written).
        {"put(ZoltGetKernelStdRows('TSK', '$(tskid)', { only = 'usesysmem' }))", "ID_SUB 1 \n"},
        {"local seen = { main_task = true }\n"
         "put(ZoltGetKernelStdRows('TSK', 'extern void $(task)(void);', { unique = 'task', seen = seen }))\n"
         "put(seen.Task, seen[''])\n"
         "put(ZoltGetKernelStdRows('TSK', '$(task)', { unique = 'task', seen = seen }))",
         "extern void Task(void); 1 \ntrue nil \n 0 \n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Run(c.snippet), c.output) << c.snippet;
}

// Blanks alone are no text: a row's conditional and its "only" take them
// as nothing, so that extended information of blanks is none.
TEST_F(KernelLuaBinder, BlanksAloneHoldNothing) {
    CKernelStdConfigs& c = *document.GetConfigs();
    c.tasks[0].set_exinf(" \t");
    c.tasks[1].set_exinf(" x ");
    EXPECT_EQ(Run("put(ZoltGetKernelStdRows('TSK', '$(exinf?(VP_INT)($(exinf)):(VP_INT)0)'))"),
              "(VP_INT)0\n(VP_INT)( x ) 2 \n");
    EXPECT_EQ(Run("put(ZoltGetKernelStdRows('TSK', '$(tskid)', { only = 'exinf' }))"), "ID_SUB 1 \n");
}

TEST_F(KernelLuaBinder, RowFormatsThatDoNotFitAreLuaErrors) {
    const struct {
        const char* snippet;
        const char* message;
    } cases[] = {
        {"ZoltGetKernelStdRows('TASK', '')", "no kind of kernel object has the key TASK"},
        {"ZoltGetKernelStdRows('TSK')", "bad argument #2 to 'ZoltGetKernelStdRows'"},
        {"ZoltGetKernelStdRows('TSK', '', 1)", "bad argument #3 to 'ZoltGetKernelStdRows'"},
        {"ZoltGetKernelStdRows('TSK', '$(semid)')", "CZoltTask: no field or column 'semid'"},
        {"ZoltGetKernelStdRows('TSK', '$(tskid')", "a $(...) is not closed"},
        {"ZoltGetKernelStdRows('TSK', '$(tskid?a:b:c)')", "has a second ':'"},
        {"ZoltGetKernelStdRows('TSK', '$(tskid?(a)')", "a $(...) is not closed"},
        {"ZoltGetKernelStdRows('TSK', 'x$')", "a '$' ends the row"},
        {"ZoltGetKernelStdRows('TSK', '$()')", "a $(...) names no field"},
        {"ZoltGetKernelStdRows('TSK', '$(tskid x)')", "holds something after its name"},
        // printf's conversions are no conversions here.
        {"ZoltGetKernelStdRows('TSK', '$(stksz:%s)')", "no conversion ''"},
        {"ZoltGetKernelStdRows('TSK', '$(stksz:d)')", "no conversion 'd'"},
        {"ZoltGetKernelStdRows('TSK', '$(tskid:x)')", "only numbers are written in hexadecimal"},
        {"ZoltGetKernelStdRows('TSK', '$(tskid|stksz)')", "only whole numbers are or'ed"},
        {"ZoltGetKernelStdRows('TSK', '$(at)', { columns = { at = { {} } } })",
         "a column holds no text, number or flag at 1"},
        {"ZoltGetKernelStdRows('TSK', '$(at)', { columns = { at = { 1.5 } } })",
         "no whole number to write at 1"},
        {"ZoltGetKernelStdRows('TSK', '$(stksz)', { columns = { stksz = {} } })",
         "'stksz' is a field and a column"},
        {"ZoltGetKernelStdRows('TSK', '$(tskid:c)', { convert = { c = function() error('boom') end } })",
         "a conversion failed at 1: "},
        {"ZoltGetKernelStdRows('TSK', '$(tskid:c)', { convert = { c = function() return {} end } })",
         "a conversion gave no text at 1"},
        {"ZoltGetKernelStdRows('TSK', '', { unique = 'stksz' })", "the unique field is no text"},
        {"ZoltGetKernelStdRows('TSK', '', { only = 'nothing' })", "no field or column 'nothing'"},
        {"ZoltGetKernelStdRows('TSK', '', { seen = 1 })", "options.seen is no table"},
        {"ZoltGetKernelStdRows('TSK', '$(at)', { columns = 1 })", "options.columns is no table"},
    };
    for (const auto& c : cases) {
        const std::string result = Run(c.snippet);
        EXPECT_EQ(result.rfind("error: ", 0), 0u) << c.snippet;
        EXPECT_NE(result.find(c.message), std::string::npos) << c.snippet << ": " << result;
    }
    // Nothing stays on the stack, and the state stays usable.
    EXPECT_EQ(Run("local ok = pcall(ZoltGetKernelStdRows, 'TSK', '$(x)')\nput(ok, select('#', "
                  "ZoltGetKernelStdRows('TSK', '$(tskid)')))"),
              "false 2 \n");
}

TEST_F(KernelLuaBinder, QueriesAnswerOnlyTheTypeOfTheirKey) {
    // Text keys are not numbers, numbers are not texts and object keys are
    // never asked: nothing is written where it does not fit.
    EXPECT_EQ(Run("put(ZoltGetParamInteger('CFG_TSK_COUNT', 0), ZoltGetParamString('CFG_TSKID', 1))\n"
                  "put(ZoltGetParamString('CFG_TSK_COUNT', 0), ZoltGetParamInteger('CFG_TSKID', 0))\n"
                  "put(ZoltGetParamInteger('CFG_TSK_OBJECT', 0), ZoltGetParamString('CFG_TSK_OBJECT', 0))\n"
                  "put(ZoltGetParamInteger('CFG_TSKATR', 0), ZoltGetParamInteger('CFG_OVR_ENA', 7))\n"
                  "put(ZoltGetParamString('CFG_TSKID', 2), ZoltGetParamInteger('CFG_STKSZ', 5))"),
              "2 ID_SUB \nnil 0 \n0 nil \n67 1 \nnil 0 \n");
}

} // namespace
