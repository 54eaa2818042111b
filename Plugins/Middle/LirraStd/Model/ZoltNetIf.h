#pragma once

#include "ZoltNetObjBase.h"

#include <memory>
#include <string>
#include <vector>

template <class M> struct NetAppKey;

namespace Lirra {
namespace Standard {

// Device kinds, told by the beginning of a device name.
enum NetDeviceKind : int {
    kNetDeviceNone = -1,
    kNetDeviceEthernet = 0,
    kNetDeviceLoopback = 1,
    kNetDevicePPP = 2,
    kNetDeviceTemplate = 3,
    kNetDeviceWirelessLan = 4,
};

// "Ethernet…" 0, "template…" 3, "Loopback…" 1, "PPP…" 2, "WirelessLAN…" 4,
// anything else -1; prefixes compared case-sensitively.
int GetNetDeviceType(const std::string& deviceName);

class CZoltNetDeviceEther;
class CZoltNetDevicePPP;

// The settings of an interface's device: Ethernet-like or PPP.
class CZoltNetDeviceType {
public:
    CZoltNetDeviceType() = default;
    CZoltNetDeviceType(const CZoltNetDeviceType&) = delete;
    CZoltNetDeviceType& operator=(const CZoltNetDeviceType&) = delete;
    virtual ~CZoltNetDeviceType() = default;

    virtual void Reset() = 0;
    // Reads the device's keys of the interface's node.
    virtual void Load(const boost::property_tree::ptree& netIf) = 0;
    // other must be of the same class.
    virtual void Copy(const CZoltNetDeviceType& other) = 0;
    // Writes the device's keys into the interface's node; the export leaves
    // secrets out.
    virtual void Save(boost::property_tree::ptree& netIf, bool exporting) const = 0;

    virtual CZoltNetDeviceEther* ToEther() { return nullptr; }
    virtual CZoltNetDevicePPP* ToPPP() { return nullptr; }
    const CZoltNetDeviceEther* ToEther() const { return const_cast<CZoltNetDeviceType*>(this)->ToEther(); }
    const CZoltNetDevicePPP* ToPPP() const { return const_cast<CZoltNetDeviceType*>(this)->ToPPP(); }
};

// Every device kind but PPP: a MAC address and the IP settings.
class CZoltNetDeviceEther : public CZoltNetDeviceType {
public:
    CZoltNetDeviceEther();
    CZoltNetDeviceEther* ToEther() override { return this; }
    // A new MAC address (GenerateMacAddress), the IP settings reset.
    void Reset() override;
    void Load(const boost::property_tree::ptree& netIf) override;
    void Copy(const CZoltNetDeviceType& other) override;
    void Save(boost::property_tree::ptree& netIf, bool exporting) const override;

    // Six bytes as two hexadecimal digits each, joined by '-'.
    const std::string& mac() const { return m_mac; }
    void set_mac(const std::string& mac) { m_mac = mac; }
    CZoltNetIpVer4& ipv4() { return m_ipv4; }
    const CZoltNetIpVer4& ipv4() const { return m_ipv4; }
    CZoltNetIpVer6& ipv6() { return m_ipv6; }
    const CZoltNetIpVer6& ipv6() const { return m_ipv6; }

    // The device's own stored value, the MAC (Model/LirraNetAppKeys.h).
    static const std::vector<NetAppKey<CZoltNetDeviceEther>>& Keys();
    std::string m_mac;

private:
    CZoltNetIpVer4 m_ipv4;
    CZoltNetIpVer6 m_ipv6;
};

// The dial-up account of a PPP link.
struct PppConnectionRecord {
    std::string username;
    std::string password;
    std::string dial; // the AT command and number, "ATD123456890"
};

// How a PPP link gets its addresses: mode 0 obtains them automatically, 1
// uses the addresses given.
struct PppNetworkingRecord {
    int32_t autoIp = 0;
    int32_t autoDns = 0;
    std::string ipLocal;
    std::string ipRemote;
    std::string dnsPrimary;
    std::string dnsSecondary;
};

// The modem of a PPP link and the link's options, with the values of a new
// link. authProto: 0 CHAP, 1 PAP, 2 none; vjCompress: 0 compress, 1 do not.
struct PppLinkRecord {
    std::string modemDevid;
    uint32_t modemBaud = 57600; // written unsigned
    int32_t modemFlow = 0;
    int32_t authProto = 0;
    int32_t vjCompress = 0;
    int32_t vjSlots = 3;
    int32_t retryCnt = 5;
    int32_t retryInterval = 2000;
};

// A PPP link over a serial modem: its three records, each setting one entry
// of the link's table (Keys) that the reading, the writing, the description
// defaults, the generator's answers and the pages walk.
class CZoltNetDevicePPP : public CZoltNetDeviceType,
                          public PppConnectionRecord,
                          public PppNetworkingRecord,
                          public PppLinkRecord {
public:
    CZoltNetDevicePPP() = default;
    CZoltNetDevicePPP(const CZoltNetDevicePPP& other) : CZoltNetDeviceType() { Copy(other); }
    CZoltNetDevicePPP* ToPPP() override { return this; }
    void Reset() override;
    // Missing keys read as empty and 0, not as the values of a new device.
    void Load(const boost::property_tree::ptree& netIf) override;
    void Copy(const CZoltNetDeviceType& other) override;
    // The export writes the password empty: the project file keeps it for
    // the generated sources, the export is only for reading.
    void Save(boost::property_tree::ptree& netIf, bool exporting) const override;

    // One entry per setting, in the order of the node.
    static const std::vector<NetAppKey<CZoltNetDevicePPP>>& Keys();

    void SetNetworking(const PppNetworkingRecord& values) {
        static_cast<PppNetworkingRecord&>(*this) = values;
    }
    const PppNetworkingRecord& networking() const { return *this; }
    PppConnectionRecord& connection() { return *this; }
    const PppConnectionRecord& connection() const { return *this; }

    const std::string& modem_devid() const { return modemDevid; }
    void set_modem_devid(const std::string& id) { modemDevid = id; }
    // The rate as the generator answers it: the bits of the unsigned value.
    int32_t modem_baud() const { return int32_t(modemBaud); }
    void set_modem_baud(int32_t rate) { modemBaud = uint32_t(rate); }
    int32_t modem_flow() const { return modemFlow; }
    void set_modem_flow(int32_t flow) { modemFlow = flow; }
    int32_t auth_proto() const { return authProto; }
    void set_auth_proto(int32_t protocol) { authProto = protocol; }
    int32_t vj_compress() const { return vjCompress; }
    void set_vj_compress(int32_t compress) { vjCompress = compress; }
    int32_t vj_slots() const { return vjSlots; }
    void set_vj_slots(int32_t slots) { vjSlots = slots; }
    int32_t retry_cnt() const { return retryCnt; }
    void set_retry_cnt(int32_t count) { retryCnt = count; }
    int32_t retry_interval() const { return retryInterval; }
    void set_retry_interval(int32_t interval) { retryInterval = interval; }
};

// One network interface. Its device settings always exist and match the kind
// of its device name; copies never share them.
class CZoltNetIf : public CZoltNetObjBase {
public:
    CZoltNetIf();
    CZoltNetIf(const CZoltNetIf& other);
    CZoltNetIf& operator=(const CZoltNetIf& other);

    // The device driver name and the callback name are kept.
    void Reset() override;
    virtual void Copy(const CZoltNetIf& other);
    // A new device of the kind the device name selects, with its reset values.
    void RecreateDevice();
    // Reads a `NetIf` node; missing keys give their defaults.
    void Load(const boost::property_tree::ptree& node);
    // Fills a `NetIf` node.
    void Save(boost::property_tree::ptree& node, bool exporting) const;

    // Interfaces are the same interface when their IDs are equal.
    bool IsSameInterface(const CZoltNetIf& other) const { return m_id == other.m_id; }

    const std::string& id() const { return m_id; }
    void set_id(const std::string& id) { m_id = id; }
    // The device chosen from the description's list; its beginning selects the kind.
    const std::string& devname() const { return m_devname; }
    // Keeps the device object: call RecreateDevice when the kind may change.
    void set_devname(const std::string& name) { m_devname = name; }
    uint32_t mtu() const { return m_mtu; }
    void set_mtu(uint32_t mtu) { m_mtu = mtu; }
    uint32_t vlan() const { return m_vlan; }
    void set_vlan(uint32_t vlan) { m_vlan = vlan; }
    const std::string& devdrv_name() const { return m_devdrvName; }
    void set_devdrv_name(const std::string& name) { m_devdrvName = name; }
    const std::string& callback() const { return m_callback; }
    void set_callback(const std::string& name) { m_callback = name; }

    CZoltNetDeviceType& device() { return *m_device; }
    const CZoltNetDeviceType& device() const { return *m_device; }
    // The device as its class, or null when it is of the other.
    CZoltNetDeviceEther* ether() { return m_device->ToEther(); }
    const CZoltNetDeviceEther* ether() const { return m_device->ToEther(); }
    CZoltNetDevicePPP* ppp() { return m_device->ToPPP(); }
    const CZoltNetDevicePPP* ppp() const { return m_device->ToPPP(); }

    // The stored values but the device's (Model/LirraNetAppKeys.h); the
    // entries and the interface dialog's rows name the fields.
    static const std::vector<NetAppKey<CZoltNetIf>>& Keys();
    std::string m_id = "ID_NETIF_DEV";
    std::string m_devname = "Ethernet";
    uint32_t m_mtu = 1500;
    uint32_t m_vlan = 0;
    std::string m_devdrvName;
    std::string m_callback;

private:
    std::unique_ptr<CZoltNetDeviceType> m_device;
};

// The item of the description's Interface category that bounds the number of interfaces.
constexpr char kNetIfMaxItem[] = "CFG_LIRRA_IFMAX";

// Whether the list holds an interface of that ID (exact comparison); false without a list.
bool HasNetIfId(const std::vector<CZoltNetIf>* interfaces, const std::string& id);

} // namespace Standard
} // namespace Lirra
