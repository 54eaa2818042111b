#include "Common/StringUtils.h"

#include <gtest/gtest.h>

TEST(StringUtils, TrimTakesWhiteSpaceFromBothEndsOnly) {
    const std::pair<std::string, std::string> cases[] = {
        {" \t a b \r\n", "a b"},
        {"\v\fx\f\v", "x"},
        {"   ", ""},
        {"", ""},
        {"\x95\x5C ", "\x95\x5C"}, // "表": its trail byte is no blank
        {"a", "a"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(Trim(in), out) << in;
}

TEST(StringUtils, OneLineJoinsTheLinesOfAMessage) {
    const std::pair<std::string, std::string> cases[] = {
        {"XMLException Error at file \"a\", line 3\n  Message: bad",
         "XMLException Error at file \"a\", line 3 Message: bad"},
        {"a\r\nb", "a b"},
        {"one", "one"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(OneLine(in), out) << in;
}
