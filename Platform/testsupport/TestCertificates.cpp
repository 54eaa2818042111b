#include "Platform/testsupport/TestCertificates.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include <stdexcept>

namespace Platform::Test {

namespace {

EVP_PKEY* Key(void* handle) {
    return static_cast<EVP_PKEY*>(handle);
}

std::string Drain(BIO* bio) {
    char* data = nullptr;
    const long length = BIO_get_mem_data(bio, &data);
    std::string text(data ? data : "", length > 0 ? size_t(length) : 0);
    BIO_free(bio);
    return text;
}

void AddEntries(X509_NAME* name, const TestName& entries) {
    for (const auto& [field, value] : entries)
        if (X509_NAME_add_entry_by_txt(name, field.c_str(), MBSTRING_UTF8,
                                       reinterpret_cast<const unsigned char*>(value.c_str()), -1, -1, 0) != 1)
            throw std::runtime_error("no such name entry: " + field);
}

} // namespace

CTestKey::CTestKey(int bits, unsigned long exponent) {
    EVP_PKEY_CTX* context = EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr);
    BIGNUM* e = BN_new();
    EVP_PKEY* key = nullptr;
    const bool made = context && e && BN_set_word(e, exponent) == 1 && EVP_PKEY_keygen_init(context) == 1 &&
                      EVP_PKEY_CTX_set_rsa_keygen_bits(context, bits) == 1 &&
                      EVP_PKEY_CTX_set1_rsa_keygen_pubexp(context, e) == 1 &&
                      EVP_PKEY_generate(context, &key) == 1;
    BN_free(e);
    EVP_PKEY_CTX_free(context);
    if (!made)
        throw std::runtime_error("no RSA key could be made");
    m_key = key;
}

CTestKey::CTestKey(const std::string& curve) {
    m_key = EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", curve.c_str());
    if (!m_key)
        throw std::runtime_error("no EC key could be made on " + curve);
}

CTestKey::~CTestKey() {
    EVP_PKEY_free(Key(m_key));
}

std::string CTestKey::Pkcs1Pem() const {
    BIO* out = BIO_new(BIO_s_mem());
    PEM_write_bio_PrivateKey_traditional(out, Key(m_key), nullptr, nullptr, 0, nullptr, nullptr);
    return Drain(out);
}

std::vector<unsigned char> CTestKey::Pkcs1Der() const {
    unsigned char* der = nullptr;
    const int length = i2d_PrivateKey(Key(m_key), &der);
    std::vector<unsigned char> bytes(der, der + (length > 0 ? length : 0));
    OPENSSL_free(der);
    return bytes;
}

std::string CTestKey::Pkcs8Pem() const {
    BIO* out = BIO_new(BIO_s_mem());
    PEM_write_bio_PrivateKey(out, Key(m_key), nullptr, nullptr, 0, nullptr, nullptr);
    return Drain(out);
}

std::vector<unsigned char> CTestKey::Pkcs8Der() const {
    BIO* out = BIO_new(BIO_s_mem());
    i2d_PKCS8PrivateKey_bio(out, Key(m_key), nullptr, nullptr, 0, nullptr, nullptr);
    const std::string der = Drain(out);
    return std::vector<unsigned char>(der.begin(), der.end());
}

std::string CTestKey::EncryptedPem() const {
    BIO* out = BIO_new(BIO_s_mem());
    char password[] = "secret";
    PEM_write_bio_PKCS8PrivateKey(out, Key(m_key), EVP_aes_128_cbc(), password, 6, nullptr, nullptr);
    return Drain(out);
}

std::vector<unsigned char> CTestKey::EncryptedDer() const {
    BIO* out = BIO_new(BIO_s_mem());
    char password[] = "secret";
    i2d_PKCS8PrivateKey_bio(out, Key(m_key), EVP_aes_128_cbc(), password, 6, nullptr, nullptr);
    const std::string der = Drain(out);
    return std::vector<unsigned char>(der.begin(), der.end());
}

std::string CTestKey::PublicPem() const {
    BIO* out = BIO_new(BIO_s_mem());
    PEM_write_bio_PUBKEY(out, Key(m_key));
    return Drain(out);
}

std::vector<unsigned char> CTestKey::PublicDer() const {
    unsigned char* der = nullptr;
    const int length = i2d_PUBKEY(Key(m_key), &der);
    std::vector<unsigned char> bytes(der, der + (length > 0 ? length : 0));
    OPENSSL_free(der);
    return bytes;
}

TestCertificate MakeTestCertificate(const CTestKey& key, const TestName& subject, const std::string& digest,
                                    const CTestKey* issuerKey, const TestName& issuer) {
    X509* certificate = X509_new();
    X509_set_version(certificate, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
    X509_gmtime_adj(X509_getm_notBefore(certificate), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 3600L * 24 * 365);
    X509_set_pubkey(certificate, Key(key.Handle()));
    AddEntries(X509_get_subject_name(certificate), subject);
    AddEntries(X509_get_issuer_name(certificate), issuerKey ? issuer : subject);
    const EVP_MD* md = EVP_get_digestbyname(digest.c_str());
    if (!md || X509_sign(certificate, Key((issuerKey ? issuerKey : &key)->Handle()), md) <= 0) {
        X509_free(certificate);
        throw std::runtime_error("the certificate could not be signed with " + digest);
    }
    TestCertificate made;
    BIO* out = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(out, certificate);
    made.pem = Drain(out);
    unsigned char* der = nullptr;
    const int length = i2d_X509(certificate, &der);
    made.der.assign(der, der + (length > 0 ? length : 0));
    OPENSSL_free(der);
    X509_free(certificate);
    return made;
}

} // namespace Platform::Test
