// The RZ/A2 models: the derived clocks, and the project file's sections of
// the clock, timer, GPIO, UART and Ethernet channels.

#include "CpuTestSupport.h"

#include "Common/TalXmlReader.h"
#include "PluginFramework/PtreeValue.h"

#include <boost/property_tree/xml_parser.hpp>

#include <sstream>

namespace pt = boost::property_tree;

namespace {

pt::ptree Xml(const std::string& text) {
    std::istringstream in(text);
    pt::ptree tree;
    pt::read_xml(in, tree);
    return tree;
}

std::string XmlText(const pt::ptree& tree) {
    std::ostringstream out;
    pt::write_xml(out, tree);
    return out.str();
}

// The `Pin` element m of the `PORT` element n of a written CPU section.
const pt::ptree& PinNode(const pt::ptree& cpu, int n, int m) {
    static const pt::ptree none;
    for (const auto& port : cpu.get_child("GPIO"))
        if (port.first == "PORT" && port.second.get<int>("<xmlattr>.n") == n)
            for (const auto& pin : port.second)
                if (pin.first == "Pin" && pin.second.get<int>("<xmlattr>.m") == m)
                    return pin.second;
    return none;
}

} // namespace

TEST(RZAClock, ComputeTakesTheInputThroughAFloat) {
    const struct {
        const char* what;
        int mode;
        uint64_t input;
        int ratio;
        std::vector<uint64_t> clocks; // CKIO, I, G, B, P1, P0
    } cases[] = {
        {"mode 0, 12 MHz, row 0",
         0,
         12000000,
         0,
         {12000000, 528000000, 264000000, 132000000, 66000000, 33000000}},
        {"the reset values", 0, 10000000, 4, {10000000, 55000000, 55000000, 27500000, 27500000, 27500000}},
        {"mode 1, 20 MHz, row 4",
         1,
         20000000,
         4,
         {10000000, 55000000, 55000000, 27500000, 27500000, 27500000}},
        {"2^24 + 1 Hz does not fit a float",
         0,
         16777217,
         0,
         {16777217, 44ull * 16777216, 22ull * 16777216, 11ull * 16777216, 92274688, 46137344}},
        // CKIO is half the input in integers, rounded down; the others go
        // through the float (20000004).
        {"mode 1, an odd 20 MHz + 3 Hz",
         1,
         20000003,
         4,
         {10000001, 55000011, 55000011, 27500005, 27500005, 27500005}},
        {"mode 1, 24 MHz, row 0",
         1,
         24000000,
         0,
         {12000000, 528000000, 264000000, 132000000, 66000000, 33000000}},
    };
    for (const auto& c : cases) {
        CClock clock;
        clock.mode = c.mode;
        (c.mode == 0 ? clock.extal1 : clock.extal2) = c.input;
        (c.mode == 0 ? clock.ratio0 : clock.ratio1) = c.ratio;
        clock.Compute();
        EXPECT_EQ(
            std::vector<uint64_t>({clock.ckio, clock.iclk, clock.gclk, clock.bclk, clock.p1clk, clock.p0clk}),
            c.clocks)
            << c.what;
    }
}

// A ratio that names no row, and a mode of neither input, leave the derived clocks as they were.
TEST(RZAClock, AnInvalidRatioOrModeChangesNothing) {
    const struct {
        int mode;
        int ratio0;
        int ratio1;
    } cases[] = {{0, 5, 0}, {0, -1, 0}, {1, 0, 5}, {1, 0, -2147483647 - 1}, {2, 0, 0}, {-1, 0, 0}};
    for (const auto& c : cases) {
        CClock clock;
        clock.ckio = clock.iclk = clock.p0clk = 7;
        clock.mode = c.mode;
        clock.ratio0 = c.ratio0;
        clock.ratio1 = c.ratio1;
        clock.Compute();
        EXPECT_EQ(std::vector<uint64_t>({clock.ckio, clock.iclk, clock.p0clk}),
                  std::vector<uint64_t>({7, 7, 7}))
            << c.mode << " " << c.ratio0 << " " << c.ratio1;
    }
}

TEST(RZAClock, MultiplierTablesAreRebuiltByReset) {
    CClock clock;
    clock.multipliers0.clear();
    clock.multipliers1[0][0] = 1;
    clock.Reset();
    ASSERT_EQ(clock.multipliers0.size(), 5u);
    EXPECT_EQ(clock.multipliers0[3], (CClock::Row{5.5f, 11, 5.5f, 5.5f, 2.75f}));
    EXPECT_EQ(clock.multipliers1[0], (CClock::Row{22, 11, 5.5f, 2.75f, 1.375f}));
    EXPECT_EQ(clock.multipliers1[4], (CClock::Row{2.75f, 2.75f, 1.375f, 1.375f, 1.375f}));
}

TEST(RZASections, MissingSectionsReadTheirDefaults) {
    const pt::ptree none;
    CClock clock;
    clock.extal1 = 1;
    clock.Load(none);
    EXPECT_EQ(std::vector<uint64_t>({clock.extal1, clock.extal2, uint64_t(clock.mode), uint64_t(clock.ratio0),
                                     uint64_t(clock.ratio1)}),
              std::vector<uint64_t>({10000000, 20000000, 0, 4, 4}));
    CTimer timer;
    timer.enable = false;
    timer.Load(none);
    EXPECT_TRUE(timer.enable);
    EXPECT_EQ(timer.channel, 0);
    EXPECT_EQ(timer.ipl, 248);

    // Values that are no numbers of the field's C type take the defaults
    // too, and are reported under the clock's name (a number beyond 32 bits
    // was once held as it stood).
    CZoltReadLog log;
    {
        CZoltReadScope scope(log);
        clock.Load(
            Xml("<Clock><CFG_RZ_EXTAL1>12 MHz</CFG_RZ_EXTAL1><CFG_RZ_MD_CLK>-1</CFG_RZ_MD_CLK>"
                "<CFG_RZ_EXTAL2>4294967297</CFG_RZ_EXTAL2><CFG_RZ_CLK_RATIO0>0x1</CFG_RZ_CLK_RATIO0></Clock>")
                .get_child("Clock"));
    }
    EXPECT_EQ(clock.extal1, 10000000u);
    EXPECT_EQ(clock.extal2, 20000000u);
    EXPECT_EQ(clock.mode, -1);
    EXPECT_EQ(clock.ratio0, 4);
    std::vector<std::string> found;
    for (const ZoltReadFinding& finding : log.GetFindings())
        found.push_back(finding.object + " " + finding.key + " " + finding.text);
    EXPECT_EQ(found, (std::vector<std::string>{"Clock CFG_RZ_EXTAL1 12 MHz", "Clock CFG_RZ_EXTAL2 4294967297",
                                               "Clock CFG_RZ_CLK_RATIO0 0x1"}));
}

TEST(RZASections, UartAndEthernetChannels) {
    CUart uart;
    uart.Load(Xml("<UART enable=\"true\"/>").get_child("UART"));
    EXPECT_EQ(uart.devid, "DID_UART") << "the read default";
    EXPECT_TRUE(uart.enable);
    CUart reset;
    EXPECT_EQ(reset.devid, "");
    EXPECT_EQ(std::vector<int>({reset.ipl, reset.txbufsz, reset.rxbufsz, reset.xoff, reset.xon, reset.rtrg,
                                reset.ttrg, reset.rstrg}),
              std::vector<int>({248, 1024, 1024, 768, 128, 1, 8, 15}));

    CEther ether;
    ether.Load(Xml("<Ethernet><CFG_ETHER_INTILVL>96</CFG_ETHER_INTILVL><CFG_ETHER_INTLVL>8</CFG_ETHER_INTLVL>"
                   "</Ethernet>")
                   .get_child("Ethernet"));
    EXPECT_EQ(ether.name, "Ethernet0");
    EXPECT_EQ(ether.intlvl, 96) << "the file's key is CFG_ETHER_INTILVL";
    EXPECT_EQ(ether.rcvtaskstk, 1024);
    EXPECT_EQ(CEther().name, "");
}

// The numbers of the clock, a UART and an Ethernet channel are each what
// the settings' reader makes of the first element of its key, with the same
// findings and kept texts, whatever the text: plain numbers, others the
// reader keeps or refuses, and none.
template <class Model> void ExpectNumbersAsTheReaderReadsThem(const char* element, const char* object) {
    const char* texts[] = {"5", "0", "080", "x", " 7", "+5", "", "4294967295", "2147483648", "-3", "1234567890", nullptr};
    for (const char* text : texts) {
        SCOPED_TRACE(std::string(element) + " holding " + (text ? "\"" + std::string(text) + "\"" : "nothing"));
        pt::ptree node;
        if (text)
            for (const RZANumber<Model>& number : Model::Numbers()) {
                node.add(number.key, text);
                node.add(number.key, "9"); // a second element of the key is not read
            }
        Model model;
        CZoltReadLog log;
        {
            CZoltReadScope scope(log);
            model.Load(node);
        }
        const Model defaults;
        CZoltReadLog expectedLog;
        CZoltReadScope scope(expectedLog, object);
        for (const RZANumber<Model>& number : Model::Numbers()) {
            if (number.setting->type == RZAKeys::Type::kWide)
                EXPECT_EQ(model.*number.wide,
                          ReadPtreeNumber<uint32_t>(node, number.key, uint32_t(defaults.*number.wide)))
                    << number.key;
            else
                EXPECT_EQ(model.*number.field, ReadPtreeNumber<int32_t>(node, number.key, defaults.*number.field))
                    << number.key;
            const std::string* held = log.HeldText(object, number.key);
            const std::string* expectedHeld = expectedLog.HeldText(object, number.key);
            EXPECT_EQ(held ? *held : "-", expectedHeld ? *expectedHeld : "-") << number.key;
        }
        std::vector<std::string> found, expected;
        for (const ZoltReadFinding& finding : log.GetFindings())
            found.push_back(finding.object + " " + finding.key + " " + finding.text);
        for (const ZoltReadFinding& finding : expectedLog.GetFindings())
            expected.push_back(finding.object + " " + finding.key + " " + finding.text);
        EXPECT_EQ(found, expected);
    }
}

TEST(RZASections, NumbersAreWhatTheReaderMakesOfThem) {
    ExpectNumbersAsTheReaderReadsThem<CClock>("Clock", "Clock");
    ExpectNumbersAsTheReaderReadsThem<CTimer>("Timer", "Timer");
    ExpectNumbersAsTheReaderReadsThem<CUart>("UART", "");
    ExpectNumbersAsTheReaderReadsThem<CEther>("Ethernet", "");
}

// Port and pin numbers outside the model are reported and touch no other
// port or pin; more elements than it has are passed over.
TEST(RZASections, GpioElementsOutsideTheModelAreIgnored) {
    std::string text = "<GPIO>";
    text += "<PORT n=\"22\"><Pin m=\"0\"><CFG_FUNC>5</CFG_FUNC></Pin></PORT>";
    text += "<PORT n=\"-1\"><Pin m=\"0\"><CFG_FUNC>5</CFG_FUNC></Pin></PORT>";
    text +=
        "<PORT n=\"1\"><Pin m=\"8\"><CFG_FUNC>5</CFG_FUNC></Pin><Pin m=\"-1\"><CFG_FUNC>5</CFG_FUNC></Pin>"
        "<Pin m=\"2\"><CFG_FUNC>300</CFG_FUNC><CFG_PDR>3</CFG_PDR></Pin><Pin/><Pin "
        "m=\"3\"><CFG_FUNC>65</CFG_FUNC></Pin></PORT>";
    text += "<PORT/>";
    for (int i = 0; i < 20; ++i)
        text += "<PORT n=\"0\"><Pin m=\"0\"><CFG_PMR>1</CFG_PMR></Pin></PORT>";
    text += "<PORT n=\"5\"><Pin m=\"0\"><CFG_PMR>1</CFG_PMR></Pin></PORT>"; // the 25th with content
    text += "</GPIO>";
    CGpio gpio;
    CZoltReadLog log;
    {
        CZoltReadScope scope(log);
        gpio.Read(Xml(text).get_child("GPIO"));
    }
    std::vector<std::string> found;
    for (const ZoltReadFinding& finding : log.GetFindings())
        found.push_back(finding.object + " " + finding.key + " " + finding.text);
    // A later finding of the same key of an object replaces the earlier one.
    EXPECT_EQ(found, (std::vector<std::string>{"GPIO PORT n -1", "GPIO P1 m -1", "GPIO P1_2 CFG_FUNC 300"}));
    int touched = 0;
    for (const CPort& port : gpio.ports)
        for (const CPort::Pin& pin : port.pins)
            touched += pin.func != 0 || pin.pdr != 0 || pin.pmr != 0;
    EXPECT_EQ(touched, 3);
    EXPECT_EQ(gpio.ports[1].pins[2].func, 0) << "300 is no 8-bit function code";
    EXPECT_EQ(gpio.ports[1].pins[2].pdr, 3);
    EXPECT_EQ(gpio.ports[1].pins[3].func, 65);
    EXPECT_EQ(gpio.ports[0].pins[0].pmr, 1);
    EXPECT_EQ(gpio.ports[5].pins[0].pmr, 0) << "beyond 22 ports";

    // Nine pins with content: the ninth is not read.
    std::string pins = "<PORT n=\"2\">";
    for (int m = 0; m < 8; ++m)
        pins += "<Pin m=\"0\"><CFG_PDR>" + std::to_string(m + 1) + "</CFG_PDR></Pin>";
    pins += "<Pin m=\"1\"><CFG_PDR>9</CFG_PDR></Pin></PORT>";
    CPort port;
    port.Read(Xml(pins).get_child("PORT"), 2);
    EXPECT_EQ(port.pins[0].pdr, 8);
    EXPECT_EQ(port.pins[1].pdr, 0);

    // A chip that claims more than 22 ports writes the 22 the model has.
    pt::ptree written;
    gpio.Write(written, false, 40, nullptr);
    EXPECT_EQ(written.count("PORT"), 22u);
    EXPECT_EQ(written.back().second.get<std::string>("Pin.<xmlattr>.name"), "P21_0");
}

// An open leaves the pins out of the section's tree and reads them one at a
// time: the models and the findings are those of the whole tree, whatever
// the pins hold (comments, text, nothing, too many of them, references).
TEST(RZASections, PinsReadOneAtATimeAsFromTheWholeTree) {
    const std::string pin = "<Pin m=\"1\"><CFG_FUNC>3</CFG_FUNC><CFG_PMR>1</CFG_PMR></Pin>";
    std::string ninePins;
    for (int m = 0; m < 9; ++m)
        ninePins += "<Pin m=\"" + std::to_string(m % 8) + "\"><CFG_PDR>" + std::to_string(m + 1) + "</CFG_PDR></Pin>";
    std::string manyPorts;
    for (int n = 0; n < 23; ++n)
        manyPorts += "<PORT n=\"" + std::to_string(n % 22) + "\">" + pin + "</PORT>";
    const struct {
        const char* what;
        std::string gpio;
    } cases[] = {
        {"plain pins", "<PORT n=\"3\">" + pin + "<Pin m=\"7\"><CFG_PODR>1</CFG_PODR></Pin></PORT>"},
        {"a comment only: pin 0 read again",
         "<PORT n=\"2\"><Pin m=\"0\"><CFG_PMR>1</CFG_PMR></Pin><Pin><!-- none --></Pin></PORT>"},
        {"comments beside values", "<PORT n=\"2\"><Pin m=\"4\"><!-- a --><CFG_FUNC>2<!-- b -->1</CFG_FUNC></Pin></PORT>"},
        {"text only and empty pins passed over", "<PORT n=\"1\"><Pin>5</Pin><Pin/>" + ninePins + "</PORT>"},
        {"unreadable values and positions",
         "<PORT n=\"4\"><Pin m=\"x\"><CFG_FUNC>1</CFG_FUNC></Pin><Pin m=\" 6 \"><CFG_FUNC>300</CFG_FUNC>"
         "<CFG_PDR>&#52;</CFG_PDR><CFG_PDR>7</CFG_PDR><CFG_PMR>-1</CFG_PMR></Pin></PORT>"},
        {"a port without attributes is port 0", "<PORT>" + pin + "</PORT><PORT n=\"9\"><Other/></PORT>"},
        {"more than 22 ports", manyPorts},
        {"no ports", ""},
    };
    const std::string dir = testsupport::TestWorkFolder("pins-one-at-a-time");
    for (const auto& c : cases) {
        const std::string file = dir + "/p.tvc";
        testsupport::WriteFile(file, "<KuvoProject><CPU fileversion=\"300\"><Clock/><GPIO>" + c.gpio +
                                         "</GPIO><Timer/></CPU></KuvoProject>\n");
        const auto read = [&](bool oneAtATime, std::vector<std::string>& found) {
            CTalXmlReader reader(file);
            std::string error;
            EXPECT_TRUE(oneAtATime ? reader.ReadSections({"CPU"}, error, {kCpuDeferredPins})
                                   : reader.ReadSections({"CPU"}, error))
                << error;
            CGpio gpio;
            CZoltReadLog log;
            {
                CZoltReadScope scope(log);
                gpio.Read(reader.m_tree.get_child("KuvoProject.CPU.GPIO"), oneAtATime ? &reader : nullptr);
            }
            for (const ZoltReadFinding& finding : log.GetFindings())
                found.push_back(finding.object + " " + finding.key + " " + finding.text);
            pt::ptree written;
            gpio.Write(written, false, CGpio::kPortCount, nullptr);
            return XmlText(written);
        };
        std::vector<std::string> wholeFindings, pinFindings;
        const std::string whole = read(false, wholeFindings);
        EXPECT_EQ(read(true, pinFindings), whole) << c.what;
        EXPECT_EQ(pinFindings, wholeFindings) << c.what;
    }
}

// A pin holding plain numbers only is read without the reader; any other
// value has the whole pin read by it: its findings and kept texts name the
// pin, and each value it lacks is the default again, also where an earlier
// value of the pin was read plainly.
TEST(RZASections, PinsWithOtherThanPlainNumbersAreReadInFull) {
    const std::string gpio =
        "<PORT n=\"3\">"
        "<Pin m=\"0\"><CFG_FUNC>2</CFG_FUNC><CFG_PDR>3</CFG_PDR><CFG_PMR>1</CFG_PMR></Pin>"
        "<Pin m=\"1\"><CFG_FUNC>2</CFG_FUNC><CFG_PDR>080</CFG_PDR><CFG_PODR>1</CFG_PODR></Pin>"
        "<Pin m=\"2\"><CFG_FUNC>5</CFG_FUNC><CFG_PMR>1</CFG_PMR><CFG_PIDR>x</CFG_PIDR></Pin>"
        "<Pin m=\"3\"><CFG_FUNC>300</CFG_FUNC><CFG_PDR>2</CFG_PDR></Pin>"
        "<Pin m=\"4\"><CFG_PMR>1</CFG_PMR><CFG_PODR>1</CFG_PODR></Pin>"
        "<Pin m=\"4\"><CFG_FUNC> 6</CFG_FUNC></Pin>"
        "<Pin m=\"5\"><CFG_PDR>7</CFG_PDR><CFG_PDR>+7</CFG_PDR></Pin>"
        "<Pin m=\"6\"><CFG_PDR>+7</CFG_PDR><CFG_PDR>7</CFG_PDR></Pin>"
        "</PORT>";
    const std::string file = testsupport::TestWorkFolder("pins-in-full") + "/p.tvc";
    testsupport::WriteFile(file, "<KuvoProject><CPU fileversion=\"300\"><GPIO>" + gpio + "</GPIO></CPU></KuvoProject>\n");
    for (const bool oneAtATime : {false, true}) {
        SCOPED_TRACE(oneAtATime ? "one at a time" : "whole tree");
        CTalXmlReader reader(file);
        std::string error;
        ASSERT_TRUE(oneAtATime ? reader.ReadSections({"CPU"}, error, {kCpuDeferredPins})
                               : reader.ReadSections({"CPU"}, error))
            << error;
        CGpio gpio;
        CZoltReadLog log;
        {
            CZoltReadScope scope(log);
            gpio.Read(reader.m_tree.get_child("KuvoProject.CPU.GPIO"), oneAtATime ? &reader : nullptr);
        }
        std::vector<std::string> found;
        for (const ZoltReadFinding& finding : log.GetFindings())
            found.push_back(finding.object + " " + finding.key + " " + finding.text);
        EXPECT_EQ(found, (std::vector<std::string>{"GPIO P3_2 CFG_PIDR x", "GPIO P3_3 CFG_FUNC 300"}));
        ASSERT_NE(log.HeldText("GPIO P3_1", "CFG_PDR"), nullptr);
        EXPECT_EQ(*log.HeldText("GPIO P3_1", "CFG_PDR"), "080");
        ASSERT_NE(log.HeldText("GPIO P3_4", "CFG_FUNC"), nullptr);
        EXPECT_EQ(*log.HeldText("GPIO P3_4", "CFG_FUNC"), " 6");
        ASSERT_NE(log.HeldText("GPIO P3_6", "CFG_PDR"), nullptr);
        EXPECT_EQ(*log.HeldText("GPIO P3_6", "CFG_PDR"), "+7");
        EXPECT_EQ(log.HeldText("GPIO P3_5", "CFG_PDR"), nullptr) << "the first of a name counts";
        const auto& pins = gpio.ports[3].pins;
        const auto values = [](const CPort::Pin& pin) {
            return std::vector<int>{pin.func, pin.pdr, pin.pmr, pin.podr, pin.pidr};
        };
        EXPECT_EQ(values(pins[0]), (std::vector<int>{2, 3, 1, 0, 0}));
        EXPECT_EQ(values(pins[1]), (std::vector<int>{2, 80, 0, 1, 0}));
        EXPECT_EQ(values(pins[2]), (std::vector<int>{5, 0, 1, 0, 0}));
        EXPECT_EQ(values(pins[3]), (std::vector<int>{0, 2, 0, 0, 0}));
        EXPECT_EQ(values(pins[4]), (std::vector<int>{6, 0, 0, 0, 0})) << "the second element of the pin";
        EXPECT_EQ(values(pins[5]), (std::vector<int>{0, 7, 0, 0, 0}));
        EXPECT_EQ(values(pins[6]), (std::vector<int>{0, 7, 0, 0, 0}));
    }
}

TEST(RZASections, WrittenWithPositionalNames) {
    CShippedProject project;
    CRZAConfigs& configs = project.Configs();
    configs.uarts[0].name = "renamed";
    pt::ptree cpu;
    configs.WriteChipSections(cpu, "tvc");
    std::vector<std::string> names;
    for (const auto& child : cpu)
        names.push_back(child.first + (child.second.get_optional<std::string>("<xmlattr>.name")
                                           ? " " + child.second.get<std::string>("<xmlattr>.name")
                                           : ""));
    EXPECT_EQ(names, (std::vector<std::string>{"Clock", "Timer", "GPIO", "UART UART0", "UART UART1",
                                               "UART UART2", "UART UART3", "UART UART4", "Ethernet Ethernet0",
                                               "Ethernet Ethernet1"}));
    EXPECT_EQ(cpu.get<std::string>("Timer.<xmlattr>.enable"), "true");
    EXPECT_FALSE(cpu.get_child("Timer").get_child_optional("<xmlattr>.name"));

    // A section read again gives the same section.
    CRZAConfigs again(&project.Settings());
    again.ReadChipSections(cpu);
    pt::ptree second;
    again.WriteChipSections(second, "tvc");
    EXPECT_EQ(XmlText(second), XmlText(cpu));
}

// The export names values by the texts of the description's items and
// leaves out what no item names.
TEST(RZASections, TheExportCarriesItemTexts) {
    CShippedProject project;
    CRZAConfigs& configs = project.Configs();
    configs.clock.mode = 1;
    configs.clock.ratio1 = 2;
    configs.gpio.ports[6].pins[0] = {0, 3, 0, 1, 0};
    configs.gpio.ports[6].pins[1].func = 0x41; // with the interrupt input no item names it
    for (const char* kind : {"xml", "XML"}) {
        pt::ptree cpu;
        configs.WriteChipSections(cpu, kind);
        EXPECT_EQ(babel::sjis_cp932_to_utf8(cpu.get<std::string>("Clock.CFG_RZ_CLK_RATIO")),
                  "132 MHz (I:G:B:P1:P0 = 5.5:11:5.5:2.75:1.375)")
            << kind;
        EXPECT_FALSE(cpu.get_child("Clock").get_child_optional("CFG_RZ_CLK_RATIO0"));
        const pt::ptree& pin0 = PinNode(cpu, 6, 0);
        EXPECT_EQ(babel::sjis_cp932_to_utf8(pin0.get<std::string>("CFG_FUNC")), "P6_0 汎用入出力");
        EXPECT_EQ(babel::sjis_cp932_to_utf8(pin0.get<std::string>("CFG_PDR")), "出力");
        EXPECT_EQ(babel::sjis_cp932_to_utf8(pin0.get<std::string>("CFG_PODR")), "High");
        const pt::ptree& pin1 = PinNode(cpu, 6, 1);
        EXPECT_FALSE(pin1.get_child_optional("CFG_FUNC"));
        EXPECT_EQ(babel::sjis_cp932_to_utf8(pin1.get<std::string>("CFG_PDR")), "Hi-Z");
    }
    // A mode of neither input has no ratio text; a project file has both ratios.
    configs.clock.mode = 3;
    pt::ptree cpu;
    configs.WriteChipSections(cpu, "xml");
    EXPECT_FALSE(cpu.get_child("Clock").get_child_optional("CFG_RZ_CLK_RATIO"));
    pt::ptree file;
    configs.WriteChipSections(file, "tvc");
    EXPECT_EQ(file.get<int>("Clock.CFG_RZ_CLK_RATIO1"), 2);
    EXPECT_EQ(file.get<int>("GPIO.PORT.Pin.CFG_FUNC"), 0);
}

// Each number of a model is read, saved, checked and answered as its entry
// declares it: the entry's type says which field holds it, and an entry
// that names the box enabling it names a flag.
template <class Model> void ExpectNumbersMatchTheirEntries(const char* model) {
    for (const RZANumber<Model>& number : Model::Numbers()) {
        SCOPED_TRACE(std::string(model) + " " + number.key);
        ASSERT_NE(number.setting, nullptr);
        EXPECT_STREQ(number.key, number.setting->key);
        EXPECT_EQ(number.wide != nullptr, number.setting->type == RZAKeys::Type::kWide);
        EXPECT_EQ(number.field != nullptr, number.setting->type == RZAKeys::Type::kInt);
        if (number.setting->enabler) {
            EXPECT_EQ(number.setting->enabler->type, RZAKeys::Type::kFlag);
        }
    }
}

TEST(RZASettingEntries, EveryModelNumberIsHeldAsItsEntryDeclares) {
    ExpectNumbersMatchTheirEntries<CClock>("Clock");
    ExpectNumbersMatchTheirEntries<CTimer>("Timer");
    ExpectNumbersMatchTheirEntries<CUart>("UART");
    ExpectNumbersMatchTheirEntries<CEther>("Ethernet");
    for (const CPort::Number& number : CPort::Numbers())
        EXPECT_EQ(number.setting->type, RZAKeys::Type::kInt) << number.setting->key;
}
