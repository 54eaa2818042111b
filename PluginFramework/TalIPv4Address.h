#pragma once

#include "Platform/Types.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Net {

// An IPv4 address as bytes in text order: four when read from text, four or
// none when taken from the local host.
class CTalIPv4Address {
public:
    // The first IPv4 address the local host's name resolves to; no bytes when the lookup fails.
    CTalIPv4Address();
    // A null or empty text gives 0.0.0.0; a field that is not decimal leaves its byte
    // zero but keeps its position; a byte takes the low eight bits of its field.
    explicit CTalIPv4Address(const char* text);
    virtual ~CTalIPv4Address() = default;
    CTalIPv4Address(const CTalIPv4Address&) = default;
    CTalIPv4Address& operator=(const CTalIPv4Address&) = default;

    const std::vector<uint8_t>& GetBytes() const { return m_bytes; }
    // "192.168.1.1"; "" without bytes.
    std::string ToString() const;
    // The first byte most significant; 0 without bytes.
    uint32_t ToULong() const;
    // Byte-wise AND; 0.0.0.0 when the byte counts differ or there are none.
    CTalIPv4Address operator&(const CTalIPv4Address& mask) const;

private:
    std::vector<uint8_t> m_bytes;
};

} // namespace Net

// Sets an IP address control's four fields from a dotted text.
void SetIPAddressCtrlText(const char* text, HWND control);
// The control's four fields as "%d.%d.%d.%d".
std::string GetIPAddressCtrlText(HWND control);
