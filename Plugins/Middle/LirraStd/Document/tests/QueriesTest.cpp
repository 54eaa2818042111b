// What the stack asks of the kernel and CPU plug-ins, and what it assumes
// when nobody answers.

#include "LirraDocTestSupport.h"

using namespace lirradoc;
using Lirra::Standard::CZoltNetIf;

namespace {

// Checks what the stack's document answers when it depends on the kernel and CPU plug-ins. The
// earlier tests fill the recording host's maps, keyed by query name and then by index, and call
// the document; a key left out stands for a plug-in that does not answer, which brings out the
// fallback values. Small helpers build network interfaces and a description with the PPP
// extension. The later tests put two plug-in objects side by side, each with its own frame, sink
// and folders, to show that a document reaches its own object's host and files and not the
// other's.
CZoltNetIf Interface(const std::string& id, const std::string& device, uint32_t mtu) {
    CZoltNetIf netIf;
    netIf.set_id(id);
    netIf.set_devname(device);
    netIf.set_mtu(mtu);
    return netIf;
}

// A description with the PPP extension "ppp.dexml" beside it.
Description WithPpp() {
    Description d;
    // The combo box item supplies the device name "Loopback", which the device list shows between
    // the Ethernet and the PPP names.
    d.interface = R"(<Category name="Interface"><Parameter symbol="CFG_EXTENSION_PPP">ppp.dexml</Parameter>
      <Parameter symbol="CFG_LIRRA_IFDEV"><ComboBox name="IDC_CMB_IFDEV" selectedindex="0">
        <Item text="Loopback" data="Loopback.xml"/></ComboBox></Parameter></Category>)";
    return d;
}

// The extension, its selected element allowing devices devices ("" leaves the key out).
void WritePpp(const std::string& folder, const std::string& devices) {
    // The tests write this file before they call New(). With devices empty the whole Parameter
    // element is missing, which is a different case from one with an empty value.
    testsupport::WriteFile(
        folder + "/ppp.dexml",
        "<Settings><Configurations><Category name=\"PPP_v1\">" +
            (devices.empty() ? std::string()
                             : "<Parameter symbol=\"CFG_LIRRA_PPP_DEVMAX\">" + devices + "</Parameter>") +
            "</Category></Configurations></Settings>");
}

} // namespace

TEST(Queries, NetBufferSizeFromTheCpuOrTheLargestMtu) {
    // The size is the frame length plus 77 with the low three bits cleared, a multiple of 8. A CPU
    // answer of 1514 gives 1591, cut to 1584. Without an answer the largest MTU takes its place:
    // 1500 gives 1577, cut to 1576, and 576 gives 653, cut to 648. With no interface, or with MTUs
    // of 0 alone, the result is that of 1500.
    struct Case {
        int cpuAnswer; // negative: the CPU does not answer
        std::vector<uint32_t> mtus;
        int size;
    } cases[] = {
        {1514, {1500}, 1584}, {-1, {1500, 1280}, 1576}, {-1, {}, 1576}, {-1, {0, 0}, 1576}, {-1, {576}, 648},
    };
    for (const Case& c : cases) {
        CLirraPlugin lirra;
        lirra.New();
        for (size_t i = 0; i < c.mtus.size(); ++i)
            lirra.Configs().interfaces.push_back(Interface("IF" + std::to_string(i), "Loopback", c.mtus[i]));
        // The entry is made only for a real answer. Storing a negative number would make the CPU
        // answer with it instead of staying silent.
        if (c.cpuAnswer >= 0)
            lirra.host.cpu.ints["CFG_PERIPH_NETBUF_SIZE"][0] = c.cpuAnswer;
        EXPECT_EQ(lirra.Document()->GetNetBufferSize(), c.size) << c.cpuAnswer;
        EXPECT_EQ(IntParam(lirra.Document(), "CFG_LIRRA_NETBUF_SIZE"), c.size);
    }
}

// The CPU gets the largest MTU to adjust; the plug-in asks as itself.
TEST(Queries, TheBufferQueryCarriesTheLargestMtu) {
    CLirraPlugin lirra;
    lirra.New();
    lirra.Configs().interfaces.push_back(Interface("IF1", "Loopback", 1280));
    lirra.Configs().interfaces.push_back(Interface("IF2", "Loopback", 1400));
    // No CPU answer is set, so the size comes from the MTU that was sent: 1477 cut to 1472.
    EXPECT_EQ(lirra.Document()->GetNetBufferSize(), (1400 + 77) & ~7);
    EXPECT_EQ(lirra.host.carried["CFG_PERIPH_NETBUF_SIZE"], 1400);
    // A list of one entry also shows that the CPU is asked once, not once per interface.
    EXPECT_EQ(lirra.host.askedAsPlugin, std::vector<std::string>{"CFG_PERIPH_NETBUF_SIZE"});
}

TEST(Queries, PppDeviceMaximum) {
    // The maximum is the smaller of the extension's number and the CPU's UART count: 2 and 4 give
    // 2, 8 and 4 give 4. The number may be written in hexadecimal, as 0x2. Without the key the
    // UART count alone decides. A CPU that does not answer gives -1, which is kept apart from an
    // answer of 0, but neither yields names.
    struct Case {
        std::string devices;
        int uarts; // negative: the CPU does not answer
        int maximum;
        std::vector<std::string> names;
    } cases[] = {
        {"2", 4, 2, {"PPP0", "PPP1"}},
        {"8", 4, 4, {"PPP0", "PPP1", "PPP2", "PPP3"}},
        {"0x2", 4, 2, {"PPP0", "PPP1"}},
        {"", 3, 3, {"PPP0", "PPP1", "PPP2"}},
        {"2", -1, -1, {}},
        {"2", 0, 0, {}},
    };
    for (const Case& c : cases) {
        CLirraPlugin lirra(WithPpp());
        WritePpp(lirra.folder, c.devices);
        lirra.New();
        if (c.uarts >= 0)
            lirra.host.cpu.ints["CFG_PERIPH_UART"][0] = c.uarts;
        EXPECT_EQ(lirra.Document()->GetPPPDeviceMax(), c.maximum) << c.devices << " " << c.uarts;
        // Starts with an entry in it to show that the call replaces the list and does not append
        // to it, even when there are no names to give.
        std::vector<std::string> names = {"left over"};
        lirra.Document()->GetPPPDeviceNames(names);
        EXPECT_EQ(names, c.names);
    }
}

// Four UARTs are on offer, yet the maximum is 0. This differs from an extension that is there but
// lacks its device key, where the UART count is used.
TEST(Queries, WithoutThePppExtensionThereAreNoPppDevices) {
    CLirraPlugin lirra;
    lirra.New();
    lirra.host.cpu.ints["CFG_PERIPH_UART"][0] = 4;
    EXPECT_EQ(lirra.Document()->GetPPPDeviceMax(), 0);
    std::vector<std::string> names;
    lirra.Document()->GetPPPDeviceNames(names);
    EXPECT_TRUE(names.empty());
}

TEST(Queries, NetDeviceNamesEthernetThenDescriptionsThenPpp) {
    CLirraPlugin lirra(WithPpp());
    WritePpp(lirra.folder, "1");
    lirra.New();
    // Two Ethernet channels with names and one UART. With the extension's 1 that allows a single
    // PPP device, PPP0.
    lirra.host.cpu.ints = {{"CFG_PERIPH_ETHER", {{0, 2}}}, {"CFG_PERIPH_UART", {{0, 1}}}};
    lirra.host.cpu.texts = {{"CFG_PERIPH_ETHER_NAME", {{0, "Ethernet0"}, {1, "Ethernet1"}}}};
    std::vector<std::string> names;
    lirra.Document()->GetNetDeviceNames(names);
    EXPECT_EQ(names, (std::vector<std::string>{"Ethernet0", "Ethernet1", "Loopback", "PPP0"}));
}

// The CPU reports three channels but gives no name for channel 1. That channel is left out,
// without an empty entry in its place, so positions in the list are not channel numbers: Ethernet2
// is channel 2 but has index 1.
TEST(Queries, EthernetNamesSkipUnansweredOnes) {
    CLirraPlugin lirra;
    lirra.New();
    lirra.host.cpu.ints = {{"CFG_PERIPH_ETHER", {{0, 3}}}};
    lirra.host.cpu.texts = {{"CFG_PERIPH_ETHER_NAME", {{0, "Ethernet0"}, {2, "Ethernet2"}}}};
    std::vector<std::string> names;
    lirra.Document()->GetEtherDeviceNames(names);
    EXPECT_EQ(names, (std::vector<std::string>{"Ethernet0", "Ethernet2"}));
    // The position among the answered names.
    EXPECT_EQ(lirra.Document()->FindEtherDeviceIndex(Interface("A", "Ethernet2", 1500)), 1);
    // Names are compared with their case, so "ethernet0" does not match "Ethernet0", and a name
    // that is not found gives -1.
    EXPECT_EQ(lirra.Document()->FindEtherDeviceIndex(Interface("A", "ethernet0", 1500)), -1);
    // The names could still be answered, but without a channel count none is asked for and the
    // list is emptied.
    lirra.host.cpu.ints.clear();
    lirra.Document()->GetEtherDeviceNames(names);
    EXPECT_TRUE(names.empty());
}

TEST(Queries, KernelTaskIdsOfTheProjectOnly) {
    CLirraPlugin lirra;
    lirra.New();
    // The index carries the second argument of GetKernelTaskIds in its upper half and the task's
    // position in its lower half: 2 gives 0x20000 to 0x20003 for four tasks. Task 1 is dropped
    // because its CFG_TSKEXTNL value is 1, and task 2 because no ID is answered for it, which
    // leaves ID_MAIN and ID_LAST.
    lirra.host.kernel.ints = {{"CFG_TSK_COUNT", {{0x20000, 4}}},
                              {"CFG_TSKEXTNL", {{0x20000, 0}, {0x20001, 1}, {0x20002, 0}, {0x20003, 0}}}};
    lirra.host.kernel.texts = {
        {"CFG_TSKID", {{0x20000, "ID_MAIN"}, {0x20001, "ID_ETH"}, {0x20003, "ID_LAST"}}}};
    std::vector<std::string> ids = {"old"};
    lirra.Document()->GetKernelTaskIds(ids, 2);
    EXPECT_EQ(ids, (std::vector<std::string>{"ID_MAIN", "ID_LAST"}));
    // With 1 the count is asked at another index, where nothing is answered. The IDs from the call
    // before must not survive.
    lirra.Document()->GetKernelTaskIds(ids, 1);
    EXPECT_TRUE(ids.empty());
}

TEST(Queries, UartIdsOfTheChannelsInUse) {
    CLirraPlugin lirra;
    lirra.New();
    // Any use value other than 0 counts as in use, so channels 0 (1) and 2 (5) are taken and
    // channel 1 (0) is not. That makes the two IDs expected below.
    lirra.host.cpu.ints = {{"CFG_PERIPH_UART", {{0, 3}}}, {"CFG_PERIPH_UART_USE", {{0, 1}, {1, 0}, {2, 5}}}};
    lirra.host.cpu.texts = {{"CFG_PERIPH_UARTID", {{-1, "DID_UART"}}}};
    std::vector<std::string> ids;
    lirra.Document()->GetUartIds(ids);
    EXPECT_EQ(ids.size(), 2u);
}

TEST(Queries, CountsAndIdsWithTheirFallbacks) {
    CLirraPlugin lirra;
    lirra.New();
    // While nobody answers, the maximum and the counts of peripherals give -1, so that "unknown"
    // differs from "none". The CPU ID, the receive buffers and the crypto units fall back to 0.
    EXPECT_EQ(lirra.Document()->GetKernelTaskIdMax(), -1);
    EXPECT_EQ(lirra.Document()->GetPeripheralCount("UART"), -1);
    EXPECT_EQ(lirra.Document()->GetUartCount(), -1);
    EXPECT_EQ(lirra.Document()->GetCpuId(), 0);
    EXPECT_EQ(lirra.Document()->GetCpuEtherNetHwOs(), 0);
    EXPECT_EQ(lirra.Document()->GetCpuEtherRxBufferCount(), 0);
    EXPECT_EQ(lirra.Document()->GetCpuCryptoCount(), 0);
    lirra.host.kernel.ints["CFG_TSKID_MAX"][0] = 12;
    // The receive buffers are summed over the Ethernet channels in use: 8 for channel 0 and 4 for
    // channel 2 make 12. The 100 of channel 1 must not count, as its use value is 0.
    lirra.host.cpu.ints = {{"CFG_PERIPH_ETHER", {{0, 3}}},
                           {"CFG_PERIPH_ETHER_USE", {{0, 1}, {1, 0}, {2, 1}}},
                           {"CFG_PERIPH_ETHER_RXBUFFER", {{0, 8}, {1, 100}, {2, 4}}},
                           {"CFG_PERIPH_CAN", {{0, 2}}}};
    lirra.host.cryptoUnits = 2;
    EXPECT_EQ(lirra.Document()->GetKernelTaskIdMax(), 12);
    EXPECT_EQ(lirra.Document()->GetPeripheralCount("CAN"), 2);
    EXPECT_EQ(lirra.Document()->GetCpuEtherRxBufferCount(), 12);
    // The parameter the stack offers to others gives the same sum as the direct call.
    EXPECT_EQ(IntParam(lirra.Document(), "CFG_LIRRA_RXBUFFER_CNT"), 12);
    EXPECT_EQ(lirra.Document()->GetCpuCryptoCount(), 2);
}

TEST(Queries, IpVersionNamesBeginWithIPv4) {
    Description d;
    CLirraPlugin plain(d);
    plain.New();
    std::vector<std::string> names;
    plain.Document()->GetIPVersionNames(names);
    EXPECT_EQ(names, std::vector<std::string>{"IPv4"});
}

TEST(Queries, IpVersionNamesWithIPv6Installed) {
    Description d;
    // An empty IPv6 category is enough for the description to count as having IPv6; the name then
    // follows IPv4.
    d.ipv6 = "<Category name=\"IPv6\"/>";
    CLirraPlugin lirra(d);
    lirra.New();
    std::vector<std::string> names;
    lirra.Document()->GetIPVersionNames(names);
    EXPECT_EQ(names, (std::vector<std::string>{"IPv4", "IPv6"}));
}

TEST(Queries, CoreListOfTheCpu) {
    // For CPU ID 6 the first core is left out: three cores give the IDs 11 and 12, and a single
    // core gives an empty list. For 9210 each reported core is listed, and a count of 0 gives
    // none.
    struct Case {
        int cpuId;
        int cores;
        std::vector<int> ids;
    } cases[] = {
        {9210, 3, {10, 11, 12}},
        {6, 3, {11, 12}},
        {6, 1, {}},
        {9210, 0, {}},
    };
    for (const Case& c : cases) {
        CLirraPlugin lirra;
        lirra.host.cpu.ints = {{"CFG_CPUID", {{0, c.cpuId}}},
                               {"CFG_CPU_CORE_COUNT", {{0, c.cores}}},
                               {"CFG_CPU_COREID", {{0, 10}, {1, 11}, {2, 12}}}};
        lirra.host.cpu.texts = {{"CFG_CPU_CORE", {{0, "A"}, {1, "B"}}}, {"CFG_CPU_CORE_DIR", {{1, "core1"}}}};
        // The answers are set after the plug-in has started, so the document has to be reset to
        // ask for the cores again.
        lirra.Document()->Reset();
        std::vector<int> ids;
        for (const CpuCoreInfo& core : lirra.Document()->GetCpuCores())
            ids.push_back(core.coreId);
        EXPECT_EQ(ids, c.ids) << c.cpuId << " " << c.cores;
        // Because core 0 is skipped here, entry 0 of the list is the CPU's core 1, with name "B"
        // and folder "core1".
        if (c.cpuId == 6 && c.cores == 3) {
            // Unanswered texts leave the entry's texts empty.
            EXPECT_EQ(lirra.Document()->GetCpuCores()[0].coreName, "B");
            EXPECT_EQ(lirra.Document()->GetCpuCores()[0].coreFolder, "core1");
            EXPECT_EQ(lirra.Document()->GetCpuCores()[1].coreName, "");
        }
    }
}

TEST(Queries, CoreQueriesNameThePlugInAsRequester) {
    CLirraPlugin lirra;
    lirra.host.cpu.ints["CFG_CPU_CORE_COUNT"][0] = 1;
    // Drops what was asked before, so that the list below holds the queries of Reset alone. With
    // one core, the count is followed by one query each for its ID, name and folder.
    lirra.host.askedAsPlugin.clear();
    lirra.Document()->Reset();
    EXPECT_EQ(lirra.host.askedAsPlugin, (std::vector<std::string>{"CFG_CPU_CORE_COUNT", "CFG_CPU_COREID",
                                                                  "CFG_CPU_CORE", "CFG_CPU_CORE_DIR"}));
}

namespace {

// One plug-in object with a host frame and a message sink of its own, which
// record what reaches them.
struct HostedStack {
    std::vector<std::string> asked;
    std::vector<const void*> requesters;
    std::vector<std::string> lines;
    // The handler writes into the members above through this, so they are declared before the
    // frame, and an object of this type must stay where it was made: a copied handler would still
    // record into the first one.
    Platform::CMessageWindow frame{[this](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
        if (message == UM_OUTPUT_TEXT) {
            lines.push_back(reinterpret_cast<const ZoltpLogMessage*>(lParam)->text);
            return 1;
        }
        if (message != UM_GET_PLUGIN_VALUE)
            return 0;
        const auto* request = reinterpret_cast<const ZoltpParamRequest*>(lParam);
        asked.push_back(request->key);
        requesters.push_back(request->requester);
        // Other queries are recorded but answered with 0. CFG_CPUID gets the number of queries so
        // far as its value, so the answer itself tells how many have reached this frame.
        if (std::string(request->key) != "CFG_CPUID")
            return 0;
        *static_cast<int*>(request->value) = int(asked.size());
        return 1;
    }};
    Platform::CMessageRecorder messages;
    // Declared last and so destroyed first, while the frame and the message sink it was given
    // still exist.
    CLirraStd plugin;

    HostedStack(const char* root) {
        // The sink is set before the start, so that the warning the start gives lands in messages,
        // where it can be cleared.
        plugin.SetMessageSink(messages);
        const ZoltpHostInfo host{frame.GetSafeHwnd(), ZOLTP_LANG_JAPANESE, root, ""};
        plugin.Start(&host, nullptr, nullptr);
        // The start's warning of the missing plug-in file is not what is looked at here.
        messages.requests.clear();
    }
    CLirraStdDocument& Document() { return *plugin.GetLirraDocument(); }
};

} // namespace

// Two plug-in objects side by side in one process: the document each holds
// asks its own host, names its own object as the requester, expands with its
// own folders and tells its own sink and log, never the other's.
TEST(Queries, TwoPluginObjectsEachReachOnlyTheirOwnHost) {
    HostedStack first("/first");
    HostedStack second("/second");

    // The answer 1 means this was the first query to reach the frame; the start had sent none.
    EXPECT_EQ(first.Document().GetCpuId(), 1);
    EXPECT_EQ(first.asked, std::vector<std::string>{"CFG_CPUID"});
    EXPECT_TRUE(second.asked.empty());

    second.Document().LoadCpuCores();
    ASSERT_FALSE(second.asked.empty());
    EXPECT_EQ(second.asked.front(), "CFG_CPU_CORE_COUNT");
    // The requester is passed as an untyped pointer to the CZoltpApp part of the object. The cast
    // to that base comes first, because a base part may lie at another address than the whole
    // object.
    EXPECT_EQ(second.requesters.front(), static_cast<const void*>(static_cast<CZoltpApp*>(&second.plugin)));
    // Still the one query from above: loading the second document's cores did not reach the first
    // host.
    EXPECT_EQ(first.asked.size(), 1u);

    EXPECT_EQ(first.Document().ExpandPathMacros("$(KUVO_ROOT)/x"), "/first/x");
    EXPECT_EQ(second.Document().ExpandPathMacros("$(KUVO_ROOT)/x"), "/second/x");

    // A certificate file that cannot be read: told to the one attended sink,
    // logged through the other object's host.
    second.messages.attended = false;
    const std::string missing = testsupport::TestWorkFolder() + "/missing.pem";
    EXPECT_EQ(first.Document().GetDerFile(missing, CertificateSlot::Certificate), "");
    EXPECT_EQ(second.Document().GetDerFile(missing, CertificateSlot::Certificate), "");
    // Both calls return an empty path, but each failure is told once and in one place: the
    // attended object shows a message and logs nothing, the unattended one logs a line and shows
    // nothing.
    ASSERT_EQ(first.messages.requests.size(), 1u);
    EXPECT_TRUE(first.lines.empty());
    EXPECT_TRUE(second.messages.requests.empty());
    ASSERT_EQ(second.lines.size(), 1u);
    EXPECT_NE(second.lines.front().find("missing.pem"), std::string::npos) << second.lines.front();

    // A document on its own reaches nobody.
    CLirraStdDocument alone;
    // Without a plug-in object there is no host to ask, so the fallback 0 comes back and the
    // requester is null.
    EXPECT_EQ(alone.GetCpuId(), 0);
    EXPECT_EQ(alone.Host().Requester(), nullptr);
    EXPECT_EQ(first.asked.size(), 1u);
}

// Two plug-in objects installed in different folders, each document holding
// the same description: an application and the forwarding count as installed
// where their files are under the folder of the document's own object.
TEST(Queries, EachDocumentFindsTheInstalledFilesUnderItsOwnFolder) {
    const std::string work = testsupport::TestWorkFolder();
    // The files are empty, since it is enough that they exist. The folder "without" gets neither
    // of them.
    testsupport::WriteFile(work + "/with/lirra_httpd.c", "");
    testsupport::WriteFile(work + "/with/lirra_forward.c", "");
    Description d;
    // The same macro text leads to a different path in each document, because KUVO_ROOT expands to
    // the root its own object was started with.
    d.netapps = R"(<Category name="NetApplication">
      <Category name="HTTPd"><Install><file>$(KUVO_ROOT)/lirra_httpd.c</file></Install></Category>
    </Category>)";
    d.others =
        R"(<Category name="Forwarding"><Install><file>$(KUVO_ROOT)/lirra_forward.c</file></Install></Category>)";
    const std::string description = work + "/LirraStd.dexml";
    testsupport::WriteFile(description, DescriptionText(d));

    HostedStack with((work + "/with").c_str());
    HostedStack without((work + "/without").c_str());
    // These objects were started without a plug-in file, so the shared description is loaded into
    // each document by hand.
    for (HostedStack* stack : {&with, &without}) {
        ZoltErrors errors;
        ASSERT_TRUE(stack->Document().LoadDescription(description.c_str(), errors));
    }
    // A missing list or application counts as not installed as well. The check on the first object
    // shows that the description does contain HTTPd, so the false for the second comes from its
    // folder.
    const auto httpd = [](HostedStack& stack) {
        const DEXML::CZoltDexmlNetAppList* list = stack.Document().GetLirraSettings().GetNetAppList();
        const DEXML::CZoltDexmlNetApp* app = list ? list->FindNetApp("", "HTTPd") : nullptr;
        return app && app->IsAvailable();
    };
    EXPECT_TRUE(httpd(with));
    EXPECT_FALSE(httpd(without));
    EXPECT_TRUE(with.Document().IsForwardingAvailable());
    EXPECT_FALSE(without.Document().IsForwardingAvailable());
}
