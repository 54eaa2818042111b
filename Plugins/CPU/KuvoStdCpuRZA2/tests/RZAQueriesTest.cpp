// The configuration values the RZ/A2 document answers, the keys it passes to
// the kernel plug-in, and its control request CFG_PERIPH.

#include "CpuTestSupport.h"
#include "PluginFramework/testsupport/StartedPlugin.h"

#include "PluginFramework/ZoltpApp.h"

#include <cstring>
#include <map>
#include <regex>
#include <set>

namespace {

// A request as the host hands it over (REQ_GET_PARAM, kind 2).
int Ask(const char* key, int index, void* value, int valueType = ZOLTP_VALUE_INT,
        CZoltpApp* requester = nullptr) {
    // The request lives on this stack frame only, so whoever wants it after the call has to copy
    // it, as the fixture's recorder does. A null requester stands for a caller other than the
    // plug-in under test; passing the plug-in's own app makes the query refused.
    ZoltpParamRequest request{key, valueType, index, ZOLTP_MODE_QUERY, value, requester};
    return ZoltpEntry::GetApi()->HandleRequest(REQ_GET_PARAM, ZOLTP_KIND_CPU,
                                               reinterpret_cast<LPARAM>(&request));
}

// Value type and index are fixed because the control tests vary only key, name, mode, value and
// requester. The value pointer carries meaning in set mode: for the Ethernet channels a non-null
// one switches on and a null one switches off.
int Control(const char* key, const char* name, int mode, void* value, CZoltpApp* requester = nullptr) {
    ZoltpControlRequest request{key, ZOLTP_VALUE_INT, 0, mode, value, requester, name};
    return ZoltpEntry::GetApi()->HandleRequest(REQ_CONTROL, ZOLTP_KIND_CPU,
                                               reinterpret_cast<LPARAM>(&request));
}

// The shipped RZ/A2M; what the host forwards to the kernel is recorded and
// answered "not known".
class RZAQueries : public ::testing::Test {
protected:
    // Each test gets a fresh project, so the configuration changes one test makes never reach
    // another. The callback has to be installed before the first query, or nothing would be
    // recorded.
    void SetUp() override {
        project = std::make_unique<CShippedProject>();
        // Plays the host's side of a forwarded request. The structures are copied because the
        // sender's may be gone after the call, but the key, name and value pointers inside the
        // copies still point to the caller's memory and are good only as long as that lives.
        project->Frame().answer = [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
            if (message == UM_GET_PLUGIN_VALUE) {
                forwarded.push_back(*reinterpret_cast<ZoltpParamRequest*>(lParam));
                // Both messages append to this one list, so an entry lines up with forwarded or
                // forwardedControls only in a test that makes a single sort of request.
                forwardedKinds.push_back(wParam);
            }
            if (message == UM_PLUGIN_REQUEST) {
                forwardedControls.push_back(*reinterpret_cast<ZoltpControlRequest*>(lParam));
                forwardedKinds.push_back(wParam);
            }
            // Read through the captured fixture at the time of the message, so a test may set
            // kernelAnswer after SetUp and have it take effect.
            return kernelAnswer;
        };
    }

    CRZAConfigs& Configs() { return project->Configs(); }

    std::unique_ptr<CShippedProject> project;
    std::vector<ZoltpParamRequest> forwarded;
    std::vector<ZoltpControlRequest> forwardedControls;
    std::vector<WPARAM> forwardedKinds;
    LRESULT kernelAnswer = 0;
};

} // namespace

TEST_F(RZAQueries, IntegerKeys) {
    // One above 32 bits: the int answer is the low half, so 2^32 + 1 is answered as 1. The mdioclk
    // below works alike, 2^32 | 5 giving 5.
    Configs().clock.extal1 = (uint64_t(1) << 32) + 1;
    // Port 2, pin 3, asked below as 2 + (3 << 16): the port in the low 16 bits, the pin in the
    // high. The first value serves two keys: 0x45 is 0x40 + 5, so PSEL answers 5 and ISEL answers
    // 1 from bit 6. The direction 0x1FF keeps only its low byte, 0xFF. Index 3 + (2 << 16) is pin
    // 2 of port 3, which is not set here and so proves that the halves are not swapped.
    Configs().gpio.ports[2].pins[3] = {0x45, 0x1FF, 1, 1, 0};
    Configs().ethers[0].mdioclk = (uint64_t(1) << 32) | 5;
    // The index means something different from key to key. CFG_CPUID ignores it (0 and 12 give the
    // same answer), the UART and Ethernet keys take it as a channel, and
    // CFG_PERIPH_ETHER_OPS_COUNT answers 6 for index 0 but 0 for index 5.
    const struct {
        const char* key;
        int index;
        int answer;
    } cases[] = {
        {"CFG_INTNOMIN", 0, 32},
        {"CFG_INTNOMAX", 0, 511},
        {"CFG_INTNOINC", 0, 1},
        {"CFG_IMASK_MIN", 0, 8},
        {"CFG_IMASK_MAX", 0, 248},
        {"CFG_IMASK_INC", 0, 8},
        {"CFG_LOWPOWER_SLEEP", 0, 0},
        {"CFG_CPUID", 0, 9210},
        {"CFG_CPUID", 12, 9210},
        {"CFG_CPU_CORE_COUNT", 0, 1},
        {"CFG_CPU_COREID", 0, 0},
        {"CFG_RZ_EXTAL1", 0, 1},
        {"CFG_RZ_EXTAL2", 0, 24000000},
        {"CFG_RZ_CKIO", 0, 12000000},
        {"CFG_RZ_I_CLK", 0, 528000000},
        {"CFG_RZ_G_CLK", 0, 264000000},
        {"CFG_RZ_B_CLK", 0, 132000000},
        {"CFG_RZ_P1_CLK", 0, 66000000},
        {"CFG_RZ_P0_CLK", 0, 33000000},
        {"CFG_RZ_MD_CLK", 0, 0},
        {"CFG_RZ_CLK_RATIO", 0, 0},
        {"CFG_TIM_USE", 0, 1},
        {"CFG_TIM_CH", 0, 0},
        {"CFG_TIM_IPL", 0, 120},
        {"CFG_RZ_PORT_COUNT", 0, 22},
        {"CFG_RZ_FUNC_COUNT", 0, 8},
        {"CFG_RZ_PORT_PSEL", 2 + (3 << 16), 5},
        {"CFG_RZ_PORT_ISEL", 2 + (3 << 16), 1},
        {"CFG_RZ_PORT_PDR", 2 + (3 << 16), 0xFF},
        {"CFG_RZ_PORT_PMR", 2 + (3 << 16), 1},
        {"CFG_RZ_PORT_PODR", 2 + (3 << 16), 1},
        {"CFG_RZ_PORT_PIDR", 2 + (3 << 16), 0},
        {"CFG_RZ_PORT_ISEL", 3 + (2 << 16), 0},
        {"CFG_PERIPH_UART", 0, 5},
        {"CFG_UART_COUNT", 0, 5},
        {"CFG_UART_USE", 1, 0},
        {"CFG_PERIPH_UART_USE", 1, 0},
        {"CFG_UART_IPL", 1, 160},
        {"CFG_UART_TXBUFSZ", 1, 1024},
        {"CFG_UART_XOFF", 4, 768},
        {"CFG_UART_XON", 4, 128},
        {"CFG_UART_RTRG", 4, 1},
        {"CFG_UART_TTRG", 4, 8},
        {"CFG_UART_RSTRG", 4, 15},
        {"CFG_PERIPH_ETHER", 0, 2},
        {"CFG_PERIPH_ETHER_USE", 1, 0},
        {"CFG_PERIPH_ETHER_OPS_COUNT", 0, 6},
        {"CFG_PERIPH_ETHER_OPS_COUNT", 5, 0},
        {"CFG_PERIPH_ETHER_VLAN", 0, 0},
        {"CFG_PERIPH_ETHER_NET_HW_OS", 0, 0},
        {"CFG_ETHER_MDIOCLK", 0, 5},
        {"CFG_ETHER_PHYID", 1, 1},
        {"CFG_ETHER_INTLVL", 1, 160},
        {"CFG_PERIPH_ETHER_RXBUFFER", 1, 8},
        {"CFG_ETHER_BUFFERSIZE", 1, 1536},
        {"CFG_ETHER_RCVTASKSTK", 1, 1024},
        // A channel beyond the list answers the values of a reset channel.
        {"CFG_ETHER_INTLVL", 2, 160},
        {"CFG_ETHER_PHYID", -1, 1},
        {"CFG_PERIPH_ETHER_USE", 9, 0},
    };
    for (const auto& c : cases) {
        // No expected answer is -7, so a query that reports success without writing its value
        // fails the comparison.
        int value = -7;
        EXPECT_EQ(Ask(c.key, c.index, &value), 1) << c.key << " " << c.index;
        EXPECT_EQ(value, c.answer) << c.key << " " << c.index;
    }
    // One check for the whole table: had even one key been passed on, the list would hold an
    // entry.
    EXPECT_TRUE(forwarded.empty());
}

TEST_F(RZAQueries, TextKeys) {
    // For CFG_PERIPH_ETHER_OPS_FUNC the channel is in the high 16 bits and the function in the
    // low, so (1 << 16) + 4 is function 4 of channel 1. An Ethernet name beyond the two channels
    // is still answered, with an empty text, not refused.
    const struct {
        const char* key;
        int index;
        const char* answer;
    } cases[] = {
        {"CFG_CPU_TARGET", 0, "RZ/A2M Evaluation Board"},
        {"CFG_CPU_CORE_NAME", 0, "Cortex-A9"},
        {"CFG_CPU_CORE", 0, "CortexA9"},
        {"CFG_CPU_CORE_DIR", 0, ""},
        {"CFG_INTC_INIT", 0, "rza2m_intc_init"},
        {"CFG_TIM_INIT", 0, "rza2m_ostm_init"},
        {"CFG_UART_INIT", 0, "rza2m_scif_init"},
        {"CFG_UARTID", 2, "DID_UART2"},
        {"CFG_PERIPH_UARTID", 3, "DID_UART3"},
        {"CFG_UART_REG", 1, "0xE8007800"},
        {"CFG_PERIPH_ETHER_NAME", 1, "Ethernet1"},
        {"CFG_PERIPH_ETHER_NAME", 2, ""},
        {"CFG_PERIPH_ETHER_OPS_FUNC", (1 << 16) + 4, "ether_snd"},
        {"CFG_PERIPH_ETHER_OPS_FUNC", 0, "ether_ini"},
    };
    for (const auto& c : cases) {
        char text[ZOLTP_PARAM_TEXT_SIZE];
        // Filled without a terminating null, so the comparison holds only if the answer writes its
        // own. This matters most for the empty answers, which must put a null in the first byte.
        std::memset(text, 'x', sizeof text);
        EXPECT_EQ(Ask(c.key, c.index, text, ZOLTP_VALUE_TEXT), 1) << c.key;
        EXPECT_STREQ(text, c.answer) << c.key;
    }
}

// Answered without a value: the caller's value stays as it was.
TEST_F(RZAQueries, AnsweredWithoutAValue) {
    // The mode column is the clock mode and concerns only CFG_RZ_CLK_RATIO, which writes 0 for the
    // shipped project's mode but nothing for mode 2. The last index has 0xFFFF in its channel
    // half; it is accepted without effect, whereas channel 2 in the next test is not answered at
    // all.
    const struct {
        const char* key;
        int index;
        int mode;
    } cases[] = {
        {"CFG_PERIPH_NETBUF_SIZE", 0, 0},
        {"CFG_RZ_CLK_RATIO", 0, 2},
        {"CFG_PERIPH_ETHER_SET_USE", int(0xFFFFu << 16), 0},
    };
    for (const auto& c : cases) {
        Configs().clock.mode = c.mode;
        int value = -7;
        EXPECT_EQ(Ask(c.key, c.index, &value), 1) << c.key;
        EXPECT_EQ(value, -7) << c.key;
    }
    // Switching an Ethernet channel sends messages that add or remove kernel objects, so an empty
    // list shows that the accepted set request switched nothing.
    EXPECT_TRUE(project->Frame().ObjectMessages().empty());
}

// Objects the project does not have are not answered here: the kernel plug-in
// is asked, and its answer (here none) returned.
TEST_F(RZAQueries, ObjectsTheProjectLacksAreNotAnswered) {
    // Leaves channels 0 and 1, so the UART queries for 2 and 4 below miss although the chip has
    // five channels.
    Configs().uarts.resize(2); // a file with fewer channels than the chip
    // Several indices are the first one past the end: port 22 of 22, handler function 6 of 6,
    // Ethernet channel 2 of 2. 1 << 19 equals 8 << 16, which is pin 8 of port 0. The last key
    // differs in spelling from CFG_ETHER_INTLVL, which is answered, and so counts as unknown even
    // at index 0.
    const struct {
        const char* key;
        int index;
    } cases[] = {
        {"CFG_INTNOMIN", 1},
        {"CFG_LOWPOWER_SLEEP", -1},
        {"CFG_RZ_PORT_PSEL", 22},
        {"CFG_RZ_PORT_PDR", 1 << 19},
        {"CFG_UART_IPL", 2},
        {"CFG_UARTID", -1},
        {"CFG_UART_REG", 4},
        {"CFG_PERIPH_ETHER_OPS_FUNC", 6},
        {"CFG_PERIPH_ETHER_OPS_FUNC", 2 << 16},
        {"CFG_PERIPH_ETHER_SET_USE", 2 << 16},
        {"CFG_ETHER_INTILVL", 0},
    };
    for (const auto& c : cases) {
        // The buffer is large enough for either sort of answer, and the text in it would show a
        // stray write of an int as well as of a string.
        char value[ZOLTP_PARAM_TEXT_SIZE] = "unchanged";
        EXPECT_EQ(Ask(c.key, c.index, value), 0) << c.key << " " << c.index;
        EXPECT_STREQ(value, "unchanged") << c.key;
    }
    // Together with the zero answers this shows that the requests were handed on to the kernel and
    // not just dropped.
    EXPECT_EQ(forwarded.size(), std::size(cases));
    EXPECT_TRUE(project->Frame().ObjectMessages().empty());
}

TEST_F(RZAQueries, UnknownKeysGoToTheKernel) {
    kernelAnswer = 1;
    int value = 0;
    // The text type is chosen because it differs from the default of Ask, so the check below
    // proves that the type is carried over. The int behind the pointer is in no danger, since the
    // recorder never writes to it.
    EXPECT_EQ(Ask("CFG_TSK_COUNT", 3, &value, ZOLTP_VALUE_TEXT), 1);
    ASSERT_EQ(forwarded.size(), 1u);
    EXPECT_EQ(forwardedKinds[0], WPARAM(ZOLTP_KIND_KERNEL));
    EXPECT_STREQ(forwarded[0].key, "CFG_TSK_COUNT");
    EXPECT_EQ(forwarded[0].valueType, ZOLTP_VALUE_TEXT);
    EXPECT_EQ(forwarded[0].index, 3);
    EXPECT_EQ(forwarded[0].mode, ZOLTP_MODE_QUERY);
    EXPECT_EQ(forwarded[0].value, &value);
    // Ask gave no requester, so the plug-in has put itself in. If such a request came back to it,
    // the refusal of its own requests would end it there instead of passing it on again.
    EXPECT_EQ(forwarded[0].requester, testsupport::StartedPluginApp());
}

TEST_F(RZAQueries, ItsOwnRequestsAreRefused) {
    int value = -7;
    // A key the CPU answers and one it would forward are both refused, so the requester is checked
    // before the key decides where a request goes.
    EXPECT_EQ(Ask("CFG_CPUID", 0, &value, ZOLTP_VALUE_INT, testsupport::StartedPluginApp()), 0);
    EXPECT_EQ(Ask("CFG_TSK_COUNT", 0, &value, ZOLTP_VALUE_INT, testsupport::StartedPluginApp()), 0);
    EXPECT_EQ(Control("CFG_PERIPH", "uart", ZOLTP_MODE_QUERY, &value, testsupport::StartedPluginApp()), 0);
    EXPECT_EQ(value, -7);
    EXPECT_TRUE(forwarded.empty());
    EXPECT_TRUE(forwardedControls.empty());
    // Another plug-in's requests are served.
    CZoltpApp other;
    // The refusal depends on which app is asking, not on whether one is named: a second app object
    // gets the normal answer.
    EXPECT_EQ(Ask("CFG_CPUID", 0, &value, ZOLTP_VALUE_INT, &other), 1);
    EXPECT_EQ(value, 9210);
}

// A text longer than 254 characters is cut there; the caller's 256 bytes are never overrun.
TEST_F(RZAQueries, TextAnswersStayInTheBuffer) {
    // Longer than the buffer, so that the cut is reached. The 254 characters kept fill bytes 0 to
    // 253 and the null goes to byte 254.
    Configs().uarts[0].devid = std::string(300, 'D');
    // One byte more than the caller's buffer has by contract. Byte 255, the last inside it, and
    // byte 256, the guard behind it, must both keep their filling.
    char buffer[ZOLTP_PARAM_TEXT_SIZE + 1];
    std::memset(buffer, '#', sizeof buffer);
    EXPECT_EQ(Ask("CFG_UARTID", 0, buffer, ZOLTP_VALUE_TEXT), 1);
    EXPECT_EQ(std::string(buffer), std::string(254, 'D'));
    EXPECT_EQ(buffer[ZOLTP_PARAM_TEXT_SIZE - 1], '#');
    EXPECT_EQ(buffer[ZOLTP_PARAM_TEXT_SIZE], '#');
}

TEST_F(RZAQueries, PeripheralControl) {
    int count = -7;
    EXPECT_EQ(Control("CFG_PERIPH", "uart", ZOLTP_MODE_QUERY, &count), 1);
    EXPECT_EQ(count, 5);
    EXPECT_EQ(Control("CFG_PERIPH", "riic", ZOLTP_MODE_QUERY, &count), 1);
    EXPECT_EQ(count, 4);
    // An unknown name counts as answered, with a count of 0. The return value alone therefore does
    // not tell a caller whether the peripheral exists.
    EXPECT_EQ(Control("CFG_PERIPH", "UART", ZOLTP_MODE_QUERY, &count), 1) << "names compare exactly";
    EXPECT_EQ(count, 0);
    // Setting is refused for a peripheral other than Ethernet, and Ethernet itself is refused for
    // a mode that is neither query nor set. Neither may touch the kernel objects, which is checked
    // right after.
    EXPECT_EQ(Control("CFG_PERIPH", "cryp", ZOLTP_MODE_SET, &count), 0);
    EXPECT_EQ(Control("CFG_PERIPH", "ether", 2, &count), 0);
    EXPECT_TRUE(project->Frame().ObjectMessages().empty());

    // The network plug-in switches every Ethernet channel; the name in any letter case.
    EXPECT_EQ(Control("CFG_PERIPH", "ETHER", ZOLTP_MODE_SET, &count), 1);
    EXPECT_TRUE(Configs().ethers[0].enable);
    EXPECT_TRUE(Configs().ethers[1].enable);
    // Seven messages per channel, channel by channel: 0 is the ISR, 1 to 3 the tasks, 4 the event
    // flag, 5 and 6 the mailboxes, and the second channel starts at 7. The ISR names count
    // channels from 0, the other names from 1, so ID_ISR_ETH0 and ID_ETH_CTL_TSK1 belong to the
    // same channel.
    const auto sent = project->Frame().ObjectMessages();
    ASSERT_EQ(sent.size(), 14u) << "per channel an ISR, three tasks, an event flag, two mailboxes";
    EXPECT_EQ(sent.front(), "add ISR ID_ISR_ETH0 ext=1 imask=160");
    EXPECT_EQ(sent[1], "add TSK ID_ETH_CTL_TSK1 ext=1");
    EXPECT_EQ(sent[4], "add FLG ID_ETH_FLG1 ext=1");
    EXPECT_EQ(sent[6], "add MBX ID_ETH_RCV_MBX1 ext=1");
    EXPECT_EQ(sent.back(), "add MBX ID_ETH_RCV_MBX2 ext=1");

    // A null value switches off. The last object removed is also the last one that was added.
    EXPECT_EQ(Control("CFG_PERIPH", "Ether", ZOLTP_MODE_SET, nullptr), 1);
    EXPECT_FALSE(Configs().ethers[0].enable);
    EXPECT_EQ(project->Frame().ObjectMessages().back(), "remove MBX ID_ETH_RCV_MBX2 ext=1");

    // One channel by the query that sets it.
    project->Frame().messages.clear();
    // The channel is in the high 16 bits, so this is channel 1. The messages were cleared first so
    // that front() is the first one this query causes, and channel 0 has to stay off.
    EXPECT_EQ(Ask("CFG_PERIPH_ETHER_SET_USE", 1 << 16, &count), 1);
    EXPECT_FALSE(Configs().ethers[0].enable);
    EXPECT_TRUE(Configs().ethers[1].enable);
    EXPECT_EQ(project->Frame().ObjectMessages().front(), "add ISR ID_ISR_ETH1 ext=1 imask=160");
}

TEST_F(RZAQueries, OtherControlKeysGoToTheKernel) {
    kernelAnswer = 1;
    int value = 3;
    EXPECT_EQ(Control("CFG_SOMETHING", "x", ZOLTP_MODE_SET, &value), 1);
    ASSERT_EQ(forwardedControls.size(), 1u);
    EXPECT_EQ(forwardedKinds[0], WPARAM(ZOLTP_KIND_KERNEL));
    EXPECT_EQ(forwardedControls[0].mode, ZOLTP_MODE_SET) << "the mode stays as given";
    // As with forwarded queries, the plug-in takes the requester's place, while key, name and mode
    // pass unchanged.
    EXPECT_EQ(forwardedControls[0].requester, testsupport::StartedPluginApp());
    EXPECT_STREQ(forwardedControls[0].name, "x");
}

// Right after a project file is read the derived clocks are what the file
// holds: none; generation computes them.
TEST_F(RZAQueries, DerivedClocksAreNotComputedWhenAProjectIsOpened) {
    // A bare project file is put in place before saving and opening. The two calls report success
    // in opposite ways: SaveProject by a true result, OpenProject by 0.
    const fs::path file = project->folder / "KuvoProject.tvc";
    testsupport::WriteFile(file, "<?xml version=\"1.0\"?>\n<KuvoProject fileversion=\"300\"/>\n");
    ASSERT_TRUE(ZoltpEntry::GetApi()->SaveProject(file.string().c_str()));
    ASSERT_EQ(ZoltpEntry::GetApi()->OpenProject(file.string().c_str()), 0);
    int value = -7;
    EXPECT_EQ(Ask("CFG_RZ_I_CLK", 0, &value), 1);
    // The query itself does not compute the clock; it answers what is stored. The key counts as
    // answered even though the value is 0.
    EXPECT_EQ(value, 0);
    const fs::path out = project->folder / "out";
    fs::create_directories(out);
    // Generation goes ahead without a script runner here, and the derived clocks are filled in all
    // the same, so they do not depend on the scripts being run.
    project->Document()->SetScriptRunnerFactory(nullptr);
    project->Document()->Generate(out.string().c_str(), "GCC", project->Document()->GetLog());
    EXPECT_EQ(Ask("CFG_RZ_I_CLK", 0, &value), 1);
    EXPECT_EQ(value, 528000000);
}

// Every exception handler of a core, with a routine or without: the core in
// the high 16 bits of the index, the handler in the low.
TEST_F(RZAQueries, TheCoresExceptionHandlers) {
    auto& exceptions = Configs().cores.at(0).exceptions;
    // Only the first handler gets a routine, so that handler 1 can show the answer for one
    // without: an empty text, not a refusal.
    exceptions[0].set_exchdr("undef_handler");
    int count = -1;
    EXPECT_EQ(Ask("CFG_CPU_EXC_COUNT", 0, &count), 1);
    EXPECT_EQ(count, 4);
    int number = -1;
    // The exception number is not the index: handler 1 has number 2.
    EXPECT_EQ(Ask("CFG_CPU_EXCNO", 1, &number), 1);
    EXPECT_EQ(number, 2);
    char text[ZOLTP_PARAM_TEXT_SIZE] = {};
    EXPECT_EQ(Ask("CFG_CPU_EXCTYP", 1, text, ZOLTP_VALUE_TEXT), 1);
    EXPECT_STREQ(text, "SVC");
    // The buffer still holds "SVC" from the query before, so an empty result proves that the empty
    // text was really written.
    EXPECT_EQ(Ask("CFG_CPU_EXCHDR", 1, text, ZOLTP_VALUE_TEXT), 1);
    EXPECT_STREQ(text, "");
    EXPECT_EQ(Ask("CFG_CPU_EXCHDR", 0, text, ZOLTP_VALUE_TEXT), 1);
    EXPECT_STREQ(text, "undef_handler");
    // A handler or a core the project does not have is no answer.
    for (int index : {4, 0x10000, 0x10001})
        EXPECT_EQ(Ask("CFG_CPU_EXCNO", index, &number), 0) << index;
    // The count is asked with index 1, which for the handler keys means the second handler of core
    // 0. Here it is not answered.
    EXPECT_EQ(Ask("CFG_CPU_EXC_COUNT", 1, &count), 0);
}

// Every key a CPU script reads: the CPU's own answered with the C role the
// script writes its answer as, the kernel's passed on without one (the
// kernel plug-in declares those).
TEST_F(RZAQueries, TheRoleOfEveryKeyTheScriptsRead) {
    // These two tables must together name exactly the keys the scripts read. A key newly used in a
    // script, or no longer used, needs its entry added or removed here, or the comparison of the
    // sets below fails.
    const std::set<std::string> kernelKeys = {"CFG_TICK",      "CFG_INH_COUNT", "CFG_INHNO",   "CFG_INHIMASK",
                                              "CFG_ISR_COUNT", "CFG_ISRINTNO",  "CFG_ISRIMASK"};
    const std::map<std::string, std::string> roles = {
        {"CFG_CPUID", "integer W"},
        {"CFG_CPU_CORE_COUNT", "integer W"},
        {"CFG_CPU_COREID", "integer W"},
        {"CFG_CPU_CORE", "string"},
        {"CFG_CPU_CORE_NAME", "string"},
        {"CFG_INTNOMIN", "integer W"},
        {"CFG_INTNOMAX", "integer W"},
        {"CFG_IMASK_MIN", "integer W"},
        {"CFG_IMASK_MAX", "integer W"},
        {"CFG_IMASK_INC", "integer W"},
        {"CFG_LOWPOWER_SLEEP", "integer W"},
        {"CFG_CPU_EXC_COUNT", "integer W"},
        {"CFG_CPU_EXCNO", "integer UW"},
        {"CFG_CPU_EXCTYP", "string"},
        {"CFG_CPU_EXCHDR", "optional expression"},
        {"CFG_RZ_PORT_COUNT", "integer W"},
        {"CFG_RZ_FUNC_COUNT", "integer W"},
        {"CFG_RZ_PORT_PSEL", "integer UB"},
        {"CFG_RZ_PORT_ISEL", "integer UB"},
        {"CFG_RZ_PORT_PDR", "integer UB"},
        {"CFG_RZ_PORT_PODR", "integer UB"},
        {"CFG_RZ_PORT_PMR", "integer UB"},
        {"CFG_RZ_MD_CLK", "integer W"},
        {"CFG_RZ_CLK_RATIO", "integer W"},
        {"CFG_RZ_EXTAL1", "integer UW"},
        {"CFG_RZ_EXTAL2", "integer UW"},
        {"CFG_RZ_CKIO", "integer UW"},
        {"CFG_RZ_I_CLK", "integer UW"},
        {"CFG_RZ_G_CLK", "integer UW"},
        {"CFG_RZ_B_CLK", "integer UW"},
        {"CFG_RZ_P1_CLK", "integer UW"},
        {"CFG_RZ_P0_CLK", "integer UW"},
        {"CFG_TIM_USE", "integer W"},
        {"CFG_TIM_CH", "integer UB"},
        {"CFG_TIM_IPL", "integer UB"},
        {"CFG_UART_COUNT", "integer W"},
        {"CFG_UART_USE", "integer W"},
        {"CFG_UARTID", "id"},
        {"CFG_UART_REG", "optional address"},
        {"CFG_UART_IPL", "integer UB"},
        {"CFG_UART_TXBUFSZ", "integer W"},
        {"CFG_UART_RXBUFSZ", "integer W"},
        {"CFG_UART_XOFF", "integer W"},
        {"CFG_UART_XON", "integer W"},
        {"CFG_UART_RTRG", "integer UB"},
        {"CFG_UART_TTRG", "integer UB"},
        {"CFG_UART_RSTRG", "integer UB"},
        {"CFG_PERIPH_ETHER", "integer W"},
        {"CFG_PERIPH_ETHER_USE", "integer W"},
        {"CFG_ETHER_INTLVL", "integer UB"},
        {"CFG_ETHER_PHYID", "integer UB"},
        {"CFG_ETHER_PHYMODE", "integer UB"},
        {"CFG_ETHER_FILTERMODE", "integer UB"},
        {"CFG_ETHER_MIIMODE", "integer UB"},
        {"CFG_ETHER_MDIOCLK", "integer UW"},
        {"CFG_ETHER_TXBUFFERCNT", "integer UH"},
        {"CFG_ETHER_RXBUFFERCNT", "integer UH"},
        {"CFG_ETHER_BUFFERSIZE", "integer W"},
    };
    // The keys the scripts name.
    std::set<std::string> read;
    // Looks at the entries of the Scripts folder itself and does not descend into subfolders.
    for (const auto& entry : fs::directory_iterator(fs::path(KUVO_RZA2_PLUGIN_DIR) / "Scripts")) {
        const std::string text = testsupport::ReadFile(entry.path());
        // Finds a key only where it stands whole in double quotes; one put together from pieces at
        // run time would be missed. The group leaves the quotes out of the name.
        static const std::regex key("\"(CFG_[A-Z0-9_]+)\"");
        for (auto it = std::sregex_iterator(text.begin(), text.end(), key); it != std::sregex_iterator();
             ++it)
            read.insert((*it)[1]);
    }
    std::set<std::string> expected = kernelKeys;
    for (const auto& role : roles)
        expected.insert(role.first);
    EXPECT_EQ(read, expected);

    const CRZADocument& document = *project->Document();
    for (const std::string& key : read) {
        const ZoltCRole* role = document.RoleOf(key.c_str());
        char value[ZOLTP_PARAM_TEXT_SIZE] = {};
        forwarded.clear();
        // The result is ignored because only the route matters here: whether the request reached
        // the kernel. The role is looked up first since it decides the value type, and it may be
        // null for the kernel's keys, hence the test before IsText.
        Ask(key.c_str(), 0, value,
            roles.count(key) && role && role->IsText() ? ZOLTP_VALUE_TEXT : ZOLTP_VALUE_INT);
        if (kernelKeys.count(key)) {
            EXPECT_EQ(role, nullptr) << key;
            EXPECT_EQ(forwarded.size(), 1u) << key << " is the kernel's";
            continue;
        }
        // The list is cleared on each pass, so it can only hold this key's request.
        EXPECT_TRUE(forwarded.empty()) << key << " is the CPU's";
        ASSERT_NE(role, nullptr) << key;
        EXPECT_EQ(role->Describe(), roles.at(key)) << key;
    }
    // Keys the queries do not answer by these names declare nothing.
    for (const char* key :
         {"CFG_ETHER_INTILVL", "CFG_RZ_CLK_RATIO0", "CFG_TSK_COUNT", "CFG_PERIPH_ETHER_SET_USE"})
        EXPECT_EQ(document.RoleOf(key), nullptr) << key;
}

// The document tries only the providers of a key's name: each answer is what
// asking them all in turn gives (the first that answers, else the kernel's),
// for every key the chip's tables name, the ports' and a few no provider has.
TEST_F(RZAQueries, EveryKeyIsAnsweredAsTryingEveryProviderInTurn) {
    Configs().gpio.ports[2].pins[3] = {0x45, 0x1FF, 1, 1, 0};
    std::vector<std::string> keys = {"",
                                     "CFG_TSK_COUNT",
                                     "CFG_RZ_UNKNOWN",
                                     RZAKeys::kRatioText,
                                     RZAKeys::kUartRegister,
                                     RZAKeys::kNetBufferSize.key,
                                     RZAKeys::kIntNoMin.key,
                                     RZAKeys::kIntNoMax.key,
                                     RZAKeys::kIntNoStep.key,
                                     RZAKeys::kLevelMin.key,
                                     RZAKeys::kLevelMax.key,
                                     RZAKeys::kLevelStep.key,
                                     RZAKeys::kExceptionCount.key,
                                     RZAKeys::kExceptionNumber.key,
                                     RZAKeys::kExceptionType.key,
                                     RZAKeys::kExceptionRoutine.key};
    // The keys come from the plug-in's own tables, so a setting or answer added there is covered
    // without a change to this test. A key listed twice is merely asked twice.
    for (const RZAKeys::Setting* setting : RZAKeys::kAnsweredSettings)
        keys.push_back(setting->QueryKey());
    for (const RZAKeys::Setting* setting : RZAKeys::kOtherSettings)
        keys.push_back(setting->QueryKey());
    for (const RZAKeys::Answer* answer : RZAKeys::kAnswers)
        keys.push_back(answer->key);
    for (const CPort::Number& number : CPort::Numbers())
        keys.push_back(number.setting->QueryKey());

    using Provider = int (CRZADocument::*)(const char*, int, int, int, void*);
    // The order is part of the expectation: the first provider with a non-zero answer wins, and
    // those after it are not asked.
    const Provider providers[] = {
        &CRZADocument::GetCpuParam,   &CRZADocument::GetIntcParam, &CRZADocument::GetClockParam,
        &CRZADocument::GetTimerParam, &CRZADocument::GetPortParam, &CRZADocument::GetUartParam,
        &CRZADocument::GetEtherParam,
    };
    CRZADocument& document = *project->Document();
    for (const std::string& key : keys) {
        if (key == RZAKeys::kEtherSetUse.key)
            continue; // a command
        // Besides a negative index and plain small ones, the values have a part in the high 16
        // bits, for keys that split the index: 0x10000 is 1 and 0, 0x20003 is 2 and 3.
        for (int index : {-1, 0, 1, 0x10000, 0x20003}) {
            for (int valueType : {ZOLTP_VALUE_INT, ZOLTP_VALUE_TEXT}) {
                char asked[ZOLTP_PARAM_TEXT_SIZE];
                char tried[ZOLTP_PARAM_TEXT_SIZE];
                // Both buffers start out alike, so comparing all their bytes also covers what an
                // answer leaves untouched: an int changes only its own bytes, and an answer
                // without a value changes none.
                std::memset(asked, 'x', sizeof asked);
                std::memset(tried, 'x', sizeof tried);
                forwarded.clear();
                const int answer = Ask(key.c_str(), index, asked, valueType);
                // Taken before the providers are called directly, so that it counts only what Ask
                // passed on.
                const size_t askedKernel = forwarded.size();
                int expected = 0;
                for (Provider provider : providers)
                    if ((expected = (document.*provider)(key.c_str(), valueType, index, 0, tried)) != 0)
                        break;
                SCOPED_TRACE(key + " at " + std::to_string(index));
                // Either a provider answers and the kernel hears nothing, or none does and the
                // kernel is asked exactly once.
                EXPECT_EQ(askedKernel, expected ? 0u : 1u);
                if (expected) {
                    EXPECT_EQ(answer, expected);
                    EXPECT_EQ(std::memcmp(asked, tried, sizeof tried), 0);
                }
            }
        }
    }
}

// The names found are kept by where their text lies: a text asked from one
// place, changed between the questions (a name, a part of it, a longer one,
// none the CPU knows), is answered as the same text from anywhere else.
TEST_F(RZAQueries, ANameIsAnsweredByItsTextNotByWhereItLies) {
    // Direction 2 differs from the pin's mode, 1, so an answer given for the wrong one of the two
    // names shows up. The UART level likewise differs from the 160 of the shipped project.
    Configs().gpio.ports[2].pins[3] = {0x45, 2, 1, 1, 0};
    Configs().uarts[1].ipl = 136;
    const std::string pmr = RZAKeys::kPinMode.QueryKey();
    // The first name also comes last, so it is asked again after others have lain in the same
    // place, and the second round then asks it twice running. The shortened and lengthened forms
    // catch a comparison that stops at a common beginning.
    const std::vector<std::string> texts = {pmr,
                                            RZAKeys::kPinDirection.QueryKey(),
                                            pmr.substr(0, pmr.size() - 1),
                                            pmr + "R",
                                            "",
                                            "CFG_TSK_COUNT",
                                            RZAKeys::kUartLevel.QueryKey(),
                                            RZAKeys::kPinFunction.QueryKey(),
                                            pmr};
    // The one address all texts share. strcpy does not check the length, so every text has to fit
    // in 64 bytes with its null.
    char place[64];
    for (int round = 0; round < 2; ++round) {
        for (const std::string& text : texts) {
            // 0x30002 is pin 3 of port 2, the pin set above, and 1 is the UART channel whose level
            // was changed.
            for (int index : {0x30002, 1}) {
                SCOPED_TRACE(text + " at " + std::to_string(index));
                std::strcpy(place, text.c_str());
                int value = -1;
                forwarded.clear();
                const int answer = Ask(place, index, &value);
                const size_t askedKernel = forwarded.size();
                const std::string elsewhere = text;
                int expected = -1;
                forwarded.clear();
                EXPECT_EQ(answer, Ask(elsewhere.c_str(), index, &expected));
                // Where a key is not answered both values remain -1, so this holds for the unknown
                // texts too.
                EXPECT_EQ(value, expected);
                EXPECT_EQ(askedKernel, forwarded.size());
            }
        }
    }
    // The loop only shows that two askings agree with each other. These fixed values show that the
    // answers are also right when one name directly replaces another in the same place: 1 for the
    // mode, then 2 for the direction.
    int value = -1;
    std::strcpy(place, pmr.c_str());
    ASSERT_EQ(Ask(place, 0x30002, &value), 1);
    EXPECT_EQ(value, 1);
    std::strcpy(place, RZAKeys::kPinDirection.QueryKey());
    ASSERT_EQ(Ask(place, 0x30002, &value), 1);
    EXPECT_EQ(value, 2);
}
