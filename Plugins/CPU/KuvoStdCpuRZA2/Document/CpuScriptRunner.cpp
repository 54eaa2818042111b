#include "Plugins/CPU/KuvoStdCpuRZA2/Document/CpuScriptRunner.h"

#include "PluginFramework/ZoltScriptEngine.h"

namespace {

// The framework's engine without a binder of the plug-in's own: the scripts'
// queries ask the plug-in's document.
class CEngineScriptRunner : public CCpuScriptRunner {
public:
    CEngineScriptRunner() : m_ready(m_engine.Initialize(nullptr)) {}

    bool RunScript(const std::string& script, const std::string& output, std::string& errorText) override {
        if (!m_ready) {
            errorText = m_engine.GetInitializeError();
            return false;
        }
        return m_engine.RunScript(script.c_str(), output.c_str(), errorText);
    }

private:
    CZoltScriptEngine m_engine;
    bool m_ready;
};

} // namespace

std::unique_ptr<CCpuScriptRunner> CreateCpuScriptRunner() {
    return std::make_unique<CEngineScriptRunner>();
}
