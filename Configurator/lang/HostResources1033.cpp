// The program's English UI-language library, Configurator.1033.so beside the
// program: every string, menu and dialog of the host in English. The dialogs
// are the built-in templates with their texts translated, so their layout
// never drifts from the program's; pictures, accelerators and the toolbar
// come from the program itself.

#include "Configurator/DialogResources.h"
#include "Configurator/FrameResources.h"
#include "Configurator/HostResources.h"
#include "Configurator/HostStrings.h"
#include "Platform/Gui/Resources.h"

#include <cstring>
#include <memory>
#include <vector>

namespace {

const std::vector<Platform::StringResource> kStrings = {
    // Messages and log lines.
    {IDS_OLE_INIT_FAILED,
     "OLE initialization failed. Make sure that the OLE libraries are the correct version."},
    {IDS_SOCKETS_INIT_FAILED, "Windows sockets initialization failed."},
    {IDS_GENERATION_START, "------ Source generation start ------"},
    {IDS_GENERATION_ABORTED, "Source generation is aborted because the configuration contains errors"},
    {IDS_GENERATION_END, "------ Source generation end ------"},
    {IDS_OLD_PROJECT_QUESTION,
     "This project file was created by an old version (version 2.x) of the configurator.\n"
     "The kernel settings can be taken over, but the CPU device settings cannot. Continue loading?"},
    {IDS_RAM_USAGE, "RAM usage"},
    {IDS_TOTAL, "Total"},
    {IDS_PROJECT_BROKEN, "This project file is damaged and cannot be opened."},
    {IDS_CHOOSE_CPU, "No matching CPU model was found. Choose the CPU model to use."},
    {IDS_MAIN_TITLE, "KuvoConfigurator"},
    {IDS_SAVE_CHANGES, "The settings have changed. Do you want to save them?"},
    {IDS_BATCH_START, "------ Batch start ------"},
    {IDS_BATCH_END, "------ Batch end ------"},
    {IDS_BATCH_RESULT, "%s : result=%d"},
    {IDS_NO_COMPILER_DEFINITION, "Obtaining the compiler definition information failed."},
    {IDS_OUTPUT_CAPTION, "Output"},
    {IDS_OUTPUT_TAB, "Source generation"},
    {IDS_NO_TEMP_FOLDER, "Getting the folder path for temporary files failed."},
    {IDS_NO_TEMP_FILE, "Creating the temporary file failed."},
    {IDS_PLUGIN_SAVE_FAILED, "Plug-in %s could not save the project. File %s has not been changed."},
    {IDS_PROJECT_REPLACE_FAILED, "File %s could not be replaced: %s"},
    {IDS_UNKNOWN_MIDDLEWARE, "The project's middleware %s is not installed. The settings of this plug-in "
                             "will be lost on the next save."},
    {IDS_PLUGIN_OPEN_FAILED, "Plug-in %s could not read project file %s."},
    {IDS_SAVED_COPY_KEPT, "The saved content could not be moved to %s: %s\nThe saved content is kept in %s."},
    {IDS_OUTPUT_FOLDER_FAILED, "The output folder could not be created: %s"},
    {IDS_SWITCH_WITHOUT_VALUE, "The switch -%s has no value."},
    {IDS_USAGE,
     "Usage: Configurator [PROJECT]\n"
     "       Configurator -f PROJECT -o FOLDER\n"
     "\n"
     "Without -f and -o the window opens (with the project file, when one is named).\n"
     "With both, the project is validated and its sources are generated into FOLDER\n"
     "(made when missing), without a window.\n"
     "\n"
     "  -f PROJECT    the project file (.tvc) to generate\n"
     "  -o FOLDER     the folder the sources are generated into\n"
     "  -nologo       no start-up picture\n"
     "  -h, --help    show this help and end\n"
     "  --version     show the version and end\n"
     "\n"
     "Exit status:\n"
     "  0  done: every file generated\n"
     "  1  validation failed: nothing generated\n"
     "  2  the project could not be opened\n"
     "  3  the installation or a generated file failed\n"
     "  4  the program could not start (an unknown switch, a switch without its value, no display, ...)"},
    {IDS_UNKNOWN_SWITCH, "Unknown switch %s. Configurator --help shows the usage."},
    {IDS_RUN_SUMMARY, "%s files written, %s failed; status %s"},
    {IDS_RUN_SUMMARY_ONE_WRITTEN, "%s file written, %s failed; status %s"},
    {IDS_UNUSABLE_PATH,
     "The path %s holds characters that code page 932 cannot represent; it cannot be used."},
    {IDS_UNUSABLE_PROGRAM_PATH,
     "The program's path %s holds characters that code page 932 cannot represent; the program cannot start."},
    {IDS_CAUSE_NOT_FOUND, "file not found"},
    {IDS_CAUSE_NOT_READABLE, "file not readable (%s)"},
    {IDS_CAUSE_XML_ERROR, "XML error at line %s: %s"},
    {IDS_CAUSE_NO_VERSION, "the first element has no version (fileversion)"},
    {IDS_CAUSE_OLD_FORMAT, "a version 2.x project is migrated only when opened with the window"},
    {IDS_NO_DISPLAY, "No display could be opened, so no window can be shown. To generate the sources without "
                     "a window, give -f <project file> -o <output folder>."},
    {IDS_CAUSE_NOT_REGULAR, "not a regular file"},
    {IDS_FILE_NOT_WRITTEN, "File %s could not be written: %s"},
    {IDS_CAUSE_NOT_A_PROJECT, "no KuvoProject element or no Plugins element in it"},
    {IDS_CAUSE_NO_PROFILE, "profile %s is not installed"},
    {IDS_CAUSE_NO_CPU_PLUGIN, "no GUID of a CPU plug-in of profile %s"},
    {IDS_CAUSE_NO_KERNEL_PLUGIN, "CPU plug-in %s: its kernel plug-in %s cannot be read"},
    {IDS_CAUSE_PLUGIN_NOT_LOADED, "plug-in %s cannot be loaded"},
    {IDS_CAUSE_PLUGIN_REFUSED, "plug-in %s could not read its part"},
    {IDS_OPTIONS_KEPT_AS_BAD,
     "The options file %s cannot be read; it is kept as %s and the default options are used: %s"},
    {IDS_OPTIONS_NOT_KEPT, "The options file %s cannot be read nor kept under another name; it is left as it "
                           "is and the default options "
                           "are used: %s"},
    {IDS_NOT_AN_OPTIONS_FILE, "no ToolsOptions element"},
    {IDS_UNUSABLE_PLUGIN_FILE, "The plug-in file %s cannot be used: %s"},
    {IDS_PLUGIN_CAUSE_NO_CLASS, "the first element has no class attribute"},
    {IDS_PLUGIN_CAUSE_UNKNOWN_CLASS, "the class %s is no kind of plug-in"},
    {IDS_PLUGIN_CAUSE_NO_LIBRARY, "no library (DllFile) is named"},
    {IDS_PLUGIN_CAUSE_NO_GUID, "the plug-in reports no GUID"},
    {IDS_UNUSABLE_DESCRIPTION_FILE, "Plug-in %s: the description file %s cannot be used: %s"},
    {IDS_INSTALLATION_NO_MANIFEST,
     "The installation's manifest %s cannot be read, so the installation cannot be checked (%s). Install the "
     "program again."},
    {IDS_INSTALLATION_BAD_MANIFEST,
     "The installation's manifest %s cannot be read at line %s. Install the program again."},
    {IDS_INSTALLATION_FILE_MISSING, "The installed file %s is missing. Install the program again."},
    {IDS_INSTALLATION_FILE_UNREADABLE,
     "The installed file %s cannot be read (%s). Install the program again."},
    {IDS_INSTALLATION_FILE_EMPTY, "The installed file %s is empty. Install the program again."},
    {IDS_UNUSABLE_COMPILER_FILE, "The compiler definition file %s cannot be used: %s"},
    {IDS_PROGRESS_OPEN_CAPTION, "Opening the project"},
    {IDS_PROGRESS_READING_FILE, "Reading %s"},
    {IDS_PROGRESS_READING_PART, "Reading the %s settings"},
    {IDS_PROGRESS_SHOWING, "Showing the project"},
    {IDS_INSTALLATION_FILE_CHANGED,
     "The installed file %s differs in size or content from the installation's manifest %s. Install the "
     "program again or, for a file changed on purpose, write the manifest again with KuvoManifest."},
    {IDS_APP_TITLE, "KuvoConfigurator"},

    // The frame: the toolbar's name, the file dialogs' titles and the
    // commands' prompts (status text, then tool tip).
    {IDS_TOOLBAR_STANDARD, "Standard"},
    {AFX_IDS_OPENFILE, "Open"},
    {AFX_IDS_SAVEFILE, "Save As"},
    {ID_FILE_NEW_PROJECT, "Create a new project\nNew Project"},
    {ID_FILE_OPEN_PROJECT, "Open an existing project\nOpen"},
    {ID_FILE_SAVE_PROJECT, "Save the project\nSave"},
    {ID_GENERATE_SOURCE, "Generate the sources\nGenerate Source"},
    {ID_PROJECT_PROPERTIES, "Set the project's properties\nProperties"},
    {ID_HELP_VIEW, "Show the help\nView Help"},
    {ID_APP_ABOUT, "Show the version information\nAbout"},

    // The dialogs.
    {IDS_WIZARD_CAPTION, "New Project"},
    {IDS_WIZARD_RTOS, "Choose the OS"},
    {IDS_WIZARD_CPU, "Choose the CPU"},
    {IDS_ABOUT_LINK_TIP, "Morvane home page"},
    {IDS_OPTIONS_CAPTION, "Options"},
    {IDS_OPTIONS_ENVIRONMENT, "Environment"},
    {IDS_OPTIONS_I18N, "International Settings"},
    {IDS_OPTIONS_SOURCEGEN, "Source Generation"},
    {IDS_OPTIONS_SOURCEGEN_GENERAL, "General"},
    {IDS_CLIPBOARD_SET_FAILED, "Putting the data on the clipboard failed: %ld"},
    {IDS_ABOUT_PLUGIN_FILE, "Plug-in file"},
    {IDS_ABOUT_VERSION, "Version"},
    {IDS_PROPERTIES_CAPTION, "Project Property Pages"},
    {IDS_PROPERTIES_PROJECT, "Project"},
    {IDS_PROPERTIES_GENERAL, "General"},
    {kLanguageNameBase + 1028, "Chinese (Traditional, Taiwan)"},
    {kLanguageNameBase + 1031, "German (Germany)"},
    {kLanguageNameBase + 1033, "English (United States)"},
    {kLanguageNameBase + 1036, "French (France)"},
    {kLanguageNameBase + 1040, "Italian (Italy)"},
    {kLanguageNameBase + 1041, "Japanese (Japan)"},
    {kLanguageNameBase + 1042, "Korean (Korea)"},
    {kLanguageNameBase + 1046, "Portuguese (Brazil)"},
    {kLanguageNameBase + 1049, "Russian (Russia)"},
    {kLanguageNameBase + 1054, "Thai (Thailand)"},
    {kLanguageNameBase + 1057, "Indonesian (Indonesia)"},
    {kLanguageNameBase + 1066, "Vietnamese (Vietnam)"},
    {kLanguageNameBase + 2052, "Chinese (Simplified, China)"},
    {kLanguageNameBase + 2057, "English (United Kingdom)"},
    {kLanguageNameBase + 3082, "Spanish (Spain)"},
};

const std::vector<Platform::MenuTemplate> kMenus = {
    {IDR_MAINFRAME,
     {
         {0, "&File", MF_POPUP},
         {0, "&New", MF_POPUP},
         {ID_FILE_NEW_PROJECT, "&Project...\tCtrl+Shift+N", MF_END},
         {ID_FILE_OPEN_PROJECT, "&Open...\tCtrl+Shift+O", 0},
         {ID_FILE_CLOSE_PROJECT, "Close Projec&t", 0},
         {0, "", MF_SEPARATOR},
         {ID_FILE_SAVE_PROJECT, "&Save Project\tCtrl+S", 0},
         {0, "", MF_SEPARATOR},
         {ID_APP_EXIT, "E&xit\tAlt+F4", MF_END},
         {0, "&View", MF_POPUP},
         {ID_VIEW_TOOLBAR, "&Toolbar", 0},
         {ID_VIEW_STATUS_BAR, "&Status Bar", 0},
         {0, "", MF_SEPARATOR},
         {ID_VIEW_APPLOOK_WIN_2000, "Windows 2000(&2)", 0},
         {ID_VIEW_APPLOOK_OFF_XP, "Office XP(&X)", 0},
         {ID_VIEW_APPLOOK_WIN_XP, "Windows XP(&W)", 0},
         {ID_VIEW_APPLOOK_OFF_2003, "Office 2003(&3)", 0},
         {ID_VIEW_APPLOOK_VS_2005, "Visual Studio 200&5", 0},
         {ID_VIEW_APPLOOK_VS_2008, "Visual Studio 200&8", 0},
         {0, "Office 2007(&7)", MF_POPUP | MF_END},
         {ID_VIEW_APPLOOK_OFF_2007_BLUE, "&Blue Style", 0},
         {ID_VIEW_APPLOOK_OFF_2007_BLACK, "B&lack Style", 0},
         {ID_VIEW_APPLOOK_OFF_2007_SILVER, "&Silver Style", 0},
         {ID_VIEW_APPLOOK_OFF_2007_AQUA, "&Aqua Style", MF_END},
         {0, "&Project", MF_POPUP},
         {ID_GENERATE_SOURCE, "&Generate Source\tF7", 0},
         {ID_PROJECT_PROPERTIES, "&Properties...\tAlt+F7", MF_END},
         {0, "&Compiler", MF_POPUP},
         {ID_COMPILER_PLACEHOLDER, "DUMMY", MF_END},
         {0, "&Tools", MF_POPUP},
         {ID_TOOLS_OPTIONS, "&Options...", MF_END},
         {0, "&Help", MF_POPUP | MF_END},
         {ID_HELP_VIEW, "&View Help\tCtrl+F1", 0},
         {ID_APP_ABOUT, "&About...", MF_END},
     }},
    {IDR_OUTPUT_POPUP,
     {
         {0, "Popup", MF_POPUP | MF_END},
         {ID_EDIT_COPY, "&Copy\t\tCtrl+C", 0},
         {ID_EDIT_CLEAR, "C&lear\tDel", MF_END},
     }},
};

// The texts of the dialog templates: the program's text, then the English one.
struct Translation {
    const char* japanese;
    const char* english;
};

const Translation kDialogTexts[] = {
    // About box.
    {"KuvoConfiguratorのバージョン情報", "About KuvoConfigurator"},
    {"インストールされているプラグイン：", "Installed plug-ins:"},
    {"情報のコピー", "Copy Info"},
    // Project properties and options.
    {"全般", "General"},
    {"ソース生成の動作", "Source generation"},
    {"ソース生成後、バッチまたはEXEファイルを実行", "Run a batch or EXE file after source generation"},
    {"コンソールウィンドウを表示する", "Show the console window"},
    {"登録したリソース情報をJSONファイル出力", "Write the registered resources as JSON files"},
    {"国際対応の設定", "International Settings"},
    {"ユーザーインターフェイス用の言語を選択してください:", "Choose the language of the user interface:"},
    {"この設定の変更は、アプリケーションを再起動したときに有効になります",
     "A change of this setting takes effect when the application is restarted"},
    {"既存のmain.cをバックアップする", "Back up an existing main.c"},
    {"バックアップファイルの拡張子(3文字):", "Backup file extension (3 characters):"},
    {"ソース生成した先のフォルダを記憶する", "Remember the folder the sources were generated into"},
    {"ソース生成後、出力先フォルダを開く", "Open the output folder after source generation"},
    {"現在のフォルダ:", "Current folder:"},
    {"キャンセル", "Cancel"},
    // New-project wizard.
    {"OSの選択", "Choose the OS"},
    {"使用するRTOSを選択します", "Choose the RTOS to use"},
    {"CPUの選択", "Choose the CPU"},
    {"CPUを選択します", "Choose the CPU"},
    {"説明", "Description"},
    {"ターゲットを選択します", "Choose the target"},
    {"追加アドオンまたはミドルウェアを選択します", "Choose additional add-ons or middleware"},
};

// The text in English; ASCII texts (ids, "OK", picture names) stay.
const char* English(const char* text) {
    for (const Translation& t : kDialogTexts) {
        if (std::strcmp(t.japanese, text) == 0)
            return t.english;
    }
    return text;
}

struct Dialogs {
    std::vector<std::unique_ptr<Platform::DialogTemplate>> owned;
    std::vector<const Platform::DialogTemplate*> list;
};

Dialogs TranslatedDialogs() {
    Platform::ResourceTable program;
    AddDialogResources(program);
    Dialogs dialogs;
    for (const Platform::DialogTemplate* source : program.dialogs) {
        auto copy = std::make_unique<Platform::DialogTemplate>(*source);
        copy->caption = English(copy->caption);
        for (Platform::ControlTemplate& control : copy->controls)
            control.text = English(control.text);
        dialogs.list.push_back(copy.get());
        dialogs.owned.push_back(std::move(copy));
    }
    return dialogs;
}

} // namespace

extern "C" __attribute__((visibility("default"))) const Platform::ResourceTable* KuvoResourceTable() {
    static const Dialogs dialogs = TranslatedDialogs();
    static const Platform::ResourceTable table = [] {
        Platform::ResourceTable t;
        t.language = 1033;
        t.strings = kStrings;
        t.dialogs = dialogs.list;
        t.menus = kMenus;
        return t;
    }();
    return &table;
}
