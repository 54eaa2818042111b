#include "Platform/Certificates/Decoders.h"
#include "Platform/Certificates/SignatureNames.h"

#include <openssl/asn1.h>
#include <openssl/asn1t.h>
#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/crypto.h>
#include <openssl/decoder.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/objects.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include <memory>

namespace Platform::Certificates {

namespace {

struct Deleter {
    void operator()(X509* x) const { X509_free(x); }
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
    void operator()(OSSL_DECODER_CTX* c) const { OSSL_DECODER_CTX_free(c); }
    void operator()(BIO* b) const { BIO_free(b); }
    void operator()(BIGNUM* n) const { BN_free(n); }
    void operator()(PKCS8_PRIV_KEY_INFO* p) const { PKCS8_PRIV_KEY_INFO_free(p); }
    void operator()(X509_SIG* s) const { X509_SIG_free(s); }
};
template <class T> using Owned = std::unique_ptr<T, Deleter>;

// The first error OpenSSL queued (the root cause), else fallback; the queue emptied.
std::string Cause(const char* fallback) {
    const unsigned long code = ERR_get_error();
    std::string text = code ? CryptoErrorText(code) : std::string();
    ERR_clear_error();
    return text.empty() ? fallback : text;
}

Owned<X509> ParseCertificate(const std::vector<unsigned char>& der, std::string& error) {
    ERR_clear_error();
    const unsigned char* p = der.data();
    Owned<X509> certificate(der.empty() ? nullptr : d2i_X509(nullptr, &p, long(der.size())));
    if (!certificate)
        error = Cause("not an X.509 certificate");
    return certificate;
}

// A value as a name string shows it: quoted when a separator, a quote or
// blanks at its ends would make it ambiguous.
std::string NameValue(const std::string& value) {
    const bool quote = value.find_first_of(",+=\"\n<>#;") != std::string::npos ||
                       (!value.empty() && (value.front() == ' ' || value.back() == ' '));
    if (!quote)
        return value;
    std::string quoted = "\"";
    for (char c : value) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

// The shape of a PKCS#1 RSAPrivateKey: a SEQUENCE whose first two elements
// are INTEGERs (version, modulus). A PKCS#8 PrivateKeyInfo has its
// algorithm's SEQUENCE second, and OpenSSL's decoders would take it too.
bool IsPkcs1Shape(const std::vector<unsigned char>& der) {
    const unsigned char* p = der.data();
    long length = 0;
    int tag = 0;
    int xclass = 0;
    const long size = long(der.size());
    if (size == 0 || (ASN1_get_object(&p, &length, &tag, &xclass, size) & 0x80) || tag != V_ASN1_SEQUENCE)
        return false;
    const unsigned char* end = p + length;
    for (int element = 0; element < 2; ++element) {
        if (p >= end || (ASN1_get_object(&p, &length, &tag, &xclass, end - p) & 0x80) ||
            tag != V_ASN1_INTEGER || xclass != V_ASN1_UNIVERSAL)
            return false;
        p += length;
    }
    return true;
}

// A key of the given type whose type-specific DER ("RSA": PKCS#1, "EC": SEC 1)
// fills the bytes; null otherwise.
Owned<EVP_PKEY> DecodeWholeKey(const std::vector<unsigned char>& der, const char* type, int selection) {
    EVP_PKEY* key = nullptr;
    Owned<OSSL_DECODER_CTX> decoder(
        OSSL_DECODER_CTX_new_for_pkey(&key, "DER", "type-specific", type, selection, nullptr, nullptr));
    const unsigned char* p = der.data();
    size_t left = der.size();
    const bool decoded = !der.empty() && decoder && OSSL_DECODER_from_data(decoder.get(), &p, &left) == 1;
    Owned<EVP_PKEY> owned(key);
    if (!decoded || left != 0)
        owned.reset();
    return owned;
}

// A PKCS#1 RSA private key filling the bytes, with a modulus and a public
// exponent above 0; null otherwise. Read by d2i_RSAPrivateKey, which is what
// the provider's decoder of type-specific RSA DER calls too: setting up that
// decoder looks up every decoder of the library, about a million instructions
// a key, where the read itself takes a few thousand.
Owned<EVP_PKEY> DecodeRsaKey(const std::vector<unsigned char>& der) {
    if (!IsPkcs1Shape(der))
        return Owned<EVP_PKEY>();
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    const unsigned char* p = der.data();
    RSA* rsa = d2i_RSAPrivateKey(nullptr, &p, long(der.size()));
    const BIGNUM* exponent = nullptr;
    if (rsa)
        RSA_get0_key(rsa, nullptr, &exponent, nullptr);
    Owned<EVP_PKEY> key;
    if (rsa && p == der.data() + der.size() && RSA_bits(rsa) > 0 && exponent && !BN_is_zero(exponent) &&
        !BN_is_negative(exponent)) {
        key.reset(EVP_PKEY_new());
        if (key && EVP_PKEY_assign_RSA(key.get(), rsa) == 1)
            rsa = nullptr; // the key owns it
        else
            key.reset();
    }
    RSA_free(rsa);
#pragma GCC diagnostic pop
    return key;
}

// The name a key's algorithm is commonly known by; OpenSSL's short name, or
// the dotted number, for the others.
std::string KeyAlgorithmName(const ASN1_OBJECT* object) {
    static const struct {
        int nid;
        const char* name;
    } kNames[] = {
        {NID_rsaEncryption, "RSA"}, {NID_rsassaPss, "RSA-PSS"}, {NID_X9_62_id_ecPublicKey, "EC"},
        {NID_ED25519, "Ed25519"},   {NID_ED448, "Ed448"},       {NID_X25519, "X25519"},
        {NID_X448, "X448"},         {NID_dsa, "DSA"},           {NID_dhKeyAgreement, "DH"},
    };
    const int nid = OBJ_obj2nid(object);
    for (const auto& entry : kNames)
        if (entry.nid == nid)
            return entry.name;
    const char* shortName = nid != NID_undef ? OBJ_nid2sn(nid) : nullptr;
    if (shortName)
        return shortName;
    char oid[128] = "";
    OBJ_obj2txt(oid, sizeof oid, object, 1);
    return oid;
}

} // namespace

bool DecodeCertificate(const std::vector<unsigned char>& der, CertificateFacts& facts, std::string& error) {
    facts = CertificateFacts();
    error.clear();
    Owned<X509> certificate = ParseCertificate(der, error);
    if (!certificate)
        return false;

    const ASN1_BIT_STRING* signature = nullptr;
    const X509_ALGOR* algorithm = nullptr;
    X509_get0_signature(&signature, &algorithm, certificate.get());
    const ASN1_OBJECT* object = nullptr;
    if (algorithm)
        X509_ALGOR_get0(&object, nullptr, nullptr, algorithm);
    if (object) {
        char oid[128] = "";
        OBJ_obj2txt(oid, sizeof oid, object, 1);
        facts.signatureAlgorithm = SignatureDisplayName(oid);
        if (facts.signatureAlgorithm.empty()) {
            const int nid = OBJ_obj2nid(object);
            const char* longName = nid != NID_undef ? OBJ_nid2ln(nid) : nullptr;
            facts.signatureAlgorithm = longName ? longName : oid;
        }
    }
    if (signature) {
        const long unused = (signature->flags & ASN1_STRING_FLAG_BITS_LEFT) ? (signature->flags & 0x07) : 0;
        facts.signatureBits = int(long(ASN1_STRING_length(signature)) * 8 - unused);
    }

    const X509_NAME* subject = X509_get_subject_name(certificate.get());
    const int count = subject ? X509_NAME_entry_count(subject) : 0;
    int lastSet = -1;
    for (int i = 0; i < count; ++i) {
        const X509_NAME_ENTRY* entry = X509_NAME_get_entry(subject, i);
        unsigned char* utf8 = nullptr;
        const int length = ASN1_STRING_to_UTF8(&utf8, X509_NAME_ENTRY_get_data(entry));
        const std::string value =
            length >= 0 ? std::string(reinterpret_cast<char*>(utf8), size_t(length)) : "";
        OPENSSL_free(utf8);
        const int set = X509_NAME_ENTRY_set(entry);
        if (i > 0)
            facts.subject += set == lastSet ? " + " : ", ";
        facts.subject += NameValue(value);
        lastSet = set;
    }
    ERR_clear_error();
    return true;
}

bool DecodeRsaPrivateKey(const std::vector<unsigned char>& der, RsaKeyFacts& facts, std::string& error) {
    facts = RsaKeyFacts();
    error.clear();
    ERR_clear_error();
    Owned<EVP_PKEY> owned = DecodeRsaKey(der);
    if (!owned) {
        error = Cause("not a PKCS#1 RSA private key");
        return false;
    }
    BIGNUM* exponent = nullptr;
    if (EVP_PKEY_get_bn_param(owned.get(), OSSL_PKEY_PARAM_RSA_E, &exponent) != 1 || !exponent) {
        error = Cause("the key has no public exponent");
        return false;
    }
    Owned<BIGNUM> e(exponent);
    char* text = BN_bn2dec(e.get());
    facts.publicExponent = text ? text : "";
    OPENSSL_free(text);
    facts.bits = EVP_PKEY_get_bits(owned.get());
    ERR_clear_error();
    return true;
}

namespace {

// An X.509 certificate's structure as d2i_X509 reads it, the same types in
// the same places, with its subject's public key kept as the algorithm and
// bits of the key. Whether bytes are a certificate is asked of this: OpenSSL's
// own certificate type decodes the public key on the way, opportunistically
// (the outcome never decides the parse), and the first such decode sets up
// every key decoder of the library context, which costs more than a hundred
// parses.
struct CertificateKey {
    X509_ALGOR* algorithm;
    ASN1_BIT_STRING* key;
};
struct CertificateBody {
    ASN1_INTEGER* version;
    ASN1_INTEGER* serialNumber;
    X509_ALGOR* signature;
    X509_NAME* issuer;
    X509_VAL* validity;
    X509_NAME* subject;
    CertificateKey* key;
    ASN1_BIT_STRING* issuerUID;
    ASN1_BIT_STRING* subjectUID;
    STACK_OF(X509_EXTENSION) * extensions;
};
struct CertificateStructure {
    CertificateBody* body;
    X509_ALGOR* signatureAlgorithm;
    ASN1_BIT_STRING* signature;
};

ASN1_SEQUENCE(CertificateKey) = {
    ASN1_SIMPLE(CertificateKey, algorithm, X509_ALGOR),
    ASN1_SIMPLE(CertificateKey, key, ASN1_BIT_STRING),
} ASN1_SEQUENCE_END(CertificateKey)

ASN1_SEQUENCE(CertificateBody) = {
    ASN1_EXP_OPT(CertificateBody, version, ASN1_INTEGER, 0),
    ASN1_SIMPLE(CertificateBody, serialNumber, ASN1_INTEGER),
    ASN1_SIMPLE(CertificateBody, signature, X509_ALGOR),
    ASN1_SIMPLE(CertificateBody, issuer, X509_NAME),
    ASN1_SIMPLE(CertificateBody, validity, X509_VAL),
    ASN1_SIMPLE(CertificateBody, subject, X509_NAME),
    ASN1_SIMPLE(CertificateBody, key, CertificateKey),
    ASN1_IMP_OPT(CertificateBody, issuerUID, ASN1_BIT_STRING, 1),
    ASN1_IMP_OPT(CertificateBody, subjectUID, ASN1_BIT_STRING, 2),
    ASN1_EXP_SEQUENCE_OF_OPT(CertificateBody, extensions, X509_EXTENSION, 3),
} ASN1_SEQUENCE_END(CertificateBody)

ASN1_SEQUENCE(CertificateStructure) = {
    ASN1_SIMPLE(CertificateStructure, body, CertificateBody),
    ASN1_SIMPLE(CertificateStructure, signatureAlgorithm, X509_ALGOR),
    ASN1_SIMPLE(CertificateStructure, signature, ASN1_BIT_STRING),
} ASN1_SEQUENCE_END(CertificateStructure)

// Whether the bytes are one X.509 certificate, as d2i_X509 parses one.
bool IsCertificate(const unsigned char* begin, long size) {
    const unsigned char* p = begin;
    ASN1_VALUE* parsed = ASN1_item_d2i(nullptr, &p, size, ASN1_ITEM_rptr(CertificateStructure));
    const bool whole = parsed && p == begin + size;
    ASN1_item_free(parsed, ASN1_ITEM_rptr(CertificateStructure));
    return whole;
}

} // namespace

bool DescribeDer(const std::vector<unsigned char>& der, DerContents& contents, std::string& error) {
    contents = DerContents();
    error.clear();
    const unsigned char* const begin = der.data();
    const long size = long(der.size());
    const unsigned char* const end = begin + der.size();
    const unsigned char* p = begin;
    if (der.empty()) {
        return true;
    }
    // A certificate is told without the error queue: a parse that succeeds
    // queues nothing, and the queue's first use in a thread loads every error
    // text of the library. A parse that fails has used it.
    if (IsCertificate(begin, size)) {
        contents.kind = DerKind::Certificate;
        return true;
    }
    ERR_clear_error();
    if (DecodeRsaKey(der)) {
        contents.kind = DerKind::RsaPrivateKey;
        contents.algorithm = "RSA";
        contents.rsaPrivateKey = der;
    } else if (Owned<PKCS8_PRIV_KEY_INFO> info((p = begin, d2i_PKCS8_PRIV_KEY_INFO(nullptr, &p, size)));
               info && p == end) {
        const ASN1_OBJECT* object = nullptr;
        const unsigned char* key = nullptr;
        int keyLength = 0;
        const X509_ALGOR* algorithm = nullptr;
        if (PKCS8_pkey_get0(&object, &key, &keyLength, &algorithm, info.get()) == 1 && object) {
            contents.kind = DerKind::Pkcs8PrivateKey;
            contents.algorithm = KeyAlgorithmName(object);
            std::vector<unsigned char> inner(key, key + (keyLength > 0 ? keyLength : 0));
            // The RSA key it wraps, when it is one.
            if (OBJ_obj2nid(object) == NID_rsaEncryption && DecodeRsaKey(inner))
                contents.rsaPrivateKey.swap(inner);
            else if (OBJ_obj2nid(object) == NID_rsaEncryption)
                contents = DerContents();
            if (!inner.empty())
                OPENSSL_cleanse(inner.data(), inner.size());
        }
    } else if (Owned<X509_SIG>((p = begin, d2i_X509_SIG(nullptr, &p, size))) && p == end) {
        contents.kind = DerKind::EncryptedPrivateKey;
    } else if (DecodeWholeKey(der, "EC", OSSL_KEYMGMT_SELECT_PRIVATE_KEY)) {
        contents.kind = DerKind::EcPrivateKey;
        contents.algorithm = "EC";
    } else if ((Owned<EVP_PKEY>((p = begin, d2i_PUBKEY(nullptr, &p, size))) && p == end) ||
               DecodeWholeKey(der, "RSA", OSSL_KEYMGMT_SELECT_PUBLIC_KEY)) {
        contents.kind = DerKind::PublicKey;
    }
    ERR_clear_error();
    return true;
}

bool CertificateText(const std::vector<unsigned char>& der, std::string& text, std::string& error) {
    text.clear();
    error.clear();
    Owned<X509> certificate = ParseCertificate(der, error);
    if (!certificate)
        return false;
    Owned<BIO> out(BIO_new(BIO_s_mem()));
    const unsigned long names = (XN_FLAG_ONELINE & ~ASN1_STRFLGS_ESC_MSB) | ASN1_STRFLGS_UTF8_CONVERT;
    if (!out || X509_print_ex(out.get(), certificate.get(), names, 0) != 1) {
        error = Cause("the certificate cannot be shown");
        return false;
    }
    char* data = nullptr;
    const long length = BIO_get_mem_data(out.get(), &data);
    text.assign(data ? data : "", data && length > 0 ? size_t(length) : 0);
    ERR_clear_error();
    return true;
}

} // namespace Platform::Certificates
