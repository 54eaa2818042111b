/*
 * Trims a field's text, has the leading-integer parser read it within the limits, and writes
 * numbers back as decimal text.
 */
#include "PluginFramework/Gui/ZoltpText.h"

#include "PluginFramework/ZoltSettingReading.h"

namespace GUI {

int64_t ReadTypedNumber(const std::string& text, int64_t lowest, int64_t highest,
                        Platform::NumberSyntax syntax, bool* began) {
    int64_t value = 0;
    const bool number =
        ZoltParseLeadingInteger(Trim(text), lowest, highest, value, syntax) != ZoltLeadingNumber::kNone;
    if (began)
        *began = number;
    // Zero may lie outside the limits: an empty text in 10 to 40 gives 10.
    return number ? value : HoldToLimits(0, lowest, highest);
}

int64_t HoldToLimits(int64_t value, int64_t lower, int64_t upper) {
    return value < lower ? lower : value > upper ? upper : value;
}

std::string FormatUnsigned(uint64_t value) {
    return std::to_string(value);
}

std::string FormatSigned(int64_t value) {
    return std::to_string(value);
}

} // namespace GUI
