#pragma once

// The Telnet server: its sessions (registered as the count changes while
// the server is on), the answer to AYT, and the nested sheet of its shell:
// basic settings, prompts, login users and commands, enabled while the
// server is on.

#include "Plugins/Middle/LirraStd/Model/LirraServerApps.h"
#include "Plugins/Middle/LirraStd/UI/Apps/AppPage.h"

#include "PluginFramework/Gui/ZoltpRecordList.h"
#include "PluginFramework/Gui/ZoltpSheetHost.h"

#include <vector>

// A page of a nested sheet editing the model of an application: its rows'
// elements under the application's element; no enable rule of its own
// (the outer page enables and disables it whole).
class CNestedAppPage : public GUI::CZoltpPropertyPage {
public:
    CNestedAppPage(CLirraStdDocument& document, UINT templateId, UINT caption, const char* application,
                   GUI::ZoltpBindingTable rows);
    void OnStates() override {}
    // The page's record lists with it.
    void SetEnable(BOOL enable) override;

    // The document the page was made for.
    CLirraStdDocument& Lirra() const { return m_document; }

protected:
    // A record list of the page, on while the page is. The page sets it up
    // in its InitialSetup.
    void AddRecordList(GUI::CZoltpRecordListBase& list) { m_lists.push_back(&list); }

    const char* m_application;

private:
    CLirraStdDocument& m_document;
    std::vector<GUI::CZoltpRecordListBase*> m_lists;
};

class CPageShellBasic : public CNestedAppPage {
public:
    explicit CPageShellBasic(CLirraStdDocument& document);
    // Without a line end chosen the code is -1.
    void OnSaved() override;
};

class CPageShellPrompt : public CNestedAppPage {
public:
    explicit CPageShellPrompt(CLirraStdDocument& document);
};

class CPageShellUser : public CNestedAppPage {
public:
    explicit CPageShellUser(CLirraStdDocument& document);
    void InitialSetup() override;
    void OnLoaded() override;
    // The callback's name only while its box is checked.
    void OnStates() override;

private:
    GUI::CZoltpRecordList<LoginUser> m_users;
};

class CPageShellCmd : public CNestedAppPage {
public:
    explicit CPageShellCmd(CLirraStdDocument& document);
    void InitialSetup() override;
    void OnLoaded() override;

private:
    GUI::CZoltpRecordList<ShellCommand> m_commands;
};

// The shell's pages and their sheet, made before the Telnet page whose
// frame they size.
struct CTelnetShellSheet {
    explicit CTelnetShellSheet(CLirraStdDocument& document);
    CPageShellBasic m_shellBasic;
    CPageShellPrompt m_shellPrompt;
    CPageShellUser m_shellUser;
    CPageShellCmd m_shellCmd;
    GUI::CZoltpSheetHost m_shellSheet;
};

class CPageAppTelnetd : private CTelnetShellSheet, public CAppPageOf<CLirraTelnetd> {
public:
    CPageAppTelnetd(CLirraStdDocument& document, CAppDocumentCalls& calls);
    ~CPageAppTelnetd() override;
    void InitialSetup() override;
    void OnLoaded() override;
    void OnSaved() override;
    GUI::CZoltpSheetHost& Sheet() { return m_shellSheet; }

protected:
    // The shell's pages on while the server is.
    void ApplyRules(bool on) override;

private:
    void OnSessionsChanged();
};
