#pragma once

#include "PluginFramework/TalMACAddress.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Net {

// An IPv6 address as eight 16-bit groups in text order.
class CTalIPv6Address {
public:
    // Eight zero groups for a null or empty text and for a text that is not an
    // address (a character other than hex digits and ':', more than eight groups);
    // a zone suffix after '%' is ignored.
    explicit CTalIPv6Address(const char* text = nullptr);
    explicit CTalIPv6Address(const std::string& text) : CTalIPv6Address(text.c_str()) {}
    // The link-local address derived from a MAC address (modified EUI-64).
    explicit CTalIPv6Address(const CTalMACAddress& mac);
    virtual ~CTalIPv6Address() = default;
    CTalIPv6Address(const CTalIPv6Address&) = default;
    CTalIPv6Address& operator=(const CTalIPv6Address&) = default;

    const std::vector<uint16_t>& GetGroups() const { return m_groups; }
    // Lower-case hex groups without leading zeros, joined by ':', zero runs kept.
    std::string ToString() const;
    // Pairs of groups, the first of each pair in the high half.
    std::array<uint32_t, 4> ToULongArray() const;

private:
    std::vector<uint16_t> m_groups;
};

} // namespace Net
