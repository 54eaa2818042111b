#pragma once

// The certificate and PEM decoders live in a library of their own,
// libKuvoCertificates.so beside this platform library, the one part of the
// program linked to OpenSSL's crypto library: a run that decodes nothing
// never maps it. The decode functions of PemDecode.h and CertificateDecode.h
// load it the first time one of them is called, and reach it through the
// one table below.

#include "Platform/CertificateDecode.h"
#include "Platform/PemDecode.h"
#include "Platform/PlatformApi.h"

#include <cstddef>
#include <string>
#include <vector>

namespace Platform {

struct CertificateFunctions {
    // kCertificateFunctionsVersion and sizeof(CertificateFunctions) of the
    // library's build: a library of another build is refused.
    unsigned version;
    std::size_t size;
    PemDecodeResult (*decodePemOrBase64)(const std::string& contents, std::vector<unsigned char>& der,
                                         std::string& error);
    std::string (*cryptoErrorText)(unsigned long code);
    bool (*decodeCertificate)(const std::vector<unsigned char>& der, CertificateFacts& facts,
                              std::string& error);
    bool (*decodeRsaPrivateKey)(const std::vector<unsigned char>& der, RsaKeyFacts& facts,
                                std::string& error);
    bool (*certificateText)(const std::vector<unsigned char>& der, std::string& text, std::string& error);
    bool (*describeDer)(const std::vector<unsigned char>& der, DerContents& contents, std::string& error);
};

// Raised whenever an entry of the table changes its meaning or signature.
constexpr unsigned kCertificateFunctionsVersion = 2;

// The library's file name and the C function it hands its table out by.
constexpr const char kCertificateLibraryFile[] = "libKuvoCertificates.so";
constexpr const char kCertificateFunctionsSymbol[] = "KuvoCertificateFunctions";
using CertificateFunctionsEntry = const CertificateFunctions* (*)();

// The table of the certificate library in folder (a native path), loaded and
// kept for the rest of the process; null with the cause (UTF-8) when the
// library is not there, cannot be loaded or is not of this build.
PLATFORM_API const CertificateFunctions* LoadCertificateLibrary(const std::string& folder,
                                                                std::string& error);

// The table of the certificate library beside this platform library, loaded
// by the first call; every later call answers the same (the same cause
// included).
PLATFORM_API const CertificateFunctions* CertificateLibrary(std::string& error);

} // namespace Platform
