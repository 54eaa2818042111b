#pragma once

namespace DEXML {
class CZoltDexmlElement;
}

// The `data` of a radio-button or check-box element as an unsigned number:
// a description's data number (ZoltParseDataNumber: the whole text decimal,
// or "0x"/"0X" and hexadecimal digits), its 32-bit two's complement when
// negative; anything else, and a null element, gives 0.
unsigned int ParseRadioDataUInt(const DEXML::CZoltDexmlElement* element);
// The same number read as a boolean: 1 is true, anything else false.
bool ParseRadioDataBool(const DEXML::CZoltDexmlElement* element);
