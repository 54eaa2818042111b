#pragma once

#include <string>
#include <string_view>

// Conversions between code page 932 (narrow text held in memory), UTF-16
// (wide text) and UTF-8 (narrow text). Invalid, unmappable or unfinished
// units become one "?" each.
namespace babel {

// Written once in place of each unit that cannot be converted.
constexpr char narrow_replacement = '?';
constexpr char16_t wide_replacement = u'?';

// A code page 932 lead byte: the byte after it belongs to the same character
// (and may look like '\\' or any other single-byte character).
constexpr bool is_cp932_lead_byte(unsigned char byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

class bbl_smart_base {
public:
    virtual ~bbl_smart_base() = default;
};

// An engine holds the input it has not converted yet and the output so far.
// More input may be appended between calls to translate(): a sequence left
// unfinished at the end is completed by it.
template <class InputText, class OutputText> class bbl_translate_engine : public bbl_smart_base {
public:
    using input_text = InputText;
    using output_text = OutputText;

    ~bbl_translate_engine() override = default;

    // Converts as much of the pending input as it can and appends the result
    // to the output; only an unfinished sequence at the end stays pending.
    virtual void translate() = 0;

    // One replacement for every unit still pending; then nothing is pending.
    virtual void flush() {
        using Unit = typename OutputText::value_type;
        const Unit replacement = sizeof(Unit) == 1 ? Unit(narrow_replacement) : Unit(wide_replacement);
        m_output.append(m_pending.size(), replacement);
        m_pending.clear();
    }

    virtual void clear() {
        m_pending.clear();
        m_output.clear();
    }

    InputText& pending() { return m_pending; }
    const InputText& pending() const { return m_pending; }
    const OutputText& output() const { return m_output; }

protected:
    InputText m_pending;
    OutputText m_output;
};

class sjis_cp932_to_unicode_engine : public bbl_translate_engine<std::string, std::u16string> {
public:
    void translate() override;
};

// Never leaves anything pending.
class unicode_to_sjis_cp932_engine : public bbl_translate_engine<std::u16string, std::string> {
public:
    void translate() override;
};

class utf8_to_unicode_engine : public bbl_translate_engine<std::string, std::u16string> {
public:
    void translate() override;
};

class unicode_to_utf8_engine : public bbl_translate_engine<std::u16string, std::string> {
public:
    void translate() override;
};

// Whole texts: translate, then flush.
std::u16string sjis_cp932_to_unicode(const std::string& text);
std::string unicode_to_sjis_cp932(const std::u16string& text);
std::u16string utf8_to_unicode(const std::string& text);
std::string unicode_to_utf8(const std::u16string& text);
std::string sjis_cp932_to_utf8(const std::string& text);
std::string utf8_to_sjis_cp932(std::string_view text);

// utf8_to_sjis_cp932, true only when code page 932 holds the text exactly:
// it converts back to the same bytes (no replacement, nothing dropped, no
// second form of a character, no invalid UTF-8).
bool utf8_to_sjis_cp932_exact(const std::string& text, std::string& out);

} // namespace babel
