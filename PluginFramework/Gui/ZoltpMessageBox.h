#pragma once

// Boxes of the plug-in's string table: the same family as
// Platform::ShowMessage, for a text id. The text is loaded, and the box
// shown, with the plug-in's resources current, so that a language library
// gives its own text.

#include "Platform/MessageBox.h"

#include <string>
#include <vector>

namespace GUI {

// Pages and dialogs ask the user with one name, by text or by text id.
using Platform::ShowMessage;

// The box of string textId; its answer (IDOK, IDYES ...).
int ShowMessage(UINT textId, UINT type = MB_OK);
// The same with the string's placeholders filled (ZoltpFormatText).
int ShowMessage(UINT textId, const std::vector<std::string>& values, UINT type);

} // namespace GUI
