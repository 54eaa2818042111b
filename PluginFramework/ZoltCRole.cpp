#include "PluginFramework/ZoltCRole.h"

#include "PluginFramework/ZoltCImplementationNames.h"
#include "PluginFramework/ZoltCLexis.h"
#include "PluginFramework/ZoltSettingReading.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <optional>
#include <set>
#include <vector>

namespace {

constexpr auto IsLetter = ZoltIsCLetter;
constexpr auto IsDigit = ZoltIsCDigit;

bool IsHexDigit(char c) {
    return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

int HexValue(char c) {
    return IsDigit(c) ? c - '0' : (c | 0x20) - 'a' + 10;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// A keyword of C or of a compiler: no operand, member or type name.
constexpr auto IsAnyKeyword = ZoltIsCKeyword;

// The keywords that make up a type name in a cast or sizeof (a complex type
// holds no constant of the target's: _Complex stays a keyword out of place).
bool IsTypeKeyword(std::string_view word) {
    return ZoltIsCTypeWord(word) && word != "_Complex";
}

bool IsQualifier(std::string_view word) {
    return word == "const" || word == "volatile" || word == "restrict";
}

bool IsTag(std::string_view word) {
    return word == "struct" || word == "union" || word == "enum";
}

// Why an expression is refused: the two languages of one reason.
struct Reason {
    const char* japanese;
    const char* english;
    std::string token;     // the piece at fault, shown after the reason
    bool compiler = false; // C, but what the compilers refuse
};

std::string Told(const Reason& reason) {
    std::string told = ZoltpSaid(reason.japanese, reason.english);
    if (!reason.token.empty())
        told += " \"" + reason.token + "\"";
    return told;
}

const Reason kControl{"改行などの制御文字", "a control character such as a newline", ""};
const Reason kTrigraph{"トライグラフ", "a trigraph", ""};
const Reason kNonAscii{"ASCII にない文字", "a character outside ASCII", ""};
const Reason kIncomplete{"途中で終わる式", "an expression that ends too early", ""};

using Tok = ZoltCTokenKind;
using Token = ZoltCToken;

// The operators and punctuators an expression may hold, longest first
// within each leading character.
const std::array<std::string_view, 26> kPuncts = {"->", "<<", ">>", "<=", ">=", "==", "!=", "&&", "||",
                                                  "(",  ")",  "[",  "]",  ".",  "&",  "*",  "+",  "-",
                                                  "~",  "!",  "/",  "%",  "<",  ">",  "^",  "|"};

// C's own tokens an initialiser cannot hold (assignment, increment, comma,
// statement and preprocessor punctuators, digraphs, comments, the ellipsis).
const std::array<std::string_view, 30> kRefusedPuncts = {
    "<<=", ">>=", "...", "%:%:", "/*", "//", "<:", ":>", "<%", "%>", "%:", "##", "+=", "-=", "*=",
    "/=",  "%=",  "&=",  "^=",   "|=", "++", "--", "=",  ",",  ";",  "{",  "}",  "#",  "\\", "$"};

// An escape sequence of a character constant or string literal at text[at]
// (after the backslash): its length, or 0 when C has no such escape or its
// value does not fit a char.
size_t EscapeLength(std::string_view text, size_t at) {
    if (at >= text.size())
        return 0;
    const char c = text[at];
    if (std::strchr("'\"?\\abfnrtv", c) && c != '\0')
        return 1;
    if (c >= '0' && c <= '7') {
        size_t length = 0;
        unsigned value = 0;
        while (length < 3 && at + length < text.size() && text[at + length] >= '0' &&
               text[at + length] <= '7')
            value = value * 8 + unsigned(text[at + length++] - '0');
        return value <= 0xFF ? length : 0;
    }
    if (c == 'x') {
        size_t length = 1;
        unsigned value = 0;
        while (at + length < text.size() && IsHexDigit(text[at + length])) {
            value = value * 16 + unsigned(HexValue(text[at + length++]));
            if (value > 0xFF)
                return 0;
        }
        return length > 1 ? length : 0;
    }
    return 0;
}

// The base of an integer constant's digits ("0x" 16, a leading 0 8, else
// 10), with at set to where its digits begin.
int LiteralBase(std::string_view text, size_t& at) {
    at = 0;
    if (text.size() > 1 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        at = 2;
        return 16;
    }
    return text[0] == '0' ? 8 : 10;
}

// An integer constant as C reads it: whether it is one, and whether its
// value fits the type C gives it (a decimal constant without 'u' must fit
// long long: a larger one is taken as unsigned only with a warning).
bool IsIntegerConstant(std::string_view text, bool& fits) {
    size_t at = 0;
    const int base = LiteralBase(text, at);
    const size_t first = at;
    uint64_t value = 0;
    bool overflow = false;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        int digit = -1;
        if (base == 16 && IsHexDigit(c))
            digit = HexValue(c);
        else if (IsDigit(c))
            digit = c - '0';
        if (digit < 0)
            break;
        if (digit >= base)
            return false;
        if (value > (std::numeric_limits<uint64_t>::max() - uint64_t(digit)) / uint64_t(base))
            overflow = true;
        else
            value = value * uint64_t(base) + uint64_t(digit);
    }
    if (at == first)
        return false;
    // The suffix: u or U, and l, L, ll or LL, in either order.
    const std::string_view suffix = text.substr(at);
    static const std::set<std::string_view> suffixes = {"",   "u",  "U",  "l",   "L",   "ll",  "LL",  "ul",
                                                        "uL", "Ul", "UL", "ull", "uLL", "Ull", "ULL", "lu",
                                                        "lU", "Lu", "LU", "llu", "llU", "LLu", "LLU"};
    if (!suffixes.count(suffix))
        return false;
    const bool isUnsigned = suffix.find_first_of("uU") != std::string_view::npos;
    fits = !overflow && (isUnsigned || base != 10 || value <= uint64_t(std::numeric_limits<int64_t>::max()));
    return true;
}

class CLexer {
public:
    explicit CLexer(std::string_view text) : m_text(text) {}

    // The tokens, or the reason the text holds none of C's.
    std::optional<Reason> Split(std::vector<Token>& tokens) {
        while (true) {
            while (m_at < m_text.size() && IsBlank(m_text[m_at]))
                ++m_at;
            if (m_at >= m_text.size())
                return std::nullopt;
            const char c = m_text[m_at];
            const size_t start = m_at;
            if (IsLetter(c)) {
                m_at = ZoltCWordEnd(m_text, m_at);
                tokens.push_back({Tok::kName, m_text.substr(start, m_at - start)});
            } else if (ZoltIsCNumberStart(m_text, m_at)) {
                // A preprocessing number, then what C makes of it.
                m_at = ZoltCNumberEnd(m_text, m_at);
                const std::string_view number = m_text.substr(start, m_at - start);
                bool fits = false;
                if (!IsIntegerConstant(number, fits))
                    return Reason{"整数定数でない数", "a number that is no integer constant",
                                  std::string(number)};
                if (!fits)
                    return Reason{"型に収まらない整数定数", "an integer constant too large for its type",
                                  std::string(number)};
                tokens.push_back({Tok::kNumber, number});
            } else if (c == '\'' || c == '"') {
                if (auto reason = Quoted(c, tokens))
                    return reason;
            } else {
                // The longest of C's tokens that starts here ("==" is no "=").
                size_t taken = 0;
                for (std::string_view punct : kPuncts)
                    if (m_text.substr(m_at, punct.size()) == punct)
                        taken = std::max(taken, punct.size());
                for (std::string_view refused : kRefusedPuncts)
                    if (refused.size() > taken && m_text.substr(m_at, refused.size()) == refused)
                        return Reason{"式に置けない記号", "a symbol an initialiser cannot hold",
                                      std::string(refused)};
                bool found = false;
                for (std::string_view punct : kPuncts)
                    if (m_text.substr(m_at, punct.size()) == punct) {
                        tokens.push_back({Tok::kPunct, punct});
                        m_at += punct.size();
                        found = true;
                        break;
                    }
                // '?' and ':' of the conditional operator.
                if (!found && (c == '?' || c == ':')) {
                    tokens.push_back({Tok::kPunct, m_text.substr(m_at, 1)});
                    ++m_at;
                    found = true;
                }
                if (!found)
                    return Reason{"C が使わない文字", "a character C does not use here", std::string(1, c)};
            }
        }
    }

private:
    // A character constant or string literal at m_at.
    std::optional<Reason> Quoted(char quote, std::vector<Token>& tokens) {
        const size_t start = m_at++;
        size_t characters = 0;
        while (m_at < m_text.size() && m_text[m_at] != quote) {
            if (m_text[m_at] == '\\') {
                const size_t length = EscapeLength(m_text, m_at + 1);
                if (!length)
                    return Reason{"C にない逆スラッシュの組", "a backslash sequence C does not have",
                                  std::string(m_text.substr(m_at, 2))};
                m_at += 1 + length;
            } else {
                ++m_at;
            }
            ++characters;
        }
        if (m_at >= m_text.size())
            return Reason{"閉じていない引用符", "an unclosed quote", std::string(1, quote)};
        ++m_at;
        const std::string_view text = m_text.substr(start, m_at - start);
        if (quote == '\'' && characters != 1)
            return Reason{"一文字でない文字定数", "a character constant of other than one character",
                          std::string(text)};
        tokens.push_back({quote == '\'' ? Tok::kCharacter : Tok::kString, text});
        return std::nullopt;
    }

    std::string_view m_text;
    size_t m_at = 0;
};

// The integer types of the 32-bit target (int and long 32 bits, long long
// 64), as usual arithmetic conversions see them; kUnknown for what is no
// integer the expression's text alone tells (names, strings, addresses).
enum class CType : uint8_t { kUnknown, kInt, kUInt, kLong, kULong, kLLong, kULLong };

__extension__ typedef __int128 Wide;

bool IsUnsigned(CType type) {
    return type == CType::kUInt || type == CType::kULong || type == CType::kULLong;
}

int Bits(CType type) {
    return type == CType::kLLong || type == CType::kULLong ? 64 : 32;
}

int Rank(CType type) {
    return type == CType::kInt || type == CType::kUInt ? 1 : type == CType::kLong || type == CType::kULong ? 2 : 3;
}

CType UnsignedOf(CType type) {
    return type == CType::kInt ? CType::kUInt : type == CType::kLong ? CType::kULong : CType::kULLong;
}

Wide Lowest(CType type) {
    return IsUnsigned(type) ? 0 : -(Wide(1) << (Bits(type) - 1));
}

Wide Highest(CType type) {
    return IsUnsigned(type) ? (Wide(1) << Bits(type)) - 1 : (Wide(1) << (Bits(type) - 1)) - 1;
}

// value as the type holds it: modulo 2^bits, read with the type's sign.
Wide Wrapped(Wide value, int bits, bool isUnsigned) {
    const Wide modulus = Wide(1) << bits;
    value %= modulus;
    if (value < 0)
        value += modulus;
    if (!isUnsigned && value >= modulus / 2)
        value -= modulus;
    return value;
}

// The type both operands of an arithmetic operator are converted to.
CType Common(CType a, CType b) {
    if (a == b)
        return a;
    if (IsUnsigned(a) == IsUnsigned(b))
        return Rank(a) >= Rank(b) ? a : b;
    const CType u = IsUnsigned(a) ? a : b;
    const CType s = IsUnsigned(a) ? b : a;
    if (Rank(u) >= Rank(s))
        return u;
    return Bits(s) > Bits(u) ? s : UnsignedOf(s);
}

// A type name as a cast or sizeof gives it.
struct TypeDesc {
    uint32_t bytes = 0; // 0: not known
    bool integer = false;
    bool isUnsigned = false;
    bool boolean = false;
    uint32_t align = 0; // 0: its bytes (a scalar of the target is aligned to its size)
};

// The standard headers' integer types, as the target's headers define them.
std::optional<TypeDesc> StandardType(std::string_view name) {
    static const std::pair<std::string_view, TypeDesc> types[] = {
        {"int8_t", {1, true, false}},     {"uint8_t", {1, true, true}},     {"int16_t", {2, true, false}},
        {"uint16_t", {2, true, true}},    {"int32_t", {4, true, false}},    {"uint32_t", {4, true, true}},
        {"int64_t", {8, true, false}},    {"uint64_t", {8, true, true}},    {"intptr_t", {4, true, false}},
        {"uintptr_t", {4, true, true}},   {"size_t", {4, true, true}},      {"ptrdiff_t", {4, true, false}},
        {"intmax_t", {8, true, false}},   {"uintmax_t", {8, true, true}},
    };
    for (const auto& [known, type] : types)
        if (known == name)
            return type;
    return std::nullopt;
}

// A value of the expression: its type and, when its constant parts give it,
// its value; and the operator at its top outside brackets, which the
// compilers' warnings about brackets look at.
struct Operand {
    CType type = CType::kUnknown;
    bool known = false;
    Wide value = 0;
    std::string_view top;     // a binary operator, "!", "?", or "" (a primary, a unary operator, a cast)
    std::string_view literal; // the integer constant it is written as, when it is one alone
    bool boolean = false;     // the result of !, a comparison, && or || (brackets looked through)
    bool boolType = false;    // of type _Bool (a cast)
    bool shifted = false;     // the result of << (brackets looked through)
    bool rightBoolean = false; // the right operand of its top operator is a truth value
};

Operand Integer(CType type, Wide value) {
    return {type, true, value, {}, {}};
}

bool IsComparison(std::string_view op) {
    return op == "==" || op == "!=" || op == "<" || op == ">" || op == "<=" || op == ">=";
}

bool IsAdditive(std::string_view op) {
    return op == "+" || op == "-";
}

// Whether gcc or clang ask for brackets around inner, an operand of op.
bool BracketsAsked(std::string_view op, std::string_view inner) {
    if (inner.empty() || inner == "!" || inner == "?")
        return false;
    if (op == "<<" || op == ">>")
        return IsAdditive(inner);
    if (op == "||")
        return inner == "&&";
    if (op == "|")
        return inner == "&" || inner == "^" || IsAdditive(inner) || IsComparison(inner);
    if (op == "^")
        return inner == "&" || IsAdditive(inner) || IsComparison(inner);
    if (op == "&")
        return IsAdditive(inner) || IsComparison(inner);
    if (IsComparison(op))
        return IsComparison(inner);
    return false;
}

// The operators an expression may hold. clang runs out of stack on the
// depth of what it reads: from 1,750 sizeof, 1,800 casts, 3,500 prefix
// operators or 8,000 ?: in a row, and 32,600 binary operators in a chain
// (1+1+...); gcc takes them all. Prefix operators, casts, sizeof, brackets
// and ?: are counted together, binary operators apart.
constexpr size_t kMaxPrefixes = 1000;
constexpr size_t kMaxBinaries = 10000;
const Reason kManyPrefixes{"上限を超える前置演算子・キャスト・括弧・?: の数",
                           "more prefix operators, casts, brackets and ?: than the limit",
                           std::to_string(kMaxPrefixes), true};
const Reason kManyBinaries{"上限を超える二項演算子の数", "more binary operators than the limit",
                           std::to_string(kMaxBinaries), true};

const Reason kDivisionByZero{"0 による除算", "a division by zero", ""};
const Reason kShiftCount{"型の幅を超えるか負のシフト数", "a shift count beyond the type's width or negative", ""};
const Reason kNegativeShift{"負の値の左シフト", "a left shift of a negative value", ""};
const Reason kOverflow{"型に収まらない計算 (符号付き整数のオーバーフロー)",
                       "a result its type cannot hold (a signed integer overflow)", ""};
const Reason kSignedness{"符号付きの負の値と符号なしの値の比較か選択",
                         "a negative signed value compared with or chosen against an unsigned one", ""};


// The type and value C gives an integer constant the lexer took (its value
// fits a type of the list its base and suffix give).
Operand NumberOf(std::string_view text) {
    size_t at = 0;
    const int base = LiteralBase(text, at);
    Wide value = 0;
    for (; at < text.size() && (base == 16 ? IsHexDigit(text[at]) : IsDigit(text[at])); ++at)
        value = value * base + (base == 16 ? HexValue(text[at]) : text[at] - '0');
    const std::string_view suffix = text.substr(at);
    const bool isUnsigned = suffix.find_first_of("uU") != std::string_view::npos;
    const size_t longs = size_t(std::count_if(suffix.begin(), suffix.end(), [](char c) { return c == 'l' || c == 'L'; }));
    std::vector<CType> candidates;
    const auto add = [&](CType type) {
        if ((!isUnsigned || IsUnsigned(type)) && (IsUnsigned(type) ? base != 10 || isUnsigned : true))
            candidates.push_back(type);
    };
    if (longs == 0) {
        add(CType::kInt);
        add(CType::kUInt);
    }
    if (longs <= 1) {
        add(CType::kLong);
        add(CType::kULong);
    }
    add(CType::kLLong);
    add(CType::kULLong);
    for (CType type : candidates)
        if (value <= Highest(type))
            return Integer(type, value);
    return {};
}

// The value of a character constant the lexer took: one character or escape,
// as the target's (unsigned) char holds it, in an int.
Wide CharacterValue(std::string_view text) {
    const std::string_view body = text.substr(1, text.size() - 2);
    if (body.empty())
        return 0;
    if (body[0] != '\\')
        return static_cast<unsigned char>(body[0]);
    const char c = body.size() > 1 ? body[1] : '\0';
    static const char* const simple = "a\ab\bf\fn\nr\rt\tv\v";
    for (const char* p = simple; *p; p += 2)
        if (*p == c)
            return static_cast<unsigned char>(p[1]);
    Wide value = 0;
    if (c == 'x') {
        for (size_t i = 2; i < body.size(); ++i)
            value = value * 16 + HexValue(body[i]);
        return value;
    }
    if (c >= '0' && c <= '7') {
        for (size_t i = 1; i < body.size(); ++i)
            value = value * 8 + (body[i] - '0');
        return value;
    }
    return static_cast<unsigned char>(c); // a quote, question mark or backslash
}

// The steps a type is followed through: typedef names, tags and bodies
// within bodies (a loop of names is no type).
constexpr int kMaxTypeSteps = 16;
// The largest object of the 32-bit target, in bytes (PTRDIFF_MAX).
constexpr uint64_t kLargestObject = INT32_MAX;

// C99's expression grammar, as far as an initialiser of the generated tables
// can hold it: the conditional expression down to primaries, casts and
// sizeof with type names of keywords, tags, one typedef name and pointers;
// its constant parts worked out as the target's compiler does. Chains of
// prefix operators, casts and ?: are read in loops and brackets are nested
// at most ZoltCMaxExpressionNesting deep, so that no text runs the stack out.
class CParser {
public:
    CParser(const std::vector<Token>& tokens, const ZoltCTypeNames& types, const ZoltCIncompleteTypes& incomplete)
        : m_tokens(tokens), m_types(types), m_incomplete(incomplete) {}

    std::optional<Reason> Whole(Operand& result) {
        int depth = 0;
        for (const Token& token : m_tokens) {
            if (token.kind != Tok::kPunct)
                continue;
            if (token.text == "(" || token.text == "[" || token.text == "?")
                ++depth;
            else if (token.text == ")" || token.text == "]" || token.text == ":")
                --depth;
            if (depth > ZoltCMaxExpressionNesting)
                return Reason{"上限を超える括弧の入れ子の深さ", "brackets nested deeper than the limit",
                              std::to_string(ZoltCMaxExpressionNesting), true};
        }
        result = Conditional(true);
        if (!m_reason && m_at < m_tokens.size())
            Fail({"式の後に続く字句", "a token after the end of the expression", std::string(Peek().text)});
        return m_reason;
    }

private:
    const Token& Peek(size_t ahead = 0) const {
        static const Token end;
        return m_at + ahead < m_tokens.size() ? m_tokens[m_at + ahead] : end;
    }
    bool IsPunct(const char* punct, size_t ahead = 0) const {
        return Peek(ahead).kind == Tok::kPunct && Peek(ahead).text == punct;
    }
    bool Accept(const char* punct) {
        if (!IsPunct(punct))
            return false;
        ++m_at;
        return true;
    }
    void Expect(const char* punct) {
        if (m_reason)
            return;
        if (!Accept(punct)) {
            if (Peek().kind == Tok::kEnd)
                Fail(std::strcmp(punct, ")") == 0 || std::strcmp(punct, "]") == 0
                         ? Reason{"閉じていない括弧", "an unbalanced bracket", ""}
                         : kIncomplete);
            else
                Fail({"ここに置けない字句", "a token out of place", std::string(Peek().text)});
        }
    }
    // One more prefix operator, cast, sizeof, bracket or ?:, or binary
    // operator: false (and refused) past the limit.
    bool Counted(bool binary) {
        if (binary ? ++m_binaries > kMaxBinaries : ++m_prefixes > kMaxPrefixes) {
            Fail(binary ? kManyBinaries : kManyPrefixes);
            return false;
        }
        return true;
    }
    void Fail(Reason reason) {
        if (!m_reason)
            m_reason = std::move(reason);
    }
    void Refuse(const Reason& reason, std::string_view op) {
        Reason told = reason;
        told.token = std::string(op);
        told.compiler = true;
        Fail(told);
    }

    // c1 ? m1 : c2 ? m2 : ... : last, its arms read in a loop.
    Operand Conditional(bool evaluated) {
        struct Arm {
            Operand test;
            Operand chosen;
            bool evaluated;
        };
        std::vector<Arm> arms;
        Operand last = Binary(0, evaluated);
        while (!m_reason && Accept("?") && Counted(false)) {
            InBooleanContext(last);
            static const std::string_view arithmetic[] = {"*", "/", "%", "+", "-", "<<", ">>"};
            if (last.rightBoolean && std::find(std::begin(arithmetic), std::end(arithmetic), last.top) != std::end(arithmetic))
                Fail({"コンパイラが括弧を求める演算子の組み合わせ", "operators the compiler asks brackets for",
                      std::string(last.top) + " ?:", true});
            const bool decided = last.known && last.type != CType::kUnknown;
            Operand chosen = Conditional(evaluated && !(decided && last.value == 0));
            Expect(":");
            arms.push_back({last, chosen, evaluated});
            evaluated = evaluated && !(decided && last.value != 0);
            last = Binary(0, evaluated);
        }
        for (size_t i = arms.size(); i-- > 0 && !m_reason;)
            last = Choose(arms[i].test, arms[i].chosen, last, arms[i].evaluated);
        return last;
    }

    // A constant result of << taken as a truth value.
    void InBooleanContext(const Operand& operand) {
        if (operand.shifted && operand.known)
            Refuse({"真偽値として使う << の定数", "a constant result of << taken as a truth value", ""}, "<<");
    }

    Operand Choose(const Operand& test, const Operand& yes, const Operand& no, bool evaluated) {
        Operand result;
        result.top = "?";
        if (yes.type == CType::kUnknown || no.type == CType::kUnknown)
            return result;
        result.type = Common(yes.type, no.type);
        if (IsUnsigned(result.type) && evaluated)
            for (const Operand* arm : {&yes, &no})
                if (!IsUnsigned(arm->type) && Bits(arm->type) <= Bits(result.type) && !arm->boolean &&
                    (!arm->known || arm->value < 0)) {
                    Refuse(kSignedness, "?:");
                    return result;
                }
        if (test.known && test.type != CType::kUnknown) {
            const Operand& chosen = test.value != 0 ? yes : no;
            result.known = chosen.known;
            result.value = Wrapped(chosen.value, Bits(result.type), IsUnsigned(result.type));
        }
        return result;
    }

    // The binary operators by precedence, loosest first; the depth of this
    // recursion is bounded by the levels times the brackets' nesting.
    Operand Binary(size_t level, bool evaluated) {
        static const std::vector<std::vector<const char*>> levels = {
            {"||"},       {"&&"},     {"|"},          {"^"}, {"&"}, {"==", "!="}, {"<", ">", "<=", ">="},
            {"<<", ">>"}, {"+", "-"}, {"*", "/", "%"}};
        if (level == levels.size())
            return Unary(evaluated);
        Operand left = Binary(level + 1, evaluated);
        // Only a punctuator can be an operator: the end of a primary
        // followed by nothing more is the usual case.
        while (!m_reason && Peek().kind == Tok::kPunct) {
            const char* found = nullptr;
            for (const char* op : levels[level])
                if (Accept(op)) {
                    found = op;
                    break;
                }
            if (!found || !Counted(true))
                break;
            const std::string_view op = found;
            bool rightEvaluated = evaluated;
            if ((op == "&&" || op == "||") && left.known && left.type != CType::kUnknown)
                rightEvaluated = evaluated && ((left.value != 0) == (op == "&&"));
            const Operand right = Binary(level + 1, rightEvaluated);
            if (m_reason)
                break;
            left = Apply(op, left, right, evaluated);
            left.top = op;
            left.boolean = IsComparison(op) || op == "&&" || op == "||";
            left.shifted = op == "<<";
            left.rightBoolean = right.boolean || right.boolType;
        }
        return left;
    }

    Operand Apply(std::string_view op, const Operand& a, const Operand& b, bool evaluated) {
        Operand result;
        if (BracketsAsked(op, a.top) || BracketsAsked(op, b.top)) {
            Fail({"コンパイラが括弧を求める演算子の組み合わせ",
                  "operators the compiler asks brackets for", std::string(BracketsAsked(op, a.top) ? a.top : b.top) +
                                                                  " " + std::string(op),
                  true});
            return result;
        }
        if ((op == "|" || op == "^" || op == "&") && a.top == "!") {
            Fail({"コンパイラが括弧を求める演算子の組み合わせ", "operators the compiler asks brackets for",
                  "! " + std::string(op), true});
            return result;
        }
        if (IsComparison(op) && a.top == "!") {
            Fail({"比較の左辺だけにかかる !", "a ! that applies to the left of a comparison only",
                  std::string(op), true});
            return result;
        }
        if (op == "&&" || op == "||") {
            InBooleanContext(a);
            InBooleanContext(b);
            if (!a.boolType && b.known && b.type != CType::kUnknown && b.value != 0 && b.value != 1) {
                Refuse({"0 でも 1 でもない定数の論理演算子のオペランド",
                        "a constant operand of a logical operator that is neither 0 nor 1", ""},
                       op);
                return result;
            }
            result.type = CType::kInt;
            const bool aKnown = a.known && a.type != CType::kUnknown;
            const bool bKnown = b.known && b.type != CType::kUnknown;
            if (op == "&&") {
                if ((aKnown && a.value == 0) || (bKnown && b.value == 0 && aKnown))
                    result = Integer(CType::kInt, 0);
                else if (aKnown && bKnown)
                    result = Integer(CType::kInt, 1);
            } else {
                if ((aKnown && a.value != 0) || (bKnown && b.value != 0 && aKnown))
                    result = Integer(CType::kInt, 1);
                else if (aKnown && bKnown)
                    result = Integer(CType::kInt, 0);
            }
            return result;
        }
        // "2 ^ 3" and "10 ^ 2" written as powers.
        if (op == "^" && (a.literal == "2" || a.literal == "10") && !b.literal.empty() &&
            std::all_of(b.literal.begin(), b.literal.end(), IsDigit) && (b.literal == "0" || b.literal[0] != '0')) {
            Refuse({"累乗のような ^", "a ^ that reads as a power", ""}, op);
            return result;
        }
        if ((op == "/" || op == "%") && b.known && b.type != CType::kUnknown && b.value == 0) {
            Refuse(kDivisionByZero, op);
            return result;
        }
        if (op == "<<" || op == ">>") {
            const int bits = a.type == CType::kUnknown ? 64 : Bits(a.type);
            if (b.known && b.type != CType::kUnknown && (b.value < 0 || b.value >= bits)) {
                Refuse(kShiftCount, op);
                return result;
            }
            if (op == "<<" && a.known && a.type != CType::kUnknown && a.value < 0) {
                Refuse(kNegativeShift, op);
                return result;
            }
            result.type = a.type;
            if (a.type == CType::kUnknown || !a.known || !b.known || b.type == CType::kUnknown)
                return result;
            const Wide value = op == "<<" ? a.value * (Wide(1) << int(b.value)) : a.value >> int(b.value);
            // Beyond the sign bit too: refused even where it is not evaluated.
            if (!IsUnsigned(a.type) && value > Highest(a.type) * 2 + 1) {
                Refuse(kOverflow, op);
                return result;
            }
            return Fitted(a.type, value, evaluated, op);
        }
        if (a.type == CType::kUnknown || b.type == CType::kUnknown) {
            if (IsComparison(op))
                result.type = CType::kInt;
            return result;
        }
        const CType common = Common(a.type, b.type);
        if (IsComparison(op)) {
            result.type = CType::kInt;
            // gcc's sign-compare, where the comparison is evaluated: not for
            // a signed side known not negative, nor for an equality whose
            // unsigned side is known and would fit the signed type.
            const Operand& unsignedSide = IsUnsigned(a.type) ? a : b;
            const bool fitsSigned = unsignedSide.known && unsignedSide.value <= (Highest(common) >> 1);
            if (IsUnsigned(common) && evaluated && !((op == "==" || op == "!=") && fitsSigned))
                for (const Operand* side : {&a, &b})
                    if (!IsUnsigned(side->type) && !side->boolean && (!side->known || side->value < 0)) {
                        Refuse(kSignedness, op);
                        return result;
                    }
            // A _Bool against an integer constant that decides the comparison alone.
            for (const Operand* side : {&a, &b}) {
                const Operand& other = side == &a ? b : a;
                if (side->boolType && other.known && !other.literal.empty()) {
                    bool results[2];
                    for (int truth = 0; truth < 2; ++truth) {
                        const Wide x = side == &a ? truth : other.value;
                        const Wide y = side == &a ? other.value : truth;
                        const Wide cx = Wrapped(x, Bits(common), IsUnsigned(common));
                        const Wide cy = Wrapped(y, Bits(common), IsUnsigned(common));
                        results[truth] = op == "==" ? cx == cy : op == "!=" ? cx != cy : op == "<" ? cx < cy
                                       : op == ">"  ? cx > cy  : op == "<=" ? cx <= cy : cx >= cy;
                    }
                    if (results[0] == results[1]) {
                        Refuse({"_Bool と定数の常に決まる比較", "a _Bool compared with a constant, always true or false",
                                ""},
                               op);
                        return result;
                    }
                }
            }
            // An unsigned comparison with 0, always true or always false
            // (x >= 0, x < 0, 0 <= x, 0 > x), evaluated or not: gcc lets
            // it pass only for a constant x the signed type holds too (1U,
            // not 0x80000000 or ~0U); of a calculation whose value is not
            // known here, that is not known either.
            const bool zeroRight = op == ">=" || op == "<";
            const Operand& zero = zeroRight ? b : a;
            const Operand& other = zeroRight ? a : b;
            const bool beyondSigned =
                other.known ? Wrapped(other.value, Bits(common), true) > (Highest(common) >> 1) : !other.top.empty();
            if ((zeroRight || op == "<=" || op == ">") && IsUnsigned(common) && zero.known && zero.value == 0 &&
                beyondSigned) {
                Refuse({"符号なしの計算と 0 の常に決まる比較",
                        "an unsigned calculation compared with 0, always true or always false", ""},
                       op);
                return result;
            }
            if (!a.known || !b.known)
                return result;
            const Wide x = Wrapped(a.value, Bits(common), IsUnsigned(common));
            const Wide y = Wrapped(b.value, Bits(common), IsUnsigned(common));
            const bool truth = op == "==" ? x == y : op == "!=" ? x != y : op == "<" ? x < y
                             : op == ">"  ? x > y  : op == "<=" ? x <= y : x >= y;
            return Integer(CType::kInt, truth ? 1 : 0);
        }
        result.type = common;
        // Whatever the other operand is, times 0 is 0.
        if (op == "*" && ((a.known && a.value == 0) || (b.known && b.value == 0)))
            return Integer(common, 0);
        if (!a.known || !b.known)
            return result;
        const Wide x = Wrapped(a.value, Bits(common), IsUnsigned(common));
        const Wide y = Wrapped(b.value, Bits(common), IsUnsigned(common));
        Wide value = 0;
        if (op == "+")
            value = x + y;
        else if (op == "-")
            value = x - y;
        else if (op == "*")
            value = x * y;
        else if (op == "/")
            value = x / y;
        else if (op == "%")
            value = x % y;
        else if (op == "&")
            value = x & y;
        else if (op == "|")
            value = x | y;
        else
            value = x ^ y;
        if (op == "%" && !IsUnsigned(common) && x == Lowest(common) && y == -1 && evaluated) {
            Refuse(kOverflow, op);
            return result;
        }
        return Fitted(common, value, evaluated, op);
    }

    // value in type: an unsigned type wraps; a signed one that cannot hold
    // it overflows, which the compilers refuse where it is evaluated.
    Operand Fitted(CType type, Wide value, bool evaluated, std::string_view op) {
        if (!IsUnsigned(type) && (value < Lowest(type) || value > Highest(type))) {
            if (evaluated)
                Refuse(kOverflow, op);
            // Where it is not evaluated it is no constant the compilers look at.
            Operand unknown;
            unknown.type = type;
            return unknown;
        }
        return Integer(type, Wrapped(value, Bits(type), IsUnsigned(type)));
    }

    // Whether a type name starts ahead tokens from here: a type keyword, a
    // tag, or one name followed by pointers or qualifiers and the closing
    // bracket. certain: nothing but a type name can stand there.
    bool TypeNameAhead(bool& certain, size_t from = 0) const {
        certain = true;
        size_t ahead = from;
        bool alone = false;
        if (!TypeNameAt(ahead, alone))
            return false;
        // A name the caller or the standard headers know as a type is one.
        if (!alone || (m_types && !m_types(Peek(from).text).empty()) || StandardType(Peek(from).text))
            return true;
        // "(name)" alone: a cast when what follows can only be its operand,
        // or is a bracket that opens a certain cast ("(VP_INT)(UB *)buf").
        certain = false;
        const Token& next = Peek(ahead + 1);
        if (next.kind == Tok::kPunct && next.text == "(") {
            size_t inner = ahead + 2;
            bool innerAlone = false;
            return TypeNameAt(inner, innerAlone) && !innerAlone;
        }
        return next.kind == Tok::kName || next.kind == Tok::kNumber || next.kind == Tok::kCharacter ||
               next.kind == Tok::kString ||
               (next.kind == Tok::kPunct && (next.text == "~" || next.text == "!"));
    }

    // Whether a type name starts at token at: keywords or a tag (alone:
    // false), or one name and pointers or qualifiers up to a closing bracket
    // (alone: no pointer or qualifier; at: that bracket).
    bool TypeNameAt(size_t& at, bool& alone) const {
        const Token& first = Peek(at);
        alone = false;
        if (first.kind != Tok::kName)
            return false;
        if (IsTypeKeyword(first.text) || IsTag(first.text))
            return true;
        if (IsAnyKeyword(first.text))
            return false;
        size_t ahead = at + 1;
        bool more = false;
        while (IsPunct("*", ahead) || (Peek(ahead).kind == Tok::kName && IsQualifier(Peek(ahead).text))) {
            more = true;
            ++ahead;
        }
        if (!IsPunct(")", ahead))
            return false;
        alone = !more;
        at = ahead;
        return true;
    }

    // A type name; sized: sizeof's, which an incomplete type cannot be.
    TypeDesc TypeName(bool sized) {
        bool specifier = false;
        bool named = false;
        std::vector<std::string_view> words;
        std::optional<Spec> typedefSpec;
        std::string tagged; // "struct tag"
        while (!m_reason && Peek().kind == Tok::kName) {
            const std::string_view word = Peek().text;
            if (IsTag(word)) {
                ++m_at;
                if (Peek().kind != Tok::kName || IsAnyKeyword(Peek().text)) {
                    Fail({"名前のないタグ", "a tag without a name", std::string(word)});
                    return {};
                }
                tagged = std::string(word) + " " + std::string(Peek().text);
                ++m_at;
                specifier = true;
            } else if (IsTypeKeyword(word)) {
                ++m_at;
                specifier = specifier || !IsQualifier(word);
                words.push_back(word);
            } else if (!IsAnyKeyword(word) && !named && !specifier) {
                ++m_at;
                named = true;
                specifier = true;
                typedefSpec = NamedSpec(word, 0);
            } else {
                break;
            }
        }
        if (!specifier) {
            Fail({"型のない型名", "a type name without a type", std::string(Peek().text)});
            return {};
        }
        bool pointer = false;
        while (!m_reason && (Peek().kind == Tok::kName && IsQualifier(Peek().text) ? (++m_at, true)
                             : Accept("*")                                         ? (pointer = true)
                                                                                   : false))
            ;
        if (pointer)
            return TypeDesc{4, false, false, false};
        const Spec spec = typedefSpec ? *typedefSpec : Spec{KeywordType(words), tagged};
        if (sized) {
            // void, or a tag no file the expression sees gives a body.
            const bool isVoid =
                !typedefSpec && tagged.empty() && std::count(words.begin(), words.end(), "void") != 0;
            if (isVoid || (!spec.tagged.empty() && m_incomplete && m_incomplete(spec.tagged)))
                Fail({"不完全型への sizeof", "sizeof of an incomplete type", isVoid ? "void" : spec.tagged, true});
        }
        return Resolved(spec, 0);
    }

    // The type of type keywords on the target (plain char is unsigned there).
    static TypeDesc KeywordType(const std::vector<std::string_view>& words) {
        const auto has = [&](std::string_view word) { return std::count(words.begin(), words.end(), word); };
        const bool isUnsigned = has("unsigned") != 0;
        if (has("void"))
            return {};
        if (has("float"))
            return TypeDesc{4, false, false, false};
        if (has("double"))
            return TypeDesc{8, false, false, false};
        if (has("_Bool"))
            return TypeDesc{1, true, true, true};
        if (has("char"))
            return TypeDesc{1, true, !has("signed"), false};
        if (has("short"))
            return TypeDesc{2, true, isUnsigned, false};
        return TypeDesc{has("long") >= 2 ? 8u : 4u, true, isUnsigned, false};
    }

    // A type as its declaration gives it: a struct or union named by its tag
    // is laid out only where its size is asked (a pointer to it needs none,
    // and a struct may point at itself).
    struct Spec {
        TypeDesc type;
        std::string tagged; // "struct tag", not laid out yet
    };

    TypeDesc Resolved(const Spec& spec, int steps) const {
        if (spec.tagged.empty() || !m_types || steps >= kMaxTypeSteps)
            return spec.tagged.empty() ? spec.type : TypeDesc{};
        const std::string body = m_types(spec.tagged);
        return body.empty() ? TypeDesc{} : Aggregate(spec.tagged[0] == 'u', Pieces(body), steps + 1);
    }

    // What a typedef name stands for, followed through the names it is
    // declared with (a few steps: a loop of names is no type).
    Spec NamedSpec(std::string_view name, int steps) const {
        const std::string text = m_types && steps < kMaxTypeSteps ? m_types(name) : std::string();
        if (text.empty())
            return {StandardType(name).value_or(TypeDesc{}), {}};
        // The type's text: specifiers, then pointers and qualifiers.
        const std::vector<std::string_view> words = Pieces(text);
        size_t at = 0;
        const std::optional<Spec> base = Specified(words, at, steps + 1);
        if (!base)
            return {};
        for (; at < words.size(); ++at)
            if (words[at] == "*" || (words[at] == "(" && at + 1 < words.size() && words[at + 1] == "*"))
                return {TypeDesc{4, false, false, false}, {}};
            else if (!IsQualifier(words[at]))
                return {};
        return *base;
    }

    // The words and punctuators of a declaration's text.
    static std::vector<std::string_view> Pieces(std::string_view text) {
        std::vector<std::string_view> pieces;
        for (size_t at = 0; at < text.size();) {
            size_t end = at + 1;
            if (IsLetter(text[at]) || IsDigit(text[at]))
                while (end < text.size() && (IsLetter(text[end]) || IsDigit(text[end])))
                    ++end;
            if (!IsBlank(text[at]) && text[at] != '\n')
                pieces.push_back(text.substr(at, end - at));
            at = end;
        }
        return pieces;
    }

    // The type its specifiers give from words[at] on (at: after them):
    // keywords, a typedef name, or a struct or union by its tag or body.
    // None for what is no type of known size here (an enum).
    std::optional<Spec> Specified(const std::vector<std::string_view>& words, size_t& at, int steps) const {
        if (steps >= kMaxTypeSteps)
            return std::nullopt;
        std::vector<std::string_view> keywords;
        std::optional<Spec> named;
        bool specifier = false;
        while (at < words.size()) {
            const std::string_view word = words[at];
            if (IsTag(word)) {
                if (word == "enum" || specifier)
                    return std::nullopt;
                ++at;
                std::string_view tag;
                if (at < words.size() && IsLetter(words[at][0]) && !IsAnyKeyword(words[at]))
                    tag = words[at++];
                if (at < words.size() && words[at] == "{") {
                    size_t close = at + 1;
                    for (int depth = 1; close < words.size(); ++close)
                        if (words[close] == "{")
                            ++depth;
                        else if (words[close] == "}" && --depth == 0)
                            break;
                    if (close >= words.size())
                        return std::nullopt;
                    const std::vector<std::string_view> body(words.begin() + long(at) + 1,
                                                             words.begin() + long(close));
                    named = Spec{Aggregate(word == "union", body, steps + 1), {}};
                    at = close + 1;
                } else if (!tag.empty()) {
                    named = Spec{{}, std::string(word) + " " + std::string(tag)};
                } else {
                    return std::nullopt;
                }
                specifier = true;
            } else if (IsTypeKeyword(word)) {
                specifier = specifier || !IsQualifier(word);
                keywords.push_back(word);
                ++at;
            } else if (!specifier && IsLetter(word[0]) && !IsAnyKeyword(word)) {
                named = NamedSpec(word, steps + 1);
                specifier = true;
                ++at;
            } else {
                break;
            }
        }
        if (!specifier)
            return std::nullopt;
        return named ? *named : Spec{KeywordType(keywords), {}};
    }

    // A struct's or union's size and alignment from its members on the
    // target (each aligned to its own alignment, the whole to the largest);
    // unknown where a member's is, or for a bit-field or a flexible array.
    TypeDesc Aggregate(bool isUnion, const std::vector<std::string_view>& words, int steps) const {
        if (steps >= kMaxTypeSteps)
            return {};
        uint64_t size = 0;
        uint64_t align = 1;
        size_t at = 0;
        while (at < words.size()) {
            const std::optional<Spec> base = Specified(words, at, steps);
            if (!base)
                return {};
            while (true) {
                bool pointer = false;
                while (at < words.size() && (words[at] == "*" || IsQualifier(words[at])))
                    pointer = words[at++] == "*" || pointer;
                if (at + 3 < words.size() && words[at] == "(" && words[at + 1] == "*" && words[at + 3] == ")") {
                    // A pointer to a function: (*name)(parameters).
                    at += 4;
                    pointer = true;
                    if (at >= words.size() || words[at] != "(")
                        return {};
                    for (int depth = 0; at < words.size(); ++at)
                        if (words[at] == "(")
                            ++depth;
                        else if (words[at] == ")" && --depth == 0)
                            break;
                    ++at;
                } else if (at < words.size() && IsLetter(words[at][0]) && !IsAnyKeyword(words[at])) {
                    ++at;
                } else {
                    return {};
                }
                uint64_t count = 1;
                while (at + 2 < words.size() && words[at] == "[" && words[at + 2] == "]") {
                    bool fits = false;
                    if (!IsDigit(words[at + 1][0]) || !IsIntegerConstant(words[at + 1], fits) || !fits)
                        return {};
                    const Operand length = NumberOf(words[at + 1]);
                    if (!length.known || length.value < 1 || length.value > Wide(kLargestObject))
                        return {};
                    count *= uint64_t(length.value);
                    if (count > kLargestObject)
                        return {};
                    at += 3;
                }
                const TypeDesc member = pointer ? TypeDesc{4, false, false, false} : Resolved(*base, steps);
                if (!member.bytes)
                    return {};
                const uint64_t memberAlign = member.align ? member.align : member.bytes;
                const uint64_t bytes = uint64_t(member.bytes) * count;
                size = isUnion ? std::max(size, bytes) : (size + memberAlign - 1) / memberAlign * memberAlign + bytes;
                align = std::max(align, memberAlign);
                if (size > kLargestObject)
                    return {};
                if (at >= words.size() || words[at] != ",")
                    break;
                ++at;
            }
            if (at >= words.size() || words[at] != ";")
                return {};
            ++at;
        }
        if (size == 0)
            return {};
        TypeDesc type;
        type.bytes = uint32_t((size + align - 1) / align * align);
        type.align = uint32_t(align);
        return type;
    }

    static Operand Converted(const Operand& operand, const TypeDesc& type) {
        if (!type.integer || type.bytes == 0)
            return {};
        const CType to = type.bytes == 8 ? (type.isUnsigned ? CType::kULLong : CType::kLLong)
                         : type.bytes == 4 && type.isUnsigned ? CType::kUInt
                                                              : CType::kInt;
        Operand result;
        result.type = to;
        if (!operand.known || operand.type == CType::kUnknown)
            return result;
        Wide value = operand.value;
        if (type.boolean)
            value = value != 0;
        else
            value = Wrapped(value, int(type.bytes) * 8, type.isUnsigned);
        return Integer(to, Wrapped(value, Bits(to), IsUnsigned(to)));
    }

    // Prefix operators, casts and sizeof, then a postfix expression; the
    // prefixes are read in a loop and applied from the inside out.
    Operand Unary(bool evaluated) {
        struct Prefix {
            std::string_view op; // "&", "*", "+", "-", "~", "!", "cast", "sizeof"
            TypeDesc type;
        };
        std::vector<Prefix> prefixes;
        bool inSizeof = false;
        bool afterSizeof = false;
        Operand operand;
        bool done = false;
        while (!m_reason) {
            bool matched = false;
            for (const char* op : {"&", "*", "+", "-", "~", "!"})
                if (Accept(op)) {
                    prefixes.push_back({op, {}});
                    Counted(false);
                    matched = true;
                    break;
                }
            if (matched) {
                afterSizeof = false;
                continue;
            }
            if (Peek().kind == Tok::kName && Peek().text == "sizeof") {
                ++m_at;
                if (IsPunct("(")) {
                    ++m_at;
                    bool certain = false;
                    if (TypeNameAhead(certain) && certain) {
                        const TypeDesc type = TypeName(true);
                        Expect(")");
                        Counted(false);
                        operand.top = {};
                        if (type.bytes)
                            operand = Integer(CType::kUInt, type.bytes);
                        else
                            operand.type = CType::kUInt;
                        done = true;
                        break;
                    }
                    --m_at;
                }
                prefixes.push_back({"sizeof", {}});
                Counted(false);
                inSizeof = true;
                afterSizeof = true;
                continue;
            }
            if (!afterSizeof && IsPunct("(")) {
                ++m_at;
                bool certain = false;
                if (TypeNameAhead(certain)) {
                    const TypeDesc type = TypeName(false);
                    Expect(")");
                    prefixes.push_back({"cast", type});
                    Counted(false);
                    continue;
                }
                --m_at;
            }
            break;
        }
        if (m_reason)
            return {};
        if (!done)
            operand = Postfix(evaluated && !inSizeof);
        size_t firstSizeof = prefixes.size();
        for (size_t j = 0; j < prefixes.size() && firstSizeof == prefixes.size(); ++j)
            if (prefixes[j].op == "sizeof")
                firstSizeof = j;
        for (size_t i = prefixes.size(); i-- > 0 && !m_reason;) {
            const Prefix& prefix = prefixes[i];
            const std::string_view op = prefix.op;
            const bool known = operand.known && operand.type != CType::kUnknown;
            // Evaluated unless under a sizeof further out.
            const bool here = evaluated && !(firstSizeof < i);
            Operand result;
            if (op == "cast") {
                result = Converted(operand, prefix.type);
                result.boolType = prefix.type.boolean;
            } else if (op == "sizeof") {
                result.type = CType::kUInt;
                if (operand.type != CType::kUnknown)
                    result = Integer(CType::kUInt, Bits(operand.type) / 8);
            } else if (op == "!") {
                InBooleanContext(operand);
                result.type = CType::kInt;
                if (known)
                    result = Integer(CType::kInt, operand.value == 0 ? 1 : 0);
                result.top = "!";
                result.boolean = true;
            } else if (op == "~" && operand.boolean) {
                Refuse({"真偽値のビット反転", "a bitwise ~ of a truth value", ""}, op);
            } else if (op == "+" || op == "-" || op == "~") {
                result.type = operand.type;
                if (known) {
                    const Wide value = op == "+" ? operand.value : op == "-" ? -operand.value : ~operand.value;
                    if (op == "-")
                        result = Fitted(operand.type, value, here, op);
                    else
                        result = Integer(operand.type, Wrapped(value, Bits(operand.type), IsUnsigned(operand.type)));
                }
            }
            // & and *: an address or what it points at, no integer known here.
            if (op != "!")
                result.top = {};
            operand = result;
        }
        return operand;
    }

    Operand Postfix(bool evaluated) {
        Operand operand = Primary(evaluated);
        while (!m_reason) {
            if (Accept("[") && Counted(false)) {
                Conditional(evaluated);
                Expect("]");
            } else if (Accept("(") && Counted(false)) {
                if (!Accept(")")) {
                    Conditional(evaluated);
                    // One argument at most: the lexer refuses the comma
                    // (a macro of the user's own, such as CTX(3)).
                    Expect(")");
                }
            } else if (Accept(".") || Accept("->")) {
                if (Peek().kind != Tok::kName || IsAnyKeyword(Peek().text)) {
                    Fail(Peek().kind == Tok::kEnd ? kIncomplete
                                                  : Reason{"ここに置けない字句", "a token out of place",
                                                           std::string(Peek().text)});
                    return {};
                }
                ++m_at;
            } else {
                return operand;
            }
            operand = {};
        }
        return operand;
    }

    Operand Primary(bool evaluated) {
        if (m_reason)
            return {};
        const Token& token = Peek();
        switch (token.kind) {
        case Tok::kEnd:
            Fail(kIncomplete);
            return {};
        case Tok::kNumber: {
            ++m_at;
            Operand number = NumberOf(token.text);
            number.literal = token.text;
            return number;
        }
        case Tok::kCharacter: {
            ++m_at;
            return Integer(CType::kInt, CharacterValue(token.text));
        }
        case Tok::kString:
            // Adjacent literals are one.
            while (Peek().kind == Tok::kString)
                ++m_at;
            return {};
        case Tok::kName:
            // A name the implementation defines is an operand like any
            // other (__LINE__); only a keyword is none.
            if (IsAnyKeyword(token.text)) {
                Fail({"ここに置けないキーワード", "a keyword out of place", std::string(token.text)});
                return {};
            }
            ++m_at;
            return {};
        case Tok::kPunct:
            if (Accept("(") && Counted(false)) {
                Operand inner = Conditional(evaluated);
                Expect(")");
                inner.top = {};
                inner.literal = {};
                inner.rightBoolean = false;
                return inner;
            }
            if (token.text == ")" || token.text == "]")
                Fail({"閉じていない括弧", "an unbalanced bracket", std::string(token.text)});
            else
                Fail({"ここに置けない字句", "a token out of place", std::string(token.text)});
            return {};
        }
        return {};
    }

    const std::vector<Token>& m_tokens;
    const ZoltCTypeNames& m_types;
    const ZoltCIncompleteTypes& m_incomplete;
    size_t m_at = 0;
    std::optional<Reason> m_reason;
    size_t m_prefixes = 0;
    size_t m_binaries = 0;
};

std::string Empty() {
    return ZoltpSaid("空です。", "empty.");
}

} // namespace

bool ZoltCRole::IsText() const {
    return kind != ZoltCRoleKind::kInteger && kind != ZoltCRoleKind::kChoice;
}

bool ZoltCRole::IsNone(std::string_view text) const {
    if (!optional)
        return false;
    return kind == ZoltCRoleKind::kExpression ? Trimmed(text).empty() : text.empty();
}

std::string ZoltCRole::Describe() const {
    static const char* const names[] = {"name",   "id",      "integer", "expression", "header",
                                        "string", "address", "choice",  "file"};
    std::string text = optional ? "optional " : "";
    text += names[size_t(kind)];
    if (kind == ZoltCRoleKind::kInteger)
        text += std::string(" ") + ZoltCTypeName(type);
    return text;
}

int64_t ZoltCTypeLowest(ZoltCType type) {
    switch (type) {
    case ZoltCType::kInt8:
        return INT8_MIN;
    case ZoltCType::kInt16:
        return INT16_MIN;
    case ZoltCType::kInt32:
        return INT32_MIN;
    default:
        return 0;
    }
}

int64_t ZoltCTypeHighest(ZoltCType type) {
    switch (type) {
    case ZoltCType::kInt8:
        return INT8_MAX;
    case ZoltCType::kUInt8:
        return UINT8_MAX;
    case ZoltCType::kInt16:
        return INT16_MAX;
    case ZoltCType::kUInt16:
        return UINT16_MAX;
    case ZoltCType::kInt32:
        return INT32_MAX;
    case ZoltCType::kUInt32:
        return UINT32_MAX;
    case ZoltCType::kNone:
        break;
    }
    return 0;
}

const char* ZoltCTypeName(ZoltCType type) {
    static const char* const names[] = {"", "B", "UB", "H", "UH", "W", "UW"};
    return names[size_t(type)];
}

bool ZoltIsCCompilerKeyword(std::string_view word) {
    // The first characters of the compilers' keywords ('_' for each so far),
    // gathered once: a word with another one is no keyword without a search.
    static const std::array<bool, 256> firsts = [] {
        std::array<bool, 256> seen{};
        for (const ZoltCImplementationName& name : ZoltCImplementationNames())
            if (name.kind == ZoltCNameKind::kKeyword && name.name[0] != '\0')
                seen[static_cast<unsigned char>(name.name[0])] = true;
        return seen;
    }();
    if (word.empty() || !firsts[static_cast<unsigned char>(word[0])])
        return false;
    const ZoltCImplementationName* found = ZoltFindCImplementationName(word);
    return found && found->kind == ZoltCNameKind::kKeyword;
}

bool ZoltIsCKeyword(std::string_view word) {
    return ZoltIsC99Keyword(word) || ZoltIsCCompilerKeyword(word);
}

std::string ZoltCImplementationNameProblem(std::string_view name) {
    const ZoltCImplementationName* found = ZoltFindCImplementationName(name);
    if (found && found->origin)
        return ZoltpSaid("", "a name ") + found->origin + ZoltpSaid(" が定義する名前です。", " defines.");
    if (found || ZoltIsCBuiltinFamily(name))
        return ZoltpSaid("C コンパイラが定義する名前です。", "a name the compiler defines.");
    return {};
}

bool ZoltIsCName(std::string_view name) {
    return ZoltIsCIdentifier(name) && ZoltCImplementationNameProblem(name).empty();
}

bool ZoltHasTrigraph(std::string_view text) {
    for (size_t at = text.find("??"); at != std::string_view::npos; at = text.find("??", at + 1))
        if (at + 2 < text.size() && std::strchr("=/'()!<>-", text[at + 2]) && text[at + 2] != '\0')
            return true;
    return false;
}

namespace {

// The tokens of text, or why it holds none of C's.
std::optional<Reason> Tokens(std::string_view text, std::vector<Token>& tokens) {
    for (char c : text) {
        const unsigned char u = static_cast<unsigned char>(c);
        if ((u < 0x20 && c != '\t') || u == 0x7F)
            return kControl;
        if (u >= 0x80)
            return kNonAscii;
    }
    if (ZoltHasTrigraph(text))
        return kTrigraph;
    return CLexer(text).Split(tokens);
}

} // namespace

std::vector<ZoltCToken> ZoltCSplitExpression(std::string_view text) {
    std::vector<Token> tokens;
    if (Tokens(text, tokens))
        tokens.clear();
    return tokens;
}

ZoltCEvaluation ZoltCEvaluateExpression(std::string_view text, const ZoltCTypeNames& types,
                                        const ZoltCIncompleteTypes& incomplete) {
    const auto refused = [](const Reason& reason) {
        ZoltCEvaluation evaluation;
        if (reason.compiler)
            evaluation.problem = ZoltpSaid("コンパイラが受け付けない式です (", "an expression the compiler refuses (") +
                                 Told(reason) + ZoltpSaid(")。", ").");
        else
            evaluation.problem =
                ZoltpSaid("C の式ではありません (", "not a C expression (") + Told(reason) + ZoltpSaid(")。", ").");
        return evaluation;
    };
    std::vector<Token> tokens;
    if (auto reason = Tokens(text, tokens))
        return refused(*reason);
    ZoltCEvaluation evaluation;
    if (tokens.empty()) {
        evaluation.problem = Empty();
        return evaluation;
    }
    Operand result;
    if (auto reason = CParser(tokens, types, incomplete).Whole(result))
        return refused(*reason);
    if (result.known && result.type != CType::kUnknown) {
        evaluation.known = true;
        evaluation.negative = result.value < 0;
        evaluation.magnitude = uint64_t(result.value < 0 ? -result.value : result.value);
    }
    return evaluation;
}

std::string ZoltCExpressionProblem(std::string_view text) {
    return ZoltCEvaluateExpression(text).problem;
}

std::string ZoltCRoleProblem(const ZoltCRole& role, int64_t value) {
    switch (role.kind) {
    case ZoltCRoleKind::kInteger: {
        const int64_t lowest = ZoltCTypeLowest(role.type);
        const int64_t highest = ZoltCTypeHighest(role.type);
        if (value < lowest || value > highest)
            return ZoltpProblemOutside(ZoltSettingLimits::Range(lowest, highest));
        return {};
    }
    case ZoltCRoleKind::kChoice:
    case ZoltCRoleKind::kAddress:
        if (value < 0 || value > int64_t(UINT32_MAX))
            return ZoltpProblemOutside(ZoltSettingLimits::Range(0, UINT32_MAX));
        return {};
    default:
        return ZoltCRoleProblem(role, std::to_string(value));
    }
}

std::string ZoltCRoleProblem(const ZoltCRole& role, std::string_view text) {
    if (role.IsNone(text))
        return {};
    switch (role.kind) {
    case ZoltCRoleKind::kName:
    case ZoltCRoleKind::kIdName:
        if (text.empty())
            return Empty();
        if (!ZoltIsCIdentifier(text))
            return ZoltpProblemNotIdentifier();
        return ZoltCImplementationNameProblem(text);
    case ZoltCRoleKind::kExpression:
        return ZoltCExpressionProblem(text);
    case ZoltCRoleKind::kHeader:
        if (text.empty())
            return Empty();
        for (char c : text) {
            const unsigned char u = static_cast<unsigned char>(c);
            if (u < 0x20 || u == 0x7F || c == '"')
                return ZoltpSaid("#include \"...\" に書けません (制御文字か '\"')。",
                                 "cannot stand in #include \"...\" (a control character or '\"').");
        }
        if (ZoltHasTrigraph(text))
            return ZoltpSaid("#include \"...\" に書けません (トライグラフ)。",
                             "cannot stand in #include \"...\" (a trigraph).");
        // A compiler may read "x\" as an escaped closing quote.
        if (text.back() == '\\')
            return ZoltpSaid("#include \"...\" に書けません (最後の '\\')。",
                             "cannot stand in #include \"...\" (a '\\' at its end).");
        return {};
    case ZoltCRoleKind::kString:
        return {};
    case ZoltCRoleKind::kFile:
        return text.empty() ? Empty() : std::string();
    case ZoltCRoleKind::kAddress: {
        // Written with a suffix of the generator's: the digits alone, and no
        // leading zero, which C would read as octal.
        int64_t value = 0;
        const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
        bool digits = !text.empty();
        for (size_t i = hex ? 2 : 0; i < text.size(); ++i)
            digits = digits && (hex ? IsHexDigit(text[i]) : IsDigit(text[i]));
        if (!digits || (!hex && text.size() > 1 && text[0] == '0') ||
            !ZoltParseInteger(text, 0, UINT32_MAX, value, ZoltNumberSyntax::kDecimalOrHex))
            return ZoltpSaid("0～0xFFFFFFFF のアドレス (10 進数か 0x と 16 進数) ではありません。",
                             "not an address from 0 to 0xFFFFFFFF (decimal digits, or 0x and hexadecimal "
                             "digits).");
        return {};
    }
    case ZoltCRoleKind::kInteger:
    case ZoltCRoleKind::kChoice: {
        int64_t value = 0;
        const int64_t lowest = role.kind == ZoltCRoleKind::kInteger ? ZoltCTypeLowest(role.type) : 0;
        const int64_t highest =
            role.kind == ZoltCRoleKind::kInteger ? ZoltCTypeHighest(role.type) : UINT32_MAX;
        if (!ZoltParseInteger(text, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max(),
                              value))
            return ZoltpProblemUnreadable(ZoltSettingLimits::Range(lowest, highest));
        return ZoltCRoleProblem(role, value);
    }
    }
    return {};
}
