#pragma once

#include "Plugins/CPU/KuvoStdCpuRZA2/Document/CpuScriptRunner.h"

#include "PluginFramework/ZoltOutputFile.h"

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// Stands in for the interpreter: records each run and writes the output file;
// a script whose name holds "fail" fails as a script error would.
struct FakeScriptLog {
    int enginesMade = 0;
    bool failAll = false;
    std::vector<std::pair<std::string, std::string>> runs; // script, output
};

class CFakeScriptRunner : public CCpuScriptRunner {
public:
    explicit CFakeScriptRunner(FakeScriptLog& log) : m_log(log) {}

    bool RunScript(const std::string& script, const std::string& output, std::string& errorText) override {
        m_log.runs.emplace_back(script, output);
        if (m_log.failAll || script.find("fail") != std::string::npos) {
            errorText = script + ":3: attempt to call a nil value";
            return false;
        }
        // As the scripts write: through the framework, which notes the file as written.
        return ZoltWriteOutputFile(
            output, "made by " + std::filesystem::path(script).filename().string() + "\n", errorText);
    }

private:
    FakeScriptLog& m_log;
};

inline CpuScriptRunnerFactory FakeScriptRunnerFactory(FakeScriptLog& log) {
    return [&log]() -> std::unique_ptr<CCpuScriptRunner> {
        ++log.enginesMade;
        return std::make_unique<CFakeScriptRunner>(log);
    };
}
