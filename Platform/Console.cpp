/*
 * Failure lines lose their leading tabs and gain the prefix while still in code page 932;
 * writeLine then converts every line to UTF-8, whichever stream it goes to.
 */
#include "Platform/Console.h"

#include "Encoding/Babel.h"

#include <cstdio>

namespace Platform {
namespace {

void writeLine(std::FILE* stream, const std::string& cp932Line) {
    std::string line = babel::sjis_cp932_to_utf8(cp932Line);
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stream);
    std::fflush(stream);
}

} // namespace

void ConsoleWriteLine(const std::string& cp932Line) {
    writeLine(stdout, cp932Line);
}

void ConsoleWriteErrorLine(const std::string& cp932Line) {
    writeLine(stderr, cp932Line);
}

std::string ConsoleFailureLine(const std::string& cp932Line) {
    std::size_t start = 0;
    while (start < cp932Line.size() && cp932Line[start] == '\t')
        ++start;
    const std::string text = cp932Line.substr(start);
    const std::string prefix = kConsoleFailurePrefix;
    // The tabs are gone by now, so "\tError: x" stays "Error: x" and "\tx" becomes the same; an
    // empty line gives the prefix alone.
    return text.compare(0, prefix.size(), prefix) == 0 ? text : prefix + text;
}

void ConsoleWriteFailureLine(const std::string& cp932Line) {
    writeLine(stderr, ConsoleFailureLine(cp932Line));
}

} // namespace Platform
