#pragma once

#include "Platform/PlatformApi.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

// The bytes of one whole file as it was read, never changed afterwards:
// the store and every reader of the file hold the same bytes. A NUL follows
// the last byte, so the text may be handed to readers that stop at one.
class PLATFORM_API FileBytes {
public:
    // Bytes of no file (for readers given a text rather than a file).
    static std::shared_ptr<const FileBytes> Of(std::string_view text);

    ~FileBytes();
    FileBytes(const FileBytes&) = delete;
    FileBytes& operator=(const FileBytes&) = delete;

    const char* data() const { return m_data; }
    std::size_t size() const { return m_size; }
    std::string_view view() const { return std::string_view(m_data, m_size); }

    // What a reader worked out from these bytes (that they are well-formed,
    // say), left for the next reader of the same bytes under a name of its
    // kind. Plain numbers only: letting go of them needs no code of the
    // reader's, which may be unloaded by then. False when none was left.
    bool Note(std::string_view kind, std::vector<std::uint64_t>& values) const;
    void SetNote(std::string_view kind, std::vector<std::uint64_t> values) const;

private:
    friend struct FileBytesAccess;
    FileBytes() = default;

    char* m_data = nullptr;
    std::size_t m_size = 0;
    std::size_t m_capacity = 0; // what was allocated, the NUL included
    bool m_mapped = false;      // mapped whole (a large file), else allocated
    mutable std::mutex m_notesLock;
    mutable std::vector<std::pair<std::string, std::vector<std::uint64_t>>> m_notes;
};

using SharedFileBytes = std::shared_ptr<const FileBytes>;

// While one of these lives, whole files read through ReadWholeFile are kept
// and served again; when the last one ends, the store lets go of every entry
// (the bytes stay with the readers that still hold them).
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
// when it holds the file as it is on disk now; kept there, whatever its
// size, when a scope is open and it read as long as its status said, under
// that status: a file changed while it was read has another status by the
// next lookup, so what was read then is never served.
// On failure bytes is null.
PLATFORM_API FileReadResult ReadWholeFile(const std::string& nativePath, SharedFileBytes& bytes);

// The same for a file the caller opened already at that path (read from its
// start; the descriptor stays open), so that it is not opened again.
PLATFORM_API FileReadResult ReadWholeOpenFile(int fd, const std::string& nativePath, SharedFileBytes& bytes);

// The kept bytes of the file when the store holds it as it is on disk now;
// null otherwise. Nothing is read or kept.
PLATFORM_API SharedFileBytes FindCachedFile(const std::string& nativePath);

// Whether a scope is open: whole files read now are kept.
PLATFORM_API bool FileCacheIsOpen();

// Drops the entry of one file.
PLATFORM_API void ForgetCachedFile(const std::string& nativePath);

// How often the store served a file and how many files it holds: for tests.
struct FileCacheCounts {
    std::uint64_t hits = 0;
    std::uint64_t entries = 0;
};
PLATFORM_API FileCacheCounts GetFileCacheCounts();

} // namespace Platform
