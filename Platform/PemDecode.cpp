/*
 * Passes both calls on to the function table from CertificateLibrary; when there is no table, they
 * answer Failed and an empty string.
 */
#include "Platform/PemDecode.h"

#include "Platform/CertificateLibrary.h"

namespace Platform {

PemDecodeResult DecodePemOrBase64(const std::string& contents, std::vector<unsigned char>& der,
                                  std::string& error) {
    const CertificateFunctions* functions = CertificateLibrary(error);
    if (!functions) {
        der.clear();
        return PemDecodeResult::Failed;
    }
    return functions->decodePemOrBase64(contents, der, error);
}

std::string CryptoErrorText(unsigned long code) {
    // Zero is OpenSSL's code for no error, answered without asking for the library.
    if (code == 0)
        return "";
    std::string error;
    const CertificateFunctions* functions = CertificateLibrary(error);
    return functions ? functions->cryptoErrorText(code) : std::string();
}

} // namespace Platform
