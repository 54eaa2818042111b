#pragma once

#include <string>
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

} // namespace KernelStdJson
