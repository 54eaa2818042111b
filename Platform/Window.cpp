/*
 * Keeps one process-wide table from handle numbers to message targets, so that sending a message
 * is a lookup and a virtual call. A CMessageWindow enters itself in the table when it is
 * constructed and leaves it when it is destroyed; in between, SendMessage finds it by its handle
 * and passes the message to its handler. A handle not in the table gives 0 from SendMessage and
 * false from IsWindow.
 */
#include "Platform/Window.h"

#include <unordered_map>

namespace Platform {
namespace {

struct Registry {
    std::unordered_map<uintptr_t, IMessageTarget*> targets;
    uintptr_t next = 0x10000;
};

Registry& registry() {
    static Registry r;
    return r;
}

} // namespace

IMessageTarget::~IMessageTarget() = default;

HWND RegisterWindow(IMessageTarget* target) {
    Registry& r = registry();
    const uintptr_t id = r.next;
    // The counter only moves forward, giving 0x10000, 0x10004, 0x10008; erasing a target does not
    // turn it back.
    r.next += 4;
    r.targets[id] = target;
    return reinterpret_cast<HWND>(id);
}

void UnregisterWindow(HWND window) {
    registry().targets.erase(reinterpret_cast<uintptr_t>(window));
}

IMessageTarget* WindowTarget(HWND window) {
    const auto& targets = registry().targets;
    const auto it = targets.find(reinterpret_cast<uintptr_t>(window));
    return it == targets.end() ? nullptr : it->second;
}

CMessageWindow::CMessageWindow(Handler handler)
    : m_handler(std::move(handler)), m_hWnd(RegisterWindow(this)) {}

CMessageWindow::~CMessageWindow() {
    UnregisterWindow(m_hWnd);
}

LRESULT CMessageWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return m_handler ? m_handler(message, wParam, lParam) : 0;
}

} // namespace Platform

LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    Platform::IMessageTarget* target = Platform::WindowTarget(window);
    return target ? target->OnMessage(message, wParam, lParam) : 0;
}

BOOL IsWindow(HWND window) {
    return Platform::WindowTarget(window) != nullptr;
}
