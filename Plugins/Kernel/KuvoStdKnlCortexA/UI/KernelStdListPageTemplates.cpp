/*
 * Builds the dialog templates of the kernel's object list pages, one set per language. The table
 * kPages holds what differs between pages, and MakeTemplates turns each entry into a page with a
 * label, a line, a list and its buttons. KernelStdListPageResourcesFor keeps the sets and picks
 * the one for the language asked for.
 */
#include "Plugins/Kernel/KuvoStdKnlCortexA/UI/KernelStdListPageTemplates.h"

#include "PluginFramework/Gui/ZoltpTemplates.h"

namespace {

using namespace GUI;

// The list and the buttons on its right (dialog units).
constexpr short kButtonX = 400;
// The list starts at x 13 and is therefore 381 wide; the buttons start 6 units further right.
constexpr short kRight = 394; // the list's right edge, where the line ends

// The reorder buttons: none in the template, there but never shown, or shown.
enum class Reorder { kAbsent, kHidden, kShown };

// What sets one page apart from the others; everything else is fixed in MakeTemplates.
struct PageShape {
    UINT id;
    Reorder reorder;
    bool deleteFirst; // the delete button comes before down and up in tab order
    short labelWidth;
    short separatorX;          // where the line behind the label starts
    Platform::Bilingual label; // above the list
};

// The array's size is the page count, so an entry too many does not compile, but a missing one
// would leave a zeroed page at the end.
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

// The buttons share one column and one size, so only the y differs.
Platform::ControlTemplate Button(int id, const char* text, short y) {
    return TemplateButton(id, text, kButtonX, y, kZoltpButtonWidth, kZoltpButtonHeight, WS_TABSTOP);
}

std::vector<Platform::DialogTemplate> MakeTemplates(const Platform::TextLanguage& texts) {
    std::vector<Platform::DialogTemplate> templates;
    for (int i = 0; i < kKernelStdListPageCount; ++i) {
        const PageShape& page = kPages[i];

        // The line fills the space between the label and the list's right edge: on the task page
        // it starts at 59 and is 394 - 59 = 335 wide. A longer label needs a larger separatorX
        // too. The list ends at y 263, 7 above the page's bottom.
        Platform::DialogTemplate t = TemplatePage(
            page.id, "", 457, 270,
            {
                TemplateStatic(IDC_STATIC, texts(page.label), 13, 15, page.labelWidth, 8, SS_LEFT | WS_GROUP),
                TemplateStatic(IDC_LIST_SEPARATOR, "", page.separatorX, 19, short(kRight - page.separatorX),
                               1, SS_ETCHEDHORZ),
                TemplateListView(IDC_LIST_OBJECTS, 13, 30, kRight - 13, 233,
                                 LVS_REPORT | LVS_NOSORTHEADER | WS_BORDER | WS_TABSTOP),
                Button(IDC_LIST_ADD, texts(kAdd), 30),
            });
        // Hidden buttons are still in the template, so code that looks them up by id finds them;
        // on a kAbsent page it would not.
        const auto shown = [&](Platform::ControlTemplate button) {
            return page.reorder == Reorder::kHidden ? TemplateHidden(button) : button;
        };
        const Platform::ControlTemplate up = shown(Button(IDC_LIST_UP, texts(kUp), 88));
        const Platform::ControlTemplate down = shown(Button(IDC_LIST_DOWN, texts(kDown), 109));
        const Platform::ControlTemplate remove = Button(IDC_LIST_DELETE, texts(kDelete), 156);
        // The order in which controls are appended is the tab order, while each button's place on
        // the page comes from its y. With deleteFirst the tab key goes to delete, down, up, yet up
        // is still drawn on top at 88.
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

// The reference points into a static object, so it stays valid after the call and the caller must
// not free it.
const ZoltpPageResources& KernelStdListPageResourcesFor(LANGID language) {
    // Made on first use: the tables that list them are statics of other files.
    static const ZoltpLanguageBlocks blocks(Build, Platform::TextLanguage(1041),
                                            Platform::TextLanguage(1033));
    return blocks.For(language);
}
