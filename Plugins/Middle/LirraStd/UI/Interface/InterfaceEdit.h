#pragma once

// The dialog in which one interface is made or changed: its own fields, the
// MAC address, and over one frame either the address pages (Ethernet-kind
// devices) or the PPP pages. It keeps an Ethernet and a PPP set of values
// while it is open, so that switching the device back and forth loses
// nothing, and gives back the set of the device chosen last.

#include "Plugins/Middle/LirraStd/UI/Interface/PageAddr.h"
#include "Plugins/Middle/LirraStd/UI/Interface/PagePpp.h"

#include "PluginFramework/Gui/ZoltpDialog.h"
#include "PluginFramework/Gui/ZoltpSheetHost.h"

class CLirraStdDocument;

class CInterfaceEdit : public GUI::CZoltpDialog {
public:
    explicit CInterfaceEdit(CLirraStdDocument& document, CWnd* parent = nullptr);
    // The document the dialog was made for.
    CLirraStdDocument& Lirra() const { return m_document; }

    ~CInterfaceEdit() override;

    // The interface to edit, and the position of the interface it stands
    // for in the project (-1: a new one), whose ID it may keep.
    void SetInterface(const Lirra::Standard::CZoltNetIf& netIf, int index = -1);
    // After OK: the edited interface (the dialog's own).
    Lirra::Standard::CZoltNetIf* GetInterface();

    // Refused while another interface has the device or the ID.
    void OnOK() override;
    void OnSaved() override;
    void OnLoaded() override;
    void ApplyDescription() override;
    void UpdateControlStates() override;
    void InitialSetup() override;

    // The device chosen: its device object made anew, its set of pages shown.
    void OnDeviceTypeChanged();

    GUI::CZoltpSheetHost& AddressSheet() { return m_addressSheet; }
    GUI::CZoltpSheetHost& PppSheet() { return m_pppSheet; }

private:
    GUI::ZoltpBindingTable Rows();
    std::string SelectedDevice() const;
    void ShowPageSet(int kind);

    CLirraStdDocument& m_document;
    int m_index = -1;
    std::string m_originalId;
    Lirra::Standard::CZoltNetIf m_netIf;
    Lirra::Standard::CZoltNetDeviceEther m_ether;
    Lirra::Standard::CZoltNetDevicePPP m_ppp;
    CPageAddrIPv4 m_ipv4;
    CPageAddrIPv6 m_ipv6;
    CPagePppConnect m_connect;
    CPagePppModem m_modem;
    CPagePppNetworking m_networking;
    CPagePppOptions m_options;
    GUI::CZoltpSheetHost m_addressSheet;
    GUI::CZoltpSheetHost m_pppSheet;
};
