#pragma once

// What the interface and socket windows share: a model field reached through
// the model's accessors, the interface description category, and the texts
// of list columns.

#include "PluginFramework/Gui/ZoltpPageEngine.h"

#include <string>
#include <vector>

// The field f of class C, read with f() and written with set_f().
#define NET_FIELD(C, f)                                                                                      \
    GUI::Field<C>([](const C& m) { return m.f(); }, [](C& m, auto v) { m.set_##f(v); })

// A category of the description root by name, null when there is none.
const DEXML::CZoltDexmlElement* NetCategory(const char* name);
// The rows' elements under that category.
GUI::ZoltpElementLookup NetLookup(const char* category);

// A list column: its heading (string id) and its width in pixels.
struct NetListColumn {
    UINT heading;
    int width;
};

class CListCtrl;
// The list's columns made anew, left-aligned; single selection, selection
// always shown, full-row selection and grid lines.
void NetListSetup(CListCtrl& list, const std::vector<NetListColumn>& columns);
// One row per entry of rows; no row selected.
void NetListFill(CListCtrl& list, const std::vector<std::vector<std::string>>& rows);
// Selects and focuses a row (an edited record stays selected).
void NetListSelect(CListCtrl& list, int row);
// The selected row; -1 when none is.
int NetListSelection(const CListCtrl& list);

class CWnd;
// The list view's list and its add and delete buttons following the view's
// client size: the list keeps its left and top and ends 7 pixels above the
// bottom; the buttons, of the add button's size, stand 6 pixels right of it,
// 13 from the right edge, add at the list's top, delete with its bottom at
// the list's bottom. Below a least size the view scrolls instead.
void NetListLayout(CWnd& view);
