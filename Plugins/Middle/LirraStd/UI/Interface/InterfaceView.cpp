#include "Plugins/Middle/LirraStd/UI/Interface/InterfaceView.h"

#include "Plugins/Middle/LirraStd/Document/LirraStdDocument.h"
#include "Plugins/Middle/LirraStd/UI/Interface/InterfaceEdit.h"
#include "Plugins/Middle/LirraStd/UI/Interface/InterfaceUiIds.h"
#include "Plugins/Middle/LirraStd/UI/LirraUiSupport.h"

#include "PluginFramework/ZoltpModuleResource.h"

using namespace GUI;
using namespace Lirra::Standard;

const std::vector<NetListColumn>& InterfaceColumns() {
    static const std::vector<NetListColumn> kColumns = {
        {IDS_NETIF_COL_ID, 100},  {IDS_NETIF_COL_DEVICE, 100}, {IDS_NETIF_COL_MTU, 100},
        {IDS_NETIF_COL_MAC, 150}, {IDS_NETIF_COL_IPV4, 150},   {IDS_NETIF_COL_IPV6, 150},
    };
    return kColumns;
}

std::vector<std::string> InterfaceRowTexts(const CZoltNetIf& netIf) {
    std::vector<std::string> texts = {netIf.id(), netIf.devname(), std::to_string(netIf.mtu()), "", "", ""};
    if (GetNetDeviceType(netIf.devname()) == kNetDevicePPP) {
        if (const CZoltNetDevicePPP* ppp = netIf.ppp())
            texts[4] = ppp->networking().autoIp != 0 ? ppp->networking().ipLocal : "IPCP";
    } else if (const CZoltNetDeviceEther* ether = netIf.ether()) {
        texts[3] = ether->mac();
        texts[4] = ether->ipv4().dhcp() ? "DHCP" : ether->ipv4().ipaddr();
        if (ether->ipv6().ip6static())
            texts[5] = ether->ipv6().ip6addr();
    }
    return texts;
}

CInterfaceView::CInterfaceView()
    : CZoltpFormView(
          {IDD_NETIF_VIEW, 0, ZoltpFormKind::View},
          [] {
              return ZoltpBindingTable{
                  StaticRow(IDC_NETLIST_LABEL, IDS_NETIF_LIST),
                  ListRow(IDC_NETLIST_LIST, 150).Width(400),
                  ButtonRow(IDC_NETLIST_ADD, IDS_NETIF_ADD).Beside(),
                  ButtonRow(IDC_NETLIST_DELETE, IDS_NETIF_DELETE),
              };
          },
          [] { return static_cast<void*>(nullptr); }, ZoltpElementLookup()) {
    MapCommand(IDC_NETLIST_ADD, [this] { OnAddInterface(); });
    MapCommand(IDC_NETLIST_DELETE, [this] { OnDeleteInterface(); });
    MapNotify(NM_DBLCLK, IDC_NETLIST_LIST, [this](NMHDR*, LRESULT* result) {
        OnEditInterface();
        *result = 0;
    });
    MapNotify(LVN_ITEMCHANGED, IDC_NETLIST_LIST, [this](NMHDR*, LRESULT* result) {
        UpdateControlStates();
        *result = 0;
    });
}

CInterfaceView::~CInterfaceView() = default;

void CInterfaceView::InitialSetup() {
    m_list.SubclassDlgItem(IDC_NETLIST_LIST, this);
    NetListSetup(m_list, InterfaceColumns());
}

void CInterfaceView::OnInitialUpdate() {
    CZoltpFormView::OnInitialUpdate();
    NetListLayout(*this);
}

void CInterfaceView::OnSize(UINT type, int cx, int cy) {
    CZoltpFormView::OnSize(type, cx, cy);
    NetListLayout(*this);
}

void CInterfaceView::LoadData() {
    const CLirraConfigs* configs = LirraConfigs();
    if (!m_list.GetSafeHwnd() || !configs)
        return;
    std::vector<std::vector<std::string>> rows;
    for (const CZoltNetIf& netIf : configs->interfaces)
        rows.push_back(InterfaceRowTexts(netIf));
    NetListFill(m_list, rows);
    UpdateControlStates();
}

unsigned long CInterfaceView::MaxInterfaces() {
    const DEXML::CZoltDexmlElement* category = NetCategory("Interface");
    int max = 0;
    if (!category || !GetDexmlIntegerItem("CFG_LIRRA_IFMAX", *category, max))
        return 0;
    return static_cast<unsigned long>(static_cast<unsigned>(max));
}

void CInterfaceView::UpdateControlStates() {
    const CLirraConfigs* configs = LirraConfigs();
    CWnd* add = GetDlgItem(IDC_NETLIST_ADD);
    CWnd* remove = GetDlgItem(IDC_NETLIST_DELETE);
    if (!configs || !add || !remove || !m_list.GetSafeHwnd())
        return;
    const bool use = configs->use;
    m_list.EnableWindow(use);
    add->EnableWindow(use && configs->interfaces.size() < MaxInterfaces());
    const int selected = NetListSelection(m_list);
    const bool external = selected >= 0 && size_t(selected) < configs->interfaces.size() &&
                          configs->interfaces[size_t(selected)].externaluse();
    remove->EnableWindow(use && !external);
}

void CInterfaceView::OnAddInterface() {
    CLirraStdDocument* document = LirraDocument();
    if (!document)
        return;
    CZoltpStaticModuleResource resources;
    CZoltNetIf netIf;
    document->MakeDefaultInterface(&netIf);
    CInterfaceEdit dialog(this);
    dialog.SetInterface(netIf, -1);
    if (dialog.DoModal() != IDOK)
        return;
    netIf.Copy(*dialog.GetInterface());
    document->AddInterface(netIf);
    LoadData();
}

void CInterfaceView::OnEditInterface() {
    CLirraStdDocument* document = LirraDocument();
    const int index = NetListSelection(m_list);
    if (!document || index < 0 || size_t(index) >= document->GetLirraConfigs().interfaces.size())
        return;
    CZoltpStaticModuleResource resources;
    CZoltNetIf netIf(document->GetLirraConfigs().interfaces[size_t(index)]);
    CInterfaceEdit dialog(this);
    dialog.SetInterface(netIf, index);
    if (dialog.DoModal() != IDOK)
        return;
    netIf.Copy(*dialog.GetInterface());
    document->ReplaceInterface(netIf, index);
    LoadData();
    NetListSelect(m_list, index);
}

void CInterfaceView::OnDeleteInterface() {
    CLirraStdDocument* document = LirraDocument();
    const int index = NetListSelection(m_list);
    if (!document || index < 0 || size_t(index) >= document->GetLirraConfigs().interfaces.size() ||
        document->GetLirraConfigs().interfaces[size_t(index)].externaluse())
        return;
    document->RemoveInterface(index);
    LoadData();
}
