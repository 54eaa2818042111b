// The one function the certificate library shows: its table of decoders.
#include "Platform/CertificateLibrary.h"
#include "Platform/Certificates/Decoders.h"

#include <openssl/crypto.h>

namespace {

const Platform::CertificateFunctions kFunctions = {
    Platform::kCertificateFunctionsVersion,     sizeof(Platform::CertificateFunctions),
    &Platform::Certificates::DecodePemOrBase64, &Platform::Certificates::CryptoErrorText,
    &Platform::Certificates::DecodeCertificate, &Platform::Certificates::DecodeRsaPrivateKey,
    &Platform::Certificates::CertificateText,   &Platform::Certificates::DescribeDer,
};

} // namespace

extern "C" __attribute__((visibility("default"))) const Platform::CertificateFunctions*
KuvoCertificateFunctions() {
    // Certificates and keys are only read here, never used: nothing the
    // system's OpenSSL configuration sets (providers, policies, names of
    // further objects) bears on that, and reading it cost as much as the
    // rest of a certificate's check. Asked before any other use of the
    // library, which would read it.
    OPENSSL_init_crypto(OPENSSL_INIT_NO_LOAD_CONFIG, nullptr);
    return &kFunctions;
}
