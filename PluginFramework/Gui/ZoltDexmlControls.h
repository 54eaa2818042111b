#pragma once

// What the description's control elements do to real controls: their limits,
// items and states applied in ApplyDescription, the combo item that matches a
// stored value, and the correction of a typed number when its field loses the
// focus.

#include "PluginFramework/ZoltDexmlElement.h"

#include <cstdint>
#include <string>

class CButton;
class CComboBox;
class CEdit;
class CSpinButtonCtrl;
class CWnd;

namespace DEXML {

// Item data (and the data of check boxes and radio buttons) is text read as
// a description's data number (ZoltParseDataNumber: decimal, or "0x"/"0X"
// and hexadecimal digits, the whole text, from the smallest 32-bit signed to
// the largest 32-bit unsigned value); anything else reads as 0. The unsigned
// reading of a negative number is its 32-bit two's complement.
uint32_t ParseItemDataUnsigned(const std::string& text);
int32_t ParseItemDataSigned(const std::string& text);

// Enables the button by the element and sets its check.
void ApplyTo(const CZoltDexmlCheckBox& element, CButton* button);
void ApplyTo(const CZoltDexmlRadioButton& element, CButton* button);

// Enables the box by the element, refills it with the items in order (each
// with its data read unsigned when setItemData) and selects the element's
// selected index when the box holds an entry.
void ApplyTo(const CZoltDexmlComboBox& element, CComboBox* box, bool setItemData);

// The first item whose data, read signed or unsigned, equals value; null
// when none does.
const CZoltDexmlComboBox::Item* FindItemByData(const CZoltDexmlComboBox& element, int value);
const CZoltDexmlComboBox::Item* FindItemByUnsignedData(const CZoltDexmlComboBox& element, unsigned value);
// The first item whose text is exactly text (same bytes).
const CZoltDexmlComboBox::Item* FindItemByText(const CZoltDexmlComboBox& element, const std::string& text);

// Range, acceleration steps, base and position of the spin; the buddy shows
// the position ("%lu"), takes at most 10 characters, and both follow the
// element's enable flag. Either control may be null.
void ApplyTo(const CZoltDexmlSpinBox& element, CSpinButtonCtrl* spin, CEdit* buddy);

// The corrected value of a typed text: trimmed, leading zeros dropped, more
// than 10 characters read as 0, read from its front as a decimal number by
// the one number reader (0 when it does not start with one, the limit of the
// 32-bit range past it), clamped to [lower, upper] and raised to the next
// multiple of the first acceleration increment. An increment of 0 rounds
// nothing; a rounding that would leave the 32-bit range keeps the largest
// multiple not above upper instead.
uint32_t CorrectedUnsigned(const CZoltDexmlSpinBox& element, const std::string& text);
int32_t CorrectedSigned(const CZoltDexmlSpinBox& element, const std::string& text);

// Rewrites the edit's text with the corrected value ("%lu" / "%ld"); nothing
// when edit is null or has no window.
void ValidateEditText(const CZoltDexmlSpinBox& element, CWnd* edit);
void ValidateEditTextSigned(const CZoltDexmlSpinBox& element, CWnd* edit);

} // namespace DEXML
