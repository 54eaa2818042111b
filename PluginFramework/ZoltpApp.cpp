#include "PluginFramework/ZoltpApp.h"

#include "PluginFramework/ZoltpDocument.h"
#include "PluginFramework/ZoltpModuleResource.h"
#include "PluginFramework/ZoltpPluginExports.h"
#include "PluginFramework/ZoltpPluginFile.h"

#include "Common/PathUtils.h"
#include "Common/TalXmlFile.h"
#include "Platform/Console.h"
#include "Platform/FileCache.h"
#include "Platform/MessageBox.h"
#include "Platform/Module.h"
#include "Platform/ModulePath.h"
#include "Platform/Resources.h"
#include "Platform/Window.h"

#include <typeinfo>

namespace {

// The plug-in file as the library's last plug-in object read it, left by
// that object when it went. The framework is linked into each plug-in
// library, so each library keeps its own, for as long as it stays loaded.
struct KeptPluginFile {
    std::unique_ptr<CZoltpPluginFile> file;
    Platform::SharedFileBytes bytes;
    std::string rootDir;
    std::string cfgDir;
};

KeptPluginFile& KeptRead() {
    static KeptPluginFile kept;
    return kept;
}

// The bytes of the file at path, when it is small enough for a plug-in file
// and can be read; null otherwise (the reader then says why).
Platform::SharedFileBytes ReadPluginFileBytes(const std::string& path) {
    std::string message;
    Platform::SharedFileBytes bytes;
    if (!CheckDataFileSize(path, message) || !ReadRegularFile(path, bytes, message))
        return nullptr;
    return bytes;
}

} // namespace

ZoltpConsole::~ZoltpConsole() {
    Close();
}

void ZoltpConsole::Attach(std::FILE* stream) {
    Close();
    m_stream = stream;
    m_opened = stream != nullptr;
}

void ZoltpConsole::Close() {
    if (m_opened && m_stream)
        std::fclose(m_stream);
    m_stream = nullptr;
    m_opened = false;
}

// The plug-in object is the outermost entry of a plug-in: what it is not
// told otherwise reaches the process's sink.
CZoltpApp::CZoltpApp() : m_messages(&Platform::ProcessMessageSink()) {}

CZoltpApp::~CZoltpApp() {
    // The document may reach the application part while it goes.
    m_document.reset();
    // A good read is left to the library's next plug-in object.
    if (m_pluginFile && m_pluginFileBytes) {
        KeptPluginFile& kept = KeptRead();
        kept.file = std::move(m_pluginFile);
        kept.bytes = std::move(m_pluginFileBytes);
        kept.rootDir = m_rootDir;
        kept.cfgDir = m_cfgDir;
    }
    m_pluginFile.reset();
    FreeLanguageLibrary();
}

LRESULT CZoltpApp::SendHostMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
    return m_hostFrame ? ::SendMessage(m_hostFrame, msg, wParam, lParam) : 0;
}

void CZoltpApp::WriteLog(const ZoltpLogMessage* message) {
    if (!message || !message->text)
        return;
    SendHostMessage(UM_OUTPUT_TEXT, 0, reinterpret_cast<LPARAM>(message));
    WriteConsoleLog(message);
}

std::string CZoltpApp::ExpandPathMacros(const std::string& path) const {
    return ::ExpandPathMacros(path, m_rootDir, m_cfgDir);
}

bool CZoltpApp::CopyStyleSheetBeside(const std::string& exportFile) const {
    if (!m_pluginFile || m_pluginFile->GetStyleSheet().empty())
        return false;
    std::string errorText;
    return ::CopyStyleSheetBeside(m_pluginFile->GetStyleSheet(), m_langId, exportFile, errorText);
}

void CZoltpApp::SetDocument(CZoltpDocument* document) {
    if (document != m_document.get())
        m_document.reset(document);
    if (m_document) {
        m_document->SetApp(this);
        m_document->SetMessageSink(*m_messages);
    }
}

void CZoltpApp::SetMessageSink(Platform::MessageSink& sink) {
    m_messages = &sink;
    if (m_document)
        m_document->SetMessageSink(sink);
}

void CZoltpApp::SetPluginFile(CZoltpPluginFile* pluginFile) {
    if (pluginFile != m_pluginFile.get()) {
        m_pluginFile.reset(pluginFile);
        m_pluginFileBytes.reset();
    }
}

void CZoltpApp::KeepHostInfo(const ZoltpHostInfo* host) {
    if (!host)
        return;
    m_hostFrame = host->mainFrame;
    m_langId = static_cast<LANGID>(host->langId & 0xFFFFu);
    m_rootDir = host->rootDir ? host->rootDir : "";
    m_cfgDir = host->cfgDir ? host->cfgDir : "";
}

bool CZoltpApp::LoadLanguageLibrary() {
    if (m_languageLibrary)
        return true;
    if (m_langId == ZOLTP_LANG_JAPANESE || m_langId == 0)
        return false;
    m_languageLibrary = LoadResourceDll(m_langId);
    if (!m_languageLibrary)
        return false;
    ZoltpModuleRecord& record = ZoltpGetModuleRecord();
    record.module = m_languageLibrary;
    record.resource = m_languageLibrary;
    return true;
}

void CZoltpApp::FreeLanguageLibrary() {
    if (!m_languageLibrary)
        return;
    ZoltpModuleRecord& record = ZoltpGetModuleRecord();
    if (record.module == m_languageLibrary)
        record.module = record.resource = record.builtIn;
    Platform::FreeResourceLibrary(m_languageLibrary);
    m_languageLibrary = nullptr;
}

bool CZoltpApp::LoadPluginFile(const char* pluginFile, const std::string& errorFormat,
                               Platform::MessageSink& messages) {
    if (!m_pluginFile)
        m_pluginFile = std::make_unique<CZoltpPluginFile>();
    m_pluginFileBytes.reset();
    const std::string expanded = ::ExpandPathMacros(pluginFile ? pluginFile : "", m_rootDir, m_cfgDir);
    // Read before the parse: a file changed meanwhile then differs from these
    // bytes at the next start and is parsed again.
    Platform::SharedFileBytes bytes = ReadPluginFileBytes(expanded);
    KeptPluginFile& kept = KeptRead();
    const CZoltpPluginFile& kind = *m_pluginFile;
    const CZoltpPluginFile* keptFile = kept.file.get();
    if (bytes && keptFile && typeid(*keptFile) == typeid(kind) && keptFile->GetPath() == expanded &&
        kept.rootDir == m_rootDir && kept.cfgDir == m_cfgDir && kept.bytes->view() == bytes->view()) {
        m_pluginFile = std::move(kept.file);
        m_pluginFileBytes = std::move(bytes);
        kept = KeptPluginFile();
        return true;
    }
    std::string errorText;
    if (m_pluginFile->Load(pluginFile, m_rootDir, m_cfgDir, errorText)) {
        m_pluginFileBytes = std::move(bytes);
        return true;
    }
    const std::string path = pluginFile ? ExpandPathMacros(pluginFile) : std::string();
    messages.Report(ZoltpFormatText(errorFormat, {path, errorText}), MB_OK | MB_ICONWARNING);
    return false;
}

std::string GetPluginModulePath() {
    // This code is linked into each plug-in library: its address names the library.
    return GetModulePath(reinterpret_cast<const void*>(&GetPluginModulePath));
}

std::string GetPluginFolder() {
    // Installed, the library lies under the library folder and its data at
    // the same place under the data folder.
    const Platform::InstallFolders& folders = Platform::ProgramInstallFolders();
    return Platform::MapBetweenFolders(GetDirectoryName(GetPluginModulePath()), folders.library,
                                       folders.data);
}

HMODULE LoadResourceDll(LANGID lang) {
    const std::string modulePath = GetPluginModulePath();
    if (modulePath.empty())
        return nullptr;
    // The twin without windows ("<stem>.headless.so") uses the language
    // libraries of "<stem>.so".
    std::string stem = RemoveFileExtension(modulePath);
    const std::string twin = ZOLTP_NO_WINDOWS_SUFFIX;
    if (stem.size() > twin.size() && stem.compare(stem.size() - twin.size(), twin.size(), twin) == 0)
        stem.erase(stem.size() - twin.size());
    const std::string path = Platform::LanguageLibraryPath(stem + ".so", lang);
    // A missing library is no error; one that is there but cannot serve is worth a line.
    if (!FileExists(path))
        return nullptr;
    std::string error;
    HMODULE library = Platform::LoadResourceLibrary(path, &error);
    if (!library)
        Platform::ConsoleWriteFailureLine("Language library " + path + ": " + error);
    return library;
}

std::string ZoltpFormatText(const std::string& format, const std::vector<std::string>& values) {
    static const char* const kPlaceholders[] = {"%s", "%d", "%u", "%ld", "%lu"};
    std::string result;
    auto next = values.begin();
    for (size_t i = 0; i < format.size();) {
        if (format.compare(i, 2, "%%") == 0) {
            result += '%';
            i += 2;
            continue;
        }
        bool filled = false;
        if (format[i] == '%' && next != values.end()) {
            for (const char* placeholder : kPlaceholders) {
                const size_t length = std::char_traits<char>::length(placeholder);
                if (format.compare(i, length, placeholder) == 0) {
                    result += *next++;
                    i += length;
                    filled = true;
                    break;
                }
            }
        }
        if (!filled)
            result += format[i++];
    }
    return result;
}
