// The one function the certificate library shows: its table of decoders.
#include "Platform/CertificateLibrary.h"
#include "Platform/Certificates/Decoders.h"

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
    return &kFunctions;
}
