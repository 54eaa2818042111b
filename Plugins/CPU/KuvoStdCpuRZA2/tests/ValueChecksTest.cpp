// What validation checks before a value is written into C: the ranges and
// lists of the description (or of the C type), the names that must be C
// identifiers, the pins the chip has; and the descriptions that cannot be read.

#include "CpuTestSupport.h"

#include "Common/PathUtils.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/Model/CpuDexmlSupport.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/Model/RZAValueChecks.h"

#include "PluginFramework/ZoltpModuleResource.h"

namespace {

// Runs the value checks on a project and returns their lines in order. The texts come back in code
// page 932 and the expected ones here are UTF-8, so each line is converted before it is returned.
// With gpioRead false the pins are left out.
std::vector<std::string> Check(CShippedProject& project, bool gpioRead = true) {
    CZoltpStaticModuleResource resources;
    std::vector<std::string> lines;
    // A copy: the checks get this log and not the project's own, so a test can call Check twice on
    // one project and both runs start from the same findings.
    CZoltReadLog log = project.Configs().GetReadLog();
    for (const std::string& line : RZACheckValues(project.Settings(), project.Configs(), gpioRead, log))
        lines.push_back(babel::sjis_cp932_to_utf8(line));
    return lines;
}

} // namespace

// RZAAllowedBy turns a control of the description into limits: bounds become a range, listed items
// or radio buttons become choices, and a control that states no limits, or a null one, yields the
// fallback. Describe then gives the text that the error lines quote, so a changed format here also
// changes the lines expected further down.
TEST(RZAValueChecks, WhatTheControlsAllow) {
    CShippedProject project;
    const CRZASettings& settings = project.Settings();
    // None of the controls below has these bounds, so the text "1～9" can only come from the
    // fallback.
    const ZoltSettingLimits fallback = ZoltSettingLimits::Range(1, 9);
    const DEXML::CZoltDexmlElement* clock = settings.GetClock();
    const struct {
        const char* what;
        const DEXML::CZoltDexmlElement* control;
        std::string allowed;
    } cases[] = {
        {"a spin box: its bounds", clock->FindParameterControl("CFG_EXTAL2", "IDC_ED_EXTAL2"),
         "20000000～24000000"},
        {"a combo box: its items' data",
         settings.GetUART()->GetChannel(0)->FindParameterControl("CFG_TTRG", "IDC_CB_TTRG"), "0, 2, 4, 8"},
        {"radio buttons: their data", clock->FindChild("CFG_MD_CLK"), "0, 1"},
        {"a check box: the fallback", settings.GetTimer()->FindParameterControl("CFG_TIM_USE", "IDC_CHK_USE"),
         "1～9"},
        {"no control: the fallback", nullptr, "1～9"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(babel::sjis_cp932_to_utf8(RZAAllowedBy(c.control, fallback).Describe()), c.allowed)
            << c.what;
    // The choices are given out of order and with a gap, so they must be tested by membership: 4
    // is allowed although it comes last. In the range the upper bound itself is allowed, so 9
    // passes and 10 does not.
    const ZoltSettingLimits list = ZoltSettingLimits::Choices({8, 4});
    EXPECT_TRUE(list.Allows(4));
    EXPECT_FALSE(list.Allows(0));
    EXPECT_TRUE(fallback.Allows(9));
    EXPECT_FALSE(fallback.Allows(10));
}

// A C identifier here is made of ASCII letters, digits and underscores, does not start with a
// digit, and is no keyword. Keywords are compared with their case, so "int" is refused and "Int"
// passes. The text with a line break matters most: written into C, its second half would become a
// directive of its own.
TEST(RZAValueChecks, CIdentifiersAndVisibleTexts) {
    const struct {
        const char* text;
        bool identifier;
    } names[] = {{"DID_UART1", true},    {"_x9", true},       {"", false},    {"9DID", false},
                 {"DID UART1", false},   {"DID-1", false},    {"int", false}, {"_Bool", false},
                 {"DID\n#error", false}, {"\x83\x41", false}, {"Int", true}};
    for (const auto& n : names)
        EXPECT_EQ(ZoltIsCIdentifier(n.text), n.identifier) << n.text;
    // The literal is split after \x01 because a hexadecimal escape takes every hex digit that
    // follows, and the "e" would become part of it. Control characters without a short escape are
    // shown as \x and two upper-case digits, so 0x7F becomes \x7F.
    EXPECT_EQ(ZoltpShownValue("a\nb\tc\rd\x01"
                              "e\x7f"),
              "a\\nb\\tc\\rd\\x01e\\x7F");
}

// Each case changes the new project's settings; the lines that follow, in
// the order of the section, each naming section, object, key and value (the
// format changed from "CPU <object> : <key> <value> ...").
TEST(RZAValueChecks, ValuesNamesAndPins) {
    using Configs = CRZAConfigs;
    // A case gives a change to a new project and the full list of lines expected from it. A null
    // change leaves the project as it is created, which must give no line at all.
    const struct {
        const char* what;
        std::function<void(Configs&)> change;
        std::vector<std::string> lines;
    } cases[] = {
        {"a new project", nullptr, {}},
        {"more channel elements than the chip has",
         [](Configs& c) {
             // Index 5 is the sixth channel of a chip that has five. Its buffer size of 0 would be
             // out of range on a real channel, yet only the line about the number of elements
             // appears.
             c.uarts.resize(6);
             c.uarts[5].enable = true;
             c.uarts[5].txbufsz = 0; // a channel the chip lacks is not looked into
             c.ethers.resize(3);
         },
         {"[CPU]: UART 要素が 6 個ありますが、チップのチャネルは 5 個です。",
          "[CPU]: Ethernet 要素が 3 個ありますが、チップのチャネルは 2 個です。"}},
        {"the clock's inputs, mode and ratio",
         [](Configs& c) {
             // One below the lowest input allowed, 10000000.
             c.clock.extal1 = 9999999;
             // The value is 4294967296, which would be 0 if it were cut to 32 bits. The line must
             // show it whole, so it has to stay 64 bits wide up to the message. It is checked
             // although mode 0 selects the other ratio.
             c.clock.extal2 = uint64_t(1) << 32;
             c.clock.mode = 0;
             c.clock.ratio0 = 5;
             c.clock.ratio1 = -1; // the other mode's ratio is not written
         },
         {"[CPU] Clock: CFG_RZ_EXTAL1 = \"9999999\": 範囲 10000000～12000000 の外です。",
          "[CPU] Clock: CFG_RZ_EXTAL2 = \"4294967296\": 範囲 20000000～24000000 の外です。",
          "[CPU] Clock: CFG_RZ_CLK_RATIO0 = \"5\": どの選択肢 (0, 1, 2, 3, 4) でもありません。"}},
        {"a mode no radio button has: no ratio is checked",
         [](Configs& c) {
             // The mode decides which of the two ratios is looked at. With 2 neither is selected,
             // so the 9 below gets no line and the mode is the only thing reported.
             c.clock.mode = 2;
             c.clock.ratio0 = 9;
         },
         {"[CPU] Clock: CFG_RZ_MD_CLK = \"2\": どの選択肢 (0, 1) でもありません。"}},
        {"a ratio the description lists but the model's table has no row for",
         [](Configs& c) {
             // Mode 1 selects ratio1, and cutting its table to two rows leaves only 0 and 1
             // usable. The line quotes these rows and not the description's longer list, since a
             // ratio of 3 would have no multipliers to read.
             c.clock.mode = 1;
             c.clock.multipliers1.resize(2);
             c.clock.ratio1 = 3;
         },
         {"[CPU] Clock: CFG_RZ_CLK_RATIO1 = \"3\": どの選択肢 (0, 1) でもありません。"}},
        {"a timer not in use",
         [](Configs& c) {
             c.timer.enable = false;
             c.timer.channel = 3;
         },
         {}},
        {"a channel not in use is not looked into",
         [](Configs& c) {
             c.uarts[0].devid = "bad id";
             c.uarts[0].txbufsz = -1;
             c.ethers[0].phyid = 99;
         },
         {}},
        {"a UART channel in use",
         [](Configs& c) {
             // Eight values are set and five are reported. The receive size of 16 is the lower
             // bound itself, 15 is a valid XOFF, and 0 is one of the transmit triggers; the send
             // size of 65537 is one past its range.
             CUart& uart = c.uarts[4];
             uart.enable = true;
             uart.devid = "DID UART4";
             uart.txbufsz = 65537;
             uart.rxbufsz = 16;
             uart.xoff = 15;
             uart.xon = -1;
             uart.rtrg = 2;
             uart.ttrg = 0;
             uart.rstrg = 16;
         },
         {"[CPU] UART4: CFG_UARTID = \"DID UART4\": C の識別子ではありません。",
          "[CPU] UART4: CFG_UART_TXBUFSZ = \"65537\": 範囲 16～65536 の外です。",
          "[CPU] UART4: CFG_UART_XON = \"-1\": 範囲 0～65534 の外です。",
          "[CPU] UART4: CFG_UART_RTRG = \"2\": どの選択肢 (1, 4, 8, 14) でもありません。",
          "[CPU] UART4: CFG_UART_RSTRG = \"16\": どの選択肢 (1, 4, 6, 8, 10, 12, 14, 15) でもありません。"}},
        {"an Ethernet channel in use",
         [](Configs& c) {
             // The buffer size has a range of a single value, 1536, so 1024 is refused although it
             // is a plausible size. The PHY ID of 32 is one past the last allowed.
             CEther& ether = c.ethers[1];
             ether.enable = true;
             ether.phyid = 32;
             ether.phymode = 5;
             ether.mdioclk = 0;
             ether.txbuffercnt = 0;
             ether.buffersize = 1024;
         },
         {"[CPU] Ethernet1: CFG_ETHER_PHYID = \"32\": 範囲 0～31 の外です。",
          "[CPU] Ethernet1: CFG_ETHER_PHYMODE = \"5\": どの選択肢 (0, 1, 2, 3, 4) でもありません。",
          "[CPU] Ethernet1: CFG_ETHER_MDIOCLK = \"0\": 範囲 100000～2500000 の外です。",
          "[CPU] Ethernet1: CFG_ETHER_TXBUFFERCNT = \"0\": 範囲 1～64 の外です。",
          "[CPU] Ethernet1: CFG_ETHER_BUFFERSIZE = \"1024\": 範囲 1536～1536 の外です。"}},
        {"pins: those the chip lacks, values no list has",
         [](Configs& c) {
             // The chip has no P0_7, so a nonzero value there is reported as a missing pin and is
             // not compared with any list.
             c.gpio.ports[0].pins[7].func = 0x40;          // the interrupt input alone is written too
             c.gpio.ports[1].pins[6].pidr = 1;             // the input value is not written: a reset pin
             c.gpio.ports[1].pins[4].pidr = 2;             // every pin the chip has holds values of its lists
             c.gpio.ports[21].pins[7].podr = 1;            // PM_7
             // 0x0F is 0x01, 0x02, 0x04 and 0x08, and the last lies outside the allowed bits. Two
             // registers are set to 2, but only PMR is reported, because 2 is among the choices of
             // PDR. On the next pin both hold 1, and there PDR is the one refused.
             c.gpio.ports[2].pins[0] = {0x0F, 2, 2, 1, 0}; // 0x08 is no bit of the function nor the input
             c.gpio.ports[2].pins[1] = {0x03, 1, 1, 0, 0};
             // 0x43 combines the interrupt input 0x40 with function bits 0x03, all within the
             // allowed bits, so this pin gives no line.
             c.gpio.ports[2].pins[2] = {0x43, 0, 0, 0, 0};
         },
         {"[CPU] GPIO P0_7: CFG_FUNC = \"64\": チップにこの端子はありません。",
          "[CPU] GPIO P1_4: CFG_PIDR = \"2\": どの選択肢 (0, 1) でもありません。",
          "[CPU] GPIO P2_0: CFG_FUNC = \"15\": ビット 0x01 | 0x02 | 0x04 | 0x40 以外のビットがあります。",
          "[CPU] GPIO P2_0: CFG_PMR = \"2\": どの選択肢 (0, 1) でもありません。",
          "[CPU] GPIO P2_1: CFG_PDR = \"1\": どの選択肢 (0, 2, 3) でもありません。",
          "[CPU] GPIO PM_7: CFG_PODR = \"1\": チップにこの端子はありません。"}},
        {"exception routines: names, expressions, control characters",
         [](Configs& c) {
             // The array counts from 0 and the lines from 1, so index 1 is reported as Exception
             // 2. Blanks around a name and an address in place of a name are both accepted. The
             // line break is shown escaped, which keeps the message on one line.
             auto& exceptions = c.cores[0].exceptions;
             exceptions[0].set_exchdr(" undef_handler ");
             exceptions[1].set_exchdr("for");
             exceptions[2].set_exchdr("0x20001000");
             exceptions[3].set_exchdr("abort\n#error");
         },
         {"[CPU] Core0 Exception 2: hdr = \"for\": C の識別子ではありません。",
          "[CPU] Core0 Exception 4: hdr = \"abort\\n#error\": 制御文字があります。"}},
    };
    // Every case gets its own project, so no change can show up in the lines of a later case.
    for (const auto& c : cases) {
        CShippedProject project;
        if (c.change)
            c.change(project.Configs());
        // The whole vectors are compared: an extra line, a missing one or a different order fails
        // the case as much as a wrong text.
        EXPECT_EQ(Check(project), c.lines) << c.what;
    }
}

// What Choices of the values allows, for lists with and without repeats, unordered, and none.
TEST(RZAValueChecks, ChoicesAllowWhatTheirLimitsAllow) {
    // RZAChoicesAllow answers without building a limits object, and the two must agree. The lists
    // cover what a shortcut could get wrong: no entries, one entry, repeats, a negative value, and
    // a smallest entry that is not the first.
    const std::vector<std::vector<int64_t>> lists = {{}, {0}, {3, 1, 2}, {1, 1, 5}, {-1, 4}, {7, 0, 7}};
    // The span reaches one below the smallest listed value, -1, and one above the largest, 7.
    for (const auto& list : lists)
        for (int64_t value = -2; value <= 8; ++value)
            EXPECT_EQ(RZAChoicesAllow(list, value), ZoltSettingLimits::Choices(list).Allows(value))
                << list.size() << " choices, " << value;
}

// A pin is passed over without a line only while the log holds no finding a
// check could take; with one (of another object) every pin is checked in
// full: the lines are the same for every pin, in a port of lists, one
// without a list for the pin, and one the chip lacks.
TEST(RZAValueChecks, PinsPassedOverAreThoseTheFullChecksPass) {
    // The values mix clean pins, single faults in different members, and several faults at once.
    // Each is put on every place below, because whether a value gives a line also depends on the
    // pin.
    const CPort::Pin values[] = {
        {0, 0, 0, 0, 0},    {0x40, 0, 0, 0, 0}, {0x07, 0, 0, 0, 0}, {0x08, 0, 0, 0, 0}, {0x47, 2, 1, 1, 1},
        {0x80, 0, 0, 0, 0}, {0x01, 1, 0, 0, 0}, {0, 0, 1, 0, 0},    {0, 0, 0, 1, 0},    {0, 0, 0, 0, 1},
        {0, 0, 0, 0, 2},    {0, 3, 0, 0, 0},    {0, -1, 0, 0, 0},   {0, 0, 2, 0, 0},    {0, 0, 0, -1, 0},
        {0x05, 2, 0, 0, 0}, {0xFF, 9, 9, 9, 9},
    };
    const std::pair<int, int> places[] = {{2, 0}, {2, 1}, {0, 7}, {21, 7}, {6, 3}};
    // Counts the lines seen. Without it the test would also pass if both runs reported nothing for
    // any pin.
    size_t reported = 0;
    for (const CPort::Pin& value : values) {
        for (const auto& [port, pin] : places) {
            CShippedProject project;
            project.Configs().gpio.ports[size_t(port)].pins[size_t(pin)] = value;
            // This run must come before the finding is added, since the added finding is what
            // turns the shortcut off.
            const std::vector<std::string> passed = Check(project);
            // The key is one that no check asks for, so the finding gives no line of its own. It
            // only makes the log non-empty, which sends every pin through the full checks in the
            // second run.
            project.Configs().GetReadLog().Add({"Clock", "CFG_NOT_CHECKED", "x", ZoltSettingLimits::Range(0, 1)});
            EXPECT_EQ(Check(project), passed) << "P" << port << "_" << pin << " func " << int(value.func);
            reported += passed.size();
        }
    }
    EXPECT_GT(reported, 20u) << "the cases report lines";
}

// The counterpart of Check for the second group of checks, which looks at what the values become
// in the generated C. The reported set holds pairs of object and key that already have a line; by
// default there are none.
std::vector<std::string> CheckRoles(CShippedProject& project, const RZAReported& reported = {}) {
    CZoltpStaticModuleResource resources;
    std::vector<std::string> lines;
    for (const std::string& line : RZACheckRoles(project.Settings(), project.Configs(), reported))
        lines.push_back(babel::sjis_cp932_to_utf8(line));
    return lines;
}

// What the generators make of the values, at the edges of the C they become
// (the description's own limits are the checks above: these see what passes
// a description without limits).
TEST(RZAValueChecks, WhatTheGeneratorsMakeOfTheValues) {
    using Configs = CRZAConfigs;
    // The shared end of the lines for values that become one byte in a table.
    const std::string byte = "範囲 0～255 の外です。";
    const struct {
        const char* what;
        std::function<void(Configs&)> change;
        std::vector<std::string> lines;
    } cases[] = {
        {"a new project", nullptr, {}},
        {"bytes of the tables at their edges, 16-bit counts at theirs",
         [](Configs& c) {
             // These values sit on the edges 0, 255 and 65535 and must all pass. Some, such as a
             // trigger of 0 or 65535 buffers, are refused by the description's limits, so this
             // shows that the two groups of checks are independent.
             c.timer.channel = 255;
             c.timer.ipl = 0;
             c.uarts[1].enable = true;
             c.uarts[1].ipl = 255;
             c.uarts[1].rstrg = 0;
             c.ethers[0].enable = true;
             c.ethers[0].txbuffercnt = 65535;
             // One byte per buffer keeps the array at 65535 bytes, so the limit on the array size
             // cannot add a line to a case about counts.
             c.ethers[0].buffersize = 1;
         },
         {}},
        {"a byte past its edges, a 16-bit count past its",
         [](Configs& c) {
             // Each value is just outside its type: 256 and -1 for a byte, 65536 for a 16-bit
             // count. The buffer size of 1 again keeps the array limit out of the result.
             c.timer.ipl = 256;
             c.uarts[1].enable = true;
             c.uarts[1].ttrg = -1;
             c.ethers[0].enable = true;
             c.ethers[0].phyid = 256;
             c.ethers[0].rxbuffercnt = 65536;
             c.ethers[0].buffersize = 1;
         },
         {"[CPU] Timer: CFG_TIM_IPL = \"256\": " + byte, "[CPU] UART1: CFG_UART_TTRG = \"-1\": " + byte,
          "[CPU] Ethernet0: CFG_ETHER_PHYID = \"256\": " + byte,
          "[CPU] Ethernet0: CFG_ETHER_RXBUFFERCNT = \"65536\": 範囲 0～65535 の外です。"}},
        {"channels and a timer not in use are not written",
         [](Configs& c) {
             c.timer.enable = false;
             c.timer.ipl = 256;
             c.uarts[0].ipl = 256;
             c.uarts[0].devid = "_Reserved";
         },
         {}},
        {"a device ID C reserves that nothing defines",
         [](Configs& c) {
             // Names starting with two underscores are reserved in C, but reserving alone is no
             // error here. Only a name that something really defines is refused, as the next two
             // cases show.
             c.uarts[2].enable = true;
             c.uarts[2].devid = "__uart2";
         },
         {}},
        {"a device ID a standard header defines",
         [](Configs& c) {
             c.uarts[2].enable = true;
             c.uarts[2].devid = "INT8_MAX";
         },
         {"[CPU] UART2: CFG_UARTID = \"INT8_MAX\": stdint.h が定義する名前です。"}},
        {"a device ID the compiler defines",
         [](Configs& c) {
             c.uarts[2].enable = true;
             c.uarts[2].devid = "__ARM_ARCH";
         },
         {"[CPU] UART2: CFG_UARTID = \"__ARM_ARCH\": C コンパイラが定義する名前です。"}},
        {"clocks past 32 bits: the input's whole multiple",
         [](Configs& c) {
             // The products show that the input is taken in single precision: 4294967295 becomes
             // 4294967296, and 5.5 times that is the 23622320128 in the line, 11 times it
             // 47244640256. All five clocks exceed 32 bits, so each gets a line naming the input
             // and the ratio that led to it.
             c.clock.mode = 0;
             c.clock.ratio0 = 3; // 5.5, 11, 5.5, 5.5, 2.75
             c.clock.extal1 = 4294967295;
         },
         {"[CPU] Clock: CFG_RZ_EXTAL1 = \"4294967295\", CFG_RZ_CLK_RATIO0 = \"3\", CFG_RZ_I_CLK = "
          "\"23622320128\": 範囲 0～4294967295 の外です。",
          "[CPU] Clock: CFG_RZ_EXTAL1 = \"4294967295\", CFG_RZ_CLK_RATIO0 = \"3\", CFG_RZ_G_CLK = "
          "\"47244640256\": 範囲 0～4294967295 の外です。",
          "[CPU] Clock: CFG_RZ_EXTAL1 = \"4294967295\", CFG_RZ_CLK_RATIO0 = \"3\", CFG_RZ_B_CLK = "
          "\"23622320128\": 範囲 0～4294967295 の外です。",
          "[CPU] Clock: CFG_RZ_EXTAL1 = \"4294967295\", CFG_RZ_CLK_RATIO0 = \"3\", CFG_RZ_P1_CLK = "
          "\"23622320128\": 範囲 0～4294967295 の外です。",
          "[CPU] Clock: CFG_RZ_EXTAL1 = \"4294967295\", CFG_RZ_CLK_RATIO0 = \"3\", CFG_RZ_P0_CLK = "
          "\"11811160064\": 範囲 0～4294967295 の外です。"}},
        {"the largest input whose clocks fit",
         [](Configs& c) {
             c.clock.mode = 1;
             c.clock.ratio1 = 0;         // 22, 11, 5.5, 2.75, 1.375
             // The next input single precision can hold is 195225792, and 22 times that is
             // 4294967424, past the limit of 4294967295. That makes this value the edge.
             c.clock.extal2 = 195225776; // single precision holds it; 22 times it is 4294967072
         },
         {}},
        {"Ethernet buffers: one array each way, at most what the target's arrays hold",
         [](Configs& c) {
             c.ethers[1].enable = true;
             // Sending needs 1 × 2147483647 bytes, exactly the limit, and passes. Receiving needs
             // 4294967294 and is refused. The product must be formed in more than 32 signed bits,
             // or it would wrap to -2 and look small enough.
             c.ethers[1].txbuffercnt = 1;
             c.ethers[1].rxbuffercnt = 2;
             c.ethers[1].buffersize = 2147483647;
         },
         {"[CPU] Ethernet1: CFG_ETHER_RXBUFFERCNT = \"2\", CFG_ETHER_BUFFERSIZE = \"2147483647\": バッファ 2 "
          "個 × "
          "2147483647 バイトは、ターゲットの配列の上限 2147483647 バイトを超えます。"}},
    };
    for (const auto& c : cases) {
        CShippedProject project;
        if (c.change)
            c.change(project.Configs());
        EXPECT_EQ(CheckRoles(project), c.lines) << c.what;
    }
}

// A routine is a name the exception table declares (never one of the CPU
// files' own), an address it casts, or none.
TEST(RZAValueChecks, ExceptionRoutines) {
    // The expected texts for the three common refusals. Which one applies depends on the order of
    // the checks: a name that <stdint.h> defines gets the text naming that header, although the
    // text for the CPU files' names mentions it too.
    const std::string neither =
        "C の関数名でもアドレス (10 進数か 0x と 16 進数、0～0xFFFFFFFF) でもありません。";
    const std::string cpuName =
        "CPU のファイルが使う名前 (rza2m_ か RZA2M_ で始まる名前、<stdint.h> の名前) です。";
    const std::string stdintName = "stdint.h が定義する名前です。";
    // Addresses are accepted up to 0xFFFFFFFF, decimal or hexadecimal, and refused from 4294967296
    // on; 9223372036854775808 is past a signed 64-bit integer as well. The question marks spell a
    // trigraph for a backslash, escaped so that this source does not contain one. "integer" and
    // "INT32_MAXIMUM" show that a name merely beginning like a standard one is allowed.
    const struct {
        const char* routine;
        std::string problem; // "" when written
    } cases[] = {
        {"", ""},
        {" \t ", ""},
        {" undef_handler ", ""},
        {"Undef_9", ""},
        {"0x20001000", ""},
        {"0XFFFFFFFF", ""},
        {"4294967295", ""},
        {"0", ""},
        {"0x100000000", neither},
        {"4294967296", neither},
        {"9223372036854775808", neither},
        {"012", neither}, // octal to C
        {"12abc", neither},
        {"0x", neither},
        {"0x20001000 + 4", neither},
        {"a b", neither},
        {"?\?/", neither},
        {"\"", neither},
        {"\\", neither},
        {"\x82\x50", neither}, // a full-width digit
        {"_Undef", ""},
        {"__undef", ""},
        {"__GNUC__", "C コンパイラが定義する名前です。"},
        {"rza2m_exc_cfg_table", cpuName},
        {"RZA2M_CPU_ID", cpuName},
        {"uint8_t", stdintName},
        {"int_least16_t", stdintName},
        {"INT32_MAX", stdintName},
        {"UINT64_C", stdintName},
        {"SIZE_MAX", stdintName},
        {"int24_t", cpuName}, // a name <stdint.h> may add
        {"integer", ""},
        {"INT32_MAXIMUM", ""},
    };
    for (const auto& c : cases) {
        CShippedProject project;
        project.Configs().cores[0].exceptions[2].set_exchdr(c.routine);
        // The routine goes through the same escaping and conversion as in the real line, because
        // some cases hold control characters or code page 932 bytes that would not match as
        // written.
        const std::vector<std::string> expected =
            c.problem.empty()
                ? std::vector<std::string>{}
                : std::vector<std::string>{"[CPU] Core0 Exception 3: hdr = \"" +
                                           babel::sjis_cp932_to_utf8(ZoltpShownValue(c.routine)) +
                                           "\": " + c.problem};
        EXPECT_EQ(CheckRoles(project), expected) << c.routine;
    }
}

// A key an earlier line named is not named again.
TEST(RZAValueChecks, KeysNamedBeforeAreLeft) {
    // Both faults are first shown to give a line, so the empty result afterwards comes from the
    // reported set and not from values that were fine.
    CShippedProject project;
    project.Configs().timer.ipl = 300;
    project.Configs().cores[0].exceptions[0].set_exchdr("12abc");
    EXPECT_EQ(CheckRoles(project).size(), 2u);
    // The pairs must use the names the lines print: index 0 of the exceptions is "Core0 Exception
    // 1", and its key is "hdr".
    EXPECT_EQ(CheckRoles(project, {{"Timer", "CFG_TIM_IPL"}, {"Core0 Exception 1", "hdr"}}),
              std::vector<std::string>{});
}

// Pins are checked against a GPIO description that was read only: without
// it, the generation says what is wrong with the installation.
TEST(RZAValueChecks, PinsWithoutTheirDescriptionAreNotChecked) {
    // P0_7 is a pin the chip lacks, so this value would give a line if the pins were checked.
    CShippedProject project;
    project.Configs().gpio.ports[0].pins[7].func = 1;
    EXPECT_EQ(Check(project, false), std::vector<std::string>{});
    // The description itself was read in this project, so it was the argument passed to Check that
    // left the pins out.
    EXPECT_TRUE(project.Settings().gpioRead);
}

// Loading must fail for each of these files and give the reader's cause. The cause is empty when
// the text could be read but holds no Settings root, and filled when reading itself failed.
TEST(RZADescriptionFiles, FilesThatAreNoDescription) {
    const fs::path folder = testsupport::TestWorkFolder();
    const struct {
        const char* what;
        const char* text; // null: no file
        std::string cause;
        uintmax_t size = 0; // the file made this long, when not 0
    } cases[] = {
        {"empty", "", ""},
        {"blanks", " \r\n\t ", ""},
        {"a declaration", "<?xml version=\"1.0\"?>\n<!-- none -->\n", ""},
        {"another root", "<?xml version=\"1.0\"?>\n<Other/>\n", ""},
        {"cut short", "<Settings><Configurations>", "line 1: unexpected end of data"},
        {"missing", nullptr, "cannot open file"},
        // Refused unread; the cause is the size, not a missing root.
        {"over the size cap", "<Settings><Configurations>",
         "the file has " + std::to_string(kMaxDataFileBytes + 1) + " bytes, more than the " +
             std::to_string(kMaxDataFileBytes) + " a data file may have",
         kMaxDataFileBytes + 1},
    };
    for (const auto& c : cases) {
        const fs::path path = folder / "description.dexml";
        // All cases share one path, so the file of the case before must go first; otherwise the
        // "missing" case would find it.
        fs::remove(path);
        if (c.text)
            testsupport::WriteFile(path, c.text);
        // Growing the file is enough to pass the cap by one byte, without building that much text
        // in memory. Its start is the same cut-short text as above, so a loader that parsed it
        // first would report another cause.
        if (c.size)
            fs::resize_file(path, c.size);
        CEtherSettings description;
        // Starts with a text that no case expects, so a cause left over from before the call
        // cannot pass for the loader's own.
        DEXML::DescriptionFault fault{"before", ""};
        EXPECT_FALSE(DEXML::LoadDescriptionFile(description, path.string(), fault)) << c.what;
        EXPECT_EQ(fault.readerError, c.cause) << c.what;
    }
    // The control case: the cut-short text, now closed, loads although Configurations is empty. It
    // shows that the failures above come from the files and not from the path or the type.
    testsupport::WriteFile(folder / "description.dexml", "<Settings><Configurations/></Settings>");
    CEtherSettings description;
    DEXML::DescriptionFault fault;
    EXPECT_TRUE(DEXML::LoadDescriptionFile(description, (folder / "description.dexml").string(), fault));
}
