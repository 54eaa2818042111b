#pragma once

#include "Platform/Types.h"

#include <string>

// The file dialog of the project commands: the title is the host string
// titleId, extension the default extension, filter the given one or
// "KuvoProject Files (*.<extension>)|*.<extension>||"; path is the initial
// name and takes the chosen one. True when the user pressed OK.
bool ShowProjectFileDialog(UINT titleId, const std::string& extension, const std::string& filter, DWORD flags,
                           bool open, std::string& path);
