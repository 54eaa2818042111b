#include "ZoltNetIf.h"

#include "LirraNetAppKeys.h"
#include "MacAddressGenerator.h"

#include "PluginFramework/PtreeValue.h"

#include <cstring>
#include <limits>

using boost::property_tree::ptree;

namespace Lirra {
namespace Standard {

int GetNetDeviceType(const std::string& deviceName) {
    struct Prefix {
        const char* text;
        int kind;
    };
    static const Prefix prefixes[] = {
        {"Ethernet", kNetDeviceEthernet},       {"template", kNetDeviceTemplate},
        {"Loopback", kNetDeviceLoopback},       {"PPP", kNetDevicePPP},
        {"WirelessLAN", kNetDeviceWirelessLan},
    };
    for (const Prefix& prefix : prefixes)
        if (deviceName.compare(0, std::strlen(prefix.text), prefix.text) == 0)
            return prefix.kind;
    return kNetDeviceNone;
}

CZoltNetDeviceEther::CZoltNetDeviceEther() {
    Reset();
}

void CZoltNetDeviceEther::Reset() {
    m_mac = GenerateMacAddress();
    m_ipv4.Reset();
    m_ipv6.Reset();
}

const std::vector<NetAppKey<CZoltNetDeviceEther>>& CZoltNetDeviceEther::Keys() {
    using E = CZoltNetDeviceEther;
    static const std::vector<NetAppKey<E>> keys = {
        {"CFG_LIRRA_IFMAC",
         &E::m_mac,
         "12-34-56-78-9A-BC",
         {"CFG_LIRRA_IFMAC", "IDC_ED_IFMAC"},
         kKeyAnswered},
    };
    return keys;
}

void CZoltNetDeviceEther::Load(const ptree& netIf) {
    LoadNetAppKeys(*this, Keys(), netIf);
    static const ptree none;
    auto ipv4 = netIf.get_child_optional("IPv4");
    m_ipv4.Load(ipv4 ? *ipv4 : none);
    auto ipv6 = netIf.get_child_optional("IPv6");
    m_ipv6.Load(ipv6 ? *ipv6 : none);
}

void CZoltNetDeviceEther::Copy(const CZoltNetDeviceType& other) {
    const CZoltNetDeviceEther* ether = other.ToEther();
    if (!ether || ether == this)
        return;
    m_mac = ether->m_mac;
    m_ipv4.Copy(ether->m_ipv4);
    m_ipv6.Copy(ether->m_ipv6);
}

void CZoltNetDeviceEther::Save(ptree& netIf, bool exporting) const {
    SaveNetAppKeys(*this, Keys(), netIf, exporting);
    m_ipv4.Save(netIf.add_child("IPv4", ptree()));
    m_ipv6.Save(netIf.add_child("IPv6", ptree()));
}

template <class Text, class Number> void CZoltNetDevicePPP::ForEachKey(Text&& text, Number&& number) {
    text("CFG_LIRRA_PPP_USERNAME", m_connection.username);
    text("CFG_LIRRA_PPP_PASSWORD", m_connection.password);
    text("CFG_LIRRA_PPP_DIAL", m_connection.dial);
    text("CFG_LIRRA_PPP_MODEM_DEVID", m_modem_devid);
    number("CFG_LIRRA_PPP_MODEM_BAUD", m_modem_baud, true);
    number("CFG_LIRRA_PPP_MODEM_FLOW", m_modem_flow, false);
    number("CFG_LIRRA_PPP_AUTO_IP", m_networking.autoIp, false);
    text("CFG_LIRRA_PPP_IP_LOCAL", m_networking.ipLocal);
    text("CFG_LIRRA_PPP_IP_REMOTE", m_networking.ipRemote);
    number("CFG_LIRRA_PPP_AUTO_DNS", m_networking.autoDns, false);
    text("CFG_LIRRA_PPP_DNS_PRIMARY", m_networking.dnsPrimary);
    text("CFG_LIRRA_PPP_DNS_SECONDARY", m_networking.dnsSecondary);
    number("CFG_LIRRA_PPP_AUTH_PROTO", m_auth_proto, false);
    number("CFG_LIRRA_PPP_VJ_COMPRESS", m_vj_compress, false);
    number("CFG_LIRRA_PPP_VJ_SLOTS", m_vj_slots, false);
    number("CFG_LIRRA_PPP_RETRY_CNT", m_retry_cnt, false);
    number("CFG_LIRRA_PPP_RETRY_INTERVAL", m_retry_interval, false);
}

void CZoltNetDevicePPP::Reset() {
    LIRRA_PPP_FIELDS(ZOLT_FIELD_RESET)
    m_connection = PppConnectionRecord();
    m_networking = PppNetworkingRecord();
}

void CZoltNetDevicePPP::Load(const ptree& netIf) {
    ForEachKey([&](const char* key, std::string& field) { field = ReadPtreeText(netIf, key, ""); },
               [&](const char* key, int32_t& field, bool writtenUnsigned) {
                   field = 0;
                   int64_t value = 0;
                   auto child = netIf.get_child_optional(key);
                   // A number written unsigned is held in the field's bits.
                   const ZoltSettingLimits limits =
                       writtenUnsigned ? ZoltSettingLimits::Of<uint32_t>() : ZoltSettingLimits::Of<int32_t>();
                   if (!child)
                       return;
                   if (ZoltParseInteger(child->data(), limits.lowest, limits.highest, value))
                       field = int32_t(uint32_t(value));
                   else
                       ZoltReportUnreadable(key, child->data(), limits);
               });
}

void CZoltNetDevicePPP::Copy(const CZoltNetDeviceType& source) {
    const CZoltNetDevicePPP* ppp = source.ToPPP();
    if (!ppp || ppp == this)
        return;
    const CZoltNetDevicePPP& other = *ppp;
    LIRRA_PPP_FIELDS(ZOLT_FIELD_COPY)
    m_connection = other.m_connection;
    SetNetworking(other.m_networking);
}

void CZoltNetDevicePPP::Save(ptree& netIf, bool exporting) const {
    CZoltNetDevicePPP values(*this);
    if (exporting)
        values.m_connection.password.clear();
    values.ForEachKey([&](const char* key, std::string& field) { netIf.add(key, field); },
                      [&](const char* key, int32_t& field, bool writtenUnsigned) {
                          netIf.add(key, writtenUnsigned ? std::to_string(uint32_t(field))
                                                         : std::to_string(field));
                      });
}

CZoltNetIf::CZoltNetIf() {
    RecreateDevice();
}

CZoltNetIf::CZoltNetIf(const CZoltNetIf& other) : CZoltNetObjBase() {
    Copy(other);
}

CZoltNetIf& CZoltNetIf::operator=(const CZoltNetIf& other) {
    if (this != &other)
        Copy(other);
    return *this;
}

void CZoltNetIf::Reset() {
    CZoltNetObjBase::Reset();
    m_id = "ID_NETIF_DEV";
    m_devname = "Ethernet";
    m_mtu = 1500;
    m_vlan = 0;
    RecreateDevice();
}

void CZoltNetIf::Copy(const CZoltNetIf& other) {
    if (this == &other)
        return;
    CopyBase(other);
    m_id = other.m_id;
    m_devname = other.m_devname;
    m_mtu = other.m_mtu;
    m_vlan = other.m_vlan;
    m_devdrvName = other.m_devdrvName;
    m_callback = other.m_callback;
    RecreateDevice();
    m_device->Copy(*other.m_device);
}

void CZoltNetIf::RecreateDevice() {
    m_device.reset();
    if (GetNetDeviceType(m_devname) == kNetDevicePPP)
        m_device = std::make_unique<CZoltNetDevicePPP>();
    else
        m_device = std::make_unique<CZoltNetDeviceEther>();
}

const std::vector<NetAppKey<CZoltNetIf>>& CZoltNetIf::Keys() {
    using N = CZoltNetIf;
    static const std::vector<NetAppKey<N>> keys = {
        // The ID first: it names the interface in what the reading reports.
        {"<xmlattr>.CFG_LIRRA_IFID",
         &N::m_id,
         "ID_NETIF_DEV",
         {"CFG_LIRRA_IFID", "IDC_ED_IFID"},
         kKeyAnswered},
        {"<xmlattr>.externaluse", &N::m_externaluse, false},
        {"CFG_LIRRA_IFDEV", &N::m_devname, "Ethernet", {}, kKeyAnswered},
        {"CFG_LIRRA_IFMTU", &N::m_mtu, 1500u, {"CFG_LIRRA_IFMTU", "IDC_ED_IFMTU"}, kKeyAnswered},
        {"CFG_LIRRA_IFVLAN", &N::m_vlan, 0u, {"CFG_LIRRA_IFVLAN", "IDC_ED_IFVLAN"}, kKeyAnswered},
        {"CFG_LIRRA_IFDEV_NAME", &N::m_devdrvName, "", {}, kKeyAnswered},
        {"CFG_LIRRA_IF_CBK", &N::m_callback, "", {}, kKeyAnswered},
    };
    return keys;
}

void CZoltNetIf::Load(const ptree& node) {
    const std::vector<NetAppKey<CZoltNetIf>>& keys = Keys();
    LoadNetAppKey(*this, keys.front(), node);
    const CZoltReadObject object("NetIf " + m_id);
    for (size_t i = 1; i < keys.size(); ++i)
        LoadNetAppKey(*this, keys[i], node);
    RecreateDevice();
    m_device->Load(node);
}

void CZoltNetIf::Save(ptree& node, bool exporting) const {
    SaveNetAppKeys(*this, Keys(), node, exporting);
    m_device->Save(node, exporting);
}

bool HasNetIfId(const std::vector<CZoltNetIf>* interfaces, const std::string& id) {
    if (!interfaces)
        return false;
    for (const CZoltNetIf& netIf : *interfaces)
        if (netIf.id() == id)
            return true;
    return false;
}

void CopyPppNetworkingToPage(const CZoltNetIf* netIf, const PppNetworkingRecord& values,
                             PppNetworkingPageFields& page) {
    page.netIf = netIf;
    page.ipMode = values.autoIp;
    page.dnsMode = values.autoDns;
    page.ipLocal = values.ipLocal;
    page.ipRemote = values.ipRemote;
    page.dnsPrimary = values.dnsPrimary;
    page.dnsSecondary = values.dnsSecondary;
}

} // namespace Standard
} // namespace Lirra
