// The task dialog, the family's telling member: what every edit dialog does
// with its working copy, its description elements and its number fields.

#include "EditDialogTest.h"

using namespace Kernel::Standard;

namespace {

class TaskEdit : public EditDialogTest {};

using Case = DialogCase<CZoltTask>;

// A task as a project holds it.
void Sample(CZoltTask& t) {
    // The names, the priority, the extended information and the stack size differ from the
    // defaults of a new task (ID_TASK1, Task1, 1, empty, 1024), so a field that fell back to its
    // default would show. Priority 3 is in range and 2048 is a multiple of 8, so the number
    // correction has nothing to change.
    t.set_tskid("ID_MAIN");
    t.set_task("main_task");
    t.set_itskpri(3);
    t.set_exinf("(VP_INT)&ctx");
    t.set_tskatr1(0);
    // The attributes are split over two words: tskatr2 holds the check box bits, here 0x02 for
    // TA_ACT, and tskatr1 the language, 0 for TA_HLNG and 1 for TA_ASM.
    t.set_tskatr2(0x02);
    t.set_stksz(2048);
    t.set_name("Main");
}

TEST_F(TaskEdit, LoadsSavesAndCorrects) {
    RunAll<CZoltTask>({
        Case("a new task shows the document's defaults, not the description's texts")
            .Given([this](CZoltTask& t) { t = document->MakeNewTask(); })
            .Shows({{IDC_TSKID, "ID_TASK1"},
                    {IDC_TASK, "Task1"},
                    {IDC_ITSKPRI, "1"},
                    {IDC_STKSZ, "1024"},
                    {IDC_EXINF, ""},
                    {IDC_TA_ACT, "[x]"},
                    {IDC_TA_USR, "[ ]"},
                    {IDC_TA_FPU, "[ ]"},
                    {IDC_TA_HLNG, "[x]"},
                    {IDC_TA_ASM, "[ ]"}})
            .Disabled({})
            .Expect([](const CZoltTask& t) {
                EXPECT_EQ(t.tskid(), "ID_TASK1");
                EXPECT_EQ(t.task(), "Task1");
                EXPECT_EQ(t.tskatr2(), 0x02u);
                EXPECT_EQ(t.tskatr1(), 0u);
            }),
        Case("every field as loaded comes back unchanged")
            .Given(Sample)
            .Shows({{IDC_TSKID, "ID_MAIN"},
                    {IDC_TASK, "main_task"},
                    {IDC_ITSKPRI, "3"},
                    {IDC_EXINF, "(VP_INT)&ctx"},
                    {IDC_STKSZ, "2048"},
                    {IDC_OBJNAME, "Main"}})
            .Expect([](const CZoltTask& t) {
                // The expected task is built by the same Sample, so a value changed there needs no
                // second edit here.
                CZoltTask sample;
                Sample(sample);
                EXPECT_EQ(Stored(t), Stored(sample));
            }),
        Case("TA_ACT, TA_USR and TA_FPU checked and TA_ASM chosen")
            .Given([](CZoltTask& t) { t.set_tskatr2(0), t.set_tskatr1(0); })
            .Act([](HWND d) {
                // Both words start at 0, so the bits found afterwards come from these clicks.
                // TA_HLNG is not clicked; it has to lose its mark because TA_ASM was chosen.
                for (int id : {IDC_TA_ACT, IDC_TA_USR, IDC_TA_FPU, IDC_TA_ASM})
                    ClickIn(d, id);
            })
            .Then({{IDC_TA_HLNG, "[ ]"}})
            .Expect([](const CZoltTask& t) {
                // 0x02 (TA_ACT) + 0x10 (TA_USR) + 0x40 (TA_FPU) = 0x52. TA_ASM does not appear in
                // this sum; it makes tskatr1 1.
                EXPECT_EQ(t.tskatr2(), 0x52u);
                EXPECT_EQ(t.tskatr1(), 1u);
            }),
        Case("reopened, the words show what was saved")
            .Given([](CZoltTask& t) { t.set_tskatr2(0x52), t.set_tskatr1(1); })
            .Shows({{IDC_TA_ACT, "[x]"},
                    {IDC_TA_USR, "[x]"},
                    {IDC_TA_FPU, "[x]"},
                    {IDC_TA_HLNG, "[ ]"},
                    {IDC_TA_ASM, "[x]"}})
            .Expect([](const CZoltTask& t) {
                // Loading and saving without a click must give the same words: a bit added on top
                // of the loaded value instead of replacing it would change 0x52.
                EXPECT_EQ(t.tskatr2(), 0x52u);
                EXPECT_EQ(t.tskatr1(), 1u);
            }),
        Case("the arrows step by the description's increment, and write no separators")
            .Given([](CZoltTask& t) { t.set_stksz(992); })
            .Act([](HWND d) {
                // 992 + 8 = 1000, the first value at which an up-down control would put in a
                // thousands separator. The text is checked between the clicks because the case's
                // Then sees just the end, 1008.
                T::ClickSpinArrow(GetDlgItem(d, IDC_STKSZ_SPIN), true);
                EXPECT_EQ(ControlText(d, IDC_STKSZ), "1000");
                T::ClickSpinArrow(GetDlgItem(d, IDC_STKSZ_SPIN), true);
            })
            .Then({{IDC_STKSZ, "1008"}})
            .Expect([](const CZoltTask& t) { EXPECT_EQ(t.stksz(), 1008u); }),
        Case("texts are trimmed; blanks inside the extended information stay")
            .Act([](HWND d) {
                // Only the outer blanks go: "  a b  " is saved as "a b".
                Enter(d, IDC_EXINF, "  a b  ");
                Enter(d, IDC_TSKID, "ID_X");
            })
            .Expect([](const CZoltTask& t) {
                EXPECT_EQ(t.exinf(), "a b");
                EXPECT_EQ(t.tskid(), "ID_X");
            }),
        Case("a blank typed into an identifier is dropped")
            .Act([](HWND d) { Enter(d, IDC_OBJNAME, "my task"); })
            .Expect([](const CZoltTask& t) { EXPECT_EQ(t.name(), "mytask"); }),
        Case("empty names and a priority above the kernel's are the validation's business")
            .Act([](HWND d) {
                // The dialog saves what it is given here: empty names stay empty, and 200 lies
                // within the field's 1 to 256, so leaving the field does not lower it.
                Enter(d, IDC_TSKID, "");
                Enter(d, IDC_TASK, "");
                EnterAndLeave(d, IDC_ITSKPRI, "200");
            })
            .Expect([](const CZoltTask& t) {
                EXPECT_EQ(t.tskid(), "");
                EXPECT_EQ(t.task(), "");
                EXPECT_EQ(t.itskpri(), 200u);
            }),
        Case("a task of another plug-in: only priority and stack size can change")
            .Given([](CZoltTask& t) {
                // Sample has to come first: the checks below expect its ID_MAIN and 0x02 to
                // survive in the disabled fields.
                Sample(t);
                t.set_externaluse(true);
            })
            .Disabled({IDC_TSKID, IDC_TASK, IDC_EXINF, IDC_OBJNAME, IDC_TA_ACT, IDC_TA_FPU, IDC_TA_HLNG,
                       IDC_TA_ASM, IDC_TA_USR})
            .Act([](HWND d) {
                // Both numbers already fit their range and step, so they are expected back exactly
                // as typed.
                EnterAndLeave(d, IDC_ITSKPRI, "9");
                EnterAndLeave(d, IDC_STKSZ, "4096");
            })
            .Expect([](const CZoltTask& t) {
                EXPECT_EQ(t.itskpri(), 9u);
                EXPECT_EQ(t.stksz(), 4096u);
                // Disabled controls must still give back what was loaded, and the mark of the
                // other plug-in must outlive the save.
                EXPECT_EQ(t.tskid(), "ID_MAIN");
                EXPECT_EQ(t.tskatr2(), 0x02u);
                EXPECT_TRUE(t.externaluse());
            }),
    });
}

// Priority 1 to 256 in steps of 1, stack size 0 to 65536 in steps of 8:
// the number a typed or pasted text begins with, held to the range and
// raised to the step.
TEST_F(TaskEdit, NumbersAreCorrectedWhenTheyLoseTheFocus) {
    struct Correction {
        int field;
        const char* typed;
        const char* shown;
        // Set for the rows whose text holds letters or a blank; the rows of digits and the empty
        // one are typed.
        bool pasted = false;
    };
    // Reading stops at the first character that is no digit: "7 00" gives 7, and "abc" gives 0,
    // which the lower limit makes 1. The range is applied at both ends, so 300 becomes 256. Steps
    // round up: 1001 lies between 125 * 8 = 1000 and 126 * 8 = 1008 and becomes 1008, while 1024
    // is a multiple already. A 0 is kept for the stack size, whose range starts there.
    const Correction corrections[] = {
        {IDC_ITSKPRI, "007", "7"},         {IDC_ITSKPRI, "0000", "1"},
        {IDC_ITSKPRI, "", "1"},            {IDC_ITSKPRI, "300", "256"},
        {IDC_ITSKPRI, "256", "256"},       {IDC_ITSKPRI, "0300", "256"},
        {IDC_ITSKPRI, "12a", "12", true},  {IDC_ITSKPRI, "7 00", "7", true},
        {IDC_ITSKPRI, "abc", "1", true},   {IDC_ITSKPRI, "300a", "256", true},
        {IDC_STKSZ, "1001", "1008"},       {IDC_STKSZ, "1024", "1024"},
        {IDC_STKSZ, "99999", "65536"},     {IDC_STKSZ, "0", "0"},
        {IDC_STKSZ, "1001x", "1008", true},
    };
    for (const Correction& c : corrections) {
        const std::string shown = c.shown;
        // The row's text goes into the case name, so a failure tells which correction broke.
        Run(Case(std::string(c.typed) + (c.pasted ? " pasted" : " typed"))
                .Act([&c](HWND d) {
                    if (c.pasted) {
                        // Pasting leaves the focus in the field, and the correction waits for its
                        // loss, hence the separate Leave.
                        pagetest::Paste(d, c.field, c.typed);
                        pagetest::Leave();
                    } else {
                        EnterAndLeave(d, c.field, c.typed);
                    }
                })
                .Then({{c.field, shown}})
                .Expect([&c, shown](const CZoltTask& t) {
                    // The saved number must match the corrected text, not the typed one: "007" has
                    // to be stored as 7 and shown as "7". This comparison works because the
                    // expected texts have no leading zeros.
                    EXPECT_EQ(std::to_string(c.field == IDC_ITSKPRI ? t.itskpri() : t.stksz()), shown);
                }));
    }
    // Typing stops at ten characters; a longer text (set whole) reads as 0.
    Run(Case("eleven digits in the field")
            .Act([](HWND d) { PutAndLeave(d, IDC_ITSKPRI, "12345678901"); })
            .Then({{IDC_ITSKPRI, "1"}}));
    // The eleventh digit is refused, leaving 1234567890, which is held to 65536. Were all eleven
    // accepted, the text would read as 0 and the field would show 0, so the result proves the
    // limit on typing.
    Run(Case("typing stops at ten digits")
            .Act([](HWND d) { EnterAndLeave(d, IDC_STKSZ, "12345678901"); })
            .Then({{IDC_STKSZ, "65536"}}));
}

// The click on OK takes the focus first, so the field is corrected before
// it is saved.
TEST_F(TaskEdit, ANumberConfirmedWithOkIsCorrectedBeforeItIsSaved) {
    // Enter is used without leaving the field, so the correction from 999 to 256 has to be set off
    // by the click on OK itself.
    Run(Case("999 typed, OK clicked")
            .Act([](HWND d) { Enter(d, IDC_ITSKPRI, "999"); })
            .Expect([](const CZoltTask& t) { EXPECT_EQ(t.itskpri(), 256u); }));
}

TEST_F(TaskEdit, ControlsWithoutAnElementKeepTheirTemplateState) {
    // Each pair is a piece of the description and its replacement. The first two take out the
    // elements of TA_FPU and the priority; the third matches just the start of the stack size
    // element, so its other attributes stay and enable="false" is added.
    UseDescription({{R"(<CheckBox name="TA_FPU" text="TA_FPU" checked="false" data="0x40"/>)", ""},
                    {R"(<SpinBox name="IDC_ED_ITSKPRI" lower="1" upper="256" pos="1"/>)", ""},
                    {R"(<SpinBox name="IDC_ED_STKSZ" )", R"(<SpinBox enable="false" name="IDC_ED_STKSZ" )"}});
    // The check box is drawn from the task's bits, but the saved word is put together from the
    // elements: 0x42 shows TA_FPU checked and is saved as 0x02. Likewise "007" stays in the field
    // as typed for want of a range and step, yet is stored as the number 7.
    RunAll<CZoltTask>({
        Case("the FPU check box shows the bit but adds nothing")
            .Given([](CZoltTask& t) { t.set_tskatr2(0x42); })
            .Shows({{IDC_TA_FPU, "[x]"}})
            .Disabled({IDC_STKSZ, IDC_STKSZ_SPIN})
            .Expect([](const CZoltTask& t) { EXPECT_EQ(t.tskatr2(), 0x02u); }),
        Case("a number without its element is not corrected")
            .Act([](HWND d) { EnterAndLeave(d, IDC_ITSKPRI, "007"); })
            .Then({{IDC_ITSKPRI, "007"}})
            .Expect([](const CZoltTask& t) { EXPECT_EQ(t.itskpri(), 7u); }),
    });
}

} // namespace
