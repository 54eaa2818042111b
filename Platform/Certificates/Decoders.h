#pragma once

// The decoders of libKuvoCertificates.so, which hands them out by the table
// of Platform/CertificateLibrary.h; they behave as the functions of the same
// names in PemDecode.h and CertificateDecode.h describe.

#include "Platform/CertificateDecode.h"
#include "Platform/PemDecode.h"

#include <string>
#include <vector>

namespace Platform::Certificates {

PemDecodeResult DecodePemOrBase64(const std::string& contents, std::vector<unsigned char>& der,
                                  std::string& error);
std::string CryptoErrorText(unsigned long code);
bool DecodeCertificate(const std::vector<unsigned char>& der, CertificateFacts& facts, std::string& error);
bool DecodeRsaPrivateKey(const std::vector<unsigned char>& der, RsaKeyFacts& facts, std::string& error);
bool CertificateText(const std::vector<unsigned char>& der, std::string& text, std::string& error);
bool DescribeDer(const std::vector<unsigned char>& der, DerContents& contents, std::string& error);

} // namespace Platform::Certificates
