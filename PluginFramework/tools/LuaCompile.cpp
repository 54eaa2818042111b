// Compiles one Lua module at build time into the interpreter's own compiled
// form, for the engine to load without compiling its text at each run. The
// chunk is named as the engine names the module ("=<name>.lua"), so that its
// messages read as those of the text.
//   ZoltLuaCompile MODULE.lua OUTPUT
// Ends with status 1 and the interpreter's message when the text does not compile.

#include <lua.hpp>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

namespace {

int Append(lua_State*, const void* bytes, size_t size, void* target) {
    static_cast<std::string*>(target)->append(static_cast<const char*>(bytes), size);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: ZoltLuaCompile MODULE.lua OUTPUT\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string name = argv[1];
    name = name.substr(name.find_last_of('/') + 1);
    lua_State* L = luaL_newstate();
    if (!L || !in) {
        std::fprintf(stderr, "ZoltLuaCompile: cannot read %s\n", argv[1]);
        return 1;
    }
    const std::string chunk = "=" + name;
    std::string compiled;
    if (luaL_loadbuffer(L, text.data(), text.size(), chunk.c_str()) != 0 ||
        lua_dump(L, &Append, &compiled) != 0) {
        std::fprintf(stderr, "ZoltLuaCompile: %s\n", lua_tostring(L, -1));
        lua_close(L);
        return 1;
    }
    lua_close(L);
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out << compiled;
    return out ? 0 : 1;
}
