#include "LirraDerFiles.h"

#include "LirraStdDocument.h"

#include "Plugins/Middle/LirraStd/Model/LirraStdResourceTable.h"

#include "Common/NativePath.h"
#include "Common/PathUtils.h"
#include "Platform/PemDecode.h"
#include "PluginFramework/ZoltProjectFile.h"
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

// One DER value that fills the bytes: a SEQUENCE (every certificate and key
// is one) whose definite length ends exactly at the end.
bool IsDerSequence(const std::string& bytes) {
    if (bytes.size() < 2 || static_cast<unsigned char>(bytes[0]) != 0x30)
        return false;
    const unsigned char first = static_cast<unsigned char>(bytes[1]);
    size_t header = 2;
    uint64_t length = first;
    if (first & 0x80) {
        const size_t digits = first & 0x7F;
        if (digits == 0 || digits > 4 || bytes.size() < 2 + digits)
            return false;
        length = 0;
        for (size_t i = 0; i < digits; ++i)
            length = (length << 8) | static_cast<unsigned char>(bytes[2 + i]);
        header += digits;
    }
    return header + length == bytes.size();
}

std::string Trimmed(const std::string& line) {
    const size_t first = line.find_first_not_of(" \t\r");
    const size_t last = line.find_last_not_of(" \t\r");
    return first == std::string::npos ? std::string() : line.substr(first, last - first + 1);
}

bool StartsWith(const std::string& text, const char* prefix) {
    return text.compare(0, std::strlen(prefix), prefix) == 0;
}

// The DER bytes of a PEM file's first block: false with the cause when the
// block has no end, is encrypted, carries headers or is no Base64 of DER.
bool DecodePemBlock(const std::string& contents, std::string& der, std::string& cause) {
    size_t pos = 0;
    std::string label;
    while (pos < contents.size() && label.empty()) {
        const size_t end = contents.find('\n', pos);
        const std::string line = Trimmed(contents.substr(pos, end == std::string::npos ? end : end - pos));
        pos = end == std::string::npos ? contents.size() : end + 1;
        if (StartsWith(line, "-----BEGIN ") && line.size() > 16 &&
            line.compare(line.size() - 5, 5, "-----") == 0)
            label = line.substr(11, line.size() - 16);
    }
    if (label.empty()) {
        cause = "a \"-----BEGIN\" line that is no PEM line";
        return false;
    }
    const std::string endLine = "-----END " + label + "-----";
    std::string body;
    bool ended = false;
    bool headers = false;
    while (pos < contents.size() && !ended) {
        const size_t end = contents.find('\n', pos);
        const std::string line = Trimmed(contents.substr(pos, end == std::string::npos ? end : end - pos));
        pos = end == std::string::npos ? contents.size() : end + 1;
        if (line == endLine)
            ended = true;
        else if (line.find(':') != std::string::npos)
            headers = true;
        else
            body += line + "\n";
    }
    if (!ended) {
        cause = "\"-----BEGIN " + label + "-----\" without its \"" + endLine + "\"";
        return false;
    }
    if (label.find("ENCRYPTED") != std::string::npos ||
        (headers && contents.find("ENCRYPTED") != std::string::npos)) {
        cause = "an encrypted key: the target needs it unencrypted";
        return false;
    }
    if (headers) {
        cause = "PEM headers in the block, which the target cannot use";
        return false;
    }
    std::vector<unsigned char> bytes;
    std::string error;
    const Platform::PemDecodeResult result = Platform::DecodePemOrBase64(body, bytes, error);
    if (result == Platform::PemDecodeResult::NotBase64) {
        cause =
            "the block is no Base64 text (a character outside Base64, or a length that is no multiple of 4)";
        return false;
    }
    if (result == Platform::PemDecodeResult::Failed) {
        cause = error;
        return false;
    }
    der.assign(bytes.begin(), bytes.end());
    if (!IsDerSequence(der)) {
        der.clear();
        cause = "the block holds no DER certificate or key";
        return false;
    }
    return true;
}

} // namespace

CertificateFileKind DecodeCertificateFile(const std::string& contents, std::string& der, std::string& cause) {
    der.clear();
    cause.clear();
    size_t pos = 0;
    while (pos < contents.size()) {
        const size_t end = contents.find('\n', pos);
        if (StartsWith(Trimmed(contents.substr(pos, end == std::string::npos ? end : end - pos)),
                       "-----BEGIN "))
            return DecodePemBlock(contents, der, cause) ? CertificateFileKind::Decoded
                                                        : CertificateFileKind::Unusable;
        pos = end == std::string::npos ? contents.size() : end + 1;
    }
    if (IsDerSequence(contents))
        return CertificateFileKind::Der;
    // Base64 without PEM lines.
    std::vector<unsigned char> bytes;
    std::string error;
    if (Platform::DecodePemOrBase64(contents, bytes, error) == Platform::PemDecodeResult::Decoded) {
        der.assign(bytes.begin(), bytes.end());
        if (IsDerSequence(der))
            return CertificateFileKind::Decoded;
    }
    der.clear();
    cause = "neither PEM nor DER";
    return CertificateFileKind::Unusable;
}

namespace {} // namespace

bool CLirraDerFiles::Write(const std::vector<unsigned char>& bytes, std::string& path, std::string& error) {
    if (m_folder.empty()) {
        const std::string temp = GetTempFolder();
        if (temp.empty()) {
            error = "no folder for temporary files";
            return false;
        }
        // mkdtemp makes the folder for this user alone.
        std::string pattern = ToNativePath(JoinPath(temp, "kuvo-der-XXXXXX"));
        if (!::mkdtemp(pattern.data())) {
            error = SystemError(errno);
            return false;
        }
        m_folder = pattern;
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
    m_folder.clear();
}

std::string CLirraDerFiles::GetFolder() const {
    return m_folder.empty() ? std::string() : FromNativePath(m_folder);
}

std::string DerFileOf(const std::string& path, CLirraDerFiles& files, const DerErrorReport& report) {
    if (path.empty())
        return std::string();
    std::string contents;
    std::string cause;
    if (!ZoltReadProjectFile(path, contents, cause)) {
        report(LirraText(IDS_LIRRA_CERT_FILE_UNREADABLE, {path, cause}));
        return std::string();
    }
    std::string der;
    switch (DecodeCertificateFile(contents, der, cause)) {
    case CertificateFileKind::Der:
        return path;
    case CertificateFileKind::Unusable:
        report(LirraText(IDS_LIRRA_CERT_DECODE_FAILED, {path, cause}));
        return std::string();
    case CertificateFileKind::Decoded:
        break;
    }
    std::string derPath;
    std::string error;
    if (!files.Write(std::vector<unsigned char>(der.begin(), der.end()), derPath, error)) {
        report(LirraText(IDS_LIRRA_DER_FILE_FAILED, {path, error}));
        return std::string();
    }
    return derPath;
}
