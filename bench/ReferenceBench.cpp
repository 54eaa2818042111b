// The physical reference for the headless run: what the same work costs at
// the least. It reads the project file and parses it once with the
// property-tree library's own parser (no trees of ours), hands every kernel
// object's attributes and values to a trivial Lua generator that formats one
// line per object, and writes the bytes a real run wrote (every file of its
// output folder) into a scratch folder.
//   ReferenceBench PROJECT OUTPUT-OF-A-RUN SCRATCH

#include <boost/property_tree/detail/rapidxml.hpp>

#include <lua.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace rx = boost::property_tree::detail::rapidxml;
namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

const char* const kGenerator = R"(
local out = {}
for i, o in ipairs(objects) do
  out[#out + 1] = string.format("    { %s, %s, %s },", o.tag, o.id or "0", o.value or "0")
end
return #table.concat(out, "\n")
)";

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: ReferenceBench PROJECT OUTPUT-OF-A-RUN SCRATCH\n");
        return 2;
    }
    std::string text = ReadAll(argv[1]);
    text.push_back('\0');
    rx::xml_document<char> document;
    document.parse<rx::parse_comment_nodes>(&text[0]);
    const rx::xml_node<char>* root = document.first_node("KuvoProject");
    const rx::xml_node<char>* kernel = root ? root->first_node("Kernel") : nullptr;
    if (!kernel) {
        std::fprintf(stderr, "bench: no kernel section\n");
        return 1;
    }

    lua_State* L = luaL_newstate();
    luaL_openlibs(L);
    lua_newtable(L);
    int index = 0;
    for (const rx::xml_node<char>* object = kernel->first_node(); object; object = object->next_sibling()) {
        lua_newtable(L);
        lua_pushstring(L, object->name());
        lua_setfield(L, -2, "tag");
        for (const rx::xml_attribute<char>* a = object->first_attribute(); a; a = a->next_attribute()) {
            lua_pushstring(L, a->value());
            lua_setfield(L, -2, a->name()[0] == 'C' ? "id" : a->name());
        }
        if (const rx::xml_node<char>* first = object->first_node()) {
            lua_pushstring(L, first->value());
            lua_setfield(L, -2, "value");
        }
        lua_rawseti(L, -2, ++index);
    }
    lua_setglobal(L, "objects");
    if (luaL_dostring(L, kGenerator) != 0) {
        std::fprintf(stderr, "bench: %s\n", lua_tostring(L, -1));
        return 1;
    }
    lua_close(L);

    fs::create_directories(argv[3]);
    for (const auto& entry : fs::directory_iterator(argv[2])) {
        if (!entry.is_regular_file())
            continue;
        const std::string bytes = ReadAll(entry.path());
        std::ofstream(fs::path(argv[3]) / entry.path().filename(), std::ios::binary | std::ios::trunc)
            << bytes;
    }
    return 0;
}
