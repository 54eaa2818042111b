#pragma once

#include "LirraNetAppKeys.h"
#include "ZoltNetIf.h"

#include "PluginFramework/ZoltDexmlElement.h"

#include <boost/property_tree/ptree.hpp>

#include <cstdint>
#include <string>
#include <vector>

// One static route; interface is an interface ID.
struct ForwardingRoute {
    bool globalDevice = false;
    std::string ipaddr;
    std::string subnet;
    std::string gateway;
    std::string device;

    // The flag does not take part.
    bool operator==(const ForwardingRoute& other) const {
        return ipaddr == other.ipaddr && subnet == other.subnet && gateway == other.gateway &&
               device == other.device;
    }
};

// One global address filter; the ports are texts.
struct ForwardingFilter {
    std::string proto;
    bool unset = false;
    bool icmp = false;
    std::string dstport;
    std::string type;
    std::string fwip;
    std::string fwport;

    bool operator==(const ForwardingFilter& other) const {
        return proto == other.proto && unset == other.unset && icmp == other.icmp &&
               dstport == other.dstport && type == other.type && fwip == other.fwip && fwport == other.fwport;
    }
};

// The tables of a route and of a filter, in the order a record is written.
template <> const std::vector<NetAppKey<ForwardingRoute>>& NetAppRecordKeys<ForwardingRoute>();
template <> const std::vector<NetAppKey<ForwardingFilter>>& NetAppRecordKeys<ForwardingFilter>();

// IPv4 forwarding with address translation: its routes and its filters
// (project node `FORWARDING`).
class CLirraForwarding {
public:
    // interfaces: the project's interfaces the checks look in (the configs' own list).
    explicit CLirraForwarding(const std::vector<Lirra::Standard::CZoltNetIf>* interfaces = nullptr);
    virtual ~CLirraForwarding() = default;

    // Appends to the lists held; a route or filter equal to one listed is
    // dropped. With deferred, the records the reader left out of the node too.
    virtual void Load(const boost::property_tree::ptree& node, CLirraDeferredRecords* deferred = nullptr);
    virtual void Save(boost::property_tree::ptree& node) const;
    // Messages 7137 (global interface gone) and 7138 (a route's interface gone).
    virtual void Validate(unsigned version, std::vector<std::string>& errors) const;

    // The settings of the node, in the order they are written (the lists follow).
    static const std::vector<NetAppKey<CLirraForwarding>>& Keys();

    void Reset();
    // Overwrites an existing route; an index that names none changes nothing.
    void ReplaceRoute(size_t index, const ForwardingRoute& route);
    static void SaveRoute(boost::property_tree::ptree& node, const ForwardingRoute& route);
    static void SaveFilter(boost::property_tree::ptree& node, const ForwardingFilter& filter);

    void SetInterfaces(const std::vector<Lirra::Standard::CZoltNetIf>* interfaces) {
        m_interfaces = interfaces;
    }

    bool enable = false;
    std::vector<ForwardingRoute> routes;
    bool natConvert = false;
    bool sessionWatch = false;
    std::string globalDevice;
    uint32_t natTableSize = 10;
    uint32_t lifeTimeTcp = 600;
    uint32_t lifeTimeUdp = 60;
    uint32_t lifeTimeIcmp = 60;
    uint32_t filterTableSize = 0;
    std::vector<ForwardingFilter> filters;

private:
    // The routes, then the filters.
    void LoadRecords(const boost::property_tree::ptree& node, CLirraDeferredRecords* deferred);
    // The records of the lists as the table writes them.
    void SaveRoutes(boost::property_tree::ptree& node, bool exporting) const;
    void SaveFilters(boost::property_tree::ptree& node, bool exporting) const;

    const std::vector<Lirra::Standard::CZoltNetIf>* m_interfaces;
};

// The limits the description's forwarding category gives a number of the
// settings (name "NATTBL", "LTMTCP", "LTMUDP", "LTMICMP" or "FLTTBL": its
// plain parameters CFG_LIRRA_FORWARDING_<name>_MIN and _MAX); 0 and
// 4294967295 where it gives none.
std::pair<uint32_t, uint32_t> ForwardingLimits(const DEXML::CZoltDexmlElement* category, const char* name);
