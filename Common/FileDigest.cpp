#include "Common/FileDigest.h"

#include "Platform/FileCache.h"

#include <elf.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace {

constexpr std::uint64_t kPrime1 = 0x9E3779B185EBCA87ull;
constexpr std::uint64_t kPrime2 = 0xC2B2AE3D27D4EB4Full;
constexpr std::uint64_t kPrime3 = 0x165667B19E3779F9ull;
constexpr std::uint64_t kPrime4 = 0x85EBCA77C2B2AE63ull;
constexpr std::uint64_t kPrime5 = 0x27D4EB2F165667C5ull;

inline std::uint64_t RotateLeft(std::uint64_t value, int bits) {
    return (value << bits) | (value >> (64 - bits));
}

// Little-endian words, one load each.
inline std::uint64_t Read64(const unsigned char* p) {
    std::uint64_t value;
    std::memcpy(&value, p, sizeof value);
    return __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__ ? value : __builtin_bswap64(value);
}

inline std::uint32_t Read32(const unsigned char* p) {
    std::uint32_t value;
    std::memcpy(&value, p, sizeof value);
    return __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__ ? value : __builtin_bswap32(value);
}

inline std::uint64_t Round(std::uint64_t lane, std::uint64_t input) {
    lane += input * kPrime2;
    return RotateLeft(lane, 31) * kPrime1;
}

inline std::uint64_t MergeRound(std::uint64_t hash, std::uint64_t lane) {
    hash ^= Round(0, lane);
    return hash * kPrime1 + kPrime4;
}

inline void Stripe(std::uint64_t lanes[4], const unsigned char* p) {
    lanes[0] = Round(lanes[0], Read64(p));
    lanes[1] = Round(lanes[1], Read64(p + 8));
    lanes[2] = Round(lanes[2], Read64(p + 16));
    lanes[3] = Round(lanes[3], Read64(p + 24));
}

} // namespace

void CDigest64::Update(const void* data, std::size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    m_total += size;
    if (m_buffered + size < 32) {
        std::memcpy(m_buffer + m_buffered, p, size);
        m_buffered += size;
        return;
    }
    if (m_buffered) {
        const std::size_t fill = 32 - m_buffered;
        std::memcpy(m_buffer + m_buffered, p, fill);
        Stripe(m_lanes, m_buffer);
        p += fill;
        size -= fill;
        m_buffered = 0;
    }
    // Four lanes in locals: the loop is the whole cost of a large file.
    std::uint64_t lanes[4] = {m_lanes[0], m_lanes[1], m_lanes[2], m_lanes[3]};
    for (; size >= 32; p += 32, size -= 32)
        Stripe(lanes, p);
    std::memcpy(m_lanes, lanes, sizeof lanes);
    std::memcpy(m_buffer, p, size);
    m_buffered = size;
}

std::uint64_t CDigest64::Final() const {
    std::uint64_t hash;
    if (m_total >= 32) {
        hash = RotateLeft(m_lanes[0], 1) + RotateLeft(m_lanes[1], 7) + RotateLeft(m_lanes[2], 12) +
               RotateLeft(m_lanes[3], 18);
        for (const std::uint64_t lane : m_lanes)
            hash = MergeRound(hash, lane);
    } else {
        hash = kPrime5;
    }
    hash += m_total;
    const unsigned char* p = m_buffer;
    std::size_t left = m_buffered;
    for (; left >= 8; p += 8, left -= 8)
        hash = RotateLeft(hash ^ Round(0, Read64(p)), 27) * kPrime1 + kPrime4;
    if (left >= 4) {
        hash = RotateLeft(hash ^ (std::uint64_t(Read32(p)) * kPrime1), 23) * kPrime2 + kPrime3;
        p += 4;
        left -= 4;
    }
    for (; left > 0; ++p, --left)
        hash = RotateLeft(hash ^ (*p * kPrime5), 11) * kPrime1;
    hash ^= hash >> 33;
    hash *= kPrime2;
    hash ^= hash >> 29;
    hash *= kPrime3;
    hash ^= hash >> 32;
    return hash;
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
            Platform::ReadWholeFile(nativePath, bytes) == Platform::FileReadResult::Read) {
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
