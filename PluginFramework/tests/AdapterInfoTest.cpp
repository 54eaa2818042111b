// The first host adapter, through a replaced network service, and the readers
// of the system files the system service uses.

#include "PluginFramework/AdapterInfo.h"

#include "Platform/HostNetwork.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Reports whatever adapters a test puts in the list, so results do not depend on the machine's own
// network.
class CFakeNetwork : public Platform::IHostNetwork {
public:
    std::vector<Platform::HostAdapter> adapters;
    std::vector<Platform::HostAdapter> Adapters() override { return adapters; }
    std::vector<Platform::IPv4Bytes> LocalHostIPv4() override { return {}; }
};

class AdapterInfoTest : public ::testing::Test {
protected:
    void SetUp() override { m_previous = Platform::SetHostNetwork(&network); }
    // The fake is a member of the fixture, so it has to be uninstalled before the fixture is
    // destroyed, or the service pointer would dangle.
    void TearDown() override { Platform::SetHostNetwork(nullptr); }
    CFakeNetwork network;

private:
    Platform::IHostNetwork* m_previous = nullptr;
};

// Looks at all 16 bytes and not just the first, so leftovers behind a terminator would be noticed
// too.
bool allZero(const char (&field)[16]) {
    for (char c : field)
        if (c)
            return false;
    return true;
}

} // namespace

TEST_F(AdapterInfoTest, NoAdapterGivesTheEmptyRecord) {
    const AdapterInfo info = GetFirstAdapterInfo();
    EXPECT_EQ(info.index, 0u);
    EXPECT_EQ(info.adapterName, "");
    EXPECT_EQ(info.description, "");
    EXPECT_TRUE(allZero(info.ipAddress));
    EXPECT_TRUE(allZero(info.subnetMask));
    EXPECT_TRUE(allZero(info.gateway));
    EXPECT_FALSE(info.dhcpEnabled);
    EXPECT_TRUE(allZero(info.dhcpServer));
}

TEST_F(AdapterInfoTest, TheFirstOfSeveralWithAFixedAddress) {
    // DHCP is off here although a server address is given, which shows that the server is dropped
    // on account of the flag. The second adapter differs in every field, so mixing the two up
    // would fail the test.
    network.adapters.push_back(
        {3, "enp1s0", "enp1s0", "192.168.1.20", "255.255.255.0", "192.168.1.1", false, "10.9.9.9"});
    network.adapters.push_back({4, "wlan0", "wlan0", "10.0.0.2", "255.0.0.0", "10.0.0.1", true, "10.0.0.1"});
    const AdapterInfo info = GetFirstAdapterInfo();
    EXPECT_EQ(info.index, 3u);
    EXPECT_EQ(info.adapterName, "enp1s0");
    EXPECT_STREQ(info.ipAddress, "192.168.1.20");
    EXPECT_STREQ(info.subnetMask, "255.255.255.0");
    EXPECT_STREQ(info.gateway, "192.168.1.1");
    EXPECT_FALSE(info.dhcpEnabled);
    EXPECT_TRUE(allZero(info.dhcpServer)) << "a server only with DHCP";
    // The address fields are arrays inside the record, so a copy carries its own texts.
    const AdapterInfo copy = info;
    EXPECT_STREQ(copy.gateway, "192.168.1.1");
}

TEST_F(AdapterInfoTest, DhcpServerAndFieldsThatDoNotFit) {
    // The address has 15 characters and fills a 16-byte field exactly with its terminator. The
    // gateway has 16 and would need 17 bytes; it must be left out, not cut short.
    network.adapters.push_back(
        {2, "eth0", "eth0", "255.255.255.255", "", "1234567890123456", true, "172.16.0.1"});
    const AdapterInfo info = GetFirstAdapterInfo();
    EXPECT_STREQ(info.ipAddress, "255.255.255.255");
    EXPECT_TRUE(allZero(info.gateway)) << "longer than a dotted quad: left empty";
    EXPECT_TRUE(info.dhcpEnabled);
    EXPECT_STREQ(info.dhcpServer, "172.16.0.1");
}

TEST(HostNetworkFiles, DefaultGatewaysFromProcNetRoute) {
    // Addresses are hexadecimal with the lowest byte first: 0101A8C0 reads backwards as C0 A8 01
    // 01, or 192.168.1.1. The first row has a destination and so is no default route, and wlan0
    // has no gateway.
    const std::string route =
        "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n"
        "eth0\t0000A8C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n"
        "eth0\t00000000\t0101A8C0\t0003\t0\t0\t100\t00000000\t0\t0\t0\n"
        "eth0\t00000000\t0201A8C0\t0003\t0\t0\t200\t00000000\t0\t0\t0\n"
        "wlan0\t00000000\t00000000\t0001\t0\t0\t0\t00000000\t0\t0\t0\n"
        "wlan1\t00000000\t010000AC\t0003\t0\t0\t0\t00000000\t0\t0\t0\n"
        "broken line\n";
    const auto gateways = Platform::ParseDefaultGateways(route);
    // Of the two default routes of eth0 only the first is expected, which also has the lower
    // metric. The malformed last line is skipped without spoiling the rest.
    const std::vector<std::pair<std::string, std::string>> expected = {{"eth0", "192.168.1.1"},
                                                                       {"wlan1", "172.0.0.1"}};
    EXPECT_EQ(gateways, expected);
    EXPECT_TRUE(Platform::ParseDefaultGateways("").empty());
}

TEST(HostNetworkFiles, LeaseServers) {
    // SERVER_ADDRESS contains the word ADDRESS, so the key must be matched whole: a looser search
    // would find 10.0.0.7. The second call shows that ADDRESS alone does not count as a server.
    EXPECT_EQ(
        Platform::ParseKeyValueLeaseServer("ADDRESS=10.0.0.7\nSERVER_ADDRESS=10.0.0.1\nROUTER=10.0.0.1\n"),
        "10.0.0.1");
    EXPECT_EQ(Platform::ParseKeyValueLeaseServer("ADDRESS=10.0.0.7\n"), "");

    // Interface eth0 has two leases with that of eth1 between them, so the parser must tie each
    // server to its own block.
    const std::string leases =
        "lease {\n  interface \"eth0\";\n  option dhcp-server-identifier 10.1.1.1;\n}\n"
        "lease {\n  interface \"eth1\";\n  option dhcp-server-identifier 10.2.2.2;\n}\n"
        "lease {\n  interface \"eth0\";\n  option dhcp-server-identifier 10.1.1.9;\n}\n";
    bool found = false;
    EXPECT_EQ(Platform::ParseDhclientLeaseServer(leases, "eth0", found), "10.1.1.9")
        << "the last lease counts";
    EXPECT_TRUE(found);
    // The flag is still true from the call before, so this also checks that the parser sets it
    // back to false.
    EXPECT_EQ(Platform::ParseDhclientLeaseServer(leases, "eth2", found), "");
    EXPECT_FALSE(found);
}

TEST(HostNetworkSystem, ListsNoLoopbackAndNeverFails) {
    // Runs against the real machine, so it checks only what must hold anywhere; with no adapters
    // the loop passes without a check.
    for (const Platform::HostAdapter& adapter : Platform::HostNetwork().Adapters()) {
        EXPECT_NE(adapter.name, "lo");
        // A dotted quad has at most 15 characters, which leaves room for the terminator in a
        // 16-byte field.
        EXPECT_LT(adapter.address.size(), 16u);
    }
}
