// Interfaces, sockets and the small shared helpers of the stack's network objects.

#include "LirraTestSupport.h"

#include "MacAddressGenerator.h"
#include "NetNumbers.h"
#include "ZoltNetIf.h"
#include "ZoltSocket.h"

#include <gtest/gtest.h>

#include <regex>

using namespace Lirra::Standard;
using lirratest::Node;
using lirratest::ptree;

namespace {

// Saves into a fresh node, so keys left from an earlier save cannot hide a missing one. Exporting
// is off unless asked for.
ptree SavedInterface(const CZoltNetIf& netIf, bool exporting = false) {
    ptree node;
    netIf.Save(node, exporting);
    return node;
}

std::string Compact(const ptree& node, const char* tag) {
    return testxml::Compact(node, tag);
}

// ppp tells which kind of device the name must give, and so which keys the saved node may hold.
struct InterfaceCase {
    const char* devname;
    bool ppp;
};

class InterfaceRoundTrip : public ::testing::TestWithParam<InterfaceCase> {};

// Every device kind: filled, saved, loaded and saved again gives the same node.
TEST_P(InterfaceRoundTrip, SavesWhatItLoads) {
    CZoltNetIf netIf;
    netIf.set_id("ID_NETIF_TEST");
    netIf.set_devname(GetParam().devname);
    // The kind of device follows from the name, so this comes after set_devname and before ppp()
    // or ether() is asked for the device.
    netIf.RecreateDevice();
    netIf.set_mtu(1400);
    netIf.set_vlan(12);
    netIf.set_devdrv_name("drv0");
    netIf.set_callback("net_cbk");
    netIf.set_externaluse(true);
    // ppp() is null for every other kind, and the else branch then relies on ether() being there,
    // even for a name such as Serial.
    if (CZoltNetDevicePPP* ppp = netIf.ppp()) {
        ppp->set_modem_devid("UART2");
        // The values differ from those of a new device (baud 57600, 3 slots, 5 retries, 2000
        // between them) and from the zeros a missing key loads, so a key that is not read back
        // changes the second save.
        ppp->set_modem_baud(115200);
        ppp->set_modem_flow(1);
        ppp->connection() = {"user", "secret", "ATD0123"};
        ppp->SetNetworking({1, 1, "10.0.0.2", "10.0.0.1", "10.0.0.53", "10.0.0.54"});
        ppp->set_auth_proto(1);
        ppp->set_vj_compress(1);
        ppp->set_vj_slots(16);
        ppp->set_retry_cnt(7);
        ppp->set_retry_interval(1500);
    } else {
        CZoltNetDeviceEther* ether = netIf.ether();
        ether->set_mac("12-34-56-78-0A-BC");
        // DHCP is on by default, so false also shows that the flag itself is read back.
        ether->ipv4().set_dhcp(false);
        ether->ipv4().set_ipaddr("192.168.1.20");
        ether->ipv4().set_subnet("255.255.255.0");
        ether->ipv4().set_gateway("192.168.1.1");
        ether->ipv4().set_checkdup(true);
        ether->ipv6().set_ip6static(true);
        ether->ipv6().set_ip6addr("fe80::1");
        ether->ipv6().set_prefixlen(48);
        ether->ipv6().set_router("fe80::fe");
    }
    const ptree first = SavedInterface(netIf);
    CZoltNetIf loaded;
    loaded.Load(first);
    // The nodes are compared, not the fields, so a field that is never written cannot fail here;
    // SavingLosesWhatNoNodeStores covers such fields.
    EXPECT_EQ(Compact(SavedInterface(loaded), "NetIf"), Compact(first, "NetIf"));
    // The loaded interface got no RecreateDevice call: Load itself makes the device that fits the
    // stored name.
    EXPECT_EQ(loaded.ppp() != nullptr, GetParam().ppp);
    // A PPP interface writes no Ethernet keys, every other kind no PPP keys.
    EXPECT_EQ(bool(first.get_child_optional("CFG_LIRRA_IFMAC")), !GetParam().ppp);
    EXPECT_EQ(bool(first.get_child_optional("IPv4")), !GetParam().ppp);
    EXPECT_EQ(bool(first.get_child_optional("CFG_LIRRA_PPP_USERNAME")), GetParam().ppp);
}

// Serial starts with none of the known prefixes and is still expected to get an Ethernet device.
INSTANTIATE_TEST_SUITE_P(DeviceKinds, InterfaceRoundTrip,
                         ::testing::Values(InterfaceCase{"Ethernet0", false},
                                           InterfaceCase{"Loopback", false}, InterfaceCase{"PPP0", true},
                                           InterfaceCase{"WirelessLAN1", false},
                                           InterfaceCase{"template", false}, InterfaceCase{"Serial", false}));

TEST(NetInterface, EmptyNodeLoadsTheDefaults) {
    CZoltNetIf netIf;
    netIf.Load(ptree());
    EXPECT_EQ(netIf.id(), "ID_NETIF_DEV");
    EXPECT_EQ(netIf.devname(), "Ethernet");
    EXPECT_EQ(netIf.mtu(), 1500u);
    EXPECT_EQ(netIf.vlan(), 0u);
    // ASSERT stops the test here, as the lines below use the pointer.
    ASSERT_NE(netIf.ether(), nullptr);
    // A loaded interface without an address gets this fixed text, not a generated one. The two
    // cannot be mixed up: generated addresses have a fifth byte of at most 7F, and this one has
    // 9A.
    EXPECT_EQ(netIf.ether()->mac(), "12-34-56-78-9A-BC");
    EXPECT_TRUE(netIf.ether()->ipv4().dhcp());
    EXPECT_EQ(netIf.ether()->ipv4().ipaddr(), "");
    EXPECT_FALSE(netIf.ether()->ipv4().checkdup());
    EXPECT_FALSE(netIf.ether()->ipv6().ip6static());
    EXPECT_EQ(netIf.ether()->ipv6().prefixlen(), 64);
}

TEST(NetInterface, PppNodeWithoutKeysLoadsZerosWhereANewDeviceHasItsDefaults) {
    CZoltNetIf loaded;
    // The name alone selects the PPP device; its other keys are all missing.
    loaded.Load(Node("<NetIf><CFG_LIRRA_IFDEV>PPP1</CFG_LIRRA_IFDEV></NetIf>").second);
    ASSERT_NE(loaded.ppp(), nullptr);
    // Loading does not fall back to the values of Reset(): a missing baud rate is 0 here and 57600
    // in the fresh device below. Changing either set of values changes what old nodes or new
    // devices mean.
    EXPECT_EQ(loaded.ppp()->modem_baud(), 0);
    EXPECT_EQ(loaded.ppp()->vj_slots(), 0);
    EXPECT_EQ(loaded.ppp()->retry_cnt(), 0);
    EXPECT_EQ(loaded.ppp()->retry_interval(), 0);

    CZoltNetDevicePPP fresh;
    fresh.Reset();
    EXPECT_EQ(fresh.modem_baud(), 57600);
    EXPECT_EQ(fresh.vj_slots(), 3);
    EXPECT_EQ(fresh.retry_cnt(), 5);
    EXPECT_EQ(fresh.retry_interval(), 2000);
}

TEST(NetInterface, BadNumbersReadAsTheirDefaults) {
    CZoltNetIf netIf;
    // Three ways to fail: a negative number for an unsigned field, a text with no digits, and a
    // number with letters after it. -1 must not wrap round to 4294967295, and 64bit fails as a
    // whole although its value would equal the default.
    netIf.Load(Node("<NetIf><CFG_LIRRA_IFMTU>-1</CFG_LIRRA_IFMTU><CFG_LIRRA_IFVLAN>x</CFG_LIRRA_IFVLAN>"
                    "<IPv6><CFG_LIRRA_IF_IP6_PREFIXLEN>64bit</CFG_LIRRA_IF_IP6_PREFIXLEN></IPv6></NetIf>")
                   .second);
    EXPECT_EQ(netIf.mtu(), 1500u);
    EXPECT_EQ(netIf.vlan(), 0u);
    EXPECT_EQ(netIf.ether()->ipv6().prefixlen(), 64);
}

TEST(NetInterface, TheExportLeavesThePppPasswordOut) {
    CZoltNetIf netIf;
    netIf.set_devname("PPP0");
    netIf.RecreateDevice();
    netIf.ppp()->connection().password = "secret";
    EXPECT_EQ(SavedInterface(netIf, false).get<std::string>("CFG_LIRRA_PPP_PASSWORD"), "secret");
    // The key is still written, with an empty value: get() would throw if it were missing.
    EXPECT_EQ(SavedInterface(netIf, true).get<std::string>("CFG_LIRRA_PPP_PASSWORD"), "");
    // Exporting blanks the password in the node only, never in the interface.
    EXPECT_EQ(netIf.ppp()->connection().password, "secret");
}

TEST(NetInterface, SavingLosesWhatNoNodeStores) {
    CZoltNetIf netIf;
    // These fields live in memory only. Each is set to something other than empty, so the empty
    // values after loading show that the node did not carry them.
    netIf.set_userinf("note");
    netIf.ether()->ipv4().set_dns_primary("8.8.8.8");
    netIf.ether()->ipv4().set_dns_secondary("8.8.4.4");
    netIf.ether()->ipv4().set_checkdup_callback("dup_cbk");
    CZoltNetIf loaded;
    loaded.Load(SavedInterface(netIf));
    EXPECT_EQ(loaded.userinf(), "");
    EXPECT_EQ(loaded.ether()->ipv4().dns_primary(), "");
    EXPECT_EQ(loaded.ether()->ipv4().dns_secondary(), "");
    EXPECT_EQ(loaded.ether()->ipv4().checkdup_callback(), "");
}

TEST(NetInterface, CopyingAnEthernetInterfaceOverAPppOneGivesAnEthernetDevice) {
    CZoltNetIf source;
    source.set_devname("Ethernet1");
    source.RecreateDevice();
    source.ether()->set_mac("12-34-56-78-01-02");
    source.ether()->ipv4().set_ipaddr("10.1.1.1");
    CZoltNetIf target;
    target.set_devname("PPP0");
    target.RecreateDevice();
    // The assignment has to replace the target's PPP device with one of the source's kind; copying
    // the settings into the old device would not do.
    target = source;
    ASSERT_NE(target.ether(), nullptr);
    EXPECT_EQ(target.ether()->mac(), "12-34-56-78-01-02");
    EXPECT_EQ(target.ether()->ipv4().ipaddr(), "10.1.1.1");
    // Copies never share their device.
    target.ether()->ipv4().set_ipaddr("10.2.2.2");
    EXPECT_EQ(source.ether()->ipv4().ipaddr(), "10.1.1.1");
}

TEST(NetInterface, DeviceKindByNamePrefix) {
    // The name must begin with a whole prefix in the same case, and whatever follows it is
    // ignored: PPP3 gives 2, while ppp0 and the shorter PP give -1, the result for no match.
    const std::pair<const char*, int> cases[] = {
        {"Ethernet", 0},   {"Ethernet0", 0}, {"template", 3},    {"Loopback", 1},
        {"PPP", 2},        {"PPP3", 2},      {"WirelessLAN", 4}, {"WirelessLAN0", 4},
        {"ethernet0", -1}, {"ppp0", -1},     {"Ether", -1},      {"PP", -1},
        {"", -1},          {"Wireless", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetNetDeviceType(c.first), c.second) << c.first;
}

// before holds the types the socket has ahead of the load, and types those expected after it. The
// name becomes part of the test's name, so it may use only letters, digits and underscores and
// must be unique.
struct SocketCase {
    const char* name;
    const char* children;
    std::vector<int32_t> before;
    std::vector<int32_t> types;
};

class SocketEtherTypes : public ::testing::TestWithParam<SocketCase> {};

TEST_P(SocketEtherTypes, LoadKeepsNumbersOneToCount) {
    CZoltSocket socket;
    // Set before loading, so that a case can tell types that were kept from types that were
    // replaced.
    socket.set_ethertypes(GetParam().before);
    socket.Load(
        Node(std::string("<Socket CFG_LIRRA_SOCID=\"ID_SOC_RAW\">") + GetParam().children + "</Socket>")
            .second);
    EXPECT_EQ(socket.ethertypes(), GetParam().types);
}

// A count makes that many zeros, each numbered key then fills its place counting from 1, and
// repeats are dropped at the end. With count 3 and 2048, 2054, 2048 the list becomes 2048, 2054.
// With count 2 and only number 2 given it is 0, 34525. Keys are taken in document order, so a
// number ahead of the count finds no place yet. A count of 0, or none, leaves the old list alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, SocketEtherTypes,
    ::testing::Values(
        SocketCase{
            "RepeatsDropped",
            "<CFG_LIRRA_ETYPE_NUM>3</CFG_LIRRA_ETYPE_NUM><CFG_LIRRA_ETYPE_NO1>2048</CFG_LIRRA_ETYPE_NO1>"
            "<CFG_LIRRA_ETYPE_NO2>2054</CFG_LIRRA_ETYPE_NO2><CFG_LIRRA_ETYPE_NO3>2048</CFG_LIRRA_ETYPE_NO3>",
            {},
            {2048, 2054}},
        SocketCase{
            "NumberZeroAndPastTheCountIgnored",
            "<CFG_LIRRA_ETYPE_NUM>2</CFG_LIRRA_ETYPE_NUM><CFG_LIRRA_ETYPE_NO0>1</CFG_LIRRA_ETYPE_NO0>"
            "<CFG_LIRRA_ETYPE_NO2>34525</CFG_LIRRA_ETYPE_NO2><CFG_LIRRA_ETYPE_NO3>9</CFG_LIRRA_ETYPE_NO3>"
            "<CFG_LIRRA_ETYPE_NO99999999999999999999>7</CFG_LIRRA_ETYPE_NO99999999999999999999>",
            {},
            {0, 34525}},
        SocketCase{
            "NumberedBeforeTheCountIgnored",
            "<CFG_LIRRA_ETYPE_NO1>2048</CFG_LIRRA_ETYPE_NO1><CFG_LIRRA_ETYPE_NUM>1</CFG_LIRRA_ETYPE_NUM>",
            {},
            {0}},
        SocketCase{"NoCountKeepsTheTypes", "<CFG_LIRRA_ETYPE_NO1>2048</CFG_LIRRA_ETYPE_NO1>", {5, 6}, {5, 6}},
        SocketCase{"CountZeroKeepsTheTypes", "<CFG_LIRRA_ETYPE_NUM>0</CFG_LIRRA_ETYPE_NUM>", {5}, {5}},
        SocketCase{
            "BadValueReadsMinusOne",
            "<CFG_LIRRA_ETYPE_NUM>1</CFG_LIRRA_ETYPE_NUM><CFG_LIRRA_ETYPE_NO1>IPv4</CFG_LIRRA_ETYPE_NO1>",
            {},
            {-1}},
        SocketCase{"BadCountReadsOne", "<CFG_LIRRA_ETYPE_NUM>many</CFG_LIRRA_ETYPE_NUM>", {}, {0}}),
    [](const ::testing::TestParamInfo<SocketCase>& info) { return info.param.name; });

TEST(Socket, AHugeCountIsCut) {
    CZoltSocket socket;
    // 4000000000 does not fit a signed 32-bit number and would ask for gigabytes of list; the
    // count is cut, but place 65536 still exists.
    socket.Load(Node("<Socket><CFG_LIRRA_ETYPE_NUM>4000000000</CFG_LIRRA_ETYPE_NUM>"
                     "<CFG_LIRRA_ETYPE_NO65536>1</CFG_LIRRA_ETYPE_NO65536></Socket>")
                    .second);
    // All zero but the last: the list holds 0 and 1 after dropping repeats.
    EXPECT_EQ(socket.ethertypes(), (std::vector<int32_t>{0, 1}));
}

TEST(Socket, RoundTripAndDefaults) {
    CZoltSocket socket;
    socket.set_socid("ID_SOC_HTTP");
    socket.set_bindif("Ethernet0");
    socket.set_ipver(1);
    // The EtherTypes set below are saved only for protocol 255, so another protocol would leave
    // them out of the round trip.
    socket.set_proto(255);
    socket.set_port(80);
    socket.set_sndbuf(4096);
    socket.set_rcvbuf(2048);
    socket.set_sndtmo(100);
    socket.set_rcvtmo(200);
    socket.set_contmo(300);
    socket.set_clstmo(400);
    socket.set_ethertypes({2048, 2054});
    socket.set_externaluse(true);
    ptree first;
    socket.Save(first);
    CZoltSocket loaded;
    loaded.Load(first);
    ptree second;
    loaded.Save(second);
    EXPECT_EQ(testxml::Compact(second, "Socket"), testxml::Compact(first, "Socket"));

    CZoltSocket defaults;
    // The text values cannot be converted and the other keys are missing; both fall back to the
    // default of their own field, which is 0 for the port but -1 for the timeout.
    defaults.Load(Node("<Socket><CFG_LIRRA_SOCPORT>http</CFG_LIRRA_SOCPORT>"
                       "<CFG_LIRRA_SOC_SNDTMO>never</CFG_LIRRA_SOC_SNDTMO></Socket>")
                      .second);
    EXPECT_EQ(defaults.socid(), "ID_SOC");
    EXPECT_EQ(defaults.port(), 0);
    EXPECT_EQ(defaults.sndtmo(), -1);
    EXPECT_EQ(defaults.proto(), 6);
}

TEST(Socket, EtherTypeKeysOnlyForProtocol255) {
    // The protocol stays at its default, so the type that is set must not reach the node.
    CZoltSocket tcp;
    tcp.set_ethertypes({2048});
    ptree tcpNode;
    tcp.Save(tcpNode);
    EXPECT_FALSE(tcpNode.get_child_optional("CFG_LIRRA_ETYPE_NUM"));
    EXPECT_FALSE(tcpNode.get_child_optional("CFG_LIRRA_ETYPE_NO1"));

    CZoltSocket raw;
    raw.set_proto(255);
    ptree rawNode;
    raw.Save(rawNode);
    // An empty list still writes its count. Loading that 0 back leaves the types a socket already
    // has.
    EXPECT_EQ(rawNode.get<std::string>("CFG_LIRRA_ETYPE_NUM"), "0");
    EXPECT_FALSE(rawNode.get_child_optional("CFG_LIRRA_ETYPE_NO1"));
}

// A raw socket's types are numbered from 1 by the digits after the key's
// prefix, up to the count read before them.
TEST(Socket, EtherTypesByTheNumbersOfTheirKeys) {
    ptree node;
    node.add("<xmlattr>.CFG_LIRRA_SOCID", "ID_RAW");
    node.add("CFG_LIRRA_SOCPROTO", "255");
    // The count has to be added ahead of the numbered keys, since they are placed as they are met.
    node.add("CFG_LIRRA_ETYPE_NUM", "3");
    // The leading zero does no harm: 02 is place 2. The keys also come out of order, and the
    // result follows their numbers.
    node.add("CFG_LIRRA_ETYPE_NO02", "2054");
    node.add("CFG_LIRRA_ETYPE_NO1", "2048");
    // A sign, a blank or no digits make no number of a key.
    node.add("CFG_LIRRA_ETYPE_NO+3", "1");
    node.add("CFG_LIRRA_ETYPE_NO 3", "2");
    node.add("CFG_LIRRA_ETYPE_NO", "3");
    node.add("CFG_LIRRA_ETYPE_NO99999999999999999999", "4");
    CZoltSocket socket;
    socket.Load(node);
    // Place 3 stays 0. Had the key with the sign or the one with the blank been accepted, it would
    // hold 1 or 2.
    EXPECT_EQ(socket.ethertypes(), (std::vector<int32_t>{2048, 2054, 0}));
}

TEST(NetNumbers, UIntToString) {
    EXPECT_EQ(UIntToString(255, 16), "ff");
    EXPECT_EQ(UIntToString(255, 8), "377");
    // Base 2 is not supported and falls back to decimal.
    EXPECT_EQ(UIntToString(255, 2), "255");
    // Zero must give one digit, not an empty text.
    EXPECT_EQ(UIntToString(0, 16), "0");
    EXPECT_EQ(UIntToString(4294967295u, 10), "4294967295");
}

// The description's data numbers, by the one reader of the framework: the
// whole text, decimal or hexadecimal; 0 for anything else.
TEST(NetNumbers, NumericDataOfComboItems) {
    // Leading blanks and a minus sign are accepted, but letters after the digits or a bare 0x
    // spoil the whole text. 4294967297 is one more than 32 bits can count, and gives 0 where
    // cutting it off would give 1.
    const std::pair<const char*, int> cases[] = {
        {"0x1F", 31}, {"0x", 0},   {"0X1F", 31}, {"12ab", 0},   {"", 0},     {"abc", 0},
        {"-3", -3},   {"0x1G", 0}, {"7", 7},     {"0xff", 255}, {" 42", 42}, {"4294967297", 0},
    };
    for (const auto& c : cases) {
        DEXML::CZoltDexmlComboBox::Item item;
        item.data = c.first;
        EXPECT_EQ(GetNumericData<int>(item), c.second) << c.first;
    }
}

namespace {
// The time TestClock reports; the test sets it before each address it asks for.
int64_t g_seconds = 0;
int64_t TestClock() {
    return g_seconds;
}
} // namespace

TEST(MacAddress, GeneratedAddressesFollowTheClock) {
    // The clock is shared by the whole program, so the old one is kept and put back at the end.
    // The test uses EXPECT throughout, since a failing ASSERT would return before that and leave
    // later tests on the fake clock.
    const MacAddressClock previous = SetMacAddressClock(&TestClock);
    // The random number has at most 15 bits, up to 0x7FFF, so the fifth byte starts with a digit
    // from 0 to 7.
    const std::regex shape("12-34-56-78-[0-7][0-9A-F]-[0-9A-F]{2}");
    // The last value is beyond a signed 32-bit time.
    for (int64_t seconds : {0LL, 1LL, 59LL, 1700000000LL, 4102444800LL}) {
        g_seconds = seconds;
        const std::string mac = GenerateMacAddress();
        EXPECT_TRUE(std::regex_match(mac, shape)) << mac;
        // Within the same second the same address.
        std::string again;
        GenerateMacAddressString(again);
        EXPECT_EQ(again, mac);
    }
    // The generator's first draw for seed 1 is 41 = 0x0029.
    g_seconds = 1;
    EXPECT_EQ(MacRandomNumber(1), 41u);
    // The number's high byte 00 and low byte 29 become the last two parts of the address.
    EXPECT_EQ(GenerateMacAddress(), "12-34-56-78-00-29");
    // A new Ethernet device takes a new address.
    CZoltNetDeviceEther ether;
    // The address is taken when the device is made, which is why the device is created while the
    // fake clock still stands at 1.
    EXPECT_EQ(ether.mac(), "12-34-56-78-00-29");
    SetMacAddressClock(previous);
}

} // namespace
