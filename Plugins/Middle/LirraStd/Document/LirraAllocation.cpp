// Keeping the kernel plug-in's objects in step with the stack: switching the
// stack on and off, moving it to another core, its general objects and
// network-buffer pools, the objects of net devices, PPP links and SSL, and
// the CPU plug-in's Ethernet and crypto controls.

#include "LirraHost.h"
#include "LirraStdDocument.h"

#include "Plugins/Middle/LirraStd/Model/LirraStdResourceTable.h"

#include "PluginFramework/ZoltpApp.h"

#include <algorithm>
#include <cstring>

using namespace Lirra::Standard;
using namespace Kernel::Standard;

namespace {

template <class T> void SendEach(UINT message, WPARAM kindWord, const std::vector<T>& objects, bool mark) {
    for (const T& object : objects)
        SendKernelObject(message, kindWord, mark ? Marked(object) : object);
}

// The order of the applications in the stack-wide steps.
struct AppStepRow {
    const char* name;
    // Run at the core change's addition even when the application is off (its sample task).
    bool evenWhenOff;
};

const AppStepRow kStackOffOrder[] = {
    {"HTTPd", false},   {"HTTPc", false},  {"DHCPClient", false}, {"Ping", false},  {nullptr, false},
    {"FTPd", false},    {"FTPc", false},   {"TFTPd", false},      {"TFTPc", false}, {"DHCPd", false},
    {"DNSc", false},    {"SMTPua", false}, {"POP3c", false},      {"SNTPd", false}, {"SNTPc", false},
    {"Telnetd", false}, {"BOOTPc", false}, {"BSDwrp", false},     {"SNMP", false},  {"MQTTc", false},
    {"RSTP", false},
};

const AppStepRow kCoreOrder[] = {
    {"HTTPd", false},  {"HTTPc", false}, {"FTPd", false},      {"FTPc", false},    {"TFTPd", false},
    {"TFTPc", false},  {"DHCPd", false}, {"DHCPClient", true}, {"DNSc", false},    {"SMTPua", false},
    {"POP3c", false},  {"SNTPd", false}, {"SNTPc", true},      {"Telnetd", false}, {"BOOTPc", false},
    {"BSDwrp", false}, {"SNMP", false},  {"MQTTc", false},     {"RSTP", false},
};

} // namespace

DEXML::CZoltDexmlNetGeneral* CLirraStdDocument::GetGeneral() const {
    return dynamic_cast<DEXML::CZoltDexmlNetGeneral*>(m_settings.FindChild("General"));
}

template <class Send> void CLirraStdDocument::ForEachGeneralPool(int blockCount, Send send) const {
    const DEXML::CZoltDexmlNetGeneral* general = GetGeneral();
    if (!general)
        return;
    const int blockSize = GetNetBufferSize();
    for (const CZoltFixedMemPool& pool : general->GetTemplates().Get<CZoltFixedMemPool>()) {
        CZoltFixedMemPool sized = Marked(pool);
        sized.set_blkcnt(uint32_t(blockCount));
        sized.set_blksz(uint32_t(blockSize));
        send(sized);
    }
}

void CLirraStdDocument::SetGeneralKernelObjects(bool add, int core) {
    const DEXML::CZoltDexmlNetGeneral* general = GetGeneral();
    if (!general)
        return;
    const UINT message = AddOrRemove(add);
    const auto& templates = general->GetTemplates();
    SendEach(message, KernelKindWord(core, CZoltTask::kKind), templates.Get<CZoltTask>(), true);
    SendEach(message, KernelKindWord(core, CZoltSemaphore::kKind), templates.Get<CZoltSemaphore>(), true);
    ForEachGeneralPool(m_configs.GetStackOptions().CFG_LIRRA_NETBUF_CNT, [&](const CZoltFixedMemPool& pool) {
        SendKernelObject(message, KernelKindWord(core, CZoltFixedMemPool::kKind), pool);
    });
    if (const DEXML::CZoltDexmlVersion* latest = GetLatestVersion())
        SendEach(message, KernelKindWord(core, CZoltSemaphore::kKind), latest->GetSemaphores(), true);
}

void CLirraStdDocument::UpdateNetBufferPool() {
    if (!GetGeneral())
        return;
    const int received = GetCpuEtherRxBufferCount();
    const WPARAM kind = KernelKindWord(m_configs.coreId, CZoltFixedMemPool::kKind);
    ForEachGeneralPool(m_configs.GetStackOptions().CFG_LIRRA_NETBUF_CNT + received,
                       [&](const CZoltFixedMemPool& pool) {
                           SendKernelObject(UM_REMOVE_KERNEL_OBJECT, kind, pool);
                           SendKernelObject(UM_ADD_KERNEL_OBJECT, kind, pool);
                       });
}

void CLirraStdDocument::AddNetBufferCount(int extra) {
    if (!m_configs.use)
        return;
    const WPARAM kind = KernelKindWord(m_configs.coreId, CZoltFixedMemPool::kKind);
    ForEachGeneralPool(m_configs.GetStackOptions().CFG_LIRRA_NETBUF_CNT + extra,
                       [&](const CZoltFixedMemPool& pool) {
                           SendKernelObject(UM_REMOVE_KERNEL_OBJECT, kind, pool);
                           SendKernelObject(UM_ADD_KERNEL_OBJECT, kind, pool);
                       });
}

void CLirraStdDocument::RunAppSteps(AppStep step) {
    if (step == AppStep::StackOff) {
        for (const AppStepRow& row : kStackOffOrder) {
            if (!row.name) {
                // SSL has no model of its own: its settings are part of the configs.
                m_configs.ssl.enable = false;
                SetSSLKernelObjects(false);
                continue;
            }
            CLirraNetApp* app = m_configs.apps.Find(row.name);
            if (!app)
                continue;
            app->set_enable(false);
            RunAppStep(step, *app);
        }
        return;
    }
    for (const AppStepRow& row : kCoreOrder) {
        CLirraNetApp* app = m_configs.apps.Find(row.name);
        if (!app || (step == AppStep::CoreAdd && !app->enable() && !row.evenWhenOff))
            continue;
        RunAppStep(step, *app);
    }
}

void CLirraStdDocument::SetStackUse(bool use, int core) {
    if (use) {
        m_configs.use = true;
        SetCpuEtherUse(true, core, 0);
        SetGeneralKernelObjects(true, core);
        AddDefaultInterface();
        return;
    }
    m_configs.use = false;
    SetCpuEtherUse(false, core, 0);
    SetGeneralKernelObjects(false, core);
    m_configs.sockets.clear();
    for (const CZoltNetDevice& device : m_settings.GetNetDevices())
        if (IsNetDeviceUsed(device))
            SetNetDeviceKernelObjects(device, false, core);
    // Every PPP device's objects go too, not only those of the devices
    // interfaces use now: none may stay behind in the kernel.
    if (m_ppp.IsAvailable()) {
        const int devices = GetPPPDeviceMax();
        for (int device = 0; device < devices; ++device)
            SetPPPDeviceObjects(device, false);
        for (const CZoltNetIf& netIf : m_configs.interfaces)
            if (GetNetDeviceType(netIf.devname()) == kNetDevicePPP &&
                ParsePppDeviceNumber(netIf.devname()) >= devices)
                SetPPPDeviceObjects(ParsePppDeviceNumber(netIf.devname()), false);
    }
    m_configs.interfaces.clear();
    RunAppSteps(AppStep::StackOff);
}

void CLirraStdDocument::ChangeCore(int oldCore, int newCore) {
    if (!m_configs.use)
        return;
    for (const CZoltNetDevice& device : m_settings.GetNetDevices())
        if (IsNetDeviceUsed(device))
            SetNetDeviceKernelObjects(device, false, oldCore);
    SetValue(ZOLTP_KIND_CPU, "CFG_PERIPH_ETHER_SET_USE", int(uint16_t(oldCore)), 0);
    SetGeneralKernelObjects(false, oldCore);
    RunAppSteps(AppStep::CoreRemove);
    m_configs.initTask.clear();
    m_configs.coreId = newCore;
    UpdateCpuEtherUse(newCore, -1);
    SetGeneralKernelObjects(true, newCore);
    RunAppSteps(AppStep::CoreAdd);
    // The pools count the Ethernet channels' receive buffers again, as after
    // any interface change: the buffer count alone would be too few.
    UpdateNetBufferPool();
}

bool CLirraStdDocument::IsNetDeviceUsed(const CZoltNetDevice& device) const {
    for (const CZoltNetIf& netIf : m_configs.interfaces)
        if (netIf.devname() == device.GetName())
            return true;
    return false;
}

void CLirraStdDocument::SetNetDeviceKernelObjects(const CZoltNetDevice& device, bool add, int core) {
    const UINT message = AddOrRemove(add);
    const auto& templates = device.GetTemplates();
    SendEach(message, KernelKindWord(core, CZoltTask::kKind), templates.Get<CZoltTask>(), false);
    SendEach(message, KernelKindWord(core, CZoltMailbox::kKind), templates.Get<CZoltMailbox>(), false);
    SendEach(message, KernelKindWord(core, CZoltEventFlag::kKind), templates.Get<CZoltEventFlag>(), false);
}

void CLirraStdDocument::UpdateCpuEtherUse(int core, int etherIndex) {
    for (const CZoltNetDevice& device : m_settings.GetNetDevices())
        SetNetDeviceKernelObjects(device, IsNetDeviceUsed(device), core);
    int etherLike = 0;
    bool indexUsed = false;
    for (const CZoltNetIf& netIf : m_configs.interfaces) {
        const int kind = GetNetDeviceType(netIf.devname());
        if (kind == kNetDeviceEthernet || kind == kNetDeviceWirelessLan)
            ++etherLike;
        indexUsed = indexUsed || FindEtherDeviceIndex(netIf) == etherIndex;
    }
    const bool used = (etherIndex == -1 || indexUsed) && etherLike >= 1;
    const int index = int((uint32_t(uint16_t(etherIndex)) << 16) | uint16_t(core));
    SetValue(ZOLTP_KIND_CPU, "CFG_PERIPH_ETHER_SET_USE", index, used ? 1 : 0);
}

void CLirraStdDocument::UpdatePPPKernelObjects() {
    if (!m_ppp.IsAvailable())
        return;
    const int devices = GetPPPDeviceMax();
    for (int device = 0; device < devices; ++device)
        SetPPPDeviceObjects(device, false);
    for (const CZoltNetIf& netIf : m_configs.interfaces)
        if (GetNetDeviceType(netIf.devname()) == kNetDevicePPP)
            SetPPPDeviceObjects(ParsePppDeviceNumber(netIf.devname()), true);
}

void CLirraStdDocument::SetPPPDeviceObjects(int device, bool add) {
    // The PPP links' objects carry no core.
    const UINT message = AddOrRemove(add);
    SendEach(message, CZoltTask::kKind, m_ppp.GetTasks(device), true);
    SendEach(message, CZoltSemaphore::kKind, m_ppp.GetSemaphores(device), true);
    SendEach(message, CZoltEventFlag::kKind, m_ppp.GetEventFlags(device), true);
    SendEach(message, CZoltMailbox::kKind, m_ppp.GetMailboxes(device), true);
}

void CLirraStdDocument::UpdatePPPVersion() {
    if (!m_ppp.IsAvailable() || m_ppp.GetVersion() == m_configs.pppVersion)
        return;
    m_configs.pppVersion = m_ppp.GetVersion();
    std::vector<int> devices;
    for (const CZoltNetIf& netIf : m_configs.interfaces)
        if (GetNetDeviceType(netIf.devname()) == kNetDevicePPP)
            devices.push_back(ParsePppDeviceNumber(netIf.devname()));
    // The objects as each earlier version named them go, those of the version in force come.
    const std::string selected = m_ppp.GetSelectedName();
    for (int version = 1; version <= 3; ++version) {
        m_ppp.SetSelectedName("PPP_v" + std::to_string(version));
        for (int device : devices)
            SetPPPDeviceObjects(device, false);
    }
    m_ppp.SetSelectedName(selected);
    for (int device : devices)
        SetPPPDeviceObjects(device, true);
}

void CLirraStdDocument::SetSSLKernelObjects(bool use) {
    const DEXML::CZoltDexmlSSL* ssl = m_ssl.GetSSL();
    if (!ssl)
        return;
    const UINT message = AddOrRemove(use);
    SendEach(message, CZoltSemaphore::kKind, ssl->GetTemplates().Get<CZoltSemaphore>(), true);
    SendEach(message, CZoltFixedMemPool::kKind, ssl->GetTemplates().Get<CZoltFixedMemPool>(), true);
    if (GetCpuCryptoCount() >= 1)
        SetCpuCryptoUse(use);
}

void CLirraStdDocument::UpdateSSLMemPool(int blockSize, int blockCount) {
    const DEXML::CZoltDexmlSSL* ssl = m_ssl.GetSSL();
    const auto& pools = ssl ? ssl->GetTemplates().Get<CZoltFixedMemPool>() : std::vector<CZoltFixedMemPool>();
    // A category without a pool has nothing to size.
    if (pools.empty())
        return;
    CZoltFixedMemPool pool = Marked(pools.front());
    pool.set_blksz(uint32_t(blockSize));
    pool.set_blkcnt(uint32_t(blockCount));
    SendKernelObject(UM_REMOVE_KERNEL_OBJECT, CZoltFixedMemPool::kKind, pool);
    SendKernelObject(UM_ADD_KERNEL_OBJECT, CZoltFixedMemPool::kKind, pool);
}

void CLirraStdDocument::SetCpuHashMemPool(int value) {
    if (GetCpuCryptoCount() < 1)
        return;
    struct HashPool {
        char name[36];
        int32_t value;
    } record{};
    std::strncpy(record.name, "HASH_MPF", sizeof record.name);
    record.value = value;
    ZoltpControlRequest request{"CFG_CPU_LIRRA",
                                ZOLTP_VALUE_INT,
                                0,
                                ZOLTP_MODE_SET,
                                nullptr,
                                GetPluginApp(),
                                reinterpret_cast<const char*>(&record)};
    SendToHost(UM_PLUGIN_REQUEST, ZOLTP_KIND_CPU, reinterpret_cast<LPARAM>(&request));
}

void CLirraStdDocument::SetDHCPClientSockets(bool use) {
    const DEXML::CZoltDexmlIPVer* ipv4 = m_settings.GetIPVer(false);
    if (!ipv4)
        return;
    for (const CZoltSocket& socket : ipv4->GetSockets()) {
        if (use)
            AddSocket(Marked(socket));
        else
            RemoveSocket(socket.socid());
    }
}

// --- The comparison of validation: what the code above would register for
// the settings as they stand, against what the kernel holds. ---

namespace {

// One object the settings call for, with what the comparison looks at.
struct NeededObject {
    int kind = 0;
    std::string id;
    // The setting that calls for it.
    std::string reason;
    // Tasks and ISRs: the function the kernel starts.
    std::string function;
    uint32_t intno = 0;
    // Pools: the blocks, sized by a number or (not direct) by an expression.
    uint32_t blkcnt = 0;
    uint32_t blksz = 0;
    bool direct = true;
    std::string expression;
};

NeededObject Describe(const Kernel::CZoltKernelObjBase& object) {
    NeededObject needed;
    needed.kind = object.GetKind();
    switch (needed.kind) {
    case CZoltTask::kKind: {
        const auto& task = static_cast<const CZoltTask&>(object);
        needed.id = task.tskid();
        needed.function = task.task();
        break;
    }
    case CZoltSemaphore::kKind:
        needed.id = static_cast<const CZoltSemaphore&>(object).semid();
        break;
    case CZoltEventFlag::kKind:
        needed.id = static_cast<const CZoltEventFlag&>(object).flgid();
        break;
    case CZoltMailbox::kKind:
        needed.id = static_cast<const CZoltMailbox&>(object).mbxid();
        break;
    case CZoltFixedMemPool::kKind: {
        const auto& pool = static_cast<const CZoltFixedMemPool&>(object);
        needed.id = pool.mpfid();
        needed.blkcnt = pool.blkcnt();
        needed.blksz = pool.blksz();
        needed.direct = pool.direct() || pool.expression().empty();
        needed.expression = pool.expression();
        break;
    }
    case CZoltIsr::kKind: {
        const auto& isr = static_cast<const CZoltIsr&>(object);
        needed.id = isr.isrid();
        needed.function = isr.isr();
        needed.intno = isr.intno();
        break;
    }
    default:
        break;
    }
    return needed;
}

// Takes the messages as the kernel plug-in would: an add of an identity it
// holds changes nothing, a remove drops it, an update overwrites it.
class CNeededObjects : public IKernelObjectSink {
public:
    void Take(UINT message, WPARAM kindWord, const Kernel::CZoltKernelObjBase& object) override {
        NeededObject needed = Describe(object);
        needed.kind = int(kindWord & 0xFFFF);
        needed.reason = reason;
        const auto held = std::find_if(objects.begin(), objects.end(), [&](const NeededObject& o) {
            return o.kind == needed.kind && o.id == needed.id;
        });
        if (message == UM_ADD_KERNEL_OBJECT && held == objects.end())
            objects.push_back(needed);
        else if (message == UM_REMOVE_KERNEL_OBJECT && held != objects.end())
            objects.erase(held);
        else if (message == UM_UPDATE_KERNEL_OBJECT && held != objects.end())
            *held = needed;
    }

    std::string reason;
    std::vector<NeededObject> objects;
};

UINT KindText(int kind) {
    switch (kind) {
    case CZoltTask::kKind:
        return IDS_LIRRA_KIND_TASK;
    case CZoltSemaphore::kKind:
        return IDS_LIRRA_KIND_SEMAPHORE;
    case CZoltEventFlag::kKind:
        return IDS_LIRRA_KIND_EVENTFLAG;
    case CZoltMailbox::kKind:
        return IDS_LIRRA_KIND_MAILBOX;
    case CZoltFixedMemPool::kKind:
        return IDS_LIRRA_KIND_FIXEDMEMPOOL;
    default:
        return IDS_LIRRA_KIND_ISR;
    }
}

std::string Blocks(uint32_t count, bool direct, uint32_t size, const std::string& expression) {
    return LirraText(IDS_LIRRA_DETAIL_BLOCKS,
                     {std::to_string(count), direct ? std::to_string(size) : "(" + expression + ")"});
}

// The kernel's object of the needed one's kind and ID: null when it has none.
template <class T, class Id> const T* FindHeld(const std::vector<T>& list, const std::string& id, Id field) {
    for (const T& object : list)
        if ((object.*field)() == id)
            return &object;
    return nullptr;
}

// "" when the kernel's object is as needed, else what differs as (needed, held).
std::pair<std::string, std::string> Difference(const NeededObject& needed, const CLirraKernelResource& kernel,
                                               bool& found) {
    found = true;
    switch (needed.kind) {
    case CZoltTask::kKind:
        if (const CZoltTask* task = FindHeld(kernel.Get<CZoltTask>(), needed.id, &CZoltTask::tskid)) {
            if (task->task() != needed.function)
                return {LirraText(IDS_LIRRA_DETAIL_FUNCTION, {needed.function}),
                        LirraText(IDS_LIRRA_DETAIL_FUNCTION, {task->task()})};
            return {};
        }
        break;
    case CZoltSemaphore::kKind:
        if (FindHeld(kernel.Get<CZoltSemaphore>(), needed.id, &CZoltSemaphore::semid))
            return {};
        break;
    case CZoltEventFlag::kKind:
        if (FindHeld(kernel.Get<CZoltEventFlag>(), needed.id, &CZoltEventFlag::flgid))
            return {};
        break;
    case CZoltMailbox::kKind:
        if (FindHeld(kernel.Get<CZoltMailbox>(), needed.id, &CZoltMailbox::mbxid))
            return {};
        break;
    case CZoltFixedMemPool::kKind:
        if (const CZoltFixedMemPool* pool =
                FindHeld(kernel.Get<CZoltFixedMemPool>(), needed.id, &CZoltFixedMemPool::mpfid)) {
            const bool direct = pool->direct() || pool->expression().empty();
            const bool same =
                pool->blkcnt() == needed.blkcnt && direct == needed.direct &&
                (direct ? pool->blksz() == needed.blksz : pool->expression() == needed.expression);
            if (same)
                return {};
            return {Blocks(needed.blkcnt, needed.direct, needed.blksz, needed.expression),
                    Blocks(pool->blkcnt(), direct, pool->blksz(), pool->expression())};
        }
        break;
    case CZoltIsr::kKind:
        if (const CZoltIsr* isr = FindHeld(kernel.Get<CZoltIsr>(), needed.id, &CZoltIsr::isrid)) {
            if (isr->intno() == needed.intno && isr->isr() == needed.function)
                return {};
            return {LirraText(IDS_LIRRA_DETAIL_INTERRUPT, {std::to_string(needed.intno), needed.function}),
                    LirraText(IDS_LIRRA_DETAIL_INTERRUPT, {std::to_string(isr->intno()), isr->isr()})};
        }
        break;
    default:
        return {};
    }
    found = false;
    return {};
}

} // namespace

void CLirraStdDocument::CheckKernelObjects(std::vector<std::string>& errors) {
    // Without a kernel that answers there is nothing to compare with.
    int tasks = 0;
    if (!AskInteger(ZOLTP_KIND_KERNEL, "CFG_TSK_COUNT", 0, tasks))
        return;

    CNeededObjects needed;
    // The applications' steps put their sockets into the list: they are the
    // project's already, and stay as they are.
    const std::vector<CZoltSocket> sockets = m_configs.sockets;
    {
        CKernelObjectSinkScope sink(&needed);
        const int core = m_configs.coreId;
        needed.reason = "CFG_LIRRA_USE";
        SetGeneralKernelObjects(true, core);
        needed.reason = "CFG_LIRRA_NETBUF_CNT " +
                        std::to_string(m_configs.GetStackOptions().CFG_LIRRA_NETBUF_CNT) +
                        " + CFG_PERIPH_ETHER_RXBUFFER " + std::to_string(GetCpuEtherRxBufferCount()) +
                        ", CFG_LIRRA_NETBUF_SIZE " + std::to_string(GetNetBufferSize()) +
                        " (CFG_LIRRA_IFMTU " + std::to_string(GetMaxInterfaceMtu()) + ")";
        UpdateNetBufferPool();
        for (const CZoltNetDevice& device : m_settings.GetNetDevices()) {
            for (const CZoltNetIf& netIf : m_configs.interfaces) {
                if (netIf.devname() != device.GetName())
                    continue;
                needed.reason = "NetIf " + netIf.id() + " (" + netIf.devname() + ")";
                SetNetDeviceKernelObjects(device, true, core);
                break;
            }
        }
        if (m_ppp.IsAvailable()) {
            for (const CZoltNetIf& netIf : m_configs.interfaces) {
                if (GetNetDeviceType(netIf.devname()) != kNetDevicePPP)
                    continue;
                needed.reason = "NetIf " + netIf.id() + " (" + netIf.devname() + ")";
                SetPPPDeviceObjects(ParsePppDeviceNumber(netIf.devname()), true);
            }
        }
        const CLirraSSL& ssl = m_configs.ssl;
        if (IsSSLAvailable() && ssl.enable) {
            needed.reason = "SSL CFG_LIRRA_SSL_USE";
            SetSSLKernelObjects(true);
            needed.reason = "SSL CFG_LIRRA_SSL_NET_BUF_MPF_SZ " + std::to_string(ssl.netBufMpfSize) +
                            ", CFG_LIRRA_SSL_NET_BUF_MPF_BLK " + std::to_string(ssl.netBufMpfBlocks);
            UpdateSSLMemPool(ssl.netBufMpfSize, ssl.netBufMpfBlocks);
        }
        for (const AppStepRow& row : kCoreOrder) {
            CLirraNetApp* app = m_configs.apps.Find(row.name);
            if (!app || (!app->enable() && !row.evenWhenOff))
                continue;
            needed.reason = std::string("NetApplication ") + row.name;
            RunAppStep(AppStep::CoreAdd, *app);
        }
    }
    m_configs.sockets = sockets;

    m_kernelResource.FetchFromKernel();
    for (const NeededObject& object : needed.objects) {
        bool found = false;
        const auto difference = Difference(object, m_kernelResource, found);
        const std::string kind = LirraText(KindText(object.kind));
        if (!found)
            errors.push_back(LirraText(IDS_LIRRA_OBJECT_MISSING, {object.reason, kind, object.id}));
        else if (!difference.first.empty())
            errors.push_back(LirraText(IDS_LIRRA_OBJECT_DIFFERS, {object.reason, kind, object.id,
                                                                  difference.first, difference.second}));
    }
    m_kernelResource.Clear();
}
