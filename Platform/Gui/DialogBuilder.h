#pragma once

// Private: dialog templates to windows.

#include "Platform/Gui/WndImpl.h"

#include <functional>

namespace Platform {
namespace Gui {

// Where every control of a template goes, in dialog units, and the dialog's
// size. Controls with geometry keep it; the others are laid out in rows in
// table order:
//  - a label followed by a field (edit, combo box, IP address) shares its row:
//    label 80 units wide, the field to the right edge; an up-down that follows
//    rides on the field's right side;
//  - check boxes and radio buttons take a row each; a group box encloses what
//    follows it up to the next group box or the closing buttons;
//  - lists, trees, tab controls and plain windows take 80 units of height;
//  - push buttons in a run share a row; a run that ends the table is put
//    right-aligned at the bottom (OK, Cancel).
// A dialog without a size gets 250 units of width and the height it needs.
struct DialogLayout {
    std::vector<QRect> controls;
    QSize size;
};
DialogLayout LayOutTemplate(const DialogTemplate& dialogTemplate);

// Builds the window and its controls (no OnInitDialog). A scrolling child
// (a form view) shows its controls in an area that scrolls when the window is
// smaller than the template.
WndImpl* BuildDialog(const DialogTemplate& dialogTemplate, WndImpl* parent, bool forceChild, CWnd* object,
                     bool scroll = false);
void FocusFirstControl(WndImpl* dialog);
int RunModal(WndImpl* dialog, UINT templateId, const bool& ended, const int& result,
             std::function<void(int)> end);
QSize DefaultBaseUnits();

} // namespace Gui
} // namespace Platform
