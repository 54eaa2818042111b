#pragma once

// Number and text rules the pages share: what a field holds is read from
// its front by the one number reader (ZoltParseLeadingInteger), and written
// in plain decimal.

#include "Common/StringUtils.h"

#include <cstdint>
#include <string>

namespace GUI {

using ::Trim;

// Leading blanks, an optional sign, then decimal digits up to the first
// character that is no digit; 0 when there are none, the limit of the 64-bit
// range past it.
int64_t ReadLeadingInteger(const std::string& text);
// The same for a number that is never negative: a '-' leads no number (0),
// and one past the largest signed 64-bit value, above any range a field
// has, reads as the largest unsigned 64-bit value.
uint64_t ReadLeadingUnsigned(const std::string& text);

// The characters of a C identifier, the set of the fields that name a
// function or a symbol.
constexpr const char* kZoltpIdentifierChars =
    "_0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

std::string FormatUnsigned(uint64_t value);
std::string FormatSigned(int64_t value);

} // namespace GUI
