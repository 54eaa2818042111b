/*
 * Converts paths between the UTF-8 the file system uses and the code page 932 text held in memory,
 * and renders a native path for messages. The plain conversions hand the whole string to babel.
 * The descriptive one walks the path sequence by sequence, so one bad byte or unmappable character
 * is marked in place and the rest stays readable.
 */
#include "Common/NativePath.h"

#include "Encoding/Babel.h"

#include <cstdio>

std::string ToNativePath(const std::string& cp932Path) {
    return babel::sjis_cp932_to_utf8(cp932Path);
}

std::string FromNativePath(const std::string& nativePath) {
    return babel::utf8_to_sjis_cp932(nativePath);
}

bool FromNativePathExact(const std::string& nativePath, std::string& cp932Path) {
    return babel::utf8_to_sjis_cp932_exact(nativePath, cp932Path);
}

namespace {

// The length of the well-formed UTF-8 sequence at the start of text (shortest
// form, no surrogate, at most U+10FFFF) and its code point; 0 when there is none.
std::size_t Utf8Sequence(const std::string& text, std::size_t at, unsigned long& codePoint) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    if (lead < 0x80)
        length = 1;
    else if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4;
    if (length == 0 || at + length > text.size())
        return 0;
    static const unsigned char kLeadMask[5] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    // The lead byte gives its low bits and each later byte six more: E2 82 AC starts as 2, becomes
    // 0x82, then 0x20AC.
    codePoint = lead & kLeadMask[length];
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
        codePoint = codePoint << 6 | (byte(i) & 0x3F);
    }
    // Indexed by length, this rejects overlong forms: E0 80 80 decodes to 0, below the 0x800 a
    // three-byte sequence must reach.
    static const unsigned long kSmallest[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (codePoint < kSmallest[length] || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return 0;
    return length;
}

} // namespace

std::string DescribeNativePath(const std::string& nativePath) {
    std::string described;
    char mark[16];
    for (std::size_t i = 0; i < nativePath.size();) {
        unsigned long codePoint = 0;
        const std::size_t length = Utf8Sequence(nativePath, i, codePoint);
        std::string held;
        if (length == 0) {
            std::snprintf(mark, sizeof mark, "<0x%02X>", static_cast<unsigned char>(nativePath[i]));
            described += mark;
            // Only one byte is passed over, so a valid sequence right after a stray byte is still
            // recognised.
            ++i;
            continue;
        }
        if (babel::utf8_to_sjis_cp932_exact(nativePath.substr(i, length), held)) {
            described += held;
        } else {
            std::snprintf(mark, sizeof mark, "<U+%04lX>", codePoint);
            described += mark;
        }
        i += length;
    }
    return described;
}
