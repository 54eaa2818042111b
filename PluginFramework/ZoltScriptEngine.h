#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

struct lua_State;
struct ZoltEmbeddedModule;
class CZoltpDocument;
class CZoltpLuaBinder;
class CZoltLuaPool;

// Runs a plug-in's generator scripts: one Lua 5.1 state with the standard
// libraries, lfs, the "bit" module, the functions every plug-in offers its
// scripts and whatever the plug-in's binder registers. The Lua modules of
// PluginFramework/Scripts are built in: require("ZoltGen") gives the helpers
// every plug-in's scripts share.
//
// Functions in the scripts' global table:
//   ZoltGetOutputFile()            -> the output file given to the running script,
//                                     in its native (UTF-8) form
//   ZoltGetParamString(key, index) -> the document's text answer, or nil
//   ZoltGetParamInteger(key, index)-> the document's integer answer, or 0
//   ZoltReadProjectFile(path)      -> the bytes of a file the project names,
//                                     or nil and the reason (ZoltProjectFile.h)
//   ZoltTestProjectFile(path)      -> its size, or nil and the reason
//   ZoltWriteFile(path, pieces)    -> writes the strings of the table pieces,
//                                     in order, to a temporary beside path and
//                                     renames it over path; a Lua error naming
//                                     the file and the cause when it cannot.
//                                     A piece may be a spill file too.
//   ZoltSpillFile()                -> a file without a name in the output's
//                                     folder that a writer holding much text
//                                     moves it to (spill:write(text)), or nil
//                                     where the folder cannot hold one
// The two queries ask the document's GetParam with mode 0 and no requester,
// so a document may pass keys it does not know on to the other plug-ins.
// Keys ending in "_OBJECT" name objects, not values: they are never asked.
class CZoltScriptEngine {
public:
    // document: the one the scripts' queries ask, given by whoever runs the
    // scripts for it; with none they are answered by nobody.
    explicit CZoltScriptEngine(CZoltpDocument* document = nullptr);
    CZoltScriptEngine(const CZoltScriptEngine&) = delete;
    CZoltScriptEngine& operator=(const CZoltScriptEngine&) = delete;
    // Closes the state.
    virtual ~CZoltScriptEngine();

    // Creates the state once (a later call does nothing) and lets binder, when
    // given, register into it. False, with the reason in GetInitializeError,
    // when the state could not be made or the binder failed; the engine then
    // has no state and every script fails.
    bool Initialize(CZoltpLuaBinder* binder);
    // The scripts the plug-in was built with, each as its text and as the
    // interpreter of the build compiled it (tools/LuaCompile.cpp); given
    // before Initialize. A script (or a file a script runs with dofile) whose
    // bytes are one of these texts runs from its compiled form, under its own
    // file's name; any other is compiled as it is read. The table outlives
    // the engine.
    void SetBuiltScripts(const ZoltEmbeddedModule* scripts, std::size_t count);
    // The same from the table a plug-in's build made (kuvo_compile_lua's FUNCTION).
    void SetBuiltScripts(const ZoltEmbeddedModule* (*table)(std::size_t* count)) {
        std::size_t count = 0;
        const ZoltEmbeddedModule* scripts = table(&count);
        SetBuiltScripts(scripts, count);
    }
    // The built script whose text is text; null when none is.
    const ZoltEmbeddedModule* FindBuiltText(std::string_view text) const;
    bool HasBuiltScripts() const { return m_builtScriptCount > 0; }

    // Runs the script in the engine's state; outputFile is only what
    // ZoltGetOutputFile answers. False when the script cannot be read or
    // loaded or raises an error; errorText is then the interpreter's message,
    // which names the script and the line. Globals a script leaves stay for
    // the next.
    bool RunScript(const char* scriptFile, const char* outputFile, std::string& errorText);

    lua_State* GetLuaState() const { return m_L; }
    const std::string& GetScriptFile() const { return m_scriptFile; }
    const std::string& GetOutputFile() const { return m_outputFile; }
    // What ZoltGetOutputFile answers: the output file in its native form.
    const std::string& GetNativeOutputFile() const { return m_nativeOutputFile; }
    const std::string& GetInitializeError() const { return m_initializeError; }
    // The document the queries ask; null for none.
    CZoltpDocument* GetDocument() const;

private:
    std::string m_scriptFile;
    // The state's memory; it outlives the state.
    std::unique_ptr<CZoltLuaPool> m_pool;
    lua_State* m_L = nullptr;
    CZoltpDocument* m_document;
    std::string m_outputFile;
    std::string m_nativeOutputFile;
    std::string m_initializeError;
    const ZoltEmbeddedModule* m_builtScripts = nullptr;
    std::size_t m_builtScriptCount = 0;
};

// Copies source to target (code page 932) through a temporary beside it, with
// the source's access and modification times. Without force, a target that
// already holds the source's bytes is left as it is and counts as copied.
// False with a line naming the file and the cause: a source that cannot be
// read (missing, no regular file) or a target that cannot be written.
bool CopyFileIfChanged(const char* source, const char* target, std::string& errorText, bool force);

// Where a generator script's output goes: outputDir joined with the script's
// file name without its extension ("kernel_cfg.c.lua" writes "kernel_cfg.c").
// Only the file name is cut, never a folder with a '.' in its name.
std::string ZoltScriptOutputFile(const std::string& outputDir, const std::string& scriptFile);
