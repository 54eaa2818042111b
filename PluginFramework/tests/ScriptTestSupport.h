#pragma once

#include "PluginFramework/ZoltScriptEngine.h"
#include "PluginFramework/testsupport/TestFiles.h"

#include <gtest/gtest.h>
#include <lua.hpp>

#include <filesystem>
#include <string>

// Running short scripts in an engine and reading what they leave behind.
namespace scripttest {

inline std::filesystem::path WorkFolder(const std::string& name) {
    return Platform::Test::FreshTestFolder(name);
}

inline std::string FixtureScript(const std::string& name) {
    return std::string(KUVO_TEST_DATA_DIR) + "/scripts/" + name;
}

// Writes text as the script "<folder>/<name>" and runs it; "" when it ran, else the error text.
// Each test has a folder of its own: ctest runs tests in parallel processes.
inline std::string Run(CZoltScriptEngine& engine, const std::string& text,
                       const std::string& name = "snippet.lua", const std::string& outputFile = "") {
    const std::filesystem::path script = std::filesystem::path(testsupport::TestWorkPath("snippets")) / name;
    testsupport::WriteFile(script, text);
    std::string error;
    if (engine.RunScript(script.string().c_str(), outputFile.c_str(), error))
        return "";
    return error.empty() ? std::string("(failed without a message)") : error;
}

inline std::string GlobalType(lua_State* L, const char* name) {
    lua_getglobal(L, name);
    const std::string type = luaL_typename(L, -1);
    lua_pop(L, 1);
    return type;
}

inline double GlobalNumber(lua_State* L, const char* name) {
    lua_getglobal(L, name);
    const double value = lua_tonumber(L, -1);
    lua_pop(L, 1);
    return value;
}

inline std::string GlobalString(lua_State* L, const char* name) {
    lua_getglobal(L, name);
    size_t length = 0;
    const char* text = lua_tolstring(L, -1, &length);
    const std::string value = text ? std::string(text, length) : std::string("<not a string>");
    lua_pop(L, 1);
    return value;
}

} // namespace scripttest
