/*
 * Edits one DHCP server in a dialog that works on the member named working, with unedited kept for
 * comparison. Rows bind the plain fields, while the MAC list, the option list and the option
 * editor are filled and read by hand: OnLoaded shows them, and SaveData collects the MAC
 * addresses. Options are different, as Set and Delete change working.options at once. The rows of
 * the option list and the elements of working.options must keep the same order, because a row's
 * index is used for both. OnOK saves first, then checks the result and closes only if it holds.
 */
#include "Plugins/Middle/LirraStd/UI/Apps/DhcpdDialog.h"

#include "Plugins/Middle/LirraStd/Document/LirraStdDocument.h"

#include "Plugins/Middle/LirraStd/Model/LirraConfigs.h"
#include "Plugins/Middle/LirraStd/Model/LirraServerApps.h"
#include "Plugins/Middle/LirraStd/Model/LirraSettings.h"
#include "Plugins/Middle/LirraStd/UI/Apps/AppPage.h"
#include "Plugins/Middle/LirraStd/UI/Apps/AppsUiIds.h"
#include "Plugins/Middle/LirraStd/UI/LirraUiSupport.h"

#include "PluginFramework/Gui/ZoltDexmlControls.h"
#include "PluginFramework/Gui/ZoltpMessageBox.h"
#include "PluginFramework/Gui/ZoltpText.h"
#include "PluginFramework/ZoltpModuleResource.h"

#include "Platform/Gui/Controls.h"
#include "Platform/NumberReader.h"

#include <algorithm>

using namespace GUI;

// ---- the dialog

namespace {

constexpr const char* kCallbackChars = "abcdefghijklmnopqrstuvwxyz1234567890_ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr UINT kLeaseFlags =
    ZB_KILLFOCUS | ZB_KILLFOCUS_LOWER | ZB_LIVE_RANGE | ZB_IME_OFF | ZB_IME_RESTORE | ZB_SELECT_ON_FOCUS;

// A lease number, unsigned in the window, corrected as it is typed.
ZoltpBinding LeaseRow(int id, int spinId, int32_t DhcpdServer::*field) {
    return EntryRow(NumberRow(id, spinId, nullptr, nullptr, Member(field), kLeaseFlags), field);
}

// Gives null when there is no list of applications or no DHCP server in it. The dialog calls this
// from a lambda at each lookup, so it keeps no pointer into the description.
const DEXML::CZoltDexmlNetApp* DhcpdElement(const CLirraStdDocument& document) {
    const CLirraSettings* settings = &document.GetLirraSettings();
    const DEXML::CZoltDexmlNetAppList* list = settings ? settings->GetNetAppList() : nullptr;
    return list ? list->FindNetApp("", "DHCPd") : nullptr;
}

// All controls that are switched together by the options box. The list of items is a member object
// and not in here, so UpdateOptionControls has to switch it separately.
const int kOptionEditor[] = {IDC_DHCPD_DLG_OPT_CODE, IDC_DHCPD_DLG_OPT_SET, IDC_DHCPD_DLG_OPT_DELETE,
                             IDC_DHCPD_DLG_BINARY,   IDC_DHCPD_DLG_ADDRESS, IDC_DHCPD_DLG_STRING,
                             IDC_DHCPD_DLG_HEX,      IDC_DHCPD_DLG_DECIMAL, IDC_DHCPD_DLG_LITTLE,
                             IDC_DHCPD_DLG_UNIT8,    IDC_DHCPD_DLG_UNIT4,   IDC_DHCPD_DLG_UNIT2,
                             IDC_DHCPD_DLG_UNIT1,    IDC_DHCPD_DLG_OPTIONS};
const int kUnits[] = {IDC_DHCPD_DLG_UNIT8, IDC_DHCPD_DLG_UNIT4, IDC_DHCPD_DLG_UNIT2, IDC_DHCPD_DLG_UNIT1};

} // namespace

CDHCPdEdit::CDHCPdEdit(CLirraStdDocument& document, CWnd* parent)
    : CZoltpDialog(static_cast<const Platform::DialogTemplate*>(nullptr), parent), m_document(document) {
    // The rows are made once and used twice. MakeTemplate must come before Bind, because Bind
    // takes the table over by move and leaves nothing usable in the local variable.
    ZoltpBindingTable rows = Rows();
    MakeTemplate({IDD_APP_DHCPD_SERVER, IDS_APP_DHCPD_DLG, ZoltpFormKind::Dialog}, rows);
    Bind(
        std::move(rows), [this]() -> void* { return &working; },
        LookupUnder([this]() -> const DEXML::CZoltDexmlElement* { return DhcpdElement(Lirra()); }));
    MapCommand(IDC_DHCPD_DLG_OPT_USE, [this] { UpdateOptionControls(); });
    MapCommand(IDC_DHCPD_DLG_BINARY, [this] { OnBinaryChosen(); });
    MapCommand(IDC_DHCPD_DLG_ADDRESS, [this] { OnOtherFormatChosen(); });
    MapCommand(IDC_DHCPD_DLG_STRING, [this] { OnOtherFormatChosen(); });
    MapCommand(IDC_DHCPD_DLG_DECIMAL, [this] { OnDecimalChosen(); });
    MapCommand(IDC_DHCPD_DLG_HEX, [this] { OnHexChosen(); });
    MapCommand(IDC_DHCPD_DLG_OPT_SET, [this] { AddOrUpdateOption(); });
    MapCommand(IDC_DHCPD_DLG_OPT_DELETE, [this] { DeleteOption(); });
    MapControl(CBN_SELCHANGE, IDC_DHCPD_DLG_OPT_CODE, [this] { OnCodeChosen(); });
    MapControl(EN_CHANGE, IDC_DHCPD_DLG_CALLBACK, [this] { OnCallbackChanged(); });
    MapNotify(LVN_ITEMCHANGED, IDC_DHCPD_DLG_OPTIONS, [this](NMHDR* header, LRESULT*) {
        const auto* change = reinterpret_cast<const NMLISTVIEW*>(header);
        // The list sends this message for each change of an item's state, so selecting another row
        // brings one for the row that loses the selection and one for the row that gains it. Only
        // the change from unselected to selected shows an option. A negative index names no single
        // row and is skipped.
        if (change->iItem >= 0 && (change->uNewState & LVIS_SELECTED) && !(change->uOldState & LVIS_SELECTED))
            ShowOption(change->iItem);
    });
}

ZoltpBindingTable CDHCPdEdit::Rows() {
    ZoltpBindingTable rows = {
        CustomRow(
            IDC_DHCPD_DLG_INTERFACE,
            [this](CZoltpPageEngine&, const void*) {
                // The interface of that ID, the same text first; none: the selection stays.
                if (CComboBox* box = Combo(IDC_DHCPD_DLG_INTERFACE); box && !working.bindIf.empty())
                    ZoltpSelectString(*box, working.bindIf);
            },
            [this](CZoltpPageEngine&, void*) {
                // Saving stores two values from one choice, the interface's ID and its device
                // name. Without a selection both end up empty.
                CComboBox* box = Combo(IDC_DHCPD_DLG_INTERFACE);
                working.bindIf =
                    box && box->GetCurSel() >= 0 ? box->GetLBText(box->GetCurSel()) : std::string();
                // The device name is cleared before the search, so an ID that no interface has
                // does not keep the device of an earlier choice. The first interface with the ID
                // wins.
                working.ifDev.clear();
                for (const auto& netIf : Lirra().GetLirraConfigs().interfaces)
                    if (netIf.id() == working.bindIf) {
                        working.ifDev = netIf.devname();
                        break;
                    }
            })
            .As(Platform::Ctl::ComboBox)
            .Style(CBS_DROPDOWNLIST | WS_VSCROLL)
            .Text(IDS_APP_NETWORK_INTERFACE)
            .Width(120),
        LeaseRow(IDC_DHCPD_DLG_PERIOD, IDC_DHCPD_DLG_PERIOD_SPIN, &DhcpdServer::leasePeriod)
            .Text(IDS_APP_DHCPD_LEASE_PERIOD),
        LeaseRow(IDC_DHCPD_DLG_COUNT, IDC_DHCPD_DLG_COUNT_SPIN, &DhcpdServer::leaseCount)
            .Text(IDS_APP_DHCPD_LEASE_NUM),
        GroupRow(IDS_APP_DHCPD_LEASE_INFO),
        IPv4Row(IDC_DHCPD_DLG_FIRST, Member(&DhcpdServer::ipaddr)).Text(IDS_APP_DHCPD_FIRST),
        IPv4Row(IDC_DHCPD_DLG_MASK, Member(&DhcpdServer::subnet)).Text(IDS_APP_DHCPD_MASK),
        IPv4Row(IDC_DHCPD_DLG_GATEWAY, Member(&DhcpdServer::gateway)).Text(IDS_APP_DHCPD_GATEWAY),
        GroupEndRow(),
        GroupRow(IDS_APP_DHCPD_MACS),
        // The editable list of MAC addresses, over a frame captioned with the hint.
        StaticRow(IDC_DHCPD_DLG_MACS, IDS_APP_DHCPD_MAC_HINT).Height(60).Stretch(),
        GroupEndRow(),
    };
    rows.push_back(AppRow(IDC_DHCPD_DLG_CALLBACK, &DhcpdServer::callback)
                       .Chars(kCallbackChars)
                       .Flags(ZB_IME_OFF | ZB_IME_RESTORE)
                       .Text(IDS_APP_DHCPD_CALLBACK)
                       .Width(150));
    // This box is the only control of the option part that a row saves. The editor's other rows
    // have no field; their state is read by EditorInput when an option is set.
    rows.push_back(CheckRow(IDC_DHCPD_DLG_OPT_USE, nullptr, nullptr, Member(&DhcpdServer::optionsUsed))
                       .Text(IDS_APP_DHCPD_OPT_USE));
    // The code of the option being edited; the editor moves it.
    rows.push_back(EntryRow(ComboRow(IDC_DHCPD_DLG_OPT_CODE, nullptr, nullptr, ZoltpField(),
                                     ZoltpComboRule::ItemData, ZB_ITEM_DATA | ZB_LOAD_ONLY | ZB_NO_ENABLE),
                            &DhcpdOption::code)
                       .Style(WS_DISABLED)
                       .Text(IDS_APP_DHCPD_OPT_CODE)
                       .Width(120));
    rows.push_back(ButtonRow(IDC_DHCPD_DLG_OPT_SET, IDS_APP_DHCPD_OPT_SET).Beside().Style(WS_DISABLED));
    rows.push_back(ButtonRow(IDC_DHCPD_DLG_OPT_DELETE, IDS_APP_DELETE).Beside().Style(WS_DISABLED));
    // The buttons are created disabled and become usable through UpdateOptionControls. A button
    // marked as first begins a new set, so the format, decimal or hex, and the unit are three
    // separate choices, and a click in one does not clear the others.
    auto radio = [](int id, UINT text, bool first) {
        ZoltpBinding row = RadioRow(id, nullptr, nullptr, ZoltpField(), ZoltpChoice::Flag)
                               .Flags(ZB_LOAD_ONLY | ZB_NO_ENABLE)
                               .Style(WS_DISABLED)
                               .Text(text);
        return first ? row.Layout(ZL_NEW_GROUP) : row.Beside();
    };
    rows.push_back(radio(IDC_DHCPD_DLG_BINARY, IDS_APP_DHCPD_OPT_BINARY, true));
    rows.push_back(radio(IDC_DHCPD_DLG_ADDRESS, IDS_APP_DHCPD_OPT_ADDRESS, false));
    rows.push_back(radio(IDC_DHCPD_DLG_STRING, IDS_APP_DHCPD_OPT_STRING, false));
    rows.push_back(radio(IDC_DHCPD_DLG_DECIMAL, IDS_APP_DHCPD_OPT_DECIMAL, true));
    rows.push_back(radio(IDC_DHCPD_DLG_HEX, IDS_APP_DHCPD_OPT_HEX, false));
    rows.push_back(CheckRow(IDC_DHCPD_DLG_LITTLE, nullptr, nullptr, ZoltpField())
                       .Flags(ZB_LOAD_ONLY | ZB_NO_ENABLE)
                       .Style(WS_DISABLED)
                       .Text(IDS_APP_DHCPD_OPT_LITTLE));
    rows.push_back(GroupRow(IDS_APP_DHCPD_OPT_UNIT));
    rows.push_back(radio(IDC_DHCPD_DLG_UNIT8, IDS_APP_DHCPD_OPT_8, true));
    rows.push_back(radio(IDC_DHCPD_DLG_UNIT4, IDS_APP_DHCPD_OPT_4, false));
    rows.push_back(radio(IDC_DHCPD_DLG_UNIT2, IDS_APP_DHCPD_OPT_2, false));
    rows.push_back(radio(IDC_DHCPD_DLG_UNIT1, IDS_APP_DHCPD_OPT_1, false));
    rows.push_back(GroupEndRow());
    rows.push_back(StaticRow(IDC_DHCPD_DLG_ITEMS, IDS_APP_DHCPD_OPT_ITEMS).Height(60).Stretch());
    rows.push_back(GroupRow(IDS_APP_DHCPD_OPT_LIST));
    rows.push_back(ListRow(IDC_DHCPD_DLG_OPTIONS, 60).Style(LVS_REPORT | WS_DISABLED));
    rows.push_back(GroupEndRow());
    return rows;
}

// False also stands for a missing window or control, so EditorInput and the handlers need no tests
// of their own.
bool CDHCPdEdit::Checked(int id) const {
    auto* button = GetSafeHwnd() ? dynamic_cast<CButton*>(GetDlgItem(id)) : nullptr;
    return button && button->GetCheck() == BST_CHECKED;
}

void CDHCPdEdit::Check(int id, bool checked) {
    if (auto* button = GetSafeHwnd() ? dynamic_cast<CButton*>(GetDlgItem(id)) : nullptr)
        button->SetCheck(checked ? BST_CHECKED : BST_UNCHECKED);
}

void CDHCPdEdit::Enable(int id, bool enable) {
    if (CWnd* control = GetSafeHwnd() ? GetDlgItem(id) : nullptr)
        control->EnableWindow(enable);
}

CComboBox* CDHCPdEdit::Combo(int id) const {
    return GetSafeHwnd() ? dynamic_cast<CComboBox*>(GetDlgItem(id)) : nullptr;
}

CListCtrl* CDHCPdEdit::Options() const {
    return GetSafeHwnd() ? dynamic_cast<CListCtrl*>(GetDlgItem(IDC_DHCPD_DLG_OPTIONS)) : nullptr;
}

void CDHCPdEdit::InitialSetup() {
    // Both lists are created over static frames from the template, so the IDs used here must be
    // those of the two StaticRow entries in Rows.
    m_macs.Create(this, IDC_DHCPD_DLG_MACS);
    m_items.Create(this, IDC_DHCPD_DLG_ITEMS);
    // The items follow the options box, which may be unchecked; UpdateOptionControls enables them
    // later.
    m_items.EnableWindow(FALSE);
    if (CListCtrl* list = Options()) {
        // Deleting column 0 moves the others down, so the loop always takes the first until none
        // is left. Without it a second call would add the columns again.
        while (list->GetColumnCount() > 0)
            list->DeleteColumn(0);
        list->ModifyStyle(0, LVS_SHOWSELALWAYS | LVS_SINGLESEL);
        list->SetExtendedStyle(list->GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
        // The object does its work by its lifetime, so it has to be declared before the captions
        // are loaded and last until the end of the block.
        CZoltpStaticModuleResource resources;
        // The order of the columns is fixed by SetOptionRow, which writes its cells by number and
        // finds an option's row by the code in column 1. A column moved or inserted here has to be
        // moved there too.
        const std::pair<UINT, int> columns[] = {{IDS_APP_DHCPD_COL_FORMAT, 64},
                                                {IDS_APP_DHCPD_COL_CODE, 70},
                                                {IDS_APP_DHCPD_COL_LENGTH, 55},
                                                {IDS_APP_DHCPD_COL_ORDER, 95},
                                                {IDS_APP_DHCPD_COL_ITEMS, 85}};
        int column = 0;
        for (const auto& [text, width] : columns)
            list->InsertColumn(column++, ZoltpLoadString(text).c_str(), LVCFMT_LEFT, width);
    }
}

void CDHCPdEdit::ApplyDescription() {
    // The list is filled before the base class is called, because loading the interface row can
    // only select an item that is already there. Item 0 is selected beforehand and stays if the
    // server has no interface or one that is not in the list.
    if (CComboBox* box = Combo(IDC_DHCPD_DLG_INTERFACE)) {
        box->ResetContent();
        for (const auto& netIf : Lirra().GetLirraConfigs().interfaces)
            box->AddString(netIf.id());
        if (box->GetCount() > 0)
            box->SetCurSel(0);
    }
    CZoltpDialog::ApplyDescription();
    // The base class may have changed the state of the code list, so it is disabled after that
    // call. It becomes usable again only with the options box.
    Enable(IDC_DHCPD_DLG_OPT_CODE, false);
    // The box is checked before UpdateOptionControls is called, since that method reads the box
    // and not the working copy. Called the other way round, it would clear and disable the editor.
    if (working.optionsUsed) {
        Check(IDC_DHCPD_DLG_OPT_USE, true);
        UpdateOptionControls();
    }
}

void CDHCPdEdit::OnLoaded() {
    m_macs.SetItems(working.reservedMacs);
    // The old rows are removed first, so a second load does not leave rows of options that are no
    // longer there.
    if (CListCtrl* list = Options())
        list->DeleteAllItems();
    // Adding the options in their stored order gives each the row of its own index, which
    // ShowOption and DeleteOption rely on. This needs distinct codes, as SetOptionRow reuses a row
    // that already has the code.
    for (const DhcpdOption& option : working.options)
        SetOptionRow(option);
}

void CDHCPdEdit::SaveData() {
    CZoltpDialog::SaveData();
    // The list is rebuilt from nothing, because a refused OK leaves the dialog open and this
    // method runs again at the next try.
    working.reservedMacs.clear();
    // Blank lines and repeated addresses are dropped, and the order of the rest is kept: the lines
    // A, blank, B, A give A, B. The comparison is of the exact text, so two spellings of one
    // address count as two. OnOK compares the lease count with the number left over.
    for (const std::string& mac : m_macs.GetItems())
        if (!Trim(mac).empty() && std::find(working.reservedMacs.begin(), working.reservedMacs.end(), mac) ==
                                      working.reservedMacs.end())
            working.reservedMacs.push_back(mac);
}

// The entries are tested first, so nothing is saved from fields that are not accepted. The two
// later checks read the working copy and therefore come after SaveData. A refusal leaves the
// dialog open with the working copy already updated, and the next OK saves over it.
void CDHCPdEdit::OnOK() {
    if (!EntriesAccepted())
        return;
    SaveData();
    if (const auto* model = dynamic_cast<const CLirraDhcpd*>(FindAppModel(Lirra(), "DHCPd"))) {
        const bool taken =
            std::any_of(model->servers.begin(), model->servers.end(),
                        [&](const DhcpdServer& held) { return held.bindIf == working.bindIf; });
        // The server being edited may itself be among those in the model, so its own interface is
        // found as taken. A clash is therefore reported only if the interface was changed: keeping
        // the first one passes, and moving to one held by another server is refused.
        if (taken && working.bindIf != unedited.bindIf) {
            ShowMessage(IDS_APP_DHCPD_SAME_INTERFACE, MB_OK | MB_ICONWARNING);
            return;
        }
    }
    // Each reserved address needs a lease of its own: three addresses with a count of two are
    // refused, with three they pass. The size is cast to a signed number, since otherwise a
    // negative count would be compared as a huge unsigned one and pass.
    if (working.leaseCount < int32_t(working.reservedMacs.size())) {
        ShowMessage(IDS_APP_DHCPD_LEASE_BELOW_MACS, MB_OK | MB_ICONWARNING);
        return;
    }
    // The version of CDialog is called directly, since the data is already saved and checked and
    // only the closing is left.
    CDialog::OnOK();
}

void CDHCPdEdit::UpdateOptionControls() {
    const bool on = Checked(IDC_DHCPD_DLG_OPT_USE);
    if (!on) {
        // Switching off empties the editor only. The options in the working copy and their rows
        // stay, so checking the box again brings them back into use.
        for (int id : {IDC_DHCPD_DLG_BINARY, IDC_DHCPD_DLG_ADDRESS, IDC_DHCPD_DLG_STRING, IDC_DHCPD_DLG_HEX,
                       IDC_DHCPD_DLG_DECIMAL, IDC_DHCPD_DLG_LITTLE, IDC_DHCPD_DLG_UNIT8, IDC_DHCPD_DLG_UNIT4,
                       IDC_DHCPD_DLG_UNIT2, IDC_DHCPD_DLG_UNIT1})
            Check(id, false);
        m_items.SetItems({});
    }
    // With the box checked the whole editor is enabled, whatever the format. The handlers of the
    // format, decimal and hex buttons then narrow it to what fits the choice.
    for (int id : kOptionEditor)
        Enable(id, on);
    m_items.EnableWindow(on);
}

// Leads from one default to the next: with nothing chosen below the format, decimal is checked,
// and OnDecimalChosen then checks the one-byte unit. If hex was already chosen, it stays, and the
// call of OnDecimalChosen returns without touching the units.
void CDHCPdEdit::OnBinaryChosen() {
    if (!Checked(IDC_DHCPD_DLG_BINARY))
        return;
    for (int id : {IDC_DHCPD_DLG_HEX, IDC_DHCPD_DLG_DECIMAL, IDC_DHCPD_DLG_LITTLE})
        Enable(id, true);
    if (!Checked(IDC_DHCPD_DLG_HEX) && !Checked(IDC_DHCPD_DLG_DECIMAL))
        Check(IDC_DHCPD_DLG_DECIMAL, true);
    OnDecimalChosen();
}

// Number base, byte order and unit belong to the binary format. They are cleared as well as
// disabled, because EditorInput reads the check marks even of disabled buttons.
void CDHCPdEdit::OnOtherFormatChosen() {
    for (int id : {IDC_DHCPD_DLG_HEX, IDC_DHCPD_DLG_DECIMAL, IDC_DHCPD_DLG_LITTLE, IDC_DHCPD_DLG_UNIT8,
                   IDC_DHCPD_DLG_UNIT4, IDC_DHCPD_DLG_UNIT2, IDC_DHCPD_DLG_UNIT1}) {
        Check(id, false);
        Enable(id, false);
    }
}

void CDHCPdEdit::OnDecimalChosen() {
    if (!Checked(IDC_DHCPD_DLG_DECIMAL))
        return;
    for (int id : kUnits)
        Enable(id, true);
    // A unit chosen earlier is kept; one byte is only the default when none is checked.
    if (std::none_of(std::begin(kUnits), std::end(kUnits), [this](int id) { return Checked(id); }))
        Check(IDC_DHCPD_DLG_UNIT1, true);
}

// Clearing the units makes EditorInput report a unit of 0. ShowOption reads the same convention
// the other way: a binary option without a known unit is shown as hex.
void CDHCPdEdit::OnHexChosen() {
    for (int id : kUnits) {
        Enable(id, false);
        Check(id, false);
    }
}

// Only gathers what the controls show and judges nothing: no format gives -1 and no unit gives 0,
// and MakeDhcpdOption decides whether the combination is valid.
DhcpdOptionInput CDHCPdEdit::EditorInput() {
    DhcpdOptionInput input;
    input.format = Checked(IDC_DHCPD_DLG_BINARY)    ? kDhcpdBinary
                   : Checked(IDC_DHCPD_DLG_ADDRESS) ? kDhcpdAddress
                   : Checked(IDC_DHCPD_DLG_STRING)  ? kDhcpdString
                                                    : -1;
    input.decimal = Checked(IDC_DHCPD_DLG_DECIMAL);
    input.unit = Checked(IDC_DHCPD_DLG_UNIT8)   ? 8
                 : Checked(IDC_DHCPD_DLG_UNIT4) ? 4
                 : Checked(IDC_DHCPD_DLG_UNIT2) ? 2
                 : Checked(IDC_DHCPD_DLG_UNIT1) ? 1
                                                : 0;
    input.littleEndian = Checked(IDC_DHCPD_DLG_LITTLE);
    // The item data is cut to one byte, the size of an option code. Without a selection the code
    // keeps its initial value, which is why AddOrUpdateOption tests the selection first.
    if (CComboBox* box = Combo(IDC_DHCPD_DLG_OPT_CODE); box && box->GetCurSel() >= 0)
        input.code = uint8_t(int(box->GetItemData(box->GetCurSel())) & 0xFF);
    input.items = m_items.GetItems();
    return input;
}

void CDHCPdEdit::AddOrUpdateOption() {
    // The code comes from the option list's item: without a chosen item
    // there is nothing to add.
    CComboBox* codes = Combo(IDC_DHCPD_DLG_OPT_CODE);
    if (!codes || codes->GetCurSel() < 0)
        return;
    // The option is made completely before anything is changed, so an error leaves the working
    // copy, the list and the editor as they were.
    const DhcpdOptionResult made = MakeDhcpdOption(EditorInput());
    if (!made.option) {
        if (made.error.argument.empty())
            ShowMessage(made.error.message, MB_OK | MB_ICONERROR);
        else
            ShowMessage(made.error.message, {made.error.argument}, MB_OK | MB_ICONERROR);
        return;
    }
    const DhcpdOption& option = *made.option;
    // The editor gets back the items as the finished option holds them, so it shows what is stored
    // and not what was typed.
    m_items.SetItems(option.data);
    // The code is the key. An option with the same code is replaced in its place, and a new one
    // goes to the end. SetOptionRow does the same with the rows, so the two orders stay in step.
    auto held = std::find_if(working.options.begin(), working.options.end(),
                             [&](const DhcpdOption& o) { return o.code == option.code; });
    if (held != working.options.end())
        *held = option;
    else
        working.options.push_back(option);
    SetOptionRow(option);
}

void CDHCPdEdit::SetOptionRow(const DhcpdOption& option) {
    CListCtrl* list = Options();
    if (!list)
        return;
    // The row of that code: its cell holds the code alone, as written below.
    int row = -1;
    // The code is read back from the text of its cell, and a cell that is not a number from 0 to
    // 255 matches nothing. The search ends with the first match; without one, row stays -1 and a
    // new row is added below.
    for (int i = 0; i < list->GetItemCount() && row < 0; ++i) {
        int64_t code = -1;
        if (Platform::ParseInteger(list->GetItemText(i, 1), 0, 255, code) && code == option.code)
            row = i;
    }
    CZoltpStaticModuleResource resources;
    const std::string format = ZoltpLoadString(option.format == kDhcpdBinary    ? IDS_APP_DHCPD_FMT_BINARY
                                               : option.format == kDhcpdAddress ? IDS_APP_DHCPD_FMT_ADDRESS
                                                                                : IDS_APP_DHCPD_FMT_STRING);
    // Only 0 and 1 name a byte order; any other value gets a dash, for options where the order has
    // no meaning.
    const std::string order = option.endian == 0   ? ZoltpLoadString(IDS_APP_DHCPD_BIG_ENDIAN)
                              : option.endian == 1 ? ZoltpLoadString(IDS_APP_DHCPD_LITTLE_ENDIAN)
                                                   : std::string("-");
    // A new row goes to the end, where AddOrUpdateOption puts a new option too. The other cells
    // can only be set once the row exists, so its index is taken from the insertion.
    if (row < 0)
        row = list->InsertItem(list->GetItemCount(), format.c_str());
    else
        list->SetItemText(row, 0, format.c_str());
    list->SetItemText(row, 1, FormatSigned(option.code).c_str());
    list->SetItemText(row, 2, FormatSigned(int64_t(option.length)).c_str());
    list->SetItemText(row, 3, order.c_str());
    list->SetItemText(row, 4, FormatSigned(int64_t(option.data.size())).c_str());
}

void CDHCPdEdit::DeleteOption() {
    CListCtrl* list = Options();
    // The list allows a single selection, so the first selected row is the only one. No list and
    // no selection both give -1, and nothing is deleted.
    const int row = list ? list->GetNextItem(-1, LVNI_SELECTED) : -1;
    if (row < 0)
        return;
    m_items.SetItems({});
    list->DeleteItem(row);
    // The same index removes the option from the working copy, which is right only while rows and
    // options have the same order. Leaving out either deletion would shift all later rows against
    // their options.
    if (size_t(row) < working.options.size())
        working.options.erase(working.options.begin() + row);
}

// Clears the marks and the items but leaves the code list and the enabled states alone; ShowOption
// sets those afterwards.
void CDHCPdEdit::ClearOptionEditor() {
    for (int id : {IDC_DHCPD_DLG_BINARY, IDC_DHCPD_DLG_ADDRESS, IDC_DHCPD_DLG_STRING, IDC_DHCPD_DLG_HEX,
                   IDC_DHCPD_DLG_DECIMAL, IDC_DHCPD_DLG_LITTLE, IDC_DHCPD_DLG_UNIT8, IDC_DHCPD_DLG_UNIT4,
                   IDC_DHCPD_DLG_UNIT2, IDC_DHCPD_DLG_UNIT1})
        Check(id, false);
    m_items.SetItems({});
}

void CDHCPdEdit::ShowOption(int index) {
    // Selection messages can arrive while the dialog is still being filled, and the test keeps
    // them from overwriting the editor. The index comes from a row and is checked against the
    // options before use.
    if (!IsFilled() || index < 0 || size_t(index) >= working.options.size())
        return;
    const DhcpdOption option = working.options[size_t(index)];
    // The editor is emptied first, because the code below only sets marks: a little-endian mark or
    // a unit left from the previous option would otherwise remain.
    ClearOptionEditor();
    const bool binary = option.format == kDhcpdBinary;
    Check(binary                           ? IDC_DHCPD_DLG_BINARY
          : option.format == kDhcpdAddress ? IDC_DHCPD_DLG_ADDRESS
                                           : IDC_DHCPD_DLG_STRING,
          true);
    for (int id : {IDC_DHCPD_DLG_HEX, IDC_DHCPD_DLG_DECIMAL, IDC_DHCPD_DLG_LITTLE})
        Enable(id, binary);
    // The code is looked up by item data and not by text. If the list has no such code, the
    // previous selection stays.
    if (CComboBox* box = Combo(IDC_DHCPD_DLG_OPT_CODE))
        for (int i = 0; i < box->GetCount(); ++i)
            if (int(box->GetItemData(i)) == option.code) {
                box->SetCurSel(i);
                break;
            }
    if (option.endian == 1)
        Check(IDC_DHCPD_DLG_LITTLE, true);
    if (binary) {
        // The unit decides how a binary option is shown. An octet value of 4 checks decimal and
        // the four-byte unit and enables the units; a value other than 1, 2, 4 or 8 checks hex and
        // disables them.
        const int unit = option.octet == 1   ? IDC_DHCPD_DLG_UNIT1
                         : option.octet == 2 ? IDC_DHCPD_DLG_UNIT2
                         : option.octet == 4 ? IDC_DHCPD_DLG_UNIT4
                         : option.octet == 8 ? IDC_DHCPD_DLG_UNIT8
                                             : 0;
        Check(unit ? IDC_DHCPD_DLG_DECIMAL : IDC_DHCPD_DLG_HEX, true);
        if (unit)
            Check(unit, true);
        for (int id : kUnits)
            Enable(id, unit != 0);
    }
    m_items.SetItems(option.data);
}

// Choosing a code that already has an option brings that option into the editor, so Set then
// changes it. For a new code the editor keeps its contents. ShowOption sets the selection by code,
// which sends no CBN_SELCHANGE, so this handler is not entered again.
void CDHCPdEdit::OnCodeChosen() {
    CComboBox* box = Combo(IDC_DHCPD_DLG_OPT_CODE);
    if (!IsFilled() || !box || box->GetCurSel() < 0)
        return;
    const int code = int(box->GetItemData(box->GetCurSel())) & 0xFF;
    for (size_t i = 0; i < working.options.size(); ++i)
        if (working.options[i].code == code) {
            ShowOption(int(i));
            return;
        }
}

void CDHCPdEdit::OnCallbackChanged() {
    CWnd* edit = GetDlgItem(IDC_DHCPD_DLG_CALLBACK);
    if (!IsFilled() || !edit)
        return;
    const std::string typed = edit->GetWindowText();
    const std::string clean = CleanCallbackName(typed);
    // Setting the text sends EN_CHANGE and so enters this handler again. The comparison ends that:
    // once the text equals its cleaned form, nothing is written.
    if (clean != typed)
        edit->SetWindowText(clean);
}
