/*
 * Runs the two modal editors behind the forwarding lists, each on its own copy of one record in a
 * public member that the caller fills before DoModal and reads back after IDOK. Row bindings carry
 * the route's values; the filter's protocol, ports and ICMP type go through ApplyDescription,
 * OnLoaded and OnSaved instead. Both OnOK methods ask EntriesAccepted, then save, then test the
 * saved record, and reach CDialog::OnOK only when it passes. The protocol and type choices come
 * from the document's settings description, where a combo index doubles as an index into the item
 * list.
 */
#include "Plugins/Middle/LirraStd/UI/Forwarding/ForwardingDialogs.h"

#include "Plugins/Middle/LirraStd/Document/LirraStdDocument.h"
#include "Plugins/Middle/LirraStd/UI/Apps/AppPage.h"
#include "Plugins/Middle/LirraStd/UI/Forwarding/ForwardingIds.h"
#include "Plugins/Middle/LirraStd/UI/LirraUiSupport.h"

#include "PluginFramework/Gui/ZoltDexmlControls.h"
#include "PluginFramework/Gui/ZoltpMessageBox.h"
#include "PluginFramework/Gui/ZoltpText.h"

#include "Encoding/Babel.h"
#include "Platform/Gui/Controls.h"

using namespace GUI;

namespace {

// The dialogs' rows take no description control.
const DEXML::CZoltDexmlElement* NoDescription(const ZoltpBinding&) {
    return nullptr;
}

// The combo's entries: the project's interface IDs, sorted.
void FillInterfaces(const CLirraStdDocument& document, CComboBox* box) {
    if (!box)
        return;
    // Emptied first, so loading the dialog again does not list each interface twice.
    box->ResetContent();
    for (const Lirra::Standard::CZoltNetIf& netIf : document.GetLirraConfigs().interfaces)
            box->AddString(netIf.id());
}

// Compares the whole text with case, so "eth1" does not find "eth10". A null box or an unknown
// text gives -1, which SetCurSel takes as clearing the selection.
int FindExact(CComboBox* box, const std::string& text) {
    for (int i = 0; box && i < box->GetCount(); ++i)
        if (box->GetLBText(i) == text)
            return i;
    return -1;
}

// The protocol choices' data: IP protocol numbers, 0 for none set.
constexpr const char* kProtocolNotSet = "0";
// Compared as text with the item data, so only exactly "1" counts as ICMP.
constexpr const char* kProtocolIcmp = "1";

} // namespace

// Goes from the document to its "Forwarding" category and on to the control that NetAppControlOf
// names for the field. Each step may come up empty, and the result is then null, so callers test
// it. The combo belongs to the settings description: read it, do not delete it.
DEXML::CZoltDexmlComboBox* ForwardingChoices(const CLirraStdDocument* document,
                                             std::string ForwardingFilter::*field) {
    const NetAppControl control = NetAppControlOf(field);
    DEXML::CZoltDexmlElement* category = document ? document->GetLirraSettings().FindChild("Forwarding") : nullptr;
    DEXML::CZoltDexmlElement* element =
        category && control.parameter ? category->FindParameterControl(control.parameter, control.control)
                                      : nullptr;
    return element ? element->ToComboBox() : nullptr;
}

// Searches the items from the front, so the first one with equal data wins. The view's filter list
// uses it for the protocol and type columns; a value the description does not list leaves an empty
// cell there.
std::string ForwardingChoiceText(const CLirraStdDocument* document, std::string ForwardingFilter::*field,
                                 const std::string& data) {
    const DEXML::CZoltDexmlComboBox* combo = ForwardingChoices(document, field);
    if (combo)
        for (const DEXML::CZoltDexmlComboBox::Item& item : combo->GetItems())
            if (item.data == data)
                return item.Shown();
    return std::string();
}

// ---- route

CForwardingRteEdit::CForwardingRteEdit(CLirraStdDocument& document, CWnd* parent)
    : CZoltpDialog(
          {IDD_FWD_ROUTE, IDS_FWD_ROUTE_CAPTION, ZoltpFormKind::Dialog},
          {
              GroupRow(IDS_FWD_GROUP_ROUTES),
              IPv4Row(IDC_RTE_DESTINATION, Member(&ForwardingRoute::ipaddr)).Text(IDS_FWD_COL_DESTINATION),
              IPv4Row(IDC_RTE_MASK, Member(&ForwardingRoute::subnet)).Text(IDS_FWD_COL_MASK),
              IPv4Row(IDC_RTE_GATEWAY, Member(&ForwardingRoute::gateway)).Text(IDS_FWD_COL_GATEWAY),
              CustomRow(
                  IDC_RTE_INTERFACE,
                  [&document](CZoltpPageEngine& engine, const void* model) {
                      auto* box = dynamic_cast<CComboBox*>(engine.Page()->GetDlgItem(IDC_RTE_INTERFACE));
                      // Filling comes before selecting, as ResetContent drops the selection. The
                      // combo sorts itself, so the device is looked up by its text and not by its
                      // place in the document. A device that is no longer an interface of the
                      // project leaves nothing selected.
                      FillInterfaces(document, box);
                      if (box && model)
                          box->SetCurSel(FindExact(box, static_cast<const ForwardingRoute*>(model)->device));
                  },
                  [](CZoltpPageEngine& engine, void* model) {
                      auto* box = dynamic_cast<CComboBox*>(engine.Page()->GetDlgItem(IDC_RTE_INTERFACE));
                      // Stores the text, not the index. No selection gives an empty device, which
                      // OnOK then refuses.
                      if (box && model)
                          static_cast<ForwardingRoute*>(model)->device =
                              box->GetCurSel() >= 0 ? box->GetLBText(box->GetCurSel()) : std::string();
                  })
                  .As(Platform::Ctl::ComboBox)
                  .Style(CBS_SORT)
                  .Text(IDS_FWD_COL_INTERFACE),
              GroupEndRow(),
          },
          [this] { return static_cast<void*>(&route); },
          [](const ZoltpBinding& row) { return const_cast<DEXML::CZoltDexmlElement*>(NoDescription(row)); },
          parent),
      m_document(document) {
    // Set in the body because the base class is constructed before the route member exists; the
    // base only gets a function that returns its address later. The view replaces the whole record
    // before DoModal.
    route.ipaddr = route.subnet = route.gateway = "0.0.0.0";
}

// Disabling the combo leaves its selection alone, so a save still returns the selected device.
void CForwardingRteEdit::UpdateControlStates() {
    // The global route's interface is the global interface's.
    if (CWnd* box = GetDlgItem(IDC_RTE_INTERFACE))
        box->EnableWindow(!route.globalDevice);
}

void CForwardingRteEdit::OnOK() {
    if (!EntriesAccepted())
        return;
    // The device reaches route only through the row's save function, so the test below has to come
    // after this. When it fails, route already holds the new entries, but the view copies it back
    // only after IDOK and its own record stays as it was.
    SaveData();
    if (route.device.empty()) {
        ShowMessage(IDS_FWD_EMPTY_FIELD, MB_ICONERROR | MB_TOPMOST);
        return;
    }
    CDialog::OnOK();
}

// ---- filter

CForwardingFltEdit::CForwardingFltEdit(CLirraStdDocument& document, CWnd* parent)
    : CZoltpDialog(
          {IDD_FWD_FILTER, IDS_FWD_FILTER_CAPTION, ZoltpFormKind::Dialog},
          {
              GroupRow(IDS_FWD_GROUP_FILTER),
              CustomRow(IDC_FLT_PROTOCOL, nullptr, nullptr)
                  .As(Platform::Ctl::ComboBox)
                  .Text(IDS_FWD_COL_PROTOCOL),
              CustomRow(IDC_FLT_RECEIVE_PORT, nullptr, nullptr)
                  .As(Platform::Ctl::Edit)
                  .Style(WS_DISABLED)
                  .Between(0, 65535)
                  .Text(IDS_FWD_RECEIVE_PORT)
                  .Width(60),
              CustomRow(IDC_FLT_ICMP_TYPE, nullptr, nullptr)
                  .As(Platform::Ctl::ComboBox)
                  .Style(WS_DISABLED)
                  .Text(IDS_FWD_COL_ICMP_TYPE)
                  .Width(160),
              IPv4Row(IDC_FLT_FORWARD_ADDRESS, Member(&ForwardingFilter::fwip))
                  .Text(IDS_FWD_COL_FORWARD_ADDRESS),
              CustomRow(IDC_FLT_FORWARD_PORT, nullptr, nullptr)
                  .As(Platform::Ctl::Edit)
                  .Style(ES_NUMBER)
                  .Between(0, 65535)
                  .Text(IDS_FWD_FORWARD_PORT)
                  .Width(60),
              GroupEndRow(),
          },
          [this] { return static_cast<void*>(&filter); },
          [](const ZoltpBinding& row) { return const_cast<DEXML::CZoltDexmlElement*>(NoDescription(row)); },
          parent),
      m_document(document) {
    // A new filter starts with no protocol set, and ApplyDescription keeps both ports disabled
    // while unset is true.
    filter.unset = true;
    filter.dstport = filter.fwport = "0";
    filter.fwip = "0.0.0.0";
    // Windows sends CBN_SELCHANGE for the user's choice only, not for SetCurSel, so
    // ApplyDescription sets the control states itself.
    MapControl(CBN_SELCHANGE, IDC_FLT_PROTOCOL, [this] { OnProtocolChanged(); });
}

void CForwardingFltEdit::Enable(int id, bool on) {
    if (CWnd* control = GetDlgItem(id))
        control->EnableWindow(on);
}

// Turns the combo's index back into the item's data, which holds only while the combo lists the
// items in the description's order; this combo must therefore not be sorted. Were the items' data
// "0", "1" and "6", index 1 would give "1", ICMP. An index outside the item list counts as no
// choice.
std::string CForwardingFltEdit::SelectedProtocol() const {
    auto* protocols = dynamic_cast<CComboBox*>(GetDlgItem(IDC_FLT_PROTOCOL));
    const DEXML::CZoltDexmlComboBox* element = ForwardingChoices(&Lirra(), &ForwardingFilter::proto);
    const int selected = protocols ? protocols->GetCurSel() : -1;
    // Nothing chosen: no protocol, and the dialog reads as a port filter.
    return element && selected >= 0 && size_t(selected) < element->GetItems().size()
               ? element->GetItems()[size_t(selected)].data
               : std::string();
}

// Fills both combos and selects the filter's stored protocol and type by their data. The control
// states are set in two steps: first as for a filter without an ICMP type, then turned round if
// the type is found.
void CForwardingFltEdit::ApplyDescription() {
    auto* protocols = dynamic_cast<CComboBox*>(GetDlgItem(IDC_FLT_PROTOCOL));
    auto* types = dynamic_cast<CComboBox*>(GetDlgItem(IDC_FLT_ICMP_TYPE));
    if (const DEXML::CZoltDexmlComboBox* element = ForwardingChoices(&Lirra(), &ForwardingFilter::proto);
        element && protocols) {
        DEXML::ApplyTo(*element, protocols, false);
        const auto& items = element->GetItems();
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i].data == filter.proto) {
                protocols->SetCurSel(int(i));
                break;
            }
    }
    const DEXML::CZoltDexmlComboBox* typeElement = ForwardingChoices(&Lirra(), &ForwardingFilter::type);
    if (typeElement && types)
        DEXML::ApplyTo(*typeElement, types, false);
    Enable(IDC_FLT_ICMP_TYPE, false);
    Enable(IDC_FLT_RECEIVE_PORT, !filter.unset);
    Enable(IDC_FLT_FORWARD_PORT, !filter.unset);
    if (typeElement && types) {
        const auto& items = typeElement->GetItems();
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i].data == filter.type) {
                // A type the description lists marks an ICMP filter, for OnSaved leaves the type
                // empty with other protocols. Ports mean nothing to ICMP, so both are disabled
                // again after the lines above may have enabled them.
                types->SetCurSel(int(i));
                Enable(IDC_FLT_ICMP_TYPE, true);
                Enable(IDC_FLT_RECEIVE_PORT, false);
                Enable(IDC_FLT_FORWARD_PORT, false);
                break;
            }
    }
}

// The port rows have no load function, so their texts are set here.
void CForwardingFltEdit::OnLoaded() {
    SetDlgItemText(IDC_FLT_RECEIVE_PORT, filter.dstport.c_str());
    SetDlgItemText(IDC_FLT_FORWARD_PORT, filter.fwport.c_str());
}

// "0" disables ports and type, "1" leaves only the type, and other values open both ports: "17" is
// neither unset nor ICMP, so the ports are on and the type is off. Only the states change; typed
// ports stay visible until OnSaved decides what counts.
void CForwardingFltEdit::OnProtocolChanged() {
    const std::string protocol = SelectedProtocol();
    const bool unset = protocol == kProtocolNotSet;
    const bool icmp = protocol == kProtocolIcmp;
    Enable(IDC_FLT_RECEIVE_PORT, !unset && !icmp);
    Enable(IDC_FLT_FORWARD_PORT, !unset && !icmp);
    Enable(IDC_FLT_ICMP_TYPE, icmp);
}

void CForwardingFltEdit::OnSaved() {
    // The rows gave the forward address.
    filter.fwip = Trim(filter.fwip);
    // The protocol comes first: unset and icmp follow from it, and they decide below which fields
    // are read.
    filter.proto = SelectedProtocol();
    filter.unset = filter.proto == kProtocolNotSet;
    filter.icmp = filter.proto == kProtocolIcmp;
    // Cleared before the branches, so no port or type from an earlier protocol stays in the
    // record.
    filter.dstport.clear();
    filter.type.clear();
    if (!filter.unset && !filter.icmp) {
        // Read for port filters only, since a disabled field can still show a port typed before
        // the protocol was changed.
        filter.dstport = Trim(GetDlgItem(IDC_FLT_RECEIVE_PORT)->GetWindowText());
    } else if (filter.unset) {
        SetDlgItemText(IDC_FLT_RECEIVE_PORT, "");
    }
    if (filter.icmp) {
        auto* types = dynamic_cast<CComboBox*>(GetDlgItem(IDC_FLT_ICMP_TYPE));
        const DEXML::CZoltDexmlComboBox* typeElement = ForwardingChoices(&Lirra(), &ForwardingFilter::type);
        const int type = types ? types->GetCurSel() : -1;
        if (typeElement && type >= 0 && size_t(type) < typeElement->GetItems().size())
            filter.type = typeElement->GetItems()[size_t(type)].data;
    }
    if (filter.unset || filter.icmp) {
        filter.fwport.clear();
        SetDlgItemText(IDC_FLT_FORWARD_PORT, "");
    } else {
        filter.fwport = Trim(GetDlgItem(IDC_FLT_FORWARD_PORT)->GetWindowText());
    }
}

void CForwardingFltEdit::OnOK() {
    if (!EntriesAccepted())
        return;
    SaveData();
    // Compared as text after OnSaved has trimmed it. The address is required whatever the
    // protocol, even when none is set.
    if (filter.fwip == "0.0.0.0") {
        ShowMessage(IDS_FWD_BAD_ADDRESS, MB_ICONERROR | MB_TOPMOST);
        return;
    }
    // Without settings to compare with, the check for duplicates is left out.
    if (forwarding)
        for (size_t i = 0; i < forwarding->filters.size(); ++i) {
            // An edited filter would otherwise clash with its own stored record. For a new one
            // index is -1, which matches no position, so it is compared with the whole list.
            if (int(i) == index)
                continue;
            const ForwardingFilter& other = forwarding->filters[i];
            // ICMP filters clash by type, others by protocol and receive port together: "6" with
            // "80" clashes with another "6" and "80", but not with "17" and "80". The forward
            // address and port play no part, as one incoming port cannot go to two targets.
            const bool same = filter.icmp ? other.type == filter.type
                                          : other.proto == filter.proto && other.dstport == filter.dstport;
            if (same) {
                ShowMessage(IDS_FWD_DUPLICATE_FILTER, MB_ICONERROR | MB_TOPMOST);
                return;
            }
        }
    if (!filter.unset && !filter.icmp) {
        if (filter.dstport.empty())
            filter.dstport = "0";
        if (filter.fwport.empty())
            filter.fwport = "0";
    }
    CDialog::OnOK();
}
