/*
 * Turns certificate and key files, whether PEM, bare Base64 or DER, into the DER file a
 * certificate slot needs. DerFileOf drives it: it reads the file, has DecodeSlotFile decode and
 * check it, and returns the original path when the file already fits, or else that of a temporary
 * file written by CLirraDerFiles. DecodeSlotFile relies on DecodeCertificateFile, which tells the
 * form by counting BEGIN lines. Failures travel up as a CertificateProblem, a message id with
 * values that becomes text only for the report. The bytes may be a private key, so working copies
 * are wiped along the way.
 */
#include "LirraDerFiles.h"

#include "LirraStdDocument.h"

#include "Plugins/Middle/LirraStd/Model/LirraStdResourceTable.h"

#include "Common/NativePath.h"
#include "Common/PathUtils.h"
#include "Platform/CertificateDecode.h"
#include "Platform/CertificateLibrary.h"
#include "Platform/PemDecode.h"
#include "Platform/TerminationCleanup.h"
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
#include <string_view>

namespace {

std::string SystemError(int code) {
    return FromNativePath(std::strerror(code));
}

bool WriteAll(int fd, const std::vector<unsigned char>& bytes) {
    size_t done = 0;
    // One write may take fewer bytes than asked, so the loop goes on from where the last one
    // stopped. Empty input makes no call and succeeds.
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        // A signal that arrives before any byte is written is no failure; the same piece is tried
        // again.
        if (written < 0 && errno == EINTR)
            continue;
        // Zero counts as failure too, since a write that makes no progress would keep the loop
        // running forever.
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
    // In the long form the low seven bits count the length bytes that follow. The bytes 30 82 01
    // 0A give two digits, a length of 266 and a header of 4, so the file must have exactly 270
    // bytes. No digits would mean an indefinite length, which DER forbids; the limit of four keeps
    // the sum below from overflowing.
    if (first & 0x80) {
        const size_t digits = first & 0x7F;
        if (digits == 0 || digits > 4 || bytes.size() < 2 + digits)
            return false;
        length = 0;
        for (size_t i = 0; i < digits; ++i)
            length = (length << 8) | static_cast<unsigned char>(bytes[2 + i]);
        header += digits;
    }
    // The sizes must be equal, so a cut-off file fails and so does one with extra bytes after the
    // value, even a single newline.
    return header + length == bytes.size();
}

std::string_view Trimmed(std::string_view line) {
    // Taking off the carriage return lets files with Windows line ends match the BEGIN and END
    // lines. For a blank line both searches find nothing and the result is empty.
    const size_t first = line.find_first_not_of(" \t\r");
    const size_t last = line.find_last_not_of(" \t\r");
    return first == std::string_view::npos ? std::string_view() : line.substr(first, last - first + 1);
}

// The line at pos without its end and the blanks around it; pos moves past it.
std::string_view NextLine(std::string_view contents, size_t& pos) {
    // The returned view points into contents, which has to outlive it. The last line may lack a
    // newline; the view then runs to the end and pos becomes the size, which ends the callers'
    // loops.
    const size_t end = contents.find('\n', pos);
    const std::string_view line =
        Trimmed(contents.substr(pos, end == std::string_view::npos ? end : end - pos));
    pos = end == std::string_view::npos ? contents.size() : end + 1;
    return line;
}

bool IsBeginLine(std::string_view line) {
    // A line shorter than the prefix simply compares unequal, as substr cuts the count to what is
    // there.
    return line.substr(0, 11) == "-----BEGIN ";
}

// The label of a "-----BEGIN <label>-----" line; "" when the line is no such line.
std::string BeginLabel(std::string_view line) {
    // The 16 is the 11 characters of the prefix plus 5 closing dashes, and a longer line has at
    // least one character of label. "-----BEGIN CERTIFICATE-----" has 27, which leaves the 11 of
    // "CERTIFICATE".
    if (IsBeginLine(line) && line.size() > 16 && line.substr(line.size() - 5) == "-----")
        return std::string(line.substr(11, line.size() - 16));
    return std::string();
}

CertificateProblem Problem(UINT id, std::vector<std::string> values = {}) {
    return CertificateProblem{id, std::move(values)};
}

// The DER bytes of a PEM file's one block and its label: false
// with the problem when the block has no end, is encrypted, carries headers
// or is no Base64 of DER.
bool DecodePemBlock(const std::string& contents, std::string& der, std::string& label,
                    CertificateProblem& problem) {
    size_t pos = 0;
    label.clear();
    bool begun = false;
    // Text ahead of the block is skipped. The search stops at the first BEGIN line even when it is
    // malformed; the label is then empty and the file is refused.
    while (pos < contents.size() && !begun) {
        const std::string_view line = NextLine(contents, pos);
        begun = IsBeginLine(line);
        label = BeginLabel(line);
    }
    if (label.empty()) {
        problem = Problem(IDS_LIRRA_CERT_NO_PEM_LINE);
        return false;
    }
    const std::string endLine = "-----END " + label + "-----";
    // The Base64 lines, which may be a private key's: wiped before their memory goes.
    std::string body;
    // Reserving the full size up front keeps the string from growing, as each move to a larger
    // buffer would leave an unwiped piece of the key in freed memory.
    body.reserve(contents.size());
    // The destructor does the wiping, so it happens on every return below, early ones included.
    struct Wiped {
        std::string& text;
        ~Wiped() { Platform::CleanseBytes(text); }
    } wiped{body};
    bool ended = false;
    bool headers = false;
    while (pos < contents.size() && !ended) {
        const std::string_view line = NextLine(contents, pos);
        // Only an END line with the same label closes the block. A colon is no Base64 character,
        // so a line with one must be a header and is kept out of the body.
        if (line == endLine) {
            ended = true;
        } else if (line.find(':') != std::string_view::npos) {
            headers = true;
        } else {
            body.append(line);
            body.push_back('\n');
        }
    }
    if (!ended) {
        problem = Problem(IDS_LIRRA_CERT_NO_PEM_END, {label, label});
        return false;
    }
    // Encryption shows either in the label, as in "ENCRYPTED PRIVATE KEY", or in a header such as
    // "Proc-Type: 4,ENCRYPTED". This comes before the plain header test so that the user gets the
    // more exact message.
    if (label.find("ENCRYPTED") != std::string::npos ||
        (headers && contents.find("ENCRYPTED") != std::string::npos)) {
        problem = Problem(IDS_LIRRA_CERT_ENCRYPTED);
        return false;
    }
    if (headers) {
        problem = Problem(IDS_LIRRA_CERT_PEM_HEADERS);
        return false;
    }
    std::vector<unsigned char> bytes;
    std::string error;
    const Platform::PemDecodeResult result = Platform::DecodePemOrBase64(body, bytes, error);
    if (result == Platform::PemDecodeResult::NotBase64) {
        problem = Problem(IDS_LIRRA_CERT_NOT_BASE64);
        return false;
    }
    if (result == Platform::PemDecodeResult::Failed) {
        problem = Problem(IDS_LIRRA_CERT_DECODER_FAILED, {error});
        return false;
    }
    der.assign(bytes.begin(), bytes.end());
    Platform::CleanseBytes(bytes);
    // Valid Base64 can still hold anything, so the result is checked before it is handed out.
    if (!IsDerSequence(der)) {
        Platform::CleanseBytes(der);
        problem = Problem(IDS_LIRRA_CERT_NO_DER);
        return false;
    }
    return true;
}

// The labels of the PEM blocks of a file: one "-----BEGIN" line each.
std::vector<std::string> BlockLabels(const std::string& contents) {
    std::vector<std::string> labels;
    size_t pos = 0;
    while (pos < contents.size()) {
        const std::string_view line = NextLine(contents, pos);
        // A malformed BEGIN line adds an empty label, so it still counts as a block.
        if (IsBeginLine(line))
            labels.push_back(BeginLabel(line));
    }
    return labels;
}

// What the DER kinds are called in a line ("an RSA private key").
std::string KindText(const Platform::DerContents& contents) {
    switch (contents.kind) {
    case Platform::DerKind::Certificate:
        return LirraText(IDS_LIRRA_CERT_KIND_CERTIFICATE);
    case Platform::DerKind::RsaPrivateKey:
        return LirraText(IDS_LIRRA_CERT_KIND_RSA_KEY) + " (PKCS#1)";
    case Platform::DerKind::Pkcs8PrivateKey:
        // A PKCS#8 key of another algorithm falls through and is named by that algorithm, as an EC
        // key is.
        if (contents.algorithm == "RSA")
            return LirraText(IDS_LIRRA_CERT_KIND_RSA_KEY) + " (PKCS#8)";
        [[fallthrough]];
    case Platform::DerKind::EcPrivateKey:
        return LirraText(IDS_LIRRA_CERT_KIND_OTHER_KEY, {contents.algorithm});
    case Platform::DerKind::PublicKey:
        return LirraText(IDS_LIRRA_CERT_KIND_PUBLIC_KEY);
    case Platform::DerKind::EncryptedPrivateKey:
    case Platform::DerKind::Unknown:
        break;
    }
    return LirraText(IDS_LIRRA_CERT_KIND_UNKNOWN);
}

// Whether a PEM block of the label may hold the kind.
bool LabelFits(const std::string& label, Platform::DerKind kind) {
    // The comparison is exact: a PKCS#8 key under "RSA PRIVATE KEY" does not fit. Kinds that no
    // slot takes end in the default.
    switch (kind) {
    case Platform::DerKind::Certificate:
        return label == "CERTIFICATE" || label == "X509 CERTIFICATE";
    case Platform::DerKind::RsaPrivateKey:
        return label == "RSA PRIVATE KEY";
    case Platform::DerKind::Pkcs8PrivateKey:
        return label == "PRIVATE KEY";
    default:
        return false;
    }
}

} // namespace

std::string CertificateProblem::Text() const {
    return LirraText(id, values);
}

bool CertificateProblem::InInstallation() const {
    // Sets a fault of the installed library apart from one of the file, going by the message id
    // alone.
    return id == IDS_LIRRA_CERT_LIBRARY;
}

CertificateFileKind DecodeCertificateFile(const std::string& contents, std::string& der,
                                          CertificateProblem& problem, std::string* label) {
    // All outputs are reset first, so an early return leaves no result from a previous call.
    der.clear();
    problem = CertificateProblem();
    if (label)
        label->clear();
    // Nothing is decoded, nor its kind told, without the certificate library.
    std::string error;
    if (!Platform::CertificateLibrary(error)) {
        problem = Problem(IDS_LIRRA_CERT_LIBRARY, {error});
        return CertificateFileKind::Unusable;
    }
    std::string blockLabel;
    const std::vector<std::string> labels = BlockLabels(contents);
    CertificateFileKind kind = CertificateFileKind::Unusable;
    // Several blocks are refused rather than one being picked. The message gets the count and the
    // labels, such as 2 and "CERTIFICATE, PRIVATE KEY", with "?" for an unreadable one.
    if (labels.size() > 1) {
        std::string named;
        for (const std::string& one : labels)
            named += (named.empty() ? "" : ", ") + (one.empty() ? std::string("?") : one);
        problem = Problem(IDS_LIRRA_CERT_SEVERAL_BLOCKS, {std::to_string(labels.size()), named});
    } else if (labels.size() == 1) {
        if (DecodePemBlock(contents, der, blockLabel, problem))
            kind = CertificateFileKind::Decoded;
    } else if (IsDerSequence(contents)) {
        // For plain DER the output der stays empty; the caller already has the bytes in contents.
        kind = CertificateFileKind::Der;
    } else {
        // Base64 without PEM lines.
        std::vector<unsigned char> bytes;
        std::string error;
        if (Platform::DecodePemOrBase64(contents, bytes, error) == Platform::PemDecodeResult::Decoded) {
            der.assign(bytes.begin(), bytes.end());
            Platform::CleanseBytes(bytes);
            if (IsDerSequence(der))
                kind = CertificateFileKind::Decoded;
            else
                Platform::CleanseBytes(der);
        }
        if (kind == CertificateFileKind::Unusable)
            problem = Problem(IDS_LIRRA_CERT_NOT_PEM_OR_DER);
    }
    // The label is also empty for DER and bare Base64, which tells DecodeSlotFile that there is no
    // label to check.
    if (label)
        *label = kind == CertificateFileKind::Unusable ? std::string() : blockLabel;
    return kind;
}

bool DecodeSlotFile(const std::string& contents, CertificateSlot slot, SlotDer& out,
                    CertificateProblem& problem) {
    Platform::CleanseBytes(out.der);
    out.fileAsIs = false;
    std::string label;
    const CertificateFileKind form = DecodeCertificateFile(contents, out.der, problem, &label);
    if (form == CertificateFileKind::Unusable)
        return false;
    if (form == CertificateFileKind::Der) {
        out.der = contents;
        out.fileAsIs = true;
    }
    Platform::DerContents what;
    std::string error;
    // DescribeDer gets a byte vector, so the key is copied once more and the copy wiped right
    // after the call.
    std::vector<unsigned char> bytes(out.der.begin(), out.der.end());
    const bool described = Platform::DescribeDer(bytes, what, error);
    Platform::CleanseBytes(bytes);
    const bool certificateSlot = slot == CertificateSlot::Certificate;
    const bool rsaKey = !what.rsaPrivateKey.empty();
    // The order decides which message the user sees: an encrypted key is reported as such and not
    // as a wrong kind, and the label is compared only once the kind suits the slot. The last
    // branch is no error but the conversion of an accepted key.
    if (!described) {
        problem = Problem(IDS_LIRRA_CERT_DECODER_FAILED, {error});
    } else if (what.kind == Platform::DerKind::EncryptedPrivateKey) {
        problem = Problem(IDS_LIRRA_CERT_ENCRYPTED);
    } else if (certificateSlot ? what.kind != Platform::DerKind::Certificate : !rsaKey) {
        problem = Problem(IDS_LIRRA_CERT_WRONG_KIND,
                          {KindText(what), LirraText(certificateSlot ? IDS_LIRRA_CERT_KIND_CERTIFICATE
                                                                     : IDS_LIRRA_CERT_KIND_RSA_KEY)});
    } else if (!label.empty() && !LabelFits(label, what.kind)) {
        problem = Problem(IDS_LIRRA_CERT_LABEL_MISMATCH, {label, KindText(what)});
    } else if (what.kind == Platform::DerKind::Pkcs8PrivateKey) {
        // The target reads PKCS#1: the key the PKCS#8 one wraps.
        Platform::CleanseBytes(out.der);
        out.der.assign(what.rsaPrivateKey.begin(), what.rsaPrivateKey.end());
        out.fileAsIs = false;
    }
    Platform::CleanseBytes(what.rsaPrivateKey);
    // DecodeCertificateFile left the problem empty on success, so one found here was set by the
    // chain above.
    if (problem) {
        Platform::CleanseBytes(out.der);
        out.fileAsIs = false;
        return false;
    }
    return true;
}

bool CLirraDerFiles::Write(const std::vector<unsigned char>& bytes, std::string& path, std::string& error) {
    // The folder is made on the first write and shared by later ones until Clear.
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
        // The call replaces the X characters in place, which is why it gets the string's own
        // writable buffer. The result is kept in native form for the system calls; GetFolder
        // converts it back.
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
    // Saved at once, because close may overwrite errno.
    const int code = errno;
    // The file is closed in either case, and a failing close counts as a failed write, since data
    // may be lost at that point. The message comes from whichever step failed first, and the
    // incomplete file is deleted.
    if (::close(fd) != 0 || !written) {
        error = SystemError(written ? errno : code);
        ::unlink(name.c_str());
        return false;
    }
    path = FromNativePath(name);
    return true;
}

// Paths returned by Write are no longer valid after this. Errors while deleting are ignored, and
// the cleanup entry is dropped only after the deletion, so the folder stays registered until then.
// A later Write starts a new folder.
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

std::string DerFileOf(const std::string& path, CertificateSlot slot, CLirraDerFiles& files,
                      const DerErrorReport& report) {
    // An empty path means that nothing is set and returns "" without a report. The other empty
    // results follow a call of report.
    if (path.empty())
        return std::string();
    std::string contents;
    std::string cause;
    if (!ZoltReadProjectFile(path, contents, cause)) {
        report(LirraText(IDS_LIRRA_CERT_FILE_UNREADABLE, {path, cause}));
        return std::string();
    }
    SlotDer slotDer;
    CertificateProblem problem;
    const bool decoded = DecodeSlotFile(contents, slot, slotDer, problem);
    // Wiped before the result is looked at, so that a failed decoding leaves no file contents
    // behind either.
    Platform::CleanseBytes(contents);
    if (!decoded) {
        report(LirraText(IDS_LIRRA_CERT_DECODE_FAILED, {path, problem.Text()}));
        return std::string();
    }
    // The file is already DER of the right kind, so its own path will do and no temporary file is
    // written.
    if (slotDer.fileAsIs) {
        Platform::CleanseBytes(slotDer.der);
        return path;
    }
    std::vector<unsigned char> bytes(slotDer.der.begin(), slotDer.der.end());
    Platform::CleanseBytes(slotDer.der);
    std::string derPath;
    std::string error;
    const bool written = files.Write(bytes, derPath, error);
    // Done before the test so that a failed write wipes the bytes as well.
    Platform::CleanseBytes(bytes);
    if (!written) {
        report(LirraText(IDS_LIRRA_DER_FILE_FAILED, {path, error}));
        return std::string();
    }
    return derPath;
}
