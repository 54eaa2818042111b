/*
 * Resets, copies, loads and saves the IPv4 and IPv6 settings of an interface. Reset and Copy walk
 * the header's field lists, while Load and Save walk the Keys tables, so a new field is stored
 * only once it also has a row. Each stored default stands in both places, and the two must agree.
 */
#include "ZoltNetObjBase.h"

#include "LirraNetAppKeys.h"

#include "PluginFramework/PtreeValue.h"

using boost::property_tree::ptree;

namespace Lirra {
namespace Standard {

// DHCP goes back to true and the texts to empty; the base call clears the external use but keeps
// userinf.
void CZoltNetIpVer4::Reset() {
    CZoltNetObjBase::Reset();
    LIRRA_IPVER4_FIELDS(ZOLT_FIELD_RESET)
}

// CopyBase brings userinf along too, which Reset leaves alone.
void CZoltNetIpVer4::Copy(const CZoltNetIpVer4& other) {
    CopyBase(other);
    LIRRA_IPVER4_FIELDS(ZOLT_FIELD_COPY)
}

const std::vector<NetAppKey<CZoltNetIpVer4>>& CZoltNetIpVer4::Keys() {
    using V = CZoltNetIpVer4;
    static const std::vector<NetAppKey<V>> keys = {
        {"CFG_LIRRA_IF_DHCP_USE", &V::m_dhcp, true, {"CFG_LIRRA_IF_DHCP_USE", nullptr}, kKeyAnswered},
        {"CFG_LIRRA_IF_IPADDR", &V::m_ipaddr, "", {}, kKeyCAddress},
        {"CFG_LIRRA_IF_SUBNET", &V::m_subnet, "", {}, kKeyCAddress},
        {"CFG_LIRRA_IF_GATEWAY", &V::m_gateway, "", {}, kKeyCAddress},
        {"CFG_LIRRA_IF_CHECKDUP",
         &V::m_checkdup,
         false,
         {"CFG_LIRRA_IF_CHECKDUP", "IDC_CHK_IPV4_DUPCHK"},
         kKeyAnswered},
    };
    return keys;
}

// The DNS servers and the duplicate callback have no row, so they keep the values held before.
void CZoltNetIpVer4::Load(const ptree& node) {
    LoadNetAppKeys(*this, Keys(), node);
}

void CZoltNetIpVer4::Save(ptree& node) const {
    SaveNetAppKeys(*this, Keys(), node, false);
}

void CZoltNetIpVer6::Reset() {
    CZoltNetObjBase::Reset();
    LIRRA_IPVER6_FIELDS(ZOLT_FIELD_RESET)
}

void CZoltNetIpVer6::Copy(const CZoltNetIpVer6& other) {
    CopyBase(other);
    LIRRA_IPVER6_FIELDS(ZOLT_FIELD_COPY)
}

const std::vector<NetAppKey<CZoltNetIpVer6>>& CZoltNetIpVer6::Keys() {
    using V = CZoltNetIpVer6;
    // Built at the first call and shared by later ones.
    static const std::vector<NetAppKey<V>> keys = {
        {"CFG_LIRRA_IF_IP6_STATIC",
         &V::m_ip6static,
         false,
         {"CFG_LIRRA_IF_IP6_STATIC", nullptr},
         kKeyAnswered},
        NetAppKey<V>{"CFG_LIRRA_IF_IP6_ADDR", &V::m_ip6addr, ""}.NoC(),
        {"CFG_LIRRA_IF_IP6_PREFIXLEN", &V::m_prefixlen, 64, {}, kKeyAnswered | kKeyWrittenUB},
        NetAppKey<V>{"CFG_LIRRA_IF_IP6_ROUTER", &V::m_router, ""}.NoC(),
    };
    return keys;
}

void CZoltNetIpVer6::Load(const ptree& node) {
    LoadNetAppKeys(*this, Keys(), node);
}

void CZoltNetIpVer6::Save(ptree& node) const {
    SaveNetAppKeys(*this, Keys(), node, false);
}

} // namespace Standard
} // namespace Lirra
