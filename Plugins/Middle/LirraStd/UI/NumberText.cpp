/*
 * Turns integers into text, leaving bases 8 and 16 to UIntToString.
 */
#include "Plugins/Middle/LirraStd/UI/NumberText.h"

#include "Plugins/Middle/LirraStd/Model/NetNumbers.h"

#include "PluginFramework/Gui/ZoltpText.h"

std::string IntToString(int value, int radix) {
    if (radix != 8 && radix != 16)
        return std::to_string(value);
    // Widened before it is negated, as the smallest int has no positive counterpart; -255 in base
    // 16 gives "-ff".
    const uint64_t magnitude = value < 0 ? uint64_t(-int64_t(value)) : uint64_t(value);
    return (value < 0 ? "-" : "") + UIntToString(magnitude, radix);
}

std::string LongToString(long value) {
    return std::to_string(value);
}
