#pragma once

#include <functional>
#include <memory>
#include <string>

// The interpreter of a generation's Lua scripts: one state for a whole
// generation (or a list run on its own), so globals one script leaves behind
// are seen by the next.
class CCpuScriptRunner {
public:
    virtual ~CCpuScriptRunner() = default;

    // Runs one script; output is what the script's ZoltGetOutputFile answers.
    // False with the interpreter's message in errorText when it did not run to its end.
    virtual bool RunScript(const std::string& script, const std::string& output, std::string& errorText) = 0;
};

using CpuScriptRunnerFactory = std::function<std::unique_ptr<CCpuScriptRunner>()>;

class CZoltpDocument;

// A new interpreter with the standard libraries, "bit", "lfs" and the three
// Zolt functions, without a binder of the plug-in's own; the scripts' queries
// ask document.
std::unique_ptr<CCpuScriptRunner> CreateCpuScriptRunner(CZoltpDocument* document);
