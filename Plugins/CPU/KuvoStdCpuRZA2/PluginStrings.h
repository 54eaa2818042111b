#pragma once

#include "Platform/Types.h"

#include <string>

// String ids of the plug-in's own string table.
constexpr UINT IDS_RZA_PLUGIN_FILE_ERROR = 1008; // "Error: File %s\nMessage: %s"
constexpr UINT IDS_RZA_SUCCESS = 1009;
constexpr UINT IDS_RZA_FAILURE = 1010;

// The text of a string id of the plug-in's built-in (Japanese) table, in
// code page 932; "" for an id the table does not hold.
std::string LoadPluginString(UINT id);
