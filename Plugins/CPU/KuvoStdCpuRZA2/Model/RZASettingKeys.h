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
#include "PluginFramework/ZoltSettingDeclaration.h"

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

// What differs from the plain rule of an entry's limits.
enum Flags : unsigned {
    // The limits are the choices lowest to highest (a check words them so).
    kChoices = 1u << 0,
    // The limits are the rows of the model's table the value picks (a clock
    // ratio: CClock::RatioTable); a check takes them from the model.
    kModelRows = 1u << 2,
};

// A setting's entry: what every plug-in declares of a setting (its key, the
// description's parameter and control, its label, the setting whose check
// box enables its row, its C role or none), and what the CPU adds: how the
// project holds it, its limits, the key the generators ask it by and, for
// choices shown as radio buttons, their controls.
struct Setting : ZoltSettingDeclaration<Setting> {
    Type type = Type::kNone;
    unsigned flags = 0;
    // The values validation takes where the description's control gives none
    // (its spin's range, its combo's or radio buttons' data); lowest > highest:
    // none, the value is checked only against its C role.
    int64_t lowest = 1;
    int64_t highest = 0;
    // The key the generators ask it by: null for its key, "" when no query
    // asks it by a key of its own. The generators ask a setting without a
    // key of its own (an enable flag) by the parameter, as they ask the
    // Ethernet channel's level.
    const char* query = nullptr;
    // For choices shown as radio buttons: the control of each choice, lowest
    // to highest (null: the setting is no set of buttons).
    const char* const* buttons = nullptr;

    constexpr Setting() = default;
    // key: in the project's CPU section; "" for a setting kept elsewhere (an
    // enable attribute) or not kept at all.
    constexpr explicit Setting(const char* key_) : ZoltSettingDeclaration(key_) {}

    constexpr Setting Is(Type holds) const {
        Setting s = *this;
        s.type = holds;
        return s;
    }
    constexpr Setting Limits(int64_t lowest_, int64_t highest_) const {
        Setting s = *this;
        s.lowest = lowest_;
        s.highest = highest_;
        return s;
    }
    // The limits are the choices lowest to highest.
    constexpr Setting Choices(int64_t lowest_, int64_t highest_) const {
        Setting s = Limits(lowest_, highest_);
        s.flags |= kChoices;
        return s;
    }
    // The limits are the rows of the model's table the value picks.
    constexpr Setting ModelRows() const {
        Setting s = *this;
        s.flags |= kModelRows;
        return s;
    }
    // Asked by the generators as query ("": by no key of its own).
    constexpr Setting AskedAs(const char* query_) const {
        Setting s = *this;
        s.query = query_;
        return s;
    }
    // One radio button per choice, lowest first.
    constexpr Setting Buttons(const char* const* controls) const {
        Setting s = *this;
        s.buttons = controls;
        return s;
    }

    constexpr const char* QueryKey() const { return query ? query : key; }
    constexpr bool HasLimits() const { return lowest <= highest; }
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
inline constexpr Setting kExtal1 = Setting{"CFG_RZ_EXTAL1"}
                                       .Described("CFG_EXTAL1", "IDC_ED_EXTAL1")
                                       .Is(Type::kWide)
                                       .Role(kUnsignedRole)
                                       .Limits(1, kUint32Max)
                                       .Labelled(IDS_RZA_CLK_EXTAL_MODE0);
inline constexpr Setting kExtal2 = Setting{"CFG_RZ_EXTAL2"}
                                       .Described("CFG_EXTAL2", "IDC_ED_EXTAL2")
                                       .Is(Type::kWide)
                                       .Role(kUnsignedRole)
                                       .Limits(1, kUint32Max)
                                       .Labelled(IDS_RZA_CLK_EXTAL_MODE1);
// The mode's parameter has a radio button per choice and no control of its own.
inline constexpr const char* kClockModeButtons[] = {"IDC_RD_EXTAL1", "IDC_RD_EXTAL2"};
inline constexpr Setting kClockMode = Setting{"CFG_RZ_MD_CLK"}
                                          .Described("CFG_MD_CLK", nullptr)
                                          .Is(Type::kInt)
                                          .Role(kSignedRole)
                                          .Choices(0, 1)
                                          .Buttons(kClockModeButtons);
static_assert(sizeof kClockModeButtons / sizeof kClockModeButtons[0] == size_t(kClockMode.ButtonCount()));
// Asked as the ratio of the mode in use (kRatioText); the second list shares
// the first's label on the page, in its place.
inline constexpr Setting kRatio0 = Setting{"CFG_RZ_CLK_RATIO0"}
                                       .Described("CFG_CLK_RATIO0", "IDC_CB_CLK_RATIO0")
                                       .Is(Type::kInt)
                                       .Role(kSignedRole)
                                       .ModelRows()
                                       .Labelled(IDS_RZA_CLK_RATIO)
                                       .AskedAs("");
inline constexpr Setting kRatio1 = Setting{"CFG_RZ_CLK_RATIO1"}
                                       .Described("CFG_CLK_RATIO1", "IDC_CB_CLK_RATIO1")
                                       .Is(Type::kInt)
                                       .Role(kSignedRole)
                                       .ModelRows()
                                       .AskedAs("");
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
inline constexpr Setting kCoreIntNo = Setting{""}.Described("CFG_INTNO", "IDC_ED_INTNO").NoC();
inline constexpr Setting kCoreLevel = Setting{""}.Described("CFG_IMASK", "IDC_ED_IMASK").NoC();
inline constexpr Setting kLowPowerSleep = Setting{"CFG_LOWPOWER_SLEEP"}
                                              .Described("CFG_LOWPOWER_SLEEP", "IDC_CHK_SLEEP")
                                              .Is(Type::kFlag)
                                              .Role(kSignedRole)
                                              .Labelled(IDS_RZA_SLEEP_WHEN_IDLE);
// The core's controls the description is asked for.
inline constexpr const Setting* kCoreControls[] = {&kCoreIntNo, &kCoreLevel, &kLowPowerSleep};

// --- OS timer: the channel and the level are bytes of the timer's table; the
// use flag is asked by its parameter. The clock source comes from the
// description only and is written nowhere.
inline constexpr Setting kTimerUse = Setting{""}
                                         .Described("CFG_TIM_USE", "IDC_CHK_USE")
                                         .Is(Type::kFlag)
                                         .Role(kSignedRole)
                                         .Labelled(IDS_RZA_USE_TIMER)
                                         .AskedAs("CFG_TIM_USE");
inline constexpr Setting kTimerChannel = Setting{"CFG_TIM_CH"}
                                             .Described("CFG_TIM_CH", "IDC_CB_CH")
                                             .Is(Type::kInt)
                                             .Role(kByteRole)
                                             .Limits(0, 255)
                                             .Labelled(IDS_RZA_TIMER_CHANNEL)
                                             .EnabledBy(kTimerUse);
inline constexpr Setting kTimerLevel = Setting{"CFG_TIM_IPL"}
                                           .Described("CFG_TIM_IPL", "IDC_ED_IMASK")
                                           .Is(Type::kInt)
                                           .Role(kByteRole)
                                           .Labelled(IDS_RZA_TIMER_LEVEL)
                                           .EnabledBy(kTimerUse);
inline constexpr Setting kTimerClockIn = Setting{""}
                                             .Described("CFG_TIM_CLKIN", "IDC_ED_CLKIN")
                                             .Is(Type::kWide)
                                             .NoC()
                                             .Labelled(IDS_RZA_TIMER_CLOCK)
                                             .EnabledBy(kTimerUse)
                                             .AskedAs("");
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
inline constexpr Setting kUartUse = Setting{""}
                                        .Described("CFG_UART_USE", "IDC_CHK_USE")
                                        .Is(Type::kFlag)
                                        .Role(kSignedRole)
                                        .Labelled(IDS_RZA_UART_USE)
                                        .AskedAs("CFG_UART_USE");
inline constexpr Setting kUartDevice = Setting{"CFG_UARTID"}
                                           .Described("CFG_UARTID", nullptr)
                                           .Is(Type::kText)
                                           .Role(ZoltCRole::IdName())
                                           .Labelled(IDS_RZA_UART_DEVID)
                                           .EnabledBy(kUartUse);
inline constexpr const char* kUartDeviceId = kUartDevice.key;
inline constexpr Setting kUartLevel = Setting{"CFG_UART_IPL"}
                                          .Described("CFG_UART_IPL", "IDC_ED_IMASK")
                                          .Is(Type::kInt)
                                          .Role(kByteRole)
                                          .Labelled(IDS_RZA_UART_IPL)
                                          .EnabledBy(kUartUse);
inline constexpr Setting kUartTxBuffer = Setting{"CFG_UART_TXBUFSZ"}
                                             .Described("CFG_BUFSZ_TX", "IDC_ED_BUFSZ_TX")
                                             .Is(Type::kInt)
                                             .Role(kSignedRole)
                                             .Limits(1, kInt32Max)
                                             .Labelled(IDS_RZA_UART_TXBUF)
                                             .EnabledBy(kUartUse);
inline constexpr Setting kUartRxBuffer = Setting{"CFG_UART_RXBUFSZ"}
                                             .Described("CFG_BUFSZ_RX", "IDC_ED_BUFSZ_RX")
                                             .Is(Type::kInt)
                                             .Role(kSignedRole)
                                             .Limits(1, kInt32Max)
                                             .Labelled(IDS_RZA_UART_RXBUF)
                                             .EnabledBy(kUartUse);
inline constexpr Setting kUartXoff = Setting{"CFG_UART_XOFF"}
                                         .Described("CFG_XOFF_LVL", "IDC_ED_XOFF_LVL")
                                         .Is(Type::kInt)
                                         .Role(kSignedRole)
                                         .Limits(0, kInt32Max)
                                         .Labelled(IDS_RZA_UART_XOFF)
                                         .EnabledBy(kUartUse);
inline constexpr Setting kUartXon = Setting{"CFG_UART_XON"}
                                        .Described("CFG_XON_LVL", "IDC_ED_XON_LVL")
                                        .Is(Type::kInt)
                                        .Role(kSignedRole)
                                        .Limits(0, kInt32Max)
                                        .Labelled(IDS_RZA_UART_XON)
                                        .EnabledBy(kUartUse);
inline constexpr Setting kUartRxTrigger = Setting{"CFG_UART_RTRG"}
                                              .Described("CFG_RTRG", "IDC_CB_RTRG")
                                              .Is(Type::kInt)
                                              .Role(kByteRole)
                                              .Limits(0, 255)
                                              .Labelled(IDS_RZA_UART_RTRG)
                                              .EnabledBy(kUartUse);
inline constexpr Setting kUartTxTrigger = Setting{"CFG_UART_TTRG"}
                                              .Described("CFG_TTRG", "IDC_CB_TTRG")
                                              .Is(Type::kInt)
                                              .Role(kByteRole)
                                              .Limits(0, 255)
                                              .Labelled(IDS_RZA_UART_TTRG)
                                              .EnabledBy(kUartUse);
inline constexpr Setting kUartRtsTrigger = Setting{"CFG_UART_RSTRG"}
                                               .Described("CFG_RSTRG", "IDC_CB_RSTRG")
                                               .Is(Type::kInt)
                                               .Role(kByteRole)
                                               .Limits(0, 255)
                                               .Labelled(IDS_RZA_UART_RSTRG)
                                               .EnabledBy(kUartUse);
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
inline constexpr Setting kEtherLevel = Setting{"CFG_ETHER_INTILVL"}
                                           .Described("CFG_ETHER_INTLVL", "IDC_ED_INTLVL")
                                           .Is(Type::kInt)
                                           .Role(kByteRole)
                                           .Labelled(IDS_RZA_ETH_INTLVL)
                                           .AskedAs("CFG_ETHER_INTLVL");
inline constexpr Setting kEtherPhyId = Setting{"CFG_ETHER_PHYID"}
                                           .Described("CFG_ETHER_PHYID", "IDC_ED_PHYID")
                                           .Is(Type::kInt)
                                           .Role(kByteRole)
                                           .Limits(0, 31)
                                           .Labelled(IDS_RZA_ETH_PHYID);
inline constexpr Setting kEtherPhyMode = Setting{"CFG_ETHER_PHYMODE"}
                                             .Described("CFG_ETHER_PHYMODE", "IDC_CB_PHY_MODE")
                                             .Is(Type::kInt)
                                             .Role(kByteRole)
                                             .Limits(0, 255)
                                             .Labelled(IDS_RZA_ETH_PHYMODE);
inline constexpr Setting kEtherFilterMode = Setting{"CFG_ETHER_FILTERMODE"}
                                                .Described("CFG_ETHER_FILTERMODE", "IDC_CB_FILTER_MODE")
                                                .Is(Type::kInt)
                                                .Role(kByteRole)
                                                .Limits(0, 255)
                                                .Labelled(IDS_RZA_ETH_FILTERMODE);
inline constexpr Setting kEtherMiiMode = Setting{"CFG_ETHER_MIIMODE"}
                                             .Described("CFG_ETHER_MIIMODE", "IDC_CB_MII_MODE")
                                             .Is(Type::kInt)
                                             .Role(kByteRole)
                                             .Limits(0, 255)
                                             .Labelled(IDS_RZA_ETH_MIIMODE);
inline constexpr Setting kEtherMdioClock = Setting{"CFG_ETHER_MDIOCLK"}
                                               .Described("CFG_ETHER_MDIOCLK", "IDC_ED_MDIOCLK")
                                               .Is(Type::kWide)
                                               .Role(kUnsignedRole)
                                               .Limits(1, kUint32Max)
                                               .Labelled(IDS_RZA_ETH_MDIOCLK);
inline constexpr Setting kEtherTxBuffers = Setting{"CFG_ETHER_TXBUFFERCNT"}
                                               .Described("CFG_ETHER_TXBUFFERCNT", "IDC_ED_TX_BUFFER")
                                               .Is(Type::kInt)
                                               .Role(kHalfRole)
                                               .Limits(1, 65535)
                                               .Labelled(IDS_RZA_ETH_TXBUF);
inline constexpr Setting kEtherRxBuffers = Setting{"CFG_ETHER_RXBUFFERCNT"}
                                               .Described("CFG_ETHER_RXBUFFERCNT", "IDC_ED_RX_BUFFER")
                                               .Is(Type::kInt)
                                               .Role(kHalfRole)
                                               .Limits(1, 65535)
                                               .Labelled(IDS_RZA_ETH_RXBUF);
inline constexpr Setting kEtherBufferSize = Setting{"CFG_ETHER_BUFFERSIZE"}
                                                .Described("CFG_ETHER_BUFFERSIZE", "IDC_ED_BUFFER_SIZE")
                                                .Is(Type::kInt)
                                                .Role(kSignedRole)
                                                .Limits(1, kInt32Max)
                                                .Labelled(IDS_RZA_ETH_BUFSIZE);
inline constexpr Setting kEtherControlPriority =
    Setting{"CFG_ETHER_CTLTASKPRI"}.Is(Type::kInt).Role(kSignedRole);
inline constexpr Setting kEtherSendPriority =
    Setting{"CFG_ETHER_SNDTASKPRI"}.Is(Type::kInt).Role(kSignedRole);
inline constexpr Setting kEtherReceivePriority =
    Setting{"CFG_ETHER_RCVTASKPRI"}.Is(Type::kInt).Role(kSignedRole);
inline constexpr Setting kEtherControlStack =
    Setting{"CFG_ETHER_CTLTASKSTK"}.Is(Type::kInt).Role(kSignedRole);
inline constexpr Setting kEtherSendStack = Setting{"CFG_ETHER_SNDTASKSTK"}.Is(Type::kInt).Role(kSignedRole);
inline constexpr Setting kEtherReceiveStack =
    Setting{"CFG_ETHER_RCVTASKSTK"}.Is(Type::kInt).Role(kSignedRole);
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
inline constexpr Family<kPinsPerPort> kPinFunction{Setting{"CFG_FUNC"}
                                                       .Is(Type::kByte)
                                                       .Role(kByteRole)
                                                       .Limits(0, 255)
                                                       .Labelled(IDS_RZA_PIN_FUNCTION)
                                                       .AskedAs("CFG_RZ_PORT_PSEL"),
                                                   "CFG_P_", "IDC_CB_FUNC"};
inline constexpr Setting kPinMode = Setting{"CFG_PMR"}
                                        .Described("CFG_PMR", "IDC_CB_PMR")
                                        .Is(Type::kInt)
                                        .Role(kByteRole)
                                        .Limits(0, 255)
                                        .Labelled(IDS_RZA_PIN_MODE)
                                        .AskedAs("CFG_RZ_PORT_PMR");
inline constexpr Setting kPinDirection = Setting{"CFG_PDR"}
                                             .Described("CFG_PDR", "IDC_CB_DIR")
                                             .Is(Type::kInt)
                                             .Role(kByteRole)
                                             .Limits(0, 255)
                                             .Labelled(IDS_RZA_PIN_DIRECTION)
                                             .AskedAs("CFG_RZ_PORT_PDR");
inline constexpr Setting kPinOutput = Setting{"CFG_PODR"}
                                          .Described("CFG_PODR", "IDC_CB_OUTPUT")
                                          .Is(Type::kInt)
                                          .Role(kByteRole)
                                          .Limits(0, 255)
                                          .Labelled(IDS_RZA_PIN_OUTPUT)
                                          .AskedAs("CFG_RZ_PORT_PODR");
inline constexpr Setting kPinInput = Setting{"CFG_PIDR"}
                                         .Described("CFG_PIDR", "IDC_CB_INPUT")
                                         .Is(Type::kInt)
                                         .Role(kByteRole)
                                         .Limits(0, 255)
                                         .Labelled(IDS_RZA_PIN_INPUT)
                                         .AskedAs("CFG_RZ_PORT_PIDR");
inline constexpr Setting kPinInterrupt = Setting{""}
                                             .Described("CFG_ISEL", "IDC_CHK_ISEL")
                                             .Is(Type::kFlag)
                                             .Role(kByteRole)
                                             .Labelled(IDS_RZA_USE_AS_INTERRUPT_PIN)
                                             .AskedAs("CFG_RZ_PORT_ISEL");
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
// The settings the document answers no generator by its table: the core's
// ranges, the low-power flag (the core's document answers it) and the
// timer's clock source. With kAnsweredSettings, every setting.
inline constexpr const Setting* kOtherSettings[] = {&kCoreIntNo, &kCoreLevel, &kLowPowerSleep,
                                                    &kTimerClockIn};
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
