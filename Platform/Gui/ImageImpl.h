#pragma once

// Private to the platform layer: the pictures behind icon and bitmap handles.

#include "Platform/Gui/Images.h"

#include <QImage>
#include <QPixmap>

#include <vector>

namespace Platform {
namespace Gui {

// The picture of an icon or bitmap handle; a null image for anything else.
PLATFORM_API QImage ImageOfHandle(HANDLE handle);
PLATFORM_API bool IsIconHandle(HANDLE handle);
PLATFORM_API bool IsBitmapHandle(HANDLE handle);
// New handles holding a copy of the picture.
PLATFORM_API HICON NewIcon(const QImage& image);

// Shared handles of a module that goes away.
void ForgetSharedImages(HINSTANCE module);
// What LoadImage and GetSystemMetrics answer with the window system.
HANDLE LoadImageResource(HINSTANCE module, UINT id, UINT type, int cx, int cy, UINT flags);
int SystemMetrics(int index);
// The wait cursor on or back (CWaitCursor keeps the count).
void ShowWaitCursor(bool on);

// Cuts a strip into images cx wide (the strip's height when cx is 0), cut
// or padded to cy (0: the strip's height); pixels of the mask colour become
// clear (CLR_NONE: none, CLR_DEFAULT: the top-left pixel's colour).
std::vector<QPixmap> CutImages(const QImage& strip, int cx, int cy, COLORREF mask);
// The same from a bitmap resource of the current module (then the chain);
// *size is the size of one image.
std::vector<QPixmap> CutStrip(UINT bitmapId, int cx, COLORREF mask, QSize* size);

// An image of an image list (a null pixmap when there is none).
PLATFORM_API QPixmap ImageListPixmap(HIMAGELIST list, int index);

} // namespace Gui
} // namespace Platform
