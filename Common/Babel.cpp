/*
 * Two loops do the work, one widening bytes and one narrowing UTF-16 units; the other four
 * functions are built from them.
 */
#include "Common/Babel.h"

// Placeholder until the conversion engines land: ASCII only.
namespace babel {

std::u16string sjis_cp932_to_unicode(const std::string& text)
{
    std::u16string out;
    // Unsigned, so that bytes from 0x80 up compare as 128 to 255; as negative chars they would
    // pass the ASCII test.
    for (unsigned char c : text)
        out += c < 0x80 ? char16_t(c) : u'?';
    return out;
}

std::string unicode_to_sjis_cp932(const std::u16string& text)
{
    std::string out;
    for (char16_t c : text)
        out += c < 0x80 ? char(c) : '?';
    return out;
}

std::u16string utf8_to_unicode(const std::string& text)
{
    return sjis_cp932_to_unicode(text);
}

std::string unicode_to_utf8(const std::u16string& text)
{
    return unicode_to_sjis_cp932(text);
}

std::string sjis_cp932_to_utf8(const std::string& text)
{
    return unicode_to_utf8(sjis_cp932_to_unicode(text));
}

std::string utf8_to_sjis_cp932(const std::string& text)
{
    return unicode_to_sjis_cp932(utf8_to_unicode(text));
}

} // namespace babel
