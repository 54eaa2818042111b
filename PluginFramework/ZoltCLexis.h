#pragma once

// The words and characters of C, written once for every reader of C text: the
// expression roles, the header reader, the identifier check and the build-time
// table of the implementation's names. Header-only, so that the build-time
// tools take it without the framework's library.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

inline constexpr bool ZoltIsCLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

inline constexpr bool ZoltIsCDigit(char c) {
    return c >= '0' && c <= '9';
}

inline constexpr bool ZoltIsCWordChar(char c) {
    return ZoltIsCLetter(c) || ZoltIsCDigit(c);
}

// Where the identifier that starts at text[at] ends.
inline size_t ZoltCWordEnd(std::string_view text, size_t at) {
    while (at < text.size() && ZoltIsCWordChar(text[at]))
        ++at;
    return at;
}

// Whether a preprocessing number starts at text[at]: a digit, or a dot
// before one.
inline bool ZoltIsCNumberStart(std::string_view text, size_t at) {
    return at < text.size() &&
           (ZoltIsCDigit(text[at]) || (text[at] == '.' && at + 1 < text.size() && ZoltIsCDigit(text[at + 1])));
}

// Where the preprocessing number that starts at text[at] ends: letters,
// digits, dots, and a sign after an exponent's e, E, p or P (0x1FU, 1.5e+3).
inline size_t ZoltCNumberEnd(std::string_view text, size_t at) {
    ++at;
    while (at < text.size()) {
        const char c = text[at];
        const char before = text[at - 1];
        if ((c == '+' || c == '-') && (before == 'e' || before == 'E' || before == 'p' || before == 'P'))
            ++at;
        else if (ZoltIsCWordChar(c) || c == '.')
            ++at;
        else
            break;
    }
    return at;
}

// Where the character constant or string literal that starts at text[at]
// (its quote) ends: after its closing quote, or after the end of its line
// where it has none.
inline size_t ZoltCQuotedEnd(std::string_view text, size_t at) {
    const char quote = text[at];
    size_t end = at + 1;
    while (end < text.size() && text[end] != quote && text[end] != '\n')
        end += text[end] == '\\' ? 2 : 1;
    return end + 1 < text.size() ? end + 1 : text.size();
}

// What a piece of C text is, as far as naming goes.
enum class ZoltCLexeme { kWord, kNumber, kQuoted, kBlank, kOther };

inline constexpr bool ZoltIsCBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// The piece of C text that starts at text[at] (at < text.size()): an
// identifier, a preprocessing number, a literal, a blank, or any other
// character alone; answers where it ends.
inline size_t ZoltCLexemeAt(std::string_view text, size_t at, ZoltCLexeme& kind) {
    const char c = text[at];
    if (ZoltIsCLetter(c)) {
        kind = ZoltCLexeme::kWord;
        return ZoltCWordEnd(text, at);
    }
    if (ZoltIsCNumberStart(text, at)) {
        kind = ZoltCLexeme::kNumber;
        return ZoltCNumberEnd(text, at);
    }
    if (c == '"' || c == '\'') {
        kind = ZoltCLexeme::kQuoted;
        return ZoltCQuotedEnd(text, at);
    }
    kind = ZoltIsCBlank(c) ? ZoltCLexeme::kBlank : ZoltCLexeme::kOther;
    return at + 1;
}

// C99's keywords, and whether each is a word of a type name (a type
// specifier or qualifier).
struct ZoltCKeyword {
    std::string_view word;
    bool typeWord;
};

inline constexpr std::array<ZoltCKeyword, 37> kZoltC99Keywords = {{
    {"auto", false},     {"break", false},   {"case", false},     {"char", true},      {"const", true},
    {"continue", false}, {"default", false}, {"do", false},       {"double", true},    {"else", false},
    {"enum", false},     {"extern", false},  {"float", true},     {"for", false},      {"goto", false},
    {"if", false},       {"inline", false},  {"int", true},       {"long", true},      {"register", false},
    {"restrict", true},  {"return", false},  {"short", true},     {"signed", true},    {"sizeof", false},
    {"static", false},   {"struct", false},  {"switch", false},   {"typedef", false},  {"union", false},
    {"unsigned", true},  {"void", true},     {"volatile", true},  {"while", false},    {"_Bool", true},
    {"_Complex", true},  {"_Imaginary", false},
}};

// The keywords of each first character, as a mask of their positions in
// the table: a word meets only those that share its first character
// (readers of C text ask this of every identifier they see).
inline constexpr std::array<uint64_t, 128> kZoltC99KeywordsByFirst = [] {
    static_assert(kZoltC99Keywords.size() <= 64, "one bit per keyword");
    std::array<uint64_t, 128> masks{};
    for (size_t i = 0; i < kZoltC99Keywords.size(); ++i)
        masks[size_t(kZoltC99Keywords[i].word[0]) & 127] |= uint64_t(1) << i;
    return masks;
}();

// The keyword word is, or null.
inline const ZoltCKeyword* ZoltFindC99Keyword(std::string_view word) {
    if (word.empty() || static_cast<unsigned char>(word[0]) >= 128)
        return nullptr;
    for (uint64_t mask = kZoltC99KeywordsByFirst[size_t(word[0])]; mask != 0; mask &= mask - 1) {
        const ZoltCKeyword& keyword = kZoltC99Keywords[size_t(__builtin_ctzll(mask))];
        if (keyword.word == word)
            return &keyword;
    }
    return nullptr;
}

inline bool ZoltIsC99Keyword(std::string_view word) {
    return ZoltFindC99Keyword(word) != nullptr;
}

// A word of C99's type names: void, char … _Bool, _Complex, and the qualifiers.
inline bool ZoltIsCTypeWord(std::string_view word) {
    const ZoltCKeyword* keyword = ZoltFindC99Keyword(word);
    return keyword && keyword->typeWord;
}
