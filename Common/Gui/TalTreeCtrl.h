#pragma once

// A tree whose double click can be kept from expanding and collapsing items
// (and from reaching the parent). Tool tips of this window system always
// stay on top, so nothing has to raise them.

#include "Platform/Gui/Controls.h"

class CTalTreeCtrl : public CTreeCtrl {
public:
    CTalTreeCtrl();
    ~CTalTreeCtrl() override;

    // True: a double click expands or collapses the item and the parent gets
    // NM_DBLCLK. False: the tree consumes the double click.
    bool m_bDoubleClick = true;
    void SetDoubleClick(bool enable) { m_bDoubleClick = enable; }
};
