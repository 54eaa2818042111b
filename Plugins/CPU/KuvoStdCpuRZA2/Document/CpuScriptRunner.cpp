#include "Plugins/CPU/KuvoStdCpuRZA2/Document/CpuScriptRunner.h"

#include "PluginFramework/ZoltEmbeddedModules.h"
#include "PluginFramework/ZoltScriptEngine.h"

// The scripts of data/Scripts as the build compiled them (CMakeLists.txt).
const ZoltEmbeddedModule* RZA2BuiltScripts(std::size_t* count);

namespace {

// The framework's engine without a binder of the plug-in's own: the scripts'
// queries ask the document it was made for.
class CEngineScriptRunner : public CCpuScriptRunner {
public:
    explicit CEngineScriptRunner(CZoltpDocument* document) : m_engine(document) {
        // A script installed as it was built runs without being compiled.
        m_engine.SetBuiltScripts(&RZA2BuiltScripts);
        m_ready = m_engine.Initialize(nullptr);
    }

    bool RunScript(const std::string& script, const std::string& output, std::string& errorText) override {
        if (!m_ready) {
            errorText = m_engine.GetInitializeError();
            return false;
        }
        return m_engine.RunScript(script.c_str(), output.c_str(), errorText);
    }

private:
    CZoltScriptEngine m_engine;
    bool m_ready = false;
};

} // namespace

std::unique_ptr<CCpuScriptRunner> CreateCpuScriptRunner(CZoltpDocument* document) {
    return std::make_unique<CEngineScriptRunner>(document);
}
