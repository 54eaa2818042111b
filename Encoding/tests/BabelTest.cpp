/*
 * Checks the conversions between code page 932, UTF-16 and UTF-8 in three ways: tables of edge
 * cases, engines fed in steps, and sweeps over the code page, the basic plane and random UTF-8.
 * Expected results are literals, the answers of the C library's iconv, or the way through UTF-16
 * that the one-pass conversion has to match. The encoding sweep takes its expectations from
 * DecodedCodes, which asks the decoder itself, so when both sweeps fail, start with the decoding
 * one. Many comparisons go through Hex, which makes unprintable units readable in a failure.
 */
#include "Encoding/Babel.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

// Takes ints so that values above 0x7F need no cast in a braced list. Appending one by one also
// keeps a zero byte, which a C string literal would end at.
std::string Bytes(std::initializer_list<int> bytes) {
    std::string s;
    for (int b : bytes)
        s += static_cast<char>(b);
    return s;
}

std::string Hex(const std::string& s) {
    std::string out;
    char buf[4];
    // Unsigned, since a negative char would be widened with its sign: 0x82 would print as FFFFFF82
    // and be cut by the four-byte buffer, which holds two digits, a space and the terminator.
    for (unsigned char c : s) {
        std::snprintf(buf, sizeof buf, "%02X ", c);
        out += buf;
    }
    return out;
}

std::string Hex(const std::u16string& s) {
    std::string out;
    char buf[8];
    for (char16_t c : s) {
        std::snprintf(buf, sizeof buf, "%04X ", unsigned(c));
        out += buf;
    }
    return out;
}

// The C library's reference conversion, or nothing when it refuses the input.
class Iconv {
public:
    // iconv_open reports failure as -1, not null. Callers check Ok() before Convert, and the
    // destructor closes only a descriptor that was opened.
    Iconv(const char* to, const char* from) : m_cd(iconv_open(to, from)) {}
    ~Iconv() {
        if (m_cd != reinterpret_cast<iconv_t>(-1))
            iconv_close(m_cd);
    }
    bool Ok() const { return m_cd != reinterpret_cast<iconv_t>(-1); }

    std::optional<std::string> Convert(const std::string& in) {
        // Null arguments put the descriptor back in its initial state, so that a refused input
        // leaves nothing behind for the next call.
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        std::string input = in;
        // Room enough for the one character or pair a call is given here. A longer result would
        // make iconv fail and look like a refusal.
        char out[64];
        char* inp = input.data();
        std::size_t inLeft = input.size();
        char* outp = out;
        std::size_t outLeft = sizeof out;
        // Input left over counts as a refusal too. A positive return is accepted: it is only a
        // count of conversions that cannot be reversed.
        if (iconv(m_cd, &inp, &inLeft, &outp, &outLeft) == static_cast<std::size_t>(-1) || inLeft)
            return std::nullopt;
        return std::string(out, sizeof out - outLeft);
    }

private:
    iconv_t m_cd;
};

// Puts each unit together from its low byte and high byte, so the result does not depend on the
// byte order of the machine. An odd byte at the end is ignored.
std::u16string FromUtf16Le(const std::string& bytes) {
    std::u16string out;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
        out += char16_t(static_cast<unsigned char>(bytes[i]) | static_cast<unsigned char>(bytes[i + 1]) << 8);
    return out;
}

// Stated here again instead of calling babel::is_cp932_lead_byte, so that the sweeps do not take
// their ranges from the code they test.
bool IsLead(unsigned b) {
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

bool IsTrail(unsigned b) {
    return b >= 0x40 && b <= 0xFC && b != 0x7F;
}

// A code below 0x100 is one byte, any other is lead then trail: 0xB1 gives B1, 0x82A0 gives 82 A0.
std::string Code(unsigned code) {
    return code < 0x100 ? std::string(1, char(code)) : Bytes({int(code >> 8), int(code & 0xFF)});
}

// Every code of the code page with its decoded unit, by the engine.
std::map<unsigned, char16_t> DecodedCodes() {
    std::map<unsigned, char16_t> codes;
    for (unsigned b = 0x80; b < 0x100; ++b) {
        if (IsLead(b))
            continue;
        std::u16string u = babel::sjis_cp932_to_unicode(Code(b));
        // Bytes such as 0x80, 0xA0 and 0xFD to 0xFF decode to their own value and are no entries
        // of the code page. What stays is the 63 half-width katakana, 0xA1 to 0xDF.
        if (u.size() == 1 && u[0] != u'?' && u[0] != char16_t(b))
            codes[b] = u[0];
    }
    for (unsigned lead = 0x81; lead < 0x100; ++lead) {
        if (!IsLead(lead))
            continue;
        for (unsigned trail = 0x40; trail <= 0xFC; ++trail) {
            if (!IsTrail(trail))
                continue;
            std::u16string u = babel::sjis_cp932_to_unicode(Code(lead << 8 | trail));
            // A "?" here can only be the replacement for an unassigned code: the real question
            // mark is the single byte 0x3F, which these loops do not visit.
            if (u.size() == 1 && u[0] != u'?')
                codes[lead << 8 | trail] = u[0];
        }
    }
    return codes;
}

// Units that encode to a code which decodes to a different unit. U+301C gives 0x8160, for example,
// but 0x8160 decodes to U+FF5E, so the inverse of the decoding table alone would not contain them.
const std::map<char16_t, unsigned> kOneWay = {
    {0x00A2, 0x8191}, {0x00A3, 0x8192}, {0x00AC, 0x81CA}, {0x2014, 0x815C},
    {0x2016, 0x8161}, {0x2212, 0x817C}, {0x301C, 0x8160},
};

} // namespace

// ---- Edge cases, one table per direction -------------------------------

struct NarrowToWide {
    // Printed when a row fails; the same row type serves both the code page 932 and the UTF-8
    // decoding tables.
    const char* what;
    std::string in;
    std::u16string out;
};

// The rows fix how many bytes an error takes. A lead before an invalid trail costs only itself, so
// 81 20 gives "?" and a space, while F0 40 has a valid trail, only no mapping, and becomes a
// single "?". In the last row EF BB is such an unmapped pair, and BF is then read alone as a
// half-width katakana.
TEST(Babel, Cp932ToUnicodeCases) {
    const NarrowToWide cases[] = {
        {"empty", "", u""},
        {"lone lead byte at the end", Bytes({'A', 0x82}), u"A?"},
        {"complete hiragana", Bytes({0x82, 0xA0}), u"\u3042"},
        {"invalid trail: the byte after survives", Bytes({0x81, 0x20}), u"? "},
        {"trail 0x7F", Bytes({0x81, 0x7F}), u"?\u007F"},
        {"trail above 0xFC", Bytes({0x81, 0xFD}), u"?\u00FD"},
        {"lead before a line break", Bytes({0x82, 0x0A}), u"?\n"},
        {"unassigned two-byte code", Bytes({0x85, 0x40}), u"?"},
        {"user-defined area", Bytes({0xF0, 0x40}), u"?"},
        {"user-defined area, last lead", Bytes({0xF9, 0xFC}), u"?"},
        {"backslash byte", Bytes({0x5C}), u"\u005C"},
        {"tilde byte", Bytes({0x7E}), u"\u007E"},
        {"0x80", Bytes({0x80}), u"\u0080"},
        {"0xA0", Bytes({0xA0}), u"\u00A0"},
        {"0xFD-0xFF", Bytes({0xFD, 0xFE, 0xFF}), u"\u00FD\u00FE\u00FF"},
        {"half-width katakana ends", Bytes({0xA1, 0xDF}), u"\uFF61\uFF9F"},
        {"wave dash code", Bytes({0x81, 0x60}), u"\uFF5E"},
        {"horizontal bar code", Bytes({0x81, 0x5C}), u"\u2015"},
        {"NEC row 13", Bytes({0x87, 0x54}), u"\u2160"},
        {"NEC-selected IBM extension", Bytes({0xED, 0x40}), u"\u7E8A"},
        {"IBM extension", Bytes({0xFA, 0x5C}), u"\u7E8A"},
        {"trail byte 0x5C inside a kanji", Bytes({0x95, 0x5C, 'x'}), u"\u8868x"},
        {"byte-order mark bytes are not UTF-8 here", Bytes({0xEF, 0xBB, 0xBF}), u"?\uFF7F"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Hex(babel::sjis_cp932_to_unicode(c.in)), Hex(c.out)) << c.what;
}

struct WideToNarrow {
    const char* what;
    std::u16string in;
    std::string out;
};

// The encoder looks at one UTF-16 unit at a time, so a surrogate pair gives two "?", one for each
// half. Units from U+E000 to U+F8FF give no output at all, not even a replacement. Where several
// codes decode to the same unit, the rows name the one that must be chosen.
TEST(Babel, UnicodeToCp932Cases) {
    const WideToNarrow cases[] = {
        {"empty", u"", ""},
        {"ASCII", u"a\\~", "a\\~"},
        {"yen sign", u"\u00A5", "?"},
        {"overline", u"\u203E", "?"},
        {"U+0080", u"\u0080", "?"},
        {"full-width tilde", u"\uFF5E", Bytes({0x81, 0x60})},
        {"wave dash (one-way)", u"\u301C", Bytes({0x81, 0x60})},
        {"horizontal bar", u"\u2015", Bytes({0x81, 0x5C})},
        {"em dash (one-way)", u"\u2014", Bytes({0x81, 0x5C})},
        {"cent sign (one-way)", u"\u00A2", Bytes({0x81, 0x91})},
        {"pound sign (one-way)", u"\u00A3", Bytes({0x81, 0x92})},
        {"not sign (one-way)", u"\u00AC", Bytes({0x81, 0xCA})},
        {"double vertical line (one-way)", u"\u2016", Bytes({0x81, 0x61})},
        {"minus sign (one-way)", u"\u2212", Bytes({0x81, 0x7C})},
        {"JIS X 0208 wins over NEC row 13", u"\u2252", Bytes({0x81, 0xE0})},
        {"NEC row 13 wins over IBM", u"\u2160", Bytes({0x87, 0x54})},
        {"NEC-selected IBM wins over IBM", u"\u7E8A", Bytes({0xED, 0x40})},
        {"full-width not sign: JIS wins", u"\uFFE2", Bytes({0x81, 0xCA})},
        {"half-width katakana is one byte", u"\uFF61\uFF9F", Bytes({0xA1, 0xDF})},
        {"user-defined character dropped", u"a\uE000b", "ab"},
        {"last user-defined character dropped", u"\uF8FF", ""},
        {"lone high surrogate", u"\xD800", "?"},
        {"lone low surrogate", u"\xDC00", "?"},
        {"pair outside the code page", u"\U0001F600", "??"},
        {"byte-order mark", u"\uFEFF", "?"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Hex(babel::unicode_to_sjis_cp932(c.in)), Hex(c.out)) << c.what;
}

// A complete sequence with an impossible value gives one "?", but one cut off at the end gives a
// "?" for each byte, put there by the flush. Continuation bytes count only with their low six
// bits: E3 41 42 is 3 << 12 | 1 << 6 | 2, which is U+3042. Overlong forms and encoded surrogates
// pass for the same lack of a test.
TEST(Babel, Utf8ToUnicodeCases) {
    const NarrowToWide cases[] = {
        {"empty", "", u""},
        {"three bytes", Bytes({0xE3, 0x81, 0x82}), u"\u3042"},
        {"unfinished at the end", Bytes({0xE3, 0x81}), u"??"},
        {"unfinished four-byte at the end", Bytes({'a', 0xF0, 0x9F, 0x98}), u"a???"},
        {"continuation byte alone", Bytes({0x80}), u"?"},
        {"0xFE and 0xFF", Bytes({0xFE, 0xFF, 'z'}), u"??z"},
        {"continuations taken untested", Bytes({0xE3, 0x41, 0x42}), u"\u3042"},
        {"four bytes to a pair", Bytes({0xF0, 0x9F, 0x98, 0x80}), u"\U0001F600"},
        {"highest code point", Bytes({0xF4, 0x8F, 0xBF, 0xBF}), u"\U0010FFFF"},
        {"above U+10FFFF", Bytes({0xF4, 0x90, 0x80, 0x80}), u"?"},
        {"five bytes", Bytes({0xF8, 0x88, 0x80, 0x80, 0x80}), u"?"},
        {"six bytes", Bytes({0xFC, 0x84, 0x80, 0x80, 0x80, 0x80}), u"?"},
        {"overlong slash kept", Bytes({0xC0, 0xAF}), u"/"},
        {"encoded surrogate kept", Bytes({0xED, 0xA0, 0xBD}), u"\xD83D"},
        {"byte-order mark", Bytes({0xEF, 0xBB, 0xBF, 'a'}), u"\uFEFFa"},
        {"two bytes", Bytes({0xC2, 0xA9}), u"\u00A9"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Hex(babel::utf8_to_unicode(c.in)), Hex(c.out)) << c.what;
}

TEST(Babel, UnicodeToUtf8Cases) {
    // A high surrogate at the very end waits for its partner and is flushed as "?". Followed by
    // anything but a low surrogate it is encoded by itself in three bytes: U+D83D gives ED A0 BD.
    // The literal for that row is split in two because "A" is a hex digit and would otherwise be
    // read as part of the escape.
    const WideToNarrow cases[] = {
        {"empty", u"", ""},
        {"ASCII", u"abc", "abc"},
        {"two bytes", u"\u00A9", Bytes({0xC2, 0xA9})},
        {"three bytes", u"\u3042", Bytes({0xE3, 0x81, 0x82})},
        {"pair", u"\U0001F600", Bytes({0xF0, 0x9F, 0x98, 0x80})},
        {"lone high surrogate at the end", u"a\xD83D", "a?"},
        {"high surrogate then letter",
         u"\xD83D"
         u"A",
         Bytes({0xED, 0xA0, 0xBD, 0x41})},
        {"lone low surrogate", u"\xDE00", Bytes({0xED, 0xB8, 0x80})},
        {"byte-order mark", u"\uFEFF", Bytes({0xEF, 0xBB, 0xBF})},
        {"highest code point", u"\U0010FFFF", Bytes({0xF4, 0x8F, 0xBF, 0xBF})},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Hex(babel::unicode_to_utf8(c.in)), Hex(c.out)) << c.what;
}

TEST(Babel, NarrowToNarrowGoesThroughUnicode) {
    // Mixes two-byte and one-byte codes, whose UTF-8 lengths are 3, 1, 3 and 3. The bytes above
    // 0x7F keep the text out of the seven-bit shortcut. In the last check below, the yen sign
    // gives one "?" and the unfinished E3 81 two, three together.
    const std::string cp932 = Bytes({0x82, 0xA0, 'a', 0x87, 0x54, 0xB1});
    const std::string utf8 = Bytes({0xE3, 0x81, 0x82, 'a', 0xE2, 0x85, 0xA0, 0xEF, 0xBD, 0xB1});
    EXPECT_EQ(Hex(babel::sjis_cp932_to_utf8(cp932)), Hex(utf8));
    EXPECT_EQ(Hex(babel::utf8_to_sjis_cp932(utf8)), Hex(cp932));
    EXPECT_EQ(babel::sjis_cp932_to_utf8(""), "");
    EXPECT_EQ(babel::utf8_to_sjis_cp932(""), "");
    // Unmappable on the way: one "?" each.
    EXPECT_EQ(babel::utf8_to_sjis_cp932(Bytes({0xC2, 0xA5, 0xE3, 0x81})), "???");
}

// The one-pass conversion makes of every text what the two engines make of
// it through UTF-16: invalid, overlong, unfinished and out-of-range sequences,
// surrogates, user-defined characters and unmappable ones included.
TEST(Babel, Utf8ToCp932InOnePassAsThroughUnicode) {
    // A missing continuation swallows the byte that follows: C3 'A' is read as 3 << 6 | 1, U+00C1,
    // and the letter is gone. Both ways have to make the same of it.
    const std::string texts[] = {
        "",
        "plain ASCII",
        Bytes({0xE6, 0xB1, 0x8E, 0xE7, 0x94, 0xA8, 'I', '/', 'O'}),
        Bytes({0xEF, 0xBD, 0xB1, 0xE2, 0x85, 0xA0}),          // half-width katakana, roman numeral
        Bytes({0x80, 'a', 0xBF, 0xFE, 0xFF}),                  // continuation and invalid leads
        Bytes({0xC0, 0xAF, 0xE0, 0x80, 0xAF}),                 // overlong forms
        Bytes({0xC3, 'A', 0xE3, 0x81}),                        // continuation missing, then unfinished
        Bytes({0xF0, 0x9F, 0x98, 0x80, 'x'}),                  // above the basic plane
        Bytes({0xF7, 0xBF, 0xBF, 0xBF}),                       // beyond the last code point
        Bytes({0xF8, 0x88, 0x80, 0x80, 0x80, 0xFC, 0x84, 0x80, 0x80, 0x80, 0x80}), // five and six bytes
        Bytes({0xED, 0xA0, 0xBD, 0xED, 0xB8, 0x80}),           // encoded surrogates
        Bytes({0xEE, 0x80, 0x80, 0xEF, 0xA3, 0xBF, 'z'}),      // user-defined characters
        Bytes({0xC2, 0xA5, 0xE2, 0x82, 0xAC, 0x00, 'n'}),      // unmappable, then a NUL
        Bytes({0xF0, 0x9F}),                                   // unfinished at the end
    };
    for (const std::string& text : texts)
        EXPECT_EQ(Hex(babel::utf8_to_sjis_cp932(text)), Hex(babel::unicode_to_sjis_cp932(babel::utf8_to_unicode(text))))
            << Hex(text);
}

// ---- Engines fed in steps ---------------------------------------------

// Paths are refused when code page 932 cannot hold them: every form of loss
// counts, not only the "?" of an unmappable character.
TEST(Babel, ExactConversionToCp932) {
    // Looking for "?" in the result would not be enough, as a literal one is exact and some losses
    // leave none. The wave dash E3 80 9C becomes 81 60 without a replacement, but comes back as
    // U+FF5E, EF BD 9E, so the bytes differ. Likewise C0 AF comes back as the single byte 2F.
    const struct {
        const char* what;
        std::string utf8;
        bool exact;
        std::string cp932;
    } cases[] = {
        {"ASCII", "/tmp/out", true, "/tmp/out"},
        {"Japanese", "/tmp/\xE5\x87\xBA\xE5\x8A\x9B", true, "/tmp/\x8F\x6F\x97\xCD"}, // 出力
        {"backslash byte as trail", "\xE8\xA1\xA8", true, "\x95\x5C"},                // 表
        {"half-width katakana", "\xEF\xBD\xB1", true, "\xB1"},
        {"e acute", "out\xC3\xA9", false, "out?"},
        {"a literal ? stays exact", "a?b", true, "a?b"},
        {"one-way wave dash", "\xE3\x80\x9C", false, "\x81\x60"},
        {"user-defined area is dropped", "a\xEE\x80\x80", false, "a"},
        {"byte that is no UTF-8", "a\xFF", false, "a?"},
        {"overlong slash", "\xC0\xAF", false, "/"},
        {"empty", "", true, ""},
    };
    for (const auto& c : cases) {
        // Filled beforehand to show that the call replaces the text and does not append to it; the
        // empty row would otherwise pass unnoticed. The output is set even when the answer is
        // false.
        std::string out = "left over";
        EXPECT_EQ(babel::utf8_to_sjis_cp932_exact(c.utf8, out), c.exact) << c.what;
        EXPECT_EQ(Hex(out), Hex(c.cp932)) << c.what;
    }
}

TEST(Babel, Cp932EngineKeepsLeadBytePending) {
    babel::sjis_cp932_to_unicode_engine engine;
    engine.pending() = Bytes({'A', 0x82});
    engine.translate();
    EXPECT_EQ(engine.output(), u"A");
    // Only the lead byte waits. The "A" before it is already in the output and must not be
    // converted again by the next call.
    EXPECT_EQ(Hex(engine.pending()), Hex(Bytes({0x82})));
    engine.pending() += Bytes({0xA0});
    engine.translate();
    EXPECT_EQ(Hex(engine.output()), Hex(std::u16string(u"A\u3042")));
    EXPECT_TRUE(engine.pending().empty());
    // With nothing pending a flush adds nothing, so it may follow an input that ended on a whole
    // character.
    engine.flush();
    EXPECT_EQ(Hex(engine.output()), Hex(std::u16string(u"A\u3042")));
    engine.clear();
    EXPECT_TRUE(engine.output().empty());
}

TEST(Babel, Utf8EngineCompletesSequenceAcrossCalls) {
    babel::utf8_to_unicode_engine engine;
    engine.pending() = Bytes({'x', 0xF0, 0x9F});
    engine.translate();
    EXPECT_EQ(engine.output(), u"x");
    EXPECT_EQ(engine.pending().size(), 2u);
    // The first two bytes finish the pending F0 9F, and E3 opens a new sequence, so one call both
    // completes an old one and leaves another behind.
    engine.pending() += Bytes({0x98, 0x80, 0xE3});
    engine.translate();
    EXPECT_EQ(Hex(engine.output()), Hex(std::u16string(u"x\U0001F600")));
    EXPECT_EQ(engine.pending().size(), 1u);
    engine.flush(); // one replacement per pending byte
    EXPECT_EQ(Hex(engine.output()), Hex(std::u16string(u"x\U0001F600?")));
    EXPECT_TRUE(engine.pending().empty());
}

TEST(Babel, Utf16EngineCompletesPairAcrossCalls) {
    babel::unicode_to_utf8_engine engine;
    engine.pending() = u"a\xD83D";
    engine.translate();
    EXPECT_EQ(engine.output(), "a");
    // The halves meet only in the pending text: 0x3D * 1024 + 0x200 + 0x10000 is 0x1F600. Encoded
    // separately they would give two three-byte sequences instead of the four bytes expected.
    engine.pending() += u"\xDE00";
    engine.translate();
    EXPECT_EQ(Hex(engine.output()), Hex(Bytes({'a', 0xF0, 0x9F, 0x98, 0x80})));
    EXPECT_TRUE(engine.pending().empty());
}

TEST(Babel, Cp932EncoderLeavesNothingPending) {
    babel::unicode_to_sjis_cp932_engine engine;
    // Unlike the UTF-8 encoder, this one does not hold back a high surrogate: a pair has no code
    // here either, so waiting for the second half would change nothing.
    engine.pending() = u"\xD83D";
    engine.translate();
    EXPECT_TRUE(engine.pending().empty());
    EXPECT_EQ(engine.output(), "?");
}

TEST(Babel, EnginesWorkThroughTheBase) {
    // Held by the base type, so translate() is reached by virtual call and flush() is the shared
    // one, which chooses the replacement by the size of the output unit.
    std::unique_ptr<babel::bbl_translate_engine<std::string, std::u16string>> engine =
        std::make_unique<babel::utf8_to_unicode_engine>();
    engine->pending() = Bytes({0xE3, 0x81});
    engine->translate();
    engine->flush();
    EXPECT_EQ(engine->output(), u"??");
    // From here the object is destroyed through a base that knows neither of its strings; without
    // the virtual destructor that would be undefined behaviour.
    std::unique_ptr<babel::bbl_smart_base> base = std::move(engine); // virtual destructor
}

TEST(Babel, LongTextsCrossChunkBoundaries) {
    // Output is gathered in chunks of about a thousand units; texts of a few
    // thousand characters with mixed widths must come out whole.
    std::string cp932;
    std::u16string wide;
    // Each round is four bytes of code page 932 and three UTF-16 units, so the 2500 rounds make
    // 7500 units one way and 10000 bytes the other, several times the 1000 units at which a chunk
    // is appended.
    for (int i = 0; i < 2500; ++i) {
        cp932 += Bytes({0x88, 0x9F}) + "a" + Bytes({0xB1});
        wide += u"\u4E9Ca\uFF71";
    }
    cp932 += Bytes({0xF0, 0x40}); // a replacement at the very end
    wide += u"?";
    EXPECT_EQ(babel::sjis_cp932_to_unicode(cp932), wide);
    // The final "?" is left out of the way back: it would encode to the byte 3F, not to the F0 40
    // it came from.
    std::u16string back = wide.substr(0, wide.size() - 1);
    EXPECT_EQ(babel::unicode_to_sjis_cp932(back), cp932.substr(0, cp932.size() - 2));

    std::u16string emoji;
    // One step writes four bytes for the pair and three for the kana, so a chunk need not fill to
    // exactly 1000: 142 rounds make 994, the next pair 998 and the next kana 1001. That overrun
    // has to fit in the buffer.
    for (int i = 0; i < 1500; ++i)
        emoji += u"\U0001F600\u3042";
    EXPECT_EQ(babel::utf8_to_unicode(babel::unicode_to_utf8(emoji)), emoji);
    EXPECT_EQ(babel::unicode_to_utf8(emoji).size(), 1500u * 7);
}

// ---- The whole code page ----------------------------------------------

TEST(Babel, DecodeAgreesWithTheCLibraryOnEveryCode) {
    // The byte order is named so that iconv writes no byte-order mark, which would stand before
    // every reference unit.
    Iconv reference("UTF-16LE", "CP932");
    ASSERT_TRUE(reference.Ok());
    int mapped = 0;
    for (unsigned b = 0; b < 0x100; ++b) {
        if (IsLead(b))
            continue;
        const std::u16string got = babel::sjis_cp932_to_unicode(Code(b));
        ASSERT_EQ(got.size(), 1u) << b;
        // Only the half-width katakana are held against the C library. The other single bytes must
        // decode to their own value, whatever the library makes of 0x80, 0xA0 or 0xFD to 0xFF.
        if (b >= 0xA1 && b <= 0xDF) {
            auto ref = reference.Convert(Code(b));
            ASSERT_TRUE(ref);
            EXPECT_EQ(Hex(got), Hex(FromUtf16Le(*ref))) << b;
            ++mapped;
        } else {
            EXPECT_EQ(got[0], char16_t(b)) << b;
        }
    }
    for (unsigned lead = 0; lead < 0x100; ++lead) {
        if (!IsLead(lead))
            continue;
        // Runs over all 256 values, not just valid trails, so the recovery after a bad one is
        // checked for every lead.
        for (unsigned trail = 0; trail < 0x100; ++trail) {
            const std::string code = Bytes({int(lead), int(trail)});
            const std::u16string got = babel::sjis_cp932_to_unicode(code);
            if (!IsTrail(trail)) {
                // No invalid trail is a lead byte itself, so decoding it alone gives exactly one
                // unit and the expected text is always "?" plus that unit.
                EXPECT_EQ(Hex(got), Hex(u"?" + babel::sjis_cp932_to_unicode(Code(trail)))) << Hex(code);
                continue;
            }
            std::optional<std::string> ref = reference.Convert(code);
            if (lead >= 0xF0 && lead <= 0xF9)
                ref.reset(); // user-defined area: no mapping here
            if (ref) {
                EXPECT_EQ(Hex(got), Hex(FromUtf16Le(*ref))) << Hex(code);
                ++mapped;
            } else {
                EXPECT_EQ(got, u"?") << Hex(code);
            }
        }
    }
    // The 63 half-width katakana and 7724 two-byte codes. A lost table row lowers the count even
    // if the reference refused the same codes.
    EXPECT_EQ(mapped, 7787);
}

TEST(Babel, EncodeIsTheInverseWithLowestCodeAndOneWayEntries) {
    const std::map<unsigned, char16_t> decoded = DecodedCodes();
    ASSERT_EQ(decoded.size(), 7787u);
    // Several codes can decode to the same unit, but encoding has to choose one: U+7E8A stands at
    // 0xED40 and 0xFA5C, and 0xED40 is expected. emplace keeps the first entry, and the map is
    // walked in ascending order.
    std::map<char16_t, unsigned> lowest;
    for (const auto& [code, unit] : decoded)
        lowest.emplace(unit, code); // ascending codes: the first is the lowest

    int mapped = 0;
    // Starts above the seven-bit units, which encode to themselves without the table and would
    // otherwise add to the count.
    for (unsigned u = 0x80; u < 0x10000; ++u) {
        const std::string got = babel::unicode_to_sjis_cp932(std::u16string(1, char16_t(u)));
        std::string expected = "?";
        if (auto it = lowest.find(char16_t(u)); it != lowest.end())
            expected = Code(it->second);
        else if (auto one = kOneWay.find(char16_t(u)); one != kOneWay.end())
            expected = Code(one->second);
        else if (u >= 0xE000 && u <= 0xF8FF)
            expected = "";
        ASSERT_EQ(Hex(got), Hex(expected)) << std::hex << u;
        if (got != "?" && !got.empty())
            ++mapped;
    }
    EXPECT_EQ(mapped, 7396);
    // The seven one-way units leave 7389 that have a code of their own, so 398 of the 7787 codes
    // are second forms. The sum equals the count above only if no one-way unit is also a decoded
    // one.
    EXPECT_EQ(lowest.size() + kOneWay.size(), 7396u);
}

TEST(Babel, Utf8AgreesWithTheCLibraryOnTheWholePlane) {
    Iconv toUtf8("UTF-8", "UTF-16LE");
    ASSERT_TRUE(toUtf8.Ok());
    for (unsigned u = 1; u < 0x10000; ++u) {
        // The C library refuses a lone surrogate, while this encoder writes it in three bytes; the
        // case tables cover that difference.
        if (u >= 0xD800 && u <= 0xDFFF)
            continue;
        const std::u16string unit(1, char16_t(u));
        const std::string utf8 = babel::unicode_to_utf8(unit);
        // The reference was opened for little-endian input, so the low byte goes first.
        auto ref = toUtf8.Convert(std::string{char(u & 0xFF), char(u >> 8)});
        ASSERT_TRUE(ref) << u;
        ASSERT_EQ(Hex(utf8), Hex(*ref)) << std::hex << u;
        ASSERT_EQ(babel::utf8_to_unicode(utf8), unit) << std::hex << u;
    }
    for (std::uint32_t cp : {0x10000u, 0x1F600u, 0x10FFFFu}) {
        // The first and last code points above the basic plane and one between: U+1F600 less
        // 0x10000 is 0xF600, which splits into 0x3D and 0x200, giving D83D DE00. The closing zero
        // ends the text where the array is passed as a string.
        const char16_t pair[] = {char16_t(0xD800 + ((cp - 0x10000) >> 10)),
                                 char16_t(0xDC00 + ((cp - 0x10000) & 0x3FF)), 0};
        // Copies the two units as they lie in memory, without the zero. That matches UTF-16LE on a
        // little-endian machine.
        const std::string bytes(reinterpret_cast<const char*>(pair), 4);
        auto ref = toUtf8.Convert(bytes);
        ASSERT_TRUE(ref);
        EXPECT_EQ(Hex(babel::unicode_to_utf8(pair)), Hex(*ref)) << std::hex << cp;
        EXPECT_EQ(babel::utf8_to_unicode(*ref), std::u16string(pair)) << std::hex << cp;
    }
}

// The narrow conversions take seven-bit texts as they stand: they must agree
// with the way through Unicode on every such byte, and a single byte above
// seven bits anywhere must still send the text through the engines.
TEST(Babel, SevenBitTextsAgreeWithTheWayThroughUnicode) {
    // Includes the NUL byte at the front, so a conversion that stopped at a terminator would
    // return an empty text.
    std::string every;
    for (int b = 0; b < 0x80; ++b)
        every += static_cast<char>(b);
    const std::vector<std::string> texts = {
        "", every, "CFG_LIRRA_SOC_BINDIF", "a\\b/c~",
        "abc" + Bytes({0x82, 0xA0}),       // a kana after seven-bit bytes
        Bytes({0x82, 0xA0}) + "abc",       // and before them
        "abc" + Bytes({0x81}),             // a lead byte without its trail
        "x" + Bytes({0xE3, 0x81, 0x82}),   // UTF-8 of the same kana
        "x" + Bytes({0xB1}),               // a half-width kana byte
    };
    for (const std::string& text : texts) {
        EXPECT_EQ(babel::sjis_cp932_to_utf8(text),
                  babel::unicode_to_utf8(babel::sjis_cp932_to_unicode(text)))
            << Hex(text);
        EXPECT_EQ(babel::utf8_to_sjis_cp932(text),
                  babel::unicode_to_sjis_cp932(babel::utf8_to_unicode(text)))
            << Hex(text);
    }
    EXPECT_EQ(babel::sjis_cp932_to_utf8(every), every);
    EXPECT_EQ(babel::utf8_to_sjis_cp932(every), every);
}

// UTF-8 to code page 932 in one pass must give what the way through UTF-16
// gives (the engines, then a flush): on texts of valid sequences of every
// length, lone and stray bytes, overlong and out-of-range forms, surrogates,
// user-defined characters and sequences cut at the end.
TEST(Babel, Utf8ToCp932AgreesWithTheWayThroughUnicode) {
    // The fixed seed gives the same texts on every run with the same standard library, so a
    // failure can be repeated.
    std::mt19937 random(60);
    const auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    // One piece of a text: a code point encoded in 1 to 6 bytes (any value
    // the length holds), or one byte of any value.
    const auto piece = [&]() {
        std::string bytes;
        const int length = pick(0, 6);
        if (length == 0)
            return std::string(1, static_cast<char>(pick(0, 255)));
        // The fixed bits of the lead byte and the number of value bits beside them, by length;
        // entry 0 is unused. A length of 3 gives 0xE0 | 0 to 15. Values are not held to the range
        // a length is meant for: small ones in long sequences are overlong, and a four-byte lead
        // of 0xF5 to 0xF7 lies beyond U+10FFFF.
        static const int kLead[7] = {0, 0x00, 0xC0, 0xE0, 0xF0, 0xF8, 0xFC};
        static const int kBits[7] = {0, 7, 5, 4, 3, 2, 1};
        bytes += static_cast<char>(kLead[length] | pick(0, (1 << kBits[length]) - 1));
        for (int k = 1; k < length; ++k)
            bytes += static_cast<char>(0x80 | pick(0, 0x3F));
        return bytes;
    };
    for (int n = 0; n < 20000; ++n) {
        std::string text;
        for (int count = pick(1, 5); count > 0; --count)
            text += piece();
        // About one text in four loses its last byte. Every piece has at least one byte, so there
        // is always one to remove.
        if (pick(0, 3) == 0)
            text.pop_back(); // a sequence cut at the end
        ASSERT_EQ(babel::utf8_to_sjis_cp932(text), babel::unicode_to_sjis_cp932(babel::utf8_to_unicode(text)))
            << Hex(text);
    }
    // Characters the code page holds, and a user-defined one (dropped).
    const std::string kana = Bytes({0xE3, 0x81, 0x82});
    const std::string privateUse = Bytes({0xEE, 0x80, 0x80});
    // Both ways share the UTF-8 decoding and the table lookup, so their agreement cannot show a
    // mistake in either; this result is therefore written out as bytes.
    EXPECT_EQ(babel::utf8_to_sjis_cp932("a" + kana + privateUse + "b"), "a" + Bytes({0x82, 0xA0}) + "b");
}
