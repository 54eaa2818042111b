#include "ZoltNetObjBase.h"

#include "PluginFramework/PtreeValue.h"

using boost::property_tree::ptree;

namespace Lirra {
namespace Standard {

void CZoltNetIpVer4::Reset() {
    CZoltNetObjBase::Reset();
    LIRRA_IPVER4_FIELDS(ZOLT_FIELD_RESET)
}

void CZoltNetIpVer4::Copy(const CZoltNetIpVer4& other) {
    CopyBase(other);
    LIRRA_IPVER4_FIELDS(ZOLT_FIELD_COPY)
}

void CZoltNetIpVer4::Load(const ptree& node) {
    m_dhcp = ReadPtreeBool(node, "CFG_LIRRA_IF_DHCP_USE", true);
    m_ipaddr = ReadPtreeText(node, "CFG_LIRRA_IF_IPADDR", "");
    m_subnet = ReadPtreeText(node, "CFG_LIRRA_IF_SUBNET", "");
    m_gateway = ReadPtreeText(node, "CFG_LIRRA_IF_GATEWAY", "");
    m_checkdup = ReadPtreeBool(node, "CFG_LIRRA_IF_CHECKDUP", false);
}

void CZoltNetIpVer4::Save(ptree& node) const {
    node.add("CFG_LIRRA_IF_DHCP_USE", FormatPtreeBool(m_dhcp));
    node.add("CFG_LIRRA_IF_IPADDR", m_ipaddr);
    node.add("CFG_LIRRA_IF_SUBNET", m_subnet);
    node.add("CFG_LIRRA_IF_GATEWAY", m_gateway);
    node.add("CFG_LIRRA_IF_CHECKDUP", FormatPtreeBool(m_checkdup));
}

void CZoltNetIpVer6::Reset() {
    CZoltNetObjBase::Reset();
    LIRRA_IPVER6_FIELDS(ZOLT_FIELD_RESET)
}

void CZoltNetIpVer6::Copy(const CZoltNetIpVer6& other) {
    CopyBase(other);
    LIRRA_IPVER6_FIELDS(ZOLT_FIELD_COPY)
}

void CZoltNetIpVer6::Load(const ptree& node) {
    m_ip6static = ReadPtreeBool(node, "CFG_LIRRA_IF_IP6_STATIC", false);
    m_ip6addr = ReadPtreeText(node, "CFG_LIRRA_IF_IP6_ADDR", "");
    m_prefixlen = ReadPtreeNumber<int32_t>(node, "CFG_LIRRA_IF_IP6_PREFIXLEN", 64);
    m_router = ReadPtreeText(node, "CFG_LIRRA_IF_IP6_ROUTER", "");
}

void CZoltNetIpVer6::Save(ptree& node) const {
    node.add("CFG_LIRRA_IF_IP6_STATIC", FormatPtreeBool(m_ip6static));
    node.add("CFG_LIRRA_IF_IP6_ADDR", m_ip6addr);
    node.add("CFG_LIRRA_IF_IP6_PREFIXLEN", std::to_string(m_prefixlen));
    node.add("CFG_LIRRA_IF_IP6_ROUTER", m_router);
}

} // namespace Standard
} // namespace Lirra
