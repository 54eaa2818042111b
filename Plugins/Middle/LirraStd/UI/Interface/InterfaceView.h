#pragma once

// The stack's interfaces: one row per interface, added, edited (double
// click) and deleted through the document, which keeps the kernel objects,
// sockets and buffers that depend on them in step. The view keeps nothing of
// its own: its rows are made anew from the project after every change.

#include "Plugins/Middle/LirraStd/UI/Interface/NetUiSupport.h"
#include "Plugins/Middle/LirraStd/UI/LirraUiSupport.h"

#include "Plugins/Middle/LirraStd/Model/ZoltNetIf.h"

#include "PluginFramework/Gui/ZoltpFormView.h"
#include "PluginFramework/Gui/ZoltpRecordList.h"

// The list's columns, and the texts of an interface's row: ID, device, MTU,
// MAC, IPv4 ("DHCP", or for PPP its local address or "IPCP"), IPv6 (only a
// static one).
const std::vector<GUI::ZoltpColumn>& InterfaceColumns();
std::vector<std::string> InterfaceRowTexts(const Lirra::Standard::CZoltNetIf& netIf);

class CInterfaceView : public GUI::CZoltpFormView {
public:
    CInterfaceView();
    ~CInterfaceView() override;

    void OnInitialUpdate() override;
    void InitialSetup() override;
    bool HasData() const override;
    void OnLoaded() override;
    // Add while there are fewer interfaces than the description allows;
    // delete unless the selected interface is another plug-in's.
    void UpdateControlStates() override;
    void OnSize(UINT type, int cx, int cy) override;

    GUI::CZoltpRecordList<Lirra::Standard::CZoltNetIf>& Records() { return m_records; }
    CListCtrl& List() { return m_records.List(); }
    // The description's most interfaces (CFG_LIRRA_IFMAX); 0 without one.
    static unsigned long MaxInterfaces(const CLirraStdDocument& document);

private:
    // The view's document (handed over by the page tree); null without one.
    CLirraStdDocument* Lirra() const { return LirraDocumentOf(*this); }
    // Its project data; null without a document.
    CLirraConfigs* Configs() const;
    // Runs the interface dialog on a record (the selected one unless new).
    bool EditInterface(Lirra::Standard::CZoltNetIf& netIf, bool isNew);

    GUI::CZoltpRecordList<Lirra::Standard::CZoltNetIf> m_records;
};
