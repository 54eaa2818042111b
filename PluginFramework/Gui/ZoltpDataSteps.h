#pragma once

// What a property page, a dialog and a form view made from rows share: the
// window's life-cycle and the data steps, guarded once here.
//
// When the window is made (WindowMade) it counts as initialised; Fill then
// sets the engine up once per window (Setup, InitialSetup), applies the
// description, loads the data and lets the corrections act. The steps do
// nothing before the window is made, without a window or without rows; a
// page puts its own work in the hooks:
//   LoadData            rows loaded, OnLoaded, then UpdateControlStates
//   SaveData            OnSaving, rows saved, then OnSaved
//   UpdateControlStates OnStates (by default the rows' enable flags)
// HasData says whether the page has anything to load or save into now.

#include "PluginFramework/Gui/ZoltpPageEngine.h"

#include "Platform/Gui/Wnd.h"

#include <memory>

namespace GUI {

class CZoltpDataSteps {
public:
    CZoltpDataSteps(const CZoltpDataSteps&) = delete;
    CZoltpDataSteps& operator=(const CZoltpDataSteps&) = delete;

    virtual void SaveData();
    virtual void LoadData();
    virtual void ApplyDescription();
    virtual void UpdateControlStates();
    // Once per window, when it exists, before the first ApplyDescription
    // (allowed characters, limits, list columns).
    virtual void InitialSetup();

    void Bind(ZoltpBindingTable rows, std::function<void*()> model, ZoltpElementLookup lookup);
    CZoltpPageEngine* Engine() const { return m_binder.Engine(); }
    BOOL IsInitialised() const { return m_bInitialised; }

protected:
    // A page waits for its window to be made; a dialog or a view acts
    // whenever its window exists.
    CZoltpDataSteps(CWnd* window, bool waitsForWindowMade) : m_window(window), m_waits(waitsForWindowMade) {}
    virtual ~CZoltpDataSteps();

    virtual bool HasData() const { return true; }
    virtual void OnLoaded() {}
    virtual void OnSaving() {}
    virtual void OnSaved() {}
    virtual void OnStates();

    // The window exists (its controls made): the steps may act on it.
    void WindowMade();
    // Set up (once per window), described and loaded; then the corrections act.
    void Fill();
    // The engine's corrections, before the window's own handlers.
    void Notify(WPARAM wParam, LPARAM lParam);
    // A command through the window's own handlers (handle), after which
    // labels follow their fields' states, unless a handler deleted the window.
    template <class Handle> BOOL HandleCommand(Handle handle) {
        const std::weak_ptr<char> alive = m_alive;
        const BOOL handled = handle();
        if (!alive.expired())
            Notified();
        return handled;
    }
    void Notified();
    // With its window (made, for a page) and its rows.
    bool StepsOpen() const;
    // Filled once, so that a change notification may come from the user.
    bool IsFilled() const;
    // Filled, and the engine not writing the controls itself: a change
    // notification now comes from typing.
    bool TakesTyping() const;

    BOOL m_bInitialised = FALSE;

private:
    CWnd* m_window;
    bool m_waits;
    CZoltpBinder m_binder;
    bool m_setUp = false;
    std::shared_ptr<char> m_alive = std::make_shared<char>();
};

} // namespace GUI
