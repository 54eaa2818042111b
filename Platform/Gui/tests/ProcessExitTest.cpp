// The window system's registries (resource modules, pictures, image lists,
// menus, windows) last as long as the process: statics of a module that go at the
// process's exit still find them, whichever was made first.

#include "Platform/Gui/Images.h"
#include "Platform/Gui/Menu.h"
#include "Platform/Gui/Resources.h"
#include "Platform/Gui/Wnd.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include <unistd.h>

namespace {

constexpr UINT kIcon = 7000;   // embedded in this program (see ImageTest.cpp)
constexpr UINT kBitmap = 7002; // likewise

const Platform::ResourceTable& Table() {
    static const Platform::ResourceTable table = [] {
        Platform::ResourceTable t;
        t.images = Platform::KuvoEmbeddedBitmaps();
        t.icons = Platform::KuvoEmbeddedIcons();
        return t;
    }();
    return table;
}

// What a plug-in's statics do when its library goes with the process: made
// before anything of the window system (here before main), undone after the
// rest at exit. Armed only in the child process of the test below, where it
// ends the process with what it found.
struct CExitUnregistration {
    HINSTANCE module = nullptr;
    HICON icon = nullptr;
    HBITMAP bitmap = nullptr;
    CImageList list;
    CMenu menu;
    CWnd window;

    ~CExitUnregistration() {
        if (!module)
            return;
        int faults = 0;
        if (Platform::GetResourceTable(module) != &Table())
            faults |= 1;
        if (!DeleteObject(bitmap))
            faults |= 2;
        if (!list.DeleteImageList())
            faults |= 4;
        if (!menu.DestroyMenu())
            faults |= 8;
        const HWND handle = window.GetSafeHwnd();
        if (!IsWindow(handle) || !window.DestroyWindow() || IsWindow(handle))
            faults |= 32;
        Platform::UnregisterResourceModule(module); // also forgets its shared icon
        if (Platform::GetResourceTable(module) != nullptr)
            faults |= 16;
        _exit(faults == 0 ? 0 : 100 + faults);
    }
};

CExitUnregistration g_atExit;

} // namespace

TEST(ProcessExit, StaticsUndoneAtExitStillFindTheRegistries) {
    GTEST_FLAG_SET(death_test_style, "threadsafe"); // a fresh process: nothing made yet
    EXPECT_EXIT(
        {
            g_atExit.module = Platform::RegisterResourceModule(&Table(), "AtExit");
            g_atExit.icon =
                static_cast<HICON>(LoadImage(g_atExit.module, kIcon, IMAGE_ICON, 16, 16, LR_SHARED));
            g_atExit.bitmap = LoadBitmap(g_atExit.module, kBitmap);
            g_atExit.list.Create(16, 16, ILC_COLOR24, 0, 0);
            g_atExit.menu.CreatePopupMenu();
            g_atExit.window.CreateEx(0, "", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0);
            if (!g_atExit.icon || !g_atExit.bitmap || !g_atExit.menu.GetSafeHmenu() ||
                !g_atExit.window.GetSafeHwnd())
                _exit(99);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}
