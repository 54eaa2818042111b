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

// Every text of the resources, each in both languages.
namespace text {

constexpr Platform::Bilingual profileLabel{"プロファイルの選択", "Profile"};
constexpr Platform::Bilingual compactMode{"Kuvo/Compact互換モード", "Kuvo/Compact compatible mode"};
// General.
constexpr Platform::Bilingual general{"全般", "General"};
constexpr Platform::Bilingual tskpriMax{"タスク優先度の最大値", "Maximum task priority"};
constexpr Platform::Bilingual tick{"チック時間 (ミリ秒)", "Tick time (ms)"};
constexpr Platform::Bilingual ssbNum{"システムサービスブロックの個数", "Number of system service blocks"};
constexpr Platform::Bilingual sysmemSize{"ユーザ手動生成用オブジェクトのシステムメモリ(Byte)",
                                         "System memory for objects created by hand (bytes)"};
constexpr Platform::Bilingual sysmemNeeded{
    "現在コンフィグレータに登録しているオブジェクトの生成時に必要とされるシステムメモリ",
    "System memory needed to create the objects now registered in the configurator"};
constexpr Platform::Bilingual stkmemSize{"ユーザ手動生成用タスクのスタックサイズ (Byte)",
                                         "Stack size for tasks created by hand (bytes)"};
constexpr Platform::Bilingual mplmemSize{"ユーザ手動生成用メモリプール用メモリのサイズ (Byte)",
                                         "Memory pool for objects created by hand (bytes)"};
constexpr Platform::Bilingual idleFunc{"アイドル処理", "Idle routine"};
constexpr Platform::Bilingual iniStk{"スタック初期化処理", "Stack initialisation"};
constexpr Platform::Bilingual addHeader{"追加ヘッダーファイル", "Additional header file"};
constexpr Platform::Bilingual tipSysmem{
    "コンフィグレータ以外でオブジェクトを生成する時に必要とされるメモリ領域です。",
    "Memory needed when objects are created outside the configurator."};
constexpr Platform::Bilingual tipStkmem{"コンフィグレータ以外で生成されるタスク用のスタック領域です。",
                                        "Stack area for tasks created outside the configurator."};
constexpr Platform::Bilingual tipMplmem{
    "コンフィグレータ以外で生成されるオブジェクト用のメモリプール領域です。",
    "Memory-pool area for objects created outside the configurator."};
// ID maximum.
constexpr Platform::Bilingual idMax{"各IDの最大値", "ID maximums"};
constexpr Platform::Bilingual userCount{"ユーザが生成するオブジェクトの数", "Objects the user creates"};
constexpr Platform::Bilingual configuratorCount{"コンフィグレータが生成するオブジェクトの数",
                                                "Objects the configurator creates"};
constexpr Platform::Bilingual total{"合計", "Total"};
constexpr Platform::Bilingual rows[kIdMaxRows] = {
    {"タスク", "Tasks"},
    {"セマフォ", "Semaphores"},
    {"イベントフラグ", "Event flags"},
    {"データキュー", "Data queues"},
    {"メールボックス", "Mailboxes"},
    {"ミューテックス", "Mutexes"},
    {"メッセージバッファ", "Message buffers"},
    {"ランデブポート", "Rendezvous ports"},
    {"固定長メモリプール", "Fixed-size memory pools"},
    {"可変長メモリプール", "Variable-size memory pools"},
    {"アラームハンドラ", "Alarm handlers"},
    {"周期ハンドラ", "Cyclic handlers"},
    {"割込みサービスルーチン", "Interrupt service routines"},
    {"デバイスドライバ", "Device drivers"},
};
// Overrun handler.
constexpr Platform::Bilingual overrun{"オーバランハンドラ", "Overrun handler"};
constexpr Platform::Bilingual use{"使用する", "Use"};
constexpr Platform::Bilingual ovrAttributes{"オーバランハンドラ属性", "Overrun handler attributes"};
constexpr Platform::Bilingual fpu{"FPU許可(TA_FPU)", "Use the FPU (TA_FPU)"};
constexpr Platform::Bilingual language{"記述言語", "Language"};
constexpr Platform::Bilingual hlng{"高級言語(TA_HLNG)", "High-level language (TA_HLNG)"};
constexpr Platform::Bilingual assembly{"アセンブリ言語(TA_ASM)", "Assembly language (TA_ASM)"};
constexpr Platform::Bilingual handler{"ハンドラの関数名", "Handler function"};

} // namespace text

// The pages' grid: labels at x 7, group boxes at x 7 and 219 wide, their
// buttons at x 13; fields of the pages without a label column at x 94.
constexpr short kLabelX = 7;
constexpr short kGroupWidth = 219;
constexpr short kButtonX = 13;
constexpr short kFieldX = 94;
constexpr short kFieldWidth = 132;
constexpr short kLabelWidth = 80;
constexpr short kPageWidth = 402;
constexpr short kPageHeight = 259;

DialogTemplate View(const Platform::TextLanguage& t) {
    // As wide as the view area of the host frame at its default size holds.
    return TemplatePage(IDD_SYS_VIEW, "", 423, 420,
                        {
                            TemplateHidden(TemplateStatic(IDC_SHEET_FRAME, "", 7, 40, 414, 373)),
                            TemplateLabel(t(text::profileLabel), kLabelX, 18, 62),
                            {IDC_PROFILE, Ctl::MenuButton, "Button1", 71, 14, 97, 16, WS_TABSTOP},
                        });
}

// General: a label column as wide as the longest one-line label needs in
// either language, then the fields, each as wide as its longest value (ten
// digits, STACK_ZERO_INIT, a name), so that all of them are in sight in a
// view of 800 x 560 too.
DialogTemplate General(const Platform::TextLanguage& t) {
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
        {t(text::tskpriMax), IDC_TSKPRI_MAX, IDC_TSKPRI_MAX_SPIN, 7},
        {t(text::tick), IDC_TICK, IDC_TICK_SPIN, 27},
        {t(text::ssbNum), IDC_SSB_NUM, IDC_SSB_NUM_SPIN, 47},
        {t(text::sysmemSize), IDC_SYSMEM_SIZE, IDC_SYSMEM_SIZE_SPIN, 67},
        {t(text::stkmemSize), IDC_STKMEM_SIZE, IDC_STKMEM_SIZE_SPIN, 115},
        {t(text::mplmemSize), IDC_MPLMEM_SIZE, IDC_MPLMEM_SIZE_SPIN, 135},
    };
    DialogTemplate d = TemplatePage(IDD_SYS_GENERAL, t(text::general), kPageWidth, kPageHeight, {});
    for (const NumberRow& row : numbers) {
        d.controls.push_back(TemplateLabel(row.label, 7, short(row.y + 3), labelWidth));
        d.controls.push_back(TemplateNumber(row.edit, x, row.y, width));
        d.controls.push_back(TemplateSpin(row.spin, spinX, row.y));
        if (row.edit == IDC_SYSMEM_SIZE) {
            // What the objects of the configuration need, shown under what the user adds.
            d.controls.push_back(TemplateLabel(t(text::sysmemNeeded), 7, 88, labelWidth, 18));
            d.controls.push_back(TemplateReadOnly(IDC_SYSMEM_NEEDED, x, 89, width + 10));
        }
    }
    d.controls.insert(d.controls.end(), {
                                            TemplateLabel(t(text::idleFunc), 7, 164, labelWidth),
                                            TemplateMasked(IDC_IDLEFUNC, x, 161, textWidth),
                                            TemplateLabel(t(text::iniStk), 7, 184, labelWidth),
                                            TemplateEditableCombo(IDC_INISTK, x, 181, textWidth),
                                            TemplateLabel(t(text::addHeader), 7, 204, labelWidth),
                                            TemplateMasked(IDC_ADD_HEADER, x, 201, textWidth),
                                        });
    return d;
}

// ID maximum: a heading over each column, one row per kind. The columns
// are as wide as their numbers need, their headings wrapped in up to three
// lines, so that all of them are in sight in a view of 800 x 560 too.
DialogTemplate IdMax(const Platform::TextLanguage& t) {
    constexpr short labelWidth = 96;
    constexpr short columnWidth = 54;
    constexpr short userX = 7 + labelWidth + 4;
    constexpr short configuratorX = userX + columnWidth + 4;
    constexpr short totalX = configuratorX + columnWidth + 4;
    constexpr short headingHeight = 26;
    DialogTemplate d = TemplatePage(
        IDD_SYS_IDMAX, t(text::idMax), kPageWidth, 283,
        {
            TemplateLabel(t(text::userCount), userX, 7, columnWidth, headingHeight),
            TemplateLabel(t(text::configuratorCount), configuratorX, 7, columnWidth, headingHeight),
            TemplateLabel(t(text::total), totalX, 7, columnWidth, headingHeight),
        });
    for (int k = 0; k < kIdMaxRows; ++k) {
        const short y = short(7 + headingHeight + 5 + 17 * k);
        d.controls.push_back(TemplateLabel(t(text::rows[k]), 7, short(y + 3), labelWidth));
        d.controls.push_back(TemplateNumber(IDC_IDMAX_USER + 4 * k, userX, y, columnWidth - 10));
        d.controls.push_back(TemplateSpin(IDC_IDMAX_USER_SPIN + 4 * k, userX + columnWidth - 10, y));
        d.controls.push_back(TemplateReadOnly(IDC_IDMAX_CONFIGURATOR + 4 * k, configuratorX, y, columnWidth));
        d.controls.push_back(TemplateReadOnly(IDC_IDMAX_TOTAL + 4 * k, totalX, y, columnWidth));
    }
    return d;
}

DialogTemplate Overrun(const Platform::TextLanguage& t) {
    return TemplatePage(IDD_SYS_OVR, t(text::overrun), kPageWidth, kPageHeight,
                        {
                            TemplateCheck(IDC_OVR_USE, t(text::use), kLabelX, 8, 120, 10, WS_GROUP),
                            TemplateGroup(t(text::ovrAttributes), kLabelX, 26, kGroupWidth, 34),
                            TemplateCheck(IDC_OVR_TA_FPU, t(text::fpu), kButtonX, 42, 200),
                            TemplateGroup(t(text::language), kLabelX, 66, kGroupWidth, 50),
                            TemplateFirstRadio(IDC_OVR_TA_HLNG, t(text::hlng), kButtonX, 82, 200),
                            TemplateRadio(IDC_OVR_TA_ASM, t(text::assembly), kButtonX, 98, 200),
                            TemplateLabel(t(text::handler), kLabelX, 129, kLabelWidth),
                            TemplateMasked(IDC_OVRHDR, kFieldX, 126, kFieldWidth),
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
    KernelStdSysResources r({View(t), General(t), IdMax(t), Overrun(t)});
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
    };
    return texts;
}

GUI::ZoltpFormSpec KernelStdSysPageSpec(UINT id, UINT caption) {
    GUI::ZoltpFormSpec spec{id, caption, GUI::ZoltpFormKind::Page, kPageWidth, kPageHeight};
    spec.placedGroups = true;
    return spec;
}

void KernelStdAddSysResources(Platform::ResourceTable& table) {
    ZoltpAddPageResources(table, KernelStdSysResourcesFor(table.language));
    ZoltpAddTexts(table, KernelStdSysTexts());
}
