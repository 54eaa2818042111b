/*
 * Feeds code page 932 bytes to the console writers and compares the exact UTF-8 bytes that reach
 * standard output and standard error. Each test walks a table of cases and opens a fresh capture
 * around every call, so one case's output cannot reach the next. The plain writers add only a
 * newline, while the failure writer also settles the prefix.
 */
#include "Platform/Console.h"

#include "Encoding/Babel.h"

#include <gtest/gtest.h>

TEST(Console, OneCodePage932LineBecomesOneUtf8Line) {
    // A probe with one kanji, 93 FA, which is E6 97 A5 in UTF-8. Without a real conversion the
    // expected bytes below could not come out, so the test is skipped.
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
    // The prefix counts as present only as "Error: " with its blank and its capital, so "Error:no
    // blank" gets a second one. A leading tab goes, and an empty line still gives the prefix and a
    // newline.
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
        // Both streams are captured together, so that a line also sent to standard output fails
        // the case.
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        Platform::ConsoleWriteFailureLine(c.line);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.written) << c.line;
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << c.line;
    }
}
