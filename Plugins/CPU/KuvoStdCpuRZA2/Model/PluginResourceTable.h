#pragma once

// The RZ/A2 plug-in's resources: a table of its own (Japanese) built into the
// library, replaced by a language library "KuvoStdCpuRZA2.<LANGID>.so" beside
// it. Texts are loaded by id inside a module-resource guard.

#include "Platform/Types.h"

#include <vector>

namespace Platform {
struct ResourceTable;
struct TextPair;
} // namespace Platform

// String ids of the plug-in's own string table.
constexpr UINT IDS_RZA_PLUGIN_FILE_ERROR = 1008; // "Error: File %s\nMessage: %s"
constexpr UINT IDS_RZA_SUCCESS = 1009;
constexpr UINT IDS_RZA_FAILURE = 1010;
constexpr UINT IDS_RZA_DEVICE_ID_EMPTY = 1014;
constexpr UINT IDS_RZA_FLOW_LEVELS = 1015;
constexpr UINT IDS_RZA_IPL_RANGE = 1018; // minimum, maximum, step
// Generation without the chip's description: the chip, and the file.
constexpr UINT IDS_RZA_CHIP_NOT_LISTED = 1030;
constexpr UINT IDS_RZA_CHIP_DESCRIPTION_UNREADABLE = 1031; // the chip, the file, the cause
// A description beside the chip's that cannot be read: the file, the cause.
constexpr UINT IDS_RZA_DESCRIPTION_UNREADABLE = 1032;
constexpr UINT IDS_RZA_NO_SETTINGS_ELEMENT = 1033;

// Validation: the kernel objects of the drivers against the kernel's.
constexpr UINT IDS_RZA_OBJECT_DIFFERS = 1100; // setting, kind, ID, values, the kernel's ID, its values
constexpr UINT IDS_RZA_OBJECT_MISSING = 1101; // setting, kind, ID, values
constexpr UINT IDS_RZA_OBJECT_LEFT = 1102;    // setting, kind, ID
constexpr UINT IDS_RZA_SETTING_TIMER = 1103;  // "timer channel %d"
constexpr UINT IDS_RZA_KIND_ISR = 1110;
constexpr UINT IDS_RZA_KIND_TASK = 1111;
constexpr UINT IDS_RZA_KIND_EVENT_FLAG = 1112;
constexpr UINT IDS_RZA_KIND_MAILBOX = 1113;
constexpr UINT IDS_RZA_KIND_DEVICE = 1114;
constexpr UINT IDS_RZA_FIELD_INTERRUPT = 1120;
constexpr UINT IDS_RZA_FIELD_LEVEL = 1121;
constexpr UINT IDS_RZA_FIELD_ROUTINE = 1122;
constexpr UINT IDS_RZA_FIELD_EXINF = 1123;
constexpr UINT IDS_RZA_FIELD_ATTRIBUTE = 1124;
constexpr UINT IDS_RZA_FIELD_PATTERN = 1125;
constexpr UINT IDS_RZA_FIELD_MAXMPRI = 1126;
constexpr UINT IDS_RZA_FIELD_CONTROL_BLOCK = 1127;
constexpr UINT IDS_RZA_DEVICE_OF_KERNEL = 1104; // setting, the kernel's device ID
// Validation: values before they are written into C (after the object and
// the keys of the line; the framework words values out of range).
constexpr UINT IDS_RZA_TOO_MANY_CHANNELS = 1132; // element, count, the chip's count
constexpr UINT IDS_RZA_CONTROL_CHARACTER = 1134;
constexpr UINT IDS_RZA_NO_SUCH_PIN = 1135;
// Validation: values against the C their generators make of them.
constexpr UINT IDS_RZA_NOT_A_ROUTINE = 1136;
constexpr UINT IDS_RZA_NAME_OF_CPU_FILES = 1137;
constexpr UINT IDS_RZA_NAME_OF_KERNEL = 1138;    // what of the kernel uses the name
constexpr UINT IDS_RZA_BUFFERS_TOO_LARGE = 1139; // count, size, the largest array
constexpr UINT IDS_RZA_TICK_TOO_LONG = 1140;     // the timer counts of one tick
// A value of a description a generator writes that C cannot hold there:
// the file, the object, the key, the value, what is wrong.
constexpr UINT IDS_RZA_DESCRIPTION_VALUE = 1035;
// The same at open, in a window: the reason, then what becomes of the section.
constexpr UINT IDS_RZA_SECTION_KEPT = 1034;

// The labels of the settings' rows (Model/RZASettingKeys.h names each
// setting's): the pages show them.
constexpr UINT IDS_RZA_CLK_EXTAL_MODE0 = 9142;
constexpr UINT IDS_RZA_CLK_EXTAL_MODE1 = 9143;
constexpr UINT IDS_RZA_CLK_RATIO = 9147;
constexpr UINT IDS_RZA_SLEEP_WHEN_IDLE = 9105;
constexpr UINT IDS_RZA_USE_TIMER = 9100;
constexpr UINT IDS_RZA_TIMER_CHANNEL = 9101;
constexpr UINT IDS_RZA_TIMER_LEVEL = 9102;
constexpr UINT IDS_RZA_TIMER_CLOCK = 9103;
constexpr UINT IDS_RZA_UART_USE = 9131;
constexpr UINT IDS_RZA_UART_DEVID = 9132;
constexpr UINT IDS_RZA_UART_IPL = 9133;
constexpr UINT IDS_RZA_UART_TXBUF = 9134;
constexpr UINT IDS_RZA_UART_RXBUF = 9135;
constexpr UINT IDS_RZA_UART_XOFF = 9136;
constexpr UINT IDS_RZA_UART_XON = 9137;
constexpr UINT IDS_RZA_UART_RTRG = 9139;
constexpr UINT IDS_RZA_UART_TTRG = 9140;
constexpr UINT IDS_RZA_UART_RSTRG = 9141;
constexpr UINT IDS_RZA_ETH_INTLVL = 9119;
constexpr UINT IDS_RZA_ETH_PHYID = 9120;
constexpr UINT IDS_RZA_ETH_PHYMODE = 9121;
constexpr UINT IDS_RZA_ETH_FILTERMODE = 9122;
constexpr UINT IDS_RZA_ETH_MIIMODE = 9123;
constexpr UINT IDS_RZA_ETH_MDIOCLK = 9124;
constexpr UINT IDS_RZA_ETH_TXBUF = 9125;
constexpr UINT IDS_RZA_ETH_RXBUF = 9126;
constexpr UINT IDS_RZA_ETH_BUFSIZE = 9127;
constexpr UINT IDS_RZA_PIN_FUNCTION = 9107;
constexpr UINT IDS_RZA_PIN_MODE = 9108;
constexpr UINT IDS_RZA_PIN_DIRECTION = 9109;
constexpr UINT IDS_RZA_PIN_OUTPUT = 9110;
constexpr UINT IDS_RZA_PIN_INPUT = 9111;
constexpr UINT IDS_RZA_USE_AS_INTERRUPT_PIN = 9115;

// The plug-in's own texts, both languages side by side (Model/PluginResourceTexts.cpp).
const std::vector<Platform::TextPair>& PluginTexts();
// The plug-in's texts and templates in one language, without the pictures:
// what the built-in table (1041) and the English language library (1033)
// are made of (lang/PluginTables.cpp, with the pages' resources).
Platform::ResourceTable PluginTableIn(LANGID language);

// The built-in table.
const Platform::ResourceTable& PluginResourceTable();
// Makes it the library's module resources (once): the first step of a start.
HMODULE RegisterPluginResources();
