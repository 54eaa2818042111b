#include "Configurator/HostStrings.h"

#include "Configurator/HostResources.h"
#include "Platform/Gui/Resources.h"

#include <initializer_list>
#include <vector>

namespace {

HINSTANCE& HostStringModule() {
    static HINSTANCE module = nullptr;
    return module;
}

} // namespace

std::vector<Platform::StringResource> HostMessageStrings() {
    return {
        {IDS_OLE_INIT_FAILED,
         "OLE の初期化に失敗しました。OLE ライブラリのバージョンが正しいことを確認してください。"},
        {IDS_SOCKETS_INIT_FAILED, "Windows ソケットの初期化に失敗しました。"},
        {IDS_GENERATION_START, "------ ソース生成開始 ------"},
        {IDS_GENERATION_ABORTED, "コンフィグレーション内容にエラーがあるためソース生成を中断します"},
        {IDS_GENERATION_END, "------ ソース生成終了 ------"},
        {IDS_OLD_PROJECT_QUESTION,
         "これは古いバージョン(version 2.x)のコンフィグレータで作成されたプロジェクトファイルです。\n"
         "カーネル設定は引き継ぐことができますが、CPUデバイス設定は引き継ぐことは出来ません。読込みを継続しま"
         "すか？"},
        {IDS_RAM_USAGE, "RAM使用量"},
        {IDS_TOTAL, "合計"},
        {IDS_PROJECT_BROKEN, "このプロジェクトファイルは壊れているため開くことはできません。"},
        {IDS_CHOOSE_CPU, "対応するCPU型番が見つかりませんでした。使用するCPU型番を選択してください。"},
        {IDS_MAIN_TITLE, "KuvoConfigurator"},
        {IDS_SAVE_CHANGES, "設定変更があります。保存しますか？"},
        {IDS_BATCH_START, "------ バッチ処理開始 ------"},
        {IDS_BATCH_END, "------ バッチ処理終了 ------"},
        {IDS_BATCH_RESULT, "%s : 処理結果=%d"},
        {IDS_NO_COMPILER_DEFINITION, "コンパイラ定義情報の取得に失敗しました。"},
        {IDS_OUTPUT_CAPTION, "出力"},
        {IDS_OUTPUT_TAB, "ソース生成"},
        {IDS_NO_TEMP_FOLDER, "一時ファイル用のディレクトリパス取得に失敗しました。"},
        {IDS_NO_TEMP_FILE, "一時ファイルの生成に失敗しました。"},
        {IDS_PLUGIN_SAVE_FAILED,
         "プラグイン %s がプロジェクトを保存できませんでした。ファイル %s は変更していません。"},
        {IDS_PROJECT_REPLACE_FAILED, "ファイル %s を書き換えられませんでした: %s"},
        {IDS_UNKNOWN_MIDDLEWARE,
         "プロジェクトのミドルウェア %s "
         "はインストールされていません。このプラグインの設定は次の保存で失われます。"},
        {IDS_PLUGIN_OPEN_FAILED, "プラグイン %s がプロジェクトファイル %s を読み込めませんでした。"},
        {IDS_SAVED_COPY_KEPT,
         "保存した内容を %s に移せませんでした: %s\n保存した内容は %s に残してあります。"},
        {IDS_OUTPUT_FOLDER_FAILED, "出力フォルダを作成できませんでした: %s"},
        {IDS_SWITCH_WITHOUT_VALUE, "スイッチ -%s に値がありません。"},
        {IDS_USAGE,
         "使い方: Configurator [プロジェクトファイル]\n"
         "        Configurator -f プロジェクトファイル -o 出力フォルダ\n"
         "\n"
         "-f と -o がなければウィンドウを開きます (プロジェクトファイルを指定するとそれを開きます)。\n"
         "両方を指定すると、ウィンドウを出さずにプロジェクトを検証し、ソースを出力フォルダ\n"
         "(なければ作ります) に生成して終わります。\n"
         "\n"
         "  -f ファイル    生成するプロジェクトファイル\n"
         "  -o フォルダ    ソースを生成するフォルダ\n"
         "  -nologo        起動画面を出さない\n"
         "  -h, --help     この説明を表示して終わる\n"
         "  --version      バージョンを表示して終わる\n"
         "\n"
         "終了ステータス:\n"
         "  0  完了: すべてのファイルを生成した\n"
         "  1  検証に失敗した: 何も生成していない\n"
         "  2  プロジェクトを開けなかった\n"
         "  3  インストールか、生成するファイルに問題があった\n"
         "  4  起動できなかった (不明なスイッチ、値のないスイッチ、ディスプレイがない など)"},
        {IDS_UNKNOWN_SWITCH, "不明なスイッチ %s です。使い方は Configurator --help で表示します。"},
        {IDS_RUN_SUMMARY, "書き込んだファイル %s、失敗したファイル %s、終了ステータス %s"},
        {IDS_RUN_SUMMARY_ONE_WRITTEN, "書き込んだファイル %s、失敗したファイル %s、終了ステータス %s"},
        {IDS_UNUSABLE_PATH, "パス %s にはコードページ 932 で表せない文字があるため使えません。"},
        {IDS_UNUSABLE_PROGRAM_PATH,
         "プログラムのパス %s にはコードページ 932 で表せない文字があるため起動できません。"},
        {IDS_CAUSE_NOT_FOUND, "ファイルが見つかりません"},
        {IDS_CAUSE_NOT_READABLE, "ファイルを読めません (%s)"},
        {IDS_CAUSE_XML_ERROR, "XML の誤り (%s 行目): %s"},
        {IDS_CAUSE_NO_VERSION, "最初の要素に版数 (fileversion) がありません"},
        {IDS_CAUSE_OLD_FORMAT, "版 2.x のプロジェクトは、ウィンドウで開いて移行してください"},
        {IDS_CAUSE_NOT_A_PROJECT, "KuvoProject 要素か、その Plugins 要素がありません"},
        {IDS_CAUSE_NO_PROFILE, "プロファイル %s がインストールされていません"},
        {IDS_CAUSE_NO_CPU_PLUGIN, "プロファイル %s の CPU プラグインの GUID がありません"},
        {IDS_CAUSE_NO_KERNEL_PLUGIN, "CPU プラグイン %s のカーネルプラグイン %s を読めません"},
        {IDS_CAUSE_PLUGIN_NOT_LOADED, "プラグイン %s をロードできません"},
        {IDS_CAUSE_PLUGIN_REFUSED, "プラグイン %s が自分の部分を読み込めませんでした"},
        {IDS_OPTIONS_KEPT_AS_BAD,
         "オプションファイル %s を読めないため %s として残し、既定のオプションで続けます: %s"},
        {IDS_OPTIONS_NOT_KEPT,
         "オプションファイル %s "
         "を読めず、別の名前で残すこともできないため、書き換えずに既定のオプションで続けます: "
         "%s"},
        {IDS_NOT_AN_OPTIONS_FILE, "ToolsOptions 要素がありません"},
        {IDS_UNUSABLE_PLUGIN_FILE, "プラグインファイル %s を使えません: %s"},
        {IDS_PLUGIN_CAUSE_NO_CLASS, "最初の要素に class 属性がありません"},
        {IDS_PLUGIN_CAUSE_UNKNOWN_CLASS, "class 属性 %s はプラグインの種類ではありません"},
        {IDS_PLUGIN_CAUSE_NO_LIBRARY, "ライブラリ (DllFile) が指定されていません"},
        {IDS_PLUGIN_CAUSE_NO_GUID, "プラグインが GUID を答えません"},
        {IDS_UNUSABLE_DESCRIPTION_FILE, "プラグイン %s の記述ファイル %s を使えません: %s"},
        {IDS_INSTALLATION_NO_MANIFEST,
         "インストールの一覧 %s を読めないため、インストールを確かめられません (%s)。"
         "インストールし直してください。"},
        {IDS_INSTALLATION_BAD_MANIFEST,
         "インストールの一覧 %s の %s 行目を読めません。インストールし直してください。"},
        {IDS_INSTALLATION_FILE_MISSING,
         "インストールしたファイル %s がありません。インストールし直してください。"},
        {IDS_INSTALLATION_FILE_UNREADABLE,
         "インストールしたファイル %s を読めません (%s)。インストールし直してください。"},
        {IDS_INSTALLATION_FILE_EMPTY, "インストールしたファイル %s が空です。インストールし直してください。"},
        {IDS_UNUSABLE_COMPILER_FILE, "コンパイラ定義ファイル %s を使えません: %s"},
        {IDS_PROGRESS_OPEN_CAPTION, "プロジェクトを開いています"},
        {IDS_PROGRESS_READING_FILE, "%s を読み込んでいます"},
        {IDS_PROGRESS_READING_PART, "%s の設定を読み込んでいます"},
        {IDS_PROGRESS_SHOWING, "プロジェクトを表示しています"},
        {IDS_INSTALLATION_FILE_CHANGED,
         "インストールしたファイル %s が、インストールの一覧 %s にある大きさか内容と違います。"
         "インストールし直すか、意図して変えたファイルなら KuvoManifest で一覧を書き直してください。"},
        {IDS_NO_DISPLAY,
         "ディスプレイを開けないため、ウィンドウを表示できません。ウィンドウなしでソースを生成するには "
         "-f <プロジェクトファイル> -o <出力フォルダ> を指定してください。"},
        {IDS_CAUSE_NOT_REGULAR, "通常のファイルではありません"},
        {IDS_FILE_NOT_WRITTEN, "ファイル %s を書き込めませんでした: %s"},
        {IDS_APP_TITLE, "KuvoConfigurator"},
    };
}

void SetHostStringModule(HINSTANCE module) {
    HostStringModule() = module;
}

std::string LoadHostString(int id) {
    // The host's own modules by handle: while a plug-in runs, its module is
    // the current one, and its strings may share the ids.
    std::vector<char> buffer(4096);
    for (HINSTANCE module : {HostStringModule(), RegisterHostResources()}) {
        if (module &&
            LoadString(module, static_cast<UINT>(id), buffer.data(), static_cast<int>(buffer.size())) > 0)
            return std::string(buffer.data());
    }
    return std::string();
}

std::string FormatHostString(int id, std::initializer_list<std::string> args) {
    const std::string format = LoadHostString(id);
    std::string result;
    auto arg = args.begin();
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '%' && i + 1 < format.size()) {
            const char directive = format[i + 1];
            if (directive == '%') {
                result += '%';
                ++i;
                continue;
            }
            if (directive == 's' || directive == 'd') {
                if (arg != args.end())
                    result += *arg++;
                ++i;
                continue;
            }
        }
        result += format[i];
    }
    return result;
}
