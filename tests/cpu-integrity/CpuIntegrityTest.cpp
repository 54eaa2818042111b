// The CPU plug-in never hands the target sources that do not match the
// project: the built program runs headless on variants of the sample project
// and of the plug-in's installation, and each case checks the exit status,
// the lines printed, that no generated file claims what the project does not
// say, and that what a good case generates compiles for the host and the
// Cortex-A9.

#include "GenerationSupport.h"

#include <cstdlib>
#include <functional>
#include <set>
#include <tuple>

namespace {

// This is joined to the bin folder with a slash before it and a file name straight after it, so
// the trailing slash has to stay. The file names in the installation columns of the tables below
// are relative to this folder, which is why the kernel's description is reached with "../../".
const std::string kCpuData = "Standard/CPU/RZA2/";

// One case: the sample edited, the installation changed, what the run must do.
struct Case {
    // The name becomes the suffix of the GoogleTest name, so it must be unique within its table
    // and hold nothing but ASCII letters, digits and underscores.
    const char* name;
    // Replacements in the sample's text (each must be there once at least;
    // the first one is replaced), then the kernel objects taken out of it by
    // their IDs.
    std::vector<std::pair<std::string, std::string>> edits;
    // These go after the edits have been made, so an ID that an edit renames has to be given here
    // in its new form. An ID that is not found fails the case.
    std::vector<std::string> dropped;
    // Files of the CPU plug-in's installation replaced (a null text removes the file).
    std::vector<std::pair<std::string, const char*>> installation;
    // In these tables 0 means the sources were generated, 1 that the project was refused, and 3
    // that a description file of the installation could not be used. The value also picks the
    // later checks: 1 asks for an empty output folder, and 0 sends the generated files to the
    // compilers.
    int status;
    // Whole lines the console must hold.
    std::vector<std::string> lines;
    // Texts no file of the output folder may hold, and texts a file must hold ("<file>: <text>").
    std::vector<std::string> claims = {};
    // The entry is cut at its first ": ", and everything after those two characters is searched
    // for, blanks included. In "rza2m_ostm_cfg.c:     89U," one of the five blanks belongs to the
    // separator, and the other four must match the indentation of the generated line.
    std::vector<std::string> holds = {};
    // The sample generated into the output folder first, so that a file the
    // run does not write again would be left; and whether no file of the
    // chip ("rza2m_*") may be left after the run. Only the files the readable
    // descriptions name can be known: rza2m_ether_cfg.c, which only the
    // Ethernet description names, stays when that one cannot be read (and,
    // its header gone, no longer compiles).
    bool overEarlierRun = false;
    bool noChipFiles = false;
    // This is a Windows language identifier: 1041 is Japanese and 1033 is English (United States).
    // The expected lines have to be written in the language chosen here, because they are compared
    // word for word.
    LANGID language = 1041;
};

// The kernel's routine of OS timer channel 0 in the sample, and the one of channel 1.
const char kTimer0Isr[] = R"(<Isr name="OSTM0" externaluse="true" objname="ostm0" CFG_ISRID="ID_ISR_TIM0">
      <CFG_ISRINTNO>88</CFG_ISRINTNO>
      <CFG_ISR>ostm_isr</CFG_ISR>
      <CFG_ISREXINF>0</CFG_ISREXINF>)";
// It replaces kTimer0Isr as one piece, so both texts must follow the sample's line breaks and
// indentation exactly. What comes after the piece in the sample stays, including the interrupt
// level, so the kernel line expected for channel 1 has the new interrupt 89 and argument 1 but
// still the level 120.
const char kTimer1Isr[] = R"(<Isr name="OSTM1" externaluse="true" objname="ostm1" CFG_ISRID="ID_ISR_TIM1">
      <CFG_ISRINTNO>89</CFG_ISRINTNO>
      <CFG_ISR>ostm_isr</CFG_ISR>
      <CFG_ISREXINF>1</CFG_ISREXINF>)";

// Every driver of the sample switched off in the CPU section.
const std::vector<std::pair<std::string, std::string>> kDriversOff = {
    {"<Timer enable=\"true\">", "<Timer enable=\"false\">"},
    {"<UART name=\"UART1\" enable=\"true\">", "<UART name=\"UART1\" enable=\"false\">"},
    {"<UART name=\"UART2\" enable=\"true\">", "<UART name=\"UART2\" enable=\"false\">"},
    {"<Ethernet name=\"Ethernet0\" enable=\"true\">", "<Ethernet name=\"Ethernet0\" enable=\"false\">"},
};
// And their objects in the kernel section.
const std::vector<std::string> kDriverObjects = {
    "ID_ISR_TIM0",      "DID_UART1",        "ID_FLG_SCIF1",     "ID_ISR_SCIF1_ERI", "ID_ISR_SCIF1_RXI",
    "ID_ISR_SCIF1_TXI", "ID_ISR_SCIF1_TEI", "DID_UART2",        "ID_FLG_SCIF2",     "ID_ISR_SCIF2_ERI",
    "ID_ISR_SCIF2_RXI", "ID_ISR_SCIF2_TXI", "ID_ISR_SCIF2_TEI", "ID_ISR_ETH0",      "ID_ETH_CTL_TSK1",
    "ID_ETH_SND_TSK1",  "ID_ETH_RCV_TSK1",  "ID_ETH_FLG1",      "ID_ETH_SND_MBX1",  "ID_ETH_RCV_MBX1",
};

// UART1's transmit buffer size in the sample, and a pin of the sample that is reset.
const std::string kUart1TxBuffer =
    "<UART name=\"UART1\" enable=\"true\">\n      <CFG_UARTID>DID_UART1</CFG_UARTID>\n"
    "      <CFG_UART_IPL>160</CFG_UART_IPL>\n      <CFG_UART_TXBUFSZ>1024";
// The text runs from the pin's name through its function setting, so a search for it lands on that
// pin and not on the first CFG_FUNC of the project. Callers that change the direction append the
// CFG_PDR line that follows, with the sample's indentation.
std::string ResetPin(const std::string& name) {
    return "name=\"" + name + "\">\n          <CFG_FUNC>0</CFG_FUNC>";
}

// The kernel's description, from the CPU plug-in's folder.
const std::string kKernelDescription = "../../Kernel/KuvoStdKnlCortexA/KuvoStdKnlCortexA.dexml";
// The text ends with an open parenthesis. A case adds the reason and then kNoKernelFiles, which
// closes it, so the three together make one whole console line.
const std::string kKernelUnreadable =
    "カーネルの定義ファイル \"$WORK/bin/Standard/Kernel/KuvoStdKnlCortexA/KuvoStdKnlCortexA.dexml\" "
    "を読み込めません (";
// The Japanese says that no kernel file is generated. The leading parenthesis closes the one
// kKernelUnreadable opens.
const std::string kNoKernelFiles = ")。カーネルのファイルは生成されません。";

// A case appends the reason in its own parentheses and then kNoChipFiles. The blank at the end is
// part of the message.
const std::string kDamaged = "定義ファイル \"$WORK/bin/Standard/CPU/RZA2/Ethernet.dexml\" を読み込めません ";
// The Japanese says that no chip file is generated. The constant has to stand above
// kChipUnreadable, which is built from it when the program starts: objects in one source file are
// initialized from top to bottom, and a later one would still be unset.
const std::string kNoChipFiles = "。チップのファイルは生成されません。";
const std::string kPinsUnreadable =
    "定義ファイル \"$WORK/bin/Standard/CPU/RZA2/RZA2M_GPIO.dexml\" を読み込めません ";
// The reason in parentheses is that there is no Settings element. An empty file, a file of blanks
// and a file with just a declaration and a comment all end with this one message, so three cases
// share it.
const std::string kChipUnreadable =
    "チップ \"RZ/A2M\" の定義ファイル \"$WORK/bin/Standard/CPU/RZA2/RZA2M.dexml\" を読み込めません "
    "(Settings 要素がありません)" +
    kNoChipFiles;

// The values follow the order of the members of Case, and trailing ones may be left out, so a case
// that sets the language must spell out everything before it. For the tick cases, 66 MHz gives
// 66000 counts a millisecond: 65075 ms is 4294950000 counts and fits below 4294967296, while 65076
// ms is 4295016000 and does not. A setting past the range of int is reported as not being an
// integer of the range (4294967295), one that int holds as being outside it (-1, 0).
const Case kCases[] = {
    // Good projects: what they generate says what they say, and compiles.
    {"TheSample", {}, {}, {}, 0, {}, {}, {"rza2m_exc_cfg.c: { 2U, (rza2m_exc_handler_t)0 }, /* SVC */"}},
    {"EveryDriverOffOverAnEarlierRun",
     kDriversOff,
     kDriverObjects,
     {},
     0,
     {},
     {"_USE 1", "1U, /* used */", "scif1_txbuf", "scif2_rxbuf", "ether0_txbuf", "RZA2M_OSTM_CHANNEL"},
     {"rza2m_ostm_cfg.c: 0U, /* used */", "rza2m_scif_cfg.c: /* SCIF1: not used */",
      "rza2m_ether_cfg.c: /* Ethernet0: not used */", "rza2m_cpu_cfg.h: #define RZA2M_OSTM_USE 0"},
     true},
    {"TimerChannel1WithItsRoutine",
     {{"<CFG_TIM_CH>0</CFG_TIM_CH>", "<CFG_TIM_CH>1</CFG_TIM_CH>"}, {kTimer0Isr, kTimer1Isr}},
     {},
     {},
     0,
     {},
     {"ID_ISR_TIM0"},
     {"rza2m_ostm_cfg.c:     89U, /* interrupt ID */",
      "kernel_cfg.c: [ID_ISR_TIM1 - 1] = { { TA_HLNG, (VP_INT)(1), 89, ostm_isr }, 120 },"}},

    // The drivers' kernel objects against the kernel section.
    {"TimerChannel1WithChannel0sRoutine",
     {{"<CFG_TIM_CH>0</CFG_TIM_CH>", "<CFG_TIM_CH>1</CFG_TIM_CH>"}},
     {},
     {},
     1,
     {"[CPU] Timer: enable = \"true\", CFG_TIM_CH = \"1\", CFG_TIM_IPL = \"120\": timer channel 1 needs ISR "
      "ID_ISR_TIM1 (interrupt 89); the kernel has ID_ISR_TIM0 (88)"},
     {},
     {},
     false,
     false,
     1033},
    {"Scif3OnWithoutItsObjects",
     {{"<UART name=\"UART3\" enable=\"false\">", "<UART name=\"UART3\" enable=\"true\">"}},
     {},
     {},
     1,
     {"[CPU] UART3: enable = \"true\": SCIF3 には デバイス DID_UART3 (関数 scif_dev) が必要ですが、"
      "カーネルにありません。",
      "[CPU] UART3: enable = \"true\": SCIF3 には イベントフラグ ID_FLG_SCIF3 "
      "が必要ですが、カーネルにありません。",
      "[CPU] UART3: enable = \"true\", CFG_UART_IPL = \"160\": SCIF3 には ISR ID_ISR_SCIF3_TEI "
      "(割込み番号 322, 割込みレベル 160) が必要ですが、カーネルにありません。"}},
    {"Ethernet1OnWithoutItsObjects",
     {{"<Ethernet name=\"Ethernet1\" enable=\"false\">", "<Ethernet name=\"Ethernet1\" enable=\"true\">"}},
     {},
     {},
     1,
     {"[CPU] Ethernet1: enable = \"true\", CFG_ETHER_INTILVL = \"160\": Ethernet1 には ISR ID_ISR_ETH1 "
      "(割込み番号 360, 割込みレベル 160) が必要ですが、カーネルにありません。",
      "[CPU] Ethernet1: enable = \"true\": Ethernet1 には タスク ID_ETH_RCV_TSK2 (関数 ether_rcv_task) "
      "が必要ですが、カーネルにありません。",
      "[CPU] Ethernet1: enable = \"true\": Ethernet1 には メールボックス ID_ETH_RCV_MBX2 "
      "が必要ですが、カーネルにありません。"}},
    {"Scif1LevelChangedInTheCpuSectionOnly",
     {{"<CFG_UARTID>DID_UART1</CFG_UARTID>\n      <CFG_UART_IPL>160",
       "<CFG_UARTID>DID_UART1</CFG_UARTID>\n      <CFG_UART_IPL>96"}},
     {},
     {},
     1,
     {"[CPU] UART1: enable = \"true\", CFG_UART_IPL = \"96\": SCIF1 には ISR ID_ISR_SCIF1_ERI "
      "(割込みレベル 96) が必要ですが、カーネルにあるのは ID_ISR_SCIF1_ERI (160) です。"}},
    {"DriversOffWithTheirObjectsLeft",
     kDriversOff,
     {},
     {},
     1,
     {"[CPU] Timer: enable = \"false\": タイマチャネル0 は使用していませんが、カーネルに ISR ID_ISR_TIM0 "
      "が残っています。",
      "[CPU] UART2: enable = \"false\": SCIF2 は使用していませんが、カーネルに デバイス DID_UART2 "
      "が残っています。",
      "[CPU] Ethernet0: enable = \"false\": Ethernet0 は使用していませんが、カーネルに タスク "
      "ID_ETH_CTL_TSK1 "
      "が残っています。"}},
    // A device ID the CPU's files name that the kernel's device of the channel does not have.
    {"AUartDeviceIdTheKernelLacks",
     {{"<CFG_UARTID>DID_UART1</CFG_UARTID>", "<CFG_UARTID>DID_CONSOLE</CFG_UARTID>"}},
     {},
     {},
     1,
     {"[CPU] UART1: CFG_UARTID = \"DID_CONSOLE\": SCIF1 のデバイスはカーネルでは DID_UART1 です。"}},

    // A damaged installation ends as a failed generation and leaves no chip file.
    {"AnEmptyChipDescription", {}, {}, {{"RZA2M.dexml", ""}}, 3, {kChipUnreadable}},
    {"AChipDescriptionOfBlanks", {}, {}, {{"RZA2M.dexml", "  \n\t\r\n  "}}, 3, {kChipUnreadable}},
    {"AChipDescriptionOfADeclaration",
     {},
     {},
     {{"RZA2M.dexml", "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!-- nothing -->\n"}},
     3,
     {kChipUnreadable}},
    {"EthernetDescriptionMissing",
     {},
     {},
     {{"Ethernet.dexml", nullptr}},
     3,
     {kDamaged + "(cannot open file)" + kNoChipFiles},
     {"RZA2M_ETHER0_USE 1"},
     {},
     true,
     true},
    {"AnEmptyPinDescription",
     {},
     {},
     {{"RZA2M_GPIO.dexml", ""}},
     3,
     {kPinsUnreadable + "(Settings 要素がありません)" + kNoChipFiles},
     {},
     {},
     false,
     true},
    {"APinDescriptionCutShort",
     {},
     {},
     {{"RZA2M_GPIO.dexml", "<Settings><Configurations>"}},
     3,
     {kPinsUnreadable + "(line 1: unexpected end of data)" + kNoChipFiles},
     {},
     {},
     false,
     true},
    {"EthernetDescriptionDamaged",
     {},
     {},
     {{"Ethernet.dexml", "<Settings><Configurations>"}},
     3,
     {kDamaged + "(line 1: unexpected end of data)" + kNoChipFiles},
     {"RZA2M_ETHER0_USE 1"},
     {},
     true,
     true},

    // Values outside what the description allows, names that are no C identifiers, pins the chip lacks.
    {"TimerChannel7",
     {{"<CFG_TIM_CH>0</CFG_TIM_CH>", "<CFG_TIM_CH>7</CFG_TIM_CH>"}},
     {},
     {},
     1,
     {"[CPU] Timer: CFG_TIM_CH = \"7\": どの選択肢 (0, 1, 2) でもありません。"}},
    {"TimerChannelMinus1",
     {{"<CFG_TIM_CH>0</CFG_TIM_CH>", "<CFG_TIM_CH>-1</CFG_TIM_CH>"}},
     {},
     {},
     1,
     {"[CPU] Timer: CFG_TIM_CH = \"-1\": どの選択肢 (0, 1, 2) でもありません。"}},
    {"SevenUartsOnAFiveChannelChip",
     {{"  </CPU>",
       "    <UART name=\"UART5\" enable=\"false\"/>\n    <UART name=\"UART6\" enable=\"true\"/>\n  </CPU>"}},
     {},
     {},
     1,
     {"[CPU]: UART 要素が 7 個ありますが、チップのチャネルは 5 個です。"}},
    {"Ethernet2OnATwoChannelChip",
     {{"  </CPU>", "    <Ethernet name=\"Ethernet2\" enable=\"true\"/>\n  </CPU>"}},
     {},
     {},
     1,
     {"[CPU]: Ethernet 要素が 3 個ありますが、チップのチャネルは 2 個です。"}},
    {"ClockRatio9",
     {{"<CFG_RZ_CLK_RATIO1>0</CFG_RZ_CLK_RATIO1>", "<CFG_RZ_CLK_RATIO1>9</CFG_RZ_CLK_RATIO1>"}},
     {},
     {},
     1,
     {"[CPU] Clock: CFG_RZ_CLK_RATIO1 = \"9\": どの選択肢 (0, 1, 2, 3, 4) でもありません。"}},
    {"ClockRatioMinus1",
     {{"<CFG_RZ_CLK_RATIO1>0</CFG_RZ_CLK_RATIO1>", "<CFG_RZ_CLK_RATIO1>-1</CFG_RZ_CLK_RATIO1>"}},
     {},
     {},
     1,
     {"[CPU] Clock: CFG_RZ_CLK_RATIO1 = \"-1\": どの選択肢 (0, 1, 2, 3, 4) でもありません。"}},
    {"ClockMode2",
     {{"<CFG_RZ_MD_CLK>1</CFG_RZ_MD_CLK>", "<CFG_RZ_MD_CLK>2</CFG_RZ_MD_CLK>"}},
     {},
     {},
     1,
     {"[CPU] Clock: CFG_RZ_MD_CLK = \"2\": どの選択肢 (0, 1) でもありません。"}},
    // Values that are no numbers: never the default the project does not hold.
    {"ClockInputNotANumber",
     {{"<CFG_RZ_EXTAL1>12000000</CFG_RZ_EXTAL1>", "<CFG_RZ_EXTAL1>12abc</CFG_RZ_EXTAL1>"}},
     {},
     {},
     1,
     {"[CPU] Clock: CFG_RZ_EXTAL1 = \"12abc\": 10000000～12000000 の整数ではありません。"}},
    {"ClockInputInHexadecimal",
     {{"<CFG_RZ_EXTAL1>12000000</CFG_RZ_EXTAL1>", "<CFG_RZ_EXTAL1>0x10</CFG_RZ_EXTAL1>"}},
     {},
     {},
     1,
     {"[CPU] Clock: CFG_RZ_EXTAL1 = \"0x10\": not an integer from 10000000 to 12000000."},
     {},
     {},
     false,
     false,
     1033},
    {"UartBufferOfAllOnes",
     {{kUart1TxBuffer, kUart1TxBuffer.substr(0, kUart1TxBuffer.size() - 4) + "4294967295"}},
     {},
     {},
     1,
     {"[CPU] UART1: CFG_UART_TXBUFSZ = \"4294967295\": 16～65536 の整数ではありません。"}},
    {"UartBufferMinus1",
     {{kUart1TxBuffer, kUart1TxBuffer.substr(0, kUart1TxBuffer.size() - 4) + "-1"}},
     {},
     {},
     1,
     {"[CPU] UART1: CFG_UART_TXBUFSZ = \"-1\": 範囲 16～65536 の外です。"}},
    {"UartBufferZero",
     {{kUart1TxBuffer, kUart1TxBuffer.substr(0, kUart1TxBuffer.size() - 4) + "0"}},
     {},
     {},
     1,
     {"[CPU] UART1: CFG_UART_TXBUFSZ = \"0\": 範囲 16～65536 の外です。"}},
    {"DeviceIdWithANewLine",
     {{"<CFG_UARTID>DID_UART1</CFG_UARTID>", "<CFG_UARTID>DID_UART1\n#error injected</CFG_UARTID>"}},
     {},
     {},
     1,
     {"[CPU] UART1: CFG_UARTID = \"DID_UART1\\n#error injected\": C の識別子ではありません。"}},
    {"DeviceIdWithABlank",
     {{"<CFG_UARTID>DID_UART1</CFG_UARTID>", "<CFG_UARTID>DID UART1</CFG_UARTID>"}},
     {},
     {},
     1,
     {"[CPU] UART1: CFG_UARTID = \"DID UART1\": C の識別子ではありません。"}},
    {"PinsTheChipDoesNotHave",
     {{ResetPin("P0_7"), "name=\"P0_7\">\n          <CFG_FUNC>3</CFG_FUNC>"},
      {ResetPin("P1_5") + "\n          <CFG_PDR>0",
       "name=\"P1_5\">\n          <CFG_FUNC>0</CFG_FUNC>\n          <CFG_PDR>3"}},
     {},
     {},
     1,
     {"[CPU] GPIO P0_7: CFG_FUNC = \"3\": チップにこの端子はありません。",
      "[CPU] GPIO P1_5: CFG_PDR = \"3\": チップにこの端子はありません。"}},
    {"APinDirectionNoListHas",
     {{ResetPin("P0_1") + "\n          <CFG_PDR>0",
       "name=\"P0_1\">\n          <CFG_FUNC>0</CFG_FUNC>\n          <CFG_PDR>258"}},
     {},
     {},
     1,
     {"[CPU] GPIO P0_1: CFG_PDR = \"258\": どの選択肢 (0, 2, 3) でもありません。"}},
    {"AnExceptionRoutineNamedLikeAKeyword",
     {{"hdr=\"undef_handler\"", "hdr=\"int\""}},
     {},
     {},
     1,
     {"[CPU] Core0 Exception 1: hdr = \"int\": C の識別子ではありません。"}},

    // Numbers: one reading with one rule for every setting, and the C each becomes.
    {"ANumberWithAPlusSign",
     {{"<CFG_RZ_EXTAL1>12000000</CFG_RZ_EXTAL1>", "<CFG_RZ_EXTAL1>+12000000</CFG_RZ_EXTAL1>"},
      {"<CFG_TIM_IPL>120</CFG_TIM_IPL>", "<CFG_TIM_IPL>+120</CFG_TIM_IPL>"}},
     {},
     {},
     0,
     {},
     {},
     {"rza2m_cpu_cfg.h: #define RZA2M_EXTAL1_HZ 12000000UL", "rza2m_cpu_cfg.h: #define RZA2M_OSTM_IPL 120"}},
    // One tick in counts of the P1 clock (66 MHz in the sample): 32 bits at most.
    {"TheLongestTickTheTimerCounts",
     {{"<CFG_TICK>1</CFG_TICK>", "<CFG_TICK>65075</CFG_TICK>"}},
     {"ID_CYC_LED"},
     {},
     0,
     {},
     {},
     {"rza2m_ostm_cfg.c:     4294950000UL, /* one tick (65075 ms) in timer counts */"}},
    {"ATickLongerThanTheTimerCounts",
     {{"<CFG_TICK>1</CFG_TICK>", "<CFG_TICK>65076</CFG_TICK>"}},
     {"ID_CYC_LED"},
     {},
     1,
     {"[CPU] Timer: CFG_RZ_P1_CLK = \"66000000\", CFG_TICK = \"65076\": 1 ティックはタイマの 4295016000 "
      "カウントで、32 ビットに収まりません。"}},
    {"AnExceptionNumberOfAllOnes",
     {{"no=\"1\" atr=\"0\" type=\"Undefined instruction\"",
       "no=\"4294967295\" atr=\"0\" type=\"Undefined instruction\""}},
     {},
     {},
     0,
     {},
     {"-1U"},
     {"rza2m_exc_cfg.c:     { 4294967295U, undef_handler }, /* Undefined instruction */"}},

    // A kernel description that is none is the installation's fault: the
    // project is not blamed, and no kernel file is made.
    {"AnEmptyKernelDescription",
     {},
     {},
     {{kKernelDescription, ""}},
     3,
     {kKernelUnreadable + "Settings 要素がありません" + kNoKernelFiles}},
    {"AKernelDescriptionCutShort",
     {},
     {},
     {{kKernelDescription, "<Settings><Configurations>"}},
     3,
     {"Error: the kernel description \"$WORK/bin/Standard/Kernel/KuvoStdKnlCortexA/KuvoStdKnlCortexA.dexml\" "
      "could not be read."}},
    {"AKernelDescriptionWithoutItsKernelCategory",
     {},
     {},
     {{kKernelDescription, "<Settings><Configurations/><SourceGeneration/></Settings>"}},
     3,
     {kKernelUnreadable + "Configurations に Kernel カテゴリがありません" + kNoKernelFiles}},
    {"AKernelDescriptionWithoutConfigurations",
     {},
     {},
     {{kKernelDescription, "<Settings><SourceGeneration/></Settings>"}},
     3,
     {kKernelUnreadable + "Configurations 要素がありません" + kNoKernelFiles}},
    {"AKernelDescriptionWithoutConfigurationsInEnglish",
     {},
     {},
     {{kKernelDescription, "<Settings><SourceGeneration/></Settings>"}},
     3,
     {"The kernel's description file \"$WORK/bin/Standard/Kernel/KuvoStdKnlCortexA/KuvoStdKnlCortexA.dexml\" "
      "cannot be read (no Configurations element); no kernel file is generated."},
     {},
     {},
     false,
     false,
     1033},
};

// The text without the element of the kernel object whose ID is id (and its line).
void DropKernelObject(std::string& text, const std::string& id) {
    // The pattern starts at "ID=" so that it also matches the end of longer attribute names such
    // as CFG_ISRID. The closing quote and bracket make it match the whole ID, not the start of a
    // longer one, and require the attribute to be the last of its start tag.
    const size_t at = text.find("ID=\"" + id + "\">");
    // An ASSERT leaves this function but not its caller, so the test goes on with the object still
    // in the text; it is already marked as failed by then. The macro needs a function that returns
    // void, which is why the text is changed through a reference.
    ASSERT_NE(at, std::string::npos) << id;
    // When the tag stands on the first line, rfind gives npos, and adding 1 wraps it to 0, the
    // start of the text.
    const size_t start = text.rfind('\n', at) + 1;
    const size_t tagStart = text.find('<', start) + 1;
    // The tag's name is taken from the text, so one function serves ISRs, tasks, flags and the
    // other objects. For a line that starts with <Isr name="OSTM0" it is "Isr", the characters
    // between the bracket and the first blank.
    const std::string tag = text.substr(tagStart, text.find(' ', tagStart) - tagStart);
    // The search takes the first closing tag of that name after the ID, so it relies on kernel
    // objects not holding an element with their own tag name.
    const size_t end = text.find("</" + tag + ">", at);
    ASSERT_NE(end, std::string::npos) << id;
    // Whole lines are removed, from the start of the opening tag's line through the line break
    // after the closing tag. Anything else on those lines would go too.
    text.erase(start, text.find('\n', end) + 1 - start);
}

// Each case gets its own fixture object. The helpers change the copy of the project and the
// settings of the installed program, and never the sample in the source tree.
class CpuIntegrity : public ProgramFolderTest, public ::testing::WithParamInterface<Case> {
protected:
    // The path points into the source tree, so what it names must be read and not written.
    std::string Sample() const { return std::string(KUVO_SOURCE_DIR) + "/samples/RZA2M/KuvoProject.tvc"; }

    // The sample with the case's edits, saved where the test works (the
    // edits are ASCII, the sample's other texts stay code page 932).
    std::string EditedSample(const Case& c) {
        // The text is handled as plain bytes. No conversion takes place, so the Japanese bytes of
        // code page 932 that no edit touches come out as they went in.
        std::string text = ReadFile(Sample());
        // The edits are made one after the other on the same text, so a later one can match what
        // an earlier one put in. Each changes just the first place where its text is found.
        for (const auto& edit : c.edits) {
            const size_t at = text.find(edit.first);
            // This is an EXPECT because an ASSERT cannot be used in a function that returns a
            // value. The test below is therefore needed: replace would throw on npos and hide the
            // message that names the missing text.
            EXPECT_NE(at, std::string::npos) << edit.first;
            if (at != std::string::npos)
                text.replace(at, edit.first.size(), edit.second);
        }
        // The objects are dropped last, so the edits still find the sample's kernel section
        // complete.
        for (const std::string& id : c.dropped)
            DropKernelObject(text, id);
        const std::string path = work + "/project.tvc";
        WriteFile(path, text);
        return path;
    }

    // The installed settings hold 1041, so the replacement turns that into the wanted identifier,
    // and for 1041 it leaves the text as it was. It has to come before the program's first run in
    // a test, or that run would print in the other language.
    void UseLanguage(LANGID language) {
        std::string options = ReadFile(bin + "/KuvoConfigurator.settings");
        ReplaceAll(options, ">1041<", ">" + std::to_string(language) + "<");
        WriteFile(bin + "/KuvoConfigurator.settings", options);
    }
};

// The text is split at line feeds. A final line feed adds no empty entry, empty lines in between
// are kept, and a carriage return would stay at the end of its line and spoil an exact comparison.
// The tests of the later namespaces use this function too.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The order of the steps matters. The language comes first because it affects each run, the
// earlier run needs the installation intact, and the damage and the edits come just before the run
// that is judged.
TEST_P(CpuIntegrity, GenerationMatchesTheProjectOrFails) {
    const Case& c = GetParam();
    UseLanguage(c.language);
    if (c.overEarlierRun) {
        // The earlier run takes the unedited sample. It is an ASSERT because without its files in
        // the folder a check for leftovers would pass without having tested anything.
        ASSERT_EQ(Run(Sample(), out), 0) << console << errors;
    }
    for (const auto& file : c.installation) {
        // The test is for a null pointer and not for an empty text: "" writes an empty file, which
        // the program must report differently from a file that is missing.
        if (file.second)
            WriteFile(bin + "/" + kCpuData + file.first, file.second);
        else
            fs::remove(bin + "/" + kCpuData + file.first);
    }
    const std::string project = EditedSample(c);

    // On a mismatch the test goes on, so that the messages and files that went with the wrong
    // status are reported as well.
    EXPECT_EQ(Run(project, out), c.status) << console << errors;
    // The progress lines, and the failure lines as written and without their prefix.
    std::vector<std::string> printed = Lines(console);
    // A failure line goes in twice, whole and without the seven characters of "Error: ". A case
    // can then give it either way, as AKernelDescriptionCutShort does with the prefix and its
    // neighbours without it.
    for (const std::string& line : Lines(errors)) {
        printed.push_back(line);
        if (line.rfind("Error: ", 0) == 0)
            printed.push_back(line.substr(7));
    }
    // The comparison takes whole lines, so an added blank or a changed word fails. Further lines
    // that the case does not name are accepted.
    for (const std::string& line : c.lines)
        EXPECT_NE(std::find(printed.begin(), printed.end(), line), printed.end()) << line << "\n"
                                                                                  << console << errors;
    // A refused project must leave the folder empty. After an earlier run the folder already holds
    // that run's files, so the check cannot be made then.
    if (c.status == 1 && !c.overEarlierRun) {
        EXPECT_EQ(FileNames(out), std::vector<std::string>{}) << "validation failed: nothing is generated";
    }

    // Only the first entry of the installation is looked at, so a case that damages the kernel's
    // description together with other files has to list it first.
    const bool kernelDamaged = !c.installation.empty() && c.installation.front().first == kKernelDescription;
    for (const std::string& file : FileNames(out)) {
        // A damaged kernel description must not yield a file whose name starts with "kernel_".
        // Chip files are not judged here, and may be there or not.
        EXPECT_FALSE(kernelDamaged && file.compare(0, 7, "kernel_") == 0) << file << " is made";
        // This is the single file allowed to stay when the Ethernet description is missing or
        // damaged. Like the test above, it looks at the first entry of the installation.
        const bool unknown = file == "rza2m_ether_cfg.c" && !c.installation.empty() &&
                             c.installation.front().first == "Ethernet.dexml";
        // This covers files the failed run wrote as well as ones an earlier run left, because the
        // folder is listed after both.
        EXPECT_FALSE(c.noChipFiles && !unknown && file.compare(0, 6, "rza2m_") == 0) << file << " is left";
        const std::string text = ReadFile(out + "/" + file);
        // A claim is searched for in each file that is left, so a short one reaches far: "_USE 1"
        // catches the switch of any driver. It must not be so short that it also matches text that
        // is right.
        for (const std::string& claim : c.claims)
            EXPECT_EQ(text.find(claim), std::string::npos) << file << " holds " << claim;
    }
    // The files are read whether the run succeeded or not, so a case that expects a failure should
    // leave this list empty unless the file is there anyway.
    for (const std::string& hold : c.holds) {
        const size_t colon = hold.find(": ");
        const std::string text = ReadFile(out + "/" + hold.substr(0, colon));
        EXPECT_NE(text.find(hold.substr(colon + 2)), std::string::npos) << hold << "\n" << text;
    }
    // The compilers are asked only after a successful run, since a failed one does not promise a
    // complete set of files.
    if (c.status != 0)
        return;
    ExpectSourcesCompileEverywhere(work, out);
    // Here the generated files are compiled as a single source, after the separate compilation
    // above. This shows what separate compilation cannot: two files that define the same name, or
    // declare one with different types.
    ExpectCompilesTogether(
        work, out,
        "#include \"kernel_cfg.c\"\n#include \"rza2m_drivers.h\"\n#include \"rza2m_cpu.h\"\n"
        "#include \"rza2m_ostm_cfg.c\"\n#include \"rza2m_scif_cfg.c\"\n"
        "#include \"rza2m_ether_cfg.c\"\n#include \"rza2m_exc_cfg.c\"\n"
        "#include \"rza2m_intc_cfg.c\"\n#include \"rza2m_pins.c\"\n");
}

// GoogleTest finds this through the namespace of Case, so it has to stay beside the type. Without
// it a failing case would be printed as the bytes of the structure.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, CpuIntegrity, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             // The name is used as it stands, so characters that GoogleTest does
                             // not take in a test name have to be kept out of the table itself.
                             return std::string(info.param.name);
                         });

} // namespace

// ---------------------------------------------------------------------------
// Every text a CPU generator writes, against texts C cannot take as they are:
// the run refuses the project with a line naming the key (status 1, nothing
// written), refuses a description that holds one (status 3, no chip file), or
// writes sources that compile and hold the value as C holds it.

namespace hostile {

// Where a text lives: the project (code page 932, as the program writes it),
// or a file of the installation (the chip description in UTF-8, the chip
// catalogue in code page 932).
enum class Source { kProject, kDescription, kCatalogue };

// A key describes one place where a text can be put in. The test fills the pattern twice, with the
// sample's value to find the place and with the hostile one to replace it, so the pattern must
// hold "%s" and match the file's text exactly.
struct Key {
    const char* name;
    Source source;
    const char* file;   // of the installation
    std::string before; // the text around the value, "%s" where it stands
    std::string sample; // the value the sample holds
    bool attribute;     // an XML attribute: quotes and line breaks as references
};

// The value DID_UART1 in the search text is what leads to the first UART and not to the others,
// and the expected messages name UART1 accordingly.
const Key kUartId{"CFG_UARTID", Source::kProject, "", "<CFG_UARTID>%s</CFG_UARTID>", "DID_UART1", false};
// The exception's kind is part of the pattern, so the hdr attribute of this exception is changed,
// whatever the others hold.
const Key kRoutine{"hdr", Source::kProject, "", "type=\"Undefined instruction\" hdr=\"%s\"", "undef_handler",
                   true};
// The number and the attribute before it fix the place. The routine after it is left alone, so the
// generated entry still names undef_handler.
const Key kKind{"type", Source::kProject, "", "no=\"1\" atr=\"0\" type=\"%s\"", "Undefined instruction",
                true};
// The patterns differ between channels just by the address, so the sample's address chooses the
// channel. The expected messages name UART1 for it.
const Key kRegisters{"CFG_UART_REG", Source::kDescription,
                     "RZA2M.dexml",  "<Parameter symbol=\"CFG_UART_REG\">%s</Parameter>",
                     "0xE8007800",   false};
// The first core with this name in the catalogue is changed. The project stays as it is, so what
// the generated header shows comes from the catalogue.
const Key kCoreName{"core", Source::kCatalogue, "RZA2Chips.xml", "core=\"%s\"", "Cortex-A9", true};

// The hostile values; a full-width "12" as the source holds it.
const std::string kFullWidth = "\xEF\xBC\x91\xEF\xBC\x92";
// These are the same two characters in code page 932, the bytes 0x82 0x50 0x82 0x51. In generated
// C comments 0x82 appears as the octal escape \202, while 0x50 and 0x51 are the letters P and Q,
// which gives the expected text \202P\202Q.
const std::string kFullWidthCp932 = "\x82\x50\x82\x51";

// A case puts one value in one place. A run that must fail is judged by its message, and one that
// must succeed by the texts in its files, so a case fills either line or holds and leaves the
// other empty.
struct Case {
    const char* name;
    // This points to one of the constants above, which live as long as the program, so the table
    // can be copied freely.
    const Key* key;
    // The value is given as the program should see it after reading the file. Escaping for XML and
    // the change of code page are left to Held.
    std::string value;
    int status;
    // A whole line the console must hold, or, for a run that generates, the
    // texts files hold ("<file>: <text>").
    std::string line;
    std::vector<std::string> holds;
    // These texts must be in no generated file, for instance undef_handler once the routine has
    // been emptied.
    std::vector<std::string> claims = {};
};

// The Japanese says that the value is not a C identifier.
const std::string kNotIdentifier = "C の識別子ではありません。";
// The Japanese says that the value is neither the name of a C function nor an address from 0 to
// 0xFFFFFFFF, written in decimal or as 0x and hexadecimal digits.
const std::string kNeither =
    "C の関数名でもアドレス (10 進数か 0x と 16 進数、0～0xFFFFFFFF) でもありません。";
// The Japanese says that the value is not an address from 0 to 0xFFFFFFFF. Unlike the message
// above, it offers no name as a choice, since a register base has to be a number.
const std::string kNotAddress = "0～0xFFFFFFFF のアドレス (10 進数か 0x と 16 進数) ではありません。";

// The first argument is the value as the message shows it, which is not always the value itself: a
// line break is shown as a backslash and an n, so the message remains one line and can be compared
// as one.
std::string UartLine(const std::string& shown, const std::string& problem) {
    return "[CPU] UART1: CFG_UARTID = \"" + shown + "\": " + problem;
}
std::string RoutineLine(const std::string& shown, const std::string& problem) {
    return "[CPU] Core0 Exception 1: hdr = \"" + shown + "\": " + problem;
}
std::string KindHeld(const std::string& comment) {
    return "rza2m_exc_cfg.c:     { 1U, undef_handler }, /* " + comment + " */";
}
// The fault is in the description and not in the project, so the message names the file first and
// ends by saying that no chip file is generated.
std::string RegistersLine(const std::string& shown) {
    return "定義ファイル \"$WORK/bin/Standard/CPU/RZA2/RZA2M.dexml\" の UART1: CFG_UART_REG = \"" + shown +
           "\": " + kNotAddress + " チップのファイルは生成されません。";
}
// The part before the parentheses is fixed, because the catalogue's text must show up in the
// parentheses and nowhere else in the line.
std::string CoreHeld(const std::string& comment) {
    return "rza2m_core.h: /* Core 0: CortexA9 (" + comment + ") */";
}

// Similar values are tried on five keys, and the outcome depends on the key. A device ID must be
// an identifier. A routine may also be an address, or blank for none. A register base may be empty
// but not blank. Free texts go into comments escaped. For addresses 2147483648 (2 to the 31st)
// passes although it exceeds int, while 4294967296 (2 to the 32nd) is one past the last address.
// The trigraph is written "?\?/" so that this source does not form one itself.
const Case kCases[] = {
    {"DeviceIdEmpty", &kUartId, "", 1, UartLine("", "デバイスIDが空白です。"), {}},
    {"DeviceIdBlank", &kUartId, " ", 1, UartLine(" ", kNotIdentifier), {}},
    {"DeviceIdLeadingDigits", &kUartId, "12abc", 1, UartLine("12abc", kNotIdentifier), {}},
    {"DeviceIdTwoWords", &kUartId, "a b", 1, UartLine("a b", kNotIdentifier), {}},
    {"DeviceIdTrigraph", &kUartId, "?\?/", 1, UartLine("?\?/", kNotIdentifier), {}},
    {"DeviceIdQuote", &kUartId, "\"", 1, UartLine("\"", kNotIdentifier), {}},
    {"DeviceIdBackslash", &kUartId, "\\", 1, UartLine("\\", kNotIdentifier), {}},
    {"DeviceIdLineBreak", &kUartId, "\n", 1, UartLine("\\n", kNotIdentifier), {}},
    {"DeviceIdFullWidth", &kUartId, kFullWidth, 1, UartLine(kFullWidth, kNotIdentifier), {}},
    {"DeviceIdPastInt", &kUartId, "2147483648", 1, UartLine("2147483648", kNotIdentifier), {}},
    {"DeviceIdPastLongLong",
     &kUartId,
     "9223372036854775808",
     1,
     UartLine("9223372036854775808", kNotIdentifier),
     {}},
    {"DeviceIdKeyword", &kUartId, "int", 1, UartLine("int", kNotIdentifier), {}},
    {"DeviceIdCommentEnd", &kUartId, "*/", 1, UartLine("*/", kNotIdentifier), {}},
    {"DeviceIdReserved",
     &kUartId,
     "_DID_UART1",
     1,
     UartLine("_DID_UART1", "SCIF1 のデバイスはカーネルでは DID_UART1 です。"),
     {}},
    {"DeviceIdOfAnotherChannel",
     &kUartId,
     "DID_UART2",
     1,
     UartLine("DID_UART2", "SCIF1 のデバイスはカーネルでは DID_UART1 です。"),
     {}},

    {"RoutineEmpty",
     &kRoutine,
     "",
     0,
     "",
     {"rza2m_exc_cfg.c:     { 1U, (rza2m_exc_handler_t)0 }, /* Undefined instruction */"},
     {"undef_handler"}},
    {"RoutineBlank",
     &kRoutine,
     " ",
     0,
     "",
     {"rza2m_exc_cfg.c:     { 1U, (rza2m_exc_handler_t)0 }, /* Undefined instruction */"}},
    {"RoutineLeadingDigits", &kRoutine, "12abc", 1, RoutineLine("12abc", kNeither), {}},
    {"RoutineTwoWords", &kRoutine, "a b", 1, RoutineLine("a b", kNeither), {}},
    {"RoutineTrigraph", &kRoutine, "?\?/", 1, RoutineLine("?\?/", kNeither), {}},
    {"RoutineQuote", &kRoutine, "\"", 1, RoutineLine("\"", kNeither), {}},
    {"RoutineBackslash", &kRoutine, "\\", 1, RoutineLine("\\", kNeither), {}},
    {"RoutineLineBreak", &kRoutine, "\n", 1, RoutineLine("\\n", "制御文字があります。"), {}},
    {"RoutineFullWidth", &kRoutine, kFullWidth, 1, RoutineLine(kFullWidth, kNeither), {}},
    {"RoutineAtAnAddressPastInt",
     &kRoutine,
     "2147483648",
     0,
     "",
     {"rza2m_exc_cfg.c:     { 1U, (rza2m_exc_handler_t)(2147483648) }, /* Undefined instruction */"}},
    {"RoutineAtAHexadecimalAddress",
     &kRoutine,
     "0x18000000",
     0,
     "",
     {"rza2m_exc_cfg.c:     { 1U, (rza2m_exc_handler_t)(0x18000000) }, /* Undefined instruction */"}},
    {"RoutinePastLongLong",
     &kRoutine,
     "9223372036854775808",
     1,
     RoutineLine("9223372036854775808", kNeither),
     {}},
    {"RoutineKeyword", &kRoutine, "int", 1, RoutineLine("int", kNotIdentifier), {}},
    {"RoutineCommentEnd", &kRoutine, "*/", 1, RoutineLine("*/", kNeither), {}},
    {"RoutineOfAKernelTask",
     &kRoutine,
     "main_task",
     1,
     RoutineLine("main_task", "カーネルの ID_MAIN_TASK CFG_TASK が、型の違う関数として使っている名前です。"),
     {}},
    {"RoutineNamedLikeACpuTable",
     &kRoutine,
     "rza2m_exc_cfg_table",
     1,
     RoutineLine("rza2m_exc_cfg_table",
                 "CPU のファイルが使う名前 (rza2m_ か RZA2M_ で始まる名前、<stdint.h> の名前) です。"),
     {}},

    {"KindEmpty", &kKind, "", 0, "", {"rza2m_exc_cfg.c:     { 1U, undef_handler },\n"}},
    {"KindBlank", &kKind, " ", 0, "", {KindHeld(" ")}},
    {"KindLeadingDigits", &kKind, "12abc", 0, "", {KindHeld("12abc")}},
    {"KindTwoWords", &kKind, "a b", 0, "", {KindHeld("a b")}},
    {"KindTrigraph", &kKind, "?\?/", 0, "", {KindHeld("?\\?/")}},
    {"KindQuote", &kKind, "\"", 0, "", {KindHeld("\\\"")}},
    {"KindBackslash", &kKind, "\\", 0, "", {KindHeld("\\\\")}},
    {"KindLineBreak", &kKind, "\n", 0, "", {KindHeld("\\012")}},
    {"KindFullWidth", &kKind, kFullWidth, 0, "", {KindHeld("\\202P\\202Q")}},
    {"KindPastInt", &kKind, "2147483648", 0, "", {KindHeld("2147483648")}},
    {"KindPastLongLong", &kKind, "9223372036854775808", 0, "", {KindHeld("9223372036854775808")}},
    {"KindKeyword", &kKind, "int", 0, "", {KindHeld("int")}},
    {"KindCommentEnd", &kKind, "*/ /*", 0, "", {KindHeld("*\\/ /\\*")}},
    {"KindOfAnotherHandler", &kKind, "SVC", 0, "", {KindHeld("SVC")}},

    {"RegistersNone",
     &kRegisters,
     "",
     0,
     "",
     {"rza2m_scif_cfg.c:     { 1U, 0UL, 310U,"},
     {"RZA2M_SCIF1_BASE"}},
    {"RegistersBlank", &kRegisters, " ", 3, RegistersLine(" "), {}},
    {"RegistersLeadingDigits", &kRegisters, "12abc", 3, RegistersLine("12abc"), {}},
    {"RegistersTwoWords", &kRegisters, "a b", 3, RegistersLine("a b"), {}},
    {"RegistersTrigraph", &kRegisters, "?\?/", 3, RegistersLine("?\?/"), {}},
    {"RegistersQuote", &kRegisters, "\"", 3, RegistersLine("\""), {}},
    {"RegistersBackslash", &kRegisters, "\\", 3, RegistersLine("\\"), {}},
    {"RegistersLineBreak", &kRegisters, "\n", 3, RegistersLine("\\n"), {}},
    {"RegistersFullWidth", &kRegisters, kFullWidth, 3, RegistersLine(kFullWidth), {}},
    {"RegistersPastInt",
     &kRegisters,
     "2147483648",
     0,
     "",
     {"rza2m_cpu_cfg.h: #define RZA2M_SCIF1_BASE 2147483648UL",
      "rza2m_scif_cfg.c:     { 1U, 2147483648UL, 310U,"}},
    {"RegistersPast32Bits", &kRegisters, "4294967296", 3, RegistersLine("4294967296"), {}},
    {"RegistersPastLongLong",
     &kRegisters,
     "9223372036854775808",
     3,
     RegistersLine("9223372036854775808"),
     {}},
    {"RegistersKeyword", &kRegisters, "int", 3, RegistersLine("int"), {}},
    {"RegistersCommentEnd", &kRegisters, "*/", 3, RegistersLine("*/"), {}},
    {"RegistersOfAMacro", &kRegisters, "RZA2M_SCIF0_BASE", 3, RegistersLine("RZA2M_SCIF0_BASE"), {}},

    {"CoreNameEmpty", &kCoreName, "", 0, "", {CoreHeld("")}},
    {"CoreNameBlank", &kCoreName, " ", 0, "", {CoreHeld(" ")}},
    {"CoreNameLeadingDigits", &kCoreName, "12abc", 0, "", {CoreHeld("12abc")}},
    {"CoreNameTwoWords", &kCoreName, "a b", 0, "", {CoreHeld("a b")}},
    {"CoreNameTrigraph", &kCoreName, "?\?/", 0, "", {CoreHeld("?\\?/")}},
    {"CoreNameQuote", &kCoreName, "\"", 0, "", {CoreHeld("\\\"")}},
    {"CoreNameBackslash", &kCoreName, "\\", 0, "", {CoreHeld("\\\\")}},
    {"CoreNameLineBreak", &kCoreName, "\n", 0, "", {CoreHeld("\\012")}},
    {"CoreNameFullWidth", &kCoreName, kFullWidth, 0, "", {CoreHeld("\\202P\\202Q")}},
    {"CoreNamePastInt", &kCoreName, "2147483648", 0, "", {CoreHeld("2147483648")}},
    {"CoreNamePastLongLong", &kCoreName, "9223372036854775808", 0, "", {CoreHeld("9223372036854775808")}},
    {"CoreNameKeyword", &kCoreName, "int", 0, "", {CoreHeld("int")}},
    {"CoreNameCommentEnd", &kCoreName, "*/", 0, "", {CoreHeld("*\\/")}},
    {"CoreNameOfTheCore", &kCoreName, "CortexA9", 0, "", {CoreHeld("CortexA9")}},
};

// The value as the source holds it, escaped where the XML needs it.
std::string Held(const Key& key, std::string value) {
    // The project and the catalogue are in code page 932, so the UTF-8 bytes would be read as
    // other characters there. The description is UTF-8 and takes them unchanged. The other values
    // are ASCII, which both encodings write alike.
    if (value == kFullWidth && key.source != Source::kDescription)
        value = kFullWidthCp932;
    std::string held;
    // Going character by character keeps the ampersand of an inserted reference from being escaped
    // again. The line break needs its reference in an attribute, because an XML reader turns a
    // literal one there into a blank and the program would never see it; in the text of an element
    // it can stand as it is.
    for (char c : value) {
        if (c == '&')
            held += "&amp;";
        else if (c == '<')
            held += "&lt;";
        else if (key.attribute && c == '"')
            held += "&quot;";
        else if (key.attribute && c == '\n')
            held += "&#10;";
        else
            held += c;
    }
    return held;
}

// The first "%s" gives way to the value. The pattern has to contain one, since replace throws when
// find returns npos.
std::string Placed(const std::string& around, const std::string& value) {
    std::string text = around;
    text.replace(text.find("%s"), 2, value);
    return text;
}

class CpuTextValues : public ProgramFolderTest, public ::testing::WithParamInterface<Case> {};

// A case changes a single place, either in the project or in a file of the installation, and then
// follows one of three paths by its status: refused project, refused description, or sources that
// must hold the value and compile.
TEST_P(CpuTextValues, RefusedOrWrittenAsCHoldsThem) {
    const Case& c = GetParam();
    const Key& key = *c.key;
    // The sample's value is put in without Held, so it has to be one that needs no escaping. If
    // the sample or the description changes, this text is no longer found and the test stops with
    // it as the message.
    const std::string from = Placed(key.before, key.sample);
    const std::string to = Placed(key.before, Held(key, c.value));
    std::string project = ReadFile(std::string(KUVO_SOURCE_DIR) + "/samples/RZA2M/KuvoProject.tvc");
    if (key.source == Source::kProject) {
        ASSERT_NE(project.find(from), std::string::npos) << from;
        // Only the copy in memory is changed, and of that the first place found.
        project.replace(project.find(from), from.size(), to);
    } else {
        // The file changed here is the one in the test's own installation, which the run below
        // reads, while the project keeps the sample's text.
        const std::string path = bin + "/" + kCpuData + key.file;
        std::string text = ReadFile(path);
        ASSERT_NE(text.find(from), std::string::npos) << from;
        text.replace(text.find(from), from.size(), to);
        WriteFile(path, text);
    }
    // The project is written in both branches, so the run always has the same path, whether the
    // text is the sample's or an edited one.
    WriteFile(work + "/project.tvc", project);

    EXPECT_EQ(Run(work + "/project.tvc", out), c.status) << console << errors;
    // Cases that generate leave the line empty and are judged by their files.
    if (!c.line.empty()) {
        std::vector<std::string> printed = Lines(console);
        // Failure lines are entered without their prefix and not in both forms, so the expected
        // lines of this table must not start with "Error: ".
        for (const std::string& line : Lines(errors))
            printed.push_back(line.rfind("Error: ", 0) == 0 ? line.substr(7) : line);
        EXPECT_NE(std::find(printed.begin(), printed.end(), c.line), printed.end()) << c.line << "\n"
                                                                                    << console << errors;
    }
    // The project is checked before anything is written, so even the files that do not depend on
    // the bad value must be absent.
    if (c.status == 1) {
        EXPECT_EQ(FileNames(out), std::vector<std::string>{}) << "validation failed: nothing is generated";
    }
    // Kernel files are not judged here, because the fault lies in the description of the chip.
    // What counts is that no file of the chip was written from it.
    if (c.status == 3) {
        for (const std::string& file : FileNames(out))
            EXPECT_NE(file.compare(0, 6, "rza2m_"), 0) << file << " is made";
    }
    if (c.status != 0)
        return;
    for (const std::string& hold : c.holds) {
        const size_t colon = hold.find(": ");
        const std::string text = ReadFile(out + "/" + hold.substr(0, colon));
        EXPECT_NE(text.find(hold.substr(colon + 2)), std::string::npos) << hold << "\n" << text;
    }
    // The claims are checked in each generated file and not just in those that holds names, so a
    // value that was removed must not live on elsewhere.
    for (const std::string& file : FileNames(out))
        for (const std::string& claim : c.claims)
            EXPECT_EQ(ReadFile(out + "/" + file).find(claim), std::string::npos)
                << file << " holds " << claim;
    // Finding the text is not enough: a null handler, an address cast to the handler type and a
    // comment full of escapes must also be accepted by the compiler. The kernel's file comes
    // first, as in the larger unit of the first test.
    ExpectCompilesTogether(work, out,
                           "#include \"kernel_cfg.c\"\n#include \"rza2m_core.h\"\n#include \"rza2m_cpu.h\"\n"
                           "#include \"rza2m_scif_cfg.c\"\n#include \"rza2m_exc_cfg.c\"\n");
}

// This Case is a type of its own, so it needs its own function in this namespace; the one for the
// first table does not apply to it.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

INSTANTIATE_TEST_SUITE_P(Values, CpuTextValues, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             // The suite name differs from that of the other tables, but the names
                             // within this table still have to be unique.
                             return std::string(info.param.name);
                         });

} // namespace hostile

// ---------------------------------------------------------------------------
// Numbers at the edges of the C types the generators write them as, past the
// limits of a description that allows more than the C holds: the last value
// of the type generates and compiles, the next one is refused.

namespace edges {

// Most descriptions stop well before the C type does, so a case here widens the limits in the
// installed description first and then sets the project's value at the edge. The limit that
// refuses the next value is then that of the type.
struct Case {
    const char* name;
    // Replacements in the sample (the first place of each) and, everywhere
    // in a file of the CPU's installation, in its text.
    std::vector<std::pair<std::string, std::string>> project;
    // The three parts are the file, the text to find and its replacement, in that order.
    std::vector<std::tuple<std::string, std::string, std::string>> installation;
    int status;
    // The failure line is given without its "Error: " prefix, and stays empty when the run must
    // generate.
    std::string line;
    std::vector<std::string> holds;
};

// Interrupt levels from 0 to 1000 for the core, the timer and every UART channel.
const std::tuple<std::string, std::string, std::string> kWideLevels{
    "RZA2M.dexml", "lower=\"8\" upper=\"248\"", "lower=\"0\" upper=\"1000\""};
// The timer's level, in the CPU section and in its routine in the kernel's.
std::vector<std::pair<std::string, std::string>> TimerLevel(const std::string& level) {
    // The level stands in two places, the CPU section and the timer's routine in the kernel
    // section, and both change together because a driver's level is compared with that of its
    // kernel routine. The line before the level is part of the second search text, so that the
    // routine with argument 0 is found and not another one with level 120.
    return {{"<CFG_TIM_IPL>120</CFG_TIM_IPL>", "<CFG_TIM_IPL>" + level + "</CFG_TIM_IPL>"},
            {"<CFG_ISREXINF>0</CFG_ISREXINF>\n      <CFG_ISRIMASK>120</CFG_ISRIMASK>",
             "<CFG_ISREXINF>0</CFG_ISREXINF>\n      <CFG_ISRIMASK>" + level + "</CFG_ISRIMASK>"}};
}
// The new upper limit is the largest 32-bit int. The value one higher no longer fits that type, so
// it is reported as not being an integer of the range.
const std::tuple<std::string, std::string, std::string> kLargeUartBuffers{
    "RZA2M.dexml", "lower=\"16\" upper=\"65536\"", "lower=\"16\" upper=\"2147483647\""};
// The new limit of 100000 lies past 65535, so when 65536 is refused, the message shows the range
// of the 16-bit count, 0 to 65535, and not the one written here.
const std::tuple<std::string, std::string, std::string> kManyEtherBuffers{
    "Ethernet.dexml", "lower=\"1\" upper=\"64\"", "lower=\"1\" upper=\"100000\""};
// The first transmit buffer count of 8 is replaced, and the expected message places it in
// Ethernet0.
std::pair<std::string, std::string> EtherBuffers(const std::string& count) {
    return {"<CFG_ETHER_TXBUFFERCNT>8</CFG_ETHER_TXBUFFERCNT>",
            "<CFG_ETHER_TXBUFFERCNT>" + count + "</CFG_ETHER_TXBUFFERCNT>"};
}

// The cases come in pairs: the last value a type holds, then the next one. They are 255 and 256
// for a level, 2147483647 and 2147483648 for a UART buffer, 65535 and 65536 for a buffer count.
// The UART edits cut the last four characters of the search text, its "1024", and append the new
// size.
const Case kCases[] = {
    {"ALevelOfAByte",
     TimerLevel("255"),
     {kWideLevels},
     0,
     "",
     {"rza2m_ostm_cfg.c:     255U, /* priority level */", "rza2m_intc_cfg.c:     { 88U, 255U },"}},
    // The kernel's routine keeps its level: the kernel refuses one past a byte itself.
    {"ALevelPastAByte",
     {{"<CFG_TIM_IPL>120</CFG_TIM_IPL>", "<CFG_TIM_IPL>256</CFG_TIM_IPL>"}},
     {kWideLevels},
     1,
     "[CPU] Timer: CFG_TIM_IPL = \"256\": 範囲 0～255 の外です。",
     {}},
    {"AUartBufferOfTheLargestInt",
     {{kUart1TxBuffer, kUart1TxBuffer.substr(0, kUart1TxBuffer.size() - 4) + "2147483647"}},
     {kLargeUartBuffers},
     0,
     "",
     {"rza2m_scif_cfg.c: static uint8_t scif1_txbuf[2147483647];",
      "rza2m_cpu_cfg.h: #define RZA2M_SCIF1_TXBUF_SIZE 2147483647"}},
    {"AUartBufferPastTheLargestInt",
     {{kUart1TxBuffer, kUart1TxBuffer.substr(0, kUart1TxBuffer.size() - 4) + "2147483648"}},
     {kLargeUartBuffers},
     1,
     "[CPU] UART1: CFG_UART_TXBUFSZ = \"2147483648\": 16～2147483647 の整数ではありません。",
     {}},
    {"EtherBuffersOfA16BitCount",
     {EtherBuffers("65535")},
     {kManyEtherBuffers},
     0,
     "",
     {"rza2m_ether_cfg.c: static uint8_t ether0_txbuf[65535][1536]",
      "rza2m_cpu_cfg.h: #define RZA2M_ETHER0_TX_BUFFERS 65535"}},
    {"EtherBuffersPastA16BitCount",
     {EtherBuffers("65536")},
     {kManyEtherBuffers},
     1,
     "[CPU] Ethernet0: CFG_ETHER_TXBUFFERCNT = \"65536\": 範囲 0～65535 の外です。",
     {}},
};

class CpuNumberEdges : public ProgramFolderTest, public ::testing::WithParamInterface<Case> {};

// The wide limits are in place before either value of a pair is tried, so a refusal cannot come
// from the description's usual range.
TEST_P(CpuNumberEdges, TheLastValueOfTheTypeGeneratesTheNextIsRefused) {
    const Case& c = GetParam();
    std::string project = ReadFile(std::string(KUVO_SOURCE_DIR) + "/samples/RZA2M/KuvoProject.tvc");
    for (const auto& edit : c.project) {
        // Each edit must find its text. With a missing one the run would use the sample's ordinary
        // value and prove nothing about the edge.
        ASSERT_NE(project.find(edit.first), std::string::npos) << edit.first;
        project.replace(project.find(edit.first), edit.first.size(), edit.second);
    }
    WriteFile(work + "/project.tvc", project);
    for (const auto& [file, from, to] : c.installation) {
        std::string text = ReadFile(bin + "/" + kCpuData + file);
        // Without this check a description with reworded limits would keep its narrow range, and
        // the refusal would come from there.
        ASSERT_NE(text.find(from), std::string::npos) << from;
        // The same pair of limits can stand at several parameters, so each place is changed,
        // unlike in the project, where the first one is enough.
        ReplaceAll(text, from, to);
        WriteFile(bin + "/" + kCpuData + file, text);
    }

    EXPECT_EQ(Run(work + "/project.tvc", out), c.status) << console << errors;
    // The refusals in this table all have status 1, so the folder has to be empty. The message is
    // looked for in the error output alone.
    if (c.status != 0) {
        std::vector<std::string> printed;
        for (const std::string& line : Lines(errors))
            printed.push_back(line.rfind("Error: ", 0) == 0 ? line.substr(7) : line);
        EXPECT_NE(std::find(printed.begin(), printed.end(), c.line), printed.end()) << c.line << "\n"
                                                                                    << errors;
        EXPECT_EQ(FileNames(out), std::vector<std::string>{}) << "validation failed: nothing is generated";
        return;
    }
    // The texts give the number as C holds it, with the suffix or array bounds around it, so a
    // value that wrapped or was cut to the type would not match.
    for (const std::string& hold : c.holds) {
        const size_t colon = hold.find(": ");
        const std::string text = ReadFile(out + "/" + hold.substr(0, colon));
        EXPECT_NE(text.find(hold.substr(colon + 2)), std::string::npos) << hold;
    }
    // The compiler has to accept the extreme sizes as well. With 65535 buffers of 1536 bytes the
    // Ethernet array is 100661760 bytes, and the UART array has 2147483647.
    ExpectCompilesTogether(
        work, out,
        "#include \"kernel_cfg.c\"\n#include \"rza2m_cpu.h\"\n#include \"rza2m_ostm_cfg.c\"\n"
        "#include \"rza2m_scif_cfg.c\"\n#include \"rza2m_ether_cfg.c\"\n"
        "#include \"rza2m_intc_cfg.c\"\n");
}

// As with the other tables, GoogleTest needs this function in the namespace of the Case it prints.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

INSTANTIATE_TEST_SUITE_P(Edges, CpuNumberEdges, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.name);
                         });

} // namespace edges

// ---------------------------------------------------------------------------
// The keys the CPU's scripts read, recorded over the sample and every case
// above that generates: each one of the CPU's declares its C role, and no
// value handed to a script falls outside its role. The kernel plug-in
// declares the keys it answers.

namespace record {

// The CPU's scripts name these keys too, but their roles are not the CPU's to declare, so they are
// taken out before the check. A further kernel key that a CPU script starts to use has to be added
// here, or the test will demand a role for it from the CPU.
const std::set<std::string> kKernelKeys = {"CFG_TICK",      "CFG_INH_COUNT", "CFG_INHNO",   "CFG_INHIMASK",
                                           "CFG_ISR_COUNT", "CFG_ISRINTNO",  "CFG_ISRIMASK"};

// The keys the CPU's scripts name.
std::set<std::string> ScriptKeys() {
    std::set<std::string> keys;
    const std::string folder = std::string(KUVO_SOURCE_DIR) + "/Plugins/CPU/KuvoStdCpuRZA2/data/Scripts";
    for (const std::string& file : FileNames(folder)) {
        const std::string text = ReadFile(folder + "/" + file);
        // The position is that of the opening quote. For "CFG_TICK" with that quote at 10, the key
        // starts at 11 and the closing quote is at 19, so the length is 19 - 10 - 1 = 8. Repeated
        // keys fall together in the set.
        for (size_t at = text.find("\"CFG_"); at != std::string::npos; at = text.find("\"CFG_", at + 1))
            keys.insert(text.substr(at + 1, text.find('"', at + 1) - at - 1));
    }
    return keys;
}

class CpuKeyRecord : public ProgramFolderTest {};

// The record shows what happened in real runs, so a key passes only if a script asked for it and
// its role was declared while it was being answered.
TEST_F(CpuKeyRecord, EveryKeyOfTheCpuDeclaresItsRole) {
    // The record lies outside the output folder, which is emptied before each run.
    const std::string record = work + "/keys.txt";
    // The program inherits the environment of the test, which is how it learns where to write the
    // record.
    setenv("KUVO_RECORD_KEYS", record.c_str(), 1);
    // The two samples are taken together: a key that one of them never reaches may be read in the
    // other. The record is looked at once, after both runs.
    for (const char* sample : {"RZA2M", "RZA2M-Net"}) {
        fs::remove_all(out);
        EXPECT_EQ(Run(std::string(KUVO_SOURCE_DIR) + "/samples/" + sample + "/KuvoProject.tvc", out), 0)
            << console << errors;
    }
    // The variable belongs to the whole test process, so it is removed again; otherwise programs
    // started by later tests would record as well.
    unsetenv("KUVO_RECORD_KEYS");

    const std::set<std::string> cpuKeys = [] {
        std::set<std::string> keys;
        // What is left are the keys the CPU must answer for. They are the measure for reading, for
        // roles and for bad values alike.
        for (const std::string& key : ScriptKeys())
            if (!kKernelKeys.count(key))
                keys.insert(key);
        return keys;
    }();
    std::set<std::string> read, declared, bad;
    // Answering one key may lead to reading another, so the keys form a stack. In the order read
    // A, read B, role B, done, role A, done, both roles count, each for the key that was open at
    // the time.
    std::vector<std::string> open; // the keys being asked, innermost last
    // A record line holds fields separated by tabs, the event first and the key second.
    for (const std::string& line : Lines(ReadFile(record))) {
        std::vector<std::string> fields;
        std::istringstream in(line);
        for (std::string field; std::getline(in, field, '\t');)
            fields.push_back(field);
        // Lines without a key are passed over, so the second field can be used below.
        if (fields.size() < 2)
            continue;
        if (fields[0] == "read") {
            open.push_back(fields[1]);
            read.insert(fields[1]);
        } else if (fields[0] == "done" && !open.empty()) {
            // A "done" closes the innermost key whatever key it names, so the record has to be
            // properly nested. One that comes with nothing open is ignored.
            open.pop_back();
        } else if (fields[0] == "role" && !open.empty() && open.back() == fields[1]) {
            // A role counts only for the key being asked at that moment. One recorded for an outer
            // key while an inner one is still open is left out.
            declared.insert(fields[1]);
        } else if (fields[0] == "bad" && cpuKeys.count(fields[1])) {
            // The whole line is kept so that a failure shows all its fields and not just the key.
            // Bad values of the kernel's keys are not counted against the CPU.
            bad.insert(line);
        }
    }
    // The loop starts from the scripts and not from the record, so a key that no run reached fails
    // too, with a message that tells this apart from a missing role.
    for (const std::string& key : cpuKeys) {
        EXPECT_TRUE(read.count(key)) << key << " is never read: the samples do not show it";
        EXPECT_TRUE(declared.count(key)) << key << " has no role";
    }
    // Comparing with an empty set makes GoogleTest print the offending lines, which a check for
    // emptiness would not.
    EXPECT_EQ(bad, std::set<std::string>{});
}

} // namespace record
