/*
 * Edits one socket on the dialog's own copy: SetSocket copies it in, the rows load and save that
 * copy, and OnOK refuses an ID that another socket of the project has. ApplyDescription fits the
 * controls to the description, removing protocols that are not available and choosing between
 * typed buffer sizes and exponents. OnStates works out from the selected protocol, the ID and the
 * socket's externaluse flag what is enabled and shown. The protocol, the Ethernet types and the
 * exponents have load or save functions of their own, and the types depend on the protocol having
 * been saved first.
 */
#include "Plugins/Middle/LirraStd/UI/Interface/SocketEdit.h"

#include "Plugins/Middle/LirraStd/Document/LirraStdDocument.h"
#include "Plugins/Middle/LirraStd/UI/Interface/InterfaceUiIds.h"
#include "Plugins/Middle/LirraStd/UI/Interface/NetUiSupport.h"
#include "Plugins/Middle/LirraStd/UI/LirraUiSupport.h"

#include "PluginFramework/Gui/ZoltDexmlControls.h"
#include "PluginFramework/Gui/ZoltpMessageBox.h"
#include "PluginFramework/Gui/ZoltpText.h"
#include "PluginFramework/ZoltSettingReading.h"

#include "Platform/Gui/Controls.h"

#include <algorithm>
#include <cctype>
#include <climits>

using namespace GUI;
using namespace Lirra::Standard;

namespace {

// The IP protocol numbers of ICMP and ICMPv6, used where the description has no item for them.
constexpr int32_t kProtoIcmp = 1;
constexpr int32_t kProtoIcmp6 = 58;

// Rows enabled or shown together.
constexpr const char* kTransport = "transport";    // on for TCP, UDP and RAW sockets
// OnStates sets this group after the transport rows, and only for a protocol it knows.
constexpr const char* kTcpOnly = "tcp only";       // on for TCP sockets only
// A row may join several groups. This one is switched off near the end of OnStates, so it wins
// over the transport and TCP groups that the same rows belong to.
constexpr const char* kIcmpLocked = "icmp locked"; // off for the stack's ICMP sockets
constexpr const char* kEtherTypes = "ether types"; // a RAW socket's, in the port's place

// Null when the category or the control is missing or the control is not a combo box, so each
// caller needs a fallback.
const DEXML::CZoltDexmlComboBox* ComboElement(const CLirraStdDocument& document, const char* key, const char* name) {
    const DEXML::CZoltDexmlElement* category = NetCategory(document, "Socket");
    DEXML::CZoltDexmlElement* element = category ? category->FindParameterControl(key, name) : nullptr;
    return element ? element->ToComboBox() : nullptr;
}

// The parameter and control names come from the key registered for m_proto, which keeps them in
// one place.
const DEXML::CZoltDexmlComboBox* ProtocolElement(const CLirraStdDocument& document) {
    const NetAppControl control = NetAppControlOf(&CZoltSocket::m_proto);
    return ComboElement(document, control.parameter, control.control);
}

// The description control that sets a buffer by its exponent.
NetAppControl ExponentControl(int32_t CZoltSocket::*buffer) {
    // A buffer without a power-of-two key gives an empty control, whose null parameter
    // HasExponentSpin tests before it searches.
    const NetAppKey<CZoltSocket>* key = FindNetAppKey(buffer, kKeyPowerOfTwo);
    return key ? key->Control() : NetAppControl{};
}

bool HasExponentSpin(const CLirraStdDocument& document, int32_t CZoltSocket::*buffer) {
    const NetAppControl control = ExponentControl(buffer);
    const DEXML::CZoltDexmlElement* category = NetCategory(document, "Socket");
    DEXML::CZoltDexmlElement* element =
        category && control.parameter ? category->FindParameterControl(control.parameter, control.control)
                                      : nullptr;
    // A spin box under the exponent's key is the sign that the description sets this buffer by its
    // exponent.
    return element && element->ToSpinBox();
}

// A buffer size: what a signed 32-bit field holds, never wrapped round.
ZoltpBinding Buffer(int id, int32_t CZoltSocket::*buffer, UINT label) {
    // The spin's ID is taken to be the edit's plus one, so the two resource IDs must stay next to
    // each other.
    ZoltpBinding row = AppRow(id, buffer, id + 1, 0);
    // Replaces the field AppRow made with one that passes 64 bits: 4294967296 is stored as
    // 2147483647, where a plain cast to 32 bits would give 0.
    row.field = Field<CZoltSocket>([buffer](const CZoltSocket& s) { return int64_t(s.*buffer); },
                                   [buffer](CZoltSocket& s, int64_t v) {
                                       s.*buffer = int32_t(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
                                   });
    // The edit starts read-only; ApplyBufferMode lifts this when sizes are to be typed.
    return row.Style(ES_NUMBER | ES_READONLY).Text(label);
}

// Like the buffers, it needs the spin's ID to follow the edit's directly.
ZoltpBinding Timeout(int id, int32_t CZoltSocket::*field, UINT label) {
    return AppRow(id, field, id + 1, 0).Text(label);
}

// No interface first, then the project's devices.
std::vector<std::string> InterfaceItems(const CLirraStdDocument& document) {
    // The empty entry stands for a socket bound to no interface. Its place at the front matters,
    // as the row's rule falls back to the first entry when the socket's device is not in the list.
    std::vector<std::string> items{""};
    for (const CZoltNetIf& netIf : document.GetLirraConfigs().interfaces)
        items.push_back(netIf.devname());
    return items;
}

std::vector<std::string> IPVersionItems(const CLirraStdDocument& document) {
    std::vector<std::string> names;
    document.GetIPVersionNames(names);
    return names;
}

// The IP version by the name of its description category ("IPv4", "IPv6");
// a name without a version leaves it.
ZoltpField IPVersion(const CLirraStdDocument& document) {
    return Field<CZoltSocket>(
        [](const CZoltSocket& s) { return std::string(s.ipver() == 0 ? "IPv4" : "IPv6"); },
        [&document](CZoltSocket& s, const std::string& name) {
            DEXML::CZoltDexmlElement* category =
                !name.empty() ? document.GetLirraSettings().FindChild(name) : nullptr;
            int version = 0;
            // The cast of a null category gives null, so the category is dereferenced only when it
            // exists and is of the IP version kind. The number is read from the category instead
            // of being fixed here.
            if (dynamic_cast<DEXML::CZoltDexmlIPVer*>(category) &&
                GetDexmlIntegerItem("CFG_LIRRA_IP_VER", *category, version))
                s.set_ipver(version);
        });
}

// The protocol of the entry shown: the description item of its text, "ICMP"
// 1, "ICMPv6" 58; none without a selection or an item.
bool ProtocolOf(const CLirraStdDocument& document, const CComboBox* protocols, int32_t& protocol) {
    if (!protocols || protocols->GetCurSel() < 0)
        return false;
    const std::string text = protocols->GetLBText(protocols->GetCurSel());
    // The description is asked first, so an item of its own named "ICMP" would win over the fixed
    // numbers below.
    if (const DEXML::CZoltDexmlComboBox* element = ProtocolElement(document))
        if (const DEXML::CZoltDexmlComboBox::Item* item = DEXML::FindItemByText(*element, text)) {
            protocol = DEXML::ParseItemDataSigned(item->data);
            return true;
        }
    if (text == "ICMP" || text == "ICMPv6") {
        protocol = text == "ICMP" ? kProtoIcmp : kProtoIcmp6;
        return true;
    }
    // The caller's number is left untouched on failure: SaveProtocol then keeps the stored
    // protocol, and OnStates goes on with TCP.
    return false;
}

CComboBox* ComboOf(CZoltpPageEngine& engine, int id) {
    return dynamic_cast<CComboBox*>(engine.Page()->GetDlgItem(id));
}

// The protocol's item selected by its text; a socket of the stack's ICMP
// protocols, which the description does not offer, shows its own alone.
void LoadProtocol(const CLirraStdDocument& document, CZoltpPageEngine& engine, const void* model) {
    CComboBox* protocols = ComboOf(engine, IDC_SOCKET_PROTOCOL);
    if (!protocols || !model)
        return;
    const int32_t proto = static_cast<const CZoltSocket*>(model)->proto();
    const DEXML::CZoltDexmlComboBox* element = ProtocolElement(document);
    if (const DEXML::CZoltDexmlComboBox::Item* item =
            element ? DEXML::FindItemByData(*element, proto) : nullptr) {
        // Selected by text and not by position, because OfferInstalledProtocols may have deleted
        // entries, and the description's positions then no longer match the list's.
        ZoltpSelectString(*protocols, item->text);
        return;
    }
    // A protocol that is neither in the description nor one of the two below leaves the list
    // empty. Nothing is then selected, and SaveProtocol keeps the number as it was.
    protocols->ResetContent();
    if (proto == kProtoIcmp)
        protocols->AddString("ICMP");
    else if (proto == kProtoIcmp6)
        protocols->AddString("ICMPv6");
    protocols->SetCurSel(0);
}

void SaveProtocol(const CLirraStdDocument& document, CZoltpPageEngine& engine, void* model) {
    int32_t protocol = 0;
    if (model && ProtocolOf(document, ComboOf(engine, IDC_SOCKET_PROTOCOL), protocol))
        static_cast<CZoltSocket*>(model)->set_proto(protocol);
}

// A RAW socket's Ethernet types: by the description's text where it names them.
void LoadEtherTypes(const CLirraStdDocument& document, CZoltpPageEngine& engine, const void* model) {
    auto* types = dynamic_cast<CListBox*>(engine.Page()->GetDlgItem(IDC_SOCKET_ETYPES));
    if (!types || !model)
        return;
    // Emptied first, so that loading again does not add the types a second time; for any other
    // protocol the list stays empty.
    types->ResetContent();
    const auto& socket = *static_cast<const CZoltSocket*>(model);
    const DEXML::CZoltDexmlComboBox* element = ComboElement(document, "CFG_LIRRA_ETYPE", "IDC_CMB_ETYPE");
    if (socket.proto() == CZoltSocket::kProtoEtherTypes)
        for (int32_t type : socket.ethertypes()) {
            const DEXML::CZoltDexmlComboBox::Item* item =
                element ? DEXML::FindItemByData(*element, type) : nullptr;
            // A type the description does not name is shown as its decimal number, 2048 as "2048".
            // The temporary string lives until the end of the statement, so the pointer is still
            // good inside AddString.
            types->AddString(item ? item->text.c_str() : std::to_string(type).c_str());
        }
}

// Saved after the protocol and the port: a RAW socket has no port, and its
// types are the known ones by their text and numbers from 1 to 0xFFFE, each once.
void SaveEtherTypes(CZoltpPageEngine& engine, void* model) {
    if (!model)
        return;
    auto& socket = *static_cast<CZoltSocket*>(model);
    // Goes by the protocol in the model, not the one on the screen. For any other protocol the
    // port and the stored types are left alone.
    if (socket.proto() != CZoltSocket::kProtoEtherTypes)
        return;
    socket.set_port(0);
    std::vector<int32_t> types;
    auto* list = dynamic_cast<CListBox*>(engine.Page()->GetDlgItem(IDC_SOCKET_ETYPES));
    CComboBox* known = ComboOf(engine, IDC_SOCKET_ETYPE);
    for (int i = 0; list && i < list->GetCount(); ++i) {
        const std::string text = list->GetText(i);
        int entry = -1;
        if (known && !text.empty()) {
            // The exact search comes first because FindString also accepts an entry that merely
            // begins with the text, and could stop at a longer name standing earlier in the list.
            entry = known->FindStringExact(-1, text.c_str());
            if (entry < 0)
                entry = known->FindString(-1, text.c_str());
        }
        int64_t type = 0;
        if (entry >= 0) {
            // The item data is the type's number, filled in by the ZB_ITEM_DATA flag of the
            // combo's row.
            type = int64_t(known->GetItemData(entry));
        } else {
            // The number the entry begins with (0 for none), kept in 1 to 0xFFFE.
            type = ReadTypedNumber(text, INT32_MIN, INT32_MAX);
            // Numbers outside the range are dropped, not moved to its nearest end: 65535 (0xFFFF)
            // is left out, and so is an entry without a number, which reads as 0.
            if (type < 1 || type > 0xFFFE)
                continue;
        }
        // Compared as numbers, so a type listed once by name and once by number is stored a single
        // time.
        if (std::find(types.begin(), types.end(), int32_t(type)) == types.end())
            types.push_back(int32_t(type));
    }
    socket.set_ethertypes(types);
}

// A buffer's exponent, shown where the description sets buffers by
// exponents; the buffer's own row is what is saved.
ZoltpBinding Exponent(int id, int32_t CZoltSocket::*buffer, UINT label, int labelId) {
    const NetAppControl control = ExponentControl(buffer);
    // Only a load function is given and the save is null: the exponent is derived from the size,
    // and saving both could let them disagree.
    const auto load = [id, buffer](CZoltpPageEngine& engine, const void* model) {
        if (CWnd* edit = engine.Page()->GetDlgItem(id); edit && model)
            edit->SetWindowText(
                std::to_string(SocketBufferExponent(static_cast<const CZoltSocket*>(model)->*buffer)));
    };
    // The row starts hidden until ApplyBufferMode shows it, and its spin again has the edit's ID
    // plus one.
    return NumberRow(id, id + 1, control.control, control.parameter, {}, 0)
        .Own(load, nullptr)
        .Text(label)
        .LabelId(labelId)
        .Width(34)
        .Beside()
        .Hidden();
}

} // namespace

// An exponent of 13 gives "8192", 31 gives "2147483648", and 32 comes round to "1".
std::string SocketPowerOfTwoText(uint32_t exponent) {
    // As the buffer is stored: a shift of a 32-bit number, the exponent taken modulo 32.
    return FormatUnsigned(uint64_t(1) << (exponent % 32));
}

CSocketEdit::CSocketEdit(CLirraStdDocument& document, CWnd* parent)
    : CZoltpDialog(IDD_SOCKET_EDIT, parent), m_document(document) {
    // Puts the copy in its reset state, which is what the dialog edits if SetSocket is not called.
    m_socket.Reset();
    ZoltpBindingTable rows = Rows();
    // The template is made from the rows before they are moved into Bind; afterwards the local
    // table must not be used.
    MakeTemplate({IDD_SOCKET_EDIT, IDS_SOCKET_DIALOG, ZoltpFormKind::Dialog}, rows);
    Bind(
        std::move(rows), [this]() -> void* { return &m_socket; }, NetLookup(Lirra(), "Socket"));
    for (int id : {IDC_SOCKET_BINDIF, IDC_SOCKET_IPVER, IDC_SOCKET_PROTOCOL})
        MapControl(CBN_SELCHANGE, id, [this] { UpdateControlStates(); });
    MapCommand(IDC_SOCKET_ETYPE_ADD, [this] { OnAddEtherType(); });
    MapCommand(IDC_SOCKET_ETYPE_DELETE, [this] { OnDeleteEtherType(); });
    // This notification also comes when code sets the text, so OnPowerChanged has to check for
    // itself whether to act.
    MapControl(EN_CHANGE, IDC_SOCKET_SNDPOW,
               [this] { OnPowerChanged(IDC_SOCKET_SNDPOW, IDC_SOCKET_SNDBUF); });
    MapControl(EN_CHANGE, IDC_SOCKET_RCVPOW,
               [this] { OnPowerChanged(IDC_SOCKET_RCVPOW, IDC_SOCKET_RCVBUF); });
}

CSocketEdit::~CSocketEdit() = default;

// The order of the rows is part of the behaviour: SaveEtherTypes reads the protocol saved by an
// earlier row and sets the port to 0, so the list of types must stay behind both. The functions
// capture the dialog, which must outlive the bindings.
ZoltpBindingTable CSocketEdit::Rows() {
    using S = CZoltSocket;
    return {
        AppRow(IDC_SOCKET_ID, &S::m_socid).Text(IDS_SOCKET_ID).Flags(ZB_IDENTIFIER).Width(150),
        EntryRow(ComboRow(IDC_SOCKET_BINDIF, nullptr, nullptr, Member(&S::m_bindif),
                          ZoltpComboRule::TextElseFirst, 0),
                 &S::m_bindif)
            .Items([this] { return InterfaceItems(Lirra()); })
            .Joins(kTransport)
            .Joins(kIcmpLocked)
            .Text(IDS_SOCKET_BINDIF)
            .Width(150),
        ComboRow(IDC_SOCKET_IPVER, nullptr, nullptr, IPVersion(Lirra()), ZoltpComboRule::TextElseFirst, 0)
            .Items([this] { return IPVersionItems(Lirra()); })
            .Joins(kIcmpLocked)
            .Text(IDS_SOCKET_IPVER)
            .Width(150),
        EntryRow(ComboRow(IDC_SOCKET_PROTOCOL, nullptr, nullptr, {}, ZoltpComboRule::Text, 0)
                     .Own([this](CZoltpPageEngine& engine, const void* model) { LoadProtocol(Lirra(), engine, model); },
                          [this](CZoltpPageEngine& engine, void* model) { SaveProtocol(Lirra(), engine, model); }),
                 &S::m_proto)
            .Joins(kIcmpLocked)
            .Text(IDS_SOCKET_PROTOCOL)
            .Width(150),
        EntryRow(NumberRow(IDC_SOCKET_PORT, IDC_SOCKET_PORT_SPIN, nullptr, nullptr, Member(&S::m_port), 0),
                 &S::m_port)
            .Joins(kTransport)
            .Joins(kIcmpLocked)
            .Text(IDS_SOCKET_PORT_LABEL)
            .LabelId(IDC_SOCKET_PORT_LABEL),
        // A RAW socket's Ethernet types, in the port's place.
        ComboRow(IDC_SOCKET_ETYPE, "IDC_CMB_ETYPE", "CFG_LIRRA_ETYPE", {}, ZoltpComboRule::Text, ZB_ITEM_DATA)
            .Joins(kEtherTypes)
            .Style(CBS_DROPDOWN)
            .Text(IDS_SOCKET_ETYPE_LABEL)
            .LabelId(IDC_SOCKET_ETYPE_LABEL)
            .Width(150)
            .Hidden(),
        ListRow(IDC_SOCKET_ETYPES, 40)
            .Own([this](CZoltpPageEngine& engine, const void* model) { LoadEtherTypes(Lirra(), engine, model); },
                 SaveEtherTypes)
            .Joins(kEtherTypes)
            .As(Platform::Ctl::ListBox)
            .Style(LBS_SORT | LBS_NOTIFY | WS_VSCROLL | WS_BORDER)
            .Width(150)
            .Hidden(),
        ButtonRow(IDC_SOCKET_ETYPE_ADD, IDS_NETIF_ADD).Joins(kEtherTypes).Beside().Hidden(),
        ButtonRow(IDC_SOCKET_ETYPE_DELETE, IDS_NETIF_DELETE).Joins(kEtherTypes).Beside().Hidden(),
        GroupRow(IDS_SOCKET_TIMEOUTS),
        Timeout(IDC_SOCKET_SNDTMO, &S::m_sndtmo, IDS_SOCKET_SNDTMO).Joins(kTransport).Joins(kIcmpLocked),
        Timeout(IDC_SOCKET_RCVTMO, &S::m_rcvtmo, IDS_SOCKET_RCVTMO).Joins(kTransport).Joins(kIcmpLocked),
        Timeout(IDC_SOCKET_CONTMO, &S::m_contmo, IDS_SOCKET_CONTMO).Joins(kTcpOnly).Joins(kIcmpLocked),
        Timeout(IDC_SOCKET_CLSTMO, &S::m_clstmo, IDS_SOCKET_CLSTMO).Joins(kTcpOnly).Joins(kIcmpLocked),
        GroupEndRow(),
        GroupRow(IDS_SOCKET_BUFFERS),
        Buffer(IDC_SOCKET_SNDBUF, &S::m_sndbuf, IDS_SOCKET_SNDBUF).Joins(kTcpOnly).Joins(kIcmpLocked),
        Exponent(IDC_SOCKET_SNDPOW, &S::m_sndbuf, IDS_SOCKET_POWER_SND, IDC_SOCKET_SNDPOW_LABEL),
        Buffer(IDC_SOCKET_RCVBUF, &S::m_rcvbuf, IDS_SOCKET_RCVBUF).Joins(kTcpOnly).Joins(kIcmpLocked),
        Exponent(IDC_SOCKET_RCVPOW, &S::m_rcvbuf, IDS_SOCKET_POWER_RCV, IDC_SOCKET_RCVPOW_LABEL),
        GroupEndRow(),
    };
}

void CSocketEdit::SetSocket(const CZoltSocket& socket, int index) {
    // A negative index means a new socket; otherwise it is the socket's place in the project's
    // list, which OnOK leaves out of its search for duplicates.
    m_index = index;
    m_originalId = socket.socid();
    // The caller may pass the dialog's own copy back, which then needs no copying onto itself.
    if (&socket != &m_socket)
        m_socket.Copy(socket);
}

void CSocketEdit::InitialSetup() {
    // The Ethernet types take the port's place; the port and they are never shown together.
    auto moveTo = [this](int id, int placeId, bool keepWidth) {
        CWnd* control = GetDlgItem(id);
        CWnd* place = GetDlgItem(placeId);
        if (!control || !place)
            return;
        CRect target, own;
        // GetWindowRect gives screen coordinates, while SetWindowPos places a child in its
        // parent's client area, so both rectangles are converted.
        place->GetWindowRect(&target);
        ScreenToClient(&target);
        control->GetWindowRect(&own);
        ScreenToClient(&own);
        control->SetWindowPos(nullptr, target.left, target.top, keepWidth ? own.Width() : target.Width(),
                              own.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    };
    // The label takes over the width of the port's label, while the combo box keeps its own width.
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
    // Measured after the moves above, since the list and its buttons are placed by the combo box's
    // new position.
    const CRect field = rectOf(combo);
    const CRect box = rectOf(list);
    const CRect button = rectOf(add);
    // The distance is counted from the field's top edge, not from its bottom.
    const LONG top = field.top + 30;
    // The buttons end flush with the field. With a field from 100 to 300 and buttons 60 wide they
    // start at 240, and the list gets 240 - 6 - 100 = 134.
    const LONG buttons = field.right - button.Width();
    list->SetWindowPos(nullptr, field.left, top, buttons - 6 - field.left, box.Height(),
                       SWP_NOZORDER | SWP_NOACTIVATE);
    add->SetWindowPos(nullptr, buttons, top, button.Width(), button.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    remove->SetWindowPos(nullptr, buttons, top + button.Height() + 4, button.Width(), button.Height(),
                         SWP_NOZORDER | SWP_NOACTIVATE);
}

void CSocketEdit::ApplyDescription() {
    // The base class has to go first, as the two steps after it cut down and adjust what it has
    // set up.
    CZoltpDialog::ApplyDescription();
    OfferInstalledProtocols();
    ApplyBufferMode();
}

void CSocketEdit::OfferInstalledProtocols() {
    const CLirraStdDocument* document = &Lirra();
    // Runs from the end because deleting an entry moves the later ones down; counting upwards
    // would skip the entry after each one deleted.
    if (auto* protocols = dynamic_cast<CComboBox*>(GetDlgItem(IDC_SOCKET_PROTOCOL)); protocols && document)
        for (int i = protocols->GetCount() - 1; i >= 0; --i)
            if (!document->IsSocketProtocolAvailable(protocols->GetLBText(i)))
                protocols->DeleteString(UINT(i));
}

void CSocketEdit::ApplyBufferMode() {
    // Both buffers must be set by exponent. If the description does so for only one, both sizes
    // are typed.
    m_powerMode = HasExponentSpin(Lirra(), &CZoltSocket::m_sndbuf) && HasExponentSpin(Lirra(), &CZoltSocket::m_rcvbuf);
    // In exponent mode the size is a computed result, and OnPowerChanged recognises the mode by
    // this read-only style.
    for (int id : {IDC_SOCKET_SNDBUF, IDC_SOCKET_RCVBUF})
        if (auto* edit = dynamic_cast<CEdit*>(GetDlgItem(id)))
            edit->SetReadOnly(m_powerMode);
    // The size's spins would change it past the exponent, so they are hidden in that mode.
    for (int id : {IDC_SOCKET_SNDBUF_SPIN, IDC_SOCKET_RCVBUF_SPIN})
        if (CWnd* spin = GetDlgItem(id))
            spin->ShowWindow(m_powerMode ? SW_HIDE : SW_SHOW);
    if (CZoltpPageEngine* engine = Engine())
        for (int id : {IDC_SOCKET_SNDPOW, IDC_SOCKET_RCVPOW})
            engine->ShowRow(id, m_powerMode);
}

bool CSocketEdit::SelectedProtocol(int32_t& protocol) const {
    return ProtocolOf(Lirra(), dynamic_cast<CComboBox*>(GetDlgItem(IDC_SOCKET_PROTOCOL)), protocol);
}

void CSocketEdit::OnStates() {
    CZoltpPageEngine& engine = *Engine();
    auto enable = [this](int id, bool on) {
        if (CWnd* control = GetDlgItem(id))
            control->EnableWindow(on);
    };
    // Without a usable selection the dialog behaves as for TCP, which has the most rows enabled.
    int32_t p = CZoltSocket::kProtoTcp;
    if (!SelectedProtocol(p))
        p = CZoltSocket::kProtoTcp;
    const bool raw = p == CZoltSocket::kProtoEtherTypes;
    // The stack's own sockets keep their ID, IP version and protocol; a RAW socket is IPv4.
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
    // Any other protocol, such as ICMP with 1, leaves both groups as they were.
    if (p == CZoltSocket::kProtoTcp || p == CZoltSocket::kProtoUdp || raw) {
        engine.EnableGroup(kTransport, true);
        engine.EnableGroup(kTcpOnly, p == CZoltSocket::kProtoTcp);
    }
    engine.ShowRow(IDC_SOCKET_PORT, !raw);
    engine.ShowGroup(kEtherTypes, raw);
    if (raw) {
        // The port is hidden now, so the number left in it is replaced by the 0 that
        // SaveEtherTypes stores for such a socket.
        if (CWnd* port = GetDlgItem(IDC_SOCKET_PORT))
            port->SetWindowText("0");
    } else if (auto* type = dynamic_cast<CComboBox*>(GetDlgItem(IDC_SOCKET_ETYPE))) {
        // The box can be typed into, so its text is cleared as well as its selection.
        type->SetCurSel(-1);
        type->SetWindowText("");
    }
    // Sockets the stack's applications own by their IDs.
    CWnd* idEdit = GetDlgItem(IDC_SOCKET_ID);
    // The ID is read from the field and not from the copy, so the rules below go by what is typed
    // there when the states are worked out.
    const std::string id = idEdit ? Trim(idEdit->GetWindowText()) : std::string();
    if (id == "ID_ICMP" || id == "ID_ICMP6")
        engine.EnableGroup(kIcmpLocked, false);
    // The first 11 characters are compared, so "ID_SOC_HTTP1" matches; only the exact ID
    // "ID_SOC_HTTPC" is left out. This undoes the lock on the IP version set above for the stack's
    // own sockets.
    if (id != "ID_SOC_HTTPC" && id.compare(0, 11, "ID_SOC_HTTP") == 0)
        enable(IDC_SOCKET_IPVER, true);
    // Has to come after the transport group is enabled, which would make the interface selectable
    // again.
    if (id.compare(0, 12, "ID_SOC_DHCPS") == 0)
        enable(IDC_SOCKET_BINDIF, false);
}

// Takes the text as it stands. Blanks, repeated types and numbers out of range stay visible in the
// list and are sorted out by SaveEtherTypes.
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
    // The entry before the deleted one is selected, or the first if there is none, so that the
    // button can be pressed repeatedly: deleting entry 2 selects entry 1.
    if (list->GetCount() > 0)
        list->SetCurSel(std::max(0, selected - 1));
}

void CSocketEdit::OnPowerChanged(int exponentId, int bufferId) {
    auto* buffer = dynamic_cast<CEdit*>(GetDlgItem(bufferId));
    const CZoltpPageEngine* engine = Engine();
    // Nothing is computed before the dialog is initialised, nor while the buffer can be edited,
    // where the size is the user's own entry and must not be overwritten.
    if (!IsInitialised() || !buffer || !engine || !(buffer->GetStyle() & ES_READONLY))
        return;
    // The exponent as typed: in its range, else the one from before the edit.
    if (const std::optional<int64_t> exponent = engine->TypedNumber(exponentId))
        buffer->SetWindowText(SocketPowerOfTwoText(uint32_t(*exponent)));
}

void CSocketEdit::OnOK() {
    if (!EntriesAccepted())
        return;
    CWnd* idEdit = GetDlgItem(IDC_SOCKET_ID);
    // Trimmed, so that blanks around an ID do not make it look different from an existing one.
    const std::string id = idEdit ? Trim(idEdit->GetWindowText()) : m_socket.socid();
    // A second socket of one ID would replace the first, which may be an
    // application's own.
    if (const CLirraStdDocument* document = &Lirra();
        document && (m_index < 0 || id != m_originalId)) {
        // The search runs for a new socket or a changed ID only; a socket that keeps its ID can be
        // accepted whatever the rest of the list holds.
        const std::vector<CZoltSocket>& sockets = document->GetLirraConfigs().sockets;
        // The socket's own place is skipped. With an index of -1 for a new socket no place is, and
        // it is compared with them all.
        for (size_t i = 0; i < sockets.size(); ++i)
            if (int(i) != m_index && sockets[i].socid() == id) {
                ShowMessage(IDS_NETIF_ID_TAKEN, {id}, MB_ICONWARNING);
                if (idEdit)
                    idEdit->SetFocus();
                return;
            }
    }
    // Reached only with accepted entries and an ID that passed the check; the earlier returns
    // leave the dialog open for correction.
    CZoltpDialog::OnOK();
}
