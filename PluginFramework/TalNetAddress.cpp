/*
 * Turns MAC, IPv4 and IPv6 addresses from text into bytes or groups and back into text or packed
 * numbers. The MAC and IPv4 readers split the text into fields and read each field by itself,
 * while the IPv6 reader scans characters directly because an empty place between colons has a
 * meaning there. Each text constructor starts from zeros, so whatever cannot be read stays zero.
 * The two control functions at the end carry an IPv4 address to and from a window as one 32-bit
 * number.
 */
#include "PluginFramework/TalIPv4Address.h"
#include "PluginFramework/TalIPv6Address.h"
#include "PluginFramework/TalMACAddress.h"

#include "Platform/HostNetwork.h"
#include "Platform/Window.h"

#include <cstdio>

namespace {

// The IP address control's messages.
constexpr UINT kIpmSetAddress = WM_USER + 101;
constexpr UINT kIpmGetAddress = WM_USER + 102;

// The non-empty fields between separators.
std::vector<std::string> fields(const char* text, char separator) {
    std::vector<std::string> result;
    std::string field;
    for (const char* p = text; p && *p; ++p) {
        if (*p == separator) {
            // Only text that has gathered is stored, so leading, trailing and repeated separators
            // add no field: "10..1" gives "10" and "1".
            if (!field.empty())
                result.push_back(field);
            field.clear();
        } else {
            field += *p;
        }
    }
    // The last field has no separator after it and is stored here.
    if (!field.empty())
        result.push_back(field);
    return result;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    // Negative, so that callers can tell a character that is no digit from the digit 0.
    return -1;
}

// The low eight bits of a hexadecimal field ("0x" allowed before a longer field); false when not hexadecimal.
bool hexByte(std::string field, uint8_t& byte) {
    // The length test leaves a bare "0x" whole, and it then fails at the 'x'. Only a lower-case
    // 'x' is taken as a prefix.
    if (field.size() > 2 && field[0] == '0' && field[1] == 'x')
        field = field.substr(2);
    unsigned value = 0;
    for (char c : field) {
        const int digit = hexDigit(c);
        if (digit < 0)
            return false;
        // Each digit shifts the earlier ones up and the mask drops what leaves the byte, so "1ff"
        // gives 0xff.
        value = ((value << 4) | static_cast<unsigned>(digit)) & 0xFFu;
    }
    byte = static_cast<uint8_t>(value);
    return true;
}

// Leaves the byte untouched on failure; an empty field would read as zero, but the splitter never
// produces one.
bool decimalByte(const std::string& field, uint8_t& byte) {
    unsigned value = 0;
    for (char c : field) {
        if (c < '0' || c > '9')
            return false;
        // Reducing at each step keeps the number small for a field of any length: "300" goes 3,
        // 30, 44.
        value = (value * 10 + static_cast<unsigned>(c - '0')) & 0xFFu;
    }
    byte = static_cast<uint8_t>(value);
    return true;
}

} // namespace

namespace Net {

CTalMACAddress::CTalMACAddress(const char* text) : m_bytes(6, 0) {
    const std::vector<std::string> parts = fields(text, '-');
    for (size_t i = 0; i < parts.size() && i < 6; ++i) {
        uint8_t byte = 0;
        // The index advances even when a field fails, so later bytes keep their places: "00-zz-22"
        // gives 0, 0, 0x22 and three more zeros.
        if (hexByte(parts[i], byte))
            m_bytes[i] = byte;
    }
}

CTalIPv4Address::CTalIPv4Address() {
    const std::vector<Platform::IPv4Bytes> addresses = Platform::HostNetwork().LocalHostIPv4();
    // With no address found the byte list stays empty, unlike the four zeros of the text
    // constructor.
    if (!addresses.empty())
        m_bytes.assign(addresses.front().begin(), addresses.front().end());
}

CTalIPv4Address::CTalIPv4Address(const char* text) : m_bytes(4, 0) {
    const std::vector<std::string> parts = fields(text, '.');
    for (size_t i = 0; i < parts.size() && i < 4; ++i) {
        uint8_t byte = 0;
        if (decimalByte(parts[i], byte))
            m_bytes[i] = byte;
    }
}

std::string CTalIPv4Address::ToString() const {
    std::string text;
    for (size_t i = 0; i < m_bytes.size(); ++i) {
        if (i)
            text += '.';
        text += std::to_string(m_bytes[i]);
    }
    return text;
}

uint32_t CTalIPv4Address::ToULong() const {
    uint32_t value = 0;
    for (uint8_t byte : m_bytes)
        value = (value << 8) | byte;
    return value;
}

CTalIPv4Address CTalIPv4Address::operator&(const CTalIPv4Address& mask) const {
    CTalIPv4Address result("");
    if (m_bytes.empty() || m_bytes.size() != mask.m_bytes.size())
        return result;
    result.m_bytes.resize(m_bytes.size());
    for (size_t i = 0; i < m_bytes.size(); ++i)
        result.m_bytes[i] = m_bytes[i] & mask.m_bytes[i];
    return result;
}

CTalIPv6Address::CTalIPv6Address(const char* text) : m_groups(8, 0) {
    std::vector<uint16_t> read;
    bool gap = false;
    size_t gapAt = 0;
    unsigned value = 0;
    bool digits = false;
    for (const char* p = text; p && *p && *p != '%'; ++p) {
        const int digit = hexDigit(*p);
        if (digit >= 0) {
            // Keeps the last four hex digits of a group, so "12345" reads as 0x2345.
            value = ((value << 4) | static_cast<unsigned>(digit)) & 0xFFFFu;
            digits = true;
        } else if (*p == ':') {
            if (digits) {
                read.push_back(static_cast<uint16_t>(value));
                // Must be cleared here, or the next group's digits would be shifted in behind this
                // one's.
                value = 0;
                digits = false;
            } else {
                // Reached at the second colon of "::", or at a leading colon. The number of groups
                // read so far tells where the zeros go.
                gap = true;
                gapAt = read.size();
            }
        } else {
            return; // not an address: all zero
        }
    }
    if (digits)
        read.push_back(static_cast<uint16_t>(value));
    // More groups than an address holds: not an address.
    if (read.size() > 8)
        return;
    if (!gap) {
        // Without a gap the groups fill from the front, and a short text leaves the rest zero.
        std::copy(read.begin(), read.end(), m_groups.begin());
        return;
    }
    std::copy(read.begin(), read.begin() + gapAt, m_groups.begin());
    // Counts back from the end by the number of groups after the gap. For "1::2:3", gapAt is 1, so
    // 2 and 3 land in groups 6 and 7.
    std::copy(read.begin() + gapAt, read.end(), m_groups.end() - (read.size() - gapAt));
}

CTalIPv6Address::CTalIPv6Address(const CTalMACAddress& mac) : m_groups(8, 0) {
    const std::vector<uint8_t> m = mac.GetBytes();
    m_groups[0] = 0xfe80;
    // Flips the universal/local bit of the first byte, so a MAC starting 00-11 gives 0x0211,
    // printed as "211".
    m_groups[4] = static_cast<uint16_t>(((m[0] ^ 0x02) << 8) | m[1]);
    m_groups[5] = static_cast<uint16_t>((m[2] << 8) | 0xff);
    m_groups[6] = static_cast<uint16_t>((0xfe << 8) | m[3]);
    m_groups[7] = static_cast<uint16_t>((m[4] << 8) | m[5]);
}

std::string CTalIPv6Address::ToString() const {
    std::string text;
    char group[8];
    for (size_t i = 0; i < m_groups.size(); ++i) {
        std::snprintf(group, sizeof group, "%x", m_groups[i]);
        if (i)
            text += ':';
        text += group;
    }
    return text;
}

std::array<uint32_t, 4> CTalIPv6Address::ToULongArray() const {
    std::array<uint32_t, 4> words{};
    if (m_groups.size() != 8)
        return words;
    // Groups 0 and 1 form the first word: fe80 and 0 give 0xfe800000.
    for (size_t i = 0; i < 4; ++i)
        words[i] = (static_cast<uint32_t>(m_groups[2 * i]) << 16) | m_groups[2 * i + 1];
    return words;
}

} // namespace Net

void SetIPAddressCtrlText(const char* text, HWND control) {
    const Net::CTalIPv4Address address(text);
    SendMessage(control, kIpmSetAddress, 0, static_cast<LPARAM>(address.ToULong()));
}

std::string GetIPAddressCtrlText(HWND control) {
    DWORD packed = 0;
    SendMessage(control, kIpmGetAddress, 0, reinterpret_cast<LPARAM>(&packed));
    char text[16];
    std::snprintf(text, sizeof text, "%d.%d.%d.%d", static_cast<int>((packed >> 24) & 0xFF),
                  static_cast<int>((packed >> 16) & 0xFF), static_cast<int>((packed >> 8) & 0xFF),
                  static_cast<int>(packed & 0xFF));
    return text;
}
