// Runs the built program headless (-f, -o) in a program folder laid out by
// the test, and compares its exit status, console lines and files.

#include "Common/InstallationManifest.h"
#include "Common/TalFileVersion.h"
#include "Configurator/tests/HostTestFolder.h"
#include "Encoding/Babel.h"

#include <gtest/gtest.h>

#include <elf.h>
#include <sys/inotify.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>

#include <csignal>
#include <set>

#include <sys/wait.h>
#include <unistd.h>

using namespace HostTest;

namespace {

const std::string kStart = "------ ソース生成開始 ------";
const std::string kEnd = "------ ソース生成終了 ------";
const std::string kAbort = "コンフィグレーション内容にエラーがあるためソース生成を中断します";

// The last line of a failed run, Japanese (built in) or English.
std::string Summary(int written, int failed, int status, bool english = false) {
    const std::string w = std::to_string(written), f = std::to_string(failed), s = std::to_string(status);
    if (!english)
        return "Error: 書き込んだファイル " + w + "、失敗したファイル " + f + "、終了ステータス " + s;
    return "Error: " + w + (written == 1 ? " file" : " files") + " written, " + f + " failed; status " + s;
}

std::string Sections(const std::string& cpuValidate = "true", const std::string& kernelExtra = "") {
    return "  <TinyKernel validate=\"true\"" + kernelExtra + "/>\n  <TinyCpu validate=\"" + cpuValidate +
           "\"/>\n  <TinyMiddle validate=\"true\"/>\n";
}

// A work folder of the test's own and runs of a program in it.
class ProgramRun : public ::testing::Test {
protected:
    void SetUp() override {
        work = TestWorkFolder();
        FreshFolder(work);
    }

    // The program's exit status; its console lines in stdoutLines and
    // stderrLines. Arguments are UTF-8, as a shell gives them.
    // environment: "env ..." settings put before the program.
    // What the test laid out or changed of the program folder is its
    // installation: its manifest is written again first (as KuvoManifest
    // does), unless refreshManifest is cleared.
    int RunProgramIn(const std::string& programFolder, const std::string& arguments,
                     const std::string& locale = "C", const std::string& environment = "") {
        if (refreshManifest)
            RefreshManifest(programFolder);
        const std::string command = "cd '" + programFolder + "' && " + environment + " LC_ALL=" + locale +
                                    " ./Configurator " + arguments + " > " + work + "/stdout.txt 2> " + work +
                                    "/stderr.txt";
        const int status = std::system(command.c_str());
        stdoutLines = ReadLines(work + "/stdout.txt");
        stderrLines = ReadLines(work + "/stderr.txt");
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    static void RefreshManifest(const std::string& programFolder) {
        std::string error;
        EXPECT_TRUE(WriteInstallationManifest(programFolder, error)) << error;
    }

    std::string Stderr() const {
        std::string text;
        for (const std::string& line : stderrLines)
            text += line + "\n";
        return text;
    }

    std::string work;
    std::vector<std::string> stdoutLines;
    std::vector<std::string> stderrLines;
    bool refreshManifest = true;
};

class Program : public ProgramRun {
protected:
    void SetUp() override {
        ProgramRun::SetUp();
        folder = MakeFolder(work);
        folder.WriteCompilers();
        folder.WriteStandardProfile();
        for (const char* file : {"Configurator", "libKuvoPlatform.so"})
            fs::copy_file(std::string(KUVO_BIN_DIR) + "/" + file, folder.Path(file));
        fs::permissions(folder.Path("Configurator"), fs::perms::owner_all, fs::perm_options::add);
        out = FreshFolder(work + "/out");
        project = work + "/KuvoProject.tvc";
        WriteFile(project, ProjectText({kKernelGuid, kCpuGuid, kMiddleGuid}, "Standard", Sections()));
    }

    int Run(const std::string& arguments, const std::string& locale = "C") {
        return RunProgramIn(folder.root, arguments, locale);
    }

    int RunHeadless() { return Run("-f " + project + " -o " + out); }

    std::vector<std::string> Generated() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(out))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    Folder folder;
    std::string out;
    std::string project;
};

TEST_F(Program, GeneratesAndPrintsTheStartAndEndLines) {
    WriteFile(out + "/main.c", "int main;\n");
    ASSERT_EQ(RunHeadless(), 0) << Stderr();
    EXPECT_EQ(stdoutLines, (std::vector<std::string>{"TinyKernel: valid", "TinyCpu: valid", "TCP/IP: valid",
                                                     kStart, "", "", "Generated " + out + "/TinyKernel.txt",
                                                     "Generated " + out + "/TinyCpu.txt",
                                                     "Generated " + out + "/TinyMiddle.txt", "", "", kEnd}));
    EXPECT_TRUE(stderrLines.empty()) << Stderr();
    EXPECT_EQ(Generated(), (std::vector<std::string>{"TinyCpu.txt", "TinyKernel.txt", "TinyMiddle.txt",
                                                     "main.bak", "main.c"}));
    EXPECT_EQ(ReadFile(out + "/TinyKernel.txt"), "compiler GCC\n");
    // Without a window nothing is remembered and no batch runs.
    EXPECT_EQ(ReadFile(folder.Path("KuvoConfigurator.settings")).find(out), std::string::npos);
}

// A project naming a compiler the definitions switch off generates with the
// default one, not with the first disabled compiler.
TEST_F(Program, ADisabledCompilerNamedByTheProjectGivesTheDefault) {
    folder.WriteCompilers("<compilers><compiler name=\"A\" enable=\"false\"/>"
                          "<compiler name=\"B\" enable=\"true\" default=\"true\"/>"
                          "<compiler name=\"C\" enable=\"false\"/></compilers>");
    std::string text = ProjectText({kKernelGuid, kCpuGuid, kMiddleGuid}, "Standard", Sections());
    text.replace(text.find("compiler=\"GCC\""), 14, "compiler=\"C\"");
    WriteFile(project, text);
    ASSERT_EQ(RunHeadless(), 0) << Stderr();
    EXPECT_EQ(ReadFile(out + "/TinyKernel.txt"), "compiler B\n");
}

TEST_F(Program, ResourcesWhenTheProjectAsksForThem) {
    std::string text = ProjectText({kKernelGuid, kCpuGuid, kMiddleGuid}, "Standard", Sections());
    text.replace(text.find("<OutputResource>false"), 21, "<OutputResource>true");
    WriteFile(project, text);
    ASSERT_EQ(RunHeadless(), 0) << Stderr();
    EXPECT_EQ(std::count(stdoutLines.begin(), stdoutLines.end(), "Resources " + out), 3);
    EXPECT_EQ(stdoutLines.back(), kEnd);
}

// The language of the options (from the locale here) picks the program's
// language library beside it; Japanese is built in and stays when there is
// no library of the language.
TEST_F(Program, TheHostsLinesComeInTheLanguageOfItsLibrary) {
    const struct {
        const char* locale;
        bool library;
        std::string start;
        std::string end;
    } cases[] = {
        {"ja_JP.UTF-8", true, kStart, kEnd},
        {"C", true, "------ Source generation start ------", "------ Source generation end ------"},
        {"C", false, kStart, kEnd},
    };
    for (const auto& c : cases) {
        fs::remove(folder.Path("KuvoConfigurator.settings"));
        fs::remove(folder.Path("Configurator.1033.so"));
        if (c.library)
            fs::copy_file(std::string(KUVO_BIN_DIR) + "/Configurator.1033.so",
                          folder.Path("Configurator.1033.so"));
        ASSERT_EQ(Run("-f " + project + " -o " + out, c.locale), 0) << Stderr();
        ASSERT_GE(stdoutLines.size(), 4u);
        EXPECT_EQ(stdoutLines[3], c.start) << c.locale << " " << c.library;
        EXPECT_EQ(stdoutLines.back(), c.end) << c.locale << " " << c.library;
    }
}

// The program folder against its manifest, before anything else is read:
// a file missing, emptied or changed, or no manifest, ends the run with
// status 3 and one line naming it, in the options' language unless that
// language's library is what is damaged; no project is opened.
TEST_F(Program, ADamagedInstallationIsRefusedAtStart) {
    const std::string manifest = folder.Path("KuvoConfigurator.manifest");
    const std::string compilers = folder.Path("Compiler/gcc.compiler");
    const std::string changed =
        " が、インストールの一覧 " + manifest +
        " にある大きさか内容と違います。インストールし直すか、意図して変えたファイルなら "
        "KuvoManifest で一覧を書き直してください。";
    const struct {
        const char* name;
        std::function<void()> damage;
        const char* locale;
        std::string line;
    } cases[] = {
        {"no manifest", [&] { fs::remove(manifest); }, "ja_JP.UTF-8",
         "インストールの一覧 " + manifest +
             " を読めないため、インストールを確かめられません (No such file or directory)。"
             "インストールし直してください。"},
        {"compilers deleted", [&] { fs::remove(compilers); }, "ja_JP.UTF-8",
         "インストールしたファイル " + compilers + " がありません。インストールし直してください。"},
        {"compilers emptied", [&] { WriteFile(compilers, ""); }, "ja_JP.UTF-8",
         "インストールしたファイル " + compilers + " が空です。インストールし直してください。"},
        {"a plug-in file changed",
         [&] {
             const std::string plugin = folder.Path("Standard/Kernel/TinyKernel/TinyKernel.plugin");
             WriteFile(plugin, ReadFile(plugin) + " ");
         },
         "ja_JP.UTF-8",
         "インストールしたファイル " + folder.Path("Standard/Kernel/TinyKernel/TinyKernel.plugin") + changed},
        {"in English", [&] { WriteFile(compilers, ""); }, "C",
         "The installed file " + compilers + " is empty. Install the program again."},
        {"the English library itself",
         [&] {
             const std::string library = folder.Path("Configurator.1033.so");
             const std::string bytes = ReadFile(library);
             fs::remove(library);
             WriteFile(library, bytes.substr(0, bytes.size() / 2));
         },
         "C", "インストールしたファイル " + folder.Path("Configurator.1033.so") + changed},
        // Not loaded by a headless run, but there whole in size all the same.
        {"the window program cut short",
         [&] {
             const std::string window = folder.Path("ConfiguratorWindow.so");
             const std::string bytes = ReadFile(window);
             fs::remove(window);
             WriteFile(window, bytes.substr(0, bytes.size() / 2));
         },
         "ja_JP.UTF-8", "インストールしたファイル " + folder.Path("ConfiguratorWindow.so") + changed},
    };
    refreshManifest = false;
    for (const auto& c : cases) {
        SetUp();
        for (const char* file : {"Configurator.1033.so", "ConfiguratorWindow.so"})
            fs::copy_file(std::string(KUVO_BIN_DIR) + "/" + file, folder.Path(file));
        RefreshManifest(folder.root);
        c.damage();
        EXPECT_EQ(Run("-f " + project + " -o " + out, c.locale), 3) << c.name << "\n" << Stderr();
        const bool english = c.line.rfind("The installed", 0) == 0;
        EXPECT_EQ(stderrLines, (std::vector<std::string>{"Error: " + c.line, Summary(0, 0, 3, english)}))
            << c.name;
        EXPECT_TRUE(stdoutLines.empty()) << c.name;
        EXPECT_TRUE(Generated().empty()) << c.name;
        // Nothing of the plug-ins was started: they log every call.
        EXPECT_TRUE(folder.LogLines().empty()) << c.name;
    }
}

// In window mode a damaged window program is not loaded to say so: the line
// goes to the console and no window is made.
TEST_F(Program, ADamagedWindowProgramIsNamedOnTheConsole) {
    for (const char* file : {"ConfiguratorWindow.so", "libKuvoPlatformGui.so"})
        fs::copy_file(std::string(KUVO_BIN_DIR) + "/" + file, folder.Path(file));
    RefreshManifest(folder.root);
    const std::string window = folder.Path("ConfiguratorWindow.so");
    const std::string bytes = ReadFile(window);
    fs::remove(window);
    WriteFile(window, bytes.substr(0, bytes.size() / 2));
    refreshManifest = false;
    EXPECT_EQ(RunProgramIn(folder.root, project, "ja_JP.UTF-8", "env QT_QPA_PLATFORM=offscreen"), 3)
        << Stderr();
    ASSERT_EQ(stderrLines.size(), 1u) << Stderr();
    EXPECT_EQ(
        stderrLines[0].rfind("Error: インストールしたファイル " + window + " が、インストールの一覧 ", 0), 0u)
        << stderrLines[0];
    EXPECT_TRUE(stdoutLines.empty());
}

TEST_F(Program, FailedValidationPrintsTheAbortLine) {
    WriteFile(project, ProjectText({kKernelGuid, kCpuGuid, kMiddleGuid}, "Standard", Sections("false")));
    EXPECT_EQ(RunHeadless(), 1);
    EXPECT_EQ(stdoutLines, (std::vector<std::string>{"TinyKernel: valid"}));
    EXPECT_EQ(stderrLines, (std::vector<std::string>{"Error: TinyCpu: invalid settings", "Error: " + kAbort,
                                                     Summary(0, 0, 1)}));
    EXPECT_TRUE(Generated().empty());
}

// The message of the failed open, then one line: the file and the cause.
TEST_F(Program, AProjectThatCannotBeOpenedEndsWithStatus2) {
    const std::string broken = "このプロジェクトファイルは壊れているため開くことはできません。";
    std::string noPlugins = ProjectText({kKernelGuid, kCpuGuid});
    noPlugins.erase(noPlugins.find("  <Plugins>"),
                    noPlugins.find("  <Propertys>") - noPlugins.find("  <Plugins>"));
    const struct {
        const char* name;
        std::string text; // "" removes the file, "/" makes a folder of it, "|" a FIFO
        std::string message;
        std::string cause;
    } cases[] = {
        {"missing", "", broken, "ファイルが見つかりません"},
        {"folder", "/", broken, "ファイルを読めません (Is a directory)"},
        {"fifo", "|", broken, "通常のファイルではありません"},
        {"broken", "<?xml version=\"1.0\"?>\n<KuvoProject fileversion=\"300\">\n  <Plugins>\n  </Plugin>\n",
         broken, "XMLException Error at file \"" + project + "\", line 4 Message: invalid closing tag name"},
        {"noVersion", "<KuvoProject profile=\"Standard\"/>", broken,
         "最初の要素に版数 (fileversion) がありません"},
        {"otherRoot", "<Other fileversion=\"300\"/>", broken,
         "KuvoProject 要素か、その Plugins 要素がありません"},
        {"noPlugins", noPlugins, broken, "KuvoProject 要素か、その Plugins 要素がありません"},
        {"noProfile", ProjectText({kKernelGuid, kCpuGuid}, "Compact", Sections()), broken,
         "プロファイル Compact がインストールされていません"},
        {"noCpu", ProjectText({kKernelGuid}, "Standard", Sections()), broken,
         "プロファイル Standard の CPU プラグインの GUID がありません"},
        {"old", "<Project version=\"2.1.0\"/>",
         "これは古いバージョン(version 2.x)のコンフィグレータで作成された",
         "版 2.x のプロジェクトは、ウィンドウで開いて移行してください"},
        {"unreadableSection",
         ProjectText({kKernelGuid, kCpuGuid, kMiddleGuid}, "Standard", "  <TinyKernel/>\n"),
         "プラグイン TinyCpu がプロジェクトファイル",
         "プラグイン TinyCpu が自分の部分を読み込めませんでした"},
    };
    for (const auto& c : cases) {
        fs::remove_all(project);
        if (c.text == "/")
            fs::create_directories(project);
        else if (c.text == "|")
            ASSERT_EQ(mkfifo(project.c_str(), 0600), 0);
        else if (!c.text.empty())
            WriteFile(project, c.text);
        EXPECT_EQ(RunHeadless(), 2) << c.name;
        EXPECT_NE(Stderr().find(c.message), std::string::npos) << c.name << "\n" << Stderr();
        ASSERT_GE(stderrLines.size(), 2u) << c.name;
        EXPECT_EQ(stderrLines[stderrLines.size() - 2], "Error: " + project + ": " + c.cause) << c.name;
        EXPECT_EQ(stderrLines.back(), Summary(0, 0, 2)) << c.name;
        EXPECT_TRUE(Generated().empty()) << c.name;
    }
}

// Its files are missing from what is generated: never a success.
TEST_F(Program, AnUnknownMiddlewareIsReported) {
    WriteFile(project, ProjectText({kKernelGuid, kCpuGuid, "{NOT-INSTALLED}"}, "Standard", Sections()));
    EXPECT_EQ(RunHeadless(), 3);
    EXPECT_NE(Stderr().find("ミドルウェア {NOT-INSTALLED} はインストールされていません"), std::string::npos)
        << Stderr();
}

TEST_F(Program, AFileAPluginCouldNotWriteEndsWithStatus3) {
    // A folder where the plug-in's file should go: the write fails, even for root.
    fs::create_directories(out + "/TinyKernel.txt");
    EXPECT_EQ(RunHeadless(), 3);
    EXPECT_EQ(stdoutLines.back(), kEnd);
    EXPECT_EQ(stderrLines,
              (std::vector<std::string>{"Error: Cannot write " + out + "/TinyKernel.txt", Summary(2, 1, 3)}));
}

TEST_F(Program, AMissingOutputFolderIsCreated) {
    out = work + "/new/nested/out";
    ASSERT_EQ(RunHeadless(), 0) << Stderr();
    EXPECT_EQ(Generated(), (std::vector<std::string>{"TinyCpu.txt", "TinyKernel.txt", "TinyMiddle.txt"}));
}

TEST_F(Program, AnOutputFolderThatCannotBeMadeEndsWithStatus3BeforeGenerating) {
    WriteFile(work + "/plain-file", "");
    out = work + "/plain-file/out";
    EXPECT_EQ(RunHeadless(), 3);
    ASSERT_EQ(stderrLines.size(), 2u) << Stderr();
    EXPECT_EQ(stderrLines[0].rfind("Error: 出力フォルダを作成できませんでした: " + out + ": ", 0), 0u)
        << stderrLines[0];
    EXPECT_EQ(stderrLines[1], Summary(0, 0, 3));
    EXPECT_EQ(std::count(stdoutLines.begin(), stdoutLines.end(), kStart), 0);
}

TEST_F(Program, WithoutCompilerDefinitionsTheProgramDoesNotStart) {
    fs::remove_all(folder.Path("Compiler"));
    EXPECT_EQ(RunHeadless(), 4);
    EXPECT_TRUE(stdoutLines.empty());
    EXPECT_NE(Stderr().find("コンパイラ定義情報の取得に失敗しました。"), std::string::npos) << Stderr();
    EXPECT_FALSE(fs::exists(folder.Path("KuvoConfigurator.settings")));
}

// A switch that needs a value and has none (or an empty one), or a path code page 932 cannot
// hold, ends the program before anything is read or written: one line
// naming it, status 4. Nothing is generated anywhere ("TRUE", "out?").
TEST_F(Program, ACommandLineThatCannotBeUsedEndsWithStatus4) {
    const std::string outE = work + "/out\xC3\xA9"; // "outé"
    const std::string projectE = work + "/proj\xC3\xA9/KuvoProject.tvc";
    WriteFile(projectE, ReadFile(project));
    const struct {
        std::string arguments;
        std::string line;
    } cases[] = {
        {"-f " + project + " -o", "スイッチ -o に値がありません。"},
        {"-o " + out + " -f", "スイッチ -f に値がありません。"},
        // Alone: no window comes up either.
        {"-f", "スイッチ -f に値がありません。"},
        {"-o", "スイッチ -o に値がありません。"},
        {"-f -o " + out, "スイッチ -f に値がありません。"},
        // An empty value (an unset shell variable) is none.
        {"-f " + project + " -o ''", "スイッチ -o に値がありません。"},
        {"-o " + out + " -f ''", "スイッチ -f に値がありません。"},
        {"-f '' -o ''", "スイッチ -f に値がありません。"},
        {"-o ''", "スイッチ -o に値がありません。"},
        {"-f " + project + " -o " + outE,
         "パス " + work + "/out<U+00E9> にはコードページ 932 で表せない文字があるため使えません。"},
        {"-f " + projectE + " -o " + out,
         "パス " + work +
             "/proj<U+00E9>/KuvoProject.tvc にはコードページ 932 で表せない文字があるため使えません。"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Run(c.arguments), 4) << c.arguments;
        EXPECT_EQ(stderrLines, std::vector<std::string>{"Error: " + c.line}) << c.arguments;
        EXPECT_TRUE(stdoutLines.empty()) << c.arguments;
        EXPECT_TRUE(Generated().empty()) << c.arguments;
        EXPECT_FALSE(fs::exists(folder.Path("TRUE"))) << c.arguments;
        EXPECT_FALSE(fs::exists(work + "/out?")) << c.arguments;
        EXPECT_FALSE(fs::exists(outE)) << c.arguments;
    }
}

// Where no display can be opened (a build server), a run that needs a
// window ends at once with one line saying how to generate without one,
// before any window is made: never the toolkit's abort.
TEST_F(Program, WithoutADisplayAWindowRunEndsWithOneLine) {
    const std::string noDisplay = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM";
    const std::string line =
        "Error: ディスプレイを開けないため、ウィンドウを表示できません。ウィンドウなしでソース"
        "を生成するには -f <プロジェクトファイル> -o <出力フォルダ> を指定してください。";
    for (const std::string& arguments : {std::string(), project, "-f " + project, std::string("-nologo")}) {
        EXPECT_EQ(RunProgramIn(folder.root, arguments, "C", noDisplay), 4) << arguments;
        EXPECT_EQ(stderrLines, std::vector<std::string>{line}) << arguments;
        EXPECT_TRUE(stdoutLines.empty()) << arguments;
    }
    // In the options' language (1033 under LC_ALL=C) once its library is there.
    fs::copy_file(std::string(KUVO_BIN_DIR) + "/Configurator.1033.so", folder.Path("Configurator.1033.so"));
    EXPECT_EQ(RunProgramIn(folder.root, "", "C", noDisplay), 4);
    EXPECT_EQ(stderrLines, std::vector<std::string>{"Error: No display could be opened, so no window can be "
                                                    "shown. To generate the sources without a window, give "
                                                    "-f <project file> -o <output folder>."});
}

const std::vector<std::string> kUsageJapanese = {
    "使い方: Configurator [プロジェクトファイル]",
    "        Configurator -f プロジェクトファイル -o 出力フォルダ",
    "",
    "-f と -o がなければウィンドウを開きます (プロジェクトファイルを指定するとそれを開きます)。",
    "両方を指定すると、ウィンドウを出さずにプロジェクトを検証し、ソースを出力フォルダ",
    "(なければ作ります) に生成して終わります。",
    "",
    "  -f ファイル    生成するプロジェクトファイル",
    "  -o フォルダ    ソースを生成するフォルダ",
    "  -nologo        起動画面を出さない",
    "  -h, --help     この説明を表示して終わる",
    "  --version      バージョンを表示して終わる",
    "",
    "終了ステータス:",
    "  0  完了: すべてのファイルを生成した",
    "  1  検証に失敗した: 何も生成していない",
    "  2  プロジェクトを開けなかった",
    "  3  インストールか、生成するファイルに問題があった",
    "  4  起動できなかった (不明なスイッチ、値のないスイッチ、ディスプレイがない など)",
};

// --help, -h and --version answer on standard output with status 0, with or
// without a display, and nothing else is done: no plug-in is started, no
// project read, nothing generated. Help wins over every other switch; an
// unknown switch (the first, named as typed) wins over --version and ends
// the run with one line and status 4 before anything is read.
TEST_F(Program, TheCommandLinesOwnAnswers) {
    const std::string version =
        "Configurator " +
        CTalFileVersion::FromFile(std::string(KUVO_BIN_DIR) + "/Configurator").GetFileVersion();
    ASSERT_NE(version, "Configurator ");
    const std::vector<std::string> usage = kUsageJapanese;
    const std::string generate = "-f " + project + " -o " + out;
    auto unknown = [](const std::string& name) {
        return std::vector<std::string>{"Error: 不明なスイッチ " + name +
                                        " です。使い方は Configurator --help で表示します。"};
    };
    const std::vector<std::string> none;
    const struct {
        std::string arguments;
        int status;
        std::vector<std::string> out;
        std::vector<std::string> err;
    } cases[] = {
        {"--help", 0, usage, none},
        {"-h", 0, usage, none},
        {"--version", 0, {version}, none},
        {"--help --version", 0, usage, none},
        {"--version -h", 0, usage, none},
        {generate + " --help", 0, usage, none},
        {"--frobnicate -x --help", 0, usage, none},
        {"-f --help", 0, usage, none},
        {generate + " --version", 0, {version}, none},
        {"--frobnicate", 4, none, unknown("--frobnicate")},
        {"-x", 4, none, unknown("-x")},
        {"--frobnicate " + generate, 4, none, unknown("--frobnicate")},
        {generate + " -x", 4, none, unknown("-x")},
        {"-f " + project + " -y -o " + out, 4, none, unknown("-y")},
        {"-x -y", 4, none, unknown("-x")},
        {"--version --frobnicate", 4, none, unknown("--frobnicate")},
        {"-", 4, none, unknown("-")},
        {"--Help", 4, none, unknown("--Help")},
        {"-help", 4, none, unknown("-help")},
        {"--nologo", 4, none, unknown("--nologo")},
        {"-f", 4, none, {"Error: スイッチ -f に値がありません。"}},
    };
    const std::string noDisplay = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM";
    for (const std::string& display : {noDisplay, std::string("env QT_QPA_PLATFORM=offscreen")}) {
        for (const auto& c : cases) {
            const std::string name = c.arguments + " (" + display + ")";
            EXPECT_EQ(RunProgramIn(folder.root, c.arguments, "C", display), c.status) << name << "\n"
                                                                                      << Stderr();
            EXPECT_EQ(stdoutLines, c.out) << name;
            EXPECT_EQ(stderrLines, c.err) << name;
            EXPECT_TRUE(Generated().empty()) << name;
            EXPECT_TRUE(folder.LogLines().empty()) << name;
        }
    }
    // A leading '/' is a path: the project, not a switch.
    ASSERT_EQ(Run("-nologo " + generate), 0) << Stderr();
    EXPECT_EQ(Generated(), (std::vector<std::string>{"TinyCpu.txt", "TinyKernel.txt", "TinyMiddle.txt"}));
}

// The usage and the line of an unknown switch follow the UI language: English
// from its library.
TEST_F(Program, TheUsageIsInTheLanguageOfTheOptions) {
    fs::copy_file(std::string(KUVO_BIN_DIR) + "/Configurator.1033.so", folder.Path("Configurator.1033.so"));
    ASSERT_EQ(Run("--help"), 0) << Stderr();
    ASSERT_EQ(stdoutLines.size(), kUsageJapanese.size());
    EXPECT_EQ(stdoutLines[0], "Usage: Configurator [PROJECT]");
    EXPECT_EQ(stdoutLines[1], "       Configurator -f PROJECT -o FOLDER");
    for (const char* line :
         {"  -f PROJECT    the project file (.tvc) to generate",
          "  -o FOLDER     the folder the sources are generated into",
          "  -h, --help    show this help and end", "  --version     show the version and end",
          "  0  done: every file generated", "  1  validation failed: nothing generated",
          "  2  the project could not be opened", "  3  the installation or a generated file failed"})
        EXPECT_EQ(std::count(stdoutLines.begin(), stdoutLines.end(), line), 1) << line;
    EXPECT_EQ(stdoutLines.back().rfind("  4  the program could not start", 0), 0u) << stdoutLines.back();
    EXPECT_TRUE(stderrLines.empty()) << Stderr();
    EXPECT_EQ(Run("--frobnicate"), 4);
    EXPECT_EQ(stderrLines, std::vector<std::string>{"Error: Unknown switch --frobnicate. Configurator --help "
                                                    "shows the usage."});
    EXPECT_TRUE(stdoutLines.empty());
}

// Whatever fails, every line about it is on standard error after one prefix,
// standard output keeps the progress lines only, and the run's last line
// counts what it wrote and failed to write, with the status.
TEST_F(Program, EveryFailureLineCarriesThePrefixAndTheRunEndsWithItsSummary) {
    fs::copy_file(std::string(KUVO_BIN_DIR) + "/Configurator.1033.so", folder.Path("Configurator.1033.so"));
    const std::string good = ProjectText({kKernelGuid, kCpuGuid, kMiddleGuid}, "Standard", Sections());
    const struct {
        const char* name;
        std::function<void()> make;
        int status;
        int written;
        int failed;
        std::string line; // the failure's own line (its start)
    } cases[] = {
        {"project missing", [&] { fs::remove(project); }, 2, 0, 0, "Error: This project file is damaged"},
        {"validation",
         [&] {
             WriteFile(project,
                       ProjectText({kKernelGuid, kCpuGuid, kMiddleGuid}, "Standard", Sections("false")));
         },
         1, 0, 0, "Error: TinyCpu: invalid settings"},
        {"a file not written", [&] { fs::create_directories(out + "/TinyCpu.txt"); }, 3, 2, 1,
         "Error: Cannot write " + out + "/TinyCpu.txt"},
        {"two files not written",
         [&] {
             fs::create_directories(out + "/TinyCpu.txt");
             fs::create_directories(out + "/TinyMiddle.txt");
         },
         3, 1, 2, "Error: Cannot write " + out + "/TinyCpu.txt"},
        {"output folder",
         [&] {
             fs::remove_all(out);
             WriteFile(out, "");
         },
         3, 0, 0, "Error: The output folder could not be created: " + out},
        {"installation file missing", [&] { fs::remove(folder.Path("Compiler/gcc.compiler")); }, 3, 0, 0,
         "Error: The installed file " + folder.Path("Compiler/gcc.compiler") + " is missing"},
        {"plug-in not installed",
         [&] {
             WriteFile(project,
                       ProjectText({kKernelGuid, kCpuGuid, "{NOT-INSTALLED}"}, "Standard", Sections()));
         },
         3, 2, 0, "Error: The project's middleware {NOT-INSTALLED} is not installed."},
    };
    refreshManifest = false;
    for (const auto& c : cases) {
        fs::remove_all(out);
        fs::create_directories(out);
        WriteFile(project, good);
        folder.WriteCompilers();
        RefreshManifest(folder.root);
        c.make();
        EXPECT_EQ(Run("-f " + project + " -o " + out), c.status) << c.name << "\n" << Stderr();
        ASSERT_FALSE(stderrLines.empty()) << c.name;
        for (const std::string& line : stderrLines)
            EXPECT_EQ(line.rfind("Error: ", 0), 0u) << c.name << ": " << line;
        for (const std::string& line : stdoutLines)
            EXPECT_EQ(line.find("Error"), std::string::npos) << c.name << ": " << line;
        EXPECT_EQ(std::count_if(stderrLines.begin(), stderrLines.end(),
                                [&](const std::string& line) { return line.rfind(c.line, 0) == 0; }),
                  1)
            << c.name << "\n"
            << Stderr();
        EXPECT_EQ(stderrLines.back(), Summary(c.written, c.failed, c.status, true)) << c.name;
        EXPECT_EQ(std::count_if(
                      stderrLines.begin(), stderrLines.end(),
                      [](const std::string& line) { return line.find("; status ") != std::string::npos; }),
                  1)
            << c.name;
    }
    // A run that succeeds has no summary: its last line is the end line.
    fs::remove_all(out);
    WriteFile(project, good);
    folder.WriteCompilers();
    refreshManifest = true;
    ASSERT_EQ(Run("-f " + project + " -o " + out), 0) << Stderr();
    EXPECT_TRUE(stderrLines.empty()) << Stderr();
    EXPECT_EQ(stdoutLines.back(), "------ Source generation end ------");
}

// "Configurator -f … -o … | head -1": once the reader is gone, every line
// written fails; the run still generates every file.
TEST_F(Program, AClosedStandardOutputDoesNotStopGeneration) {
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    close(pipeEnds[0]); // nobody reads: the first write raises SIGPIPE
    RefreshManifest(folder.root);
    const std::string command = "cd '" + folder.root + "' && LC_ALL=C exec ./Configurator -f " + project +
                                " -o " + out + " 2> " + work + "/stderr.txt";
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        signal(SIGPIPE, SIG_DFL); // as from a shell, whatever the test runner ignores
        dup2(pipeEnds[1], STDOUT_FILENO);
        close(pipeEnds[1]);
        execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipeEnds[1]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_FALSE(WIFSIGNALED(status)) << "signal " << WTERMSIG(status);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(Generated(), (std::vector<std::string>{"TinyCpu.txt", "TinyKernel.txt", "TinyMiddle.txt"}));
}

TEST_F(Program, FirstStartWritesTheDefaultOptions) {
    const std::string settings = folder.Path("KuvoConfigurator.settings");
    ASSERT_EQ(Run("-f " + project + " -o " + out, "ja_JP.UTF-8"), 0);
    const std::string written = ReadFile(settings);
    EXPECT_NE(written.find("<PropertyValue name=\"Language\">1041</PropertyValue>"), std::string::npos)
        << written;
    EXPECT_NE(written.find("<PropertyValue name=\"OutputFolder\"/>"), std::string::npos);
    // Read back and left as it was, byte for byte.
    ASSERT_EQ(RunHeadless(), 0);
    EXPECT_EQ(ReadFile(settings), written);
}

TEST_F(Program, AnOptionsFileThatCannotBeReadIsKeptAndTheRunGoesOn) {
    const std::string settings = folder.Path("KuvoConfigurator.settings");
    ASSERT_EQ(RunHeadless(), 0);
    const std::string good = ReadFile(settings);
    const std::string truncated = good.substr(0, good.size() - 10);
    WriteFile(settings, truncated);
    ASSERT_EQ(RunHeadless(), 0) << Stderr();
    EXPECT_EQ(ReadFile(settings + ".bad"), truncated);
    EXPECT_EQ(ReadFile(settings), good);
    ASSERT_EQ(stderrLines.size(), 1u) << Stderr();
    EXPECT_EQ(
        stderrLines[0].rfind("Error: オプションファイル " + settings + " を読めないため " + settings +
                                 ".bad として残し、既定のオプションで続けます: XMLException Error at file",
                             0),
        0u)
        << stderrLines[0];
    EXPECT_EQ(stdoutLines.back(), kEnd);
}

TEST_F(Program, TheDefaultOutputFolderComesFromTheIni) {
    WriteFile(folder.Path("KuvoConfigurator.ini"), "[KuvoConfigurator]\nSRC_DIR=/home/u/ソース\n");
    ASSERT_EQ(RunHeadless(), 0) << Stderr();
    EXPECT_NE(ReadFile(folder.Path("KuvoConfigurator.settings"))
                  .find("<PropertyValue name=\"OutputFolder\">/home/u/ソース</PropertyValue>"),
              std::string::npos);
}

#ifdef KUVO_REAL_PLUGINS

// The build's program folder with the real plug-ins, installed again where the
// test says: every path a script or the system gets is then the test's.
class RealProgram : public ProgramRun {
protected:
    std::string Install(const std::string& programFolder) {
        fs::create_directories(fs::path(programFolder).parent_path());
        // Linked, not copied: nothing of it is written in place.
        fs::copy(KUVO_BIN_DIR, programFolder,
                 fs::copy_options::recursive | fs::copy_options::create_hard_links);
        fs::remove(programFolder + "/KuvoConfigurator.settings"); // the build's own options stay there
        return programFolder;
    }

    const std::string sample = std::string(KUVO_SOURCE_DIR) + "/samples/RZA2M/KuvoProject.tvc";
};

TEST_F(RealProgram, JapaneseProgramAndOutputFoldersWork) {
    const std::string installed = Install(work + "/導入 先/bin");
    const std::string out = work + "/出力 先";
    ASSERT_EQ(RunProgramIn(installed, "-f " + sample + " -o '" + out + "'", "ja_JP.UTF-8"), 0) << Stderr();
    EXPECT_TRUE(stderrLines.empty()) << Stderr();
    const std::vector<std::string> files = {"kernel_id.h",    "kernel_cfg.h",    "kernel_cfg.c",
                                            "kernel_types.h", "rza2m_cpu_cfg.h", "rza2m_cpu.h"};
    for (const std::string& file : files) {
        EXPECT_EQ(std::count(stdoutLines.begin(), stdoutLines.end(), out + "/" + file + " :成功"), 1) << file;
        EXPECT_GT(fs::file_size(out + "/" + file), 0u) << file;
    }
}

// Every file a run writes or fails is listed once on standard output, the
// kernel objects' *info.json files too, and the summary of a failed run
// counts exactly the lines listed. The failures come from names taken by
// folders (which fail for root too) and, for another user, from a folder
// that cannot be written.
TEST_F(RealProgram, EveryFileIsListedOnceAndTheSummaryCountsTheLines) {
    const std::string installed = Install(work + "/bin");
    const std::string out = work + "/out";
    // The lines of a result ("<out>/<name> :<word>"), by name; fails on a name listed twice.
    const auto listed = [&](const std::string& word) {
        std::set<std::string> names;
        for (const std::string& line : stdoutLines) {
            const std::string tail = " :" + word;
            if (line.size() > tail.size() &&
                line.compare(line.size() - tail.size(), tail.size(), tail) == 0) {
                const std::string name = line.substr(0, line.size() - tail.size());
                EXPECT_TRUE(names.insert(name).second) << name << " is listed twice";
            }
        }
        return names;
    };
    ASSERT_EQ(RunProgramIn(installed, "-f " + sample + " -o " + out), 0) << Stderr();
    std::set<std::string> written;
    for (const auto& entry : fs::directory_iterator(out))
        written.insert(entry.path().string());
    ASSERT_EQ(written.count(out + "/tasksinfo.json"), 1u);
    EXPECT_EQ(listed("Success"), written);
    EXPECT_TRUE(listed("Failure").empty());
    EXPECT_TRUE(stderrLines.empty()) << Stderr();

    const auto expectCounted = [&](const std::set<std::string>& taken, const std::string& name) {
        SCOPED_TRACE(name);
        EXPECT_EQ(listed("Failure"), taken);
        std::set<std::string> succeeded;
        for (const std::string& file : written)
            if (!taken.count(file))
                succeeded.insert(file);
        EXPECT_EQ(listed("Success"), succeeded);
        ASSERT_FALSE(stderrLines.empty());
        EXPECT_EQ(stderrLines.back(), Summary(int(succeeded.size()), int(taken.size()), 3, true));
        // One line with the cause for each file that failed, and the summary.
        EXPECT_EQ(stderrLines.size(), taken.size() + 1) << Stderr();
        for (const std::string& file : taken)
            EXPECT_EQ(
                std::count_if(stderrLines.begin(), stderrLines.end(),
                              [&](const std::string& line) { return line.find(file) != std::string::npos; }),
                1)
                << file << "\n"
                << Stderr();
    };
    const std::vector<std::set<std::string>> takenSets = {
        {out + "/kernel_cfg.c", out + "/tasksinfo.json", out + "/devsinfo.json"},
        written,
    };
    for (const std::set<std::string>& taken : takenSets) {
        fs::remove_all(out);
        for (const std::string& file : taken)
            fs::create_directories(file);
        EXPECT_EQ(RunProgramIn(installed, "-f " + sample + " -o " + out), 3) << Stderr();
        expectCounted(taken, std::to_string(taken.size()) + " names taken by folders");
    }
    if (geteuid() != 0) {
        fs::remove_all(out);
        fs::create_directories(out);
        fs::permissions(out, fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_EQ(RunProgramIn(installed, "-f " + sample + " -o " + out), 3) << Stderr();
        fs::permissions(out, fs::perms::owner_all);
        expectCounted(written, "a folder that cannot be written");
    }
}

// Without its description the kernel knows no limits; the run says what is
// missing instead of failing every object kind as one too many, and blames
// the installation, not the project.
TEST_F(RealProgram, AMissingKernelDescriptionIsReportedAsSuch) {
    const std::string installed = Install(work + "/bin");
    const std::string description = installed + "/Standard/Kernel/KuvoStdKnlCortexA/KuvoStdKnlCortexA.dexml";
    fs::remove(description);
    EXPECT_EQ(RunProgramIn(installed, "-f " + sample + " -o " + work + "/out", "ja_JP.UTF-8"), 3);
    EXPECT_EQ(std::count(stderrLines.begin(), stderrLines.end(),
                         "Error: the kernel description \"" + description + "\" could not be read."),
              1)
        << Stderr();
    for (const std::string& line : stdoutLines)
        EXPECT_EQ(line.find("ID"), std::string::npos) << line;
    for (const std::string& line : stderrLines)
        EXPECT_EQ(line.find("ID"), std::string::npos) << line;
    ASSERT_GE(stderrLines.size(), 2u);
    EXPECT_EQ(stderrLines[stderrLines.size() - 2], "Error: プラグイン Kernel の記述ファイル " + description +
                                                       " を使えません: ファイルが見つかりません");
    EXPECT_EQ(stderrLines.back(), Summary(0, 0, 3));
    EXPECT_FALSE(fs::exists(work + "/out"));
}

TEST_F(RealProgram, AProgramFolderCodePage932CannotHoldIsRefused) {
    const std::string installed = Install(work + "/instal\xC3\xA9/bin");
    EXPECT_EQ(RunProgramIn(installed, "-f " + sample + " -o " + work + "/out", "ja_JP.UTF-8"), 4);
    EXPECT_EQ(stderrLines,
              std::vector<std::string>{"Error: プログラムのパス " + installed.substr(0, work.size()) +
                                       "/instal<U+00E9>/bin/Configurator にはコードページ 932 "
                                       "で表せない文字があるため起動できません。"});
    EXPECT_FALSE(fs::exists(work + "/out"));
}

// A headless run opens and reads the project once, whatever its size: the
// host's version probe, header and properties and each plug-in's part all
// take the one read. The project here is the sample made larger than any
// store of small files would keep, by a comment.
TEST_F(RealProgram, AHeadlessRunOpensTheProjectOnce) {
    const std::string installed = Install(work + "/bin");
    std::string text = ReadFile(sample);
    const size_t root = text.find("<KuvoProject");
    ASSERT_NE(root, std::string::npos);
    text.insert(root, "<!-- " + std::string(3 << 20, 'x') + " -->\n");
    const std::string project = work + "/large.tvc";
    WriteFile(project, text);
    const int inotify = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    ASSERT_GE(inotify, 0);
    ASSERT_GE(inotify_add_watch(inotify, project.c_str(), IN_OPEN), 0);
    ASSERT_EQ(RunProgramIn(installed, "-f " + project + " -o " + work + "/out"), 0) << Stderr();
    int opens = 0;
    alignas(inotify_event) char buffer[8192];
    for (ssize_t got; (got = read(inotify, buffer, sizeof buffer)) > 0;)
        for (ssize_t at = 0; at < got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            opens += (event->mask & IN_OPEN) ? 1 : 0;
            at += ssize_t(sizeof(inotify_event) + event->len);
        }
    close(inotify);
    EXPECT_EQ(opens, 1);
    EXPECT_GT(fs::file_size(work + "/out/kernel_cfg.c"), 0u);
}

#endif

} // namespace

// A headless run never loads the window system: no toolkit library, no
// window program, each plug-in's library without windows; and what that
// library generates is byte for byte what the full library generates
// (the same run with the twins removed loads the full ones).
class HeadlessLoads : public RealProgram {
protected:
    // The files the dynamic loader opened during a run of the program.
    std::vector<std::string> LoadedFiles(const std::string& installed, const std::string& sampleFile,
                                         const std::string& out) {
        const std::string trace = work + "/loaded";
        fs::remove_all(trace);
        fs::create_directories(trace);
        EXPECT_EQ(RunProgramIn(installed, "-f " + sampleFile + " -o " + out, "C",
                               "LD_DEBUG=files LD_DEBUG_OUTPUT=" + trace + "/ld"),
                  0)
            << Stderr();
        std::vector<std::string> files;
        for (const auto& entry : fs::directory_iterator(trace))
            for (const std::string& line : ReadLines(entry.path().string())) {
                const size_t at = line.find("file=");
                if (at != std::string::npos)
                    files.push_back(line.substr(at + 5, line.find_first_of(" \t", at) - at - 5));
            }
        return files;
    }

    static std::string Contents(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
};

TEST_F(HeadlessLoads, NoWindowSystemAndTheSameFilesAsTheFullLibraries) {
    const struct {
        const char* sample;
        std::vector<std::string> plugins;
    } cases[] = {
        {"RZA2M", {"KuvoStdKnlCortexA", "KuvoStdCpuRZA2"}},
        {"RZA2M-Net", {"KuvoStdKnlCortexA", "KuvoStdCpuRZA2", "LirraStd"}},
    };
    const std::string installed = Install(work + "/bin");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sample);
        const std::string sampleFile =
            std::string(KUVO_SOURCE_DIR) + "/samples/" + c.sample + "/KuvoProject.tvc";
        const std::string twinOut = work + "/" + c.sample + "-twin";
        const std::vector<std::string> loaded = LoadedFiles(installed, sampleFile, twinOut);
        ASSERT_FALSE(loaded.empty());
        for (const std::string& file : loaded) {
            EXPECT_EQ(file.find("libQt"), std::string::npos) << file;
            EXPECT_EQ(file.find("KuvoPlatformGui"), std::string::npos) << file;
            EXPECT_EQ(file.find("ConfiguratorWindow"), std::string::npos) << file;
            // Nor a general regular expression library with the Unicode tables it brings.
            const std::string name = fs::path(file).filename().string();
            EXPECT_NE(name.rfind("libicu", 0), 0u) << file;
            EXPECT_NE(name.rfind("libboost_regex", 0), 0u) << file;
        }
        for (const std::string& plugin : c.plugins) {
            const auto named = [&](const std::string& suffix) {
                return std::count_if(loaded.begin(), loaded.end(), [&](const std::string& file) {
                    return file.size() >= plugin.size() + suffix.size() &&
                           file.compare(file.size() - plugin.size() - suffix.size(), std::string::npos,
                                        plugin + suffix) == 0;
                });
            };
            EXPECT_GT(named(".headless.so"), 0) << plugin;
            EXPECT_EQ(named(".so"), 0) << plugin;
        }
    }
    // Without the twins the full libraries serve, and generate the same bytes.
    for (const auto& entry : fs::recursive_directory_iterator(installed + "/Standard"))
        if (entry.path().filename().string().find(".headless.so") != std::string::npos)
            fs::remove(entry.path());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sample);
        const std::string sampleFile =
            std::string(KUVO_SOURCE_DIR) + "/samples/" + c.sample + "/KuvoProject.tvc";
        const std::string fullOut = work + "/" + c.sample + "-full";
        const std::vector<std::string> loaded = LoadedFiles(installed, sampleFile, fullOut);
        for (const std::string& plugin : c.plugins)
            EXPECT_TRUE(std::any_of(loaded.begin(), loaded.end(), [&](const std::string& file) {
                return file.find(plugin + ".so") != std::string::npos;
            })) << plugin;
        const std::string twinOut = work + "/" + c.sample + "-twin";
        size_t compared = 0;
        for (const auto& entry : fs::recursive_directory_iterator(fullOut)) {
            if (!entry.is_regular_file())
                continue;
            const fs::path twin = twinOut / fs::relative(entry.path(), fullOut);
            EXPECT_TRUE(fs::exists(twin)) << twin;
            EXPECT_EQ(Contents(entry.path()), Contents(twin)) << twin;
            ++compared;
        }
        EXPECT_GT(compared, 10u);
        size_t twins = 0;
        for (const auto& entry : fs::recursive_directory_iterator(twinOut))
            twins += entry.is_regular_file() ? 1 : 0;
        EXPECT_EQ(twins, compared);
    }
}

// OpenSSL's crypto library comes in with the certificate library, and only
// when a certificate is decoded: never for the kernel sample, for the network
// sample's root certificate. Without the certificate library that certificate
// cannot be decoded, and the run says why.
TEST_F(HeadlessLoads, CertificateSupportIsLoadedOnlyToDecodeACertificate) {
    const std::string installed = Install(work + "/bin");
    const auto loads = [](const std::vector<std::string>& files, const std::string& name) {
        return std::any_of(files.begin(), files.end(),
                           [&](const std::string& file) { return file.find(name) != std::string::npos; });
    };
    const std::string samples = std::string(KUVO_SOURCE_DIR) + "/samples/";
    const std::vector<std::string> kernel =
        LoadedFiles(installed, samples + "RZA2M/KuvoProject.tvc", work + "/kernel");
    ASSERT_FALSE(kernel.empty());
    EXPECT_FALSE(loads(kernel, "libcrypto"));
    EXPECT_FALSE(loads(kernel, "KuvoCertificates"));
    const std::string network = samples + "RZA2M-Net/KuvoProject.tvc";
    const std::vector<std::string> decoding = LoadedFiles(installed, network, work + "/network");
    EXPECT_TRUE(loads(decoding, installed + "/libKuvoCertificates.so"));
    EXPECT_TRUE(loads(decoding, "libcrypto"));

    // As for any certificate that cannot be decoded: the run ends with errors.
    fs::remove(installed + "/libKuvoCertificates.so");
    EXPECT_EQ(RunProgramIn(installed, "-f " + network + " -o " + work + "/without"), 3);
    EXPECT_EQ(
        std::count(stderrLines.begin(), stderrLines.end(),
                   "Error: the certificate or key file \"" + samples +
                       "RZA2M-Net/certs/root-ca.pem\" cannot be decoded. (the certificate support library "
                       "libKuvoCertificates.so is missing)"),
        1)
        << Stderr();
}

namespace {

// The search paths (RUNPATH, RPATH) an ELF file names, each as written; the
// file's entries joined by ':' in the order the loader reads them.
std::vector<std::string> SearchPaths(const std::string& path) {
    const std::string bytes = ReadFile(path);
    std::vector<std::string> paths;
    Elf64_Ehdr header{};
    if (bytes.size() < sizeof header)
        return paths;
    std::memcpy(&header, bytes.data(), sizeof header);
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64)
        return paths;
    std::vector<Elf64_Phdr> segments(header.e_phnum);
    std::memcpy(segments.data(), bytes.data() + header.e_phoff, segments.size() * sizeof(Elf64_Phdr));
    // A loaded address as an offset into the file.
    const auto offsetOf = [&](std::uint64_t address) -> std::uint64_t {
        for (const Elf64_Phdr& s : segments)
            if (s.p_type == PT_LOAD && address >= s.p_vaddr && address < s.p_vaddr + s.p_filesz)
                return address - s.p_vaddr + s.p_offset;
        return 0;
    };
    for (const Elf64_Phdr& s : segments) {
        if (s.p_type != PT_DYNAMIC)
            continue;
        std::uint64_t strings = 0;
        std::vector<std::uint64_t> named;
        for (std::uint64_t at = s.p_offset; at + sizeof(Elf64_Dyn) <= s.p_offset + s.p_filesz; at += sizeof(Elf64_Dyn)) {
            Elf64_Dyn entry{};
            std::memcpy(&entry, bytes.data() + at, sizeof entry);
            if (entry.d_tag == DT_NULL)
                break;
            if (entry.d_tag == DT_STRTAB)
                strings = offsetOf(entry.d_un.d_ptr);
            if (entry.d_tag == DT_RUNPATH || entry.d_tag == DT_RPATH)
                named.push_back(entry.d_un.d_val);
        }
        for (std::uint64_t offset : named)
            paths.push_back(bytes.c_str() + strings + offset);
    }
    return paths;
}

// The program and everything it loads look for libraries in the folders of
// the installation, found from where each file lies, and the system's: never
// in the folder the program is started from (an empty or relative entry means
// that folder to the loader), where a project folder may hold a file of any
// name.
TEST_F(ProgramRun, LibrariesAreLookedForInTheInstallationOnly) {
    int elfFiles = 0;
    for (const auto& entry : fs::recursive_directory_iterator(KUVO_BIN_DIR)) {
        if (!entry.is_regular_file() || ReadFile(entry.path().string()).compare(0, 4, ELFMAG) != 0)
            continue;
        ++elfFiles;
        for (const std::string& paths : SearchPaths(entry.path().string())) {
            std::size_t start = 0;
            for (;;) {
                const std::size_t end = std::min(paths.find(':', start), paths.size());
                // From where the file lies, or a folder of the system (a
                // sanitized build names its runtime's): never one relative
                // to the folder the program runs in, nor empty.
                const std::string one = paths.substr(start, end - start);
                EXPECT_TRUE(one.compare(0, 7, "$ORIGIN") == 0 || one.compare(0, 1, "/") == 0)
                    << entry.path() << ": \"" << paths << "\"";
                if (end == paths.size())
                    break;
                start = end + 1;
            }
        }
    }
    EXPECT_GT(elfFiles, 3);

#ifdef KUVO_REAL_PLUGINS
    // Started from a folder of files named as its libraries are, the
    // program generates the sample as from anywhere else.
    for (const char* name : {"libxxhash.so.0", "libtinyxml.so.2.6.2", "libstdc++.so.6", "libKuvoPlatform.so",
                             "liblua5.1.so.0", "liblua5.1-filesystem.so.0", "libpcre2-8.so.0"})
        WriteFile(work + "/" + name, "not a library");
    fs::create_directories(work + "/project");
    fs::copy(std::string(KUVO_SOURCE_DIR) + "/samples/RZA2M", work + "/project", fs::copy_options::recursive);
    const std::string command = "cd '" + work + "' && '" + std::string(KUVO_BIN_DIR) +
                                "/Configurator' -f project/KuvoProject.tvc -o out > stdout.txt 2> stderr.txt";
    const int status = std::system(command.c_str());
    stderrLines = ReadLines(work + "/stderr.txt");
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << Stderr();
    EXPECT_TRUE(fs::exists(work + "/out/kernel_cfg.c"));
#endif
}

} // namespace
