#pragma once

#include "Platform/PlatformApi.h"

#include <string>
#include <vector>

namespace Platform {

enum class PemDecodeResult {
    Decoded,   // der holds the bytes
    NotBase64, // the contents are no Base64 text: a binary (DER) file as it is
    Failed,    // Base64 text that could not be decoded; error says why
};

// The bytes that a certificate or key file holds as Base64 text: the text
// between a "-----BEGIN ...-----" line and the "-----END ...-----" line after
// it (lines before and after are ignored), or, without such lines, the whole
// contents. Blanks and line ends inside the text are skipped; anything else
// that is no Base64 makes the contents NotBase64, and so does a text that
// decodes to nothing.
PLATFORM_API PemDecodeResult DecodePemOrBase64(const std::string& contents, std::vector<unsigned char>& der,
                                               std::string& error);

// The text of an error code OpenSSL reported (ERR_get_error): its library and
// reason ("PEM routines: no start line"); "" when OpenSSL has no text for it.
PLATFORM_API std::string CryptoErrorText(unsigned long code);

} // namespace Platform
