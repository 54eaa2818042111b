// Icon and bitmap handles, loading them from the resource modules, and image
// lists.

#include "Platform/Gui/ImageImpl.h"

#include <QGuiApplication>
#include <QScreen>

#include <map>
#include <tuple>

namespace Platform {
namespace Gui {

namespace {

// Keeps decoded pictures in a process-wide table under numeric handles, and equally sized images
// in a second table of image lists. A load finds the resource, decodes it, picks or scales a size
// and stores the result as 32-bit ARGB. Later queries and deletions look the handle up again, so
// an unknown or deleted one gives a null image, zero or FALSE. Shared handles are also indexed by
// module and request, and go only when their module is forgotten. CBitmap and CImageList hold one
// handle each and release it in their destructors.
struct Picture {
    UINT type = IMAGE_BITMAP;
    QImage image;
    WORD bitsPerPixel = 32; // of the picture as loaded: 24 without alpha
    bool shared = false;
    HINSTANCE module = nullptr; // of a shared picture
};

// Handles are numbers never given twice, so a handle kept after its picture
// is gone finds nothing instead of another picture.
struct Pictures {
    std::map<uintptr_t, Picture> byHandle;
    uintptr_t next = 0x10000;
    // Shared handles by module, type, id and size.
    std::map<std::tuple<HINSTANCE, UINT, UINT, int, int, bool>, uintptr_t> shared;
};

// Never destroyed (nor are the image lists): modules and their statics give
// their pictures back at the process's exit, in whatever order those go.
Pictures& pictures() {
    static Pictures& p = *new Pictures;
    return p;
}

// Stores a picture under a fresh number: 0x10000 for the first, 0x10010 for the next. A null image
// gives a null handle and uses up no number, so a failed load or decode can be passed straight in.
HANDLE Add(UINT type, const QImage& image, bool shared = false, HINSTANCE module = nullptr) {
    if (image.isNull())
        return nullptr;
    Pictures& p = pictures();
    const uintptr_t handle = p.next;
    p.next += 0x10;
    Picture& picture = p.byHandle[handle];
    picture.type = type;
    // Read from the image as passed in: the ARGB32 copy stored below has an alpha channel in every
    // case and would report 32 for all.
    picture.bitsPerPixel = image.hasAlphaChannel() ? 32 : 24;
    picture.image = image.convertToFormat(QImage::Format_ARGB32);
    picture.shared = shared;
    picture.module = module;
    return reinterpret_cast<HANDLE>(handle);
}

// The pointer stays good while other pictures are added, since map nodes do not move, but ends
// with the erasure of this entry.
Picture* Find(HANDLE handle) {
    auto& map = pictures().byHandle;
    const auto it = map.find(reinterpret_cast<uintptr_t>(handle));
    return it == map.end() ? nullptr : &it->second;
}

BOOL Remove(HANDLE handle, UINT type) {
    Picture* picture = Find(handle);
    if (!picture || picture->type != type)
        return FALSE;
    // A shared picture stays in the table although the call reports success, because other holders
    // may have been given the same handle.
    if (!picture->shared)
        pictures().byHandle.erase(reinterpret_cast<uintptr_t>(handle));
    return TRUE;
}

QImage Decode(const ImageResource& resource) {
    QImage image;
    if (!resource.data || !image.loadFromData(resource.data, int(resource.size)))
        return QImage();
    return image;
}

// Of an icon's sizes: the one that fits, else the smallest larger one, else
// the largest.
QImage ChooseIconSize(const std::vector<const ImageResource*>& sizes, QSize wanted) {
    QImage best;
    for (const ImageResource* r : sizes) {
        const QImage image = Decode(*r);
        if (image.isNull())
            continue;
        // Without a wanted size the first image that decodes is taken; an exact match ends the
        // search early.
        if (wanted.isEmpty() || image.size() == wanted)
            return image;
        const bool covers = image.width() >= wanted.width() && image.height() >= wanted.height();
        const bool bestCovers =
            !best.isNull() && best.width() >= wanted.width() && best.height() >= wanted.height();
        // Compares by width once covering is settled. With sizes 16, 32 and 48 and 24 wanted, 16
        // is taken first, 32 replaces it because it covers, and 48 is passed over as wider. With
        // 64 wanted none covers, so the widest, 48, wins.
        if (best.isNull() || (covers && (!bestCovers || image.width() < best.width())) ||
            (!covers && !bestCovers && image.width() > best.width()))
            best = image;
    }
    return best;
}

// Stretches to exactly the given size without keeping the proportions; an empty size means the
// image is left as it is.
QImage Scaled(const QImage& image, QSize size) {
    if (image.isNull() || size.isEmpty() || image.size() == size)
        return image;
    return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage LoadPicture(HINSTANCE module, UINT id, UINT type, int cx, int cy, UINT flags) {
    const std::vector<const ImageResource*> found = FindImageResources(module, id, type == IMAGE_ICON);
    if (found.empty())
        return QImage();
    if (type == IMAGE_BITMAP) {
        const QImage image = Decode(*found.front());
        // A dimension not asked for keeps the bitmap's own value: a 32x16 bitmap loaded with cx 64
        // and cy 0 becomes 64x16.
        return Scaled(image, QSize(cx > 0 ? cx : image.width(), cy > 0 ? cy : image.height()));
    }
    // LR_DEFAULTSIZE fills in only the missing dimensions. Without it, one missing dimension makes
    // the wanted size empty, and the first decodable image comes back unscaled.
    if ((cx <= 0 || cy <= 0) && (flags & LR_DEFAULTSIZE)) {
        cx = cx > 0 ? cx : GetSystemMetrics(SM_CXICON);
        cy = cy > 0 ? cy : GetSystemMetrics(SM_CYICON);
    }
    const QSize wanted(std::max(cx, 0), std::max(cy, 0));
    const QImage image = ChooseIconSize(found, wanted);
    if (wanted.isEmpty() || image.isNull())
        return image;
    return Scaled(image, QSize(cx > 0 ? cx : image.width(), cy > 0 ? cy : image.height()));
}

QRgb MaskColour(const QImage& image, COLORREF mask) {
    if (mask == CLR_DEFAULT)
        return image.isNull() ? 0 : image.pixel(0, 0);
    // COLORREF holds red in its lowest byte and QRgb holds blue there, so the channels are moved
    // one by one.
    return qRgb(GetRValue(mask), GetGValue(mask), GetBValue(mask));
}

} // namespace

QImage ImageOfHandle(HANDLE handle) {
    Picture* picture = Find(handle);
    return picture ? picture->image : QImage();
}

bool IsIconHandle(HANDLE handle) {
    Picture* picture = Find(handle);
    return picture && picture->type == IMAGE_ICON;
}

bool IsBitmapHandle(HANDLE handle) {
    Picture* picture = Find(handle);
    return picture && picture->type == IMAGE_BITMAP;
}

HICON NewIcon(const QImage& image) {
    return static_cast<HICON>(Add(IMAGE_ICON, image));
}

// Drops the picture and its index entry together. An index entry left behind would hand later
// loads a handle that finds nothing.
void ForgetSharedImages(HINSTANCE module) {
    Pictures& p = pictures();
    for (auto it = p.shared.begin(); it != p.shared.end();) {
        if (std::get<0>(it->first) == module) {
            p.byHandle.erase(it->second);
            it = p.shared.erase(it);
        } else {
            ++it;
        }
    }
}

std::vector<QPixmap> CutImages(const QImage& source, int cx, int cy, COLORREF mask) {
    std::vector<QPixmap> out;
    if (source.isNull())
        return out;
    // ARGB32 makes each pixel one QRgb, which the scan-line cast below relies on, and gives the
    // strip an alpha channel to clear.
    QImage strip = source.convertToFormat(QImage::Format_ARGB32);
    if (mask != CLR_NONE) {
        // Taken before the loop, which may clear the top-left pixel itself. Alpha is masked off on
        // both sides, so only the colour decides.
        const QRgb clear = MaskColour(strip, mask) & 0xFFFFFF;
        for (int y = 0; y < strip.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(strip.scanLine(y));
            for (int x = 0; x < strip.width(); ++x)
                if ((line[x] & 0xFFFFFF) == clear)
                    line[x] = 0;
        }
    }
    // A cx of 0 gives square images, as wide as the strip is high.
    const int width = cx > 0 ? cx : strip.height();
    const int height = cy > 0 ? cy : strip.height();
    // copy() pads with clear pixels outside the strip.
    for (int x = 0; x + width <= strip.width(); x += width)
        out.push_back(QPixmap::fromImage(strip.copy(x, 0, width, height)));
    return out;
}

std::vector<QPixmap> CutStrip(UINT bitmapId, int cx, COLORREF mask, QSize* size) {
    const ImageResource* resource = FindImageResource(bitmapId);
    const QImage strip = resource ? Decode(*resource) : QImage();
    std::vector<QPixmap> out = CutImages(strip, cx, 0, mask);
    // The caller's size is left untouched when no image was cut.
    if (size && !out.empty())
        *size = out.front().size();
    return out;
}

// ---- image lists

namespace {

// The size is that of one image, and an image's position in the vector is the index callers use.
struct ImageListData {
    QSize size;
    std::vector<QPixmap> images;
};

std::map<HIMAGELIST, ImageListData*>& ImageLists() {
    static auto& lists = *new std::map<HIMAGELIST, ImageListData*>;
    return lists;
}

ImageListData* ImageListOf(HIMAGELIST list) {
    const auto it = ImageLists().find(list);
    return it == ImageLists().end() ? nullptr : it->second;
}

// The handle is the address of the data, but it is looked up in the map before use, so a null or
// unknown handle is never dereferenced.
HIMAGELIST NewImageList(ImageListData* data) {
    const auto handle = reinterpret_cast<HIMAGELIST>(data);
    ImageLists()[handle] = data;
    return handle;
}

} // namespace

QPixmap ImageListPixmap(HIMAGELIST list, int index) {
    ImageListData* data = ImageListOf(list);
    if (!data || index < 0 || size_t(index) >= data->images.size())
        return QPixmap();
    return data->images[size_t(index)];
}

} // namespace Gui
} // namespace Platform

using namespace Platform::Gui;

int Platform::Gui::SystemMetrics(int index) {
    switch (index) {
    case SM_CXICON:
    case SM_CYICON:
        return 32;
    case SM_CXSMICON:
    case SM_CYSMICON:
        return 16;
    case SM_CXSCREEN:
    case SM_CYSCREEN: {
        // The cast gives null when there is no application object or it is not a GUI one; the
        // screen size is then 0. The icon sizes above need no application.
        QScreen* screen = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
                              ? QGuiApplication::primaryScreen()
                              : nullptr;
        if (!screen)
            return 0;
        return index == SM_CXSCREEN ? screen->geometry().width() : screen->geometry().height();
    }
    default:
        return 0;
    }
}

HANDLE Platform::Gui::LoadImageResource(HINSTANCE module, UINT id, UINT type, int cx, int cy, UINT flags) {
    if (type != IMAGE_BITMAP && type != IMAGE_ICON)
        return nullptr;
    // Each unshared load makes a handle of its own, which the caller has to destroy.
    if (!(flags & LR_SHARED))
        return Add(type, LoadPicture(module, id, type, cx, cy, flags));
    // The same picture of the same module at the same size: one handle.
    HINSTANCE foundIn = nullptr;
    if (Platform::FindImageResources(module, id, type == IMAGE_ICON, &foundIn).empty())
        return nullptr;
    auto& shared = pictures().shared;
    // Keyed by the module the resource was found in, not the one asked for, so requests that end
    // at the same module share a handle and ForgetSharedImages can find it. LR_DEFAULTSIZE belongs
    // to the key because a 0x0 request gives different icon sizes with and without it.
    const auto key = std::make_tuple(foundIn, type, id, cx, cy, bool(flags & LR_DEFAULTSIZE));
    if (const auto it = shared.find(key); it != shared.end())
        return reinterpret_cast<HANDLE>(it->second);
    const HANDLE handle = Add(type, LoadPicture(foundIn, id, type, cx, cy, flags), true, foundIn);
    // A failed load is not recorded, so the next request tries again.
    if (handle)
        shared[key] = reinterpret_cast<uintptr_t>(handle);
    return handle;
}

// Asks for a shared handle, so DestroyIcon on it returns TRUE but leaves the picture in place.
HICON LoadIcon(HINSTANCE module, UINT id) {
    return static_cast<HICON>(LoadImage(module, id, IMAGE_ICON, 0, 0, LR_DEFAULTSIZE | LR_SHARED));
}

HBITMAP LoadBitmap(HINSTANCE module, UINT id) {
    return static_cast<HBITMAP>(LoadImage(module, id, IMAGE_BITMAP, 0, 0, 0));
}

BOOL DestroyIcon(HICON icon) {
    return Remove(icon, IMAGE_ICON);
}

// Deletes bitmaps only; an icon handle is refused with FALSE and has to go through DestroyIcon.
BOOL DeleteObject(HGDIOBJ object) {
    return Remove(object, IMAGE_BITMAP);
}

int GetObject(HGDIOBJ object, int size, void* buffer) {
    Picture* picture = Find(object);
    if (!picture || picture->type != IMAGE_BITMAP)
        return 0;
    // A null buffer asks for the size needed, so it is tested before the buffer size.
    if (!buffer)
        return int(sizeof(BITMAP));
    if (size < int(sizeof(BITMAP)))
        return 0;
    const QImage& image = picture->image;
    BITMAP info{};
    info.bmWidth = image.width();
    info.bmHeight = image.height();
    info.bmPlanes = 1;
    info.bmBitsPixel = picture->bitsPerPixel;
    // Rows are rounded up to 16-bit units: 5 pixels at 24 bits are 120 bits, or 15 bytes, reported
    // as 16.
    info.bmWidthBytes = ((image.width() * info.bmBitsPixel + 15) / 16) * 2;
    *static_cast<BITMAP*>(buffer) = info;
    return int(sizeof(BITMAP));
}

BOOL GetBitmapSize(HBITMAP bitmap, SIZE* size) {
    BITMAP info{};
    if (!size || !GetObject(bitmap, int(sizeof info), &info))
        return FALSE;
    size->cx = info.bmWidth;
    size->cy = info.bmHeight;
    return TRUE;
}

// ---- CBitmap

CBitmap::~CBitmap() {
    DeleteObject();
}

BOOL CBitmap::LoadBitmap(UINT id) {
    // An object that already holds a bitmap refuses another, since overwriting the handle would
    // leak the first.
    if (m_hObject)
        return FALSE;
    m_hObject = ::LoadBitmap(nullptr, id);
    return m_hObject != nullptr;
}

// Takes ownership of a live bitmap handle: the destructor will delete it unless Detach is called
// first.
BOOL CBitmap::Attach(HBITMAP bitmap) {
    if (m_hObject || !IsBitmapHandle(bitmap))
        return FALSE;
    m_hObject = bitmap;
    return TRUE;
}

HBITMAP CBitmap::Detach() {
    const HBITMAP bitmap = m_hObject;
    m_hObject = nullptr;
    return bitmap;
}

BOOL CBitmap::DeleteObject() {
    if (!m_hObject)
        return FALSE;
    const BOOL deleted = ::DeleteObject(m_hObject);
    // Cleared even when the global call fails, as it does when the bitmap was already deleted
    // through its handle.
    m_hObject = nullptr;
    return deleted;
}

int CBitmap::GetBitmap(BITMAP* info) const {
    return ::GetObject(m_hObject, int(sizeof(BITMAP)), info);
}

// ---- CImageList

CImageList::CImageList() = default;

CImageList::~CImageList() {
    DeleteImageList();
}

BOOL CImageList::Create(UINT bitmapId, int cx, int, COLORREF mask) {
    if (m_hImageList)
        return FALSE;
    auto* data = new ImageListData;
    // Cutting also sets the list's image size. If nothing could be cut, the object stays without a
    // list and Create can be called again.
    data->images = CutStrip(bitmapId, cx, mask, &data->size);
    if (data->images.empty()) {
        delete data;
        return FALSE;
    }
    m_hImageList = NewImageList(data);
    return TRUE;
}

BOOL CImageList::Create(int cx, int cy, UINT, int, int) {
    if (m_hImageList)
        return FALSE;
    // Starts an empty list; the size given here is what later bitmaps are cut to and icons are
    // scaled to.
    auto* data = new ImageListData;
    data->size = QSize(cx, cy);
    m_hImageList = NewImageList(data);
    return TRUE;
}

int CImageList::Add(CBitmap* bitmap, COLORREF mask) {
    return bitmap ? Add(bitmap->GetSafeHandle(), mask) : -1;
}

int CImageList::Add(HBITMAP bitmap, COLORREF mask) {
    ImageListData* data = ImageListOf(m_hImageList);
    const QImage strip = IsBitmapHandle(bitmap) ? ImageOfHandle(bitmap) : QImage();
    if (!data || strip.isNull())
        return -1;
    const std::vector<QPixmap> images = CutImages(strip, data->size.width(), data->size.height(), mask);
    if (images.empty())
        return -1;
    // The index of the first new image: adding a 64x16 strip to a 16x16 list that holds 3 images
    // returns 3 and leaves 7. The bitmap itself stays the caller's.
    const int first = int(data->images.size());
    data->images.insert(data->images.end(), images.begin(), images.end());
    return first;
}

int CImageList::Add(HICON icon) {
    ImageListData* data = ImageListOf(m_hImageList);
    if (!data || !IsIconHandle(icon))
        return -1;
    // The list keeps its own scaled copy, so the icon may be destroyed afterwards.
    data->images.push_back(QPixmap::fromImage(Scaled(ImageOfHandle(icon), data->size)));
    return int(data->images.size()) - 1;
}

// Each call makes a new unshared icon that outlives the list; the caller releases it with
// DestroyIcon.
HICON CImageList::ExtractIcon(int index) const {
    const QPixmap image = ImageListPixmap(m_hImageList, index);
    return image.isNull() ? nullptr : NewIcon(image.toImage());
}

int CImageList::GetImageCount() const {
    ImageListData* data = ImageListOf(m_hImageList);
    return data ? int(data->images.size()) : 0;
}

BOOL CImageList::GetIconSize(int* cx, int* cy) const {
    ImageListData* data = ImageListOf(m_hImageList);
    if (!data || !cx || !cy)
        return FALSE;
    *cx = data->size.width();
    *cy = data->size.height();
    return TRUE;
}

BOOL CImageList::DeleteImageList() {
    ImageListData* data = ImageListOf(m_hImageList);
    if (!data)
        return FALSE;
    // The member is the map key, so the entry is erased before the member is cleared. A second
    // call finds no list and returns FALSE, which lets the destructor run after an explicit
    // delete.
    ImageLists().erase(m_hImageList);
    delete data;
    m_hImageList = nullptr;
    return TRUE;
}

namespace Platform {

// Decodes the whole picture just to read its size and creates no handle; on failure the caller's
// size is not written.
BOOL GetImageSize(UINT imageId, SIZE* size) {
    const ImageResource* resource = FindImageResource(imageId);
    QImage image;
    if (!resource || !size || !image.loadFromData(resource->data, int(resource->size)))
        return FALSE;
    size->cx = image.width();
    size->cy = image.height();
    return TRUE;
}
} // namespace Platform
