/*
 * Shows the document's forwarding record and edits it in place, asking the document for it anew
 * through Model instead of keeping a copy. Check boxes, the interface combo and the numbers are
 * written to the record as they change, while the two lists change their vectors through the
 * callbacks set up in the constructor. Changes that touch routes or filters end in LoadData, so
 * the controls are shown afresh from the record. While translation is on, MoveGlobalRoute keeps a
 * flagged route in step with the chosen global interface.
 */
#include "Plugins/Middle/LirraStd/UI/Forwarding/ForwardingView.h"

#include "Plugins/Middle/LirraStd/Document/LirraStdDocument.h"
#include "Plugins/Middle/LirraStd/Model/NetNumbers.h"
#include "Plugins/Middle/LirraStd/UI/Apps/AppPage.h"
#include "Plugins/Middle/LirraStd/UI/Forwarding/ForwardingDialogs.h"
#include "Plugins/Middle/LirraStd/UI/Forwarding/ForwardingIds.h"
#include "Plugins/Middle/LirraStd/UI/LirraUiSupport.h"
#include "Plugins/Middle/LirraStd/UI/NumberText.h"

#include "PluginFramework/Gui/ZoltpMessageBox.h"
#include "PluginFramework/Gui/ZoltpText.h"
#include "PluginFramework/ZoltpModuleResource.h"

#include "Platform/Gui/Controls.h"

#include <algorithm>

using namespace GUI;

namespace {

// Column positions in the route list. They have to follow the order of the heads given to m_routes
// and of the texts its Rows callback returns, as OnLoaded colours a cell by kInterface.
enum RouteColumn { kDestination, kMask, kGateway, kInterface };

// Untyped because the page engine works on void pointers. It points into the document's configs,
// so it must not outlive them; null without a document.
void* ForwardingModel(CLirraStdDocument* document) {
    return document ? &document->GetLirraConfigs().forwarding : nullptr;
}

// A child of that name that is no category counts as missing.
DEXML::CZoltDexmlElement* ForwardingCategory(const CLirraStdDocument* document) {
    DEXML::CZoltDexmlElement* category = document ? document->GetLirraSettings().FindChild("Forwarding") : nullptr;
    return category && category->ToCategory() ? category : nullptr;
}

// The limits of a number of the settings (the description's parameters
// CFG_LIRRA_FORWARDING_<name>_MIN and _MAX) as a spin box gives them; the
// filter table holds no fewer entries than there are filters.
std::function<std::unique_ptr<DEXML::CZoltDexmlSpinBox>()> CountRange(CLirraStdDocument* document, const char* name,
                                                                       bool filters) {
    // The limits are worked out when the function is called, not when the row is made, so the
    // lower one follows the filters as they come and go. The name is captured as a bare pointer
    // and must outlive the row, as the string literals in Rows do.
    return [document, name, filters] {
        auto [lower, upper] = ForwardingLimits(ForwardingCategory(document), name);
        // With limits 1 to 256 and 12 filters the lower limit becomes 12. With 300 filters it
        // becomes 256, not 300, so it cannot pass the upper one. The comparison is in 64 bits, and
        // the result fits 32 bits because it is at most upper.
        if (const auto* forwarding = static_cast<const CLirraForwarding*>(ForwardingModel(document));
            forwarding && filters)
            lower =
                uint32_t(std::min<uint64_t>(std::max<uint64_t>(lower, forwarding->filters.size()), upper));
        auto spin = std::make_unique<DEXML::CZoltDexmlSpinBox>();
        // The limits are unsigned but the spin box takes signed numbers, so the description's
        // values have to stay within 2147483647.
        spin->SetRange(int32_t(lower), int32_t(upper));
        spin->SetPos(int32_t(lower));
        return spin;
    };
}

// A number of the settings: digits only, right-aligned, all selected when
// entered; kept in its limits as it is typed (empty: the lower, above: the
// upper) and when it is left (below: the lower; not a number: what it held).
ZoltpBinding Count(CLirraStdDocument* document, int id, uint32_t CLirraForwarding::*field, UINT label,
                   const char* name, bool filters = false) {
    // Only the filter table passes filters as true and gets a lower limit that rises with its
    // list; the other numbers keep the description's limits.
    return NumberRow(id, 0, nullptr, nullptr, Member(field),
                     ZB_SELECT_ON_FOCUS | ZB_NO_ENABLE | ZB_LIVE_RANGE | ZB_KILLFOCUS)
        .Range(CountRange(document, name, filters))
        .Style(ES_RIGHT)
        .Text(label)
        .Width(50);
}

// The units share IDC_STATIC, so none of them can be looked up by its ID.
ZoltpBinding Unit(UINT text) {
    return StaticRow(IDC_STATIC, text).Beside();
}

// The document may be null: the number rows only pass it on to helpers that test it. The interface
// combo has no load function, since OnLoaded fills it along with the lists.
ZoltpBindingTable Rows(CLirraStdDocument* document) {
    return {
        AppRow(IDC_FWD_USE, &CLirraForwarding::enable)
            .Flags(ZB_UNCHECK_IF_MISSING | ZB_NO_ENABLE)
            .Text(IDS_FWD_USE),
        GroupRow(IDS_FWD_GROUP_ROUTES),
        ListRow(IDC_FWD_ROUTE_LIST, 52),
        ButtonRow(IDC_FWD_ROUTE_ADD, IDS_FWD_ADD).Flags(ZB_NO_ENABLE),
        ButtonRow(IDC_FWD_ROUTE_DELETE, IDS_FWD_DELETE).Beside().Flags(ZB_NO_ENABLE),
        GroupEndRow(),
        GroupRow(IDS_FWD_GROUP_NAT),
        CheckRow(IDC_FWD_NAT, nullptr, nullptr, Member(&CLirraForwarding::natConvert))
            .Flags(ZB_NO_ENABLE)
            .Text(IDS_FWD_NAT),
        CheckRow(IDC_FWD_SESSION_WATCH, nullptr, nullptr, Member(&CLirraForwarding::sessionWatch))
            .Flags(ZB_NO_ENABLE)
            .Text(IDS_FWD_SESSION_WATCH),
        CustomRow(IDC_FWD_GLOBAL_INTERFACE, nullptr,
                  [](CZoltpPageEngine& engine, void* model) {
                      // None selected keeps what was saved (see OnLoaded).
                      auto* box =
                          dynamic_cast<CComboBox*>(engine.Page()->GetDlgItem(IDC_FWD_GLOBAL_INTERFACE));
                      // A stored interface that the project no longer has is not in the combo, so
                      // this test lets its name survive a save.
                      if (box && model && box->GetCurSel() >= 0)
                          static_cast<CLirraForwarding*>(model)->globalDevice = box->GetLBText(box->GetCurSel());
                  })
            .As(Platform::Ctl::ComboBox)
            .Style(CBS_SORT)
            .Text(IDS_FWD_GLOBAL_INTERFACE)
            .Width(130),
        Count(document, IDC_FWD_NAT_TABLE, &CLirraForwarding::natTableSize, IDS_FWD_NAT_TABLE, "NATTBL"),
        Unit(IDS_FWD_ENTRIES),
        Count(document, IDC_FWD_FILTER_TABLE, &CLirraForwarding::filterTableSize, IDS_FWD_FILTER_TABLE, "FLTTBL", true)
            .Beside(),
        Unit(IDS_FWD_ENTRIES),
        Count(document, IDC_FWD_LIFETIME_TCP, &CLirraForwarding::lifeTimeTcp, IDS_FWD_LIFETIME_TCP, "LTMTCP"),
        Unit(IDS_FWD_SECONDS),
        Count(document, IDC_FWD_LIFETIME_UDP, &CLirraForwarding::lifeTimeUdp, IDS_FWD_LIFETIME_UDP, "LTMUDP").Beside(),
        Unit(IDS_FWD_SECONDS),
        Count(document, IDC_FWD_LIFETIME_ICMP, &CLirraForwarding::lifeTimeIcmp, IDS_FWD_LIFETIME_ICMP, "LTMICMP")
            .Beside(),
        Unit(IDS_FWD_SECONDS),
        StaticRow(IDC_STATIC, IDS_FWD_FILTERS),
        ListRow(IDC_FWD_FILTER_LIST, 46),
        ButtonRow(IDC_FWD_FILTER_ADD, IDS_FWD_ADD).Flags(ZB_NO_ENABLE),
        ButtonRow(IDC_FWD_FILTER_DELETE, IDS_FWD_DELETE).Beside().Flags(ZB_NO_ENABLE),
        GroupEndRow(),
    };
}

ForwardingRoute GlobalRoute(const std::string& device) {
    ForwardingRoute route;
    route.globalDevice = true;
    route.ipaddr = route.subnet = route.gateway = "0.0.0.0";
    route.device = device;
    return route;
}

// Whole text with case; -1 for no match, which clears the selection when given to SetCurSel.
int FindExact(CComboBox* box, const std::string& text) {
    for (int i = 0; box && i < box->GetCount(); ++i)
        if (box->GetLBText(i) == text)
            return i;
    return -1;
}

bool HasInterface(const CLirraConfigs& configs, const std::string& id) {
    return std::any_of(configs.interfaces.begin(), configs.interfaces.end(),
                       [&](const Lirra::Standard::CZoltNetIf& netIf) { return netIf.id() == id; });
}

} // namespace

// The base class gets functions, not values, so the document is looked up when rows, model or
// category are asked for and not while the view is being constructed.
CForwardingView::CForwardingView()
    : CZoltpFormView(
          {IDD_FWD_VIEW, 0, ZoltpFormKind::View}, [this] { return Rows(Lirra()); },
          [this] { return ForwardingModel(Lirra()); },
          LookupUnder([this] { return static_cast<const DEXML::CZoltDexmlElement*>(ForwardingCategory(Lirra())); })),
      m_routes(this, {IDC_FWD_ROUTE_LIST, IDC_FWD_ROUTE_ADD, IDC_FWD_ROUTE_DELETE},
               {{IDS_FWD_COL_DESTINATION, 150},
                {IDS_FWD_COL_MASK, 150},
                {IDS_FWD_COL_GATEWAY, 150},
                {IDS_FWD_COL_INTERFACE, 150}}),
      m_filters(this, {IDC_FWD_FILTER_LIST, IDC_FWD_FILTER_ADD, IDC_FWD_FILTER_DELETE},
                {{IDS_FWD_COL_PROTOCOL, 70},
                 {IDS_FWD_COL_RECEIVE_PORT, 70},
                 {IDS_FWD_COL_ICMP_TYPE, 155},
                 {IDS_FWD_COL_FORWARD_ADDRESS, 95},
                 {IDS_FWD_COL_FORWARD_PORT, 85}}) {
    // The lists get their callbacks here, before InitialSetup sets them up.
    SetupRoutes();
    SetupFilters();
    MapCommand(IDC_FWD_USE, [this] { OnUseClicked(); });
    MapCommand(IDC_FWD_NAT, [this] { OnNatClicked(); });
    MapCommand(IDC_FWD_SESSION_WATCH, [this] { OnSessionWatchClicked(); });
    MapControl(CBN_SELCHANGE, IDC_FWD_GLOBAL_INTERFACE, [this] { OnGlobalInterfaceChanged(); });
    // The engine keeps the numbers in their limits; what they hold as typed is stored.
    for (int id : {IDC_FWD_NAT_TABLE, IDC_FWD_FILTER_TABLE, IDC_FWD_LIFETIME_TCP, IDC_FWD_LIFETIME_UDP,
                   IDC_FWD_LIFETIME_ICMP})
        MapControl(EN_CHANGE, UINT(id), [this, id] { OnNumberChanged(id); });
}

// The description's limits as they are, without the raised lower limit that CountRange gives the
// filter table.
std::pair<uint32_t, uint32_t> CForwardingView::Limits(const char* name) const {
    return ForwardingLimits(ForwardingCategory(Lirra()), name);
}

CLirraForwarding* CForwardingView::Model() const {
    return static_cast<CLirraForwarding*>(ForwardingModel(Lirra()));
}

// A missing button and the undetermined third state both count as not checked.
bool CForwardingView::IsChecked(int id) const {
    auto* box = dynamic_cast<CButton*>(GetDlgItem(id));
    return box && box->GetCheck() == BST_CHECKED;
}

void CForwardingView::InitialSetup() {
    m_routes.Setup();
    m_filters.Setup();
}

// Ties the list to the record's routes: Source gives the vector to show, and Insert, Replace and
// Erase make the changes to it. Source returns null without a document, while the changing
// callbacks use Model untested and so need one.
void CForwardingView::SetupRoutes() {
    ZoltpRecordListLayout fixed;
    fixed.follow = false;
    m_routes.SetLayout(fixed);
    m_routes.SetListStyle(LVS_SINGLESEL);
    m_routes.Source([this] { return Model() ? &Model()->routes : nullptr; })
        .Rows([](const ForwardingRoute& r) {
            // In the order of the RouteColumn values.
            return std::vector<std::string>{r.ipaddr, r.subnet, r.gateway, r.device};
        })
        .MakeNew([] {
            ForwardingRoute route;
            route.ipaddr = route.subnet = route.gateway = "0.0.0.0";
            return route;
        })
        .EditWith([this](ForwardingRoute& route, bool) {
            // The dialog works on a copy, so cancelling returns false with the route unchanged.
            // New and existing routes are edited alike, hence the unused flag.
            CForwardingRteEdit dialog(*Lirra(), this);
            dialog.route = route;
            if (dialog.DoModal() != IDOK)
                return false;
            route = dialog.route;
            return true;
        })
        // A route equal to one listed adds nothing.
        .Insert([this](ForwardingRoute& route) {
            auto& routes = Model()->routes;
            if (std::find(routes.begin(), routes.end(), route) == routes.end())
                routes.push_back(route);
        })
        .Replace([this](size_t index, const ForwardingRoute& route) { Model()->ReplaceRoute(index, route); })
        // The global route stays while translation is on.
        .Erase([this](size_t index) {
            auto& routes = Model()->routes;
            // Refused before anything is erased. The way to get rid of this route is to turn
            // translation off, which makes OnNatClicked remove it.
            if (routes[index].globalDevice && Model()->natConvert) {
                ShowMessage(IDS_FWD_GLOBAL_ROUTE, MB_ICONINFORMATION | MB_TOPMOST);
                return;
            }
            // Erasing moves the later routes down by one, so the indexes held by the list rows are
            // out of date until AfterChange reloads them.
            routes.erase(routes.begin() + long(index));
        })
        .AfterChange([this] { LoadData(); });
}

// Ties the second list to the record's filters, much as SetupRoutes does for the routes, but here
// adding and erasing also adjust the table size stored beside them.
void CForwardingView::SetupFilters() {
    ZoltpRecordListLayout fixed;
    fixed.follow = false;
    m_filters.SetLayout(fixed);
    // With a single selection, SelectedRecord names the one filter being edited.
    m_filters.SetListStyle(LVS_SINGLESEL);
    m_filters.Source([this] { return Model() ? &Model()->filters : nullptr; })
        .Rows([this](const ForwardingFilter& f) {
            // Protocol and type are stored as the description's data and shown as its texts; the
            // ports and the address appear as stored.
            return std::vector<std::string>{ForwardingChoiceText(Lirra(), &ForwardingFilter::proto, f.proto),
                                            f.dstport, ForwardingChoiceText(Lirra(), &ForwardingFilter::type, f.type),
                                            f.fwip, f.fwport};
        })
        .MakeNew([] {
            ForwardingFilter filter;
            filter.unset = true;
            filter.dstport = filter.fwport = "0";
            filter.fwip = "0.0.0.0";
            return filter;
        })
        .EditWith([this](ForwardingFilter& filter, bool isNew) {
            CForwardingFltEdit dialog(*Lirra(), this);
            dialog.filter = filter;
            // Tells the dialog which stored filter to leave out of its check for duplicates; -1
            // leaves out none.
            dialog.index = isNew ? -1 : m_filters.SelectedRecord();
            // Points at the document's own record, which the modal dialog only reads.
            dialog.forwarding = Model();
            if (dialog.DoModal() != IDOK)
                return false;
            filter = dialog.filter;
            return true;
        })
        // A filter equal to one listed adds nothing; the table holds every filter.
        .Insert([this](ForwardingFilter& filter) {
            CLirraForwarding* forwarding = Model();
            if (std::find(forwarding->filters.begin(), forwarding->filters.end(), filter) ==
                forwarding->filters.end())
                forwarding->filters.push_back(filter);
            // Grows just as far as needed: a size of 8 becomes 9 with the ninth filter, while a
            // size of 20 stays 20.
            if (forwarding->filterTableSize < forwarding->filters.size())
                forwarding->filterTableSize = uint32_t(forwarding->filters.size());
        })
        // One entry fewer, but never below none.
        .Erase([this](size_t index) {
            CLirraForwarding* forwarding = Model();
            forwarding->filters.erase(forwarding->filters.begin() + long(index));
            // The size is unsigned, so taking one from zero would wrap round to 4294967295. A size
            // of 20 with 9 filters becomes 19 with 8.
            if (forwarding->filterTableSize > 0)
                --forwarding->filterTableSize;
        })
        .AfterChange([this] { LoadData(); });
}

bool CForwardingView::HasData() const {
    return Model() != nullptr;
}

// Needs a document, which HasData tells: the record and the configs are used here without a test.
void CForwardingView::OnLoaded() {
    CLirraForwarding* forwarding = Model();
    CLirraConfigs& configs = Lirra()->GetLirraConfigs();

    // Shown as saved, never changed by the showing: the global interface
    // selected when it names one, none selected otherwise (the generator
    // takes an interface it does not know as none).
    if (auto* box = dynamic_cast<CComboBox*>(GetDlgItem(IDC_FWD_GLOBAL_INTERFACE))) {
        box->ResetContent();
        for (const Lirra::Standard::CZoltNetIf& netIf : configs.interfaces)
            box->AddString(netIf.id());
        // Looked up by text after filling, because the sorted combo need not follow the document's
        // order.
        box->SetCurSel(FindExact(box, forwarding->globalDevice));
    }

    // A route whose interface is gone shows what it names white on red.
    m_routes.Reload();
    // Row by row, each row's record at hand: a look-up per route would cost
    // the whole list for each.
    CListCtrl& rows = Routes();
    // Runs after Reload, which makes the rows anew. The item data is the route's index in the
    // vector, so the colour goes with the record whatever row it is in, and a value beyond the
    // vector is passed over.
    for (int row = 0; row < rows.GetItemCount(); ++row)
        if (const size_t i = rows.GetItemData(row);
            i < forwarding->routes.size() && !HasInterface(configs, forwarding->routes[i].device))
            rows.SetCellColors(row, kInterface, RGB(255, 255, 255), RGB(255, 0, 0));
    m_filters.Reload();
}

// Works down three levels: the description allows the use box, the use box opens the routes and
// the translation box, and that one opens the rest. With use ticked and translation not, the route
// list and the translation box are enabled, but the global interface, the numbers and the filters
// are not.
void CForwardingView::UpdateControlStates() {
    const DEXML::CZoltDexmlElement* category = ForwardingCategory(Lirra());
    const NetAppControl useControl = NetAppControlOf(&CLirraForwarding::enable);
    DEXML::CZoltDexmlElement* element =
        category ? category->FindParameterControl(useControl.parameter, useControl.control) : nullptr;
    const DEXML::CZoltDexmlCheckBox* check = element ? element->ToCheckBox() : nullptr;
    auto enable = [this](int id, bool on) {
        if (CWnd* control = GetDlgItem(id))
            control->EnableWindow(on);
    };
    if (check)
        enable(IDC_FWD_USE, check->IsEnabled());
    // A ticked box counts only if the description enables it; without a description entry
    // everything below is disabled.
    const bool use = check && check->IsEnabled() && IsChecked(IDC_FWD_USE);
    m_routes.Enable(use);
    enable(IDC_FWD_NAT, use);
    const bool nat = use && IsChecked(IDC_FWD_NAT);
    for (int id : {IDC_FWD_SESSION_WATCH, IDC_FWD_GLOBAL_INTERFACE, IDC_FWD_FILTER_TABLE, IDC_FWD_NAT_TABLE,
                   IDC_FWD_LIFETIME_TCP, IDC_FWD_LIFETIME_UDP, IDC_FWD_LIFETIME_ICMP})
        enable(id, nat);
    m_filters.Enable(nat);
}

// Only the flag is stored. Routes, filters and numbers stay in the record while forwarding is off
// and are there again when it is turned on.
void CForwardingView::OnUseClicked() {
    UpdateControlStates();
    if (CLirraForwarding* forwarding = Model())
        forwarding->enable = IsChecked(IDC_FWD_USE);
}

// No reload is needed, as no other control depends on this box.
void CForwardingView::OnSessionWatchClicked() {
    UpdateControlStates();
    if (CLirraForwarding* forwarding = Model())
        forwarding->sessionWatch = IsChecked(IDC_FWD_SESSION_WATCH);
}

// With append false, takes out each route flagged as the global one; with append true, puts the
// route for the current global interface at the end of the list. The model must exist, which both
// callers test first.
void CForwardingView::MoveGlobalRoute(bool append) {
    CLirraForwarding* forwarding = Model();
    auto& routes = forwarding->routes;
    if (!append) {
        // Removes by flag and not by device, so it also finds a route made for an earlier
        // interface. The other routes keep their order.
        routes.erase(std::remove_if(routes.begin(), routes.end(),
                                    [](const ForwardingRoute& r) { return r.globalDevice; }),
                     routes.end());
        return;
    }
    // With no interface chosen there is nothing to route through, so no route is added.
    if (forwarding->globalDevice.empty())
        return;
    const ForwardingRoute global = GlobalRoute(forwarding->globalDevice);
    // An equal route is taken out before the new one is added, so the list gets no second copy and
    // the route moves to the end: G, A becomes A, G. A flagged route that differs is not found
    // here, so callers that change the interface call with append false first.
    if (auto it = std::find(routes.begin(), routes.end(), global); it != routes.end())
        routes.erase(it);
    routes.push_back(global);
}

void CForwardingView::OnNatClicked() {
    CLirraForwarding* forwarding = Model();
    if (!forwarding)
        return;
    UpdateControlStates();
    // Stored before the routes are touched, since the lines below decide by it.
    forwarding->natConvert = IsChecked(IDC_FWD_NAT);
    // Translation goes through a global interface: the first listed where
    // none is chosen yet (the user's doing, not the showing's).
    auto* box = dynamic_cast<CComboBox*>(GetDlgItem(IDC_FWD_GLOBAL_INTERFACE));
    // Also true when the stored name is no longer an interface, since OnLoaded then selects
    // nothing; ticking the box replaces that name.
    if (forwarding->natConvert && box && box->GetCount() > 0 && box->GetCurSel() < 0) {
        // The first in the combo's sorted order, which need not be the document's first interface.
        forwarding->globalDevice = box->GetLBText(0);
        // Clears the route of the former interface, which would otherwise stay beside the one
        // added below.
        MoveGlobalRoute(false);
    }
    // One call serves both ways: it adds the route when translation was turned on and removes it
    // when it was turned off.
    MoveGlobalRoute(forwarding->natConvert);
    LoadData();
}

void CForwardingView::OnGlobalInterfaceChanged() {
    CLirraForwarding* forwarding = Model();
    auto* box = dynamic_cast<CComboBox*>(GetDlgItem(IDC_FWD_GLOBAL_INTERFACE));
    if (!forwarding || !box)
        return;
    const std::string previous = forwarding->globalDevice;
    // Unlike the row's save function, this stores an empty name when nothing is selected, because
    // here the selection itself has changed.
    forwarding->globalDevice = box->GetCurSel() >= 0 ? box->GetLBText(box->GetCurSel()) : std::string();
    // Choosing the same interface again leaves the routes and their order alone.
    if (forwarding->globalDevice != previous) {
        MoveGlobalRoute(false);
        // The old route is gone by now. While translation is off no new one is added; OnNatClicked
        // does that when it is turned on.
        if (forwarding->natConvert)
            MoveGlobalRoute(true);
    }
    LoadData();
}

// Serves all five number fields: the row found by its ID knows which member of the record it
// writes.
void CForwardingView::OnNumberChanged(int id) {
    const CZoltpPageEngine* engine = Engine();
    const ZoltpBinding* row = engine ? engine->Row(id) : nullptr;
    void* forwarding = Model();
    // An edit control sends EN_CHANGE for text set by code as well, so TakesTyping is asked before
    // anything is stored.
    if (!row || !forwarding || !TakesTyping())
        return;
    // Text that gives no number leaves the stored value as it was.
    if (const std::optional<int64_t> typed = engine->TypedNumber(id))
        row->field.setNumber(forwarding, *typed);
}
