#pragma once

// The TCP/IP plug-in's resources: a table of its own (Japanese) built into
// the library, replaced by a language library "LirraStd.<LANGID>.so" beside
// it. Texts are loaded by id (ZoltpLoadString).

#include "Platform/Types.h"

namespace Platform {
struct ResourceTable;
} // namespace Platform

enum LirraStdStringId : unsigned {
    // The plug-in object and its document.
    IDS_LIRRA_PLUGIN_NAME = 7002,
    IDS_LIRRA_PLUGIN_FILE_ERROR = 7005,
    IDS_LIRRA_GENERATE_SUCCESS = 7046,
    IDS_LIRRA_GENERATE_FAILURE = 7047,
    IDS_LIRRA_PPP_UART_INVALID = 7049,
    IDS_LIRRA_PPP_UART_SHARED = 7050,
    IDS_LIRRA_PPP_USER_EMPTY = 7051,
    IDS_LIRRA_PPP_PASSWORD_EMPTY = 7052,
    IDS_LIRRA_PPP_DIAL_EMPTY = 7053,
    IDS_LIRRA_RAW_NEEDS_INTERFACE = 7070,
    IDS_LIRRA_RAW_ONE_PER_DEVICE = 7071,
    IDS_LIRRA_FWD_GLOBAL_IF_MISSING = 7137,
    IDS_LIRRA_FWD_ROUTE_IF_MISSING = 7138,
    IDS_LIRRA_SSL_VERSION_RANGE = 7148,
    // A project file or description the stack cannot use: one output line
    // naming the file and the missing element.
    IDS_LIRRA_FILE_NODE_MISSING = 7900,
    // A project whose stack section cannot be read: one output line naming the file.
    IDS_LIRRA_PROJECT_UNREADABLE = 7901,
};

// The built-in table.
const Platform::ResourceTable& LirraStdResourceTable();
// Makes it the library's module resources (once): the first step of a start.
HMODULE LirraStdRegisterResources();
