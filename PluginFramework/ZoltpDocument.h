#pragma once

#include "PluginFramework/DexmlFileList.h"
#include "PluginFramework/ZoltConfigs.h"
#include "PluginFramework/ZoltpApp.h"
#include "PluginFramework/ZoltpPluginApi.h"

#include <boost/property_tree/ptree_fwd.hpp>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class CZoltpApp;
struct ZoltCRole;

namespace Platform {
class MessageSink;
}

// Builds the record for one line and logs it through cb; file marks a
// generated file's result line (ZOLTP_FILE_WRITTEN, ZOLTP_FILE_FAILED),
// which the host counts.
void LogLine(LogCallback cb, const std::string& text, int type = ZOLTP_LOG_NORMAL,
             int file = ZOLTP_FILE_NONE);

// The result of one generated or copied file: "<file> :<success>", or
// "<file> :<failure>" and a detail line of a tab and the reason.
void LogFileResult(LogCallback cb, const std::string& file, bool done, const std::string& success,
                   const std::string& failure, const std::string& errorText);

// The two texts of a file's result line, from the plug-in's string table.
struct ZoltpResultTexts {
    std::string success;
    std::string failure;
};
ZoltpResultTexts ZoltpLoadResultTexts(unsigned successId, unsigned failureId);

// One file of a generation: made from a list entry, it names the file it made
// (or failed to make) and gives the reason of a failure.
using ZoltpFileStep =
    std::function<bool(const std::string& entry, std::string& file, std::string& errorText)>;

// Runs step on each entry of a description's file list that a generation for
// the compiler uses, in order: those for every compiler (the empty name sorts
// first), then the compiler's own, each in description order. Every entry is
// tried and gets its result line; true when every step succeeded.
bool ZoltpGenerateListedFiles(const DEXML::ZoltFileList& list, const std::string& compiler,
                              const ZoltpResultTexts& texts, LogCallback cb, const ZoltpFileStep& step);

// Runs the listed generator scripts, as ZoltpGenerateListedFiles orders and
// reports them: the script of an entry (scriptPath of it) writes outputDir
// joined with its name without the extension (ZoltScriptOutputFile), through
// run. A script that ends without having written that file in this run (an
// empty script, one that writes elsewhere or nothing) fails with a line
// naming the script, and no file of an earlier run is left under its name.
using ZoltpScriptRun =
    std::function<bool(const std::string& script, const std::string& output, std::string& errorText)>;
bool ZoltpRunListedScripts(const DEXML::ZoltFileList& list, const std::string& compiler,
                           const std::function<std::string(const std::string& entry)>& scriptPath,
                           const std::string& outputDir, const ZoltpResultTexts& texts, LogCallback cb,
                           const ZoltpScriptRun& run);

// Copies the listed files (their path macros expanded by expand) into the
// folder, each under its own name, with copy; as ZoltpGenerateListedFiles. A
// copy that reports success is made sure of: its target was written in this
// run, or found holding the source's bytes (CopyFileIfChanged notes it so).
using ZoltpCopyFile =
    std::function<bool(const std::string& source, const std::string& target, std::string& errorText)>;
using ZoltpExpandPath = std::function<std::string(const std::string& path)>;
bool ZoltpCopyListedFiles(const DEXML::ZoltFileList& list, const std::string& compiler,
                          const std::string& outputDir, const ZoltpResultTexts& texts, LogCallback cb,
                          const ZoltpCopyFile& copy, const ZoltpExpandPath& expand);

// The files an earlier generation could have written that this one owes no
// longer (those of a feature switched off, resource files not asked for):
// each path (code page 932) not written since the count was taken
// (ZoltWrittenCount) is removed, a file or link only, never a folder, so that
// no older file stays to claim what the project does not say. False, with a
// line naming each that could not be removed.
bool ZoltpRemoveUnwritten(const std::vector<std::string>& paths, std::uint64_t since, LogCallback cb);

// True only when both are set and the same: a plug-in does not answer its own relayed query.
bool IsSelfRequest(const CZoltpApp* requester, const CZoltpApp* self);

// The text at the dotted path, "" when there is none.
std::string GetPtreeString(const std::string& path, const boost::property_tree::ptree& tree);

// Copies text into a caller's buffer of capacity bytes: at most capacity - 1
// bytes and a NUL, never splitting a double-byte character of code page 932.
void ZoltpCopyText(char* buffer, size_t capacity, const std::string& text);

// A plug-in's project data: its description and its configs.
class CZoltpDocument {
public:
    CZoltpDocument() = default;
    CZoltpDocument(const CZoltpDocument&) = delete;
    CZoltpDocument& operator=(const CZoltpDocument&) = delete;
    virtual ~CZoltpDocument() = default;

    virtual CZoltConfigs* GetConfigs() = 0;
    virtual DEXML::CZoltDexmlSettings* GetSettings() = 0;
    // Creates the description and configs; called once by the plug-in object's constructor.
    virtual void Initialize() = 0;
    // Clears the description and the project data; not modified, no path.
    virtual void Reset() = 0;
    // Open, SaveAs and LoadDescription put what the user must be told of
    // their reading or writing into errors and show nothing: the plug-in's
    // entry that called them shows it.
    virtual bool Open(const char* projectFile, ZoltErrors& errors) = 0;
    // By extension: "tvc" the project file, "xml" the export; anything else is refused.
    virtual bool SaveAs(const char* path, ZoltErrors& errors) = 0;
    virtual bool LoadDescription(const char* descriptionFile, ZoltErrors& errors) = 0;
    virtual int Generate(const char* outputDir, const char* compilerName, LogCallback cb) = 0;
    virtual int OutputResource(const char* outputDir, LogCallback cb) = 0;
    virtual bool Check(int arg, LogCallback cb) = 0;
    virtual bool Validate(LogCallback cb) = 0;
    // Nonzero when answered. A request from the plug-in itself is answered 0.
    virtual int GetParam(const char* key, int valueType, int index, int mode, void* value,
                         CZoltpApp* requester) = 0;
    virtual int HandleRequest(ZoltpControlRequest* request) = 0;
    // The C role the document declares for a key it answers (ZoltCRole.h),
    // or null for a key it does not know or whose value no generator writes.
    virtual const ZoltCRole* RoleOf(const char* key) const {
        (void)key;
        return nullptr;
    }

    bool IsModified() const { return m_modified; }
    void SetModified(bool modified = true) { m_modified = modified; }
    const std::string& GetProjectPath() const { return m_projectPath; }
    void SetProjectPath(const std::string& path) { m_projectPath = path; }

    // Where the document tells the user of what it meets outside a reading
    // (files of the installation, files a setting names): handed by the
    // plug-in object that holds it. Null for a document on its own, which
    // has nobody to tell and only logs.
    Platform::MessageSink* GetMessageSink() const { return m_messages; }
    void SetMessageSink(Platform::MessageSink& sink) { m_messages = &sink; }

    // The plug-in object that holds the document (CZoltpApp::SetDocument hands
    // itself over); null for a document on its own. The document reaches the
    // host, its folders and its style sheet only through it.
    CZoltpApp* GetApp() const { return m_app; }
    void SetApp(CZoltpApp* app) { m_app = app; }

    // A synchronous message to the host through the plug-in object; 0 without one.
    LRESULT SendToHost(UINT message, WPARAM wParam, LPARAM lParam) const;
    // The plug-in object's log (host pane and console); the console alone without one.
    LogCallback GetLog() const;
    // The path with a leading folder macro replaced by the folders the plug-in
    // object was started with; as written without one.
    std::string ExpandPathMacros(const std::string& path) const;

protected:
    // The plug-in object's style sheet copied beside an export; false without
    // a plug-in object, without a sheet or when the copy fails.
    bool CopyPluginStyleSheetBeside(const std::string& exportFile) const;
    // ZoltpCopyListedFiles with the list's path macros expanded by the plug-in object.
    bool CopyListedFiles(const DEXML::ZoltFileList& list, const std::string& compiler,
                         const std::string& outputDir, const ZoltpResultTexts& texts, const LogCallback& cb,
                         const ZoltpCopyFile& copy) const;

    // The save every document does: by the extension of path (exactly "tvc" or "xml"),
    // the configs' Save or Export with version; an export also gets the plug-in's style
    // sheet copied beside it when copyStyleSheet is set. Another extension: false,
    // nothing written.
    bool SaveByExtension(const char* path, const ConfigsVersionInfo& version, bool copyStyleSheet,
                         ZoltErrors& errors);
    // SaveAs's choice by the extension of path: "tvc" save, "xml" exportFile;
    // false, nothing written, for a null path or any other extension.
    static bool SaveByKind(const char* path, const std::function<bool()>& save,
                           const std::function<bool()>& exportFile);

    bool m_modified = false;
    std::string m_projectPath;
    Platform::MessageSink* m_messages = nullptr;
    CZoltpApp* m_app = nullptr;
};

// The file a style sheet is copied from for a language: the sheet itself for
// Japanese, else "<folder>/<name>.<lang>.<extension>".
std::string StyleSheetForLanguage(const std::string& styleSheet, LANGID lang);
// Copies the plug-in's style sheet for lang into the folder of exportFile under the
// sheet's own file name, with the source's file times. Skips a copy onto itself.
bool CopyStyleSheetBeside(const std::string& styleSheet, LANGID lang, const std::string& exportFile,
                          std::string& errorText);
