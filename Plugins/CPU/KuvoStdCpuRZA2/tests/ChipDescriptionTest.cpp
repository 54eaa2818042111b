// The chip description and the peripheral descriptions beside it: what the
// readers take, and what they make of descriptions that are not as they
// should be (silently: missing parts give defaults, the first of a name wins).

#include "CpuTestSupport.h"
#include "PluginFramework/testsupport/DocumentSteps.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/Model/CpuNumbers.h"

namespace {

// Wraps the parts a test cares about in a complete settings document, the chips before
// Configurations and the source generation after it. The default generation holds an empty Common
// element; SourceLists below shows that a section without Common is not read at all.
std::string Description(const std::string& chips, const std::string& configurations,
                        const std::string& generation = "<SourceGeneration><Common/></SourceGeneration>") {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Settings>\n  <Identity fileversion=\"100\"/>\n" +
           chips + "\n<Configurations>\n" + configurations + "\n</Configurations>\n" + generation +
           "\n</Settings>\n";
}

// Two cores and a plain category under MPCore, used by the core and source list tests. Core0
// carries ranges, a folder and an id with blanks around it. Core1 has no controls and a
// hexadecimal id, so its model shows what is used when the description gives nothing usable.
const char kCores[] = R"(
  <Category name="MPCore">
    <Category name="Core0" CoreName="CortexA9" CoreID=" 3 " Dir="core0/out">
      <Parameter symbol="CFG_INTNO"><SpinBox name="IDC_ED_INTNO" lower="32" upper="511"/></Parameter>
      <Parameter symbol="CFG_IMASK"><SpinBox name="IDC_ED_IMASK" lower="8" upper="248"><Accel sec="0" inc="8"/></SpinBox></Parameter>
      <Parameter symbol="CFG_LOWPOWER_SLEEP"><CheckBox name="IDC_CHK_SLEEP" checked="true"/></Parameter>
    </Category>
    <Category name="Core1" CoreName="Second" CoreID="0x1"/>
    <Category name="Cache"/>
  </Category>)";

} // namespace

// CHIP is second in the list and appears twice. The uart count of 4 therefore shows that the chip
// is found by its name and that the first of that name is taken: OTHER would give 9 and the later
// CHIP 1. Repeated elements inside the chip follow rules of their own, checked one by one below.
TEST(ChipDescription, TheSelectedChipItsCountsAndFiles) {
    CCpuProject project(Description(R"(
  <chips>
    <chip name="OTHER"><peripheral uart="9"/></chip>
    <chip name="CHIP">
      <peripheral uart="4" uart2="x" port=" 3 " ether="0x4"/>
      <peripheral uart="7" vlan="-1"/>
      <CopyFiles><file>a.h</file></CopyFiles>
      <CopyFiles><file>b.h</file><file>c.h</file></CopyFiles>
      <ScriptFiles><file>s.lua</file></ScriptFiles>
      <port>gpio.dexml</port>
      <target name="Board"><init-project>p.tvc</init-project>
        <CopyFiles><file>board.h</file><Compiler name="GCC"><file>gcc.h</file></Compiler></CopyFiles></target>
      <Core name="CortexA9">
        <flash location="0x100" size="0x80"/>
        <sram location="128" size="0X80"/>
        <linker target="Board" code_start="0x20000000" code_end="0x80 " data_start="-1"/>
        <CopyFiles><file>x.ld</file></CopyFiles>
        <CopyFiles><file>y.ld</file></CopyFiles>
      </Core>
    </chip>
    <chip name="CHIP"><peripheral uart="1"/></chip>
  </chips>)",
                                    ""));
    const DEXML::CZoltDexmlChipDual& chip = project.Settings().GetChip();
    EXPECT_EQ(chip.GetName(), "CHIP");
    // The two peripheral elements are merged and the first value of a name stays: uart is 4, not
    // 7, while vlan is added from the second element. Counts are strict decimal with blanks
    // allowed around them, so " 3 " gives 3, but "x" and "0x4" both give 0. A negative count is
    // kept as it is.
    EXPECT_EQ(chip.peripherals, (std::map<std::string, int32_t>{
                                    {"ether", 0}, {"port", 3}, {"uart", 4}, {"uart2", 0}, {"vlan", -1}}));
    EXPECT_EQ(project.Settings().GetPeripheralCount("uart"), 4);
    EXPECT_EQ(project.Settings().GetPeripheralCount("cryp"), 0);
    // For the chip's own files a later CopyFiles list replaces the earlier one, so a.h is gone.
    // The core's lists further down add up instead.
    EXPECT_EQ(chip.copyFiles, (std::vector<std::string>{"b.h", "c.h"}));
    EXPECT_EQ(chip.scriptFiles, (std::vector<std::string>{"s.lua"}));
    EXPECT_EQ(chip.port, "gpio.dexml");
    const auto target = chip.GetTarget("Board");
    EXPECT_EQ(target.initProject, "p.tvc");
    // The files are board.h and gcc.h: those inside a Compiler element count along with the
    // target's direct ones.
    EXPECT_EQ(target.copyFiles.size(), 2u);
    // An unknown target comes back as an empty one that carries the requested name, so there is no
    // null to test for. FindCore differs and returns null for an unknown core.
    EXPECT_EQ(chip.GetTarget("None").name, "None");
    EXPECT_TRUE(chip.GetTarget("None").copyFiles.empty());

    const auto* core = chip.FindCore("CortexA9");
    ASSERT_NE(core, nullptr);
    // Addresses and sizes take hexadecimal as well as decimal, unlike the peripheral counts: 0x100
    // is 256, and the sram location 128 is read as decimal.
    EXPECT_EQ(core->flashLocation, 256u);
    EXPECT_EQ(core->flashSize, 128u);
    EXPECT_EQ(core->sramLocation, 128u);
    EXPECT_EQ(core->sramSize, 128u); // "0X80": the one data-number rule
    ASSERT_EQ(core->linkers.size(), 1u);
    EXPECT_EQ(core->linkers[0].target, "Board");
    EXPECT_EQ(core->linkers[0].codeStart, 0x20000000u);
    EXPECT_EQ(core->linkers[0].codeEnd, 128u); // blanks around a number are no part of it
    // A negative address gives 0 and does not wrap round to 0xFFFFFFFF.
    EXPECT_EQ(core->linkers[0].dataStart, 0u);
    EXPECT_EQ(core->copyFiles.size(), 2u) << "the core's lists add up";
    EXPECT_EQ(chip.FindCore("Other"), nullptr);
}

// The list has a chip, but not the selected one. The fallback counts of 256 pins and 4 UARTs then
// apply, and nothing is borrowed from OTHER, whose port count of 2 does not appear.
TEST(ChipDescription, AChipTheDescriptionDoesNotListGetsTheDefaultCounts) {
    CCpuProject listed(Description("<chips><chip name=\"OTHER\"><peripheral port=\"2\"/></chip></chips>",
                                   "<Category name=\"Clock\"/>"));
    EXPECT_EQ(listed.Settings().GetChip().peripherals,
              (std::map<std::string, int32_t>{{"pin", 256}, {"uart", 4}}));
    // The configurations are still read for an unlisted chip. This differs from a description that
    // has no chips element, as in the next test.
    EXPECT_NE(listed.Settings().GetClock(), nullptr);
    EXPECT_EQ(listed.Configs().uarts.size(), 4u) << "four channels with their reset values";
}

// Without a chips element the reading stops before Configurations, so the Clock category written
// here is not found. The fallback counts of the previous test do not apply either, which leaves no
// UART models.
TEST(ChipDescription, WithoutChipsThereIsNothing) {
    CCpuProject project(Description("", "<Category name=\"Clock\"/>"));
    EXPECT_TRUE(project.Settings().GetChip().peripherals.empty());
    EXPECT_EQ(project.Settings().GetClock(), nullptr);
    EXPECT_TRUE(project.Configs().uarts.empty());
}

// A nameless category ends more than its own list when it is nested. At the top level Clock and
// Timer are kept and UART after it is lost. Inside MPCore or UART the enclosing category is
// dropped as well and the outer list ends there: the second row loses MPCore and the Timer after
// it, the third loses UART and Clock.
TEST(ChipDescription, ACategoryWithoutNameEndsTheList) {
    const struct {
        const char* where;
        std::string configurations;
        std::vector<std::string> kept;
    } cases[] = {
        {"top level",
         R"(<Category name="Clock"/><Category name="Timer"/><Category/><Category name="UART"/>)",
         {"Clock", "Timer"}},
        {"a core",
         R"(<Category name="Clock"/><Category name="MPCore"><Category name="Core0"/><Category/></Category>
                      <Category name="Timer"/>)",
         {"Clock"}},
        {"a UART channel",
         R"(<Category name="UART"><Category name="UART0"/><Category/></Category><Category name="Clock"/>)",
         {}},
    };
    for (const auto& c : cases) {
        CCpuProject project(Description("<chips><chip name=\"CHIP\"/></chips>", c.configurations));
        std::vector<std::string> kept;
        // The names are probed in this fixed order, so a row's expected list has to be written in
        // this order and not in that of its document.
        for (const char* name : {"Clock", "Timer", "UART", "MPCore"})
            if (project.Settings().FindChild(name))
                kept.push_back(name);
        EXPECT_EQ(kept, c.kept) << c.where;
    }
}

// Ties three parts of a description together: the core categories, the source lists named after
// the cores, and the core models a new project gets from them.
TEST(ChipDescription, CoresByIndexAndTheirModels) {
    CCpuProject project(Description("<chips><chip name=\"CHIP\"/></chips>", kCores,
                                    R"(<SourceGeneration><Common/>
                                         <CortexA9><ScriptFiles><file>core.h.lua</file></ScriptFiles></CortexA9>
                                         <Second/></SourceGeneration>)"));
    CRZASettings& settings = project.Settings();
    ASSERT_NE(settings.GetMPCore(), nullptr);
    EXPECT_EQ(settings.GetMPCore()->coreCount, 2) << "Cache is a plain category";
    EXPECT_NE(settings.GetMPCore()->FindChild("Cache"), nullptr);
    // The description's core name is the CoreName attribute, which is also the key for
    // FindCoreSources. The model's name further down is that of the category, Core0.
    EXPECT_EQ(settings.GetCoreName(0), "CortexA9");
    EXPECT_EQ(settings.GetCoreDir(0), "core0/out");
    // Blanks around the id are dropped, as for the peripheral counts, so " 3 " gives 3.
    EXPECT_EQ(settings.GetMPCore()->GetCore(0)->coreId, 3);
    EXPECT_EQ(settings.GetMPCore()->GetCore(1)->coreId, 0) << "strict decimal: 0x1 is no number";
    ASSERT_NE(settings.FindCoreSources("CortexA9"), nullptr);
    // The CortexA9 element of the source generation has no folder of its own, so this one comes
    // from the Dir attribute of the core with that name.
    EXPECT_EQ(settings.FindCoreSources("CortexA9")->dir, "core0/out");
    EXPECT_EQ(settings.FindCoreSources("Second"), nullptr) << "an element without children gives no list";

    // A new project: one core per description core, ranges from the spin boxes.
    const auto& cores = project.Configs().cores;
    ASSERT_EQ(cores.size(), 2u);
    EXPECT_EQ(cores[0].name, "Core0");
    // The limits come from lower and upper, the step from the Accel element. IDC_ED_INTNO has no
    // Accel and so gets a step of 1, while IDC_ED_IMASK takes its inc of 8.
    EXPECT_EQ(std::vector<int>({cores[0].intnoMin, cores[0].intnoMax, cores[0].intnoInc, cores[0].imaskMin,
                                cores[0].imaskMax, cores[0].imaskInc}),
              std::vector<int>({32, 511, 1, 8, 248, 8}));
    EXPECT_TRUE(cores[0].lowPowerSleep);
    // The description lists no exceptions, yet the model has four entries. They start without a
    // handler name, as the last one shows.
    ASSERT_EQ(cores[0].exceptions.size(), 4u);
    EXPECT_EQ(cores[0].exceptions[3].exctype(), "Data abort");
    EXPECT_EQ(cores[0].exceptions[3].exchdr(), "");
    EXPECT_EQ(cores[1].name, "Core1");
    EXPECT_EQ(cores[1].imaskMax, 63) << "no spin box: the defaults";
}

// Core categories whose names do not give Core0, Core1, ... are counted but
// not found by index: their models get the defaults and no name.
TEST(ChipDescription, CoresNotFoundByIndexGetDefaultModels) {
    // Each row makes the last index miss. Two categories called Core0 count as two cores but leave
    // no Core1, and neither " Core0 " with its blanks nor "Core" without a number is the exact
    // name that index 0 stands for.
    const struct {
        const char* names;
        int count;
    } cases[] = {
        {R"(<Category name="Core0"/><Category name="Core0"/>)", 2},
        {R"(<Category name=" Core0 "/>)", 1},
        {R"(<Category name="Core"/>)", 1},
    };
    for (const auto& c : cases) {
        CCpuProject project(Description("<chips><chip name=\"CHIP\"/></chips>",
                                        std::string("<Category name=\"MPCore\">") + c.names + "</Category>"));
        EXPECT_EQ(project.Settings().GetCoreCount(), c.count) << c.names;
        const int last = c.count - 1;
        EXPECT_EQ(project.Settings().GetMPCore()->GetCore(last) == nullptr, true) << c.names;
        EXPECT_EQ(project.Settings().GetCoreName(last), "") << c.names;
        // The models follow the count and not what can be found, so the last index always has a
        // model here. This is an ASSERT because back() on an empty vector would be undefined.
        ASSERT_EQ(project.Configs().cores.size(), size_t(c.count)) << c.names;
        EXPECT_EQ(project.Configs().cores.back().name, "") << c.names;
        // 127 is the upper limit used when no spin box is found; the core with a spin box in the
        // test above got 511.
        EXPECT_EQ(project.Configs().cores.back().intnoMax, 127) << c.names;
        // Its queries and its generation skip what it does not have.
        int value = -1;
        // The query still returns 1 for a core that is not found by index. Starting value at -1
        // shows that the 0 checked next was written by the call and not left over.
        EXPECT_EQ(project.Document()->GetCpuParam("CFG_CPU_COREID", 0, last, 0, &value), 1);
        EXPECT_EQ(value, 0);
    }
}

// Common decides whether the section is read. Extra is written the same way in both rows, but in
// the second, where Common is missing, neither its file nor its dir arrives.
TEST(ChipDescription, SourceLists) {
    const struct {
        const char* what;
        const char* generation;
        size_t common;
        size_t extra;
        const char* extraDir;
    } cases[] = {
        {"two lists under Common add up",
         R"(<SourceGeneration><Common><CopyFiles><file>a</file></CopyFiles><CopyFiles><file>b</file></CopyFiles></Common>
            <Extra dir="ex"><CopyFiles><file>c</file></CopyFiles></Extra></SourceGeneration>)",
         2, 1, "ex"},
        {"without Common nothing is read",
         R"(<SourceGeneration><Extra dir="ex"><CopyFiles><file>c</file></CopyFiles></Extra></SourceGeneration>)",
         0, 0, ""},
    };
    for (const auto& c : cases) {
        // The chip and the cores are the same for each row, so a difference in the result can come
        // from the generation text alone.
        CCpuProject project(Description("<chips><chip name=\"CHIP\"/></chips>", kCores, c.generation));
        EXPECT_EQ(project.Settings().GetCommonSources().copyFiles.size(), c.common) << c.what;
        EXPECT_EQ(project.Settings().GetExtraSources().copyFiles.size(), c.extra) << c.what;
        EXPECT_EQ(project.Settings().GetExtraSources().dir, c.extraDir) << c.what;
    }
}

// Covers which categories under UART become channels, how a channel gets its number and device id,
// and what the models take from the controls. The document mixes valid channels with a repeated
// name, a name without a number and a plain category.
TEST(ChipDescription, UartChannels) {
    CCpuProject project(Description("<chips><chip name=\"CHIP\"><peripheral uart=\"3\"/></chip></chips>", R"(
  <Category name="UART">
    <Parameter symbol="CFG_UART_USE"><CheckBox name="IDC_CHK_USE" checked="true"/></Parameter>
    <Driver><init>uart_init</init></Driver>
    <Category name="UART0">
      <Parameter symbol="CFG_UARTID">DID_CONSOLE</Parameter>
      <Parameter symbol="CFG_UART_REG">0xE8007000</Parameter>
      <Parameter symbol="CFG_UART_USE"><CheckBox name="IDC_CHK_USE" checked="true"/></Parameter>
      <Parameter symbol="CFG_RTRG"><ComboBox name="IDC_CB_RTRG" selectedindex="1"><Item data="1"/><Item data="0x8"/></ComboBox></Parameter>
      <Parameter symbol="CFG_TTRG"><ComboBox name="IDC_CB_TTRG" selectedindex="5"><Item data="1"/></ComboBox></Parameter>
      <Parameter symbol="CFG_BUFSZ_TX"><CheckBox name="IDC_ED_BUFSZ_TX" checked="true"/></Parameter>
      <Dev CFG_DEVID="DID_CONSOLE"><CFG_DEVHDR>scif_dev</CFG_DEVHDR></Dev>
      <Semaphore CFG_SEMID="ID_SEM_A"/>
      <Isr CFG_ISRID="ID_ISR_A"/><Isr CFG_ISRID="ID_ISR_B"/>
    </Category>
    <Category name="Other"/>
    <Category name="UART2"><Parameter symbol="CFG_UART_IPL"><SpinBox name="IDC_ED_IMASK" pos="64"/></Parameter></Category>
    <Category name="UART2"><Parameter symbol="CFG_UARTID">DID_SECOND</Parameter></Category>
    <Category name="UART"><Parameter symbol="CFG_UARTID"></Parameter></Category>
  </Category>)"));
    const DEXML::CZoltDexmlStdUart* uart = project.Settings().GetUART();
    ASSERT_NE(uart, nullptr);
    EXPECT_EQ(uart->driver.GetInitName(), "uart_init");
    EXPECT_EQ(uart->FindChild("CFG_UART_USE"), nullptr) << "parameters under UART itself are ignored";
    ASSERT_EQ(uart->channels.size(), 3u) << "UART0, the first UART2 and UART";
    // The number is read from the digits after UART, and a name without digits gives 0. UART0 and
    // UART therefore share the number 0, so a number alone does not tell channels apart.
    EXPECT_EQ(uart->channels[0]->number, 0);
    EXPECT_EQ(uart->channels[1]->number, 2);
    EXPECT_EQ(uart->channels[2]->number, 0);
    EXPECT_EQ(uart->channels[0]->GetDeviceId(), "DID_CONSOLE");
    // UART2 has no CFG_UARTID, so its id is made from its number. The DID_SECOND of the repeated
    // UART2 is not used, as the first of a name wins.
    EXPECT_EQ(uart->channels[1]->GetDeviceId(), "DID_UART2");
    EXPECT_EQ(uart->channels[2]->GetDeviceId(), "") << "an empty CFG_UARTID is not replaced";
    EXPECT_EQ(uart->channels[0]->GetRegister(), "0xE8007000");
    // A missing register stays empty; nothing is made up from the number as it is for the device
    // id.
    EXPECT_EQ(uart->channels[1]->GetRegister(), "");
    EXPECT_EQ(uart->channels[0]->dev.devhdr(), "scif_dev");
    // Both ISR elements of the channel are kept, in contrast to repeated channel names.
    EXPECT_EQ(uart->channels[0]->isrs.size(), 2u);
    EXPECT_NE(uart->FindChild("Other"), nullptr);

    // The channels' defaults: what the controls give, a mismatched or missing control the reset value.
    const auto& uarts = project.Configs().uarts;
    ASSERT_EQ(uarts.size(), 3u);
    EXPECT_TRUE(uarts[0].enable);
    EXPECT_EQ(uarts[0].devid, "DID_CONSOLE");
    // The selected index counts from 0, so 1 picks the second item, whose data 0x8 is read as
    // hexadecimal. For ttrg the index 5 is past the single item, and the reset value 8 is used,
    // not that item's 1.
    EXPECT_EQ(uarts[0].rtrg, 8);
    EXPECT_EQ(uarts[0].ttrg, 8) << "a selected index naming no item";
    EXPECT_EQ(uarts[0].txbufsz, 1024) << "a control of the wrong kind";
    EXPECT_EQ(uarts[0].name, "");
    // The check box directly under UART is checked but does not carry down, so a channel without
    // its own box stays off. Models follow the position in the channel list: uarts[1] belongs to
    // UART2, as its level of 64 shows.
    EXPECT_FALSE(uarts[1].enable);
    EXPECT_EQ(uarts[1].ipl, 64);
    EXPECT_EQ(uarts[2].devid, "");
    // There is no channel 7, and asking for its controls gives an empty set instead of failing.
    EXPECT_TRUE(project.Settings().GetUartChannelControls(7).IsEmpty());
}

// Looks up the timer's interrupt routines by channel and checks the model made from the controls,
// including what it holds where a control is missing.
TEST(ChipDescription, TimerRoutinesByChannel) {
    CCpuProject project(Description("<chips><chip name=\"CHIP\"/></chips>", R"(
  <Category name="Timer">
    <Isr CFG_ISRID="ID_ISR_TIM0"><CFG_ISRINTNO>88</CFG_ISRINTNO></Isr>
    <Isr CFG_ISRID="ID_ISR_TIM1"><CFG_ISRINTNO>89</CFG_ISRINTNO></Isr>
    <Parameter symbol="CFG_TIM_CLKIN"><SpinBox name="IDC_ED_CLKIN" pos="-1"/></Parameter>
    <Parameter symbol="CFG_TIM_CH"><ComboBox name="IDC_CB_CH" selectedindex="1"><Item data="0"/><Item data="1"/></ComboBox></Parameter>
  </Category>)"));
    const DEXML::CZoltDexmlStdTimer* timer = project.Settings().GetTimer();
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->GetIsr(1).intno(), 89u);
    // Channel 2 has no routine in the description. GetIsr then gives one made of defaults, while
    // FindIsr returns null, so a caller that must know whether the routine exists has to use
    // FindIsr.
    EXPECT_EQ(timer->GetIsr(2).isrid(), "ID_ISR") << "an ISR with its defaults";
    EXPECT_EQ(timer->FindIsr(2), nullptr);
    const CTimer& model = project.Configs().timer;
    // The timer and the UART channels differ here: without a check box the timer is on and a UART
    // channel is off.
    EXPECT_TRUE(model.enable) << "no check box: on";
    EXPECT_EQ(model.channel, 1);
    EXPECT_EQ(model.ipl, 248);
    // The position is read as signed and then converted to 64 bits unsigned, so -1 sets every bit
    // and does not stop at 0xFFFFFFFF.
    EXPECT_EQ(model.clkin, UINT64_MAX) << "widened with its sign";
}

TEST(ChipDescription, GpioPortsBesideTheChip) {
    // PORT0 and PORTA are regular ports. PORTI and the name with blanks are read but have no
    // index, and the nameless category near the end cuts off PORT3. PortDir comes before that cut
    // and is found.
    const std::string gpio = R"(<?xml version="1.0"?>
<Settings><Identity fileversion="100"/><Configurations>
  <Category name="PORT0"><Parameter symbol="CFG_P_1"><ComboBox name="IDC_CB_FUNC1" selectedindex="1"><Item data="0"/><Item data="0xF"/></ComboBox></Parameter></Category>
  <Category name="PORTA"/>
  <Category name="PORTI"/>
  <Category name=" PORT2 "/>
  <Category name="PortDir"><Parameter symbol="CFG_PDR"><ComboBox name="IDC_CB_DIR" selectedindex="1"><Item data="0"/><Item data="2"/></ComboBox></Parameter></Category>
  <Category/>
  <Category name="PORT3"/>
</Configurations></Settings>)";
    // Varies nothing but the port count. The file is named with a backslash while the project
    // writes it as sub/gpio.dexml, so the reader has to accept the backslash as a folder
    // separator.
    const auto chip = [](const char* ports) {
        return Description(std::string("<chips><chip name=\"CHIP\"><peripheral port=\"") + ports +
                               "\"/><port>sub\\gpio.dexml</port></chip></chips>",
                           "");
    };
    // Eleven ports reach from PORT0 to PORTA, since the ten digits come first and A has index 10.
    CCpuProject project(chip("11"), {{"sub/gpio.dexml", gpio}});
    const CGPIOSettings& description = project.Settings().gpio;
    EXPECT_NE(description.GetPort(0), nullptr);
    EXPECT_NE(description.GetPort(10), nullptr) << "PORTA";
    EXPECT_EQ(description.GetPort(2), nullptr) << "named with blanks: a port, not found by index";
    EXPECT_NE(description.FindChild("PORTI"), nullptr) << "read, never reached: the ports skip I";
    EXPECT_EQ(description.GetPort(3), nullptr) << "after a category without name";
    // The ports end at index 21: 0 to 9 for the digits, 10 to 17 for A to H and 18 to 21 for J to
    // M. 22 is the first index past them and gives null.
    EXPECT_EQ(description.GetPort(22), nullptr);
    EXPECT_NE(description.GetPortDir(), nullptr);
    EXPECT_EQ(description.GetIsel(), nullptr);

    // Ports with a category take the pin defaults; bits 3 to 7 of a function code stay.
    const CPort::Pin& pin = project.Configs().gpio.ports[0].pins[1];
    // The selected item's data is 0xF, binary 1111. The low three bits give 7, and the fourth is
    // not taken over.
    EXPECT_EQ(pin.func, 0x07);
    // The direction is not described in PORT0 but in the shared PortDir category, whose selected
    // item has the data 2. Pins of a port that has a category take it; port 1 below has none and
    // stays at 0.
    EXPECT_EQ(pin.pdr, 2);
    EXPECT_EQ(project.Configs().gpio.ports[0].pins[0].func, 0) << "a pin without its parameter";
    EXPECT_EQ(project.Configs().gpio.ports[1].pins[0].pdr, 0) << "a port without a category";

    // No ports: no GPIO description, even with a file named.
    CCpuProject none(chip("0"), {{"sub/gpio.dexml", gpio}});
    EXPECT_EQ(none.Settings().gpio.GetPort(0), nullptr);
}

// The pins' lists a port reads for generation and validation are those its
// elements hold, whether the port was read from a kept file (its elements
// made only when asked for) or made whole at once.
TEST(ChipDescription, GpioPinListsAreThoseOfThePortsElements) {
    // Each row is the inside of one PORT0 element. The table holds no expected values, because the
    // two ways of loading the same text are compared with each other.
    const struct {
        const char* what;
        const char* port; // the children of PORT0
    } cases[] = {
        {"lists",
         R"(<Parameter symbol="CFG_P_0"><ComboBox name="IDC_CB_FUNC0" selectedindex="2"><Item data="0"/><Item data="0x5"/><Item data="7"/></ComboBox></Parameter>
                    <Parameter symbol="CFG_P_7"><ComboBox name="IDC_CB_FUNC7"><Item data="3"/></ComboBox></Parameter>)"},
        {"selected index naming no item",
         R"(<Parameter symbol="CFG_P_1"><ComboBox name="IDC_CB_FUNC1" selectedindex="2"><Item data="1"/></ComboBox></Parameter>
                    <Parameter symbol="CFG_P_2"><ComboBox name="IDC_CB_FUNC2" selectedindex="-1"><Item data="1"/></ComboBox></Parameter>
                    <Parameter symbol="CFG_P_3"><ComboBox name="IDC_CB_FUNC3" selectedindex="x"><Item data="4"/></ComboBox></Parameter>)"},
        {"no items, items without data, other children",
         R"(<Parameter symbol="CFG_P_0"><ComboBox name="IDC_CB_FUNC0"/></Parameter>
                    <Parameter symbol="CFG_P_1"><ComboBox name="IDC_CB_FUNC1" selectedindex="1"><Item/><Item data="6"/><item data="9"/></ComboBox></Parameter>)"},
        {"the first of a name",
         R"(<Parameter symbol="CFG_P_0"><ComboBox name="IDC_CB_FUNC9"><Item data="1"/></ComboBox></Parameter>
                    <Parameter symbol="CFG_P_0"><ComboBox name="IDC_CB_FUNC0"><Item data="2"/></ComboBox></Parameter>
                    <Parameter symbol="CFG_P_1"><ComboBox name="IDC_CB_FUNC1"><Item data="3"/></ComboBox><ComboBox name="IDC_CB_FUNC1"><Item data="4"/></ComboBox></Parameter>
                    <Parameter symbol="CFG_P_2"><ComboBox><Item data="5"/></ComboBox></Parameter>)"},
        {"controls of other kinds", R"(<Parameter symbol="CFG_P_0"><CheckBox name="IDC_CB_FUNC0"/></Parameter>
                    <Parameter symbol="CFG_P_1"><ComboBox name="IDC_CB_FUNC1"><Item data="2"/></ComboBox></Parameter>)"},
        {"tags in other letter cases",
         R"(<parameter symbol="CFG_P_0"><combobox name="IDC_CB_FUNC0"><Item data="2"/></combobox></parameter>
                    <Parameter symbol="CFG_P_1"><ComboBox name="IDC_CB_FUNC1"><Item data="3"/></ComboBox></Parameter>)"},
        {"a category taking a pin's name",
         R"(<SubCategory name="CFG_P_0"><ComboBox name="IDC_CB_FUNC0"><Item data="1"/></ComboBox></SubCategory>
                    <Parameter symbol="CFG_P_0"><ComboBox name="IDC_CB_FUNC0"><Item data="2"/></ComboBox></Parameter>)"},
        {"plain text", R"(<Parameter symbol="CFG_P_0">text</Parameter>)"},
        {"data before, between and after the texts",
         R"(<Parameter symbol="CFG_P_0"><ComboBox name="IDC_CB_FUNC0" selectedindex="2"><Item data="3" text="a" en="b"/><Item text="c" data="4" en="d"/><Item text="e" en="f" data="5"/><Item text="g" en="h"/><Item text="data" en="data"/></ComboBox></Parameter>)"},
    };
    const fs::path folder = testsupport::TestWorkFolder();
    // Each row writes over the same file, so both objects are made and loaded afresh inside the
    // loop. LoadFile is the route that keeps the file's content and makes elements on demand; Load
    // makes them at once.
    for (const auto& c : cases) {
        const std::string path = (folder / "gpio.dexml").string();
        testsupport::WriteFile(path, std::string("<Settings><Configurations><Category name=\"PORT0\">") +
                                         c.port + "</Category></Configurations></Settings>");
        CGPIOSettings kept;
        DEXML::DescriptionFault fault;
        ASSERT_TRUE(kept.LoadFile(path, fault)) << c.what;
        CGPIOSettings whole;
        ASSERT_TRUE(whole.Load(path.c_str())) << c.what;
        const DEXML::CDexmlPort* lazy = kept.GetPort(0);
        const DEXML::CDexmlPort* made = whole.GetPort(0);
        ASSERT_NE(lazy, nullptr) << c.what;
        ASSERT_NE(made, nullptr) << c.what;
        // Runs from one below the first pin to one past the last, so both sides also have to agree
        // on pins that do not exist.
        for (int pin = -1; pin <= RZAKeys::kPinsPerPort; ++pin) {
            const DEXML::CDexmlPort::PinList* list = lazy->FindPinList(pin);
            // What the lists were read from before: the elements' own.
            DEXML::CZoltDexmlElement* element = made->FindPinFunctions(pin);
            // The element can be missing or be something other than a combo box, such as a check
            // box or plain text. In either case the list has to be null too.
            const DEXML::CZoltDexmlComboBox* combo = element ? element->ToComboBox() : nullptr;
            // ASSERT and not EXPECT, because list is dereferenced below and has to exist whenever
            // combo does.
            ASSERT_EQ(list != nullptr, combo != nullptr) << c.what << " pin " << pin;
            if (!combo)
                continue;
            // The items hold their data as text and the lists hold numbers. Converting with
            // ParseNumber, in item order, gives the values to compare: "0", "0x5" and "7" become
            // 0, 5 and 7.
            std::vector<int64_t> data;
            for (const auto& item : combo->GetItems())
                data.push_back(ParseNumber(item.data));
            EXPECT_EQ(list->data, data) << c.what << " pin " << pin;
            // The selected item points into the item vector, so subtracting the vector's start
            // gives its index, and null becomes -1. In the first row pin 0 has the selected index
            // 2, so the list has to hold 2 and not the item's data 7.
            const auto* selected = combo->GetSelectedItem();
            EXPECT_EQ(list->selected, selected ? int(selected - combo->GetItems().data()) : -1)
                << c.what << " pin " << pin;
            EXPECT_EQ(made->FindPinList(pin)->data, data) << c.what << " pin " << pin;
            // The page's list, made from the kept file, is the same list.
            DEXML::CZoltDexmlElement* shown = lazy->FindPinFunctions(pin);
            ASSERT_NE(shown, nullptr) << c.what << " pin " << pin;
            ASSERT_NE(shown->ToComboBox(), nullptr) << c.what << " pin " << pin;
            EXPECT_EQ(shown->ToComboBox()->GetItems().size(), data.size()) << c.what << " pin " << pin;
        }
    }
}

// The order of the steps matters. The empty children have to be checked before FindPinFunctions,
// which makes the elements, and the file has to be removed before that call to show that it is not
// read again.
TEST(ChipDescription, AKeptGpioPortMakesItsElementsOnlyWhenAsked) {
    const fs::path folder = testsupport::TestWorkFolder();
    const std::string path = (folder / "gpio.dexml").string();
    testsupport::WriteFile(path, R"(<Settings><Configurations><Category name="PORT0">
  <Parameter symbol="CFG_P_0"><ComboBox name="IDC_CB_FUNC0" selectedindex="1"><Item text="P0_0 汎用入出力" en="P0_0 General I/O" data="0"/><Item text="P0_0 周辺機能1" en="P0_0 Function 1" data="1"/></ComboBox></Parameter>
</Category></Configurations></Settings>)");
    CGPIOSettings gpio;
    DEXML::DescriptionFault fault;
    ASSERT_TRUE(gpio.LoadFile(path, fault));
    const DEXML::CDexmlPort* port = gpio.GetPort(0);
    ASSERT_NE(port, nullptr);
    EXPECT_TRUE(port->GetChildren().empty()) << "no elements before a page asks";
    // The pin list is available while the port still has no elements, so reading lists does not
    // depend on them. Its selected value is the index 1, not the item's text.
    ASSERT_NE(port->FindPinList(0), nullptr);
    EXPECT_EQ(port->FindPinList(0)->selected, 1);
    // The file is gone: the elements come from what was read.
    fs::remove(path);
    DEXML::CZoltDexmlElement* element = port->FindPinFunctions(0);
    ASSERT_NE(element, nullptr);
    const DEXML::CZoltDexmlComboBox* combo = element->ToComboBox();
    ASSERT_NE(combo, nullptr);
    ASSERT_EQ(combo->GetItems().size(), 2u);
    // The Japanese text is expected in the form Cp932 gives, not as it stands in the document. The
    // English text is plain ASCII and can be compared directly.
    EXPECT_EQ(combo->GetItems()[1].text, Cp932("P0_0 周辺機能1"));
    EXPECT_EQ(combo->GetItems()[1].english, "P0_0 Function 1");
    // Elements gives back the port itself and not a copy, so a pointer from GetPort goes on
    // working once the elements are made.
    EXPECT_EQ(&port->Elements(), port);
    EXPECT_EQ(port->FindPinFunctions(0), element) << "made once";
}

// The chip has two Ethernet channels, but the file describes channel 1 alone. Channel 0 thus shows
// what the getters and models give without a category.
TEST(ChipDescription, EthernetChannelsBesideTheChip) {
    const std::string ethernet = R"(<?xml version="1.0"?>
<Settings><Identity fileversion="100"/><Configurations>
  <Category name="Ethernet1">
    <Driver><init>e_init</init><operation>e_open</operation><operation>e_send</operation></Driver>
    <Isr CFG_ISRID="ID_ISR_E1"/><Task CFG_TSKID="ID_ETH_CTL_TSK2"/><EventFlag CFG_FLGID="F"/>
    <Mailbox CFG_MBXID="M"/><Semaphore CFG_SEMID="S"/>
  </Category>
  <Category name="EthernetX"/>
  <Category/>
  <Category name="Ethernet1"><Driver><init>second</init></Driver></Category>
</Configurations></Settings>)";
    // The chip description does not name this file: it is found beside the chip as Ethernet.dexml,
    // whereas the GPIO file is named by the chip's port element.
    CCpuProject project(
        Description("<chips><chip name=\"CHIP\"><peripheral ether=\"2\" vlan=\"1\"/></chip></chips>", ""),
        {{"Ethernet.dexml", ethernet}});
    const CEtherSettings& description = project.Settings().ether;
    // For a channel without a category the getters return an empty driver and empty lists, so they
    // can be called without checking first.
    EXPECT_EQ(description.GetDriver(0).GetInitName(), "");
    EXPECT_TRUE(description.GetIsrs(0).empty());
    EXPECT_EQ(description.GetDriver(1).GetInitName(), "e_init") << "the first of a name";
    EXPECT_EQ(description.GetDriver(1).GetOperations().size(), 2u);
    EXPECT_EQ(description.GetIsrs(1).size(), 1u);
    EXPECT_EQ(description.GetTasks(1).size(), 1u);
    EXPECT_EQ(description.GetEventFlags(1).size(), 1u);
    EXPECT_EQ(description.GetMailboxes(1).size(), 1u);
    // A name that starts with Ethernet makes a channel element even without a number. It is read
    // because it comes before the nameless category.
    EXPECT_NE(dynamic_cast<DEXML::CZoltDexmlEther*>(description.FindChild("EthernetX")), nullptr);

    const auto& ethers = project.Configs().ethers;
    // Two models for ether="2", although one channel is described: the chip's count decides here,
    // not the file.
    ASSERT_EQ(ethers.size(), 2u);
    EXPECT_EQ(ethers[1].name, "Ethernet1");
    // Ethernet1 has no parameters, so this and the values below are the defaults of a new channel.
    EXPECT_FALSE(ethers[1].enable);
    EXPECT_EQ(ethers[1].intlvl, 160);
    EXPECT_EQ(ethers[1].phyid, 1);
    EXPECT_EQ(ethers[1].mdioclk, 2500000u);
    // Switched on by vlan="1" in the chip's peripheral element; the Ethernet file says nothing
    // about it.
    EXPECT_TRUE(project.Configs().vlan);
}

// Files that are not descriptions at all: the description keeps what it had
// (the chip's), the peripheral ones stay empty; nothing crashes.
TEST(ChipDescription, UnreadableDescriptionsLeaveThemEmpty) {
    // Declared before the project, so it exists while the unreadable files are loaded and is
    // destroyed after the project.
    Platform::CMessageBoxRecorder boxes;
    const std::string chip = Description("<chips><chip name=\"CHIP\"><peripheral port=\"1\" "
                                         "ether=\"1\"/><port>gpio.dexml</port></chip></chips>",
                                         "<Category name=\"Clock\"/>");
    // The GPIO file is XML that is never closed, and the Ethernet file is two bytes that are no
    // XML. The project is still built, and Clock comes from the chip description, which is well
    // formed.
    CCpuProject project(chip, {{"gpio.dexml", "<Settings><Configurations>"}, {"Ethernet.dexml", "\x01\x02"}});
    EXPECT_NE(project.Settings().GetClock(), nullptr);
    EXPECT_EQ(project.Settings().gpio.GetPort(0), nullptr);
    EXPECT_EQ(project.Settings().ether.GetChannel(0), nullptr);

    // A chip description that cannot be read again keeps the one read before.
    testsupport::WriteFile(project.folder / "broken.dexml", "<Settings>");
    // The unclosed file is loaded into the document that already holds a good description. The
    // load has to fail, and Clock being found afterwards shows that the failure did not clear what
    // was there.
    EXPECT_TRUE(
        testsupport::DescriptionFails(*project.Document(), (project.folder / "broken.dexml").string()));
    EXPECT_NE(project.Settings().GetClock(), nullptr);
}
