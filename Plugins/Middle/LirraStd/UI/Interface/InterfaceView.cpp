/*
 * Lists the project's interfaces and lets the user add, edit and delete them. The record list
 * m_records does the work through the callbacks set in the constructor: it reads the interfaces
 * straight from the document's configuration but sends each change through the document. Editing
 * runs a CInterfaceEdit dialog on one record, and after a change the view loads itself again.
 * Setup has to run before loading, which HasData enforces.
 */
#include "Plugins/Middle/LirraStd/UI/Interface/InterfaceView.h"

#include "Plugins/Middle/LirraStd/Document/LirraStdDocument.h"
#include "Plugins/Middle/LirraStd/UI/Interface/InterfaceEdit.h"
#include "Plugins/Middle/LirraStd/UI/Interface/InterfaceUiIds.h"
#include "Plugins/Middle/LirraStd/UI/LirraUiSupport.h"

#include "PluginFramework/ZoltpModuleResource.h"

using namespace GUI;
using namespace Lirra::Standard;

// The order must match the six texts InterfaceRowTexts returns, since cells are filled by
// position.
const std::vector<ZoltpColumn>& InterfaceColumns() {
    static const std::vector<ZoltpColumn> kColumns = {
        {IDS_NETIF_COL_ID, 100},  {IDS_NETIF_COL_DEVICE, 100}, {IDS_NETIF_COL_MTU, 100},
        {IDS_NETIF_COL_MAC, 150}, {IDS_NETIF_COL_IPV4, 150},   {IDS_NETIF_COL_IPV6, 150},
    };
    return kColumns;
}

std::vector<std::string> InterfaceRowTexts(const CZoltNetIf& netIf) {
    std::vector<std::string> texts = {netIf.id(), netIf.devname(), std::to_string(netIf.mtu()), "", "", ""};
    if (GetNetDeviceType(netIf.devname()) == kNetDevicePPP) {
        // The local address is shown when autoIp is not 0; with 0 the cell reads IPCP. The MAC and
        // IPv6 cells stay empty for PPP.
        if (const CZoltNetDevicePPP* ppp = netIf.ppp())
            texts[4] = ppp->networking().autoIp != 0 ? ppp->networking().ipLocal : "IPCP";
    } else if (const CZoltNetDeviceEther* ether = netIf.ether()) {
        texts[3] = ether->mac();
        // With DHCP on, the stored address is not shown. The IPv6 cell is filled only for a static
        // address, so an interface with DHCP and no static IPv6 shows "DHCP" and an empty cell.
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
          [] { return static_cast<void*>(nullptr); }, ZoltpElementLookup()),
      m_records(this, {IDC_NETLIST_LIST, IDC_NETLIST_ADD, IDC_NETLIST_DELETE}, InterfaceColumns()) {
    m_records.SetListStyle(LVS_SINGLESEL);
    m_records.SetLayout(NetListLayout());
    m_records
        .Source([this]() -> std::vector<CZoltNetIf>* {
            // Looked up on each call, so the list follows the view's current document; null means
            // there is nothing to list.
            CLirraConfigs* configs = Configs();
            return configs ? &configs->interfaces : nullptr;
        })
        .Rows(InterfaceRowTexts)
        .MakeNew([this] {
            CZoltNetIf netIf;
            if (const CLirraStdDocument* document = Lirra())
                document->MakeDefaultInterface(&netIf);
            return netIf;
        })
        .EditWith([this](CZoltNetIf& netIf, bool isNew) { return EditInterface(netIf, isNew); })
        // The document keeps what depends on the interfaces in step.
        .Insert([this](CZoltNetIf& netIf) {
            if (CLirraStdDocument* document = Lirra())
                document->AddInterface(netIf);
        })
        .Replace([this](size_t index, const CZoltNetIf& netIf) {
            if (CLirraStdDocument* document = Lirra())
                document->ReplaceInterface(netIf, int(index));
        })
        .Erase([this](size_t index) {
            if (CLirraStdDocument* document = Lirra())
                document->RemoveInterface(int(index));
        })
        .CanAddIf([this] {
            // Configs() is null without a document, so *Lirra() is reached only when there is one.
            const CLirraConfigs* configs = Configs();
            return configs && configs->interfaces.size() < MaxInterfaces(*Lirra());
        })
        .CanRemoveIf([](const CZoltNetIf& netIf) { return !netIf.externaluse(); })
        .AfterChange([this] { LoadData(); });
}

CInterfaceView::~CInterfaceView() = default;

CLirraConfigs* CInterfaceView::Configs() const {
    CLirraStdDocument* document = Lirra();
    return document ? &document->GetLirraConfigs() : nullptr;
}

bool CInterfaceView::EditInterface(CZoltNetIf& netIf, bool isNew) {
    CInterfaceEdit dialog(*Lirra(), this);
    // A new record passes -1, so its ID must differ from all others; an existing one passes its
    // position and may keep its ID. The result is copied out while the dialog, which owns it,
    // still exists.
    return ZoltpRunEditDialog(
        dialog, [&] { dialog.SetInterface(netIf, isNew ? -1 : m_records.SelectedRecord()); },
        [&] { netIf.Copy(*dialog.GetInterface()); });
}

void CInterfaceView::InitialSetup() {
    m_records.Setup();
}

void CInterfaceView::OnInitialUpdate() {
    CZoltpFormView::OnInitialUpdate();
    // The list is laid out after the base class has done its part, here and on every size change.
    m_records.Layout();
}

void CInterfaceView::OnSize(UINT type, int cx, int cy) {
    CZoltpFormView::OnSize(type, cx, cy);
    m_records.Layout();
}

bool CInterfaceView::HasData() const {
    return m_records.IsSetUp() && Configs();
}

void CInterfaceView::OnLoaded() {
    m_records.Reload();
}

unsigned long CInterfaceView::MaxInterfaces(const CLirraStdDocument& document) {
    const DEXML::CZoltDexmlElement* category = NetCategory(document, "Interface");
    int max = 0;
    // Without a limit in the description the answer is 0, and since no count is below 0, nothing
    // can be added.
    if (!category || !GetDexmlIntegerItem(kNetIfMaxItem, *category, max))
        return 0;
    // Going through unsigned keeps the value within 32 bits even where long is wider: -1 becomes
    // 4294967295, in effect no limit.
    return static_cast<unsigned long>(static_cast<unsigned>(max));
}

void CInterfaceView::UpdateControlStates() {
    const CLirraConfigs* configs = Configs();
    // Follows the stored use flag: the list is disabled while the stack is off or there is no
    // document.
    m_records.Enable(configs && configs->use);
}
