#include "PluginFramework/PtreeValue.h"
#include "PluginFramework/ZoltSettingReading.h"

#include "Encoding/Babel.h"

#include <gtest/gtest.h>

namespace pt = boost::property_tree;

namespace {

// A text as the program holds it: code page 932.
std::string Held(const std::string& utf8) {
    return babel::utf8_to_sjis_cp932(utf8);
}

TEST(SettingReading, OneNumberReaderWithOneOverflowRule) {
    constexpr int64_t kU32 = 4294967295;
    const struct {
        const char* text;
        int64_t lowest;
        int64_t highest;
        ZoltNumberSyntax syntax;
        bool readable;
        int64_t value;
    } cases[] = {
        {"42", 0, kU32, ZoltNumberSyntax::kDecimal, true, 42},
        {" \t42\r\n", 0, kU32, ZoltNumberSyntax::kDecimal, true, 42},
        {"4294967295", 0, kU32, ZoltNumberSyntax::kDecimal, true, kU32},
        // Beyond the range: no value, never wrapped (1) nor saturated (4294967295).
        {"4294967296", 0, kU32, ZoltNumberSyntax::kDecimal, false, 0},
        {"4294967297", 0, kU32, ZoltNumberSyntax::kDecimal, false, 0},
        {"99999999999999999999999999", 0, kU32, ZoltNumberSyntax::kDecimal, false, 0},
        {"-9223372036854775809", INT32_MIN, INT32_MAX, ZoltNumberSyntax::kDecimal, false, 0},
        {"-1", 0, kU32, ZoltNumberSyntax::kDecimal, false, 0},
        // One rule for a sign: '+' before any number, '-' only where the range goes below 0.
        {"+1", 0, kU32, ZoltNumberSyntax::kDecimal, true, 1},
        {"+12000000", 0, kU32, ZoltNumberSyntax::kDecimal, true, 12000000},
        {"-0", 0, kU32, ZoltNumberSyntax::kDecimal, false, 0},
        {"+-1", INT32_MIN, INT32_MAX, ZoltNumberSyntax::kDecimal, false, 0},
        // Past 2^64 a value never wraps back into range (2^64 + 80, 2^64 + 2048).
        {"18446744073709551696", 0, 65535, ZoltNumberSyntax::kDecimal, false, 0},
        {"18446744073709553664", 0, kU32, ZoltNumberSyntax::kDecimal, false, 0},
        {"0x40000000000000008000ff01", 0, kU32, ZoltNumberSyntax::kDecimalOrHex, false, 0},
        // The whole 64-bit range is read where the limits hold it.
        {"4611686018427387905", INT64_MIN, INT64_MAX, ZoltNumberSyntax::kDecimal, true, 4611686018427387905},
        {"9223372036854775807", INT64_MIN, INT64_MAX, ZoltNumberSyntax::kDecimal, true, INT64_MAX},
        {"9223372036854775808", INT64_MIN, INT64_MAX, ZoltNumberSyntax::kDecimal, false, 0},
        {"-9223372036854775808", INT64_MIN, INT64_MAX, ZoltNumberSyntax::kDecimal, true, INT64_MIN},
        {"0x7fffffffffffffff", INT64_MIN, INT64_MAX, ZoltNumberSyntax::kDecimalOrHex, true, INT64_MAX},
        {"-0x8000000000000000", INT64_MIN, INT64_MAX, ZoltNumberSyntax::kDecimalOrHex, true, INT64_MIN},
        {"-1", INT32_MIN, INT32_MAX, ZoltNumberSyntax::kDecimal, true, -1},
        {"+7", INT32_MIN, INT32_MAX, ZoltNumberSyntax::kDecimal, true, 7},
        {"2147483648", INT32_MIN, INT32_MAX, ZoltNumberSyntax::kDecimal, false, 0},
        {"-2147483648", INT32_MIN, INT32_MAX, ZoltNumberSyntax::kDecimal, true, INT32_MIN},
        // What a project never holds.
        {"", 0, kU32, ZoltNumberSyntax::kDecimal, false, 0},
        {"  ", 0, kU32, ZoltNumberSyntax::kDecimal, false, 0},
        {"abc", 0, kU32, ZoltNumberSyntax::kDecimal, false, 0},
        {"12abc", 0, kU32, ZoltNumberSyntax::kDecimal, false, 0},
        {"1 2", 0, kU32, ZoltNumberSyntax::kDecimal, false, 0},
        {"0x10", 0, kU32, ZoltNumberSyntax::kDecimal, false, 0},
        {"\xEF\xBC\x98\xEF\xBC\x90", 0, kU32, ZoltNumberSyntax::kDecimal, false, 0}, // full-width 80
        {"-", INT32_MIN, INT32_MAX, ZoltNumberSyntax::kDecimal, false, 0},
        // Description data: either case of the prefix, the same overflow rule.
        {"0x1F", 0, kU32, ZoltNumberSyntax::kDecimalOrHex, true, 31},
        {"0X1F", 0, kU32, ZoltNumberSyntax::kDecimalOrHex, true, 31},
        {"0xffffffff", 0, kU32, ZoltNumberSyntax::kDecimalOrHex, true, kU32},
        {"0x100000000", 0, kU32, ZoltNumberSyntax::kDecimalOrHex, false, 0},
        {"0x", 0, kU32, ZoltNumberSyntax::kDecimalOrHex, false, 0},
        {"0xg", 0, kU32, ZoltNumberSyntax::kDecimalOrHex, false, 0},
        {"-0x10", INT32_MIN, INT32_MAX, ZoltNumberSyntax::kDecimalOrHex, true, -16},
        {"017", 0, kU32, ZoltNumberSyntax::kDecimalOrHex, true, 17}, // never octal
    };
    for (const auto& c : cases) {
        int64_t value = -12345;
        EXPECT_EQ(ZoltParseInteger(c.text, c.lowest, c.highest, value, c.syntax), c.readable)
            << '"' << c.text << '"';
        EXPECT_EQ(value, c.readable ? c.value : -12345) << '"' << c.text << '"';
    }
    EXPECT_EQ(ZoltParseDataNumber("0X1F"), 31);
    EXPECT_EQ(ZoltParseDataNumber("4294967297", -7), -7);
    EXPECT_EQ(ZoltParseDataNumber("-2147483648"), INT32_MIN);
}

TEST(SettingReading, UnreadableValuesPresentInAProjectAreReportedNeverTakenSilently) {
    pt::ptree node;
    node.put("Clock.CFG_RZ_EXTAL1", "12abc");
    node.put("Clock.CFG_RZ_EXTAL2", "24000000");
    node.put("<xmlattr>.CFG_USE", "yes");
    node.put("CFG_PORT", "-1");

    // Without a scope: the default, nothing reported anywhere.
    EXPECT_EQ(ReadPtreeNumber<uint32_t>(node, "Clock.CFG_RZ_EXTAL1", 10000000u), 10000000u);

    CZoltReadLog log;
    {
        CZoltReadScope scope(log, "Clock");
        EXPECT_EQ(ReadPtreeNumber<uint32_t>(node, "Clock.CFG_RZ_EXTAL1", 10000000u), 10000000u);
        EXPECT_EQ(ReadPtreeNumber<uint32_t>(node, "Clock.CFG_RZ_EXTAL2", 1u), 24000000u);
        // Absent keys are older projects' and take their default unreported.
        EXPECT_EQ(ReadPtreeNumber<int32_t>(node, "Clock.CFG_ABSENT", 5), 5);
        {
            CZoltReadObject object("Socket ID_SOC1");
            EXPECT_EQ(ReadPtreeNumber<uint16_t>(node, "CFG_PORT", uint16_t(80)), 80);
            EXPECT_TRUE(ReadPtreeBool(node, "<xmlattr>.CFG_USE", true));
        }
        // The object is restored when the inner one ends.
        EXPECT_EQ(CZoltReadScope::Current()->Object(), "Clock");
    }
    EXPECT_EQ(CZoltReadScope::Current(), nullptr);

    ASSERT_EQ(log.GetFindings().size(), 3u);
    const ZoltReadFinding& extal = log.GetFindings()[0];
    EXPECT_EQ(extal.object, "Clock");
    EXPECT_EQ(extal.key, "CFG_RZ_EXTAL1");
    EXPECT_EQ(extal.text, "12abc");
    EXPECT_EQ(extal.limits.highest, 4294967295);
    EXPECT_EQ(log.GetFindings()[1].key, "CFG_PORT");
    EXPECT_EQ(log.GetFindings()[1].limits.highest, 65535);
    EXPECT_EQ(log.GetFindings()[2].key, "CFG_USE"); // never "<xmlattr>.CFG_USE"
    EXPECT_EQ(log.GetFindings()[2].limits.kind, ZoltSettingLimits::kBoolean);

    // A check of the key takes its finding out; the rest stay for the catch-all.
    EXPECT_FALSE(log.Take("Socket ID_SOC2", "CFG_PORT"));
    const auto port = log.Take("Socket ID_SOC1", "CFG_PORT");
    ASSERT_TRUE(port);
    EXPECT_EQ(port->text, "-1");
    EXPECT_EQ(log.GetFindings().size(), 2u);
}

TEST(SettingReading, OneLineFormatNamesSectionObjectKeyValueAndLimits) {
    const struct {
        std::string line;
        std::string expected;
    } cases[] = {
        {ZoltpReadFindingLine(
             "CPU", {"Clock", "CFG_RZ_EXTAL1", "12abc", ZoltSettingLimits::Range(10000000, 12000000)}),
         "[CPU] Clock: CFG_RZ_EXTAL1 = \"12abc\": 10000000～12000000 の整数ではありません。"},
        {ZoltpReadFindingLine("Middle-Lirra",
                              {"General", "CFG_LIRRA_USE", "TRUE", ZoltSettingLimits::Boolean()}),
         "[Middle-Lirra] General: CFG_LIRRA_USE = \"TRUE\": true か false ではありません。"},
        {ZoltpSettingLine("Middle-Lirra", "NetApplication SNMP Community 1",
                          {{"CFG_LIRRA_SNMP_COM_STS", "3"}},
                          ZoltpProblemOutside(ZoltSettingLimits::Choices({6, 2, 6}))),
         "[Middle-Lirra] NetApplication SNMP Community 1: CFG_LIRRA_SNMP_COM_STS = \"3\": どの選択肢 (2, 6) "
         "でもありません。"},
        {ZoltpSettingLine("Middle-Lirra", "Socket ID_SOC1", {{"CFG_LIRRA_SOC_SNDBUF", "63"}},
                          ZoltpProblemOutside(ZoltSettingLimits::Range(64, 65535))),
         "[Middle-Lirra] Socket ID_SOC1: CFG_LIRRA_SOC_SNDBUF = \"63\": 範囲 64～65535 の外です。"},
        // Several keys, and a value that would split the line.
        {ZoltpSettingLine("Middle-Lirra", "SSL",
                          {{"CFG_LIRRA_SSL_VERSION", "1"}, {"CFG_LIRRA_SSL_VERSION_MIN", "3"}},
                          Held("範囲が不正です。")),
         "[Middle-Lirra] SSL: CFG_LIRRA_SSL_VERSION = \"1\", CFG_LIRRA_SSL_VERSION_MIN = \"3\": "
         "範囲が不正です。"},
        {ZoltpSettingLine("Middle-Lirra", "NetApplication Telnetd", {{"CFG_LIRRA_TELNETD_MSG", "a\nb\t\x01"}},
                          ZoltpProblemTooLong(300, 254)),
         "[Middle-Lirra] NetApplication Telnetd: CFG_LIRRA_TELNETD_MSG = \"a\\nb\\t\\x01\": 300 バイトです "
         "(最大 254 "
         "バイト)。"},
        // Attribute words: the bits the description's buttons give.
        {ZoltpSettingLine("Kernel", "Task ID_MAIN", {{"CFG_TSKATR", "4"}},
                          ZoltpProblemOutside(ZoltSettingLimits::Bits(0x53))),
         "[Kernel] Task ID_MAIN: CFG_TSKATR = \"4\": ビット 0x01 | 0x02 | 0x10 | 0x40 "
         "以外のビットがあります。"},
        {ZoltpReadFindingLine("Kernel", {"Task ID_MAIN", "CFG_TSKATR", "TA_ACT", ZoltSettingLimits::Bits(0)}),
         "[Kernel] Task ID_MAIN: CFG_TSKATR = \"TA_ACT\": ビット 0 からなる整数ではありません。"},
        {ZoltpSettingLine("Kernel", "", {}, Held("タスクIDが設定されていません。")),
         "[Kernel]: タスクIDが設定されていません。"},
    };
    // Every text of the line is code page 932, as the lines of the plug-ins' own texts are.
    for (const auto& c : cases)
        EXPECT_EQ(c.line, Held(c.expected));
}

TEST(SettingReading, AttributeBitsAllowNoOtherBit) {
    const ZoltSettingLimits bits = ZoltSettingLimits::Bits(0x53);
    for (int64_t allowed : {0x00, 0x01, 0x42, 0x53})
        EXPECT_TRUE(bits.Allows(allowed)) << allowed;
    for (int64_t refused : {-1, 0x04, 0x80, 0x153})
        EXPECT_FALSE(bits.Allows(refused)) << refused;
    EXPECT_EQ(ZoltSettingLimits::Bits(0xF3).Describe(), "0x01 | 0x02 | 0x10 | 0x20 | 0x40 | 0x80");
}

// A value is shown as the project holds it, on one line: code page 932 as
// it is, a text a UTF-8 editor wrote as its characters, any other byte as
// \xNN (never '?', which would show a value the project does not hold).
TEST(SettingReading, ValuesAreShownAsTheProjectHoldsThem) {
    const struct {
        std::string value;
        std::string shown; // UTF-8 where it is text
    } cases[] = {
        {babel::utf8_to_sjis_cp932("１.２.３.４"), "１.２.３.４"},
        {"\xEF\xBC\x91.\xEF\xBC\x92", "１.２"}, // the same characters in UTF-8
        // Bytes of neither: a lead byte of no character, one cut off at the end.
        {"80\x85\x40", "80\\x85@"},
        {babel::utf8_to_sjis_cp932("表") + "\x81", "表\\x81"},
        {"a\r\nb", "a\\r\\nb"},
        {"?", "?"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(babel::sjis_cp932_to_utf8(ZoltpShownValue(c.value)), c.shown) << c.shown;
}

} // namespace
