/*
 * Shows the start-up picture and takes it down on a timer, on input or when its owner is
 * destroyed. InitInstance examines the command line and creates the window, which from then on
 * deletes itself in PostNcDestroy; the owner keeps only its handle. Timer and input both end in
 * HideSplashScreen, which cuts the links in both directions before it closes the window.
 */
#include "Common/Gui/TalSplashScreen.h"

#include "Common/TalCommandLineInfo.h"

#include "Platform/Gui/Application.h"

#include <mutex>

namespace {

std::mutex& SplashLock() {
    static std::mutex lock;
    return lock;
}

bool MainWindowExists() {
    CWnd* main = AfxGetMainWnd();
    return main && main->GetSafeHwnd();
}

} // namespace

// ---- CTalSplashScreen

CTalSplashScreen::CTalSplashScreen() = default;

CTalSplashScreen::~CTalSplashScreen() {
    if (CTalSplashWnd* wnd = GetSplashWnd()) {
        // Cut first, so that PostNcDestroy does not write to an owner that is being destroyed.
        wnd->m_pOwner = nullptr;
        wnd->DestroyWindow();
    }
}

BOOL CTalSplashScreen::InitInstance() {
    if (!(m_nOptions & kIgnoreCommandLine)) {
        int argc = m_argc;
        const char* const* argv = m_argv;
        // A negative count means that no command line was set; a count of 0 does not fall back to
        // the application's.
        if (argc < 0) {
            CWinApp* app = AfxGetApp();
            argc = app ? app->m_argc : 0;
            argv = app ? app->m_argv : nullptr;
        }
        CTalCommandLineInfo info;
        if (argc > 0 && argv)
            info.ParseCommandLine(argc, argv);
        std::string value;
        if (!info.m_bShowSplash || info.Lookup("nologo", value))
            return FALSE;
    }
    CTalSplashWnd* wnd = CreateSplashWindow(m_nBitmapId, m_nDisplayTime, m_nOptions);
    return wnd != nullptr && wnd->GetSafeHwnd() != nullptr;
}

CTalSplashWnd* CTalSplashScreen::CreateSplashWindow(UINT bitmapId, int displayTime, UINT options) {
    auto* wnd = new CTalSplashWnd(this);
    if (!wnd->Create(bitmapId, displayTime, options)) {
        // No picture, no window: nothing is left behind.
        delete wnd;
        return nullptr;
    }
    m_splash = wnd->GetSafeHwnd();
    return wnd;
}

CTalSplashWnd* CTalSplashScreen::GetSplashWnd() const {
    return m_splash ? dynamic_cast<CTalSplashWnd*>(CWnd::FromHandle(m_splash)) : nullptr;
}

bool CTalSplashScreen::IsShown() const {
    CTalSplashWnd* wnd = GetSplashWnd();
    return wnd && wnd->IsWindowVisible();
}

// ---- CTalSplashWnd

CTalSplashWnd::CTalSplashWnd(CTalSplashScreen* owner) : m_pOwner(owner) {}

CTalSplashWnd::~CTalSplashWnd() = default;

BOOL CTalSplashWnd::Create(UINT bitmapId, int displayTime, UINT options) {
    m_bitmap.DeleteObject();
    m_picture = CSize();
    BITMAP info{};
    if (!m_bitmap.LoadBitmap(bitmapId) || !m_bitmap.GetBitmap(&info))
        return FALSE;
    m_picture = CSize(info.bmWidth, info.bmHeight);
    m_displayTime = displayTime;
    m_options = options;
    const CRect rect(0, 0, info.bmWidth, info.bmHeight);
    if (!CreateEx(0, "", WS_POPUP | WS_VISIBLE, rect, nullptr, 0))
        return FALSE;
    // Set only once the window exists: on the failures above, CreateSplashWindow deletes the
    // object, and deleting itself too would free it twice.
    m_autoDelete = true;
    if (m_pictureCtrl.Create("", WS_CHILD | WS_VISIBLE | SS_BITMAP, rect, this))
        m_pictureCtrl.SetBitmap(m_bitmap);
    CenterWindow();
    UpdateWindow();
    SetForegroundWindow();
    if (displayTime != -1)
        StartTimer(UINT(displayTime));
    return TRUE;
}

void CTalSplashWnd::StartTimer(UINT period) {
    m_timerPeriod = period;
    SetTimer(1, period);
}

void CTalSplashWnd::OnTimer(UINT_PTR id) {
    if (id != 1)
        return;
    // With the defaults the first tick comes after 2000 ms; while there is no main window, timer 1
    // is set again to check every 100 ms.
    if (!(m_options & CTalSplashScreen::kCloseOnTime) && !MainWindowExists()) {
        StartTimer(100);
        return;
    }
    // The timer is settled before the hide, because closing deletes this object and no member may
    // be touched afterwards.
    KillTimer(1);
    m_timerPeriod = 0;
    HideSplashScreen(m_pOwner);
}

BOOL CTalSplashWnd::PreTranslateMessage(MSG* pMsg) {
    if (m_options & CTalSplashScreen::kCloseOnInput) {
        switch (pMsg->message) {
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
            HideSplashScreen(m_pOwner);
            return TRUE;
        default:
            break;
        }
    }
    return CWnd::PreTranslateMessage(pMsg);
}

void CTalSplashWnd::OnClose() {
    DestroyWindow();
}

void CTalSplashWnd::PostNcDestroy() {
    if (CWnd* main = AfxGetMainWnd(); main && main->GetSafeHwnd())
        main->SetForegroundWindow();
    // Still set when the window is destroyed without HideSplashScreen, as by a direct WM_CLOSE;
    // the owner must then forget the handle.
    if (m_pOwner)
        m_pOwner->m_splash = nullptr;
    if (m_autoDelete)
        delete this;
}

void HideSplashScreen(CTalSplashScreen* owner) {
    std::lock_guard<std::mutex> guard(SplashLock());
    if (!owner)
        return;
    // Looked up before the handle is cleared, since GetSplashWnd works from that handle.
    CTalSplashWnd* wnd = owner->GetSplashWnd();
    owner->m_splash = nullptr;
    if (!wnd || !wnd->m_pOwner)
        return;
    wnd->m_pOwner = nullptr;
    // OnClose and PostNcDestroy run inside this call with the lock held; it is not recursive, so
    // neither may call HideSplashScreen.
    wnd->SendMessage(WM_CLOSE, 0, 0);
}
