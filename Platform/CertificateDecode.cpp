/*
 * Turns file contents into DER bytes and passes DER on to the decoders in the separately loaded
 * certificate library, reached through its function table. When that table is null, the call
 * returns false with the loader's cause. DescribeDer alone keeps state between calls: a short list
 * of certificates it has already recognised, shared by all threads under a mutex.
 */
#include "Platform/CertificateDecode.h"

#include "Platform/CertificateLibrary.h"
#include "Platform/Certificates/SignatureNames.h"
#include "Platform/PemDecode.h"

#include <algorithm>
#include <deque>
#include <mutex>
#include <string.h>

namespace Platform {

namespace {

// The certificates described lately. A project's certificates are described
// by its validation and again by its generation; bytes that are a
// certificate always are one, and hold nothing secret. A few are kept, the
// oldest going first.
constexpr std::size_t kRememberedCertificates = 8;

struct RememberedCertificates {
    std::mutex mutex;
    // Oldest at the front; read and changed only with the mutex held.
    std::deque<std::vector<unsigned char>> ders;
};

RememberedCertificates& Remembered() {
    static RememberedCertificates remembered;
    return remembered;
}

} // namespace

bool CertificateFileBytes(const std::string& contents, std::vector<unsigned char>& der, std::string& error) {
    error.clear();
    switch (DecodePemOrBase64(contents, der, error)) {
    case PemDecodeResult::Decoded:
        return true;
    // Contents that are no Base64 text pass through unchanged and unchecked; whether they are DER
    // shows only when they are decoded.
    case PemDecodeResult::NotBase64:
        der.assign(contents.begin(), contents.end());
        return true;
    case PemDecodeResult::Failed:
    default:
        der.clear();
        if (error.empty())
            error = "Base64 decoding failed";
        return false;
    }
}

// The facts are reset first, so a library that fails to load leaves none from an earlier call.
bool DecodeCertificate(const std::vector<unsigned char>& der, CertificateFacts& facts, std::string& error) {
    facts = CertificateFacts();
    const CertificateFunctions* functions = CertificateLibrary(error);
    return functions && functions->decodeCertificate(der, facts, error);
}

bool DecodeRsaPrivateKey(const std::vector<unsigned char>& der, RsaKeyFacts& facts, std::string& error) {
    facts = RsaKeyFacts();
    const CertificateFunctions* functions = CertificateLibrary(error);
    return functions && functions->decodeRsaPrivateKey(der, facts, error);
}

bool CertificateText(const std::vector<unsigned char>& der, std::string& text, std::string& error) {
    text.clear();
    const CertificateFunctions* functions = CertificateLibrary(error);
    return functions && functions->certificateText(der, text, error);
}

bool DescribeDer(const std::vector<unsigned char>& der, DerContents& contents, std::string& error) {
    // Zeroed before the assignment below, which would drop an earlier key without overwriting it.
    CleanseBytes(contents.rsaPrivateKey);
    contents = DerContents();
    RememberedCertificates& remembered = Remembered();
    if (!der.empty()) {
        const std::lock_guard<std::mutex> lock(remembered.mutex);
        // Whole contents are compared, so a hit means identical bytes, and the kind is all a
        // certificate's description holds.
        if (std::find(remembered.ders.begin(), remembered.ders.end(), der) != remembered.ders.end()) {
            error.clear();
            contents.kind = DerKind::Certificate;
            return true;
        }
    }
    // Decoding runs without the lock, so a slow parse holds up no other thread.
    const CertificateFunctions* functions = CertificateLibrary(error);
    if (!functions || !functions->describeDer(der, contents, error))
        return false;
    // Only certificates are remembered; private key bytes must not enter this list, which lives as
    // long as the process.
    if (contents.kind == DerKind::Certificate && !der.empty()) {
        const std::lock_guard<std::mutex> lock(remembered.mutex);
        // With eight held, a ninth drops the first one added; a hit does not renew an entry's
        // place.
        if (remembered.ders.size() == kRememberedCertificates)
            remembered.ders.pop_front();
        remembered.ders.push_back(der);
    }
    return true;
}

// explicit_bzero: zeros the compiler may not leave out as stores never read.
void CleanseBytes(std::vector<unsigned char>& bytes) {
    if (!bytes.empty())
        explicit_bzero(bytes.data(), bytes.size());
    // Clearing comes last, since it sets the size the zeroing relies on to 0.
    bytes.clear();
}

void CleanseBytes(std::string& bytes) {
    if (!bytes.empty())
        explicit_bzero(bytes.data(), bytes.size());
    bytes.clear();
}

} // namespace Platform
