#pragma once

// The pages of the servers bound to interfaces: the SNTP and TFTP servers
// (their list of servers kept by one helper) and the DHCP server.

#include "Plugins/Middle/LirraStd/Model/LirraServerApps.h"
#include "Plugins/Middle/LirraStd/UI/Apps/AppPage.h"
#include "Plugins/Middle/LirraStd/UI/Apps/ServerDialog.h"

#include <string>
#include <vector>

class CListCtrl;

// The list of an application's servers, one per interface, on a page: one
// column, the interface ID; add and edit through the interface dialog,
// delete; the document told at once, by server number (the position from
// 1). After a deletion other than of the last server, or an interface
// changed, every server is registered again, so that each server's sockets
// are bound to its own interface.
template <class R> class CAppServerList {
public:
    struct Calls {
        void (CAppDocumentCalls::*addOne)(const R&);
        void (CAppDocumentCalls::*addAll)();
        void (CAppDocumentCalls::*removeLast)(unsigned);
    };

    CAppServerList(CAppPage& page, int listId, UINT columnText, const ServerDialogSpec& dialog, Calls calls,
                   std::vector<R>* (*servers)());

    // Once: the list's column and styles.
    void Setup();
    // The rows anew from the model.
    void Fill();
    void OnAdd();
    void OnEdit();
    void OnDelete();
    // The use box: every server registered, or removed.
    void OnUse(bool use);

private:
    CListCtrl* List() const;
    int Selected() const;
    // A dialog on the interface: true with the choice after OK.
    bool Ask(R& record, bool edit);

    CAppPage& m_page;
    int m_listId;
    UINT m_columnText;
    const ServerDialogSpec& m_dialog;
    Calls m_calls;
    std::vector<R>* (*m_servers)();
};

// The SNTP server: its timestamps' range, sending by broadcast or multicast
// and its servers. Its element is the CPU core's where the description has one.
class CPageAppSNTPd : public CAppPageOf<CLirraSntpd> {
public:
    CPageAppSNTPd();
    const DEXML::CZoltDexmlNetApp* Element() const override;
    void InitialSetup() override;
    void LoadData() override;
    void OnUseClicked() override;

protected:
    void ApplyRules(bool on) override;

private:
    void OnMulticastClicked();

    std::string m_core; // the CPU's core name
    CAppServerList<SntpdServer> m_servers;
};

class CPageAppTFTPd : public CAppPageOf<CLirraTftpd> {
public:
    CPageAppTFTPd();
    void InitialSetup() override;
    void LoadData() override;
    void SaveData() override;
    void OnUseClicked() override;

private:
    CAppServerList<TftpdServer> m_servers;
};

// The DHCP server: its servers, one per interface, each edited in the DHCP
// server dialog; every server's sockets and kernel objects kept in step at
// once. A server whose interface another server has is never registered;
// an interface changed registers every server again.
class CPageAppDHCPd : public CAppPageOf<CLirraDhcpd> {
public:
    CPageAppDHCPd();
    void InitialSetup() override;
    void LoadData() override;
    void OnUseClicked() override;

    // The dialog on a server: true with the edited record after OK. Tests
    // and the page's own handlers go through it.
    static bool EditServer(CWnd* parent, DhcpdServer& server);

private:
    void OnAdd();
    void OnEdit();
    void OnDelete();
    int Selected() const;
};
