/*
 * Builds the JSON text of one kind of kernel object by appending to a single string. CKindWriter
 * writes the head with the count, then the items and their members as they are handed in, and
 * Finish closes what is open. Separators are written before the next element, so the writer only
 * has to know how many items and members came before. Format drives the same writer from a ready
 * list.
 */
#include "KernelStdJsonWriter.h"

#include <charconv>

namespace KernelStdJson {

namespace {

// The short escape of a byte that does not stand for itself; null for
// those written \u00XX.
const char* EscapeOf(unsigned char c) {
    switch (c) {
    case '\b':
        return "\\b";
    case '\f':
        return "\\f";
    case '\n':
        return "\\n";
    case '\r':
        return "\\r";
    case '\t':
        return "\\t";
    case '/':
        return "\\/";
    case '"':
        return "\\\"";
    case '\\':
        return "\\\\";
    default:
        return nullptr;
    }
}

// Bytes that stand for themselves: printable ASCII but '"', '\\' and '/'.
struct PlainBytes {
    bool plain[256] = {};
    constexpr PlainBytes() {
        // Control bytes and bytes from 0x80 up keep the initial false, so EscapeTo stops at them.
        for (int c = 0x20; c < 0x80; ++c)
            plain[c] = c != '"' && c != '\\' && c != '/';
    }
};
constexpr PlainBytes kPlain;

// Copies stretches of plain bytes in one go. For a/b it appends a, then the escaped slash, and the
// rest, b, after the loop.
void EscapeTo(std::string& out, std::string_view text) {
    static const char kHex[] = "0123456789ABCDEF";
    std::size_t run = 0; // start of the bytes not yet written
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Without the unsigned type a byte above 0x7F could become a negative table index.
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (kPlain.plain[c])
            continue;
        out.append(text.data() + run, i - run);
        run = i + 1;
        if (const char* escape = EscapeOf(c)) {
            out += escape;
        } else {
            const char code[] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 0x0F]};
            out.append(code, sizeof code);
        }
    }
    out.append(text.data() + run, text.size() - run);
}

// The level must lie between 0 and 4; a higher one would read beyond the blanks.
void Indent(std::string& out, int level) {
    static const char kBlanks[] = "                "; // four levels
    out.append(kBlanks, std::size_t(4 * level));
}

void Member(std::string& out, int level, std::string_view name) {
    Indent(out, level);
    out += '"';
    EscapeTo(out, name);
    out += "\": ";
}

void Quoted(std::string& out, std::string_view value) {
    out += '"';
    EscapeTo(out, value);
    out += '"';
}

} // namespace

std::string Escape(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    EscapeTo(out, text);
    return out;
}

// The count decides here whether a list is opened, while Finish closes it by the items actually
// begun, so the two must agree.
CKindWriter::CKindWriter(const std::string& prefix, std::size_t count) {
    // About what an object of the larger kinds takes.
    m_out.reserve(128 + count * 400);
    m_out = "{\n";
    Member(m_out, 1, prefix);
    m_out += "{\n";
    Member(m_out, 2, "count");
    Quoted(m_out, std::to_string(count));
    m_out += ",\n";
    Member(m_out, 2, "item");
    m_out += count == 0 ? "\"\"" : "[\n";
}

void CKindWriter::CloseItem() {
    // An item without members has already ended its line.
    if (m_members > 0)
        m_out += '\n';
    Indent(m_out, 3);
    m_out += '}';
}

void CKindWriter::BeginItem() {
    if (m_items > 0) {
        CloseItem();
        m_out += ",\n";
    }
    Indent(m_out, 3);
    m_out += "{\n";
    ++m_items;
    // Reset only after CloseItem has used the previous item's count.
    m_members = 0;
}

void CKindWriter::Text(const char* name, std::string_view value) {
    if (m_members++ > 0)
        m_out += ",\n";
    Member(m_out, 4, name);
    Quoted(m_out, value);
}

void CKindWriter::Number(const char* name, uint32_t value) {
    // The largest value, 4294967295, has ten digits. to_chars adds no NUL, so the length comes
    // from its end pointer.
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    Text(name, std::string_view(digits, std::size_t(end - digits)));
}

void CKindWriter::Flag(const char* name, bool value) {
    Text(name, value ? "true" : "false");
}

std::string CKindWriter::Finish() {
    if (m_items > 0) {
        CloseItem();
        m_out += '\n';
        Indent(m_out, 2);
        m_out += ']';
    }
    m_out += '\n';
    Indent(m_out, 1);
    m_out += "}\n}\n";
    return std::move(m_out);
}

std::string Format(const std::string& prefix, const std::vector<Item>& items) {
    CKindWriter writer(prefix, items.size());
    for (const Item& item : items) {
        writer.BeginItem();
        for (const auto& member : item)
            writer.Text(member.first, member.second);
    }
    return writer.Finish();
}

} // namespace KernelStdJson
