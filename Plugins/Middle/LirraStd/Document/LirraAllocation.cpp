// Keeping the kernel plug-in's objects in step with the stack: switching the
// stack on and off, moving it to another core, its general objects and
// network-buffer pools, the objects of net devices, PPP links and SSL, and
// the CPU plug-in's Ethernet and crypto controls.

#include "LirraAllocation.h"

#include "LirraHost.h"
#include "LirraKernelCheck.h"
#include "LirraKernelResource.h"
#include "LirraStdDocument.h"

#include "Plugins/Middle/LirraStd/Model/LirraNetAppKeys.h"
#include "Plugins/Middle/LirraStd/Model/LirraServerApps.h"
#include "Plugins/Middle/LirraStd/Model/LirraStdResourceTable.h"

#include "PluginFramework/ZoltCpuKeys.h"
#include "PluginFramework/ZoltKernelKeys.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <memory>

using namespace Lirra::Standard;
using namespace Kernel::Standard;

namespace {

template <class T>
void SendEach(const CLirraHost& host, UINT message, WPARAM kindWord, const std::vector<T>& objects,
              bool mark) {
    for (const T& object : objects)
        host.SendKernelObject(message, kindWord, mark ? Marked(object) : object);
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

CLirraHost& CLirraAllocation::Host() const {
    return m_document.Host();
}

template <class Send> void CLirraAllocation::ForEachGeneralPool(int blockCount, Send send) const {
    const DEXML::CZoltDexmlNetGeneral* general = m_document.GetGeneral();
    if (!general)
        return;
    const int blockSize = m_document.GetNetBufferSize();
    for (const CZoltFixedMemPool& pool : general->GetTemplates().Get<CZoltFixedMemPool>()) {
        CZoltFixedMemPool sized = Marked(pool);
        sized.set_blkcnt(uint32_t(blockCount));
        sized.set_blksz(uint32_t(blockSize));
        send(sized);
    }
}

void CLirraAllocation::SetGeneralKernelObjects(bool add, int core) {
    const DEXML::CZoltDexmlNetGeneral* general = m_document.GetGeneral();
    if (!general)
        return;
    const UINT message = AddOrRemove(add);
    const auto& templates = general->GetTemplates();
    SendEach(Host(), message, KernelKindWord(core, CZoltTask::kKind), templates.Get<CZoltTask>(), true);
    SendEach(Host(), message, KernelKindWord(core, CZoltSemaphore::kKind), templates.Get<CZoltSemaphore>(),
             true);
    ForEachGeneralPool(m_configs.GetStackOptions().CFG_LIRRA_NETBUF_CNT, [&](const CZoltFixedMemPool& pool) {
        Host().SendKernelObject(message, KernelKindWord(core, CZoltFixedMemPool::kKind), pool);
    });
    if (const DEXML::CZoltDexmlVersion* latest = m_document.GetLatestVersion())
        SendEach(Host(), message, KernelKindWord(core, CZoltSemaphore::kKind), latest->GetSemaphores(), true);
}

void CLirraAllocation::UpdateNetBufferPool() {
    if (!m_document.GetGeneral())
        return;
    const int received = m_document.GetCpuEtherRxBufferCount();
    const WPARAM kind = KernelKindWord(m_configs.coreId, CZoltFixedMemPool::kKind);
    ForEachGeneralPool(m_configs.GetStackOptions().CFG_LIRRA_NETBUF_CNT + received,
                       [&](const CZoltFixedMemPool& pool) { Host().SendKernelObjectInPlace(kind, pool); });
}

void CLirraAllocation::AddNetBufferCount(int extra) {
    if (!m_configs.use)
        return;
    const WPARAM kind = KernelKindWord(m_configs.coreId, CZoltFixedMemPool::kKind);
    ForEachGeneralPool(m_configs.GetStackOptions().CFG_LIRRA_NETBUF_CNT + extra,
                       [&](const CZoltFixedMemPool& pool) { Host().SendKernelObjectInPlace(kind, pool); });
}

void CLirraAllocation::RunAppSteps(AppStep step) {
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

void CLirraAllocation::SetStackUse(bool use, int core) {
    if (use) {
        m_configs.use = true;
        m_document.SetCpuEtherUse(true, core, 0);
        SetGeneralKernelObjects(true, core);
        m_document.AddDefaultInterface();
        return;
    }
    m_configs.use = false;
    m_document.SetCpuEtherUse(false, core, 0);
    SetGeneralKernelObjects(false, core);
    m_configs.sockets.clear();
    for (const CZoltNetDevice& device : m_settings.GetNetDevices())
        if (IsNetDeviceUsed(device))
            SetNetDeviceKernelObjects(device, false, core);
    // Every PPP device's objects go too, not only those of the devices
    // interfaces use now: none may stay behind in the kernel.
    if (m_ppp.IsAvailable()) {
        const int devices = m_document.GetPPPDeviceMax();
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

void CLirraAllocation::ChangeCore(int oldCore, int newCore) {
    if (!m_configs.use)
        return;
    for (const CZoltNetDevice& device : m_settings.GetNetDevices())
        if (IsNetDeviceUsed(device))
            SetNetDeviceKernelObjects(device, false, oldCore);
    Host().SetValue(ZOLTP_KIND_CPU, ZoltCpuKeys::kEtherSetUse.key, int(uint16_t(oldCore)), 0);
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

bool CLirraAllocation::IsNetDeviceUsed(const CZoltNetDevice& device) const {
    for (const CZoltNetIf& netIf : m_configs.interfaces)
        if (netIf.devname() == device.GetName())
            return true;
    return false;
}

void CLirraAllocation::SetNetDeviceKernelObjects(const CZoltNetDevice& device, bool add, int core) {
    const UINT message = AddOrRemove(add);
    const auto& templates = device.GetTemplates();
    SendEach(Host(), message, KernelKindWord(core, CZoltTask::kKind), templates.Get<CZoltTask>(), false);
    SendEach(Host(), message, KernelKindWord(core, CZoltMailbox::kKind), templates.Get<CZoltMailbox>(),
             false);
    SendEach(Host(), message, KernelKindWord(core, CZoltEventFlag::kKind), templates.Get<CZoltEventFlag>(),
             false);
}

void CLirraAllocation::UpdateCpuEtherUse(int core, int etherIndex) {
    for (const CZoltNetDevice& device : m_settings.GetNetDevices())
        SetNetDeviceKernelObjects(device, IsNetDeviceUsed(device), core);
    int etherLike = 0;
    bool indexUsed = false;
    for (const CZoltNetIf& netIf : m_configs.interfaces) {
        const int kind = GetNetDeviceType(netIf.devname());
        if (kind == kNetDeviceEthernet || kind == kNetDeviceWirelessLan)
            ++etherLike;
        indexUsed = indexUsed || m_document.FindEtherDeviceIndex(netIf) == etherIndex;
    }
    const bool used = (etherIndex == -1 || indexUsed) && etherLike >= 1;
    const int index = int((uint32_t(uint16_t(etherIndex)) << 16) | uint16_t(core));
    Host().SetValue(ZOLTP_KIND_CPU, ZoltCpuKeys::kEtherSetUse.key, index, used ? 1 : 0);
}

void CLirraAllocation::UpdatePPPKernelObjects() {
    if (!m_ppp.IsAvailable())
        return;
    const int devices = m_document.GetPPPDeviceMax();
    for (int device = 0; device < devices; ++device)
        SetPPPDeviceObjects(device, false);
    for (const CZoltNetIf& netIf : m_configs.interfaces)
        if (GetNetDeviceType(netIf.devname()) == kNetDevicePPP)
            SetPPPDeviceObjects(ParsePppDeviceNumber(netIf.devname()), true);
}

void CLirraAllocation::SetPPPDeviceObjects(int device, bool add) {
    // The PPP links' objects carry no core.
    const UINT message = AddOrRemove(add);
    SendEach(Host(), message, CZoltTask::kKind, m_ppp.GetTasks(device), true);
    SendEach(Host(), message, CZoltSemaphore::kKind, m_ppp.GetSemaphores(device), true);
    SendEach(Host(), message, CZoltEventFlag::kKind, m_ppp.GetEventFlags(device), true);
    SendEach(Host(), message, CZoltMailbox::kKind, m_ppp.GetMailboxes(device), true);
}

void CLirraAllocation::UpdatePPPVersion() {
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

void CLirraAllocation::SetSSLKernelObjects(bool use) {
    const DEXML::CZoltDexmlSSL* ssl = m_ssl.GetSSL();
    if (!ssl)
        return;
    const UINT message = AddOrRemove(use);
    SendEach(Host(), message, CZoltSemaphore::kKind, ssl->GetTemplates().Get<CZoltSemaphore>(), true);
    SendEach(Host(), message, CZoltFixedMemPool::kKind, ssl->GetTemplates().Get<CZoltFixedMemPool>(), true);
    if (m_document.GetCpuCryptoCount() >= 1)
        m_document.SetCpuCryptoUse(use);
}

void CLirraAllocation::UpdateSSLMemPool(int blockSize, int blockCount) {
    const DEXML::CZoltDexmlSSL* ssl = m_ssl.GetSSL();
    const auto& pools = ssl ? ssl->GetTemplates().Get<CZoltFixedMemPool>() : std::vector<CZoltFixedMemPool>();
    // A category without a pool has nothing to size.
    if (pools.empty())
        return;
    CZoltFixedMemPool pool = Marked(pools.front());
    pool.set_blksz(uint32_t(blockSize));
    pool.set_blkcnt(uint32_t(blockCount));
    Host().SendKernelObjectInPlace(CZoltFixedMemPool::kKind, pool);
}

void CLirraAllocation::SetCpuHashMemPool(int value) {
    if (m_document.GetCpuCryptoCount() < 1)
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
                                Host().Requester(),
                                reinterpret_cast<const char*>(&record)};
    Host().Send(UM_PLUGIN_REQUEST, ZOLTP_KIND_CPU, reinterpret_cast<LPARAM>(&request));
}

void CLirraAllocation::SetDHCPClientSockets(bool use) {
    const DEXML::CZoltDexmlIPVer* ipv4 = m_settings.GetIPVer(false);
    if (!ipv4)
        return;
    for (const CZoltSocket& socket : ipv4->GetSockets()) {
        if (use)
            m_document.AddSocket(Marked(socket));
        else
            m_document.RemoveSocket(socket.socid());
    }
}

// --- The comparison of validation: what the code above would register for
// the settings as they stand against what the kernel holds, both ways. ---

namespace {

using LirraCheck::ObjectImage;
using LirraCheck::Reason;

// One object the settings call for, with the setting that does. Its image
// (its kind and ID at once, its fields) is made only to be shown: mostly the
// kernel holds the object as it is.
struct NeededObject {
    ObjectImage image;
    std::shared_ptr<const Kernel::CZoltKernelObjBase> object;
    Reason reason;
    bool removed = false;
    // A task whose exinf is not judged.
    bool withoutExinf = false;

    // The image with its fields.
    ObjectImage Image() const {
        ObjectImage full = LirraCheck::ImageOf(*object);
        if (withoutExinf)
            full.fields.erase(std::remove_if(full.fields.begin(), full.fields.end(),
                                             [](const auto& field) {
                                                 return field.first == ZoltKernelKeys::kTskexinf.key;
                                             }),
                              full.fields.end());
        return full;
    }
};

// Takes the messages as the kernel plug-in would: an add of an identity it
// holds changes nothing, a remove drops it, an update overwrites it.
class CNeededObjects : public IKernelObjectSink {
public:
    void Take(UINT message, WPARAM, const Kernel::CZoltKernelObjBase& object) override {
        std::shared_ptr<const Kernel::CZoltKernelObjBase> copy = LirraCheck::CopyOf(object);
        if (!copy)
            return;
        ObjectImage image;
        image.kind = object.GetKind();
        image.id = LirraCheck::IdOf(object);
        const auto identity = std::make_pair(image.kind, image.id);
        const auto held = m_index.find(identity);
        if (message == UM_ADD_KERNEL_OBJECT && held == m_index.end()) {
            m_index.emplace(identity, objects.size());
            Reason reason = reasonOf(image.kind, image.id);
            objects.push_back({std::move(image), std::move(copy), std::move(reason)});
        } else if (message == UM_REMOVE_KERNEL_OBJECT && held != m_index.end()) {
            objects[held->second].removed = true;
            m_index.erase(held);
        } else if (message == UM_UPDATE_KERNEL_OBJECT && held != m_index.end()) {
            // The settings that sized it last are the ones a line names.
            objects[held->second].reason = reasonOf(image.kind, image.id);
            objects[held->second].image = std::move(image);
            objects[held->second].object = std::move(copy);
        }
    }
    bool Holds(int kind, const std::string& id) const { return m_index.count({kind, id}) != 0; }

    // The setting that calls for an object, asked as it comes.
    std::function<Reason(int kind, const std::string& id)> reasonOf;
    std::vector<NeededObject> objects;

private:
    std::map<std::pair<int, std::string>, size_t> m_index;
};

// A socket the settings call for.
struct NeededSocket {
    std::string id;
    Reason reason;
};

template <class T>
void AddObjects(std::vector<const Kernel::CZoltKernelObjBase*>& into, const std::vector<T>& objects) {
    for (const T& object : objects)
        into.push_back(&object);
}

} // namespace

void CLirraAllocation::CheckKernelObjects(std::vector<std::string>& errors, CLirraKernelFetch* fetch) {
    // A count the objects are numbered by is said to be out of its limits
    // first; nothing is derived from it then.
    if (m_configs.use && !LirraCheck::CheckAllocationCounts(m_document, errors))
        return;
    // What a feature needs is not known while its installation is not whole:
    // the generation names the missing file, and the project is not blamed.
    if (m_configs.use && !m_document.MissingFeatureFile().empty())
        return;
    // Without a kernel that answers there is nothing to compare with.
    int tasks = 0;
    if (!Host().AskInteger(ZOLTP_KIND_KERNEL, ZoltKernelKeys::kTskCount.key, 0, tasks))
        return;

    const std::vector<LirraCheck::StackName> names = LirraCheck::StackNames(m_document);
    CNeededObjects needed;
    std::vector<NeededSocket> sockets;
    if (m_configs.use) {
        // The steps put their sockets into the list: started empty, it holds
        // what they call for; the project's own list is put back after.
        struct KeptSockets {
            std::vector<CZoltSocket>& list;
            std::vector<CZoltSocket> kept;
            ~KeptSockets() { list.swap(kept); }
        } projectSockets{m_configs.sockets, {}};
        projectSockets.kept.swap(m_configs.sockets);
        // The sockets the steps put into the list, each with the reason of its ID.
        const auto takeSocketsBy = [&](const std::function<Reason(const std::string&)>& reasonOf) {
            for (const CZoltSocket& socket : m_configs.sockets)
                if (std::none_of(sockets.begin(), sockets.end(),
                                 [&](const NeededSocket& s) { return s.id == socket.socid(); }))
                    sockets.push_back({socket.socid(), reasonOf(socket.socid())});
        };
        const auto takeSockets = [&](const Reason& reason) {
            takeSocketsBy([&](const std::string&) { return reason; });
        };
        const auto always = [&](Reason reason) {
            needed.reasonOf = [reason](int, const std::string&) { return reason; };
        };
        CKernelObjectSinkScope sink(Host(), &needed);
        const int core = m_configs.coreId;

        const Reason use{"General", {{NetAppKeyNameOf(&CLirraConfigs::use), "true"}}};
        // The buffers of the options in force: the project's own count, or
        // the mode whose preset gives it (the count the project holds is
        // then not in force).
        const ZoltKeyValue buffers =
            m_configs.customize
                ? ZoltKeyValue{FindStackOption(&StackOptions::CFG_LIRRA_NETBUF_CNT)->key,
                               std::to_string(m_configs.GetStackOptions().CFG_LIRRA_NETBUF_CNT)}
                : ZoltKeyValue{NetAppKeyNameOf(&CLirraConfigs::paramMode), m_configs.paramMode};
        const Reason pool{
            "General",
            {buffers,
             {ZoltCpuKeys::kEtherReceiveBuffers.key, std::to_string(m_document.GetCpuEtherRxBufferCount())},
             {NetAppKeyNameOf(&CZoltNetIf::m_mtu), std::to_string(m_document.GetMaxInterfaceMtu())}}};
        needed.reasonOf = [&](int kind, const std::string&) {
            return kind == CZoltFixedMemPool::kKind ? pool : use;
        };
        SetGeneralKernelObjects(true, core);
        UpdateNetBufferPool();

        const auto interfaceReason = [](const CZoltNetIf& netIf) {
            return Reason{"NetIf " + netIf.id(),
                          {{NetAppKeyNameOf(&CZoltNetIf::m_devname), netIf.devname()}}};
        };
        for (const CZoltNetDevice& device : m_settings.GetNetDevices()) {
            const auto user =
                std::find_if(m_configs.interfaces.begin(), m_configs.interfaces.end(),
                             [&](const CZoltNetIf& netIf) { return netIf.devname() == device.GetName(); });
            if (user == m_configs.interfaces.end())
                continue;
            always(interfaceReason(*user));
            SetNetDeviceKernelObjects(device, true, core);
        }
        if (m_ppp.IsAvailable())
            for (const CZoltNetIf& netIf : m_configs.interfaces) {
                if (GetNetDeviceType(netIf.devname()) != kNetDevicePPP)
                    continue;
                always(interfaceReason(netIf));
                SetPPPDeviceObjects(ParsePppDeviceNumber(netIf.devname()), true);
            }

        const CLirraSSL& ssl = m_configs.ssl;
        if (m_document.IsSSLAvailable() && ssl.enable) {
            always({"SSL", {{NetAppControlOf(&CLirraSSL::enable).parameter, "true"}}});
            SetSSLKernelObjects(true);
            always({"SSL",
                    {{NetAppKeyNameOf(&CLirraSSL::netBufMpfSize), std::to_string(ssl.netBufMpfSize)},
                     {NetAppKeyNameOf(&CLirraSSL::netBufMpfBlocks), std::to_string(ssl.netBufMpfBlocks)}}});
            UpdateSSLMemPool(ssl.netBufMpfSize, ssl.netBufMpfBlocks);
        }

        // The DHCP client's socket, while an interface uses DHCP or its sample task runs.
        const CLirraNetApp* dhcp = m_configs.apps.Find("DHCPClient");
        const auto dhcpInterface = std::find_if(
            m_configs.interfaces.begin(), m_configs.interfaces.end(), [&](const CZoltNetIf& netIf) {
                const int kind = GetNetDeviceType(netIf.devname());
                return (kind == kNetDeviceEthernet || kind == kNetDeviceWirelessLan) && netIf.ether() &&
                       netIf.ether()->ipv4().dhcp();
            });
        if (dhcpInterface != m_configs.interfaces.end()) {
            SetDHCPClientSockets(true);
            takeSockets(
                {"NetIf " + dhcpInterface->id(), {{NetAppKeyNameOf(&CZoltNetIpVer4::m_dhcp), "true"}}});
        } else if (dhcp && dhcp->enable() && RunsSampleTask(*dhcp)) {
            SetDHCPClientSockets(true);
            takeSockets(LirraCheck::AppReason(m_document, dhcp->name(), "", false, 0));
        }
        if (const CLirraNetApp* ping = m_configs.apps.Find("Ping"); ping && ping->enable()) {
            SetPingSockets(true);
            takeSockets(LirraCheck::AppReason(m_document, ping->name(), "", false, -1));
        }

        for (const AppStepRow& row : kCoreOrder) {
            CLirraNetApp* app = m_configs.apps.Find(row.name);
            if (!app || (!app->enable() && !row.evenWhenOff))
                continue;
            const std::string name = app->name();
            needed.reasonOf = [this, &names, name](int kind, const std::string& id) {
                std::string number;
                const LirraCheck::StackName* stackName = LirraCheck::FindStackName(names, kind, id, number);
                if (stackName &&
                    (stackName->feature != LirraCheck::StackName::kApp || stackName->owner != name))
                    stackName = nullptr;
                return LirraCheck::AppReason(m_document, name,
                                             stackName ? stackName->templateId : std::string(),
                                             stackName && stackName->headerPool, kind, id);
            };
            RunAppStep(AppStep::CoreAdd, *app);
            takeSocketsBy([&](const std::string& id) {
                return LirraCheck::AppReason(m_document, name, "", false, -1, id);
            });
        }
    }

    // A DHCP server's receive task is told the position of the server's
    // interface: not judged while the server names no interface, which its
    // own line says.
    if (const auto* dhcpd = dynamic_cast<const CLirraDhcpd*>(m_configs.apps.Find("DHCPd")))
        for (const DhcpdServer& server : dhcpd->servers) {
            if (std::any_of(m_configs.interfaces.begin(), m_configs.interfaces.end(),
                            [&](const CZoltNetIf& netIf) { return netIf.id() == server.bindIf; }))
                continue;
            for (NeededObject& object : needed.objects)
                if (object.image.kind == CZoltTask::kKind && object.image.id == server.receiveTaskId)
                    object.withoutExinf = true;
        }

    // The kernel's objects of the stack's kinds by kind and ID; each one
    // seen as a project keeps it only when it is compared.
    if (fetch)
        fetch->MoveInto(m_kernelResource);
    else
        m_kernelResource.FetchFromKernel(Host());
    std::vector<const Kernel::CZoltKernelObjBase*> kernel;
    AddObjects(kernel, m_kernelResource.Get<CZoltTask>());
    AddObjects(kernel, m_kernelResource.Get<CZoltSemaphore>());
    AddObjects(kernel, m_kernelResource.Get<CZoltEventFlag>());
    AddObjects(kernel, m_kernelResource.Get<CZoltMailbox>());
    AddObjects(kernel, m_kernelResource.Get<CZoltFixedMemPool>());
    AddObjects(kernel, m_kernelResource.Get<CZoltIsr>());
    std::map<std::pair<int, std::string>, const Kernel::CZoltKernelObjBase*> held;
    for (const Kernel::CZoltKernelObjBase* object : kernel)
        held.emplace(std::make_pair(object->GetKind(), LirraCheck::IdOf(*object)), object);

    for (const NeededObject& object : needed.objects) {
        if (object.removed)
            continue;
        const auto found = held.find({object.image.kind, object.image.id});
        if (found == held.end()) {
            errors.push_back(LirraCheck::MissingLine(object.reason, object.image.kind, object.image.id));
        } else if (object.withoutExinf || !LirraCheck::SameFields(*object.object, *found->second)) {
            std::string line =
                LirraCheck::DiffersLine(object.reason, object.Image(), LirraCheck::ImageOf(*found->second));
            if (!line.empty())
                errors.push_back(std::move(line));
        }
    }
    for (const NeededSocket& socket : sockets)
        if (std::none_of(m_configs.sockets.begin(), m_configs.sockets.end(),
                         [&](const CZoltSocket& s) { return s.socid() == socket.id; }))
            errors.push_back(LirraCheck::SocketMissingLine(socket.reason, socket.id));
    // What the kernel holds under a name the stack gives while the settings no longer call for it.
    for (const Kernel::CZoltKernelObjBase* object : kernel) {
        const int kind = object->GetKind();
        const std::string id = LirraCheck::IdOf(*object);
        std::string number;
        const LirraCheck::StackName* name = LirraCheck::FindStackName(names, kind, id, number);
        if (name && !needed.Holds(kind, id))
            errors.push_back(
                LirraCheck::LeftLine(LirraCheck::LeftReason(m_document, *name, number, id), kind, id));
    }
    m_kernelResource.Clear();
}
