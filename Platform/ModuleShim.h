#pragma once

#include "Platform/PlatformApi.h"
#include "Platform/Types.h"

#include <string>

// Interim module services for the plug-in framework until the platform's own
// module loader lands; paths are code page 932.
namespace Platform {
namespace Shim {

// The full path of the loaded file that holds address; "" when unknown.
PLATFORM_API std::string ModulePathOfAddress(const void* address);
// dlopen(RTLD_NOW | RTLD_LOCAL); null with dlerror()'s text in error.
PLATFORM_API HMODULE LoadModule(const std::string& path, std::string& error);
PLATFORM_API void* ModuleSymbol(HMODULE module, const char* name);
PLATFORM_API void FreeModule(HMODULE module);

} // namespace Shim
} // namespace Platform
