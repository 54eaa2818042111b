#include "Configurator/DialogResources.h"

#include "Configurator/HostResources.h"
#include "Platform/Gui/Resources.h"

using Platform::Ctl;

namespace {

constexpr DWORD kPage = WS_CHILD;
constexpr DWORD kPopup = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr DWORD kField = WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
constexpr DWORD kReportList =
    LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER | WS_BORDER | WS_TABSTOP;
constexpr DWORD kGridRows = LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES;
constexpr DWORD kTree =
    TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP;

const Platform::DialogTemplate kAboutBox = {
    IDD_ABOUTBOX,
    "KuvoConfiguratorのバージョン情報",
    330,
    200,
    kPopup,
    "MS UI Gothic",
    9,
    {
        {1002, Ctl::Static, "", 14, 10, 300, 8},
        {1003, Ctl::Static, "", 14, 22, 300, 8},
        {1004, Ctl::Static, "", 14, 34, 300, 8},
        {1010, Ctl::Static, "", 14, 46, 300, 8, SS_NOTIFY},
        {IDC_STATIC, Ctl::Static, "インストールされているプラグイン：", 7, 62, 200, 8},
        {1022, Ctl::ListView, "", 7, 73, 316, 100, kReportList},
        {1023, Ctl::PushButton, "情報のコピー", 7, 179, 60, 14, WS_TABSTOP},
        {IDOK, Ctl::DefPushButton, "OK", 273, 179, 50, 14, WS_TABSTOP | WS_GROUP},
    }};

const Platform::DialogTemplate kProjectGeneral = {
    IDD_PROJECT_GENERAL,
    "全般",
    290,
    110,
    kPage,
    "MS UI Gothic",
    9,
    {
        {IDC_STATIC, Ctl::Static, "ソース生成の動作", 7, 7, 80, 8},
        {IDC_STATIC, Ctl::Frame, "", 90, 11, 193, 1, SS_ETCHEDHORZ},
        {1022, Ctl::AutoCheckBox, "ソース生成後、バッチまたはEXEファイルを実行", 14, 22, 190, 10, WS_TABSTOP},
        {1023, Ctl::Edit, "", 24, 36, 236, 14, kField},
        {1026, Ctl::PushButton, "...", 263, 36, 20, 14, WS_TABSTOP},
        {1025, Ctl::AutoCheckBox, "コンソールウィンドウを表示する", 24, 56, 140, 10, WS_TABSTOP},
        {1024, Ctl::AutoCheckBox, "登録したリソース情報をJSONファイル出力", 14, 74, 165, 10, WS_TABSTOP},
    }};

const Platform::DialogTemplate kWizardRtos = {
    IDD_WIZARD_RTOS,
    "OSの選択",
    400,
    230,
    kPage,
    "MS UI Gothic",
    9,
    {
        {IDC_STATIC, Ctl::Static, "使用するRTOSを選択します", 7, 7, 200, 8},
        {1011, Ctl::ComboBox, "", 7, 19, 180, 100, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
    }};

const Platform::DialogTemplate kWizardCpu = {
    IDD_WIZARD_CPU,
    "CPUの選択",
    400,
    230,
    kPage,
    "MS UI Gothic",
    9,
    {
        {IDC_STATIC, Ctl::Static, "CPUを選択します", 7, 7, 140, 8},
        {1012, Ctl::TreeView, "", 7, 18, 140, 120, kTree},
        {IDC_STATIC, Ctl::Static, "説明", 154, 7, 100, 8},
        {1021, Ctl::Edit, "", 154, 18, 239, 50,
         ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL | WS_BORDER | WS_TABSTOP},
        {IDC_STATIC, Ctl::Static, "ターゲットを選択します", 154, 74, 200, 8},
        {1013, Ctl::ListView, "", 154, 85, 239, 53, kReportList, kGridRows},
        {IDC_STATIC, Ctl::Static, "追加アドオンまたはミドルウェアを選択します", 7, 145, 300, 8},
        {1015, Ctl::ListView, "", 7, 156, 386, 67, kReportList, kGridRows | LVS_EX_CHECKBOXES},
    }};

const Platform::DialogTemplate kOptionI18N = {
    IDD_OPTION_I18N,
    "国際対応の設定",
    290,
    110,
    kPage,
    "MS UI Gothic",
    9,
    {
        {IDC_STATIC, Ctl::Static, "ユーザーインターフェイス用の言語を選択してください:", 7, 7, 276, 8},
        {1016, Ctl::ComboBox, "", 7, 19, 200, 100, CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL | WS_TABSTOP},
        {IDC_STATIC, Ctl::Static, "この設定の変更は、アプリケーションを再起動したときに有効になります", 7, 42,
         276, 16},
    }};

const Platform::DialogTemplate kOptionSourceGen = {
    IDD_OPTION_SOURCEGEN,
    "全般",
    290,
    120,
    kPage,
    "MS UI Gothic",
    9,
    {
        {IDC_STATIC, Ctl::Static, "ソース生成の動作", 7, 7, 80, 8},
        {IDC_STATIC, Ctl::Frame, "", 90, 11, 193, 1, SS_ETCHEDHORZ},
        {1017, Ctl::AutoCheckBox, "既存のmain.cをバックアップする", 14, 22, 140, 10, WS_TABSTOP},
        {IDC_STATIC, Ctl::Static, "バックアップファイルの拡張子(3文字):", 24, 38, 150, 8},
        {1019, Ctl::MaskedEdit, "", 176, 35, 40, 14, kField},
        {1020, Ctl::AutoCheckBox, "ソース生成した先のフォルダを記憶する", 14, 56, 165, 10, WS_TABSTOP},
        {1018, Ctl::AutoCheckBox, "ソース生成後、出力先フォルダを開く", 14, 72, 155, 10, WS_TABSTOP},
        {IDC_STATIC, Ctl::Static, "現在のフォルダ:", 14, 90, 80, 8},
        {1021, Ctl::Edit, "", 14, 101, 269, 14, kField | ES_READONLY},
    }};

// The sheet places the tree, its pages and the buttons once it knows the
// size of its largest page.
const Platform::DialogTemplate kTreeSheet = {
    IDD_TREE_SHEET,
    "",
    400,
    200,
    kPopup,
    "MS UI Gothic",
    9,
    {
        {IDC_TREE_SHEET_TREE, Ctl::TreeView, "", 7, 7, 100, 160, kTree},
        {IDOK, Ctl::DefPushButton, "OK", 289, 179, 50, 14, WS_TABSTOP | WS_GROUP},
        {IDCANCEL, Ctl::PushButton, "キャンセル", 343, 179, 50, 14, WS_TABSTOP},
    }};

// A folder (vendor) and a chip on magenta, 32 x 16 pixels.
const unsigned char kChipTreePng[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52,
    0x00, 0x00, 0x00, 0x20, 0x00, 0x00, 0x00, 0x10, 0x08, 0x02, 0x00, 0x00, 0x00, 0xf8, 0x62, 0xea,
    0x0e, 0x00, 0x00, 0x00, 0x55, 0x49, 0x44, 0x41, 0x54, 0x78, 0xda, 0x63, 0xf8, 0xcf, 0xf0, 0x9f,
    0xa6, 0x88, 0x81, 0x1e, 0x16, 0x3c, 0xdb, 0x62, 0x83, 0x86, 0x88, 0xd7, 0xbf, 0x6a, 0xd5, 0x2a,
    0xac, 0x24, 0x7d, 0x2d, 0x98, 0x96, 0x27, 0x47, 0x24, 0x42, 0x33, 0x5d, 0x03, 0x07, 0xc0, 0x62,
    0x01, 0xa6, 0x27, 0x30, 0x11, 0xb2, 0x05, 0xab, 0xc0, 0x00, 0x68, 0xd6, 0x89, 0x13, 0x27, 0x30,
    0x2d, 0x80, 0xc8, 0x52, 0x64, 0x01, 0xfd, 0x7c, 0x80, 0x15, 0x8c, 0xfa, 0x60, 0x18, 0xf9, 0x80,
    0xe6, 0x19, 0x8d, 0x58, 0x0b, 0x86, 0x76, 0x69, 0x0a, 0x00, 0x45, 0xe5, 0x65, 0xde, 0xb9, 0x40,
    0x7c, 0xf5, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82,
};

} // namespace

void AddDialogResources(Platform::ResourceTable& t) {
    t.strings.insert(t.strings.end(),
                     {
                         {IDS_WIZARD_CAPTION, "新規プロジェクト"},
                         {IDS_WIZARD_RTOS, "OSの選択"},
                         {IDS_WIZARD_CPU, "CPUの選択"},
                         {IDS_ABOUT_LINK_TIP, "Morvane ホームページ"},
                         {IDS_OPTIONS_CAPTION, "オプション"},
                         {IDS_OPTIONS_ENVIRONMENT, "環境"},
                         {IDS_OPTIONS_I18N, "国際対応の設定"},
                         {IDS_OPTIONS_SOURCEGEN, "ソース生成"},
                         {IDS_OPTIONS_SOURCEGEN_GENERAL, "全般"},
                         {IDS_CLIPBOARD_SET_FAILED, "クリップボードへの登録に失敗しました： %ld"},
                         {IDS_ABOUT_PLUGIN_FILE, "プラグインファイル"},
                         {IDS_ABOUT_VERSION, "バージョン"},
                         {IDS_PROPERTIES_CAPTION, "プロジェクトのプロパティページ"},
                         {IDS_PROPERTIES_PROJECT, "プロジェクト"},
                         {IDS_PROPERTIES_GENERAL, "全般"},
                         // Language names, shown where the user picks a UI language.
                         {kLanguageNameBase + 1028, "中国語 (繁体字、台湾)"},
                         {kLanguageNameBase + 1031, "ドイツ語 (ドイツ)"},
                         {kLanguageNameBase + 1033, "英語 (米国)"},
                         {kLanguageNameBase + 1036, "フランス語 (フランス)"},
                         {kLanguageNameBase + 1040, "イタリア語 (イタリア)"},
                         {kLanguageNameBase + 1041, "日本語 (日本)"},
                         {kLanguageNameBase + 1042, "韓国語 (韓国)"},
                         {kLanguageNameBase + 1046, "ポルトガル語 (ブラジル)"},
                         {kLanguageNameBase + 1049, "ロシア語 (ロシア)"},
                         {kLanguageNameBase + 1054, "タイ語 (タイ)"},
                         {kLanguageNameBase + 1057, "インドネシア語 (インドネシア)"},
                         {kLanguageNameBase + 1066, "ベトナム語 (ベトナム)"},
                         {kLanguageNameBase + 2052, "中国語 (簡体字、中国)"},
                         {kLanguageNameBase + 2057, "英語 (英国)"},
                         {kLanguageNameBase + 3082, "スペイン語 (スペイン)"},
                     });
    t.dialogs.insert(t.dialogs.end(), {&kAboutBox, &kProjectGeneral, &kWizardRtos, &kWizardCpu, &kOptionI18N,
                                       &kOptionSourceGen, &kTreeSheet});
    t.images.push_back({IDB_CHIP_TREE, kChipTreePng, sizeof kChipTreePng});
}
