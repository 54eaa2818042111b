// The RZ/A2 plug-in's own texts (those of the project data, the checks and
// the generation), each once with its Japanese and its English side by side.
// The tables in either language are assembled in lang/ with the pages' texts.

#include "Plugins/CPU/KuvoStdCpuRZA2/Model/PluginResourceTable.h"

#include "Platform/TextPairs.h"

// Each entry is an id, the Japanese text and the English text, in that order. The placeholders of
// a pair match in number, type and order, because arguments are given by position: a translation
// that swapped two of them would show the values in each other's place. Most counts are %s, not
// %d, and so take text: IDS_RZA_TOO_MANY_CHANNELS with "UART", "6" and "5" gives "UART elements:
// 6, but the chip has 5 channels." In the object texts "%s%s" puts the ID and its values side by
// side, so any space between them must come with the values.
const std::vector<Platform::TextPair>& PluginTexts() {
    // Made on first use: the tables made of it are statics of other files.
    static const std::vector<Platform::TextPair> texts = {
        {IDS_RZA_PLUGIN_FILE_ERROR, "Error: File %s\nMessage: %s", "Error: File %s\nMessage: %s"},
        {IDS_RZA_SUCCESS, "成功", "Success"},
        {IDS_RZA_FAILURE, "失敗", "Failure"},
        {IDS_RZA_DEVICE_ID_EMPTY, "デバイスIDが空白です。", "The device ID is empty."},
        {IDS_RZA_FLOW_LEVELS, "受信バッファサイズ > XOFF送信レベル > XON送信レベル になっていません。",
         "Receive buffer size > XOFF level > XON level does not hold."},
        {IDS_RZA_IPL_RANGE, "割込みレベルは%d - %dの範囲内でかつ%d刻みで設定してください。",
         "Set the interrupt level between %d and %d in steps of %d."},
        {IDS_RZA_CHIP_NOT_LISTED,
         "チップ \"%s\" がチップカタログにありません。チップのファイルは生成されません。",
         "The chip \"%s\" is not in the chip catalogue. No chip files are generated."},
        {IDS_RZA_CHIP_DESCRIPTION_UNREADABLE,
         "チップ \"%s\" の定義ファイル \"%s\" を読み込めません (%s)。チップのファイルは生成されません。",
         "The chip \"%s\": its description \"%s\" cannot be read (%s). No chip files are generated."},
        {IDS_RZA_DESCRIPTION_UNREADABLE,
         "定義ファイル \"%s\" を読み込めません (%s)。チップのファイルは生成されません。",
         "The description \"%s\" cannot be read (%s). No chip files are generated."},
        {IDS_RZA_NO_SETTINGS_ELEMENT, "Settings 要素がありません", "no Settings element"},
        {IDS_RZA_OBJECT_DIFFERS, "%s には %s %s%s が必要ですが、カーネルにあるのは %s%s です。",
         "%s needs %s %s%s; the kernel has %s%s"},
        {IDS_RZA_OBJECT_MISSING, "%s には %s %s%s が必要ですが、カーネルにありません。",
         "%s needs %s %s%s; the kernel has none"},
        {IDS_RZA_OBJECT_LEFT, "%s は使用していませんが、カーネルに %s %s が残っています。",
         "%s is not used; the kernel still has %s %s"},
        {IDS_RZA_SETTING_TIMER, "タイマチャネル%d", "timer channel %d"},
        {IDS_RZA_KIND_ISR, "ISR", "ISR"},
        {IDS_RZA_KIND_TASK, "タスク", "task"},
        {IDS_RZA_KIND_EVENT_FLAG, "イベントフラグ", "event flag"},
        {IDS_RZA_KIND_MAILBOX, "メールボックス", "mailbox"},
        {IDS_RZA_KIND_DEVICE, "デバイス", "device"},
        {IDS_RZA_FIELD_INTERRUPT, "割込み番号", "interrupt"},
        {IDS_RZA_FIELD_LEVEL, "割込みレベル", "level"},
        {IDS_RZA_FIELD_ROUTINE, "関数", "routine"},
        {IDS_RZA_FIELD_EXINF, "拡張情報", "extended information"},
        {IDS_RZA_FIELD_ATTRIBUTE, "属性", "attribute"},
        {IDS_RZA_FIELD_PATTERN, "初期パターン", "initial pattern"},
        {IDS_RZA_FIELD_MAXMPRI, "最大メッセージ優先度", "maximum message priority"},
        {IDS_RZA_FIELD_CONTROL_BLOCK, "制御ブロック", "control block"},
        {IDS_RZA_TOO_MANY_CHANNELS, "%s 要素が %s 個ありますが、チップのチャネルは %s 個です。",
         "%s elements: %s, but the chip has %s channels."},
        {IDS_RZA_CONTROL_CHARACTER, "制御文字があります。", "holds a control character."},
        {IDS_RZA_NO_SUCH_PIN, "チップにこの端子はありません。", "the chip has no such pin."},
        {IDS_RZA_NOT_A_ROUTINE,
         "C の関数名でもアドレス (10 進数か 0x と 16 進数、0～0xFFFFFFFF) でもありません。",
         "neither a C function name nor an address (decimal digits, or 0x and hexadecimal digits, up to "
         "0xFFFFFFFF)."},
        {IDS_RZA_NAME_OF_CPU_FILES,
         "CPU のファイルが使う名前 (rza2m_ か RZA2M_ で始まる名前、<stdint.h> の名前) です。",
         "a name the CPU's files use (one beginning with rza2m_ or RZA2M_, or one of <stdint.h>)."},
        {IDS_RZA_NAME_OF_KERNEL, "カーネルの %s が、型の違う関数として使っている名前です。",
         "a name the kernel's %s uses for a routine of another type."},
        {IDS_RZA_BUFFERS_TOO_LARGE,
         "バッファ %s 個 × %s バイトは、ターゲットの配列の上限 %s バイトを超えます。",
         "%s buffers of %s bytes exceed the %s bytes an array of the target holds."},
        {IDS_RZA_TICK_TOO_LONG, "1 ティックはタイマの %s カウントで、32 ビットに収まりません。",
         "one tick is %s timer counts, more than 32 bits hold."},
        {IDS_RZA_DESCRIPTION_VALUE,
         "定義ファイル \"%s\" の %s: %s = \"%s\": %s チップのファイルは生成されません。",
         "The description \"%s\", %s: %s = \"%s\": %s No chip files are generated."},
        {IDS_RZA_DEVICE_OF_KERNEL, "%s のデバイスはカーネルでは %s です。",
         "%s's device is %s in the kernel."},
        {IDS_RZA_SECTION_KEPT,
         "%s\nそのため CPU の設定ページはありません。CPU の設定は、読み込んだまま変えずに保存されます。",
         "%s\nTherefore there are no CPU pages. The CPU settings are saved unchanged, as they were read."},
    };
    // The reference stays valid until the program ends, and a static that called this while being
    // built is destroyed before the list is. Entries are grouped by use, not sorted by id: 1104
    // and 1034 stand last. The ids from 1008 to 1140 have their texts here, while the row labels
    // from 9100 on have none. Some entries are pieces for other texts: "no Settings element" has
    // no full stop because it fits inside the brackets of "cannot be read (%s)", whereas "holds a
    // control character." brings its own, since IDS_RZA_DESCRIPTION_VALUE goes straight on with
    // "No chip files are generated."
    return texts;
}
