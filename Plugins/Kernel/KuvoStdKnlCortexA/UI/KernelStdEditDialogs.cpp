/*
 * Declares the edit dialogs of the kernel's plain object kinds as tables of rows, and the calls
 * that run them. A constructor builds one row per field or attribute choice, places the rows on a
 * grid in dialog units, joins them into one table and hands that to DeclareRows with the form's
 * spec and its control list. A KernelStdEditObject overload then creates the dialog on the stack
 * and lets ZoltpEditRecord run it on the caller's object. The constructors of the cyclic, alarm,
 * interrupt, ISR and device dialogs are in KernelStdHandlerEdits.cpp, but their
 * KernelStdEditObject calls are here.
 */
#include "Plugins/Kernel/KuvoStdKnlCortexA/UI/KernelStdEditDialogs.h"

#include "Plugins/Kernel/KuvoStdKnlCortexA/Model/KernelStdKeys.h"
#include "Plugins/Kernel/KuvoStdKnlCortexA/UI/KernelStdDialogIds.h"
#include "Plugins/Kernel/KuvoStdKnlCortexA/UI/KernelStdDialogTemplates.h"

#include "PluginFramework/Gui/ZoltpRecordList.h"

using namespace GUI;
using namespace KernelStdRows;
using namespace KernelStdKeys;

namespace {

// The semaphore dialog's own grid: the fields at x 94, their labels at x 7.
ZoltpBinding OnSemaphoreGrid(ZoltpBinding row, short y, short labelY) {
    // A label ends at x 87, which leaves 7 units before its field; the field ends at 226. The
    // label's y is passed on its own because the rows set it 3 or 4 units below the field's top,
    // to line the text up with the edit's.
    return row.At(94, y, 132, 14).LabelAt(7, labelY, 80);
}

// A fixed-size pool's block size, in bytes or as an expression (the
// expression under its label, which may be long), in its group box right
// of the pool's fields.
ZoltpBindingTable BlockSizeChoice(const ZoltpField& direct, ZoltpField bytes, ZoltpField expression) {
    // Both radio rows stand for the one flag, with opposite third arguments. The first is load
    // only, so what is saved comes from the "other" button alone and the two cannot write the flag
    // one after the other. Group starts matter as well: the first radio opens the Windows radio
    // group and the help text's WS_GROUP closes it, so the number row between the two buttons must
    // not start a group, or they would stop excluding each other. The direct field is used twice
    // and taken by reference; bytes and expression go into one row each and are moved.
    return {
        GroupRow(IDS_DLG_BLKSZ).At(243, 27, 189, 150),
        FlagRadioRow(IDC_BLKSZ_DIRECT, kMpfdirect, false, direct)
            .Flags(ZB_LOAD_ONLY)
            .At(249, 42, 100, 10)
            .Layout(ZL_NEW_GROUP),
        NumberRow(IDC_BLKSZ, IDC_BLKSZ_SPIN, kBlksz, std::move(bytes)).At(261, 57, 150, 14),
        FlagRadioRow(IDC_BLKSZ_OTHER, kMpfdirect, true, direct).At(249, 80, 60, 10),
        StaticRow(IDC_BLKSZ_HELP, IDS_DLG_BLKSZ_HELP).At(261, 93, 160, 48).Style(WS_GROUP),
        TextRow(IDC_BLKSZ_EXP, kMpfexp, std::move(expression))
            .Chars(kKernelExpressionChars)
            .At(261, 155, 160, 14)
            .LabelAt(261, 145, 160),
    };
}

} // namespace

// Lays the task out in two group boxes, the attribute check boxes and the language, with the
// remaining fields below them. The first box runs from y 26 to 98 and holds the checks at 42, 57
// and 74; the language group follows at 105. Moving a row means moving those below it by hand,
// since the positions are absolute.
CKernelStdTaskEdit::CKernelStdTaskEdit(CKernelStdDocument* document, CWnd* parent)
    : CKernelStdObjectEdit(IDD_TASK_EDIT, document, parent) {
    // This one field backs the activation, user and FPU check boxes, so those rows share its
    // binding and its key.
    const ZoltpField atr2 = KERNEL_FIELD(tskatr2);
    // The language has a field of its own here, while the cyclic handler keeps its language and
    // its check boxes in a single attribute. The key and the field handed to a row must belong to
    // the same attribute.
    const ZoltpField atr1 = KERNEL_FIELD(tskatr1);
    // Priority and stack size stay editable on another plug-in's task.
    DeclareRows(
        DialogSpec(IDD_TASK_EDIT, IDS_DLG_TASK),
        Join(OnGrid(IdentifierRow(IDC_TSKID, kTskid, KERNEL_FIELD(tskid)), 7, 10),
             GridGroup(IDS_DLG_TASK_ATTRIBUTES, 26, 72),
             InGroup(AttributeCheck(IDC_TA_ACT, ZoltKernelAttributes::kAct, kTskatr2.key, atr2),
                     IDS_DLG_TA_ACT, 42, 119, 8),
             InGroup(AttributeCheck(IDC_TA_USR, ZoltKernelAttributes::kUsr, kTskatr2.key, atr2),
                     IDS_DLG_TA_USR, 57, 126),
             FpuCheck(kTskatr2.key, atr2, 74), LanguageGroup(kTskatr1.key, atr1, 105),
             OnGrid(IdentifierRow(IDC_TASK, kTask, KERNEL_FIELD(task)), 168, 171),
             OnGrid(NumberRow(IDC_ITSKPRI, IDC_ITSKPRI_SPIN, kItskpri, KERNEL_FIELD(itskpri)), 191, 195),
             OnGrid(TextRow(IDC_EXINF, kTskexinf, KERNEL_FIELD(exinf)), 212, 217),
             OnGrid(NumberRow(IDC_STKSZ, IDC_STKSZ_SPIN, kStksz, KERNEL_FIELD(stksz)), 236, 239),
             OnGrid(Name(KERNEL_FIELD(name)), IDS_DLG_TASK_NAME, 260, 263)),
        kControlsTask, {IDC_ITSKPRI, IDC_STKSZ});
}

// Spells out its form spec, 250 by 317, instead of using DialogSpec, because its rows are on the
// wider semaphore grid. The name row gets its label through Text, as OnSemaphoreGrid has no text
// argument like the one OnGrid takes for names. The wait queue group comes from the shared helper
// and starts at y 27; the first field under it is at 107.
CKernelStdSemEdit::CKernelStdSemEdit(CKernelStdDocument* document, CWnd* parent)
    : CKernelStdObjectEdit(IDD_SEM_EDIT, document, parent) {
    // Declared as rows: each row also places its control as the family's grid does.
    DeclareRows(
        {IDD_SEM_EDIT, IDS_DLG_SEMAPHORE, ZoltpFormKind::Dialog, 250, 317},
        Join(OnSemaphoreGrid(IdentifierRow(IDC_SEMID, kSemid, KERNEL_FIELD(semid)), 7, 10),
             WaitQueueGroup(kSematr.key, KERNEL_FIELD(sematr), IDS_DLG_SEM_ATTRIBUTES, 27),
             OnSemaphoreGrid(NumberRow(IDC_ISEMCNT, IDC_ISEMCNT_SPIN, kIsemcnt, KERNEL_FIELD(isemcnt)), 107,
                             111),
             OnSemaphoreGrid(NumberRow(IDC_MAXSEM, IDC_MAXSEM_SPIN, kMaxsem, KERNEL_FIELD(maxsem)), 130, 133),
             OnSemaphoreGrid(Name(KERNEL_FIELD(name)).Text(IDS_DLG_SEM_NAME), 153, 157)),
        kControlsSemaphore);
}

// The dialogs below list the labels of their fields after OK and Cancel, as
// they were drawn; the event flag's is one unit wider, its OK where the
// family has it.
CKernelStdFlgEdit::CKernelStdFlgEdit(CKernelStdDocument* document, CWnd* parent)
    : CKernelStdObjectEdit(IDD_FLG_EDIT, document, parent) {
    using KernelStdGrid::kButtonX;
    // The queue order, the waiters' choice and the clear check box are all parts of this one
    // attribute.
    const ZoltpField atr = KERNEL_FIELD(flgatr);
    // The rows are taken singly from WaitQueue, not through WaitQueueGroup, because this group box
    // also holds the waiters' choice and the clear check box. The code below relies on the order
    // in the table: entry 0 is labelled TA_TFIFO and entry 1 TA_TPRI.
    ZoltpBindingTable queue = WaitQueue(kFlgatr.key, atr);
    ZoltpFormSpec spec = DialogSpec(IDD_FLG_EDIT, IDS_DLG_FLG, KernelStdGrid::kWidth + 1);
    spec.okX = KernelStdGrid::kOkX;
    // The box from y 25 to 181 holds two independent radio pairs, so each pair's first button
    // starts a new group. Were all four buttons in one Windows group, choosing TA_WMUL would clear
    // the chosen queue order. A row added between the buttons of a pair must not start a group
    // either. The initial pattern and the name lie below the box, from y 191.
    DeclareRows(
        spec,
        Join(OnGrid(IdentifierRow(IDC_FLGID, kFlgid, KERNEL_FIELD(flgid)), 6, 10).LabelLast(),
             GridGroup(IDS_DLG_FLG_ATTRIBUTES, 25, 156),
             StaticRow(IDC_STATIC, IDS_DLG_WAIT_QUEUE).At(kButtonX, 41, 52, 8).Style(WS_GROUP),
             InGroup(queue[0], IDS_DLG_TA_TFIFO, 56, 76).Layout(ZL_NEW_GROUP),
             InGroup(queue[1], IDS_DLG_TA_TPRI, 73, 98),
             StaticRow(IDC_STATIC, IDS_DLG_FLG_WAITERS).At(kButtonX, 98, 107, 8).Style(WS_GROUP),
             InGroup(AttributeRadio(IDC_TA_WSGL, ZoltKernelAttributes::kWsgl, kFlgatr.key, atr),
                     IDS_DLG_TA_WSGL, 112, 79)
                 .Layout(ZL_NEW_GROUP),
             InGroup(AttributeRadio(IDC_TA_WMUL, ZoltKernelAttributes::kWmul, kFlgatr.key, atr),
                     IDS_DLG_TA_WMUL, 130, 74),
             InGroup(AttributeCheck(IDC_TA_CLR, ZoltKernelAttributes::kClr, kFlgatr.key, atr), IDS_DLG_TA_CLR,
                     158, 176),
             // Eight hexadecimal digits at most: every pattern typed fits in 32 bits.
             OnGrid(
                 TextRow(IDC_IFLGPTN, kIflgptn, KERNEL_FIELD(iflgptn)).Hex().Chars(kKernelHexChars).Limit(8),
                 191, 196)
                 .LabelLast(),
             OnGrid(Name(KERNEL_FIELD(name)), IDS_DLG_FLG_NAME, 216, 219).LabelLast()),
        kControlsEventFlag);
}

// The shared wait queue group is the whole of this object's attributes, so no attribute row is
// built by hand.
CKernelStdDtqEdit::CKernelStdDtqEdit(CKernelStdDocument* document, CWnd* parent)
    : CKernelStdObjectEdit(IDD_DTQ_EDIT, document, parent) {
    // LabelLast follows OnGrid on each field row, which moves just the label in the template; the
    // group's rows keep their place. The two fields under the group are 24 units apart, at 108 and
    // 132.
    DeclareRows(DialogSpec(IDD_DTQ_EDIT, IDS_DLG_DTQ),
                Join(OnGrid(IdentifierRow(IDC_DTQID, kDtqid, KERNEL_FIELD(dtqid)), 7, 10).LabelLast(),
                     WaitQueueGroup(kDtqatr.key, KERNEL_FIELD(dtqatr), IDS_DLG_DTQ_ATTRIBUTES, 26),
                     OnGrid(NumberRow(IDC_DTQCNT, IDC_DTQCNT_SPIN, kDtqcnt, KERNEL_FIELD(dtqcnt)), 108, 112)
                         .LabelLast(),
                     OnGrid(Name(KERNEL_FIELD(name)), IDS_DLG_DTQ_NAME, 132, 135).LabelLast()),
                kControlsDataQueue);
}

// Puts two radio pairs into one group box: the order of waiting tasks, made by the shared helper,
// and the order of messages, added here.
CKernelStdMbxEdit::CKernelStdMbxEdit(CKernelStdDocument* document, CWnd* parent)
    : CKernelStdObjectEdit(IDD_MBX_EDIT, document, parent) {
    using KernelStdGrid::kButtonX;
    // Shared by the wait queue group and both message order buttons, which are different parts of
    // the same attribute.
    const ZoltpField atr = KERNEL_FIELD(mbxatr);
    // The last argument of WaitQueueGroup sets the box's height: from y 27, 130 units reach down
    // to 157 and so enclose the message buttons at 115 and 133. The argument before it is written
    // out only to get to the height. The TA_MFIFO button starts a new group so that choosing a
    // message order leaves the tasks' order alone. The priority field sits at 167, outside the
    // box.
    DeclareRows(
        DialogSpec(IDD_MBX_EDIT, IDS_DLG_MBX),
        Join(OnGrid(IdentifierRow(IDC_MBXID, kMbxid, KERNEL_FIELD(mbxid)), 7, 10).LabelLast(),
             // The message order below the tasks' in the same group box.
             WaitQueueGroup(kMbxatr.key, atr, IDS_DLG_MBX_ATTRIBUTES, 27, false, 130),
             StaticRow(IDC_STATIC, IDS_DLG_MESSAGE_QUEUE).At(kButtonX, 101, 48, 8).Style(WS_GROUP),
             InGroup(AttributeRadio(IDC_TA_MFIFO, ZoltKernelAttributes::kMfifo, kMbxatr.key, atr),
                     IDS_DLG_TA_MFIFO, 115, 77)
                 .Layout(ZL_NEW_GROUP),
             InGroup(AttributeRadio(IDC_TA_MPRI, ZoltKernelAttributes::kMpri, kMbxatr.key, atr),
                     IDS_DLG_TA_MPRI, 133, 111),
             OnGrid(NumberRow(IDC_MAXMPRI, IDC_MAXMPRI_SPIN, kMaxmpri, KERNEL_FIELD(mbxmpri)), 167, 171)
                 .LabelLast()
                 // Moved to the end of the template, the label is reached by its
                 // id to go grey with its field.
                 .LabelId(IDC_MAXMPRI_LABEL),
             OnGrid(Name(KERNEL_FIELD(name)), IDS_DLG_MBX_NAME, 188, 192).LabelLast()),
        kControlsMailbox);
}

// Builds its four buttons here, with the mutex's own constants kMtxTfifo and kMtxTpri, where the
// other kinds take the first two from the shared wait queue rows.
CKernelStdMtxEdit::CKernelStdMtxEdit(CKernelStdDocument* document, CWnd* parent)
    : CKernelStdObjectEdit(IDD_MTX_EDIT, document, parent) {
    using KernelStdGrid::kButtonX;
    // The attribute is one of four values, not bits; any other value shows
    // (and saves) TA_TFIFO. The label over the buttons starts their group.
    const ZoltpField atr = KERNEL_FIELD(mtxatr);
    // The four radio rows follow one another with no group start among them, so choosing one
    // clears the other three, as a single-valued attribute needs. The box runs from y 27 to 134
    // and has room for the last button at 113. The ceiling priority's label has an id of its own
    // for the same reason as the mailbox's priority label: with LabelLast it no longer stands next
    // to its field.
    DeclareRows(
        DialogSpec(IDD_MTX_EDIT, IDS_DLG_MTX),
        Join(OnGrid(IdentifierRow(IDC_MTXID, kMtxid, KERNEL_FIELD(mtxid)), 7, 10),
             GridGroup(IDS_DLG_MTX_ATTRIBUTES, 27, 107),
             StaticRow(IDC_STATIC, IDS_DLG_WAIT_QUEUE).At(kButtonX, 42, 168, 8).Style(WS_GROUP),
             InGroup(AttributeRadio(IDC_TA_TFIFO, ZoltKernelAttributes::kMtxTfifo, kMtxatr.key, atr),
                     IDS_DLG_TA_TFIFO, 57, 76),
             InGroup(AttributeRadio(IDC_TA_TPRI, ZoltKernelAttributes::kMtxTpri, kMtxatr.key, atr),
                     IDS_DLG_TA_TPRI, 75, 98),
             InGroup(AttributeRadio(IDC_TA_INHERIT, ZoltKernelAttributes::kInherit, kMtxatr.key, atr),
                     IDS_DLG_TA_INHERIT, 93, 190),
             InGroup(AttributeRadio(IDC_TA_CEILING, ZoltKernelAttributes::kCeiling, kMtxatr.key, atr),
                     IDS_DLG_TA_CEILING, 113, 190),
             OnGrid(NumberRow(IDC_CEILPRI, IDC_CEILPRI_SPIN, kCeilpri, KERNEL_FIELD(ceilpri)), 144, 148)
                 .LabelLast()
                 .LabelId(IDC_CEILPRI_LABEL),
             OnGrid(Name(KERNEL_FIELD(name)), IDS_DLG_MTX_NAME, 166, 170).LabelLast()),
        kControlsMutex);
}

// Takes its attributes from the shared wait queue group and adds the two sizes and the name under
// it.
CKernelStdMbfEdit::CKernelStdMbfEdit(CKernelStdDocument* document, CWnd* parent)
    : CKernelStdObjectEdit(IDD_MBF_EDIT, document, parent) {
    // No LabelLast here: unlike the event flag, data queue and mailbox dialogs, this one keeps
    // each label with its field.
    DeclareRows(DialogSpec(IDD_MBF_EDIT, IDS_DLG_MBF),
                Join(OnGrid(IdentifierRow(IDC_MBFID, kMbfid, KERNEL_FIELD(mbfid)), 7, 10),
                     WaitQueueGroup(kMbfatr.key, KERNEL_FIELD(mbfatr), IDS_DLG_MBF_ATTRIBUTES, 27, true),
                     OnGrid(NumberRow(IDC_MAXMSZ, IDC_MAXMSZ_SPIN, kMaxmsz, KERNEL_FIELD(maxmsz)), 107, 111),
                     OnGrid(NumberRow(IDC_MBFSZ, IDC_MBFSZ_SPIN, kMbfsz, KERNEL_FIELD(mbfsz)), 130, 133),
                     OnGrid(Name(KERNEL_FIELD(name)), IDS_DLG_MBF_NAME, 153, 157)),
                kControlsMessageBuffer);
}

// LabelAt has to come after OnGrid, which places the label too; the later call decides. The taller
// labels start level with their fields, not 3 or 4 units lower, and must end before the next row:
// the first covers y 107 to 126 and the second starts at 130, the second ends at 148 and the
// name's field starts at 153.
CKernelStdPorEdit::CKernelStdPorEdit(CKernelStdDocument* document, CWnd* parent)
    : CKernelStdObjectEdit(IDD_POR_EDIT, document, parent) {
    // The two long labels wrap onto a second line.
    DeclareRows(
        DialogSpec(IDD_POR_EDIT, IDS_DLG_POR),
        Join(OnGrid(IdentifierRow(IDC_PORID, kPorid, KERNEL_FIELD(porid)), 7, 10),
             WaitQueueGroup(kPoratr.key, KERNEL_FIELD(poratr), IDS_DLG_POR_ATTRIBUTES, 27, true),
             OnGrid(NumberRow(IDC_MAXCMSZ, IDC_MAXCMSZ_SPIN, kMaxcmsz, KERNEL_FIELD(maxcmsz)), 107, 107)
                 .LabelAt(KernelStdGrid::kLabelX, 107, 67, 19),
             OnGrid(NumberRow(IDC_MAXRMSZ, IDC_MAXRMSZ_SPIN, kMaxrmsz, KERNEL_FIELD(maxrmsz)), 130, 130)
                 .LabelAt(KernelStdGrid::kLabelX, 130, 62, 18),
             OnGrid(Name(KERNEL_FIELD(name)), IDS_DLG_POR_NAME, 153, 157)),
        kControlsRendezvous);
}

// The width of 439 follows from the right column: its group box starts at x 243 and is 189 wide,
// so it ends at 432 and leaves a margin of 7. Widening that box, or moving it, means changing this
// width as well. The list after the control set names the help text as the exception to locking,
// just as the task dialog names its priority and stack size.
CKernelStdMpfEdit::CKernelStdMpfEdit(CKernelStdDocument* document, CWnd* parent)
    : CKernelStdObjectEdit(IDD_MPF_EDIT, document, parent) {
    // Two columns: the pool as the other dialogs show an object on the left,
    // the block size choice on the right, its help text never locked. The
    // size in bytes and the expression are both saved, whichever is chosen;
    // `direct` is false only while "other" is checked.
    DeclareRows(DialogSpec(IDD_MPF_EDIT, IDS_DLG_MPF, 439),
                Join(OnGrid(IdentifierRow(IDC_MPFID, kMpfid, KERNEL_FIELD(mpfid)), 7, 10),
                     WaitQueueGroup(kMpfatr.key, KERNEL_FIELD(mpfatr), IDS_DLG_MPF_ATTRIBUTES, 27, true),
                     OnGrid(NumberRow(IDC_BLKCNT, IDC_BLKCNT_SPIN, kBlkcnt, KERNEL_FIELD(blkcnt)), 107, 111),
                     OnGrid(Name(KERNEL_FIELD(name)), IDS_DLG_MPF_NAME, 130, 134),
                     BlockSizeChoice(KERNEL_FIELD(direct), KERNEL_FIELD(blksz), KERNEL_FIELD(expression))),
                kControlsFixedMemPool, {IDC_BLKSZ_HELP});
}

// Differs from the message buffer's dialog mainly in having one size field instead of two.
CKernelStdMplEdit::CKernelStdMplEdit(CKernelStdDocument* document, CWnd* parent)
    : CKernelStdObjectEdit(IDD_MPL_EDIT, document, parent) {
    // The group starts at y 26, and the size and name follow at 108 and 132, the same spacing as
    // in the data queue's dialog.
    DeclareRows(DialogSpec(IDD_MPL_EDIT, IDS_DLG_MPL),
                Join(OnGrid(IdentifierRow(IDC_MPLID, kMplid, KERNEL_FIELD(mplid)), 7, 10),
                     WaitQueueGroup(kMplatr.key, KERNEL_FIELD(mplatr), IDS_DLG_MPL_ATTRIBUTES, 26, true),
                     OnGrid(NumberRow(IDC_MPLSZ, IDC_MPLSZ_SPIN, kMplsz, KERNEL_FIELD(mplsz)), 108, 112),
                     OnGrid(Name(KERNEL_FIELD(name)), IDS_DLG_MPL_NAME, 132, 135)),
                kControlsVariableMemPool);
}

// ---- what a list page calls

#define KERNEL_STD_EDIT_OBJECT(Dialog, Object)                                                               \
    bool KernelStdEditObject(CKernelStdDocument* document, CWnd* parent, Kernel::Standard::Object& object,   \
                             bool) {                                                                         \
        Dialog dialog(document, parent);                                                                     \
        return GUI::ZoltpEditRecord(dialog, object);                                                         \
    }
// One line makes one overload, chosen by the object's type. The bool has no name in the macro
// because none of these dialogs treats a new object differently from an edited one. The interrupt
// handler and the ISR are written out below, since their dialogs are also given the object as it
// came in. A new kind needs its dialog class, the declaration in the header and a line here.
KERNEL_STD_EDIT_OBJECT(CKernelStdTaskEdit, CZoltTask)
KERNEL_STD_EDIT_OBJECT(CKernelStdSemEdit, CZoltSemaphore)
KERNEL_STD_EDIT_OBJECT(CKernelStdFlgEdit, CZoltEventFlag)
KERNEL_STD_EDIT_OBJECT(CKernelStdDtqEdit, CZoltDataQueue)
KERNEL_STD_EDIT_OBJECT(CKernelStdMbxEdit, CZoltMailbox)
KERNEL_STD_EDIT_OBJECT(CKernelStdMtxEdit, CZoltMutex)
KERNEL_STD_EDIT_OBJECT(CKernelStdMbfEdit, CZoltMessageBuffer)
KERNEL_STD_EDIT_OBJECT(CKernelStdPorEdit, CZoltRendezvous)
KERNEL_STD_EDIT_OBJECT(CKernelStdMpfEdit, CZoltFixedMemPool)
KERNEL_STD_EDIT_OBJECT(CKernelStdMplEdit, CZoltVariableMemPool)
KERNEL_STD_EDIT_OBJECT(CKernelStdCycEdit, CZoltCyclicHandler)
KERNEL_STD_EDIT_OBJECT(CKernelStdAlmEdit, CZoltAlarmHandler)
KERNEL_STD_EDIT_OBJECT(CKernelStdDevEdit, CZoltDev)
#undef KERNEL_STD_EDIT_OBJECT

bool KernelStdEditObject(CKernelStdDocument* document, CWnd* parent,
                         Kernel::Standard::CZoltIntHandler& object, bool isNew) {
    // Here isNew counts: it decides on OK whether the number the handler came in with may be kept.
    CKernelStdInhEdit dialog(document, isNew, parent);
    // Must be done before the dialog runs. OnOK compares the typed number with this copy; without
    // it, an edited handler that keeps its number would be compared with a default object's number
    // and could be refused for its own.
    dialog.Initial().Copy(object);
    return GUI::ZoltpEditRecord(dialog, object);
}

// The flag is left unused because the ISR dialog's check looks only at the interrupt handlers'
// numbers, which is the same question for a new ISR and an edited one.
bool KernelStdEditObject(CKernelStdDocument* document, CWnd* parent, Kernel::Standard::CZoltIsr& object,
                         bool /*isNew*/) {
    CKernelStdIsrEdit dialog(document, parent);
    dialog.Initial().Copy(object);
    return GUI::ZoltpEditRecord(dialog, object);
}
