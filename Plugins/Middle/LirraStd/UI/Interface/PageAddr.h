#pragma once

// The address pages of the interface dialog: how an Ethernet-kind interface
// gets its IPv4 address, and its fixed IPv6 address with the link-local
// address its MAC gives. Each edits the values the dialog hands it and
// never the project.

#include "Plugins/Middle/LirraStd/Model/ZoltNetIf.h"

#include "PluginFramework/Gui/ZoltpPropertyPage.h"

#include <string>

class CLirraStdDocument;

class CPageAddrIPv4 : public GUI::CZoltpPropertyPage {
public:
    explicit CPageAddrIPv4(CLirraStdDocument& document);
    // The document the page was made for.
    CLirraStdDocument& Lirra() const { return m_document; }

    // The dialog's working interface (its device name) and the values edited.
    void SetInterface(const Lirra::Standard::CZoltNetIf* netIf, Lirra::Standard::CZoltNetIpVer4* values) {
        m_netIf = netIf;
        m_values = values;
    }
    bool HasData() const override;
    void OnLoaded() override;
    void OnSaved() override;
    // Loopback and template devices take a fixed address without duplicate
    // check, written into the values at once.
    void OnStates() override;

private:
    const Lirra::Standard::CZoltNetIf* m_netIf = nullptr;
    CLirraStdDocument& m_document;
    Lirra::Standard::CZoltNetIpVer4* m_values = nullptr;
};

class CPageAddrIPv6 : public GUI::CZoltpPropertyPage {
public:
    CPageAddrIPv6();

    void SetInterface(const Lirra::Standard::CZoltNetIf* netIf, Lirra::Standard::CZoltNetIpVer6* values) {
        m_netIf = netIf;
        m_values = values;
    }
    bool HasData() const override;
    void OnLoaded() override;
    void OnStates() override;
    // The MAC text the dialog shows; the link-local field follows it.
    void SetMacAddress(const std::string& mac);

private:
    const Lirra::Standard::CZoltNetIf* m_netIf = nullptr;
    Lirra::Standard::CZoltNetIpVer6* m_values = nullptr;
    std::string m_mac;
};

// The IPv6 link-local address of a MAC text "12-34-56-78-9A-BC" (modified
// EUI-64, every group in lower-case hexadecimal, no "::"); "" unless the
// text has exactly 17 characters.
std::string MakeLinkLocalText(const std::string& mac);
