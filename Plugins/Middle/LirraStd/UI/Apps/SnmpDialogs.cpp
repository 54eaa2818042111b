/*
 * Three dialogs edit a community, a manager and a trap destination, each in its own m_record that
 * the rows load from and save to. The manager and trap dialogs share the rows for port, IP
 * version, interface and address, written once as templates over the record type. Their two combo
 * boxes are filled by code from the document, and this must happen before a record is loaded,
 * because loading selects an entry by its text. The community and trap dialogs add checks on OK
 * after the entries are stored.
 */
#include "Plugins/Middle/LirraStd/UI/Apps/SnmpDialogs.h"

#include "Plugins/Middle/LirraStd/Document/LirraStdDocument.h"
#include "Plugins/Middle/LirraStd/Model/LirraServerApps.h"
#include "Plugins/Middle/LirraStd/UI/Apps/AppPage.h"
#include "Plugins/Middle/LirraStd/UI/Apps/ServerAppsSupport.h"
#include "Plugins/Middle/LirraStd/UI/Apps/ServerAppsUiIds.h"

#include "PluginFramework/Gui/ZoltDexmlControls.h"
#include "PluginFramework/Gui/ZoltpMessageBox.h"

#include "Platform/Gui/Controls.h"

using namespace GUI;

namespace {

constexpr const char* kApp = "SNMP";
constexpr const char* kNameChars = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ-_";

// Null for a missing dialog or control and for a control of another class, so callers test only
// the result.
CComboBox* Combo(CWnd* dialog, int id) {
    return dialog ? dynamic_cast<CComboBox*>(dialog->GetDlgItem(id)) : nullptr;
}

template <class R> ZoltpBinding CommunityNameRow(std::string R::*field) {
    return AppRow(IDC_SNMP_COM_NAME, field).Chars(kNameChars).Text(IDS_SA_COM_NAME).Width(140);
}

// The port, IP version, interface and address of a manager or trap destination.
template <class R> ZoltpBindingTable ManagerRows(const CLirraStdDocument& document, CWnd* dialog) {
    // The functions keep the document by reference and the dialog by pointer, so both must live as
    // long as the rows. The controls are looked up at each call, since the rows are built in the
    // dialog's constructor, before it has a window.
    ZoltpBinding ipVersion = CustomRow(
        IDC_SNMP_IP_VERSION,
        [&document, dialog](CZoltpPageEngine&, const void* model) {
            CComboBox* box = Combo(dialog, IDC_SNMP_IP_VERSION);
            if (!box || !model)
                return;
            // The record holds a number but the box lists names, so the number is reduced to zero
            // or not zero and the matching version's name is selected.
            const DEXML::CZoltDexmlIPVer* version =
                document.GetLirraSettings().GetIPVer(static_cast<const R*>(model)->ipVersion != 0);
            // If the version is unknown or its name is not listed, the first entry is shown;
            // saving then stores that entry's value.
            if ((!version || ZoltpSelectString(*box, version->GetName()) < 0) && box->GetCount() > 0)
                box->SetCurSel(0);
        },
        [&document, dialog](CZoltpPageEngine&, void* model) {
            CComboBox* box = Combo(dialog, IDC_SNMP_IP_VERSION);
            if (!box || !model || box->GetCurSel() < 0)
                return;
            // The name is turned back into the description's value. If it has none, or nothing is
            // selected, the record keeps the version it had.
            if (std::optional<int32_t> value = SnmpIpVersionValue(document, box->GetLBText(box->GetCurSel())))
                static_cast<R*>(model)->ipVersion = *value;
        });
    ipVersion = EntryRow(std::move(ipVersion), &R::ipVersion);
    ZoltpBinding netIf = CustomRow(
        IDC_SNMP_INTERFACE,
        [dialog](CZoltpPageEngine&, const void* model) {
            CComboBox* box = Combo(dialog, IDC_SNMP_INTERFACE);
            if (!box || !model)
                return;
            // An interface that no longer exists is not in the list, so the first one is shown in
            // its place and is what saving stores.
            if (ZoltpSelectString(*box, static_cast<const R*>(model)->bindIf) < 0 && box->GetCount() > 0)
                box->SetCurSel(0);
        },
        [dialog](CZoltpPageEngine&, void* model) {
            // Unlike the IP version, an interface with no selection, as when none is configured,
            // is stored as an empty ID.
            CComboBox* box = Combo(dialog, IDC_SNMP_INTERFACE);
            if (box && model)
                static_cast<R*>(model)->bindIf =
                    box->GetCurSel() >= 0 ? box->GetLBText(box->GetCurSel()) : "";
        });
    netIf = EntryRow(std::move(netIf), &R::bindIf);
    ZoltpBinding address =
        EntryRow(IPv4Row(IDC_SNMP_IP_ADDRESS, Member(&R::ipaddr)).Text(IDS_SA_IP_ADDRESS), &R::ipaddr);
    return {
        // Unsigned in the window, as the description's spin box counts.
        EntryRow(NumberRow(IDC_SNMP_PORT, IDC_SNMP_PORT_SPIN, nullptr, nullptr, Member(&R::port)), &R::port)
            .Text(IDS_SA_PORT),
        ipVersion.As(Platform::Ctl::ComboBox).Text(IDS_SA_IP_VERSION).Width(100),
        netIf.As(Platform::Ctl::ComboBox).Text(IDS_SA_INTERFACE_ID).Width(140),
        address,
    };
}

// The lists of IP versions and interfaces, their first entries selected.
void FillManagerLists(const CLirraStdDocument& document, CWnd* dialog) {
    // Each box is emptied first, so filling it a second time does not double its entries.
    if (CComboBox* box = Combo(dialog, IDC_SNMP_IP_VERSION)) {
        box->ResetContent();
        std::vector<std::string> names;
        document.GetIPVersionNames(names);
        for (const std::string& name : names)
            box->AddString(name);
        if (box->GetCount() > 0)
            box->SetCurSel(0);
    }
    if (CComboBox* box = Combo(dialog, IDC_SNMP_INTERFACE)) {
        box->ResetContent();
        // The IDs come from the document's configured interfaces, and the same text is what a
        // record's bindIf is matched against.
        for (const Lirra::Standard::CZoltNetIf& netIf : document.GetLirraConfigs().interfaces)
            box->AddString(netIf.id());
        if (box->GetCount() > 0)
            box->SetCurSel(0);
    }
}

// The two lists take no state of the description but its enable flags.
void DisableManagerLists(CZoltpPageEngine* engine) {
    if (!engine)
        return;
    for (int id : {IDC_SNMP_IP_VERSION, IDC_SNMP_INTERFACE}) {
        const ZoltpBinding* row = engine->Row(id);
        DEXML::CZoltDexmlElement* element = row ? engine->Element(*row) : nullptr;
        DEXML::CZoltDexmlComboBox* combo = element ? element->ToComboBox() : nullptr;
        // This only ever disables a box, so it relies on the base's UpdateControlStates having run
        // first. A row without a combo box element in the description is left as it is.
        if (CWnd* box = engine->Page() ? engine->Page()->GetDlgItem(id) : nullptr;
            combo && box && !combo->IsEnabled())
            box->EnableWindow(FALSE);
    }
}

// True means refused: the focus is already on the name and the message has been shown, so the
// caller just returns without closing.
bool RefuseEmptyCommunity(CWnd* dialog, const std::string& name) {
    if (!name.empty())
        return false;
    if (CWnd* edit = dialog->GetDlgItem(IDC_SNMP_COM_NAME))
        edit->SetFocus();
    ShowMessage(IDS_SA_COMMUNITY_EMPTY, MB_OK | MB_ICONWARNING);
    return true;
}

} // namespace

// The reverse of GetIPVer as used in ManagerRows: from a listed name to the number a record
// stores. A child of that name that is not an IP version gives none, as does an empty value, so
// callers can tell a missing value from a real 0.
std::optional<int32_t> SnmpIpVersionValue(const CLirraStdDocument& document, const std::string& name) {
    DEXML::CZoltDexmlElement* child = document.GetLirraSettings().FindChild(name);
    auto* version = dynamic_cast<DEXML::CZoltDexmlIPVer*>(child);
    DEXML::CZoltDexmlElement* value = version ? version->FindChild("CFG_LIRRA_IP_VER") : nullptr;
    if (!value || value->GetValue().empty())
        return std::nullopt;
    return DEXML::ParseItemDataSigned(value->GetValue());
}

// ---- community

CSnmpComEdit::CSnmpComEdit(CLirraStdDocument& document, CWnd* parent)
    : CZoltpDialog(
          {IDD_SA_SNMP_COMMUNITY, IDS_SA_COMMUNITY, ZoltpFormKind::Dialog},
          {
              GroupRow(0),
              CommunityNameRow(&SnmpCommunity::name),
              EntryRow(ComboRow(IDC_SNMP_ACCESS_MODE, nullptr, nullptr, Member(&SnmpCommunity::accessMode)),
                       &SnmpCommunity::accessMode)
                  .Text(IDS_SA_ACCESS_MODE)
                  .Width(140),
              GroupEndRow(),
          },
          [this] { return static_cast<void*>(&m_record); }, ServerAppLookup(document, kApp), parent), m_document(document) {}

// Entries are stored before the name is checked, because both checks read m_record. The empty name
// is tested before the taken ones, so only one message appears.
void CSnmpComEdit::OnOK() {
    if (!EntriesAccepted())
        return;
    SaveData();
    if (RefuseEmptyCommunity(this, m_record.name))
        return;
    if (RefuseTakenName(IDS_SA_COMMUNITY_TAKEN, m_record.name, m_taken)) {
        if (CWnd* edit = GetDlgItem(IDC_SNMP_COM_NAME))
            edit->SetFocus();
        return;
    }
    CDialog::OnOK();
}

// ---- manager

CSnmpMngrEdit::CSnmpMngrEdit(CLirraStdDocument& document, CWnd* parent)
    : CZoltpDialog(
          {IDD_SA_SNMP_MANAGER, IDS_SA_MANAGER, ZoltpFormKind::Dialog}, ManagerRows<SnmpManager>(document, this),
          [this] { return static_cast<void*>(&m_record); }, ServerAppLookup(document, kApp), parent), m_document(document) {}

// The boxes need their entries before a record is loaded, or the search by text would find nothing
// to select.
void CSnmpMngrEdit::ApplyDescription() {
    FillManagerLists(Lirra(), this);
    CZoltpDialog::ApplyDescription();
}

// The base sets the states of all rows first; the other way round it could enable again what was
// disabled here.
void CSnmpMngrEdit::UpdateControlStates() {
    CZoltpDialog::UpdateControlStates();
    DisableManagerLists(Engine());
}

// ---- trap destination

namespace {

// The community name goes first and the trap version last, around the four manager rows. Those are
// built for SnmpTrap, so their functions cast the model to the record this dialog edits.
ZoltpBindingTable TrapRows(const CLirraStdDocument& document, CWnd* dialog) {
    ZoltpBindingTable rows = {CommunityNameRow(&SnmpTrap::community)};
    for (ZoltpBinding& row : ManagerRows<SnmpTrap>(document, dialog))
        rows.push_back(std::move(row));
    rows.push_back(EntryRow(ComboRow(IDC_SNMP_TRAP_VERSION, nullptr, nullptr, Member(&SnmpTrap::version)),
                            &SnmpTrap::version)
                       .Text(IDS_SA_TRAP_VERSION)
                       .Width(140));
    return rows;
}

} // namespace

CSnmpTrapEdit::CSnmpTrapEdit(CLirraStdDocument& document, CWnd* parent)
    : CZoltpDialog(
          {IDD_SA_SNMP_TRAP_DEST, IDS_SA_TRAP_DEST, ZoltpFormKind::Dialog}, TrapRows(document, this),
          [this] { return static_cast<void*>(&m_record); }, ServerAppLookup(document, kApp), parent), m_document(document) {}

void CSnmpTrapEdit::ApplyDescription() {
    FillManagerLists(Lirra(), this);
    CZoltpDialog::ApplyDescription();
}

void CSnmpTrapEdit::UpdateControlStates() {
    CZoltpDialog::UpdateControlStates();
    DisableManagerLists(Engine());
}

// Only an empty name is refused. There is no check for a taken one, so several trap destinations
// may name the same community.
void CSnmpTrapEdit::OnOK() {
    if (!EntriesAccepted())
        return;
    SaveData();
    if (!RefuseEmptyCommunity(this, m_record.community))
        CDialog::OnOK();
}
