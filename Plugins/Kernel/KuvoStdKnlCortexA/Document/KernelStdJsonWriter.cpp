#include "Plugins/Kernel/KuvoStdKnlCortexA/Document/KernelStdJsonWriter.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace KernelStdJson {

namespace {

// What a writer with a sink holds before it hands the text over.
constexpr std::size_t kPiece = std::size_t(1) << 16;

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
        for (int c = 0x20; c < 0x80; ++c)
            plain[c] = c != '"' && c != '\\' && c != '/';
    }
};
constexpr PlainBytes kPlain;

// The escaped text at p, which has room for six bytes per byte of text;
// answers the end.
char* EscapeInto(char* p, std::string_view text) {
    static const char kHex[] = "0123456789ABCDEF";
    for (const char byte : text) {
        const unsigned char c = static_cast<unsigned char>(byte);
        if (kPlain.plain[c]) {
            *p++ = byte;
        } else if (const char* escape = EscapeOf(c)) {
            *p++ = escape[0];
            *p++ = escape[1];
        } else {
            const char code[] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 0x0F]};
            std::memcpy(p, code, sizeof code);
            p += sizeof code;
        }
    }
    return p;
}

void EscapeTo(std::string& out, std::string_view text) {
    const std::size_t used = out.size();
    out.resize(used + 6 * text.size());
    out.resize(std::size_t(EscapeInto(out.data() + used, text) - out.data()));
}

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

CKindWriter::CKindWriter(const std::string& prefix, std::size_t count) : m_out(m_own) {
    Begin(prefix, count);
}

CKindWriter::CKindWriter(const std::string& prefix, std::size_t count, std::string& buffer) : m_out(buffer) {
    Begin(prefix, count);
}

CKindWriter::CKindWriter(const std::string& prefix, std::size_t count, std::string& buffer, Sink sink)
    : m_out(buffer), m_sink(std::move(sink)) {
    Begin(prefix, count);
}

void CKindWriter::Begin(const std::string& prefix, std::size_t count) {
    std::string head = "{\n";
    Member(head, 1, prefix);
    head += "{\n";
    Member(head, 2, "count");
    Quoted(head, std::to_string(count));
    head += ",\n";
    Member(head, 2, "item");
    head += count == 0 ? "\"\"" : "[\n";
    // About what an object of the larger kinds takes; with a sink, at most a
    // piece (the room is filled as it is made: a short list fills no more).
    const std::size_t guess = head.size() + 128 + count * 400;
    const std::size_t expected = m_sink ? std::min(guess, kPiece + 4096) : guess;
    if (m_out.size() < expected)
        m_out.resize(expected);
    Put(head);
}

char* CKindWriter::Room(std::size_t n) {
    if (m_out.size() - m_used < n)
        m_out.resize(std::max(2 * m_out.size(), m_used + n));
    return m_out.data() + m_used;
}

void CKindWriter::Put(std::string_view text) {
    std::memcpy(Room(text.size()), text.data(), text.size());
    m_used += text.size();
}

const std::string& CKindWriter::Lead(const char* name) {
    // Every item names its members in the same order: the lead of the
    // member at this place is that of the item before.
    const auto same = [name](const char* known) { return known == name || std::strcmp(known, name) == 0; };
    if (m_members < m_leads.size() && same(m_leads[m_members].first))
        return m_leads[m_members].second;
    for (const auto& lead : m_leads)
        if (same(lead.first))
            return lead.second;
    // Made in room taken once: the name escaped takes six bytes a byte at most.
    const std::string_view named(name);
    std::string lead;
    lead.reserve(2 + 16 + 6 * named.size() + 4);
    lead = ",\n";
    Member(lead, 4, named);
    lead += '"';
    m_leads.emplace_back(name, std::move(lead));
    return m_leads.back().second;
}

void CKindWriter::CloseItem() {
    if (m_members > 0)
        Put("\n");
    Put("            }");
}

void CKindWriter::Drain() {
    if (!m_sinkFailed && m_used > 0)
        m_sinkFailed = !m_sink(std::string_view(m_out.data(), m_used));
    m_used = 0;
}

void CKindWriter::BeginItem() {
    if (m_sink && m_used >= kPiece)
        Drain();
    if (m_items > 0) {
        CloseItem();
        Put(",\n");
    }
    Put("            {\n");
    ++m_items;
    m_members = 0;
}

void CKindWriter::Text(const char* name, std::string_view value) {
    // The first member of an item has no ",\n" before it.
    const std::string& lead = Lead(name);
    const std::size_t skip = m_members++ > 0 ? 0 : 2;
    char* p = Room(lead.size() + 6 * value.size() + 1);
    std::memcpy(p, lead.data() + skip, lead.size() - skip);
    p = EscapeInto(p + lead.size() - skip, value);
    *p++ = '"';
    m_used = std::size_t(p - m_out.data());
}

void CKindWriter::Number(const char* name, uint32_t value) {
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    Text(name, std::string_view(digits, std::size_t(end - digits)));
}

void CKindWriter::Flag(const char* name, bool value) {
    Text(name, value ? "true" : "false");
}

std::string_view CKindWriter::FinishInBuffer() {
    if (m_items > 0) {
        CloseItem();
        Put("\n        ]");
    }
    Put("\n    }\n}\n");
    return std::string_view(m_out.data(), m_used);
}

bool CKindWriter::FinishToSink() {
    FinishInBuffer();
    Drain();
    return !m_sinkFailed;
}

std::string CKindWriter::Finish() {
    FinishInBuffer();
    m_out.resize(m_used);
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
