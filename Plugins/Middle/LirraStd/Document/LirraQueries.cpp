// What the stack asks of the kernel and CPU plug-ins, each with the answer
// it assumes when nobody answers.

#include "LirraHost.h"
#include "LirraStdDocument.h"

#include "PluginFramework/ZoltCpuKeys.h"
#include "PluginFramework/ZoltKernelKeys.h"

#include <algorithm>
#include <cstdint>

using Lirra::Standard::CZoltNetIf;

namespace {

// Turns questions about the CPU and kernel into plug-in requests and their replies into counts,
// names and sizes for the document. Integer and text questions mostly go through the host's
// AskInteger and AskText; a few build the request themselves and send it, to pass a caller's
// buffer or a control mode. Lists are read as a count followed by one question per position, and
// an unanswered count gives an empty list. The device name lists build on one another: Ethernet,
// then the project's own devices, then PPP, whose number depends on the UART count.
int CpuInteger(const CLirraHost& host, const char* key, int index, int fallback, bool asPlugin = false) {
    int value = 0;
    return host.AskInteger(ZOLTP_KIND_CPU, key, index, value, asPlugin) ? value : fallback;
}

// The control request about the CPU's crypto unit.
LRESULT CryptoRequest(const CLirraHost& host, int mode, void* value) {
    // value serves both directions: for a query it is the address the count is written to, for a
    // set it is the number itself.
    ZoltpControlRequest request{
        ZoltCpuKeys::kPeripheral.key, ZOLTP_VALUE_INT, 0, mode, value, host.Requester(), "cryp"};
    return host.Send(UM_PLUGIN_REQUEST, ZOLTP_KIND_CPU, reinterpret_cast<LPARAM>(&request));
}

// The cores from first on; nothing unless the CPU plug-in counts more than first.
void AppendCpuCores(const CLirraHost& host, std::vector<CpuCoreInfo>& cores, int first) {
    int count = 0;
    // With first 1, a CPU of one core adds nothing, and one of two cores adds only core 1.
    if (!host.AskInteger(ZOLTP_KIND_CPU, ZoltCpuKeys::kCoreCount.key, 0, count, true) || count < first + 1)
        return;
    for (int i = first; i < count; ++i) {
        // Whatever is not answered stays 0 or empty.
        CpuCoreInfo core;
        host.AskInteger(ZOLTP_KIND_CPU, ZoltCpuKeys::kCoreId.key, i, core.coreId, true);
        host.AskText(ZOLTP_KIND_CPU, ZoltCpuKeys::kCore.key, i, core.coreName, true);
        host.AskText(ZOLTP_KIND_CPU, ZoltCpuKeys::kCoreDirectory.key, i, core.coreFolder, true);
        cores.push_back(core);
    }
}

} // namespace

int CLirraStdDocument::GetKernelTaskIdMax() const {
    int value = 0;
    return m_host.AskInteger(ZOLTP_KIND_KERNEL, ZoltKernelKeys::kTskidMax.key, 0, value) ? value : -1;
}

// The peripheral's name becomes part of the key, after an underscore; -1 means no answer, which
// differs from an answered 0.
int CLirraStdDocument::GetPeripheralCount(const std::string& peripheral) const {
    return CpuInteger(m_host, (std::string(ZoltCpuKeys::kPeripheral.key) + "_" + peripheral).c_str(), 0, -1);
}

int CLirraStdDocument::GetUartCount() const {
    return CpuInteger(m_host, ZoltCpuKeys::kUartChannels.key, 0, -1);
}

int CLirraStdDocument::GetCpuId() const {
    return CpuInteger(m_host, ZoltCpuKeys::kCpuId.key, 0, 0);
}

int CLirraStdDocument::GetCpuEtherNetHwOs() const {
    return CpuInteger(m_host, ZoltCpuKeys::kEtherHardwareOs.key, 0, 0);
}

void CLirraStdDocument::GetKernelTaskIds(std::vector<std::string>& ids, int core) const {
    ids.clear();
    // The core goes into the upper 16 bits and the task's position into the lower: task 2 of core
    // 1 is asked for as 0x00010002. The count is asked for with the lower half 0.
    const int coreWord = int(uint32_t(uint16_t(core)) << 16);
    int count = 0;
    if (!m_host.AskInteger(ZOLTP_KIND_KERNEL, ZoltKernelKeys::kTskCount.key, coreWord, count) || count < 1)
        return;
    for (int i = 0; i < count; ++i) {
        const int index = coreWord | int(uint16_t(i));
        int external = 0;
        // A task is listed only when the kernel says it is not external; one whose question goes
        // unanswered is left out too.
        if (!m_host.AskInteger(ZOLTP_KIND_KERNEL, ZoltKernelKeys::kTskextnl.key, index, external) ||
            external != 0)
            continue;
        std::string id;
        if (m_host.AskText(ZOLTP_KIND_KERNEL, ZoltKernelKeys::kTskid.key, index, id))
            ids.push_back(id);
    }
}

void CLirraStdDocument::GetEtherDeviceNames(std::vector<std::string>& names) const {
    names.clear();
    int count = 0;
    if (!m_host.AskInteger(ZOLTP_KIND_CPU, ZoltCpuKeys::kEtherChannels.key, 0, count))
        return;
    for (int i = 0; i < count; ++i) {
        std::string name;
        // A channel without an answered name is skipped, so the list can be shorter than the
        // channel count.
        if (m_host.AskText(ZOLTP_KIND_CPU, ZoltCpuKeys::kEtherName.key, i, name))
            names.push_back(name);
    }
}

void CLirraStdDocument::GetUartIds(std::vector<std::string>& ids) const {
    ids.clear();
    const int count = GetUartCount();
    // An unanswered count is -1, so the loop does not run and the list stays empty.
    for (int i = 0; i < count; ++i) {
        int use = 0;
        if (!m_host.AskInteger(ZOLTP_KIND_CPU, ZoltCpuKeys::kUartInUse.key, i, use) || use == 0)
            continue;
        std::string id;
        if (m_host.AskText(ZOLTP_KIND_CPU, ZoltCpuKeys::kUartDevice.key, i, id))
            ids.push_back(id);
    }
}

LRESULT CLirraStdDocument::SetCpuEtherUse(bool use, int core, int etherIndex) const {
    // Here the core is in the lower half, the reverse of the kernel's task index: Ethernet channel
    // 1 on core 2 gives 0x00010002.
    const int index = int((uint32_t(uint16_t(etherIndex)) << 16) | uint16_t(core));
    return m_host.SetValue(ZOLTP_KIND_CPU, ZoltCpuKeys::kEtherSetUse.key, index, use ? 1 : 0);
}

void CLirraStdDocument::SetCpuCryptoUse(bool use) const {
    if (m_host.IsKernelObjectSinkSet())
        return;
    // The flag travels in the pointer itself, as 0 or 1, and is no address to read from.
    CryptoRequest(m_host, ZOLTP_MODE_SET, reinterpret_cast<void*>(intptr_t(use ? 1 : 0)));
}

int CLirraStdDocument::GetCpuCryptoCount() const {
    int count = 0;
    return CryptoRequest(m_host, ZOLTP_MODE_QUERY, &count) == 1 ? count : 0;
}

int CLirraStdDocument::GetCpuEtherRxBufferCount() const {
    int count = 0;
    if (!m_host.AskInteger(ZOLTP_KIND_CPU, ZoltCpuKeys::kEtherChannels.key, 0, count))
        return 0;
    int sum = 0;
    for (int i = 0; i < count; ++i) {
        int use = 0;
        // Only channels in use count towards the sum.
        if (!m_host.AskInteger(ZOLTP_KIND_CPU, ZoltCpuKeys::kEtherInUse.key, i, use) || use == 0)
            continue;
        int buffers = 0;
        if (m_host.AskInteger(ZOLTP_KIND_CPU, ZoltCpuKeys::kEtherReceiveBuffers.key, i, buffers))
            sum += buffers;
    }
    return sum;
}

LRESULT CLirraStdDocument::GetCpuCoreName(char* buffer) const {
    ZoltpParamRequest request{ZoltCpuKeys::kCore.key, ZOLTP_VALUE_TEXT, 0,
                              ZOLTP_MODE_QUERY,       buffer,           m_host.Requester()};
    return m_host.Send(UM_GET_PLUGIN_VALUE, ZOLTP_KIND_CPU, reinterpret_cast<LPARAM>(&request));
}

uint32_t CLirraStdDocument::GetMaxInterfaceMtu() const {
    uint32_t largest = 0;
    for (const CZoltNetIf& netIf : m_configs.interfaces)
        largest = std::max(largest, netIf.mtu());
    // Without interfaces, or with every MTU 0, the usual Ethernet MTU stands in, so
    // GetNetBufferSize has a size to start from.
    return largest == 0 ? 1500 : largest;
}

int CLirraStdDocument::GetNetBufferSize() const {
    const uint32_t mtu = GetMaxInterfaceMtu();
    // The request carries the MTU out in the variable the answer comes back in, so a plug-in that
    // leaves it alone leaves the MTU.
    int answer = int(mtu);
    ZoltpParamRequest request{
        ZoltCpuKeys::kNetBufferSize.key, ZOLTP_VALUE_INT, 0, ZOLTP_MODE_QUERY, &answer, m_host.Requester()};
    const bool answered =
        m_host.Send(UM_GET_PLUGIN_VALUE, ZOLTP_KIND_CPU, reinterpret_cast<LPARAM>(&request)) == 1;
    // In 64 bits: an MTU no target has (validation names it) must not wrap round to a small buffer.
    const int64_t size = answered && answer != int(mtu) ? int64_t(answer) : int64_t(mtu);
    // Adds 77 and rounds down to a multiple of 8: 1500 gives 1577, then 1576. The clamp below
    // keeps the result from 0 to 2147483640, still a multiple of 8.
    const int64_t rounded = (size + 77) & ~int64_t(7);
    return int(std::max<int64_t>(0, std::min<int64_t>(rounded, INT32_MAX & ~7)));
}

int CLirraStdDocument::FindEtherDeviceIndex(const CZoltNetIf& netIf) const {
    std::vector<std::string> names;
    GetEtherDeviceNames(names);
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == netIf.devname())
            return int(i);
    return -1;
}

void CLirraStdDocument::GetNetDeviceNames(std::vector<std::string>& names) const {
    // This must come first, since it clears the list; the PPP names are gathered in a list of
    // their own for the same reason.
    GetEtherDeviceNames(names);
    for (const Lirra::Standard::CZoltNetDevice& device : m_settings.GetNetDevices())
        names.push_back(device.GetName());
    if (m_ppp.IsAvailable()) {
        std::vector<std::string> ppp;
        GetPPPDeviceNames(ppp);
        names.insert(names.end(), ppp.begin(), ppp.end());
    }
    // The CPU's devices and the PPP ones may also be in the description's
    // list: each name once, where it first comes.
    std::vector<std::string> unique;
    for (std::string& name : names)
        if (std::find(unique.begin(), unique.end(), name) == unique.end())
            unique.push_back(std::move(name));
    names.swap(unique);
}

int CLirraStdDocument::GetPPPDeviceMax() const {
    if (!m_ppp.IsAvailable())
        return 0;
    int devices = 0;
    if (const DEXML::CZoltDexmlPPP* selected = m_ppp.GetSelected())
        GetDexmlIntegerItem("CFG_LIRRA_PPP_DEVMAX", *selected, devices);
    const int uarts = GetUartCount();
    // The description's limit holds only while there are UARTs enough: limit 2 with 4 UARTs gives
    // 2, limit 4 with 2 gives 2, and no limit (0) gives the UART count, which is -1 when
    // unanswered.
    return devices != 0 && uarts >= devices ? devices : uarts;
}

void CLirraStdDocument::GetPPPDeviceNames(std::vector<std::string>& names) const {
    names.clear();
    if (!m_ppp.IsAvailable())
        return;
    const int devices = GetPPPDeviceMax();
    for (int i = 0; i < devices; ++i)
        names.push_back("PPP" + std::to_string(i));
}

void CLirraStdDocument::GetIPVersionNames(std::vector<std::string>& names) const {
    names.clear();
    names.push_back("IPv4");
    if (IsIPv6Available())
        names.push_back("IPv6");
}

void CLirraStdDocument::LoadCpuCores() {
    // Appends without clearing m_cores, so a second call would list the cores twice.
    AppendCpuCores(m_host, m_cores, 0);
}

void CLirraStdDocument::LoadCpuCoresSkipFirst() {
    AppendCpuCores(m_host, m_cores, 1);
}
