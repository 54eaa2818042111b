#pragma once

// The pieces of hand-placed templates (dialog units), for the windows whose
// layout is given control by control; the styles are those of the windows
// made from rows (ZoltpForm.h), so that both kinds look alike.

#include "Platform/Gui/Resources.h"

namespace GUI {

constexpr DWORD kZoltpEditStyle = WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
constexpr DWORD kZoltpSpinStyle =
    UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS | UDS_NOTHOUSANDS;
constexpr DWORD kZoltpDropListStyle = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;

// A label; it starts a control group, so that the radio buttons after it form one.
inline Platform::ControlTemplate TemplateLabel(const char* text, short x, short y, short cx, short cy = 8) {
    return {IDC_STATIC, Platform::Ctl::Static, text, x, y, cx, cy, WS_GROUP};
}
inline Platform::ControlTemplate TemplateEdit(int id, short x, short y, short cx, DWORD more = 0) {
    return {id, Platform::Ctl::Edit, "", x, y, cx, 14, kZoltpEditStyle | more};
}
inline Platform::ControlTemplate TemplateMasked(int id, short x, short y, short cx, DWORD more = 0) {
    return {id, Platform::Ctl::MaskedEdit, "", x, y, cx, 14, kZoltpEditStyle | more};
}
// An edit of digits only.
inline Platform::ControlTemplate TemplateNumber(int id, short x, short y, short cx, DWORD more = 0) {
    return TemplateEdit(id, x, y, cx, ES_NUMBER | more);
}
// The spin of the control before it, on that control's right side.
inline Platform::ControlTemplate TemplateSpin(int id, short x, short y, DWORD more = 0) {
    return {id, Platform::Ctl::UpDown, "", x, y, 10, 14, kZoltpSpinStyle | more};
}
inline Platform::ControlTemplate TemplateDropList(int id, short x, short y, short cx, short cy) {
    return {id, Platform::Ctl::ComboBox, "", x, y, cx, cy, kZoltpDropListStyle};
}

} // namespace GUI
