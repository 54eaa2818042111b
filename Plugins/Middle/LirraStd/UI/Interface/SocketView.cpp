/*
 * Shows the stack's socket settings as a form: two run-time limits, two counts taken from the
 * configuration, two default buffer sizes and an editable list of sockets. The constructor wires
 * it all up. Binding rows tie the number fields to the project's socketBasic, while m_records
 * works on its sockets vector through callbacks. Typing in a number field or changing the list
 * saves to the project, and OnSaved then renews the stored counts. Configs() looks the project
 * data up on each call, and UpdateControlStates greys the controls when there is none or the stack
 * is not in use.
 */
#include "Plugins/Middle/LirraStd/UI/Interface/SocketView.h"

#include "Plugins/Middle/LirraStd/Document/LirraStdDocument.h"
#include "Plugins/Middle/LirraStd/UI/Interface/InterfaceUiIds.h"
#include "Plugins/Middle/LirraStd/UI/Interface/SocketEdit.h"
#include "Plugins/Middle/LirraStd/UI/LirraUiSupport.h"

#include "PluginFramework/ZoltpModuleResource.h"

#include <algorithm>

using namespace GUI;
using namespace Lirra::Standard;

namespace {

// A basics number: IME off and all selected while it has the focus; saved
// as it is typed.
ZoltpBinding Basic(int id, int spin, uint32_t CLirraSocketBasic::*member, UINT label) {
    // Both accessors capture the member pointer, so one function serves each editable number of
    // socketBasic.
    return EntryRow(NumberRow(id, spin, nullptr, nullptr,
                              Field<CLirraConfigs>(
                                  [member](const CLirraConfigs& c) { return c.socketBasic.*member; },
                                  [member](CLirraConfigs& c, uint32_t v) { c.socketBasic.*member = v; }),
                              ZB_IME_OFF | ZB_IME_RESTORE | ZB_SELECT_ON_FOCUS),
                    member)
        .Style(ES_RIGHT)
        .Text(label);
}

// The sockets of the configuration, counted: shown only.
ZoltpBinding Count(int id, uint32_t CLirraSocketBasic::*member, UINT label) {
    // The getter counts afresh on each load instead of reading the stored field. The setter is
    // empty because a derived number has nothing to write back.
    return EntryRow(TextRow(id, nullptr, nullptr,
                            Field<CLirraConfigs>(
                                [member](const CLirraConfigs& c) { return c.CountedSocketBasic().*member; },
                                [](CLirraConfigs&, uint32_t) {})),
                    member)
        .Flags(ZB_LOAD_ONLY)
        .Style(ES_READONLY | ES_RIGHT)
        .Width(60)
        .Text(label);
}

} // namespace

const std::vector<ZoltpColumn>& SocketColumns() {
    // The order must match the texts SocketRowTexts returns: nine columns, nine texts. A column
    // added or moved here needs the same change there.
    static const std::vector<ZoltpColumn> kColumns = {
        {IDS_SOCKET_COL_ID, 100},      {IDS_SOCKET_COL_INTERFACE, 100}, {IDS_SOCKET_COL_IPVER, 80},
        {IDS_SOCKET_COL_PROTOCOL, 80}, {IDS_SOCKET_COL_PORT, 100},      {IDS_SOCKET_COL_SNDTMO, 100},
        {IDS_SOCKET_COL_RCVTMO, 100},  {IDS_SOCKET_COL_CONTMO, 100},    {IDS_SOCKET_COL_CLSTMO, 100},
    };
    return kColumns;
}

std::vector<std::string> SocketRowTexts(const CZoltSocket& socket) {
    std::string protocol;
    // The cases are IP protocol numbers, with 255 standing for a RAW socket. A socket with
    // protocol 17 is listed as UDP, one with 99 as "99".
    switch (socket.proto()) {
    case 1:
        protocol = "ICMP";
        break;
    case 6:
        protocol = "TCP";
        break;
    case 17:
        protocol = "UDP";
        break;
    case 58:
        protocol = "ICMPv6";
        break;
    case 255:
        protocol = "RAW";
        break;
    default:
        // Any other number as it is.
        protocol = std::to_string(socket.proto());
        break;
    }
    // One text for each entry of SocketColumns, in the same order. An ipver of 0 reads IPv4 and
    // any other value IPv6.
    return {socket.socid(),
            socket.bindif(),
            socket.ipver() == 0 ? "IPv4" : "IPv6",
            protocol,
            std::to_string(socket.port()),
            std::to_string(socket.sndtmo()),
            std::to_string(socket.rcvtmo()),
            std::to_string(socket.contmo()),
            std::to_string(socket.clstmo())};
}

CSocketView::CSocketView()
    : CZoltpFormView(
          {IDD_SOCKET_VIEW, 0, ZoltpFormKind::View},
          [] {
              return ZoltpBindingTable{
                  GroupRow(IDS_SOCKET_TCP),
                  Basic(IDC_SOCKET_DYNAMIC_TCP, IDC_SOCKET_DYNAMIC_TCP_SPIN,
                        &CLirraSocketBasic::dynamic_tcp_max, IDS_SOCKET_DYNAMIC_TCP),
                  Count(IDC_SOCKET_STATIC_TCP, &CLirraSocketBasic::static_tcp_max, IDS_SOCKET_STATIC_TCP),
                  GroupEndRow(),
                  GroupRow(IDS_SOCKET_UDP),
                  Basic(IDC_SOCKET_DYNAMIC_UDP, IDC_SOCKET_DYNAMIC_UDP_SPIN,
                        &CLirraSocketBasic::dynamic_udp_max, IDS_SOCKET_DYNAMIC_UDP),
                  Count(IDC_SOCKET_STATIC_UDP, &CLirraSocketBasic::static_udp_max, IDS_SOCKET_STATIC_UDP),
                  GroupEndRow(),
                  GroupRow(IDS_SOCKET_DEFAULT_BUFFERS),
                  Basic(IDC_SOCKET_DEFAULT_SNDBUF, IDC_SOCKET_DEFAULT_SNDBUF_SPIN,
                        &CLirraSocketBasic::default_sndbuf, IDS_SOCKET_SNDBUF),
                  Basic(IDC_SOCKET_DEFAULT_RCVBUF, IDC_SOCKET_DEFAULT_RCVBUF_SPIN,
                        &CLirraSocketBasic::default_rcvbuf, IDS_SOCKET_RCVBUF),
                  GroupEndRow(),
                  StaticRow(IDC_NETLIST_LABEL, IDS_SOCKET_LIST),
                  ListRow(IDC_NETLIST_LIST, 120).Width(365),
                  ButtonRow(IDC_NETLIST_ADD, IDS_NETIF_ADD).Beside(),
                  ButtonRow(IDC_NETLIST_DELETE, IDS_NETIF_DELETE),
              };
          },
          [this] { return static_cast<void*>(Configs()); }, LookupUnder([this] { return Lirra() ? NetCategory(*Lirra(), "Socket") : nullptr; })),
      m_records(this, {IDC_NETLIST_LIST, IDC_NETLIST_ADD, IDC_NETLIST_DELETE}, SocketColumns()) {
    m_records.SetListStyle(LVS_SINGLESEL);
    m_records.SetLayout(NetListLayout());
    m_records
        .Source([this]() -> std::vector<CZoltSocket>* {
            // Fetched anew on each call, so the list works on the project's own vector and not on
            // a copy. Null stands for no document.
            CLirraConfigs* configs = Configs();
            return configs ? &configs->sockets : nullptr;
        })
        .Rows(SocketRowTexts)
        .MakeNew([this] {
            const CLirraStdDocument* document = Lirra();
            return document ? document->MakeDefaultSocket() : CZoltSocket();
        })
        .EditWith([this](CZoltSocket& socket, bool isNew) { return EditSocket(socket, isNew); })
        // The dialog refused an ID in use: a socket is never overwritten here.
        .Insert([this](CZoltSocket& socket) {
            CLirraStdDocument* document = Lirra();
            if (!document)
                return;
            // The check runs against the project's current sockets. With an empty list none_of is
            // true, so the first socket is added straight away.
            const auto& sockets = document->GetLirraConfigs().sockets;
            if (std::none_of(sockets.begin(), sockets.end(),
                             [&](const CZoltSocket& held) { return held.IsSameSocket(socket); }))
                document->AddSocket(socket);
        })
        .CanAddIf([this] {
            // Configured sockets and both run-time limits share one maximum. With a maximum of 10,
            // limits of 3 and 2 and 4 sockets listed, 9 < 10 allows one more; after it 10 < 10 is
            // false and adding stops. The size is widened first so that the 32-bit limits are
            // summed in 64 bits and cannot wrap. Configs being non-null also means Lirra() can be
            // dereferenced.
            const CLirraConfigs* configs = Configs();
            return configs && uint64_t(configs->sockets.size()) + configs->socketBasic.dynamic_tcp_max +
                                      configs->socketBasic.dynamic_udp_max <
                                  MaxSockets(*Lirra());
        })
        .CanRemoveIf([](const CZoltSocket& socket) { return !socket.externaluse(); })
        .AfterChange([this] {
            // Saving comes first so that the numbers in the fields and the new counts reach the
            // project; loading then shows those counts.
            SaveData();
            LoadData();
        });
    // What is typed is the project's at once.
    for (int id : {IDC_SOCKET_DYNAMIC_TCP, IDC_SOCKET_DYNAMIC_UDP, IDC_SOCKET_DEFAULT_SNDBUF,
                   IDC_SOCKET_DEFAULT_RCVBUF})
        MapControl(EN_CHANGE, id, [this] {
            // EN_CHANGE also arrives when the program itself fills an edit control. Without this
            // test, loading the form would save half-filled fields back into the project.
            CZoltpPageEngine* engine = Engine();
            if (!engine || !engine->IsReady() || engine->IsWriting())
                return;
            SaveData();
            // A changed run-time limit alters how many sockets may still be added, so the controls
            // are judged again.
            UpdateControlStates();
        });
}

CSocketView::~CSocketView() = default;

CLirraConfigs* CSocketView::Configs() const {
    CLirraStdDocument* document = Lirra();
    return document ? &document->GetLirraConfigs() : nullptr;
}

// The dialog works on its own copy, and the copy back into socket is left to the second callback.
// The index tells the dialog which project entry is being edited, so that its ID check can tell
// that entry from the others; -1 marks a new one. A document must be present.
bool CSocketView::EditSocket(CZoltSocket& socket, bool isNew) {
    CSocketEdit dialog(*Lirra(), this);
    return ZoltpRunEditDialog(
        dialog, [&] { dialog.SetSocket(socket, isNew ? -1 : m_records.SelectedRecord()); },
        [&] { socket.Copy(dialog.Object()); });
}

void CSocketView::InitialSetup() {
    // HasData stays false until the record list is set up.
    m_records.Setup();
    // The limits store as they are typed: a count the description does not
    // allow is never kept, and leaving the view names it.
    if (CZoltpPageEngine* engine = Engine())
        engine->SetRefusesEntries(true);
}

void CSocketView::OnInitialUpdate() {
    CZoltpFormView::OnInitialUpdate();
    // Marked ready only after the base class has done its initial update; until then the EN_CHANGE
    // handlers save nothing.
    if (CZoltpPageEngine* engine = Engine())
        engine->SetReady(true);
    m_records.Layout();
}

void CSocketView::OnSize(UINT type, int cx, int cy) {
    CZoltpFormView::OnSize(type, cx, cy);
    m_records.Layout();
}

// The 0 returned without a category or item makes the add condition false for any number of
// sockets. The value is read as a signed int and taken as unsigned, so -1 would give 4294967295.
unsigned long CSocketView::MaxSockets(const CLirraStdDocument& document) {
    const DEXML::CZoltDexmlElement* category = NetCategory(document, "Socket");
    int max = 0;
    if (!category || !GetDexmlIntegerItem("CFG_LIRRA_SOCMAX", *category, max))
        return 0;
    return static_cast<unsigned long>(static_cast<unsigned>(max));
}

bool CSocketView::HasData() const {
    return m_records.IsSetUp() && Configs();
}

void CSocketView::OnLoaded() {
    m_records.Reload();
}

void CSocketView::OnSaved() {
    CLirraConfigs* configs = Configs();
    if (!configs)
        return;
    // Replaces the whole struct, so the stored static counts agree with the ones the form shows.
    configs->socketBasic = configs->CountedSocketBasic();
}

void CSocketView::UpdateControlStates() {
    const CLirraConfigs* configs = Configs();
    const bool use = configs && configs->use;
    m_records.Enable(use);
    // The spin buttons are windows of their own and have to be switched along with their edit
    // fields.
    for (int id :
         {IDC_SOCKET_DYNAMIC_TCP, IDC_SOCKET_DYNAMIC_TCP_SPIN, IDC_SOCKET_STATIC_TCP, IDC_SOCKET_DYNAMIC_UDP,
          IDC_SOCKET_DYNAMIC_UDP_SPIN, IDC_SOCKET_STATIC_UDP, IDC_SOCKET_DEFAULT_SNDBUF,
          IDC_SOCKET_DEFAULT_SNDBUF_SPIN, IDC_SOCKET_DEFAULT_RCVBUF, IDC_SOCKET_DEFAULT_RCVBUF_SPIN})
        if (CWnd* control = GetDlgItem(id))
            control->EnableWindow(use);
}
