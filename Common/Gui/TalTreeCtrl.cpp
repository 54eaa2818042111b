/*
 * Handles the tree's reflected double click, reading m_bDoubleClick each time so that changes
 * apply at once.
 */
#include "Common/Gui/TalTreeCtrl.h"

CTalTreeCtrl::CTalTreeCtrl() {
    MapNotifyReflect(NM_DBLCLK, [this](NMHDR*, LRESULT* result) -> BOOL {
        if (m_bDoubleClick) {
            *result = 0;
            return FALSE;
        }
        *result = 1;
        return TRUE;
    });
}

CTalTreeCtrl::~CTalTreeCtrl() = default;
