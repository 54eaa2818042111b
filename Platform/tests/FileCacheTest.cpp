#include "Platform/FileCache.h"

#include "Platform/testsupport/SettledFiles.h"
#include "Platform/testsupport/TestFiles.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

namespace fs = std::filesystem;

namespace {

void writeFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

Platform::SharedFileBytes readShared(const fs::path& path) {
    Platform::SharedFileBytes bytes;
    EXPECT_EQ(Platform::ReadWholeFile(path.string(), bytes), Platform::FileReadResult::Read) << path;
    EXPECT_NE(bytes, nullptr) << path;
    return bytes;
}

std::string read(const fs::path& path) {
    const Platform::SharedFileBytes bytes = readShared(path);
    return bytes ? std::string(bytes->view()) : std::string();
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
    const fs::path file = fs::path(testsupport::TestWorkFolder("Scope")) / "project.tvc";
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
        EXPECT_EQ(Platform::FindCachedFile(file.string())->view(), "<KuvoProject/>");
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
    const fs::path folder = fs::path(testsupport::TestWorkFolder("Changed"));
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
        EXPECT_EQ(kept->view(), c.expected);
        // Gone altogether: nothing is served.
        fs::remove(file);
        EXPECT_EQ(Platform::FindCachedFile(file.string()), nullptr);
        Platform::SharedFileBytes bytes = Platform::FileBytes::Of("left");
        EXPECT_EQ(Platform::ReadWholeFile(file.string(), bytes), Platform::FileReadResult::CannotOpen);
        EXPECT_EQ(bytes, nullptr);
    }
}

TEST(FileCache, AnEditPutBackToTheOldSizeAndTimesIsReadAgain) {
    // Only the change time tells this edit: every lookup compares it, which
    // is what also keeps bytes read while the file was being written from
    // being served.
    const fs::path folder = fs::path(testsupport::TestWorkFolder("ChangeTime"));
    const fs::path file = folder / "project.tvc";
    writeFile(file, "<KuvoProject a='1'/>");
    struct stat first {};
    ASSERT_EQ(::stat(file.c_str(), &first), 0);
    Platform::FileCacheScope scope;
    EXPECT_EQ(read(file), "<KuvoProject a='1'/>");
    // The edit falls in a later tick of the file system's clock.
    testsupport::WaitUntilSettled(folder);
    writeFile(file, "<KuvoProject a='2'/>");
    const struct timespec times[2] = {first.st_atim, first.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
    struct stat edited {};
    ASSERT_EQ(::stat(file.c_str(), &edited), 0);
    ASSERT_EQ(edited.st_size, first.st_size);
    ASSERT_EQ(edited.st_mtim.tv_sec, first.st_mtim.tv_sec);
    ASSERT_EQ(edited.st_mtim.tv_nsec, first.st_mtim.tv_nsec);
    EXPECT_EQ(Platform::FindCachedFile(file.string()), nullptr);
    EXPECT_EQ(read(file), "<KuvoProject a='2'/>");
}

TEST(FileCache, OnlyRegularFilesAreReadAndKept) {
    const fs::path folder = fs::path(testsupport::TestWorkFolder("Kinds"));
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
        Platform::SharedFileBytes bytes = Platform::FileBytes::Of("left");
        EXPECT_EQ(Platform::ReadWholeFile(c.path.string(), bytes), c.result);
        EXPECT_EQ(bytes ? bytes->view() : "", "");
    }
    EXPECT_EQ(Platform::GetFileCacheCounts().entries, 1u);
    EXPECT_NE(Platform::FindCachedFile(empty.string()), nullptr);
}

TEST(FileCache, KeepsALargeFileAndHandsOutTheSameBytes) {
    const fs::path file = fs::path(testsupport::TestWorkFolder("Large")) / "big.xml";
    std::string bytes;
    for (int i = 0; bytes.size() < (3u << 20); ++i)
        bytes += "<Task name=\"t" + std::to_string(i) + "\"/>\n";
    writeFile(file, bytes);
    Platform::SharedFileBytes first;
    {
        Platform::FileCacheScope scope;
        first = readShared(file);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->view(), bytes);
        // Every reader holds the one copy the store keeps: none is made.
        EXPECT_EQ(readShared(file), first);
        EXPECT_EQ(Platform::FindCachedFile(file.string()), first);
        EXPECT_EQ(Platform::GetFileCacheCounts().entries, 1u);
    }
    // The store lets go; a reader still holding the bytes keeps them whole.
    EXPECT_EQ(Platform::GetFileCacheCounts().entries, 0u);
    EXPECT_EQ(first->view(), bytes);
    // Outside a scope every read is a read of its own.
    const Platform::SharedFileBytes again = readShared(file);
    EXPECT_NE(again, first);
    EXPECT_EQ(again->view(), bytes);
}

TEST(FileCache, BytesReadAreWholeAndEndInANul) {
    // Sizes about the edges of what is allocated, mapped or mapped in huge
    // pages: each must hold the whole file and the NUL after it.
    const fs::path folder = fs::path(testsupport::TestWorkFolder("Sizes"));
    const std::size_t mib = std::size_t(1) << 20;
    const std::size_t sizes[] = {
        0,           1,           4095,    4096,        mib / 2,           mib - 1,    mib,
        2 * mib - 2, 2 * mib - 1, 2 * mib, 2 * mib + 1, 3 * mib + mib / 2, 5 * mib + 7};
    for (const std::size_t size : sizes) {
        SCOPED_TRACE(size);
        std::string text(size, '\0');
        for (std::size_t i = 0; i < size; ++i)
            text[i] = char('a' + i % 23);
        const fs::path file = folder / ("f" + std::to_string(size));
        writeFile(file, text);
        const Platform::SharedFileBytes bytes = readShared(file);
        ASSERT_NE(bytes, nullptr);
        ASSERT_EQ(bytes->size(), size);
        EXPECT_TRUE(bytes->view() == text);
        EXPECT_EQ(bytes->data()[size], '\0');
    }
    const Platform::SharedFileBytes given = Platform::FileBytes::Of("<a/>");
    EXPECT_EQ(given->view(), "<a/>");
    EXPECT_EQ(given->data()[4], '\0');
}

TEST(FileCache, AFileLongerThanItsSizeSaysIsReadWholeAndNotKept) {
    // A file of the process file system says it holds nothing and reads as
    // lines all the same, as a file that grows while it is read does.
    Platform::FileCacheScope scope;
    const std::string path = "/proc/self/status";
    Platform::SharedFileBytes bytes;
    ASSERT_EQ(Platform::ReadWholeFile(path, bytes), Platform::FileReadResult::Read);
    ASSERT_NE(bytes, nullptr);
    EXPECT_NE(bytes->view().find("Name:"), std::string_view::npos);
    EXPECT_NE(bytes->view().find("VmRSS:"), std::string_view::npos);
    EXPECT_EQ(bytes->data()[bytes->size()], '\0');
    EXPECT_EQ(Platform::FindCachedFile(path), nullptr);
}

TEST(FileCache, NotesStayWithTheBytesTheyWereMadeOf) {
    const fs::path file = fs::path(testsupport::TestWorkFolder("Notes")) / "project.tvc";
    writeFile(file, "<KuvoProject a='1'/>");
    Platform::FileCacheScope scope;
    const Platform::SharedFileBytes first = readShared(file);
    std::vector<std::uint64_t> values;
    EXPECT_FALSE(first->Note("scan", values));
    first->SetNote("scan", {1, 2, 3});
    first->SetNote("other", {9});
    // The next reader of the same bytes finds each note under its kind.
    ASSERT_TRUE(readShared(file)->Note("scan", values));
    EXPECT_EQ(values, (std::vector<std::uint64_t>{1, 2, 3}));
    first->SetNote("scan", {4});
    ASSERT_TRUE(readShared(file)->Note("scan", values));
    EXPECT_EQ(values, (std::vector<std::uint64_t>{4}));
    // The bytes of the file as edited are others, without notes.
    writeFile(file, "<KuvoProject a='22'/>");
    const Platform::SharedFileBytes edited = readShared(file);
    EXPECT_NE(edited, first);
    EXPECT_FALSE(edited->Note("scan", values));
    EXPECT_FALSE(edited->Note("other", values));
}
