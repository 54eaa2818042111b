/*
 * Turns kernel objects into the words and numbers their list pages show. For each kind there is a
 * column table entry and a KernelStdRowTexts overload, and the two must agree cell by cell, since
 * a row carries no column names. A row builder formats numbers with the small helpers and tests
 * attribute bits with HeldBy, then hands each word found to a Get...Text function, which maps it
 * to a string id and loads the text. Words are loaded again on each call and the column table
 * holds ids, not texts. The list view also uses the first cell of a row as the object's identity
 * in its messages.
 */
#include "Plugins/Kernel/KuvoStdKnlCortexA/UI/KernelStdListTexts.h"

#include "Plugins/Kernel/KuvoStdKnlCortexA/Model/KernelStdResourceTable.h"

#include "PluginFramework/ZoltKernelAttributes.h"
#include "PluginFramework/ZoltpModuleResource.h"

#include <cstdint>
#include <cstdio>
#include <map>
#include <utility>

using namespace Kernel;
using namespace Kernel::Standard;
namespace A = ZoltKernelAttributes;

namespace {

std::string Text(UINT id) {
    // Not used by name: it acts through its constructor and destructor and lives until the string
    // is loaded. It has to stay a named local ahead of the call, as an unnamed temporary would be
    // gone by then.
    CZoltpStaticModuleResource resources;
    return ZoltpLoadString(id);
}

// The word of a value by a table of (value, string id).
std::string Lookup(int value, std::initializer_list<std::pair<int, UINT>> table) {
    // Compares for equality and takes the first match, so a combined attribute is not split into
    // its words. Callers test the bits first and pass one word at a time.
    for (const auto& entry : table)
        if (entry.first == value)
            return Text(entry.second);
    return std::string();
}

std::string Unsigned(uint32_t value) {
    return std::to_string(value);
}

// Shows the stored 32 bits as a signed number: 0xFFFFFFFF gives "-1" here, but "4294967295" from
// Unsigned. Choose between the two by how the field is meant to read on its page.
std::string Signed(uint32_t value) {
    return std::to_string(int32_t(value));
}

std::string Hex(uint32_t value) {
    // The longest result is "0x" with eight digits and the closing null, 11 bytes, so 16 are
    // enough. There is no padding: 0 gives "0x0" and 255 gives "0xFF".
    char text[16];
    std::snprintf(text, sizeof text, "0x%X", unsigned(value));
    return text;
}

// Bit 0: assembly or high-level language.
std::string Language(uint32_t attribute) {
    // The high-level word stands for the absence of kAsm, so the cell shows one of the two words
    // for any attribute value.
    return GetTaskAttributeText(int(A::kAsm.HeldBy(attribute) ? A::kAsm.value : A::kHlng.value));
}

// Bit 0: priority or FIFO order of the waiting tasks.
std::string QueueOrder(uint32_t attribute) {
    return GetWaitQueueAttributeText(int(A::kTpri.HeldBy(attribute) ? A::kTpri.value : A::kTfifo.value));
}

// The texts of the words the attribute holds, in the order given, joined by " | ".
std::string
JoinedWords(uint32_t attribute,
            std::initializer_list<std::pair<const ZoltKernelAttribute&, std::string (*)(int)>> words) {
    std::string text;
    // Each word brings its own text function because one cell can mix words of different tables,
    // such as kUsr from the task table and kFpu from the coprocessor table. The pairs hold the
    // attributes by reference, so these must outlive the call.
    for (const auto& [word, textOf] : words) {
        if (!word.HeldBy(attribute))
            continue;
        // Tests the text built so far, not the position in the list. If the first listed word is
        // not held, the next one still starts the text without a bar; if none is held, the cell
        // stays empty.
        if (!text.empty())
            text += " | ";
        text += textOf(int(word.value));
    }
    return text;
}

} // namespace

std::string GetTaskAttributeText(int value) {
    return Lookup(value, {{A::kHlng.value, IDS_TEXT_HLNG},
                          {A::kAsm.value, IDS_TEXT_ASM},
                          {A::kAct.value, IDS_TEXT_READY},
                          {4, IDS_TEXT_RESTRICTED},
                          {A::kUsr.value, IDS_TEXT_TA_USR}});
}

// Shared by the task, cyclic handler, alarm handler, interrupt handler and ISR rows, so a change
// here shows on all those pages.
std::string GetCoprocessorAttributeText(int value) {
    return Lookup(value, {{A::kAux.value, IDS_TEXT_TA_AUX},
                          {A::kDsp.value, IDS_TEXT_TA_DSP},
                          {A::kFpu.value, IDS_TEXT_TA_FPU},
                          {A::kVpu.value, IDS_TEXT_TA_VPU}});
}

std::string GetWaitQueueAttributeText(int value) {
    return Lookup(value, {{A::kTfifo.value, IDS_TEXT_TA_TFIFO}, {A::kTpri.value, IDS_TEXT_TA_TPRI}});
}

std::string GetMessageQueueAttributeText(int value) {
    return Lookup(value, {{A::kMfifo.value, IDS_TEXT_TA_MFIFO}, {A::kMpri.value, IDS_TEXT_TA_MPRI}});
}

std::string GetEventFlagAttributeText(int value) {
    return Lookup(value, {{A::kWsgl.value, IDS_TEXT_TA_WSGL},
                          {A::kWmul.value, IDS_TEXT_TA_WMUL},
                          {A::kClr.value, IDS_TEXT_TA_CLR}});
}

std::string GetMutexAttributeText(int value) {
    return Lookup(value,
                  {{A::kInherit.value, IDS_TEXT_TA_INHERIT}, {A::kCeiling.value, IDS_TEXT_TA_CEILING}});
}

std::string GetCyclicAttributeText(int value) {
    return Lookup(value, {{A::kSta.value, IDS_TEXT_TA_STA}, {A::kPhs.value, IDS_TEXT_TA_PHS}});
}

// Dormant has no attribute value of its own: it is what a task row shows when kAct is not held,
// hence a function without a table.
std::string GetDormantStateText() {
    return Text(IDS_TEXT_DORMANT);
}

// The order of the entries is the order of the columns on the page. A column added, moved or
// removed here needs the same change in the kind's KernelStdRowTexts, and the identity has to stay
// first because the list view reads it from the first cell. The table is built on the first call
// and never changes, so the returned reference stays valid.
const std::vector<KernelStdColumn>& KernelStdListColumns(int kind) {
    static const std::map<int, std::vector<KernelStdColumn>> columns = {
        {kKindTask,
         {{IDS_COL_TSK_ID, 100},
          {IDS_COL_TSK_STATE, 100},
          {IDS_COL_TSK_FUNCTION, 100},
          {IDS_COL_TSK_PRIORITY, 50},
          {IDS_COL_TSK_STKSZ, 80},
          {IDS_COL_TSK_LANGUAGE, 80},
          {IDS_COL_EXINF, 100},
          {IDS_COL_TSK_ATTR, 100},
          {IDS_COL_TSK_NAME, 100}}},
        {kKindSemaphore,
         {{IDS_COL_SEM_ID, 100},
          {IDS_COL_SEM_ISEMCNT, 80},
          {IDS_COL_SEM_MAXSEM, 80},
          {IDS_COL_SEM_ATTR, 100},
          {IDS_COL_SEM_NAME, 100}}},
        {kKindEventFlag,
         {{IDS_COL_FLG_ID, 100},
          {IDS_COL_FLG_IFLGPTN, 100},
          {IDS_COL_FLG_ATTR, 200},
          {IDS_COL_FLG_NAME, 100}}},
        {kKindDataQueue,
         {{IDS_COL_DTQ_ID, 100},
          {IDS_COL_DTQ_DTQCNT, 100},
          {IDS_COL_DTQ_ATTR, 100},
          {IDS_COL_DTQ_NAME, 100}}},
        {kKindMailbox,
         {{IDS_COL_MBX_ID, 100},
          {IDS_COL_MBX_ATTR, 200},
          {IDS_COL_MBX_MAXMPRI, 200},
          {IDS_COL_MBX_NAME, 100}}},
        {kKindMutex,
         {{IDS_COL_MTX_ID, 100},
          {IDS_COL_MTX_CEILPRI, 100},
          {IDS_COL_MTX_ATTR, 100},
          {IDS_COL_MTX_NAME, 100}}},
        {kKindMessageBuffer,
         {{IDS_COL_MBF_ID, 100},
          {IDS_COL_MBF_MAXMSZ, 150},
          {IDS_COL_MBF_MBFSZ, 150},
          {IDS_COL_MBF_ATTR, 100},
          {IDS_COL_MBF_NAME, 100}}},
        {kKindRendezvous,
         {{IDS_COL_POR_ID, 100},
          {IDS_COL_POR_MAXCMSZ, 180},
          {IDS_COL_POR_MAXRMSZ, 180},
          {IDS_COL_POR_ATTR, 100},
          {IDS_COL_POR_NAME, 100}}},
        {kKindFixedMemPool,
         {{IDS_COL_MPF_ID, 100},
          {IDS_COL_MPF_BLKCNT, 100},
          {IDS_COL_MPF_BLKSZ, 200},
          {IDS_COL_MPF_ATTR, 100},
          {IDS_COL_MPF_NAME, 100}}},
        {kKindVariableMemPool,
         {{IDS_COL_MPL_ID, 100}, {IDS_COL_MPL_MPLSZ, 100}, {IDS_COL_MPL_ATTR, 100}, {IDS_COL_MPL_NAME, 100}}},
        {kKindCyclicHandler,
         {{IDS_COL_CYC_ID, 100},
          {IDS_COL_CYC_FUNCTION, 100},
          {IDS_COL_CYC_CYCTIM, 80},
          {IDS_COL_CYC_CYCPHS, 80},
          {IDS_COL_EXINF, 100},
          {IDS_COL_CYC_ATTR, 100},
          {IDS_COL_CYC_LANGUAGE, 80},
          {IDS_COL_CYC_NAME, 100}}},
        {kKindAlarmHandler,
         {{IDS_COL_ALM_ID, 100},
          {IDS_COL_ALM_FUNCTION, 100},
          {IDS_COL_EXINF, 100},
          {IDS_COL_ALM_ATTR, 100},
          {IDS_COL_ALM_LANGUAGE, 100},
          {IDS_COL_ALM_NAME, 100}}},
        {kKindIntHandler,
         {{IDS_COL_INH_INHNO, 100},
          {IDS_COL_INH_FUNCTION, 100},
          {IDS_COL_INH_IMASK, 100},
          {IDS_COL_INH_ATTR, 100},
          {IDS_COL_INH_LANGUAGE, 100}}},
        {kKindIsr,
         {{IDS_COL_ISR_ID, 100},
          {IDS_COL_ISR_INTNO, 100},
          {IDS_COL_ISR_FUNCTION, 100},
          {IDS_COL_EXINF, 100},
          {IDS_COL_ISR_IMASK, 100},
          {IDS_COL_ISR_ATTR, 100},
          {IDS_COL_ISR_LANGUAGE, 100}}},
        {kKindDev,
         {{IDS_COL_DEV_ID, 100},
          {IDS_COL_DEV_CTRBLK, 150},
          {IDS_COL_DEV_FUNCTION, 150},
          {IDS_COL_DEV_NAME, 100}}},
    };
    // Static because the function returns a reference: a local empty vector would be destroyed
    // before the caller could read it.
    static const std::vector<KernelStdColumn> none;
    const auto found = columns.find(kind);
    return found == columns.end() ? none : found->second;
}

std::vector<std::string> KernelStdRowTexts(const CZoltTask& o) {
    // The two attribute fields are read for different cells: tskatr1 gives only the language,
    // tskatr2 the start state and the joined words. kAct is left out of the joined words because
    // the state column already shows it.
    return {o.tskid(),
            A::kAct.HeldBy(o.tskatr2()) ? GetTaskAttributeText(int(A::kAct.value)) : GetDormantStateText(),
            o.task(),
            Unsigned(o.itskpri()),
            Unsigned(o.stksz()),
            Language(o.tskatr1()),
            o.exinf(),
            JoinedWords(o.tskatr2(), {{A::kUsr, GetTaskAttributeText},
                                      {A::kDsp, GetCoprocessorAttributeText},
                                      {A::kFpu, GetCoprocessorAttributeText},
                                      {A::kVpu, GetCoprocessorAttributeText}}),
            o.name()};
}

std::vector<std::string> KernelStdRowTexts(const CZoltSemaphore& o) {
    return {o.semid(), Signed(o.isemcnt()), Signed(o.maxsem()), QueueOrder(o.sematr()), o.name()};
}

std::vector<std::string> KernelStdRowTexts(const CZoltEventFlag& o) {
    // Each word but the last is followed by a blank, as the page always showed.
    std::string attribute =
        QueueOrder(o.flgatr()) + " | " +
        GetEventFlagAttributeText(int(A::kWmul.HeldBy(o.flgatr()) ? A::kWmul.value : A::kWsgl.value)) + " ";
    // The text already ends in a blank at this point, so only "| " is added; a full " | " would
    // leave two blanks before the bar.
    if (A::kClr.HeldBy(o.flgatr()))
        attribute += "| " + GetEventFlagAttributeText(int(A::kClr.value));
    return {o.flgid(), Hex(o.iflgptn()), attribute, o.name()};
}

std::vector<std::string> KernelStdRowTexts(const CZoltDataQueue& o) {
    return {o.dtqid(), Signed(o.dtqcnt()), QueueOrder(o.dtqatr()), o.name()};
}

std::vector<std::string> KernelStdRowTexts(const CZoltMailbox& o) {
    // Two independent choices in one cell: the order of the waiting tasks, then the order of the
    // messages. Each gives one word, so both halves are present whatever the attribute holds.
    const std::string attribute =
        QueueOrder(o.mbxatr()) + " | " +
        GetMessageQueueAttributeText(int(A::kMpri.HeldBy(o.mbxatr()) ? A::kMpri.value : A::kMfifo.value));
    return {o.mbxid(), attribute, Unsigned(o.mbxmpri()), o.name()};
}

std::vector<std::string> KernelStdRowTexts(const CZoltMutex& o) {
    std::string attribute;
    // The whole value is the lookup key here, not its bits. 0 and 1 are looked up as queue orders,
    // 2 and 3 as mutex protocols, and from 4 on the cell stays empty. QueueOrder would not do: it
    // looks at bit 0 alone and would take 3 for priority order.
    if (o.mtxatr() <= 1)
        attribute = GetWaitQueueAttributeText(int(o.mtxatr()));
    else if (o.mtxatr() <= 3)
        attribute = GetMutexAttributeText(int(o.mtxatr()));
    return {o.mtxid(), Unsigned(o.ceilpri()), attribute, o.name()};
}

std::vector<std::string> KernelStdRowTexts(const CZoltMessageBuffer& o) {
    return {o.mbfid(), Unsigned(o.maxmsz()), Unsigned(o.mbfsz()), QueueOrder(o.mbfatr()), o.name()};
}

std::vector<std::string> KernelStdRowTexts(const CZoltRendezvous& o) {
    return {o.porid(), Unsigned(o.maxcmsz()), Unsigned(o.maxrmsz()), QueueOrder(o.poratr()), o.name()};
}

std::vector<std::string> KernelStdRowTexts(const CZoltFixedMemPool& o) {
    // The block size is a number or an expression. When direct() holds, a blksz of 64 shows as
    // "64"; otherwise the text of expression() is shown unchanged.
    return {o.mpfid(), Unsigned(o.blkcnt()), o.direct() ? Unsigned(o.blksz()) : o.expression(),
            QueueOrder(o.mpfatr()), o.name()};
}

std::vector<std::string> KernelStdRowTexts(const CZoltVariableMemPool& o) {
    return {o.mplid(), Unsigned(o.mplsz()), QueueOrder(o.mplatr()), o.name()};
}

std::vector<std::string> KernelStdRowTexts(const CZoltCyclicHandler& o) {
    // The one attribute field feeds both the joined words and the language. The attribute cell
    // comes before the language here, the reverse of the task page, following this kind's columns.
    return {o.cycid(),
            o.cychdr(),
            Unsigned(o.cyctim()),
            Unsigned(o.cycphs()),
            o.exinf(),
            JoinedWords(o.cycatr(), {{A::kSta, GetCyclicAttributeText},
                                     {A::kPhs, GetCyclicAttributeText},
                                     {A::kFpu, GetCoprocessorAttributeText},
                                     {A::kVpu, GetCoprocessorAttributeText}}),
            Language(o.cycatr()),
            o.name()};
}

std::vector<std::string> KernelStdRowTexts(const CZoltAlarmHandler& o) {
    // Only TA_FPU: the alarm page never showed TA_VPU.
    return {o.almid(),
            o.almhdr(),
            o.exinf(),
            A::kFpu.HeldBy(o.almatr()) ? GetCoprocessorAttributeText(int(A::kFpu.value)) : std::string(),
            Language(o.almatr()),
            o.name()};
}

std::vector<std::string> KernelStdRowTexts(const CZoltIntHandler& o) {
    // The handler number is the identity, so it comes first as decimal text; this kind has no name
    // column.
    return {Unsigned(o.inhno()), o.inthdr(), Unsigned(o.imask()),
            JoinedWords(o.inhatr(),
                        {{A::kFpu, GetCoprocessorAttributeText}, {A::kVpu, GetCoprocessorAttributeText}}),
            Language(o.inhatr())};
}

std::vector<std::string> KernelStdRowTexts(const CZoltIsr& o) {
    // The identity is the ISR's id, not its interrupt number, which is an ordinary second cell.
    return {o.isrid(),
            Unsigned(o.intno()),
            o.isr(),
            o.exinf(),
            Unsigned(o.imask()),
            JoinedWords(o.isratr(),
                        {{A::kFpu, GetCoprocessorAttributeText}, {A::kVpu, GetCoprocessorAttributeText}}),
            Language(o.isratr())};
}

std::vector<std::string> KernelStdRowTexts(const CZoltDev& o) {
    // All four cells are the object's own strings, so no word is looked up in the string table.
    return {o.devid(), o.ctrblk(), o.devhdr(), o.name()};
}
