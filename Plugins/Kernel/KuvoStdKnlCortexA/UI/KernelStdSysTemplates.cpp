#include "Plugins/Kernel/KuvoStdKnlCortexA/UI/KernelStdSysTemplates.h"

#include "Plugins/Kernel/KuvoStdKnlCortexA/UI/KernelStdSysIds.h"

#include "PluginFramework/Gui/ZoltpTemplates.h"

// The pages share the grid of the kernel's other pages (dialog units):
// labels at x 7, fields beside them, a spin control on a field's right;
// group boxes at x 7 with their buttons at x 13. Labels start a control
// group, so the radio buttons of one choice form one group.

namespace {

using Platform::ControlTemplate;
using Platform::Ctl;
using Platform::DialogTemplate;
using namespace GUI;

// Every text of the resources, in one language.
struct Texts {
    const char* profileLabel;
    const char* compactMode;
    // General.
    const char* general;
    const char* tskpriMax;
    const char* tick;
    const char* ssbNum;
    const char* sysmemSize;
    const char* sysmemNeeded;
    const char* stkmemSize;
    const char* mplmemSize;
    const char* idleFunc;
    const char* iniStk;
    const char* addHeader;
    const char* tipSysmem;
    const char* tipStkmem;
    const char* tipMplmem;
    // ID maximum.
    const char* idMax;
    const char* userCount;
    const char* configuratorCount;
    const char* total;
    const char* rows[kIdMaxRows];
    // Overrun handler.
    const char* overrun;
    const char* use;
    const char* ovrAttributes;
    const char* fpu;
    const char* language;
    const char* hlng;
    const char* assembly;
    const char* handler;
    // Misc.
    const char* misc;
    const char* trace;
    const char* agent;
};

const Texts kJapanese = {
    "プロファイルの選択",
    "Kuvo/Compact互換モード",
    "全般",
    "タスク優先度の最大値",
    "チック時間 (ミリ秒)",
    "システムサービスブロックの個数",
    "ユーザ手動生成用オブジェクトのシステムメモリ(Byte)",
    "現在コンフィグレータに登録しているオブジェクトの生成時に必要とされるシステムメモリ",
    "ユーザ手動生成用タスクのスタックサイズ (Byte)",
    "ユーザ手動生成用メモリプール用メモリのサイズ (Byte)",
    "アイドル処理",
    "スタック初期化処理",
    "追加ヘッダーファイル",
    "コンフィグレータ以外でオブジェクトを生成する時に必要とされるメモリ領域です。",
    "コンフィグレータ以外で生成されるタスク用のスタック領域です。",
    "コンフィグレータ以外で生成されるオブジェクト用のメモリプール領域です。",
    "各IDの最大値",
    "ユーザが生成するオブジェクトの数",
    "コンフィグレータが生成するオブジェクトの数",
    "合計",
    {"タスク", "セマフォ", "イベントフラグ", "データキュー", "メールボックス", "ミューテックス",
     "メッセージバッファ", "ランデブポート", "固定長メモリプール", "可変長メモリプール", "アラームハンドラ",
     "周期ハンドラ", "割込みサービスルーチン", "デバイスドライバ"},
    "オーバランハンドラ",
    "使用する",
    "オーバランハンドラ属性",
    "FPU許可(TA_FPU)",
    "記述言語",
    "高級言語(TA_HLNG)",
    "アセンブリ言語(TA_ASM)",
    "ハンドラの関数名",
    "その他",
    "トレース機能",
    "エージェント機能",
};

const Texts kEnglish = {
    "Profile",
    "Kuvo/Compact compatible mode",
    "General",
    "Maximum task priority",
    "Tick time (ms)",
    "Number of system service blocks",
    "System memory for objects created by hand (bytes)",
    "System memory needed to create the objects now registered in the configurator",
    "Stack size for tasks created by hand (bytes)",
    "Memory pool for objects created by hand (bytes)",
    "Idle routine",
    "Stack initialisation",
    "Additional header file",
    "Memory needed when objects are created outside the configurator.",
    "Stack area for tasks created outside the configurator.",
    "Memory-pool area for objects created outside the configurator.",
    "ID maximums",
    "Objects the user creates",
    "Objects the configurator creates",
    "Total",
    {"Tasks", "Semaphores", "Event flags", "Data queues", "Mailboxes", "Mutexes", "Message buffers",
     "Rendezvous ports", "Fixed-size memory pools", "Variable-size memory pools", "Alarm handlers",
     "Cyclic handlers", "Interrupt service routines", "Device drivers"},
    "Overrun handler",
    "Use",
    "Overrun handler attributes",
    "Use the FPU (TA_FPU)",
    "Language",
    "High-level language (TA_HLNG)",
    "Assembly language (TA_ASM)",
    "Handler function",
    "Misc",
    "Trace",
    "Agent",
};

constexpr DWORD kPage = WS_CHILD;

ControlTemplate ReadOnly(int id, short x, short y, short cx) {
    return {id, Ctl::Edit, "", x, y, cx, 14, WS_BORDER | ES_AUTOHSCROLL | ES_READONLY};
}
ControlTemplate EditableCombo(int id, short x, short y, short cx) {
    return {id, Ctl::ComboBox, "", x, y, cx, 60, CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP};
}

DialogTemplate View(const Texts& t) {
    // As wide as the view area of the host frame at its default size holds.
    return {IDD_SYS_VIEW,
            "",
            423,
            420,
            WS_CHILD,
            "MS UI Gothic",
            9,
            {
                {IDC_SHEET_FRAME, Ctl::Static, "", 7, 40, 414, 373, 0, 0, Platform::CTF_HIDDEN},
                TemplateLabel(t.profileLabel, 7, 18, 62),
                {IDC_PROFILE, Ctl::MenuButton, "Button1", 71, 14, 97, 16, WS_TABSTOP},
            }};
}

// General: a label column as wide as the longest one-line label needs in
// either language, then the fields, each as wide as its longest value (ten
// digits, STACK_ZERO_INIT, a name), so that all of them are in sight in a
// view of 800 x 560 too.
DialogTemplate General(const Texts& t) {
    constexpr short labelWidth = 180;
    constexpr short x = 7 + labelWidth + 7;
    constexpr short width = 60;
    constexpr short textWidth = 92;
    constexpr short spinX = x + width;
    struct NumberRow {
        const char* label;
        int edit;
        int spin;
        short y;
    };
    const NumberRow numbers[] = {
        {t.tskpriMax, IDC_TSKPRI_MAX, IDC_TSKPRI_MAX_SPIN, 7},
        {t.tick, IDC_TICK, IDC_TICK_SPIN, 27},
        {t.ssbNum, IDC_SSB_NUM, IDC_SSB_NUM_SPIN, 47},
        {t.sysmemSize, IDC_SYSMEM_SIZE, IDC_SYSMEM_SIZE_SPIN, 67},
        {t.stkmemSize, IDC_STKMEM_SIZE, IDC_STKMEM_SIZE_SPIN, 115},
        {t.mplmemSize, IDC_MPLMEM_SIZE, IDC_MPLMEM_SIZE_SPIN, 135},
    };
    DialogTemplate d{IDD_SYS_GENERAL, t.general, 402, 259, kPage, "MS UI Gothic", 9, {}};
    for (const NumberRow& row : numbers) {
        d.controls.push_back(TemplateLabel(row.label, 7, short(row.y + 3), labelWidth));
        d.controls.push_back(TemplateNumber(row.edit, x, row.y, width));
        d.controls.push_back(TemplateSpin(row.spin, spinX, row.y));
        if (row.edit == IDC_SYSMEM_SIZE) {
            // What the objects of the configuration need, shown under what the user adds.
            d.controls.push_back(TemplateLabel(t.sysmemNeeded, 7, 88, labelWidth, 18));
            d.controls.push_back(ReadOnly(IDC_SYSMEM_NEEDED, x, 89, width + 10));
        }
    }
    d.controls.insert(d.controls.end(), {
                                            TemplateLabel(t.idleFunc, 7, 164, labelWidth),
                                            TemplateMasked(IDC_IDLEFUNC, x, 161, textWidth),
                                            TemplateLabel(t.iniStk, 7, 184, labelWidth),
                                            EditableCombo(IDC_INISTK, x, 181, textWidth),
                                            TemplateLabel(t.addHeader, 7, 204, labelWidth),
                                            TemplateMasked(IDC_ADD_HEADER, x, 201, textWidth),
                                        });
    return d;
}

// ID maximum: a heading over each column, one row per kind. The columns
// are as wide as their numbers need, their headings wrapped in up to three
// lines, so that all of them are in sight in a view of 800 x 560 too.
DialogTemplate IdMax(const Texts& t) {
    constexpr short labelWidth = 96;
    constexpr short columnWidth = 54;
    constexpr short userX = 7 + labelWidth + 4;
    constexpr short configuratorX = userX + columnWidth + 4;
    constexpr short totalX = configuratorX + columnWidth + 4;
    constexpr short headingHeight = 26;
    DialogTemplate d{IDD_SYS_IDMAX,
                     t.idMax,
                     402,
                     283,
                     kPage,
                     "MS UI Gothic",
                     9,
                     {
                         TemplateLabel(t.userCount, userX, 7, columnWidth, headingHeight),
                         TemplateLabel(t.configuratorCount, configuratorX, 7, columnWidth, headingHeight),
                         TemplateLabel(t.total, totalX, 7, columnWidth, headingHeight),
                     }};
    for (int k = 0; k < kIdMaxRows; ++k) {
        const short y = short(7 + headingHeight + 5 + 17 * k);
        d.controls.push_back(TemplateLabel(t.rows[k], 7, short(y + 3), labelWidth));
        d.controls.push_back(TemplateNumber(IDC_IDMAX_USER + 4 * k, userX, y, columnWidth - 10));
        d.controls.push_back(TemplateSpin(IDC_IDMAX_USER_SPIN + 4 * k, userX + columnWidth - 10, y));
        d.controls.push_back(ReadOnly(IDC_IDMAX_CONFIGURATOR + 4 * k, configuratorX, y, columnWidth));
        d.controls.push_back(ReadOnly(IDC_IDMAX_TOTAL + 4 * k, totalX, y, columnWidth));
    }
    return d;
}

DialogTemplate Overrun(const Texts& t) {
    return {IDD_SYS_OVR,
            t.overrun,
            402,
            259,
            kPage,
            "MS UI Gothic",
            9,
            {
                {IDC_OVR_USE, Ctl::AutoCheckBox, t.use, 7, 8, 120, 10, WS_GROUP | WS_TABSTOP},
                {IDC_STATIC, Ctl::GroupBox, t.ovrAttributes, 7, 26, 219, 34},
                {IDC_OVR_TA_FPU, Ctl::AutoCheckBox, t.fpu, 13, 42, 200, 10, WS_TABSTOP},
                {IDC_STATIC, Ctl::GroupBox, t.language, 7, 66, 219, 50},
                {IDC_OVR_TA_HLNG, Ctl::AutoRadioButton, t.hlng, 13, 82, 200, 10, WS_GROUP | WS_TABSTOP},
                {IDC_OVR_TA_ASM, Ctl::AutoRadioButton, t.assembly, 13, 98, 200, 10},
                TemplateLabel(t.handler, 7, 129, 80),
                TemplateMasked(IDC_OVRHDR, 94, 126, 132),
            }};
}

DialogTemplate Misc(const Texts& t) {
    return {IDD_SYS_MISC,
            t.misc,
            402,
            259,
            kPage,
            "MS UI Gothic",
            9,
            {
                TemplateLabel(t.trace, 7, 10, 80),
                EditableCombo(IDC_TRACE, 94, 7, 132),
                TemplateLabel(t.agent, 7, 33, 80),
                EditableCombo(IDC_AGENT, 94, 30, 132),
            }};
}

Platform::MenuTemplate ProfileMenu(const Texts& t) {
    return {IDR_PROFILE_MENU,
            {
                {0, "Profile", MF_POPUP | MF_END},
                {ID_PROFILE_STANDARD, "Kuvo/Standard", 0},
                {ID_PROFILE_COMPACT_COMPATIBLE, t.compactMode, MF_END},
            }};
}

KernelStdSysResources Build(const Texts& t) {
    KernelStdSysResources r({View(t), General(t), IdMax(t), Overrun(t), Misc(t)});
    r.menus = {ProfileMenu(t)};
    r.strings = {
        {IDS_TIP_SYSMEM_SIZE, t.tipSysmem},
        {IDS_TIP_STKMEM_SIZE, t.tipStkmem},
        {IDS_TIP_MPLMEM_SIZE, t.tipMplmem},
    };
    return r;
}

} // namespace

const KernelStdSysResources& KernelStdSysResourcesFor(LANGID language) {
    // Made on first use: the tables that list them are statics of other files.
    static const ZoltpLanguageBlocks blocks(Build, kJapanese, kEnglish);
    return blocks.For(language);
}

void KernelStdAddSysResources(Platform::ResourceTable& table) {
    ZoltpAddPageResources(table, KernelStdSysResourcesFor(table.language));
}
