#pragma once

// The start-up picture: a borderless window in the middle of the screen that
// closes itself once its display time has passed and the application's main
// window exists. The window system allows windows on the main thread only, so
// the splash lives there too and times itself with timers; the event loop the
// host runs while it starts keeps it painted.

#include "Platform/Gui/Controls.h"

class CTalSplashWnd;

class CTalSplashScreen {
public:
    // Options.
    static constexpr UINT kCloseOnInput = 0x1;      // a key or mouse press closes it
    static constexpr UINT kIgnoreCommandLine = 0x2; // the command line is not examined
    static constexpr UINT kCloseOnTime = 0x4;       // close when the time is over, main window or not

    // Bitmap 310, 2000 ms, options 0.
    CTalSplashScreen();
    virtual ~CTalSplashScreen();
    CTalSplashScreen(const CTalSplashScreen&) = delete;
    CTalSplashScreen& operator=(const CTalSplashScreen&) = delete;

    // Decides whether to show the splash and creates its window; false when
    // nothing is shown.
    virtual BOOL InitInstance();
    virtual CTalSplashWnd* CreateSplashWindow(UINT bitmapId, int displayTime, UINT options);

    // The splash window while it exists.
    CTalSplashWnd* GetSplashWnd() const;
    bool IsShown() const;

    UINT m_nBitmapId = 310;
    int m_nDisplayTime = 2000; // -1: no timer
    UINT m_nOptions = 0;
    // The command line examined (the application's when not set).
    int m_argc = -1;
    const char* const* m_argv = nullptr;

private:
    friend class CTalSplashWnd;
    friend void HideSplashScreen(CTalSplashScreen* owner);
    HWND m_splash = nullptr;
};

// A pop-up without title bar or frame, as large as its picture, which a
// picture static child shows.
class CTalSplashWnd : public CWnd {
public:
    explicit CTalSplashWnd(CTalSplashScreen* owner);
    ~CTalSplashWnd() override;

    // False (and no window) when the bitmap cannot be loaded from the
    // current resource module (the language library's, then the program's).
    virtual BOOL Create(UINT bitmapId, int displayTime, UINT options);

    // The picture's size in pixels.
    CSize GetPictureSize() const { return m_picture; }
    // The period of timer 1 now running (0: none).
    UINT GetTimerPeriod() const { return m_timerPeriod; }

    BOOL PreTranslateMessage(MSG* pMsg) override;
    void PostNcDestroy() override;
    void OnTimer(UINT_PTR id) override;
    void OnClose() override;

    // Cleared when the splash is being closed.
    CTalSplashScreen* m_pOwner = nullptr;

private:
    void StartTimer(UINT period);
    CBitmap m_bitmap;
    CStatic m_pictureCtrl;
    CSize m_picture;
    int m_displayTime = 2000;
    UINT m_options = 0;
    UINT m_timerPeriod = 0;
};

// Closes the splash of owner (none: nothing); a second call finds no owner
// link and does nothing.
void HideSplashScreen(CTalSplashScreen* owner);
