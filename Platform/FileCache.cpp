#include "Platform/FileCache.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <mutex>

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
    std::shared_ptr<const std::string> bytes;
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
std::shared_ptr<const std::string> Lookup(Store& store, const std::string& nativePath) {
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

void Keep(Store& store, const std::string& nativePath, const FileStamp& stamp, const std::string& bytes) {
    std::lock_guard<std::mutex> guard(store.lock);
    if (store.scopes == 0)
        return;
    store.entries[nativePath] = Entry{stamp, std::make_shared<const std::string>(bytes)};
}

// Reads to the end; false on an error.
bool ReadAll(int fd, std::string& bytes, std::size_t sizeHint) {
    bytes.resize(sizeHint);
    std::size_t filled = 0;
    for (;;) {
        ssize_t n;
        if (filled < bytes.size()) {
            n = ::read(fd, &bytes[filled], bytes.size() - filled);
            if (n > 0)
                filled += std::size_t(n);
        } else {
            // Past the expected size: a small read finds the end without
            // growing a large buffer.
            char more[1 << 16];
            n = ::read(fd, more, sizeof more);
            if (n > 0) {
                bytes.append(more, std::size_t(n));
                filled = bytes.size();
            }
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            break;
    }
    bytes.resize(filled);
    return true;
}

} // namespace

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

FileReadResult ReadWholeFile(const std::string& nativePath, std::string& bytes) {
    bytes.clear();
    Store& store = TheStore();
    if (const auto kept = Lookup(store, nativePath)) {
        bytes = *kept;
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
    // The size is a hint only: the file may change while it is read.
    const bool read = ReadAll(fd, bytes, before.st_size > 0 ? std::size_t(before.st_size) : 0);
    struct stat after {};
    const bool unchanged = read && ::fstat(fd, &after) == 0 && StampOf(before) == StampOf(after) &&
                           bytes.size() == std::size_t(before.st_size);
    ::close(fd);
    if (!read) {
        bytes.clear();
        return FileReadResult::ReadError;
    }
    // A file written to while it was read is not kept: what was read may be
    // neither its old nor its new content. A large file is not kept either:
    // each reader takes a copy, which costs as much as reading it again, and
    // the kept bytes would add to what the readers hold.
    if (unchanged && bytes.size() <= kMaxKeptFileBytes)
        Keep(store, nativePath, StampOf(before), bytes);
    return FileReadResult::Read;
}

std::shared_ptr<const std::string> FindCachedFile(const std::string& nativePath) {
    return Lookup(TheStore(), nativePath);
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
