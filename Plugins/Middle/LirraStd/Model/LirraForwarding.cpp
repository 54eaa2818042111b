/*
 * Holds the forwarding settings with their routes and filters, and moves them between the project
 * node and memory through tables of keys. Load and Save both walk Keys(); its entries without a
 * key name call back into LoadRecords, SaveRoutes and SaveFilters, which use the record tables for
 * each route or filter. Load adds to the lists already held, so a caller that wants only the
 * node's records calls Reset first. Validate looks the interface IDs up in a list the model points
 * to but does not own.
 */
#include "LirraForwarding.h"

#include "LirraStdResourceTable.h"
#include "LirraValueCheck.h"
#include "NetNumbers.h"

#include "PluginFramework/PtreeValue.h"
#include "PluginFramework/ZoltpApp.h"
#include "PluginFramework/ZoltpModuleResource.h"

#include <unordered_set>

using boost::property_tree::ptree;

CLirraForwarding::CLirraForwarding(const std::vector<Lirra::Standard::CZoltNetIf>* interfaces)
    : m_interfaces(interfaces) {
    Reset();
}

// m_interfaces is left as it is, so Validate still has its list after a reset. The values repeat
// the member initialisers in the header, and the two have to be changed together.
void CLirraForwarding::Reset() {
    enable = false;
    routes.clear();
    natConvert = false;
    sessionWatch = false;
    globalDevice.clear();
    natTableSize = 10;
    lifeTimeTcp = 600;
    lifeTimeUdp = 60;
    lifeTimeIcmp = 60;
    filterTableSize = 0;
    filters.clear();
}

// A number missing from the node reads as 1; a new model starts at Reset's values.
const std::vector<NetAppKey<CLirraForwarding>>& CLirraForwarding::Keys() {
    using M = CLirraForwarding;
    // The order matters: each count entry stands directly before the entry that writes its
    // records. The last entry has a load function but no save function, so it takes part in
    // reading only.
    static const std::vector<NetAppKey<M>> keys = {
        {"<xmlattr>.enable", &M::enable, false, {"CFG_LIRRA_FORWARDING_USE", "IDC_CHK_FORWARDING_USE"}},
        {"CFG_LIRRA_FORWARDING_NAT_CONVERT", &M::natConvert, false},
        {"CFG_LIRRA_FORWARDING_SESSION_WATCH", &M::sessionWatch, false},
        {"CFG_LIRRA_FORWARDING_GLOBAL_DEVICE", &M::globalDevice, "", {}, kKeyCId | kKeyCOptional},
        {"CFG_LIRRA_FORWARDING_NATTBL_SIZE", &M::natTableSize, 1u},
        {"CFG_LIRRA_FORWARDING_LTIME_TCP", &M::lifeTimeTcp, 1u},
        {"CFG_LIRRA_FORWARDING_LTIME_UDP", &M::lifeTimeUdp, 1u},
        {"CFG_LIRRA_FORWARDING_LTIME_ICMP", &M::lifeTimeIcmp, 1u},
        {"CFG_LIRRA_FORWARDING_FLTTBL_SIZE", &M::filterTableSize, 1u},
        // The lists after the settings, each its count before its records
        // (Load reads the records itself).
        NetAppKey<M>::Count("CFG_LIRRA_FORWARDING_RTE_COUNT", &M::routes),
        {nullptr, &M::SaveRoutes},
        NetAppKey<M>::Count("CFG_LIRRA_FORWARDING_FLT_COUNT", &M::filters),
        {nullptr, &M::SaveFilters},
        // The records, read after the settings.
        {&M::LoadRecords, nullptr, {"RTE", "FLT"}},
    };
    return keys;
}

template <> const std::vector<NetAppKey<ForwardingRoute>>& NetAppRecordKeys<ForwardingRoute>() {
    using R = ForwardingRoute;
    static const std::vector<NetAppKey<R>> keys = {
        {"CFG_LIRRA_FORWARDING_RTE_GDEVICE", &R::globalDevice, false},
        {"CFG_LIRRA_FORWARDING_RTE_IPADDR", &R::ipaddr, "", {}, kKeyCAddress},
        {"CFG_LIRRA_FORWARDING_RTE_SUBNET", &R::subnet, "", {}, kKeyCAddress},
        {"CFG_LIRRA_FORWARDING_RTE_GATEWAY", &R::gateway, "", {}, kKeyCAddress},
        {"CFG_LIRRA_FORWARDING_RTE_DEVICE", &R::device, "", {}, kKeyCId | kKeyCOptional},
    };
    return keys;
}

// The protocol and the ICMP type are the data of items of the description's
// lists, kept as texts; the numbers are kept as texts too ("" is 0).
template <> const std::vector<NetAppKey<ForwardingFilter>>& NetAppRecordKeys<ForwardingFilter>() {
    using R = ForwardingFilter;
    // The members are texts, so their own type says nothing of a number's width. These roles
    // supply it: 8 bits for the protocol and the ICMP type, 16 bits for the two ports.
    const ZoltCRole byte = ZoltCRole::Integer(ZoltCType::kUInt8);
    const ZoltCRole port = ZoltCRole::Integer(ZoltCType::kUInt16);
    static const std::vector<NetAppKey<R>> keys = {
        NetAppKey<R>{"CFG_LIRRA_FORWARDING_FLT_PROTO",
                     &R::proto,
                     "",
                     {"CFG_LIRRA_FORWARDING_LIST", "IDC_CMB_FORWARDING_PROTO"}}
            .WithRole(byte),
        {"CFG_LIRRA_FORWARDING_FLT_UNSET", &R::unset, false},
        {"CFG_LIRRA_FORWARDING_FLT_ICMP", &R::icmp, false},
        NetAppKey<R>{"CFG_LIRRA_FORWARDING_FLT_DSTPORT", &R::dstport, ""}.WithRole(port),
        NetAppKey<R>{"CFG_LIRRA_FORWARDING_FLT_TYPE",
                     &R::type,
                     "",
                     {"CFG_LIRRA_FORWARDING_LIST", "IDC_CMB_FORWARDING_ICMP_TYPE"}}
            .WithRole(byte),
        {"CFG_LIRRA_FORWARDING_FLT_FWIP", &R::fwip, "", {}, kKeyCAddress},
        NetAppKey<R>{"CFG_LIRRA_FORWARDING_FLT_FWPORT", &R::fwport, ""}.WithRole(port),
    };
    return keys;
}

namespace {

// A hash equal for records operator== finds equal.
std::size_t Combined(std::initializer_list<std::size_t> hashes) {
    // The result depends on the order of the parts: hashes 1, 2 give 1 * 31 + 2 = 33, while 2, 1
    // give 2 * 31 + 1 = 63. Overflow just wraps, as the type is unsigned.
    std::size_t h = 0;
    for (std::size_t part : hashes)
        h = h * 31 + part;
    return h;
}

// globalDevice is left out because operator== ignores it; with it, equal routes could hash
// differently and both stay in the list. So of two routes that differ only in that flag, the first
// one read is kept with its flag.
std::size_t HashOf(const ForwardingRoute& route) {
    const std::hash<std::string> text;
    return Combined({text(route.ipaddr), text(route.subnet), text(route.gateway), text(route.device)});
}

// Takes the same seven fields as operator==. A field added to the comparison may be added here
// too, but a field hashed here must also be compared there.
std::size_t HashOf(const ForwardingFilter& filter) {
    const std::hash<std::string> text;
    return Combined({text(filter.proto), std::size_t(filter.unset), std::size_t(filter.icmp), text(filter.dstport),
                     text(filter.type), text(filter.fwip), text(filter.fwport)});
}

// Reads the records of one child name into the list, those in the node, then
// those the reader left out of it; of equal records the first is kept, the
// records kept found as places in the list, not by a search of it, so that
// reading stays linear in the records.
template <class R>
void LoadList(const ptree& node, const char* child, const char* noun, std::vector<R>& list,
              CLirraDeferredRecords* deferred) {
    // Both lambdas look records up through the list at the time of the call, so the set stays
    // usable when the vector grows and moves its elements. Every place in the set must therefore
    // name an existing record.
    const auto hash = [&list](std::size_t i) { return HashOf(list[i]); };
    const auto equal = [&list](std::size_t a, std::size_t b) { return list[a] == list[b]; };
    std::unordered_set<std::size_t, decltype(hash), decltype(equal)> kept(0, hash, equal);
    // Records held before this call go in first, so a record from the node that equals one of them
    // is dropped.
    for (std::size_t i = 0; i < list.size(); ++i)
        kept.insert(i);
    const auto take = [&](const auto& read) {
        // The number is the place the record would take, counted from 1 before it is added. With
        // two records held, the next is number 3; if it is dropped as a duplicate, the one after
        // it is number 3 again.
        const CZoltReadObject object(std::string("Forwarding ") + noun + " " + std::to_string(list.size() + 1));
        read(list.emplace_back());
        // The record has to be read completely before this, since its hash comes from its
        // contents. On a duplicate the set is unchanged and still has no entry for the last place,
        // so pop_back leaves no stale place behind.
        if (!kept.insert(list.size() - 1).second)
            list.pop_back();
    };
    // The count is an upper bound, as duplicates are dropped later; reserving it spares the vector
    // repeated growth.
    if (deferred)
        list.reserve(list.size() + deferred->Count(node, child));
    for (const auto& item : node)
        if (item.first == child)
            take([&](R& record) { LoadNetAppKeys(record, NetAppRecordKeys<R>(), item.second); });
    if (deferred)
        deferred->ForEachFlat(node, child, [&](const TalXmlFlatElement& element) {
            take([&](R& record) { LoadNetAppKeysFlat(record, NetAppRecordKeys<R>(), element); });
        });
}

} // namespace

void CLirraForwarding::Load(const ptree& node, CLirraDeferredRecords* deferred) {
    LoadNetAppKeys(*this, Keys(), node, deferred);
}

// A failed read of deferred routes is remembered in deferred, so its filters are then skipped as
// well; filters present in the node itself are still read. Nothing is reported here: the caller
// has to ask deferred.
void CLirraForwarding::LoadRecords(const ptree& node, CLirraDeferredRecords* deferred) {
    LoadList(node, "RTE", "Route", routes, deferred);
    LoadList(node, "FLT", "Filter", filters, deferred);
}

void CLirraForwarding::Save(ptree& node) const {
    SaveNetAppKeys(*this, Keys(), node, false);
}

// add_child appends a new RTE child each time, where put_child would replace the first one and
// leave a single route. Saving twice into the same node thus writes the routes twice.
void CLirraForwarding::SaveRoutes(ptree& node, bool) const {
    for (const ForwardingRoute& route : routes)
        SaveRoute(node.add_child("RTE", ptree()), route);
}

void CLirraForwarding::SaveFilters(ptree& node, bool) const {
    for (const ForwardingFilter& filter : filters)
        SaveFilter(node.add_child("FLT", ptree()), filter);
}

void CLirraForwarding::SaveRoute(ptree& node, const ForwardingRoute& route) {
    SaveNetAppKeys(route, NetAppRecordKeys<ForwardingRoute>(), node, false);
}

void CLirraForwarding::SaveFilter(ptree& node, const ForwardingFilter& filter) {
    SaveNetAppKeys(filter, NetAppRecordKeys<ForwardingFilter>(), node, false);
}

// The new route is not compared with the others, so the list can hold equal routes afterwards;
// only reading drops duplicates.
void CLirraForwarding::ReplaceRoute(size_t index, const ForwardingRoute& route) {
    if (index < routes.size())
        routes[index] = route;
}

void CLirraForwarding::Validate(unsigned, std::vector<std::string>& errors) const {
    // The texts of the plug-in's UI language.
    CZoltpModuleResource resources;
    if (!Lirra::Standard::HasNetIfId(m_interfaces, globalDevice))
        errors.push_back(
            LirraLine("Forwarding", {{"CFG_LIRRA_FORWARDING_GLOBAL_DEVICE", globalDevice}},
                      ZoltpFormatText(ZoltpLoadString(IDS_LIRRA_FWD_GLOBAL_IF_MISSING), {globalDevice})));
    // Every route is checked, each failure adding its own line. The number shown counts from 1:
    // routes[0] is reported as "Forwarding Route 1".
    for (size_t i = 0; i < routes.size(); ++i)
        if (!Lirra::Standard::HasNetIfId(m_interfaces, routes[i].device))
            errors.push_back(LirraLine(
                "Forwarding Route " + std::to_string(i + 1),
                {{"CFG_LIRRA_FORWARDING_RTE_DEVICE", routes[i].device}},
                ZoltpFormatText(ZoltpLoadString(IDS_LIRRA_FWD_ROUTE_IF_MISSING), {routes[i].device})));
}

std::pair<uint32_t, uint32_t> ForwardingLimits(const DEXML::CZoltDexmlElement* category, const char* name) {
    // Starts with the full 32-bit range, and each end is narrowed on its own: with only a _MAX of
    // 500 in the category the result is 0 and 500.
    std::pair<uint32_t, uint32_t> limits{0, 4294967295u};
    if (!category)
        return limits;
    const std::string key = std::string("CFG_LIRRA_FORWARDING_") + name;
    // A limit is a plain parameter: one with controls gives none.
    if (const DEXML::CZoltDexmlElement* lower = category->FindChild(key + "_MIN");
        lower && lower->GetChildren().empty())
        limits.first = GetNumericValue<uint32_t>(*lower);
    if (const DEXML::CZoltDexmlElement* upper = category->FindChild(key + "_MAX");
        upper && upper->GetChildren().empty())
        limits.second = GetNumericValue<uint32_t>(*upper);
    return limits;
}
