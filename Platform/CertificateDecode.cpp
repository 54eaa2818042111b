#include "Platform/CertificateDecode.h"

#include "Platform/CertificateLibrary.h"
#include "Platform/Certificates/SignatureNames.h"
#include "Platform/PemDecode.h"

#include <string.h>

namespace Platform {

bool CertificateFileBytes(const std::string& contents, std::vector<unsigned char>& der, std::string& error) {
    error.clear();
    switch (DecodePemOrBase64(contents, der, error)) {
    case PemDecodeResult::Decoded:
        return true;
    case PemDecodeResult::NotBase64:
        der.assign(contents.begin(), contents.end());
        return true;
    case PemDecodeResult::Failed:
    default:
        der.clear();
        if (error.empty())
            error = "Base64 decoding failed";
        return false;
    }
}

bool DecodeCertificate(const std::vector<unsigned char>& der, CertificateFacts& facts, std::string& error) {
    facts = CertificateFacts();
    const CertificateFunctions* functions = CertificateLibrary(error);
    return functions && functions->decodeCertificate(der, facts, error);
}

bool DecodeRsaPrivateKey(const std::vector<unsigned char>& der, RsaKeyFacts& facts, std::string& error) {
    facts = RsaKeyFacts();
    const CertificateFunctions* functions = CertificateLibrary(error);
    return functions && functions->decodeRsaPrivateKey(der, facts, error);
}

bool CertificateText(const std::vector<unsigned char>& der, std::string& text, std::string& error) {
    text.clear();
    const CertificateFunctions* functions = CertificateLibrary(error);
    return functions && functions->certificateText(der, text, error);
}

bool DescribeDer(const std::vector<unsigned char>& der, DerContents& contents, std::string& error) {
    CleanseBytes(contents.rsaPrivateKey);
    contents = DerContents();
    const CertificateFunctions* functions = CertificateLibrary(error);
    return functions && functions->describeDer(der, contents, error);
}

// explicit_bzero: zeros the compiler may not leave out as stores never read.
void CleanseBytes(std::vector<unsigned char>& bytes) {
    if (!bytes.empty())
        explicit_bzero(bytes.data(), bytes.size());
    bytes.clear();
}

void CleanseBytes(std::string& bytes) {
    if (!bytes.empty())
        explicit_bzero(bytes.data(), bytes.size());
    bytes.clear();
}

} // namespace Platform
