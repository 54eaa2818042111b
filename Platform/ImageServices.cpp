// Pictures are made by the window system: without it (a headless run) there
// are none, and sizes of screen things are 0.
#include "Platform/ImageServices.h"
#include "Platform/WindowSystemHooks.h"

int GetSystemMetrics(int index) {
    const auto metrics = Platform::GetWindowSystemHooks().systemMetrics;
    return metrics ? metrics(index) : 0;
}

HANDLE LoadImage(HINSTANCE module, UINT id, UINT type, int cx, int cy, UINT flags) {
    const auto load = Platform::GetWindowSystemHooks().loadImage;
    return load ? load(module, id, type, cx, cy, flags) : nullptr;
}
