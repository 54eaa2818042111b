#pragma once

#include "Platform/Types.h"

#include <string>

// The file dialog of the project commands: the title is the host string
// titleId, extension the default extension, filter the given one or
// "KuvoProject Files (*.<extension>)|*.<extension>||"; path is the initial
// name and takes the chosen one. True when the user pressed OK.
bool ShowProjectFileDialog(UINT titleId, const std::string& extension, const std::string& filter, DWORD flags,
                           bool open, std::string& path);

// The save dialog of a project (save command, close question): pre-filled
// with path, which takes the chosen file. True when the user pressed OK.
bool ShowProjectSaveDialog(std::string& path);

class CFileDialog;
// After a file or folder dialog that gave no path: when the user chose one
// that code page 932 cannot hold, one line naming it. True when it said so.
bool ReportUnusableChoice(const CFileDialog& dialog);
// The line for a path the user gave (chosen, dropped) that code page 932
// cannot hold; nativePath as the system names it (UTF-8).
void ReportUnusablePath(const std::string& nativePath);
