// The checks before generation: PPP links and their UART channels, raw
// sockets, and the lines logged in check order.

#include "LirraDocTestSupport.h"

using namespace lirradoc;
using namespace Lirra::Standard;

namespace {

struct Link {
    const char* device;
    int auth;
    const char* user;
    const char* password;
    const char* dial;
    const char* uart;
};

CZoltNetIf PppLink(const Link& link) {
    CZoltNetIf netIf;
    netIf.set_id(std::string("ID_") + link.device);
    netIf.set_devname(link.device);
    netIf.RecreateDevice();
    CZoltNetDevicePPP* ppp = netIf.ppp();
    ppp->set_auth_proto(link.auth);
    ppp->connection().username = link.user;
    ppp->connection().password = link.password;
    ppp->connection().dial = link.dial;
    ppp->set_modem_devid(link.uart);
    return netIf;
}

// The lines that hold the text (UTF-8): those of one check, without the
// lines of the values the generators write.
std::vector<std::string> LinesWith(const std::vector<std::string>& lines, const std::string& text) {
    std::vector<std::string> kept;
    for (const std::string& line : lines)
        if (line.find(Cp932(text)) != std::string::npos)
            kept.push_back(line);
    return kept;
}

CZoltSocket Raw(const std::string& id, const std::string& bindif, int etherType) {
    CZoltSocket socket;
    socket.set_socid(id);
    socket.set_proto(255);
    socket.set_bindif(bindif);
    socket.set_port(etherType);
    return socket;
}

// A plug-in with the PPP extension and the UART channels DID_UART1 and DID_UART3 in use.
class CPppProject : public CLirraPlugin {
public:
    CPppProject() : CLirraPlugin(WithPpp()) {
        testsupport::WriteFile(
            folder + "/ppp.dexml",
            "<Settings><Configurations><Category name=\"PPP_v1\"/></Configurations></Settings>");
        New();
        // Five channels, so that PPP0 to PPP4 are devices of the stack.
        host.cpu.ints = {{"CFG_PERIPH_UART", {{0, 5}}}, {"CFG_PERIPH_UART_USE", {{0, 1}, {1, 0}, {2, 1}}}};
        host.cpu.texts = {{"CFG_PERIPH_UARTID", {{0, "DID_UART1"}, {1, "DID_UART2"}, {2, "DID_UART3"}}}};
    }

    static Description WithPpp() {
        Description d;
        d.interface =
            R"(<Category name="Interface"><Parameter symbol="CFG_EXTENSION_PPP">ppp.dexml</Parameter></Category>)";
        return d;
    }

    std::vector<std::string> Validate() {
        host.lines.clear();
        result = Document()->Validate(Document()->GetLog());
        std::vector<std::string> lines;
        for (const auto& line : host.lines) {
            EXPECT_EQ(line.first, ZOLTP_LOG_ERROR);
            lines.push_back(line.second);
        }
        return lines;
    }

    bool result = false;
};

} // namespace

TEST(Validate, PppLinksTheirAccountsAndUarts) {
    CPppProject project;
    project.Configs().interfaces = {
        PppLink({"PPP0", 0, "", "", "", "DID_UART1"}),
        PppLink({"PPP1", 2, "", "", "ATD1", "DID_UART2"}),
        PppLink({"PPP2", 1, "u", "p", "ATD2", "DID_UART1"}),
        PppLink({"PPP3", 2, "", "", "ATD3", "DID_UART3"}),
        PppLink({"PPP4", 2, "", "", "ATD4", "DID_UART1"}),
    };
    // Each line names the interface and the key; the message stays as it is.
    EXPECT_EQ(
        project.Validate(),
        (std::vector<std::string>{
            Cp932(
                "[Middle-Lirra] NetIf ID_PPP0: CFG_LIRRA_PPP_USERNAME = \"\": PPP0 : ユーザー名が空白です。"),
            Cp932(
                "[Middle-Lirra] NetIf ID_PPP0: CFG_LIRRA_PPP_PASSWORD = \"\": PPP0 : パスワードが空白です。"),
            Cp932("[Middle-Lirra] NetIf ID_PPP0: CFG_LIRRA_PPP_DIAL = \"\": PPP0 : ダイアルが空白です。"),
            Cp932("[Middle-Lirra] NetIf ID_PPP1: CFG_LIRRA_PPP_MODEM_DEVID = \"DID_UART2\": PPP1 "
                  "に割り当てたUARTデバイスIDが無効です。( UARTデバイスID: DID_UART2 )"),
            Cp932("[Middle-Lirra] NetIf ID_PPP0, ID_PPP2, ID_PPP4: CFG_LIRRA_PPP_MODEM_DEVID = "
                  "\"DID_UART1\": UARTデバイスIDを複数のPPPデバイスに割り当てることはできません。( "
                  "UARTデバイスID: DID_UART1 )"),
        }));
    EXPECT_FALSE(project.result);
}

// No line of the PPP checks; the interface is on a device the stack has not.
TEST(Validate, WithoutThePppExtensionPppNamesAreNotChecked) {
    CLirraPlugin lirra;
    lirra.New();
    lirra.Configs().use = true;
    lirra.Configs().interfaces = {PppLink({"PPP0", 0, "", "", "", "X"})};
    EXPECT_FALSE(lirra.Document()->Validate(lirra.Document()->GetLog()));
    ASSERT_EQ(lirra.host.lines.size(), 1u);
    EXPECT_EQ(
        lirra.host.lines[0].second,
        Cp932("[Middle-Lirra] NetIf ID_PPP0: CFG_LIRRA_IFDEV = \"PPP0\": このスタックのデバイス (Loopback) "
              "ではありません。"));
}

TEST(Validate, RawSocketsNeedAnInterfaceAndOneADevice) {
    CLirraPlugin lirra;
    lirra.New();
    lirra.Configs().use = true;
    CZoltSocket tcp;
    tcp.set_socid("ID_TCP");
    tcp.set_port(-5);
    lirra.Configs().sockets = {Raw("R1", "", 0x800),
                               Raw("R2", "Ethernet0", -1),
                               Raw("R3", "Ethernet1", 0x800),
                               Raw("R4", "Ethernet1", 0x806),
                               Raw("R5", "Ethernet0", 0x800),
                               tcp,
                               Raw("R6", "Ethernet1", 0x86DD),
                               Raw("R7", "A", 1),
                               Raw("R8", "A", 2)};
    EXPECT_FALSE(lirra.Document()->Validate(lirra.Document()->GetLog()));
    std::vector<std::string> lines;
    for (const auto& line : lirra.host.lines)
        lines.push_back(line.second);
    // The TCP socket's port is a value line of its own; a raw socket's "not set" is the raw check's.
    EXPECT_EQ(LinesWith(lines, "CFG_LIRRA_SOCPORT = \"-5\""),
              std::vector<std::string>{Cp932(
                  "[Middle-Lirra] Socket ID_TCP: CFG_LIRRA_SOCPORT = \"-5\": 範囲 0～65535 の外です。")});
    // A line names the socket or the sockets, and what the check looked at.
    EXPECT_EQ(
        LinesWith(lines, "RAWソケット"),
        (std::vector<std::string>{
            Cp932("[Middle-Lirra] Socket R1: CFG_LIRRA_SOC_BINDIF = \"\", CFG_LIRRA_SOCPORT = \"2048\": "
                  "RAWソケットはインタフェース・Ethernetタイプの指定が必須です。( ソケットID: R1 )"),
            Cp932("[Middle-Lirra] Socket R2: CFG_LIRRA_SOC_BINDIF = \"Ethernet0\", CFG_LIRRA_SOCPORT = "
                  "\"-1\": RAWソケットはインタフェース・Ethernetタイプの指定が必須です。( ソケットID: R2 )"),
            Cp932("[Middle-Lirra] Socket R7, R8: CFG_LIRRA_SOC_BINDIF = \"A\": "
                  "RAWソケットは1デバイス1ソケットで作成してください。( A )"),
            Cp932("[Middle-Lirra] Socket R3, R4, R6: CFG_LIRRA_SOC_BINDIF = \"Ethernet1\": "
                  "RAWソケットは1デバイス1ソケットで作成してください。( Ethernet1 )"),
        }));
}

TEST(Validate, PppLinesComeBeforeSocketLines) {
    CPppProject project;
    project.Configs().interfaces = {PppLink({"PPP0", 2, "", "", "", "DID_UART1"})};
    project.Configs().sockets = {Raw("R1", "", 1)};
    const std::vector<std::string> lines = project.Validate();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0],
              Cp932("[Middle-Lirra] NetIf ID_PPP0: CFG_LIRRA_PPP_DIAL = \"\": PPP0 : ダイアルが空白です。"));
    EXPECT_EQ(lines[1],
              Cp932("[Middle-Lirra] Socket R1: CFG_LIRRA_SOC_BINDIF = \"\", CFG_LIRRA_SOCPORT = \"1\": "
                    "RAWソケットはインタフェース・Ethernetタイプの指定が必須です。( ソケットID: R1 )"));
}

TEST(Validate, ACleanProjectLogsNothing) {
    CPppProject project;
    project.Configs().interfaces = {PppLink({"PPP0", 1, "u", "p", "ATD", "DID_UART3"})};
    EXPECT_TRUE(project.Validate().empty());
    EXPECT_TRUE(project.result);
    EXPECT_TRUE(project.Plugin()->Validate());
}

// The values the generators write are checked only when they run: with the
// stack off, a port no socket may have is no fault of the project.
TEST(Validate, ValuesOfAStackThatIsOffAreNotChecked) {
    CLirraPlugin lirra;
    lirra.New();
    CZoltSocket tcp;
    tcp.set_socid("ID_TCP");
    tcp.set_port(70000);
    lirra.Configs().sockets = {tcp};
    EXPECT_TRUE(lirra.Document()->Validate(lirra.Document()->GetLog()));
    lirra.Configs().use = true;
    EXPECT_FALSE(lirra.Document()->Validate(lirra.Document()->GetLog()));
}
