// Real starts of the built program in window mode (offscreen), each with a
// project it cannot open, by every way a project reaches a starting program:
// the argument, the desktop entry's command, a file dropped on the frame
// while the start-up picture is still up. The program's window probe
// (KUVO_WINDOW_PROBE) tells what it shows and presses what the user presses.

#include "Configurator/tests/HostTestFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <thread>

extern char** environ;

namespace fs = std::filesystem;

namespace {

using Fields = std::vector<std::string>;

Fields Split(const std::string& line) {
    Fields fields;
    std::string field;
    std::istringstream in(line);
    while (std::getline(in, field, '\t'))
        fields.push_back(field);
    if (!line.empty() && line.back() == '\t')
        fields.push_back(std::string());
    return fields;
}

struct BadProject {
    const char* name;
    // Makes it at the path.
    std::function<void(const std::string&)> make;
    const char* englishCause;
    const char* japaneseCause;
};

const BadProject kBadProjects[] = {
    {"missing", [](const std::string&) {}, "file not found", "ファイルが見つかりません"},
    {"folder", [](const std::string& path) { fs::create_directories(path); }, "file not readable (",
     "ファイルを読めません ("},
    {"empty", [](const std::string& path) { HostTest::WriteFile(path, ""); }, "XML error at line",
     "XML の誤り"},
    {"not a project", [](const std::string& path) { HostTest::WriteFile(path, "<x/>\n"); },
     "the first element has no version", "最初の要素に版数"},
};

class RealStart : public ::testing::Test {
protected:
    void SetUp() override {
        work = HostTest::FreshFolder(HostTest::TestWorkFolder());
        program = work + "/bin";
        // Linked, not copied; the build's own options stay where they are.
        fs::copy(KUVO_BIN_DIR, program, fs::copy_options::recursive | fs::copy_options::create_hard_links);
        fs::remove(program + "/KuvoConfigurator.settings");
    }

    void TearDown() override {
        if (child > 0) {
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
        }
    }

    // Starts the program (a bare name is looked for on PATH, which has the
    // program folder first) in window mode on the offscreen platform.
    void Start(const std::vector<std::string>& command, const std::string& locale,
               const std::string& firstOnPath = std::string()) {
        probe = work + "/probe" + std::to_string(++starts) + ".txt";
        std::vector<std::string> environment = {
            "QT_QPA_PLATFORM=offscreen", "KUVO_WINDOW_PROBE=" + probe, "XDG_CONFIG_HOME=" + work + "/config",
            "LC_ALL=" + locale,
            "PATH=" + (firstOnPath.empty() ? std::string() : firstOnPath + ":") + program + ":" +
                (searchPath.empty() ? std::getenv("PATH") ? std::getenv("PATH") : "" : searchPath)};
        // No desktop of the caller's: what a browser would be chosen by.
        const std::set<std::string> left = {"QT_QPA_PLATFORM",
                                            "KUVO_WINDOW_PROBE",
                                            "XDG_CONFIG_HOME",
                                            "LC_ALL",
                                            "PATH",
                                            "DISPLAY",
                                            "WAYLAND_DISPLAY",
                                            "ASAN_OPTIONS",
                                            "BROWSER",
                                            "XDG_CURRENT_DESKTOP",
                                            "DESKTOP_SESSION",
                                            "KDE_FULL_SESSION",
                                            "GNOME_DESKTOP_SESSION_ID",
                                            "DBUS_SESSION_BUS_ADDRESS"};
        for (char** variable = environ; *variable; ++variable) {
            const std::string text = *variable;
            if (!left.count(text.substr(0, text.find('='))))
                environment.push_back(text);
        }
        // Under the sanitizers the window program is checked for memory
        // errors (what these starts guard against is a double free), not for
        // leaks: the leak check's tracer faults while it stops the threads of
        // a window program at its exit, whatever the program leaked.
        if (const char* asan = std::getenv("ASAN_OPTIONS"))
            environment.push_back(std::string("ASAN_OPTIONS=") + asan + ":detect_leaks=0");
        std::vector<std::string> arguments = command;
        std::vector<char*> argv, envp;
        for (std::string& a : arguments)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        for (std::string& e : environment)
            envp.push_back(e.data());
        envp.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, (probe + ".out").c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        // posix_spawnp looks in the caller's PATH: the program's folder is named.
        const std::string path = argv[0][0] == '/' ? argv[0] : program + "/" + argv[0];
        ASSERT_EQ(posix_spawn(&child, path.c_str(), &actions, nullptr, argv.data(), envp.data()), 0);
        posix_spawn_file_actions_destroy(&actions);
        read = 0;
    }

    // The next line of the probe (after those already read; any line when
    // anywhere) whose fields start with the given ones; fails when the
    // program ends first.
    Fields WaitFor(const Fields& start, bool anywhere = false) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(3);
        while (std::chrono::steady_clock::now() < until) {
            const std::vector<std::string> lines = HostTest::ReadLines(probe);
            for (size_t i = anywhere ? 0 : read; i < lines.size(); ++i) {
                const Fields fields = Split(lines[i]);
                if (fields.size() >= start.size() && std::equal(start.begin(), start.end(), fields.begin())) {
                    if (!anywhere)
                        read = i + 1;
                    return fields;
                }
            }
            int status = 0;
            if (waitpid(child, &status, WNOHANG) == child) {
                child = 0;
                ADD_FAILURE() << "the program ended (status " << Status(status) << ") before "
                              << testing::PrintToString(start) << "\n"
                              << Output();
                return {};
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        ADD_FAILURE() << "never shown: " << testing::PrintToString(start);
        return {};
    }

    void Send(const std::string& command) { std::ofstream(probe + ".in", std::ios::app) << command << "\n"; }

    // Closes the main frame as the user does; the program's status.
    int Close() {
        Send("close");
        int status = 0;
        waitpid(child, &status, 0);
        child = 0;
        return Status(status);
    }

    static int Status(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status); }

    std::string Output() const {
        std::ifstream in(probe + ".out");
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // The box about the project: owned by the frame (or by nothing), never
    // by a window that goes away while it is up; it names the file and why.
    void ExpectBrokenProjectBox(const BadProject& bad, const std::string& path, bool english) {
        const Fields box = WaitFor({"box"});
        ASSERT_EQ(box.size(), 5u) << testing::PrintToString(box);
        EXPECT_TRUE(box[1] == "main" || box[1] == "none") << "owned by " << box[1];
        const std::string text = box[3];
        EXPECT_NE(text.find(english ? "cannot be opened" : "開くことはできません"), std::string::npos)
            << text;
        const std::string cause = english ? bad.englishCause : bad.japaneseCause;
        EXPECT_NE(text.find(path + ": " + cause), std::string::npos) << text;
    }

    // Answers the box once the start-up picture, shown first, has closed
    // itself under it; the frame is up after it and the program still runs
    // until it is closed.
    void AnswerAfterTheStartUpPicture(const Fields& picture, bool frameShownAlready) {
        // Before or after the box came up.
        WaitFor({"hidden", picture[1]}, true);
        Send("answer OK");
        if (!frameShownAlready)
            WaitFor({"shown", "main"});
        EXPECT_EQ(Close(), 0) << Output();
    }

    std::string work;
    std::string program;
    // After the program folder on PATH; the caller's when empty.
    std::string searchPath;
    std::string probe;
    pid_t child = 0;
    size_t read = 0;
    int starts = 0;
};

// The command of the desktop entry the installation ships, its %f given the path.
std::vector<std::string> DesktopEntryCommand(const std::string& path) {
    std::vector<std::string> command;
    for (const std::string& line :
         HostTest::ReadLines(KUVO_SOURCE_DIR "/packaging/kuvo-configurator.desktop")) {
        if (line.rfind("Exec=", 0) != 0)
            continue;
        std::istringstream words(line.substr(5));
        for (std::string word; words >> word;)
            command.push_back(word == "%f" ? path : word);
    }
    return command;
}

TEST_F(RealStart, AProjectNamedAsArgumentThatCannotBeOpenedIsReportedAndTheFrameComesUp) {
    for (const BadProject& bad : kBadProjects) {
        SCOPED_TRACE(bad.name);
        const std::string path = work + "/" + bad.name + ".tvc";
        bad.make(path);
        Start({"Configurator", path}, "C");
        const Fields picture = WaitFor({"shown"});
        ExpectBrokenProjectBox(bad, path, true);
        AnswerAfterTheStartUpPicture(picture, false);
    }
}

TEST_F(RealStart, TheDesktopEntrysCommandReportsAProjectThatCannotBeOpenedInJapanese) {
    for (const BadProject& bad : kBadProjects) {
        SCOPED_TRACE(bad.name);
        const std::string path = work + "/" + bad.name + " プロジェクト.tvc";
        bad.make(path);
        const std::vector<std::string> command = DesktopEntryCommand(path);
        ASSERT_EQ(command, (std::vector<std::string>{"Configurator", path}));
        Start(command, "ja_JP.UTF-8");
        const Fields picture = WaitFor({"shown"});
        ExpectBrokenProjectBox(bad, path, false);
        AnswerAfterTheStartUpPicture(picture, false);
    }
}

TEST_F(RealStart, AFileDroppedWhileTheStartUpPictureIsUpIsReportedAndTheFrameStays) {
    for (const BadProject& bad : kBadProjects) {
        SCOPED_TRACE(bad.name);
        const std::string path = work + "/" + bad.name + ".tvc";
        bad.make(path);
        Start({"Configurator"}, "C");
        const Fields picture = WaitFor({"shown"});
        WaitFor({"shown", "main"});
        Send("drop " + path);
        ExpectBrokenProjectBox(bad, path, true);
        AnswerAfterTheStartUpPicture(picture, true);
    }
}

} // namespace

namespace {

// What the window keeps for its user (its look) lies with the options: in
// a folder laid out as the build tree, beside the program; nothing under a
// second folder of the user's configuration.
TEST_F(RealStart, TheWindowKeepsItsLookBesideTheOptions) {
    for (const char* locale : {"C", "ja_JP.UTF-8"}) {
        SCOPED_TRACE(locale);
        fs::remove(program + "/KuvoConfigurator.settings");
        Start({"Configurator", "-nologo"}, locale);
        WaitFor({"shown", "main"});
        EXPECT_EQ(Close(), 0) << Output();
        EXPECT_TRUE(fs::is_regular_file(program + "/KuvoConfigurator.settings"));
        EXPECT_NE(HostTest::ReadFile(program + "/KuvoConfigurator.profile.ini").find("ApplicationLook="),
                  std::string::npos);
        EXPECT_FALSE(fs::exists(work + "/config")) << "nothing of the user's elsewhere";
    }
}

// Whether the process has a child (read from the system's process table).
bool HasChildren(pid_t parent) {
    for (const auto& entry : fs::directory_iterator("/proc")) {
        std::ifstream in(entry.path() / "stat");
        std::string line;
        if (!std::getline(in, line) || line.rfind(')') == std::string::npos)
            continue;
        std::istringstream rest(line.substr(line.rfind(')') + 1));
        std::string state;
        pid_t ppid = 0;
        if (rest >> state >> ppid && ppid == parent)
            return true;
    }
    return false;
}

// Help -> View Help through the real launcher and the desktop's own opener
// (xdg-open), with no browser, with one that takes the page and ends, with
// one that shows it itself: the box comes exactly when no browser has the
// guide, within the time the program watches the launcher, and says why and
// where the guide is looked for; in either language.
TEST_F(RealStart, HelpOpensInABrowserOrSaysWhyAndWhereTheGuideIs) {
    const std::string document = work + "/Document";
    const std::string guide = document + "/UsersGuide.html";
    const std::string tools = work + "/tools";
    const std::string opened = work + "/opened";
    // What xdg-open and the launcher use; no browser among them.
    fs::create_directories(tools);
    for (const char* tool :
         {"xdg-open", "xdg-mime", "grep", "egrep", "sed", "which", "uname", "file", "readlink", "head", "cut",
          "cat", "tr", "mktemp", "rm", "sleep", "dirname", "basename", "env"})
        if (fs::exists(fs::path("/usr/bin") / tool))
            fs::create_symlink(fs::path("/usr/bin") / tool, fs::path(tools) / tool);
    ASSERT_TRUE(fs::exists(tools + "/xdg-open")) << "xdg-utils is installed";
    searchPath = tools;
    // A browser: the first xdg-open tries without a display. It notes its
    // process and the page, then hands the page to a running copy of itself
    // (ends) or shows it itself (runs on).
    const auto browser = [&](const char* then) {
        HostTest::WriteFile(tools + "/www-browser",
                            "#!/bin/sh\necho \"$$ $1\" > '" + opened + "'\n" + then + "\n");
        fs::permissions(tools + "/www-browser", fs::perms::owner_all);
    };
    struct Case {
        const char* name;
        bool viewer;
        bool guideFile;
        const char* browser; // what the browser does; null: there is none
        const char* locale;
        std::vector<std::string> reasons; // the box's reason starts with one; none: no box
    };
    const std::string reasonLabel[] = {"The help viewer's reason: ", "ヘルプビューアの理由: "};
    const std::string guideLabel[] = {"\\nUser's guide: ", "\\nユーザーズガイド: "};
    const Case cases[] = {
        {"no viewer", false, true, nullptr, "C", {document + "/KuvoHelp: No such file or directory"}},
        {"no guide",
         true,
         false,
         nullptr,
         "C",
         {"exit status 1: KuvoHelp: the user's guide cannot be read: " + guide}},
        // xdg-open answers "no method available" in a few seconds; where it
        // is slower the launcher gives up in its own time.
        {"no browser",
         true,
         true,
         nullptr,
         "C",
         {"exit status 1: KuvoHelp: xdg-open could not open " + guide +
              " (status 3: xdg-open: no method available",
          "exit status 1: KuvoHelp: no browser took " + guide + " within "}},
        {"no browser, Japanese",
         true,
         true,
         nullptr,
         "ja_JP.UTF-8",
         {"exit status 1: KuvoHelp: xdg-open could not open " + guide +
              " (status 3: xdg-open: no method available",
          "exit status 1: KuvoHelp: no browser took " + guide + " within "}},
        {"a browser that hands it over", true, true, "exit 0", "C", {}},
        {"a browser that shows it", true, true, "sleep 60", "C", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(document);
        fs::create_directories(document);
        fs::remove(opened);
        fs::remove(tools + "/www-browser");
        if (c.viewer)
            fs::copy_file(KUVO_SOURCE_DIR "/Document/KuvoHelp", document + "/KuvoHelp");
        if (c.guideFile)
            HostTest::WriteFile(guide, "<html></html>\n");
        if (c.browser)
            browser(c.browser);
        const bool english = std::string(c.locale) == "C";
        // A first start: the language is the locale's.
        fs::remove(program + "/KuvoConfigurator.settings");
        Start({"Configurator", "-nologo"}, c.locale);
        WaitFor({"shown", "main"});
        const auto asked = std::chrono::steady_clock::now();
        Send("command 32787"); // ID_HELP_VIEW
        if (c.reasons.empty()) {
            // The launcher ends once the browser has the page, and the program has seen its answer.
            while ((!fs::exists(opened) || HasChildren(child)) &&
                   std::chrono::steady_clock::now() - asked < std::chrono::minutes(1))
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            EXPECT_FALSE(HasChildren(child)) << "the launcher has not ended";
            const std::string note = HostTest::ReadFile(opened);
            EXPECT_NE(note.find(" " + guide), std::string::npos) << note;
            EXPECT_EQ(Close(), 0) << Output();
            for (const std::string& line : HostTest::ReadLines(probe))
                EXPECT_NE(line.rfind("box", 0), 0u) << line;
            // The browser still showing it goes, with what it runs (the launcher's group).
            const pid_t shown = pid_t(std::atoi(note.c_str()));
            if (shown > 0 &&
                HostTest::ReadFile("/proc/" + std::to_string(shown) + "/cmdline").find("www-browser") !=
                    std::string::npos)
                if (const pid_t group = getpgid(shown); group > 0)
                    kill(-group, SIGKILL);
            continue;
        }
        const Fields box = WaitFor({"box"});
        const auto waited = std::chrono::steady_clock::now() - asked;
        ASSERT_EQ(box.size(), 5u) << testing::PrintToString(box);
        EXPECT_EQ(box[1], "main");
        EXPECT_EQ(box[3], "Error : cannot open help");
        const std::string& detail = box[4];
        const std::string& label = reasonLabel[english ? 0 : 1];
        ASSERT_EQ(detail.rfind(label, 0), 0u) << detail;
        EXPECT_TRUE(std::any_of(c.reasons.begin(), c.reasons.end(), [&](const std::string& reason) {
            return detail.compare(label.size(), reason.size(), reason) == 0;
        })) << detail;
        EXPECT_NE(detail.find(guideLabel[english ? 0 : 1] + guide), std::string::npos) << detail;
        EXPECT_LT(waited, std::chrono::seconds(15));
        EXPECT_FALSE(fs::exists(opened));
        Send("answer OK");
        EXPECT_EQ(Close(), 0) << Output();
    }
}

} // namespace
