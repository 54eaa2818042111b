#pragma once

#include "Common/PathUtils.h"

#include <functional>
#include <string>

// The unsaved-change check of the main frame's close: the open project is
// saved into a temporary file and compared byte for byte with its file; only
// when they differ is the user asked whether to save.
//
// chooseSaveFile shows the save dialog, pre-filled with the path; true with
// the chosen path when the user confirmed. Gives false when the user
// cancelled the close: Cancel in the question, or Yes and then no file
// chosen. The same check runs before a project is closed, replaced by a new
// one or by another opened one.
// Its question and what goes wrong go to the manager's message sink.
class CProjectManager;
bool RunCloseCheck(CProjectManager& projects, const std::function<bool(std::string& path)>& chooseSaveFile);

// Takes what a new project holds as it is made, for the close check to
// compare with (it has no file of its own yet). What goes wrong goes to the
// project's message sink.
class CProject;
void RememberNewProjectState(CProject& project);
