// The query of a target's IPv4 address on loopback only: the table of local
// networks is the test's ({127.0.0.2, 255.255.255.255}) and a fake target on
// 127.0.0.2 answers each request as its script says.

#include "Platform/AddressQuery.h"
#include "Platform/testsupport/LoopbackTarget.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <deque>
#include <optional>

using namespace Platform;

namespace {

using Platform::Test::CFakeTarget;
using Platform::Test::CLoopbackSockets;
using Platform::Test::kTarget;
using Platform::Test::TargetReply;

const std::array<uint8_t, 6> kMac{0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC};

// Joins the reports in their order of arrival, so that one string compares both their kinds and
// their sequence. The text of a socket error brings its own leading colon, hence "[: Message too
// long (10040)]".
std::string Describe(const std::vector<AddressQueryReport>& reports) {
    std::string text;
    for (const AddressQueryReport& r : reports) {
        switch (r.kind) {
        case AddressQueryReport::Target:
            text += "[target]";
            break;
        case AddressQueryReport::TimedOut:
            text += "[timed out]";
            break;
        case AddressQueryReport::SocketError:
            text += "[" + FormatSocketError(r.code) + "]";
            break;
        case AddressQueryReport::TableError:
            text += "[table " + std::to_string(int(r.stage)) + "]";
            break;
        }
    }
    return text;
}

// The request is checked twice, as it is built and as the fake target received it: two fixed
// bytes, the six of the MAC, then four zeros, 12 in all.
TEST(AddressQuery, TheRequestCarriesTheMac) {
    EXPECT_EQ(AddressRequest(kMac),
              (std::array<uint8_t, 12>{0x43, 0x21, 0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0, 0, 0, 0}));
    CFakeTarget target;
    target.replies = {TargetReply(12)};
    CLoopbackSockets sockets(target);
    IPv4Bytes address{};
    // No report callback is given here, so the query has to work with a null one.
    ASSERT_TRUE(QueryTargetIpAddress(kMac, address, nullptr));
    // Asserted, since the next check reads the first request and would be out of range without
    // one.
    ASSERT_EQ(target.requests.size(), 1u);
    EXPECT_EQ(target.requests[0],
              (std::vector<uint8_t>{0x43, 0x21, 0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0, 0, 0, 0}));
}

TEST(AddressQuery, TheTargetsAnswersGiveTheAddressOrTheirErrors) {
    // The target is reported once for a query, not once for each request: the 11-byte answer costs
    // a second request, yet the reports stay "[target]". A 13-byte answer ends the query after one
    // request, while silence uses up all five.
    const struct {
        const char* what;
        std::deque<std::string> replies;
        bool silent;
        bool found;
        size_t requests;
        std::string reports;
    } cases[] = {
        {"12 bytes at once", {TargetReply(12)}, false, true, 1, "[target]"},
        {"11 bytes are no answer: asked again",
         {TargetReply(11), TargetReply(12)},
         false,
         true,
         2,
         "[target]"},
        {"13 bytes are too long",
         {TargetReply(13)},
         false,
         false,
         1,
         "[target][: Message too long (10040)][timed out]"},
        {"silence: five requests", {}, true, false, 5, "[target][timed out]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CFakeTarget target;
        target.replies = c.replies;
        CLoopbackSockets sockets(target);
        sockets.silent = c.silent;
        std::vector<AddressQueryReport> reports;
        IPv4Bytes address{};
        EXPECT_EQ(
            QueryTargetIpAddress(kMac, address, [&](const AddressQueryReport& r) { reports.push_back(r); }),
            c.found);
        EXPECT_EQ(target.requests.size(), c.requests);
        EXPECT_EQ(Describe(reports), c.reports);
        // The address is compared only on success; the cases that fail make no demand on what it
        // holds.
        if (c.found) {
            EXPECT_EQ(address, (IPv4Bytes{192, 168, 1, 10}));
        }
        // One destination is expected for each request, so the silent case needs five entries, all
        // equal to kTarget.
        EXPECT_EQ(sockets.destinations, std::vector<uint32_t>(c.requests, kTarget))
            << "the directed broadcast";
    }
}

TEST(AddressQuery, OnlyTheLocalHostAddressSendsNothing) {
    CFakeTarget target;
    CLoopbackSockets sockets(target);
    sockets.table = {Platform::Test::Network(0x7F000001, 0xFF000000)};
    std::vector<AddressQueryReport> reports;
    IPv4Bytes address{};
    EXPECT_FALSE(
        QueryTargetIpAddress(kMac, address, [&](const AddressQueryReport& r) { reports.push_back(r); }));
    EXPECT_TRUE(sockets.destinations.empty());
    EXPECT_TRUE(reports.empty());
    // Looks at the target's side as well: no datagram is waiting there that the recorded
    // destinations missed.
    EXPECT_EQ(target.Pending(), 0u);
}

TEST(AddressQuery, AnUnreadableTableEndsTheQuery) {
    // Each stage at which reading the table can fail is forced in turn. The one report must name
    // that same stage with its error code, and no request may go out.
    for (AddressTableStage stage :
         {AddressTableStage::Size, AddressTableStage::Memory, AddressTableStage::Read}) {
        CFakeTarget target;
        CLoopbackSockets sockets(target);
        sockets.failure = stage;
        std::vector<AddressQueryReport> reports;
        IPv4Bytes address{};
        EXPECT_FALSE(
            QueryTargetIpAddress(kMac, address, [&](const AddressQueryReport& r) { reports.push_back(r); }));
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].kind, AddressQueryReport::TableError);
        EXPECT_EQ(reports[0].stage, stage);
        EXPECT_EQ(reports[0].code, ENOMEM);
        EXPECT_TRUE(sockets.destinations.empty());
    }
}

TEST(AddressQuery, SocketErrorsAreNamedByTheirWinsockNumbers) {
    // The last two rows start from errno values: ECONNREFUSED has a Winsock number and becomes
    // 10061, while ENOMEM has none here, keeps its own value and is shown as unknown.
    const struct {
        int code;
        std::string text;
    } cases[] = {
        {10060, ": Connection timed out (10060)"},
        {12345, ": unknown error (12345)"},
        {10040, ": Message too long (10040)"},
        {11004, ": No host data of that type was found (11004)"},
        {10004, ": Interrupted system call (10004)"},
        {SocketErrorCode(ECONNREFUSED), ": Connection refused (10061)"},
        {SocketErrorCode(ENOMEM), ": unknown error (" + std::to_string(ENOMEM) + ")"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatSocketError(c.code), c.text) << c.code;
    // Set directly before the call, because code 0 makes FormatSocketError read errno and a call
    // in between could change it.
    errno = EHOSTUNREACH;
    EXPECT_EQ(FormatSocketError(0), ": No route to host (10065)") << "0: the last error";
}

TEST(AddressQuery, TheSystemsTableHoldsTheLocalHost) {
    CSystemAddressQuerySockets system;
    std::vector<LocalIPv4Entry> table;
    AddressTableStage stage{};
    ASSERT_TRUE(system.AddressTable(table, stage));
    bool localHost = false;
    for (const LocalIPv4Entry& entry : table)
        localHost = localHost || (entry.address == 0x7F000001 && entry.mask == 0xFF000000 &&
                                  entry.hasInterface && entry.mtu > 0);
    EXPECT_TRUE(localHost);
}

} // namespace
