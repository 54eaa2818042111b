#pragma once

// The forwarding view's two edit dialogs: one static route ("Forwarding
// RTE") and one rule of the global address filter ("Forwarding FLT"). Each
// works on its own record; the view takes it back after OK.

#include "Plugins/Middle/LirraStd/Model/LirraForwarding.h"

#include "PluginFramework/Gui/ZoltpDialog.h"

class CLirraConfigs;
class CLirraStdDocument;

class CForwardingRteEdit : public GUI::CZoltpDialog {
public:
    explicit CForwardingRteEdit(CLirraStdDocument& document, CWnd* parent = nullptr);

    // The document the dialog was opened for.
    CLirraStdDocument& Lirra() const { return m_document; }

    void UpdateControlStates() override;
    // An empty interface keeps the dialog open (7135).
    void OnOK() override;

    ForwardingRoute route;

private:
    CLirraStdDocument& m_document;
};

class CForwardingFltEdit : public GUI::CZoltpDialog {
public:
    explicit CForwardingFltEdit(CLirraStdDocument& document, CWnd* parent = nullptr);

    // The document the dialog was opened for.
    CLirraStdDocument& Lirra() const { return m_document; }

    void ApplyDescription() override;
    void OnLoaded() override;
    void OnSaved() override;
    void UpdateControlStates() override {}
    // The forward address 0.0.0.0 (7136) or a filter like another one (7140)
    // keeps the dialog open; ports left empty become "0".
    void OnOK() override;

    ForwardingFilter filter;
    // The filter edited (-1: a new one), and the settings it is checked against.
    int index = -1;
    const CLirraForwarding* forwarding = nullptr;

private:
    CLirraStdDocument& m_document;
    void OnProtocolChanged();
    // The chosen protocol's data; empty when none is chosen.
    std::string SelectedProtocol() const;
    void Enable(int id, bool on);
};

// The description's combo of the forwarding category that a filter's field
// takes its data from: the protocols (proto) or the ICMP types (type); null
// without one (or without a document).
DEXML::CZoltDexmlComboBox* ForwardingChoices(const CLirraStdDocument* document,
                                             std::string ForwardingFilter::*field);
// The shown text of the item whose data is data; "" when none has it.
std::string ForwardingChoiceText(const CLirraStdDocument* document, std::string ForwardingFilter::*field,
                                 const std::string& data);
