#pragma once

// Every CPU setting declared once, whole: the key the project's CPU section
// keeps it under (and the validation lines name), the description's parameter
// and control that give it its initial value and its limits, how the project
// holds it, the C the generators make of it and the key they ask it by, the
// label of its row and the setting whose box enables it. The models, the
// value checks, the document's answers and the pages' rows all take these
// from here, so that nothing about a setting is written in two places.
//
// The labels are strings of the plug-in's own table (PluginResourceTable.h):
// the model names them, the pages show them.

#include "Plugins/CPU/KuvoStdCpuRZA2/Model/PluginResourceTable.h"

#include "PluginFramework/ZoltCRole.h"
#include "PluginFramework/ZoltCpuKeys.h"
#include "PluginFramework/ZoltKernelKeys.h"

#include <cstddef>
#include <cstdint>
#include <utility>

namespace RZAKeys {

// How the project holds a value (what reading and saving it takes).
enum class Type : uint8_t {
    kNone, // not held: answered from the description or computed
    kFlag, // "true"/"false" (an element's enable attribute, a check box)
    kInt,  // a signed 32-bit number
    kWide, // an unsigned 32-bit number, held in 64 bits
    kByte, // an unsigned 8-bit number
    kText, // a text
};

// What differs from the plain rule of an entry.
enum Flags : unsigned {
    // The limits are the choices lowest to highest (a check words them so).
    kChoices = 1u << 0,
    // The generators write no C of it: the document answers no role for it.
    kNoRole = 1u << 1,
    // The limits are the rows of the model's table the value picks (a clock
    // ratio: CClock::RatioTable); a check takes them from the model.
    kModelRows = 1u << 2,
};

struct Setting {
    // In the project's CPU section; "" for a setting kept elsewhere (an
    // enable attribute) or not kept at all.
    const char* key;
    // The description's parameter and its control (null: none). The
    // generators ask a setting without a key of its own (an enable flag) by
    // the parameter, as they ask the Ethernet channel's level.
    const char* parameter;
    const char* control;
    Type type = Type::kNone;
    // What the generators make of the value the document answers (every
    // entry states it, kNoRole among its flags where none is written).
    ZoltStatedRole role;
    unsigned flags = 0;
    // The values validation takes where the description's control gives none
    // (its spin's range, its combo's or radio buttons' data); lowest > highest:
    // none, the value is checked only against its C role.
    int64_t lowest = 1;
    int64_t highest = 0;
    // The label of its row (a string of the plug-in's table; 0: none).
    UINT label = 0;
    // The setting whose check box enables its row (null: the page's own state).
    const Setting* enabler = nullptr;
    // The key the generators ask it by: null for its key, "" when no query
    // asks it by a key of its own.
    const char* query = nullptr;
    // For choices shown as radio buttons: the control of each choice, lowest
    // to highest (null: the setting is no set of buttons).
    const char* const* buttons = nullptr;

    constexpr const char* QueryKey() const { return query ? query : key; }
    constexpr bool HasLimits() const { return lowest <= highest; }
    constexpr bool HasRole() const { return (flags & kNoRole) == 0; }
    // The number of choices its buttons name.
    constexpr int ButtonCount() const { return buttons && HasLimits() ? int(highest - lowest + 1) : 0; }
    // The radio button of a choice, or null.
    constexpr const char* Button(int64_t choice) const {
        return buttons && choice >= lowest && choice <= highest ? buttons[choice - lowest] : nullptr;
    }
};

// A name with a number (0 to 9) after it, made once as a constant.
struct NumberedName {
    char text[32] = {};

    constexpr NumberedName() = default;
    constexpr NumberedName(const char* stem, int number) {
        size_t i = 0;
        for (; stem[i] && i + 2 < sizeof text; ++i)
            text[i] = stem[i];
        text[i] = char('0' + number);
    }
};

// A setting of which each of Count places has its own description control (a
// port's pins each their function list): the places share what the setting
// is (its key, type, C role, limits, label and query key); place k's
// parameter and control are the family's stems followed by k. The family is
// the shared setting (without parameter or control) and yields each place's.
template <int Count> struct Family : Setting {
    static_assert(Count > 0 && Count <= 10, "a place is named by one digit");
    static constexpr int kCount = Count;

    constexpr Family(const Setting& shared, const char* parameterStem, const char* controlStem)
        : Family(shared, parameterStem, controlStem, std::make_integer_sequence<int, Count>{}) {}
    // The members point into the family: it is never copied.
    Family(const Family&) = delete;
    Family& operator=(const Family&) = delete;

    static constexpr bool Has(int k) { return k >= 0 && k < Count; }
    // Place k's setting (Has(k)).
    constexpr const Setting& operator[](int k) const { return m_members[k]; }

private:
    // Each member starts as the shared setting, then takes its place's names.
    template <int... K>
    constexpr Family(const Setting& shared, const char* parameterStem, const char* controlStem,
                     std::integer_sequence<int, K...>)
        : Setting(shared), m_parameters{}, m_controls{}, m_members{((void)K, shared)...} {
        parameter = nullptr;
        control = nullptr;
        for (int k = 0; k < Count; ++k) {
            m_parameters[k] = NumberedName(parameterStem, k);
            m_controls[k] = NumberedName(controlStem, k);
            m_members[k].parameter = m_parameters[k].text;
            m_members[k].control = m_controls[k].text;
        }
    }

    NumberedName m_parameters[Count];
    NumberedName m_controls[Count];
    Setting m_members[Count];
};

// A key the document answers that is no setting of the project: the chip's
// identity and counts, the drivers' names, the clocks computed from the
// settings; the C the generators make of it where they write one. Those
// the other plug-ins ask are the framework's (ZoltCpuKeys.h).
using Answer = ZoltAnswerKey;

// The C types the generated files hold the values in.
inline constexpr ZoltCRole kByteRole = ZoltCRole::Integer(ZoltCType::kUInt8);
inline constexpr ZoltCRole kHalfRole = ZoltCRole::Integer(ZoltCType::kUInt16);
inline constexpr ZoltCRole kSignedRole = ZoltCRole::Integer(ZoltCType::kInt32);
inline constexpr ZoltCRole kUnsignedRole = ZoltCRole::Integer(ZoltCType::kUInt32);
// The limits of the values the C types of the generated tables hold, where a
// description gives none.
inline constexpr int64_t kInt32Max = 0x7FFFFFFF;
inline constexpr int64_t kUint32Max = 0xFFFFFFFF;

// --- Clock: the frequencies are written as unsigned long constants, the mode
// and the ratio as #defines compared with ints. The mode is one radio button
// per input, EXTAL1's first; the ratios' limits are the description's items
// that name a row of the model's table (CClock::RatioTable).
inline constexpr Setting kExtal1{
    "CFG_RZ_EXTAL1", "CFG_EXTAL1",           "IDC_ED_EXTAL1", Type::kWide, kUnsignedRole, 0, 1,
    kUint32Max,      IDS_RZA_CLK_EXTAL_MODE0};
inline constexpr Setting kExtal2{
    "CFG_RZ_EXTAL2", "CFG_EXTAL2",           "IDC_ED_EXTAL2", Type::kWide, kUnsignedRole, 0, 1,
    kUint32Max,      IDS_RZA_CLK_EXTAL_MODE1};
// The mode's parameter has a radio button per choice and no control of its own.
inline constexpr const char* kClockModeButtons[] = {"IDC_RD_EXTAL1", "IDC_RD_EXTAL2"};
inline constexpr Setting kClockMode{
    "CFG_RZ_MD_CLK", "CFG_MD_CLK", nullptr,          Type::kInt, kSignedRole, kChoices, 0, 1, 0,
    nullptr,         nullptr,      kClockModeButtons};
static_assert(sizeof kClockModeButtons / sizeof kClockModeButtons[0] == size_t(kClockMode.ButtonCount()));
// Asked as the ratio of the mode in use (kRatioText); the second list shares
// the first's label on the page, in its place.
inline constexpr Setting kRatio0{"CFG_RZ_CLK_RATIO0",
                                 "CFG_CLK_RATIO0",
                                 "IDC_CB_CLK_RATIO0",
                                 Type::kInt,
                                 kSignedRole,
                                 kModelRows,
                                 1,
                                 0,
                                 IDS_RZA_CLK_RATIO,
                                 nullptr,
                                 ""};
inline constexpr Setting kRatio1{"CFG_RZ_CLK_RATIO1",
                                 "CFG_CLK_RATIO1",
                                 "IDC_CB_CLK_RATIO1",
                                 Type::kInt,
                                 kSignedRole,
                                 kModelRows,
                                 1,
                                 0,
                                 0,
                                 nullptr,
                                 ""};
// The ratio of each mode, by the mode's value.
inline constexpr const Setting* kRatios[] = {&kRatio0, &kRatio1};
static_assert(sizeof kRatios / sizeof kRatios[0] == size_t(kClockMode.highest - kClockMode.lowest + 1));
// The export's text of the ratio in use, and the peripheral clock 1 the timer counts.
inline constexpr const char* kRatioText = "CFG_RZ_CLK_RATIO";
inline constexpr const char* kP1Clock = "CFG_RZ_P1_CLK";
// The clocks the inputs give (CClock::Compute), in the order of CClock's fields.
inline constexpr Answer kCkio{"CFG_RZ_CKIO", kUnsignedRole};
inline constexpr Answer kIClock{"CFG_RZ_I_CLK", kUnsignedRole};
inline constexpr Answer kGClock{"CFG_RZ_G_CLK", kUnsignedRole};
inline constexpr Answer kBClock{"CFG_RZ_B_CLK", kUnsignedRole};
inline constexpr Answer kP1ClockAnswer{kP1Clock, kUnsignedRole};
inline constexpr Answer kP0Clock{"CFG_RZ_P0_CLK", kUnsignedRole};
inline constexpr Answer kRatioAnswer{kRatioText, kSignedRole};

// --- Core: the ranges of the interrupt numbers and levels are the spins'
// of the description (answered as kIntNoMin to kLevelStep); the project
// keeps neither.
inline constexpr Setting kCoreIntNo{"", "CFG_INTNO", "IDC_ED_INTNO", Type::kNone, kSignedRole, kNoRole};
inline constexpr Setting kCoreLevel{"", "CFG_IMASK", "IDC_ED_IMASK", Type::kNone, kSignedRole, kNoRole};
inline constexpr Setting kLowPowerSleep{
    "CFG_LOWPOWER_SLEEP",   "CFG_LOWPOWER_SLEEP", "IDC_CHK_SLEEP", Type::kFlag, kSignedRole, 0, 1, 0,
    IDS_RZA_SLEEP_WHEN_IDLE};
// The core's controls the description is asked for.
inline constexpr const Setting* kCoreControls[] = {&kCoreIntNo, &kCoreLevel, &kLowPowerSleep};

// --- OS timer: the channel and the level are bytes of the timer's table; the
// use flag is asked by its parameter. The clock source comes from the
// description only and is written nowhere.
inline constexpr Setting kTimerUse{"", "CFG_TIM_USE",     "IDC_CHK_USE", Type::kFlag,  kSignedRole, 0, 1,
                                   0,  IDS_RZA_USE_TIMER, nullptr,       "CFG_TIM_USE"};
inline constexpr Setting kTimerChannel{
    "CFG_TIM_CH", "CFG_TIM_CH",          "IDC_CB_CH", Type::kInt, kByteRole, 0, 0,
    255,          IDS_RZA_TIMER_CHANNEL, &kTimerUse};
inline constexpr Setting kTimerLevel{
    "CFG_TIM_IPL",       "CFG_TIM_IPL", "IDC_ED_IMASK", Type::kInt, kByteRole, 0, 1, 0,
    IDS_RZA_TIMER_LEVEL, &kTimerUse};
inline constexpr Setting kTimerClockIn{
    "", "CFG_TIM_CLKIN",     "IDC_ED_CLKIN", Type::kWide, kUnsignedRole, kNoRole, 1,
    0,  IDS_RZA_TIMER_CLOCK, &kTimerUse,     ""};
inline constexpr Answer kTimerInit = Answer::Unwritten("CFG_TIM_INIT");
// The timer's controls the description is asked for.
inline constexpr const Setting* kTimerControls[] = {&kTimerUse, &kTimerChannel, &kTimerLevel, &kTimerClockIn};
// The kernel's tick (in milliseconds) the timer counts, asked of the kernel.
inline constexpr const char* kKernelTick = ZoltKernelKeys::kTick.key;

// --- UART (SCIF) channels: the level and the FIFO triggers are bytes of the
// channel's table; the buffer sizes and the flow-control levels are #defines
// compared with ints (and the sizes array lengths). The device ID is written
// as the macro kernel_id.h defines (key and description parameter alike); the
// page shows the description's, not as a row of its element.
inline constexpr Setting kUartUse{"", "CFG_UART_USE",   "IDC_CHK_USE", Type::kFlag,   kSignedRole, 0, 1,
                                  0,  IDS_RZA_UART_USE, nullptr,       "CFG_UART_USE"};
inline constexpr Setting kUartDevice{
    "CFG_UARTID",       "CFG_UARTID", nullptr, Type::kText, ZoltCRole::IdName(), 0, 1, 0,
    IDS_RZA_UART_DEVID, &kUartUse};
inline constexpr const char* kUartDeviceId = kUartDevice.key;
inline constexpr Setting kUartLevel{
    "CFG_UART_IPL",   "CFG_UART_IPL", "IDC_ED_IMASK", Type::kInt, kByteRole, 0, 1, 0,
    IDS_RZA_UART_IPL, &kUartUse};
inline constexpr Setting kUartTxBuffer{
    "CFG_UART_TXBUFSZ", "CFG_BUFSZ_TX",     "IDC_ED_BUFSZ_TX", Type::kInt, kSignedRole, 0, 1,
    kInt32Max,          IDS_RZA_UART_TXBUF, &kUartUse};
inline constexpr Setting kUartRxBuffer{
    "CFG_UART_RXBUFSZ", "CFG_BUFSZ_RX",     "IDC_ED_BUFSZ_RX", Type::kInt, kSignedRole, 0, 1,
    kInt32Max,          IDS_RZA_UART_RXBUF, &kUartUse};
inline constexpr Setting kUartXoff{
    "CFG_UART_XOFF", "CFG_XOFF_LVL",    "IDC_ED_XOFF_LVL", Type::kInt, kSignedRole, 0, 0,
    kInt32Max,       IDS_RZA_UART_XOFF, &kUartUse};
inline constexpr Setting kUartXon{
    "CFG_UART_XON", "CFG_XON_LVL",    "IDC_ED_XON_LVL", Type::kInt, kSignedRole, 0, 0,
    kInt32Max,      IDS_RZA_UART_XON, &kUartUse};
inline constexpr Setting kUartRxTrigger{
    "CFG_UART_RTRG",   "CFG_RTRG", "IDC_CB_RTRG", Type::kInt, kByteRole, 0, 0, 255,
    IDS_RZA_UART_RTRG, &kUartUse};
inline constexpr Setting kUartTxTrigger{
    "CFG_UART_TTRG",   "CFG_TTRG", "IDC_CB_TTRG", Type::kInt, kByteRole, 0, 0, 255,
    IDS_RZA_UART_TTRG, &kUartUse};
inline constexpr Setting kUartRtsTrigger{
    "CFG_UART_RSTRG",   "CFG_RSTRG", "IDC_CB_RSTRG", Type::kInt, kByteRole, 0, 0, 255,
    IDS_RZA_UART_RSTRG, &kUartUse};
// The description's register block of the channel: an unsigned long
// constant, none when the description gives none.
inline constexpr const char* kUartRegister = "CFG_UART_REG";
inline constexpr Answer kUartCount{"CFG_UART_COUNT", kSignedRole};
inline constexpr Answer kUartChannels = ZoltCpuKeys::kUartChannels;
inline constexpr Answer kUartInUse = ZoltCpuKeys::kUartInUse;
inline constexpr Answer kUartDeviceAnswer = ZoltCpuKeys::kUartDevice;
inline constexpr Answer kUartRegisterAnswer{kUartRegister, ZoltCRole::OptionalAddress()};
inline constexpr Answer kUartInit = Answer::Unwritten("CFG_UART_INIT");
// A channel's controls the description is asked for.
inline constexpr const Setting* kUartControls[] = {&kUartUse,       &kUartLevel,     &kUartTxBuffer,
                                                   &kUartRxBuffer,  &kUartXoff,      &kUartXon,
                                                   &kUartRxTrigger, &kUartTxTrigger, &kUartRtsTrigger};

// --- Ethernet channels: the level, the PHY's address and the modes are bytes
// of the channel's table, the buffer counts 16-bit fields (and array
// lengths); the buffer size is a #define compared with ints. The driver
// tasks' priorities and stacks are the kernel's, answered as ints: the CPU's
// files do not write them, and no page shows them.
inline constexpr Setting kEtherLevel{"CFG_ETHER_INTILVL",
                                     "CFG_ETHER_INTLVL",
                                     "IDC_ED_INTLVL",
                                     Type::kInt,
                                     kByteRole,
                                     0,
                                     1,
                                     0,
                                     IDS_RZA_ETH_INTLVL,
                                     nullptr,
                                     "CFG_ETHER_INTLVL"};
inline constexpr Setting kEtherPhyId{
    "CFG_ETHER_PHYID", "CFG_ETHER_PHYID", "IDC_ED_PHYID", Type::kInt, kByteRole, 0, 0, 31, IDS_RZA_ETH_PHYID};
inline constexpr Setting kEtherPhyMode{
    "CFG_ETHER_PHYMODE", "CFG_ETHER_PHYMODE", "IDC_CB_PHY_MODE", Type::kInt, kByteRole, 0, 0, 255,
    IDS_RZA_ETH_PHYMODE};
inline constexpr Setting kEtherFilterMode{
    "CFG_ETHER_FILTERMODE", "CFG_ETHER_FILTERMODE", "IDC_CB_FILTER_MODE", Type::kInt, kByteRole, 0, 0, 255,
    IDS_RZA_ETH_FILTERMODE};
inline constexpr Setting kEtherMiiMode{
    "CFG_ETHER_MIIMODE", "CFG_ETHER_MIIMODE", "IDC_CB_MII_MODE", Type::kInt, kByteRole, 0, 0, 255,
    IDS_RZA_ETH_MIIMODE};
inline constexpr Setting kEtherMdioClock{
    "CFG_ETHER_MDIOCLK", "CFG_ETHER_MDIOCLK", "IDC_ED_MDIOCLK", Type::kWide, kUnsignedRole, 0, 1,
    kUint32Max,          IDS_RZA_ETH_MDIOCLK};
inline constexpr Setting kEtherTxBuffers{
    "CFG_ETHER_TXBUFFERCNT", "CFG_ETHER_TXBUFFERCNT", "IDC_ED_TX_BUFFER", Type::kInt, kHalfRole, 0, 1, 65535,
    IDS_RZA_ETH_TXBUF};
inline constexpr Setting kEtherRxBuffers{
    "CFG_ETHER_RXBUFFERCNT", "CFG_ETHER_RXBUFFERCNT", "IDC_ED_RX_BUFFER", Type::kInt, kHalfRole, 0, 1, 65535,
    IDS_RZA_ETH_RXBUF};
inline constexpr Setting kEtherBufferSize{"CFG_ETHER_BUFFERSIZE",
                                          "CFG_ETHER_BUFFERSIZE",
                                          "IDC_ED_BUFFER_SIZE",
                                          Type::kInt,
                                          kSignedRole,
                                          0,
                                          1,
                                          kInt32Max,
                                          IDS_RZA_ETH_BUFSIZE};
inline constexpr Setting kEtherControlPriority{"CFG_ETHER_CTLTASKPRI", nullptr, nullptr, Type::kInt, kSignedRole};
inline constexpr Setting kEtherSendPriority{"CFG_ETHER_SNDTASKPRI", nullptr, nullptr, Type::kInt, kSignedRole};
inline constexpr Setting kEtherReceivePriority{"CFG_ETHER_RCVTASKPRI", nullptr, nullptr, Type::kInt, kSignedRole};
inline constexpr Setting kEtherControlStack{"CFG_ETHER_CTLTASKSTK", nullptr, nullptr, Type::kInt, kSignedRole};
inline constexpr Setting kEtherSendStack{"CFG_ETHER_SNDTASKSTK", nullptr, nullptr, Type::kInt, kSignedRole};
inline constexpr Setting kEtherReceiveStack{"CFG_ETHER_RCVTASKSTK", nullptr, nullptr, Type::kInt, kSignedRole};
inline constexpr Answer kEtherChannels = ZoltCpuKeys::kEtherChannels;
inline constexpr Answer kEtherInUse = ZoltCpuKeys::kEtherInUse;
inline constexpr Answer kEtherReceiveBuffers = ZoltCpuKeys::kEtherReceiveBuffers;
inline constexpr Answer kEtherName = ZoltCpuKeys::kEtherName;
inline constexpr Answer kEtherOperationCount = ZoltCpuKeys::kEtherOperationCount;
inline constexpr Answer kEtherOperation = ZoltCpuKeys::kEtherOperation;
inline constexpr Answer kEtherVlan = Answer::Unwritten("CFG_PERIPH_ETHER_VLAN");
inline constexpr Answer kEtherHardwareOs = ZoltCpuKeys::kEtherHardwareOs;
// Asked with a value: sets a channel's use (the channel 0xFFFF: none).
inline constexpr Answer kEtherSetUse = ZoltCpuKeys::kEtherSetUse;

// --- GPIO pins: the lists and the check box every pin of every port shares.
// The generators ask a pin's values as bytes of the pins' table under keys of
// their own, the function byte as its function (bits 0 to 2) and its
// interrupt input (bit 6); the limits of a pin's function are its port's list.
// A list's label is its column's heading.
inline constexpr int kPinsPerPort = 8;
// Each pin has its function list of its own, found in its port's category:
// pin k's parameter and control are kPinFunction[k]'s.
inline constexpr Family<kPinsPerPort> kPinFunction{Setting{"CFG_FUNC", nullptr, nullptr, Type::kByte,
                                                           kByteRole, 0, 0, 255, IDS_RZA_PIN_FUNCTION,
                                                           nullptr, "CFG_RZ_PORT_PSEL"},
                                                   "CFG_P_", "IDC_CB_FUNC"};
inline constexpr Setting kPinMode{"CFG_PMR", "CFG_PMR", "IDC_CB_PMR",     Type::kInt, kByteRole,        0,
                                  0,         255,       IDS_RZA_PIN_MODE, nullptr,    "CFG_RZ_PORT_PMR"};
inline constexpr Setting kPinDirection{
    "CFG_PDR", "CFG_PDR", "IDC_CB_DIR",          Type::kInt, kByteRole,        0,
    0,         255,       IDS_RZA_PIN_DIRECTION, nullptr,    "CFG_RZ_PORT_PDR"};
inline constexpr Setting kPinOutput{
    "CFG_PODR", "CFG_PODR", "IDC_CB_OUTPUT",    Type::kInt, kByteRole,         0,
    0,          255,        IDS_RZA_PIN_OUTPUT, nullptr,    "CFG_RZ_PORT_PODR"};
inline constexpr Setting kPinInput{
    "CFG_PIDR", "CFG_PIDR", "IDC_CB_INPUT",    Type::kInt, kByteRole,         0,
    0,          255,        IDS_RZA_PIN_INPUT, nullptr,    "CFG_RZ_PORT_PIDR"};
inline constexpr Setting kPinInterrupt{
    "",      "CFG_ISEL",        "IDC_CHK_ISEL", Type::kFlag, kByteRole, 0, 1, 0, IDS_RZA_USE_AS_INTERRUPT_PIN,
    nullptr, "CFG_RZ_PORT_ISEL"};
// The ports' and functions' counts the chip gives.
inline constexpr Answer kPortCount{"CFG_RZ_PORT_COUNT", kSignedRole};
inline constexpr Answer kFunctionCount{"CFG_RZ_FUNC_COUNT", kSignedRole};

// --- The chip's identity and counts are #defines compared with ints; the
// core's names are written as text a comment holds.
inline constexpr Answer kCpuId = ZoltCpuKeys::kCpuId;
inline constexpr Answer kCoreCount = ZoltCpuKeys::kCoreCount;
inline constexpr Answer kCoreId = ZoltCpuKeys::kCoreId;
inline constexpr Answer kCoreName = ZoltCpuKeys::kCoreName;
inline constexpr Answer kCore = ZoltCpuKeys::kCore;
inline constexpr Answer kTarget = Answer::Unwritten("CFG_CPU_TARGET");
inline constexpr Answer kCoreDirectory = ZoltCpuKeys::kCoreDirectory;
inline constexpr Answer kIntcInit = Answer::Unwritten("CFG_INTC_INIT");
// The core's ranges and flags are #defines compared with ints; an exception
// handler's number is a 32-bit unsigned field of the table, its kind a
// comment's text, its routine a name the table declares or an address it
// casts (both C expressions), none when empty.
inline constexpr Answer kIntNoMin = ZoltCpuKeys::kIntNoMin;
inline constexpr Answer kIntNoMax = ZoltCpuKeys::kIntNoMax;
inline constexpr Answer kIntNoStep = ZoltCpuKeys::kIntNoStep;
inline constexpr Answer kLevelMin = ZoltCpuKeys::kLevelMin;
inline constexpr Answer kLevelMax = ZoltCpuKeys::kLevelMax;
inline constexpr Answer kLevelStep = ZoltCpuKeys::kLevelStep;
inline constexpr Answer kExceptionCount{"CFG_CPU_EXC_COUNT", kSignedRole};
inline constexpr Answer kExceptionNumber{"CFG_CPU_EXCNO", kUnsignedRole};
inline constexpr Answer kExceptionType{"CFG_CPU_EXCTYP", ZoltCRole::String()};
inline constexpr Answer kExceptionRoutine{"CFG_CPU_EXCHDR", ZoltCRole::OptionalExpression()};
// Answered (1) without a value, so that the stack plug-in takes its own.
inline constexpr Answer kNetBufferSize = ZoltCpuKeys::kNetBufferSize;
// A request for a peripheral's count (or, for "ether", to set every channel's use).
inline constexpr Answer kPeripheral = ZoltCpuKeys::kPeripheral;

// Every key the document answers the generators, in the order its role is
// looked up: the settings by their query keys, then the other answers.
inline constexpr const Setting* kAnsweredSettings[] = {&kExtal1,
                                                       &kExtal2,
                                                       &kClockMode,
                                                       &kRatio0,
                                                       &kRatio1,
                                                       &kTimerUse,
                                                       &kTimerChannel,
                                                       &kTimerLevel,
                                                       &kUartUse,
                                                       &kUartDevice,
                                                       &kUartLevel,
                                                       &kUartTxBuffer,
                                                       &kUartRxBuffer,
                                                       &kUartXoff,
                                                       &kUartXon,
                                                       &kUartRxTrigger,
                                                       &kUartTxTrigger,
                                                       &kUartRtsTrigger,
                                                       &kEtherLevel,
                                                       &kEtherPhyId,
                                                       &kEtherPhyMode,
                                                       &kEtherFilterMode,
                                                       &kEtherMiiMode,
                                                       &kEtherMdioClock,
                                                       &kEtherTxBuffers,
                                                       &kEtherRxBuffers,
                                                       &kEtherBufferSize,
                                                       &kEtherControlPriority,
                                                       &kEtherSendPriority,
                                                       &kEtherReceivePriority,
                                                       &kEtherControlStack,
                                                       &kEtherSendStack,
                                                       &kEtherReceiveStack,
                                                       &kPinFunction,
                                                       &kPinMode,
                                                       &kPinDirection,
                                                       &kPinOutput,
                                                       &kPinInput,
                                                       &kPinInterrupt};
inline constexpr const Answer* kAnswers[] = {&kCpuId,
                                             &kCoreCount,
                                             &kCoreId,
                                             &kCoreName,
                                             &kCore,
                                             &kTarget,
                                             &kCoreDirectory,
                                             &kIntcInit,
                                             &kRatioAnswer,
                                             &kCkio,
                                             &kIClock,
                                             &kGClock,
                                             &kBClock,
                                             &kP1ClockAnswer,
                                             &kP0Clock,
                                             &kTimerInit,
                                             &kPortCount,
                                             &kFunctionCount,
                                             &kUartCount,
                                             &kUartChannels,
                                             &kUartInUse,
                                             &kUartDeviceAnswer,
                                             &kUartRegisterAnswer,
                                             &kUartInit,
                                             &kEtherChannels,
                                             &kEtherInUse,
                                             &kEtherReceiveBuffers,
                                             &kEtherName,
                                             &kEtherOperationCount,
                                             &kEtherOperation,
                                             &kEtherVlan,
                                             &kEtherHardwareOs,
                                             &kEtherSetUse,
                                             &kPeripheral};

// The kernel's objects the document asks for (their counts, a task's and an
// exception handler's fields) are named by the framework's declaration of
// the kernel's keys (PluginFramework/ZoltKernelKeys.h).

} // namespace RZAKeys
