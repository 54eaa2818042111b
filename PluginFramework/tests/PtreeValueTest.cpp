/*
 * Pins the rules for turning setting texts into numbers and booleans, and for reading them out of
 * a property tree. The strict parsers are driven by tables of texts, each run checking both the
 * returned flag and the output variable. The tree readers are then tried on small hand-built
 * trees, where a missing or unreadable value must give the caller's default. The last test takes
 * the property tree library's own lookup as the reference for path handling.
 */
#include "PluginFramework/PtreeValue.h"

#include <gtest/gtest.h>

namespace {

struct NumberCase {
    const char* text;
    bool readable;
    int64_t value;
};

TEST(PtreeValue, UnsignedNumbersAreWholeDecimalTextsInRange) {
    const NumberCase cases[] = {
        {"0", true, 0},           {"42", true, 42},
        {" \t 7 \r\n", true, 7},  {"4294967295", true, 4294967295},
        {"4294967296", false, 0}, {"-1", false, 0},   // the library's reader wraps it to 4294967295
        {"+1", true, 1},          {"0x10", false, 0}, // a sign: one rule for every setting
        {"12abc", false, 0},      {"1 2", false, 0},
        {"", false, 0},           {"   ", false, 0},
        {"TA_TPRI", false, 0},    {"99999999999999999999999", false, 0},
    };
    for (const auto& c : cases) {
        // No row expects 12345, so finding it afterwards proves that a refused text left the
        // variable alone.
        uint32_t value = 12345;
        EXPECT_EQ(ParseStrictNumber(c.text, value), c.readable) << '"' << c.text << '"';
        EXPECT_EQ(value, c.readable ? uint32_t(c.value) : 12345u) << '"' << c.text << '"';
    }
}

TEST(PtreeValue, SignedAndNarrowNumbersAreRangeChecked) {
    int32_t s = 0;
    EXPECT_TRUE(ParseStrictNumber("-2147483648", s));
    EXPECT_EQ(s, INT32_MIN);
    EXPECT_FALSE(ParseStrictNumber("2147483648", s));
    EXPECT_TRUE(ParseStrictNumber(" -5 ", s));
    EXPECT_EQ(s, -5);
    EXPECT_FALSE(ParseStrictNumber("- 5", s));
    // 70000 cut to 16 bits would be 4464; the refusal must keep the 65535 read just before.
    uint16_t narrow = 1;
    EXPECT_TRUE(ParseStrictNumber("65535", narrow));
    EXPECT_EQ(narrow, 65535);
    EXPECT_FALSE(ParseStrictNumber("70000", narrow));
    EXPECT_EQ(narrow, 65535);
}

TEST(PtreeValue, BooleansAreTrueFalseOneOrZero) {
    const struct {
        const char* text;
        bool readable;
        bool value;
    } cases[] = {{"true", true, true},  {"false", true, false}, {"1", true, true},
                 {"0", true, false},    {" true ", true, true}, {"TRUE", false, false},
                 {"yes", false, false}, {"2", false, false},    {"", false, false}};
    for (const auto& c : cases) {
        // Rows with an unreadable text expect false, the starting value, so such a text must never
        // turn it true.
        bool value = false;
        EXPECT_EQ(ParseStrictBool(c.text, value), c.readable) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
}

TEST(PtreeValue, ReadersTakeTheDefaultForAbsentOrUnreadableValues) {
    boost::property_tree::ptree node;
    node.put("a.b", "17");
    node.put("a.bad", "-1");
    node.put("<xmlattr>.flag", "1");
    node.put("<xmlattr>.word", "maybe");
    EXPECT_EQ(ReadPtreeNumber<uint32_t>(node, "a.b", 3), 17u);
    EXPECT_EQ(ReadPtreeNumber<uint32_t>(node, "a.bad", 3), 3u);
    EXPECT_EQ(ReadPtreeNumber<uint32_t>(node, "a.missing", 3), 3u);
    EXPECT_TRUE(ReadPtreeBool(node, "<xmlattr>.flag", false));
    // The same unreadable word is read with both defaults, which shows that the default comes back
    // and not a fixed value.
    EXPECT_TRUE(ReadPtreeBool(node, "<xmlattr>.word", true));
    EXPECT_FALSE(ReadPtreeBool(node, "<xmlattr>.word", false));
    EXPECT_EQ(ReadPtreeText(node, "a.b", "x"), "17");
    EXPECT_EQ(ReadPtreeText(node, "a.none", "x"), "x");
}

TEST(PtreeValue, TextsAreFoundAsTheTreesOwnPathLookupFindsThem) {
    boost::property_tree::ptree node;
    node.put("a.b", "first");
    node.add("a.b", "second"); // the same name again: the first one counts
    // A second sibling named "a": the path "a" must still give the first one, whose own text is
    // empty, and not "other".
    node.add("a", "other");
    node.put("a.<xmlattr>.name", "n");
    node.add_child("a..c", boost::property_tree::ptree("unnamed"));
    // The empty path names the node itself, so it must give "root".
    node.data() = "root";
    for (const char* path : {"a.b", "a", "a.b.", "a.<xmlattr>.name", "a..c", "a.", "", ".a", "a.c", "b",
                             "a.b.c", "a.<xmlattr>"}) {
        // The expectation is computed by the library, so the odd paths with empty parts need no
        // hand-written answers.
        const auto expected = node.get_child_optional(boost::property_tree::ptree::path_type(path, '.'));
        EXPECT_EQ(ReadPtreeText(node, path, "-"), expected ? expected->data() : "-") << '"' << path << '"';
    }
}

} // namespace
