#include "Common/FileDigest.h"

#include "Platform/FileCache.h"

#include <elf.h>
#include <xxhash.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <new>
#include <utility>
#include <vector>

struct CDigest64::State {
    XXH64_state_t* state = XXH64_createState();
    ~State() { XXH64_freeState(state); }
};

CDigest64::CDigest64() : m_state(std::make_unique<State>()) {
    if (!m_state->state)
        throw std::bad_alloc();
    XXH64_reset(m_state->state, 0);
}

CDigest64::~CDigest64() = default;

void CDigest64::Update(const void* data, std::size_t size) {
    XXH64_update(m_state->state, data, size);
}

std::uint64_t CDigest64::Final() const {
    return XXH64_digest(m_state->state);
}

std::string DigestText(std::uint64_t digest) {
    static const char kDigits[] = "0123456789abcdef";
    std::string text(16, '0');
    for (int i = 15; i >= 0; --i, digest >>= 4)
        text[std::size_t(i)] = kDigits[digest & 15];
    return text;
}

namespace {

using Range = std::pair<std::uint64_t, std::uint64_t>; // offset, length

// The parts of a 64-bit ELF file of this machine's byte order the loader
// reads: the file header with the program headers, then each loadable
// segment's bytes. Empty when the file is no such ELF file, or its headers
// point past its end: then all of it counts.
std::vector<Range> LoadedRanges(int fd, std::uint64_t size) {
    Elf64_Ehdr header{};
    if (size < sizeof header || ::pread(fd, &header, sizeof header, 0) != ssize_t(sizeof header))
        return {};
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64 ||
        header.e_ident[EI_DATA] != (__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__ ? ELFDATA2LSB : ELFDATA2MSB) ||
        header.e_phentsize != sizeof(Elf64_Phdr) || header.e_phnum == 0 || header.e_phnum >= PN_XNUM)
        return {};
    const std::uint64_t tableSize = std::uint64_t(header.e_phnum) * sizeof(Elf64_Phdr);
    if (header.e_phoff > size || tableSize > size - header.e_phoff)
        return {};
    std::vector<Elf64_Phdr> table(header.e_phnum);
    if (::pread(fd, table.data(), tableSize, off_t(header.e_phoff)) != ssize_t(tableSize))
        return {};
    std::vector<Range> ranges = {{0, header.e_phoff + tableSize}};
    for (const Elf64_Phdr& segment : table) {
        if (segment.p_type != PT_LOAD || segment.p_filesz == 0)
            continue;
        if (segment.p_offset > size || segment.p_filesz > size - segment.p_offset)
            return {};
        ranges.emplace_back(segment.p_offset, segment.p_filesz);
    }
    return ranges;
}

constexpr std::size_t kBufferSize = std::size_t(1) << 18;

bool DigestRange(int fd, const Range& range, CDigest64& digest, unsigned char* buffer, int& error) {
    std::uint64_t offset = range.first;
    std::uint64_t left = range.second;
    while (left > 0) {
        const std::size_t want = left < kBufferSize ? std::size_t(left) : kBufferSize;
        const ssize_t got = ::pread(fd, buffer, want, off_t(offset));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            // Shorter than its size a moment ago: changed while it was read.
            error = got < 0 ? errno : EIO;
            return false;
        }
        digest.Update(buffer, std::size_t(got));
        offset += std::uint64_t(got);
        left -= std::uint64_t(got);
    }
    return true;
}

} // namespace

bool DigestInstalledFile(const std::string& nativePath, std::uint64_t& digest, std::uint64_t& size,
                         int& error) {
    // Not blocking on the open: a pipe in the program folder must not stop the start.
    const int fd = ::open(nativePath.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        error = errno;
        return false;
    }
    struct stat info {};
    bool done = ::fstat(fd, &info) == 0;
    if (!done)
        error = errno;
    else if (!S_ISREG(info.st_mode)) {
        error = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
        done = false;
    }
    if (done) {
        size = std::uint64_t(info.st_size);
        std::vector<Range> ranges = LoadedRanges(fd, size);
        // A file the program reads whole (a description, a script) is read
        // into the shared store while it is open: the load that follows the
        // check is served the bytes digested here, not a second read.
        Platform::SharedFileBytes bytes;
        if (ranges.empty() && Platform::FileCacheIsOpen() &&
            Platform::ReadWholeOpenFile(fd, nativePath, bytes) == Platform::FileReadResult::Read) {
            CDigest64 state;
            state.Update(bytes->data(), bytes->size());
            digest = state.Final();
            size = bytes->size();
            ::close(fd);
            return true;
        }
        if (ranges.empty())
            ranges.emplace_back(0, size);
        CDigest64 state;
        // One buffer per thread for every file, never cleared: each read fills what it uses.
        thread_local std::unique_ptr<unsigned char[]> buffer(new unsigned char[kBufferSize]);
        for (const Range& range : ranges)
            if (!(done = DigestRange(fd, range, state, buffer.get(), error)))
                break;
        digest = state.Final();
    }
    ::close(fd);
    return done;
}
