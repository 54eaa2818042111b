#pragma once

// The SSL page of the navigation tree (only where the SSL extension is
// installed): one sheet of three tabs, the general settings, the root
// certificates and the client certificates with their keys; enabled while
// the stack is used.

#include "Plugins/Middle/LirraStd/UI/Ssl/PageSslCertificate.h"
#include "Plugins/Middle/LirraStd/UI/Ssl/PageSslGeneral.h"

#include "PluginFramework/Gui/ZoltpFormView.h"
#include "PluginFramework/Gui/ZoltpSheetHost.h"

#include <memory>

class CSslView : public GUI::CZoltpFormView {
public:
    CSslView();
    ~CSslView() override;

    void OnSaved() override;
    void OnLoaded() override;
    void UpdateControlStates() override;
    void InitialSetup() override;

    GUI::CZoltpSheetHost& Sheet() { return m_sheet; }
    // The tabs, there once the view has its window.
    CPageSslGeneral& General() { return *m_general; }
    CPageSslRootCertificate& Root() { return *m_root; }
    CPageSslClientCertificate& Client() { return *m_client; }

private:
    // The tabs, made for the view's document when its rows are first asked
    // for; none without a document.
    void MakePages();

    std::unique_ptr<CPageSslGeneral> m_general;
    std::unique_ptr<CPageSslRootCertificate> m_root;
    std::unique_ptr<CPageSslClientCertificate> m_client;
    GUI::CZoltpSheetHost m_sheet;
};
