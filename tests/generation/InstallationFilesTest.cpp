// Every file of the installation the samples use, deleted and cut short in
// turn: the program, run headless on the samples, refuses at start with
// status 3 and one line naming that file, and generates nothing. With the
// manifest written again after the damage (a maker's deliberate change), the
// generation's own checks name what the installation lacks: a script that
// writes nothing, a listed file that is missing, a description that cannot
// be read.

#include "GenerationSupport.h"

#include "Common/InstallationManifest.h"

#include <spawn.h>
#include <sys/wait.h>

#include <map>
#include <regex>
#include <thread>

extern char** environ;

namespace {

const std::string kKernelSample = std::string(KUVO_SOURCE_DIR) + "/samples/RZA2M/KuvoProject.tvc";
const std::string kNetSample = std::string(KUVO_SOURCE_DIR) + "/samples/RZA2M-Net/KuvoProject.tvc";

bool EndsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// The paths the manifest of folder lists.
std::vector<std::string> ListedFiles(const std::string& folder) {
    std::vector<std::string> files;
    std::istringstream in(ReadFile(folder + "/" + kInstallationManifestName));
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line))
        files.push_back(line.substr(line.find(' ', line.find(' ') + 1) + 1));
    return files;
}

// What no headless run of a sample reads: the window program and the
// plug-ins' libraries with windows (a headless run loads their twins), the
// language libraries (the samples run in Japanese), the style sheets of the
// export and the manifest tool. The program and the platform library it is
// linked with are what runs the check: the system's loader refuses them
// before the program could.
bool NotInTheTable(const std::string& file, const std::vector<std::string>& listed) {
    const std::string name = fs::path(file).filename().string();
    if (file == "Configurator" || file == "libKuvoPlatform.so" || file == "ConfiguratorWindow.so" ||
        file == "libKuvoPlatformGui.so" || file == "KuvoManifest" || EndsWith(name, ".xsl"))
        return true;
    const std::size_t dot = name.find('.');
    if (EndsWith(name, ".so") && dot != std::string::npos &&
        name.find_first_not_of("0123456789", dot + 1) == name.size() - 3)
        return true;
    if (EndsWith(file, ".so") && !EndsWith(file, ".headless.so")) {
        const std::string twin = file.substr(0, file.size() - 3) + ".headless.so";
        return std::find(listed.begin(), listed.end(), twin) != listed.end();
    }
    return false;
}

// The kernel's and the CPU's files take part in both samples' runs.
bool KernelOrCpu(const std::string& file) {
    return file.rfind("Standard/Kernel/", 0) == 0 || file.rfind("Standard/CPU/", 0) == 0;
}

// The first half of a file's bytes.
std::string FirstHalf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes(std::size_t(fs::file_size(path) / 2), '\0');
    in.read(bytes.data(), std::streamsize(bytes.size()));
    return bytes;
}

struct Outcome {
    int status = -1;
    std::string stdoutText;
    std::string stderrText;
    std::vector<std::string> generated;
};

// Runs the program of bin headless, in a process of its own (the table runs
// several at once).
Outcome RunIn(const std::string& bin, const std::string& project, const std::string& out) {
    fs::remove_all(out);
    fs::create_directories(out);
    const std::string command = "cd '" + bin + "' && LC_ALL=C exec ./Configurator -f '" + project + "' -o '" +
                                out + "' > '" + out + ".stdout' 2> '" + out + ".stderr'";
    const char* argv[] = {"/bin/sh", "-c", command.c_str(), nullptr};
    Outcome outcome;
    pid_t child = 0;
    if (posix_spawn(&child, "/bin/sh", nullptr, nullptr, const_cast<char**>(argv), environ) == 0) {
        int status = 0;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    outcome.stdoutText = ReadFile(out + ".stdout");
    outcome.stderrText = ReadFile(out + ".stderr");
    outcome.generated = FileNames(out);
    return outcome;
}

class InstallationFiles : public ProgramFolderTest {
protected:
    // A program folder of the test's own beside the first, with the same options.
    std::string AnotherProgramFolder(int n) {
        const std::string other = work + "/bin" + std::to_string(n);
        LayProgramFolder(bin, other);
        fs::copy_file(bin + "/KuvoConfigurator.settings", other + "/KuvoConfigurator.settings");
        return other;
    }
};

TEST_F(InstallationFiles, EachFileDeletedOrCutShortIsNamedBeforeAnyProjectIsOpened) {
    RefreshManifest();
    const std::vector<std::string> listed = ListedFiles(bin);
    struct Case {
        std::string file;
        bool deleted;
        std::string project;
    };
    std::vector<Case> cases;
    for (const std::string& file : listed) {
        if (NotInTheTable(file, listed))
            continue;
        for (const bool deleted : {true, false}) {
            cases.push_back({file, deleted, kNetSample});
            if (KernelOrCpu(file))
                cases.push_back({file, deleted, kKernelSample});
        }
    }
    ASSERT_GT(cases.size(), 100u);
    // The samples a whole installation generates with status 0: the table's damage is all that differs.
    ASSERT_EQ(RunIn(bin, kNetSample, work + "/whole").status, 0);

    // Four program folders, each damaged and mended in turn.
    constexpr int kWorkers = 4;
    std::vector<std::string> folders = {bin};
    for (int n = 1; n < kWorkers; ++n)
        folders.push_back(AnotherProgramFolder(n));
    std::vector<Outcome> outcomes(cases.size());
    std::vector<std::thread> workers;
    for (int n = 0; n < kWorkers; ++n)
        workers.emplace_back([&, n] {
            const std::string& folder = folders[std::size_t(n)];
            for (std::size_t i = std::size_t(n); i < cases.size(); i += kWorkers) {
                const Case& c = cases[i];
                const std::string path = folder + "/" + c.file;
                const std::string build = std::string(KUVO_BIN_DIR) + "/" + c.file;
                // Replaced, never written in place: the binaries are the build's, linked.
                fs::remove(path);
                if (!c.deleted)
                    WriteFile(path, FirstHalf(build));
                outcomes[i] = RunIn(folder, c.project, work + "/out" + std::to_string(n));
                // Mended with the build's own file, of the bytes the manifest lists.
                fs::remove(path);
                std::error_code linked;
                fs::create_hard_link(build, path, linked);
                if (linked)
                    fs::copy_file(build, path);
            }
        });
    for (std::thread& worker : workers)
        worker.join();

    const std::string manifest = "インストールの一覧 ";
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        const Outcome& o = outcomes[i];
        const std::string name = c.file + (c.deleted ? " deleted, " : " cut short, ") +
                                 fs::path(c.project).parent_path().filename().string();
        const std::string path = folders[i % kWorkers] + "/" + c.file;
        const bool empty = !c.deleted && fs::file_size(std::string(KUVO_BIN_DIR) + "/" + c.file) < 2;
        const std::string line =
            "Error: インストールしたファイル " + path +
            (c.deleted ? " がありません。"
             : empty   ? " が空です。"
                       : " が、" + manifest + folders[i % kWorkers] + "/" + kInstallationManifestName +
                           " にある大きさか内容と違います。");
        EXPECT_EQ(o.status, 3) << name << "\n" << o.stdoutText << o.stderrText;
        EXPECT_EQ(o.stderrText.rfind(line, 0), 0u) << name << "\n" << o.stderrText;
        // The line, and the run's summary.
        EXPECT_EQ(std::count(o.stderrText.begin(), o.stderrText.end(), '\n'), 2) << name << "\n"
                                                                                 << o.stderrText;
        EXPECT_NE(o.stderrText.find("\nError: 書き込んだファイル 0、失敗したファイル 0、終了ステータス 3\n"),
                  std::string::npos)
            << name << "\n"
            << o.stderrText;
        EXPECT_EQ(o.stdoutText, "") << name;
        EXPECT_TRUE(o.generated.empty()) << name;
    }
}

// The manifest written again after the damage: the run gets past the check,
// and the generation itself names the installation's file, with status 3.
// No line claims success for the file it owes; where the lists that name
// that file can be read, the file of an earlier run is gone too.
TEST_F(InstallationFiles, WithTheManifestTakenInTheGenerationNamesWhatIsMissing) {
    const std::string kernel = "Standard/Kernel/KuvoStdKnlCortexA/";
    const std::string cpu = "Standard/CPU/RZA2/";
    const std::string lirra = "Standard/Middle/LirraStd/";
    enum Damage { kDelete, kCut, kEmpty, kNothingWritten };
    const struct {
        const char* name;
        std::string project;
        std::string file; // of the installation
        Damage damage;
        std::string line; // the console holds it ($BIN: the program folder)
        std::string owed; // the output file it owes
        bool gone;        // the earlier run's is removed
    } cases[] = {
        {"a kernel script of 0 bytes", kKernelSample, kernel + "Scripts/kernel_cfg.c.lua", kEmpty,
         "Error: $BIN/" + kernel +
             "Scripts/kernel_cfg.c.lua: the script ended without writing kernel_cfg.c\n",
         "kernel_cfg.c", true},
        {"a CPU script that writes nothing", kKernelSample, cpu + "Scripts/rza2m_pins.c.lua", kNothingWritten,
         "Error: $BIN/" + cpu + "Scripts/rza2m_pins.c.lua: the script ended without writing rza2m_pins.c\n",
         "rza2m_pins.c", true},
        {"a stack script of 0 bytes", kNetSample, lirra + "Scripts/lirra_cfg.c.lua", kEmpty,
         "Error: $BIN/" + lirra + "Scripts/lirra_cfg.c.lua: the script ended without writing lirra_cfg.c\n",
         "lirra_cfg.c", true},
        {"a copied template deleted", kNetSample, lirra + "Templates/lirra_cfg_types.h", kDelete,
         "Error: Cannot open file \"$BIN/" + lirra + "Templates/lirra_cfg_types.h\" for reading: ",
         "lirra_cfg_types.h", true},
        {"the stack's own source deleted", kNetSample, lirra + "Source/lirra_core.c", kDelete,
         "$BIN/" + lirra + "Source/lirra_core.c\" を使えません。", "lirra_cfg.c", true},
        {"the SSL library's source deleted", kNetSample, lirra + "Source/ssl/lirra_ssl.c", kDelete,
         "$BIN/" + lirra + "Source/ssl/lirra_ssl.c\" を使えません。", "lirra_ssl_cfg.c", true},
        {"the PPP driver's source deleted", kNetSample, lirra + "Source/ppp/lirra_ppp.c", kDelete,
         "$BIN/" + lirra + "Source/ppp/lirra_ppp.c\" を使えません。", "lirra_cfg.c", true},
        // Their own lists are what cannot be read: the rest of the stack's files go.
        {"the SSL description deleted", kNetSample, lirra + "ssl/LirraSsl.dexml", kDelete,
         "$BIN/" + lirra + "ssl/LirraSsl.dexml\" を使えません。", "lirra_cfg.c", true},
        {"the PPP description deleted", kNetSample, lirra + "ppp/LirraPpp.dexml", kDelete,
         "$BIN/" + lirra + "ppp/LirraPpp.dexml\" を使えません。", "lirra_cfg.c", true},
        {"the SSL description cut short", kNetSample, lirra + "ssl/LirraSsl.dexml", kCut,
         "$BIN/" + lirra + "ssl/LirraSsl.dexml\" を使えません。", "lirra_cfg.c", true},
        // Before any project is opened: nothing of the output folder is touched.
        {"the compiler definitions cut short", kKernelSample, "Compiler/gcc-arm.compiler", kCut,
         "コンパイラ定義ファイル $BIN/Compiler/gcc-arm.compiler を使えません: ", "kernel_cfg.c", false},
        {"the kernel description cut short", kKernelSample, kernel + "KuvoStdKnlCortexA.dexml", kCut,
         "プラグイン Kernel の記述ファイル $BIN/" + kernel + "KuvoStdKnlCortexA.dexml を使えません: ",
         "kernel_cfg.c", false},
    };
    // What a whole run of each sample leaves in the output folder, made once.
    std::map<std::string, std::string> whole;
    for (const auto& c : cases) {
        if (!whole.count(c.project)) {
            const std::string folder = work + "/whole" + std::to_string(whole.size());
            ASSERT_EQ(Run(c.project, folder), 0) << c.name << "\n" << console << errors;
            whole[c.project] = folder;
        }
        fs::remove_all(out);
        fs::copy(whole[c.project], out, fs::copy_options::recursive);
        ASSERT_TRUE(fs::exists(out + "/" + c.owed)) << c.name;

        const std::string path = bin + "/" + c.file;
        const std::string build = std::string(KUVO_BIN_DIR) + "/" + c.file;
        fs::remove(path);
        if (c.damage == kCut)
            WriteFile(path, FirstHalf(build));
        else if (c.damage == kEmpty)
            WriteFile(path, "");
        else if (c.damage == kNothingWritten)
            WriteFile(path, "local unused = 1\n");
        EXPECT_EQ(Run(c.project, out), 3) << c.name << "\n" << console << errors;
        // Mended for the next case.
        fs::remove(path);
        fs::copy_file(build, path);

        // The console's lines with the work folder written as $WORK.
        std::string all = console + errors;
        ReplaceAll(all, work, "$WORK");
        std::string line = c.line;
        ReplaceAll(line, "$BIN", "$WORK/bin");
        EXPECT_NE(all.find(line), std::string::npos) << c.name << "\n" << all;
        // The installation's file, not a line of the framework's scripts.
        EXPECT_FALSE(std::regex_search(all, std::regex("ZoltGen\\.lua:[0-9]"))) << c.name << "\n" << all;
        EXPECT_EQ(all.find(c.owed + " :成功"), std::string::npos) << c.name << "\n" << all;
        if (c.gone) {
            EXPECT_FALSE(fs::exists(out + "/" + c.owed)) << c.name;
        }
    }
}

} // namespace
