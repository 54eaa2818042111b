// The RZ/A2 document: its validation, the kernel objects of its drivers and
// cores as it sends them, and which file lists its generation runs where.

#include "CpuTestSupport.h"
#include "FakeScriptRunner.h"

#include <cstring>

namespace {

// Keeps the order in which the lines were logged, so a test can check the sequence of findings and
// not just their presence.
std::vector<std::string> LinesOfType(const CFakeHostFrame& frame, int type) {
    std::vector<std::string> texts;
    for (const LoggedLine& line : frame.lines)
        if (line.type == type)
            texts.push_back(line.text);
    return texts;
}

const std::string kRangeMessage = "割込みレベルは%s - %sの範囲内でかつ%s刻みで設定してください。";

// Each pass replaces the first placeholder still left, so the values land in the order lower,
// upper, step: Range(8, 248, 8) puts 8 and 248 at the two ends and 8 at the step. The conversion
// to code page 932 comes last, once the text is complete.
std::string Range(int lower, int upper, int step) {
    std::string text = kRangeMessage;
    for (int value : {lower, upper, step})
        text.replace(text.find("%s"), 2, std::to_string(value));
    return Cp932(text);
}

// The keys of a line of the CPU section's object ("key", "value", ...).
std::string Line(const std::string& object, std::vector<std::pair<std::string, std::string>> keys) {
    // Builds the prefix that precedes a check's text. One pair gives [CPU] Timer: CFG_TIM_IPL =
    // "0": with a space at the end, and further pairs are joined by a comma and a space.
    std::string line = "[CPU] " + object + ":";
    for (size_t i = 0; i < keys.size(); ++i)
        line += (i ? ", " : " ") + keys[i].first + " = \"" + keys[i].second + "\"";
    return line + ": ";
}

} // namespace

// Each line names the object of the section, the keys and their values, then
// the check's text (changed from "SCIF1 : <text>").
TEST(RZAValidation, FindingsInCheckOrder) {
    const std::string empty = Cp932("デバイスIDが空白です。");
    const std::string levels =
        Cp932("受信バッファサイズ > XOFF送信レベル > XON送信レベル になっていません。");
    struct Uart {
        bool enable;
        int ipl;
        const char* devid;
        int rx, xoff, xon;
    };
    // The first case sits on the limits: levels 1 and 63 are both inside 1 to 63, and 1025 > 1024
    // > 1023 is the tightest order of buffer size, XOFF and XON that passes. Equal neighbours
    // fail, as 1024, 1024, 128 shows. The step only appears in the message: level 2 passes with
    // lower limit 1 and step 2. In the last case channel 1 yields no line because 8 is the lower
    // limit itself, while 256 on channel 2 exceeds 248.
    const struct {
        const char* what;
        int lower, upper, step; // the core's interrupt-level range
        bool timer;
        int timerIpl;
        std::vector<Uart> uarts;
        std::vector<std::string> lines;
    } cases[] = {
        {"all well", 1, 63, 1, true, 63, {{true, 1, "D", 1025, 1024, 1023}}, {}},
        {"timer level below the range",
         1,
         63,
         1,
         true,
         0,
         {},
         {Line("Timer", {{"CFG_TIM_IPL", "0"}}) + Range(1, 63, 1)}},
        {"the step is not checked", 1, 63, 2, true, 2, {}, {}},
        {"a negative level lies above the range",
         1,
         63,
         1,
         true,
         -1,
         {},
         {Line("Timer", {{"CFG_TIM_IPL", "-1"}}) + Range(1, 63, 1)}},
        {"a timer not in use is not checked", 1, 63, 1, false, 0, {}, {}},
        {"channel 1: device ID and levels",
         1,
         63,
         1,
         false,
         0,
         {{false, 0, "", 0, 0, 0}, {true, 1, "", 1024, 1024, 128}},
         {Line("UART1", {{"CFG_UARTID", ""}}) + empty,
          Line("UART1", {{"CFG_UART_RXBUFSZ", "1024"}, {"CFG_UART_XOFF", "1024"}, {"CFG_UART_XON", "128"}}) +
              levels}},
        {"XOFF equal to XON",
         1,
         63,
         1,
         false,
         0,
         {{true, 1, "D", 1024, 100, 100}},
         {Line("UART0", {{"CFG_UART_RXBUFSZ", "1024"}, {"CFG_UART_XOFF", "100"}, {"CFG_UART_XON", "100"}}) +
          levels}},
        {"in order: timer, then each channel's level, device ID, levels",
         8,
         248,
         8,
         true,
         300,
         {{true, 0, "", 16, 20, 30}, {true, 8, "D", 18, 17, 16}, {true, 256, "D", 18, 17, 16}},
         {Line("Timer", {{"CFG_TIM_IPL", "300"}}) + Range(8, 248, 8),
          Line("UART0", {{"CFG_UART_IPL", "0"}}) + Range(8, 248, 8),
          Line("UART0", {{"CFG_UARTID", ""}}) + empty,
          Line("UART0", {{"CFG_UART_RXBUFSZ", "16"}, {"CFG_UART_XOFF", "20"}, {"CFG_UART_XON", "30"}}) +
              levels,
          Line("UART2", {{"CFG_UART_IPL", "256"}}) + Range(8, 248, 8)}},
    };
    for (const auto& c : cases) {
        // A new project for each case starts with an empty frame, so lines of an earlier case
        // cannot reach the comparison.
        CShippedProject project;
        CRZAConfigs& configs = project.Configs();
        configs.cores[0].imaskMin = c.lower;
        // The limits come from the first core, and both the timer and the UART levels are checked
        // against them.
        configs.cores[0].imaskMax = c.upper;
        configs.cores[0].imaskInc = c.step;
        configs.timer.enable = c.timer;
        configs.timer.ipl = c.timerIpl;
        // The shipped channels are dropped so that a position in the case's list is the channel
        // number: the second entry is reported as UART1.
        configs.uarts.clear();
        for (const Uart& u : c.uarts) {
            CUart uart;
            uart.enable = u.enable;
            uart.ipl = u.ipl;
            uart.devid = u.devid;
            uart.rxbufsz = u.rx;
            uart.xoff = u.xoff;
            uart.xon = u.xon;
            configs.uarts.push_back(uart);
        }
        // Validate returns true exactly when the case expects no lines.
        EXPECT_EQ(project.Document()->Validate(project.Document()->GetLog()), c.lines.empty()) << c.what;
        EXPECT_EQ(LinesOfType(project.Frame(), ZOLTP_LOG_ERROR), c.lines) << c.what;
        // Comparing the count of all lines with the expected errors shows that no heading or
        // summary of another type is logged as well.
        EXPECT_EQ(project.Frame().lines.size(), c.lines.size()) << c.what << ": detail lines only";
    }
}

// Without a core there is no range to check against: a level is still a
// byte of its driver's table, and the other checks stay.
TEST(RZAValidation, WithoutCoresTheLevelsAreBytesStill) {
    CShippedProject project;
    CRZAConfigs& configs = project.Configs();
    configs.cores.clear();
    // One level lies below a byte and the other above it, so both ends of 0 to 255 are exercised.
    configs.timer.ipl = -5;
    configs.uarts[0].enable = true;
    configs.uarts[0].ipl = 100000;
    configs.uarts[0].devid = "";
    EXPECT_FALSE(project.Document()->Validate(project.Document()->GetLog()));
    const std::string byte = Cp932("範囲 0～255 の外です。");
    // The order differs from the check with a core, where a channel's level comes before its
    // device ID. Here the device ID comes first and the byte findings for the timer and the UART
    // follow it.
    EXPECT_EQ(project.Frame().Texts(),
              (std::vector<std::string>{Line("UART0", {{"CFG_UARTID", ""}}) + Cp932("デバイスIDが空白です。"),
                                        Line("Timer", {{"CFG_TIM_IPL", "-5"}}) + byte,
                                        Line("UART0", {{"CFG_UART_IPL", "100000"}}) + byte}));
    // And the query of a core the project lacks is no answer.
    int value = -1;
    // The result 0 means not answered, and the preset -1 shows that the output value is left
    // untouched.
    EXPECT_EQ(project.Document()->GetCpuParam("CFG_IMASK_MAX", 0, 0, 0, &value), 0);
    EXPECT_EQ(value, -1);
}

TEST(RZADriverObjects, TimerAndUartObjectsAsSent) {
    CShippedProject project;
    CRZADocument* document = project.Document();
    // The last argument chooses between adding and removing the object; the level is sent along in
    // both cases. The update call takes no such flag and sends the object again with its new
    // level.
    document->SyncTimerIsr(1, 64, true);
    document->UpdateTimerIsr(1, 72);
    document->SyncTimerIsr(1, 72, false);
    // A channel without its routine in the description sends nothing.
    document->SyncTimerIsr(3, 64, true);
    // A UART channel stands for six objects sent in a fixed order: the device, the event flag and
    // the four interrupt routines ERI, RXI, TXI and TEI. Only the routines carry the level. The
    // update sends the same six in the same order.
    document->SyncUartObjects(2, 96, true);
    document->UpdateUartObjects(2, 104);
    // The shipped project has channels UART0 to UART4, so 5 is the first number past the end.
    document->SyncUartObjects(5, 96, true);
    EXPECT_EQ(project.Frame().ObjectMessages(), (std::vector<std::string>{
                                                    "add ISR ID_ISR_TIM1 ext=1 imask=64",
                                                    "update ISR ID_ISR_TIM1 ext=1 imask=72",
                                                    "remove ISR ID_ISR_TIM1 ext=1 imask=72",
                                                    "add DEV DID_UART2 ext=1",
                                                    "add FLG ID_FLG_SCIF2 ext=1",
                                                    "add ISR ID_ISR_SCIF2_ERI ext=1 imask=96",
                                                    "add ISR ID_ISR_SCIF2_RXI ext=1 imask=96",
                                                    "add ISR ID_ISR_SCIF2_TXI ext=1 imask=96",
                                                    "add ISR ID_ISR_SCIF2_TEI ext=1 imask=96",
                                                    "update DEV DID_UART2 ext=1",
                                                    "update FLG ID_FLG_SCIF2 ext=1",
                                                    "update ISR ID_ISR_SCIF2_ERI ext=1 imask=104",
                                                    "update ISR ID_ISR_SCIF2_RXI ext=1 imask=104",
                                                    "update ISR ID_ISR_SCIF2_TXI ext=1 imask=104",
                                                    "update ISR ID_ISR_SCIF2_TEI ext=1 imask=104",
                                                }));
    // The kind is the message's wParam, without a core number.
    std::vector<WPARAM> kinds;
    for (const HostMessage& m : project.Frame().messages)
        kinds.push_back(m.wParam);
    // The first three messages belong to the timer, so positions 3 to 5 are the device, the flag
    // and the first routine of UART2, with kinds 18, 2 and 14.
    EXPECT_EQ(std::vector<WPARAM>(kinds.begin() + 3, kinds.begin() + 6), (std::vector<WPARAM>{18, 2, 14}));
}

// A project file with fewer channels than the chip: a channel it lacks sends nothing.
TEST(RZADriverObjects, ChannelsTheProjectLacksSendNothing) {
    CShippedProject project;
    // Channels 0 and 1 remain for the UART and only channel 0 for Ethernet, so the calls below try
    // the first number past each end as well as a negative one.
    project.Configs().uarts.resize(2);
    project.Configs().ethers.resize(1);
    CRZADocument* document = project.Document();
    document->SyncUartObjects(2, 96, true);
    document->UpdateUartObjects(-1, 96);
    document->SyncEtherObjects(1, true);
    document->UpdateEtherIsrs(1, CEther());
    EXPECT_TRUE(project.Frame().ObjectMessages().empty());

    // The level is taken from the object passed in, not from the project: 40 is set only here and
    // still appears in the message.
    CEther levels;
    levels.intlvl = 40;
    document->UpdateEtherIsrs(0, levels);
    EXPECT_EQ(project.Frame().ObjectMessages(),
              std::vector<std::string>{"update ISR ID_ISR_ETH0 ext=1 imask=40"});
}

TEST(RZACores, ExceptionObjectsCarryTheCoreInTheirKind) {
    CCpuProject project(R"(<?xml version="1.0"?>
<Settings><chips><chip name="CHIP"/></chips><Configurations>
  <Category name="MPCore"><Category name="Core0"/><Category name="Core1"/></Category>
</Configurations><SourceGeneration><Common/></SourceGeneration></Settings>)");
    CRZADocument* document = project.Document();
    auto& cores = project.Configs().cores;
    // Later lines index the second core, so the test must stop here if the description did not
    // produce two.
    ASSERT_EQ(cores.size(), 2u);
    // Only this one of the eight handlers has a name, which makes it the only exception that is
    // added.
    cores[1].exceptions[0].set_exchdr("undef");
    document->SyncExceptionObjects(0);
    document->SyncExceptionObjects(1);
    // The project has cores 0 and 1, so this call must add nothing to the list below.
    document->SyncExceptionObjects(2);
    std::vector<std::string> sent;
    // The texts are built here from the raw messages because the core number is part of wParam,
    // which has to be compared too.
    for (const HostMessage& m : project.Frame().messages)
        sent.push_back(std::to_string(m.wParam) + " " +
                       (m.message == UM_ADD_KERNEL_OBJECT ? "add " : "remove ") + m.object);
    // The kind is 16 with the core number in the upper 16 bits, so core 1 gives 65536 + 16 =
    // 65552. Each exception is first removed, and added again only if it has a handler. Exception
    // numbers start at 1, so exceptions[0] is sent as EXC 1, and an empty handler leaves a
    // trailing space.
    EXPECT_EQ(sent, (std::vector<std::string>{"16 remove EXC 1 ", "16 remove EXC 2 ", "16 remove EXC 3 ",
                                              "16 remove EXC 4 ", "65552 remove EXC 1 undef",
                                              "65552 add EXC 1 undef", "65552 remove EXC 2 ",
                                              "65552 remove EXC 3 ", "65552 remove EXC 4 "}));
}

TEST(RZACores, KernelExceptionsAreReadByNumber) {
    CShippedProject project;
    std::vector<ZoltpParamRequest> asked;
    // Plays the kernel's side of the queries: a result of 1 means the value was filled in, 0 means
    // no answer. Each accepted request is copied into asked before it is answered, so unanswered
    // ones are counted too.
    project.Frame().answer = [&](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        if (message != UM_GET_PLUGIN_VALUE || wParam != ZOLTP_KIND_KERNEL)
            return 0;
        auto* request = reinterpret_cast<ZoltpParamRequest*>(lParam);
        asked.push_back(*request);
        const int i = request->index & 0xFFFF;
        // The kernel claims three entries: number 3 with handler prefetch, number 9 with handler
        // nine, and number 4 whose handler query gets no answer. A core has four exceptions, so 9
        // has no place in it.
        if (std::strcmp(request->key, "CFG_EXC_COUNT") == 0) {
            *static_cast<int*>(request->value) = 3;
        } else if (std::strcmp(request->key, "CFG_EXCNO") == 0) {
            *static_cast<int*>(request->value) = i == 0 ? 3 : i == 1 ? 9 : 4;
        } else if (std::strcmp(request->key, "CFG_EXCHDR") == 0) {
            if (i == 2)
                return 0; // the kernel does not answer this one
            std::strcpy(static_cast<char*>(request->value), i == 0 ? "prefetch" : "nine");
        }
        return 1;
    };
    auto& exceptions = project.Configs().cores[0].exceptions;
    // Number 4 belongs to index 3. This handler must survive, because the kernel names the
    // exception but gives no handler for it.
    exceptions[3].set_exchdr("kept");
    project.Document()->ReadKernelExceptions(0);
    // Number 3 fills index 2, since exception numbers start at 1 and are used for placement
    // instead of the position in the kernel's list.
    EXPECT_EQ(exceptions[2].exchdr(), "prefetch");
    EXPECT_EQ(exceptions[3].exchdr(), "kept");
    EXPECT_EQ(exceptions[0].exchdr(), "");
    // One query for the count and two for each of the three entries, number then handler, make
    // seven. The number 9 is therefore asked about in full before it is dropped.
    ASSERT_EQ(asked.size(), 7u);
    EXPECT_STREQ(asked[0].key, "CFG_EXC_COUNT");
    EXPECT_EQ(asked[0].index, 0);
    EXPECT_EQ(asked[0].requester, nullptr);
    EXPECT_EQ(asked[2].valueType, ZOLTP_VALUE_TEXT);
    // A core the project lacks asks nothing.
    project.Document()->ReadKernelExceptions(1);
    EXPECT_EQ(asked.size(), 7u);
}

namespace {

// A chip with a core in a folder of its own, a board, three Ethernet channels
// whose drivers each name a script, and drivers for the other peripherals.
const char kListsChip[] = R"(<?xml version="1.0"?>
<Settings>
  <chips><chip name="CHIP"><peripheral ether="3" uart="1"/>
    <target name="Board"><CopyFiles><file>$(KUVO_CFG)/board.h</file></CopyFiles></target>
    <Core name="A9"><ScriptFiles><file>record.lua</file></ScriptFiles></Core>
  </chip></chips>
  <Configurations>
    <Category name="MPCore"><Category name="Core0" CoreName="A9" Dir="cores\zero"/></Category>
    <Category name="INTC"><Driver><ScriptFiles><file>intc.lua</file></ScriptFiles></Driver></Category>
    <Category name="Timer"><Driver><ScriptFiles><file>timer.lua</file></ScriptFiles></Driver></Category>
    <Category name="UART"><Driver><ScriptFiles><file>uart.lua</file></ScriptFiles></Driver><Category name="UART0"/></Category>
  </Configurations>
  <SourceGeneration>
    <Common><ScriptFiles><file>common.lua</file></ScriptFiles></Common>
    <Extra dir="extra"><ScriptFiles><file>extra.lua</file></ScriptFiles></Extra>
    <A9><ScriptFiles><file>core.lua</file></ScriptFiles></A9>
  </SourceGeneration>
</Settings>)";

// Passed to the project as Ethernet.dexml. The chip text itself has no Ethernet categories, only
// ether="3", and the three categories here supply one driver script for each of those channels.
const char kListsEthernet[] = R"(<?xml version="1.0"?>
<Settings><Configurations>
  <Category name="Ethernet0"><Driver><ScriptFiles><file>e0.lua</file></ScriptFiles></Driver></Category>
  <Category name="Ethernet1"><Driver><ScriptFiles><file>e1.lua</file></ScriptFiles></Driver></Category>
  <Category name="Ethernet2"><Driver><ScriptFiles><file>e2.lua</file></ScriptFiles></Driver></Category>
</Configurations></Settings>)";

// The scripts a generation ran, each as "<script> -> <output folder relative to out>".
std::vector<std::string> Runs(const FakeScriptLog& log, const fs::path& out) {
    std::vector<std::string> runs;
    for (const auto& run : log.runs) {
        // A script writing directly into out gives "." here, and one writing into a subfolder
        // gives that folder's relative path.
        const std::string folder = fs::relative(fs::path(run.second).parent_path(), out).string();
        runs.push_back(fs::path(run.first).filename().string() + " -> " + folder);
    }
    return runs;
}

} // namespace

// Every driver's list runs whether the driver is used or not, so that each
// file says what the project says; the Ethernet drivers of every channel the
// chip has.
TEST(RZAGeneration, ListsInOrderForEveryDriverUsedOrNot) {
    // The core's lists come first and go to the core's own folder, whose backslash in the
    // description becomes a path separator. Its SourceGeneration list runs before the one of the
    // chip's Core element. The drivers follow, then the common list, and last the extra list in
    // its own folder. The same sequence is expected in every case below.
    const std::vector<std::string> runs = {"core.lua -> cores/zero",
                                           "record.lua -> cores/zero",
                                           "intc.lua -> .",
                                           "timer.lua -> .",
                                           "uart.lua -> .",
                                           "e0.lua -> .",
                                           "e1.lua -> .",
                                           "e2.lua -> .",
                                           "common.lua -> .",
                                           "extra.lua -> extra"};
    const struct {
        const char* what;
        bool timer;
        bool uart;
        std::vector<bool> ethers;
    } cases[] = {
        {"nothing in use", false, false, {false, false, false}},
        {"timer and UART", true, true, {false, false, false}},
        {"one Ethernet channel", false, false, {false, true, false}},
        {"a file with fewer Ethernet channels than the chip", false, false, {true}},
    };
    for (const auto& c : cases) {
        CCpuProject project(kListsChip, {{"Ethernet.dexml", kListsEthernet}});
        FakeScriptLog log;
        project.Document()->SetScriptRunnerFactory(FakeScriptRunnerFactory(log));
        CRZAConfigs& configs = project.Configs();
        configs.timer.enable = c.timer;
        configs.uarts.at(0).enable = c.uart;
        // The last case leaves the project one Ethernet channel, yet e1.lua and e2.lua are still
        // expected: the chip's count decides which lists run, not the size of this vector.
        configs.ethers.resize(c.ethers.size());
        for (size_t i = 0; i < c.ethers.size(); ++i)
            configs.ethers.at(i).enable = c.ethers[i];
        const fs::path out = project.folder / "out";
        // Only the output folder itself is made here; the check on cores/zero below shows that the
        // generation creates subfolders by itself.
        fs::create_directories(out);
        EXPECT_EQ(project.Document()->Generate(out.string().c_str(), "GCC", project.Document()->GetLog()), 0)
            << c.what;
        EXPECT_EQ(Runs(log, out), runs) << c.what;
        EXPECT_TRUE(fs::is_directory(out / "cores" / "zero")) << c.what;
        // All ten scripts of a generation share a single engine.
        EXPECT_EQ(log.enginesMade, 1) << c.what << ": one interpreter for every list";
    }
}

TEST(RZAGeneration, TheBoardsCopiesOnlyForANamedBoard) {
    // Only Board matches a target in kListsChip. A dash, an empty text and an unknown name must
    // all behave as no board.
    const struct {
        const char* target;
        bool copied;
    } cases[] = {{"Board", true}, {"-", false}, {"", false}, {"Unknown", false}};
    for (const auto& c : cases) {
        // board.h is supplied in every case, so its absence from the output can only come from the
        // target name.
        CCpuProject project(kListsChip, {{"board.h", "/* board */\n"}, {"Ethernet.dexml", kListsEthernet}},
                            c.target);
        FakeScriptLog log;
        project.Document()->SetScriptRunnerFactory(FakeScriptRunnerFactory(log));
        const fs::path out = project.folder / "out";
        fs::create_directories(out);
        // An unknown board is not an error: the generation still returns 0.
        EXPECT_EQ(project.Document()->Generate(out.string().c_str(), "GCC", project.Document()->GetLog()), 0)
            << c.target;
        EXPECT_EQ(fs::exists(out / "board.h"), c.copied) << c.target;
        const auto texts = project.Frame().Texts();
        // The copy is reported by exactly one line, and without a copy no line mentions the file.
        EXPECT_EQ(std::count_if(texts.begin(), texts.end(),
                                [](const std::string& t) { return t.find("board.h") != std::string::npos; }),
                  c.copied ? 1 : 0)
            << c.target;
    }
}
