#pragma once

#include "PluginFramework/ZoltDexmlElement.h"
#include "PluginFramework/ZoltSettingReading.h"

#include <cstdint>
#include <string>

// Numbers as the description's data texts and the pages' controls write them.

// The exponent a buffer size of a socket (or of the BSD wrapper) is shown
// by: the least e (0 to 15) with bytes <= 2^e; 0 below 2, 15 above 32768.
int SocketBufferExponent(int64_t bytes);

// The value in base 8 or 16 (lower-case digits), else in base 10; no sign,
// no prefix, no leading zeros.
std::string UIntToString(uint64_t value, int radix);

// The value of a combo box item's data text: the description's data number
// (decimal or hexadecimal, ZoltParseDataNumber), 0 when it is none.
template <class T> T GetNumericData(const DEXML::CZoltDexmlComboBox::Item& item) {
    return static_cast<T>(ZoltParseDataNumber(item.data));
}
// The value text of an element (the data of a check box or radio button) the same way.
template <class T> T GetNumericValue(const DEXML::CZoltDexmlElement& element) {
    return static_cast<T>(ZoltParseDataNumber(element.GetValue()));
}
