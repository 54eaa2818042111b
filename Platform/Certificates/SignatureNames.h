#pragma once

// The names the signature algorithms are commonly shown by, for the platform
// layer and the certificate library alike (each holds its own copy).

#include <string>

namespace Platform::Certificates {

struct OidName {
    const char* oid;
    const char* name;
};

inline constexpr OidName kSignatureNames[] = {
    {"1.2.840.113549.1.1.2", "md2RSA"},
    {"1.2.840.113549.1.1.4", "md5RSA"},
    {"1.2.840.113549.1.1.5", "sha1RSA"},
    {"1.2.840.113549.1.1.10", "RSASSA-PSS"},
    {"1.2.840.113549.1.1.11", "sha256RSA"},
    {"1.2.840.113549.1.1.12", "sha384RSA"},
    {"1.2.840.113549.1.1.13", "sha512RSA"},
    {"1.2.840.113549.1.1.14", "sha224RSA"},
    {"1.2.840.10040.4.3", "sha1DSA"},
    {"1.2.840.10045.4.1", "sha1ECDSA"},
    {"1.2.840.10045.4.3.1", "sha224ECDSA"},
    {"1.2.840.10045.4.3.2", "sha256ECDSA"},
    {"1.2.840.10045.4.3.3", "sha384ECDSA"},
    {"1.2.840.10045.4.3.4", "sha512ECDSA"},
    {"1.3.101.112", "Ed25519"},
    {"1.3.101.113", "Ed448"},
};

// The display name of a signature algorithm by its dotted number; "" when
// the table lacks it.
inline std::string SignatureDisplayName(const std::string& oid) {
    for (const OidName& entry : kSignatureNames)
        if (oid == entry.oid)
            return entry.name;
    return "";
}

} // namespace Platform::Certificates
