/*
 * Carries the state of description elements over to window controls and turns typed text into a
 * number the element accepts. The ApplyTo overloads work one way, from element to control, and
 * skip a control that is null or has no window. Filling a combo box and finding an item by its
 * data share the same parse functions, so both read a text alike. The validating functions take
 * the edit's text through trimming, reading, limits and rounding, in that order, and write the
 * result back.
 */
#include "PluginFramework/Gui/ZoltDexmlControls.h"

#include "PluginFramework/Gui/ZoltpText.h"
#include "PluginFramework/ZoltSettingReading.h"

#include "Platform/Gui/Controls.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdio>
#include <vector>

namespace DEXML {

namespace {

// The increment of the first acceleration step; 0 when there is none.
uint32_t FirstIncrement(const CZoltDexmlSpinBox& element) {
    const auto& accels = element.GetAccels();
    return accels.empty() ? 0 : accels.front().inc;
}

// Steps 2-4 of the correction: trimmed, leading zeros dropped, too long -> "0".
std::string NormalisedDigits(const std::string& text) {
    std::string t = GUI::Trim(text);
    // For a text of zeros only, or an empty one, the search gives npos; min turns that into the
    // length, so "000" becomes empty.
    t.erase(0, std::min(t.find_first_not_of('0'), t.size()));
    // The length is taken after the zeros are gone, so "000000000042" still counts as 42.
    if (t.size() > 10)
        t = "0";
    return t;
}

} // namespace

uint32_t ParseItemDataUnsigned(const std::string& text) {
    return uint32_t(ZoltParseDataNumber(text));
}

int32_t ParseItemDataSigned(const std::string& text) {
    // The step through uint32_t lets data written as a large unsigned number match a signed value:
    // 4294967295 reads as -1.
    return int32_t(uint32_t(ZoltParseDataNumber(text)));
}

void ApplyTo(const CZoltDexmlCheckBox& element, CButton* button) {
    if (!button || !button->GetSafeHwnd())
        return;
    button->EnableWindow(element.IsEnabled());
    button->SendMessage(BM_SETCHECK, element.IsChecked() ? BST_CHECKED : BST_UNCHECKED, 0);
}

void ApplyTo(const CZoltDexmlRadioButton& element, CButton* button) {
    if (!button || !button->GetSafeHwnd())
        return;
    button->EnableWindow(element.IsEnabled());
    button->SendMessage(BM_SETCHECK, element.IsChecked() ? BST_CHECKED : BST_UNCHECKED, 0);
}

void ApplyTo(const CZoltDexmlComboBox& element, CComboBox* box, bool setItemData) {
    if (!box || !box->GetSafeHwnd())
        return;
    box->EnableWindow(element.IsEnabled());
    // Emptied first, so that applying the element again does not double the entries.
    box->ResetContent();
    for (const CZoltDexmlComboBox::Item& item : element.GetItems()) {
        const int entry = box->AddString(item.Shown().c_str());
        // AddString gives a negative result when it fails; there is then no entry to hang the data
        // on.
        if (setItemData && entry >= 0)
            box->SetItemData(entry, ParseItemDataUnsigned(item.data));
    }
    if (box->GetCount() > 0)
        box->SetCurSel(element.GetSelectedIndex());
}

const CZoltDexmlComboBox::Item* FindItemByData(const CZoltDexmlComboBox& element, int value) {
    // Data that is no number reads as 0, so looking for 0 can also find an item with unreadable
    // data.
    for (const CZoltDexmlComboBox::Item& item : element.GetItems())
        if (ParseItemDataSigned(item.data) == value)
            return &item;
    return nullptr;
}

const CZoltDexmlComboBox::Item* FindItemByUnsignedData(const CZoltDexmlComboBox& element, unsigned value) {
    for (const CZoltDexmlComboBox::Item& item : element.GetItems())
        if (ParseItemDataUnsigned(item.data) == value)
            return &item;
    return nullptr;
}

const CZoltDexmlComboBox::Item* FindItemByText(const CZoltDexmlComboBox& element, const std::string& text) {
    for (const CZoltDexmlComboBox::Item& item : element.GetItems())
        if (item.text == text)
            return &item;
    return nullptr;
}

void ApplyTo(const CZoltDexmlSpinBox& element, CSpinButtonCtrl* spin, CEdit* buddy) {
    if (spin && spin->GetSafeHwnd()) {
        spin->SetRange32(element.GetLower(), element.GetUpper());
        std::vector<UDACCEL> accel;
        for (const CZoltDexmlSpinBox::Accel& a : element.GetAccels())
            accel.push_back(UDACCEL{a.sec, a.inc});
        // Without steps in the description the spin keeps the acceleration it has.
        if (!accel.empty())
            spin->SetAccel(int(accel.size()), accel.data());
        spin->SetBase(element.GetBase());
        spin->SetPos32(element.GetPos());
        spin->EnableWindow(element.IsEnabled());
    }
    if (buddy && buddy->GetSafeHwnd()) {
        // The position is shown unsigned: -1 appears as 4294967295.
        buddy->SetWindowText(GUI::FormatUnsigned(uint32_t(element.GetPos())));
        buddy->SetLimitText(10);
        buddy->EnableWindow(element.IsEnabled());
    }
}

uint32_t CorrectedUnsigned(const CZoltDexmlSpinBox& element, const std::string& text) {
    const uint32_t upper = uint32_t(element.GetUpper());
    const int64_t value =
        GUI::HoldToLimits(GUI::ReadTypedNumber(NormalisedDigits(text), 0, UINT32_MAX), uint32_t(element.GetLower()), upper);
    const uint32_t inc = FirstIncrement(element);
    if (inc == 0 || value % inc == 0)
        return uint32_t(value);
    // With an increment of 5, 13 leaves 3 and is raised by 2 to 15. The sum is 64 bits wide, so
    // passing the 32-bit range can be seen below.
    const uint64_t raised = value + (inc - value % inc);
    // With upper 4294967295 and increment 10, 4294967293 would be raised to 4294967300, so the
    // result is 4294967290.
    if (raised <= UINT32_MAX)
        return uint32_t(raised);
    // Past the 32-bit range the raise would wrap: stay below the upper limit.
    return upper - upper % inc;
}

int32_t CorrectedSigned(const CZoltDexmlSpinBox& element, const std::string& text) {
    const int64_t upper = element.GetUpper();
    const int64_t value = GUI::HoldToLimits(GUI::ReadTypedNumber(NormalisedDigits(text), INT32_MIN, INT32_MAX), element.GetLower(), upper);
    const int64_t inc = FirstIncrement(element);
    if (inc == 0)
        return int32_t(value);
    // The next multiple at or above the value, negative values included.
    int64_t rem = value % inc;
    // In C++ the remainder takes the sign of the value: -7 % 5 is -2, made 3 here, so that -7 is
    // raised by 2 to -5.
    if (rem < 0)
        rem += inc;
    if (rem == 0)
        return int32_t(value);
    const int64_t raised = value + (inc - rem);
    if (raised <= INT32_MAX)
        return int32_t(raised);
    // With upper 2147483647 and increment 10 this is 7, and the result is 2147483640.
    int64_t below = upper % inc;
    if (below < 0)
        below += inc;
    return int32_t(upper - below);
}

void ValidateEditText(const CZoltDexmlSpinBox& element, CWnd* edit) {
    if (!edit || !edit->GetSafeHwnd())
        return;
    edit->SetWindowText(GUI::FormatUnsigned(CorrectedUnsigned(element, edit->GetWindowText())));
}

void ValidateEditTextSigned(const CZoltDexmlSpinBox& element, CWnd* edit) {
    if (!edit || !edit->GetSafeHwnd())
        return;
    edit->SetWindowText(GUI::FormatSigned(CorrectedSigned(element, edit->GetWindowText())));
}

} // namespace DEXML
