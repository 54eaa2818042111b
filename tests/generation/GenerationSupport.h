#pragma once

// What the whole-program generation tests share: the build's program folder
// laid out again for each test, the built program run headless in it, and
// the compiles of what it generated for the host and the Cortex-A9.

#include "Common/InstallationManifest.h"
#include "Platform/Process.h"
#include "Platform/testsupport/TargetCompile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void WriteFile(const std::string& path, const std::string& text) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// A text as a project's XML holds it: in an element, or (attribute) in an
// attribute's quotes.
inline std::string XmlEscaped(const std::string& text, bool attribute = false) {
    std::string escaped;
    for (char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += attribute ? "&quot;" : "\"";
            break;
        case '\n':
            escaped += attribute ? "&#10;" : "\n";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

inline void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// The files of a folder, by name.
inline std::vector<std::string> FileNames(const std::string& folder) {
    std::vector<std::string> names;
    if (fs::exists(folder))
        for (const auto& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The program folder of the build, laid out again for one test: programs and
// libraries linked (they are never written), data copied (tests replace it).
inline void LayProgramFolder(const fs::path& from, const fs::path& to) {
    fs::create_directories(to);
    for (const auto& entry : fs::recursive_directory_iterator(from)) {
        const fs::path target = to / fs::relative(entry.path(), from);
        if (entry.is_directory()) {
            fs::create_directories(target);
            continue;
        }
        const std::string name = entry.path().filename().string();
        // Options of the build's own runs stay there.
        if (name.size() > 9 && name.substr(name.size() - 9) == ".settings")
            continue;
        const bool binary = name == "Configurator" || entry.path().extension() == ".so";
        std::error_code linked;
        if (binary)
            fs::create_hard_link(entry.path(), target, linked);
        if (!binary || linked)
            fs::copy_file(entry.path(), target, fs::copy_options::overwrite_existing);
    }
}

// A test with a program folder of its own (KUVO_TEST_WORK_DIR/<test>/bin),
// options that choose the Japanese texts, and an output folder beside it.
// Options of a program folder that hold language as the language (1041
// Japanese, 1033 English).
inline void WriteLanguageOptions(const std::string& bin, int language) {
    WriteFile(bin + "/KuvoConfigurator.settings",
              "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<ToolsOptions>\n"
              "  <ToolsOptionsCategory name=\"Environment\" RegisteredName=\"Environment\">\n"
              "    <ToolsOptionsCategory name=\"Internationalization\" "
              "RegisteredName=\"Internationalization\">\n"
              "      <PropertyValue name=\"Language\">" +
                  std::to_string(language) +
                  "</PropertyValue>\n"
                  "    </ToolsOptionsCategory>\n  </ToolsOptionsCategory>\n</ToolsOptions>\n");
}

// Japanese: the expected lines are the Japanese texts, where the plug-ins'
// language libraries would answer in the language of the environment.
inline void WriteJapaneseOptions(const std::string& bin) {
    WriteLanguageOptions(bin, 1041);
}

// The build's program folder laid out once under root for every process of a
// test program (ctest runs each case as a process of its own, side by side),
// with the Japanese options and a manifest that takes them in: a folder named
// by the build's manifest, laid out beside it and renamed into place, so that
// a process that finds it finds it whole. Returns its path.
inline std::string SharedProgramFolder(const std::string& root) {
    const std::string manifest = ReadFile(std::string(KUVO_BIN_DIR) + "/KuvoConfigurator.manifest");
    const std::string bin = root + "/bin-" + std::to_string(std::hash<std::string>{}(manifest));
    if (fs::exists(bin))
        return bin;
    const std::string laid = root + "/laying-" + std::to_string(::getpid());
    fs::remove_all(laid);
    LayProgramFolder(KUVO_BIN_DIR, laid);
    WriteJapaneseOptions(laid);
    std::string error;
    EXPECT_TRUE(WriteInstallationManifest(laid, error)) << error;
    // Another process may have put its copy in place first.
    std::error_code taken;
    fs::rename(laid, bin, taken);
    if (taken)
        fs::remove_all(laid);
    return bin;
}

class ProgramFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        work = std::string(KUVO_TEST_WORK_DIR) + "/" + info->name();
        fs::remove_all(work);
        bin = work + "/bin";
        LayProgramFolder(KUVO_BIN_DIR, bin);
        out = work + "/out";
        WriteJapaneseOptions(bin);
    }

    // The manifest of the test's program folder written again, as a maker
    // does after changing the installation on purpose (KuvoManifest), so
    // that what the test put there is taken for the installation.
    void RefreshManifest() {
        std::string error;
        ASSERT_TRUE(WriteInstallationManifest(bin, error)) << error;
    }

    // Runs the program headless, after refreshManifest has taken in what the
    // test changed of the installation; its exit status, and the console
    // lines in console (standard output) and errors (standard error) with the
    // work folder written as $WORK. A run that ends with the project's
    // errors (1), an unreadable project (2) or a bad start (4) must leave
    // the output folder as it found it: every run of every test checks so.
    int Run(const std::string& project, const std::string& output) {
        if (refreshManifest)
            RefreshManifest();
        fs::create_directories(output);
        const std::map<std::string, std::string> before = FolderSnapshot(output);
        const std::string command = environment + "LC_ALL=C ./Configurator -f '" + project + "' -o '" +
                                    output + "' > '" + work + "/stdout.txt' 2> '" + work + "/stderr.txt'";
        const int status = Platform::RunShellCommand(bin, command, 0);
        console = ReadFile(work + "/stdout.txt");
        ReplaceAll(console, work, "$WORK");
        errors = ReadFile(work + "/stderr.txt");
        ReplaceAll(errors, work, "$WORK");
        if (status == 1 || status == 2 || status == 4) {
            EXPECT_TRUE(FolderSnapshot(output) == before) << "a run that ended with status " << status
                                                          << " changed the output folder " << output << "\n"
                                                          << errors;
        }
        return status;
    }

    // Every file of a folder and below with its bytes and modification time.
    static std::map<std::string, std::string> FolderSnapshot(const std::string& folder) {
        std::map<std::string, std::string> files;
        std::error_code error;
        for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end;
             it.increment(error)) {
            const std::string name = fs::relative(it->path(), folder).string();
            if (!it->is_regular_file()) {
                files[name] = "(not a file)";
                continue;
            }
            const auto time = fs::last_write_time(it->path(), error).time_since_epoch().count();
            files[name] = std::to_string(time) + "\n" + ReadFile(it->path().string());
        }
        return files;
    }

    std::string work;
    std::string bin;
    std::string out;
    std::string console;
    std::string errors;
    bool refreshManifest = true;
    // Variables put before the program's command ("NAME='value' ").
    std::string environment;
};

using TargetCompile::Compilers;

// Compiles every generated source, and every header on its own (in a unit
// that only includes it), with compiler.
inline void ExpectSourcesCompile(const std::string& work, const std::string& out,
                                 const std::string& compiler) {
    TargetCompile::ExpectFolderCompiles(out, work, compiler);
}

// The generated files in one unit (unit: its text, the files it includes)
// compile for the host and the target.
inline void ExpectCompilesTogether(const std::string& work, const std::string& out, const std::string& unit) {
    const std::string together = work + "/together";
    fs::create_directories(together);
    for (const std::string& file : FileNames(out))
        fs::copy_file(out + "/" + file, together + "/" + file, fs::copy_options::overwrite_existing);
    WriteFile(together + "/together.c", unit);
    for (const std::string& compiler : Compilers())
        EXPECT_TRUE(TargetCompile::CompileUnit(together, "together.c", compiler, together + "/log.txt"))
            << compiler << "\n"
            << ReadFile(together + "/log.txt");
}

inline void ExpectSourcesCompileEverywhere(const std::string& work, const std::string& out) {
    for (const std::string& compiler : Compilers())
        ExpectSourcesCompile(work, out, compiler);
}
