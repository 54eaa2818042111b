#pragma once

#include "Platform/Types.h"

#include <functional>
#include <string>
#include <vector>

// The DER files made for the generator scripts from certificate and key
// files: in a folder of the document's own that only this user can enter
// (0700), each file readable by this user alone (0600). The files hold
// private keys: they are removed, with the folder, when the script list that
// asked for them ends, when the document closes and when a signal ends the
// program (the platform's clean-up registry).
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
    int m_cleanup = -1;   // its registration for removal on a signal
};

// Why a certificate or key file cannot be used: a text of the plug-in's
// string table and its values.
struct CertificateProblem {
    UINT id = 0;
    std::vector<std::string> values;

    explicit operator bool() const { return id != 0; }
    // The certificate library cannot be used: the installation, not the file, is at fault.
    bool InInstallation() const;
    // In the plug-in's UI language.
    std::string Text() const;
};

// What a certificate or key file holds, as DecodeCertificateFile finds it.
enum class CertificateFileKind {
    Der,      // one DER value already: the file's own bytes
    Decoded,  // PEM, or Base64 without PEM lines: der holds the bytes
    Unusable, // problem says why
};

// PEM (one block: it must end, be unencrypted, carry no headers and hold
// Base64 of one DER value; a file of more blocks is Unusable), DER (one
// SEQUENCE filling the file) or plain Base64 of DER; anything else is
// Unusable, never passed on as DER. label: the PEM block's ("CERTIFICATE"),
// "" for the other forms.
CertificateFileKind DecodeCertificateFile(const std::string& contents, std::string& der,
                                          CertificateProblem& problem, std::string* label = nullptr);

// The slots of the SSL settings: the root and client certificates take an
// X.509 certificate each, the client keys an RSA private key each (the
// target reads PKCS#1).
enum class CertificateSlot { Certificate, PrivateKey };

// What a slot's file gives the target.
struct SlotDer {
    std::string der;       // the bytes the target gets (of a key: clear them when done)
    bool fileAsIs = false; // they are the file's own bytes, unchanged
};

// A certificate or key file's contents for its slot: DecodeCertificateFile,
// then the kind from the PEM label and the DER structure, which must agree
// with each other and with the slot. A PKCS#8 RSA key gives the PKCS#1 key it
// wraps. False with the problem otherwise.
bool DecodeSlotFile(const std::string& contents, CertificateSlot slot, SlotDer& out,
                    CertificateProblem& problem);

// Reports a certificate or key file that cannot be used (the text names it).
using DerErrorReport = std::function<void(const std::string& text)>;

// The path of a DER file with what the certificate or key file at path
// gives its slot (DecodeSlotFile): the file's own path when that is its own
// bytes, else a new file of files. The file is read as every file a project
// names (ZoltReadProjectFile). "" for an empty path, and "" with a report
// when the file cannot be read, decoded or written.
std::string DerFileOf(const std::string& path, CertificateSlot slot, CLirraDerFiles& files,
                      const DerErrorReport& report);
