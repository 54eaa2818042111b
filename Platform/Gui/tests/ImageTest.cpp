// Icons and bitmaps from the modules' embedded pictures (kuvo_embed_images in
// this program: bitmap 7000 a strip of three 16-pixel tree images on magenta,
// bitmap 7002 a 40 x 30 picture, yellow left and dark blue right, icon 7000 in
// a green 16 and a blue 32 size), image lists, picture statics and window
// icons.

#include "Platform/Gui/Application.h"
#include "Platform/Gui/Frame.h"
#include "Platform/Gui/ImageImpl.h"
#include "Platform/Gui/WndImpl.h"
#include "Platform/testsupport/GuiTest.h"

#include <gtest/gtest.h>

#include <QDockWidget>
#include <QIcon>
#include <QImage>
#include <QTabBar>
#include <QTreeWidget>

using Platform::Ctl;
using Platform::Test::CGuiTest;

namespace {

// Exercises pictures from loading to display: a resource number becomes a handle, the handle goes
// into a bitmap object, image list, static, window or tab, and the result is read back as sizes
// and pixels. The fixture registers two modules before each test and unregisters them afterwards,
// so a load can name a module, rely on the current one, or fall through to the chain. Pixels come
// either from the handle itself or from the Qt widget that shows it, which also tests who owns a
// handle and whether a control still shows a picture once its handle is gone.
constexpr UINT kStrip = 7000;   // bitmap
constexpr UINT kPicture = 7002; // bitmap
constexpr UINT kIcon = 7000;    // icon, two sizes

const QRgb kYellow = qRgb(250, 200, 0);
// The icon test uses green and blue as labels for the 16 and 32 pictures; it never compares them
// exactly, since scaling blends the pixels.
const QRgb kGreen = qRgb(0, 128, 0);
const QRgb kBlue = qRgb(0, 0, 160);
const QRgb kMagenta = qRgb(255, 0, 255);

// The static is built on the first call and keeps one address for the whole process, so the same
// table can be registered again after its module was unregistered.
const Platform::ResourceTable& ProgramTable() {
    static const Platform::ResourceTable table = [] {
        Platform::ResourceTable t;
        t.images = Platform::KuvoEmbeddedBitmaps();
        t.icons = Platform::KuvoEmbeddedIcons();
        return t;
    }();
    return table;
}

// Another module whose picture 7002 is the strip (48 x 16).
const Platform::ResourceTable& OtherTable() {
    // Number 7002 means 40 x 30 in the program and 48 x 16 here, so the size of a loaded bitmap
    // tells which module answered. This table has neither a picture 7000 nor icons.
    static const Platform::ResourceTable table = [] {
        Platform::ResourceTable t;
        for (const Platform::ImageResource& r : Platform::KuvoEmbeddedBitmaps())
            if (r.id == kStrip)
                t.images.push_back({kPicture, r.data, r.size});
        return t;
    }();
    return table;
}

QImage Image(HANDLE handle) {
    return Platform::Gui::ImageOfHandle(handle);
}

// A handle without a picture gives a null QImage, whose size is 0 x 0; the case tables rely on
// this to mean "no bitmap".
QSize SizeOf(HANDLE handle) {
    return Image(handle).size();
}

class Images : public CGuiTest {
protected:
    void SetUp() override {
        CGuiTest::SetUp();
        program = Platform::RegisterResourceModule(&ProgramTable(), "program");
        other = Platform::RegisterResourceModule(&OtherTable(), "other");
    }
    // Unregisters in the reverse order of SetUp, before the base fixture is torn down. Both
    // members must hold registered modules here, so a test that unregisters one has to register it
    // again.
    void TearDown() override {
        Platform::UnregisterResourceModule(other);
        Platform::UnregisterResourceModule(program);
        CGuiTest::TearDown();
    }
    HINSTANCE program = nullptr;
    HINSTANCE other = nullptr;
};

} // namespace

// A module argument limits the search to that module; a null one tries the current resource module
// first and then the chain. The strip is only in the program's table, so loading it with the other
// module current proves the second step.
TEST_F(Images, BitmapsComeFromTheModuleAskedOrFromTheCurrentOneThenTheChain) {
    struct Case {
        const char* name;
        HINSTANCE scope; // current resource module while loading
        bool fromOther;  // the module argument
        bool byModule;   // false: null module (current, then chain)
        UINT id;
        QSize size; // 0 x 0: no bitmap
    };
    const Case cases[] = {
        {"the program's own", nullptr, false, true, kPicture, {40, 30}},
        {"the other module's own", nullptr, true, true, kPicture, {48, 16}},
        {"a module alone has no strip", nullptr, true, true, kStrip, {0, 0}},
        {"current module first", other, false, false, kPicture, {48, 16}},
        {"current module first, again", program, false, false, kPicture, {40, 30}},
        {"then the chain", other, false, false, kStrip, {48, 16}},
        {"nowhere", program, false, false, 4242, {0, 0}},
    };
    for (const Case& c : cases) {
        Platform::CResourceScope scope(c.scope);
        // The fromOther field counts only when byModule is true; otherwise the argument is null
        // and the scope above decides where the search starts.
        const HINSTANCE module = c.byModule ? (c.fromOther ? other : program) : nullptr;
        const HBITMAP bitmap = LoadBitmap(module, c.id);
        // QSize::isEmpty is true for 0 x 0, so the one size field states both whether a handle is
        // expected and how large its picture is.
        EXPECT_EQ(bitmap != nullptr, !c.size.isEmpty()) << c.name;
        EXPECT_EQ(SizeOf(bitmap), c.size) << c.name;
        // Zeroed first, because the rows without a bitmap expect width, height and depth to be
        // still 0 after GetObject has failed.
        BITMAP info{};
        EXPECT_EQ(GetObject(bitmap, sizeof info, &info), bitmap ? int(sizeof info) : 0) << c.name;
        EXPECT_EQ(info.bmWidth, c.size.width()) << c.name;
        EXPECT_EQ(info.bmHeight, c.size.height()) << c.name;
        EXPECT_EQ(info.bmBitsPixel, bitmap ? 24 : 0) << c.name << ": the pictures have no alpha";
        // DeleteObject returns false for a null handle, so rows that load nothing skip it.
        if (bitmap) {
            EXPECT_TRUE(DeleteObject(bitmap)) << c.name;
        }
    }
    Platform::CResourceScope scope(program);
    // The requested size is taken as given, without keeping proportions: 40 x 30 is doubled in
    // width and halved in height. Pixel (5, 5) of the result therefore comes from about (2, 10) of
    // the source, well inside the yellow left half.
    const HBITMAP stretched = static_cast<HBITMAP>(LoadImage(nullptr, kPicture, IMAGE_BITMAP, 80, 15, 0));
    EXPECT_EQ(SizeOf(stretched), QSize(80, 15));
    EXPECT_EQ(Image(stretched).pixel(5, 5), kYellow);
    DeleteObject(stretched);
    EXPECT_EQ(LoadImage(nullptr, kPicture, 7, 0, 0, 0), nullptr) << "no such kind of picture";
}

// The rows ask for sizes at, between and beyond the two stored ones, and the colour shows which
// stored picture was the source.
TEST_F(Images, IconsHaveTheirOwnNumbersAndTheNearestSizeIsTaken) {
    struct Case {
        const char* name;
        int cx;
        int cy;
        UINT flags;
        QSize size;
        QRgb colour; // of the 32 or the 16 picture
    };
    // For 24 x 24 the 32 picture is shrunk rather than the 16 one enlarged. With 0 x 0 the flags
    // decide: none takes the first picture at its own size, LR_DEFAULTSIZE takes the system icon
    // size of 32.
    const Case cases[] = {
        {"small icon", 16, 16, 0, {16, 16}, kGreen},
        {"large icon", 32, 32, 0, {32, 32}, kBlue},
        {"between: the larger one, scaled down", 24, 24, 0, {24, 24}, kBlue},
        {"larger than all: the largest, scaled up", 48, 48, 0, {48, 48}, kBlue},
        {"no size: the first one", 0, 0, 0, {16, 16}, kGreen},
        {"no size, system size", 0, 0, LR_DEFAULTSIZE, {32, 32}, kBlue},
        {"the system's small size",
         GetSystemMetrics(SM_CXSMICON),
         GetSystemMetrics(SM_CYSMICON),
         0,
         {16, 16},
         kGreen},
    };
    for (const Case& c : cases) {
        const HICON icon = static_cast<HICON>(LoadImage(program, kIcon, IMAGE_ICON, c.cx, c.cy, c.flags));
        ASSERT_NE(icon, nullptr) << c.name;
        EXPECT_EQ(SizeOf(icon), c.size) << c.name;
        // Green or blue pattern on white, blended where scaled.
        const QRgb pixel = Image(icon).pixel(c.size.width() / 2 + 1, c.size.height() / 2);
        // Blending with white keeps the order of the channels: half blue (0, 0, 160) and half
        // white gives about (128, 128, 208), still more blue than green. Plain white would count
        // as not blue, so the sampled point must lie on the pattern.
        EXPECT_EQ(qBlue(pixel) > qGreen(pixel), c.colour == kBlue) << c.name;
        EXPECT_TRUE(DestroyIcon(icon)) << c.name;
        // Without LR_SHARED the handle belongs to the caller, so the first DestroyIcon really ends
        // it and a second one fails.
        EXPECT_FALSE(DestroyIcon(icon)) << c.name << ": gone";
    }
    // Icon 7000 and bitmap 7000 are different pictures.
    const HBITMAP strip = LoadBitmap(program, kStrip);
    // LoadIcon returns a shared handle that goes with its module, so unlike the strip it is not
    // released at the end.
    const HICON icon = LoadIcon(program, kIcon);
    EXPECT_EQ(SizeOf(strip), QSize(48, 16));
    EXPECT_EQ(SizeOf(icon), QSize(32, 32));
    EXPECT_EQ(LoadImage(program, kPicture, IMAGE_ICON, 16, 16, 0), nullptr) << "7002 is a bitmap only";
    DeleteObject(strip);
}

// The order matters: the refused calls come first, and the later successful DeleteObject and
// DestroyIcon prove that they left both pictures alive.
TEST_F(Images, HandlesAreCheckedAndSharedOnesStayUntilTheirModuleGoes) {
    const HBITMAP bitmap = LoadBitmap(program, kPicture);
    const HICON icon = static_cast<HICON>(LoadImage(program, kIcon, IMAGE_ICON, 16, 16, 0));
    EXPECT_FALSE(DestroyIcon(reinterpret_cast<HICON>(bitmap))) << "a bitmap is no icon";
    EXPECT_FALSE(DeleteObject(icon)) << "an icon is no bitmap";
    EXPECT_EQ(GetObject(icon, sizeof(BITMAP), nullptr), 0);
    // A null buffer asks for the size, whatever length is passed; the length is checked only when
    // there is a buffer to fill, and then one byte too few fails.
    EXPECT_EQ(GetObject(bitmap, 0, nullptr), int(sizeof(BITMAP))) << "the size needed";
    BITMAP info{};
    EXPECT_EQ(GetObject(bitmap, sizeof info - 1, &info), 0) << "a short buffer";
    EXPECT_TRUE(DeleteObject(bitmap));
    EXPECT_FALSE(DeleteObject(bitmap));
    EXPECT_EQ(GetObject(bitmap, sizeof info, &info), 0);
    EXPECT_FALSE(DeleteObject(nullptr));
    EXPECT_TRUE(DestroyIcon(icon));

    // LoadIcon hands out one shared handle; destroying it leaves it alone.
    const HICON shared = LoadIcon(program, kIcon);
    EXPECT_EQ(LoadIcon(program, kIcon), shared);
    {
        Platform::CResourceScope scope(program);
        CWinApp app;
        EXPECT_EQ(app.LoadIcon(kIcon), shared) << "the application's LoadIcon takes the current module";
    }
    // Reports success although the shared icon stays, so the return value does not tell whether
    // the handle is gone; the size check that follows does.
    EXPECT_TRUE(DestroyIcon(shared));
    EXPECT_EQ(SizeOf(shared), QSize(32, 32));
    // Sharing is per size: this asks for the 16 picture, while LoadIcon handed out the 32 one.
    EXPECT_NE(LoadImage(program, kIcon, IMAGE_ICON, 16, 16, LR_SHARED), shared) << "another size";
    Platform::UnregisterResourceModule(program);
    EXPECT_TRUE(Image(shared).isNull()) << "gone with its module";
    // Registers the table again so that the fixture member is a live module for the last check and
    // for TearDown.
    program = Platform::RegisterResourceModule(&ProgramTable(), "program");
    EXPECT_NE(LoadIcon(program, kIcon), nullptr);
}

// Covers the three ways a handle leaves a CBitmap's care or never enters it: deletion with the
// object, a refused Attach, and Detach.
TEST_F(Images, BitmapObjectsOwnTheirHandle) {
    Platform::CResourceScope scope(program);
    HBITMAP handle = nullptr;
    {
        CBitmap bitmap;
        ASSERT_TRUE(bitmap.LoadBitmap(kPicture));
        // A second load fails instead of replacing the held bitmap, so the 40 x 30 picture checked
        // below is the first one.
        EXPECT_FALSE(bitmap.LoadBitmap(kPicture)) << "holds one already";
        BITMAP info{};
        EXPECT_EQ(bitmap.GetBitmap(&info), int(sizeof info));
        EXPECT_EQ(info.bmWidth, 40);
        EXPECT_EQ(info.bmHeight, 30);
        // The conversion only copies the handle's value; the object still owns the bitmap and
        // deletes it at the end of this block.
        handle = bitmap;
    }
    EXPECT_FALSE(Platform::Gui::IsBitmapHandle(handle)) << "deleted with its object";

    CBitmap attached;
    const HICON icon = LoadIcon(nullptr, kIcon);
    // Attach checks the kind of handle. After the refusal the object is still empty, which lets
    // the next Attach succeed.
    EXPECT_FALSE(attached.Attach(reinterpret_cast<HBITMAP>(icon)));
    const HBITMAP own = LoadBitmap(nullptr, kPicture);
    ASSERT_TRUE(attached.Attach(own));
    EXPECT_EQ(attached.Detach(), own);
    EXPECT_TRUE(Platform::Gui::IsBitmapHandle(own)) << "detached, not deleted";
    // The object is empty again after Detach, so this failure comes from the unknown number and
    // not from a bitmap already held.
    EXPECT_FALSE(attached.LoadBitmap(4242));
    DeleteObject(own);
}

// One list is filled step by step, so the expected indexes depend on the order of the calls: the
// strip takes 0 to 2 and the icon 3.
TEST_F(Images, ImageListsCutBitmapsAndTakeIconsAsTheNavigationTreeDoes) {
    // The host's navigation pane: a list as high as the plug-in's bitmap,
    // images 16 wide, magenta clear.
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.Attach(LoadBitmap(program, kStrip)));
    BITMAP info{};
    ASSERT_TRUE(bitmap.GetBitmap(&info));
    CImageList list;
    ASSERT_TRUE(list.Create(16, info.bmHeight, ILC_COLOR24 | ILC_MASK, 0, 0));
    // Add cuts the bitmap into pieces of the list's width, 48 / 16 = 3, and returns the index of
    // the first one, not the number added.
    EXPECT_EQ(list.Add(&bitmap, RGB(255, 0, 255)), 0);
    ASSERT_EQ(list.GetImageCount(), 3);
    const QRgb colours[] = {qRgb(200, 0, 0), qRgb(0, 160, 0), qRgb(0, 0, 220)};
    for (int i = 0; i < 3; ++i) {
        const QImage image = Platform::Gui::ImageListPixmap(list.GetSafeHandle(), i).toImage();
        EXPECT_EQ(image.size(), QSize(16, 16)) << i;
        EXPECT_EQ(image.pixel(8, 8), colours[i]) << i;
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << i << ": the magenta frame is clear";
    }
    int cx = 0, cy = 0;
    ASSERT_TRUE(list.GetIconSize(&cx, &cy));
    EXPECT_EQ(QSize(cx, cy), QSize(16, 16));

    // An icon of another size is scaled to the list's.
    const HICON icon = LoadIcon(program, kIcon);
    EXPECT_EQ(list.Add(icon), 3);
    EXPECT_EQ(Platform::Gui::ImageListPixmap(list.GetSafeHandle(), 3).size(), QSize(16, 16));
    EXPECT_EQ(list.Add(static_cast<HICON>(nullptr)), -1);
    EXPECT_EQ(list.Add(static_cast<CBitmap*>(nullptr), CLR_NONE), -1);
    // The extracted icon is a new one owned by the caller, so it must be destroyed here.
    const HICON extracted = list.ExtractIcon(1);
    EXPECT_EQ(Image(extracted).pixel(8, 8), colours[1]);
    EXPECT_TRUE(DestroyIcon(extracted));
    // The list holds four images, so 9 is past the end and gives a null handle.
    EXPECT_EQ(list.ExtractIcon(9), nullptr);

    // The mask colour: none, the top-left pixel's; a taller list pads.
    struct MaskCase {
        COLORREF mask;
        int height;
        QRgb corner;
        int alpha;
    };
    // CLR_NONE leaves the magenta corner opaque and CLR_DEFAULT takes the top-left pixel as the
    // clear colour. The corner colour is compared only where alpha is not 0, so the clear rows
    // leave it at 0.
    for (const MaskCase& m : {MaskCase{CLR_NONE, 16, kMagenta, 255}, MaskCase{CLR_DEFAULT, 16, 0, 0},
                              MaskCase{RGB(255, 0, 255), 20, 0, 0}}) {
        // This local list hides the fixture's module of the same name inside the loop.
        CImageList other;
        ASSERT_TRUE(other.Create(16, m.height, ILC_COLOR24 | ILC_MASK, 0, 0));
        // Adding leaves the bitmap with its owner, which is why the same strip can go into one
        // list after another.
        EXPECT_EQ(other.Add(&bitmap, m.mask), 0);
        const QImage first = Platform::Gui::ImageListPixmap(other.GetSafeHandle(), 0).toImage();
        EXPECT_EQ(first.height(), m.height);
        EXPECT_EQ(qAlpha(first.pixel(0, 0)), m.alpha);
        if (m.alpha) {
            EXPECT_EQ(first.pixel(0, 0), m.corner);
        }
        if (m.height > 16) {
            // The strip fills rows 0 to 15 of the 20-pixel image, so row 18 lies in the padding.
            EXPECT_EQ(qAlpha(first.pixel(8, 18)), 0) << "the padding is clear";
        }
    }

    // The tree shows the list's images.
    const Platform::DialogTemplate pane = {
        80, "", 120, 80, WS_POPUP, "MS UI Gothic", 9, {{4, Ctl::TreeView, "", 0, 0, 120, 80}}};
    CDialog dialog;
    ASSERT_TRUE(dialog.CreateIndirect(&pane, nullptr));
    auto* tree = static_cast<CTreeCtrl*>(dialog.GetDlgItem(4));
    tree->SetImageList(&list, TVSIL_NORMAL);
    const HTREEITEM item = tree->InsertItem("タスク", 2, 1);
    // The item handle is the Qt item's pointer. The item was inserted with image 2 and selected
    // image 1, and its icon must be the first of these, the blue third piece.
    const QIcon shown = reinterpret_cast<QTreeWidgetItem*>(item)->icon(0);
    EXPECT_EQ(shown.pixmap(16, 16).toImage().pixel(8, 8), colours[2]);
    dialog.DestroyWindow();
}

// Follows a static's picture from the template text through replacement by the caller to removal,
// checking after each step who owns the handle.
TEST_F(Images, PictureStaticsShowBitmapsAndIcons) {
    enum : int { IDC_PIC = 10, IDC_ICON, IDC_CENTRED, IDC_MISSING, IDC_LABEL };
    const Platform::DialogTemplate about = {
        81,
        "about",
        200,
        120,
        WS_POPUP | WS_CAPTION,
        "MS UI Gothic",
        9,
        {
            {IDC_PIC, Ctl::Static, "#7002", 7, 7, 10, 10, SS_BITMAP},
            {IDC_ICON, Ctl::Static, "7000", 7, 50, 10, 10, SS_ICON},
            {IDC_CENTRED, Ctl::Static, "#7002", 80, 7, 100, 60, SS_BITMAP | SS_CENTERIMAGE},
            {IDC_MISSING, Ctl::Static, "#4242", 7, 80, 20, 20, SS_BITMAP},
            {IDC_LABEL, Ctl::Static, "Kuvo", 80, 80, 60, 10},
        }};
    // The template names pictures by number alone, so the program must be the current module
    // before the dialog is created. The loads with a null module further down rely on it too.
    Platform::CResourceScope scope(program);
    CDialog dialog;
    ASSERT_TRUE(dialog.CreateIndirect(&about, nullptr));
    auto* picture = static_cast<CStatic*>(dialog.GetDlgItem(IDC_PIC));
    auto* icon = static_cast<CStatic*>(dialog.GetDlgItem(IDC_ICON));
    auto* centred = static_cast<CStatic*>(dialog.GetDlgItem(IDC_CENTRED));
    const auto rectOf = [](CWnd* w) {
        CRect r;
        w->GetClientRect(&r);
        return QSize(r.Width(), r.Height());
    };
    // Renders the widget as it would be painted, so these checks see what is on the control rather
    // than the handle it reports.
    const auto grab = [](CWnd* w) {
        return Platform::Gui::WndImpl::FromHandle(w->GetSafeHwnd())->widget->grab().toImage();
    };

    // A picture static takes the picture's size; centred, it keeps its own.
    EXPECT_EQ(rectOf(picture), QSize(40, 30));
    EXPECT_EQ(SizeOf(picture->GetBitmap()), QSize(40, 30));
    EXPECT_EQ(grab(picture).pixel(5, 15), kYellow);
    EXPECT_EQ(grab(picture).pixel(35, 15), qRgb(20, 20, 90));
    EXPECT_EQ(rectOf(icon), QSize(32, 32));
    EXPECT_EQ(SizeOf(icon->GetIcon()), QSize(32, 32));
    EXPECT_EQ(icon->GetBitmap(), nullptr) << "an icon is no bitmap";
    const QSize area = rectOf(centred);
    EXPECT_GT(area.width(), 40);
    // The 40-pixel picture reaches 20 pixels to each side of the middle, so 5 pixels left of it
    // falls in the yellow half.
    EXPECT_EQ(grab(centred).pixel(area.width() / 2 - 5, area.height() / 2), kYellow);
    EXPECT_NE(grab(centred).pixel(2, 2), kYellow) << "room around the centred picture";
    EXPECT_EQ(static_cast<CStatic*>(dialog.GetDlgItem(IDC_MISSING))->GetBitmap(), nullptr);
    EXPECT_EQ(dialog.GetDlgItemText(IDC_LABEL), "Kuvo");

    // The caller's handle: shown, given back when replaced, kept by the caller.
    const HBITMAP strip = LoadBitmap(nullptr, kStrip);
    const HBITMAP fromTemplate = picture->GetBitmap();
    EXPECT_EQ(picture->SetBitmap(strip), fromTemplate);
    EXPECT_TRUE(DeleteObject(fromTemplate)) << "the one given back is the caller's now";
    EXPECT_EQ(rectOf(picture), QSize(48, 16));
    EXPECT_TRUE(DeleteObject(strip));
    EXPECT_EQ(grab(picture).pixel(8, 8), qRgb(200, 0, 0)) << "the control keeps its own copy";
    // The control still reports the handle it was given although that bitmap is deleted by now.
    // The value may be compared, but no longer used as a picture.
    EXPECT_EQ(picture->SetBitmap(nullptr), strip);
    EXPECT_EQ(picture->GetBitmap(), nullptr);

    // The message form, and the resource form on a plain static.
    const HICON small = static_cast<HICON>(LoadImage(nullptr, kIcon, IMAGE_ICON, 16, 16, 0));
    // The message returns the icon shown before, which came from the template. It is the shared
    // handle, so loading the icon again gives the same value to compare with.
    EXPECT_EQ(dialog.SendDlgItemMessage(IDC_ICON, STM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(small)),
              reinterpret_cast<LRESULT>(LoadIcon(nullptr, kIcon)));
    EXPECT_EQ(rectOf(icon), QSize(16, 16));
    EXPECT_EQ(HICON(dialog.SendDlgItemMessage(IDC_ICON, STM_GETIMAGE, IMAGE_ICON, 0)), small);
    DestroyIcon(small);
    auto* label = static_cast<CStatic*>(dialog.GetDlgItem(IDC_LABEL));
    EXPECT_TRUE(label->SetImage(kPicture));
    EXPECT_FALSE(label->SetImage(4242));
    // Checked after the failed SetImage, so it also shows that an unknown number leaves the
    // earlier picture in place.
    EXPECT_EQ(rectOf(label), QSize(40, 30));
    dialog.DestroyWindow();
}

// A picture static's text names its resource by a decimal number, "#" before
// it or not; any other text shows no picture.
TEST_F(Images, PictureStaticTextNamesTheResourceByNumber) {
    // The refused texts would reach 7002 under a laxer reading: 0x1B5A is 7002 in hexadecimal, and
    // 4294974298 less 2^32 is 7002. "#07002" is accepted because a leading zero does not mean
    // octal; spaces are allowed around the number but not inside it.
    const struct {
        const char* text;
        bool shown;
    } cases[] = {
        {"#7002", true},   {"7002", true},     {" #7002 ", true},     {"#07002", true},
        {"#7002x", false}, {"#70 02", false},  {"#0x1B5A", false},    {"#-7002", false},
        {"#", false},      {"picture", false}, {"#4294974298", false}, // 7002 past 32 bits
    };
    Platform::CResourceScope scope(program);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const Platform::DialogTemplate one = {
            82, "", 100, 60, WS_POPUP, "MS UI Gothic", 9, {{10, Ctl::Static, c.text, 7, 7, 10, 10, SS_BITMAP}}};
        CDialog dialog;
        ASSERT_TRUE(dialog.CreateIndirect(&one, nullptr));
        EXPECT_EQ(static_cast<CStatic*>(dialog.GetDlgItem(10))->GetBitmap() != nullptr, c.shown);
        dialog.DestroyWindow();
    }
}

// Goes from a plain window's two icon slots to a docked pane and then to tabbed panes, where a
// missing icon must stay missing.
TEST_F(Images, WindowsAndPanesCarryTheirIcons) {
    const HICON small = static_cast<HICON>(LoadImage(program, kIcon, IMAGE_ICON, 16, 16, 0));
    const HICON big = LoadIcon(program, kIcon);
    CWnd window;
    ASSERT_TRUE(window.CreateEx(0, "icons", WS_POPUP | WS_CAPTION, CRect(0, 0, 100, 100), nullptr, 0));
    // SetIcon returns the previous icon of the same slot. The null from the second call shows that
    // setting the small icon did not fill the big slot.
    EXPECT_EQ(window.SetIcon(small, FALSE), nullptr);
    EXPECT_EQ(window.SetIcon(big, TRUE), nullptr);
    EXPECT_EQ(window.GetIcon(FALSE), small);
    EXPECT_EQ(window.GetIcon(TRUE), big);
    const QIcon shown = Platform::Gui::WndImpl::FromHandle(window.GetSafeHwnd())->widget->windowIcon();
    // Both slots feed the one Qt window icon, which therefore offers a 16 and a 32 size.
    EXPECT_EQ(shown.availableSizes().size(), 2);
    EXPECT_EQ(window.SetIcon(nullptr, FALSE), small);
    window.DestroyWindow();

    // A navigation pane shows its plug-in's icon on its tab.
    CFrameWnd frame;
    ASSERT_TRUE(frame.LoadFrame(0));
    CDockPane pane;
    ASSERT_TRUE(pane.Create("Kernel", &frame, CRect(0, 0, 200, 200), 59433, CBRS_ALIGN_LEFT));
    pane.SetIcon(small, FALSE);
    DestroyIcon(small);
    auto* dock = qobject_cast<QDockWidget*>(Platform::Gui::WndImpl::FromHandle(pane.GetSafeHwnd())->widget);
    ASSERT_NE(dock, nullptr);
    EXPECT_FALSE(dock->windowIcon().isNull()) << "kept after the handle is gone";

    // Tabbed together, each pane's own icon shows on its tab; a pane without
    // one shows none, though the frame has one.
    frame.SetIcon(big, TRUE);
    CDockPane second;
    ASSERT_TRUE(second.Create("CPU", &frame, CRect(0, 0, 200, 200), 59434, CBRS_ALIGN_LEFT));
    ASSERT_TRUE(second.AttachToTabWnd(&pane));
    Platform::Test::Pump();
    QTabBar* tabs = nullptr;
    // The frame may have other tab bars among its children, so the one wanted is recognised by its
    // two tabs.
    for (QTabBar* bar :
         Platform::Gui::WndImpl::FromHandle(frame.GetSafeHwnd())->widget->findChildren<QTabBar*>())
        if (bar->count() == 2)
            tabs = bar;
    ASSERT_NE(tabs, nullptr);
    // A tab without an icon and a text that matches no tab both give a null icon.
    const auto iconOf = [tabs](const char* text) {
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->tabText(i) == QString::fromUtf8(text))
                return tabs->tabIcon(i);
        return QIcon();
    };
    // The icons are patterns on white: green (16) or blue (32).
    const auto isBlue = [](const QIcon& icon) {
        // Pixel (9, 8) is the same point the icon size test samples in a 16 x 16 picture. A null
        // icon has no pixels, so callers check isNull first.
        const QRgb pixel = icon.pixmap(16, 16).toImage().pixel(9, 8);
        return qBlue(pixel) > qGreen(pixel);
    };
    ASSERT_FALSE(iconOf("Kernel").isNull());
    EXPECT_FALSE(isBlue(iconOf("Kernel")));
    EXPECT_TRUE(iconOf("CPU").isNull());
    // An icon given later shows as well.
    second.SetIcon(LoadIcon(program, kIcon), FALSE);
    Platform::Test::Pump();
    ASSERT_FALSE(iconOf("CPU").isNull());
    // Only the shared 32 picture was given, in the small slot. Blue shows that it was scaled for
    // the tab and not swapped for the green 16 picture.
    EXPECT_TRUE(isBlue(iconOf("CPU")));
    frame.DestroyWindow();
}

// Items are inserted before the list is set, so the control has to remember their image numbers
// and apply them when the list arrives.
TEST_F(Images, TabsShowTheImagesOfTheirImageList) {
    const Platform::DialogTemplate t = {
        82, "", 160, 60, WS_POPUP, "MS UI Gothic", 9, {{1, Ctl::TabControl, "", 0, 0, 160, 60}}};
    CDialog dialog;
    ASSERT_TRUE(dialog.CreateIndirect(&t, nullptr));
    auto* tabs = static_cast<CTabCtrl*>(dialog.GetDlgItem(1));
    CImageList list;
    ASSERT_TRUE(list.Create(16, 16, ILC_COLOR24 | ILC_MASK, 0, 0));
    CBitmap strip;
    ASSERT_TRUE(strip.Attach(LoadBitmap(program, kStrip)));
    ASSERT_EQ(list.Add(&strip, RGB(255, 0, 255)), 0);
    EXPECT_EQ(tabs->InsertItem(0, "Output", 2), 0);
    EXPECT_EQ(tabs->InsertItem(1, "Plain"), 1);
    EXPECT_EQ(tabs->GetItemImage(0), 2);
    EXPECT_EQ(tabs->GetItemImage(1), -1);
    // An index past the last tab gives the same -1 as a tab without an image.
    EXPECT_EQ(tabs->GetItemImage(7), -1);
    EXPECT_EQ(tabs->SetImageList(&list), nullptr);
    // The control hands back the caller's own list object, not another one wrapping the same
    // images.
    EXPECT_EQ(tabs->GetImageList(), &list);
    auto* bar = Platform::Gui::WndImpl::FromHandle(tabs->GetSafeHwnd())->widget->findChild<QTabBar*>();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->tabIcon(0).pixmap(16, 16).toImage().pixel(8, 8), qRgb(0, 0, 220))
        << "image 2, the list's third";
    EXPECT_TRUE(bar->tabIcon(1).isNull());
    EXPECT_TRUE(tabs->SetItemImage(1, 0));
    // With a list already set, a new image number shows at once, without setting the list again.
    EXPECT_EQ(bar->tabIcon(1).pixmap(16, 16).toImage().pixel(8, 8), qRgb(200, 0, 0));
    EXPECT_FALSE(tabs->SetItemImage(5, 0));
    EXPECT_EQ(tabs->SetImageList(nullptr), &list);
    EXPECT_TRUE(bar->tabIcon(0).isNull()) << "no list, no images";
    dialog.DestroyWindow();
}

// The icon tests above depend on these values: 16 selects the green picture and 32 the blue one.
// An unknown index gives 0.
TEST_F(Images, SystemMetricsGiveIconAndScreenSizes) {
    EXPECT_EQ(GetSystemMetrics(SM_CXSMICON), 16);
    EXPECT_EQ(GetSystemMetrics(SM_CYSMICON), 16);
    EXPECT_EQ(GetSystemMetrics(SM_CXICON), 32);
    EXPECT_EQ(GetSystemMetrics(SM_CYICON), 32);
    EXPECT_GT(GetSystemMetrics(SM_CXSCREEN), 0);
    EXPECT_GT(GetSystemMetrics(SM_CYSCREEN), 0);
    EXPECT_EQ(GetSystemMetrics(9999), 0);
}
