// What each C role takes: the texts a project may hold against the C a
// generator writes them into.

#include "PluginFramework/ZoltCRole.h"
#include "PluginFramework/ZoltSettingReading.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A text is taken when ZoltCRoleProblem returns an empty string; otherwise the returned string is
// the reason for refusing it.
struct Case {
    ZoltCRole role;
    const char* text;
    bool taken;
};

// The values every role meets from a hostile project.
const char* const kHostile[] = {"",
                                " ",
                                "12abc",
                                "a b",
                                "?\?/",
                                "\"",
                                "\\",
                                "x\n#error injected",
                                "\xef\xbc\x90",
                                "2147483648",
                                "9223372036854775808",
                                "int",
                                "__attribute__"};

TEST(CRole, NamesAreIdentifiersNoKeywordNoNameOfTheImplementation) {
    const Case cases[] = {
        {ZoltCRole::Name(), "main_task", true},
        {ZoltCRole::Name(), "_kernel_x", true}, // '_' and a small letter: an ordinary name in C
        // Names C reserves that no compiler or header defines.
        {ZoltCRole::Name(), "_Main_task", true},
        {ZoltCRole::Name(), "__main_task", true},
        {ZoltCRole::IdName(), "_Soc2", true},
        {ZoltCRole::IdName(), "__uart2", true},
        {ZoltCRole::Name(), "T1", true},
        {ZoltCRole::Name(), "1abc", false},
        {ZoltCRole::Name(), "ID X", false},
        {ZoltCRole::Name(), "ID_\x93\xfa\x96\x7b", false}, // ID_ and Japanese (code page 932)
        {ZoltCRole::Name(), "main?\?/", false},
        {ZoltCRole::Name(), "while", false},
        {ZoltCRole::Name(), "__attribute__", false},
        {ZoltCRole::Name(), "_Pragma", false},
        {ZoltCRole::Name(), "", false},
        {ZoltCRole::OptionalName(), "", true},
        {ZoltCRole::OptionalName(), " ", false},
        {ZoltCRole::IdName(), "ID_MAIN_TASK", true},
        {ZoltCRole::IdName(), "int", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZoltCRoleProblem(c.role, c.text).empty(), c.taken) << '"' << c.text << '"';
    // Unlike the expression test below, this loop makes no exceptions: a required name refuses the
    // empty text and the plain numbers too.
    for (const char* text : kHostile)
        EXPECT_FALSE(ZoltCRoleProblem(ZoltCRole::Name(), text).empty()) << '"' << text << '"';
}

// The number cases sit on the 64-bit limits: 9223372036854775807 is 2^63 - 1 and is taken, the
// next number needs a u suffix, and 18446744073709551616u is 2^64 and fits nothing. '\400' is
// octal for 256, one more than a byte holds, and 08 is no octal number. A comma outside brackets
// would split one initialiser into two, and "a }, { b" would close the row and open another.
TEST(CRole, ExpressionsAreWhatAnInitialiserCanHold) {
    const Case cases[] = {
        // What the samples and fixtures hold.
        {ZoltCRole::OptionalExpression(), "(VP_INT)&ctx", true},
        {ZoltCRole::OptionalExpression(), "&sci_ctrblk", true},
        {ZoltCRole::OptionalExpression(), "NULL", true},
        {ZoltCRole::OptionalExpression(), "0", true},
        {ZoltCRole::OptionalExpression(), "", true},
        {ZoltCRole::OptionalExpression(), "   ", true},
        {ZoltCRole::OptionalExpression(), " 4 ", true},
        // C's expressions.
        {ZoltCRole::Expression(), "sizeof(T_MSG) * 4 + 16", true},
        {ZoltCRole::Expression(), "sizeof (unsigned long)", true},
        {ZoltCRole::Expression(), "(VP_INT)(UB *)buf + 4", true},
        {ZoltCRole::Expression(), "(const struct ctx *)0", true},
        {ZoltCRole::Expression(), "a ? b : c[1].d->e", true},
        {ZoltCRole::Expression(), "1 << 3 | ~0u", true},
        {ZoltCRole::Expression(), "a == b", true},
        {ZoltCRole::Expression(), "sizeof(long) == 4 ? 1 : 2", true},
        {ZoltCRole::Expression(), "1 == 1 && a >= b", true},
        {ZoltCRole::Expression(), "0x7FFFFFFF", true},
        {ZoltCRole::Expression(), "9223372036854775807", true},
        {ZoltCRole::Expression(), "9223372036854775808u", true},
        {ZoltCRole::Expression(), "0xFFFFFFFFFFFFFFFFull", true},
        {ZoltCRole::Expression(), "'a' + '\\n' + '\\x7f' + '\\0'", true},
        {ZoltCRole::Expression(), "\"a\" \"b\\\"c\"", true},
        {ZoltCRole::Expression(), "CTX(3)", true},
        {ZoltCRole::Expression(), "(a)(b)", true},
        {ZoltCRole::Expression(), "\"a??b\" \"?\"", true},
        // What breaks the row it stands in, or the file.
        {ZoltCRole::Expression(), "", false},
        {ZoltCRole::Expression(), "12abc", false},
        {ZoltCRole::Expression(), "08", false},
        {ZoltCRole::Expression(), "1.5", false},
        {ZoltCRole::Expression(), "9223372036854775808", false},
        {ZoltCRole::Expression(), "18446744073709551616u", false},
        {ZoltCRole::Expression(), "a b", false},
        {ZoltCRole::Expression(), "(a", false},
        {ZoltCRole::Expression(), "a)", false},
        {ZoltCRole::Expression(), "a]", false},
        {ZoltCRole::Expression(), "a = 1", false},
        {ZoltCRole::Expression(), "a == = 1", false},
        {ZoltCRole::Expression(), "a &&= 1", false},
        {ZoltCRole::Expression(), "a, b", false},
        {ZoltCRole::Expression(), "a++", false},
        {ZoltCRole::Expression(), "a /* c */", false},
        {ZoltCRole::Expression(), "a // c", false},
        {ZoltCRole::Expression(), "a }, { b", false},
        {ZoltCRole::Expression(), "x<:1:>", false},
        {ZoltCRole::Expression(), "#x", false},
        {ZoltCRole::Expression(), "a;", false},
        {ZoltCRole::Expression(), "'ab'", false},
        {ZoltCRole::Expression(), "'\\q'", false},
        {ZoltCRole::Expression(), "'\\400'", false},
        {ZoltCRole::Expression(), "\"abc", false},
        {ZoltCRole::Expression(), "\"\x82\xa0\"", false},
        {ZoltCRole::Expression(), "int", false},
        {ZoltCRole::Expression(), "(int)", false},
        {ZoltCRole::Expression(), "a ?", false},
        {ZoltCRole::Expression(), "$x", false},
        // A name the implementation defines is an operand; its keywords are not.
        {ZoltCRole::Expression(), "__LINE__", true},
        {ZoltCRole::Expression(), "__INT8_MAX__ + _Own", true},
        {ZoltCRole::Expression(), "(__uint32_t)x", true},
        {ZoltCRole::Expression(), "_Alignas", false},
        {ZoltCRole::Expression(), "__attribute__((packed))", false},
        {ZoltCRole::Expression(), "(__int128)1", false},
        {ZoltCRole::Expression(), "sizeof(__typeof__ x)", false},
        {ZoltCRole::Expression(), "ctx.__restrict", false},
        {ZoltCRole::Expression(), "(struct __const *)0", false},
    };
    // The reason is asked for again in the message, so that a text refused against expectation
    // shows why.
    for (const Case& c : cases)
        EXPECT_EQ(ZoltCRoleProblem(c.role, c.text).empty(), c.taken)
            << '"' << c.text << "\": " << ZoltCRoleProblem(c.role, c.text);
    // 2147483648 is left out because it exceeds a signed 32-bit integer but fits in 64 bits, so it
    // is a valid constant. 9223372036854775808 stays in the loop, being 2^63 without a suffix.
    for (const char* text : kHostile) {
        // A number C holds, and "none", are expressions.
        if (std::string(text) != "2147483648" && std::string(text) != " " && *text) {
            EXPECT_FALSE(ZoltCRoleProblem(ZoltCRole::OptionalExpression(), text).empty())
                << '"' << text << '"';
        }
    }
}

// Addresses end at 32 bits: 4294967295 is 0xFFFFFFFF and is taken, while 0x100000000 is one more
// and is refused. An integer is held to the range of its C type. 18446744073709551696 is 2^64 +
// 80, which a reading that wrapped at 64 bits would take for 80, so overflow has to be noticed
// before the range is compared. The string role takes quotes, backslashes and line ends that the
// header role refuses.
TEST(CRole, HeadersAddressesNumbersAndStrings) {
    const Case cases[] = {
        {ZoltCRole::Header(), "", true},
        {ZoltCRole::Header(), "app_ctx.h", true},
        {ZoltCRole::Header(), "sub dir/x-1.h", true},
        {ZoltCRole::Header(), "x.h\n#error injected", false},
        {ZoltCRole::Header(), "x\".h", false},
        {ZoltCRole::Header(), "x?\?/.h", false},
        // A backslash inside a name is a character of it; at its end it would
        // escape the closing quote for some compilers.
        {ZoltCRole::Header(), "inc\\board.h", true},
        {ZoltCRole::Header(), "board\\", false},
        {ZoltCRole::Address(), "0xE8007000", true},
        {ZoltCRole::Address(), "4294967295", true},
        {ZoltCRole::Address(), "0", true},
        {ZoltCRole::Address(), "0123", false}, // C would read it as octal
        {ZoltCRole::Address(), "0x100000000", false},
        {ZoltCRole::Address(), "0x", false},
        {ZoltCRole::Address(), " 0x10", false},
        {ZoltCRole::Address(), "0x10UL", false},
        {ZoltCRole::Address(), "", false},
        {ZoltCRole::OptionalAddress(), "", true},
        {ZoltCRole::Integer(ZoltCType::kUInt8), "255", true},
        {ZoltCRole::Integer(ZoltCType::kUInt8), "256", false},
        {ZoltCRole::Integer(ZoltCType::kUInt8), "-1", false},
        {ZoltCRole::Integer(ZoltCType::kInt32), "-2147483648", true},
        {ZoltCRole::Integer(ZoltCType::kInt32), "2147483648", false},
        {ZoltCRole::Integer(ZoltCType::kUInt32), "4294967295", true},
        {ZoltCRole::Integer(ZoltCType::kUInt32), "18446744073709551696", false},
        {ZoltCRole::Integer(ZoltCType::kUInt32), "12abc", false},
        {ZoltCRole::String(), "a \"quoted\" \\ text\n?\?/", true},
        {ZoltCRole::File(), "certs/root-ca.pem", true},
        {ZoltCRole::File(), "", false},
    };
    // The table mixes roles, so the failure message names the role as well as the text.
    for (const Case& c : cases)
        EXPECT_EQ(ZoltCRoleProblem(c.role, c.text).empty(), c.taken)
            << c.role.Describe() << " \"" << c.text << '"';
    // The int64_t argument hands over a number instead of text; 65535 is the last value that fits
    // in 16 unsigned bits.
    EXPECT_TRUE(ZoltCRoleProblem(ZoltCRole::Integer(ZoltCType::kUInt16), int64_t(65535)).empty());
    EXPECT_FALSE(ZoltCRoleProblem(ZoltCRole::Integer(ZoltCType::kUInt16), int64_t(65536)).empty());
    EXPECT_EQ(ZoltCRole::Integer(ZoltCType::kUInt8).Describe(), "integer UB");
    EXPECT_EQ(ZoltCRole::OptionalExpression().Describe(), "optional expression");
}

// The message is searched for the offending piece, not compared whole, so its other wording can
// change without breaking the test.
TEST(CRole, TheReasonNamesThePieceAtFault) {
    // Only 12abc is at fault here; the cast and the brackets around it are well formed.
    EXPECT_NE(ZoltCExpressionProblem("(VP_INT)(12abc)").find("12abc"), std::string::npos);
    EXPECT_NE(ZoltCExpressionProblem("a = b").find("\"=\""), std::string::npos);
    // A line end cannot be shown legibly inside a message, so it is named by a word. The expected
    // word comes from ZoltpSaid with both languages' texts, so the test does not settle on one of
    // them itself.
    EXPECT_NE(ZoltCExpressionProblem("x\ny").find(ZoltpSaid("改行", "newline")), std::string::npos);
}

} // namespace

namespace {

// Zero times gives the empty string. The pieces are joined without a separator, so any space that
// keeps two of them apart must be part of the piece.
std::string Repeated(const std::string& piece, size_t times) {
    std::string text;
    for (size_t i = 0; i < times; ++i)
        text += piece;
    return text;
}

} // namespace

// Brackets are nested as deep as the compilers take with the text around
// the value; no chain of operators, casts or ?: runs the stack out.
TEST(CRole, AnyDepthEndsWithAnAnswer) {
    // A depth of 2 gives "((1))", so the brackets always match and only their depth can be the
    // reason for a refusal.
    const auto brackets = [](size_t depth) { return Repeated("(", depth) + "1" + Repeated(")", depth); };
    const int most = ZoltCMaxExpressionNesting;
    // The limit itself is still accepted; one level more is refused, and the message must contain
    // the limit as a number.
    EXPECT_EQ(ZoltCExpressionProblem(brackets(most)), "");
    EXPECT_NE(ZoltCExpressionProblem(brackets(most + 1)).find(std::to_string(most)), std::string::npos);
    // The space after each minus matters: without it, two of them would be read as the decrement
    // operator. The tilde further down needs none, as C has no token made of two tildes.
    EXPECT_EQ(ZoltCExpressionProblem(Repeated("- ", 1000) + "1"), "");
    // Each new ?: stands in the last arm of the one before, as in "0 ? 1 : 0 ? 1 : 1", so the
    // chain grows to the right without brackets.
    EXPECT_EQ(ZoltCExpressionProblem(Repeated("0 ? 1 : ", 1000) + "1"), "");
    // 3000 is past the limit of 1000 for chains but still modest, while 100000 is deep enough to
    // exhaust the stack if each level cost a nested call.
    for (size_t depth : {3000, 100000}) {
        EXPECT_NE(ZoltCExpressionProblem(brackets(depth)), "") << depth;
        EXPECT_NE(ZoltCExpressionProblem(Repeated("a[", depth) + "1" + Repeated("]", depth)), "") << depth;
        // Here the conditionals nest in the middle arm, as in "1 ? 1 ? 1 : 1 : 1", so every
        // question mark stays open until its own colon comes. That is a different shape from the
        // chain in the last arm tested below.
        EXPECT_NE(ZoltCExpressionProblem(Repeated("1 ? ", depth) + "1" + Repeated(" : 1", depth)), "") << depth;
        // Chains that nest no bracket are read in loops; clang crashes on
        // tens of thousands of prefixes or ?: arms, so beyond 1000 they are refused.
        EXPECT_NE(ZoltCExpressionProblem(Repeated("- ", depth) + "1"), "") << depth;
        EXPECT_NE(ZoltCExpressionProblem(Repeated("~", depth) + "1"), "") << depth;
        EXPECT_NE(ZoltCExpressionProblem(Repeated("(int)", depth) + "1"), "") << depth;
        // A bracketed name may be a cast or an operand, and without knowing the name the text
        // alone does not tell which. The result is therefore not compared; the call only has to
        // return.
        ZoltCExpressionProblem(Repeated("(a)", depth) + "b"); // an answer, whichever
        EXPECT_NE(ZoltCExpressionProblem(Repeated("sizeof ", depth) + "1"), "") << depth;
        EXPECT_NE(ZoltCExpressionProblem(Repeated("0 ? 1 : ", depth) + "1"), "") << depth;
        // Binary operators are the exception to the limit of 1000: a sum of 100001 terms must
        // still be accepted, so a limit on prefixes or ?: arms must not count these operators.
        EXPECT_EQ(ZoltCExpressionProblem(Repeated("1 + ", depth) + "1"), "") << depth;
    }
}
