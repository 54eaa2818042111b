#pragma once

// The FTP server: its sessions (registered with the kernel as the count
// changes while the server is on), root drive, login users, time-outs and
// security options.

#include "Plugins/Middle/LirraStd/Model/LirraServerApps.h"
#include "Plugins/Middle/LirraStd/UI/Apps/AppPage.h"

#include "PluginFramework/Gui/ZoltpRecordList.h"

class CPageAppFtpServer : public CAppPageOf<CLirraFtpd> {
public:
    CPageAppFtpServer(CLirraStdDocument& document, CAppDocumentCalls& calls);
    void InitialSetup() override;
    void OnLoaded() override;
    void OnSaved() override;

protected:
    // "PORTコマンドを拒否" checked clears and locks "well-knownポート接続拒否".
    void ApplyRules(bool on) override;

private:
    void OnSessionsChanged();
    GUI::CZoltpRecordList<LoginUser> m_users;
};
