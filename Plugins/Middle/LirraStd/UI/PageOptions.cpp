/*
 * Defines the pages that edit the document's custom option set, each as a table of rows handed to
 * CLirraOptionPage. That base class gives the framework's page a callback to the option set and a
 * lookup for the description's elements, and the rows' member pointers say which option each
 * control stands for. What rows cannot express is added in overrides: version and installation
 * rules in OnStates or ApplyDescription, and on the Basic page a handler that stores the buffer
 * count while it is typed.
 */
#include "Plugins/Middle/LirraStd/UI/PageOptions.h"

#include "Plugins/Middle/LirraStd/Document/LirraStdDocument.h"
#include "Plugins/Middle/LirraStd/UI/LirraUiIds.h"
#include "Plugins/Middle/LirraStd/UI/LirraUiSupport.h"

#include "PluginFramework/Gui/ZoltpText.h"

#include <algorithm>

namespace {

using namespace GUI;

// The page takes its model as an untyped pointer, so nothing checks that it fits the rows. Their
// member pointers are those of StackOptions, and the address returned must be that of such an
// object.
void* CustomOptions(CLirraStdDocument& document) {
    return &document.GetLirraConfigs().customOptions;
}

} // namespace

// The option set is fetched through the lambda and not kept as a pointer. The lambda, the lookup
// and m_document all refer to the document, which must therefore outlive the page.
CLirraOptionPage::CLirraOptionPage(CLirraStdDocument& document, UINT templateId, UINT caption, const char* sub,
                                   ZoltpBindingTable rows)
    : CZoltpPropertyPage({templateId, caption, ZoltpFormKind::Page}, std::move(rows),
                         [&document] { return CustomOptions(document); }, LirraGeneralLookup(document, sub)),
      m_document(document) {}

// ---- Basic

CPageOptionBasic::CPageOptionBasic(CLirraStdDocument& document)
    : CLirraOptionPage(document, IDD_LIRRA_OPT_BASIC, IDS_LIRRA_OPT_BASIC, "Basic",
                       {
                           OptionRow(IDC_OPT_NETBUF_CNT, &StackOptions::CFG_LIRRA_NETBUF_CNT, 0),
                           OptionRow(IDC_OPT_ARPMAX, &StackOptions::CFG_LIRRA_ARPMAX),
                           OptionRow(IDC_OPT_IPRMAX, &StackOptions::CFG_LIRRA_IPRMAX),
                           OptionRow(IDC_OPT_MGRMAX, &StackOptions::CFG_LIRRA_MGRMAX),
                           OptionRow(IDC_OPT_STS_UPD_RES, &StackOptions::CFG_LIRRA_STS_UPD_RES),
                       }) {
    // EN_CHANGE comes with every change of the text, also when the program sets it, which is why
    // the handler first asks IsFilled. The row itself is made with flags 0 instead of the
    // ZB_KILLFOCUS the other number rows have.
    MapControl(EN_CHANGE, IDC_OPT_NETBUF_CNT, [this] { OnNetBufCountChanged(); });
}

void CPageOptionBasic::OnNetBufCountChanged() {
    CWnd* edit = GetDlgItem(IDC_OPT_NETBUF_CNT);
    if (!IsFilled() || !edit)
        return;
    CLirraConfigs& configs = m_document.GetLirraConfigs();
    // With the stack off, typing neither stores the count here nor touches the buffer pools.
    if (!configs.use)
        return;
    // The number the text begins with (128a is 128) within the field's
    // limits, else the count from before the edit, never one the keys
    // passed on the way (CZoltpPageEngine::TypedNumber). An emptied field
    // changes nothing yet.
    const std::optional<int64_t> value = Engine() ? Engine()->TypedNumber(IDC_OPT_NETBUF_CNT) : std::nullopt;
    // The text is tested besides the number, and trimmed first, so a field holding only blanks
    // counts as emptied too.
    if (!value || Trim(edit->GetWindowText()).empty())
        return;
    // UpdateNetBufferPool is given no count, so the new one has to be in the configuration before
    // the call.
    configs.customOptions.CFG_LIRRA_NETBUF_CNT = int32_t(*value);
    m_document.Allocation().UpdateNetBufferPool();
}

void CPageOptionBasic::OnStates() {
    // Version 3.0 is the number 300; 0, for an unknown version, disables the field as well. The
    // edit and its spin go together, or the arrows could still change a greyed number. From 300 on
    // nothing is done, so the controls keep the state they have.
    if (LirraRuleVersion(&m_document) < 300)
        for (int id : {IDC_OPT_STS_UPD_RES, IDC_OPT_STS_UPD_RES_SPIN})
            if (CWnd* control = GetDlgItem(id))
                control->EnableWindow(FALSE);
}

// ---- IP

CPageOptionIp::CPageOptionIp(CLirraStdDocument& document)
    : CLirraOptionPage(document, IDD_LIRRA_OPT_IP, IDS_LIRRA_OPT_IP, "IP",
                       {
                           OptionRow(IDC_OPT_IP4_TTL, &StackOptions::CFG_LIRRA_IP4_TTL),
                           OptionRow(IDC_OPT_IP4_TOS, &StackOptions::CFG_LIRRA_IP4_TOS),
                           OptionRow(IDC_OPT_IP4_IPR_TMO, &StackOptions::CFG_LIRRA_IP4_IPR_TMO),
                           OptionRow(IDC_OPT_IGNORE_CHECKSUM, &StackOptions::CFG_LIRRA_IP4_IGNORE_CHECKSUM),
                           OptionRow(IDC_OPT_AUTORESET_TCP, &StackOptions::CFG_LIRRA_IP4_AUTORESET_TCP),
                           ButtonRow(IDC_OPT_ROUTING, IDS_LIRRA_ROUTING),
                       }) {}

// Each run puts the button back to disabled, whatever enabled it before.
void CPageOptionIp::OnStates() {
    if (CWnd* routing = GetDlgItem(IDC_OPT_ROUTING))
        routing->EnableWindow(FALSE);
}

// ---- ARP

CPageOptionArp::CPageOptionArp(CLirraStdDocument& document)
    : CLirraOptionPage(document, IDD_LIRRA_OPT_ARP, IDS_LIRRA_OPT_ARP, "ARP",
                       {
                           OptionRow(IDC_OPT_ARP_RET_CNT, &StackOptions::CFG_LIRRA_ARP_RET_CNT),
                           OptionRow(IDC_OPT_ARP_RET_TMO, &StackOptions::CFG_LIRRA_ARP_RET_TMO),
                           OptionRow(IDC_OPT_ARP_CLR_TMO, &StackOptions::CFG_LIRRA_ARP_CLR_TMO),
                           ButtonRow(IDC_OPT_STATIC_MAC, IDS_LIRRA_STATIC_MAC),
                       }) {}

void CPageOptionArp::OnStates() {
    // GetDlgItem gives null while the control does not exist; the rule is then skipped.
    if (CWnd* button = GetDlgItem(IDC_OPT_STATIC_MAC))
        button->EnableWindow(FALSE);
}

// ---- TCP

CPageOptionTcp::CPageOptionTcp(CLirraStdDocument& document)
    : CLirraOptionPage(document, IDD_LIRRA_OPT_TCP, IDS_LIRRA_OPT_TCP, "TCP",
                       {
                           OptionRow(IDC_OPT_TCP_CON_TMO, &StackOptions::CFG_LIRRA_TCP_CON_TMO),
                           OptionRow(IDC_OPT_TCP_SND_TMO, &StackOptions::CFG_LIRRA_TCP_SND_TMO),
                           OptionRow(IDC_OPT_TCP_CLS_TMO, &StackOptions::CFG_LIRRA_TCP_CLS_TMO),
                           OptionRow(IDC_OPT_IGNORE_CHECKSUM, &StackOptions::CFG_LIRRA_TCP_IGNORE_CHECKSUM),
                           GroupRow(IDS_LIRRA_KEEP_ALIVE),
                           OptionRow(IDC_OPT_TCP_KPA_CNT, &StackOptions::CFG_LIRRA_TCP_KPA_CNT),
                           StaticRow(IDC_STATIC, IDS_LIRRA_KEEP_ALIVE_NOTE).Beside(),
                           OptionRow(IDC_OPT_TCP_KPA_TMO, &StackOptions::CFG_LIRRA_TCP_KPA_TMO),
                           OptionRow(IDC_OPT_TCP_KPA_INT, &StackOptions::CFG_LIRRA_TCP_KPA_INT),
                           GroupEndRow(),
                           OptionRow(IDC_OPT_TCP_ROSQ_MAX, &StackOptions::CFG_LIRRA_TCP_ROSQ_MAX)
                               .LabelId(IDC_OPT_TCP_ROSQ_MAX_LABEL),
                       }) {}

// The base class goes first, so that hiding the row has the last word over what it does with the
// description. Without an engine or a window there is no row to hide. A stack of 310 hides the
// row, 320 leaves it alone, and an unknown version, 0, hides it.
void CPageOptionTcp::ApplyDescription() {
    CLirraOptionPage::ApplyDescription();
    // Never shown again by the page; the value is still loaded and saved.
    if (CZoltpPageEngine* engine = Engine(); engine && GetSafeHwnd() && LirraRuleVersion(&m_document) < 320)
        engine->ShowRow(IDC_OPT_TCP_ROSQ_MAX, false);
}

// ---- UDP

CPageOptionUdp::CPageOptionUdp(CLirraStdDocument& document)
    : CLirraOptionPage(document, IDD_LIRRA_OPT_UDP, IDS_LIRRA_OPT_UDP, "UDP",
                       {
                           OptionRow(IDC_OPT_PKT_RCV_QUE, &StackOptions::CFG_LIRRA_PKT_RCV_QUE),
                           OptionRow(IDC_OPT_IGNORE_CHECKSUM, &StackOptions::CFG_LIRRA_UDP_IGNORE_CHECKSUM),
                           OptionRow(IDC_OPT_PKT_UNREACH, &StackOptions::CFG_LIRRA_PKT_UNREACH),
                       }) {}

// ---- IPv6

namespace {

// The rows are created disabled, so they stay grey until OnStates finds IPv6 available.
ZoltpBinding Ipv6Option(int id, int32_t StackOptions::*field) {
    return OptionRow(id, field).Style(WS_DISABLED);
}

} // namespace

CPageOptionIPv6::CPageOptionIPv6(CLirraStdDocument& document)
    : CLirraOptionPage(document, IDD_LIRRA_OPT_IPV6, IDS_LIRRA_OPT_IPV6, "IPv6",
                       {
                           Ipv6Option(IDC_OPT_DST_CACHE, &StackOptions::CFG_LIRRA_DST_CACHE),
                           Ipv6Option(IDC_OPT_NEIGH_CACHE, &StackOptions::CFG_LIRRA_NEIGH_CACHE),
                           Ipv6Option(IDC_OPT_PRFX_LST, &StackOptions::CFG_LIRRA_PRFX_LST),
                           Ipv6Option(IDC_OPT_RTR_LST, &StackOptions::CFG_LIRRA_RTR_LST),
                           Ipv6Option(IDC_OPT_PMTU_CACHE, &StackOptions::CFG_LIRRA_PMTU_CACHE),
                       }) {}

void CPageOptionIPv6::OnStates() {
    // Unlike the rules of the other pages, this one works both ways, enabling or disabling the
    // rows with one call. The engine must exist by the time it runs.
    Engine()->EnableRows(ZG_DEFAULT, m_document.IsIPv6Available());
}
