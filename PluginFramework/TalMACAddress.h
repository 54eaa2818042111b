#pragma once

#include <cstdint>
#include <vector>

namespace Net {

// Six bytes in text order, read from "00-11-22-33-44-55".
class CTalMACAddress {
public:
    // A null or empty text gives six zero bytes; a field that is not hexadecimal
    // leaves its byte zero but keeps its position.
    explicit CTalMACAddress(const char* text = nullptr);
    virtual ~CTalMACAddress() = default;
    CTalMACAddress(const CTalMACAddress&) = default;
    CTalMACAddress& operator=(const CTalMACAddress&) = default;

    std::vector<uint8_t> GetBytes() const { return m_bytes; }

private:
    std::vector<uint8_t> m_bytes;
};

} // namespace Net
