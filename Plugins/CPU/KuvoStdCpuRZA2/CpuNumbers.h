#pragma once

#include <cstdint>
#include <string>

// The number rules of the CPU descriptions and the name patterns of their
// categories.

// Data of combo-box items and radio buttons: hexadecimal when the text is
// "0x" followed by hexadecimal digits only, otherwise decimal; read as a
// signed 32-bit number from the start (leading blanks skipped, reading stops
// at the first character that is no digit); 0 when nothing can be read.
int ParseNumber(const std::string& text);
// The value in decimal, "-" before a negative one.
std::string IntToDecimalString(int value);

// Addresses and sizes of a chip description: the same choice of base as
// ParseNumber, read as an unsigned 32-bit number; 0 when nothing can be read.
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
