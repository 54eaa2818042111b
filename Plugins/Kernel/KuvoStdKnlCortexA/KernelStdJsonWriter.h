#pragma once

#include <cstddef>
#include <cstdint>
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
// without a list of items: for kinds of many objects.
class CKindWriter {
public:
    // The file of a kind of `count` objects; exactly that many are begun.
    CKindWriter(const std::string& prefix, std::size_t count);

    void BeginItem();
    void Text(const char* name, std::string_view value);
    void Number(const char* name, uint32_t value);
    void Flag(const char* name, bool value);
    // The whole text; the writer is spent.
    std::string Finish();

private:
    void CloseItem();

    std::string m_out;
    std::size_t m_items = 0;
    std::size_t m_members = 0;
};

} // namespace KernelStdJson
