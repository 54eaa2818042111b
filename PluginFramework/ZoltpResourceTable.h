#pragma once

// The making of a plug-in's resource tables: its own table (Japanese, with
// the pictures compiled into the module) and its language libraries' tables.
// Header only: the language libraries link nothing of the framework.

#include "Platform/Resources.h"

#include <utility>
#include <vector>

// A table of one language with its strings; dialogs and menus are the caller's.
inline Platform::ResourceTable ZoltpStringTable(LANGID language,
                                                std::vector<Platform::StringResource> strings) {
    Platform::ResourceTable table;
    table.language = language;
    table.strings = std::move(strings);
    return table;
}

// A language library's table in English.
inline Platform::ResourceTable ZoltpEnglishTable(std::vector<Platform::StringResource> strings) {
    return ZoltpStringTable(1033, std::move(strings));
}

// The plug-in's own table: its strings and the bitmaps and icons that
// kuvo_embed_images() compiled into the module.
inline Platform::ResourceTable ZoltpBuiltInTable(std::vector<Platform::StringResource> strings) {
    Platform::ResourceTable table = ZoltpStringTable(1041, std::move(strings));
    table.images = Platform::KuvoEmbeddedBitmaps();
    table.icons = Platform::KuvoEmbeddedIcons();
    return table;
}

// A language library's export: table (a static of the library) under the
// symbol the host looks up (Platform::kResourceTableSymbol).
#define ZOLTP_EXPORT_LANGUAGE_TABLE(table)                                                                   \
    extern "C" __attribute__((visibility("default"))) const Platform::ResourceTable* KuvoResourceTable() {   \
        return &(table);                                                                                     \
    }
