#include "Plugins/Middle/LirraStd/UI/Interface/SocketEdit.h"

#include "Plugins/Middle/LirraStd/Document/LirraStdDocument.h"
#include "Plugins/Middle/LirraStd/UI/Interface/InterfaceUiIds.h"
#include "Plugins/Middle/LirraStd/UI/Interface/NetUiSupport.h"
#include "Plugins/Middle/LirraStd/UI/LirraUiSupport.h"

#include "PluginFramework/Gui/ZoltDexmlControls.h"
#include "PluginFramework/Gui/ZoltpMessageBox.h"
#include "PluginFramework/Gui/ZoltpText.h"

#include "Platform/Gui/Controls.h"

#include <algorithm>
#include <cctype>
#include <climits>

using namespace GUI;
using namespace Lirra::Standard;

namespace {

constexpr int32_t kProtoIcmp = 1;
constexpr int32_t kProtoIcmp6 = 58;

const DEXML::CZoltDexmlComboBox* ComboElement(const char* key, const char* name) {
    const DEXML::CZoltDexmlElement* category = NetCategory("Socket");
    DEXML::CZoltDexmlElement* element = category ? category->FindParameterControl(key, name) : nullptr;
    return element ? element->ToComboBox() : nullptr;
}

bool HasSpin(const char* key, const char* name) {
    const DEXML::CZoltDexmlElement* category = NetCategory("Socket");
    DEXML::CZoltDexmlElement* element = category ? category->FindParameterControl(key, name) : nullptr;
    return element && element->ToSpinBox();
}

// A buffer size: what a signed 32-bit field holds, never wrapped round.
ZoltpField Buffer(int32_t (CZoltSocket::*get)() const, void (CZoltSocket::*set)(int32_t)) {
    return Field<CZoltSocket>([get](const CZoltSocket& s) { return int64_t((s.*get)()); },
                              [set](CZoltSocket& s, int64_t v) {
                                  (s.*set)(int32_t(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)));
                              });
}

ZoltpBinding Timeout(int id, const char* name, const char* key, ZoltpField field, UINT label) {
    return NumberRow(id, id + 1, name, key, std::move(field), 0).Signed().Text(label);
}

} // namespace

std::string SocketPowerOfTwoText(const std::string& exponent) {
    // As the buffer is stored: a shift of a 32-bit number, the exponent taken modulo 32.
    const uint64_t e = ReadLeadingUnsigned(Trim(exponent)) % 32;
    return FormatUnsigned(uint64_t(1) << e);
}

CSocketEdit::CSocketEdit(CWnd* parent) : CZoltpDialog(IDD_SOCKET_EDIT, parent) {
    m_socket.Reset();
    ZoltpBindingTable rows = Rows();
    MakeTemplate({IDD_SOCKET_EDIT, IDS_SOCKET_DIALOG, ZoltpFormKind::Dialog}, rows);
    Bind(
        std::move(rows), [this]() -> void* { return &m_socket; }, NetLookup("Socket"));
    for (int id : {IDC_SOCKET_BINDIF, IDC_SOCKET_IPVER, IDC_SOCKET_PROTOCOL})
        MapControl(CBN_SELCHANGE, id, [this] { UpdateControlStates(); });
    MapCommand(IDC_SOCKET_ETYPE_ADD, [this] { OnAddEtherType(); });
    MapCommand(IDC_SOCKET_ETYPE_DELETE, [this] { OnDeleteEtherType(); });
    MapControl(EN_CHANGE, IDC_SOCKET_SNDPOW,
               [this] { OnPowerChanged(IDC_SOCKET_SNDPOW, IDC_SOCKET_SNDBUF); });
    MapControl(EN_CHANGE, IDC_SOCKET_RCVPOW,
               [this] { OnPowerChanged(IDC_SOCKET_RCVPOW, IDC_SOCKET_RCVBUF); });
}

CSocketEdit::~CSocketEdit() = default;

ZoltpBindingTable CSocketEdit::Rows() {
    return {
        TextRow(IDC_SOCKET_ID, "IDC_ED_SOCID", "CFG_LIRRA_SOCID", NET_FIELD(CZoltSocket, socid))
            .Text(IDS_SOCKET_ID)
            .Flags(ZB_IDENTIFIER)
            .Width(150),
        CustomRow(IDC_SOCKET_BINDIF, nullptr, nullptr)
            .As(Platform::Ctl::ComboBox)
            .Text(IDS_SOCKET_BINDIF)
            .Width(150),
        CustomRow(IDC_SOCKET_IPVER, nullptr, nullptr)
            .As(Platform::Ctl::ComboBox)
            .Text(IDS_SOCKET_IPVER)
            .Width(150),
        ComboRow(IDC_SOCKET_PROTOCOL, "IDC_CMB_SOCPROTO", "CFG_LIRRA_SOCPROTO", {}, ZoltpComboRule::Text, 0)
            .Text(IDS_SOCKET_PROTOCOL)
            .Width(150),
        NumberRow(IDC_SOCKET_PORT, IDC_SOCKET_PORT_SPIN, "IDC_ED_SOCPORT", "CFG_LIRRA_SOCPORT",
                  NET_FIELD(CZoltSocket, port), 0)
            .Text(IDS_SOCKET_PORT_LABEL)
            .LabelId(IDC_SOCKET_PORT_LABEL),
        // A RAW socket's Ethernet types, in the port's place.
        ComboRow(IDC_SOCKET_ETYPE, "IDC_CMB_ETYPE", "CFG_LIRRA_ETYPE", {}, ZoltpComboRule::Text, ZB_ITEM_DATA)
            .Style(CBS_DROPDOWN)
            .Text(IDS_SOCKET_ETYPE_LABEL)
            .LabelId(IDC_SOCKET_ETYPE_LABEL)
            .Width(150)
            .Hidden(),
        ListRow(IDC_SOCKET_ETYPES, 40)
            .As(Platform::Ctl::ListBox)
            .Style(LBS_SORT | LBS_NOTIFY | WS_VSCROLL | WS_BORDER)
            .Width(150)
            .Hidden(),
        ButtonRow(IDC_SOCKET_ETYPE_ADD, IDS_NETIF_ADD).Beside().Hidden(),
        ButtonRow(IDC_SOCKET_ETYPE_DELETE, IDS_NETIF_DELETE).Beside().Hidden(),
        GroupRow(IDS_SOCKET_TIMEOUTS),
        Timeout(IDC_SOCKET_SNDTMO, "IDC_ED_SOC_SNDTMO", "CFG_LIRRA_SOC_SNDTMO",
                NET_FIELD(CZoltSocket, sndtmo), IDS_SOCKET_SNDTMO),
        Timeout(IDC_SOCKET_RCVTMO, "IDC_ED_SOC_RCVTMO", "CFG_LIRRA_SOC_RCVTMO",
                NET_FIELD(CZoltSocket, rcvtmo), IDS_SOCKET_RCVTMO),
        Timeout(IDC_SOCKET_CONTMO, "IDC_ED_SOC_CONTMO", "CFG_LIRRA_SOC_CONTMO",
                NET_FIELD(CZoltSocket, contmo), IDS_SOCKET_CONTMO),
        Timeout(IDC_SOCKET_CLSTMO, "IDC_ED_SOC_CLSTMO", "CFG_LIRRA_SOC_CLSTMO",
                NET_FIELD(CZoltSocket, clstmo), IDS_SOCKET_CLSTMO),
        GroupEndRow(),
        GroupRow(IDS_SOCKET_BUFFERS),
        NumberRow(IDC_SOCKET_SNDBUF, IDC_SOCKET_SNDBUF_SPIN, "IDC_ED_SOC_SNDBUF", "CFG_LIRRA_SOC_SNDBUF",
                  Buffer(&CZoltSocket::sndbuf, &CZoltSocket::set_sndbuf), 0)
            .Signed()
            .Style(ES_NUMBER | ES_READONLY)
            .Text(IDS_SOCKET_SNDBUF),
        NumberRow(IDC_SOCKET_SNDPOW, IDC_SOCKET_SNDPOW_SPIN, "IDC_ED_SOC_SNDPOW", "CFG_LIRRA_SOC_SNDPOW", {},
                  0)
            .Text(IDS_SOCKET_POWER_SND)
            .LabelId(IDC_SOCKET_SNDPOW_LABEL)
            .Width(34)
            .Beside()
            .Hidden(),
        NumberRow(IDC_SOCKET_RCVBUF, IDC_SOCKET_RCVBUF_SPIN, "IDC_ED_SOC_RCVBUF", "CFG_LIRRA_SOC_RCVBUF",
                  Buffer(&CZoltSocket::rcvbuf, &CZoltSocket::set_rcvbuf), 0)
            .Signed()
            .Style(ES_NUMBER | ES_READONLY)
            .Text(IDS_SOCKET_RCVBUF),
        NumberRow(IDC_SOCKET_RCVPOW, IDC_SOCKET_RCVPOW_SPIN, "IDC_ED_SOC_RCVPOW", "CFG_LIRRA_SOC_RCVPOW", {},
                  0)
            .Text(IDS_SOCKET_POWER_RCV)
            .LabelId(IDC_SOCKET_RCVPOW_LABEL)
            .Width(34)
            .Beside()
            .Hidden(),
        GroupEndRow(),
    };
}

void CSocketEdit::SetSocket(const CZoltSocket& socket, int index) {
    m_index = index;
    m_originalId = socket.socid();
    if (&socket != &m_socket)
        m_socket.Copy(socket);
}

BOOL CSocketEdit::OnInitDialog() {
    // Set first: the exponent rule acts while the dialog fills itself.
    m_initialised = true;
    return CZoltpDialog::OnInitDialog();
}

void CSocketEdit::InitialSetup() {
    // The Ethernet types take the port's place; the port and they are never shown together.
    auto moveTo = [this](int id, int placeId, bool keepWidth) {
        CWnd* control = GetDlgItem(id);
        CWnd* place = GetDlgItem(placeId);
        if (!control || !place)
            return;
        CRect target, own;
        place->GetWindowRect(&target);
        ScreenToClient(&target);
        control->GetWindowRect(&own);
        ScreenToClient(&own);
        control->SetWindowPos(nullptr, target.left, target.top, keepWidth ? own.Width() : target.Width(),
                              own.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    };
    moveTo(IDC_SOCKET_ETYPE_LABEL, IDC_SOCKET_PORT_LABEL, false);
    moveTo(IDC_SOCKET_ETYPE, IDC_SOCKET_PORT, true);
    // The list of types under the type's field, its buttons on its right within the field's width.
    CWnd* combo = GetDlgItem(IDC_SOCKET_ETYPE);
    CWnd* list = GetDlgItem(IDC_SOCKET_ETYPES);
    CWnd* add = GetDlgItem(IDC_SOCKET_ETYPE_ADD);
    CWnd* remove = GetDlgItem(IDC_SOCKET_ETYPE_DELETE);
    if (!combo || !list || !add || !remove)
        return;
    auto rectOf = [this](CWnd* control) {
        CRect rect;
        control->GetWindowRect(&rect);
        ScreenToClient(&rect);
        return rect;
    };
    const CRect field = rectOf(combo);
    const CRect box = rectOf(list);
    const CRect button = rectOf(add);
    const LONG top = field.top + 30;
    const LONG buttons = field.right - button.Width();
    list->SetWindowPos(nullptr, field.left, top, buttons - 6 - field.left, box.Height(),
                       SWP_NOZORDER | SWP_NOACTIVATE);
    add->SetWindowPos(nullptr, buttons, top, button.Width(), button.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    remove->SetWindowPos(nullptr, buttons, top + button.Height() + 4, button.Width(), button.Height(),
                         SWP_NOZORDER | SWP_NOACTIVATE);
}

void CSocketEdit::ApplyDescription() {
    CZoltpPageEngine* engine = Engine();
    if (engine)
        engine->ApplyDescription();
    const CLirraStdDocument* document = LirraDocument();
    if (auto* bind = dynamic_cast<CComboBox*>(GetDlgItem(IDC_SOCKET_BINDIF))) {
        bind->ResetContent();
        bind->AddString("");
        if (document)
            for (const CZoltNetIf& netIf : document->GetLirraConfigs().interfaces)
                bind->AddString(netIf.devname());
        bind->SetCurSel(0);
    }
    if (auto* versions = dynamic_cast<CComboBox*>(GetDlgItem(IDC_SOCKET_IPVER))) {
        versions->ResetContent();
        std::vector<std::string> names;
        if (document)
            document->GetIPVersionNames(names);
        for (const std::string& name : names)
            versions->AddString(name);
        if (versions->GetCount() > 0)
            versions->SetCurSel(0);
    }
    if (auto* protocols = dynamic_cast<CComboBox*>(GetDlgItem(IDC_SOCKET_PROTOCOL)); protocols && document)
        for (int i = protocols->GetCount() - 1; i >= 0; --i)
            if (!document->IsSocketProtocolAvailable(protocols->GetLBText(i)))
                protocols->DeleteString(UINT(i));
    m_powerMode = HasSpin("CFG_LIRRA_SOC_SNDPOW", "IDC_ED_SOC_SNDPOW") &&
                  HasSpin("CFG_LIRRA_SOC_RCVPOW", "IDC_ED_SOC_RCVPOW");
    for (int id : {IDC_SOCKET_SNDBUF, IDC_SOCKET_RCVBUF})
        if (auto* edit = dynamic_cast<CEdit*>(GetDlgItem(id)))
            edit->SetReadOnly(m_powerMode);
    for (int id : {IDC_SOCKET_SNDBUF_SPIN, IDC_SOCKET_RCVBUF_SPIN})
        if (CWnd* spin = GetDlgItem(id))
            spin->ShowWindow(m_powerMode ? SW_HIDE : SW_SHOW);
    if (engine)
        for (int id : {IDC_SOCKET_SNDPOW, IDC_SOCKET_RCVPOW})
            engine->ShowRow(id, m_powerMode);
}

void CSocketEdit::LoadData() {
    if (!GetSafeHwnd())
        return;
    if (CZoltpPageEngine* engine = Engine())
        engine->LoadData();
    if (auto* bind = dynamic_cast<CComboBox*>(GetDlgItem(IDC_SOCKET_BINDIF)))
        if (ZoltpSelectString(*bind, m_socket.bindif()) < 0)
            bind->SetCurSel(0);
    if (auto* versions = dynamic_cast<CComboBox*>(GetDlgItem(IDC_SOCKET_IPVER))) {
        const int entry = versions->FindStringExact(-1, m_socket.ipver() == 0 ? "IPv4" : "IPv6");
        if (entry >= 0)
            versions->SetCurSel(entry);
    }
    if (auto* protocols = dynamic_cast<CComboBox*>(GetDlgItem(IDC_SOCKET_PROTOCOL))) {
        const DEXML::CZoltDexmlComboBox* element = ComboElement("CFG_LIRRA_SOCPROTO", "IDC_CMB_SOCPROTO");
        const DEXML::CZoltDexmlComboBox::Item* item =
            element ? DEXML::FindItemByData(*element, m_socket.proto()) : nullptr;
        if (item) {
            ZoltpSelectString(*protocols, item->text);
        } else {
            protocols->ResetContent();
            if (m_socket.proto() == kProtoIcmp)
                protocols->AddString("ICMP");
            else if (m_socket.proto() == kProtoIcmp6)
                protocols->AddString("ICMPv6");
            protocols->SetCurSel(0);
        }
    }
    if (auto* types = dynamic_cast<CListBox*>(GetDlgItem(IDC_SOCKET_ETYPES))) {
        types->ResetContent();
        const DEXML::CZoltDexmlComboBox* element = ComboElement("CFG_LIRRA_ETYPE", "IDC_CMB_ETYPE");
        if (m_socket.proto() == CZoltSocket::kProtoEtherTypes)
            for (int32_t type : m_socket.ethertypes()) {
                const DEXML::CZoltDexmlComboBox::Item* item =
                    element ? DEXML::FindItemByData(*element, type) : nullptr;
                types->AddString(item ? item->text.c_str() : std::to_string(type).c_str());
            }
    }
    if (CWnd* send = GetDlgItem(IDC_SOCKET_SNDPOW))
        send->SetWindowText(std::to_string(SocketBufferExponent(m_socket.sndbuf())));
    if (CWnd* receive = GetDlgItem(IDC_SOCKET_RCVPOW))
        receive->SetWindowText(std::to_string(SocketBufferExponent(m_socket.rcvbuf())));
    UpdateControlStates();
}

bool CSocketEdit::SelectedProtocol(int32_t& protocol) const {
    auto* protocols = dynamic_cast<CComboBox*>(GetDlgItem(IDC_SOCKET_PROTOCOL));
    if (!protocols || protocols->GetCurSel() < 0)
        return false;
    const std::string text = protocols->GetLBText(protocols->GetCurSel());
    if (const DEXML::CZoltDexmlComboBox* element = ComboElement("CFG_LIRRA_SOCPROTO", "IDC_CMB_SOCPROTO"))
        if (const DEXML::CZoltDexmlComboBox::Item* item = DEXML::FindItemByText(*element, text)) {
            protocol = DEXML::ParseItemDataSigned(item->data);
            return true;
        }
    if (text == "ICMP" || text == "ICMPv6") {
        protocol = text == "ICMP" ? kProtoIcmp : kProtoIcmp6;
        return true;
    }
    return false;
}

void CSocketEdit::SaveData() {
    if (!GetSafeHwnd())
        return;
    if (CZoltpPageEngine* engine = Engine())
        engine->SaveData();
    auto* bind = dynamic_cast<CComboBox*>(GetDlgItem(IDC_SOCKET_BINDIF));
    m_socket.set_bindif(bind && bind->GetCurSel() >= 0 ? bind->GetLBText(bind->GetCurSel()) : std::string());
    auto* versions = dynamic_cast<CComboBox*>(GetDlgItem(IDC_SOCKET_IPVER));
    const CLirraSettings* settings = LirraSettings();
    if (versions && versions->GetCurSel() >= 0 && settings) {
        DEXML::CZoltDexmlElement* category = settings->FindChild(versions->GetLBText(versions->GetCurSel()));
        int version = 0;
        if (dynamic_cast<DEXML::CZoltDexmlIPVer*>(category) &&
            GetDexmlIntegerItem("CFG_LIRRA_IP_VER", *category, version))
            m_socket.set_ipver(version);
    }
    int32_t protocol = 0;
    if (SelectedProtocol(protocol))
        m_socket.set_proto(protocol);
    if (m_socket.proto() != CZoltSocket::kProtoEtherTypes)
        return;
    m_socket.set_port(0);
    std::vector<int32_t> types;
    auto* list = dynamic_cast<CListBox*>(GetDlgItem(IDC_SOCKET_ETYPES));
    auto* known = dynamic_cast<CComboBox*>(GetDlgItem(IDC_SOCKET_ETYPE));
    for (int i = 0; list && i < list->GetCount(); ++i) {
        const std::string text = list->GetText(i);
        int entry = -1;
        if (known && !text.empty()) {
            entry = known->FindStringExact(-1, text.c_str());
            if (entry < 0)
                entry = known->FindString(-1, text.c_str());
        }
        int64_t type = 0;
        if (entry >= 0) {
            type = int64_t(known->GetItemData(entry));
        } else {
            // Only a number of a type: 1 to 0xFFFE.
            const std::string trimmed = Trim(text);
            if (trimmed.empty() || !(std::isdigit(static_cast<unsigned char>(trimmed[0])) ||
                                     trimmed[0] == '-' || trimmed[0] == '+'))
                continue;
            type = ReadLeadingInteger(trimmed);
            if (type < 1 || type > 0xFFFE)
                continue;
        }
        if (std::find(types.begin(), types.end(), int32_t(type)) == types.end())
            types.push_back(int32_t(type));
    }
    m_socket.set_ethertypes(types);
}

void CSocketEdit::UpdateControlStates() {
    if (!GetSafeHwnd())
        return;
    auto enable = [this](int id, bool on) {
        if (CWnd* control = GetDlgItem(id))
            control->EnableWindow(on);
    };
    auto show = [this](int id, bool on) {
        if (CWnd* control = GetDlgItem(id))
            control->ShowWindow(on ? SW_SHOW : SW_HIDE);
    };
    int32_t p = CZoltSocket::kProtoTcp;
    if (!SelectedProtocol(p))
        p = CZoltSocket::kProtoTcp;
    const bool raw = p == CZoltSocket::kProtoEtherTypes;
    if (m_socket.externaluse()) {
        for (int id : {IDC_SOCKET_ID, IDC_SOCKET_IPVER, IDC_SOCKET_PROTOCOL})
            enable(id, false);
    } else {
        enable(IDC_SOCKET_ID, true);
        enable(IDC_SOCKET_PROTOCOL, true);
        enable(IDC_SOCKET_IPVER, !raw);
        if (raw)
            if (auto* versions = dynamic_cast<CComboBox*>(GetDlgItem(IDC_SOCKET_IPVER)))
                versions->SelectString(-1, "IPv4");
    }
    if (p == CZoltSocket::kProtoTcp || p == CZoltSocket::kProtoUdp || raw) {
        for (int id : {IDC_SOCKET_BINDIF, IDC_SOCKET_PORT, IDC_SOCKET_PORT_SPIN, IDC_SOCKET_SNDTMO,
                       IDC_SOCKET_SNDTMO_SPIN, IDC_SOCKET_RCVTMO, IDC_SOCKET_RCVTMO_SPIN})
            enable(id, true);
        for (int id = IDC_SOCKET_CONTMO; id <= IDC_SOCKET_RCVBUF_SPIN; ++id)
            enable(id, p == CZoltSocket::kProtoTcp);
    }
    show(IDC_SOCKET_PORT_LABEL, !raw);
    show(IDC_SOCKET_PORT, !raw);
    show(IDC_SOCKET_PORT_SPIN, !raw);
    for (int id : {IDC_SOCKET_ETYPE_LABEL, IDC_SOCKET_ETYPE, IDC_SOCKET_ETYPES, IDC_SOCKET_ETYPE_ADD,
                   IDC_SOCKET_ETYPE_DELETE})
        show(id, raw);
    if (raw) {
        if (CWnd* port = GetDlgItem(IDC_SOCKET_PORT))
            port->SetWindowText("0");
    } else if (auto* type = dynamic_cast<CComboBox*>(GetDlgItem(IDC_SOCKET_ETYPE))) {
        type->SetCurSel(-1);
        type->SetWindowText("");
    }
    CWnd* idEdit = GetDlgItem(IDC_SOCKET_ID);
    const std::string id = idEdit ? Trim(idEdit->GetWindowText()) : std::string();
    if (id == "ID_ICMP" || id == "ID_ICMP6")
        for (int control = IDC_SOCKET_BINDIF; control <= IDC_SOCKET_RCVBUF_SPIN; ++control)
            enable(control, false);
    if (id != "ID_SOC_HTTPC" && id.compare(0, 11, "ID_SOC_HTTP") == 0)
        enable(IDC_SOCKET_IPVER, true);
    if (id.compare(0, 12, "ID_SOC_DHCPS") == 0)
        enable(IDC_SOCKET_BINDIF, false);
}

void CSocketEdit::OnAddEtherType() {
    auto* type = dynamic_cast<CComboBox*>(GetDlgItem(IDC_SOCKET_ETYPE));
    auto* list = dynamic_cast<CListBox*>(GetDlgItem(IDC_SOCKET_ETYPES));
    if (type && list)
        list->AddString(type->GetWindowText().c_str());
}

void CSocketEdit::OnDeleteEtherType() {
    auto* list = dynamic_cast<CListBox*>(GetDlgItem(IDC_SOCKET_ETYPES));
    const int selected = list ? list->GetCurSel() : -1;
    if (selected < 0)
        return;
    list->DeleteString(UINT(selected));
    if (list->GetCount() > 0)
        list->SetCurSel(std::max(0, selected - 1));
}

void CSocketEdit::OnPowerChanged(int exponentId, int bufferId) {
    auto* buffer = dynamic_cast<CEdit*>(GetDlgItem(bufferId));
    CWnd* exponent = GetDlgItem(exponentId);
    if (!m_initialised || !buffer || !exponent || !(buffer->GetStyle() & ES_READONLY))
        return;
    buffer->SetWindowText(SocketPowerOfTwoText(exponent->GetWindowText()));
}

void CSocketEdit::OnOK() {
    if (!EntriesAccepted())
        return;
    CWnd* idEdit = GetDlgItem(IDC_SOCKET_ID);
    const std::string id = idEdit ? Trim(idEdit->GetWindowText()) : m_socket.socid();
    // A second socket of one ID would replace the first, which may be an
    // application's own.
    if (const CLirraStdDocument* document = LirraDocument();
        document && (m_index < 0 || id != m_originalId)) {
        const std::vector<CZoltSocket>& sockets = document->GetLirraConfigs().sockets;
        for (size_t i = 0; i < sockets.size(); ++i)
            if (int(i) != m_index && sockets[i].socid() == id) {
                ZoltpMessageBox(IDS_NETIF_ID_TAKEN, {id}, MB_ICONWARNING);
                if (idEdit)
                    idEdit->SetFocus();
                return;
            }
    }
    CZoltpDialog::OnOK();
}
