/*
 * Reads IPv6 text, or a MAC address, into eight 16-bit groups and writes them out as text or as
 * four 32-bit words. The groups start at zero and are filled only after the whole text has been
 * scanned, so an early return leaves the zero address.
 */
#include "PluginFramework/TalIPv6Address.h"

#include "PluginFramework/TalAddressText.h"
#include "Platform/HexDigit.h"

#include <algorithm>
#include <cstdio>

namespace Net {

CTalIPv6Address::CTalIPv6Address(const char* text) : m_groups(8, 0) {
    std::vector<uint16_t> read;
    bool gap = false;
    size_t gapAt = 0;
    unsigned value = 0;
    bool digits = false;
    for (const char* p = text; p && *p && *p != '%'; ++p) {
        const int digit = HexDigit(*p);
        if (digit >= 0) {
            value = ((value << 4) | static_cast<unsigned>(digit)) & 0xFFFFu;
            digits = true;
        } else if (*p == ':') {
            if (digits) {
                read.push_back(static_cast<uint16_t>(value));
                value = 0;
                digits = false;
            } else {
                // A colon with no digits since the last one marks the gap: in "fe80::1" the first
                // colon stores fe80 and the second sets gapAt to 1.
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
        std::copy(read.begin(), read.end(), m_groups.begin());
        return;
    }
    std::copy(read.begin(), read.begin() + gapAt, m_groups.begin());
    // Groups after the gap are aligned to the end: "fe80::1" fills groups 0 and 7 and leaves the
    // six between at zero.
    std::copy(read.begin() + gapAt, read.end(), m_groups.end() - (read.size() - gapAt));
}

CTalIPv6Address::CTalIPv6Address(const CTalMACAddress& mac) : m_groups(8, 0) {
    const std::vector<uint8_t> m = mac.GetBytes();
    m_groups[0] = 0xfe80;
    // The second lowest bit of the first byte is flipped and ff, fe go in the middle:
    // 00-11-22-33-44-55 gives fe80:0:0:0:211:22ff:fe33:4455.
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
    for (size_t i = 0; i < 4; ++i)
        words[i] = (static_cast<uint32_t>(m_groups[2 * i]) << 16) | m_groups[2 * i + 1];
    return words;
}

} // namespace Net
