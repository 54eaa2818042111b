// The number reader about the edges of its quick path for plain decimal
// digits: the length where overflow becomes possible, the limits, and texts
// that look like digits but are not only digits. The reference test of the
// plug-in framework covers the rule at large.

#include "Platform/NumberReader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace {

using Platform::NumberSyntax;
using Platform::ParseInteger;

constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
constexpr int64_t kMax = std::numeric_limits<int64_t>::max();

TEST(NumberReader, WholeTextsAboutThePlainDigitsPath) {
    struct Case {
        std::string text;
        int64_t lowest;
        int64_t highest;
        NumberSyntax syntax;
        bool read;
        int64_t value;
    };
    const Case cases[] = {
        {"0", 0, 10, NumberSyntax::kDecimal, true, 0},
        {"007", 0, 10, NumberSyntax::kDecimal, true, 7},
        {"10", 0, 10, NumberSyntax::kDecimal, true, 10},
        {"11", 0, 10, NumberSyntax::kDecimal, false, 0},
        {"4", 5, 10, NumberSyntax::kDecimal, false, 0},
        {"5", 10, 0, NumberSyntax::kDecimal, false, 0}, // an empty range
        // 18 digits, the longest taken without an overflow check, and 19.
        {"999999999999999999", 0, kMax, NumberSyntax::kDecimal, true, 999999999999999999},
        {"000000000000000001", 0, kMax, NumberSyntax::kDecimal, true, 1},
        {"9223372036854775807", kMin, kMax, NumberSyntax::kDecimal, true, kMax},
        {"9223372036854775808", kMin, kMax, NumberSyntax::kDecimal, false, 0},
        {"99999999999999999999", kMin, kMax, NumberSyntax::kDecimal, false, 0},
        {"0000000000000000000000042", 0, 100, NumberSyntax::kDecimal, true, 42},
        // Not digits alone: read by the rule at large.
        {"", 0, 10, NumberSyntax::kDecimal, false, 0},
        {" 7 ", 0, 10, NumberSyntax::kDecimal, true, 7},
        {"+7", 0, 10, NumberSyntax::kDecimal, true, 7},
        {"-7", 0, 10, NumberSyntax::kDecimal, false, 0},
        {"-7", -10, 10, NumberSyntax::kDecimal, true, -7},
        {"7a", 0, 100, NumberSyntax::kDecimal, false, 0},
        {"7/", 0, 100, NumberSyntax::kDecimal, false, 0},
        {"7:", 0, 100, NumberSyntax::kDecimal, false, 0},
        {"7\xb7", 0, 100, NumberSyntax::kDecimal, false, 0}, // a byte above 0x7F
        {std::string("7\0", 2), 0, 100, NumberSyntax::kDecimal, false, 0},
        {"0x10", 0, 100, NumberSyntax::kDecimal, false, 0},
        {"0x10", 0, 100, NumberSyntax::kDecimalOrHex, true, 16},
        {"10", 0, 100, NumberSyntax::kDecimalOrHex, true, 10},
        // Hexadecimal fields read plain digits in base 16.
        {"10", 0, 100, NumberSyntax::kHex, true, 16},
        {"999999999999999999", 0, kMax, NumberSyntax::kHex, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("\"" + c.text + "\"");
        int64_t value = -12345;
        EXPECT_EQ(ParseInteger(c.text, c.lowest, c.highest, value, c.syntax), c.read);
        EXPECT_EQ(value, c.read ? c.value : -12345);
    }
}

} // namespace
