#include "Platform/FileCache.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <new>

namespace Platform {

namespace {

FileStamp StampOf(const struct stat& st) {
    FileStamp stamp;
    stamp.device = std::uint64_t(st.st_dev);
    stamp.inode = std::uint64_t(st.st_ino);
    stamp.size = std::int64_t(st.st_size);
    stamp.modifiedSeconds = std::int64_t(st.st_mtim.tv_sec);
    stamp.modifiedNanoseconds = std::int64_t(st.st_mtim.tv_nsec);
    stamp.changedSeconds = std::int64_t(st.st_ctim.tv_sec);
    stamp.changedNanoseconds = std::int64_t(st.st_ctim.tv_nsec);
    return stamp;
}

struct Entry {
    FileStamp stamp;
    SharedFileBytes bytes;
};

struct Store {
    std::mutex lock;
    int scopes = 0;
    std::map<std::string, Entry> entries;
    std::uint64_t hits = 0;
};

Store& TheStore() {
    static Store* store = new Store; // outlives every static user at exit
    return *store;
}

// The entry of the file as it is now, or null; an outdated entry is dropped.
SharedFileBytes Lookup(Store& store, const std::string& nativePath) {
    std::lock_guard<std::mutex> guard(store.lock);
    if (store.scopes == 0 || store.entries.empty())
        return nullptr;
    const auto found = store.entries.find(nativePath);
    if (found == store.entries.end())
        return nullptr;
    struct stat st {};
    if (::stat(nativePath.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || StampOf(st) != found->second.stamp) {
        store.entries.erase(found);
        return nullptr;
    }
    ++store.hits;
    return found->second.bytes;
}

void Keep(Store& store, const std::string& nativePath, const FileStamp& stamp, const SharedFileBytes& bytes) {
    std::lock_guard<std::mutex> guard(store.lock);
    if (store.scopes == 0)
        return;
    store.entries[nativePath] = Entry{stamp, bytes};
}

constexpr std::size_t kPage = 4096;
constexpr std::size_t kHugePage = std::size_t(2) << 20;

std::size_t RoundUp(std::size_t size, std::size_t unit) {
    return (size + unit - 1) / unit * unit;
}

} // namespace

// Memory for the bytes of a file, uninitialised: the read fills it. A large
// file gets a mapping of its own on a boundary of a huge page, marked for
// huge pages, so the first touch of each 2 MiB costs one page fault instead
// of 512; the part past its last whole huge page takes one more huge page
// when it fills at least half of one, else small pages.
struct FileBytesAccess {
    static bool Allocate(FileBytes& bytes, std::size_t capacity) {
        if (capacity >= kHugePage / 2) {
            const std::size_t tail = capacity % kHugePage;
            const std::size_t length =
                tail >= kHugePage / 2 ? RoundUp(capacity, kHugePage) : RoundUp(capacity, kPage);
            void* raw = ::mmap(nullptr, length + kHugePage, PROT_READ | PROT_WRITE,
                               MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
            if (raw != MAP_FAILED) {
                char* const first = static_cast<char*>(raw);
                char* const aligned =
                    reinterpret_cast<char*>(RoundUp(reinterpret_cast<std::uintptr_t>(first), kHugePage));
                if (aligned != first)
                    ::munmap(first, std::size_t(aligned - first));
                if (const std::size_t after = std::size_t(first + length + kHugePage - (aligned + length)))
                    ::munmap(aligned + length, after);
#ifdef MADV_HUGEPAGE
                ::madvise(aligned, length, MADV_HUGEPAGE); // a hint: without huge pages it works all the same
#endif
                bytes.m_data = aligned;
                bytes.m_capacity = length;
                bytes.m_mapped = true;
                return true;
            }
        }
        bytes.m_data = static_cast<char*>(std::malloc(capacity));
        bytes.m_capacity = capacity;
        bytes.m_mapped = false;
        return bytes.m_data != nullptr;
    }

    static void Release(FileBytes& bytes) {
        if (bytes.m_mapped)
            ::munmap(bytes.m_data, bytes.m_capacity);
        else
            std::free(bytes.m_data);
        bytes.m_data = nullptr;
        bytes.m_capacity = 0;
        bytes.m_size = 0;
    }

    // Room for `more` bytes past the filled ones and the NUL; false when out
    // of memory.
    static bool Reserve(FileBytes& bytes, std::size_t more) {
        if (bytes.m_size + more + 1 <= bytes.m_capacity)
            return true;
        FileBytes larger;
        if (!Allocate(larger, std::max(bytes.m_capacity * 2, bytes.m_size + more + 1)))
            return false;
        std::memcpy(larger.m_data, bytes.m_data, bytes.m_size);
        larger.m_size = bytes.m_size;
        Swap(bytes, larger);
        return true;
    }

    static void Swap(FileBytes& a, FileBytes& b) {
        std::swap(a.m_data, b.m_data);
        std::swap(a.m_size, b.m_size);
        std::swap(a.m_capacity, b.m_capacity);
        std::swap(a.m_mapped, b.m_mapped);
    }

    static std::shared_ptr<FileBytes> Make() {
        return std::shared_ptr<FileBytes>(new FileBytes);
    }

    // Reads to the end into memory sized for the expected size; false on an
    // error. The size is a hint only: the file may change while it is read.
    static FileReadResult ReadAll(int fd, std::size_t sizeHint, std::shared_ptr<FileBytes>& out) {
        std::shared_ptr<FileBytes> bytes = Make();
        // Room for one byte more than expected besides the NUL: the first
        // read of a file of the expected size answers less than asked.
        if (!Allocate(*bytes, sizeHint + 2))
            throw std::bad_alloc();
        for (;;) {
            ssize_t n;
            if (bytes->m_size + 1 < bytes->m_capacity) {
                const std::size_t asked = bytes->m_capacity - 1 - bytes->m_size;
                n = ::read(fd, bytes->m_data + bytes->m_size, asked);
                if (n > 0)
                    bytes->m_size += std::size_t(n);
                // A regular file answers less than asked only at its end:
                // when that end is the expected size, no read is left to
                // find it (a file that grew since has another status at
                // the next lookup of its entry).
                if (n > 0 && std::size_t(n) < asked && sizeHint > 0 && bytes->m_size == sizeHint)
                    break;
            } else {
                // Past the expected size: a small read finds the end without
                // growing a large buffer.
                char more[1 << 16];
                n = ::read(fd, more, sizeof more);
                if (n > 0) {
                    if (!Reserve(*bytes, std::size_t(n)))
                        throw std::bad_alloc();
                    std::memcpy(bytes->m_data + bytes->m_size, more, std::size_t(n));
                    bytes->m_size += std::size_t(n);
                }
            }
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                return FileReadResult::ReadError;
            if (n == 0)
                break;
        }
        bytes->m_data[bytes->m_size] = '\0';
        out = std::move(bytes);
        return FileReadResult::Read;
    }
};

FileBytes::~FileBytes() {
    FileBytesAccess::Release(*this);
}

SharedFileBytes FileBytes::Of(std::string_view text) {
    std::shared_ptr<FileBytes> bytes = FileBytesAccess::Make();
    if (!FileBytesAccess::Allocate(*bytes, text.size() + 1))
        throw std::bad_alloc();
    if (!text.empty())
        std::memcpy(bytes->m_data, text.data(), text.size());
    bytes->m_size = text.size();
    bytes->m_data[bytes->m_size] = '\0';
    return bytes;
}

bool FileBytes::Note(std::string_view kind, std::vector<std::uint64_t>& values) const {
    std::lock_guard<std::mutex> guard(m_notesLock);
    for (const auto& note : m_notes) {
        if (note.first == kind) {
            values = note.second;
            return true;
        }
    }
    return false;
}

void FileBytes::SetNote(std::string_view kind, std::vector<std::uint64_t> values) const {
    std::lock_guard<std::mutex> guard(m_notesLock);
    for (auto& note : m_notes) {
        if (note.first == kind) {
            note.second = std::move(values);
            return;
        }
    }
    m_notes.emplace_back(std::string(kind), std::move(values));
}

FileCacheScope::FileCacheScope() {
    Store& store = TheStore();
    std::lock_guard<std::mutex> guard(store.lock);
    ++store.scopes;
}

FileCacheScope::~FileCacheScope() {
    Store& store = TheStore();
    std::lock_guard<std::mutex> guard(store.lock);
    if (--store.scopes == 0)
        store.entries.clear();
}

namespace {

// Reads the whole of the regular file open at fd (from its start) and keeps
// it, under its status from before the read, when a scope is open and it
// read as long as that status said.
//
// A file written to while it was read is never served again, though no
// second status is taken after the read to see it: the write moved its
// change time (and any other change its size, times or inode) past the
// status the entry is kept under, and every lookup compares the status of
// the file then with that one. So what was read, which may be neither its
// old nor its new content, is dropped at the first lookup, as a file
// changed after the read is.
FileReadResult ReadOpenFile(int fd, const struct stat& before, const std::string& nativePath, Store& store,
                            SharedFileBytes& bytes) {
    std::shared_ptr<FileBytes> read;
    const FileReadResult result =
        FileBytesAccess::ReadAll(fd, before.st_size > 0 ? std::size_t(before.st_size) : 0, read);
    if (result != FileReadResult::Read)
        return result;
    // A file that reads longer or shorter than its status says (one of the
    // process file system, one that grew) is not kept.
    const bool whole = read->size() == std::size_t(before.st_size);
    bytes = std::move(read);
    if (whole)
        Keep(store, nativePath, StampOf(before), bytes);
    return FileReadResult::Read;
}

} // namespace

FileReadResult ReadWholeFile(const std::string& nativePath, SharedFileBytes& bytes) {
    bytes.reset();
    Store& store = TheStore();
    if (SharedFileBytes kept = Lookup(store, nativePath)) {
        bytes = std::move(kept);
        return FileReadResult::Read;
    }
    // Not blocking: opening a pipe without a writer would wait for one.
    const int fd = ::open(nativePath.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    struct stat before {};
    if (fd < 0 || ::fstat(fd, &before) != 0 || S_ISDIR(before.st_mode)) {
        if (fd >= 0)
            ::close(fd);
        return FileReadResult::CannotOpen;
    }
    if (!S_ISREG(before.st_mode)) {
        ::close(fd);
        return FileReadResult::NotRegular;
    }
    FileReadResult result;
    try {
        result = ReadOpenFile(fd, before, nativePath, store, bytes);
    } catch (...) {
        ::close(fd);
        throw;
    }
    ::close(fd);
    return result;
}

FileReadResult ReadWholeOpenFile(int fd, const std::string& nativePath, SharedFileBytes& bytes) {
    bytes.reset();
    struct stat before {};
    if (::fstat(fd, &before) != 0 || S_ISDIR(before.st_mode))
        return FileReadResult::CannotOpen;
    if (!S_ISREG(before.st_mode))
        return FileReadResult::NotRegular;
    if (::lseek(fd, 0, SEEK_SET) != 0)
        return FileReadResult::ReadError;
    return ReadOpenFile(fd, before, nativePath, TheStore(), bytes);
}

SharedFileBytes FindCachedFile(const std::string& nativePath) {
    return Lookup(TheStore(), nativePath);
}

bool FileCacheIsOpen() {
    Store& store = TheStore();
    std::lock_guard<std::mutex> guard(store.lock);
    return store.scopes > 0;
}

void ForgetCachedFile(const std::string& nativePath) {
    Store& store = TheStore();
    std::lock_guard<std::mutex> guard(store.lock);
    store.entries.erase(nativePath);
}

FileCacheCounts GetFileCacheCounts() {
    Store& store = TheStore();
    std::lock_guard<std::mutex> guard(store.lock);
    FileCacheCounts counts;
    counts.hits = store.hits;
    counts.entries = store.entries.size();
    return counts;
}

bool GetFileStamp(const std::string& nativePath, FileStamp& stamp) {
    struct stat st {};
    if (::stat(nativePath.c_str(), &st) != 0)
        return false;
    stamp = StampOf(st);
    return true;
}

} // namespace Platform
