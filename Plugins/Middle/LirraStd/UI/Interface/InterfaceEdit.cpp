/*
 * Edits one interface on a private copy, m_netIf, with separate Ethernet and PPP value sets beside
 * it. SetInterface fills all three, the pages work on the value sets, and choosing a device
 * remakes the device object in m_netIf and shows the matching sheet. OnOK checks the entries for
 * conflicts with the project's other interfaces, and OnSaved stores the device, the MAC and the
 * pages. GetInterface then merges the value set of the chosen kind into m_netIf, so it has to be
 * called after saving. The project itself is not changed here; the caller takes the result.
 */
#include "Plugins/Middle/LirraStd/UI/Interface/InterfaceEdit.h"

#include "Plugins/Middle/LirraStd/Document/LirraStdDocument.h"
#include "Plugins/Middle/LirraStd/UI/Interface/InterfaceUiIds.h"
#include "Plugins/Middle/LirraStd/UI/Interface/NetUiSupport.h"
#include "Plugins/Middle/LirraStd/UI/LirraUiSupport.h"

#include "Plugins/Middle/LirraStd/Model/MacAddressGenerator.h"

#include "PluginFramework/Gui/ZoltpMessageBox.h"
#include "PluginFramework/Gui/ZoltpText.h"
#include "PluginFramework/ZoltpModuleResource.h"

#include "Platform/Gui/Controls.h"

#include <algorithm>

using namespace GUI;
using namespace Lirra::Standard;

namespace {

constexpr const char* kDeviceNameChars = "abcdefghijklmnopqrstuvwxyz1234567890ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr const char* kCallbackChars = "abcdefghijklmnopqrstuvwxyz1234567890-_ABCDEFGHIJKLMNOPQRSTUVWXYZ";
// Hex digits only: the dashes between the pairs come from the input mask of the MAC row.
constexpr const char* kMacChars = "1234567890ABCDEFabcdef";

// Null when the description has no such text box. Callers take null as a MAC that may be edited.
const DEXML::CZoltDexmlTextBox* MacElement(const CLirraStdDocument& document) {
    const DEXML::CZoltDexmlElement* category = NetCategory(document, "Interface");
    const NetAppControl control = NetAppControlOf(&CZoltNetDeviceEther::m_mac);
    DEXML::CZoltDexmlElement* element =
        category ? category->FindParameterControl(control.parameter, control.control) : nullptr;
    return element ? element->ToTextBox() : nullptr;
}

} // namespace

CInterfaceEdit::CInterfaceEdit(CLirraStdDocument& document, CWnd* parent)
    : CZoltpDialog(IDD_NETIF_EDIT, parent), m_document(document), m_ipv4(document),
      m_connect(document), m_modem(document), m_networking(document), m_options(document) {
    m_ether.Reset();
    // The pages get the addresses of the dialog's own objects before there is anything to edit.
    // SetInterface later copies values into these same objects, so they must not be replaced by
    // others.
    m_ipv4.SetInterface(&m_netIf, &m_ether.ipv4());
    m_ipv6.SetInterface(&m_netIf, &m_ether.ipv6());
    for (CLirraPppPage* page :
         std::initializer_list<CLirraPppPage*>{&m_connect, &m_modem, &m_networking, &m_options})
        page->SetInterface(&m_netIf, &m_ppp);
    m_addressSheet.AddPage(&m_ipv4);
    m_addressSheet.AddPage(&m_ipv6);
    for (CZoltpPropertyPage* page :
         std::initializer_list<CZoltpPropertyPage*>{&m_connect, &m_modem, &m_networking, &m_options})
        m_pppSheet.AddPage(page);
    // Needs the pages already in both sheets, because Rows measures the frame from them. The
    // template is made before Bind, which takes the rows away by move.
    ZoltpBindingTable rows = Rows();
    MakeTemplate({IDD_NETIF_EDIT, IDS_NETIF_DIALOG, ZoltpFormKind::Dialog}, rows);
    Bind(
        std::move(rows), [this]() -> void* { return &m_netIf; }, NetLookup(Lirra(), "Interface"));
    MapControl(CBN_SELCHANGE, IDC_NETIF_DEVICE, [this] { OnDeviceTypeChanged(); });
    // The link-local address follows the MAC as it is typed.
    MapControl(EN_CHANGE, IDC_NETIF_MAC, [this] {
        // Changes are passed on only once the dialog is filled; OnLoaded hands over the loaded
        // address itself.
        if (CWnd* mac = IsFilled() ? GetDlgItem(IDC_NETIF_MAC) : nullptr)
            m_ipv6.SetMacAddress(Trim(mac->GetWindowText()));
    });
}

CInterfaceEdit::~CInterfaceEdit() = default;

ZoltpBindingTable CInterfaceEdit::Rows() {
    // Both sheets share one frame, so it is sized from the templates of both.
    std::vector<const Platform::DialogTemplate*> pages = m_addressSheet.PageTemplates();
    for (const Platform::DialogTemplate* page : m_pppSheet.PageTemplates())
        pages.push_back(page);
    const SIZE frame = ZoltpSheetFrameSize(pages);
    // The device row has neither load nor save functions: OnLoaded selects the item, and
    // OnDeviceTypeChanged and OnSaved store it.
    return {
        AppRow(IDC_NETIF_ID, &CZoltNetIf::m_id).Text(IDS_NETIF_ID).Flags(ZB_IDENTIFIER).Width(150),
        CustomRow(IDC_NETIF_DEVICE, nullptr, nullptr)
            .As(Platform::Ctl::ComboBox)
            .Text(IDS_NETIF_DEVICE)
            .Width(150),
        AppRow(IDC_NETIF_DEVICE_NAME, &CZoltNetIf::m_devdrvName)
            .Chars(kDeviceNameChars)
            .Limit(7)
            .Text(IDS_NETIF_DEVICE_NAME)
            .Width(150),
        AppRow(IDC_NETIF_MTU, &CZoltNetIf::m_mtu, IDC_NETIF_MTU_SPIN)
            .Signed()
            .Style(ES_NUMBER)
            .Text(IDS_NETIF_MTU),
        // Loaded and saved by the dialog: only Ethernet-kind devices have one.
        TextRow(IDC_NETIF_MAC, nullptr, nullptr, {})
            .Mask("AA AA AA AA AA AA", "__-__-__-__-__-__")
            .Chars(kMacChars)
            .Text(IDS_NETIF_MAC_LABEL)
            .LabelId(IDC_NETIF_MAC_LABEL)
            .Width(150),
        AppRow(IDC_NETIF_VLAN, &CZoltNetIf::m_vlan, IDC_NETIF_VLAN_SPIN)
            .Signed()
            .Style(ES_NUMBER)
            .Text(IDS_NETIF_VLAN),
        AppRow(IDC_NETIF_CALLBACK, &CZoltNetIf::m_callback)
            .Chars(kCallbackChars)
            .Text(IDS_NETIF_CALLBACK)
            .Width(150),
        FrameRow(IDC_NETIF_SHEET_FRAME, short(frame.cx), short(frame.cy)),
    };
}

void CInterfaceEdit::SetInterface(const CZoltNetIf& netIf, int index) {
    m_index = index;
    m_originalId = netIf.id();
    // The caller may pass the dialog's own interface, which needs no copy.
    if (&netIf != &m_netIf)
        m_netIf.Copy(netIf);
    CLirraStdDocument* document = &Lirra();
    // One value set comes from the interface and the other from defaults. For a PPP interface
    // m_ppp gets its values and m_ether those of a new Ethernet device; otherwise it is the other
    // way round.
    if (const CZoltNetDevicePPP* ppp = m_netIf.ppp()) {
        // The Ethernet values a new device would get, for a switch to Ethernet.
        CZoltNetDeviceEther defaults;
        if (document)
            document->MakeDefaultEtherDevice(defaults);
        else
            defaults.Reset();
        m_ether.Copy(defaults);
        m_ppp.Copy(*ppp);
    } else {
        if (document)
            document->MakeDefaultPPPDevice(&m_ppp);
        else
            m_ppp.Reset();
        // An interface without a device object leaves m_ether as it was, which after construction
        // is the reset state.
        if (const CZoltNetDeviceEther* ether = m_netIf.ether())
            m_ether.Copy(*ether);
    }
}

// The result points into the dialog and ends with it, so callers must copy it in time. For
// Ethernet just the two address parts are merged, because OnSaved has already put the MAC into the
// device.
CZoltNetIf* CInterfaceEdit::GetInterface() {
    if (CZoltNetDevicePPP* ppp = m_netIf.ppp()) {
        ppp->Copy(m_ppp);
    } else if (CZoltNetDeviceEther* ether = m_netIf.ether()) {
        ether->ipv4().Copy(m_ether.ipv4());
        ether->ipv6().Copy(m_ether.ipv6());
    }
    return &m_netIf;
}

void CInterfaceEdit::InitialSetup() {
    CZoltpStaticModuleResource resources;
    m_addressSheet.Create(this, IDC_NETIF_SHEET_FRAME, true);
    m_pppSheet.Create(this, IDC_NETIF_SHEET_FRAME, false);
}

void CInterfaceEdit::ApplyDescription() {
    if (!NetCategory(Lirra(), "Interface"))
        return;
    if (CZoltpPageEngine* engine = Engine())
        engine->ApplyDescription();
    if (auto* devices = dynamic_cast<CComboBox*>(GetDlgItem(IDC_NETIF_DEVICE))) {
        devices->ResetContent();
        std::vector<std::string> names;
        if (const CLirraStdDocument* document = &Lirra())
            document->GetNetDeviceNames(names);
        for (const std::string& name : names)
            devices->AddString(name);
        if (devices->GetCount() > 0)
            devices->SetCurSel(0);
    }
    // Without an ETHER_VLAN peripheral the VLAN number cannot be edited, neither by typing nor
    // with the spin control.
    if (Lirra().GetPeripheralCount("ETHER_VLAN") < 1)
        for (int id : {IDC_NETIF_VLAN, IDC_NETIF_VLAN_SPIN})
            if (CWnd* control = GetDlgItem(id))
                control->EnableWindow(FALSE);
    const DEXML::CZoltDexmlTextBox* mac = MacElement(Lirra());
    // The fixed text remains when the description disables the MAC field; otherwise a generated
    // address replaces it. OnLoaded does not overwrite the field for a PPP interface, so this is
    // the address offered after switching that interface to Ethernet.
    std::string text = "12-34-56-78-9A-BC";
    if (!mac || mac->IsEnabled())
        GenerateMacAddressString(text);
    if (CWnd* edit = GetDlgItem(IDC_NETIF_MAC))
        edit->SetWindowText(text);
}

void CInterfaceEdit::OnLoaded() {
    CZoltpPageEngine::WriteScope writing(Engine());
    if (auto* devices = dynamic_cast<CComboBox*>(GetDlgItem(IDC_NETIF_DEVICE)))
        ZoltpSelectString(*devices, m_netIf.devname());
    if (GetNetDeviceType(m_netIf.devname()) != kNetDevicePPP) {
        if (CWnd* mac = GetDlgItem(IDC_NETIF_MAC))
            mac->SetWindowText(m_ether.mac());
        // Passed on directly, since the edit's change handler does nothing until the dialog is
        // filled.
        m_ipv6.SetMacAddress(m_ether.mac());
    }
}

void CInterfaceEdit::UpdateControlStates() {
    const CLirraStdDocument* document = &Lirra();
    const bool ppp = document && document->GetPPPSettings().IsAvailable();
    m_ipv4.SetEnable(TRUE);
    m_ipv6.SetEnable(document && document->IsIPv6Available());
    for (CLirraPppPage* page :
         std::initializer_list<CLirraPppPage*>{&m_connect, &m_modem, &m_networking, &m_options})
        page->SetEnable(ppp);
    if (!NetCategory(Lirra(), "Interface"))
        return;
    if (const DEXML::CZoltDexmlTextBox* mac = MacElement(Lirra()); mac && !mac->IsEnabled())
        if (CWnd* edit = GetDlgItem(IDC_NETIF_MAC))
            edit->EnableWindow(FALSE);
    // This also remakes the device object in m_netIf, so a state update discards whatever that
    // object held. Edited values therefore belong in m_ether and m_ppp.
    OnDeviceTypeChanged();
}

std::string CInterfaceEdit::SelectedDevice() const {
    auto* devices = dynamic_cast<CComboBox*>(GetDlgItem(IDC_NETIF_DEVICE));
    return devices && devices->GetCurSel() >= 0 ? devices->GetLBText(devices->GetCurSel()) : std::string();
}

void CInterfaceEdit::OnDeviceTypeChanged() {
    auto* devices = dynamic_cast<CComboBox*>(GetDlgItem(IDC_NETIF_DEVICE));
    if (!devices)
        return;
    const bool selected = devices->GetCurSel() >= 0;
    if (selected) {
        m_netIf.set_devname(SelectedDevice());
        m_netIf.RecreateDevice();
    }
    const int kind = selected ? GetNetDeviceType(SelectedDevice()) : kNetDeviceNone;
    const bool addressShown = m_addressSheet.IsShown();
    // True when the wrong sheet is showing. Address pages shown and PPP chosen gives true == true,
    // so the sheets are swapped; address pages shown and Ethernet chosen gives true == false, so
    // nothing is redrawn.
    if (addressShown == (kind == kNetDevicePPP)) {
        for (int id : {IDC_NETIF_MAC_LABEL, IDC_NETIF_MAC})
            if (CWnd* control = GetDlgItem(id))
                control->ShowWindow(kind == kNetDevicePPP ? SW_HIDE : SW_SHOW);
        ShowPageSet(kind);
        Invalidate();
        UpdateWindow();
    }
    // Loopback and template devices take a fixed address.
    if (kind != kNetDevicePPP)
        m_ipv4.UpdateControlStates();
}

void CInterfaceEdit::ShowPageSet(int kind) {
    // Any kind but PPP has an Ethernet device, and its address pages.
    const bool ppp = kind == kNetDevicePPP;
    m_addressSheet.Show(!ppp);
    m_pppSheet.Show(ppp);
}

void CInterfaceEdit::OnOK() {
    // Both sheets are asked, including the one that is hidden, because OnSaved stores both.
    if (!EntriesAccepted() || !m_addressSheet.EntriesAccepted() || !m_pppSheet.EntriesAccepted())
        return;
    CLirraStdDocument* document = &Lirra();
    CWnd* idEdit = GetDlgItem(IDC_NETIF_ID);
    // Reads the typed ID, as m_netIf may still hold the earlier one.
    const std::string id = idEdit ? Trim(idEdit->GetWindowText()) : m_netIf.id();
    if (document && document->IsDeviceUsedByOtherInterface(SelectedDevice(), m_netIf.id())) {
        ShowMessage(IDS_NETIF_DEVICE_USED, MB_ICONWARNING);
        return;
    }
    // Two interfaces of one ID would make one of them unreachable.
    if (document && (m_index < 0 || id != m_originalId)) {
        // The interface's own position is skipped. Editing position 1, the ID of position 0 is
        // refused while its own is accepted; a new interface has index -1 and is compared with
        // every entry.
        const std::vector<CZoltNetIf>& interfaces = document->GetLirraConfigs().interfaces;
        for (size_t i = 0; i < interfaces.size(); ++i)
            if (int(i) != m_index && interfaces[i].id() == id) {
                ShowMessage(IDS_NETIF_ID_TAKEN, {id}, MB_ICONWARNING);
                if (idEdit)
                    idEdit->SetFocus();
                return;
            }
    }
    CZoltpDialog::OnOK();
}

void CInterfaceEdit::OnSaved() {
    m_netIf.set_devname(SelectedDevice());
    // Must precede ether() below, which has to answer for the device now selected. A PPP device
    // has no Ethernet part, so the MAC text is then ignored.
    m_netIf.RecreateDevice();
    if (CZoltNetDeviceEther* ether = m_netIf.ether())
        if (CWnd* mac = GetDlgItem(IDC_NETIF_MAC)) {
            ether->set_mac(Trim(mac->GetWindowText()));
            // Taken back from the device so that both hold the same address in the form the device
            // keeps.
            m_ether.set_mac(ether->mac());
        }
    // The pages save into the dialog's value sets, not into the device just made; GetInterface
    // brings them together.
    m_addressSheet.SaveData();
    m_pppSheet.SaveData();
}
