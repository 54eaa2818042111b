#include "Plugins/CPU/KuvoStdCpuRZA2/CpuScriptRunner.h"

namespace {

// Stands in until the framework's script engine is linked in: every script fails with a clear reason.
class CUnavailableScriptRunner : public CCpuScriptRunner {
public:
    bool RunScript(const std::string& script, const std::string&, std::string& errorText) override {
        errorText = script + ": the Lua script engine is not part of this build";
        return false;
    }
};

} // namespace

std::unique_ptr<CCpuScriptRunner> CreateCpuScriptRunner() {
    return std::make_unique<CUnavailableScriptRunner>();
}
