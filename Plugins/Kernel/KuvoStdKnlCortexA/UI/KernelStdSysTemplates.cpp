#include "Plugins/Kernel/KuvoStdKnlCortexA/UI/KernelStdSysTemplates.h"

#include "Plugins/Kernel/KuvoStdKnlCortexA/UI/KernelStdSysIds.h"

#include "PluginFramework/Gui/ZoltpTemplates.h"

// The view placed by hand (dialog units); its pages are declared as rows
// (KernelStdSysPages.cpp), as large as every page of the view.

namespace {

using Platform::ControlTemplate;
using Platform::Ctl;
using Platform::DialogTemplate;
using namespace GUI;

// Every text of the resources, each in both languages.
namespace text {

constexpr Platform::Bilingual profileLabel{"プロファイルの選択", "Profile"};
constexpr Platform::Bilingual compactMode{"Kuvo/Compact互換モード", "Kuvo/Compact compatible mode"};
// General's tool tips.
constexpr Platform::Bilingual tipSysmem{
    "コンフィグレータ以外でオブジェクトを生成する時に必要とされるメモリ領域です。",
    "Memory needed when objects are created outside the configurator."};
constexpr Platform::Bilingual tipStkmem{"コンフィグレータ以外で生成されるタスク用のスタック領域です。",
                                        "Stack area for tasks created outside the configurator."};
constexpr Platform::Bilingual tipMplmem{
    "コンフィグレータ以外で生成されるオブジェクト用のメモリプール領域です。",
    "Memory-pool area for objects created outside the configurator."};

} // namespace text

constexpr short kLabelX = 7;
constexpr short kPageWidth = 402;
constexpr short kPageHeight = 259;

DialogTemplate View(const Platform::TextLanguage& t) {
    // As wide as the view area of the host frame at its default size holds.
    return TemplatePage(IDD_SYS_VIEW, "", 423, 420,
                        {
                            TemplateHidden(TemplateStatic(IDC_SHEET_FRAME, "", 7, 40, 414, 373)),
                            TemplateLabel(t(text::profileLabel), kLabelX, 18, 76),
                            {IDC_PROFILE, Ctl::MenuButton, "Button1", 87, 14, 97, 16, WS_TABSTOP},
                        });
}

Platform::MenuTemplate ProfileMenu(const Platform::TextLanguage& t) {
    return {IDR_PROFILE_MENU,
            {
                {0, "Profile", MF_POPUP | MF_END},
                {ID_PROFILE_STANDARD, "Kuvo/Standard", 0},
                {ID_PROFILE_COMPACT_COMPATIBLE, t(text::compactMode), MF_END},
            }};
}

KernelStdSysResources Build(const Platform::TextLanguage& t) {
    KernelStdSysResources r({View(t)});
    r.menus = {ProfileMenu(t)};
    r.strings = {
        {IDS_TIP_SYSMEM_SIZE, t(text::tipSysmem)},
        {IDS_TIP_STKMEM_SIZE, t(text::tipStkmem)},
        {IDS_TIP_MPLMEM_SIZE, t(text::tipMplmem)},
    };
    return r;
}

} // namespace

const KernelStdSysResources& KernelStdSysResourcesFor(LANGID language) {
    // Made on first use: the tables that list them are statics of other files.
    static const ZoltpLanguageBlocks blocks(Build, Platform::TextLanguage(1041),
                                            Platform::TextLanguage(1033));
    return blocks.For(language);
}

const std::vector<Platform::TextPair>& KernelStdSysTexts() {
    static const std::vector<Platform::TextPair> texts = {
        {IDS_SYS_MISC, "その他", "Misc"},
        {IDS_SYS_TRACE, "トレース機能", "Trace"},
        {IDS_SYS_AGENT, "エージェント機能", "Agent"},
        // General.
        {IDS_SYS_GENERAL, "全般", "General"},
        {IDS_SYS_TSKPRI_MAX, "タスク優先度の最大値", "Maximum task priority"},
        {IDS_SYS_TICK, "チック時間 (ミリ秒)", "Tick time (ms)"},
        {IDS_SYS_SSB_NUM, "システムサービスブロックの個数", "Number of system service blocks"},
        {IDS_SYS_SYSMEM_SIZE, "ユーザ手動生成用オブジェクトのシステムメモリ(Byte)",
         "System memory for objects created by hand (bytes)"},
        {IDS_SYS_SYSMEM_NEEDED,
         "現在コンフィグレータに登録しているオブジェクトの生成時に必要とされるシステムメモリ",
         "System memory needed to create the objects now registered in the configurator"},
        {IDS_SYS_STKMEM_SIZE, "ユーザ手動生成用タスクのスタックサイズ (Byte)",
         "Stack size for tasks created by hand (bytes)"},
        {IDS_SYS_MPLMEM_SIZE, "ユーザ手動生成用メモリプール用メモリのサイズ (Byte)",
         "Memory pool for objects created by hand (bytes)"},
        {IDS_SYS_IDLEFUNC, "アイドル処理", "Idle routine"},
        {IDS_SYS_INISTK, "スタック初期化処理", "Stack initialisation"},
        {IDS_SYS_ADD_HEADER, "追加ヘッダーファイル", "Additional header file"},
        // ID maximum.
        {IDS_SYS_IDMAX, "各IDの最大値", "ID maximums"},
        {IDS_SYS_USER_COUNT, "ユーザが生成するオブジェクトの数", "Objects the user creates"},
        {IDS_SYS_CONFIGURATOR_COUNT, "コンフィグレータが生成するオブジェクトの数",
         "Objects the configurator creates"},
        {IDS_SYS_TOTAL, "合計", "Total"},
        {IDS_SYS_IDMAX_ROW + 0, "タスク", "Tasks"},
        {IDS_SYS_IDMAX_ROW + 1, "セマフォ", "Semaphores"},
        {IDS_SYS_IDMAX_ROW + 2, "イベントフラグ", "Event flags"},
        {IDS_SYS_IDMAX_ROW + 3, "データキュー", "Data queues"},
        {IDS_SYS_IDMAX_ROW + 4, "メールボックス", "Mailboxes"},
        {IDS_SYS_IDMAX_ROW + 5, "ミューテックス", "Mutexes"},
        {IDS_SYS_IDMAX_ROW + 6, "メッセージバッファ", "Message buffers"},
        {IDS_SYS_IDMAX_ROW + 7, "ランデブポート", "Rendezvous ports"},
        {IDS_SYS_IDMAX_ROW + 8, "固定長メモリプール", "Fixed-size memory pools"},
        {IDS_SYS_IDMAX_ROW + 9, "可変長メモリプール", "Variable-size memory pools"},
        {IDS_SYS_IDMAX_ROW + 10, "アラームハンドラ", "Alarm handlers"},
        {IDS_SYS_IDMAX_ROW + 11, "周期ハンドラ", "Cyclic handlers"},
        {IDS_SYS_IDMAX_ROW + 12, "割込みサービスルーチン", "Interrupt service routines"},
        {IDS_SYS_IDMAX_ROW + 13, "デバイスドライバ", "Device drivers"},
        // Overrun handler.
        {IDS_SYS_OVERRUN, "オーバランハンドラ", "Overrun handler"},
        {IDS_SYS_OVR_USE, "使用する", "Use"},
        {IDS_SYS_OVR_ATTRIBUTES, "オーバランハンドラ属性", "Overrun handler attributes"},
        {IDS_SYS_OVR_FPU, "FPU許可(TA_FPU)", "Use the FPU (TA_FPU)"},
        {IDS_SYS_OVR_LANGUAGE, "記述言語", "Language"},
        {IDS_SYS_OVR_HLNG, "高級言語(TA_HLNG)", "High-level language (TA_HLNG)"},
        {IDS_SYS_OVR_ASM, "アセンブリ言語(TA_ASM)", "Assembly language (TA_ASM)"},
        {IDS_SYS_OVR_HANDLER, "ハンドラの関数名", "Handler function"},
    };
    static_assert(IDS_SYS_OVERRUN == IDS_SYS_IDMAX_ROW + kIdMaxRows);
    return texts;
}

GUI::ZoltpFormSpec KernelStdSysPageSpec(UINT id, UINT caption, short cy) {
    GUI::ZoltpFormSpec spec{id, caption, GUI::ZoltpFormKind::Page, kPageWidth, cy ? cy : kPageHeight};
    spec.placedGroups = true;
    return spec;
}

void KernelStdAddSysResources(Platform::ResourceTable& table) {
    ZoltpAddPageResources(table, KernelStdSysResourcesFor(table.language));
    ZoltpAddTexts(table, KernelStdSysTexts());
}
