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

TEST(StringUtils, EqualsAsciiNoCaseFoldsOnlyTheAsciiLetters) {
    struct Case {
        const char* a;
        const char* b;
        bool equal;
    };
    const Case cases[] = {
        {"Category", "category", true},
        {"SUBCATEGORY", "SubCategory", true},
        {"xml", "XML", true},
        {"Range", "Ranges", false},
        {"", "", true},
        {"Range", "", false},
        // '@' and '`' sit next to the letters: not a case of anything.
        {"@", "`", false},
        {"[", "{", false},
        // Bytes above ASCII have no case: code page 932 and UTF-8 text compares exactly.
        {"\xC3\xA9", "\xC3\x89", false},
        {"\x82\xA0", "\x82\xA0", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EqualsAsciiNoCase(c.a, c.b), c.equal) << c.a << " / " << c.b;
}
