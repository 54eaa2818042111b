#include "Platform/Console.h"

#include "Encoding/Babel.h"

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <atomic>
#include <cstdio>

namespace Platform {
namespace {

// Whether a stream's lines are left out: not asked yet, asked and written,
// or asked and left out (the stream is the null device).
enum Discard : int { kUnasked, kWritten, kLeftOut };

std::atomic<bool> g_leaveOutDiscarded{false};
std::atomic<int> g_outputDiscard{kUnasked};
std::atomic<int> g_errorDiscard{kUnasked};

bool IsNullDevice(std::FILE* stream) {
    struct stat info {};
    const int fd = fileno(stream);
    return fd >= 0 && ::fstat(fd, &info) == 0 && S_ISCHR(info.st_mode) && info.st_rdev == makedev(1, 3);
}

bool LeftOut(std::FILE* stream) {
    if (!g_leaveOutDiscarded.load(std::memory_order_relaxed))
        return false;
    std::atomic<int>& discard = stream == stdout ? g_outputDiscard : g_errorDiscard;
    int known = discard.load(std::memory_order_relaxed);
    if (known == kUnasked) {
        known = IsNullDevice(stream) ? kLeftOut : kWritten;
        discard.store(known, std::memory_order_relaxed);
    }
    return known == kLeftOut;
}

void writeLine(std::FILE* stream, const std::string& cp932Line) {
    if (LeftOut(stream))
        return;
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
    return text.compare(0, prefix.size(), prefix) == 0 ? text : prefix + text;
}

void ConsoleWriteFailureLine(const std::string& cp932Line) {
    writeLine(stderr, ConsoleFailureLine(cp932Line));
}

void ConsoleLeaveOutDiscardedLines() {
    g_leaveOutDiscarded.store(true, std::memory_order_relaxed);
}

} // namespace Platform
