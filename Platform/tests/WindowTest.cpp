#include "Platform/Window.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

struct Seen {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

} // namespace

TEST(SendMessage, ReachesTheRegisteredWindowAndReturnsItsAnswer) {
    std::vector<Seen> seen;
    Platform::CMessageWindow window([&](UINT m, WPARAM w, LPARAM l) {
        seen.push_back({m, w, l});
        return LRESULT(42);
    });
    const WPARAM bigW = ~WPARAM(0);
    const LPARAM negativeL = -5;
    EXPECT_EQ(SendMessage(window.GetSafeHwnd(), WM_APP + 1, bigW, negativeL), 42);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].message, 0x8001u);
    EXPECT_EQ(seen[0].wParam, bigW);
    EXPECT_EQ(seen[0].lParam, negativeL);
}

TEST(SendMessage, StaleOrNullHandlesReachNothing) {
    HWND stale;
    {
        Platform::CMessageWindow window([](UINT, WPARAM, LPARAM) { return LRESULT(1); });
        stale = window.GetSafeHwnd();
        EXPECT_TRUE(IsWindow(stale));
    }
    EXPECT_FALSE(IsWindow(stale));
    EXPECT_EQ(SendMessage(stale, WM_APP, 0, 0), 0);
    EXPECT_EQ(SendMessage(nullptr, WM_APP, 0, 0), 0);

    // A new window never takes over the old handle.
    Platform::CMessageWindow next([](UINT, WPARAM, LPARAM) { return LRESULT(7); });
    EXPECT_NE(next.GetSafeHwnd(), stale);
    EXPECT_EQ(SendMessage(stale, WM_APP, 0, 0), 0);
}

TEST(SendMessage, NestedSendsAreSynchronous) {
    std::unique_ptr<Platform::CMessageWindow> inner;
    inner = std::make_unique<Platform::CMessageWindow>([](UINT, WPARAM w, LPARAM) { return LRESULT(w * 2); });
    Platform::CMessageWindow outer(
        [&](UINT, WPARAM w, LPARAM) { return SendMessage(inner->GetSafeHwnd(), WM_APP, w + 1, 0) + 1; });
    EXPECT_EQ(SendMessage(outer.GetSafeHwnd(), WM_APP, 10, 0), 23);
}
