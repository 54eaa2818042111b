/*
 * Builds the kernel plug-in's own resource table while the library is being loaded, and hands it
 * out in two ways. One lambda fills a single constant table with the language, the texts by id,
 * the dialogs, the system view's resources and the embedded pictures. KernelStdResourceTable gives
 * read access to that table, and KernelStdRegisterResources passes its address to the framework
 * under the library's name. Texts can be loaded by id only after that registration, so it comes
 * before any other use of the resources.
 */
#include "KernelStdResourceTable.h"
#include "UI/KernelStdDialogTemplates.h"
#include "UI/KernelStdSysTemplates.h"

#include "PluginFramework/ZoltpModuleResource.h"

#include "Platform/Gui/Resources.h"

namespace {

// The lambda runs once, during the library's static initialization, and the result is const from
// then on. The functions it calls run that early too, so they must not depend on namespace-scope
// objects of other source files having been constructed already.
const Platform::ResourceTable kTable = [] {
    Platform::ResourceTable table;
    // 1041 is 0x0411, the Windows language id of Japanese, the language of the texts below.
    table.language = 1041;
    // Some texts are formats, and a translation must keep their placeholders: the count messages
    // have one %ld for the limit, IDS_PLUGIN_FILE_ERROR has two %s, file first and message second.
    table.strings = {
        {IDS_KERNEL_PLUGIN_NAME, "Kernel"},
        {IDS_PAGE_KERNEL, "カーネル"},
        {IDS_PAGE_TASK, "タスク"},
        {IDS_PAGE_SEMAPHORE, "セマフォ"},
        {IDS_PAGE_EVENTFLAG, "イベントフラグ"},
        {IDS_PAGE_DATAQUEUE, "データキュー"},
        {IDS_PAGE_MAILBOX, "メールボックス"},
        {IDS_PAGE_MUTEX, "ミューテックス"},
        {IDS_PAGE_MESSAGEBUFFER, "メッセージバッファ"},
        {IDS_PAGE_RENDEZVOUS, "ランデブ"},
        {IDS_PAGE_FIXEDMEMPOOL, "固定長メモリプール"},
        {IDS_PAGE_VARIABLEMEMPOOL, "可変長メモリプール"},
        {IDS_PAGE_CYCLICHANDLER, "周期ハンドラ"},
        {IDS_PAGE_ALARMHANDLER, "アラームハンドラ"},
        {IDS_PAGE_INTHANDLER, "割込みハンドラ"},
        {IDS_PAGE_ISR, "割込みサービスルーチン"},
        {IDS_PLUGIN_FILE_ERROR, "Error: File %s\nMessage: %s"},
        {IDS_INTNO_USED_BY_INH, "割込み番号 %d は、割込みハンドラで登録済みです。"},
        {IDS_INTNO_USED_BY_ISR, "割込み番号 %d は、割込みサービスルーチンで登録済みです。"},
        {IDS_GENERATE_SUCCESS, "成功"},
        {IDS_GENERATE_FAILURE, "失敗"},
        {IDS_CHECK_CYCTIM_BELOW_TICK, "起動周期がカーネルのチック時間未満になっています。"},
        {IDS_INTNO_USED, "割込み番号 %d は既に登録済みです。"},
        {IDS_PAGE_DEV, "デバイスドライバ"},
        {IDS_MEM_SYSTEM, "システム"},
        {IDS_MEM_STACK, "スタック"},
        {IDS_MEM_MEMPOOL, "メモリプール"},
        {IDS_CHECK_TSKID_EMPTY, "タスクのIDが空白です。"},
        {IDS_CHECK_TASK_EMPTY, "タスクの関数名が空白です。"},
        {IDS_CHECK_SEMID_EMPTY, "セマフォのIDが空白です。"},
        {IDS_CHECK_FLGID_EMPTY, "イベントフラグのIDが空白です。"},
        {IDS_CHECK_DTQID_EMPTY, "データキューのIDが空白です。"},
        {IDS_CHECK_MBXID_EMPTY, "メールボックスのIDが空白です。"},
        {IDS_CHECK_MTXID_EMPTY, "ミューテックスのIDが空白です。"},
        {IDS_CHECK_MBFID_EMPTY, "メッセージバッファのIDが空白です。"},
        {IDS_CHECK_PORID_EMPTY, "ランデブポートのIDが空白です。"},
        {IDS_CHECK_MPFID_EMPTY, "固定長メモリプールのIDが空白です。"},
        {IDS_CHECK_MPFEXP_EMPTY, "固定長メモリプールの式が空白です。"},
        {IDS_CHECK_MPLID_EMPTY, "可変長メモリプールのIDが空白です。"},
        {IDS_CHECK_CYCID_EMPTY, "周期ハンドラのIDが空白です。"},
        {IDS_CHECK_CYCHDR_EMPTY, "周期ハンドラの関数名が空白です。"},
        {IDS_CHECK_ALMID_EMPTY, "アラームハンドラのIDが空白です。"},
        {IDS_CHECK_ALMHDR_EMPTY, "アラームハンドラの関数名が空白です。"},
        {IDS_CHECK_OVRHDR_EMPTY, "オーバーランハンドラの関数名が空白です。"},
        {IDS_CHECK_INTHDR_EMPTY, "割込みハンドラの関数名が空白です。"},
        {IDS_CHECK_ISR_EMPTY, "割込みサービスルーチンの関数名が空白です。"},
        {IDS_CHECK_ISEMCNT_OVER_MAXSEM, "資源数の初期値が最大資源数を超えています。"},
        {IDS_CHECK_ITSKPRI_OVER_MAX, "優先度の初期値がカーネルの優先度数を超えています。"},
        {IDS_CHECK_TSKID_COUNT, "タスクID数が上限値[%ld]を超えています。"},
        {IDS_CHECK_SEMID_COUNT, "セマフォID数が上限値[%ld]を超えています。"},
        {IDS_CHECK_FLGID_COUNT, "イベントフラグID数が上限値[%ld]を超えています。"},
        {IDS_CHECK_DTQID_COUNT, "データキューID数が上限値[%ld]を超えています。"},
        {IDS_CHECK_MBXID_COUNT, "メールボックスID数が上限値[%ld]を超えています。"},
        {IDS_CHECK_MTXID_COUNT, "ミューテックスID数が上限値[%ld]を超えています。"},
        {IDS_CHECK_MBFID_COUNT, "メッセージバッファID数が上限値[%ld]を超えています。"},
        {IDS_CHECK_PORID_COUNT, "ランデブID数が上限値[%ld]を超えています。"},
        {IDS_CHECK_MPFID_COUNT, "固定長メモリプールID数が上限値[%ld]を超えています。"},
        {IDS_CHECK_MPLID_COUNT, "可変長メモリプールID数が上限値[%ld]を超えています。"},
        {IDS_CHECK_CYCID_COUNT, "周期ハンドラID数が上限値[%ld]を超えています。"},
        {IDS_CHECK_ALMID_COUNT, "アラームハンドラID数が上限値[%ld]を超えています。"},
        {IDS_CHECK_ISRID_COUNT, "割込みサービスルーチンID数が上限値[%ld]を超えています。"},
        {IDS_CHECK_DEVID_COUNT, "デバイスドライバID数が上限値[%ld]を超えています。"},
    };
    // This assignment replaces the whole dialog list, so it has to stand before the call that adds
    // the system view's resources to the same table.
    table.dialogs = KernelStdDialogTemplates();
    // The system view: its dialog, pages, profile menu and tool tips.
    KernelStdAddSysResources(table);
    table.images = Platform::KuvoEmbeddedBitmaps();
    table.icons = Platform::KuvoEmbeddedIcons();
    return table;
}();

} // namespace

const Platform::ResourceTable& KernelStdResourceTable() {
    return kTable;
}

HMODULE KernelStdRegisterResources() {
    // The address is passed on, which works because kTable has static storage and lives as long as
    // the library.
    return ZoltpRegisterModuleResources(&kTable, "KuvoStdKnlCortexA");
}
