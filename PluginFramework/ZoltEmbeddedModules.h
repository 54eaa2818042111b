#pragma once

#include <cstddef>

// The Lua modules built into the script engine (PluginFramework/Scripts/*.lua,
// compiled in by cmake/KuvoEmbedLua.cmake): every script finds them with
// require(name).
struct ZoltEmbeddedModule {
    const char* name;
    const unsigned char* text;
    std::size_t size;
};

const ZoltEmbeddedModule* ZoltEmbeddedModules(std::size_t* count);
