#pragma once

// The keys the CPU plug-in answers the other plug-ins, each written once,
// here: the CPU plug-in's own declarations take them from here, and the
// kernel and the stack ask by them. The chip's identity and counts are
// #defines compared with ints.

#include "PluginFramework/ZoltAnswerKey.h"

namespace ZoltCpuKeys {

inline constexpr ZoltCRole kIntRole = ZoltCRole::Integer(ZoltCType::kInt32);

// The chip and its cores: the names are texts a comment holds.
inline constexpr ZoltAnswerKey kCpuId{"CFG_CPUID", kIntRole};
inline constexpr ZoltAnswerKey kCoreCount{"CFG_CPU_CORE_COUNT", kIntRole};
inline constexpr ZoltAnswerKey kCoreId{"CFG_CPU_COREID", kIntRole};
inline constexpr ZoltAnswerKey kCoreName{"CFG_CPU_CORE_NAME", ZoltCRole::String()};
inline constexpr ZoltAnswerKey kCore{"CFG_CPU_CORE", ZoltCRole::String()};
inline constexpr ZoltAnswerKey kCoreDirectory = ZoltAnswerKey::Unwritten("CFG_CPU_CORE_DIR");
// The chip's family, which picks the stack's sources for a crypto unit; the
// RZ/A2's plug-in does not answer it (the stack then takes the dependent ones).
inline constexpr ZoltAnswerKey kFamily = ZoltAnswerKey::Unwritten("CFG_CPU_FAMILY");

// The bounds and steps of interrupt numbers and masks the kernel's pages
// and checks take.
inline constexpr ZoltAnswerKey kIntNoMin{"CFG_INTNOMIN", kIntRole};
inline constexpr ZoltAnswerKey kIntNoMax{"CFG_INTNOMAX", kIntRole};
inline constexpr ZoltAnswerKey kIntNoStep{"CFG_INTNOINC", kIntRole};
inline constexpr ZoltAnswerKey kLevelMin{"CFG_IMASK_MIN", kIntRole};
inline constexpr ZoltAnswerKey kLevelMax{"CFG_IMASK_MAX", kIntRole};
inline constexpr ZoltAnswerKey kLevelStep{"CFG_IMASK_INC", kIntRole};

// A request for a peripheral's count: the key alone, or the key, "_" and
// the peripheral's name ("CFG_PERIPH_ETHER").
inline constexpr ZoltAnswerKey kPeripheral = ZoltAnswerKey::Unwritten("CFG_PERIPH");

// UART (SCIF) channels: the count, whether each is in use, its device's ID
// (the macro kernel_id.h defines).
inline constexpr ZoltAnswerKey kUartChannels{"CFG_PERIPH_UART", kIntRole};
inline constexpr ZoltAnswerKey kUartInUse{"CFG_PERIPH_UART_USE", kIntRole};
inline constexpr ZoltAnswerKey kUartDevice{"CFG_PERIPH_UARTID", ZoltCRole::IdName()};

// Ethernet channels: the count, whether each is in use, its receive
// buffers (a 16-bit field of the channel's table), its name and driver
// operations, whether the driver runs with the OS, and the request that
// sets a channel's use (the channel 0xFFFF: none).
inline constexpr ZoltAnswerKey kEtherChannels{"CFG_PERIPH_ETHER", kIntRole};
inline constexpr ZoltAnswerKey kEtherInUse{"CFG_PERIPH_ETHER_USE", kIntRole};
inline constexpr ZoltAnswerKey kEtherReceiveBuffers{"CFG_PERIPH_ETHER_RXBUFFER",
                                                    ZoltCRole::Integer(ZoltCType::kUInt16)};
inline constexpr ZoltAnswerKey kEtherName = ZoltAnswerKey::Unwritten("CFG_PERIPH_ETHER_NAME");
inline constexpr ZoltAnswerKey kEtherOperationCount = ZoltAnswerKey::Unwritten("CFG_PERIPH_ETHER_OPS_COUNT");
inline constexpr ZoltAnswerKey kEtherOperation = ZoltAnswerKey::Unwritten("CFG_PERIPH_ETHER_OPS_FUNC");
inline constexpr ZoltAnswerKey kEtherHardwareOs = ZoltAnswerKey::Unwritten("CFG_PERIPH_ETHER_NET_HW_OS");
inline constexpr ZoltAnswerKey kEtherSetUse = ZoltAnswerKey::Unwritten("CFG_PERIPH_ETHER_SET_USE");

// The network buffers' size: answered (1) without a value, so that the
// stack takes its own.
inline constexpr ZoltAnswerKey kNetBufferSize = ZoltAnswerKey::Unwritten("CFG_PERIPH_NETBUF_SIZE");

} // namespace ZoltCpuKeys
