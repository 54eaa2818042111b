#pragma once

// The pages of the servers bound to interfaces: the SNTP and TFTP servers
// (their lists of servers kept the same way) and the DHCP server. Each
// list has one column, the interface ID, with add and edit through the
// server's dialog and delete; the document is told at once. After a
// deletion other than of the last server, or an interface changed, every
// server is registered again, so that each server's sockets are bound to
// its own interface.

#include "Plugins/Middle/LirraStd/Model/LirraServerApps.h"
#include "Plugins/Middle/LirraStd/UI/Apps/AppPage.h"
#include "Plugins/Middle/LirraStd/UI/Apps/ServerDialog.h"

#include "PluginFramework/Gui/ZoltpRecordList.h"

#include <string>
#include <vector>

// The document's calls of a list of servers, one per interface, by server
// number (the position from 1).
template <class R> struct ServerListCalls {
    void (CAppDocumentCalls::*addOne)(const R&);
    void (CAppDocumentCalls::*addAll)();
    void (CAppDocumentCalls::*removeLast)(unsigned);
};

// The SNTP server: its timestamps' range, sending by broadcast or multicast
// and its servers. Its element is the CPU core's where the description has one.
class CPageAppSNTPd : public CAppPageOf<CLirraSntpd> {
public:
    CPageAppSNTPd(CLirraStdDocument& document, CAppDocumentCalls& calls);
    const DEXML::CZoltDexmlNetApp* Element() const override;
    void InitialSetup() override;
    void OnLoaded() override;
    void OnUseClicked() override;

protected:
    void ApplyRules(bool on) override;

private:
    void OnMulticastClicked();

    std::string m_core; // the CPU's core name
    GUI::CZoltpRecordList<SntpdServer> m_servers;
};

class CPageAppTFTPd : public CAppPageOf<CLirraTftpd> {
public:
    CPageAppTFTPd(CLirraStdDocument& document, CAppDocumentCalls& calls);
    void InitialSetup() override;
    void OnLoaded() override;
    void OnUseClicked() override;

private:
    GUI::CZoltpRecordList<TftpdServer> m_servers;
};

// The DHCP server: its servers, one per interface, each edited in the DHCP
// server dialog; every server's sockets and kernel objects kept in step at
// once. A server whose interface another server has is never registered;
// an interface changed registers every server again.
class CPageAppDHCPd : public CAppPageOf<CLirraDhcpd> {
public:
    CPageAppDHCPd(CLirraStdDocument& document, CAppDocumentCalls& calls);
    void InitialSetup() override;
    void OnLoaded() override;
    void OnUseClicked() override;

    // The dialog on a server: true with the edited record after OK. Tests
    // and the page's own handlers go through it.
    static bool EditServer(CLirraStdDocument& document, CWnd* parent, DhcpdServer& server, bool isNew = false);

private:
    GUI::CZoltpRecordList<DhcpdServer> m_servers;
};
