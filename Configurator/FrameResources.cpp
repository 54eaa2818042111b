/*
 * Keeps the frame's texts, menus, accelerators and toolbar as tables and puts them into a resource
 * table. AddFrameResources does the whole job: it calls AddFrameTexts for the strings and menus,
 * then sets the accelerators and the toolbar, which are the same in both languages. AddFrameTexts
 * can also be called alone for a table that needs only the translated part. The table's language
 * must be set before either call, because it decides which text of each pair is taken.
 */
#include "Configurator/FrameResources.h"

#include "Configurator/HostResources.h"
#include "Platform/Resources.h"
#include "Platform/TextPairs.h"

namespace {

// The toolbar's buttons: 16 x 15 images side by side in bitmap 313.
constexpr int kButton = 16;
constexpr int kButtonHeight = 15;

} // namespace

// Made on the first call and kept until the process ends, so the reference stays good. A row is
// the id, the Japanese text and the English text, in that order; in a prompt both languages need
// the line break, since it parts the status text from the tool tip.
const std::vector<Platform::TextPair>& FrameTexts() {
    static const std::vector<Platform::TextPair> texts = {
        {IDS_TOOLBAR_STANDARD, "標準", "Standard"},
        {AFX_IDS_OPENFILE, "開く", "Open"},
        {AFX_IDS_SAVEFILE, "名前を付けて保存", "Save As"},
        // Prompts: the status text, then the tool tip.
        {ID_FILE_NEW_PROJECT, "新しいプロジェクトを作成します\nプロジェクトの新規作成",
         "Create a new project\nNew Project"},
        {ID_FILE_OPEN_PROJECT, "既存のプロジェクトを開きます\n開く", "Open an existing project\nOpen"},
        {ID_FILE_SAVE_PROJECT, "プロジェクトを保存します\n保存", "Save the project\nSave"},
        {ID_GENERATE_SOURCE, "ソースを生成します\nソース生成", "Generate the sources\nGenerate Source"},
        {ID_PROJECT_PROPERTIES, "プロジェクトのプロパティを設定します\nプロパティ",
         "Set the project's properties\nProperties"},
        {ID_HELP_VIEW, "ヘルプを表示します\nヘルプの表示", "Show the help\nView Help"},
        {ID_APP_ABOUT, "バージョン情報を表示します\nバージョン情報", "Show the version information\nAbout"},
    };
    return texts;
}

void AddFrameTexts(Platform::ResourceTable& t) {
    // Strings are added behind those already in the table, so a second call on the same table
    // would enter each of them twice.
    const std::vector<Platform::StringResource> strings = Platform::StringsIn(t.language, FrameTexts());
    t.strings.insert(t.strings.end(), strings.begin(), strings.end());
    // Declared once: the structure, the commands and both texts of each item.
    static const std::vector<Platform::MenuItemPair> mainMenu = {
        {0, {"ファイル(&F)", "&File"}, MF_POPUP},
        {0, {"新規作成(&N)", "&New"}, MF_POPUP},
        {ID_FILE_NEW_PROJECT, {"プロジェクト(&P)...\tCtrl+Shift+N", "&Project...\tCtrl+Shift+N"}, MF_END},
        {ID_FILE_OPEN_PROJECT, {"開く(&O)...\tCtrl+Shift+O", "&Open...\tCtrl+Shift+O"}, 0},
        {ID_FILE_CLOSE_PROJECT, {"プロジェクトを閉じる(&T)", "Close Projec&t"}, 0},
        {0, {"", ""}, MF_SEPARATOR},
        {ID_FILE_SAVE_PROJECT, {"プロジェクトを保存する(&S)\tCtrl+S", "&Save Project\tCtrl+S"}, 0},
        {0, {"", ""}, MF_SEPARATOR},
        {ID_APP_EXIT, {"終了(&X)\tAlt+F4", "E&xit\tAlt+F4"}, MF_END},
        {0, {"表示(&V)", "&View"}, MF_POPUP},
        {ID_VIEW_TOOLBAR, {"ツールバー(&T)", "&Toolbar"}, 0},
        {ID_VIEW_STATUS_BAR, {"ステータス バー(&S)", "&Status Bar"}, 0},
        {0, {"", ""}, MF_SEPARATOR},
        {ID_VIEW_APPLOOK_WIN_2000, {"Windows 2000(&2)", "Windows 2000(&2)"}, 0},
        {ID_VIEW_APPLOOK_OFF_XP, {"Office XP(&X)", "Office XP(&X)"}, 0},
        {ID_VIEW_APPLOOK_WIN_XP, {"Windows XP(&W)", "Windows XP(&W)"}, 0},
        {ID_VIEW_APPLOOK_OFF_2003, {"Office 2003(&3)", "Office 2003(&3)"}, 0},
        {ID_VIEW_APPLOOK_VS_2005, {"Visual Studio 200&5", "Visual Studio 200&5"}, 0},
        {ID_VIEW_APPLOOK_VS_2008, {"Visual Studio 200&8", "Visual Studio 200&8"}, 0},
        {0, {"Office 2007(&7)", "Office 2007(&7)"}, MF_POPUP | MF_END},
        {ID_VIEW_APPLOOK_OFF_2007_BLUE, {"青のスタイル(&B)", "&Blue Style"}, 0},
        {ID_VIEW_APPLOOK_OFF_2007_BLACK, {"黒のスタイル(&L)", "B&lack Style"}, 0},
        {ID_VIEW_APPLOOK_OFF_2007_SILVER, {"シルバーのスタイル(&S)", "&Silver Style"}, 0},
        {ID_VIEW_APPLOOK_OFF_2007_AQUA, {"水色のスタイル(&A)", "&Aqua Style"}, MF_END},
        {0, {"プロジェクト(&P)", "&Project"}, MF_POPUP},
        {ID_GENERATE_SOURCE, {"ソース生成(&G)\tF7", "&Generate Source\tF7"}, 0},
        {ID_PROJECT_PROPERTIES, {"プロパティ(&P)...\tAlt+F7", "&Properties...\tAlt+F7"}, MF_END},
        {0, {"コンパイラ(&C)", "&Compiler"}, MF_POPUP},
        {ID_COMPILER_PLACEHOLDER, {"DUMMY", "DUMMY"}, MF_END},
        {0, {"ツール(&T)", "&Tools"}, MF_POPUP},
        {ID_TOOLS_OPTIONS, {"オプション(&O)...", "&Options..."}, MF_END},
        {0, {"ヘルプ(&H)", "&Help"}, MF_POPUP | MF_END},
        {ID_HELP_VIEW, {"ヘルプの表示(&V)\tCtrl+F1", "&View Help\tCtrl+F1"}, 0},
        {ID_APP_ABOUT, {"バージョン情報(&A)...", "&About..."}, MF_END},
    };
    // The outer item is the only one at its level, so it both opens a pop-up and ends the level;
    // the two commands form the level inside it.
    static const std::vector<Platform::MenuItemPair> outputPopup = {
        {0, {"ポップアップ", "Popup"}, MF_POPUP | MF_END},
        {ID_EDIT_COPY, {"コピー(&C)\t\tCtrl+C", "&Copy\t\tCtrl+C"}, 0},
        {ID_EDIT_CLEAR, {"クリア(&D)\tDel", "C&lear\tDel"}, MF_END},
    };
    // The flat lists become trees through their flags: MF_POPUP opens a level and MF_END marks the
    // last item of one. In the main menu, File opens a level and New opens another; the project
    // item ends New, so Open belongs to File again, and Exit ends File. Help carries both flags
    // because it is the last item of the menu bar. When an item is added behind a last one, MF_END
    // has to move to it, or the items after it land in the wrong menu.
    t.menus.push_back(Platform::MenuIn(t.language, IDR_MAINFRAME, mainMenu));
    t.menus.push_back(Platform::MenuIn(t.language, IDR_OUTPUT_POPUP, outputPopup));
}

void AddFrameResources(Platform::ResourceTable& t) {
    AddFrameTexts(t);
    // Assigned, not appended, unlike the strings and menus: accelerators put into the table
    // earlier are lost. The key names after the tab in the menu texts are only shown; these rows
    // bind the keys, so a changed shortcut must be changed in both places and in both languages.
    // Letters are virtual key codes and so stay upper case.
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
    // This also replaces what the table held. The order of the ids is the order of the images in
    // the bitmap, and a separator uses no image: ID_GENERATE_SOURCE stands fifth in the list but
    // takes the fourth image, which starts at x = 3 * 16 = 48.
    t.toolbars = {
        {IDR_MAINFRAME,
         kButton,
         kButtonHeight,
         {ID_FILE_NEW_PROJECT, ID_FILE_OPEN_PROJECT, ID_FILE_SAVE_PROJECT, ID_SEPARATOR, ID_GENERATE_SOURCE,
          ID_PROJECT_PROPERTIES, ID_SEPARATOR, ID_HELP_VIEW, ID_APP_ABOUT}},
    };
}
