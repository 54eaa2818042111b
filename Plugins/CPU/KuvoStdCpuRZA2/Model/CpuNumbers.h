#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

// The number rules of the CPU descriptions and the name patterns of their
// categories.

// Data of combo-box items and radio buttons: a description's data number
// (ZoltParseDataNumber: the whole text, blanks around it aside, decimal or
// "0x"/"0X" and hexadecimal digits, from the smallest 32-bit signed to the
// largest 32-bit unsigned value), a value beyond the signed range as its
// 32-bit two's complement; 0 for anything else.
int ParseNumber(const std::string& text);
// The value in decimal, "-" before a negative one.
std::string IntToDecimalString(int value);

// Addresses and sizes of a chip description: the whole text decimal or
// hexadecimal as above, an unsigned 32-bit number; 0 for anything else.
uint32_t ParseAddress(const std::string& text);
// Counts and ids: the whole text, apart from blanks around it, a decimal
// integer with an optional sign; anything else (hexadecimal included) gives 0.
int32_t ParseStrictDecimal(const std::string& text);

// Whether the whole name, apart from ASCII blanks around it, is the word (a
// plain word of letters, case as given) followed by ASCII digits only or,
// with upperLetters, by A-Z only, or by nothing: "Core0", " Core12 ", "PORTA".
// number gets what follows the word, empty when nothing does; it is left as
// it was when the name does not match.
bool MatchNumberedName(const std::string& name, const char* word, bool upperLetters, std::string* number);

// A project's number as the program writes it: "0", or up to nine decimal
// digits without a leading zero, within the range of T. Such a text is read
// by the settings' reader (ZoltReadSetting) as this value with nothing to
// report and nothing to keep: a caller may take it without the reader. False
// (value untouched) for every other text, which is left to the reader.
template <class T> bool ReadPlainDecimal(std::string_view text, T& value) {
    static_assert(std::is_integral_v<T> && !std::is_same_v<T, bool> && sizeof(T) <= 4, "32-bit integers at most");
    if (text.empty() || text.size() > 9 || (text[0] == '0' && text.size() > 1))
        return false;
    int64_t number = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
        number = number * 10 + (c - '0');
    }
    if (number > int64_t(std::numeric_limits<T>::max()))
        return false;
    value = T(number);
    return true;
}
