// The program with the real plug-ins, installed in a folder of each test's
// own and damaged there on purpose, run headless: a damaged installation
// is named as such, a file that could not be made leaves no older one of its
// name, and a run ended by a signal leaves no half-written file and no
// decoded key behind.

#include "Common/InstallationManifest.h"
#include "Configurator/tests/HostTestFolder.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <map>
#include <thread>

#if defined(KUVO_REAL_PLUGINS) && defined(KUVO_NET_PLUGIN)

using namespace HostTest;

namespace {

const std::string kSample = std::string(KUVO_SOURCE_DIR) + "/samples/RZA2M/KuvoProject.tvc";
const std::string kNetSample = std::string(KUVO_SOURCE_DIR) + "/samples/RZA2M-Net/KuvoProject.tvc";
const std::string kCpuFolder = "Standard/CPU/RZA2";
const std::string kKernelFolder = "Standard/Kernel/KuvoStdKnlCortexA";
const std::string kStackFolder = "Standard/Middle/LirraStd";

// Every file of a folder with its bytes, by name.
std::map<std::string, std::string> Files(const std::string& folder) {
    std::map<std::string, std::string> files;
    if (fs::is_directory(folder))
        for (const auto& entry : fs::directory_iterator(folder))
            files[entry.path().filename().string()] =
                entry.is_regular_file() ? ReadFile(entry.path().string()) : std::string("(not a file)");
    return files;
}

std::vector<std::string> Names(const std::map<std::string, std::string>& files) {
    std::vector<std::string> names;
    for (const auto& file : files)
        names.push_back(file.first);
    return names;
}

// The same files with the same bytes; a difference is named, not printed.
void ExpectSameFiles(const std::map<std::string, std::string>& actual,
                     const std::map<std::string, std::string>& expected, const std::string& what) {
    EXPECT_EQ(Names(actual), Names(expected)) << what;
    for (const auto& [file, bytes] : actual) {
        const auto found = expected.find(file);
        if (found != expected.end()) {
            EXPECT_TRUE(bytes == found->second) << what << ": " << file << " differs";
        }
    }
}

bool Contains(const std::vector<std::string>& lines, const std::string& text) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

class Installation : public ::testing::Test {
protected:
    void SetUp() override {
        work = FreshFolder(TestWorkFolder());
        Install();
    }

    // A fresh installation (and folder of temporary files) of the test's own.
    void Install() {
        bin = work + "/bin";
        fs::remove_all(bin);
        // Linked, not copied: what a test damages it replaces, never writes in place.
        fs::copy(KUVO_BIN_DIR, bin, fs::copy_options::recursive | fs::copy_options::create_hard_links);
        fs::remove(bin + "/KuvoConfigurator.settings");
        temp = FreshFolder(work + "/tmp");
    }

    // A file of the installation replaced by text.
    void Replace(const std::string& relative, const std::string& text) {
        fs::remove(bin + "/" + relative);
        WriteFile(bin + "/" + relative, text);
    }
    void Truncate(const std::string& relative, std::size_t size) {
        Replace(relative, ReadFile(std::string(KUVO_BIN_DIR) + "/" + relative).substr(0, size));
    }

    // The exit status; the console lines in stdoutLines and stderrLines.
    // The damage is the installation's as a maker made it: its manifest is
    // written again first (as KuvoManifest does), so that the run goes past
    // the start-up's check to the damage itself.
    int Run(const std::string& project, const std::string& out) {
        RefreshManifest();
        const int status = std::system(Command(project, out).c_str());
        ReadConsole();
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    void RefreshManifest() {
        std::string error;
        EXPECT_TRUE(WriteInstallationManifest(bin, error)) << error;
    }

    std::string Command(const std::string& project, const std::string& out) const {
        return "cd '" + bin + "' && exec env LC_ALL=ja_JP.UTF-8 TMPDIR='" + temp + "' ./Configurator -f '" +
               project + "' -o '" + out + "' > '" + work + "/stdout.txt' 2> '" + work + "/stderr.txt'";
    }

    void ReadConsole() {
        stdoutLines = ReadLines(work + "/stdout.txt");
        stderrLines = ReadLines(work + "/stderr.txt");
    }

    std::string Console() const {
        std::string text;
        for (const auto* lines : {&stdoutLines, &stderrLines})
            for (const std::string& line : *lines)
                text += line + "\n";
        return text;
    }

    std::string work;
    std::string bin;
    std::string temp;
    std::vector<std::string> stdoutLines;
    std::vector<std::string> stderrLines;
};

// A plug-in file, library or description the project needs that cannot be
// used: status 3 and a line naming that file and why, never a word against
// the project; what the other plug-ins can make is made, nothing of the
// damaged one.
TEST_F(Installation, ADamagedInstallationIsNamedAndEndsWithStatus3) {
    const std::string cpuPlugin = kCpuFolder + "/KuvoStdCpuRZA2.plugin";
    const std::string kernelPlugin = kKernelFolder + "/KuvoStdKnlCortexA.plugin";
    const std::string stackPlugin = kStackFolder + "/LirraStd.plugin";
    const struct {
        const char* name;
        std::function<void()> damage;
        const std::string& project;
        std::string line; // a line of standard error starts with it
        std::vector<std::string> made;
        std::vector<std::string> notMade;
    } cases[] = {
        {"truncated CPU plug-in file",
         [&] { Truncate(cpuPlugin, 150); },
         kSample,
         "Error: プラグインファイル " + bin + "/" + cpuPlugin +
             " を使えません: XMLException Error at file \"" + bin + "/" + cpuPlugin + "\"",
         {},
         {"kernel_id.h", "rza2m_cpu_cfg.h"}},
        {"CPU plug-in file of no kind",
         [&] {
             std::string text = ReadFile(std::string(KUVO_BIN_DIR) + "/" + cpuPlugin);
             text.replace(text.find("cfgCpuPlugin"), 12, "cfgCpuPlugln");
             Replace(cpuPlugin, text);
         },
         kSample,
         "Error: プラグインファイル " + bin + "/" + cpuPlugin +
             " を使えません: class 属性 cfgCpuPlugln はプラグインの種類ではありません",
         {},
         {"kernel_id.h"}},
        {"CPU library missing",
         [&] { fs::remove(bin + "/" + kCpuFolder + "/KuvoStdCpuRZA2.so"); },
         kSample,
         "Error: プラグインファイル " + bin + "/" + cpuPlugin + " を使えません: \"" + bin + "/" + kCpuFolder +
             "/KuvoStdCpuRZA2.so\": ",
         {},
         {"kernel_id.h"}},
        {"truncated kernel plug-in file",
         [&] { Truncate(kernelPlugin, 200); },
         kSample,
         "Error: プラグインファイル " + bin + "/" + kernelPlugin + " を使えません: XMLException",
         {},
         {"kernel_id.h", "rza2m_cpu_cfg.h"}},
        {"truncated kernel description",
         [&] { Truncate(kKernelFolder + "/KuvoStdKnlCortexA.dexml", 3000); },
         kSample,
         "Error: プラグイン Kernel の記述ファイル " + bin + "/" + kKernelFolder +
             "/KuvoStdKnlCortexA.dexml を使えません: XMLException",
         {},
         {"kernel_id.h", "rza2m_cpu_cfg.h"}},
        {"truncated stack plug-in file",
         [&] { Truncate(stackPlugin, 100); },
         kNetSample,
         "Error: プラグインファイル " + bin + "/" + stackPlugin + " を使えません: XMLException",
         {"kernel_id.h", "kernel_cfg.c", "rza2m_cpu_cfg.h"},
         {"lirra_cfg.h", "lirra_cfg.c"}},
        {"stack not installed",
         [&] { fs::remove_all(bin + "/" + kStackFolder); },
         kNetSample,
         "Error: プロジェクトのミドルウェア {546ABFC9-2584-49A6-855B-84751D89E0E6} "
         "はインストールされていません",
         {"kernel_id.h", "rza2m_cpu_cfg.h"},
         {"lirra_cfg.h"}},
    };
    for (const auto& c : cases) {
        Install();
        c.damage();
        const std::string out = FreshFolder(work + "/out");
        EXPECT_EQ(Run(c.project, out), 3) << c.name << "\n" << Console();
        EXPECT_TRUE(std::any_of(stderrLines.begin(), stderrLines.end(),
                                [&](const std::string& line) { return line.rfind(c.line, 0) == 0; }))
            << c.name << ": no line " << c.line << "\n"
            << Console();
        EXPECT_FALSE(Contains(stderrLines, "壊れているため開くことはできません")) << c.name;
        const auto files = Files(out);
        for (const std::string& file : c.made)
            EXPECT_EQ(files.count(file), 1u) << c.name << ": " << file;
        for (const std::string& file : c.notMade)
            EXPECT_EQ(files.count(file), 0u) << c.name << ": " << file;
    }
}

// A generation into the folder of an earlier one: a file that could not be
// made this time is gone, not left from the earlier run; every other file
// is what a good run makes.
TEST_F(Installation, AFileThatCouldNotBeMadeLeavesNoOlderOne) {
    const struct {
        const char* name;
        std::string relative; // of the installation
        std::string text;     // "" removes it
        const std::string& project;
        std::string file; // of the output folder
    } cases[] = {
        {"CPU script fails", kCpuFolder + "/Scripts/rza2m_pins.c.lua", "error('broken on purpose', 0)\n",
         kSample, "rza2m_pins.c"},
        {"kernel template missing", kKernelFolder + "/Templates/kernel_types.h", "", kSample,
         "kernel_types.h"},
        {"CPU template missing", kCpuFolder + "/Templates/rza2m_cpu.h", "", kSample, "rza2m_cpu.h"},
        {"stack script fails", kStackFolder + "/Scripts/lirra_cfg.c.lua", "local x = nil .. 1\n", kNetSample,
         "lirra_cfg.c"},
    };
    for (const auto& c : cases) {
        Install();
        const std::string out = FreshFolder(work + "/out");
        ASSERT_EQ(Run(c.project, out), 0) << c.name << "\n" << Console();
        auto expected = Files(out);
        ASSERT_EQ(expected.count(c.file), 1u) << c.name;
        expected.erase(c.file);
        if (c.text.empty())
            fs::remove(bin + "/" + c.relative);
        else
            Replace(c.relative, c.text);
        EXPECT_EQ(Run(c.project, out), 3) << c.name << "\n" << Console();
        EXPECT_TRUE(Contains(stdoutLines, out + "/" + c.file + " :失敗")) << c.name << "\n" << Console();
        ExpectSameFiles(Files(out), expected, c.name);
    }
}

// The Net sample with 30,000 more tasks: a kernel_cfg.c of megabytes and
// its resource file of more.
std::string LargeProject(const std::string& keyFile) {
    std::string text = ReadFile(kNetSample);
    std::string tasks;
    for (int i = 0; i < 30000; ++i) {
        const std::string n = std::to_string(i);
        tasks += "<Task name=\"\" externaluse=\"false\" objname=\"t" + n + "\" CFG_TSKID=\"ID_BULK" + n +
                 "\">\n      <CFG_TASK>bulk_task</CFG_TASK>\n      <CFG_ITSKPRI>8</CFG_ITSKPRI>\n"
                 "      <CFG_TSKEXINF>" +
                 n +
                 "</CFG_TSKEXINF>\n      <CFG_TSKATR>2</CFG_TSKATR>\n      <CFG_STKSZ>256</CFG_STKSZ>\n"
                 "    </Task>\n    ";
    }
    text.insert(text.find("<Task "), tasks);
    // A private key of the stack's SSL settings: the stack decodes it into its key folder.
    text.insert(text.find("    </SSL>"),
                "      <ClientPrivateKeyInfo>\n"
                "        <CFG_LIRRA_SSL_VARIABLE_NAME>client_key</CFG_LIRRA_SSL_VARIABLE_NAME>\n"
                "        <CFG_LIRRA_SSL_PATH>" +
                    keyFile + "</CFG_LIRRA_SSL_PATH>\n      </ClientPrivateKeyInfo>\n");
    return text;
}

// Waits until an entry whose name starts with prefix is made in the folder;
// false after the time.
bool WaitForEntry(int inotify, const std::string& prefix, std::chrono::seconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    alignas(inotify_event) char buffer[8192];
    while (std::chrono::steady_clock::now() < end) {
        pollfd fd{inotify, POLLIN, 0};
        if (poll(&fd, 1, 100) <= 0)
            continue;
        const ssize_t got = read(inotify, buffer, sizeof buffer);
        for (ssize_t at = 0; at < got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            if (event->len && std::string(event->name).rfind(prefix, 0) == 0)
                return true;
            at += ssize_t(sizeof(inotify_event) + event->len);
        }
    }
    return false;
}

std::vector<std::string> Leftovers(const std::string& out, const std::string& temp) {
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(out))
        if (entry.path().filename().string().find(".kuvo-") != std::string::npos)
            left.push_back(entry.path().string());
    for (const auto& entry : fs::directory_iterator(temp))
        if (entry.path().filename().string().rfind("kuvo-der-", 0) == 0)
            left.push_back(entry.path().string());
    return left;
}

// A signal while a large project is generated, at a moment each case picks
// (the moment a file's temporary is made): the run ends with 128 + the
// signal's number, no temporary and no folder of decoded keys is left, and
// every file in the output folder is whole: the one a finished run makes.
TEST_F(Installation, ASignalLeavesNoHalfWrittenFileAndNoDecodedKey) {
    const std::string key = work + "/証明書/client.key";
    fs::create_directories(fs::path(key).parent_path());
    ASSERT_EQ(std::system(("openssl genpkey -algorithm RSA -pkeyopt rsa_keygen_bits:1024 -out '" + key +
                           "' 2> /dev/null")
                              .c_str()),
              0)
        << "openssl makes the test's key";
    const std::string project = work + "/large.tvc";
    WriteFile(project, LargeProject(key));
    // Beside the project, where the sample names them: its page and its root certificate.
    fs::copy_file(fs::path(kNetSample).parent_path() / "index.html", work + "/index.html");
    fs::copy(fs::path(kNetSample).parent_path() / "certs", work + "/certs", fs::copy_options::recursive);
    const std::string reference = work + "/reference";
    ASSERT_EQ(Run(project, reference), 0) << Console();
    const auto whole = Files(reference);

    const struct {
        int signal;
        const char* moment; // the temporary of this file is made
        bool stack;         // the stack's first script holds a decoded key while it writes
    } cases[] = {
        {SIGTERM, "kernel_cfg.c", false},
        {SIGINT, "tasksinfo.json", false},
        {SIGTERM, "lirra_cfg.h", true},
        {SIGHUP, "lirra_cfg.h", true},
    };
    for (const auto& c : cases) {
        const std::string name = std::to_string(c.signal) + " at " + c.moment;
        Install();
        if (c.stack)
            // The key decoded, then a file of gigabytes: the signal comes while both exist.
            Replace(kStackFolder + "/Scripts/lirra_cfg.h.lua",
                    "assert(ZoltGetParamString('CFG_SSL_PKEY_INFO_PATH', 0) ~= '', 'no key')\n"
                    "local mb = string.rep('x', 1048576)\n"
                    "local pieces = {}\n"
                    "for i = 1, 2048 do pieces[i] = mb end\n"
                    "ZoltWriteFile(ZoltGetOutputFile(), pieces)\n");
        RefreshManifest();
        const std::string out = FreshFolder(work + "/out");
        const int inotify = inotify_init1(IN_CLOEXEC);
        ASSERT_GE(inotify, 0);
        ASSERT_GE(inotify_add_watch(inotify, out.c_str(), IN_CREATE), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            signal(SIGINT, SIG_DFL);
            signal(SIGHUP, SIG_DFL);
            execl("/bin/sh", "sh", "-c", Command(project, out).c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        const bool reached =
            WaitForEntry(inotify, std::string(".") + c.moment + ".kuvo-", std::chrono::seconds(120));
        bool keyFolder = false;
        for (const auto& entry : fs::directory_iterator(temp))
            keyFolder = keyFolder || entry.path().filename().string().rfind("kuvo-der-", 0) == 0;
        kill(child, c.signal);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        close(inotify);
        ReadConsole();
        EXPECT_TRUE(reached) << name << "\n" << Console();
        EXPECT_EQ(keyFolder, c.stack) << name;
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 128 + c.signal) << name << ": " << status;
        EXPECT_EQ(Leftovers(out, temp), std::vector<std::string>{}) << name;
        for (const auto& [file, bytes] : Files(out)) {
            ASSERT_EQ(whole.count(file), 1u) << name << ": " << file;
            EXPECT_TRUE(bytes == whole.at(file)) << name << ": " << file << " is not whole";
        }
        // Of gigabytes: never finished before the signal.
        if (c.stack) {
            EXPECT_EQ(Files(out).count(c.moment), 0u) << name;
        }
    }
}

// A run killed with SIGKILL (nothing of it runs after) while it writes
// leaves its hidden temporary, partly written; the next run into the folder
// removes it before it writes, and the folder holds only whole files.
TEST_F(Installation, WhatAKilledRunLeftTheNextRunRemoves) {
    const std::string reference = work + "/reference";
    ASSERT_EQ(Run(kSample, reference), 0) << Console();
    const auto whole = Files(reference);
    // A kernel_id.h of gigabytes: the kill comes while it is written.
    Replace(kKernelFolder + "/Scripts/kernel_id.h.lua", "local mb = string.rep('x', 1048576)\n"
                                                        "local pieces = {}\n"
                                                        "for i = 1, 2048 do pieces[i] = mb end\n"
                                                        "ZoltWriteFile(ZoltGetOutputFile(), pieces)\n");
    RefreshManifest();
    const std::string out = FreshFolder(work + "/out");
    const int inotify = inotify_init1(IN_CLOEXEC);
    ASSERT_GE(inotify, 0);
    ASSERT_GE(inotify_add_watch(inotify, out.c_str(), IN_CREATE), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        execl("/bin/sh", "sh", "-c", Command(kSample, out).c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    const bool reached = WaitForEntry(inotify, ".kernel_id.h.kuvo-", std::chrono::seconds(120));
    close(inotify);
    // Some of it written.
    const auto written = [&] {
        std::error_code ec;
        for (fs::directory_iterator it(out, ec), end; !ec && it != end; it.increment(ec))
            if (it->path().filename().string().rfind(".kernel_id.h.kuvo-", 0) == 0 && it->file_size(ec) > 0 &&
                !ec)
                return true;
        return false;
    };
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (reached && std::chrono::steady_clock::now() < until && !written())
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(reached) << Console();
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
    const std::vector<std::string> left = Leftovers(out, temp);
    ASSERT_EQ(left.size(), 1u) << testing::PrintToString(left);
    EXPECT_EQ(
        fs::path(left[0]).filename().string().rfind(".kernel_id.h.kuvo-" + std::to_string(child) + "-", 0),
        0u)
        << left[0];

    Install();
    ASSERT_EQ(Run(kSample, out), 0) << Console();
    EXPECT_EQ(Leftovers(out, temp), std::vector<std::string>{});
    ExpectSameFiles(Files(out), whole, "the run after the killed one");
}

} // namespace

#endif
