#pragma once

#include "Platform/PlatformApi.h"

#include <string>

namespace Platform {

// One line of code-page-932 text on standard output (or standard error), as
// UTF-8, flushed at once.
PLATFORM_API void ConsoleWriteLine(const std::string& cp932Line);
PLATFORM_API void ConsoleWriteErrorLine(const std::string& cp932Line);

} // namespace Platform
