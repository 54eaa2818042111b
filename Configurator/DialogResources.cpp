/*
 * Builds the host's dialog templates and strings as plain data, in Japanese and English, and
 * appends them to a resource table. One function per dialog returns its template, with the
 * translated texts picked by the TextLanguage it is given. Dialogs runs these functions for one
 * language and keeps the results together with a list of pointers to them. AddDialogResources
 * makes one Dialogs per language, which lives until the program ends, and gives the table the list
 * that suits its language. The table's language must therefore be set before that call.
 */
#include "Configurator/DialogResources.h"

#include "Configurator/HostResources.h"
#include "Platform/Resources.h"
#include "Platform/TextPairs.h"

#include <vector>

using Platform::Ctl;

namespace {

// A page has no frame, caption or closing buttons of its own, since it lies inside another window.
constexpr DWORD kPage = WS_CHILD;
constexpr DWORD kPopup = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
// Without ES_AUTOHSCROLL an edit accepts no more text than fits its width, too little for a long
// path.
constexpr DWORD kField = WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
// LVS_SHOWSELALWAYS keeps the selected row marked while another control has the focus.
constexpr DWORD kReportList =
    LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER | WS_BORDER | WS_TABSTOP;
// Extended list styles have their own bit space: LVS_EX_GRIDLINES and LVS_REPORT are both 1. They
// go into a row's last field and must not be joined with kReportList.
constexpr DWORD kGridRows = LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES;
// TVS_HASBUTTONS alone gives top-level items no expand button; TVS_LINESATROOT is needed as well.
constexpr DWORD kTree =
    TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP;

// The layout keeps a margin of 7 units: the list spans 7 to 323 of 330, and the OK button also
// ends at 273 + 50 = 323. Control 1010 needs SS_NOTIFY because a static control otherwise reports
// no clicks.
Platform::DialogTemplate AboutBox(const Platform::TextLanguage& t) {
    return {IDD_ABOUTBOX,
            t("KuvoConfiguratorのバージョン情報", "About KuvoConfigurator"),
            330,
            200,
            kPopup,
            "MS UI Gothic",
            9,
            {
                {IDC_STATIC, Ctl::Static, "#128", 11, 10, 21, 20, SS_ICON}, // the program's icon
                {1002, Ctl::Static, "", 44, 10, 279, 8},
                {1003, Ctl::Static, "", 44, 22, 279, 8},
                {1004, Ctl::Static, "", 44, 34, 279, 8},
                {1010, Ctl::Static, "", 44, 46, 279, 8, SS_NOTIFY},
                {IDC_STATIC, Ctl::Static, t("インストールされているプラグイン：", "Installed plug-ins:"), 7,
                 62, 200, 8},
                {1022, Ctl::ListView, "", 7, 73, 316, 100, kReportList},
                {1023, Ctl::PushButton, t("情報のコピー", "Copy Info"), 7, 179, 60, 14, WS_TABSTOP},
                {IDOK, Ctl::DefPushButton, "OK", 273, 179, 50, 14, WS_TABSTOP | WS_GROUP},
            }};
}

// The path edit and the console check box are indented to 24, under the check box at 14 that they
// belong to. Control ids are unique only within one dialog: 1022 is a check box here and a list in
// the about box.
Platform::DialogTemplate ProjectGeneral(const Platform::TextLanguage& t) {
    return {IDD_PROJECT_GENERAL,
            t("全般", "General"),
            290,
            110,
            kPage,
            "MS UI Gothic",
            9,
            {
                {IDC_STATIC, Ctl::Static, t("ソース生成の動作", "Source generation"), 7, 7, 80, 8},
                {IDC_STATIC, Ctl::Frame, "", 90, 11, 193, 1, SS_ETCHEDHORZ},
                {1022, Ctl::AutoCheckBox,
                 t("ソース生成後、バッチまたはEXEファイルを実行",
                   "Run a batch or EXE file after source generation"),
                 14, 22, 190, 10, WS_TABSTOP},
                {1023, Ctl::Edit, "", 24, 36, 236, 14, kField},
                {1026, Ctl::PushButton, "...", 263, 36, 20, 14, WS_TABSTOP},
                {1025, Ctl::AutoCheckBox, t("コンソールウィンドウを表示する", "Show the console window"), 24,
                 56, 140, 10, WS_TABSTOP},
                {1024, Ctl::AutoCheckBox,
                 t("登録したリソース情報をJSONファイル出力", "Write the registered resources as JSON files"),
                 14, 74, 165, 10, WS_TABSTOP},
            }};
}

// Has the same 400 by 230 size as the CPU page. The combo box height of 100 includes its
// dropped-down list, not just the closed field.
Platform::DialogTemplate WizardRtos(const Platform::TextLanguage& t) {
    return {
        IDD_WIZARD_RTOS,
        t("OSの選択", "Choose the OS"),
        400,
        230,
        kPage,
        "MS UI Gothic",
        9,
        {
            {IDC_STATIC, Ctl::Static, t("使用するRTOSを選択します", "Choose the RTOS to use"), 7, 7, 200, 8},
            {1011, Ctl::ComboBox, "", 7, 19, 180, 100, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
        }};
}

// The tree on the left and the target list on the right both end at 138 (18 + 120 and 85 + 53),
// above the full-width add-on list. That list has single selection like the other, so its check
// boxes are what lets several add-ons be chosen at once.
Platform::DialogTemplate WizardCpu(const Platform::TextLanguage& t) {
    return {IDD_WIZARD_CPU,
            t("CPUの選択", "Choose the CPU"),
            400,
            230,
            kPage,
            "MS UI Gothic",
            9,
            {
                {IDC_STATIC, Ctl::Static, t("CPUを選択します", "Choose the CPU"), 7, 7, 140, 8},
                {1012, Ctl::TreeView, "", 7, 18, 140, 120, kTree},
                {IDC_STATIC, Ctl::Static, t("説明", "Description"), 154, 7, 100, 8},
                {1021, Ctl::Edit, "", 154, 18, 239, 50,
                 ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL | WS_BORDER | WS_TABSTOP},
                {IDC_STATIC, Ctl::Static, t("ターゲットを選択します", "Choose the target"), 154, 74, 200, 8},
                {1013, Ctl::ListView, "", 154, 85, 239, 53, kReportList, kGridRows},
                {IDC_STATIC, Ctl::Static,
                 t("追加アドオンまたはミドルウェアを選択します", "Choose additional add-ons or middleware"),
                 7, 145, 300, 8},
                {1015, Ctl::ListView, "", 7, 156, 386, 67, kReportList, kGridRows | LVS_EX_CHECKBOXES},
            }};
}

// CBS_SORT orders the languages by their shown names, so an item's position differs from the order
// of adding and cannot identify a language.
Platform::DialogTemplate OptionI18N(const Platform::TextLanguage& t) {
    return {
        IDD_OPTION_I18N,
        t("国際対応の設定", "International Settings"),
        290,
        110,
        kPage,
        "MS UI Gothic",
        9,
        {
            {IDC_STATIC, Ctl::Static,
             t("ユーザーインターフェイス用の言語を選択してください:",
               "Choose the language of the user interface:"),
             7, 7, 276, 8},
            {1016, Ctl::ComboBox, "", 7, 19, 200, 100, CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL | WS_TABSTOP},
            {IDC_STATIC, Ctl::Static,
             t("この設定の変更は、アプリケーションを再起動したときに有効になります",
               "A change of this setting takes effect when the application is restarted"),
             7, 42, 276, 16},
        }};
}

// The folder edit is read-only rather than disabled, so that a long path can still be scrolled and
// copied. It ends at 101 + 14 = 115, which is why this page is 120 high and not 110.
Platform::DialogTemplate OptionSourceGen(const Platform::TextLanguage& t) {
    return {
        IDD_OPTION_SOURCEGEN,
        t("全般", "General"),
        290,
        120,
        kPage,
        "MS UI Gothic",
        9,
        {
            {IDC_STATIC, Ctl::Static, t("ソース生成の動作", "Source generation"), 7, 7, 80, 8},
            {IDC_STATIC, Ctl::Frame, "", 90, 11, 193, 1, SS_ETCHEDHORZ},
            {1017, Ctl::AutoCheckBox, t("既存のmain.cをバックアップする", "Back up an existing main.c"), 14,
             22, 140, 10, WS_TABSTOP},
            {IDC_STATIC, Ctl::Static,
             t("バックアップファイルの拡張子(3文字):", "Backup file extension (3 characters):"), 24, 38, 150,
             8},
            {1019, Ctl::MaskedEdit, "", 176, 35, 40, 14, kField},
            {1020, Ctl::AutoCheckBox,
             t("ソース生成した先のフォルダを記憶する", "Remember the folder the sources were generated into"),
             14, 56, 165, 10, WS_TABSTOP},
            {1018, Ctl::AutoCheckBox,
             t("ソース生成後、出力先フォルダを開く", "Open the output folder after source generation"), 14,
             72, 155, 10, WS_TABSTOP},
            {IDC_STATIC, Ctl::Static, t("現在のフォルダ:", "Current folder:"), 14, 90, 80, 8},
            {1021, Ctl::Edit, "", 14, 101, 269, 14, kField | ES_READONLY},
        }};
}

// The sheet places the tree, its pages and the buttons once it knows the
// size of its largest page.
Platform::DialogTemplate TreeSheet(const Platform::TextLanguage& t) {
    // The numbers are only a starting layout: a page of 290 units placed right at the tree's edge,
    // 107, would already reach 397 of the 400.
    return {IDD_TREE_SHEET,
            "",
            400,
            200,
            kPopup,
            "MS UI Gothic",
            9,
            {
                {IDC_TREE_SHEET_TREE, Ctl::TreeView, "", 7, 7, 100, 160, kTree},
                {IDOK, Ctl::DefPushButton, "OK", 289, 179, 50, 14, WS_TABSTOP | WS_GROUP},
                {IDCANCEL, Ctl::PushButton, t("キャンセル", "Cancel"), 343, 179, 50, 14, WS_TABSTOP},
            }};
}

// The dialogs in one language, kept for the table that lists them.
struct Dialogs {
    // The members are initialised in the order of their declaration, so templates is complete
    // before the body takes addresses from it.
    explicit Dialogs(const Platform::TextLanguage& t)
        : templates{AboutBox(t),   ProjectGeneral(t),  WizardRtos(t), WizardCpu(t),
                    OptionI18N(t), OptionSourceGen(t), TreeSheet(t)} {
        // Must loop by reference; the address of a loop copy would dangle after each step.
        for (const Platform::DialogTemplate& d : templates)
            list.push_back(&d);
    }
    // A copied list would still point into the templates of the object it was copied from.
    Dialogs(const Dialogs&) = delete;
    Dialogs& operator=(const Dialogs&) = delete;
    // Must not grow or shrink after construction, since a reallocation would invalidate the
    // pointers in list.
    std::vector<Platform::DialogTemplate> templates;
    std::vector<const Platform::DialogTemplate*> list;
};

} // namespace

// Each row gives the id, the Japanese text and the English text. Both texts must keep the same
// format specifiers, such as %ld, because one caller's argument serves either language. Language
// ids have 16 bits, so adding kLanguageNameBase puts their names above every 16-bit string id:
// 1033 becomes 65536 + 1033 = 66569.
const std::vector<Platform::TextPair>& HostDialogTexts() {
    static const std::vector<Platform::TextPair> texts = {
        {IDS_WIZARD_CAPTION, "新規プロジェクト", "New Project"},
        {IDS_WIZARD_RTOS, "OSの選択", "Choose the OS"},
        {IDS_WIZARD_CPU, "CPUの選択", "Choose the CPU"},
        {IDS_ABOUT_LINK_TIP, "Morvane ホームページ", "Morvane home page"},
        {IDS_OPTIONS_CAPTION, "オプション", "Options"},
        {IDS_OPTIONS_ENVIRONMENT, "環境", "Environment"},
        {IDS_OPTIONS_I18N, "国際対応の設定", "International Settings"},
        {IDS_OPTIONS_SOURCEGEN, "ソース生成", "Source Generation"},
        {IDS_OPTIONS_SOURCEGEN_GENERAL, "全般", "General"},
        {IDS_CLIPBOARD_SET_FAILED, "クリップボードへの登録に失敗しました： %ld",
         "Putting the data on the clipboard failed: %ld"},
        {IDS_ABOUT_PLUGIN_FILE, "プラグインファイル", "Plug-in file"},
        {IDS_ABOUT_VERSION, "バージョン", "Version"},
        {IDS_PROPERTIES_CAPTION, "プロジェクトのプロパティページ", "Project Property Pages"},
        {IDS_PROPERTIES_PROJECT, "プロジェクト", "Project"},
        {IDS_PROPERTIES_GENERAL, "全般", "General"},
        // Language names, shown where the user picks a UI language.
        {kLanguageNameBase + 1028, "中国語 (繁体字、台湾)", "Chinese (Traditional, Taiwan)"},
        {kLanguageNameBase + 1031, "ドイツ語 (ドイツ)", "German (Germany)"},
        {kLanguageNameBase + 1033, "英語 (米国)", "English (United States)"},
        {kLanguageNameBase + 1036, "フランス語 (フランス)", "French (France)"},
        {kLanguageNameBase + 1040, "イタリア語 (イタリア)", "Italian (Italy)"},
        {kLanguageNameBase + 1041, "日本語 (日本)", "Japanese (Japan)"},
        {kLanguageNameBase + 1042, "韓国語 (韓国)", "Korean (Korea)"},
        {kLanguageNameBase + 1046, "ポルトガル語 (ブラジル)", "Portuguese (Brazil)"},
        {kLanguageNameBase + 1049, "ロシア語 (ロシア)", "Russian (Russia)"},
        {kLanguageNameBase + 1054, "タイ語 (タイ)", "Thai (Thailand)"},
        {kLanguageNameBase + 1057, "インドネシア語 (インドネシア)", "Indonesian (Indonesia)"},
        {kLanguageNameBase + 1066, "ベトナム語 (ベトナム)", "Vietnamese (Vietnam)"},
        {kLanguageNameBase + 2052, "中国語 (簡体字、中国)", "Chinese (Simplified, China)"},
        {kLanguageNameBase + 2057, "英語 (英国)", "English (United Kingdom)"},
        {kLanguageNameBase + 3082, "スペイン語 (スペイン)", "Spanish (Spain)"},
    };
    return texts;
}

// Appends to what the table already holds and checks for no duplicates, so a second call on the
// same table would list everything twice.
void AddDialogResources(Platform::ResourceTable& t) {
    const std::vector<Platform::StringResource> strings = Platform::StringsIn(t.language, HostDialogTexts());
    t.strings.insert(t.strings.end(), strings.begin(), strings.end());
    // Made on first use, each language once: the tables that list them are
    // statics of other files.
    static const Dialogs japanese(Platform::TextLanguage(1041));
    // Both languages are built on the first call, whichever one the table wants; later calls with
    // another language reuse them.
    static const Dialogs english(Platform::TextLanguage(1033));
    // Japanese is the fallback for each language that TakesEnglish turns down.
    const Dialogs& dialogs = Platform::TakesEnglish(t.language) ? english : japanese;
    // Only pointers are appended, and the table does not own the templates. They stay valid
    // because both Dialogs objects are static; a local object here would leave them dangling.
    t.dialogs.insert(t.dialogs.end(), dialogs.list.begin(), dialogs.list.end());
}
