/*
 * Pulls five texts out of a 64-bit little-endian ELF file by walking its section table by hand.
 * FromFile asks readVersionSection for the bytes of the one section that bears the platform's
 * name, has Platform::DecodeVersionBlock split them into string tables, and copies the texts of
 * the Japanese table. All reading goes through FileRanges, which checks each range against the
 * size taken at opening, so a header that points outside the file makes the read fail. A failure
 * at any step ends in an object with empty texts.
 */
#include "Common/TalFileVersion.h"

#include "Common/NativePath.h"
#include "Platform/VersionBlock.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// 1041 is 0x0411, the language half of the table name 041104b0.
constexpr LANGID kJapanese = 1041;
// Far above any real block or section-name table; a garbage size must not
// make us allocate gigabytes.
constexpr uint64_t kMaxBlockSize = 1 << 20;
constexpr uint64_t kMaxNameTableSize = 16 << 20;
// Room for 262144 headers of 64 bytes; a longer table is refused before memory is taken for it.
constexpr uint64_t kMaxSectionTableSize = 16 << 20;

constexpr std::size_t kElfHeaderSize = 64;
constexpr std::size_t kSectionHeaderSize = 64;
// A section of this type takes no bytes in the file, so its offset and size must not be used to
// read.
constexpr uint32_t kSectionNoBits = 8;
constexpr uint16_t kSectionIndexExtended = 0xffff;

// Works on any host byte order and alignment, for at most 8 bytes: 34 12 gives 0x1234. The cast to
// uint8_t keeps a byte above 0x7f from being sign-extended over the higher ones.
uint64_t little(const char* data, int bytes) {
    uint64_t value = 0;
    for (int i = 0; i < bytes; ++i)
        value |= uint64_t(uint8_t(data[i])) << (8 * i);
    return value;
}

// Reads byte ranges of a file, refusing any range that is not wholly inside
// it: one system call a range.
class FileRanges {
public:
    explicit FileRanges(const std::string& cp932Path)
        : m_fd(::open(ToNativePath(cp932Path).c_str(), O_RDONLY | O_CLOEXEC)) {
        struct stat info {};
        // If the open fails or the path is no regular file, the size stays 0, and every read of
        // one byte or more is then refused; callers need no separate check.
        if (m_fd >= 0 && ::fstat(m_fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0)
            m_size = uint64_t(info.st_size);
    }
    // A copy would close the same descriptor a second time.
    FileRanges(const FileRanges&) = delete;
    FileRanges& operator=(const FileRanges&) = delete;
    ~FileRanges() {
        if (m_fd >= 0)
            ::close(m_fd);
    }

    uint64_t size() const { return m_size; }

    // The room is taken before reading, so callers bound a length that comes from the file first.
    // After a failed read the contents of out mean nothing.
    bool read(uint64_t offset, uint64_t length, std::string& out) {
        // Written as a subtraction because offset + length could wrap around. With a size of 100,
        // offset 90 and length 20 fail, as 20 > 10.
        if (offset > m_size || length > m_size - offset)
            return false;
        out.assign(std::size_t(length), '\0');
        for (std::size_t done = 0; done < out.size();) {
            const ssize_t got = ::pread(m_fd, &out[done], out.size() - done, off_t(offset + done));
            if (got < 0 && errno == EINTR)
                continue;
            // Zero means the file became shorter after its size was taken.
            if (got <= 0)
                return false;
            done += std::size_t(got);
        }
        return true;
    }

private:
    int m_fd;
    uint64_t m_size = 0;
};

struct Section {
    uint32_t name;
    uint32_t type;
    uint64_t offset;
    uint64_t size;
    uint32_t link;
};

// Picks the needed fields of an ELF64 section header at their fixed offsets; the caller provides
// all 64 bytes.
Section sectionAt(const char* header) {
    Section section;
    section.name = uint32_t(little(&header[0], 4));
    section.type = uint32_t(little(&header[4], 4));
    section.offset = little(&header[24], 8);
    section.size = little(&header[32], 8);
    section.link = uint32_t(little(&header[40], 4));
    return section;
}

// The bytes of the version section, or false when the file has none.
bool readVersionSection(const std::string& fileName, std::string& block) {
    FileRanges file(fileName);
    std::string elf;
    if (!file.read(0, kElfHeaderSize, elf) || elf.compare(0, 4,
                                                          "\x7f"
                                                          "ELF") != 0)
        return false;
    // Our own binaries are 64-bit little-endian; anything else has no block we wrote.
    if (elf[4] != 2 || elf[5] != 1)
        return false;
    const uint64_t tableOffset = little(&elf[40], 8);
    const uint64_t entrySize = little(&elf[58], 2);
    uint64_t count = little(&elf[60], 2);
    uint64_t namesIndex = little(&elf[62], 2);
    // An entry may be longer than 64 bytes, so the table is stepped by entrySize. Refusing an
    // offset past the end keeps the subtraction in the count check below from wrapping.
    if (tableOffset == 0 || entrySize < kSectionHeaderSize || tableOffset > file.size())
        return false;

    // Files with very many sections keep the real numbers in section 0.
    if (count == 0 || namesIndex == kSectionIndexExtended) {
        std::string header;
        if (!file.read(tableOffset, kSectionHeaderSize, header))
            return false;
        // Its size field stands in for a count of 0, its link field for a names index of 0xffff;
        // each is taken only when its own marker is set.
        const Section first = sectionAt(header.data());
        if (count == 0)
            count = first.size;
        if (namesIndex == kSectionIndexExtended)
            namesIndex = first.link;
    }
    // Every header must lie inside the file; this also bounds the loop below.
    // The whole table is read at once.
    std::string table;
    // The divisions come before count * entrySize is formed, so the product cannot overflow. In a
    // file of 10000 bytes with a table at 9000, at most 1000 / 64 = 15 headers pass.
    if (count == 0 || count > (file.size() - tableOffset) / entrySize || namesIndex >= count ||
        count > kMaxSectionTableSize / entrySize || !file.read(tableOffset, count * entrySize, table))
        return false;
    const auto header = [&](uint64_t index) { return sectionAt(&table[std::size_t(index * entrySize)]); };

    const Section names = header(namesIndex);
    std::string nameTable;
    if (names.type == kSectionNoBits || names.size > kMaxNameTableSize ||
        !file.read(names.offset, names.size, nameTable))
        return false;

    const std::size_t wantedLength = std::strlen(Platform::kVersionSectionName);
    for (uint64_t i = 0; i < count; ++i) {
        const Section section = header(i);
        // The comparison takes in the closing NUL, so a longer name with the same beginning does
        // not match. The size check comes first because compare throws when its start lies past
        // the end.
        if (section.name >= nameTable.size() ||
            nameTable.compare(section.name, wantedLength + 1,
                              std::string(Platform::kVersionSectionName, wantedLength + 1)) != 0)
            continue;
        // The first section of the name decides; if it is unusable, no later one is tried.
        return section.type != kSectionNoBits && section.size <= kMaxBlockSize &&
               file.read(section.offset, section.size, block);
    }
    return false;
}

} // namespace

CTalFileVersion CTalFileVersion::FromFile(const std::string& fileName) {
    CTalFileVersion version;
    std::string block;
    std::vector<Platform::VersionStringTable> tables;
    if (!readVersionSection(fileName, block) || !Platform::DecodeVersionBlock(block, tables))
        return version;

    const std::string wanted = Platform::VersionTableName(kJapanese);
    for (const Platform::VersionStringTable& table : tables) {
        // Only the first table of the wanted name is used, even when it lacks some of the texts.
        if (table.name != wanted)
            continue;
        const std::pair<const char*, std::string*> fields[] = {
            {"ProductName", &version.m_productName},         {"FileVersion", &version.m_fileVersion},
            {"SpecialBuild", &version.m_specialBuild},       {"LegalCopyright", &version.m_legalCopyright},
            {"FileDescription", &version.m_fileDescription},
        };
        // The first string of a key wins, and a key that is not found leaves its member empty. A
        // value without a NUL is taken whole, since find then gives npos.
        for (const auto& [key, member] : fields) {
            for (const auto& [name, value] : table.strings) {
                if (name == key) {
                    // A text ends at its first NUL, as C texts do.
                    *member = value.substr(0, value.find('\0'));
                    break;
                }
            }
        }
        break;
    }
    return version;
}
