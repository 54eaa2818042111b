/*
 * Shows the SNMP agent as a use box around an inner sheet, whose creation, loading, saving and
 * enabling the outer page passes on by hand. The nested pages hold no model pointer: they look the
 * agent up in the document when they need it and work on that one shared model. Most settings wait
 * for a save, but on the basic page a changed trap count or interface also updates the document's
 * trap objects or sockets at once while the agent is on. The basic page therefore tracks whether
 * trap objects exist, and that state has to be taken anew after each load and each click on the
 * use box. The three list pages share one template and differ in the hooks they give their record
 * list.
 */
#include "Plugins/Middle/LirraStd/UI/Apps/PageSnmp.h"

#include "Plugins/Middle/LirraStd/Document/LirraStdDocument.h"

#include "Plugins/Middle/LirraStd/UI/Apps/AppsUiIds.h"
#include "Plugins/Middle/LirraStd/UI/Apps/ServerAppsUiIds.h"
#include "Plugins/Middle/LirraStd/UI/Apps/SnmpDialogs.h"

#include "PluginFramework/Gui/ZoltDexmlControls.h"
#include "PluginFramework/Gui/ZoltpText.h"
#include "PluginFramework/ZoltpModuleResource.h"

#include "Platform/Gui/Controls.h"

using namespace GUI;

namespace {

constexpr const char* kApp = "SNMP";
constexpr const char* kNameChars = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ-_";
using M = CLirraSnmp;

// Gives the agent held by the document, so a write through the pointer changes the document
// although it is passed as const. Null where the document has no such application, which callers
// test before use.
M* Snmp(const CLirraStdDocument& document) {
    return ServerAppModel<M>(document, kApp);
}

// The port a new manager or trap destination starts at: the position of the
// description's port spin box (0 without one).
int32_t NewPort(const CLirraStdDocument& document) {
    // Looked up through the manager's port field, and used for new trap destinations as well.
    const NetAppControl port = NetAppControlOf(&SnmpManager::port);
    const DEXML::CZoltDexmlSpinBox* spin = ServerAppSpin(document, kApp, port.parameter, port.control);
    return spin ? spin->GetPos() : 0;
}

// Whether a control element is there and disabled.
bool ElementOff(const DEXML::CZoltDexmlElement* element) {
    auto* e = const_cast<DEXML::CZoltDexmlElement*>(element);
    // A missing element, or one of a kind not tried below, counts as not disabled, so OnStates
    // leaves its row alone.
    if (!e)
        return false;
    if (auto* spin = e->ToSpinBox())
        return !spin->IsEnabled();
    if (auto* text = e->ToTextBox())
        return !text->IsEnabled();
    if (auto* check = e->ToCheckBox())
        return !check->IsEnabled();
    if (auto* combo = e->ToComboBox())
        return !combo->IsEnabled();
    return false;
}

// The spin box is taken to have the id right after its edit box, so the two must stay neighbours
// in the id list. A row whose spin box is numbered otherwise calls AppRow itself, as the system
// services row does.
ZoltpBinding Count(int id, uint32_t M::*field, UINT text) {
    return AppRow(id, field, id + 1).Text(text);
}

// The boxes of the standard traps: the trap mask's window-only entries, in
// table order, at ids from IDC_SNMP_TRP_FIRST. The page moves their bits.
ZoltpBindingTable TrapRows() {
    // Runs parallel to the window-only keys of the trap mask: the first such key gets the first
    // text, and so on. A change of order in one list alone would put a wrong label beside a box.
    const UINT texts[] = {IDS_SA_TRP_COLD,    IDS_SA_TRP_WARM, IDS_SA_TRP_LINK_DOWN,
                          IDS_SA_TRP_LINK_UP, IDS_SA_TRP_AUTH, IDS_SA_TRP_EGP};
    ZoltpBindingTable rows;
    for (const NetAppKey<M>& key : M::Keys()) {
        const auto* field = std::get_if<uint32_t M::*>(&key.field);
        // Passes over keys of other types or fields and the mask's own stored key, and stops
        // adding rows once the texts are used up, so the index below stays in range.
        if (!field || *field != &M::trapMask || !(key.flags & kKeyWindowOnly) ||
            rows.size() == std::size(texts))
            continue;
        // The number of rows so far gives both the id and the text. With two rows held, the third
        // gets IDC_SNMP_TRP_FIRST + 2 and texts[2], the link down text; both are worked out before
        // push_back makes the table longer.
        const int id = IDC_SNMP_TRP_FIRST + int(rows.size());
        rows.push_back(CheckRow(id, key.control, key.parameter, {}).Text(texts[rows.size()]));
    }
    return rows;
}

ZoltpBinding SystemText(int id, std::string M::*field, UINT text) {
    return AppRow(id, field).Text(text).Width(180);
}

// The text of the item of that value of the field's description control, "" without one.
template <class R> std::string ItemText(const CLirraStdDocument& document, uint32_t R::*field, uint32_t value) {
    // The model keeps a number and the description has the wording: the field leads to its combo
    // box, and the item whose data equals the value gives the text. Each missing link on the way
    // ends in an empty cell instead of an error.
    const NetAppControl control = NetAppControlOf(field);
    const DEXML::CZoltDexmlNetApp* app = ServerAppElement(document, kApp);
    DEXML::CZoltDexmlElement* element =
        app && control.parameter ? app->FindParameterControl(control.parameter, control.control) : nullptr;
    const DEXML::CZoltDexmlComboBox* combo = element ? element->ToComboBox() : nullptr;
    const DEXML::CZoltDexmlComboBox::Item* item =
        combo ? DEXML::FindItemByUnsignedData(*combo, value) : nullptr;
    return item ? item->Shown() : std::string();
}

// Any value but 0 counts as IPv6, so new records, which start at 0, are listed as IPv4.
std::string IpVersionText(int32_t version) {
    return version != 0 ? "IPv6" : "IPv4";
}

// The interface of that ID's device name; "" without one.
std::string DeviceOf(const CLirraStdDocument& document, const std::string& id) {
    if (const CLirraConfigs* configs = &document.GetLirraConfigs())
        for (const Lirra::Standard::CZoltNetIf& netIf : configs->interfaces)
            if (netIf.id() == id)
                return netIf.devname();
    return std::string();
}

} // namespace

// ---- settings pages

CSnmpSettingsPage::CSnmpSettingsPage(CLirraStdDocument& document, UINT templateId, UINT caption,
                                     ZoltpBindingTable rows)
    : CNestedAppPage(document, templateId, caption, kApp, std::move(rows)) {}

void CSnmpSettingsPage::OnStates() {
    CZoltpPageEngine* engine = Engine();
    const DEXML::CZoltDexmlNetApp* app = ServerAppElement(Lirra(), kApp);
    const NetAppKey<M>* useKey = M::EnableKey();
    // A missing application, key or element, or an element that is no check box, leaves use null
    // and is then treated like a disabled one.
    DEXML::CZoltDexmlElement* element =
        app && useKey ? app->FindParameterControl(useKey->parameter, useKey->control)
                      : nullptr;
    DEXML::CZoltDexmlCheckBox* use = element ? element->ToCheckBox() : nullptr;
    if (!use || !use->IsEnabled()) {
        engine->EnableRows(~0u, false);
        return;
    }
    // This pass only switches controls off; one whose element is enabled keeps the state it came
    // with. The box and its spin box go together, and an id of 0 means that the row has no spin
    // box.
    for (const ZoltpBinding& row : engine->Rows())
        if (ElementOff(engine->Element(row)))
            for (int id : {row.id, row.spinId})
                if (CWnd* control = id ? GetDlgItem(id) : nullptr)
                    control->EnableWindow(FALSE);
}

// ---- basic

CPageSnmpBasic::CPageSnmpBasic(CLirraStdDocument& document, CAppDocumentCalls& calls)
    : CSnmpSettingsPage(document, 
          IDD_SA_SNMP_BASIC, IDS_SA_TAB_SNMP_BASIC,
          {
              [this] {
                  // The project's interfaces; the model's selected, none
                  // where it names none (showing changes nothing).
                  ZoltpBinding row = CustomRow(
                      IDC_SNMP_NET_IF,
                      [this](CZoltpPageEngine&, const void* model) {
                          auto* box = dynamic_cast<CComboBox*>(GetDlgItem(IDC_SNMP_NET_IF));
                          if (!box || !model)
                              return;
                          // The list is rebuilt at each showing, so it follows the project's
                          // interfaces as they are then; without the reset they would be added a
                          // second time.
                          box->ResetContent();
                          for (const Lirra::Standard::CZoltNetIf& netIf : Lirra().GetLirraConfigs().interfaces)
                              box->AddString(netIf.id());
                          const std::string& bound = static_cast<const M*>(model)->bindIf;
                          // An agent with no interface, or with one the project no longer has,
                          // shows an empty selection rather than the first entry. Both OnSaving
                          // and OnInterfaceChanged take a negative selection as no choice and
                          // leave the model alone.
                          if (bound.empty() || ZoltpSelectString(*box, bound) < 0)
                              box->SetCurSel(-1);
                      },
                      nullptr);
                  row = EntryRow(std::move(row), &M::bindIf);
                  return row.As(Platform::Ctl::ComboBox).Text(IDS_SA_INTERFACE_ID).Width(120);
              }(),
              Count(IDC_SNMP_MAX_TRP, &M::maxTraps, IDS_SA_SNMP_MAX_TRP),
              Count(IDC_SNMP_VEN_TRP, &M::vendorTraps, IDS_SA_SNMP_VEN_TRP),
              Count(IDC_SNMP_VAR, &M::varBindings, IDS_SA_SNMP_VAR),
              Count(IDC_SNMP_NODES, &M::mibNodes, IDS_SA_SNMP_NODES),
              Count(IDC_SNMP_DEPTH, &M::mibDepth, IDS_SA_SNMP_DEPTH),
              Count(IDC_SNMP_DAT_LEN, &M::mibDataSize, IDS_SA_SNMP_DAT_LEN),
              Count(IDC_SNMP_MSG_LEN, &M::messageSize, IDS_SA_SNMP_MSG_LEN),
              AppRow(IDC_SNMP_CALLBACK, &M::callback).Chars(kNameChars).Text(IDS_SA_SNMP_CALLBACK).Width(140),
          }),
      m_calls(calls) {
    // Both boxes share a handler, since the trap objects depend on the sum of the two counts.
    MapControl(EN_CHANGE, IDC_SNMP_MAX_TRP, [this] { OnTrapCountChanged(); });
    MapControl(EN_CHANGE, IDC_SNMP_VEN_TRP, [this] { OnTrapCountChanged(); });
    MapControl(CBN_SELCHANGE, IDC_SNMP_NET_IF, [this] { OnInterfaceChanged(); });
}

void CPageSnmpBasic::LoadData() {
    CSnmpSettingsPage::LoadData();
    // Comes after the base has loaded, so that later typing is compared with the state of the
    // loaded model and not with that of an earlier one.
    ResetTrapObjects();
}

void CPageSnmpBasic::ResetTrapObjects() {
    const M* model = Snmp(Lirra());
    // Trap objects are expected only with the agent on and at least one trap of either kind. The
    // sum is taken in 64 bits: 4294967295 and 1 would wrap to 0 in 32 bits and look like no traps
    // at all.
    m_traps.Reset(model && model->enable() && uint64_t(model->maxTraps) + model->vendorTraps > 0);
}

void CPageSnmpBasic::OnSaving() {
    // An interface the user chose while the application was off; what was
    // saved stays where none is chosen.
    M* model = Snmp(Lirra());
    auto* box = dynamic_cast<CComboBox*>(GetDlgItem(IDC_SNMP_NET_IF));
    if (!model || !box || box->GetCurSel() < 0)
        return;
    const std::string id = box->GetLBText(box->GetCurSel());
    // With the agent on, OnInterfaceChanged has already stored the choice, so the ids are equal
    // and nothing is left to do.
    if (id == model->bindIf)
        return;
    model->SetInterface(id);
    // The device name goes with the interface ID, so the two are always set together here and in
    // OnInterfaceChanged.
    model->ifDev = DeviceOf(Lirra(), id);
}

void CPageSnmpBasic::OnTrapCountChanged() {
    const M* model = Snmp(Lirra());
    // Changes made by the page itself, and typing while the agent is off, must not touch the
    // document's objects.
    if (!TakesTyping() || !model || !model->enable())
        return;
    const std::optional<int64_t> standard = Engine()->TypedNumber(IDC_SNMP_MAX_TRP);
    const std::optional<int64_t> vendor = Engine()->TypedNumber(IDC_SNMP_VEN_TRP);
    // Both numbers are needed for the sum, so a box that gives none, such as one just emptied,
    // leaves things as they are until the next change.
    if (!standard || !vendor)
        return;
    // The tracker answers with a value only when the objects have to be added or removed;
    // otherwise no call is made. No standard and 3 vendor traps give 3, so vendor traps alone are
    // enough.
    if (std::optional<bool> add = m_traps.Update(uint64_t(*standard) + uint64_t(*vendor)))
        m_calls.SetSNMPTrapObjects(*add);
}

void CPageSnmpBasic::OnInterfaceChanged() {
    M* model = Snmp(Lirra());
    auto* box = dynamic_cast<CComboBox*>(GetDlgItem(IDC_SNMP_NET_IF));
    // Leaves out selections made while the page is being filled. With the agent off there are no
    // sockets to move, and the choice waits for OnSaving.
    if (!IsFilled() || !model || !model->enable() || !box || box->GetCurSel() < 0)
        return;
    const std::string id = box->GetLBText(box->GetCurSel());
    // Picking the current interface again would only take the sockets down and set up the same
    // ones.
    if (id == model->bindIf)
        return;
    // The order is fixed: the sockets are switched off while the model still names the old
    // interface, and switched on once it names the new one. Storing the interface first would
    // leave the first call working with the new name.
    m_calls.SetSNMPSockets(false);
    model->SetInterface(id);
    model->ifDev = DeviceOf(Lirra(), id);
    m_calls.SetSNMPSockets(true);
}

// ---- standard traps

CPageSnmpTrapEna::CPageSnmpTrapEna(CLirraStdDocument& document)
    : CSnmpSettingsPage(document, IDD_SA_SNMP_TRAPS, IDS_SA_TAB_SNMP_TRAPS, TrapRows()) {}

namespace {

// The bit a trap's box owns: its element's data; 0 without the element.
uint32_t TrapBit(CZoltpPageEngine& engine, const ZoltpBinding& row) {
    DEXML::CZoltDexmlElement* element = engine.Element(row);
    DEXML::CZoltDexmlCheckBox* check = element ? element->ToCheckBox() : nullptr;
    // With 0, a box whose element is missing shows as unchecked and adds nothing to the saved
    // mask.
    return check ? DEXML::ParseItemDataUnsigned(check->GetData()) : 0;
}

} // namespace

// OnLoaded and OnSaved use the model without a test of their own, so they may run only where this
// is true.
bool CPageSnmpTrapEna::HasData() const {
    return Snmp(Lirra()) != nullptr;
}

void CPageSnmpTrapEna::OnLoaded() {
    CZoltpPageEngine* engine = Engine();
    const M* model = Snmp(Lirra());
    for (const ZoltpBinding& row : engine->Rows())
        if (auto* box = dynamic_cast<CButton*>(GetDlgItem(row.id)))
            box->SetCheck((TrapBit(*engine, row) & model->trapMask) != 0 ? BST_CHECKED : BST_UNCHECKED);
}

void CPageSnmpTrapEna::OnSaved() {
    CZoltpPageEngine* engine = Engine();
    M* model = Snmp(Lirra());
    // Starts from 0 instead of the old mask, so that clearing a box takes its bit out. Boxes with
    // data 1 and 4 checked give 1 | 4 = 5.
    uint32_t mask = 0;
    for (const ZoltpBinding& row : engine->Rows())
        if (auto* box = dynamic_cast<CButton*>(GetDlgItem(row.id)); box && box->GetCheck() == BST_CHECKED)
            mask |= TrapBit(*engine, row);
    model->trapMask = mask;
}

// ---- MIB-II groups

CPageSnmpMib2Group::CPageSnmpMib2Group(CLirraStdDocument& document)
    : CSnmpSettingsPage(document, IDD_SA_SNMP_MIB2, IDS_SA_TAB_SNMP_MIB2,
                        {
                            AppRow(IDC_SNMP_MIB2_FIRST, &M::mib2Interfaces).Text(IDS_SA_MIB2_IF),
                            AppRow(IDC_SNMP_MIB2_FIRST + 1, &M::mib2AddressTranslation).Text(IDS_SA_MIB2_AT),
                            AppRow(IDC_SNMP_MIB2_FIRST + 2, &M::mib2Ip).Text(IDS_SA_MIB2_IP),
                            AppRow(IDC_SNMP_MIB2_FIRST + 3, &M::mib2Icmp).Text(IDS_SA_MIB2_ICMP),
                            AppRow(IDC_SNMP_MIB2_FIRST + 4, &M::mib2Tcp).Text(IDS_SA_MIB2_TCP),
                            AppRow(IDC_SNMP_MIB2_FIRST + 5, &M::mib2Udp).Text(IDS_SA_MIB2_UDP),
                            AppRow(IDC_SNMP_MIB2_FIRST + 6, &M::mib2Snmp).Text(IDS_SA_MIB2_SNMP),
                        }) {}

// ---- MIB-II system group

CPageSnmpMibDef::CPageSnmpMibDef(CLirraStdDocument& document)
    : CSnmpSettingsPage(document, IDD_SA_SNMP_SYSTEM, IDS_SA_TAB_SNMP_SYSTEM,
                        {
                            SystemText(IDC_SNMP_SYS_DESCR, &M::sysDescr, IDS_SA_SNMP_SYS_DESCR),
                            SystemText(IDC_SNMP_SYS_OBJECTID, &M::sysObjectId, IDS_SA_SNMP_SYS_OBJECTID)
                                .Chars("0123456789."),
                            SystemText(IDC_SNMP_SYS_CONTACT, &M::sysContact, IDS_SA_SNMP_SYS_CONTACT),
                            SystemText(IDC_SNMP_SYS_NAME, &M::sysName, IDS_SA_SNMP_SYS_NAME),
                            SystemText(IDC_SNMP_SYS_LOCATION, &M::sysLocation, IDS_SA_SNMP_SYS_LOCATION),
                            AppRow(IDC_SNMP_SYS_SERVICES, &M::sysServices, IDC_SNMP_SYS_SERVICES_SPIN)
                                .Text(IDS_SA_SNMP_SYS_SERVICES),
                        }) {}

// ---- lists

template <class R>
CSnmpListPage<R>::CSnmpListPage(CLirraStdDocument& document, const SnmpListSpec& spec,
                                std::vector<R> M::*records)
    : CNestedAppPage(document, spec.templateId, spec.caption, kApp,
                     {
                         // Without sorting by header the rows stay in the order of the records,
                         // and a single selection leaves no doubt which record is edited or
                         // deleted.
                         ListRow(spec.listId, 100).Style(LVS_SINGLESEL | LVS_NOSORTHEADER).Width(360),
                         ButtonRow(spec.addId, IDS_SA_ADD_DOTS),
                         ButtonRow(spec.deleteId, IDS_APP_DELETE).Beside(),
                     }),
      m_records(this, {spec.listId, spec.addId, spec.deleteId}, spec.columns) {
    // The member pointer tells which of the agent's vectors this page shows, so the template
    // serves all three lists.
    m_records.Source(ServerAppRecords(Lirra(), kApp, records));
    AddRecordList(m_records);
}

// Prepares the list control once; the rows come with each OnLoaded.
template <class R> void CSnmpListPage<R>::InitialSetup() {
    SetupPageList(m_records);
}

template <class R> void CSnmpListPage<R>::OnLoaded() {
    m_records.Reload();
}

// The template's members are defined in this source file, so each record type has to be
// instantiated here for other files to link. A list of a new record type needs a line of its own.
template class CSnmpListPage<SnmpManager>;
template class CSnmpListPage<SnmpCommunity>;
template class CSnmpListPage<SnmpTrap>;

namespace {

// Runs the dialog on a record; true with the record taken back after OK.
template <class Dialog, class R>
bool Ask(CLirraStdDocument& document, CWnd* parent, R& record, const std::vector<std::string>& taken = {}) {
    Dialog dialog(document, parent);
    // Decided at compile time, so the other dialogs need no m_taken member; for them the taken
    // names are ignored.
    if constexpr (std::is_same_v<Dialog, CSnmpComEdit>)
        dialog.m_taken = taken;
    // The first function fills the dialog from the record and the second copies the result back,
    // so the caller's record is untouched when the dialog is cancelled.
    return ZoltpRunEditDialog(
        dialog, [&] { dialog.m_record = record; }, [&] { record = dialog.m_record; });
}

// Stores a new record unless the list has an equal one.
template <class R> void InsertNew(const CLirraStdDocument& document, std::vector<R> M::*records, const R& record) {
    if (M* model = Snmp(document)) {
        std::vector<R>& held = model->*records;
        // The whole record is compared by its own ==, so adding the same entry twice leaves one,
        // without a message.
        if (std::find(held.begin(), held.end(), record) == held.end())
            held.push_back(record);
    }
}

} // namespace

CPageSnmpMngr::CPageSnmpMngr(CLirraStdDocument& document)
    : CSnmpListPage(document, {IDD_SA_SNMP_MANAGERS,
                     IDS_SA_TAB_SNMP_MANAGERS,
                     IDC_SNMP_MANAGERS,
                     IDC_SNMP_ADD_MANAGER,
                     IDC_SNMP_DELETE_MANAGER,
                     {{IDS_SA_COL_PORT, 50},
                      {IDS_SA_COL_IP_VERSION, 80},
                      {IDS_SA_COL_INTERFACE, 100},
                      {IDS_SA_COL_IP_ADDRESS, 150}}},
                    &M::managers) {
    // The hooks work in turn for an added manager: MakeNew gives the starting values, EditWith
    // shows them in the dialog and Insert stores the result. They capture the page, which owns
    // m_records and so lives as long as they do.
    m_records
        .Rows([](const SnmpManager& m) {
            // The cells must follow the order of the columns given above: port, IP version,
            // interface, address.
            return std::vector<std::string>{FormatSigned(m.port), IpVersionText(m.ipVersion), m.bindIf,
                                            m.ipaddr};
        })
        // A new manager starts on the agent's interface, at the description's port.
        .MakeNew([this] {
            // The 0 is the IP version, listed as IPv4, and the address starts empty. Without an
            // agent the interface is empty too.
            return SnmpManager{NewPort(Lirra()), 0, Snmp(Lirra()) ? Snmp(Lirra())->bindIf : std::string(), ""};
        })
        .EditWith([this](SnmpManager& record, bool) { return Ask<CSnmpMngrEdit>(Lirra(), this, record); })
        .Insert([this](SnmpManager& record) { InsertNew(Lirra(), &M::managers, record); });
}

CPageSnmpCom::CPageSnmpCom(CLirraStdDocument& document)
    : CSnmpListPage(document, {IDD_SA_SNMP_COMMUNITIES,
                     IDS_SA_TAB_SNMP_COMMUNITIES,
                     IDC_SNMP_COMMUNITIES,
                     IDC_SNMP_ADD_COMMUNITY,
                     IDC_SNMP_DELETE_COMMUNITY,
                     {{IDS_SA_COL_COMMUNITY, 150}, {IDS_SA_COL_ACCESS_MODE, 150}}},
                    &M::communities) {
    m_records
        .Rows([this](const SnmpCommunity& c) {
            return std::vector<std::string>{c.name, ItemText(Lirra(), &SnmpCommunity::accessMode, c.accessMode)};
        })
        .MakeNew([] {
            // Starts without a name and with access mode 2, which the list shows by the text of
            // the description's item with that data.
            return SnmpCommunity{"", 2};
        })
        // A new community may not take a name the list has.
        .EditWith([this](SnmpCommunity& record, bool isNew) {
            const M* model = Snmp(Lirra());
            // Names are handed over for a new community only; when one is edited, its own name is
            // in the list and would count as taken.
            return Ask<CSnmpComEdit>(Lirra(), this, record,
                                     isNew && model ? RecordNames(model->communities, &SnmpCommunity::name)
                                                    : std::vector<std::string>{});
        })
        .Insert([this](SnmpCommunity& record) {
            M* model = Snmp(Lirra());
            // Compared by name alone, unlike InsertNew: two communities of one name but different
            // access modes are unequal records, yet the second is refused.
            if (model && std::none_of(model->communities.begin(), model->communities.end(),
                                      [&](const SnmpCommunity& c) { return c.name == record.name; }))
                model->communities.push_back(record);
        });
}

CPageSnmpTrap::CPageSnmpTrap(CLirraStdDocument& document)
    : CSnmpListPage(document, {IDD_SA_SNMP_TRAP_DESTS,
                     IDS_SA_TAB_SNMP_TRAP_DESTS,
                     IDC_SNMP_TRAP_DESTS,
                     IDC_SNMP_ADD_TRAP_DEST,
                     IDC_SNMP_DELETE_TRAP_DEST,
                     {{IDS_SA_COL_COMMUNITY, 100},
                      {IDS_SA_COL_PORT, 50},
                      {IDS_SA_COL_IP_VERSION, 80},
                      {IDS_SA_COL_INTERFACE, 100},
                      {IDS_SA_COL_IP_ADDRESS, 100},
                      {IDS_SA_COL_TRAP_VERSION, 100}}},
                    &M::traps) {
    // A destination is refused only when it equals a held one as a whole, so one community may
    // have several destinations.
    m_records
        .Rows([this](const SnmpTrap& t) {
            // Six cells for the six columns, in the same order; the trap version is stored as a
            // number and shown by the description's text.
            return std::vector<std::string>{t.community,
                                            FormatSigned(t.port),
                                            IpVersionText(t.ipVersion),
                                            t.bindIf,
                                            t.ipaddr,
                                            ItemText(Lirra(), &SnmpTrap::version, t.version)};
        })
        // A new destination starts on the agent's interface, at the description's port.
        .MakeNew([this] { return SnmpTrap{"", NewPort(Lirra()), 0, Snmp(Lirra()) ? Snmp(Lirra())->bindIf : std::string(), "", 0}; })
        .EditWith([this](SnmpTrap& record, bool) { return Ask<CSnmpTrapEdit>(Lirra(), this, record); })
        .Insert([this](SnmpTrap& record) { InsertNew(Lirra(), &M::traps, record); });
}

// ---- the agent

CSnmpSheet::CSnmpSheet(CLirraStdDocument& document, CAppDocumentCalls& calls)
    : m_snmpBasic(document, calls), m_snmpTraps(document), m_snmpMib2(document), m_snmpManagers(document),
      m_snmpCommunities(document), m_snmpTrapDests(document), m_snmpSystem(document) {
    // The order here is the order in which the sheet gets its pages. It takes their addresses,
    // which stay good because the pages are members declared before the sheet: they are built
    // before it and destroyed after it.
    for (CZoltpPropertyPage* page :
         std::initializer_list<CZoltpPropertyPage*>{&m_snmpBasic, &m_snmpTraps, &m_snmpMib2, &m_snmpManagers,
                                                    &m_snmpCommunities, &m_snmpTrapDests, &m_snmpSystem})
        m_snmpSheet.AddPage(page);
}

namespace {

ZoltpBindingTable SnmpRows(const CZoltpSheetHost& sheet) {
    // The frame is sized from the templates of the nested pages, so the sheet must have its pages
    // before this is called.
    const SIZE frame = ZoltpSheetFrameSize(sheet.PageTemplates());
    return {FrameRow(IDC_SA_SHEET_FRAME, short(frame.cx), short(frame.cy))};
}

} // namespace

// CSnmpSheet has to stay the first base: bases are built in the order of the class declaration,
// and SnmpRows reads m_snmpSheet while the arguments for CAppPageOf are made. With the bases
// swapped it would read a sheet not yet built.
CPageAppSnmp::CPageAppSnmp(CLirraStdDocument& document, CAppDocumentCalls& calls)
    : CSnmpSheet(document, calls), CAppPageOf(document, calls, {IDD_SA_SNMP, IDS_SA_TAB_SNMP, kApp, IDC_SNMP_USE, nullptr, IDS_APP_ENABLE,
                  [](CAppDocumentCalls& calls, CLirraNetApp&, bool use) { calls.SetSNMPResources(use); }},
                 SnmpRows(m_snmpSheet)) {}

CPageAppSnmp::~CPageAppSnmp() {
    // CAppPageOf is destroyed before CSnmpSheet, so the inner window is closed here while both the
    // outer page and the nested pages still exist. The handle is null if the sheet was never
    // created.
    if (m_snmpSheet.Sheet().GetSafeHwnd())
        m_snmpSheet.Sheet().DestroyWindow();
}

// The inner sheet needs this page's window as its parent and the frame control for its place, so
// it is created here and not in the constructor.
void CPageAppSnmp::InitialSetup() {
    m_snmpSheet.Create(this, IDC_SA_SHEET_FRAME, true);
}

void CPageAppSnmp::OnLoaded() {
    m_snmpSheet.LoadData();
}

// The nested pages belong to the inner sheet, so their boxes are stored through this call.
void CPageAppSnmp::OnSaved() {
    m_snmpSheet.SaveData();
}

void CPageAppSnmp::OnUseClicked() {
    // The base goes first, as the tracker reads the agent's state from the model. Without the
    // reset it would keep the state from before the click, and the next typed trap count would be
    // judged against that.
    CAppPageOf::OnUseClicked();
    m_snmpBasic.ResetTrapObjects();
}

void CPageAppSnmp::ApplyRules(bool on) {
    // Sets the sheet as a whole; which single controls stay off while the agent is on is settled
    // in CSnmpSettingsPage::OnStates.
    m_snmpSheet.SetEnable(on);
}
