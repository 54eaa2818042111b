/*
 * Saves a computed payload in a cache file together with the status of each path it depended on,
 * and hands it back while those statuses still match. Construction builds the identifying parts
 * and records the library's own status; Looked and Listed then append further records to the same
 * byte string. Find checks a file's digest, parts and records before giving out its payload. Keep
 * writes the accumulated records, so the calls to Looked must come before it.
 */
#include "PluginFramework/ZoltKeptReading.h"

#include "Common/UserCache.h"
#include "Platform/FileCache.h"
#include "Platform/ModulePath.h"

#include <xxhash.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace {

// Find refuses a file that starts with other bytes, so a change to the layout needs a new value
// here.
constexpr char kMagic[8] = {'K', 'Z', 'K', 'E', 'P', 'T', '0', '2'};
constexpr std::size_t kDigestSize = sizeof(std::uint64_t);

// A file or folder as it was when looked at; absent when there was none.
struct Seen {
    std::string path;
    bool present = false;
    Platform::FileStamp stamp;
};

Seen SeenNow(const std::string& path) {
    Seen seen;
    seen.path = path;
    seen.present = Platform::GetFileStamp(path, seen.stamp);
    return seen;
}

constexpr std::int64_t kSecond = 1000000000;

// The later of a status's modification and change times, in nanoseconds.
std::int64_t LastChange(const Platform::FileStamp& s) {
    // The change time also moves when a file is renamed or its modification time is set back, so
    // the later of the two is used.
    return std::max(s.modifiedSeconds * kSecond + s.modifiedNanoseconds,
                    s.changedSeconds * kSecond + s.changedNanoseconds);
}

// A fine-grained time that happens to be zero in both places only makes Keep wait longer.
bool InWholeSeconds(const Platform::FileStamp& s) {
    return s.modifiedNanoseconds == 0 && s.changedNanoseconds == 0;
}

// A path absent both times counts as unchanged; its stamps are not compared.
bool SameAsNow(const Seen& seen) {
    Platform::FileStamp now;
    const bool present = Platform::GetFileStamp(seen.path, now);
    return present == seen.present && (!present || now == seen.stamp);
}

// An absent path gets its seven numbers too, so each record has the shape ReadSeen expects, in the
// same order.
void WriteSeen(CZoltKeptWriter& out, const Seen& seen) {
    out.Text(seen.path);
    out.Number(seen.present ? 1 : 0);
    const Platform::FileStamp& s = seen.stamp;
    for (const std::int64_t value : {std::int64_t(s.device), std::int64_t(s.inode), s.size, s.modifiedSeconds,
                                     s.modifiedNanoseconds, s.changedSeconds, s.changedNanoseconds})
        out.Number(std::uint64_t(value));
}

bool ReadSeen(CZoltKeptReader& in, Seen& seen) {
    std::string_view path;
    std::uint64_t present = 0;
    std::uint64_t values[7] = {};
    if (!in.Text(path) || !in.Number(present))
        return false;
    for (std::uint64_t& value : values)
        if (!in.Number(value))
            return false;
    seen.path.assign(path);
    seen.present = present == 1;
    Platform::FileStamp& s = seen.stamp;
    s.device = values[0];
    s.inode = values[1];
    s.size = std::int64_t(values[2]);
    s.modifiedSeconds = std::int64_t(values[3]);
    s.modifiedNanoseconds = std::int64_t(values[4]);
    s.changedSeconds = std::int64_t(values[5]);
    s.changedNanoseconds = std::int64_t(values[6]);
    return true;
}

// The library this code is built into: a plug-in's, or a test program.
std::string OwnModule() {
    return Platform::NativeModulePathOfAddress(reinterpret_cast<const void*>(&OwnModule));
}

std::string Hex(std::uint64_t value) {
    // Sixteen digits and the terminator: 255 gives 00000000000000ff.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

} // namespace

void CZoltKeptWriter::Number(std::uint64_t value) {
    char bytes[8];
    // Lowest byte first whatever the machine's own order: 258 is written as 02 01 and six zero
    // bytes.
    for (int i = 0; i < 8; ++i)
        bytes[i] = char((value >> (8 * i)) & 0xFF);
    m_bytes.append(bytes, sizeof bytes);
}

void CZoltKeptWriter::Text(std::string_view text) {
    // The length in front keeps neighbours apart: "ab", "c" and "a", "bc" give different bytes.
    Number(text.size());
    m_bytes.append(text);
}

bool CZoltKeptReader::Number(std::uint64_t& value) {
    if (!m_good || m_rest.size() < 8)
        return m_good = false;
    value = 0;
    for (int i = 0; i < 8; ++i)
        value |= std::uint64_t(static_cast<unsigned char>(m_rest[std::size_t(i)])) << (8 * i);
    m_rest.remove_prefix(8);
    return true;
}

bool CZoltKeptReader::Text(std::string_view& text) {
    std::uint64_t size = 0;
    // The length is checked against what is left before it is narrowed to size_t. The text handed
    // out is a view into the reader's bytes and lives no longer than they do.
    if (!Number(size) || size > m_rest.size())
        return m_good = false;
    text = m_rest.substr(0, std::size_t(size));
    m_rest.remove_prefix(std::size_t(size));
    return true;
}

CZoltKeptReading::CZoltKeptReading(std::string_view kind, const std::vector<std::string>& parts) {
    const std::string module = OwnModule();
    CZoltKeptWriter key;
    key.Text(kind);
    key.Text(module);
    for (const std::string& part : parts)
        key.Text(part);
    m_parts = key.Bytes();
    const std::string folder = UserCacheFolder();
    // The hash only shortens the file name; Find compares the full parts, so two readings sharing
    // a hash are not confused. Without a cache folder m_file stays empty, and Find and Keep return
    // false.
    if (!folder.empty())
        m_file = folder + "/readings/" + std::string(kind) + "-" +
                 Hex(XXH64(m_parts.data(), m_parts.size(), 0)) + ".kept";
    // The library is looked at first, as the reading begins: another build
    // of it sets the kept reading aside.
    Looked(module);
}

void CZoltKeptReading::Looked(const std::string& path) {
    const Seen seen = SeenNow(path);
    WriteSeen(m_looked, seen);
    ++m_lookedCount;
    if (seen.present) {
        m_lastChange = std::max(m_lastChange, LastChange(seen.stamp));
        // One path with whole-second times lengthens the wait for the entire reading.
        m_wholeSeconds = m_wholeSeconds || InWholeSeconds(seen.stamp);
    }
}

void CZoltKeptReading::Listed(const std::string& folder) {
    // A folder's status changes with every entry added, removed or renamed.
    Looked(folder);
}

bool CZoltKeptReading::Find(std::string& payload) const {
    payload.clear();
    if (m_file.empty())
        return false;
    Platform::SharedFileBytes bytes;
    if (Platform::ReadWholeFile(m_file, bytes) != Platform::FileReadResult::Read)
        return false;
    const std::string_view whole = bytes->view();
    // This minimum of 16 bytes also keeps the subtraction below from wrapping.
    if (whole.size() < sizeof kMagic + kDigestSize ||
        whole.compare(0, sizeof kMagic, kMagic, sizeof kMagic) != 0)
        return false;
    const std::string_view body = whole.substr(0, whole.size() - kDigestSize);
    CZoltKeptReader digest(whole.substr(body.size()));
    std::uint64_t kept = 0;
    if (!digest.Number(kept) || kept != XXH64(body.data(), body.size(), 0))
        return false;
    CZoltKeptReader in(body.substr(sizeof kMagic));
    std::string_view parts;
    std::uint64_t count = 0;
    if (!in.Text(parts) || parts != m_parts || !in.Number(count))
        return false;
    // A count larger than the records present ends in a failed ReadSeen, not an endless loop.
    for (std::uint64_t i = 0; i < count; ++i) {
        Seen seen;
        if (!ReadSeen(in, seen) || !SameAsNow(seen))
            return false;
    }
    std::string_view keptPayload;
    if (!in.Text(keptPayload) || !in.Done())
        return false;
    payload.assign(keptPayload);
    return true;
}

bool CZoltKeptReading::Keep(std::string_view payload) const {
    if (m_file.empty())
        return false;
    // A file changed within the last tick (or second) may change again and
    // keep its status: what was read from it is not kept.
    timespec now{};
    if (::clock_gettime(CLOCK_REALTIME, &now) != 0)
        return false;
    // With fine times, a last change at 10.00 s is refused at 10.05 s and accepted from 10.10 s;
    // with whole seconds, from 12 s. A change time ahead of the clock is refused as well.
    const std::int64_t settled = m_wholeSeconds ? 2 * kSecond : kSecond / 10;
    if (m_lastChange + settled > std::int64_t(now.tv_sec) * kSecond + now.tv_nsec)
        return false;
    // The records are already in byte form and their count must precede them, so the parts and
    // count get a writer of their own.
    CZoltKeptWriter head;
    head.Text(m_parts);
    head.Number(m_lookedCount);
    CZoltKeptWriter tail;
    tail.Text(payload);
    std::string bytes(kMagic, sizeof kMagic);
    bytes += head.Bytes();
    bytes += m_looked.Bytes();
    bytes += tail.Bytes();
    CZoltKeptWriter digest;
    // The digest covers everything before it, the leading magic included, which is the range Find
    // hashes.
    digest.Number(XXH64(bytes.data(), bytes.size(), 0));
    bytes += digest.Bytes();
    return WriteUserCacheFile(m_file, bytes);
}
