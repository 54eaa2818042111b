// The host's pictures in the window mode: the program's icon on the frame,
// the output pane's icon and tab image, the navigation panes' icons and page
// images from their plug-ins, the start-up picture.

#include "WindowFixture.h"

#include "Configurator/HostResources.h"
#include "Configurator/PluginBase.h"
#include "Platform/Gui/Images.h"

namespace {

class Pictures : public WindowFixture {};

// A plug-in record whose function table is the test's: an icon and a new
// bitmap handle per GetBitmap call, as the plug-ins answer.
struct FakePlugin : CKernelPlugin {
    static HBITMAP lastBitmap;
    static ZoltpPluginInfo* Info(ZoltpPluginInfo* info) {
        info->displayName = "Fake";
        return info;
    }
    static HICON Icon() { return HICON(LoadImage(nullptr, IDI_OUTPUT_WND, IMAGE_ICON, 16, 16, LR_SHARED)); }
    static HBITMAP Bitmap() { return lastBitmap = LoadBitmap(nullptr, IDB_OUTPUT_TABS); }
    static int Request(unsigned, WPARAM, LPARAM) { return 0; }
    FakePlugin() {
        functions.GetPluginInfo = Info;
        functions.GetIcon = Icon;
        functions.GetBitmap = Bitmap;
        functions.HandleRequest = Request;
        m_table = &functions;
    }
    CZoltpPluginFunctions functions{};
};
HBITMAP FakePlugin::lastBitmap = nullptr;

} // namespace

TEST_F(Pictures, TheFrameCarriesTheProgramsIcon) {
    Start();
    const HICON big = frame->GetIcon(TRUE);
    const HICON small = frame->GetIcon(FALSE);
    EXPECT_EQ(big, LoadIcon(nullptr, IDR_MAINFRAME));
    ASSERT_NE(small, nullptr);
    EXPECT_NE(small, big);
    CImageList list;
    ASSERT_TRUE(list.Create(16, 16, ILC_COLOR32, 0, 0));
    EXPECT_EQ(list.Add(small), 0);
}

TEST_F(Pictures, TheOutputPaneHasItsIconAndTheLogsTabImage) {
    Start({WriteProject("KuvoProject.tvc")});
    COutputWnd& output = frame->OutputWnd();
    ASSERT_TRUE(output.HasWindow());
    EXPECT_NE(output.GetIcon(FALSE), nullptr);
    EXPECT_EQ(output.Tabs().GetItemImage(0), 21);
    CImageList* images = output.Tabs().GetImageList();
    ASSERT_NE(images, nullptr);
    EXPECT_EQ(images->GetImageCount(), 22);
    int cx = 0, cy = 0;
    ASSERT_TRUE(images->GetIconSize(&cx, &cy));
    EXPECT_EQ(cx, 16);
    EXPECT_EQ(cy, 16);
    // The tab shows the log's picture: its blue title strip is in the tab.
    const std::string png = work + "/OutputTab.png";
    ASSERT_TRUE(Platform::Test::RenderToPng(output.Tabs().GetSafeHwnd(), png).written);
    CRect tab;
    ASSERT_TRUE(output.Tabs().GetItemRect(0, &tab));
    int blue = 0;
    for (int y = tab.top; y < tab.bottom && blue < 24; ++y)
        for (int x = tab.left; x < tab.left + 28; ++x)
            blue += Platform::Test::PngPixel(png, x, y) == RGB(0x1d, 0x5a, 0x7c);
    EXPECT_GE(blue, 24) << "two rows of 12 pixels";
}

TEST_F(Pictures, ANavigationPaneShowsItsPluginsIconAndFreesItsBitmap) {
    Start();
    FakePlugin plugin;
    auto* pane = new CNavigationWnd(&plugin); // deletes itself with its window
    ASSERT_TRUE(pane->Create(frame, ID_NAVIGATION_PANE_FIRST + 9));
    EXPECT_EQ(pane->GetWindowText(), "Fake");
    EXPECT_NE(pane->GetIcon(FALSE), nullptr);
    ASSERT_NE(FakePlugin::lastBitmap, nullptr);
    ASSERT_NE(pane->Images(), nullptr);
    EXPECT_EQ(pane->Images()->GetImageCount(), 22) << "the list keeps its copy";
    SIZE size{};
    EXPECT_FALSE(GetBitmapSize(FakePlugin::lastBitmap, &size)) << "the plug-in's bitmap was deleted";
    pane->DestroyWindow();
}

TEST_F(Pictures, TheStartUpPictureIsTheProgramsBitmap310) {
    const HBITMAP splash = LoadBitmap(RegisterHostResources(), IDB_SPLASH);
    ASSERT_NE(splash, nullptr);
    SIZE size{};
    ASSERT_TRUE(GetBitmapSize(splash, &size));
    EXPECT_EQ(size.cx, 600);
    EXPECT_EQ(size.cy, 360);
    BITMAP info{};
    ASSERT_EQ(GetObject(splash, sizeof info, &info), int(sizeof info));
    EXPECT_EQ(info.bmBitsPixel, 24);
    DeleteObject(splash);
}
