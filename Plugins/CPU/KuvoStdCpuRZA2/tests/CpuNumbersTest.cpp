// The number rules of the CPU descriptions and the name patterns of their
// categories.

#include "Plugins/CPU/KuvoStdCpuRZA2/Model/CpuNumbers.h"

#include "PluginFramework/ZoltSettingReading.h"

#include <gtest/gtest.h>

TEST(CpuNumbers, ParseNumberReadsTheWholeTextAsADataNumber) {
    const struct {
        const char* text;
        int value;
    } cases[] = {
        {"0x1f", 31},
        {"0x1F", 31},
        {"0x", 0},
        {"12abc", 0},
        {"0x1G", 0},
        {" 7", 7},
        {"-3", -3},
        {"", 0},
        {"abc", 0},
        {"0X1f", 31},
        {"0x7fffffff", INT32_MAX},
        {"0xFFFFFFFF", -1},
        {"4294967297", 0},
        {"99999999999", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseNumber(c.text), c.value) << c.text;
}

TEST(CpuNumbers, IntToDecimalString) {
    EXPECT_EQ(IntToDecimalString(0), "0");
    EXPECT_EQ(IntToDecimalString(-42), "-42");
    EXPECT_EQ(IntToDecimalString(INT32_MIN), "-2147483648");
}

TEST(CpuNumbers, AddressRule) {
    const struct {
        const char* text;
        uint32_t value;
    } cases[] = {
        {"0x100", 256},
        {"0x80", 128},
        {"128", 128},
        {"0X80", 128},
        {"0x80 ", 128},
        {"0x", 0},
        {"0xFFFFFFFF", 0xFFFFFFFFu},
        {"4294967295", 0xFFFFFFFFu},
        {"0x100000000", 0},
        {"-1", 0},
        {"  64", 64},
        {"64kB", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseAddress(c.text), c.value) << c.text;
}

TEST(CpuNumbers, StrictDecimalRule) {
    const struct {
        const char* text;
        int32_t value;
    } cases[] = {
        {"4", 4},
        {" 4 ", 4},
        {"+4", 4},
        {"-4", -4},
        {"0x4", 0},
        {"x", 0},
        {"4x", 0},
        {"", 0},
        {"-", 0},
        {"4 4", 0},
        {"2147483647", INT32_MAX},
        {"2147483648", 0},
        {"-2147483648", INT32_MIN},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseStrictDecimal(c.text), c.value) << c.text;
}

TEST(CpuNumbers, NumberedNamesMatchTheWholeName) {
    const struct {
        const char* name;
        const char* word;
        bool letters;
        bool match;
        const char* number;
    } cases[] = {
        {"Core0", "Core", false, true, "0"},
        {" Core12 ", "Core", false, true, "12"},
        {"Core", "Core", false, true, ""},
        {"Cache", "Core", false, false, ""},
        {"Core0x", "Core", false, false, ""},
        {"core0", "Core", false, false, ""},
        {"UART3", "UART", false, true, "3"},
        {"UARTA", "UART", false, false, ""},
        {"PORTA", "PORT", true, true, "A"},
        {"PORT10", "PORT", true, true, "10"},
        {"PORTa", "PORT", true, false, ""},
        {"PORTA1", "PORT", true, false, ""},
        {"PortDir", "PORT", true, false, ""},
        {"PORT\x82\xa0", "PORT", true, false, ""},
        // Blanks are the ASCII ones on either side, never inside.
        {"\tCore3\r\n", "Core", false, true, "3"},
        {"\v\fUART1 ", "UART", false, true, "1"},
        {"Core 1", "Core", false, false, ""},
        {"\240Core1", "Core", false, false, ""},
        {"Core1\x85", "Core", false, false, ""},
        {"   ", "Core", false, false, ""},
        {"", "Core", false, false, ""},
        {"Cor", "Core", false, false, ""},
        {"xCore1", "Core", false, false, ""},
        {"CoreCore", "Core", false, false, ""},
        // Digits or letters, not both; letters only where asked for.
        {"PORT", "PORT", true, true, ""},
        {"PORTAB", "PORT", true, true, "AB"},
        {"PORTPORT", "PORT", true, true, "PORT"},
        {"PORT1A", "PORT", true, false, ""},
        {"UART1A", "UART", false, false, ""},
        {"Core\xd9\xa3", "Core", false, false, ""},
    };
    for (const auto& c : cases) {
        std::string number = "unchanged";
        EXPECT_EQ(MatchNumberedName(c.name, c.word, c.letters, &number), c.match) << c.name;
        EXPECT_EQ(number, c.match ? c.number : "unchanged") << c.name;
    }
    // A byte zero is no blank; long runs of blanks neither fail nor throw.
    EXPECT_FALSE(MatchNumberedName(std::string("Core1\0", 6), "Core", false, nullptr));
    EXPECT_FALSE(MatchNumberedName(std::string(100000, ' ') + "x", "Core", false, nullptr));
    std::string number;
    EXPECT_TRUE(MatchNumberedName(std::string(100000, ' ') + "Core7" + std::string(100000, '\t'), "Core",
                                  false, &number));
    EXPECT_EQ(number, "7");
}

// A plain decimal is taken as the settings' reader takes it, with nothing
// reported and no text kept; every text the reader would report, keep or
// refuse is left to it, the value untouched.
TEST(CpuNumbers, PlainDecimalsAreWhatTheReaderReadsWithoutAWord) {
    const struct {
        const char* text;
        bool plain8;  // taken as uint8_t
        bool plain32; // taken as int32_t
    } cases[] = {
        {"0", true, true},           {"7", true, true},          {"42", true, true},
        {"255", true, true},         {"256", false, true},       {"999999999", false, true},
        {"1000000000", false, false}, {"00", false, false},      {"080", false, false},
        {"+1", false, false},        {"-1", false, false},       {" 1", false, false},
        {"1 ", false, false},        {"", false, false},         {"0x1", false, false},
        {"1a", false, false},        {"\xef\xbc\x91", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        uint8_t small = 99;
        int32_t wide = 99;
        EXPECT_EQ(ReadPlainDecimal(c.text, small), c.plain8);
        EXPECT_EQ(ReadPlainDecimal(c.text, wide), c.plain32);
        if (!c.plain8) {
            EXPECT_EQ(small, 99);
        }
        if (!c.plain32) {
            EXPECT_EQ(wide, 99);
        }
        // Where taken: the reader's value, and an empty log.
        const auto reader = [&](auto plainValue) {
            decltype(plainValue) read = 0;
            CZoltReadLog log;
            {
                CZoltReadScope scope(log, "Pin");
                EXPECT_TRUE(ZoltReadSetting("CFG_PDR", c.text, read));
            }
            EXPECT_EQ(read, plainValue);
            EXPECT_TRUE(log.IsEmpty());
            EXPECT_EQ(log.HeldText("Pin", "CFG_PDR"), nullptr);
        };
        if (c.plain8)
            reader(small);
        if (c.plain32)
            reader(wide);
    }
}
