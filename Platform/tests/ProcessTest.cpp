#include "Platform/Process.h"

#include "Encoding/Babel.h"

#include "Platform/testsupport/TestFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Points one of this process's standard streams at a file while it lives.
class StreamRedirect {
public:
    StreamRedirect(int fd, const fs::path& file, int flags) : m_fd(fd), m_saved(dup(fd)) {
        const int target = open(file.c_str(), flags, 0644);
        dup2(target, fd);
        close(target);
    }
    ~StreamRedirect() {
        dup2(m_saved, m_fd);
        close(m_saved);
    }

private:
    int m_fd;
    int m_saved;
};

} // namespace

TEST(RunShellCommand, GivesTheExitStatus) {
    const std::string folder = Platform::Test::FreshTestFolder("status").string();
    const struct {
        const char* command;
        int expected;
    } cases[] = {
        {"true", 0},
        {"exit 3", 3},
        {"exit 255", 255},
        {"false", 1},
        {"kuvo_no_such_command_here", 127},
        {"kill -TERM $$", 128 + 15},
        {"kill -KILL $$", 128 + 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        EXPECT_EQ(Platform::RunShellCommand(folder, c.command, CREATE_NO_WINDOW), c.expected);
    }
}

TEST(RunShellCommand, RunsInTheGivenFolder) {
    const fs::path folder = Platform::Test::FreshTestFolder("folder");
    EXPECT_EQ(Platform::RunShellCommand(folder.string(), "pwd -P > here.txt", CREATE_NO_WINDOW), 0);
    EXPECT_EQ(readFile(folder / "here.txt"), fs::canonical(folder).string() + "\n");
}

TEST(RunShellCommand, CannotStartWithoutItsFolder) {
    const fs::path folder = Platform::Test::FreshTestFolder("missing");
    std::ofstream(folder / "file.txt") << "x";
    // Nothing may run elsewhere: the marker would show it.
    const std::string command = "touch \"" + (folder / "ran").string() + "\"";
    EXPECT_EQ(Platform::RunShellCommand((folder / "none").string(), command, CREATE_NO_WINDOW), -1);
    EXPECT_EQ(Platform::RunShellCommand((folder / "file.txt").string(), command, CREATE_NO_WINDOW), -1);
    EXPECT_FALSE(fs::exists(folder / "ran"));
}

TEST(RunShellCommand, EmptyFolderMeansTheCurrentOne) {
    const fs::path folder = Platform::Test::FreshTestFolder("current");
    const fs::path saved = fs::current_path();
    fs::current_path(folder);
    const int code = Platform::RunShellCommand("", "touch marker", CREATE_NO_WINDOW);
    fs::current_path(saved);
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(fs::exists(folder / "marker"));
}

TEST(RunShellCommand, SharesTheConsoleOnlyWhenAsked) {
    const fs::path folder = Platform::Test::FreshTestFolder("console");
    std::ofstream(folder / "input.txt") << "typed\n";
    const std::string command = "read line; echo \"out:$line\"; echo \"err:$line\" >&2";

    int shared;
    int hidden;
    {
        StreamRedirect in(STDIN_FILENO, folder / "input.txt", O_RDONLY);
        StreamRedirect out(STDOUT_FILENO, folder / "stdout.txt", O_WRONLY | O_CREAT | O_TRUNC);
        StreamRedirect err(STDERR_FILENO, folder / "stderr.txt", O_WRONLY | O_CREAT | O_TRUNC);
        shared = Platform::RunShellCommand(folder.string(), command, 0);
        // Without a console, input is empty (nothing waits on a terminal) and output goes nowhere.
        hidden = Platform::RunShellCommand(folder.string(), command, CREATE_NO_WINDOW);
    }
    EXPECT_EQ(shared, 0);
    EXPECT_EQ(hidden, 0);
    EXPECT_EQ(readFile(folder / "stdout.txt"), "out:typed\n");
    EXPECT_EQ(readFile(folder / "stderr.txt"), "err:typed\n");
}

TEST(RunShellCommand, HandsDownTheEnvironmentButNoOtherOpenFile) {
    const fs::path folder = Platform::Test::FreshTestFolder("inherit");
    const int open = ::open((folder / "held.txt").c_str(), O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(open, 3);
    setenv("KUVO_PROCESS_TEST", "seen", 1);
    const std::string command = "test \"$KUVO_PROCESS_TEST\" = seen || exit 10; test -e /proc/$$/fd/" +
                                std::to_string(open) + " && exit 11; exit 0";
    EXPECT_EQ(Platform::RunShellCommand(folder.string(), command, CREATE_NO_WINDOW), 0);
    unsetenv("KUVO_PROCESS_TEST");
    close(open);
}

TEST(RunShellCommand, TextsAreCodePage932) {
    if (babel::sjis_cp932_to_utf8("\x93\xfa") != "\xe6\x97\xa5")
        GTEST_SKIP() << "needs the code page 932 engines";
    // "出力" as a folder name: UTF-8 on disk, code page 932 in memory.
    const fs::path folder = Platform::Test::FreshTestFolder("\xe5\x87\xba\xe5\x8a\x9b");
    const std::string cp932Folder = babel::utf8_to_sjis_cp932(folder.string());
    // "日本" written by the command reaches the file as UTF-8.
    EXPECT_EQ(
        Platform::RunShellCommand(cp932Folder, "printf '\x93\xfa\x96\x7b' > name.txt", CREATE_NO_WINDOW), 0);
    EXPECT_EQ(readFile(folder / "name.txt"), "\xe6\x97\xa5\xe6\x9c\xac");
}
