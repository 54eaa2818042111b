#include "Platform/TerminationCleanup.h"

#include "Platform/testsupport/TestFolder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace fs = std::filesystem;

namespace {

void touch(const fs::path& path) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << "x";
}

// A folder of keys as the stack's document makes it, with more in it than
// one read of the folder's entries returns, and a folder inside.
fs::path makeKeyFolder(const fs::path& parent) {
    const fs::path folder = parent / "kuvo-der-abc123";
    for (int i = 0; i < 300; ++i)
        touch(folder / ("der" + std::to_string(i) + "-with-a-longer-name-than-usual"));
    touch(folder / "inner" / "der");
    return folder;
}

TEST(TerminationCleanup, RemovesWhatIsRegisteredAndForgetsWhatIsNot) {
    const fs::path folder = Platform::Test::FreshTestFolder("run");
    const fs::path temporary = folder / ".kernel_cfg.c.kuvo-1-0";
    const fs::path kept = folder / "kernel_cfg.c";
    touch(temporary);
    touch(kept);
    const fs::path keys = makeKeyFolder(folder);
    const int file = Platform::RegisterCleanup(temporary.string(), Platform::CleanupKind::File);
    const int keyFolder = Platform::RegisterCleanup(keys.string(), Platform::CleanupKind::Folder);
    const int gone = Platform::RegisterCleanup(kept.string(), Platform::CleanupKind::File);
    ASSERT_NE(file, Platform::kNoCleanup);
    ASSERT_NE(keyFolder, Platform::kNoCleanup);
    Platform::UnregisterCleanup(gone);
    Platform::RunCleanup();
    EXPECT_FALSE(fs::exists(temporary));
    EXPECT_FALSE(fs::exists(keys));
    EXPECT_TRUE(fs::exists(kept));
    // Forgotten once run: a file of the same name made later stays.
    touch(temporary);
    Platform::RunCleanup();
    EXPECT_TRUE(fs::exists(temporary));
}

TEST(TerminationCleanup, PathsItCannotHoldAreRefused) {
    EXPECT_EQ(Platform::RegisterCleanup("", Platform::CleanupKind::File), Platform::kNoCleanup);
    EXPECT_EQ(Platform::RegisterCleanup(std::string(5000, 'a'), Platform::CleanupKind::File),
              Platform::kNoCleanup);
    EXPECT_EQ(Platform::RegisterCleanup(std::string("a\0b", 3), Platform::CleanupKind::File),
              Platform::kNoCleanup);
    Platform::UnregisterCleanup(Platform::kNoCleanup); // nothing
}

// In a child: each signal removes what is registered and ends the process
// with 128 + its number; one held back while a file is made is taken after.
TEST(TerminationCleanup, ASignalRemovesTheRegisteredPathsAndEndsWith128PlusItsNumber) {
    const struct {
        int signal;
        bool held;
    } cases[] = {{SIGTERM, false}, {SIGINT, false}, {SIGHUP, false}, {SIGTERM, true}};
    for (const auto& c : cases) {
        const fs::path folder = Platform::Test::FreshTestFolder("signal" + std::to_string(c.signal) + (c.held ? "held" : ""));
        const fs::path temporary = folder / ".out.h.kuvo-1-0";
        const fs::path keys = makeKeyFolder(folder);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Platform::InstallTerminationCleanup();
            Platform::RegisterCleanup(keys.string(), Platform::CleanupKind::Folder);
            if (c.held) {
                Platform::TerminationSignalsHeld held;
                ::raise(c.signal); // waits for the registration below
                touch(temporary);
                Platform::RegisterCleanup(temporary.string(), Platform::CleanupKind::File);
            } else {
                touch(temporary);
                Platform::RegisterCleanup(temporary.string(), Platform::CleanupKind::File);
                ::raise(c.signal);
            }
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status)) << c.signal;
        EXPECT_EQ(WEXITSTATUS(status), 128 + c.signal);
        EXPECT_FALSE(fs::exists(temporary)) << c.signal;
        EXPECT_FALSE(fs::exists(keys)) << c.signal;
    }
}

// Holders nest: a signal, from this thread or another, waits for the last
// of them to go; what the holder does meanwhile is done whole (a file
// written, another registered), and then the signal is taken.
TEST(TerminationCleanup, ASignalWaitsForTheLastHolder) {
    for (const bool fromAnotherThread : {false, true}) {
        const fs::path folder =
            Platform::Test::FreshTestFolder(std::string("nested") + (fromAnotherThread ? "thread" : "self"));
        const fs::path temporary = folder / ".out.h.kuvo-1-0";
        const fs::path written = folder / "written";
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Platform::InstallTerminationCleanup();
            {
                Platform::TerminationSignalsHeld outer;
                {
                    Platform::TerminationSignalsHeld inner;
                    if (fromAnotherThread)
                        std::thread([] { ::kill(::getpid(), SIGTERM); }).join();
                    else
                        ::raise(SIGTERM);
                }
                touch(temporary);
                Platform::RegisterCleanup(temporary.string(), Platform::CleanupKind::File);
                touch(written);
            }
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status)) << fromAnotherThread;
        EXPECT_EQ(WEXITSTATUS(status), 128 + SIGTERM) << fromAnotherThread;
        EXPECT_FALSE(fs::exists(temporary)) << fromAnotherThread;
        EXPECT_TRUE(fs::exists(written)) << fromAnotherThread;
    }
}

// Started ignoring a signal (nohup, a background job): it stays ignored.
TEST(TerminationCleanup, AnIgnoredSignalStaysIgnored) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGHUP, SIG_IGN);
        Platform::InstallTerminationCleanup();
        ::raise(SIGHUP);
        _exit(7);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 7);
}

} // namespace
