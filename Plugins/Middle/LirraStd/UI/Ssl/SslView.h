#pragma once

// The SSL page of the navigation tree (only where the SSL extension is
// installed): one sheet of three tabs, the general settings, the root
// certificates and the client certificates with their keys; enabled while
// the stack is used.

#include "Plugins/Middle/LirraStd/UI/Ssl/PageSslCertificate.h"
#include "Plugins/Middle/LirraStd/UI/Ssl/PageSslGeneral.h"

#include "PluginFramework/Gui/ZoltpFormView.h"
#include "PluginFramework/Gui/ZoltpSheetHost.h"

class CSslView : public GUI::CZoltpFormView {
public:
    CSslView();
    ~CSslView() override;

    void OnSaved() override;
    void OnLoaded() override;
    void UpdateControlStates() override;
    void InitialSetup() override;

    GUI::CZoltpSheetHost& Sheet() { return m_sheet; }
    CPageSslGeneral& General() { return m_general; }
    CPageSslRootCertificate& Root() { return m_root; }
    CPageSslClientCertificate& Client() { return m_client; }

private:
    CPageSslGeneral m_general;
    CPageSslRootCertificate m_root;
    CPageSslClientCertificate m_client;
    GUI::CZoltpSheetHost m_sheet;
};
