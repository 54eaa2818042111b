#pragma once

#include "Platform/PlatformApi.h"
#include "Platform/Types.h"

#include <functional>

namespace Platform {

// Something that receives messages sent to a window handle.
class PLATFORM_API IMessageTarget {
public:
    virtual ~IMessageTarget();
    virtual LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) = 0;
};

// Gives a target a handle of its own. Handles are never reused, so a stale
// handle reaches nothing.
PLATFORM_API HWND RegisterWindow(IMessageTarget* target);
PLATFORM_API void UnregisterWindow(HWND window);
PLATFORM_API IMessageTarget* WindowTarget(HWND window);

// A window that exists only to receive messages (a host frame without a
// screen, a test's fake host). Registered for its lifetime.
class PLATFORM_API CMessageWindow : public IMessageTarget {
public:
    using Handler = std::function<LRESULT(UINT, WPARAM, LPARAM)>;
    explicit CMessageWindow(Handler handler);
    ~CMessageWindow() override;
    CMessageWindow(const CMessageWindow&) = delete;
    CMessageWindow& operator=(const CMessageWindow&) = delete;

    HWND GetSafeHwnd() const { return m_hWnd; }
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    Handler m_handler;
    HWND m_hWnd;
};

} // namespace Platform

// Synchronous dispatch on the calling thread; 0 for a handle that reaches no window.
PLATFORM_API LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
PLATFORM_API BOOL IsWindow(HWND window);
