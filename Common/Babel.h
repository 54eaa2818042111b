#pragma once

#include <string>

// Conversions between code page 932 (narrow text held in memory), UTF-16
// (wide text) and UTF-8.  Invalid, unmappable or unfinished units become "?".
namespace babel {

std::u16string sjis_cp932_to_unicode(const std::string& text);
std::string unicode_to_sjis_cp932(const std::u16string& text);
std::u16string utf8_to_unicode(const std::string& text);
std::string unicode_to_utf8(const std::u16string& text);
std::string sjis_cp932_to_utf8(const std::string& text);
std::string utf8_to_sjis_cp932(const std::string& text);

} // namespace babel
