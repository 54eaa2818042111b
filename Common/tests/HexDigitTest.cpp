/*
 * Runs HexDigit over a table of characters with their expected values, where -1 stands for no
 * digit, and once at compile time.
 */
#include "Platform/HexDigit.h"

#include <gtest/gtest.h>

TEST(HexDigit, DigitsOfEitherCaseAndNothingBesideThem) {
    const std::pair<char, int> cases[] = {
        {'0', 0},
        {'9', 9},
        {'a', 10},
        {'f', 15},
        {'A', 10},
        {'F', 15},
        // The neighbours of each range.
        {'/', -1},
        {':', -1},
        {'`', -1},
        {'g', -1},
        {'@', -1},
        {'G', -1},
        {'x', -1},
        {' ', -1},
        {'\0', -1},
        {'\x82', -1},
        {'\xFF', -1},
    };
    // The unsigned cast prints '\xFF' as 255 on failure, even where char is signed.
    for (const auto& [c, value] : cases)
        EXPECT_EQ(HexDigit(c), value) << int(static_cast<unsigned char>(c));
    static_assert(HexDigit('b') == 11, "usable in constant expressions");
}
