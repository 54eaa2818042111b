/*
 * Carries out the file work of a plug-in's project data: making listed files, saving or exporting,
 * placing the style sheet, and logging results. ZoltpGenerateListedFiles is the common loop;
 * running scripts and copying files each hand it a step that names the target, does the work and
 * checks it. Those checks rest on a shared record of writes: a count is taken before the work and
 * the target is looked up against it afterwards, so the order matters. The document's members
 * reach the host through m_app and fall back to a neutral result or the console when it is null.
 */
#include "PluginFramework/ZoltpDocument.h"

#include "PluginFramework/ZoltOutputFile.h"
#include "PluginFramework/ZoltScriptEngine.h"
#include "PluginFramework/ZoltpApp.h"
#include "PluginFramework/ZoltpModuleResource.h"
#include "PluginFramework/ZoltpPluginFile.h"

#include "Common/NativePath.h"
#include "Common/PathUtils.h"
#include "Encoding/Babel.h"
#include "Platform/Console.h"

#include <boost/property_tree/ptree.hpp>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>

void WriteConsoleLog(const ZoltpLogMessage* message) {
    if (!message || !message->text)
        return;
    // The console keeps what went wrong apart from the progress lines.
    if (message->type == ZOLTP_LOG_ERROR)
        Platform::ConsoleWriteFailureLine(message->text);
    else
        Platform::ConsoleWriteLine(message->text);
}

void LogLine(LogCallback cb, const std::string& text, int type, int file) {
    if (!cb)
        return;
    // The record only points at the characters of text, so it is good for the length of the call;
    // a callback that keeps lines has to copy them.
    ZoltpLogMessage message{type, file, static_cast<int>(text.size()), text.c_str()};
    cb(&message);
}

// Two null pointers compare equal, so both are tested first; otherwise a request without a
// requester would match a document without a plug-in object.
bool IsSelfRequest(const CZoltpApp* requester, const CZoltpApp* self) {
    return requester && self && requester == self;
}

// A node that exists but holds no data also gives "", so a caller cannot tell it from a missing
// one.
std::string GetPtreeString(const std::string& path, const boost::property_tree::ptree& tree) {
    const auto node = tree.get_child_optional(boost::property_tree::ptree::path_type(path, '.'));
    return node ? node->data() : std::string();
}

// Advances by whole characters and stops before the first that does not fit. With capacity 4 and
// two double-byte characters the limit is 3: the first takes length to 2, the second would make it
// 4, so two bytes and the NUL are written.
void ZoltpCopyText(char* buffer, size_t capacity, const std::string& text) {
    if (!buffer || capacity == 0)
        return;
    const size_t limit = capacity - 1;
    size_t length = 0;
    while (length < text.size()) {
        // A lead byte that ends the text has no second byte and counts as one; a width of 2 would
        // take length past the text.
        const size_t width =
            babel::is_cp932_lead_byte(static_cast<unsigned char>(text[length])) && length + 1 < text.size()
                ? 2
                : 1;
        if (length + width > limit)
            break;
        length += width;
    }
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
}

void LogFileResult(LogCallback cb, const std::string& file, bool done, const std::string& success,
                   const std::string& failure, const std::string& errorText) {
    if (!cb)
        return;
    LogLine(cb, file + " :" + (done ? success : failure), ZOLTP_LOG_NORMAL,
            done ? ZOLTP_FILE_WRITTEN : ZOLTP_FILE_FAILED);
    // The detail line keeps the default file mark, so one failed file is not counted twice by the
    // host.
    if (!done)
        LogLine(cb, "\t" + errorText, ZOLTP_LOG_ERROR);
}

ZoltpResultTexts ZoltpLoadResultTexts(unsigned successId, unsigned failureId) {
    // Named so that it lives until both texts are loaded; a temporary would be gone before the
    // first load.
    CZoltpModuleResource resources;
    return {ZoltpLoadString(successId), ZoltpLoadString(failureId)};
}

namespace {

// A file of an earlier generation under the name of one that failed would be
// taken for this generation's: it goes. Files and links only, never a folder.
void RemoveStaleOutput(const std::string& file) {
    // A step that failed before it could name its file leaves nothing to remove.
    if (file.empty())
        return;
    const std::string native = ToNativePath(file);
    // lstat describes a link itself, so a link to a folder is removed as a link and the folder
    // stays.
    struct stat info {};
    if (::lstat(native.c_str(), &info) == 0 && !S_ISDIR(info.st_mode))
        ::unlink(native.c_str());
}

} // namespace

bool ZoltpGenerateListedFiles(const DEXML::ZoltFileList& list, const std::string& compiler,
                              const ZoltpResultTexts& texts, LogCallback cb, const ZoltpFileStep& step) {
    bool allDone = true;
    for (const auto& entry : list) {
        // For compiler "A", entries under "" and "A" run and those under "B" are passed over
        // without a result line.
        if (!entry.first.empty() && entry.first != compiler)
            continue;
        // Fresh for each entry, so a step that names no file cannot cause the previous entry's
        // file to be removed.
        std::string file;
        std::string errorText;
        const bool done = step(entry.second, file, errorText);
        if (!done)
            RemoveStaleOutput(file);
        LogFileResult(cb, file, done, texts.success, texts.failure, errorText);
        // The step has already run here, so an earlier failure does not keep later entries from
        // being tried. A list with no matching entry gives true.
        allDone = allDone && done;
    }
    return allDone;
}

bool ZoltpRemoveUnwritten(const std::vector<std::string>& paths, std::uint64_t since, LogCallback cb) {
    bool allGone = true;
    for (const std::string& path : paths) {
        if (path.empty())
            continue;
        const std::string native = ToNativePath(path);
        // One look at the path: what is not a link is the file a stat would
        // find, so whether it was written is known from it. Nothing there, or
        // a folder, stays as it is whether written or not.
        struct stat info {};
        if (::lstat(native.c_str(), &info) != 0 || S_ISDIR(info.st_mode))
            continue;
        // For a link, lstat gives the link's own device and inode, not those of the file written
        // through it, so links are asked by path. A plain file is asked by the numbers already at
        // hand.
        if (S_ISLNK(info.st_mode) ? ZoltWrittenSince(path, since)
                                  : ZoltWrittenFileSince(std::uint64_t(info.st_dev), std::uint64_t(info.st_ino), since))
            continue;
        // A file that vanished since the look above is as good as removed, so ENOENT is no
        // failure.
        if (::unlink(native.c_str()) != 0 && errno != ENOENT) {
            LogLine(cb, path + ": " + SystemErrorText(errno), ZOLTP_LOG_ERROR);
            allGone = false;
        }
    }
    return allGone;
}

bool ZoltpRunListedScripts(const DEXML::ZoltFileList& list, const std::string& compiler,
                           const std::function<std::string(const std::string& entry)>& scriptPath,
                           const std::string& outputDir, const ZoltpResultTexts& texts, LogCallback cb,
                           const ZoltpScriptRun& run) {
    return ZoltpGenerateListedFiles(
        list, compiler, texts, cb,
        [&](const std::string& entry, std::string& output, std::string& errorText) {
            const std::string script = scriptPath(entry);
            // Cut within the file name only: a folder may have a '.' in its name.
            output = ZoltScriptOutputFile(outputDir, script);
            // Taken anew for each script, so a write by an earlier entry to the same output does
            // not pass for this one's.
            const std::uint64_t before = ZoltWrittenCount();
            if (!run(script, output, errorText))
                return false;
            if (ZoltWrittenSince(output, before))
                return true;
            errorText = script + ": the script ended without writing " + GetFileName(output);
            return false;
        });
}

bool ZoltpCopyListedFiles(const DEXML::ZoltFileList& list, const std::string& compiler,
                          const std::string& outputDir, const ZoltpResultTexts& texts, LogCallback cb,
                          const ZoltpCopyFile& copy, const ZoltpExpandPath& expand) {
    return ZoltpGenerateListedFiles(
        list, compiler, texts, cb,
        [&](const std::string& entry, std::string& target, std::string& errorText) {
            const std::string source = expand ? expand(entry) : entry;
            // Named before any work, because the loop logs and, after a failure, removes whatever
            // target holds. A source "/lib/a.h" with folder "/out" gives "/out/a.h".
            target = JoinPath(outputDir, GetFileName(source));
            // An output folder that is the source's folder holds no copy to remove.
            if (ZoltIsSameFile(source, target))
                return true;
            const std::uint64_t before = ZoltWrittenCount();
            if (!copy(source, target, errorText))
                return false;
            if (ZoltWrittenSince(target, before))
                return true;
            errorText = "\"" + source + "\" was not copied to \"" + target + "\"";
            return false;
        });
}

LRESULT CZoltpDocument::SendToHost(UINT message, WPARAM wParam, LPARAM lParam) const {
    return m_app ? m_app->SendHostMessage(message, wParam, lParam) : 0;
}

LogCallback CZoltpDocument::GetLog() const {
    if (!m_app)
        return &WriteConsoleLog;
    return m_app->GetLog();
}

std::string CZoltpDocument::ExpandPathMacros(const std::string& path) const {
    // The leading :: picks the free function; without it the name would find this member. With
    // both folders empty there is nothing to put in a macro's place.
    return m_app ? m_app->ExpandPathMacros(path) : ::ExpandPathMacros(path, std::string(), std::string());
}

bool CZoltpDocument::CopyPluginStyleSheetBeside(const std::string& exportFile) const {
    return m_app && m_app->CopyStyleSheetBeside(exportFile);
}

bool CZoltpDocument::CopyListedFiles(const DEXML::ZoltFileList& list, const std::string& compiler,
                                     const std::string& outputDir, const ZoltpResultTexts& texts,
                                     const LogCallback& cb, const ZoltpCopyFile& copy) const {
    return ZoltpCopyListedFiles(list, compiler, outputDir, texts, cb, copy,
                                [this](const std::string& path) { return ExpandPathMacros(path); });
}

bool CZoltpDocument::SaveByExtension(const char* path, const ConfigsVersionInfo& version, bool copyStyleSheet,
                                     ZoltErrors& errors) {
    CZoltConfigs* configs = GetConfigs();
    if (!configs)
        return false;
    // Only one of the two lambdas is called, and before SaveByKind returns, so capturing locals by
    // reference holds.
    return SaveByKind(
        path, [&] { return configs->Save(path, &version, errors); },
        [&] {
            const bool exported = configs->Export(path, &version, errors);
            // The export stands without its style sheet; a failed copy does not fail the save.
            if (exported && copyStyleSheet)
                CopyPluginStyleSheetBeside(path);
            return exported;
        });
}

bool CZoltpDocument::SaveByKind(const char* path, const std::function<bool()>& save,
                                const std::function<bool()>& exportFile) {
    if (!path)
        return false;
    const std::string extension = GetFileExtension(path);
    if (extension == "tvc")
        return save();
    if (extension == "xml")
        return exportFile();
    return false;
}

std::string StyleSheetForLanguage(const std::string& styleSheet, LANGID lang) {
    if (lang == ZOLTP_LANG_JAPANESE)
        return styleSheet;
    const std::string name = GetFileName(styleSheet);
    // Taken from the name alone, so a dot in a folder's name is not read as an extension. For
    // language 1033, "/p/sheet.xsl" becomes "/p/sheet.1033.xsl" and "/p/sheet" becomes
    // "/p/sheet.1033".
    const std::string extension = GetFileExtension(name);
    std::string file = (extension.empty() ? name : RemoveFileExtension(name)) + "." + std::to_string(lang);
    if (!extension.empty())
        file += "." + extension;
    return JoinPath(GetDirectoryName(styleSheet), file);
}

bool CopyStyleSheetBeside(const std::string& styleSheet, LANGID lang, const std::string& exportFile,
                          std::string& errorText) {
    const std::string source = StyleSheetForLanguage(styleSheet, lang);
    // The target drops the language number: "/p/sheet.1033.xsl" is copied as "sheet.xsl" whichever
    // language was chosen.
    const std::string target = JoinPath(GetDirectoryName(exportFile), GetFileName(styleSheet));
    // An export beside the sheet itself would copy the file onto itself.
    if (ZoltIsSameFile(source, target))
        return true;
    // The times come second, since writing the contents would change them again; a failed copy
    // skips them.
    return CopyFileContents(source, target, errorText) && CopyFileTime(target, source);
}
