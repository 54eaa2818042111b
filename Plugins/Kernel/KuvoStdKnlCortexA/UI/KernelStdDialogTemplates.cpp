#include "KernelStdDialogTemplates.h"

#include "KernelStdDialogIds.h"

#include "PluginFramework/Gui/ZoltpPageResources.h"
#include "PluginFramework/Gui/ZoltpTemplates.h"

#include "Platform/MessageBox.h"

#include <initializer_list>

// Every dialog of the family keeps one grid (dialog units): labels at x 7,
// 80 wide; fields at x 94, 132 wide, a spin control on their right at 226;
// group boxes at x 7, 219 wide, their buttons at x 13; OK and Cancel at the
// bottom right. Labels start a control group, so the radio buttons of one
// choice form one group.

namespace {

using Platform::ControlTemplate;
using Platform::Ctl;
using Platform::DialogTemplate;

constexpr short kFieldX = 94;
constexpr short kFieldWidth = 132;
constexpr short kSpinX = 226;

ControlTemplate Label(const char* text, short x, short y, short cx = 80, short cy = 8) {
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
ControlTemplate Group(const char* text, short y, short cy, short x = 7, short cx = 219) {
    return {IDC_STATIC, Ctl::GroupBox, text, x, y, cx, cy};
}
ControlTemplate Check(int id, const char* text, short y, short cx, short cy = 10) {
    return {id, Ctl::AutoCheckBox, text, 13, y, cx, cy, WS_TABSTOP};
}
// first: the button starts its group itself (no label opens it).
ControlTemplate Radio(int id, const char* text, short y, short cx, bool first = false, short x = 13) {
    return {id, Ctl::AutoRadioButton, text, x, y, cx, 10, first ? WS_GROUP | WS_TABSTOP : 0u};
}
ControlTemplate Ok(short x = 136) {
    return {IDOK, Ctl::DefPushButton, "OK", x, 296, 50, 14};
}
ControlTemplate Cancel(short x = 193) {
    return {IDCANCEL, Ctl::PushButton, "キャンセル", x, 296, 50, 14};
}

DialogTemplate Dialog(UINT id, const char* caption, std::vector<ControlTemplate> controls, short cx = 250) {
    DialogTemplate t;
    t.id = id;
    t.caption = caption;
    t.cx = cx;
    t.cy = 317;
    t.controls = std::move(controls);
    return t;
}

// The controls of the parts, one after the other.
std::vector<ControlTemplate> Join(std::initializer_list<std::vector<ControlTemplate>> parts) {
    std::vector<ControlTemplate> controls;
    for (const std::vector<ControlTemplate>& part : parts)
        controls.insert(controls.end(), part.begin(), part.end());
    return controls;
}

// The wait-queue order of the synchronisation objects and pools: a group
// box with a label over the two buttons.
std::vector<ControlTemplate> WaitQueue(const char* group, short y, bool labelStartsGroup) {
    return {
        Group(group, y, 72),
        Label("タスクの待ち行列を", 13, short(y + 15), 168),
        Radio(IDC_TA_TFIFO, "FIFO順に(TA_TFIFO)", short(y + 30), 76, !labelStartsGroup),
        Radio(IDC_TA_TPRI, "タスクの優先度順に(TA_TPRI)", short(y + 48), 98),
    };
}

// The FPU check box of a handler in its attribute group, then the language.
std::vector<ControlTemplate> HandlerAttributes(const char* group, short y) {
    return {
        Group(group, y, 34),
        Check(IDC_TA_FPU, "FPU許可(TA_FPU)", short(y + 16), 126),
        Group("記述言語", short(y + 41), 51),
        Radio(IDC_TA_HLNG, "高級言語(TA_HLNG)", short(y + 55), 76, true),
        Radio(IDC_TA_ASM, "アセンブリ言語(TA_ASM)", short(y + 71), 84),
    };
}

DialogTemplate Task() {
    return Dialog(IDD_TASK_EDIT, "タスク",
                  {
                      Label("IDの定義名", 7, 10),
                      Masked(IDC_TSKID, 7),
                      Group("タスク属性", 26, 72),
                      Check(IDC_TA_ACT, "実行可能状態(TA_ACT)", 42, 119, 8),
                      Check(IDC_TA_USR, "ユーザモードで動作(TA_USR)", 57, 126),
                      Check(IDC_TA_FPU, "FPU許可(TA_FPU)", 74, 126),
                      Group("記述言語", 105, 51),
                      Radio(IDC_TA_HLNG, "高級言語(TA_HLNG)", 119, 76, true),
                      Radio(IDC_TA_ASM, "アセンブリ言語(TA_ASM)", 135, 84),
                      Label("タスクの関数名", 7, 171),
                      Masked(IDC_TASK, 168),
                      Label("起動時優先度", 7, 195),
                      Number(IDC_ITSKPRI, 191),
                      Spin(IDC_ITSKPRI_SPIN, 191),
                      Label("拡張情報", 7, 217),
                      Edit(IDC_EXINF, 212),
                      Label("スタックサイズ", 7, 239),
                      Number(IDC_STKSZ, 236),
                      Spin(IDC_STKSZ_SPIN, 236),
                      Label("タスクの名称", 7, 263),
                      Masked(IDC_OBJNAME, 260),
                      Ok(),
                      Cancel(),
                  });
}

DialogTemplate EventFlag() {
    return Dialog(IDD_FLG_EDIT, "イベントフラグ",
                  {
                      Masked(IDC_FLGID, 6),
                      Group("イベントフラグ属性", 25, 156),
                      Label("タスクの待ち行列を", 13, 41, 52),
                      Radio(IDC_TA_TFIFO, "FIFO順に(TA_TFIFO)", 56, 76, true),
                      Radio(IDC_TA_TPRI, "タスクの優先度順に(TA_TPRI)", 73, 98),
                      Label("イベントフラグを複数のタスクが待つことを", 13, 98, 107),
                      Radio(IDC_TA_WSGL, "許可しない(TA_WSGL)", 112, 79, true),
                      Radio(IDC_TA_WMUL, "許可する(TA_WMUL)", 130, 74),
                      Check(IDC_TA_CLR, "待ち解除時にイベントフラグをクリアする(TA_CLR)", 158, 176),
                      Masked(IDC_IFLGPTN, 191),
                      Masked(IDC_OBJNAME, 216),
                      Ok(),
                      Cancel(194),
                      Label("IDの定義名", 7, 10),
                      Label("ビットパターン初期値(Hex)", 7, 196),
                      Label("イベントフラグの名称", 7, 219),
                  },
                  251);
}

DialogTemplate DataQueue() {
    return Dialog(IDD_DTQ_EDIT, "データキュー",
                  Join({{Masked(IDC_DTQID, 7)},
                        WaitQueue("データキュー属性", 26, false),
                        {
                            Number(IDC_DTQCNT, 108),
                            Spin(IDC_DTQCNT_SPIN, 108),
                            Masked(IDC_OBJNAME, 132),
                            Ok(),
                            Cancel(),
                            Label("IDの定義名", 7, 10),
                            Label("データの個数", 7, 112),
                            Label("データキューの名称", 7, 135),
                        }}));
}

DialogTemplate Mailbox() {
    return Dialog(IDD_MBX_EDIT, "メールボックス",
                  {
                      Masked(IDC_MBXID, 7),
                      Group("メールボックス属性", 27, 130),
                      Label("タスクの待ち行列を", 13, 42, 168),
                      Radio(IDC_TA_TFIFO, "FIFO順に(TA_TFIFO)", 57, 76, true),
                      Radio(IDC_TA_TPRI, "タスクの優先度順に(TA_TPRI)", 75, 98),
                      Label("メッセージキューを", 13, 101, 48),
                      Radio(IDC_TA_MFIFO, "FIFO順に(TA_MFIFO)", 115, 77, true),
                      Radio(IDC_TA_MPRI, "メッセージの優先度順に(TA_MPRI)", 133, 111),
                      Number(IDC_MAXMPRI, 167),
                      Spin(IDC_MAXMPRI_SPIN, 167),
                      Masked(IDC_OBJNAME, 188),
                      Ok(),
                      Cancel(),
                      Label("IDの定義名", 7, 10),
                      Label("メッセージ優先度の最大値", 7, 171),
                      Label("メールボックス名称", 7, 192),
                  });
}

DialogTemplate Mutex() {
    return Dialog(
        IDD_MTX_EDIT, "ミューテックス",
        {
            Label("IDの定義名", 7, 10),
            Masked(IDC_MTXID, 7),
            Group("ミューテックス属性", 27, 107),
            Label("タスクの待ち行列を", 13, 42, 168),
            Radio(IDC_TA_TFIFO, "FIFO順に(TA_TFIFO)", 57, 76),
            Radio(IDC_TA_TPRI, "タスクの優先度順に(TA_TPRI)", 75, 98),
            Radio(IDC_TA_INHERIT, "優先度継承プロトコルに従ったタスクの優先度順に(TA_INHERIT)", 93, 190),
            Radio(IDC_TA_CEILING, "優先度上限プロトコルに従ったタスクの優先度順に(TA_CEILING)", 113, 190),
            Number(IDC_CEILPRI, 144),
            Spin(IDC_CEILPRI_SPIN, 144),
            Masked(IDC_OBJNAME, 166),
            Ok(),
            Cancel(),
            Label("上限優先度", 7, 148),
            Label("ミューテックスの名称", 7, 170),
        });
}

// The message buffer and the rendezvous port: a wait queue and two sizes.
DialogTemplate TwoSizes(UINT id, const char* caption, int idEdit, const char* group,
                        ControlTemplate firstLabel, int first, ControlTemplate secondLabel, int second,
                        const char* nameLabel) {
    return Dialog(id, caption,
                  Join({{Label("IDの定義名", 7, 10), Masked(idEdit, 7)},
                        WaitQueue(group, 27, true),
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
                            Cancel(),
                        }}));
}

DialogTemplate MessageBuffer() {
    return TwoSizes(IDD_MBF_EDIT, "メッセージバッファ", IDC_MBFID, "メッセージバッファ属性",
                    Label("メッセージの最大サイズ", 7, 111), IDC_MAXMSZ,
                    Label("メッセージバッファ必要サイズ", 7, 133), IDC_MBFSZ, "メッセージバッファの名称");
}

DialogTemplate Rendezvous() {
    return TwoSizes(IDD_POR_EDIT, "ランデブポート", IDC_PORID, "ランデブポート属性",
                    Label("呼出しメッセージの最大サイズ", 7, 107, 67, 19), IDC_MAXCMSZ,
                    Label("返答メッセージの最大サイズ", 7, 130, 62, 18), IDC_MAXRMSZ, "ランデブポートの名称");
}

// Two columns: the pool as the other dialogs show an object on the left,
// the block size choice on the right.
DialogTemplate FixedMemPool() {
    return Dialog(IDD_MPF_EDIT, "固定長メモリプール",
                  Join({{Label("IDの定義名", 7, 10), Masked(IDC_MPFID, 7)},
                        WaitQueue("固定長メモリプール属性", 27, true),
                        {
                            Label("メモリブロック数", 7, 111),
                            Number(IDC_BLKCNT, 107),
                            Spin(IDC_BLKCNT_SPIN, 107),
                            Label("固定長メモリプールの名称", 7, 134),
                            Masked(IDC_OBJNAME, 130),
                            Group("メモリブロックサイズ", 27, 150, 243, 189),
                            Radio(IDC_BLKSZ_DIRECT, "サイズ指定(バイト数)", 42, 100, true, 249),
                            Number(IDC_BLKSZ, 57, 261, 150),
                            Spin(IDC_BLKSZ_SPIN, 57, 411),
                            Radio(IDC_BLKSZ_OTHER, "その他", 80, 60, false, 249),
                            {IDC_BLKSZ_HELP, Ctl::Static,
                             "式を使ったサイズ指定が可能です\n  例) sizeof(T_DATA)+16\n"
                             "任意の構造体を指定する場合、その構造体が定義されているヘッダーファイルを"
                             "カーネル共通画面で入力してください",
                             261, 93, 160, 48, WS_GROUP},
                            // The expression under its label, which may be long.
                            Label("式", 261, 145, 160),
                            Masked(IDC_BLKSZ_EXP, 155, 261, 160),
                            Ok(325),
                            Cancel(382),
                        }}),
                  439);
}

DialogTemplate VariableMemPool() {
    return Dialog(IDD_MPL_EDIT, "可変長メモリプール",
                  Join({{Label("IDの定義名", 7, 10), Masked(IDC_MPLID, 7)},
                        WaitQueue("可変長メモリプール属性", 26, true),
                        {
                            Label("メモリサイズ", 7, 112),
                            Number(IDC_MPLSZ, 108),
                            Spin(IDC_MPLSZ_SPIN, 108),
                            Label("可変長メモリプールの名称", 7, 135),
                            Masked(IDC_OBJNAME, 132),
                            Ok(),
                            Cancel(),
                        }}));
}

// The cyclic handler keeps the task's rows: three attribute check boxes, the
// language, then five fields.
DialogTemplate CyclicHandler() {
    return Dialog(IDD_CYC_EDIT, "周期ハンドラ",
                  {
                      Label("IDの定義名", 7, 10),
                      Masked(IDC_CYCID, 7),
                      Group("周期ハンドラ属性", 26, 72),
                      Check(IDC_TA_STA, "実行状態(TA_STA)", 42, 126),
                      Check(IDC_TA_PHS, "位相を保存(TA_PHS)", 57, 126),
                      Check(IDC_TA_FPU, "FPU許可(TA_FPU)", 74, 126),
                      Group("記述言語", 105, 51),
                      Radio(IDC_TA_HLNG, "高級言語(TA_HLNG)", 119, 76, true),
                      Radio(IDC_TA_ASM, "アセンブリ言語(TA_ASM)", 135, 84),
                      Label("ハンドラの関数名", 7, 171),
                      Masked(IDC_CYCHDR, 168),
                      Label("拡張情報", 7, 195),
                      Edit(IDC_EXINF, 191),
                      Label("起動周期", 7, 217),
                      Number(IDC_CYCTIM, 212),
                      Spin(IDC_CYCTIM_SPIN, 212),
                      Label("起動位相", 7, 239),
                      Number(IDC_CYCPHS, 236),
                      Spin(IDC_CYCPHS_SPIN, 236),
                      Label("周期ハンドラの名称", 7, 263),
                      Masked(IDC_OBJNAME, 260),
                      Ok(),
                      Cancel(),
                  });
}

DialogTemplate AlarmHandler() {
    return Dialog(IDD_ALM_EDIT, "アラームハンドラ",
                  Join({{Label("IDの定義名", 7, 10), Masked(IDC_ALMID, 7)},
                        HandlerAttributes("アラームハンドラ属性", 26),
                        {
                            Label("ハンドラの関数名", 7, 133),
                            Masked(IDC_ALMHDR, 130),
                            Label("拡張情報", 7, 156),
                            Masked(IDC_EXINF, 153),
                            Label("アラームハンドラの名称", 7, 179),
                            Masked(IDC_OBJNAME, 176),
                            Ok(),
                            Cancel(),
                        }}));
}

// An interrupt handler has no ID and no name: its number identifies it.
DialogTemplate IntHandler() {
    return Dialog(IDD_INH_EDIT, "割込みハンドラ",
                  Join({{Label("割込み番号", 7, 10), Number(IDC_INHNO, 7), Spin(IDC_INHNO_SPIN, 7)},
                        HandlerAttributes("割込みハンドラ属性", 26),
                        {
                            Label("ハンドラの関数名", 7, 133),
                            Masked(IDC_INTHDR, 130),
                            Label("割込みレベル", 7, 156),
                            Number(IDC_IMASK, 153),
                            Spin(IDC_IMASK_SPIN, 153),
                            Ok(),
                            Cancel(),
                        }}));
}

DialogTemplate Isr() {
    return Dialog(IDD_ISR_EDIT, "割込みサービスルーチン",
                  Join({{Label("IDの定義名", 7, 10), Masked(IDC_ISRID, 7), Label("割込み番号", 7, 33),
                         Number(IDC_INTNO, 30), Spin(IDC_INTNO_SPIN, 30)},
                        HandlerAttributes("割込みサービスルーチン属性", 49),
                        {
                            Label("関数名", 7, 159),
                            Masked(IDC_ISR, 156),
                            Label("拡張情報", 7, 182),
                            Masked(IDC_EXINF, 179),
                            Label("割込みレベル", 7, 205),
                            Number(IDC_IMASK, 202),
                            Spin(IDC_IMASK_SPIN, 202),
                            Ok(),
                            Cancel(),
                        }}));
}

DialogTemplate Dev() {
    return Dialog(IDD_DEV_EDIT, "デバイスドライバ",
                  {
                      Label("IDの定義名", 7, 10),
                      Masked(IDC_DEVID, 7),
                      Label("制御情報パケットのアドレス", 7, 33),
                      Masked(IDC_CTRBLK, 30),
                      Label("関数名", 7, 56),
                      Masked(IDC_DEVHDR, 53),
                      Label("デバイスドライバの名称", 7, 79),
                      Masked(IDC_OBJNAME, 76),
                      Ok(),
                      Cancel(),
                  });
}

} // namespace

const std::vector<const Platform::DialogTemplate*>& KernelStdDialogTemplates() {
    // Made on first use: the resource table that lists them is a static of
    // another file.
    static const ZoltpPageResources all({
        Task(),
        EventFlag(),
        DataQueue(),
        Mailbox(),
        Mutex(),
        MessageBuffer(),
        Rendezvous(),
        FixedMemPool(),
        VariableMemPool(),
        CyclicHandler(),
        AlarmHandler(),
        IntHandler(),
        Isr(),
        Dev(),
    });
    return all.dialogs;
}

void KernelStdAddDialogTexts(Platform::ResourceTable& table) {
    ZoltpAddTexts(table, {
                             {IDS_DLG_SEMAPHORE, "セマフォ", "Semaphore"},
                             {IDS_DLG_ID_NAME, "IDの定義名", "ID name"},
                             {IDS_DLG_SEM_ATTRIBUTES, "セマフォ属性", "Semaphore attributes"},
                             {IDS_DLG_WAIT_QUEUE, "タスクの待ち行列を", "Queue waiting tasks"},
                             {IDS_DLG_TA_TFIFO, "FIFO順に(TA_TFIFO)", "in FIFO order (TA_TFIFO)"},
                             {IDS_DLG_TA_TPRI, "タスクの優先度順に(TA_TPRI)", "by task priority (TA_TPRI)"},
                             {IDS_DLG_ISEMCNT, "資源数の初期値", "Initial count"},
                             {IDS_DLG_MAXSEM, "最大資源数", "Maximum count"},
                             {IDS_DLG_SEM_NAME, "セマフォの名称", "Semaphore name"},
                         });
}
