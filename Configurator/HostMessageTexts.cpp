// The host's messages and log lines, each once with its Japanese and its
// English side by side: the program's table takes the one, its English
// language library the other.

#include "Configurator/HostResources.h"
#include "Configurator/HostStrings.h"
#include "Platform/TextPairs.h"

// A row is the id, the Japanese text and the English text. Both texts of a row hold the same
// placeholders in the same order, and this must stay so: the placeholders carry no numbers, so one
// list of arguments has to fit whichever language is chosen. In IDS_PROJECT_REPLACE_FAILED the
// file comes first and the reason second, in both languages. A translation that needs another word
// order has to be reworded, not have its placeholders swapped. The kind matters too:
// IDS_BATCH_RESULT takes its number as %d, while the run summaries take theirs as %s, that is, as
// text.
const std::vector<Platform::TextPair>& HostMessageTexts() {
    // Made on first use: the tables made of it are statics of other files.
    static const std::vector<Platform::TextPair> texts = {
        {IDS_OLE_INIT_FAILED,
         "OLE の初期化に失敗しました。OLE ライブラリのバージョンが正しいことを確認してください。",
         "OLE initialization failed. Make sure that the OLE libraries are the correct version."},
        {IDS_SOCKETS_INIT_FAILED, "Windows ソケットの初期化に失敗しました。",
         "Windows sockets initialization failed."},
        {IDS_GENERATION_START, "------ ソース生成開始 ------", "------ Source generation start ------"},
        {IDS_GENERATION_ABORTED, "コンフィグレーション内容にエラーがあるためソース生成を中断します",
         "Source generation is aborted because the configuration contains errors"},
        {IDS_GENERATION_END, "------ ソース生成終了 ------", "------ Source generation end ------"},
        {IDS_OLD_PROJECT_QUESTION,
         "これは古いバージョン(version "
         "2.x)"
         "のコンフィグレータで作成されたプロジェクトファイルです。\nカーネル設定は引き継ぐことができますが、C"
         "PUデバイス設定は引き継ぐことは出来ません。読込みを継続しますか？",
         "This project file was created by an old version (version 2.x) of the configurator.\nThe kernel "
         "settings can be taken over, but the CPU device settings cannot. Continue loading?"},
        {IDS_RAM_USAGE, "RAM使用量", "RAM usage"},
        {IDS_TOTAL, "合計", "Total"},
        {IDS_PROJECT_BROKEN, "このプロジェクトファイルは壊れているため開くことはできません。",
         "This project file is damaged and cannot be opened."},
        {IDS_CHOOSE_CPU, "対応するCPU型番が見つかりませんでした。使用するCPU型番を選択してください。",
         "No matching CPU model was found. Choose the CPU model to use."},
        {IDS_MAIN_TITLE, "KuvoConfigurator", "KuvoConfigurator"},
        {IDS_SAVE_CHANGES, "設定変更があります。保存しますか？",
         "The settings have changed. Do you want to save them?"},
        {IDS_BATCH_START, "------ バッチ処理開始 ------", "------ Batch start ------"},
        {IDS_BATCH_END, "------ バッチ処理終了 ------", "------ Batch end ------"},
        {IDS_BATCH_RESULT, "%s : 処理結果=%d", "%s : result=%d"},
        {IDS_NO_COMPILER_DEFINITION, "コンパイラ定義情報の取得に失敗しました。",
         "Obtaining the compiler definition information failed."},
        {IDS_OUTPUT_CAPTION, "出力", "Output"},
        {IDS_OUTPUT_TAB, "ソース生成", "Source generation"},
        {IDS_NO_TEMP_FOLDER, "一時ファイル用のディレクトリパス取得に失敗しました。",
         "Getting the folder path for temporary files failed."},
        {IDS_NO_TEMP_FILE, "一時ファイルの生成に失敗しました。", "Creating the temporary file failed."},
        {IDS_PLUGIN_SAVE_FAILED,
         "プラグイン %s がプロジェクトを保存できませんでした。ファイル %s は変更していません。",
         "Plug-in %s could not save the project. File %s has not been changed."},
        {IDS_PROJECT_REPLACE_FAILED, "ファイル %s を書き換えられませんでした: %s",
         "File %s could not be replaced: %s"},
        {IDS_UNKNOWN_MIDDLEWARE,
         "プロジェクトのミドルウェア %s "
         "はインストールされていません。このプラグインの設定は次の保存で失われます。",
         "The project's middleware %s is not installed. The settings of this plug-in will be lost on the "
         "next save."},
        {IDS_PLUGIN_OPEN_FAILED, "プラグイン %s がプロジェクトファイル %s を読み込めませんでした。",
         "Plug-in %s could not read project file %s."},
        {IDS_SAVED_COPY_KEPT,
         "保存した内容を %s に移せませんでした: %s\n保存した内容は %s に残してあります。",
         "The saved content could not be moved to %s: %s\nThe saved content is kept in %s."},
        {IDS_OUTPUT_FOLDER_FAILED, "出力フォルダを作成できませんでした: %s",
         "The output folder could not be created: %s"},
        {IDS_SWITCH_WITHOUT_VALUE, "スイッチ -%s に値がありません。", "The switch -%s has no value."},
        {IDS_USAGE,
         "使い方: Configurator [プロジェクトファイル]\n        Configurator -f プロジェクトファイル -o "
         "出力フォルダ\n\n-f と -o がなければウィンドウを開きます "
         "(プロジェクトファイルを指定するとそれを開きます)"
         "。\n両方を指定すると、ウィンドウを出さずにプロジェクトを検証し、ソースを出力フォルダ\n("
         "なければ作ります) に生成して終わります。\n\n  -f ファイル    生成するプロジェクトファイル\n  -o "
         "フォルダ    ソースを生成するフォルダ\n  -nologo        起動画面を出さない\n  -h, --help     "
         "この説明を表示して終わる\n  --version      バージョンを表示して終わる\n\n終了ステータス:\n  0  "
         "完了: すべてのファイルを生成した\n  1  検証に失敗した: 何も生成していない\n  2  "
         "プロジェクトを開けなかった\n  3  インストールか、生成するファイルに問題があった\n  4  "
         "起動できなかった (不明なスイッチ、値のないスイッチ、ディスプレイがない など)",
         "Usage: Configurator [PROJECT]\n       Configurator -f PROJECT -o FOLDER\n\nWithout -f and -o the "
         "window opens (with the project file, when one is named).\nWith both, the project is validated and "
         "its sources are generated into FOLDER\n(made when missing), without a window.\n\n  -f PROJECT    "
         "the project file (.tvc) to generate\n  -o FOLDER     the folder the sources are generated into\n  "
         "-nologo       no start-up picture\n  -h, --help    show this help and end\n  --version     show "
         "the version and end\n\nExit status:\n  0  done: every file generated\n  1  validation failed: "
         "nothing generated\n  2  the project could not be opened\n  3  the installation or a generated file "
         "failed\n  4  the program could not start (an unknown switch, a switch without its value, no "
         "display, ...)"},
        {IDS_UNKNOWN_SWITCH, "不明なスイッチ %s です。使い方は Configurator --help で表示します。",
         "Unknown switch %s. Configurator --help shows the usage."},
        {IDS_RUN_SUMMARY, "書き込んだファイル %s、失敗したファイル %s、終了ステータス %s",
         "%s files written, %s failed; status %s"},
        {IDS_RUN_SUMMARY_ONE_WRITTEN, "書き込んだファイル %s、失敗したファイル %s、終了ステータス %s",
         "%s file written, %s failed; status %s"},
        {IDS_UNUSABLE_PATH, "パス %s にはコードページ 932 で表せない文字があるため使えません。",
         "The path %s holds characters that code page 932 cannot represent; it cannot be used."},
        {IDS_UNUSABLE_PROGRAM_PATH,
         "プログラムのパス %s にはコードページ 932 で表せない文字があるため起動できません。",
         "The program's path %s holds characters that code page 932 cannot represent; the program cannot "
         "start."},
        {IDS_CAUSE_NOT_FOUND, "ファイルが見つかりません", "file not found"},
        {IDS_CAUSE_NOT_READABLE, "ファイルを読めません (%s)", "file not readable (%s)"},
        {IDS_CAUSE_XML_ERROR, "XML の誤り (%s 行目): %s", "XML error at line %s: %s"},
        {IDS_CAUSE_NO_VERSION, "最初の要素に版数 (fileversion) がありません",
         "the first element has no version (fileversion)"},
        {IDS_CAUSE_OLD_FORMAT, "版 2.x のプロジェクトは、ウィンドウで開いて移行してください",
         "a version 2.x project is migrated only when opened with the window"},
        {IDS_CAUSE_NOT_A_PROJECT, "KuvoProject 要素か、その Plugins 要素がありません",
         "no KuvoProject element or no Plugins element in it"},
        {IDS_CAUSE_NO_PROFILE, "プロファイル %s がインストールされていません", "profile %s is not installed"},
        {IDS_CAUSE_NO_CPU_PLUGIN, "プロファイル %s の CPU プラグインの GUID がありません",
         "no GUID of a CPU plug-in of profile %s"},
        {IDS_CAUSE_NO_KERNEL_PLUGIN, "CPU プラグイン %s のカーネルプラグイン %s を読めません",
         "CPU plug-in %s: its kernel plug-in %s cannot be read"},
        {IDS_CAUSE_PLUGIN_NOT_LOADED, "プラグイン %s をロードできません", "plug-in %s cannot be loaded"},
        {IDS_CAUSE_PLUGIN_REFUSED, "プラグイン %s が自分の部分を読み込めませんでした",
         "plug-in %s could not read its part"},
        {IDS_OPTIONS_KEPT_AS_BAD,
         "オプションファイル %s を読めないため %s として残し、既定のオプションで続けます: %s",
         "The options file %s cannot be read; it is kept as %s and the default options are used: %s"},
        {IDS_OPTIONS_NOT_KEPT,
         "オプションファイル %s "
         "を読めず、別の名前で残すこともできないため、書き換えずに既定のオプションで続けます: %s",
         "The options file %s cannot be read nor kept under another name; it is left as it is and the "
         "default options are used: %s"},
        {IDS_NOT_AN_OPTIONS_FILE, "ToolsOptions 要素がありません", "no ToolsOptions element"},
        {IDS_OPTIONS_NOT_WRITTEN, "オプションを %s に保存できません (%s)。既定のオプションで続けます。",
         "The options cannot be kept in %s (%s); this run goes on with the default options."},
        {IDS_UNUSABLE_PLUGIN_FILE, "プラグインファイル %s を使えません: %s",
         "The plug-in file %s cannot be used: %s"},
        {IDS_PLUGIN_CAUSE_NO_CLASS, "最初の要素に class 属性がありません",
         "the first element has no class attribute"},
        {IDS_PLUGIN_CAUSE_UNKNOWN_CLASS, "class 属性 %s はプラグインの種類ではありません",
         "the class %s is no kind of plug-in"},
        {IDS_PLUGIN_CAUSE_NO_LIBRARY, "ライブラリ (DllFile) が指定されていません",
         "no library (DllFile) is named"},
        {IDS_PLUGIN_CAUSE_NO_GUID, "プラグインが GUID を答えません", "the plug-in reports no GUID"},
        {IDS_UNUSABLE_DESCRIPTION_FILE, "プラグイン %s の記述ファイル %s を使えません: %s",
         "Plug-in %s: the description file %s cannot be used: %s"},
        {IDS_INSTALLATION_NO_MANIFEST,
         "インストールの一覧 %s を読めないため、インストールを確かめられません "
         "(%s)。インストールし直してください。",
         "The installation's manifest %s cannot be read, so the installation cannot be checked (%s). Install "
         "the program again."},
        {IDS_INSTALLATION_BAD_MANIFEST,
         "インストールの一覧 %s の %s 行目を読めません。インストールし直してください。",
         "The installation's manifest %s cannot be read at line %s. Install the program again."},
        {IDS_INSTALLATION_FILE_MISSING,
         "インストールしたファイル %s がありません。インストールし直してください。",
         "The installed file %s is missing. Install the program again."},
        {IDS_INSTALLATION_FILE_UNREADABLE,
         "インストールしたファイル %s を読めません (%s)。インストールし直してください。",
         "The installed file %s cannot be read (%s). Install the program again."},
        {IDS_INSTALLATION_FILE_EMPTY, "インストールしたファイル %s が空です。インストールし直してください。",
         "The installed file %s is empty. Install the program again."},
        {IDS_UNUSABLE_COMPILER_FILE, "コンパイラ定義ファイル %s を使えません: %s",
         "The compiler definition file %s cannot be used: %s"},
        {IDS_PROGRESS_OPEN_CAPTION, "プロジェクトを開いています", "Opening the project"},
        {IDS_PROGRESS_READING_FILE, "%s を読み込んでいます", "Reading %s"},
        {IDS_PROGRESS_READING_PART, "%s の設定を読み込んでいます", "Reading the %s settings"},
        {IDS_PROGRESS_SHOWING, "プロジェクトを表示しています", "Showing the project"},
        {IDS_HELP_NOT_OPENED, "ヘルプビューアの理由: %s\nユーザーズガイド: %s",
         "The help viewer's reason: %s\nUser's guide: %s"},
        {IDS_INSTALLATION_FILE_CHANGED,
         "インストールしたファイル %s が、インストールの一覧 %s "
         "にある大きさか内容と違います。インストールし直すか、意図して変えたファイルなら KuvoManifest "
         "で一覧を書き直してください。",
         "The installed file %s differs in size or content from the installation's manifest %s. Install the "
         "program again or, for a file changed on purpose, write the manifest again with KuvoManifest."},
        {IDS_NO_DISPLAY,
         "ディスプレイを開けないため、ウィンドウを表示できません。ウィンドウなしでソースを生成するには -f "
         "<プロジェクトファイル> -o <出力フォルダ> を指定してください。",
         "No display could be opened, so no window can be shown. To generate the sources without a window, "
         "give -f <project file> -o <output folder>."},
        {IDS_CAUSE_NOT_REGULAR, "通常のファイルではありません", "not a regular file"},
        {IDS_FILE_NOT_WRITTEN, "ファイル %s を書き込めませんでした: %s", "File %s could not be written: %s"},
        {IDS_APP_TITLE, "KuvoConfigurator", "KuvoConfigurator"},
    };
    // The same list on each call, good until the process ends. Some rows depend on others. The
    // IDS_CAUSE_ texts are phrases without a full stop, so that they can stand as the reason
    // inside a longer message; one with a placeholder of its own, such as IDS_CAUSE_NOT_READABLE,
    // has to be filled in first. The two run summaries differ only in English: with one file
    // written, none failed and status 0, the singular row gives "1 file written, 0 failed; status
    // 0", while Japanese needs no plural and repeats its text. The usage text lists the exit
    // statuses 0 to 4 in both languages, which have to change together.
    return texts;
}

// Gives the Japanese side of the list as a new vector, which the caller owns and may add to
// without touching the shared pairs. A row added to the list above turns up here without further
// work. A table in another language does not go through this function; it has to pick its side
// from HostMessageTexts with its own language id, as AddFrameTexts does for the frame's strings.
std::vector<Platform::StringResource> HostMessageStrings() {
    // 1041 is the Windows language id of Japanese, 0x0411: the primary language 0x11 (17) with
    // sublanguage 1 in the bits from the tenth up, 1024 + 17. HostEnvironment falls back to the
    // same id when no UI language is set, so the two should stay alike.
    return Platform::StringsIn(1041, HostMessageTexts());
}
