// What the stack's generator scripts see: the binder's functions and classes.

#include "LirraDocTestSupport.h"

#include "PluginFramework/ZoltScriptEngine.h"

#include <functional>

using namespace lirradoc;
using namespace Lirra::Standard;

namespace {

// An application "APP" with templates of several kinds.
Description WithApplication() {
    // Templates are numbered from 0 in the order written here, so index 1 is the second task. That
    // one also carries an objname, and its name() then reports "app2" and not "t2". The socket
    // template exists to show that it does not turn up among the project's sockets.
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
    // The probe is a prologue, the test's text and a closing line. put writes each value followed
    // by one space and then ends the line, which is why expected lines end in " \n". It counts
    // with select('#', ...), so nil arguments at the end are printed too, and the extra
    // parentheses keep one value per select call.
    testsupport::WriteFile(
        folder + "/probe.txt.lua",
        "local out = io.open(ZoltGetOutputFile(), 'w')\n"
        "local function put(...) for i = 1, select('#', ...) do out:write(tostring((select(i, ...))), ' ') "
        "end out:write('\\n') end\n" +
            script + "\nout:close()\n");
    // The engine lives for one call, so globals set by one script are gone in the next, while the
    // document and its objects carry over. The binder has to be given to it before the script
    // runs.
    CZoltScriptEngine engine(document);
    engine.Initialize(&document->GetLuaBinder());
    std::string error;
    // A failed script comes back as text with the prefix "error: ", so a test comparing output
    // shows the Lua message in its failure. The output file is read only after success, when
    // out:close() has flushed it.
    if (!engine.RunScript((folder + "/probe.txt.lua").c_str(), (folder + "/probe.txt").c_str(), error))
        return "error: " + error;
    return testsupport::ReadFile(folder + "/probe.txt");
}

} // namespace

// Besides reading values, this fixes the edges of the lookup: an unknown application counts 0 and
// hands over nil, and so do an index equal to the count (2) and a negative one. None of them ends
// the script.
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
    // The pattern 255 is a number through iflgptn() and hexadecimal text through iflgptn_by_str,
    // where true adds the 0x prefix. APP has no mailbox template, so that count is 0 although the
    // application exists.
    EXPECT_EQ(out, "2 1 1 1 0 \n"
                   "ID_APP_TSK2 512 number boolean app2 false \n"
                   "255 0xff ff \n"
                   "3 app_dev \n"
                   "0 nil nil nil \n"
                   "0 1 \n");
}

TEST(Lua, WithoutApplicationsEveryCountIsZero) {
    Description d;
    // With the text emptied there is no application category to search. The functions must still
    // exist and answer as they do for an unknown application, with 0 and nil.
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
    // Just three members are set, so the -1 for clstmo, the 6 for proto and the empty userinf in
    // the result are defaults of the class.
    CZoltSocket socket;
    socket.set_socid("ID_SOC1");
    socket.set_contmo(3000);
    socket.set_externaluse(true);
    lirra.Configs().sockets = {socket};
    // The id is matched with its case, so 'id_soc1' finds nothing. 'ID_SOC_APP' is nil as well,
    // because it is a template of APP and was not put into the project's list.
    EXPECT_EQ(RunScript(lirra.Document(), lirra.folder, R"(
local s = ZoltGetNetStdSoc('ID_SOC1')
put(s:socid(), s:contmo(), s:clstmo(), s:proto(), s:externaluse(), s:userinf() == '')
put(ZoltGetNetStdSoc('id_soc1'), ZoltGetNetStdSoc('ID_SOC_APP'))
)"),
              "ID_SOC1 3000 -1 6 true true \nnil nil \n");
}

// Each call of ZoltGetEtherDirver refills the one object that all callers hold. After the call for
// 1, the older variable first lists e1_open and no longer e0_open and e0_send, so a script must
// finish with one driver's operations before it asks for the next.
TEST(Lua, DriverOperationsShareOneObject) {
    CLirraPlugin lirra;
    lirra.New();
    // The counts are keyed by device: two operations for device 0 and one for device 1. The
    // function names are keyed by device in the upper 16 bits and operation in the lower, so
    // 0x10000 is device 1, operation 0.
    lirra.host.cpu.ints = {{"CFG_PERIPH_ETHER_OPS_COUNT", {{0, 2}, {1, 1}}}};
    lirra.host.cpu.texts = {
        {"CFG_PERIPH_ETHER_OPS_FUNC", {{0, "e0_open"}, {1, "e0_send"}, {0x10000, "e1_open"}}}};
    // The script's arguments 0, 1 and 2 follow the order of these interfaces. The third names a
    // device for which the host has no operations, and its loop must run zero times without an
    // error.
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
    // The reference is to the document's own resources, so the ids written through it below are
    // what the script finds. The fetch has to come first, since it creates the objects that are
    // then indexed.
    CLirraKernelResource& resources = lirra.Document()->GetKernelResource();
    resources.FetchFromKernel(lirra.Document()->Host());
    // Unanswered objects keep their class defaults.
    ASSERT_EQ(resources.Get<Kernel::Standard::CZoltTask>().size(), 2u);
    // Task 0 is left alone and is found by its default id 'ID_TASK', with the default function
    // name Task. Interrupt handlers are looked up by handler name and exceptions by number, so
    // those are the members set for the other two kinds.
    resources.Get<Kernel::Standard::CZoltTask>()[1].set_tskid("ID_MAIN");
    resources.Get<Kernel::Standard::CZoltIntHandler>()[0].set_inthdr("int_handler");
    resources.Get<Kernel::Standard::CZoltExc>()[0].set_excno(4);
    // Ids are compared with their case, hence nil for 'id_main'. No semaphore or overrun handler
    // was reported, and a lookup in an empty list gives nil too, even for an empty name.
    EXPECT_EQ(RunScript(lirra.Document(), lirra.folder, R"(
put(ZoltGetKnlStdTask('ID_MAIN'):tskid(), ZoltGetKnlStdTask('ID_TASK'):task(), ZoltGetKnlStdTask('id_main'))
put(ZoltGetKnlStdInh('int_handler'):inthdr(), ZoltGetKnlStdExc(4):excno(), ZoltGetKnlStdExc(5))
put(ZoltGetKnlStdSemaphore('ID_SEM'), ZoltGetKnlStdOverrunHandler(''))
)"),
              "ID_MAIN Task nil \nint_handler 4 nil \nnil nil \n");
}

// The kernel answers one object of each of the seventeen kinds.
static void GiveTheKernelOneOfEachKind(CLirraPlugin& lirra) {
    // Just the counts are answered, each for parameter 0. The objects themselves stay unanswered
    // and come with class defaults, so a test that looks one up by key should set that key after
    // the fetch. Answers for other keys already in the host are kept.
    for (const char* key :
         {"CFG_TSK_COUNT", "CFG_MBX_COUNT", "CFG_MPF_COUNT", "CFG_FLG_COUNT", "CFG_ISR_COUNT",
          "CFG_SEM_COUNT", "CFG_DTQ_COUNT", "CFG_MTX_COUNT", "CFG_MBF_COUNT", "CFG_POR_COUNT",
          "CFG_MPL_COUNT", "CFG_CYC_COUNT", "CFG_ALM_COUNT", "CFG_OVR_COUNT", "CFG_INH_COUNT",
          "CFG_DEV_COUNT", "CFG_EXC_COUNT"})
        lirra.host.kernel.ints[key][0] = 1;
}

// The classes of the kernel objects and the functions of each kind are made
// when a script first names them: a function named in a fresh state hands
// over objects whose class, and its base, are there.
TEST(Lua, EachKindWorksWhenFirstNamed) {
    using namespace Kernel::Standard;
    // One row per kind: kind is the part spliced into the Lua function names, and name writes the
    // key into the single fetched object. The key argument is pasted into the script as source
    // text, so a string needs its own quotes.
    struct Case {
        const char* kind;
        const char* key; // the Lua argument naming the object
        std::function<void(CLirraKernelResource&)> name;
    };
    // Most rows set an id, but OverrunHandler and Inh are found by the handler's name and Exc by
    // its number, which is why its key is 7 without quotes. The suffix Inh belongs to the class
    // CZoltIntHandler, so function and class names do not match there.
    const Case cases[] = {
        {"Task", "'X'", [](CLirraKernelResource& r) { r.Get<CZoltTask>()[0].set_tskid("X"); }},
        {"Semaphore", "'X'", [](CLirraKernelResource& r) { r.Get<CZoltSemaphore>()[0].set_semid("X"); }},
        {"EventFlag", "'X'", [](CLirraKernelResource& r) { r.Get<CZoltEventFlag>()[0].set_flgid("X"); }},
        {"DataQueue", "'X'", [](CLirraKernelResource& r) { r.Get<CZoltDataQueue>()[0].set_dtqid("X"); }},
        {"Mailbox", "'X'", [](CLirraKernelResource& r) { r.Get<CZoltMailbox>()[0].set_mbxid("X"); }},
        {"Mutex", "'X'", [](CLirraKernelResource& r) { r.Get<CZoltMutex>()[0].set_mtxid("X"); }},
        {"MessageBuffer", "'X'",
         [](CLirraKernelResource& r) { r.Get<CZoltMessageBuffer>()[0].set_mbfid("X"); }},
        {"Rendezvous", "'X'", [](CLirraKernelResource& r) { r.Get<CZoltRendezvous>()[0].set_porid("X"); }},
        {"FixedMemPool", "'X'", [](CLirraKernelResource& r) { r.Get<CZoltFixedMemPool>()[0].set_mpfid("X"); }},
        {"VariableMemPool", "'X'",
         [](CLirraKernelResource& r) { r.Get<CZoltVariableMemPool>()[0].set_mplid("X"); }},
        {"CyclicHandler", "'X'",
         [](CLirraKernelResource& r) { r.Get<CZoltCyclicHandler>()[0].set_cycid("X"); }},
        {"AlarmHandler", "'X'", [](CLirraKernelResource& r) { r.Get<CZoltAlarmHandler>()[0].set_almid("X"); }},
        {"OverrunHandler", "'X'",
         [](CLirraKernelResource& r) { r.Get<CZoltOverrunHandler>()[0].set_ovrhdr("X"); }},
        {"Inh", "'X'", [](CLirraKernelResource& r) { r.Get<CZoltIntHandler>()[0].set_inthdr("X"); }},
        {"Isr", "'X'", [](CLirraKernelResource& r) { r.Get<CZoltIsr>()[0].set_isrid("X"); }},
        {"Dev", "'X'", [](CLirraKernelResource& r) { r.Get<CZoltDev>()[0].set_devid("X"); }},
        {"Exc", "7", [](CLirraKernelResource& r) { r.Get<CZoltExc>()[0].set_excno(7); }},
    };
    CLirraPlugin lirra;
    lirra.New();
    GiveTheKernelOneOfEachKind(lirra);
    CLirraKernelResource& resources = lirra.Document()->GetKernelResource();
    // The setters in the table index element 0 without a check, so the fetch must have made one
    // object of each kind before the loop starts.
    resources.FetchFromKernel(lirra.Document()->Host());
    for (const Case& c : cases) {
        // The key is set right before the kind's scripts run. Objects of later rows still have
        // their defaults at that point, which does no harm as each script looks up its own kind.
        c.name(resources);
        const std::string kind = c.kind;
        // Each script runs in a state of its own.
        EXPECT_EQ(RunScript(lirra.Document(), lirra.folder,
                            "local o = ZoltGetKnlStd" + kind + "(" + c.key + ")\n" +
                                "put(type(o), o:externaluse(), ZoltGetNetStd" + kind + "Count('NONE'), " +
                                "ZoltGetNetStd" + kind + "('NONE', 0), type(CZoltKernelObjBase))"),
                  "userdata false 0 nil table \n")
            << kind;
        // The same kind in the other order: a count is called first, which hands over no object,
        // and the lookup that follows must still deliver one. Together with the script above, this
        // covers both ways into a kind.
        EXPECT_EQ(RunScript(lirra.Document(), lirra.folder,
                            "put(ZoltGetNetStd" + kind + "Count('NONE'), ZoltGetKnlStd" + kind + "(" +
                                c.key + ") ~= nil)"),
                  "0 true \n")
            << kind << ": the count first, without the class";
    }
}

// Names near the made ones are no globals; a script's own globals stay.
TEST(Lua, OnlyTheKindsNamesAreMade) {
    CLirraPlugin lirra;
    lirra.New();
    // The first names miss by little: a count exists for templates but not for kernel objects, one
    // name lacks the kind, one repeats Count. _G[1] checks that a key that is no string gives nil
    // and no error. After the two assignments the script's values win, and the kind's other
    // function is still made.
    EXPECT_EQ(RunScript(lirra.Document(), lirra.folder, R"(
put(ZoltGetKnlStdNothing, ZoltGetKnlStdTaskCount, ZoltGetNetStdCount, ZoltGetNetStdTaskCountCount,
    ZoltGetNetStd, CZoltNothing, CZolt, Nothing, _G[1])
ZoltGetKnlStdTask = 5
CZoltTask = 'mine'
put(ZoltGetKnlStdTask, CZoltTask, type(ZoltGetNetStdTask), type(CZoltSemaphore))
)"),
              "nil nil nil nil nil nil nil nil nil \n5 mine function table \n");
}

// The shipped helpers check the names the stack writes against the kernel's
// objects: what a name is in kernel_id.h, and the stack's own objects.
TEST(Lua, ScriptHelpersCheckNamesAgainstTheKernel) {
    CLirraPlugin lirra;
    lirra.New();
    // The probe loads the helpers with beside, so copies are placed in the folder where the probe
    // itself is written. They come from the source tree, so the test runs the scripts as they are
    // shipped.
    for (const char* helper : {"LirraGen.lua", "LirraAppGen.lua"})
        testsupport::WriteFile(lirra.folder + "/" + helper,
                               testsupport::ReadFile(std::string(KUVO_SOURCE_DIR) +
                                                     "/Plugins/Middle/LirraStd/data/Scripts/" + helper));
    lirra.host.kernel.ints = {{"CFG_TSK_COUNT", {{0, 1}}}, {"CFG_DEV_COUNT", {{0, 1}}}};
    CLirraKernelResource& resources = lirra.Document()->GetKernelResource();
    resources.FetchFromKernel(lirra.Document()->Host());
    resources.Get<Kernel::Standard::CZoltTask>()[0].set_tskid("ID_T");
    resources.Get<Kernel::Standard::CZoltDev>()[0].set_devid("ID_D");
    // The expected error text below is built from this configured name, so the test stops here if
    // the description has no such item. The name must differ from ID_T for the lookup to fail as
    // expected.
    const std::string task = TextParam(lirra.Document(), "CFG_LIRRA_KNL_TSKID");
    ASSERT_NE(task, "(none)");
    // pcall turns the helpers' errors into false and a message that put can print. ID_D passes as
    // a device and fails as a task, so the kind counts and not just the name. In check_names the
    // second entry, ID_T, collides with the kernel's task, hence "socket 2" in the message.
    EXPECT_EQ(RunScript(lirra.Document(), lirra.folder, R"(
local gen = require("ZoltGen").beside("LirraGen.lua")
local app = require("ZoltGen").beside("LirraAppGen.lua")
put(gen.kernel_macro("ID_T"), gen.kernel_macro("ID_D"), gen.kernel_macro("ID_X"))
put(pcall(gen.kernel_object, "CFG_LIRRA_KNL_TSKID", "ZoltGetKnlStdTask", "task"))
put(app.object("device", "ID_D", "APP"), pcall(app.object, "task", "ID_D", "APP"))
put(pcall(gen.check_names, "socket", { "ID_S", "ID_T" }))
)"),
              "the kernel's task the kernel's device nil \n"
              "false the kernel has no task \"" +
                  task +
                  "\" of the TCP/IP stack (CFG_LIRRA_KNL_TSKID) \n"
                  "ID_D false the kernel has no task \"ID_D\" of APP \n"
                  "false \"ID_T\" names the kernel's task and socket 2 \n");
}

TEST(Lua, KernelResourcesOfEveryKind) {
    CLirraPlugin lirra;
    lirra.New();
    CLirraKernelResource& resources = lirra.Document()->GetKernelResource();
    // Nothing is answered yet, so all counts fail and the resources stay empty.
    resources.FetchFromKernel(lirra.Document()->Host());
    EXPECT_TRUE(resources.IsEmpty());
    GiveTheKernelOneOfEachKind(lirra);
    // This drops the requests recorded by the first fetch, which would otherwise be counted below.
    // The answers given just before survive it, as the second fetch still receives its objects.
    lirra.host.Clear();
    resources.FetchFromKernel(lirra.Document()->Host());
    // Every kind asked in its order, each object by its key.
    const std::vector<std::string> asked = lirra.host.Recorded("ask 1");
    // 17 kinds with a count and one object each make 17 x 2 = 34 requests. A kind's object is
    // asked right after its count, so tasks take places 0 and 1 and exceptions end at 33.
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
    // A table cannot stand for an application's name, so the call must raise an error and not
    // return 0 as for an unknown application. The check is for the prefix alone, leaving the
    // wording of the message open.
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
    // Each kind adds three functions, and with the two named above that makes 2 + 17 x 3 = 53. The
    // leading space separates a kind from the names before it.
    for (const char* kind : kinds)
        names +=
            std::string(" ZoltGetNetStd") + kind + "Count ZoltGetNetStd" + kind + " ZoltGetKnlStd" + kind;
    const std::string classes =
        "CZoltDriverOps ZoltKernelStdProfile CZoltNetObjBase CZoltSocket CZoltKernelObjBase "
        "CZoltTask CZoltSemaphore CZoltEventFlag CZoltDataQueue CZoltMailbox CZoltMutex "
        "CZoltMessageBuffer CZoltRendezvous CZoltFixedMemPool CZoltVariableMemPool "
        "CZoltCyclicHandler CZoltAlarmHandler CZoltOverrunHandler CZoltIntHandler CZoltIsr "
        "CZoltExc CZoltDev";
    // Reading _G[name] is itself what makes a name that is created on first use, so the loop
    // covers those too. A name that is absent is printed as "missing" ahead of the counts and so
    // shows in the failure. The 22 classes are 17 kinds and 5 others.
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
