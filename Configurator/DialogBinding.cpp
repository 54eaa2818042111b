/*
 * Moves values between a dialog's controls and the getters and setters in its rows, row by row in
 * list order.
 */
#include "Configurator/DialogBinding.h"

#include "Configurator/Configuration.h"
#include "Platform/Gui/Wnd.h"

void LoadBindings(CWnd& dialog, const std::vector<DialogBinding>& rows) {
    for (const DialogBinding& row : rows) {
        std::string value;
        // Calling an empty std::function would throw, so get is tested first.
        if (!row.get || !row.get(value))
            continue;
        if (row.kind == DialogBinding::Check)
            dialog.CheckDlgButton(row.controlId, ParseBoolText(value) ? BST_CHECKED : BST_UNCHECKED);
        else
            dialog.SetDlgItemText(row.controlId, value);
    }
}

void SaveBindings(const CWnd& dialog, const std::vector<DialogBinding>& rows) {
    for (const DialogBinding& row : rows) {
        if (row.kind == DialogBinding::ShowText || !row.set)
            continue;
        // Any state but BST_CHECKED, the indeterminate one included, is stored as false.
        if (row.kind == DialogBinding::Check)
            row.set(dialog.IsDlgButtonChecked(row.controlId) == BST_CHECKED ? "true" : "false");
        else
            row.set(dialog.GetDlgItemText(row.controlId));
    }
}
