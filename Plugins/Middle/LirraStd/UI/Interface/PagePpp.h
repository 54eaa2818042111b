#pragma once

// The PPP pages of the interface dialog: the dial-up account, the modem, the
// addresses (each obtained by IPCP or given) and the link options. They edit
// the PPP values the dialog hands them and never the project; their limits,
// lists and defaults come from the PPP description's tab of their name.

#include "Plugins/Middle/LirraStd/Model/ZoltNetIf.h"

#include "PluginFramework/Gui/ZoltpPropertyPage.h"

// What the four pages share: the values edited, the tab of the PPP
// description their elements lie under, and no rule of their own.
class CLirraStdDocument;

class CLirraPppPage : public GUI::CZoltpPropertyPage {
public:
    CLirraPppPage(CLirraStdDocument& document, UINT templateId, UINT caption, const char* tab,
                  GUI::ZoltpBindingTable rows);
    void SetInterface(const Lirra::Standard::CZoltNetIf* netIf, Lirra::Standard::CZoltNetDevicePPP* values) {
        m_netIf = netIf;
        m_values = values;
    }
    void OnStates() override {}
    // The tab of the document's PPP description of that name; null without one.
    static const DEXML::CZoltDexmlElement* Tab(const CLirraStdDocument& document, const char* name);
    // The document the page was made for.
    CLirraStdDocument& Lirra() const { return m_document; }

protected:
    CLirraStdDocument& m_document;
    const Lirra::Standard::CZoltNetIf* m_netIf = nullptr;
    Lirra::Standard::CZoltNetDevicePPP* m_values = nullptr;
};

class CPagePppConnect : public CLirraPppPage {
public:
    explicit CPagePppConnect(CLirraStdDocument& document);
};

class CPagePppModem : public CLirraPppPage {
public:
    explicit CPagePppModem(CLirraStdDocument& document);
    // The description's COM items, then the UARTs the CPU has in use. The
    // channel and the rate rows load and save by their own rules.
    void ApplyDescription() override;
    bool HasData() const override;
};

class CPagePppNetworking : public CLirraPppPage {
public:
    explicit CPagePppNetworking(CLirraStdDocument& document);
    // The addresses given only when they are not obtained automatically.
    void OnStates() override;
};

class CPagePppOptions : public CLirraPppPage {
public:
    explicit CPagePppOptions(CLirraStdDocument& document);
    bool HasData() const override;
    void OnLoaded() override;
    void OnSaved() override;
    // The VJ slots only with VJ compression.
    void OnStates() override;
};
