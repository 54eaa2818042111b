/*
 * Runs the data steps of a window through the engine its binder holds, and checks the window and
 * engine before they are used. The owner calls Bind and WindowMade before Fill, which sets up,
 * describes and loads in that order. Loading and saving also ask HasData, and wrap the engine's
 * work in the hooks of the derived class.
 */
#include "PluginFramework/Gui/ZoltpDataSteps.h"

namespace GUI {

CZoltpDataSteps::~CZoltpDataSteps() = default;

bool CZoltpDataSteps::StepsOpen() const {
    // An owner that does not wait passes even before WindowMade, as long as it has an engine and a
    // window.
    return (m_bInitialised || !m_waits) && Engine() && m_window->GetSafeHwnd();
}

bool CZoltpDataSteps::IsFilled() const {
    return m_bInitialised && Engine() && Engine()->IsReady();
}

bool CZoltpDataSteps::TakesTyping() const {
    return IsFilled() && !Engine()->IsWriting();
}

void CZoltpDataSteps::WindowMade() {
    m_bInitialised = TRUE;
    // A window made anew has controls nobody has set up yet.
    m_setUp = false;
}

void CZoltpDataSteps::Fill() {
    CZoltpPageEngine* engine = Engine();
    if (!engine || !m_window->GetSafeHwnd())
        return;
    if (!m_setUp) {
        engine->Setup();
        InitialSetup();
        m_setUp = true;
    }
    ApplyDescription();
    LoadData();
    // Set only after the first load, so IsFilled and TakesTyping are still false while that load
    // writes the controls.
    engine->SetReady(true);
    engine->FollowLabels();
}

void CZoltpDataSteps::Notify(WPARAM wParam, LPARAM lParam) {
    // A notification from a control carries its window handle in lParam; menu and accelerator
    // commands have 0 there.
    if (lParam)
        if (CZoltpPageEngine* engine = Engine())
            engine->OnControlNotify(LOWORD(wParam), HIWORD(wParam));
}

void CZoltpDataSteps::Notified() {
    if (CZoltpPageEngine* engine = Engine(); engine && m_window->GetSafeHwnd())
        engine->FollowLabels();
}

void CZoltpDataSteps::SaveData() {
    if (!StepsOpen() || !HasData())
        return;
    OnSaving();
    Engine()->SaveData();
    OnSaved();
}

void CZoltpDataSteps::LoadData() {
    if (!StepsOpen() || !HasData())
        return;
    Engine()->LoadData();
    OnLoaded();
    UpdateControlStates();
}

void CZoltpDataSteps::ApplyDescription() {
    if (CZoltpPageEngine* engine = Engine(); engine && m_window->GetSafeHwnd())
        engine->ApplyDescription();
}

void CZoltpDataSteps::UpdateControlStates() {
    if (!StepsOpen())
        return;
    OnStates();
    Engine()->FollowLabels();
}

void CZoltpDataSteps::OnStates() {
    // Uses the engine unchecked: UpdateControlStates calls this only after StepsOpen has found
    // one.
    Engine()->ApplyEnableStates();
}

void CZoltpDataSteps::InitialSetup() {}

void CZoltpDataSteps::Bind(ZoltpBindingTable rows, std::function<void*()> model, ZoltpElementLookup lookup) {
    m_binder.Bind(m_window, std::move(rows), std::move(model), std::move(lookup));
}

} // namespace GUI
