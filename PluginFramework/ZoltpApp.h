#pragma once

#include "PluginFramework/ZoltpPluginApi.h"

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class CZoltpDocument;
class CZoltpPluginFile;

namespace Platform {
class FileBytes;
class MessageSink;
} // namespace Platform

// Where a document reports its lines: the plug-in object's log (CZoltpApp::GetLog)
// or what a caller collects them with; may be empty.
using LogCallback = std::function<void(const ZoltpLogMessage* message)>;

// The console half of a plug-in's log: standard output, or for an error line
// standard error as a failure line (Platform::ConsoleWriteFailureLine). What
// has no plug-in object to reach the host through logs here.
void WriteConsoleLog(const ZoltpLogMessage* message);

// A console stream of the plug-in's own. Plug-ins write their lines to the
// process's standard output instead, so it is normally never opened.
class ZoltpConsole {
public:
    ZoltpConsole() = default;
    ZoltpConsole(const ZoltpConsole&) = delete;
    ZoltpConsole& operator=(const ZoltpConsole&) = delete;
    ~ZoltpConsole();

    // Takes a stream to close with the console.
    void Attach(std::FILE* stream);
    void Close();

private:
    std::FILE* m_stream = nullptr;
    bool m_opened = false;
};

// The application part of a plug-in object: what the host told it at start,
// its document and plug-in file, and the one way back to the host.
class CZoltpApp {
public:
    CZoltpApp();
    CZoltpApp(const CZoltpApp&) = delete;
    CZoltpApp& operator=(const CZoltpApp&) = delete;
    virtual ~CZoltpApp();

    // Synchronous message to the host frame; the host's answer, 0 when there is no frame.
    virtual LRESULT SendHostMessage(UINT msg, WPARAM wParam, LPARAM lParam);

    // One log line of this plug-in: to the host's output pane (UM_OUTPUT_TEXT)
    // and to the console: standard output, or for an error line standard
    // error as a failure line (Platform::ConsoleWriteFailureLine).
    void WriteLog(const ZoltpLogMessage* message);
    // WriteLog as a document's log callback; the object must outlive its use.
    LogCallback GetLog() {
        return [this](const ZoltpLogMessage* message) { WriteLog(message); };
    }
    // The path with a leading folder macro replaced by the folders the host gave at start.
    std::string ExpandPathMacros(const std::string& path) const;
    // Copies the plug-in's style sheet in its language (StyleSheetForLanguage) beside
    // exportFile; false when the plug-in file names none or the copy fails.
    bool CopyStyleSheetBeside(const std::string& exportFile) const;

    HWND GetHostFrame() const { return m_hostFrame; }
    CZoltpDocument* GetDocument() const { return m_document.get(); }
    // What the plug-in file said; read-only, since a later start of the same
    // library may be handed the same object (see LoadPluginFile).
    const CZoltpPluginFile* GetPluginFile() const { return m_pluginFile.get(); }
    const std::string& GetConfigFolder() const { return m_cfgDir; }
    LANGID GetLangId() const { return m_langId; }
    // The UI-language library in use, null while the built-in (Japanese) resources are used.
    HMODULE GetLanguageLibrary() const { return m_languageLibrary; }

    // The application part owns both; setting another (or null) deletes the one held.
    // A document set is handed the application part itself and its message sink.
    void SetDocument(CZoltpDocument* document);

    // Where the plug-in's readers and document tell the user what went wrong:
    // the process's sink unless another is set (a test's recorder), also
    // handed to the document held. The sink must outlive its use.
    Platform::MessageSink& GetMessageSink() const { return *m_messages; }
    void SetMessageSink(Platform::MessageSink& sink);
    // The kind of plug-in file the object reads (before its start), owned from now on.
    void SetPluginFile(CZoltpPluginFile* pluginFile);

protected:
    // Start, with the host record: keeps the frame, the LANGID and the two folders.
    void KeepHostInfo(const ZoltpHostInfo* host);
    // For a language other than Japanese, loads "<plug-in folder>/<library stem>.<LANGID>.so"
    // once and makes it the module record's module: the guards switch to it. True when a
    // language library is in use; a missing one is no error (the built-in texts are used).
    bool LoadLanguageLibrary();
    // Gives the module record back to the built-in resources.
    void FreeLanguageLibrary();
    // Reads the plug-in file (a new reader when there is none). When it cannot be read,
    // reports errorFormat with its first %s filled with the file's path and the second
    // with the reader's reason as a warning into messages; the plug-in goes on with
    // empty entries.
    // The library parses its file once: the host starts a plug-in again and again
    // (discovery, the wizard, each project), each time with a new object, and an
    // object that goes leaves what it read to the library. A later start takes
    // that read instead of parsing when it is of the same kind, for the same
    // folders, and the file still holds the same bytes.
    bool LoadPluginFile(const char* pluginFile, const std::string& errorFormat,
                        Platform::MessageSink& messages);

    HWND m_hostFrame = nullptr;
    std::unique_ptr<CZoltpDocument> m_document;
    std::unique_ptr<CZoltpPluginFile> m_pluginFile;
    // The bytes m_pluginFile was read from; null unless it holds a good read.
    std::shared_ptr<const Platform::FileBytes> m_pluginFileBytes;
    std::string m_rootDir;
    std::string m_cfgDir;
    LANGID m_langId = 0;
    ZoltpConsole m_console;
    HMODULE m_languageLibrary = nullptr;
    Platform::MessageSink* m_messages;
};

// The full path of the plug-in library holding this code; "" when it cannot be read.
std::string GetPluginModulePath();
// Its folder, without a trailing separator.
std::string GetPluginFolder();
// Loads and registers the language library of the plug-in library for lang (see
// Platform::LanguageLibraryPath); null when there is none.
HMODULE LoadResourceDll(LANGID lang);

// A message text with its placeholders filled: each "%s", "%d", "%u", "%ld" or "%lu" in turn
// takes the next of values, "%%" gives "%". Placeholders beyond the values and other text are
// kept as written; the values are never read as a format.
std::string ZoltpFormatText(const std::string& format, const std::vector<std::string>& values);
