#include "Plugins/Middle/LirraStd/UI/PageOptions.h"

#include "Plugins/Middle/LirraStd/Document/LirraStdDocument.h"
#include "Plugins/Middle/LirraStd/UI/LirraUiIds.h"
#include "Plugins/Middle/LirraStd/UI/LirraUiSupport.h"

#include "PluginFramework/Gui/ZoltpText.h"

#include <algorithm>
#include <climits>

namespace {

using namespace GUI;

// A number of the option set: signed, corrected when its field is left
// (flags 0: never).
ZoltpBinding Option(int id, const char* name, const char* key, int32_t StackOptions::*field, UINT label,
                    UINT flags = ZB_KILLFOCUS) {
    return NumberRow(id, id + 1, name, key, Member(field), flags).Signed().Text(label);
}

ZoltpBinding Switch(int id, const char* name, const char* key, bool StackOptions::*field, UINT label) {
    return CheckRow(id, name, key, Member(field)).Text(label);
}

void* CustomOptions() {
    CLirraConfigs* configs = LirraConfigs();
    return configs ? &configs->customOptions : nullptr;
}

} // namespace

CLirraOptionPage::CLirraOptionPage(UINT templateId, UINT caption, const char* sub, ZoltpBindingTable rows)
    : CZoltpPropertyPage({templateId, caption, ZoltpFormKind::Page}, std::move(rows), &CustomOptions,
                         LirraGeneralLookup(sub)) {}

// ---- Basic

CPageOptionBasic::CPageOptionBasic()
    : CLirraOptionPage(IDD_LIRRA_OPT_BASIC, IDS_LIRRA_OPT_BASIC, "Basic",
                       {
                           Option(IDC_OPT_NETBUF_CNT, "IDC_ED_NETBUF_CNT", "CFG_LIRRA_NETBUF_CNT",
                                  &StackOptions::CFG_LIRRA_NETBUF_CNT, IDS_LIRRA_NETBUF_CNT, 0),
                           Option(IDC_OPT_ARPMAX, "IDC_ED_ARPMAX", "CFG_LIRRA_ARPMAX",
                                  &StackOptions::CFG_LIRRA_ARPMAX, IDS_LIRRA_ARPMAX),
                           Option(IDC_OPT_IPRMAX, "IDC_ED_IPRMAX", "CFG_LIRRA_IPRMAX",
                                  &StackOptions::CFG_LIRRA_IPRMAX, IDS_LIRRA_IPRMAX),
                           Option(IDC_OPT_MGRMAX, "IDC_ED_MGRMAX", "CFG_LIRRA_MGRMAX",
                                  &StackOptions::CFG_LIRRA_MGRMAX, IDS_LIRRA_MGRMAX),
                           Option(IDC_OPT_STS_UPD_RES, "IDC_ED_STS_UPD_RES", "CFG_LIRRA_STS_UPD_RES",
                                  &StackOptions::CFG_LIRRA_STS_UPD_RES, IDS_LIRRA_STS_UPD_RES),
                       }) {
    MapControl(EN_CHANGE, IDC_OPT_NETBUF_CNT, [this] { OnNetBufCountChanged(); });
}

void CPageOptionBasic::OnNetBufCountChanged() {
    CLirraStdDocument* document = LirraDocument();
    CWnd* edit = GetDlgItem(IDC_OPT_NETBUF_CNT);
    if (!IsFilled() || !document || !edit)
        return;
    CLirraConfigs& configs = document->GetLirraConfigs();
    if (!configs.use)
        return;
    const std::string text = Trim(edit->GetWindowText());
    if (text.empty())
        return;
    configs.customOptions.CFG_LIRRA_NETBUF_CNT =
        int32_t(std::clamp<int64_t>(ReadLeadingInteger(text), INT32_MIN, INT32_MAX));
    document->UpdateNetBufferPool();
}

void CPageOptionBasic::OnStates() {
    if (LirraRuleVersion() < 300)
        for (int id : {IDC_OPT_STS_UPD_RES, IDC_OPT_STS_UPD_RES_SPIN})
            if (CWnd* control = GetDlgItem(id))
                control->EnableWindow(FALSE);
}

// ---- IP

CPageOptionIp::CPageOptionIp()
    : CLirraOptionPage(
          IDD_LIRRA_OPT_IP, IDS_LIRRA_OPT_IP, "IP",
          {
              Option(IDC_OPT_IP4_TTL, "IDC_ED_IP4_TTL", "CFG_LIRRA_IP4_TTL", &StackOptions::CFG_LIRRA_IP4_TTL,
                     IDS_LIRRA_IP4_TTL),
              Option(IDC_OPT_IP4_TOS, "IDC_ED_IP4_TOS", "CFG_LIRRA_IP4_TOS", &StackOptions::CFG_LIRRA_IP4_TOS,
                     IDS_LIRRA_IP4_TOS),
              Option(IDC_OPT_IP4_IPR_TMO, "IDC_ED_IP4_IPR_TMO", "CFG_LIRRA_IP4_IPR_TMO",
                     &StackOptions::CFG_LIRRA_IP4_IPR_TMO, IDS_LIRRA_IP4_IPR_TMO),
              Switch(IDC_OPT_IGNORE_CHECKSUM, "IDC_CHK_IGNORE_CHECKSUM", "CFG_LIRRA_IP4_IGNORE_CHECKSUM",
                     &StackOptions::CFG_LIRRA_IP4_IGNORE_CHECKSUM, IDS_LIRRA_IGNORE_CHECKSUM),
              Switch(IDC_OPT_AUTORESET_TCP, "IDC_CHK_AUTORESET_TCP", "CFG_LIRRA_IP4_AUTORESET_TCP",
                     &StackOptions::CFG_LIRRA_IP4_AUTORESET_TCP, IDS_LIRRA_AUTORESET_TCP),
              ButtonRow(IDC_OPT_ROUTING, IDS_LIRRA_ROUTING),
          }) {}

void CPageOptionIp::OnStates() {
    if (CWnd* routing = GetDlgItem(IDC_OPT_ROUTING))
        routing->EnableWindow(FALSE);
}

// ---- ARP

CPageOptionArp::CPageOptionArp()
    : CLirraOptionPage(IDD_LIRRA_OPT_ARP, IDS_LIRRA_OPT_ARP, "ARP",
                       {
                           Option(IDC_OPT_ARP_RET_CNT, "IDC_ED_ARP_RET_CNT", "CFG_LIRRA_ARP_RET_CNT",
                                  &StackOptions::CFG_LIRRA_ARP_RET_CNT, IDS_LIRRA_ARP_RET_CNT),
                           Option(IDC_OPT_ARP_RET_TMO, "IDC_ED_ARP_RET_TMO", "CFG_LIRRA_ARP_RET_TMO",
                                  &StackOptions::CFG_LIRRA_ARP_RET_TMO, IDS_LIRRA_ARP_RET_TMO),
                           Option(IDC_OPT_ARP_CLR_TMO, "IDC_ED_ARP_CLR_TMO", "CFG_LIRRA_ARP_CLR_TMO",
                                  &StackOptions::CFG_LIRRA_ARP_CLR_TMO, IDS_LIRRA_ARP_CLR_TMO),
                           ButtonRow(IDC_OPT_STATIC_MAC, IDS_LIRRA_STATIC_MAC),
                       }) {}

void CPageOptionArp::OnStates() {
    if (CWnd* button = GetDlgItem(IDC_OPT_STATIC_MAC))
        button->EnableWindow(FALSE);
}

// ---- TCP

CPageOptionTcp::CPageOptionTcp()
    : CLirraOptionPage(
          IDD_LIRRA_OPT_TCP, IDS_LIRRA_OPT_TCP, "TCP",
          {
              Option(IDC_OPT_TCP_CON_TMO, "IDC_ED_TCP_CON_TMO", "CFG_LIRRA_TCP_CON_TMO",
                     &StackOptions::CFG_LIRRA_TCP_CON_TMO, IDS_LIRRA_TCP_CON_TMO),
              Option(IDC_OPT_TCP_SND_TMO, "IDC_ED_TCP_SND_TMO", "CFG_LIRRA_TCP_SND_TMO",
                     &StackOptions::CFG_LIRRA_TCP_SND_TMO, IDS_LIRRA_TCP_SND_TMO),
              Option(IDC_OPT_TCP_CLS_TMO, "IDC_ED_TCP_CLS_TMO", "CFG_LIRRA_TCP_CLS_TMO",
                     &StackOptions::CFG_LIRRA_TCP_CLS_TMO, IDS_LIRRA_TCP_CLS_TMO),
              Switch(IDC_OPT_IGNORE_CHECKSUM, "IDC_CHK_IGNORE_CHECKSUM", "CFG_LIRRA_TCP_IGNORE_CHECKSUM",
                     &StackOptions::CFG_LIRRA_TCP_IGNORE_CHECKSUM, IDS_LIRRA_IGNORE_CHECKSUM),
              GroupRow(IDS_LIRRA_KEEP_ALIVE),
              Option(IDC_OPT_TCP_KPA_CNT, "IDC_ED_TCP_KPA_CNT", "CFG_LIRRA_TCP_KPA_CNT",
                     &StackOptions::CFG_LIRRA_TCP_KPA_CNT, IDS_LIRRA_TCP_KPA_CNT),
              StaticRow(IDC_STATIC, IDS_LIRRA_KEEP_ALIVE_NOTE).Beside(),
              Option(IDC_OPT_TCP_KPA_TMO, "IDC_ED_TCP_KPA_TMO", "CFG_LIRRA_TCP_KPA_TMO",
                     &StackOptions::CFG_LIRRA_TCP_KPA_TMO, IDS_LIRRA_TCP_KPA_TMO),
              Option(IDC_OPT_TCP_KPA_INT, "IDC_ED_TCP_KPA_INT", "CFG_LIRRA_TCP_KPA_INT",
                     &StackOptions::CFG_LIRRA_TCP_KPA_INT, IDS_LIRRA_TCP_KPA_INT),
              GroupEndRow(),
              Option(IDC_OPT_TCP_ROSQ_MAX, "IDC_ED_TCP_ROSQ_MAX", "CFG_LIRRA_TCP_ROSQ_MAX",
                     &StackOptions::CFG_LIRRA_TCP_ROSQ_MAX, IDS_LIRRA_TCP_ROSQ_MAX)
                  .LabelId(IDC_OPT_TCP_ROSQ_MAX_LABEL),
          }) {}

void CPageOptionTcp::ApplyDescription() {
    CLirraOptionPage::ApplyDescription();
    // Never shown again by the page; the value is still loaded and saved.
    if (CZoltpPageEngine* engine = Engine(); engine && GetSafeHwnd() && LirraRuleVersion() < 320)
        engine->ShowRow(IDC_OPT_TCP_ROSQ_MAX, false);
}

// ---- UDP

CPageOptionUdp::CPageOptionUdp()
    : CLirraOptionPage(
          IDD_LIRRA_OPT_UDP, IDS_LIRRA_OPT_UDP, "UDP",
          {
              Option(IDC_OPT_PKT_RCV_QUE, "IDC_ED_PKT_RCV_QUE", "CFG_LIRRA_PKT_RCV_QUE",
                     &StackOptions::CFG_LIRRA_PKT_RCV_QUE, IDS_LIRRA_PKT_RCV_QUE),
              Switch(IDC_OPT_IGNORE_CHECKSUM, "IDC_CHK_IGNORE_CHECKSUM", "CFG_LIRRA_UDP_IGNORE_CHECKSUM",
                     &StackOptions::CFG_LIRRA_UDP_IGNORE_CHECKSUM, IDS_LIRRA_IGNORE_CHECKSUM),
              Switch(IDC_OPT_PKT_UNREACH, "IDC_CHK_PKT_UNREACH", "CFG_LIRRA_PKT_UNREACH",
                     &StackOptions::CFG_LIRRA_PKT_UNREACH, IDS_LIRRA_PKT_UNREACH),
          }) {}

// ---- IPv6

namespace {

ZoltpBinding Ipv6Option(int id, const char* name, const char* key, int32_t StackOptions::*field, UINT label) {
    return Option(id, name, key, field, label).Style(WS_DISABLED);
}

} // namespace

CPageOptionIPv6::CPageOptionIPv6()
    : CLirraOptionPage(IDD_LIRRA_OPT_IPV6, IDS_LIRRA_OPT_IPV6, "IPv6",
                       {
                           Ipv6Option(IDC_OPT_DST_CACHE, "IDC_ED_DST_CACHE", "CFG_LIRRA_DST_CACHE",
                                      &StackOptions::CFG_LIRRA_DST_CACHE, IDS_LIRRA_DST_CACHE),
                           Ipv6Option(IDC_OPT_NEIGH_CACHE, "IDC_ED_NEIGH_CACHE", "CFG_LIRRA_NEIGH_CACHE",
                                      &StackOptions::CFG_LIRRA_NEIGH_CACHE, IDS_LIRRA_NEIGH_CACHE),
                           Ipv6Option(IDC_OPT_PRFX_LST, "IDC_ED_PRFX_LST", "CFG_LIRRA_PRFX_LST",
                                      &StackOptions::CFG_LIRRA_PRFX_LST, IDS_LIRRA_PRFX_LST),
                           Ipv6Option(IDC_OPT_RTR_LST, "IDC_ED_RTR_LST", "CFG_LIRRA_RTR_LST",
                                      &StackOptions::CFG_LIRRA_RTR_LST, IDS_LIRRA_RTR_LST),
                           Ipv6Option(IDC_OPT_PMTU_CACHE, "IDC_ED_PMTU_CACHE", "CFG_LIRRA_PMTU_CACHE",
                                      &StackOptions::CFG_LIRRA_PMTU_CACHE, IDS_LIRRA_PMTU_CACHE),
                       }) {}

void CPageOptionIPv6::OnStates() {
    const CLirraStdDocument* document = LirraDocument();
    Engine()->EnableRows(ZG_DEFAULT, document && document->IsIPv6Available());
}
