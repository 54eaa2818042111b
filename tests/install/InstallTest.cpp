// The build installed into a prefix (tests/install/InstallIntoPrefix.cmake,
// run once before these tests): where every file lies, the installed program
// run headless as the build tree's is, by a user who cannot write the prefix,
// and the help launcher in both places.

#include "Platform/Process.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const std::string kPrefix = KUVO_PREFIX;
const std::string kBuildBin = KUVO_BIN_DIR;
const std::string kSample = std::string(KUVO_SOURCE_DIR) + "/samples/RZA2M-Net/KuvoProject.tvc";

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    for (char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// A folder of the running test's own, made anew.
std::string TestFolder() {
    const std::string folder = std::string(KUVO_TEST_WORK_DIR) + "/" +
                               ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

// "/bin/sh -c command" with its output and errors kept apart.
Outcome Shell(const std::string& command, const std::string& folder) {
    Outcome run;
    const std::string out = folder + "/.stdout";
    const std::string err = folder + "/.stderr";
    const int status = std::system(("(" + command + ") >" + Quoted(out) + " 2>" + Quoted(err)).c_str());
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = ReadFile(out);
    run.err = ReadFile(err);
    fs::remove(out);
    fs::remove(err);
    return run;
}

// Relative paths of every file below folder, in order.
std::vector<std::string> FilesBelow(const std::string& folder) {
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (!entry.is_directory())
            files.push_back(fs::relative(entry.path(), folder).generic_string());
    std::sort(files.begin(), files.end());
    return files;
}

bool IsElf(const std::string& path) {
    char head[4] = {};
    std::ifstream(path, std::ios::binary).read(head, sizeof head);
    return std::string(head, sizeof head) == "\x7f"
                                             "ELF";
}

bool StartsWith(const std::string& text, const std::string& head) {
    return text.compare(0, head.size(), head) == 0;
}

class Installed : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fs::is_regular_file(kPrefix + "/bin/Configurator"))
            << "the installation is made by the test InstallIntoPrefix (ctest -R Install)";
    }
};

// Every installed file lies in the layout: the programs alone in bin, the
// libraries under the library folder, the data (and no code) under the data
// folder, the desktop's files where a desktop looks; everything the build
// tree's program folder holds is installed; no library looks for another in
// a fixed folder.
TEST_F(Installed, EveryFileLiesInTheLayout) {
    const struct {
        const char* pattern;
        bool elf; // a program or library
    } layout[] = {
        {"bin/(Configurator|KuvoManifest)", true},
        {"lib/kuvo-configurator/([^/]+/)*[^/]+\\.so", true},
        {"lib/kuvo-configurator/Document/KuvoHelp", false},
        {"share/kuvo-configurator/.+", false},
        {"share/applications/kuvo-configurator\\.desktop", false},
        {"share/icons/hicolor/(16x16|32x32|48x48)/apps/kuvo-configurator\\.png", false},
        {"share/man/man1/Configurator\\.1", false},
        {"share/doc/kuvo-configurator/UsersGuide\\.html", false},
    };
    const std::vector<std::string> files = FilesBelow(kPrefix);
    for (const std::string& file : files) {
        const auto fits = std::find_if(std::begin(layout), std::end(layout), [&](const auto& place) {
            return std::regex_match(file, std::regex(place.pattern));
        });
        ASSERT_NE(fits, std::end(layout)) << file << " lies outside the layout";
        EXPECT_EQ(IsElf(kPrefix + "/" + file), fits->elf) << file;
    }
    // What the build tree's program folder holds, installed at its place: the
    // same relative path under the library or the data folder.
    for (const std::string& file : FilesBelow(kBuildBin)) {
        if (StartsWith(file, "KuvoConfigurator.") || file == "Configurator" || file == "KuvoManifest")
            continue; // the options, their copies and the manifest are the run's; the programs are in bin
        const bool library = IsElf(kBuildBin + "/" + file);
        const std::string place = std::string(library ? "lib" : "share") + "/kuvo-configurator/" + file;
        EXPECT_TRUE(fs::is_regular_file(kPrefix + "/" + place)) << file << " is not installed as " << place;
    }
    for (const char* file :
         {"bin/Configurator", "bin/KuvoManifest", "lib/kuvo-configurator/Standard/CPU/RZA2/KuvoStdCpuRZA2.so",
          "lib/kuvo-configurator/Standard/CPU/RZA2/KuvoStdCpuRZA2.headless.so",
          "lib/kuvo-configurator/Standard/Middle/LirraStd/LirraStd.1033.so",
          "lib/kuvo-configurator/Configurator.1033.so", "lib/kuvo-configurator/ConfiguratorWindow.so",
          "share/kuvo-configurator/Standard/CPU/RZA2/KuvoStdCpuRZA2.plugin",
          "share/kuvo-configurator/KuvoProject.xsl", "share/kuvo-configurator/KuvoConfigurator.manifest",
          "lib/kuvo-configurator/Document/KuvoHelp", "share/man/man1/Configurator.1"})
        EXPECT_TRUE(fs::is_regular_file(kPrefix + "/" + file)) << file;
    EXPECT_NE(fs::status(kPrefix + "/lib/kuvo-configurator/Document/KuvoHelp").permissions() &
                  fs::perms::owner_exec,
              fs::perms::none);
    // Libraries are found relative to the one that needs them, never in the build tree.
    const std::string folder = TestFolder();
    for (const std::string& file : files) {
        if (!IsElf(kPrefix + "/" + file))
            continue;
        const Outcome run = Shell("readelf -d " + Quoted(kPrefix + "/" + file), folder);
        ASSERT_EQ(run.status, 0) << run.err;
        std::smatch found;
        const std::regex path(R"(\((RUNPATH|RPATH)\)[^\[]*\[([^\]]*)\])");
        if (!std::regex_search(run.out, found, path))
            continue;
        for (const char* part : {"/work", "/build", "/tmp"})
            EXPECT_EQ(std::string(found[2]).find(part), std::string::npos) << file << ": " << found[2];
    }
    // The desktop's entry names the program and the icon that are installed.
    const std::string entry = ReadFile(kPrefix + "/share/applications/kuvo-configurator.desktop");
    EXPECT_NE(entry.find("\nExec=Configurator %f\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("\nIcon=kuvo-configurator\n"), std::string::npos) << entry;
}

// A word of text standing on its own: after a blank, a comma or a line's
// start, and before no letter, digit or '-'.
bool NamesWord(const std::string& text, const std::string& word) {
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
        const std::size_t end = at + word.size();
        const bool before = at == 0 || text[at - 1] == ' ' || text[at - 1] == '\n' || text[at - 1] == ',';
        const bool after =
            end == text.size() || (!std::isalnum(static_cast<unsigned char>(text[end])) && text[end] != '-');
        if (before && after)
            return true;
    }
    return false;
}

// The man page and the usage name every switch the program takes.
TEST_F(Installed, TheManPageAndTheUsageNameEverySwitch) {
    const std::string folder = TestFolder();
    const std::string page = ReadFile(kPrefix + "/share/man/man1/Configurator.1");
    const Outcome usage = Shell("env HOME=" + Quoted(folder) + " LANG=C.UTF-8 LC_ALL= " +
                                    Quoted(kPrefix + "/bin/Configurator") + " --help",
                                folder);
    ASSERT_EQ(usage.status, 0) << usage.err;
    for (const std::string option : {"-f", "-o", "-nologo", "-h", "--help", "--version"}) {
        std::string roff; // as the page writes it
        for (char c : option)
            roff += c == '-' ? std::string("\\-") : std::string(1, c);
        EXPECT_TRUE(NamesWord(page, roff)) << option << " is not in the man page";
        EXPECT_TRUE(NamesWord(usage.out, option)) << option << " is not in the usage:\n" << usage.out;
    }
}

// The installed program generates what the build tree's does, byte for
// byte, from a copy of the prefix moved elsewhere (nothing is found through
// a folder fixed at build time); its manifest lists the installed files.
TEST_F(Installed, TheInstalledProgramGeneratesWhatTheBuildTreeDoes) {
    const std::string folder = TestFolder();
    const std::string moved = folder + "/moved prefix";
    ASSERT_EQ(Shell("cp -a " + Quoted(kPrefix) + " " + Quoted(moved), folder).status, 0);
    const std::string environment = "env HOME=" + Quoted(folder) +
                                    " XDG_CONFIG_HOME=" + Quoted(folder + "/config") +
                                    " LANG=C.UTF-8 LC_ALL= LC_MESSAGES= ";
    const Outcome built = Shell(environment + Quoted(kBuildBin + "/Configurator") + " -f " + Quoted(kSample) +
                                    " -o " + Quoted(folder + "/built"),
                                folder);
    ASSERT_EQ(built.status, 0) << built.err;
    const Outcome installed = Shell(environment + Quoted(moved + "/bin/Configurator") + " -f " +
                                        Quoted(kSample) + " -o " + Quoted(folder + "/installed"),
                                    folder);
    ASSERT_EQ(installed.status, 0) << installed.out << installed.err;
    EXPECT_EQ(installed.err, "");
    const std::vector<std::string> files = FilesBelow(folder + "/built");
    ASSERT_FALSE(files.empty());
    EXPECT_EQ(FilesBelow(folder + "/installed"), files);
    for (const std::string& file : files)
        EXPECT_EQ(ReadFile(folder + "/installed/" + file), ReadFile(folder + "/built/" + file)) << file;

    const std::string manifest = ReadFile(moved + "/share/kuvo-configurator/KuvoConfigurator.manifest");
    for (const char* listed : {" bin/Configurator\n", " lib/kuvo-configurator/libKuvoPlatform.so\n",
                               " share/kuvo-configurator/Standard/CPU/RZA2/KuvoStdCpuRZA2.plugin\n"})
        EXPECT_NE(manifest.find(listed), std::string::npos) << listed;
    EXPECT_EQ(manifest.find("KuvoConfigurator.settings"), std::string::npos);
    EXPECT_EQ(manifest.find(" share/man/"), std::string::npos);
    // A damaged library of the installation is named before any project is read.
    const std::string library = moved + "/lib/kuvo-configurator/Standard/CPU/RZA2/KuvoStdCpuRZA2.headless.so";
    fs::resize_file(library, fs::file_size(library) - 1);
    const Outcome damaged = Shell(environment + Quoted(moved + "/bin/Configurator") + " -f " +
                                      Quoted(kSample) + " -o " + Quoted(folder + "/damaged"),
                                  folder);
    EXPECT_EQ(damaged.status, 3);
    EXPECT_NE(damaged.err.find(library), std::string::npos) << damaged.err;
    // The maker who changed it on purpose writes the manifest again.
    const Outcome rewritten = Shell(Quoted(moved + "/bin/KuvoManifest"), folder);
    EXPECT_EQ(rewritten.status, 0) << rewritten.err;
    EXPECT_EQ(rewritten.out, moved + "/share/kuvo-configurator/KuvoConfigurator.manifest written\n");
    EXPECT_EQ(Shell(environment + Quoted(moved + "/bin/Configurator") + " -f " + Quoted(kSample) + " -o " +
                        Quoted(folder + "/again"),
                    folder)
                  .status,
              0);
}

// Every entry below folder (itself included) with its kind, mode, size and
// time of change: a run that writes, makes or removes anything there changes it.
std::map<std::string, std::string> Snapshot(const std::string& folder) {
    std::map<std::string, std::string> entries;
    const auto note = [&](const fs::path& path) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0)
            return;
        entries[fs::relative(path, folder).generic_string()] =
            std::to_string(info.st_mode) + " " + std::to_string(info.st_size) + " " +
            std::to_string(info.st_mtim.tv_sec) + "." + std::to_string(info.st_mtim.tv_nsec) + " " +
            std::to_string(info.st_ctim.tv_sec) + "." + std::to_string(info.st_ctim.tv_nsec);
    };
    note(folder);
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        note(entry.path());
    return entries;
}

// An installation is every user's: no run writes it, whoever runs it (the
// user who installed it too). Each user's options are their own, under
// $XDG_CONFIG_HOME (~/.config without it), copied from the installation's at
// their first start in the language of their locale unless the installation's
// names a chosen one. --help and --version write nothing anywhere, in a
// read-only HOME and prefix as well.
TEST_F(Installed, NoRunWritesTheInstallationAndEachUserStartsInTheirLanguage) {
    const std::string folder = TestFolder();
    const std::string prefix = folder + "/prefix";
    ASSERT_EQ(Shell("cp -a " + Quoted(kPrefix) + " " + Quoted(prefix), folder).status, 0);
    const std::string seed = prefix + "/share/kuvo-configurator/KuvoConfigurator.settings";
    const std::string installedOptions = ReadFile(seed);
    ASSERT_NE(installedOptions.find(">1033<"), std::string::npos);
    const auto run = [&](const std::string& home, const std::string& locale, const std::string& arguments,
                         bool xdg = false) {
        return Shell("env -u XDG_CONFIG_HOME HOME=" + Quoted(home) +
                         (xdg ? " XDG_CONFIG_HOME=" + Quoted(home + "/xdg") : std::string()) +
                         " LC_ALL= LC_MESSAGES= LANG=" + locale + " " + Quoted(prefix + "/bin/Configurator") +
                         " " + arguments,
                     folder);
    };

    // The questions to the program, in a writable and a read-only HOME and prefix.
    const std::string asking = folder + "/asking";
    fs::create_directories(asking);
    for (const bool readOnly : {false, true}) {
        SCOPED_TRACE(readOnly ? "read-only" : "writable");
        if (readOnly) {
            ASSERT_EQ(Shell("chmod -R a-w " + Quoted(prefix) + " " + Quoted(asking), folder).status, 0);
        }
        const auto prefixBefore = Snapshot(prefix);
        const auto homeBefore = Snapshot(asking);
        const struct {
            const char* arguments;
            const char* locale;
            const char* starts; // the first line's start
        } questions[] = {
            {"--help", "ja_JP.UTF-8", "使い方: Configurator"},
            {"-h", "C.UTF-8", "Usage: Configurator"},
            {"--version", "ja_JP.UTF-8", "Configurator "},
            {"--version", "C.UTF-8", "Configurator "},
        };
        for (const auto& q : questions) {
            const Outcome answer = run(asking, q.locale, q.arguments);
            EXPECT_EQ(answer.status, 0) << q.arguments << ": " << answer.err;
            EXPECT_TRUE(StartsWith(answer.out, q.starts))
                << q.arguments << " " << q.locale << ": " << answer.out;
            EXPECT_EQ(answer.err, "") << q.arguments;
        }
        EXPECT_EQ(Snapshot(prefix), prefixBefore);
        EXPECT_EQ(Snapshot(asking), homeBefore);
    }
    ASSERT_EQ(Shell("chmod -R u+w " + Quoted(prefix) + " " + Quoted(asking), folder).status, 0);

    // Generations by users who may write the prefix (this test's own user).
    const auto prefixBefore = Snapshot(prefix);
    const struct {
        const char* name;
        const char* seedLanguage; // the installation's options' language
        const char* locale;
        bool xdg;             // $XDG_CONFIG_HOME set
        const char* language; // the user's options' language after the first start
        const char* result;   // a file's result word
    } users[] = {
        {"japanese", "1033", "ja_JP.UTF-8", false, "1041", ":成功"},
        {"english", "1033", "C.UTF-8", true, "1033", ":Success"},
        {"english-again", "1041", "C.UTF-8", false, "1033", ":Success"},
        {"chosen", "0x411", "C.UTF-8", false, "0x411", ":成功"},
    };
    for (const auto& user : users) {
        SCOPED_TRACE(user.name);
        std::string options = installedOptions;
        options.replace(options.find(">1033<"), 6, std::string(">") + user.seedLanguage + "<");
        WriteFile(seed, options);
        const auto prefixBefore = Snapshot(prefix);
        const std::string home = folder + "/" + user.name;
        fs::create_directories(home);
        const Outcome first =
            run(home, user.locale, "-f " + Quoted(kSample) + " -o " + Quoted(home + "/out"), user.xdg);
        EXPECT_EQ(first.status, 0) << first.err;
        EXPECT_EQ(first.err, "");
        EXPECT_NE(first.out.find("kernel_cfg.c " + std::string(user.result)), std::string::npos) << first.out;
        EXPECT_EQ(Snapshot(prefix), prefixBefore);
        const std::string settings =
            home + (user.xdg ? "/xdg" : "/.config") + "/kuvo-configurator/KuvoConfigurator.settings";
        std::string expected = installedOptions;
        expected.replace(expected.find(">1033<"), 6, std::string(">") + user.language + "<");
        EXPECT_EQ(ReadFile(settings), expected);
        // The user's choice from now on, whatever the locale says.
        const Outcome second =
            run(home, "ja_JP.UTF-8", "-f " + Quoted(kSample) + " -o " + Quoted(home + "/out"), user.xdg);
        EXPECT_EQ(second.status, 0) << second.err;
        EXPECT_NE(second.out.find("kernel_cfg.c " + std::string(user.result)), std::string::npos)
            << second.out;
        EXPECT_EQ(ReadFile(settings), expected);
    }
    // Without an options file in the installation each user starts from the defaults.
    fs::remove(seed);
    const std::string bare = folder + "/bare";
    fs::create_directories(bare);
    const auto bareBefore = Snapshot(prefix);
    const Outcome plain = run(bare, "ja_JP.UTF-8", "-f " + Quoted(kSample) + " -o " + Quoted(bare + "/out"));
    EXPECT_EQ(plain.status, 0) << plain.err;
    EXPECT_NE(ReadFile(bare + "/.config/kuvo-configurator/KuvoConfigurator.settings")
                  .find("<PropertyValue name=\"Language\">1041</PropertyValue>"),
              std::string::npos);
    EXPECT_EQ(Snapshot(prefix), bareBefore);
    EXPECT_FALSE(fs::exists(seed));

    // A home where nothing can be kept (a file, for root as well): the run
    // ends well on the default options and says so once, as no error.
    const std::string nowhere = folder + "/nowhere";
    WriteFile(nowhere, "");
    const std::string kept = nowhere + "/.config/kuvo-configurator/KuvoConfigurator.settings";
    const struct {
        const char* locale;
        std::string line;
        const char* result;
    } homeless[] = {
        {"C.UTF-8",
         "The options cannot be kept in " + kept + " (Not a directory); this run goes on with the default options.\n",
         ":Success"},
        {"ja_JP.UTF-8", "オプションを " + kept + " に保存できません (Not a directory)。既定のオプションで続けます。\n",
         ":成功"},
    };
    for (const auto& h : homeless) {
        const Outcome run = Shell("env -u XDG_CONFIG_HOME HOME=" + Quoted(nowhere) + " LC_ALL= LC_MESSAGES= LANG=" +
                                      h.locale + " " + Quoted(prefix + "/bin/Configurator") + " -f " +
                                      Quoted(kSample) + " -o " + Quoted(folder + "/homeless"),
                                  folder);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, h.line);
        EXPECT_NE(run.out.find("kernel_cfg.c " + std::string(h.result)), std::string::npos) << run.out;
    }
}

// A user who cannot write the prefix (root's, as installed): every run ends
// well and quietly, the options are the user's under $XDG_CONFIG_HOME,
// started from the installation's; one the user's runs cannot read is kept
// there as ".bad", with a line in the UI language.
TEST_F(Installed, AUserWhoCannotWriteThePrefixKeepsTheOptionsUnderXdg) {
    if (access("/usr/bin/setpriv", X_OK) != 0 && access("/bin/setpriv", X_OK) != 0)
        GTEST_SKIP() << "setpriv (util-linux) is missing: cannot run as another user";
    if (geteuid() != 0)
        GTEST_SKIP() << "only root can run the program as another user (setpriv); this run is not root's";
    const std::string folder = TestFolder();
    // The checkout may lie where the other user cannot pass (under /root):
    // the prefix (it may move) and the sample are copied, root's as
    // installed, into a folder of the temporary folder every user can pass.
    char made[] = "/tmp/kuvo-install-XXXXXX";
    ASSERT_NE(mkdtemp(made), nullptr);
    const std::string open = made;
    struct Remove {
        std::string folder;
        ~Remove() { fs::remove_all(folder); }
    } remove{open};
    const std::string prefix = open + "/prefix";
    const std::string sample = open + "/sample/KuvoProject.tvc";
    const std::string home = open + "/home";
    fs::create_directories(home + "/config");
    ASSERT_EQ(Shell("chmod 755 " + Quoted(open) + " && cp -a " + Quoted(kPrefix) + " " + Quoted(prefix) +
                        " && cp -a " + Quoted(fs::path(kSample).parent_path().string()) + " " +
                        Quoted(open + "/sample") + " && chmod -R o+rX " + Quoted(open + "/sample") +
                        " && chown -R 65534:65534 " + Quoted(home),
                    folder)
                  .status,
              0);
    const std::string settings = home + "/config/kuvo-configurator/KuvoConfigurator.settings";
    const auto run = [&](const std::string& out, const std::string& locale = "ja_JP.UTF-8") {
        return Shell("setpriv --reuid=65534 --regid=65534 --clear-groups env HOME=" + Quoted(home) +
                         " XDG_CONFIG_HOME=" + Quoted(home + "/config") +
                         " LC_ALL= LC_MESSAGES= LANG=" + locale + " " + Quoted(prefix + "/bin/Configurator") +
                         " -f " + Quoted(sample) + " -o " + Quoted(home + "/" + out),
                     folder);
    };
    const std::string installedOptions =
        ReadFile(prefix + "/share/kuvo-configurator/KuvoConfigurator.settings");
    ASSERT_NE(installedOptions.find("/installed/default"), std::string::npos);

    const Outcome first = run("out1");
    EXPECT_EQ(first.status, 0) << first.out << first.err;
    EXPECT_EQ(first.err, "");
    EXPECT_EQ(first.err.find("XMLException"), std::string::npos);
    // The installation's options (a default folder), now the user's, in the
    // user's language: the installation's English was no one's choice.
    std::string firstOptions = installedOptions;
    firstOptions.replace(firstOptions.find(">1033<"), 6, ">1041<");
    EXPECT_EQ(ReadFile(settings), firstOptions);
    EXPECT_NE(first.out.find(":成功"), std::string::npos) << first.out;
    EXPECT_TRUE(fs::is_regular_file(home + "/out1/kernel_cfg.c"));

    // The user's options, not the installation's, from now on.
    std::string japanese = installedOptions;
    japanese.replace(japanese.find(">1033<"), 6, ">1041<");
    WriteFile(settings, japanese);
    const Outcome second = run("out2");
    EXPECT_EQ(second.status, 0) << second.err;
    EXPECT_EQ(second.err, "");
    EXPECT_NE(second.out.find(":成功"), std::string::npos) << second.out;
    EXPECT_EQ(ReadFile(settings), japanese);

    // Unreadable: kept beside it, the defaults (the user's language) written in its place.
    WriteFile(settings, "<ToolsOptions");
    ASSERT_EQ(Shell("chown 65534:65534 " + Quoted(settings), folder).status, 0);
    const Outcome third = run("out3");
    EXPECT_EQ(third.status, 0) << third.err;
    EXPECT_EQ(ReadFile(settings + ".bad"), "<ToolsOptions");
    EXPECT_NE(ReadFile(settings).find("<PropertyValue name=\"Language\">1041</PropertyValue>"),
              std::string::npos);
    EXPECT_TRUE(
        StartsWith(third.err, "オプションファイル " + settings + " を読めないため " + settings + ".bad") ||
        third.err.find("オプションファイル " + settings + " を読めないため ") != std::string::npos)
        << third.err;
    EXPECT_EQ(std::count(third.err.begin(), third.err.end(), '\n'), 1) << third.err;
    // In an English session, the line is English, and no earlier copy is replaced.
    WriteFile(settings, "<Options/>");
    ASSERT_EQ(Shell("chown 65534:65534 " + Quoted(settings), folder).status, 0);
    const Outcome fourth = run("out4", "C.UTF-8");
    EXPECT_EQ(fourth.status, 0) << fourth.err;
    EXPECT_EQ(ReadFile(settings + ".bad"), "<ToolsOptions");
    EXPECT_EQ(ReadFile(settings + ".bad.1"), "<Options/>");
    EXPECT_NE(fourth.err.find("The options file " + settings + " cannot be read; it is kept as " + settings +
                              ".bad.1 and the default options are used: no ToolsOptions element"),
              std::string::npos)
        << fourth.err;
    EXPECT_EQ(std::count(fourth.err.begin(), fourth.err.end(), '\n'), 1) << fourth.err;
    // The installation is as it was.
    EXPECT_EQ(ReadFile(prefix + "/share/kuvo-configurator/KuvoConfigurator.settings"), installedOptions);
    EXPECT_FALSE(fs::exists(prefix + "/share/kuvo-configurator/KuvoConfigurator.settings.bad"));
}

// The help launcher, in the build tree and installed: the user's guide goes
// to xdg-open (a stand-in on PATH here, which writes down what it is given);
// it ends 0 once xdg-open has handed the page over or runs a browser that
// shows it; a missing or failing xdg-open, or a missing guide, ends it with a
// failure that the program learns when it starts it.
TEST_F(Installed, TheHelpLauncherOpensTheGuideOrSaysItCannot) {
    const std::string folder = TestFolder();
    const std::string tools = folder + "/tools"; // what the launcher needs, without xdg-open
    fs::create_directories(tools);
    for (const char* tool : {"dirname", "basename", "sleep", "cat", "tr", "mktemp", "rm"})
        fs::create_symlink(fs::path("/usr/bin") / tool, fs::path(tools) / tool);
    const std::string record = folder + "/opened";
    const struct {
        const char* name;
        const char* xdgOpen; // the stand-in's script; null: none on PATH
        int status;
        bool opened;
    } cases[] = {
        {"xdg-open hands it over", "echo \"$1\" > \"$KUVO_RECORD\"", 0, true},
        // A browser in the foreground until the test is done.
        {"xdg-open runs a browser that shows it",
         "echo \"$1\" > \"$KUVO_RECORD\"; \"${0%/*}/browser\" \"$1\"", 0, true},
        {"xdg-open fails", "echo \"$1\" > \"$KUVO_RECORD\"; echo 'no method' >&2; exit 3", 1, true},
        {"no xdg-open", nullptr, 1, false},
    };
    const struct {
        std::string launcher;
        std::string guide;
    } places[] = {
        {fs::path(kBuildBin).parent_path().string() + "/Document/KuvoHelp",
         fs::path(kBuildBin).parent_path().string() + "/Document/UsersGuide.html"},
        {kPrefix + "/lib/kuvo-configurator/Document/KuvoHelp",
         kPrefix + "/share/doc/kuvo-configurator/UsersGuide.html"},
    };
    for (const auto& place : places) {
        ASSERT_TRUE(fs::is_regular_file(place.guide)) << place.guide;
        for (const auto& c : cases) {
            fs::remove(record);
            const std::string opener = folder + "/opener";
            fs::remove_all(opener);
            fs::create_directories(opener);
            if (c.xdgOpen) {
                WriteFile(opener + "/xdg-open", std::string("#!/bin/sh\n") + c.xdgOpen + "\n");
                WriteFile(opener + "/browser",
                          "#!/bin/sh\nwhile [ ! -e \"$KUVO_RECORD.done\" ]; do sleep 0.1; done\n"
                          "rm \"$KUVO_RECORD.done\"\n");
                for (const char* script : {"/xdg-open", "/browser"})
                    fs::permissions(opener + script, fs::perms::owner_all);
            }
            const Outcome run = Shell("env PATH=" + Quoted(opener + ":" + tools) +
                                          " KUVO_RECORD=" + Quoted(record) + " " + Quoted(place.launcher),
                                      folder);
            // The browser ends once told to.
            if (std::string(c.name).find("browser") != std::string::npos) {
                WriteFile(record + ".done", "");
                while (fs::exists(record + ".done"))
                    std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
            const std::string guide = fs::weakly_canonical(place.guide).string();
            EXPECT_EQ(run.status, c.status) << place.launcher << ": " << c.name << ": " << run.err;
            EXPECT_EQ(ReadFile(record), c.opened ? guide + "\n" : "") << place.launcher << ": " << c.name;
            EXPECT_EQ(run.err.empty(), c.status == 0) << c.name << ": " << run.err;
            if (c.status != 0 && c.opened) {
                EXPECT_EQ(run.err, "KuvoHelp: xdg-open could not open " + guide + " (status 3: no method)\n");
            }
        }
    }
    // Without its guide the launcher says so, whatever xdg-open would do.
    const std::string lonely = folder + "/lonely";
    fs::create_directories(lonely);
    fs::copy_file(places[0].launcher, lonely + "/KuvoHelp");
    const Outcome run = Shell("env PATH=" + Quoted(tools) + " " + Quoted(lonely + "/KuvoHelp"), folder);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "KuvoHelp: the user's guide cannot be read: " + lonely + "/UsersGuide.html\n");

    // The program starts it as the help command does: a failure is seen.
    const char* path = std::getenv("PATH");
    const std::string saved = path ? path : "";
    for (const bool fails : {false, true}) {
        const std::string opener = folder + "/opener";
        WriteFile(opener + "/xdg-open", fails ? "#!/bin/sh\nexit 4\n" : "#!/bin/sh\nexit 0\n");
        fs::permissions(opener + "/xdg-open", fs::perms::owner_all);
        setenv("PATH", (opener + ":" + tools).c_str(), 1);
        // As long as the window watches it (Platform::kStartWatchSeconds).
        EXPECT_EQ(Platform::StartProcess(fs::path(places[1].launcher).parent_path().string(),
                                         places[1].launcher, {}, 15000),
                  !fails);
        setenv("PATH", saved.c_str(), 1);
    }
}

} // namespace
