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
    short separatorX;          // where the line behind the label starts
    Platform::Bilingual label; // above the list
};

const PageShape kPages[kKernelStdListPageCount] = {
    {IDD_LIST_TASK, Reorder::kShown, false, 46, 59, {"タスク一覧", "Tasks"}},
    {IDD_LIST_SEMAPHORE, Reorder::kAbsent, false, 52, 67, {"セマフォ一覧", "Semaphores"}},
    {IDD_LIST_EVENTFLAG, Reorder::kAbsent, false, 56, 75, {"イベントフラグ一覧", "Event flags"}},
    {IDD_LIST_DATAQUEUE, Reorder::kAbsent, false, 55, 74, {"データキュー一覧", "Data queues"}},
    {IDD_LIST_MAILBOX, Reorder::kAbsent, false, 69, 84, {"メールボックス一覧", "Mailboxes"}},
    {IDD_LIST_MUTEX, Reorder::kAbsent, false, 67, 81, {"ミューテックス一覧", "Mutexes"}},
    {IDD_LIST_MESSAGEBUFFER, Reorder::kAbsent, false, 74, 95, {"メッセージバッファ一覧", "Message buffers"}},
    {IDD_LIST_RENDEZVOUS, Reorder::kAbsent, false, 59, 80, {"ランデブポート一覧", "Rendezvous"}},
    {IDD_LIST_FIXEDMEMPOOL, Reorder::kAbsent, false, 88, 107, {"固定長メモリプール一覧", "Fixed-size pools"}},
    {IDD_LIST_VARIABLEMEMPOOL,
     Reorder::kAbsent,
     false,
     88,
     107,
     {"可変長メモリプール一覧", "Variable-size pools"}},
    {IDD_LIST_CYCLICHANDLER, Reorder::kShown, false, 71, 87, {"周期ハンドラ一覧", "Cyclic handlers"}},
    {IDD_LIST_ALARMHANDLER, Reorder::kHidden, false, 71, 87, {"アラームハンドラ一覧", "Alarm handlers"}},
    {IDD_LIST_INTHANDLER, Reorder::kHidden, true, 71, 87, {"割込みハンドラ一覧", "Interrupt handlers"}},
    {IDD_LIST_ISR, Reorder::kShown, false, 94, 114, {"割込みサービスルーチン一覧", "ISRs"}},
    {IDD_LIST_DEV, Reorder::kHidden, false, 94, 114, {"デバイスドライバ一覧", "Device drivers"}},
};

// The buttons, the same on every page.
constexpr Platform::Bilingual kAdd{"追加", "Add"};
constexpr Platform::Bilingual kUp{"上へ", "Up"};
constexpr Platform::Bilingual kDown{"下へ", "Down"};
constexpr Platform::Bilingual kDelete{"削除", "Delete"};

std::vector<Platform::DialogTemplate> MakeTemplates(const Platform::TextLanguage& texts) {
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
            {IDC_STATIC, Ctl::Static, texts(page.label), 13, 15, page.labelWidth, 8, SS_LEFT | WS_GROUP},
            {IDC_LIST_SEPARATOR, Ctl::Static, "", page.separatorX, 19, short(394 - page.separatorX), 1,
             SS_ETCHEDHORZ},
            {IDC_LIST_OBJECTS, Ctl::ListView, "", 13, 30, 381, 233,
             LVS_REPORT | LVS_NOSORTHEADER | WS_BORDER | WS_TABSTOP},
            {IDC_LIST_ADD, Ctl::PushButton, texts(kAdd), 400, 30, 50, 14, WS_TABSTOP},
        };
        const UINT hidden = page.reorder == Reorder::kHidden ? Platform::CTF_HIDDEN : 0;
        const Platform::ControlTemplate up{IDC_LIST_UP, Ctl::PushButton, texts(kUp), 400,   88, 50,
                                           14,          WS_TABSTOP,      0,          hidden};
        const Platform::ControlTemplate down{
            IDC_LIST_DOWN, Ctl::PushButton, texts(kDown), 400, 109, 50, 14, WS_TABSTOP, 0, hidden};
        const Platform::ControlTemplate remove{
            IDC_LIST_DELETE, Ctl::PushButton, texts(kDelete), 400, 156, 50, 14, WS_TABSTOP};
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

ZoltpPageResources Build(const Platform::TextLanguage& language) {
    return ZoltpPageResources(MakeTemplates(language));
}

} // namespace

const ZoltpPageResources& KernelStdListPageResourcesFor(LANGID language) {
    // Made on first use: the tables that list them are statics of other files.
    static const ZoltpLanguageBlocks blocks(Build, Platform::TextLanguage(1041),
                                            Platform::TextLanguage(1033));
    return blocks.For(language);
}
