#pragma once

// What the list view and the tree both keep in their items: the item data
// and the pictures under roles of their own, and colours as the callers'
// COLORREF values.

#include "Platform/Gui/WinDefs.h"

#include <QColor>

namespace Platform {
namespace Gui {

constexpr int kDataRole = Qt::UserRole;
constexpr int kCellCheckRole = Qt::UserRole + 1; // display-only check box of a cell
constexpr int kImageRole = Qt::UserRole + 2;
constexpr int kSelectedImageRole = Qt::UserRole + 3;

inline QColor ToColour(COLORREF c) {
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

} // namespace Gui
} // namespace Platform
