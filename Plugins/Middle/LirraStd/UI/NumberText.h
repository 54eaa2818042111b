#pragma once

// Numbers as the stack's windows write and read them (beside the model's
// UIntToString and GetNumericValue, NetNumbers.h).

#include <cstdint>
#include <string>

// The value in base 8 or 16 (lower-case digits, no prefix; a negative value
// is "-" and the digits of its magnitude), else in decimal.
std::string IntToString(int value, int radix);
// The value in decimal.
std::string LongToString(long value);
