#pragma once

#include "Platform/Gui/Controls.h"

#include <functional>
#include <vector>

namespace Platform {
namespace Gui {

// Every column of a list at least as wide as its heading and least[c], and as
// wide as the widest value of the rows in view, from now on: the columns grow
// as rows come into view (scrolled, shown, resized, added), never narrow, and
// a list wider than its view scrolls sideways. Measures the rows on screen
// only, whatever the list holds.
PLATFORM_API BOOL FitListColumns(CListCtrl& list, const std::vector<int>& least);

// A display-only check box in cells of every row, as check(data, column)
// says of the row's item data (-1: none, 0: clear, 1: ticked), asked when the
// cell is painted or read, so that rows need not each be given their boxes;
// a box set by SetCellCheckBox wins. The function outlives the rows (null:
// none).
PLATFORM_API BOOL SetRowChecks(CListCtrl& list, std::function<int(uintptr_t data, int column)> check);

} // namespace Gui
} // namespace Platform
