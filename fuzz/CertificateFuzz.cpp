// Fuzz target of the certificate and key files the project's SSL settings
// name: every input is decoded as such a file (PEM, DER, Base64 alone) and
// for each slot, and as the DER bytes themselves. Besides not crashing or
// leaking: a slot gives the target its own kind only (a certificate slot an
// X.509 certificate, the key slot a PKCS#1 RSA key), the file's own bytes
// only when they are that already, and a refusal always says why.

#include "FuzzSupport.h"

#include "Plugins/Middle/LirraStd/Document/LirraDerFiles.h"
#include "Plugins/Middle/LirraStd/Model/LirraStdResourceTable.h"

#include "Platform/CertificateDecode.h"

#include <vector>

namespace {

std::vector<unsigned char> Bytes(const std::string& text) {
    return std::vector<unsigned char>(text.begin(), text.end());
}

Platform::DerKind KindOf(const std::string& der) {
    Platform::DerContents contents;
    std::string error;
    if (!Platform::DescribeDer(Bytes(der), contents, error))
        fuzz::Fail("the certificate library cannot be used");
    Platform::CleanseBytes(contents.rsaPrivateKey);
    return contents.kind;
}

void FileForms(const std::string& contents) {
    std::string der;
    CertificateProblem problem;
    std::string label;
    switch (DecodeCertificateFile(contents, der, problem, &label)) {
    case CertificateFileKind::Decoded:
        fuzz::Expect(!problem && !der.empty() && der[0] == 0x30, "decoded to no DER value");
        break;
    case CertificateFileKind::Der:
        fuzz::Expect(!problem && der.empty() && label.empty(), "DER as it is, yet bytes or a label given");
        break;
    case CertificateFileKind::Unusable:
        fuzz::Expect(problem && der.empty() && label.empty(), "unusable without a reason, or with bytes");
        fuzz::Expect(!problem.Text().empty(), "a reason without a text");
        break;
    }
}

void Slot(const std::string& contents, CertificateSlot slot) {
    SlotDer out;
    CertificateProblem problem;
    if (!DecodeSlotFile(contents, slot, out, problem)) {
        fuzz::Expect(problem && out.der.empty() && !out.fileAsIs, "refused without a reason, or with bytes");
        return;
    }
    fuzz::Expect(!problem && !out.der.empty(), "taken without bytes");
    fuzz::Expect(!out.fileAsIs || out.der == contents, "the file's own bytes are other bytes");
    std::string error;
    if (slot == CertificateSlot::Certificate) {
        fuzz::Expect(KindOf(out.der) == Platform::DerKind::Certificate,
                     "a certificate slot gives no certificate");
        Platform::CertificateFacts facts;
        fuzz::Expect(Platform::DecodeCertificate(Bytes(out.der), facts, error),
                     "its certificate cannot be shown");
        std::string text;
        fuzz::Expect(Platform::CertificateText(Bytes(out.der), text, error), "its certificate has no text");
    } else {
        fuzz::Expect(KindOf(out.der) == Platform::DerKind::RsaPrivateKey,
                     "the key slot gives no PKCS#1 RSA key");
        Platform::RsaKeyFacts facts;
        fuzz::Expect(Platform::DecodeRsaPrivateKey(Bytes(out.der), facts, error) && facts.bits > 0,
                     "its key cannot be decoded");
    }
    Platform::CleanseBytes(out.der);
}

// The input as DER: an RSA key of any form gives its PKCS#1 key, which is one.
void Der(const std::string& contents) {
    Platform::DerContents what;
    std::string error;
    if (!Platform::DescribeDer(Bytes(contents), what, error))
        fuzz::Fail("the certificate library cannot be used");
    const bool rsa = what.kind == Platform::DerKind::RsaPrivateKey ||
                     (what.kind == Platform::DerKind::Pkcs8PrivateKey && what.algorithm == "RSA");
    fuzz::Expect(rsa == !what.rsaPrivateKey.empty(),
                 "an RSA key without its PKCS#1 key, or another with one");
    if (rsa) {
        Platform::RsaKeyFacts facts;
        fuzz::Expect(Platform::DecodeRsaPrivateKey(what.rsaPrivateKey, facts, error),
                     "its PKCS#1 key is none");
    }
    if (what.kind == Platform::DerKind::Certificate) {
        Platform::CertificateFacts facts;
        fuzz::Expect(Platform::DecodeCertificate(Bytes(contents), facts, error),
                     "a certificate that is none");
    }
    Platform::CleanseBytes(what.rsaPrivateKey);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    // The plug-in's texts, which the reasons are.
    LirraStdRegisterResources();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string contents(reinterpret_cast<const char*>(data), size);
    FileForms(contents);
    Slot(contents, CertificateSlot::Certificate);
    Slot(contents, CertificateSlot::PrivateKey);
    Der(contents);
    return 0;
}
