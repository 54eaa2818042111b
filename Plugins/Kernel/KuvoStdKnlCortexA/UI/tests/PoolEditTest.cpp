// The memory pool dialogs: the fixed-size pool's block size in bytes or as
// an expression, and the variable-size pool.

#include "EditDialogTest.h"

using namespace Kernel::Standard;

namespace {

class PoolEdit : public EditDialogTest {};

using Case = DialogCase<CZoltFixedMemPool>;

// Both the size and the expression are filled in, although only one of them is in force, so the
// tests can see whether the other survives the dialog.
void Sample(CZoltFixedMemPool& p) {
    p.set_mpfid("ID_MPF_MSG");
    p.set_blkcnt(8);
    p.set_blksz(64);
    p.set_expression("sizeof(T_MSG)");
    // True means that the size in bytes is in force; the cases below clear it to start with the
    // expression.
    p.set_direct(true);
    // None of the controls checked below shows this value. It is set so that a test can tell
    // whether the dialog hands back what it does not display.
    p.set_mpf(0x1000);
    p.set_name("Messages");
}

// The controls that are grey while the expression is chosen. The spin button is a control of its
// own and has to be locked together with its field.
const std::vector<int> kSizeLocked = {IDC_BLKSZ, IDC_BLKSZ_SPIN};
const std::vector<int> kExpressionLocked = {IDC_BLKSZ_EXP};

TEST_F(PoolEdit, FixedSizePool) {
    // Given prepares the object and Shows checks the dialog as it opens. Act then works the
    // controls, Then and Disabled look at the state it leaves, and Expect receives the object that
    // is saved.
    RunAll<CZoltFixedMemPool>({
        Case("a size in bytes: the expression is locked")
            .Given(Sample)
            .Shows({{IDC_MPFID, "ID_MPF_MSG"},
                    {IDC_TA_TFIFO, "[x]"},
                    {IDC_BLKCNT, "8"},
                    {IDC_BLKSZ_DIRECT, "[x]"},
                    {IDC_BLKSZ_OTHER, "[ ]"},
                    {IDC_BLKSZ, "64"},
                    {IDC_BLKSZ_EXP, "sizeof(T_MSG)"},
                    {IDC_OBJNAME, "Messages"}})
            .Disabled(kExpressionLocked)
            .Expect([](const CZoltFixedMemPool& p) {
                // A fresh sample is the reference: confirming an untouched dialog must store the
                // object just as it came.
                CZoltFixedMemPool sample;
                Sample(sample);
                EXPECT_EQ(Stored(p), Stored(sample));
                EXPECT_EQ(p.mpf(), 0x1000u);
            }),
        Case("an expression: the size is locked; both are saved")
            .Given([](CZoltFixedMemPool& p) {
                Sample(p);
                p.set_direct(false);
            })
            .Shows({{IDC_BLKSZ_DIRECT, "[ ]"}, {IDC_BLKSZ_OTHER, "[x]"}})
            .Disabled(kSizeLocked)
            .Act([](HWND d) { Enter(d, IDC_BLKSZ_EXP, "sizeof(T_DATA)+16"); })
            .Expect([](const CZoltFixedMemPool& p) {
                EXPECT_FALSE(p.direct());
                EXPECT_EQ(p.expression(), "sizeof(T_DATA)+16");
                // The locked size is still 64, so a user who goes back to bytes later finds the
                // old value.
                EXPECT_EQ(p.blksz(), 64u);
            }),
        Case("choosing the size in bytes reverses the locks at once")
            .Given([](CZoltFixedMemPool& p) {
                Sample(p);
                p.set_direct(false);
            })
            .Act([](HWND d) {
                // The choice has to be made first, because the size field is locked until then.
                ClickIn(d, IDC_BLKSZ_DIRECT);
                EnterAndLeave(d, IDC_BLKSZ, "128");
            })
            .Disabled(kExpressionLocked)
            .Expect([](const CZoltFixedMemPool& p) {
                EXPECT_TRUE(p.direct());
                EXPECT_EQ(p.blksz(), 128u);
                // The expression is locked now but not emptied, the counterpart of the case
                // before.
                EXPECT_EQ(p.expression(), "sizeof(T_MSG)");
            }),
        Case("a blank in the expression, a blank or parenthesis in the ID: refused with a beep")
            .Act([](HWND d) {
                // The recorder has to exist before the typing starts, as it collects the beeps
                // counted below.
                Platform::CBeepRecorder beeps;
                ClickIn(d, IDC_BLKSZ_OTHER);
                Enter(d, IDC_BLKSZ_EXP, "a + b");
                Enter(d, IDC_MPFID, "ID (X)");
                // One beep for each refused character: two blanks in "a + b", then a blank and two
                // parentheses in "ID (X)", five in all. The characters allowed are still taken,
                // which leaves a+b and IDX.
                EXPECT_EQ(beeps.beeps.size(), 5u);
            })
            .Then({{IDC_BLKSZ_EXP, "a+b"}, {IDC_MPFID, "IDX"}}),
        Case("the block count is clamped and raised to its step of 4")
            .Act([](HWND d) {
                // The count of 5 is inside the range but not on a step, so it goes up to 8, not
                // down to 4. The size of 0 is below its least value and becomes 1. Both
                // corrections happen on leaving the field.
                EnterAndLeave(d, IDC_BLKCNT, "5");
                EnterAndLeave(d, IDC_BLKSZ, "0");
            })
            .Then({{IDC_BLKCNT, "8"}, {IDC_BLKSZ, "1"}})
            .Expect([](const CZoltFixedMemPool& p) { EXPECT_EQ(p.blkcnt(), 8u); }),
        Case("above its bound")
            .Act([](HWND d) { EnterAndLeave(d, IDC_BLKCNT, "250"); })
            .Then({{IDC_BLKCNT, "100"}}),
        Case("TA_TPRI").Given([](CZoltFixedMemPool& p) { p.set_mpfatr(1); }).Shows({{IDC_TA_TPRI, "[x]"}}),
    });
}

TEST_F(PoolEdit, TheDescriptionCanOnlyTakeAwayWhatTheChoiceGives) {
    // Both fields are switched off in the description, so all three controls are grey under either
    // choice. The radio buttons lock one side in turn but must not unlock a field the description
    // has disabled.
    UseDescription(
        {{R"(<SpinBox name="IDC_ED_BLKSZ" )", R"(<SpinBox enable="false" name="IDC_ED_BLKSZ" )"},
         {R"(<TextBox name="IDC_ED_BLKSZ_EXP" )", R"(<TextBox enable="false" name="IDC_ED_BLKSZ_EXP" )"}});
    RunAll<CZoltFixedMemPool>({
        Case("size in bytes chosen").Given(Sample).Disabled({IDC_BLKSZ, IDC_BLKSZ_SPIN, IDC_BLKSZ_EXP}),
        Case("expression chosen")
            .Given(Sample)
            .Act([](HWND d) { ClickIn(d, IDC_BLKSZ_OTHER); })
            .Disabled({IDC_BLKSZ, IDC_BLKSZ_SPIN, IDC_BLKSZ_EXP}),
    });
}

// What is saved is the bit the button is loaded by, whatever data the
// description gives its word: the choice opens as it was saved.
TEST_F(PoolEdit, TheAttributeSavedIsTheBitTheButtonIsLoadedBy) {
    // The search text runs on into the next category because the same radio button line could fit
    // other pools too; only the fixed-size pool's stands right before VariableMemPool. Its line
    // breaks and blanks are part of the match.
    UseDescription({{R"(<RadioButton name="TA_TPRI" text="TA_TPRI" checked="false" data="0x01"/></Parameter>
    </Category>
    <Category name="VariableMemPool">)",
                     R"(<RadioButton name="TA_TPRI" text="TA_TPRI" checked="false" data="0x81"/></Parameter>
    </Category>
    <Category name="VariableMemPool">)"}});
    // The description now gives 0x81 for the button, yet 0x01 must be saved. With 0x81 stored, the
    // object would carry a bit the button does not stand for.
    Run(Case("TA_TPRI chosen")
            .Act([](HWND d) { ClickIn(d, IDC_TA_TPRI); })
            .Expect([](const CZoltFixedMemPool& p) { EXPECT_EQ(p.mpfatr(), 0x01u); }));
}

TEST_F(PoolEdit, VariableSizePool) {
    RunAll<CZoltVariableMemPool>({
        DialogCase<CZoltVariableMemPool>("loaded, corrected and saved")
            .Given([](CZoltVariableMemPool& p) {
                // The attribute is not set here, and the dialog opens with TA_TFIFO chosen.
                p.set_mplid("ID_MPL_HEAP");
                p.set_mplsz(4096);
                p.set_name("Heap");
            })
            .Shows({{IDC_MPLID, "ID_MPL_HEAP"},
                    {IDC_MPLSZ, "4096"},
                    {IDC_TA_TFIFO, "[x]"},
                    {IDC_OBJNAME, "Heap"}})
            .Act([](HWND d) {
                // TA_TPRI stores the attribute 1, and the size of 0 is raised to 1 on leaving the
                // field. The name is not touched and must come back unchanged.
                ClickIn(d, IDC_TA_TPRI);
                EnterAndLeave(d, IDC_MPLSZ, "0");
            })
            .Then({{IDC_MPLSZ, "1"}})
            .Expect([](const CZoltVariableMemPool& p) {
                EXPECT_EQ(p.mplatr(), 1u);
                EXPECT_EQ(p.mplsz(), 1u);
                EXPECT_EQ(p.name(), "Heap");
            }),
    });
}

} // namespace
