// The document's interfaces and sockets: their defaults, adding, replacing
// and removing them with what follows, and the counts the queries need.

#include "LirraHost.h"
#include "LirraStdDocument.h"

#include "Plugins/Middle/LirraStd/Model/LirraClientApps.h"
#include "Plugins/Middle/LirraStd/Model/LirraNetAppKeys.h"
#include "Plugins/Middle/LirraStd/Model/NetNumbers.h"

#include "PluginFramework/AdapterInfo.h"
#include "PluginFramework/TalIPv4Address.h"
#include "PluginFramework/ZoltCpuKeys.h"
#include "PluginFramework/ZoltKernelKeys.h"

#include "Platform/NumberReader.h"

#include <algorithm>
#include <cstdint>

using namespace Lirra::Standard;
using namespace DEXML;

namespace {

// base followed by the smallest number from 1 that no entry's ID has (exact comparison).
template <class T, class Id>
std::string FirstFreeName(const std::string& base, const std::vector<T>& list, Id id) {
    // Gaps are filled first: with base "If" and entries If1 and If3, n = 1 is taken and If2 is
    // returned. The loop ends because a finite list cannot hold every number.
    for (unsigned n = 1;; ++n) {
        const std::string name = base + std::to_string(n);
        if (std::none_of(list.begin(), list.end(), [&](const T& entry) { return (entry.*id)() == name; }))
            return name;
    }
}

// The cast serves only to call ToTextBox; the result is const again. A null element gives null, so
// a failed lookup can be passed straight in.
const CZoltDexmlTextBox* TextBoxOf(const CZoltDexmlElement* element) {
    return element ? const_cast<CZoltDexmlElement*>(element)->ToTextBox() : nullptr;
}

} // namespace

void CLirraStdDocument::MakeDefaultEtherDevice(CZoltNetDeviceEther& device) const {
    device.Reset();
    // A MAC the user may not edit is the stack's fixed default.
    const CZoltDexmlElement* interfaces = m_settings.FindChild("Interface");
    // The control is found from the member that stores the MAC, so no control name is spelled out
    // here. If the component or the control is missing, the MAC from Reset stays.
    const NetAppControl control = NetAppControlOf(&CZoltNetDeviceEther::m_mac);
    const CZoltDexmlTextBox* mac = TextBoxOf(
        interfaces ? interfaces->FindParameterControl(control.parameter, control.control) : nullptr);
    if (mac && !mac->IsEnabled())
        device.set_mac("12-34-56-78-9A-BC");

    // The network the host computer is on.
    const Net::CTalIPv4Address host;
    const AdapterInfo adapter = GetFirstAdapterInfo();
    const Net::CTalIPv4Address mask(adapter.subnetMask);
    const Net::CTalIPv4Address gateway(adapter.gateway);
    device.ipv4().set_ipaddr((host & mask).ToString());
    device.ipv4().set_subnet(mask.ToString());
    device.ipv4().set_gateway(gateway.ToString());
}

CZoltNetIf* CLirraStdDocument::MakeDefaultInterface(CZoltNetIf* out) const {
    if (!out)
        return out;
    *out = CZoltNetIf();
    // A fresh interface's own ID serves as the base, and the number is chosen against the
    // interfaces already held. Nothing is added to the list here, so a second call before an add
    // gives the same ID.
    out->set_id(FirstFreeName(out->id(), m_configs.interfaces, &CZoltNetIf::id));
    CZoltNetDeviceEther device;
    MakeDefaultEtherDevice(device);
    out->device().Copy(device);
    return out;
}

CZoltNetDevicePPP* CLirraStdDocument::MakeDefaultPPPDevice(CZoltNetDevicePPP* out) const {
    if (!out)
        return out;
    // Without an available PPP component the device keeps these reset values; otherwise the tabs
    // that exist overwrite them, and a missing tab is skipped.
    out->Reset();
    if (!m_ppp.IsAvailable())
        return out;
    // Each setting's control lies under its key in one of the tabs.
    for (const char* tabName : {"Connection", "Modem", "Networking", "Options"})
        if (const CZoltDexmlElement* tab = m_ppp.FindParameterControl(m_ppp.GetSelectedName(), tabName))
            ApplyNetAppKeys(*out, CZoltNetDevicePPP::Keys(), *tab);
    return out;
}

// Brings the allocation in line with the interfaces. Call it after the list has changed, because
// the DHCP count is read from the list as it stands.
void CLirraStdDocument::AfterInterfaceChange(const CZoltNetIf& netIf) {
    const CLirraNetApp* dhcp = m_configs.apps.Find("DHCPClient");
    // Either reason alone keeps the DHCP client's sockets: an interface that uses DHCP, or the
    // client's sample task.
    m_allocation.SetDHCPClientSockets(CountDhcpInterfaces() > 0 ||
                                      (dhcp && CLirraAllocation::RunsSampleTask(*dhcp)));
    // Only an Ethernet device is looked up for its index; other kinds pass -1.
    m_allocation.UpdateCpuEtherUse(m_configs.coreId, GetNetDeviceType(netIf.devname()) == kNetDeviceEthernet
                                                         ? FindEtherDeviceIndex(netIf)
                                                         : -1);
    m_allocation.UpdatePPPKernelObjects();
    m_allocation.UpdateNetBufferPool();
}

// Returns true only when the list grew. An interface already held is left as it is, but the
// allocation is updated all the same.
bool CLirraStdDocument::AddInterface(const CZoltNetIf& netIf) {
    const bool known = std::any_of(m_configs.interfaces.begin(), m_configs.interfaces.end(),
                                   [&](const CZoltNetIf& held) { return held.IsSameInterface(netIf); });
    // Taken as a copy first: netIf may be an interface of the list.
    const CZoltNetIf added(netIf);
    if (!known)
        m_configs.interfaces.push_back(added);
    // push_back may move the list's storage and leave a reference into it dangling, so the copy is
    // passed on.
    AfterInterfaceChange(added);
    return !known;
}

void CLirraStdDocument::ReplaceInterface(const CZoltNetIf& netIf, int index) {
    if (index < 0 || size_t(index) >= m_configs.interfaces.size())
        return;
    CZoltNetIf& held = m_configs.interfaces[size_t(index)];
    // A caller may edit the held entry in place and pass it back; then there is nothing to assign
    // and only the follow-up work runs.
    if (&held != &netIf)
        held = netIf;
    AfterInterfaceChange(held);
}

void CLirraStdDocument::RemoveInterface(int index) {
    if (index < 0 || size_t(index) >= m_configs.interfaces.size())
        return;
    // Copied before the erase, since its ID and device name are still needed for the sockets and
    // the allocation.
    const CZoltNetIf removed = m_configs.interfaces[size_t(index)];
    m_configs.interfaces.erase(m_configs.interfaces.begin() + index);
    // A socket may name its interface by ID or by device name, so both are compared. Clearing the
    // binding keeps it from naming an entry that is gone.
    for (CZoltSocket& socket : m_configs.sockets)
        if (socket.bindif() == removed.id() || socket.bindif() == removed.devname())
            socket.set_bindif("");
    AfterInterfaceChange(removed);
}

void CLirraStdDocument::AddDefaultInterface() {
    CZoltNetIf netIf;
    MakeDefaultInterface(&netIf);
    std::vector<std::string> names;
    GetEtherDeviceNames(names);
    // The first Ethernet device is preferred, with the loopback device as the fallback. If an
    // interface already uses the chosen device, nothing is added, so repeated calls do not pile up
    // entries.
    netIf.set_devname(names.empty() ? "Loopback" : names.front());
    const bool taken = std::any_of(m_configs.interfaces.begin(), m_configs.interfaces.end(),
                                   [&](const CZoltNetIf& held) { return held.devname() == netIf.devname(); });
    if (!taken)
        AddInterface(netIf);
}

int CLirraStdDocument::CountDhcpInterfaces() const {
    int count = 0;
    for (const CZoltNetIf& netIf : m_configs.interfaces) {
        const int kind = GetNetDeviceType(netIf.devname());
        const CZoltNetDeviceEther* ether = netIf.ether();
        // The DHCP flag counts only on Ethernet and wireless devices, and ether() is checked for
        // null before it is read.
        if ((kind == kNetDeviceEthernet || kind == kNetDeviceWirelessLan) && ether && ether->ipv4().dhcp())
            ++count;
    }
    return count;
}

// The device name decides who is asked: the CPU plug-in for Ethernet and wireless, the PPP
// component for PPP, and the settings' device list for other names. An index out of range gives an
// empty list.
std::vector<std::string> CLirraStdDocument::GetEtherDriverOps(int index) const {
    std::vector<std::string> operations;
    if (index < 0 || size_t(index) >= m_configs.interfaces.size())
        return operations;
    const std::string& device = m_configs.interfaces[size_t(index)].devname();
    auto askCpu = [&](int n) {
        int count = 0;
        if (!m_host.AskInteger(ZOLTP_KIND_CPU, ZoltCpuKeys::kEtherOperationCount.key, n, count))
            return;
        for (int i = 0; i < count; ++i) {
            std::string operation;
            // Device number in the upper 16 bits, operation in the lower: device 1, operation 2
            // gives 0x00010002. An operation that is not answered is left out and the rest still
            // follow.
            const int key = int((uint32_t(n) << 16) | uint16_t(i));
            if (m_host.AskText(ZOLTP_KIND_CPU, ZoltCpuKeys::kEtherOperation.key, key, operation))
                operations.push_back(operation);
        }
    };
    // The device number as the text after the kind's name begins with one;
    // 0 when it begins with none.
    auto number = [](std::string_view text) {
        int64_t n = 0;
        return Platform::ParseLeadingInteger(text, INT32_MIN, INT32_MAX, n) == Platform::LeadingNumber::kNone
                   ? 0
                   : int(n);
    };
    if (device.compare(0, 8, "Ethernet") == 0) {
        askCpu(number(std::string_view(device).substr(8)));
    } else if (device.compare(0, 11, "WirelessLAN") == 0) {
        // Exactly one character after the name: WirelessLAN12 is device 1.
        askCpu(number(std::string_view(device).substr(11, 1)));
    } else if (device.compare(0, 3, "PPP") == 0) {
        operations = m_ppp.GetDeviceDriver(ParsePppDeviceNumber(device)).GetOperations();
    } else {
        // Here the whole name has to match, and the first device that does ends the search.
        for (const CZoltNetDevice& netDevice : m_settings.GetNetDevices()) {
            if (netDevice.GetName() == device) {
                operations = netDevice.GetDriver().GetOperations();
                break;
            }
        }
    }
    return operations;
}

// The interface with the given ID is left out, so one being edited does not clash with its own
// device.
bool CLirraStdDocument::IsDeviceUsedByOtherInterface(const std::string& device, const std::string& id) const {
    return std::any_of(
        m_configs.interfaces.begin(), m_configs.interfaces.end(),
        [&](const CZoltNetIf& netIf) { return netIf.id() != id && netIf.devname() == device; });
}

CZoltSocket CLirraStdDocument::MakeDefaultSocket() const {
    CZoltSocket socket;
    socket.Reset();
    // The socket is not added to the list, so the name stays free until the caller adds it.
    socket.set_socid(FirstFreeName(socket.socid(), m_configs.sockets, &CZoltSocket::socid));
    return socket;
}

// A socket that matches a held one replaces it at its place in the list and gives false; true
// means it was appended.
bool CLirraStdDocument::AddSocket(const CZoltSocket& socket) {
    for (CZoltSocket& held : m_configs.sockets) {
        if (!held.IsSameSocket(socket))
            continue;
        if (&held != &socket)
            held.Copy(socket);
        return false;
    }
    m_configs.sockets.push_back(socket);
    return true;
}

void CLirraStdDocument::RemoveSocket(const std::string& socid) {
    auto& sockets = m_configs.sockets;
    auto it = std::find_if(sockets.begin(), sockets.end(),
                           [&](const CZoltSocket& socket) { return socket.socid() == socid; });
    // An unknown ID changes nothing.
    if (it != sockets.end())
        sockets.erase(it);
}

int CLirraStdDocument::CountUdpSockets() const {
    return int(m_configs.CountSockets(CZoltSocket::kProtoUdp));
}

// Turns the configured task ID into the name of that task's function by walking the kernel's tasks
// on the stack's core. The result is empty when no task is set, the count is not answered or no
// task matches.
std::string CLirraStdDocument::GetInitTaskName() const {
    if (m_configs.initTask.empty())
        return "";
    const int coreWord = int(uint32_t(uint16_t(m_configs.coreId)) << 16);
    int count = 0;
    if (!m_host.AskInteger(ZOLTP_KIND_KERNEL, ZoltKernelKeys::kTskCount.key, coreWord, count))
        return "";
    for (int task = 0; task < count; ++task) {
        // Core 1, task 3 gives 0x00010003, the same layout as the count query, whose lower half is
        // 0.
        const int index = coreWord | int(uint16_t(task));
        int external = 0;
        // Tasks marked external are skipped, and so is one whose mark cannot be read.
        if (!m_host.AskInteger(ZOLTP_KIND_KERNEL, ZoltKernelKeys::kTskextnl.key, index, external) ||
            external != 0)
            continue;
        std::string id;
        if (!m_host.AskText(ZOLTP_KIND_KERNEL, ZoltKernelKeys::kTskid.key, index, id) ||
            id != m_configs.initTask)
            continue;
        std::string function;
        if (m_host.AskText(ZOLTP_KIND_KERNEL, ZoltKernelKeys::kTask.key, index, function))
            return function;
    }
    return "";
}
