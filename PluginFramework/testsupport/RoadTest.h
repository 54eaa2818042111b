#pragma once

// What a road test of a plug-in's windows needs after the editing: the
// kernel and CPU plug-in libraries of the build's program folder started
// beside the plug-in of the test program, the program run headless on the
// saved project, and the generated C compiled for the host and the target.

#include "PluginFramework/testsupport/PluginBinding.h"
#include "PluginFramework/testsupport/TestFiles.h"

#include "PluginFramework/ZoltpPluginApi.h"

#include "Platform/Process.h"
#include "Platform/testsupport/ProgramFolder.h"
#include "Platform/testsupport/TargetCompile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace roadtest {

namespace fs = std::filesystem;

// The kernel and RZ/A2 CPU plug-in libraries of the program folder, started
// for the RZ/A2M on its evaluation board (kernel first) with the given host
// frame; finished when it goes.
class CInstalledKernelAndCpu {
public:
    explicit CInstalledKernelAndCpu(HWND hostFrame)
        : m_cfg(KUVO_BIN_DIR), m_root(fs::path(m_cfg).parent_path().string()) {
        ZoltpHostInfo host{hostFrame, 1041, m_root.c_str(), m_cfg.c_str()};
        ZoltpChipInfo chip{"Kuvo", "RZ/A2M", "RZ/A2M Evaluation Board", {0, 0, 0, 0}};
        const std::string kernelDir = m_cfg + "/Standard/Kernel/KuvoStdKnlCortexA";
        const std::string cpuDir = m_cfg + "/Standard/CPU/RZA2";
        if (!kernel.Bind(kernelDir + "/KuvoStdKnlCortexA.so") || !cpu.Bind(cpuDir + "/KuvoStdCpuRZA2.so"))
            return;
        m_kernelStarted = kernel.start(&host, &chip, (kernelDir + "/KuvoStdKnlCortexA.plugin").c_str()) == 0;
        m_cpuStarted =
            m_kernelStarted && cpu.start(&host, &chip, (cpuDir + "/KuvoStdCpuRZA2.plugin").c_str()) == 0;
    }
    ~CInstalledKernelAndCpu() {
        if (m_cpuStarted)
            cpu.finish();
        if (m_kernelStarted)
            kernel.finish();
    }
    CInstalledKernelAndCpu(const CInstalledKernelAndCpu&) = delete;
    CInstalledKernelAndCpu& operator=(const CInstalledKernelAndCpu&) = delete;

    bool Started() const { return m_kernelStarted && m_cpuStarted; }
    // Both open the project; false when one cannot.
    bool Open(const std::string& project) {
        return kernel.table->OpenProject(project.c_str()) == 0 &&
               cpu.table->OpenProject(project.c_str()) == 0;
    }
    // Both write their sections into the project file.
    bool Save(const std::string& project) {
        return kernel.table->SaveProject(project.c_str()) && cpu.table->SaveProject(project.c_str());
    }

    CPluginBinding kernel;
    CPluginBinding cpu;

private:
    std::string m_cfg;
    std::string m_root;
    bool m_kernelStarted = false;
    bool m_cpuStarted = false;
};

// The program of the build run headless on a project into output (from a
// linked copy of its folder beside output); its exit status, with what it
// wrote in console.
inline int RunHeadless(const std::string& project, const std::string& output, std::string& console) {
    fs::create_directories(output);
    const std::string log = output + ".log";
    const std::string command =
        "LC_ALL=C ./Configurator -f '" + project + "' -o '" + output + "' > '" + log + "' 2>&1";
    const std::string program = Platform::Test::LinkedProgramFolder(KUVO_BIN_DIR, output + ".program");
    const int status = Platform::RunShellCommand(program, command, 0);
    console = testsupport::ReadFile(log);
    return status;
}

// What a failed run printed, without the lines of the files it wrote: the
// validation lines, the status line and anything a sanitizer reported.
inline std::string Problems(const std::string& console) {
    std::string kept;
    size_t start = 0;
    while (start < console.size()) {
        size_t end = console.find('\n', start);
        if (end == std::string::npos)
            end = console.size();
        const std::string line = console.substr(start, end - start);
        const auto endsWith = [&line](const std::string& tail) {
            return line.size() >= tail.size() && line.compare(line.size() - tail.size(), tail.size(), tail) == 0;
        };
        if (!line.empty() && !endsWith(" :Success") && !endsWith(" :成功"))
            kept += line + "\n";
        start = end + 1;
    }
    return kept;
}

using TargetCompile::Compilers;

// Every generated source of output, and every header in a unit of its own,
// compiles with each compiler (C99, all warnings as errors).
inline void ExpectGeneratedSourcesCompile(const std::string& output) {
    TargetCompile::ExpectFolderCompilesEverywhere(output, output + ".compile");
}

} // namespace roadtest
