#pragma once

// The two picture services every run has: the size of screen things and
// loading a picture by id. Without the window system (a headless run) there
// are no pictures and the sizes are 0; the window system's library fills
// them in through Platform/WindowSystemHooks.h (Platform/Gui/Images.h has the
// rest of the pictures' calls).

#include "Platform/PlatformApi.h"
#include "Platform/Resources.h"
#include "Platform/WinDefs.h"

using HANDLE = void*;
using HGDIOBJ = void*;

constexpr UINT IMAGE_BITMAP = 0;
constexpr UINT IMAGE_ICON = 1;

// LoadImage flags.
constexpr UINT LR_DEFAULTCOLOR = 0x0000;
constexpr UINT LR_DEFAULTSIZE = 0x0040;      // icons: the system size when cx or cy is 0
constexpr UINT LR_CREATEDIBSECTION = 0x2000; // accepted; every bitmap keeps its pixels
constexpr UINT LR_SHARED = 0x8000;           // one handle per picture and size; never destroyed by callers

// GetSystemMetrics indexes.
constexpr int SM_CXSCREEN = 0;
constexpr int SM_CYSCREEN = 1;
constexpr int SM_CXICON = 11;
constexpr int SM_CYICON = 12;
constexpr int SM_CXSMICON = 49;
constexpr int SM_CYSMICON = 50;

// Icon sizes (16 and 32) and the primary screen's size in pixels; 0 for
// what this system does not know.
PLATFORM_API int GetSystemMetrics(int index);

// An icon or bitmap resource as a new handle (a shared one with LR_SHARED).
// module: look in that resource module only; null: in the current resource
// module, then the chain (as templates are found). A bitmap is stretched to
// cx x cy when they are not 0. An icon resource may hold several sizes (one
// image resource each, same id); the nearest one to cx x cy is taken and
// scaled; cx and cy 0 take the first size, or the system size with
// LR_DEFAULTSIZE. Null when there is no such resource or it is unreadable.
PLATFORM_API HANDLE LoadImage(HINSTANCE module, UINT id, UINT type, int cx, int cy, UINT flags);
