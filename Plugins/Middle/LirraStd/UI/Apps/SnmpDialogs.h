#pragma once

// The three records of the SNMP agent's lists, each in its dialog: a
// community (its name and access mode), a manager (port, IP version,
// interface, address) and a trap destination (a community name, the
// manager's four fields and the trap version). The lists, ranges and
// defaults come from the SNMP element of the description; the caller hands
// a record in and takes it back after OK.

#include "Plugins/Middle/LirraStd/Model/LirraNetAppRecords.h"

#include "PluginFramework/Gui/ZoltpDialog.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class CLirraStdDocument;

class CSnmpComEdit : public GUI::CZoltpDialog {
public:
    explicit CSnmpComEdit(CLirraStdDocument& document, CWnd* parent = nullptr);
    // An empty name, or a name a new community may not take, is refused.
    void OnOK() override;

    SnmpCommunity m_record;
    // The names a new community may not take (empty when one is edited).
    std::vector<std::string> m_taken;

public:
    // The document the dialog was opened for.
    CLirraStdDocument& Lirra() const { return m_document; }

private:
    CLirraStdDocument& m_document;
};

class CSnmpMngrEdit : public GUI::CZoltpDialog {
public:
    explicit CSnmpMngrEdit(CLirraStdDocument& document, CWnd* parent = nullptr);
    // The IP versions and the interfaces listed, then the rows' elements.
    void ApplyDescription() override;
    void UpdateControlStates() override;

    SnmpManager m_record;

public:
    // The document the dialog was opened for.
    CLirraStdDocument& Lirra() const { return m_document; }

private:
    CLirraStdDocument& m_document;
};

class CSnmpTrapEdit : public GUI::CZoltpDialog {
public:
    explicit CSnmpTrapEdit(CLirraStdDocument& document, CWnd* parent = nullptr);
    void ApplyDescription() override;
    void UpdateControlStates() override;
    // An empty community name is refused.
    void OnOK() override;

    SnmpTrap m_record;

public:
    // The document the dialog was opened for.
    CLirraStdDocument& Lirra() const { return m_document; }

private:
    CLirraStdDocument& m_document;
};

// The value of the description's IP version of that name (its
// CFG_LIRRA_IP_VER); none without such a category or value.
std::optional<int32_t> SnmpIpVersionValue(const CLirraStdDocument& document, const std::string& name);
