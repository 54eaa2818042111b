// Generated files reach their names only whole: the writer's file beside the
// target, the scripts' ZoltWriteFile, copies, and the generation loop that
// removes the file of a failed step.

#include "PluginFramework/ZoltOutputFile.h"
#include "PluginFramework/ZoltpDocument.h"
#include "PluginFramework/ZoltpPluginFile.h"

#include "ScriptTestSupport.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::vector<std::string>* g_lines = nullptr;

void KeepLine(const ZoltpLogMessage* message) {
    if (g_lines && message && message->text)
        g_lines->push_back(message->text);
}

std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(OutputFile, TheTargetChangesOnlyOnCommit) {
    const fs::path folder = scripttest::WorkFolder("commit");
    const std::string target = (folder / "kernel_cfg.c").string();
    testsupport::WriteFile(target, "old");
    ::chmod(target.c_str(), 0640);
    int error = 0;
    {
        CZoltOutputFile file;
        ASSERT_TRUE(file.Create(target, error)) << error;
        ASSERT_TRUE(file.Write("new", 3, error));
        // Written beside it, under a hidden name; the target is still the old file.
        EXPECT_EQ(file.TemporaryPath().rfind((folder / ".kernel_cfg.c.kuvo-").string(), 0), 0u)
            << file.TemporaryPath();
        EXPECT_EQ(testsupport::ReadFile(target), "old");
        ASSERT_TRUE(file.Commit(error)) << error;
    }
    EXPECT_EQ(testsupport::ReadFile(target), "new");
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(Names(folder), std::vector<std::string>{"kernel_cfg.c"});

    // Not committed: the temporary goes, the target stays.
    {
        CZoltOutputFile file;
        ASSERT_TRUE(file.Create(target, error));
        ASSERT_TRUE(file.Write("half", 4, error));
    }
    EXPECT_EQ(testsupport::ReadFile(target), "new");
    EXPECT_EQ(Names(folder), std::vector<std::string>{"kernel_cfg.c"});
}

// A link stays a link: the file it leads to is replaced.
TEST(OutputFile, ALinkIsWrittenThrough) {
    const fs::path folder = scripttest::WorkFolder("link");
    testsupport::WriteFile(folder / "real" / "out.h", "old");
    fs::create_directory_symlink(folder / "real", folder / "linked");
    fs::create_symlink(folder / "real" / "out.h", folder / "out.h");
    int error = 0;
    CZoltOutputFile file;
    ASSERT_TRUE(file.Create((folder / "out.h").string(), error));
    ASSERT_TRUE(file.Write("new", 3, error));
    ASSERT_TRUE(file.Commit(error));
    EXPECT_TRUE(fs::is_symlink(folder / "out.h"));
    EXPECT_EQ(testsupport::ReadFile(folder / "real" / "out.h"), "new");
}

// The file a commit leaves has the permissions of the file it replaces,
// reached directly or through a link, and a new file those a creation gives.
TEST(OutputFile, TheReplacedFilesPermissionsAreKept) {
    const mode_t mask = ::umask(022);
    ::umask(mask);
    const struct {
        const char* name;
        const char* before; // "file", "link" (to a file of its own) or "none"
        mode_t mode;        // of the file there before
        mode_t after;
    } cases[] = {
        {"a file", "file", 0640, 0640},
        {"a file of all permissions", "file", 0777, 0777},
        {"a link", "link", 0600, 0600},
        {"nothing", "none", 0, 0666 & ~mask},
    };
    for (const auto& c : cases) {
        const fs::path folder = scripttest::WorkFolder("modes");
        const fs::path target = folder / "out.h";
        fs::path file = target;
        if (std::string(c.before) == "link") {
            file = folder / "real.h";
            fs::create_symlink(file, target);
        }
        if (std::string(c.before) != "none") {
            testsupport::WriteFile(file, "old");
            ASSERT_EQ(::chmod(file.c_str(), c.mode), 0) << c.name;
        }
        int error = 0;
        CZoltOutputFile out;
        ASSERT_TRUE(out.Create(target.string(), error)) << c.name;
        ASSERT_TRUE(out.Write("new", 3, error)) << c.name;
        ASSERT_TRUE(out.Commit(error)) << c.name;
        struct stat info {};
        ASSERT_EQ(::stat(file.c_str(), &info), 0) << c.name;
        EXPECT_EQ(info.st_mode & 07777, c.after) << c.name;
        EXPECT_EQ(testsupport::ReadFile(file), "new") << c.name;
        EXPECT_EQ(fs::is_symlink(target), std::string(c.before) == "link") << c.name;
    }
}

// A temporary is named after the process that makes it: a child made by
// fork after its parent wrote names its own.
TEST(OutputFile, AForkedChildNamesItsTemporaryAfterItself) {
    const fs::path folder = scripttest::WorkFolder("forked");
    int error = 0;
    {
        CZoltOutputFile parent;
        ASSERT_TRUE(parent.Create((folder / "parent.h").string(), error));
        EXPECT_NE(parent.TemporaryPath().find(".kuvo-" + std::to_string(getpid()) + "-"), std::string::npos)
            << parent.TemporaryPath();
    }
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        CZoltOutputFile file;
        int childError = 0;
        const bool named = file.Create((folder / "child.h").string(), childError) &&
                           file.TemporaryPath().find(".kuvo-" + std::to_string(getpid()) + "-") != std::string::npos;
        _exit(named ? 0 : 1);
    }
    int status = -1;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

// Two paths name one file when both lead to it: the path itself, a hard
// link, a symbolic link. Other files, and paths that lead nowhere, do not.
TEST(OutputFile, SameFileIsOneFileWhateverTheNames) {
    const fs::path folder = scripttest::WorkFolder("same");
    testsupport::WriteFile(folder / "a.h", "x");
    testsupport::WriteFile(folder / "b.h", "x");
    fs::create_hard_link(folder / "a.h", folder / "hard.h");
    fs::create_symlink(folder / "a.h", folder / "soft.h");
    fs::create_symlink(folder / "gone.h", folder / "dangling.h");
    const struct {
        const char* a;
        const char* b;
        bool same;
    } cases[] = {
        {"a.h", "a.h", true},        {"a.h", "hard.h", true},      {"soft.h", "a.h", true},
        {"a.h", "b.h", false},       {"a.h", "missing.h", false},  {"missing.h", "a.h", false},
        {"missing.h", "missing.h", false}, {"dangling.h", "dangling.h", false}, {".", ".", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ZoltIsSameFile((folder / c.a).string(), (folder / c.b).string()), c.same)
            << c.a << " " << c.b;
}

// A file counts as written since a count only when it was noted after it,
// whichever path or identity names it.
TEST(OutputFile, WrittenSinceTheCountOnly) {
    const fs::path folder = scripttest::WorkFolder("since");
    std::string errorText;
    ASSERT_TRUE(ZoltWriteOutputFile((folder / "before.h").string(), "x", errorText)) << errorText;
    const std::uint64_t start = ZoltWrittenCount();
    EXPECT_FALSE(ZoltWrittenSince((folder / "before.h").string(), start));
    ASSERT_TRUE(ZoltWriteOutputFile((folder / "after.h").string(), "y", errorText)) << errorText;
    fs::create_symlink(folder / "after.h", folder / "after.lnk");
    EXPECT_FALSE(ZoltWrittenSince((folder / "before.h").string(), start));
    EXPECT_TRUE(ZoltWrittenSince((folder / "after.h").string(), start));
    EXPECT_TRUE(ZoltWrittenSince((folder / "after.lnk").string(), start));
    EXPECT_FALSE(ZoltWrittenSince((folder / "after.h").string(), ZoltWrittenCount()));
    EXPECT_FALSE(ZoltWrittenSince((folder / "missing.h").string(), start));
    struct stat info {};
    ASSERT_EQ(::stat((folder / "after.h").c_str(), &info), 0);
    EXPECT_TRUE(ZoltWrittenFileSince(info.st_dev, info.st_ino, start));
    EXPECT_FALSE(ZoltWrittenFileSince(info.st_dev, info.st_ino, ZoltWrittenCount()));
    ASSERT_EQ(::stat((folder / "before.h").c_str(), &info), 0);
    EXPECT_FALSE(ZoltWrittenFileSince(info.st_dev, info.st_ino, start));
}

TEST(OutputFile, AFolderInTheWayFailsTheCommitAndLeavesNothing) {
    const fs::path folder = scripttest::WorkFolder("folder");
    fs::create_directories(folder / "out.h");
    int error = 0;
    CZoltOutputFile file;
    ASSERT_TRUE(file.Create((folder / "out.h").string(), error));
    EXPECT_FALSE(file.Commit(error));
    EXPECT_EQ(error, EISDIR);
    EXPECT_EQ(Names(folder), std::vector<std::string>{"out.h"});
    EXPECT_TRUE(fs::is_directory(folder / "out.h"));
}

// A number no process has: one of a child that has ended and been waited for.
pid_t EndedProcess() {
    const pid_t child = fork();
    if (child == 0)
        _exit(0);
    waitpid(child, nullptr, 0);
    return child;
}

// A run killed while it writes leaves its temporary; the first file the
// next run of writes puts into the folder removes it, and nothing a living
// run may hold: a temporary of a running writer (its lock held), one whose
// lock someone holds, one whose name names a running process, and whatever
// is not a regular file of the naming.
TEST(OutputFile, WhatAKilledRunLeftIsRemovedBeforeTheNextWrite) {
    const fs::path folder = scripttest::WorkFolder("killed");
    const std::string ended = std::to_string(EndedProcess());
    // A writer in a process of its own, still writing when it is killed.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        CZoltOutputFile file;
        int error = 0;
        const bool made =
            file.Create((folder / "kernel_id.h").string(), error) && file.Write("half", 4, error);
        (void)!write(ready[1], made ? "y" : "n", 1);
        pause();
        _exit(0);
    }
    char made = 0;
    ASSERT_EQ(read(ready[0], &made, 1), 1);
    EXPECT_EQ(made, 'y');
    std::string left;
    for (const std::string& name : Names(folder))
        if (name.rfind(".kernel_id.h.kuvo-" + std::to_string(writer) + "-", 0) == 0)
            left = name;
    ASSERT_FALSE(left.empty()) << testing::PrintToString(Names(folder));

    const struct {
        std::string name;
        const char* kind; // "file", "folder", "link", "locked"
    } kept[] = {
        {".a.h.kuvo-1-0", "file"}, // the first process runs
        {".b.h.kuvo-" + ended + "-0", "folder"},
        {".c.h.kuvo-" + ended + "-1", "link"},
        {".d.h.kuvo-" + ended + "-2", "locked"},
        {"e.h.kuvo-" + ended + "-0", "file"},
        {".f.h.kuvo-" + ended + "-x", "file"},
        {".g.h.kuvo--0", "file"},
    };
    std::vector<int> locks;
    for (const auto& k : kept) {
        const fs::path path = folder / k.name;
        if (std::string(k.kind) == "folder") {
            fs::create_directory(path);
        } else if (std::string(k.kind) == "link") {
            fs::create_symlink(folder / left, path);
        } else {
            testsupport::WriteFile(path, "x");
            if (std::string(k.kind) == "locked") {
                locks.push_back(open(path.c_str(), O_RDONLY | O_CLOEXEC));
                ASSERT_EQ(flock(locks.back(), LOCK_EX), 0);
            }
        }
    }
    std::vector<std::string> keptNames;
    for (const auto& k : kept)
        keptNames.push_back(k.name);

    int error = 0;
    const auto writeOne = [&](const char* name) {
        CZoltOutputFile file;
        ASSERT_TRUE(file.Create((folder / name).string(), error)) << error;
        ASSERT_TRUE(file.Commit(error)) << error;
    };
    // The writer runs: its temporary stays.
    writeOne("other.h");
    EXPECT_TRUE(fs::exists(folder / left));
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);
    // Killed, it left it: a file more of the same run leaves it be, the next
    // run's first file removes it.
    EXPECT_EQ(testsupport::ReadFile((folder / left).string()), "half");
    writeOne("more.h");
    EXPECT_TRUE(fs::exists(folder / left));
    ZoltBeginWriting();
    writeOne("third.h");
    std::vector<std::string> expected = keptNames;
    expected.insert(expected.end(), {"more.h", "other.h", "third.h"});
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Names(folder), expected);
    for (int fd : locks)
        close(fd);
    close(ready[0]);
    close(ready[1]);
}

class WriteFileScript : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_engine.Initialize(nullptr));
        m_folder = scripttest::WorkFolder("write");
    }

    CZoltScriptEngine m_engine;
    fs::path m_folder;
};

TEST_F(WriteFileScript, WritesThePiecesOrFailsNamingTheFile) {
    const std::string target = (m_folder / "gen.c").string();
    testsupport::WriteFile(target, "old");
    const struct {
        const char* name;
        std::string script;
        std::string error; // "" when it writes
        std::string contents;
    } cases[] = {
        {"pieces", "ZoltWriteFile(ZoltGetOutputFile(), {'a', '', 'b\\0c'})", "", std::string("ab\0c", 4)},
        {"none", "ZoltWriteFile(ZoltGetOutputFile(), {})", "", ""},
        {"number", "ZoltWriteFile(ZoltGetOutputFile(), {'a', 5})", "piece 2 is a number, not a string", ""},
        {"no folder", "ZoltWriteFile(ZoltGetOutputFile() .. '.missing/x', {'a'})",
         "Cannot open file \"" + target + ".missing/x\" for writing: No such file or directory", ""},
        {"a folder", "ZoltWriteFile(ZoltGetOutputFile() .. '.d', {'a'})",
         "Cannot replace file \"" + target + ".d\": Is a directory", ""},
    };
    fs::create_directories(target + ".d");
    for (const auto& c : cases) {
        testsupport::WriteFile(target, "old");
        const std::string error = scripttest::Run(m_engine, c.script, "w.lua", target);
        if (c.error.empty()) {
            EXPECT_EQ(error, "") << c.name;
            EXPECT_EQ(testsupport::ReadFile(target), c.contents) << c.name;
        } else {
            EXPECT_NE(error.find(c.error), std::string::npos) << c.name << ": " << error;
            EXPECT_EQ(testsupport::ReadFile(target), "old") << c.name;
        }
        EXPECT_EQ(Names(m_folder), (std::vector<std::string>{"gen.c", "gen.c.d"})) << c.name;
    }
}

// "1,2,3,...,n,": a file of n pieces.
std::string ManyPieces(int n) {
    std::string text;
    for (int i = 1; i <= n; ++i)
        text += std::to_string(i) + ",";
    return text;
}

// A file written again with the bytes it holds is not replaced: it keeps its
// identity, gets the time a write gives and counts as written by this run.
// Any difference, in the bytes or the size, replaces it as before.
TEST_F(WriteFileScript, TheSameBytesAgainKeepTheFile) {
    const std::string target = (m_folder / "gen.c").string();
    const std::string spilled = "local s = assert(ZoltSpillFile()) s:write('b\\0c') ";
    // Larger than a block of the comparison, with pieces across its ends.
    const std::string large = std::string(20000, 'x') + "y" + std::string(20000, 'z');
    const std::string largeScript =
        "ZoltWriteFile(ZoltGetOutputFile(), {string.rep('x', 20000), 'y', string.rep('z', 20000)})";
    const struct {
        const char* name;
        std::string old;
        std::string script; // "" writes "ab\0cd" through ZoltWriteOutputFile
        std::string contents;
        bool kept;
    } cases[] = {
        {"pieces", std::string("ab\0cd", 5), "ZoltWriteFile(ZoltGetOutputFile(), {'a', 'b\\0c', '', 'd'})",
         std::string("ab\0cd", 5), true},
        {"a spill among pieces", std::string("ab\0cd", 5),
         spilled + "ZoltWriteFile(ZoltGetOutputFile(), {'a', s, 'd'})", std::string("ab\0cd", 5), true},
        {"the host's writer", std::string("ab\0cd", 5), "", std::string("ab\0cd", 5), true},
        {"empty again", "", "ZoltWriteFile(ZoltGetOutputFile(), {})", "", true},
        {"one byte differs", "abXcd", "ZoltWriteFile(ZoltGetOutputFile(), {'abYcd'})", "abYcd", false},
        {"a spill differs", "abXcd", spilled + "ZoltWriteFile(ZoltGetOutputFile(), {'a', s, 'd'})",
         std::string("ab\0cd", 5), false},
        {"longer", "abc", "ZoltWriteFile(ZoltGetOutputFile(), {'abcd'})", "abcd", false},
        {"shorter", "abcd", "ZoltWriteFile(ZoltGetOutputFile(), {'abc'})", "abc", false},
        {"large", large, largeScript, large, true},
        {"many pieces", "",
         "local t = {} for i = 1, 3000 do t[i] = i .. ',' end ZoltWriteFile(ZoltGetOutputFile(), t)",
         ManyPieces(3000), false},
        {"large, the last byte differs", large.substr(0, large.size() - 1) + "Z", largeScript, large, false},
        {"large, a byte in the second block differs", large.substr(0, 17000) + "Q" + large.substr(17001),
         largeScript, large, false},
    };
    for (const auto& c : cases) {
        testsupport::WriteFile(target, c.old);
        const auto before = fs::last_write_time(target) - std::chrono::hours(1);
        fs::last_write_time(target, before);
        struct stat old {};
        ASSERT_EQ(::stat(target.c_str(), &old), 0);
        const std::uint64_t start = ZoltWrittenCount();
        if (c.script.empty()) {
            std::string error;
            EXPECT_TRUE(ZoltWriteOutputFile(target, c.contents, error)) << c.name << ": " << error;
        } else {
            EXPECT_EQ(scripttest::Run(m_engine, c.script, "w.lua", target), "") << c.name;
        }
        struct stat now {};
        ASSERT_EQ(::stat(target.c_str(), &now), 0);
        EXPECT_EQ(testsupport::ReadFile(target), c.contents) << c.name;
        EXPECT_EQ(now.st_ino == old.st_ino, c.kept) << c.name;
        EXPECT_GT(fs::last_write_time(target), before) << c.name;
        EXPECT_TRUE(ZoltWrittenSince(target, start)) << c.name;
        EXPECT_EQ(Names(m_folder), std::vector<std::string>{"gen.c"}) << c.name;
    }

    // Through a link: the link stays, the file it leads to is kept.
    testsupport::WriteFile(m_folder / "real.c", "same");
    fs::remove(target);
    fs::create_symlink(m_folder / "real.c", target);
    EXPECT_EQ(scripttest::Run(m_engine, "ZoltWriteFile(ZoltGetOutputFile(), {'same'})", "w.lua", target), "");
    EXPECT_TRUE(fs::is_symlink(target));
    EXPECT_EQ(testsupport::ReadFile(m_folder / "real.c"), "same");
}

// What reaches the console after "<file> :<failure>": a file that cannot be
// written is named with its cause and no line of the built-in module that
// wrote it; a script's own mistake made inside that module is told at the
// script's line.
TEST_F(WriteFileScript, FailuresAreToldWhereTheyHelp) {
    const std::string target = (m_folder / "gen.c").string();
    fs::create_directories(target + ".d");
    const std::string prelude = "local gen = require('ZoltGen')\nlocal w = gen.writer()\n";
    const struct {
        const char* name;
        std::string text;
        std::string error; // the whole message, or what follows the script's file name
        bool atScriptLine;
    } cases[] = {
        {"replace through the module", prelude + "w.line('x')\nw.save(ZoltGetOutputFile() .. '.d')",
         "Cannot replace file \"" + target + ".d\": Is a directory", false},
        {"open through the module", prelude + "w.save(ZoltGetOutputFile() .. '.missing/x')",
         "Cannot open file \"" + target + ".missing/x\" for writing: No such file or directory", false},
        {"written by the script itself", "ZoltWriteFile(ZoltGetOutputFile() .. '.d', {'a'})",
         "Cannot replace file \"" + target + ".d\": Is a directory", false},
        {"a bad value handed to the module", prelude + "\nw.line('%d', nil)",
         "w.lua:4: bad argument #2 to 'format' (number expected, got nil)", true},
        {"a bad format handed to the module", prelude + "w.line('%q %')", "w.lua:3: bad format: %q %", true},
        {"a piece that is no text", prelude + "w.block(5)\nw.save(ZoltGetOutputFile())",
         "w.lua:4: ZoltWriteFile: piece 1 is a number, not a string", true},
        // Raised by the script itself: as the interpreter tells it.
        {"the script's own error", "local x = 1\nerror('stop here')", "w.lua:2: stop here", true},
    };
    for (const auto& c : cases) {
        const std::string error = scripttest::Run(m_engine, c.text, "w.lua", target);
        if (!c.atScriptLine) {
            EXPECT_EQ(error, c.error) << c.name;
            continue;
        }
        ASSERT_GE(error.size(), c.error.size() + 1) << c.name << ": " << error;
        EXPECT_EQ(error.substr(error.size() - c.error.size() - 1), "/" + c.error) << c.name;
        EXPECT_EQ(error.find("ZoltGen"), std::string::npos) << c.name << ": " << error;
    }
}

TEST(GenerationLoop, AFailedFileLeavesNoOlderOneOfItsName) {
    const fs::path folder = scripttest::WorkFolder("loop");
    for (const char* name : {"ok.h", "failed.h"})
        testsupport::WriteFile(folder / name, "from an earlier generation");
    fs::create_symlink(folder / "ok.h", folder / "failed.lnk");
    testsupport::WriteFile(folder / "failed-folder" / "inside", "kept");
    const DEXML::ZoltFileList list = {
        {"", "ok.h"}, {"", "failed.h"}, {"", "failed.lnk"}, {"", "failed-folder"}, {"", "never-made.h"}};
    const bool all = ZoltpGenerateListedFiles(list, "GCC", {"ok", "failed"}, nullptr,
                                              [&](const std::string& entry, std::string& file, std::string&) {
                                                  file = (folder / entry).string();
                                                  return entry == "ok.h";
                                              });
    EXPECT_FALSE(all);
    EXPECT_EQ(testsupport::ReadFile(folder / "ok.h"), "from an earlier generation");
    // The link goes, not the file it leads to; a folder is never removed.
    EXPECT_EQ(Names(folder), (std::vector<std::string>{"failed-folder", "ok.h"}));
    EXPECT_EQ(testsupport::ReadFile(folder / "failed-folder" / "inside"), "kept");
}

// Copies go through a temporary as well; a copy whose source is gone leaves
// no older copy, and an output folder that is the source's own is left alone.
TEST(GenerationLoop, CopiesReplaceWholeAndAMissingSourceLeavesNoCopy) {
    const fs::path folder = scripttest::WorkFolder("copies");
    const fs::path templates = folder / "Templates";
    const fs::path out = folder / "out";
    testsupport::WriteFile(templates / "types.h", "types");
    testsupport::WriteFile(out / "gone.h", "an old copy");
    testsupport::WriteFile(out / "types.h", "older");
    fs::last_write_time(out / "types.h", fs::last_write_time(templates / "types.h") - std::chrono::hours(1));
    const DEXML::ZoltFileList list = {{"", (templates / "types.h").string()},
                                      {"", (templates / "gone.h").string()}};
    const auto copy = [](const std::string& source, const std::string& target, std::string& errorText) {
        return CopyFileIfChanged(source.c_str(), target.c_str(), errorText, false);
    };
    EXPECT_FALSE(ZoltpCopyListedFiles(list, "GCC", out.string(), {"ok", "failed"}, nullptr, copy, nullptr));
    EXPECT_EQ(Names(out), std::vector<std::string>{"types.h"});
    EXPECT_EQ(testsupport::ReadFile(out / "types.h"), "types");

    // Into the templates' own folder: the file is its own copy.
    EXPECT_TRUE(ZoltpCopyListedFiles({{"", (templates / "types.h").string()}}, "GCC", templates.string(),
                                     {"ok", "failed"}, nullptr, copy, nullptr));
    EXPECT_EQ(testsupport::ReadFile(templates / "types.h"), "types");

    // An entry with a folder macro is copied from where the caller's expansion puts it.
    fs::remove(out / "types.h");
    const std::string root = templates.parent_path().string();
    std::vector<std::string> lines;
    const LogCallback log = [&](const ZoltpLogMessage* m) { lines.push_back(m->text); };
    EXPECT_TRUE(
        ZoltpCopyListedFiles({{"", "$(KUVO_ROOT)/" + templates.filename().string() + "/types.h"}}, "GCC",
                             out.string(), {"ok", "failed"}, log, copy,
                             [&](const std::string& path) { return ExpandPathMacros(path, root, ""); }));
    EXPECT_EQ(testsupport::ReadFile(out / "types.h"), "types");
    EXPECT_EQ(lines, std::vector<std::string>{(out / "types.h").string() + " :ok"});
}

// A forced copy (the stack's templates) onto a target that already has the
// source's bytes and time leaves it as it is; the same bytes under another
// time are copied, and the target gets the source's time.
TEST(GenerationLoop, AForcedCopyOfWhatIsThereAlreadyLeavesIt) {
    const fs::path folder = scripttest::WorkFolder("forced");
    const fs::path source = folder / "Templates" / "types.h";
    const fs::path target = folder / "out" / "types.h";
    testsupport::WriteFile(source, "types");
    fs::last_write_time(source, fs::last_write_time(source) - std::chrono::hours(2));
    const struct {
        const char* name;
        const char* old;
        std::chrono::hours age; // of the target against the source
        bool kept;
    } cases[] = {
        {"same bytes and time", "types", std::chrono::hours(0), true},
        {"same bytes, older", "types", std::chrono::hours(1), false},
        {"same bytes, newer", "types", std::chrono::hours(-1), false},
        {"other bytes, same time", "typez", std::chrono::hours(0), false},
    };
    for (const auto& c : cases) {
        testsupport::WriteFile(target, c.old);
        fs::last_write_time(target, fs::last_write_time(source) - c.age);
        struct stat old {};
        ASSERT_EQ(::stat(target.c_str(), &old), 0);
        const std::uint64_t start = ZoltWrittenCount();
        std::string error;
        EXPECT_TRUE(CopyFileIfChanged(source.c_str(), target.c_str(), error, true))
            << c.name << ": " << error;
        struct stat now {};
        ASSERT_EQ(::stat(target.c_str(), &now), 0);
        EXPECT_EQ(now.st_ino == old.st_ino, c.kept) << c.name;
        EXPECT_EQ(testsupport::ReadFile(target), "types") << c.name;
        EXPECT_EQ(fs::last_write_time(target), fs::last_write_time(source)) << c.name;
        EXPECT_TRUE(ZoltWrittenSince(target.string(), start)) << c.name;
    }
}

// A script's step is done only when the script wrote its file in this run:
// through ZoltWriteFile, or by opening it for writing itself; a script that
// ends without writing it fails with a line naming the script, and the
// file of an earlier run is removed, never taken for this one's.
TEST(GenerationLoop, AScriptThatDoesNotWriteItsFileFails) {
    const struct {
        const char* name;
        const char* script;
        bool done;
    } cases[] = {
        {"ZoltWriteFile", "ZoltWriteFile(ZoltGetOutputFile(), {'made'})\n", true},
        {"io.open", "local f = assert(io.open(ZoltGetOutputFile(), 'wb')) f:write('made') f:close()\n", true},
        {"io.output", "io.output(ZoltGetOutputFile()) io.write('made') io.close()\n", true},
        {"an empty script", "", false},
        {"a script that only reads", "local f = io.open(ZoltGetOutputFile(), 'rb') if f then f:close() end\n",
         false},
        {"a script that writes another file", "ZoltWriteFile(ZoltGetOutputFile() .. '.other', {'x'})\n",
         false},
    };
    CZoltScriptEngine engine;
    ASSERT_TRUE(engine.Initialize(nullptr));
    for (const auto& c : cases) {
        const fs::path folder = scripttest::WorkFolder("owed");
        const fs::path scripts = folder / "Scripts";
        testsupport::WriteFile(scripts / "gen.c.lua", c.script);
        testsupport::WriteFile(folder / "out" / "gen.c", "from an earlier generation");
        std::vector<std::string> lines;
        g_lines = &lines;
        const bool done = ZoltpRunListedScripts(
            {{"", "Scripts/gen.c.lua"}}, "GCC",
            [&](const std::string& entry) { return (folder / entry).string(); }, (folder / "out").string(),
            {"ok", "failed"}, &KeepLine,
            [&](const std::string& script, const std::string& output, std::string& errorText) {
                return engine.RunScript(script.c_str(), output.c_str(), errorText);
            });
        g_lines = nullptr;
        EXPECT_EQ(done, c.done) << c.name;
        const std::string out = (folder / "out" / "gen.c").string();
        if (c.done) {
            EXPECT_EQ(lines, std::vector<std::string>{out + " :ok"}) << c.name;
            EXPECT_EQ(testsupport::ReadFile(out), "made") << c.name;
        } else {
            EXPECT_EQ(lines, (std::vector<std::string>{out + " :failed",
                                                       "\t" + (scripts / "gen.c.lua").string() +
                                                           ": the script ended without writing gen.c"}))
                << c.name;
            EXPECT_FALSE(fs::exists(out)) << c.name;
        }
    }
}

// The files of what a project no longer uses go unless this run wrote them:
// files and links, never a folder, and nothing the list does not name.
TEST(GenerationLoop, FilesNotOwedAreRemovedUnlessWritten) {
    const fs::path folder = scripttest::WorkFolder("not-owed");
    for (const char* name : {"stale.h", "written.h", "other.h"})
        testsupport::WriteFile(folder / name, "from an earlier generation");
    fs::create_symlink(folder / "other.h", folder / "stale.lnk");
    fs::create_directories(folder / "folder.h");
    const std::uint64_t start = ZoltWrittenCount();
    std::string error;
    ASSERT_TRUE(ZoltWriteOutputFile((folder / "written.h").string(), "this run", error)) << error;
    // A link to a file this run wrote is that file: it stays.
    fs::create_symlink(folder / "written.h", folder / "written.lnk");
    std::vector<std::string> paths;
    for (const char* name : {"stale.h", "written.h", "stale.lnk", "written.lnk", "folder.h", "never-there.h"})
        paths.push_back((folder / name).string());
    EXPECT_TRUE(ZoltpRemoveUnwritten(paths, start, nullptr));
    EXPECT_EQ(Names(folder), (std::vector<std::string>{"folder.h", "other.h", "written.h", "written.lnk"}));
    EXPECT_EQ(testsupport::ReadFile(folder / "written.h"), "this run");
}

} // namespace
