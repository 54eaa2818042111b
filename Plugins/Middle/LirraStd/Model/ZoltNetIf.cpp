/*
 * Keeps a network interface with its device settings and moves both between memory and a property
 * tree. Static Keys() tables tie tree paths to members, and shared functions walk them to load and
 * save. The device name decides the class of the device object, so Load, Copy and Reset settle the
 * name first, then call RecreateDevice, and only then fill the device. Interface and device share
 * one tree node.
 */
#include "ZoltNetIf.h"

#include "LirraNetAppKeys.h"
#include "MacAddressGenerator.h"

#include "PluginFramework/PtreeValue.h"

#include <cstring>
#include <limits>

using boost::property_tree::ptree;

namespace Lirra {
namespace Standard {

// Matches by prefix and by case: "PPP0" gives kNetDevicePPP, "ppp0" gives kNetDeviceNone. A name
// shorter than a prefix compares unequal to it, so "PP" or an empty name matches nothing. No
// prefix here begins another, so their order does not matter.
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

// Each call asks GenerateMacAddress again, so an address set earlier is replaced. The constructor
// comes through here too, which gives a new device its address before anything is loaded.
void CZoltNetDeviceEther::Reset() {
    m_mac = GenerateMacAddress();
    m_ipv4.Reset();
    m_ipv6.Reset();
}

const std::vector<NetAppKey<CZoltNetDeviceEther>>& CZoltNetDeviceEther::Keys() {
    using E = CZoltNetDeviceEther;
    static const std::vector<NetAppKey<E>> keys = {
        NetAppKey<E>{"CFG_LIRRA_IFMAC",
                     &E::m_mac,
                     "12-34-56-78-9A-BC",
                     {"CFG_LIRRA_IFMAC", "IDC_ED_IFMAC"},
                     kKeyAnswered}
            .NoC(),
    };
    return keys;
}

// A missing IPv4 or IPv6 subtree is loaded as an empty tree instead of being skipped, so both
// members go through their own Load whatever the node holds.
void CZoltNetDeviceEther::Load(const ptree& netIf) {
    LoadNetAppKeys(*this, Keys(), netIf);
    static const ptree none;
    auto ipv4 = netIf.get_child_optional("IPv4");
    m_ipv4.Load(ipv4 ? *ipv4 : none);
    auto ipv6 = netIf.get_child_optional("IPv6");
    m_ipv6.Load(ipv6 ? *ipv6 : none);
}

// A source that ToEther answers with null is ignored and leaves this device as it was. The MAC
// address is taken over as well, so the copy carries its source's address and not the one drawn
// when it was made.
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
    // add_child appends even when the key exists, so the node has to come without IPv4 and IPv6;
    // saving twice into one tree would leave two of each.
    m_ipv4.Save(netIf.add_child("IPv4", ptree()));
    m_ipv6.Save(netIf.add_child("IPv6", ptree()));
}

// The member pointers belong to three record structs that the device inherits, so one table covers
// them all. Entries of a radio group share a member: authProto has three, and only the one for
// CHAP has a path, the other two having nullptr.
const std::vector<NetAppKey<CZoltNetDevicePPP>>& CZoltNetDevicePPP::Keys() {
    using C = PppConnectionRecord;
    using N = PppNetworkingRecord;
    using L = PppLinkRecord;
    // The controls lie in the PPP description's tabs, each under its key. A
    // radio group's value is the data of its last checked button; every
    // button is an entry, the first the stored one.
    static const std::vector<NetAppKey<CZoltNetDevicePPP>> keys = {
        {"CFG_LIRRA_PPP_USERNAME",
         &C::username,
         "",
         {"CFG_LIRRA_PPP_USERNAME", "IDC_EDT_USER"},
         kKeyAnswered | kKeyCString},
        {"CFG_LIRRA_PPP_PASSWORD",
         &C::password,
         "",
         {"CFG_LIRRA_PPP_PASSWORD", "IDC_EDT_PASSWORD"},
         kKeySecret | kKeyAnswered | kKeyCString},
        {"CFG_LIRRA_PPP_DIAL",
         &C::dial,
         "",
         {"CFG_LIRRA_PPP_DIAL", "IDC_EDT_DIAL"},
         kKeyAnswered | kKeyCString},
        // The UART channel is the user's to choose: the combo box gives no value.
        {"CFG_LIRRA_PPP_MODEM_DEVID",
         &L::modemDevid,
         "",
         {"CFG_LIRRA_PPP_MODEM_DEVID", "IDC_CMB_COM"},
         kKeyAnswered | kKeyCId},
        {"CFG_LIRRA_PPP_MODEM_BAUD",
         &L::modemBaud,
         0u,
         {"CFG_LIRRA_PPP_MODEM_BAUD", "IDC_CMB_BAUD_RATE"},
         kKeyComboText | kKeyAnswered},
        {"CFG_LIRRA_PPP_MODEM_FLOW",
         &L::modemFlow,
         0,
         {"CFG_LIRRA_PPP_MODEM_FLOW", "IDC_CMB_FLOW_CTRL"},
         kKeyComboIndex | kKeyAnswered},
        {"CFG_LIRRA_PPP_AUTO_IP",
         &N::autoIp,
         0,
         {"CFG_LIRRA_PPP_AUTO_IP", "IDC_IP_AUTO"},
         kKeyRadioData | kKeyAnswered},
        {nullptr, &N::autoIp, 0, {"CFG_LIRRA_PPP_AUTO_IP", "IDC_IP_MANUAL"}, kKeyRadioData},
        // The addresses are answered as numbers, and only where they are given.
        {"CFG_LIRRA_PPP_IP_LOCAL", &N::ipLocal, "", {"CFG_LIRRA_PPP_IP_LOCAL", "IDC_IP_LOCAL"}, kKeyCAddress},
        {"CFG_LIRRA_PPP_IP_REMOTE",
         &N::ipRemote,
         "",
         {"CFG_LIRRA_PPP_IP_REMOTE", "IDC_IP_REMOTE"},
         kKeyCAddress},
        {"CFG_LIRRA_PPP_AUTO_DNS",
         &N::autoDns,
         0,
         {"CFG_LIRRA_PPP_AUTO_DNS", "IDC_DNS_AUTO"},
         kKeyRadioData | kKeyAnswered},
        {nullptr, &N::autoDns, 0, {"CFG_LIRRA_PPP_AUTO_DNS", "IDC_DNS_MANUAL"}, kKeyRadioData},
        {"CFG_LIRRA_PPP_DNS_PRIMARY",
         &N::dnsPrimary,
         "",
         {"CFG_LIRRA_PPP_DNS_PRIMARY", "IDC_DNS_PRIMARY"},
         kKeyCAddress},
        {"CFG_LIRRA_PPP_DNS_SECONDARY",
         &N::dnsSecondary,
         "",
         {"CFG_LIRRA_PPP_DNS_SECONDARY", "IDC_DNS_SECOND"},
         kKeyCAddress},
        {"CFG_LIRRA_PPP_AUTH_PROTO",
         &L::authProto,
         0,
         {"CFG_LIRRA_PPP_AUTH_PROTO", "IDC_PROTOCOL_CHAP"},
         kKeyRadioData | kKeyAnswered},
        {nullptr, &L::authProto, 0, {"CFG_LIRRA_PPP_AUTH_PROTO", "IDC_PROTOCOL_PAP"}, kKeyRadioData},
        {nullptr, &L::authProto, 0, {"CFG_LIRRA_PPP_AUTH_PROTO", "IDC_PROTOCOL_NONE"}, kKeyRadioData},
        {"CFG_LIRRA_PPP_VJ_COMPRESS",
         &L::vjCompress,
         0,
         {"CFG_LIRRA_PPP_VJ_COMPRESS", "IDC_VJ_USE"},
         kKeyRadioData | kKeyAnswered},
        {nullptr, &L::vjCompress, 0, {"CFG_LIRRA_PPP_VJ_COMPRESS", "IDC_VJ_NO"}, kKeyRadioData},
        {"CFG_LIRRA_PPP_VJ_SLOTS",
         &L::vjSlots,
         0,
         {"CFG_LIRRA_PPP_VJ_SLOTS", "IDC_EDT_SLOTS"},
         kKeyAnswered | kKeyWrittenUB},
        {"CFG_LIRRA_PPP_RETRY_CNT",
         &L::retryCnt,
         0,
         {"CFG_LIRRA_PPP_RETRY_CNT", "IDC_EDT_RETRY_CNT"},
         kKeyAnswered},
        {"CFG_LIRRA_PPP_RETRY_INTERVAL",
         &L::retryInterval,
         0,
         {"CFG_LIRRA_PPP_RETRY_INTERVAL", "IDC_EDT_RETRY_INTV"},
         kKeyAnswered},
    };
    return keys;
}

// Assigning fresh records takes the defaults from the structs themselves and not from the default
// column of Keys(). Each cast picks one base part, so a further record base would need a line of
// its own.
void CZoltNetDevicePPP::Reset() {
    static_cast<PppConnectionRecord&>(*this) = PppConnectionRecord();
    static_cast<PppNetworkingRecord&>(*this) = PppNetworkingRecord();
    static_cast<PppLinkRecord&>(*this) = PppLinkRecord();
}

void CZoltNetDevicePPP::Load(const ptree& netIf) {
    LoadNetAppKeys(*this, Keys(), netIf);
}

void CZoltNetDevicePPP::Copy(const CZoltNetDeviceType& source) {
    const CZoltNetDevicePPP* ppp = source.ToPPP();
    if (!ppp || ppp == this)
        return;
    // The fields are copied by the table that also loads and saves them, whereas
    // CZoltNetDeviceEther::Copy names each member.
    CopyNetAppKeys(*this, *ppp, Keys());
}

void CZoltNetDevicePPP::Save(ptree& netIf, bool exporting) const {
    SaveNetAppKeys(*this, Keys(), netIf, exporting);
}

// The device is made at once from the initial m_devname, so Save and Copy can use m_device without
// testing it for null.
CZoltNetIf::CZoltNetIf() {
    RecreateDevice();
}

// Each interface needs a device of its own, so Copy makes a new one and copies its contents
// instead of taking over the pointer.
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
    // Comes after m_devname is set: an interface that was PPP gets an Ethernet device here, with a
    // newly generated MAC address.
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
    // Made from the name just taken over, so the device's class fits the source's. With the old
    // name, a PPP source could meet an Ethernet device, whose Copy takes only what ToEther
    // answers.
    RecreateDevice();
    m_device->Copy(*other.m_device);
}

// Discards the settings of the old device, so callers fill the new one afterwards. Only PPP has a
// class of its own; loopback, wireless, template and unknown names all get the Ethernet one.
void CZoltNetIf::RecreateDevice() {
    m_device.reset();
    if (GetNetDeviceType(m_devname) == kNetDevicePPP)
        m_device = std::make_unique<CZoltNetDevicePPP>();
    else
        m_device = std::make_unique<CZoltNetDeviceEther>();
}

const std::vector<NetAppKey<CZoltNetIf>>& CZoltNetIf::Keys() {
    using N = CZoltNetIf;
    // Boost keeps an element's attributes under "<xmlattr>", so the ID and externaluse are
    // attributes of the node, while the other entries are child elements.
    static const std::vector<NetAppKey<N>> keys = {
        // The ID first: it names the interface in what the reading reports.
        {"<xmlattr>.CFG_LIRRA_IFID",
         &N::m_id,
         "ID_NETIF_DEV",
         {"CFG_LIRRA_IFID", "IDC_ED_IFID"},
         kKeyAnswered | kKeyCId},
        {"<xmlattr>.externaluse", &N::m_externaluse, false},
        {"CFG_LIRRA_IFDEV", &N::m_devname, "Ethernet", {}, kKeyAnswered | kKeyCString},
        {"CFG_LIRRA_IFMTU",
         &N::m_mtu,
         1500u,
         {"CFG_LIRRA_IFMTU", "IDC_ED_IFMTU"},
         kKeyAnswered | kKeyWrittenUH},
        {"CFG_LIRRA_IFVLAN",
         &N::m_vlan,
         0u,
         {"CFG_LIRRA_IFVLAN", "IDC_ED_IFVLAN"},
         kKeyAnswered | kKeyWrittenUH},
        NetAppKey<N>{"CFG_LIRRA_IFDEV_NAME", &N::m_devdrvName, "", {}, kKeyAnswered}.NoC(),
        NetAppKey<N>{"CFG_LIRRA_IF_CBK", &N::m_callback, "", {}, kKeyAnswered}.NoC(),
    };
    return keys;
}

void CZoltNetIf::Load(const ptree& node) {
    const std::vector<NetAppKey<CZoltNetIf>>& keys = Keys();
    // Loaded alone, ahead of the loop that starts at index 1, because the next line needs m_id for
    // its text, such as "NetIf ID_NETIF_DEV". That object lives to the end of the method and so
    // spans the device's Load as well.
    LoadNetAppKey(*this, keys.front(), node);
    const CZoltReadObject object("NetIf " + m_id);
    for (size_t i = 1; i < keys.size(); ++i)
        LoadNetAppKey(*this, keys[i], node);
    // The loop may have changed m_devname, say from "Ethernet" to "PPP0". The device must be
    // remade before it reads, or the old class would look for its own keys in the node.
    RecreateDevice();
    m_device->Load(node);
}

void CZoltNetIf::Save(ptree& node, bool exporting) const {
    SaveNetAppKeys(*this, Keys(), node, exporting);
    // Written into the same node as the interface's own keys, because Load hands the device that
    // node too.
    m_device->Save(node, exporting);
}

// A null list answers like an empty one. The comparison is exact, so IDs that differ only in case
// count as different.
bool HasNetIfId(const std::vector<CZoltNetIf>* interfaces, const std::string& id) {
    if (!interfaces)
        return false;
    for (const CZoltNetIf& netIf : *interfaces)
        if (netIf.id() == id)
            return true;
    return false;
}

} // namespace Standard
} // namespace Lirra
