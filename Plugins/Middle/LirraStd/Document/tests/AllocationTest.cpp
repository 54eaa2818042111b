// The kernel objects the stack keeps in the kernel plug-in: switching the
// stack on and off, moving it to another core, the network-buffer pools, net
// devices, PPP links and SSL, and the CPU's Ethernet and crypto controls.

#include "LirraDocTestSupport.h"
#include "PluginFramework/testsupport/DocumentSteps.h"

#include <set>
#include <sstream>

using namespace lirradoc;
using namespace Lirra::Standard;

namespace {

// Net devices Ethernet0 (a task, a mailbox, a flag) and Loopback (nothing).
Description WithNetDevices() {
    // The combo box lists the device files by name. Ethernet0.xml must exist in the plug-in
    // folder, which WriteEthernet0 sees to. Nothing here writes Loopback.xml, and the loopback
    // device adds no kernel object.
    Description d;
    d.interface = R"(<Category name="Interface">
      <Parameter symbol="CFG_LIRRA_IFDEV"><ComboBox name="IDC_CMB_IFDEV" selectedindex="0">
        <Item text="Ethernet0" data="Ethernet0.xml"/><Item text="Loopback" data="Loopback.xml"/>
      </ComboBox></Parameter></Category>)";
    return d;
}

// Call this before New(), as the tests here do, so that the device file is in place when the
// plug-in starts. The device's objects are reported in the order written here: task, mailbox,
// event flag. They carry ext=0, while the stack's own objects carry ext=1.
void WriteEthernet0(const std::string& folder) {
    testsupport::WriteFile(folder + "/Ethernet0.xml", R"(<NetDevice name="Ethernet0">
      <Driver><operation>eth_open</operation></Driver>
      <Task name="r" CFG_TSKID="ID_ETH0_RCV"><CFG_ITSKPRI>3</CFG_ITSKPRI></Task>
      <Mailbox name="m" CFG_MBXID="ID_ETH0_MBX"><CFG_MBXATR>0</CFG_MBXATR></Mailbox>
      <EventFlag name="f" CFG_FLGID="ID_ETH0_FLG"><CFG_FLGATR>2</CFG_FLGATR></EventFlag></NetDevice>)");
}

// A CPU with Ethernet0 and Ethernet1, Ethernet0 in use with 4 receive buffers.
void CpuWithTwoControllers(CRecordingHost& host) {
    // Each symbol maps an index to the CPU's answer: two controllers, of which only index 0 is in
    // use. The receive buffers of index 1 are there to show that an unused controller is not
    // counted: the pools grow by 4, not by 8.
    host.cpu.ints = {{"CFG_PERIPH_ETHER", {{0, 2}}},
                     {"CFG_PERIPH_ETHER_USE", {{0, 1}, {1, 0}}},
                     {"CFG_PERIPH_ETHER_RXBUFFER", {{0, 4}, {1, 4}}}};
    host.cpu.texts = {{"CFG_PERIPH_ETHER_NAME", {{0, "Ethernet0"}, {1, "Ethernet1"}}}};
}

// A printf pattern with three arguments: the version twice, then the text of further categories.
// The braces around n are no printf field. They stay in the file, and the plug-in puts the device
// number there, so PPP1 gets ID_PPP1_SEM. The version is part of the task's ID alone, so only the
// tasks tell one version's objects from another's.
const char* const kPpp = R"(<Settings><Configurations><Category name="PPP_v%d">
  <Task name="t" CFG_TSKID="ID_PPP{n}_TSK_V%d"/><Semaphore name="s" CFG_SEMID="ID_PPP{n}_SEM"/>
  <EventFlag name="f" CFG_FLGID="ID_PPP{n}_FLG"/><Mailbox name="m" CFG_MBXID="ID_PPP{n}_MBX"/>
</Category>%s</Configurations></Settings>)";

std::string PppText(int selected) {
    // Versions 1 up to selected, each installed.
    std::string extra;
    // The older versions come after the selected one and have just a task. With selected 1 the
    // loop adds nothing; with selected 2 it adds PPP_v1, whose task is ID_PPP{n}_TSK_V1.
    for (int v = 1; v < selected; ++v)
        extra += "<Category name=\"PPP_v" + std::to_string(v) +
                 "\"><Task name=\"t\" CFG_TSKID=\"ID_PPP{n}_TSK_V" + std::to_string(v) + "\"/></Category>";
    // snprintf cuts the text at 2047 characters, which would leave broken XML, so the buffer has
    // to grow with the pattern or the number of versions.
    char text[2048];
    std::snprintf(text, sizeof text, kPpp, selected, selected, extra.c_str());
    return text;
}

// The parameter only names the PPP description. A test using this must write ppp.dexml, with
// PppText, into the plug-in folder before New().
Description WithPpp() {
    Description d;
    d.interface =
        R"(<Category name="Interface"><Parameter symbol="CFG_EXTENSION_PPP">ppp.dexml</Parameter></Category>)";
    return d;
}

} // namespace

// Kernel messages carry the core in the upper 16 bits and the object kind in the lower ones: 0
// task, 1 semaphore, 2 event flag, 4 mailbox, 8 memory pool. Core 2 and a pool therefore give
// 0x20008. The Ethernet control is packed the other way round, with the core in the lower half, so
// controller 0 on core 2 is 0x2.
TEST(Allocation, SwitchingTheStackOnSendsTheGeneralObjectsWithTheCore) {
    CLirraPlugin lirra;
    lirra.New();
    lirra.Document()->Allocation().SetStackUse(true, 2);
    EXPECT_TRUE(lirra.Configs().use);
    const std::vector<std::string> expected = {
        "set 2 CFG_PERIPH_ETHER_SET_USE 0x2 1",   "add 0x20000 TSK ID_LIRRA_TSK ext=1",
        "add 0x20001 SEM ID_LIRRA_SEM ext=1",     "add 0x20008 MPF ID_LIRRA_MPF ext=1 blkcnt=4 blksz=1576",
        "add 0x20001 SEM ID_LIRRA_STS_SEM ext=1",
    };
    // Questions put to the CPU are recorded among the commands. They are left out here so that the
    // test fixes only the order of what changes something.
    std::vector<std::string> sent;
    for (const std::string& message : lirra.host.messages)
        if (message.rfind("add ", 0) == 0 || message.rfind("set ", 0) == 0)
            sent.push_back(message);
    // More messages follow from the default interface, so only the beginning is compared. This
    // check has to come first, since begin() plus the expected size must not pass the end.
    ASSERT_GE(sent.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(sent.begin(), sent.begin() + long(expected.size())), expected);
    // Then the default interface (the loopback here: the CPU names no Ethernet).
    ASSERT_EQ(lirra.Configs().interfaces.size(), 1u);
    EXPECT_EQ(lirra.Configs().interfaces[0].devname(), "Loopback");
}

TEST(Allocation, TheCoreIsSixteenBits) {
    CLirraPlugin lirra;
    lirra.New();
    // Only the lower 16 bits of the core survive the shift into the upper half: 0x10003 becomes
    // 0x30000, the same word as for core 3.
    lirra.Document()->Allocation().SetGeneralKernelObjects(true, 0x10003);
    EXPECT_EQ(lirra.host.Objects()[0], "add 0x30000 TSK ID_LIRRA_TSK ext=1");
}

TEST(Allocation, PoolsCountTheBuffersInForceThenTheReceiveBuffers) {
    CLirraPlugin lirra(WithNetDevices());
    WriteEthernet0(lirra.folder);
    lirra.New();
    // The CPU's answers are set after New() and before the stack goes on, because switching on is
    // what asks for the Ethernet names and buffers.
    CpuWithTwoControllers(lirra.host);
    // The custom options count only while customize is set. Without it the pool would start from
    // the 4 buffers seen in the other tests instead of 16.
    lirra.Configs().customize = true;
    lirra.Configs().customOptions.CFG_LIRRA_NETBUF_CNT = 16;
    lirra.Document()->Allocation().SetStackUse(true, 0);
    const std::vector<std::string> pools = lirra.host.Recorded("add 0x8 MPF");
    ASSERT_EQ(pools.size(), 2u);
    EXPECT_EQ(pools[0], "add 0x8 MPF ID_LIRRA_MPF ext=1 blkcnt=16 blksz=1576");
    // The default interface's change sends them again with Ethernet0's 4 receive buffers.
    EXPECT_EQ(pools[1], "add 0x8 MPF ID_LIRRA_MPF ext=1 blkcnt=20 blksz=1576");
    // Taken in place: an update, never a removal that would move the pool in the kernel's list.
    EXPECT_EQ(lirra.host.Recorded("update 0x8 MPF"),
              std::vector<std::string>{"update 0x8 MPF ID_LIRRA_MPF ext=1 blkcnt=20 blksz=1576"});
    EXPECT_TRUE(lirra.host.Recorded("remove 0x8 MPF").empty());
}

// The count is passed in by the caller and added to the buffers in force: 4 + 4 = 8. The use flag
// is set directly rather than through SetStackUse, so the pool is the only object in the record.
TEST(Allocation, ExtraBuffersOnlyWhileTheStackIsOn) {
    CLirraPlugin lirra;
    lirra.New();
    lirra.Document()->Allocation().AddNetBufferCount(4);
    EXPECT_TRUE(lirra.host.Objects().empty());
    lirra.Configs().use = true;
    lirra.Document()->Allocation().AddNetBufferCount(4);
    // A changed count goes out as a pair, an add and then an update with the same values, so that
    // a pool already in the kernel's list takes the new count too.
    EXPECT_EQ(lirra.host.Objects(),
              (std::vector<std::string>{"add 0x8 MPF ID_LIRRA_MPF ext=1 blkcnt=8 blksz=1576",
                                        "update 0x8 MPF ID_LIRRA_MPF ext=1 blkcnt=8 blksz=1576"}));
    // Nobody asks the CPU for its receive buffers here.
    EXPECT_TRUE(lirra.host.Recorded("ask 2 CFG_PERIPH_ETHER ").empty());
}

TEST(Allocation, WithoutGeneralTheStackStillSwitchesOn) {
    Description d;
    // With the general category empty there is no task, semaphore or pool to send. The Ethernet
    // control and the default interface do not depend on it and must still come.
    d.general.clear();
    CLirraPlugin lirra(d);
    lirra.New();
    lirra.Document()->Allocation().SetStackUse(true, 0);
    EXPECT_TRUE(lirra.Configs().use);
    EXPECT_EQ(lirra.host.Recorded("set 2 CFG_PERIPH_ETHER_SET_USE").front(),
              "set 2 CFG_PERIPH_ETHER_SET_USE 0x0 1");
    EXPECT_TRUE(lirra.host.Recorded("add 0x0 TSK").empty());
    EXPECT_TRUE(lirra.host.Recorded("add 0x1 SEM").empty());
    EXPECT_EQ(lirra.Configs().interfaces.size(), 1u);
}

TEST(Allocation, SwitchingTheStackOffRemovesEverything) {
    CLirraPlugin lirra(WithNetDevices());
    WriteEthernet0(lirra.folder);
    lirra.New();
    CpuWithTwoControllers(lirra.host);
    lirra.Document()->Allocation().SetStackUse(true, 0);
    ASSERT_EQ(lirra.Configs().interfaces[0].devname(), "Ethernet0");
    // The socket and the SSL flag are put straight into the configuration, which sends nothing.
    // Clearing the record then leaves only the messages of switching off.
    lirra.Configs().sockets.push_back(CZoltSocket());
    lirra.Configs().ssl.enable = true;
    lirra.host.Clear();

    lirra.Document()->Allocation().SetStackUse(false, 0);
    EXPECT_FALSE(lirra.Configs().use);
    EXPECT_FALSE(lirra.Configs().ssl.enable);
    EXPECT_TRUE(lirra.Configs().interfaces.empty());
    EXPECT_TRUE(lirra.Configs().sockets.empty());
    // The general objects go first and the device's after them, the reverse of a core change. The
    // pool is named with the plain count of 4, although the interface had raised it to 8. No SSL
    // object appears, because this folder has no SSL description.
    EXPECT_EQ(lirra.host.Objects(), (std::vector<std::string>{
                                        "remove 0x0 TSK ID_LIRRA_TSK ext=1",
                                        "remove 0x1 SEM ID_LIRRA_SEM ext=1",
                                        "remove 0x8 MPF ID_LIRRA_MPF ext=1 blkcnt=4 blksz=1576",
                                        "remove 0x1 SEM ID_LIRRA_STS_SEM ext=1",
                                        "remove 0x0 TSK ID_ETH0_RCV ext=0",
                                        "remove 0x4 MBX ID_ETH0_MBX ext=0",
                                        "remove 0x2 FLG ID_ETH0_FLG ext=0",
                                    }));
    EXPECT_EQ(lirra.host.Recorded("set 2"), std::vector<std::string>{"set 2 CFG_PERIPH_ETHER_SET_USE 0x0 0"});
}

TEST(Allocation, SwitchingTheStackOffRemovesTheObjectsOfEveryPppDevice) {
    CLirraPlugin lirra(WithPpp());
    testsupport::WriteFile(lirra.folder + "/ppp.dexml", PppText(1));
    lirra.New();
    // Two UARTs make PPP0 and PPP1 possible devices, whether an interface uses them or not. PPP5
    // lies beyond that number and is found only through its interface. PPP1 is reached both ways
    // but must be removed just once.
    lirra.host.cpu.ints["CFG_PERIPH_UART"][0] = 2;
    lirra.Configs().use = true;
    lirra.Configs().interfaces = {MakeInterface("ID_PPP", "PPP1"), MakeInterface("ID_PPP5", "PPP5")};
    lirra.Document()->Allocation().SetStackUse(false, 0);
    const std::vector<std::string> tasks = lirra.host.Recorded("remove 0x0 TSK ID_PPP");
    EXPECT_EQ(tasks, (std::vector<std::string>{"remove 0x0 TSK ID_PPP0_TSK_V1 ext=1",
                                               "remove 0x0 TSK ID_PPP1_TSK_V1 ext=1",
                                               "remove 0x0 TSK ID_PPP5_TSK_V1 ext=1"}));
}

TEST(Allocation, ACoreChangeWhileTheStackIsOffDoesNothing) {
    CLirraPlugin lirra;
    lirra.New();
    lirra.Configs().initTask = "ID_MAIN";
    lirra.Document()->Allocation().ChangeCore(0, 1);
    // The record is not cleared after New(), so this also holds that creating a document sends the
    // host no message. The core and the initial task must stay as they were, not just the kernel's
    // objects.
    EXPECT_TRUE(lirra.host.messages.empty());
    EXPECT_EQ(lirra.Configs().coreId, 0);
    EXPECT_EQ(lirra.Configs().initTask, "ID_MAIN");
}

TEST(Allocation, ACoreChangeMovesTheObjects) {
    CLirraPlugin lirra(WithNetDevices());
    WriteEthernet0(lirra.folder);
    lirra.New();
    CpuWithTwoControllers(lirra.host);
    lirra.Document()->Allocation().SetStackUse(true, 0);
    lirra.Configs().initTask = "ID_MAIN";
    // From here the record holds the move alone: everything is removed under core 0 and then added
    // under core 1.
    lirra.host.Clear();
    lirra.Document()->Allocation().ChangeCore(0, 1);
    EXPECT_EQ(lirra.Configs().coreId, 1);
    EXPECT_EQ(lirra.Configs().initTask, "");
    const std::vector<std::string> objects = lirra.host.Objects();
    // Guards the two indexed reads below. Entries 0 to 2 are the device's task, mailbox and flag,
    // so the stack's own task is entry 3.
    ASSERT_GE(objects.size(), 8u);
    EXPECT_EQ(objects[0], "remove 0x0 TSK ID_ETH0_RCV ext=0");
    EXPECT_EQ(objects[3], "remove 0x0 TSK ID_LIRRA_TSK ext=1");
    // The old core gives up controller 0 by its index. The new core is told with index -1, which
    // fills the upper half: 0xFFFF0000 with core 1 is 0xFFFF0001.
    EXPECT_EQ(lirra.host.Recorded("set 2"),
              (std::vector<std::string>{"set 2 CFG_PERIPH_ETHER_SET_USE 0x0 0",
                                        "set 2 CFG_PERIPH_ETHER_SET_USE 0xFFFF0001 1"}));
    // The device's objects and the general ones come back on core 1; the pools
    // last with the Ethernet channels' receive buffers counted in, as after an
    // interface change (with the buffer count alone they would be too few).
    EXPECT_EQ(lirra.host.Recorded("add 0x10000 TSK"),
              (std::vector<std::string>{"add 0x10000 TSK ID_ETH0_RCV ext=0",
                                        "add 0x10000 TSK ID_LIRRA_TSK ext=1"}));
    EXPECT_EQ(lirra.host.Recorded("add 0x10008 MPF"),
              (std::vector<std::string>{"add 0x10008 MPF ID_LIRRA_MPF ext=1 blkcnt=4 blksz=1576",
                                        "add 0x10008 MPF ID_LIRRA_MPF ext=1 blkcnt=8 blksz=1576"}));
}

// The value is the controller index in the upper 16 bits and the core in the lower ones, so index
// 1 on core 0 is 0x10000. The last number tells whether the controller is used. For a real index,
// an interface must sit on that very controller: Ethernet1 does not count for index 0. For index
// -1, a wireless LAN interface is enough, while PPP or no interface gives 0.
TEST(Allocation, EthernetUseIndexPacking) {
    struct Case {
        std::vector<std::string> devices;
        int core;
        int index;
        std::string sent;
    } cases[] = {
        {{"Ethernet1"}, 0, 1, "set 2 CFG_PERIPH_ETHER_SET_USE 0x10000 1"},
        {{"Ethernet1"}, 0, 0, "set 2 CFG_PERIPH_ETHER_SET_USE 0x0 0"},
        {{"WirelessLAN0"}, 3, -1, "set 2 CFG_PERIPH_ETHER_SET_USE 0xFFFF0003 1"},
        {{"PPP0"}, 3, -1, "set 2 CFG_PERIPH_ETHER_SET_USE 0xFFFF0003 0"},
        {{}, 0, -1, "set 2 CFG_PERIPH_ETHER_SET_USE 0xFFFF0000 0"},
    };
    for (const Case& c : cases) {
        // A new plug-in for each case keeps interfaces and messages of the previous one out of the
        // comparison, which expects exactly one command.
        CLirraPlugin lirra;
        lirra.New();
        CpuWithTwoControllers(lirra.host);
        for (const std::string& device : c.devices)
            lirra.Configs().interfaces.push_back(MakeInterface("ID_" + device, device));
        lirra.Document()->Allocation().UpdateCpuEtherUse(c.core, c.index);
        EXPECT_EQ(lirra.host.Recorded("set 2"), std::vector<std::string>{c.sent}) << c.sent;
    }
}

TEST(Allocation, NetDevicesNoInterfaceUsesAreRemoved) {
    CLirraPlugin lirra(WithNetDevices());
    WriteEthernet0(lirra.folder);
    lirra.New();
    // Only the loopback is in use, so Ethernet0's objects have to go. They were never added in
    // this test: the removal is sent for a device no interface uses, without asking whether its
    // objects exist.
    lirra.Configs().interfaces = {MakeInterface("A", "Loopback")};
    lirra.Document()->Allocation().UpdateCpuEtherUse(0, -1);
    EXPECT_EQ(lirra.host.Objects(), (std::vector<std::string>{"remove 0x0 TSK ID_ETH0_RCV ext=0",
                                                              "remove 0x4 MBX ID_ETH0_MBX ext=0",
                                                              "remove 0x2 FLG ID_ETH0_FLG ext=0"}));
}

TEST(Allocation, PppObjectsAreRebuiltWithoutACore) {
    CLirraPlugin lirra(WithPpp());
    testsupport::WriteFile(lirra.folder + "/ppp.dexml", PppText(1));
    lirra.New();
    lirra.host.cpu.ints["CFG_PERIPH_UART"][0] = 2;
    // Core 5 would show as 0x5 in the upper half of each word if it were used. The expected words
    // have nothing there, because PPP objects are sent without a core.
    lirra.Configs().coreId = 5;
    lirra.Configs().interfaces = {MakeInterface("A", "PPP1"), MakeInterface("B", "Ethernet0")};
    lirra.Document()->Allocation().UpdatePPPKernelObjects();
    // All removals come before the first add. Both UART devices are cleared, and only PPP1, which
    // has an interface, is built again. The Ethernet interface adds nothing here. Within a device
    // the order is that of the description: task, semaphore, flag, mailbox.
    EXPECT_EQ(lirra.host.Objects(), (std::vector<std::string>{
                                        "remove 0x0 TSK ID_PPP0_TSK_V1 ext=1",
                                        "remove 0x1 SEM ID_PPP0_SEM ext=1",
                                        "remove 0x2 FLG ID_PPP0_FLG ext=1",
                                        "remove 0x4 MBX ID_PPP0_MBX ext=1",
                                        "remove 0x0 TSK ID_PPP1_TSK_V1 ext=1",
                                        "remove 0x1 SEM ID_PPP1_SEM ext=1",
                                        "remove 0x2 FLG ID_PPP1_FLG ext=1",
                                        "remove 0x4 MBX ID_PPP1_MBX ext=1",
                                        "add 0x0 TSK ID_PPP1_TSK_V1 ext=1",
                                        "add 0x1 SEM ID_PPP1_SEM ext=1",
                                        "add 0x2 FLG ID_PPP1_FLG ext=1",
                                        "add 0x4 MBX ID_PPP1_MBX ext=1",
                                    }));
}

TEST(Allocation, AnOlderPppVersionIsReplacedOnOpen) {
    CLirraPlugin lirra(WithPpp());
    testsupport::WriteFile(lirra.folder + "/ppp.dexml", PppText(2));
    lirra.New();
    // The rest of the test needs the installed version to be newer than the project's, so it stops
    // here if the description did not select version 2.
    ASSERT_EQ(lirra.Document()->GetPPPSettings().GetVersion(), 2);
    lirra.Configs().use = true;
    // Makes the project look as if it was last saved with version 1. The PPP0 interface is needed
    // as well: no UART count is set, so the interface is what brings the device's objects in.
    lirra.Configs().pppVersion = 1;
    lirra.Configs().interfaces = {MakeInterface("A", "PPP0")};
    const std::string project = lirra.folder + "/p.tvc";
    // Saving goes into an existing project, so a file with an empty root element is written first.
    testsupport::WriteFile(project, "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<KuvoProject/>\n");
    ASSERT_TRUE(testsupport::Saved(*lirra.Document(), project));
    // The document is reset and given its description again, so that the opening works from the
    // saved project. Clearing the record afterwards leaves only what opening sends.
    lirra.Document()->Reset();
    ASSERT_TRUE(testsupport::DescriptionLoaded(*lirra.Document(), lirra.folder + "/LirraStd.dexml"));
    lirra.host.Clear();
    ASSERT_TRUE(testsupport::Opened(*lirra.Document(), project));
    EXPECT_EQ(lirra.Configs().pppVersion, 2);
    // Removed as versions 1 and 2 name them (3 names none), then added as version 2.
    EXPECT_EQ(lirra.host.Recorded("remove 0x0 TSK"),
              (std::vector<std::string>{"remove 0x0 TSK ID_PPP0_TSK_V1 ext=1",
                                        "remove 0x0 TSK ID_PPP0_TSK_V2 ext=1"}));
    EXPECT_EQ(lirra.host.Recorded("add 0x0 TSK"),
              std::vector<std::string>{"add 0x0 TSK ID_PPP0_TSK_V2 ext=1"});
    EXPECT_EQ(lirra.Document()->GetPPPSettings().GetSelectedName(), "PPP_v2");
}

TEST(Allocation, SslObjectsAndTheCryptoUnit) {
    CLirraPlugin lirra;
    // The SSL description lies in its own subfolder and must be written before New(). Its pool
    // states neither count nor size, and goes out with 1 block of 512 bytes.
    testsupport::WriteFile(lirra.folder + "/ssl/LirraSsl.dexml",
                           "<Settings><Configurations><Category name=\"SSL\">"
                           "<Semaphore name=\"s\" CFG_SEMID=\"ID_SSL_SEM\"/>"
                           "<FixedMemPool name=\"p\" CFG_MPFID=\"ID_SSL_MPF\"/>"
                           "</Category></Configurations></Settings>");
    lirra.New();
    lirra.Document()->Allocation().SetSSLKernelObjects(true);
    // No crypto unit answered: the CPU is not told.
    EXPECT_EQ(lirra.host.Objects(),
              (std::vector<std::string>{"add 0x1 SEM ID_SSL_SEM ext=1",
                                        "add 0x8 MPF ID_SSL_MPF ext=1 blkcnt=1 blksz=512"}));
    EXPECT_TRUE(lirra.host.Recorded("control 2 CFG_PERIPH cryp 1").empty());
    lirra.Document()->Allocation().SetCpuHashMemPool(3);
    EXPECT_TRUE(lirra.host.Recorded("control 2 CFG_CPU_LIRRA").empty());

    // The same calls now reach the CPU, since one crypto unit answers. Switching SSL off sends the
    // unit the value 0.
    lirra.host.cryptoUnits = 1;
    lirra.host.Clear();
    lirra.Document()->Allocation().SetSSLKernelObjects(false);
    EXPECT_EQ(lirra.host.Recorded("control 2 CFG_PERIPH cryp 1"),
              std::vector<std::string>{"control 2 CFG_PERIPH cryp 1 0x0"});
    lirra.Document()->Allocation().SetCpuHashMemPool(3);
    EXPECT_EQ(lirra.host.Recorded("control 2 CFG_CPU_LIRRA"),
              std::vector<std::string>{"control 2 CFG_CPU_LIRRA HASH_MPF 1 0x0"});

    lirra.host.Clear();
    // The block size comes first in the call and the block count second, while the message prints
    // them the other way round. As with the network buffers, the change is an add followed by an
    // update.
    lirra.Document()->Allocation().UpdateSSLMemPool(1576, 12);
    EXPECT_EQ(lirra.host.Objects(),
              (std::vector<std::string>{"add 0x8 MPF ID_SSL_MPF ext=1 blkcnt=12 blksz=1576",
                                        "update 0x8 MPF ID_SSL_MPF ext=1 blkcnt=12 blksz=1576"}));
}

TEST(Allocation, WithoutSslOrItsPoolNothingIsSent) {
    CLirraPlugin lirra;
    lirra.New();
    // A crypto unit is present, so the silence checked below comes from the absent SSL description
    // and not from the CPU. Without SSL objects the unit must not be switched on either.
    lirra.host.cryptoUnits = 1;
    lirra.Document()->Allocation().SetSSLKernelObjects(true);
    lirra.Document()->Allocation().UpdateSSLMemPool(1576, 12);
    EXPECT_TRUE(lirra.host.Objects().empty());
    EXPECT_TRUE(lirra.host.Recorded("control 2 CFG_PERIPH cryp 1").empty());
}

namespace {

// The kind word, kind and ID of a kernel-object message ("0x8 MPF ID_LIRRA_MPF").
std::string Identity(const std::string& message) {
    // The verb and everything after the ID are dropped, so that an add and a removal of one object
    // compare equal even when their block counts differ. "add 0x8 MPF ID_LIRRA_MPF ext=1 blkcnt=8"
    // and the removal with blkcnt=4 both give "0x8 MPF ID_LIRRA_MPF".
    std::istringstream words(message);
    std::string verb, word, kind, id;
    words >> verb >> word >> kind >> id;
    return word + " " + kind + " " + id;
}

} // namespace

TEST(Allocation, WorksOnTheDocumentItIsMadeWithAndSwitchingOffTakesBackWhatItAdded) {
    CLirraPlugin lirra(WithNetDevices());
    WriteEthernet0(lirra.folder);
    lirra.New();
    CpuWithTwoControllers(lirra.host);
    // A document of its own, not the plug-in's, and an allocation over its parts;
    // it reaches the kernel and the CPU through the plug-in object's host.
    CLirraStdDocument own;
    // The application object and the folder are set before the description is loaded, and the
    // allocation is made last, from the finished document's parts. Being declared after the
    // document, it is also destroyed before it.
    own.SetApp(lirra.Plugin());
    own.SetPluginFolder(lirra.folder);
    ASSERT_TRUE(testsupport::DescriptionLoaded(own, (lirra.folder + "/LirraStd.dexml")));
    CLirraAllocation allocation(own, own.GetLirraConfigs(), own.GetLirraSettings(), own.GetPPPSettings(),
                                own.GetSSLSettings(), own.GetKernelResource());

    allocation.SetStackUse(true, 0);
    allocation.SetDHCPClientSockets(true);
    // A reference, not a copy: the same name is read again after switching off and must show the
    // emptied configuration.
    const CLirraConfigs& configs = own.GetLirraConfigs();
    EXPECT_TRUE(configs.use);
    ASSERT_EQ(configs.interfaces.size(), 1u);
    EXPECT_EQ(configs.interfaces[0].devname(), "Ethernet0");
    ASSERT_EQ(configs.sockets.size(), 1u);
    EXPECT_EQ(configs.sockets[0].socid(), "ID_SOC_DHCP");
    // The plug-in's document is left as it was.
    EXPECT_FALSE(lirra.Configs().use);
    EXPECT_TRUE(lirra.Configs().interfaces.empty());
    EXPECT_TRUE(lirra.Configs().sockets.empty());

    // A set, because the pool is added twice, first with the plain count and again once the
    // interface's receive buffers are known. Both adds are one object.
    std::set<std::string> added;
    for (const std::string& message : lirra.host.Recorded("add "))
        added.insert(Identity(message));
    ASSERT_EQ(added,
              (std::set<std::string>{"0x0 TSK ID_LIRRA_TSK", "0x1 SEM ID_LIRRA_SEM", "0x8 MPF ID_LIRRA_MPF",
                                     "0x1 SEM ID_LIRRA_STS_SEM", "0x0 TSK ID_ETH0_RCV", "0x4 MBX ID_ETH0_MBX",
                                     "0x2 FLG ID_ETH0_FLG"}));
    // Drops the adds of switching on. Otherwise the later check that switching off adds nothing
    // could not hold.
    lirra.host.Clear();

    allocation.SetStackUse(false, 0);
    std::set<std::string> removed;
    for (const std::string& message : lirra.host.Recorded("remove "))
        removed.insert(Identity(message));
    // Equality works in both directions: an object left behind in the kernel fails it, and so does
    // the removal of one that was never added.
    EXPECT_EQ(removed, added);
    EXPECT_TRUE(lirra.host.Recorded("add ").empty());
    EXPECT_FALSE(configs.use);
    EXPECT_TRUE(configs.interfaces.empty());
    EXPECT_TRUE(configs.sockets.empty());
}
