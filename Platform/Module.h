#pragma once

#include "Platform/PlatformApi.h"
#include "Platform/Types.h"

#include <string>

// Shared libraries, bound with dlopen(RTLD_NOW | RTLD_LOCAL) so that the
// copies of the static libraries inside each plug-in never interpose.

// Null when the library cannot be bound (the path is code page 932).
PLATFORM_API HMODULE LoadLibrary(const std::string& cp932Path);
// Address of an exported symbol, or null.
PLATFORM_API void* GetProcAddress(HMODULE module, const char* name);
PLATFORM_API BOOL FreeLibrary(HMODULE module);

namespace Platform {

// Why the calling thread's last LoadLibrary, GetProcAddress or FreeLibrary
// failed (the loader's own text, code page 932); empty after a success.
PLATFORM_API std::string GetLastModuleError();

} // namespace Platform
