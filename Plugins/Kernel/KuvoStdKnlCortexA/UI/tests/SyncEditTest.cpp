// The dialogs of the synchronisation and communication objects: semaphore,
// event flag, data queue, mailbox, mutex, message buffer, rendezvous port.

#include "EditDialogTest.h"

using namespace Kernel::Standard;

namespace {

class SyncEdit : public EditDialogTest {};

TEST_F(SyncEdit, Semaphore) {
    using Case = DialogCase<CZoltSemaphore>;
    // Each case has a dialog and an object of its own, so nothing set in one carries over to the
    // next.
    RunAll<CZoltSemaphore>({
        Case("loaded and saved")
            .Given([](CZoltSemaphore& s) {
                s.set_semid("ID_SEM_RX");
                // The value 1 opens with TA_TPRI chosen. The case then clicks TA_TFIFO, which must
                // store 0 and leave the other fields alone.
                s.set_sematr(1);
                s.set_isemcnt(2);
                s.set_maxsem(4);
                s.set_name("Rx");
            })
            .Shows({{IDC_SEMID, "ID_SEM_RX"},
                    {IDC_TA_TFIFO, "[ ]"},
                    {IDC_TA_TPRI, "[x]"},
                    {IDC_ISEMCNT, "2"},
                    {IDC_MAXSEM, "4"},
                    {IDC_OBJNAME, "Rx"}})
            .Disabled({})
            .Act([](HWND d) { ClickIn(d, IDC_TA_TFIFO); })
            .Expect([](const CZoltSemaphore& s) {
                EXPECT_EQ(s.sematr(), 0u);
                EXPECT_EQ(s.semid(), "ID_SEM_RX");
                EXPECT_EQ(s.isemcnt(), 2u);
                EXPECT_EQ(s.maxsem(), 4u);
            }),
        Case("an initial count above the maximum is stored as typed")
            .Act([](HWND d) {
                // The two counts are not checked against each other: 5 and 1 are each within range
                // and are both stored, although the initial count is above the maximum.
                EnterAndLeave(d, IDC_ISEMCNT, "5");
                EnterAndLeave(d, IDC_MAXSEM, "1");
            })
            .Expect([](const CZoltSemaphore& s) {
                EXPECT_EQ(s.isemcnt(), 5u);
                EXPECT_EQ(s.maxsem(), 1u);
            }),
        Case("each count is corrected to its own range")
            .Act([](HWND d) {
                // The initial count stops at 65535, while the maximum count may not be 0 and
                // becomes 1.
                EnterAndLeave(d, IDC_ISEMCNT, "70000");
                EnterAndLeave(d, IDC_MAXSEM, "0");
            })
            .Then({{IDC_ISEMCNT, "65535"}, {IDC_MAXSEM, "1"}}),
    });
}

TEST_F(SyncEdit, EventFlag) {
    using Case = DialogCase<CZoltEventFlag>;
    // The pattern is typed and shown in hexadecimal without a prefix. Of "1g2h3456789a" the
    // letters g and h are refused and do not count; after 1 to 8 the eight places are full, so 9
    // and a are dropped as well. The empty field starts from 0x10, which proves that the stored 0
    // comes from clearing it.
    RunAll<CZoltEventFlag>({
        Case("the pattern typed in hexadecimal")
            .Act([](HWND d) { Enter(d, IDC_IFLGPTN, "ff"); })
            .Expect([](const CZoltEventFlag& f) { EXPECT_EQ(f.iflgptn(), 255u); }),
        Case("and shown in capitals")
            .Given([](CZoltEventFlag& f) { f.set_iflgptn(255); })
            .Shows({{IDC_IFLGPTN, "FF"}}),
        Case("an empty pattern is 0")
            .Given([](CZoltEventFlag& f) { f.set_iflgptn(0x10); })
            .Act([](HWND d) { Enter(d, IDC_IFLGPTN, ""); })
            .Expect([](const CZoltEventFlag& f) { EXPECT_EQ(f.iflgptn(), 0u); }),
        Case("and shown as 0").Given([](CZoltEventFlag& f) { f.set_iflgptn(0); }).Shows({{IDC_IFLGPTN, "0"}}),
        Case("eight hexadecimal digits at most; others are not taken")
            .Act([](HWND d) { Enter(d, IDC_IFLGPTN, "1g2h3456789a"); })
            .Then({{IDC_IFLGPTN, "12345678"}})
            .Expect([](const CZoltEventFlag& f) { EXPECT_EQ(f.iflgptn(), 0x12345678u); }),
        Case("TA_TPRI, TA_WMUL and TA_CLR chosen")
            .Act([](HWND d) {
                // The three words are separate bits, 1, 2 and 4, which add up to 7. That is also
                // why unchecking TA_CLR further down turns 6 into 2 and leaves TA_WMUL in place.
                for (int id : {IDC_TA_TPRI, IDC_TA_WMUL, IDC_TA_CLR})
                    ClickIn(d, id);
            })
            .Expect([](const CZoltEventFlag& f) { EXPECT_EQ(f.flgatr(), 7u); }),
        Case("reopened, they show again")
            .Given([](CZoltEventFlag& f) { f.set_flgatr(7); })
            .Shows({{IDC_TA_TFIFO, "[ ]"},
                    {IDC_TA_TPRI, "[x]"},
                    {IDC_TA_WSGL, "[ ]"},
                    {IDC_TA_WMUL, "[x]"},
                    {IDC_TA_CLR, "[x]"}}),
        Case("TA_CLR unchecked takes its bit away")
            .Given([](CZoltEventFlag& f) { f.set_flgatr(6); })
            .Act([](HWND d) { ClickIn(d, IDC_TA_CLR); })
            .Expect([](const CZoltEventFlag& f) { EXPECT_EQ(f.flgatr(), 2u); }),
    });
}

TEST_F(SyncEdit, DataQueue) {
    using Case = DialogCase<CZoltDataQueue>;
    RunAll<CZoltDataQueue>({
        Case("loaded and saved")
            .Given([](CZoltDataQueue& q) {
                // No attribute is given, so the dialog opens with TA_TFIFO; the click on TA_TPRI
                // below has to store 1.
                q.set_dtqid("ID_DTQ_LOG");
                q.set_dtqcnt(16);
            })
            .Shows({{IDC_DTQID, "ID_DTQ_LOG"}, {IDC_DTQCNT, "16"}, {IDC_TA_TFIFO, "[x]"}})
            .Act([](HWND d) {
                ClickIn(d, IDC_TA_TPRI);
                // The value is in range, but leaving the field still rewrites it: the leading
                // zeros go and 32 remains.
                EnterAndLeave(d, IDC_DTQCNT, "00032");
            })
            .Then({{IDC_DTQCNT, "32"}})
            .Expect([](const CZoltDataQueue& q) {
                EXPECT_EQ(q.dtqatr(), 1u);
                EXPECT_EQ(q.dtqcnt(), 32u);
            }),
    });
}

TEST_F(SyncEdit, MailboxGovernsItsMaximumPriority) {
    using Case = DialogCase<CZoltMailbox>;
    // The field and its spin button are locked as a pair; they are open only while TA_MPRI is
    // chosen.
    const std::vector<int> locked = {IDC_MAXMPRI, IDC_MAXMPRI_SPIN};
    RunAll<CZoltMailbox>({
        Case("FIFO messages: no maximum priority")
            .Given([](CZoltMailbox& m) {
                // With the attribute 0 the priority field is locked, yet its 4 is shown and saved
                // again. The 7 is not among the values shown and must pass through the dialog
                // unchanged.
                m.set_mbxatr(0);
                m.set_mbxmpri(4);
                m.set_mprihd(7);
            })
            .Shows({{IDC_TA_TFIFO, "[x]"}, {IDC_TA_MFIFO, "[x]"}, {IDC_TA_MPRI, "[ ]"}, {IDC_MAXMPRI, "4"}})
            .Disabled(locked)
            .Expect([](const CZoltMailbox& m) {
                EXPECT_EQ(m.mbxatr(), 0u);
                EXPECT_EQ(m.mbxmpri(), 4u) << "kept while locked";
                EXPECT_EQ(m.mprihd(), 7u);
            }),
        Case("TA_MPRI chosen: the priority unlocks at once")
            .Act([](HWND d) {
                // The click comes first because the field accepts input only once TA_MPRI has
                // unlocked it. The 300 is then cut to 255 on leaving the field, and the attribute
                // is saved as 2.
                ClickIn(d, IDC_TA_MPRI);
                EnterAndLeave(d, IDC_MAXMPRI, "300");
            })
            .Then({{IDC_MAXMPRI, "255"}})
            .Disabled({})
            .Expect([](const CZoltMailbox& m) {
                EXPECT_EQ(m.mbxatr(), 2u);
                EXPECT_EQ(m.mbxmpri(), 255u);
            }),
        Case("and TA_MFIFO locks it again")
            .Act([](HWND d) {
                // Both clicks happen in the same open dialog, so the lock has to follow the choice
                // at once and not just when the dialog loads.
                ClickIn(d, IDC_TA_MPRI);
                ClickIn(d, IDC_TA_MFIFO);
            })
            .Disabled(locked),
        Case("TA_TPRI with TA_MPRI")
            .Given([](CZoltMailbox& m) { m.set_mbxatr(3); })
            .Shows({{IDC_TA_TPRI, "[x]"}, {IDC_TA_MPRI, "[x]"}})
            .Disabled({})
            .Expect([](const CZoltMailbox& m) { EXPECT_EQ(m.mbxatr(), 3u); }),
    });
}

TEST_F(SyncEdit, MutexGovernsItsCeilingPriority) {
    using Case = DialogCase<CZoltMutex>;
    // Locked for every choice but TA_CEILING.
    const std::vector<int> locked = {IDC_CEILPRI, IDC_CEILPRI_SPIN};
    RunAll<CZoltMutex>({
        Case("TA_CEILING: the ceiling priority can be set")
            .Given([](CZoltMutex& m) {
                // The mutex attribute is one value out of four, not a sum of bits: 3 means
                // TA_CEILING alone, not TA_TPRI with TA_INHERIT. A value that matches no word,
                // such as 7 in the next case, falls back to TA_TFIFO and is stored as 0 when the
                // dialog is confirmed.
                m.set_mtxatr(3);
                m.set_ceilpri(5);
            })
            .Shows({{IDC_TA_CEILING, "[x]"}, {IDC_TA_TFIFO, "[ ]"}, {IDC_CEILPRI, "5"}})
            .Disabled({})
            .Expect([](const CZoltMutex& m) { EXPECT_EQ(m.mtxatr(), 3u); }),
        Case("a value of no word of its own shows TA_TFIFO, which OK stores")
            .Given([](CZoltMutex& m) { m.set_mtxatr(7); })
            .Shows({{IDC_TA_TFIFO, "[x]"},
                    {IDC_TA_TPRI, "[ ]"},
                    {IDC_TA_INHERIT, "[ ]"},
                    {IDC_TA_CEILING, "[ ]"}})
            .Disabled(locked)
            .Expect([](const CZoltMutex& m) { EXPECT_EQ(m.mtxatr(), 0u); }),
        Case("each word is a value")
            .Given([](CZoltMutex& m) { m.set_mtxatr(1); })
            .Shows({{IDC_TA_TPRI, "[x]"}})
            .Act([](HWND d) { ClickIn(d, IDC_TA_INHERIT); })
            .Then({{IDC_TA_TPRI, "[ ]"}})
            .Disabled(locked)
            .Expect([](const CZoltMutex& m) { EXPECT_EQ(m.mtxatr(), 2u); }),
        Case("choosing TA_CEILING unlocks, another word locks")
            .Act([](HWND d) {
                ClickIn(d, IDC_TA_CEILING);
                // The unlocked state is checked in the middle of the action, as Disabled only sees
                // the dialog after the last click.
                EXPECT_EQ(DisabledControls(d), std::vector<int>{});
                ClickIn(d, IDC_TA_TPRI);
            })
            .Disabled(locked),
    });
}

// A governed field's label, placed after every other control of the
// dialog, goes grey with its field and back.
TEST_F(SyncEdit, AGovernedFieldsLabelFollowsIt) {
    // One row for each dialog with a governed field: the label to watch and the two radio buttons
    // that switch its field on and off.
    struct Case {
        const char* what;
        int label;
        int on;  // the word that unlocks the field
        int off; // one that locks it
    };
    for (const Case& c : {Case{"mutex", IDC_CEILPRI_LABEL, IDC_TA_CEILING, IDC_TA_TPRI},
                          Case{"mailbox", IDC_MAXMPRI_LABEL, IDC_TA_MPRI, IDC_TA_MFIFO}}) {
        const auto act = [c](HWND d) {
            // Makes sure that the label exists at all; otherwise a missing control could pass for
            // a disabled one in the checks below.
            EXPECT_NE(pagetest::Text(d, c.label), "<no control>");
            // The locking word is clicked first to start from a known state, whatever a new object
            // opens with. Then the label must follow in both directions.
            ClickIn(d, c.off);
            EXPECT_FALSE(pagetest::Enabled(d, c.label));
            ClickIn(d, c.on);
            EXPECT_TRUE(pagetest::Enabled(d, c.label));
            ClickIn(d, c.off);
            EXPECT_FALSE(pagetest::Enabled(d, c.label));
        };
        SCOPED_TRACE(c.what);
        // The object type is a template argument and cannot be kept in the table, so the label
        // decides which dialog is run.
        if (c.label == IDC_CEILPRI_LABEL)
            Run(DialogCase<CZoltMutex>(c.what).Act(act));
        else
            Run(DialogCase<CZoltMailbox>(c.what).Act(act));
    }
}

TEST_F(SyncEdit, AGovernedFieldWhoseElementIsDisabledStaysLocked) {
    // The attribute 3 chooses TA_CEILING, which would normally unlock the field; the disabled
    // element in the description takes precedence, so the field and its spin button stay grey.
    UseDescription(
        {{R"(<SpinBox name="IDC_ED_CEILPRI" )", R"(<SpinBox enable="false" name="IDC_ED_CEILPRI" )"}});
    Run(DialogCase<CZoltMutex>("TA_CEILING chosen")
            .Given([](CZoltMutex& m) { m.set_mtxatr(3); })
            .Disabled({IDC_CEILPRI, IDC_CEILPRI_SPIN}));
}

TEST_F(SyncEdit, MessageBufferAndRendezvousCorrectEachSizeToItsOwnRange) {
    RunAll<CZoltMessageBuffer>({
        DialogCase<CZoltMessageBuffer>("message buffer")
            .Given([](CZoltMessageBuffer& b) {
                // Both sizes start inside their ranges and are shown as given; the corrections
                // below come only from what is typed.
                b.set_mbfid("ID_MBF_CMD");
                b.set_maxmsz(16);
                b.set_mbfsz(512);
            })
            .Shows({{IDC_MBFID, "ID_MBF_CMD"}, {IDC_MAXMSZ, "16"}, {IDC_MBFSZ, "512"}})
            .Act([](HWND d) {
                // The two fields have limits of their own: the message size goes up from 0 to 1,
                // and the buffer size comes down from 2000000 to 1048576.
                EnterAndLeave(d, IDC_MAXMSZ, "0");
                EnterAndLeave(d, IDC_MBFSZ, "2000000");
            })
            .Then({{IDC_MAXMSZ, "1"}, {IDC_MBFSZ, "1048576"}})
            .Expect([](const CZoltMessageBuffer& b) {
                EXPECT_EQ(b.maxmsz(), 1u);
                EXPECT_EQ(b.mbfsz(), 1048576u);
            }),
    });
    RunAll<CZoltRendezvous>({
        DialogCase<CZoltRendezvous>("rendezvous port")
            .Given([](CZoltRendezvous& p) {
                // The port's two sizes are not given, as both are overwritten below; the attribute
                // 1 must come back as TA_TPRI.
                p.set_porid("ID_POR_SRV");
                p.set_poratr(1);
            })
            .Shows({{IDC_PORID, "ID_POR_SRV"}, {IDC_TA_TPRI, "[x]"}})
            .Act([](HWND d) {
                // The call size is cut from 70000 to 65535. An empty field counts as 0, and 0 is
                // allowed for the reply size, so it is not raised to 1 as the message size above
                // is.
                EnterAndLeave(d, IDC_MAXCMSZ, "70000");
                EnterAndLeave(d, IDC_MAXRMSZ, "");
            })
            .Then({{IDC_MAXCMSZ, "65535"}, {IDC_MAXRMSZ, "0"}})
            .Expect([](const CZoltRendezvous& p) {
                EXPECT_EQ(p.poratr(), 1u);
                EXPECT_EQ(p.maxcmsz(), 65535u);
                EXPECT_EQ(p.maxrmsz(), 0u);
            }),
    });
}

} // namespace
