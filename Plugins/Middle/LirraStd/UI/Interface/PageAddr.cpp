/*
 * Builds the two address pages from tables of rows, each tying a control to a field of the values
 * handed over with SetInterface. The DHCP and fixed buttons share one flag, which the DHCP row
 * alone saves. OnLoaded and OnSaved handle what the tables do not carry: the duplicate check's
 * callback name and the link-local text worked out from the MAC. OnStates reads the buttons as
 * they stand, not the values, to decide which fields can be edited, and a click on a mapped button
 * runs it again through UpdateControlStates.
 */
#include "Plugins/Middle/LirraStd/UI/Interface/PageAddr.h"

#include "Plugins/Middle/LirraStd/Document/LirraStdDocument.h"

#include "Plugins/Middle/LirraStd/UI/Interface/InterfaceUiIds.h"
#include "Plugins/Middle/LirraStd/UI/Interface/NetUiSupport.h"
#include "Plugins/Middle/LirraStd/UI/LirraUiSupport.h"

#include "PluginFramework/Gui/ZoltpText.h"
#include "PluginFramework/TalIPv6Address.h"

#include "Platform/Gui/Controls.h"

using namespace GUI;
using namespace Lirra::Standard;

namespace {

// Both cases of the hexadecimal digits and the colon; a dot is not among them, so neither is the
// dotted form of an embedded IPv4 address.
constexpr const char* kIPv6Chars = ":0123456789abcdefABCDEF";

// A control that is missing or is no button counts as not checked.
bool IsChecked(CWnd* page, int id) {
    auto* button = dynamic_cast<CButton*>(page->GetDlgItem(id));
    return button && button->GetCheck() == BST_CHECKED;
}

void EnableItem(CWnd* page, int id, bool enable) {
    if (CWnd* control = page->GetDlgItem(id))
        control->EnableWindow(enable);
}

void SetCheck(CWnd* page, int id, bool checked) {
    if (auto* button = dynamic_cast<CButton*>(page->GetDlgItem(id)))
        button->SetCheck(checked ? BST_CHECKED : BST_UNCHECKED);
}

} // namespace

std::string MakeLinkLocalText(const std::string& mac) {
    // Six groups of two digits and five separators make 17 characters. For 12-34-56-78-9A-BC the
    // address ends in 1034:56ff:fe78:9abc: ff-fe goes into the middle, and 12 becomes 10 because
    // the 0x02 bit is flipped.
    if (mac.size() != 17)
        return "";
    return Net::CTalIPv6Address(Net::CTalMACAddress(mac.c_str())).ToString();
}

// ---- IPv4

CPageAddrIPv4::CPageAddrIPv4(CLirraStdDocument& document)
    : CZoltpPropertyPage(
          {IDD_ADDR_IPV4, IDS_ADDR_IPV4, ZoltpFormKind::Page},
          {
              EntryRow(RadioRow(IDC_ADDR_DHCP, nullptr, nullptr, Member(&CZoltNetIpVer4::m_dhcp),
                                ZoltpChoice::Flag),
                       &CZoltNetIpVer4::m_dhcp)
                  .Text(IDS_ADDR_DHCP)
                  .Layout(ZL_NEW_GROUP),
              EntryRow(RadioRow(IDC_ADDR_FIXED, nullptr, nullptr, Member(&CZoltNetIpVer4::m_dhcp),
                                ZoltpChoice::FlagClear),
                       &CZoltNetIpVer4::m_dhcp)
                  .Text(IDS_ADDR_FIXED)
                  .Flags(ZB_LOAD_ONLY),
              EntryRow(IPv4Row(IDC_ADDR_IPADDR, Member(&CZoltNetIpVer4::m_ipaddr)), &CZoltNetIpVer4::m_ipaddr)
                  .Text(IDS_ADDR_IPADDR),
              EntryRow(IPv4Row(IDC_ADDR_SUBNET, Member(&CZoltNetIpVer4::m_subnet)), &CZoltNetIpVer4::m_subnet)
                  .Text(IDS_ADDR_SUBNET),
              EntryRow(IPv4Row(IDC_ADDR_GATEWAY, Member(&CZoltNetIpVer4::m_gateway)),
                       &CZoltNetIpVer4::m_gateway)
                  .Text(IDS_ADDR_GATEWAY),
              AppRow(IDC_ADDR_DUPCHK, &CZoltNetIpVer4::m_checkdup).Text(IDS_ADDR_DUPCHK).Flags(ZB_NO_ENABLE),
              TextRow(IDC_ADDR_DUPCHK_CALLBACK, nullptr, nullptr, {})
                  .Text(IDS_ADDR_DUPCHK_CALLBACK)
                  .Hidden()
                  .Style(WS_DISABLED),
              // Never loaded or saved: the stack takes its DNS servers elsewhere.
              IPv4Row(IDC_ADDR_DNS1, {}).Text(IDS_ADDR_DNS1).Hidden(),
              IPv4Row(IDC_ADDR_DNS2, {}).Text(IDS_ADDR_DNS2).Hidden(),
          },
          [this]() -> void* { return m_values; }, NetLookup(document, "IPv4")),
      m_document(document) {
    for (int id : {IDC_ADDR_DHCP, IDC_ADDR_FIXED, IDC_ADDR_DUPCHK})
        MapControl(BN_CLICKED, id, [this] { UpdateControlStates(); });
}

// OnLoaded and OnSaved use the values without a null check, so they depend on being called only
// while this is true.
bool CPageAddrIPv4::HasData() const {
    return m_values != nullptr;
}

void CPageAddrIPv4::OnLoaded() {
    CZoltpPageEngine::WriteScope writing(Engine());
    if (CWnd* callback = GetDlgItem(IDC_ADDR_DUPCHK_CALLBACK))
        callback->SetWindowText(m_values->checkdup() ? m_values->checkdup_callback() : std::string());
}

void CPageAddrIPv4::OnSaved() {
    const bool check = IsChecked(this, IDC_ADDR_DUPCHK);
    CWnd* callback = GetDlgItem(IDC_ADDR_DUPCHK_CALLBACK);
    // With the check off an empty name is stored, so a name still standing in the disabled field
    // is not kept.
    m_values->set_checkdup_callback(check && callback ? Trim(callback->GetWindowText()) : std::string());
}

void CPageAddrIPv4::OnStates() {
    if (!NetCategory(Lirra(), "IPv4"))
        return;
    // Without an interface the kind is none, which forces nothing.
    const int kind = m_netIf ? GetNetDeviceType(m_netIf->devname()) : kNetDeviceNone;
    const bool forcedStatic = kind == kNetDeviceLoopback || kind == kNetDeviceTemplate;
    if (forcedStatic) {
        // The values can still be null here, so the buttons below are set either way.
        if (m_values) {
            m_values->set_dhcp(false);
            m_values->set_checkdup(false);
        }
        // The buttons must be set before the address fields are enabled below, since that step
        // reads the fixed button.
        SetCheck(this, IDC_ADDR_FIXED, true);
        SetCheck(this, IDC_ADDR_DHCP, false);
        SetCheck(this, IDC_ADDR_DUPCHK, false);
    }
    // Runs for every kind of device, so the buttons come back once the interface is no longer
    // loopback or template.
    for (int id : {IDC_ADDR_DHCP, IDC_ADDR_FIXED, IDC_ADDR_DUPCHK})
        EnableItem(this, id, !forcedStatic);
    // The description can switch the duplicate check off by itself. This has to follow the loop
    // above, which would otherwise enable the box again.
    const ZoltpBinding* row = Engine() ? Engine()->Row(IDC_ADDR_DUPCHK) : nullptr;
    DEXML::CZoltDexmlElement* element = row ? Engine()->Element(*row) : nullptr;
    DEXML::CZoltDexmlCheckBox* box = element ? element->ToCheckBox() : nullptr;
    if (box && !box->IsEnabled())
        EnableItem(this, IDC_ADDR_DUPCHK, false);
    const bool fixed = IsChecked(this, IDC_ADDR_FIXED);
    for (int id : {IDC_ADDR_IPADDR, IDC_ADDR_SUBNET, IDC_ADDR_GATEWAY})
        EnableItem(this, id, fixed);
    EnableItem(this, IDC_ADDR_DUPCHK_CALLBACK, IsChecked(this, IDC_ADDR_DUPCHK));
}

// ---- IPv6

CPageAddrIPv6::CPageAddrIPv6()
    : CZoltpPropertyPage(
          {IDD_ADDR_IPV6, IDS_ADDR_IPV6, ZoltpFormKind::Page},
          {
              CustomRow(IDC_ADDR6_LINKLOCAL, nullptr, nullptr)
                  .As(Platform::Ctl::Edit)
                  .Style(ES_READONLY | WS_BORDER | ES_AUTOHSCROLL)
                  .Text(IDS_ADDR_LINKLOCAL)
                  .Width(150),
              AppRow(IDC_ADDR6_STATIC, &CZoltNetIpVer6::m_ip6static).Text(IDS_ADDR_FIXED),
              AppRow(IDC_ADDR6_IPADDR, &CZoltNetIpVer6::m_ip6addr)
                  .Chars(kIPv6Chars)
                  .Text(IDS_ADDR_IPADDR)
                  .Width(150),
              AppRow(IDC_ADDR6_PREFIX, &CZoltNetIpVer6::m_prefixlen, 0, 0)
                  .Between(0, 128)
                  .Style(ES_NUMBER)
                  .Text(IDS_ADDR_PREFIX),
              AppRow(IDC_ADDR6_ROUTER, &CZoltNetIpVer6::m_router)
                  .Chars(kIPv6Chars)
                  .Text(IDS_ADDR_ROUTER)
                  .Width(150),
          },
          [this]() -> void* { return m_values; }, ZoltpElementLookup()) {
    MapControl(BN_CLICKED, IDC_ADDR6_STATIC, [this] { UpdateControlStates(); });
}

bool CPageAddrIPv6::HasData() const {
    return m_values != nullptr;
}

void CPageAddrIPv6::OnLoaded() {
    // The text comes from the MAC last given, not from the values edited; it stays empty until a
    // 17-character MAC has been set.
    if (CWnd* linkLocal = GetDlgItem(IDC_ADDR6_LINKLOCAL))
        linkLocal->SetWindowText(MakeLinkLocalText(m_mac));
}

void CPageAddrIPv6::OnStates() {
    const bool fixed = IsChecked(this, IDC_ADDR6_STATIC);
    for (int id : {IDC_ADDR6_IPADDR, IDC_ADDR6_PREFIX, IDC_ADDR6_ROUTER})
        EnableItem(this, id, fixed);
}

void CPageAddrIPv6::SetMacAddress(const std::string& mac) {
    // Kept even when there is no open page to show it on, so that OnLoaded can show it later.
    m_mac = mac;
    if (StepsOpen())
        if (CWnd* linkLocal = GetDlgItem(IDC_ADDR6_LINKLOCAL))
            linkLocal->SetWindowText(MakeLinkLocalText(mac));
}
