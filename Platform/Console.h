#pragma once

#include "Platform/PlatformApi.h"

#include <string>

namespace Platform {

// What starts every line about a failure on the console, in every UI
// language: one word a reader of the console (or a script) can look for.
constexpr const char kConsoleFailurePrefix[] = "Error: ";

// One line of code-page-932 text on standard output (or standard error), as
// UTF-8, flushed at once.
PLATFORM_API void ConsoleWriteLine(const std::string& cp932Line);
PLATFORM_API void ConsoleWriteErrorLine(const std::string& cp932Line);
// A line about a failure: on standard error, after kConsoleFailurePrefix
// (not twice: a text that starts with it already keeps it once); the leading
// tab an output pane indents a detail line with is left out.
PLATFORM_API void ConsoleWriteFailureLine(const std::string& cp932Line);
// The failure line as written, without its line end.
PLATFORM_API std::string ConsoleFailureLine(const std::string& cp932Line);

} // namespace Platform
