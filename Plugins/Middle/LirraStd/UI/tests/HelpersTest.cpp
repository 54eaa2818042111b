// The number and text helpers of the stack's windows, and the text of a
// system or crypto error code, with the examples of their rules.

#include "Plugins/Middle/LirraStd/Model/NetNumbers.h"
#include "Plugins/Middle/LirraStd/Model/SystemErrorMessage.h"
#include "Plugins/Middle/LirraStd/UI/NumberText.h"

#include "PluginFramework/testsupport/TestXml.h"

#include "Encoding/Babel.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <climits>

namespace {

TEST(NumberText, IntToString) {
    struct Case {
        int value;
        int radix;
        const char* text;
    };
    for (const Case& c : {Case{-255, 16, "-ff"}, Case{255, 16, "ff"}, Case{-8, 8, "-10"}, Case{9, 2, "9"},
                          Case{-9, 10, "-9"}, Case{0, 16, "0"}, Case{INT_MIN, 16, "-80000000"}})
        EXPECT_EQ(IntToString(c.value, c.radix), c.text) << c.value << " " << c.radix;
    EXPECT_EQ(LongToString(-2147483648L), "-2147483648");
}

// A description element's value read as a number: hexadecimal only as a whole.
TEST(NumberText, GetNumericValue) {
    struct Case {
        const char* value;
        int number;
    };
    for (const Case& c :
         {Case{"0x1F", 31}, Case{"31", 31}, Case{"0x1G", 0}, Case{"abc", 0}, Case{"-7", -7}}) {
        std::vector<std::unique_ptr<DEXML::CZoltDexmlElement>> keep;
        auto* element = testxml::ReadElementInto<DEXML::CZoltDexmlCheckBox>(
            keep, std::string("<CheckBox name=\"IDC_CHK\" data=\"") + c.value + "\"/>");
        EXPECT_EQ(GetNumericValue<int>(*element), c.number) << c.value;
        EXPECT_EQ(GetNumericValue<long>(*element), long(c.number)) << c.value;
    }
}

// errno texts from the system, OpenSSL's from OpenSSL; the codes other
// systems' message libraries answer have none here.
TEST(SystemErrorText, ErrnoAndCryptoCodes) {
    EXPECT_EQ(FormatSystemErrorMessage(ENOENT), "No such file or directory");
    EXPECT_EQ(FormatSystemErrorMessage(0), "");
    for (uint32_t code : {2099u, 3000u})
        EXPECT_EQ(FormatSystemErrorMessage(code), "") << code;
    for (uint32_t code : {2100u, 2102u, 2999u, 0x000E0005u})
        EXPECT_EQ(FormatSystemErrorMessage(code), "") << code;
    // OpenSSL's "no start line" of its PEM library (ERR_LIB_PEM 9, reason 108).
    EXPECT_EQ(FormatSystemErrorMessage((9u << 23) | 108u), "PEM routines: no start line");
}

} // namespace
