/*
 * Checks how default gateways are picked out of a routing table's text, and how the process-wide
 * network service is replaced and put back. The parser gets its table as a string, so those cases
 * don't depend on the machine's routes. The replacement test needs its calls in order: it keeps
 * the system service first and puts it back last.
 */
#include "Platform/HostNetwork.h"

#include <gtest/gtest.h>

namespace {

using Gateways = std::vector<std::pair<std::string, std::string>>;

const char kRouteTitles[] =
    "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";

class CFakeNetwork : public Platform::IHostNetwork {
public:
    std::vector<Platform::HostAdapter> Adapters() override { return {}; }
    std::vector<Platform::IPv4Bytes> LocalHostIPv4() override { return {{127, 0, 0, 9}}; }
};

} // namespace

TEST(HostNetwork, DefaultGatewaysAreRoutesToZeroSlashZeroOnly) {
    const struct {
        const char* what;
        std::string routes; // lines after the titles
        Gateways expected;
    } cases[] = {
        {"default route",
         "eth0\t00000000\t0101A8C0\t0003\t0\t0\t100\t00000000\t0\t0\t0\n",
         {{"eth0", "192.168.1.1"}}},
        // A VPN covers the whole space with 0.0.0.0/1 and 128.0.0.0/1; neither
        // is the interface's default gateway.
        {"half of the space",
         "tun0\t00000000\t0100080A\t0003\t0\t0\t0\t00000080\t0\t0\t0\n"
         "tun0\t00000080\t0100080A\t0003\t0\t0\t0\t00000080\t0\t0\t0\n"
         "eth0\t00000000\t0101A8C0\t0003\t0\t0\t100\t00000000\t0\t0\t0\n",
         {{"eth0", "192.168.1.1"}}},
        {"route without a gateway", "eth0\t00000000\t00000000\t0001\t0\t0\t0\t00000000\t0\t0\t0\n", {}},
        {"line cut short", "eth0\t00000000\t0101A8C0\t0003\n", {}},
        {"first of an interface wins",
         "eth0\t00000000\t0101A8C0\t0003\t0\t0\t100\t00000000\t0\t0\t0\n"
         "eth0\t00000000\t0201A8C0\t0003\t0\t0\t50\t00000000\t0\t0\t0\n",
         {{"eth0", "192.168.1.1"}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Platform::ParseDefaultGateways(kRouteTitles + c.routes), c.expected) << c.what;
}

TEST(HostNetwork, AReplacedServiceAnswersUntilTheSystemIsPutBack) {
    Platform::IHostNetwork& system = Platform::HostNetwork();
    CFakeNetwork fake;
    EXPECT_EQ(Platform::SetHostNetwork(&fake), &system);
    EXPECT_EQ(&Platform::HostNetwork(), &fake);
    EXPECT_EQ(Platform::HostNetwork().LocalHostIPv4(), (std::vector<Platform::IPv4Bytes>{{127, 0, 0, 9}}));
    // Null brings the system service back; this must come before fake leaves the scope, as the
    // service holds its address.
    EXPECT_EQ(Platform::SetHostNetwork(nullptr), &fake);
    EXPECT_EQ(&Platform::HostNetwork(), &system);
}
