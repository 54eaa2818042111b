#include "NetNumbers.h"

#include <cctype>
#include <limits>

namespace {

bool IsHexDigit(char c) {
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

constexpr int64_t kMax32 = std::numeric_limits<uint32_t>::max();

} // namespace

bool IsHexNumberText(const std::string& text) {
    if (text.empty())
        return false;
    size_t i = text.size() > 2 && text.compare(0, 2, "0x") == 0 ? 2 : 0;
    for (; i < text.size(); ++i)
        if (!IsHexDigit(text[i]))
            return false;
    return true;
}

int64_t ParseNumericText(const std::string& text, bool signedText) {
    if (text.compare(0, 2, "0x") == 0 && IsHexNumberText(text)) {
        int64_t value = 0;
        for (size_t i = 2; i < text.size(); ++i) {
            const char c = char(std::tolower(static_cast<unsigned char>(text[i])));
            value = value * 16 + (c <= '9' ? c - '0' : c - 'a' + 10);
            if (value > kMax32)
                return kMax32;
        }
        return value;
    }
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    bool negative = false;
    if (signedText && i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    int64_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        if (value <= kMax32)
            value = value * 10 + (text[i] - '0');
    if (value > kMax32)
        value = kMax32;
    return negative ? -value : value;
}

std::string UIntToString(uint64_t value, int radix) {
    const unsigned base = radix == 8 || radix == 16 ? unsigned(radix) : 10u;
    static const char digits[] = "0123456789abcdef";
    std::string text;
    do {
        text.insert(text.begin(), digits[value % base]);
        value /= base;
    } while (value != 0);
    return text;
}
