#pragma once

// The SNMP agent: its use box and a nested sheet of seven pages: basic
// settings (interface, counts, callback), the standard traps sent, the
// MIB-II groups served, the managers, communities and trap destinations
// (each edited in its dialog) and the MIB-II system group. The nested pages
// are enabled while the agent is on, each control as its element says.

#include "Plugins/Middle/LirraStd/Model/LirraServerApps.h"
#include "Plugins/Middle/LirraStd/UI/Apps/PageTelnetd.h"
#include "Plugins/Middle/LirraStd/UI/Apps/ServerAppsSupport.h"

// A settings page of the agent: off whole while the agent's use element is
// missing or disabled, otherwise each control whose element is disabled off.
class CSnmpSettingsPage : public CNestedAppPage {
public:
    CSnmpSettingsPage(CLirraStdDocument& document, UINT templateId, UINT caption, GUI::ZoltpBindingTable rows);
    void OnStates() override;
};

class CPageSnmpBasic : public CSnmpSettingsPage {
public:
    CPageSnmpBasic(CLirraStdDocument& document, CAppDocumentCalls& calls);
    void LoadData() override;
    // The interface given to the agent, its managers and trap destinations.
    void OnSaving() override;
    // What the document holds of the trap objects now (after the agent was
    // switched on or off).
    void ResetTrapObjects();

private:
    void OnTrapCountChanged();
    void OnInterfaceChanged();
    CAppDocumentCalls& m_calls;
    CTrapObjectsTracker m_traps;
};

class CPageSnmpTrapEna : public CSnmpSettingsPage {
public:
    explicit CPageSnmpTrapEna(CLirraStdDocument& document);
    // Each box checked when its element's bit is in the mask; the mask saved
    // as the bits of the checked boxes.
    bool HasData() const override;
    void OnLoaded() override;
    void OnSaved() override;
};

class CPageSnmpMib2Group : public CSnmpSettingsPage {
public:
    explicit CPageSnmpMib2Group(CLirraStdDocument& document);
};

class CPageSnmpMibDef : public CSnmpSettingsPage {
public:
    explicit CPageSnmpMibDef(CLirraStdDocument& document);
};

// A list of the agent's records with add, edit (double click) and delete;
// what the list holds and how a record is edited are the page's hooks.
struct SnmpListSpec {
    UINT templateId;
    UINT caption;
    int listId;
    int addId;
    int deleteId;
    std::vector<GUI::ZoltpColumn> columns;
};

template <class R> class CSnmpListPage : public CNestedAppPage {
public:
    CSnmpListPage(CLirraStdDocument& document, const SnmpListSpec& spec, std::vector<R> CLirraSnmp::*records);
    void InitialSetup() override;
    void OnLoaded() override;

protected:
    GUI::CZoltpRecordList<R> m_records;
};

class CPageSnmpMngr : public CSnmpListPage<SnmpManager> {
public:
    explicit CPageSnmpMngr(CLirraStdDocument& document);
};

class CPageSnmpCom : public CSnmpListPage<SnmpCommunity> {
public:
    explicit CPageSnmpCom(CLirraStdDocument& document);
};

class CPageSnmpTrap : public CSnmpListPage<SnmpTrap> {
public:
    explicit CPageSnmpTrap(CLirraStdDocument& document);
};

struct CSnmpSheet {
    CSnmpSheet(CLirraStdDocument& document, CAppDocumentCalls& calls);
    CPageSnmpBasic m_snmpBasic;
    CPageSnmpTrapEna m_snmpTraps;
    CPageSnmpMib2Group m_snmpMib2;
    CPageSnmpMngr m_snmpManagers;
    CPageSnmpCom m_snmpCommunities;
    CPageSnmpTrap m_snmpTrapDests;
    CPageSnmpMibDef m_snmpSystem;
    GUI::CZoltpSheetHost m_snmpSheet;
};

class CPageAppSnmp : private CSnmpSheet, public CAppPageOf<CLirraSnmp> {
public:
    CPageAppSnmp(CLirraStdDocument& document, CAppDocumentCalls& calls);
    ~CPageAppSnmp() override;
    void InitialSetup() override;
    void OnLoaded() override;
    void OnSaved() override;
    void OnUseClicked() override;
    GUI::CZoltpSheetHost& Sheet() { return m_snmpSheet; }

protected:
    void ApplyRules(bool on) override;
};
