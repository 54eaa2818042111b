#pragma once

// The grid every edit dialog of the kernel keeps (dialog units), whether
// its template is placed by hand or made from its rows: labels at x 7, 80
// wide; fields at x 94, 132 wide, a spin control on their right at 226;
// group boxes at x 7, 219 wide, their buttons at x 13; OK and Cancel at the
// bottom right of a dialog 250 wide and 317 high.

namespace KernelStdGrid {

constexpr short kLabelX = 7;
constexpr short kLabelWidth = 80;
constexpr short kFieldX = 94;
constexpr short kFieldWidth = 132;
constexpr short kFieldHeight = 14;
constexpr short kSpinX = kFieldX + kFieldWidth;
constexpr short kGroupX = 7;
constexpr short kGroupWidth = 219;
constexpr short kButtonX = 13; // check boxes and radio buttons in their group box
constexpr short kWidth = 250;
constexpr short kHeight = 317;
constexpr short kBottomY = 296; // OK and Cancel
constexpr short kOkX = 136;
constexpr short kCancelX = 193;

} // namespace KernelStdGrid
