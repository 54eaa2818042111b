#include "Platform/NumberReader.h"

#include "Platform/HexDigit.h"

#include <cstddef>
#include <limits>

namespace Platform {

namespace {

bool IsBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

struct Scanned {
    LeadingNumber result = LeadingNumber::kNone;
    int64_t value = 0; // the number, or the limit it passes
    size_t end = 0;    // where the number ends
};

Scanned Scan(std::string_view text, int64_t lowest, int64_t highest, NumberSyntax syntax) {
    Scanned scanned;
    size_t i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        if (negative && lowest >= 0)
            return scanned;
        ++i;
    }
    int base = syntax == NumberSyntax::kHex ? 16 : 10;
    if (syntax != NumberSyntax::kDecimal && i + 2 < text.size() && text[i] == '0' &&
        (text[i + 1] == 'x' || text[i + 1] == 'X') && HexDigit(text[i + 2]) >= 0) {
        base = 16;
        i += 2;
    }
    // The magnitude never passes 2^63 (that of the lowest 64-bit value): each
    // digit is checked to fit before it is taken, so nothing ever wraps; the
    // digits after one that does not fit are still the number's.
    constexpr uint64_t kLimit = uint64_t(1) << 63;
    // magnitude * base + digit fits while the magnitude is below the cutoff,
    // or at it with a digit up to the rest (no division for each digit).
    const uint64_t cutoff = kLimit / uint64_t(base);
    const uint64_t rest = kLimit % uint64_t(base);
    const size_t first = i;
    uint64_t magnitude = 0;
    bool past = false;
    for (; i < text.size(); ++i) {
        const int digit = HexDigit(text[i]);
        if (digit < 0 || digit >= base)
            break;
        if (past || magnitude > cutoff || (magnitude == cutoff && uint64_t(digit) > rest))
            past = true;
        else
            magnitude = magnitude * uint64_t(base) + uint64_t(digit);
    }
    if (i == first)
        return scanned;
    scanned.end = i;
    int64_t v = 0;
    if (!past && negative)
        v = magnitude == kLimit ? std::numeric_limits<int64_t>::min() : -int64_t(magnitude);
    else if (!past && magnitude < kLimit)
        v = int64_t(magnitude);
    else
        past = true;
    if (past ? negative : v < lowest) {
        scanned.result = LeadingNumber::kBelow;
        scanned.value = lowest;
    } else if (past || v > highest) {
        scanned.result = LeadingNumber::kAbove;
        scanned.value = highest;
    } else {
        scanned.result = LeadingNumber::kRead;
        scanned.value = v;
    }
    return scanned;
}

} // namespace

bool ParseInteger(std::string_view text, int64_t lowest, int64_t highest, int64_t& value,
                  NumberSyntax syntax) {
    // Most texts read are a few decimal digits and nothing else: taken at
    // once. Up to 18 digits nothing can pass 2^63, so no digit needs the
    // overflow check; anything else (blanks, a sign, "0x", more digits) is
    // read by the scan.
    if (syntax != NumberSyntax::kHex && !text.empty() && text.size() <= 18) {
        uint64_t magnitude = 0;
        std::size_t i = 0;
        for (; i < text.size(); ++i) {
            const unsigned digit = unsigned(static_cast<unsigned char>(text[i])) - unsigned('0');
            if (digit > 9)
                break;
            magnitude = magnitude * 10 + digit;
        }
        if (i == text.size()) {
            const int64_t v = int64_t(magnitude);
            if (v < lowest || v > highest)
                return false;
            value = v;
            return true;
        }
    }
    const Scanned scanned = Scan(text, lowest, highest, syntax);
    if (scanned.result != LeadingNumber::kRead)
        return false;
    for (size_t i = scanned.end; i < text.size(); ++i)
        if (!IsBlank(text[i]))
            return false;
    value = scanned.value;
    return true;
}

LeadingNumber ParseLeadingInteger(std::string_view text, int64_t lowest, int64_t highest, int64_t& value,
                                  NumberSyntax syntax) {
    const Scanned scanned = Scan(text, lowest, highest, syntax);
    if (scanned.result != LeadingNumber::kNone)
        value = scanned.value;
    return scanned.result;
}

} // namespace Platform
