#include "Platform/FileCache.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>

namespace fs = std::filesystem;

namespace {

fs::path workFolder(const std::string& name) {
    const fs::path folder = fs::path(KUVO_TEST_WORK_DIR) / "FileCache" / name;
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

void writeFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::string read(const fs::path& path) {
    std::string bytes;
    EXPECT_EQ(Platform::ReadWholeFile(path.string(), bytes), Platform::FileReadResult::Read) << path;
    return bytes;
}

// Sets the modification time a second away from what it is, as an edit in
// another second would.
void moveModificationTime(const fs::path& path) {
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    const struct timespec times[2] = {st.st_atim, {st.st_mtim.tv_sec + 1, st.st_mtim.tv_nsec}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

} // namespace

TEST(FileCache, ServesAFileAgainOnlyWithinAScope) {
    const fs::path file = workFolder("Scope") / "project.tvc";
    writeFile(file, "<KuvoProject/>");
    const auto hits = [] { return Platform::GetFileCacheCounts().hits; };

    // Without a scope every read is a read of the disk, and nothing is kept.
    EXPECT_EQ(read(file), "<KuvoProject/>");
    EXPECT_EQ(Platform::FindCachedFile(file.string()), nullptr);
    EXPECT_EQ(Platform::GetFileCacheCounts().entries, 0u);
    {
        Platform::FileCacheScope outer;
        const auto before = hits();
        EXPECT_EQ(read(file), "<KuvoProject/>");
        EXPECT_EQ(hits(), before);
        EXPECT_EQ(read(file), "<KuvoProject/>");
        EXPECT_EQ(hits(), before + 1);
        { Platform::FileCacheScope inner; }
        // The inner scope's end is not the last one: the file stays.
        ASSERT_NE(Platform::FindCachedFile(file.string()), nullptr);
        EXPECT_EQ(*Platform::FindCachedFile(file.string()), "<KuvoProject/>");
        Platform::ForgetCachedFile(file.string());
        EXPECT_EQ(Platform::FindCachedFile(file.string()), nullptr);
        read(file);
        EXPECT_EQ(Platform::GetFileCacheCounts().entries, 1u);
    }
    EXPECT_EQ(Platform::GetFileCacheCounts().entries, 0u);
    // A scope opened later starts empty.
    Platform::FileCacheScope later;
    EXPECT_EQ(Platform::FindCachedFile(file.string()), nullptr);
}

TEST(FileCache, AFileChangedOnDiskIsReadAgain) {
    const fs::path folder = workFolder("Changed");
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> change;
        const char* expected;
    };
    const Case cases[] = {
        {"rewritten longer", [](const fs::path& p) { writeFile(p, "<KuvoProject a='22'/>"); },
         "<KuvoProject a='22'/>"},
        {"rewritten shorter", [](const fs::path& p) { writeFile(p, "<K/>"); }, "<K/>"},
        {"replaced by another file of the same size",
         [](const fs::path& p) {
             const fs::path other = p.string() + ".new";
             writeFile(other, "<KuvoProject a='2'/>");
             fs::rename(other, p);
         },
         "<KuvoProject a='2'/>"},
        {"rewritten in place, same size, another time",
         [](const fs::path& p) {
             writeFile(p, "<KuvoProject a='3'/>");
             moveModificationTime(p);
         },
         "<KuvoProject a='3'/>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path file = folder / "project.tvc";
        writeFile(file, "<KuvoProject a='1'/>");
        Platform::FileCacheScope scope;
        EXPECT_EQ(read(file), "<KuvoProject a='1'/>");
        c.change(file);
        EXPECT_EQ(read(file), c.expected);
        const auto kept = Platform::FindCachedFile(file.string());
        ASSERT_NE(kept, nullptr);
        EXPECT_EQ(*kept, c.expected);
        // Gone altogether: nothing is served.
        fs::remove(file);
        EXPECT_EQ(Platform::FindCachedFile(file.string()), nullptr);
        std::string bytes = "left";
        EXPECT_EQ(Platform::ReadWholeFile(file.string(), bytes), Platform::FileReadResult::CannotOpen);
        EXPECT_EQ(bytes, "");
    }
}

TEST(FileCache, OnlyRegularFilesAreReadAndKept) {
    const fs::path folder = workFolder("Kinds");
    const fs::path fifo = folder / "pipe";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path empty = folder / "empty";
    writeFile(empty, "");
    Platform::FileCacheScope scope;
    struct Case {
        fs::path path;
        Platform::FileReadResult result;
    };
    const Case cases[] = {
        {folder / "missing", Platform::FileReadResult::CannotOpen},
        {folder, Platform::FileReadResult::CannotOpen},
        // Opened without waiting for a writer, and not read.
        {fifo, Platform::FileReadResult::NotRegular},
        {empty, Platform::FileReadResult::Read},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.string());
        std::string bytes = "left";
        EXPECT_EQ(Platform::ReadWholeFile(c.path.string(), bytes), c.result);
        EXPECT_EQ(bytes, "");
    }
    EXPECT_EQ(Platform::GetFileCacheCounts().entries, 1u);
    EXPECT_NE(Platform::FindCachedFile(empty.string()), nullptr);
}

TEST(FileCache, ReadsALargeFileWholeWithoutKeepingIt) {
    const fs::path file = workFolder("Large") / "big.xml";
    std::string bytes;
    for (int i = 0; bytes.size() < (3u << 20); ++i)
        bytes += "<Task name=\"t" + std::to_string(i) + "\"/>\n";
    writeFile(file, bytes);
    Platform::FileCacheScope scope;
    EXPECT_EQ(read(file), bytes);
    EXPECT_EQ(read(file), bytes);
    // Larger than what is kept: read each time.
    EXPECT_EQ(Platform::FindCachedFile(file.string()), nullptr);
    EXPECT_EQ(Platform::GetFileCacheCounts().entries, 0u);
}
