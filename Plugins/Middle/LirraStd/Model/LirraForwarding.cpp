#include "LirraForwarding.h"

#include "LirraStdResourceTable.h"
#include "LirraValueCheck.h"
#include "NetNumbers.h"

#include "PluginFramework/PtreeValue.h"
#include "PluginFramework/ZoltpApp.h"
#include "PluginFramework/ZoltpModuleResource.h"

using boost::property_tree::ptree;

CLirraForwarding::CLirraForwarding(const std::vector<Lirra::Standard::CZoltNetIf>* interfaces)
    : m_interfaces(interfaces) {
    Reset();
}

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

void CLirraForwarding::Load(const ptree& node) {
    enable = ReadPtreeBool(node, "<xmlattr>.enable", false);
    natConvert = ReadPtreeBool(node, "CFG_LIRRA_FORWARDING_NAT_CONVERT", false);
    sessionWatch = ReadPtreeBool(node, "CFG_LIRRA_FORWARDING_SESSION_WATCH", false);
    globalDevice = ReadPtreeText(node, "CFG_LIRRA_FORWARDING_GLOBAL_DEVICE", "");
    natTableSize = ReadPtreeNumber<uint32_t>(node, "CFG_LIRRA_FORWARDING_NATTBL_SIZE", 1);
    lifeTimeTcp = ReadPtreeNumber<uint32_t>(node, "CFG_LIRRA_FORWARDING_LTIME_TCP", 1);
    lifeTimeUdp = ReadPtreeNumber<uint32_t>(node, "CFG_LIRRA_FORWARDING_LTIME_UDP", 1);
    lifeTimeIcmp = ReadPtreeNumber<uint32_t>(node, "CFG_LIRRA_FORWARDING_LTIME_ICMP", 1);
    filterTableSize = ReadPtreeNumber<uint32_t>(node, "CFG_LIRRA_FORWARDING_FLTTBL_SIZE", 1);
    for (const auto& child : node) {
        if (child.first != "RTE")
            continue;
        ForwardingRoute route;
        const CZoltReadObject object("Forwarding Route " + std::to_string(routes.size() + 1));
        LoadRoute(child.second, route);
        if (std::find(routes.begin(), routes.end(), route) == routes.end())
            routes.push_back(route);
    }
    for (const auto& child : node) {
        if (child.first != "FLT")
            continue;
        ForwardingFilter filter;
        const CZoltReadObject object("Forwarding Filter " + std::to_string(filters.size() + 1));
        LoadFilter(child.second, filter);
        if (std::find(filters.begin(), filters.end(), filter) == filters.end())
            filters.push_back(filter);
    }
}

void CLirraForwarding::Save(ptree& node) const {
    node.put("<xmlattr>.enable", FormatPtreeBool(enable));
    node.add("CFG_LIRRA_FORWARDING_NAT_CONVERT", FormatPtreeBool(natConvert));
    node.add("CFG_LIRRA_FORWARDING_SESSION_WATCH", FormatPtreeBool(sessionWatch));
    node.add("CFG_LIRRA_FORWARDING_GLOBAL_DEVICE", globalDevice);
    node.add("CFG_LIRRA_FORWARDING_NATTBL_SIZE", std::to_string(natTableSize));
    node.add("CFG_LIRRA_FORWARDING_LTIME_TCP", std::to_string(lifeTimeTcp));
    node.add("CFG_LIRRA_FORWARDING_LTIME_UDP", std::to_string(lifeTimeUdp));
    node.add("CFG_LIRRA_FORWARDING_LTIME_ICMP", std::to_string(lifeTimeIcmp));
    node.add("CFG_LIRRA_FORWARDING_FLTTBL_SIZE", std::to_string(filterTableSize));
    node.add("CFG_LIRRA_FORWARDING_RTE_COUNT", std::to_string(routes.size()));
    for (const ForwardingRoute& route : routes)
        SaveRoute(node.add_child("RTE", ptree()), route);
    node.add("CFG_LIRRA_FORWARDING_FLT_COUNT", std::to_string(filters.size()));
    for (const ForwardingFilter& filter : filters)
        SaveFilter(node.add_child("FLT", ptree()), filter);
}

void CLirraForwarding::LoadRoute(const ptree& node, ForwardingRoute& route) {
    route.globalDevice = ReadPtreeBool(node, "CFG_LIRRA_FORWARDING_RTE_GDEVICE", false);
    route.ipaddr = ReadPtreeText(node, "CFG_LIRRA_FORWARDING_RTE_IPADDR", "");
    route.subnet = ReadPtreeText(node, "CFG_LIRRA_FORWARDING_RTE_SUBNET", "");
    route.gateway = ReadPtreeText(node, "CFG_LIRRA_FORWARDING_RTE_GATEWAY", "");
    route.device = ReadPtreeText(node, "CFG_LIRRA_FORWARDING_RTE_DEVICE", "");
}

void CLirraForwarding::SaveRoute(ptree& node, const ForwardingRoute& route) {
    node.add("CFG_LIRRA_FORWARDING_RTE_GDEVICE", FormatPtreeBool(route.globalDevice));
    node.add("CFG_LIRRA_FORWARDING_RTE_IPADDR", route.ipaddr);
    node.add("CFG_LIRRA_FORWARDING_RTE_SUBNET", route.subnet);
    node.add("CFG_LIRRA_FORWARDING_RTE_GATEWAY", route.gateway);
    node.add("CFG_LIRRA_FORWARDING_RTE_DEVICE", route.device);
}

void CLirraForwarding::LoadFilter(const ptree& node, ForwardingFilter& filter) {
    filter.proto = ReadPtreeText(node, "CFG_LIRRA_FORWARDING_FLT_PROTO", "");
    filter.unset = ReadPtreeBool(node, "CFG_LIRRA_FORWARDING_FLT_UNSET", false);
    filter.icmp = ReadPtreeBool(node, "CFG_LIRRA_FORWARDING_FLT_ICMP", false);
    filter.dstport = ReadPtreeText(node, "CFG_LIRRA_FORWARDING_FLT_DSTPORT", "");
    filter.type = ReadPtreeText(node, "CFG_LIRRA_FORWARDING_FLT_TYPE", "");
    filter.fwip = ReadPtreeText(node, "CFG_LIRRA_FORWARDING_FLT_FWIP", "");
    filter.fwport = ReadPtreeText(node, "CFG_LIRRA_FORWARDING_FLT_FWPORT", "");
}

void CLirraForwarding::SaveFilter(ptree& node, const ForwardingFilter& filter) {
    node.add("CFG_LIRRA_FORWARDING_FLT_PROTO", filter.proto);
    node.add("CFG_LIRRA_FORWARDING_FLT_UNSET", FormatPtreeBool(filter.unset));
    node.add("CFG_LIRRA_FORWARDING_FLT_ICMP", FormatPtreeBool(filter.icmp));
    node.add("CFG_LIRRA_FORWARDING_FLT_DSTPORT", filter.dstport);
    node.add("CFG_LIRRA_FORWARDING_FLT_TYPE", filter.type);
    node.add("CFG_LIRRA_FORWARDING_FLT_FWIP", filter.fwip);
    node.add("CFG_LIRRA_FORWARDING_FLT_FWPORT", filter.fwport);
}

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
    for (size_t i = 0; i < routes.size(); ++i)
        if (!Lirra::Standard::HasNetIfId(m_interfaces, routes[i].device))
            errors.push_back(LirraLine(
                "Forwarding Route " + std::to_string(i + 1),
                {{"CFG_LIRRA_FORWARDING_RTE_DEVICE", routes[i].device}},
                ZoltpFormatText(ZoltpLoadString(IDS_LIRRA_FWD_ROUTE_IF_MISSING), {routes[i].device})));
}

std::pair<uint32_t, uint32_t> ForwardingLimits(const DEXML::CZoltDexmlElement* category, const char* name) {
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
