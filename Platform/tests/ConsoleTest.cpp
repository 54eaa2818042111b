#include "Platform/Console.h"

#include "Encoding/Babel.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>

TEST(Console, OneCodePage932LineBecomesOneUtf8Line) {
    if (babel::sjis_cp932_to_utf8("\x93\xfa") != "\xe6\x97\xa5")
        GTEST_SKIP() << "needs the code page 932 engines";
    const struct {
        const char* what;
        std::string line;
        std::string written;
    } cases[] = {
        {"ASCII", "kernel_cfg.c :OK", "kernel_cfg.c :OK\n"},
        // "成功" (success); "表", whose second byte is the backslash byte.
        {"kanji", "main.c :\x90\xac\x8c\xf7", "main.c :\xe6\x88\x90\xe5\x8a\x9f\n"},
        {"backslash as second byte", "\x95\x5c", "\xe8\xa1\xa8\n"},
        {"half-width katakana", "\xb6\xb0\xc8\xd9", "\xef\xbd\xb6\xef\xbd\xb0\xef\xbe\x88\xef\xbe\x99\n"},
        {"empty line", "", "\n"},
    };
    for (const auto& c : cases) {
        testing::internal::CaptureStdout();
        Platform::ConsoleWriteLine(c.line);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.written) << c.what;
        testing::internal::CaptureStderr();
        Platform::ConsoleWriteErrorLine(c.line);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.written) << c.what;
    }
}

// Every line about a failure starts with the one prefix, once, whatever the
// text held already; a detail line's indent is the output pane's, not the
// console's.
TEST(Console, AFailureLineGoesToStandardErrorWithOnePrefix) {
    const struct {
        std::string line;
        std::string written;
    } cases[] = {
        {"The output folder could not be created: /x: Not a directory",
         "Error: The output folder could not be created: /x: Not a directory\n"},
        {"\tCannot open file \"/o/kernel_cfg.c\" for writing: Permission denied",
         "Error: Cannot open file \"/o/kernel_cfg.c\" for writing: Permission denied\n"},
        {"Error: File a.plugin Message: b", "Error: File a.plugin Message: b\n"},
        {"Error:no blank", "Error: Error:no blank\n"},
        {"error: lower case", "Error: error: lower case\n"},
        // "出力" (output)
        {"\x8f\x6f\x97\xcd", "Error: \xe5\x87\xba\xe5\x8a\x9b\n"},
        {"", "Error: \n"},
    };
    for (const auto& c : cases) {
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        Platform::ConsoleWriteFailureLine(c.line);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.written) << c.line;
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << c.line;
    }
}

namespace {

// What a child process writes with its standard streams on the given
// descriptor when lines to the null device are left out: each of stdout and
// stderr writes one line while on `first`, then one more after both are
// moved to a file. Returns that file's bytes.
std::string LinesAfterLeavingOutDiscarded(int first) {
    char name[] = "/tmp/kuvo-console-XXXXXX";
    const int later = ::mkstemp(name);
    if (later < 0)
        return "(no file)";
    ::unlink(name);
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(first, 1);
        ::dup2(first, 2);
        Platform::ConsoleLeaveOutDiscardedLines();
        Platform::ConsoleWriteLine("out one");
        Platform::ConsoleWriteErrorLine("error one");
        ::dup2(later, 1);
        ::dup2(later, 2);
        Platform::ConsoleWriteLine("out two");
        Platform::ConsoleWriteFailureLine("error two");
        std::fflush(nullptr);
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    std::string bytes;
    char buffer[256];
    ssize_t n;
    while ((n = ::pread(later, buffer, sizeof buffer, off_t(bytes.size()))) > 0)
        bytes.append(buffer, std::size_t(n));
    ::close(later);
    return bytes;
}

} // namespace

// Lines to the null device are left out, decided at a stream's first line;
// a stream that is anything else (a file, a pipe, a terminal) gets every
// line, however often the process asks.
TEST(Console, OnlyAStreamOnTheNullDeviceHasItsLinesLeftOut) {
    const int null = ::open("/dev/null", O_WRONLY);
    ASSERT_GE(null, 0);
    EXPECT_EQ(LinesAfterLeavingOutDiscarded(null), "");
    ::close(null);

    char name[] = "/tmp/kuvo-console-XXXXXX";
    const int file = ::mkstemp(name);
    ASSERT_GE(file, 0);
    ::unlink(name);
    EXPECT_EQ(LinesAfterLeavingOutDiscarded(file), "out two\nError: error two\n");
    std::string first(64, '\0');
    first.resize(std::size_t(std::max<ssize_t>(0, ::pread(file, first.data(), first.size(), 0))));
    EXPECT_EQ(first, "out one\nerror one\n");
    ::close(file);

    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    EXPECT_EQ(LinesAfterLeavingOutDiscarded(pipeEnds[1]), "out two\nError: error two\n");
    ::close(pipeEnds[1]);
    std::string piped(64, '\0');
    piped.resize(std::size_t(std::max<ssize_t>(0, ::read(pipeEnds[0], piped.data(), piped.size()))));
    EXPECT_EQ(piped, "out one\nerror one\n");
    ::close(pipeEnds[0]);
}
