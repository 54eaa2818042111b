#pragma once

// Keys and certificates made by OpenSSL while a test runs, so that no
// private key is ever kept in the repository.

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Platform::Test {

// An RSA key pair of its own.
class CTestKey {
public:
    CTestKey(int bits, unsigned long exponent = 65537);
    ~CTestKey();
    CTestKey(const CTestKey&) = delete;
    CTestKey& operator=(const CTestKey&) = delete;

    // The private key as PKCS#1: "-----BEGIN RSA PRIVATE KEY-----" text, and as DER.
    std::string Pkcs1Pem() const;
    std::vector<unsigned char> Pkcs1Der() const;
    // As PKCS#8: "-----BEGIN PRIVATE KEY-----".
    std::string Pkcs8Pem() const;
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
