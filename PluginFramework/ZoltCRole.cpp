#include "PluginFramework/ZoltCRole.h"

#include "PluginFramework/ZoltCImplementationNames.h"
#include "PluginFramework/ZoltSettingReading.h"

#include <array>
#include <cstring>
#include <limits>
#include <optional>
#include <set>
#include <vector>

namespace {

bool IsLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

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

const std::set<std::string_view>& Keywords() {
    static const std::set<std::string_view> keywords = {
        "auto",     "break",  "case",   "char",     "const",     "continue", "default",  "do",
        "double",   "else",   "enum",   "extern",   "float",     "for",      "goto",     "if",
        "inline",   "int",    "long",   "register", "restrict",  "return",   "short",    "signed",
        "sizeof",   "static", "struct", "switch",   "typedef",   "union",    "unsigned", "void",
        "volatile", "while",  "_Bool",  "_Complex", "_Imaginary"};
    return keywords;
}

// A keyword of C or of a compiler: no operand, member or type name.
bool IsAnyKeyword(std::string_view word) {
    return Keywords().count(word) != 0 || ZoltIsCCompilerKeyword(word);
}

// The keywords that make up a type name in a cast or sizeof.
bool IsTypeKeyword(std::string_view word) {
    static const std::set<std::string_view> words = {"void",  "char",     "short",   "int",      "long",
                                                     "float", "double",   "signed",  "unsigned", "_Bool",
                                                     "const", "volatile", "restrict"};
    return words.count(word) != 0;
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
    std::string token; // the piece at fault, shown after the reason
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

enum class Tok { kEnd, kName, kNumber, kCharacter, kString, kPunct };

struct Token {
    Tok kind = Tok::kEnd;
    std::string_view text;
};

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

// An integer constant as C reads it: whether it is one, and whether its
// value fits the type C gives it (a decimal constant without 'u' must fit
// long long: a larger one is taken as unsigned only with a warning).
bool IsIntegerConstant(std::string_view text, bool& fits) {
    size_t at = 0;
    int base = 10;
    if (text.size() > 1 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        at = 2;
    } else if (text[0] == '0') {
        base = 8;
    }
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
                while (m_at < m_text.size() && (IsLetter(m_text[m_at]) || IsDigit(m_text[m_at])))
                    ++m_at;
                tokens.push_back({Tok::kName, m_text.substr(start, m_at - start)});
            } else if (IsDigit(c) || (c == '.' && m_at + 1 < m_text.size() && IsDigit(m_text[m_at + 1]))) {
                // A preprocessing number, then what C makes of it.
                ++m_at;
                while (m_at < m_text.size()) {
                    const char d = m_text[m_at];
                    if ((d == '+' || d == '-') && std::strchr("eEpP", m_text[m_at - 1]))
                        ++m_at;
                    else if (IsLetter(d) || IsDigit(d) || d == '.')
                        ++m_at;
                    else
                        break;
                }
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
                for (std::string_view refused : kRefusedPuncts)
                    if (m_text.substr(m_at, refused.size()) == refused)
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

// C99's expression grammar, as far as an initialiser of the generated tables
// can hold it: the conditional expression down to primaries, casts and
// sizeof with type names of keywords, tags, one typedef name and pointers.
class CParser {
public:
    explicit CParser(const std::vector<Token>& tokens) : m_tokens(tokens) {}

    std::optional<Reason> Whole() {
        Conditional();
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
    void Fail(Reason reason) {
        if (!m_reason)
            m_reason = std::move(reason);
    }

    void Conditional() {
        LogicalOr();
        if (!m_reason && Accept("?")) {
            Conditional();
            Expect(":");
            Conditional();
        }
    }

    // The binary operators by precedence, loosest first.
    void Binary(size_t level) {
        static const std::vector<std::vector<const char*>> levels = {
            {"||"},       {"&&"},     {"|"},          {"^"}, {"&"}, {"==", "!="}, {"<", ">", "<=", ">="},
            {"<<", ">>"}, {"+", "-"}, {"*", "/", "%"}};
        if (level == levels.size()) {
            Cast();
            return;
        }
        Binary(level + 1);
        while (!m_reason) {
            bool found = false;
            for (const char* op : levels[level])
                if (Accept(op)) {
                    found = true;
                    break;
                }
            if (!found)
                return;
            Binary(level + 1);
        }
    }
    void LogicalOr() { Binary(0); }

    // Whether a type name starts ahead tokens from here: a type keyword, a
    // tag, or one name followed by pointers or qualifiers and the closing
    // bracket. certain: nothing but a type name can stand there.
    bool TypeNameAhead(bool& certain, size_t from = 0) const {
        const Token& first = Peek(from);
        certain = true;
        if (first.kind != Tok::kName)
            return false;
        if (IsTypeKeyword(first.text) || IsTag(first.text))
            return true;
        if (IsAnyKeyword(first.text))
            return false;
        size_t ahead = from + 1;
        bool more = false;
        while (IsPunct("*", ahead) || (Peek(ahead).kind == Tok::kName && IsQualifier(Peek(ahead).text))) {
            more = true;
            ++ahead;
        }
        if (!IsPunct(")", ahead))
            return false;
        if (more)
            return true;
        // "(name)" alone: a cast when what follows can only be its operand,
        // or is a bracket that opens a certain cast ("(VP_INT)(UB *)buf").
        certain = false;
        const Token& next = Peek(ahead + 1);
        if (next.kind == Tok::kPunct && next.text == "(") {
            bool inner = false;
            return TypeNameAhead(inner, ahead + 2) && inner;
        }
        return next.kind == Tok::kName || next.kind == Tok::kNumber || next.kind == Tok::kCharacter ||
               next.kind == Tok::kString ||
               (next.kind == Tok::kPunct && (next.text == "~" || next.text == "!"));
    }

    void TypeName() {
        bool specifier = false;
        bool named = false;
        while (!m_reason && Peek().kind == Tok::kName) {
            const std::string_view word = Peek().text;
            if (IsTag(word)) {
                ++m_at;
                if (Peek().kind != Tok::kName || IsAnyKeyword(Peek().text)) {
                    Fail({"名前のないタグ", "a tag without a name", std::string(word)});
                    return;
                }
                ++m_at;
                specifier = true;
            } else if (IsTypeKeyword(word)) {
                ++m_at;
                specifier = specifier || !IsQualifier(word);
            } else if (!IsAnyKeyword(word) && !named && !specifier) {
                ++m_at;
                named = true;
                specifier = true;
            } else {
                break;
            }
        }
        if (!specifier)
            Fail({"型のない型名", "a type name without a type", std::string(Peek().text)});
        while (!m_reason &&
               (Accept("*") || (Peek().kind == Tok::kName && IsQualifier(Peek().text) && ++m_at)))
            ;
    }

    void Cast() {
        if (m_reason)
            return;
        if (IsPunct("(")) {
            ++m_at;
            bool certain = false;
            if (TypeNameAhead(certain)) {
                TypeName();
                Expect(")");
                Cast();
                return;
            }
            --m_at;
        }
        Unary();
    }

    void Unary() {
        if (m_reason)
            return;
        for (const char* op : {"&", "*", "+", "-", "~", "!"})
            if (Accept(op)) {
                Cast();
                return;
            }
        if (Peek().kind == Tok::kName && Peek().text == "sizeof") {
            ++m_at;
            if (IsPunct("(")) {
                ++m_at;
                bool certain = false;
                if (TypeNameAhead(certain) && certain) {
                    TypeName();
                    Expect(")");
                    return;
                }
                --m_at;
            }
            Unary();
            return;
        }
        Postfix();
    }

    void Postfix() {
        Primary();
        while (!m_reason) {
            if (Accept("[")) {
                Conditional();
                Expect("]");
            } else if (Accept("(")) {
                if (!Accept(")")) {
                    Conditional();
                    // One argument at most: the lexer refuses the comma
                    // (a macro of the user's own, such as CTX(3)).
                    Expect(")");
                }
            } else if (Accept(".") || Accept("->")) {
                if (Peek().kind != Tok::kName || IsAnyKeyword(Peek().text)) {
                    Fail(Peek().kind == Tok::kEnd ? kIncomplete
                                                  : Reason{"ここに置けない字句", "a token out of place",
                                                           std::string(Peek().text)});
                    return;
                }
                ++m_at;
            } else {
                return;
            }
        }
    }

    void Primary() {
        if (m_reason)
            return;
        const Token& token = Peek();
        switch (token.kind) {
        case Tok::kEnd:
            Fail(kIncomplete);
            return;
        case Tok::kNumber:
        case Tok::kCharacter:
            ++m_at;
            return;
        case Tok::kString:
            // Adjacent literals are one.
            while (Peek().kind == Tok::kString)
                ++m_at;
            return;
        case Tok::kName:
            // A name the implementation defines is an operand like any
            // other (__LINE__); only a keyword is none.
            if (IsAnyKeyword(token.text)) {
                Fail({"ここに置けないキーワード", "a keyword out of place", std::string(token.text)});
                return;
            }
            ++m_at;
            return;
        case Tok::kPunct:
            if (Accept("(")) {
                Conditional();
                Expect(")");
                return;
            }
            if (token.text == ")" || token.text == "]")
                Fail({"閉じていない括弧", "an unbalanced bracket", std::string(token.text)});
            else
                Fail({"ここに置けない字句", "a token out of place", std::string(token.text)});
            return;
        }
    }

    const std::vector<Token>& m_tokens;
    size_t m_at = 0;
    std::optional<Reason> m_reason;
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
    const ZoltCImplementationName* found = ZoltFindCImplementationName(word);
    return found && found->kind == ZoltCNameKind::kKeyword;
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

std::string ZoltCExpressionProblem(std::string_view text) {
    const auto refused = [](const Reason& reason) {
        return ZoltpSaid("C の式ではありません (", "not a C expression (") + Told(reason) +
               ZoltpSaid(")。", ").");
    };
    for (char c : text) {
        const unsigned char u = static_cast<unsigned char>(c);
        if ((u < 0x20 && c != '\t') || u == 0x7F)
            return refused(kControl);
        if (u >= 0x80)
            return refused(kNonAscii);
    }
    if (ZoltHasTrigraph(text))
        return refused(kTrigraph);
    std::vector<Token> tokens;
    if (auto reason = CLexer(text).Split(tokens))
        return refused(*reason);
    if (tokens.empty())
        return Empty();
    if (auto reason = CParser(tokens).Whole())
        return refused(*reason);
    return {};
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
