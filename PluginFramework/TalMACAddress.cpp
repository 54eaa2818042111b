/*
 * Reads up to six dash-separated hexadecimal fields into bytes, where an unreadable field leaves
 * zero at its own position.
 */
#include "PluginFramework/TalMACAddress.h"

#include "PluginFramework/TalAddressText.h"

namespace Net {

CTalMACAddress::CTalMACAddress(const char* text) : m_bytes(6, 0) {
    const std::vector<std::string> parts = Text::Fields(text, '-');
    for (size_t i = 0; i < parts.size() && i < 6; ++i) {
        uint8_t byte = 0;
        if (Text::HexByte(parts[i], byte))
            m_bytes[i] = byte;
    }
}

} // namespace Net
