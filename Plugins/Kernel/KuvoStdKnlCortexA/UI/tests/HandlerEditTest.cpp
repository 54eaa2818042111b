// The handler and device dialogs: the handler attribute word, the interrupt
// number and level whose ranges the CPU plug-in gives through the host, and
// the interrupt-number checks on OK.

#include "EditDialogTest.h"

using namespace Kernel::Standard;

namespace {

class HandlerEdit : public EditDialogTest {
protected:
    // The configuration's interrupt handlers and ISRs, by number.
    void Holding(const std::vector<uint32_t>& handlers, const std::vector<uint32_t>& isrs) {
        // Both lists are emptied first, so a call describes the whole set of registered numbers
        // and nothing from an earlier case remains. Two empty lists leave every number free.
        CKernelStdConfigs* configs = document->GetConfigs();
        configs->intHandlers.clear();
        configs->isrs.clear();
        for (uint32_t number : handlers) {
            CZoltIntHandler inh;
            inh.set_inhno(number);
            // The name is built from the number, 5 giving "inh_5", so entries with different
            // numbers also differ in name.
            inh.set_inthdr("inh_" + std::to_string(number));
            configs->intHandlers.push_back(inh);
        }
        for (uint32_t number : isrs) {
            CZoltIsr isr;
            isr.set_intno(number);
            isr.set_isrid("ID_ISR_" + std::to_string(number));
            configs->isrs.push_back(isr);
        }
    }
};

TEST_F(HandlerEdit, CyclicHandler) {
    using Case = DialogCase<CZoltCyclicHandler>;
    // In each case Given fills the object before the dialog opens, Shows checks the controls as
    // opened, Act works them, Then checks the controls afterwards and Expect reads the object
    // given back. The extended information here loses only its outer blanks: " (VP_INT) -1 "
    // becomes "(VP_INT) -1", with the inner blank kept.
    RunAll<CZoltCyclicHandler>({
        Case("loaded and saved")
            .Given([](CZoltCyclicHandler& h) {
                h.set_cycid("ID_CYC_LED");
                h.set_cychdr("led_blink");
                h.set_exinf("(VP_INT)1");
                h.set_cyctim(500);
                h.set_cycphs(20);
                // 0x02 is TA_STA alone. As the lowest bit is clear, TA_HLNG shows as chosen and
                // not TA_ASM.
                h.set_cycatr(0x02);
                h.set_name("Led");
            })
            .Shows({{IDC_CYCID, "ID_CYC_LED"},
                    {IDC_CYCHDR, "led_blink"},
                    {IDC_EXINF, "(VP_INT)1"},
                    {IDC_CYCTIM, "500"},
                    {IDC_CYCPHS, "20"},
                    {IDC_TA_STA, "[x]"},
                    {IDC_TA_PHS, "[ ]"},
                    {IDC_TA_FPU, "[ ]"},
                    {IDC_TA_HLNG, "[x]"},
                    {IDC_OBJNAME, "Led"}})
            .Disabled({})
            .Expect([](const CZoltCyclicHandler& h) {
                EXPECT_EQ(h.cycatr(), 0x02u);
                EXPECT_EQ(h.cyctim(), 500u);
                EXPECT_EQ(h.cycphs(), 20u);
                EXPECT_EQ(h.exinf(), "(VP_INT)1");
            }),
        Case("TA_STA and TA_FPU checked, TA_ASM chosen")
            .Given([](CZoltCyclicHandler& h) { h.set_cycatr(0); })
            .Act([](HWND d) {
                // Starting from 0, TA_STA adds 0x02, TA_FPU 0x40 and TA_ASM 0x01, which makes the
                // 0x43 expected below. The 0x47 of the next case has TA_PHS, 0x04, in addition.
                for (int id : {IDC_TA_STA, IDC_TA_FPU, IDC_TA_ASM})
                    ClickIn(d, id);
            })
            .Expect([](const CZoltCyclicHandler& h) { EXPECT_EQ(h.cycatr(), 0x43u); }),
        Case("reopened, the word's bits show")
            .Given([](CZoltCyclicHandler& h) { h.set_cycatr(0x47); })
            .Shows({{IDC_TA_STA, "[x]"}, {IDC_TA_PHS, "[x]"}, {IDC_TA_FPU, "[x]"}, {IDC_TA_ASM, "[x]"}}),
        Case("the extended information takes any character")
            .Act([](HWND d) { Enter(d, IDC_EXINF, " (VP_INT) -1 "); })
            .Expect([](const CZoltCyclicHandler& h) { EXPECT_EQ(h.exinf(), "(VP_INT) -1"); }),
        Case("the cycle time is at least 1")
            .Act([](HWND d) { EnterAndLeave(d, IDC_CYCTIM, "0"); })
            .Then({{IDC_CYCTIM, "1"}}),
    });
}

TEST_F(HandlerEdit, AlarmHandler) {
    using Case = DialogCase<CZoltAlarmHandler>;
    // The extended information is filtered more strictly here than in the cyclic handler's dialog:
    // "&buf x*(1)" loses its blank and both parentheses and becomes "&bufx*1".
    RunAll<CZoltAlarmHandler>({
        Case("loaded and saved")
            .Given([](CZoltAlarmHandler& h) {
                h.set_almid("ID_ALM_TIMEOUT");
                h.set_almhdr("on_timeout");
                // 0x40 is TA_FPU; choosing TA_ASM adds 0x01, so 0x41 comes back.
                h.set_almatr(0x40);
            })
            .Shows({{IDC_ALMID, "ID_ALM_TIMEOUT"}, {IDC_ALMHDR, "on_timeout"}, {IDC_TA_FPU, "[x]"}})
            .Act([](HWND d) { ClickIn(d, IDC_TA_ASM); })
            .Expect([](const CZoltAlarmHandler& h) { EXPECT_EQ(h.almatr(), 0x41u); }),
        Case("the extended information takes only identifier characters, '&' and '*'")
            .Act([](HWND d) { Enter(d, IDC_EXINF, "&buf x*(1)"); })
            .Expect([](const CZoltAlarmHandler& h) { EXPECT_EQ(h.exinf(), "&bufx*1"); }),
    });
}

TEST_F(HandlerEdit, DeviceDriver) {
    Run(DialogCase<CZoltDev>("loaded and saved")
            .Given([](CZoltDev& d) {
                d.set_devid("ID_DEV_UART0");
                d.set_devhdr("uart_ctl");
                d.set_ctrblk("&uart0_cb");
            })
            .Shows({{IDC_DEVID, "ID_DEV_UART0"}, {IDC_DEVHDR, "uart_ctl"}, {IDC_CTRBLK, "&uart0_cb"}})
            .Act([](HWND d) {
                // The control block takes '*' but no parentheses, so "*cb" remains. The object
                // name below loses its blank in the same way, "Uart 0" becoming "Uart0".
                Enter(d, IDC_CTRBLK, "*(cb)");
                Enter(d, IDC_OBJNAME, "Uart 0");
            })
            .Expect([](const CZoltDev& d) {
                EXPECT_EQ(d.ctrblk(), "*cb");
                EXPECT_EQ(d.name(), "Uart0");
                // A field that wasn't touched must come back as it was loaded.
                EXPECT_EQ(d.devid(), "ID_DEV_UART0");
            }));
}

// The CPU gives interrupt numbers 32 to 511 and levels 1 to 31; the
// description's own ranges (0 to 511, 0 to 31) never apply.
TEST_F(HandlerEdit, InterruptRangesComeFromTheCpuAtEveryUse) {
    using Case = DialogCase<CZoltIntHandler>;
    // The order counts: the recorded requests are compared as a list, so minimum, maximum and step
    // must be asked for in this sequence.
    const std::vector<std::string> numberKeys = {"CFG_INTNOMIN", "CFG_INTNOMAX", "CFG_INTNOINC"};
    const std::vector<std::string> levelKeys = {"CFG_IMASK_MIN", "CFG_IMASK_MAX", "CFG_IMASK_INC"};
    // The cases share the CPU values and depend on their order. The step of 0 is tried with 13,
    // which stays 13 only because the case before it lowered the minimum from 32 to 0; the last
    // case then removes every value.
    RunAll<CZoltIntHandler>({
        Case("opened: the CPU is asked for both ranges")
            .Given([this](CZoltIntHandler& h) {
                h.set_inhno(130);
                h.set_imask(10);
                h.set_inthdr("irq_eth");
                // Drops what was asked before this point, so that only the requests made by
                // opening the dialog are counted.
                messages.clear();
            })
            .Shows({{IDC_INHNO, "130"}, {IDC_IMASK, "10"}, {IDC_INTHDR, "irq_eth"}})
            .Act([&](HWND) {
                // The number's range is asked for first and the level's second, each exactly once.
                std::vector<std::string> both = numberKeys;
                both.insert(both.end(), levelKeys.begin(), levelKeys.end());
                EXPECT_EQ(CpuKeys(), both);
            }),
        Case("corrected to the CPU's bounds, asking again each time")
            .Act([&](HWND d) {
                messages.clear();
                // 600 is first brought down to 511, and the 7 entered next is brought up to 32, so
                // both bounds are tried. Only the first correction's requests are compared.
                EnterAndLeave(d, IDC_INHNO, "600");
                EXPECT_EQ(CpuKeys(), numberKeys);
                EnterAndLeave(d, IDC_INHNO, "7");
                // Removes the requests of the number field, leaving just those the level field
                // causes.
                messages.clear();
                EnterAndLeave(d, IDC_IMASK, "0");
                EXPECT_EQ(CpuKeys(), levelKeys);
            })
            .Then({{IDC_INHNO, "32"}, {IDC_IMASK, "1"}})
            .Expect([](const CZoltIntHandler& h) {
                EXPECT_EQ(h.inhno(), 32u);
                EXPECT_EQ(h.imask(), 1u);
            }),
        Case("the range follows the CPU settings of the moment")
            .Act([this](HWND d) {
                // Changed while the dialog is open, which has an effect only because the range is
                // asked for again on leaving the field and not kept from the opening.
                cpu["CFG_INTNOMIN"] = 0;
                cpu["CFG_INTNOINC"] = 4;
                // With a minimum of 0 and a step of 4 the neighbours of 13 are 12 and 16, and it
                // goes up to 16. The level's range is unchanged, so 40 ends at 31.
                EnterAndLeave(d, IDC_INHNO, "13");
                EnterAndLeave(d, IDC_IMASK, "40");
            })
            .Then({{IDC_INHNO, "16"}, {IDC_IMASK, "31"}}),
        Case("a step of 0 rounds nothing")
            .Act([this](HWND d) {
                cpu["CFG_INTNOINC"] = 0;
                EnterAndLeave(d, IDC_INHNO, "13");
            })
            .Then({{IDC_INHNO, "13"}}),
        Case("no CPU answers: every value becomes 0")
            .Given([this](CZoltIntHandler& h) {
                // Cleared before the dialog opens, yet the stored 130 still shows: a value is
                // corrected when its field is left, not when it is loaded. The 45 and 3 entered
                // later both become 0.
                cpu.clear();
                h.set_inhno(130);
            })
            .Shows({{IDC_INHNO, "130"}})
            .Act([](HWND d) {
                EnterAndLeave(d, IDC_INHNO, "45");
                EnterAndLeave(d, IDC_IMASK, "3");
            })
            .Then({{IDC_INHNO, "0"}, {IDC_IMASK, "0"}}),
    });
}

TEST_F(HandlerEdit, TheDescriptionOnlyEnablesTheInterruptFields) {
    // Each pair is a piece of the description and its replacement. The second runs on into the
    // CFG_ISRATR parameter so that it fits the ISR's level box alone; the handler's level stays
    // enabled below. Line break and indentation are part of the text to be found.
    UseDescription({{R"(<SpinBox name="IDC_ED_INHNO" )", R"(<SpinBox enable="false" name="IDC_ED_INHNO" )"},
                    {R"(<SpinBox name="IDC_ED_IMASK" lower="0" upper="31" pos="1"/></Parameter>
      <Parameter symbol="CFG_ISRATR">)",
                     R"(<SpinBox enable="false" name="IDC_ED_IMASK" lower="0" upper="31" pos="1"/></Parameter>
      <Parameter symbol="CFG_ISRATR">)"}});
    // The spin button is disabled along with its field, and the level must not be in the list.
    Run(DialogCase<CZoltIntHandler>("interrupt handler: its number disabled")
            .Disabled({IDC_INHNO, IDC_INHNO_SPIN}));
    Run(DialogCase<CZoltIsr>("ISR: its level disabled").Disabled({IDC_IMASK, IDC_IMASK_SPIN}));
}

TEST_F(HandlerEdit, Isr) {
    Run(DialogCase<CZoltIsr>("loaded and saved")
            .Given([](CZoltIsr& i) {
                i.set_isrid("ID_ISR_ETH");
                i.set_isr("eth_isr");
                i.set_intno(359);
                i.set_imask(5);
                i.set_exinf("&eth0");
                i.set_isratr(0x40);
            })
            .Shows({{IDC_ISRID, "ID_ISR_ETH"},
                    {IDC_ISR, "eth_isr"},
                    {IDC_INTNO, "359"},
                    {IDC_IMASK, "5"},
                    {IDC_EXINF, "&eth0"},
                    {IDC_TA_FPU, "[x]"},
                    {IDC_TA_HLNG, "[x]"}})
            .Disabled({})
            .Act([](HWND d) {
                // The word was loaded as 0x40, so unchecking its only set bit gives 0. The number
                // then goes from 999 to the CPU's maximum, 511.
                ClickIn(d, IDC_TA_FPU);
                EnterAndLeave(d, IDC_INTNO, "999");
            })
            .Then({{IDC_INTNO, "511"}})
            .Expect([](const CZoltIsr& i) {
                EXPECT_EQ(i.isratr(), 0u);
                EXPECT_EQ(i.intno(), 511u);
                EXPECT_EQ(i.isrid(), "ID_ISR_ETH");
                EXPECT_EQ(i.exinf(), "&eth0");
            }));
}

// The number is part of these texts, so every refused case below has to clash on 5.
const char* const kUsedByIsr = "割込み番号 5 は、割込みサービスルーチンで登録済みです。";
const char* const kUsedByHandler = "割込み番号 5 は、割込みハンドラで登録済みです。";
// Used when another handler has the number. There is no counterpart for two ISRs, because they may
// share one.
const char* const kUsed = "割込み番号 5 は既に登録済みです。";

// Interrupt number 5, the CPU's numbers starting at 0.
TEST_F(HandlerEdit, InterruptNumberChecksOnOk) {
    // With the usual minimum of 32 a 5 would be corrected to 32 on leaving the field, and the
    // cases that enter it would never clash.
    cpu["CFG_INTNOMIN"] = 0;
    using Inh = DialogCase<CZoltIntHandler>;
    using Isr = DialogCase<CZoltIsr>;
    // Builds the Given step of a case. The lists and the number are captured by value because the
    // step runs later, when the case does, and it sets up the configuration together with the
    // object being edited.
    const auto handler = [this](std::vector<uint32_t> handlers, std::vector<uint32_t> isrs, uint32_t number) {
        return [=](CZoltIntHandler& h) {
            Holding(handlers, isrs);
            h.set_inhno(number);
        };
    };
    const auto isr = [this](std::vector<uint32_t> handlers, std::vector<uint32_t> isrs, uint32_t number) {
        return [=](CZoltIsr& i) {
            Holding(handlers, isrs);
            i.set_intno(number);
        };
    };
    // Builds an Act step that enters 5 in the given field and leaves it.
    const auto to5 = [](int field) { return [field](HWND d) { EnterAndLeave(d, field, "5"); }; };
    // An ISR with the number is looked for before another handler, so it is the one named when
    // both have it, and it refuses even an edited handler whose number didn't change. An edited
    // handler's own entry doesn't count against it: opened with 5 while the list holds its 5, it
    // is accepted.
    RunAll<CZoltIntHandler>({
        Inh("a new handler with a free number").New().Given(handler({4, 6}, {7}, 5)),
        Inh("a new handler with an ISR's number").New().Given(handler({}, {5}, 5)).Refused({kUsedByIsr}),
        Inh("a new handler with another handler's number").New().Given(handler({5}, {}, 5)).Refused({kUsed}),
        Inh("both have it: the ISR is named").New().Given(handler({5}, {5}, 5)).Refused({kUsedByIsr}),
        Inh("an edited handler keeps its own number").Given(handler({5}, {}, 5)),
        Inh("an edited handler whose number an ISR took meanwhile")
            .Given(handler({5}, {5}, 5))
            .Refused({kUsedByIsr}),
        Inh("an edited handler given another handler's number")
            .Given(handler({5, 6}, {}, 6))
            .Act(to5(IDC_INHNO))
            .Refused({kUsed}),
        Inh("an edited handler given a free number")
            .Given(handler({6}, {}, 6))
            .Act(to5(IDC_INHNO))
            .Expect([](const CZoltIntHandler& h) { EXPECT_EQ(h.inhno(), 5u); }),
    });
    // For an ISR only the handlers matter: 5 is accepted beside another ISR with 5 and refused
    // beside a handler with 5.
    RunAll<CZoltIsr>({
        Isr("a new ISR sharing another ISR's number").New().Given(isr({}, {5}, 5)),
        Isr("a new ISR with a handler's number").New().Given(isr({5}, {}, 5)).Refused({kUsedByHandler}),
        Isr("an edited ISR given a handler's number")
            .Given(isr({5}, {}, 6))
            .Act(to5(IDC_INTNO))
            .Refused({kUsedByHandler}),
    });
}

// A refused OK leaves the entries in the dialog; a second OK after the
// number was changed closes it.
TEST_F(HandlerEdit, ARefusedOkKeepsTheEntries) {
    // Lets 5, 8 and 9 stand as entered, all of them being below the usual minimum of 32.
    cpu["CFG_INTNOMIN"] = 0;
    Holding({5}, {});
    CZoltIntHandler handler;
    handler.set_inhno(9);
    Platform::CMessageBoxRecorder boxes;
    Platform::CModalDialogDriver driver;
    driver.handlers.push_back([&](HWND d) {
        Enter(d, IDC_INTHDR, "irq_can");
        EnterAndLeave(d, IDC_INHNO, "5");
        ClickIn(d, IDOK);
        // Must hold before the first request is read in the next line.
        ASSERT_EQ(boxes.requests.size(), 1u);
        // The box belongs to the dialog, which therefore stays its owner while the refusal is
        // shown.
        EXPECT_EQ(boxes.requests[0].owner, d);
        EXPECT_EQ(ControlText(d, IDC_INTHDR), "irq_can");
        // 8 is held by nobody, so the second OK goes through and ends the dialog.
        EnterAndLeave(d, IDC_INHNO, "8");
        ClickIn(d, IDOK);
    });
    ASSERT_TRUE(KernelStdEditObject(document, nullptr, handler, true));
    // Still the one box from the first OK; the accepted one added none.
    EXPECT_EQ(boxes.requests.size(), 1u);
    EXPECT_EQ(handler.inhno(), 8u);
    EXPECT_EQ(handler.inthdr(), "irq_can");
    EXPECT_EQ(document->GetConfigs()->intHandlers.size(), 1u) << "the dialog adds nothing itself";
}

} // namespace
