// The splash on the main thread: when it shows, how its timer waits for the
// main window, and what closes it. Timer ticks are sent, not waited for.

#include "Common/Gui/TalSplashScreen.h"

#include "Platform/Gui/Application.h"
#include "Platform/testsupport/GuiTest.h"

#include "SplashPicture.h"

#include <gtest/gtest.h>

#include <memory>

using Platform::Test::CGuiTest;

namespace {

HINSTANCE SplashResources() {
    static const Platform::ResourceTable table = [] {
        Platform::ResourceTable t;
        t.images.push_back({310, kSplashPng, sizeof kSplashPng});
        return t;
    }();
    static const HINSTANCE module = Platform::RegisterResourceModule(&table, "SplashTest");
    return module;
}

class SplashScreen : public CGuiTest {
protected:
    void SetUp() override {
        CGuiTest::SetUp();
        scope = std::make_unique<Platform::CResourceScope>(SplashResources());
    }
    void TearDown() override {
        scope.reset();
        CGuiTest::TearDown();
    }
    // A splash that examines the given arguments instead of the program's.
    std::unique_ptr<CTalSplashScreen> Make(std::vector<const char*> args, UINT options = 0) {
        auto splash = std::make_unique<CTalSplashScreen>();
        arguments = std::move(args);
        arguments.insert(arguments.begin(), "Configurator");
        splash->m_argc = int(arguments.size());
        splash->m_argv = arguments.data();
        splash->m_nOptions = options;
        return splash;
    }
    static void Tick(CTalSplashScreen& splash) {
        ASSERT_NE(splash.GetSplashWnd(), nullptr);
        splash.GetSplashWnd()->SendMessage(WM_TIMER, 1, 0);
    }
    std::unique_ptr<Platform::CResourceScope> scope;
    std::vector<const char*> arguments;
};

// An application whose main window appears when the test says so.
class CTestApp : public CWinApp {
public:
    CWnd frame;
};

} // namespace

TEST_F(SplashScreen, NologoShowsNothingOtherSwitchesDoNot) {
    auto nologo = Make({"-nologo"});
    EXPECT_FALSE(nologo->InitInstance());
    EXPECT_EQ(nologo->GetSplashWnd(), nullptr);

    auto other = Make({"-x", "project.tvc"});
    EXPECT_TRUE(other->InitInstance());
    EXPECT_TRUE(other->IsShown());

    // With option 0x2 the command line is not looked at.
    auto ignoring = Make({"-nologo"}, CTalSplashScreen::kIgnoreCommandLine);
    EXPECT_TRUE(ignoring->InitInstance());
    EXPECT_TRUE(ignoring->IsShown());
}

TEST_F(SplashScreen, ShowsThePictureCentredAndWaitsForTheMainWindow) {
    auto splash = Make({});
    ASSERT_TRUE(splash->InitInstance());
    CTalSplashWnd* wnd = splash->GetSplashWnd();
    ASSERT_NE(wnd, nullptr);
    EXPECT_TRUE(splash->IsShown());
    CRect rect;
    wnd->GetWindowRect(&rect);
    EXPECT_EQ(rect.Width(), 60);
    EXPECT_EQ(rect.Height(), 36);
    EXPECT_EQ(wnd->GetTimerPeriod(), 2000u);

    // Display time over, no main window yet: checks every 100 ms.
    Tick(*splash);
    EXPECT_TRUE(splash->IsShown());
    EXPECT_EQ(wnd->GetTimerPeriod(), 100u);
    Tick(*splash);
    EXPECT_TRUE(splash->IsShown());

    CTestApp app;
    ASSERT_TRUE(app.frame.CreateChild("", WS_VISIBLE, CRect(0, 0, 10, 10), wnd, 5));
    app.m_pMainWnd = &app.frame;
    Tick(*splash);
    EXPECT_FALSE(splash->IsShown());
    EXPECT_EQ(splash->GetSplashWnd(), nullptr);
    HideSplashScreen(splash.get()); // a second close does nothing
    HideSplashScreen(nullptr);
}

TEST_F(SplashScreen, OptionsDecideWhatClosesIt) {
    // Time alone closes it with 0x4.
    auto timed = Make({}, CTalSplashScreen::kCloseOnTime);
    ASSERT_TRUE(timed->InitInstance());
    Tick(*timed);
    EXPECT_FALSE(timed->IsShown());

    // Keys and clicks do nothing with the host's options (Escape and Return
    // included: no dialog manager closes it)...
    auto plain = Make({});
    ASSERT_TRUE(plain->InitInstance());
    const HWND window = plain->GetSplashWnd()->GetSafeHwnd();
    for (UINT key : {UINT('A'), VK_ESCAPE, VK_RETURN}) {
        Platform::Test::PressKey(window, key);
        EXPECT_TRUE(plain->IsShown()) << key;
    }
    Platform::Test::Click(window);
    Platform::Test::RightClick(window);
    EXPECT_TRUE(plain->IsShown());

    // ...and close it with 0x1: a key, or a press of any button on the picture.
    for (int input = 0; input < 3; ++input) {
        auto onInput = Make({}, CTalSplashScreen::kCloseOnInput);
        ASSERT_TRUE(onInput->InitInstance());
        const HWND shown = onInput->GetSplashWnd()->GetSafeHwnd();
        if (input == 0)
            Platform::Test::PressKey(shown, 'A');
        else if (input == 1)
            Platform::Test::Click(shown);
        else
            Platform::Test::RightClick(shown);
        EXPECT_FALSE(onInput->IsShown()) << input;
        EXPECT_EQ(onInput->GetSplashWnd(), nullptr) << input;
    }
}

TEST_F(SplashScreen, WithoutThePictureThereIsNoWindowAndNoTimer) {
    auto splash = Make({});
    splash->m_nBitmapId = 311;
    EXPECT_FALSE(splash->InitInstance());
    EXPECT_EQ(splash->GetSplashWnd(), nullptr);

    auto forever = Make({});
    forever->m_nDisplayTime = -1;
    ASSERT_TRUE(forever->InitInstance());
    EXPECT_EQ(forever->GetSplashWnd()->GetTimerPeriod(), 0u);
}

TEST_F(SplashScreen, ShowsTheProgramsPictureWithoutFrame) {
    // The program's own picture (Common/Gui/TalSplash.png, embedded in this
    // test program), drawn as it is, at its size.
    static const Platform::ResourceTable table = [] {
        Platform::ResourceTable t;
        t.images = Platform::KuvoEmbeddedBitmaps();
        return t;
    }();
    const HINSTANCE program = Platform::RegisterResourceModule(&table, "Configurator");
    {
        Platform::CResourceScope programScope(program);
        auto splash = Make({});
        ASSERT_TRUE(splash->InitInstance());
        CTalSplashWnd* wnd = splash->GetSplashWnd();
        ASSERT_NE(wnd, nullptr);
        EXPECT_EQ(wnd->GetPictureSize().cx, 600);
        EXPECT_EQ(wnd->GetPictureSize().cy, 360);
        const std::string rendered = std::string(KUVO_TEST_WORK_DIR) + "/splash.png";
        const Platform::Test::RenderReport report = Platform::Test::RenderToPng(wnd->GetSafeHwnd(), rendered);
        ASSERT_TRUE(report.written);
        EXPECT_EQ(report.width, 600);
        EXPECT_EQ(report.height, 360);
        EXPECT_GT(report.colours, 100) << "not a blank window";
        // Pixel for pixel the picture: no frame, no margin, no scaling.
        const std::string source = std::string(KUVO_SOURCE_DIR) + "/Common/Gui/TalSplash.png";
        for (const auto& [x, y] : {std::pair<int, int>{0, 0}, {599, 359}, {60, 150}, {300, 180}, {478, 62}})
            EXPECT_EQ(Platform::Test::PngPixel(rendered, x, y), Platform::Test::PngPixel(source, x, y))
                << x << "," << y;
        HideSplashScreen(splash.get());
    }
    Platform::UnregisterResourceModule(program);
}
