#include "Plugins/Middle/LirraStd/UI/Interface/PagePpp.h"

#include "Plugins/Middle/LirraStd/Document/LirraStdDocument.h"
#include "Plugins/Middle/LirraStd/UI/Interface/InterfaceUiIds.h"
#include "Plugins/Middle/LirraStd/UI/Interface/NetUiSupport.h"
#include "Plugins/Middle/LirraStd/UI/LirraUiSupport.h"

#include "PluginFramework/Gui/ZoltpText.h"

#include "Platform/Gui/Controls.h"

#include <climits>

using namespace GUI;
using namespace Lirra::Standard;

namespace {

using PPP = CZoltNetDevicePPP;

// A text of the connection record.
ZoltpField Connection(std::string PppConnectionRecord::*member) {
    return Field<PPP>([member](const PPP& d) { return d.connection().*member; },
                      [member](PPP& d, const std::string& v) { d.connection().*member = v; });
}

template <class T> ZoltpField Networking(T PppNetworkingRecord::*member) {
    return Field<PPP>([member](const PPP& d) { return d.networking().*member; },
                      [member](PPP& d, T v) {
                          PppNetworkingRecord record = d.networking();
                          record.*member = v;
                          d.SetNetworking(record);
                      });
}

bool IsChecked(CWnd* page, int id) {
    auto* button = dynamic_cast<CButton*>(page->GetDlgItem(id));
    return button && button->GetCheck() == BST_CHECKED;
}

void SetCheck(CWnd* page, int id, bool checked) {
    if (auto* button = dynamic_cast<CButton*>(page->GetDlgItem(id)))
        button->SetCheck(checked ? BST_CHECKED : BST_UNCHECKED);
}

void EnableItem(CWnd* page, int id, bool enable) {
    if (CWnd* control = page->GetDlgItem(id))
        control->EnableWindow(enable);
}

CComboBox* Combo(CWnd* page, int id) {
    return dynamic_cast<CComboBox*>(page->GetDlgItem(id));
}

std::string SelectedText(CWnd* page, int id) {
    CComboBox* box = Combo(page, id);
    return box && box->GetCurSel() >= 0 ? Trim(box->GetLBText(box->GetCurSel())) : std::string();
}

// An option number: signed, not corrected (the pages store what is typed).
ZoltpBinding PppNumber(int id, int spin, const char* name, const char* key, ZoltpField field, UINT label) {
    return NumberRow(id, spin, name, key, std::move(field), 0).Signed().Style(ES_NUMBER).Text(label);
}

} // namespace

CLirraPppPage::CLirraPppPage(UINT templateId, UINT caption, const char* tab, ZoltpBindingTable rows)
    : CZoltpPropertyPage(
          {templateId, caption, ZoltpFormKind::Page}, std::move(rows), [this]() -> void* { return m_values; },
          LookupUnder([tab] { return Tab(tab); })) {}

const DEXML::CZoltDexmlElement* CLirraPppPage::Tab(const char* name) {
    const CLirraStdDocument* document = LirraDocument();
    if (!document || !document->GetPPPSettings().IsAvailable())
        return nullptr;
    const CLirraPPPSettings& ppp = document->GetPPPSettings();
    return ppp.FindParameterControl(ppp.GetSelectedName(), name);
}

// ---- Connect

CPagePppConnect::CPagePppConnect()
    : CLirraPppPage(IDD_PPP_CONNECT, IDS_PPP_CONNECT, "Connection",
                    {
                        TextRow(IDC_PPP_USER, "IDC_EDT_USER", "CFG_LIRRA_PPP_USERNAME",
                                Connection(&PppConnectionRecord::username))
                            .Flags(ZB_NO_TRIM)
                            .Limit(64)
                            .Width(150)
                            .Text(IDS_PPP_USER),
                        StaticRow(IDC_STATIC, IDS_PPP_USER_HINT).Beside(),
                        TextRow(IDC_PPP_PASSWORD, "IDC_EDT_PASSWORD", "CFG_LIRRA_PPP_PASSWORD",
                                Connection(&PppConnectionRecord::password))
                            .Flags(ZB_NO_TRIM)
                            .Limit(64)
                            .Width(150)
                            .Style(ES_PASSWORD)
                            .Text(IDS_PPP_PASSWORD),
                        StaticRow(IDC_STATIC, IDS_PPP_USER_HINT).Beside(),
                        TextRow(IDC_PPP_DIAL, "IDC_EDT_DIAL", "CFG_LIRRA_PPP_DIAL",
                                Connection(&PppConnectionRecord::dial))
                            .Limit(32)
                            .Width(150)
                            .Text(IDS_PPP_DIAL),
                        StaticRow(IDC_STATIC, IDS_PPP_DIAL_HINT).Beside(),
                        StaticRow(IDC_STATIC, IDS_PPP_DIAL_HELP),
                        StaticRow(IDC_STATIC, IDS_PPP_DIAL_EXAMPLE),
                    }) {}

// ---- Modem

CPagePppModem::CPagePppModem()
    : CLirraPppPage(
          IDD_PPP_MODEM, IDS_PPP_MODEM, "Modem",
          {
              ComboRow(IDC_PPP_COM, "IDC_CMB_COM", "CFG_LIRRA_PPP_MODEM_DEVID", {}, ZoltpComboRule::Text, 0)
                  .Text(IDS_PPP_COM),
              ComboRow(IDC_PPP_BAUD, "IDC_CMB_BAUD_RATE", "CFG_LIRRA_PPP_MODEM_BAUD", {},
                       ZoltpComboRule::Text, 0)
                  .Text(IDS_PPP_BAUD),
              ComboRow(IDC_PPP_FLOW, "IDC_CMB_FLOW_CTRL", "CFG_LIRRA_PPP_MODEM_FLOW",
                       NET_FIELD(PPP, modem_flow), ZoltpComboRule::Index, 0)
                  .Text(IDS_PPP_FLOW),
              StaticRow(IDC_PPP_COM_NOTE, IDS_PPP_COM_NOTE),
          }) {}

void CPagePppModem::ApplyDescription() {
    CLirraPppPage::ApplyDescription();
    CComboBox* com = Combo(this, IDC_PPP_COM);
    if (!com || !Tab("Modem"))
        return;
    std::vector<std::string> uarts;
    CLirraStdDocument::GetUartIds(uarts);
    for (const std::string& id : uarts)
        com->AddString(id);
}

bool CPagePppModem::HasData() const {
    return m_values != nullptr;
}

void CPagePppModem::OnLoaded() {
    CZoltpPageEngine::WriteScope writing(Engine());
    if (CComboBox* com = Combo(this, IDC_PPP_COM); com && !m_values->modem_devid().empty())
        ZoltpSelectString(*com, m_values->modem_devid());
    if (CComboBox* baud = Combo(this, IDC_PPP_BAUD))
        ZoltpSelectString(*baud, std::to_string(m_values->modem_baud()));
}

void CPagePppModem::OnSaved() {
    m_values->set_modem_devid(SelectedText(this, IDC_PPP_COM));
    m_values->set_modem_baud(
        int32_t(std::min<uint64_t>(ReadLeadingUnsigned(SelectedText(this, IDC_PPP_BAUD)), INT32_MAX)));
}

// ---- Networking

CPagePppNetworking::CPagePppNetworking()
    : CLirraPppPage(
          IDD_PPP_NETWORKING, IDS_PPP_NETWORKING, "Networking",
          {
              RadioRow(IDC_PPP_IP_AUTO, "IDC_IP_AUTO", "CFG_LIRRA_PPP_AUTO_IP",
                       Networking(&PppNetworkingRecord::autoIp), ZoltpChoice::FlagClear)
                  .Text(IDS_PPP_IP_AUTO)
                  .Layout(ZL_NEW_GROUP),
              RadioRow(IDC_PPP_IP_FIXED, nullptr, "CFG_LIRRA_PPP_AUTO_IP",
                       Networking(&PppNetworkingRecord::autoIp), ZoltpChoice::Flag)
                  .Text(IDS_PPP_IP_FIXED)
                  .Flags(ZB_LOAD_ONLY),
              IPv4Row(IDC_PPP_IP_LOCAL, Networking(&PppNetworkingRecord::ipLocal)).Text(IDS_PPP_IP_LOCAL),
              IPv4Row(IDC_PPP_IP_REMOTE, Networking(&PppNetworkingRecord::ipRemote)).Text(IDS_PPP_IP_REMOTE),
              RadioRow(IDC_PPP_DNS_AUTO, "IDC_DNS_AUTO", "CFG_LIRRA_PPP_AUTO_DNS",
                       Networking(&PppNetworkingRecord::autoDns), ZoltpChoice::FlagClear)
                  .Text(IDS_PPP_DNS_AUTO)
                  .Layout(ZL_NEW_GROUP),
              RadioRow(IDC_PPP_DNS_FIXED, nullptr, "CFG_LIRRA_PPP_AUTO_DNS",
                       Networking(&PppNetworkingRecord::autoDns), ZoltpChoice::Flag)
                  .Text(IDS_PPP_DNS_FIXED)
                  .Flags(ZB_LOAD_ONLY),
              IPv4Row(IDC_PPP_DNS_PRIMARY, Networking(&PppNetworkingRecord::dnsPrimary))
                  .Text(IDS_PPP_DNS_PRIMARY),
              IPv4Row(IDC_PPP_DNS_SECONDARY, Networking(&PppNetworkingRecord::dnsSecondary))
                  .Text(IDS_PPP_DNS_SECONDARY),
          }) {
    for (int id : {IDC_PPP_IP_AUTO, IDC_PPP_IP_FIXED, IDC_PPP_DNS_AUTO, IDC_PPP_DNS_FIXED})
        MapControl(BN_CLICKED, id, [this] { UpdateControlStates(); });
}

void CPagePppNetworking::OnStates() {
    const bool fixedIp = !IsChecked(this, IDC_PPP_IP_AUTO);
    const bool fixedDns = !IsChecked(this, IDC_PPP_DNS_AUTO);
    EnableItem(this, IDC_PPP_IP_LOCAL, fixedIp);
    EnableItem(this, IDC_PPP_IP_REMOTE, fixedIp);
    EnableItem(this, IDC_PPP_DNS_PRIMARY, fixedDns);
    EnableItem(this, IDC_PPP_DNS_SECONDARY, fixedDns);
}

// ---- Options

CPagePppOptions::CPagePppOptions()
    : CLirraPppPage(
          IDD_PPP_OPTIONS, IDS_PPP_OPTIONS, "Options",
          {
              StaticRow(IDC_STATIC, IDS_PPP_AUTH),
              RadioRow(IDC_PPP_CHAP, "IDC_PROTOCOL_CHAP", "CFG_LIRRA_PPP_AUTH_PROTO", {}, ZoltpChoice::Flag)
                  .Text(IDS_PPP_CHAP)
                  .Layout(ZL_NEW_GROUP)
                  .Beside(),
              RadioRow(IDC_PPP_PAP, nullptr, "CFG_LIRRA_PPP_AUTH_PROTO", {}, ZoltpChoice::Flag)
                  .Text(IDS_PPP_PAP)
                  .Beside(),
              RadioRow(IDC_PPP_AUTH_NONE, nullptr, "CFG_LIRRA_PPP_AUTH_PROTO", {}, ZoltpChoice::Flag)
                  .Text(IDS_PPP_AUTH_NONE)
                  .Beside(),
              StaticRow(IDC_STATIC, IDS_PPP_VJ),
              RadioRow(IDC_PPP_VJ_USE, "IDC_VJ_USE", "CFG_LIRRA_PPP_VJ_COMPRESS", {}, ZoltpChoice::Flag)
                  .Text(IDS_PPP_VJ_USE)
                  .Layout(ZL_NEW_GROUP)
                  .Beside(),
              RadioRow(IDC_PPP_VJ_NO, nullptr, "CFG_LIRRA_PPP_VJ_COMPRESS", {}, ZoltpChoice::Flag)
                  .Text(IDS_PPP_VJ_NO)
                  .Beside(),
              PppNumber(IDC_PPP_VJ_SLOTS, IDC_PPP_VJ_SLOTS_SPIN, "IDC_EDT_SLOTS", "CFG_LIRRA_PPP_VJ_SLOTS",
                        NET_FIELD(PPP, vj_slots), IDS_PPP_VJ_SLOTS),
              PppNumber(IDC_PPP_RETRY_CNT, IDC_PPP_RETRY_CNT_SPIN, "IDC_EDT_RETRY_CNT",
                        "CFG_LIRRA_PPP_RETRY_CNT", NET_FIELD(PPP, retry_cnt), IDS_PPP_RETRY_CNT),
              PppNumber(IDC_PPP_RETRY_INTERVAL, IDC_PPP_RETRY_INTERVAL_SPIN, "IDC_EDT_RETRY_INTV",
                        "CFG_LIRRA_PPP_RETRY_INTERVAL", NET_FIELD(PPP, retry_interval),
                        IDS_PPP_RETRY_INTERVAL),
          }) {
    for (int id : {IDC_PPP_CHAP, IDC_PPP_PAP, IDC_PPP_VJ_USE, IDC_PPP_VJ_NO})
        MapControl(BN_CLICKED, id, [this] { UpdateControlStates(); });
}

bool CPagePppOptions::HasData() const {
    return m_values != nullptr;
}

void CPagePppOptions::OnLoaded() {
    const int32_t protocol = m_values->auth_proto();
    SetCheck(this, IDC_PPP_CHAP, protocol == 0);
    SetCheck(this, IDC_PPP_PAP, protocol == 1);
    SetCheck(this, IDC_PPP_AUTH_NONE, protocol == 2);
    SetCheck(this, IDC_PPP_VJ_USE, m_values->vj_compress() == 0);
    SetCheck(this, IDC_PPP_VJ_NO, m_values->vj_compress() != 0);
}

void CPagePppOptions::OnSaved() {
    m_values->set_auth_proto(IsChecked(this, IDC_PPP_CHAP) ? 0 : IsChecked(this, IDC_PPP_PAP) ? 1 : 2);
    m_values->set_vj_compress(IsChecked(this, IDC_PPP_VJ_USE) ? 0 : 1);
}

void CPagePppOptions::OnStates() {
    EnableItem(this, IDC_PPP_VJ_SLOTS, IsChecked(this, IDC_PPP_VJ_USE));
}
