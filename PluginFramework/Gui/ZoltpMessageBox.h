#pragma once

// Message boxes with texts of the plug-in's string table: the text is
// loaded, and the box shown, with the plug-in's resources current, so that
// a language library gives its own text.

#include "Platform/MessageBox.h"

#include <string>
#include <vector>

namespace GUI {

// The box of string textId; its answer (IDOK, IDYES ...).
int ZoltpMessageBox(UINT textId, UINT type = MB_OK);
// The same with the string's placeholders filled (ZoltpFormatText).
int ZoltpMessageBox(UINT textId, const std::vector<std::string>& values, UINT type);

} // namespace GUI
