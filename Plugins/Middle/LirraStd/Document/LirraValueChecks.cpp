// Validation of every value the stack's generators write into C: the stack's
// options, socket limits, interfaces, sockets, PPP links, SSL, forwarding and
// the applications in use, each number against its description control's
// limits, else against the range of the C type it is written as; the names
// the generators write as C identifiers; the addresses they write as numbers.

#include "LirraAppSupport.h"

#include "Plugins/Middle/LirraStd/Model/LirraClientApps.h"
#include "Plugins/Middle/LirraStd/Model/LirraNetAppChecks.h"
#include "Plugins/Middle/LirraStd/Model/LirraSeenNames.h"
#include "Plugins/Middle/LirraStd/Model/LirraServerApps.h"
#include "Plugins/Middle/LirraStd/Model/LirraStdResourceTable.h"
#include "Plugins/Middle/LirraStd/Model/LirraValueCheck.h"

#include "Common/PathUtils.h"
#include "PluginFramework/ZoltpApp.h"

#include "LirraKernelResource.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <utility>

using namespace Lirra::Standard;

namespace {

using Limits = ZoltSettingLimits;

const Limits kUB = Limits::Of<uint8_t>();
const Limits kUH = Limits::Of<uint16_t>();
// A number the generators write unsigned from a signed field.
const Limits kUnsigned = Limits::Range(0, INT32_MAX);

// A page of the PPP version in force (its controls' category), or null.
const DEXML::CZoltDexmlElement* PppPage(const CLirraPPPSettings& ppp, const char* name) {
    const DEXML::CZoltDexmlElement* selected = ppp.FindChild(ppp.GetSelectedName());
    return selected ? selected->FindChild(name) : nullptr;
}

// A number a project keeps as text ("" is 0): a line naming the text when it is none.
void NumberText(CLirraValueCheck& check, const char* key, const std::string& text,
                const DEXML::CZoltDexmlElement* scope, const char* parameter, const char* control,
                const Limits& fallback) {
    int64_t value = 0;
    if (text.empty() || ZoltParseInteger(text, INT64_MIN, INT64_MAX, value)) {
        check.Number(key, value, scope, parameter, control, fallback);
        return;
    }
    const std::optional<Limits> limits = CLirraValueCheck::ControlLimits(scope, parameter, control);
    check.Line({{key, text}}, ZoltpProblemUnreadable(limits ? *limits : fallback));
}

// A model's number against the description control of its entry, else fallback.
template <class M, class T>
void CheckEntry(CLirraValueCheck& check, const M& model, T M::*field, const DEXML::CZoltDexmlElement* scope,
                const Limits& fallback) {
    const NetAppKey<M>* key = FindNetAppKey(field);
    check.Number(key->key, int64_t(model.*field), scope, key->parameter, key->control,
                 fallback);
}

// A record's number kept as text against the description control of its entry, else fallback.
template <class M>
void CheckTextEntry(CLirraValueCheck& check, const M& model, std::string M::*field,
                    const DEXML::CZoltDexmlElement* scope, const Limits& fallback) {
    const NetAppKey<M>* key = FindNetAppKey(field);
    NumberText(check, key->key, model.*field, key->parameter ? scope : nullptr,
               key->parameter, key->control, fallback);
}

// A number the generator writes as a name of one of choices: one of them.
// Only where no line names the key already (its control's check).
template <class M>
void WithinChoices(CLirraValueCheck& check, const M& model, int32_t M::*field, std::vector<int64_t> choices) {
    const char* key = NetAppStoredNameOf(field);
    const ZoltSettingLimits limits = Limits::Choices(std::move(choices));
    if (!limits.Allows(model.*field) && !check.HasLine(key))
        check.Number(key, model.*field, limits);
}

// The name a setting of a PPP link (a field of one of its records) is stored under.
template <class T, class R> const char* PppKey(T R::*field) {
    return NetAppKeyNameOf(FieldOf<CZoltNetDevicePPP>(field));
}

// What a name stands for, as a line names it. The kernel's IDs and the
// header's macros are many and a line names one of them seldom: their texts
// are put together when one does (the name itself is the map's key).
class Meaning {
public:
    // What an object gave the name as.
    static Meaning Given(std::string text) {
        Meaning meaning;
        meaning.m_text = std::move(text);
        return meaning;
    }
    // An ID kernel_id.h defines: the text of its kind, the key it is kept under.
    static Meaning KernelId(unsigned kindText, const char* keyName) {
        Meaning meaning;
        meaning.m_source = Source::kKernelId;
        meaning.m_kindText = kindText;
        meaning.m_keyName = keyName;
        return meaning;
    }
    // A macro the file defines.
    static Meaning FileMacro(const char* file) {
        Meaning meaning;
        meaning.m_source = Source::kFileMacro;
        meaning.m_file = file;
        return meaning;
    }

    std::string Text(const std::string& name) const {
        switch (m_source) {
        case Source::kKernelId:
            return NetAppText(IDS_LIRRA_VALUE_KERNEL_NAME, {NetAppText(m_kindText), name}) + " (" +
                   m_keyName + ")";
        case Source::kFileMacro:
            return NetAppText(IDS_LIRRA_VALUE_FILE_NAME, {m_file, name});
        case Source::kGiven:
            break;
        }
        return m_text;
    }

private:
    enum class Source { kGiven, kKernelId, kFileMacro };
    Source m_source = Source::kGiven;
    std::string m_text;
    unsigned m_kindText = 0;
    const char* m_keyName = "";
    const char* m_file = "";
};

// What each name stands for.
using Names = std::map<std::string, Meaning>;

// What the name stands for in the first of the maps that holds it.
std::optional<std::string> MeaningIn(std::initializer_list<const Names*> maps, const std::string& name) {
    for (const Names* names : maps)
        if (const auto found = names->find(name); found != names->end())
            return found->second.Text(name);
    return std::nullopt;
}

// The names the generators write as macros of one header or as arrays:
// each a C identifier, none given twice (names maps each name to the object
// that gave it first), none a name the files already give a meaning to.
// seen: what the files see that the name cannot be (a macro's problem or a
// declaration's).
void UniqueName(CLirraValueCheck& check, const char* key, const std::string& name, Names& names,
                const Names& reserved, const std::function<std::string(const std::string&)>& seen) {
    const size_t lines = check.LineCount();
    check.Identifier(key, name, false);
    if (check.LineCount() != lines)
        return;
    if (const auto other = reserved.find(name); other != reserved.end()) {
        check.Line({{key, name}}, NetAppText(IDS_LIRRA_VALUE_NAME_TAKEN, {other->second.Text(name)}));
        return;
    }
    if (const std::string problem = seen(name); !problem.empty()) {
        check.Line({{key, name}}, problem);
        return;
    }
    const auto held = names.emplace(name, Meaning::Given(check.GetObject()));
    if (!held.second)
        check.Line({{key, name}}, NetAppText(IDS_LIRRA_VALUE_NAME_TAKEN, {held.first->second.Text(name)}));
}

// Every object whose ID kernel_id.h defines, of the kinds it names:
// f(object, the kind's text id, the ID).
template <class F> void ForEachKernelId(const CLirraKernelResource& kernel, F f) {
    const auto each = [&](const auto& objects, unsigned kind, auto id) {
        for (const auto& object : objects)
            f(object, kind, (object.*id)());
    };
    using namespace Kernel::Standard;
    each(kernel.Get<CZoltTask>(), IDS_LIRRA_KIND_TASK, &CZoltTask::tskid);
    each(kernel.Get<CZoltSemaphore>(), IDS_LIRRA_KIND_SEMAPHORE, &CZoltSemaphore::semid);
    each(kernel.Get<CZoltEventFlag>(), IDS_LIRRA_KIND_EVENTFLAG, &CZoltEventFlag::flgid);
    each(kernel.Get<CZoltDataQueue>(), IDS_LIRRA_KIND_DATAQUEUE, &CZoltDataQueue::dtqid);
    each(kernel.Get<CZoltMailbox>(), IDS_LIRRA_KIND_MAILBOX, &CZoltMailbox::mbxid);
    each(kernel.Get<CZoltMutex>(), IDS_LIRRA_KIND_MUTEX, &CZoltMutex::mtxid);
    each(kernel.Get<CZoltMessageBuffer>(), IDS_LIRRA_KIND_MESSAGEBUFFER, &CZoltMessageBuffer::mbfid);
    each(kernel.Get<CZoltRendezvous>(), IDS_LIRRA_KIND_RENDEZVOUS, &CZoltRendezvous::porid);
    each(kernel.Get<CZoltFixedMemPool>(), IDS_LIRRA_KIND_FIXEDMEMPOOL, &CZoltFixedMemPool::mpfid);
    each(kernel.Get<CZoltVariableMemPool>(), IDS_LIRRA_KIND_VARIABLEMEMPOOL, &CZoltVariableMemPool::mplid);
    each(kernel.Get<CZoltCyclicHandler>(), IDS_LIRRA_KIND_CYCLICHANDLER, &CZoltCyclicHandler::cycid);
    each(kernel.Get<CZoltAlarmHandler>(), IDS_LIRRA_KIND_ALARMHANDLER, &CZoltAlarmHandler::almid);
    each(kernel.Get<CZoltIsr>(), IDS_LIRRA_KIND_ISR, &CZoltIsr::isrid);
    each(kernel.Get<CZoltDev>(), IDS_LIRRA_KIND_DEVICE, &CZoltDev::devid);
}

// The IDs kernel_id.h defines, each with its key: a line about a name of the
// stack's that one of them has names the kernel's key too. Every file of
// the stack includes kernel_id.h.
void AddKernelNames(const CLirraKernelResource& kernel, Names& names) {
    ForEachKernelId(kernel, [&](const auto& object, unsigned kind, const std::string& id) {
        names.emplace(id, Meaning::KernelId(kind, object.IdentityKeyName()));
    });
}

// The kernel's IDs against what the stack's files hold after kernel_id.h:
// the macros of lirra_cfg.h, the names of the stack's headers and of the
// files themselves (those of kernel_types.h are the kernel's own check).
void CheckKernelIds(CLirraValueCheck& check, const CLirraKernelResource& kernel, const Names& stackMacros,
                    const CLirraSeenNames& seen) {
    ForEachKernelId(kernel, [&](const auto& object, unsigned, const std::string& id) {
        std::string problem;
        if (const auto macro = stackMacros.find(id); macro != stackMacros.end())
            problem = NetAppText(IDS_LIRRA_VALUE_NAME_TAKEN, {macro->second.Text(id)});
        else if (ZoltIsCIdentifier(id))
            problem = seen.MacroProblem(id, true);
        if (problem.empty())
            return;
        check.SetObject(object.GetObjectName());
        check.Line({{object.IdentityKeyName(), id}}, problem);
    });
}

// The macros lirra_cfg.h defines besides the interfaces' and sockets' IDs:
// the stack's options and socket limits under their keys without "CFG_",
// its counts and switches.
void AddStackMacros(Names& names) {
    const char* const file = "lirra_cfg.h";
    const auto add = [&](const std::string& name) { names.emplace(name, Meaning::FileMacro(file)); };
    for (const StackOptionEntry& entry : kStackOptionEntries)
        add(entry.key + 4);
    for (const NetAppKey<CLirraSocketBasic>& key : CLirraSocketBasic::Keys())
        if (key.key)
            add(key.key + 4);
    for (const char* name : {"LIRRA_CFG_H", "LIRRA_CFG_VERSION", "LIRRA_CFG_IPV6", "LIRRA_CFG_RAW",
                             "LIRRA_CFG_IGMPV3", "LIRRA_NETBUF_SIZE", "LIRRA_RXBUFFER_CNT", "LIRRA_IFMTU_MAX",
                             "LIRRA_NETIF_CNT", "LIRRA_NETIF_DHCP_CNT", "LIRRA_SOC_CNT", "LIRRA_SOC_TCP_CNT",
                             "LIRRA_SOC_UDP_CNT", "LIRRA_SOC_TCP_SNDBUF_TOTAL", "LIRRA_FWD_USE",
                             "LIRRA_FWD_NAT", "LIRRA_FWD_ROUTE_CNT", "LIRRA_FWD_FILTER_CNT"})
        add(name);
}

// A DHCP server option as the server window makes one: a format and a
// unit of its choices, each data item of the format and unit, and the
// length its data have.
void CheckDhcpdOption(CLirraValueCheck& check, const DhcpdOption& option) {
    using R = DhcpdOption;
    const char* formatKey = NetAppKeyNameOf(&R::format);
    const char* unitKey = NetAppKeyNameOf(&R::octet);
    const char* dataKey = NetAppTextsKeyOf(&R::data);
    if (option.format < kDhcpdBinary || option.format > kDhcpdString) {
        check.Line({{formatKey, std::to_string(option.format)}},
                   NetAppText(IDS_LIRRA_VALUE_TEXT_CHOICE, {"0, 1, 2"}));
        return;
    }
    const bool binary = option.format == kDhcpdBinary;
    const int32_t octet = option.octet;
    if (binary ? !(octet == 0 || octet == 1 || octet == 2 || octet == 4 || octet == 8) : octet != 0) {
        check.Line({{unitKey, std::to_string(octet)}},
                   NetAppText(IDS_LIRRA_VALUE_TEXT_CHOICE, {binary ? "0, 1, 2, 4, 8" : "0"}));
        return;
    }
    if (option.data.size() > kDhcpdMaxItems) {
        check.Line({{dataKey, option.data[kDhcpdMaxItems]}},
                   NetAppText(IDS_LIRRA_DHCPD_OPT_ITEMS,
                              {std::to_string(option.data.size()), std::to_string(kDhcpdMaxItems)}));
        return;
    }
    bool sound = true;
    for (const std::string& item : option.data) {
        switch (DhcpdItemFaultOf(option.format, octet, item)) {
        case DhcpdItemFault::kAboveUnit:
            check.Line({{dataKey, item}},
                       NetAppText(IDS_LIRRA_DHCPD_OPT_ABOVE_UNIT, {std::to_string(octet)}));
            break;
        case DhcpdItemFault::kCharacters:
            check.Line({{dataKey, item}}, NetAppText(IDS_LIRRA_DHCPD_OPT_CHARACTERS,
                                                     {DhcpdItemCharacters(option.format, octet)}));
            break;
        case DhcpdItemFault::kAddress:
            check.Line({{dataKey, item}}, NetAppText(IDS_LIRRA_VALUE_IPV4));
            break;
        case DhcpdItemFault::kNone:
            continue;
        }
        sound = false;
    }
    const uint32_t length = DhcpdDataLength(option.format, octet, option.data);
    if (sound && option.length != length)
        check.Line({{NetAppKeyNameOf(&R::length), std::to_string(option.length)}},
                   NetAppText(IDS_LIRRA_DHCPD_OPT_LENGTH, {std::to_string(length)}));
}

} // namespace

void CLirraStdDocument::CheckValues(std::vector<std::string>& errors, CZoltReadLog& findings,
                                    CLirraKernelFetch* fetch) {
    CLirraValueCheck check(errors, &findings);

    // The options in force, as lirra_cfg.h defines them.
    using G = CLirraConfigs;
    check.SetObject("General");
    check.Flag(NetAppKeyNameOf(&G::use));
    check.Flag(NetAppKeyNameOf(&G::customize));
    const DEXML::CZoltDexmlElement* general = m_settings.FindChild("General");
    if (!m_configs.customize) {
        // The preset in force is the one of the mode's item.
        const NetAppKey<G>* mode = FindNetAppKey(&G::paramMode);
        DEXML::CZoltDexmlElement* found =
            general ? general->FindParameterControl(mode->parameter, mode->control) : nullptr;
        if (const DEXML::CZoltDexmlComboBox* modes = found ? found->ToComboBox() : nullptr) {
            std::vector<std::string> choices;
            for (const auto& item : modes->GetItems())
                choices.push_back(item.data);
            check.TextChoice(NetAppKeyName(mode->key), m_configs.paramMode, choices);
        }
    }
    // The stack runs on one of the CPU's cores; a chip without a core list has core 0.
    std::vector<int64_t> cores;
    for (const CpuCoreInfo& core : m_cores)
        cores.push_back(core.coreId);
    if (cores.empty())
        cores.push_back(0);
    check.Number(NetAppKeyNameOf(&G::coreId), m_configs.coreId, Limits::Choices(cores));
    check.Number(NetAppKeyNameOf(&G::pppVersion), m_configs.pppVersion, Limits::Of<int32_t>());
    const StackOptions options = m_configs.GetStackOptions();
    // The numbers against their spin boxes, then the flags.
    for (const StackOptionEntry& entry : kStackOptionEntries)
        if (entry.number) {
            const DEXML::CZoltDexmlElement* group = general ? general->FindChild(entry.group) : nullptr;
            check.Number(entry.key, options.*entry.number, group, entry.key, entry.control, kUnsigned);
        }
    for (const StackOptionEntry& entry : kStackOptionEntries)
        if (entry.flag)
            check.Flag(entry.key);

    // The socket limits, against the socket page's controls.
    check.SetObject("SocketBasicInfo");
    const DEXML::CZoltDexmlElement* socketCategory = m_settings.FindChild("Socket");
    for (const NetAppKey<CLirraSocketBasic>& key : CLirraSocketBasic::Keys())
        check.Number(key.key,
                     int64_t(m_configs.socketBasic.*std::get<uint32_t CLirraSocketBasic::*>(key.field)),
                     socketCategory, key.parameter, key.control, Limits::Of<uint32_t>());

    // The interface table of lirra_cfg.c.
    std::vector<std::string> devices;
    for (std::string& name : [this] {
             std::vector<std::string> names;
             GetNetDeviceNames(names);
             return names;
         }())
        if (std::find(devices.begin(), devices.end(), name) == devices.end())
            devices.push_back(std::move(name));
    std::vector<std::string> interfaceIds;
    // The interfaces' and sockets' IDs are macros of lirra_cfg.h, after
    // those of kernel_id.h and its own.
    CLirraKernelFetch own(m_host);
    const CLirraKernelResource& kernel = (fetch ? *fetch : own).Get();
    Names reserved;
    AddKernelNames(kernel, reserved);
    Names stackMacros;
    AddStackMacros(stackMacros);
    reserved.insert(stackMacros.begin(), stackMacros.end());
    // What the stack's files see besides those IDs: the headers they include
    // (the kernel's as the stack's headers are written for), their own names.
    CLirraSeenNames seen;
    seen.Read(JoinPath(GetPluginFolderPath(), "Templates"),
              ExpandPathMacros("$(KUVO_CFG_STD)/Kernel/KuvoStdKnlCortexA/Templates"),
              JoinPath(GetPluginFolderPath(), "Scripts"));
    for (size_t i = 0; i < m_configs.interfaces.size(); ++i)
        for (const std::string& operation : GetEtherDriverOps(int(i)))
            seen.AddDeclared(operation, "lirra_cfg.c");
    const auto macroProblem = [&](const std::string& name) { return seen.MacroProblem(name); };
    const auto declarationProblem = [&](const std::string& name) { return seen.DeclarationProblem(name); };
    CheckKernelIds(check, kernel, stackMacros, seen);
    Names macros;
    const DEXML::CZoltDexmlElement* interfaceCategory = m_settings.FindChild("Interface");
    for (const CZoltNetIf& netIf : m_configs.interfaces) {
        interfaceIds.push_back(netIf.id());
        check.SetObject("NetIf " + netIf.id());
        using N = CZoltNetIf;
        UniqueName(check, NetAppKeyNameOf(&N::m_id), netIf.id(), macros, reserved, macroProblem);
        check.Length(NetAppKeyNameOf(&N::m_id), netIf.id());
        check.Flag("externaluse");
        check.Name(NetAppKeyNameOf(&N::m_devname), netIf.devname(), devices, IDS_LIRRA_VALUE_DEVICE);
        CheckEntry(check, netIf, &N::m_mtu, interfaceCategory, kUH);
        CheckEntry(check, netIf, &N::m_vlan, interfaceCategory, kUH);
        check.Length(NetAppKeyNameOf(&N::m_devdrvName), netIf.devdrv_name());
        check.Length(NetAppKeyNameOf(&N::m_callback), netIf.callback());
        if (const CZoltNetDeviceEther* ether = netIf.ether()) {
            check.Mac(NetAppKeyNameOf(&CZoltNetDeviceEther::m_mac), ether->mac());
            using V4 = CZoltNetIpVer4;
            const V4& ipv4 = ether->ipv4();
            check.Flag(NetAppKeyNameOf(&V4::m_dhcp));
            check.Flag(NetAppKeyNameOf(&V4::m_checkdup));
            // With DHCP the table holds 0 whatever the texts say.
            if (!ipv4.dhcp())
                for (std::string V4::*address : {&V4::m_ipaddr, &V4::m_subnet, &V4::m_gateway})
                    check.IPv4(NetAppKeyNameOf(address), ipv4.*address, true);
            using V6 = CZoltNetIpVer6;
            const V6& ipv6 = ether->ipv6();
            check.Flag(NetAppKeyNameOf(&V6::m_ip6static));
            check.IPv6(NetAppKeyNameOf(&V6::m_ip6addr), ipv6.ip6addr(), true);
            check.IPv6(NetAppKeyNameOf(&V6::m_router), ipv6.router(), true);
            check.Number(NetAppKeyNameOf(&V6::m_prefixlen), ipv6.prefixlen(), Limits::Range(0, 128));
        }
        const CZoltNetDevicePPP* ppp = netIf.ppp();
        if (!ppp || !m_ppp.IsAvailable())
            continue;
        // The PPP link's record of lirra_ppp_cfg.c, against the controls of the PPP pages.
        using P = CZoltNetDevicePPP;
        using C = PppConnectionRecord;
        using L = PppLinkRecord;
        using W = PppNetworkingRecord;
        const DEXML::CZoltDexmlElement* page = PppPage(m_ppp, "Modem");
        const PppConnectionRecord& connection = ppp->connection();
        check.Length(PppKey(&C::username), connection.username, 64);
        check.Length(PppKey(&C::password), connection.password, 64);
        check.Length(PppKey(&C::dial), connection.dial, 32);
        check.Length(PppKey(&L::modemDevid), ppp->modem_devid());
        // Written unsigned, as the project holds it.
        CheckEntry(check, *ppp, FieldOf<P>(&L::modemBaud), page, Limits::Of<uint32_t>());
        // The flow control and the authentication are written as the
        // driver's names of its choices, whatever the description offers.
        CheckEntry(check, *ppp, FieldOf<P>(&L::modemFlow), page, kUB);
        WithinChoices(check, *ppp, FieldOf<P>(&L::modemFlow), {0, 1});
        page = PppPage(m_ppp, "Options");
        for (int32_t L::*field : {&L::authProto, &L::vjCompress, &L::vjSlots})
            CheckEntry(check, *ppp, FieldOf<P>(field), page, kUB);
        WithinChoices(check, *ppp, FieldOf<P>(&L::authProto), {0, 1, 2});
        for (int32_t L::*field : {&L::retryCnt, &L::retryInterval})
            CheckEntry(check, *ppp, FieldOf<P>(field), page, kUnsigned);
        page = PppPage(m_ppp, "Networking");
        const PppNetworkingRecord& networking = ppp->networking();
        // An address is judged only from a flag that is one of its choices.
        const auto flagSound = [&](int32_t W::*field) {
            const size_t lines = check.LineCount();
            CheckEntry(check, *ppp, FieldOf<P>(field), page, kUB);
            return check.LineCount() == lines;
        };
        const bool ipSound = flagSound(&W::autoIp);
        const bool dnsSound = flagSound(&W::autoDns);
        // The addresses count only when the user gave them; given, the link's own and the first server's are
        // needed.
        const struct {
            int32_t given;
            bool sound;
            const char* key;
            const std::string& address;
            const char* other;
            const std::string& otherAddress;
        } addresses[] = {
            {networking.autoIp, ipSound, PppKey(&W::ipLocal), networking.ipLocal, PppKey(&W::ipRemote),
             networking.ipRemote},
            {networking.autoDns, dnsSound, PppKey(&W::dnsPrimary), networking.dnsPrimary,
             PppKey(&W::dnsSecondary), networking.dnsSecondary},
        };
        for (const auto& address : addresses) {
            if (!address.given || !address.sound)
                continue;
            if (address.address.empty())
                check.Line({{address.key, address.address}}, NetAppText(IDS_LIRRA_VALUE_ADDRESS_NEEDED));
            else
                check.IPv4(address.key, address.address, false);
            check.IPv4(address.other, address.otherAddress, true);
        }
    }

    // The socket table of lirra_cfg.c, against the socket dialog's controls;
    // its total of TCP send buffers in 64 bits.
    std::vector<int64_t> versions = {0};
    if (IsIPv6Available())
        versions.push_back(1);
    uint64_t sendBuffers = 0;
    for (const CZoltSocket& socket : m_configs.sockets) {
        using S = CZoltSocket;
        check.SetObject("Socket " + socket.socid());
        UniqueName(check, NetAppKeyNameOf(&S::m_socid), socket.socid(), macros, reserved, macroProblem);
        check.Length(NetAppKeyNameOf(&S::m_socid), socket.socid());
        check.Flag("externaluse");
        if (!socket.bindif().empty() && m_configs.FindIfId(socket.bindif()).empty())
            check.Name(NetAppKeyNameOf(&S::m_bindif), socket.bindif(), interfaceIds,
                       IDS_LIRRA_VALUE_INTERFACE);
        check.Number(NetAppKeyNameOf(&S::m_ipver), socket.ipver(), Limits::Choices(versions));
        // The applications' own sockets speak ICMP too: any protocol number of a UB.
        if (socket.externaluse())
            check.Number(NetAppKeyNameOf(&S::m_proto), socket.proto(), kUB);
        else
            CheckEntry(check, socket, &S::m_proto, socketCategory, kUB);
        // A raw socket's Ethernet type below 0 is "not set", which the raw check names.
        if (!(socket.proto() == CZoltSocket::kProtoEtherTypes && socket.port() < 0))
            CheckEntry(check, socket, &S::m_port, socketCategory, kUH);
        for (int32_t S::*buffer : {&S::m_sndbuf, &S::m_rcvbuf})
            CheckEntry(check, socket, buffer, socketCategory, Limits::Of<uint32_t>());
        for (int32_t S::*timeout : {&S::m_sndtmo, &S::m_rcvtmo, &S::m_contmo, &S::m_clstmo})
            CheckEntry(check, socket, timeout, socketCategory, Limits::Of<int32_t>());
        check.Number(S::kEtherTypeCountKey, int64_t(socket.ethertypes().size()), Limits::Of<uint32_t>());
        for (size_t i = 0; i < socket.ethertypes().size(); ++i)
            check.Number(S::EtherTypeKey(i + 1).c_str(), socket.ethertypes()[i], Limits::Of<int32_t>());
        if (socket.proto() == CZoltSocket::kProtoTcp && socket.sndbuf() > 0)
            sendBuffers += uint64_t(socket.sndbuf());
    }
    if (sendBuffers > UINT32_MAX) {
        check.SetObject("Socket");
        check.Line({{NetAppKeyNameOf(&CZoltSocket::m_sndbuf), ""}},
                   NetAppText(IDS_LIRRA_VALUE_TOTAL,
                              {std::to_string(sendBuffers), std::to_string(uint64_t(UINT32_MAX))}));
    }

    // lirra_ssl_cfg.c, when SSL is used.
    const CLirraSSL& ssl = m_configs.ssl;
    if (IsSSLAvailable() && ssl.enable) {
        check.SetObject("SSL");
        const DEXML::CZoltDexmlElement* category = m_ssl.GetSSL();
        // The numbers in the order of lirra_ssl_cfg.c (the lowest version beside the version).
        using L = CLirraSSL;
        for (int32_t L::*field :
             {&L::version, &L::versionMin, &L::certSize, &L::certDepth, &L::caCertMax, &L::maxSession,
              &L::maxConnection, &L::netBufMpfSize, &L::netBufMpfBlocks, &L::crypTimeout, &L::hashTimeout})
            CheckEntry(check, ssl, field, category, kUnsigned);
        // The versions are written as the library's names of them.
        for (int32_t L::*field : {&L::version, &L::versionMin})
            WithinChoices(check, ssl, field, {0, 1, 2, 3});
        for (int n = 0; n < CLirraSSL::kCipherCount; ++n)
            check.Flag(CLirraSSL::CipherKey(n));
        check.Flag(NetAppKeyNameOf(&L::allowMultiTask));
        // Every variable name is an array of lirra_ssl_cfg.c, which has the
        // macros of kernel_id.h and lirra_cfg.h and names of its own: a C
        // identifier, once, none of theirs.
        Names names = macros;
        auto records = [&](const char* child, const auto& list) {
            for (size_t i = 0; i < list.size(); ++i) {
                check.SetObject(std::string("SSL ") + child + " " + std::to_string(i + 1));
                UniqueName(check, CLirraSSL::kVariableNameKey, list[i].variableName, names, reserved,
                           declarationProblem);
                check.Length(CLirraSSL::kVariableNameKey, list[i].variableName);
                // The paths reach the scripts as the project's answers: resolved, in full.
                if (!list[i].path.empty())
                    check.Length(CLirraSSL::kPathKey, ResolveProjectPath(list[i].path));
            }
        };
        records("RootCertificateInfo", ssl.rootCertificates);
        records("ClientCertificateInfo", ssl.clientCertificates);
        records("ClientPrivateKeyInfo", ssl.clientPrivateKeys);
    }

    // The forwarding tables of lirra_cfg.c, when forwarding is used: the
    // numbers within the description's limits, the addresses as dotted quads.
    const CLirraForwarding& forwarding = m_configs.forwarding;
    if (IsForwardingAvailable() && forwarding.enable) {
        using F = CLirraForwarding;
        check.SetObject("Forwarding");
        check.Flag(NetAppKeyNameOf(&F::natConvert));
        check.Flag(NetAppKeyNameOf(&F::sessionWatch));
        const DEXML::CZoltDexmlElement* category = m_settings.FindChild("Forwarding");
        // Each number with the name of its limits in the description.
        const std::pair<const char*, uint32_t F::*> numbers[] = {
            {"NATTBL", &F::natTableSize},  {"LTMTCP", &F::lifeTimeTcp},     {"LTMUDP", &F::lifeTimeUdp},
            {"LTMICMP", &F::lifeTimeIcmp}, {"FLTTBL", &F::filterTableSize},
        };
        for (const auto& [limits, field] : numbers) {
            const auto [lowest, highest] = ForwardingLimits(category, limits);
            check.Number(NetAppKeyNameOf(field), forwarding.*field, Limits::Range(lowest, highest));
        }
        using R = ForwardingRoute;
        for (size_t i = 0; i < forwarding.routes.size(); ++i) {
            const ForwardingRoute& route = forwarding.routes[i];
            check.SetObject("Forwarding Route " + std::to_string(i + 1));
            check.Flag(NetAppKeyNameOf(&R::globalDevice));
            for (std::string R::*address : {&R::ipaddr, &R::subnet, &R::gateway})
                check.IPv4(NetAppKeyNameOf(address), route.*address, true);
        }
        using T = ForwardingFilter;
        for (size_t i = 0; i < forwarding.filters.size(); ++i) {
            const ForwardingFilter& filter = forwarding.filters[i];
            check.SetObject("Forwarding Filter " + std::to_string(i + 1));
            check.Flag(NetAppKeyNameOf(&T::unset));
            check.Flag(NetAppKeyNameOf(&T::icmp));
            // The filter's numbers are kept as texts; the protocol and ICMP type are the list's.
            for (std::string T::*field : {&T::proto, &T::type})
                CheckTextEntry(check, filter, field, category, kUB);
            for (std::string T::*field : {&T::dstport, &T::fwport})
                CheckTextEntry(check, filter, field, category, kUH);
            check.IPv4(NetAppKeyNameOf(&T::fwip), filter.fwip, true);
        }
    }

    // The applications in use, each file of theirs. Their functions are
    // declared where the macros of kernel_id.h and lirra_cfg.h are defined.
    // Neither map changes from here on.
    check.SetTakenNames([&reserved, &macros](const std::string& name) {
        return MeaningIn({&reserved, &macros}, name);
    });
    check.SetSeenNames(&seen);
    const DEXML::CZoltDexmlNetAppList* elements = m_settings.GetNetAppList();
    for (const CLirraNetApp* app : m_configs.apps.GetApps()) {
        if (!app->enable())
            continue;
        check.SetObject(NetAppObject(*app));
        app->CheckValues(elements ? elements->FindNetApp("", app->name()) : nullptr, check);
        // What the tables cannot say: addresses written as numbers, files
        // read by path, functions written when a flag says so.
        // The interface of a record: the position of one of the interfaces
        // in the C ("" where every interface is meant).
        const auto boundTo = [&](const char* key, const std::string& id, bool everyAllowed) {
            if (!(id.empty() && everyAllowed) &&
                std::find(interfaceIds.begin(), interfaceIds.end(), id) == interfaceIds.end())
                check.Name(key, id, interfaceIds, IDS_LIRRA_VALUE_INTERFACE);
        };
        if (const auto* dhcpd = dynamic_cast<const CLirraDhcpd*>(app)) {
            for (size_t i = 0; i < dhcpd->servers.size(); ++i)
                if (dhcpd->servers[i].optionsUsed)
                    for (size_t o = 0; o < dhcpd->servers[i].options.size(); ++o) {
                        check.SetObject("NetApplication DHCPd Server " + std::to_string(i + 1) +
                                        " DhcpdOptions " + std::to_string(o + 1));
                        CheckDhcpdOption(check, dhcpd->servers[i].options[o]);
                    }
        } else if (const auto* sntpd = dynamic_cast<const CLirraSntpd*>(app)) {
            for (size_t i = 0; i < sntpd->servers.size(); ++i) {
                check.SetObject("NetApplication SNTPd Server " + std::to_string(i + 1));
                boundTo(NetAppKeyNameOf(&SntpdServer::bindIf), sntpd->servers[i].bindIf, false);
            }
        } else if (const auto* snmp = dynamic_cast<const CLirraSnmp*>(app)) {
            boundTo(NetAppKeyNameOf(&CLirraSnmp::bindIf), snmp->bindIf, true);
            for (size_t i = 0; i < snmp->managers.size(); ++i) {
                check.SetObject("NetApplication SNMP Node " + std::to_string(i + 1));
                boundTo(NetAppKeyNameOf(&SnmpManager::bindIf), snmp->managers[i].bindIf, true);
            }
            for (size_t i = 0; i < snmp->traps.size(); ++i) {
                check.SetObject("NetApplication SNMP Trap " + std::to_string(i + 1));
                boundTo(NetAppKeyNameOf(&SnmpTrap::bindIf), snmp->traps[i].bindIf, true);
            }
        } else if (const auto* httpd = dynamic_cast<const CLirraHttpd*>(app)) {
            if (httpd->useExtension)
                check.FunctionName(NetAppKeyNameOf(&CLirraHttpd::extensionCallback),
                                   httpd->extensionCallback);
            for (size_t i = 0; i < httpd->contents.size(); ++i) {
                check.SetObject("NetApplication HTTPd Content " + std::to_string(i + 1));
                // A CGI content's resource names the function that answers.
                if (HttpdContent::GetTopLevelType(httpd->contents[i]) == "cgi")
                    check.FunctionName(NetAppKeyNameOf(&HttpdContent::resource), httpd->contents[i].resource);
                else
                    check.Length(NetAppKeyNameOf(&HttpdContent::resource),
                                 ResolveProjectPath(httpd->contents[i].resource));
            }
        } else if (const auto* ftpd = dynamic_cast<const CLirraFtpd*>(app)) {
            // Its own check says when the name is no C name.
            if (ftpd->useAuthCallback)
                check.NotTaken(NetAppStoredNameOf(&CLirraFtpd::authCallback), ftpd->authCallback);
        } else if (const auto* telnetd = dynamic_cast<const CLirraTelnetd*>(app)) {
            if (telnetd->useAuthCallback)
                check.NotTaken(NetAppStoredNameOf(&CLirraTelnetd::authCallback), telnetd->authCallback);
        } else if (const auto* dhcpc = dynamic_cast<const CLirraDhcpCli*>(app)) {
            if (dhcpc->sampleOutput)
                check.NotTaken(NetAppStoredNameOf(&CLirraDhcpCli::resultCallback), dhcpc->resultCallback);
        } else if (const auto* sntpc = dynamic_cast<const CLirraSntpc*>(app)) {
            if (sntpc->sampleOutput)
                check.NotTaken(NetAppStoredNameOf(&CLirraSntpc::resultCallback), sntpc->resultCallback);
        }
    }
}
