#pragma once

// The HTTP server: its sessions (registered as the count changes while the
// server is on) and the nested sheet of its contents, each edited in the
// content dialog, and of its keep-alive and extension settings, enabled
// while the server is on.

#include "Plugins/Middle/LirraStd/Model/LirraServerApps.h"
#include "Plugins/Middle/LirraStd/UI/Apps/PageTelnetd.h"

class CPageAppHttpdCnt : public CNestedAppPage {
public:
    explicit CPageAppHttpdCnt(CLirraStdDocument& document);
    void InitialSetup() override;
    void OnLoaded() override;

private:
    GUI::CZoltpRecordList<HttpdContent> m_contents;
};

class CPageAppHttpdCfg : public CNestedAppPage {
public:
    explicit CPageAppHttpdCfg(CLirraStdDocument& document);
    // The count with its box, the callback with its box.
    void OnStates() override;

private:
    // A name pasted or typed keeps identifier characters only, not led by a digit.
    void OnCallbackNameChanged();
};

struct CHttpdSheet {
    explicit CHttpdSheet(CLirraStdDocument& document);
    CPageAppHttpdCnt m_httpdContents;
    CPageAppHttpdCfg m_httpdConfig;
    GUI::CZoltpSheetHost m_httpdSheet;
};

class CPageAppHttpServer : private CHttpdSheet, public CAppPageOf<CLirraHttpd> {
public:
    CPageAppHttpServer(CLirraStdDocument& document, CAppDocumentCalls& calls);
    ~CPageAppHttpServer() override;
    void InitialSetup() override;
    void OnLoaded() override;
    void OnSaved() override;
    GUI::CZoltpSheetHost& Sheet() { return m_httpdSheet; }

protected:
    void ApplyRules(bool on) override;

private:
    void OnSessionsChanged();
};
