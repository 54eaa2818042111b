#include "PluginFramework/LuaBind.h"
#include "PluginFramework/ZoltKernelObjects.h"
#include "PluginFramework/ZoltScriptEngine.h"
#include "PluginFramework/ZoltpLuaBinder.h"

#include "ScriptTestSupport.h"

#include <gtest/gtest.h>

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
        Project* project = &m_project;
        LuaBind::CModule module(L);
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
    EXPECT_EQ(scripttest::GlobalString(engine.GetLuaState(), "pattern"), "0xff ff 255 0x0");

    const std::string error =
        scripttest::Run(engine, "\nx = GetFlag(0):iflgptn_by_str()", "kernel_cfg.c.lua");
    EXPECT_NE(error.find(
                  "kernel_cfg.c.lua:2: bad argument #1 to 'iflgptn_by_str' (boolean expected, got no value)"),
              std::string::npos)
        << error;
    EXPECT_NE(scripttest::Run(engine, "x = GetTask(0):iflgptn()").find("attempt to call method 'iflgptn'"),
              std::string::npos);
}

} // namespace
