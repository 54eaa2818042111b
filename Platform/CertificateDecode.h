#pragma once

// What the certificate pages show of a certificate or an RSA private key
// file, and the text form of a certificate for its viewer. Everything is
// decoded in memory; nothing is written anywhere.

#include "Platform/PlatformApi.h"

#include <string>
#include <vector>

namespace Platform {

// The DER bytes of a certificate or key file: the Base64 text (with or
// without PEM lines) decoded; a file that is no Base64 text is taken as DER
// itself. False with the cause (UTF-8) when Base64 text cannot be decoded.
PLATFORM_API bool CertificateFileBytes(const std::string& contents, std::vector<unsigned char>& der,
                                       std::string& error);

struct CertificateFacts {
    // The signature algorithm's display name ("sha256RSA"); OpenSSL's long
    // name of an algorithm the short table lacks; its dotted number when
    // OpenSSL has no name either.
    std::string signatureAlgorithm;
    // The signature's length in bits (its bytes, less the unused bits).
    int signatureBits = 0;
    // The subject's values in encoded order, joined by ", " (the values of
    // one multi-valued entry by " + "); a value with a separator or a quote
    // in it is quoted. UTF-8.
    std::string subject;
};

// An X.509 certificate (DER): true with its facts, else false with the cause (UTF-8).
PLATFORM_API bool DecodeCertificate(const std::vector<unsigned char>& der, CertificateFacts& facts,
                                    std::string& error);

struct RsaKeyFacts {
    int bits = 0;
    std::string publicExponent; // decimal
};

// A PKCS#1 RSA private key (DER, "RSA PRIVATE KEY"): true with its size and
// public exponent, else false with the cause (UTF-8). The key itself is
// dropped at once.
PLATFORM_API bool DecodeRsaPrivateKey(const std::vector<unsigned char>& der, RsaKeyFacts& facts,
                                      std::string& error);

// The certificate's text form (every field, as OpenSSL prints it; UTF-8):
// true, else false with the cause.
PLATFORM_API bool CertificateText(const std::vector<unsigned char>& der, std::string& text,
                                  std::string& error);

// What one DER value is, as the SSL settings' certificate and key slots
// need to know it. Each kind counts only when one value of it fills the bytes.
enum class DerKind {
    Unknown,             // none of the kinds below
    Certificate,         // an X.509 certificate
    RsaPrivateKey,       // a PKCS#1 RSAPrivateKey ("RSA PRIVATE KEY")
    Pkcs8PrivateKey,     // a PKCS#8 PrivateKeyInfo ("PRIVATE KEY") of any algorithm
    EncryptedPrivateKey, // a PKCS#8 EncryptedPrivateKeyInfo ("ENCRYPTED PRIVATE KEY")
    EcPrivateKey,        // a SEC 1 ECPrivateKey ("EC PRIVATE KEY")
    PublicKey,           // a SubjectPublicKeyInfo or a PKCS#1 RSAPublicKey
};

struct DerContents {
    DerKind kind = DerKind::Unknown;
    // The algorithm of a private key ("RSA", "EC", "Ed25519", ...); "" for the other kinds.
    std::string algorithm;
    // The PKCS#1 RSAPrivateKey of an RSA private key: the bytes themselves,
    // or the key a PKCS#8 one wraps; empty for every other kind. Key bytes:
    // CleanseBytes them when done.
    std::vector<unsigned char> rsaPrivateKey;
};

// The kind of the DER bytes (Unknown for anything else): true, else false
// with the cause (UTF-8) when the decoders cannot be used.
PLATFORM_API bool DescribeDer(const std::vector<unsigned char>& der, DerContents& contents,
                              std::string& error);

// Overwrites the bytes with zeros before they go (a key file's contents).
PLATFORM_API void CleanseBytes(std::vector<unsigned char>& bytes);
PLATFORM_API void CleanseBytes(std::string& bytes);

} // namespace Platform
