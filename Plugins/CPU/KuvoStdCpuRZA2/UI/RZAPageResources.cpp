#include "Plugins/CPU/KuvoStdCpuRZA2/UI/RZAPageResources.h"

#include "Plugins/CPU/KuvoStdCpuRZA2/UI/RZAPageIds.h"

#include "PluginFramework/Gui/ZoltpTemplates.h"

// The views that only hold a sheet, placed by hand (dialog units), the
// strings of the page tree and the list's columns, and the texts of the
// pages declared as rows.

namespace {

using Platform::ControlTemplate;
using Platform::DialogTemplate;
using namespace GUI;

// Every text of the resources, each in both languages.
namespace text {

// Core pages.
constexpr Platform::Bilingual handlerNumber{"ハンドラ番号", "Handler number"};
constexpr Platform::Bilingual exceptionType{"例外タイプ", "Exception type"};
constexpr Platform::Bilingual startAddress{"起動番地", "Start address"};
// Page tree.
constexpr Platform::Bilingual clock{"クロック", "Clock"};
constexpr Platform::Bilingual cyclicTimer{"周期タイマ", "Cyclic timer"};

} // namespace text

DialogTemplate View(UINT id, short cx, short cy, std::vector<ControlTemplate> controls) {
    return TemplatePage(id, "", cx, cy, std::move(controls));
}

// The core page: a sheet of the exception and low-power pages in place of
// the hidden frame, as wide as the host frame's view area at its default size.
DialogTemplate CoreView() {
    return View(IDD_CORE_VIEW, 423, 313,
                {TemplateHidden(TemplateStatic(IDC_CORE_SHEET_FRAME, "", 7, 7, 409, 306, SS_BLACKFRAME))});
}

DialogTemplate GpioView() {
    return View(IDD_GPIO_VIEW, 418, 273,
                {TemplateStatic(IDC_GPIO_SHEET_FRAME, "", 7, 7, 404, 259, SS_BLACKFRAME)});
}

RZAPageResources Build(const Platform::TextLanguage& t) {
    RZAPageResources r({CoreView(), GpioView()});
    r.strings = {
        {IDS_RZA_PAGE_CORE, "Cortex-A%d"},
        {IDS_RZA_PAGE_CLOCK, t(text::clock)},
        {IDS_RZA_PAGE_TIMER, t(text::cyclicTimer)},
        {IDS_RZA_COLUMN_EXCNO, t(text::handlerNumber)},
        {IDS_RZA_COLUMN_EXCTYPE, t(text::exceptionType)},
        {IDS_RZA_COLUMN_EXCHDR, t(text::startAddress)},
        {IDS_RZA_PAGE_ETHER, "Ethernet"},
        {IDS_RZA_PAGE_GPIO, "GPIO Port"},
        {IDS_RZA_PAGE_SCIF, "SCIF"},
    };
    return r;
}

} // namespace

const RZAPageResources& RZAPageResourcesFor(LANGID language) {
    // Made on first use: the tables that list them are statics of other files.
    static const ZoltpLanguageBlocks blocks(Build, Platform::TextLanguage(1041),
                                            Platform::TextLanguage(1033));
    return blocks.For(language);
}

const std::vector<Platform::TextPair>& RZAPageTexts() {
    static const std::vector<Platform::TextPair> texts = {
        {IDS_RZA_LOWPOWER, "低消費電力モード", "Low-power mode"},
        {IDS_RZA_GPIO_PORT, "P0_m", "P0_m"},
        {IDS_RZA_PIN_INTERRUPT, "端子割り込み入力機能選択", "Pin interrupt input"},
        {IDS_RZA_PIN_FIRST, "00", "00"},
        {IDS_RZA_PIN_OTHER, "P0_0", "P0_0"},
        {IDS_RZA_EXCEPTION_HANDLER, "例外ハンドラ", "Exception handler"},
        {IDS_RZA_FUNCTION_NAME, "関数名", "Function name"},
        {IDS_RZA_ETH_INTNO, "割込み番号", "Interrupt number"},
        {IDS_RZA_ETH_DEFAULTS, "初期設定に戻す", "Restore defaults"},
        {IDS_RZA_HZ, "(Hz)", "(Hz)"},
        {IDS_RZA_EXCEPTIONS, "CPU例外ハンドラ", "CPU exception handlers"},
        {IDS_RZA_UART_FIFO, "FIFO制御", "FIFO control"},
        {IDS_RZA_CLK_PLACEHOLDER, "スタティック", "Static"},
        {IDS_RZA_CLK_FACTOR, "x5", "x5"},
        {IDS_RZA_CLK_CKIO, "CKIO", "CKIO"},
        {IDS_RZA_CLK_ICLK, "CPUクロック", "CPU clock"},
        {IDS_RZA_CLK_GCLK, "画像処理クロック", "Image clock"},
        {IDS_RZA_CLK_BCLK, "内部バスクロック", "Bus clock"},
        {IDS_RZA_CLK_P1CLK, "周辺クロック(P1)", "Peripheral (P1)"},
        {IDS_RZA_CLK_P0CLK, "周辺クロック(P0)", "Peripheral (P0)"},
    };
    return texts;
}

void RZAAddPageResources(Platform::ResourceTable& table) {
    ZoltpAddPageResources(table, RZAPageResourcesFor(table.language));
    // The texts of the pages made from rows.
    ZoltpAddTexts(table, RZAPageTexts());
}
