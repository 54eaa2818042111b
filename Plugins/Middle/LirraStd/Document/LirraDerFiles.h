#pragma once

#include <functional>
#include <string>
#include <vector>

// The DER files made for the generator scripts from certificate and key
// files: in a folder of the document's own that only this user can enter
// (0700), each file readable by this user alone (0600). The files hold
// private keys: they are removed, with the folder, when the script list that
// asked for them ends and when the document closes.
class CLirraDerFiles {
public:
    CLirraDerFiles() = default;
    CLirraDerFiles(const CLirraDerFiles&) = delete;
    CLirraDerFiles& operator=(const CLirraDerFiles&) = delete;
    ~CLirraDerFiles() { Clear(); }

    // The bytes in a new file of the folder (made on first use): true with
    // its path (code page 932), else false with the error text.
    bool Write(const std::vector<unsigned char>& bytes, std::string& path, std::string& error);
    // Every file and the folder removed.
    void Clear();
    // The folder while it exists, else "".
    std::string GetFolder() const;

private:
    std::string m_folder; // native
};

// Reports a certificate or key file that cannot be used (the text names it).
using DerErrorReport = std::function<void(const std::string& text)>;

// What a certificate or key file holds, as DecodeCertificateFile finds it.
enum class CertificateFileKind {
    Der,      // one DER value already: the file is used as it is
    Decoded,  // PEM, or Base64 without PEM lines: der holds the bytes
    Unusable, // cause says why
};

// PEM (the first block: it must end, be unencrypted, carry no headers and
// hold Base64 of one DER value), DER (one SEQUENCE filling the file) or
// plain Base64 of DER; anything else is Unusable, never passed on as DER.
CertificateFileKind DecodeCertificateFile(const std::string& contents, std::string& der, std::string& cause);

// The path of a DER file with what the certificate or key file at path
// holds: the file's own path when it is DER already, else a new file of
// files with the decoded bytes. The file is read as every file a project
// names (ZoltReadProjectFile). "" for an empty path, and "" with a report
// when the file cannot be read, decoded or written.
std::string DerFileOf(const std::string& path, CLirraDerFiles& files, const DerErrorReport& report);
