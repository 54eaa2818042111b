// What the stack's generator scripts see: the binder's functions and classes.

#include "LirraDocTestSupport.h"

#include "PluginFramework/ZoltScriptEngine.h"

using namespace lirradoc;
using namespace Lirra::Standard;

namespace {

// An application "APP" with templates of several kinds.
Description WithApplication() {
    Description d;
    d.netapps = R"(<Category name="NetApplication"><Category name="APP">
      <Task name="t" CFG_TSKID="ID_APP_TSK"><CFG_STKSZ>2048</CFG_STKSZ></Task>
      <Task name="t2" objname="app2" CFG_TSKID="ID_APP_TSK2"><CFG_STKSZ>512</CFG_STKSZ></Task>
      <EventFlag name="f" CFG_FLGID="ID_APP_FLG"><CFG_IFLGPTN>255</CFG_IFLGPTN></EventFlag>
      <Exc no="3" hdr="app_exc"><CFG_X/></Exc>
      <Dev name="d" CFG_DEVID="ID_APP_DEV"><CFG_DEVHDR>app_dev</CFG_DEVHDR></Dev>
      <Socket CFG_LIRRA_SOCID="ID_SOC_APP"><CFG_LIRRA_SOCPROTO>6</CFG_LIRRA_SOCPROTO></Socket>
    </Category></Category>)";
    return d;
}

// Runs the script text with the document's binder; what it wrote, or the error.
std::string RunScript(CLirraStdDocument* document, const std::string& folder, const std::string& script) {
    testsupport::WriteFile(
        folder + "/probe.txt.lua",
        "local out = io.open(ZoltGetOutputFile(), 'w')\n"
        "local function put(...) for i = 1, select('#', ...) do out:write(tostring((select(i, ...))), ' ') "
        "end out:write('\\n') end\n" +
            script + "\nout:close()\n");
    CZoltScriptEngine engine(document);
    engine.Initialize(&document->GetLuaBinder());
    std::string error;
    if (!engine.RunScript((folder + "/probe.txt.lua").c_str(), (folder + "/probe.txt").c_str(), error))
        return "error: " + error;
    return testsupport::ReadFile(folder + "/probe.txt");
}

} // namespace

TEST(Lua, TemplatesOfTheApplications) {
    CLirraPlugin lirra(WithApplication());
    lirra.New();
    const std::string out = RunScript(lirra.Document(), lirra.folder, R"(
put(ZoltGetNetStdTaskCount('APP'), ZoltGetNetStdEventFlagCount('APP'), ZoltGetNetStdExcCount('APP'),
    ZoltGetNetStdDevCount('APP'), ZoltGetNetStdMailboxCount('APP'))
local t = ZoltGetNetStdTask('APP', 1)
put(t:tskid(), t:stksz(), type(t:stksz()), type(t:usesysmem()), t:name(), t:externaluse())
local f = ZoltGetNetStdEventFlag('APP', 0)
put(f:iflgptn(), f:iflgptn_by_str(true), f:iflgptn_by_str(false))
put(ZoltGetNetStdExc('APP', 0):excno(), ZoltGetNetStdDev('APP', 0):devhdr())
put(ZoltGetNetStdTaskCount('NONE'), ZoltGetNetStdTask('NONE', 0), ZoltGetNetStdTask('APP', 2), ZoltGetNetStdTask('APP', -1))
put(ZoltKernelStdProfile.kNormal, ZoltKernelStdProfile.kCompactCompatible)
)");
    EXPECT_EQ(out, "2 1 1 1 0 \n"
                   "ID_APP_TSK2 512 number boolean app2 false \n"
                   "255 0xff ff \n"
                   "3 app_dev \n"
                   "0 nil nil nil \n"
                   "0 1 \n");
}

TEST(Lua, WithoutApplicationsEveryCountIsZero) {
    Description d;
    d.netapps.clear();
    CLirraPlugin lirra(d);
    lirra.New();
    EXPECT_EQ(RunScript(lirra.Document(), lirra.folder,
                        "put(ZoltGetNetStdTaskCount('APP'), ZoltGetNetStdTask('APP', 0))"),
              "0 nil \n");
}

TEST(Lua, TheProjectsSocketsById) {
    CLirraPlugin lirra(WithApplication());
    lirra.New();
    CZoltSocket socket;
    socket.set_socid("ID_SOC1");
    socket.set_contmo(3000);
    socket.set_externaluse(true);
    lirra.Configs().sockets = {socket};
    EXPECT_EQ(RunScript(lirra.Document(), lirra.folder, R"(
local s = ZoltGetNetStdSoc('ID_SOC1')
put(s:socid(), s:contmo(), s:clstmo(), s:proto(), s:externaluse(), s:userinf() == '')
put(ZoltGetNetStdSoc('id_soc1'), ZoltGetNetStdSoc('ID_SOC_APP'))
)"),
              "ID_SOC1 3000 -1 6 true true \nnil nil \n");
}

TEST(Lua, DriverOperationsShareOneObject) {
    CLirraPlugin lirra;
    lirra.New();
    lirra.host.cpu.ints = {{"CFG_PERIPH_ETHER_OPS_COUNT", {{0, 2}, {1, 1}}}};
    lirra.host.cpu.texts = {
        {"CFG_PERIPH_ETHER_OPS_FUNC", {{0, "e0_open"}, {1, "e0_send"}, {0x10000, "e1_open"}}}};
    CZoltNetIf a;
    a.set_devname("Ethernet0");
    CZoltNetIf b;
    b.set_devname("Ethernet1");
    CZoltNetIf c;
    c.set_devname("Nothing");
    lirra.Configs().interfaces = {a, b, c};
    EXPECT_EQ(RunScript(lirra.Document(), lirra.folder, R"(
local first = ZoltGetEtherDirver(0)
for op in first.operations do put(op) end
local second = ZoltGetEtherDirver(1)
for op in first.operations do put('first', op) end
local n = 0
for op in ZoltGetEtherDirver(2).operations do n = n + 1 end
put(n)
)"),
              "e0_open \ne0_send \nfirst e1_open \n0 \n");
}

TEST(Lua, KernelObjectsFetchedForTheRunByTheirKeys) {
    CLirraPlugin lirra;
    lirra.New();
    // The kernel plug-in reports one object of some kinds.
    lirra.host.kernel.ints = {
        {"CFG_TSK_COUNT", {{0, 2}}}, {"CFG_INH_COUNT", {{0, 1}}}, {"CFG_EXC_COUNT", {{0, 1}}}};
    CLirraKernelResource& resources = lirra.Document()->GetKernelResource();
    resources.FetchFromKernel(lirra.Document()->Host());
    // Unanswered objects keep their class defaults.
    ASSERT_EQ(resources.Get<Kernel::Standard::CZoltTask>().size(), 2u);
    resources.Get<Kernel::Standard::CZoltTask>()[1].set_tskid("ID_MAIN");
    resources.Get<Kernel::Standard::CZoltIntHandler>()[0].set_inthdr("int_handler");
    resources.Get<Kernel::Standard::CZoltExc>()[0].set_excno(4);
    EXPECT_EQ(RunScript(lirra.Document(), lirra.folder, R"(
put(ZoltGetKnlStdTask('ID_MAIN'):tskid(), ZoltGetKnlStdTask('ID_TASK'):task(), ZoltGetKnlStdTask('id_main'))
put(ZoltGetKnlStdInh('int_handler'):inthdr(), ZoltGetKnlStdExc(4):excno(), ZoltGetKnlStdExc(5))
put(ZoltGetKnlStdSemaphore('ID_SEM'), ZoltGetKnlStdOverrunHandler(''))
)"),
              "ID_MAIN Task nil \nint_handler 4 nil \nnil nil \n");
}

TEST(Lua, KernelResourcesOfEveryKind) {
    CLirraPlugin lirra;
    lirra.New();
    CLirraKernelResource& resources = lirra.Document()->GetKernelResource();
    resources.FetchFromKernel(lirra.Document()->Host());
    EXPECT_TRUE(resources.IsEmpty());
    for (const char* key :
         {"CFG_TSK_COUNT", "CFG_MBX_COUNT", "CFG_MPF_COUNT", "CFG_FLG_COUNT", "CFG_ISR_COUNT",
          "CFG_SEM_COUNT", "CFG_DTQ_COUNT", "CFG_MTX_COUNT", "CFG_MBF_COUNT", "CFG_POR_COUNT",
          "CFG_MPL_COUNT", "CFG_CYC_COUNT", "CFG_ALM_COUNT", "CFG_OVR_COUNT", "CFG_INH_COUNT",
          "CFG_DEV_COUNT", "CFG_EXC_COUNT"})
        lirra.host.kernel.ints[key][0] = 1;
    lirra.host.Clear();
    resources.FetchFromKernel(lirra.Document()->Host());
    // Every kind asked in its order, each object by its key.
    const std::vector<std::string> asked = lirra.host.Recorded("ask 1");
    ASSERT_EQ(asked.size(), 34u);
    EXPECT_EQ(asked[0], "ask 1 CFG_TSK_COUNT 0x0");
    EXPECT_EQ(asked[1], "ask 1 CFG_TSK_OBJECT 0x0");
    EXPECT_EQ(asked[33], "ask 1 CFG_EXC_OBJECT 0x0");
    EXPECT_EQ(resources.Get<Kernel::Standard::CZoltDev>().size(), 1u);
    resources.Clear();
    EXPECT_TRUE(resources.IsEmpty());
}

TEST(Lua, BadArgumentsEndTheScript) {
    CLirraPlugin lirra(WithApplication());
    lirra.New();
    const std::string out = RunScript(lirra.Document(), lirra.folder, "put(ZoltGetNetStdTaskCount({}))");
    EXPECT_EQ(out.rfind("error: ", 0), 0u) << out;
}

TEST(Lua, EveryFunctionAndClassIsThere) {
    CLirraPlugin lirra;
    lirra.New();
    std::string names = "ZoltGetEtherDirver ZoltGetNetStdSoc";
    const char* const kinds[] = {"Task",
                                 "Semaphore",
                                 "EventFlag",
                                 "DataQueue",
                                 "Mailbox",
                                 "Mutex",
                                 "MessageBuffer",
                                 "Rendezvous",
                                 "FixedMemPool",
                                 "VariableMemPool",
                                 "CyclicHandler",
                                 "AlarmHandler",
                                 "OverrunHandler",
                                 "Inh",
                                 "Isr",
                                 "Dev",
                                 "Exc"};
    for (const char* kind : kinds)
        names +=
            std::string(" ZoltGetNetStd") + kind + "Count ZoltGetNetStd" + kind + " ZoltGetKnlStd" + kind;
    const std::string classes =
        "CZoltDriverOps ZoltKernelStdProfile CZoltNetObjBase CZoltSocket CZoltKernelObjBase "
        "CZoltTask CZoltSemaphore CZoltEventFlag CZoltDataQueue CZoltMailbox CZoltMutex "
        "CZoltMessageBuffer CZoltRendezvous CZoltFixedMemPool CZoltVariableMemPool "
        "CZoltCyclicHandler CZoltAlarmHandler CZoltOverrunHandler CZoltIntHandler CZoltIsr "
        "CZoltExc CZoltDev";
    EXPECT_EQ(
        RunScript(lirra.Document(), lirra.folder,
                  "local n, c = 0, 0\n"
                  "for name in ('" +
                      names +
                      "'):gmatch('%S+') do "
                      "if type(_G[name]) == 'function' then n = n + 1 else put('missing', name) end end\n"
                      "for name in ('" +
                      classes +
                      "'):gmatch('%S+') do "
                      "if type(_G[name]) == 'table' then c = c + 1 else put('missing', name) end end\n"
                      "put(n, c)"),
        "53 22 \n");
}
