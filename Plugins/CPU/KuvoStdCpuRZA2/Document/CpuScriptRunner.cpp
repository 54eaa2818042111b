#include "Plugins/CPU/KuvoStdCpuRZA2/Document/CpuScriptRunner.h"

#include "PluginFramework/ZoltScriptEngine.h"

namespace {

// The framework's engine without a binder of the plug-in's own: the scripts'
// queries ask the document it was made for.
class CEngineScriptRunner : public CCpuScriptRunner {
public:
    explicit CEngineScriptRunner(CZoltpDocument* document)
        : m_engine(document), m_ready(m_engine.Initialize(nullptr)) {}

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

std::unique_ptr<CCpuScriptRunner> CreateCpuScriptRunner(CZoltpDocument* document) {
    return std::make_unique<CEngineScriptRunner>(document);
}
