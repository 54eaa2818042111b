#include "Platform/PemDecode.h"

#include <gtest/gtest.h>

using Platform::DecodePemOrBase64;
using Platform::PemDecodeResult;

namespace {

std::string Bytes(const std::vector<unsigned char>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

} // namespace

TEST(PemDecode, Base64TextGivesItsBytesAnythingElseIsTakenAsIs) {
    // "0\x82\x01\n" and so on stand for the start of a DER certificate.
    const std::string der("0\x82\x01\x0a\x02\x01\x00", 7);
    const struct {
        const char* what;
        std::string contents;
        PemDecodeResult result;
        std::string bytes;
    } cases[] = {
        {"PEM frame", "-----BEGIN CERTIFICATE-----\nMIIBCgIBAA==\n-----END CERTIFICATE-----\n",
         PemDecodeResult::Decoded, der},
        {"PEM frame with CRLF, blanks and lines around it",
         "Bag Attributes\r\n  localKeyID: 01\r\n-----BEGIN PRIVATE KEY----- \r\n MIIB\r\nCgIB\r\n"
         "AA==\r\n-----END PRIVATE KEY-----\r\ntrailing text\r\n",
         PemDecodeResult::Decoded, der},
        {"the first of two frames",
         "-----BEGIN A-----\nTWE=\n-----END A-----\n-----BEGIN B-----\nTQ==\n-----END B-----\n",
         PemDecodeResult::Decoded, "Ma"},
        {"whole file of Base64 in lines", "MIIB\nCgIB\nAA==\n", PemDecodeResult::Decoded, der},
        {"one padding letter", "TWE=", PemDecodeResult::Decoded, "Ma"},
        {"no padding", "TWFu", PemDecodeResult::Decoded, "Man"},
        {"DER file", der, PemDecodeResult::NotBase64, ""},
        {"empty file", "", PemDecodeResult::NotBase64, ""},
        {"blanks only", " \r\n\t", PemDecodeResult::NotBase64, ""},
        {"BEGIN without END", "-----BEGIN CERTIFICATE-----\nMIIBCgIBAA==\n", PemDecodeResult::NotBase64, ""},
        {"END before BEGIN", "-----END X-----\nTWFu\n-----BEGIN X-----\n", PemDecodeResult::NotBase64, ""},
        {"frame with a header line in it",
         "-----BEGIN RSA PRIVATE KEY-----\nProc-Type: 4,ENCRYPTED\n\nTWFu\n-----END RSA PRIVATE KEY-----\n",
         PemDecodeResult::NotBase64, ""},
        {"letters not in groups of four", "TWF", PemDecodeResult::NotBase64, ""},
        {"padding inside", "TQ==TWFu", PemDecodeResult::NotBase64, ""},
        {"three padding letters", "T===", PemDecodeResult::NotBase64, ""},
        {"padding only", "====", PemDecodeResult::NotBase64, ""},
        {"URL-safe letters", "TW-u", PemDecodeResult::NotBase64, ""},
        {"empty frame", "-----BEGIN X-----\n-----END X-----\n", PemDecodeResult::NotBase64, ""},
    };
    for (const auto& c : cases) {
        std::vector<unsigned char> bytes{1, 2, 3};
        std::string error = "old";
        EXPECT_EQ(DecodePemOrBase64(c.contents, bytes, error), c.result) << c.what;
        EXPECT_EQ(Bytes(bytes), c.bytes) << c.what;
        EXPECT_EQ(error, "") << c.what;
    }
}
