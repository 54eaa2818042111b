#pragma once

#include "Platform/PlatformApi.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

// One process-wide store of whole files, shared by the program and every
// plug-in (this library exists once in the process): while a project is
// opened, the host and each plug-in read the same project file and the same
// descriptions, and each of them is read from disk once.
//
// Files are kept only while a FileCacheScope is open. An entry is served
// only while the file on disk is still the one that was read: same native
// path, device, inode, size, modification and change time; any other file
// is read again. Paths are native (UTF-8).
namespace Platform {

// What tells one file from another at one path: a file replaced (new inode),
// rewritten (size, times) or touched (change time) is another file.
struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedSeconds = 0;
    std::int64_t modifiedNanoseconds = 0;
    std::int64_t changedSeconds = 0;
    std::int64_t changedNanoseconds = 0;

    bool operator==(const FileStamp& other) const {
        return device == other.device && inode == other.inode && size == other.size &&
               modifiedSeconds == other.modifiedSeconds && modifiedNanoseconds == other.modifiedNanoseconds &&
               changedSeconds == other.changedSeconds && changedNanoseconds == other.changedNanoseconds;
    }
    bool operator!=(const FileStamp& other) const { return !(*this == other); }
};

// The stamp of the file at a native path (followed through links); false
// when there is none.
PLATFORM_API bool GetFileStamp(const std::string& nativePath, FileStamp& stamp);

// Files larger than this are read, never kept.
constexpr std::size_t kMaxKeptFileBytes = std::size_t(1) << 20;

// While one of these lives, whole files read through ReadWholeFile are kept
// and served again; when the last one ends, every entry is dropped.
class PLATFORM_API FileCacheScope {
public:
    FileCacheScope();
    ~FileCacheScope();
    FileCacheScope(const FileCacheScope&) = delete;
    FileCacheScope& operator=(const FileCacheScope&) = delete;
};

enum class FileReadResult {
    Read,
    CannotOpen, // missing, not readable, or a folder
    NotRegular, // a pipe, a socket or a device: never read
    ReadError,
};

// Reads the whole of a regular file (without waiting on a pipe, never
// following the read past what a regular file holds). Served from the store
// when it holds the file as it is on disk now; kept there when a scope is
// open. On failure bytes is empty.
PLATFORM_API FileReadResult ReadWholeFile(const std::string& nativePath, std::string& bytes);

// The kept bytes of the file when the store holds it as it is on disk now;
// null otherwise. Nothing is read or kept.
PLATFORM_API std::shared_ptr<const std::string> FindCachedFile(const std::string& nativePath);

// Drops the entry of one file (a large file that is done with).
PLATFORM_API void ForgetCachedFile(const std::string& nativePath);

// How often the store served a file and how many files it holds: for tests.
struct FileCacheCounts {
    std::uint64_t hits = 0;
    std::uint64_t entries = 0;
};
PLATFORM_API FileCacheCounts GetFileCacheCounts();

} // namespace Platform
