#include "SystemErrorMessage.h"

#include "Encoding/Babel.h"
#include "Platform/PemDecode.h"

#include <cstring>

std::string FormatSystemErrorMessage(uint32_t code) {
    // OpenSSL's codes carry their library above the reason's 23 bits.
    if (code >= (1u << 23))
        return babel::utf8_to_sjis_cp932(Platform::CryptoErrorText(code));
    if (code == 0 || (code >= 2100 && code <= 2999) || code > 0xFFFF)
        return "";
    char buffer[256] = "";
    // The GNU form answers a pointer that may or may not be the buffer.
    const char* text = strerror_r(int(code), buffer, sizeof buffer);
    const std::string message = text ? text : "";
    if (message.empty() || message.compare(0, 14, "Unknown error ") == 0)
        return "";
    return babel::utf8_to_sjis_cp932(message);
}
