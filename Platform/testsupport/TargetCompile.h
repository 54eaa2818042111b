#pragma once

// Compiles generated C for the host and for the Cortex-A9, as the tests of
// every generator do: each source, and each header in a unit of its own,
// with -std=c99 -pedantic and all warnings as errors.

#include "Platform/Process.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace TargetCompile {

inline bool Installed(const std::string& program) {
    return Platform::RunShellCommand(".", "command -v " + program + " > /dev/null 2>&1", 0) == 0;
}

// The host's compiler and one for the Cortex-A9: the target's own GCC, else
// clang (which scripts/deps.sh installs), so that the target build is never
// skipped.
inline std::vector<std::string> Compilers() {
    std::vector<std::string> compilers = {"gcc"};
    if (Installed("arm-none-eabi-gcc"))
        compilers.push_back("arm-none-eabi-gcc -mcpu=cortex-a9 -ffreestanding");
    else if (Installed("clang"))
        compilers.push_back("clang --target=armv7a-none-eabi -mcpu=cortex-a9 -ffreestanding");
    else
        ADD_FAILURE()
            << "no compiler for the Cortex-A9: neither arm-none-eabi-gcc nor clang (scripts/deps.sh)";
    return compilers;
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
        const std::string command = compiler + " -fsyntax-only -std=c99 -Wall -Wextra -pedantic -Werror -I. '" +
                                    unit + "' > '" + log + "' 2>&1";
        if (Platform::RunShellCommand(folder, command, 0) != 0) {
            std::ostringstream text;
            text << std::ifstream(log, std::ios::binary).rdbuf();
            ADD_FAILURE() << compiler << " " << file << "\n" << text.str();
        }
    }
}

// The same with every compiler of Compilers().
inline void ExpectFolderCompilesEverywhere(const std::string& folder, const std::string& work) {
    for (const std::string& compiler : Compilers())
        ExpectFolderCompiles(folder, work, compiler);
}

} // namespace TargetCompile
