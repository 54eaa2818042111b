#include "Platform/Certificates/Decoders.h"

#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>

#include <array>
#include <cstring>
#include <string_view>

namespace Platform::Certificates {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

bool IsBase64Letter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

// The line at pos without its line end and the blanks at its ends; pos moves to the next line.
std::string_view NextLine(std::string_view text, size_t& pos) {
    const size_t end = text.find('\n', pos);
    const size_t stop = end == std::string_view::npos ? text.size() : end;
    size_t first = pos;
    size_t last = stop;
    while (first < last && IsBlank(text[first]))
        ++first;
    while (last > first && IsBlank(text[last - 1]))
        --last;
    pos = end == std::string_view::npos ? text.size() : end + 1;
    return text.substr(first, last - first);
}

bool IsFrameLine(std::string_view line, std::string_view word) {
    return line.size() >= word.size() + 5 && line.substr(0, word.size()) == word &&
           line.substr(line.size() - 5) == "-----";
}

// The Base64 text of a PEM frame; false when the contents have no complete frame.
bool FramedText(std::string_view contents, std::string_view& body) {
    size_t pos = 0;
    while (pos < contents.size()) {
        if (!IsFrameLine(NextLine(contents, pos), "-----BEGIN "))
            continue;
        const size_t start = pos;
        while (pos < contents.size()) {
            const size_t lineStart = pos;
            if (IsFrameLine(NextLine(contents, pos), "-----END ")) {
                body = contents.substr(start, lineStart - start);
                return true;
            }
        }
        return false;
    }
    return false;
}

// The Base64 letters without blanks; false when anything else is there, the
// padding is not at the end or the letters do not fill groups of four.
bool PackedBase64(std::string_view text, std::string& packed, size_t& padding) {
    // What each byte is: a letter, a blank, the padding or none of them.
    enum : unsigned char { kOther, kLetter, kBlank, kPad };
    static const auto kinds = [] {
        std::array<unsigned char, 256> table{};
        for (int c = 0; c < 256; ++c)
            table[c] = IsBase64Letter(char(c)) ? kLetter
                       : IsBlank(char(c))      ? kBlank
                       : c == '='              ? kPad
                                               : kOther;
        return table;
    }();
    packed.assign(text.size(), '\0');
    size_t size = 0;
    padding = 0;
    for (char c : text) {
        switch (kinds[static_cast<unsigned char>(c)]) {
        case kBlank:
            continue;
        case kPad:
            if (++padding > 2)
                return false;
            break;
        case kLetter:
            if (padding > 0)
                return false;
            break;
        default:
            return false;
        }
        packed[size++] = c;
    }
    packed.resize(size);
    return !packed.empty() && packed.size() % 4 == 0;
}

std::string OpenSslError() {
    const unsigned long code = ERR_get_error();
    if (code == 0)
        return "Base64 decoding failed";
    char text[256];
    ERR_error_string_n(code, text, sizeof text);
    ERR_clear_error();
    return text;
}

} // namespace

PemDecodeResult DecodePemOrBase64(const std::string& contents, std::vector<unsigned char>& der,
                                  std::string& error) {
    der.clear();
    error.clear();
    std::string_view body;
    if (!FramedText(contents, body))
        body = contents;
    // The letters may be a private key's: wiped before their memory goes.
    std::string packed;
    struct Wiped {
        std::string& text;
        ~Wiped() { OPENSSL_cleanse(text.data(), text.size()); }
    } wiped{packed};
    size_t padding = 0;
    if (!PackedBase64(body, packed, padding) || packed.size() / 4 * 3 <= padding)
        return PemDecodeResult::NotBase64;
    der.resize(packed.size() / 4 * 3);
    const int decoded = EVP_DecodeBlock(der.data(), reinterpret_cast<const unsigned char*>(packed.data()),
                                        int(packed.size()));
    if (decoded < 0 || size_t(decoded) != der.size()) {
        der.clear();
        error = OpenSslError();
        return PemDecodeResult::Failed;
    }
    // EVP_DecodeBlock counts the padding as zero bytes.
    der.resize(der.size() - padding);
    return PemDecodeResult::Decoded;
}

std::string CryptoErrorText(unsigned long code) {
    if (code == 0)
        return "";
    OPENSSL_init_crypto(OPENSSL_INIT_LOAD_CRYPTO_STRINGS, nullptr);
    const char* reason = ERR_reason_error_string(code);
    if (!reason)
        return "";
    const char* library = ERR_lib_error_string(code);
    return library ? std::string(library) + ": " + reason : std::string(reason);
}

} // namespace Platform::Certificates
