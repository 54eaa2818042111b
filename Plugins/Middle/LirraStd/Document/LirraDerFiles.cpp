#include "LirraDerFiles.h"

#include "Plugins/Middle/LirraStd/Model/LirraStdResourceTable.h"

#include "Common/NativePath.h"
#include "Common/PathUtils.h"
#include "Platform/PemDecode.h"
#include "Platform/TerminationCleanup.h"
#include "PluginFramework/ZoltpApp.h"
#include "PluginFramework/ZoltpModuleResource.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace {

std::string SystemError(int code) {
    return FromNativePath(std::strerror(code));
}

std::string Text(UINT id, const std::vector<std::string>& arguments) {
    CZoltpModuleResource resources;
    return ZoltpFormatText(ZoltpLoadString(id), arguments);
}

bool WriteAll(int fd, const std::vector<unsigned char>& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        done += size_t(written);
    }
    return true;
}

// The whole file into contents: 0, else the error code. Only a regular file
// is read (a folder or a pipe is refused at once, never waited on).
int ReadRegularFile(const std::string& nativePath, std::string& contents) {
    const int fd = ::open(nativePath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno;
    struct stat info {};
    int code = ::fstat(fd, &info) != 0 ? errno
               : S_ISREG(info.st_mode) ? 0
               : S_ISDIR(info.st_mode) ? EISDIR
                                       : EINVAL;
    char buffer[65536];
    while (code == 0) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            code = errno;
        if (got <= 0)
            break;
        contents.append(buffer, size_t(got));
    }
    ::close(fd);
    return code;
}

} // namespace

bool CLirraDerFiles::Write(const std::vector<unsigned char>& bytes, std::string& path, std::string& error) {
    if (m_folder.empty()) {
        const std::string temp = GetTempFolder();
        if (temp.empty()) {
            error = "no folder for temporary files";
            return false;
        }
        // mkdtemp makes the folder for this user alone.
        std::string pattern = ToNativePath(JoinPath(temp, "kuvo-der-XXXXXX"));
        // Made and registered as one step: a signal in between still finds it.
        Platform::TerminationSignalsHeld held;
        if (!::mkdtemp(pattern.data())) {
            error = SystemError(errno);
            return false;
        }
        m_folder = pattern;
        m_cleanup = Platform::RegisterCleanup(m_folder, Platform::CleanupKind::Folder);
    }
    std::string name = m_folder + "/derXXXXXX";
    // mkstemp opens a new file that only this user may read and write.
    const int fd = ::mkstemp(name.data());
    if (fd < 0) {
        error = SystemError(errno);
        return false;
    }
    const bool written = WriteAll(fd, bytes);
    const int code = errno;
    if (::close(fd) != 0 || !written) {
        error = SystemError(written ? errno : code);
        ::unlink(name.c_str());
        return false;
    }
    path = FromNativePath(name);
    return true;
}

void CLirraDerFiles::Clear() {
    if (m_folder.empty())
        return;
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
    Platform::UnregisterCleanup(m_cleanup);
    m_cleanup = -1;
    m_folder.clear();
}

std::string CLirraDerFiles::GetFolder() const {
    return m_folder.empty() ? std::string() : FromNativePath(m_folder);
}

std::string DerFileOf(const std::string& path, CLirraDerFiles& files, const DerErrorReport& report) {
    if (path.empty())
        return std::string();
    std::string contents;
    const int code = ReadRegularFile(ToNativePath(path), contents);
    if (code != 0) {
        report(Text(IDS_LIRRA_CERT_FILE_UNREADABLE, {path, SystemError(code)}));
        return std::string();
    }
    std::vector<unsigned char> der;
    std::string error;
    switch (Platform::DecodePemOrBase64(contents, der, error)) {
    case Platform::PemDecodeResult::NotBase64:
        return path;
    case Platform::PemDecodeResult::Failed:
        report(Text(IDS_LIRRA_CERT_DECODE_FAILED, {path, error}));
        return std::string();
    case Platform::PemDecodeResult::Decoded:
        break;
    }
    std::string derPath;
    if (!files.Write(der, derPath, error)) {
        report(Text(IDS_LIRRA_DER_FILE_FAILED, {path, error}));
        return std::string();
    }
    return derPath;
}
