// The one number reader against a reference written from its documented
// rule alone, over random texts and every length around each power of the
// base: blanks around, one sign ('-' only where the range goes below 0),
// decimal digits, "0x" and hexadecimal digits (descriptions) or hexadecimal
// digits with "0x" allowed (hexadecimal fields), the value within the limits,
// nothing else. Its leading-digits mode against the longest front of the
// text that the whole-text rule reads, classed against the limits.

#include "PluginFramework/ZoltSettingReading.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

using Wide = __int128;

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

enum class Reading { kNone, kValue, kHuge };

// The documented rule without the limits, by another road: digits counted and
// summed in 128 bits; kHuge (with its sign) past any 64-bit value.
Reading Read(const std::string& text, bool minus, ZoltNumberSyntax syntax, Wide& value) {
    size_t begin = 0, end = text.size();
    while (begin < end && IsSpace(text[begin]))
        ++begin;
    while (end > begin && IsSpace(text[end - 1]))
        --end;
    std::string t = text.substr(begin, end - begin);
    bool negative = false;
    if (!t.empty() && (t[0] == '+' || t[0] == '-')) {
        negative = t[0] == '-';
        if (negative && !minus)
            return Reading::kNone;
        t.erase(0, 1);
    }
    int base = syntax == ZoltNumberSyntax::kHex ? 16 : 10;
    if (syntax != ZoltNumberSyntax::kDecimal && t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X')) {
        base = 16;
        t.erase(0, 2);
    }
    if (t.empty())
        return Reading::kNone;
    for (char c : t) {
        const bool digit =
            (c >= '0' && c <= '9') || (base == 16 && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')));
        if (!digit)
            return Reading::kNone;
    }
    const size_t first = t.find_first_not_of('0');
    const std::string significant = first == std::string::npos ? "0" : t.substr(first);
    Wide magnitude = 0;
    // 20 hexadecimal or 30 decimal digits are past any 64-bit value and within 128 bits.
    if (significant.size() > (base == 16 ? 20u : 30u)) {
        magnitude = 1;
        value = negative ? -magnitude : magnitude;
        return Reading::kHuge;
    }
    for (char c : significant)
        magnitude = magnitude * base + (c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10);
    value = negative ? -magnitude : magnitude;
    return Reading::kValue;
}

bool Reference(const std::string& text, int64_t lowest, int64_t highest, ZoltNumberSyntax syntax,
               int64_t& value) {
    Wide v = 0;
    if (Read(text, lowest < 0, syntax, v) != Reading::kValue || v < Wide(lowest) || v > Wide(highest))
        return false;
    value = int64_t(v);
    return true;
}

// The leading number: the longest front of the text that the whole-text rule
// reads, whatever its value; below or above the limits it reads as the limit.
ZoltLeadingNumber LeadingReference(const std::string& text, int64_t lowest, int64_t highest,
                                   ZoltNumberSyntax syntax, int64_t& value) {
    for (size_t length = text.size(); length > 0; --length) {
        Wide v = 0;
        const Reading reading = Read(text.substr(0, length), lowest < 0, syntax, v);
        if (reading == Reading::kNone)
            continue;
        if (reading == Reading::kHuge ? v < 0 : v < Wide(lowest)) {
            value = lowest;
            return ZoltLeadingNumber::kBelow;
        }
        if (reading == Reading::kHuge || v > Wide(highest)) {
            value = highest;
            return ZoltLeadingNumber::kAbove;
        }
        value = int64_t(v);
        return ZoltLeadingNumber::kRead;
    }
    return ZoltLeadingNumber::kNone;
}

std::string Digits(std::mt19937_64& random, size_t length, int base) {
    static const char kDigits[] = "0123456789abcdefABCDEF";
    std::string text;
    for (size_t i = 0; i < length; ++i)
        text += kDigits[random() % (base == 16 ? 22 : 10)];
    return text;
}

// A text in base of the magnitude given, in 128 bits.
std::string Written(unsigned __int128 magnitude, int base) {
    if (magnitude == 0)
        return "0";
    std::string text;
    while (magnitude) {
        const int digit = int(magnitude % base);
        text.insert(text.begin(), char(digit < 10 ? '0' + digit : 'a' + digit - 10));
        magnitude /= base;
    }
    return text;
}

struct Limits {
    int64_t lowest;
    int64_t highest;
};

const Limits kLimits[] = {
    {0, 65535}, {0, UINT32_MAX}, {INT32_MIN, INT32_MAX},  {INT64_MIN, INT64_MAX},
    {-5, 5},    {0, 0},          {INT32_MIN, UINT32_MAX}, {1, INT64_MAX},
};

// The texts: the edges of every power of each base, and random ones.
std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    // Hexadecimal with its prefix (descriptions) and without (hexadecimal fields).
    for (const auto& [base, prefix] : {std::pair<int, std::string>{10, ""}, {16, "0x"}, {16, ""}}) {
        for (int bits = 0; bits <= 70; ++bits) {
            const unsigned __int128 power = (unsigned __int128)1 << bits;
            for (int delta = -2; delta <= 2; ++delta) {
                const unsigned __int128 magnitude = power + delta;
                for (const char* sign : {"", "-", "+"})
                    texts.push_back(sign + prefix + Written(magnitude, base));
            }
        }
        // Every length around each power of the base (1, 10, 100, ... and 9, 99, 999, ...).
        for (size_t length = 1; length <= 26; ++length) {
            texts.push_back(prefix + "1" + std::string(length - 1, '0'));
            texts.push_back(prefix + std::string(length, base == 16 ? 'f' : '9'));
            texts.push_back("-" + prefix + std::string(length, base == 16 ? 'f' : '9'));
        }
    }
    std::mt19937_64 random(20261214);
    const char* junk[] = {"", " ", "\t", "\n", "+", "-", "x", "0x", "a", ".", "\xEF\xBC\x90", "e3", "_", "g"};
    for (int i = 0; i < 200000; ++i) {
        const int base = random() % 3 == 0 ? 16 : 10;
        std::string text = Digits(random, 1 + random() % 24, base);
        if (base == 16 ? random() % 4 != 0 : random() % 7 == 0)
            text = (random() % 2 ? "0x" : "0X") + text;
        if (random() % 3 == 0)
            text = (random() % 2 ? "-" : "+") + text;
        if (random() % 5 == 0)
            text.insert(random() % (text.size() + 1), junk[random() % (sizeof junk / sizeof *junk)]);
        if (random() % 6 == 0)
            text = " " + text + "\r\n";
        texts.push_back(text);
    }
    return texts;
}

const ZoltNumberSyntax kSyntaxes[] = {ZoltNumberSyntax::kDecimal, ZoltNumberSyntax::kDecimalOrHex,
                                      ZoltNumberSyntax::kHex};

const char* NameOf(ZoltNumberSyntax syntax) {
    return syntax == ZoltNumberSyntax::kDecimal ? " decimal"
           : syntax == ZoltNumberSyntax::kHex   ? " hex"
                                                : " data";
}

TEST(NumberReader, AgreesWithItsRuleOverRandomAndEdgeTexts) {
    const std::vector<std::string> texts = Texts();
    size_t disagreements = 0;
    for (const std::string& text : texts)
        for (const Limits& limits : kLimits)
            for (ZoltNumberSyntax syntax : kSyntaxes) {
                int64_t expected = -77, actual = -77;
                const bool expectedRead = Reference(text, limits.lowest, limits.highest, syntax, expected);
                const bool read = ZoltParseInteger(text, limits.lowest, limits.highest, actual, syntax);
                if (read != expectedRead || actual != expected) {
                    if (++disagreements <= 20)
                        ADD_FAILURE() << '"' << text << "\" in " << limits.lowest << ".." << limits.highest
                                      << NameOf(syntax) << ": read " << read << " " << actual << ", rule "
                                      << expectedRead << " " << expected;
                }
            }
    EXPECT_EQ(disagreements, 0u) << "of " << texts.size() << " texts";
}

TEST(NumberReader, LeadingModeAgreesWithTheLongestFrontTheRuleReads) {
    std::vector<std::string> texts = Texts();
    // Whatever follows a number: the same texts with a tail.
    const char* tails[] = {"abc", " 12", "x1", "-", ".5", "\xEF\xBC\x90"};
    for (size_t i = 0, n = texts.size(); i < n; i += 7)
        texts.push_back(texts[i] + tails[i % (sizeof tails / sizeof *tails)]);
    size_t disagreements = 0;
    for (const std::string& text : texts)
        for (const Limits& limits : kLimits)
            for (ZoltNumberSyntax syntax : kSyntaxes) {
                int64_t expected = -77, actual = -77;
                const ZoltLeadingNumber rule =
                    LeadingReference(text, limits.lowest, limits.highest, syntax, expected);
                const ZoltLeadingNumber read =
                    ZoltParseLeadingInteger(text, limits.lowest, limits.highest, actual, syntax);
                if (read != rule || actual != expected) {
                    if (++disagreements <= 20)
                        ADD_FAILURE() << '"' << text << "\" in " << limits.lowest << ".." << limits.highest
                                      << NameOf(syntax) << ": read " << int(read) << " " << actual
                                      << ", rule " << int(rule) << " " << expected;
                }
            }
    EXPECT_EQ(disagreements, 0u) << "of " << texts.size() << " texts";
}

} // namespace
