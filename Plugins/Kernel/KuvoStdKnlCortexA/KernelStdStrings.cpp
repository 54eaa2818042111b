/*
 * Gives the plug-in's texts by id in code page 932. The table holds them in UTF-8;
 * KernelStdLoadString looks an id up, converts its text on first use and keeps the result for
 * later calls.
 */
#include "KernelStdStrings.h"

#include "Common/Babel.h"

#include <map>

namespace {

// Texts in UTF-8, converted once when first asked for.
const std::map<unsigned, const char*>& Utf8Table() {
    static const std::map<unsigned, const char*> table = {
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
        {IDS_PAGE_DEV, "デバイスドライバ"},
        {IDS_MEM_SYSTEM, "システム"},
        {IDS_MEM_STACK, "スタック"},
        {IDS_MEM_MEMPOOL, "メモリプール"},
    };
    return table;
}

} // namespace

std::string KernelStdLoadString(unsigned id) {
    // Only converted texts are kept here. An id missing from the table adds no entry and is looked
    // up again on the next call.
    static std::map<unsigned, std::string> converted;
    auto done = converted.find(id);
    if (done != converted.end())
        return done->second;
    const auto& table = Utf8Table();
    auto it = table.find(id);
    if (it == table.end())
        return std::string();
    // Stores the converted text and returns a copy of it. "タスク" takes 9 bytes in UTF-8 and 6 in
    // code page 932.
    return converted[id] = babel::utf8_to_sjis_cp932(it->second);
}
