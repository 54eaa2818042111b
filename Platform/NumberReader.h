#pragma once

// The one number reader of the program. Every number read from a project, a
// description, the options, a settings file or a field is read by it, with
// one rule for blanks, signs, bases and overflow: blanks around the number,
// a '+' before any number, a '-' only where the range goes below 0, and a
// value past the range is past it (never wrapped, never saturated in
// silence). It lives in the platform layer so that the host, the utility
// library and the window layer read by it as the plug-ins do
// (PluginFramework/ZoltSettingReading.h gives it its plug-in names).

#include "Platform/PlatformApi.h"

#include <cstdint>
#include <string_view>

namespace Platform {

enum class NumberSyntax {
    kDecimal,      // what the program writes into a project: decimal digits
    kDecimalOrHex, // what descriptions hold as data: also "0x" or "0X" and hexadecimal digits
    kHex,          // what a hexadecimal field shows: hexadecimal digits, "0x" or "0X" allowed in front
};

// The whole text, blanks around it aside, as an integer from lowest to
// highest: an optional sign (a '-' only where lowest is below 0, a '+'
// anywhere), then digits of the syntax. False, value untouched, for anything
// else: no digits, other characters, blanks inside, a value beyond the range.
PLATFORM_API bool ParseInteger(std::string_view text, int64_t lowest, int64_t highest, int64_t& value,
                               NumberSyntax syntax = NumberSyntax::kDecimal);

enum class LeadingNumber {
    kNone,  // the text does not begin with a number: value untouched
    kRead,  // value holds the number
    kBelow, // the number lies below lowest: value holds lowest
    kAbove, // the number lies above highest: value holds highest
};

// The number a text begins with, for the texts read by design from their
// front: leading blanks, then a number as ParseInteger reads one, up to the
// first character that is no part of it (a "0x" is a prefix only where a
// hexadecimal digit follows it). A number past the range is reported as
// such, with the limit it passes, for the callers that correct to the limit.
PLATFORM_API LeadingNumber ParseLeadingInteger(std::string_view text, int64_t lowest, int64_t highest,
                                               int64_t& value, NumberSyntax syntax = NumberSyntax::kDecimal);

} // namespace Platform
