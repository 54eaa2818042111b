// The stack's answers to value queries: the dispatch over the providers and
// the providers of the general settings, interfaces, PPP devices, socket
// limits and sockets (the applications', SSL's and forwarding's are in
// LirraClientAppKeys.cpp, LirraServerAppKeys.cpp and LirraSslKeys.cpp).

#include "LirraParams.h"

#include "LirraAppSupport.h"
#include "LirraHost.h"
#include "LirraStdDocument.h"

#include "Plugins/Middle/LirraStd/Model/LirraNetAppKeys.h"

#include "PluginFramework/TalIPv4Address.h"
#include "PluginFramework/TalIPv6Address.h"
#include "PluginFramework/TalMACAddress.h"
#include "PluginFramework/ZoltNameIndex.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <iterator>
#include <string_view>
#include <utility>
#include <vector>

using namespace Lirra::Standard;
using namespace Kernel::Standard;

namespace {

bool Is(const char* key, const char* known) {
    return std::strcmp(key, known) == 0;
}

// key is prefix followed by one digit below limit: that digit, else -1.
int DigitSuffix(const char* key, const char* prefix, int limit) {
    const size_t length = std::strlen(prefix);
    if (std::strncmp(key, prefix, length) != 0 || std::strlen(key) != length + 1)
        return -1;
    const int digit = key[length] - '0';
    return digit >= 0 && digit < limit ? digit : -1;
}

// key is prefix followed by one to nine decimal digits (leading zeros
// included): their value, else -1.
int DecimalSuffix(const char* key, const char* prefix) {
    const size_t length = std::strlen(prefix);
    if (std::strncmp(key, prefix, length) != 0)
        return -1;
    const char* digits = key + length;
    int value = 0;
    size_t count = 0;
    for (; digits[count] != '\0'; ++count) {
        if (digits[count] < '0' || digits[count] > '9' || count == 9)
            return -1;
        value = value * 10 + (digits[count] - '0');
    }
    return count == 0 ? -1 : value;
}

// The value stored under key where the model's table answers it as stored
// (kKeyAnswered): a number or a flag (1 or 0) as an integer, a text as text;
// 0 for any other key.
template <class M> int AnswerStored(const M& model, const char* key, void* value) {
    const NetAppKey<M>* row = FindNetAppKeyNamed<M>(key);
    if (!row || !(row->flags & kKeyAnswered))
        return 0;
    return std::visit(
        [&](auto member) {
            const auto& field = model.*member;
            using T = std::decay_t<decltype(field)>;
            if constexpr (std::is_same_v<T, std::string>)
                return AnswerTextValue(value, field);
            else if constexpr (std::is_same_v<T, bool>)
                return AnswerIntValue(value, field ? 1 : 0);
            else
                return AnswerIntValue(value, int32_t(field));
        },
        row->field);
}

std::string Hex32(uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", value);
    return text;
}

// An address text as the C literal of its 32-bit value; "0x0" when none is given.
std::string IPv4Literal(const std::string& address) {
    if (address.empty())
        return "0x0";
    return Hex32(Net::CTalIPv4Address(address.c_str()).ToULong());
}

// The ID of the n-th template of a list, or null when the list is shorter.
template <class T, class Id> const std::string* TemplateId(const std::vector<T>& list, size_t n, Id id) {
    return n < list.size() ? &(list[n].*id)() : nullptr;
}

int AnswerTemplate(void* value, const std::string* id) {
    return id ? AnswerTextValue(value, *id) : 0;
}

} // namespace

namespace {

// The roles of the answers no table of the model holds: derived values,
// counts, the IDs of the descriptions' templates, numbers written in hex.
void AddDerivedRoles(LirraApp::RoleMap& roles) {
    using LirraApp::AddRole;
    using LirraApp::kCountRole;
    const ZoltCRole choice = ZoltCRole::Choice();
    const ZoltCRole id = ZoltCRole::IdName();
    // A byte or word written as "0x%02X" or "0x%08X".
    const ZoltCRole hex = ZoltCRole::Address();
    for (const char* key : {"CFG_LIRRA_AVAILABLE", "CFG_LIRRA_FEATURE_UNUSED", "CFG_LIRRA_IPV6_USE",
                            "CFG_LIRRA_RAW_USE", "CFG_LIRRA_IGMPV3_USE"})
        AddRole(roles, key, choice);
    AddRole(roles, "CFG_LIRRA_VERSION", ZoltCRole::Integer(ZoltCType::kInt32));
    for (const char* key :
         {"CFG_LIRRA_KNL_TSKID", "CFG_LIRRA_KNL_SEMID", "CFG_LIRRA_KNL_MPFID", "CFG_LIRRA_KNL_SEMID_STS",
          "CFG_LIRRA_IF_DHCP_SOCID", "CFG_LIRRA_PPP_TIM_TSKID", "CFG_LIRRA_PPP_RCV_TSKID",
          "CFG_LIRRA_PPP_SND_TSKID", "CFG_LIRRA_PPP_CTL_TSKID", "CFG_LIRRA_PPP_SEMID", "CFG_LIRRA_PPP_FLGID",
          "CFG_LIRRA_PPP_SND_MBXID", "CFG_LIRRA_PPP_RCV_MBXID"})
        AddRole(roles, key, id);
    for (const char* key :
         {"CFG_LIRRA_NETBUF_SIZE", "CFG_LIRRA_RXBUFFER_CNT", "CFG_LIRRA_IF_COUNT", "CFG_LIRRA_IFMTU_MAX",
          "CFG_LIRRA_IF_DHCP_USE_COUNT", "CFG_LIRRA_SOC_COUNT", "CFG_LIRRA_SOC_TCP_COUNT",
          "CFG_LIRRA_SOC_UDP_COUNT", "CFG_LIRRA_SOC_TCP_SNDBUF_TOTAL"})
        AddRole(roles, key, kCountRole);
    for (int n = 0; n < 6; ++n)
        AddRole(roles, ("CFG_LIRRA_IFMAC_" + std::to_string(n)).c_str(), hex);
    for (int n = 0; n < 4; ++n) {
        AddRole(roles, ("CFG_LIRRA_IF_IP6_ADDR_" + std::to_string(n)).c_str(), hex);
        AddRole(roles, ("CFG_LIRRA_IF_IP6_ROUTER_" + std::to_string(n)).c_str(), hex);
    }
    for (const StackOptionEntry& entry : kStackOptionEntries)
        AddRole(roles, entry.key, entry.Role());
    // Stored values answered in another form: the addresses as numbers, a
    // socket's interface by its ID.
    for (std::string CZoltNetIpVer4::*address :
         {&CZoltNetIpVer4::m_ipaddr, &CZoltNetIpVer4::m_subnet, &CZoltNetIpVer4::m_gateway})
        AddRole(roles, FindNetAppKey(address)->key, FindNetAppKey(address)->CRole());
    AddRole(roles, FindNetAppKey(&CZoltSocket::m_bindif)->key, FindNetAppKey(&CZoltSocket::m_bindif)->CRole());
    using N = PppNetworkingRecord;
    for (std::string N::*address : {&N::ipLocal, &N::ipRemote, &N::dnsPrimary, &N::dnsSecondary}) {
        const auto* entry = FindNetAppKey(FieldOf<CZoltNetDevicePPP>(address));
        AddRole(roles, entry->key, entry->CRole());
    }
}

const LirraApp::RoleMap& StackRoles() {
    static const LirraApp::RoleMap roles = [] {
        LirraApp::RoleMap all;
        LirraApp::AddAnsweredRoles<CLirraConfigs>(all);
        LirraApp::AddAnsweredRoles<CZoltNetIf>(all);
        LirraApp::AddAnsweredRoles<CZoltNetDeviceEther>(all);
        LirraApp::AddAnsweredRoles<CZoltNetIpVer4>(all);
        LirraApp::AddAnsweredRoles<CZoltNetIpVer6>(all);
        LirraApp::AddAnsweredRoles<CZoltNetDevicePPP>(all);
        LirraApp::AddAnsweredRoles<CLirraSocketBasic>(all);
        LirraApp::AddAnsweredRoles<CZoltSocket>(all);
        AddDerivedRoles(all);
        LirraApp::AddClientRoles(all);
        LirraApp::AddServerRoles(all);
        LirraApp::AddSslRoles(all);
        return all;
    }();
    return roles;
}

} // namespace

const ZoltCRole* CLirraStdDocument::RoleOf(const char* key) const {
    if (!key)
        return nullptr;
    const LirraApp::RoleMap& roles = StackRoles();
    const auto found = roles.find(key);
    return found == roles.end() ? nullptr : &found->second;
}

int CLirraStdDocument::GetParam(const char* key, int, int index, int mode, void* value,
                                CZoltpApp* requester) {
    if (IsSelfRequest(requester, m_app))
        return 0;
    if (!key)
        return 0;
    return CLirraParams(*this).Answer(key, index, mode, value);
}

const std::array<CLirraParams::Provider, 27>& CLirraParams::Providers() {
    static const std::array<Provider, 27> providers = {
        &CLirraParams::General,     &CLirraParams::Interface, &CLirraParams::PPP,
        &CLirraParams::SocketBasic, &CLirraParams::Socket,    &CLirraParams::DHCPClient,
        &CLirraParams::FTPd,        &CLirraParams::FTPc,      &CLirraParams::TFTPd,
        &CLirraParams::TFTPc,       &CLirraParams::HTTPd,     &CLirraParams::HTTPc,
        &CLirraParams::Ping,        &CLirraParams::FFSYS,     &CLirraParams::SSL,
        &CLirraParams::DHCPd,       &CLirraParams::SMTPua,    &CLirraParams::POP3c,
        &CLirraParams::SNTPd,       &CLirraParams::SNTPc,     &CLirraParams::Telnetd,
        &CLirraParams::BOOTPc,      &CLirraParams::BSDwrp,    &CLirraParams::SNMP,
        &CLirraParams::Forwarding,  &CLirraParams::MQTTc,     &CLirraParams::RSTP,
    };
    static_assert(std::tuple_size_v<std::array<Provider, 27>> <= 32, "one bit per provider");
    return providers;
}

namespace {

// Each name the providers answer with the providers that may answer it (one
// bit each), so that a query tries only those, in the list's order. A name
// it lacks is tried as before the index: by every provider but those that
// answer only their tables' keys (the applications').
struct KeyIndex {
    std::uint32_t tables = 0;
    // The providers of each name, in the order the names came; the names
    // are the key tables' own texts, so an entry holds a view of one, and
    // the index is made without an allocation per name.
    std::vector<std::pair<std::string_view, std::uint32_t>> entries;
    CZoltNameIndex index;

    std::string_view NameAt(std::uint32_t place) const { return entries[place - 1].first; }
    // The providers of a name not in the index are ~tables.
    std::uint32_t ProvidersOf(std::string_view name) const {
        const std::uint32_t place =
            index.Find(name, ZoltNameHash(name), [this](std::uint32_t at) { return NameAt(at); });
        return place ? entries[place - 1].second : ~tables;
    }
    std::uint32_t& Providers(std::string_view name) {
        const std::uint32_t hash = ZoltNameHash(name);
        std::size_t slot = 0;
        std::uint32_t place = index.Locate(name, hash, [this](std::uint32_t at) { return NameAt(at); }, slot);
        if (place == 0) {
            entries.emplace_back(name, 0);
            place = std::uint32_t(entries.size());
            index.Put(slot, hash, place);
        }
        return entries[place - 1].second;
    }
};

} // namespace

int CLirraParams::Answer(const char* key, int index, int mode, void* value) {
    static const KeyIndex known = [] {
        KeyIndex made;
        const auto& providers = Providers();
        const auto bitOf = [&](Provider provider) {
            const std::size_t at = std::size_t(std::find(providers.begin(), providers.end(), provider) -
                                               providers.begin());
            return at == providers.size() ? 0 : std::uint32_t(1) << at;
        };
        // The names come in runs of one provider's.
        Provider last = nullptr;
        std::uint32_t bit = 0;
        const auto sink = [&](bool table) -> KeySink {
            return [&, table](Provider provider, const char* key) {
                if (provider != last) {
                    last = provider;
                    bit = bitOf(provider);
                }
                if (!key || !bit)
                    return; // not tried at all
                if (table)
                    made.tables |= bit;
                made.Providers(key) |= bit;
            };
        };
        ForEachClientAppKey(sink(true));
        ForEachServerAppKey(sink(true));
        ForEachStackKey(sink(false));
        ForEachSslKey(sink(false));
        // A name that looks like the key of a socket's numbered Ethernet type
        // may be one.
        const std::uint32_t socket = bitOf(&CLirraParams::Socket);
        for (auto& [name, tried] : made.entries)
            if (name.compare(0, std::strlen(CZoltSocket::kEtherTypeKeyPrefix), CZoltSocket::kEtherTypeKeyPrefix) == 0)
                tried |= socket;
        return made;
    }();
    return AnswerTrying(known.ProvidersOf(std::string_view(key)), key, index, mode, value);
}

void CLirraParams::ForEachIndexedKey(const std::function<void(const char* key)>& f) {
    const KeySink each = [&](Provider, const char* key) {
        if (key)
            f(key);
    };
    ForEachClientAppKey(each);
    ForEachServerAppKey(each);
    ForEachStackKey(each);
    ForEachSslKey(each);
}

int CLirraParams::AnswerTryingEvery(const char* key, int index, int mode, void* value) {
    return AnswerTrying(~std::uint32_t(0), key, index, mode, value);
}

int CLirraParams::AnswerTrying(std::uint32_t tried, const char* key, int index, int mode, void* value) {
    const auto& providers = Providers();
    for (std::size_t i = 0; i < providers.size(); ++i)
        if ((tried >> i) & 1)
            if (const int answer = (this->*providers[i])(key, index, mode, value))
                return answer;
    return 0;
}

int CLirraParams::General(const char* key, int, int mode, void* value) {
    const StackOptions& options = m_document.GetLirraConfigs().GetStackOptions();

    if (Is(key, "CFG_LIRRA_AVAILABLE"))
        return AnswerIntValue(value, 1);
    // The general settings the table answers as stored.
    if (LirraApp::Provider<CLirraConfigs>::AnsweredEntry(key))
        return LirraApp::StoredValue(m_document.GetLirraConfigs(), key).Deliver(value);
    if (Is(key, "CFG_LIRRA_VERSION"))
        return AnswerIntValue(value, int32_t(m_document.GetStackVersion()));
    // The names looked up in the tables once: every query passes here.
    static const char* const pppVersionKey = NetAppKeyNameOf(&CLirraConfigs::pppVersion);
    static const char* const rosqKey = FindStackOption(&StackOptions::CFG_LIRRA_TCP_ROSQ_MAX)->key;
    static const CLirraNameIndex optionIndex(kStackOptionEntries,
                                             [](const StackOptionEntry& entry, auto add) { add(entry.key); });
    if (Is(key, pppVersionKey))
        return AnswerIntValue(
            value, m_document.GetPPPSettings().IsAvailable() ? m_document.GetLirraConfigs().pppVersion : 0);
    if (Is(key, "CFG_LIRRA_INITTSK_NAME"))
        return AnswerTextValue(value, m_document.GetInitTaskName());
    if (Is(key, "CFG_LIRRA_FEATURE_UNUSED"))
        return AnswerIntValue(value, m_document.RunsUnusedScripts() ? 1 : 0);
    if (Is(key, "CFG_LIRRA_KNL_TSKID")) {
        const DEXML::CZoltDexmlNetGeneral* general = m_document.GetGeneral();
        if (!general)
            return AnswerTextValue(value, "");
        return AnswerTemplate(value,
                              TemplateId(general->GetTemplates().Get<CZoltTask>(), 0, &CZoltTask::tskid));
    }
    if (Is(key, "CFG_LIRRA_KNL_SEMID")) {
        const DEXML::CZoltDexmlNetGeneral* general = m_document.GetGeneral();
        if (!general)
            return AnswerTextValue(value, "");
        return AnswerTemplate(
            value, TemplateId(general->GetTemplates().Get<CZoltSemaphore>(), 0, &CZoltSemaphore::semid));
    }
    if (Is(key, "CFG_LIRRA_KNL_MPFID")) {
        const DEXML::CZoltDexmlNetGeneral* general = m_document.GetGeneral();
        if (!general)
            return AnswerTextValue(value, "");
        return AnswerTemplate(value, TemplateId(general->GetTemplates().Get<CZoltFixedMemPool>(), 0,
                                                &CZoltFixedMemPool::mpfid));
    }
    if (Is(key, "CFG_LIRRA_KNL_SEMID_STS")) {
        const DEXML::CZoltDexmlVersion* latest = m_document.GetLatestVersion();
        if (!latest)
            return AnswerTextValue(value, "");
        return AnswerTemplate(value, TemplateId(latest->GetSemaphores(), 0, &CZoltSemaphore::semid));
    }
    if (Is(key, "CFG_LIRRA_NETBUF_CNT_ADD")) {
        // A command: the value word is the count. A plain query (a script's)
        // must not register a pool of the pointer's size.
        if (mode == ZOLTP_MODE_SET)
            m_document.Allocation().AddNetBufferCount(int(reinterpret_cast<intptr_t>(value)));
        return 1;
    }
    if (Is(key, "CFG_LIRRA_NETBUF_SIZE"))
        return AnswerIntValue(value, m_document.GetNetBufferSize());
    if (Is(key, "CFG_LIRRA_IPV6_USE"))
        return AnswerIntValue(value, m_document.IsIPv6Available() ? 1 : 0);
    if (Is(key, "CFG_LIRRA_RAW_USE"))
        return AnswerIntValue(value, m_document.IsSocketProtocolAvailable("RAW") ? 1 : 0);
    if (Is(key, "CFG_LIRRA_RXBUFFER_CNT"))
        return AnswerIntValue(value, m_document.GetCpuEtherRxBufferCount());
    if (Is(key, "CFG_LIRRA_ETHER_NET_HW_OS"))
        return AnswerIntValue(value, m_document.GetCpuEtherNetHwOs());
    if (Is(key, "CFG_LIRRA_IGMPV3_USE"))
        return AnswerIntValue(value, m_document.IsIGMPv3Available() ? 1 : 0);
    if (Is(key, rosqKey)) {
        // The queue exists from stack 3.2 on.
        if (!m_document.GetLatestVersion() || m_document.GetStackVersion() < 320)
            return 0;
        return AnswerIntValue(value, options.CFG_LIRRA_TCP_ROSQ_MAX);
    }
    const size_t option = optionIndex.Find(key);
    if (option == CLirraNameIndex::npos)
        return 0;
    const StackOptionEntry& entry = kStackOptionEntries[option];
    return AnswerIntValue(value, entry.number ? options.*entry.number : int32_t(options.*entry.flag));
}

int CLirraParams::Interface(const char* key, int index, int, void* value) {
    if (Is(key, "CFG_LIRRA_IF_COUNT"))
        return AnswerIntValue(value, int32_t(m_document.GetLirraConfigs().interfaces.size()));
    if (Is(key, "CFG_LIRRA_IFMTU_MAX"))
        return AnswerIntValue(value, int32_t(m_document.GetMaxInterfaceMtu()));
    if (Is(key, "CFG_LIRRA_IF_DHCP_USE_COUNT"))
        return AnswerIntValue(value, m_document.CountDhcpInterfaces());
    if (Is(key, "CFG_LIRRA_IF_DHCP_SOCID")) {
        const DEXML::CZoltDexmlIPVer* ipv4 = m_document.GetLirraSettings().GetIPVer(false);
        if (!ipv4)
            return AnswerTextValue(value, "");
        return AnswerTemplate(value, TemplateId(ipv4->GetSockets(), 0, &CZoltSocket::socid));
    }

    // The keys of one interface: a position outside the list is not answered.
    if (std::strncmp(key, "CFG_LIRRA_IF", 12) != 0 || index < 0 ||
        size_t(index) >= m_document.GetLirraConfigs().interfaces.size())
        return 0;
    const CZoltNetIf& netIf = m_document.GetLirraConfigs().interfaces[size_t(index)];
    if (const int answered = AnswerStored(netIf, key, value))
        return answered;
    if (Is(key, "CFG_LIRRA_IFDEV_PHYHAL")) {
        std::vector<std::string> names;
        m_document.GetEtherDeviceNames(names);
        std::string phy;
        for (size_t i = 0; i < names.size(); ++i) {
            if (names[i] == netIf.devname()) {
                m_document.Host().AskText(ZOLTP_KIND_CPU, "CFG_PERIPH_ETHER_PHY_HAL", int(i), phy);
                break;
            }
        }
        return AnswerTextValue(value, phy);
    }

    // The rest read the settings of an Ethernet-like device; a PPP link has none.
    const CZoltNetDeviceEther* ether = netIf.ether();
    if (!ether)
        return 0;
    const CZoltNetIpVer4& ipv4 = ether->ipv4();
    const CZoltNetIpVer6& ipv6 = ether->ipv6();
    if (const int answered = AnswerStored(*ether, key, value))
        return answered;
    const int macByte = DigitSuffix(key, "CFG_LIRRA_IFMAC_", 6);
    if (macByte >= 0) {
        char text[8];
        std::snprintf(text, sizeof text, "0x%02X",
                      Net::CTalMACAddress(ether->mac().c_str()).GetBytes()[macByte]);
        return AnswerTextValue(value, text);
    }
    if (const int answered = AnswerStored(ipv4, key, value))
        return answered;
    // An address as a C literal; with DHCP 0 whatever the text says.
    for (std::string CZoltNetIpVer4::*address :
         {&CZoltNetIpVer4::m_ipaddr, &CZoltNetIpVer4::m_subnet, &CZoltNetIpVer4::m_gateway})
        if (Is(key, FindNetAppKey(address)->key))
            return AnswerTextValue(value, ipv4.dhcp() ? "0x0" : IPv4Literal(ipv4.*address));
    if (Is(key, "CFG_LIRRA_IF_CHECKDUP_CALLBACK"))
        return AnswerTextValue(value, ipv4.checkdup_callback());
    if (const int answered = AnswerStored(ipv6, key, value))
        return answered;
    const int addressWord = DigitSuffix(key, "CFG_LIRRA_IF_IP6_ADDR_", 4);
    if (addressWord >= 0)
        return AnswerTextValue(value,
                               Hex32(Net::CTalIPv6Address(ipv6.ip6addr()).ToULongArray()[addressWord]));
    const int routerWord = DigitSuffix(key, "CFG_LIRRA_IF_IP6_ROUTER_", 4);
    if (routerWord >= 0)
        return AnswerTextValue(value, Hex32(Net::CTalIPv6Address(ipv6.router()).ToULongArray()[routerWord]));
    return 0;
}

int CLirraParams::PPP(const char* key, int index, int, void* value) {
    if (std::strncmp(key, "CFG_LIRRA_PPP_", 14) != 0 || !m_document.GetPPPSettings().IsAvailable() ||
        index < 0 || size_t(index) >= m_document.GetLirraConfigs().interfaces.size())
        return 0;
    const CZoltNetIf& netIf = m_document.GetLirraConfigs().interfaces[size_t(index)];
    const CZoltNetDevicePPP* ppp = netIf.ppp();
    if (GetNetDeviceType(netIf.devname()) != kNetDevicePPP || !ppp)
        return 0;
    const LirraApp::Answer stored = LirraApp::AnsweredValue(*ppp, key);
    if (!stored.IsNone())
        return stored.Deliver(value);
    // The addresses count only when the user gave them (the flag set).
    using N = PppNetworkingRecord;
    const struct {
        std::string N::*address;
        int32_t N::*given;
    } addresses[] = {
        {&N::ipLocal, &N::autoIp},
        {&N::ipRemote, &N::autoIp},
        {&N::dnsPrimary, &N::autoDns},
        {&N::dnsSecondary, &N::autoDns},
    };
    const PppNetworkingRecord& networking = ppp->networking();
    for (const auto& address : addresses) {
        const auto* entry = FindNetAppKey(FieldOf<CZoltNetDevicePPP>(address.address));
        if (entry && Is(key, entry->key))
            return AnswerTextValue(value, networking.*address.given ? IPv4Literal(networking.*address.address)
                                                                    : "0x0");
    }

    // The kernel objects of the link's device number.
    const int device = ParsePppDeviceNumber(netIf.devname());
    const std::string* id = nullptr;
    const char* const taskKeys[] = {"CFG_LIRRA_PPP_TIM_TSKID", "CFG_LIRRA_PPP_RCV_TSKID",
                                    "CFG_LIRRA_PPP_SND_TSKID", "CFG_LIRRA_PPP_CTL_TSKID"};
    std::vector<CZoltTask> tasks;
    std::vector<CZoltSemaphore> semaphores;
    std::vector<CZoltEventFlag> flags;
    std::vector<CZoltMailbox> mailboxes;
    for (size_t n = 0; n < 4 && !id; ++n) {
        if (Is(key, taskKeys[n])) {
            tasks = m_document.GetPPPSettings().GetTasks(device);
            id = TemplateId(tasks, n, &CZoltTask::tskid);
        }
    }
    if (Is(key, "CFG_LIRRA_PPP_SEMID")) {
        semaphores = m_document.GetPPPSettings().GetSemaphores(device);
        id = TemplateId(semaphores, 0, &CZoltSemaphore::semid);
    } else if (Is(key, "CFG_LIRRA_PPP_FLGID")) {
        flags = m_document.GetPPPSettings().GetEventFlags(device);
        id = TemplateId(flags, 0, &CZoltEventFlag::flgid);
    } else if (Is(key, "CFG_LIRRA_PPP_SND_MBXID") || Is(key, "CFG_LIRRA_PPP_RCV_MBXID")) {
        mailboxes = m_document.GetPPPSettings().GetMailboxes(device);
        id = TemplateId(mailboxes, Is(key, "CFG_LIRRA_PPP_SND_MBXID") ? 0 : 1, &CZoltMailbox::mbxid);
    }
    if (!id || id->empty())
        return 0;
    return AnswerTextValue(value, *id);
}

int CLirraParams::SocketBasic(const char* key, int, int, void* value) {
    // Every query of a later provider passes here: the socket list is walked
    // only for the two counts it answers.
    const CLirraConfigs& configs = m_document.GetLirraConfigs();
    static const char* const tcpMaxKey = NetAppKeyNameOf(&CLirraSocketBasic::static_tcp_max);
    static const char* const udpMaxKey = NetAppKeyNameOf(&CLirraSocketBasic::static_udp_max);
    if (Is(key, tcpMaxKey))
        return AnswerIntValue(value, int32_t(configs.CountSockets(CZoltSocket::kProtoTcp)));
    if (Is(key, udpMaxKey))
        return AnswerIntValue(value, int32_t(configs.CountSockets(CZoltSocket::kProtoUdp)));
    return AnswerStored(configs.socketBasic, key, value);
}

int CLirraParams::Socket(const char* key, int index, int, void* value) {
    const std::vector<CZoltSocket>& sockets = m_document.GetLirraConfigs().sockets;
    if (Is(key, "CFG_LIRRA_SOC_COUNT"))
        return AnswerIntValue(value, int32_t(sockets.size()));
    if (Is(key, "CFG_LIRRA_SOC_TCP_COUNT") || Is(key, "CFG_LIRRA_SOC_TCP_SNDBUF_TOTAL")) {
        int32_t count = 0;
        // In 64 bits: validation refuses a total no 32-bit target holds; up to
        // that the answer carries the unsigned total's bits.
        uint64_t total = 0;
        for (const CZoltSocket& socket : sockets) {
            if (socket.proto() != CZoltSocket::kProtoTcp)
                continue;
            ++count;
            total += uint64_t(std::max<int32_t>(socket.sndbuf(), 0));
        }
        return AnswerIntValue(value, Is(key, "CFG_LIRRA_SOC_TCP_COUNT") ? count : int32_t(uint32_t(total)));
    }
    if (Is(key, "CFG_LIRRA_SOC_UDP_COUNT"))
        return AnswerIntValue(value, m_document.CountUdpSockets());

    if (std::strncmp(key, "CFG_LIRRA_", 10) != 0 || index < 0 || size_t(index) >= sockets.size())
        return 0;
    const CZoltSocket& socket = sockets[size_t(index)];
    // The interface a socket is bound to is asked by its ID.
    static const char* const bindifKey = FindNetAppKey(&CZoltSocket::m_bindif)->key;
    if (Is(key, bindifKey))
        return AnswerTextValue(value, m_document.GetLirraConfigs().FindIfId(socket.bindif()));
    if (const int answered = AnswerStored(socket, key, value))
        return answered;

    // The Ethernet types of a raw socket, only where raw sockets are
    // installed; the key is matched first, the installation looked at only
    // for a key of these.
    const bool countKey = Is(key, CZoltSocket::kEtherTypeCountKey);
    // Numbered from 1; a number outside the list is not answered.
    const int n = countKey ? 0 : DecimalSuffix(key, CZoltSocket::kEtherTypeKeyPrefix);
    if ((!countKey && n < 1) || !m_document.IsSocketProtocolAvailable("RAW"))
        return 0;
    const std::vector<int32_t>& types = socket.ethertypes();
    if (countKey)
        return AnswerIntValue(value, int32_t(types.size()));
    if (size_t(n) > types.size())
        return 0;
    return AnswerIntValue(value, types[size_t(n) - 1]);
}

namespace {

// Every name an entry of M's table is stored or asked under: those the
// providers that answer from the table may be asked.
template <class M, class Add> void AddTableNames(const Add& add) {
    for (const NetAppKey<M>& entry : NetAppKeysOf<M>()) {
        if (entry.key)
            add(entry.key);
        if (entry.key && NetAppKeyName(entry.key) != entry.key)
            add(NetAppKeyName(entry.key));
        if (entry.parameter)
            add(entry.parameter);
    }
}

} // namespace

void CLirraParams::ForEachStackKey(const KeySink& add) {
    const auto general = [&](const char* key) { add(&CLirraParams::General, key); };
    for (const char* key :
         {"CFG_LIRRA_AVAILABLE", "CFG_LIRRA_VERSION", "CFG_LIRRA_INITTSK_NAME", "CFG_LIRRA_FEATURE_UNUSED",
          "CFG_LIRRA_KNL_TSKID", "CFG_LIRRA_KNL_SEMID", "CFG_LIRRA_KNL_MPFID", "CFG_LIRRA_KNL_SEMID_STS",
          "CFG_LIRRA_NETBUF_CNT_ADD", "CFG_LIRRA_NETBUF_SIZE", "CFG_LIRRA_IPV6_USE", "CFG_LIRRA_RAW_USE",
          "CFG_LIRRA_RXBUFFER_CNT", "CFG_LIRRA_ETHER_NET_HW_OS", "CFG_LIRRA_IGMPV3_USE"})
        general(key);
    general(NetAppKeyNameOf(&CLirraConfigs::pppVersion));
    general(FindStackOption(&StackOptions::CFG_LIRRA_TCP_ROSQ_MAX)->key);
    AddTableNames<CLirraConfigs>(general);
    for (const StackOptionEntry& entry : kStackOptionEntries)
        general(entry.key);

    const auto netIf = [&](const char* key) { add(&CLirraParams::Interface, key); };
    for (const char* key :
         {"CFG_LIRRA_IF_COUNT", "CFG_LIRRA_IFMTU_MAX", "CFG_LIRRA_IF_DHCP_USE_COUNT", "CFG_LIRRA_IF_DHCP_SOCID",
          "CFG_LIRRA_IFDEV_PHYHAL", "CFG_LIRRA_IF_CHECKDUP_CALLBACK", "CFG_LIRRA_IFMAC_0", "CFG_LIRRA_IFMAC_1",
          "CFG_LIRRA_IFMAC_2", "CFG_LIRRA_IFMAC_3", "CFG_LIRRA_IFMAC_4", "CFG_LIRRA_IFMAC_5",
          "CFG_LIRRA_IF_IP6_ADDR_0", "CFG_LIRRA_IF_IP6_ADDR_1", "CFG_LIRRA_IF_IP6_ADDR_2",
          "CFG_LIRRA_IF_IP6_ADDR_3", "CFG_LIRRA_IF_IP6_ROUTER_0", "CFG_LIRRA_IF_IP6_ROUTER_1",
          "CFG_LIRRA_IF_IP6_ROUTER_2", "CFG_LIRRA_IF_IP6_ROUTER_3"})
        netIf(key);
    AddTableNames<CZoltNetIf>(netIf);
    AddTableNames<CZoltNetDeviceEther>(netIf);
    AddTableNames<CZoltNetIpVer4>(netIf);
    AddTableNames<CZoltNetIpVer6>(netIf);

    const auto ppp = [&](const char* key) { add(&CLirraParams::PPP, key); };
    for (const char* key : {"CFG_LIRRA_PPP_TIM_TSKID", "CFG_LIRRA_PPP_RCV_TSKID", "CFG_LIRRA_PPP_SND_TSKID",
                            "CFG_LIRRA_PPP_CTL_TSKID", "CFG_LIRRA_PPP_SEMID", "CFG_LIRRA_PPP_FLGID",
                            "CFG_LIRRA_PPP_SND_MBXID", "CFG_LIRRA_PPP_RCV_MBXID"})
        ppp(key);
    AddTableNames<CZoltNetDevicePPP>(ppp);

    AddTableNames<CLirraSocketBasic>([&](const char* key) { add(&CLirraParams::SocketBasic, key); });

    const auto socket = [&](const char* key) { add(&CLirraParams::Socket, key); };
    for (const char* key : {"CFG_LIRRA_SOC_COUNT", "CFG_LIRRA_SOC_TCP_COUNT", "CFG_LIRRA_SOC_TCP_SNDBUF_TOTAL",
                            "CFG_LIRRA_SOC_UDP_COUNT", CZoltSocket::kEtherTypeCountKey})
        socket(key);
    AddTableNames<CZoltSocket>(socket);
}
