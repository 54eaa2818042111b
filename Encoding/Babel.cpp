#include "Encoding/Babel.h"

#include "Encoding/Cp932Tables.h"

#include <cstddef>
#include <cstdint>

namespace babel {
namespace {

// Output is gathered in a local chunk and appended once per chunk, so the
// output string grows once per chunk rather than once per character.
template <class Text> class ChunkWriter {
public:
    explicit ChunkWriter(Text& out) : m_out(out) {}
    ~ChunkWriter() { Drain(); }
    ChunkWriter(const ChunkWriter&) = delete;
    ChunkWriter& operator=(const ChunkWriter&) = delete;

    void Put(typename Text::value_type unit) { m_buffer[m_size++] = unit; }

    // Called after each input step; a step writes at most four units, which
    // the room above the limit always holds.
    void Step() {
        if (m_size >= kLimit)
            Drain();
    }

private:
    static constexpr std::size_t kLimit = 1000;

    void Drain() {
        m_out.append(m_buffer, m_size);
        m_size = 0;
    }

    Text& m_out;
    typename Text::value_type m_buffer[1024];
    std::size_t m_size = 0;
};

bool IsTrailByte(unsigned char b) {
    return b >= 0x40 && b <= 0xFC && b != 0x7F;
}

// Sequence length by UTF-8 lead byte; 0 is invalid.
int Utf8Length(unsigned char b) {
    if (b < 0x80)
        return 1;
    if (b < 0xC0)
        return 0;
    if (b < 0xE0)
        return 2;
    if (b < 0xF0)
        return 3;
    if (b < 0xF8)
        return 4;
    if (b < 0xFC)
        return 5;
    if (b < 0xFE)
        return 6;
    return 0;
}

constexpr unsigned char kUtf8LeadMask[7] = {0, 0x7F, 0x1F, 0x0F, 0x07, 0x03, 0x01};

// Seven-bit text reads the same in code page 932 and in UTF-8: most texts
// (keys, paths, IDs) are such, and are then taken as they stand.
bool IsAscii(std::string_view text) {
    for (const char c : text)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

template <class Engine> typename Engine::output_text Run(const typename Engine::input_text& text) {
    Engine engine;
    engine.pending() = text;
    engine.translate();
    engine.flush();
    return engine.output();
}

// One UTF-16 unit in code page 932, put to out (a writer with Put(char)).
template <class Out> void PutCp932(char16_t unit, Out& out) {
    if (unit < 0x80) {
        out.Put(static_cast<char>(unit));
    } else if (std::uint32_t code = detail::cp932_lookup(detail::cp932_encode_table, unit)) {
        if (code >= 0x100)
            out.Put(static_cast<char>(code >> 8));
        out.Put(static_cast<char>(code & 0xFF));
    } else if (unit >= 0xE000 && unit <= 0xF8FF) {
        // User-defined characters have no place in the code page: dropped.
    } else {
        out.Put(narrow_replacement);
    }
}

// The UTF-16 units of the UTF-8 text, each handed to put, step called after
// each input step; the bytes taken: an unfinished sequence at the end is left.
template <class Put, class Step> std::size_t DecodeUtf8(std::string_view in, Put put, Step step) {
    const std::size_t n = in.size();
    std::size_t i = 0;
    while (i < n) {
        const auto lead = static_cast<unsigned char>(in[i]);
        const int length = Utf8Length(lead);
        if (length == 0) {
            put(wide_replacement);
            ++i;
            step();
            continue;
        }
        if (n - i < static_cast<std::size_t>(length))
            break; // the rest of the sequence may come with more input
        // Continuation bytes are taken as they come, without a test.
        std::uint32_t value = lead & kUtf8LeadMask[length];
        for (int k = 1; k < length; ++k)
            value = value << 6 | (static_cast<unsigned char>(in[i + k]) & 0x3F);
        if (value <= 0xFFFF) {
            put(static_cast<char16_t>(value));
        } else if (value <= 0x10FFFF) {
            const std::uint32_t v = value - 0x10000;
            put(static_cast<char16_t>(0xD800 + (v >> 10)));
            put(static_cast<char16_t>(0xDC00 + (v & 0x3FF)));
        } else {
            put(wide_replacement);
        }
        i += length;
        step();
    }
    return i;
}

// Appends to a string, for PutCp932.
struct StringPut {
    std::string& text;
    void Put(char c) { text.push_back(c); }
};

} // namespace

void sjis_cp932_to_unicode_engine::translate() {
    const std::string& in = m_pending;
    const std::size_t n = in.size();
    std::size_t i = 0;
    {
        ChunkWriter<std::u16string> out(m_output);
        while (i < n) {
            const auto b = static_cast<unsigned char>(in[i]);
            if (!is_cp932_lead_byte(b)) {
                if (b >= 0xA1 && b <= 0xDF)
                    out.Put(static_cast<char16_t>(detail::cp932_lookup(detail::cp932_decode_table, b)));
                else
                    out.Put(b);
                ++i;
            } else if (i + 1 == n) {
                break; // the trail byte may come with more input
            } else {
                const auto t = static_cast<unsigned char>(in[i + 1]);
                if (!IsTrailByte(t)) {
                    // The byte after the lead is converted on its own.
                    out.Put(wide_replacement);
                    ++i;
                } else {
                    const std::uint32_t unit =
                        detail::cp932_lookup(detail::cp932_decode_table, std::uint16_t(b << 8 | t));
                    out.Put(unit ? static_cast<char16_t>(unit) : wide_replacement);
                    i += 2;
                }
            }
            out.Step();
        }
    }
    m_pending.erase(0, i);
}

void unicode_to_sjis_cp932_engine::translate() {
    {
        ChunkWriter<std::string> out(m_output);
        for (char16_t unit : m_pending) {
            PutCp932(unit, out);
            out.Step();
        }
    }
    m_pending.clear();
}

void utf8_to_unicode_engine::translate() {
    std::size_t taken = 0;
    {
        ChunkWriter<std::u16string> out(m_output);
        taken = DecodeUtf8(m_pending, [&](char16_t unit) { out.Put(unit); }, [&] { out.Step(); });
    }
    m_pending.erase(0, taken);
}

void unicode_to_utf8_engine::translate() {
    const std::u16string& in = m_pending;
    const std::size_t n = in.size();
    std::size_t i = 0;
    {
        ChunkWriter<std::string> out(m_output);
        while (i < n) {
            std::uint32_t value = in[i];
            if (value >= 0xD800 && value <= 0xDBFF) {
                if (i + 1 == n)
                    break; // the low surrogate may come with more input
                const std::uint32_t low = in[i + 1];
                if (low >= 0xDC00 && low <= 0xDFFF) {
                    value = (value - 0xD800) * 1024 + (low - 0xDC00) + 0x10000;
                    ++i;
                }
            }
            ++i;
            if (value < 0x80) {
                out.Put(static_cast<char>(value));
            } else if (value < 0x800) {
                out.Put(static_cast<char>(0xC0 | value >> 6));
                out.Put(static_cast<char>(0x80 | (value & 0x3F)));
            } else if (value < 0x10000) {
                out.Put(static_cast<char>(0xE0 | value >> 12));
                out.Put(static_cast<char>(0x80 | (value >> 6 & 0x3F)));
                out.Put(static_cast<char>(0x80 | (value & 0x3F)));
            } else {
                out.Put(static_cast<char>(0xF0 | value >> 18));
                out.Put(static_cast<char>(0x80 | (value >> 12 & 0x3F)));
                out.Put(static_cast<char>(0x80 | (value >> 6 & 0x3F)));
                out.Put(static_cast<char>(0x80 | (value & 0x3F)));
            }
            out.Step();
        }
    }
    m_pending.erase(0, i);
}

std::u16string sjis_cp932_to_unicode(const std::string& text) {
    return Run<sjis_cp932_to_unicode_engine>(text);
}

std::string unicode_to_sjis_cp932(const std::u16string& text) {
    return Run<unicode_to_sjis_cp932_engine>(text);
}

std::u16string utf8_to_unicode(const std::string& text) {
    return Run<utf8_to_unicode_engine>(text);
}

std::string unicode_to_utf8(const std::u16string& text) {
    return Run<unicode_to_utf8_engine>(text);
}

std::string sjis_cp932_to_utf8(const std::string& text) {
    if (IsAscii(text))
        return text;
    return unicode_to_utf8(sjis_cp932_to_unicode(text));
}

std::string utf8_to_sjis_cp932(std::string_view text) {
    if (IsAscii(text))
        return std::string(text);
    // The way through UTF-16 in one pass, without the engines' texts between.
    std::string out;
    out.reserve(text.size());
    StringPut sink{out};
    const std::size_t taken = DecodeUtf8(text, [&](char16_t unit) { PutCp932(unit, sink); }, [] {});
    // What a flush gives a sequence left unfinished: a replacement a byte.
    for (std::size_t i = taken; i < text.size(); ++i)
        PutCp932(wide_replacement, sink);
    return out;
}

bool utf8_to_sjis_cp932_exact(const std::string& text, std::string& out) {
    out = utf8_to_sjis_cp932(text);
    return sjis_cp932_to_utf8(out) == text;
}

} // namespace babel
