// Validation of every value the stack's generators write into C: the stack's
// options, socket limits, interfaces, sockets, PPP links, SSL and the
// applications in use, each against its description control's range, else
// against the range of the C type it is written as.

#include "LirraAppSupport.h"

#include "Plugins/Middle/LirraStd/Model/LirraServerApps.h"
#include "Plugins/Middle/LirraStd/Model/LirraStdResourceTable.h"
#include "Plugins/Middle/LirraStd/Model/LirraValueCheck.h"

#include "Common/PathUtils.h"
#include "PluginFramework/ZoltpApp.h"

#include <algorithm>
#include <cstdint>

using namespace Lirra::Standard;

namespace {

constexpr int64_t kUH = 65535;
constexpr int64_t kUB = 255;
// A number the generators write unsigned from a signed field.
constexpr int64_t kUnsigned = INT32_MAX;

// A number against its control in scope, else against [lowest, highest].
void Number(CLirraValueCheck& check, const char* key, int64_t value, const DEXML::CZoltDexmlElement* scope,
            const char* control, int64_t lowest, int64_t highest) {
    if (!check.Control(key, value, scope, key, control))
        check.Range(key, value, lowest, highest);
}

// A page of the PPP version in force (its controls' category), or null.
const DEXML::CZoltDexmlElement* PppPage(const CLirraPPPSettings& ppp, const char* name) {
    const DEXML::CZoltDexmlElement* selected = ppp.FindChild(ppp.GetSelectedName());
    return selected ? selected->FindChild(name) : nullptr;
}

} // namespace

void CLirraStdDocument::CheckValues(std::vector<std::string>& errors) {
    CLirraValueCheck check(errors);

    // The options in force, as lirra_cfg.h defines them.
    check.SetObject("General");
    const StackOptions options = m_configs.GetStackOptions();
    const DEXML::CZoltDexmlElement* general = m_settings.FindChild("General");
    for (const StackOptionControl& row : StackOptionSpins()) {
        const DEXML::CZoltDexmlElement* group = general ? general->FindChild(row.group) : nullptr;
        Number(check, row.parameter, options.*row.field, group, row.control, 0, kUnsigned);
    }

    check.SetObject("SocketBasicInfo");
#define LIRRA_CHECK_SOCKET_BASIC(type, key, member, init)                                                    \
    check.Range(#key, int64_t(m_configs.socketBasic.member), 0, kUnsigned);
    LIRRA_SOCKET_BASIC_FIELDS(LIRRA_CHECK_SOCKET_BASIC)
#undef LIRRA_CHECK_SOCKET_BASIC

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
    const DEXML::CZoltDexmlElement* interfaceCategory = m_settings.FindChild("Interface");
    for (const CZoltNetIf& netIf : m_configs.interfaces) {
        interfaceIds.push_back(netIf.id());
        check.SetObject("NetIf " + netIf.id());
        check.Length("CFG_LIRRA_IFID", netIf.id());
        check.Name("CFG_LIRRA_IFDEV", netIf.devname(), devices, IDS_LIRRA_VALUE_DEVICE);
        Number(check, "CFG_LIRRA_IFMTU", netIf.mtu(), interfaceCategory, "IDC_ED_IFMTU", 0, kUH);
        Number(check, "CFG_LIRRA_IFVLAN", netIf.vlan(), interfaceCategory, "IDC_ED_IFVLAN", 0, kUH);
        if (const CZoltNetDeviceEther* ether = netIf.ether()) {
            check.Mac("CFG_LIRRA_IFMAC", ether->mac());
            const CZoltNetIpVer4& ipv4 = ether->ipv4();
            // With DHCP the table holds 0 whatever the texts say.
            if (!ipv4.dhcp()) {
                check.IPv4("CFG_LIRRA_IF_IPADDR", ipv4.ipaddr(), true);
                check.IPv4("CFG_LIRRA_IF_SUBNET", ipv4.subnet(), true);
                check.IPv4("CFG_LIRRA_IF_GATEWAY", ipv4.gateway(), true);
            }
            const CZoltNetIpVer6& ipv6 = ether->ipv6();
            check.IPv6("CFG_LIRRA_IF_IP6_ADDR", ipv6.ip6addr(), true);
            check.IPv6("CFG_LIRRA_IF_IP6_ROUTER", ipv6.router(), true);
            check.Range("CFG_LIRRA_IF_IP6_PREFIXLEN", ipv6.prefixlen(), 0, 128);
        }
        const CZoltNetDevicePPP* ppp = netIf.ppp();
        if (!ppp || !m_ppp.IsAvailable())
            continue;
        // The PPP link's record of lirra_ppp_cfg.c, against the controls of the PPP pages.
        const DEXML::CZoltDexmlElement* page = PppPage(m_ppp, "Modem");
        const PppConnectionRecord& connection = ppp->connection();
        check.Length("CFG_LIRRA_PPP_USERNAME", connection.username, 64);
        check.Length("CFG_LIRRA_PPP_PASSWORD", connection.password, 64);
        check.Length("CFG_LIRRA_PPP_DIAL", connection.dial, 32);
        check.Length("CFG_LIRRA_PPP_MODEM_DEVID", ppp->modem_devid());
        Number(check, "CFG_LIRRA_PPP_MODEM_BAUD", ppp->modem_baud(), page, "IDC_CMB_BAUD_RATE", 0, kUnsigned);
        Number(check, "CFG_LIRRA_PPP_MODEM_FLOW", ppp->modem_flow(), page, "IDC_CMB_FLOW_CTRL", 0, kUB);
        page = PppPage(m_ppp, "Options");
        Number(check, "CFG_LIRRA_PPP_AUTH_PROTO", ppp->auth_proto(), page, "IDC_PROTOCOL_CHAP", 0, kUB);
        Number(check, "CFG_LIRRA_PPP_VJ_COMPRESS", ppp->vj_compress(), page, "IDC_VJ_USE", 0, kUB);
        Number(check, "CFG_LIRRA_PPP_VJ_SLOTS", ppp->vj_slots(), page, "IDC_EDT_SLOTS", 0, kUB);
        Number(check, "CFG_LIRRA_PPP_RETRY_CNT", ppp->retry_cnt(), page, "IDC_EDT_RETRY_CNT", 0, kUnsigned);
        Number(check, "CFG_LIRRA_PPP_RETRY_INTERVAL", ppp->retry_interval(), page, "IDC_EDT_RETRY_INTV", 0,
               kUnsigned);
        page = PppPage(m_ppp, "Networking");
        const PppNetworkingRecord& networking = ppp->networking();
        Number(check, "CFG_LIRRA_PPP_AUTO_IP", networking.autoIp, page, "IDC_IP_AUTO", 0, kUB);
        Number(check, "CFG_LIRRA_PPP_AUTO_DNS", networking.autoDns, page, "IDC_DNS_AUTO", 0, kUB);
        // The addresses count only when the user gave them.
        if (networking.autoIp) {
            check.IPv4("CFG_LIRRA_PPP_IP_LOCAL", networking.ipLocal, true);
            check.IPv4("CFG_LIRRA_PPP_IP_REMOTE", networking.ipRemote, true);
        }
        if (networking.autoDns) {
            check.IPv4("CFG_LIRRA_PPP_DNS_PRIMARY", networking.dnsPrimary, true);
            check.IPv4("CFG_LIRRA_PPP_DNS_SECONDARY", networking.dnsSecondary, true);
        }
    }

    // The socket table of lirra_cfg.c; its total of TCP send buffers in 64 bits.
    std::vector<int64_t> versions = {0};
    if (IsIPv6Available())
        versions.push_back(1);
    uint64_t sendBuffers = 0;
    for (const CZoltSocket& socket : m_configs.sockets) {
        check.SetObject("Socket " + socket.socid());
        check.Length("CFG_LIRRA_SOCID", socket.socid());
        if (!socket.bindif().empty() && m_configs.FindIfId(socket.bindif()).empty())
            check.Name("CFG_LIRRA_SOC_BINDIF", socket.bindif(), interfaceIds, IDS_LIRRA_VALUE_INTERFACE);
        check.Choice("CFG_LIRRA_SOC_IPVER", socket.ipver(), versions);
        // The applications' own sockets speak ICMP too: any protocol number of a UB.
        check.Range("CFG_LIRRA_SOCPROTO", socket.proto(), 0, kUB);
        // A raw socket's Ethernet type below 0 is "not set", which the raw check names.
        if (!(socket.proto() == CZoltSocket::kProtoEtherTypes && socket.port() < 0))
            check.Range("CFG_LIRRA_SOCPORT", socket.port(), 0, kUH);
        check.Range("CFG_LIRRA_SOC_SNDBUF", socket.sndbuf(), 0, kUnsigned);
        check.Range("CFG_LIRRA_SOC_RCVBUF", socket.rcvbuf(), 0, kUnsigned);
        if (socket.proto() == CZoltSocket::kProtoTcp && socket.sndbuf() > 0)
            sendBuffers += uint64_t(socket.sndbuf());
    }
    if (sendBuffers > UINT32_MAX) {
        check.SetObject("Socket");
        errors.push_back(
            LirraText(IDS_LIRRA_VALUE_TOTAL, {"Socket", "CFG_LIRRA_SOC_SNDBUF", std::to_string(sendBuffers),
                                              std::to_string(uint64_t(UINT32_MAX))}));
    }

    // lirra_ssl_cfg.c, when SSL is used.
    const CLirraSSL& ssl = m_configs.ssl;
    if (IsSSLAvailable() && ssl.enable) {
        check.SetObject("SSL");
        const DEXML::CZoltDexmlElement* category = m_ssl.GetSSL();
        const struct {
            const char* key;
            const char* control;
            int32_t CLirraSSL::*field;
        } numbers[] = {
            {"CFG_LIRRA_SSL_VERSION", "IDC_CMB_VERSION", &CLirraSSL::version},
            {"CFG_LIRRA_SSL_VERSION_MIN", "IDC_CMB_VERSION_MIN", &CLirraSSL::versionMin},
            {"CFG_LIRRA_SSL_CERT_SIZE", "IDC_ED_CERT_SIZE", &CLirraSSL::certSize},
            {"CFG_LIRRA_SSL_CERT_DEPTH", "IDC_ED_CERT_DEPTH", &CLirraSSL::certDepth},
            {"CFG_LIRRA_SSL_CA_CERT_MAX", "IDC_ED_CA_CERT_MAX", &CLirraSSL::caCertMax},
            {"CFG_LIRRA_SSL_MAX_SESSION", "IDC_ED_MAX_SESSION", &CLirraSSL::maxSession},
            {"CFG_LIRRA_SSL_MAX_CONNECTION", "IDC_ED_MAX_CONNECTION", &CLirraSSL::maxConnection},
            {"CFG_LIRRA_SSL_NET_BUF_MPF_SZ", "IDC_ED_NET_BUF_MPF_SZ", &CLirraSSL::netBufMpfSize},
            {"CFG_LIRRA_SSL_NET_BUF_MPF_BLK", "IDC_ED_NET_BUF_MPF_BLK", &CLirraSSL::netBufMpfBlocks},
            {"CFG_LIRRA_SSL_CRYP_TMO", "IDC_ED_CRYP_TMO", &CLirraSSL::crypTimeout},
            {"CFG_LIRRA_SSL_HASH_TMO", "IDC_ED_HASH_TMO", &CLirraSSL::hashTimeout},
        };
        for (const auto& number : numbers)
            Number(check, number.key, ssl.*number.field, category, number.control, 0, kUnsigned);
        // The paths reach the scripts as the project's answers: resolved, in full.
        auto records = [&](const char* child, const auto& list) {
            for (size_t i = 0; i < list.size(); ++i) {
                check.SetObject(std::string("SSL ") + child + " " + std::to_string(i + 1));
                check.Length("CFG_LIRRA_SSL_VARIABLE_NAME", list[i].variableName);
                if (!list[i].path.empty())
                    check.Length("CFG_LIRRA_SSL_PATH", ResolveProjectPath(list[i].path));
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
        check.SetObject("Forwarding");
        const DEXML::CZoltDexmlElement* category = m_settings.FindChild("Forwarding");
        const struct {
            const char* key;
            const char* limits;
            uint32_t CLirraForwarding::*field;
        } numbers[] = {
            {"CFG_LIRRA_FORWARDING_NATTBL_SIZE", "NATTBL", &CLirraForwarding::natTableSize},
            {"CFG_LIRRA_FORWARDING_LTIME_TCP", "LTMTCP", &CLirraForwarding::lifeTimeTcp},
            {"CFG_LIRRA_FORWARDING_LTIME_UDP", "LTMUDP", &CLirraForwarding::lifeTimeUdp},
            {"CFG_LIRRA_FORWARDING_LTIME_ICMP", "LTMICMP", &CLirraForwarding::lifeTimeIcmp},
            {"CFG_LIRRA_FORWARDING_FLTTBL_SIZE", "FLTTBL", &CLirraForwarding::filterTableSize},
        };
        for (const auto& number : numbers) {
            const auto [lowest, highest] = ForwardingLimits(category, number.limits);
            check.Range(number.key, forwarding.*number.field, lowest, highest);
        }
        for (size_t i = 0; i < forwarding.routes.size(); ++i) {
            const ForwardingRoute& route = forwarding.routes[i];
            check.SetObject("Forwarding Route " + std::to_string(i + 1));
            check.IPv4("CFG_LIRRA_FORWARDING_RTE_IPADDR", route.ipaddr, true);
            check.IPv4("CFG_LIRRA_FORWARDING_RTE_SUBNET", route.subnet, true);
            check.IPv4("CFG_LIRRA_FORWARDING_RTE_GATEWAY", route.gateway, true);
        }
        for (size_t i = 0; i < forwarding.filters.size(); ++i) {
            check.SetObject("Forwarding Filter " + std::to_string(i + 1));
            check.IPv4("CFG_LIRRA_FORWARDING_FLT_FWIP", forwarding.filters[i].fwip, true);
        }
    }

    // The applications in use, each file of theirs.
    const DEXML::CZoltDexmlNetAppList* elements = m_settings.GetNetAppList();
    for (const CLirraNetApp* app : m_configs.apps.GetApps()) {
        if (!app->enable())
            continue;
        check.SetObject("NetApplication " + app->name());
        app->CheckValues(elements ? elements->FindNetApp("", app->name()) : nullptr, check);
        // What the tables cannot say: addresses written as numbers, files read by path.
        if (const auto* dhcpd = dynamic_cast<const CLirraDhcpd*>(app)) {
            for (size_t i = 0; i < dhcpd->servers.size(); ++i) {
                check.SetObject("NetApplication DHCPd Server " + std::to_string(i + 1));
                check.IPv4("CFG_LIRRA_DHCPD_IPADDR", dhcpd->servers[i].ipaddr, true);
                check.IPv4("CFG_LIRRA_DHCPD_SUBNET", dhcpd->servers[i].subnet, true);
                check.IPv4("CFG_LIRRA_DHCPD_GATEWAY", dhcpd->servers[i].gateway, true);
            }
        } else if (const auto* snmp = dynamic_cast<const CLirraSnmp*>(app)) {
            for (size_t i = 0; i < snmp->managers.size(); ++i) {
                check.SetObject("NetApplication SNMP Manager " + std::to_string(i + 1));
                check.IPv4("CFG_LIRRA_SNMP_MNGR_IPADDR", snmp->managers[i].ipaddr, true);
            }
            for (size_t i = 0; i < snmp->traps.size(); ++i) {
                check.SetObject("NetApplication SNMP Trap " + std::to_string(i + 1));
                check.IPv4("CFG_LIRRA_SNMP_TRAP_IPADDR", snmp->traps[i].ipaddr, true);
            }
        } else if (const auto* httpd = dynamic_cast<const CLirraHttpd*>(app)) {
            for (size_t i = 0; i < httpd->contents.size(); ++i) {
                if (HttpdContent::GetTopLevelType(httpd->contents[i]) == "cgi")
                    continue;
                check.SetObject("NetApplication HTTPd Content " + std::to_string(i + 1));
                check.Length("CFG_LIRRA_HTTPD_CONTENT_RES", ResolveProjectPath(httpd->contents[i].resource));
            }
        }
    }
}
