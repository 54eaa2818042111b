/*
 * Wraps dladdr, dlopen, dlsym and dlclose, turning code page 932 paths to UTF-8 on the way in and
 * names and error texts back on the way out.
 */
#include "Platform/ModuleShim.h"

#include "Common/Babel.h"

#include <climits>
#include <cstdlib>
#include <dlfcn.h>

namespace Platform {
namespace Shim {

std::string ModulePathOfAddress(const void* address) {
    Dl_info info{};
    if (!address || !dladdr(address, &info) || !info.dli_fname)
        return std::string();
    std::string path = info.dli_fname;
    if (path.empty() || path[0] != '/') {
        // A module loaded by a relative name, or the program itself.
        char resolved[PATH_MAX];
        if (path.empty() ? realpath("/proc/self/exe", resolved) : realpath(path.c_str(), resolved))
            path = resolved;
    }
    return babel::utf8_to_sjis_cp932(path);
}

HMODULE LoadModule(const std::string& path, std::string& error) {
    void* handle = dlopen(babel::sjis_cp932_to_utf8(path).c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        // dlerror() forgets its text once read and can give null, so it is called a single time
        // and tested.
        const char* text = dlerror();
        error = text ? babel::utf8_to_sjis_cp932(text) : std::string();
    }
    return static_cast<HMODULE>(handle);
}

void* ModuleSymbol(HMODULE module, const char* name) {
    // To dlsym a null handle means RTLD_DEFAULT, a search across the loaded objects; here it gives
    // null.
    return module && name ? dlsym(module, name) : nullptr;
}

void FreeModule(HMODULE module) {
    if (module)
        dlclose(module);
}

} // namespace Shim
} // namespace Platform
