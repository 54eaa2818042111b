#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The kernel's resource files: one JSON object per kind, every value a
// string, laid out four blanks per level. Text is written byte by byte:
// bytes of 0x80 and above (code page 932) and control characters become
// \u00XX escapes, '"', '\\' and '/' are escaped with a backslash, so the
// files are plain ASCII whatever the project holds.
namespace KernelStdJson {

// One object of a kind: its members in order, each a name and a value.
using Item = std::vector<std::pair<const char*, std::string>>;

std::string Escape(const std::string& text);

// {"<prefix>": {"count": "<n>", "item": [ {...}, ... ]}}, ended by a line
// break. An empty list is written as the empty string "".
std::string Format(const std::string& prefix, const std::vector<Item>& items);

// Writes the text Format writes as the objects come, one member at a time,
// without a list of items: for kinds of many objects. The text grows in one
// buffer; a member's name is escaped once per writer.
class CKindWriter {
public:
    // The file of a kind of `count` objects; exactly that many are begun.
    CKindWriter(const std::string& prefix, std::size_t count);
    // The same, written over the bytes of buffer, which only grows: files
    // written one after another with one buffer reuse its memory.
    CKindWriter(const std::string& prefix, std::size_t count, std::string& buffer);
    // The same, handed to sink a piece at a time as it grows, so that the
    // buffer holds a piece and not the file; a false from sink is kept and
    // nothing more is handed to it.
    using Sink = std::function<bool(std::string_view text)>;
    CKindWriter(const std::string& prefix, std::size_t count, std::string& buffer, Sink sink);
    CKindWriter(const CKindWriter&) = delete;
    CKindWriter& operator=(const CKindWriter&) = delete;

    void BeginItem();
    // name: a text that outlives the writer (a literal).
    void Text(const char* name, std::string_view value);
    void Number(const char* name, uint32_t value);
    void Flag(const char* name, bool value);
    // The whole text; the writer is spent.
    std::string Finish();
    // The whole text, in the buffer given; the writer is spent.
    std::string_view FinishInBuffer();
    // The rest of the text handed to the sink; false when the sink failed.
    // The writer is spent.
    bool FinishToSink();

private:
    void CloseItem();
    // Room for n more bytes at the end of the text.
    char* Room(std::size_t n);
    void Put(std::string_view text);
    // ",\n", the indent, the quoted name, ": \"" of a member.
    const std::string& Lead(const char* name);

    void Begin(const std::string& prefix, std::size_t count);
    // The text so far to the sink, the buffer emptied.
    void Drain();

    std::string m_own;
    std::string& m_out; // m_used bytes of it are the text
    std::size_t m_used = 0;
    std::size_t m_items = 0;
    std::size_t m_members = 0;
    std::vector<std::pair<const char*, std::string>> m_leads;
    Sink m_sink;
    bool m_sinkFailed = false;
};

} // namespace KernelStdJson
