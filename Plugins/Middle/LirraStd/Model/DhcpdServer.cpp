/*
 * Checks and measures the data items of a DHCP server's options. DhcpdItemFaultOf() tests an item
 * in a fixed order and returns the first fault only, using DhcpdItemCharacters() for the character
 * set and ParseDottedQuad() for addresses. DhcpdDataLength() does no checking of its own, so its
 * result means something only for items that passed.
 */
#include "DhcpdServer.h"

#include "PluginFramework/ZoltSettingReading.h"

#include <limits>

namespace {

constexpr const char* kDecimalChars = "0123456789";
constexpr const char* kHexChars = "0123456789ABCDEF";
constexpr const char* kAddressChars = ".0123456789";

bool OnlyOf(const std::string& text, const char* allowed) {
    return text.find_first_not_of(allowed) == std::string::npos;
}

// The largest number of a unit; 0 where the window sets none (8 bytes, hexadecimal).
int64_t UnitMax(int32_t unit) {
    switch (unit) {
    case 1:
        return 0xFF;
    case 2:
        return 0xFFFF;
    case 4:
        return 0xFFFFFFFF;
    default:
        return 0;
    }
}

} // namespace

// Hexadecimal digits are taken in upper case only.
const char* DhcpdItemCharacters(int32_t format, int32_t unit) {
    if (format == kDhcpdBinary)
        return unit == 0 ? kHexChars : kDecimalChars;
    return format == kDhcpdAddress ? kAddressChars : nullptr;
}

DhcpdItemFault DhcpdItemFaultOf(int32_t format, int32_t unit, const std::string& item) {
    // The number its leading digits make, as the window reads it.
    const std::string digits = item.substr(0, item.find_first_not_of(kDecimalChars));
    int64_t number = 0;
    // UnitMax() of 0 skips this test, so units 0 and 8 have no limit here. With unit 1, "300"
    // stops here, while "12x" passes as 12 and fails on its characters.
    if (!digits.empty() && UnitMax(unit) && !ZoltParseInteger(digits, 0, UnitMax(unit), number))
        return DhcpdItemFault::kAboveUnit;
    const char* characters = DhcpdItemCharacters(format, unit);
    if (characters && !OnlyOf(item, characters))
        return DhcpdItemFault::kCharacters;
    if (format == kDhcpdAddress && !ParseDottedQuad(item))
        return DhcpdItemFault::kAddress;
    return DhcpdItemFault::kNone;
}

uint32_t DhcpdDataLength(int32_t format, int32_t unit, const std::vector<std::string>& items) {
    uint64_t length = 0;
    for (const std::string& text : items)
        switch (format) {
        case kDhcpdBinary:
            // Two hexadecimal digits make a byte, and an odd last digit is not counted: "0A1"
            // gives 1.
            length += unit == 0 ? text.size() / 2 : uint64_t(unit);
            break;
        case kDhcpdAddress:
            length += 4;
            break;
        default:
            length += text.size();
            break;
        }
    // The sum is kept in 64 bits and capped, so it does not wrap to a small length.
    return uint32_t(std::min<uint64_t>(length, std::numeric_limits<uint32_t>::max()));
}

std::optional<std::array<uint8_t, 4>> ParseDottedQuad(const std::string& text) {
    std::array<uint8_t, 4> bytes{};
    size_t at = 0;
    for (size_t part = 0; part < 4; ++part) {
        // The last part takes all the remaining text, so "1.2.3.4.5" leaves "4.5", whose dot fails
        // the digit test; "1.2.3" finds no third dot.
        const size_t end = part < 3 ? text.find('.', at) : text.size();
        if (end == std::string::npos)
            return std::nullopt;
        const std::string digits = text.substr(at, end - at);
        int64_t value = 0;
        // Decimal digits only (no sign, no blank), without a leading zero.
        if (digits.empty() || digits.size() > 3 || !OnlyOf(digits, kDecimalChars) ||
            (digits.size() > 1 && digits[0] == '0') || !ZoltParseInteger(digits, 0, 255, value))
            return std::nullopt;
        bytes[part] = uint8_t(value);
        at = end + 1;
    }
    return bytes;
}
