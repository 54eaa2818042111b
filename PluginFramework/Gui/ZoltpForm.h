#pragma once

// A window's template made from its rows (ZoltpBinding): every row is one
// control (with the label before a field), its texts loaded by string id
// from the plug-in's resources in the language in use, and its place laid
// out unless the row gives it:
//  - a label column as wide as the widest label, the fields beside it;
//  - a number field with its spin control on its right (or where a row
//    placed by hand says: SpinAt), in the spins' style or the row's own
//    (SpinStyle);
//  - a row marked ZL_NO_TAB_STOP is passed over by the tab key;
//  - check boxes, radio buttons, buttons and texts a line each, as wide as
//    their texts; a row marked ZL_BESIDE goes right of the row before;
//  - group boxes around the rows up to their GroupEnd, their rows indented;
//  - frames and lists as the row sizes them, or as wide as the form;
//  - a dialog's OK and Cancel at the bottom right (OK where the form says);
//  - a combo box as wide as its widest item, where the items are known;
//  - a label marked ZL_LABEL_LAST after every other control, OK and Cancel
//    included, where a template placed by hand listed it there.
// The form is as large as its rows need, or as the declaration says.

#include "PluginFramework/Gui/ZoltpPageEngine.h"

#include "Platform/Gui/Resources.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace GUI {

enum class ZoltpFormKind : uint8_t {
    Page,   // a property page: its caption is the tab's text
    View,   // a form view of the navigation tree
    Dialog, // a modal dialog with OK and Cancel
};

struct ZoltpFormSpec {
    UINT id = 0;      // the template's identifier
    UINT caption = 0; // string id of the caption (tab text, dialog title)
    ZoltpFormKind kind = ZoltpFormKind::Page;
    short cx = 0; // dialog units; 0: as the rows need
    short cy = 0;
    // The dialog groups and tab stops of a template placed by hand: a control
    // starts a group only where its row asks (a label, a radio button marked
    // ZL_NEW_GROUP, a style with WS_GROUP); of the radio buttons only the
    // first of a group is a tab stop; buttons, OK and Cancel included, take
    // no style beyond their kind's.
    bool placedGroups = false;
    // A dialog's OK button: x of a template placed by hand (dialog units;
    // 0: left of Cancel).
    short okX = 0;
    // The font of a template placed by hand in another face (null: the
    // forms' own).
    const char* fontFace = nullptr;
    // The items a combo box row will list (code page 932), where they are
    // known when the form is laid out (the rows' own lists are): a combo box
    // is made as wide as its widest item needs, its column with it.
    std::function<std::vector<std::string>(const ZoltpBinding&)> comboItems{};
};

class CZoltpForm {
public:
    // Loads the texts inside the plug-in's module guard and lays the rows out.
    CZoltpForm(const ZoltpFormSpec& spec, const ZoltpBindingTable& rows);
    CZoltpForm(const CZoltpForm&) = delete;
    CZoltpForm& operator=(const CZoltpForm&) = delete;

    // Points into this object: it must outlive the windows made from it.
    const Platform::DialogTemplate* Template() const { return &m_template; }
    // Where the row's control was put (dialog units); empty when it has none.
    Platform::ControlTemplate Place(int id) const;

private:
    // A text kept for the template (UTF-8).
    const char* Keep(const std::string& cp932);

    std::deque<std::string> m_texts;
    Platform::DialogTemplate m_template;
};

// The size (dialog units) a frame needs to hold an embedded sheet of pages
// of these templates: the largest page with the tab strip above it.
SIZE ZoltpSheetFrameSize(const std::vector<const Platform::DialogTemplate*>& pages);

} // namespace GUI
