/*
 * Checks what the kernel document answers when asked for a configuration value by key, value type
 * and index. The fixture starts the plug-in and loads a project, and the tests then call GetParam
 * directly or send a request that leads to it. Keys the kernel knows are read from the document's
 * current configuration, while other keys are relayed to the CPU plug-in, whose requests the tests
 * see in messages. The expected numbers and texts belong to project.tvc plus one exception added
 * in SetUp, so a change to either has to be carried into the tables. The last test needs no
 * project and compares the C role declared for the keys.
 */
#include "KernelTestHost.h"
#include "PluginFramework/testsupport/StartedPlugin.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <sstream>

using namespace Kernel::Standard;

namespace {

// Fixture with a started plug-in and a loaded project. The tests may edit the document's
// configuration freely, because SetUp starts the plug-in and opens the project again for each of
// them.
class KernelParams : public KernelPluginTest {
protected:
    void SetUp() override {
        StartPlugin();
        // Opening must succeed before anything else, since the expected values below come from
        // this project; the ASSERT ends SetUp at once if it does not.
        ASSERT_EQ(plugin->OpenProject(testsupport::TestDataFile("project.tvc").c_str()), 0);
        // The CFG_EXC_* keys need a listed object. This one supplies their expected values:
        // CFG_EXC_COUNT 1, CFG_EXCNO 6, CFG_EXCATR 1, type IRQ and handler irq_handler. It is the
        // only entry, so index 1 is already beyond the list.
        CZoltExc exc;
        exc.set_excno(6);
        exc.set_excatr(1);
        exc.set_exctype("IRQ");
        exc.set_exchdr("irq_handler");
        ASSERT_TRUE(document->AddExc(exc));
        // Drops whatever was recorded while starting and loading, so that the tests can count
        // exactly the messages their own questions cause.
        messages.clear();
    }

    // Returns GetParam's answer, 1 for answered and 0 for not, and leaves the number in value. The
    // null last argument means that no requester is named, which lets the lookup go ahead.
    int AskInt(const char* key, int index, int& value) {
        return document->GetParam(key, ZOLTP_VALUE_INT, index, 0, &value, nullptr);
    }
    // Returns GetParam's answer and hands the text over as a string. An unanswered key and an
    // answered empty text both leave value empty, so callers have to check the returned number as
    // well.
    int AskText(const char* key, int index, std::string& value) {
        char buffer[ZOLTP_PARAM_TEXT_SIZE];
        // The filler holds no terminator, so the end of the text has to come from GetParam and
        // cannot be a zero byte that happened to be in the buffer.
        std::memset(buffer, '#', sizeof buffer);
        const int answer = document->GetParam(key, ZOLTP_VALUE_TEXT, index, 0, buffer, nullptr);
        // Without an answer the buffer is still all filler and has no terminator, so it must not
        // be read as a C string.
        value = answer ? buffer : "";
        return answer;
    }
};

// One question and its number. For keys that hold a single value, such as CFG_TICK, the index
// picks nothing and is normally 0 in the table.
struct IntCase {
    const char* key;
    int index;
    int expected;
};

// Every integer key of the kernel, from the fixture project.
TEST_F(KernelParams, IntegerKeys) {
    // The ID maxima can be checked against the counts: three tasks and a CFG_TSKID_MAX of 5 mean a
    // reserve of 2, and one mailbox with a maximum of 4 means a reserve of 3. CFG_OVR_ENA is asked
    // at 0 and at 99 to show that its index is ignored, unlike that of a list key.
    const IntCase cases[] = {
        {"CFG_TSKPRI_MAX", 0, 16},
        {"CFG_TICK", 0, 1},
        {"CFG_SSB_NUM", 0, 10},
        {"CFG_SYSMEM_SIZE", 0, 3320},
        {"CFG_SYSMEM_SIZE_USR", 0, 1024},
        {"CFG_STKMEM_SIZE", 0, 1072},
        {"CFG_STKMEM_SIZE_USR", 0, 256},
        {"CFG_MPLMEM_SIZE", 0, 1280},
        {"CFG_MPLMEM_SIZE_USR", 0, 128},
        // The ID maxima: the user's reserve plus the listed objects.
        {"CFG_TSKID_MAX", 0, 5},
        {"CFG_SEMID_MAX", 0, 2},
        {"CFG_FLGID_MAX", 0, 1},
        {"CFG_DTQID_MAX", 0, 1},
        {"CFG_MBXID_MAX", 0, 4},
        {"CFG_MTXID_MAX", 0, 1},
        {"CFG_MBFID_MAX", 0, 1},
        {"CFG_PORID_MAX", 0, 1},
        {"CFG_MPFID_MAX", 0, 2},
        {"CFG_MPLID_MAX", 0, 1},
        {"CFG_ALMID_MAX", 0, 1},
        {"CFG_CYCID_MAX", 0, 5},
        {"CFG_ISRID_MAX", 0, 1},
        {"CFG_DEVID_MAX", 0, 6},
        {"CFG_KNLVERSION", 0, 180},
        {"CFG_OVR_COUNT", 0, 1},
        {"CFG_OVR_ENA", 0, 1},
        {"CFG_OVR_ENA", 99, 1},
        {"CFG_OVRATR", 0, 65},
        {"CFG_TSK_COUNT", 0, 3},
        {"CFG_ITSKPRI", 1, 3},
        {"CFG_TSKATR", 1, 243},
        {"CFG_TSKATR", 0, 66},
        {"CFG_STKSZ", 2, 512},
        {"CFG_TSKEXTNL", 1, 1},
        {"CFG_TSKEXTNL", 0, 0},
        {"CFG_SEM_COUNT", 0, 1},
        {"CFG_ISEMCNT", 0, 1},
        {"CFG_MAXSEM", 0, 1},
        {"CFG_SEMATR", 0, 1},
        {"CFG_SEMEXTNL", 0, 0},
        {"CFG_FLG_COUNT", 0, 1},
        {"CFG_IFLGPTN", 0, 255},
        {"CFG_FLGATR", 0, 7},
        {"CFG_FLGEXTNL", 0, 0},
        {"CFG_DTQ_COUNT", 0, 1},
        {"CFG_DTQCNT", 0, 5},
        {"CFG_DTQATR", 0, 0},
        {"CFG_DTQEXTNL", 0, 0},
        {"CFG_MBX_COUNT", 0, 1},
        {"CFG_MAXMPRI", 0, 4},
        {"CFG_MBXATR", 0, 3},
        {"CFG_MBXEXTNL", 0, 0},
        {"CFG_MTX_COUNT", 0, 1},
        {"CFG_CEILPRI", 0, 2},
        {"CFG_MTXATR", 0, 3},
        {"CFG_MTXEXTNL", 0, 0},
        {"CFG_MBF_COUNT", 0, 1},
        {"CFG_MAXMSZ", 0, 16},
        {"CFG_MBFSZ", 0, 100},
        {"CFG_MBFATR", 0, 0},
        {"CFG_MBFEXTNL", 0, 0},
        {"CFG_POR_COUNT", 0, 1},
        {"CFG_MAXCMSZ", 0, 8},
        {"CFG_MAXRMSZ", 0, 8},
        {"CFG_PORATR", 0, 1},
        {"CFG_POREXTNL", 0, 0},
        {"CFG_MPF_COUNT", 0, 2},
        {"CFG_BLKCNT", 1, 2},
        {"CFG_BLKSZ", 1, 64},
        {"CFG_MPFDIRECT", 1, 0},
        {"CFG_MPFDIRECT", 0, 1},
        {"CFG_MPFATR", 1, 1},
        {"CFG_MPFEXTNL", 1, 0},
        {"CFG_MPL_COUNT", 0, 1},
        {"CFG_MPLSZ", 0, 1000},
        {"CFG_MPLATR", 0, 0},
        {"CFG_MPLEXTNL", 0, 0},
        {"CFG_CYC_COUNT", 0, 1},
        {"CFG_CYCTIM", 0, 100},
        {"CFG_CYCPHS", 0, 5},
        {"CFG_CYCATR", 0, 6},
        {"CFG_CYCEXTNL", 0, 0},
        {"CFG_ALM_COUNT", 0, 1},
        {"CFG_ALMATR", 0, 64},
        {"CFG_ALMEXTNL", 0, 0},
        {"CFG_INH_COUNT", 0, 1},
        {"CFG_INHNO", 0, 32},
        {"CFG_INHIMASK", 0, 10},
        {"CFG_INHATR", 0, 0},
        {"CFG_INHEXTNL", 0, 0},
        {"CFG_ISR_COUNT", 0, 1},
        {"CFG_ISRINTNO", 0, 359},
        {"CFG_ISRIMASK", 0, 5},
        {"CFG_ISRATR", 0, 1},
        {"CFG_ISREXTNL", 0, 1},
        {"CFG_DEV_COUNT", 0, 1},
        {"CFG_DEVEXTNL", 0, 0},
        {"CFG_EXC_COUNT", 0, 1},
        {"CFG_EXCNO", 0, 6},
        {"CFG_EXCATR", 0, 1},
    };
    for (const auto& c : cases) {
        // No row expects -12345, so a key that answers 1 without writing its value fails the
        // second check.
        int value = -12345;
        EXPECT_EQ(AskInt(c.key, c.index, value), 1) << c.key << "[" << c.index << "]";
        EXPECT_EQ(value, c.expected) << c.key << "[" << c.index << "]";
    }
    EXPECT_TRUE(messages.empty()); // nothing went to the CPU plug-in
}

// One question and its text. An empty expected text still requires the answer 1, as for the third
// task's CFG_TSKNAME.
struct TextCase {
    const char* key;
    int index;
    const char* expected;
};

TEST_F(KernelParams, TextKeys) {
    const TextCase cases[] = {
        {"CFG_IDLEFUNC", 0, "idle_hook"},
        {"CFG_INISTK", 0, "STACK_NO_INIT"},
        {"CFG_ADDHEADER", 0, "board.h"},
        {"CFG_TRACE", 0, "TRACE_ENABLE"},
        {"CFG_AGENT", 0, "AGENT_DISABLE"},
        {"CFG_OVRHDR", 0, "ovr_handler"},
        {"CFG_TSKID", 1, "ID_NET"},
        {"CFG_TASK", 1, "net_task"},
        {"CFG_TSKEXINF", 1, "(VP_INT)&ctx"},
        // The object's own name, not its ID.
        {"CFG_TSKNAME", 0, "rx"},
        {"CFG_TSKNAME", 1, "net"},
        {"CFG_TSKNAME", 2, ""},
        {"CFG_SEMID", 0, "ID_SEM1"},
        {"CFG_SEMNAME", 0, ""},
        {"CFG_FLGID", 0, "ID_FLG1"},
        {"CFG_FLGNAME", 0, ""},
        {"CFG_DTQID", 0, "ID_DTQ1"},
        {"CFG_DTQNAME", 0, ""},
        {"CFG_MBXID", 0, "ID_MBX1"},
        {"CFG_MBXNAME", 0, ""},
        {"CFG_MTXID", 0, "ID_MTX1"},
        {"CFG_MTXNAME", 0, ""},
        {"CFG_MBFID", 0, "ID_MBF1"},
        {"CFG_MBFNAME", 0, ""},
        {"CFG_PORID", 0, "ID_POR1"},
        {"CFG_PORNAME", 0, ""},
        {"CFG_MPFID", 1, "ID_MPF2"},
        {"CFG_MPFEXP", 1, "sizeof(T_MSG)"},
        {"CFG_MPFNAME", 1, ""},
        {"CFG_MPLID", 0, "ID_MPL1"},
        {"CFG_MPLNAME", 0, ""},
        {"CFG_CYCID", 0, "ID_CYC1"},
        {"CFG_CYCHDR", 0, "cyc_func"},
        {"CFG_CYCEXINF", 0, "1"},
        {"CFG_CYCNAME", 0, ""},
        {"CFG_ALMID", 0, "ID_ALM1"},
        {"CFG_ALMHDR", 0, "alm_func"},
        {"CFG_ALMEXINF", 0, ""},
        {"CFG_ALMNAME", 0, ""},
        {"CFG_INTHDR", 0, "timer_handler"},
        {"CFG_ISRID", 0, "ID_ISR_ETH"},
        {"CFG_ISR", 0, "eth_isr"},
        {"CFG_ISREXINF", 0, "0"},
        {"CFG_DEVID", 0, "ID_DEV_SCI"},
        {"CFG_CTRBLK", 0, "&sci_ctrblk"},
        {"CFG_DEVHDR", 0, "sci_drv"},
        {"CFG_DEVNAME", 0, ""},
        {"CFG_EXCTYP", 0, "IRQ"},
        {"CFG_EXCHDR", 0, "irq_handler"},
    };
    for (const auto& c : cases) {
        std::string value;
        // Checked apart from the text, because AskText gives an empty string for an unanswered key
        // too and the rows that expect "" would otherwise pass.
        EXPECT_EQ(AskText(c.key, c.index, value), 1) << c.key << "[" << c.index << "]";
        EXPECT_EQ(value, c.expected) << c.key << "[" << c.index << "]";
    }
}

// The text of what a getter gives, for one table over objects of every kind.
template <class T> std::string Shown(const T& value) {
    // With boolalpha a bool field reads "true" or "false" rather than 1 or 0, which is what the
    // externaluse row expects. Numbers come out in decimal, so 255 is compared as "255".
    std::ostringstream text;
    text << std::boolalpha << value;
    return text.str();
}

// Asks an object key into a fresh object of the kind and shows one field of it.
using AskObject = std::function<std::string(CKernelStdDocument&, const char* key, int index, int valueType)>;
// Object is named by the caller and Get is deduced from the lambda passed in. The result keeps its
// own copy of get, so it can be stored in the table after this call has returned. Object must be
// the type the key copies out, because GetParam receives nothing but the address of the target.
template <class Object, class Get> AskObject FieldOf(Get get) {
    return [get](CKernelStdDocument& document, const char* key, int index, int valueType) -> std::string {
        // Made anew for every question, so a value left by an earlier row cannot pass for a copied
        // one.
        Object object;
        // The text returned on failure equals no expected value, so an unanswered key shows up as
        // an ordinary mismatch in the table loop.
        if (document.GetParam(key, valueType, index, 0, &object, nullptr) != 1)
            return "(no answer)";
        return Shown(get(object));
    };
}

// Object keys copy the listed object into the caller's, whatever the value type.
TEST_F(KernelParams, ObjectKeys) {
    // Each row pairs a key with the one field that proves the copy. Three rows ask for task 1 to
    // cover a text, a number and a bool from the same object.
    const struct {
        const char* key;
        int index;
        AskObject field;
        const char* expected;
    } cases[] = {
        {"CFG_OVR_OBJECT", 0, FieldOf<CZoltOverrunHandler>([](auto& o) { return o.ovrhdr(); }),
         "ovr_handler"},
        {"CFG_TSK_OBJECT", 1, FieldOf<CZoltTask>([](auto& o) { return o.tskid(); }), "ID_NET"},
        {"CFG_TSK_OBJECT", 1, FieldOf<CZoltTask>([](auto& o) { return o.stksz(); }), "200"},
        {"CFG_TSK_OBJECT", 1, FieldOf<CZoltTask>([](auto& o) { return o.externaluse(); }), "true"},
        {"CFG_SEM_OBJECT", 0, FieldOf<CZoltSemaphore>([](auto& o) { return o.semid(); }), "ID_SEM1"},
        {"CFG_FLG_OBJECT", 0, FieldOf<CZoltEventFlag>([](auto& o) { return o.iflgptn(); }), "255"},
        {"CFG_DTQ_OBJECT", 0, FieldOf<CZoltDataQueue>([](auto& o) { return o.dtqcnt(); }), "5"},
        {"CFG_MBX_OBJECT", 0, FieldOf<CZoltMailbox>([](auto& o) { return o.mbxmpri(); }), "4"},
        {"CFG_MTX_OBJECT", 0, FieldOf<CZoltMutex>([](auto& o) { return o.ceilpri(); }), "2"},
        {"CFG_MBF_OBJECT", 0, FieldOf<CZoltMessageBuffer>([](auto& o) { return o.mbfsz(); }), "100"},
        {"CFG_POR_OBJECT", 0, FieldOf<CZoltRendezvous>([](auto& o) { return o.porid(); }), "ID_POR1"},
        {"CFG_MPF_OBJECT", 1, FieldOf<CZoltFixedMemPool>([](auto& o) { return o.expression(); }),
         "sizeof(T_MSG)"},
        {"CFG_MPL_OBJECT", 0, FieldOf<CZoltVariableMemPool>([](auto& o) { return o.mplsz(); }), "1000"},
        {"CFG_CYC_OBJECT", 0, FieldOf<CZoltCyclicHandler>([](auto& o) { return o.cycphs(); }), "5"},
        {"CFG_ALM_OBJECT", 0, FieldOf<CZoltAlarmHandler>([](auto& o) { return o.almatr(); }), "64"},
        {"CFG_INH_OBJECT", 0, FieldOf<CZoltIntHandler>([](auto& o) { return o.inhno(); }), "32"},
        {"CFG_ISR_OBJECT", 0, FieldOf<CZoltIsr>([](auto& o) { return o.intno(); }), "359"},
        {"CFG_DEV_OBJECT", 0, FieldOf<CZoltDev>([](auto& o) { return o.devhdr(); }), "sci_drv"},
        {"CFG_EXC_OBJECT", 0, FieldOf<CZoltExc>([](auto& o) { return o.exchdr(); }), "irq_handler"},
    };
    // Every row is run with both value types and must give the same result, since object keys
    // disregard the type that integer and text keys are strict about.
    for (int valueType : {ZOLTP_VALUE_INT, ZOLTP_VALUE_TEXT})
        for (const auto& c : cases)
            EXPECT_EQ(c.field(*document, c.key, c.index, valueType), c.expected)
                << c.key << "[" << c.index << "], value type " << valueType;
    // The listed object itself as the target is left as it is.
    CZoltTask& listed = document->GetConfigs()->tasks[0];
    // Here source and target are the same object, so the copy is a self-assignment. The ID must
    // still be ID_RX afterwards.
    EXPECT_EQ(document->GetParam("CFG_TSK_OBJECT", 0, 0, 0, &listed, nullptr), 1);
    EXPECT_EQ(listed.tskid(), "ID_RX");
}

TEST_F(KernelParams, WrongFormsAndIndexesAnswerZeroAndWriteNothing) {
    // The project has three tasks, so index 3 is the first one past the end. The index 0x10000 has
    // zero in its lower 16 bits: if the upper bits were dropped it would reach semaphore 0, which
    // exists, and be answered wrongly.
    const struct {
        const char* key;
        int valueType;
        int index;
    } cases[] = {
        {"CFG_TSKID", ZOLTP_VALUE_INT, 0}, // a text key asked for an integer
        {"CFG_IDLEFUNC", ZOLTP_VALUE_INT, 0},
        {"CFG_TICK", ZOLTP_VALUE_TEXT, 0}, // an integer key asked for a text
        {"CFG_TSK_COUNT", ZOLTP_VALUE_TEXT, 0},
        {"CFG_OVR_ENA", ZOLTP_VALUE_TEXT, 0},
        {"CFG_STKSZ", ZOLTP_VALUE_INT, 3}, // beyond the list
        {"CFG_STKSZ", ZOLTP_VALUE_INT, -1},
        {"CFG_TSKID", ZOLTP_VALUE_TEXT, 3},
        {"CFG_TSK_OBJECT", ZOLTP_VALUE_INT, 3},
        {"CFG_SEMID", ZOLTP_VALUE_TEXT, 0x10000}, // a core number in the upper bits
        {"CFG_EXCNO", ZOLTP_VALUE_INT, 1},
        {"CFG_TSKID", 2, 0},              // no such value type
        {"cfg_tick", ZOLTP_VALUE_INT, 0}, // keys are compared exactly
    };
    for (const auto& c : cases) {
        unsigned char buffer[ZOLTP_PARAM_TEXT_SIZE];
        // A nonzero pattern reveals even a single terminator or zero written by a refused
        // question.
        std::memset(buffer, 0xA5, sizeof buffer);
        EXPECT_EQ(document->GetParam(c.key, c.valueType, c.index, 0, buffer, nullptr), 0)
            << c.key << " " << c.valueType << " " << c.index;
        // The whole buffer is compared, not just its start. ASSERT stops at the first changed byte
        // instead of reporting each one.
        for (unsigned char b : buffer)
            ASSERT_EQ(b, 0xA5) << c.key;
    }
    // Kernel keys are not the CPU plug-in's: only the unknown lower-case key went there.
    ASSERT_EQ(messages.size(), 1u);
    // Refused kernel keys are settled without a relay, even when their type or index is wrong. The
    // size check before this keeps messages[0] valid.
    EXPECT_STREQ(messages[0].request.key, "cfg_tick");
}

// At most 254 bytes of text are delivered, followed by a terminator at index 254 at the latest. A
// two-byte character that would cross that limit is left out whole: 253 + 2 = 255 bytes is too
// long and gives 253, while 252 + 2 = 254 just fits. The second byte used here, 0x5e, lies in the
// ASCII range, so it does not show by itself that it belongs to a pair.
TEST_F(KernelParams, LongTextsAreCutAtACharacterBoundary) {
    const struct {
        std::string exinf;
        std::string expected;
    } cases[] = {
        {std::string(254, 'a'), std::string(254, 'a')},
        {std::string(300, 'b'), std::string(254, 'b')},
        // 253 bytes and a two-byte character: the character does not fit.
        {std::string(253, 'c') + "\x83\x5e", std::string(253, 'c')},
        {std::string(252, 'd') + "\x83\x5e", std::string(252, 'd') + "\x83\x5e"},
    };
    for (const auto& c : cases) {
        // Written straight into the listed task. The next GetParam has to see it, as answers come
        // from the current lists and not from a copy taken at loading.
        document->GetConfigs()->tasks[0].set_exinf(c.exinf);
        char buffer[ZOLTP_PARAM_TEXT_SIZE];
        std::memset(buffer, 'X', sizeof buffer);
        ASSERT_EQ(document->GetParam("CFG_TSKEXINF", ZOLTP_VALUE_TEXT, 0, 0, buffer, nullptr), 1);
        EXPECT_EQ(std::string(buffer), c.expected);
        EXPECT_EQ(buffer[255], 'X'); // the last byte of the buffer is never needed
    }
}

TEST_F(KernelParams, UnknownKeysGoToTheCpuPlugin) {
    // Plays the CPU plug-in: it writes through the pointer in the request and returns 1, which
    // GetParam is expected to pass on as its own answer.
    answerValue = [](ZoltpParamRequest& request) -> LRESULT {
        *static_cast<int*>(request.value) = 32;
        return 1;
    };
    int value = 0;
    EXPECT_EQ(document->GetParam("CFG_INTNOMIN", ZOLTP_VALUE_INT, 4, 1, &value, nullptr), 1);
    EXPECT_EQ(value, 32);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].message, UM_GET_PLUGIN_VALUE);
    EXPECT_EQ(messages[0].wParam, WPARAM(ZOLTP_KIND_CPU));
    EXPECT_STREQ(messages[0].request.key, "CFG_INTNOMIN");
    EXPECT_EQ(messages[0].request.mode, 0);
    EXPECT_EQ(messages[0].request.index, 4);
    // The relay carries the caller's own pointer, so the CPU plug-in's number lands in value
    // without a further copy.
    EXPECT_EQ(messages[0].request.value, &value);
    // The caller named no requester, yet the relayed request bears the kernel plug-in's own
    // handle. That handle is what the next block relies on.
    EXPECT_EQ(messages[0].request.requester, testsupport::StartedPluginApp());

    // Asked by the kernel itself: no lookup, no relay.
    messages.clear();
    value = 0;
    // CFG_TICK is a key the kernel normally answers, so the 0 shows that the requester is checked
    // before the lookup. Since relayed requests carry this handle, one that came back to the
    // kernel would end here instead of being relayed again. The answering function is still set,
    // so CFG_INTNOMIN below would give 1 if it were relayed.
    EXPECT_EQ(document->GetParam("CFG_TICK", ZOLTP_VALUE_INT, 0, 0, &value, testsupport::StartedPluginApp()), 0);
    EXPECT_EQ(document->GetParam("CFG_INTNOMIN", ZOLTP_VALUE_INT, 0, 0, &value, testsupport::StartedPluginApp()), 0);
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(messages.empty());

    // With nothing to answer the relay, a key the kernel does not know ends in 0.
    answerValue = nullptr;
    EXPECT_EQ(document->GetParam("CFG_UNKNOWN", ZOLTP_VALUE_INT, 0, 0, &value, nullptr), 0);
}

// The same request is sent under three plug-in kinds, and only the kernel's may be answered. The
// value is checked between the refusals and the accepted request, because a write made by a
// refused one would be hidden afterwards.
TEST_F(KernelParams, RelayedRequestsOfOtherKindsAreNotAnswered) {
    int value = 0;
    ZoltpParamRequest request{"CFG_TICK", ZOLTP_VALUE_INT, 0, 0, &value, nullptr};
    EXPECT_EQ(Request(REQ_GET_PARAM, ZOLTP_KIND_CPU, reinterpret_cast<LPARAM>(&request)), 0);
    EXPECT_EQ(Request(REQ_GET_PARAM, ZOLTP_KIND_MIDDLE, reinterpret_cast<LPARAM>(&request)), 0);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(Request(REQ_GET_PARAM, ZOLTP_KIND_KERNEL, reinterpret_cast<LPARAM>(&request)), 1);
    EXPECT_EQ(value, 1);
    // A control request is not a way to read a parameter: the key that was just answered gives 0
    // here.
    ZoltpControlRequest control{"CFG_TICK", 0, 0, 0, &value, nullptr, "x"};
    EXPECT_EQ(Request(REQ_CONTROL, ZOLTP_KIND_KERNEL, reinterpret_cast<LPARAM>(&control)), 0);
}

TEST_F(KernelParams, CountsAndTotalsFollowTheLists) {
    // A reference to the document's own configuration, so each edit below applies to the very next
    // question.
    CKernelStdConfigs& configs = *document->GetConfigs();
    configs.tasks.clear();
    configs.general.set_tskid_max_usr(2);
    // Starts at -1 because the first expected count is 0, which an untouched zero would match.
    int value = -1;
    EXPECT_EQ(AskInt("CFG_TSK_COUNT", 0, value), 1);
    EXPECT_EQ(value, 0);
    // An empty list still leaves the reserve: 2 + 0 = 2. After the resize to three tasks the same
    // key gives 2 + 3 = 5.
    EXPECT_EQ(AskInt("CFG_TSKID_MAX", 0, value), 1);
    EXPECT_EQ(value, 2);
    configs.tasks.resize(3);
    EXPECT_EQ(AskInt("CFG_TSKID_MAX", 0, value), 1);
    EXPECT_EQ(value, 5);
    // The attribute is kept in two parts and answered as one number. The parts 1 and 2 share no
    // bits, so together they give 3.
    configs.tasks[0].set_tskatr1(1);
    configs.tasks[0].set_tskatr2(2);
    EXPECT_EQ(AskInt("CFG_TSKATR", 0, value), 1);
    EXPECT_EQ(value, 3);
    // Switching the overrun handler off changes the value and not the answer: the key still
    // returns 1, now with 0 written, and the index 7 is ignored as before.
    configs.general.set_enable_ovr(false);
    EXPECT_EQ(AskInt("CFG_OVR_ENA", 7, value), 1);
    EXPECT_EQ(value, 0);
}

} // namespace

namespace {

// The C role of every key the kernel answers: what the key record names
// and what a value handed to a script is checked against. Object keys
// answer no value; a key of the CPU's has none of the kernel's.
TEST(KernelParamRoles, EveryKeyAnsweredDeclaresItsRole) {
    // Keys are grouped by role and separated by blanks. Adjacent literals are joined by the
    // compiler, so a line that continues a list needs its blank at the end; without it two keys
    // would merge into one unknown name.
    const struct {
        const char* role; // as the key record names it; "-" for none
        const char* keys;
    } roles[] = {
        {"id", "CFG_TSKID CFG_SEMID CFG_FLGID CFG_DTQID CFG_MBXID CFG_MTXID CFG_MBFID CFG_PORID CFG_MPFID "
               "CFG_MPLID CFG_CYCID CFG_ALMID CFG_ISRID CFG_DEVID"},
        {"name",
         "CFG_OVRHDR CFG_TASK CFG_CYCHDR CFG_ALMHDR CFG_INTHDR CFG_ISR CFG_DEVHDR CFG_INISTK CFG_TRACE "
         "CFG_AGENT"},
        {"optional name", "CFG_IDLEFUNC CFG_EXCHDR"},
        {"optional expression", "CFG_TSKEXINF CFG_CYCEXINF CFG_ALMEXINF CFG_ISREXINF CFG_CTRBLK"},
        {"expression", "CFG_MPFEXP"},
        {"optional header", "CFG_ADDHEADER"},
        {"string", "CFG_TSKNAME CFG_SEMNAME CFG_FLGNAME CFG_DTQNAME CFG_MBXNAME CFG_MTXNAME CFG_MBFNAME "
                   "CFG_PORNAME CFG_MPFNAME CFG_MPLNAME CFG_CYCNAME CFG_ALMNAME CFG_DEVNAME CFG_EXCTYP"},
        {"choice",
         "CFG_TSKEXTNL CFG_SEMEXTNL CFG_FLGEXTNL CFG_DTQEXTNL CFG_MBXEXTNL CFG_MTXEXTNL CFG_MBFEXTNL "
         "CFG_POREXTNL CFG_MPFEXTNL CFG_MPLEXTNL CFG_CYCEXTNL CFG_ALMEXTNL CFG_INHEXTNL CFG_ISREXTNL "
         "CFG_DEVEXTNL CFG_MPFDIRECT CFG_OVR_ENA"},
        {"integer W", "CFG_ITSKPRI CFG_MAXMPRI CFG_CEILPRI CFG_TSKPRI_MAX CFG_SSB_NUM CFG_KNLVERSION "
                      "CFG_OVR_COUNT CFG_TSK_COUNT CFG_SEM_COUNT CFG_FLG_COUNT CFG_DTQ_COUNT CFG_MBX_COUNT "
                      "CFG_MTX_COUNT CFG_MBF_COUNT CFG_POR_COUNT CFG_MPF_COUNT CFG_MPL_COUNT CFG_CYC_COUNT "
                      "CFG_ALM_COUNT CFG_INH_COUNT CFG_ISR_COUNT CFG_DEV_COUNT CFG_EXC_COUNT CFG_TSKID_MAX "
                      "CFG_SEMID_MAX CFG_FLGID_MAX CFG_DTQID_MAX CFG_MBXID_MAX CFG_MTXID_MAX CFG_MBFID_MAX "
                      "CFG_PORID_MAX CFG_MPFID_MAX CFG_MPLID_MAX CFG_ALMID_MAX CFG_CYCID_MAX CFG_ISRID_MAX "
                      "CFG_DEVID_MAX"},
        {"integer UW",
         "CFG_OVRATR CFG_TSKATR CFG_STKSZ CFG_ISEMCNT CFG_MAXSEM CFG_SEMATR CFG_IFLGPTN CFG_FLGATR "
         "CFG_DTQCNT CFG_DTQATR CFG_MBXATR CFG_MTXATR CFG_MAXMSZ CFG_MBFSZ CFG_MBFATR CFG_MAXCMSZ "
         "CFG_MAXRMSZ CFG_PORATR CFG_BLKCNT CFG_BLKSZ CFG_MPFATR CFG_MPLSZ CFG_MPLATR CFG_CYCTIM "
         "CFG_CYCPHS CFG_CYCATR CFG_ALMATR CFG_INHNO CFG_INHIMASK CFG_INHATR CFG_ISRINTNO "
         "CFG_ISRIMASK CFG_ISRATR CFG_EXCNO CFG_EXCATR CFG_TICK CFG_SYSMEM_SIZE CFG_SYSMEM_SIZE_USR "
         "CFG_STKMEM_SIZE CFG_STKMEM_SIZE_USR CFG_MPLMEM_SIZE CFG_MPLMEM_SIZE_USR"},
        {"-", "CFG_OVR_OBJECT CFG_TSK_OBJECT CFG_SEM_OBJECT CFG_FLG_OBJECT CFG_DTQ_OBJECT CFG_MBX_OBJECT "
              "CFG_MTX_OBJECT CFG_MBF_OBJECT CFG_POR_OBJECT CFG_MPF_OBJECT CFG_MPL_OBJECT CFG_CYC_OBJECT "
              "CFG_ALM_OBJECT CFG_INH_OBJECT CFG_ISR_OBJECT CFG_DEV_OBJECT CFG_EXC_OBJECT CFG_INTNOMIN"},
    };
    // Initialized but without a project, so the roles have to come from the key definitions and
    // cannot depend on any listed object.
    CKernelStdDocument document;
    document.Initialize();
    for (const auto& group : roles) {
        std::istringstream keys(group.keys);
        // Extraction skips runs of blanks and ends the loop when the list is used up.
        for (std::string key; keys >> key;) {
            const ZoltCRole* role = document.RoleOf(key.c_str());
            // A null role stands for "-", which covers both the object keys and CFG_INTNOMIN, a
            // key left to the CPU plug-in.
            EXPECT_EQ(role ? role->Describe() : "-", group.role) << key;
        }
    }
}

} // namespace
