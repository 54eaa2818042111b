// Network address types: parsing and formatting tables, the IP address control,
// and the local host through a replaced network service.

#include "PluginFramework/TalIPv4Address.h"
#include "PluginFramework/TalIPv6Address.h"
#include "PluginFramework/TalMACAddress.h"

#include "Platform/HostNetwork.h"
#include "Platform/Window.h"

#include <gtest/gtest.h>

namespace {

using Bytes = std::vector<uint8_t>;

struct MacCase {
    const char* text;
    Bytes bytes;
};

// GoogleTest finds this by argument lookup when it prints a parameter. The null row needs its own
// text, since streaming a null char pointer is undefined.
void PrintTo(const MacCase& c, std::ostream* os) {
    *os << (c.text ? c.text : "(null)");
}

// Groups are hexadecimal and empty ones are skipped. A group keeps its low byte, so "123" gives
// 0x23, and an unreadable one gives 0 but still takes its place. The prefix "0x" is accepted, "0X"
// reads as 0. Missing bytes are 0 and a seventh group is dropped.
const MacCase kMacCases[] = {
    {"00-11-22-33-44-55", {0x00, 0x11, 0x22, 0x33, 0x44, 0x55}},
    {"00--11", {0x00, 0x11, 0, 0, 0, 0}},
    {"0x1F-zz-3", {0x1F, 0, 0x03, 0, 0, 0}},
    {"", {0, 0, 0, 0, 0, 0}},
    {nullptr, {0, 0, 0, 0, 0, 0}},
    {"1-2-3-4-5-6-7", {1, 2, 3, 4, 5, 6}},
    {"-aa-BB-", {0xAA, 0xBB, 0, 0, 0, 0}},
    {"0x-12", {0, 0x12, 0, 0, 0, 0}},
    {"0X1F-12", {0, 0x12, 0, 0, 0, 0}},
    {"123-fff", {0x23, 0xFF, 0, 0, 0, 0}},
};

} // namespace

class MacAddressTest : public ::testing::TestWithParam<MacCase> {};

TEST_P(MacAddressTest, Parses) {
    EXPECT_EQ(Net::CTalMACAddress(GetParam().text).GetBytes(), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(Cases, MacAddressTest, ::testing::ValuesIn(kMacCases));

namespace {

struct IPv4Case {
    const char* text;
    Bytes bytes;
    const char* formatted;
};

void PrintTo(const IPv4Case& c, std::ostream* os) {
    *os << (c.text ? c.text : "(null)");
}

// Groups are decimal and keep their low byte: 256 gives 0 and 300 gives 300 - 256 = 44. Empty
// groups are skipped, but "x" and signed numbers count as 0 in their place. A fifth group is
// dropped and missing ones are 0.
const IPv4Case kIPv4Cases[] = {
    {"192.168.1.1", {192, 168, 1, 1}, "192.168.1.1"},
    {"1.2.3", {1, 2, 3, 0}, "1.2.3.0"},
    {"1.x.3.4", {1, 0, 3, 4}, "1.0.3.4"},
    {"256.1.1.1", {0, 1, 1, 1}, "0.1.1.1"},
    {"300.1.1.1", {44, 1, 1, 1}, "44.1.1.1"},
    {"1.2.3.4.5", {1, 2, 3, 4}, "1.2.3.4"},
    {"..1...2.", {1, 2, 0, 0}, "1.2.0.0"},
    {"-1.+2.3.4", {0, 0, 3, 4}, "0.0.3.4"},
    {"", {0, 0, 0, 0}, "0.0.0.0"},
    {nullptr, {0, 0, 0, 0}, "0.0.0.0"},
};

} // namespace

class IPv4AddressTest : public ::testing::TestWithParam<IPv4Case> {};

TEST_P(IPv4AddressTest, ParsesAndFormats) {
    const Net::CTalIPv4Address address(GetParam().text);
    EXPECT_EQ(address.GetBytes(), GetParam().bytes);
    EXPECT_EQ(address.ToString(), GetParam().formatted);
}

INSTANTIATE_TEST_SUITE_P(Cases, IPv4AddressTest, ::testing::ValuesIn(kIPv4Cases));

TEST(IPv4Address, NumberAndMask) {
    const Net::CTalIPv4Address address("192.168.1.10");
    // The first byte is the highest: 192, 168, 1, 10 are C0, A8, 01, 0A.
    EXPECT_EQ(address.ToULong(), 0xC0A8010Au);
    EXPECT_EQ((address & Net::CTalIPv4Address("255.255.255.0")).ToString(), "192.168.1.0");
}

namespace {

// Answers with whatever lists the test has put in, so the results do not depend on the machine's
// own adapters.
class CFakeNetwork : public Platform::IHostNetwork {
public:
    std::vector<Platform::HostAdapter> adapters;
    std::vector<Platform::IPv4Bytes> localHost;
    std::vector<Platform::HostAdapter> Adapters() override { return adapters; }
    std::vector<Platform::IPv4Bytes> LocalHostIPv4() override { return localHost; }
};

class ReplacedNetwork {
public:
    // Members are built in the order they are declared, so network exists before its address is
    // handed over, although m_previous is the one initialised here.
    ReplacedNetwork() : m_previous(Platform::SetHostNetwork(&network)) {}
    // Runs before network is destroyed. Null is passed if the previous service is this very
    // object, since handing it back would leave a pointer to a destroyed one.
    ~ReplacedNetwork() { Platform::SetHostNetwork(m_previous == &network ? nullptr : m_previous); }
    CFakeNetwork network;

private:
    Platform::IHostNetwork* m_previous;
};

} // namespace

TEST(IPv4Address, LocalHostTakesTheFirstAddressOrHasNoBytes) {
    ReplacedNetwork replaced;
    replaced.network.localHost = {{10, 0, 0, 5}, {192, 168, 0, 9}};
    const Net::CTalIPv4Address local;
    EXPECT_EQ(local.ToString(), "10.0.0.5");

    // The list is read when an address is constructed, so a new object is needed to see the
    // change.
    replaced.network.localHost.clear();
    const Net::CTalIPv4Address none;
    EXPECT_TRUE(none.GetBytes().empty());
    EXPECT_EQ(none.ToString(), "");
    EXPECT_EQ(none.ToULong(), 0u);
    EXPECT_EQ((none & Net::CTalIPv4Address("255.0.0.0")).ToString(), "0.0.0.0");
    EXPECT_EQ((Net::CTalIPv4Address("1.2.3.4") & none).ToString(), "0.0.0.0");
}

TEST(IPAddressControl, SetsAndReadsThePackedAddress) {
    DWORD held = 0;
    std::vector<UINT> messages;
    // Stands in for the control: the first message carries the packed address in lParam itself,
    // the second a pointer to the DWORD that receives it.
    Platform::CMessageWindow control([&](UINT message, WPARAM, LPARAM lParam) {
        messages.push_back(message);
        if (message == WM_USER + 101)
            held = static_cast<DWORD>(lParam);
        else if (message == WM_USER + 102)
            *reinterpret_cast<DWORD*>(lParam) = held;
        return LRESULT(4);
    });
    SetIPAddressCtrlText("192.168.10.200", control.GetSafeHwnd());
    // 192, 168, 10, 200 are C0, A8, 0A, C8, with the first byte highest.
    EXPECT_EQ(held, 0xC0A80AC8u);
    EXPECT_EQ(GetIPAddressCtrlText(control.GetSafeHwnd()), "192.168.10.200");
    EXPECT_EQ(messages, (std::vector<UINT>{WM_USER + 101, WM_USER + 102}));
    EXPECT_EQ(GetIPAddressCtrlText(nullptr), "0.0.0.0") << "no control: nothing read";
}

namespace {

struct IPv6Case {
    const char* text;
    const char* formatted;
};

void PrintTo(const IPv6Case& c, std::ostream* os) {
    *os << (c.text ? c.text : "(null)");
}

// Output is lower case without leading zeros, and runs of zeros are not shortened. With two "::"
// the last one is the gap, so "1::2::3" puts 3 at the end. Without a gap, missing groups are
// filled with 0 at the end. A group keeps its low 16 bits, a "%3" suffix is dropped, and a dotted
// tail makes the whole address 0.
const IPv6Case kIPv6Cases[] = {
    {"::1", "0:0:0:0:0:0:0:1"},
    {"fe80::1%3", "fe80:0:0:0:0:0:0:1"},
    {"1::2::3", "1:2:0:0:0:0:0:3"},
    {"1:2:3", "1:2:3:0:0:0:0:0"},
    {"::ffff:1.2.3.4", "0:0:0:0:0:0:0:0"},
    {"12345::", "2345:0:0:0:0:0:0:0"},
    {"2001:DB8:0:0:8:800:200C:417A", "2001:db8:0:0:8:800:200c:417a"},
    {"2001:db8::8:800:200c:417a", "2001:db8:0:0:8:800:200c:417a"},
    {"1:2:3:4::5:6:7:8", "1:2:3:4:5:6:7:8"},
    {"::", "0:0:0:0:0:0:0:0"},
    {"", "0:0:0:0:0:0:0:0"},
    {nullptr, "0:0:0:0:0:0:0:0"},
    // More groups than an address holds is not an address.
    {"1:2:3:4:5:6:7:8:9", "0:0:0:0:0:0:0:0"},
    {"1:2:3:4:5:6:7:8:9:a:b:c:d:e:f:10:11", "0:0:0:0:0:0:0:0"},
    {"1:2:3:4:5::6:7:8:9", "0:0:0:0:0:0:0:0"},
};

} // namespace

class IPv6AddressTest : public ::testing::TestWithParam<IPv6Case> {};

TEST_P(IPv6AddressTest, ParsesAndFormats) {
    const Net::CTalIPv6Address address(GetParam().text);
    // Holds for null and rejected texts too: they give eight zero groups, not an empty address.
    EXPECT_EQ(address.GetGroups().size(), 8u);
    EXPECT_EQ(address.ToString(), GetParam().formatted);
}

INSTANTIATE_TEST_SUITE_P(Cases, IPv6AddressTest, ::testing::ValuesIn(kIPv6Cases));

TEST(IPv6Address, LinkLocalFromMacAndWords) {
    const Net::CTalIPv6Address linkLocal(Net::CTalMACAddress("00-11-22-33-44-55"));
    // The MAC is split in the middle by ff:fe and bit 0x02 of its first byte is flipped: 00-11-22
    // and 33-44-55 become 0211:22ff:fe33:4455.
    EXPECT_EQ(linkLocal.ToString(), "fe80:0:0:0:211:22ff:fe33:4455");
    // Each word joins two groups, the earlier one in the high half: 0211 and 22ff make 0x021122ff.
    const std::array<uint32_t, 4> words = {0xfe800000u, 0u, 0x021122ffu, 0xfe334455u};
    EXPECT_EQ(linkLocal.ToULongArray(), words);
    // The bit is already set here, so flipping clears it: 02 becomes 00. Merely setting it would
    // leave 200 in the fifth group.
    EXPECT_EQ(Net::CTalIPv6Address(Net::CTalMACAddress("02-00-00-00-00-01")).ToString(),
              "fe80:0:0:0:0:ff:fe00:1");
}
