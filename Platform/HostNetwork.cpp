/*
 * Describes the machine's IPv4 setup by joining three sources: the interface list from getifaddrs,
 * the kernel's route table and the lease files of DHCP clients. Adapters() first merges the
 * interface entries by name, then looks up a gateway and a lease for each adapter. The parsers
 * take text instead of paths, so they run without the real files. HostNetwork() hands out the
 * installed service or, when none is set, the system one; an installed service is borrowed, so it
 * must outlive its use.
 */
#include "Platform/HostNetwork.h"

#include "Platform/NumberReader.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <sstream>

namespace Platform {

IHostNetwork::~IHostNetwork() = default;

namespace {

// A file that cannot be opened and an empty file both give ""; ok tells them apart.
std::string readFile(const std::string& path, bool& ok) {
    std::ifstream in(path, std::ios::binary);
    ok = static_cast<bool>(in);
    if (!ok)
        return std::string();
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string dotted(const void* inAddr) {
    char text[INET_ADDRSTRLEN] = {};
    return inet_ntop(AF_INET, inAddr, text, sizeof text) ? text : "";
}

std::string trim(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    // Blank text must leave here: substr would throw out_of_range for a start of npos.
    if (first == std::string::npos)
        return std::string();
    const size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// A folder that cannot be opened gives an empty list, so a DHCP client that is not installed is
// simply passed over. The names come unsorted and include "." and "..", which the callers' suffix
// tests drop.
std::vector<std::string> folderEntries(const std::string& folder) {
    std::vector<std::string> names;
    if (DIR* dir = opendir(folder.c_str())) {
        while (const dirent* entry = readdir(dir))
            names.push_back(entry->d_name);
        closedir(dir);
    }
    return names;
}

// Which DHCP client holds a lease for the interface, and from which server.
bool findDhcpLease(const std::string& name, uint32_t index, std::string& server) {
    // The sources are tried in a fixed order and the first hit wins. True with an empty server is
    // a valid result: there is a lease, but it names no server.
    bool ok = false;
    // systemd-networkd names its lease files by interface index, not by name.
    std::string lease = readFile("/run/systemd/netif/leases/" + std::to_string(index), ok);
    if (ok) {
        server = ParseKeyValueLeaseServer(lease);
        return true;
    }
    // The leading dash is part of the match: for eth0 the suffix is "-eth0.lease", which a file
    // ending in "-veth0.lease" does not have.
    const std::string nmSuffix = "-" + name + ".lease";
    for (const std::string& entry : folderEntries("/var/lib/NetworkManager")) {
        // The size test comes before the subtraction, which would wrap around for a name shorter
        // than the suffix.
        if (entry.rfind("internal-", 0) == 0 && entry.size() > nmSuffix.size() &&
            entry.compare(entry.size() - nmSuffix.size(), nmSuffix.size(), nmSuffix) == 0) {
            lease = readFile("/var/lib/NetworkManager/" + entry, ok);
            if (ok) {
                server = ParseKeyValueLeaseServer(lease);
                return true;
            }
        }
    }
    for (const std::string& entry : folderEntries("/var/lib/dhcp")) {
        if (entry.size() < 7 || entry.compare(entry.size() - 7, 7, ".leases") != 0)
            continue;
        lease = readFile("/var/lib/dhcp/" + entry, ok);
        bool found = false;
        // The file name does not settle the interface here; the lease blocks inside name it, so
        // each file is parsed until one has a block for this interface.
        const std::string fromLease = ParseDhclientLeaseServer(lease, name, found);
        if (found) {
            server = fromLease;
            return true;
        }
    }
    return false;
}

class CSystemHostNetwork : public IHostNetwork {
public:
    std::vector<HostAdapter> Adapters() override {
        std::vector<HostAdapter> adapters;
        ifaddrs* list = nullptr;
        if (getifaddrs(&list) != 0)
            return adapters;
        for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) {
            if (!entry->ifa_name || (entry->ifa_flags & IFF_LOOPBACK))
                continue;
            // getifaddrs lists an interface once per address, so eth0 with an IPv4 and an IPv6
            // address comes up more than once. Entries are merged by name. The pointer goes into
            // the vector and is looked up afresh on each pass, because emplace_back may move the
            // elements.
            HostAdapter* adapter = nullptr;
            for (HostAdapter& known : adapters)
                if (known.name == entry->ifa_name)
                    adapter = &known;
            if (!adapter) {
                adapters.emplace_back();
                adapter = &adapters.back();
                adapter->name = entry->ifa_name;
                adapter->description = entry->ifa_name;
                adapter->index = if_nametoindex(entry->ifa_name);
            }
            // The mask is taken from the same entry as the address, so the two belong together;
            // further IPv4 addresses of the adapter are passed over.
            if (adapter->address.empty() && entry->ifa_addr && entry->ifa_addr->sa_family == AF_INET) {
                adapter->address = dotted(&reinterpret_cast<const sockaddr_in*>(entry->ifa_addr)->sin_addr);
                if (entry->ifa_netmask)
                    adapter->mask =
                        dotted(&reinterpret_cast<const sockaddr_in*>(entry->ifa_netmask)->sin_addr);
            }
        }
        // Names and addresses were copied into strings above, so nothing points into the list any
        // more.
        freeifaddrs(list);

        bool ok = false;
        // ok is not looked at: an unreadable route table reads as "" and gives no gateways.
        const auto gateways = ParseDefaultGateways(readFile("/proc/net/route", ok));
        for (HostAdapter& adapter : adapters) {
            for (const auto& gateway : gateways)
                if (gateway.first == adapter.name) {
                    adapter.gateway = gateway.second;
                    break;
                }
            std::string server;
            if (findDhcpLease(adapter.name, adapter.index, server)) {
                adapter.dhcpEnabled = true;
                adapter.dhcpServer = server;
            }
        }
        return adapters;
    }

    std::vector<IPv4Bytes> LocalHostIPv4() override {
        std::vector<IPv4Bytes> addresses;
        // The buffer is zeroed and its last byte kept out of the call, because gethostname need
        // not terminate a name it cuts short.
        char name[256] = {};
        if (gethostname(name, sizeof name - 1) != 0)
            return addresses;
        addrinfo hints{};
        hints.ai_family = AF_INET;
        // Without a socket type getaddrinfo would return each address once per type, giving
        // duplicates.
        hints.ai_socktype = SOCK_STREAM;
        addrinfo* result = nullptr;
        if (getaddrinfo(name, nullptr, &hints, &result) != 0)
            return addresses;
        for (const addrinfo* entry = result; entry; entry = entry->ai_next) {
            if (entry->ai_family != AF_INET || !entry->ai_addr)
                continue;
            IPv4Bytes bytes{};
            std::memcpy(bytes.data(), &reinterpret_cast<const sockaddr_in*>(entry->ai_addr)->sin_addr, 4);
            addresses.push_back(bytes);
        }
        freeaddrinfo(result);
        return addresses;
    }
};

CSystemHostNetwork& systemNetwork() {
    static CSystemHostNetwork network;
    return network;
}

// Returns a reference to the pointer so that SetHostNetwork can assign it; null stands for the
// system service.
IHostNetwork*& currentNetwork() {
    static IHostNetwork* network = nullptr;
    return network;
}

} // namespace

IHostNetwork& HostNetwork() {
    IHostNetwork* network = currentNetwork();
    return network ? *network : systemNetwork();
}

IHostNetwork* SetHostNetwork(IHostNetwork* network) {
    // Read before the assignment. The result is never null, so passing it back to SetHostNetwork
    // restores the earlier state.
    IHostNetwork* previous = &HostNetwork();
    currentNetwork() = network;
    return previous;
}

std::vector<std::pair<std::string, std::string>> ParseDefaultGateways(const std::string& procNetRoute) {
    std::vector<std::pair<std::string, std::string>> gateways;
    std::istringstream lines(procNetRoute);
    std::string line;
    std::getline(lines, line); // column titles
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string name, destination, gateway, flags, refCount, use, metric, mask;
        if (!(fields >> name >> destination >> gateway >> flags >> refCount >> use >> metric >> mask))
            continue;
        // Flags 0003 contain the gateway bit 0x2 and pass; 0001 is a route without a gateway and
        // is skipped.
        int64_t flagBits = 0;
        // Only 0.0.0.0/0 is the default route: a VPN's 0.0.0.0/1 half is not.
        if (!Platform::ParseInteger(flags, 0, UINT32_MAX, flagBits, Platform::NumberSyntax::kHex) ||
            destination != "00000000" || mask != "00000000" || !(flagBits & 0x2)) // RTF_GATEWAY
            continue;
        int64_t value = 0;
        if (gateway.size() != 8 ||
            !Platform::ParseInteger(gateway, 0, UINT32_MAX, value, Platform::NumberSyntax::kHex))
            continue;
        // The first default route listed for an interface is kept, whatever the metric of later
        // ones.
        bool known = false;
        for (const auto& entry : gateways)
            known = known || entry.first == name;
        if (known)
            continue;
        // The kernel prints the address as the native value of its network-order word.
        const uint32_t word = static_cast<uint32_t>(value);
        // On a little-endian host "0100A8C0" becomes the word 0x0100A8C0, whose bytes in memory
        // are C0 A8 00 01: 192.168.0.1. Copying the word unswapped is therefore right.
        in_addr address{};
        std::memcpy(&address, &word, 4);
        gateways.emplace_back(name, dotted(&address));
    }
    return gateways;
}

std::string ParseKeyValueLeaseServer(const std::string& lease) {
    std::istringstream lines(lease);
    std::string line;
    while (std::getline(lines, line)) {
        line = trim(line);
        // rfind with position 0 tests the start of the line only; 15 is the length of
        // "SERVER_ADDRESS=".
        if (line.rfind("SERVER_ADDRESS=", 0) == 0)
            return trim(line.substr(15));
    }
    return std::string();
}

std::string ParseDhclientLeaseServer(const std::string& leases, const std::string& interfaceName,
                                     bool& found) {
    found = false;
    std::string server;
    std::istringstream lines(leases);
    std::string line;
    bool inLease = false;
    std::string leaseInterface;
    std::string leaseServer;
    while (std::getline(lines, line)) {
        line = trim(line);
        // Both values are cleared so that a block lacking one does not inherit it from the block
        // before.
        if (line.rfind("lease", 0) == 0 && line.find('{') != std::string::npos) {
            inLease = true;
            leaseInterface.clear();
            leaseServer.clear();
        } else if (inLease && line == "}") {
            inLease = false;
            // A block counts once its closing brace is read, so one cut off at the end of the file
            // is ignored. Later matches overwrite earlier ones, even with an empty server;
            // dhclient appends its newest lease last.
            if (leaseInterface == interfaceName) {
                found = true;
                server = leaseServer;
            }
        } else if (inLease && line.rfind("interface ", 0) == 0) {
            const size_t open = line.find('"');
            const size_t close = line.find('"', open + 1);
            if (open != std::string::npos && close != std::string::npos)
                leaseInterface = line.substr(open + 1, close - open - 1);
        } else if (inLease && line.rfind("option dhcp-server-identifier ", 0) == 0) {
            std::string value = trim(line.substr(30));
            if (!value.empty() && value.back() == ';')
                value.pop_back();
            leaseServer = trim(value);
        }
    }
    return server;
}

} // namespace Platform
