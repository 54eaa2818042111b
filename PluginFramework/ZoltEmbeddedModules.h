#pragma once

#include <cstddef>

// The Lua modules built into the script engine (PluginFramework/Scripts/*.lua,
// compiled in by cmake/KuvoEmbedLua.cmake): every script finds them with
// require(name). Each comes as its text and as the interpreter of the build
// compiled it (tools/LuaCompile.cpp): the engine loads the compiled form and
// compiles the text only where an interpreter refuses that form.
struct ZoltEmbeddedModule {
    const char* name;
    const unsigned char* text;
    std::size_t size;
    const unsigned char* compiled;
    std::size_t compiledSize;
};

const ZoltEmbeddedModule* ZoltEmbeddedModules(std::size_t* count);
