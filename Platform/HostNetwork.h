#pragma once

#include "Platform/PlatformApi.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Platform {

// One network adapter of this machine; addresses in dotted decimal, "" when unknown.
struct HostAdapter {
    uint32_t index = 0;
    std::string name;
    std::string description;
    std::string address; // the adapter's first IPv4 address
    std::string mask;    // that address's mask
    std::string gateway; // the adapter's first default gateway
    bool dhcpEnabled = false;
    std::string dhcpServer; // only when DHCP is enabled
};

using IPv4Bytes = std::array<uint8_t, 4>;

// What the rest of the code asks of the machine's network; tests put a fake in its place.
class PLATFORM_API IHostNetwork {
public:
    virtual ~IHostNetwork();
    // The adapters (loopback excluded) in the order the system lists them, whatever their state.
    virtual std::vector<HostAdapter> Adapters() = 0;
    // The IPv4 addresses the local host's name resolves to; empty when the lookup fails.
    virtual std::vector<IPv4Bytes> LocalHostIPv4() = 0;
};

// The service in use: the system's unless a test replaced it.
PLATFORM_API IHostNetwork& HostNetwork();
// Installs network (null: the system's again) and returns the one it replaces.
PLATFORM_API IHostNetwork* SetHostNetwork(IHostNetwork* network);

// Readers of the system's files, for the system service and its tests.
// /proc/net/route: the first default gateway of each interface, by interface name.
PLATFORM_API std::vector<std::pair<std::string, std::string>>
ParseDefaultGateways(const std::string& procNetRoute);
// A systemd-networkd or NetworkManager lease ("KEY=VALUE" lines): its SERVER_ADDRESS, "" without one.
PLATFORM_API std::string ParseKeyValueLeaseServer(const std::string& lease);
// dhclient leases: the server identifier of the last lease of the interface; found is false without one.
PLATFORM_API std::string ParseDhclientLeaseServer(const std::string& leases, const std::string& interfaceName,
                                                  bool& found);

} // namespace Platform
