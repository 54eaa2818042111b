#include "Platform/Module.h"

#include "Encoding/Babel.h"

#include <dlfcn.h>

namespace {

thread_local std::string lastError;

void takeLoaderError(const char* fallback) {
    const char* text = dlerror();
    // The loader names files in UTF-8; callers hold code page 932.
    lastError = babel::utf8_to_sjis_cp932(text ? text : fallback);
}

} // namespace

HMODULE LoadLibrary(const std::string& cp932Path) {
    // dlopen of an empty name would hand back the program itself.
    if (cp932Path.empty()) {
        lastError = "no library path given";
        return nullptr;
    }
    // Platform cannot link the utility library, so it converts the path the
    // way ToNativePath does.
    const std::string nativePath = babel::sjis_cp932_to_utf8(cp932Path);
    void* handle = dlopen(nativePath.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        takeLoaderError("cannot load library");
        return nullptr;
    }
    lastError.clear();
    return reinterpret_cast<HMODULE>(handle);
}

void* GetProcAddress(HMODULE module, const char* name) {
    // A null handle means the global scope to dlsym; here it means no library.
    if (!module || !name) {
        lastError = "no library or no symbol name given";
        return nullptr;
    }
    dlerror();
    void* address = dlsym(reinterpret_cast<void*>(module), name);
    if (!address) {
        takeLoaderError("symbol not found");
        return nullptr;
    }
    lastError.clear();
    return address;
}

BOOL FreeLibrary(HMODULE module) {
    if (!module) {
        lastError = "no library given";
        return 0;
    }
    if (dlclose(reinterpret_cast<void*>(module)) != 0) {
        takeLoaderError("cannot free library");
        return 0;
    }
    lastError.clear();
    return 1;
}

namespace Platform {

std::string GetLastModuleError() {
    return lastError;
}

} // namespace Platform
