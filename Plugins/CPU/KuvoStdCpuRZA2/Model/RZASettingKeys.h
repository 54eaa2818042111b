#pragma once

// Every CPU setting named once: the key the project's CPU section keeps it
// under (and the validation lines name), and the description's parameter and
// control that give it its limits and initial value. The models, the value
// checks, the document's queries and the pages' rows all take the names from
// here, so that a name is never written in two places.

namespace RZAKeys {

struct Setting {
    // In the project's CPU section; "" for a setting kept elsewhere (an
    // enable attribute) or not kept at all.
    const char* key;
    // The description's parameter and its control. The generators ask a
    // setting without a key of its own (an enable flag) by the parameter,
    // as they ask the Ethernet channel's level.
    const char* parameter;
    const char* control;
};

// --- Clock
inline constexpr Setting kExtal1{"CFG_RZ_EXTAL1", "CFG_EXTAL1", "IDC_ED_EXTAL1"};
inline constexpr Setting kExtal2{"CFG_RZ_EXTAL2", "CFG_EXTAL2", "IDC_ED_EXTAL2"};
// The clock mode: one radio button per input, EXTAL1's first.
inline constexpr Setting kClockMode{"CFG_RZ_MD_CLK", "CFG_MD_CLK", "IDC_RD_EXTAL1"};
inline constexpr const char* kClockModeExtal2 = "IDC_RD_EXTAL2";
inline constexpr Setting kRatio0{"CFG_RZ_CLK_RATIO0", "CFG_CLK_RATIO0", "IDC_CB_CLK_RATIO0"};
inline constexpr Setting kRatio1{"CFG_RZ_CLK_RATIO1", "CFG_CLK_RATIO1", "IDC_CB_CLK_RATIO1"};
// The export's text of the ratio in use, and the peripheral clock 1 the timer counts.
inline constexpr const char* kRatioText = "CFG_RZ_CLK_RATIO";
inline constexpr const char* kP1Clock = "CFG_RZ_P1_CLK";

// --- Core
inline constexpr Setting kLowPowerSleep{"CFG_LOWPOWER_SLEEP", "CFG_LOWPOWER_SLEEP", "IDC_CHK_SLEEP"};

// --- OS timer
inline constexpr Setting kTimerUse{"", "CFG_TIM_USE", "IDC_CHK_USE"};
inline constexpr Setting kTimerChannel{"CFG_TIM_CH", "CFG_TIM_CH", "IDC_CB_CH"};
inline constexpr Setting kTimerLevel{"CFG_TIM_IPL", "CFG_TIM_IPL", "IDC_ED_IMASK"};
inline constexpr Setting kTimerClockIn{"", "CFG_TIM_CLKIN", "IDC_ED_CLKIN"};

// --- UART (SCIF) channels
inline constexpr Setting kUartUse{"", "CFG_UART_USE", "IDC_CHK_USE"};
inline constexpr Setting kUartLevel{"CFG_UART_IPL", "CFG_UART_IPL", "IDC_ED_IMASK"};
inline constexpr Setting kUartTxBuffer{"CFG_UART_TXBUFSZ", "CFG_BUFSZ_TX", "IDC_ED_BUFSZ_TX"};
inline constexpr Setting kUartRxBuffer{"CFG_UART_RXBUFSZ", "CFG_BUFSZ_RX", "IDC_ED_BUFSZ_RX"};
inline constexpr Setting kUartXoff{"CFG_UART_XOFF", "CFG_XOFF_LVL", "IDC_ED_XOFF_LVL"};
inline constexpr Setting kUartXon{"CFG_UART_XON", "CFG_XON_LVL", "IDC_ED_XON_LVL"};
inline constexpr Setting kUartRxTrigger{"CFG_UART_RTRG", "CFG_RTRG", "IDC_CB_RTRG"};
inline constexpr Setting kUartTxTrigger{"CFG_UART_TTRG", "CFG_TTRG", "IDC_CB_TTRG"};
inline constexpr Setting kUartRtsTrigger{"CFG_UART_RSTRG", "CFG_RSTRG", "IDC_CB_RSTRG"};
// The device ID the CPU's files name for the channel (key and description
// parameter alike), and the description's register block of the channel.
inline constexpr const char* kUartDeviceId = "CFG_UARTID";
inline constexpr const char* kUartRegister = "CFG_UART_REG";

// --- Ethernet channels
inline constexpr Setting kEtherLevel{"CFG_ETHER_INTILVL", "CFG_ETHER_INTLVL", "IDC_ED_INTLVL"};
inline constexpr Setting kEtherPhyId{"CFG_ETHER_PHYID", "CFG_ETHER_PHYID", "IDC_ED_PHYID"};
inline constexpr Setting kEtherPhyMode{"CFG_ETHER_PHYMODE", "CFG_ETHER_PHYMODE", "IDC_CB_PHY_MODE"};
inline constexpr Setting kEtherFilterMode{"CFG_ETHER_FILTERMODE", "CFG_ETHER_FILTERMODE",
                                          "IDC_CB_FILTER_MODE"};
inline constexpr Setting kEtherMiiMode{"CFG_ETHER_MIIMODE", "CFG_ETHER_MIIMODE", "IDC_CB_MII_MODE"};
inline constexpr Setting kEtherMdioClock{"CFG_ETHER_MDIOCLK", "CFG_ETHER_MDIOCLK", "IDC_ED_MDIOCLK"};
inline constexpr Setting kEtherTxBuffers{"CFG_ETHER_TXBUFFERCNT", "CFG_ETHER_TXBUFFERCNT",
                                         "IDC_ED_TX_BUFFER"};
inline constexpr Setting kEtherRxBuffers{"CFG_ETHER_RXBUFFERCNT", "CFG_ETHER_RXBUFFERCNT",
                                         "IDC_ED_RX_BUFFER"};
inline constexpr Setting kEtherBufferSize{"CFG_ETHER_BUFFERSIZE", "CFG_ETHER_BUFFERSIZE",
                                          "IDC_ED_BUFFER_SIZE"};

// --- GPIO pins: the lists and the check box every pin of every port shares
inline constexpr Setting kPinMode{"CFG_PMR", "CFG_PMR", "IDC_CB_PMR"};
inline constexpr Setting kPinDirection{"CFG_PDR", "CFG_PDR", "IDC_CB_DIR"};
inline constexpr Setting kPinOutput{"CFG_PODR", "CFG_PODR", "IDC_CB_OUTPUT"};
inline constexpr Setting kPinInput{"CFG_PIDR", "CFG_PIDR", "IDC_CB_INPUT"};
inline constexpr Setting kPinInterrupt{"", "CFG_ISEL", "IDC_CHK_ISEL"};
// A pin's function byte, and pin k's parameter in its port's category and
// the function list that is its control.
inline constexpr const char* kPinFunction = "CFG_FUNC";
inline constexpr int kPinsPerPort = 8;
inline constexpr const char* kPinParameters[kPinsPerPort] = {"CFG_P_0", "CFG_P_1", "CFG_P_2", "CFG_P_3",
                                                             "CFG_P_4", "CFG_P_5", "CFG_P_6", "CFG_P_7"};
inline constexpr const char* kPinFunctionControls[kPinsPerPort] = {
    "IDC_CB_FUNC0", "IDC_CB_FUNC1", "IDC_CB_FUNC2", "IDC_CB_FUNC3",
    "IDC_CB_FUNC4", "IDC_CB_FUNC5", "IDC_CB_FUNC6", "IDC_CB_FUNC7"};

// --- The kernel's values the document asks for
inline constexpr const char* kKernelIsrCount = "CFG_ISR_COUNT";
inline constexpr const char* kKernelTaskCount = "CFG_TSK_COUNT";
inline constexpr const char* kKernelTaskObject = "CFG_TSK_OBJECT";
inline constexpr const char* kKernelDeviceCount = "CFG_DEV_COUNT";

} // namespace RZAKeys
