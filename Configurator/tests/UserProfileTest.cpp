/*
 * Checks that CUserProfile reads integers from an INI file with a caller's default and writes one
 * value without disturbing the rest. Each test works on a profile.ini under FreshFolder, writes
 * the starting text itself and then looks at the result. Writing is checked twice, by the exact
 * text of the file and by reading the value back through a second object.
 */
#include "Configurator/UserProfile.h"

#include "HostTestFolder.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using namespace HostTest;

TEST(UserProfile, ReadsIntegersWithTheirDefaults) {
    const std::string path = FreshFolder(TestWorkFolder()) + "/profile.ini";
    // Made before the file exists and used again after it is written: GetInt must see the file as
    // it is at each call, not as it was at construction.
    const CUserProfile profile(path);
    EXPECT_EQ(profile.GetInt("Settings", "ApplicationLook", 210), 210) << "no file";
    WriteFile(path,
              "[Other]\nApplicationLook=1\n[Settings]\r\n Bad = x12\nApplicationLook = 215\r\nEmpty=\n");
    EXPECT_EQ(profile.GetInt("Settings", "ApplicationLook", 210), 215);
    EXPECT_EQ(profile.GetInt("Other", "ApplicationLook", 210), 1);
    EXPECT_EQ(profile.GetInt("Settings", "Bad", 7), 7) << "no number";
    EXPECT_EQ(profile.GetInt("Settings", "Empty", 7), 7);
    EXPECT_EQ(profile.GetInt("Settings", "Missing", 7), 7);
    EXPECT_EQ(profile.GetInt("Missing", "ApplicationLook", 7), 7);
}

// A value is the whole text read as an int, else the default: never
// wrapped into range, never the digits before a letter.
TEST(UserProfile, AValueIsItsWholeTextAsAnInt) {
    const std::string path = FreshFolder(TestWorkFolder()) + "/profile.ini";
    const CUserProfile profile(path);
    const struct {
        const char* text;
        int value;
    } cases[] = {
        {"10", 10},
        {"0x10", 7},
        {"12abc", 7},
        {"2147483647", 2147483647},
        {"4294967301", 7},           // 2^32 + 5: was 5
        {"18446744073709551621", 7}, // 2^64 + 5
        {"+5", 5},
        {"-5", -5},
        {"-2147483648", INT_MIN},
        {"\x82\x50\x82\x51", 7}, // full-width 12
    };
    for (const auto& c : cases) {
        WriteFile(path, std::string("[Settings]\nLook=") + c.text + "\n");
        EXPECT_EQ(profile.GetInt("Settings", "Look", 7), c.value) << c.text;
    }
}

TEST(UserProfile, WritesAValueKeepingEveryOtherLine) {
    struct Case {
        const char* before;
        const char* after;
    };
    // A new key goes at the end of its section, before [Next]; a missing section is added at the
    // end, and the same key in another section stays as it is.
    const Case cases[] = {
        {nullptr, "[Settings]\nApplicationLook=208\n"},
        {"; kept\n[Settings]\nApplicationLook=210\nOther=1\n",
         "; kept\n[Settings]\nApplicationLook=208\nOther=1\n"},
        {"[Settings]\nOther=1\n[Next]\nA=2\n", "[Settings]\nOther=1\nApplicationLook=208\n[Next]\nA=2\n"},
        {"[Next]\nApplicationLook=3\n", "[Next]\nApplicationLook=3\n[Settings]\nApplicationLook=208\n"},
    };
    const std::string folder = FreshFolder(TestWorkFolder());
    for (const Case& c : cases) {
        const std::string path = folder + "/sub/profile.ini";
        // Without the folder, the null case also requires WriteInt to create "sub" before it can
        // write the file.
        fs::remove_all(folder + "/sub");
        if (c.before)
            WriteFile(path, c.before);
        ASSERT_TRUE(CUserProfile(path).WriteInt("Settings", "ApplicationLook", 208));
        EXPECT_EQ(ReadFile(path), c.after) << (c.before ? c.before : "(none)");
        EXPECT_EQ(CUserProfile(path).GetInt("Settings", "ApplicationLook", 0), 208);
    }
}

} // namespace
