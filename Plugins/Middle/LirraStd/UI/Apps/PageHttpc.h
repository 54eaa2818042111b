#pragma once

// The HTTP client: authentication, SSL, and its custom headers: a list of
// static headers edited in place (name, value, request and response
// boxes), the number of headers registered at run time and of static ones.
// The document registers the client's resources with the use and custom
// header boxes, and sizes the header pool when the page is saved.

#include "Plugins/Middle/LirraStd/Model/LirraClientApps.h"
#include "Plugins/Middle/LirraStd/UI/Apps/AppPage.h"

#include "PluginFramework/Gui/ZoltpListCtrl.h"

class CPageAppHTTPc : public CAppPageOf<CLirraHttpc> {
public:
    CPageAppHTTPc(CLirraStdDocument& document, CAppDocumentCalls& calls);
    void DoDataExchange(CDataExchange* dx) override;
    void InitialSetup() override;
    void OnLoaded() override;
    void OnSaved() override;
    void OnAddHeader();
    void OnDeleteHeader();

protected:
    void ApplyRules(bool on) override;

private:
    void OnCustomHeaderClicked();
    void OnDynamicCountLeft();
    void ShowStaticCount();
    GUI::CZoltpListCtrl m_headers;
    bool m_columns = false;
};
