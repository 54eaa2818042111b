#pragma once

// Icons, bitmaps and image lists. Pictures come from the image resources of
// the modules' tables (PNG or BMP bytes, see kuvo_embed_images) and are handed
// out as handles that live until DestroyIcon or DeleteObject. A window or an
// image list that shows a picture keeps its own copy, so a handle may go as
// soon as it has been given to them.

#include "Platform/Gui/Resources.h"
#include "Platform/Gui/WinDefs.h"
#include "Platform/ImageServices.h"
#include "Platform/PlatformApi.h"

// Image-list creation flags (colour depth is always 32 bits here).
constexpr UINT ILC_MASK = 0x0001;
constexpr UINT ILC_COLOR = 0x0000;
constexpr UINT ILC_COLOR4 = 0x0004;
constexpr UINT ILC_COLOR8 = 0x0008;
constexpr UINT ILC_COLOR16 = 0x0010;
constexpr UINT ILC_COLOR24 = 0x0018;
constexpr UINT ILC_COLOR32 = 0x0020;

struct BITMAP {
    LONG bmType;
    LONG bmWidth;
    LONG bmHeight;
    LONG bmWidthBytes;
    WORD bmPlanes;
    WORD bmBitsPixel;
    void* bmBits;
};

// The icon at the system's icon size, shared.
PLATFORM_API HICON LoadIcon(HINSTANCE module, UINT id);
// The bitmap at its own size; the caller deletes it.
PLATFORM_API HBITMAP LoadBitmap(HINSTANCE module, UINT id);
// FALSE for what is no icon (or no bitmap) handle. Shared handles stay.
PLATFORM_API BOOL DestroyIcon(HICON icon);
PLATFORM_API BOOL DeleteObject(HGDIOBJ object);
// A bitmap's BITMAP record: bytes copied (sizeof(BITMAP)), or the size
// needed when buffer is null; 0 for what is no bitmap or a short buffer.
PLATFORM_API int GetObject(HGDIOBJ object, int size, void* buffer);
// A bitmap's size in pixels; FALSE for what is no bitmap.
PLATFORM_API BOOL GetBitmapSize(HBITMAP bitmap, SIZE* size);

// A bitmap handle owned by an object.
class PLATFORM_API CBitmap {
public:
    CBitmap() = default;
    ~CBitmap();
    CBitmap(const CBitmap&) = delete;
    CBitmap& operator=(const CBitmap&) = delete;

    // From the current resource module, then the chain.
    BOOL LoadBitmap(UINT id);
    BOOL Attach(HBITMAP bitmap);
    HBITMAP Detach();
    BOOL DeleteObject();
    int GetBitmap(BITMAP* info) const;
    HBITMAP GetSafeHandle() const { return m_hObject; }
    operator HBITMAP() const { return m_hObject; }

    HBITMAP m_hObject = nullptr;
};

// Images of one size, cut from bitmaps (strips of images side by side) or
// taken from icons.
class PLATFORM_API CImageList {
public:
    CImageList();
    ~CImageList();
    CImageList(const CImageList&) = delete;
    CImageList& operator=(const CImageList&) = delete;
    // Images cx pixels wide (and as high as the strip) from the current
    // resource module's bitmap; pixels of the mask colour become clear.
    BOOL Create(UINT bitmapId, int cx, int grow, COLORREF mask);
    // An empty list of cx x cy images; flags ILC_*.
    BOOL Create(int cx, int cy, UINT flags, int initial, int grow);
    // Cuts the bitmap into images of the list's width (cut or padded to its
    // height); pixels of the mask colour become clear (CLR_DEFAULT: the
    // colour of the top-left pixel, CLR_NONE: none). The index of the first
    // image added, -1 when nothing was.
    int Add(CBitmap* bitmap, COLORREF mask);
    int Add(HBITMAP bitmap, COLORREF mask);
    // The icon scaled to the list's size; its index, or -1.
    int Add(HICON icon);
    // A new icon of image index (the caller destroys it); null when there is none.
    HICON ExtractIcon(int index) const;
    int GetImageCount() const;
    BOOL GetIconSize(int* cx, int* cy) const;
    BOOL DeleteImageList();
    HIMAGELIST GetSafeHandle() const { return m_hImageList; }
    HIMAGELIST m_hImageList = nullptr;
};
