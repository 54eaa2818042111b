/*
 * Tests two ways in which kernel objects reach a script: as bound classes with methods, and as
 * text rows made from a format with placeholders. Each test fills C++ objects, starts a script
 * engine, runs Lua text in it and reads the results back from Lua globals. scripttest::Run returns
 * an empty string on success and the error text otherwise. The scripts work on the test's own
 * vectors, so these have to outlive their use and must not be resized while a script holds an
 * element.
 */
#include "PluginFramework/LuaBind.h"
#include "PluginFramework/ZoltKernelObjects.h"
#include "PluginFramework/ZoltKernelObjectsLua.h"
#include "PluginFramework/ZoltScriptEngine.h"
#include "PluginFramework/ZoltpLuaBinder.h"

#include "ScriptTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The kernel object model bound the way a kernel binder binds it: the kind
// classes on their common base, objects handed out by position.
namespace {

using Kernel::CZoltKernelObjBase;
using Kernel::Standard::CZoltEventFlag;
using Kernel::Standard::CZoltTask;

struct Project {
    std::vector<CZoltTask> tasks;
    std::vector<CZoltEventFlag> flags;
};

class CKernelObjectsBinder : public CZoltpLuaBinder {
public:
    explicit CKernelObjectsBinder(Project& project) : m_project(project) {}
    void Register(lua_State* L) override {
        // The callables capture this pointer and not the binder, so they depend on the project
        // alone.
        Project* project = &m_project;
        LuaBind::CModule module(L);
        // The common base comes first, since a class whose base is not yet registered is a
        // registration error.
        module.Class<CZoltKernelObjBase>("CZoltKernelObjBase")
            .Method("output", &CZoltKernelObjBase::output)
            .Method("userinf", &CZoltKernelObjBase::userinf)
            .Method("name", &CZoltKernelObjBase::name);
        module.Class<CZoltTask, CZoltKernelObjBase>("CZoltTask")
            .Method("tskid", &CZoltTask::tskid)
            .Method("stksz", &CZoltTask::stksz)
            .Method("usesysmem", &CZoltTask::usesysmem);
        module.Class<CZoltEventFlag, CZoltKernelObjBase>("CZoltEventFlag")
            .Method("iflgptn", &CZoltEventFlag::iflgptn)
            .Method("iflgptn_by_str", &CZoltEventFlag::iflgptn_by_str);
        // The return types are spelled out because a lambda would otherwise return a copy. at()
        // throws on a bad position, and a negative index becomes a huge one and throws too.
        module
            .Function("GetTask",
                      [project](int index) -> const CZoltTask& { return project->tasks.at(index); })
            .Function("GetFlag",
                      [project](int index) -> const CZoltEventFlag& { return project->flags.at(index); });
    }

private:
    Project& m_project;
};

TEST(LuaBindKernelObjectsTest, KindObjectsAnswerTheirOwnAndTheCommonMethods) {
    Project project;
    project.tasks.resize(1);
    project.tasks[0].set_tskid("ID_MAIN");
    project.tasks[0].set_name("main task");
    project.tasks[0].set_stksz(2048);
    // The second flag keeps its defaults and supplies the zero case, "0x0".
    project.flags.resize(2);
    project.flags[0].set_iflgptn(255);
    CKernelObjectsBinder binder(project);
    CZoltScriptEngine engine;
    ASSERT_TRUE(engine.Initialize(&binder)) << engine.GetInitializeError();
    ASSERT_EQ(scripttest::Run(engine,
                              "local t = GetTask(0)\n"
                              "text = t:tskid() .. '|' .. t:name() .. '|' .. t:stksz() .. '|' ..\n"
                              "    tostring(t:usesysmem()) .. '|' .. tostring(t:output())\n"
                              "local f = GetFlag(0)\n"
                              "pattern = f:iflgptn_by_str(true) .. ' ' .. f:iflgptn_by_str(false) .. ' ' ..\n"
                              "    f:iflgptn() .. ' ' .. GetFlag(1):iflgptn_by_str(true)"),
              "");
    EXPECT_EQ(scripttest::GlobalString(engine.GetLuaState(), "text"), "ID_MAIN|main task|2048|false|true");
    // The pattern 255 gives "0xff" with the prefix asked for, "ff" without it, and 255 as a plain
    // number.
    EXPECT_EQ(scripttest::GlobalString(engine.GetLuaState(), "pattern"), "0xff ff 255 0x0");

    const std::string error =
        scripttest::Run(engine, "\nx = GetFlag(0):iflgptn_by_str()", "kernel_cfg.c.lua");
    EXPECT_NE(error.find(
                  "kernel_cfg.c.lua:2: bad argument #1 to 'iflgptn_by_str' (boolean expected, got no value)"),
              std::string::npos)
        << error;
    // The method belongs to the sibling class, so a task does not find it through the common base.
    EXPECT_NE(scripttest::Run(engine, "x = GetTask(0):iflgptn()").find("attempt to call method 'iflgptn'"),
              std::string::npos);
}

// Rows(format, options): the tasks' rows as a kernel binder hands them out.
int TaskRows(lua_State* L) {
    // The closure's upvalue holds the address of the test's vector as light userdata, which Lua
    // neither owns nor frees.
    const auto* tasks = static_cast<const std::vector<CZoltTask>*>(lua_touserdata(L, lua_upvalueindex(1)));
    return PushKernelObjectRows(L, *tasks, 1);
}

// A row's plain text is read in runs up to the next '$' (and, inside a
// conditional, up to its parentheses and ':'): the runs must land exactly as
// the text stands, around placeholders, escapes and nested branches, and a
// text right after a conditional must not be merged into its branch.
TEST(LuaBindKernelObjectsTest, RowsKeepTheirTextAroundPlaceholdersAndBranches) {
    // Only the first task has an exinf, so each conditional format below shows its true branch in
    // row one and its other branch in row two.
    std::vector<CZoltTask> tasks(2);
    tasks[0].set_tskid("ID_A");
    tasks[0].set_exinf("7");
    tasks[0].set_stksz(256);
    tasks[1].set_tskid("ID_B");
    tasks[1].set_stksz(4096);
    CZoltScriptEngine engine;
    ASSERT_TRUE(engine.Initialize(nullptr)) << engine.GetInitializeError();
    lua_State* L = engine.GetLuaState();
    lua_pushlightuserdata(L, &tasks);
    // Takes the pushed pointer off the stack as the closure's single upvalue, so the pointer has
    // to be pushed first.
    lua_pushcclosure(L, &TaskRows, 1);
    lua_setglobal(L, "Rows");
    struct Case {
        const char* format;
        const char* rows;
    };
    // Rows are joined by a newline with none at the end, and $(#) counts from 1. The size 256 with
    // :x gives 100, so "0x$(stksz:x)" becomes "0x100". In "a (b: c) d$:e:f (g) h" the colon inside
    // parentheses and the escaped one are text; the next colon separates the branches, giving "a
    // (b: c) d:e" and "f (g) h". Without a second branch, a false condition writes nothing.
    const Case cases[] = {
        {"plain text (with: parentheses) only", "plain text (with: parentheses) only\n"
                                                  "plain text (with: parentheses) only"},
        {"{ $(tskid), $(#), 0x$(stksz:x) }, /* $$ $: $) */", "{ ID_A, 1, 0x100 }, /* $ : ) */\n"
                                                              "{ ID_B, 2, 0x1000 }, /* $ : ) */"},
        {"$(exinf?(VP_INT)($(exinf)):(VP_INT)0) tail", "(VP_INT)(7) tail\n(VP_INT)0 tail"},
        {"[$(exinf?a (b: c) d$:e:f (g) h)]", "[a (b: c) d:e]\n[f (g) h]"},
        {"$(exinf?x)after", "xafter\nafter"},
        {"$(exinf?yes:no)$(exinf?Y)end", "yesYend\nnoend"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        // The long bracket with an equals sign hands the format to Lua as it stands, with no
        // escapes interpreted.
        ASSERT_EQ(scripttest::Run(engine, std::string("text, count = Rows([=[") + c.format + "]=])"), "");
        EXPECT_EQ(scripttest::GlobalString(L, "text"), c.rows);
        EXPECT_EQ(scripttest::GlobalNumber(L, "count"), 2);
    }
}

// Each mistake's message, with the position or name it tells, made only
// once something failed.
TEST(LuaBindKernelObjectsTest, RowMistakesTellWhereAndWhat) {
    std::vector<CZoltTask> tasks(1);
    tasks[0].set_stksz(100);
    CZoltScriptEngine engine;
    ASSERT_TRUE(engine.Initialize(nullptr)) << engine.GetInitializeError();
    lua_State* L = engine.GetLuaState();
    lua_pushlightuserdata(L, &tasks);
    lua_pushcclosure(L, &TaskRows, 1);
    lua_setglobal(L, "Rows");
    struct Case {
        const char* call;
        const char* message;
    };
    // Positions count from 1 within the format: in "ab $(tskid x)" the space after the name is
    // character 11, and in "abc $()" the closing parenthesis is character 7.
    const Case cases[] = {
        {"Rows('ab $(tskid x)')", "CZoltTask: a $(...) holds something after its name at 11"},
        {"Rows('abc $()')", "CZoltTask: a $(...) names no field at 7"},
        {"Rows('$(nosuch)')", "CZoltTask: no field or column 'nosuch'"},
        {"Rows('$(tskid)', { columns = { tskid = {} } })", "CZoltTask: 'tskid' is a field and a column"},
        {"Rows('$(stksz:c)')", "CZoltTask: no conversion 'c'"},
        {"Rows('$(tskid)', { only = {} })", "CZoltTask: options.only names no field"},
        {"Rows('$(tskid)', { columns = 1 })", "CZoltTask: options.columns is no table"},
        {"Rows('$(stksz|tskid)')", "CZoltTask: only whole numbers are or'ed, at 1"},
        {"Rows('$(at:x)', { columns = { at = { -1 } } })", "CZoltTask: no whole number to write at 1"},
        {"Rows('$(tskid:x)')", "CZoltTask: only numbers are written in hexadecimal"},
        {"Rows('(a $(tskid?b')", "CZoltTask: a $(...) is not closed"},
    };
    // One engine runs all the calls, so a failed call must also leave the state usable for the
    // next one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        const std::string error = scripttest::Run(engine, c.call);
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

} // namespace
