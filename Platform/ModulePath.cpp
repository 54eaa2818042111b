#include "Platform/ModulePath.h"

#include "Encoding/Babel.h"

#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <vector>

namespace Platform {

std::string NativeModulePathOfAddress(const void* address) {
    if (!address)
        return {};
    Dl_info info{};
    link_map* map = nullptr;
    if (!dladdr1(address, &info, reinterpret_cast<void**>(&map), RTLD_DL_LINKMAP) || !map)
        return {};
    // The program heads the list of loaded objects; for it the loader only
    // knows the name it was started by.
    if (!map->l_prev)
        return NativeProgramPath();
    if (!info.dli_fname || !*info.dli_fname)
        return {};
    std::string path = info.dli_fname;
    if (path[0] != '/') {
        // A library loaded by a relative name.
        char resolved[PATH_MAX];
        if (!realpath(path.c_str(), resolved))
            return {};
        path = resolved;
    }
    return path;
}

std::string ModulePathOfAddress(const void* address) {
    const std::string path = NativeModulePathOfAddress(address);
    return path.empty() ? path : babel::utf8_to_sjis_cp932(path);
}

std::string ProgramPath() {
    return babel::utf8_to_sjis_cp932(NativeProgramPath());
}

std::string NativeProgramPath() {
    std::vector<char> buffer(PATH_MAX);
    for (;;) {
        const ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (n < 0)
            return {};
        if (static_cast<std::size_t>(n) < buffer.size())
            return std::string(buffer.data(), n);
        buffer.resize(buffer.size() * 2); // cut short: try again with more room
    }
}

} // namespace Platform
