#pragma once

#include "Platform/Types.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

// The version block: the texts that describe a program or library, embedded
// at build time (cmake/KuvoVersionBlock.cmake) in the ELF section
// ".kuvo_version", and read from the file without loading it.
//
// Layout, all integers little-endian, no padding:
//   block   magic "KUVOVER1" (8 bytes)
//           u32 size of the whole block, magic included
//           u32 number of string tables, then the tables
//   table   u16 name length, name (ASCII: language and code page as
//           eight hex digits, "041104b0" for Japanese), u16 number of
//           strings, then the strings
//   string  u16 key length, key (ASCII: ProductName, FileVersion,
//           FileDescription, LegalCopyright, SpecialBuild),
//           u32 value length, value (code page 932, no terminator)
//
// Header-only: shared by the build-time writer and the file reader.
namespace Platform {

constexpr char kVersionSectionName[] = ".kuvo_version";
constexpr char kVersionBlockMagic[] = "KUVOVER1";
constexpr std::size_t kVersionBlockMagicSize = 8;

struct VersionStringTable {
    std::string name;
    std::vector<std::pair<std::string, std::string>> strings; // key, value
};

// "%04X04b0": the table of a language in the Unicode code page.
inline std::string VersionTableName(LANGID language) {
    char name[16];
    std::snprintf(name, sizeof name, "%04X04b0", unsigned(language));
    return name;
}

namespace VersionBlockDetail {

inline void put(std::string& out, uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out += char((value >> (8 * i)) & 0xff);
}

class Cursor {
public:
    Cursor(const std::string& data, std::size_t end) : m_data(data), m_end(end) {}

    bool number(int bytes, uint64_t& value) {
        if (m_end - m_pos < std::size_t(bytes))
            return false;
        value = 0;
        for (int i = 0; i < bytes; ++i)
            value |= uint64_t(uint8_t(m_data[m_pos + i])) << (8 * i);
        m_pos += bytes;
        return true;
    }
    bool text(uint64_t length, std::string& value) {
        if (m_end - m_pos < length)
            return false;
        value.assign(m_data, m_pos, length);
        m_pos += length;
        return true;
    }
    void skipTo(std::size_t pos) { m_pos = pos; }

private:
    const std::string& m_data;
    std::size_t m_end;
    std::size_t m_pos = 0;
};

} // namespace VersionBlockDetail

// Empty when a name, key or value is too long for its length field.
inline std::string EncodeVersionBlock(const std::vector<VersionStringTable>& tables) {
    using VersionBlockDetail::put;
    std::string body;
    for (const VersionStringTable& table : tables) {
        if (table.name.size() > 0xffff || table.strings.size() > 0xffff)
            return {};
        put(body, table.name.size(), 2);
        body += table.name;
        put(body, table.strings.size(), 2);
        for (const auto& [key, value] : table.strings) {
            if (key.size() > 0xffff || value.size() > 0xffffffffu)
                return {};
            put(body, key.size(), 2);
            body += key;
            put(body, value.size(), 4);
            body += value;
        }
    }
    const uint64_t size = kVersionBlockMagicSize + 8 + body.size();
    if (size > 0xffffffffu || tables.size() > 0xffffffffu)
        return {};
    std::string block(kVersionBlockMagic, kVersionBlockMagicSize);
    put(block, size, 4);
    put(block, tables.size(), 4);
    return block + body;
}

// Reads a block from the start of the data (what follows it is ignored).
// False, with nothing trusted, when the data is not a whole block.
inline bool DecodeVersionBlock(const std::string& data, std::vector<VersionStringTable>& tables) {
    tables.clear();
    if (data.size() < kVersionBlockMagicSize + 8 ||
        data.compare(0, kVersionBlockMagicSize, kVersionBlockMagic) != 0)
        return false;
    VersionBlockDetail::Cursor header(data, data.size());
    header.skipTo(kVersionBlockMagicSize);
    uint64_t size = 0;
    uint64_t count = 0;
    header.number(4, size);
    header.number(4, count);
    if (size < kVersionBlockMagicSize + 8 || size > data.size())
        return false;

    VersionBlockDetail::Cursor in(data, std::size_t(size));
    in.skipTo(kVersionBlockMagicSize + 8);
    std::vector<VersionStringTable> read;
    for (uint64_t t = 0; t < count; ++t) {
        VersionStringTable table;
        uint64_t length = 0;
        uint64_t strings = 0;
        if (!in.number(2, length) || !in.text(length, table.name) || !in.number(2, strings))
            return false;
        for (uint64_t s = 0; s < strings; ++s) {
            std::string key;
            std::string value;
            if (!in.number(2, length) || !in.text(length, key) || !in.number(4, length) ||
                !in.text(length, value))
                return false;
            table.strings.emplace_back(std::move(key), std::move(value));
        }
        read.push_back(std::move(table));
    }
    tables = std::move(read);
    return true;
}

} // namespace Platform
