#include "KernelStdListPageTemplates.h"

namespace {

using Platform::Ctl;

// The reorder buttons: none in the template, there but never shown, or shown.
enum class Reorder { kAbsent, kHidden, kShown };

struct PageShape {
    UINT id;
    Reorder reorder;
    bool deleteFirst; // the delete button comes before down and up in tab order
    short labelWidth;
    short separatorX; // where the line behind the label starts
};

const PageShape kPages[kKernelStdListPageCount] = {
    {IDD_LIST_TASK, Reorder::kShown, false, 46, 59},
    {IDD_LIST_SEMAPHORE, Reorder::kAbsent, false, 52, 67},
    {IDD_LIST_EVENTFLAG, Reorder::kAbsent, false, 56, 75},
    {IDD_LIST_DATAQUEUE, Reorder::kAbsent, false, 55, 74},
    {IDD_LIST_MAILBOX, Reorder::kAbsent, false, 69, 84},
    {IDD_LIST_MUTEX, Reorder::kAbsent, false, 67, 81},
    {IDD_LIST_MESSAGEBUFFER, Reorder::kAbsent, false, 74, 95},
    {IDD_LIST_RENDEZVOUS, Reorder::kAbsent, false, 59, 80},
    {IDD_LIST_FIXEDMEMPOOL, Reorder::kAbsent, false, 88, 107},
    {IDD_LIST_VARIABLEMEMPOOL, Reorder::kAbsent, false, 88, 107},
    {IDD_LIST_CYCLICHANDLER, Reorder::kShown, false, 71, 87},
    {IDD_LIST_ALARMHANDLER, Reorder::kHidden, false, 71, 87},
    {IDD_LIST_INTHANDLER, Reorder::kHidden, true, 71, 87},
    {IDD_LIST_ISR, Reorder::kShown, false, 94, 114},
    {IDD_LIST_DEV, Reorder::kHidden, false, 94, 114},
};

const KernelStdListPageTexts kJapanese = {
    {
        "タスク一覧",
        "セマフォ一覧",
        "イベントフラグ一覧",
        "データキュー一覧",
        "メールボックス一覧",
        "ミューテックス一覧",
        "メッセージバッファ一覧",
        "ランデブポート一覧",
        "固定長メモリプール一覧",
        "可変長メモリプール一覧",
        "周期ハンドラ一覧",
        "アラームハンドラ一覧",
        "割込みハンドラ一覧",
        "割込みサービスルーチン一覧",
        "デバイスドライバ一覧",
    },
    "追加",
    "上へ",
    "下へ",
    "削除",
};

} // namespace

const KernelStdListPageTexts& KernelStdListPageJapanese() {
    return kJapanese;
}

std::vector<Platform::DialogTemplate> KernelStdMakeListPageTemplates(const KernelStdListPageTexts& texts) {
    std::vector<Platform::DialogTemplate> templates;
    for (int i = 0; i < kKernelStdListPageCount; ++i) {
        const PageShape& page = kPages[i];

        Platform::DialogTemplate t;
        t.id = page.id;
        t.caption = "";
        t.cx = 457;
        t.cy = 270;
        t.style = WS_CHILD;
        t.controls = {
            {IDC_STATIC, Ctl::Static, texts.labels[i], 13, 15, page.labelWidth, 8, SS_LEFT | WS_GROUP},
            {IDC_LIST_SEPARATOR, Ctl::Static, "", page.separatorX, 19, short(394 - page.separatorX), 1,
             SS_ETCHEDHORZ},
            {IDC_LIST_OBJECTS, Ctl::ListView, "", 13, 30, 381, 233,
             LVS_REPORT | LVS_NOSORTHEADER | WS_BORDER | WS_TABSTOP},
            {IDC_LIST_ADD, Ctl::PushButton, texts.add, 400, 30, 50, 14, WS_TABSTOP},
        };
        const UINT hidden = page.reorder == Reorder::kHidden ? Platform::CTF_HIDDEN : 0;
        const Platform::ControlTemplate up{IDC_LIST_UP, Ctl::PushButton, texts.up, 400,   88, 50,
                                           14,          WS_TABSTOP,      0,        hidden};
        const Platform::ControlTemplate down{
            IDC_LIST_DOWN, Ctl::PushButton, texts.down, 400, 109, 50, 14, WS_TABSTOP, 0, hidden};
        const Platform::ControlTemplate remove{
            IDC_LIST_DELETE, Ctl::PushButton, texts.remove, 400, 156, 50, 14, WS_TABSTOP};
        if (page.reorder == Reorder::kAbsent) {
            t.controls.push_back(remove);
        } else if (page.deleteFirst) {
            t.controls.insert(t.controls.end(), {remove, down, up});
        } else {
            t.controls.insert(t.controls.end(), {up, down, remove});
        }
        templates.push_back(t);
    }
    return templates;
}
