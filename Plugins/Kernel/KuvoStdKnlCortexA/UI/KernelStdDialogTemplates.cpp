#include "KernelStdDialogTemplates.h"

#include "KernelStdDialogGrid.h"
#include "KernelStdDialogIds.h"

#include "PluginFramework/Gui/ZoltpPageResources.h"
#include "PluginFramework/Gui/ZoltpTemplates.h"

#include "Platform/MessageBox.h"

#include <algorithm>

// The dialogs keep the family's grid (KernelStdDialogGrid.h). Labels start a
// control group, so the radio buttons of one choice form one group.

namespace {

using Platform::ControlTemplate;
using Platform::DialogTemplate;
using Platform::TextLanguage;

using namespace KernelStdGrid;

ControlTemplate Label(const char* text, short x, short y, short cx = kLabelWidth, short cy = 8) {
    return GUI::TemplateLabel(text, x, y, cx, cy);
}
ControlTemplate Masked(int id, short y, short x = kFieldX, short cx = kFieldWidth) {
    return GUI::TemplateMasked(id, x, y, cx);
}
ControlTemplate Number(int id, short y, short x = kFieldX, short cx = kFieldWidth) {
    return GUI::TemplateNumber(id, x, y, cx);
}
ControlTemplate Spin(int id, short y, short x = kSpinX) {
    return GUI::TemplateSpin(id, x, y);
}
ControlTemplate Group(const char* text, short y, short cy, short x = kGroupX, short cx = kGroupWidth) {
    return GUI::TemplateGroup(text, x, y, cx, cy);
}
ControlTemplate Check(int id, const char* text, short y, short cx, short cy = 10) {
    return GUI::TemplateCheck(id, text, kButtonX, y, cx, cy);
}
// first: the button starts its group itself (no label opens it).
ControlTemplate Radio(int id, const char* text, short y, short cx, bool first = false, short x = kButtonX) {
    return first ? GUI::TemplateFirstRadio(id, text, x, y, cx) : GUI::TemplateRadio(id, text, x, y, cx);
}
ControlTemplate Ok(short x = kOkX) {
    return GUI::TemplateOk(x, kBottomY);
}
ControlTemplate Cancel(const TextLanguage& t, short x = kCancelX) {
    return GUI::TemplateCancel(t("キャンセル", "Cancel"), x, kBottomY);
}

DialogTemplate Dialog(UINT id, const char* caption, std::vector<ControlTemplate> controls,
                      short cx = kWidth) {
    return GUI::TemplateDialog(id, caption, cx, kHeight, std::move(controls));
}

using GUI::TemplateControls;

// A text the dialogs made from rows share with these.
const Platform::TextPair& Shared(UINT id) {
    const std::vector<Platform::TextPair>& texts = KernelStdDialogTexts();
    return *std::find_if(texts.begin(), texts.end(),
                         [id](const Platform::TextPair& p) { return p.id == id; });
}

// The wait-queue order of the synchronisation objects and pools: a group
// box with a label over the two buttons.
std::vector<ControlTemplate> WaitQueue(const TextLanguage& t, const char* group, short y,
                                       bool labelStartsGroup) {
    return {
        Group(group, y, 72),
        Label(t(Shared(IDS_DLG_WAIT_QUEUE)), 13, short(y + 15), 168),
        Radio(IDC_TA_TFIFO, t(Shared(IDS_DLG_TA_TFIFO)), short(y + 30), 76, !labelStartsGroup),
        Radio(IDC_TA_TPRI, t(Shared(IDS_DLG_TA_TPRI)), short(y + 48), 98),
    };
}

DialogTemplate EventFlag(const TextLanguage& t) {
    return Dialog(
        IDD_FLG_EDIT, t("イベントフラグ", "Event Flag"),
        {
            Masked(IDC_FLGID, 6),
            Group(t("イベントフラグ属性", "Event flag attributes"), 25, 156),
            Label(t(Shared(IDS_DLG_WAIT_QUEUE)), 13, 41, 52),
            Radio(IDC_TA_TFIFO, t(Shared(IDS_DLG_TA_TFIFO)), 56, 76, true),
            Radio(IDC_TA_TPRI, t(Shared(IDS_DLG_TA_TPRI)), 73, 98),
            Label(t("イベントフラグを複数のタスクが待つことを", "Waiting by several tasks is"), 13, 98, 107),
            Radio(IDC_TA_WSGL, t("許可しない(TA_WSGL)", "not allowed (TA_WSGL)"), 112, 79, true),
            Radio(IDC_TA_WMUL, t("許可する(TA_WMUL)", "allowed (TA_WMUL)"), 130, 74),
            Check(IDC_TA_CLR,
                  t("待ち解除時にイベントフラグをクリアする(TA_CLR)",
                    "Clear the flag when a wait ends (TA_CLR)"),
                  158, 176),
            Masked(IDC_IFLGPTN, 191),
            Masked(IDC_OBJNAME, 216),
            Ok(),
            Cancel(t, 194),
            Label(t(Shared(IDS_DLG_ID_NAME)), 7, 10),
            Label(t("ビットパターン初期値(Hex)", "Initial pattern (hex)"), 7, 196),
            Label(t("イベントフラグの名称", "Event flag name"), 7, 219),
        },
        251);
}

DialogTemplate DataQueue(const TextLanguage& t) {
    return Dialog(IDD_DTQ_EDIT, t("データキュー", "Data Queue"),
                  TemplateControls({{Masked(IDC_DTQID, 7)},
                                    WaitQueue(t, t("データキュー属性", "Data queue attributes"), 26, false),
                                    {
                                        Number(IDC_DTQCNT, 108),
                                        Spin(IDC_DTQCNT_SPIN, 108),
                                        Masked(IDC_OBJNAME, 132),
                                        Ok(),
                                        Cancel(t),
                                        Label(t(Shared(IDS_DLG_ID_NAME)), 7, 10),
                                        Label(t("データの個数", "Data count"), 7, 112),
                                        Label(t("データキューの名称", "Data queue name"), 7, 135),
                                    }}));
}

DialogTemplate Mailbox(const TextLanguage& t) {
    return Dialog(IDD_MBX_EDIT, t("メールボックス", "Mailbox"),
                  {
                      Masked(IDC_MBXID, 7),
                      Group(t("メールボックス属性", "Mailbox attributes"), 27, 130),
                      Label(t(Shared(IDS_DLG_WAIT_QUEUE)), 13, 42, 168),
                      Radio(IDC_TA_TFIFO, t(Shared(IDS_DLG_TA_TFIFO)), 57, 76, true),
                      Radio(IDC_TA_TPRI, t(Shared(IDS_DLG_TA_TPRI)), 75, 98),
                      Label(t("メッセージキューを", "Queue messages"), 13, 101, 48),
                      Radio(IDC_TA_MFIFO, t("FIFO順に(TA_MFIFO)", "in FIFO order (TA_MFIFO)"), 115, 77, true),
                      Radio(IDC_TA_MPRI,
                            t("メッセージの優先度順に(TA_MPRI)", "by message priority (TA_MPRI)"), 133, 111),
                      Number(IDC_MAXMPRI, 167),
                      Spin(IDC_MAXMPRI_SPIN, 167),
                      Masked(IDC_OBJNAME, 188),
                      Ok(),
                      Cancel(t),
                      Label(t(Shared(IDS_DLG_ID_NAME)), 7, 10),
                      Label(t("メッセージ優先度の最大値", "Max. priority"), 7, 171),
                      Label(t("メールボックス名称", "Mailbox name"), 7, 192),
                  });
}

DialogTemplate Mutex(const TextLanguage& t) {
    return Dialog(IDD_MTX_EDIT, t("ミューテックス", "Mutex"),
                  {
                      Label(t(Shared(IDS_DLG_ID_NAME)), 7, 10),
                      Masked(IDC_MTXID, 7),
                      Group(t("ミューテックス属性", "Mutex attributes"), 27, 107),
                      Label(t(Shared(IDS_DLG_WAIT_QUEUE)), 13, 42, 168),
                      Radio(IDC_TA_TFIFO, t(Shared(IDS_DLG_TA_TFIFO)), 57, 76),
                      Radio(IDC_TA_TPRI, t(Shared(IDS_DLG_TA_TPRI)), 75, 98),
                      Radio(IDC_TA_INHERIT,
                            t("優先度継承プロトコルに従ったタスクの優先度順に(TA_INHERIT)",
                              "by task priority, priority inheritance (TA_INHERIT)"),
                            93, 190),
                      Radio(IDC_TA_CEILING,
                            t("優先度上限プロトコルに従ったタスクの優先度順に(TA_CEILING)",
                              "by task priority, priority ceiling (TA_CEILING)"),
                            113, 190),
                      Number(IDC_CEILPRI, 144),
                      Spin(IDC_CEILPRI_SPIN, 144),
                      Masked(IDC_OBJNAME, 166),
                      Ok(),
                      Cancel(t),
                      Label(t("上限優先度", "Ceiling priority"), 7, 148),
                      Label(t("ミューテックスの名称", "Mutex name"), 7, 170),
                  });
}

ZoltpPageResources Build(const TextLanguage& t) {
    return ZoltpPageResources({
        EventFlag(t),
        DataQueue(t),
        Mailbox(t),
        Mutex(t),
    });
}

} // namespace

const ZoltpPageResources& KernelStdDialogResourcesFor(LANGID language) {
    // Made on first use: the tables that list them are statics of other files.
    static const ZoltpLanguageBlocks blocks(Build, TextLanguage(1041), TextLanguage(1033));
    return blocks.For(language);
}

const std::vector<Platform::TextPair>& KernelStdDialogTexts() {
    static const std::vector<Platform::TextPair> texts = {
        {IDS_DLG_SEMAPHORE, "セマフォ", "Semaphore"},
        {IDS_DLG_ID_NAME, "IDの定義名", "ID name"},
        {IDS_DLG_SEM_ATTRIBUTES, "セマフォ属性", "Semaphore attributes"},
        {IDS_DLG_WAIT_QUEUE, "タスクの待ち行列を", "Queue waiting tasks"},
        {IDS_DLG_TA_TFIFO, "FIFO順に(TA_TFIFO)", "in FIFO order (TA_TFIFO)"},
        {IDS_DLG_TA_TPRI, "タスクの優先度順に(TA_TPRI)", "by task priority (TA_TPRI)"},
        {IDS_DLG_ISEMCNT, "資源数の初期値", "Initial count"},
        {IDS_DLG_MAXSEM, "最大資源数", "Maximum count"},
        {IDS_DLG_SEM_NAME, "セマフォの名称", "Semaphore name"},
        {IDS_DLG_TA_FPU, "FPU許可(TA_FPU)", "Use the FPU (TA_FPU)"},
        {IDS_DLG_LANGUAGE, "記述言語", "Language"},
        {IDS_DLG_TA_HLNG, "高級言語(TA_HLNG)", "High-level language (TA_HLNG)"},
        {IDS_DLG_TA_ASM, "アセンブリ言語(TA_ASM)", "Assembly language (TA_ASM)"},
        {IDS_DLG_HANDLER_FUNCTION, "ハンドラの関数名", "Handler function"},
        {IDS_DLG_EXINF, "拡張情報", "Extended info"},
        {IDS_DLG_FUNCTION, "関数名", "Function"},
        {IDS_DLG_INTNO, "割込み番号", "Interrupt number"},
        {IDS_DLG_IMASK, "割込みレベル", "Interrupt level"},
        {IDS_DLG_TASK, "タスク", "Task"},
        {IDS_DLG_TASK_ATTRIBUTES, "タスク属性", "Task attributes"},
        {IDS_DLG_TA_ACT, "実行可能状態(TA_ACT)", "Activate at start (TA_ACT)"},
        {IDS_DLG_TA_USR, "ユーザモードで動作(TA_USR)", "Run in user mode (TA_USR)"},
        {IDS_DLG_TASK_FUNCTION, "タスクの関数名", "Task function"},
        {IDS_DLG_ITSKPRI, "起動時優先度", "Initial priority"},
        {IDS_DLG_STKSZ, "スタックサイズ", "Stack size"},
        {IDS_DLG_TASK_NAME, "タスクの名称", "Task name"},
        {IDS_DLG_MBF, "メッセージバッファ", "Message Buffer"},
        {IDS_DLG_MBF_ATTRIBUTES, "メッセージバッファ属性", "Message buffer attributes"},
        {IDS_DLG_MAXMSZ, "メッセージの最大サイズ", "Max. message size"},
        {IDS_DLG_MBFSZ, "メッセージバッファ必要サイズ", "Buffer size"},
        {IDS_DLG_MBF_NAME, "メッセージバッファの名称", "Buffer name"},
        {IDS_DLG_POR, "ランデブポート", "Rendezvous Port"},
        {IDS_DLG_POR_ATTRIBUTES, "ランデブポート属性", "Rendezvous port attributes"},
        {IDS_DLG_MAXCMSZ, "呼出しメッセージの最大サイズ", "Max. call message size"},
        {IDS_DLG_MAXRMSZ, "返答メッセージの最大サイズ", "Max. reply message size"},
        {IDS_DLG_POR_NAME, "ランデブポートの名称", "Port name"},
        {IDS_DLG_MPF, "固定長メモリプール", "Fixed-Size Memory Pool"},
        {IDS_DLG_MPF_ATTRIBUTES, "固定長メモリプール属性", "Fixed-size pool attributes"},
        {IDS_DLG_BLKCNT, "メモリブロック数", "Block count"},
        {IDS_DLG_MPF_NAME, "固定長メモリプールの名称", "Pool name"},
        {IDS_DLG_BLKSZ, "メモリブロックサイズ", "Block size"},
        {IDS_DLG_BLKSZ_DIRECT, "サイズ指定(バイト数)", "Size in bytes"},
        {IDS_DLG_BLKSZ_OTHER, "その他", "Other"},
        {IDS_DLG_BLKSZ_HELP,
         "式を使ったサイズ指定が可能です\n  例) sizeof(T_DATA)+16\n"
         "任意の構造体を指定する場合、その構造体が定義されているヘッダーファイルをカーネル共通画面で入力して"
         "ください",
         "The size may be an expression\n  e.g. sizeof(T_DATA)+16\nFor a structure of your own, "
         "enter the header file that defines it on the kernel's General page."},
        {IDS_DLG_BLKSZ_EXP, "式", "Expression"},
        {IDS_DLG_MPL, "可変長メモリプール", "Variable-Size Memory Pool"},
        {IDS_DLG_MPL_ATTRIBUTES, "可変長メモリプール属性", "Variable-size pool attributes"},
        {IDS_DLG_MPLSZ, "メモリサイズ", "Memory size"},
        {IDS_DLG_MPL_NAME, "可変長メモリプールの名称", "Pool name"},
        {IDS_DLG_CYC, "周期ハンドラ", "Cyclic Handler"},
        {IDS_DLG_CYC_ATTRIBUTES, "周期ハンドラ属性", "Cyclic handler attributes"},
        {IDS_DLG_TA_STA, "実行状態(TA_STA)", "Start running (TA_STA)"},
        {IDS_DLG_TA_PHS, "位相を保存(TA_PHS)", "Keep the phase (TA_PHS)"},
        {IDS_DLG_CYCTIM, "起動周期", "Cycle time"},
        {IDS_DLG_CYCPHS, "起動位相", "Cycle phase"},
        {IDS_DLG_CYC_NAME, "周期ハンドラの名称", "Handler name"},
        {IDS_DLG_ALM, "アラームハンドラ", "Alarm Handler"},
        {IDS_DLG_ALM_ATTRIBUTES, "アラームハンドラ属性", "Alarm handler attributes"},
        {IDS_DLG_ALM_NAME, "アラームハンドラの名称", "Handler name"},
        {IDS_DLG_INH, "割込みハンドラ", "Interrupt Handler"},
        {IDS_DLG_INH_ATTRIBUTES, "割込みハンドラ属性", "Interrupt handler attributes"},
        {IDS_DLG_ISR, "割込みサービスルーチン", "Interrupt Service Routine"},
        {IDS_DLG_ISR_ATTRIBUTES, "割込みサービスルーチン属性", "ISR attributes"},
        {IDS_DLG_DEV, "デバイスドライバ", "Device Driver"},
        {IDS_DLG_CTRBLK, "制御情報パケットのアドレス", "Control block"},
        {IDS_DLG_DEV_NAME, "デバイスドライバの名称", "Driver name"},
    };
    return texts;
}

void KernelStdAddDialogResources(Platform::ResourceTable& table) {
    ZoltpAddPageResources(table, KernelStdDialogResourcesFor(table.language));
    ZoltpAddTexts(table, KernelStdDialogTexts());
}
