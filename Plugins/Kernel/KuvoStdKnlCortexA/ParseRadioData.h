#pragma once

namespace DEXML {
class CZoltDexmlElement;
}

// The `data` of a radio-button or check-box element as an unsigned number:
// hexadecimal when the text is "0x" followed by one or more hexadecimal
// digits and nothing else, decimal otherwise (reading stops at the first
// character that is no digit; no digit gives 0). A null element gives 0.
unsigned int ParseRadioDataUInt(const DEXML::CZoltDexmlElement* element);
// The same number read as a boolean: 1 is true, anything else false.
bool ParseRadioDataBool(const DEXML::CZoltDexmlElement* element);
