/*
 * Reads dotted text into four bytes, or takes them from the local host, and packs them into one
 * 32-bit number. The IP address control exchanges the same packed form, so setting it goes from
 * text through an address object to a message, while getting unpacks the reply directly. The byte
 * list can be empty after a host lookup, and the methods here accept that.
 */
#include "PluginFramework/TalIPv4Address.h"

#include "PluginFramework/TalAddressText.h"

#include "Platform/HostNetwork.h"
#include "Platform/Window.h"

#include <cstdio>

namespace {

// The IP address control's messages.
constexpr UINT kIpmSetAddress = WM_USER + 101;
constexpr UINT kIpmGetAddress = WM_USER + 102;

} // namespace

namespace Net {

CTalIPv4Address::CTalIPv4Address() {
    const std::vector<Platform::IPv4Bytes> addresses = Platform::HostNetwork().LocalHostIPv4();
    if (!addresses.empty())
        m_bytes.assign(addresses.front().begin(), addresses.front().end());
}

CTalIPv4Address::CTalIPv4Address(const char* text) : m_bytes(4, 0) {
    const std::vector<std::string> parts = Text::Fields(text, '.');
    // Missing fields stay zero and those after the fourth are ignored: "10.1" gives 10.1.0.0.
    for (size_t i = 0; i < parts.size() && i < 4; ++i) {
        uint8_t byte = 0;
        if (Text::DecimalByte(parts[i], byte))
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
    // The empty text gives four zero bytes; the default constructor would look up the host
    // instead.
    CTalIPv4Address result("");
    if (m_bytes.empty() || m_bytes.size() != mask.m_bytes.size())
        return result;
    result.m_bytes.resize(m_bytes.size());
    for (size_t i = 0; i < m_bytes.size(); ++i)
        result.m_bytes[i] = m_bytes[i] & mask.m_bytes[i];
    return result;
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
