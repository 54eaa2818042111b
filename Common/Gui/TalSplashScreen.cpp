#include "Common/Gui/TalSplashScreen.h"

#include "Common/TalCommandLineInfo.h"

#include "Platform/Gui/Application.h"

#include <cstdlib>
#include <mutex>

namespace {

// A borderless pop-up without controls; the picture gives its size.
const Platform::DialogTemplate kSplashTemplate = {0, "", 0, 0, WS_POPUP | WS_VISIBLE, "MS UI Gothic", 9, {}};

std::mutex& SplashLock() {
    static std::mutex lock;
    return lock;
}

uint32_t BigEndian32(const unsigned char* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

int32_t LittleEndian32(const unsigned char* p) {
    return int32_t(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24);
}

bool MainWindowExists() {
    CWnd* main = AfxGetMainWnd();
    return main && main->GetSafeHwnd();
}

} // namespace

bool PictureSize(const unsigned char* data, size_t size, int& width, int& height) {
    static const unsigned char png[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (data && size >= 24 && std::equal(png, png + 8, data)) {
        width = int(BigEndian32(data + 16));
        height = int(BigEndian32(data + 20));
        return width > 0 && height > 0;
    }
    if (data && size >= 26 && data[0] == 'B' && data[1] == 'M') {
        width = LittleEndian32(data + 18);
        height = std::abs(LittleEndian32(data + 22));
        return width > 0 && height > 0;
    }
    return false;
}

// ---- CTalSplashScreen

CTalSplashScreen::CTalSplashScreen() = default;

CTalSplashScreen::~CTalSplashScreen() {
    if (CTalSplashWnd* wnd = GetSplashWnd()) {
        wnd->m_pOwner = nullptr;
        wnd->DestroyWindow();
    }
}

BOOL CTalSplashScreen::InitInstance() {
    if (!(m_nOptions & kIgnoreCommandLine)) {
        int argc = m_argc;
        const char* const* argv = m_argv;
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
    m_picture = CSize();
    int width = 0;
    int height = 0;
    const Platform::ImageResource* image = Platform::FindImageResource(bitmapId);
    if (!image || !PictureSize(image->data, image->size, width, height))
        return FALSE;
    m_picture = CSize(width, height);
    m_bitmapId = bitmapId;
    m_displayTime = displayTime;
    m_options = options;
    if (!CreateIndirect(&kSplashTemplate, nullptr))
        return FALSE;
    m_autoDelete = true;
    MoveWindow(0, 0, width, height);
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
    if (!(m_options & CTalSplashScreen::kCloseOnTime) && !MainWindowExists()) {
        StartTimer(100);
        return;
    }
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
    return CDialog::PreTranslateMessage(pMsg);
}

void CTalSplashWnd::OnClose() {
    DestroyWindow();
}

void CTalSplashWnd::PostNcDestroy() {
    if (CWnd* main = AfxGetMainWnd(); main && main->GetSafeHwnd())
        main->SetForegroundWindow();
    if (m_pOwner)
        m_pOwner->m_splash = nullptr;
    if (m_autoDelete)
        delete this;
}

void HideSplashScreen(CTalSplashScreen* owner) {
    std::lock_guard<std::mutex> guard(SplashLock());
    if (!owner)
        return;
    CTalSplashWnd* wnd = owner->GetSplashWnd();
    owner->m_splash = nullptr;
    if (!wnd || !wnd->m_pOwner)
        return;
    wnd->m_pOwner = nullptr;
    wnd->SendMessage(WM_CLOSE, 0, 0);
}
