#include "Common/NativePath.h"

#include <gtest/gtest.h>

// The text a refusal names the path with: the characters code page 932 holds
// as they are, the others marked, so the line says which one is at fault.
TEST(NativePath, DescribeMarksWhatCodePage932CannotHold) {
    const std::pair<std::string, std::string> cases[] = {
        {"/tmp/out", "/tmp/out"},
        {"/tmp/out\xC3\xA9", "/tmp/out<U+00E9>"},
        {"/tmp/\xE5\x87\xBA\xC3\xA9", "/tmp/\x8F\x6F<U+00E9>"}, // 出é
        {"/x/\xF0\x9F\x98\x80/y", "/x/<U+1F600>/y"},            // an emoji
        {"\xE3\x80\x9C", "<U+301C>"},                           // one-way wave dash
        {"a\xFF"
         "b",
         "a<0xFF>b"},                 // no UTF-8
        {"a\xC3", "a<0xC3>"},         // cut short
        {"\xC0\xAF", "<0xC0><0xAF>"}, // overlong
        {"", ""},
    };
    for (const auto& [native, described] : cases)
        EXPECT_EQ(DescribeNativePath(native), described) << native;
}

TEST(NativePath, ExactConversionTellsWhetherThePathIsHeld) {
    std::string held;
    EXPECT_TRUE(FromNativePathExact("/tmp/\xE5\x87\xBA", held));
    EXPECT_EQ(held, "/tmp/\x8F\x6F");
    EXPECT_FALSE(FromNativePathExact("/tmp/out\xC3\xA9", held));
}
