// The document's interfaces and sockets: defaults, adding, replacing and
// removing them with the updates that follow, counts and driver operations.

#include "LirraDocTestSupport.h"

using namespace lirradoc;
using namespace Lirra::Standard;

namespace {

// Builds an interface without going through the document, so no updates run. For a device without
// an Ethernet part the dhcp argument has no effect.
CZoltNetIf Interface(const std::string& id, const std::string& device, bool dhcp = true) {
    CZoltNetIf netIf;
    netIf.set_id(id);
    netIf.set_devname(device);
    // The device object depends on the device name, so it has to be recreated after the name is
    // set and before ether() is asked.
    netIf.RecreateDevice();
    if (CZoltNetDeviceEther* ether = netIf.ether())
        ether->ipv4().set_dhcp(dhcp);
    return netIf;
}

// The protocol is the IP protocol number: 6 is TCP, 17 is UDP. The binding may be a device name or
// an interface ID; empty means unbound.
CZoltSocket Socket(const std::string& id, const std::string& bindif = "", int proto = 6) {
    CZoltSocket socket;
    socket.set_socid(id);
    socket.set_bindif(bindif);
    socket.set_proto(proto);
    return socket;
}

// The two descriptions differ only in the enable attribute of the MAC text box, so a different MAC
// can only come from that.
Description WithMacControl(bool enabled) {
    Description d;
    d.interface = std::string(R"(<Category name="Interface"><Parameter symbol="CFG_LIRRA_IFMAC">
      <TextBox name="IDC_ED_IFMAC" enable=")") +
                  (enabled ? "true" : "false") + R"(" text=""/></Parameter></Category>)";
    return d;
}

std::vector<std::string> Ids(const std::vector<CZoltNetIf>& interfaces) {
    std::vector<std::string> ids;
    for (const CZoltNetIf& netIf : interfaces)
        ids.push_back(netIf.id());
    return ids;
}

} // namespace

// The number is the lowest one whose name is not taken, so gaps are filled before the list is
// extended.
TEST(Interfaces, DefaultNamesTakeTheFirstFreeNumber) {
    CLirraPlugin lirra;
    lirra.New();
    CZoltNetIf made;
    EXPECT_EQ(lirra.Document()->MakeDefaultInterface(&made)->id(), "ID_NETIF_DEV1");
    // The third ID is in lower case and does not occupy number 2, since IDs are compared with
    // regard to case. The expected name is therefore ID_NETIF_DEV2, not ID_NETIF_DEV4.
    lirra.Configs().interfaces = {Interface("ID_NETIF_DEV1", "Loopback"),
                                  Interface("ID_NETIF_DEV3", "Loopback"),
                                  Interface("id_netif_dev2", "Loopback")};
    EXPECT_EQ(lirra.Document()->MakeDefaultInterface(&made)->id(), "ID_NETIF_DEV2");
    EXPECT_EQ(made.devname(), "Ethernet");
    EXPECT_EQ(made.mtu(), 1500u);
    // Making a default only fills the caller's object; the list keeps its three entries until
    // something is added.
    EXPECT_EQ(lirra.Configs().interfaces.size(), 3u);

    EXPECT_EQ(lirra.Document()->MakeDefaultSocket().socid(), "ID_SOC1");
    // Numbers 1, 2 and 4 are taken, so the next socket gets 3.
    lirra.Configs().sockets = {Socket("ID_SOC1"), Socket("ID_SOC2"), Socket("ID_SOC4")};
    const CZoltSocket socket = lirra.Document()->MakeDefaultSocket();
    EXPECT_EQ(socket.socid(), "ID_SOC3");
    EXPECT_EQ(socket.proto(), 6);
    EXPECT_EQ(socket.sndbuf(), 1024);
    EXPECT_EQ(socket.contmo(), -1);
}

TEST(Interfaces, TheMacIsFixedWhenTheUserMayNotEditIt) {
    {
        // A disabled text box leaves the user no way to change the address, and the default is one
        // constant value.
        CLirraPlugin lirra(WithMacControl(false));
        lirra.New();
        CZoltNetIf made;
        lirra.Document()->MakeDefaultInterface(&made);
        EXPECT_EQ(made.ether()->mac(), "12-34-56-78-9A-BC");
    }
    {
        CLirraPlugin lirra(WithMacControl(true));
        lirra.New();
        CZoltNetIf made;
        lirra.Document()->MakeDefaultInterface(&made);
        // With an editable box only the first four bytes are fixed, so the test checks the 12
        // characters "12-34-56-78-" and the total length: six pairs of digits and five dashes make
        // 17.
        EXPECT_EQ(made.ether()->mac().substr(0, 12), "12-34-56-78-");
        EXPECT_EQ(made.ether()->mac().size(), 17u);
    }
}

TEST(Interfaces, AddressesFromTheHostComputer) {
    struct Case {
        std::vector<Platform::IPv4Bytes> host;
        const char* mask;
        const char* gateway;
        bool adapter;
        const char* address;
        const char* expectedMask;
        const char* expectedGateway;
    } cases[] = {
        {{{192, 168, 1, 23}},
         "255.255.255.0",
         "192.168.1.1",
         true,
         "192.168.1.0",
         "255.255.255.0",
         "192.168.1.1"},
        {{{10, 20, 30, 40}}, "255.255.0.0", "", true, "10.20.0.0", "255.255.0.0", "0.0.0.0"},
        {{}, "255.255.255.0", "192.168.1.1", true, "0.0.0.0", "255.255.255.0", "192.168.1.1"},
        {{{192, 168, 1, 23}}, "", "", false, "0.0.0.0", "0.0.0.0", "0.0.0.0"},
    };
    for (const Case& c : cases) {
        CLirraPlugin lirra;
        lirra.New();
        // Set after New, so the values have to be read when the interface is made.
        lirra.network.localHost = c.host;
        if (c.adapter) {
            Platform::HostAdapter adapter;
            adapter.mask = c.mask;
            adapter.gateway = c.gateway;
            lirra.network.adapters = {adapter};
        }
        CZoltNetIf made;
        lirra.Document()->MakeDefaultInterface(&made);
        const CZoltNetIpVer4& ipv4 = made.ether()->ipv4();
        EXPECT_EQ(ipv4.ipaddr(), c.address) << c.mask;
        EXPECT_EQ(ipv4.subnet(), c.expectedMask);
        EXPECT_EQ(ipv4.gateway(), c.expectedGateway);
        // DHCP is on in each case, whatever addresses were found.
        EXPECT_TRUE(ipv4.dhcp());
    }
}

// An ID already in the list makes AddInterface return false and leave the stored interface as it
// was, so Ethernet0 stays and Loopback is dropped. AddSocket differs: there the stored entry is
// overwritten.
TEST(Interfaces, AddingAKnownInterfaceStillRunsTheUpdates) {
    CLirraPlugin lirra;
    lirra.New();
    lirra.host.cpu.ints = {{"CFG_PERIPH_ETHER", {{0, 1}}}};
    lirra.host.cpu.texts = {{"CFG_PERIPH_ETHER_NAME", {{0, "Ethernet0"}}}};
    EXPECT_TRUE(lirra.Document()->AddInterface(Interface("ID_NETIF_DEV1", "Ethernet0")));
    // Forgets the messages of the first add, so those checked below belong to the refused one.
    lirra.host.Clear();
    CZoltNetIf changed = Interface("ID_NETIF_DEV1", "Loopback");
    EXPECT_FALSE(lirra.Document()->AddInterface(changed));
    ASSERT_EQ(lirra.Configs().interfaces.size(), 1u);
    EXPECT_EQ(lirra.Configs().interfaces[0].devname(), "Ethernet0");
    // DHCP sockets, the CPU's Ethernet use, the PPP objects (no extension: none), the pools.
    EXPECT_EQ(lirra.Configs().sockets.size(), 1u);
    EXPECT_EQ(lirra.host.Recorded("set 2"),
              std::vector<std::string>{"set 2 CFG_PERIPH_ETHER_SET_USE 0xFFFF0000 1"});
    EXPECT_EQ(lirra.host.Recorded("add 0x8 MPF").size(), 1u);
}

// One shared DHCP socket exists as long as at least one interface uses DHCP. It comes with B, and
// goes when B is replaced by a version without DHCP.
TEST(Interfaces, DhcpSocketsFollowTheInterfaces) {
    CLirraPlugin lirra;
    lirra.New();
    lirra.Document()->AddInterface(Interface("A", "Ethernet0", false));
    EXPECT_TRUE(lirra.Configs().sockets.empty());
    lirra.Document()->AddInterface(Interface("B", "Ethernet1", true));
    ASSERT_EQ(lirra.Configs().sockets.size(), 1u);
    EXPECT_EQ(lirra.Configs().sockets[0].socid(), "ID_SOC_DHCP");
    EXPECT_TRUE(lirra.Configs().sockets[0].externaluse());
    // DHCP runs over UDP, protocol 17.
    EXPECT_EQ(lirra.Configs().sockets[0].proto(), 17);
    lirra.Document()->ReplaceInterface(Interface("B", "Ethernet1", false), 1);
    EXPECT_TRUE(lirra.Configs().sockets.empty());
    // An index outside the list changes nothing and sends nothing.
    lirra.host.Clear();
    // The list has two entries, so index 2 is the first one past its end.
    lirra.Document()->ReplaceInterface(Interface("C", "Ethernet1", true), 2);
    lirra.Document()->RemoveInterface(-1);
    EXPECT_TRUE(lirra.host.messages.empty());
    EXPECT_EQ(Ids(lirra.Configs().interfaces), (std::vector<std::string>{"A", "B"}));
}

TEST(Interfaces, RemovingAnInterfaceUnbindsItsSockets) {
    CLirraPlugin lirra;
    lirra.New();
    // DHCP is off, so the update after the removal adds no DHCP socket and the list of bindings
    // below keeps its four entries.
    lirra.Configs().interfaces = {Interface("ID_NETIF_DEV1", "Ethernet0", false),
                                  Interface("ID_NETIF_DEV2", "Ethernet1", false)};
    // Each interface is referred to in both ways, by device name and by ID. Removing the first
    // must clear both forms, while the sockets of the second stay bound.
    lirra.Configs().sockets = {Socket("S1", "Ethernet0"), Socket("S2", "ID_NETIF_DEV1"),
                               Socket("S3", "Ethernet1"), Socket("S4", "ID_NETIF_DEV2")};
    lirra.Document()->RemoveInterface(0);
    EXPECT_EQ(Ids(lirra.Configs().interfaces), std::vector<std::string>{"ID_NETIF_DEV2"});
    std::vector<std::string> bound;
    for (const CZoltSocket& socket : lirra.Configs().sockets)
        bound.push_back(socket.bindif());
    // The unbound sockets remain in the list with an empty binding; they are not removed along
    // with their interface.
    EXPECT_EQ(bound, (std::vector<std::string>{"", "", "Ethernet1", "ID_NETIF_DEV2"}));
}

TEST(Interfaces, TheDefaultInterfaceOnTheFirstEthernetController) {
    CLirraPlugin lirra;
    lirra.New();
    // The host reports no Ethernet controller yet, so the default falls back to Loopback.
    lirra.Document()->AddDefaultInterface();
    ASSERT_EQ(lirra.Configs().interfaces.size(), 1u);
    EXPECT_EQ(lirra.Configs().interfaces[0].devname(), "Loopback");
    EXPECT_EQ(lirra.Configs().interfaces[0].id(), "ID_NETIF_DEV1");
    // A second call with the same outcome adds nothing.
    lirra.Document()->AddDefaultInterface();
    EXPECT_EQ(lirra.Configs().interfaces.size(), 1u);

    // The controllers are listed with Ethernet1 at index 0, so "first" means first in the CPU's
    // order, not the lowest device number. The Loopback interface already holds number 1, hence
    // ID_NETIF_DEV2.
    lirra.host.cpu.ints = {{"CFG_PERIPH_ETHER", {{0, 2}}}};
    lirra.host.cpu.texts = {{"CFG_PERIPH_ETHER_NAME", {{0, "Ethernet1"}, {1, "Ethernet0"}}}};
    lirra.Document()->AddDefaultInterface();
    ASSERT_EQ(lirra.Configs().interfaces.size(), 2u);
    EXPECT_EQ(lirra.Configs().interfaces[1].devname(), "Ethernet1");
    EXPECT_EQ(lirra.Configs().interfaces[1].id(), "ID_NETIF_DEV2");
}

TEST(Interfaces, SocketsByTheirIds) {
    CLirraPlugin lirra;
    lirra.New();
    EXPECT_TRUE(lirra.Document()->AddSocket(Socket("S1", "", 6)));
    EXPECT_TRUE(lirra.Document()->AddSocket(Socket("S2", "", 17)));
    // The same ID with another protocol, port and binding: the values are taken over in place, so
    // the socket keeps index 0 and the list does not grow. The false result means only that
    // nothing new was added.
    CZoltSocket replacement = Socket("S1", "Ethernet0", 17);
    replacement.set_port(80);
    EXPECT_FALSE(lirra.Document()->AddSocket(replacement));
    ASSERT_EQ(lirra.Configs().sockets.size(), 2u);
    EXPECT_EQ(lirra.Configs().sockets[0].port(), 80);
    EXPECT_EQ(lirra.Configs().sockets[0].bindif(), "Ethernet0");
    // The socket itself, handed back: nothing to copy.
    EXPECT_FALSE(lirra.Document()->AddSocket(lirra.Configs().sockets[1]));
    // S1 was TCP when added; its replacement made it UDP, so both sockets count.
    EXPECT_EQ(lirra.Document()->CountUdpSockets(), 2);
    // An unknown ID is ignored, so only the next call shortens the list.
    lirra.Document()->RemoveSocket("S3");
    lirra.Document()->RemoveSocket("S1");
    ASSERT_EQ(lirra.Configs().sockets.size(), 1u);
    EXPECT_EQ(lirra.Configs().sockets[0].socid(), "S2");
}

TEST(Interfaces, CountsAndDeviceChecks) {
    CLirraPlugin lirra;
    lirra.New();
    lirra.Configs().interfaces = {Interface("A", "Ethernet0"), Interface("B", "WirelessLAN0"),
                                  Interface("C", "Loopback"),  Interface("D", "template0"),
                                  Interface("E", "PPP0"),      Interface("F", "Ethernet1", false)};
    // A and B count. F has DHCP off, and the loopback, template and PPP devices are not counted
    // although the helper was asked for DHCP on them as well.
    EXPECT_EQ(lirra.Document()->CountDhcpInterfaces(), 2);
    // The second argument names the interface to leave out of the search. Ethernet0 belongs to A,
    // so it is in use from B's view but free from A's own, which lets an interface keep its device
    // while being edited.
    EXPECT_TRUE(lirra.Document()->IsDeviceUsedByOtherInterface("Ethernet0", "B"));
    EXPECT_FALSE(lirra.Document()->IsDeviceUsedByOtherInterface("Ethernet0", "A"));
    EXPECT_FALSE(lirra.Document()->IsDeviceUsedByOtherInterface("Ethernet9", "A"));
}

// The operations come from different places by device kind: the CPU's answers for Ethernet, the
// PPP description for PPP. The argument is an index into the interface list, not a device number.
TEST(Interfaces, DriverOperationsOfEachDeviceKind) {
    Description d;
    d.interface = R"(<Category name="Interface"><Parameter symbol="CFG_EXTENSION_PPP">ppp.dexml</Parameter>
      <Parameter symbol="CFG_LIRRA_IFDEV"><ComboBox name="IDC_CMB_IFDEV" selectedindex="0">
        <Item text="Loopback" data="Loopback.xml"/></ComboBox></Parameter></Category>)";
    CLirraPlugin lirra(d);
    testsupport::WriteFile(lirra.folder + "/ppp.dexml", R"(<Settings><Configurations><Category name="PPP_v1">
      <Driver><operation>ppp{n}_open</operation><operation>ppp{n}_send</operation></Driver>
      </Category></Configurations></Settings>)");
    lirra.New();
    // The count is asked by controller number: two operations for controller 1, one for controller
    // 0.
    lirra.host.cpu.ints = {{"CFG_PERIPH_ETHER_OPS_COUNT", {{1, 2}, {0, 1}}}};
    // The function index carries the controller in the upper 16 bits and the operation in the
    // lower ones, so 0x10001 is operation 1 of controller 1, and plain 0 is operation 0 of
    // controller 0.
    lirra.host.cpu.texts = {
        {"CFG_PERIPH_ETHER_OPS_FUNC", {{0x10000, "eth1_open"}, {0x10001, "eth1_send"}, {0, "eth0_open"}}}};
    lirra.Configs().interfaces = {Interface("A", "Ethernet1"), Interface("B", "WirelessLAN12"),
                                  Interface("C", "PPP3"),      Interface("D", "Loopback"),
                                  Interface("E", "Ethernet"),  Interface("F", "Unknown")};
    CLirraStdDocument* document = lirra.Document();
    EXPECT_EQ(document->GetEtherDriverOps(0), (std::vector<std::string>{"eth1_open", "eth1_send"}));
    // The count is asked first, then each function once in ascending order.
    EXPECT_EQ(lirra.host.Recorded("ask 2 CFG_PERIPH_ETHER_OPS"),
              (std::vector<std::string>{"ask 2 CFG_PERIPH_ETHER_OPS_COUNT 0x1",
                                        "ask 2 CFG_PERIPH_ETHER_OPS_FUNC 0x10000",
                                        "ask 2 CFG_PERIPH_ETHER_OPS_FUNC 0x10001"}));
    EXPECT_EQ(document->GetEtherDriverOps(1), (std::vector<std::string>{"eth1_open", "eth1_send"}));
    // The {n} in the description's operation names is replaced by the device number, so PPP3 turns
    // ppp{n}_open into ppp3_open.
    EXPECT_EQ(document->GetEtherDriverOps(2), (std::vector<std::string>{"ppp3_open", "ppp3_send"}));
    EXPECT_EQ(document->GetEtherDriverOps(3), (std::vector<std::string>{"lo_open", "lo_send"}));
    // A device name without a number is taken as controller 0.
    EXPECT_EQ(document->GetEtherDriverOps(4), std::vector<std::string>{"eth0_open"});
    // A device of unknown kind gives an empty list, and so do an index past the six interfaces and
    // a negative one.
    EXPECT_TRUE(document->GetEtherDriverOps(5).empty());
    EXPECT_TRUE(document->GetEtherDriverOps(6).empty());
    EXPECT_TRUE(document->GetEtherDriverOps(-1).empty());
}

TEST(Interfaces, InitTaskNameFromTheKernelsOwnTasks) {
    CLirraPlugin lirra;
    lirra.New();
    // Task 0 is flagged as external, tasks 1 and 2 are not. Tasks 0 and 2 share the ID, so the
    // flag decides between them.
    lirra.host.kernel.ints = {{"CFG_TSK_COUNT", {{0, 3}}}, {"CFG_TSKEXTNL", {{0, 1}, {1, 0}, {2, 0}}}};
    lirra.host.kernel.texts = {{"CFG_TSKID", {{0, "ID_NET"}, {1, "ID_OTHER"}, {2, "ID_NET"}}},
                               {"CFG_TASK", {{0, "ext_task"}, {2, "net_init_task"}}}};
    // Without a configured init task the name is empty and the kernel is not even asked.
    EXPECT_EQ(lirra.Document()->GetInitTaskName(), "");
    EXPECT_TRUE(lirra.host.messages.empty());
    lirra.Configs().initTask = "ID_NET";
    // Task 0 matches first but is external, so the search goes on to task 2 and returns its
    // function name.
    EXPECT_EQ(lirra.Document()->GetInitTaskName(), "net_init_task");
    EXPECT_EQ(TextParam(lirra.Document(), "CFG_LIRRA_INITTSK_NAME"), "net_init_task");
    // Only an external task has the ID: none.
    lirra.host.kernel.texts["CFG_TSKID"][2] = "ID_MAIN";
    EXPECT_EQ(lirra.Document()->GetInitTaskName(), "");
}

// Controls of different kinds are read differently: a text box gives its text, a spin box its
// position, a checked radio button its data. The device is reset to defaults first, so values the
// description does not supply do not survive from before.
TEST(Interfaces, PppDeviceDefaultsFromThePppDescription) {
    Description d;
    d.interface =
        R"(<Category name="Interface"><Parameter symbol="CFG_EXTENSION_PPP">ppp.dexml</Parameter></Category>)";
    CLirraPlugin lirra(d);
    testsupport::WriteFile(lirra.folder + "/ppp.dexml", R"(<Settings><Configurations><Category name="PPP_v1">
      <Category name="Connection">
        <Parameter symbol="CFG_LIRRA_PPP_USERNAME"><TextBox name="IDC_EDT_USER" text="guest"/></Parameter>
        <Parameter symbol="CFG_LIRRA_PPP_DIAL"><TextBox name="IDC_EDT_DIAL" text="ATD0123"/></Parameter>
      </Category>
      <Category name="Modem">
        <Parameter symbol="CFG_LIRRA_PPP_MODEM_DEVID"><ComboBox name="IDC_CMB_COM" selectedindex="0"><Item text="DID_UART1" data="1"/></ComboBox></Parameter>
        <Parameter symbol="CFG_LIRRA_PPP_MODEM_BAUD"><ComboBox name="IDC_CMB_BAUD_RATE" selectedindex="1">
          <Item text="9600" data="0"/><Item text="115200" data="1"/></ComboBox></Parameter>
        <Parameter symbol="CFG_LIRRA_PPP_MODEM_FLOW"><ComboBox name="IDC_CMB_FLOW_CTRL" selectedindex="2">
          <Item text="none"/><Item text="xon"/><Item text="rts"/></ComboBox></Parameter>
      </Category>
      <Category name="Networking">
        <Parameter symbol="CFG_LIRRA_PPP_AUTO_IP"><RadioButton name="IDC_IP_AUTO" checked="false" data="0"/>
          <RadioButton name="IDC_IP_MANUAL" checked="true" data="1"/></Parameter>
        <Parameter symbol="CFG_LIRRA_PPP_IP_LOCAL"><TextBox name="IDC_IP_LOCAL" text="10.0.0.2"/></Parameter>
        <Parameter symbol="CFG_LIRRA_PPP_AUTO_DNS"><RadioButton name="IDC_DNS_AUTO" checked="false" data="0"/></Parameter>
      </Category>
      <Category name="Options">
        <Parameter symbol="CFG_LIRRA_PPP_AUTH_PROTO"><RadioButton name="IDC_PROTOCOL_CHAP" checked="false" data="0"/>
          <RadioButton name="IDC_PROTOCOL_PAP" checked="true" data="1"/><RadioButton name="IDC_PROTOCOL_NONE" checked="true" data="0x2"/></Parameter>
        <Parameter symbol="CFG_LIRRA_PPP_VJ_SLOTS"><SpinBox name="IDC_EDT_SLOTS" pos="16"/></Parameter>
        <Parameter symbol="CFG_LIRRA_PPP_RETRY_CNT"><SpinBox name="IDC_EDT_OTHER" pos="99"/></Parameter>
      </Category>
    </Category></Configurations></Settings>)");
    lirra.New();
    CZoltNetDevicePPP device;
    // An old value, to show that it is cleared and not kept.
    device.set_modem_devid("DID_OLD");
    lirra.Document()->MakeDefaultPPPDevice(&device);
    EXPECT_EQ(device.connection().username, "guest");
    EXPECT_EQ(device.connection().password, "");
    EXPECT_EQ(device.connection().dial, "ATD0123");
    // The DID_UART1 offered by the combo box is not taken over; the field ends up empty.
    EXPECT_EQ(device.modem_devid(), "");
    // The text of the item at selectedindex 1 is used here, not its data, which would give 1.
    EXPECT_EQ(device.modem_baud(), 115200);
    // For the flow control the selected index itself is the value, as the items carry no data.
    EXPECT_EQ(device.modem_flow(), 2);
    EXPECT_EQ(device.networking().autoIp, 1);
    EXPECT_EQ(device.networking().ipLocal, "10.0.0.2");
    EXPECT_EQ(device.networking().autoDns, 0);
    // Two buttons are checked, with data 1 and 0x2. The later one decides, and its hexadecimal
    // form is understood.
    EXPECT_EQ(device.auth_proto(), 2);
    EXPECT_EQ(device.vj_slots(), 16);
    // A control of another name leaves the default.
    EXPECT_EQ(device.retry_cnt(), 5);
    // The description does not mention the interval, so the default stays.
    EXPECT_EQ(device.retry_interval(), 2000);
}

TEST(Interfaces, WithoutThePppExtensionAPppDeviceHasTheClassDefaults) {
    CLirraPlugin lirra;
    lirra.New();
    CZoltNetDevicePPP device;
    // The stale user name shows that the device is reset even when there is no description to read
    // from.
    device.connection().username = "old";
    lirra.Document()->MakeDefaultPPPDevice(&device);
    EXPECT_EQ(device.connection().username, "");
    // These are the values a description would otherwise override; the test above gets 115200 and
    // 16 instead.
    EXPECT_EQ(device.modem_baud(), 57600);
    EXPECT_EQ(device.vj_slots(), 3);
}
