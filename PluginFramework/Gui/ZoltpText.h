#pragma once

// Number and text rules the pages share: what a field holds is read from
// its front by the one number reader (ReadTypedNumber), and written in plain
// decimal.

#include "Common/StringUtils.h"

#include "Platform/NumberReader.h"

#include <cstdint>
#include <string>

namespace GUI {

using ::Trim;

// A number typed or pasted into a field, as every window reads it: the
// number the text begins with, blanks before it aside, up to the first
// character that is no part of it ("12a" is 12, "7 00" is 7), in [lowest,
// highest] (a number past them is the limit it passes). A text that begins
// with no number ("abc", an empty one) reads 0, held to them; began, when
// given, tells which it was.
int64_t ReadTypedNumber(const std::string& text, int64_t lowest, int64_t highest,
                        Platform::NumberSyntax syntax = Platform::NumberSyntax::kDecimal,
                        bool* began = nullptr);
// A value held to a field's limits: below lower, lower; else above upper, upper.
int64_t HoldToLimits(int64_t value, int64_t lower, int64_t upper);

// The characters of a C identifier, the set of the fields that name a
// function or a symbol.
constexpr const char* kZoltpIdentifierChars =
    "_0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

std::string FormatUnsigned(uint64_t value);
std::string FormatSigned(int64_t value);

} // namespace GUI
