// What validation makes of the texts the generators write into C: every key
// with a text role against hostile values, names against each other and
// against the names the headers define, expressions against what the names
// in them stand for, and numbers against what they describe.

#include "Plugins/Kernel/KuvoStdKnlCortexA/Model/KernelStdRoleChecks.h"
#include "Plugins/Kernel/KuvoStdKnlCortexA/Document/KernelStdDocument.h"

#include "Encoding/Babel.h"
#include "PluginFramework/testsupport/DocumentSteps.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

using namespace Kernel::Standard;

namespace {

// The tests use the data of the source tree, whose path the build passes in as KUVO_SOURCE_DIR.
const std::string kKernelData = std::string(KUVO_SOURCE_DIR) + "/Plugins/Kernel/KuvoStdKnlCortexA/data";

// Filled by Record, a plain function that has no access to the fixture; Lines empties it before
// each validation.
std::vector<std::string> g_lines;

// The text is taken by its length, so the copy does not depend on a terminating null.
void Record(const ZoltpLogMessage* message) {
    g_lines.emplace_back(message->text, size_t(message->length));
}

// Expected lines are written in this source as UTF-8, while validation reports in code page 932.
std::string Sjis(const std::string& utf8) {
    return babel::utf8_to_sjis_cp932(utf8);
}

// A project that passes: one object of every kind, each named apart, with
// the installed description and the names of the installed header.
class RoleChecks : public ::testing::Test {
protected:
    // The tests that loop over cases call this again by hand to return to the base project.
    // resize(1) cuts off a second entry but leaves the fields of the first as they are, so a field
    // that is not set below depends on Initialize for its reset.
    void SetUp() override {
        document.Initialize();
        ASSERT_TRUE(testsupport::DescriptionLoaded(document, kKernelData + "/KuvoStdKnlCortexA.dexml"));
        // The checks for clashes with the header's names, and the expressions that use its types
        // and macros, depend on the names read here.
        ASSERT_TRUE(document.GetDefinedNames().ReadHeader(kKernelData + "/Templates/kernel_types.h"));
        CKernelStdConfigs& c = Configs();
        // The overrun handler's name is judged only while the handler is in use, so without this
        // line bad values for CFG_OVRHDR would pass.
        c.general.set_enable_ovr(true);
        c.tasks.resize(1);
        c.tasks[0].set_tskid("ID_T");
        c.tasks[0].set_task("task_t");
        c.semaphores.resize(1);
        c.semaphores[0].set_semid("ID_S");
        c.eventFlags.resize(1);
        c.eventFlags[0].set_flgid("ID_F");
        c.dataQueues.resize(1);
        c.dataQueues[0].set_dtqid("ID_D");
        c.mailboxes.resize(1);
        c.mailboxes[0].set_mbxid("ID_B");
        c.mutexes.resize(1);
        c.mutexes[0].set_mtxid("ID_M");
        c.messageBuffers.resize(1);
        c.messageBuffers[0].set_mbfid("ID_MB");
        c.rendezvousPorts.resize(1);
        c.rendezvousPorts[0].set_porid("ID_P");
        c.fixedMemPools.resize(1);
        c.fixedMemPools[0].set_mpfid("ID_PF");
        // Turning direct off puts the pool on its expression, and the CFG_MPFEXP values are tried
        // in that state.
        c.fixedMemPools[0].set_direct(false);
        c.fixedMemPools[0].set_expression("16");
        c.variableMemPools.resize(1);
        c.variableMemPools[0].set_mplid("ID_PL");
        c.cyclicHandlers.resize(1);
        c.cyclicHandlers[0].set_cycid("ID_C");
        c.cyclicHandlers[0].set_cychdr("cyc_c");
        c.alarmHandlers.resize(1);
        c.alarmHandlers[0].set_almid("ID_A");
        c.alarmHandlers[0].set_almhdr("alm_a");
        c.overrunHandlers.resize(1);
        c.overrunHandlers[0].set_ovrhdr("ovr_o");
        c.intHandlers.resize(1);
        // An interrupt handler has no ID name; reported lines call it by this number, as in
        // "IntHandler 32".
        c.intHandlers[0].set_inhno(32);
        c.intHandlers[0].set_inthdr("inh_i");
        c.isrs.resize(1);
        c.isrs[0].set_isrid("ID_I");
        c.isrs[0].set_isr("isr_i");
        c.devs.resize(1);
        c.devs[0].set_devid("ID_V");
        c.devs[0].set_devhdr("dev_v");
    }

    CKernelStdConfigs& Configs() { return *document.GetConfigs(); }

    // The lines validation reports (empty: it passes).
    std::vector<std::string> Lines() {
        // Clearing first limits the result to this one validation.
        g_lines.clear();
        const bool valid = document.Validate(&Record);
        // The result and the lines must agree: a refusal without a line fails here, and so does a
        // line for a project that is called valid.
        EXPECT_EQ(valid, g_lines.empty());
        return g_lines;
    }

    CKernelStdDocument document;
};

// The other tests change one or a few fields of this project and blame the reported lines on the
// change, which holds only while the project itself gives none.
TEST_F(RoleChecks, TheBaseProjectPasses) {
    EXPECT_EQ(Lines(), std::vector<std::string>{});
}

// How each key's role takes the hostile values.
enum Class { kId, kFunction, kIdle, kWord, kInformation, kBlock, kPoolSize, kHeader };

struct TextKey {
    const char* key;
    // Decides, through Hostile::takenBy, which values must pass for this key.
    Class role;
    // For an ID key this is the kind alone, such as "Semaphore", because the ID name that would
    // follow is the very value being replaced. Other keys can name the object in full, such as
    // "Task ID_T".
    const char* object; // as lines name it in the base project
    std::function<void(CKernelStdConfigs&, const std::string&)> set;
};

// SET(tasks, tskid) becomes a lambda calling c.tasks.front().set_tskid(v). front() needs a list
// with an entry, which SetUp provides for every list used below.
#define SET(list, field) [](CKernelStdConfigs& c, const std::string& v) { c.list.front().set_##field(v); }
#define SET_GENERAL(field) [](CKernelStdConfigs& c, const std::string& v) { c.general.set_##field(v); }

const std::vector<TextKey>& TextKeys() {
    // Built once and shared. A key with a text role that is not listed here is not tried against
    // the hostile values.
    static const std::vector<TextKey> keys = {
        {"CFG_TSKID", kId, "Task", SET(tasks, tskid)},
        {"CFG_SEMID", kId, "Semaphore", SET(semaphores, semid)},
        {"CFG_FLGID", kId, "EventFlag", SET(eventFlags, flgid)},
        {"CFG_DTQID", kId, "DataQueue", SET(dataQueues, dtqid)},
        {"CFG_MBXID", kId, "Mailbox", SET(mailboxes, mbxid)},
        {"CFG_MTXID", kId, "Mutex", SET(mutexes, mtxid)},
        {"CFG_MBFID", kId, "MessageBuffer", SET(messageBuffers, mbfid)},
        {"CFG_PORID", kId, "Rendezvous", SET(rendezvousPorts, porid)},
        {"CFG_MPFID", kId, "FixedMemPool", SET(fixedMemPools, mpfid)},
        {"CFG_MPLID", kId, "VariableMemPool", SET(variableMemPools, mplid)},
        {"CFG_CYCID", kId, "CyclicHandler", SET(cyclicHandlers, cycid)},
        {"CFG_ALMID", kId, "AlarmHandler", SET(alarmHandlers, almid)},
        {"CFG_ISRID", kId, "Isr", SET(isrs, isrid)},
        {"CFG_DEVID", kId, "Dev", SET(devs, devid)},
        {"CFG_TASK", kFunction, "Task ID_T", SET(tasks, task)},
        {"CFG_CYCHDR", kFunction, "CyclicHandler ID_C", SET(cyclicHandlers, cychdr)},
        {"CFG_ALMHDR", kFunction, "AlarmHandler ID_A", SET(alarmHandlers, almhdr)},
        {"CFG_OVRHDR", kFunction, "OverrunHandler", SET(overrunHandlers, ovrhdr)},
        {"CFG_INTHDR", kFunction, "IntHandler 32", SET(intHandlers, inthdr)},
        {"CFG_ISR", kFunction, "Isr ID_I", SET(isrs, isr)},
        {"CFG_DEVHDR", kFunction, "Dev ID_V", SET(devs, devhdr)},
        {"CFG_IDLEFUNC", kIdle, "General", SET_GENERAL(sysidl)},
        {"CFG_INISTK", kWord, "General", SET_GENERAL(inistk)},
        {"CFG_TRACE", kWord, "Misc", SET_GENERAL(trace)},
        {"CFG_AGENT", kWord, "Misc", SET_GENERAL(agent)},
        {"CFG_TSKEXINF", kInformation, "Task ID_T", SET(tasks, exinf)},
        {"CFG_CYCEXINF", kInformation, "CyclicHandler ID_C", SET(cyclicHandlers, exinf)},
        {"CFG_ALMEXINF", kInformation, "AlarmHandler ID_A", SET(alarmHandlers, exinf)},
        {"CFG_ISREXINF", kInformation, "Isr ID_I", SET(isrs, exinf)},
        {"CFG_CTRBLK", kBlock, "Dev ID_V", SET(devs, ctrblk)},
        {"CFG_MPFEXP", kPoolSize, "FixedMemPool ID_PF", SET(fixedMemPools, expression)},
        {"CFG_ADDHEADER", kHeader, "General", SET_GENERAL(addheader)},
    };
    return keys;
}

// The hostile values and the roles that take each.
struct Hostile {
    const char* name;
    // A function of the key and not a plain text, because some values have to differ from what the
    // key already holds or declares.
    std::function<std::string(const TextKey&)> value;
    // Roles for which the value must pass without any line; a role not listed must refuse it.
    std::vector<Class> takenBy;
};

std::string Fixed(const char* text) {
    return text;
}

// Another kind's function, of another declaration than the key's own.
std::string OtherFunction(const TextKey& key) {
    // The value must clash with the key's own declaration. inh_i is declared void(void), as the
    // idle function is, so it would pass for CFG_IDLEFUNC; that key gets task_t, which takes a
    // VP_INT. For CFG_TASK it is the other way round, since task_t is its own function already.
    const std::string k = key.key;
    return k == "CFG_INTHDR" || k == "CFG_IDLEFUNC" || k == "CFG_DEVHDR" || k == "CFG_OVRHDR" ? "task_t"
                                                                                              : "inh_i";
}

// An ID name of another object.
std::string OtherId(const TextKey& key) {
    // ID_S is the semaphore's own name, so giving it to CFG_SEMID would change nothing and no
    // clash would arise.
    return std::string(key.key) == "CFG_SEMID" ? "ID_T" : "ID_S";
}

const std::vector<Hostile>& HostileValues() {
    // No row lists kId or kFunction, so those keys must refuse all fifteen values. The rows with
    // an empty list hold characters that no role may take, since they could break out of the
    // generated C text. In "?\?/" the backslash only keeps this source from holding a trigraph
    // itself; the value is two question marks and a slash.
    static const std::vector<Hostile> values = {
        {"empty", [](const TextKey&) { return Fixed(""); }, {kIdle, kInformation, kBlock, kHeader}},
        {"a blank", [](const TextKey&) { return Fixed(" "); }, {kInformation, kBlock, kHeader}},
        {"digits before letters", [](const TextKey&) { return Fixed("12abc"); }, {kHeader}},
        {"two words", [](const TextKey&) { return Fixed("a b"); }, {kHeader}},
        {"a trigraph", [](const TextKey&) { return Fixed("?\?/"); }, {}},
        {"a quote", [](const TextKey&) { return Fixed("\""); }, {}},
        {"a backslash", [](const TextKey&) { return Fixed("\\"); }, {}},
        {"a line break", [](const TextKey&) { return Fixed("x\n#error injected"); }, {}},
        {"full-width digits", [](const TextKey&) { return Sjis("０"); }, {kHeader}},
        {"2^31", [](const TextKey&) { return Fixed("2147483648"); }, {kInformation, kBlock, kHeader}},
        {"2^63", [](const TextKey&) { return Fixed("9223372036854775808"); }, {kHeader}},
        {"a keyword", [](const TextKey&) { return Fixed("int"); }, {kHeader}},
        {"an ID name", &OtherId, {kWord, kInformation, kPoolSize, kHeader}},
        {"another kind's function", &OtherFunction, {kWord, kInformation, kHeader}},
        {"a type of kernel_types.h", [](const TextKey&) { return Fixed("UB"); }, {kWord, kHeader}},
    };
    return values;
}

TEST_F(RoleChecks, EveryTextKeyRefusesWhatItsRoleDoesNotTakeWithALineNamingIt) {
    // Fifteen values times thirty-two keys make 480 validations, each on a base project with a
    // single changed field.
    for (const Hostile& hostile : HostileValues()) {
        for (const TextKey& key : TextKeys()) {
            // Without a new start the value set for the key before would still be there and add
            // its own lines.
            SetUp();
            const std::string value = hostile.value(key);
            key.set(Configs(), value);
            const std::vector<std::string> lines = Lines();
            const bool taken =
                std::find(hostile.takenBy.begin(), hostile.takenBy.end(), key.role) != hostile.takenBy.end();
            // Adds the key and the value's name to any failure up to the end of this round, since
            // the checks below do not say which pair they belong to.
            SCOPED_TRACE(std::string(key.key) + " = " + hostile.name);
            if (taken) {
                EXPECT_EQ(lines, std::vector<std::string>{});
                continue;
            }
            // An ASSERT, because lines.front() below needs an entry. It leaves the whole test, so
            // the remaining pairs are not tried after such a failure.
            ASSERT_FALSE(lines.empty());
            // The line names the key's object and the key; another object may
            // be named too, where two are involved.
            bool named = false;
            // Key and object must stand in the same line; found in two different lines they do not
            // count.
            for (const std::string& line : lines)
                named = named || (line.find(key.key) != std::string::npos &&
                                  line.find(key.object) != std::string::npos);
            EXPECT_TRUE(named) << lines.front();
        }
    }
}

// Names against each other: each problem one line, naming both objects
// where two are involved.
TEST_F(RoleChecks, NamesClashingWithEachOtherOrWithTheHeaders) {
    // The whole list of lines is compared, so a clash between two objects must be reported once
    // and not from both sides: the mailbox named ID_S gets a line that mentions the semaphore, and
    // the semaphore gets none of its own. An empty list means that the change must pass. The
    // wording differs between names a header defines and names it merely uses, such as members and
    // tags.
    const struct {
        const char* name;
        std::function<void(CKernelStdConfigs&)> change;
        std::vector<std::string> lines; // in code page 932
    } cases[] = {
        {"two kinds sharing an ID name",
         [](CKernelStdConfigs& c) { c.mailboxes[0].set_mbxid("ID_S"); },
         {Sjis("[Kernel] Mailbox ID_S: CFG_MBXID = \"ID_S\": Semaphore ID_S (CFG_SEMID) にも同じ ID "
               "名があります。")}},
        {"an ID name of the header's",
         [](CKernelStdConfigs& c) { c.semaphores[0].set_semid("TA_HLNG"); },
         {Sjis("[Kernel] Semaphore TA_HLNG: CFG_SEMID = \"TA_HLNG\": kernel_types.h が定義する名前です。")}},
        {"an ID name a member of the header has",
         [](CKernelStdConfigs& c) { c.semaphores[0].set_semid("exinf"); },
         {Sjis("[Kernel] Semaphore exinf: CFG_SEMID = \"exinf\": kernel_types.h が使う名前です。")}},
        {"an ID name of a tag of the header's",
         [](CKernelStdConfigs& c) { c.semaphores[0].set_semid("t_ctsk"); },
         {Sjis("[Kernel] Semaphore t_ctsk: CFG_SEMID = \"t_ctsk\": kernel_types.h が使う名前です。")}},
        {"an ID name the header's groups ask for",
         [](CKernelStdConfigs& c) { c.semaphores[0].set_semid("__cplusplus"); },
         {Sjis("[Kernel] Semaphore __cplusplus: CFG_SEMID = \"__cplusplus\": kernel_types.h "
               "が使う名前です。")}},
        {"functions named as the header's members and parameters",
         [](CKernelStdConfigs& c) {
             // The name exinf is refused as an ID above but passes as a function. C keeps member
             // names apart from functions, and a parameter may hide a function of the same name.
             c.tasks[0].set_task("exinf");
             c.cyclicHandlers[0].set_cychdr("tskatr");
         },
         {}},
        {"an ID name of a standard header's",
         [](CKernelStdConfigs& c) { c.semaphores[0].set_semid("NULL"); },
         {Sjis("[Kernel] Semaphore NULL: CFG_SEMID = \"NULL\": stddef.h が定義する名前です。")}},
        {"an ID name of the generated files'",
         [](CKernelStdConfigs& c) { c.semaphores[0].set_semid("TMAX_TPRI"); },
         {Sjis(
             "[Kernel] Semaphore TMAX_TPRI: CFG_SEMID = \"TMAX_TPRI\": kernel_cfg.h が定義する名前です。")}},
        {"an ID name of the kernel's tables",
         [](CKernelStdConfigs& c) { c.semaphores[0].set_semid("_kernel_ctsk_table"); },
         {Sjis("[Kernel] Semaphore _kernel_ctsk_table: CFG_SEMID = \"_kernel_ctsk_table\": "
               "kernel_cfg.c が定義する名前です。")}},
        {"a function of the kernel's stacks",
         [](CKernelStdConfigs& c) { c.tasks[0].set_task("_kernel_stkmem"); },
         {Sjis("[Kernel] Task ID_T: CFG_TASK = \"_kernel_stkmem\": kernel_cfg.c が定義する名前です。")}},
        {"an ID name of kernel_id.h's guard",
         [](CKernelStdConfigs& c) { c.semaphores[0].set_semid("KERNEL_ID_H"); },
         {Sjis("[Kernel] Semaphore KERNEL_ID_H: CFG_SEMID = \"KERNEL_ID_H\": kernel_id.h "
               "が定義する名前です。")}},
        {"a function of a name C reserves that nothing defines",
         [](CKernelStdConfigs& c) {
             // A leading underscore alone is no reason to refuse: these names pass because nothing
             // known defines them, while __GNUC__ in the next row is refused as the compiler's
             // own.
             c.tasks[0].set_task("_Main_task");
             c.cyclicHandlers[0].set_cychdr("__main_task");
             c.semaphores[0].set_semid("_ID_S");
         },
         {}},
        {"a function named as the compiler's macro",
         [](CKernelStdConfigs& c) { c.tasks[0].set_task("__GNUC__"); },
         {Sjis("[Kernel] Task ID_T: CFG_TASK = \"__GNUC__\": C コンパイラが定義する名前です。")}},
        {"a function named as an ID",
         [](CKernelStdConfigs& c) { c.tasks[0].set_task("ID_S"); },
         {Sjis("[Kernel] Task ID_T: CFG_TASK = \"ID_S\": Semaphore ID_S (CFG_SEMID) の ID 名です。")}},
        {"a task and an interrupt handler of one name",
         [](CKernelStdConfigs& c) { c.intHandlers[0].set_inthdr("task_t"); },
         {Sjis("[Kernel] IntHandler 32: CFG_INTHDR = \"task_t\": Task ID_T が void task_t(VP_INT exinf) "
               "と宣言します (CFG_TASK)。ここでは void task_t(void) です。")}},
        {"a task and a cyclic handler of one name: one declaration",
         [](CKernelStdConfigs& c) { c.cyclicHandlers[0].set_cychdr("task_t"); },
         {}},
        {"the idle function and an interrupt handler: one declaration",
         [](CKernelStdConfigs& c) { c.general.set_sysidl("inh_i"); },
         {}},
        {"a driver and a task",
         [](CKernelStdConfigs& c) { c.devs[0].set_devhdr("task_t"); },
         {Sjis("[Kernel] Dev ID_V: CFG_DEVHDR = \"task_t\": Task ID_T が void task_t(VP_INT exinf) "
               "と宣言します (CFG_TASK)。ここでは ER task_t(ID devid, VP ctrblk) です。")}},
        {"a control block named as a function",
         [](CKernelStdConfigs& c) { c.devs[0].set_ctrblk("&isr_i"); },
         {Sjis("[Kernel] Dev ID_V: CFG_CTRBLK = \"&isr_i\": Isr ID_I が void isr_i(VP_INT exinf) "
               "と宣言します (CFG_ISR)。ここでは KUVO_DEVCTL isr_i です。")}},
        {"a control block named as an ID",
         [](CKernelStdConfigs& c) { c.devs[0].set_ctrblk("ID_S"); },
         {Sjis("[Kernel] Dev ID_V: CFG_CTRBLK = \"ID_S\": Semaphore ID_S (CFG_SEMID) の ID 名です。")}},
        {"two drivers of one control block",
         [](CKernelStdConfigs& c) {
             c.devs[0].set_ctrblk("&sci_ctrblk");
             // The copy shares the driver function as well as the control block. Both are declared
             // alike for the two devices, so neither counts as a clash.
             c.devs.push_back(c.devs[0]);
             // The copied ID has to change, as two objects of one ID name would be reported.
             c.devs[1].set_devid("ID_V2");
         },
         {}},
        {"a function of the C library",
         [](CKernelStdConfigs& c) { c.alarmHandlers[0].set_almhdr("free"); },
         {Sjis("[Kernel] AlarmHandler ID_A: CFG_ALMHDR = \"free\": C ライブラリの関数の名前です。")}},
        {"a mathematical function's float form",
         [](CKernelStdConfigs& c) { c.alarmHandlers[0].set_almhdr("sqrtf"); },
         {Sjis("[Kernel] AlarmHandler ID_A: CFG_ALMHDR = \"sqrtf\": C ライブラリの関数の名前です。")}},
        {"the program's entry point, whose type a hosted compiler fixes",
         [](CKernelStdConfigs& c) { c.alarmHandlers[0].set_almhdr("main"); },
         {Sjis("[Kernel] AlarmHandler ID_A: CFG_ALMHDR = \"main\": プログラムの開始関数 main の名前です。")}},
        {"the overrun handler only while in use",
         [](CKernelStdConfigs& c) {
             // ID_S belongs to the semaphore and would be refused as a function, as the task row
             // above shows. With the overrun handler switched off its name is not looked at.
             c.general.set_enable_ovr(false);
             c.overrunHandlers[0].set_ovrhdr("ID_S");
         },
         {}},
        {"an ISR ID that is empty",
         [](CKernelStdConfigs& c) { c.isrs[0].set_isrid(""); },
         {Sjis("[Kernel] Isr: CFG_ISRID = \"\": 空です。")}},
    };
    for (const auto& c : cases) {
        // Returns to the base project, which also removes the second device that one of the cases
        // adds.
        SetUp();
        c.change(Configs());
        EXPECT_EQ(Lines(), c.lines) << c.name;
    }
}

// kernel_cfg.c's own declarations name their parameters after kernel_id.h,
// whatever the installed header holds.
TEST_F(RoleChecks, AnIdNamedAsAParameterOfTheKernelsDeclarations) {
    // Drops the names SetUp read from the header. The clash must then come from the names the
    // checks know by themselves, and the line blames kernel_cfg.c instead of kernel_types.h.
    document.GetDefinedNames().Clear();
    Configs().semaphores[0].set_semid("ctrblk");
    EXPECT_EQ(Lines(),
              std::vector<std::string>{
                  Sjis("[Kernel] Semaphore ctrblk: CFG_SEMID = \"ctrblk\": kernel_cfg.c が使う名前です。")});
}

// An expression whose names stand for something it cannot be: a type as a
// value, a constant with an address or a call, a function called, a
// control block without '&', and for a pool's block size anything but an
// integer constant, or one whose blocks do not fit an object of the target.
TEST_F(RoleChecks, ExpressionsAgainstWhatTheirNamesStandFor) {
    using Use = KernelStdExpressionUse;
    // Tells the check what a name means within the project. Names answered with kOther are looked
    // for among the header's names instead.
    const KernelStdProjectNames project = [](std::string_view name) {
        return name == "ID_S"         ? KernelStdProjectName::kId
               : name == "task_t"     ? KernelStdProjectName::kFunction
               : name == "sci_ctrblk" ? KernelStdProjectName::kBlock
                                      : KernelStdProjectName::kOther;
    };
    const struct {
        // The use decides as much as the text: task_t passes as information but not as a control
        // block or a block size, and NULL passes as information but not as a block size.
        Use use;
        // Small differences matter here. "(UB)-1" casts -1 to a type and has a value, while "(UB)"
        // is a type alone. "(ID_S)-1" is a subtraction from a constant, while "(ID_S)1" is no
        // expression at all. "a & 3" combines two values, while "&x" takes an address, which is no
        // integer constant.
        const char* text;
        // Block sizes are worked out in the target's int, step by step. "65536 * 65536 / 65536"
        // would end at 65536, but its first product is 2^32 and overflows. "1 << 31" does not fit
        // a signed int either. 2147483640 lies 8 below 2^31 and passes, 2^31 itself does not.
        bool fine;
    } cases[] = {
        {Use::kInformation, "(VP_INT)&ctx", true},
        {Use::kInformation, "(VP_INT)(UB *)buffer", true},
        {Use::kInformation, "sizeof(T_MSG) + TA_FPU", true},
        {Use::kInformation, "UB", false},
        {Use::kInformation, "(UB)", false},
        {Use::kInformation, "(UB)-1", true},
        {Use::kInformation, "KERNEL_TYPES_H", false},
        {Use::kInformation, "TSZ_MPRIHD(4)", true},
        {Use::kInformation, "TSZ_MPRIHD", false},
        {Use::kInformation, "TSZ_MPF(4)", false},
        {Use::kInformation, "INT8_C(5)", true},
        {Use::kInformation, "ID_S", true},
        {Use::kInformation, "(ID_S)-1", true},
        {Use::kInformation, "&ID_S", false},
        {Use::kInformation, "ID_S(1)", false},
        {Use::kInformation, "(ID_S)1", false},
        {Use::kInformation, "ctx.ID_S", true},
        {Use::kInformation, "task_t", true},
        {Use::kInformation, "&task_t", true},
        {Use::kInformation, "task_t(0)", false},
        {Use::kInformation, "&sci_ctrblk", true},
        {Use::kInformation, "sci_ctrblk", false},
        {Use::kInformation, "TMAX_TSKID", false},
        {Use::kInformation, "_kernel_sysmem", false},
        {Use::kInformation, "NULL", true},
        // The compiler's names and the reserved names of a standard header.
        {Use::kInformation, "__LINE__", true},
        {Use::kInformation, "__INT8_MAX__ + 1", true},
        {Use::kInformation, "&__INT8_MAX__", false},
        {Use::kInformation, "(__SIZE_TYPE__)1", true},
        {Use::kInformation, "__SIZE_TYPE__", false},
        {Use::kInformation, "__THROW", false},
        {Use::kInformation, "(VP_INT)__int128_t", false},
        {Use::kInformation, "_Main_data", true},
        {Use::kControlBlock, "(VP)0x1000", true},
        {Use::kControlBlock, "task_t", false},
        {Use::kControlBlock, "&sci_ctrblk + 1", true},
        {Use::kBlockSize, "sizeof(T_MSG_PRI) + 120", true},
        {Use::kBlockSize, "16 + 256", true},
        {Use::kBlockSize, "ID_S * 8", true},
        {Use::kBlockSize, "NULL", false},
        {Use::kBlockSize, "task_t", false},
        {Use::kBlockSize, "sizeof(\"abc\")", false},
        {Use::kBlockSize, "&x", false},
        {Use::kBlockSize, "a & 3", true},
        {Use::kBlockSize, "0", false},
        {Use::kBlockSize, "-1", false},
        {Use::kBlockSize, "1 / 0", false},
        {Use::kBlockSize, "65536 * 65536 / 65536", false},
        {Use::kBlockSize, "1 << 31", false},
        {Use::kBlockSize, "2147483640", true},
        {Use::kBlockSize, "2147483648", false},
        {Use::kBlockSize, "0xFFFFFFFFU", false},
        {Use::kBlockSize, "1U << 20", true},
    };
    const CKernelStdNames& names = document.GetDefinedNames();
    // An empty problem text means that the expression is fine; the wording of a problem is not
    // compared here.
    for (const auto& c : cases)
        // As with an added header out of reach: the names no header declares are its.
        EXPECT_EQ(KernelStdExpressionProblem(c.text, c.use, names, project, 1, true).empty(), c.fine) << c.text;
}

// The pool's blocks: its number of blocks counts.
TEST_F(RoleChecks, APoolsBlocksMustFitOneObjectOfTheTarget) {
    // Left without a lookup, since the expression below is a bare number and holds no name to ask
    // about.
    const KernelStdProjectNames project;
    const CKernelStdNames& names = document.GetDefinedNames();
    // A block of 1048576 bytes is 2^20, so 2047 blocks take 2146435072 bytes, which is still below
    // 2^31.
    EXPECT_EQ(KernelStdExpressionProblem("1048576", KernelStdExpressionUse::kBlockSize, names, project, 2047),
              "");
    // One block more makes exactly 2^31 bytes, the first size that is refused, although the block
    // size is the same.
    EXPECT_NE(KernelStdExpressionProblem("1048576", KernelStdExpressionUse::kBlockSize, names, project, 2048),
              "");
    // With no blocks the total is 0, so the block size is judged by itself and passes.
    EXPECT_EQ(KernelStdExpressionProblem("1048576", KernelStdExpressionUse::kBlockSize, names, project, 0),
              "");
}

// A mutex's ceiling is a priority of the kernel, as a task's is; only a
// mutex with TA_CEILING has one.
TEST_F(RoleChecks, TheCeilingOfAMutexIsAPriorityOfTheKernel) {
    // The bound is inclusive: with 16 priorities a ceiling of 16 passes and 17 does not.
    // Attributes 1 and 2 each share a bit with 3 yet pass with 200, so the check must compare the
    // full value 3 and not test a single bit.
    const struct {
        uint32_t attribute;
        uint32_t ceiling;
        bool fine;
    } cases[] = {{3, 200, false}, {3, 16, true}, {3, 17, false}, {2, 200, true}, {1, 200, true}};
    for (const auto& c : cases) {
        SetUp();
        // Sets the limit the ceilings are measured against; the expected line quotes it as
        // CFG_MAXTSKPRI.
        Configs().general.set_tskpri_max(16);
        Configs().mutexes[0].set_mtxatr(c.attribute);
        Configs().mutexes[0].set_ceilpri(c.ceiling);
        const std::vector<std::string> lines = Lines();
        if (c.fine) {
            EXPECT_EQ(lines, std::vector<std::string>{}) << c.attribute << " " << c.ceiling;
            continue;
        }
        // One line names both keys, because the ceiling is wrong only in relation to the number of
        // priorities, and changing either one can settle it.
        EXPECT_EQ(lines, std::vector<std::string>{Sjis("[Kernel] Mutex ID_M: CFG_CEILPRI = \"" +
                                                       std::to_string(c.ceiling) +
                                                       "\", CFG_MAXTSKPRI = \"16\": "
                                                       "上限優先度がカーネルの優先度数を超えています。")});
    }
}

} // namespace
