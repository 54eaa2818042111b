#pragma once

// The host module's resources: one table (language 1041) with the host's
// strings, the frame's menus, accelerators and toolbar, the dialog templates,
// the bitmaps and the icons. A UI-language library of the program
// ("<program>.<id>.so") carries translations under the same ids and is
// searched first.

#include "Platform/Resources.h"

#include <vector>

const Platform::ResourceTable& HostResourceTable();

// Registers the table once per process; the handle that stands for the host
// module.
HINSTANCE RegisterHostResources();

// The parts of the table, one per source file.
std::vector<Platform::StringResource> HostMessageStrings(); // HostMessageTexts.cpp
void AddFrameResources(Platform::ResourceTable& table);     // FrameResources.cpp
void AddDialogResources(Platform::ResourceTable& table);    // DialogResources.cpp
