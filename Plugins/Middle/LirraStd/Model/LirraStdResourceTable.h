#pragma once

// The TCP/IP plug-in's resources: a table of its own (Japanese) built into
// the library, replaced by a language library "LirraStd.<LANGID>.so" beside
// it. Texts are loaded by id (ZoltpLoadString).

#include "Platform/Types.h"

namespace Platform {
struct ResourceTable;
} // namespace Platform

enum LirraStdStringId : unsigned {
    IDS_LIRRA_FWD_GLOBAL_IF_MISSING = 7137,
    IDS_LIRRA_FWD_ROUTE_IF_MISSING = 7138,
    IDS_LIRRA_SSL_VERSION_RANGE = 7148,
    // A project file or description the stack cannot use: one output line
    // naming the file and the missing element.
    IDS_LIRRA_FILE_NODE_MISSING = 7900,
};

// The built-in table.
const Platform::ResourceTable& LirraStdResourceTable();
// Makes it the library's module resources (once): the first step of a start.
HMODULE LirraStdRegisterResources();
