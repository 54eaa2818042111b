#pragma once

// The pieces of hand-placed templates (dialog units), for the windows whose
// layout is given control by control; the styles are those of the windows
// made from rows (ZoltpForm.h), so that both kinds look alike. Where a piece
// sits and how wide it is stays with the window: each plug-in keeps its own
// grid and passes it in.

#include "Platform/Gui/Resources.h"

#include <utility>
#include <vector>

namespace GUI {

constexpr DWORD kZoltpEditStyle = WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
constexpr DWORD kZoltpSpinStyle =
    UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS | UDS_NOTHOUSANDS;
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
inline Platform::ControlTemplate TemplateButton(int id, const char* text, short x, short y,
                                                short cx = kZoltpButtonWidth, short cy = kZoltpButtonHeight,
                                                DWORD more = 0) {
    return {id, Platform::Ctl::PushButton, text, x, y, cx, cy, more};
}
inline Platform::ControlTemplate TemplateListView(int id, short x, short y, short cx, short cy, DWORD style) {
    return {id, Platform::Ctl::ListView, "", x, y, cx, cy, style};
}
// The control created hidden, for code to show.
inline Platform::ControlTemplate TemplateHidden(Platform::ControlTemplate control) {
    control.flags |= Platform::CTF_HIDDEN;
    return control;
}

// A child window: a property page (its caption is the tab's text) or a view.
inline Platform::DialogTemplate TemplatePage(UINT id, const char* caption, short cx, short cy,
                                             std::vector<Platform::ControlTemplate> controls,
                                             const char* fontFace = "MS UI Gothic") {
    return {id, caption, cx, cy, WS_CHILD, fontFace, 9, std::move(controls)};
}

} // namespace GUI

