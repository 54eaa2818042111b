// Fuzz target of the certificate and key files' decoder: every input is
// decoded as the contents of such a file. Besides not crashing or leaking:
// decoded bytes are never empty, a failure always says why, and a text of
// Base64 alone decodes to the same bytes inside a PEM block.

#include "FuzzSupport.h"

#include "Platform/PemDecode.h"

#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string contents(reinterpret_cast<const char*>(data), size);
    std::vector<unsigned char> der;
    std::string error;
    const Platform::PemDecodeResult result = Platform::DecodePemOrBase64(contents, der, error);
    switch (result) {
    case Platform::PemDecodeResult::Decoded:
        fuzz::Expect(!der.empty(), "decoded to nothing");
        break;
    case Platform::PemDecodeResult::Failed:
        fuzz::Expect(!error.empty(), "a failure without a reason");
        break;
    case Platform::PemDecodeResult::NotBase64:
        break;
    }
    // Base64 alone and the same text as a PEM block hold the same bytes.
    if (result == Platform::PemDecodeResult::Decoded && contents.find("-----") == std::string::npos) {
        std::vector<unsigned char> block;
        const std::string pem = "-----BEGIN CERTIFICATE-----\n" + contents + "\n-----END CERTIFICATE-----\n";
        fuzz::Expect(Platform::DecodePemOrBase64(pem, block, error) == Platform::PemDecodeResult::Decoded &&
                         block == der,
                     "a PEM block decodes other bytes than its Base64 alone");
    }
    return 0;
}
