// The stack's answers to value queries: the dispatch, the general settings,
// interfaces, PPP links, socket limits and sockets.

#include "LirraDocTestSupport.h"

#include <functional>

using namespace lirradoc;
using namespace Lirra::Standard;

namespace {

// Checks what the stack's document answers for CFG_LIRRA_ keys. A test builds a CLirraPlugin, from
// a changed Description where the stack itself must differ, calls New() and then edits the project
// through Configs(). Queries follow through TextParam and IntParam, or through GetParam where the
// return value or the raw buffer matters. Answers come from the project and the fake host as they
// stand at the query, so edits between two queries show without a reload. "(none)" and -9999 stand
// for a key that was not answered, which the tests keep apart from an answer of "" or 0.
CZoltSocket Socket(const std::string& id, int proto, const std::string& bindif = "") {
    CZoltSocket socket;
    socket.set_socid(id);
    socket.set_proto(proto);
    socket.set_bindif(bindif);
    return socket;
}

// {n} takes the number of the link's device, so PPP2 turns ID_PPP{n}_TIM into ID_PPP2_TIM. PppKeys
// depends on the gaps here: with a second mailbox or a flag ID filled in, its two "(none)" answers
// for the receive mailbox and the flag would no longer hold.
const char* const kPppDescription = R"(<Settings><Configurations><Category name="PPP_v1">
  <Task name="a" CFG_TSKID="ID_PPP{n}_TIM"/><Task name="b" CFG_TSKID="ID_PPP{n}_RCV"/>
  <Task name="c" CFG_TSKID="ID_PPP{n}_SND"/><Task name="d" CFG_TSKID="ID_PPP{n}_CTL"/>
  <Semaphore name="s" CFG_SEMID="ID_PPP{n}_SEM"/><EventFlag name="f" CFG_FLGID=""/>
  <Mailbox name="m" CFG_MBXID="ID_PPP{n}_SND_MBX"/>
</Category></Configurations></Settings>)";

} // namespace

// The index picks the interface by its position in the list, while a number at the end of a key
// picks a part of the value: a MAC byte from 0 to 5, or a 32-bit word of an IPv6 address from 0 to
// 3.
TEST(Params, InterfaceKeys) {
    CLirraPlugin lirra;
    lirra.New();
    CZoltNetIf fixed = MakeInterface("ID_NETIF_DEV1", "Ethernet0");
    CZoltNetDeviceEther* ether = fixed.ether();
    ether->set_mac("12-34-56-78-9A-BC");
    ether->ipv4().set_dhcp(false);
    // IPv4 text is answered as one hexadecimal number with the first octet highest: 192, 168, 1, 2
    // are C0, A8, 01, 02, giving 0xC0A80102. The empty gateway below is still answered, as 0x0.
    ether->ipv4().set_ipaddr("192.168.1.2");
    ether->ipv4().set_subnet("255.255.255.0");
    ether->ipv4().set_gateway("");
    ether->ipv6().set_ip6addr("fe80::1");
    // The "::" stands for three zero groups, so the address is 2001:0db8:0:0:0:ff00:0042:8329. Two
    // groups make a word: word 0 is 0x20010DB8 and word 3 is 0x00428329, padded to eight digits.
    ether->ipv6().set_router("2001:db8::ff00:42:8329");
    fixed.set_mtu(1400);
    fixed.set_vlan(12);
    CZoltNetIf dhcp = MakeInterface("ID_NETIF_DEV2", "Ethernet1");
    // DHCP stays on for this interface, since only the first one turns it off. The address entered
    // here must therefore not come through: CFG_LIRRA_IF_IPADDR at index 1 answers 0x0.
    dhcp.ether()->ipv4().set_ipaddr("10.0.0.1");
    lirra.Configs().interfaces = {fixed, dhcp};

    struct Case {
        const char* key;
        int index;
        std::string text;
    } cases[] = {
        {"CFG_LIRRA_IFID", 0, "ID_NETIF_DEV1"},
        {"CFG_LIRRA_IFDEV", 1, "Ethernet1"},
        {"CFG_LIRRA_IFMAC", 0, "12-34-56-78-9A-BC"},
        {"CFG_LIRRA_IFMAC_0", 0, "0x12"},
        {"CFG_LIRRA_IFMAC_5", 0, "0xBC"},
        {"CFG_LIRRA_IF_IPADDR", 0, "0xC0A80102"},
        {"CFG_LIRRA_IF_SUBNET", 0, "0xFFFFFF00"},
        {"CFG_LIRRA_IF_GATEWAY", 0, "0x0"},
        {"CFG_LIRRA_IF_IPADDR", 1, "0x0"},
        {"CFG_LIRRA_IF_IP6_ADDR_0", 0, "0xFE800000"},
        {"CFG_LIRRA_IF_IP6_ADDR_1", 0, "0x00000000"},
        {"CFG_LIRRA_IF_IP6_ADDR_3", 0, "0x00000001"},
        {"CFG_LIRRA_IF_IP6_ROUTER_0", 0, "0x20010DB8"},
        {"CFG_LIRRA_IF_IP6_ROUTER_3", 0, "0x00428329"},
        // Outside the list, and keys past the MAC's and the address's words.
        {"CFG_LIRRA_IFID", 2, "(none)"},
        {"CFG_LIRRA_IFMAC", -1, "(none)"},
        {"CFG_LIRRA_IFMAC_6", 0, "(none)"},
        {"CFG_LIRRA_IF_IP6_ADDR_4", 0, "(none)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextParam(lirra.Document(), c.key, c.index), c.text) << c.key << " " << c.index;
    EXPECT_EQ(IntParam(lirra.Document(), "CFG_LIRRA_IF_COUNT"), 2);
    EXPECT_EQ(IntParam(lirra.Document(), "CFG_LIRRA_IFMTU", 0), 1400);
    // Index 7 is past both interfaces, yet the key answers: the largest MTU does not belong to one
    // position. It is also not the first interface's 1400.
    EXPECT_EQ(IntParam(lirra.Document(), "CFG_LIRRA_IFMTU_MAX", 7), 1500);
    EXPECT_EQ(IntParam(lirra.Document(), "CFG_LIRRA_IFVLAN", 0), 12);
    EXPECT_EQ(IntParam(lirra.Document(), "CFG_LIRRA_IF_DHCP_USE", 0), 0);
    EXPECT_EQ(IntParam(lirra.Document(), "CFG_LIRRA_IF_DHCP_USE", 1), 1);
    // Counts the interfaces with DHCP on, not the list: of the two, only the second uses it.
    EXPECT_EQ(IntParam(lirra.Document(), "CFG_LIRRA_IF_DHCP_USE_COUNT"), 1);
    EXPECT_EQ(IntParam(lirra.Document(), "CFG_LIRRA_IF_IP6_PREFIXLEN", 0), 64);
    EXPECT_EQ(TextParam(lirra.Document(), "CFG_LIRRA_IF_DHCP_SOCID"), "ID_SOC_DHCP");
}

// Only the keys that need an Ethernet device go unanswered. The device name is a setting of the
// interface itself, so it is answered for a link as well.
TEST(Params, AnInterfaceWithAPppLinkHasNoEthernetKeys) {
    CLirraPlugin lirra;
    lirra.New();
    lirra.Configs().interfaces = {MakeInterface("ID_PPP", "PPP0")};
    EXPECT_EQ(TextParam(lirra.Document(), "CFG_LIRRA_IFDEV"), "PPP0");
    for (const char* key :
         {"CFG_LIRRA_IFMAC", "CFG_LIRRA_IFMAC_0", "CFG_LIRRA_IF_IPADDR", "CFG_LIRRA_IF_IP6_ADDR_0"})
        EXPECT_EQ(TextParam(lirra.Document(), key), "(none)") << key;
}

// The driver is found by device name, not by list position. Interface 0 is "Ethernet1", which the
// CPU names at its channel 1, so the driver text of channel 1 is the answer although the interface
// comes first.
TEST(Params, PhyDriverOfTheInterfacesEthernetController) {
    CLirraPlugin lirra;
    lirra.New();
    lirra.Configs().interfaces = {MakeInterface("A", "Ethernet1"), MakeInterface("B", "Loopback")};
    lirra.host.cpu.ints = {{"CFG_PERIPH_ETHER", {{0, 2}}}};
    lirra.host.cpu.texts = {{"CFG_PERIPH_ETHER_NAME", {{0, "Ethernet0"}, {1, "Ethernet1"}}},
                            {"CFG_PERIPH_ETHER_PHY_HAL", {{1, "phy_ksz8081"}}}};
    EXPECT_EQ(TextParam(lirra.Document(), "CFG_LIRRA_IFDEV_PHYHAL", 0), "phy_ksz8081");
    // No CPU channel is named "Loopback". The key is still answered, with an empty text, and the
    // same holds below once the CPU has no driver text to give.
    EXPECT_EQ(TextParam(lirra.Document(), "CFG_LIRRA_IFDEV_PHYHAL", 1), "");
    lirra.host.cpu.texts.erase("CFG_PERIPH_ETHER_PHY_HAL");
    EXPECT_EQ(TextParam(lirra.Document(), "CFG_LIRRA_IFDEV_PHYHAL", 0), "");
}

TEST(Params, OptionsInForceFollowTheCustomizeFlag) {
    CLirraPlugin lirra;
    lirra.New();
    // A reference to the live settings: flipping customize further down changes the next answer
    // without building the project again. Both option sets keep their values throughout, and the
    // flag only picks which one answers, 3 or 30 for CFG_LIRRA_ARPMAX.
    CLirraConfigs& configs = lirra.Configs();
    configs.presetOptions.CFG_LIRRA_ARPMAX = 3;
    configs.presetOptions.CFG_LIRRA_PKT_UNREACH = true;
    configs.customOptions.CFG_LIRRA_ARPMAX = 30;
    configs.customOptions.CFG_LIRRA_PKT_UNREACH = false;
    configs.customize = false;
    EXPECT_EQ(IntParam(lirra.Document(), "CFG_LIRRA_ARPMAX"), 3);
    EXPECT_EQ(IntParam(lirra.Document(), "CFG_LIRRA_PKT_UNREACH"), 1);
    EXPECT_EQ(IntParam(lirra.Document(), "CFG_LIRRA_PARAM_CUSTOMIZE"), 0);
    configs.customize = true;
    EXPECT_EQ(IntParam(lirra.Document(), "CFG_LIRRA_ARPMAX"), 30);
    EXPECT_EQ(IntParam(lirra.Document(), "CFG_LIRRA_PKT_UNREACH"), 0);
    // Every option key answers.
    for (const char* key : {"CFG_LIRRA_NETBUF_CNT",
                            "CFG_LIRRA_IPRMAX",
                            "CFG_LIRRA_MGRMAX",
                            "CFG_LIRRA_STS_UPD_RES",
                            "CFG_LIRRA_IP4_TTL",
                            "CFG_LIRRA_IP4_TOS",
                            "CFG_LIRRA_IP4_IPR_TMO",
                            "CFG_LIRRA_IP4_IGNORE_CHECKSUM",
                            "CFG_LIRRA_IP4_AUTORESET_TCP",
                            "CFG_LIRRA_ARP_RET_CNT",
                            "CFG_LIRRA_ARP_RET_TMO",
                            "CFG_LIRRA_ARP_CLR_TMO",
                            "CFG_LIRRA_TCP_CON_TMO",
                            "CFG_LIRRA_TCP_SND_TMO",
                            "CFG_LIRRA_TCP_CLS_TMO",
                            "CFG_LIRRA_TCP_IGNORE_CHECKSUM",
                            "CFG_LIRRA_TCP_KPA_CNT",
                            "CFG_LIRRA_TCP_KPA_TMO",
                            "CFG_LIRRA_TCP_KPA_INT",
                            "CFG_LIRRA_PKT_RCV_QUE",
                            "CFG_LIRRA_UDP_IGNORE_CHECKSUM",
                            "CFG_LIRRA_DST_CACHE",
                            "CFG_LIRRA_NEIGH_CACHE",
                            "CFG_LIRRA_PRFX_LST",
                            "CFG_LIRRA_RTR_LST",
                            "CFG_LIRRA_PMTU_CACHE"})
        EXPECT_NE(IntParam(lirra.Document(), key), -9999) << key;
}

// The version read from the header decides, not the category's name: both versioned cases are
// called "310", yet only the one whose header says 03020000 answers. With no version element the
// key stays unanswered too.
TEST(Params, ReorderQueueOnlyFromStack320) {
    struct Case {
        const char* header; // null: no version element at all
        bool answered;
    } cases[] = {{nullptr, false}, {"0x03010900", false}, {"0x03020000", true}};
    for (const Case& c : cases) {
        Description d;
        if (!c.header)
            d.versions.clear();
        else
            d.versions = R"(<Category name="Versions"><Category name="310">
              <Install><file>$(KUVO_CFG)/core.c</file></Install>
              <Parameter symbol="CFG_LIRRA_VERHDR">$(KUVO_CFG)/ver.h</Parameter>
              <Parameter symbol="CFG_LIRRA_VERSTR">V (\w+)</Parameter></Category></Category>)";
        CLirraPlugin lirra(d);
        if (c.header)
            testsupport::WriteFile(lirra.folder + "/ver.h", std::string("V ") + (c.header + 2) + "\n");
        lirra.New();
        lirra.Configs().presetOptions.CFG_LIRRA_TCP_ROSQ_MAX = 9;
        EXPECT_EQ(IntParam(lirra.Document(), "CFG_LIRRA_TCP_ROSQ_MAX"), c.answered ? 9 : -9999)
            << (c.header ? c.header : "none") << " " << lirra.Document()->GetStackVersion();
    }
}

TEST(Params, GeneralKeys) {
    CLirraPlugin lirra;
    lirra.New();
    CLirraConfigs& configs = lirra.Configs();
    configs.use = true;
    configs.initTask = "ID_MAIN";
    configs.coreId = 3;
    CLirraStdDocument* document = lirra.Document();
    EXPECT_EQ(IntParam(document, "CFG_LIRRA_AVAILABLE"), 1);
    EXPECT_EQ(IntParam(document, "CFG_LIRRA_USE"), 1);
    EXPECT_EQ(IntParam(document, "CFG_LIRRA_VERSION"), 310);
    EXPECT_EQ(IntParam(document, "CFG_LIRRA_COREID"), 3);
    EXPECT_EQ(IntParam(document, "CFG_LIRRA_PPP_VER"), 0);
    EXPECT_EQ(TextParam(document, "CFG_LIRRA_INITTSK"), "ID_MAIN");
    EXPECT_EQ(TextParam(document, "CFG_LIRRA_KNL_TSKID"), "ID_LIRRA_TSK");
    EXPECT_EQ(TextParam(document, "CFG_LIRRA_KNL_SEMID"), "ID_LIRRA_SEM");
    EXPECT_EQ(TextParam(document, "CFG_LIRRA_KNL_MPFID"), "ID_LIRRA_MPF");
    EXPECT_EQ(TextParam(document, "CFG_LIRRA_KNL_SEMID_STS"), "ID_LIRRA_STS_SEM");
    EXPECT_EQ(IntParam(document, "CFG_LIRRA_ETHER_NET_HW_OS"), 0);
    // The value belongs to the CPU side and is asked for at each query. While the host has none
    // the answer is 0, and setting it after New() is enough to change the answer to 5.
    lirra.host.cpu.ints["CFG_PERIPH_ETHER_NET_HW_OS"][0] = 5;
    EXPECT_EQ(IntParam(document, "CFG_LIRRA_ETHER_NET_HW_OS"), 5);
}

// Two kinds of absence are kept apart. A category that is there but lacks the template leaves the
// key unanswered, "(none)", while a category or version that is missing altogether gives an
// answered empty text. A caller can tell them apart by GetParam's return value, so merging them
// would change what it sees.
TEST(Params, TemplateKeysWithoutTheirTemplates) {
    Description d;
    d.general = R"(<Category name="General"/>)";
    d.versions.clear();
    d.ipv4 = R"(<Category name="IPv4"/>)";
    CLirraPlugin lirra(d);
    lirra.New();
    // A General without templates answers nothing; a missing version or category answers "".
    EXPECT_EQ(TextParam(lirra.Document(), "CFG_LIRRA_KNL_TSKID"), "(none)");
    EXPECT_EQ(TextParam(lirra.Document(), "CFG_LIRRA_KNL_MPFID"), "(none)");
    EXPECT_EQ(TextParam(lirra.Document(), "CFG_LIRRA_KNL_SEMID_STS"), "");
    EXPECT_EQ(TextParam(lirra.Document(), "CFG_LIRRA_IF_DHCP_SOCID"), "(none)");

    // The same keys with the categories removed instead of emptied: CFG_LIRRA_KNL_TSKID and
    // CFG_LIRRA_IF_DHCP_SOCID turn from "(none)" into "".
    Description none;
    none.general.clear();
    none.ipv4.clear();
    CLirraPlugin bare(none);
    bare.New();
    EXPECT_EQ(TextParam(bare.Document(), "CFG_LIRRA_KNL_TSKID"), "");
    EXPECT_EQ(TextParam(bare.Document(), "CFG_LIRRA_IF_DHCP_SOCID"), "");
}

TEST(Params, ExtraNetBuffersOnlyAsACommand) {
    CLirraPlugin lirra;
    lirra.New();
    lirra.Configs().use = true;
    // A script's query (mode 0, the value word a pointer) registers nothing.
    int value = 77;
    // The query reports 1, handled, yet leaves the caller's variable at 77. Taking the word as a
    // count in this mode would turn an address into a number of buffers.
    EXPECT_EQ(lirra.Document()->GetParam("CFG_LIRRA_NETBUF_CNT_ADD", ZOLTP_VALUE_INT, 0, ZOLTP_MODE_QUERY,
                                         &value, nullptr),
              1);
    EXPECT_EQ(value, 77);
    EXPECT_TRUE(lirra.host.Objects().empty());
    // The command re-registers the pools with the extra count.
    lirra.Configs().presetOptions.CFG_LIRRA_NETBUF_CNT = 8;
    // In set mode the pointer argument carries the number 4 itself and must not be followed. Added
    // to the 8 configured buffers it gives blkcnt=12, and the pool goes to the host twice, first
    // as an add and then as an update.
    EXPECT_EQ(lirra.Document()->GetParam("CFG_LIRRA_NETBUF_CNT_ADD", ZOLTP_VALUE_INT, 0, ZOLTP_MODE_SET,
                                         reinterpret_cast<void*>(intptr_t(4)), nullptr),
              1);
    EXPECT_EQ(lirra.host.Objects(),
              (std::vector<std::string>{"add 0x8 MPF ID_LIRRA_MPF ext=1 blkcnt=12 blksz=1576",
                                        "update 0x8 MPF ID_LIRRA_MPF ext=1 blkcnt=12 blksz=1576"}));
}

namespace {

// A stack whose interfaces may be PPP links, described by kPppDescription.
Description PppStack() {
    Description d;
    // Replaces the whole Interface category. The extension parameter names a file relative to the
    // plug-in's folder, which is why NewWithPpp writes ppp.dexml there.
    d.interface =
        R"(<Category name="Interface"><Parameter symbol="CFG_EXTENSION_PPP">ppp.dexml</Parameter></Category>)";
    return d;
}

// A new project of that stack, its PPP description beside the plug-in's.
void NewWithPpp(CLirraPlugin& lirra) {
    // Written before New(), so that the extension's description is in place when the project is
    // made.
    testsupport::WriteFile(lirra.folder + "/ppp.dexml", kPppDescription);
    lirra.New();
}

} // namespace

TEST(Params, PppKeys) {
    CLirraPlugin lirra(PppStack());
    NewWithPpp(lirra);
    CZoltNetIf link = MakeInterface("ID_PPP", "PPP2");
    CZoltNetDevicePPP* ppp = link.ppp();
    ppp->connection().username = "user";
    ppp->set_modem_baud(115200);
    PppNetworkingRecord networking;
    networking.autoIp = 1;
    networking.ipLocal = "10.1.2.3";
    networking.autoDns = 0;
    networking.dnsPrimary = "8.8.8.8";
    ppp->SetNetworking(networking);
    lirra.Configs().interfaces = {MakeInterface("E", "Ethernet0"), link};

    CLirraStdDocument* document = lirra.Document();
    EXPECT_EQ(TextParam(document, "CFG_LIRRA_PPP_USERNAME", 1), "user");
    EXPECT_EQ(IntParam(document, "CFG_LIRRA_PPP_MODEM_BAUD", 1), 115200);
    EXPECT_EQ(TextParam(document, "CFG_LIRRA_PPP_IP_LOCAL", 1), "0x0A010203");
    EXPECT_EQ(TextParam(document, "CFG_LIRRA_PPP_DNS_PRIMARY", 1), "0x0");
    // The number comes from the device name PPP2, not from the link's position 1 in the list, so
    // the task is ID_PPP2_TIM.
    EXPECT_EQ(TextParam(document, "CFG_LIRRA_PPP_TIM_TSKID", 1), "ID_PPP2_TIM");
    EXPECT_EQ(TextParam(document, "CFG_LIRRA_PPP_CTL_TSKID", 1), "ID_PPP2_CTL");
    EXPECT_EQ(TextParam(document, "CFG_LIRRA_PPP_SEMID", 1), "ID_PPP2_SEM");
    EXPECT_EQ(TextParam(document, "CFG_LIRRA_PPP_SND_MBXID", 1), "ID_PPP2_SND_MBX");
    // No second mailbox, an empty flag ID: not answered.
    EXPECT_EQ(TextParam(document, "CFG_LIRRA_PPP_RCV_MBXID", 1), "(none)");
    EXPECT_EQ(TextParam(document, "CFG_LIRRA_PPP_FLGID", 1), "(none)");
    // The Ethernet interface, a position past the list.
    EXPECT_EQ(TextParam(document, "CFG_LIRRA_PPP_USERNAME", 0), "(none)");
    EXPECT_EQ(TextParam(document, "CFG_LIRRA_PPP_USERNAME", 2), "(none)");
}

// Each setting of a link answers from its own field: every field holds a
// value no other holds, the rate one above INT32_MAX (answered in its bits).
TEST(Params, EveryPppSettingAnswersItsOwnField) {
    CLirraPlugin lirra(PppStack());
    NewWithPpp(lirra);
    CZoltNetIf link = MakeInterface("ID_PPP", "PPP0");
    CZoltNetDevicePPP& ppp = *link.ppp();
    ppp.connection() = {"user", "secret", "ATD1"};
    ppp.set_modem_devid("DID_UART3");
    // 3000000000 does not fit a signed 32-bit integer and is held as -1294967296. The table below
    // expects the same cast, so a clamp or a range check on the way would show up.
    ppp.set_modem_baud(int32_t(3000000000u));
    ppp.set_modem_flow(2);
    ppp.set_auth_proto(1);
    ppp.set_vj_compress(1);
    ppp.set_vj_slots(9);
    ppp.set_retry_cnt(7);
    ppp.set_retry_interval(1500);
    PppNetworkingRecord networking;
    // Both flags are on so that the four addresses are answered; with a flag at 0 its addresses
    // would come back as 0x0 and could not be told apart.
    networking.autoIp = 1;
    networking.autoDns = 1;
    networking.ipLocal = "10.0.0.1";
    networking.ipRemote = "10.0.0.2";
    networking.dnsPrimary = "10.0.0.3";
    networking.dnsSecondary = "10.0.0.4";
    ppp.SetNetworking(networking);
    lirra.Configs().interfaces = {link};

    // A null text marks a setting asked for as a number. Where text is set, number is not looked
    // at.
    const struct {
        const char* key;
        const char* text;
        int number;
    } answers[] = {
        {"CFG_LIRRA_PPP_USERNAME", "user", 0},
        {"CFG_LIRRA_PPP_PASSWORD", "secret", 0},
        {"CFG_LIRRA_PPP_DIAL", "ATD1", 0},
        {"CFG_LIRRA_PPP_MODEM_DEVID", "DID_UART3", 0},
        {"CFG_LIRRA_PPP_MODEM_BAUD", nullptr, int32_t(3000000000u)},
        {"CFG_LIRRA_PPP_MODEM_FLOW", nullptr, 2},
        {"CFG_LIRRA_PPP_AUTO_IP", nullptr, 1},
        {"CFG_LIRRA_PPP_IP_LOCAL", "0x0A000001", 0},
        {"CFG_LIRRA_PPP_IP_REMOTE", "0x0A000002", 0},
        {"CFG_LIRRA_PPP_AUTO_DNS", nullptr, 1},
        {"CFG_LIRRA_PPP_DNS_PRIMARY", "0x0A000003", 0},
        {"CFG_LIRRA_PPP_DNS_SECONDARY", "0x0A000004", 0},
        {"CFG_LIRRA_PPP_AUTH_PROTO", nullptr, 1},
        {"CFG_LIRRA_PPP_VJ_COMPRESS", nullptr, 1},
        {"CFG_LIRRA_PPP_VJ_SLOTS", nullptr, 9},
        {"CFG_LIRRA_PPP_RETRY_CNT", nullptr, 7},
        {"CFG_LIRRA_PPP_RETRY_INTERVAL", nullptr, 1500},
    };
    CLirraStdDocument* document = lirra.Document();
    for (const auto& answer : answers) {
        if (answer.text)
            EXPECT_EQ(TextParam(document, answer.key), answer.text) << answer.key;
        else
            EXPECT_EQ(IntParam(document, answer.key), answer.number) << answer.key;
    }
    // A key of the link that is no setting is not answered.
    EXPECT_EQ(TextParam(document, "CFG_LIRRA_PPP_VERSION"), "(none)");
}

// The link is in the list, but this stack's description names no PPP extension, so the link's
// settings are not answered. PppKeys asks for the same user name with the extension and gets it.
TEST(Params, PppKeysNeedTheExtension) {
    CLirraPlugin lirra;
    lirra.New();
    lirra.Configs().interfaces = {MakeInterface("ID_PPP", "PPP0")};
    EXPECT_EQ(TextParam(lirra.Document(), "CFG_LIRRA_PPP_USERNAME"), "(none)");
}

TEST(Params, SocketKeys) {
    Description d;
    d.others =
        R"(<Category name="ExSocket"><Category name="RAW"><Install><file>$(KUVO_CFG)/raw.c</file></Install></Category></Category>)";
    CLirraPlugin lirra(d);
    lirra.New();
    CLirraConfigs& configs = lirra.Configs();
    // Both interfaces share the device Ethernet0, so a socket bound by that name fits either one,
    // and the first in the list has to win. A socket that names the second interface by ID still
    // reaches it.
    configs.interfaces = {MakeInterface("ID_NETIF_DEV1", "Ethernet0"),
                          MakeInterface("ID_NETIF_DEV2", "Ethernet0")};
    CZoltSocket tcp = Socket("ID_SOC1", 6, "Ethernet0");
    // Only this socket sets its send buffer. The TCP total is 2048 plus the default 1024 of the
    // second TCP socket, 3072; the UDP and raw sockets add nothing to it.
    tcp.set_sndbuf(2048);
    tcp.set_contmo(3000);
    CZoltSocket tcp2 = Socket("ID_SOC2", 6, "ID_NETIF_DEV2");
    CZoltSocket udp = Socket("ID_SOC3", 17);
    CZoltSocket raw = Socket("ID_SOC4", 255);
    raw.set_ethertypes({0x0800, 0x86DD});
    configs.sockets = {tcp, tcp2, udp, raw};
    // A stale stored count: the static maximums are the list's.
    configs.socketBasic.static_tcp_max = 5;
    configs.socketBasic.static_udp_max = 0;

    CLirraStdDocument* document = lirra.Document();
    EXPECT_EQ(IntParam(document, "CFG_LIRRA_SOC_COUNT"), 4);
    EXPECT_EQ(IntParam(document, "CFG_LIRRA_SOC_TCP_COUNT"), 2);
    EXPECT_EQ(IntParam(document, "CFG_LIRRA_SOC_UDP_COUNT"), 1);
    EXPECT_EQ(IntParam(document, "CFG_LIRRA_SOC_TCP_SNDBUF_TOTAL"), 3072);
    EXPECT_EQ(IntParam(document, "CFG_LIRRA_STATIC_TCP_MAX"), 2);
    EXPECT_EQ(IntParam(document, "CFG_LIRRA_STATIC_UDP_MAX"), 1);
    EXPECT_EQ(IntParam(document, "CFG_LIRRA_SOC_DEFAULT_SNDBUF"), 1024);
    EXPECT_EQ(TextParam(document, "CFG_LIRRA_SOCID", 2), "ID_SOC3");
    // Bound by device name: the first interface with that device; by ID: that interface.
    EXPECT_EQ(TextParam(document, "CFG_LIRRA_SOC_BINDIF", 0), "ID_NETIF_DEV1");
    EXPECT_EQ(TextParam(document, "CFG_LIRRA_SOC_BINDIF", 1), "ID_NETIF_DEV2");
    EXPECT_EQ(TextParam(document, "CFG_LIRRA_SOC_BINDIF", 2), "");
    EXPECT_EQ(IntParam(document, "CFG_LIRRA_SOC_CONTMO", 0), 3000);
    // A timeout that was never set is answered as -1, which differs from the -9999 of a key not
    // answered, as for the position past the four sockets below.
    EXPECT_EQ(IntParam(document, "CFG_LIRRA_SOC_CLSTMO", 0), -1);
    EXPECT_EQ(IntParam(document, "CFG_LIRRA_SOCPROTO", 4), -9999);
    // The Ethernet types, only with raw sockets installed, numbered from 1.
    EXPECT_EQ(IntParam(document, "CFG_LIRRA_ETYPE_NUM", 3), -9999);
    // Installing the file after New() is enough: the check for raw.c is made at the query, so the
    // same key goes from unanswered to 2.
    lirra.InstallFile("raw.c");
    EXPECT_EQ(IntParam(document, "CFG_LIRRA_ETYPE_NUM", 3), 2);
    // The number: decimal digits only, leading zeros allowed, nine at most.
    const struct {
        const char* key;
        int value;
    } types[] = {
        {"CFG_LIRRA_ETYPE_NO1", 0x0800},         {"CFG_LIRRA_ETYPE_NO2", 0x86DD},
        {"CFG_LIRRA_ETYPE_NO02", 0x86DD},        {"CFG_LIRRA_ETYPE_NO000000001", 0x0800},
        {"CFG_LIRRA_ETYPE_NO0000000001", -9999}, {"CFG_LIRRA_ETYPE_NO0", -9999},
        {"CFG_LIRRA_ETYPE_NO3", -9999},          {"CFG_LIRRA_ETYPE_NO99999999999", -9999},
        {"CFG_LIRRA_ETYPE_NO", -9999},           {"CFG_LIRRA_ETYPE_NO1x", -9999},
        {"CFG_LIRRA_ETYPE_NO 1", -9999},         {"CFG_LIRRA_ETYPE_NO+1", -9999},
        {"CFG_LIRRA_ETYPE_NO-1", -9999},         {"CFG_LIRRA_ETYPE_No1", -9999},
    };
    for (const auto& type : types)
        EXPECT_EQ(IntParam(document, type.key, 3), type.value) << type.key;
}

// The socket counts are the list's at each query: edits between queries
// (a view's, the allocation's) show in the next answer, and the stored
// counts never do.
TEST(Params, SocketCountsFollowTheList) {
    CLirraPlugin lirra;
    lirra.New();
    CLirraConfigs& configs = lirra.Configs();
    CLirraStdDocument* document = lirra.Document();
    // Both stored counts are 7, a number that no case expects, so an answer taken from them
    // instead of the list would fail at once.
    configs.socketBasic.static_tcp_max = 7;
    configs.socketBasic.static_udp_max = 7;
    configs.socketBasic.dynamic_tcp_max = 3;
    const struct {
        std::vector<int> protocols;
        int tcp, udp;
    } cases[] = {
        {{}, 0, 0},
        {{6}, 1, 0},
        {{6, 17, 17, 255}, 1, 2},
        {{17}, 0, 1},
    };
    for (const auto& c : cases) {
        // All cases run on one project, so the list is emptied first. The ID takes the list's size
        // before the push, which gives ID_SOC0, ID_SOC1 and so on. In the third case 6, 17, 17,
        // 255 make one TCP and two UDP sockets; the raw one counts as neither.
        configs.sockets.clear();
        for (int protocol : c.protocols)
            configs.sockets.push_back(Socket("ID_SOC" + std::to_string(configs.sockets.size()), protocol));
        SCOPED_TRACE(c.protocols.size());
        EXPECT_EQ(IntParam(document, "CFG_LIRRA_STATIC_TCP_MAX"), c.tcp);
        EXPECT_EQ(IntParam(document, "CFG_LIRRA_STATIC_UDP_MAX"), c.udp);
        EXPECT_EQ(IntParam(document, "CFG_LIRRA_SOC_TCP_COUNT"), c.tcp);
        EXPECT_EQ(IntParam(document, "CFG_LIRRA_SOC_UDP_COUNT"), c.udp);
        // The stored limits are answered as stored.
        EXPECT_EQ(IntParam(document, "CFG_LIRRA_DYNAMIC_TCP_MAX"), 3);
    }
}

TEST(Params, DispatchRefusesItsOwnQueriesAndUnknownKeys) {
    CLirraPlugin lirra;
    lirra.New();
    int value = -1;
    // The last argument says who asks. The plug-in's own query gets 0 and value keeps its -1, so a
    // refusal writes nothing; unknown and null keys behave alike.
    EXPECT_EQ(lirra.Document()->GetParam("CFG_LIRRA_AVAILABLE", 0, 0, 0, &value, lirra.Plugin()), 0);
    EXPECT_EQ(value, -1);
    EXPECT_EQ(lirra.Document()->GetParam("CFG_LIRRA_UNKNOWN", 0, 0, 0, &value, nullptr), 0);
    EXPECT_EQ(lirra.Document()->GetParam(nullptr, 0, 0, 0, &value, nullptr), 0);
    EXPECT_EQ(value, -1);
    // Another plug-in's query is answered.
    EXPECT_EQ(lirra.Document()->GetParam("CFG_LIRRA_AVAILABLE", 0, 0, 0, &value,
                                         reinterpret_cast<CZoltpApp*>(&value)),
              1);
    EXPECT_EQ(value, 1);
}

// The 300 characters are cut to 254 and a terminator at index 254, so 255 bytes are written at
// most and the 'x' at index 255 must survive.
TEST(Params, TextAnswersStopAt254Characters) {
    CLirraPlugin lirra;
    lirra.New();
    lirra.Configs().initTask = std::string(300, 'T');
    char text[ZOLTP_PARAM_TEXT_SIZE];
    std::memset(text, 'x', sizeof text);
    // Has to stop the test on failure: the buffer is filled with 'x' and has no terminator until
    // an answer is written, so building a string from it would read past its end.
    ASSERT_EQ(lirra.Document()->GetParam("CFG_LIRRA_INITTSK", ZOLTP_VALUE_TEXT, 0, 0, text, nullptr), 1);
    EXPECT_EQ(std::string(text), std::string(254, 'T'));
    EXPECT_EQ(text[255], 'x');
}

// The dispatch tries only the providers of a key: what it answers is what
// trying them all in turn answers, for projects that give the interfaces',
// links' and sockets' providers something to answer.
TEST(Params, DispatchAnswersAsTryingEveryProvider) {
    // The description is needed to construct the plug-in, while make works on the finished object:
    // it calls New() and then fills the lists. The loop keeps to that order.
    struct Case {
        const char* name;
        Description description;
        std::function<void(CLirraPlugin&)> make;
    } cases[] = {
        {"Ethernet and sockets",
         [] {
             Description raw;
             raw.others =
                 R"(<Category name="ExSocket"><Category name="RAW"><Install><file>$(KUVO_CFG)/raw.c</file></Install></Category></Category>)";
             return raw;
         }(),
         [](CLirraPlugin& lirra) {
             lirra.New();
             CZoltNetIf fixed = MakeInterface("ID_NETIF_DEV1", "Ethernet0");
             fixed.ether()->set_mac("12-34-56-78-9A-BC");
             fixed.ether()->ipv4().set_dhcp(false);
             fixed.ether()->ipv4().set_ipaddr("192.168.1.2");
             fixed.ether()->ipv6().set_ip6addr("fe80::1");
             lirra.Configs().interfaces = {fixed, MakeInterface("ID_NETIF_DEV2", "Ethernet1")};
             CZoltSocket raw = Socket("ID_SOC3", 255, "ID_NETIF_DEV2");
             raw.set_ethertypes({0x0800, 0x86DD});
             lirra.Configs().sockets = {Socket("ID_SOC1", 6, "Ethernet0"), Socket("ID_SOC2", 17), raw};
         }},
        {"PPP link", PppStack(),
         [](CLirraPlugin& lirra) {
             NewWithPpp(lirra);
             // The link sits at position 1 behind an Ethernet interface, so the comparison covers
             // a position that the link's keys answer and one that they refuse.
             CZoltNetIf link = MakeInterface("ID_PPP", "PPP1");
             link.ppp()->connection().username = "user";
             PppNetworkingRecord networking;
             networking.autoIp = 1;
             networking.ipLocal = "10.1.2.3";
             link.ppp()->SetNetworking(networking);
             lirra.Configs().interfaces = {MakeInterface("E", "Ethernet0"), link};
         }},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        CLirraPlugin lirra(c.description);
        c.make(lirra);
        // Guards the link between keys and providers: if a key were sent to too few of them, the
        // dispatch would leave it unanswered while trying them all would still find an answer.
        ExpectAnsweredAsTryingEveryProvider(*lirra.Document());
    }
}
