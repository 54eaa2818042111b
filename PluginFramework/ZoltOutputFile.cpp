#include "PluginFramework/ZoltOutputFile.h"

#include "Common/NativePath.h"
#include "Common/PathUtils.h"
#include "Platform/NumberReader.h"
#include "Platform/TerminationCleanup.h"

#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <utility>

namespace {

// The file a link leads to, so that the link stays and its file is replaced
// (as writing through it did); the path itself for anything else, a link
// that leads nowhere included. What the path itself is, when it is no link,
// goes to known (a regular file's permissions, or none): the file the
// rename will replace.
std::string ResolveTarget(const std::string& target, CZoltOutputFile::KnownTarget& known) {
    struct stat info {};
    known = CZoltOutputFile::KnownTarget();
    if (::lstat(target.c_str(), &info) != 0) {
        known.known = true;
        return target;
    }
    if (!S_ISLNK(info.st_mode)) {
        known.known = true;
        known.regular = S_ISREG(info.st_mode);
        known.mode = std::uint32_t(info.st_mode & 07777);
        return target;
    }
    char resolved[PATH_MAX];
    return ::realpath(target.c_str(), resolved) ? std::string(resolved) : target;
}

// The number of this process, asked of the system once: a temporary is
// named after it for every file written. A child made by fork asks again.
pid_t ThisProcess() {
    static std::atomic<pid_t> pid{0};
    static const bool forgetInChild = ::pthread_atfork(nullptr, nullptr, [] { pid = 0; }) == 0;
    (void)forgetInChild;
    pid_t known = pid.load(std::memory_order_relaxed);
    if (known == 0) {
        known = ::getpid();
        pid.store(known, std::memory_order_relaxed);
    }
    return known;
}

// ".<name>.kuvo-<pid>-<n>" beside the target: hidden, and never a name a
// description lists. A long name is left out rather than exceed the limit.
std::string TemporaryName(const std::string& target, unsigned attempt) {
    const std::size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    const std::string tail = ".kuvo-" + std::to_string(ThisProcess()) + "-" + std::to_string(attempt);
    return folder + "." + (name.size() > 200 ? std::string() : name) + tail;
}

bool IsDigits(const std::string& text, std::size_t from, std::size_t to) {
    if (from >= to)
        return false;
    for (std::size_t i = from; i < to; ++i)
        if (text[i] < '0' || text[i] > '9')
            return false;
    return true;
}

// The process that made the temporary when the name is one TemporaryName
// makes (".<name>.kuvo-<pid>-<n>"); 0 otherwise.
pid_t TemporaryMaker(const std::string& name) {
    const std::size_t tail = name.rfind(".kuvo-");
    if (name.empty() || name[0] != '.' || tail == std::string::npos)
        return 0;
    const std::size_t digits = tail + 6;
    const std::size_t dash = name.find('-', digits);
    if (dash == std::string::npos || dash - digits > 9 || !IsDigits(name, digits, dash) ||
        !IsDigits(name, dash + 1, name.size()))
        return 0;
    int64_t pid = 0;
    Platform::ParseInteger(std::string_view(name).substr(digits, dash - digits), 0, INT32_MAX, pid);
    return pid_t(pid);
}

// Whether a process of the number runs (or ran and was not yet waited for).
bool Runs(pid_t pid) {
    return ::kill(pid, 0) == 0 || errno == EPERM;
}

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether the name still leads to the open file (nobody removed it
// meanwhile); the open file's status in opened.
bool StillNamed(int fd, int folder, const char* name, struct stat& opened) {
    struct stat named {};
    return ::fstat(fd, &opened) == 0 && ::fstatat(folder, name, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
           SameFile(opened, named);
}

bool StillNamed(int fd, int folder, const char* name) {
    struct stat opened {};
    return StillNamed(fd, folder, name, opened);
}

// The temporaries in the folder that no living run holds: a writer holds an
// exclusive lock on its temporary from its making to its rename (a lock
// ends with the process, whatever ends it), so one whose lock can be taken
// was left by a run that was killed. The process its name names must be
// gone too (a writer that takes no lock, or a file system without locks,
// keeps its temporary while it runs; a number used again only keeps a
// leftover longer). Removed while the lock is held, so that no writer takes
// it meanwhile. Only regular files of the naming.
void RemoveAbandonedTemporaries(const std::string& nativeFolder) {
    DIR* dir = ::opendir(nativeFolder.empty() ? "." : nativeFolder.c_str());
    if (!dir)
        return;
    const int folder = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        const pid_t maker = TemporaryMaker(name);
        if (maker <= 0 || Runs(maker) || (entry->d_type != DT_REG && entry->d_type != DT_UNKNOWN))
            continue;
        const int fd = ::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat info {};
        if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            StillNamed(fd, folder, name.c_str()))
            ::unlinkat(folder, name.c_str(), 0);
        ::close(fd);
    }
    ::closedir(dir);
}

// The folders cleared of abandoned temporaries since the current run of
// writes began (ZoltBeginWriting): once in a run is enough, since a run that
// is killed afterwards leaves what it leaves for the next one.
std::set<std::string>& SweptFolders() {
    static std::set<std::string> swept;
    return swept;
}

// The files written, by identity, with the count at their last write.
struct WrittenFiles {
    std::map<std::pair<dev_t, ino_t>, std::uint64_t> files;
    std::uint64_t count = 0;
};

WrittenFiles& Written() {
    static WrittenFiles written;
    return written;
}

} // namespace

void ZoltBeginWriting() {
    SweptFolders().clear();
}

std::uint64_t ZoltWrittenCount() {
    return Written().count;
}

void ZoltNoteWritten(const std::string& nativePath) noexcept {
    struct stat info {};
    if (::stat(nativePath.c_str(), &info) == 0)
        ZoltNoteWrittenFile(std::uint64_t(info.st_dev), std::uint64_t(info.st_ino));
}

void ZoltNoteWrittenFile(std::uint64_t device, std::uint64_t inode) noexcept {
    try {
        WrittenFiles& written = Written();
        written.files[{dev_t(device), ino_t(inode)}] = ++written.count;
    } catch (...) {
        // Out of memory: the file counts as not written, which fails its step.
    }
}

bool ZoltWrittenSince(const std::string& path, std::uint64_t count) {
    // Nothing noted since the count: no file can have been written, whatever
    // the path leads to.
    if (Written().count <= count)
        return false;
    struct stat info {};
    if (::stat(ToNativePath(path).c_str(), &info) != 0)
        return false;
    return ZoltWrittenFileSince(std::uint64_t(info.st_dev), std::uint64_t(info.st_ino), count);
}

bool ZoltWrittenFileSince(std::uint64_t device, std::uint64_t inode, std::uint64_t count) {
    const WrittenFiles& written = Written();
    if (written.count <= count)
        return false;
    const auto found = written.files.find({dev_t(device), ino_t(inode)});
    return found != written.files.end() && found->second > count;
}

CZoltUnchangedCheck::CZoltUnchangedCheck(const std::string& nativeTarget, std::uint64_t size)
    : m_target(nativeTarget), m_size(size) {
    const int fd = ::open(nativeTarget.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    struct stat info {};
    if (fd >= 0 && ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && std::uint64_t(info.st_size) == size) {
        m_fd = fd;
        m_device = std::uint64_t(info.st_dev);
        m_inode = std::uint64_t(info.st_ino);
    } else if (fd >= 0)
        ::close(fd);
}

CZoltUnchangedCheck::~CZoltUnchangedCheck() {
    if (m_fd >= 0)
        ::close(m_fd);
}

bool CZoltUnchangedCheck::Same(const void* data, std::size_t size) {
    if (m_fd < 0)
        return false;
    // The target is read ahead a block at a time: a script writes many small
    // pieces, each compared from memory.
    const char* bytes = static_cast<const char*>(data);
    while (size > 0) {
        if (m_used == m_read) {
            const std::size_t want = std::size_t(std::min<std::uint64_t>(sizeof m_block, m_size - m_offset));
            ssize_t got = 0;
            while (want > 0 && (got = ::pread(m_fd, m_block, want, off_t(m_offset))) < 0 && errno == EINTR) {
            }
            if (got <= 0)
                return Differs();
            m_read = std::size_t(got);
            m_used = 0;
        }
        const std::size_t n = std::min(size, m_read - m_used);
        if (std::memcmp(m_block + m_used, bytes, n) != 0)
            return Differs();
        m_used += n;
        m_offset += n;
        bytes += n;
        size -= n;
    }
    return true;
}

bool CZoltUnchangedCheck::Differs() {
    ::close(m_fd);
    m_fd = -1;
    return false;
}

bool CZoltUnchangedCheck::Keep() {
    if (m_fd < 0 || m_offset != m_size || ::futimens(m_fd, nullptr) != 0)
        return false;
    ZoltNoteWrittenFile(m_device, m_inode);
    return true;
}

CZoltOutputFile::~CZoltOutputFile() {
    Discard();
}

bool CZoltOutputFile::Create(const std::string& nativeTarget, int& error) {
    Discard();
    m_target = ResolveTarget(nativeTarget, m_known);
    const std::size_t slash = m_target.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : m_target.substr(0, slash + 1);
    // What a killed run left in the folder goes before this run first writes there.
    if (SweptFolders().insert(folder).second)
        RemoveAbandonedTemporaries(folder);
    static unsigned s_counter = 0;
    for (unsigned attempt = 0; attempt < 100; ++attempt) {
        const std::string temporary = TemporaryName(m_target, s_counter++);
        // Made and registered as one step: a signal in between finds it registered.
        Platform::TerminationSignalsHeld held;
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0) {
            error = errno;
            if (error == EEXIST)
                continue;
            return false;
        }
        // Held until the rename, so that other runs leave it alone. Another
        // run that cleared the folder between the making and the lock has
        // taken it away: a new name. Where the file system has no locks,
        // no run can take one to remove it either.
        int locked = 0;
        while ((locked = ::flock(fd, LOCK_EX)) != 0 && errno == EINTR) {
        }
        struct stat opened {};
        if (locked == 0 ? !StillNamed(fd, AT_FDCWD, temporary.c_str(), opened) : ::fstat(fd, &opened) != 0) {
            ::close(fd);
            continue;
        }
        m_device = std::uint64_t(opened.st_dev);
        m_inode = std::uint64_t(opened.st_ino);
        m_fd = fd;
        m_temporary = temporary;
        m_cleanup = Platform::RegisterCleanup(temporary, Platform::CleanupKind::File);
        return true;
    }
    return false;
}

bool ZoltWriteAllPieces(int fd, struct iovec* pieces, int count, int& error) {
    for (;;) {
        // Empty pieces are passed over: a write of nothing would read as a failure.
        while (count > 0 && pieces->iov_len == 0) {
            ++pieces;
            --count;
        }
        if (count == 0)
            return true;
        const ssize_t written = ::writev(fd, pieces, std::min(count, IOV_MAX));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            error = written < 0 ? errno : EIO;
            return false;
        }
        // Past the pieces written whole, into the one written in part.
        std::size_t left = std::size_t(written);
        while (count > 0 && left >= pieces->iov_len) {
            left -= pieces->iov_len;
            ++pieces;
            --count;
        }
        if (count > 0) {
            pieces->iov_base = static_cast<char*>(pieces->iov_base) + left;
            pieces->iov_len -= left;
        }
    }
}

bool ZoltWriteAll(int fd, const void* data, std::size_t size, int& error) {
    iovec piece{const_cast<void*>(data), size};
    return ZoltWriteAllPieces(fd, &piece, 1, error);
}

bool CZoltOutputFile::Write(const void* data, std::size_t size, int& error) {
    return ZoltWriteAll(m_fd, data, size, error);
}

bool CZoltOutputFile::WritePieces(struct iovec* pieces, int count, int& error) {
    return ZoltWriteAllPieces(m_fd, pieces, count, error);
}

bool CZoltOutputFile::Commit(int& error) {
    if (m_fd < 0) {
        error = EBADF;
        return false;
    }
    // The target as Create found it, unless it was reached through a link.
    struct stat existing {};
    if (m_known.known ? m_known.regular
                      : ::stat(m_target.c_str(), &existing) == 0 && S_ISREG(existing.st_mode))
        ::fchmod(m_fd, m_known.known ? mode_t(m_known.mode) : existing.st_mode & 07777);
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0 || ::rename(m_temporary.c_str(), m_target.c_str()) != 0) {
        error = errno;
        Discard();
        return false;
    }
    Platform::UnregisterCleanup(m_cleanup);
    m_cleanup = -1;
    m_temporary.clear();
    // The target is now the temporary's file.
    ZoltNoteWrittenFile(m_device, m_inode);
    return true;
}

void CZoltOutputFile::Discard() {
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_temporary.empty()) {
        ::unlink(m_temporary.c_str());
        m_temporary.clear();
    }
    Platform::UnregisterCleanup(m_cleanup);
    m_cleanup = -1;
}

bool ZoltIsSameFile(const std::string& a, const std::string& b) {
    // The second path first: it is most often a copy not made yet, and then
    // the first is not asked about.
    struct stat infoB {};
    struct stat infoA {};
    return ::stat(ToNativePath(b).c_str(), &infoB) == 0 && ::stat(ToNativePath(a).c_str(), &infoA) == 0 &&
           SameFile(infoA, infoB);
}

bool ZoltWriteOutputFile(const std::string& path, std::string_view text, std::string& errorText) {
    CZoltUnchangedCheck unchanged(ToNativePath(path), text.size());
    if (unchanged.Same(text.data(), text.size()) && unchanged.Keep())
        return true;
    return ZoltWriteOutputFile(
        path, [text](CZoltOutputFile& file, int& error) { return file.Write(text.data(), text.size(), error); },
        errorText);
}

bool ZoltWriteOutputFile(const std::string& path,
                         const std::function<bool(CZoltOutputFile& file, int& error)>& write,
                         std::string& errorText) {
    CZoltOutputFile file;
    int error = 0;
    if (file.Create(ToNativePath(path), error) && write(file, error) && file.Commit(error))
        return true;
    errorText = path + ": " + SystemErrorText(error);
    return false;
}
