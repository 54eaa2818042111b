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

GUI::ZoltpFormSpec KernelStdSysPageSpec(UINT id, UINT caption, short cy) {
    GUI::ZoltpFormSpec spec{id, caption, GUI::ZoltpFormKind::Page, kPageWidth, cy ? cy : kPageHeight};
    spec.placedGroups = true;
    return spec;
}

void KernelStdAddSysResources(Platform::ResourceTable& table) {
    ZoltpAddPageResources(table, KernelStdSysResourcesFor(table.language));
    ZoltpAddTexts(table, KernelStdSysTexts());
}

// The rows of the ID maximum page fill the ids up to the overrun handler's.
static_assert(IDS_SYS_OVERRUN == IDS_SYS_IDMAX_ROW + kIdMaxRows);
