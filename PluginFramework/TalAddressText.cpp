/*
 * Splits address text at a separator and reads single fields as bytes, writing the output byte
 * only once the whole field has proved readable.
 */
#include "PluginFramework/TalAddressText.h"

#include "Platform/HexDigit.h"

namespace Net {
namespace Text {

std::vector<std::string> Fields(const char* text, char separator) {
    std::vector<std::string> result;
    std::string field;
    for (const char* p = text; p && *p; ++p) {
        if (*p == separator) {
            if (!field.empty())
                result.push_back(field);
            field.clear();
        } else {
            field += *p;
        }
    }
    if (!field.empty())
        result.push_back(field);
    return result;
}

bool HexByte(std::string field, uint8_t& byte) {
    if (field.size() > 2 && field[0] == '0' && field[1] == 'x')
        field = field.substr(2);
    unsigned value = 0;
    for (char c : field) {
        const int digit = HexDigit(c);
        if (digit < 0)
            return false;
        // Masking at every step keeps the low eight bits whatever the field's length: "1ff" gives
        // 0xff.
        value = ((value << 4) | static_cast<unsigned>(digit)) & 0xFFu;
    }
    byte = static_cast<uint8_t>(value);
    return true;
}

bool DecimalByte(const std::string& field, uint8_t& byte) {
    unsigned value = 0;
    for (char c : field) {
        if (c < '0' || c > '9')
            return false;
        // Dropping the high bits at each step gives the same result as dropping them at the end
        // and cannot overflow: "300" gives 44.
        value = (value * 10 + static_cast<unsigned>(c - '0')) & 0xFFu;
    }
    byte = static_cast<uint8_t>(value);
    return true;
}

} // namespace Text
} // namespace Net
