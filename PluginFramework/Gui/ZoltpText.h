#pragma once

// Number and text rules the pages share: what a field holds is read as a
// text stream reads it, and written in plain decimal.

#include "Common/StringUtils.h"

#include <cstdint>
#include <string>

namespace GUI {

using ::Trim;

// Leading blanks, an optional sign, then decimal digits up to the first
// character that is no digit; 0 when there are none. Saturates at the 64-bit
// range.
int64_t ReadLeadingInteger(const std::string& text);
// Leading blanks, then decimal digits only (a sign reads as nothing); 0 when
// there are none. Saturates at the 64-bit range.
uint64_t ReadLeadingUnsigned(const std::string& text);

// The characters of a C identifier, the set of the fields that name a
// function or a symbol.
constexpr const char* kZoltpIdentifierChars =
    "_0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

std::string FormatUnsigned(uint64_t value);
std::string FormatSigned(int64_t value);

} // namespace GUI
