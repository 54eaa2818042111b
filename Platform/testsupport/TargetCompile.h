#pragma once

// Compiles generated C for the host and for the Cortex-A9, as the tests of
// every generator do: each source, and each header in a unit of its own,
// with -std=c99 -pedantic and all warnings as errors.

#include "Platform/Process.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace TargetCompile {

inline bool Installed(const std::string& program) {
    return Platform::RunShellCommand(".", "command -v " + program + " > /dev/null 2>&1", 0) == 0;
}

// The host's compiler and one for the Cortex-A9: the target's own GCC, else
// clang (which scripts/deps.sh installs), so that the target build is never
// skipped.
inline std::vector<std::string> Compilers() {
    static const std::vector<std::string> found = [] {
        std::vector<std::string> compilers = {"gcc"};
        if (Installed("arm-none-eabi-gcc"))
            compilers.push_back("arm-none-eabi-gcc -mcpu=cortex-a9 -ffreestanding");
        else if (Installed("clang"))
            compilers.push_back("clang --target=armv7a-none-eabi -mcpu=cortex-a9 -ffreestanding");
        return compilers;
    }();
    if (found.size() < 2)
        ADD_FAILURE()
            << "no compiler for the Cortex-A9: neither arm-none-eabi-gcc nor clang (scripts/deps.sh)";
    return found;
}

namespace Detail {

inline std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Two FNV-1a sums of different starts: a 128-bit key for a unit's texts.
struct Sum {
    uint64_t a = 14695981039346656037ull;
    uint64_t b = 0x6c62272e07bb0142ull;
    void Add(const std::string& text) {
        for (unsigned char c : text) {
            a = (a ^ c) * 1099511628211ull;
            b = (b ^ c) * 0x100000001b3ull + 0x9e3779b97f4a7c15ull;
        }
        a = (a ^ 0xff) * 1099511628211ull; // a separator, so that "ab"+"c" is not "a"+"bc"
        b = (b ^ 0xff) * 0x100000001b3ull;
    }
    std::string Text() const {
        char text[40];
        std::snprintf(text, sizeof text, "%016llx%016llx", (unsigned long long)a, (unsigned long long)b);
        return text;
    }
};

// Every file of folder that text includes, by "name" or <name>, and those
// they include in turn: what a unit compiled with -I<folder> reads of it.
inline void AddIncluded(const std::string& folder, const std::string& text, std::set<std::string>& seen,
                        Sum& sum) {
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        const size_t hash = line.find_first_not_of(" \t");
        if (hash == std::string::npos || line[hash] != '#' || line.find("include", hash) == std::string::npos)
            continue;
        const size_t open = line.find_first_of("\"<", hash);
        if (open == std::string::npos)
            continue;
        const size_t close = line.find_first_of("\">", open + 1);
        if (close == std::string::npos)
            continue;
        const std::string name = line.substr(open + 1, close - open - 1);
        const std::string path = folder + "/" + name;
        if (!seen.insert(name).second || !std::filesystem::is_regular_file(path))
            continue;
        const std::string included = ReadAll(path);
        sum.Add(name);
        sum.Add(included);
        AddIncluded(folder, included, seen, sum);
    }
}

// Where units that compiled are remembered, by their key: shared by every
// test and both builds (the key holds the compiler's version and every text
// the unit reads of its folder). KUVO_COMPILE_CACHE names another folder, or
// "off" for none.
inline std::string CacheFolder() {
    static const std::string folder = [] {
        const char* chosen = std::getenv("KUVO_COMPILE_CACHE");
        if (chosen && std::string(chosen) == "off")
            return std::string();
        std::string path;
        if (chosen && *chosen)
            path = chosen;
        else if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache)
            path = std::string(cache) + "/kuvo-configurator-tests/compiled";
        else if (const char* home = std::getenv("HOME"); home && *home)
            path = std::string(home) + "/.cache/kuvo-configurator-tests/compiled";
        std::error_code error;
        if (!path.empty())
            std::filesystem::create_directories(path, error);
        return error ? std::string() : path;
    }();
    return folder;
}

inline std::string CompilerVersion(const std::string& compiler) {
    static std::mutex lock;
    static std::map<std::string, std::string> versions;
    std::lock_guard<std::mutex> hold(lock);
    auto found = versions.find(compiler);
    if (found != versions.end())
        return found->second;
    char log[] = "/tmp/kuvo-compiler-version-XXXXXX";
    const int file = mkstemp(log);
    std::string version;
    if (file >= 0) {
        close(file);
        Platform::RunShellCommand(".", compiler + " --version > " + log + " 2>&1", 0);
        version = ReadAll(log);
        std::remove(log);
    }
    return versions[compiler] = version;
}

} // namespace Detail

// Compiles unit (a path) in folder with compiler, -std=c99 -pedantic and
// every warning an error; log gets what the compiler said. A unit whose texts
// (its own and those it includes from folder) compiled before with the same
// compiler is not compiled again.
inline bool CompileUnit(const std::string& folder, const std::string& unit, const std::string& compiler,
                        const std::string& log) {
    const std::string flags = " -fsyntax-only -std=c99 -Wall -Wextra -pedantic -Werror -I. ";
    const std::string cache = Detail::CacheFolder();
    std::string marker;
    if (!cache.empty()) {
        const std::filesystem::path where = std::filesystem::path(unit).is_absolute()
                                                ? std::filesystem::path(unit)
                                                : std::filesystem::path(folder) / unit;
        const std::string text = Detail::ReadAll(where.string());
        Detail::Sum sum;
        sum.Add(compiler + flags);
        sum.Add(Detail::CompilerVersion(compiler));
        sum.Add(text);
        std::set<std::string> seen;
        // The unit's own folder comes first for "name" includes, then -I.
        if (where.parent_path() != std::filesystem::path(folder))
            Detail::AddIncluded(where.parent_path().string(), text, seen, sum);
        Detail::AddIncluded(folder, text, seen, sum);
        marker = cache + "/" + sum.Text();
        if (std::filesystem::exists(marker)) {
            std::ofstream(log, std::ios::binary | std::ios::trunc);
            return true;
        }
    }
    const std::string command = compiler + flags + "'" + unit + "' > '" + log + "' 2>&1";
    const bool compiled = Platform::RunShellCommand(folder, command, 0) == 0;
    if (compiled && !marker.empty()) {
        const std::string fresh = marker + "." + std::to_string(getpid());
        std::ofstream(fresh, std::ios::binary | std::ios::trunc);
        std::error_code error;
        std::filesystem::rename(fresh, marker, error);
    }
    return compiled;
}

// Every .c of folder, and every .h in a unit of work that only includes it,
// compiles with compiler.
inline void ExpectFolderCompiles(const std::string& folder, const std::string& work,
                                 const std::string& compiler) {
    namespace fs = std::filesystem;
    fs::create_directories(work);
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (!entry.is_regular_file())
            continue;
        const std::string file = entry.path().filename().string();
        const std::string extension = entry.path().extension().string();
        std::string unit = entry.path().string();
        if (extension == ".h") {
            unit = work + "/include_" + file + ".c";
            std::ofstream(unit, std::ios::binary | std::ios::trunc)
                << "#include \"" << file << "\"\ntypedef int header_compiles;\n";
        } else if (extension != ".c") {
            continue;
        }
        const std::string log = work + "/" + file + ".log";
        if (!CompileUnit(folder, unit, compiler, log))
            ADD_FAILURE() << compiler << " " << file << "\n" << Detail::ReadAll(log);
    }
}

// The same with every compiler of Compilers().
inline void ExpectFolderCompilesEverywhere(const std::string& folder, const std::string& work) {
    for (const std::string& compiler : Compilers())
        ExpectFolderCompiles(folder, work, compiler);
}

} // namespace TargetCompile
