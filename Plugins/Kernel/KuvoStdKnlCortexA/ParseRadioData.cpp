/*
 * Reads a radio or check-box element's data with a parser of its own, which first decides between
 * hexadecimal and decimal and then accumulates digits up to a 32-bit limit.
 */
#include "ParseRadioData.h"

#include "Common/HexDigit.h"
#include "PluginFramework/ZoltDexmlElement.h"

#include <cstdint>
#include <string>

namespace {

// Numbers beyond 32 bits stay at the largest value.
unsigned int ParseData(const std::string& text) {
    uint64_t value = 0;
    // Only a lower-case x counts. One bad digit turns the whole text decimal, so "0x1G" reads as
    // 0.
    bool hex = text.size() > 2 && text[0] == '0' && text[1] == 'x';
    for (size_t i = 2; hex && i < text.size(); ++i)
        hex = HexDigit(text[i]) >= 0;
    if (hex) {
        // Stopping once the value passes 32 bits keeps the 64-bit sum from wrapping on long texts;
        // "0x100000000" ends as 0xFFFFFFFF.
        for (size_t i = 2; i < text.size() && value <= 0xFFFFFFFFu; ++i)
            value = value * 16 + uint64_t(HexDigit(text[i]));
    } else {
        for (size_t i = 0; i < text.size() && text[i] >= '0' && text[i] <= '9' && value <= 0xFFFFFFFFu; ++i)
            value = value * 10 + uint64_t(text[i] - '0');
    }
    return value > 0xFFFFFFFFu ? 0xFFFFFFFFu : unsigned(value);
}

} // namespace

unsigned int ParseRadioDataUInt(const DEXML::CZoltDexmlElement* element) {
    return element ? ParseData(element->GetValue()) : 0;
}

bool ParseRadioDataBool(const DEXML::CZoltDexmlElement* element) {
    return ParseRadioDataUInt(element) == 1;
}
