#pragma once

// Keys and certificates made by OpenSSL while a test runs, so that no
// private key is ever kept in the repository.

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Platform::Test {

// A key pair of its own: RSA, or EC on a named curve.
class CTestKey {
public:
    CTestKey(int bits, unsigned long exponent = 65537);
    explicit CTestKey(const std::string& curve);
    ~CTestKey();
    CTestKey(const CTestKey&) = delete;
    CTestKey& operator=(const CTestKey&) = delete;

    // The private key in its algorithm's own form (RSA: PKCS#1, "-----BEGIN
    // RSA PRIVATE KEY-----"; EC: SEC 1, "-----BEGIN EC PRIVATE KEY-----"),
    // as PEM text and as DER.
    std::string Pkcs1Pem() const;
    std::vector<unsigned char> Pkcs1Der() const;
    // As PKCS#8: "-----BEGIN PRIVATE KEY-----", and as DER.
    std::string Pkcs8Pem() const;
    std::vector<unsigned char> Pkcs8Der() const;
    // As encrypted PKCS#8 (AES-128, password "secret"): "-----BEGIN ENCRYPTED PRIVATE KEY-----", and as DER.
    std::string EncryptedPem() const;
    std::vector<unsigned char> EncryptedDer() const;
    // The public key: "-----BEGIN PUBLIC KEY-----" (SubjectPublicKeyInfo), and as DER.
    std::string PublicPem() const;
    std::vector<unsigned char> PublicDer() const;
    void* Handle() const { return m_key; } // the EVP_PKEY

private:
    void* m_key = nullptr;
};

// Subject or issuer entries in their order: (short name "CN", value in UTF-8).
using TestName = std::vector<std::pair<std::string, std::string>>;

struct TestCertificate {
    std::string pem;
    std::vector<unsigned char> der;
};

// A certificate of key's public half for subject, signed with digest
// ("SHA256", "SHA1" ...) by issuerKey under the issuer's name; self-signed
// when issuerKey is null.
TestCertificate MakeTestCertificate(const CTestKey& key, const TestName& subject,
                                    const std::string& digest = "SHA256", const CTestKey* issuerKey = nullptr,
                                    const TestName& issuer = {});

} // namespace Platform::Test
