// The stack's row of the RAM usage report: the size items of the
// descriptions, what each part of the configuration adds, and a sum that
// does not fit 32 bits.

#include "AppTestSupport.h"

using namespace lirraapp;
using Lirra::Standard::CZoltNetIf;
using Lirra::Standard::CZoltSocket;

namespace {

// The size is the plain text of the parameter, with no control inside it. The value goes in
// unchanged, so tests can pass hexadecimal, negative or unreadable text.
std::string Size(const char* key, const std::string& value) {
    return "<Parameter symbol=\"" + std::string(key) + "\">" + value + "</Parameter>";
}

// IPv4 with the given items; IPv6 (installed) with its own.
Description Sized(const std::string& ipv4Items, const std::string& ipv6Items = "",
                  const std::string& bsdItems = "") {
    Description d;
    d.ipv4 = "<Category name=\"IPv4\">" + ipv4Items + "</Category>";
    // The IPv6 category is left out unless it has items, because its presence alone switches the
    // report from the IPv4 sizes to its own.
    if (!ipv6Items.empty())
        d.ipv6 = "<Category name=\"IPv6\">" + ipv6Items + "</Category>";
    d.netapps = "<Category name=\"NetApplication\">" + AppXml("HTTPd", "") + AppXml("BSDwrp", bsdItems) +
                "</Category>";
    return d;
}

// The protocol numbers are the IP ones: 6 is TCP, 17 is UDP and 1 is ICMP. The send buffer adds to
// the report for TCP alone.
CZoltSocket Socket(const std::string& id, int proto, int sndbuf) {
    CZoltSocket socket;
    socket.set_socid(id);
    socket.set_proto(proto);
    socket.set_sndbuf(sndbuf);
    return socket;
}

// The row after a count request: its name and size; the number of rows.
struct Row {
    std::string name;
    // -1 marks an answer that did not arrive, so it cannot be mistaken for a stack that reports 0
    // bytes.
    int size = -1;
    int rows = -1;
};

// Both requests write their result through the pointer passed as LPARAM. The item counts as filled
// only when the request returns 1; otherwise the row keeps its empty name and -1.
Row Report(CLirraPlugin& lirra) {
    Row row;
    lirra.Plugin()->HandleRequest(REQ_GET_MEM_USAGE_COUNT, 0, reinterpret_cast<LPARAM>(&row.rows));
    ZoltpMemUsageInfo item{"", -1};
    if (lirra.Plugin()->HandleRequest(REQ_GET_MEM_USAGE_ITEM, 0, reinterpret_cast<LPARAM>(&item)) == 1) {
        row.name = item.name;
        row.size = item.size;
    }
    return row;
}

const std::string kBase = Size("CFG_LIRRA_OBJSZ_BASE", "1000") + Size("CFG_LIRRA_OBJSZ_SOCKET", "200") +
                          Size("CFG_LIRRA_OBJSZ_HTTPD", "500");

void Start(CLirraPlugin& lirra) {
    lirra.InstallFile("HTTPd.c");
    lirra.InstallFile("BSDwrp.c");
    lirra.New();
    lirra.Configs().use = true;
    // U1 and I1 have send buffers of their own, 9999 and 4096, which would show in the sum if they
    // were wrongly counted.
    lirra.Configs().sockets = {Socket("T1", 6, 1024), Socket("T2", 6, 2048), Socket("U1", 17, 9999),
                               Socket("I1", 1, 4096)};
}

} // namespace

// Switching the stack off keeps its row in the report, with its name and a size of 0, although
// sockets are still configured.
TEST(MemUsage, TheStackOffIsZeroBytes) {
    CLirraPlugin lirra(Sized(kBase));
    Start(lirra);
    lirra.Configs().use = false;
    const Row row = Report(lirra);
    EXPECT_EQ(row.rows, 1);
    EXPECT_EQ(row.name, "TCP/IP");
    EXPECT_EQ(row.size, 0);
}

TEST(MemUsage, SocketsSessionsAndTheRowKeptOnce) {
    CLirraPlugin lirra(Sized(kBase));
    Start(lirra);
    // 1000 + (200 + 1024) + (200 + 2048) + 200: an ICMP socket adds nothing.
    EXPECT_EQ(Report(lirra).size, 4672);
    auto& httpd = Model<CLirraHttpd>(lirra, "HTTPd");
    // Sessions of a disabled server cost nothing, so the sum stays. Once it is enabled they add 3
    // x 500 = 1500, in the same single row.
    httpd.sessions = 3;
    EXPECT_EQ(Report(lirra).size, 4672);
    httpd.set_enable(true);
    const Row row = Report(lirra);
    EXPECT_EQ(row.size, 4672 + 1500);
    EXPECT_EQ(row.rows, 1);
}

TEST(MemUsage, TheBsdWrapper) {
    const std::string items = Size("CFG_LIRRA_OBJSZ_BASE", "100") + Size("CFG_LIRRA_OBJSZ_SOC", "10") +
                              Size("CFG_LIRRA_OBJSZ_BSD", "20") + Size("CFG_LIRRA_OBJSZ_TSBSZ", "30") +
                              Size("CFG_LIRRA_OBJSZ_TSK", "5");
    CLirraPlugin lirra(Sized(Size("CFG_LIRRA_OBJSZ_SOCKET", "200"), "", items));
    Start(lirra);
    // The list grows from 4 to 10 with ICMP sockets, which add no bytes of their own but do count
    // in the wrapper's per-socket term: 10 + 4 + 4 = 18.
    lirra.Configs().sockets.resize(10, Socket("X", 1, 0));
    auto& bsd = Model<CLirraBSDwrp>(lirra, "BSDwrp");
    bsd.set_enable(true);
    bsd.tcpSockets = 4;
    bsd.udpSockets = 4;
    lirra.host.kernel.ints = {{"CFG_TSKID_MAX", {{0, 16}}}};
    // 100 + 18 x 10 + 8 x 20 + 4 x 30 + 16 x 5 + 8 x 200, and the list's own sockets.
    const int sockets = 2 * 200 + 1024 + 2048 + 200;
    // The list's part is 400 + 1024 + 2048 + 200 = 3672. The wrapper's is 100 + 180 + 160 + 120 +
    // 80 + 1600 = 2240, with no base size for the stack in this description.
    EXPECT_EQ(Report(lirra).size, sockets + 2240);
    // The kernel not answering leaves the task term out.
    lirra.host.kernel.ints.clear();
    EXPECT_EQ(Report(lirra).size, sockets + 2240 - 80);
}

TEST(MemUsage, WithoutATaskSizeTheKernelIsNotAsked) {
    CLirraPlugin lirra(Sized(kBase, "", Size("CFG_LIRRA_OBJSZ_BASE", "100")));
    Start(lirra);
    Model<CLirraBSDwrp>(lirra, "BSDwrp").set_enable(true);
    // Requests recorded while the project was set up are dropped, so the check below sees those of
    // the report alone.
    lirra.host.Clear();
    // The wrapper's 8 sockets at the stack's socket size.
    EXPECT_EQ(Report(lirra).size, 4672 + 100 + 8 * 200);
    EXPECT_TRUE(lirra.host.Recorded("ask 1 CFG_TSKID_MAX").empty());
}

// A size that cannot be read, or an item that holds controls, counts as 0 and does not fail the
// report.
TEST(MemUsage, SizeItemsAndTheIpCategoryInUse) {
    const struct {
        const char* what;
        std::string ipv4;
        std::string ipv6;
        int expected;
    } cases[] = {
        {"hexadecimal", Size("CFG_LIRRA_OBJSZ_BASE", "0x400"), "", 1024},
        {"not a number", Size("CFG_LIRRA_OBJSZ_BASE", "many"), "", 0},
        {"an item with controls",
         "<Parameter symbol=\"CFG_LIRRA_OBJSZ_BASE\"><TextBox name=\"IDC_X\" text=\"5\"/></Parameter>", "",
         0},
        {"IPv6 installed: its items alone", Size("CFG_LIRRA_OBJSZ_BASE", "1000"),
         Size("CFG_LIRRA_OBJSZ_BASE", "7"), 7},
        // Sums beyond 32 bits are held at the largest 32-bit number.
        {"too large",
         Size("CFG_LIRRA_OBJSZ_BASE", "2147483647") + Size("CFG_LIRRA_OBJSZ_SOCKET", "2147483647"), "",
         2147483647},
        {"negative", Size("CFG_LIRRA_OBJSZ_BASE", "-100000"), "", 0},
    };
    for (const auto& c : cases) {
        CLirraPlugin lirra(Sized(c.ipv4, c.ipv6));
        Start(lirra);
        lirra.Configs().sockets.clear();
        // The sum here is 4 x 2147483647 = 8589934588: base, two socket sizes and one send buffer.
        // Cut to 32 bits it would come out as -4. The std::string makes the comparison one of text
        // and not of pointers.
        if (c.what == std::string("too large"))
            lirra.Configs().sockets = {Socket("T1", 6, 2147483647), Socket("U1", 17, 0)};
        EXPECT_EQ(Report(lirra).size, c.expected) << c.what;
    }
}

TEST(MemUsage, PppOncePerProjectAndSslWhileUsed) {
    Description d = Sized(kBase);
    d.interface =
        R"(<Category name="Interface"><Parameter symbol="CFG_EXTENSION_PPP">ppp.dexml</Parameter></Category>)";
    CLirraPlugin lirra(d);
    // Both description files are written before Start creates the project. The PPP one has the
    // name given in the parameter above.
    testsupport::WriteFile(lirra.folder + "/ppp.dexml",
                           "<Settings><Configurations><Category name=\"PPP_v1\">" +
                               Size("CFG_LIRRA_OBJSZ_BASE", "3000") +
                               "</Category></Configurations></Settings>");
    testsupport::WriteFile(lirra.folder + "/ssl/LirraSsl.dexml",
                           "<Settings><Configurations><Category name=\"SSL\">" +
                               Size("CFG_LIRRA_SSL_OBJSZ_BASE", "40000") +
                               "</Category></Configurations></Settings>");
    Start(lirra);
    lirra.Configs().sockets.clear();
    ASSERT_TRUE(lirra.Document()->GetPPPSettings().IsAvailable());
    EXPECT_EQ(Report(lirra).size, 1000);
    const CZoltNetIf ppp = MakeInterface("ID_PPP", "PPP0");
    // Having the PPP settings available adds nothing until an interface uses them. Two such
    // interfaces still add the 3000 once: 1000 + 3000 = 4000. Enabling SSL then adds its 40000.
    lirra.Configs().interfaces = {ppp, ppp};
    EXPECT_EQ(Report(lirra).size, 4000);
    lirra.Configs().ssl.enable = true;
    EXPECT_EQ(Report(lirra).size, 44000);
}
