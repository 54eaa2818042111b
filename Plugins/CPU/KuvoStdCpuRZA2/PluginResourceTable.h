#pragma once

// The RZ/A2 plug-in's resources: a table of its own (Japanese) built into the
// library, replaced by a language library "KuvoStdCpuRZA2.<LANGID>.so" beside
// it. Texts are loaded by id inside a module-resource guard.

#include "Platform/Types.h"

namespace Platform {
struct ResourceTable;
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
constexpr UINT IDS_RZA_CHIP_DESCRIPTION_UNREADABLE = 1031;
// The same at open, in a window: the reason, then what becomes of the section.
constexpr UINT IDS_RZA_SECTION_KEPT = 1032;

// The built-in table.
const Platform::ResourceTable& PluginResourceTable();
// Makes it the library's module resources (once): the first step of a start.
HMODULE RegisterPluginResources();
