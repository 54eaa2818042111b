#include "Configurator/FrameResources.h"

#include "Configurator/HostResources.h"
#include "Platform/Gui/Resources.h"

namespace {

// The toolbar's buttons: 16 x 15 images side by side in bitmap 313.
constexpr int kButton = 16;
constexpr int kButtonHeight = 15;

} // namespace

void AddFrameResources(Platform::ResourceTable& t) {
    t.strings.insert(t.strings.end(),
                     {
                         {IDS_TOOLBAR_STANDARD, "標準"},
                         {AFX_IDS_OPENFILE, "開く"},
                         {AFX_IDS_SAVEFILE, "名前を付けて保存"},
                         // Prompts: the status text, then the tool tip.
                         {ID_FILE_NEW_PROJECT, "新しいプロジェクトを作成します\nプロジェクトの新規作成"},
                         {ID_FILE_OPEN_PROJECT, "既存のプロジェクトを開きます\n開く"},
                         {ID_FILE_SAVE_PROJECT, "プロジェクトを保存します\n保存"},
                         {ID_GENERATE_SOURCE, "ソースを生成します\nソース生成"},
                         {ID_PROJECT_PROPERTIES, "プロジェクトのプロパティを設定します\nプロパティ"},
                         {ID_HELP_VIEW, "ヘルプを表示します\nヘルプの表示"},
                         {ID_APP_ABOUT, "バージョン情報を表示します\nバージョン情報"},
                     });
    t.menus = {
        {IDR_MAINFRAME,
         {
             {0, "ファイル(&F)", MF_POPUP},
             {0, "新規作成(&N)", MF_POPUP},
             {ID_FILE_NEW_PROJECT, "プロジェクト(&P)...\tCtrl+Shift+N", MF_END},
             {ID_FILE_OPEN_PROJECT, "開く(&O)...\tCtrl+Shift+O", 0},
             {ID_FILE_CLOSE_PROJECT, "プロジェクトを閉じる(&T)", 0},
             {0, "", MF_SEPARATOR},
             {ID_FILE_SAVE_PROJECT, "プロジェクトを保存する(&S)\tCtrl+S", 0},
             {0, "", MF_SEPARATOR},
             {ID_APP_EXIT, "終了(&X)\tAlt+F4", MF_END},
             {0, "表示(&V)", MF_POPUP},
             {ID_VIEW_TOOLBAR, "ツールバー(&T)", 0},
             {ID_VIEW_STATUS_BAR, "ステータス バー(&S)", 0},
             {0, "", MF_SEPARATOR},
             {ID_VIEW_APPLOOK_WIN_2000, "Windows 2000(&2)", 0},
             {ID_VIEW_APPLOOK_OFF_XP, "Office XP(&X)", 0},
             {ID_VIEW_APPLOOK_WIN_XP, "Windows XP(&W)", 0},
             {ID_VIEW_APPLOOK_OFF_2003, "Office 2003(&3)", 0},
             {ID_VIEW_APPLOOK_VS_2005, "Visual Studio 200&5", 0},
             {ID_VIEW_APPLOOK_VS_2008, "Visual Studio 200&8", 0},
             {0, "Office 2007(&7)", MF_POPUP | MF_END},
             {ID_VIEW_APPLOOK_OFF_2007_BLUE, "青のスタイル(&B)", 0},
             {ID_VIEW_APPLOOK_OFF_2007_BLACK, "黒のスタイル(&L)", 0},
             {ID_VIEW_APPLOOK_OFF_2007_SILVER, "シルバーのスタイル(&S)", 0},
             {ID_VIEW_APPLOOK_OFF_2007_AQUA, "水色のスタイル(&A)", MF_END},
             {0, "プロジェクト(&P)", MF_POPUP},
             {ID_GENERATE_SOURCE, "ソース生成(&G)\tF7", 0},
             {ID_PROJECT_PROPERTIES, "プロパティ(&P)...\tAlt+F7", MF_END},
             {0, "コンパイラ(&C)", MF_POPUP},
             {ID_COMPILER_PLACEHOLDER, "DUMMY", MF_END},
             {0, "ツール(&T)", MF_POPUP},
             {ID_TOOLS_OPTIONS, "オプション(&O)...", MF_END},
             {0, "ヘルプ(&H)", MF_POPUP | MF_END},
             {ID_HELP_VIEW, "ヘルプの表示(&V)\tCtrl+F1", 0},
             {ID_APP_ABOUT, "バージョン情報(&A)...", MF_END},
         }},
        {IDR_OUTPUT_POPUP,
         {
             {0, "ポップアップ", MF_POPUP | MF_END},
             {ID_EDIT_COPY, "コピー(&C)\t\tCtrl+C", 0},
             {ID_EDIT_CLEAR, "クリア(&D)\tDel", MF_END},
         }},
    };
    t.accelerators = {
        {IDR_MAINFRAME,
         {
             {FVIRTKEY, VK_F6, ID_NEXT_PANE},
             {FVIRTKEY | FSHIFT, VK_F6, ID_PREV_PANE},
             {FVIRTKEY | FALT, VK_F4, ID_APP_EXIT},
             {FVIRTKEY | FCONTROL | FSHIFT, 'N', ID_FILE_NEW_PROJECT},
             {FVIRTKEY | FCONTROL | FSHIFT, 'O', ID_FILE_OPEN_PROJECT},
             {FVIRTKEY | FCONTROL, 'S', ID_FILE_SAVE_PROJECT},
             {FVIRTKEY, VK_F7, ID_GENERATE_SOURCE},
             {FVIRTKEY | FALT, VK_F7, ID_PROJECT_PROPERTIES},
             {FVIRTKEY | FCONTROL, VK_F1, ID_HELP_VIEW},
         }},
    };
    t.toolbars = {
        {IDR_MAINFRAME,
         kButton,
         kButtonHeight,
         {ID_FILE_NEW_PROJECT, ID_FILE_OPEN_PROJECT, ID_FILE_SAVE_PROJECT, ID_SEPARATOR, ID_GENERATE_SOURCE,
          ID_PROJECT_PROPERTIES, ID_SEPARATOR, ID_HELP_VIEW, ID_APP_ABOUT}},
    };
}
