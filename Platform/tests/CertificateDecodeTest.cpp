// What the certificate pages read of certificate and key files, on keys and
// certificates that OpenSSL makes while the test runs.

#include "Platform/CertificateDecode.h"
#include "Platform/testsupport/TestCertificates.h"

#include <gtest/gtest.h>
#include <openssl/err.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

using namespace Platform;
using Platform::Test::CTestKey;
using Platform::Test::MakeTestCertificate;

namespace {

// Copies by the string's length and does not stop at a zero byte, so binary DER passes through
// whole.
std::vector<unsigned char> Bytes(const std::string& text) {
    return std::vector<unsigned char>(text.begin(), text.end());
}

// The bytes a file of these contents gives.
std::vector<unsigned char> FileBytes(const std::string& contents) {
    // A failure is recorded with its cause but does not stop the caller, which then goes on with
    // whatever bytes are here.
    std::vector<unsigned char> der;
    std::string error;
    EXPECT_TRUE(CertificateFileBytes(contents, der, error)) << error;
    return der;
}

TEST(CertificateDecode, ACertificateShowsItsSignatureAndItsSubject) {
    const CTestKey root(2048);
    const CTestKey small(1024);
    const Platform::Test::TestName issuer = {{"C", "JP"}, {"O", "Issuer Org"}, {"CN", "Issuing CA"}};
    // The bits expected are those of the key that signed, not of the key in the certificate: the
    // first row certifies a 1024-bit key but shows 2048, the size of its signer. A null signer
    // means the key signs its own certificate. The subject shows the values alone, in their order
    // and joined by commas, with quotes around a value that itself holds a comma.
    const struct {
        const char* what;
        const CTestKey& key;
        const CTestKey* signer;
        std::string digest;
        Platform::Test::TestName subject;
        std::string algorithm;
        int bits;
        std::string shown;
    } cases[] = {
        {"sha256, signed by another key: the subject, not the issuer",
         small,
         &root,
         "SHA256",
         {{"C", "JP"}, {"ST", "Tokyo"}, {"CN", "device.example"}},
         "sha256RSA",
         2048,
         "JP, Tokyo, device.example"},
        {"sha1, self-signed 1024 bits", small, nullptr, "SHA1", {{"CN", "Old"}}, "sha1RSA", 1024, "Old"},
        {"sha512", root, nullptr, "SHA512", {{"O", "Org"}, {"OU", "Unit"}}, "sha512RSA", 2048, "Org, Unit"},
        {"not in the short table: OpenSSL's long name",
         small,
         nullptr,
         "SHA3-256",
         {{"CN", "x"}},
         "RSA-SHA3-256",
         1024,
         "x"},
        {"values with separators and Japanese",
         small,
         nullptr,
         "SHA256",
         {{"O", "Kuvo, Inc."}, {"CN", "日本語の名前"}},
         "sha256RSA",
         1024,
         "\"Kuvo, Inc.\", 日本語の名前"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Platform::Test::TestCertificate made =
            MakeTestCertificate(c.key, c.subject, c.digest, c.signer, issuer);
        // PEM and the same certificate in DER give the same facts.
        for (const std::string& file : {made.pem, std::string(made.der.begin(), made.der.end())}) {
            // Fresh for each encoding, so facts left from the PEM pass cannot make the DER pass
            // succeed.
            CertificateFacts facts;
            std::string error;
            ASSERT_TRUE(DecodeCertificate(FileBytes(file), facts, error)) << error;
            EXPECT_EQ(facts.signatureAlgorithm, c.algorithm);
            EXPECT_EQ(facts.signatureBits, c.bits);
            EXPECT_EQ(facts.subject, c.shown);
        }
    }
}

TEST(CertificateDecode, ARsaKeyShowsItsSizeAndPublicExponent) {
    // Size and exponent both differ between the rows, so a fixed value for either would fail one
    // of them. The exponent is compared as decimal text.
    const struct {
        int bits;
        unsigned long exponent;
        std::string shown;
    } cases[] = {{1024, 65537, "65537"}, {2048, 3, "3"}};
    for (const auto& c : cases) {
        const CTestKey key(c.bits, c.exponent);
        // The PEM goes through CertificateFileBytes first while the DER is handed over directly;
        // both must end in the same facts.
        for (const std::vector<unsigned char>& der : {FileBytes(key.Pkcs1Pem()), key.Pkcs1Der()}) {
            RsaKeyFacts facts;
            std::string error;
            ASSERT_TRUE(DecodeRsaPrivateKey(der, facts, error)) << error;
            EXPECT_EQ(facts.bits, c.bits);
            EXPECT_EQ(facts.publicExponent, c.shown);
        }
    }
}

// Whatever is no such certificate or key is refused with a cause, never decoded as one.
TEST(CertificateDecode, WhatIsNoCertificateOrKeyIsRefusedWithACause) {
    const CTestKey key(1024);
    const Platform::Test::TestCertificate certificate = MakeTestCertificate(key, {{"CN", "c"}});
    // Half of the DER still starts like a certificate, but its outer length promises more bytes
    // than are there.
    std::vector<unsigned char> truncated = certificate.der;
    truncated.resize(truncated.size() / 2);
    // The flag picks the decoder, so the same kind of input can be tried on both sides: a key is
    // refused as a certificate and a certificate as a key. The byte strings contain zeros and
    // therefore state their length, as a plain literal would end at the first zero.
    const struct {
        const char* what;
        std::vector<unsigned char> bytes;
        bool certificate; // decoded as a certificate (else as a key)
    } cases[] = {
        {"a key as certificate", key.Pkcs1Der(), true},
        {"a truncated certificate", truncated, true},
        {"text", Bytes("hello"), true},
        {"nothing", {}, true},
        {"a certificate as key", certificate.der, false},
        {"a PKCS#8 key", FileBytes(key.Pkcs8Pem()), false},
        {"text as key", Bytes("hello"), false},
        {"nothing as key", {}, false},
        // PKCS#1 keys OpenSSL decodes, yet of modulus 0 and of public exponent 0.
        {"a key of modulus 0",
         Bytes(std::string("\x30\x1d\x02\x01\x00\x02\x01\x00\x02\x02\x0c\xa1\x02\x02\x0a\xc1\x02\x01\x3d"
                           "\x02\x01\x35\x02\x01\x35\x02\x01\x31\x02\x01\x26",
                           31)),
         false},
        {"a key of public exponent 0",
         Bytes(std::string("\x30\x1d\x02\x01\x00\x02\x02\x0c\xa1\x02\x01\x00\x02\x02\x0a\xc1\x02\x01\x3d"
                           "\x02\x01\x35\x02\x01\x35\x02\x01\x31\x02\x01\x26",
                           31)),
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts empty, so the check at the end of the loop proves that the refusal itself
        // supplied a cause. The facts must also stay at their empty values, leaving nothing half
        // decoded for a caller to show.
        std::string error;
        if (c.certificate) {
            CertificateFacts facts;
            EXPECT_FALSE(DecodeCertificate(c.bytes, facts, error));
            EXPECT_TRUE(facts.subject.empty());
        } else {
            RsaKeyFacts facts;
            EXPECT_FALSE(DecodeRsaPrivateKey(c.bytes, facts, error));
            EXPECT_EQ(facts.bits, 0);
        }
        EXPECT_FALSE(error.empty());
    }
}

TEST(CertificateDecode, AFileThatIsNoBase64TextIsItsOwnDer) {
    // Filled beforehand to show that the result replaces what the vector held and is not appended
    // to it.
    std::vector<unsigned char> der{1, 2, 3};
    std::string error;
    // The length is given because the last of the five bytes is zero and would otherwise be lost.
    const std::string binary("\x30\x03\x02\x01\x00", 5);
    ASSERT_TRUE(CertificateFileBytes(binary, der, error));
    EXPECT_EQ(std::string(der.begin(), der.end()), binary);
    // The eight Base64 characters with one padding sign stand for the same five bytes, so both
    // forms must end in the same DER.
    ASSERT_TRUE(CertificateFileBytes("MAMCAQA=\n", der, error)) << "Base64 without PEM lines";
    EXPECT_EQ(std::string(der.begin(), der.end()), binary);
}

TEST(CertificateDecode, TheViewerTextNamesTheCertificatesFields) {
    const CTestKey key(1024);
    const Platform::Test::TestCertificate made =
        MakeTestCertificate(key, {{"C", "JP"}, {"CN", "日本の証明書"}});
    std::string text;
    std::string error;
    ASSERT_TRUE(CertificateText(made.der, text, error)) << error;
    // Looks for single pieces and not for the whole text, so spacing and the values that change
    // from run to run, such as the key itself, do not matter.
    for (const char* part :
         {"Certificate:", "Subject:", "CN = 日本の証明書", "Signature Algorithm: sha256WithRSAEncryption",
          "Public-Key: (1024 bit)", "Exponent: 65537"})
        EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
    EXPECT_FALSE(CertificateText(key.Pkcs1Der(), text, error));
    EXPECT_FALSE(error.empty());
}

// What the bytes are, each kind only when one value of it fills them; the
// RSA key a PKCS#8 file wraps is the PKCS#1 key itself.
TEST(CertificateDecode, DescribeDerNamesWhatTheBytesAre) {
    const CTestKey rsa(1024);
    const CTestKey ec("P-256");
    const Platform::Test::TestCertificate certificate = MakeTestCertificate(rsa, {{"CN", "c"}});
    // The certificate inside is still complete, but it no longer fills the bytes, which is enough
    // to make the kind Unknown.
    std::vector<unsigned char> longer = certificate.der;
    longer.push_back(0);
    std::vector<unsigned char> truncated = rsa.Pkcs8Der();
    truncated.pop_back();
    // The RSA key is expected only where the bytes hold a private RSA key, and then in PKCS#1
    // form: the PKCS#1 row and the PKCS#8 row both give rsa.Pkcs1Der(). The algorithm is named for
    // unencrypted private keys alone and stays empty for certificates, public keys and encrypted
    // keys.
    const struct {
        const char* what;
        std::vector<unsigned char> bytes;
        DerKind kind;
        const char* algorithm;
        std::vector<unsigned char> rsaKey;
    } cases[] = {
        {"a certificate", certificate.der, DerKind::Certificate, "", {}},
        {"a certificate of an EC key",
         MakeTestCertificate(ec, {{"CN", "e"}}).der,
         DerKind::Certificate,
         "",
         {}},
        {"a PKCS#1 RSA key", rsa.Pkcs1Der(), DerKind::RsaPrivateKey, "RSA", rsa.Pkcs1Der()},
        {"a PKCS#8 RSA key", rsa.Pkcs8Der(), DerKind::Pkcs8PrivateKey, "RSA", rsa.Pkcs1Der()},
        {"a PKCS#8 EC key", ec.Pkcs8Der(), DerKind::Pkcs8PrivateKey, "EC", {}},
        {"a SEC 1 EC key", ec.Pkcs1Der(), DerKind::EcPrivateKey, "EC", {}},
        {"an encrypted key", rsa.EncryptedDer(), DerKind::EncryptedPrivateKey, "", {}},
        {"a public key", rsa.PublicDer(), DerKind::PublicKey, "", {}},
        {"a certificate with a byte more", longer, DerKind::Unknown, "", {}},
        {"a truncated PKCS#8 key", truncated, DerKind::Unknown, "", {}},
        // A PKCS#8 RSA key whose key has a modulus of 0: no key at all.
        {"a key of modulus 0",
         Bytes(std::string("0\x33\x02\x01\x00\x30\x0d\x06\x09\x2a\x86\x48\x86\xf7\x0d\x01\x01\x01\x05\x00"
                           "\x04\x1f\x30\x1d\x02\x01\x1d\x02\x01\x00\x02\x02\x0c\xa1\x02\x02\x0a\xc1\x02\x01"
                           "\x3d\x02\x01\x35\x02\x01\x35\x02\x01\x31\x02\x01\x26",
                           53)),
         DerKind::Unknown,
         "",
         {}},
        {"a SEQUENCE of one INTEGER",
         Bytes(std::string("\x30\x03\x02\x01\x00", 5)),
         DerKind::Unknown,
         "",
         {}},
        {"nothing", {}, DerKind::Unknown, "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DerContents contents;
        std::string error;
        // True even for bytes of no known kind and for no bytes at all; what was found is told by
        // the kind, not by the return value.
        ASSERT_TRUE(DescribeDer(c.bytes, contents, error)) << error;
        EXPECT_EQ(contents.kind, c.kind);
        EXPECT_EQ(contents.algorithm, c.algorithm);
        // Compared inside EXPECT_TRUE, since EXPECT_EQ would print the bytes of both keys when
        // they differ.
        EXPECT_TRUE(contents.rsaPrivateKey == c.rsaKey);
    }
}

// A certificate described again (validation, then generation) answers as
// the first time, after many others too; bytes that only begin with a
// described certificate are still no certificate.
TEST(CertificateDecode, DescribeDerAnswersTheSameWhenAskedAgain) {
    const CTestKey rsa(1024);
    // Ten certificates that differ in their name. Going through the whole list twice puts nine
    // others between the first and the second question about each.
    std::vector<std::vector<unsigned char>> certificates;
    for (int n = 0; n < 10; ++n)
        certificates.push_back(MakeTestCertificate(rsa, {{"CN", "c" + std::to_string(n)}}).der);
    // Begins with the first certificate and has one byte more. It is asked about after every
    // certificate, so also right after the one it begins with.
    std::vector<unsigned char> longer = certificates.front();
    longer.push_back(0);
    for (int round = 0; round < 2; ++round)
        for (const std::vector<unsigned char>& der : certificates) {
            SCOPED_TRACE(round);
            DerContents contents;
            // The stale text in both strings shows that a repeated answer clears them too, and not
            // only the first one.
            contents.algorithm = "left over";
            std::string error = "left over";
            ASSERT_TRUE(DescribeDer(der, contents, error));
            EXPECT_EQ(error, "");
            EXPECT_EQ(contents.kind, DerKind::Certificate);
            EXPECT_EQ(contents.algorithm, "");
            EXPECT_TRUE(contents.rsaPrivateKey.empty());
            // The same contents object still says Certificate from the call before, so the kind
            // has to be written anew.
            ASSERT_TRUE(DescribeDer(longer, contents, error)) << error;
            EXPECT_EQ(contents.kind, DerKind::Unknown);
        }
    // A key is never kept: its bytes are described anew each time.
    for (int round = 0; round < 2; ++round) {
        DerContents contents;
        std::string error;
        ASSERT_TRUE(DescribeDer(rsa.Pkcs1Der(), contents, error)) << error;
        EXPECT_EQ(contents.kind, DerKind::RsaPrivateKey);
        EXPECT_TRUE(contents.rsaPrivateKey == rsa.Pkcs1Der());
    }
}

// A certificate made over: its DER parsed, edited and signed again by key.
template <class Edit>
std::vector<unsigned char> Remade(const std::vector<unsigned char>& der, const CTestKey& key, Edit&& edit) {
    // d2i_X509 moves the pointer it is given past what it has read, so it gets a variable of its
    // own.
    const unsigned char* p = der.data();
    X509* certificate = d2i_X509(nullptr, &p, long(der.size()));
    EXPECT_NE(certificate, nullptr);
    if (!certificate)
        return {};
    // The edit comes before the signing so that the new signature covers the changed fields.
    edit(certificate);
    EXPECT_GT(X509_sign(certificate, static_cast<EVP_PKEY*>(key.Handle()), EVP_sha256()), 0);
    // With a null pointer here i2d_X509 allocates the buffer itself, and it must be released with
    // OPENSSL_free after the copy. A failed encoding has no positive length and gives an empty
    // vector.
    unsigned char* out = nullptr;
    const int length = i2d_X509(certificate, &out);
    std::vector<unsigned char> remade(out, out + (length > 0 ? length : 0));
    OPENSSL_free(out);
    X509_free(certificate);
    return remade;
}

// Whether d2i_X509 takes the bytes whole; the errors it queued cleared.
bool OpenSslParsesWhole(const std::vector<unsigned char>& bytes) {
    const unsigned char* p = bytes.data();
    X509* parsed = d2i_X509(nullptr, &p, long(bytes.size()));
    // Success alone is not enough: with a byte appended d2i_X509 still returns a certificate but
    // leaves p one byte before the end, and that counts as not whole.
    const bool whole = parsed && p == bytes.data() + bytes.size();
    X509_free(parsed);
    // A failed parse leaves errors in the thread's queue, which a later look at the queue would
    // take for those of DescribeDer.
    ERR_clear_error();
    return whole;
}

// Whether bytes are a certificate is told by the certificate's structure
// alone, its public key not decoded: the answer must be d2i_X509's on every
// byte of a certificate changed and on every part of it cut off, the key's
// bytes (a point off the curve, a key of no algorithm) included; for
// certificates of version 3 with and without extensions, and of version 1.
TEST(CertificateDecode, DescribeDerTellsACertificateAsOpenSslParsesOne) {
    const CTestKey ec("P-256");
    const CTestKey rsa(512);
    const std::vector<unsigned char> ecCertificate = MakeTestCertificate(ec, {{"CN", "c"}}).der;
    const std::vector<unsigned char> rsaCertificate = MakeTestCertificate(rsa, {{"CN", "c"}}).der;
    const std::vector<unsigned char> withExtensions = Remade(ecCertificate, ec, [](X509* certificate) {
        // X509_add1_ext_i2d encodes the value into the certificate and does not keep it, so each
        // structure is freed here after it is added. The 1 marks the extension as critical.
        BASIC_CONSTRAINTS* constraints = BASIC_CONSTRAINTS_new();
        constraints->ca = 1;
        EXPECT_EQ(X509_add1_ext_i2d(certificate, NID_basic_constraints, constraints, 1, 0), 1);
        BASIC_CONSTRAINTS_free(constraints);
        ASN1_BIT_STRING* usage = ASN1_BIT_STRING_new();
        ASN1_BIT_STRING_set_bit(usage, 5, 1); // keyCertSign
        EXPECT_EQ(X509_add1_ext_i2d(certificate, NID_key_usage, usage, 1, 0), 1);
        ASN1_BIT_STRING_free(usage);
    });
    // The version field counts from zero, so 0 means version 1. As the default it is left out of
    // the DER, which makes the certificate shorter.
    const std::vector<unsigned char> versionOne =
        Remade(rsaCertificate, rsa, [](X509* certificate) { X509_set_version(certificate, 0); });
    // Both edits must show in the size; otherwise the loop below would go over the same kind of
    // certificate again and prove nothing about the others.
    ASSERT_GT(withExtensions.size(), ecCertificate.size());
    ASSERT_LT(versionOne.size(), rsaCertificate.size());
    for (const std::vector<unsigned char>* certificate : {&ecCertificate, &rsaCertificate, &withExtensions, &versionOne}) {
        // Counts the inputs that OpenSSL accepts, to show after the loops that both answers really
        // occurred.
        int certificates = 0;
        const auto check = [&](const std::vector<unsigned char>& bytes, const std::string& what) {
            // OpenSSL is asked first because that helper empties the error queue. An error found
            // after DescribeDer is then its own.
            const bool expected = OpenSslParsesWhole(bytes);
            DerContents contents;
            std::string error;
            // An assertion in a lambda leaves only the lambda, so a failure here ends this one
            // check and the loops go on.
            ASSERT_TRUE(DescribeDer(bytes, contents, error)) << error;
            EXPECT_EQ(contents.kind == DerKind::Certificate, expected) << what;
            EXPECT_EQ(ERR_peek_error(), 0ul) << what << ": an error of its own is left queued";
            certificates += expected ? 1 : 0;
        };
        check(*certificate, "the certificate whole");
        for (size_t at = 0; at < certificate->size(); ++at) {
            // Flips the lowest bit, the highest bit or all eight: a byte 0x30 becomes 0x31, 0xB0
            // or 0xCF.
            for (const unsigned char change : {0x01, 0x80, 0xFF}) {
                // A new copy for each change, so just one byte differs from the certificate at a
                // time.
                std::vector<unsigned char> bytes = *certificate;
                bytes[at] ^= change;
                check(bytes, "byte " + std::to_string(at) + " changed by " + std::to_string(change));
            }
            // The lengths run from 0 to one less than the whole, so the empty input is covered as
            // well.
            check(std::vector<unsigned char>(certificate->begin(), certificate->begin() + long(at)),
                  "cut to " + std::to_string(at) + " bytes");
        }
        // The changes leave some certificates (in the key, the signature, a name) and break others.
        EXPECT_GT(certificates, 1);
        // A certificate of n bytes gives 3n changed inputs and the whole one, and no cut part
        // parses. If every change were accepted the count would be 3n + 1, so staying below 3n
        // shows that some were refused.
        EXPECT_LT(certificates, int(3 * certificate->size()));
    }
}

} // namespace
