#pragma once

#include "PluginFramework/ZoltDexmlElement.h"

#include <cstdint>
#include <string>

// Numbers as the description's data texts and the pages' controls write them.

// Whether the text is a hexadecimal number: not empty and, after a leading
// "0x" when the text is longer than that, nothing but hexadecimal digits
// ("0x" alone is not one).
bool IsHexNumberText(const std::string& text);
// The text's number: hexadecimal after a leading "0x" when the text is a
// hexadecimal number, else its leading decimal integer (a sign allowed when
// signedText), else 0. Values beyond 32 bits saturate.
int64_t ParseNumericText(const std::string& text, bool signedText = true);

// The value in base 8 or 16 (lower-case digits), else in base 10; no sign,
// no prefix, no leading zeros.
std::string UIntToString(uint64_t value, int radix);

// The value of a combo box item's data text.
template <class T> T GetNumericData(const DEXML::CZoltDexmlComboBox::Item& item) {
    return static_cast<T>(ParseNumericText(item.data, true));
}
// The value text of an element (the data of a check box or radio button).
template <class T> T GetNumericValue(const DEXML::CZoltDexmlElement& element) {
    return static_cast<T>(ParseNumericText(element.GetValue(), true));
}
