#include "Plugins/CPU/KuvoStdCpuRZA2/Model/CpuNumbers.h"

#include "PluginFramework/ZoltSettingReading.h"

#include <cstring>
#include <limits>

namespace {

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
    // A single digit, as most item data are: itself.
    if (text.size() == 1 && IsDigitChar(text[0]))
        return text[0] - '0';
    // A data number beyond the signed range is its 32-bit two's complement.
    return int(int32_t(uint32_t(ZoltParseDataNumber(text))));
}

std::string IntToDecimalString(int value) {
    return std::to_string(value);
}

uint32_t ParseAddress(const std::string& text) {
    int64_t value = 0;
    return ZoltParseInteger(text, 0, std::numeric_limits<uint32_t>::max(), value,
                            ZoltNumberSyntax::kDecimalOrHex)
               ? uint32_t(value)
               : 0;
}

int32_t ParseStrictDecimal(const std::string& text) {
    int64_t value = 0;
    return ZoltParseInteger(text, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(),
                            value)
               ? int32_t(value)
               : 0;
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
