#pragma once

#include "Platform/PlatformApi.h"

#include <string>

namespace Platform {

// Full file name (code page 932) of the program or shared library that holds
// the address; the program's own file when the address lies in the program.
// Empty when no loaded module holds it (null included).
PLATFORM_API std::string ModulePathOfAddress(const void* address);
// The same as the system gives it (UTF-8).
PLATFORM_API std::string NativeModulePathOfAddress(const void* address);

// Full file name (code page 932) of the running program; empty when the
// system cannot tell.
PLATFORM_API std::string ProgramPath();
// The same as the system gives it (UTF-8), for telling whether code page 932
// can hold it.
PLATFORM_API std::string NativeProgramPath();

} // namespace Platform
