#pragma once

// The forwarding page (only where forwarding is installed): whether IPv4
// packets are forwarded, the static routes, and address translation with
// its global interface, table sizes, life times and the global address
// filter. The check boxes, the global interface and the number fields
// change the settings at once; the route and filter dialogs change them
// after OK. While translation is on, the route list ends with the global
// route of the global interface.

#include "Plugins/Middle/LirraStd/Model/LirraForwarding.h"
#include "Plugins/Middle/LirraStd/UI/LirraUiSupport.h"

#include "PluginFramework/Gui/ZoltpFormView.h"
#include "PluginFramework/Gui/ZoltpRecordList.h"

class CForwardingView : public GUI::CZoltpFormView {
public:
    CForwardingView();

    // The forwarding lives in the project's configuration.
    bool HasData() const override;
    void OnLoaded() override;
    void UpdateControlStates() override;
    void InitialSetup() override;

    // A limit pair of the description's forwarding category ("NATTBL" ...):
    // 0 and 4294967295 where the category does not give one.
    std::pair<uint32_t, uint32_t> Limits(const char* name) const;

    CListCtrl& Routes() { return m_routes.List(); }
    CListCtrl& Filters() { return m_filters.List(); }

private:
    // The view's document (handed over by the page tree); null without one.
    CLirraStdDocument* Lirra() const { return LirraDocumentOf(*this); }
    CLirraForwarding* Model() const;
    bool IsChecked(int id) const;
    void OnUseClicked();
    void OnNatClicked();
    void OnSessionWatchClicked();
    void OnGlobalInterfaceChanged();
    void SetupRoutes();
    void SetupFilters();
    // A number as typed stored (CZoltpPageEngine::TypedNumber).
    void OnNumberChanged(int id);
    // Every global route out; with translation on and a global interface,
    // its global route appended at the end.
    void MoveGlobalRoute(bool append);

    GUI::CZoltpRecordList<ForwardingRoute> m_routes;
    GUI::CZoltpRecordList<ForwardingFilter> m_filters;
};
