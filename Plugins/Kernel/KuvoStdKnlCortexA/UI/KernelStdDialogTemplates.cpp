#include "KernelStdDialogTemplates.h"

#include "KernelStdDialogIds.h"

#include "PluginFramework/Gui/ZoltpPageResources.h"
#include "PluginFramework/Gui/ZoltpTemplates.h"

#include "Platform/MessageBox.h"

// Every dialog of the family keeps one grid (dialog units): labels at x 7,
// 80 wide; fields at x 94, 132 wide, a spin control on their right at 226;
// group boxes at x 7, 219 wide, their buttons at x 13; OK and Cancel at the
// bottom right. Labels start a control group, so the radio buttons of one
// choice form one group.

namespace {

using Platform::ControlTemplate;
using Platform::DialogTemplate;
using Platform::TextLanguage;

constexpr short kFieldX = 94;
constexpr short kFieldWidth = 132;
constexpr short kSpinX = 226;
constexpr short kLabelWidth = 80;
constexpr short kGroupX = 7;
constexpr short kGroupWidth = 219;
constexpr short kButtonX = 13; // check boxes and radio buttons in their group box
constexpr short kHeight = 317;
constexpr short kWidth = 250;
constexpr short kBottomY = 296; // OK and Cancel
constexpr short kOkX = 136;
constexpr short kCancelX = 193;

ControlTemplate Label(const char* text, short x, short y, short cx = kLabelWidth, short cy = 8) {
    return GUI::TemplateLabel(text, x, y, cx, cy);
}
ControlTemplate Masked(int id, short y, short x = kFieldX, short cx = kFieldWidth) {
    return GUI::TemplateMasked(id, x, y, cx);
}
ControlTemplate Edit(int id, short y) {
    return GUI::TemplateEdit(id, kFieldX, y, kFieldWidth);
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

// The wait-queue order of the synchronisation objects and pools: a group
// box with a label over the two buttons.
std::vector<ControlTemplate> WaitQueue(const TextLanguage& t, const char* group, short y,
                                       bool labelStartsGroup) {
    return {
        Group(group, y, 72),
        Label(t("タスクの待ち行列を", "Queue waiting tasks"), 13, short(y + 15), 168),
        Radio(IDC_TA_TFIFO, t("FIFO順に(TA_TFIFO)", "in FIFO order (TA_TFIFO)"), short(y + 30), 76,
              !labelStartsGroup),
        Radio(IDC_TA_TPRI, t("タスクの優先度順に(TA_TPRI)", "by task priority (TA_TPRI)"), short(y + 48), 98),
    };
}

// The FPU check box of a handler in its attribute group, then the language.
std::vector<ControlTemplate> HandlerAttributes(const TextLanguage& t, const char* group, short y) {
    return {
        Group(group, y, 34),
        Check(IDC_TA_FPU, t("FPU許可(TA_FPU)", "Use the FPU (TA_FPU)"), short(y + 16), 126),
        Group(t("記述言語", "Language"), short(y + 41), 51),
        Radio(IDC_TA_HLNG, t("高級言語(TA_HLNG)", "High-level language (TA_HLNG)"), short(y + 55), 76, true),
        Radio(IDC_TA_ASM, t("アセンブリ言語(TA_ASM)", "Assembly language (TA_ASM)"), short(y + 71), 84),
    };
}

DialogTemplate Task(const TextLanguage& t) {
    return Dialog(
        IDD_TASK_EDIT, t("タスク", "Task"),
        {
            Label(t("IDの定義名", "ID name"), 7, 10),
            Masked(IDC_TSKID, 7),
            Group(t("タスク属性", "Task attributes"), 26, 72),
            Check(IDC_TA_ACT, t("実行可能状態(TA_ACT)", "Activate at start (TA_ACT)"), 42, 119, 8),
            Check(IDC_TA_USR, t("ユーザモードで動作(TA_USR)", "Run in user mode (TA_USR)"), 57, 126),
            Check(IDC_TA_FPU, t("FPU許可(TA_FPU)", "Use the FPU (TA_FPU)"), 74, 126),
            Group(t("記述言語", "Language"), 105, 51),
            Radio(IDC_TA_HLNG, t("高級言語(TA_HLNG)", "High-level language (TA_HLNG)"), 119, 76, true),
            Radio(IDC_TA_ASM, t("アセンブリ言語(TA_ASM)", "Assembly language (TA_ASM)"), 135, 84),
            Label(t("タスクの関数名", "Task function"), 7, 171),
            Masked(IDC_TASK, 168),
            Label(t("起動時優先度", "Initial priority"), 7, 195),
            Number(IDC_ITSKPRI, 191),
            Spin(IDC_ITSKPRI_SPIN, 191),
            Label(t("拡張情報", "Extended info"), 7, 217),
            Edit(IDC_EXINF, 212),
            Label(t("スタックサイズ", "Stack size"), 7, 239),
            Number(IDC_STKSZ, 236),
            Spin(IDC_STKSZ_SPIN, 236),
            Label(t("タスクの名称", "Task name"), 7, 263),
            Masked(IDC_OBJNAME, 260),
            Ok(),
            Cancel(t),
        });
}

DialogTemplate EventFlag(const TextLanguage& t) {
    return Dialog(
        IDD_FLG_EDIT, t("イベントフラグ", "Event Flag"),
        {
            Masked(IDC_FLGID, 6),
            Group(t("イベントフラグ属性", "Event flag attributes"), 25, 156),
            Label(t("タスクの待ち行列を", "Queue waiting tasks"), 13, 41, 52),
            Radio(IDC_TA_TFIFO, t("FIFO順に(TA_TFIFO)", "in FIFO order (TA_TFIFO)"), 56, 76, true),
            Radio(IDC_TA_TPRI, t("タスクの優先度順に(TA_TPRI)", "by task priority (TA_TPRI)"), 73, 98),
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
            Label(t("IDの定義名", "ID name"), 7, 10),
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
                                        Label(t("IDの定義名", "ID name"), 7, 10),
                                        Label(t("データの個数", "Data count"), 7, 112),
                                        Label(t("データキューの名称", "Data queue name"), 7, 135),
                                    }}));
}

DialogTemplate Mailbox(const TextLanguage& t) {
    return Dialog(
        IDD_MBX_EDIT, t("メールボックス", "Mailbox"),
        {
            Masked(IDC_MBXID, 7),
            Group(t("メールボックス属性", "Mailbox attributes"), 27, 130),
            Label(t("タスクの待ち行列を", "Queue waiting tasks"), 13, 42, 168),
            Radio(IDC_TA_TFIFO, t("FIFO順に(TA_TFIFO)", "in FIFO order (TA_TFIFO)"), 57, 76, true),
            Radio(IDC_TA_TPRI, t("タスクの優先度順に(TA_TPRI)", "by task priority (TA_TPRI)"), 75, 98),
            Label(t("メッセージキューを", "Queue messages"), 13, 101, 48),
            Radio(IDC_TA_MFIFO, t("FIFO順に(TA_MFIFO)", "in FIFO order (TA_MFIFO)"), 115, 77, true),
            Radio(IDC_TA_MPRI, t("メッセージの優先度順に(TA_MPRI)", "by message priority (TA_MPRI)"), 133,
                  111),
            Number(IDC_MAXMPRI, 167),
            Spin(IDC_MAXMPRI_SPIN, 167),
            Masked(IDC_OBJNAME, 188),
            Ok(),
            Cancel(t),
            Label(t("IDの定義名", "ID name"), 7, 10),
            Label(t("メッセージ優先度の最大値", "Max. priority"), 7, 171),
            Label(t("メールボックス名称", "Mailbox name"), 7, 192),
        });
}

DialogTemplate Mutex(const TextLanguage& t) {
    return Dialog(
        IDD_MTX_EDIT, t("ミューテックス", "Mutex"),
        {
            Label(t("IDの定義名", "ID name"), 7, 10),
            Masked(IDC_MTXID, 7),
            Group(t("ミューテックス属性", "Mutex attributes"), 27, 107),
            Label(t("タスクの待ち行列を", "Queue waiting tasks"), 13, 42, 168),
            Radio(IDC_TA_TFIFO, t("FIFO順に(TA_TFIFO)", "in FIFO order (TA_TFIFO)"), 57, 76),
            Radio(IDC_TA_TPRI, t("タスクの優先度順に(TA_TPRI)", "by task priority (TA_TPRI)"), 75, 98),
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

// The message buffer and the rendezvous port: a wait queue and two sizes.
DialogTemplate TwoSizes(const TextLanguage& t, UINT id, const char* caption, int idEdit, const char* group,
                        ControlTemplate firstLabel, int first, ControlTemplate secondLabel, int second,
                        const char* nameLabel) {
    return Dialog(id, caption,
                  TemplateControls({{Label(t("IDの定義名", "ID name"), 7, 10), Masked(idEdit, 7)},
                                    WaitQueue(t, group, 27, true),
                                    {
                                        firstLabel,
                                        Number(first, 107),
                                        Spin(first + 1, 107),
                                        secondLabel,
                                        Number(second, 130),
                                        Spin(second + 1, 130),
                                        Label(nameLabel, 7, 157),
                                        Masked(IDC_OBJNAME, 153),
                                        Ok(),
                                        Cancel(t),
                                    }}));
}

DialogTemplate MessageBuffer(const TextLanguage& t) {
    return TwoSizes(t, IDD_MBF_EDIT, t("メッセージバッファ", "Message Buffer"), IDC_MBFID,
                    t("メッセージバッファ属性", "Message buffer attributes"),
                    Label(t("メッセージの最大サイズ", "Max. message size"), 7, 111), IDC_MAXMSZ,
                    Label(t("メッセージバッファ必要サイズ", "Buffer size"), 7, 133), IDC_MBFSZ,
                    t("メッセージバッファの名称", "Buffer name"));
}

DialogTemplate Rendezvous(const TextLanguage& t) {
    return TwoSizes(t, IDD_POR_EDIT, t("ランデブポート", "Rendezvous Port"), IDC_PORID,
                    t("ランデブポート属性", "Rendezvous port attributes"),
                    Label(t("呼出しメッセージの最大サイズ", "Max. call message size"), 7, 107, 67, 19),
                    IDC_MAXCMSZ,
                    Label(t("返答メッセージの最大サイズ", "Max. reply message size"), 7, 130, 62, 18),
                    IDC_MAXRMSZ, t("ランデブポートの名称", "Port name"));
}

// Two columns: the pool as the other dialogs show an object on the left,
// the block size choice on the right.
DialogTemplate FixedMemPool(const TextLanguage& t) {
    return Dialog(
        IDD_MPF_EDIT, t("固定長メモリプール", "Fixed-Size Memory Pool"),
        TemplateControls(
            {{Label(t("IDの定義名", "ID name"), 7, 10), Masked(IDC_MPFID, 7)},
             WaitQueue(t, t("固定長メモリプール属性", "Fixed-size pool attributes"), 27, true),
             {
                 Label(t("メモリブロック数", "Block count"), 7, 111),
                 Number(IDC_BLKCNT, 107),
                 Spin(IDC_BLKCNT_SPIN, 107),
                 Label(t("固定長メモリプールの名称", "Pool name"), 7, 134),
                 Masked(IDC_OBJNAME, 130),
                 Group(t("メモリブロックサイズ", "Block size"), 27, 150, 243, 189),
                 Radio(IDC_BLKSZ_DIRECT, t("サイズ指定(バイト数)", "Size in bytes"), 42, 100, true, 249),
                 Number(IDC_BLKSZ, 57, 261, 150),
                 Spin(IDC_BLKSZ_SPIN, 57, 411),
                 Radio(IDC_BLKSZ_OTHER, t("その他", "Other"), 80, 60, false, 249),
                 GUI::TemplateStatic(IDC_BLKSZ_HELP,
                                     t("式を使ったサイズ指定が可能です\n  例) "
                                       "sizeof(T_DATA)+"
                                       "16\n任意の構造体を指定する場合、その構造体が定義されているヘッダーフ"
                                       "ァイルをカーネル共"
                                       "通画面で入力してください",
                                       "The size may be an expression\n  e.g. sizeof(T_DATA)+16\nFor a "
                                       "structure of your own, "
                                       "enter the header file that defines it on the kernel's General page."),
                                     261, 93, 160, 48, WS_GROUP),
                 // The expression under its label, which may be long.
                 Label(t("式", "Expression"), 261, 145, 160),
                 Masked(IDC_BLKSZ_EXP, 155, 261, 160),
                 Ok(325),
                 Cancel(t, 382),
             }}),
        439);
}

DialogTemplate VariableMemPool(const TextLanguage& t) {
    return Dialog(IDD_MPL_EDIT, t("可変長メモリプール", "Variable-Size Memory Pool"),
                  TemplateControls(
                      {{Label(t("IDの定義名", "ID name"), 7, 10), Masked(IDC_MPLID, 7)},
                       WaitQueue(t, t("可変長メモリプール属性", "Variable-size pool attributes"), 26, true),
                       {
                           Label(t("メモリサイズ", "Memory size"), 7, 112),
                           Number(IDC_MPLSZ, 108),
                           Spin(IDC_MPLSZ_SPIN, 108),
                           Label(t("可変長メモリプールの名称", "Pool name"), 7, 135),
                           Masked(IDC_OBJNAME, 132),
                           Ok(),
                           Cancel(t),
                       }}));
}

// The cyclic handler keeps the task's rows: three attribute check boxes, the
// language, then five fields.
DialogTemplate CyclicHandler(const TextLanguage& t) {
    return Dialog(
        IDD_CYC_EDIT, t("周期ハンドラ", "Cyclic Handler"),
        {
            Label(t("IDの定義名", "ID name"), 7, 10),
            Masked(IDC_CYCID, 7),
            Group(t("周期ハンドラ属性", "Cyclic handler attributes"), 26, 72),
            Check(IDC_TA_STA, t("実行状態(TA_STA)", "Start running (TA_STA)"), 42, 126),
            Check(IDC_TA_PHS, t("位相を保存(TA_PHS)", "Keep the phase (TA_PHS)"), 57, 126),
            Check(IDC_TA_FPU, t("FPU許可(TA_FPU)", "Use the FPU (TA_FPU)"), 74, 126),
            Group(t("記述言語", "Language"), 105, 51),
            Radio(IDC_TA_HLNG, t("高級言語(TA_HLNG)", "High-level language (TA_HLNG)"), 119, 76, true),
            Radio(IDC_TA_ASM, t("アセンブリ言語(TA_ASM)", "Assembly language (TA_ASM)"), 135, 84),
            Label(t("ハンドラの関数名", "Handler function"), 7, 171),
            Masked(IDC_CYCHDR, 168),
            Label(t("拡張情報", "Extended info"), 7, 195),
            Edit(IDC_EXINF, 191),
            Label(t("起動周期", "Cycle time"), 7, 217),
            Number(IDC_CYCTIM, 212),
            Spin(IDC_CYCTIM_SPIN, 212),
            Label(t("起動位相", "Cycle phase"), 7, 239),
            Number(IDC_CYCPHS, 236),
            Spin(IDC_CYCPHS_SPIN, 236),
            Label(t("周期ハンドラの名称", "Handler name"), 7, 263),
            Masked(IDC_OBJNAME, 260),
            Ok(),
            Cancel(t),
        });
}

DialogTemplate AlarmHandler(const TextLanguage& t) {
    return Dialog(
        IDD_ALM_EDIT, t("アラームハンドラ", "Alarm Handler"),
        TemplateControls({{Label(t("IDの定義名", "ID name"), 7, 10), Masked(IDC_ALMID, 7)},
                          HandlerAttributes(t, t("アラームハンドラ属性", "Alarm handler attributes"), 26),
                          {
                              Label(t("ハンドラの関数名", "Handler function"), 7, 133),
                              Masked(IDC_ALMHDR, 130),
                              Label(t("拡張情報", "Extended info"), 7, 156),
                              Masked(IDC_EXINF, 153),
                              Label(t("アラームハンドラの名称", "Handler name"), 7, 179),
                              Masked(IDC_OBJNAME, 176),
                              Ok(),
                              Cancel(t),
                          }}));
}

// An interrupt handler has no ID and no name: its number identifies it.
DialogTemplate IntHandler(const TextLanguage& t) {
    return Dialog(
        IDD_INH_EDIT, t("割込みハンドラ", "Interrupt Handler"),
        TemplateControls({{Label(t("割込み番号", "Interrupt number"), 7, 10), Number(IDC_INHNO, 7),
                           Spin(IDC_INHNO_SPIN, 7)},
                          HandlerAttributes(t, t("割込みハンドラ属性", "Interrupt handler attributes"), 26),
                          {
                              Label(t("ハンドラの関数名", "Handler function"), 7, 133),
                              Masked(IDC_INTHDR, 130),
                              Label(t("割込みレベル", "Interrupt level"), 7, 156),
                              Number(IDC_IMASK, 153),
                              Spin(IDC_IMASK_SPIN, 153),
                              Ok(),
                              Cancel(t),
                          }}));
}

DialogTemplate Isr(const TextLanguage& t) {
    return Dialog(
        IDD_ISR_EDIT, t("割込みサービスルーチン", "Interrupt Service Routine"),
        TemplateControls({{Label(t("IDの定義名", "ID name"), 7, 10), Masked(IDC_ISRID, 7),
                           Label(t("割込み番号", "Interrupt number"), 7, 33), Number(IDC_INTNO, 30),
                           Spin(IDC_INTNO_SPIN, 30)},
                          HandlerAttributes(t, t("割込みサービスルーチン属性", "ISR attributes"), 49),
                          {
                              Label(t("関数名", "Function"), 7, 159),
                              Masked(IDC_ISR, 156),
                              Label(t("拡張情報", "Extended info"), 7, 182),
                              Masked(IDC_EXINF, 179),
                              Label(t("割込みレベル", "Interrupt level"), 7, 205),
                              Number(IDC_IMASK, 202),
                              Spin(IDC_IMASK_SPIN, 202),
                              Ok(),
                              Cancel(t),
                          }}));
}

DialogTemplate Dev(const TextLanguage& t) {
    return Dialog(IDD_DEV_EDIT, t("デバイスドライバ", "Device Driver"),
                  {
                      Label(t("IDの定義名", "ID name"), 7, 10),
                      Masked(IDC_DEVID, 7),
                      Label(t("制御情報パケットのアドレス", "Control block"), 7, 33),
                      Masked(IDC_CTRBLK, 30),
                      Label(t("関数名", "Function"), 7, 56),
                      Masked(IDC_DEVHDR, 53),
                      Label(t("デバイスドライバの名称", "Driver name"), 7, 79),
                      Masked(IDC_OBJNAME, 76),
                      Ok(),
                      Cancel(t),
                  });
}

ZoltpPageResources Build(const TextLanguage& t) {
    return ZoltpPageResources({
        Task(t),
        EventFlag(t),
        DataQueue(t),
        Mailbox(t),
        Mutex(t),
        MessageBuffer(t),
        Rendezvous(t),
        FixedMemPool(t),
        VariableMemPool(t),
        CyclicHandler(t),
        AlarmHandler(t),
        IntHandler(t),
        Isr(t),
        Dev(t),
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
    };
    return texts;
}

void KernelStdAddDialogResources(Platform::ResourceTable& table) {
    ZoltpAddPageResources(table, KernelStdDialogResourcesFor(table.language));
    ZoltpAddTexts(table, KernelStdDialogTexts());
}
