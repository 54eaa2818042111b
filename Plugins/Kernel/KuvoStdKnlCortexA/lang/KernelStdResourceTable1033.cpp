// The kernel plug-in's English language library: KuvoStdKnlCortexA.1033.so.
// Its dialogs are the built-in templates with their texts translated, so
// their layout never drifts from the plug-in's.

#include "Plugins/Kernel/KuvoStdKnlCortexA/KernelStdResourceTable.h"
#include "Plugins/Kernel/KuvoStdKnlCortexA/UI/KernelStdDialogTemplates.h"
#include "Plugins/Kernel/KuvoStdKnlCortexA/UI/KernelStdSysTemplates.h"

#include "Plugins/Kernel/KuvoStdKnlCortexA/UI/KernelStdListPageTemplates.h"

#include "PluginFramework/Gui/ZoltpPageResources.h"
#include "PluginFramework/ZoltpResourceTable.h"

#include <cstring>

namespace {

// The object list pages' label and buttons; each label fits the place the
// Japanese one has.
const KernelStdListPageTexts kListPages = {
    {"Tasks", "Semaphores", "Event flags", "Data queues", "Mailboxes", "Mutexes", "Message buffers",
     "Rendezvous", "Fixed-size pools", "Variable-size pools", "Cyclic handlers", "Alarm handlers",
     "Interrupt handlers", "ISRs", "Device drivers"},
    "Add",
    "Up",
    "Down",
    "Delete",
};

// The texts of the dialog templates: the plug-in's text, then the English one.
struct Translation {
    const char* japanese;
    const char* english;
};

const Translation kDialogTexts[] = {
    // Captions.
    {"タスク", "Task"},
    {"セマフォ", "Semaphore"},
    {"イベントフラグ", "Event Flag"},
    {"データキュー", "Data Queue"},
    {"メールボックス", "Mailbox"},
    {"ミューテックス", "Mutex"},
    {"メッセージバッファ", "Message Buffer"},
    {"ランデブポート", "Rendezvous Port"},
    {"固定長メモリプール", "Fixed-Size Memory Pool"},
    {"可変長メモリプール", "Variable-Size Memory Pool"},
    {"周期ハンドラ", "Cyclic Handler"},
    {"アラームハンドラ", "Alarm Handler"},
    {"割込みハンドラ", "Interrupt Handler"},
    {"割込みサービスルーチン", "Interrupt Service Routine"},
    {"デバイスドライバ", "Device Driver"},
    {"キャンセル", "Cancel"},
    // Shared fields.
    {"IDの定義名", "ID name"},
    {"拡張情報", "Extended info"},
    {"FPU許可(TA_FPU)", "Use the FPU (TA_FPU)"},
    {"記述言語", "Language"},
    {"高級言語(TA_HLNG)", "High-level language (TA_HLNG)"},
    {"アセンブリ言語(TA_ASM)", "Assembly language (TA_ASM)"},
    {"タスクの待ち行列を", "Queue waiting tasks"},
    {"FIFO順に(TA_TFIFO)", "in FIFO order (TA_TFIFO)"},
    {"タスクの優先度順に(TA_TPRI)", "by task priority (TA_TPRI)"},
    {"ハンドラの関数名", "Handler function"},
    {"関数名", "Function"},
    {"割込み番号", "Interrupt number"},
    {"割込みレベル", "Interrupt level"},
    // Task.
    {"タスク属性", "Task attributes"},
    {"実行可能状態(TA_ACT)", "Activate at start (TA_ACT)"},
    {"ユーザモードで動作(TA_USR)", "Run in user mode (TA_USR)"},
    {"タスクの関数名", "Task function"},
    {"起動時優先度", "Initial priority"},
    {"スタックサイズ", "Stack size"},
    {"タスクの名称", "Task name"},
    // Semaphore.
    {"セマフォ属性", "Semaphore attributes"},
    {"資源数の初期値", "Initial count"},
    {"最大資源数", "Maximum count"},
    {"セマフォの名称", "Semaphore name"},
    // Event flag.
    {"イベントフラグ属性", "Event flag attributes"},
    {"イベントフラグを複数のタスクが待つことを", "Waiting by several tasks is"},
    {"許可しない(TA_WSGL)", "not allowed (TA_WSGL)"},
    {"許可する(TA_WMUL)", "allowed (TA_WMUL)"},
    {"待ち解除時にイベントフラグをクリアする(TA_CLR)", "Clear the flag when a wait ends (TA_CLR)"},
    {"ビットパターン初期値(Hex)", "Initial pattern (hex)"},
    {"イベントフラグの名称", "Event flag name"},
    // Data queue.
    {"データキュー属性", "Data queue attributes"},
    {"データの個数", "Data count"},
    {"データキューの名称", "Data queue name"},
    // Mailbox.
    {"メールボックス属性", "Mailbox attributes"},
    {"メッセージキューを", "Queue messages"},
    {"FIFO順に(TA_MFIFO)", "in FIFO order (TA_MFIFO)"},
    {"メッセージの優先度順に(TA_MPRI)", "by message priority (TA_MPRI)"},
    {"メッセージ優先度の最大値", "Max. priority"},
    {"メールボックス名称", "Mailbox name"},
    // Mutex.
    {"ミューテックス属性", "Mutex attributes"},
    {"優先度継承プロトコルに従ったタスクの優先度順に(TA_INHERIT)",
     "by task priority, priority inheritance (TA_INHERIT)"},
    {"優先度上限プロトコルに従ったタスクの優先度順に(TA_CEILING)",
     "by task priority, priority ceiling (TA_CEILING)"},
    {"上限優先度", "Ceiling priority"},
    {"ミューテックスの名称", "Mutex name"},
    // Message buffer.
    {"メッセージバッファ属性", "Message buffer attributes"},
    {"メッセージの最大サイズ", "Max. message size"},
    {"メッセージバッファ必要サイズ", "Buffer size"},
    {"メッセージバッファの名称", "Buffer name"},
    // Rendezvous port.
    {"ランデブポート属性", "Rendezvous port attributes"},
    {"呼出しメッセージの最大サイズ", "Max. call message size"},
    {"返答メッセージの最大サイズ", "Max. reply message size"},
    {"ランデブポートの名称", "Port name"},
    // Memory pools.
    {"固定長メモリプール属性", "Fixed-size pool attributes"},
    {"メモリブロック数", "Block count"},
    {"固定長メモリプールの名称", "Pool name"},
    {"メモリブロックサイズ", "Block size"},
    {"サイズ指定(バイト数)", "Size in bytes"},
    {"その他", "Other"},
    {"式を使ったサイズ指定が可能です\n  例) sizeof(T_DATA)+16\n"
     "任意の構造体を指定する場合、その構造体が定義されているヘッダーファイルを"
     "カーネル共通画面で入力してください",
     "The size may be an expression\n  e.g. sizeof(T_DATA)+16\n"
     "For a structure of your own, enter the header file that defines it on the kernel's General page."},
    {"式", "Expression"},
    {"可変長メモリプール属性", "Variable-size pool attributes"},
    {"メモリサイズ", "Memory size"},
    {"可変長メモリプールの名称", "Pool name"},
    // Handlers and devices.
    {"周期ハンドラ属性", "Cyclic handler attributes"},
    {"実行状態(TA_STA)", "Start running (TA_STA)"},
    {"位相を保存(TA_PHS)", "Keep the phase (TA_PHS)"},
    {"起動周期", "Cycle time"},
    {"起動位相", "Cycle phase"},
    {"周期ハンドラの名称", "Handler name"},
    {"アラームハンドラ属性", "Alarm handler attributes"},
    {"アラームハンドラの名称", "Handler name"},
    {"割込みハンドラ属性", "Interrupt handler attributes"},
    {"割込みサービスルーチン属性", "ISR attributes"},
    {"制御情報パケットのアドレス", "Control block"},
    {"デバイスドライバの名称", "Driver name"},
};

// The text in English; ASCII texts ("OK", an empty label) stay.
const char* English(const char* text) {
    for (const Translation& t : kDialogTexts) {
        if (std::strcmp(t.japanese, text) == 0)
            return t.english;
    }
    return text;
}

const Platform::ResourceTable kEnglish = [] {
    Platform::ResourceTable table = ZoltpEnglishTable({
        {IDS_KERNEL_PLUGIN_NAME, "Kernel"},
        {IDS_PAGE_KERNEL, "Kernel"},
        {IDS_PAGE_TASK, "Tasks"},
        {IDS_PAGE_SEMAPHORE, "Semaphores"},
        {IDS_PAGE_EVENTFLAG, "Event flags"},
        {IDS_PAGE_DATAQUEUE, "Data queues"},
        {IDS_PAGE_MAILBOX, "Mailboxes"},
        {IDS_PAGE_MUTEX, "Mutexes"},
        {IDS_PAGE_MESSAGEBUFFER, "Message buffers"},
        {IDS_PAGE_RENDEZVOUS, "Rendezvous ports"},
        {IDS_PAGE_FIXEDMEMPOOL, "Fixed-size pools"},
        {IDS_PAGE_VARIABLEMEMPOOL, "Variable-size pools"},
        {IDS_PAGE_CYCLICHANDLER, "Cyclic handlers"},
        {IDS_PAGE_ALARMHANDLER, "Alarm handlers"},
        {IDS_PAGE_INTHANDLER, "Interrupt handlers"},
        {IDS_PAGE_ISR, "ISRs"},
        {IDS_PLUGIN_FILE_ERROR, "Error: File %s\nMessage: %s"},
        {IDS_INTNO_USED_BY_INH, "Interrupt number %d is already used by an interrupt handler."},
        {IDS_INTNO_USED_BY_ISR, "Interrupt number %d is already used by an interrupt service routine."},
        {IDS_GENERATE_SUCCESS, "Success"},
        {IDS_GENERATE_FAILURE, "Failure"},
        {IDS_CHECK_CYCTIM_BELOW_TICK, "The cycle time is below the kernel's tick."},
        // The object list pages: cell words, column headers, clipboard messages.
        {IDS_TEXT_READY, "Ready"},
        {IDS_TEXT_HLNG, "High-level"},
        {IDS_TEXT_ASM, "Assembly"},
        {IDS_TEXT_DORMANT, "Dormant"},
        {IDS_TEXT_RESTRICTED, "Restricted task"},
        {IDS_TEXT_TA_DSP, "TA_DSP"},
        {IDS_TEXT_TA_FPU, "TA_FPU"},
        {IDS_TEXT_TA_VPU, "TA_VPU"},
        {IDS_TEXT_TA_TFIFO, "TA_TFIFO"},
        {IDS_TEXT_TA_TPRI, "TA_TPRI"},
        {IDS_TEXT_TA_MFIFO, "TA_MFIFO"},
        {IDS_TEXT_TA_MPRI, "TA_MPRI"},
        {IDS_TEXT_TA_WSGL, "TA_WSGL"},
        {IDS_TEXT_TA_WMUL, "TA_WMUL"},
        {IDS_TEXT_TA_CLR, "TA_CLR"},
        {IDS_TEXT_TA_INHERIT, "TA_INHERIT"},
        {IDS_TEXT_TA_CEILING, "TA_CEILING"},
        {IDS_COL_TSK_ID, "ID"},
        {IDS_COL_TSK_STATE, "State"},
        {IDS_COL_TSK_FUNCTION, "Function"},
        {IDS_COL_TSK_PRIORITY, "Priority"},
        {IDS_COL_TSK_STKSZ, "Stack size"},
        {IDS_COL_TSK_LANGUAGE, "Language"},
        {IDS_COL_EXINF, "Extended info"},
        {IDS_COL_TSK_ATTR, "Attributes"},
        {IDS_COL_TSK_NAME, "Name"},
        {IDS_COL_SEM_ID, "ID"},
        {IDS_COL_SEM_ISEMCNT, "Initial count"},
        {IDS_COL_SEM_MAXSEM, "Maximum count"},
        {IDS_COL_SEM_ATTR, "Attributes"},
        {IDS_COL_SEM_NAME, "Name"},
        {IDS_COL_FLG_ID, "ID"},
        {IDS_COL_FLG_IFLGPTN, "Initial pattern"},
        {IDS_COL_FLG_ATTR, "Attributes"},
        {IDS_COL_FLG_NAME, "Name"},
        {IDS_COL_DTQ_ID, "ID"},
        {IDS_COL_DTQ_DTQCNT, "Capacity"},
        {IDS_COL_DTQ_ATTR, "Attributes"},
        {IDS_COL_DTQ_NAME, "Name"},
        {IDS_COL_MBX_ID, "ID"},
        {IDS_COL_MBX_ATTR, "Attributes"},
        {IDS_COL_MBX_MAXMPRI, "Maximum message priority"},
        {IDS_COL_MBX_NAME, "Name"},
        {IDS_COL_MTX_ID, "ID"},
        {IDS_COL_MTX_CEILPRI, "Ceiling priority"},
        {IDS_COL_MTX_ATTR, "Attributes"},
        {IDS_COL_MTX_NAME, "Name"},
        {IDS_COL_MBF_ID, "ID"},
        {IDS_COL_MBF_MAXMSZ, "Maximum message size"},
        {IDS_COL_MBF_MBFSZ, "Buffer size"},
        {IDS_COL_MBF_ATTR, "Attributes"},
        {IDS_COL_MBF_NAME, "Name"},
        {IDS_COL_POR_ID, "ID"},
        {IDS_COL_POR_MAXCMSZ, "Maximum call message size"},
        {IDS_COL_POR_MAXRMSZ, "Maximum reply message size"},
        {IDS_COL_POR_ATTR, "Attributes"},
        {IDS_COL_POR_NAME, "Name"},
        {IDS_COL_MPF_ID, "ID"},
        {IDS_COL_MPF_BLKCNT, "Block count"},
        {IDS_COL_MPF_BLKSZ, "Block size"},
        {IDS_COL_MPF_ATTR, "Attributes"},
        {IDS_COL_MPF_NAME, "Name"},
        {IDS_COL_MPL_ID, "ID"},
        {IDS_COL_MPL_MPLSZ, "Memory size"},
        {IDS_COL_MPL_ATTR, "Attributes"},
        {IDS_COL_MPL_NAME, "Name"},
        {IDS_COL_CYC_ID, "ID"},
        {IDS_COL_CYC_FUNCTION, "Function"},
        {IDS_COL_CYC_CYCTIM, "Cycle time"},
        {IDS_COL_CYC_CYCPHS, "Cycle phase"},
        {IDS_COL_CYC_LANGUAGE, "Language"},
        {IDS_COL_CYC_ATTR, "Attributes"},
        {IDS_COL_CYC_NAME, "Name"},
        {IDS_COL_ALM_ID, "ID"},
        {IDS_COL_ALM_FUNCTION, "Function"},
        {IDS_COL_ALM_ATTR, "Attributes"},
        {IDS_COL_ALM_NAME, "Name"},
        {IDS_COL_ALM_LANGUAGE, "Language"},
        {IDS_COL_INH_INHNO, "Interrupt number"},
        {IDS_COL_INH_FUNCTION, "Function"},
        {IDS_COL_INH_IMASK, "Interrupt level"},
        {IDS_COL_INH_ATTR, "Attributes"},
        {IDS_COL_INH_LANGUAGE, "Language"},
        {IDS_COL_ISR_ID, "ID"},
        {IDS_COL_ISR_INTNO, "Interrupt number"},
        {IDS_COL_ISR_FUNCTION, "Function"},
        {IDS_COL_ISR_IMASK, "Interrupt level"},
        {IDS_COL_ISR_ATTR, "Attributes"},
        {IDS_COL_ISR_LANGUAGE, "Language"},
        {IDS_TEXT_TA_STA, "TA_STA"},
        {IDS_TEXT_TA_PHS, "TA_PHS"},
        {IDS_TEXT_TA_AUX, "TA_AUX"},
        {IDS_COL_DEV_ID, "ID"},
        {IDS_COL_DEV_CTRBLK, "Control block address"},
        {IDS_COL_DEV_FUNCTION, "Function"},
        {IDS_COL_DEV_NAME, "Name"},
        {IDS_TEXT_TA_USR, "TA_USR"},
        {IDS_CLIP_OPEN_FAILED, "Opening the clipboard failed."},
        {IDS_CLIP_OWNER_FAILED, "Taking ownership of the clipboard failed."},
        {IDS_CLIP_SET_FAILED, "Putting the data on the clipboard failed: %ld"},
        {IDS_COPIED_TASKS, "%d task(s) copied."},
        {IDS_COPIED_SEMAPHORES, "%d semaphore(s) copied."},
        {IDS_COPIED_EVENTFLAGS, "%d event flag(s) copied."},
        {IDS_COPIED_DATAQUEUES, "%d data queue(s) copied."},
        {IDS_COPIED_MAILBOXES, "%d mailbox(es) copied."},
        {IDS_COPIED_MUTEXES, "%d mutex(es) copied."},
        {IDS_COPIED_MESSAGEBUFFERS, "%d message buffer(s) copied."},
        {IDS_COPIED_RENDEZVOUS, "%d rendezvous port(s) copied."},
        {IDS_COPIED_FIXEDMEMPOOLS, "%d fixed-size memory pool(s) copied."},
        {IDS_COPIED_VARIABLEMEMPOOLS, "%d variable-size memory pool(s) copied."},
        {IDS_COPIED_CYCLICHANDLERS, "%d cyclic handler(s) copied."},
        {IDS_COPIED_ALARMHANDLERS, "%d alarm handler(s) copied."},
        {IDS_COPIED_INTHANDLERS, "%d interrupt handler(s) copied."},
        {IDS_COPIED_ISRS, "%d interrupt service routine(s) copied."},
        {IDS_COPIED_DEVS, "%d device(s) copied."},
        {IDS_ID_IN_USE, "The ID \"%s\" is already in use; nothing was added."},
        {IDS_ID_TOO_LONG_TO_COPY, "The ID \"%s\" is longer than %d bytes; it was not copied."},
        {IDS_DESCRIPTION_UNUSABLE,
         "The kernel's description file \"%s\" cannot be read (%s); no kernel file is generated."},
        {IDS_CAUSE_NO_SETTINGS, "no Settings element"},
        {IDS_CAUSE_NO_KERNEL_CATEGORY, "no Kernel category in Configurations"},
        {IDS_CAUSE_NO_SOURCE_GENERATION, "no SourceGeneration element"},
        {IDS_CAUSE_NO_CONFIGURATIONS, "no Configurations element"},
        {IDS_INTNO_USED, "Interrupt number %d is already registered."},
        {IDS_PAGE_DEV, "Device drivers"},
        {IDS_MEM_SYSTEM, "System"},
        {IDS_MEM_STACK, "Stack"},
        {IDS_MEM_MEMPOOL, "Memory pool"},
        {IDS_CHECK_TSKID_EMPTY, "A task has an empty ID name."},
        {IDS_CHECK_TASK_EMPTY, "A task has an empty function name."},
        {IDS_CHECK_SEMID_EMPTY, "A semaphore has an empty ID name."},
        {IDS_CHECK_FLGID_EMPTY, "An event flag has an empty ID name."},
        {IDS_CHECK_DTQID_EMPTY, "A data queue has an empty ID name."},
        {IDS_CHECK_MBXID_EMPTY, "A mailbox has an empty ID name."},
        {IDS_CHECK_MTXID_EMPTY, "A mutex has an empty ID name."},
        {IDS_CHECK_MBFID_EMPTY, "A message buffer has an empty ID name."},
        {IDS_CHECK_PORID_EMPTY, "A rendezvous port has an empty ID name."},
        {IDS_CHECK_MPFID_EMPTY, "A fixed-size memory pool has an empty ID name."},
        {IDS_CHECK_MPFEXP_EMPTY, "A fixed-size memory pool has an empty expression."},
        {IDS_CHECK_MPLID_EMPTY, "A variable-size memory pool has an empty ID name."},
        {IDS_CHECK_CYCID_EMPTY, "A cyclic handler has an empty ID name."},
        {IDS_CHECK_CYCHDR_EMPTY, "A cyclic handler has an empty function name."},
        {IDS_CHECK_ALMID_EMPTY, "An alarm handler has an empty ID name."},
        {IDS_CHECK_ALMHDR_EMPTY, "An alarm handler has an empty function name."},
        {IDS_CHECK_OVRHDR_EMPTY, "The overrun handler has an empty function name."},
        {IDS_CHECK_INTHDR_EMPTY, "An interrupt handler has an empty function name."},
        {IDS_CHECK_ISR_EMPTY, "An interrupt service routine has an empty function name."},
        {IDS_CHECK_ISEMCNT_OVER_MAXSEM, "The initial count exceeds the maximum count."},
        {IDS_CHECK_ITSKPRI_OVER_MAX, "The initial priority exceeds the kernel's number of priorities."},
        {IDS_CHECK_TSKID_COUNT, "There are more task IDs than the limit [%ld]."},
        {IDS_CHECK_SEMID_COUNT, "There are more semaphore IDs than the limit [%ld]."},
        {IDS_CHECK_FLGID_COUNT, "There are more event flag IDs than the limit [%ld]."},
        {IDS_CHECK_DTQID_COUNT, "There are more data queue IDs than the limit [%ld]."},
        {IDS_CHECK_MBXID_COUNT, "There are more mailbox IDs than the limit [%ld]."},
        {IDS_CHECK_MTXID_COUNT, "There are more mutex IDs than the limit [%ld]."},
        {IDS_CHECK_MBFID_COUNT, "There are more message buffer IDs than the limit [%ld]."},
        {IDS_CHECK_PORID_COUNT, "There are more rendezvous port IDs than the limit [%ld]."},
        {IDS_CHECK_MPFID_COUNT, "There are more fixed-size memory pool IDs than the limit [%ld]."},
        {IDS_CHECK_MPLID_COUNT, "There are more variable-size memory pool IDs than the limit [%ld]."},
        {IDS_CHECK_CYCID_COUNT, "There are more cyclic handler IDs than the limit [%ld]."},
        {IDS_CHECK_ALMID_COUNT, "There are more alarm handler IDs than the limit [%ld]."},
        {IDS_CHECK_ISRID_COUNT, "There are more interrupt service routine IDs than the limit [%ld]."},
        {IDS_CHECK_DEVID_COUNT, "There are more device driver IDs than the limit [%ld]."},
    });
    static const ZoltpPageResources dialogs(ZoltpTranslateDialogs(KernelStdDialogTemplates(), English));
    ZoltpAddPageResources(table, dialogs);
    KernelStdAddDialogTexts(table);
    // The system view: its dialog, pages, profile menu and tool tips.
    KernelStdAddSysResources(table);
    // The object list pages.
    static const ZoltpPageResources listPages(KernelStdMakeListPageTemplates(kListPages));
    ZoltpAddPageResources(table, listPages);
    return table;
}();

} // namespace

ZOLTP_EXPORT_LANGUAGE_TABLE(kEnglish)
