#pragma once

// The stack's sockets: how many TCP and UDP sockets the program makes at
// run time and how many the configuration makes, the default TCP buffers,
// and the list of the configuration's sockets, added, edited (double click)
// and deleted here. The sockets the document made for the applications are
// listed too and cannot be deleted.

#include "Plugins/Middle/LirraStd/UI/Interface/NetUiSupport.h"
#include "Plugins/Middle/LirraStd/UI/LirraUiSupport.h"

#include "Plugins/Middle/LirraStd/Model/ZoltSocket.h"

#include "PluginFramework/Gui/ZoltpFormView.h"
#include "PluginFramework/Gui/ZoltpRecordList.h"

const std::vector<GUI::ZoltpColumn>& SocketColumns();
// ID, interface, IP version, protocol name, port and the four time-outs.
std::vector<std::string> SocketRowTexts(const Lirra::Standard::CZoltSocket& socket);

class CSocketView : public GUI::CZoltpFormView {
public:
    CSocketView();
    ~CSocketView() override;

    void OnInitialUpdate() override;
    void InitialSetup() override;
    bool HasData() const override;
    void OnLoaded() override;
    // The four numbers typed, and the counts of the list.
    void OnSaved() override;
    // Add while the sockets and the program's own stay below the
    // description's maximum; delete unless the socket is an application's.
    void UpdateControlStates() override;
    void OnSize(UINT type, int cx, int cy) override;

    GUI::CZoltpRecordList<Lirra::Standard::CZoltSocket>& Records() { return m_records; }
    CListCtrl& List() { return m_records.List(); }
    // The description's most sockets (CFG_LIRRA_SOCMAX); 0 without one.
    static unsigned long MaxSockets(const CLirraStdDocument& document);

private:
    // The view's document (handed over by the page tree); null without one.
    CLirraStdDocument* Lirra() const { return LirraDocumentOf(*this); }
    // Its project data; null without a document.
    CLirraConfigs* Configs() const;
    bool EditSocket(Lirra::Standard::CZoltSocket& socket, bool isNew);

    GUI::CZoltpRecordList<Lirra::Standard::CZoltSocket> m_records;
};
