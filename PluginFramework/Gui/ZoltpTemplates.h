#pragma once

// The pieces of hand-placed templates (dialog units), for the windows whose
// layout is given control by control; the styles are those of the windows
// made from rows (ZoltpForm.h), so that both kinds look alike. Where a piece
// sits and how wide it is stays with the window: each plug-in keeps its own
// grid and passes it in.

#include "Platform/Gui/Resources.h"

#include <initializer_list>
#include <utility>
#include <vector>

namespace GUI {

constexpr DWORD kZoltpEditStyle = WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
constexpr DWORD kZoltpSpinStyle =
    UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS | UDS_NOTHOUSANDS;
constexpr DWORD kZoltpDropListStyle = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
// Shown only, never typed into: no tab stop.
constexpr DWORD kZoltpReadOnlyStyle = WS_BORDER | ES_AUTOHSCROLL | ES_READONLY;
constexpr DWORD kZoltpEditableComboStyle = CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP;
constexpr short kZoltpButtonWidth = 50;
constexpr short kZoltpButtonHeight = 14;

// A label; it starts a control group, so that the radio buttons after it form one.
inline Platform::ControlTemplate TemplateLabel(const char* text, short x, short y, short cx, short cy = 8) {
    return {IDC_STATIC, Platform::Ctl::Static, text, x, y, cx, cy, WS_GROUP};
}
// A text of the window's own (a value it shows, a help text, a separator).
inline Platform::ControlTemplate TemplateStatic(int id, const char* text, short x, short y, short cx,
                                                short cy, DWORD style = 0) {
    return {id, Platform::Ctl::Static, text, x, y, cx, cy, style};
}
// A black frame; one unit wide or high, a line.
inline Platform::ControlTemplate TemplateLine(short x, short y, short cx, short cy) {
    return {IDC_STATIC, Platform::Ctl::Frame, "", x, y, cx, cy, SS_BLACKFRAME};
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
inline Platform::ControlTemplate TemplateReadOnly(int id, short x, short y, short cx) {
    return {id, Platform::Ctl::Edit, "", x, y, cx, 14, kZoltpReadOnlyStyle};
}
// The spin of the control before it, on that control's right side.
inline Platform::ControlTemplate TemplateSpin(int id, short x, short y, DWORD more = 0) {
    return {id, Platform::Ctl::UpDown, "", x, y, 10, 14, kZoltpSpinStyle | more};
}
inline Platform::ControlTemplate TemplateDropList(int id, short x, short y, short cx, short cy) {
    return {id, Platform::Ctl::ComboBox, "", x, y, cx, cy, kZoltpDropListStyle};
}
// A combo box that also takes a typed text; cy: with its list.
inline Platform::ControlTemplate TemplateEditableCombo(int id, short x, short y, short cx, short cy = 60) {
    return {id, Platform::Ctl::ComboBox, "", x, y, cx, cy, kZoltpEditableComboStyle};
}
inline Platform::ControlTemplate TemplateGroup(const char* text, short x, short y, short cx, short cy,
                                               int id = IDC_STATIC) {
    return {id, Platform::Ctl::GroupBox, text, x, y, cx, cy};
}
// more: WS_GROUP where no label before it ends a group of radio buttons.
inline Platform::ControlTemplate TemplateCheck(int id, const char* text, short x, short y, short cx,
                                               short cy = 10, DWORD more = 0) {
    return {id, Platform::Ctl::AutoCheckBox, text, x, y, cx, cy, WS_TABSTOP | more};
}
// A radio button after the first of its group.
inline Platform::ControlTemplate TemplateRadio(int id, const char* text, short x, short y, short cx) {
    return {id, Platform::Ctl::AutoRadioButton, text, x, y, cx, 10};
}
// The first radio button of a group where no label opens it: it starts the
// group itself and is where the tab key stops.
inline Platform::ControlTemplate TemplateFirstRadio(int id, const char* text, short x, short y, short cx) {
    return {id, Platform::Ctl::AutoRadioButton, text, x, y, cx, 10, WS_GROUP | WS_TABSTOP};
}
inline Platform::ControlTemplate TemplateButton(int id, const char* text, short x, short y,
                                                short cx = kZoltpButtonWidth, short cy = kZoltpButtonHeight,
                                                DWORD more = 0) {
    return {id, Platform::Ctl::PushButton, text, x, y, cx, cy, more};
}
inline Platform::ControlTemplate TemplateOk(short x, short y) {
    return {IDOK, Platform::Ctl::DefPushButton, "OK", x, y, kZoltpButtonWidth, kZoltpButtonHeight};
}
// text: "Cancel" in the language of the template.
inline Platform::ControlTemplate TemplateCancel(const char* text, short x, short y) {
    return TemplateButton(IDCANCEL, text, x, y);
}
inline Platform::ControlTemplate TemplateListView(int id, short x, short y, short cx, short cy, DWORD style) {
    return {id, Platform::Ctl::ListView, "", x, y, cx, cy, style};
}
// The control created hidden, for code to show.
inline Platform::ControlTemplate TemplateHidden(Platform::ControlTemplate control) {
    control.flags |= Platform::CTF_HIDDEN;
    return control;
}

// A modal dialog with a caption.
inline Platform::DialogTemplate TemplateDialog(UINT id, const char* caption, short cx, short cy,
                                               std::vector<Platform::ControlTemplate> controls) {
    Platform::DialogTemplate d;
    d.id = id;
    d.caption = caption;
    d.cx = cx;
    d.cy = cy;
    d.controls = std::move(controls);
    return d;
}
// A child window: a property page (its caption is the tab's text) or a view.
inline Platform::DialogTemplate TemplatePage(UINT id, const char* caption, short cx, short cy,
                                             std::vector<Platform::ControlTemplate> controls,
                                             const char* fontFace = "MS UI Gothic") {
    return {id, caption, cx, cy, WS_CHILD, fontFace, 9, std::move(controls)};
}

// The controls of the parts, one after the other.
inline std::vector<Platform::ControlTemplate>
TemplateControls(std::initializer_list<std::vector<Platform::ControlTemplate>> parts) {
    std::vector<Platform::ControlTemplate> controls;
    for (const std::vector<Platform::ControlTemplate>& part : parts)
        controls.insert(controls.end(), part.begin(), part.end());
    return controls;
}

} // namespace GUI
