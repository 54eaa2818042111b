#include "Plugins/CPU/KuvoStdCpuRZA2/CpuNumbers.h"

#include <cctype>
#include <cstring>
#include <ios>
#include <sstream>

namespace {

bool IsHexDigitsAfterPrefix(const std::string& text) {
    if (text.size() < 3 || text[0] != '0' || text[1] != 'x')
        return false;
    for (size_t i = 2; i < text.size(); ++i)
        if (!std::isxdigit(static_cast<unsigned char>(text[i])))
            return false;
    return true;
}

// Stream extraction in the base the text asks for; 0 when nothing is read.
template <class T> T ReadInBase(const std::string& text) {
    const bool hex = IsHexDigitsAfterPrefix(text);
    std::istringstream in(hex ? text.substr(2) : text);
    in.imbue(std::locale::classic());
    T value = 0;
    in >> (hex ? std::hex : std::dec) >> value;
    return in.fail() ? T(0) : value;
}

// Blanks, digits and upper-case letters as the classic locale has them:
// bytes past ASCII are none of them.
bool IsBlankChar(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool IsDigitChar(char c) {
    return c >= '0' && c <= '9';
}

bool IsUpperChar(char c) {
    return c >= 'A' && c <= 'Z';
}

} // namespace

int ParseNumber(const std::string& text) {
    return ReadInBase<int32_t>(text);
}

std::string IntToDecimalString(int value) {
    return std::to_string(value);
}

uint32_t ParseAddress(const std::string& text) {
    // A sign would wrap an unsigned read: no address starts with one.
    size_t first = 0;
    while (first < text.size() && std::isspace(static_cast<unsigned char>(text[first])))
        ++first;
    if (first < text.size() && (text[first] == '-' || text[first] == '+'))
        return 0;
    return ReadInBase<uint32_t>(text);
}

int32_t ParseStrictDecimal(const std::string& text) {
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin])))
        ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1])))
        --end;
    size_t at = begin;
    if (at < end && (text[at] == '-' || text[at] == '+'))
        ++at;
    if (at == end)
        return 0;
    int64_t value = 0;
    for (; at < end; ++at) {
        if (text[at] < '0' || text[at] > '9')
            return 0;
        value = value * 10 + (text[at] - '0');
        if (value > int64_t(INT32_MAX) + 1)
            return 0;
    }
    if (text[begin] == '-')
        value = -value;
    return value < INT32_MIN || value > INT32_MAX ? 0 : int32_t(value);
}

bool MatchNumberedName(const std::string& name, const char* word, bool upperLetters, std::string* number) {
    size_t begin = 0;
    size_t end = name.size();
    while (begin < end && IsBlankChar(name[begin]))
        ++begin;
    while (end > begin && IsBlankChar(name[end - 1]))
        --end;
    const size_t length = std::strlen(word);
    if (end - begin < length || name.compare(begin, length, word) != 0)
        return false;
    // What follows the word: all digits, or all upper-case letters where
    // those are allowed (none at all is both).
    const size_t first = begin + length;
    bool digits = true;
    bool letters = upperLetters;
    for (size_t at = first; at < end && (digits || letters); ++at) {
        digits = digits && IsDigitChar(name[at]);
        letters = letters && IsUpperChar(name[at]);
    }
    if (!digits && !letters)
        return false;
    if (number)
        number->assign(name, first, end - first);
    return true;
}
