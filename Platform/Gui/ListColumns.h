#pragma once

#include "Platform/Gui/Controls.h"

#include <vector>

namespace Platform {
namespace Gui {

// Every column of a list as wide as its heading and its widest value, least[c]
// at the least, as far as the list's width allows; what is left of that width
// goes to the columns that want more, in their order.
PLATFORM_API BOOL FitListColumns(CListCtrl& list, const std::vector<int>& least);

} // namespace Gui
} // namespace Platform
